// Binding of the territory engine: loading, the call sequence and coding, the output
// mapping, failures, and the real engine on a finished game.
#include "go/CKQGoBoard.h"
#include "resources/CKQGoJudgeLib.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// fakeLog() reads this struct through a pointer that the loaded library returns, so field order
// and types must match the library's own definition; a mismatch still compiles and then reads the
// wrong memory.
struct FakeJudgeLog
{
    int newEvents = 0;
    int lastSize = -1;
    std::vector<int32_t> setMovePos;
    std::vector<int32_t> setMoveColour;
    std::vector<int32_t> setMoveMax;
    int calcCalls = 0;
    int32_t calcMax = -1;
};

// The closing slash is needed because load() puts the library's file name directly after the
// folder.
QString fakeFolder(const char* variant)
{
    return QStringLiteral(KQ_FAKEJUDGE_DIR) + QLatin1String(variant) + QLatin1Char('/');
}

// Needs a loaded lib that exports both symbols, because the resolved pointers are called at once.
// The reset comes first so that calls logged by an earlier test in the same process do not count;
// the log stays the library's and is not freed here.
FakeJudgeLog* fakeLog(TKQGoJudgeLib& lib)
{
    using ResetFn = void (*)();
    using LogFn = FakeJudgeLog* (*)();
    reinterpret_cast<ResetFn>(lib.trtDll.resolve("FakeJudge_Reset"))();
    return reinterpret_cast<LogFn>(lib.trtDll.resolve("FakeJudge_Log"))();
}

// The binding over one of the recording stand-ins.
class GoJudgeLibFake : public ::testing::Test
{
protected:
    TKQGoJudgeLib lib;
    FakeJudgeLog* log = nullptr;

    // A failed ASSERT returns only from this method and leaves log null, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop before they dereference log.
    void useFake(const char* variant)
    {
        ASSERT_TRUE(lib.load(fakeFolder(variant)));
        log = fakeLog(lib);
    }
};

} // namespace

TEST(GoJudgeLib, MissingLibraryNamesTheFullPath)
{
    QTemporaryDir dir;
    TKQGoJudgeLib lib;
    QString error;
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_FALSE(lib.load(folder, &error));
    EXPECT_EQ(error, folder + QStringLiteral("GoStar5M.soNot Found!"));
    // 7 is none of the values the mapping gives (-1, 0, 1), so any write to the result after the
    // failed load shows.
    std::vector<qint32> board(81, 0), result(81, 7);
    EXPECT_FALSE(lib.do_DllJudge(board.data(), 9, result.data()));
    EXPECT_EQ(result, std::vector<qint32>(81, 7));
}

TEST_F(GoJudgeLibFake, CallSequenceAndCoding)
{
    ASSERT_NO_FATAL_FAILURE(useFake("full"));
    std::vector<qint32> board(361, 0), result(361, 0);
    board[0] = 1;            // x 0, y 0
    board[1] = 2;            // x 0, y 1
    // Points are stored at x * size + y, here index 59. The engine gets x + 1 in the high byte and
    // y + 1 in the low one, so this stone is expected as 0x0403.
    board[3 * 19 + 2] = 1;   // x 3, y 2
    board[18 * 19 + 18] = 2; // x 18, y 18
    EXPECT_TRUE(lib.first_DllJudge);
    EXPECT_TRUE(lib.do_DllJudge(board.data(), 19, result.data()));
    EXPECT_FALSE(lib.first_DllJudge);
    EXPECT_EQ(log->newEvents, 1);
    EXPECT_EQ(log->lastSize, 19);
    // Rows outer, columns inner: (0,0), then (0,1), then (3,2), then (18,18).
    EXPECT_EQ(log->setMovePos, (std::vector<int32_t>{0x0101, 0x0102, 0x0403, 0x1313}));
    EXPECT_EQ(log->setMoveColour, (std::vector<int32_t>{1, 2, 1, 2}));
    // 360 is 19 * 19 - 1, the highest board index, passed with each stone and again with the
    // territory call.
    EXPECT_EQ(log->setMoveMax, std::vector<int32_t>(4, 360));
    EXPECT_EQ(log->calcCalls, 1);
    EXPECT_EQ(log->calcMax, 360);
    // Engine values 0, 1, 2, 3 become 0, 1, -1, 0.
    const qint32 mapped[4] = {0, 1, -1, 0};
    for (int k = 0; k < 361; ++k)
        ASSERT_EQ(result[size_t(k)], mapped[k % 4]) << k;
}

TEST_F(GoJudgeLibFake, EmptyBoardStillAsksForTheTerritory)
{
    ASSERT_NO_FATAL_FAILURE(useFake("full"));
    std::vector<qint32> board(81, 0), result(81, 0);
    EXPECT_TRUE(lib.do_DllJudge(board.data(), 9, result.data()));
    EXPECT_EQ(log->newEvents, 1);
    EXPECT_TRUE(log->setMovePos.empty());
    EXPECT_EQ(log->calcCalls, 1);
}

TEST_F(GoJudgeLibFake, MissingEntryPointLeavesTheResult)
{
    ASSERT_NO_FATAL_FAILURE(useFake("nocalc"));
    std::vector<qint32> board(81, 1), result(81, 0);
    EXPECT_FALSE(lib.do_DllJudge(board.data(), 9, result.data()));
    EXPECT_EQ(result, std::vector<qint32>(81, 0));
    EXPECT_EQ(log->newEvents, 0) << "nothing is called when an entry point is missing";
}

// The real engine through the binding on a finished game laid on the logic board.
TEST(GoJudgeLib, RealEngineCountsAFinishedGame)
{
    const char* rows[] = {
        "..XO.....", "..XOO.O..", ".XXXO....", "X.X.XOOO.", "XX.XXO.X.",
        ".X.XO.O..", "..XXO.OO.", ".O.XO....", "..XXO....",
    };
    TKQGoBoard board(9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (rows[y][x] != '.')
                board.add_Stone(x, y, rows[y][x] == 'X' ? 1 : 2);
    std::vector<qint32> input(81, 0), result(81, 0);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            // The board reports an empty point as -1 where the engine's input has 0; colours 1 and
            // 2 pass unchanged.
            const int c = board.get_StoneColor(x, y);
            input[size_t(x * 9 + y)] = c == -1 ? 0 : c;
        }
    TKQGoJudgeLib lib;
    ASSERT_TRUE(lib.load(QStringLiteral(KQ_BIN_DIR "/")));
    ASSERT_TRUE(lib.do_DllJudge(input.data(), 9, result.data()));
    EXPECT_GT(result[0 * 9 + 0], 0) << "black's corner";
    EXPECT_LT(result[8 * 9 + 8], 0) << "white's corner";
    // Index 1 * 9 + 7 is x 1, y 7, the O at rows[7][1]: the text rows are indexed y first, the
    // result x first.
    EXPECT_GT(result[1 * 9 + 7], 0) << "dead white stone counts for black";
    EXPECT_LT(result[7 * 9 + 4], 0) << "dead black stone counts for white";
    int black = 0, white = 0;
    for (qint32 v : result) {
        black += v > 0;
        white += v < 0;
    }
    // A sum of 81 means that no point was left at 0: every stone and every empty point has an
    // owner.
    EXPECT_EQ(black + white, 81);
    EXPECT_EQ(black, 36);
    EXPECT_EQ(white, 45);
}
