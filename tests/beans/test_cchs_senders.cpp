// The play-road requests of both chess beans: each sender's transaction of each game and
// its texts in wire order (the same for both games but for the chess moves' promotion
// code), and the owner's colour at the start.
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the connection. A bean hands its requests to the port it was built with, so
// recording them here shows exactly what would go out, with no server involved.
struct TPort : TKQTrsSendPort
{
    // Kept in the order of the calls, each transaction with its own texts, so a sender that sends
    // twice or not at all shows up in the size.
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

// One request of both games: the call on each bean, each game's transaction and the
// texts both send.
struct Case
{
    // Goes into the failure messages, the one way to tell which row of the long table failed.
    const char* name;
    // The table writes its calls as generic lambdas. The parameter type of the std::function fixes
    // what auto stands for, so each lambda is compiled against its own bean, and a sender that is
    // missing or takes other arguments already fails the build.
    std::function<void(TKQCChsTrsBean&)> cc;
    std::function<void(TKQIChsTrsBean&)> ic;
    // Kept apart because nearly every request has its own transaction per game. The disconnect
    // time-out is the exception: both beans send the same one.
    KQTrs cctrs, ictrs;
    // Held once for both games. A request whose texts differ between the games, such as a move
    // with a promotion code, cannot be a row of this table and is tested on its own below.
    QStringList texts;
};

// Serves both rule types, which share these field names. The six values all differ, so two fields
// swapped on the wire would change the expected texts; give a new field a value of its own too.
template <class Rule>
Rule rule()
{
    Rule r;
    r.time_base = 20;
    r.time_step = 60;
    r.time_sec = 30;
    r.game_type = 2;
    r.regt_count = 3;
    // Zero is a real value on the wire: the proposal has to end with the text "0" and must not
    // drop it.
    r.stone_col = 0;
    return r;
}

// Checks one request from call to texts. Bean has to be named by the caller since it appears in no
// parameter, while the type of the call is deduced.
template <class Bean, class Call>
void expectSent(const char* name, const Call& call, KQTrs trs, const QStringList& texts)
{
    // A fresh port for each request, so the count of one holds for this call alone. It is declared
    // before the bean that refers to it and is thus destroyed after it.
    TPort port;
    Bean bean(port);
    call(bean);
    // Guards the two reads of sent[0] below. When it fails it leaves this helper only, so the loop
    // over the table goes on and reports the remaining rows as well.
    ASSERT_EQ(port.sent.size(), 1) << name;
    EXPECT_EQ(port.sent[0].first, trs) << name;
    // Compares the whole list, so order, number of texts and empty ones all count.
    EXPECT_EQ(port.sent[0].second, texts) << name;
}

} // namespace

// Pins down the request format of both beans row by row. The expected texts are written out by
// hand and not computed from the arguments, so a changed order or conversion in a sender cannot
// slip through.
TEST(ChessBeanSend, TextsInWireOrder)
{
    using T = KQTrs;
    // Numbers go out as signed decimal text, as in "-202" or "-1", and flags as "1" or "0"; a
    // refusal is the flag set and an agreement the flag clear. Empty strings keep their place:
    // creating a room with no texts still sends three entries, "", "1" and "". The texts mostly
    // follow the order of the arguments, but the review mark does not: it is called with room,
    // point and letter and sends 7, A, 2, 3, the letter before the coordinates.
    const Case cases[] = {
        {"apply",
         [](auto& b) { b.dotrs_CChsGMApply("bob"); },
         [](auto& b) { b.dotrs_IChsGMApply("bob"); },
         T::TKQGONTAct_CChsGameApply,
         T::TKQGONTAct_IChsGameApply,
         {"bob"}},
        {"answer",
         [](auto& b) { b.dotrs_CChsSdRspGMApply(5, "al"); },
         [](auto& b) { b.dotrs_IChsSdRspGMApply(5, "al"); },
         T::TKQGONTAct_CChsRspGameApply,
         T::TKQGONTAct_IChsRspGameApply,
         {"5", "al"}},
        {"game type",
         [](auto& b) { b.dSnd_GmTpSel_CC(2, "al"); },
         [](auto& b) { b.dSnd_GmTpSel_IC(2, "al"); },
         T::TSAct_GmTpSel_CC,
         T::TSAct_GmTpSel_IC,
         {"2", "al"}},
        {"proposal",
         [](auto& b) { b.dotrs_CChsSdGmConsult(-202, rule<TKQCChsGameRuleInfo>()); },
         [](auto& b) { b.dotrs_IChsSdGmConsult(-202, rule<TKQIChsGameRuleInfo>()); },
         T::TKQAct_CChsGmConsult,
         T::TKQAct_IChsGmConsult,
         {"-202", "20", "60", "30", "2", "3", "0"}},
        {"refusal",
         [](auto& b) { b.dotrs_CChsSdGmConsultResult(true, 7); },
         [](auto& b) { b.dotrs_IChsSdGmConsultResult(true, 7); },
         T::TKQAct_CChsGmCstResult,
         T::TKQAct_IChsGmCstResult,
         {"1", "7"}},
        {"agreement",
         [](auto& b) { b.dotrs_CChsSdGmConsultResult(false, 7); },
         [](auto& b) { b.dotrs_IChsSdGmConsultResult(false, 7); },
         T::TKQAct_CChsGmCstResult,
         T::TKQAct_IChsGmCstResult,
         {"0", "7"}},
        {"counter",
         [](auto& b) { b.dotrs_CChsSdEditGmConsult(7, rule<TKQCChsGameRuleInfo>()); },
         [](auto& b) { b.dotrs_IChsSdEditGmConsult(7, rule<TKQIChsGameRuleInfo>()); },
         T::TKQAct_CChsGmCstEdit,
         T::TKQAct_IChsGmCstEdit,
         {"7", "20", "60", "30", "2", "3", "0"}},
        {"start",
         [](auto& b) { b.dotrs_CChsSdGMPlayStart(7, "al"); },
         [](auto& b) { b.dotrs_IChsSdGMPlayStart(7, "al"); },
         T::TKQAct_CChsGmStCol,
         T::TKQAct_IChsGmStCol,
         {"7", "al"}},
        {"owner rematch",
         [](auto& b) { b.dotrs_CChsRmOwnerRspReGm(7, true); },
         [](auto& b) { b.dotrs_IChsRmOwnerRspReGm(7, true); },
         T::TKQAct_CCHSOwnerReGm,
         T::TKQAct_ICHSOwnerReGm,
         {"7", "1"}},
        {"rival rematch",
         [](auto& b) { b.dotrs_CChsRmRivalRspReGm(7, false); },
         [](auto& b) { b.dotrs_IChsRmRivalRspReGm(7, false); },
         T::TKQAct_CCHSRivalReGm,
         T::TKQAct_ICHSRivalReGm,
         {"7", "0"}},
        {"rematch start",
         [](auto& b) { b.dotrs_CChsReqReGmStart(7); },
         [](auto& b) { b.dotrs_IChsReqReGmStart(7); },
         T::TKQAct_CCHSOwnerReqReGm,
         T::TKQAct_ICHSOwnerReqReGm,
         {"7"}},
        {"continued owner",
         [](auto& b) { b.dotrs_CChsRmOwnerRspReGm_CT(7, false); },
         [](auto& b) { b.dotrs_IChsRmOwnerRspReGm_CT(7, false); },
         T::TKQAct_CCHSOwnerReGm_CT,
         T::TKQAct_ICHSOwnerReGm_CT,
         {"7", "0"}},
        {"continued rival",
         [](auto& b) { b.dotrs_CChsRmRivalRspReGm_CT(7, true); },
         [](auto& b) { b.dotrs_IChsRmRivalRspReGm_CT(7, true); },
         T::TKQAct_CCHSRivalReGm_CT,
         T::TKQAct_ICHSRivalReGm_CT,
         {"7", "1"}},
        {"continued start",
         [](auto& b) { b.dotrs_CChsReqReGmStart_CT(7); },
         [](auto& b) { b.dotrs_IChsReqReGmStart_CT(7); },
         T::TKQAct_CCHSOwnerReqReGm_CT,
         T::TKQAct_ICHSOwnerReqReGm_CT,
         {"7"}},
        {"draw by rule",
         [](auto& b) { b.dotrs_CChsGm_AppRuleEqGm(7); },
         [](auto& b) { b.dotrs_IChsGm_AppRuleEqGm(7); },
         T::TKQAct_CChsGmRuleGeEq,
         T::TKQAct_IChsGmRuleGeEq,
         {"7"}},
        {"create room",
         [](auto& b) { b.dotrs_CChsAppCrtGmRm("", true, ""); },
         [](auto& b) { b.dotrs_IChsAppCrtGmRm("", true, ""); },
         T::TKQAct_CCHSCRTGMRM,
         T::TKQAct_ICHSCRTGMRM,
         {"", "1", ""}},
        {"disconnect time-out",
         [](auto& b) { b.dotrs_CChsAppUsDisconTmFlow(7); },
         [](auto& b) { b.dotrs_IChsAppUsDisconTmFlow(7); },
         T::TKQGONTAct_DisConUserOverTime,
         T::TKQGONTAct_DisConUserOverTime,
         {"7"}},
        {"review start",
         [](auto& b) { b.dts_CChsAppStartFP_FP(7); },
         [](auto& b) { b.dts_IChsAppStartFP_FP(7); },
         T::TSAct_CCHSFPStart,
         T::TSAct_ICHSFPStart,
         {"7"}},
        {"review back",
         [](auto& b) { b.dts_CChsAppBKOne_FP(7, -1); },
         [](auto& b) { b.dts_IChsAppBKOne_FP(7, -1); },
         T::TSAct_CCHSFPGoPres,
         T::TSAct_ICHSFPGoPres,
         {"7", "-1"}},
        {"review back 5",
         [](auto& b) { b.dts_CChsAppBK5_FP(7, 3); },
         [](auto& b) { b.dts_IChsAppBK5_FP(7, 3); },
         T::TSAct_CCHSFPGoPres5,
         T::TSAct_ICHSFPGoPres5,
         {"7", "3"}},
        {"review start of game",
         [](auto& b) { b.dts_CChsAppBKST_FP(7); },
         [](auto& b) { b.dts_IChsAppBKST_FP(7); },
         T::TSAct_CCHSFPGoStart,
         T::TSAct_ICHSFPGoStart,
         {"7"}},
        {"review next",
         [](auto& b) { b.dts_CChsAppFDOne_FP(7, 4); },
         [](auto& b) { b.dts_IChsAppFDOne_FP(7, 4); },
         T::TSAct_CCHSFPGoNext,
         T::TSAct_ICHSFPGoNext,
         {"7", "4"}},
        {"review next 5",
         [](auto& b) { b.dts_CChsAppFD5_FP(7, 9); },
         [](auto& b) { b.dts_IChsAppFD5_FP(7, 9); },
         T::TSAct_CCHSFPGoNext5,
         T::TSAct_ICHSFPGoNext5,
         {"7", "9"}},
        {"review end",
         [](auto& b) { b.dts_CChsAppFDED_FP(7, 40); },
         [](auto& b) { b.dts_IChsAppFDED_FP(7, 40); },
         T::TSAct_CCHSFPGoEnd,
         T::TSAct_ICHSFPGoEnd,
         {"7", "40"}},
        {"study on",
         [](auto& b) { b.dts_CChsAppStdyBgn_FP(7); },
         [](auto& b) { b.dts_IChsAppStdyBgn_FP(7); },
         T::TSAct_CCHSFPBGStudy,
         T::TSAct_ICHSFPBGStudy,
         {"7"}},
        {"study off",
         [](auto& b) { b.dts_CChsAppStdyOvr_FP(7); },
         [](auto& b) { b.dts_IChsAppStdyOvr_FP(7); },
         T::TSAct_CCHSFPEDStudy,
         T::TSAct_ICHSFPEDStudy,
         {"7"}},
        {"give the board",
         [](auto& b) { b.dts_CChsAppSelDsChgUs_FP(7, "cy"); },
         [](auto& b) { b.dts_IChsAppSelDsChgUs_FP(7, "cy"); },
         T::TSAct_CCHSFPSelChger,
         T::TSAct_ICHSFPSelChger,
         {"7", "cy"}},
        {"take the board",
         [](auto& b) { b.dts_CChsAppWDChgPower_FP(7); },
         [](auto& b) { b.dts_IChsAppWDChgPower_FP(7); },
         T::TSAct_CCHSFPUnSelChger,
         T::TSAct_ICHSFPUnSelChger,
         {"7"}},
        {"mark",
         [](auto& b) { b.dts_CChsAppAddMark_FP(7, QPoint(2, 3), "A"); },
         [](auto& b) { b.dts_IChsAppAddMark_FP(7, QPoint(2, 3), "A"); },
         T::TSAct_CCHSFPAddMark,
         T::TSAct_ICHSFPAddMark,
         {"7", "A", "2", "3"}},
        {"clear marks",
         [](auto& b) { b.dts_CChsAppClrMark_FP(7); },
         [](auto& b) { b.dts_IChsAppClrMark_FP(7); },
         T::TSAct_CCHSFPClrMark,
         T::TSAct_ICHSFPClrMark,
         {"7"}},
        {"review over",
         [](auto& b) { b.dts_CChsAppEndFP_FP(7); },
         [](auto& b) { b.dts_IChsAppEndFP_FP(7); },
         T::TSAct_CCHSFPEnd,
         T::TSAct_ICHSFPEnd,
         {"7"}},
        {"user's records",
         [](auto& b) { b.dts_CChsAppUserQPList("al", 2); },
         [](auto& b) { b.dts_IChsAppUserQPList("al", 2); },
         T::TKQAct_CCHSUSQPList,
         T::TKQAct_ICHSUSQPList,
         {"al", "2"}},
        {"user's record",
         [](auto& b) { b.dts_CChsAppUserQPInfo("Q9"); },
         [](auto& b) { b.dts_IChsAppUserQPInfo("Q9"); },
         T::TKQAct_CCHSUSQPInfo,
         T::TKQAct_ICHSUSQPInfo,
         {"Q9"}},
        {"board state",
         [](auto& b) { b.dts_CCAppBOCMngChgSts(7, 1, 12); },
         [](auto& b) { b.dts_ICAppBOCMngChgSts(7, 1, 12); },
         T::TSAct_CCBocChgStus,
         T::TSAct_ICBocChgStus,
         {"7", "1", "12"}},
        {"board mark",
         [](auto& b) { b.dts_CCAppBOCMngAddMark(7, "B", 3, 4); },
         [](auto& b) { b.dts_ICAppBOCMngAddMark(7, "B", 3, 4); },
         T::TSAct_CCBocMngMark,
         T::TSAct_ICBocMngMark,
         {"7", "B", "3", "4"}},
        {"board clear",
         [](auto& b) { b.dts_CCAppBOCMngClrMark(7); },
         [](auto& b) { b.dts_ICAppBOCMngClrMark(7); },
         T::TSAct_CCBocMngClrMark,
         T::TSAct_ICBocMngClrMark,
         {"7"}},
        {"board back",
         [](auto& b) { b.dts_CCAppBOCMngBkOne(7, 5); },
         [](auto& b) { b.dts_ICAppBOCMngBkOne(7, 5); },
         T::TSAct_CCBocMngPres,
         T::TSAct_ICBocMngPres,
         {"7", "5"}},
        {"board back 5",
         [](auto& b) { b.dts_CCAppBOCMngBk5(7, 5); },
         [](auto& b) { b.dts_ICAppBOCMngBk5(7, 5); },
         T::TSAct_CCBocMngPres5,
         T::TSAct_ICBocMngPres5,
         {"7", "5"}},
        {"board start",
         [](auto& b) { b.dts_CCAppBOCMngBkSt(7); },
         [](auto& b) { b.dts_ICAppBOCMngBkSt(7); },
         T::TSAct_CCBocMngStart,
         T::TSAct_ICBocMngStart,
         {"7"}},
        {"board next",
         [](auto& b) { b.dts_CCAppBOCMngGNOne(7, 5); },
         [](auto& b) { b.dts_ICAppBOCMngGNOne(7, 5); },
         T::TSAct_CCBocMngNext,
         T::TSAct_ICBocMngNext,
         {"7", "5"}},
        {"board next 5",
         [](auto& b) { b.dts_CCAppBOCMngGN5(7, 5); },
         [](auto& b) { b.dts_ICAppBOCMngGN5(7, 5); },
         T::TSAct_CCBocMngNext5,
         T::TSAct_ICBocMngNext5,
         {"7", "5"}},
        {"diagram",
         [](auto& b) { b.dts_CCAppBOCMngScmDgm(7, 3, "al", "", "m", "n"); },
         [](auto& b) { b.dts_ICAppBOCMngScmDgm(7, 3, "al", "", "m", "n"); },
         T::TSAct_CCBocVryDgm,
         T::TSAct_ICBocVryDgm,
         {"7", "3", "al", "", "m", "n"}},
        {"pause and leave",
         [](auto& b) { b.dts_CCAppBOCMngMtExtRm(9, 7); },
         [](auto& b) { b.dts_ICAppBOCMngMtExtRm(9, 7); },
         T::TSAct_CCBocMngPauseBocExtRm,
         T::TSAct_ICBocMngPauseBocExtRm,
         {"9", "7"}},
        {"end and leave",
         [](auto& b) { b.dts_CCAppBOCMngDelExtRm(9, 7); },
         [](auto& b) { b.dts_ICAppBOCMngDelExtRm(9, 7); },
         T::TSAct_CCBocMngOverBocExtRm,
         T::TSAct_ICBocMngOverBocExtRm,
         {"9", "7"}},
        {"audience leaves",
         [](auto& b) { b.dts_CCBocNmUserAppExtRm(9, 7); },
         [](auto& b) { b.dts_ICBocNmUserAppExtRm(9, 7); },
         T::TSAct_CCBocNmUserExtRm,
         T::TSAct_ICBocNmUserExtRm,
         {"9", "7"}},
        {"relayed info",
         [](auto& b) { b.dts_CCAppUPVRGmInfo(7, "a", "1", "2", "b", "3", "4", "g", 60, 30, 20, 3, "o"); },
         [](auto& b) { b.dts_ICAppUPVRGmInfo(7, "a", "1", "2", "b", "3", "4", "g", 60, 30, 20, 3, "o"); },
         T::TKQAct_CCUpVRGmInfo,
         T::TKQAct_ICUpVRGmInfo,
         {"7", "a", "1", "2", "b", "3", "4", "g", "60", "30", "20", "3", "o"}},
        {"relayed start",
         [](auto& b) { b.dts_CCAppVRGmStart(7); },
         [](auto& b) { b.dts_ICAppVRGmStart(7); },
         T::TKQAct_CCVRRmGmStart,
         T::TKQAct_ICVRRmGmStart,
         {"7"}},
        {"relayed take-back",
         [](auto& b) { b.dts_CCAppVRGmPst(7); },
         [](auto& b) { b.dts_ICAppVRGmPst(7); },
         T::TKQAct_CCVRGmRegret,
         T::TKQAct_ICVRGmRegret,
         {"7"}},
        {"relayed remark",
         [](auto& b) { b.dts_CCAppVRGmMidInfo(7, 4, "ok"); },
         [](auto& b) { b.dts_ICAppVRGmMidInfo(7, 4, "ok"); },
         T::TKQAct_CCVRGmMidInfo,
         T::TKQAct_ICVRGmMidInfo,
         {"7", "4", "ok"}},
        {"relayed end",
         [](auto& b) { b.dts_CCAppVRGmOver(7, "t", "o", 3); },
         [](auto& b) { b.dts_ICAppVRGmOver(7, "t", "o", 3); },
         T::TKQAct_CCVRRmGmOver,
         T::TKQAct_ICVRRmGmOver,
         {"7", "t", "o", "3"}},
        {"relayed save",
         [](auto& b) { b.dts_CCAppVRGmSvQP(7); },
         [](auto& b) { b.dts_ICAppVRGmSvQP(7); },
         T::TKQAct_CCVRSVQP,
         T::TKQAct_ICVRSVQP,
         {"7"}},
        {"console left",
         [](auto& b) { b.dts_CCAppVRGmExtRmMtRm(7); },
         [](auto& b) { b.dts_ICAppVRGmExtRmMtRm(7); },
         T::TKQAct_CCEXTVRMTRM,
         T::TKQAct_ICEXTVRMTRM,
         {"7"}},
        {"console dissolved",
         [](auto& b) { b.dts_CCAppVRGmExtRmDelRm(7); },
         [](auto& b) { b.dts_ICAppVRGmExtRmDelRm(7); },
         T::TKQAct_CCEXTVRDELRM,
         T::TKQAct_ICEXTVRDELRM,
         {"7"}},
        {"broadcaster",
         [](auto& b) { b.dts_CCAppVRGmAuzhBocUsid(7, "cy"); },
         [](auto& b) { b.dts_ICAppVRGmAuzhBocUsid(7, "cy"); },
         T::TKQAct_CCVRAUTHBOC,
         T::TKQAct_ICVRAUTHBOC,
         {"7", "cy"}},
        {"lesson room",
         [](auto& b) { b.dotrs_CChsAppCrtSclRm("d", true, false, "p"); },
         [](auto& b) { b.dotrs_IChsAppCrtSclRm("d", true, false, "p"); },
         T::TKQAct_CCHSCRTSCLRM,
         T::TKQAct_ICHSCRTSCLRM,
         {"d", "1", "0", "p"}},
    };
    // Both beans get every row, so a sender added to one game needs its counterpart in the other
    // before it can be listed here.
    for (const Case& c : cases) {
        expectSent<TKQCChsTrsBean>(c.name, c.cc, c.cctrs, c.texts);
        // The same texts as for the other bean; just the call and the transaction change.
        expectSent<TKQIChsTrsBean>(c.name, c.ic, c.ictrs, c.texts);
    }
}

// The moves: the chess moves carry the promotion code after the points (before the
// clocks of a relayed move).
TEST(ChessBeanSend, MovesWithPromotionCode)
{
    using T = KQTrs;
    // The two points differ in x and share y. Since x and y differ within each point, swapped
    // coordinates would show, and so would swapped points.
    const QPoint a(1, 7), b(4, 7);
    // Without a code the move is five texts: the room, then x and y of the start and x and y of
    // the target.
    expectSent<TKQCChsTrsBean>("study move", [&](auto& x) { x.dts_CChsAppMoveStone_FP(7, a, b); },
                               T::TSAct_CCHSFPMvStone, {"7", "1", "7", "4", "7"});
    // The same move with code 10, which is added as a sixth text after the target.
    expectSent<TKQIChsTrsBean>("study move", [&](auto& x) { x.dts_IChsAppMoveStone_FP(7, a, b, 10); },
                               T::TSAct_ICHSFPMvStone, {"7", "1", "7", "4", "7", "10"});
    // This sender takes four separate coordinates where the others take two points, yet its texts
    // have the same layout as the study move.
    expectSent<TKQCChsTrsBean>("board move", [](auto& x) { x.dts_CCAppBOCMngGoStep(7, 1, 7, 4, 7); },
                               T::TSAct_CCBocMngGoStn, {"7", "1", "7", "4", "7"});
    // A code of -1 is sent like any other number. It is not left out, so the chess move always has
    // six texts here and the receiver can count on the position.
    expectSent<TKQIChsTrsBean>("board move", [&](auto& x) { x.dts_ICAppBOCMngGoStep(7, a, b, -1); },
                               T::TSAct_ICBocMngGoStn, {"7", "1", "7", "4", "7", "-1"});
    // The four clock values follow the target directly, in the order in which they are passed.
    expectSent<TKQCChsTrsBean>("relayed move", [&](auto& x) { x.dts_CCAppVRGmGoSt(7, a, b, 600, 3, 590, 2); },
                               T::TKQAct_CCVRGmGoStone, {"7", "1", "7", "4", "7", "600", "3", "590", "2"});
    // Code 13 stands between the target and the first clock value, 600. Appended at the end as in
    // the other two moves, it would shift all four clock values by one place.
    expectSent<TKQIChsTrsBean>("relayed move", [&](auto& x) { x.dts_ICAppVRGmGoSt(7, a, b, 13, 600, 3, 590, 2); },
                               T::TKQAct_ICVRGmGoStone, {"7", "1", "7", "4", "7", "13", "600", "3", "590", "2"});
}

// The first argument is the colour agreed on, with 0 for open, and the second is the draw. The
// function is static and needs neither bean nor port.
TEST(ChessBeanSend, OwnersColourDrawnOnlyWhenOpen)
{
    // The draw of 1 would give colour 2 if it counted, so the result 1 shows that an agreed colour
    // wins over it.
    EXPECT_EQ(TKQCChsTrsBean::drawColour(1, 1), 1);
    // The reverse case: a draw of 0 would give 1, but the agreed 2 stays.
    EXPECT_EQ(TKQCChsTrsBean::drawColour(2, 0), 2);
    // With the colour open the result is the draw plus one: 1 gives 2 here, and 0 gives 1 in the
    // next line.
    EXPECT_EQ(TKQCChsTrsBean::drawColour(0, 1), 2);
    EXPECT_EQ(TKQCChsTrsBean::drawColour(0, 0), 1);
}

// The teacher's lesson board: every operation's request, the room number first.
TEST(ChessBeanSend, LessonOperations)
{
    using KQScl::Op;
    // One operation with its arguments and the transaction each game uses for it. Both beans have
    // a single sender for all lesson operations and choose the transaction by the operation.
    struct Row
    {
        Op op;
        // Without the room number, which the sender puts in front itself. An empty list is valid
        // and leaves a request of one text, the room.
        QStringList values;
        KQTrs cc, ic;
    };
    // A new operation needs a row here with both transactions. The values are passed as ready
    // texts and must arrive unchanged: the record of LDQP travels as one text with its angle
    // brackets, and the "0" of GOSTART is kept.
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
        // Adds the name of the operation to each failure in this pass, since the checks below
        // carry no text of their own.
        SCOPED_TRACE(KQScl::opName(r.op));
        // One port per game, so each can be checked for exactly one request. Both stand before the
        // beans built on them and outlive them.
        TPort cp, ip;
        TKQCChsTrsBean cc(cp);
        TKQIChsTrsBean ic(ip);
        cc.dts_CChsSclApp(r.op, 12, r.values);
        ic.dts_IChsSclApp(r.op, 12, r.values);
        // For CBADST this gives 12, 4, 9, 1, 1, and for CLBD just 12. The room goes out as decimal
        // text like the numbers in the table above.
        const QStringList texts = QStringList{"12"} + r.values;
        // These two guard the indexing below. Standing in the test body itself, a failure here
        // ends the whole test, so later operations are not tried, unlike in expectSent.
        ASSERT_EQ(cp.sent.size(), 1);
        ASSERT_EQ(ip.sent.size(), 1);
        EXPECT_EQ(cp.sent[0].first, r.cc);
        EXPECT_EQ(ip.sent[0].first, r.ic);
        // Both games are held to the same list, so the lesson requests may differ in the
        // transaction alone.
        EXPECT_EQ(cp.sent[0].second, texts);
        EXPECT_EQ(ip.sent[0].second, texts);
    }
}
