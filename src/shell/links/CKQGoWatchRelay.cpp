// The look-on relays of the main window: each event of a watched game goes to the watch
// room of its room number (a room open as a Go watch room, type 3); other rooms and
// missing rooms are left alone, and a failing room does not stop the next message.
#include "shell/links/CKQGoRoomLink.h"

#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "goroom/play/CKQGoRoomWatch.h"
#include "shell/links/CKQGuarded.h"

template <class F>
void TKQGoRoomLink::inWatch(qint32 rmid, const char* what, F&& f)
{
    // The Go room type alone is not enough: a room the user plays in has the same class, so the
    // LookOn test keeps watch events out of it. A null frame passes through the cast as null and
    // is dropped. The callers' lambdas capture their arguments by reference, so f must run before
    // this returns.
    auto* room = dynamic_cast<TFramePlayGoRoom*>(m_host.roomFrame(rmid));
    if (!room || room->get_RoomType() != KQRoomKind::LookOn)
        return;
    if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
        KQGuarded(what, [&] { parts->watching(f); });
}

void TKQGoRoomLink::net_LKONGoStone(qint32 rmid, qint32 lefttime, qint32 secct, qint32 posx, qint32 posy, qint32 stcol)
{
    inWatch(rmid, "a watched move", [&](TKQGoRoomWatch& w) {
        // The stone is placed first and the clock set after it. stcol serves both calls, so the
        // time left and secct go to the colour that has just moved.
        w.net_LkOnGoStone(posx, posy, stcol);
        w.game_LkOnsetTime(stcol, lefttime, secct);
    });
}

void TKQGoRoomLink::net_LKONGoPass(qint32 rmid, const QString& usid, qint32 bstime, qint32 secct)
{
    // A pass brings the user id instead of a colour, and its clock values travel in the same call,
    // so there is no separate game_LkOnsetTime step as there is for a stone.
    inWatch(rmid, "a watched pass", [&](TKQGoRoomWatch& w) { w.net_LkOnGoPass(usid, bstime, secct); });
}

void TKQGoRoomLink::net_LKONAppRegRet(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched take-back request", [&](TKQGoRoomWatch& w) { w.net_LkOnAppRegRet(usid); });
}

void TKQGoRoomLink::net_LKONRespRegRet(qint32 rmid, const QString& usid, bool isagree)
{
    // isagree carries the answer, so agreement and refusal take the same path; the draw and
    // counting answers work in the same way.
    inWatch(rmid, "a watched take-back answer", [&](TKQGoRoomWatch& w) { w.net_LkOnRespRegRet(usid, isagree); });
}

void TKQGoRoomLink::net_LKONGMSurrend(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched resignation", [&](TKQGoRoomWatch& w) { w.net_LkOnGMSurrend(usid); });
}

void TKQGoRoomLink::net_LKONAppStdOff(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched draw offer", [&](TKQGoRoomWatch& w) { w.net_LkOnAppStdOff(usid); });
}

void TKQGoRoomLink::net_LKONRespStdOff(qint32 rmid, const QString& usid, bool isagree)
{
    inWatch(rmid, "a watched draw answer", [&](TKQGoRoomWatch& w) { w.net_LkOnRespStdOff(usid, isagree); });
}

void TKQGoRoomLink::net_LKONGMTimeFlow(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched loss on time", [&](TKQGoRoomWatch& w) { w.net_LkOnGMTimeFlow(usid); });
}

void TKQGoRoomLink::net_LKONAPPCalc(qint32 rmid, const QString& usid)
{
    // First step of the counting messages: the answer, the dead and shared marks, the end of
    // marking, and the result or a cancellation have their own handlers below. This link keeps no
    // counting state between them; the watch part receives each one as it comes.
    inWatch(rmid, "a watched counting request", [&](TKQGoRoomWatch& w) { w.net_LkOnAPPCalc(usid); });
}

void TKQGoRoomLink::net_LKONRespCalc(qint32 rmid, const QString& usid, bool isagree)
{
    inWatch(rmid, "a watched counting answer", [&](TKQGoRoomWatch& w) { w.net_LkOnRespCalc(usid, isagree); });
}

void TKQGoRoomLink::net_LKONStoneMarkDead(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    inWatch(rmid, "a watched dead mark", [&](TKQGoRoomWatch& w) { w.net_LkOnStoneMarkDead(posx, posy, stcol); });
}

void TKQGoRoomLink::net_LKONCalcOver(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched end of marking", [&](TKQGoRoomWatch& w) { w.net_LkOnCalcOver(usid); });
}

void TKQGoRoomLink::net_LKONCalcResult(qint32 rmid, const QString& winner, const QString& winscore)
{
    // The score is passed on as text, unparsed, next to the winner.
    inWatch(rmid, "a watched counting result", [&](TKQGoRoomWatch& w) { w.net_LkOnCalcResult(winner, winscore); });
}

void TKQGoRoomLink::net_LKONCancelCalc(qint32 rmid, const QString& usid)
{
    inWatch(rmid, "a watched counting cancelled", [&](TKQGoRoomWatch& w) { w.net_LkOnCancelCalc(usid); });
}

void TKQGoRoomLink::net_LKONStoneMarkDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    // Takes the same position and colour arguments as net_LKONStoneMarkDead but calls a different
    // watch method, so the two must not be merged.
    inWatch(rmid, "a watched shared mark", [&](TKQGoRoomWatch& w) { w.net_LkOnStoneMarkDBAlive(posx, posy, stcol); });
}
