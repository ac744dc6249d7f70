// The main window's side of the Go game flow: the hall, the tabs and the dialogs the
// flow asks for, and the user's own requests handed to it.
#include "shell/window/CKQZRMForm.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUtils.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "shell/links/CKQRoomDeliveries.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "lobby/CDialogGameRequest.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQWebMsgUtil.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "resources/CKQWordShield.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDlgGmTpSel.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/rules/CKQRoomKinds.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/window/CKQZRMFormFlowHost.h"

#include <QTabWidget>

// The game flow's host and the play rooms' host.
class TKQZRMFormGameHost : public TKQZRMFormFlowHost<IKQGoGameFlowHost>, public IKQGoPlayRoomHost
{
public:
    // The game passed here steers the shared base: the hall's ready state, the area's double-score
    // queue and the game named in an invitation are all picked from it.
    explicit TKQZRMFormGameHost(TZRMForm& form) : TKQZRMFormFlowHost(form, KQGame::Go) {}

    // ---- IKQGoPlayRoomHost ----
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override { m_form.dotrs_ShowReqSdMsgDlg(usid); }
    void dts_AppSndVRMny(const QString& usid) override { m_form.dts_AppSndVRMny(usid); }
    bool pick_ChatFace(QWidget* at, QString& facecode) override
    {
        return m_form.DLG_IMGFACES()->pick_ChatFace(at, facecode);
    }
    // The window's prepared phrases, sent to the room that opened them.
    void popup_PreChatMsg(qint32 rmid, const QPoint& at) override
    {
        if (TKQBocRoomLink* boc = m_form.BocRooms())
            boc->popup_PreChatMenu(rmid, at);
    }
    // The shared study dialog on the game of the board.
    void toShowStudyDlg_Go(const QString& sgf, qint32 rmid, bool candgm, qint32 qpnum) override
    {
        TKQLocalRoomLink* local = m_form.LocalRooms();
        if (!local)
            return;
        local->toShowStudyDlg_Go(sgf, rmid, -1, candgm);
        // The show call has no parameter for this number, so it is set on the dialog afterwards,
        // once that call has had its chance to bring the dialog up.
        if (TDialogGameLookOn* study = local->studyDialog())
            study->Now_QPNumID = qpnum;
    }
    // The shared study dialog on a posted diagram and its note.
    void toShowDiagramDlg_Go(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override
    {
        if (TKQLocalRoomLink* local = m_form.LocalRooms())
            local->toShowStudyDlg_Go(dgm, rmid, candgm);
    }
    // The study window a watched game's moves follow, while it is shown.
    QDialog* get_StudyDlg() const override
    {
        TKQLocalRoomLink* local = m_form.LocalRooms();
        return local ? local->studyDialog() : nullptr;
    }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return TKQChatTexts::get_SysChsRmOpeInfos(); }
    // The contest rules' pass limit (3 before the rules are read).
    qint32 get_GoPassLimit() const override { return m_form.CNTRULE_DIC() ? m_form.CNTRULE_DIC()->pmt_gmgo_passct : 3; }
    bool is_InWordShield(const QString& msg) const override
    {
        // Until the word list is there, no message counts as shielded.
        return m_form.WORDSHIELD_DIC() && m_form.WORDSHIELD_DIC()->Is_InWordShield(msg);
    }
    QString get_SysTipsWordCivility() const override { return TKQChatTexts::get_SysTipsWordCivility(); }
    QString get_NmMngSysWebMsg(const QString& text) const override { return TKQWebMsgUtil::get_NmMngSysWebMsg(text); }
    QString get_GmRstNtWebMsg(const QString& html) const override { return TKQWebMsgUtil::get_GmRstNtWebMsg(html); }
    QString get_GmRuNtWebMsg(const QString& html) const override { return TKQWebMsgUtil::get_GmRuNtWebMsg(html); }
    void showDlg_Flash(qint32 flashid) override { m_form.showDlg_Flash(flashid); }
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) override { m_form.MoneyRoute()->dts_ZRMny_AppRmidBtClrInfo(rmid); }
    void play_Wave(const QByteArray& wave) override { m_form.play_Wave(wave); }
    bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                              qint32 showtm) override
    {
        return m_form.show_NoteWithStopBox(title, text, boxlabel, showtm);
    }
    // This and the next two answer through the flow host's own methods, so the play rooms and the
    // game flow see the same hall, the same own user and the same blocked list.
    const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const override { return hallUser(usid); }
    const TKQGoUserInfo* own_UserInfo() const override { return ownUser(); }
    bool user_IsInPS(const QString& usid) const override { return hallIsBlocked(usid); }
    bool user_IsInFD(const QString& usid) const override
    {
        // Being on the list is judged by whether a record is found; with no hall nobody is on it.
        return m_form.hall() && m_form.hall()->get_UserInfo_InFD(usid);
    }
    void do_ReceiveUsCmd(const QString& usid, const QString& cmd) override { m_form.do_ReceiveUsCmd(usid, cmd); }
    QString get_GMApplyWebStr_Go(const QString& usid) const override { return m_form.get_GMApplyWebStr(usid); }
    void dotrs_ReqAddUserToSAct(qint32 kind, const QString& usid) override
    {
        // Kind 2 sends USERADDPS and kind 3 sends USERADDFD; any other kind is ignored without a
        // message.
        if (kind == 2 || kind == 3)
            do_SendTrs(kind == 2 ? KQTrs::TKQGONTAct_USERADDPS : KQTrs::TKQGONTAct_USERADDFD, {usid});
    }
    // The flag lives in the Go flow, but the chess hosts write and read it too through GameFlow().
    // Setting it from a Go room therefore also makes busy() true for both chess games.
    void set_GmRsting(bool isrsting) override { m_form.GameFlow()->USIs_GmRsting = isrsting; }
    bool is_CanChatAll() const override { return m_form.session().IS_CanChatAll; }
    bool is_InForbitChatRm(qint32 rmid) const override { return m_form.is_InForbitChatRm(rmid); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& msg) override
    {
        m_form.ChatSend()->dotrs_SendChatTxtMsg(rmid, msg);
    }
    void update_FormCaption() override { m_form.update_FormCaption(); }
    void dotrs_GMApply(const QString& usid) override { m_form.dotrs_GMApply(usid); }
    void dotrs_ReqUserInfo(const QString& usid) override
    {
        if (m_form.hall())
            m_form.hall()->reqUserInfo(usid);
    }
    // The play rooms' owner, manager and call-manager menus.
    void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result) override { m_form.dotrs_NTMngJdgGMLoss(rmid, result); }
    void dotrs_USCallNTMNG(qint32 rmid, qint32 calltype) override
    {
        m_form.UserListRoute()->dotrs_USCallNTMNG(rmid, calltype);
    }
    void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqTickOffRm(rmid, usid);
    }
    void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqForbidMsg(rmid, usid);
    }
    void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqPermitMsg(rmid, usid);
    }
    void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqTickOffRmByMng(rmid, usid);
    }
    // Takes no room number, unlike the requests above: this one and the next name the user alone.
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqForbidMsgPtFormByMng(usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid) override
    {
        m_form.UserListRoute()->dotrs_UserReqTickOffPtFormByMng(usid);
    }

    // ---- IKQGoGameFlowHost beyond the part alike for every game ----
    bool hallAutoApping() const override { return m_form.hall() && m_form.hall()->isAutoApping(); }
    // While the settings are not there yet, invitations count as switched on.
    bool gameInvitesOn() const override { return !m_form.SETTING_DIC() || m_form.SETTING_DIC()->INFO_USER_IsGmInvate; }
    // The dispatcher is fetched for each request and not stored, so a request goes through the one
    // the window has at that moment.
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { m_form.dispatcher().do_SendTrs(trs, texts); }
    int randomBit() const override { return TKQGoUtils::get_RandomInt(); }
    int pageCount() const override { return m_form.PageControl_Main()->count(); }
    // Gives null for a room that exists but is not a Go room, or whose kind is not one for playing
    // games; see get_GamePlayRoom().
    IKQGoPlayRoomCtrl* playRoom(qint32 roomid) const override { return m_form.get_GamePlayRoom(roomid); }
    IKQGoPlayRoomCtrl* openPlayRoom(qint32 roomid) override
    {
        TKQGoFrameInterface* frame = KQMakeGoPlayRoom(nullptr, roomid, KQRoomKind::Play);
        auto* room = dynamic_cast<TFramePlayGoRoom*>(frame);
        if (!room) {
            // The frame was made without a parent and has no tab yet, so nobody else would free it
            // when it is not the expected type.
            delete frame;
            return nullptr;
        }
        const TKQGOLangDic& l = m_form.LANG_DIC();
        // The title is the room number followed by two texts of the language, so room 12 starts
        // with "12". The tab is added before the room is returned, so the caller gets a room that
        // is already in the window.
        m_form.add_RoomTab(room, QString::number(roomid) + l.USPOS_ROOMHD + l.USPOS_RMGM, KQRoomDelivery(*room));
        return room;
    }
    void activateRoom(qint32 roomid) override { m_form.GoRooms()->activate_RoomTab(m_form.get_RoomFrame(roomid)); }

    // Returns as soon as the dialog is open; the answer comes later through done. At most one
    // request is followed at a time, the newest.
    void askGameRequest(const TKQGameRequestAsk& ask,
                        std::function<void(int, const TKQGOGameRuleInfo&, int)> done) override
    {
        // An older request has to go before m_request is overwritten, or closeGameRequest() could
        // no longer reach it. Rejecting it runs its own done with GiveUp before the new dialog is
        // built.
        closeGameRequest();
        auto* dlg = new TDialogGameRequest(&m_form);
        m_request = dlg;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_FirstShow(ask.firstShow);
        dlg->set_PageOnly(ask.pageOnly);
        // Without a rule in the request, set_Rule is not called and the dialog keeps the rule it
        // starts with.
        if (ask.hasRule)
            dlg->set_Rule(ask.rule);
        dlg->set_OnlyCol(ask.onlyCol);
        dlg->set_User(ask.first, ask.second);
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int r) {
            // Everything that is neither Accepted nor Retry becomes GiveUp, which covers the
            // user's refusal and a reject() from closeGameRequest() alike.
            const int result = r == QDialog::Accepted           ? KQGameReqResult::Agree
                               : r == TDialogGameRequest::Retry ? KQGameReqResult::Change
                                                                : KQGameReqResult::GiveUp;
            // Read inside the handler because the dialog deletes itself after closing. The rule is
            // passed by reference into the dialog, so done must copy whatever it wants to keep.
            done(result, dlg->Rule_Info, dlg->Only_Col);
        });
        openCentred(dlg);
    }

    bool is_FullScreen() const override { return m_form.is_FullScreen(); }
    void opt_FullScreen() override { m_form.opt_FullScreen(); }

    void closeGameRequest() override
    {
        // Does nothing once the dialog has been deleted, as the pointer has cleared itself by
        // then. reject() emits finished() directly, so the flow's callback has already run when
        // this returns.
        if (m_request)
            m_request->reject();
    }

    // Shows the other player's Go score and hands gm_sel to done; the dialog's own result code is
    // ignored.
    void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) override
    {
        auto* dlg = new TDlgGmTpSel(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_Info(other.user_nickname, other.usScore_GO);
        // Read however the dialog closes: the choice stands, by the button or the countdown.
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int) { done(dlg->gm_sel); });
        openCentred(dlg);
    }

private:
    // Watches the dialog without owning it. The dialog deletes itself on closing, and a plain
    // pointer would then be left dangling for closeGameRequest().
    QPointer<TDialogGameRequest> m_request;
};

// The play rooms' bet and money-transfer windows, over the main window's money route.
class TKQZRMFormMoneyDlgHost : public IKQMoneyDlgHost
{
public:
    explicit TKQZRMFormMoneyDlgHost(TZRMForm& form) : m_form(form) {}
    const TKQGoUserInfo* USER_INFO() const override { return m_form.USER_INFO(); }
    const TKQGOLangDic& LANG_DIC() const override { return m_form.LANG_DIC(); }
    void Show_KQFMsgDlg(const QString& showstr) override { m_form.Show_KQFMsgDlg(showstr); }
    void dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 whichstn, qint64 howmuch, qint32 whatmy) override
    {
        // With no money route the bet is dropped without a message; the transfer below does the
        // same.
        if (TKQMoneyRoute* money = m_form.MoneyRoute())
            money->dts_ZRMny_AppRmidToBet(rmid, whichstn, howmuch, whatmy);
    }
    void dts_ZRMny_AppSendMny(const QString& fmusid, const QString& tousid, bool byid, qint64 howmuch,
                              qint32 whatmy) override
    {
        if (TKQMoneyRoute* money = m_form.MoneyRoute())
            money->dts_ZRMny_AppSendMny(fmusid, tousid, byid, howmuch, whatmy);
    }
    QString hall_Nickname(const QString& usid) const override
    {
        const TKQGoUserInfo* u = m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
        // An unknown user gives an empty name, not the id, so the caller has to deal with an empty
        // result.
        return u ? u->user_nickname : QString();
    }
    // The window handed out can be changed although the method is const, because constness does
    // not reach through a reference member.
    QWidget* ownerWindow() const override { return &m_form; }

private:
    // A reference, so the window must outlive this host; it does, since the window holds the host
    // in m_moneyDlgHost.
    TZRMForm& m_form;
};

// Sets up the hosts first and the flow last, because the flow is built over its host. It has to
// run before can_OpenNewRoom() or dotrs_GMApply(), which use m_gameFlow without a check.
void TZRMForm::makeGameFlow()
{
    auto host = std::make_unique<TKQZRMFormGameHost>(*this);
    // Only the plain pointer is given away; ownership stays here and passes to m_gameHost at the
    // end.
    KQSetGoPlayRoomHost(host.get());
    // Every play room gets counting, watching, re-game and review, and the bet windows.
    m_moneyDlgHost = std::make_unique<TKQZRMFormMoneyDlgHost>(*this);
    // The parts get a plain pointer too, so the money host is kept in a member and must stay alive
    // as long as play rooms may open its windows.
    KQInstallGoPlayRoomParts(m_moneyDlgHost.get());
    // Set on the class and not on a room, so it serves the Chinese-chess play rooms as well,
    // although the rest of this method is about Go.
    TFrameCCHSPlayRoom::set_MoneyHost(m_moneyDlgHost.get());
    m_gameFlow = std::make_unique<TKQGoGameFlow>(*host);
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so the pointer
    // installed above and the flow's host stay valid.
    m_gameHost = std::move(host);
}

IKQGoPlayRoomCtrl* TZRMForm::get_GamePlayRoom(qint32 roomid) const
{
    TKQGoFrameInterface* f = get_RoomFrame(roomid, nullptr);
    // The room kind alone is not enough: the chess games' rooms also use KQRoomKind::Play, and
    // only the chess type tells them from a Go room.
    if (!f || f->get_ChessType() != TKQGoFrameInterface::ChessGo || !KQRoomKindRow(f->get_RoomType()).gamePlay)
        return nullptr;
    return KQGoPlayRoomCtrl(f);
}

bool TZRMForm::can_OpenNewRoom()
{
    // The Go flow decides for all three games, since the chess hosts ask through this method too.
    return m_gameFlow->can_OpenNewRoom();
}

void TZRMForm::do_SendUsCmd(const QString& userid, const QString& cmdmsg)
{
    // The user id comes first and the command text second.
    m_session->m_dispatcher->do_SendTrs(KQTrs::TSAct_USCMD, {userid, cmdmsg});
}

// Also reached from the flow host's showUserCommand(), so a notice can be shown here without
// anything being sent.
void TZRMForm::do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg)
{
    const TKQGoUserInfo* u = frame_hall ? frame_hall->get_UserInfo_InAll(userid) : nullptr;
    // A user the hall does not know has no nickname to show, so the id is passed along as well.
    Show_KQFMsgDlg(KQGameFlow::userCommandNotice(*LANG_DIC_, cmdmsg, u ? u->user_nickname : QString(), userid));
}

void TZRMForm::dotrs_GMApply(const QString& userid)
{
    // The window's own callers and the play rooms, through their host's method of the same name,
    // both end up here, so an application takes one path into the flow.
    m_gameFlow->dotrs_GMApply(userid);
}

QString TZRMForm::get_GMApplyWebStr(const QString& usid) const
{
    // A user the hall does not know, or a hall that is not there, is passed on as null, and the
    // text is still asked for.
    return TKQChatTexts::get_GMApplyWebStr(frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr);
}
