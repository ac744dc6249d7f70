/*
 * Carries a Chinese chess game from challenge to rematch and review, standing between the message
 * bean, the host with its hall and dialogs, and the play rooms. An accepted challenge leads to a
 * game type, a room, a round of rule proposals, and then a start that the room owner issues and
 * the rival follows. Rooms are looked up by number through the host on arrival of a message and
 * again after a dialog closes, since a room can be gone by then. Dialog callbacks hold a weak
 * reference to m_alive and do nothing once the flow has been destroyed. The handlers for play,
 * watching and review mostly pass their data on to the room.
 */
#include "shell/CKQCChsGameFlow.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

// Swaps colours 1 and 2 and returns other values unchanged. An undecided colour such as 0
// therefore stays undecided and is still drawn by dotrs_GMPlayStart.
qint32 KQCChsFlow::turnColour(qint32 colour)
{
    return colour == 1 ? 2 : (colour == 2 ? 1 : colour);
}

// The flow holds m_alive as a shared pointer and hands out weak copies to dialog callbacks. When
// the flow goes, the weak copies expire, which is what the callbacks test before they touch this.
TKQCChsGameFlow::TKQCChsGameFlow(IKQCChsGameFlowHost& host, TKQCChsTrsBean& bean)
    : m_host(host)
    , m_bean(bean)
    , m_alive(std::make_shared<bool>(true))
{}

TKQCChsGameFlow::~TKQCChsGameFlow()
{
    *m_alive = false;
}

// Gives an empty string when the host has no own user, so callers must be ready for an empty id.
QString TKQCChsGameFlow::ownId() const
{
    const TKQGoUserInfo* own = m_host.ownUser();
    return own ? own->user_id : QString();
}

bool TKQCChsGameFlow::isOwn(const QString& usid) const
{
    // The empty test matters because ownId() is empty without an own user. Without it, an empty
    // room owner would compare equal and count as this player.
    return !usid.isEmpty() && usid == ownId();
}

QString TKQCChsGameFlow::captionOf(const TKQGoUserInfo* u) const
{
    if (!u)
        return QString();
    return u->user_nickname + QStringLiteral("(") + TKQGoUserInfo::getUserCCHSLevelString(u->us_cchs_level) +
           QStringLiteral(")");
}

// Runs f at once on the open room with this number, and drops the call silently when there is
// none. Because f finishes before inRoom returns, the handlers below can capture their arguments
// by reference.
template <class F>
void TKQCChsGameFlow::inRoom(qint32 roomid, F&& f)
{
    if (TFrameCCHSPlayRoom* room = m_host.playRoom(roomid))
        f(*room);
}

// ---- requests -----------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsGMApply(const QString& userid)
{
    // The block list is checked before the user is looked up, so a blocked user gets the command
    // shown even when the hall does not know the id. Nothing is sent to the bean in that case.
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
    m_bean.dotrs_CChsGMApply(userid);
}

// Closing step for a challenge that got as far as setApping(true): it sends the answer and then
// lowers that flag. The earlier refusals in dotrs_CChsRecGMApply call the bean directly because
// the flag has not been raised yet.
void TKQCChsGameFlow::answerRequest(qint32 answer, const QString& asker)
{
    m_bean.dotrs_CChsSdRspGMApply(answer, asker);
    m_host.setApping(false);
}

void TKQCChsGameFlow::dotrs_CChsRecGMApply(const QString& userid)
{
    // The checks run in a fixed order and the first that applies decides the answer: invitations
    // off, then blocked, then busy, then unknown. A blocked challenger therefore gets
    // RefusedUnasked even while this player is busy.
    if (!m_host.gameInvitesOn()) {
        m_bean.dotrs_CChsSdRspGMApply(KQCChsFlow::Refused, userid);
        return;
    }
    if (m_host.hallIsBlocked(userid)) {
        m_bean.dotrs_CChsSdRspGMApply(KQCChsFlow::RefusedUnasked, userid);
        m_host.sendUserCommand(userid, QStringLiteral("ps_04"));
        return;
    }
    if (m_host.busy()) {
        m_bean.dotrs_CChsSdRspGMApply(KQCChsFlow::Busy, userid);
        return;
    }
    const TKQGoUserInfo* asker = m_host.hallUser(userid);
    if (!asker) {
        // A challenger the hall does not know is refused rather than left waiting.
        m_bean.dotrs_CChsSdRspGMApply(KQCChsFlow::Refused, userid);
        return;
    }
    const TKQGOLangDic& L = m_host.lang();
    // Raised before the question is shown and lowered in answerRequest, so both ways out below
    // must end there. A path that skipped it would leave the flag set.
    m_host.setApping(true);
    const QString text = asker->user_nickname + QStringLiteral("（") +
                         TKQGoUserInfo::getUserCCHSLevelString(asker->us_cchs_level) + QStringLiteral(" ") +
                         QString::number(asker->us_cchs_wins) + L.USER_WINCT + QStringLiteral(" ") +
                         QString::number(asker->us_cchs_fails) + L.USER_FAILCT + QStringLiteral("）") + L.MSG_GAMEAPPLY;
    QString line = L.GAME_APPCCGM;
    // The nickname is escaped because the line becomes HTML for the hall. It is put into the
    // template after the template is loaded, so the markup of the template itself is left alone.
    line.replace(QLatin1String("%1%"), KQHtmlEscape(asker->user_nickname));
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#b10006")));
    // With the window hidden, nobody is asked and the challenger gets RefusedUnasked straight
    // away. The hall line has already been written, so a trace of the challenge remains.
    if (!m_host.windowVisible()) {
        answerRequest(KQCChsFlow::RefusedUnasked, userid);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The id is captured by value because the answer may arrive after this method has returned and
    // its reference argument is gone.
    m_host.askInvitation(userid, text, [this, alive, userid](int r) {
        if (alive.expired())
            return;
        // Only 1 accepts and 2 refuses; any other dialog result, for example 0, counts as not
        // having been answered and becomes RefusedUnasked.
        qint32 answer = r == 1 ? KQCChsFlow::Accepted : (r == 2 ? KQCChsFlow::Refused : KQCChsFlow::RefusedUnasked);
        if (answer == KQCChsFlow::Accepted) {
            // An accepted challenge is checked once more, because the situation may have changed
            // while the question was open. If no room can be opened now, the answer sent is NoRoom
            // instead of Accepted.
            m_host.hallAutoAppStop();
            if (!m_host.canOpenToAccept())
                answer = KQCChsFlow::NoRoom;
        }
        answerRequest(answer, userid);
    });
}

// Handles the reply to a challenge this player sent. A reply of 0 goes on to the choice of game
// type; any other value writes the reason to the hall and lets the automatic challenge continue.
// Codes without a case, such as 4, show the nickname with no reason text. A reply from a user the
// hall does not know is ignored.
void TKQCChsGameFlow::dotrs_CChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr)
{
    const TKQGoUserInfo* u = m_host.hallUser(useid);
    if (!u)
        return;
    const TKQGOLangDic& L = m_host.lang();
    QString text;
    switch (resint) {
    case 0:
        text = L.MSG_GAMEAPPLYOK;
        break;
    case 1:
        text = L.MSG_GAMEAPPLYREFUSE;
        break;
    case 2:
        text = L.MSG_GAMEAPPLYOVERTIME;
        break;
    case 3:
        text = L.MSG_OTHERROOMOVERFLOW;
        break;
    case 5:
        text = L.MSG_USERBEENAPPING;
        break;
    default:
        break;
    }
    // Nickname and message are escaped together, after joining, so neither can bring markup into
    // the HTML line built below.
    const QString line = KQHtmlEscape(u->user_nickname + QStringLiteral(" ") + text);
    if (resint != 0) {
        m_host.hallAutoAppContinue();
        m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#b10006")));
        return;
    }
    m_host.hallAutoAppStop();
    m_host.areaCancelDoubleScore();
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#165208")));
    // The game type: chosen in the dialog when a double-score game may be asked for,
    // else friendly.
    if (!candbscr || !m_host.areaCanDoubleScore()) {
        m_bean.dSnd_GmTpSel_CC(2, useid);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_host.askGameType(*u, [this, alive, useid](int gmtp) {
        // Any dialog result other than 1 is sent as 2, so closing the dialog without a choice
        // still gives the other side a game type.
        if (!alive.expired())
            m_bean.dSnd_GmTpSel_CC(gmtp == 1 ? 1 : 2, useid);
    });
}

// Opens the room for an agreed game and puts it into consult mode. Both players and the heartbeat
// are set before the room is activated. Only the owner's client goes on to make the first rule
// proposal; the challenger's client waits for it in dotrs_CChsRecGmConsult.
void TKQCChsGameFlow::dotrs_CrtCChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                            const QString& user_challenger)
{
    m_host.setRsting(true);
    m_host.hallWithdrawReady();
    // When no further room can be opened here, the room number is given back with leaveRoom so
    // that this player does not stay in a room without a window.
    if (!m_host.canOpenNewRoom()) {
        m_host.leaveRoom(roomid);
        return;
    }
    TFrameCCHSPlayRoom* room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    room->add_Mainuser(user_room, user_challenger);
    room->set_ModeConsult();
    room->set_RMType_GMPlay();
    room->doGm_HeartBeat(true);
    m_host.activateRoom(roomid);
    if (isOwn(user_room))
        dotrs_CChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
}

// Lets the owner draw up the first proposal. It needs both the open room and the rival in the
// hall, because the rival's caption comes from the hall entry; if either is missing, the state
// raised by setRsting(true) is lowered again.
void TKQCChsGameFlow::dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother)
{
    const TKQGoUserInfo* other = m_host.hallUser(userother);
    if (!other || !m_host.playRoom(roomid)) {
        m_host.setRsting(false);
        return;
    }
    IKQCChsGameFlowHost::ConsultAsk ask;
    ask.firstShow = true;
    ask.gameType = gametype;
    ask.first = captionOf(m_host.ownUser());
    ask.second = captionOf(other);
    std::weak_ptr<bool> alive = m_alive;
    m_host.askConsult(ask, [this, alive, roomid](int result, const TKQCChsGameRuleInfo& rule) {
        if (alive.expired())
            return;
        // The room is fetched again by number instead of keeping a pointer across the dialog, as
        // it may have been closed in the meantime.
        TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
        if (!room) {
            m_host.setRsting(false);
            return;
        }
        // Refusing one's own proposal ends the consultation: the heartbeat stops, the challenger
        // is removed and the room goes back to waiting. The true passed to
        // dotrs_CChsSdGmConsultResult stands for a refusal, the opposite sense to rst in
        // dotrs_CChsRecGmConsultResult.
        if (result == KQCChsFlow::Refuse) {
            room->doGm_HeartBeat(false);
            room->clear_Challenger();
            room->set_ModeWait();
            m_bean.dotrs_CChsSdGmConsultResult(true, roomid);
            room->set_GmConsultFalse(true);
            m_host.setRsting(false);
            return;
        }
        room->set_ModeConsult();
        // The rule is stored from the owner's point of view before it is sent. If the rival
        // agrees, dotrs_GMPlayStart reads this stored copy to decide who begins.
        room->set_GmRule(rule);
        m_bean.dotrs_CChsSdGmConsult(roomid, rule);
    });
}

// Receives the first proposal and asks this player about it. A room without an owner cannot be
// consulted over, so its heartbeat is stopped and the state is reset. The answer goes to
// afterProposal with first set to true.
void TKQCChsGameFlow::dotrs_CChsRecGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room) {
        m_host.setRsting(false);
        return;
    }
    if (room->get_OwnerId().isEmpty()) {
        room->doGm_HeartBeat(false);
        m_host.setRsting(false);
        return;
    }
    const bool owner = isOwn(room->get_OwnerId());
    // A client that is not the owner enters itself as challenger. With owner A and own id B, the
    // call becomes add_Mainuser(A, B), whether or not a challenger was recorded before.
    if (room->get_ChallengerId().isEmpty() || !owner)
        room->add_Mainuser(room->get_OwnerId(), owner ? room->get_ChallengerId() : ownId());
    const QString other = owner ? room->get_ChallengerId() : room->get_OwnerId();
    // A blocked opponent's proposal is refused without a dialog, and the opponent is sent a user
    // command.
    if (m_host.hallIsBlocked(other)) {
        m_bean.dotrs_CChsSdGmConsultResult(true, roomid);
        m_host.sendUserCommand(other, QStringLiteral("ps_04"));
        return;
    }
    IKQCChsGameFlowHost::ConsultAsk ask;
    ask.firstShow = false;
    ask.hasRule = true;
    ask.rule = ruleinfo;
    ask.gameType = ruleinfo.game_type;
    ask.first = captionOf(m_host.hallUser(room->get_OwnerId()));
    ask.second = captionOf(m_host.hallUser(room->get_ChallengerId()));
    std::weak_ptr<bool> alive = m_alive;
    // Copied because ruleinfo is a reference and the dialog may answer after the caller's object
    // is gone. The edited rule arrives separately, so afterProposal can tell the offer from the
    // changes.
    const TKQCChsGameRuleInfo received = ruleinfo;
    m_host.askConsult(ask, [this, alive, roomid, received](int result, const TKQCChsGameRuleInfo& edited) {
        if (!alive.expired())
            afterProposal(roomid, true, result, received, edited);
    });
}

// Receives a changed proposal in a later round. It fills in the players as dotrs_CChsRecGmConsult
// does but has no block check, and passes first as false, which changes how an agreement is
// reported.
void TKQCChsGameFlow::dotrs_CChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room) {
        m_host.setRsting(false);
        return;
    }
    if (room->get_OwnerId().isEmpty()) {
        room->doGm_HeartBeat(false);
        m_host.setRsting(false);
        return;
    }
    const bool owner = isOwn(room->get_OwnerId());
    if (room->get_ChallengerId().isEmpty() || !owner)
        room->add_Mainuser(room->get_OwnerId(), owner ? room->get_ChallengerId() : ownId());
    IKQCChsGameFlowHost::ConsultAsk ask;
    ask.firstShow = false;
    ask.hasRule = true;
    ask.rule = ruleinfo;
    ask.gameType = ruleinfo.game_type;
    ask.first = captionOf(m_host.hallUser(room->get_OwnerId()));
    ask.second = captionOf(m_host.hallUser(room->get_ChallengerId()));
    std::weak_ptr<bool> alive = m_alive;
    const TKQCChsGameRuleInfo received = ruleinfo;
    m_host.askConsult(ask, [this, alive, roomid, received](int result, const TKQCChsGameRuleInfo& edited) {
        if (!alive.expired())
            afterProposal(roomid, false, result, received, edited);
    });
}

// Acts on the answer to a received proposal. Refuse ends the consultation, Agree adopts the
// received rule, and Change stores the edited rule and sends it back for another round. Any other
// result does nothing.
void TKQCChsGameFlow::afterProposal(qint32 roomid, bool first, int result, const TKQCChsGameRuleInfo& received,
                                    const TKQCChsGameRuleInfo& edited)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room) {
        m_host.setRsting(false);
        return;
    }
    if (result == KQCChsFlow::Refuse) {
        room->set_GmConsultFalse(true);
        m_bean.dotrs_CChsSdGmConsultResult(true, roomid);
        room->doGm_HeartBeat(false);
        m_host.setRsting(false);
        return;
    }
    if (result == KQCChsFlow::Agree) {
        TKQCChsGameRuleInfo rule = received;
        // stone_col is written from the sender's side, so it has to be turned before it is stored
        // here. If the sender offered to play 1, this player stores 2; an undecided 0 stays 0.
        rule.stone_col = KQCChsFlow::turnColour(rule.stone_col);
        room->set_GmRule(rule);
        const bool owner = isOwn(room->get_OwnerId());
        // For the first proposal the agreement is always sent, and dotrs_GMPlayStart then does
        // nothing unless this player owns the room. In later rounds the challenger sends the
        // agreement, while the owner skips it and starts directly, as the start message itself
        // tells the rival.
        if (first) {
            m_bean.dotrs_CChsSdGmConsultResult(false, roomid);
            dotrs_GMPlayStart(roomid);
        } else if (!owner) {
            m_bean.dotrs_CChsSdGmConsultResult(false, roomid);
        } else {
            dotrs_GMPlayStart(roomid);
        }
        return;
    }
    if (result == KQCChsFlow::Change) {
        // The edited rule is kept unturned because it is now this player's own proposal. The
        // receiving side turns the colour if it agrees.
        room->set_GmRule(edited);
        m_bean.dotrs_CChsSdEditGmConsult(roomid, edited);
    }
}

void TKQCChsGameFlow::dotrs_CChsRecGmConsultResult(qint32 roomid, bool rst)
{
    // rst: the other side agreed.
    if (rst) {
        // Called on either side, since dotrs_GMPlayStart itself returns when this player is not
        // the owner.
        dotrs_GMPlayStart(roomid);
        return;
    }
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        return;
    room->doGm_HeartBeat(false);
    // False marks a refusal by the other side; the paths where this player refuses pass true.
    room->set_GmConsultFalse(false);
    m_host.setRsting(false);
}

// Starts the game from the owner's client only, so that a single side settles the colours. It
// fixes an undecided colour, sends the id of the player who begins and then starts the local room.
void TKQCChsGameFlow::dotrs_GMPlayStart(qint32 roomid)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room || !room->can_GmStart() || !isOwn(room->get_OwnerId()))
        return;
    TKQCChsGameRuleInfo rule = room->get_GmRule();
    if (rule.stone_col != 1 && rule.stone_col != 2) {
        // A real random draw: the parity of the current second is predictable.
        rule.stone_col = TKQCChsTrsBean::drawColour(0, m_host.randomBit());
        room->set_GmRule(rule);
    }
    // Colour 1 moves first, seen from the owner. With stone_col 2 the challenger's id is sent;
    // dotrs_CChsGMBegin then finds that id is not the owner's and stores 2 again, so the two steps
    // agree.
    const QString first = rule.stone_col == 2 ? room->get_ChallengerId() : ownId();
    m_bean.dotrs_CChsSdGMPlayStart(roomid, first);
    dotrs_CChsGMBegin(roomid, first);
}

// Shared start for owner and rival. The colour is worked out afresh from the first player's id,
// which gives the two clients opposite values: if B begins, A stores 2 and B stores 1. The rule
// and room type are set before set_GmStart so that they are in place when play begins.
void TKQCChsGameFlow::dotrs_CChsGMBegin(qint32 roomid, const QString& firstuser)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room || !room->can_GmStart())
        return;
    TKQCChsGameRuleInfo rule = room->get_GmRule();
    rule.stone_col = isOwn(firstuser) ? 1 : 2;
    room->set_GmRule(rule);
    room->set_RMType_GMPlay();
    room->set_GmStart();
    m_host.hallWithdrawReady();
}

// The rival's way into the start: the id sent by the owner's dotrs_GMPlayStart decides this
// player's colour.
void TKQCChsGameFlow::dotrs_CChsRecStCol(qint32 roomid, const QString& firstuser)
{
    dotrs_CChsGMBegin(roomid, firstuser);
}

// ---- play ---------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsRecRegApp(qint32 roomid)
{
    inRoom(roomid, [](TFrameCCHSPlayRoom& r) { r.do_RecRegApp(); });
}
// Requests and replies come in two forms, with and without a user id, and the room has a matching
// overload for both. The reply forms pass isgree ahead of the id, the reverse of the order
// received here.
void TKQCChsGameFlow::dotrs_CChsRecRegApp(qint32 roomid, const QString& userid)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecRegApp(userid); });
}
void TKQCChsGameFlow::dotrs_CChsRecRegRst(qint32 roomid, bool isgree)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecRegRsp(isgree); });
}
void TKQCChsGameFlow::dotrs_CChsRecRegRst(qint32 roomid, const QString& userid, bool isgree)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecRegRsp(isgree, userid); });
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffApp(qint32 roomid)
{
    inRoom(roomid, [](TFrameCCHSPlayRoom& r) { r.do_RecStdOffApp(); });
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffApp(qint32 roomid, const QString& userid)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecStdOffApp(userid); });
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffRst(qint32 roomid, bool isgree)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecStdOffRsp(isgree); });
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecStdOffRsp(isgree, userid); });
}
void TKQCChsGameFlow::dotrs_CChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.do_RecGmOverRst(userid, overrst); });
}

// ---- rooms --------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsCrtGmRm(qint32 roomid)
{
    TFrameCCHSPlayRoom* room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    room->add_user(m_host.ownUser());
    room->set_RMUserOwner(ownId());
    room->set_ModeWait();
    m_host.activateRoom(roomid);
}

void TKQCChsGameFlow::dotrs_CChsSetGmRmRival(qint32 roomid, qint32 isok)
{
    // Acts only on the value 3, and only for an owner whose room has a challenger; other values
    // change nothing.
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room || !isOwn(room->get_OwnerId()) || room->get_ChallengerId().isEmpty() || isok != 3)
        return;
    // The challenger must be looked up before clear_Challenger, which takes away the id needed for
    // the name. If the hall no longer knows the user, the message is shown without a name.
    const TKQGoUserInfo* ch = m_host.hallUser(room->get_ChallengerId());
    room->clear_Challenger();
    m_host.showMessage((ch ? ch->user_nickname : QString()) + QStringLiteral("  ") + m_host.lang().MSG_CHGERREFUSE);
}

void TKQCChsGameFlow::dotrs_CChsRecGmConsultLKON(qint32 roomid, const QString& rduserid, const QString& bkuserid,
                                                 const Rule& ruleinfo)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.ini_RmInfo_BegLkOn(rduserid, bkuserid, ruleinfo); });
}

// Common first step for watching: reuses the room if it is already open, otherwise opens it, then
// adds the listed users and this player. The caller fills in the game state and activates the
// room. Returns null when no room could be opened.
TFrameCCHSPlayRoom* TKQCChsGameFlow::openWatchRoom(qint32 roomid, const QStringList& uslist)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        room = m_host.openPlayRoom(roomid);
    if (!room)
        return nullptr;
    room->add_userList(uslist);
    room->add_user(m_host.ownUser());
    return room;
}

void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid)
{
    TFrameCCHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    // An owner the hall does not know is not set, while the room is still opened and shown as
    // waiting.
    if (m_host.hallUser(usownerid))
        room->set_RMUserOwner(usownerid);
    room->set_ModeWait();
    m_host.activateRoom(roomid);
}

void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmSAT(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                               const QStringList& uslist, const QString& rmowner,
                                               const QString& rmrival, const QString& rdnick, const QString& bknick,
                                               qint32 rdlev, qint32 bklev, bool owisRed, qint32 owlftm, qint32 rvlftm)
{
    TFrameCCHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_SAT(gmrule, strec, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm, rvlftm);
    m_host.activateRoom(roomid);
}

void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmOVR(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                               const QStringList& uslist, const QString& rdnick, const QString& bknick,
                                               qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                                               const QString& usownerid)
{
    TFrameCCHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_OVR(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid);
    m_host.activateRoom(roomid);
}

// Restores this player's own game after coming back. An open room is reused and otherwise opened
// anew, and the user list goes to the room together with times, rule and moves instead of through
// openWatchRoom.
void TKQCChsGameFlow::dotrs_CChsUsCmBackToGmSelf(qint32 roomid, qint32 rdlftm, qint32 bklftm, const QString& ownerid,
                                                 const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                 const Rule& gmrule, const MoveList& strec, const QStringList& uslist)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    room->dotm_ReCCmBackToGmSelf(rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
    m_host.activateRoom(roomid);
}

void TKQCChsGameFlow::dotrs_CChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisred,
                                                  qint32 rdlftm, qint32 bklftm)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.dotm_ReCCmBackToGmOther(usid, usisown, ownisred, rdlftm, bklftm); });
}

// ---- rematch ------------------------------------------------------------------------

void TKQCChsGameFlow::askRematch(qint32 rmid, qint32 newColour, qint32 gmtp, const QString& text, bool ct)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
        return;
    const TKQGOLangDic& L = m_host.lang();
    const QString caption = L.MSG_REGM + QStringLiteral("( ") + QString::number(rmid) + QStringLiteral(" ") +
                            L.USPOS_GMRMNMCCHS + QStringLiteral(" )");
    std::weak_ptr<bool> alive = m_alive;
    auto answer = [this, alive, rmid, newColour, gmtp, ct](bool yes) {
        if (alive.expired())
            return;
        TFrameCCHSPlayRoom* r = m_host.playRoom(rmid);
        if (!r)
            return;
        if (!yes) {
            r->clear_Challenger();
        } else {
            // The new colour and type are stored before the reply goes out, so the rule is ready
            // when the start follows.
            TKQCChsGameRuleInfo rule = r->get_GmRule();
            rule.stone_col = newColour;
            if (gmtp > 0)
                rule.game_type = gmtp;
            r->set_GmRule(rule);
        }
        // The bean has separate replies for owner and rival, so the role is read from the room
        // when the answer is given.
        const bool owner = isOwn(r->get_OwnerId());
        if (ct)
            owner ? m_bean.dotrs_CChsRmOwnerRspReGm_CT(rmid, yes) : m_bean.dotrs_CChsRmRivalRspReGm_CT(rmid, yes);
        else
            owner ? m_bean.dotrs_CChsRmOwnerRspReGm(rmid, yes) : m_bean.dotrs_CChsRmRivalRspReGm(rmid, yes);
    };
    // With the window hidden the rematch is declined at once through the same callback, which also
    // clears the challenger.
    if (!m_host.windowVisible()) {
        answer(false);
        return;
    }
    m_host.askYesNo(caption, text, answer);
}

void TKQCChsGameFlow::dotrs_CChsRecQyReGm(qint32 rmid, qint32 gmtp)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room)
        return;
    // Colours change hands for a plain rematch: 2 becomes 1, and anything else becomes 2.
    const qint32 newColour = room->get_GmRule().stone_col == 2 ? 1 : 2;
    const TKQGOLangDic& L = m_host.lang();
    askRematch(rmid, newColour, gmtp, gmtp != room->get_GmRule().game_type ? L.MSG_REGM_COLGMTPCG : L.MSG_REGM_BWTRS,
               false);
}

void TKQCChsGameFlow::dotrs_CChsRecQyReGm_CT(qint32 rmid, const QString& redusid)
{
    // Here the message names the red player, so the colour follows from that id: 1 if it is this
    // player, 2 if not. The 0 passed as game type leaves the stored type as it is.
    const bool red = isOwn(redusid);
    askRematch(rmid, red ? 1 : 2, 0, red ? m_host.lang().MSG_REGM_OTHERYD : m_host.lang().MSG_REGM_SELFYD, true);
}

void TKQCChsGameFlow::dotrs_CChsRecRspReGm(qint32 rmid, bool isok)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
        return;
    if (isok) {
        // After a yes, only the owner requests the start and starts its own room; the rival does
        // so when dotrs_CChsRecReGmStart arrives. After a no, either side clears the challenger.
        if (isOwn(room->get_OwnerId())) {
            m_bean.dotrs_CChsReqReGmStart(rmid);
            room->set_GmStart();
        }
        return;
    }
    room->clear_Challenger();
}

void TKQCChsGameFlow::dotrs_CChsRecRspReGm_CT(qint32 rmid, bool isok)
{
    TFrameCCHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
        return;
    if (isok) {
        // Same split between owner and rival as the plain rematch, using the _CT start request.
        if (isOwn(room->get_OwnerId())) {
            m_bean.dotrs_CChsReqReGmStart_CT(rmid);
            room->set_GmStart();
        }
        return;
    }
    room->clear_Challenger();
}

void TKQCChsGameFlow::dotrs_CChsRecReGmStart(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) {
        // The start is ignored unless the room says it can begin.
        if (r.can_GmStart())
            r.set_GmStart();
    });
}

void TKQCChsGameFlow::dotrs_CChsRecReGmStart_CT(qint32 rmid)
{
    dotrs_CChsRecReGmStart(rmid);
}

void TKQCChsGameFlow::dotrs_CChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& rdusid, const QString& bkusid)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) {
        // For watchers the stored rule is copied and only its game type replaced, then the room is
        // set up again with the new red and black players. The _CT form below reuses the rule
        // unchanged.
        TKQCChsGameRuleInfo rule = r.get_GmRule();
        rule.game_type = gmtp;
        r.ini_RmInfo_BegLkOn(rdusid, bkusid, rule);
    });
}

void TKQCChsGameFlow::dotrs_CChsRecReGmStartLKOn_CT(qint32 rmid, const QString& redusid, const QString& bkusid)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.ini_RmInfo_BegLkOn(redusid, bkusid, r.get_GmRule()); });
}

// ---- review -------------------------------------------------------------------------

using Nav = TFrameCCHSPlayRoom::Nav;

void TKQCChsGameFlow::dts_CChsRecSvCFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_RecCanDs(); });
}
void TKQCChsGameFlow::dts_CChsRecStartFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Begin(); });
}
// The unnamed number in the step handlers is not used; which message arrived alone decides the
// step given to fp_Nav.
void TKQCChsGameFlow::dts_CChsRecBKOne_FP(qint32 rmid, qint32)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::Pres, true); });
}
void TKQCChsGameFlow::dts_CChsRecBK5_FP(qint32 rmid, qint32)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::Pres5, true); });
}
void TKQCChsGameFlow::dts_CChsRecBKST_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::Start, true); });
}
void TKQCChsGameFlow::dts_CChsRecFDOne_FP(qint32 rmid, qint32)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::Next, true); });
}
void TKQCChsGameFlow::dts_CChsRecFD5_FP(qint32 rmid, qint32)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::Next5, true); });
}
void TKQCChsGameFlow::dts_CChsRecFDED_FP(qint32 rmid, qint32)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_Nav(Nav::End, true); });
}
void TKQCChsGameFlow::dts_CChsRecStdyBgn_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_BgStudy(true); });
}
void TKQCChsGameFlow::dts_CChsRecStdyOvr_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_EdStudy(true); });
}
void TKQCChsGameFlow::dts_CChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.fp_SelChgUser(usid, true); });
}
void TKQCChsGameFlow::dts_CChsRecWDChgPower_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_OwnRecDsPower(true); });
}
void TKQCChsGameFlow::dts_CChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.fp_RecAddMark(srcpt, admk); });
}
void TKQCChsGameFlow::dts_CChsRecClrMark_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_RecClrMark(); });
}
void TKQCChsGameFlow::dts_CChsRecEndFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameCCHSPlayRoom& r) { r.fp_End(false); });
}

// Joins a review already under way. The finished game has to be loaded before fp_Begin, and the
// user named by dschgusid is set before the jump to position stdx. The room's manager is used
// without a null test, so it must exist by then.
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                                  const QStringList& uslist, const QString& rdnick,
                                                  const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                                  const QString& ovrst, const QString& usownerid,
                                                  const QString& dschgusid, qint32 stdx)
{
    TFrameCCHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_OVR(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid);
    room->fp_Begin();
    room->fp_SelChgUser(dschgusid, true);
    room->manager()->doqp_goJump(stdx);
    m_host.activateRoom(roomid);
}

void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmFP_Sty(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                                  const QStringList& uslist, const QString& rdnick,
                                                  const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                                  const QString& ovrst, const QString& usownerid,
                                                  const QString& dschgusid, qint32 stdx, const MoveList& stdyrec,
                                                  const MarkList& mkrec)
{
    TFrameCCHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_OVR(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid);
    room->fp_Begin();
    room->fp_SelChgUser(dschgusid, true);
    // Joining in the middle of a study needs the side moves and marks as well as the position, so
    // this replaces the plain jump of the _Sgl form. The buttons are refreshed afterwards, once
    // the study is in place.
    room->manager()->fupan_Mid_Study(stdx, stdyrec, mkrec);
    room->set_ButtonOpe();
    m_host.activateRoom(roomid);
}

// ---- disconnection and moves --------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.dotrs_SOneDisConnect(usid, usnick); });
}

void TKQCChsGameFlow::dotrs_CChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick)
{
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.dotm_gmtmoverflow(usid, usnick); });
}

// Ends the game with the result that verdictResult gives for resid, with an empty user id. Returns
// false when the room is not open here, so the caller can tell that nothing was applied.
bool TKQCChsGameFlow::dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid)
{
    bool found = false;
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) {
        found = true;
        r.do_RecGmOverRst(QString(), KQCCPlayRules::verdictResult(resid));
    });
    return found;
}

void TKQCChsGameFlow::dotrs_CChsRecGmInvalidByDiscont(qint32 roomid)
{
    inRoom(roomid, [](TFrameCCHSPlayRoom& r) { r.dotm_gmfail(); });
}

void TKQCChsGameFlow::dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt)
{
    // Moves under this player's own id are not passed on. For a watcher neither player is the own
    // user, so the moves of both sides get through.
    if (isOwn(usid))
        return;
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime); });
}

// Review moves carry no user id, so there is no filter for own moves here.
void TKQCChsGameFlow::dts_CChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt); });
}
