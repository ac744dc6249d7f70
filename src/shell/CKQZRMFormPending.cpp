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
