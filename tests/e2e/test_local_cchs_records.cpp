// The local server's store of finished Chinese-chess games: one user's pages (newest
// first, 28 to a page, only that user's games), the record text as the client reads it,
// and the list entry.
#include "cchess/CKQCCQiPu.h"
#include "kqserver/CKQLocalCChsRecords.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

namespace {

// Three users whose nickname is the upper-cased id, so that a record showing "ALICE" proves the
// nickname was written and not the id.
QMap<QString, TKQLocalUser> users()
{
    QMap<QString, TKQLocalUser> u;
    for (const char* id : {"alice", "bob", "carol"}) {
        TKQLocalUser x;
        x.id = QLatin1String(id);
        x.nick = QString::fromLatin1(id).toUpper();
        x.chessLevel = 7;
        u.insert(x.id, x);
    }
    return u;
}

// A finished room: red sits in the white field, and the score field carries the result code. A
// move is source x, y, then target x, y; the second one is read back below as (7, 0) to (6, 2).
TKQLocalRoom game(const QString& red, const QString& black, const QString& code)
{
    TKQLocalRoom r;
    r.white = red;
    r.black = black;
    r.score = code;
    r.ccMoves = {{1, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}};
    return r;
}

} // namespace

TEST(LocalCChsRecords, PagesOfOneUsersGamesNewestFirst)
{
    TKQLocalCChsRecords store;
    const auto u = users();
    // 30 games of alice and bob, then 2 of bob and carol.
    for (int i = 0; i < 30; ++i)
        store.addFinished(game("alice", "bob", "RL+"), 2, u,
                          QStringLiteral("2026-12-01 10:00:%1").arg(i, 2, 10, QChar('0')));
    store.addFinished(game("bob", "carol", "SEQ"), 1, u, "2026-12-02 10:00:00");
    store.addFinished(game("carol", "bob", "RL-"), 1, u, "2026-12-02 11:00:00");
    struct Case
    {
        const char* usid;
        qint32 page;
        int rows;
        const char* firstId;
    };
    // Ids count up in the order of adding, over all users. Alice has CC0001 to CC0030: page 0 runs
    // from CC0030 down to CC0003, so page 1 starts at CC0002. Bob has all 32 games, so his page 1
    // starts at CC0004. A page past the end, a negative page and an unknown user give an empty
    // list.
    const Case cases[] = {
        {"alice", 0, 28, "CC0030"}, {"alice", 1, 2, "CC0002"}, {"alice", 2, 0, nullptr},  {"bob", 0, 28, "CC0032"},
        {"bob", 1, 4, "CC0004"},    {"carol", 0, 2, "CC0032"}, {"nobody", 0, 0, nullptr}, {"alice", -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto page = store.page(QLatin1String(c.usid), c.page);
        ASSERT_EQ(page.size(), c.rows) << c.usid << " " << c.page;
        // A null firstId marks an empty page, which has no first row to look at.
        if (c.firstId) {
            EXPECT_EQ(page.first()->id, QLatin1String(c.firstId)) << c.usid << " " << c.page;
        }
    }
    EXPECT_EQ(store.find("CC0031")->result, "SEQ");
    EXPECT_EQ(store.find("CC9999"), nullptr);
}

TEST(LocalCChsRecords, TheRecordTextReadsBackWithItsGame)
{
    TKQLocalCChsRecords store;
    const TKQLocalCChsRecord& rec = store.addFinished(game("alice", "bob", "RL-"), 2, users(), "2026-12-27 09:30:00");
    TKQCCQiPu qp;
    ASSERT_EQ(qp.loadFromString(rec.text), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(qp.game_red, "ALICE");
    EXPECT_EQ(qp.game_black, "BOB");
    EXPECT_EQ(qp.game_result, "RL-");
    EXPECT_EQ(qp.game_name, "2");
    // The size must hold before index 1 is read below.
    ASSERT_EQ(qp.stone_id.size(), 3);
    EXPECT_EQ(qp.stone_id[1].src_pos, QPoint(7, 0));
    EXPECT_EQ(qp.stone_id[1].dst_pos, QPoint(6, 2));
    EXPECT_EQ(TKQTrsBodyReader(TKQLocalCChsRecords::wire(rec).get()).count(), 10);
}
