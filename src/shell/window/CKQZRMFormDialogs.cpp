// The main window's own dialogs: the registered ones (own money, upload, user search)
// and how they reach the requests and answers.
#include "shell/window/CKQZRMForm.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQLangUrlDic.h"
#include "controls/CDialogFlashCtrl.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "shell/dialogs/CDlgUpdSvd.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/rules/CKQSessionRules.h"
#include "goroom/lesson/CKQLessonRoomKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QScreen>

// Opens the window's dialogs. The money, user-search and upload dialogs go through
// showRegisteredDlg, which looks the type id up in ZRMDlg_Mnger and calls the creator only when
// nothing is registered under it. Each creator fills a host with callbacks into the window, and
// the closed callback posts a FreeRegDlg message with the same id. The contest reminder and the
// volume popup are built anew for each call instead, while the flash player is one object used
// again and again.
QWidget* TZRMForm::showRegisteredDlg(qint32 dlgid, const std::function<QWidget*()>& create)
{
    QWidget* dlg = ZRMDlg_Mnger.get_Dlg(dlgid);
    if (!dlg) {
        dlg = create();
        // A skinned dialog without a picture of its own is drawn on the window's skin, so
        // that its white caption stands on the dark title it was made for.
        if (auto* skinned = qobject_cast<TSPanelSkinForm*>(dlg); skinned && !skinned->S_SkinBakGdiBmp())
            skinned->set_S_SkinBakImg(S_SkinBakGdiBmp());
        // Registered before it is shown, so the next request with this id finds the same dialog
        // and does not build a second one.
        ZRMDlg_Mnger.add_Dlg(dlgid, dlg, true);
    }
    // A dialog already on screen keeps the place the user gave it and only comes to the front; a
    // hidden or new one is centred.
    if (dlg->isVisible()) {
        // Qt still counts a minimised window as visible, so it arrives in this branch, and raise()
        // alone would leave it minimised.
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
    // Only looks and never creates: the result is null when no dialog is registered under the id
    // or when it is of another type.
    return qobject_cast<TDlgSelfMny*>(ZRMDlg_Mnger.get_Dlg(TDlgSelfMny::DlgTypeId));
}

TDlgSelfMny* TZRMForm::toShowDlg_SelfMny()
{
    // The unchecked cast relies on this id being registered with a TDlgSelfMny and nothing else,
    // as the creator below does.
    return static_cast<TDlgSelfMny*>(showRegisteredDlg(TDlgSelfMny::DlgTypeId, [this]() -> QWidget* {
        TDlgSelfMny::THost host;
        // Asked anew at each call, so the dialog follows the session's user record and keeps no
        // pointer of its own to an old one.
        host.self = [this] { return m_session->USER_INFO_.get(); };
        // A receiver the hall does not know counts as no manager, and so does everyone while there
        // is no hall.
        host.receiverIsManager = [this](const QString& usid) {
            const TKQGoUserInfo* u = frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
            return u && (u->ustype_IsNormMng() || u->ustype_IsZRCntMng());
        };
        // The own group by its information, any other from the service's group list; a
        // number neither names is no group (the dialog says so).
        host.groupName = [this](qint32 gpid) -> std::optional<QString> {
            if (const auto g = m_group->knownGroup(gpid))
                return g->first;
            return std::nullopt;
        };
        host.rules = [this] { return CNTRULE_DIC_.get(); };
        host.sendCopper = [this](const QString& tousid, qint64 amount) {
            m_money->dts_ZRMny_AppSendMny(m_session->USER_INFO_->user_id, tousid, false, amount, TKQMoneyRoute::Copper);
        };
        host.goldToCopper = [this](qint64 amount) {
            m_money->dts_ZRMny_AppTrsMny(m_session->USER_INFO_->user_id, TKQMoneyRoute::Gold, amount,
                                         TKQMoneyRoute::Copper);
        };
        host.donate = [this](qint32 gpid, const QString& amount, const QString& note) {
            // The fields go as text in a fixed order: money kind, amount, note, group number and
            // the closing "2". The amount is passed on as the dialog wrote it, with no conversion
            // here.
            m_session->m_dispatcher->do_SendTrs(
                KQTrs::TSAct_ZRGrp_SdMnyToGp,
                {QString::number(TKQMoneyRoute::Copper), amount, note, QString::number(gpid), QStringLiteral("2")});
        };
        // Freed through the window's message, never inside its own handler.
        host.closed = [this] {
            // Qt's event queue owns a posted event and deletes it after delivery, so it must come
            // from new and must not be kept or freed here.
            QCoreApplication::postEvent(this,
                                        new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, TDlgSelfMny::DlgTypeId));
        };
        return new TDlgSelfMny(*LANG_DIC_, std::move(host));
    }));
}

void TZRMForm::toShow_SUserDlg()
{
    showRegisteredDlg(TDlgToSrchUser::DlgTypeId, [this]() -> QWidget* {
        TDlgToSrchUser::THost host;
        // Fixed when the dialog is built, unlike the callbacks below: a change of the user's role
        // shows only in a dialog created afterwards.
        host.contestManager = m_session->USER_INFO_ && m_session->USER_INFO_->ustype_IsZRCntMng();
        host.request = [this](const QString& text, bool isusid) { dotrs_ReqUserInfo(text, isusid); };
        host.notify = [this](const QString& text) { Show_KQFMsgDlg(text); };
        host.closed = [this] {
            QCoreApplication::postEvent(
                this, new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, TDlgToSrchUser::DlgTypeId));
        };
        return new TDlgToSrchUser(*LANG_DIC_, std::move(host));
    });
}

void TZRMForm::toRemind_CntStart(qint32 rmid, const QString& cnttype)
{
    if (!Is_SelfShowWnd || !SETTING_DIC_ || !SETTING_DIC_->INFO_SYS_CNTSTARTREMIND)
        return;
    // The reminder is skipped only when all three hold: the room's page is in front, the window is
    // active and it is not minimised. A user on another page of the active window still gets it.
    const bool looking = get_NowPageRmNum() == rmid && isActiveWindow() && !isMinimized();
    if (looking)
        return;
    // Shown without waiting in it: the game's messages go on while the user reads it.
    auto* dlg = new TDlgCntRemind(*LANG_DIC_, RES_MIX_.get());
    // open() returns at once and no member keeps the dialog, so it has to delete itself when it
    // closes.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_S_SkinBakImg(S_SkinBakGdiBmp());
    dlg->Set_ShowMsg(KQFillTemplate(LANG_DIC_->ZRCNT_MSG_CTSTART, {QString::number(rmid), cnttype}));
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint);
    set_DlgInScreenCenter(dlg);
    QPointer<TDlgCntRemind> shown(dlg);
    // With the window as context the handler is dropped if the window goes first, and the guarded
    // pointer turns null if the dialog does.
    connect(dlg, &QDialog::finished, this, [this, shown, rmid](int answer) {
        // The box says "do not remind", the opposite of the setting, so equal values mean a
        // change. With the setting true and the box checked, true == true, and the setting becomes
        // false and is saved; with the box unchecked nothing is written.
        if (shown && answer == 1 && SETTING_DIC_ &&
            shown->ChkBx_NotRmd->isChecked() == SETTING_DIC_->INFO_SYS_CNTSTARTREMIND) {
            SETTING_DIC_->INFO_SYS_CNTSTARTREMIND = !shown->ChkBx_NotRmd->isChecked();
            SETTING_DIC_->saveSettingInfo();
        }
        dotrs_AppComInRoom(rmid);
        raise();
        activateWindow();
    });
    dlg->open();
}

void TZRMForm::doSDlg_SdVolCtrl(int x, int y, TACMWaveOut* device, bool microphone)
{
    // The microphone level goes to the open lesson room's capture.
    const auto micSetter = [this](int v) {
        // The lesson room is looked up at each change of the level, so no room pointer is kept;
        // without an open lesson the value is dropped.
        if (TKQLessonRoomBase* room = m_lessons ? m_lessons->lessonRoom() : nullptr)
            room->set_MicVolume(v);
    };
    TDlgSdMVolCtrl dlg(SoundVolumes, micSetter, this);
    // Output mode needs both a device and microphone == false. A null device therefore leads to
    // microphone mode whatever the flag says.
    if (device && !microphone)
        dlg.set_WaveOutCtrl(device);
    else
        dlg.set_IsMicroPhoneSet(true);
    const int workWidth = screen() ? screen()->availableGeometry().width() : 1920;
    dlg.move(KQVolumePopupAt(x, y, dlg.size(), workWidth));
    // Blocks until the popup closes, which is why the dialog and the setter can live on the stack.
    dlg.exec();
}

void TZRMForm::doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* device, bool microphone)
{
    if (!button)
        return;
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    // Anchors the popup near the button's lower right corner. A button of 40 by 30 at screen
    // position (100, 200) gives x = 100 + 40 - 1 = 139 and y = 200 + 30 - 6 = 224.
    doSDlg_SdVolCtrl(at.x() + button->width() - 1, at.y() + button->height() - 6, device, microphone);
}

void TZRMForm::opendlg_UpdSvd()
{
    showRegisteredDlg(TDlgUpdSvd::DlgTypeId, [this]() -> QWidget* {
        TFmUpdSVd::THost host;
        host.self = [this] { return m_session->USER_INFO_.get(); };
        host.notify = [this](const QString& text) { Show_KQFMsgDlg(text); };
        host.uploadUrl = LGURL_DIC_ ? LGURL_DIC_->NTURL_USUPSGN : QString();
        host.accessKey = LGURL_DIC_ ? LGURL_DIC_->UPSGN_KEY : QString();
        host.startFolder = programDir() + QStringLiteral("self/");
        // When the user cancels, Qt returns an empty path, and the dialog gets it unchanged.
        host.chooseFile = [this](const QString& filter, const QString& folder) {
            // "caption(*.ext)|*.ext" becomes the file dialog's "caption (*.ext)".
            return QFileDialog::getOpenFileName(this, QString(), folder, filter.section(QLatin1Char('|'), 0, 0));
        };
        const auto closed = [this] {
            QCoreApplication::postEvent(this,
                                        new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, TDlgUpdSvd::DlgTypeId));
        };
        return new TDlgUpdSvd(*LANG_DIC_, std::move(host), closed);
    });
}

void TZRMForm::showDlg_Flash(qint32 flashid)
{
    if (!m_dlgFlash || !SETTING_DIC() || !SETTING_DIC()->INFO_USER_IsOverFlash)
        return;
    // Checked before the player is touched, so a flash id without a file leaves the one now
    // showing alone.
    const QString file = KQFlashFilePath(programDir(), flashid);
    if (file.isEmpty())
        return;
    // The same player serves every flash, so it is closed before it is moved and given the next
    // file. The place is worked out anew each time from where the window stands now.
    m_dlgFlash->to_Close();
    m_dlgFlash->move(KQFlashPlace(frameGeometry(), m_dlgFlash->size()));
    m_dlgFlash->to_Show(file);
}
