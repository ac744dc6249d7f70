// The receivers of the actions: the main window's handlers and the four
// transaction beans, as interfaces implemented above this layer, one a message
// family, each listing the operations of its family with decoded values.
#pragma once

#include "protocol/CKQRoomStateFields.h"
#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQTrsRecord.h"
#include "protocol/CKQTrsRecordsFwd.h"
#include "protocol/CKQZRContestInfo.h"
#include "core/CKQSelfLotteryStatsInfo.h"

// Records of the Go games, hall and rooms.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "core/CKQGoLogicInfo.h"
#include "protocol/CKQGoListRecords.h"

#include <QByteArray>
#include <QStringList>

#include <exception>
#include <tuple>
#include <type_traits>

// The handlers of the actions, one interface a message family. Every operation is pure:
// a window or bean derives from the families it serves and implements each of their
// operations, so that no message is dropped for want of one. Records and lists are the
// caller's; a receiver copies what it keeps.
//
// Each family's operations are one list, KQ_<bean>_<family>_LIST(X), an entry
// X(name, (parameters), (argument names)) an operation; the interface is made from
// it, and so can any class that implements every operation alike (a recorder, say).
// KQ_TRS_FAMILIES names every family with its list. An operation of ten values or
// more takes them as one record (protocol/CKQTrsRecord.h), defined before its family.
#define KQ_TRS_DECLARE(name, params, args) virtual void name params = 0;
// A class that takes a list's operations declares them from the list as well: as
// overrides of a family it derives from, or as its own members under the same names.
#define KQ_TRS_OVERRIDE(name, params, args) void name params override;
// Declares the operations as plain members, for a class that offers the same names without
// deriving from the family. Nothing ties such a member to the interface, so a changed list shows
// up where a definition or a caller no longer fits, whereas the overriding form above is checked
// at the declaration itself. params arrives in its own parentheses, which keeps its commas from
// splitting the macro argument, and args is unused here; an expansion that forwards a call can
// write name args.
#define KQ_TRS_MEMBER(name, params, args) void name params;

// ---- the main window ----

// Login, heartbeat and connection.
#define KQ_MAIN_LOGIN_LIST(X)                                                                                          \
    X(dotrs_Login_SRtn, (qint32 lgrst, qint32 pmtm), (lgrst, pmtm))                                                    \
    X(dts_Rec_SpUsRgsIf, (qint32 itmk), (itmk))                                                                        \
    X(dts_Rec_SpUsRgsIf_Err, (qint32 errcode), (errcode))                                                              \
    X(do_ReceiveUsCmd, (const QString& userid, const QString& cmdmsg), (userid, cmdmsg))                               \
    X(dotrs_UDPOK, (), ())                                                                                             \
    X(dts_RecServerHeartBeatInfo, (), ())                                                                              \
    X(dts_AbnormalDisConnect, (), ())
// Takes login results, user commands and connection events. Three of the operations have no
// parameters: when KQLay::Call serves such a one, the test that its values were read is an empty
// fold and therefore true, so the operation runs whatever the body holds, even when there is none.
// A class that does not care about an event still has to implement it with an empty body, because
// a pure operation left out keeps the class abstract.
class TKQMainLoginReceiver
{
public:
    // Virtual, so that a window or bean can be destroyed through a pointer to one of its families.
    // TKQTrsReceivers stores such family pointers but deletes none of them; the owner has to keep
    // the object alive for as long as messages may be delivered to it.
    virtual ~TKQMainLoginReceiver() = default;
    // Expands to one pure virtual function per list entry, so an operation is added or changed in
    // the list and the classes that expand the list follow. Parameter order matters beyond C++:
    // KQLay::recv without places reads parameters from consecutive elements, and as no parameter
    // in these lists is a QPoint, parameter i is then element i. For dotrs_Login_SRtn that means
    // lgrst from element 0 and pmtm from element 1; swapping the two equal types would still
    // compile and would swap the values.
    KQ_MAIN_LOGIN_LIST(KQ_TRS_DECLARE)
};

// Go game request, arrangement and start.
#define KQ_MAIN_GOGAME_LIST(X)                                                                                         \
    X(dotrs_RecGMApply, (const QString& userid), (userid))                                                             \
    X(dotrs_RecGMResponse, (qint32 resint, const QString& useid, bool candbscr), (resint, useid, candbscr))            \
    X(dts_RecUsCNotRspGmAppByRmOvFw, (const QString& useid), (useid))                                                  \
    X(dts_RecRmOvFwByGmApp, (const QString& useid, qint32 chesstype), (useid, chesstype))                              \
    /* The own empty play room. */                                                                                     \
    X(dotrs_CrtGameRoom, (qint32 roomid), (roomid))                                                                    \
    /* The play room of an accepted request. */                                                                        \
    X(dotrs_CrtGameRoom, (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),   \
      (roomid, gametype, user_room, user_challenger))                                                                  \
    X(dotrs_ShowGmReqDlg, (qint32 roomid, const TKQGOGameRuleInfo& ruleinfo), (roomid, ruleinfo))                      \
    X(dotrs_GMPlayOK, (qint32 roomid), (roomid))                                                                       \
    X(dotrs_GMPlayCancel, (qint32 roomid), (roomid))                                                                   \
    X(dotrs_GMBegin, (qint32 roomid, const QString& black_userid, bool isnet), (roomid, black_userid, isnet))          \
    X(dotrs_SetGmRmChallanger, (qint32 roomid, qint32 isok), (roomid, isok))
// Takes the steps from a game request to the start of play: request, answer, room, rules,
// confirmation and begin. dotrs_CrtGameRoom has two forms, so its bare address is ambiguous as a
// template argument. KQLay::Of<qint32>::in picks the form for the own empty room, and Of with the
// four parameter types picks the form for an accepted request. Results differ in kind: candbscr
// and isnet are bool, while resint and isok are qint32, so a Boolean element fills the former and
// not the latter.
class TKQMainGoGameReceiver
{
public:
    virtual ~TKQMainGoGameReceiver() = default;
    // The ruleinfo of dotrs_ShowGmReqDlg is read by RuleRec, which takes three time fields from
    // the Sequence at element 1 and eight game fields from the Sequence at element 2. One field
    // that is missing makes the whole record unreadable, and KQLay::Call then leaves the operation
    // uncalled. RuleRec skips the room id at element 0, so the places At<0> and Body give both
    // arguments from one and the same arrangement.
    KQ_MAIN_GOGAME_LIST(KQ_TRS_DECLARE)
};

// Go play.
#define KQ_MAIN_GOPLAY_LIST(X)                                                                                         \
    X(dotrs_PlayGoStone,                                                                                               \
      (const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime, qint32 secct),       \
      (usid, roomid, posx, posy, stcol, bstime, secct))                                                                \
    X(dotrs_PlayPassOne, (const QString& usid, qint32 roomid, qint32 bstime, qint32 secct),                            \
      (usid, roomid, bstime, secct))                                                                                   \
    X(dotrs_GMRegRequest, (qint32 roomid), (roomid))                                                                   \
    X(dotrs_GMRegResponse, (qint32 roomid, bool isagree), (roomid, isagree))                                           \
    X(dotrs_GMStdOffRequest, (qint32 roomid), (roomid))                                                                \
    X(dotrs_GMStdOffResponse, (qint32 roomid, bool isagree), (roomid, isagree))                                        \
    X(dotrs_GMSurrend, (qint32 roomid), (roomid))                                                                      \
    X(dotrs_GMTimeFlow, (qint32 roomid), (roomid))
// Takes the opponent's moves, passes, requests and answers in a running game. The two operations
// that report a move or a pass put usid before roomid, while the other six begin with roomid and
// name no user, so an implementation has to know the sender from the room. The contest counterpart
// dts_GoZRGm_RecGoStone carries the same seven values with the first two exchanged, which matters
// when code is carried from one family to the other.
class TKQMainGoPlayReceiver
{
public:
    virtual ~TKQMainGoPlayReceiver() = default;
    // Taking the address of an operation through TKQMainFormHandlers gives a pointer to member of
    // the class that declares it: &Main::dotrs_GMSurrend is of type void
    // (TKQMainGoPlayReceiver::*)(qint32). The handler type thus names the family by itself, and
    // that is why an entry can be written with the short name Main although receivers are stored
    // by family. Moving an operation to another family changes this type and with it the receiver
    // that must be registered.
    KQ_MAIN_GOPLAY_LIST(KQ_TRS_DECLARE)
};

// Go counting.
#define KQ_MAIN_GOCOUNT_LIST(X)                                                                                        \
    X(dotrs_GMAPPCalcReq, (qint32 rmid), (rmid))                                                                       \
    X(dotrs_GMAPPCalcRsp, (qint32 roomid, bool isagree), (roomid, isagree))                                            \
    X(dotrs_GMCalcDeadStone, (qint32 roomid, qint32 posx, qint32 posy, qint32 stcol), (roomid, posx, posy, stcol))     \
    X(dotrs_GMCalcDBAlive, (qint32 roomid, qint32 posx, qint32 posy, qint32 stcol), (roomid, posx, posy, stcol))       \
    X(dotrs_GMCalOVERReq, (qint32 rmid), (rmid))                                                                       \
    X(dotrs_GMCalResultReq, (qint32 rmid, const QString& winner, const QString& score), (rmid, winner, score))         \
    X(dotrs_GMCalAgreeRst, (qint32 rmid), (rmid))                                                                      \
    X(dotrs_GMContinue, (qint32 roomid), (roomid))
// Takes the counting phase after play: the request and its answer, stones marked by the opponent,
// the end of marking, the proposed result and its acceptance, or the return to play. The two
// marking operations have one signature, as have the four that take just a room, so a handler
// exchanged in an entry table would pass the compiler; the name is the sole guard. The score is a
// text, and the winner is a text too.
class TKQMainGoCountReceiver
{
public:
    virtual ~TKQMainGoCountReceiver() = default;
    // The marking operations have the parameter order that KQLay::roomPointLast hands on. It reads
    // the places [0], [1][1], [1][2] and [1][0], so a body [7, [1, 3, 15]] becomes roomid 7, posx
    // 3, posy 15, stcol 1. Colour comes first on the wire and last in the call. With no places
    // given, the same operations would instead expect four flat elements [7, 3, 15, 1], and the
    // nested body would leave them uncalled.
    KQ_MAIN_GOCOUNT_LIST(KQ_TRS_DECLARE)
};

// Hall lists, rooms and chat.
#define KQ_MAIN_HALL_LIST(X)                                                                                           \
    /* USER_INFO.update_User: the current user's record takes the values of usinfo. */                                 \
    X(update_OwnUserInfo, (const TKQGoUserInfo& usinfo), (usinfo))                                                     \
    X(dotrs_UserEnterRoom, (qint32 roomid, const QString& usid), (roomid, usid))                                       \
    X(dotrs_UserExitRoom, (qint32 roomid, const QString& usid), (roomid, usid))                                        \
    X(dotrs_ShowChatMsg, (qint32 roomid, const QString& userid, const QString& msg), (roomid, userid, msg))            \
    /* A prepared phrase by number. */                                                                                 \
    X(dotrs_ShowChatMsg, (qint32 roomid, const QString& userid, qint32 msgid), (roomid, userid, msgid))                \
    X(dts_RecSmcDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))
// Takes the own user's refreshed record, people entering and leaving rooms, chat and posted
// diagrams. The two forms of dotrs_ShowChatMsg differ just in the type of the third parameter,
// text or phrase number. An entry has to choose one with KQLay::Of; the reader does not try the
// other form when the element is of the wrong kind, it gives no value and the message is dropped.
class TKQMainHallReceiver
{
public:
    virtual ~TKQMainHallReceiver() = default;
    // Record arguments are references to values that live in KQLay::Call::run2 and end when the
    // operation returns. An implementation that defers its work, for example through a queued
    // call, has to copy usinfo or sminfo first. The two records also differ in strictness: a
    // diagram needs its five fields, or nothing is delivered, whereas the user record comes from a
    // converter that fills what it can read, so some of its fields may still hold defaults.
    KQ_MAIN_HALL_LIST(KQ_TRS_DECLARE)
};

// Go onlooker relays.
#define KQ_MAIN_GOWATCH_LIST(X)                                                                                        \
    X(net_LKONGoStone, (qint32 rmid, qint32 lefttime, qint32 secct, qint32 posx, qint32 posy, qint32 stcol),           \
      (rmid, lefttime, secct, posx, posy, stcol))                                                                      \
    X(net_LKONGoPass, (qint32 rmid, const QString& usid, qint32 bstime, qint32 secct), (rmid, usid, bstime, secct))    \
    X(net_LKONAppRegRet, (qint32 rmid, const QString& usid), (rmid, usid))                                             \
    X(net_LKONRespRegRet, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))                     \
    X(net_LKONGMSurrend, (qint32 rmid, const QString& usid), (rmid, usid))                                             \
    X(net_LKONAppStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                             \
    X(net_LKONRespStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))                     \
    X(net_LKONGMTimeFlow, (qint32 rmid, const QString& usid), (rmid, usid))                                            \
    X(net_LKONAPPCalc, (qint32 rmid, const QString& usid), (rmid, usid))                                               \
    X(net_LKONRespCalc, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))                       \
    X(net_LKONStoneMarkDead, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol), (rmid, posx, posy, stcol))         \
    X(net_LKONCalcOver, (qint32 rmid, const QString& usid), (rmid, usid))                                              \
    X(net_LKONCalcResult, (qint32 rmid, const QString& winner, const QString& winscore), (rmid, winner, winscore))     \
    X(net_LKONCancelCalc, (qint32 rmid, const QString& usid), (rmid, usid))                                            \
    X(net_LKONStoneMarkDBAlive, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol), (rmid, posx, posy, stcol))
// Takes what happens in a game that is being watched, with rmid first in each operation since a
// watcher may have to tell rooms apart. Eleven of the fifteen also name the acting user, which the
// players' own families mostly leave out. The four without a user are the stone, the two stone
// marks and the result: the first three carry a colour, and the result carries the winner.
class TKQMainGoWatchReceiver
{
public:
    virtual ~TKQMainGoWatchReceiver() = default;
    // net_LKONGoStone has six qint32 parameters in the order room, time, count, x, y, colour, so
    // the point starts at position 3. dotrs_PlayGoStone in the players' family has the point
    // before the times. Code that forwards one to the other must reorder the arguments, and no
    // type check helps because the values concerned are integers. The two marking operations
    // instead use the room, x, y, colour order that roomPointLast produces.
    KQ_MAIN_GOWATCH_LIST(KQ_TRS_DECLARE)
};

// A lesson room's controls, record, users and board.
#define KQ_GO_LESSONBOARD_FIELDS(X)                                                                                    \
    X(bool, candgm)                                                                                                    \
    X(bool, canhnd)                                                                                                    \
    X(qint32, sclsts)                                                                                                  \
    X(QString, sgfstring)                                                                                              \
    X(qint32, sdindex)                                                                                                 \
    X(QStringList, uslist)                                                                                             \
    X(QStringList, ushndlst)                                                                                           \
    X(QList<TKQGoStone>, strecd)                                                                                       \
    X(QList<Stone_Mark>, mkrecd)                                                                                       \
    X(QList<TKQGoStone>, stdystlist)                                                                                   \
    X(QList<Stone_Mark>, stdymklist)

// The teacher's lesson room again, with its whole state.
#define KQ_GO_LESSONROOM_FIELDS(X)                                                                                     \
    X(qint32, roomid)                                                                                                  \
    X(bool, issound)                                                                                                   \
    X(qint32, bdsz)                                                                                                    \
    KQ_GO_LESSONBOARD_FIELDS(X)
// Carries the fourteen values with which a teacher's lesson room is built again. It is defined
// ahead of the lesson list because the list names it as a parameter type. The overload of
// dotrs_CrtSchoolRoom that takes it differs from the two-value form for a new room, so the
// argument type alone decides between creating an empty room and restoring one.
struct TKQGoLessonRoomState
{
    // The field list is roomid, issound and bdsz followed by the eleven board fields it shares
    // with TKQGoPupilRoomState. A field added to the shared part therefore appears in both
    // records. Within the shared part stones and marks alternate: strecd, mkrecd, stdystlist,
    // stdymklist. Here they stand at positions 10 to 13, counted from 0.
    KQ_TRS_RECORD(KQ_GO_LESSONROOM_FIELDS)
};

// A pupil's lesson room at a board size, with stones, marks and the study variation.
#define KQ_GO_PUPILSTUDY_FIELDS(X)                                                                                     \
    X(qint32, roomid)                                                                                                  \
    X(bool, issound)                                                                                                   \
    X(qint32, bdsize)                                                                                                  \
    X(QString, user_room)                                                                                              \
    X(qint32, usport)                                                                                                  \
    X(QStringList, uslist)                                                                                             \
    X(QList<TKQGoStone>, strecd)                                                                                       \
    X(QList<TKQGoStone>, stdystlist)                                                                                   \
    X(QList<Stone_Mark>, mkrecd)                                                                                       \
    X(QList<Stone_Mark>, stdymklist)
// Carries ten values, which is the size from which an operation takes one record instead of
// separate arguments. It serves the form of dotrs_CrtStudyLookOnRM that adds the study variation
// to the eight-value form with a board size. It has neither a record text nor a move index, so the
// receiver builds the position from the stone lists it is given.
struct TKQGoPupilStudyRoom
{
    // The two stone lists stand together at positions 6 and 7 and the two mark lists at 8 and 9.
    // TKQGoPupilRoomState has the same four names but alternates stones and marks. Access by name
    // is unaffected, while anything that fills or compares the records by position must not assume
    // one common order.
    KQ_TRS_RECORD(KQ_GO_PUPILSTUDY_FIELDS)
};

// A pupil's lesson room, the full state.
#define KQ_GO_PUPILROOM_FIELDS(X)                                                                                      \
    X(qint32, roomid)                                                                                                  \
    X(bool, issound)                                                                                                   \
    X(QString, ownid)                                                                                                  \
    X(QString, ownnick)                                                                                                \
    X(qint32, bdsz)                                                                                                    \
    X(QString, micuserid)                                                                                              \
    X(qint32, disnettm)                                                                                                \
    KQ_GO_LESSONBOARD_FIELDS(X)
// Carries the complete state of a lesson room for a pupil. In front of the shared board fields it
// has seven of its own, among them ownid and ownnick, the user the record calls the owner, and
// micuserid. The teacher's record has three leading fields and no such ids, so the two cannot
// stand in for one another even though most of their names agree.
struct TKQGoPupilRoomState
{
    // With seven leading fields, candgm is at position 7, strecd at 14 and stdymklist at 17, the
    // last of eighteen. In the teacher's record the same fields are at 3, 10 and 13. The constant
    // distance of 4 holds for as long as both take the shared board fields as one uninterrupted
    // block at the end.
    KQ_TRS_RECORD(KQ_GO_PUPILROOM_FIELDS)
};

// Go lesson rooms.
#define KQ_MAIN_LESSON_LIST(X)                                                                                         \
    /* The teacher's own new lesson room. */                                                                           \
    X(dotrs_CrtSchoolRoom, (qint32 roomid, bool issound), (roomid, issound))                                           \
    /* The teacher's lesson room again, with its whole state. */                                                       \
    X(dotrs_CrtSchoolRoom, (const TKQGoLessonRoomState& st), (st))                                                     \
    X(dotrs_SclLkOnRmGoStone, (qint32 rmid, qint32 x, qint32 y, qint32 col), (rmid, x, y, col))                        \
    X(dotrs_SclLkOnRmGoMark, (qint32 rmid, qint32 x, qint32 y, QChar chr), (rmid, x, y, chr))                          \
    X(dotrs_SclLkOnRmClrMark, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_SclLkOnRmGoPres, (qint32 rmid), (rmid))                                                                    \
    X(dotrs_SclLkOnRmGoPres5, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_SclLkOnRmGoStart, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_SclLkOnRmGoNext, (qint32 rmid), (rmid))                                                                    \
    X(dotrs_SclLkOnRmGoNext5, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_SclLkOnRmClrSGF, (qint32 rmid), (rmid))                                                                    \
    X(dotrs_SclLkOnRmBgPlay, (qint32 rmid), (rmid))                                                                    \
    X(dotrs_SclLkOnRmEndPlay, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_SclLkOnRmGoJump, (qint32 rmid, qint32 stnum), (rmid, stnum))                                               \
    X(dotrs_SclLkOnRmRBdSz, (qint32 rmid, qint32 bdsz), (rmid, bdsz))                                                  \
    X(dotrs_SclLkOnRmLoadSGF, (qint32 rmid, const QString& sgfstring), (rmid, sgfstring))                              \
    X(dotrs_CmUserToSCLRM, (qint32 roomid, const QString& usid, qint32 usport), (roomid, usid, usport))                \
    /* A pupil's lesson room, one form per room-state message: a record at a move; */                                  \
    X(dotrs_CrtStudyLookOnRM,                                                                                          \
      (qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room, qint32 usport,                 \
       const QStringList& uslist, qint32 sdindex),                                                                     \
      (roomid, issound, sgfstring, user_room, usport, uslist, sdindex))                                                \
    /* the same with stones and marks; */                                                                              \
    X(dotrs_CrtStudyLookOnRM,                                                                                          \
      (qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room, qint32 usport,                 \
       const QStringList& uslist, qint32 sdindex, const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd),   \
      (roomid, issound, sgfstring, user_room, usport, uslist, sdindex, strecd, mkrecd))                                \
    /* a board size with stones and marks; */                                                                          \
    X(dotrs_CrtStudyLookOnRM,                                                                                          \
      (qint32 roomid, bool issound, qint32 bdsize, const QString& user_room, qint32 usport, const QStringList& uslist, \
       const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd),                                              \
      (roomid, issound, bdsize, user_room, usport, uslist, strecd, mkrecd))                                            \
    /* the same with the study variation; */                                                                           \
    X(dotrs_CrtStudyLookOnRM, (const TKQGoPupilStudyRoom& st), (st))                                                   \
    /* the full state. */                                                                                              \
    X(dotrs_CrtStudyLookOnRM, (const TKQGoPupilRoomState& st), (st))                                                   \
    /* Lesson voice. */                                                                                                \
    X(doNt_Rec_SoundData, (qint32 rmid, const QByteArray& sddata), (rmid, sddata))
// Takes everything that drives a lesson room: creation, the teacher's stones, marks and steps
// through a record, arrivals, and sound. The stepping operations carry nothing but the room, so a
// receiver moves from the position it currently holds, and a message that was dropped leaves it
// behind until dotrs_SclLkOnRmGoJump gives an explicit stnum or the room state is delivered again.
class TKQMainLessonReceiver
{
public:
    virtual ~TKQMainLessonReceiver() = default;
    // dotrs_CrtStudyLookOnRM has five forms with 7, 9, 8, 1 and 1 parameters. The first two take a
    // record text as third parameter and the third a board size, and the two single-parameter
    // forms differ in the record type, so an entry must spell out the parameter types in
    // KQLay::Of. The sound data is a QByteArray: its reader returns the payload of the String
    // value without decoding it, which keeps bytes intact that are no valid text.
    KQ_MAIN_LESSON_LIST(KQ_TRS_DECLARE)
};

// User information and friends.
#define KQ_MAIN_USERINFO_LIST(X)                                                                                       \
    X(dotrs_RspAddUserToSAct, (qint32 usertype, const TKQGoUserInfo& usinfo), (usertype, usinfo))                      \
    X(dotrs_RspDelUserToSAct, (qint32 usertype, const QString& usid), (usertype, usid))                                \
    X(dotrs_RspUserSetInfo, (const USER_SETTING& ust_info), (ust_info))
// Takes changes to the user's own lists and the settings. Adding brings a complete user record
// while deleting brings just the id, and both start with usertype, which says which list is meant.
// A receiver that keeps several lists has to apply the deletion to that one and leave the others,
// since the same id may stand in more than one.
class TKQMainUserInfoReceiver
{
public:
    virtual ~TKQMainUserInfoReceiver() = default;
    // The settings record is read as nine Booleans at elements 0 to 8, and the reader gives a
    // value only when the nine are there and of the right kind. A shorter Sequence does not arrive
    // as a record with some defaults; with KQLay::Call the operation is simply not called, so the
    // previous settings remain in force.
    KQ_MAIN_USERINFO_LIST(KQ_TRS_DECLARE)
};

// Record lists.
#define KQ_MAIN_RECORDS_LIST(X)                                                                                        \
    X(dotrs_GetRspUserSGFListSingle, (const QList<KQGoSGF_Info>& sgflist), (sgflist))                                  \
    X(dotrs_GetRspUserSGFInfoSingle, (const QString& sgfinfo), (sgfinfo))                                              \
    X(dotrs_RspSRVSGFUNLIST, (qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist), (srchkey, sgfunlist))           \
    X(dotrs_RspSRVSGFUNINFO, (const QString& sgfuninfo), (sgfuninfo))                                                  \
    X(dotrs_RspSRVVIDLIST, (qint32 srchkey, const QList<KQGoVid_Info>& vidlist), (srchkey, vidlist))                   \
    X(dotrs_RspSRVVIDINFO, (const QByteArray& vidinfo), (vidinfo))
// Takes answers to list and content requests for three kinds of records. The lists of the last two
// kinds come with srchkey, so a receiver can tell which search an answer belongs to; the first
// kind has no such key. Contents arrive as text for two kinds and as undecoded bytes for
// dotrs_RspSRVVIDINFO, which must not be passed through a text conversion.
class TKQMainRecordsReceiver
{
public:
    virtual ~TKQMainRecordsReceiver() = default;
    // How a broken entry affects a list depends on the reader named in the entry. The plain reader
    // for QList gives nothing when one child cannot be read, so a single bad record among fifty
    // suppresses the call. KQLay::List leaves such a child out and delivers the other forty-nine.
    // The record sizes differ as well: thirteen elements for KQGoSGF_Info, eight for
    // KQGoSGFUN_Info and nine for KQGoVid_Info.
    KQ_MAIN_RECORDS_LIST(KQ_TRS_DECLARE)
};

// Go re-game.
#define KQ_MAIN_REGAME_LIST(X)                                                                                         \
    X(dotrs_RecRMReGMQuery, (qint32 rmid, qint32 regmstus), (rmid, regmstus))                                          \
    X(dotrs_RecCHRspReGM, (qint32 rmid, bool isagree), (rmid, isagree))                                                \
    /* The new game in the players' room. */                                                                           \
    X(dotrs_RspReGM, (qint32 rmid), (rmid))                                                                            \
    /* The new game in a watching room. */                                                                             \
    X(dotrs_RspReGM, (qint32 rmid, const QString& blackuser), (rmid, blackuser))
// Takes the negotiation and start of another game in the same room. regmstus is a qint32 and
// isagree a bool, so the question and the answer cannot be exchanged in an entry without the value
// being refused by its reader. The start has two forms, and the form for watchers adds the id of
// the black player, which a watcher cannot work out from its own side.
class TKQMainReGameReceiver
{
public:
    virtual ~TKQMainReGameReceiver() = default;
    // Reading takes the elements it needs and does not object to further ones. A body [5, "abc"]
    // handed to the one-value form of dotrs_RspReGM would therefore call it with 5 and drop the id
    // without a sign, whereas a body [5] handed to the two-value form results in no call. The
    // choice of form in the entry table thus has to follow the message, because the body does not
    // enforce it.
    KQ_MAIN_REGAME_LIST(KQ_TRS_DECLARE)
};

// Short messages, room owners and managers.
#define KQ_MAIN_SHORTMSG_LIST(X)                                                                                       \
    X(dotrs_UserRecSendShortMsg, (const QString& usid, const QString& shdmsg), (usid, shdmsg))                         \
    X(dotrs_UserRecTickOffRm, (qint32 rmid, bool isrmowner), (rmid, isrmowner))                                        \
    X(dotrs_UserRecForbidMsg, (qint32 rmid, bool isrmowner), (rmid, isrmowner))                                        \
    X(dotrs_UserRecPermitMsg, (qint32 rmid), (rmid))                                                                   \
    X(dts_RecIsTickOffPtFm, (qint32 pmttm, bool istick), (pmttm, istick))                                              \
    X(dts_RecIsFbtMsgAll, (qint32 pmttm, bool isfbt, bool ismngope), (pmttm, isfbt, ismngope))                         \
    X(net_GMRMNtMngResult, (qint32 rmid, qint32 resid), (rmid, resid))                                                 \
    X(dotrs_NtMngBeCalled, (qint32 rmid, const QString& usid, qint32 callrst), (rmid, usid, callrst))
// Takes short messages and the measures of room owners and managers. The first parameter changes
// its meaning within the family: one operation starts with a user id, two with pmttm and the
// remaining five with a room id. The two with pmttm name no room, so they apply beyond a single
// room, and passing their first value to a room lookup would compile without complaint.
class TKQMainShortMsgReceiver
{
public:
    virtual ~TKQMainShortMsgReceiver() = default;
    // dotrs_UserRecForbidMsg tells with isrmowner who imposed the ban, while
    // dotrs_UserRecPermitMsg carries the room alone, so a receiver that shows the origin has to
    // remember it from the earlier call. dts_RecIsFbtMsgAll has two neighbouring bools, isfbt and
    // then ismngope; exchanged arguments would turn the state into the origin of the order, and no
    // type check would notice.
    KQ_MAIN_SHORTMSG_LIST(KQ_TRS_DECLARE)
};

// Disconnection and game validity.
#define KQ_MAIN_DISCONNECT_LIST(X)                                                                                     \
    X(dotrs_DisConnectSomeOne, (qint32 rmid, const QString& usid, const QString& usnick), (rmid, usid, usnick))        \
    X(dotrs_DisConnectWaitLeft, (qint32 rmid, const QString& usid, qint32 secsleft), (rmid, usid, secsleft))           \
    X(dotrs_DisConnectUserGmLose, (qint32 rmid, const QString& loseusid, const QString& loseusnick),                   \
      (rmid, loseusid, loseusnick))                                                                                    \
    X(dotrs_GmFailByDisconnect, (qint32 rmid), (rmid))                                                                 \
    X(dotrs_GMNotValid, (qint32 rmid), (rmid))
// Takes the course of a disconnection: who lost the connection, how many seconds are left, and how
// the game ends. Each operation starts with the room. A receiver should expect the waiting
// operation repeatedly for one user with a falling or reset secsleft, so it is best treated as the
// new value and not as an amount to subtract.
class TKQMainDisconnectReceiver
{
public:
    virtual ~TKQMainDisconnectReceiver() = default;
    // dotrs_DisConnectSomeOne and dotrs_DisConnectUserGmLose have one signature, a room and two
    // texts, although the first reports a lost connection and the second a lost game. The last two
    // operations carry just a room and likewise differ only by name. When an entry is added for
    // one of them, the handler name has to be checked against the operation, as the types agree.
    KQ_MAIN_DISCONNECT_LIST(KQ_TRS_DECLARE)
};

// Go game review.
#define KQ_MAIN_GOREVIEW_LIST(X)                                                                                       \
    X(fupan_RecCanDiscuss, (qint32 rmnum), (rmnum))                                                                    \
    X(fupan_RecToDiscuss, (qint32 rmnum, bool isdis), (rmnum, isdis))                                                  \
    X(fupan_RecDSGoPres, (qint32 rmnum), (rmnum))                                                                      \
    X(fupan_RecDSGoPres5, (qint32 rmnum), (rmnum))                                                                     \
    X(fupan_RecDSGoStart, (qint32 rmnum), (rmnum))                                                                     \
    X(fupan_RecDSGoNext, (qint32 rmnum), (rmnum))                                                                      \
    X(fupan_RecDSGoNext5, (qint32 rmnum), (rmnum))                                                                     \
    X(fupan_RecDSGoJump, (qint32 rmnum, qint32 stdx), (rmnum, stdx))                                                   \
    X(fupan_RecDSToStudyPlay, (qint32 rmnum), (rmnum))                                                                 \
    X(fupan_RecDSToStudyOnly, (qint32 rmnum), (rmnum))                                                                 \
    X(fupan_RecDSAddStone, (qint32 rmnum, qint32 x, qint32 y, qint32 col), (rmnum, x, y, col))                         \
    X(fupan_RecDSAddMark, (qint32 rmnum, qint32 x, qint32 y, QChar chr), (rmnum, x, y, chr))                           \
    X(fupan_RecDSClrMarks, (qint32 rmnum), (rmnum))                                                                    \
    X(fupan_RecToOwnDiscuss, (qint32 rmnum, const QString& usid), (rmnum, usid))                                       \
    X(fupan_RecUsOwnerRecPower, (qint32 rmnum), (rmnum))
// Takes the joint review of a finished game: permission, mode, steps, study stones and marks, and
// the handing over of control. Ten of the fifteen operations have the plain form (rmnum). The
// relative steps rely on the position the receiver already shows, so applying one twice or missing
// one shifts the display; fupan_RecDSGoJump with its stdx is the operation that sets a position
// outright.
class TKQMainGoReviewReceiver
{
public:
    virtual ~TKQMainGoReviewReceiver() = default;
    // The stone and the mark end in different types, qint32 and QChar. Read through roomPointLast,
    // a body [9, ["A", 4, 10]] gives rmnum 9, x 4, y 10 and the character A. From a longer text
    // the reader takes the first character, and an empty text has none, so a mark with an empty
    // text is not delivered at all instead of arriving as a blank one.
    KQ_MAIN_GOREVIEW_LIST(KQ_TRS_DECLARE)
};

// Mail.
#define KQ_MAIN_MAIL_LIST(X)                                                                                           \
    X(dts_RecSysMail, (const QList<KQZRSysMail_Info>& maillist), (maillist))                                           \
    X(dts_RecDelMailIsOk, (bool isok), (isok))                                                                         \
    X(dts_RecNewSysMail, (const KQZRSysMail_Info& minfo), (minfo))
// Takes system mail for the main window: the list, a newly arrived message and the outcome of a
// deletion. The outcome is a lone bool without a mail id, so the receiver has to remember which
// deletion it asked for, and two requests under way at once could not be told apart by this call.
class TKQMainMailReceiver
{
public:
    virtual ~TKQMainMailReceiver() = default;
    // The records are KQZRSysMail_Info, whereas the mail family of the general transaction bean
    // uses TKQUsMailInfo. Both families can be implemented by one class since their operation
    // names differ, but the records are separate types, so a list from one family cannot be handed
    // to code written for the other without a conversion.
    KQ_MAIN_MAIL_LIST(KQ_TRS_DECLARE)
};

// Money and bets (amounts as decimal texts).
#define KQ_MAIN_MONEY_LIST(X)                                                                                          \
    X(dts_ZRMny_RspUserHold,                                                                                           \
      (const QString& usid, const QString& goldmy, const QString& silvermy, const QString& coppermy),                  \
      (usid, goldmy, silvermy, coppermy))                                                                              \
    X(dts_ZRMny_RspTrsMny,                                                                                             \
      (const QString& usid, const QString& goldmy, const QString& silvermy, const QString& coppermy),                  \
      (usid, goldmy, silvermy, coppermy))                                                                              \
    X(dts_ZRMny_RspSendMny,                                                                                            \
      (const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy, const QString& silvermy,     \
       const QString& coppermy, const QString& cmsnct),                                                                \
      (usid, whatmy, howmuch, goldmy, silvermy, coppermy, cmsnct))                                                     \
    X(dts_ZRMny_RspRecMny,                                                                                             \
      (const QString& fmusid, qint32 whatmy, const QString& howmuch, const QString& goldmy, const QString& silvermy,   \
       const QString& coppermy, const QString& cmsnct),                                                                \
      (fmusid, whatmy, howmuch, goldmy, silvermy, coppermy, cmsnct))                                                   \
    X(dts_ZRMny_RspRmBetInfo,                                                                                          \
      (qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet, const QString& fstbet),                      \
      (rmid, betstus, whatmy, allbet, fstbet))                                                                         \
    X(dts_ZRMny_RspRmidBtClrInfo,                                                                                      \
      (qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet, const QString& fstbet,                       \
       const QString& selfbetfst, const QString& selfbetsct),                                                          \
      (rmid, betstus, whatmy, allbet, fstbet, selfbetfst, selfbetsct))                                                 \
    X(dts_ZRMny_RspRmidToBet,                                                                                          \
      (qint32 rmid, qint32 whichstn, qint32 whatmny, const QString& howmuch, const QString& goldmy,                    \
       const QString& silvermy, const QString& coppermy, qint32 errcode),                                              \
      (rmid, whichstn, whatmny, howmuch, goldmy, silvermy, coppermy, errcode))                                         \
    X(dts_ZRMny_RecBetPftLos,                                                                                          \
      (qint32 rmid, qint32 iswin, qint32 whatmny, const QString& howbet, const QString& howern, const QString& gmearn, \
       const QString& goldmy, const QString& silvermy, const QString& coppermy),                                       \
      (rmid, iswin, whatmny, howbet, howern, gmearn, goldmy, silvermy, coppermy))
// Takes balances, transfers and room bets. Wherever balances appear they stand in the order gold,
// silver, copper, and an amount moved stands in front of them, with whatmy or whatmny telling the
// kind. As texts the amounts are not bound by the 2147483647 that a qint32 can hold, so an
// implementation that calculates with them should convert to a 64-bit type and decide what a text
// that is no number means.
class TKQMainMoneyReceiver
{
public:
    virtual ~TKQMainMoneyReceiver() = default;
    // Two pairs share a signature: dts_ZRMny_RspUserHold with dts_ZRMny_RspTrsMny, and
    // dts_ZRMny_RspSendMny with dts_ZRMny_RspRecMny. In the second pair the first id means
    // different people, the plain usid in one and fmusid in the other. dts_ZRMny_RecBetPftLos has
    // nine parameters and so stays just below the ten from which a record is used; one further
    // value would call for a record type and a changed entry.
    KQ_MAIN_MONEY_LIST(KQ_TRS_DECLARE)
};

// ---- the general transaction bean (`TKQGnrlTrsBean`) ----

// Login and connection.
#define KQ_GNRL_LOGIN_LIST(X)                                                                                          \
    X(dRec_Grl_LoginSussIfOver, (), ())                                                                                \
    X(dRec_Grl_UsCmptId, (bool issysrec), (issysrec))
// Takes two login events for the general bean. The first has no values, so it works purely as a
// signal and a receiver can rely on nothing but its arrival. It is a family separate from the main
// window's login family, so a TKQTrsReceivers may hold a different object for each, or one object
// for both when a class derives from the two.
class TKQGnrlLoginReceiver
{
public:
    virtual ~TKQGnrlLoginReceiver() = default;
    // The empty parentheses in the first list entry are needed: the macro pastes them behind the
    // name, which gives a function without parameters. Leaving them out of the list would give a
    // declaration that is no function at all. The other entry has a single bool, so an Integer
    // element does not fill it unless the entry names a reader such as KQLay::IsZero.
    KQ_GNRL_LOGIN_LIST(KQ_TRS_DECLARE)
};

// Go game request and hall readiness.
#define KQ_GNRL_GOGAME_LIST(X)                                                                                         \
    X(dRec_GmRdy_UsCount, (qint32 chstype, qint32 uscount), (chstype, uscount))                                        \
    X(dRec_GmRdy_UsCount, (qint32 uscutgo, qint32 uscutcc, qint32 uscutic), (uscutgo, uscutcc, uscutic))               \
    X(dRec_NmGmRwdInfo, (qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct), (rmid, gmrst, copct, dmdct))
// Takes the numbers of users ready to play and the reward of a normal game. dRec_GmRdy_UsCount has
// a form for one kind of game, with the kind first, and a form with three counts side by side. In
// the three-count form the kind is given by the position, so the order uscutgo, uscutcc, uscutic
// is fixed by the message.
class TKQGnrlGoGameReceiver
{
public:
    virtual ~TKQGnrlGoGameReceiver() = default;
    // The two forms of dRec_GmRdy_UsCount consist of qint32 values only, which makes a wrong
    // choice hard to see. A body [40, 12, 5] meant as three counts but handed to the two-value
    // form would be read as kind 40 with 12 users, and the 5 would be ignored. Of<qint32, qint32>
    // and Of<qint32, qint32, qint32> keep the two apart in an entry.
    KQ_GNRL_GOGAME_LIST(KQ_TRS_DECLARE)
};

// Hall lists; the managers stay the caller's (a user list's receiver may take its records).
#define KQ_GNRL_HALL_LIST(X)                                                                                           \
    X(dRec_Grl_RoomList, (const TKQGoRoomListManager& listmng_room), (listmng_room))                                   \
    X(dRec_Grl_UserList, (qint32 ustype, TKQGoUserListManager & listmng_user), (ustype, listmng_user))                 \
    X(dRec_Grl_UserLgInOrUpd, (const TKQGoUserInfo& newuser), (newuser))                                               \
    X(dRec_Grl_UserLgOut, (const QString& userid), (userid))                                                           \
    X(dRec_Grl_RoomCrtOrUpd, (const TKQGoRoomInfo& newroom), (newroom))                                                \
    X(dRec_Grl_RoomDestroy, (qint32 rmid), (rmid))
// Keeps the lists of rooms and users up to date: complete lists first, then single additions,
// changes and removals. Additions and changes share one operation for users and one for rooms, so
// a receiver has to look the id up and replace a record it already has instead of appending a
// second one. Removals carry just the id, and an id it does not know should be harmless.
class TKQGnrlHallReceiver
{
public:
    virtual ~TKQGnrlHallReceiver() = default;
    // The list covers six operations, and the seventh below is declared by hand because it is not
    // in the list. A class that expands KQ_GNRL_HALL_LIST with KQ_TRS_OVERRIDE must therefore add
    // that one itself or it stays abstract. The listmng_user parameter is a plain reference, so
    // the values that KQLay::Call hands on as const do not bind to it and the user list needs an
    // entry of another kind.
    KQ_GNRL_HALL_LIST(KQ_TRS_DECLARE)
    // Users logged in or changed that came in one after another, in order, no id
    // twice; the receiver may take the records.
    virtual void dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) = 0;
};

// Lesson room control.
#define KQ_GNRL_LESSON_LIST(X)                                                                                         \
    X(doRsp_Scl_NowMicUser, (qint32 rmid, const QString& usid, qint32 opmark), (rmid, usid, opmark))                   \
    X(doRsp_Scl_OnOffDgm, (qint32 rmid, bool isdon), (rmid, isdon))                                                    \
    X(doRsp_Scl_OnOffHnd, (qint32 rmid, bool isdon), (rmid, isdon))                                                    \
    X(doRsp_Scl_UsDoHnd, (qint32 rmid, const QString& usid, bool isdon), (rmid, usid, isdon))                          \
    X(doRsp_Scl_OwnDisNet, (qint32 rmid, qint32 wtsnd), (rmid, wtsnd))                                                 \
    X(doRsp_Scl_WorkOff, (qint32 rmid), (rmid))
// Takes the controls of a lesson room that go beyond stones and marks: the microphone, the
// switches for games and raised hands, a single raised hand, and the end of the lesson. Each
// operation starts with rmid. The switches carry the new state in isdon and not a request to
// toggle, so delivering the same message twice leaves the room as it was.
class TKQGnrlLessonReceiver
{
public:
    virtual ~TKQGnrlLessonReceiver() = default;
    // doRsp_Scl_OnOffDgm and doRsp_Scl_OnOffHnd have one signature, while doRsp_Scl_UsDoHnd puts a
    // user id between the room and the state. The difference matters for an entry without places:
    // isdon is element 1 for the first two and element 2 for the third. doRsp_Scl_OwnDisNet ends
    // in a qint32 instead of a bool, so a Boolean element would leave it uncalled.
    KQ_GNRL_LESSON_LIST(KQ_TRS_DECLARE)
};

// The user-information card, its values in card order.
#define KQ_USERCARD_FIELDS(X)                                                                                          \
    X(QString, usid)                                                                                                   \
    X(QString, usnick)                                                                                                 \
    X(qint32, cuntyid)                                                                                                 \
    X(qint32, grpid)                                                                                                   \
    X(bool, scrini)                                                                                                    \
    X(qint32, zrscrgo)                                                                                                 \
    X(qint32, zrscrcc)                                                                                                 \
    X(qint32, zrsrcic)                                                                                                 \
    X(QString, faceid)                                                                                                 \
    X(QString, lastlgdt)                                                                                               \
    X(QString, virmoney)                                                                                               \
    X(qint32, golevel)                                                                                                 \
    X(qint32, gomaxct)                                                                                                 \
    X(QString, gonowsc)                                                                                                \
    X(QString, gonowlvsc)                                                                                              \
    X(QString, goctsc)                                                                                                 \
    X(QString, gofdsc)                                                                                                 \
    X(QString, goscrctscr)                                                                                             \
    X(QString, gojsctscr)                                                                                              \
    X(QString, gocsmctscr)                                                                                             \
    X(qint32, zrctchp_psscr_go)                                                                                        \
    X(qint32, zrctchp_gpscr_go)                                                                                        \
    X(qint32, zrctchp_psjs_go)                                                                                         \
    X(qint32, zrctchp_gpjs_go)                                                                                         \
    X(qint32, zrctchp_csm_go)                                                                                          \
    X(qint32, cchslevel)                                                                                               \
    X(qint32, cchsmaxct)                                                                                               \
    X(QString, cchsnowsc)                                                                                              \
    X(QString, cchsnowlvsc)                                                                                            \
    X(QString, cchsctsc)                                                                                               \
    X(QString, cchsfdsc)                                                                                               \
    X(QString, ccscrctscr)                                                                                             \
    X(QString, ccjsctscr)                                                                                              \
    X(QString, cccsmctscr)                                                                                             \
    X(qint32, zrctchp_psscr_cc)                                                                                        \
    X(qint32, zrctchp_gpscr_cc)                                                                                        \
    X(qint32, zrctchp_psjs_cc)                                                                                         \
    X(qint32, zrctchp_gpjs_cc)                                                                                         \
    X(qint32, zrctchp_csm_cc)                                                                                          \
    X(qint32, ichslevel)                                                                                               \
    X(qint32, ichsmaxct)                                                                                               \
    X(QString, ichsnowsc)                                                                                              \
    X(QString, ichsnowlvsc)                                                                                            \
    X(QString, ichsctsc)                                                                                               \
    X(QString, ichsfdsc)                                                                                               \
    X(QString, icscrctscr)                                                                                             \
    X(QString, icjsctscr)                                                                                              \
    X(QString, iccsmctscr)                                                                                             \
    X(qint32, zrctchp_psscr_ic)                                                                                        \
    X(qint32, zrctchp_gpscr_ic)                                                                                        \
    X(qint32, zrctchp_psjs_ic)                                                                                         \
    X(qint32, zrctchp_gpjs_ic)                                                                                         \
    X(qint32, zrctchp_csm_ic)                                                                                          \
    X(qint32, zrgv_points)                                                                                             \
    X(QString, usposid)                                                                                                \
    X(QList<UserPos_Info>, posinfo)                                                                                    \
    X(qint32, usopemark)
// Carries the fifty-seven values of the card in one object, so the operation that delivers it
// needs a single parameter. Eleven general fields come first, then one block of fourteen for each
// of three kinds of game, then four closing fields. The blocks have the same inner order, and code
// that shows one block can be repeated for the other two with other names.
struct TKQUserCardInfo
{
    // Counted from 0, the blocks start at positions 11, 25 and 39, and the closing fields at 53.
    // In a block come a level and a maximum as qint32, seven texts and five more qint32. So
    // gonowsc is at 11 + 2 = 13, cchsnowsc at 27 and ichsnowsc at 41. Adding a field to one block
    // breaks this distance of 14 for what follows.
    KQ_TRS_RECORD(KQ_USERCARD_FIELDS)
};

// The user-information card, its values in card order.
#define KQ_GNRL_USERINFO_LIST(X) X(dRec_Grl_UserClrInfo, (const TKQUserCardInfo& st), (st))
// Has a single operation, so that a window interested in user cards can be registered for them
// without implementing the rest of the bean. The record includes usid, by which a receiver with
// several cards open can find the right one, and usopemark, by which an answer can be told from
// one asked for on another occasion.
class TKQGnrlUserInfoReceiver
{
public:
    virtual ~TKQGnrlUserInfoReceiver() = default;
    // The card arrives by const reference and lasts no longer than the call. Copying it is
    // affordable, since QString and QList share their data until one copy is changed, but the copy
    // still has fifty-seven members; a receiver that shows just a few values does better to take
    // those out during the call.
    KQ_GNRL_USERINFO_LIST(KQ_TRS_DECLARE)
};

// Managers.
#define KQ_GNRL_MANAGER_LIST(X)                                                                                        \
    X(dRec_MngOpeRst, (qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm),           \
      (rstmk, opemk, usid, usnick, optm))                                                                              \
    X(dRec_MngSysMsg, (bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg),                            \
      (isonlyhall, isrmidcm, rmid, webmsg))
// Takes the results of a manager's actions and messages sent by managers. In dRec_MngOpeRst the
// result rstmk comes before the action opemk, both qint32, followed by the user concerned and
// optm. The action has to be examined together with the result, since one operation reports both
// success and refusal for whatever action was asked for.
class TKQGnrlManagerReceiver
{
public:
    virtual ~TKQGnrlManagerReceiver() = default;
    // In dRec_MngSysMsg the room is the third parameter, behind two bools, unlike the families
    // above that begin with the room. The flags come first because they say how rmid is to be
    // taken: an implementation should look at isonlyhall and isrmidcm before it uses the number,
    // and should not take it for a valid room on its own.
    KQ_GNRL_MANAGER_LIST(KQ_TRS_DECLARE)
};

// Web broadcast rooms.
#define KQ_GNRL_BROADCAST_LIST(X)                                                                                      \
    X(doRec_CrtNetBocRm, (qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg),                   \
      (rmid, chstype, neturl, rmmsg))
// Announces a room for a broadcast that comes from an address on the web. The chstype next to the
// room id says for which kind of game the room is made, so a receiver that serves one kind has to
// test it before it creates a window. It is a family of its own with one operation, apart from the
// broadcast family of the Go bean.
class TKQGnrlBroadcastReceiver
{
public:
    virtual ~TKQGnrlBroadcastReceiver() = default;
    // Both closing parameters are texts, first the address and then the room message, so an
    // exchange would compile and would put the message where an address is opened. The address
    // comes from the received message as it stands; the readers in KQLay check that the element is
    // a String and nothing about its content.
    KQ_GNRL_BROADCAST_LIST(KQ_TRS_DECLARE)
};

// Mail.
#define KQ_GNRL_MAIL_LIST(X)                                                                                           \
    X(dRec_MailFstReq,                                                                                                 \
      (const QList<TKQUsMailInfo>& mlist_rec, const QList<TKQUsMailInfo>& mlist_sys,                                   \
       const QList<TKQUsMailInfo>& mlist_grp, const QList<TKQUsMailInfo>& mlist_fav,                                   \
       const QList<TKQUsMailInfo>& mlist_snd),                                                                         \
      (mlist_rec, mlist_sys, mlist_grp, mlist_fav, mlist_snd))                                                         \
    X(dRec_MailReqMore, (qint32 maildir, const QList<TKQUsMailInfo>& mailst), (maildir, mailst))                       \
    X(dRec_MailClrCont, (qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont),              \
      (retcode, maildir, mailid, mailcont))                                                                            \
    X(dRec_MailSend,                                                                                                   \
      (qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid, const QString& dusnick,             \
       const QString& mailtitle, const QString& mailcont),                                                             \
      (retcode, mailid, isusnick, dusid, dusnick, mailtitle, mailcont))                                                \
    X(dRec_MailNew, (const TKQUsMailInfo& newmail), (newmail))                                                         \
    X(dRec_MailToFav, (qint32 retcode, qint32 maildir, const QString& mailid), (retcode, maildir, mailid))             \
    X(dRec_MailToRpt, (qint32 retcode, qint32 maildir, const QString& mailid), (retcode, maildir, mailid))             \
    X(dRec_MailBoxSelDel, (qint32 retcode, qint32 maildir, const QStringList& mailidlst),                              \
      (retcode, maildir, mailidlst))                                                                                   \
    X(dRec_MailBoxAllDel, (qint32 retcode, qint32 maildir), (retcode, maildir))                                        \
    X(dRec_GrpMultMail, (qint32 retcode, qint32 csmcount), (retcode, csmcount))
// Takes the mailbox: the first filling, further pages, contents, sending, moving and deleting.
// Seven of the ten operations begin with retcode and report success and failure in the same call,
// so an implementation must test it before changing its lists. The other three deliver mails
// without a code. maildir tells the box concerned, and an id is to be looked up in that box.
class TKQGnrlMailReceiver
{
public:
    virtual ~TKQGnrlMailReceiver() = default;
    // dRec_MailFstReq has five lists of one type, in the order received, system, group,
    // favourites, sent; exchanged lists would compile. If the lists are read with
    // get_MailListBySERSeq, children that are no Sequence are missing from them, and a mail whose
    // Sequence breaks off keeps defaults in its later fields. An implementation should therefore
    // be ready for a mail with an empty title or with fewer mails than were sent.
    KQ_GNRL_MAIL_LIST(KQ_TRS_DECLARE)
};

// User groups.
#define KQ_GNRL_GROUP_LIST(X)                                                                                          \
    X(dRec_GnGrp_InfoList, (const QList<KQUsGrp_GrpInfo>& gplist), (gplist))                                           \
    X(dRec_GnGrp_AppOrVteInfoList, (qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist), (opetype, gpoplist)) \
    X(dRec_GnGrp_ApVtGpClrList,                                                                                        \
      (qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist, const QList<KQUsGrp_GrpInfo>& gplist),             \
      (opetype, gpoplist, gplist))                                                                                     \
    X(dRec_GnGrp_SfInfo,                                                                                               \
      (qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,                           \
       const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist),                                      \
      (gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist))                                                            \
    X(dRec_GnGrp_NewSfInfo,                                                                                            \
      (qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,                           \
       const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist),                                      \
      (gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist))                                                            \
    X(dRec_GnGrp_CrtNewBranch, (const KQUsGrp_GUnit& newbch), (newbch))                                                \
    X(dRec_GnGrp_DelBranch, (qint32 bchid), (bchid))                                                                   \
    X(dRec_GnGrp_NewAppInfo, (qint32 gpid, const QString& usid, const QString& usnick, const QString& appnote),        \
      (gpid, usid, usnick, appnote))                                                                                   \
    X(dRec_GnGrp_NewVteInfo, (qint32 grpid, const QString& vtnte), (grpid, vtnte))                                     \
    X(dRec_GnGrp_NewPeopleCmIn, (const KQUsGrp_GUser& newus), (newus))                                                 \
    X(dRec_GnGrp_MvUserToBranch, (qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist),                      \
      (srcbchid, dstbchid, usidlist))                                                                                  \
    X(dRec_GnGrp_AsDpMng, (const QStringList& usidlist), (usidlist))                                                   \
    X(dRec_GnGrp_RvkDpMng, (const QStringList& usidlist), (usidlist))                                                  \
    X(dRec_GnGrp_AsOrRvkBchMng, (qint32 bchid, const QString& usid), (bchid, usid))                                    \
    X(dRec_GnGrp_RenBchName, (qint32 bchid, const QString& newname), (bchid, newname))                                 \
    X(dRec_GnGrp_TickOffUser, (const QStringList& usidlist), (usidlist))                                               \
    X(dRec_GnGrp_UserLeave, (const QString& usid), (usid))                                                             \
    X(dRec_HGpSmcDgm, (qint32 todest, const TKQZerinSmcDgm& sminfo), (todest, sminfo))                                 \
    X(dRec_GnGrp_ErrCrtBch, (qint32 errcode), (errcode))                                                               \
    X(dRec_GnGrp_ErrDelBch, (qint32 errcode), (errcode))                                                               \
    X(dRec_GnGrp_ErrMvUsToBh, (qint32 errcode), (errcode))                                                             \
    X(dRec_GnGrp_ErrAsgDpMng, (qint32 errcode), (errcode))                                                             \
    X(dRec_GnGrp_ErrDelDpMng, (qint32 errcode), (errcode))                                                             \
    X(dRec_GnGrp_ErrBhMngAsg, (qint32 errcode), (errcode))                                                             \
    X(dRec_GnGrp_ErrBhRenNM, (qint32 errcode), (errcode))                                                              \
    X(dRec_GnGrp_ErrTckOffUs, (qint32 errcode), (errcode))                                                             \
    X(dRec_GnGrp_ErrSelfLeave, (qint32 errcode), (errcode))
// Takes group lists, one group's members and branches, changes to both, and the refusals. Eighteen
// operations report something that has happened and nine report an error. The errors carry a bare
// code without the user or branch that was meant, so the receiver has to remember its last request
// of that kind to show a meaningful text or to undo a change it made early.
class TKQGnrlGroupReceiver
{
public:
    virtual ~TKQGnrlGroupReceiver() = default;
    // dRec_GnGrp_SfInfo and dRec_GnGrp_NewSfInfo share one signature of six values and are told
    // apart by name. dRec_GnGrp_MvUserToBranch takes the source branch before the target, both
    // qint32, so swapped arguments would move the users the wrong way. Four operations take a list
    // of user ids and have to cope with several at once, even if a window lets the user pick one
    // person at a time.
    KQ_GNRL_GROUP_LIST(KQ_TRS_DECLARE)
};

// Group money (amounts as decimal texts).
#define KQ_GNRL_GROUPMONEY_LIST(X)                                                                                     \
    X(dRec_GnGrp_GpFndChg, (const QString& nowfdct), (nowfdct))                                                        \
    X(dRec_GnGrp_UsSdMnyToGrp,                                                                                         \
      (const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct, qint32 grpid, qint32 opemark), \
      (sdmobj, nowfdct, cmsnct, grpid, opemark))                                                                       \
    X(dRec_GnGrp_ErrUsSdMnyToGrp, (qint32 errint), (errint))                                                           \
    X(dRec_GnGrp_HisRcMnyRcd, (const QList<TKQZRGroupRcMnyObj>& rcmnylst), (rcmnylst))                                 \
    X(dRec_GnGrp_HisWnCntRcd, (const QList<TKQZRGroupWinCntObj>& winctlst), (winctlst))                                \
    X(dRec_GnGrp_HisBetRsRcd, (const QList<TKQZRGroupBetObj>& betrslst), (betrslst))                                   \
    X(dRec_GnGrp_HisCumstRcd, (const QList<TKQZRGroupCstmObj>& cumstlst), (cumstlst))                                  \
    X(dRec_GnGrp_HisDpMnyRcd, (const QList<TKQZRGroupDspMnyObj>& dpmnylst), (dpmnylst))                                \
    X(dRec_GnGrp_DspMnyOpeOk, (const TKQZRGroupDspMnyObj& sobj), (sobj))                                               \
    X(dRec_GnGrp_ErrDspMnyOpe, (qint32 errint), (errint))                                                              \
    X(dRec_GnGrp_DspMnyOthUsOk, (qint32 grpid, const TKQZRGroupDspMnyObj& sobj), (grpid, sobj))                        \
    X(dRec_GnGrp_DspMnyOthUsErr, (qint32 errint), (errint))                                                            \
    X(dRec_GnGrp_VdMnyOpeUser, (const QString& usid), (usid))                                                          \
    X(dRec_GnGrp_ErrVdMnyOpeUser, (qint32 errint), (errint))
// Takes changes of a group's fund, five kinds of history and the distribution of money to members.
// Each history list has a record type of its own, so an entry that connects a list to the wrong
// history operation does not compile. The four error operations, in contrast, have one signature,
// and nothing but the name says which request was refused.
class TKQGnrlGroupMoneyReceiver
{
public:
    virtual ~TKQGnrlGroupMoneyReceiver() = default;
    // nowfdct is the state of the fund after the change and not the amount of the change, so a
    // receiver sets its display to it and does not add it. The group id is not in a fixed place:
    // it is the fourth value of dRec_GnGrp_UsSdMnyToGrp, the first of dRec_GnGrp_DspMnyOthUsOk,
    // and absent from dRec_GnGrp_DspMnyOpeOk.
    KQ_GNRL_GROUPMONEY_LIST(KQ_TRS_DECLARE)
};

// Custom contests (records and lists stay the caller's).
#define KQ_GNRL_CUSTOMCONTEST_LIST(X)                                                                                  \
    X(dRec_CmC_AppCrt, (const TKQZRContestInfo& cmcobj), (cmcobj))                                                     \
    X(dRec_CmC_AppCrt_Err, (qint32 cnttype, qint32 errcd), (cnttype, errcd))                                           \
    X(dRec_CmC_ApClrIf, (qint32 reqidx, const TKQZRCsmCntClrInfo& cmclrobj), (reqidx, cmclrobj))                       \
    X(dRec_CmC_ApClrIf_Err, (qint32 reqidx, qint32 errcd), (reqidx, errcd))                                            \
    X(dRec_CmC_Ope,                                                                                                    \
      (const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv,                         \
       const QString& gpgsetord),                                                                                      \
      (cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord))                                                      \
    X(dRec_CmC_OpeError, (const QString& cntid, qint32 opemark, qint32 errcode), (cntid, opemark, errcode))            \
    X(dRec_CmC_RgsUsUpd, (const QString& cntid, qint32 opemk, const QStringList& mvuslst), (cntid, opemk, mvuslst))    \
    X(dRec_CmC_RgsUsUpdErr, (qint32 errcode), (errcode))                                                               \
    X(dRec_CmC_RgsUsMove, (const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst),            \
      (cntid, oriset, newset, mvuslst))                                                                                \
    X(dRec_CmC_RgsUsMoveErr, (qint32 errcode), (errcode))                                                              \
    X(dRec_CmC_AppRgs, (const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset),              \
      (cntid, usid, usnick, rgsset))                                                                                   \
    X(dRec_CmC_AppRgsErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                    \
    X(dRec_CmC_AddIvt,                                                                                                 \
      (const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString& ivtusnick,                         \
       const QString& ivtcount, const QString& assigwin),                                                              \
      (cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin))                                                        \
    X(dRec_CmC_AddIvtErr, (const QString& cntid, qint32 clintmk, qint32 errcode), (cntid, clintmk, errcode))           \
    X(dRec_CmC_UpdIvt, (const QString& cntid, const QString& assigwin, qint32 minvtct), (cntid, assigwin, minvtct))    \
    X(dRec_CmC_UpdIvtErr, (qint32 errcode), (errcode))                                                                 \
    X(dRed_Cmc_MngVdCnt, (const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst),                         \
      (cntid, opemark, gpidlst))                                                                                       \
    X(dRed_Cmc_MngVdCntErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                  \
    X(dRec_Cmc_MngRmDel, (const QString& cntid, qint32 retcode), (cntid, retcode))                                     \
    X(dRec_CmC_CsVtbLstOk,                                                                                             \
      (const QString& cntid, qint32 opmark, const QList<TKQZRCntUsVsTableInfo>& newvtblst,                             \
       const QList<TDbListStrPkg>& usgmvtlst),                                                                         \
      (cntid, opmark, newvtblst, usgmvtlst))                                                                           \
    X(dRec_CmC_CsVtbLstErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                  \
    X(dRec_CmC_CsToNextRnd, (const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst), (cntid, newvtblst)) \
    X(dRec_CmC_VtbOpe,                                                                                                 \
      (const QString& cntid, qint32 opmark, bool issysauto, const QString& vtbnote, const QStringList& gmidlst),       \
      (cntid, opmark, issysauto, vtbnote, gmidlst))                                                                    \
    X(dRec_CmC_VtbOpeErr, (qint32 errcode), (errcode))                                                                 \
    X(dRec_CmC_StgIfUpd, (const QString& cntid, const QString& newstgif), (cntid, newstgif))                           \
    X(dRec_CmC_StgIfUpd_Err, (qint32 errcode), (errcode))                                                              \
    X(dRec_CmC_GmTmUpd, (const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct),                 \
      (cntid, alltm, stptm, sndtm, sdct))                                                                              \
    X(dRec_CmC_GmTmUpd_Err, (qint32 errcode), (errcode))
// Takes the management of custom contests from creation through registration and invitations to
// rounds, pairings and clock settings. Fifteen operations bring results and thirteen bring errors.
// The results with cntid let a receiver find its contest, so a message about a contest that is not
// open can be ignored. dRec_Cmc_MngRmDel is a case of its own: it has no error partner and reports
// its outcome through retcode.
class TKQGnrlCustomContestReceiver
{
public:
    virtual ~TKQGnrlCustomContestReceiver() = default;
    // The errors differ in what they give to go by. Six have just errcode, for instance
    // dRec_CmC_UpdIvtErr, and can be matched only with the last request; the other seven add a
    // contest id, a type or the reqidx that the result form has as well. Names are not uniform
    // either: endings are Err, _Err or Error, and two operations begin with dRed_, so an entry
    // must copy the exact spelling from the list.
    KQ_GNRL_CUSTOMCONTEST_LIST(KQ_TRS_DECLARE)
};

// New contest games, and games whose rooms are gone (also of the leagues).
#define KQ_GNRL_CONTESTGAME_LIST(X)                                                                                    \
    X(dRec_JSPSCnt_NewCntGame, (const QList<TKQZRGameInfo>& gmlst), (gmlst))                                           \
    X(dRec_JSPSCnt_CntGmDel,                                                                                           \
      (const QString& rootid, const QString& cntseqid, bool isdelprang, const QStringList& gmidlst),                   \
      (rootid, cntseqid, isdelprang, gmidlst))
// Takes games added to contests and games taken away, for custom contests and leagues alike.
// Keeping these two apart from the larger contest families means that a game list can be
// registered by itself. New games arrive as a list even when there is just one, and a game already
// known by its id should be replaced and not listed twice.
class TKQGnrlContestGameReceiver
{
public:
    virtual ~TKQGnrlContestGameReceiver() = default;
    // Deletion names the games by id in gmidlst and adds rootid and cntseqid, two texts in the
    // order outer, inner. isdelprang stands between the ids and the list and goes beyond the games
    // themselves, so it has to be examined even when the list is empty. An empty list is a
    // readable value and does not keep the operation from being called.
    KQ_GNRL_CONTESTGAME_LIST(KQ_TRS_DECLARE)
};

// A custom contest player's new standing.
#define KQ_CMCPLAYER_FIELDS(X)                                                                                         \
    X(QString, cntid)                                                                                                  \
    X(QString, usid)                                                                                                   \
    X(qint32, ctwin)                                                                                                   \
    X(qint32, ctlos)                                                                                                   \
    X(qint32, ctstf)                                                                                                   \
    X(qint32, ctlev)                                                                                                   \
    X(qint32, usscr)                                                                                                   \
    X(qint32, usseq)                                                                                                   \
    X(qint32, nowstg)                                                                                                  \
    X(qint32, hisstg)                                                                                                  \
    X(qint32, ussts)
// Carries one player's standing as a new state and not as a difference: the counts replace those
// shown before. cntid and usid together identify the row, since one player can take part in
// several contests. At eleven values the operation is over the limit for separate arguments, so
// the record is defined ahead of the list that names it.
struct TKQCmcPlayerState
{
    // After two texts come nine qint32 values, where a mistake in the order would go unnoticed by
    // the compiler if they were separate arguments. As members they are reached by name. Counted
    // from 0, ctwin, ctlos and ctstf are 2 to 4, and nowstg and hisstg, which are easily confused,
    // are 8 and 9.
    KQ_TRS_RECORD(KQ_CMCPLAYER_FIELDS)
};

// Custom contest games: results, deletion, registration management and players.
#define KQ_GNRL_CUSTOMCONTESTGAME_LIST(X)                                                                              \
    X(dRec_CmC_GdbNmOverOk, (const QString& cntid, const QString& winner, const QString& winscr, qint32 overmark),     \
      (cntid, winner, winscr, overmark))                                                                               \
    X(dRec_CmC_GdbNmOverErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                 \
    X(dRec_Cmc_MngPreDelOk, (const QString& cntid, const QString& predelnote), (cntid, predelnote))                    \
    X(dRec_Cmc_MngPreDelErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                 \
    X(dRec_Cmc_MngDestroyOk, (const QString& cntid), (cntid))                                                          \
    X(dRec_Cmc_MngDestroyErr, (const QString& cntid, qint32 errcode), (cntid, errcode))                                \
    X(dRec_Cmc_MngURgsOpe,                                                                                             \
      (const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok, const QStringList& unklstfa), \
      (cntid, rgsset, errcode, unklstok, unklstfa))                                                                    \
    X(dRec_Cmc_MngURgs, (const QString& cntid, qint32 rgsset, const QStringList& unidlst, const QStringList& usnklst), \
      (cntid, rgsset, unidlst, usnklst))                                                                               \
    X(dRec_Cmc_PlgRdyOrNotGm, (const QString& cntid, bool isdordy, qint32 retcode), (cntid, isdordy, retcode))         \
    X(dRec_Cmc_PlgActvGm, (const QString& cntid, bool isdordy, qint32 retcode), (cntid, isdordy, retcode))             \
    X(dRec_Cmc_PlgUsStChg, (const TKQCmcPlayerState& st), (st))
// Takes results entered by hand, deletion of contests, managed registrations and the state of
// single players. Two styles of reporting stand side by side: three pairs have separate operations
// for success and error, while the two operations about readiness and activity bring retcode with
// the result. An implementation of the latter must test the code before it trusts isdordy.
class TKQGnrlCustomContestGameReceiver
{
public:
    virtual ~TKQGnrlCustomContestGameReceiver() = default;
    // dRec_Cmc_MngURgsOpe may report success and failure at once: unklstok and unklstfa are two
    // lists of one type, the accepted names first, so errcode alone does not tell who was
    // registered. In dRec_Cmc_MngURgs the lists unidlst and usnklst are ids and nicknames; they
    // belong together by index, and code that walks them should check that both are equally long.
    KQ_GNRL_CUSTOMCONTESTGAME_LIST(KQ_TRS_DECLARE)
};

// Lottery and reward rooms (money as decimal texts; lists stay the caller's).
#define KQ_GNRL_LOTTERY_LIST(X)                                                                                        \
    X(dRec_CmInLotteryRm,                                                                                              \
      (qint32 rmid, qint32 nowst, bool cancbuy, qint32 lststn, qint32 opstdwtm, const QStringList& rmuslist,           \
       const QList<TKQSelfLotteryInfo>& allbuyst, const QList<TKQSelfLotteryInfo>& selfbulist),                        \
      (rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist))                                        \
    X(dRec_BuyLottery,                                                                                                 \
      (qint32 rmid, qint32 stntype, qint32 stncount, const QString& sfgd, const QString& sgsv, const QString& sgcp),   \
      (rmid, stntype, stncount, sfgd, sgsv, sgcp))                                                                     \
    X(dRec_BuyLottery_Error, (qint32 rmid, qint32 errcode), (rmid, errcode))                                           \
    X(dRec_LotRmChged, (qint32 rmid, bool cancbuy, const QList<TKQSelfLotteryInfo>& allbuyst),                         \
      (rmid, cancbuy, allbuyst))                                                                                       \
    X(dRec_LotSelfRwd,                                                                                                 \
      (qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop, const QString& sfgd, const QString& sgsv,             \
       const QString& sgcp),                                                                                           \
      (rmid, nowst, stntype, wincop, sfgd, sgsv, sgcp))                                                                \
    X(dRec_LotStgOver,                                                                                                 \
      (qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm, const QList<TKQSelfLotteryInfo>& allbuyst),           \
      (rmid, nowst, stntype, dwnxtm, allbuyst))                                                                        \
    X(dRec_LotRmDel, (qint32 rmid), (rmid))                                                                            \
    X(dRec_CmInReWardRm,                                                                                               \
      (qint32 rmid, qint32 nowst, qint32 allbox, qint32 rmdbox, const QStringList& rmuslist,                           \
       const QList<TKQUserRewardInfo>& rwduslist),                                                                     \
      (rmid, nowst, allbox, rmdbox, rmuslist, rwduslist))                                                              \
    X(dRec_OpenBox,                                                                                                    \
      (qint32 rmid, qint32 nowst, qint32 rwdcount, const QString& sfgd, const QString& sgsv, const QString& sgcp),     \
      (rmid, nowst, rwdcount, sfgd, sgsv, sgcp))                                                                       \
    X(dRec_OpenBox_Error, (qint32 rmid, qint32 errcode), (rmid, errcode))                                              \
    X(dRec_RewardRmChged,                                                                                              \
      (qint32 rmid, qint32 nowst, qint32 rmdbox, qint32 uscouty, qint32 usgrp, const QString& usnick,                  \
       qint32 usrwdcount),                                                                                             \
      (rmid, nowst, rmdbox, uscouty, usgrp, usnick, usrwdcount))                                                       \
    X(dRec_RewardRmDel, (qint32 rmid), (rmid))                                                                         \
    X(dRec_RewardRmNewOpen, (qint32 rmid, qint32 nowst, qint32 allbox), (rmid, nowst, allbox))                         \
    X(dRec_RWOVTMCT, (qint32 tmct, qint32 rwdcount, const QString& sfgd, const QString& sgsv, const QString& sgcp),    \
      (tmct, rwdcount, sfgd, sgsv, sgcp))
// Takes two kinds of rooms, lottery and reward, each with entry, action, change and removal. All
// but the last operation begin with rmid; dRec_RWOVTMCT has no room and starts with tmct, so it
// concerns the user and not a window. In four operations the user's balances close the parameter
// list as sfgd, sgsv and sgcp, and they are new totals that replace the displayed ones.
class TKQGnrlLotteryReceiver
{
public:
    virtual ~TKQGnrlLotteryReceiver() = default;
    // dRec_CmInLotteryRm ends in two lists of one type, the purchases of everybody and then the
    // user's own; in exchanged order the call would still compile. Changes afterwards bring
    // allbuyst whole, so the receiver replaces its list and does not append. dRec_LotSelfRwd has
    // wincop as a qint32 although the balances next to it are texts, so the two need different
    // handling when they are shown together.
    KQ_GNRL_LOTTERY_LIST(KQ_TRS_DECLARE)
};

// A score contest entry accepted: stakes and counts.
#define KQ_SCRCNTENTRY_FIELDS(X)                                                                                       \
    X(qint32, chstype)                                                                                                 \
    X(qint32, mnytype)                                                                                                 \
    X(QString, cntmny)                                                                                                 \
    X(QString, gdmny)                                                                                                  \
    X(QString, svmny)                                                                                                  \
    X(QString, cpmny)                                                                                                  \
    X(bool, issyssdmny)                                                                                                \
    X(qint32, sysusidallct)                                                                                            \
    X(qint32, sysusidrmct)                                                                                             \
    X(qint32, sysallsdct)                                                                                              \
    X(qint32, sysnowsdct)                                                                                              \
    X(qint32, rgsuscount)
// Carries a registration that was accepted, with the stake, the balances after payment and the
// numbers of participants. Its first six values are those of dRec_ScrCnt_Cancel, which lets a
// receiver share the code that updates stake and balances. The double-score counterpart has nine
// of these twelve values and therefore passes them as separate arguments.
struct TKQScrCntEntry
{
    // Missing from the double-score form are sysusidallct, sysusidrmct and rgsuscount. Counted
    // from 0, sysallsdct and sysnowsdct are at 9 and 10 here but are arguments 7 and 8 there. Code
    // that turns one form into the other has to leave the two values at 7 and 8 out and not merely
    // cut off the end.
    KQ_TRS_RECORD(KQ_SCRCNTENTRY_FIELDS)
};

// A score contest stage over: the user's place and reward.
#define KQ_SCRCNTSTAGE_FIELDS(X)                                                                                       \
    X(QString, cntseqid)                                                                                               \
    X(qint32, cntstg)                                                                                                  \
    X(bool, islststg)                                                                                                  \
    X(bool, isupd)                                                                                                     \
    X(qint32, uscntseq)                                                                                                \
    X(qint32, usowmnytp)                                                                                               \
    X(QString, cntmny)                                                                                                 \
    X(QString, gdmny)                                                                                                  \
    X(QString, svmny)                                                                                                  \
    X(QString, cpmny)                                                                                                  \
    X(qint32, rwddmd)
// Carries the end of a stage as it concerns the user: the place reached, whether this was the last
// stage, and what was won. usowmnytp gives the kind of money for cntmny, while rwddmd is a
// separate reward as a qint32. A receiver that closes the contest should do so on islststg and not
// merely because a stage has ended.
struct TKQScrCntStageOver
{
    // islststg and isupd are neighbouring bools at positions 2 and 3, followed by uscntseq and
    // usowmnytp as two qint32 values. The amounts at 6 to 9 keep the order used in TKQScrCntEntry,
    // the stake or reward first and then gold, silver and copper, so one routine can format them
    // for both records.
    KQ_TRS_RECORD(KQ_SCRCNTSTAGE_FIELDS)
};

// Score contests and statistics (amounts as decimal texts). The contest area takes
// the operations of the personal score contest that it answers alike (area/CFmZRArea.h).
#define KQ_GNRL_SCORECONTEST_AREA_LIST(X)                                                                              \
    X(dRec_ScrCnt_Active, (bool isactive), (isactive))                                                                 \
    X(dRec_ScrCnt_AppPtp, (const TKQScrCntEntry& st), (st))                                                            \
    X(dRec_ScrCnt_AppPtpError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                   \
    X(dRec_ScrCnt_Cancel,                                                                                              \
      (qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny, const QString& svmny,              \
       const QString& cpmny),                                                                                          \
      (chstype, mnytype, cntmny, gdmny, svmny, cpmny))                                                                 \
    X(dRec_ScrCnt_NewPsCnt,                                                                                            \
      (const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1, const QList<TKQZRGameInfo>& gmlst_2,   \
       const QList<TKQZRGameInfo>& gmlst_3),                                                                           \
      (cntid, nowrd, gmlst_1, gmlst_2, gmlst_3))                                                                       \
    X(dRec_ScrCnt_StgOver, (const TKQScrCntStageOver& st), (st))
// Includes the six operations of the area list in the middle of thirteen of its own, so the score
// contest interface has nineteen. An operation belongs in the area list when the contest area can
// answer it like the others there, and in this list otherwise. Moving one between the lists leaves
// the interface unchanged but alters the classes that expand the area list alone, and having one
// in both lists would declare it twice and not compile.
#define KQ_GNRL_SCORECONTEST_LIST(X)                                                                                   \
    X(dRec_IniScoreUs, (const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr), (usid, goscr, ccscr, icscr))   \
    X(dRec_IniScoreUs_Error, (qint32 errcode), (errcode))                                                              \
    X(rec_RgsStcInfo, (const QList<TZrCtRgsStsInfo>& rgslst), (rgslst))                                                \
    X(rec_RgsStcInfo, (const TZrCtRgsStsInfo& rgsif), (rgsif))                                                         \
    KQ_GNRL_SCORECONTEST_AREA_LIST(X)                                                                                  \
    X(dRec_ScrCnt_CancelError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                   \
    X(dRec_CntNm_CngGmStsChange,                                                                                       \
      (const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner, const QString& winscr),              \
      (cntid, gmseqid, gmsts, winner, winscr))                                                                         \
    X(dRec_PsScrCnt_Over, (const QString& cntid), (cntid))                                                             \
    X(dRec_GrpCnt_AppScrCt,                                                                                            \
      (qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct, const QStringList& uslist,           \
       qint32 rgscount),                                                                                               \
      (bchid, mnytp, mnycpt, nowfdct, uslist, rgscount))                                                               \
    X(dRec_GrpCnt_AppScrCtError, (qint32 errcode), (errcode))                                                          \
    X(dRec_GrpCnt_CnlScrCt, (qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct),               \
      (bchid, mnytp, mnycpt, nowfdct))                                                                                 \
    X(dRec_GrpCnt_CnlScrCtError, (qint32 errcode), (errcode))                                                          \
    X(dRec_GrpScrCnt_NewCt,                                                                                            \
      (const QString& cntid, qint32 nowrd, bool stgover, const QList<TKQZRCntGroupPtInfo>& gmlst_1,                    \
       const QList<TKQZRCntGroupPtInfo>& gmlst_2),                                                                     \
      (cntid, nowrd, stgover, gmlst_1, gmlst_2))                                                                       \
    X(dRec_GrpScrCnt_CtSfWin,                                                                                          \
      (const QString& cntid, qint32 bchid, qint32 winseq, qint32 mnytp, const QString& winmny, const QString& nowfd,   \
       qint32 rwddmd),                                                                                                 \
      (cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd))
// Takes personal and group score contests: initial scores, registration numbers, entry,
// cancellation, new rounds and the end. rec_RgsStcInfo has two forms, a complete list and one
// changed entry; the first replaces the numbers shown, the second updates one of them. The group
// operations start with a branch or contest id, and the fund in nowfdct is the state after the
// payment.
class TKQGnrlScoreContestReceiver
{
public:
    virtual ~TKQGnrlScoreContestReceiver() = default;
    // dRec_ScrCnt_AppPtpError comes from the area list but dRec_ScrCnt_CancelError does not, so a
    // class that expands the area list must deal with the second by other means. A new personal
    // round brings three game lists of one type and a new group round two lists of another type.
    // The numbers in their names are the sole hint to the order, so a handler must not merge them
    // before it has used it.
    KQ_GNRL_SCORECONTEST_LIST(KQ_TRS_DECLARE)
};

// Personal leagues.
#define KQ_GNRL_LEAGUE_LIST(X)                                                                                         \
    X(dRec_JSPSCnt_InfoLst, (const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist),                 \
      (cntinfo, ctslist))                                                                                              \
    X(dRec_JSPSCnt_CreateError, (qint32 errcode), (errcode))                                                           \
    X(dRec_JSPSCnt_Del, (const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel),               \
      (rootseqid, subseqid, allsubdel, jsdel))                                                                         \
    X(dRec_JSPSCnt_DelError, (qint32 errcode), (errcode))                                                              \
    X(dRec_JSPSCnt_StgMng, (const QString& rootseqid, const QString& subseqid, qint32 opeid),                          \
      (rootseqid, subseqid, opeid))                                                                                    \
    X(dRec_JSPSCnt_StgMngError, (qint32 errcode), (errcode))                                                           \
    X(dRec_JSPSCnt_GMActive, (const QString& rootseqid, const QString& subseqid, qint32 opeid),                        \
      (rootseqid, subseqid, opeid))                                                                                    \
    X(dRec_JSPSCnt_GMActiveError, (qint32 errcode), (errcode))                                                         \
    X(dRec_JSCnt_UpdInfo,                                                                                              \
      (const QString& ctrootseqid, const QString& ctsubseqid, const QString& allinfo, const QString& stginfo,          \
       const QString& subinfo),                                                                                        \
      (ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo))                                                            \
    X(dRec_JSCnt_UpdInfoError, (qint32 errcode), (errcode))                                                            \
    X(dRec_JSPSCnt_VtIfLst,                                                                                            \
      (const QString& rootseqid, const QString& subseqid, const QList<TKQZRCntUsVsTableInfo>& usvtlst),                \
      (rootseqid, subseqid, usvtlst))                                                                                  \
    X(dRec_JSPSCnt_VtIfLstError, (qint32 errcode), (errcode))                                                          \
    X(dRec_JSPSCnt_VtIfOpe,                                                                                            \
      (const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,                          \
       const QStringList& vtidlst),                                                                                    \
      (rootseqid, subseqid, opmk, vtnote, vtidlst))                                                                    \
    X(dRec_JSPSCnt_VtIfOpeError, (qint32 errcode), (errcode))                                                          \
    X(dRec_JSCnt_UsPtpInfo,                                                                                            \
      (const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& ciflst),                      \
      (usid, usnick, ciflst))                                                                                          \
    X(dRec_JSCnt_UsPtpInfoError, (qint32 errcode), (errcode))                                                          \
    X(dRec_JSCnt_UpdUsPtpInfo, (const QString& usid, const QString& usnick, const TKQZRCntUserJSClrPtInfo& cif),       \
      (usid, usnick, cif))                                                                                             \
    X(dRec_JSPSCnt_AppPt, (const QString& rootid, const QString& ctseqid), (rootid, ctseqid))                          \
    X(dRec_JSPSCnt_AppPtError, (const QString& rootid, qint32 errcode), (rootid, errcode))                             \
    X(dRec_JSPSCnt_RdyGm, (const QString& ctseqid), (ctseqid))                                                         \
    X(dRec_JSPSCnt_RdyGmError, (const QString& ctseqid, qint32 errcode), (ctseqid, errcode))                           \
    X(dRec_JSPSCnt_CnclRdyGm, (const QString& ctseqid), (ctseqid))                                                     \
    X(dRec_JSPSCnt_CnclRdyGmError, (const QString& ctseqid, qint32 errcode), (ctseqid, errcode))
// Takes personal leagues: lists and creation, management of stages, pairings, participation and
// readiness for a game. Most operations that concern one stage carry two ids, the root first and
// the sub-contest second. Both are texts, so a lookup with the wrong one would compile and find
// nothing. dRec_JSPSCnt_AppPt spells the same pair rootid and ctseqid.
class TKQGnrlLeagueReceiver
{
public:
    virtual ~TKQGnrlLeagueReceiver() = default;
    // Of the eleven errors eight have just a code, while those for participation and readiness
    // name the contest, so several contests can be handled at a time there. dRec_JSPSCnt_Del
    // closes with two bools, allsubdel and then jsdel, that widen the deletion; both have to be
    // tested before the receiver removes a single entry. Pairings use TKQZRCntUsVsTableInfo, not
    // the group record of the group league family.
    KQ_GNRL_LEAGUE_LIST(KQ_TRS_DECLARE)
};

// Contest user, result and registration lists (records and lists stay the caller's).
#define KQ_GNRL_CONTESTLIST_LIST(X)                                                                                    \
    X(dRec_CntUsListInfo, (const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst), (cntid, uslst))             \
    X(dRec_CntJSPSRstListInfo, (const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst), (cntid, uslst))        \
    X(dRec_CntJSGRPRstListInfo, (const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& uslst), (cntid, uslst))      \
    X(dRec_ZRCntPSJSUpdAt, (const TKQZRContestInfo& subcntinfo), (subcntinfo))                                         \
    X(dRec_JSCnt_PSLastGmOverChpIf,                                                                                    \
      (const QString& cntid, const TKQZRCsmCntUserInfo& us1obj, const TKQZRCsmCntUserInfo& us2obj),                    \
      (cntid, us1obj, us2obj))                                                                                         \
    X(dRec_GrpScrRgsList, (const QList<TZrGrpCtRgsInfo>& rgslst), (rgslst))
// Takes lists that belong to a contest: users, results and registrations. The personal lists for
// users and for results have one signature, so just the operation name tells a receiver whether it
// holds participants or final places. Group results use TKQZRCntUntJSGrpInfo instead and cannot be
// mixed up with them.
class TKQGnrlContestListReceiver
{
public:
    virtual ~TKQGnrlContestListReceiver() = default;
    // dRec_JSCnt_PSLastGmOverChpIf brings two player records of one type, us1obj and us2obj, after
    // a last game. Their order is that of the message and nothing in the signature says that the
    // first is the winner, so an implementation should decide from the records' contents.
    // dRec_ZRCntPSJSUpdAt brings one sub-contest, which replaces the known one with the same id.
    KQ_GNRL_CONTESTLIST_LIST(KQ_TRS_DECLARE)
};

// A contest game whose room has not started.
#define KQ_ZRGMWAITING_FIELDS(X)                                                                                       \
    KQ_ZRGM_PLAYERS_FIELDS(X)                                                                                          \
    X(qint32, dwsdct)                                                                                                  \
    X(bool, iaaddgm)                                                                                                   \
    X(bool, isneedag)                                                                                                  \
    X(QStringList, uslist)
// Carries a contest game while its room is still waiting. It begins with the player fields that
// the state of a Go contest room has as well, so one routine can show the players before and after
// the start if it works on those names. The record belongs to the general bean because waiting
// does not depend on the kind of game.
struct TKQZRGmWaitingGame
{
    // After the shared player fields come four of its own: one qint32, two bools and the list of
    // users. The shared list is kept in one place and expanded here and in the contest room
    // record, so a field added there widens both, and the receivers of both have to be looked at
    // even when the change was meant for one.
    KQ_TRS_RECORD(KQ_ZRGMWAITING_FIELDS)
};

// Contest games: flow (lists stay the caller's).
#define KQ_GNRL_CONTESTFLOW_LIST(X)                                                                                    \
    X(dRec_ZRGm_GmReady, (qint32 rmid, qint32 sctm, bool isaddgm), (rmid, sctm, isaddgm))                              \
    X(dRec_ZRGm_GmGusFst, (qint32 rmid, bool isptqst), (rmid, isptqst))                                                \
    X(dRec_ZRGm_GmStart,                                                                                               \
      (qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm, qint32 stmall, qint32 stmstp,           \
       qint32 stmsnd, qint32 stmcut),                                                                                  \
      (rmid, gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut))                                                  \
    X(dRec_ZRGm_GmRmNotSt, (const TKQZRGmWaitingGame& st), (st))
// Takes a contest game up to its start: readiness, the guess for the first move, the start itself,
// and the state of a room that has not started. dRec_ZRGm_GmRmNotSt gives a complete picture to
// somebody who enters while the room waits, whereas the other three report single steps to those
// already there.
class TKQGnrlContestFlowReceiver
{
public:
    virtual ~TKQGnrlContestFlowReceiver() = default;
    // dRec_ZRGm_GmStart has eight values; the last four are clock settings as qint32 in the order
    // stmall, stmstp, stmsnd, stmcut. dRec_CmC_GmTmUpd in the custom contest family lists its four
    // clock values in the matching order alltm, stptm, sndtm, sdct, so they can be passed along
    // one by one in that sequence. isaddgm stands before them here and last in dRec_ZRGm_GmReady.
    KQ_GNRL_CONTESTFLOW_LIST(KQ_TRS_DECLARE)
};

// Group leagues and group contest entries.
#define KQ_GNRL_GROUPLEAGUE_LIST(X)                                                                                    \
    X(dRec_JSGrpCnt_InfoLst, (const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist),                \
      (cntinfo, ctslist))                                                                                              \
    X(dRec_JSGrpCnt_CreateError, (qint32 errcode), (errcode))                                                          \
    X(dRec_JSGRPCnt_GRPVtRstIf,                                                                                        \
      (const QString& cntid, const QString& gpvtseqid, qint32 vtstus, qint32 vtwinner, const QString& winscr),         \
      (cntid, gpvtseqid, vtstus, vtwinner, winscr))                                                                    \
    X(dRec_JSGRPCnt_Del, (const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel),              \
      (rootseqid, subseqid, allsubdel, jsdel))                                                                         \
    X(dRec_JSGRPCnt_DelError, (qint32 errcode), (errcode))                                                             \
    X(dRec_JSGRPCnt_StgMng, (const QString& rootseqid, const QString& subseqid, qint32 opeid),                         \
      (rootseqid, subseqid, opeid))                                                                                    \
    X(dRec_JSGRPCnt_StgMngError, (qint32 errcode), (errcode))                                                          \
    X(dRec_JSGRPCnt_VtIfLst,                                                                                           \
      (const QString& rootseqid, const QString& subseqid, const QList<TKQZRCntGrpVsTableInfo>& usvtlst),               \
      (rootseqid, subseqid, usvtlst))                                                                                  \
    X(dRec_JSGRPCnt_VtIfLstError, (qint32 errcode), (errcode))                                                         \
    X(dRec_JsCtGrpVt_ClrUsVtInfo,                                                                                      \
      (const QString& cntid, const QString& gpvtbid, const QList<TKQZRCntUsVsTableInfo>& usvtlst),                     \
      (cntid, gpvtbid, usvtlst))                                                                                       \
    X(dRec_JSGRPCnt_VtIfOpe,                                                                                           \
      (const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,                          \
       const QStringList& vtidlst),                                                                                    \
      (rootseqid, subseqid, opmk, vtnote, vtidlst))                                                                    \
    X(dRec_JSGRPCnt_VtIfOpeError, (qint32 errcode), (errcode))                                                         \
    X(dRec_JSGRPCnt_VtIfChg,                                                                                           \
      (const QString& rootid, const QString& cntseqid, const QString& vtbseqid, qint32 winner, const QString& winscr), \
      (rootid, cntseqid, vtbseqid, winner, winscr))                                                                    \
    X(dRec_GrpCnt_JSCtInfo, (const QList<TKQGrpBchCntClrInfo>& grpnwlst), (grpnwlst))                                  \
    X(dRec_GrpCnt_HisInfo, (const TKQGrpCntHisInfo& grphisinfo), (grphisinfo))                                         \
    X(dRec_GrpCnt_AppJSPtp, (const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid),                  \
      (rootid, cnid, grpid, bchid))                                                                                    \
    X(dRec_GrpCnt_AppJSPtpError, (qint32 errcode), (errcode))                                                          \
    X(dRec_GrpCnt_AppUsVtp,                                                                                            \
      (const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid, const QStringList& usidlst),            \
      (rootid, cnid, grpid, bchid, usidlst))                                                                           \
    X(dRec_GrpCnt_AppUsVtpError, (qint32 errcode), (errcode))
// Takes the leagues played between groups, on two levels: pairings of groups and, below each, the
// games of single users. The seven errors have nothing but errcode, so a refusal is to be matched
// with the last request of its kind. Much of the family mirrors the personal leagues, with
// TKQZRCntGrpVsTableInfo as the record of a pairing.
class TKQGnrlGroupLeagueReceiver
{
public:
    virtual ~TKQGnrlGroupLeagueReceiver() = default;
    // dRec_JSGRPCnt_VtIfLst brings group pairings and dRec_JsCtGrpVt_ClrUsVtInfo the user games of
    // one of them, with gpvtbid as the link. Where a group and a branch both appear, grpid comes
    // before bchid, and both are qint32. The winner is a qint32 in this family, whereas
    // dRec_CmC_GdbNmOverOk has it as a text, so results from the two cannot share a comparison.
    KQ_GNRL_GROUPLEAGUE_LIST(KQ_TRS_DECLARE)
};

// Double-score contests and the user's contest state (money as decimal texts;
// records and lists stay the caller's). The contest area takes these operations alike
// (beans/CKQGnrlDbScrBean.h), all but the refusal of a game, which goes to its room.
#define KQ_GNRL_DOUBLESCORE_AREA_LIST(X)                                                                               \
    X(dRec_DBScrCnt_AppPtp,                                                                                            \
      (qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny, const QString& svmny,              \
       const QString& cpmny, bool issyssdmny, qint32 sysallsdct, qint32 sysnowsdct),                                   \
      (chstype, mnytype, cntmny, gdmny, svmny, cpmny, issyssdmny, sysallsdct, sysnowsdct))                             \
    /* Registration accepted, without money details. */                                                                \
    X(dRec_DBScrCnt_AppPtp, (qint32 chstype), (chstype))                                                               \
    X(dRec_DBScrCnt_AppPtpError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                 \
    X(dRec_DBScrCnt_Cancel,                                                                                            \
      (qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny, const QString& svmny,              \
       const QString& cpmny),                                                                                          \
      (chstype, mnytype, cntmny, gdmny, svmny, cpmny))                                                                 \
    /* Cancellation accepted, without money details. */                                                                \
    X(dRec_DBScrCnt_Cancel, (qint32 chstype), (chstype))                                                               \
    X(dRec_DBScrCnt_CancelError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                 \
    X(dRec_NewDBScrCnt, (const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo), (dbcntif, dbgminfo))         \
    X(dRec_SelfDBScrCntOver,                                                                                           \
      (const QString& cntseqid, const QString& gmid, qint32 selfiswin, qint32 usowmnytp, const QString& cntmny,        \
       const QString& gdmny, const QString& svmny, const QString& cpmny),                                              \
      (cntseqid, gmid, selfiswin, usowmnytp, cntmny, gdmny, svmny, cpmny))                                             \
    X(dRec_DBScrCnt_Over, (const QString& cntid), (cntid))                                                             \
    X(dRec_GrpScrCnt_DelCt, (const QString& cntid), (cntid))                                                           \
    X(dRec_ZRCnt_AllNowIfUsLogin,                                                                                      \
      (const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,               \
       const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,                   \
       const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,                                  \
       const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,                 \
       const QList<TKQZRGameInfo>& csmgmlst),                                                                          \
      (psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst, selfpsjsctptlst, csmctlst, csmgmlst))    \
    X(dRec_PsScrCnt_SelfCtScrChg, (qint32 chstype, qint32 nowscr), (chstype, nowscr))                                  \
    X(dRec_JSPSCnt_PtpSelfChange, (const QString& rootid, const QString& cntid, qint32 gmscr, qint32 jsscr),           \
      (rootid, cntid, gmscr, jsscr))
// Adds to the thirteen operations of the area list the one that is answered by a game room. A
// class that expands the area list alone does not declare dRec_UsRjtGm, while a class that
// implements the interface does. A new operation goes here and not into the area list when it has
// to reach a particular room, since rmid would mean nothing to the contest area.
#define KQ_GNRL_DOUBLESCORE_LIST(X)                                                                                    \
    KQ_GNRL_DOUBLESCORE_AREA_LIST(X)                                                                                   \
    /* The opponent refused the double-score game of room rmid. */                                                     \
    X(dRec_UsRjtGm, (qint32 rmid, const QString& ctseqid), (rmid, ctseqid))
// Takes double-score contests and the user's overall contest state. Registration and cancellation
// each have a detailed form and one with chstype alone. The short form says nothing about money,
// so a receiver keeps the balances it shows and must not reset them. The end comes in two
// operations as well, one with the user's own result and reward and one that just names the
// contest.
class TKQGnrlDoubleScoreReceiver
{
public:
    virtual ~TKQGnrlDoubleScoreReceiver() = default;
    // dRec_ZRCnt_AllNowIfUsLogin has nine lists, three of them of type QList<TKQZRGameInfo>: the
    // personal league games at position 4, the group league games at 5 and the custom contest
    // games at 8. Exchanging those three would compile; the other six have element types that
    // differ from one another. It gives the whole state, so a receiver clears what it had before
    // it takes the lists over.
    KQ_GNRL_DOUBLESCORE_LIST(KQ_TRS_DECLARE)
};

// ---- the Go transaction bean (`TKQGoTrsBean`) ----

// A watched game in play.
#define KQ_GO_WATCHPLAYING_FIELDS(X)                                                                                   \
    X(qint32, roomid)                                                                                                  \
    X(TKQGOGameRuleInfo, gmrule)                                                                                       \
    X(QList<TKQGoStone>, strec)                                                                                        \
    X(QStringList, uslist)                                                                                             \
    X(QString, rmowner)                                                                                                \
    X(QString, rmrival)                                                                                                \
    X(QString, bknick)                                                                                                 \
    X(QString, wtnick)                                                                                                 \
    X(qint32, bklevel)                                                                                                 \
    X(qint32, wtlevel)                                                                                                 \
    X(bool, owisBlack)                                                                                                 \
    X(qint32, bkbstm)                                                                                                  \
    X(qint32, wtbstm)                                                                                                  \
    X(qint32, bksecct)                                                                                                 \
    X(qint32, wtsecct)
// Carries the fifteen values with which a watcher joins a game in play. The players appear twice,
// as rmowner and rmrival and as the black and white nicknames, and owisBlack is the field that
// connects the two views. The stones in strec have to be applied in list order, as a later stone
// may capture earlier ones.
struct TKQGoWatchPlaying
{
    // Black and white alternate value by value here: at 11 to 14 come bkbstm, wtbstm, bksecct,
    // wtsecct. TKQGoVirtualGameState and TKQGoOwnComeBack list both clock values of black first
    // and then those of white. All of them are qint32, so copying by position from one record to
    // another would mix up a time and a count.
    KQ_TRS_RECORD(KQ_GO_WATCHPLAYING_FIELDS)
};

// A finished game as a watcher or a review room shows it.
#define KQ_GO_GAMEOVER_FIELDS(X)                                                                                       \
    X(qint32, roomid)                                                                                                  \
    X(TKQGOGameRuleInfo, gmrule)                                                                                       \
    X(QString, bknick)                                                                                                 \
    X(QString, wtnick)                                                                                                 \
    X(qint32, bklevel)                                                                                                 \
    X(qint32, wtlevel)                                                                                                 \
    X(QString, winner)                                                                                                 \
    X(QString, winscor)                                                                                                \
    X(QList<TKQGoStone>, strec)                                                                                        \
    X(QStringList, uslist)

// A watched game that is over.
#define KQ_GO_WATCHOVER_FIELDS(X)                                                                                      \
    KQ_GO_GAMEOVER_FIELDS(X)                                                                                           \
    X(QString, ownid)
// Carries a finished game for a watcher: the ten values shared with the review records and then
// ownid. Compared with the record of a game in play it has a winner and a score in place of
// clocks, and no owner or rival, so a window built from it must not expect to start a clock or to
// know who owns the room.
struct TKQGoWatchOver
{
    // The shared part comes first and ownid is appended at position 10, where the review record
    // has rmowner. Both are texts, so the type does not show the difference between the two
    // records; the name does. The level fields are qint32, as in the record of a game in play, and
    // unlike the text levels of virtual and broadcast games.
    KQ_TRS_RECORD(KQ_GO_WATCHOVER_FIELDS)
};

// Watch rooms.
#define KQ_GO_WATCH_LIST(X)                                                                                            \
    X(dotrs_GoCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& ownid),                        \
      (roomid, uslist, ownid))                                                                                         \
    X(dotrs_GoCrtLkOnGmRmSAT, (const TKQGoWatchPlaying& st), (st))                                                     \
    X(dotrs_GoCrtLkOnGmRmOVR, (const TKQGoWatchOver& st), (st))                                                        \
    X(dotrs_GoRecGmConsultLKON,                                                                                        \
      (qint32 roomid, const QString& bkuserid, const QString& wtuserid, const TKQGOGameRuleInfo& gmrule),              \
      (roomid, bkuserid, wtuserid, gmrule))
// Creates a watching room in the state the game is in: waiting, playing or over, with one
// operation for each. A receiver gets one of the three when the user enters and the watching
// family of the main window afterwards, so the room should exist before those relays are applied.
// The fourth operation brings the agreed rules and players to a room that is already there.
class TKQGoWatchReceiver
{
public:
    virtual ~TKQGoWatchReceiver() = default;
    // dotrs_GoCrtLkOnGmRmRDY has its three values as arguments, with the user list before ownid,
    // while the other two states use records in which the names are members. In
    // dotrs_GoRecGmConsultLKON the black player's id comes before the white one's, both texts, and
    // the rules follow as a record that is read whole or not at all.
    KQ_GO_WATCH_LIST(KQ_TRS_DECLARE)
};

// Record lists of a room.
#define KQ_GO_ROOMRECORDS_LIST(X)                                                                                      \
    X(dts_GOSclRspQPLIST, (const QString& usid, qint32 rmid, const QList<KQGoSGF_Info>& sgflist),                      \
      (usid, rmid, sgflist))                                                                                           \
    X(dts_GOSclRspQPINFO, (qint32 rmid, const QString& qpinfo), (rmid, qpinfo))
// Takes the list of a user's game records and the content of one of them for a given room. It is
// the room's counterpart to the record operations of the main window, which have no rmid, so the
// same request can be answered to a dialog or to a lesson room depending on the family.
class TKQGoRoomRecordsReceiver
{
public:
    virtual ~TKQGoRoomRecordsReceiver() = default;
    // The list has usid first and the room second, while the content starts with the room and does
    // not name the user. Read without places, rmid is thus element 1 for one and element 0 for the
    // other. An empty list is a proper answer that reaches the receiver, so it can be shown as no
    // records found.
    KQ_GO_ROOMRECORDS_LIST(KQ_TRS_DECLARE)
};

// A virtual game room entered again.
#define KQ_GO_VIRTUALGAME_FIELDS(X)                                                                                    \
    X(qint32, rmid)                                                                                                    \
    X(QString, bkname)                                                                                                 \
    X(QString, bkfcid)                                                                                                 \
    X(QString, bklevel)                                                                                                \
    X(QString, wtname)                                                                                                 \
    X(QString, wtfcid)                                                                                                 \
    X(QString, wtlevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, lmtm)                                                                                                    \
    X(qint32, lmsec)                                                                                                   \
    X(qint32, secct)                                                                                                   \
    X(QString, bkyet)                                                                                                  \
    X(QString, gmotherinfo)                                                                                            \
    X(qint32, gmstmod)                                                                                                 \
    X(bool, qpsvd)                                                                                                     \
    X(QString, gmresult)                                                                                               \
    X(QString, aubocusid)                                                                                              \
    X(qint32, bktm)                                                                                                    \
    X(qint32, bksct)                                                                                                   \
    X(qint32, wttm)                                                                                                    \
    X(qint32, wtsct)                                                                                                   \
    X(QList<TKQGoStone>, strec)
// Carries a virtual game in twenty-two values for somebody who enters its room again. The players
// are plain descriptions, with names, picture ids and levels as texts, and not users with an id
// that could be looked up. gmstmod tells how far the game has come, and gmresult has meaning only
// together with it.
struct TKQGoVirtualGameState
{
    // The clock settings lmtm, lmsec and secct at positions 8 to 10 are the rules, whereas bktm,
    // bksct, wttm and wtsct at 17 to 20 are what remains. Confusing the first group with the
    // second gives full clocks on coming back. The remaining values are grouped by player, black's
    // time and count and then white's.
    KQ_TRS_RECORD(KQ_GO_VIRTUALGAME_FIELDS)
};

// Virtual games.
#define KQ_GO_VIRTUALGAME_LIST(X)                                                                                      \
    X(dts_GORspCrtVRGmRm, (qint32 rmid), (rmid))                                                                       \
    X(dts_GORspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                     \
    X(dts_GORspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                      \
    X(dts_GORspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_GORspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_GORspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))                                      \
    X(dts_GORspVRGmCmAgn, (const TKQGoVirtualGameState& st), (st))
// Takes the answers for a virtual game that the user runs: room creation, changed details, start,
// end, saving, a helper's authorisation, and the return to the room. These are answers to the
// user's own requests, so a receiver may enable its next step on them, and should keep the former
// state when isok is false.
class TKQGoVirtualGameReceiver
{
public:
    virtual ~TKQGoVirtualGameReceiver() = default;
    // Four operations have the form (rmid, isok), and an entry that names the wrong one of them
    // would compile. dts_GORspCrtVRGmRm has no isok: its room id is the news, and what a refusal
    // looks like is not to be seen from the signature. In dts_GORspVRGmCmAgn the id of the helper
    // comes as aubocusid in the record.
    KQ_GO_VIRTUALGAME_LIST(KQ_TRS_DECLARE)
};

// The own game on coming back.
#define KQ_GO_OWNCOMEBACK_FIELDS(X)                                                                                    \
    X(qint32, rmid)                                                                                                    \
    X(qint32, bkltm)                                                                                                   \
    X(qint32, bklsct)                                                                                                  \
    X(qint32, wtltm)                                                                                                   \
    X(qint32, wtlsct)                                                                                                  \
    X(QString, turnuser)                                                                                               \
    X(bool, isowner)                                                                                                   \
    X(QString, tgtuser)                                                                                                \
    X(qint32, stfcut)                                                                                                  \
    X(TKQGOGameRuleInfo, gmrule)                                                                                       \
    X(QList<TKQGoStone>, strec)                                                                                        \
    X(QStringList, uslist)
// Carries twelve values for a player who returns to the own game: both clocks, whose turn it is,
// the role in the room, the rules, the stones and the users. With them the room can be built anew
// without anything kept from before the break, which is needed when the program itself was started
// again.
struct TKQGoOwnComeBack
{
    // The first five values are the room and the clocks, black before white with time before
    // count, exactly as in dotrs_GoUsCmBackToGmOther, so one routine can set the clocks for both
    // cases. isowner and tgtuser describe the game from the returning player's side; the other
    // form gives rmowner instead.
    KQ_TRS_RECORD(KQ_GO_OWNCOMEBACK_FIELDS)
};

// Disconnection.
#define KQ_GO_DISCONNECT_LIST(X)                                                                                       \
    X(dotrs_GoUsCmBackToGmSelf, (const TKQGoOwnComeBack& st), (st))                                                    \
    X(dotrs_GoUsCmBackToGmOther,                                                                                       \
      (qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& rmowner,                  \
       const QString& uslogin, const QString& turnuser),                                                               \
      (rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser))
// Takes a return after a lost connection from two sides: for the user who comes back and for the
// others in the room. The first needs the complete state in a record, the second just the clocks
// and the names, since those who stayed still have the board. Both give the clocks as they stand
// now, so a countdown begun for the absence ends here.
class TKQGoDisconnectReceiver
{
public:
    virtual ~TKQGoDisconnectReceiver() = default;
    // dotrs_GoUsCmBackToGmOther closes with three texts, rmowner, uslogin and turnuser, in that
    // order. uslogin is who came back and turnuser is whose clock runs next, and these may be two
    // different people. Starting the clock for the wrong one of them would not be noticed by the
    // compiler, so the names deserve a look when the call is changed.
    KQ_GO_DISCONNECT_LIST(KQ_TRS_DECLARE)
};

// A review room while the game's moves are shown.
#define KQ_GO_REVIEW_FIELDS(X)                                                                                         \
    KQ_GO_GAMEOVER_FIELDS(X)                                                                                           \
    X(QString, rmowner)                                                                                                \
    X(QString, bdchuser)                                                                                               \
    X(qint32, stidx)
// Carries a review room to somebody who enters while the moves of the game are shown. To the ten
// values of a finished game it adds the owner, the user who controls the board and the index of
// the move shown. The stones are those of the whole game, so stidx decides how many of them are on
// the board.
struct TKQGoReviewState
{
    // The three additions are at positions 10 to 12. Since the study record below is made from
    // this field list plus two lists, a field added here appears there as well, in front of the
    // study stones. rmowner and bdchuser are separate because control can be handed on, as
    // fupan_RecToOwnDiscuss does while the room is open.
    KQ_TRS_RECORD(KQ_GO_REVIEW_FIELDS)
};

// A review room in study mode, with the study stones and marks.
#define KQ_GO_REVIEWSTUDY_FIELDS(X)                                                                                    \
    KQ_GO_REVIEW_FIELDS(X)                                                                                             \
    X(QList<TKQGoStone>, strecd)                                                                                       \
    X(QList<Stone_Mark>, mkrecd)
// Carries a review room in which study stones have been laid on top of the game. The values of the
// plain review stay valid: the board is the game up to stidx and then the study stones and marks
// over it. Going back to the plain review therefore needs nothing more than dropping the two added
// lists.
struct TKQGoReviewStudyState
{
    // strec at position 8 holds the stones of the game and strecd at 13 those of the study. The
    // names differ by one letter and the types agree, so a mix-up compiles and shows the wrong
    // stones. mkrecd at 14 holds the marks, which belong to the study position and have no
    // counterpart in the game itself.
    KQ_TRS_RECORD(KQ_GO_REVIEWSTUDY_FIELDS)
};

// Review state for a user entering.
#define KQ_GO_REVIEW_LIST(X)                                                                                           \
    X(dotrs_GoCrtLkOnGmRmRStdSng, (const TKQGoReviewState& st), (st))                                                  \
    X(dotrs_GoCrtLkOnGmRmRStdPly, (const TKQGoReviewStudyState& st), (st))
// Delivers the state of a review to a user who enters, with one operation for each of two modes.
// Later changes arrive through the review family of the main window, so the room built here has to
// accept steps, stones and marks from there. A change between the modes is reported by that family
// too, and not by calling these operations again.
class TKQGoReviewReceiver
{
public:
    virtual ~TKQGoReviewReceiver() = default;
    // The operations take different record types, and since TKQGoReviewStudyState is not derived
    // from TKQGoReviewState the one cannot be passed for the other. Code for the common thirteen
    // values has to be a template or work on the members one by one. The names differ as well, so
    // entries can take the addresses without KQLay::Of.
    KQ_GO_REVIEW_LIST(KQ_TRS_DECLARE)
};

// The players and clock settings of a broadcast game.
#define KQ_GO_BOCGAME_FIELDS(X)                                                                                        \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, wtnick)                                                                                                 \
    X(QString, wtfaceid)                                                                                               \
    X(QString, wtlevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, bkyet)                                                                                                  \
    X(QString, gmotherinfo)

// The clocks of a broadcast game and its posted diagrams.
#define KQ_GO_BOCCLOCKS_FIELDS(X)                                                                                      \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)                                                                                                   \
    X(qint32, wtlftm)                                                                                                  \
    X(qint32, wtsct)                                                                                                   \
    X(QList<TKQZerinSmcDgm>, bcsdgmlist)

// A broadcast room.
#define KQ_GO_BOCROOM_FIELDS(X)                                                                                        \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_GO_BOCGAME_FIELDS(X)                                                                                            \
    X(qint32, gmnowstatus)                                                                                             \
    X(QList<TKQGoStone>, strec)                                                                                        \
    KQ_GO_BOCCLOCKS_FIELDS(X)
// Carries a broadcast room in twenty-one values: the ids, the players and rules, the state of the
// game, the stones, the clocks and the diagrams. Two rooms are named, rlyrmid and rmid; both are
// qint32 and neighbours. The later operations of the broadcast family carry rmid, so that is the
// one by which a receiver has to find the window.
struct TKQGoBocRoom
{
    // Three blocks make up the list: the twelve game fields at positions 2 to 13 and the five
    // clock fields at 16 to 20 are shared lists, with gmnowstatus and strec between them. The
    // shared lists keep the members equal in the three room records, so code for players and
    // clocks can be written once as a template.
    KQ_TRS_RECORD(KQ_GO_BOCROOM_FIELDS)
};

// A broadcast room as its commentator enters again.
#define KQ_GO_BOCMANAGER_FIELDS(X)                                                                                     \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_GO_BOCGAME_FIELDS(X)                                                                                            \
    X(QString, gmrstinfo)                                                                                              \
    X(qint32, gmnowstatus)                                                                                             \
    X(QStringList, uslist)                                                                                             \
    X(QList<TKQGoStone>, strec)                                                                                        \
    KQ_GO_BOCCLOCKS_FIELDS(X)
// Carries the room to its commentator on coming back. Compared with the ordinary broadcast room it
// has two more values, the result text gmrstinfo and the list of users. It has no separate
// commentary position, whereas the audience record does bring the commentator's stones and marks.
struct TKQGoBocManagerRoom
{
    // gmrstinfo comes in front of gmnowstatus, which moves the state to position 15, and with
    // uslist at 16 the stones are at 17 and the clocks at 18 to 22. In TKQGoBocRoom the stones are
    // at 15. A test that compares the records by position must allow for this shift of one and
    // then two.
    KQ_TRS_RECORD(KQ_GO_BOCMANAGER_FIELDS)
};

// A broadcast room of the audience, with the commentator's board.
#define KQ_GO_BOCAUDIENCE_FIELDS(X)                                                                                    \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_GO_BOCGAME_FIELDS(X)                                                                                            \
    KQ_BOC_AUDIENCE_FIELDS(X)                                                                                          \
    X(QList<TKQGoStone>, bcstlist)                                                                                     \
    X(QList<Stone_Mark>, mkrecd)                                                                                       \
    X(QStringList, uslist)                                                                                             \
    X(QList<TKQGoStone>, strec)                                                                                        \
    KQ_GO_BOCCLOCKS_FIELDS(X)
// Carries the room to a viewer, with the commentator's board in addition to the game. Two
// positions are thus in play, the game in strec and the commentary in bcstlist with its marks, and
// a window has to keep them apart because moves of the game and steps of the commentator arrive by
// different operations afterwards.
struct TKQGoBocAudienceRoom
{
    // Between the game fields and the stone lists stands a shared audience block, taken over
    // whole. bcstlist and strec have one type but are separated by the marks and the users, so the
    // commentary stones come first and the game's stones later. A field added to the audience
    // block changes the place of everything from bcstlist on.
    KQ_TRS_RECORD(KQ_GO_BOCAUDIENCE_FIELDS)
};

// A broadcast game's players and clock settings.
#define KQ_GO_BOCGAMEINFO_FIELDS(X)                                                                                    \
    X(qint32, rmid)                                                                                                    \
    KQ_GO_BOCGAME_FIELDS(X)
// Carries changed details of a running broadcast. It has just rmid in front of the game fields and
// no rlyrmid, thirteen values in all, and neither stones nor clocks, so a receiver updates names
// and rules and leaves the board and the remaining times untouched.
struct TKQGoBocGameInfo
{
    // With one id in front, the game fields are at 1 to 12, while in the room records they are at
    // 2 to 13. They arrive as a full set and not as a list of changes, so a value that is empty
    // here replaces the former one and is not to be read as unchanged.
    KQ_TRS_RECORD(KQ_GO_BOCGAMEINFO_FIELDS)
};

// Broadcast rooms.
#define KQ_GO_BROADCAST_LIST(X)                                                                                        \
    X(dts_GOCrtVRBocRoom, (const TKQGoBocRoom& st), (st))                                                              \
    X(dts_GORspBocMngCnBoc, (const TKQGoBocManagerRoom& st), (st))                                                     \
    X(dts_GOCrtVRBocLkOnRoom, (const TKQGoBocAudienceRoom& st), (st))                                                  \
    X(dts_GORspBOCGmInfoChange, (const TKQGoBocGameInfo& st), (st))                                                    \
    X(dts_GORspBOCGmStart, (qint32 rmid), (rmid))                                                                      \
    X(dts_GORspBOCGoStep,                                                                                              \
      (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct, qint32 wtlftm, qint32 wtsct), \
      (rmid, posx, posy, stcol, bklftm, bksct, wtlftm, wtsct))                                                         \
    X(dts_GORspBOCRegtOne, (qint32 rmid), (rmid))                                                                      \
    X(dts_GORspBOCPassOne, (qint32 rmid), (rmid))                                                                      \
    X(dts_GORspBocGmOver, (qint32 rmid, const QString& gmrst, const QString& gmotherinfo), (rmid, gmrst, gmotherinfo)) \
    X(dts_GORspBOCMngChgSts, (qint32 rmid, qint32 nowsts, qint32 stidx), (rmid, nowsts, stidx))                        \
    X(dts_GORspBOCMngGoStep, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol), (rmid, posx, posy, stcol))         \
    X(dts_GORspBOCMngAddMark, (qint32 rmid, qint32 posx, qint32 posy, QChar admk), (rmid, posx, posy, admk))           \
    X(dts_GORspBOCMngClrMark, (qint32 rmid), (rmid))                                                                   \
    X(dts_GORspBOCMngBkOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_GORspBOCMngBk5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_GORspBOCMngBkSt, (qint32 rmid), (rmid))                                                                      \
    X(dts_GORspBOCMngGNOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_GORspBOCMngGN5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_GORspBOCMngGNLst, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_GORspBOCMngJump, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                 \
    X(dts_GORspBOCMngScmDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))                              \
    X(dts_GORspBOCMngMtExtRm, (qint32 rmid), (rmid))                                                                   \
    X(dts_GORspBOCMngDelExtRm, (qint32 rmid), (rmid))                                                                  \
    X(dts_GORspBOCMngCnBocLkOn, (qint32 rmid, const QString& usid), (rmid, usid))
// Takes a broadcast game from its room to its end, together with the commentator's actions on the
// separate board. The operations with BOCMng or BocMng in their names concern the commentator, the
// others the game. Six of the step operations carry the resulting index stidx, so a receiver sets
// the position from it instead of counting, and a repeated or lost step does no lasting harm.
class TKQGoBroadcastReceiver
{
public:
    virtual ~TKQGoBroadcastReceiver() = default;
    // dts_GORspBOCMngBkSt is the step without an index, since the start is a fixed position.
    // dts_GORspBOCGoStep adds both clocks to the stone, black's two values before white's;
    // dts_GORspBOCMngGoStep brings room, x, y and colour and leaves the clocks alone. Spelling
    // varies between BOC and Boc within the list, so an entry has to copy the name exactly.
    KQ_GO_BROADCAST_LIST(KQ_TRS_DECLARE)
};

// Relayed-game records.
#define KQ_GO_RELAYEDRECORDS_LIST(X)                                                                                   \
    X(dts_GORspVRGmQPList, (qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist), (rmid, sgflist))                  \
    X(dts_GORspBocQPList, (qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist), (rmid, sgflist))                   \
    X(dts_GORspVRGmQPInfo, (qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist),              \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_GORspBocQPInfo, (qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist),               \
      (rmid, qpinfo, bcsdgmlist))
// Takes saved records of relayed games, for virtual games and for broadcasts. The two kinds have
// operations with equal signatures, both for the list and for the content, so a receiver can serve
// them with one routine but an entry table can also exchange them unnoticed. Each operation starts
// with the room that asked.
class TKQGoRelayedRecordsReceiver
{
public:
    virtual ~TKQGoRelayedRecordsReceiver() = default;
    // The content comes as a record text together with the diagrams posted during the game. If the
    // diagram list is read by the plain QList reader, a single diagram without its five fields
    // suppresses the call and the record text is lost with it, whereas an empty diagram list is
    // readable and lets the text through.
    KQ_GO_RELAYEDRECORDS_LIST(KQ_TRS_DECLARE)
};

// A contest play room's state.
#define KQ_GO_CONTESTROOM_FIELDS(X)                                                                                    \
    KQ_ZRGM_PLAYERS_FIELDS(X)                                                                                          \
    KQ_ZRGM_SIDES_FIELDS(X)                                                                                            \
    X(qint32, us1sdct)                                                                                                 \
    X(qint32, us2sdct)                                                                                                 \
    KQ_ZRGM_PROGRESS_FIELDS(X)                                                                                         \
    X(QList<TKQGoStone>, stids)                                                                                        \
    X(QStringList, uslist)
// Carries a contest room in play, put together from three shared blocks for the players, the sides
// and the progress, and four fields of its own. The blocks do not depend on Go, and the stones in
// stids are what makes the record one for this bean. It gives the complete state, so the room can
// be built from it alone.
struct TKQGoContestRoomState
{
    // us1sdct and us2sdct stand between the sides and the progress blocks and not at the end,
    // which keeps them next to the other values given per player. The players are numbered 1 and 2
    // here and not named by colour, so code that puts a clock next to a colour first has to find
    // out which number plays which side.
    KQ_TRS_RECORD(KQ_GO_CONTESTROOM_FIELDS)
};

// A contest player back: the connections, clocks and counts.
#define KQ_GO_CONTESTCOMEBACK_FIELDS(X)                                                                                \
    X(qint32, rmid)                                                                                                    \
    X(QString, usid)                                                                                                   \
    X(bool, us1isdcnet)                                                                                                \
    X(bool, us2isdcnet)                                                                                                \
    X(qint32, us1lftm)                                                                                                 \
    X(qint32, us2lftm)                                                                                                 \
    X(qint32, us1lfsdct)                                                                                               \
    X(qint32, us2lfsdct)                                                                                               \
    X(qint32, us1dsct)                                                                                                 \
    X(qint32, us2dsct)                                                                                                 \
    X(qint32, actvus)
// Carries what changes when a contest player returns: the connection state of both, their
// remaining times and counts, and who is to move. It has no stones, so it updates a room that
// exists and cannot build one. Both connection flags are given because the opponent may be away at
// the same moment.
struct TKQGoContestComeBack
{
    // Values come in pairs, player 1 and then player 2, from position 2 on: the flags at 2 and 3,
    // lftm at 4 and 5, lfsdct at 6 and 7, dsct at 8 and 9. actvus at 10 is a qint32 that stands
    // alone, while usid at 1 is the text id of the one who came back; the two need not mean the
    // same player.
    KQ_TRS_RECORD(KQ_GO_CONTESTCOMEBACK_FIELDS)
};

// Contest games of Go (stones and lists stay the caller's).
#define KQ_GO_CONTESTGAME_LIST(X)                                                                                      \
    X(dts_GoZRGm_CmStRm, (const TKQGoContestRoomState& st), (st))                                                      \
    X(dts_GoZRGm_RecGoStone,                                                                                           \
      (qint32 rmid, const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime, qint32 secct),         \
      (rmid, usid, posx, posy, stcol, bstime, secct))                                                                  \
    X(dts_GoZRGm_RecCalcReq, (qint32 rmid, const QString& usid), (rmid, usid))                                         \
    X(dts_GoZRGm_RecCalcRsp, (qint32 rmid, bool isagree, const QString& usid), (rmid, isagree, usid))                  \
    X(dts_GoZRGm_RecCalcDdStn, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol), (rmid, posx, posy, stcol))       \
    X(dts_GoZRGm_RecCalcDBAlive, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol), (rmid, posx, posy, stcol))     \
    X(dts_GoZRGm_RecCalOver, (qint32 rmid, const QString& usid), (rmid, usid))                                         \
    X(dts_GoZRGm_RecResult, (qint32 rmid, const QString& winner, const QString& score), (rmid, winner, score))         \
    X(dts_GoZRGm_RecGmCtn, (qint32 rmid, const QString& usid), (rmid, usid))                                           \
    X(dts_GoZRGm_RecGameOver, (qint32 rmid, const QString& winner, const QString& winscr), (rmid, winner, winscr))     \
    X(dts_GoZRGm_RecGmUsComBack, (const TKQGoContestComeBack& st), (st))                                               \
    X(dts_GoZRGm_RecStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                          \
    X(dts_GoZRGm_RecRspStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))
// Takes contest games of Go: the room state, moves, counting, results, returns and draw offers.
// Unlike the ordinary play family, the requests name the acting user, so players and watchers can
// be served by the same operations. dts_GoZRGm_RecGoStone has the room before the user, the
// reverse of dotrs_PlayGoStone, with the other five values in the same order.
class TKQGoContestGameReceiver
{
public:
    virtual ~TKQGoContestGameReceiver() = default;
    // The two answers differ in order: dts_GoZRGm_RecCalcRsp has isagree before usid,
    // dts_GoZRGm_RecRspStdOff has usid before isagree. Read without places, a body [5, "u1", true]
    // suits the second, and for the first the kinds do not match and no call is made.
    // dts_GoZRGm_RecResult and dts_GoZRGm_RecGameOver share a signature, but the first is a count
    // still to be agreed and the second the end.
    KQ_GO_CONTESTGAME_LIST(KQ_TRS_DECLARE)
};

// The main window's side of the protocol that every action uses: the connection it
// sends on, the current user and the error reports.
class TKQMainFormReceiver : public TKQNetMsgSender
{
public:
    // The current user's id (USER_INFO.user_id).
    virtual QString get_OwnUserId() const = 0;
    // A server or action error: result code errorcode for operation msghead.
    virtual void opt_Error(qint32 msghead, qint32 errorcode) = 0;
    // An exception raised while a received message was handled.
    virtual void KQGlobExceptionHandler(const std::exception& EInstance, qint32 msghd) = 0;
};

// Every family of the main window.
class TKQMainFormHandlers : public TKQMainLoginReceiver,
                            public TKQMainGoGameReceiver,
                            public TKQMainGoPlayReceiver,
                            public TKQMainGoCountReceiver,
                            public TKQMainHallReceiver,
                            public TKQMainGoWatchReceiver,
                            public TKQMainLessonReceiver,
                            public TKQMainUserInfoReceiver,
                            public TKQMainRecordsReceiver,
                            public TKQMainReGameReceiver,
                            public TKQMainShortMsgReceiver,
                            public TKQMainDisconnectReceiver,
                            public TKQMainGoReviewReceiver,
                            public TKQMainMailReceiver,
                            public TKQMainMoneyReceiver
{};

// The general transaction bean: every family it serves.
class TKQGnrlTrsReceiver : public TKQGnrlLoginReceiver,
                           public TKQGnrlGoGameReceiver,
                           public TKQGnrlHallReceiver,
                           public TKQGnrlLessonReceiver,
                           public TKQGnrlUserInfoReceiver,
                           public TKQGnrlManagerReceiver,
                           public TKQGnrlBroadcastReceiver,
                           public TKQGnrlMailReceiver,
                           public TKQGnrlGroupReceiver,
                           public TKQGnrlGroupMoneyReceiver,
                           public TKQGnrlCustomContestReceiver,
                           public TKQGnrlContestGameReceiver,
                           public TKQGnrlCustomContestGameReceiver,
                           public TKQGnrlLotteryReceiver,
                           public TKQGnrlScoreContestReceiver,
                           public TKQGnrlLeagueReceiver,
                           public TKQGnrlContestListReceiver,
                           public TKQGnrlContestFlowReceiver,
                           public TKQGnrlGroupLeagueReceiver,
                           public TKQGnrlDoubleScoreReceiver
{};

// The Go transaction bean: every family it serves.
class TKQGoTrsReceiver : public TKQGoWatchReceiver,
                         public TKQGoRoomRecordsReceiver,
                         public TKQGoVirtualGameReceiver,
                         public TKQGoDisconnectReceiver,
                         public TKQGoReviewReceiver,
                         public TKQGoBroadcastReceiver,
                         public TKQGoRelayedRecordsReceiver,
                         public TKQGoContestGameReceiver
{};

// The Chinese-chess and international-chess transaction beans (`TKQCChsTrsBean`,
// `TKQIChsTrsBean`): TKQCChsTrsReceiver and TKQIChsTrsReceiver.
#include "protocol/CKQChsTrsReceivers.h"

// Every family with its list: F(family, list).
#define KQ_TRS_FAMILIES(F)                                                                                             \
    F(TKQMainLoginReceiver, KQ_MAIN_LOGIN_LIST)                                                                        \
    F(TKQMainGoGameReceiver, KQ_MAIN_GOGAME_LIST)                                                                      \
    F(TKQMainGoPlayReceiver, KQ_MAIN_GOPLAY_LIST)                                                                      \
    F(TKQMainGoCountReceiver, KQ_MAIN_GOCOUNT_LIST)                                                                    \
    F(TKQMainHallReceiver, KQ_MAIN_HALL_LIST)                                                                          \
    F(TKQMainGoWatchReceiver, KQ_MAIN_GOWATCH_LIST)                                                                    \
    F(TKQMainLessonReceiver, KQ_MAIN_LESSON_LIST)                                                                      \
    F(TKQMainUserInfoReceiver, KQ_MAIN_USERINFO_LIST)                                                                  \
    F(TKQMainRecordsReceiver, KQ_MAIN_RECORDS_LIST)                                                                    \
    F(TKQMainReGameReceiver, KQ_MAIN_REGAME_LIST)                                                                      \
    F(TKQMainShortMsgReceiver, KQ_MAIN_SHORTMSG_LIST)                                                                  \
    F(TKQMainDisconnectReceiver, KQ_MAIN_DISCONNECT_LIST)                                                              \
    F(TKQMainGoReviewReceiver, KQ_MAIN_GOREVIEW_LIST)                                                                  \
    F(TKQMainMailReceiver, KQ_MAIN_MAIL_LIST)                                                                          \
    F(TKQMainMoneyReceiver, KQ_MAIN_MONEY_LIST)                                                                        \
    F(TKQGnrlLoginReceiver, KQ_GNRL_LOGIN_LIST)                                                                        \
    F(TKQGnrlGoGameReceiver, KQ_GNRL_GOGAME_LIST)                                                                      \
    F(TKQGnrlHallReceiver, KQ_GNRL_HALL_LIST)                                                                          \
    F(TKQGnrlLessonReceiver, KQ_GNRL_LESSON_LIST)                                                                      \
    F(TKQGnrlUserInfoReceiver, KQ_GNRL_USERINFO_LIST)                                                                  \
    F(TKQGnrlManagerReceiver, KQ_GNRL_MANAGER_LIST)                                                                    \
    F(TKQGnrlBroadcastReceiver, KQ_GNRL_BROADCAST_LIST)                                                                \
    F(TKQGnrlMailReceiver, KQ_GNRL_MAIL_LIST)                                                                          \
    F(TKQGnrlGroupReceiver, KQ_GNRL_GROUP_LIST)                                                                        \
    F(TKQGnrlGroupMoneyReceiver, KQ_GNRL_GROUPMONEY_LIST)                                                              \
    F(TKQGnrlCustomContestReceiver, KQ_GNRL_CUSTOMCONTEST_LIST)                                                        \
    F(TKQGnrlContestGameReceiver, KQ_GNRL_CONTESTGAME_LIST)                                                            \
    F(TKQGnrlCustomContestGameReceiver, KQ_GNRL_CUSTOMCONTESTGAME_LIST)                                                \
    F(TKQGnrlLotteryReceiver, KQ_GNRL_LOTTERY_LIST)                                                                    \
    F(TKQGnrlScoreContestReceiver, KQ_GNRL_SCORECONTEST_LIST)                                                          \
    F(TKQGnrlLeagueReceiver, KQ_GNRL_LEAGUE_LIST)                                                                      \
    F(TKQGnrlContestListReceiver, KQ_GNRL_CONTESTLIST_LIST)                                                            \
    F(TKQGnrlContestFlowReceiver, KQ_GNRL_CONTESTFLOW_LIST)                                                            \
    F(TKQGnrlGroupLeagueReceiver, KQ_GNRL_GROUPLEAGUE_LIST)                                                            \
    F(TKQGnrlDoubleScoreReceiver, KQ_GNRL_DOUBLESCORE_LIST)                                                            \
    F(TKQGoWatchReceiver, KQ_GO_WATCH_LIST)                                                                            \
    F(TKQGoRoomRecordsReceiver, KQ_GO_ROOMRECORDS_LIST)                                                                \
    F(TKQGoVirtualGameReceiver, KQ_GO_VIRTUALGAME_LIST)                                                                \
    F(TKQGoDisconnectReceiver, KQ_GO_DISCONNECT_LIST)                                                                  \
    F(TKQGoReviewReceiver, KQ_GO_REVIEW_LIST)                                                                          \
    F(TKQGoBroadcastReceiver, KQ_GO_BROADCAST_LIST)                                                                    \
    F(TKQGoRelayedRecordsReceiver, KQ_GO_RELAYEDRECORDS_LIST)                                                          \
    F(TKQGoContestGameReceiver, KQ_GO_CONTESTGAME_LIST)                                                                \
    KQ_CHS_FAMILIES(F)

// Families as types, for code that goes over every family.
#define KQ_TRS_FAMILY_TYPE(family, list) +TKQTypeList<family>()
using TKQTrsFamilies = decltype(TKQTypeList<>() KQ_TRS_FAMILIES(KQ_TRS_FAMILY_TYPE));
#undef KQ_TRS_FAMILY_TYPE

// Where the actions deliver: the main window's side, and one receiver a family; a
// family without a receiver makes its actions do nothing.
struct TKQTrsReceivers
{
    // Set apart from the families because sending and error reports need it whichever family
    // handles the message. KQ_SendForm returns NotSent while it is null, and it takes the own user
    // id for U in a layout from here. TKQMainFormHandlers does not derive from this type, so a
    // window that handles messages but not this side leaves the pointer as it was.
    TKQMainFormReceiver* main = nullptr;

    // The receiver of family F, or nullptr.
    template <class F>
    F* get() const
    {
        // The lookup goes by type, so F has to be one of the types named in KQ_TRS_FAMILIES,
        // exactly once; a family that was forgotten there fails to compile here instead of giving
        // nullptr. F is the family itself and not a bean: TKQGoTrsReceiver collects families but
        // is none. The function is const yet returns a pointer through which the receiver may be
        // changed, as the struct does not own it.
        return std::get<F*>(m_families);
    }
    // r receives every family it implements (and is the main window's side when it
    // is one); the other families keep their receivers.
    template <class R>
    TKQTrsReceivers& set(R* r)
    {
        // Decided by the static type R and not by the object behind the pointer. Passing a window
        // as a pointer to a general base class therefore registers nothing for the families it
        // implements, without an error. A null pointer of type R clears main and the families of
        // R, which is the way to take a receiver out before it is destroyed.
        if constexpr (std::is_base_of_v<TKQMainFormReceiver, R>)
            main = r;
        // The lambda takes references to the stored pointers, since copies would leave m_families
        // unchanged. The fold visits each family once and assignIf decides there. A later call to
        // set overwrites the families that both receivers implement, so for a bean and a special
        // window that takes one of its families, the window has to be set second.
        std::apply([r](auto*&... f) { (assignIf(f, r), ...); }, m_families);
        // Returning the struct allows calls to be chained, as in receivers.set(window).set(bean),
        // and they take effect from left to right.
        return *this;
    }
    // Calls fn with the receiver pointer of every family (nullptr for none), in the order
    // of the families; fn tells the family by the pointer's type.
    template <class Fn>
    void forEachFamily(Fn&& fn) const
    {
        // The pointers are passed as copies, so fn cannot register a receiver this way. As their
        // types differ from family to family, fn has to be a generic callable, for instance a
        // lambda with an auto* parameter, and it must be ready for nullptr. What fn returns is
        // discarded, and the comma fold guarantees the order.
        std::apply([&fn](auto*... f) { (fn(f), ...); }, m_families);
    }

private:
    // Takes the slot by reference and the receiver with its full type, so that the conversion to
    // F* happens in the assignment. With several base classes that conversion can change the
    // address: the pointers stored for one bean may differ from family to family, and must not be
    // compared or converted by way of void*.
    template <class F, class R>
    static void assignIf(F*& f, R* r)
    {
        // Has to be a compile-time test: for a receiver that does not derive from F the assignment
        // would not compile, and an ordinary if would still need it to. The slot then keeps its
        // former pointer. R may also be F itself, which counts as its own base here, so a small
        // receiver written for a single family can be registered directly.
        if constexpr (std::is_base_of_v<F, R>)
            f = r;
    }

    // Holds one pointer for each family, each of them null at first, so a new object makes
    // deliveries to no one. Copying the struct copies the pointers and not the receivers, and a
    // copy does not follow later calls to set on the original; code that keeps a copy has to renew
    // it when a receiver changes or goes away.
    TKQTrsFamilies::Pointers m_families{};
};
