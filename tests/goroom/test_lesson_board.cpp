// The teacher's lesson board: which lesson requests each operation sends, with their
// texts, and what it leaves alone.
#include "goroom/lesson/CKQGoStudyRMMng.h"
#include "roomkit/test_goshow_support.h"

#include "core/CKQCoreServices.h"

#include <QWidget>
#include <functional>

namespace {

using Sent = QList<std::pair<qint32, QStringList>>;
using Op = std::function<void(TKQGoStudyRMMng&)>;

// The requests that setup causes are dropped before act runs, so expected holds what act alone
// sends, in sending order. An empty list demands silence.
struct BoardCase
{
    const char* name;
    Op setup;
    Op act;
    Sent expected;
};

const QString R = QStringLiteral("7");
// Four moves after a bare root, so the last move is 4. That is the "4" expected below for the end,
// and for a jump to 500 as well.
const char* kRecord = "(;SZ[19];B[pd];W[dd];B[pp];W[dp])";

// The manager is given the addresses of panel and host. Callers declare both before the returned
// pointer, so they outlive it.
std::unique_ptr<TKQGoStudyRMMng> board(QWidget& panel, TKQFakeShowHost& host)
{
    panel.resize(500, 500);
    auto m = std::make_unique<TKQGoStudyRMMng>(&panel, goShowRes(), 19);
    m->set_Host(&host);
    m->Room_ID = 7;
    m->Is_SoundPlay = false;
    return m;
}

void loaded(TKQGoStudyRMMng& m)
{
    // The qualified name picks the base class's load and passes by any override in the teacher's
    // class. The board is then at move 0 of the record.
    m.TKQGoStudyRMLookOnMng::load_SGFString(QString::fromLatin1(kRecord));
}

void freeBoard(TKQGoStudyRMMng&) {}

// Puts the room number in front, as the requests carry it: L({"1", "3", "3"}) is 7, 1, 3, 3, and
// L({}) is a list of one text, not an empty one.
QStringList L(std::initializer_list<const char*> t)
{
    QStringList r{R};
    for (const char* s : t)
        r << QString::fromLatin1(s);
    return r;
}

class LessonBoard : public ::testing::TestWithParam<BoardCase>
{};

TEST_P(LessonBoard, SendsTheLessonRequests)
{
    QWidget panel;
    TKQFakeShowHost host;
    auto m = board(panel, host);
    GetParam().setup(*m);
    // Without this the stones, marks and mode changes of setup would be counted among the requests
    // of act.
    host.clear();
    GetParam().act(*m);
    EXPECT_EQ(host.sent, GetParam().expected);
}

// A stone's texts are colour, x, y, and a mark's are character, x, y. The second study stone shows
// the order: colour 2 at (4, 4) gives "2", "4", "4".
const BoardCase kCases[] = {
    {"stone on the free board", freeBoard, [](auto& m) { m.add_Stone(3, 3, false, 1); }, {{1502, L({"1", "3", "3"})}}},
    {"stone while letters are shown clears them first",
     [](auto& m) {
         // Mode 24 puts letters. The letter's own request falls to the clear after setup, so 1504
         // is the first one seen, and it has to come before the stone's 1502.
         m.set_MarkMode(24);
         m.add_CNMark(5, 5, false);
     },
     [](auto& m) { m.add_Stone(3, 3, false, 1); },
     {{1504, L({})}, {1502, L({"1", "3", "3"})}}},
    {"stone on an occupied point",
     [](auto& m) { m.add_Stone(3, 3, false, 1); },
     [](auto& m) { m.add_Stone(3, 3, false, 2); },
     {}},
    {"letters advance",
     [](auto& m) { m.set_MarkMode(24); },
     [](auto& m) {
         // The character comes from the marks already placed, not from the caller: the first call
         // yields A, the next B.
         m.add_CNMark(1, 1, false);
         m.add_CNMark(2, 1, false);
     },
     {{1503, L({"A", "1", "1"})}, {1503, L({"B", "2", "1"})}}},
    {"a tenth digit places nothing",
     [](auto& m) {
         // Mode 23 puts digits. Nine marks at x 0 to 8 use up 1 to 9, and a mark is a single
         // character, so the tenth at x 9 has nothing to show.
         m.set_MarkMode(23);
         for (int i = 0; i < 9; ++i)
             m.add_CNMark(i, 0, true);
     },
     [](auto& m) { m.add_CNMark(9, 0, true); },
     {}},
    {"clear marks without marks", freeBoard, [](auto& m) { EXPECT_EQ(m.clear_Marks(true), 0); }, {}},
    {"clearing the board with marks",
     [](auto& m) {
         m.set_MarkMode(23);
         m.add_CNMark(1, 1, true);
     },
     [](auto& m) { m.clear_RMBoard(true); },
     {{1504, L({})}, {1515, L({"19"})}}},
    {"back on the free board",
     [](auto& m) { m.add_Stone(3, 3, false, 1); },
     [](auto& m) { EXPECT_EQ(m.go_Pres(true), 1); },
     {{1505, L({})}}},
    {"back with nothing to take back", freeBoard, [](auto& m) { EXPECT_EQ(m.go_Pres5(), 0); }, {}},
    {"study on the free board begins and ends",
     [](auto& m) { m.add_Stone(3, 3, false, 1); },
     [](auto& m) {
         EXPECT_EQ(m.set_ToStudyPlay(), 1);
         EXPECT_FALSE(m.Is_BlackTurn) << "one move played: white to play";
         // The colour is passed in and not taken from the turn, so it has to agree with the check
         // above: 2 is white.
         m.add_Stone(4, 4, false, 2);
         EXPECT_EQ(m.set_ToStudyOnly(), 1);
     },
     {{1513, L({})}, {1502, L({"2", "4", "4"})}, {1514, L({})}}},
    {"a second study begin sends nothing",
     [](auto& m) { m.set_ToStudyPlay(); },
     [](auto& m) { EXPECT_EQ(m.set_ToStudyPlay(), 0); },
     {}},
    {"to the end of a record", loaded, [](auto& m) { EXPECT_EQ(m.go_End(), 1); }, {{1510, L({"4"})}}},
    {"jump past the end goes to the last move",
     loaded,
     [](auto& m) { EXPECT_EQ(m.go_ToNum(500), 1); },
     {{1510, L({"4"})}}},
    {"jump to 0 does nothing", loaded, [](auto& m) { EXPECT_EQ(m.go_ToNum(0), 0); }, {}},
    {"five forward with two left sends one request",
     [](auto& m) {
         // At move 2 of 4 two moves are left. The first go_Next5 stops at 4 and sends one 1509;
         // the second finds nothing ahead, returns 0 and adds no request.
         loaded(m);
         m.go_ToNum(2);
     },
     [](auto& m) {
         EXPECT_EQ(m.go_Next5(), 1);
         EXPECT_EQ(m.St_Index, 4);
         EXPECT_EQ(m.go_Next5(), 0);
     },
     {{1509, L({})}}},
    {"one step and back to the start",
     loaded,
     [](auto& m) {
         m.go_Next(true);
         m.go_Start(true);
     },
     {{1508, L({})}, {1507, L({})}}},
    {"in a record only the turn mode is accepted",
     loaded,
     [](auto& m) {
         // Mode 21 is refused and the mode stays at 20, the stone by turn. Nothing is sent about
         // it.
         m.set_MarkMode(21);
         EXPECT_EQ(m.Mark_Mode, 20);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Requests, LessonBoard, ::testing::ValuesIn(kCases), [](const auto& info) {
    // Test names may hold letters, digits and underscores, so other characters are replaced. Two
    // case names that differ in punctuation alone would collide and break the registration.
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

TEST(LessonBoardLoad, LoadingARecordSendsItsText)
{
    QWidget panel;
    TKQFakeShowHost host;
    auto m = board(panel, host);
    TKQGoSGFInfo rec;
    ASSERT_GT(rec.loadFromString(QStringLiteral("(;SZ[19]AB[dd][pd];W[pp])"), false), 0);
    EXPECT_EQ(m->load_SGFObject(rec), 1);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, 1512);
    // The room number and the two texts after it are compared; whatever follows them is left open
    // here.
    EXPECT_EQ(host.sent[0].second.mid(0, 3), L({"1", "1"})) << "setup stones and one move";
    EXPECT_EQ(m->Now_Mod, 10);
}

TEST(LessonBoardLoad, StonesAndMarksAreHandedToTheRoom)
{
    QWidget panel;
    TKQFakeShowHost host;
    auto m = board(panel, host);
    m->add_Stone(2, 5, false, 1);
    m->set_MarkMode(24);
    m->add_CNMark(6, 7, false);
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(std::get<0>(host.messages[0]), TKQGoShowManager::MSG_ROOMSTONE);
    // One number carries the point and the value: x from bit 16, y from bit 8, the colour or
    // character below. Here 2, 5 and 1 give 131072 + 1280 + 1 = 132353.
    EXPECT_EQ(std::get<2>(host.messages[0]), (2 << 16) | (5 << 8) | 1);
    EXPECT_EQ(std::get<0>(host.messages[1]), TKQGoStudyRMMng::MSG_ROOMMARK);
    EXPECT_EQ(std::get<2>(host.messages[1]), (6 << 16) | (7 << 8) | 'A');
}

TEST(LessonBoardLoad, RestoredStudyKeepsTheFreeBoardMarks)
{
    QWidget panel;
    TKQFakeShowHost host;
    auto m = board(panel, host);
    m->ini_AllMng(13, {}, {Stone_Mark{9, 9, QLatin1Char('C'), -1}}, {Stone_Mark{1, 1, QLatin1Char('A'), -1}},
                  {TKQGoStone(5, 5, 1)}, {TKQGoStone(3, 3, 1), TKQGoStone(15, 15, 2)}, 0);
    EXPECT_TRUE(host.sent.isEmpty()) << "a restore sends nothing";
    EXPECT_EQ(m->Now_Mod, 13);
    // One stone of the study plus two of the free board. Ending the study must leave the two.
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), 3);
    EXPECT_EQ(m->St_Marks.size(), 1);
    m->set_ToStudyOnly();
    EXPECT_EQ(m->Logic_Board->get_NowBoardStones().size(), 2) << "the study stone is taken back";
    EXPECT_EQ(m->SgPlay_Marks.size(), 1) << "the free board's mark is back";
}

} // namespace

// A study begun at move 0: white answers a setup of stones, black plays first after a
// setup of marks alone (no stone is down) or none.
TEST(LessonBoardStudy, SideToPlayAtTheStartBySetup)
{
    const struct
    {
        const char* record;
        bool black;
    } cases[] = {
        {"(;SZ[19]AB[dd][pp];W[pd])", false}, {"(;SZ[19]LB[dd:A][pp:B];B[pd])", true}, {"(;SZ[19];B[pd];W[dd])", true}};
    for (const auto& c : cases) {
        // A new panel, host and manager for each record, so no turn or mode carries over from the
        // case before.
        QWidget panel;
        TKQFakeShowHost host;
        auto m = board(panel, host);
        // Loaded: at move 0 with the setup on the board.
        ASSERT_GT(m->TKQGoStudyRMLookOnMng::load_SGFString(QString::fromLatin1(c.record)), 0) << c.record;
        m->set_ToStudyPlay();
        EXPECT_EQ(m->Is_BlackTurn, c.black) << c.record;
    }
}
