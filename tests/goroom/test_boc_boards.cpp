// The broadcast boards: the commentator's actions and what each sends, his study with
// trial stones and letters, live moves and take-backs during replay and study, the
// audience board repeating everything he sends, browsing alone, and the small board.
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "roomkit/test_goshow_support.h"

#include "core/CKQZerinSmcDgm.h"

#include <QWidget>
#include <functional>

namespace {

using namespace KQBocMode;

// One recorded transaction. Equality compares the number and every text in order, so a test
// comparing lists of these also fixes the order of sending.
struct Sent
{
    qint32 id;
    // The first text is the room's number, \"7\" in this fixture. The arguments of the action
    // follow it as decimal numbers, or as a letter for a mark.
    QStringList texts;
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, for example 2025
// [7,9].
void PrintTo(const Sent& s, std::ostream* os)
{
    *os << s.id << " [" << s.texts.join(QLatin1Char(',')).toStdString() << "]";
}

// Move i of a game whose stones never touch: black on even moves, white on odd ones.
TKQGoStone move(int i)
{
    // Nine stones go to a row and both coordinates are even. Move 10 gives (2, 2) in black, since
    // 10 % 9 is 1 and 10 / 9 is 1. Odd points and columns 17 and 18 stay free for trial stones and
    // letters.
    return TKQGoStone((i % 9) * 2, (i / 9) * 2, i % 2 == 0 ? 1 : 2);
}

// The first n moves from index 0, so a game of n moves ends with move(n - 1), and the next live
// move that fits is move(n). With n of 0 the list is empty.
QList<TKQGoStone> moves(int n)
{
    QList<TKQGoStone> l;
    for (int i = 0; i < n; ++i)
        l << move(i);
    return l;
}

QString boardText(const TKQGoShowManager& m)
{
    // Stones are listed in the order the board returns them and any colour but 1 is written as w.
    // Two boards compare equal when they hold the same stones in the same order.
    QStringList s;
    for (const TKQGoStone& st : m.Logic_Board->get_NowBoardStones())
        s << QStringLiteral("%1%2%3").arg(st.st_color == 1 ? 'b' : 'w').arg(st.pos_x).arg(st.pos_y);
    return s.join(QLatin1Char(' '));
}

// The commentator's board, what it sends, and an audience board beside it.
struct BocFixture : ::testing::Test
{
    // The boards below keep pointers to these panels, the host and the bean. Members are destroyed
    // in reverse order, so the boards must stay declared last to go first.
    QWidget panel, panel2;
    TKQFakeShowHost host;
    QList<Sent> sent;
    // Stands in for the connection: each transaction is appended to the list and reported as sent,
    // so the commentator's board carries on as if the server had taken it.
    TKQGoTrsBeanSend bean{[this](KQTrs id, const QStringList& t) {
        sent << Sent{qint32(id), t};
        return TKQSendResult::Sent;
    }};
    std::unique_ptr<TKQGoBocPSDMng> psd;
    std::unique_ptr<TKQGoBocLkOnMng> aud;

    void SetUp() override
    {
        panel.resize(540, 540);
        panel2.resize(540, 540);
        psd = std::make_unique<TKQGoBocPSDMng>(&panel, goShowRes(), 19);
        psd->set_Host(&host);
        psd->Trs_Bean = &bean;
        // This number becomes the first text of what the board sends, hence the \"7\" in the
        // expected lists.
        psd->Room_ID = 7;
        psd->Is_SoundPlay = false;
        aud = std::make_unique<TKQGoBocLkOnMng>(&panel2, goShowRes(), 19);
        aud->set_Host(&host);
        aud->Is_SoundPlay = false;
    }
    // A live game of n moves on both boards.
    void live(int n)
    {
        // The two boards take their arguments in different orders. The commentator's board starts
        // with the game phase, where 2 is a running game and 1 a waiting one, then size, record
        // and handicap; the audience board takes size, handicap and record.
        psd->ini_StonesInfo(2, 19, moves(n), 0);
        aud->ini_StonesInfo(19, 0, moves(n));
        // Emptied last, so that a test sees just what its own action sends.
        sent.clear();
    }
    // Clicks go to the commentator's board alone; the audience learns of them through relay().
    // Whether a click sets a stone or a letter depends on his mark mode.
    void click(int x, int y) { goShowClick(*psd, x, y); }
    // Everything the commentator sent, handed to the audience as the server relays it.
    void relay()
    {
        // Text 0 is the room number, so arguments start at 1. Stones and letters are sent as
        // colour or letter, then x, then y, while the audience methods take x and y first: {\"7\",
        // \"2\", \"3\", \"17\"} becomes AddStone(3, 17, 2).
        for (const Sent& s : sent) {
            auto v = [&](int i) { return s.texts.at(i).toInt(); };
            switch (s.id) {
            case 2021:
                aud->rmw_change_mode(v(1), v(2));
                break;
            case 2022:
                aud->rmw_sty_AddStone(v(2), v(3), v(1));
                break;
            case 2023:
                aud->rmw_sty_AddMark(v(2), v(3), s.texts.at(1).at(0));
                break;
            case 2024:
                aud->rmw_sty_ClearMark();
                break;
            case 2025:
                aud->rmw_go_Pres(v(1));
                break;
            case 2026:
                aud->rmw_go_Pres5(v(1));
                break;
            case 2027:
                aud->rmw_go_Start();
                break;
            case 2028:
                aud->rmw_go_Next(v(1));
                break;
            case 2029:
                aud->rmw_go_Next5(v(1));
                break;
            case 2031:
                aud->rmw_go_ToNum(v(1));
                break;
            default:
                // A number without a case above fails the test. Going to the end has no case of
                // its own, because the board sends it as a change of mode, 2021.
                ADD_FAILURE() << "not a commentator action: " << s.id;
            }
        }
        // Without this the next call would play the same actions on the audience board a second
        // time.
        sent.clear();
    }
    // Live moves come from the server to each board separately, so they go to both directly and do
    // not pass through relay().
    void liveMove(const TKQGoStone& st)
    {
        psd->net_RmGoStone(st.pos_x, st.pos_y, st.st_color);
        aud->net_RmGoStone(st.pos_x, st.pos_y, st.st_color);
    }
    // The commentator's board may answer a take-back by sending a change of mode; that stays in
    // the list until relay() hands it on or the test clears it.
    void liveRegret()
    {
        psd->net_RmRegret();
        aud->net_RmRegret();
    }
    // A study at the shown move with n trial stones on free points.
    void study(int n)
    {
        // Trial points are odd in both coordinates and fill rows from 17 downwards: stone 0 is (1,
        // 17), stone 8 is (17, 17), stone 9 is (1, 15). They cannot meet the even points of
        // move().
        psd->set_Mode_ToStudy();
        for (int i = 0; i < n; ++i)
            click(1 + (i % 9) * 2, 17 - (i / 9) * 2);
        // Catches clicks that set letters or were refused. A failing ASSERT leaves this helper but
        // not the test that called it.
        ASSERT_EQ(psd->St_AddStones.size(), n);
    }
    // Compares stones, shown move, mode and the number of letters. The step's name is added to
    // each message, because one test calls this many times.
    void expectSame(const char* step)
    {
        EXPECT_EQ(boardText(*aud), boardText(*psd)) << step;
        EXPECT_EQ(aud->St_Index, psd->St_Index) << step;
        EXPECT_EQ(aud->Now_Mod, psd->Now_Mod) << step;
        EXPECT_EQ(aud->St_Marks.size(), psd->St_Marks.size()) << step;
    }
};

// ---- the commentator's actions and what they send --------------------------------

struct ActionCase
{
    const char* name;
    // Brings the board to the starting position and normally empties the list of sent transactions
    // at its end.
    std::function<void(BocFixture&)> setup;
    std::function<int(TKQGoBocPSDMng&)> action;
    // The complete list in order; an empty one means the action must send nothing.
    QList<Sent> expect;
    // What the action returns: the move reached, or -1 when it is refused. In a study it is -1
    // even when trial stones were taken back, so success shows there in what was sent.
    int result;
    int mode;
    // The move of the record shown afterwards. A study keeps it at its own move, 10 in these
    // cases, however many trial stones come and go.
    int index;
};

// Combines the two boards with one row of the table, so each row runs on a fresh fixture.
class BocActions : public BocFixture, public ::testing::WithParamInterface<ActionCase>
{};

// Usable for 1 to 9 with the record of ten moves: from live mode a jump to 0 is refused, and so is
// one past the shown move.
void replayAt(BocFixture& f, int idx)
{
    f.live(10);
    f.psd->rmw_go_ToNum(idx);
    f.sent.clear();
}

// The study is made on move 10, the last one. Its change of mode and its trial stones are sent
// too, so the list is emptied afterwards.
void studyWith(BocFixture& f, int trials)
{
    f.live(10);
    f.study(trials);
    f.sent.clear();
}

TEST_P(BocActions, SendsAndMoves)
{
    const ActionCase& c = GetParam();
    c.setup(*this);
    // The action must run before the other checks, which read what it left behind.
    EXPECT_EQ(c.action(*psd), c.result);
    EXPECT_EQ(sent, c.expect);
    EXPECT_EQ(psd->Now_Mod, c.mode);
    EXPECT_EQ(psd->St_Index, c.index);
}

using P = TKQGoBocPSDMng;
auto liveAt10 = [](BocFixture& f) { f.live(10); };
// In the sent texts mode 14 is Live, 15 is Replay and 16 is Study. Leaving live mode sends the
// mode with the target move first and the step second: one back from 10 gives 2021 with 15 and 9,
// then 2025 with 9. Reaching move 10 again sends one 2021 with 14 and no step.
const ActionCase kActions[] = {
    {"LivePresTurnsReplayFirst",
     liveAt10,
     [](P& m) { return m.rmw_go_Pres(); },
     {{2021, {"7", "15", "9"}}, {2025, {"7", "9"}}},
     9,
     Replay,
     9},
    {"LivePres5",
     liveAt10,
     [](P& m) { return m.rmw_go_Pres5(); },
     {{2021, {"7", "15", "5"}}, {2026, {"7", "5"}}},
     5,
     Replay,
     5},
    {"LiveStart",
     liveAt10,
     [](P& m) { return m.rmw_go_Start(); },
     {{2021, {"7", "15", "0"}}, {2027, {"7"}}},
     0,
     Replay,
     0},
    {"LiveJumpBack",
     liveAt10,
     [](P& m) { return m.rmw_go_ToNum(3); },
     {{2021, {"7", "15", "3"}}, {2031, {"7", "3"}}},
     3,
     Replay,
     3},
    {"LiveJumpToZeroRefused", liveAt10, [](P& m) { return m.rmw_go_ToNum(0); }, {}, -1, Live, 10},
    {"LiveJumpToShownMoveRefused", liveAt10, [](P& m) { return m.rmw_go_ToNum(12); }, {}, -1, Live, 10},
    {"LiveNextRefused", liveAt10, [](P& m) { return m.rmw_go_Next(); }, {}, -1, Live, 10},
    {"LiveEndRefused", liveAt10, [](P& m) { return m.rmw_go_End(); }, {}, -1, Live, 10},
    {"ReplayNext",
     [](BocFixture& f) { replayAt(f, 5); },
     [](P& m) { return m.rmw_go_Next(); },
     {{2028, {"7", "6"}}},
     6,
     Replay,
     6},
    {"ReplayNextOntoLastMoveGoesLive",
     [](BocFixture& f) { replayAt(f, 9); },
     [](P& m) { return m.rmw_go_Next(); },
     {{2021, {"7", "14", "10"}}},
     10,
     Live,
     10},
    {"ReplayNext5",
     [](BocFixture& f) { replayAt(f, 3); },
     [](P& m) { return m.rmw_go_Next5(); },
     {{2029, {"7", "8"}}},
     8,
     Replay,
     8},
    {"ReplayNext5ReachingTheEnd",
     [](BocFixture& f) { replayAt(f, 7); },
     [](P& m) { return m.rmw_go_Next5(); },
     {{2021, {"7", "14", "10"}}},
     10,
     Live,
     10},
    {"ReplayEnd",
     [](BocFixture& f) { replayAt(f, 2); },
     [](P& m) { return m.rmw_go_End(); },
     {{2021, {"7", "14", "10"}}},
     10,
     Live,
     10},
    {"ReplayPres",
     [](BocFixture& f) { replayAt(f, 5); },
     [](P& m) { return m.rmw_go_Pres(); },
     {{2025, {"7", "4"}}},
     4,
     Replay,
     4},
    {"ReplayPres5FromThree",
     [](BocFixture& f) { replayAt(f, 3); },
     [](P& m) { return m.rmw_go_Pres5(); },
     {{2026, {"7", "0"}}},
     0,
     Replay,
     0},
    {"ReplayStartAtStartRefused",
     [](BocFixture& f) {
         // Live mode refuses a jump to 0, so the start is reached in two steps, by way of move 3.
         replayAt(f, 3);
         f.psd->rmw_go_Start();
         f.sent.clear();
     },
     [](P& m) { return m.rmw_go_Start(); },
     {},
     -1,
     Replay,
     0},
    {"ReplayJumpPastTheEndGoesLive",
     [](BocFixture& f) { replayAt(f, 5); },
     [](P& m) { return m.rmw_go_ToNum(99); },
     {{2021, {"7", "14", "10"}}},
     10,
     Live,
     10},
    {"ReplayJump",
     [](BocFixture& f) { replayAt(f, 5); },
     [](P& m) { return m.rmw_go_ToNum(2); },
     {{2031, {"7", "2"}}},
     2,
     Replay,
     2},
    {"StudyPresTakesATrialStone",
     [](BocFixture& f) { studyWith(f, 2); },
     [](P& m) { return m.rmw_go_Pres(); },
     {{2025, {"7", "10"}}},
     -1,
     Study,
     10},
    {"StudyPresDropsTheLettersForEveryone",
     [](BocFixture& f) {
         studyWith(f, 1);
         // With mark mode on, the click at (5, 5) sets a letter. The step back then has to send
         // the clearing of letters, 2024, ahead of the step itself.
         f.psd->set_MarkMode(true);
         f.click(5, 5);
         f.sent.clear();
     },
     [](P& m) { return m.rmw_go_Pres(); },
     {{2024, {"7"}}, {2025, {"7", "10"}}},
     -1,
     Study,
     10},
    {"StudyPresWithoutTrialStones",
     [](BocFixture& f) { studyWith(f, 0); },
     [](P& m) { return m.rmw_go_Pres(); },
     {},
     -1,
     Study,
     10},
    {"StudyPres5WithThreeIsStart",
     [](BocFixture& f) { studyWith(f, 3); },
     [](P& m) { return m.rmw_go_Pres5(); },
     {{2027, {"7"}}},
     -1,
     Study,
     10},
    {"StudyPres5WithSeven",
     [](BocFixture& f) { studyWith(f, 7); },
     [](P& m) { return m.rmw_go_Pres5(); },
     {{2026, {"7", "10"}}},
     -1,
     Study,
     10},
    {"StudyStart",
     [](BocFixture& f) { studyWith(f, 4); },
     [](P& m) { return m.rmw_go_Start(); },
     {{2027, {"7"}}},
     -1,
     Study,
     10},
    {"StudyStartWithOnlyLetters",
     [](BocFixture& f) {
         // No trial stone but one letter: going to the start sends 2024 alone, as there are no
         // stones to take back.
         studyWith(f, 0);
         f.psd->set_MarkMode(true);
         f.click(5, 5);
         f.sent.clear();
     },
     [](P& m) { return m.rmw_go_Start(); },
     {{2024, {"7"}}},
     -1,
     Study,
     10},
    {"StudyStartWithNothing",
     [](BocFixture& f) { studyWith(f, 0); },
     [](P& m) { return m.rmw_go_Start(); },
     {},
     -1,
     Study,
     10},
    {"StudyJumpRefused",
     [](BocFixture& f) { studyWith(f, 1); },
     [](P& m) { return m.rmw_go_ToNum(3); },
     {},
     -1,
     Study,
     10},
    {"WaitingGameRefusesEverything",
     [](BocFixture& f) { f.psd->ini_StonesInfo(1, 19, {}, 0); },
     [](P& m) {
         // A waiting game refuses the study as well, so the mode stays None. The setup does not
         // empty the list, which also checks that setting up a waiting board sends nothing.
         m.set_Mode_ToStudy();
         // The largest of the seven results being -1 shows that none of these actions was carried
         // out.
         return std::max({m.rmw_go_Start(), m.rmw_go_Pres(), m.rmw_go_Pres5(), m.rmw_go_Next(), m.rmw_go_Next5(),
                          m.rmw_go_End(), m.rmw_go_ToNum(1)});
     },
     {},
     -1,
     None,
     0},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commentator, BocActions, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BocFixture, StudyTrialStonesLettersAndTheirTransactions)
{
    live(10);
    psd->set_Mode_ToStudy();
    EXPECT_EQ(sent, (QList<Sent>{{2021, {"7", "16", "10"}}}));
    sent.clear();
    // Ten moves are played and the tenth is white, so the first trial stone is black, colour 1.
    click(1, 1);
    EXPECT_EQ(sent, (QList<Sent>{{2022, {"7", "1", "1", "1"}}})) << "after white's 10th move black plays";
    sent.clear();
    click(1, 1);
    EXPECT_TRUE(sent.isEmpty()) << "an occupied point is refused";
    // Colour 2 here also shows that the refused click did not pass the turn on.
    click(3, 17);
    EXPECT_EQ(sent, (QList<Sent>{{2022, {"7", "2", "3", "17"}}}));
    sent.clear();

    psd->set_MarkMode(true);
    // Clicks 0 to 18 fill row 18 and clicks 19 to 26 go to row 16, columns 0 to 7, where no stone
    // lies. The 27th finds no letter left and sends nothing.
    for (int i = 0; i < 27; ++i)
        click(i % 19, 18 - i / 19 * 2);
    ASSERT_EQ(sent.size(), 26) << "letters end at Z";
    EXPECT_EQ(sent.first(), (Sent{2023, {"7", "A", "0", "18"}}));
    EXPECT_EQ(sent.last().texts.at(1), QStringLiteral("Z"));
    sent.clear();
    psd->rmw_clrAllMark();
    EXPECT_EQ(sent, (QList<Sent>{{2024, {"7"}}}));
    // 20 is the mode in which clicks set stones.
    EXPECT_EQ(psd->Mark_Mode, 20);
    sent.clear();
    click(5, 13);
    EXPECT_EQ(sent.first().id, 2022) << "after clearing, clicks place stones again";
}

TEST_F(BocFixture, FirstTrialStoneIsTheSideToMove)
{
    struct Case
    {
        int moves, jumpTo, colour;
    } cases[] = {{10, 0, 1}, {10, 3, 2}, {10, 4, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        live(c.moves);
        // Live mode refuses a jump to 0 with a negative result, and then the board goes to the
        // start instead. An empty game is already there and skips the jump.
        if (c.jumpTo < c.moves)
            psd->rmw_go_ToNum(c.jumpTo) < 0 ? psd->rmw_go_Start() : 0;
        psd->set_Mode_ToStudy();
        sent.clear();
        click(1, 17);
        // Must stop the test, since first() on an empty list is not allowed.
        ASSERT_FALSE(sent.isEmpty()) << c.moves << " " << c.jumpTo;
        EXPECT_EQ(sent.first().texts.at(1), QString::number(c.colour)) << c.moves << " moves, at " << c.jumpTo;
        psd->set_Mode_ToStudyOver();
    }
}

TEST_F(BocFixture, EndingAStudyReturnsToItsMove)
{
    live(10);
    psd->rmw_go_ToNum(6);
    study(3);
    // The record grows from 10 to 11 while the study stays on move 6.
    liveMove(move(10));
    EXPECT_EQ(psd->recLen(), 11) << "a live move during a study only lengthens the record";
    sent.clear();
    psd->set_Mode_ToStudyOver();
    // Move 6 lies before the end of the record, so the study ends in replay, 15, and its three
    // trial stones are gone from the board.
    EXPECT_EQ(sent, (QList<Sent>{{2021, {"7", "15", "6"}}}));
    EXPECT_EQ(psd->St_Index, 6);
    EXPECT_EQ(psd->Logic_Board->get_NowBoardStones().size(), 6);

    psd->rmw_go_End();
    // The board is live on move 11 here, so this study ends in live mode, 14.
    study(2);
    sent.clear();
    psd->set_Mode_ToStudyOver();
    EXPECT_EQ(sent, (QList<Sent>{{2021, {"7", "14", "11"}}})) << "a study on the last move ends live";
}

TEST_F(BocFixture, LiveTakeBacksDuringAStudyApplyWhenItEnds)
{
    live(10);
    study(2);
    // Two take-backs and one new move turn the record of ten into nine, while the study was opened
    // on move 10.
    liveRegret();
    liveRegret();
    liveMove(TKQGoStone(10, 10, 1));
    EXPECT_EQ(psd->VRGM_REGCT, 2);
    // Ten moves and two trial stones, none of them touched by the take-backs.
    EXPECT_EQ(psd->Logic_Board->get_NowBoardStones().size(), 12) << "the study keeps its board";
    sent.clear();
    psd->set_Mode_ToStudyOver();
    EXPECT_EQ(sent, (QList<Sent>{{2021, {"7", "14", "9"}}})) << "the study's move is the shortened record's end";
    EXPECT_EQ(psd->Now_Mod, Live);
    EXPECT_EQ(psd->St_Index, 9);
    EXPECT_EQ(psd->Logic_Board->get_StoneColor(10, 10), 1) << "the new ninth move";
    // move(8) was the ninth stone, at (16, 0); -1 stands for an empty point.
    EXPECT_EQ(psd->Logic_Board->get_StoneColor(move(8).pos_x, move(8).pos_y), -1) << "the taken-back move is gone";
}

TEST_F(BocFixture, LiveTakeBackWhileReplayingTheMoveBeforeTheLast)
{
    live(10);
    psd->rmw_go_Pres();
    sent.clear();
    // The board replays move 9 of 10. The take-back makes 9 the last move, so the board goes live
    // by itself and tells the audience.
    liveRegret();
    EXPECT_EQ(sent, (QList<Sent>{{2021, {"7", "14", "9"}}}));
    EXPECT_EQ(psd->Now_Mod, Live);
    EXPECT_EQ(psd->St_Index, 9);
    EXPECT_EQ(psd->Logic_Board->get_NowBoardStones().size(), 9) << "the board keeps the record's nine moves";
    liveMove(TKQGoStone(10, 10, 2));
    EXPECT_EQ(psd->Logic_Board->get_NowBoardStones().size(), 10);

    // Now a replayed move well before the end: shortening the record from 10 to 9 does not reach
    // move 3.
    psd->rmw_go_ToNum(3);
    sent.clear();
    liveRegret();
    EXPECT_TRUE(sent.isEmpty()) << "an earlier replayed move stays";
    EXPECT_EQ(psd->St_Index, 3);
}

TEST_F(BocFixture, PassColourFollowsTheRecord)
{
    struct Case
    {
        // Without handicap black moves after an even number of moves; with handicap white begins,
        // so the colours are swapped.
        int handicap, moves, colour;
    } cases[] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 1}, {2, 0, 2}, {2, 1, 1}};
    for (const Case& c : cases) {
        psd->ini_StonesInfo(2, 19, moves(c.moves), c.handicap);
        EXPECT_EQ(psd->passColour(), c.colour) << c.handicap << " " << c.moves;
    }
    live(3);
    psd->net_RmGoPass();
    ASSERT_EQ(psd->recLen(), 4);
    // A pass is stored at (-1, -1) with the colour of the side to move, here white after three
    // moves.
    EXPECT_EQ(psd->SGF_Info->stone_id.last(), TKQGoStone(-1, -1, 2));
    EXPECT_EQ(psd->St_Index, 4) << "a pass is a move of the record";
}

TEST_F(BocFixture, StudyAsADiagram)
{
    live(10);
    EXPECT_EQ(psd->get_NowScmDgm(), nullptr) << "only a study makes a diagram";
    psd->set_Mode_ToStudy();
    // A study without trial stones or letters still gives a diagram: both texts are empty, and the
    // move and the user are filled in.
    auto empty = psd->get_NowScmDgm();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->sdgm_qpinfo.isEmpty());
    EXPECT_TRUE(empty->sdgm_admkinfo.isEmpty());
    EXPECT_EQ(empty->sdgm_stdidx, 10);
    EXPECT_EQ(empty->sdgm_usid, QStringLiteral("tester"));
    click(1, 17);
    auto one = psd->get_NowScmDgm();
    EXPECT_FALSE(one->sdgm_qpinfo.isEmpty());
    EXPECT_TRUE(one->sdgm_admkinfo.isEmpty());
    TKQGoSGFInfo back;
    // Reading the text back shows how it is built: the trial stone is a move, and the ten stones
    // below it are setup stones.
    ASSERT_EQ(back.loadFromString(one->sdgm_qpinfo, false), 1);
    ASSERT_EQ(back.stone_id.size(), 1);
    EXPECT_EQ(back.stone_id.first().pos_x, 1);
    EXPECT_EQ(back.stone_id.first().pos_y, 17);
    EXPECT_EQ(back.stone_id.first().st_color, 1);
    EXPECT_EQ(back.add_stones.size(), 10) << "the position as setup stones";
    psd->set_MarkMode(true);
    click(4, 4);
    EXPECT_FALSE(psd->get_NowScmDgm()->sdgm_admkinfo.isEmpty());
}

// ---- the audience repeating the commentator ---------------------------------------

TEST_F(BocFixture, AudienceRepeatsEveryStep)
{
    live(12);
    expectSame("entry");
    // The steps build on each other and must keep this order. The shown move runs 12, 11, 6, 7;
    // the live move makes the record 13 long, so five forward gives 12, still in replay, and the
    // jump leads to 4.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"back one", [&] { psd->rmw_go_Pres(); }},
        {"back five", [&] { psd->rmw_go_Pres5(); }},
        {"forward one", [&] { psd->rmw_go_Next(); }},
        {"live move in replay", [&] { liveMove(move(12)); }},
        {"forward five", [&] { psd->rmw_go_Next5(); }},
        {"jump", [&] { psd->rmw_go_ToNum(4); }},
        {"study", [&] { study(7); }},
        {"letters",
         [&] {
             psd->set_MarkMode(true);
             // Both points belong to later moves of the game and are free while move 4 is shown.
             click(16, 0);
             click(16, 2);
         }},
        {"trial stone back", [&] { psd->rmw_go_Pres(); }},
        {"five trial stones back", [&] { psd->rmw_go_Pres5(); }},
        {"more trial stones",
         [&] {
             // Switched off so that the next two clicks set stones and not letters. Of seven trial
             // stones six and then five were taken back, so one is left and this makes three.
             psd->set_MarkMode(false);
             click(11, 11);
             click(11, 13);
         }},
        {"live take-back in study", [&] { liveRegret(); }},
        {"study over", [&] { psd->set_Mode_ToStudyOver(); }},
        {"to the start", [&] { psd->rmw_go_Start(); }},
        {"to the end", [&] { psd->rmw_go_End(); }},
        {"live move", [&] { liveMove(move(12)); }},
        {"study at the end", [&] { study(3); }},
        {"trials back to start", [&] { psd->rmw_go_Start(); }},
        {"over again", [&] { psd->set_Mode_ToStudyOver(); }},
        {"live take-back", [&] { liveRegret(); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        relay();
        expectSame(name);
    }
}

TEST_F(BocFixture, AudienceEntersWhileTheCommentatorStudies)
{
    live(10);
    psd->rmw_go_ToNum(6);
    study(2);
    psd->set_MarkMode(true);
    click(8, 8);
    sent.clear();
    TKQGoBocLkOnMng late(&panel2, goShowRes(), 19);
    // Whoever enters gets letters, trial stones, the studied move and the whole record at once,
    // and must reach the same board as one who saw each step.
    late.ini_StonesInfo(19, 0, psd->St_Marks, psd->St_AddStones, psd->St_Index, psd->SGF_Info->stone_id);
    EXPECT_EQ(boardText(late), boardText(*psd));
    EXPECT_EQ(late.Now_Mod, Study);
    EXPECT_EQ(late.St_Index, 6);
    EXPECT_EQ(late.St_Marks.size(), 1);

    TKQGoBocLkOnMng replay(&panel2, goShowRes(), 19);
    // With a move but no study the board opens in replay, showing four of the ten moves.
    replay.ini_StonesInfo(19, 0, 4, moves(10));
    EXPECT_EQ(replay.Now_Mod, Replay);
    EXPECT_EQ(replay.St_Index, 4);
    EXPECT_EQ(replay.Logic_Board->get_NowBoardStones().size(), 4);
}

TEST_F(BocFixture, BrowsingAloneRemembersTheCommentator)
{
    live(10);
    psd->rmw_go_ToNum(6);
    relay();
    ASSERT_TRUE(aud->to_LkOnGmQPMode());
    EXPECT_FALSE(aud->to_LkOnGmQPMode()) << "already alone";
    EXPECT_EQ(aud->Now_Mod, SelfBrowse);
    EXPECT_EQ(aud->St_Index, 0) << "browsing starts at the record's start";
    // The cli_ methods are the user's own buttons. From 0 five forward gives 5, and one back gives
    // 4.
    EXPECT_EQ(aud->cli_go_Next5(), 5);
    EXPECT_EQ(aud->cli_go_Pres(), 4);

    study(2);
    psd->set_MarkMode(true);
    click(8, 8);
    relay();
    // The relayed stones are stored in St_AddStones for the return, while the board goes on
    // showing the four moves the user browsed to.
    EXPECT_EQ(aud->St_Index, 4) << "relayed steps are not shown";
    EXPECT_EQ(aud->Logic_Board->get_NowBoardStones().size(), 4);
    EXPECT_EQ(aud->St_AddStones.size(), 2);
    liveMove(move(10));
    EXPECT_EQ(aud->St_Index, 4);

    // Returning rebuilds the commentator's view from what was remembered, including the live move
    // that came meanwhile.
    EXPECT_TRUE(aud->to_RefreshWithTeacher());
    expectSame("back with the commentator");
    EXPECT_EQ(aud->cli_go_Next(), -1) << "the buttons of browsing alone are off";

    psd->set_Mode_ToStudyOver();
    relay();
    expectSame("after his study");
}

TEST_F(BocFixture, FiveTrialStonesTakenBackWhileBrowsingAlone)
{
    live(10);
    study(7);
    relay();
    aud->to_LkOnGmQPMode();
    psd->rmw_go_Pres5();
    relay();
    // Seven trial stones less five.
    EXPECT_EQ(aud->St_AddStones.size(), 2) << "all five leave the remembered study";
    aud->to_RefreshWithTeacher();
    expectSame("back with the commentator");
}

TEST_F(BocFixture, AudienceBoardStaysInsideAShortenedRecord)
{
    live(10);
    // The mode after the end of the game, with move 10 shown; the two take-backs then leave a
    // record shorter than that.
    aud->rmw_change_mode(Over, 10);
    liveRegret();
    liveRegret();
    EXPECT_EQ(aud->recLen(), 8);
    aud->rmw_change_mode(Live, 8);
    EXPECT_EQ(aud->St_Index, 8);
    EXPECT_EQ(aud->Logic_Board->get_NowBoardStones().size(), 8) << "the board shows the record's end";
    aud->net_RmGoStone(10, 10, 1);
    EXPECT_EQ(aud->Logic_Board->get_StoneColor(10, 10), 1);
    EXPECT_EQ(aud->Logic_Board->get_NowBoardStones().size(), 9);

    // Replaying the move before the last when it is taken back.
    live(10);
    psd->rmw_go_Pres();
    relay();
    // No relay() follows, so the audience board has to reach live mode on move 9 from the
    // take-back itself.
    liveRegret();
    expectSame("take-back onto the replayed move");
    EXPECT_EQ(aud->St_Index, 9);
}

TEST_F(BocFixture, AudienceInSelfBrowseKeepsItsPlaceOnTakeBacks)
{
    live(10);
    aud->to_LkOnGmQPMode();
    aud->cli_go_End();
    // The user stands on the last move, which is taken back, so his place moves from 10 to 9.
    liveRegret();
    EXPECT_EQ(aud->St_Index, 9);
    EXPECT_EQ(aud->Logic_Board->get_NowBoardStones().size(), 9);
    aud->cli_go_ToNum(3);
    // Move 3 is inside the shortened record and stays.
    liveRegret();
    EXPECT_EQ(aud->St_Index, 3);
    EXPECT_EQ(aud->cli_go_ToNum(-1), -1);
    EXPECT_EQ(aud->cli_go_ToNum(0), 0) << "alone the user may jump to the start";
}

TEST_F(BocFixture, RelayedTakeBackWithoutTrialStonesRemovesNothing)
{
    live(10);
    study(0);
    relay();
    // A step back relayed for a study without trial stones must not take a stone of the record off
    // the board.
    EXPECT_EQ(aud->rmw_go_Pres(10), -1);
    EXPECT_EQ(aud->Logic_Board->get_NowBoardStones().size(), 10);
    EXPECT_EQ(aud->St_Index, 10);
}

// ---- the small live board ----------------------------------------------------------

TEST(BocSmallBoard, FollowsTheLiveGame)
{
    QWidget panel;
    panel.resize(200, 200);
    TKQFakeShowHost host;
    TKQGoBocSmallBdMng small(&panel, goShowRes(), 19);
    small.set_Host(&host);
    // The mode is 1 before the game is set up, 2 while it runs and 3 after it ends. There is no
    // record to hand out in the first.
    EXPECT_EQ(small.Now_Mod, 1);
    EXPECT_EQ(small.get_NowStudyDlgSgfObj(), nullptr);
    small.ini_StonesInfo(19, 0, moves(3));
    EXPECT_EQ(small.Now_Mod, 2);
    EXPECT_FALSE(small.Is_BlackTurn) << "white after black's third move";
    small.game_PassOne();
    EXPECT_EQ(small.Logic_Board->play_history.stone_id.last().st_color, 2) << "three moves: white passes";
    small.game_NetGoStone(8, 8, 1);
    // Takes back the black stone at (8, 8) and leaves the pass as the last move.
    small.game_Regret();
    EXPECT_EQ(small.Logic_Board->get_StoneColor(8, 8), -1);
    auto rec = small.get_NowStudyDlgSgfObj();
    ASSERT_TRUE(rec);
    // Three moves and the pass.
    EXPECT_EQ(rec->stone_id.size(), 4);
    EXPECT_EQ(rec->game_road, 19);
    small.game_Over();
    EXPECT_EQ(small.Now_Mod, 3);
}

} // namespace
