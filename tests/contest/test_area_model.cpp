// The contest area's model: a contest of each kind held from the messages that carry it,
// the registration counts, the game status changes and the custom contest's notices.
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRGameTexts.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// Feeds the contest area's model the messages a server would send and reads back its stores,
// counters and display texts. Contests and games are known by ids whose fields are joined with
// "~", and kind, chess type, round and stage are taken from those fields, so the ids are the real
// test data. A test stores the contest or its summary first and then sends the games, status
// changes or notices that refer to it. The dictionary returns keys as texts, so an expected string
// shows which text was chosen.
TKQZRGameInfo game(const QString& id, const QString& first = "a", const QString& second = "b")
{
    TKQZRGameInfo g;
    g.zrgm_seqid = id;
    g.zrgm_fstusid = first;
    g.zrgm_sctusid = second;
    g.zrgm_fstusnick = first.toUpper();
    g.zrgm_sctusnick = second.toUpper();
    g.zrgm_winner = -1;
    return g;
}

// Sets the id and the two numbers alone. Chess type, contest type and level are left for the model
// to work out from the id.
TZrCtRgsStsInfo rgs(qint32 id, qint32 now, qint32 rst)
{
    TZrCtRgsStsInfo r;
    r.rgs_id = id;
    r.rgs_nowct = now;
    r.rgs_rstct = rst;
    return r;
}

// The services come first among the members, so they are installed before the model is built and
// removed after it is gone.
struct AreaModel : ::testing::Test
{
    TKQContestTestServices svc;
    TKQZRCntAreaModel model;
    TKQGoUserInfo me;

    void SetUp() override
    {
        me.user_id = "me";
        me.user_nickname = "Me";
        // The model learns here who the user is, which decides whether a game or a registration is
        // the user's own. The services' own user stays unset, so USER_INFO() gives null in these
        // tests.
        model.userOf = [this] { return &me; };
    }
    TKQZRCntListMng& store() { return model.ZRCnt_Mng.cntlistmng; }
};

TEST_F(AreaModel, EveryKindOfContestFromItsMessages)
{
    // Personal score contest: its games of three rounds.
    const QString ps = "2~0~5~12~d~t";
    // The lists stand for rounds 1, 2 and 3, and the ids agree: the field before the last is the
    // round, so "3~0~5~12~d~x~2~1" is a game of round 2. The third list is empty.
    model.zrcnt_Rec_PsScrCntInfo(ps, 2, {game("3~0~5~12~d~x~1~1")}, {game("3~0~5~12~d~x~2~1")}, {});
    ASSERT_NE(store().get_ContestInfo(ps), nullptr);
    EXPECT_EQ(store().get_ContestInfo(ps)->zrcnt_type, KQ_CNTKIND_PSSCR);
    EXPECT_EQ(store().get_ContestInfo(ps)->zrcnt_CtRound, 2);
    QList<TKQZRGameInfo*> r1, r2, r3;
    store().get_ScrCntGameList(ps, r1, r2, r3);
    EXPECT_EQ(r1.size(), 1);
    EXPECT_EQ(r2.size(), 1);

    // Group score contest: a branch pairing with its game.
    const QString gs = "2~1~31~3~d~t";
    TKQZRCntGroupPtInfo gp;
    gp.gpscrct_vtpid = "p1";
    // The game travels inside its pairing and has no contest id of its own.
    gp.gpscrct_cntlist << game("3~1~31~3~d~x~1~1~1");
    model.zrcnt_Rec_GrpScrCntInfo(gs, 1, true, {gp}, {});
    ASSERT_NE(store().get_GrpPtpInfo("p1"), nullptr);
    EXPECT_EQ(store().get_GrpPtpInfo("p1")->gpscrct_stage, 1);
    EXPECT_EQ(store().get_GrpPtpInfo("p1")->gpscrct_gmrefs.size(), 1);
    // The model has taken the game out of the pairing into the common store, where the pairing
    // keeps just a reference to it, and has filled in the contest's id.
    EXPECT_EQ(store().get_GameInfo("3~1~31~3~d~x~1~1~1")->zrgm_cntseqid, gs);

    // Double-score contest and its game.
    TKQZRContestInfo db;
    db.zrcnt_seqid = "2~2~103~5~d~t";
    TKQZRGameInfo dbg = game("3~2~103~x~y");
    // Contest and game arrive as two separate records here, so the link between them is set by
    // hand.
    dbg.zrgm_cntseqid = db.zrcnt_seqid;
    model.rec_NewScrCnt(db, dbg);
    EXPECT_EQ(store().get_ContestInfo(db.zrcnt_seqid)->zrcnt_type, KQ_CNTKIND_DBSCR);
    EXPECT_FALSE(TKQZRCntGmMng::isShownGame(*store().get_GameInfo("3~2~103~x~y")));

    // Personal and group leagues: the parent and its sub-contests.
    for (const auto& [root, sub] :
         {std::pair<QString, QString>{"1~0~1~2026~1~d", "2~0~21~d"}, {"1~0~2~2026~1~d", "2~0~41~d"}}) {
        TKQZRContestInfo r;
        r.zrcnt_seqid = root;
        TKQZRContestInfo s;
        s.zrcnt_seqid = sub;
        // This field ties the sub-contest to its league; the lookup by root below finds it.
        s.zrcnt_prntseqid = root;
        s.zrcnt_Isactive = true;
        model.zrcnt_Rec_JSCntInfo(r, {s});
        EXPECT_EQ(store().get_AllJSSubInfo(root, false).size(), 1) << qPrintable(root);
    }
    // Two leagues with one sub-contest each were stored, and the list counts two: one entry for
    // each league.
    EXPECT_EQ(store().get_AllJSInfo().size(), 2);

    // The six kinds of custom contests: summary and full record.
    for (qint32 code : {51, 61, 71, 81, 91, 121}) {
        TKQZRContestInfo s;
        s.zrcnt_seqid = QString("2~0~%1~owner~d~t").arg(code);
        // The summary comes before the full record. f names no owner, so the one checked below can
        // come just from the summary, whose id has "owner" as its fourth field.
        model.rec_NewCsmCtBaseInfo(s);
        TKQZRCsmCntClrInfo f;
        f.zrcsmct_seqid = s.zrcnt_seqid;
        f.zrcsmct_cttype = get_CntKindByCode(code);
        ASSERT_NE(model.rec_OneCsmCntClrInfo(f), nullptr);
        EXPECT_EQ(model.ZRCnt_Mng.get_ContestInfo(s.zrcnt_seqid)->zrcnt_type, get_CntKindByCode(code));
        EXPECT_EQ(store().get_CsmCntClrInfo(s.zrcnt_seqid)->zrcsmct_owuserid, "owner"); // from the summary
    }
    EXPECT_EQ(store().get_AllCsmCntBSCInfo().size(), 6);
}

TEST_F(AreaModel, GameStatusFollowsIntoLeaguesAndCustomContests)
{
    TKQZRContestInfo sub;
    sub.zrcnt_seqid = "2~0~21~d";
    sub.zrcnt_nowstage = 3;
    model.zrcnt_Rec_UpJSCntInfo(sub);
    TKQZRGameInfo g = game("3~0~21~2026~3~1~1");
    g.zrgm_cntseqid = sub.zrcnt_seqid;
    model.zrcnt_Rec_JSGame_PS({g});
    // The players are a and b while the user is "me", so the user's own league status stays at 0.
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.jscnt_sts_go, 0); // not the user's game
    // Status 5 means finished here, with the winner's side and the result text behind it.
    model.dRec_CngGmStsChange(sub.zrcnt_seqid, g.zrgm_seqid, 5, 1, "W+R");
    EXPECT_EQ(store().get_GameInfo(g.zrgm_seqid), nullptr); // a finished league game in stage 3 leaves

    const QString cid = "2~0~61~owner~d~t";
    TKQZRContestInfo s;
    s.zrcnt_seqid = cid;
    model.rec_NewCsmCtBaseInfo(s);
    TKQZRCsmCntClrInfo f;
    f.zrcsmct_seqid = cid;
    f.zrcsmct_cttype = 12;
    f.zrcsmct_nowstage = 3;
    f.zrcsmct_nowround = 1;
    TKQZRCntUsVsTableInfo e;
    // The table entry carries the id of the game stored below; the status change finds the entry
    // through it. Its round 1 equals zrcsmct_nowround, and the entry is later read as part of the
    // current table although it came in the history list.
    e.usvt_gmid = "3~0~61~owner~d~t~1~1~1";
    e.usvt_ctrnd = 1;
    f.zrcsmct_hisvtlist = {e};
    model.rec_OneCsmCntClrInfo(f);
    TKQZRGameInfo cg = game(e.usvt_gmid, "me", "b");
    cg.zrgm_cntseqid = cid;
    model.zrcnt_Rec_JSGame_PS({cg});
    model.dRec_CngGmStsChange(cid, cg.zrgm_seqid, 5, 2, "B+3");
    // Unlike the league game above, a finished game of a custom contest stays in the store.
    EXPECT_EQ(store().get_GameInfo(cg.zrgm_seqid)->zrgm_winner, 2);
    const TKQZRCntUsVsTableInfo* now = store().get_CsmCntClrInfo(cid)->get_OneVtbInfo_NowVtb(e.usvt_gmid);
    ASSERT_NE(now, nullptr);
    // The one message has changed two records: the game and its entry in the contest's table.
    EXPECT_EQ(now->usvt_gmstus, 5);
    EXPECT_EQ(now->usvt_resscr, "B+3");
}

TEST_F(AreaModel, CustomContestNotices)
{
    const QString cid = "2~0~71~owner~d~t";
    TKQZRContestInfo s;
    s.zrcnt_seqid = cid;
    model.rec_NewCsmCtBaseInfo(s);
    TKQZRCsmCntClrInfo f;
    f.zrcsmct_seqid = cid;
    f.zrcsmct_cttype = 13;
    f.zrcsmct_pmtjnvnt = true;
    model.rec_OneCsmCntClrInfo(f);

    // The id equals the user's, so this notice also sets zrcnt_selfinct; the one for u2 just adds
    // to the count.
    model.dNtRec_CmC_AppJnCtOk(cid, "me", "Me", 1, 86, 0);
    model.dNtRec_CmC_AppJnCtOk(cid, "u2", "U2", 2, 0, 0);
    EXPECT_EQ(store().get_CsmContestInfo(cid)->zrcnt_usercount, 2);
    EXPECT_TRUE(store().get_CsmContestInfo(cid)->zrcnt_selfinct);
    model.dNtRec_CmC_AddIvtOk(cid, "owner", "Owner", "3,000,000,000", "1"); // the organiser, beyond 32 bits
    model.dNtRec_CmC_AddIvtOk(cid, "u3", "U3", "20,000", "2");
    model.dNtRec_CmC_AddIvtOk(cid, "u4", "U4", "9,999,999,999", "2"); // not a 32-bit amount: dropped
    const TKQZRCsmCntClrInfo* full = store().get_CsmCntClrInfo(cid);
    // Amounts arrive as text with thousands separators. The organiser's goes into a field of its
    // own and needs 64 bits, as 3,000,000,000 is above 2,147,483,647.
    EXPECT_EQ(full->zrcsmct_owusfund, 3'000'000'000LL);
    // The sum leaves out the organiser and the dropped amount of u4, so what remains is the 20,000
    // of u3.
    EXPECT_EQ(full->get_AllOthIjtMny(), 20000);
    // The count falls by the length of the list, not by the ids that match: 2 - 3 would be -1 and
    // is held at 0. Matching ids would have given 1, since u2 is the one of the three that had
    // registered.
    model.dNtRec_CmC_RgsUsUpd(cid, {"u2", "u9", "u8"});
    EXPECT_EQ(store().get_CsmContestInfo(cid)->zrcnt_usercount, 0); // never below 0
    model.dNtRec_CmC_FSOpeOk(cid, 2, 2, 0, false, "");
    EXPECT_EQ(full->zrcsmct_gdbrgsstus, 2);
    // Announces the deletion: the contest goes to stage 99 and keeps the note, but both records
    // stay until the destroy notice.
    model.dNtRec_Cmc_MngPreDelOk(cid, "bye");
    EXPECT_EQ(store().get_CsmContestInfo(cid)->zrcnt_nowstage, 99);
    EXPECT_EQ(full->zrcsmct_stgnote, "bye");
    // The full record leaves the store here, so the pointer in full must not be used after this
    // call.
    model.dNtRec_Cmc_MngDestroyOk(cid);
    EXPECT_EQ(store().get_CsmCntClrInfo(cid), nullptr);
}

TEST_F(AreaModel, ALaterFullCountListReplacesTheEarlierOne)
{
    // The list type is written out to pick the overload that replaces all records; the one for a
    // single record, used further down, adds or updates one row.
    model.rec_RgsStcInfo(QList<TZrCtRgsStsInfo>{rgs(3, 5, 8), rgs(1007, 2, 8), rgs(2014, 1, 8)});
    qint32 go = 0, cc = 0, ic = 0;
    model.RgsSts.get_UsRgsCnt(go, cc, ic);
    // Just the sum is checked: 5 + 2 + 1 = 8 registered over the three ids.
    EXPECT_EQ(go + cc + ic, 8);
    model.rec_RgsStcInfo(QList<TZrCtRgsStsInfo>{rgs(3, 1, 8)});
    model.RgsSts.get_UsRgsCnt(go, cc, ic);
    // Id 3 lies below 1000 and counts for go. The two ids missing from the second list no longer
    // add anything.
    EXPECT_EQ(go, 1);
    EXPECT_EQ(cc + ic, 0); // the rows and the counts come from the same records
    EXPECT_EQ(model.RgsSts.rows().size(), 1);
    model.rec_RgsStcInfo(rgs(1005, 3, 4));
    model.rec_RgsStcInfo(rgs(1005, 4, 4)); // the same id twice: one row, the later numbers
    const QList<const TZrCtRgsStsInfo*> rows = model.RgsSts.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->rgs_id, 1005); // more registered first
    EXPECT_EQ(rows[0]->rgs_nowct, 4);
    // Both values come from the id: 1005 is in the second thousand, so the chess type is 1, and
    // the remainder 5 gives contest type 3.
    EXPECT_EQ(rows[0]->rgs_chstype, 1);
    EXPECT_EQ(rows[0]->rgs_cttype, 3);
}

TEST_F(AreaModel, RegistrationCountsById)
{
    TZrCtRgsStsInfo r;
    // The top of the range: 3000 still belongs to chess type 2, with level 3000 - 2000 = 1000. No
    // contest type has that level, so the type is -1, its text is the bare number and the level
    // text is empty.
    r.rgs_id = 3000;
    r.set_RgsIfId();
    EXPECT_EQ(r.rgs_chstype, 2);
    EXPECT_EQ(r.rgs_ctlevel, 1000);
    EXPECT_EQ(r.rgs_cttype, -1);
    EXPECT_EQ(r.rgs_cttypestr, "-1");
    EXPECT_EQ(r.rgs_ctlevelstr, "");
    r.rgs_id = 3001;
    // The same record is used again on purpose: the level left over from 3000 shows that a refused
    // id writes nothing.
    r.set_RgsIfId(); // out of range: unchanged
    EXPECT_EQ(r.rgs_ctlevel, 1000);
    // A user of grade 8 in Chinese chess looks up id 1011; without it the answer is 4.
    EXPECT_EQ(model.RgsSts.get_PsScrCt_NeedCt(1, 7500), 4);
    model.rec_RgsStcInfo(rgs(1011, 0, 6));
    // With the record for 1011 present, its rgs_rstct of 6 replaces the default of 4.
    EXPECT_EQ(model.RgsSts.get_PsScrCt_NeedCt(1, 7500), 6);
    TZrCtRgsStsInfo grp = TZrCtRgsStsInfo::copyOf(rgs(31, 3, 4));
    EXPECT_EQ(grp.get_RsgLimitOneStr(), ""); // only personal score contests
}

TEST_F(AreaModel, OwnScoreOfAChessTypeOnly)
{
    TKQGoUserInfo u;
    u.usScore_IC = 1234;
    // The result tells whether a score was stored. An unknown type must leave the record as it
    // was, so the old 1234 is checked after it.
    EXPECT_FALSE(TKQZRCntAreaModel::zrcnt_Rec_SelfCtScrChg(u, 7, 999)); // no such chess type
    EXPECT_EQ(u.usScore_IC, 1234);
    EXPECT_TRUE(TKQZRCntAreaModel::zrcnt_Rec_SelfCtScrChg(u, 2, 999));
    EXPECT_EQ(u.usScore_IC, 999);
}

TEST_F(AreaModel, OwnParticipations)
{
    TKQZRCntUserPtPInfo p;
    // The second field of the id is the chess type: 1 sets the cc status and leaves go alone.
    p.ctuspt_ctseqid_clrct = "2~1~5~9~d~t";
    p.ctuspt_userstus = 2;
    model.ZRCnt_SelfPtPMng.add_ScrCntInfo(p);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrcnt_sts_cc, 2);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrcnt_sts_go, 0);
    // Status 3 for the same contest takes the participation out again: the status returns to 0 and
    // the count to 0.
    p.ctuspt_userstus = 3;
    model.ZRCnt_SelfPtPMng.add_ScrCntInfo(p);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrcnt_sts_cc, 0);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrCntCount(), 0);
    TKQZRCntUserPtPInfo shortId;
    // Three fields are too few for a contest id, so no kind can be read from it and the entry
    // changes no status.
    shortId.ctuspt_ctseqid_clrct = "2~1~5";
    shortId.ctuspt_userstus = 2;
    model.ZRCnt_SelfPtPMng.add_ScrCntInfo(shortId);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrcnt_sts_cc, 0); // kind -1: no status

    TKQZRContestInfo sub;
    sub.zrcnt_seqid = "2~0~22~d";
    sub.zrcnt_nowstage = 2;
    // The sub-contest is stored, with its stage, before the accepted application that refers to
    // it.
    model.zrcnt_Rec_UpJSCntInfo(sub);
    model.zrcnt_Rec_PSJSAppOK("1~0~1~2026~1~d", sub.zrcnt_seqid);
    // Chess type 0 in the id leads to the go status, and the sub-contest is listed under the same
    // type below.
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.jscnt_sts_go, 4);
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.get_JsPsCntSeqId(0), QStringList{sub.zrcnt_seqid});
}

} // namespace

namespace {

TEST_F(AreaModel, ContestDescriptionLines)
{
    const QString ps = "2~0~5~12~d~t";
    // Rounds 1 and 3 have a game and round 2 has none, which shows that the output ends at the
    // first empty round instead of skipping it.
    model.zrcnt_Rec_PsScrCntInfo(ps, 1, {game("3~0~5~12~d~x~1~1")}, {}, {game("3~0~5~12~d~x~3~1")});
    const QStringList lines = model.ZRCnt_Mng.get_CntInfoStrLst(ps);
    // The head, then round 1 (frame, empty line, one game); an empty round 2 ends it.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "CNTWSG_PSCTST");
    EXPECT_EQ(lines[2], "   ZRGM_CNTSTAGE_1");
    // The names are the upper-case nicknames that game() makes from the ids a and b.
    EXPECT_EQ(lines[5], " 【 A 】    VS    【 B 】    ");

    TKQZRContestInfo sub;
    sub.zrcnt_seqid = "2~0~21~d";
    sub.zrcnt_allinfo = "all";
    model.zrcnt_Rec_UpJSCntInfo(sub);
    EXPECT_EQ(model.ZRCnt_Mng.get_CntInfoStrLst(sub.zrcnt_seqid).size(), 6); // an inactive league: six lines
    // No contest with this id was stored, so there are no lines at all.
    EXPECT_TRUE(model.ZRCnt_Mng.get_CntInfoStrLst("2~0~61~o~d~t").isEmpty());
}

} // namespace

namespace {

TEST_F(AreaModel, GameTextsFromTheirContest)
{
    TKQZRContestInfo sub;
    sub.zrcnt_seqid = "2~0~21~d";
    sub.zrcnt_prntseqid = "1~0~1~2026~1~d";
    sub.zrcnt_nowstage = 7;
    model.zrcnt_Rec_UpJSCntInfo(sub);
    TKQZRGameInfo g = game("3~0~21~2026~7~1~5");
    g.zrgm_cntseqid = sub.zrcnt_seqid;
    model.zrcnt_Rec_JSGame_PS({g});
    // The later update changes this record in place, so the pointer is still good for the checks
    // after it.
    TKQZRGameInfo* stored = store().get_GameInfo(g.zrgm_seqid);
    // League stage 7: no stand-off note, and the cache keeps it so after stage 8.
    EXPECT_EQ(get_GmStdOff_OpeShowStr(*stored, model.ZRCnt_Mng, false), "");
    // The stage is changed directly in the store, past the messages, so nothing empties the game's
    // cached text.
    store().get_ContestInfo(sub.zrcnt_seqid)->zrcnt_nowstage = 8;
    EXPECT_EQ(get_GmStdOff_OpeShowStr(*stored, model.ZRCnt_Mng, false), "");
    model.zrcnt_Rec_JSGame_PS({g}); // an update empties the cache
    EXPECT_EQ(get_GmStdOff_OpeShowStr(*stored, model.ZRCnt_Mng, false), "ZRGMMSG_FSTSTDADGM");
    EXPECT_EQ(get_GmStdOff_OpeShowStr(*stored, model.ZRCnt_Mng, true), "ZRGMMSG_FSTSTDADGM");
    // The contest is at stage 8 by now, yet the text says stage 7: the stage comes from the fifth
    // field of the game's id.
    EXPECT_EQ(get_GmCntInfo(*stored, model.ZRCnt_Mng),
              store().get_ContestInfo(sub.zrcnt_seqid)->zrcnt_info + " 『 ZRCNT_JSSTAGE_7 』 『 ZRCNT_LSTSHOW_TBS 』");

    // A staged contest's game without its contest.
    TKQZRGameInfo plg = game("3~0~121~o~d~t~2~3");
    // This contest is never stored. The kind's name must come from code 121 in the id, and the
    // round and table texts follow it.
    plg.zrgm_cntseqid = "2~0~121~o~d~t";
    TKQZRGameInfo* sp = model.ZRCnt_Mng.add_OneGmInfo(plg);
    EXPECT_EQ(get_GmCntInfo_FRmList(*sp, model.ZRCnt_Mng),
              "ZRCSMCT_TP_PSPLG_N 『 ZRCNT_LSTSHOW_RND 』 『 ZRCNT_LSTSHOW_TBS 』");
}

} // namespace
