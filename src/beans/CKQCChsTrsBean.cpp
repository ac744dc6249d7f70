#include "beans/CKQCChsTrsBean.h"

namespace {
TKQCChsTrsBean* g_cchsBean = nullptr;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
QString num(qint32 v)
{
    return QString::number(v);
}
} // namespace

TKQCChsTrsBean* KQCChsTrsBean()
{
    return g_cchsBean;
}

void KQSetCChsTrsBean(TKQCChsTrsBean* bean)
{
    g_cchsBean = bean;
}

QStringList TKQCChsTrsBean::ruleTexts(qint32 roomid, const TKQCChsGameRuleInfo& rule)
{
    return {num(roomid),         num(rule.time_base),  num(rule.time_step), num(rule.time_sec),
            num(rule.game_type), num(rule.regt_count), num(rule.stone_col)};
}

void TKQCChsTrsBean::dotrs_CChsGMApply(const QString& userid)
{
    send(KQTrs::TKQGONTAct_CChsGameApply, {userid});
}

void TKQCChsTrsBean::dotrs_CChsSdRspGMApply(qint32 resint, const QString& userid)
{
    send(KQTrs::TKQGONTAct_CChsRspGameApply, {num(resint), userid});
}

void TKQCChsTrsBean::dSnd_GmTpSel_CC(qint32 gmtp, const QString& usid)
{
    send(KQTrs::TSAct_GmTpSel_CC, {num(gmtp), usid});
}

void TKQCChsTrsBean::dotrs_CChsSdGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule)
{
    send(KQTrs::TKQAct_CChsGmConsult, ruleTexts(roomid, rule));
}

void TKQCChsTrsBean::dotrs_CChsSdGmConsultResult(bool refused, qint32 roomid)
{
    send(KQTrs::TKQAct_CChsGmCstResult, {flag(refused), num(roomid)});
}

void TKQCChsTrsBean::dotrs_CChsSdEditGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule)
{
    send(KQTrs::TKQAct_CChsGmCstEdit, ruleTexts(roomid, rule));
}

void TKQCChsTrsBean::dotrs_CChsSdGMPlayStart(qint32 roomid, const QString& firstuser)
{
    send(KQTrs::TKQAct_CChsGmStCol, {num(roomid), firstuser});
}

qint32 TKQCChsTrsBean::drawColour(qint32 stoneCol, int randomBit)
{
    if (stoneCol == 1 || stoneCol == 2)
        return stoneCol;
    return randomBit == 1 ? 2 : 1;
}

void TKQCChsTrsBean::dotrs_CChsRmOwnerRspReGm(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_CCHSOwnerReGm, {num(rmid), flag(isok)});
}

void TKQCChsTrsBean::dotrs_CChsRmRivalRspReGm(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_CCHSRivalReGm, {num(rmid), flag(isok)});
}

void TKQCChsTrsBean::dotrs_CChsReqReGmStart(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_CCHSOwnerReqReGm, rmid);
}

void TKQCChsTrsBean::dotrs_CChsRmOwnerRspReGm_CT(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_CCHSOwnerReGm_CT, {num(rmid), flag(isok)});
}

void TKQCChsTrsBean::dotrs_CChsRmRivalRspReGm_CT(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_CCHSRivalReGm_CT, {num(rmid), flag(isok)});
}

void TKQCChsTrsBean::dotrs_CChsReqReGmStart_CT(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_CCHSOwnerReqReGm_CT, rmid);
}

void TKQCChsTrsBean::dotrs_CChsGm_AppRuleEqGm(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_CChsGmRuleGeEq, rmid);
}

void TKQCChsTrsBean::dotrs_CChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd)
{
    send(KQTrs::TKQAct_CCHSCRTGMRM, {dsc, flag(islock), rmpwd});
}

void TKQCChsTrsBean::dotrs_CChsAppUsDisconTmFlow(qint32 roomid)
{
    sendRoom(KQTrs::TKQGONTAct_DisConUserOverTime, roomid);
}

void TKQCChsTrsBean::dts_CChsAppStartFP_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPStart, rmid);
}

void TKQCChsTrsBean::dts_CChsAppBKOne_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_CCHSFPGoPres, rmid, stdx);
}

void TKQCChsTrsBean::dts_CChsAppBK5_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_CCHSFPGoPres5, rmid, stdx);
}

void TKQCChsTrsBean::dts_CChsAppBKST_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPGoStart, rmid);
}

void TKQCChsTrsBean::dts_CChsAppFDOne_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_CCHSFPGoNext, rmid, stdx);
}

void TKQCChsTrsBean::dts_CChsAppFD5_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_CCHSFPGoNext5, rmid, stdx);
}

void TKQCChsTrsBean::dts_CChsAppFDED_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_CCHSFPGoEnd, rmid, stdx);
}

void TKQCChsTrsBean::dts_CChsAppStdyBgn_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPBGStudy, rmid);
}

void TKQCChsTrsBean::dts_CChsAppStdyOvr_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPEDStudy, rmid);
}

void TKQCChsTrsBean::dts_CChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    send(KQTrs::TSAct_CCHSFPSelChger, {num(rmid), usid});
}

void TKQCChsTrsBean::dts_CChsAppWDChgPower_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPUnSelChger, rmid);
}

void TKQCChsTrsBean::dts_CChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
{
    send(KQTrs::TSAct_CCHSFPMvStone, {num(rmid), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y())});
}

void TKQCChsTrsBean::dts_CChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    send(KQTrs::TSAct_CCHSFPAddMark, {num(rmid), admk, num(srcpt.x()), num(srcpt.y())});
}

void TKQCChsTrsBean::dts_CChsAppClrMark_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPClrMark, rmid);
}

void TKQCChsTrsBean::dts_CChsAppEndFP_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_CCHSFPEnd, rmid);
}

// ---- broadcasts ----

void TKQCChsTrsBean::dts_CCAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx)
{
    send(KQTrs::TSAct_CCBocChgStus, {num(rmid), num(mode), num(stidx)});
}

void TKQCChsTrsBean::dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    send(KQTrs::TSAct_CCBocMngGoStn, {num(rmid), num(srcx), num(srcy), num(dstx), num(dsty)});
}

void TKQCChsTrsBean::dts_CCAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y)
{
    send(KQTrs::TSAct_CCBocMngMark, {num(rmid), letter, num(x), num(y)});
}

void TKQCChsTrsBean::dts_CCAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,
                                           const QString& mkinfo, const QString& note)
{
    send(KQTrs::TSAct_CCBocVryDgm, {num(rmid), num(stidx), usid, qpinfo, mkinfo, note});
}

void TKQCChsTrsBean::dts_CChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values)
{
    static const KQTrs ids[KQScl::OpCount] = {
        KQTrs::TSAct_CCHSSCLCLBD,    KQTrs::TSAct_CCHSSCLCBADMD, KQTrs::TSAct_CCHSSCLCBADST,
        KQTrs::TSAct_CCHSSCLCBADMK,  KQTrs::TSAct_CCHSSCLCBPYMD, KQTrs::TSAct_CCHSSCLNBPYMD,
        KQTrs::TSAct_CCHSSCLLDQP,    KQTrs::TSAct_CCHSSCLGONEXT, KQTrs::TSAct_CCHSSCLGONEXT5,
        KQTrs::TSAct_CCHSSCLGOEND,   KQTrs::TSAct_CCHSSCLGOPRES, KQTrs::TSAct_CCHSSCLGOPRES5,
        KQTrs::TSAct_CCHSSCLGOSTART, KQTrs::TSAct_CCHSSCLGOSTEP, KQTrs::TSAct_CCHSSCLCLMK,
        KQTrs::TSAct_CCHSSCLSTDBG,   KQTrs::TSAct_CCHSSCLSTDED,
    };
    const int i = int(op);
    if (i < 0 || i >= KQScl::OpCount)
        return;
    send(ids[i], QStringList{QString::number(rmid)} + values);
}
