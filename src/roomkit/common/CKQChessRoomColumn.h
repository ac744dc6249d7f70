#pragma once
// The right-hand column of the chess rooms with people (lesson and broadcast rooms of
// both chess games): a second pane above (the teacher's or the variations'), the chat
// pane, the chat input with its phrase and face buttons, and the list of the users in the
// room with its icons, order and colours. The rules are KQChessRoomUsers'; every text
// from a user or the server reaches a pane escaped by the routines that build the lines.
#include "controls/CDialogFaceImgs.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/common/CKQChessRoomUsers.h"

#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGoUserInfo;
class TKQWebBSUtil;
class TKQWebPane;

// What the column needs of the main window. The chat text to room rmid goes through
// the send port (the main window applies its bans); the face button opens the chat-face
// picker.
class IKQChessColumnHost : public IKQSendPort, public IKQChatFacePicker
{
public:
    virtual const TKQGOLangDic& columnLang() const = 0;
    // The own user's record and a user of the hall's table (none when unknown).
    virtual const TKQGoUserInfo& columnOwnUser() const = 0;
    virtual const TKQGoUserInfo* columnHallUser(const QString& usid) const = 0;
    // Whether the word filter catches a text, and the civility tip it then shows.
    virtual bool columnIsBanned(const QString& text) const = 0;
    virtual QString columnCivilityTip() const = 0;
    // The prepared phrases for room rmid at a screen point.
    virtual void columnPrePhrases(qint32 rmid, const QPoint& at) = 0;
    // The user menu of room rmid for usid at a screen point.
    virtual void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) = 0;
    // A room link clicked; a diagram link clicked (its id).
    virtual void columnEnterRoom(qint32 rmid) = 0;
    virtual void columnShowDiagram(qint32 rmid, const QString& dgmid) = 0;
    // Whether the user may chat at all.
    virtual bool columnCanChatAll() const = 0;
    // The room-operation tips (HTML), none when the user's setting turns them off.
    virtual QStringList columnRoomTips() const = 0;
};

class TKQChessRoomColumn : public QWidget
{
    Q_OBJECT
public:
    TKQChessRoomColumn(KQChessRoomUsers::Kind kind, int chesstype, qint32 rmid, IKQChessColumnHost& host,
                       QWidget* parent = nullptr);
    ~TKQChessRoomColumn() override;

    // ---- panes --------------------------------------------------------------------
    void add_ChatMsg(const QString& html);
    void add_SysInfo(const QString& html) { add_ChatMsg(html); }
    // The second pane (teacher's or variations').
    void add_UpperMsg(const QString& html);
    void reset_WebFont();
    QString chatText() const;
    QString upperText() const;
    TKQWebBSUtil* chatPane() const { return SWebBws_ChatInfo; }
    TKQWebBSUtil* upperPane() const { return SWebBws_Upper; }

    // ---- chat input -----------------------------------------------------------------
    void set_CanChat(bool canchat);
    bool canChat() const { return is_CanChatMsg; }
    bool canDiagram() const { return is_CanDgmMsg; }
    // The input's text on Enter.
    void send_ChatText();
    // Told of each chat text that went out (past the word filter).
    std::function<void(const QString&)> onChatSent;
    // The user menu of a row (fromList) or of a name in the chat pane, in place of the
    // host's when set.
    std::function<void(const QString& usid, const QPoint& at, bool fromList)> onUserMenu;
    void pick_Face();

    // ---- users ----------------------------------------------------------------------
    void add_user(const TKQGoUserInfo& usinfo);
    void update_user(const TKQGoUserInfo& usinfo);
    void del_user(const QString& usid);
    // Users that the hall knows, the ids of hands marked; sorted once with more than 3.
    void add_userList(const QStringList& uslist, QStringList hands = {});
    void set_Hand(const QString& usid, bool up);
    void set_Owner(const QString& usid);
    void set_Mic(const QString& usid);
    void set_Working(bool on, bool sound);
    void header_Clicked(int column);
    // Sorts when there are enough rows.
    void resort();
    QStringList rowIds() const;
    int rowIcon(const QString& usid) const;
    const KQChessRoomUsers::RoomState& state() const { return m_state; }

    QTreeWidget* userList() const { return ListView_RoomUser; }
    QLineEdit* chatInput() const { return Edit_Chat; }

private:
    KQChessRoomUsers::Who whoOf(const QString& usid) const;
    const TKQGoUserInfo* userOf(const QString& usid) const;
    QTreeWidgetItem* rowOf(const QString& usid) const;
    void fillRow(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    void refreshIcons();
    void updateCaption();
    void sortRows();
    void openUserMenu(const QPoint& pos);

    IKQChessColumnHost& m_host;
    qint32 m_rmid;
    KQChessRoomUsers::RoomState m_state;
    QSet<QString> m_hands;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;

    TKQWebPane* WB_Upper = nullptr;
    TKQWebPane* WB_ChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_Upper = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QToolButton* Btn_PreChatMsg = nullptr;
    QToolButton* Btn_ChatImgs = nullptr;
    QTreeWidget* ListView_RoomUser = nullptr;
};
