#pragma once
// What the Go transaction bean's receivers ask of the rooms they route to, and of the
// main window's room tabs. A room implements the operations of its kind next to its
// frame base; the bean finds the frame by number through the room lookup and checks its
// room type and chess type before it calls anything.
#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/contest/CKQCntRoomMsgs.h"
#include "roomkit/host/CKQRoomKind.h"

#include <QList>
#include <functional>
#include <QString>
#include <QStringList>

class TKQGoFrameInterface;
class TDialogServSGF;

// Fixed room numbers.
constexpr qint32 KQRoomRecordMaker = -101;
constexpr qint32 KQRoomRecordReview = -102;

// Chat and diagrams reach every kind of room that shows them.
class TKQGoChatRoomOps
{
public:
    virtual ~TKQGoChatRoomOps() = default;
    // A chat line formatted by the main window (play, watch and broadcast rooms).
    virtual void add_ChatMsg(const QString& html) = 0;
    // A board diagram posted by a user.
    virtual void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) = 0;
};

// The rooms that show a chat line from its raw values (lesson and contest rooms).
class TKQGoUserChatRoomOps : public TKQGoChatRoomOps
{
public:
    virtual void add_ChatMsgByUsid(const QString& userid, const QString& msg) = 0;
    virtual void add_ChatMsgByUsid(const QString& userid, qint32 msgid) = 0;
};

// The Go play and watch room (types 2 and 3).
class TKQGoPlayRoomOps : public TKQGoChatRoomOps
{
public:
    virtual bool is_InGaming() const = 0;
    virtual bool is_LkOnInGming() const = 0;
    virtual void game_to_Surrender(bool isauto) = 0;
    virtual void dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                          const QString& rmowner, const QString& uslogin, const QString& turnuser) = 0;
    virtual void dotm_gmfail() = 0;
    virtual void dotm_gmtmoverflow(const QString& usid, const QString& usnick) = 0;
    virtual void net_LkOnGMNTMngLoss(qint32 resid) = 0;
    virtual void game_to_NtMngJudge(qint32 resid) = 0;
    // A user lost the connection.
    virtual void dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) = 0;
    // The server's wait for the absent player has secsleft seconds to go (the answer to a
    // claim made too early).
    virtual void dotm_DisconnectWaitLeft(qint32 secsleft) = 0;
};

// The Go contest game room (type 20); what every game's contest room takes alike is in
// IKQCntRoomMsgs, which the contest room base implements.
class TKQGoContestRoomOps : public TKQGoUserChatRoomOps, public virtual IKQCntRoomMsgs
{
public:
    virtual void do_SelfSurnd() = 0;
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick) = 0;
    virtual void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                    const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                    const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                    bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1sdct,
                                    qint32 us2sdct, qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct,
                                    qint32 actvus, qint32 gmstus, qint32 gmwiner, const QString& winscr, bool isaddgm,
                                    qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                                    const QList<TKQGoStone>& stids, const QStringList& uslist) = 0;
    virtual void set_BdSmBtnPos(bool issmall) = 0;
    virtual void dts_RecGoStone(const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                                qint32 secct) = 0;
    virtual void dts_RecReqCalc(const QString& usid) = 0;
    virtual void dts_RecRspCalc(const QString& usid, bool isagree) = 0;
    virtual void dts_markDead(qint32 posx, qint32 posy, bool isnet) = 0;
    virtual void dts_markDBLive(qint32 posx, qint32 posy, bool isnet) = 0;
    virtual void dts_RecCalcOver(const QString& usid) = 0;
    virtual void dts_RecCalcResult(const QString& winner, const QString& score) = 0;
    virtual void gm_ContinuePlay() = 0;
    virtual void dts_RecGameOver(const QString& winner, const QString& winscr) = 0;
    virtual void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                                 qint32 us1lfsdct, qint32 us2lfsdct, qint32 us1dsct, qint32 us2dsct, qint32 actvus) = 0;
    virtual void dts_RecStdOff(const QString& usid) = 0;
    virtual void dts_RecRspStdOff(const QString& usid, bool isagree) = 0;
};

// The relayed (virtual) game room (type 7).
class TKQGoRelayedRoomOps
{
public:
    virtual ~TKQGoRelayedRoomOps() = default;
    virtual void ini_VRGmInfo(const QString& bkname, const QString& bkfcid, const QString& bklevel,
                              const QString& wtname, const QString& wtfcid, const QString& wtlevel,
                              const QString& gmname, qint32 lmtm, qint32 lmsec, qint32 secct, const QString& bkyet,
                              const QString& gmotherinfo, qint32 gmstmod, bool qpsvd, const QString& gmresult,
                              const QString& aubocusid, qint32 bktm, qint32 bksct, qint32 wttm, qint32 wtsct,
                              const QList<TKQGoStone>& strec) = 0;
    virtual void dts_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(bool isok, const QString& usid) = 0;
};

// The teacher's lesson room: the server record it asked for.
class TKQGoLessonRecordOps
{
public:
    virtual ~TKQGoLessonRecordOps() = default;
    virtual void dotrs_LoadServerSGFString(const QString& qpinfo) = 0;
};

// The record maker (-101): the server record it asked for.
class TKQGoRecordMakerOps
{
public:
    virtual ~TKQGoRecordMakerOps() = default;
    virtual void load_SingleServerSGF(const QString& qpinfo) = 0;
};

// The record review room (-102): the server's record lists and the records it asked for.
class TKQGoRecordReviewOps
{
public:
    virtual ~TKQGoRecordReviewOps() = default;
    virtual void rec_ZRGmQPListInfo(const QString& usid, const QList<KQGoSGF_Info>& sgflist) = 0;
    virtual void rec_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist) = 0;
    virtual void rec_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist) = 0;
    virtual void rec_ZRGmQPInfo(const QString& qpinfo) = 0;
    virtual void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
    virtual void rec_BocQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
};

// The main window's room tabs, as the bean needs them.
class TKQGoRoomTabs
{
public:
    enum class Kind { Contest, Relayed };
    virtual ~TKQGoRoomTabs() = default;
    // The frames of the room tabs (from the first room tab on, in tab order).
    virtual QList<TKQGoFrameInterface*> roomFrames() const = 0;
    // A new tab with a new room of that kind, its caption set; the room not yet shown.
    virtual TKQGoFrameInterface* open_RoomTab(Kind kind, qint32 rmid, const QString& caption) = 0;
    // Makes the room's tab the active one and updates the title and the tab drawing.
    virtual void activate_RoomTab(TKQGoFrameInterface* frame) = 0;
    // A chat line as the main window formats it for Go rooms.
    virtual QString get_ShowChatMsg_New(const QString& userid, const QString& msg) const = 0;
    virtual QString get_ShowChatMsg_New(const QString& userid, qint32 msgid) const = 0;
    // The shared server-records dialog, or none.
    virtual TDialogServSGF* serverRecordsDialog() const = 0;
    // The contest double-score question, asked without waiting: `answer` gets whether
    // the user agrees, later (the connection keeps being read meanwhile).
    virtual void ask_DoubleScoreGame(const QString& us1nick, qint32 us1score, std::function<void(bool)> answer) = 0;
    // The general bean's answer to it, and the contest area's end of that contest.
    virtual void dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool agree) = 0;
    virtual void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) = 0;
};
