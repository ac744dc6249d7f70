#pragma once
// What the lottery room and the random reward room share: the users present, the
// chat pane with its input line, the welcome tips shown once, the exit and menu
// buttons, and what the two rooms need of the main window besides the room host.
#include "roomkit/host/CKQNotAvailable.h"
#include "controls/CDialogFaceImgs.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class TKQWebBSUtil;
class TKQWebPane;
class QTreeWidget;
class QWidget;
class TKQGnrlTrsBean;
class TKQGoUserInfo;
class TKQRoomHost;
class TKQZRContestDftRuleObj;

// Requests and chat lines (transaction 1402) go through the send port; the face button
// opens the chat-face picker.
class IKQPrizeRoomHost : public IKQSendPort, public IKQChatFacePicker
{
public:
    // The own user; none before the login.
    virtual const TKQGoUserInfo* USER_INFO() const = 0;
    // A user of the hall's user list, or none.
    virtual const TKQGoUserInfo* hallUser(const QString& usid) const = 0;
    virtual const TKQZRContestDftRuleObj& contestRules() const = 0;
    // The text of a server result code; empty for none.
    virtual QString get_ErrorResultString(qint32 errcode) const = 0;
    // Whether the machine identifier check passes.
    virtual bool SysChk_IsVdUsCmpId() = 0;
    // The main window's start-of-stage countdown of the reward rooms (below 0: over).
    virtual qint32 EntRwdRm_DwCt() const = 0;
    virtual void doPageUrl_BuyGold() = 0;
    virtual bool Is_InWordShield(const QString& text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // Prepares the main window's user menu for usid in room rmid and opens it at pos.
    virtual void show_UserMenu(qint32 rmid, const QString& usid, const QPoint& pos) = 0;
    // The prepared-message menu for room rmid, opened at a button.
    virtual void open_PreChatMenu(qint32 rmid, QWidget* at) = 0;
};

class TKQPrizeRoomBase : public TKQGoFrameInterface, public IKQRoomChat, public IKQRoomOwnerCtrl
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it plays no stone sounds; it draws no board picture of the skin.
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void reset_GoImg() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQPrizeRoomBase(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean, QWidget* parent);

    qint32 get_ChessType() const override { return ChessGo; }
    // ---- chat and users ----
    void add_ChatMsg(const QString& webmsg) override;
    void update_user(const TKQGoUserInfo&) override {}
    // Adds a user once: the own user at the top, others at the end.
    void add_user(const TKQGoUserInfo& user);
    void del_user(const QString& usid);
    int userCount() const;
    // Leaves the room: the main window closes the tab and tells the server.
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void reset_WebFont() override;
    // Sends the chat field's text (not when empty or holding a banned word).
    void send_ChatText();
    // The face button: the chosen face's code goes into the chat field.
    void do_PickFace();
    QString chatHtml() const;
    QString chatText() const;

signals:
    void frameTitleChanged();

protected:
    // The own user first, then each listed user found in the hall.
    void add_Users(const QStringList& usids);
    // The welcome tips, on the first showing only.
    virtual QStringList welcomeTips() const = 0;
    void showEvent(QShowEvent* e) override;
    // One system tip line for the chat pane.
    QString sysTip(const QString& text) const;
    // The own user as the checks read it.
    const TKQGoUserInfo* ownUser() const;
    bool isActiveRoom() const;

    TKQRoomHost* m_host;
    IKQPrizeRoomHost* m_prize;
    TKQGnrlTrsBean* m_bean;
    QWidget* Panel_Main = nullptr; // the room's own part, left of the users and the chat
    QTreeWidget* LstVw_User = nullptr;
    TKQWebPane* WB_Chat = nullptr;
    TKQWebBSUtil* SWebBws_Chat = nullptr; // the chat pane's lines, links and menu
    QLineEdit* Edt_Chat = nullptr;
    QPushButton* Btn_Exit = nullptr;
    QPushButton* Btn_Menu = nullptr;
    QPushButton* Btn_Face = nullptr;
    QPushButton* Btn_PreChat = nullptr;
    bool fst_show = true;
};
