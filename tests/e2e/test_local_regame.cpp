// Another game in the same room through the local server, over the wire: after a game the
// server asks both players under its terms, the challenger's answer reaches the owner
// after the owner's own, and the owner's start gives the challenger and the watchers the
// new game with its colours. Answers out of turn, of the other role or terms, from
// watchers, before the end or after a player left are ignored; a player who resigned as
// he left is offered nothing, and neither is his opponent.
#include "KQE2EClient.h"
#include "KQE2EPeer.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

namespace {

QString joined(const QStringList& l)
{
    return l.join(QStringLiteral("\n"));
}

class LocalReGame : public TKQE2EServerTest
{
protected:
    // A server offering terms; owner (black) and rival play in room rm, watcher looks on.
    void playing(TKQReGameTerms terms)
    {
        a.reset();
        b.reset();
        c.reset();
        TKQLocalServerOptions o;
        o.reGame = terms;
        startServer(o);
        a = peer(QStringLiteral("owner"));
        b = peer(QStringLiteral("rival"));
        c = peer(QStringLiteral("watcher"));
        rm = startGame(*a, *b);
        c->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, QString()});
        ASSERT_TRUE(c->waitFor("dotrs_GoCrtLkOnGmRmSAT(" + rm + ",")) << joined(c->calls).toStdString();
        a->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "3", "3", "1790", "3"});
        ASSERT_TRUE(b->waitFor("dotrs_PlayGoStone(owner," + rm + ",3,3,1"));
    }
    // ... and the game ends by the resignation of the owner or of the rival.
    void finished(TKQReGameTerms terms, bool ownerResigns = false)
    {
        playing(terms);
        ASSERT_FALSE(HasFatalFailure());
        (ownerResigns ? a : b)->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
        ASSERT_TRUE(a->waitFor("fupan_RecCanDiscuss(" + rm + ")")) << joined(a->calls).toStdString();
    }
    std::unique_ptr<TKQE2EPeer> peer(const QString& account)
    {
        auto p = std::make_unique<TKQE2EPeer>(server->gamePort(), account);
        EXPECT_TRUE(p->login()) << account.toStdString();
        return p;
    }
    TKQLocalRoom room() const { return server->hall().rooms.value(rm.toInt()); }
    // Whether the log gains a line holding part (within a short while).
    bool logged(const QString& part)
    {
        return QTest::qWaitFor([&] { return logHas(part); }, 2000);
    }

    std::unique_ptr<TKQE2EPeer> a, b, c;
    QString rm;
};

TEST_F(LocalReGame, BothAgreeAndTheNewGameStartsUnderTheTerms)
{
    const struct
    {
        const char* name;
        TKQReGameTerms terms;
        bool ownerResigns;
        int ownerStatus, rivalStatus; // as the rooms are asked
        KQTrs ownerAnswer, rivalAnswer;
        const char* black; // of the new game
        int handicap;      // of the new game's rule
    } cases[] = {
        {"exchanged", TKQReGameTerms::Exchanged, false, 1, 1, KQTrs::TKQGONTAct_RMREGMBWTRS,
         KQTrs::TKQGONTAct_CHREGMBWTRS, "rival", 0},
        {"same", TKQReGameTerms::Same, false, 2, 2, KQTrs::TKQGONTAct_RMREGMSAME, KQTrs::TKQGONTAct_CHREGMSAME, "owner",
         0},
        // The winner gives odds: the loser takes black.
        {"handicap, black won", TKQReGameTerms::Handicap, false, 4, 3, KQTrs::TKQGONTAct_RMREGMWITHYD,
         KQTrs::TKQGONTAct_CHREGMWITHYD, "rival", 1},
        {"handicap, black lost", TKQReGameTerms::Handicap, true, 3, 4, KQTrs::TKQGONTAct_RMREGMWITHYD,
         KQTrs::TKQGONTAct_CHREGMWITHYD, "owner", 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        finished(tc.terms, tc.ownerResigns);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(a->waitFor(QStringLiteral("dotrs_RecRMReGMQuery(%1,%2)").arg(rm).arg(tc.ownerStatus)))
            << joined(a->calls).toStdString();
        ASSERT_TRUE(b->waitFor(QStringLiteral("dotrs_RecRMReGMQuery(%1,%2)").arg(rm).arg(tc.rivalStatus)))
            << joined(b->calls).toStdString();
        EXPECT_TRUE(c->callsStartingWith("dotrs_RecRMReGMQuery").isEmpty()) << "watchers are not asked";

        // The rival answers first: the owner hears it only once he has agreed himself.
        b->request(tc.rivalAnswer, {rm, "1"});
        EXPECT_FALSE(a->cameWithin("dotrs_RecCHRspReGM", 200));
        a->request(tc.ownerAnswer, {rm, "1"});
        ASSERT_TRUE(a->waitFor("dotrs_RecCHRspReGM(" + rm + ",T)")) << joined(a->calls).toStdString();

        // The owner starts it: the rival's room and the watcher's get the new game.
        a->request(KQTrs::TKQGONTAct_REGAMENOYD, {rm});
        EXPECT_TRUE(b->waitFor("dotrs_RspReGM(" + rm + ")")) << joined(b->calls).toStdString();
        EXPECT_TRUE(c->waitFor("dotrs_RspReGM(" + rm + "," + tc.black + ")")) << joined(c->calls).toStdString();
        const TKQLocalRoom r = room();
        EXPECT_EQ(r.status, KQRoomStatus::Playing);
        EXPECT_EQ(r.black, QLatin1String(tc.black));
        EXPECT_TRUE(r.stones.empty());
        EXPECT_TRUE(r.winner.isEmpty());
        const TKQTrsBodyReader play = TKQTrsBodyReader(r.arrangement.get()).sub(2);
        EXPECT_EQ(play.get<qint32>(3).value_or(-1), tc.handicap);
        EXPECT_EQ(play.get<qint32>(7).value_or(-1), r.black == r.owner ? 1 : 2) << "the owner's colour";

        // The new black moves first; the other player and the watcher see it.
        TKQE2EPeer& black = r.black == r.owner ? *a : *b;
        TKQE2EPeer& white = r.black == r.owner ? *b : *a;
        black.request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "4", "4", "1790", "3"});
        EXPECT_TRUE(white.waitFor("dotrs_PlayGoStone(" + black.ownUserId + "," + rm + ",4,4,1"));
        EXPECT_TRUE(c->waitFor("net_LKONGoStone(" + rm + ",1790,3,4,4,1)"));
        EXPECT_EQ(room().stones.size(), 1u);
    }
}

TEST_F(LocalReGame, ARefusalEndsTheOfferAndNoNewGameStarts)
{
    const struct
    {
        const char* name;
        bool ownerFirst;
        const char* owner; // the answers
        const char* rival;
        const char* ownerHears; // the challenger's answer as it reaches the owner, or none
    } cases[] = {
        {"the rival refuses", false, "1", "0", "dotrs_RecCHRspReGM(%1,F)"},
        {"the owner refuses", true, "0", "1", nullptr},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        finished(TKQReGameTerms::Exchanged);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(b->waitFor("dotrs_RecRMReGMQuery(" + rm + ",1)"));
        auto ownerAnswers = [&] { a->request(KQTrs::TKQGONTAct_RMREGMBWTRS, {rm, tc.owner}); };
        auto rivalAnswers = [&] { b->request(KQTrs::TKQGONTAct_CHREGMBWTRS, {rm, tc.rival}); };
        if (tc.ownerFirst) {
            ownerAnswers();
            ASSERT_TRUE(logged(QStringLiteral("owner answers 612 (no)")));
            rivalAnswers();
            EXPECT_TRUE(logged(QStringLiteral("ignored: a re-game answer for room %1, which has no offer").arg(rm)));
        } else {
            rivalAnswers();
            ownerAnswers();
        }
        if (tc.ownerHears)
            EXPECT_TRUE(a->waitFor(QString::fromLatin1(tc.ownerHears).arg(rm))) << joined(a->calls).toStdString();
        else
            EXPECT_FALSE(a->cameWithin("dotrs_RecCHRspReGM", 200));
        // A start after the refusal is ignored: the room keeps its finished game.
        a->request(KQTrs::TKQGONTAct_REGAMENOYD, {rm});
        EXPECT_TRUE(logged(QStringLiteral("ignored: a new game in room %1 that both players have not agreed").arg(rm)));
        EXPECT_FALSE(b->cameWithin("dotrs_RspReGM", 100));
        EXPECT_EQ(room().status, KQRoomStatus::Over);
    }
}

TEST_F(LocalReGame, OnlyTheTwoPlayersWithTheirOwnAnswersAfterTheEnd)
{
    playing(TKQReGameTerms::Exchanged);
    ASSERT_FALSE(HasFatalFailure());
    // While the game goes on there is nothing to answer or start.
    a->request(KQTrs::TKQGONTAct_RMREGMBWTRS, {rm, "1"});
    EXPECT_TRUE(logged(QStringLiteral("ignored: a re-game answer for room %1, which has no offer").arg(rm)));
    a->request(KQTrs::TKQGONTAct_REGAMENOYD, {rm});
    EXPECT_TRUE(logged(QStringLiteral("ignored: a new game in room %1").arg(rm)));
    EXPECT_EQ(room().status, KQRoomStatus::Playing);
    EXPECT_EQ(room().stones.size(), 1u) << "the game goes on as it was";

    b->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    ASSERT_TRUE(b->waitFor("dotrs_RecRMReGMQuery(" + rm + ",1)"));
    const struct
    {
        const char* name;
        TKQE2EPeer* from;
        KQTrs id;
        QStringList params;
        const char* logLine;
    } bad[] = {
        {"a watcher answers", c.get(), KQTrs::TKQGONTAct_CHREGMBWTRS, {rm, "1"}, "does not play in"},
        {"a watcher starts", c.get(), KQTrs::TKQGONTAct_REGAMENOYD, {rm}, "does not play in"},
        {"the rival gives the owner's answer",
         b.get(),
         KQTrs::TKQGONTAct_RMREGMBWTRS,
         {rm, "1"},
         "answer 612 of rival does not answer"},
        {"an answer to other terms",
         b.get(),
         KQTrs::TKQGONTAct_CHREGMSAME,
         {rm, "1"},
         "answer 624 of rival does not answer"},
        {"the rival starts", b.get(), KQTrs::TKQGONTAct_REGAMENOYD, {rm}, "have not agreed"},
        {"the owner starts before the rival agreed", a.get(), KQTrs::TKQGONTAct_REGAMENOYD, {rm}, "have not agreed"},
        {"another room", a.get(), KQTrs::TKQGONTAct_RMREGMBWTRS, {"9999", "1"}, "does not play in"},
    };
    for (const auto& tc : bad) {
        SCOPED_TRACE(tc.name);
        log.clear();
        tc.from->request(tc.id, tc.params);
        EXPECT_TRUE(logged(QLatin1String(tc.logLine))) << joined(log).toStdString();
    }
    EXPECT_TRUE(a->callsStartingWith("dotrs_RecCHRspReGM").isEmpty());
    EXPECT_TRUE(b->callsStartingWith("dotrs_RspReGM").isEmpty());

    // The proper answers still work; a second answer of the rival is not passed on again.
    b->request(KQTrs::TKQGONTAct_CHREGMBWTRS, {rm, "1"});
    a->request(KQTrs::TKQGONTAct_RMREGMBWTRS, {rm, "1"});
    ASSERT_TRUE(a->waitFor("dotrs_RecCHRspReGM(" + rm + ",T)"));
    b->request(KQTrs::TKQGONTAct_CHREGMBWTRS, {rm, "1"});
    EXPECT_TRUE(logged(QStringLiteral("answer 614 of rival does not answer")));
    EXPECT_EQ(a->callsStartingWith("dotrs_RecCHRspReGM").size(), 1);
    a->request(KQTrs::TKQGONTAct_REGAMENOYD, {rm});
    EXPECT_TRUE(b->waitFor("dotrs_RspReGM(" + rm + ")"));
}

TEST_F(LocalReGame, NoOfferWhenOffOrOnceAPlayerLeft)
{
    // Off: the game ends and nobody is asked.
    finished(TKQReGameTerms::None);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(b->cameWithin("dotrs_RecRMReGMQuery", 300));
    EXPECT_TRUE(a->callsStartingWith("dotrs_RecRMReGMQuery").isEmpty());

    // A player who leaves after the offer takes it with him.
    finished(TKQReGameTerms::Same);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(b->waitFor("dotrs_RecRMReGMQuery(" + rm + ",2)"));
    b->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "rival"});
    ASSERT_TRUE(a->waitFor("dotrs_UserExitRoom(" + rm + ",rival)"));
    a->request(KQTrs::TKQGONTAct_RMREGMSAME, {rm, "1"});
    EXPECT_TRUE(logged(QStringLiteral("ignored: a re-game answer for room %1, which has no offer").arg(rm)));
    EXPECT_FALSE(a->cameWithin("dotrs_RecCHRspReGM", 100));

    // A player who resigns as he leaves (he closed the program during the game): the one
    // who stays is offered nothing, since nobody is there to play.
    playing(TKQReGameTerms::Same);
    ASSERT_FALSE(HasFatalFailure());
    b->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    b->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "rival"});
    ASSERT_TRUE(a->waitFor("dotrs_UserExitRoom(" + rm + ",rival)")) << joined(a->calls).toStdString();
    EXPECT_FALSE(a->cameWithin("dotrs_RecRMReGMQuery", 600)) << joined(a->calls).toStdString();
    EXPECT_TRUE(logged(QStringLiteral("room %1: no other game offered, a player has left").arg(rm)));
}

TEST(LocalReGameTerms, NamesOfTheStartUpOption)
{
    const struct
    {
        const char* name;
        bool ok;
        TKQReGameTerms terms;
    } cases[] = {
        {"exchanged", true, TKQReGameTerms::Exchanged}, {"same", true, TKQReGameTerms::Same},
        {"handicap", true, TKQReGameTerms::Handicap},   {"off", true, TKQReGameTerms::None},
        {"Same", false, TKQReGameTerms::None},          {"", false, TKQReGameTerms::None},
    };
    for (const auto& tc : cases) {
        TKQReGameTerms t = TKQReGameTerms::None;
        EXPECT_EQ(TKQLocalReGames::parseTerms(QString::fromLatin1(tc.name), &t), tc.ok) << tc.name;
        EXPECT_EQ(t, tc.terms) << tc.name;
    }
}

} // namespace
