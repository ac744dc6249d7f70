// The record maker: its board's three ways of building a record (read back by the SGF
// reader), the collection file and its damaged pieces, and the room's buttons, saves,
// collection list and render.
#include "support/KQGnuGo.h"
#include "goroom/records/CFrameSGFMaker.h"
#include "goroom/records/CKQGoSGFCollection.h"
#include "goroom/records/CKQGoSGFMakerRMMng.h"
#include "go/CKQGoRecordHost.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_records_support.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// A record with two setup stones, a label and six moves (the fourth a pass).
const QString kRecord = QStringLiteral("(;GM[1]FF[4]SZ[19]GN[Opening]RE[B+R]PB[Ann]PW[Bob]AB[dd]AW[pp]LB[jj:A]"
                                       ";B[pd];W[dp];B[qp];W[tt];B[cc];W[dc])");

// Parses a text with the program's own SGF reader. A refused text is only noted as a failure and
// the record is returned all the same, so the checks of the caller still run.
TKQGoSGFInfo readBack(const QString& text)
{
    TKQGoSGFInfo rec;
    rec.initial_sgf();
    EXPECT_EQ(rec.loadFromString(text, false), 1) << text.toStdString();
    return rec;
}

// Turns stones into plain tuples that can be compared: column and row counted from 0, then the
// colour, 1 for black and 2 for white. The SGF point pd becomes {15, 3}.
QList<std::tuple<int, int, int>> stones(const QList<TKQGoStone>& list)
{
    QList<std::tuple<int, int, int>> out;
    for (const TKQGoStone& s : list)
        out.append({s.pos_x, s.pos_y, s.st_color});
    return out;
}

// The Go records folder of the main window, for as long as it lives.
class TKQFolderRecordHost : public TKQGoRecordHost
{
public:
    // The previous host is read before this one takes its place, and the destructor puts it back.
    // Several of these must therefore end in the reverse order of their creation.
    explicit TKQFolderRecordHost(QString folder) : m_folder(std::move(folder)), m_before(host()) { set_Host(this); }
    ~TKQFolderRecordHost() override { set_Host(m_before); }
    QString get_QiPuRtPath_Go() override { return m_folder; }
    QString ask_SaveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }

private:
    QString m_folder;
    TKQGoRecordHost* m_before;
};

struct MakerFixture : ::testing::Test
{
    TKQStandInMainWindow host{recordsLangText()};
    std::unique_ptr<TFrameSGFMaker> room;
    QTemporaryDir dir;
    QStringList toOpen;
    QString saveAs;

    void SetUp() override
    {
        host.resources = goShowRes();
        room = std::make_unique<TFrameSGFMaker>(&host, goShowRes());
        // The answers are read when the room asks, not now, so a test sets saveAs or toOpen just
        // before the action that needs it. Left alone, they are empty.
        room->askSavePath = [this](const QString&, const QString&, const QString&) { return saveAs; };
        room->askOpenPaths = [this](const QString&, const QString&) { return toOpen; };
        room->resize(1000, 700);
        room->show();
        // Lets the show and resize events through, so the board has its size before a test clicks
        // on it.
        QApplication::processEvents();
        room->manager()->Is_SoundPlay = false;
    }
    TKQGoSGFMakerRMMng& mng() { return *room->manager(); }
    // A disabled button ignores click() without any sign, so a test that depends on the button's
    // state checks it with on().
    void click(const char* name) { room->button(name)->click(); }
    bool on(const char* name) { return room->button(name)->isEnabled(); }
    // Writes the bytes as they are, so a test can make files that are no valid text. The file is
    // closed on return, before the room opens it, and goes with the temporary directory.
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(QLatin1String(name));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // A file that cannot be opened reads as no bytes.
    QByteArray fileBytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void typeInfo(const QString& name, const QString& result)
    {
        room->nameField()->setText(name);
        room->resultField()->setText(result);
    }
};

// ---- the board's three records -----------------------------------------------------------

// A composed board: stones played in turn are moves, stones added with the black or
// white button before them the starting position; where no record of moves gives the
// board as it stands, the position on the board is saved as set-up stones.
TEST_F(MakerFixture, ComposedBoardIsSavedAsMovesFromItsStartingPosition)
{
    using Stones = QList<std::tuple<int, int, int>>;
    // The mode travels with each click, so one case can switch between playing and adding at any
    // point.
    struct Click
    {
        int mode; // 20 in turn, 21 add black, 22 add white
        int x, y;
    };
    struct Case
    {
        const char* name;
        std::vector<Click> clicks;
        Stones setup, moves;
    };
    // In the first case black closes the corner at (0, 1) and captures (0, 0), yet the captured
    // stone stays in the moves, since replaying them gives the board. In the last case the three
    // added stones would not give the board if saved as set-up, as the white one is gone, so only
    // the two black ones are written.
    const Case cases[] = {
        {"moves in turn, one capturing",
         {{20, 1, 0}, {20, 0, 0}, {20, 0, 1}, {20, 5, 5}},
         {},
         {{1, 0, 1}, {0, 0, 2}, {0, 1, 1}, {5, 5, 2}}},
        {"stones added first, then moves",
         {{21, 3, 3}, {21, 15, 15}, {22, 15, 3}, {20, 3, 15}, {20, 9, 9}},
         {{3, 3, 1}, {15, 15, 1}, {15, 3, 2}},
         {{3, 15, 1}, {9, 9, 2}}},
        {"a stone added after a move: the position",
         {{20, 3, 3}, {22, 15, 15}, {20, 15, 3}},
         {{3, 3, 1}, {15, 3, 2}, {15, 15, 2}},
         {}},
        {"an added stone that captures: the position",
         {{22, 0, 0}, {21, 1, 0}, {21, 0, 1}},
         {{0, 1, 1}, {1, 0, 1}},
         {}},
    };
    // Set-up stones have no order and are sorted before they are compared. Moves are compared as
    // they come, because their order is the record.
    auto sorted = [](Stones l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->do_ClearSGF();
        for (const Click& k : c.clicks) {
            mng().set_MarkMode(k.mode);
            goShowClick(mng(), k.x, k.y);
        }
        const TKQGoSGFInfo rec = readBack(mng().get_SaveSGFString(QStringLiteral("Corner"), QStringLiteral("B+1")));
        EXPECT_EQ(sorted(stones(rec.add_stones)), sorted(c.setup));
        EXPECT_EQ(stones(rec.stone_id), c.moves);
        EXPECT_EQ(rec.game_name, QStringLiteral("Corner"));
    }
    // Marks are saved as labels.
    room->do_ClearSGF();
    // One stone first, then two number marks. In mark mode the clicks place labels, so the second
    // one must read back as 2.
    goShowClick(mng(), 5, 5);
    click("Btn_AddNum");
    goShowClick(mng(), 9, 9);
    goShowClick(mng(), 10, 10);
    const TKQGoSGFInfo rec = readBack(mng().get_SaveSGFString(QString(), QString()));
    ASSERT_EQ(rec.add_marks.size(), 2);
    EXPECT_EQ(rec.add_marks[1].adchr, QLatin1Char('2'));
}

// The line above the board says the mode and what a save writes.
TEST_F(MakerFixture, TheModeLineFollowsTheMode)
{
    // Kept whole, to prove at the end that clearing brings back exactly the line the room started
    // with.
    const QString compose = room->modeLabel()->text();
    EXPECT_TRUE(compose.startsWith(QStringLiteral("Compose:"))) << compose.toStdString();
    room->load_SingleServerSGF(kRecord);
    EXPECT_TRUE(room->modeLabel()->text().startsWith(QStringLiteral("Record:")));
    click("Btn_Study");
    EXPECT_TRUE(room->modeLabel()->text().startsWith(QStringLiteral("Study:")));
    click("Btn_Restore");
    EXPECT_TRUE(room->modeLabel()->text().startsWith(QStringLiteral("Record:")));
    click("Btn_ClearSGF");
    EXPECT_EQ(room->modeLabel()->text(), compose);
}

// A file of several games: the user chooses one (the chooser lists them all);
// cancelling leaves the board as it was. Several files at once: every game is added.
TEST_F(MakerFixture, AFileOfSeveralGamesAsksWhichOne)
{
    // The games differ in size and length, so the checks below can tell which one was opened.
    const QString games = file("three.sgf", "(;GN[Round 1]PB[ann]PW[bob];B[pd];W[dd])\n"
                                            "(;GN[Round 2]SZ[13]PB[bob]PW[cid];B[dd];W[jj];B[dj])\n"
                                            "(;GN[Round 3]SZ[9]PB[cid]PW[ann];B[ee])\n");
    QStringList offered;
    QString asked;
    // The answer is an index from 0 while the offered lines are numbered from 1: answer 1 opens
    // "2. Round 2".
    int answer = 1;
    room->askGame = [&](const QString& question, const QStringList& lines) {
        asked = question;
        offered = lines;
        return answer;
    };
    toOpen = {games};
    room->do_OpenLocal();
    EXPECT_TRUE(asked.contains(QStringLiteral("3 games")));
    EXPECT_EQ(offered, (QStringList{"1. Round 1, ann vs bob, 2 moves", "2. Round 2, bob vs cid, 3 moves",
                                    "3. Round 3, cid vs ann, 1 move"}));
    EXPECT_EQ(mng().Now_Mod, TKQGoSGFMakerRMMng::ModeRecord);
    EXPECT_EQ(mng().SGF_Info->game_black, QStringLiteral("bob"));
    EXPECT_EQ(mng().SGF_Info->game_road, 13);
    // A game without set-up stones opens at its end, here after its third move.
    EXPECT_EQ(mng().St_Index, 3);
    EXPECT_EQ(room->nameField()->text(), QStringLiteral("Round 2"));

    // A negative answer stands for cancelling the chooser.
    answer = -1;
    room->do_OpenLocal();
    EXPECT_EQ(mng().SGF_Info->game_black, QStringLiteral("bob")) << "cancelled: nothing changes";

    const QString one = file("one.sgf", kRecord.toUtf8());
    // Three games from the first file and one from the second make four entries. Round 3 at index
    // 2 shows that the games keep their order in the file.
    toOpen = {games, one};
    room->do_OpenLocal();
    EXPECT_EQ(room->collection().size(), 4u);
    EXPECT_EQ(room->collection()[2]->game_name, QStringLiteral("Round 3"));
}

TEST_F(MakerFixture, LoadedRecordIsSavedWithTheTypedNameAndResult)
{
    ASSERT_EQ(mng().load_SGFString(kRecord), 1);
    // Shows only half of the record, to prove that saving does not depend on the move being shown.
    mng().go_ToNum(3);
    const TKQGoSGFInfo rec = readBack(mng().get_SaveSGFString(QStringLiteral("Edited"), QStringLiteral("W+2.5")));
    EXPECT_EQ(rec.game_name, QStringLiteral("Edited"));
    // The expected text comes from get_GMResultString itself, so the test does not tie itself to
    // the wording of a result.
    EXPECT_EQ(rec.game_result, TKQGoSGFInfo::get_GMResultString(QStringLiteral("W+2.5"), 2));
    EXPECT_EQ(rec.stone_id.size(), 6); // the whole record, not the shown part
    // The set-up stones AB[dd] and AW[pp] of the loaded record, unchanged by the save.
    EXPECT_EQ(stones(rec.add_stones), (QList<std::tuple<int, int, int>>{{3, 3, 1}, {15, 15, 2}}));
    EXPECT_EQ(rec.game_black, QStringLiteral("Ann"));
}

// The board at the moment the study begins becomes the starting position: the two set-up stones
// and the first move are saved as three set-up stones. Only what is played in the study is saved
// as moves, and these begin with White.
TEST_F(MakerFixture, StudyFromAPositionKeepsThatPositionAndTheStudyMoves)
{
    ASSERT_EQ(mng().load_SGFString(kRecord), 1);
    mng().go_ToNum(1); // setup and B[pd]
    ASSERT_EQ(mng().set_ToStudyPlay(), 1);
    EXPECT_FALSE(mng().Is_BlackTurn);
    goShowClick(mng(), 10, 10);
    goShowClick(mng(), 11, 11);
    room->button("Btn_AddCht")->click();
    goShowClick(mng(), 2, 2);
    const TKQGoSGFInfo rec = readBack(mng().get_SaveSGFString(QStringLiteral("Try"), QString()));
    EXPECT_EQ(stones(rec.add_stones), (QList<std::tuple<int, int, int>>{{3, 3, 1}, {15, 3, 1}, {15, 15, 2}}));
    EXPECT_EQ(stones(rec.stone_id), (QList<std::tuple<int, int, int>>{{10, 10, 2}, {11, 11, 1}}));
    ASSERT_EQ(rec.add_marks.size(), 1);
    EXPECT_EQ(rec.add_marks[0].adchr, QLatin1Char('A'));
}

// St_Index counts the moves shown and Yd_index is 1 while the set-up stones are on the board. The
// set-up is a step of its own in front of the first move, so going back from it empties the board.
TEST_F(MakerFixture, RecordNavigationShowsTheSetupThenEachMove)
{
    ASSERT_EQ(mng().load_SGFString(kRecord), 1);
    EXPECT_EQ(mng().Yd_index, 1);
    struct Step
    {
        const char* what;
        std::function<void(TKQGoSGFMakerRMMng&)> op;
        int index, yd, stonesOnBoard;
    };
    // The pass, move 4, raises the index without adding a stone: at the end there are 2 set-up
    // stones and 5 played ones, 7 in all. Five steps forward from nothing are the set-up and four
    // moves, which gives index 4 and 2 + 3 stones.
    const Step steps[] = {
        {"to the end", [](auto& m) { m.go_End(); }, 6, 1, 7},
        {"back over the last", [](auto& m) { m.go_Pres(); }, 5, 1, 6},
        {"back five, over the pass", [](auto& m) { m.go_Pres5(); }, 0, 1, 2},
        {"back past the setup", [](auto& m) { m.go_Pres(); }, 0, 0, 0},
        {"setup again", [](auto& m) { m.go_Next(); }, 0, 1, 2},
        {"a jump beyond the end", [](auto& m) { m.go_ToNum(99); }, 6, 1, 7},
        {"the start", [](auto& m) { m.go_Start(); }, 0, 0, 0},
        {"five forward from nothing", [](auto& m) { m.go_Next5(); }, 4, 1, 5},
    };
    for (const Step& s : steps) {
        s.op(mng());
        EXPECT_EQ(mng().St_Index, s.index) << s.what;
        EXPECT_EQ(mng().Yd_index, s.yd) << s.what;
        EXPECT_EQ(mng().Logic_Board->get_NowBoardStones().size(), s.stonesOnBoard) << s.what;
    }
}

// Each kind of mark has a fixed supply, 1 to 9 and A to Z. Clicks beyond the last character add
// nothing, so 11 clicks leave 9 marks and 28 leave 26.
TEST_F(MakerFixture, MarksStopAtTheirLastCharacterAndNeedTheirButtonAgain)
{
    struct Case
    {
        const char* button;
        int clicks;
        QChar last;
        int count;
    };
    for (const Case& c : {Case{"Btn_AddNum", 11, QLatin1Char('9'), 9}, Case{"Btn_AddCht", 28, QLatin1Char('Z'), 26}}) {
        room->do_ClearSGF();
        click(c.button);
        for (int i = 0; i < c.clicks; ++i)
            goShowClick(mng(), i % 19, i / 19);
        ASSERT_EQ(mng().St_Marks.size(), c.count) << c.button;
        EXPECT_EQ(mng().St_Marks.last().adchr, c.last) << c.button;
        // Clearing the marks also ends the marking, so the click after it must not leave a new
        // one.
        click("Btn_ClearMark");
        goShowClick(mng(), 18, 18);
        EXPECT_TRUE(mng().St_Marks.isEmpty()) << c.button;
    }
}

// Play_Index counts added and played stones alike, and the turn changes only with a played one.
// Two added stones and one played make 3, and taking back the played one gives 2 with Black to
// move again.
TEST_F(MakerFixture, AddedStonesKeepTheTurnAndComposeTakeBackGivesItBack)
{
    click("Btn_AddWhite");
    goShowClick(mng(), 3, 3);
    goShowClick(mng(), 4, 4);
    EXPECT_TRUE(mng().Is_BlackTurn);
    click("Btn_AddWhite"); // released: stones of the side to move again
    goShowClick(mng(), 5, 5);
    EXPECT_FALSE(mng().Is_BlackTurn);
    goShowClick(mng(), 5, 5); // occupied: refused, nothing changes
    EXPECT_EQ(mng().Play_Index, 3);
    click("Btn_goPres");
    EXPECT_TRUE(mng().Is_BlackTurn);
    EXPECT_EQ(mng().Play_Index, 2);
    // In compose mode, going to the start takes every stone off, the added ones too.
    click("Btn_goStart");
    EXPECT_EQ(mng().Logic_Board->get_NowBoardStones().size(), 0);
}

// ---- the collection file -----------------------------------------------------------------

TEST(SgfCollection, WrittenCollectionsReadBack)
{
    TKQGoSGFInfo a = readBack(kRecord), b = readBack(QStringLiteral("(;SZ[9]GN[Small];B[ee];W[cc])"));
    const QByteArray one = TKQGoSGFCollection::to_FileBytes({&a});
    // A file of one record is the UTF-8 byte order mark and the record's text. The separator
    // stands only between records.
    EXPECT_EQ(one, QByteArray("\xEF\xBB\xBF") + a.create_SgfString().toUtf8()); // no separator at all
    EXPECT_EQ(TKQGoSGFCollection::from_FileBytes(one).size(), 1u);

    const QByteArray two = TKQGoSGFCollection::to_FileBytes({&a, &b});
    // Two records need one separator, so none follows the last.
    EXPECT_EQ(two.count("\x01\x02\x03\x04\x05\x06\x07\x08\x09"), 1);
    const auto back = TKQGoSGFCollection::from_FileBytes(two);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->game_name, QStringLiteral("Opening"));
    EXPECT_EQ(back[1]->game_road, 9);
    EXPECT_EQ(stones(back[1]->stone_id), stones(b.stone_id));
}

TEST(SgfCollection, DamagedPiecesAreSkippedAndTheRestKept)
{
    // The nine control bytes that part the records in a file.
    const QByteArray sep("\x01\x02\x03\x04\x05\x06\x07\x08\x09");
    const QByteArray good1("(;SZ[19]GN[first];B[dd])"), good2("(;SZ[13]GN[last];B[gg])");
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList names;
    };
    // Each damaged piece stands between or behind good ones, so a reader that stopped at the first
    // error would lose a name. All but one of the files lack the byte order mark, which is
    // therefore optional, and a file of just nine bytes gives no record at all.
    const Case cases[] = {
        {"bytes that are no UTF-8", good1 + sep + "(;SZ[19]GN[\xff\xfe];B[aa])" + sep + good2, {"first", "last"}},
        {"a board size the reader refuses", good1 + sep + "(;SZ[25];B[aa])" + sep + good2, {"first", "last"}},
        {"a number that is none", "\xEF\xBB\xBF" + good1 + sep + "(;SZ[x9];B[aa])", {"first"}},
        {"an empty piece", good1 + sep + sep + good2, {"first", "last"}},
        {"nine bytes", "(;SZ[9])x", {}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const auto& r : TKQGoSGFCollection::from_FileBytes(c.bytes))
            names << r->game_name;
        EXPECT_EQ(names, c.names) << c.what;
    }
}

// ---- the room ----------------------------------------------------------------------------

TEST_F(MakerFixture, ButtonsFollowTheMode)
{
    // Whether the button is enabled in each of the three modes.
    struct Row
    {
        const char* name;
        bool compose, record, study;
    };
    const Row rows[] = {
        {"Btn_Study", true, true, false},    {"Btn_Restore", false, false, true},  {"Btn_ClearSGF", false, true, true},
        {"Btn_goPres", true, true, true},    {"Btn_goNext", false, true, false},   {"Btn_goJump", false, true, false},
        {"Btn_AddBlack", true, false, true}, {"Btn_ClearMark", true, false, true}, {"Btn_ResetBoard", true, true, true},
    };
    // The columns are 0 for compose, 1 for record and 2 for study. The radio choosing the side to
    // move is enabled in a study only.
    auto check = [&](int column, const char* mode) {
        for (const Row& r : rows)
            EXPECT_EQ(on(r.name), column == 0 ? r.compose : column == 1 ? r.record : r.study) << r.name << " " << mode;
        EXPECT_EQ(room->radio(true)->isEnabled(), column == 2) << mode;
    };
    check(0, "compose");
    room->load_SingleServerSGF(kRecord);
    check(1, "record");
    // A record from the server opens at its last move although it has set-up stones; an entry of
    // the collection with set-up stones opens at the set-up instead.
    EXPECT_EQ(mng().St_Index, 6);
    EXPECT_EQ(room->nameField()->text(), QStringLiteral("Opening"));
    click("Btn_Study");
    check(2, "study");
    // Restoring leaves the study and must bring back the full button state of the record mode.
    click("Btn_Restore");
    check(1, "record again");
    click("Btn_ClearSGF");
    check(0, "cleared");
    EXPECT_TRUE(room->nameField()->text().isEmpty());
}

TEST_F(MakerFixture, StudyAtTheSetupGivesWhiteTheMoveWithTheRadiosCleared)
{
    TKQGoSGFInfo rec = readBack(kRecord);
    room->do_AddToSgfUn(); // an empty composed board, asked and answered yes
    // Replaces the content of the entry just added with the record. The vector counts from 0 but
    // open_Entry from 1, so both lines mean the same entry.
    room->collection()[0]->setSGFObj(rec);
    room->open_Entry(1);
    EXPECT_EQ(mng().St_Index, 0); // an entry with setup stones opens at its setup
    EXPECT_EQ(mng().Yd_index, 1);
    EXPECT_TRUE(on("Btn_UpToSgfUn"));
    click("Btn_Study");
    // With no move shown yet, White is to move, and neither radio says so. The choice shows only
    // once the user makes it, as the click below does.
    EXPECT_FALSE(mng().Is_BlackTurn);
    EXPECT_FALSE(room->radio(true)->isChecked());
    EXPECT_FALSE(room->radio(false)->isChecked());
    room->radio(true)->click();
    EXPECT_TRUE(mng().Is_BlackTurn);
}

TEST_F(MakerFixture, SavingTheShownRecordWritesTheTypedNameAndResult)
{
    room->load_SingleServerSGF(kRecord);
    // Typed after loading, because loading fills the name field from the record and would
    // overwrite it.
    typeInfo(QStringLiteral("Renamed"), QStringLiteral("W+R"));
    saveAs = dir.filePath(QStringLiteral("one.sgf"));
    click("Btn_SaveSgf");
    const QByteArray bytes = fileBytes(saveAs);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Drops the three bytes of the byte order mark, which the check above made sure of.
    const TKQGoSGFInfo rec = readBack(QString::fromUtf8(bytes.mid(3)));
    EXPECT_EQ(rec.game_name, QStringLiteral("Renamed"));
    EXPECT_EQ(rec.game_result, TKQGoSGFInfo::get_GMResultString(QStringLiteral("W+R"), 2));
    // The name and result stay for the next save or the collection.
    EXPECT_EQ(room->nameField()->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(room->resultField()->text(), QStringLiteral("W+R"));
}

// Every file dialog of the room opens in the Go records folder, never the program's.
TEST_F(MakerFixture, FileDialogsOpenInTheRecordsFolder)
{
    // The folder need not exist: the hooks below only note what they are given and return nothing,
    // so no file is opened or written.
    const QString records = dir.filePath(QStringLiteral("Records/Go/"));
    TKQFolderRecordHost folders(records);
    QStringList folderSeen;
    room->askSavePath = [&](const QString& folder, const QString&, const QString&) {
        folderSeen << folder;
        return QString();
    };
    room->askOpenPaths = [&](const QString& folder, const QString&) {
        folderSeen << folder;
        return QStringList();
    };
    // A stone, a name and a result, so that the save goes straight to its file dialog without a
    // question first.
    goShowClick(mng(), 3, 3);
    typeInfo(QStringLiteral("n"), QStringLiteral("r"));
    click("Btn_SaveSgf");
    // Opens no dialog itself, but gives the collection an entry to save. This is why three folders
    // are expected from four actions.
    click("Btn_AddToSgfUn");
    click("Btn_SaveSgfUn");
    room->do_OpenLocal();
    EXPECT_EQ(folderSeen, (QStringList{records, records, records}));
}

// The saved file as another Go program reads it (GNU Go over GTP, when installed).
TEST_F(MakerFixture, SavedStudyIsReadByAnOutsideReader)
{
    if (kqGnuGoProgram().isEmpty())
        GTEST_SKIP() << "no GNU Go installed";
    room->do_ResetBoard(9);
    // The third move captures the white stone at (0, 0), so the position the study starts from
    // differs from the stones played.
    for (auto [x, y] : {std::pair{1, 0}, {0, 0}, {0, 1}, {4, 4}, {6, 2}})
        goShowClick(mng(), x, y);
    click("Btn_Study");
    for (auto [x, y] : {std::pair{2, 6}, {3, 3}, {8, 8}})
        goShowClick(mng(), x, y);
    typeInfo(QStringLiteral("Study"), QStringLiteral("B+R"));
    saveAs = dir.filePath(QStringLiteral("study.sgf"));
    click("Btn_SaveSgf");

    // The answers come in the order of the commands: board size, black stones, white stones.
    const QStringList answers = kqGnuGoAnswers(saveAs, "query_boardsize\nlist_stones black\nlist_stones white\n");
    auto vertices = [&](int colour) {
        QStringList v;
        // GTP letters leave out I, so column 8 is J. Its rows count from the bottom, so row 0 of
        // the board is 9 and the point (1, 0) reads B9.
        for (const TKQGoStone& st : mng().Logic_Board->get_NowBoardStones())
            if (st.st_color == colour)
                v << QString(QLatin1String("ABCDEFGHJ")[st.pos_x]) + QString::number(9 - st.pos_y);
        v.sort();
        return v;
    };
    // Both sides are sorted, so the order in which the stones are listed does not matter.
    auto sorted = [](const QString& a) {
        QStringList v = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        v.sort();
        return v;
    };
    // Stops here if the outside program gave too few answers, before they are read by index.
    ASSERT_GE(answers.size(), 3);
    EXPECT_EQ(answers[0], QStringLiteral("9"));
    EXPECT_EQ(sorted(answers[1]), vertices(1));
    EXPECT_EQ(sorted(answers[2]), vertices(2));
}

TEST_F(MakerFixture, SavingWithoutANameAsksFirst)
{
    saveAs = dir.filePath(QStringLiteral("asked.sgf"));
    // 2 declines the question and 1 accepts it. Declined, the save must leave no file and the add
    // no entry, with one question for each.
    host.questionAnswer = 2;
    click("Btn_SaveSgf");
    click("Btn_AddToSgfUn");
    EXPECT_FALSE(QFile::exists(saveAs));
    EXPECT_TRUE(room->collection().empty());
    EXPECT_EQ(host.messages.size(), 2);
    host.questionAnswer = 1;
    click("Btn_SaveSgf");
    EXPECT_TRUE(QFile::exists(saveAs));
}

TEST_F(MakerFixture, CollectionListRemovesMovesAndUpdatesEntries)
{
    for (const char* name : {"one", "two", "three"}) {
        room->do_ClearSGF();
        goShowClick(mng(), 3, 3);
        typeInfo(QLatin1String(name), QStringLiteral("B+R"));
        click("Btn_AddToSgfUn");
    }
    // Joins the number and name columns, so every check covers the numbering as well as the order.
    auto names = [&] {
        QStringList n;
        for (int i = 0; i < room->collectionList()->topLevelItemCount(); ++i)
            n << room->collectionList()->topLevelItem(i)->text(0) + room->collectionList()->topLevelItem(i)->text(1);
        return n;
    };
    EXPECT_EQ(names(), (QStringList{"1one", "2two", "3three"}));
    // A menu item counts only when it is both shown and enabled. The menu must exist, so this
    // cannot be used after clear_SGFUN, which leaves a null listMenu().
    auto visible = [&](const char* item) {
        for (QAction* a : room->listMenu()->actions())
            if (a->objectName() == QLatin1String(item))
                return a->isVisible() && a->isEnabled();
        return false;
    };
    // -1 selects no entry, and there is nothing to delete or move.
    room->select_Entry(-1);
    EXPECT_FALSE(visible("Mnu_Del"));
    EXPECT_FALSE(visible("Mnu_MoveUp"));
    // Entries count from 1. The first one cannot go up, and the last, entry 3 below, cannot go
    // down.
    room->select_Entry(1);
    EXPECT_TRUE(visible("Mnu_Del"));
    EXPECT_FALSE(visible("Mnu_MoveUp"));
    EXPECT_TRUE(visible("Mnu_MoveDown"));
    room->move_Entry(1);
    EXPECT_EQ(names(), (QStringList{"1two", "2one", "3three"}));
    // The records move together with the lines of the list; otherwise a line would open the wrong
    // record.
    EXPECT_EQ(room->collection()[1]->game_name, QStringLiteral("one"));
    EXPECT_EQ(room->sel_sgfnum, 1);
    room->select_Entry(3);
    EXPECT_FALSE(visible("Mnu_MoveDown"));

    // Opening the entry is what the update refers to: the typed name goes into entry 3, not into a
    // new one.
    room->open_Entry(3);
    typeInfo(QStringLiteral("three b"), QStringLiteral("W+1"));
    click("Btn_UpToSgfUn");
    EXPECT_EQ(names().last(), QStringLiteral("3three b"));
    // Removes the entry "one". The entries behind it are numbered anew, and updating is switched
    // off even though the opened entry was a different one.
    room->select_Entry(2);
    room->remove_Entry();
    EXPECT_EQ(names(), (QStringList{"1two", "2three b"}));
    EXPECT_FALSE(on("Btn_UpToSgfUn"));
    room->clear_SGFUN();
    EXPECT_EQ(room->listMenu(), nullptr);
}

TEST_F(MakerFixture, LocalFilesGoThroughTheReader)
{
    const QByteArray sep("\x01\x02\x03\x04\x05\x06\x07\x08\x09");
    // Three pieces, of which the middle one has a board size the reader refuses, so the file gives
    // two entries.
    const QString sgn =
        file("set.sgn", "\xEF\xBB\xBF(;GN[a];B[dd])" + sep + "(;SZ[30];B[dd])" + sep + "(;GN[c];B[pp])");
    const QString bad = file("bad.sgf", "(;SZ[40];B[dd];W[pp])");
    const QString good = file("good.sgf", kRecord.toUtf8());
    // At eight bytes the file is too short to be a collection, so the count stays as it was.
    const QString shortSgn = file("short.sgn", "(;B[dd])");

    toOpen = {sgn};
    room->do_OpenLocal();
    EXPECT_EQ(room->collection().size(), 2u);
    toOpen = {shortSgn};
    room->do_OpenLocal();
    EXPECT_EQ(room->collection().size(), 2u);
    // One game, none and two: the refused file does not keep the files after it from being added.
    toOpen = {good, bad, sgn};
    room->do_OpenLocal();
    EXPECT_EQ(room->collection().size(), 5u);

    // Opened alone, the refused file must leave the room in compose mode and bring a message.
    toOpen = {bad};
    room->do_OpenLocal();
    EXPECT_EQ(mng().Now_Mod, TKQGoSGFMakerRMMng::ModeCompose);
    // The message says why the reader refused the file.
    EXPECT_TRUE(host.messages.value(0).startsWith(host.LANG_DIC().ERR_SGFERROR + QLatin1Char('\n')));
    // The margin makes sure that some words of the reader follow the heading and its line break.
    EXPECT_GT(host.messages.value(0).size(), host.LANG_DIC().ERR_SGFERROR.size() + 5);
    toOpen = {good};
    room->do_OpenLocal();
    EXPECT_EQ(mng().Now_Mod, TKQGoSGFMakerRMMng::ModeRecord);
    EXPECT_EQ(mng().St_Index, 6);
    EXPECT_TRUE(room->infoMemo()->toPlainText().startsWith(QStringLiteral(" ==============")));
}

TEST_F(MakerFixture, SavedCollectionReadsBackInListOrder)
{
    for (const char* name : {"first", "second"}) {
        room->do_ClearSGF();
        goShowClick(mng(), 2, 2);
        typeInfo(QLatin1String(name), QStringLiteral("B+R"));
        click("Btn_AddToSgfUn");
    }
    saveAs = dir.filePath(QStringLiteral("all.sgn"));
    click("Btn_SaveSgfUn");
    QStringList names;
    // Reads the file by the collection's own reader, without the room, so it is the written bytes
    // that are tested.
    for (const auto& r : TKQGoSGFCollection::read_File(saveAs))
        names << r->game_name;
    EXPECT_EQ(names, (QStringList{"first", "second"}));
}

TEST_F(MakerFixture, LeavingClosesTheTabWithoutTellingTheServer)
{
    // The room's fixed number. It comes back in the posted close request below, which is how the
    // main window knows the tab.
    EXPECT_EQ(room->get_RoomNum(), -101);
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::RecordMaker);
    click("Btn_RExtRoom");
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, -101);
    // The request is marked as local, and no frame may have been sent either.
    EXPECT_FALSE(host.posted[0].tellServer);
    EXPECT_TRUE(host.sentFrames.isEmpty());
}

TEST_F(MakerFixture, RenderToPng)
{
    // Must stay alive until the last picture is taken, as its destructor takes the core services
    // away again.
    TKQRecordsCoreLang core(host.LANG_DIC());
    // Compose mode, whose line is the longest.
    for (auto [x, y] : {std::pair{3, 3}, {15, 15}, {15, 3}})
        goShowClick(mng(), x, y);
    // The layout settles first, then the board takes its size from it, and the second run lets the
    // painting finish before the shot.
    QApplication::processEvents();
    mng().set_Resize();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("records/sgfmaker_compose.png")));
    room->load_SingleServerSGF(kRecord);
    typeInfo(QStringLiteral("Opening"), QStringLiteral("B+R"));
    // Gives the collection list an entry, so the second picture shows it filled beside a study
    // with one stone and two letters.
    click("Btn_AddToSgfUn");
    click("Btn_Study");
    goShowClick(mng(), 10, 10);
    click("Btn_AddCht");
    goShowClick(mng(), 12, 12);
    goShowClick(mng(), 13, 12);
    QApplication::processEvents();
    mng().set_Resize();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("records/sgfmaker.png")));
}

} // namespace
