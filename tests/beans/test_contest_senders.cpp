// The general bean's contest senders: the parameter texts of each request, and the
// values of the six custom-contest messages built whole.
#include "beans/CKQGnrlContestBean.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQTrsBodyReader.h"
#include "support/KQWireText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Calls the contest bean's senders and checks which of two outlets each request takes and what it
// carries. Simple requests reach the transaction port as a list of texts; requests with nested
// lists or many values reach the net sender as a finished frame, which is decoded back into a
// readable line for comparison. The fixture holds both recorders beside the bean, and they pile up
// what they receive, so a test that checks several steps clears them in between.
struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

struct TNet : TKQNetMsgSender
{
    QList<QByteArray> frames;
    // Only the first Count bytes are kept, so anything in the buffer beyond the announced length
    // stays out of the comparison.
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { frames << Buf.left(Count); }
};

// Type, operation and body of one frame.
QString frameText(const QByteArray& frame)
{
    TKQGONETSERMessage m(frame);
    // The body is read only after a successful decode. The fixed word matches none of the expected
    // lines, so a broken frame shows up as a plain text difference.
    if (!m.isDecoded())
        return "undecodable";
    // The message {12, 15} for contest "c" reads 0 2020 [S"c" [I12 I15]] N: type 0, operation
    // 2020, the body as a list, and N for the null attachment. Chained arg calls also replace
    // markers inside text already inserted, so the test bodies must not hold a percent sign
    // followed by a digit.
    return QString("%1 %2 %3 %4")
        .arg(m.get_Type())
        .arg(m.get_Head_Operation())
        .arg(kqWireText(m.MSG_Body.get()))
        .arg(kqWireText(m.MSG_Body_ATTTCH.get()));
}

struct Senders : ::testing::Test
{
    // Both recorders stand before the bean because members are initialised in the order of
    // declaration and the bean is constructed with them.
    TPort port;
    TNet net;
    // The last argument supplies the own user id when the bean asks for it. It appears as the
    // leading "me.1" in the personal score requests, while group requests such as
    // dSnd_GrpCnt_AppScrCt start with the group number instead.
    TKQGnrlContestBean bean{port, net, [] { return QStringLiteral("me.1"); }};
};

// One table covers the senders that use the transaction port. Booleans are expected as "1" or "0"
// and numbers in decimal; the 5000000000 passed to dSnd_CmC_AddIvt does not fit in 32 bits, so the
// row fails if the amount is narrowed on the way. The two overloads of that sender share one
// transaction and differ in the last text, a number in one row and a name in the other.
TEST_F(Senders, ParameterTextsInOrder)
{
    struct Case
    {
        // The rows fill this with generic lambdas, whose auto parameter is fixed to the bean type
        // by this signature.
        std::function<void(TKQGnrlContestBean&)> call;
        KQTrs trs;
        QStringList texts;
    } cases[] = {
        {[](auto& b) { b.dSnd_ScrCnt_AppPtp(1, 7); }, KQTrs::TSAct_ZRCntAppPsScr, {"me.1", "1", "7"}},
        {[](auto& b) { b.dSnd_ScrCnt_Cancel(0); }, KQTrs::TSAct_ZRCntCnlPsScr, {"me.1", "0"}},
        {[](auto& b) { b.dSnd_GrpCnt_AppScrCt(400, 3, {}); }, KQTrs::TSAct_ZRCntAppGrpScr, {"400", "3"}},
        {[](auto& b) {
             // List items follow the fixed texts flat, one text each, with no count before them:
             // {"u1", "u2"} gives four texts in all, and the empty list in the row before gives
             // just "400" and "3".
             b.dSnd_GrpCnt_AppScrCt(400, 3, {"u1", "u2"});
         },
         KQTrs::TSAct_ZRCntAppGrpScr,
         {"400", "3", "u1", "u2"}},
        {[](auto& b) { b.dSnd_GrpCnt_CnlScrCt(400, 3); }, KQTrs::TSAct_ZRCntCnlGrpScr, {"400", "3"}},
        {[](auto& b) { b.dSnd_ScrCnt_Active(2); }, KQTrs::TSAct_ZRCnt_ScrCntActive, {"2"}},
        {[](auto& b) { b.dSnd_GrpScrRgsList(0); }, KQTrs::TSAct_GrpScrRgsIF, {"0"}},
        {[](auto& b) { b.dSnd_DBScrCnt_AppPtp(2); }, KQTrs::TSAct_RgsDBScrCT, {"me.1", "2", "0"}},
        {[](auto& b) { b.dSnd_DBScrCnt_Cancel(1); }, KQTrs::TSAct_RgsDBScrCTCnl, {"me.1", "1"}},
        {[](auto& b) { b.dSnd_IsAgree_DbScrGm(55, "c", true); }, KQTrs::TSAct_ZRDbScrIsAgree, {"55", "c", "1"}},
        {[](auto& b) { b.dSnd_IniScoreUs(1, 2, 3); }, KQTrs::TSAct_ZRCnt_UsScrIni, {"1", "2", "3"}},
        {[](auto& b) { b.dSnd_JSPSCnt_Create(1, "note"); }, KQTrs::TSAct_ZRCntCrtNewPsJS, {"1", "note"}},
        {[](auto& b) { b.dSnd_JSPSCnt_Del("root", "sub", true, false); },
         KQTrs::TSAct_ZRCntPsJSDel,
         {"root", "sub", "1", "0"}},
        {[](auto& b) { b.dSnd_JSPSCnt_StgMng("r", "s", 2); }, KQTrs::TSAct_ZRCntPsJSStgOpe, {"r", "s", "2"}},
        {[](auto& b) { b.dSnd_JSPSCnt_GMActive("r", "s", 1); }, KQTrs::TSAct_ZRCntPsJSGmActv, {"r", "s", "1"}},
        {[](auto& b) { b.dSnd_JSCnt_UpdInfo("r", "s", "a", "b", "c"); },
         KQTrs::TSAct_ZRCntJSInfUpd,
         {"r", "s", "a", "b", "c"}},
        {[](auto& b) { b.dSnd_JSPSCnt_VtIfLst("r", "s"); }, KQTrs::TSAct_ZRCntPsJSVtbIf, {"r", "s"}},
        {[](auto& b) {
             // Here too the items come last, after the number 4 and the note, so the fixed texts
             // keep their positions whatever the length of the list.
             b.dSnd_JSPSCnt_VtIfOpe("r", "s", 4, "n", {"v1", "v2"});
         },
         KQTrs::TSAct_ZRCntPsJSVtbOpe,
         {"r", "s", "4", "n", "v1", "v2"}},
        {[](auto& b) { b.dSnd_JSCnt_UsPtpInfo(true, "bob"); }, KQTrs::TSAct_ZRCntUsJSPtpIf, {"1", "bob"}},
        {[](auto& b) { b.dSnd_JSPSCnt_AppPt("root"); }, KQTrs::TSAct_ZRCntUsAppPsJS, {"root"}},
        {[](auto& b) { b.dSnd_JSPSCnt_RdyGm("c"); }, KQTrs::TSAct_ZRCntReadyPsJSGm, {"c"}},
        {[](auto& b) { b.dSnd_JSPSCnt_CnclRdyGm("c"); }, KQTrs::TSAct_ZRCntCnlRdPsJSGm, {"c"}},
        {[](auto& b) { b.dSnd_JSGrpCnt_Create(2, "g"); }, KQTrs::TSAct_ZRCntCrtNewGrpJS, {"2", "g"}},
        {[](auto& b) { b.dSnd_JSGRPCnt_Del("r", "s", false, true); }, KQTrs::TSAct_ZRCntGrpJSDel, {"r", "s", "0", "1"}},
        {[](auto& b) { b.dSnd_JSGRPCnt_StgMng("r", "s", 0); }, KQTrs::TSAct_ZRCntGrpJSStgOpe, {"r", "s", "0"}},
        {[](auto& b) { b.dSnd_JSGRPCnt_VtIfLst("r", "s"); }, KQTrs::TSAct_ZRCntGrpJSNmVtbIf, {"r", "s"}},
        {[](auto& b) { b.dSnd_JsCtGrpVt_ClrUsVtInfo("c", "p"); }, KQTrs::TSAct_ZRCntGrpJSCVtbClrIf, {"c", "p"}},
        {[](auto& b) { b.dSnd_JSGRPCnt_VtIfOpe("r", "s", 6, "n", {}); },
         KQTrs::TSAct_ZRCntGrpJSVtbOpe,
         {"r", "s", "6", "n"}},
        {[](auto& b) { b.dSnd_GrpCnt_JSCtInfo(401); }, KQTrs::TSAct_ZRCntGrpJSPtpIf, {"401"}},
        {[](auto& b) { b.dSnd_GrpCnt_HisInfo(401); }, KQTrs::TSAct_ZRCntGrpCtScrStcs, {"401"}},
        {[](auto& b) { b.dSnd_GrpCnt_AppJSPtp("r", "c", 401, 2); }, KQTrs::TSAct_ZRCntAppGrpJS, {"r", "c", "401", "2"}},
        {[](auto& b) { b.dSnd_GrpCnt_AppUsVtp("r", "c", 401, 2, {}); },
         KQTrs::TSAct_ZRCntGrpAppUsCTb,
         {"r", "c", "401", "2"}},
        {[](auto& b) { b.dSnd_CntUsListInfo("c"); }, KQTrs::TSAct_ZRCntPSJSUsLst, {"c"}},
        {[](auto& b) { b.dSnd_CntJSPSRstListInfo("c"); }, KQTrs::TSAct_ZRCntPSJSRstLst, {"c"}},
        {[](auto& b) { b.dSnd_CntJSGRPRstListInfo("c"); }, KQTrs::TSAct_ZRCntGRPJSRstLst, {"c"}},
        {[](auto& b) { b.dSnd_JSCnt_UpdUsPtpInfo(false, "Bob", "c"); },
         KQTrs::TSAct_ZRCntUsPsJsCrPtf,
         {"0", "Bob", "c"}},
        {[](auto& b) { b.dSnd_CmC_ApClrIf(0, "c"); }, KQTrs::TSAct_CmC_ApClrIf, {"0", "c"}},
        {[](auto& b) { b.dSnd_CmC_Ope("c", 3); }, KQTrs::TSAct_CmC_OwnOpe, {"c", "3"}},
        {[](auto& b) {
             // With a single fixed text in front, the names start at the second place.
             b.dSnd_CmC_RgsUsUpd("c", {"a", "b"});
         },
         KQTrs::TSAct_CmC_RgsUsUpd,
         {"c", "a", "b"}},
        {[](auto& b) { b.dSnd_CmC_AppRgs("c", 2); }, KQTrs::TSAct_CmC_AppRgs, {"c", "2"}},
        {[](auto& b) { b.dSnd_CmC_AddIvt("c", 9, 5000000000LL, 1); },
         KQTrs::TSAct_CmC_AddIvt,
         {"c", "9", "5000000000", "1"}},
        {[](auto& b) { b.dSnd_CmC_AddIvt("c", 0, 20000, QStringLiteral("Aiko")); },
         KQTrs::TSAct_CmC_AddIvt,
         {"c", "0", "20000", "Aiko"}},
        {[](auto& b) { b.dSnd_CmC_UpdIvt("c", QStringLiteral("2"), 10000); },
         KQTrs::TSAct_CmC_OwnUpdIvt,
         {"c", "2", "10000"}},
        {[](auto& b) { b.dSnd_CmC_UpdIvt("c", QStringLiteral("Aiko"), 10000); },
         KQTrs::TSAct_CmC_OwnUpdIvt,
         {"c", "Aiko", "10000"}},
        {[](auto& b) { b.dSnd_CmC_StgIfUpd("c", "stage"); }, KQTrs::TSAct_CmC_StgIfUpd, {"c", "stage"}},
        {[](auto& b) { b.dSnd_CmC_GmTmUpd("c", 900, 30, 20, 3); },
         KQTrs::TSAct_CmC_GmTmUpd,
         {"c", "900", "30", "20", "3"}},
        {[](auto& b) { b.dSnd_CmC_GdbNmOver("c"); }, KQTrs::TSAct_CmC_GdbNmOver, {"c"}},
        {[](auto& b) { b.dSnd_Cmc_MngPreDel("c", "why"); }, KQTrs::TSAct_CmC_MngPreDel, {"c", "why"}},
        {[](auto& b) { b.dSnd_Cmc_MngDestroy("c"); }, KQTrs::TSAct_CmC_MngDestroy, {"c"}},
        {[](auto& b) { b.dSnd_CmC_RgsUsMove("c", 1, 2, {"u"}); }, KQTrs::TSAct_CmC_RgsUsMove, {"c", "1", "2", "u"}},
        {[](auto& b) { b.dSnd_Cmc_PlgRdyOrNotGm("c", false); }, KQTrs::TSAct_CmC_PGmRdyOrNt, {"c", "0"}},
        {[](auto& b) { b.dSnd_Cmc_PlgActvGm("c", true); }, KQTrs::TSAct_CmC_PGmActvOrNt, {"c", "1"}},
    };
    for (const Case& c : cases) {
        // Bean and port are shared by all rows, so the record of the previous row has to go before
        // the size is checked.
        port.sent.clear();
        c.call(bean);
        ASSERT_EQ(port.sent.size(), 1);
        // The rows have no names; the printed transaction number tells which one failed.
        EXPECT_EQ(port.sent.first().first, c.trs) << int(c.trs);
        EXPECT_EQ(port.sent.first().second, c.texts) << int(c.trs);
    }
    // Checked once after the loop, because frames are not cleared between rows: a single frame
    // from any row would still be here.
    EXPECT_TRUE(net.frames.isEmpty());
}

TEST_F(Senders, CreationBodyHoldsAllNineteenValues)
{
    // Three fields are left at their defaults on purpose of the comparison below: they appear as
    // the two B0 after I10000 and as the empty S"" after the note. A changed default would
    // therefore alter the expected line.
    TKQGnrlContestBean::TCreation c;
    c.cmcname = "Cup";
    c.cmctp = 12;
    c.chstp = 1;
    c.stdopmk = 2;
    c.rndcut = 1;
    c.usrgsmny = 100;
    c.ownoffer = 500000;
    // A text although it looks like a number, so it must go out as S"1" and not as I1.
    c.ownasgwn = "1";
    c.pmtactmny = true;
    c.actminct = 10000;
    c.maxct = 1;
    c.cmcnote = "note";
    // The four time values travel as one nested list in the order all, stp, scnd, scount: [I900
    // I30 I20 I3]. They count as a single value of the nineteen.
    c.cmctmruobj.tm_all = 900;
    c.cmctmruobj.tm_stp = 30;
    c.cmctmruobj.tm_scnd = 20;
    c.cmctmruobj.tm_scount = 3;
    c.dbstnms = {"East", "West"};
    bean.dSnd_CmC_AppCrt(c);
    ASSERT_EQ(net.frames.size(), 1);
    // Compares the entire body, so a value added, dropped or moved fails here. The lists that were
    // not filled still hold their places: [] for rgslmtlst and [B0 B0 []] for rwdmng.
    EXPECT_EQ(frameText(net.frames.first()),
              "0 3800 [S\"Cup\" I12 I1 I2 I1 I100 I500000 S\"1\" B1 I10000 B0 B0 I1 S\"note\" S\"\" [I900 I30 I20 I3] "
              "[S\"East\" S\"West\"] [] [B0 B0 []]] N");

    // The same object is sent again with its last two values filled. Each entry becomes a number
    // with its own list, so {3, {"a", "b"}} turns into [I3 [S"a" S"b"]], and {5, {}} keeps an
    // empty list as [I5 []].
    c.rgslmtlst = {{3, {"a", "b"}}, {5, {}}};
    // This flag is the second of the two booleans that lead the last value, hence B0 B1 in the
    // expected ending.
    c.rwdmng.Is_RwdRulVad = true;
    c.rwdmng.rwd_list = {{1, 30000, 2}, {2, 10000, 0}};
    net.frames.clear();
    bean.dSnd_CmC_AppCrt(c);
    // value(0) yields an empty array when nothing was sent, where indexing would read out of
    // range.
    const QString t = frameText(net.frames.value(0));
    // Only the ending is compared, since the values before it were not touched after the full
    // check above.
    EXPECT_TRUE(t.endsWith("[[I3 [S\"a\" S\"b\"]] [I5 []]] [B0 B1 [[I1 I30000 I2] [I2 I10000 I0]]]] N"))
        << qPrintable(t);
    EXPECT_TRUE(port.sent.isEmpty());
}

TEST_F(Senders, MessagesWithLists)
{
    bean.dSnd_Cmc_MngRmDel("c", {12, 15});
    bean.dSnd_Cmc_MngVdCnt("c", 2, {401});
    // The columns are handed over by pointer, so these objects must live until the sender has
    // returned. In the frame each column is a list around its list of texts: r3 becomes [[S"c"]].
    const TDbListStrPkg r1(QStringList{"a", "b"}), r3(QStringList{"c"});
    bean.dSnd_CmC_CsVtbLst("c", 1, {&r1, &r3});
    // The boolean is the last argument but goes out before the note: the body reads S"c" I4 B1
    // S"note" and then the names.
    bean.dSnd_CmC_VtbOpe("c", 4, "note", {"g1", "g2"}, true);
    bean.dSnd_Cmc_MngURgsOpe("c", 2, {});
    bean.dSnd_Cmc_MngURgsOpe("c", 2, {"ann"});
    // Six calls were made; ASSERT guards the indexing that follows.
    ASSERT_EQ(net.frames.size(), 5); // no message without nicknames
    EXPECT_EQ(frameText(net.frames[0]), "0 2020 [S\"c\" [I12 I15]] N");
    EXPECT_EQ(frameText(net.frames[1]), "0 3825 [S\"c\" I2 [I401]] N");
    EXPECT_EQ(frameText(net.frames[2]), "0 3830 [S\"c\" I1 [[[S\"a\" S\"b\"]] [[S\"c\"]]]] N");
    EXPECT_EQ(frameText(net.frames[3]), "0 3833 [S\"c\" I4 B1 S\"note\" [S\"g1\" S\"g2\"]] N");
    EXPECT_EQ(frameText(net.frames[4]), "0 3857 [S\"c\" I2 [S\"ann\"]] N");
    // A missing column goes out empty in its place, so the later columns keep theirs.
    net.frames.clear();
    bean.dSnd_CmC_CsVtbLst("c", 1, {&r1, nullptr, &r3});
    bean.dSnd_CmC_CsVtbLst("c", 1, {nullptr});
    ASSERT_EQ(net.frames.size(), 2);
    EXPECT_EQ(frameText(net.frames[0]), "0 3830 [S\"c\" I1 [[[S\"a\" S\"b\"]] [[]] [[S\"c\"]]]] N");
    // A lone missing column still counts as one column, so the outer list holds one entry and is
    // not empty.
    EXPECT_EQ(frameText(net.frames[1]), "0 3830 [S\"c\" I1 [[[]]]] N");
    bean.dSnd_Cmc_MngURgsOpe("c", 2, {"ann"});
    // The whole frame of the last, byte by byte: length, then [I0, [I3857], body, Null].
    ASSERT_EQ(net.frames.size(), 3);
    // The lines above go through the decoder first. Comparing the raw bytes checks the encoding
    // and the length field without relying on it. Index 2 is right because the two frames before
    // it were not cleared.
    EXPECT_EQ(net.frames[2].toHex(' '),
              QByteArray("00 00 00 42 30 00 00 00 3d 02 00 00 00 04 00 00 00 00 30 00 00 00 09 02 00 00 00 04 00 00 "
                         "0f 11 30 00 00 00 1c 04 00 00 00 01 63 02 00 00 00 04 00 00 00 02 30 00 00 00 08 04 00 00 "
                         "00 03 61 6e 6e 05 00 00 00 00"));
}

} // namespace
