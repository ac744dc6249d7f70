#pragma once
// The sending half shared by the Chinese-chess and the chess transaction beans. The two
// games' requests carry the same texts in the same order and differ only in their
// transactions, so each bean names its transactions in a table and keeps its own
// senders' names; the texts are built here. Integers go in decimal, flags as "1"/"0",
// texts unchanged; checks that need the hall or a room are the callers'.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQChessLessonOps.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// One game's transaction for each request of the play road, the review, the broadcasts,
// the record lists, the relayed-game console and the lesson board.
struct TKQChsTrsCodes
{
    // requests, rules and the start
    KQTrs gameApply, rspGameApply, gameTypeSel, consult, consultResult, consultEdit, playStart;
    // rematch (and that of a continued game), draw by rule, a new play room
    KQTrs ownerReGm, rivalReGm, ownerReqReGm, ownerReGmCT, rivalReGmCT, ownerReqReGmCT, ruleEq, crtGmRm;
    // the post-game review
    KQTrs fpStart, fpPres, fpPres5, fpGoStart, fpNext, fpNext5, fpGoEnd, fpBgStudy, fpEdStudy, fpSelChger, fpUnSelChger,
        fpMvStone, fpAddMark, fpClrMark, fpEnd;
    // a user's stored records
    KQTrs usQPList, usQPInfo;
    // the commentator's board, his diagrams, leaving the rooms
    KQTrs bocChgStus, bocGoStn, bocMark, bocClrMark, bocPres, bocPres5, bocStart, bocNext, bocNext5, bocVryDgm,
        bocPauseExtRm, bocOverExtRm, bocNmUserExtRm;
    // the server record lists; the review room's own requests for one record
    KQTrs sclQPList, sclQPInfo, zrmQPInfo, vrQPList, vrQPInfo, pcVrQPInfo, bocQPList, pcBocQPInfo;
    // the relayed-game console
    KQTrs vrUpInfo, vrStart, vrRegret, vrMidInfo, vrOver, vrSvQP, vrExtMtRm, vrExtDelRm, vrAuthBoc, vrGoStone;
    // the lesson board: a new lesson room, and each operation in the order of KQScl::Op
    KQTrs crtSclRm;
    KQTrs lesson[KQScl::OpCount];
};

class TKQChsTrsBeanBase
{
public:
    // The owner's colour for the start: the rule's (1 or 2), or drawn when it is 0
    // (randomBit 1 the second colour, 0 the first, which moves first in both games).
    static qint32 drawColour(qint32 stoneCol, int randomBit);

    // ---- broadcasts, as both games' rooms send them ----
    // The commentator's board: its mode and index, a variation move (what follows the
    // points, a promotion code, when `after` has it), a letter mark, clearing the marks,
    // a step back or on (five when `five`), the start, a diagram at record index stidx by
    // usid (its record text, marks and note); leaving the commentator's room keeping the
    // broadcast (paused) or ending it, and leaving an audience room.
    void bocChangeState(qint32 rmid, qint32 mode, qint32 stidx)
    {
        send(m_codes.bocChgStus, {num(rmid), num(mode), num(stidx)});
    }
    void bocMove(qint32 rmid, const QPoint& src, const QPoint& dst, const QStringList& after = {})
    {
        sendMove(m_codes.bocGoStn, rmid, src, dst, after);
    }
    void bocMark(qint32 rmid, const QString& letter, qint32 x, qint32 y)
    {
        send(m_codes.bocMark, {num(rmid), letter, num(x), num(y)});
    }
    void bocClearMarks(qint32 rmid) { sendRoom(m_codes.bocClrMark, rmid); }
    void bocBack(qint32 rmid, qint32 stidx, bool five)
    {
        sendRoomStep(five ? m_codes.bocPres5 : m_codes.bocPres, rmid, stidx);
    }
    void bocNext(qint32 rmid, qint32 stidx, bool five)
    {
        sendRoomStep(five ? m_codes.bocNext5 : m_codes.bocNext, rmid, stidx);
    }
    void bocToStart(qint32 rmid) { sendRoom(m_codes.bocStart, rmid); }
    void bocDiagram(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo, const QString& mkinfo,
                    const QString& note)
    {
        send(m_codes.bocVryDgm, {num(rmid), num(stidx), usid, qpinfo, mkinfo, note});
    }
    void bocLeave(qint32 relatrm, qint32 rmid, bool isend)
    {
        sendRoomStep(isend ? m_codes.bocOverExtRm : m_codes.bocPauseExtRm, relatrm, rmid);
    }
    void bocAudienceLeave(qint32 relatrm, qint32 rmid) { sendRoomStep(m_codes.bocNmUserExtRm, relatrm, rmid); }

    // ---- the relayed-game console, as both games' consoles send it ----
    // The game's information: the first and the second players' names, face ids and
    // levels, the game's name, main time in seconds, per-move limit, byo-yomi seconds and
    // periods, the other information.
    void relayedInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel,
                     const QString& bkname, const QString& bkfcid, const QString& bklevel, const QString& gmname,
                     qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct, const QString& gmotherinfo)
    {
        send(m_codes.vrUpInfo, {num(rmid), fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, num(lmtm),
                                num(lmstptm), num(lmsec), num(secct), gmotherinfo});
    }
    void relayedStart(qint32 rmid) { sendRoom(m_codes.vrStart, rmid); }
    void relayedRegret(qint32 rmid) { sendRoom(m_codes.vrRegret, rmid); }
    // A remark at move index stidx.
    void relayedRemark(qint32 rmid, qint32 stidx, const QString& info)
    {
        send(m_codes.vrMidInfo, {num(rmid), num(stidx), info});
    }
    // The end: its text, the other information, the result (1 the first side wins, 2
    // black, 3 draw, 4 none).
    void relayedOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)
    {
        send(m_codes.vrOver, {num(rmid), overtext, otherinfo, num(result)});
    }
    void relayedSaveRecord(qint32 rmid) { sendRoom(m_codes.vrSvQP, rmid); }
    // Leaving the console keeping the room, or dissolving it.
    void relayedExit(qint32 rmid, bool keep) { sendRoom(keep ? m_codes.vrExtMtRm : m_codes.vrExtDelRm, rmid); }
    void relayedBroadcaster(qint32 rmid, const QString& usid) { send(m_codes.vrAuthBoc, {num(rmid), usid}); }
    // A move, what follows the points (a promotion code) when `middle` has it, then both
    // clocks (the first colour's main time and periods, then black's).
    void relayedMove(qint32 rmid, const QPoint& src, const QPoint& dst, const QStringList& middle, qint32 fsttm,
                     qint32 fstsct, qint32 bktm, qint32 bksct)
    {
        sendMove(m_codes.vrGoStone, rmid, src, dst,
                 middle + QStringList{num(fsttm), num(fstsct), num(bktm), num(bksct)});
    }

protected:
    TKQChsTrsBeanBase(TKQTrsSendPort& port, const TKQChsTrsCodes& codes) : m_port(port), m_codes(codes) {}

    // ---- requests, rules and the start ----
    void applyGame(const QString& userid) { send(m_codes.gameApply, {userid}); }
    void answerGameApply(qint32 resint, const QString& userid) { send(m_codes.rspGameApply, {num(resint), userid}); }
    void selectGameType(qint32 gmtp, const QString& usid) { send(m_codes.gameTypeSel, {num(gmtp), usid}); }
    // A rule proposal, or a counter-proposal (edit): the room, then the rule's fields.
    template <class Rule>
    void proposeRule(bool edit, qint32 roomid, const Rule& rule)
    {
        send(edit ? m_codes.consultEdit : m_codes.consult,
             {num(roomid), num(rule.time_base), num(rule.time_step), num(rule.time_sec), num(rule.game_type),
              num(rule.regt_count), num(rule.stone_col)});
    }
    void answerRule(bool refused, qint32 roomid) { send(m_codes.consultResult, {flag(refused), num(roomid)}); }
    void startGame(qint32 roomid, const QString& firstuser) { send(m_codes.playStart, {num(roomid), firstuser}); }

    // ---- rematch, draw by rule, disconnection ----
    // The owner's or the rival's answer to a rematch, of a continued game when continued.
    void answerRematch(bool owner, bool continued, qint32 rmid, bool isok);
    void startRematch(bool continued, qint32 rmid)
    {
        sendRoom(continued ? m_codes.ownerReqReGmCT : m_codes.ownerReqReGm, rmid);
    }
    void askDrawByRule(qint32 rmid) { sendRoom(m_codes.ruleEq, rmid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& rmpwd)
    {
        send(m_codes.crtGmRm, {dsc, flag(islock), rmpwd});
    }
    void reportDisconnectionTimeout(qint32 roomid) { sendRoom(KQTrs::TKQGONTAct_DisConUserOverTime, roomid); }

    // ---- the post-game review ----
    // A study move; what follows the points (a promotion code) when `after` has it.
    void reviewMove(qint32 rmid, const QPoint& src, const QPoint& dst, const QStringList& after = {})
    {
        sendMove(m_codes.fpMvStone, rmid, src, dst, after);
    }
    void reviewMark(qint32 rmid, const QPoint& pt, const QString& mark)
    {
        send(m_codes.fpAddMark, {num(rmid), mark, num(pt.x()), num(pt.y())});
    }

    // ---- a user's stored records: page pgidx of usid's, and one by its id ----
    void userRecordList(const QString& usid, qint32 pgidx) { send(m_codes.usQPList, {usid, num(pgidx)}); }
    void userRecord(const QString& qpid) { send(m_codes.usQPInfo, {qpid}); }

    // ---- the server record lists ----
    // A page of records (search key, text, room, page index) by the list's transaction.
    void recordList(KQTrs trs, qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        send(trs, {num(key), text, num(rmid), num(pgidx)});
    }
    // One record for the room: the review room's transaction for a room below 0, else
    // the room's (none: nothing is sent for a room of 0 or more).
    void record(std::optional<KQTrs> roomTrs, KQTrs reviewTrs, qint32 rmid, const QString& qpid)
    {
        if (rmid < 0)
            send(reviewTrs, {num(rmid), qpid});
        else if (roomTrs)
            send(*roomTrs, {num(rmid), qpid});
    }

    // ---- the lesson board ----
    void lesson(KQScl::Op op, qint32 rmid, const QStringList& values);
    void createLessonRoom(const QString& dsc, bool issound, bool islock, const QString& rmpwd)
    {
        send(m_codes.crtSclRm, {dsc, flag(issound), flag(islock), rmpwd});
    }

    // ---- the plain shapes: the room, the room and a step, two numbers ----
    void sendRoom(KQTrs trs, qint32 rmid) { send(trs, {num(rmid)}); }
    void sendRoomStep(KQTrs trs, qint32 rmid, qint32 stdx) { send(trs, {num(rmid), num(stdx)}); }
    void sendRoomUser(KQTrs trs, qint32 rmid, const QString& usid) { send(trs, {num(rmid), usid}); }

    const TKQChsTrsCodes& codes() const { return m_codes; }

    static QString num(qint32 v) { return QString::number(v); }
    static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

private:
    void send(KQTrs trs, const QStringList& texts) { m_port.do_SendTrs(trs, texts); }
    void sendMove(KQTrs trs, qint32 rmid, const QPoint& src, const QPoint& dst, const QStringList& after)
    {
        send(trs, QStringList{num(rmid), num(src.x()), num(src.y()), num(dst.x()), num(dst.y())} + after);
    }

    TKQTrsSendPort& m_port;
    const TKQChsTrsCodes& m_codes;
};

// A game's bean over its transactions (Bean::Codes, which the rooms send some of
// themselves too), and the program's one bean of the game: installed by the main window,
// none until then.
template <class Bean>
class TKQChsTrsBeanOf : public TKQChsTrsBeanBase
{
public:
    explicit TKQChsTrsBeanOf(TKQTrsSendPort& port) : TKQChsTrsBeanBase(port, Bean::Codes) {}
    static const TKQChsTrsCodes& transactions() { return Bean::Codes; }
    static Bean* installed() { return s_installed; }
    static void install(Bean* bean) { s_installed = bean; }

private:
    static inline Bean* s_installed = nullptr;
};

// One game's transactions (Codes) and senders, named after the game's letter G (C Chinese
// chess, I chess) and pasted into the bean's class; each sender over its game's rule: the
// requests, rules and the start; the rematch (and that of a continued game), the draw by
// rule, a new play room and the disconnection time-out; the post-game review; a user's
// stored records (a page of usid's, one by its id); the commentator's board, his diagrams
// (at record index stidx by usid: the record text, which may be empty, the marks, the
// note), leaving his room keeping the broadcast (paused) or ending it, and leaving an
// audience room; the server record lists (a page by search key, text, room and page
// index, and one record for the room: the review room's request for a room below 0, else
// the room's; a broadcast record only for the review room); the relayed-game console (the
// game's information, start, take-back, a remark at move index stidx, the end with its
// text, other information and result 1 the first side wins, 2 black, 3 draw, 4 none,
// saving, leaving keeping the room or dissolving it, the broadcaster); the teacher's
// lesson board (one operation with its values after the room number) and a new lesson
// room. The moves differ between the games and are each bean's.
#define KQ_CHS_BEAN_GAME(G)                                                                                            \
    static constexpr TKQChsTrsCodes Codes = KQ_CHS_TRS_CODES(G);                                                       \
    /* requests, rules and the start */                                                                                \
    void dotrs_##G##ChsGMApply(const QString& userid)                                                                  \
    {                                                                                                                  \
        applyGame(userid);                                                                                             \
    }                                                                                                                  \
    void dotrs_##G##ChsSdRspGMApply(qint32 resint, const QString& userid)                                              \
    {                                                                                                                  \
        answerGameApply(resint, userid);                                                                               \
    }                                                                                                                  \
    void dSnd_GmTpSel_##G##C(qint32 gmtp, const QString& usid)                                                         \
    {                                                                                                                  \
        selectGameType(gmtp, usid);                                                                                    \
    }                                                                                                                  \
    void dotrs_##G##ChsSdGmConsult(qint32 roomid, const TKQ##G##ChsGameRuleInfo& rule)                                 \
    {                                                                                                                  \
        proposeRule(false, roomid, rule);                                                                              \
    }                                                                                                                  \
    void dotrs_##G##ChsSdGmConsultResult(bool refused, qint32 roomid)                                                  \
    {                                                                                                                  \
        answerRule(refused, roomid);                                                                                   \
    }                                                                                                                  \
    void dotrs_##G##ChsSdEditGmConsult(qint32 roomid, const TKQ##G##ChsGameRuleInfo& rule)                             \
    {                                                                                                                  \
        proposeRule(true, roomid, rule);                                                                               \
    }                                                                                                                  \
    void dotrs_##G##ChsSdGMPlayStart(qint32 roomid, const QString& firstuser)                                          \
    {                                                                                                                  \
        startGame(roomid, firstuser);                                                                                  \
    }                                                                                                                  \
    /* rematch, draw by rule, disconnection */                                                                         \
    void dotrs_##G##ChsRmOwnerRspReGm(qint32 rmid, bool isok)                                                          \
    {                                                                                                                  \
        answerRematch(true, false, rmid, isok);                                                                        \
    }                                                                                                                  \
    void dotrs_##G##ChsRmRivalRspReGm(qint32 rmid, bool isok)                                                          \
    {                                                                                                                  \
        answerRematch(false, false, rmid, isok);                                                                       \
    }                                                                                                                  \
    void dotrs_##G##ChsReqReGmStart(qint32 rmid)                                                                       \
    {                                                                                                                  \
        startRematch(false, rmid);                                                                                     \
    }                                                                                                                  \
    void dotrs_##G##ChsRmOwnerRspReGm_CT(qint32 rmid, bool isok)                                                       \
    {                                                                                                                  \
        answerRematch(true, true, rmid, isok);                                                                         \
    }                                                                                                                  \
    void dotrs_##G##ChsRmRivalRspReGm_CT(qint32 rmid, bool isok)                                                       \
    {                                                                                                                  \
        answerRematch(false, true, rmid, isok);                                                                        \
    }                                                                                                                  \
    void dotrs_##G##ChsReqReGmStart_CT(qint32 rmid)                                                                    \
    {                                                                                                                  \
        startRematch(true, rmid);                                                                                      \
    }                                                                                                                  \
    void dotrs_##G##ChsGm_AppRuleEqGm(qint32 rmid)                                                                     \
    {                                                                                                                  \
        askDrawByRule(rmid);                                                                                           \
    }                                                                                                                  \
    void dotrs_##G##ChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd)                               \
    {                                                                                                                  \
        createGameRoom(dsc, islock, rmpwd);                                                                            \
    }                                                                                                                  \
    void dotrs_##G##ChsAppUsDisconTmFlow(qint32 roomid)                                                                \
    {                                                                                                                  \
        reportDisconnectionTimeout(roomid);                                                                            \
    }                                                                                                                  \
    /* the post-game review */                                                                                         \
    void dts_##G##ChsAppStartFP_FP(qint32 rmid)                                                                        \
    {                                                                                                                  \
        sendRoom(codes().fpStart, rmid);                                                                               \
    }                                                                                                                  \
    void dts_##G##ChsAppBKOne_FP(qint32 rmid, qint32 stdx)                                                             \
    {                                                                                                                  \
        sendRoomStep(codes().fpPres, rmid, stdx);                                                                      \
    }                                                                                                                  \
    void dts_##G##ChsAppBK5_FP(qint32 rmid, qint32 stdx)                                                               \
    {                                                                                                                  \
        sendRoomStep(codes().fpPres5, rmid, stdx);                                                                     \
    }                                                                                                                  \
    void dts_##G##ChsAppBKST_FP(qint32 rmid)                                                                           \
    {                                                                                                                  \
        sendRoom(codes().fpGoStart, rmid);                                                                             \
    }                                                                                                                  \
    void dts_##G##ChsAppFDOne_FP(qint32 rmid, qint32 stdx)                                                             \
    {                                                                                                                  \
        sendRoomStep(codes().fpNext, rmid, stdx);                                                                      \
    }                                                                                                                  \
    void dts_##G##ChsAppFD5_FP(qint32 rmid, qint32 stdx)                                                               \
    {                                                                                                                  \
        sendRoomStep(codes().fpNext5, rmid, stdx);                                                                     \
    }                                                                                                                  \
    void dts_##G##ChsAppFDED_FP(qint32 rmid, qint32 stdx)                                                              \
    {                                                                                                                  \
        sendRoomStep(codes().fpGoEnd, rmid, stdx);                                                                     \
    }                                                                                                                  \
    void dts_##G##ChsAppStdyBgn_FP(qint32 rmid)                                                                        \
    {                                                                                                                  \
        sendRoom(codes().fpBgStudy, rmid);                                                                             \
    }                                                                                                                  \
    void dts_##G##ChsAppStdyOvr_FP(qint32 rmid)                                                                        \
    {                                                                                                                  \
        sendRoom(codes().fpEdStudy, rmid);                                                                             \
    }                                                                                                                  \
    void dts_##G##ChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid)                                                \
    {                                                                                                                  \
        sendRoomUser(codes().fpSelChger, rmid, usid);                                                                  \
    }                                                                                                                  \
    void dts_##G##ChsAppWDChgPower_FP(qint32 rmid)                                                                     \
    {                                                                                                                  \
        sendRoom(codes().fpUnSelChger, rmid);                                                                          \
    }                                                                                                                  \
    void dts_##G##ChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)                              \
    {                                                                                                                  \
        reviewMark(rmid, srcpt, admk);                                                                                 \
    }                                                                                                                  \
    void dts_##G##ChsAppClrMark_FP(qint32 rmid)                                                                        \
    {                                                                                                                  \
        sendRoom(codes().fpClrMark, rmid);                                                                             \
    }                                                                                                                  \
    void dts_##G##ChsAppEndFP_FP(qint32 rmid)                                                                          \
    {                                                                                                                  \
        sendRoom(codes().fpEnd, rmid);                                                                                 \
    }                                                                                                                  \
    /* a user's stored records: a page of usid's and one by its id */                                                  \
    void dts_##G##ChsAppUserQPList(const QString& usid, qint32 pgidx)                                                  \
    {                                                                                                                  \
        userRecordList(usid, pgidx);                                                                                   \
    }                                                                                                                  \
    void dts_##G##ChsAppUserQPInfo(const QString& qpid)                                                                \
    {                                                                                                                  \
        userRecord(qpid);                                                                                              \
    }                                                                                                                  \
    /* broadcasts: the commentator's board, his diagrams, leaving the rooms */                                         \
    void dts_##G##CAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx)                                             \
    {                                                                                                                  \
        bocChangeState(rmid, mode, stidx);                                                                             \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y)                            \
    {                                                                                                                  \
        bocMark(rmid, letter, x, y);                                                                                   \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngClrMark(qint32 rmid)                                                                       \
    {                                                                                                                  \
        bocClearMarks(rmid);                                                                                           \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngBkOne(qint32 rmid, qint32 stidx)                                                           \
    {                                                                                                                  \
        bocBack(rmid, stidx, false);                                                                                   \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngBk5(qint32 rmid, qint32 stidx)                                                             \
    {                                                                                                                  \
        bocBack(rmid, stidx, true);                                                                                    \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngBkSt(qint32 rmid)                                                                          \
    {                                                                                                                  \
        bocToStart(rmid);                                                                                              \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngGNOne(qint32 rmid, qint32 stidx)                                                           \
    {                                                                                                                  \
        bocNext(rmid, stidx, false);                                                                                   \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngGN5(qint32 rmid, qint32 stidx)                                                             \
    {                                                                                                                  \
        bocNext(rmid, stidx, true);                                                                                    \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,              \
                                   const QString& mkinfo, const QString& note)                                         \
    {                                                                                                                  \
        bocDiagram(rmid, stidx, usid, qpinfo, mkinfo, note);                                                           \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngMtExtRm(qint32 relatrm, qint32 rmid)                                                       \
    {                                                                                                                  \
        bocLeave(relatrm, rmid, false);                                                                                \
    }                                                                                                                  \
    void dts_##G##CAppBOCMngDelExtRm(qint32 relatrm, qint32 rmid)                                                      \
    {                                                                                                                  \
        bocLeave(relatrm, rmid, true);                                                                                 \
    }                                                                                                                  \
    void dts_##G##CBocNmUserAppExtRm(qint32 relatrm, qint32 rmid)                                                      \
    {                                                                                                                  \
        bocAudienceLeave(relatrm, rmid);                                                                               \
    }                                                                                                                  \
    /* the server record lists */                                                                                      \
    void dts_##G##ChsSclAppQPLIST(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)                          \
    {                                                                                                                  \
        recordList(codes().sclQPList, key, text, rmid, pgidx);                                                         \
    }                                                                                                                  \
    void dts_##G##ChsSclAppQPINFO(qint32 rmid, const QString& qpid)                                                    \
    {                                                                                                                  \
        record(codes().sclQPInfo, codes().zrmQPInfo, rmid, qpid);                                                      \
    }                                                                                                                  \
    void dts_##G##CAppVRGmQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)                           \
    {                                                                                                                  \
        recordList(codes().vrQPList, key, text, rmid, pgidx);                                                          \
    }                                                                                                                  \
    void dts_##G##CAppVRGmQPInfo(qint32 rmid, const QString& qpid)                                                     \
    {                                                                                                                  \
        record(codes().vrQPInfo, codes().pcVrQPInfo, rmid, qpid);                                                      \
    }                                                                                                                  \
    void dts_##G##CAppBocQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)                            \
    {                                                                                                                  \
        recordList(codes().bocQPList, key, text, rmid, pgidx);                                                         \
    }                                                                                                                  \
    void dts_##G##CAppBocQPInfo(qint32 rmid, const QString& qpid)                                                      \
    {                                                                                                                  \
        record(std::nullopt, codes().pcBocQPInfo, rmid, qpid);                                                         \
    }                                                                                                                  \
    /* relayed (virtual) games: the operator's console */                                                              \
    void dts_##G##CAppUPVRGmInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel, \
                                 const QString& bkname, const QString& bkfcid, const QString& bklevel,                 \
                                 const QString& gmname, qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct,       \
                                 const QString& gmotherinfo)                                                           \
    {                                                                                                                  \
        relayedInfo(rmid, fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct,    \
                    gmotherinfo);                                                                                      \
    }                                                                                                                  \
    void dts_##G##CAppVRGmStart(qint32 rmid)                                                                           \
    {                                                                                                                  \
        relayedStart(rmid);                                                                                            \
    }                                                                                                                  \
    void dts_##G##CAppVRGmPst(qint32 rmid)                                                                             \
    {                                                                                                                  \
        relayedRegret(rmid);                                                                                           \
    }                                                                                                                  \
    void dts_##G##CAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& info)                                      \
    {                                                                                                                  \
        relayedRemark(rmid, stidx, info);                                                                              \
    }                                                                                                                  \
    void dts_##G##CAppVRGmOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)          \
    {                                                                                                                  \
        relayedOver(rmid, overtext, otherinfo, result);                                                                \
    }                                                                                                                  \
    void dts_##G##CAppVRGmSvQP(qint32 rmid)                                                                            \
    {                                                                                                                  \
        relayedSaveRecord(rmid);                                                                                       \
    }                                                                                                                  \
    void dts_##G##CAppVRGmExtRmMtRm(qint32 rmid)                                                                       \
    {                                                                                                                  \
        relayedExit(rmid, true);                                                                                       \
    }                                                                                                                  \
    void dts_##G##CAppVRGmExtRmDelRm(qint32 rmid)                                                                      \
    {                                                                                                                  \
        relayedExit(rmid, false);                                                                                      \
    }                                                                                                                  \
    void dts_##G##CAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid)                                                \
    {                                                                                                                  \
        relayedBroadcaster(rmid, usid);                                                                                \
    }                                                                                                                  \
    /* the teacher's lesson board */                                                                                   \
    void dts_##G##ChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values)                                      \
    {                                                                                                                  \
        lesson(op, rmid, values);                                                                                      \
    }                                                                                                                  \
    void dotrs_##G##ChsAppCrtSclRm(const QString& dsc, bool issound, bool islock, const QString& rmpwd)                \
    {                                                                                                                  \
        createLessonRoom(dsc, issound, islock, rmpwd);                                                                 \
    }

// One game's transactions (G: C Chinese chess, I chess): the two games name theirs alike.
#define KQ_CHS_TRS_CODES(G)                                                                                            \
    {                                                                                                                  \
        .gameApply = KQTrs::TKQGONTAct_##G##ChsGameApply, .rspGameApply = KQTrs::TKQGONTAct_##G##ChsRspGameApply,      \
        .gameTypeSel = KQTrs::TSAct_GmTpSel_##G##C, .consult = KQTrs::TKQAct_##G##ChsGmConsult,                        \
        .consultResult = KQTrs::TKQAct_##G##ChsGmCstResult, .consultEdit = KQTrs::TKQAct_##G##ChsGmCstEdit,            \
        .playStart = KQTrs::TKQAct_##G##ChsGmStCol, .ownerReGm = KQTrs::TKQAct_##G##CHSOwnerReGm,                      \
        .rivalReGm = KQTrs::TKQAct_##G##CHSRivalReGm, .ownerReqReGm = KQTrs::TKQAct_##G##CHSOwnerReqReGm,              \
        .ownerReGmCT = KQTrs::TKQAct_##G##CHSOwnerReGm_CT, .rivalReGmCT = KQTrs::TKQAct_##G##CHSRivalReGm_CT,          \
        .ownerReqReGmCT = KQTrs::TKQAct_##G##CHSOwnerReqReGm_CT, .ruleEq = KQTrs::TKQAct_##G##ChsGmRuleGeEq,           \
        .crtGmRm = KQTrs::TKQAct_##G##CHSCRTGMRM, .fpStart = KQTrs::TSAct_##G##CHSFPStart,                             \
        .fpPres = KQTrs::TSAct_##G##CHSFPGoPres, .fpPres5 = KQTrs::TSAct_##G##CHSFPGoPres5,                            \
        .fpGoStart = KQTrs::TSAct_##G##CHSFPGoStart, .fpNext = KQTrs::TSAct_##G##CHSFPGoNext,                          \
        .fpNext5 = KQTrs::TSAct_##G##CHSFPGoNext5, .fpGoEnd = KQTrs::TSAct_##G##CHSFPGoEnd,                            \
        .fpBgStudy = KQTrs::TSAct_##G##CHSFPBGStudy, .fpEdStudy = KQTrs::TSAct_##G##CHSFPEDStudy,                      \
        .fpSelChger = KQTrs::TSAct_##G##CHSFPSelChger, .fpUnSelChger = KQTrs::TSAct_##G##CHSFPUnSelChger,              \
        .fpMvStone = KQTrs::TSAct_##G##CHSFPMvStone, .fpAddMark = KQTrs::TSAct_##G##CHSFPAddMark,                      \
        .fpClrMark = KQTrs::TSAct_##G##CHSFPClrMark, .fpEnd = KQTrs::TSAct_##G##CHSFPEnd,                              \
        .usQPList = KQTrs::TKQAct_##G##CHSUSQPList, .usQPInfo = KQTrs::TKQAct_##G##CHSUSQPInfo,                        \
        .bocChgStus = KQTrs::TSAct_##G##CBocChgStus, .bocGoStn = KQTrs::TSAct_##G##CBocMngGoStn,                       \
        .bocMark = KQTrs::TSAct_##G##CBocMngMark, .bocClrMark = KQTrs::TSAct_##G##CBocMngClrMark,                      \
        .bocPres = KQTrs::TSAct_##G##CBocMngPres, .bocPres5 = KQTrs::TSAct_##G##CBocMngPres5,                          \
        .bocStart = KQTrs::TSAct_##G##CBocMngStart, .bocNext = KQTrs::TSAct_##G##CBocMngNext,                          \
        .bocNext5 = KQTrs::TSAct_##G##CBocMngNext5, .bocVryDgm = KQTrs::TSAct_##G##CBocVryDgm,                         \
        .bocPauseExtRm = KQTrs::TSAct_##G##CBocMngPauseBocExtRm,                                                       \
        .bocOverExtRm = KQTrs::TSAct_##G##CBocMngOverBocExtRm, .bocNmUserExtRm = KQTrs::TSAct_##G##CBocNmUserExtRm,    \
        .sclQPList = KQTrs::TSAct_##G##CHSSCLQPLIST, .sclQPInfo = KQTrs::TSAct_##G##CHSSCLQPINFO,                      \
        .zrmQPInfo = KQTrs::TSAct_##G##CQPPCZRmQPInfo, .vrQPList = KQTrs::TSAct_##G##CVRGmQPList,                      \
        .vrQPInfo = KQTrs::TSAct_##G##CVRGmQPInfo, .pcVrQPInfo = KQTrs::TSAct_##G##CQPPCVRGmQPInfo,                    \
        .bocQPList = KQTrs::TSAct_##G##CBocQPList, .pcBocQPInfo = KQTrs::TSAct_##G##CQPPCBocQPInfo,                    \
        .vrUpInfo = KQTrs::TKQAct_##G##CUpVRGmInfo, .vrStart = KQTrs::TKQAct_##G##CVRRmGmStart,                        \
        .vrRegret = KQTrs::TKQAct_##G##CVRGmRegret, .vrMidInfo = KQTrs::TKQAct_##G##CVRGmMidInfo,                      \
        .vrOver = KQTrs::TKQAct_##G##CVRRmGmOver, .vrSvQP = KQTrs::TKQAct_##G##CVRSVQP,                                \
        .vrExtMtRm = KQTrs::TKQAct_##G##CEXTVRMTRM, .vrExtDelRm = KQTrs::TKQAct_##G##CEXTVRDELRM,                      \
        .vrAuthBoc = KQTrs::TKQAct_##G##CVRAUTHBOC, .vrGoStone = KQTrs::TKQAct_##G##CVRGmGoStone,                      \
        .crtSclRm = KQTrs::TKQAct_##G##CHSCRTSCLRM,                                                                    \
        .lesson = {                                                                                                    \
            KQTrs::TSAct_##G##CHSSCLCLBD,    KQTrs::TSAct_##G##CHSSCLCBADMD, KQTrs::TSAct_##G##CHSSCLCBADST,           \
            KQTrs::TSAct_##G##CHSSCLCBADMK,  KQTrs::TSAct_##G##CHSSCLCBPYMD, KQTrs::TSAct_##G##CHSSCLNBPYMD,           \
            KQTrs::TSAct_##G##CHSSCLLDQP,    KQTrs::TSAct_##G##CHSSCLGONEXT, KQTrs::TSAct_##G##CHSSCLGONEXT5,          \
            KQTrs::TSAct_##G##CHSSCLGOEND,   KQTrs::TSAct_##G##CHSSCLGOPRES, KQTrs::TSAct_##G##CHSSCLGOPRES5,          \
            KQTrs::TSAct_##G##CHSSCLGOSTART, KQTrs::TSAct_##G##CHSSCLGOSTEP, KQTrs::TSAct_##G##CHSSCLCLMK,             \
            KQTrs::TSAct_##G##CHSSCLSTDBG,   KQTrs::TSAct_##G##CHSSCLSTDED,                                            \
        },                                                                                                             \
    }
