// The Chinese-chess bean's requests of the play road: each sender's transaction and
// texts in wire order, and the owner's colour at the start.
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

struct Case
{
    const char* name;
    std::function<void(TKQCChsTrsBean&)> call;
    KQTrs trs;
    QStringList texts;
};

TKQCChsGameRuleInfo rule()
{
    TKQCChsGameRuleInfo r;
    r.time_base = 20;
    r.time_step = 60;
    r.time_sec = 30;
    r.game_type = 2;
    r.regt_count = 3;
    r.stone_col = 0;
    return r;
}

} // namespace

TEST(CChsBeanSend, TextsInWireOrder)
{
    using T = KQTrs;
    const Case cases[] = {
        {"apply", [](auto& b) { b.dotrs_CChsGMApply("bob"); }, T::TKQGONTAct_CChsGameApply, {"bob"}},
        {"answer", [](auto& b) { b.dotrs_CChsSdRspGMApply(5, "al"); }, T::TKQGONTAct_CChsRspGameApply, {"5", "al"}},
        {"game type", [](auto& b) { b.dSnd_GmTpSel_CC(2, "al"); }, T::TSAct_GmTpSel_CC, {"2", "al"}},
        {"proposal",
         [](auto& b) { b.dotrs_CChsSdGmConsult(-202, rule()); },
         T::TKQAct_CChsGmConsult,
         {"-202", "20", "60", "30", "2", "3", "0"}},
        {"refusal", [](auto& b) { b.dotrs_CChsSdGmConsultResult(true, 7); }, T::TKQAct_CChsGmCstResult, {"1", "7"}},
        {"agreement", [](auto& b) { b.dotrs_CChsSdGmConsultResult(false, 7); }, T::TKQAct_CChsGmCstResult, {"0", "7"}},
        {"counter",
         [](auto& b) { b.dotrs_CChsSdEditGmConsult(7, rule()); },
         T::TKQAct_CChsGmCstEdit,
         {"7", "20", "60", "30", "2", "3", "0"}},
        {"start", [](auto& b) { b.dotrs_CChsSdGMPlayStart(7, "al"); }, T::TKQAct_CChsGmStCol, {"7", "al"}},
        {"owner rematch", [](auto& b) { b.dotrs_CChsRmOwnerRspReGm(7, true); }, T::TKQAct_CCHSOwnerReGm, {"7", "1"}},
        {"rival rematch", [](auto& b) { b.dotrs_CChsRmRivalRspReGm(7, false); }, T::TKQAct_CCHSRivalReGm, {"7", "0"}},
        {"rematch start", [](auto& b) { b.dotrs_CChsReqReGmStart(7); }, T::TKQAct_CCHSOwnerReqReGm, {"7"}},
        {"continued owner",
         [](auto& b) { b.dotrs_CChsRmOwnerRspReGm_CT(7, false); },
         T::TKQAct_CCHSOwnerReGm_CT,
         {"7", "0"}},
        {"continued rival",
         [](auto& b) { b.dotrs_CChsRmRivalRspReGm_CT(7, true); },
         T::TKQAct_CCHSRivalReGm_CT,
         {"7", "1"}},
        {"continued start", [](auto& b) { b.dotrs_CChsReqReGmStart_CT(7); }, T::TKQAct_CCHSOwnerReqReGm_CT, {"7"}},
        {"draw by rule", [](auto& b) { b.dotrs_CChsGm_AppRuleEqGm(7); }, T::TKQAct_CChsGmRuleGeEq, {"7"}},
        {"create room", [](auto& b) { b.dotrs_CChsAppCrtGmRm("", true, ""); }, T::TKQAct_CCHSCRTGMRM, {"", "1", ""}},
        {"disconnect time-out",
         [](auto& b) { b.dotrs_CChsAppUsDisconTmFlow(7); },
         T::TKQGONTAct_DisConUserOverTime,
         {"7"}},
        {"review start", [](auto& b) { b.dts_CChsAppStartFP_FP(7); }, T::TSAct_CCHSFPStart, {"7"}},
        {"review back", [](auto& b) { b.dts_CChsAppBKOne_FP(7, -1); }, T::TSAct_CCHSFPGoPres, {"7", "-1"}},
        {"review back 5", [](auto& b) { b.dts_CChsAppBK5_FP(7, 3); }, T::TSAct_CCHSFPGoPres5, {"7", "3"}},
        {"review start of game", [](auto& b) { b.dts_CChsAppBKST_FP(7); }, T::TSAct_CCHSFPGoStart, {"7"}},
        {"review next", [](auto& b) { b.dts_CChsAppFDOne_FP(7, 4); }, T::TSAct_CCHSFPGoNext, {"7", "4"}},
        {"review next 5", [](auto& b) { b.dts_CChsAppFD5_FP(7, 9); }, T::TSAct_CCHSFPGoNext5, {"7", "9"}},
        {"review end", [](auto& b) { b.dts_CChsAppFDED_FP(7, 40); }, T::TSAct_CCHSFPGoEnd, {"7", "40"}},
        {"study on", [](auto& b) { b.dts_CChsAppStdyBgn_FP(7); }, T::TSAct_CCHSFPBGStudy, {"7"}},
        {"study off", [](auto& b) { b.dts_CChsAppStdyOvr_FP(7); }, T::TSAct_CCHSFPEDStudy, {"7"}},
        {"give the board", [](auto& b) { b.dts_CChsAppSelDsChgUs_FP(7, "cy"); }, T::TSAct_CCHSFPSelChger, {"7", "cy"}},
        {"take the board", [](auto& b) { b.dts_CChsAppWDChgPower_FP(7); }, T::TSAct_CCHSFPUnSelChger, {"7"}},
        {"study move",
         [](auto& b) { b.dts_CChsAppMoveStone_FP(7, QPoint(1, 7), QPoint(4, 7)); },
         T::TSAct_CCHSFPMvStone,
         {"7", "1", "7", "4", "7"}},
        {"mark",
         [](auto& b) { b.dts_CChsAppAddMark_FP(7, QPoint(2, 3), "A"); },
         T::TSAct_CCHSFPAddMark,
         {"7", "A", "2", "3"}},
        {"clear marks", [](auto& b) { b.dts_CChsAppClrMark_FP(7); }, T::TSAct_CCHSFPClrMark, {"7"}},
        {"review over", [](auto& b) { b.dts_CChsAppEndFP_FP(7); }, T::TSAct_CCHSFPEnd, {"7"}},
    };
    for (const Case& c : cases) {
        TPort port;
        TKQCChsTrsBean bean(port);
        c.call(bean);
        ASSERT_EQ(port.sent.size(), 1) << c.name;
        EXPECT_EQ(port.sent[0].first, c.trs) << c.name;
        EXPECT_EQ(port.sent[0].second, c.texts) << c.name;
    }
}

TEST(CChsBeanSend, OwnersColourDrawnOnlyWhenOpen)
{
    EXPECT_EQ(TKQCChsTrsBean::drawColour(1, 1), 1);
    EXPECT_EQ(TKQCChsTrsBean::drawColour(2, 0), 2);
    EXPECT_EQ(TKQCChsTrsBean::drawColour(0, 1), 2);
    EXPECT_EQ(TKQCChsTrsBean::drawColour(0, 0), 1);
}

// The teacher's lesson board: every operation's request, the room number first.
TEST(ChessBeanSend, LessonOperations)
{
    using KQScl::Op;
    struct Row
    {
        Op op;
        QStringList values;
        KQTrs cc, ic;
    };
    const Row rows[] = {
        {Op::CLBD, {}, KQTrs::TSAct_CCHSSCLCLBD, KQTrs::TSAct_ICHSSCLCLBD},
        {Op::CBADST, {"4", "9", "1", "1"}, KQTrs::TSAct_CCHSSCLCBADST, KQTrs::TSAct_ICHSSCLCBADST},
        {Op::CBADMK, {"A", "0", "0"}, KQTrs::TSAct_CCHSSCLCBADMK, KQTrs::TSAct_ICHSSCLCBADMK},
        {Op::LDQP, {"<qipu/>"}, KQTrs::TSAct_CCHSSCLLDQP, KQTrs::TSAct_ICHSSCLLDQP},
        {Op::GOSTART, {"0"}, KQTrs::TSAct_CCHSSCLGOSTART, KQTrs::TSAct_ICHSSCLGOSTART},
        {Op::GOSTEP, {"1", "7", "4", "7"}, KQTrs::TSAct_CCHSSCLGOSTEP, KQTrs::TSAct_ICHSSCLGOSTEP},
        {Op::STDED, {}, KQTrs::TSAct_CCHSSCLSTDED, KQTrs::TSAct_ICHSSCLSTDED},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(KQScl::opName(r.op));
        TPort cp, ip;
        TKQCChsTrsBean cc(cp);
        TKQIChsTrsBean ic(ip);
        cc.dts_CChsSclApp(r.op, 12, r.values);
        ic.dts_IChsSclApp(r.op, 12, r.values);
        const QStringList texts = QStringList{"12"} + r.values;
        ASSERT_EQ(cp.sent.size(), 1);
        ASSERT_EQ(ip.sent.size(), 1);
        EXPECT_EQ(cp.sent[0].first, r.cc);
        EXPECT_EQ(ip.sent[0].first, r.ic);
        EXPECT_EQ(cp.sent[0].second, texts);
        EXPECT_EQ(ip.sent[0].second, texts);
    }
}
