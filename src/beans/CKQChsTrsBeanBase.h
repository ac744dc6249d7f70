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
