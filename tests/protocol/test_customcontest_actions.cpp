// Custom-contest actions and the converters of custom contests: requests, receptions
// and dropped bodies.
#include "KQRecordedActions.h"
#include "protocol/CKQTrsContestConverters.h"

namespace {

using CustomContestActions = KQContestActions;

// Sixteen elements from the game's id to its result. The converter test below puts the same run
// behind two leading elements, which is why it is kept free of the contest's id.
TKQSERObjectPtr game(const char* id)
{
    return seqOf(wStr(id), wInt(101), wStr("u1"), wStr("Ann"), wInt(1500), wInt(86), wInt(12), wStr("u2"), wStr("Bob"),
                 wInt(1400), wInt(1), wInt(0), wBool(true), wInt(2), wInt(1), wStr("B+3.5"));
}
// The last three fields are empty, 0 and empty because game() has no elements for them; the longer
// form tested at the end fills the first and the third.
const QString kGame = "<g1/101/u1/Ann/1500/86/12/u2/Bob/1400/1/0/T/2/1/B+3.5//0/>";

TKQSERObjectPtr pairing()
{
    return seqOf(wStr("g1"), wInt(2), wStr("u1"), wStr("Ann"), wInt(86), wInt(12), wStr("u2"), wStr("Bob"), wInt(1),
                 wInt(0), wBool(true), wInt(1), wInt(0), wStr(""), wStr("x"));
}
// The 0 behind 86/12 and the second 0 behind Bob/1 are fields the body has no element for, so
// fifteen elements give seventeen fields.
const QString kPairing = "<g1/2/u1/Ann/86/12/0/u2/Bob/1/0/0/T/1/0//x>";

TKQSERObjectPtr summary()
{
    // Twenty elements in wire order, which is not the order of the record's text: all and stg are
    // elements 13 and 14 here but come third and fourth in the expected contest.
    return seqOf(wStr("c1"), wStr("Owner"), wStr("Cup"), wInt(3), wInt(1), wStr("2026-12-21"), wStr("20:00"), wInt(16),
                 wInt(2), wBool(true), wBool(false), wInt(64), wInt(5), wStr("all"), wStr("stg"), wBool(true), wInt(1),
                 wInt(2), wBool(false), wBool(true));
}

// Only the id varies, so two registrants with the same id are complete duplicates.
TKQSERObjectPtr registrant(const char* id)
{
    return seqOf(wStr(id), wStr("Nick"), wStr("1"), wInt(86), wInt(12), wInt(3), wInt(1), wInt(0), wInt(0), wInt(1500),
                 wInt(1), wInt(1), wInt(1), wInt(0));
}

// A custom contest in full; withRows false leaves out element 33.
std::unique_ptr<TKQGONETSERSequenceObject> fullContest(const char* fund, bool withRows = true)
{
    // Elements 0 to 25 are the plain values. The fund is element 12 and travels as text because it
    // may exceed 32 bits; element 25, here 4, is the last of them.
    auto s = seqOf(wStr("c1"), wStr("Owner"), wInt(86), wInt(12), wStr("Cup"), wInt(3), wInt(1), wInt(0), wInt(2),
                   wStr("A,B"), wInt(5), wInt(100), wStr(fund), wStr("1"), wBool(true), wInt(50), wStr("all"),
                   wStr("stg"), wStr(""), wStr(""), wBool(false), wInt(1), wInt(2), wBool(true), wInt(0), wInt(4));
    // Element 26, the time rule, in the same four-value form that get_GmTmBySERSeq reads.
    s->append(seqOf(wInt(600), wInt(0), wInt(30), wInt(3)));
    // Element 27, with place 1 given twice. The later entry must replace the earlier one in its
    // position, which leaves two rewards: place 1 with 200 and 3, then place 2 with 50 and 1.
    s->append(seqOf(wBool(true), wBool(false),
                    seqOf(seqOf(wInt(1), wInt(100), wInt(2)), seqOf(wInt(2), wInt(50), wInt(1)),
                          seqOf(wInt(1), wInt(200), wInt(3)))));
    s->append(seqOf(wStr("A"), wStr("B")));
    // Element 29 holds registration rules, each a number and a list of texts.
    s->append(seqOf(seqOf(wInt(1), seqOf(wStr("lev>5")))));
    // Element 30, the money put in. The two entries of u1 have to become one, and the entry named
    // Owner, like the organiser in element 1, has to go to the fund instead of the list.
    s->append(seqOf(seqOf(wStr("u1"), wStr("Ann"), wInt(300), wStr("1")),
                    seqOf(wStr("own"), wStr("Owner"), wInt(1000), wStr("1")),
                    seqOf(wStr("u1"), wStr("Ann2"), wInt(200), wStr("2"))));
    // Element 31 repeats u1, so three entries must leave two registrants.
    s->append(seqOf(registrant("u1"), registrant("u2"), registrant("u1")));
    s->append(seqOf(pairing()));
    // Element 33 is the last. Without it the expected text keeps the fund at 9000000000 and shows
    // 0 for the money entries and the registrants, so both are taken over only when the reading
    // gets to the end.
    if (withRows)
        s->append(seqOf(seqOf(seqOf(wStr("a"), wStr("b")), seqOf(wStr("c")))));
    return s;
}

TEST_F(CustomContestActions, Requests)
{
    // Rows with an empty frame expect nothing to be sent. Where a Bool is due, "1" becomes true
    // and "0" false, while the money settings keep their "1" as a String. An amount such as
    // 9000000000 stays a text, being too large for an Integer of four bytes. Registering takes
    // exactly two texts. Moving nobody still sends an empty list, but the registrants request
    // needs at least one user.
    checkSent({
        {"full information", 3800, {"7", "c1"}, reqFrame(3803, seqOf(wInt(7), wStr("c1")))},
        {"full information short", 3800, {"7"}, {}},
        {"full information bad number", 3800, {"x", "c1"}, {}},
        {"stage operation", 3801, {"c1", "3"}, reqFrame(3810, seqOf(wStr("c1"), wInt(3)))},
        {"registrants: id only", 3802, {"c1"}, {}},
        // [S "c1", [S "u1"]]
        {"registrants: one",
         3802,
         {"c1", "u1"},
         hexBytes("00000039 30 00000034 02 00000004 00000000 30 00000009 02 00000004 00000EE5"
                  " 30 00000013 04 00000002 6331 30 00000007 04 00000002 7531 05 00000000")},
        {"registrants: two",
         3802,
         {"c1", "u1", "u2"},
         reqFrame(3813, seqOf(wStr("c1"), seqOf(wStr("u1"), wStr("u2"))))},
        // [S "c1", I 2]: no machine identifier goes with it
        {"register",
         3803,
         {"c1", "2"},
         hexBytes("00000036 30 00000031 02 00000004 00000000 30 00000009 02 00000004 00000EE8"
                  " 30 00000010 04 00000002 6331 02 00000004 00000002 05 00000000")},
        {"register with a third text", 3803, {"c1", "2", "HDID"}, {}},
        {"money in",
         3804,
         {"c1", "5", "9000000000", "1"},
         reqFrame(3819, seqOf(wStr("c1"), wInt(5), wStr("9000000000"), wStr("1")))},
        {"money settings", 3805, {"c1", "1", "100"}, reqFrame(3822, seqOf(wStr("c1"), wStr("1"), wInt(100)))},
        {"table operation sends nothing", 3806, {"c1"}, {}},
        {"stage note", 3807, {"c1", "note"}, reqFrame(3836, seqOf(wStr("c1"), wStr("note")))},
        {"time rule",
         3808,
         {"c1", "600", "0", "30", "3"},
         reqFrame(3839, seqOf(wStr("c1"), wInt(600), wInt(0), wInt(30), wInt(3)))},
        {"time rule short", 3808, {"c1", "600", "0", "30"}, {}},
        {"two-side end", 3809, {"c1"}, reqFrame(3844, wStr("c1"))},
        {"two-side end without id", 3809, {}, {}},
        {"pre-delete", 3810, {"c1", "why"}, reqFrame(3850, seqOf(wStr("c1"), wStr("why")))},
        {"destroy", 3811, {"c1"}, reqFrame(3853, wStr("c1"))},
        {"move none", 3812, {"c1", "1", "2"}, reqFrame(3860, seqOf(wStr("c1"), wInt(1), wInt(2), seqOf()))},
        {"move two",
         3812,
         {"c1", "1", "2", "u1", "u2"},
         reqFrame(3860, seqOf(wStr("c1"), wInt(1), wInt(2), seqOf(wStr("u1"), wStr("u2"))))},
        {"move short", 3812, {"c1", "1"}, {}},
        {"move bad side", 3812, {"c1", "x", "2", "u1"}, {}},
        {"ready", 3814, {"c1", "1"}, reqFrame(3863, seqOf(wStr("c1"), wBool(true)))},
        {"activate", 3815, {"c1", "0"}, reqFrame(3865, seqOf(wStr("c1"), wBool(false)))},
    });
}

TEST_F(CustomContestActions, Receptions)
{
    // The three empty lists at the end are filled by the league receptions only; a summary has no
    // elements for them.
    const QString contest = "<c1/F/all/stg/F/16/1/2/F/F/F//Owner/Cup/3/1/2026-12-21/20:00/2/T/F/64/5/T/T/{}/{}/{}>";
    // An empty expected text means that the body is dropped without a call. That happens when an
    // element is missing or of the wrong kind, so a refusal code must come inside a Sequence, and
    // a destroyed contest's id must not. A text list with a number in it drops the body too,
    // instead of being cut short. New games are passed on as they come, even twice the same. The
    // first element of the vanished game rooms is not used: a number and a text both show as
    // empty.
    checkReceived({
        {"created", replyFrame(3801, summary()), "dRec_CmC_AppCrt(" + contest + ")"},
        {"created, not a Sequence", replyFrame(3801, wStr("c1")), ""},
        {"create refused", replyFrame(3802, seqOf(wInt(3), wInt(8001))), "dRec_CmC_AppCrt_Err(3,8001)"},
        {"create refused short", replyFrame(3802, seqOf(wInt(3))), ""},
        {"full information", replyFrame(3804, seqOf(wInt(7), fullContest("9000000000"))),
         "dRec_CmC_ApClrIf(7,<c1/Owner/9000001000/4/600/3/2/{A;B}/1/1/2/1/1>)"},
        {"full information without rows", replyFrame(3804, seqOf(wInt(7), fullContest("9000000000", false))),
         "dRec_CmC_ApClrIf(7,<c1/Owner/9000000000/4/600/3/2/{A;B}/1/0/0/1/0>)"},
        {"full information, fund no number", replyFrame(3804, seqOf(wInt(7), fullContest("9e9"))),
         "dRec_CmC_ApClrIf(7,<c1/Owner/1000/4/600/3/2/{A;B}/1/1/2/1/1>)"},
        {"full information missing", replyFrame(3804, seqOf(wInt(7))), ""},
        {"full information refused", replyFrame(3805, seqOf(wInt(7), wInt(8002))), "dRec_CmC_ApClrIf_Err(7,8002)"},
        {"stage operation", replyFrame(3811, seqOf(wStr("c1"), wInt(3), wInt(2), wInt(1), wBool(true), wStr("2;1"))),
         "dRec_CmC_Ope(c1,3,2,1,T,2;1)"},
        {"stage operation short", replyFrame(3811, seqOf(wStr("c1"), wInt(3), wInt(2), wInt(1), wBool(true))), ""},
        {"stage operation refused", replyFrame(3812, seqOf(wStr("c1"), wInt(3), wInt(8003))),
         "dRec_CmC_OpeError(c1,3,8003)"},
        {"registrants", replyFrame(3814, seqOf(wStr("c1"), wInt(1), seqOf(wStr("u1"), wStr("u2")))),
         "dRec_CmC_RgsUsUpd(c1,1,{u1;u2})"},
        {"registrants, a number among them", replyFrame(3814, seqOf(wStr("c1"), wInt(1), seqOf(wStr("u1"), wInt(5)))),
         ""},
        {"registrants without list", replyFrame(3814, seqOf(wStr("c1"), wInt(1))), ""},
        {"registrants refused", replyFrame(3815, seqOf(wInt(8004))), "dRec_CmC_RgsUsUpdErr(8004)"},
        {"registrants refused, bare code", replyFrame(3815, wInt(8004)), ""},
        {"moved none", replyFrame(3861, seqOf(wStr("c1"), wInt(1), wInt(2), seqOf())), "dRec_CmC_RgsUsMove(c1,1,2,{})"},
        {"move refused", replyFrame(3862, seqOf(wInt(9))), "dRec_CmC_RgsUsMoveErr(9)"},
        {"registered", replyFrame(3817, seqOf(wStr("c1"), wStr("u1"), wStr("Ann"), wInt(2))),
         "dRec_CmC_AppRgs(c1,u1,Ann,2)"},
        {"register refused", replyFrame(3818, seqOf(wStr("c1"), wInt(5))), "dRec_CmC_AppRgsErr(c1,5)"},
        {"money in",
         replyFrame(3820, seqOf(wStr("c1"), wInt(7), wStr("u1"), wStr("Ann"), wStr("9000000000"), wStr("1"))),
         "dRec_CmC_AddIvt(c1,7,u1,Ann,9000000000,1)"},
        {"money in, amount a number",
         replyFrame(3820, seqOf(wStr("c1"), wInt(7), wStr("u1"), wStr("Ann"), wInt(9), wStr("1"))), ""},
        {"money in refused", replyFrame(3821, seqOf(wStr("c1"), wInt(7), wInt(8))), "dRec_CmC_AddIvtErr(c1,7,8)"},
        {"money settings", replyFrame(3823, seqOf(wStr("c1"), wStr("1"), wInt(100))), "dRec_CmC_UpdIvt(c1,1,100)"},
        {"money settings refused", replyFrame(3824, seqOf(wInt(3))), "dRec_CmC_UpdIvtErr(3)"},
        {"void", replyFrame(3826, seqOf(wStr("c1"), wInt(2), seqOf(wInt(11), wInt(12)))),
         "dRed_Cmc_MngVdCnt(c1,2,{11;12})"},
        {"void, group id a text", replyFrame(3826, seqOf(wStr("c1"), wInt(2), seqOf(wStr("11")))), ""},
        {"void refused", replyFrame(3827, seqOf(wStr("c1"), wInt(4))), "dRed_Cmc_MngVdCntErr(c1,4)"},
        {"room delete", replyFrame(2021, seqOf(wStr("c1"), wInt(0))), "dRec_Cmc_MngRmDel(c1,0)"},
        {"table",
         replyFrame(3831, seqOf(wStr("c1"), wInt(1), seqOf(pairing()),
                                seqOf(seqOf(seqOf(wStr("a")), seqOf(wStr("b"), wStr("c")))))),
         "dRec_CmC_CsVtbLstOk(c1,1,{" + kPairing + "},{{a;b;c}})"},
        {"table empty", replyFrame(3831, seqOf(wStr("c1"), wInt(1), seqOf(), seqOf())),
         "dRec_CmC_CsVtbLstOk(c1,1,{},{})"},
        {"table without rows", replyFrame(3831, seqOf(wStr("c1"), wInt(1), seqOf())), ""},
        {"table refused", replyFrame(3832, seqOf(wStr("c1"), wInt(6))), "dRec_CmC_CsVtbLstErr(c1,6)"},
        {"table operation",
         replyFrame(3834, seqOf(wStr("c1"), wInt(2), wBool(true), wStr("n"), seqOf(wStr("g1"), wStr("g2")))),
         "dRec_CmC_VtbOpe(c1,2,T,n,{g1;g2})"},
        {"table operation refused", replyFrame(3835, seqOf(wInt(1))), "dRec_CmC_VtbOpeErr(1)"},
        {"stage note", replyFrame(3837, seqOf(wStr("c1"), wStr("new"))), "dRec_CmC_StgIfUpd(c1,new)"},
        {"stage note refused", replyFrame(3838, seqOf(wInt(2))), "dRec_CmC_StgIfUpd_Err(2)"},
        {"time rule", replyFrame(3840, seqOf(wStr("c1"), wInt(600), wInt(0), wInt(30), wInt(3))),
         "dRec_CmC_GmTmUpd(c1,600,0,30,3)"},
        {"time rule refused", replyFrame(3841, seqOf(wInt(2))), "dRec_CmC_GmTmUpd_Err(2)"},
        {"new games", replyFrame(3842, seqOf(game("g1"), game("g1"))),
         "dRec_JSPSCnt_NewCntGame({" + kGame + ";" + kGame + "})"},
        {"new games none", replyFrame(3842, seqOf()), "dRec_JSPSCnt_NewCntGame({})"},
        {"game rooms gone", replyFrame(3843, seqOf(wInt(99), wStr("c1"), wBool(true), seqOf(wStr("g1")))),
         "dRec_JSPSCnt_CntGmDel(,c1,T,{g1})"},
        {"game rooms gone, text first", replyFrame(3843, seqOf(wStr("x"), wStr("c1"), wBool(false), seqOf())),
         "dRec_JSPSCnt_CntGmDel(,c1,F,{})"},
        {"game rooms gone short", replyFrame(3843, seqOf(wNull(), wStr("c1"), wBool(false))), ""},
        {"two-side end", replyFrame(3845, seqOf(wStr("c1"), wStr("u1"), wStr("3:2"), wInt(1))),
         "dRec_CmC_GdbNmOverOk(c1,u1,3:2,1)"},
        {"two-side end refused", replyFrame(3846, seqOf(wStr("c1"), wInt(3))), "dRec_CmC_GdbNmOverErr(c1,3)"},
        {"pre-delete", replyFrame(3851, seqOf(wStr("c1"), wStr("n"))), "dRec_Cmc_MngPreDelOk(c1,n)"},
        {"pre-delete refused", replyFrame(3852, seqOf(wStr("c1"), wInt(2))), "dRec_Cmc_MngPreDelErr(c1,2)"},
        {"destroyed", replyFrame(3854, wStr("c1")), "dRec_Cmc_MngDestroyOk(c1)"},
        {"destroyed in a Sequence", replyFrame(3854, seqOf(wStr("c1"))), ""},
        {"destroy refused", replyFrame(3855, seqOf(wStr("c1"), wInt(2))), "dRec_Cmc_MngDestroyErr(c1,2)"},
        {"next round", replyFrame(3856, seqOf(wStr("c1"), seqOf(pairing()))),
         "dRec_CmC_CsToNextRnd(c1,{" + kPairing + "})"},
        {"registrant operation",
         replyFrame(3858, seqOf(wStr("c1"), wInt(1), wInt(0), seqOf(wStr("u1")), seqOf(wStr("u2")))),
         "dRec_Cmc_MngURgsOpe(c1,1,0,{u1},{u2})"},
        {"registrant operation short", replyFrame(3858, seqOf(wStr("c1"), wInt(1), wInt(0), seqOf(wStr("u1")))), ""},
        {"registrant lists", replyFrame(3859, seqOf(wStr("c1"), wInt(1), seqOf(wStr("u1")), seqOf(wStr("Ann")))),
         "dRec_Cmc_MngURgs(c1,1,{u1},{Ann})"},
        {"ready", replyFrame(3864, seqOf(wStr("c1"), wBool(true), wInt(0))), "dRec_Cmc_PlgRdyOrNotGm(c1,T,0)"},
        {"activated", replyFrame(3866, seqOf(wStr("c1"), wBool(false), wInt(5))), "dRec_Cmc_PlgActvGm(c1,F,5)"},
        {"player state",
         replyFrame(3867, seqOf(wStr("c1"), wStr("u1"), wInt(3), wInt(1), wInt(0), wInt(2), wInt(1500), wInt(4),
                                wInt(2), wInt(3), wInt(1))),
         "dRec_Cmc_PlgUsStChg(c1,u1,3,1,0,2,1500,4,2,3,1)"},
        {"player state short",
         replyFrame(3867, seqOf(wStr("c1"), wStr("u1"), wInt(3), wInt(1), wInt(0), wInt(2), wInt(1500), wInt(4),
                                wInt(2), wInt(3))),
         ""},
        {"player state type 0", msgFrame(0, 3867, seqOf(wStr("c1"))), ""},
    });
}

// The converters of the custom contests, field by field where the actions' view is short.
TEST(CustomContestConverters, ContestInFullMergesMoneyAndRegistrants)
{
    // The Sequence is a temporary that is gone after this statement, so the checks below work on a
    // record that stands on its own.
    const auto c = get_CsmCntClrBySERSeq(fullContest("9000000000").get());
    ASSERT_TRUE(c);
    // 9000000000 + 1000, which needs 64 bits. In the receptions above a fund that is no number
    // counts as 0, and the same addition gives 1000.
    EXPECT_EQ(c->zrcsmct_owusfund, 9000001000LL); // the organiser's own 1000 added
    // The size is asserted first because the lines below index the list; the organiser's entry
    // must not be in it.
    ASSERT_EQ(c->zrcsmct_ijtlist.size(), 1);
    EXPECT_EQ(c->zrcsmct_ijtlist[0].csmctjvt_usernick, "Ann2");
    EXPECT_EQ(c->zrcsmct_ijtlist[0].csmctjvt_asgnwin, "2");
    // 300 + 200 of the two u1 entries. The amounts add up, while the nickname and the win choice
    // are those of the later entry.
    EXPECT_EQ(c->zrcsmct_ijtlist[0].csmctjvt_count, 500);
    ASSERT_EQ(c->zrcsmct_rgsuslist.size(), 2);
    // The first u1 keeps its place and the repeated one is left out, so u2 is second.
    EXPECT_EQ(c->zrcsmct_rgsuslist[1].csmctuser_id, "u2");
    ASSERT_EQ(c->zrcsmct_rwdmng.rwd_list.size(), 2);
    EXPECT_EQ(c->zrcsmct_rwdmng.rwd_list[0], (TKQZRCsmCntRwdInfo{1, 200, 3})); // place 1 replaced
    EXPECT_TRUE(c->zrcsmct_rwdmng.Is_RwdToGrpAll);
    EXPECT_EQ(c->zrcsmct_tmrule.tm_remall, 600);
    ASSERT_EQ(c->zrcsmct_rrgslist.size(), 1);
    // The number before the texts is not checked here, only that the inner list reaches the rule
    // whole.
    EXPECT_EQ(c->zrcsmct_rrgslist[0].csmctrgs_dsc, QStringList{"lev>5"});
    ASSERT_EQ(c->zrcsmct_usgmvtlist.size(), 1);
    // One row comes as two inner Sequences, and their texts are joined in order into a single
    // list.
    EXPECT_EQ(c->zrcsmct_usgmvtlist[0].str_list, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(c->zrcsmct_mngvdst, 4);

    // Null gives a default record rather than a null pointer, unlike the game converter in the
    // next test.
    const auto noInput = get_CsmCntClrBySERSeq(nullptr);
    ASSERT_TRUE(noInput);
    EXPECT_EQ(noInput->zrcsmct_owusfund, 0);
}

TEST(CustomContestConverters, GameRecordOnlyWhenEveryElementReads)
{
    // This form of a game has 19 elements: a value the record does not show, the contest's id, the
    // sixteen of game() as elements 2 to 17, and a text as element 18.
    auto good = seqOf(wNull(), wStr("c1"));
    auto bad = seqOf(wNull(), wStr("c1"));
    for (auto* s : {good.get(), bad.get()}) {
        // Made anew for each body, since the loop below moves the elements out and leaves the
        // Sequence with null pointers.
        auto g = game("g1");
        // The cast holds because game() returns what seqOf builds, a Sequence; its type only says
        // object.
        for (auto& e : static_cast<TKQGONETSERSequenceObject&>(*g).the_value)
            s->append(std::move(e));
    }
    good->append(wStr("table 1"));
    bad->append(wInt(1)); // element 18 unreadable as text
    const auto g = get_CsmGameBySERSeq(good.get());
    ASSERT_TRUE(g);
    // The contest's id and the table text now fill the places that are empty in kGame.
    EXPECT_EQ(kqText(*g), "<g1/101/u1/Ann/1500/86/12/u2/Bob/1400/1/0/T/2/1/B+3.5/c1/0/table 1>");
    // Seventeen readable game values and one wrong element at the end give null, not a partly
    // filled record.
    EXPECT_FALSE(get_CsmGameBySERSeq(bad.get()));
    EXPECT_FALSE(get_CsmGameBySERSeq(nullptr));

    QList<TKQZRGameInfo> list;
    // The unreadable game comes first, so this also shows that the list goes on behind it. Both
    // bodies are moved away here, which is why the single checks have to come before.
    add_CsmGameListBySERSeq(seqOf(std::move(bad), std::move(good)).get(), &list);
    EXPECT_EQ(list.size(), 1);
}

TEST(CustomContestConverters, PartlyReadRecordsAndRows)
{
    // A short summary keeps what was read.
    const auto s = get_CsmCntBySERSeq(seqOf(wStr("c1"), wStr("Owner"), wInt(3)).get());
    // Unlike a game, a contest summary is returned even when its reading ended early, so a caller
    // cannot tell from the pointer whether it is complete.
    EXPECT_EQ(s->zrcnt_seqid, "c1");
    EXPECT_EQ(s->zrcnt_csm_ownusnick, "Owner");
    EXPECT_EQ(s->zrcnt_name, QString()); // an Integer where the name is due ends the reading
    // The 3 that stood in the name's place is not taken as the type either: the reading ends there
    // and does not resume.
    EXPECT_EQ(s->zrcnt_type, 0);

    // A row skips elements that are no Sequence and ends at a text that is no String.
    const auto row = get_StrPkgBySERSeq(
        seqOf(seqOf(wStr("a")), wStr("loose"), seqOf(wStr("b"), wInt(1), wStr("c")), seqOf(wStr("d"))).get());
    // The loose text between the inner Sequences is passed over, but the Integer after b ends the
    // whole row, so neither c beside it nor d in the next Sequence is read.
    EXPECT_EQ(row->str_list, (QStringList{"a", "b"}));
}

} // namespace
