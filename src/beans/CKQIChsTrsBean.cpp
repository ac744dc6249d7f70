#include "beans/CKQIChsTrsBean.h"

#include "beans/CKQCChsTrsBean.h"

namespace {
TKQIChsTrsBean* g_ichsBean = nullptr;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
QString num(qint32 v)
{
    return QString::number(v);
}
} // namespace

TKQIChsTrsBean* KQIChsTrsBean()
{
    return g_ichsBean;
}

void KQSetIChsTrsBean(TKQIChsTrsBean* bean)
{
    g_ichsBean = bean;
}

QStringList TKQIChsTrsBean::ruleTexts(qint32 roomid, const TKQIChsGameRuleInfo& rule)
{
    return {num(roomid),         num(rule.time_base),  num(rule.time_step), num(rule.time_sec),
            num(rule.game_type), num(rule.regt_count), num(rule.stone_col)};
}

void TKQIChsTrsBean::dotrs_IChsGMApply(const QString& userid)
{
    send(KQTrs::TKQGONTAct_IChsGameApply, {userid});
}

void TKQIChsTrsBean::dotrs_IChsSdRspGMApply(qint32 resint, const QString& userid)
{
    send(KQTrs::TKQGONTAct_IChsRspGameApply, {num(resint), userid});
}

void TKQIChsTrsBean::dSnd_GmTpSel_IC(qint32 gmtp, const QString& usid)
{
    send(KQTrs::TSAct_GmTpSel_IC, {num(gmtp), usid});
}

void TKQIChsTrsBean::dotrs_IChsSdGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule)
{
    send(KQTrs::TKQAct_IChsGmConsult, ruleTexts(roomid, rule));
}

void TKQIChsTrsBean::dotrs_IChsSdGmConsultResult(bool refused, qint32 roomid)
{
    send(KQTrs::TKQAct_IChsGmCstResult, {flag(refused), num(roomid)});
}

void TKQIChsTrsBean::dotrs_IChsSdEditGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule)
{
    send(KQTrs::TKQAct_IChsGmCstEdit, ruleTexts(roomid, rule));
}

void TKQIChsTrsBean::dotrs_IChsSdGMPlayStart(qint32 roomid, const QString& firstuser)
{
    send(KQTrs::TKQAct_IChsGmStCol, {num(roomid), firstuser});
}

qint32 TKQIChsTrsBean::drawColour(qint32 stoneCol, int randomBit)
{
    // Drawn as in Chinese chess: the first colour moves first in both games.
    return TKQCChsTrsBean::drawColour(stoneCol, randomBit);
}

void TKQIChsTrsBean::dotrs_IChsRmOwnerRspReGm(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_ICHSOwnerReGm, {num(rmid), flag(isok)});
}

void TKQIChsTrsBean::dotrs_IChsRmRivalRspReGm(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_ICHSRivalReGm, {num(rmid), flag(isok)});
}

void TKQIChsTrsBean::dotrs_IChsReqReGmStart(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_ICHSOwnerReqReGm, rmid);
}

void TKQIChsTrsBean::dotrs_IChsRmOwnerRspReGm_CT(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_ICHSOwnerReGm_CT, {num(rmid), flag(isok)});
}

void TKQIChsTrsBean::dotrs_IChsRmRivalRspReGm_CT(qint32 rmid, bool isok)
{
    send(KQTrs::TKQAct_ICHSRivalReGm_CT, {num(rmid), flag(isok)});
}

void TKQIChsTrsBean::dotrs_IChsReqReGmStart_CT(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_ICHSOwnerReqReGm_CT, rmid);
}

void TKQIChsTrsBean::dotrs_IChsGm_AppRuleEqGm(qint32 rmid)
{
    sendRoom(KQTrs::TKQAct_IChsGmRuleGeEq, rmid);
}

void TKQIChsTrsBean::dotrs_IChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd)
{
    send(KQTrs::TKQAct_ICHSCRTGMRM, {dsc, flag(islock), rmpwd});
}

void TKQIChsTrsBean::dotrs_IChsAppUsDisconTmFlow(qint32 roomid)
{
    sendRoom(KQTrs::TKQGONTAct_DisConUserOverTime, roomid);
}

void TKQIChsTrsBean::dts_IChsAppStartFP_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPStart, rmid);
}

void TKQIChsTrsBean::dts_IChsAppBKOne_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_ICHSFPGoPres, rmid, stdx);
}

void TKQIChsTrsBean::dts_IChsAppBK5_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_ICHSFPGoPres5, rmid, stdx);
}

void TKQIChsTrsBean::dts_IChsAppBKST_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPGoStart, rmid);
}

void TKQIChsTrsBean::dts_IChsAppFDOne_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_ICHSFPGoNext, rmid, stdx);
}

void TKQIChsTrsBean::dts_IChsAppFD5_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_ICHSFPGoNext5, rmid, stdx);
}

void TKQIChsTrsBean::dts_IChsAppFDED_FP(qint32 rmid, qint32 stdx)
{
    sendRoomStep(KQTrs::TSAct_ICHSFPGoEnd, rmid, stdx);
}

void TKQIChsTrsBean::dts_IChsAppStdyBgn_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPBGStudy, rmid);
}

void TKQIChsTrsBean::dts_IChsAppStdyOvr_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPEDStudy, rmid);
}

void TKQIChsTrsBean::dts_IChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    send(KQTrs::TSAct_ICHSFPSelChger, {num(rmid), usid});
}

void TKQIChsTrsBean::dts_IChsAppWDChgPower_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPUnSelChger, rmid);
}

void TKQIChsTrsBean::dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    send(KQTrs::TSAct_ICHSFPMvStone,
         {num(rmid), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y()), num(pwchg)});
}

void TKQIChsTrsBean::dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    send(KQTrs::TSAct_ICHSFPAddMark, {num(rmid), admk, num(srcpt.x()), num(srcpt.y())});
}

void TKQIChsTrsBean::dts_IChsAppClrMark_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPClrMark, rmid);
}

void TKQIChsTrsBean::dts_IChsAppEndFP_FP(qint32 rmid)
{
    sendRoom(KQTrs::TSAct_ICHSFPEnd, rmid);
}

void TKQIChsTrsBean::dts_IChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values)
{
    static const KQTrs ids[KQScl::OpCount] = {
        KQTrs::TSAct_ICHSSCLCLBD,    KQTrs::TSAct_ICHSSCLCBADMD, KQTrs::TSAct_ICHSSCLCBADST,
        KQTrs::TSAct_ICHSSCLCBADMK,  KQTrs::TSAct_ICHSSCLCBPYMD, KQTrs::TSAct_ICHSSCLNBPYMD,
        KQTrs::TSAct_ICHSSCLLDQP,    KQTrs::TSAct_ICHSSCLGONEXT, KQTrs::TSAct_ICHSSCLGONEXT5,
        KQTrs::TSAct_ICHSSCLGOEND,   KQTrs::TSAct_ICHSSCLGOPRES, KQTrs::TSAct_ICHSSCLGOPRES5,
        KQTrs::TSAct_ICHSSCLGOSTART, KQTrs::TSAct_ICHSSCLGOSTEP, KQTrs::TSAct_ICHSSCLCLMK,
        KQTrs::TSAct_ICHSSCLSTDBG,   KQTrs::TSAct_ICHSSCLSTDED,
    };
    const int i = int(op);
    if (i < 0 || i >= KQScl::OpCount)
        return;
    send(ids[i], QStringList{QString::number(rmid)} + values);
}
