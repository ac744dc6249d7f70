// The score contests' fees on the local server, through clients built from the client's own
// protocol classes: a registration takes the fee of its grade from the account's copper and
// answers with the holdings after it, cancelling (or logging out while waiting) gives it
// back, a pairing spends it, and a user without the copper is refused and keeps his money.
#include "KQE2EPeerTest.h"

namespace {

const QString kStartHold = QStringLiteral("1000,100000,100000000");

class LocalScoreFees : public TKQE2EPeerTest
{
protected:
    QString holding(const QString& id) const
    {
        return QStringLiteral("%1,%2,%3")
            .arg(server->money().balance(id, TKQLocalMoney::Gold))
            .arg(server->money().balance(id, TKQLocalMoney::Silver))
            .arg(server->money().balance(id, TKQLocalMoney::Copper));
    }
};

} // namespace

TEST_F(LocalScoreFees, ARegistrationCostsTheFeeOfItsGradeUntilItIsCancelled)
{
    start();
    // The shipped fee table: grades 1 to 3, 4 to 7, 8 to 11 and 12 to 14 cost alike.
    const struct
    {
        const char* chess;
        const char* grade;
        qint64 fee;
    } cases[] = {{"0", "1", 20000}, {"0", "7", 100000}, {"1", "8", 400000}, {"2", "14", 1500000}};
    auto alice = login(QStringLiteral("alice"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chess) + "/" + c.grade);
        const QString after = QStringLiteral("1000,100000,%1").arg(100000000 - c.fee);
        alice->calls.clear();
        alice->request(KQTrs::TSAct_ZRCntAppPsScr, {"alice", c.chess, c.grade});
        EXPECT_TRUE(
            alice->waitFor(QStringLiteral("dRec_ScrCnt_AppPtp(%1,3,%2,%3,F,").arg(c.chess).arg(c.fee).arg(after)))
            << joined(alice->calls);
        EXPECT_EQ(holding(QStringLiteral("alice")), after);
        alice->request(KQTrs::TSAct_ZRCntCnlPsScr, {"alice", c.chess});
        EXPECT_TRUE(
            alice->waitFor(QStringLiteral("dRec_ScrCnt_Cancel(%1,3,%2,%3)").arg(c.chess).arg(c.fee).arg(kStartHold)))
            << joined(alice->calls);
        EXPECT_EQ(holding(QStringLiteral("alice")), kStartHold);
    }

    // The double-score contest takes its fee the same way and gives it back.
    alice->calls.clear();
    alice->request(KQTrs::TSAct_RgsDBScrCT, {"alice", "1", "0"});
    ASSERT_TRUE(alice->waitFor("dRec_DBScrCnt_AppPtp(1,3,")) << joined(alice->calls);
    const qint64 dbFee = alice->callsStartingWith("dRec_DBScrCnt_AppPtp(1,3,").first().section(u',', 2, 2).toLongLong();
    EXPECT_GT(dbFee, 0);
    EXPECT_EQ(server->money().balance(QStringLiteral("alice"), TKQLocalMoney::Copper), 100000000 - dbFee);
    alice->request(KQTrs::TSAct_RgsDBScrCTCnl, {"alice", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return holding(QStringLiteral("alice")) == kStartHold; }));
}

TEST_F(LocalScoreFees, WithoutTheCopperTheRegistrationIsRefusedAndAPairingSpendsTheFee)
{
    start();
    auto bob = login(QStringLiteral("bob"));
    // Bob keeps 50,000 copper: less than the 100,000 of grade 5.
    bob->request(KQTrs::TSAct_ZrMnyTrsMny, {"bob", "3", "2", "99950000"});
    ASSERT_TRUE(bob->waitFor("dts_ZRMny_RspTrsMny(bob,1000,1099500,50000)")) << joined(bob->calls);
    bob->request(KQTrs::TSAct_ZRCntAppPsScr, {"bob", "0", "5"});
    EXPECT_TRUE(bob->waitFor("dRec_ScrCnt_AppPtpError(0,15016)")) << joined(bob->calls);
    EXPECT_EQ(holding(QStringLiteral("bob")), QStringLiteral("1000,1099500,50000"));
    EXPECT_TRUE(server->area().waiting(0, 0).isEmpty());
    // At grade 1 he can pay.
    bob->request(KQTrs::TSAct_ZRCntAppPsScr, {"bob", "0", "1"});
    EXPECT_TRUE(bob->waitFor("dRec_ScrCnt_AppPtp(0,3,20000,1000,1099500,30000,")) << joined(bob->calls);

    // Logging out while waiting gives the fee back.
    {
        auto dave = login(QStringLiteral("dave"));
        dave->request(KQTrs::TSAct_ZRCntAppPsScr, {"dave", "1", "1"});
        ASSERT_TRUE(dave->waitFor("dRec_ScrCnt_AppPtp(1,3,20000,")) << joined(dave->calls);
        dave->logout();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return holding(QStringLiteral("dave")) == kStartHold; }));

    // Carol registers too: the two are paired and their fees are spent, also after logging out.
    auto carol = login(QStringLiteral("carol"));
    carol->request(KQTrs::TSAct_ZRCntAppPsScr, {"carol", "0", "1"});
    ASSERT_TRUE(carol->waitFor("dRec_ScrCnt_AppPtp(0,3,20000,")) << joined(carol->calls);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->area().pairedGame(0).isEmpty(); }));
    carol->logout();
    QTest::qWait(200);
    EXPECT_EQ(server->money().balance(QStringLiteral("carol"), TKQLocalMoney::Copper), 100000000 - 20000);
    EXPECT_EQ(holding(QStringLiteral("bob")), QStringLiteral("1000,1099500,30000"));
}
