#pragma once
// The web broadcast room: a broadcast that runs on a web page of the service, shown
// in a browser of its own with buttons to reload and to leave; managers may edit the
// room message or delete the room. The page gets only http and https addresses, and
// it has no way into the program: no script bridge, no other scheme, no new windows.
#include "roomkit/host/CKQNotAvailable.h"
#include "controls/CKQDlgRpSkinIntface.h"
#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQSendPort.h"
#include "protocol/CKQTrsIds.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QStringList>
#include <functional>

class QMenu;
class QPushButton;
class QTextEdit;
class TKQWebPane;
class TKQGoUserInfo;
class TKQRoomHost;

// What the web broadcast room needs of the main window besides the room host; the
// managers' requests go through the send port's transaction half.
class IKQNetBocHost : public TKQTrsSendPort
{
public:
    virtual const TKQGoUserInfo* own_User() const = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // Whether the hall lists the room (the server opens only rooms it announced).
    virtual bool hall_HasRoom(qint32 rmid) const = 0;
    // Puts a new room on a new tab with its caption and tab image, and activates it.
    virtual void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption, int image) = 0;
};

// The message editor of the management menu.
class TDlgMsgInput : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgMsgInput(TKQRoomHost* host, QWidget* parent = nullptr);
    void set_OriMsg(const QString& msg);
    void to_PaintInnerBkImg(bool) override {}

    QString rm_nmsg;
    QTextEdit* RchEdit_Msg = nullptr;
    QPushButton* Btn_OK = nullptr;
};

class TFmNetBoc : public TKQGoFrameInterface, public IKQRoomOwnerCtrl
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it plays no stone sounds; it draws no board picture of the skin; it shows no web pane.
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void reset_GoImg() override {}
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    static constexpr KQRoomKind RoomType = KQRoomKind::NetBoc;
    // The addresses the broadcast page goes to, whatever asks for the navigation: http
    // and https with a host.
    static bool allowedUrl(const QUrl& url);

    TFmNetBoc(qint32 rmid, TKQRoomHost* host, IKQNetBocHost* nb, QWidget* parent = nullptr);
    ~TFmNetBoc() override;

    void ini_NtBocRmInfo(qint32 chstype, const QString& neturl, const QString& rmmsg);
    // Loads the page (nothing for an address that is not http or https).
    void ini_WebPage_Boc();
    void reRefsh_WebPage_Boc();
    QString get_NetBocUrl() const { return rm_nturl; }

    KQRoomKind get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return rm_chstp; }
    QString get_FrameTitleInfo() const override;
    void exit_Room() override;
    void set_CanChat(bool) override {}

    // The management menu: edit the message (modal editor), delete the room.
    void edit_Message();
    void delete_Room();
    // The room message changed in the hall's list.
    void set_RoomMsg(const QString& msg) { rm_msg = msg; }
    // The editor's runner; tests replace it.
    std::function<int(TDlgMsgInput&)> run_Editor = [](TDlgMsgInput& d) { return d.exec(); };

    qint32 rm_chstp = 0;
    QString rm_nturl;
    QString rm_msg;
    TKQWebPane* WB_NetBoc = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void place_Panels();

    TKQRoomHost* m_host;
    IKQNetBocHost* m_nb;
    QWidget *Panel_Left = nullptr, *Panel_Btns = nullptr, *Panel_Mng = nullptr;
    QPushButton *Btn_Refresh = nullptr, *Btn_Exit = nullptr, *Btn_Mng = nullptr;
    QMenu* PMnu_Mng = nullptr;
};

// The web broadcast room's opening message: the room on a tab of its own, but only a
// room that the hall lists.
class TKQNetBocRoute : public TKQGnrlBroadcastReceiver
{
public:
    TKQNetBocRoute(TKQRoomHost* host, IKQNetBocHost* nb) : m_host(host), m_nb(nb) {}
    void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) override;

private:
    TKQRoomHost* m_host;
    IKQNetBocHost* m_nb;
};
