// The Go bean's messages that open a Go play room on a tab: watching a waiting, a
// running or a finished game, watching a post-game review, and the own interrupted
// game re-entered. Watch rooms open only on rooms the hall lists; the own game always
// comes back.
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "core/CKQGoUserInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "goroom/play/CKQGoRoomReGame.h"
#include "goroom/play/CKQGoRoomWatch.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/links/CKQGuarded.h"
#include "session/CKQSession.h"

// The cast gives null when the factory returns nothing or a frame of another type, so callers test
// the result before they fill the room. The title is the number followed by two dictionary texts:
// room 12 gives "12", then USPOS_ROOMHD, then USPOS_RMGM. The tab is added but not activated here;
// each caller prepares the room first and then calls activate_RoomTab.
TFramePlayGoRoom* TKQGoRoomLink::open_PlayRoomTab(qint32 rmid, KQRoomKind roomtype)
{
    auto* room = dynamic_cast<TFramePlayGoRoom*>(KQMakeGoPlayRoom(nullptr, rmid, roomtype));
    if (!room)
        return nullptr;
    const TKQGOLangDic& l = m_host.lang();
    m_host.addRoomTab(room, QString::number(rmid) + l.USPOS_ROOMHD + l.USPOS_RMGM, KQRoomDelivery(*room));
    return room;
}

// Without a hall the answer is false, so the handlers that ask here first open no tab.
bool TKQGoRoomLink::hallKnowsRoom(qint32 rmid) const
{
    const TFrameHall* hall = m_host.hall();
    return hall && hall->get_RoomInfo_InAll(rmid);
}

// The result points at the hall's own record and is null for an unknown user or a missing hall.
// Callers store the pointer in USER_ROOM or USER_CHALLENGER, so the room refers to that record
// instead of holding a copy.
const TKQGoUserInfo* TKQGoRoomLink::hallUser(const QString& usid) const
{
    const TFrameHall* hall = m_host.hall();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

void TKQGoRoomLink::dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid)
{
    if (!hallKnowsRoom(roomid))
        return;
    TFramePlayGoRoom* room = open_PlayRoomTab(roomid, KQRoomKind::LookOn);
    if (!room)
        return;
    // A waiting room has an owner but no rival yet, so only USER_ROOM is assigned. is_LkOnInGming_
    // stays false until dotrs_GoRecGmConsultLKON finds this room and switches it to a running
    // game.
    KQGuarded("a watch room on a waiting game", [&] {
        room->set_RMType_GMLkOn();
        room->add_userList(uslist);
        room->add_user(m_session.ownUser(), false);
        room->USER_ROOM = hallUser(ownid);
        room->is_LkOnInGming_ = false;
    });
    activate_RoomTab(room);
}

void TKQGoRoomLink::dotrs_GoCrtLkOnGmRmSAT(const TKQGoWatchPlaying& st)
{
    // The names bind to the struct's fields by position, not by name, so a field added or moved in
    // TKQGoWatchPlaying must be matched here in the same place.
    const auto& [roomid, gmrule, strec, uslist, rmowner, rmrival, bknick, wtnick, bklevel, wtlevel, owisBlack, bkbstm,
                 wtbstm, bksecct, wtsecct] = st;
    TFramePlayGoRoom* room = open_PlayRoomTab(roomid, KQRoomKind::LookOn);
    if (!room)
        return;
    KQGuarded("a watch room on a running game", [&] {
        room->set_RMType_GMLkOn();
        // The rules, the moves so far and the user list go in before the two players and the own
        // user are added. A room without parts skips this step and the clock step below but still
        // gets its users and names.
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
            parts->set_LKIniInfo(*room, gmrule, strec, uslist);
        room->add_user(hallUser(rmowner), false);
        room->add_user(hallUser(rmrival), false);
        room->add_user(m_session.ownUser(), false);
        room->set_GmUsRmShowInfo(rmowner, rmrival, bknick, wtnick, bklevel, wtlevel, owisBlack);
        room->is_LkOnInGming_ = true;
        // The clock call takes each colour as a pair, black's two values and then white's, while
        // the message groups them by kind: bkbstm, wtbstm, bksecct, wtsecct. Keep the reordering
        // when either side changes.
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
            parts->watching([&](TKQGoRoomWatch& w) { w.set_LKIniTimeInfo(bkbstm, bksecct, wtbstm, wtsecct); });
        room->set_UserListGMOrder();
    });
    activate_RoomTab(room);
    // A player the room does not hold is away.
    KQGuarded("the players of a watched game", [&] {
        // This test reads what the set-up above left in USER_ROOM and USER_CHALLENGER, so it has
        // to come after it. With the owner present and no challenger, the rival's id is reported
        // as disconnected; without an owner, the owner's id is.
        if (room->USER_ROOM && !room->USER_CHALLENGER)
            room->dotrs_SomeOneDisConnect(rmrival, QString());
        else if (!room->USER_ROOM)
            room->dotrs_SomeOneDisConnect(rmowner, QString());
    });
}

void TKQGoRoomLink::dotrs_GoCrtLkOnGmRmOVR(const TKQGoWatchOver& st)
{
    const auto& [roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist, ownid] = st;
    if (!hallKnowsRoom(roomid))
        return;
    TFramePlayGoRoom* room = open_PlayRoomTab(roomid, KQRoomKind::LookOn);
    if (!room)
        return;
    KQGuarded("a watch room on a finished game", [&] {
        room->set_RMType_GMLkOn();
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
            parts->set_LKIniInfo(*room, gmrule, strec, uslist);
        room->add_user(m_session.ownUser(), false);
        room->USER_ROOM = hallUser(ownid);
        // The message names black by nickname, so the owner's colour is found by comparing
        // nicknames. With owner "anna" and bknick "anna" the owner is black; if the hall does not
        // know the owner, the result is false.
        const bool ownerIsBlack = room->USER_ROOM && room->USER_ROOM->user_nickname == bknick;
        room->set_GmUsRmShowInfo(ownid, QString(), bknick, wtnick, bklevel, wtlevel, ownerIsBlack);
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
            parts->watching([&](TKQGoRoomWatch& w) {
                w.show_CminLkOnGmOver(bknick, wtnick, TKQGoUserInfo::getUserLevelString(bklevel),
                                      TKQGoUserInfo::getUserLevelString(wtlevel), winner, winscor);
            });
        // The result text is built from the winner and the score, the same two values the watch
        // part has just shown.
        room->set_SaveSGFFile(TKQGoSGFInfo::get_GMResultSaveString(winner, winscor), false);
        room->is_LkOnInGming_ = false;
    });
    activate_RoomTab(room);
}

// Shared by the two review handlers, which differ in whether a try-out is laid on top. It returns
// the filled room without activating it, so the caller can add more before the user is taken to
// the tab; null means that no room was opened.
TFramePlayGoRoom* TKQGoRoomLink::open_ReviewRoom(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                                 const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                                 const QString& winner, const QString& winscor,
                                                 const QList<TKQGoStone>& strec, const QStringList& uslist,
                                                 const QString& rmowner, const QString& bdchuser, qint32 stidx)
{
    if (!hallKnowsRoom(roomid))
        return nullptr;
    TFramePlayGoRoom* room = open_PlayRoomTab(roomid, KQRoomKind::LookOn);
    if (!room)
        return nullptr;
    KQGuarded("a watch room on a review", [&] {
        room->set_RMType_GMLkOn();
        room->USER_ROOM = hallUser(rmowner);
        room->add_user(m_session.ownUser(), false);
        TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room);
        if (parts)
            parts->watching([&](TKQGoRoomWatch& w) {
                w.show_CminLkOnGmOver(bknick, wtnick, TKQGoUserInfo::getUserLevelString(bklevel),
                                      TKQGoUserInfo::getUserLevelString(wtlevel), winner, winscor);
            });
        // The game record must be in the room before the position is chosen below, since
        // go_RecStart and go_ToNum move within that record.
        if (parts)
            parts->set_LKIniInfo(*room, gmrule, strec, uslist);
        room->set_SaveSGFFile(TKQGoSGFInfo::get_GMResultSaveString(winner, winscor), false);
        // The room enters the review state before bdchuser is named as the one who holds the
        // review control. Both steps need the room's parts.
        if (parts) {
            parts->set_ToDiscuss(*room, true);
            parts->reGame().fupan_RecToOwnDiscuss(bdchuser);
        }
        // A negative index means the start of the record: -1 calls go_RecStart, while 0 or 57 goes
        // to go_ToNum with that number.
        if (stidx < 0)
            room->manager().go_RecStart();
        else
            room->manager().go_ToNum(stidx);
        const bool ownerIsBlack = room->USER_ROOM && room->USER_ROOM->user_nickname == bknick;
        room->set_GmUsRmShowInfo(rmowner, QString(), bknick, wtnick, bklevel, wtlevel, ownerIsBlack);
        room->is_LkOnInGming_ = false;
        // The reviewed game is over, so no clock should keep running in this room.
        room->stop_ClockTimer();
    });
    return room;
}

void TKQGoRoomLink::dotrs_GoCrtLkOnGmRmRStdSng(const TKQGoReviewState& st)
{
    const auto& [roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist, rmowner, bdchuser,
                 stidx] = st;
    // Activation depends on the returned room, so a review of a room the hall does not list
    // changes no tab.
    if (TFramePlayGoRoom* room = open_ReviewRoom(roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor,
                                                 strec, uslist, rmowner, bdchuser, stidx))
        activate_RoomTab(room);
}

void TKQGoRoomLink::dotrs_GoCrtLkOnGmRmRStdPly(const TKQGoReviewStudyState& st)
{
    // The fields are those of the plain review state plus strecd and mkrecd, the stones and marks
    // of the try-out.
    const auto& [roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist, rmowner, bdchuser,
                 stidx, strecd, mkrecd] = st;
    TFramePlayGoRoom* room = open_ReviewRoom(roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec,
                                             uslist, rmowner, bdchuser, stidx);
    if (!room)
        return;
    // The try-out starts from the position open_ReviewRoom has set, so it comes after that call.
    // The manager is switched to study play first, then the stones are handed over, then the
    // marks.
    KQGuarded("the try-out of a review", [&] {
        room->manager().set_ToStudyPlay();
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room)) {
            parts->reGame().fupan_StoneList(strecd);
            parts->reGame().fupan_MarkList(mkrecd);
        }
    });
    activate_RoomTab(room);
}

void TKQGoRoomLink::dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                             const TKQGOGameRuleInfo& gmrule)
{
    // This handler reuses an open room and creates none. dynamic_cast on a null frame gives null,
    // so a closed room ends here, as does a room without an owner, because the owner is needed to
    // work out the colours.
    auto* room = dynamic_cast<TFramePlayGoRoom*>(m_host.roomFrame(roomid));
    if (!room || !room->USER_ROOM)
        return;
    KQGuarded("a new game in a watched room", [&] {
        const TKQGoUserInfo* owner = room->USER_ROOM;
        // Here the message carries user ids, so the colour is decided by id and not by nickname.
        // With owner "u1", bkuserid "u1" and wtuserid "u2", the owner is black and "u2" is looked
        // up as the challenger.
        const bool ownerIsBlack = owner->user_id == bkuserid;
        const TKQGoUserInfo* challenger = hallUser(ownerIsBlack ? wtuserid : bkuserid);
        room->USER_CHALLENGER = challenger;
        // This return leaves only the lambda, so the caption is still updated below. By then
        // USER_CHALLENGER has already been set to null, which drops the rival of an earlier game.
        if (!challenger)
            return;
        const TKQGoUserInfo* black = ownerIsBlack ? owner : challenger;
        const TKQGoUserInfo* white = ownerIsBlack ? challenger : owner;
        room->set_RMType_GMLkOn();
        if (TKQGoPlayRoomParts* parts = KQGoPlayRoomParts(room))
            parts->watching([&](TKQGoRoomWatch& w) { w.set_LkGMRule(&gmrule, true); });
        room->set_UserListGMOrder();
        room->set_GmUsRmShowInfo(owner->user_id, challenger->user_id, black->user_nickname, white->user_nickname,
                                 black->user_level, white->user_level, ownerIsBlack);
        // Set last, once the rules, the list order and both names belong to the new game.
        room->is_LkOnInGming_ = true;
    });
    m_host.updateCaption();
}

void TKQGoRoomLink::dotrs_GoUsCmBackToGmSelf(const TKQGoOwnComeBack& st)
{
    const auto& [rmid, bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule, strec, uslist] = st;
    // The room kind is Play and not LookOn, because the user plays here. The clocks, the turn, the
    // rules and the moves are restored by one call in the room itself.
    TFramePlayGoRoom* room = open_PlayRoomTab(rmid, KQRoomKind::Play);
    if (!room)
        return;
    KQGuarded("the own game coming back", [&] {
        room->set_RMType_GMPlay();
        room->dotm_ReContinueGameSelf(bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule, strec,
                                      uslist);
    });
    activate_RoomTab(room);
}

// ---- the post-game review: the steps of the user who holds it reach every board ----

template <class F>
void TKQGoRoomLink::inReview(qint32 rmnum, const char* what, F&& f)
{
    // Unlike inWatch, this accepts any Go play room, so the players' own room follows the review
    // too. A closed room, or one without parts, ignores the step. The template is defined in this
    // source file, so its callers must stay here as well.
    auto* room = dynamic_cast<TFramePlayGoRoom*>(m_host.roomFrame(rmnum));
    TKQGoPlayRoomParts* parts = room ? KQGoPlayRoomParts(room) : nullptr;
    if (parts)
        KQGuarded(what, [&] { f(*room, *parts); });
}

void TKQGoRoomLink::fupan_RecCanDiscuss(qint32 rmnum)
{
    inReview(rmnum, "a review allowed",
             [](TFramePlayGoRoom& r, TKQGoPlayRoomParts& p) { p.set_IsCanDiscuss(r, true); });
}

void TKQGoRoomLink::fupan_RecToDiscuss(qint32 rmnum, bool isdis)
{
    // The same message begins and ends the review; isdis tells which.
    inReview(rmnum, "a review begun or ended",
             [isdis](TFramePlayGoRoom& r, TKQGoPlayRoomParts& p) { p.set_ToDiscuss(r, isdis); });
}

void TKQGoRoomLink::fupan_RecDSGoPres(qint32 rmnum)
{
    inReview(rmnum, "a review step", [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecPres(); });
}

void TKQGoRoomLink::fupan_RecDSGoPres5(qint32 rmnum)
{
    inReview(rmnum, "a review step", [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecPres5(); });
}

void TKQGoRoomLink::fupan_RecDSGoStart(qint32 rmnum)
{
    inReview(rmnum, "a review step", [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecStart(); });
}

void TKQGoRoomLink::fupan_RecDSGoNext(qint32 rmnum)
{
    inReview(rmnum, "a review step", [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecNext(); });
}

void TKQGoRoomLink::fupan_RecDSGoNext5(qint32 rmnum)
{
    inReview(rmnum, "a review step", [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecNext5(); });
}

void TKQGoRoomLink::fupan_RecDSGoJump(qint32 rmnum, qint32 stdx)
{
    inReview(rmnum, "a review jump",
             [stdx](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecJump(stdx); });
}

void TKQGoRoomLink::fupan_RecDSToStudyPlay(qint32 rmnum)
{
    // Opens the try-out in an already open room; fupan_RecDSToStudyOnly is its counterpart.
    inReview(rmnum, "a review try-out",
             [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecSetStudyPlay(); });
}

void TKQGoRoomLink::fupan_RecDSToStudyOnly(qint32 rmnum)
{
    inReview(rmnum, "a review try-out ended",
             [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecSetStudyOnly(); });
}

void TKQGoRoomLink::fupan_RecDSAddStone(qint32 rmnum, qint32 x, qint32 y, qint32 col)
{
    inReview(rmnum, "a review stone",
             [=](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecAddStone(x, y, col); });
}

void TKQGoRoomLink::fupan_RecDSAddMark(qint32 rmnum, qint32 x, qint32 y, QChar chr)
{
    inReview(rmnum, "a review mark",
             [=](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecAddMark(x, y, chr); });
}

void TKQGoRoomLink::fupan_RecDSClrMarks(qint32 rmnum)
{
    inReview(rmnum, "the review marks cleared",
             [](TFramePlayGoRoom& r, TKQGoPlayRoomParts&) { r.manager().go_RecClrMarks(); });
}

void TKQGoRoomLink::fupan_RecToOwnDiscuss(qint32 rmnum, const QString& usid)
{
    // usid is captured by reference, so the lambda has to run before this method returns. Keep
    // that in mind if inReview is ever made to defer its work.
    inReview(rmnum, "the review control given",
             [&usid](TFramePlayGoRoom&, TKQGoPlayRoomParts& p) { p.reGame().fupan_RecToOwnDiscuss(usid); });
}

void TKQGoRoomLink::fupan_RecUsOwnerRecPower(qint32 rmnum)
{
    inReview(rmnum, "the review control taken back",
             [](TFramePlayGoRoom&, TKQGoPlayRoomParts& p) { p.reGame().fupan_RecUsOwnerRecPower(); });
}
