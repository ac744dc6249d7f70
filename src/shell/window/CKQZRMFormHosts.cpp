// The main window as the host of its links: each link reaches the window through a small
// interface of its own, served here by forwarding to the window.
#include "shell/window/CKQZRMForm.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQTextJoin.h"
#include "contest/CKQZRContestOBJ.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQCsmStagedLink.h"
#include "beans/CKQTrsSendPort.h"
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "icroom/records/CDlgIChsSvQPList.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQChessColumnLink.h"
#include "shell/links/CKQChessLessonLink.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "shell/links/CKQVoiceRelay.h"
#include "shell/links/CKQChessReviewLink.h"
#include "shell/links/CKQGroupLink.h"
#include "groups/CKQZRGroupLists.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQLeagueMngLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQLessonUserMenu.h"
#include "shell/links/CKQWindowRoomsHost.h"
#include "shell/links/CKQChessRelayLink.h"
#include "shell/links/CKQCntGmRoomLink.h"
#include "shell/links/CKQChessBocLink.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQGnrlTrsRecv.h"
#include "shell/links/CKQGoRoomLink.h"
#include "goroom/route/CKQGoTrsBean.h"
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQMailLink.h"
#include "area/CFmZRArea.h"
#include "contest/CKQZRContestInfo.h"
#include "shell/links/CKQMoneyRoute.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QFileDialog>
#include <QMenu>
#include <QTabWidget>
#include "shell/links/CKQServListLink.h"
#include "shell/links/CKQSessionLink.h"
#include "area/CKQZRAreaMoney.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "shell/dialogs/CKQRoomBetDialogs.h"
#include "shell/window/CKQRoomTabs.h"

namespace {

// A registered dialog freed through the window's message, never inside its own handler.
void freeLater(TZRMForm& form, qint32 id)
{
    // postEvent only queues the request and takes ownership of the heap-allocated event, so this
    // returns before the dialog is touched. The freeing happens when the window's event loop
    // reaches the FreeRegDlg message, normally after the handler that asked has returned. The
    // message carries the dialog's id, not a pointer to it.
    QCoreApplication::postEvent(&form, new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, id));
}

// The common host of the room links over the window; I is the link's own host interface.
template <class I>
class TKQZRMFormRoomLinkHost : public I
{
public:
    // The host keeps a plain reference and owns nothing, so it must not outlive the window. The
    // window holds its hosts in unique_ptr members, which ties the two lifetimes together.
    explicit TKQZRMFormRoomLinkHost(TZRMForm& form) : m_form(form) {}

    // The second argument of get_RoomFrame is where the tab's index would be returned; nullptr
    // means that the caller wants the frame alone. Links that need the index as well go through
    // roomTab().
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    void addRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                    std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        // The delivery is moved on, so after this call the link no longer owns it. A link that
        // needs it again asks roomDelivery() with the room's number instead of keeping its own
        // pointer.
        m_form.add_RoomTab(frame, caption, std::move(delivery));
    }
    IKQRoomDelivery* roomDelivery(qint32 rmid) const override { return m_form.rooms().delivery(rmid); }
    void closeRoom(qint32 rmid, bool tellServer) override { m_form.post_CloseRoom(rmid, tellServer); }
    TDlgToBet* toBetDialog(qint32 rmid) override
    {
        // The bet dialogs are got by room frame, so the room number is first turned into its
        // frame. The same lookup is made on each call and nothing is cached here.
        return KQRoomBetDialog<TDlgToBet>(m_form.get_RoomFrame(rmid, nullptr), m_form.MoneyDlgHost());
    }
    TDlgBetInfo* betInfoDialog(qint32 rmid) override
    {
        return KQRoomBetDialog<TDlgBetInfo>(m_form.get_RoomFrame(rmid, nullptr), m_form.MoneyDlgHost());
    }
    void showBetDialog(QWidget* dlg) override
    {
        // KQShowRoomBetDialog decides how the dialog is shown and gets the window's centring as a
        // callback, so that helper needs no knowledge of the window itself.
        KQShowRoomBetDialog(dlg, [this](QWidget* d) { m_form.showDlg_InCenter(d); });
    }
    TFrameHall* hall() const override { return m_form.hall(); }
    TKQGoRoomLink* goRooms() const override { return m_form.GoRooms(); }
    TKQChatSend* chatSend() const override { return m_form.ChatSend(); }
    IKQSendPort* roomPort() const override { return m_form.sendPort(); }
    TKQUserListRoute* userListRoute() const override { return m_form.UserListRoute(); }
    TKQGoGameFlow* gameFlow() const override { return m_form.GameFlow(); }
    TKQDbScrLink* dbScrLink() const override { return m_form.DbScrLink(); }
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQWordShield* wordShield() const override { return m_form.WORDSHIELD_DIC(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    void updateCaption() override { m_form.update_FormCaption(); }
    void fullScreen() override { m_form.opt_FullScreen(); }
    bool isFullScreen() const override { return m_form.is_FullScreen(); }
    void showFlash(qint32 id) override { m_form.showDlg_Flash(id); }

protected:
    // Protected because the hosts built on this template forward through it too. A template
    // deriving from it must name m_form in a using-declaration, as TKQZRMFormWindowRoomsHost does,
    // since unqualified names are not looked up in a base that depends on a template parameter.
    TZRMForm& m_form;
};

// The common host of the links that open rooms and dialogs of their own; I is the link's
// own host interface.
template <class I>
class TKQZRMFormWindowRoomsHost : public TKQZRMFormRoomLinkHost<I>
{
public:
    using TKQZRMFormRoomLinkHost<I>::TKQZRMFormRoomLinkHost;

    TKQGoFrameInterface* nowOpenRoomFrame() const override { return m_form.get_NowOpenRoomFrame(); }
    // The window itself is the room host, so rooms opened through a link are served by the window
    // directly and not by this adapter. The same object also serves as the parent of the links'
    // dialogs.
    TKQRoomHost* roomHost() override { return &m_form; }
    QWidget* dialogParent() override { return &m_form; }
    void showInCenter(QWidget* dlg) override { m_form.showDlg_InCenter(dlg); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    QString errorText(qint32 errcode) const override { return m_form.get_ErrorResultString(errcode); }
    // Same lookup as roomFrame(), but the caller's tabidx pointer is passed through so that the
    // position of the tab can come back with the frame.
    TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const override { return m_form.get_RoomFrame(rmid, tabidx); }
    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    QTabWidget* pages() const override { return m_form.PageControl_Main(); }
    bool canOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    void enterRoom(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    void showWindowNormal() override
    {
        // Only a minimized window is restored. Without the test, showNormal() would also take a
        // maximized or full-screen window back to its ordinary size whenever a link merely wants
        // it visible.
        if (m_form.isMinimized())
            m_form.showNormal();
    }
    TKQGoResourceMIX* resources() const override { return m_form.RES_MIX(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }
    TKQBocRoomLink* bocRooms() const override { return m_form.BocRooms(); }
    IKQRecordFolderHost& recordFolderHost() override { return m_form.recordFolderHost(); }
    bool pickChatFace(QWidget* at, QString& facecode) override
    {
        // DLG_IMGFACES() builds the face dialog on first use and returns that same one afterwards,
        // so it is never null here. The chosen code comes back through facecode, and the result is
        // the dialog's own answer.
        return m_form.DLG_IMGFACES()->pick_ChatFace(at, facecode);
    }
    void setUserMenuTarget(qint32 roomid, const QString& userid) override
    {
        // The user menu is one shared object, so the room and user it is meant for are kept beside
        // it in UsOpeMenu_rec. Set them before the menu is opened; otherwise its entries would
        // still find the room and user of the previous menu. A later call for another user
        // overwrites both fields.
        m_form.UsOpeMenu_rec.ROOM_ID = roomid;
        m_form.UsOpeMenu_rec.OPE_USERID = userid;
    }
    QMenu* preparedUserMenu() override
    {
        // Without a menu the preparation is skipped and the caller gets null, which it must test
        // for. Otherwise PopMenu_UserPopup() runs on each call, before the pointer is handed out,
        // so the menu is made ready anew for each opening. The pointer is to the window's shared
        // menu, so the caller must not delete it; restoreUserMenu() is the counterpart that puts
        // its items back.
        if (!m_form.PopMenu_User)
            return nullptr;
        m_form.PopMenu_UserPopup();
        return m_form.PopMenu_User;
    }
    void restoreUserMenu() override { m_form.restore_UserMenuItems(); }

protected:
    using TKQZRMFormRoomLinkHost<I>::m_form;
};

// Adds nothing of its own: the base already answers the whole of IKQWindowRoomsHost. The window
// hands this one out through windowRoomsHost(), and the column links of the chess lesson and chess
// broadcast hosts are built on it.
class TKQZRMFormWindowHost final : public TKQZRMFormWindowRoomsHost<IKQWindowRoomsHost>
{
public:
    using TKQZRMFormWindowRoomsHost::TKQZRMFormWindowRoomsHost;
};

// Adds to the common room and dialog services the contest links and game flows of the two chess
// games. The getters read the window on each call, so a link that is made or replaced later is
// seen without rebuilding the host.
class TKQZRMFormGoRoomHost final : public TKQZRMFormWindowRoomsHost<IKQGoRoomLinkHost>
{
public:
    using TKQZRMFormWindowRoomsHost::TKQZRMFormWindowRoomsHost;

    TKQContestRoomLink* contestRooms() const override { return m_form.ContestRooms(); }
    TKQCChsContestLink* cchsContest() const override { return m_form.CChsContest(); }
    TKQIChsContestLink* ichsContest() const override { return m_form.IChsContest(); }
    TKQCChsGameFlow* cchsFlow() const override { return m_form.CChsFlow(); }
    TKQIChsGameFlow* ichsFlow() const override { return m_form.IChsFlow(); }
    void askYesNoLater(const QString& text, std::function<void(bool)> answer) override
    {
        // The answer function is moved into the window, which calls it once the user has replied.
        // The caller must therefore not expect a result when this returns, and whatever the
        // function captures has to live until then.
        m_form.askYesNoLater(text, std::move(answer));
    }
};

// Adds the message beans of both chess games, the recording players and the hall's user card to
// the common room and dialog services. The card is null while there is no hall.
class TKQZRMFormChessRecordsHost final : public TKQZRMFormWindowRoomsHost<IKQChessRecordsHost>
{
public:
    using TKQZRMFormWindowRoomsHost::TKQZRMFormWindowRoomsHost;

    TKQCChsTrsBean* cchsBean() const override { return m_form.CChsBean(); }
    TKQIChsTrsBean* ichsBean() const override { return m_form.IChsBean(); }
    TKQChessRecPlayerLink* chessPlayers() const override { return m_form.ChessPlayers(); }
    QWidget* hallUserCard() const override { return m_form.hallUserCard(); }
};

// Stands on its own instead of on the room-link templates: its interface deals in registered
// dialogs, texts and group names, not in rooms.
class TKQZRMFormLeagueMngHost final : public IKQLeagueMngLinkHost
{
public:
    explicit TKQZRMFormLeagueMngHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        // The dialog is passed on as a function that can build it, not as a finished widget, so
        // building is left to showRegisteredDlg(). Whatever create captures must be valid for the
        // length of this call.
        return m_form.showRegisteredDlg(id, create);
    }
    void freeRegisteredDialogLater(qint32 id) override { freeLater(m_form, id); }
    QString errorText(qint32 errcode) const override { return m_form.get_ErrorResultString(errcode); }
    QString groupName(qint32 grpid) const override
    {
        // Without a group link the name is simply empty, so a caller can show the result without
        // testing for the link first.
        return m_form.GroupLink() ? m_form.GroupLink()->get_GroupName(grpid) : QString();
    }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }

private:
    TZRMForm& m_form;
};

// Adds sound, volume and the study dialogs' diagram permission to the common room services. Sound
// levels are read from the window's SoundVolumes at each call, so a change made in the volume
// popup is not hidden by a copy kept here.
class TKQZRMFormLessonHost final : public TKQZRMFormWindowRoomsHost<IKQLessonLinkHost>
{
public:
    using TKQZRMFormWindowRoomsHost::TKQZRMFormWindowRoomsHost;

    TKQVoiceRelay* voiceRelay() const override { return m_form.VoiceRelay(); }
    QMenu* lessonsMenu() const override { return m_form.PMenu_VidStudy; }
    TKQServListLink* servLists() const override { return m_form.ServLists(); }
    void sendToUdpServer(const QByteArray& bytes) override { m_form.sendUdpToServer(bytes); }
    void showVolume(QWidget* at, TACMWaveOut* device, bool microphone) override
    {
        m_form.doSDlg_SdVolCtrl(at, device, microphone);
    }
    qint32 soundVolume(bool microphone) const override
    {
        // The window keeps two separate levels. True picks the microphone's and false the playback
        // one; the chess lesson host makes the same choice from a number, with 1 for the
        // microphone.
        return microphone ? m_form.SoundVolumes.sdvol_mic : m_form.SoundVolumes.sdvol_wave;
    }
    void studyDialogCanDiagram(qint32 rmid, bool candgm) override { m_form.set_StudyDlgCanSdDgm_ByRoom(rmid, candgm); }
};

// Serves the window's message route. Besides the common services it lets the route end the login,
// reach the area frame and the own-money dialog, and switch the study dialogs' permission to send
// diagrams, for one room or for the whole set.
class TKQZRMFormRouteHost final : public TKQZRMFormWindowRoomsHost<IKQZRMFormRouteHost>
{
public:
    using TKQZRMFormWindowRoomsHost::TKQZRMFormWindowRoomsHost;

    TKQGroupLink* groupLink() const override { return m_form.GroupLink(); }
    void loginOver() override { m_form.dts_RecLoginSussOver(); }
    QWidget* areaFrame() const override { return m_form.get_AreaFrame(); }
    IKQSelfMnyAnswers* selfMoney() const override { return m_form.selfMnyDlg(); }
    qint32 nowPageRoomNumber() const override { return m_form.get_NowPageRmNum(); }
    void set_StudyDlgsCanSdDgm(bool cansend) override { m_form.set_StudyDlgsCanSdDgm(cansend); }
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend) override
    {
        m_form.set_StudyDlgCanSdDgm_ByRoom(rmid, cansend);
    }
    TDlgCtGmFullScrInterface* fullScreenDlg(qint32 rmid) const override
    {
        // CtGmDlg_List() holds the full-screen contest windows by room number, apart from the
        // tabs, so a room found here need not be looked for among the pages.
        return m_form.CtGmDlg_List().get_OneDlg(rmid);
    }
};

// Built on the smaller of the two templates, since this link needs no dialogs of its own. This is
// also the first host makeLinkHosts() creates, and its pointer doubles as the sign that the whole
// set exists.
class TKQZRMFormContestRoomHost final : public TKQZRMFormRoomLinkHost<IKQContestRoomHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    TKQCChsContestLink* cchsContest() const override { return m_form.CChsContest(); }
    TKQIChsContestLink* ichsContest() const override { return m_form.IChsContest(); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    void applyGame(const QString& userid) override { m_form.dotrs_GMApply(userid); }
    void requestUserInfo(const QString& userid) override { m_form.dotrs_ReqUserInfo(userid, true); }
    void showSendMessage(const QString& userid) override { m_form.dotrs_ShowReqSdMsgDlg(userid); }
    void sendMoney(const QString& userid) override { m_form.dts_AppSndVRMny(userid); }
    int fullScreenGames() const override { return m_form.CtGmDlg_List().get_DlgCount(); }
    void remindContestStart(qint32 rmid, const QString& cnttype) override { m_form.toRemind_CntStart(rmid, cnttype); }
};

// Carries the room services plus the user menu of the broadcast rooms. The menu comes as it is
// from userPopup(); unlike preparedUserMenu() in the window-rooms template, nothing is run on it
// first, so preparing it is up to the link.
class TKQZRMFormBocRoomHost final : public TKQZRMFormRoomLinkHost<IKQBocRoomLinkHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    TKQRoomHost* roomHost() override { return &m_form; }
    TKQGoFrameInterface* nowOpenRoomFrame() const override { return m_form.get_NowOpenRoomFrame(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    TKQMoneyRoute* moneyRoute() const override { return m_form.MoneyRoute(); }
    void applyComeIn(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    QMenu* userPopup() const override { return m_form.PopMenu_User; }
    void setUserMenuTarget(qint32 roomid, const QString& userid) override
    {
        // Writes the same UsOpeMenu_rec as the window-rooms hosts and the chess lesson host. There
        // is one target for the whole window, not one per link, so the last writer wins.
        m_form.UsOpeMenu_rec.ROOM_ID = roomid;
        m_form.UsOpeMenu_rec.OPE_USERID = userid;
    }
    TDialogFaceImgs* facePicker() override { return m_form.DLG_IMGFACES(); }
};

// Serves contest games, which may run in a full-screen window as well as in a tab. That is why it
// hands out both the list of those windows and the lookups of the tabbed rooms.
class TKQZRMFormCntGmRoomHost final : public TKQZRMFormRoomLinkHost<IKQCntGmRoomLinkHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const override { return m_form.get_RoomFrame(rmid, tabidx); }
    TKQGmFullScrDlgMng& fullScreenWindows() override { return m_form.CtGmDlg_List(); }
    void registerRoom(TKQGoFrameInterface* frame, std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        // Enters the frame and its delivery straight in the window's room register and does not go
        // through add_RoomTab(). Use addRoomTab() for a room that is to have a page, and this one
        // for a room whose frame is shown elsewhere. Ownership of the delivery passes to the
        // register.
        m_form.rooms().add(frame, std::move(delivery));
    }
    QString appTitlePrefix() const override { return m_form.get_AppTitlePreStr(); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    TKQContestRoomLink* contestRooms() const override { return m_form.ContestRooms(); }
    IKQMoneyDlgHost* moneyDlgHost() const override { return m_form.MoneyDlgHost(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    void showInCenter(QWidget* dlg) override { m_form.showDlg_InCenter(dlg); }
    QWidget* studyParent() override { return &m_form; }
    void applyCChsGame(const QString& userid) override { m_form.dotrs_CChsGMApply(userid); }
    void applyIChsGame(const QString& userid) override { m_form.dotrs_IChsGMApply(userid); }
    bool noteWithStopBox(const QString& title, const QString& text, const QString& boxlabel, qint32 showtm) override
    {
        // The boolean is the window's answer, passed back unchanged; the text, the label of the
        // box and the showing time are the caller's.
        return m_form.show_NoteWithStopBox(title, text, boxlabel, showtm);
    }
};

class TKQZRMFormDbScrHost final : public IKQDbScrLinkHost
{
public:
    explicit TKQZRMFormDbScrHost(TZRMForm& form) : m_form(form) {}
    QWidget* areaFrame() const override { return m_form.get_AreaFrame(); }
    TKQContestRoomLink* contestRooms() const override { return m_form.ContestRooms(); }

private:
    TZRMForm& m_form;
};

// The contest link's way to the window: sending, money questions, dialogs, the user's own record
// and the ending of contest games. What the link changes in the record from ownUserRecord() is
// seen by the rest of the program, because a pointer is handed out and not a copy.
class TKQZRMFormContestHost final : public IKQContestLinkHost
{
public:
    explicit TKQZRMFormContestHost(TZRMForm& form) : m_form(form) {}
    void sendTrs(KQTrs trsID, const QStringList& parameters) override
    {
        // The result of the send is dropped, so the link is not told when a message did not go
        // out. The hall's host, by contrast, compares it with TKQSendResult::Sent and reports the
        // outcome.
        m_form.dispatcher().do_SendTrs(trsID, parameters);
    }
    void enterRoom(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    bool canOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    void showMessage(const QString& text, qint32 seconds) override { m_form.Show_KQFMsgDlg(text, seconds); }
    bool askWithCaptions(const QString& text, const QString& okCaption, const QString& cancelCaption,
                         qint32 seconds) override
    {
        // Only the result 1 counts as consent. Whatever else the window returns becomes false, so
        // the link treats it as a refusal.
        return m_form.askWithCaptions(text, okCaption, cancelCaption, seconds) == 1;
    }
    void Show_VrMnyToBuy() override { m_form.Show_VrMnyToBuy(); }
    void offerMoneyPurchase(const QString& text, qint32 seconds) override
    {
        // The purchase page is opened from a callback, so it depends on how the offer is answered.
        // The callback captures this host, which the window keeps for as long as it lives.
        m_form.offerMoneyPurchase(text, seconds, [this] { m_form.doPageUrl_BuyGold(); });
    }
    void showWait(bool show) override
    {
        // The contest link drives the wait dialog with one switch: true shows it with the text for
        // requested data, false closes it. Show and close both pass true as their last argument,
        // while the session host's wait passes false.
        if (show)
            m_form.do_SysWaitDlg_Show(m_form.LANG_DIC().CAP_WAITMSG_DATAREQ, true);
        else
            m_form.do_SysWaitDlg_Close(true);
    }
    QString errorText(qint32 errcode) const override { return m_form.get_ErrorResultString(errcode); }
    TFrameHall* hall() const override { return m_form.hall(); }
    QWidget* areaFrame() const override { return m_form.get_AreaFrame(); }
    TKQGnrlDbScrBean* dbScrBean() const override { return m_form.DbScrBean(); }
    TKQGroupLink* groupLink() const override { return m_form.GroupLink(); }
    TDlgSelfMny* selfMoneyDialog() const override { return m_form.selfMnyDlg(); }
    const TKQGoUserInfo* user() const override { return m_form.USER_INFO(); }
    TKQGoUserInfo* ownUserRecord() override { return m_form.ownUserRecord(); }
    QString ownUserId() const override { return m_form.get_OwnUserId(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    void sendUserSettings() override { m_form.dotrs_ReqUpdateUserSetInfo(); }
    // While the window is hidden the dialog gets no parent. It is then not tied to an invisible
    // window for its place on screen, but Qt will not delete it together with the window either,
    // so its creator has to see to that.
    QWidget* dialogParent() override { return m_form.isVisible() ? &m_form : nullptr; }
    void centre(QWidget* dlg) override { m_form.set_DlgInScreenCenter(dlg); }
    QImage listIcon(qint32 idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }
    void contestRoomGameVoid(qint32 chstype, qint32 rmid) override
    {
        // One void game is reported along three paths, chosen by the kind of game: 0 goes to the
        // Go bean, 1 to the Chinese chess contest link, and any other value to the chess contest
        // link. The Go path needs both the room link and its bean; if the object on the chosen
        // path is absent, the call does nothing. Go takes the result code as the text "4", the
        // chess links as the number 4.
        if (chstype == 0) {
            if (TKQGoRoomLink* go = m_form.GoRooms(); go && go->bean())
                go->bean()->dts_GoZRGm_RecGameOver(rmid, QStringLiteral("4"), QString());
        } else if (chstype == 1) {
            if (TKQCChsContestLink* cc = m_form.CChsContest())
                cc->dts_CCZRGm_RecGameOver(rmid, 4, QString());
        } else if (TKQIChsContestLink* ic = m_form.IChsContest()) {
            ic->dts_ICZRGm_RecGameOver(rmid, 4, QString());
        }
    }
    // Always passes true for tellServer, unlike closeRoom() in the room-link template, where the
    // link decides.
    void closeRoomTab(qint32 rmid) override { m_form.post_CloseRoom(rmid, true); }
    void managerNotice(const QString& text) override
    {
        // The notice is fed in through the same receiver that handles manager messages from the
        // server, so it is shown the way those are. The -1 stands where a room number would, and
        // without a receiver the text is dropped.
        if (TKQGnrlTrsRecv* g = m_form.GnrlRecv())
            g->dRec_MngSysMsg(false, false, -1, text);
    }

private:
    TZRMForm& m_form;
};

// Gives the record folder of each game and a parent for dialogs. The window-rooms template hands
// this object on, so the links built on it share one source for these paths.
class TKQZRMFormRecordFolderHost final : public IKQRecordFolderHost
{
public:
    explicit TKQZRMFormRecordFolderHost(TZRMForm& form) : m_form(form) {}
    QString goRecordsFolder() override { return m_form.get_QiPuRtPath_Go(); }
    QString cchsRecordsFolder() override { return m_form.get_QiPuRtPath_CChs(); }
    QString ichsRecordsFolder() override { return m_form.get_QiPuRtPath_IChs(); }
    QWidget* dialogParent() override { return &m_form; }

private:
    TZRMForm& m_form;
};

// The server record lists are opened outside any particular room, so this host gives them the
// window as parent and room host, plus lookups from a room number to its frame.
class TKQZRMFormServListHost final : public IKQServListLinkHost
{
public:
    explicit TKQZRMFormServListHost(TZRMForm& form) : m_form(form) {}
    TKQRoomHost* roomHost() override { return &m_form; }
    QWidget* dialogParent() override { return &m_form; }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void showInCenter(QWidget* dlg) override { m_form.showDlg_InCenter(dlg); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }
    QWidget* hallUserCard() const override { return m_form.hallUserCard(); }

private:
    TZRMForm& m_form;
};

// Joins the mail link to the window's mail button, its attention signal and the registered mail
// dialogs. Dialogs are known here by id; the link asks for the widget each time and must expect
// null when none is registered.
class TKQZRMFormMailHost final : public IKQMailLinkHost
{
public:
    explicit TKQZRMFormMailHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TFrameHall* hall() const override { return m_form.hall(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    // Posts the request, so the link may call this from a signal of the very dialog that is to go.
    // The registered pointer can still be found until the message has been handled.
    void freeRegisteredDialogLater(qint32 id) override { freeLater(m_form, id); }
    void setMailButtonEnabled(bool enabled) override { m_form.setRgtBtn_MailEnb(enabled); }
    void highlightMailButton() override { m_form.setRgtBtn_Ope_Mail(false); }
    void startMailAttention() override { m_form.setFsAtn_NewMail(true); }
    void openMailbox() override { m_form.doRBtn_Mail(); }

private:
    TZRMForm& m_form;
};

// Carries a session from login to loss of connection. The link reads the login panel through
// loginInputs(), reports each stage back (starting, sent, failed, connection lost), and passes on
// the progress of long messages. It is created by sessionLink() and not with the other hosts.
class TKQZRMFormSessionHost final : public IKQSessionLinkHost
{
public:
    explicit TKQZRMFormSessionHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TKQGoServerListDic& serverList() const override { return *m_form.SERVLIST_DIC(); }
    int noAnswerInterval() const override { return m_form.CNTRULE_DIC()->pmt_nmrcht; }
    int heartbeatInterval() const override { return m_form.CNTRULE_DIC()->pmt_nmsdht; }
    void guarded(const char* where, const std::function<void()>& f) override { m_form.runGuarded(where, f); }
    void reportFailure(const char* where, const QString& what) override { m_form.reportFailure(where, what); }
    bool terminating() const override { return m_form.isTerminating(); }
    bool atLoginPanel() const override { return m_form.is_AtLoginPanel(); }
    TKQLoginInputs loginInputs() const override
    {
        TKQLoginInputs in;
        // With no login panel the default record is returned with haveFrame not set here, and the
        // link has to look at that flag before it uses the other fields. kind is read once and
        // byNick derived from it, so the two cannot disagree.
        const TFrameLogin* frame = m_form.frame_login();
        if (!frame)
            return in;
        in.haveFrame = true;
        in.kind = frame->usact_frm();
        in.byNick = in.kind == TFrameLogin::KindNick;
        in.account = frame->usact_usact();
        in.password = frame->password();
        in.mark = frame->get_UsLoginActMark();
        // This is the position in the list box, not a server's name or address; Qt gives -1 when
        // nothing is selected.
        in.server = frame->ComboBox_ServList->currentIndex();
        // Two routes are told apart by one button: RdNt_1 checked gives 0, anything else gives 1.
        // No third value can come from here.
        in.route = frame->RdNt_1->isChecked() ? 0 : 1;
        return in;
    }
    void routeHintArrived() override
    {
        // The hint may arrive when the login panel is already gone, and then there is nothing to
        // repaint. Otherwise the panel is redrawn from the server list and the address the session
        // has recorded.
        if (TFrameLogin* frame = m_form.frame_login())
            frame->do_SetPnlSkn(*m_form.SERVLIST_DIC(), m_form.session().ClientNtRnd_SrvIP);
    }
    void loginStarts() override
    {
        // Each login starts with no contest of a session before.
        if (TKQContestLink* contest = m_form.ContestLink())
            contest->model().clear();
    }
    void loginSent() override
    {
        // The area lists are refreshed from a callback given to the step-by-step loading of the
        // main resources. The area frame is looked up inside the callback and not captured, so the
        // frame that exists at that moment is the one refreshed. qobject_cast turns a missing
        // frame, or one of another type, into null, and the refresh is skipped.
        m_form.doIni_MainResInTurns([this] {
            if (auto* area = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame()))
                area->refresh_Lists();
        });
    }
    void rememberAccount() override { m_form.rememberLogin(); }
    void loginFailed() override { m_form.dotrs_LoginFail(); }
    void profileAsked(qint32 kind) override { m_form.dts_Rec_SpUsRgsIf(kind); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void showWait(const QString& text) override { m_form.do_SysWaitDlg_Show(text, false); }
    void connectionLost(bool leaveSession) override { m_form.connectionLost(leaveSession); }
    // Emits the window's signal from outside the window, which Qt allows because signals are
    // public members. Whoever is connected gets the datagram; this host does not know the
    // receivers.
    void voiceDatagram(const QByteArray& data) override { emit m_form.voiceDatagram(data); }
    void contestMoneyRefused(qint32 op, const QString& text) override
    {
        // The own-money dialog gets that operation's buttons back, with the reason in its memo.
        TDlgSelfMny* dlg = m_form.selfMnyDlg();
        // The refusal can come after the dialog was closed; then there is nothing to restore and
        // the reason is not shown by this path.
        if (!dlg)
            return;
        // Two operations share this refusal. opExchange resets the exchange part; any other
        // operation code is treated as sending money to a user. The reason is added after that,
        // for both alike.
        if (op == TKQZRAreaMoney::opExchange)
            dlg->dts_Rec_TrsMny_Err();
        else
            dlg->dts_Rec_SdMnyToUs_Err();
        dlg->add_zrmnyInfoToMemo(text);
    }
    void searchMayRetry() override
    {
        // The search dialog is found by its type id, and the cast guards against both an empty
        // slot and a widget of another class. Only the button is enabled again; what the user
        // typed stays as it was.
        if (auto* search = qobject_cast<TDlgToSrchUser*>(m_form.ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId)))
            search->Btn_ToSrCh->setEnabled(true);
    }
    void stopAutoApply() override
    {
        if (TFrameHall* hall = m_form.hall())
            hall->auto_AppGmStop();
    }
    bool askRelogin(const QString& text) override { return m_form.askCloseOrRelogin(text); }
    void reloginAfterError() override { m_form.do_TransUsid_ToLogin_AbNormal(); }
    bool haveLang() const override { return m_form.haveLangDic(); }
    void fatalFailure(const QString& text) override { m_form.failFatally(text); }
    QList<qint32> ownContestRooms() const override
    {
        // Without a hall the list is empty, the same as for a user who is in no contest room, so
        // the caller can loop over it without a test.
        const TFrameHall* hall = m_form.hall();
        return hall ? hall->cntRoomsOfOwnUser() : QList<qint32>();
    }
    // Room numbers with a frame in the window count as open. Used with ownContestRooms(), this
    // lets the link enter only the rooms that are not on screen yet.
    bool roomOpen(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr) != nullptr; }
    void enterRoom(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    void frameProgress(qint32 msghd, qint32 msgsize, qint32 recsize) override
    {
        // Progress is offered to the server lists and to the chess players alike, since the host
        // does not sort the messages by kind. Each receives the message head and the two sizes and
        // must decide for itself whether the message is its own. The two tests are independent, so
        // one missing link does not silence the other.
        if (TKQServListLink* lists = m_form.ServLists())
            lists->show_MsgRecLength(msghd, msgsize, recsize);
        if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
            players->show_MsgRecLength(msghd, msgsize, recsize);
    }
    void framePassedOver(qint32 msghd, qint32 msgsize) override
    {
        // Goes to the same two receivers as frameProgress(), so a link that was showing progress
        // for this message also learns that it was passed over and will not arrive.
        if (TKQServListLink* lists = m_form.ServLists())
            lists->recording_TooLong(msghd, msgsize);
        if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
            players->recording_TooLong(msghd, msgsize);
    }

private:
    TZRMForm& m_form;
};

// Opens relayed chess games as tabs of the window. A change of title is handed to
// KQRoomTitleChanged with the common window host, so this class needs no tab code of its own for
// it.
class TKQZRMFormChessRelayHost final : public IKQChessRelayLinkHost
{
public:
    explicit TKQZRMFormChessRelayHost(TZRMForm& form) : m_form(form) {}
    TKQRoomHost* roomHost() override { return &m_form; }
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    void openRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                     std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        m_form.add_RoomTab(frame, caption, std::move(delivery));
        QTabWidget* pages = m_form.PageControl_Main();
        // The new room is taken to be the last page: with four pages after the insertion, index 3
        // becomes current. This relies on add_RoomTab() appending. The window's caption is
        // refreshed only afterwards, once the new page is the current one.
        pages->setCurrentIndex(pages->count() - 1);
        m_form.update_FormCaption();
    }
    void roomTitleChanged(TKQGoFrameInterface* frame) override { KQRoomTitleChanged(m_form.windowRoomsHost(), frame); }
    void leaveFullScreen() override
    {
        // The test is needed because opt_FullScreen() takes no target state. Called on a window
        // that is not full screen, it could not be relied on to leave things as they are.
        if (m_form.is_FullScreen())
            m_form.opt_FullScreen();
    }
    TKQCChsTrsBean* cchsBean() const override { return m_form.CChsBean(); }
    TKQIChsTrsBean* ichsBean() const override { return m_form.IChsBean(); }

private:
    TZRMForm& m_form;
};

// What the chess lessons' host reaches per game: the game's shared record list, its study
// dialog and its record file type.
struct TKQChineseChessLessonGame
{
    using QiPu = TKQCCQiPu;
    // Returns the shared record link by a deduced type, which differs between the two games. The
    // generic code may use only members that both links have, because it is compiled once for each
    // game.
    static auto* records(const TZRMForm& form) { return form.CChsRecords(); }
    static TDlgCChsQPStudy* studyDialog(QWidget* parent) { return KQCCStudyDialog(parent); }
};

// The chess counterpart of the struct above. The names QiPu, records and studyDialog must match in
// the two, since the steps passed to KQForLessonGame refer to them by name for either game.
struct TKQChessLessonGame
{
    using QiPu = TKQICQiPu;
    static auto* records(const TZRMForm& form) { return form.IChsRecords(); }
    static TDlgIChsQPStudy* studyDialog(QWidget* parent) { return KQICStudyDialog(parent); }
};

// Runs step with the game of chesstype (chess, else Chinese chess).
template <class Step>
void KQForLessonGame(qint32 chesstype, Step&& step)
{
    // The choice is made at run time, but step is compiled for both tag types, so a step that uses
    // something only one game offers will not build. Any value other than ChessInternational, 0
    // included, falls to Chinese chess; no value is rejected.
    if (chesstype == TKQGoFrameInterface::ChessInternational)
        step(TKQChessLessonGame{});
    else
        step(TKQChineseChessLessonGame{});
}

// Serves the lesson rooms of both chess games from one object. Calls that differ by game go
// through KQForLessonGame, which supplies that game's dialog and record types; chat, user column
// and face picking go through the m_column link it owns.
class TKQZRMFormChessLessonHost final : public IKQChessLessonLinkHost
{
public:
    // The column link is built on the window's common host, and form.windowRoomsHost() leads back
    // into makeLinkHosts() while that function is still running. It works because m_windowHost was
    // created earlier in the same run.
    explicit TKQZRMFormChessLessonHost(TZRMForm& form) : m_form(form), m_column(form.session(), form.windowRoomsHost())
    {
        // A diagram link in a lesson room's chat opens that room's diagram.
        m_column.onDiagram = [this](qint32 rmid, const QString& dgmid) {
            // The room is looked up when the link is clicked, not when the handler is set. If it
            // has been closed by then, or is not a chess lesson room, the cast gives null and the
            // click does nothing. The handler captures this host, which owns m_column and so
            // outlives it.
            if (auto* r = dynamic_cast<TKQChessLessonRoom*>(m_form.get_RoomFrame(rmid, nullptr)))
                r->open_Diagram(dgmid);
        };
    }

    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TKQGoResourceMIX* resources() const override { return m_form.RES_MIX(); }
    IKQChessColumnHost& columnHost() override { return m_column; }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        // Null means either that there is no hall or that the hall does not know the user; the
        // caller cannot tell the two apart.
        return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    void openRoomTab(TKQGoFrameInterface* room, const QString& caption,
                     std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        m_form.add_RoomTab(room, caption, std::move(delivery));
        QTabWidget* pages = m_form.PageControl_Main();
        pages->setCurrentIndex(pages->count() - 1);
        m_form.update_FormCaption();
    }
    void closeRoom(qint32 rmid) override { m_form.post_CloseRoom(rmid, true); }
    void callManager(qint32 rmid, qint32 reason) override { m_form.UserListRoute()->dotrs_USCallNTMNG(rmid, reason); }
    void updateCaption() override { m_form.update_FormCaption(); }
    void fullScreen(bool offOnly) override
    {
        // offOnly means "leave full screen, never enter it". With offOnly true and an ordinary
        // window nothing happens; with offOnly true and full screen, or with offOnly false,
        // opt_FullScreen() is called.
        if (!offOnly || m_form.is_FullScreen())
            m_form.opt_FullScreen();
    }
    // The recording player link is itself the recording host, so the pointer is only converted to
    // its base. A null link stays null, and the room has to allow for that.
    IKQChessRecordingHost* recordingHost() const override { return m_form.ChessPlayers(); }
    QString openRecordFile(qint32 chesstype) override
    {
        // The game decides two things, the starting folder and the file filter, so a chess room
        // opens in the chess folder with the chess filter. If the user cancels, Qt returns a null
        // string, which the caller sees as an empty path.
        const bool ic = chesstype == TKQGoFrameInterface::ChessInternational;
        const QString filter = KQJoin::words({m_form.LANG_DIC().MSG_SGFFILE, KQChessRec::game(chesstype).recordFilter});
        return QFileDialog::getOpenFileName(&m_form, QString(),
                                            ic ? m_form.get_QiPuRtPath_IChs() : m_form.get_QiPuRtPath_CChs(), filter);
    }
    // The record chosen there comes back through the review link's answers to the room.
    void showServerRecords(qint32 chesstype, qint32 rmid) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            // One list window per game is shared by the lesson rooms, so the room number is set
            // before it is shown or raised. If room 12 opened it and room 15 then asks while it is
            // still visible, the list is raised and from then on works for room 15.
            auto* list = Game::records(m_form)->review().sharedList();
            list->set_RoomID(rmid);
            if (list->isVisible())
                list->raise();
            else
                m_form.showDlg_InCenter(list);
        });
    }
    void showStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            auto* dlg = Game::studyDialog(&m_form);
            // The record is loaded first, then the room and the permission to send diagrams are
            // set, and the dialog is shown only when it is complete. Keep the showing last, so
            // that the user does not meet a dialog still set for another room.
            dlg->ini_QUInfo(record, true);
            dlg->set_RoomNum(rmid);
            dlg->set_CanSdDgm(candgm);
            m_form.showDlg_InCenter(dlg);
        });
    }
    void studyDialogCanDiagram(qint32 rmid, bool candgm) override { m_form.set_StudyDlgCanSdDgm_ByRoom(rmid, candgm); }
    QString hallRoomText(qint32 rmid) const override
    {
        const TKQGoRoomInfo* info = m_form.hall() ? m_form.hall()->get_RoomInfo_InAll(rmid) : nullptr;
        // An unknown room and a missing hall both give an empty text instead of a failure.
        return info ? info->room_msg : QString();
    }
    void showDiagramDialog(qint32 chesstype, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            auto* dlg = Game::studyDialog(&m_form);
            dlg->ini_QUInfo(&dgm);
            dlg->set_RoomNum(rmid);
            dlg->set_CanSdDgm(candgm);
            m_form.showDlg_InCenter(dlg);
        });
    }
    void saveRecord(qint32 chesstype, const QString& record) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            typename Game::QiPu qp;
            // A negative result means that the text could not be read; then no file is written and
            // nothing is said to the user. The record object is local and lives only for this one
            // save.
            if (qp.loadFromString(record) >= 0)
                qp.saveToFileByNODate();
        });
    }
    // Narrows the dialog's number to a yes or no: 1 is yes, everything else no. The group host
    // hands the same number on unchanged.
    bool ask(const QString& text, qint32 seconds) override { return m_form.Show_KQFMsgDlg_UsSure(text, seconds) == 1; }
    void sendTrs(KQTrs trs, const QStringList& values) override
    {
        // Without a send port the message is dropped silently, so a room must not take the return
        // of this call as proof of sending.
        if (IKQSendPort* port = m_form.sendPort())
            port->do_SendTrs(trs, values);
    }
    void sendVoice(qint32 rmid, const QByteArray& frames) override
    {
        if (TKQVoiceRelay* relay = m_form.VoiceRelay())
            relay->doNt_Snd_SclRmSdSound(rmid, frames);
    }
    // The packet is the user's own id as UTF-8 bytes and nothing more. It leaves through the
    // window's UDP channel, not through the send port used by sendTrs().
    void udpHello() override { m_form.sendUdpToServer(m_form.get_OwnUserId().toUtf8()); }
    TKQLessonVoiceKit voiceKit() const override
    {
        // Starts from a default kit and fills in what the window has: the sound rule comes from
        // the contest rules, the two codecs from the resources. The sources are tested separately,
        // so the kit can have codecs with a default rule, or the reverse.
        TKQLessonVoiceKit kit;
        if (const TKQZRContestDftRuleObj* rules = m_form.CNTRULE_DIC())
            kit.rule = TKQSoundRule::fromRules(*rules);
        if (TKQGoResourceMIX* res = m_form.RES_MIX()) {
            kit.encoder = res->ilbc_encoder;
            kit.decoder = res->ilbc_decoder;
        }
        return kit;
    }
    qint32 volume(qint32 kind) const override
    {
        // Kind 1 is the microphone and any other number the playback level. volumePopup() makes
        // the same comparison, so a popup and the level read here refer to the same setting.
        return kind == 1 ? m_form.SoundVolumes.sdvol_mic : m_form.SoundVolumes.sdvol_wave;
    }
    void volumePopup(qint32 kind, QWidget* at, TACMWaveOut* device) override
    {
        m_form.doSDlg_SdVolCtrl(at, device, kind == 1);
    }
    void userMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at,
                  const std::function<void()>& give) override
    {
        // The target is recorded before the menu is built and opened, so that it is in place by
        // the time an entry can be chosen. The give function is handed to the menu maker together
        // with givemic, which tells it about the microphone entry.
        m_form.UsOpeMenu_rec.ROOM_ID = rmid;
        m_form.UsOpeMenu_rec.OPE_USERID = usid;
        KQMakeSclUserMenu(&m_form, m_form.PopMenu_User, m_form.hall(), usid, givemic, give)->popup(at);
    }

private:
    TZRMForm& m_form;
    TKQChessColumnLink m_column;
};

// The chess broadcast link's host: the users' column of the chess rooms, the rooms' tabs,
// the study dialogs and the record files of both chess games.
class TKQZRMFormChessBocHost final : public IKQChessBocLinkHost
{
public:
    explicit TKQZRMFormChessBocHost(TZRMForm& form) : m_form(form), m_column(form.session(), form.windowRoomsHost()) {}

    // The column calls from here to columnRoomTips() are plain forwards to m_column. They are
    // spelled out because this host's interface includes the column calls itself, whereas the
    // lesson host returns its column as a separate object from columnHost().
    const TKQGOLangDic& columnLang() const override { return m_column.columnLang(); }
    const TKQGoUserInfo& columnOwnUser() const override { return m_column.columnOwnUser(); }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override { return m_column.columnHallUser(usid); }
    bool columnIsBanned(const QString& text) const override { return m_column.columnIsBanned(text); }
    QString columnCivilityTip() const override { return m_column.columnCivilityTip(); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { m_column.do_SendTrs(trs, texts); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override { m_column.dotrs_SendChatTxtMsg(rmid, text); }
    bool pick_ChatFace(QWidget* at, QString& facecode) override { return m_column.pick_ChatFace(at, facecode); }
    void columnPrePhrases(qint32 rmid, const QPoint& at) override { m_column.columnPrePhrases(rmid, at); }
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) override
    {
        m_column.columnUserMenu(rmid, usid, at);
    }
    void columnEnterRoom(qint32 rmid) override { m_column.columnEnterRoom(rmid); }
    void columnShowDiagram(qint32 rmid, const QString& dgmid) override { m_column.columnShowDiagram(rmid, dgmid); }
    bool columnCanChatAll() const override { return m_column.columnCanChatAll(); }
    QStringList columnRoomTips() const override { return m_column.columnRoomTips(); }

    TKQGoResourceMIX* bocResources() const override { return m_form.RES_MIX(); }
    // Without contest rules the answer is false. With them, any nonzero pmt_boc_sstdy means true.
    bool bocRepeatsCommentator() const override { return m_form.CNTRULE_DIC() && m_form.CNTRULE_DIC()->pmt_boc_sstdy; }
    void bocMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    // Passes false for tellServer, where the lesson and relay code paths decide otherwise: here
    // the room's tab is closed without the window being asked to inform the server.
    void bocCloseRoom(qint32 rmid) override { m_form.post_CloseRoom(rmid, false); }
    void bocUpdateCaption() override { m_form.update_FormCaption(); }
    void bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend) override
    {
        // The two study dialogs are unrelated types here, so the branch picks one and the
        // showStudy template does the rest. Both need ini_QUInfo, set_RoomNum and set_CanSdDgm
        // with the same meaning.
        if (chesstype == TKQGoFrameInterface::ChessInternational)
            showStudy(KQICStudyDialog(&m_form), record, rmid, jumpto, cansend);
        else
            showStudy(KQCCStudyDialog(&m_form), record, rmid, jumpto, cansend);
    }
    void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend) override
    {
        m_form.LocalRooms()->toShowSharedDiagram(dgm, rmid, cansend);
    }
    void bocCallManager(qint32 rmid, qint32 reason) override { m_form.BocRooms()->dotrs_USCallNTMNG(rmid, reason); }
    void bocFullScreen() override { m_form.opt_FullScreen(); }
    void bocToBet(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname) override
    {
        // An open dialog is only brought to the front.
        TDlgToBet* dlg = KQRoomBetDialog<TDlgToBet>(m_form.get_RoomFrame(rmid, nullptr), m_form.MoneyDlgHost());
        // The dialog is filled only when it is not on screen, so an amount the user is just
        // entering is not wiped by a second click on the button.
        if (!dlg->isVisible())
            dlg->ini_BetInfo(rmid, chesstype, whatmy, fstname, sctname);
        KQShowRoomBetDialog(dlg, [this](QWidget* d) { m_form.showDlg_InCenter(d); });
    }
    void bocBetInfo(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname,
                    const QString& allbet, const QString& fstbet, const QString& selffst,
                    const QString& selfsct) override
    {
        TDlgBetInfo* dlg = KQRoomBetDialog<TDlgBetInfo>(m_form.get_RoomFrame(rmid, nullptr), m_form.MoneyDlgHost());
        // Unlike bocToBet(), this fills the dialog on each call, visible or not: it only displays
        // totals, and a fresh answer should replace the figures already shown.
        dlg->ini_BetInfo(rmid, chesstype, whatmy, fstname, sctname, allbet, fstbet, selffst, selfsct);
        KQShowRoomBetDialog(dlg, [this](QWidget* d) { m_form.showDlg_InCenter(d); });
    }
    void bocAskBetInfo(qint32 rmid) override { m_form.MoneyRoute()->dts_ZRMny_AppRmidBtClrInfo(rmid); }
    void bocRevoke(qint32 vrrmid, qint32 rmid) override
    {
        // The order of the two numbers is part of the message: vrrmid goes first, then rmid. For
        // vrrmid 7 and rmid 120 the list sent is "7", "120".
        m_form.sendPort()->do_SendTrs(KQTrs::TSAct_MngRevkBCRM, {QString::number(vrrmid), QString::number(rmid)});
    }
    void bocSaveRecord(qint32 chesstype, const QString& record, const QString& pgn) override
    {
        if (chesstype == TKQGoFrameInterface::ChessInternational) {
            // The user picks PGN or the program's own form; the PGN text is the room's.
            TKQICQiPu rec;
            // The record is read before any file question is put. If it cannot be read the method
            // ends here, so the user is not asked to name a file for a game that cannot be
            // written.
            if (rec.loadFromString(record) != TKQICQiPu::LOAD_OK)
                return;
            // Set after loading, so that loading the record cannot overwrite the room's PGN text,
            // and before saving, because saveToFile_AllFmt() takes no text of its own.
            rec.pgn_filecont = pgn;
            rec.saveToFile_AllFmt();
            return;
        }
        TKQCCQiPu rec(&m_form);
        if (rec.loadFromString(record) == TKQCCQiPu::LOAD_OK)
            rec.saveToFileByNODate();
    }
    TKQGoFrameInterface* bocRoomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    bool bocIsFriend(const QString& usid) const override { return m_form.BocRooms()->hall_IsFriend(usid); }
    bool bocIsBlocked(const QString& usid) const override { return m_form.BocRooms()->hall_IsBlocked(usid); }
    void bocUserMenu(const TKQBocUserMenu& menu, const QPoint& at) override
    {
        m_form.BocRooms()->popup_UserMenu(menu, at);
    }
    void bocAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                       std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        // The tab picture of the room's game (1 Chinese chess, 2 chess).
        m_form.LocalRooms()->add_ActiveRoomTab(room, caption, std::move(delivery), room->get_ChessType());
    }

private:
    template <class Dlg>
    void showStudy(Dlg* dlg, const QString& record, qint32 rmid, int jumpto, bool cansend)
    {
        // Only the sign of jumpto is used. A negative value such as -1 gives true, the same flag
        // the lesson host passes for its study dialog; 0 or 30 gives false. The number itself is
        // not handed to the dialog.
        dlg->ini_QUInfo(record, jumpto < 0);
        dlg->set_RoomNum(rmid);
        dlg->set_CanSdDgm(cansend);
        m_form.showDlg_InCenter(dlg);
    }

    TZRMForm& m_form;
    TKQChessColumnLink m_column;
};

class TKQZRMFormGroupHost final : public IKQGroupLinkHost
{
public:
    explicit TKQZRMFormGroupHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQGoResourceMIX* resources() const override { return m_form.RES_MIX(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    TKQGoUserInfo* ownUser() const override { return const_cast<TKQGoUserInfo*>(m_form.USER_INFO()); }
    TFrameHall* hall() const override { return m_form.hall(); }
    TKQMailLink* mailLink() const override { return m_form.MailLink(); }
    TKQChatRoute* chatRoute() const override { return m_form.chatRoute(); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }
    TDlgSelfMny* selfMoneyDialog() const override { return m_form.selfMnyDlg(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    void freeRegisteredDialogLater(qint32 id) override
    {
        // The same posting that freeLater() does, written out here: the dialog is freed from the
        // window's event loop and not inside the call.
        QCoreApplication::postEvent(&m_form, new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, id));
    }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    // Returns the dialog's number as it is, so the group link must compare it itself; elsewhere in
    // these hosts 1 is the value taken as yes.
    int askYesNo(const QString& text, int seconds) override { return m_form.Show_KQFMsgDlg_UsSure(text, seconds); }
    QString errorText(qint32 errcode) const override { return m_form.get_ErrorResultString(errcode); }
    void requestUserInfo(const QString& usid) override { m_form.dotrs_ReqUserInfo(usid, true); }
    void requestUserPosition(const QString& usid) override { m_form.dotrs_ReqUserInfo(usid, 2, true); }
    void addToUserList(int list, const QString& usid) override
    {
        // The two list numbers map to two messages: 3 sends TKQGONTAct_USERADDFD and 2 sends
        // TKQGONTAct_USERADDPS, each with the user's id as its only parameter. Any other list
        // number sends nothing.
        if (list == 3 || list == 2)
            m_form.sendPort()->do_SendTrs(list == 3 ? KQTrs::TKQGONTAct_USERADDFD : KQTrs::TKQGONTAct_USERADDPS,
                                          {usid});
    }
    void sendMoneyTo(const QString& usid) override { m_form.dts_AppSndVRMny(usid); }
    void writeMailTo(const QString& nick) override { m_form.dotrs_ToWriteMail_UsNick(nick); }
    void groupListsArrived() override { m_form.set_GrpClrIfIsRequired(true, true); }
    void startGroupAttention() override { m_form.setFsAtn_NewGpInfo(true); }
    TKQGnrlContestBean* contestBean() const override
    {
        return m_form.ContestLink() ? &m_form.ContestLink()->bean() : nullptr;
    }
    QList<TKQZRContestInfo*> groupLeagueContests() const override
    {
        // Walks the root contests of the group kind and gathers their sub-contests; the loop does
        // not add the roots themselves. With two roots of three and four sub-contests the result
        // has seven entries, in root order. The pointers are those of the contest model, so use
        // them at once and do not keep them: the session host clears that model at each login.
        QList<TKQZRContestInfo*> out;
        TKQContestLink* c = m_form.ContestLink();
        if (!c)
            return out;
        const TKQZRCntListMng& lists = c->model().ZRCnt_Mng.cntlistmng;
        for (const TKQZRContestInfo* root : lists.get_AllJSInfo_ByTp(KQ_CNTKIND_GRPJS_ROOT))
            out += lists.get_AllJSSubInfo(root->zrcnt_seqid, false);
        return out;
    }
    bool scoreRegistrationOpen() const override
    {
        const auto* area = qobject_cast<const TFmZRArea*>(m_form.get_AreaFrame());
        // Only an existing contest area can say that registration is closed. Without one, or with
        // a frame of another type, the answer is true and the decision is left to later steps.
        return !area || area->scoreRegistrationOpen();
    }

private:
    TZRMForm& m_form;
};

// The group list of the group link, as the custom-contest limit dialogs use it.
QList<TKQZRCsmLmtGrpEdit::TGroup> csmGroupList(TZRMForm& form)
{
    // Builds a new list of id and name pairs on each call, so a dialog that keeps it will not see
    // groups added later. Without a group link the list is empty.
    QList<TKQZRCsmLmtGrpEdit::TGroup> out;
    if (TKQGroupLink* g = form.GroupLink())
        for (const KQUsGrp_GrpInfo* info : g->groups().get_GroupList())
            out.append({info->zrgrp_id, info->zrgrp_name});
    return out;
}

bool csmGroup(TZRMForm& form, qint32 gpid, QString& name, qint32& logo)
{
    const TKQGroupLink* g = form.GroupLink();
    const KQUsGrp_GrpInfo* info = g ? g->get_OneGroupClrInfo(gpid) : nullptr;
    // info is null both without a group link and for an unknown group, so past this point g is
    // known to be valid too. On false neither name nor logo has been written, and the caller's
    // values stay as they were.
    if (!info)
        return false;
    name = info->zrgrp_name;
    logo = g->get_GroupLogoImgidx(gpid);
    return true;
}

class TKQZRMFormCsmHost final : public IKQCsmLinkHost
{
public:
    explicit TKQZRMFormCsmHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    qint32 userAct(const QString& usid) const override
    {
        TFrameHall* hall = m_form.hall();
        const TKQGoUserInfo* u = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
        // -1 covers both a missing hall and a user the hall does not know. A known user yields the
        // user_act value the hall holds at this moment.
        return u ? u->user_act : -1;
    }
    QImage listIcon(qint32 idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    // Calls the dialog manager directly, where freeLater() would post a message. A caller that is
    // still inside one of that dialog's own handlers would therefore be removing it from under
    // itself.
    void removeRegisteredDialog(qint32 id) override { m_form.ZRMDlg_Mnger.del_Dlg(id); }
    void waitNotice(bool show) override
    {
        // Works like the wait switch of the contest and staged hosts but shows the text for an
        // update instead of the one for a request.
        if (show)
            m_form.do_SysWaitDlg_Show(m_form.LANG_DIC().CAP_WAITMSG_DATAUPD, true);
        else
            m_form.do_SysWaitDlg_Close(true);
    }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    QList<TKQZRCsmLmtGrpEdit::TGroup> groupList() const override { return csmGroupList(m_form); }
    QImage chessIcon(qint32 chess) const override
    {
        const TKQGoResourceMIX* res = m_form.RES_MIX();
        // The kind of game is used directly as an index, so both ends are checked: with three
        // icons, 0 to 2 are valid, and -1 or 3 give a null image. A missing resource object gives
        // the same.
        return res && chess >= 0 && chess < res->SMenuIconList.size() ? res->SMenuIconList[chess] : QImage();
    }

private:
    TZRMForm& m_form;
};

class TKQZRMFormCsmInfoHost final : public IKQCsmInfoLinkHost
{
public:
    explicit TKQZRMFormCsmInfoHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    void freeRegisteredDialog(qint32 id) override { m_form.ZRMDlg_Mnger.del_Dlg(id); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    bool roomsOfGames(const QStringList& gmids, QList<qint32>& rooms) const override
    {
        TFrameHall* hall = m_form.hall();
        // Turning the list into a set drops repeated ids, so a game named twice is looked up once.
        // The result is false without a hall or when the hall's lookup says so; rooms is the
        // caller's list and is not cleared here.
        const QSet<QString> ids(gmids.begin(), gmids.end());
        return hall && hall->get_RoomNumLst_ByGmid(&ids, &rooms);
    }
    bool group(qint32 gpid, QString& name, qint32& logo) const override { return csmGroup(m_form, gpid, name, logo); }
    QImage listIcon(qint32 idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }
    // Translates the game type into an icon number of the window's common image list, while the
    // custom-contest host indexes the resources' SMenuIconList directly. The two numberings must
    // not be mixed.
    QImage chessIcon(qint32 chstype) const override { return m_form.IMGLIST_ICONS.icon(get_CntChsTypeIcon(chstype)); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    TKQUsHdRgs& machineId() override { return m_form.session().hdRgs(); }

private:
    TZRMForm& m_form;
};

class TKQZRMFormCsmStagedHost final : public IKQCsmStagedLinkHost
{
public:
    explicit TKQZRMFormCsmStagedHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    // Takes effect within the call, like freeRegisteredDialog() in the info host, so any pointer
    // the link got from registeredDialog() for this id must not be used afterwards.
    void releaseDialog(qint32 id) override { m_form.ZRMDlg_Mnger.del_Dlg(id); }
    void showWait(bool show) override
    {
        if (show)
            m_form.do_SysWaitDlg_Show(m_form.LANG_DIC().CAP_WAITMSG_DATAREQ, true);
        else
            m_form.do_SysWaitDlg_Close(true);
    }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    QString errorText(qint32 code) const override { return m_form.get_ErrorResultString(code); }
    QList<qint32> roomsOfGames(const QStringList& gmids) const override
    {
        // The same lookup as in the info host, but the hall's yes or no is not passed on. An empty
        // list has to serve for "no hall" and "no such room" alike.
        QList<qint32> rooms;
        const QSet<QString> ids(gmids.begin(), gmids.end());
        if (TFrameHall* hall = m_form.hall())
            hall->get_RoomNumLst_ByGmid(&ids, &rooms);
        return rooms;
    }
    QList<TKQZRCsmLmtGrpEdit::TGroup> groupList() const override { return csmGroupList(m_form); }
    bool group(qint32 gpid, QString& name, qint32& logo) const override { return csmGroup(m_form, gpid, name, logo); }
    QImage listIcon(qint32 idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }

private:
    TZRMForm& m_form;
};

} // namespace

IKQWindowRoomsHost& TZRMForm::windowRoomsHost()
{
    // Whichever accessor is called first builds the complete set of hosts, not just its own; later
    // calls cost one pointer test. The chess lesson and broadcast hosts also arrive here while the
    // set is still being built.
    makeLinkHosts();
    return *m_windowHost;
}

IKQLeagueMngLinkHost& TZRMForm::leagueMngHost()
{
    makeLinkHosts();
    return *m_leagueMngHost;
}

IKQRecordFolderHost& TZRMForm::recordFolderHost()
{
    // The window-rooms hosts call this in turn for their links, so a link may ask either the
    // window or its own host and gets the same object.
    makeLinkHosts();
    return *m_recordFolderHost;
}

TKQSessionLink& TZRMForm::sessionLink()
{
    // Created on first use and then kept, so references to the link stay valid across logins.
    // m_session is dereferenced here and must already exist.
    if (!m_sessionLink) {
        // The host comes first because the link's constructor takes a reference to it. The link
        // must likewise not outlive the host.
        m_sessionHost = std::make_unique<TKQZRMFormSessionHost>(*this);
        m_sessionLink = std::make_unique<TKQSessionLink>(*m_session, *m_sessionHost);
    }
    return *m_sessionLink;
}

void TZRMForm::makeLinkHosts()
{
    // Made once: the links of every later session keep them.
    if (m_contestRoomHost)
        return;
    // This pointer is the one tested above, so it has to be set first. Two constructors further
    // down call windowRoomsHost(), which enters makeLinkHosts() again; with this pointer set, the
    // inner call returns at once. Were it set last, each inner call would start the series over
    // and the recursion would not end.
    m_contestRoomHost = std::make_unique<TKQZRMFormContestRoomHost>(*this);
    m_dbScrHost = std::make_unique<TKQZRMFormDbScrHost>(*this);
    m_contestHost = std::make_unique<TKQZRMFormContestHost>(*this);
    m_mailHost = std::make_unique<TKQZRMFormMailHost>(*this);
    m_servListHost = std::make_unique<TKQZRMFormServListHost>(*this);
    m_recordFolderHost = std::make_unique<TKQZRMFormRecordFolderHost>(*this);
    m_bocRoomHost = std::make_unique<TKQZRMFormBocRoomHost>(*this);
    m_cntGmRoomHost = std::make_unique<TKQZRMFormCntGmRoomHost>(*this);
    // Must stay above m_chessLessonHost and m_chessBocHost. Their constructors receive
    // *m_windowHost through windowRoomsHost(), and below them that would dereference an empty
    // pointer.
    m_windowHost = std::make_unique<TKQZRMFormWindowHost>(*this);
    m_goRoomHost = std::make_unique<TKQZRMFormGoRoomHost>(*this);
    m_chessRecordsHost = std::make_unique<TKQZRMFormChessRecordsHost>(*this);
    m_leagueMngHost = std::make_unique<TKQZRMFormLeagueMngHost>(*this);
    m_lessonHost = std::make_unique<TKQZRMFormLessonHost>(*this);
    m_routeHost = std::make_unique<TKQZRMFormRouteHost>(*this);
    m_chessRelayHost = std::make_unique<TKQZRMFormChessRelayHost>(*this);
    // This host and the next also take form.session() for their column links, so the session has
    // to be there before the first call that needs a host.
    m_chessLessonHost = std::make_unique<TKQZRMFormChessLessonHost>(*this);
    m_chessBocHost = std::make_unique<TKQZRMFormChessBocHost>(*this);
    m_groupHost = std::make_unique<TKQZRMFormGroupHost>(*this);
    m_csmHost = std::make_unique<TKQZRMFormCsmHost>(*this);
    m_csmInfoHost = std::make_unique<TKQZRMFormCsmInfoHost>(*this);
    m_csmStagedHost = std::make_unique<TKQZRMFormCsmStagedHost>(*this);
}
