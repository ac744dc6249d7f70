#pragma once
// The main window's side of the Go broadcast rooms (the commentator's and the audience
// room) and of the web broadcast room: their receivers, what the rooms ask of the main
// window, their tabs, the users who come and go, and the hall's changes of a web
// broadcast room (its message, its removal).
#include "goroom/broadcast/CKQFmNetBoc.h"
#include "goroom/broadcast/CKQGoBocRoomHost.h"
#include "goroom/route/CKQGoBocTrsBean.h"
#include "shell/links/CKQRoomLinkHost.h"

#include <memory>

class QMenu;
class TDialogFaceImgs;
class TKQGoRoomInfo;
class TKQLocalRoomLink;
class TKQMoneyRoute;
class TKQRoomHost;
class TKQSession;

// What the link needs of the main window beyond the room links' common host.
class IKQBocRoomLinkHost : public IKQRoomLinkHost
{
public:
    // The rooms' host of the main window, for the broadcast rooms and the web room.
    virtual TKQRoomHost* roomHost() = 0;
    // The room on the active tab, or none.
    virtual TKQGoFrameInterface* nowOpenRoomFrame() const = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual TKQMoneyRoute* moneyRoute() const = 0;
    // Asks the server to let the user into room rmid.
    virtual void applyComeIn(qint32 rmid) = 0;
    // The window's user popup and the user and room it is opened for.
    virtual QMenu* userPopup() const = 0;
    virtual void setUserMenuTarget(qint32 roomid, const QString& userid) = 0;
    virtual TDialogFaceImgs* facePicker() = 0;
};

class TKQBocRoomLink : public IKQGoBocRoomHost,
                       public IKQGoBocRoomTabs,
                       public IKQNetBocHost,
                       public TKQGnrlBroadcastReceiver
{
public:
    TKQBocRoomLink(TKQSession& session, IKQBocRoomLinkHost& host, TKQLocalRoomLink& rooms);
    ~TKQBocRoomLink() override;

    // The receiver of the Go broadcast family (this link receives the web room's opening).
    TKQGoBocTrsBean* bean() const { return m_bean.get(); }

    // ---- TKQGnrlBroadcastReceiver: the server lets the user into a web broadcast room;
    // a room already on its tab is brought to the front ----
    void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) override;

    // The hall's record of a web broadcast room changed, or the room went.
    void doRec_NBcRmMsgUpd(qint32 rmid, const QString& nwmsg);
    void doRec_NetBocRmCls(qint32 rmid);
    // The hall's room record as it arrives: web broadcast rooms take its message.
    void hallRoomChanged(const TKQGoRoomInfo& room);
    // The prepared chat phrases (PMnu_PreChatMsg): eight groups of six, made at the first
    // use; a picked phrase goes to the room last given to popup_PreChatMenu.
    QMenu* preChatMenu();

    // ---- IKQGoBocRoomHost ----
    TKQGoTrsBeanSend* goSender() const override;
    const TKQGoUserInfo* own_User() const override;
    const TKQGoUserInfo* hall_User(const QString& usid) const override;
    bool hall_IsFriend(const QString& usid) const override;
    bool hall_IsBlocked(const QString& usid) const override;
    bool is_CanChatAll() const override;
    bool is_InForbitChatRm(qint32 rmid) const override;
    bool is_InWordShield(const QString& text) const override;
    QString get_SysTipsWordCivility() const override;
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override;
    bool boc_FollowCommentator() const override;
    void dotrs_USCallNTMNG(qint32 rmid, qint32 reason) override;
    void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 rmid) override;
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) override;
    void dotrs_AppComInRoom(qint32 rmid) override;
    void show_BetDialog(qint32 rmid, qint32 chstype, const QString& wtname, const QString& bkname,
                        qint32 whatmy) override;
    void show_BetInfoDialog(qint32 rmid, qint32 chstype, const QString& selfwt, const QString& selfbk,
                            const QString& bktotal, const QString& total, const QString& wtname, const QString& bkname,
                            qint32 whatmy) override;
    void toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, bool cansend, int jumpto) override;
    void opt_FullScreen() override;
    bool is_FullScreen() const override;
    void update_FormCaption() override;
    void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& lvhtml,
                                     QString& imghtml) const override;
    void popup_UserMenu(const TKQBocUserMenu& menu, const QPoint& globalpos) override;
    void popup_PreChatMenu(qint32 rmid, const QPoint& globalpos) override;
    bool pick_ChatFace(QWidget* at, QString& facecode) override;

    // ---- IKQGoBocRoomTabs ----
    void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption) override;
    void activate_RoomTab(TKQGoFrameInterface* frame) override;

    // ---- IKQNetBocHost, and the send port of both ----
    void do_SendTrs(KQTrs id, const QStringList& texts) override;
    bool hall_HasRoom(qint32 rmid) const override;
    void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption, int image) override;

private:
    // The broadcast room (commentator's or audience) of that number, or none.
    TKQGoBocRoomBase* bocRoom(qint32 rmid) const;
    // The web broadcast room of that number, or none.
    TFmNetBoc* netRoom(qint32 rmid) const;
    // Puts the room popup's items as the room prepared them (after the window's own
    // preparation of the popup has run).
    void applyUserMenu(const TKQBocUserMenu& menu);

    TKQSession& m_session;
    IKQBocRoomLinkHost& m_host;
    TKQLocalRoomLink& m_rooms;
    std::unique_ptr<TKQGoBocTrsBean> m_bean;
    std::unique_ptr<TKQNetBocRoute> m_netRoute;
    std::unique_ptr<QMenu> PMnu_PreChatMsg;
};
