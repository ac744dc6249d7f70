// The main window's handlers of messages whose rooms and dialogs are not built yet:
// each is logged, so that a message never disappears without a trace.
#include "shell/CKQZRMForm.h"

namespace {
void notBuiltYet(const char* handler)
{
    qInfo("%s: received; its window is not built yet", handler);
}
} // namespace

void TZRMForm::dotrs_RspUserSetInfo(const USER_SETTING&)
{
    notBuiltYet("dotrs_RspUserSetInfo");
}

void TZRMForm::dotrs_UserRecTickOffRm(qint32, bool)
{
    notBuiltYet("dotrs_UserRecTickOffRm");
}

void TZRMForm::dotrs_UserRecForbidMsg(qint32, bool)
{
    notBuiltYet("dotrs_UserRecForbidMsg");
}

void TZRMForm::dotrs_UserRecPermitMsg(qint32)
{
    notBuiltYet("dotrs_UserRecPermitMsg");
}

void TZRMForm::dts_RecIsTickOffPtFm(qint32, bool)
{
    notBuiltYet("dts_RecIsTickOffPtFm");
}

void TZRMForm::dts_RecIsFbtMsgAll(qint32, bool, bool)
{
    notBuiltYet("dts_RecIsFbtMsgAll");
}

void TZRMForm::net_GMRMNtMngResult(qint32 rmid, qint32 resid)
{
    m_goRooms->bean()->dotrs_GoGMRMNtMngResult(rmid, resid);
}

void TZRMForm::dotrs_NtMngBeCalled(qint32, const QString&, qint32)
{
    notBuiltYet("dotrs_NtMngBeCalled");
}

void TZRMForm::dotrs_RecGMApply(const QString&)
{
    notBuiltYet("dotrs_RecGMApply");
}

void TZRMForm::dts_RecUsCNotRspGmAppByRmOvFw(const QString&)
{
    notBuiltYet("dts_RecUsCNotRspGmAppByRmOvFw");
}

void TZRMForm::dts_RecRmOvFwByGmApp(const QString&, qint32)
{
    notBuiltYet("dts_RecRmOvFwByGmApp");
}

void TZRMForm::dotrs_CrtGameRoom(qint32)
{
    notBuiltYet("dotrs_CrtGameRoom");
}

void TZRMForm::dotrs_CrtGameRoom(qint32, qint32, const QString&, const QString&)
{
    notBuiltYet("dotrs_CrtGameRoom");
}

void TZRMForm::dotrs_ShowGmReqDlg(qint32, const TKQGOGameRuleInfo&)
{
    notBuiltYet("dotrs_ShowGmReqDlg");
}

void TZRMForm::dotrs_GMPlayOK(qint32)
{
    notBuiltYet("dotrs_GMPlayOK");
}

void TZRMForm::dotrs_GMPlayCancel(qint32)
{
    notBuiltYet("dotrs_GMPlayCancel");
}

void TZRMForm::dotrs_GMBegin(qint32, const QString&, bool)
{
    notBuiltYet("dotrs_GMBegin");
}

void TZRMForm::dotrs_SetGmRmChallanger(qint32, qint32)
{
    notBuiltYet("dotrs_SetGmRmChallanger");
}
