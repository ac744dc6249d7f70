// The chess play room's own rules as tables: who won by a result code and the animation
// each seat sees (a void or unknown code plays none), the side of the local user by id,
// the moves after which the game waits for the server, the time-out result and the
// game-over line.
#include "chess/CKQICLogicDef.h"
#include "icroom/play/CKQICPlayRules.h"

#include <gtest/gtest.h>

TEST(ICPlayRules, ResultsAndAnimations)
{
    struct Case
    {
        const char* result;
        qint32 winner;
        qint32 white, black, watcher; // the animation of each seat
    };
    const Case cases[] = {
        {"WL+", 1, 2, 4, 2}, {"wm+", 1, 2, 4, 2},    {"WT+", 1, 2, 4, 2},      {"WR+", 1, 2, 4, 2},
        {"WJ+", 1, 2, 4, 2}, {"WE+", 1, 2, 4, 2},    {"WL-", 2, 5, 1, 1},      {"WT-", 2, 5, 1, 1},
        {"WJ-", 2, 5, 1, 1}, {"ST", 3, 7, 7, 7},     {"SJT", 3, 7, 7, 7},      {"SEQ", 3, 7, 7, 7},
        {"WH+", 3, 7, 7, 7}, {"WH-", 3, 7, 7, 7},    {"NOUSE", 0, -1, -1, -1}, {"REVOKE", 0, -1, -1, -1},
        {"", 0, -1, -1, -1}, {"XX+", 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const QString r = QString::fromLatin1(c.result);
        EXPECT_EQ(KQICPlayRules::winnerOf(r), c.winner) << c.result;
        EXPECT_EQ(KQICPlayRules::get_GmOverFlashID(r, 1), c.white) << c.result;
        EXPECT_EQ(KQICPlayRules::get_GmOverFlashID(r, 2), c.black) << c.result;
        EXPECT_EQ(KQICPlayRules::get_GmOverFlashID(r, 0), c.watcher) << c.result;
    }
}

TEST(ICPlayRules, SideByUserIdAndTerminalMoves)
{
    struct Side
    {
        bool playerRoom;
        const char *own, *white, *black;
        qint32 side;
    };
    const Side sides[] = {
        {true, "a", "a", "b", 1},   {true, "b", "a", "b", 2}, {true, "c", "a", "b", -1},
        {false, "a", "a", "b", -1}, {true, "", "", "b", -1},
    };
    for (const Side& s : sides)
        EXPECT_EQ(KQICPlayRules::selfSide(s.playerRoom, s.own, s.white, s.black), s.side) << s.own << s.playerRoom;
    for (int rst = -1; rst <= 14; ++rst) {
        const bool terminal = rst == KQIC_MV_KINGTAKEN || rst == KQIC_MV_VIOLATION || rst == KQIC_MV_STALEMATE ||
                              rst == KQIC_MV_CHECKMATE || rst == KQIC_MV_TERMINAL;
        EXPECT_EQ(KQICPlayRules::isTerminalMove(rst), terminal) << rst;
    }
    EXPECT_EQ(KQICPlayRules::timeOutResult("a", "a"), QStringLiteral("WT-"));
    EXPECT_EQ(KQICPlayRules::timeOutResult("b", "a"), QStringLiteral("WT+"));
    EXPECT_TRUE(KQICPlayRules::gameOverLine("ST", "fifty moves").endsWith(QStringLiteral(" ( fifty moves )")));
    EXPECT_FALSE(KQICPlayRules::gameOverLine("ST", QString()).contains(QLatin1Char('(')));
}
