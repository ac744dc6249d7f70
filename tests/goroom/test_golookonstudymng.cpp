// The look-on study board: records written by other programs (setup stones, variations,
// escaped texts, passes, byte-order marks), the replay and its labels, the study and
// its letters, leaving a study, counting and the study as a board diagram.
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "roomkit/test_goshow_support.h"

#include "core/CKQGoUtils.h"
#include "core/CKQZerinSmcDgm.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// KQ_SOURCE_DIR has to be a string literal: it is joined to the path at compile time, so a
// run-time value cannot take its place.
QString dataFile(const char* name)
{
    return QStringLiteral(KQ_SOURCE_DIR "/tests/goroom/data/") + QLatin1String(name);
}

QString readText(const char* name)
{
    QFile f(dataFile(name));
    // ASSERT_TRUE cannot stand in a function that returns a value, so a file that does not open is
    // reported by name and the caller goes on with an empty text.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// The manager is given the addresses of the panel and the host, so it is declared after them:
// members are destroyed in reverse order and it goes first.
struct StudyFixture : ::testing::Test
{
    QWidget panel;
    TKQFakeShowHost host;
    std::unique_ptr<TKQGoLookOnStudyMng> mng;

    void SetUp() override
    {
        panel.resize(540, 523);
        mng = std::make_unique<TKQGoLookOnStudyMng>(&panel, goShowRes(), 19);
        mng->set_Host(&host);
        mng->Room_ID = 5;
    }
    // Returns 1 for black, 2 for white and -1 for an empty point.
    int colour(int x, int y) const { return mng->Logic_Board->get_StoneColor(x, y); }
    // Counts what stands on the board, setup stones included. Passes add nothing and captures take
    // away, so the number can differ from St_Index.
    int stones() const { return int(mng->Logic_Board->get_NowBoardStones().size()); }
    // Searches the square of one cell on the mark layer for a pixel that is not fully transparent.
    // It tells that something is drawn there, not which mark. The ranges are half open, so
    // neighbouring cells share no pixel: with margin p and cell size c, column 2 runs from p + 2c
    // to p + 3c - 1.
    bool inkAt(int x, int y) const
    {
        const int c = mng->Ctrl_Show->cellSize(), p = mng->Ctrl_Show->presize();
        for (int py = p + y * c; py < p + (y + 1) * c; ++py)
            for (int px = p + x * c; px < p + (x + 1) * c; ++px)
                if (qAlpha(mng->Ctrl_Show->markLayer().pixel(px, py)) > 0)
                    return true;
        return false;
    }
    QPoint pixel(int x, int y) const { return goShowPixel(*mng, x, y); }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) { goShowClick(*mng, x, y, b); }
};

TEST_F(StudyFixture, RecordOfAnotherProgramWithSetupVariationsAndEscapes)
{
    ASSERT_TRUE(mng->load_SGFFile(dataFile("others_setup.sgf")));
    EXPECT_EQ(mng->Now_Mod, 10);
    // In SGF a backslash makes the next character plain text, so an escaped bracket does not end
    // the value and a doubled backslash is read as one.
    EXPECT_EQ(mng->SGF_Info->game_black, QStringLiteral("Black ] player"));
    EXPECT_EQ(mng->SGF_Info->game_white, QStringLiteral("White\\Two"));
    ASSERT_EQ(mng->SGF_Info->stone_id.size(), 3) << "the main line: the first variation";
    EXPECT_EQ(mng->St_Index, 3) << "a file opens at its end";
    EXPECT_EQ(colour(3, 3), 1);
    EXPECT_EQ(colour(15, 3), 1);
    EXPECT_EQ(colour(3, 15), 2);
    EXPECT_EQ(colour(15, 15), 2);
    EXPECT_EQ(colour(16, 3), 1);
    EXPECT_EQ(colour(14, 2), 2);
    EXPECT_EQ(colour(3, 2), -1) << "not the second variation";
    EXPECT_TRUE(inkAt(16, 16)) << "the record's labels at the final position";
    EXPECT_TRUE(inkAt(2, 2));

    // One step back takes off the third move, the white stone at (14,2), and with it the labels,
    // which belong to the final position alone.
    mng->go_Pres();
    EXPECT_EQ(mng->St_Index, 2);
    EXPECT_FALSE(inkAt(16, 16)) << "labels leave with the final position";
    EXPECT_EQ(colour(14, 2), -1);
    mng->go_Next();
    EXPECT_TRUE(inkAt(16, 16));
    mng->go_Next();
    EXPECT_EQ(mng->St_Index, 3) << "at the end nothing moves";
    EXPECT_TRUE(inkAt(16, 16));

    mng->go_ToNum(0);
    EXPECT_EQ(mng->St_Index, 0);
    EXPECT_EQ(stones(), 3) << "the start position keeps the setup stones";
    mng->go_Pres();
    EXPECT_EQ(stones(), 3);
    // A target past the end is cut to the last move: 99 becomes 3, and three setup stones plus
    // three moves make six stones.
    mng->go_ToNum(99);
    EXPECT_EQ(mng->St_Index, 3);
    EXPECT_EQ(stones(), 6);
}

TEST_F(StudyFixture, UnicodeFileWithByteOrderMarkAndPasses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf16.sgf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is read as UTF-8 and written again as UTF-16 with a byte-order mark, so the loader
    // has to pick the encoding from the first bytes of the file.
    QStringEncoder enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    f.write(enc.encode(readText("others_even9.sgf")));
    // Closing flushes the buffered text to disk, which has to happen before the manager opens the
    // same path.
    f.close();
    ASSERT_TRUE(mng->load_SGFFile(path));
    EXPECT_EQ(mng->Go_Road, 9);
    EXPECT_EQ(mng->St_Index, 7);
    // Seven moves less two passes leave five stones.
    EXPECT_EQ(stones(), 5);
    EXPECT_EQ(mng->get_NowStoneIndex(), 7) << "two passes are moves of the history";

    mng->go_ToNum(0);
    mng->Is_SoundPlay = true;
    // Forgets what loading and going to the start may have recorded, so the sounds counted below
    // come from the five steps alone.
    host.clear();
    mng->go_Next5();
    EXPECT_EQ(mng->St_Index, 5);
    EXPECT_LE(host.waves.size(), 1) << "five steps over a pass, one sound at most";
}

// A good record is loaded first, then two loads fail: one file is too short, the other does not
// exist. The old record's seven moves and five stones must survive both.
TEST_F(StudyFixture, TooShortFileLeavesEverythingAsItWas)
{
    ASSERT_TRUE(mng->load_SGFFile(dataFile("others_even9.sgf")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.sgf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("(;SZ[9])\n");
    f.close();
    EXPECT_FALSE(mng->load_SGFFile(path));
    EXPECT_FALSE(mng->load_SGFFile(dir.filePath(QStringLiteral("missing.sgf"))));
    EXPECT_EQ(mng->Go_Road, 9);
    EXPECT_EQ(mng->SGF_Info->stone_id.size(), 7);
    EXPECT_EQ(stones(), 5);
}

struct SideCase
{
    const char* what;
    const char* sgf;
    bool blackFirst;
};

class StudySide : public StudyFixture, public ::testing::WithParamInterface<SideCase>
{};

// The side to move first is worked out from the record when the study begins at move 0. A first
// move gives its own colour; without moves, handicap stones mean white begins and an empty record
// means black.
TEST_P(StudySide, StudyAtTheStartFollowsTheRecord)
{
    const SideCase sc = GetParam();
    // With false as second argument the record is shown from its start, which the assertion on
    // St_Index relies on.
    mng->ini_StonesInfo(QString::fromLatin1(sc.sgf), false);
    ASSERT_EQ(mng->St_Index, 0);
    mng->set_ToStudyPlay();
    EXPECT_EQ(mng->Is_BlackTurn, sc.blackFirst) << sc.what;
}

INSTANTIATE_TEST_SUITE_P(Records, StudySide,
                         ::testing::Values(SideCase{"even game", "(;SZ[19];B[pd];W[dp])", true},
                                           SideCase{"handicap", "(;SZ[19]HA[2]AB[pd][dp];W[pp];B[dd])", false},
                                           SideCase{"handicap, no moves", "(;SZ[19]HA[2]AB[pd][dp])", false},
                                           SideCase{"empty record", "(;SZ[19])", true}));

TEST_F(StudyFixture, StudyFromTheMiddleAndBackRestoresThePosition)
{
    mng->ini_StonesInfo(readText("others_even9.sgf"), false);
    mng->go_ToNum(3);
    // A copy taken before the study, since the clicks below change the board. The later comparison
    // is by list, so the stones must also come back in the same order.
    const QList<TKQGoStone> before = mng->Logic_Board->get_NowBoardStones();
    mng->set_ToStudyPlay();
    EXPECT_FALSE(mng->Is_BlackTurn) << "the last shown move is black";
    // White takes the black stone at (6,6) with four moves around it, black answers elsewhere.
    click(6, 5);
    click(0, 0);
    click(5, 6);
    click(0, 1);
    click(7, 6);
    click(8, 8);
    click(6, 7);
    EXPECT_EQ(colour(6, 6), -1) << "captured in the study";
    EXPECT_EQ(mng->Play_Index, 7);
    // Seven accepted clicks give seven added stones. The captured stone came from the record, so
    // its loss does not lower this number.
    EXPECT_EQ(mng->St_AddStones.size(), 7);
    const int playBefore = mng->Play_Index;
    click(0, 0);
    EXPECT_EQ(mng->Play_Index, playBefore) << "an occupied point is refused";

    mng->set_ToStudyOnly();
    EXPECT_EQ(mng->Now_Mod, 10);
    EXPECT_EQ(mng->St_Index, 3);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones(), before);
    EXPECT_EQ(mng->get_NowStoneIndex(), 3);
    EXPECT_TRUE(inkAt(6, 6)) << "the replayed last move has its mark again";
}

TEST_F(StudyFixture, AddedStonesKeepTheTurnAndLettersRunOut)
{
    mng->ini_StonesInfo(readText("others_even9.sgf"), true);
    mng->set_ToStudyPlay();
    // Mode 21 adds black stones without passing the turn, so three clicks in a row all give colour
    // 1.
    mng->set_MarkMode(21);
    const bool turn = mng->Is_BlackTurn;
    click(0, 0);
    click(1, 0);
    click(2, 0);
    EXPECT_EQ(mng->Is_BlackTurn, turn);
    EXPECT_EQ(colour(2, 0), 1);

    mng->set_MarkMode(24);
    // Fills rows 3 to 5 of the nine-line board from left to right, ending at (8,5) for i = 26. The
    // first 26 clicks take A to Z and the last finds no letter left.
    for (int i = 0; i < 27; ++i)
        click(i % 9, 3 + i / 9);
    ASSERT_EQ(mng->St_Marks.size(), 26);
    EXPECT_EQ(mng->St_Marks.last().adchr, QLatin1Char('Z'));
    mng->to_ClearAddMks();
    EXPECT_TRUE(mng->St_Marks.isEmpty());
    click(8, 8);
    EXPECT_TRUE(mng->St_Marks.isEmpty()) << "no letter until the letter mode is chosen again";
    mng->set_MarkMode(24);
    click(8, 8);
    EXPECT_EQ(mng->St_Marks.size(), 1);
}

TEST_F(StudyFixture, StudyBecomesABoardDiagram)
{
    mng->ini_StonesInfo(readText("others_even9.sgf"), false);
    mng->go_ToNum(2);
    mng->set_ToStudyPlay();
    // Two record moves are shown, so black is to play: (1,1) becomes black and (7,7) white.
    click(1, 1);
    click(7, 7);
    mng->set_MarkMode(24);
    click(4, 1);
    const std::unique_ptr<TKQZerinSmcDgm> dgm = mng->get_NowScmDgm();
    ASSERT_TRUE(dgm);
    EXPECT_EQ(dgm->sdgm_usid, QStringLiteral("tester"));
    TKQGoSGFInfo back;
    // The diagram carries a record text of its own. The two stones shown at the start of the study
    // become setup stones, and the two study stones become moves 0 and 1. The letter travels
    // apart, in sdgm_admkinfo.
    ASSERT_EQ(back.loadFromString(dgm->sdgm_qpinfo, false), 1);
    EXPECT_EQ(back.game_road, 9);
    EXPECT_EQ(back.add_stones.size(), 2) << "the position when the study began";
    ASSERT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.stone_id[0].pos_x, 1);
    EXPECT_EQ(back.stone_id[0].st_color, 1);
    EXPECT_EQ(TKQGoSGFInfo::get_AddMkByMkSgfString(dgm->sdgm_admkinfo).size(), 1);

    // A second manager without panel or host rebuilds the position from the diagram: two setup
    // stones and two moves give four stones.
    TKQGoLookOnStudyMng other(nullptr, goShowRes(), 19);
    other.ini_StonesInfo(dgm.get());
    EXPECT_EQ(other.Go_Road, 9);
    EXPECT_EQ(other.Logic_Board->get_NowBoardStones().size(), 4);
}

TEST_F(StudyFixture, CountingTellsTheMainWindow)
{
    mng->ini_StonesInfo(readText("others_even9.sgf"), true);
    mng->set_ModeSingleCalc();
    EXPECT_EQ(mng->Now_Mod, 3);
    // Marking an empty point returns -1 and tells the host nothing, which is why exactly one
    // message is expected after the second call.
    EXPECT_EQ(mng->game_markDead(0, 0), -1);
    EXPECT_EQ(mng->game_markDead(4, 4), 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0],
              std::tuple(TKQGoShowManager::MSG_LOOKONCALC, -2, TKQGoUtils::get_GoStoneMsgLongInt(4, 4, 1)));
    EXPECT_GT(mng->Logic_Board->dead_clblack, 0);
    mng->set_ModeSingleCalcCanCel();
    EXPECT_EQ(mng->Now_Mod, 10);
}

// Expected values of game_calcResult: r is the margin at index 0, negative when black loses, and
// the two totals are those at indexes 2 and 3 after the handicap adjustment.
struct CountCase
{
    const char* what;
    int handicap, setup, black, white;
    float r, black_total, white_total;
};

class StudyCount : public StudyFixture, public ::testing::WithParamInterface<CountCase>
{};

TEST_P(StudyCount, WorkedExamples)
{
    const CountCase cc = GetParam();
    mng->SGF_Info->game_hate = cc.handicap;
    for (int i = 0; i < cc.setup; ++i)
        mng->SGF_Info->add_stones.append(TKQGoStone(i, 0, 1));
    // The counts are written straight into the board, so the arithmetic is tested without playing
    // out a position.
    TKQGoBoard& b = *mng->Logic_Board;
    b.black_count = cc.black;
    b.white_count = cc.white;
    const QList<float> r = mng->game_calcResult();
    EXPECT_FLOAT_EQ(r[0], cc.r) << cc.what;
    EXPECT_FLOAT_EQ(r[2], cc.black_total) << cc.what;
    EXPECT_FLOAT_EQ(r[3], cc.white_total) << cc.what;
}

// Half of 361 points is 180.5. Even game: 184 - 180.5 - 3.75 = -0.25. Four handicap stones: half
// of them moves from black to white, 186 - 2 = 184 and 175 + 2 = 177, and without the 3.75 the
// margin is 3.5. One handicap stone moves nothing but still drops the 3.75: 181 - 180.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(Counts, StudyCount,
                         ::testing::Values(CountCase{"even", 0, 0, 184, 177, -0.25f, 184, 177},
                                           CountCase{"four handicap stones", 4, 4, 186, 175, 3.5f, 184, 177},
                                           CountCase{"one handicap stone", 1, 1, 181, 180, 0.5f, 181, 180}));

TEST_F(StudyFixture, GameInProgressWithHandicap)
{
    // The point (-1,-1) is a pass: it counts as a move, so St_Index is 3, but puts down no stone,
    // so two handicap stones and two moves make four.
    const QList<TKQGoStone> moves = {{16, 16, 2}, {2, 2, 1}, {-1, -1, 2}};
    mng->ini_StonesInfo(19, 2, moves);
    EXPECT_EQ(mng->St_Index, 3);
    EXPECT_EQ(mng->SGF_Info->game_hate, 2);
    EXPECT_EQ(mng->SGF_Info->add_stones.size(), 2);
    EXPECT_EQ(stones(), 4);
    mng->go_ToNum(0);
    EXPECT_EQ(stones(), 2) << "back to the handicap stones";
}

} // namespace
