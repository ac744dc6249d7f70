/*
 * Runs the international chess game from invitation to rematch and review: incoming messages
 * become calls on the play room they name, and the user's answers go back through the bean. An
 * accepted invitation leads to a room, then to an exchange of rule proposals, then to the start,
 * where the room's owner settles the colours. The host supplies rooms, users and dialogs and holds
 * the flags that mark an invitation or a game being arranged. Dialog answers may come late, so
 * they check that this object still exists and look the room up again.
 */
#include "shell/CKQIChsGameFlow.h"

#include "beans/CKQIChsTrsBean.h"
#include "icroom/CKQFrameICHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

// Turns the sender's colour into the receiver's: 1 becomes 2 and 2 becomes 1. Any other value
// means the colour is still to be drawn and passes through, so that dotrs_GMPlayStart() can settle
// it.
qint32 KQIChsFlow::turnColour(qint32 colour)
{
    return colour == 1 ? 2 : (colour == 2 ? 1 : colour);
}

// m_alive is a token that dialog callbacks hold only weakly. Once this object is gone the token
// has expired, and a late answer returns before it touches a member.
TKQIChsGameFlow::TKQIChsGameFlow(IKQIChsGameFlowHost& host, TKQIChsTrsBean& bean)
    : m_host(host)
    , m_bean(bean)
    , m_alive(std::make_shared<bool>(true))
{}

// The callbacks test whether the token has expired, not its value. It expires when m_alive itself
// is released, right after this body.
TKQIChsGameFlow::~TKQIChsGameFlow()
{
    *m_alive = false;
}

QString TKQIChsGameFlow::ownId() const
{
    const TKQGoUserInfo* own = m_host.ownUser();
    return own ? own->user_id : QString();
}

// The check for an empty id matters because ownId() is empty while there is no own user; an empty
// seat would otherwise match it.
bool TKQIChsGameFlow::isOwn(const QString& usid) const
{
    return !usid.isEmpty() && usid == ownId();
}

QString TKQIChsGameFlow::captionOf(const TKQGoUserInfo* u) const
{
    // An unknown user gives an empty caption instead of a pair of brackets with nothing in front.
    if (!u)
        return QString();
    return u->user_nickname + QStringLiteral("(") + TKQGoUserInfo::getUserICHSLevelString(u->us_ichs_level) +
           QStringLiteral(")");
}

// Runs f on the room if it is open; a message for any other room is dropped. f is called before
// this returns, so the lambdas passed in may capture their arguments by reference.
template <class F>
void TKQIChsGameFlow::inRoom(qint32 roomid, F&& f)
{
    if (TFrameICHSPlayRoom* room = m_host.playRoom(roomid))
        f(*room);
}

// ---- leaving ---------------------------------------------------------------------------

bool TKQIChsGameFlow::is_HaveGmRoomPlaying() const
{
    const QList<TFrameICHSPlayRoom*> rooms = m_host.playRooms();
    return std::any_of(rooms.begin(), rooms.end(), [](TFrameICHSPlayRoom* r) { return r->is_InPlyGming(); });
}

void TKQIChsGameFlow::doSurrend_All()
{
    for (TFrameICHSPlayRoom* r : m_host.playRooms())
        if (r->is_InPlyGming())
            r->doself_Surrender();
}

QString TKQIChsGameFlow::verdictResult(qint32 verdict)
{
    // 3 gives SJT and 1 gives WJ-; any other verdict, 2 included, gives WJ+.
    return verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("WJ-") : QStringLiteral("WJ+");
}

void TKQIChsGameFlow::dts_IChsGMRMNtMngResult(qint32 rmid, qint32 verdict)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.do_RecGmOverRst(QString(), verdictResult(verdict)); });
}

// ---- chat ---------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg)
{
    // A negative number names no room, so the line is dropped before any lookup.
    if (roomid >= 0)
        inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.add_ChatMsg(m_host.chatLine(userid, msg)); });
}

void TKQIChsGameFlow::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid)
{
    if (roomid >= 0)
        inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.add_ChatMsg(m_host.chatLine(userid, msgid)); });
}

// ---- requests -----------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsGMApply(const QString& userid)
{
    // The checks run from the user's block list to the target's role, and only a challenge that
    // passes them all is sent. A target the hall does not list is dropped without a message.
    if (m_host.hallIsBlocked(userid)) {
        m_host.showUserCommand(userid, QStringLiteral("ps_03"));
        return;
    }
    const TKQGoUserInfo* user = m_host.hallUser(userid);
    if (!user)
        return;
    // Managers of either kind cannot be challenged; the user is told so and nothing is sent.
    if (user->ustype_IsNormMng() || user->ustype_IsZRCntMng()) {
        m_host.showMessage(m_host.lang().ERR_ZRADM_NOTAPPGM);
        return;
    }
    m_bean.dotrs_IChsGMApply(userid);
}

// Sends the answer and clears the flag that dotrs_IChsRecGMApply() set before asking. Answers
// given before the flag was set go straight to the bean.
void TKQIChsGameFlow::answerRequest(qint32 answer, const QString& asker)
{
    m_bean.dotrs_IChsSdRspGMApply(answer, asker);
    m_host.setApping(false);
}

void TKQIChsGameFlow::dotrs_IChsRecGMApply(const QString& userid)
{
    // Tested first, so with invitations switched off even a blocked challenger gets the plain
    // refusal and no ps_04 command.
    if (!m_host.gameInvitesOn()) {
        m_bean.dotrs_IChsSdRspGMApply(KQIChsFlow::Refused, userid);
        return;
    }
    if (m_host.hallIsBlocked(userid)) {
        m_bean.dotrs_IChsSdRspGMApply(KQIChsFlow::RefusedUnasked, userid);
        m_host.sendUserCommand(userid, QStringLiteral("ps_04"));
        return;
    }
    if (m_host.busy()) {
        m_bean.dotrs_IChsSdRspGMApply(KQIChsFlow::Busy, userid);
        return;
    }
    const TKQGoUserInfo* asker = m_host.hallUser(userid);
    if (!asker) {
        // A challenger the hall does not know is refused rather than left waiting.
        m_bean.dotrs_IChsSdRspGMApply(KQIChsFlow::Refused, userid);
        return;
    }
    const TKQGOLangDic& L = m_host.lang();
    // Set before the dialog opens, because its answer comes later and other messages can arrive
    // meanwhile. From here on the answer has to go through answerRequest(), which clears the flag.
    m_host.setApping(true);
    const QString text = asker->user_nickname + QStringLiteral("（") +
                         TKQGoUserInfo::getUserICHSLevelString(asker->us_ichs_level) + QStringLiteral(" ") +
                         QString::number(asker->us_ichs_wins) + L.USER_WINCT + QStringLiteral(" ") +
                         QString::number(asker->us_ichs_fails) + L.USER_FAILCT + QStringLiteral("）") + L.MSG_GAMEAPPLY;
    QString line = L.GAME_APPCCGM;
    // The hall line is HTML, so a nickname holding "<" or "&" must be escaped before it replaces
    // the marker.
    line.replace(QLatin1String("%1%"), KQHtmlEscape(asker->user_nickname));
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#b10006")));
    // A hidden window cannot ask, so the invitation is answered as unasked. The hall line was
    // written before this point and still tells the user who called.
    if (!m_host.windowVisible()) {
        answerRequest(KQIChsFlow::RefusedUnasked, userid);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_host.askInvitation(userid, text, [this, alive, userid](int r) {
        // This object may have been destroyed while the dialog was open; the captured this must
        // not be used then.
        if (alive.expired())
            return;
        // 1 accepts and 2 refuses; any other dialog result counts as unasked.
        qint32 answer = r == 1 ? KQIChsFlow::Accepted : (r == 2 ? KQIChsFlow::Refused : KQIChsFlow::RefusedUnasked);
        if (answer == KQIChsFlow::Accepted) {
            m_host.hallAutoAppStop();
            // Checked now and not when the dialog opened, as rooms may have been opened since. An
            // acceptance without space for another room is sent as NoRoom.
            if (!m_host.canOpenToAccept())
                answer = KQIChsFlow::NoRoom;
        }
        answerRequest(answer, userid);
    });
}

// Handles the reply to the user's own challenge. Only 0 leads on to a game. Any other code lets
// the hall's automatic challenges continue and leaves the reason in the hall.
void TKQIChsGameFlow::dotrs_IChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr)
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
    // A code without a text, such as 4, still writes a hall line, which then holds just the
    // nickname.
    default:
        break;
    }
    const QString line = KQHtmlEscape(u->user_nickname + QStringLiteral(" ") + text);
    if (resint != 0) {
        m_host.hallAutoAppContinue();
        m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#b10006")));
        return;
    }
    // The challenge has been accepted, so automatic challenges stop and the area's double-score
    // request is withdrawn before the game type is settled.
    m_host.hallAutoAppStop();
    m_host.areaCancelDoubleScore();
    m_host.hallInfo(TKQGoUtils::get_HtmlSystemInfoString(line, QStringLiteral("#165208")));
    // The game type: chosen in the dialog when a double-score game may be asked for,
    // else friendly.
    if (!candbscr || !m_host.areaCanDoubleScore()) {
        m_bean.dSnd_GmTpSel_IC(2, useid);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_host.askGameType(*u, [this, alive, useid](int gmtp) {
        // Only the result 1 is sent as 1. Any other result becomes 2, the friendly type, so
        // closing the dialog still lets the game go on.
        if (!alive.expired())
            m_bean.dSnd_GmTpSel_IC(gmtp == 1 ? 1 : 2, useid);
    });
}

// Opens the room for an arranged game and seats both players. Only the side that owns the room
// goes on to the first rule dialog; the challenger's side waits for the proposal to arrive.
void TKQIChsGameFlow::dotrs_CrtIChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                            const QString& user_challenger)
{
    // Set before the room is opened, so that the user already counts as taken while the game is
    // being arranged.
    m_host.setRsting(true);
    m_host.hallWithdrawReady();
    if (!m_host.canOpenNewRoom()) {
        // No room for another tab: the game is not arranged, so later invitations are
        // not answered busy.
        m_host.setRsting(false);
        m_host.leaveRoom(roomid);
        return;
    }
    TFrameICHSPlayRoom* room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    room->add_Mainuser(user_room, user_challenger);
    room->set_ModeConsult();
    room->set_RMType_GMPlay();
    room->doGm_HeartBeat(true);
    m_host.activateRoom(roomid);
    // Comes last because the dialog step looks the room up by number and gives up if it is not
    // open.
    if (isOwn(user_room))
        dotrs_IChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
}

void TKQIChsGameFlow::dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother)
{
    const TKQGoUserInfo* other = m_host.hallUser(userother);
    // With the rival unknown or the room gone there is nobody to agree rules with, so the
    // arranging ends and the resting flag is cleared.
    if (!other || !m_host.playRoom(roomid)) {
        m_host.setRsting(false);
        return;
    }
    IKQIChsGameFlowHost::ConsultAsk ask;
    ask.firstShow = true;
    ask.gameType = gametype;
    // The owner's caption comes first and the challenger's second, the same order
    // askAboutProposal() uses. The owner is the own user here.
    ask.first = captionOf(m_host.ownUser());
    ask.second = captionOf(other);
    std::weak_ptr<bool> alive = m_alive;
    m_host.askConsult(ask, [this, alive, roomid](int result, const TKQIChsGameRuleInfo& rule) {
        if (alive.expired())
            return;
        // Looked up again instead of captured, because the tab may have been closed while the
        // dialog was open.
        TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
        if (!room) {
            m_host.setRsting(false);
            return;
        }
        if (result == KQIChsFlow::Refuse) {
            room->doGm_HeartBeat(false);
            room->clear_Challenger();
            room->set_ModeWait();
            // True means refused in this outgoing call, and afterProposal() sends false to agree.
            // The incoming dotrs_IChsRecGmConsultResult() has the opposite sense, where true is
            // agreement.
            m_bean.dotrs_IChsSdGmConsultResult(true, roomid);
            room->set_GmConsultFalse(true);
            m_host.setRsting(false);
            return;
        }
        // Any result other than Refuse proposes the dialog's rule. It is stored in the room before
        // it is sent, because dotrs_GMPlayStart() later reads the colour from there.
        room->set_ModeConsult();
        room->set_GmRule(rule);
        m_bean.dotrs_IChsSdGmConsult(roomid, rule);
    });
}

// A proposal (first) or a changed one from the other side: the room's players are
// made sure of, a blocked sender's first proposal is refused, and the rule dialog asks.
void TKQIChsGameFlow::askAboutProposal(qint32 roomid, const Rule& ruleinfo, bool first)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room) {
        m_host.setRsting(false);
        return;
    }
    // Without an owner it cannot be told which side the user is on, so the proposal is dropped and
    // the arranging ends.
    if (room->get_OwnerId().isEmpty()) {
        room->doGm_HeartBeat(false);
        m_host.setRsting(false);
        return;
    }
    const bool owner = isOwn(room->get_OwnerId());
    // A user who is not the owner must be the challenger, so the own id is seated there. An owner
    // keeps the challenger the room already has.
    if (room->get_ChallengerId().isEmpty() || !owner)
        room->add_Mainuser(room->get_OwnerId(), owner ? room->get_ChallengerId() : ownId());
    const QString other = owner ? room->get_ChallengerId() : room->get_OwnerId();
    if (first && m_host.hallIsBlocked(other)) {
        m_bean.dotrs_IChsSdGmConsultResult(true, roomid);
        m_host.sendUserCommand(other, QStringLiteral("ps_04"));
        return;
    }
    IKQIChsGameFlowHost::ConsultAsk ask;
    ask.firstShow = false;
    ask.hasRule = true;
    ask.rule = ruleinfo;
    ask.gameType = ruleinfo.game_type;
    ask.first = captionOf(m_host.hallUser(room->get_OwnerId()));
    ask.second = captionOf(m_host.hallUser(room->get_ChallengerId()));
    std::weak_ptr<bool> alive = m_alive;
    // Copied because ruleinfo is a reference and the dialog may answer after the caller's object
    // is gone. The callback needs both versions: the received rule to agree to, the edited one to
    // send back.
    const TKQIChsGameRuleInfo received = ruleinfo;
    m_host.askConsult(ask, [this, alive, roomid, received, first](int result, const TKQIChsGameRuleInfo& edited) {
        if (!alive.expired())
            afterProposal(roomid, first, result, received, edited);
    });
}

void TKQIChsGameFlow::dotrs_IChsRecGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    // The flag marks a first proposal. It turns on the check for a blocked sender and decides in
    // afterProposal() whether an owner who agrees also sends a result.
    askAboutProposal(roomid, ruleinfo, true);
}

void TKQIChsGameFlow::dotrs_IChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    askAboutProposal(roomid, ruleinfo, false);
}

// Carries out the dialog's answer: Refuse ends the arranging, Agree takes the received rule,
// Change sends the edited one back for another round. Any other result does nothing.
void TKQIChsGameFlow::afterProposal(qint32 roomid, bool first, int result, const TKQIChsGameRuleInfo& received,
                                    const TKQIChsGameRuleInfo& edited)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room) {
        m_host.setRsting(false);
        return;
    }
    if (result == KQIChsFlow::Refuse) {
        room->set_GmConsultFalse(true);
        m_bean.dotrs_IChsSdGmConsultResult(true, roomid);
        room->doGm_HeartBeat(false);
        m_host.setRsting(false);
        return;
    }
    if (result == KQIChsFlow::Agree) {
        TKQIChsGameRuleInfo rule = received;
        // The received colour is the sender's own, so it is turned for this side: a sender's 1 is
        // stored here as 2.
        rule.stone_col = KQIChsFlow::turnColour(rule.stone_col);
        room->set_GmRule(rule);
        const bool owner = isOwn(room->get_OwnerId());
        // dotrs_GMPlayStart() does nothing for a challenger, so an agreeing challenger only sends
        // the result, and the owner starts on receiving it. An owner who agrees to a changed
        // proposal starts at once without sending a result.
        if (first) {
            m_bean.dotrs_IChsSdGmConsultResult(false, roomid);
            dotrs_GMPlayStart(roomid);
        } else if (!owner) {
            m_bean.dotrs_IChsSdGmConsultResult(false, roomid);
        } else {
            dotrs_GMPlayStart(roomid);
        }
        return;
    }
    if (result == KQIChsFlow::Change) {
        // Stored without turning the colour, since the edited rule is already from this side's
        // view. The receiver turns it when agreeing.
        room->set_GmRule(edited);
        m_bean.dotrs_IChsSdEditGmConsult(roomid, edited);
    }
}

void TKQIChsGameFlow::dotrs_IChsRecGmConsultResult(qint32 roomid, bool rst)
{
    // rst: the other side agreed.
    if (rst) {
        dotrs_GMPlayStart(roomid);
        return;
    }
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        return;
    room->doGm_HeartBeat(false);
    // False marks a refusal by the other side; where this user refuses, true is passed.
    room->set_GmConsultFalse(false);
    m_host.setRsting(false);
}

// Settles the colours and starts the game, on the owner's side only. For a challenger, a closed
// room or a room that cannot start yet it returns without effect, so callers need no checks of
// their own.
void TKQIChsGameFlow::dotrs_GMPlayStart(qint32 roomid)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room || !room->can_GmStart() || !isOwn(room->get_OwnerId()))
        return;
    TKQIChsGameRuleInfo rule = room->get_GmRule();
    if (rule.stone_col != 1 && rule.stone_col != 2) {
        // A real random draw: the parity of the current second is predictable.
        rule.stone_col = TKQIChsTrsBean::drawColour(0, m_host.randomBit());
        room->set_GmRule(rule);
    }
    // stone_col is the owner's colour at this point. With 1 the owner moves first; with 2 the
    // challenger holds 1 and moves first.
    const QString first = rule.stone_col == 2 ? room->get_ChallengerId() : ownId();
    m_bean.dotrs_IChsSdGMPlayStart(roomid, first);
    // The own room starts through the same method that dotrs_IChsRecStCol() uses for a received
    // first player, so both routes set the colour alike.
    dotrs_IChsGMBegin(roomid, first);
}

// Starts the game from the id of the first player, which replaces whatever colour the rule held.
// If A moves first, A's room stores 1 and the rival's room stores 2.
void TKQIChsGameFlow::dotrs_IChsGMBegin(qint32 roomid, const QString& firstuser)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room || !room->can_GmStart())
        return;
    TKQIChsGameRuleInfo rule = room->get_GmRule();
    rule.stone_col = isOwn(firstuser) ? 1 : 2;
    // The colour has to be in the room before set_GmStart(), which is given no rule of its own.
    room->set_GmRule(rule);
    room->set_RMType_GMPlay();
    room->set_GmStart();
    m_host.hallWithdrawReady();
}

void TKQIChsGameFlow::dotrs_IChsRecStCol(qint32 roomid, const QString& firstuser)
{
    dotrs_IChsGMBegin(roomid, firstuser);
}

// ---- play ---------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsRecRegApp(qint32 roomid)
{
    inRoom(roomid, [](TFrameICHSPlayRoom& r) { r.do_RecRegApp(); });
}
void TKQIChsGameFlow::dotrs_IChsRecRegApp(qint32 roomid, const QString& userid)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecRegApp(userid); });
}
void TKQIChsGameFlow::dotrs_IChsRecRegRst(qint32 roomid, bool isgree)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecRegRsp(isgree); });
}
void TKQIChsGameFlow::dotrs_IChsRecRegRst(qint32 roomid, const QString& userid, bool isgree)
{
    // The room's method takes the answer before the user id, the reverse of the order received
    // here.
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecRegRsp(isgree, userid); });
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffApp(qint32 roomid)
{
    inRoom(roomid, [](TFrameICHSPlayRoom& r) { r.do_RecStdOffApp(); });
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffApp(qint32 roomid, const QString& userid)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecStdOffApp(userid); });
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffRst(qint32 roomid, bool isgree)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecStdOffRsp(isgree); });
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecStdOffRsp(isgree, userid); });
}
void TKQIChsGameFlow::dotrs_IChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.do_RecGmOverRst(userid, overrst); });
}

// ---- rooms --------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsCrtGmRm(qint32 roomid)
{
    TFrameICHSPlayRoom* room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    // The user's own new room: the user is listed, made owner and left waiting for a challenger.
    // The tab is raised last, when the room is set up.
    room->add_user(m_host.ownUser());
    room->set_RMUserOwner(ownId());
    room->set_ModeWait();
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsSetGmRmRival(qint32 roomid, qint32 isok)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    // Only the owner of a room with a challenger acts, and only on the value 3; any other value
    // leaves the seat as it is.
    if (!room || !isOwn(room->get_OwnerId()) || room->get_ChallengerId().isEmpty() || isok != 3)
        return;
    // Looked up before clear_Challenger(), since the id is read from the seat being emptied. A
    // rival the hall no longer knows leaves the nickname out of the message.
    const TKQGoUserInfo* ch = m_host.hallUser(room->get_ChallengerId());
    room->clear_Challenger();
    m_host.showMessage((ch ? ch->user_nickname : QString()) + QStringLiteral("  ") + m_host.lang().MSG_CHGERREFUSE);
}

void TKQIChsGameFlow::dotrs_IChsRecGmConsultLKON(qint32 roomid, const QString& wtuserid, const QString& bkuserid,
                                                 const Rule& ruleinfo)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.ini_RmInfo_BegLkOn(wtuserid, bkuserid, ruleinfo); });
}

// Reuses the room if it is open and opens it otherwise, then adds the listed users and the own
// user. Null means that no room could be opened and the caller must stop. The tab is not raised
// here; callers do that after filling the room.
TFrameICHSPlayRoom* TKQIChsGameFlow::openWatchRoom(qint32 roomid, const QStringList& uslist)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        room = m_host.openPlayRoom(roomid);
    if (!room)
        return nullptr;
    room->add_userList(uslist);
    room->add_user(m_host.ownUser());
    return room;
}

void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid)
{
    TFrameICHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    // An owner the hall does not know is not set, so the room keeps the owner it had, or none.
    if (m_host.hallUser(usownerid))
        room->set_RMUserOwner(usownerid);
    room->set_ModeWait();
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmSAT(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                               const QStringList& uslist, const QString& rmowner,
                                               const QString& rmrival, const QString& wtnick, const QString& bknick,
                                               qint32 wtlev, qint32 bklev, bool owisWhite, qint32 owlftm, qint32 rvlftm)
{
    TFrameICHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_SAT(gmrule, strec, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm, rvlftm);
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmOVR(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                               const QStringList& uslist, const QString& wtnick, const QString& bknick,
                                               qint32 wtlevel, qint32 bklevel, const QString& ovrst,
                                               const QString& usownerid)
{
    TFrameICHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_OVR(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid);
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsUsCmBackToGmSelf(qint32 roomid, qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                                 const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                 const Rule& gmrule, const MoveList& strec, const QStringList& uslist)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(roomid);
    if (!room)
        room = m_host.openPlayRoom(roomid);
    if (!room)
        return;
    // The user returns to a game in progress, in a room that may still be open or was just opened.
    // The user list goes in together with the clocks, rule and moves, not beforehand as in
    // openWatchRoom().
    room->dotm_ReCCmBackToGmSelf(wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisWhite,
                                                  qint32 wtlftm, qint32 bklftm)
{
    // Another player's return matters only to a room that is open here; no tab is opened for it.
    inRoom(roomid,
           [&](TFrameICHSPlayRoom& r) { r.dotm_ReCCmBackToGmOther(usid, usisown, ownisWhite, wtlftm, bklftm); });
}

// ---- rematch ------------------------------------------------------------------------

void TKQIChsGameFlow::askRematch(qint32 rmid, qint32 newColour, qint32 gmtp, const QString& text, bool ct)
{
    // Shared by both rematch questions. ct picks the _CT replies, and the user's seat picks the
    // owner's or the rival's reply. newColour is this side's colour in the next game, and a gmtp
    // of 0 keeps the old game type.
    TFrameICHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty())
        return;
    const bool owner = isOwn(room->get_OwnerId());
    if (room->get_ChallengerId().isEmpty()) {
        // The rival left: the question is answered as refused rather than left open.
        if (ct)
            owner ? m_bean.dotrs_IChsRmOwnerRspReGm_CT(rmid, false) : m_bean.dotrs_IChsRmRivalRspReGm_CT(rmid, false);
        else
            owner ? m_bean.dotrs_IChsRmOwnerRspReGm(rmid, false) : m_bean.dotrs_IChsRmRivalRspReGm(rmid, false);
        return;
    }
    const TKQGOLangDic& L = m_host.lang();
    const QString caption = L.MSG_REGM + QStringLiteral("( ") + QString::number(rmid) + QStringLiteral(" ") +
                            L.USPOS_GMRMNMICHS + QStringLiteral(" )");
    std::weak_ptr<bool> alive = m_alive;
    // Kept as one function so that a hidden window and the dialog end in the same steps.
    auto answer = [this, alive, rmid, newColour, gmtp, ct](bool yes) {
        if (alive.expired())
            return;
        // Looked up again, as the tab may have been closed while the question stood open.
        TFrameICHSPlayRoom* r = m_host.playRoom(rmid);
        if (!r)
            return;
        if (!yes) {
            r->clear_Challenger();
        } else {
            // The new colour and type are stored before the reply goes out, so the rule is in
            // place when the start message arrives.
            TKQIChsGameRuleInfo rule = r->get_GmRule();
            rule.stone_col = newColour;
            if (gmtp > 0)
                rule.game_type = gmtp;
            r->set_GmRule(rule);
        }
        const bool owner = isOwn(r->get_OwnerId());
        if (ct)
            owner ? m_bean.dotrs_IChsRmOwnerRspReGm_CT(rmid, yes) : m_bean.dotrs_IChsRmRivalRspReGm_CT(rmid, yes);
        else
            owner ? m_bean.dotrs_IChsRmOwnerRspReGm(rmid, yes) : m_bean.dotrs_IChsRmRivalRspReGm(rmid, yes);
    };
    // A hidden window cannot ask, so the rematch is declined at once, which also empties the
    // challenger's seat.
    if (!m_host.windowVisible()) {
        answer(false);
        return;
    }
    m_host.askYesNo(caption, text, answer);
}

void TKQIChsGameFlow::dotrs_IChsRecQyReGm(qint32 rmid, qint32 gmtp)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room)
        return;
    // The players swap colours for the rematch: 2 becomes 1, and any other value becomes 2.
    const qint32 newColour = room->get_GmRule().stone_col == 2 ? 1 : 2;
    const TKQGOLangDic& L = m_host.lang();
    // The question mentions a change of game type only when gmtp differs from the type of the game
    // just played; otherwise it speaks of the colours alone.
    askRematch(rmid, newColour, gmtp, gmtp != room->get_GmRule().game_type ? L.MSG_REGM_COLGMTPCG : L.MSG_REGM_BWTRS,
               false);
}

void TKQIChsGameFlow::dotrs_IChsRecQyReGm_CT(qint32 rmid, const QString& whiteusid)
{
    // The colours come from the message here and are not swapped from the last game: the user
    // named as white gets 1, otherwise 2. The 0 leaves the game type unchanged.
    const bool white = isOwn(whiteusid);
    askRematch(rmid, white ? 1 : 2, 0, white ? m_host.lang().MSG_REGM_OTHERYD : m_host.lang().MSG_REGM_SELFYD, true);
}

void TKQIChsGameFlow::refuseRematch(TFrameICHSPlayRoom& room)
{
    // The nickname is fetched through the challenger's seat, so the line must be written before
    // the seat is cleared.
    const TKQGoUserInfo* rival = m_host.hallUser(room.get_ChallengerId());
    room.add_GameInfoLine((rival ? rival->user_nickname : QString()) + QStringLiteral(" ") +
                          m_host.lang().MSG_REGM_DENY);
    room.clear_Challenger();
}

void TKQIChsGameFlow::dotrs_IChsRecRspReGm(qint32 rmid, bool isok)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
        return;
    if (isok) {
        // Both sides may get this reply, but only the owner asks for the start. The challenger's
        // room waits for dotrs_IChsRecReGmStart().
        if (isOwn(room->get_OwnerId())) {
            m_bean.dotrs_IChsReqReGmStart(rmid);
            room->set_GmStart();
        }
        return;
    }
    refuseRematch(*room);
}

void TKQIChsGameFlow::dotrs_IChsRecRspReGm_CT(qint32 rmid, bool isok)
{
    TFrameICHSPlayRoom* room = m_host.playRoom(rmid);
    if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
        return;
    if (isok) {
        // The same split as in the plain rematch: the owner requests the start, the other side
        // waits.
        if (isOwn(room->get_OwnerId())) {
            m_bean.dotrs_IChsReqReGmStart_CT(rmid);
            room->set_GmStart();
        }
        return;
    }
    refuseRematch(*room);
}

void TKQIChsGameFlow::dotrs_IChsRecReGmStart(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) {
        // The owner's room may have been started already when it sent its request, so the start is
        // repeated only where the room still allows it.
        if (r.can_GmStart())
            r.set_GmStart();
    });
}

void TKQIChsGameFlow::dotrs_IChsRecReGmStart_CT(qint32 rmid)
{
    dotrs_IChsRecReGmStart(rmid);
}

void TKQIChsGameFlow::dotrs_IChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& wtusid, const QString& bkusid)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) {
        // The watched room keeps the rule of the last game and changes only its type, while the
        // players are given anew because they may have swapped sides.
        TKQIChsGameRuleInfo rule = r.get_GmRule();
        rule.game_type = gmtp;
        r.ini_RmInfo_BegLkOn(wtusid, bkusid, rule);
    });
}

void TKQIChsGameFlow::dotrs_IChsRecReGmStartLKOn_CT(qint32 rmid, const QString& whiteusid, const QString& bkusid)
{
    // No game type comes with this message, so the room's rule is used as it stands.
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.ini_RmInfo_BegLkOn(whiteusid, bkusid, r.get_GmRule()); });
}

// ---- review -------------------------------------------------------------------------

using Nav = TFrameICHSPlayRoom::Nav;

void TKQIChsGameFlow::dts_IChsRecSvCFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_RecCanDs(); });
}
void TKQIChsGameFlow::dts_IChsRecStartFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_Begin(); });
}
void TKQIChsGameFlow::dts_IChsRecBKOne_FP(qint32 rmid, qint32 stdx)
{
    // Steps carry the index stdx along with the direction, so the room is told where to land. The
    // jump to the start needs no index and goes through fp_Nav() instead.
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_NavTo(Nav::Pres, stdx); });
}
void TKQIChsGameFlow::dts_IChsRecBK5_FP(qint32 rmid, qint32 stdx)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_NavTo(Nav::Pres5, stdx); });
}
void TKQIChsGameFlow::dts_IChsRecBKST_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_Nav(Nav::Start, true); });
}
void TKQIChsGameFlow::dts_IChsRecFDOne_FP(qint32 rmid, qint32 stdx)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_NavTo(Nav::Next, stdx); });
}
void TKQIChsGameFlow::dts_IChsRecFD5_FP(qint32 rmid, qint32 stdx)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_NavTo(Nav::Next5, stdx); });
}
void TKQIChsGameFlow::dts_IChsRecFDED_FP(qint32 rmid, qint32 stdx)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_NavTo(Nav::End, stdx); });
}
void TKQIChsGameFlow::dts_IChsRecStdyBgn_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_BgStudy(true); });
}
void TKQIChsGameFlow::dts_IChsRecStdyOvr_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_EdStudy(true); });
}
void TKQIChsGameFlow::dts_IChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_SelChgUser(usid, true); });
}
void TKQIChsGameFlow::dts_IChsRecWDChgPower_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_OwnRecDsPower(true); });
}
void TKQIChsGameFlow::dts_IChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_RecAddMark(srcpt, admk); });
}
void TKQIChsGameFlow::dts_IChsRecClrMark_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_RecClrMark(); });
}
void TKQIChsGameFlow::dts_IChsRecEndFP_FP(qint32 rmid)
{
    inRoom(rmid, [](TFrameICHSPlayRoom& r) { r.fp_End(false); });
}

void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                                  const QStringList& uslist, const QString& wtnick,
                                                  const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                                  const QString& ovrst, const QString& usownerid,
                                                  const QString& dschgusid, qint32 stdx)
{
    TFrameICHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    // Brings a watcher into a review already under way. The finished game has to be loaded before
    // fp_Begin(), and the jump to stdx needs its moves. The tab is raised only after the position
    // is reached.
    room->ini_RmInfo_OVR(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid);
    room->fp_Begin();
    room->fp_SelChgUser(dschgusid, true);
    room->manager()->doqp_goJump(stdx);
    m_host.activateRoom(roomid);
}

void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmFP_Sty(qint32 roomid, const Rule& gmrule, const MoveList& strec,
                                                  const QStringList& uslist, const QString& wtnick,
                                                  const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                                  const QString& ovrst, const QString& usownerid,
                                                  const QString& dschgusid, qint32 stdx, const MoveList& stdyrec,
                                                  const MarkList& mkrec)
{
    TFrameICHSPlayRoom* room = openWatchRoom(roomid, uslist);
    if (!room)
        return;
    room->ini_RmInfo_OVR(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid);
    room->fp_Begin();
    room->fp_SelChgUser(dschgusid, true);
    // Joins while a side line is being studied: stdx gives the place in the game, and the study
    // moves and marks are loaded with it. This replaces the plain jump used by the variant without
    // a study.
    room->manager()->fupan_Mid_Study(stdx, stdyrec, mkrec);
    // The study was loaded through the manager and not through a method of the room, so the room's
    // buttons are set separately.
    room->set_ButtonOpe();
    m_host.activateRoom(roomid);
}

// ---- disconnection and moves --------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    // A disconnection concerns only a room that is open here; the report is dropped otherwise and
    // opens no tab.
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.dotrs_SOneDisConnect(usid, usnick); });
}

void TKQIChsGameFlow::dotrs_IChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.dotm_gmtmoverflow(usid, usnick); });
}

void TKQIChsGameFlow::dotrs_IChsRecGmInvalidByDiscont(qint32 roomid)
{
    inRoom(roomid, [](TFrameICHSPlayRoom& r) { r.dotm_gmfail(); });
}

void TKQIChsGameFlow::dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    // The room's method takes the remaining time after the two points, not before them as it is
    // received here.
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime, pwchg); });
}

void TKQIChsGameFlow::dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    // A review move carries no user and no remaining time, unlike a move in a game, and goes to a
    // room method of its own.
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt, pwchg); });
}
