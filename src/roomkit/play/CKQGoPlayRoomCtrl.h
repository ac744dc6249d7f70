#pragma once
// What the main window asks of a Go play room (room type 2 for a player, 3 for an
// onlooker): the room's users, the arrangement of a game, its start and the game
// events the server sends. The room frame implements IKQGoPlayRoomCtrl next to its
// frame base; the main window makes the frame with KQMakeGoPlayRoom and reaches the
// operations through KQGoPlayRoomCtrl.
#include "controls/CDialogFaceImgs.h"
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/host/CKQGameNoteLines.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;
class TKQGoUserInfo;

class IKQGoPlayRoomCtrl
{
public:
    virtual ~IKQGoPlayRoomCtrl() = default;

    // The room's number (room created or re-entered).
    virtual void set_RoomNum(qint32 roomnum) = 0;
    // The room owner alone (own room created); the user records are the hall's, not owned.
    virtual void set_RMUserOwner(const TKQGoUserInfo* usinfo) = 0;
    // Owner and challenger of an arranged game, both put at the top of the user list.
    virtual void add_Mainuser(const TKQGoUserInfo* room_us, const TKQGoUserInfo* chang_us) = 0;
    // The owner and the challenger; none when not set.
    virtual const TKQGoUserInfo* get_UserRoom() const = 0;
    virtual const TKQGoUserInfo* get_UserChallenger() const = 0;
    // Drops the challenger (terms refused or given up, the challenger refused the room).
    virtual void clear_Challenger() = 0;
    // The play-request menu item: the hall's user usid becomes the challenger unless it is
    // the own user; whether one was found.
    virtual bool set_UserChallangeInRoom(const QString& usid) = 0;

    // Waiting for an opponent (mode 0); after it an arranged game's room goes to
    // arranging (mode 1).
    virtual void set_GameReady() = 0;
    virtual void set_GameArrange() = 0;
    // The room becomes a player's room (room type 2).
    virtual void set_RMType_GMPlay() = 0;
    // The in-game heartbeat on or off while the terms are agreed or dropped.
    virtual void doGm_HeartBeat(bool isdbt) = 0;
    // The terms of the game (stone_col: the own colour, 1 black, 2 white, 0 to be drawn).
    virtual void set_Rule(const TKQGOGameRuleInfo& ruleinfo) = 0;
    virtual TKQGOGameRuleInfo get_Rule() const = 0;
    // The own colour once the black player is known: 1 black, 2 white.
    virtual void set_OwnStoneCol(qint32 stcol) = 0;
    // The other side gave up the arrangement: the challenger is dropped, a notice shown.
    virtual void set_GameCancel() = 0;
    // The game starts with the rule's colours (owner and challenger must be set).
    virtual void set_GameStart() = 0;
    // Whether a game is being played, counted or waits for an answer.
    virtual bool is_InGaming() const = 0;

    // The opponent's move and pass, and the mover's clock after each (main time left in
    // seconds, periods left); the first form names the mover's colour.
    virtual void net_GoStone(qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void game_setTime(qint32 stcol, qint32 bstime, qint32 secct) = 0;
    virtual void game_setTime(qint32 bstime, qint32 secct) = 0;
    virtual void game_to_GamePass(bool isfromnet) = 0;
    // Take-back: the opponent asks; the answer to the own request.
    virtual void game_ShowRegret() = 0;
    virtual void game_setRegret(bool isagree) = 0;
    // Draw: the opponent offers; the answer to the own offer.
    virtual void game_ShowStandOff() = 0;
    virtual void game_setStandOff(bool isagree) = 0;
    // Resignation and loss on time (isfromnet: the opponent's).
    virtual void game_to_Surrender(bool isfromnet) = 0;
    virtual void game_to_TimeFlow(bool isfromnet) = 0;
    // Counting: the opponent asks, the answer to the own request, marks from the
    // opponent, the opponent finished marking, the owner's proposed result, the
    // challenger's agreement, counting cancelled.
    virtual void game_ShowReqCalc() = 0;
    virtual void game_setAppCalc(bool isagree) = 0;
    virtual void net_StoneMarkDead(qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void net_StoneMarkDBAlive(qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void game_ShowCalcOver() = 0;
    virtual void game_ShowCalcResult(const QString& winner, const QString& winscore) = 0;
    virtual void game_ShowAgreeCalc() = 0;
    virtual void game_ShowCancelCalc() = 0;
    // The server declared the game void.
    virtual void net_RecGmNotValid() = 0;
    // Playing again: the question with its terms, the answer to the own question, a new
    // game in the same room, and the same for an onlooker with the black player given.
    virtual void dotrs_RecQueryReGame(qint32 regmstus) = 0;
    virtual void dotrs_RecRspReGame(bool isagree) = 0;
    virtual void dotrs_RecReGm() = 0;
    virtual void dotrs_RecReGm_LKON(const QString& blackuser) = 0;

    // The room's user list (records of the hall, not owned).
    virtual void add_user(const TKQGoUserInfo* usinfo, bool isroom_user) = 0;
    virtual void del_user(const QString& userid) = 0;
    virtual void update_user(const TKQGoUserInfo* usinfo) = 0;
    // A chat line formatted by the main window; chat on or off.
    virtual void add_ChatMsg(const QString& html) = 0;
    virtual void set_CanChat(bool canchat) = 0;
    // Leaves the room (a running game is resigned first).
    virtual void exit_Room() = 0;
    // The connection to the server is lost: a player's running game is saved to the
    // records folder as it stands, marked unfinished.
    virtual void net_ConnectionLost() = 0;
};

// What a Go play room needs of the main window besides TKQRoomHost. Every operation is
// served by the main window (or by its one "not available" place, TKQNotAvailable).
// Transactions (room number first) and chat lines (already checked against the word
// filter) go through the send port; the face button opens the chat-face picker.
class IKQGoPlayRoomHost : public IKQSendPort, public IKQChatFacePicker, public IKQGameNoteLines
{
public:
    // The hall's record of a user, or none; the own user's record.
    virtual const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    virtual const TKQGoUserInfo* own_UserInfo() const = 0;
    // The user is on the own blocked list; on the own friends list.
    virtual bool user_IsInPS(const QString& usid) const = 0;
    virtual bool user_IsInFD(const QString& usid) const = 0;
    // The main window's "a game is being arranged" flag.
    virtual void set_GmRsting(bool isrsting) = 0;
    // The most own passes in a game (the contest rule's value).
    virtual qint32 get_GoPassLimit() const = 0;
    // Chat for all on; this room's chat forbidden for the user.
    virtual bool is_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    // Whether a chat text holds a banned word, and the tip shown instead of sending it.
    virtual bool is_InWordShield(const QString& msg) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // A system line for the chat pane made from a plain text.
    virtual QString get_NmMngSysWebMsg(const QString& text) const = 0;
    // The window title after the room's title text changed.
    virtual void update_FormCaption() = 0;
    // The end-of-game animation (1 black won, 2 white won, 4 black lost, 5 white lost, 7 draw).
    virtual void showDlg_Flash(qint32 flashid) = 0;
    // Full screen: whether on, and switching it.
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // User menu and manager menu actions on a user or the room.
    virtual void dotrs_GMApply(const QString& usid) = 0;
    virtual void dotrs_ReqUserInfo(const QString& usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_USCallNTMNG(qint32 rmid, qint32 calltype) = 0;
    // A manager's judgement of the followed game: 1 black won, 2 black lost, 3 draw.
    virtual void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result) = 0;
    // The user command handled as if received (the blocked user's notice "ps_03").
    virtual void do_ReceiveUsCmd(const QString& usid, const QString& cmd) = 0;
    // The chat line that tells of a play request sent to a user.
    virtual QString get_GMApplyWebStr_Go(const QString& usid) const = 0;
    // kind 3 friends, 2 blocked list.
    virtual void dotrs_ReqAddUserToSAct(qint32 kind, const QString& usid) = 0;
    virtual void dts_AppSndVRMny(const QString& usid) = 0;
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString& usid) = 0;
    // The prepared phrases' menu for the room at a point.
    virtual void popup_PreChatMsg(qint32 rmid, const QPoint& at) = 0;
    // The bets of the room: ask for the statistics.
    virtual void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) = 0;
    // The study window with the record text of the game on the board.
    virtual void toShowStudyDlg_Go(const QString& sgf, qint32 rmid, bool candgm, qint32 qpnum) = 0;
    // The study window with a diagram posted into the room, its note beside it.
    virtual void toShowDiagramDlg_Go(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // The main window's study window (the one toShowStudyDlg_Go opened), none when closed.
    virtual QDialog* get_StudyDlg() const = 0;
    // The main window's room tips (HTML lines for the chat pane).
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    // Plays a room sound (a complete WAVE file) asynchronously.
    virtual void play_Wave(const QByteArray& wave) = 0;
    // A notice that stays on top, titled `title`, closing by itself after showtm seconds,
    // with a box labelled boxlabel; true when the user ticked that box.
    virtual bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                                      qint32 showtm) = 0;
};

// Stands in only while no main window is installed (before it installs itself, and while
// its rooms are freed after it uninstalled itself): sends nothing, knows nobody, shows
// nothing. No user action reaches it. Room tests derive their stand-ins from it.
class TKQGoPlayRoomNoHost : public IKQGoPlayRoomHost
{
public:
    void do_SendTrs(KQTrs, const QStringList&) override {}
    const TKQGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    const TKQGoUserInfo* own_UserInfo() const override { return nullptr; }
    bool user_IsInPS(const QString&) const override { return false; }
    bool user_IsInFD(const QString&) const override { return false; }
    void set_GmRsting(bool) override {}
    qint32 get_GoPassLimit() const override { return 3; }
    bool is_CanChatAll() const override { return false; }
    bool is_InForbitChatRm(qint32) const override { return true; }
    void dotrs_SendChatTxtMsg(qint32, const QString&) override {}
    bool is_InWordShield(const QString&) const override { return false; }
    QString get_SysTipsWordCivility() const override { return {}; }
    QString get_NmMngSysWebMsg(const QString& text) const override { return text.toHtmlEscaped(); }
    QString get_GmRstNtWebMsg(const QString& html) const override { return html; }
    QString get_GmRuNtWebMsg(const QString& html) const override { return html; }
    void update_FormCaption() override {}
    void showDlg_Flash(qint32) override {}
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override {}
    void dotrs_GMApply(const QString&) override {}
    void dotrs_ReqUserInfo(const QString&) override {}
    void dotrs_ShowReqSdMsgDlg(const QString&) override {}
    void dotrs_UserReqTickOffRm(qint32, const QString&) override {}
    void dotrs_UserReqForbidMsg(qint32, const QString&) override {}
    void dotrs_UserReqPermitMsg(qint32, const QString&) override {}
    void dotrs_USCallNTMNG(qint32, qint32) override {}
    void dotrs_NTMngJdgGMLoss(qint32, qint32) override {}
    void do_ReceiveUsCmd(const QString&, const QString&) override {}
    QString get_GMApplyWebStr_Go(const QString&) const override { return {}; }
    void dotrs_ReqAddUserToSAct(qint32, const QString&) override {}
    void dts_AppSndVRMny(const QString&) override {}
    void dotrs_UserReqForbidMsgPtFormByMng(const QString&) override {}
    void dotrs_UserReqTickOffRmByMng(qint32, const QString&) override {}
    void dotrs_UserReqTickOffPtFormByMng(const QString&) override {}
    bool pick_ChatFace(QWidget*, QString&) override { return false; }
    void popup_PreChatMsg(qint32, const QPoint&) override {}
    void dts_ZRMny_AppRmidBtClrInfo(qint32) override {}
    void toShowStudyDlg_Go(const QString&, qint32, bool, qint32) override {}
    void toShowDiagramDlg_Go(const TKQZerinSmcDgm&, qint32, bool) override {}
    QDialog* get_StudyDlg() const override { return nullptr; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {}; }
    void play_Wave(const QByteArray&) override {}
    bool show_NoteWithStopBox(const QString&, const QString&, const QString&, qint32) override { return false; }
};

// The installed play-room host of the Go and the Chinese-chess play rooms (the main
// window or a stand-in); none until installed.
IKQGoPlayRoomHost* KQGoPlayRoomHost();
void KQSetGoPlayRoomHost(IKQGoPlayRoomHost* host);
// The host the play rooms use while none is installed: it sends nothing, knows nobody and
// shows nothing.
IKQGoPlayRoomHost& KQGoPlayRoomNoHost();

// A new Go play room frame; roomtype 2 a player's room, 3 an onlooker's.
TKQGoFrameInterface* KQMakeGoPlayRoom(QWidget* parent, qint32 rmid, KQRoomKind roomtype);

// The play-room operations of a frame; none when the frame is not a Go play room.
inline IKQGoPlayRoomCtrl* KQGoPlayRoomCtrl(TKQGoFrameInterface* frame)
{
    return dynamic_cast<IKQGoPlayRoomCtrl*>(frame);
}
