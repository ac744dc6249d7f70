#pragma once
// What the two lesson rooms share: the main window's services they need beyond the room
// host (IKQLessonHost), and the part of the room that deals with people and words: the
// user list with its microphone, hand and teacher icons, the teacher's and the chat
// panes, the chat field, the voice playback of received voice and the board's host.
//
// Every text that comes from a user or the server is escaped before it reaches a pane;
// the only scripts of a pane are its page's own and those of the program's links.
#include "roomkit/host/CKQNotAvailable.h"
#include "controls/CDialogFaceImgs.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/common/CDialogOrbitJudgeShow.h"
#include "roomkit/common/CKQACMWave.h"
#include "roomkit/lesson/CKQLessonChat.h"
#include "roomkit/lesson/CKQLessonVoice.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/boards/CKQGoShowManager.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QSet>
#include <functional>
#include <QStringList>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class TKQWebBSUtil;
class TKQWebPane;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;
class QGridLayout;
class QHBoxLayout;
class TKQGoResourceMIX;
class QToolButton;
class TKQGOLangDic;
class TKQGoSGFInfo;
class TKQGoStudyRMLookOnMng;

// The main window as the lesson rooms and the recorded-lesson player see it. Requests
// go through the send port's transaction half (the rooms send their chat lines as
// requests of their own); the face button opens the chat-face picker.
class IKQLessonHost : public TKQTrsSendPort, public IKQChatFacePicker
{
public:
    // One block of iLBC frames of the room's voice to the server (type 0, head [60]).
    virtual void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& frames) = 0;
    // The own user id, as UTF-8, to the server's UDP end point.
    virtual void to_SendUdpMsg() = 0;
    // A user of the hall's user table, or none.
    virtual const TKQGoUserInfo* user_Find(const QString& usid) const = 0;
    // The current user.
    virtual const TKQGoUserInfo& USER_INFO() const = 0;
    // The audio layer; none means the machine's own devices.
    virtual IKQWaveDevices* waveDevices() const = 0;
    // The buffer counts of "SOUND" in the contest rules.
    virtual TKQSoundRule soundRule() const = 0;
    virtual TKQIlbcEncoder ilbcEncoder() const = 0;
    virtual TKQIlbcDecoder ilbcDecoder() const = 0;
    // File dialogs: the chosen path, empty when cancelled.
    virtual QString ask_SaveFileName(const QString& filter, const QString& defext, const QString& dir) = 0;
    virtual QString ask_OpenFileName(const QString& filter, const QString& dir) = 0;
    // Whether the word filter catches a chat text.
    virtual bool Is_InWordShield(const QString& text) const = 0;
    // The text of a pre-written chat message; empty for an unknown number.
    virtual QString get_PreChatText(qint32 msgid) const = 0;
    // A user's chat line for the room's chat pane (HTML, the text escaped), named as
    // every chat pane names its sender.
    virtual QString chat_Line(const QString& userid, const QString& msg) const = 0;
    // The teacher pane's line of a chat text, without sender (escaped, faces as pictures).
    virtual QString owner_Line(const QString& msg) const = 0;
    // The room-notice line of a plain text, with the notice picture (the text escaped).
    virtual QString notice_Line(const QString& text) const = 0;
    // The main window's user menu for usid of room rmid at the global position at;
    // givemic: its item that gives the microphone is enabled.
    virtual void popup_SclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at) = 0;
    // The main window's volume pop-up at a button: kind 1 the microphone, 0 the playback
    // device (the room's).
    virtual void doSDlg_SdVolCtrl(qint32 kind, QWidget* at, TACMWaveOut* device) = 0;
    // The main window's volumes in percent: kind 1 the microphone, 0 the playback (each
    // applied when the room opens its device).
    virtual qint32 soundVolume(qint32 kind) const = 0;
    // The main window's Go study dialog on a record of room rmid; candgm: diagrams may
    // be posted from it, todgmrm: into the room; saving in it is forbidden.
    virtual void toShowStudyDlg_Go(qint32 rmid, const TKQGoSGFInfo& rec, bool candgm, bool todgmrm) = 0;
    // The study dialog of room rmid, while it is open, takes whether diagrams may go into
    // the room (the teacher's permission changed).
    virtual void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool candgm) = 0;
    // The main window's server-records dialog bound to room rmid, and its lists of record
    // collections and of recorded lessons, each shown centred (brought up when shown).
    // The room's button stays disabled until toFree_UnListDlg / toFree_VdListDlg.
    virtual void show_ServerRecords(qint32 rmid) = 0;
    virtual void show_ServerCollections() = 0;
    virtual void show_ServerLessons() = 0;
    // The window title after the room's title text changed.
    virtual void update_FormCaption() = 0;
    // The main window's full-screen mode on or off.
    virtual void opt_FullScreen() = 0;
    // The main window's prepared phrases for room rmid at a screen point (a picked one is
    // sent to the room).
    virtual void popup_PreChatMsg(qint32 rmid, const QPoint& at) = 0;
    // A call for a manager about impolite behaviour in room rmid.
    virtual void dotrs_USCallNTMNG(qint32 rmid, qint32 reason) = 0;
    // The main window's flag that the user may chat at all, and its rooms where he may not.
    virtual bool IS_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
};

// Row icons of the user list.
enum class KQLessonRowIcon { None, Hand, Mic, Teacher };

class TKQLessonRoomBase : public TKQGoFrameInterface,
                          public IKQGoShowHost,
                          public IKQLessonRoomCtrl,
                          public IKQRoomVoice,
                          public IKQRoomChat,
                          public IKQRoomOwnerCtrl,
                          public IKQRoomSysInfo,
                          public TKQGoUserChatRoomOps,
                          public TKQOrbitJudgeRoom
{
    Q_OBJECT
public:
    // What the main window asks of every room: the game it shows is Go; no manager is called from it.
    qint32 get_ChessType() const override { return ChessGo; }
    bool can_CallManager() const override { return false; }
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQLessonRoomBase(qint32 roomid, IKQLessonHost& host, QWidget* parent);
    ~TKQLessonRoomBase() override;

    // ---- the room frame over the lesson board ----
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;
    void reset_GoImg() override;

    // ---- users --------------------------------------------------------------------
    virtual void add_user(const TKQGoUserInfo& usinfo, bool isroom_user = true);
    virtual void del_user(const QString& userid);
    void update_user(const TKQGoUserInfo& newuser) override;
    // Users of the hall's table, in list order; ids in hands have their hand raised.
    void add_userList(const QStringList& uslist, QStringList usphndlist = {});
    bool has_Row(const QString& usid) const { return row_Find(usid) != nullptr; }
    int row_Count() const;
    // The user ids in list order.
    QStringList row_Ids() const;
    KQLessonRowIcon row_Icon(const QString& usid) const;
    bool is_HandUp(const QString& usid) const { return Hands.contains(usid); }
    // A click on a column header.
    void header_Clicked(int column);

    // ---- chat and notices -----------------------------------------------------------
    void add_ChatMsg(const QString& webmsg) override;
    void add_SysInfo(const QString& webmsg) override;
    void add_ChatMsgByUsid(const QString& userid, const QString& msg) override;
    void add_ChatMsgByUsid(const QString& userid, qint32 msgid) override;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    // The text of the chat field sent (Enter).
    void send_ChatText();
    QString chatPaneText() const;
    QString ownerPaneText() const;
    // The panes' lines as the page holds them.
    QString chatPaneHtml() const;
    QString ownerPaneHtml() const;

    // ---- voice ------------------------------------------------------------------------
    // One filled buffer of the own voice's capture.
    virtual void on_CaptureData(const char* data, qint32 size) = 0;
    void doSclRm_PlaySd(const QByteArray& sddata) override;
    // The microphone volume of the main window's volume pop-up (0 .. 100).
    void set_MicVolume(qint32 percent);
    // The estimate panel closed: the estimate leaves the board.
    void toclose_OrbitJudge() override;
    // The estimate of the room's board: drawn and reported in the panel, or taken off.
    void toshow_OrbitJudge();
    TDialogOrbitJudgeShow* orbitPanel() const { return Dlg_OrbitJudge; }
    bool playbackOpen() const;
    bool captureOpen() const;
    // Whether the voice indicator shows voice on.
    bool soundShown() const { return Sound_Shown; }

    // ---- the board's host -----------------------------------------------------------
    void play_Wave(const QByteArray& wave) override;
    void send_WndMessage(quint32 msg, qint32 wparam, qint32 lparam) override;
    void do_SendTrs(KQTrs trs, const QStringList& texts) override;
    bool get_BsTimeAndSctCt(qint32, qint32& bstime, qint32& sctcount) override;
    QString own_UserId() const override;

    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    QString Usid_Mic;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    bool Is_recSound_Udp = true;
    int Comp_Sort = 0;
    bool Sort_FQ = true;

protected:
    // The room's lesson board (the teacher's drives, the pupil's follows).
    virtual TKQGoStudyRMLookOnMng& lessonBoard() const = 0;
    // The record's information in the room's information memo, then the window title.
    void show_RecInfo(QPlainTextEdit* memo) const;
    // The room's priority of a row in the order (lower first) before hands and columns.
    virtual int row_Rank(const QString& usid) const = 0;
    virtual KQLessonRowIcon icon_Of(const QString& usid) const = 0;
    // Whether a chat line of that user goes into the teacher pane.
    virtual bool to_OwnerPane(const QString& usid) const = 0;
    // A chat text of the current user that passed the word filter.
    virtual void chat_Sent(const QString& /*text*/) {}

    const TKQGoUserInfo* user_Of(const QString& usid) const;
    bool is_Self(const QString& usid) const { return usid == own_UserId(); }
    void refresh_Row(const QString& usid);
    void refresh_AllRows();
    void sort_Rows();
    void sort_IfMany(int atleast)
    {
        if (row_Count() >= atleast)
            sort_Rows();
    }
    void clear_AllHands();
    // A room notice of a language text.
    void add_Notice(const QString& text);
    // The notice of a microphone operation (opmark from the server), for a user's
    // nickname or, empty, for the teacher.
    void add_MicNotice(qint32 opmark, const QString& nick);
    void open_Playback();
    void close_Playback();
    void open_Capture();
    void close_Capture();
    QString room_Text() const { return QString::number(get_RoomNum()); }
    void show_Sound(bool on);
    // The user menu of the list's row under pos (a position of the list's viewport).
    void open_UserMenu(const QPoint& pos);
    // Whether the user menu may give the microphone to usid.
    virtual bool menu_GivesMic(const QString& usid) const = 0;
    // Whether the study dialog of this room may post diagrams into the room.
    virtual bool study_DgmToRoom() const = 0;
    // Whether the room menu's call for a manager is offered (checked as the menu opens).
    virtual bool menu_CallsManager() const = 0;
    // The room's outer row, the room named and styled, on which it lays out its panes.
    QHBoxLayout* room_Frame(const char* name);
    // The room's lesson board on its panel: hosted by the room, numbered as the room and
    // fitted to the panel at each resize while the room holds it in `held`.
    template <class Board>
    void make_Board(std::unique_ptr<Board>& held, QWidget* panel, TKQGoResourceMIX* resmix);
    // The two volume buttons of the sound bar.
    void bind_VolumeButtons(QToolButton* mic, QToolButton* wave);
    // The buttons under the panes: study dialog, numbers, estimate, coordinates, the
    // room menu (call a manager, save the record) and leaving, for the room's board.
    // The room's buttons; with a tool strip, also the button that shows or hides it.
    QGridLayout* room_Buttons(QWidget* parent, TKQGoStudyRMLookOnMng& board, QWidget* toolStrip = nullptr);
    // A diagram posted to the room, with its owner's nickname and level filled in:
    // announced in the teacher pane (the teacher's) or the chat pane, and kept for opening.
    TKQZerinSmcDgm announce_Diagram(const TKQZerinSmcDgm& dgm, bool inOwnerPane);
    QList<TKQZerinSmcDgm> List_ShowDgm;

    IKQLessonHost& m_host;
    QSet<QString> Hands;
    QTreeWidget* ListView_RoomUser = nullptr;
    TKQWebPane* WB_RmOwnerMsg = nullptr;
    TKQWebPane* WB_ChatInfo = nullptr;
    // The two panes' lines, links and menus.
    TKQWebBSUtil* SWebBws_RmOwnerMsg = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QToolButton* Btn_ChatImgs = nullptr;
    QToolButton* Btn_PreChatMsg = nullptr;
    TDialogOrbitJudgeShow* Dlg_OrbitJudge = nullptr;
    QLabel* Image_IsSound = nullptr;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    bool Sound_Shown = false;

private:
    QTreeWidgetItem* row_Find(const QString& usid) const;
    void fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    void update_Header();
    bool row_Less(const QString& a, const QString& b) const;
};

// Helpers of the room windows.
namespace KQLessonUi {
// The room notice of a microphone operation mark and the voice indicator's picture
// (what every game's lesson rooms share).
using KQLessonVoice::micNotice;
using KQLessonVoice::soundPicture;
// A tool button with a caption and an object name.
QToolButton* button(QWidget* parent, const char* name, const QString& text, bool checkable = false);
// The small picture of a row icon.
QPixmap rowIcon(KQLessonRowIcon icon);
// What a row's mark stands for (the mark alone is a coloured dot); empty for none.
QString rowIconHint(KQLessonRowIcon icon);
// The handicap line of a record: no handicap, or the number of handicap stones.
QString handicapText(const TKQGoSGFInfo& rec);
// The lines of a record's information (players, rule, handicap, moves, result).
QString recordInfo(const TKQGoSGFInfo& rec);
// The main window's caption of a lesson room: with the record's players while one is shown.
QString lessonTitle(qint32 rmid, const TKQGoStudyRMLookOnMng& mng);
// The full-screen button of a lesson room (the main window's mode on or off).
QToolButton* fullScreenButton(QWidget* parent, IKQLessonHost& host);
// Shows or hides a tool strip, with the hint of the button that does it.
void switchToolStrip(QToolButton* button, QWidget* strip, bool show);
// Calls fit after every resize of panel (the board follows its panel's size).
void fitOnResize(QWidget* panel, std::function<void()> fit);
// The frame style of the room panels.
void styleRoom(QWidget* room);
// The territory estimate of a lesson board: a shown estimate goes (its panel closed), else
// the board's estimate is shown in the room's panel (made at the first use).
void toggleOrbitJudge(QWidget* room, TKQGoStudyRMLookOnMng& board, TDialogOrbitJudgeShow*& panel);
// A chat pane named name in parent for room rmid: a user link opens the lesson user menu
// for a user the hall knows or the own user (givesMic tells whether it may give the
// microphone), a diagram link opens the study dialog on the last kept diagram of that id
// that carries a record, a room link asks to enter that room. rmid, kept, candgm and
// dgmToRoom (whether the study dialog may post into the room) are read at the click.
TKQWebBSUtil* chatPane(QWidget* parent, const char* name, IKQLessonHost& host, std::function<qint32()> rmid,
                       const QList<TKQZerinSmcDgm>& kept, const bool& candgm,
                       std::function<bool(const QString& usid)> givesMic, std::function<bool()> dgmToRoom);
} // namespace KQLessonUi

template <class Board>
void TKQLessonRoomBase::make_Board(std::unique_ptr<Board>& held, QWidget* panel, TKQGoResourceMIX* resmix)
{
    held = std::make_unique<Board>(panel, resmix, 19);
    held->set_Host(this);
    held->Room_ID = get_RoomNum();
    KQLessonUi::fitOnResize(panel, [&held] {
        if (held)
            held->set_Resize();
    });
}
