#pragma once
// The main window's side of the Go transaction bean: the bean itself, its senders over
// the window's dispatcher, and the room tabs, chat lines, records dialog and
// double-score answer the bean asks of the main window. Also the main window's
// disconnection messages, which go to the bean of the room's game.
#include "goroom/route/CKQGoTrsBean.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQHallFrameInterface.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <QPointer>
#include <memory>

class TKQCChsContestLink;
class TKQCChsGameFlow;
class TKQChatRoute;
class TKQContestRoomLink;
class TKQGoRecordFolder;
class TKQIChsContestLink;
class TKQIChsGameFlow;
class TKQSession;

class TFramePlayGoRoom;

// What the Go room link needs of the main window beyond the rooms' common host: the
// contest rooms' link, the chess games' contest links and game flows (the disconnection
// family is shared) and a question answered later.
class IKQGoRoomLinkHost : public IKQWindowRoomsHost
{
public:
    virtual TKQContestRoomLink* contestRooms() const = 0;
    virtual TKQCChsContestLink* cchsContest() const = 0;
    virtual TKQIChsContestLink* ichsContest() const = 0;
    virtual TKQCChsGameFlow* cchsFlow() const = 0;
    virtual TKQIChsGameFlow* ichsFlow() const = 0;
    // A yes/no question; answer runs when the user has answered.
    virtual void askYesNoLater(const QString& text, std::function<void(bool)> answer) = 0;
};

class TKQGoRoomLink : public TKQGoRoomTabs,
                      public TKQMainDisconnectReceiver,
                      public TKQGoDisconnectReceiver,
                      public TKQGoWatchReceiver,
                      public TKQGoReviewReceiver,
                      public TKQMainGoReviewReceiver,
                      public TKQMainGoWatchReceiver
{
public:
    TKQGoRoomLink(TKQSession& session, IKQGoRoomLinkHost& host, const TKQChatRoute& chat);
    ~TKQGoRoomLink() override;

    TKQGoTrsBean* bean() const { return m_bean.get(); }
    TKQGoTrsBeanSend* sender() const { return m_send.get(); }
    // The shared server-records dialog, made at the first use (owned by the main window).
    TDialogServSGF* recordsDialog();
    // A server record list of a room learns the own nickname (a search for it shows the own
    // list instead).
    void set_OwnNick(TDialogServSGF* dlg) const;

    // ---- TKQGoRoomTabs ----
    QList<TKQGoFrameInterface*> roomFrames() const override;
    TKQGoFrameInterface* open_RoomTab(Kind kind, qint32 rmid, const QString& caption) override;
    void activate_RoomTab(TKQGoFrameInterface* frame) override;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg) const override;
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid) const override;
    TDialogServSGF* serverRecordsDialog() const override;
    void ask_DoubleScoreGame(const QString& us1nick, qint32 us1score, std::function<void(bool)> answer) override;
    void dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool agree) override;
    void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) override;

    // ---- TKQMainDisconnectReceiver: by the chess type of the room ----
    void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) override;
    void dotrs_DisConnectWaitLeft(qint32 rmid, const QString& usid, qint32 secsleft) override;
    void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) override;
    void dotrs_GmFailByDisconnect(qint32 rmid) override;
    void dotrs_GMNotValid(qint32 rmid) override;

    // ---- TKQGoDisconnectReceiver ----
    void dotrs_GoUsCmBackToGmSelf(const TKQGoOwnComeBack& st) override;
    void dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                   const QString& rmowner, const QString& uslogin, const QString& turnuser) override;

    // ---- TKQGoWatchReceiver: watch rooms on a waiting, a running and a finished game ----
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) override;
    void dotrs_GoCrtLkOnGmRmSAT(const TKQGoWatchPlaying& st) override;
    void dotrs_GoCrtLkOnGmRmOVR(const TKQGoWatchOver& st) override;
    // The players of a new game in a watched room.
    void dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                  const TKQGOGameRuleInfo& gmrule) override;

    // ---- TKQGoReviewReceiver: watch rooms during a post-game review ----
    void dotrs_GoCrtLkOnGmRmRStdSng(const TKQGoReviewState& st) override;
    void dotrs_GoCrtLkOnGmRmRStdPly(const TKQGoReviewStudyState& st) override;

    // ---- TKQMainGoReviewReceiver: the post-game review of a play room ----
    void fupan_RecCanDiscuss(qint32 rmnum) override;
    void fupan_RecToDiscuss(qint32 rmnum, bool isdis) override;
    void fupan_RecDSGoPres(qint32 rmnum) override;
    void fupan_RecDSGoPres5(qint32 rmnum) override;
    void fupan_RecDSGoStart(qint32 rmnum) override;
    void fupan_RecDSGoNext(qint32 rmnum) override;
    void fupan_RecDSGoNext5(qint32 rmnum) override;
    void fupan_RecDSGoJump(qint32 rmnum, qint32 stdx) override;
    void fupan_RecDSToStudyPlay(qint32 rmnum) override;
    void fupan_RecDSToStudyOnly(qint32 rmnum) override;
    void fupan_RecDSAddStone(qint32 rmnum, qint32 x, qint32 y, qint32 col) override;
    void fupan_RecDSAddMark(qint32 rmnum, qint32 x, qint32 y, QChar chr) override;
    void fupan_RecDSClrMarks(qint32 rmnum) override;
    void fupan_RecToOwnDiscuss(qint32 rmnum, const QString& usid) override;
    void fupan_RecUsOwnerRecPower(qint32 rmnum) override;

    // ---- TKQMainGoWatchReceiver: the events of a watched game reach its watch room ----
    void net_LKONGoStone(qint32 rmid, qint32 lefttime, qint32 secct, qint32 posx, qint32 posy, qint32 stcol) override;
    void net_LKONGoPass(qint32 rmid, const QString& usid, qint32 bstime, qint32 secct) override;
    void net_LKONAppRegRet(qint32 rmid, const QString& usid) override;
    void net_LKONRespRegRet(qint32 rmid, const QString& usid, bool isagree) override;
    void net_LKONGMSurrend(qint32 rmid, const QString& usid) override;
    void net_LKONAppStdOff(qint32 rmid, const QString& usid) override;
    void net_LKONRespStdOff(qint32 rmid, const QString& usid, bool isagree) override;
    void net_LKONGMTimeFlow(qint32 rmid, const QString& usid) override;
    void net_LKONAPPCalc(qint32 rmid, const QString& usid) override;
    void net_LKONRespCalc(qint32 rmid, const QString& usid, bool isagree) override;
    void net_LKONStoneMarkDead(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override;
    void net_LKONCalcOver(qint32 rmid, const QString& usid) override;
    void net_LKONCalcResult(qint32 rmid, const QString& winner, const QString& winscore) override;
    void net_LKONCancelCalc(qint32 rmid, const QString& usid) override;
    void net_LKONStoneMarkDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override;

private:
    // Runs f on the watch of room rmid when that room is open as a Go watch room.
    template <class F>
    void inWatch(qint32 rmid, const char* what, F&& f);
    // Runs f on the play room rmnum and its parts when both exist.
    template <class F>
    void inReview(qint32 rmnum, const char* what, F&& f);
    // A new tab with a Go play room of that type (2 play, 3 watch) numbered rmid, or none.
    TFramePlayGoRoom* open_PlayRoomTab(qint32 rmid, KQRoomKind roomtype);
    // Whether the hall lists room rmid (watch rooms open only on rooms it knows).
    bool hallKnowsRoom(qint32 rmid) const;
    // The hall's record of a user; none when the hall does not list the id.
    const TKQGoUserInfo* hallUser(const QString& usid) const;
    // The review rooms: as a finished game, then the review at move stidx (< 0: the start).
    TFramePlayGoRoom* open_ReviewRoom(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                      const QString& wtnick, qint32 bklevel, qint32 wtlevel, const QString& winner,
                                      const QString& winscor, const QList<TKQGoStone>& strec, const QStringList& uslist,
                                      const QString& rmowner, const QString& bdchuser, qint32 stidx);

    // Whether room rmid is a Go room; a chess room that is not a play room (whose games
    // the chess flows take before) is logged and left.
    bool isGoRoom(qint32 rmid, const char* handler) const;

    TKQSession& m_session;
    IKQGoRoomLinkHost& m_host;
    const TKQChatRoute& m_chat;
    std::unique_ptr<TKQGoTrsBeanSend> m_send;
    std::unique_ptr<TKQGoTrsBean> m_bean;
    QPointer<TDialogServSGF> m_records;
    // Where the rooms save finished games' records.
    std::unique_ptr<TKQGoRecordFolder> m_recordFolder;
};
