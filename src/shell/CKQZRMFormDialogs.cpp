// The main window's own dialogs: the registered ones (own money, upload, user search)
// and how they reach the requests and answers.
#include "shell/CKQZRMForm.h"

#include "core/CKQGoUserInfo.h"
#include "shell/CDlgSelfMny.h"

#include <QCoreApplication>

QWidget* TZRMForm::showRegisteredDlg(qint32 dlgid, const std::function<QWidget*()>& create)
{
    QWidget* dlg = ZRMDlg_Mnger.get_Dlg(dlgid);
    if (!dlg) {
        dlg = create();
        ZRMDlg_Mnger.add_Dlg(dlgid, dlg, true);
    }
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else {
        showDlg_InCenter(dlg);
    }
    return dlg;
}

TDlgSelfMny* TZRMForm::selfMnyDlg() const
{
    return qobject_cast<TDlgSelfMny*>(ZRMDlg_Mnger.get_Dlg(TDlgSelfMny::DlgTypeId));
}

TDlgSelfMny* TZRMForm::toShowDlg_SelfMny()
{
    return static_cast<TDlgSelfMny*>(showRegisteredDlg(TDlgSelfMny::DlgTypeId, [this]() -> QWidget* {
        TDlgSelfMny::THost host;
        host.self = [this] { return USER_INFO_.get(); };
        host.receiverIsManager = [this](const QString& usid) {
            const TKQGoUserInfo* u = frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
            return u && (u->ustype_IsNormMng() || u->ustype_IsZRCntMng());
        };
        // The own groups come with the group pane; until then no group is known.
        host.groupName = [](qint32) { return std::optional<QString>(); };
        host.rules = [this] { return CNTRULE_DIC_.get(); };
        host.sendCopper = [this](const QString& tousid, qint64 amount) {
            m_money->dts_ZRMny_AppSendMny(USER_INFO_->user_id, tousid, false, amount, TKQMoneyRoute::Copper);
        };
        host.goldToCopper = [this](qint64 amount) {
            m_money->dts_ZRMny_AppTrsMny(USER_INFO_->user_id, TKQMoneyRoute::Gold, amount, TKQMoneyRoute::Copper);
        };
        host.donate = [this](qint32 gpid, const QString& amount, const QString& note) {
            m_dispatcher->do_SendTrs(KQTrs::TSAct_ZRGrp_SdMnyToGp, {QString::number(TKQMoneyRoute::Copper), amount,
                                                                    note, QString::number(gpid), QStringLiteral("2")});
        };
        // Freed through the window's message, never inside its own handler.
        host.closed = [this] {
            QCoreApplication::postEvent(this,
                                        new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, TDlgSelfMny::DlgTypeId));
        };
        return new TDlgSelfMny(*LANG_DIC_, std::move(host));
    }));
}
