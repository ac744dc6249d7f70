// Double-score contests and the user's contest state: requests, receptions and
// dropped bodies; the converters of the contests of the service.
#include "KQRecordedActions.h"
#include "protocol/CKQTrsContestConverters.h"

namespace {

using DoubleScoreActions = KQContestActions;

// The sixteen fields of a contest game.
std::unique_ptr<TKQGONETSERSequenceObject> game(const char* id)
{
    // Only the id varies. The other fifteen values are fixed, so gameText can spell out the
    // expected text of any game made here.
    return seqOf(wStr(id), wInt(101), wStr("u1"), wStr("Ann"), wInt(1500), wInt(86), wInt(12), wStr("u2"), wStr("Bob"),
                 wInt(1400), wInt(1), wInt(0), wBool(true), wInt(2), wInt(1), wStr("B+3.5"));
}
QString gameText(const char* id, const char* contest = "", qint32 round = 0)
{
    // The part after B+3.5 is not among the sixteen fields: it is the contest id and round that
    // the surrounding contest supplies, then one last empty field. gameText("g1", "p1", 1) ends in
    // "/B+3.5/p1/1/>".
    return QString("<%1/101/u1/Ann/1500/86/12/u2/Bob/1400/1/0/T/2/1/B+3.5/%2/%3/>").arg(id, contest).arg(round);
}

TEST_F(DoubleScoreActions, Requests)
{
    // Each case gives the transaction id, the parameters and the expected frame; an empty frame
    // means nothing may be sent. The id is not the operation on the wire: 3687 goes out as 3653
    // and 3711 as 5006. The counts are exact, three for register and two for cancel, and "r9" is
    // no number, so that answer is not sent.
    checkSent({
        // [S "me01", I 1, I 0]
        {"register",
         3686,
         {"me01", "1", "0"},
         hexBytes("00000041 30 0000003C 02 00000004 00000000 30 00000009 02 00000004 00000E42"
                  " 30 0000001B 04 00000004 6D653031 02 00000004 00000001 02 00000004 00000000 05 00000000")},
        {"register short", 3686, {"me01", "1"}, {}},
        {"cancel", 3687, {"me01", "1"}, reqFrame(3653, seqOf(wStr("me01"), wInt(1)))},
        {"cancel long", 3687, {"me01", "1", "0"}, {}},
        {"answer", 3711, {"9", "d1", "0"}, reqFrame(5006, seqOf(wInt(9), wStr("d1"), wBool(false)))},
        {"answer bad room", 3711, {"r9", "d1", "1"}, {}},
        {"group score information sends nothing", 3678, {"1"}, {}},
    });
}

TEST_F(DoubleScoreActions, Receptions)
{
    // The login state is a Sequence of nine lists. This gives eight empty ones and adds the
    // caller's as the ninth.
    const auto allLogin = [](TKQSERObjectPtr last) {
        auto s = seqOf(seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf());
        s->append(std::move(last));
        return s;
    };
    // An empty expected text means that the body is dropped without a call. Operation 3651 needs
    // all nine elements, so eight are refused. The new forms 3660 and 3661 take a bare number, and
    // a Sequence around it is refused too. Amounts travel as text: 9000000000 would not fit a
    // 32-bit number.
    checkReceived({
        {"registered",
         replyFrame(3651, seqOf(wInt(1), wInt(2), wStr("500"), wStr("9000000000"), wStr("20"), wStr("30"), wBool(true),
                                wInt(10), wInt(3))),
         "dRec_DBScrCnt_AppPtp(1,2,500,9000000000,20,30,T,10,3)"},
        {"registered short",
         replyFrame(3651, seqOf(wInt(1), wInt(2), wStr("500"), wStr("9000000000"), wStr("20"), wStr("30"), wBool(true),
                                wInt(10))),
         ""},
        {"registered, new form", replyFrame(3660, wInt(1)), "dRec_DBScrCnt_AppPtp(1)"},
        {"registered, new form in a Sequence", replyFrame(3660, seqOf(wInt(1))), ""},
        {"register refused", replyFrame(3652, seqOf(wInt(1), wInt(7))), "dRec_DBScrCnt_AppPtpError(1,7)"},
        {"cancelled", replyFrame(3654, seqOf(wInt(1), wInt(2), wStr("500"), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_DBScrCnt_Cancel(1,2,500,1,2,3)"},
        {"cancelled, new form", replyFrame(3661, wInt(2)), "dRec_DBScrCnt_Cancel(2)"},
        {"cancel refused", replyFrame(3655, seqOf(wInt(1), wInt(8))), "dRec_DBScrCnt_CancelError(1,8)"},
        {"new double-score contest",
         replyFrame(3656,
                    [] {
                        auto s = seqOf(wStr("d1"));
                        auto g = game("g1");
                        // The game is not nested: its sixteen elements are moved one by one behind
                        // the contest id, which gives a flat body of seventeen. The emptied game
                        // is then thrown away.
                        for (auto& e : g->the_value)
                            s->append(std::move(e));
                        return s;
                    }()),
         "dRec_NewDBScrCnt(d1," + gameText("g1", "d1") + ")"},
        {"new double-score contest, not a Sequence", replyFrame(3656, wStr("d1")), ""},
        {"own game over",
         replyFrame(3657,
                    seqOf(wStr("d1"), wStr("g1"), wInt(1), wInt(2), wStr("500"), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_SelfDBScrCntOver(d1,g1,1,2,500,1,2,3)"},
        {"contest over", replyFrame(3658, wStr("d1")), "dRec_DBScrCnt_Over(d1)"},
        {"group score contest removed", replyFrame(3580, wStr("c7")), "dRec_GrpScrCnt_DelCt(c7)"},
        {"group score contest removed, number", replyFrame(3580, wInt(7)), ""},
        {"login, all empty", replyFrame(3581, allLogin(seqOf())),
         "dRec_ZRCnt_AllNowIfUsLogin({},{},{},{},{},{},{},{},{})"},
        {"login, eight lists",
         replyFrame(3581, seqOf(seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf(), seqOf())), ""},
        {"login, one of each",
         replyFrame(3581,
                    [] {
                        // A game of the ninth list has a null and its contest id in front of the
                        // sixteen fields and one text behind them, nineteen elements in all. In
                        // the expected text k1 stands as the contest and t as the last field.
                        auto custom = seqOf(wNull(), wStr("k1"));
                        auto g = game("g9");
                        for (auto& e : g->the_value)
                            custom->append(std::move(e));
                        custom->append(wStr("t"));
                        // Nine lists in the order of the call's arguments. The score contest p1
                        // has 1, 0 and 2 games in its three rounds, hence "p1/2/1/0/2", and the
                        // sub-contest j1.1 is given its parent's id, hence "j1.1>j1". The last
                        // list also holds an entry with the single text "bad": it is left out
                        // while its neighbour and the other lists stay.
                        return seqOf(
                            seqOf(
                                seqOf(wStr("p1"), wInt(2), seqOf(game("g1")), seqOf(), seqOf(game("g2"), game("g3")))),
                            seqOf(seqOf(wStr("q1"), wInt(1), wBool(true), seqOf(), seqOf())),
                            seqOf(seqOf(wStr("j1"), wStr("a"), wStr("s"), wBool(false),
                                        seqOf(seqOf(wStr("j1.1"), wBool(true), wStr("x"), wInt(8), wInt(1), wInt(1),
                                                    wBool(true), wBool(true), wBool(true), seqOf())))),
                            seqOf(seqOf(wStr("h1"), wStr("a"), wStr("s"), wBool(true), seqOf())), seqOf(game("g4")),
                            seqOf(), seqOf(), seqOf(seqOf(wStr("k1"))), seqOf(std::move(custom), seqOf(wStr("bad"))));
                    }()),
         "dRec_ZRCnt_AllNowIfUsLogin({<p1/2/1/0/2>},{<q1/1/T/0/0>},{<j1/a/s/F/{j1.1>j1}>},{<h1/a/s/T/{}>},{" +
             gameText("g4") + "},{},{},{k1},{<g9/101/u1/Ann/1500/86/12/u2/Bob/1400/1/0/T/2/1/B+3.5/k1/0/t>})"},
        {"own score", replyFrame(3582, seqOf(wInt(1), wInt(1650))), "dRec_PsScrCnt_SelfCtScrChg(1,1650)"},
        {"own league score", replyFrame(3583, seqOf(wStr("r1"), wStr("c1"), wInt(3), wInt(12))),
         "dRec_JSPSCnt_PtpSelfChange(r1,c1,3,12)"},
        {"game refused", replyFrame(5007, seqOf(wInt(9), wStr("d1"))), "dRec_UsRjtGm(9,d1)"},
        {"game refused short", replyFrame(5007, seqOf(wInt(9))), ""},
        {"group score information ignored", replyFrame(3579, seqOf(wInt(1))), ""},
    });
}

// Contests of the service: what each converter takes, and the order it fetches in.
TEST(ServiceContestConverters, ScoreContestTakesItsGamesOnlyWithAllThreeRounds)
{
    // The source Sequence is a temporary that is gone after this statement, so the contest must
    // not point into it.
    const auto full =
        get_PSScrCntBySERSeq(seqOf(wStr("p1"), wInt(2), seqOf(game("g1")), seqOf(), seqOf(game("g2"))).get());
    // Stops the test before an empty list is indexed below.
    ASSERT_EQ(full->gmlst_1.size(), 1);
    // A game's round comes from the place of its list, not from the contest's own round: the
    // contest is in round 2, yet a game of the first list gets 1 and one of the third gets 3.
    EXPECT_EQ(kqText(full->gmlst_1[0]), gameText("g1", "p1", 1));
    ASSERT_EQ(full->gmlst_3.size(), 1);
    EXPECT_EQ(full->gmlst_3[0].zrgm_gmround, 3);

    // With the third list absent, even the two that are present are not read, but the contest's
    // own fields are kept.
    const auto noRound3 = get_PSScrCntBySERSeq(seqOf(wStr("p1"), wInt(2), seqOf(game("g1")), seqOf(game("g2"))).get());
    EXPECT_EQ(noRound3->cntinfo.zrcnt_CtRound, 2);
    EXPECT_TRUE(noRound3->gmlst_1.isEmpty());
    EXPECT_TRUE(noRound3->gmlst_2.isEmpty());
}

TEST(ServiceContestConverters, GroupLeagueSubContestNeedsBothLists)
{
    // Makes a new set of the nine leading fields on each call, because each case adds its own
    // lists to the Sequence it gets.
    const auto head = [] {
        return seqOf(wStr("s1"), wBool(true), wStr("x"), wInt(8), wInt(1), wInt(2), wBool(false), wBool(true),
                     wBool(false));
    };
    auto both = head();
    // The tenth element lists the groups taking part and the eleventh their pairings; the lists
    // are read only when both are there.
    both->append(seqOf(seqOf(wInt(12), wStr("G"), wInt(3), wStr("B"), wInt(9), wInt(1))));
    both->append(seqOf(seqOf(wStr("v1"), wInt(1), wInt(12), wStr("G"), wStr("B"), wInt(2), wInt(13), wStr("H"),
                             wStr("C"), wInt(1), wInt(1), wInt(1), wStr("2:1"), wStr(""))));
    const auto b = get_GrpJSSubCntBySERSeq(both.get());
    ASSERT_EQ(b->zrcnt_grpptplst.size(), 1);
    ASSERT_EQ(b->zrcnt_grpvtlist.size(), 1);
    // The eighth element of the pairing, the name on its second side. G and H differ, so mixing up
    // the two sides would show.
    EXPECT_EQ(b->zrcnt_grpvtlist[0].gpvt_grpname_2, "H");

    auto one = head();
    // The same valid group list as above but no pairings. The group list must then stay empty as
    // well, while the round from the leading fields is still read.
    one->append(seqOf(seqOf(wInt(12), wStr("G"), wInt(3), wStr("B"), wInt(9), wInt(1))));
    const auto o = get_GrpJSSubCntBySERSeq(one.get());
    EXPECT_EQ(o->zrcnt_CtRound, 2);
    EXPECT_TRUE(o->zrcnt_grpptplst.isEmpty());
}

TEST(ServiceContestConverters, LeagueEntryWithItsPairingAndShortRecords)
{
    // Fifteen plain fields and then the pairing as a nested Sequence. The rank 4 is the thirteenth
    // field; Bob and his score 1 are the seventh and ninth of the pairing.
    const auto p =
        get_JSClrPtBySERSeq(seqOf(wStr("j1"), wStr("c1"), wStr("u1"), wStr("Ann"), wInt(1500), wInt(3), wInt(1),
                                  wInt(0), wInt(2), wInt(0), wInt(0), wInt(9), wInt(4), wBool(true), wInt(0),
                                  seqOf(wStr("g1"), wStr("u1"), wStr("Ann"), wInt(12), wInt(3), wStr("u2"), wStr("Bob"),
                                        wInt(13), wInt(1), wBool(true), wInt(1), wInt(0), wStr(""), wStr("")))
                                .get());
    EXPECT_EQ(p->cuser_ctrank, 4);
    EXPECT_EQ(p->cuser_vtbinfo.usvt_usnick_2, "Bob");
    EXPECT_EQ(p->cuser_vtbinfo.usvt_usscr_2, 1);

    // The first wrong-kind element ends the reading; the fields before it stay.
    const auto g = get_CntGameBySERSeq(seqOf(wStr("g1"), wInt(101), wInt(5)).get());
    // The third element is a number where a text belongs, so the room 101 before it is kept and
    // the user id stays empty.
    EXPECT_EQ(g->zrgm_rmid, 101);
    EXPECT_EQ(g->zrgm_fstusid, QString());
    // The contest id comes first and is stored in the game itself. A body that ends after two
    // elements still gives both ids.
    const auto d = get_DBScrCntBySERSeq(seqOf(wStr("d1"), wStr("g1")).get());
    EXPECT_EQ(d->gminfo.zrgm_cntseqid, "d1");
    EXPECT_EQ(d->gminfo.zrgm_seqid, "g1");
    // Three different values, so that fields read in the wrong order cannot go unnoticed.
    const auto rgs = get_RgsStsBySERSeq(seqOf(wInt(1), wInt(5), wInt(64)).get());
    EXPECT_EQ(rgs->rgs_id, 1);
    EXPECT_EQ(rgs->rgs_nowct, 5);
    EXPECT_EQ(rgs->rgs_rstct, 64);
}

} // namespace
