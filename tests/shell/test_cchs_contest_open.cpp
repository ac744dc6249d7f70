// Where a Chinese-chess contest game opens: full screen only for a player's own game that
// is not a double-score game, as a custom contest asks or always for the service's own.
#include "shell/links/CKQCntGmRoomLink.h"

#include <gtest/gtest.h>

TEST(CChsContestOpen, FullScreenOnlyForAPlayersOwnGame)
{
    struct Case
    {
        const char* what;
        bool selfPlays;
        qint32 kind;
        std::optional<bool> custom;
        bool full;
    };
    const Case cases[] = {
        {"a player's game of the service's contest", true, 1, std::nullopt, true},
        {"a double-score game", true, 7, std::nullopt, false},
        {"a custom contest that asks for it", true, 1, true, true},
        {"a custom contest that does not", true, 1, false, false},
        {"a watcher", false, 1, std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQCntGmLink::opensFullScreen(c.selfPlays, c.kind, c.custom), c.full) << c.what;
}
