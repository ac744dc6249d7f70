#pragma once
// The main window's side of the Go contest game room: it makes the room's tab when the
// server opens the room, hands the general contest-flow messages (ready countdown,
// first-move guess, start) to the room with its tab brought to the front, and serves the
// room what it needs of the hall, the chat and the main window.
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQRoomLinkHost.h"

class TKQCChsContestLink;
class TKQCntGmRoom;
class TKQIChsContestLink;
class TKQLocalRoomLink;
class TKQSession;

// What the link needs of the main window beyond the room links' common host.
class TKQContestLink;

class IKQContestRoomHost : public IKQRoomLinkHost
{
public:
    virtual TKQCChsContestLink* cchsContest() const = 0;
    virtual TKQIChsContestLink* ichsContest() const = 0;
    virtual TKQLocalRoomLink* localRooms() const = 0;
    // The contest area's side, which follows up an own game's end.
    virtual TKQContestLink* contestLink() const = 0;
    // The user menu's steps: a game request, the user card, a message, a money transfer.
    virtual void applyGame(const QString& userid) = 0;
    virtual void requestUserInfo(const QString& userid) = 0;
    virtual void showSendMessage(const QString& userid) = 0;
    virtual void sendMoney(const QString& userid) = 0;
    // The full-screen contest windows open now.
    virtual int fullScreenGames() const = 0;
    // Reminds the user that his contest game in room rmid starts (and enters the room).
    virtual void remindContestStart(qint32 rmid, const QString& cnttype) = 0;
};

class TKQContestRoomLink : public IKQZRCntRoomServices, public TKQGnrlContestFlowReceiver
{
public:
    TKQContestRoomLink(TKQSession& session, IKQContestRoomHost& host) : m_session(session), m_host(host) {}

    // The room of rmid: the open one, or a new one on a new tab with caption.
    TFmGOZRCntGmRm* open_Room(qint32 rmid, const QString& caption);

    // ---- TKQGnrlContestFlowReceiver ----
    void dRec_ZRGm_GmReady(qint32 rmid, qint32 sctm, bool isaddgm) override;
    void dRec_ZRGm_GmGusFst(qint32 rmid, bool isptqst) override;
    void dRec_ZRGm_GmStart(qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm, qint32 stmall,
                           qint32 stmstp, qint32 stmsnd, qint32 stmcut) override;
    // The room before its game: handed to the Go bean, which opens the room.
    void dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st) override;
    // The opponent refused the double-score game of the room: the step of the
    // double-score family's receiver that reaches the room.
    void dRec_UsRjtGm(qint32 rmid, const QString& ctseqid);

    // ---- IKQZRCntRoomServices ----
    const TKQGoUserInfo* hall_User(const QString& userid) const override;
    bool hall_IsBlocked(const QString& userid) const override;
    const TKQGoUserInfo* own_User() const override;
    void cancel_OwnGoReady() override;
    // The contest area's texts of a game: its contest line and its no-show note.
    QString contest_GameLine(const QString& cntid, const QString& gmid) const override;
    QString contest_NoShowRule(const QString& gmid, bool isaddgm) const override;
    QString contest_GameOver(const QString& cntid, const QString& gmid, bool isdraw, bool iswon) override;
    void set_GmResting(bool resting) override;
    void update_FormCaption() override;
    void show_Flash(qint32 id) override;
    void opt_FullScreen() override;
    void contest_DropGame(const QString& cntid, const QString& gmid) override;
    bool can_ChatAll() const override;
    bool is_InForbitChatRm(qint32 rmid) const override;
    bool is_InWordShield(const QString& text) const override;
    QString civility_Tip() const override;
    QString chat_Line(const QString& userid, const QString& msg) const override;
    TDialogGameLookOn* lookOn_Dialog() const override;
    void show_StudyDlg(const TKQGoSGFInfo& record, qint32 rmid, qint32 stindex, bool candgm, qint32 qpnum) override;
    void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname) override;
    void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname,
                         const QString& allbet, const QString& fstbet, const QString& selfbk,
                         const QString& selfwt) override;
    QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) override;
    void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override;
    // Into the Go records folder, named as the record writer names it.
    void save_Record(const TKQGoSGFInfo& record) override;
    qint32 pass_Limit() const override;

    // The chess type a contest game id carries (its second "~" part); -1 when none.
    static qint32 gameChessType(const QString& gmid);

private:
    TFmGOZRCntGmRm* room(qint32 rmid) const;
    // The chess contest room of rmid, of either chess game, or none.
    TKQCntGmRoom* chessRoom(qint32 rmid) const;
    // The contest room of rmid of any game, as f(go, chess) with one of them given; a
    // contest event brings a room on a tab to the front (the window restored when
    // minimised) when front is set. False when no contest room of that number is open.
    template <class F>
    bool inRoom(qint32 rmid, bool front, F&& f);
    // A player's game started: the reminder, unless a full-screen contest window is open
    // or the contest area does not know the game's contest.
    void remindStart(qint32 rmid, const QString& gmid);

    TKQSession& m_session;
    IKQContestRoomHost& m_host;
};
