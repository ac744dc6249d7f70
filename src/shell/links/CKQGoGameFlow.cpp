/*
 * Takes a two-player game from the request through the arrangement of its conditions to the start,
 * and hands play events to the room. After an accepted request dotrs_CrtGameRoom() opens the room
 * and its owner proposes conditions; proposals then go back and forth through askRequest() until a
 * side agrees, gives up or cancels. USIs_GmApping marks an open request and USIs_GmRsting an open
 * arrangement, and whatever ends one must clear its flag. Dialog answers come by callback, so
 * rooms are found again by number, and m_alive and m_requestSerial tell whether an answer still
 * counts.
 */
#include "shell/links/CKQGoGameFlow.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQGameRequestRules.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/rules/CKQGameFlowRules.h"

using namespace KQGameFlow;

TKQGoGameFlow::TKQGoGameFlow(IKQGoGameFlowHost& host) : m_host(host), m_alive(std::make_shared<bool>(true)) {}

// Dialog callbacks can outlive this object. They hold a weak pointer to m_alive and leave the
// object alone once the flag is gone or reads false.
TKQGoGameFlow::~TKQGoGameFlow()
{
    *m_alive = false;
}

bool TKQGoGameFlow::isOwn(const QString& usid) const
{
    const TKQGoUserInfo* own = m_host.ownUser();
    // An empty id never counts as the own user, even if the own record has an empty id too.
    return own && !usid.isEmpty() && own->user_id == usid;
}

template <class F>
void TKQGoGameFlow::inRoom(qint32 roomid, F&& f)
{
    // An event for a room that is not open is dropped here without a message, so the handlers
    // built on this need no check of their own.
    if (IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid))
        f(*room);
}

bool TKQGoGameFlow::can_OpenNewRoom()
{
    const TKQGoUserInfo* own = m_host.ownUser();
    // Without an own user the special room right counts as absent. A refusal shows the limit text,
    // so this check belongs where the user should see it; can_OpenNewRoom_BeAcceptIvt() decides
    // silently.
    if (canOpenNewRoom(m_host.pageCount(), own && own->ustype_CanMnyZRCntRm()))
        return true;
    m_host.showMessage(roomLimitText(m_host.lang()));
    return false;
}

bool TKQGoGameFlow::can_OpenNewRoom_BeAcceptIvt() const
{
    return canOpenToAccept(m_host.pageCount());
}

// ---------------------------------------------------------------- requests

void TKQGoGameFlow::dotrs_GMApply(const QString& userid)
{
    // The block is tested before the hall lookup, so a blocked user gets this treatment even when
    // the hall no longer lists him.
    if (m_host.hallIsBlocked(userid)) {
        m_host.showUserCommand(userid, QStringLiteral("ps_03"));
        return;
    }
    const TKQGoUserInfo* user = m_host.hallUser(userid);
    if (!user)
        return;
    if (user->ustype_IsNormMng() || user->ustype_IsZRCntMng()) {
        m_host.showMessage(m_host.lang().ERR_ZRADM_NOTAPPGM);
        return;
    }
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameApply, {userid});
    // An empty notice or one of a single character is not shown, though the request has already
    // been sent.
    const QString notice = TKQChatTexts::get_GMApplyWebStr(user);
    if (notice.size() > 1)
        m_host.hallInfo(notice);
}

void TKQGoGameFlow::dotrs_RecGMApply(const QString& userid)
{
    TRequestState s;
    s.invitesOn = m_host.gameInvitesOn();
    s.askerBlocked = m_host.hallIsBlocked(userid);
    s.busy = busy();
    const TKQGoUserInfo* asker = m_host.hallUser(userid);
    s.askerKnown = asker != nullptr;
    s.roomFreeToAccept = can_OpenNewRoom_BeAcceptIvt();
    const int answer = answerBeforeAsking(s);
    // Silent sends nothing to the asker and leaves no trace in the hall.
    if (answer == Silent)
        return;
    // RoomsFull and AskUser both lead to code that reads asker, so answerBeforeAsking() has to
    // return neither of them when askerKnown is false.
    if (answer == RoomsFull)
        m_host.showMessage(roomsFullText(m_host.lang(), asker->user_nickname));
    if (answer != AskUser) {
        m_host.do_SendTrs(KQTrs::TKQGONTAct_GameApply_2, {QString::number(answer), userid});
        if (answer == NoAnswer)
            m_host.sendUserCommand(userid, QStringLiteral("ps_04"));
        return;
    }
    // The flag stays set while the invitation is open, and answerRequest() clears it on both paths
    // below.
    USIs_GmApping = true;
    m_host.hallInfo(requestReceivedNotice(m_host.lang().GAME_APPGOGM, asker->user_nickname));
    // With the window hidden nobody could see the question, so NoAnswer goes out at once.
    if (!m_host.windowVisible()) {
        answerRequest(NoAnswer, userid);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The callback captures the id and not the asker's record, because the user may have left the
    // hall by the time the dialog is answered.
    m_host.askInvitation(userid, invitationText(m_host.lang(), *asker), [this, alive, userid](int result) {
        if (auto a = alive.lock(); a && *a)
            answerRequest(answerOfInvitation(result), userid);
    });
}

// Ends a request for both the dialog and the hidden window. Only an acceptance stops the hall's
// automatic applying; a refusal lets it run on.
void TKQGoGameFlow::answerRequest(int answer, const QString& asker)
{
    // Creating a play room is never refused here, so an acceptance stays one.
    if (answer == Accepted)
        m_host.hallAutoAppStop();
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameApply_2, {QString::number(answer), asker});
    USIs_GmApping = false;
}

void TKQGoGameFlow::dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr)
{
    const TKQGoUserInfo* other = m_host.hallUser(useid);
    if (!other)
        return;
    const QString text = answerNotice(m_host.lang(), other->user_nickname, resint);
    if (resint != Accepted) {
        // A refusal lets automatic applying go on to its next step, but does not start it when it
        // was not running.
        if (m_host.hallAutoApping())
            m_host.hallAutoAppContinue();
        m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(text), QStringLiteral("#b10006")));
        return;
    }
    m_host.hallAutoAppStop();
    m_host.areaCancelDoubleScore();
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(text), QStringLiteral("#165208")));
    // Only 1 is sent as 1, and any other dialog result becomes 2, so a result of 0 still gives the
    // other side a type. The id is copied because the dialog may answer after this method has
    // returned.
    auto send = [this, useid](int type) {
        m_host.do_SendTrs(KQTrs::TSAct_GmTpSel, {QString::number(type == 1 ? 1 : 2), useid});
    };
    // The type is asked only if both the message and the contest area allow double score.
    // Otherwise type 2 is sent without a dialog.
    if (!candbscr || !m_host.areaCanDoubleScore()) {
        send(2);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_host.askGameType(*other, [alive, send](int type) {
        if (auto a = alive.lock(); a && *a)
            send(type);
    });
}

void TKQGoGameFlow::dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid)
{
    const TKQGoUserInfo* u = m_host.hallUser(useid);
    // An unknown user does not suppress the notice; it then appears without a name.
    const QString text = (u ? u->user_nickname : QString()) + QLatin1Char(' ') + m_host.lang().MSG_RMOVFW_OTHER;
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(text), QStringLiteral("#b10006")));
}

void TKQGoGameFlow::dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype)
{
    const TKQGOLangDic& l = m_host.lang();
    // Chess types 1 and 2 have their own captions, and every other value, 0 included, is named as
    // Go.
    const QString game = chesstype == 1 ? l.CAP_CPCCHS : chesstype == 2 ? l.CAP_CPICHS : l.CAP_CPGO;
    QString text = QStringLiteral("[ ") + game + QStringLiteral(" ] : ");
    if (const TKQGoUserInfo* u = m_host.hallUser(useid))
        text += QLatin1Char(' ') + u->user_nickname + QLatin1Char(' ');
    m_host.showMessage(text + l.MSG_RMOVFW_SELF);
}

// ---------------------------------------------------------------- rooms of a game

void TKQGoGameFlow::dotrs_CrtGameRoom(qint32 roomid)
{
    // This overload is for a room the user holds alone. It asks for no room limit, sets no
    // arrangement flag and makes the own user both a member and the owner.
    IKQGoPlayRoomCtrl* room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    room->set_RoomNum(roomid);
    room->set_GameReady();
    room->add_user(m_host.ownUser(), false);
    room->set_RMUserOwner(m_host.ownUser());
    m_host.activateRoom(roomid);
}

void TKQGoGameFlow::dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                      const QString& user_challenger)
{
    USIs_GmRsting = true;
    m_host.hallWithdrawReady();
    // can_OpenNewRoom() has already told the user when the limit is reached. That case and a
    // failed opening both give null and share the exit below.
    IKQGoPlayRoomCtrl* room = can_OpenNewRoom() ? m_host.openPlayRoom(roomid) : nullptr;
    if (!room) {
        // The room cannot be shown: leave it at once, and the arrangement with it.
        USIs_GmRsting = false;
        const TKQGoUserInfo* own = m_host.ownUser();
        m_host.do_SendTrs(KQTrs::TKQGONTAct_RMEXITRM, {QString::number(roomid), own ? own->user_id : QString()});
        return;
    }
    // The room user takes the first place on both sides, with the own record coming from ownUser()
    // and the other from the hall. If the own id is A and user_room is B, roomUser is B's hall
    // record and challenger is A. Whoever is not the room user is taken to be the challenger.
    const bool owner = isOwn(user_room);
    const TKQGoUserInfo* roomUser = owner ? m_host.ownUser() : m_host.hallUser(user_room);
    const TKQGoUserInfo* challenger = owner ? m_host.hallUser(user_challenger) : m_host.ownUser();
    room->add_Mainuser(roomUser, challenger);
    room->set_RoomNum(roomid);
    room->set_GameReady();
    room->set_GameArrange();
    room->set_RMType_GMPlay();
    room->doGm_HeartBeat(true);
    m_host.activateRoom(roomid);
    // Only the owner makes the first proposal. The challenger waits until it arrives in
    // dotrs_ShowGmReqDlg().
    if (owner)
        dotrs_FirstShowGmReqDlg(roomid, gametype, user_challenger);
}

void TKQGoGameFlow::dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother)
{
    const TKQGoUserInfo* other = m_host.hallUser(userother);
    const TKQGoUserInfo* own = m_host.ownUser();
    if (!other || !own) {
        USIs_GmRsting = false;
        return;
    }
    TKQGameRequestAsk ask;
    ask.firstShow = true;
    ask.pageOnly = gametype;
    // Only for type 1 do the two levels decide whether a colour is forced; other types keep the
    // default of onlyCol.
    if (gametype == 1)
        ask.onlyCol = KQGameRequest::forcedColourOnProposal(own->user_level, other->user_level);
    ask.first = requestUserText(*own);
    ask.second = requestUserText(*other);
    // A hidden window gives up as if the user had chosen it. The empty rule does no harm, because
    // the give-up path returns before reading it.
    if (!m_host.windowVisible()) {
        afterFirstProposal(roomid, KQGameReqResult::GiveUp, TKQGOGameRuleInfo(), ask.onlyCol);
        return;
    }
    askRequest(roomid, ask, &TKQGoGameFlow::afterFirstProposal);
}

// Shows a conditions dialog and hands its answer to the step named by after, so first proposals
// and answers share the same checks. The room is passed by number because it can be closed while
// the dialog is open.
void TKQGoGameFlow::askRequest(qint32 roomid, const TKQGameRequestAsk& ask, TAfterRequest after)
{
    // Only the answer to the latest dialog counts; a cancelled arrangement ends it.
    const quint64 serial = ++m_requestSerial;
    std::weak_ptr<bool> alive = m_alive;
    m_host.askGameRequest(ask,
                          [this, alive, serial, roomid, after](int result, const TKQGOGameRuleInfo& rule, int forced) {
                              // The order of the tests matters: m_requestSerial belongs to this
                              // object and may be read only once it is known to be alive. If a
                              // dialog opened with serial 4 and a cancel has since raised the
                              // counter to 5, its answer is dropped.
                              if (auto a = alive.lock(); a && *a && serial == m_requestSerial)
                                  (this->*after)(roomid, result, rule, forced);
                          });
}

// Ends the arrangement but keeps the room open. The heartbeat stops, the challenger's place is
// emptied, the other side is told and the room is set ready again.
void TKQGoGameFlow::giveUp(qint32 roomid, IKQGoPlayRoomCtrl& room)
{
    USIs_GmRsting = false;
    room.doGm_HeartBeat(false);
    room.clear_Challenger();
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameArranger, giveUpTexts(roomid));
    room.set_GameReady();
}

void TKQGoGameFlow::afterFirstProposal(qint32 roomid, int result, TKQGOGameRuleInfo rule, int forced)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    // The room was closed while the dialog was open, so only the flag is left to clear.
    if (!room) {
        USIs_GmRsting = false;
        return;
    }
    if (result == KQGameReqResult::GiveUp) {
        giveUp(roomid, *room);
        return;
    }
    // The forced colour is marked before the rule is stored and sent, so the room and the other
    // side get the same conditions. USIs_GmRsting stays set, since the proposal still awaits an
    // answer.
    markForcedColour(rule, forced);
    room->set_Rule(rule);
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameArranger, proposalTexts(roomid, rule));
}

void TKQGoGameFlow::dotrs_ShowGmReqDlg(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    if (!room) {
        USIs_GmRsting = false;
        return;
    }
    const TKQGoUserInfo* owner = room->get_UserRoom();
    // Without a room user there is nobody to arrange the game with, so the arrangement ends here
    // without a message to the server.
    if (!owner) {
        room->doGm_HeartBeat(false);
        USIs_GmRsting = false;
        return;
    }
    // A room without a challenger puts the own user in that place. The opponent is then whichever
    // of the two is not the own user.
    const TKQGoUserInfo* challenger = room->get_UserChallenger() ? room->get_UserChallenger() : m_host.ownUser();
    const TKQGoUserInfo* other = isOwn(owner->user_id) ? challenger : owner;
    if (other && m_host.hallIsBlocked(other->user_id)) {
        // Given up at once; this side goes back to waiting as on any give-up.
        giveUp(roomid, *room);
        m_host.sendUserCommand(other->user_id, QStringLiteral("ps_04"));
        return;
    }
    TKQGameRequestAsk ask;
    ask.firstShow = false;
    ask.hasRule = true;
    ask.rule = ruleinfo;
    // Type 1 gets its own page and may fix the colour; every other type goes to page 2 with the
    // colour left free.
    if (ruleinfo.game_type == 1) {
        ask.pageOnly = 1;
        ask.onlyCol = KQGameRequest::forcedColourOnAnswer(ruleinfo);
    } else {
        ask.pageOnly = 2;
    }
    // The room keeps the proposal as this side sees it.
    TKQGOGameRuleInfo shown = ruleinfo;
    // A forced colour of 1 or 2 is taken as it stands, while any other value means the sender's
    // colour is turned round for this side. The dialog still gets the rule as it was sent.
    shown.stone_col =
        ask.onlyCol == 1 || ask.onlyCol == 2 ? ask.onlyCol : KQGameRequest::turnedColour(ruleinfo.stone_col);
    room->set_Rule(shown);
    ask.first = requestUserText(*owner);
    if (challenger)
        ask.second = requestUserText(*challenger);
    if (!m_host.windowVisible()) {
        afterProposalAnswer(roomid, KQGameReqResult::GiveUp, shown, ask.onlyCol);
        return;
    }
    askRequest(roomid, ask, &TKQGoGameFlow::afterProposalAnswer);
}

void TKQGoGameFlow::afterProposalAnswer(qint32 roomid, int result, TKQGOGameRuleInfo rule, int forced)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    if (!room) {
        USIs_GmRsting = false;
        return;
    }
    switch (result) {
    case KQGameReqResult::Agree:
        // The agreement goes out before the start. dotrs_GMStart() does nothing unless the own
        // user is the room user, so an agreeing challenger only sends this and waits for
        // dotrs_GMBegin().
        m_host.do_SendTrs(KQTrs::TKQGONTAct_GameArranger, agreeTexts(roomid));
        dotrs_GMStart(roomid);
        return;
    case KQGameReqResult::GiveUp:
        giveUp(roomid, *room);
        return;
    case KQGameReqResult::Change:
        // A counter-proposal replaces the rule in the room and goes back to the other side. The
        // arrangement stays open, and the next answer returns through dotrs_ShowGmReqDlg() or
        // dotrs_GMPlayOK().
        markForcedColour(rule, forced);
        room->set_Rule(rule);
        dotrs_EditGameArrange(roomid, rule);
        return;
    // Any other result sends nothing and leaves the room and the flag as they are.
    default:
        return;
    }
}

void TKQGoGameFlow::dotrs_EditGameArrange(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo)
{
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameArranger, changeTexts(roomid, ruleinfo));
}

// The other side agreed to the conditions. As the start depends on the room user, this call has no
// effect on the challenger's side.
void TKQGoGameFlow::dotrs_GMPlayOK(qint32 roomid)
{
    dotrs_GMStart(roomid);
}

void TKQGoGameFlow::dotrs_GMPlayCancel(qint32 roomid)
{
    // A conditions dialog still open has nothing left to answer.
    ++m_requestSerial;
    // The serial is raised before the dialog closes, so an answer set off by the closing is
    // already out of date and cannot give up a second time.
    m_host.closeGameRequest();
    USIs_GmRsting = false;
    inRoom(roomid, [](IKQGoPlayRoomCtrl& room) {
        room.doGm_HeartBeat(false);
        // The game is cancelled only when both places are taken; with one player there is no
        // pairing to undo.
        if (room.get_UserRoom() && room.get_UserChallenger())
            room.set_GameCancel();
    });
}

void TKQGoGameFlow::dotrs_GMStart(qint32 roomid)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    // Only the room user's side starts the game. If both sides did, each could draw a different
    // colour.
    if (!room || !room->get_UserRoom() || !room->get_UserChallenger() || !isOwn(room->get_UserRoom()->user_id))
        return;
    TKQGOGameRuleInfo rule = room->get_Rule();
    // Colour 0 means still open, so it is drawn here and stored before anything is sent. The room
    // and the start message then agree.
    if (rule.stone_col == 0) {
        rule.stone_col = drawnColour(m_host.randomBit());
        room->set_Rule(rule);
    }
    // The colour is read from the room user's side. With room user A and challenger B, a drawn 2
    // makes B black, and any other value makes A black.
    const QString black = rule.stone_col == 2 ? room->get_UserChallenger()->user_id : room->get_UserRoom()->user_id;
    m_host.do_SendTrs(KQTrs::TKQGONTAct_GameStart, {QString::number(roomid), black});
    dotrs_GMBegin(roomid, black, false);
}

void TKQGoGameFlow::dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    if (!room || !room->get_UserRoom() || !room->get_UserChallenger())
        return;
    // A start from the net names only the black player, so the colour is worked out for this side:
    // 1 if the own user is black, otherwise 2. A local start skips this because dotrs_GMStart()
    // has already settled the rule.
    if (isnet) {
        TKQGOGameRuleInfo rule = room->get_Rule();
        rule.stone_col = isOwn(black_userid) ? 1 : 2;
        room->set_Rule(rule);
    }
    // The arrangement is over once the game starts.
    USIs_GmRsting = false;
    room->set_RMType_GMPlay();
    room->set_GameStart();
    m_host.hallWithdrawReady();
}

void TKQGoGameFlow::dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok)
{
    IKQGoPlayRoomCtrl* room = m_host.playRoom(roomid);
    auto* frame = dynamic_cast<TKQGoFrameInterface*>(room);
    // Only the value 3 is acted on, and only in a play room. A frame that fails the cast is not
    // ruled out by the room type.
    if (!room || isok != 3 || (frame && frame->get_RoomType() != KQRoomKind::Play))
        return;
    const TKQGoUserInfo* owner = room->get_UserRoom();
    const TKQGoUserInfo* challenger = room->get_UserChallenger();
    if (!owner || !challenger || !isOwn(owner->user_id))
        return;
    // The nickname is copied first, because the challenger's record is not to be relied on after
    // clear_Challenger().
    const QString nick = challenger->user_nickname;
    room->clear_Challenger();
    m_host.showMessage(nick + QStringLiteral("  ") + m_host.lang().MSG_CHGERREFUSE);
}

// ---------------------------------------------------------------- game events

void TKQGoGameFlow::dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol,
                                      qint32 bstime, qint32 secct)
{
    inRoom(roomid, [&](IKQGoPlayRoomCtrl& room) {
        // The echo of the own move only sets the clock.
        if (!isOwn(usid))
            room.net_GoStone(posx, posy, stcol);
        room.game_setTime(stcol, bstime, secct);
    });
}

void TKQGoGameFlow::dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct)
{
    inRoom(roomid, [&](IKQGoPlayRoomCtrl& room) {
        // As with a stone, the echo of the own pass changes only the clock.
        if (!isOwn(usid))
            room.game_to_GamePass(true);
        room.game_setTime(bstime, secct);
    });
}

// This handler and those below leave the state of the game to the room and keep nothing here. For
// a closed room the event is lost without a message.
void TKQGoGameFlow::dotrs_GMRegRequest(qint32 roomid)
{
    inRoom(roomid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowRegret(); });
}

void TKQGoGameFlow::dotrs_GMRegResponse(qint32 roomid, bool isagree)
{
    inRoom(roomid, [isagree](IKQGoPlayRoomCtrl& r) { r.game_setRegret(isagree); });
}

void TKQGoGameFlow::dotrs_GMStdOffRequest(qint32 roomid)
{
    inRoom(roomid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowStandOff(); });
}

void TKQGoGameFlow::dotrs_GMStdOffResponse(qint32 roomid, bool isagree)
{
    inRoom(roomid, [isagree](IKQGoPlayRoomCtrl& r) { r.game_setStandOff(isagree); });
}

void TKQGoGameFlow::dotrs_GMSurrend(qint32 roomid)
{
    inRoom(roomid, [](IKQGoPlayRoomCtrl& r) { r.game_to_Surrender(true); });
}

void TKQGoGameFlow::dotrs_GMTimeFlow(qint32 roomid)
{
    inRoom(roomid, [](IKQGoPlayRoomCtrl& r) { r.game_to_TimeFlow(true); });
}

void TKQGoGameFlow::dotrs_GMAPPCalcReq(qint32 rmid)
{
    inRoom(rmid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowReqCalc(); });
}

void TKQGoGameFlow::dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree)
{
    inRoom(roomid, [isagree](IKQGoPlayRoomCtrl& r) { r.game_setAppCalc(isagree); });
}

void TKQGoGameFlow::dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol)
{
    inRoom(roomid, [=](IKQGoPlayRoomCtrl& r) { r.net_StoneMarkDead(posx, posy, stcol); });
}

void TKQGoGameFlow::dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol)
{
    inRoom(roomid, [=](IKQGoPlayRoomCtrl& r) { r.net_StoneMarkDBAlive(posx, posy, stcol); });
}

void TKQGoGameFlow::dotrs_GMCalOVERReq(qint32 rmid)
{
    inRoom(rmid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowCalcOver(); });
}

void TKQGoGameFlow::dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score)
{
    // Holding winner and score by reference is fine because inRoom() calls the lambda before it
    // returns.
    inRoom(rmid, [&](IKQGoPlayRoomCtrl& r) { r.game_ShowCalcResult(winner, score); });
}

void TKQGoGameFlow::dotrs_GMCalAgreeRst(qint32 rmid)
{
    inRoom(rmid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowAgreeCalc(); });
}

void TKQGoGameFlow::dotrs_GMContinue(qint32 roomid)
{
    inRoom(roomid, [](IKQGoPlayRoomCtrl& r) { r.game_ShowCancelCalc(); });
}

void TKQGoGameFlow::dotrs_GMNotValid(qint32 rmid)
{
    inRoom(rmid, [](IKQGoPlayRoomCtrl& r) { r.net_RecGmNotValid(); });
}

void TKQGoGameFlow::dotrs_RecRMReGMQuery(qint32 rmid, qint32 regmstus)
{
    // The status goes to the room as it came; its meaning is decided there.
    inRoom(rmid, [regmstus](IKQGoPlayRoomCtrl& r) { r.dotrs_RecQueryReGame(regmstus); });
}

void TKQGoGameFlow::dotrs_RecCHRspReGM(qint32 rmid, bool isagree)
{
    inRoom(rmid, [isagree](IKQGoPlayRoomCtrl& r) { r.dotrs_RecRspReGame(isagree); });
}

void TKQGoGameFlow::dotrs_RspReGM(qint32 rmid)
{
    inRoom(rmid, [](IKQGoPlayRoomCtrl& r) { r.dotrs_RecReGm(); });
}

// Unlike the overload above, this one names the black player and reaches the room through a
// different method.
void TKQGoGameFlow::dotrs_RspReGM(qint32 rmid, const QString& blackuser)
{
    inRoom(rmid, [&](IKQGoPlayRoomCtrl& r) { r.dotrs_RecReGm_LKON(blackuser); });
}
