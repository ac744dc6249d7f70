// The rules of the chess rooms' user column and of the controls around their boards,
// as tables: the order of the user list in each kind of room, its icons and colours,
// what the chat input sends, and the button states, memo lines and tool places.
#include "roomkit/records/CKQChessRecordPane.h"
#include "roomkit/common/CKQChessRoomUsers.h"
#include "core/CKQGoUserInfo.h"

#include <gtest/gtest.h>

using namespace KQChessRoomUsers;
namespace RP = KQChessRecordPane;

namespace {
// Builds a row with neutral values, so a test names only what matters to it. Wins are passed as
// text because the sorting reads them from text, including text that is no number.
Who who(const QString& id, const QString& wins = QStringLiteral("0"), bool hand = false, qint32 score = 0)
{
    Who w;
    w.usid = id;
    w.wins = wins;
    w.fails = QStringLiteral("0");
    w.hand = hand;
    w.score = score;
    return w;
}

// Reduces rows to their ids, so a failed comparison prints a readable order.
QStringList ids(const QList<Who>& rows)
{
    QStringList out;
    for (const Who& w : rows)
        out << w.usid;
    return out;
}
} // namespace

// Each case sorts the same six rows under another room state. Rows that no rule separates keep
// their input order, and several expected lists depend on that.
TEST(ChessRoomUsers, OrderOfTheListInEachKindOfRoom)
{
    // me, the teacher, the microphone holder, one with a raised hand and two by wins.
    const QList<Who> rows{who("low", "1"), who("hand", "0", true), who("teacher", "0"),
                          who("mic", "0"), who("me", "0"),         who("high", "9")};
    struct Case
    {
        const char* name;
        Kind kind;
        bool working, sound;
        int column;
        bool ascending;
        QStringList order;
    };
    // Where a rule is off, its row falls back to its wins. With the lesson off, teacher and mic
    // have 0 wins each and end after high (9) and low (1), teacher first as in the input. For the
    // audience a raised hand counts for nothing, so hand sits among the zeros. For the commentator
    // the zeros lead because wins go up.
    const Case cases[] = {
        {"pupil, lesson on: teacher, me, microphone, hand, then wins down",
         Kind::Pupil,
         true,
         true,
         2,
         false,
         {"teacher", "me", "mic", "hand", "high", "low"}},
        {"pupil, wins up", Kind::Pupil, true, true, 2, true, {"teacher", "me", "mic", "hand", "low", "high"}},
        {"pupil, lesson off: no teacher or microphone rule",
         Kind::Pupil,
         false,
         true,
         2,
         false,
         {"me", "hand", "high", "low", "teacher", "mic"}},
        {"pupil, no voice: no microphone rule",
         Kind::Pupil,
         true,
         false,
         2,
         false,
         {"teacher", "me", "hand", "high", "low", "mic"}},
        {"teacher: no owner rule",
         Kind::Teacher,
         true,
         true,
         2,
         false,
         {"me", "mic", "hand", "high", "low", "teacher"}},
        {"audience: wins down, me then the owner on top",
         Kind::Audience,
         false,
         false,
         2,
         false,
         {"teacher", "me", "high", "low", "hand", "mic"}},
        {"commentator: me on top, the rest by wins up",
         Kind::Commentator,
         false,
         false,
         2,
         true,
         {"me", "hand", "teacher", "mic", "low", "high"}},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so no setting carries over from the one before.
        RoomState rm;
        rm.kind = c.kind;
        rm.self = QStringLiteral("me");
        rm.owner = QStringLiteral("teacher");
        rm.mic = QStringLiteral("mic");
        rm.working = c.working;
        rm.sound = c.sound;
        rm.column = c.column;
        rm.ascending = c.ascending;
        EXPECT_EQ(ids(sorted(rm, rows)), c.order) << c.name;
    }
}

TEST(ChessRoomUsers, ColumnsByScoreGroupAndUnreadableNumbers)
{
    RoomState rm;
    rm.self = QStringLiteral("me");
    rm.ownOrg = 401;
    // "x7" reads as 0 and so falls between -2 and 3, which gives c, a, b going up.
    Who a = who("a", "x7"), b = who("b", "3"), c = who("c", "-2");
    a.score = 50, b.score = 900, c.score = 10;
    a.orgid = 401;
    rm.column = 2;
    rm.ascending = true;
    EXPECT_EQ(ids(sorted(rm, {a, b, c})), (QStringList{"c", "a", "b"})) << "a text that is no number sorts as 0";
    rm.column = 1;
    // Scores 10, 50 and 900 give c, a, b.
    EXPECT_EQ(ids(sorted(rm, {a, b, c})), (QStringList{"c", "a", "b"})) << "level column sorts by score";
    rm.column = 0;
    // Only a shares the own group 401 and moves to the front; b and c stay in the order they were
    // given.
    EXPECT_EQ(ids(sorted(rm, {b, c, a})), (QStringList{"a", "b", "c"})) << "own group first, else kept";
    Who unknown = who("u", "99");
    unknown.known = false;
    rm.column = 2;
    rm.ascending = false;
    // False both ways means neither goes first: an unknown user's 99 wins do not lift him over b's
    // 3, and the sort treats the two as equal.
    EXPECT_FALSE(goesBefore(rm, unknown, b));
    EXPECT_FALSE(goesBefore(rm, b, unknown));
}

TEST(ChessRoomUsers, HeaderClicksByRowsAndColumns)
{
    struct Case
    {
        Kind kind;
        int rows, column;
        bool sorts;
    };
    // A pupil room needs four rows before a click sorts, an audience room two. Columns outside 0
    // to 3 are ignored, and the audience cannot sort by column 0.
    const Case cases[] = {
        {Kind::Pupil, 3, 1, false},   {Kind::Pupil, 4, 0, true},     {Kind::Pupil, 4, 3, true},
        {Kind::Pupil, 4, 4, false},   {Kind::Teacher, 4, -1, false}, {Kind::Audience, 1, 2, false},
        {Kind::Audience, 2, 2, true}, {Kind::Audience, 5, 0, false}, {Kind::Commentator, 2, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortsOnClick(c.kind, c.rows, c.column), c.sorts) << int(c.kind) << " " << c.rows << " " << c.column;
    // The direction is shared by the columns: the first click sorts down, the next flips.
    RoomState rm;
    // A new state starts as ascending and each click flips it, so the first click gives
    // descending.
    headerClicked(rm, 2);
    EXPECT_FALSE(rm.ascending);
    EXPECT_EQ(rm.column, 2);
    // Moving to another column flips the direction as well; it does not start again at descending.
    headerClicked(rm, 3);
    EXPECT_TRUE(rm.ascending);
    EXPECT_EQ(rm.column, 3);
    // The limit lies between 3 and 4, the same count at which a pupil room's header starts to
    // sort.
    EXPECT_FALSE(resortsWith(3));
    EXPECT_TRUE(resortsWith(4));
}

TEST(ChessRoomUsers, StateIconsWidthsAndCaption)
{
    RoomState rm;
    rm.self = QStringLiteral("me");
    rm.owner = QStringLiteral("teacher");
    rm.mic = QStringLiteral("mic");
    struct Case
    {
        Kind kind;
        const char* id;
        bool hand;
        int icon;
    };
    // Owner and microphone outrank a raised hand, so a user gets one icon at most. A teacher's
    // room marks no owner, and the two broadcast kinds show no icon, not even for a raised hand or
    // the owner.
    const Case cases[] = {
        {Kind::Pupil, "teacher", true, IconOwner},   {Kind::Pupil, "mic", true, IconMic},
        {Kind::Pupil, "x", true, IconHand},          {Kind::Pupil, "x", false, IconNone},
        {Kind::Teacher, "teacher", false, IconNone}, {Kind::Teacher, "mic", false, IconMic},
        {Kind::Audience, "x", true, IconNone},       {Kind::Commentator, "teacher", false, IconNone},
    };
    for (const Case& c : cases) {
        rm.kind = c.kind;
        EXPECT_EQ(stateIcon(rm, who(c.id, "0", c.hand)), c.icon) << int(c.kind) << " " << c.id;
    }
    // The teacher holding the microphone himself shows no icon.
    rm.kind = Kind::Teacher;
    // The same room showed IconMic for another holder in the table above; only the own row is left
    // blank.
    rm.mic = rm.self;
    EXPECT_EQ(stateIcon(rm, who("me")), IconNone);
    // The four widths add up to 222 in the lesson room and 250 in the commentator's.
    EXPECT_EQ(columnWidths(Kind::Pupil), (std::array<int, 4>{106, 56, 30, 30}));
    EXPECT_EQ(columnWidths(Kind::Commentator), (std::array<int, 4>{120, 60, 35, 35}));
    EXPECT_EQ(countCaption(QStringLiteral("Users"), 3), QStringLiteral("Users(3)"));
}

TEST(ChessRoomUsers, CellColoursAndChatInput)
{
    Who unknown = who("u");
    unknown.known = false;
    EXPECT_EQ(cellColour(unknown, 0, 1), 0x808080);
    // -1 means no colour of its own; it lies outside the range of real colours, so it cannot be
    // mistaken for one.
    EXPECT_EQ(cellColour(who("a"), 0, 1), -1);
    // Column 1 takes its colour from the score and the game, not from the wins.
    EXPECT_EQ(cellColour(who("a", "0", false, 1500), 1, 1), qint64(TKQGoUserInfo::getUsScrLevelColor_ByChess(1500, 1)));

    struct Case
    {
        const char* text;
        bool banned;
        Send send;
    };
    // Spaces count as text, so only an empty input sends nothing. A banned text gets its own
    // result, which lets the caller show the civility tip.
    const Case cases[] = {
        {"", false, Send::Nothing},
        {"   ", false, Send::Text},
        {"hello", false, Send::Text},
        {"bad", true, Send::Civility},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sendOf(QString::fromUtf8(c.text), c.banned), c.send) << c.text;
    EXPECT_EQ(withFace(QStringLiteral("hi"), QStringLiteral("12")), QStringLiteral("hi///12"));
    // The slashes are written even when there is no text before them.
    EXPECT_EQ(withFace(QString(), QStringLiteral("3")), QStringLiteral("///3"));
}

TEST(ChessRecordPane, ButtonsByModeAndStepsThatMoveTheDiagrams)
{
    const RP::Buttons empty = RP::buttonsFor(RP::ModeEmpty), rec = RP::buttonsFor(RP::ModeRecord),
                      study = RP::buttonsFor(RP::ModeStudy);
    // The loop uses the step numbers as indexes, so the order of the enum matters: study mode
    // enables the steps up to and including GoPres and disables those after it.
    for (int n = 0; n < RP::NavCount; ++n) {
        EXPECT_FALSE(empty.nav[n]) << n;
        EXPECT_TRUE(rec.nav[n]) << n;
        EXPECT_EQ(study.nav[n], n <= RP::GoPres) << n;
    }
    EXPECT_FALSE(empty.study || empty.restore || empty.flip);
    // Study and restore exclude each other: a record offers the way into study, and study offers
    // the way back.
    EXPECT_TRUE(rec.study && rec.flip && !rec.restore);
    EXPECT_TRUE(study.restore && study.flip && !study.study);

    struct Case
    {
        int mode;
        RP::Nav step;
        bool follows;
    };
    // The same GoPres step moves the diagrams in record mode but not in study mode, so the answer
    // needs both the mode and the step.
    const Case cases[] = {
        {RP::ModeRecord, RP::GoPres, true}, {RP::ModeStudy, RP::GoPres, false}, {RP::ModeStudy, RP::GoStart, false},
        {RP::ModeStudy, RP::GoNext, true},  {RP::ModeRecord, RP::GoEnd, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RP::followsStep(c.mode, c.step), c.follows) << c.mode << " " << c.step;
    // A double click on GoStart runs the step once, while on GoNext5 it runs twice.
    EXPECT_EQ(RP::doubleClickRuns(RP::GoStart), 1);
    EXPECT_EQ(RP::doubleClickRuns(RP::GoNext5), 2);

    // The position must lie inside the count: 12 of 30 turns the page, while 30 is already one
    // past the last and -1 lies before the first. The flag alone can also stop it.
    EXPECT_TRUE(RP::diagramPageTurns(true, 12, 30));
    EXPECT_FALSE(RP::diagramPageTurns(true, 30, 30));
    EXPECT_FALSE(RP::diagramPageTurns(true, -1, 30));
    EXPECT_FALSE(RP::diagramPageTurns(false, 12, 30));
}

TEST(ChessRecordPane, MemoLinesMarginsAndToolPlaces)
{
    // The separator comes first and every line is set in by one space.
    EXPECT_EQ(RP::recordInfoLines({"Red: a", "Black: b"}), (QStringList{" ==============", " Red: a", " Black: b"}));
    EXPECT_TRUE(RP::studyNoteLines(QString()).isEmpty());
    // A note is framed by separators and keeps its text without the extra space; an empty note
    // adds no lines, not even the frame.
    EXPECT_EQ(RP::studyNoteLines("check"), (QStringList{" ", " ==============", "check", " =============="}));
    // The margin switches between two values, 8 and 20, so two calls lead back to the start.
    EXPECT_EQ(RP::nextCoordMargin(8), 20);
    EXPECT_EQ(RP::nextCoordMargin(RP::nextCoordMargin(8)), 8);

    // For a 500 by 400 area the tools stand 20 from the right edge, at 480. The lowest is at 400 -
    // 20 = 380, and the next ones go up by 26 each, to 354 and 328.
    const RP::ToolPlaces review = RP::toolPlaces({500, 400}, false);
    EXPECT_EQ(review.fullScreen, QPoint(480, 3));
    EXPECT_EQ(review.showTools, QPoint(480, 380));
    EXPECT_EQ(review.showCoord, QPoint(480, 354));
    EXPECT_EQ(review.flip, QPoint(480, 328));
    const RP::ToolPlaces boc = RP::toolPlaces({500, 400}, true);
    // With the flag set the step up is 25 instead of 26: 380 - 25 = 355.
    EXPECT_EQ(boc.showCoord, QPoint(480, 355));
    EXPECT_EQ(RP::toolBarLook(true).picture, 1);
    EXPECT_TRUE(RP::toolBarLook(true).hintIsHide);
    EXPECT_EQ(RP::toolBarLook(false).picture, 0);
    // Half of the spare width, rounded down: (600 - 469) / 2 = 65.
    EXPECT_EQ(RP::centredLeft(600, 469), 65);
    // Something wider than its area would get a negative left edge, so the result stops at 0.
    EXPECT_EQ(RP::centredLeft(300, 469), 0);
}
