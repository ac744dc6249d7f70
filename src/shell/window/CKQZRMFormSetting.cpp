// The main window's local settings (the settings dialog, and applying what it hands
// back to the window, the hall, the rooms and the server), and the user menus' money
// transfer and short message.
#include "shell/window/CKQZRMForm.h"

#include "area/CFmZRArea.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQHotKeySetting.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "lobby/CFormSetting.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQUserListRoute.h"
#include "shell/rules/CKQUserSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <type_traits>

namespace {
// Runs act on each of the look-on dialog and the two chess study dialogs that is shown.
template <class F>
void forShownStudyDialogs(const TZRMForm& form, F act)
{
    // A dialog that was never made or is hidden is skipped. The parameter is generic because the
    // dialogs have different types, so act must compile for each of them.
    const auto shown = [&](auto* dlg) {
        if (dlg && dlg->isVisible())
            act(*dlg);
    };
    shown(form.LocalRooms() ? form.LocalRooms()->studyDialog() : nullptr);
    shown(KQCCStudyDialogIfAny());
    shown(KQICStudyDialogIfAny());
}
} // namespace

void TZRMForm::doShow_SysSetDlg()
{
    // The dialog is registered under SettingDlgTypeId, the same id by which set_SelfSysSetting and
    // the skin menu item find it again.
    showRegisteredDlg(SettingDlgTypeId, [this]() -> QWidget* {
        auto* dlg = new TFormSetting();
        dlg->setObjectName(QStringLiteral("TFormSetting"));
        dlg->setWindowFlag(Qt::WindowStaysOnTopHint);
        dlg->setMainHotKey(KQHotKey_Obj.get());
        // Filled from the window's settings; every closing frees it, so each opening
        // shows them as they are then.
        dlg->inictrl_BySetInfo(*SETTING_DIC_);
        dlg->load_SkinPic(SETTING_DIC_->INFO_APPSKIN_BKIMG);
        dlg->setGroupMember(m_session->USER_INFO_ && m_session->USER_INFO_->ustype_IsInZRGroup());
        dlg->PageControl1->setCurrentIndex(0);
        connect(dlg, &TFormSetting::skinPreviewed, this,
                [this](const QImage& picture) { KQGuarded("skin preview", [&] { reDraw_BkImg(picture); }); });
        connect(dlg, &TFormSetting::hotKeyEditing, this, [this](bool editing) { Is_InSettingHotkey = editing; });
        connect(dlg, &TFormSetting::defaultsChosen, this, [this, dlg] {
            // Closes by rejecting, so the accepted handler below does not run and write the
            // dialog's fields over the defaults.
            dlg->reject();
            KQGuarded("default settings", [this] { set_SelfSettingToDft(); });
        });
        connect(dlg, &QDialog::accepted, this, [this, dlg] {
            // The skin index goes into the settings at once; the rest is applied after.
            const qint32 skin = dlg->create_SetInfo(*SETTING_DIC_).INFO_APPSKIN_BKIMG;
            // This must come before set_SelfSysSetting, which keeps the stored skin index and not
            // the dialog's. With 2 stored and 5 chosen, 5 is stored here and then carried over
            // there; without this step the 2 would stay.
            if (skin != SETTING_DIC_->INFO_APPSKIN_BKIMG) {
                SETTING_DIC_->INFO_APPSKIN_BKIMG = skin;
                SETTING_DIC_->saveSettingInfo();
            }
            KQGuarded("settings", [this] { set_SelfSysSetting(); });
        });
        connect(dlg, &QDialog::finished, this, [this] {
            // Closing ends hot key editing too, whether or not the dialog reported the end of it.
            Is_InSettingHotkey = false;
            // The freeing is posted and not done here, because the dialog is still sending its
            // closing signals and the accepted handler has to find it registered.
            QCoreApplication::postEvent(this, new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, SettingDlgTypeId));
        });
        return dlg;
    });
}

void TZRMForm::set_SelfSysSetting()
{
    // The choices are read from the dialog itself, so nothing is applied once it is no longer
    // registered.
    auto* dlg = qobject_cast<TFormSetting*>(ZRMDlg_Mnger.get_Dlg(SettingDlgTypeId));
    if (!dlg || !SETTING_DIC_)
        return;
    // The fields the dialog does not edit keep the window's values.
    TKQGOSettingInfoDic chosen = dlg->create_SetInfo(*SETTING_DIC_);
    // A reference to the live settings, not a copy: the fields below must be taken from it before
    // the save replaces them.
    const TKQGOSettingInfoDic& now = *SETTING_DIC_;
    chosen.INFO_SYS_AUTOUSPWD = now.INFO_SYS_AUTOUSPWD;
    chosen.INFO_APPSKIN_BKIMG = now.INFO_APPSKIN_BKIMG;
    // The hot key is stored separately through saveHotKeySetting, so its five fields are taken
    // from the settings and whatever the dialog returned for them is dropped.
    chosen.INFO_HTKEY_ISSET = now.INFO_HTKEY_ISSET;
    chosen.INFO_HTKEY_CTRL = now.INFO_HTKEY_CTRL;
    chosen.INFO_HTKEY_ALT = now.INFO_HTKEY_ALT;
    chosen.INFO_HTKEY_SHIFT = now.INFO_HTKEY_SHIFT;
    chosen.INFO_HTKEY_KECHR = now.INFO_HTKEY_KECHR;
    // Saved before the refresh, because reset_SkinResAndWebFont reads SETTING_DIC_ and would
    // otherwise apply the old values.
    SETTING_DIC_->saveSettingInfo(chosen);
    reset_SkinResAndWebFont();
}

void TZRMForm::set_SelfSettingToDft()
{
    if (!SETTING_DIC_)
        return;
    // The settings file goes; the stored values take their defaults and are written.
    SETTING_DIC_->doSet_DefaultSetting();
    // The hot key object holds its own state and has to be given the defaults as well. Mind the
    // argument order: the key comes third, before shift and alt, while saveHotKeySetting takes it
    // last.
    if (KQHotKey_Obj)
        KQHotKey_Obj->ini_HtKeyObj(SETTING_DIC_->INFO_HTKEY_ISSET, SETTING_DIC_->INFO_HTKEY_CTRL,
                                   quint32(SETTING_DIC_->INFO_HTKEY_KECHR), SETTING_DIC_->INFO_HTKEY_SHIFT,
                                   SETTING_DIC_->INFO_HTKEY_ALT);
    reset_SkinResAndWebFont();
}

void TZRMForm::reset_SkinResAndWebFont()
{
    // Comes first, since the views refreshed below draw with the skin resources; the look-on
    // dialog is even handed RES_MIX_ directly.
    set_SkinResFromSetting();
    if (frame_hall)
        KQGuarded("hall web font", [this] { frame_hall->reset_WebFont(); });
    if (auto* area = qobject_cast<TFmZRArea*>(frame_area.data()))
        KQGuarded("contest area web font", [area] { area->reset_WebFont(); });
    for (TKQGoFrameInterface* f : get_AllRoomFrame())
        KQGuarded("room skin", [f] { f->reset_GoImg(); });
    for (IKQRoomDelivery* room : m_rooms.deliveries())
        KQGuarded("room web font", [room] { room->resetWebFont(); });
    forShownStudyDialogs(*this, [this](auto& dlg) {
        KQGuarded("study dialog skin", [&] {
            // The look-on dialog's reset_GoImg takes the resources and the chess dialogs' takes
            // nothing. The choice must be made at compile time, as each branch would fail to
            // compile for the other types.
            if constexpr (std::is_same_v<std::decay_t<decltype(dlg)>, TDialogGameLookOn>)
                dlg.reset_GoImg(RES_MIX_.get());
            else
                dlg.reset_GoImg();
        });
    });
    // The invitation flags are copied into the user's record before the update request at the end,
    // so that the record matches the new settings by then. Without a user the copy is skipped, but
    // the sound update and the request call still run.
    if (m_session->USER_INFO_) {
        m_session->USER_INFO_->is_invated = SETTING_DIC_->INFO_USER_IsGmInvate;
        m_session->USER_INFO_->us_cchs_isinvated = SETTING_DIC_->INFO_USER_CCHSInvate;
        m_session->USER_INFO_->us_ichs_isinvated = SETTING_DIC_->INFO_USER_ICHSInvate;
    }
    update_RoomSoundAffect();
    dotrs_ReqUpdateUserSetInfo();
}

void TZRMForm::reDraw_BkImg(const QImage& picture)
{
    // A null picture keeps the present background.
    if (picture.isNull())
        return;
    // The drawing style is derived from the picture itself, so both are set together before
    // anything is repainted.
    set_SkinBkImgDwStyle(IKQMainSkin::styleFor(picture));
    set_MFormSkinPic(picture);
    reDraw_RightTools();
    if (m_pages)
        m_pages->update();
    if (frame_hall)
        frame_hall->update();
    if (frame_area)
        frame_area->update();
    // The console gets its style and bitmap from the window's getters, so this runs after the two
    // setters above.
    if (TDlgCsmCntManage* console = m_csm ? m_csm->console() : nullptr)
        KQGuarded("console skin", [&] { console->set_MainSkin(S_SBkImgDwStyle(), S_SkinBakGdiBmp()); });
}

void TZRMForm::set_StudyDlgsCanSdDgm(bool cansend)
{
    // Reaches the dialogs shown at this moment; one that is hidden now keeps its old value.
    forShownStudyDialogs(*this, [cansend](auto& dlg) { dlg.set_CanSdDgm(cansend); });
}

void TZRMForm::set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend)
{
    forShownStudyDialogs(*this, [rmid, cansend](auto& dlg) {
        // The match is by room number, so a dialog that belongs to another room keeps its
        // permission.
        if (dlg.get_RoomNum() == rmid)
            dlg.Is_CanDgmToRm = cansend;
    });
}

void TZRMForm::saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key)
{
    if (!SETTING_DIC_)
        return;
    SETTING_DIC_->INFO_HTKEY_ISSET = isset;
    SETTING_DIC_->INFO_HTKEY_CTRL = ctrl;
    SETTING_DIC_->INFO_HTKEY_ALT = alt;
    SETTING_DIC_->INFO_HTKEY_SHIFT = shift;
    // The settings hold the key as a signed number; set_SelfSettingToDft converts it back to
    // quint32, and the round trip keeps the value.
    SETTING_DIC_->INFO_HTKEY_KECHR = qint32(key);
    SETTING_DIC_->saveSettingInfo();
}

TDlgSendVirMoney* TZRMForm::Dlg_SdMoney() const
{
    // The cast holds because dts_AppSndVRMny puts a TDlgSendVirMoney into m_sdMoneyDlg. Before the
    // first transfer the result is null.
    return static_cast<TDlgSendVirMoney*>(m_sdMoneyDlg.get());
}

void TZRMForm::dts_AppSndVRMny(const QString& usid)
{
    if (usid.isEmpty() || !m_moneyDlgHost)
        return;
    // A null user counts as no manager, so a receiver the hall does not know passes this check and
    // the transfer dialog still opens.
    const auto isManager = [](const TKQGoUserInfo* u) {
        return u && (u->ustype_IsNormMng() || u->ustype_IsZRCntMng());
    };
    // The receiver is tested before the own account; when both are managers, the notice about the
    // receiver is the one shown.
    if (isManager(frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr)) {
        Show_KQFMsgDlg(LANG_DIC_->ERR_ZRADM_NOTAPPGM);
        return;
    }
    if (isManager(m_session->USER_INFO_.get())) {
        Show_KQFMsgDlg(LANG_DIC_->MNY_ERRMNGOPEPMT);
        return;
    }
    // Made at the first transfer and kept for later ones; ini_ShowInfo sets it to the new receiver
    // before each showing.
    if (!m_sdMoneyDlg) {
        auto dlg = std::make_unique<TDlgSendVirMoney>(m_moneyDlgHost.get());
        dlg->setObjectName(QStringLiteral("Dlg_SdMoney"));
        m_sdMoneyDlg = std::move(dlg);
    }
    // A visible dialog stays on the transfer it shows.
    if (m_sdMoneyDlg->isVisible())
        return;
    Dlg_SdMoney()->ini_ShowInfo(usid);
    showDlg_InCenter(m_sdMoneyDlg.get());
}

void TZRMForm::dotrs_ShowReqSdMsgDlg(const QString& usid)
{
    const TKQGoUserInfo* user = frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
    if (!user)
        return;
    // frame_hall needs no test here, because a user was just found through it. A user for whom
    // user_IsInPS holds gets a notice instead of the mail page.
    if (frame_hall->user_IsInPS(usid)) {
        Show_KQFMsgDlg(KQGameFlow::userCommandNotice(*LANG_DIC_, QStringLiteral("ps_01"), user->user_nickname, usid));
        return;
    }
    // The mail box's write page, addressed to the user.
    dotrs_ToWriteMail_UsNick(user->user_nickname);
}

void TZRMForm::onUserMenuItem(const char* name, std::function<void(const QString&, qint32)> act)
{
    // Connects every action of this name below the menu, not just the first. The handlers keep the
    // name pointer itself, so it must outlive them, as a string literal does.
    for (QAction* a : PopMenu_User->findChildren<QAction*>(QLatin1String(name)))
        connect(a, &QAction::triggered, this, [this, name, act] {
            // User and room are copied when the item is triggered, so act keeps the same pair even
            // if the menu record is refilled while it runs. An empty user id drops the click.
            const QString usid = UsOpeMenu_rec.OPE_USERID;
            const qint32 rmid = UsOpeMenu_rec.ROOM_ID;
            if (!usid.isEmpty())
                KQGuarded(name, [&] { act(usid, rmid); });
        });
}

// Binds the user menu's items, and two of the settings menu, to their operations. Each call adds
// new connections without looking for earlier ones, so a second call would make one click act
// twice.
void TZRMForm::connectUserMenu()
{
    // The items act on the user the menu was opened on.
    const QPair<const char*, void (TZRMForm::*)(const QString&)> items[] = {
        {"MenuUs_SdMsg", &TZRMForm::dotrs_ShowReqSdMsgDlg},
        {"MenuUs_TrsMoney", &TZRMForm::dts_AppSndVRMny},
    };
    // The operation is captured as op = op because a structured binding cannot be captured by its
    // plain name before C++20.
    for (const auto& [name, op] : items)
        onUserMenuItem(name, [this, op = op](const QString& usid, qint32) { (this->*op)(usid); });
    // The rest: U the user the menu was opened on, R the room it was opened in.
    const auto inRoom = [](qint32 rmid) { return rmid > 0; };
    onUserMenuItem("MenuUs_PlayApply", [this, inRoom](const QString& usid, qint32 rmid) {
        IKQGoPlayRoomCtrl* room = inRoom(rmid) ? get_GamePlayRoom(rmid) : nullptr;
        // The room has to accept the user as challenger first; if it declines, neither a notice
        // nor a request follows.
        if (!room || !room->set_UserChallangeInRoom(usid))
            return;
        // A user found in the hall with contest-room rights gets the notice; for anyone else,
        // including a user the hall does not know, the request is sent.
        const TKQGoUserInfo* u = hall() ? hall()->get_UserInfo_InAll(usid) : nullptr;
        if (u && u->ustype_CanMnyZRCntRm())
            Show_KQFMsgDlg(LANG_DIC_->ERR_ZRADM_NOTAPPGM);
        else
            m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_CRTGMRmChallanger, {QString::number(rmid), usid});
    });
    // The game requests of the three games, each with its checks; the request line then
    // goes to the room the menu was opened in.
    const QPair<const char*, void (TZRMForm::*)(const QString&)> requests[] = {
        {"MenuUs_AplyGO", &TZRMForm::dotrs_GMApply},
        {"MenuUs_AplyCCHS", &TZRMForm::dotrs_CChsGMApply},
        {"MenuUs_AplyICHS", &TZRMForm::dotrs_IChsGMApply},
    };
    for (const auto& [name, request] : requests)
        onUserMenuItem(name, [this, inRoom, request = request](const QString& usid, qint32 rmid) {
            // Room ids start at 1 here, so with a room id of 0 or below no game is requested at
            // all.
            if (!inRoom(rmid))
                return;
            (this->*request)(usid);
            const QString line = get_GMApplyWebStr(usid);
            // The room may have no delivery and the line may be empty; either way the request has
            // already been made and just the notice is left out.
            if (IKQRoomDelivery* room = m_rooms.delivery(rmid); room && !line.isEmpty())
                room->notice(line);
        });
    onUserMenuItem("MenuUs_Usinfo", [this](const QString& usid, qint32) { dotrs_ReqUserInfo(usid, 1, true); });
    onUserMenuItem("MenuUs_UsAddFd", [this](const QString& usid, qint32) {
        // Adding a friend and blocking a user are the same request and differ in the list passed.
        UserListRoute()->dotrs_ReqAddUserToSAct(TKQUserListRoute::ListFriends, usid);
    });
    onUserMenuItem("MenuUs_UsSetPris", [this](const QString& usid, qint32) {
        UserListRoute()->dotrs_ReqAddUserToSAct(TKQUserListRoute::ListBlocked, usid);
    });
    const QPair<const char*, void (TKQUserListRoute::*)(qint32, const QString&)> roomItems[] = {
        {"MenuUs_TickOff", &TKQUserListRoute::dotrs_UserReqTickOffRm},
        {"MenuUs_ForbidMsg", &TKQUserListRoute::dotrs_UserReqForbidMsg},
        {"MenuUs_PermitMsg", &TKQUserListRoute::dotrs_UserReqPermitMsg},
        {"MenuUsMNG_FBTRmEnter", &TKQUserListRoute::dotrs_UserReqTickOffRmByMng},
    };
    for (const auto& [name, op] : roomItems)
        onUserMenuItem(name, [this, op = op, inRoom](const QString& usid, qint32 rmid) {
            // The route's functions take the room first and the user second, the reverse of the
            // handler's own parameters.
            if (inRoom(rmid))
                (UserListRoute()->*op)(rmid, usid);
        });
    // This item and the next act on the user across the whole platform, so the room id is ignored
    // and not checked.
    onUserMenuItem("MenuUsMNG_FBTAllChat",
                   [this](const QString& usid, qint32) { UserListRoute()->dotrs_UserReqForbidMsgPtFormByMng(usid); });
    onUserMenuItem("MenuUsMNG_FBTPTCom",
                   [this](const QString& usid, qint32) { UserListRoute()->dotrs_UserReqTickOffPtFormByMng(usid); });
    for (QAction* a : PMnu_Set->findChildren<QAction*>(QStringLiteral("MnuSet_Base")))
        connect(a, &QAction::triggered, this, [this] { KQGuarded("settings dialog", [this] { doShow_SysSetDlg(); }); });
    // The skin item opens the same dialog on its skin page.
    for (QAction* a : PMnu_Set->findChildren<QAction*>(QStringLiteral("MnuSet_Skin")))
        connect(a, &QAction::triggered, this, [this] {
            KQGuarded("skin settings", [this] {
                doShow_SysSetDlg();
                // The page is switched after the opening because a new dialog is set to page 0
                // while it is built.
                if (auto* dlg = qobject_cast<TFormSetting*>(ZRMDlg_Mnger.get_Dlg(SettingDlgTypeId)))
                    dlg->PageControl1->setCurrentWidget(dlg->Tab_SkinSet);
            });
        });
}
