#pragma once
// The hall-level course of a game of either chess (Chinese or international), as the
// main window runs it: a game request and its answer, the play room the server opens
// for both, the rule proposal and its answers, the start with the drawn colour, the
// game's messages handed to the play room, watchers' entries, rematches, the post-game
// review and disconnections. The two games differ in their room, rule and message
// set only; G names them:
//   Room, Rule, Bean                     the play room, its rule and the game's sender;
//   level/wins/fails(user), levelText    the user's record in this game;
//   roomName(lang)                       the room's name in a rematch question;
//   inviteNotice(lang)                   the hall's notice of a received request;
//   the bean's messages (apply, answerApply, gameType, consult, editConsult,
//   consultResult, playStart, answerRematch, rematchStart);
//   navTo(room, nav, stdx)               a received review step;
//   RivalTrs                             the owner's choice of his room's rival;
//   ReleaseOnNoTab, RefuseRematchWithoutRival, TellRematchRefusal   small differences
//   in how the two games were arranged.
// Windows (dialogs, tabs, the hall) are reached through the host; dialogs answer later
// through a callback, so that no network handler waits inside one.
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "protocol/CKQTrsIds.h"
#include "core/CKQTextJoin.h"
#include "core/CKQTextSafety.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQGameFlowRules.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

template <class RoomT, class RuleT>
class IKQChessGameFlowHost
{
public:
    virtual ~IKQChessGameFlowHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQGoUserInfo* ownUser() const = 0;
    // ---- the hall ----
    virtual const TKQGoUserInfo* hallUser(const QString& usid) const = 0;
    virtual bool hallIsBlocked(const QString& usid) const = 0;
    virtual void hallInfo(const QString& html) = 0;
    virtual void hallAutoAppContinue() = 0;
    virtual void hallAutoAppStop() = 0;
    // The hall's readiness for an automatic game of this kind is withdrawn.
    virtual void hallWithdrawReady() = 0;
    // ---- the contest area: this game's double-score queue ----
    virtual void areaCancelDoubleScore() = 0;
    virtual bool areaCanDoubleScore() const = 0;
    // ---- the session ----
    virtual bool gameInvitesOn() const = 0;
    virtual bool windowVisible() const = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void sendUserCommand(const QString& usid, const QString& command) = 0;
    virtual void showUserCommand(const QString& usid, const QString& command) = 0;
    // A request the game's bean has no sender of its own for.
    virtual void do_SendTrs(KQTrs trs, const QStringList& values) = 0;
    virtual int randomBit() const = 0;
    // The main window's flags of a game being answered, arranged or played.
    virtual bool busy() const = 0;
    virtual void setApping(bool on) = 0;
    virtual void setRsting(bool on) = 0;
    // ---- rooms ----
    // Another room tab may open (tells the user when not); one may open to accept.
    virtual bool canOpenNewRoom() = 0;
    virtual bool canOpenToAccept() const = 0;
    virtual RoomT* playRoom(qint32 roomid) const = 0;
    // A new play room on a new tab, not yet active.
    virtual RoomT* openPlayRoom(qint32 roomid) = 0;
    virtual void activateRoom(qint32 roomid) = 0;
    // The server is told that the user leaves the room.
    virtual void leaveRoom(qint32 roomid) = 0;
    // ---- dialogs, answered later ----
    // 1 accepted, 2 refused, anything else not answered in time.
    virtual void askInvitation(const QString& usid, const QString& text, std::function<void(int)> done) = 0;
    // The rule dialog: done(result 1 agree, 2 refuse, 4 change; the dialog's rule).
    struct ConsultAsk
    {
        bool firstShow = true;
        qint32 gameType = 2;
        bool hasRule = false;
        RuleT rule; // a received proposal, from the sender's side
        QString first, second;
        // The two players' levels in this game (the own one first), for the colour lock of
        // a rated game; not known without both records.
        bool hasLevels = false;
        qint32 ownLevel = 0, otherLevel = 0;
    };
    virtual void askConsult(const ConsultAsk& ask, std::function<void(int, const RuleT&)> done) = 0;
    // The game type (1 double score, 2 friendly) for the other user.
    virtual void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) = 0;
    // A yes/no question: done(true) for yes.
    virtual void askYesNo(const QString& caption, const QString& text, std::function<void(bool)> done) = 0;
};

namespace KQChessFlow {
// Consult dialog results.
constexpr int Agree = 1, Refuse = 2, Change = 4;
// The answer codes of a game request.
constexpr qint32 Accepted = 0, Refused = 1, RefusedUnasked = 2, NoRoom = 3, Busy = 5;
// A rule from the other side turned to the local one: the two colours swap, 0 stays.
inline qint32 turnColour(qint32 colour)
{
    return colour == 1 ? 2 : (colour == 2 ? 1 : colour);
}
} // namespace KQChessFlow

template <class G, class HostT>
class TKQChessGameFlowBase
{
public:
    using Room = typename G::Room;
    using GameRule = typename G::Rule;
    using Bean = typename G::Bean;

    TKQChessGameFlowBase(HostT& host, Bean& bean) : m_host(host), m_bean(bean), m_alive(std::make_shared<bool>(true)) {}
    virtual ~TKQChessGameFlowBase() { *m_alive = false; }
    TKQChessGameFlowBase(const TKQChessGameFlowBase&) = delete;
    TKQChessGameFlowBase& operator=(const TKQChessGameFlowBase&) = delete;

    // The room's owner starts the agreed game, drawing the colour when the rule leaves it.
    void dotrs_GMPlayStart(qint32 roomid)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room || !room->can_GmStart() || !isOwn(room->get_OwnerId()))
            return;
        GameRule rule = room->get_GmRule();
        if (rule.stone_col != 1 && rule.stone_col != 2) {
            // A real random draw: the parity of the current second is predictable.
            rule.stone_col = Bean::drawColour(0, m_host.randomBit());
            room->set_GmRule(rule);
        }
        const QString first = rule.stone_col == 2 ? room->get_ChallengerId() : ownId();
        G::playStart(m_bean, roomid, first);
        beginGame(roomid, first);
    }

protected:
    bool isOwn(const QString& usid) const { return !usid.isEmpty() && usid == ownId(); }
    QString ownId() const
    {
        const TKQGoUserInfo* own = m_host.ownUser();
        return own ? own->user_id : QString();
    }
    QString captionOf(const TKQGoUserInfo* u) const
    {
        if (!u)
            return QString();
        return u->user_nickname + QStringLiteral("(") + G::levelText(G::level(*u)) + QStringLiteral(")");
    }
    template <class F>
    void inRoom(qint32 roomid, F&& f)
    {
        if (Room* room = m_host.playRoom(roomid))
            f(*room);
    }

    // ---- requests of the user ----
    void applyGame(const QString& userid)
    {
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
        G::apply(m_bean, userid);
        // The hall's pane says to whom the request went, as it does for Go.
        if (const QString line = TKQChatTexts::get_GMApplyWebStr(user); line.size() > 1)
            m_host.hallInfo(line);
    }

    // ---- setup ----
    void answerRequest(qint32 answer, const QString& asker)
    {
        G::answerApply(m_bean, answer, asker);
        m_host.setApping(false);
    }

    void recApply(const QString& userid)
    {
        if (!m_host.gameInvitesOn()) {
            G::answerApply(m_bean, KQChessFlow::Refused, userid);
            return;
        }
        if (m_host.hallIsBlocked(userid)) {
            G::answerApply(m_bean, KQChessFlow::RefusedUnasked, userid);
            m_host.sendUserCommand(userid, QStringLiteral("ps_04"));
            return;
        }
        if (m_host.busy()) {
            G::answerApply(m_bean, KQChessFlow::Busy, userid);
            return;
        }
        const TKQGoUserInfo* asker = m_host.hallUser(userid);
        if (!asker) {
            // A challenger the hall does not know is refused rather than left waiting.
            G::answerApply(m_bean, KQChessFlow::Refused, userid);
            return;
        }
        const TKQGOLangDic& L = m_host.lang();
        m_host.setApping(true);
        const QString text = KQGameFlow::invitationText(L, asker->user_nickname, G::levelText(G::level(*asker)),
                                                        G::wins(*asker), G::fails(*asker));
        m_host.hallInfo(KQGameFlow::requestReceivedNotice(G::inviteNotice(L), asker->user_nickname));
        if (!m_host.windowVisible()) {
            answerRequest(KQChessFlow::RefusedUnasked, userid);
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        m_host.askInvitation(userid, text, [this, alive, userid](int r) {
            if (alive.expired())
                return;
            qint32 answer =
                r == 1 ? KQChessFlow::Accepted : (r == 2 ? KQChessFlow::Refused : KQChessFlow::RefusedUnasked);
            if (answer == KQChessFlow::Accepted) {
                m_host.hallAutoAppStop();
                if (!m_host.canOpenToAccept())
                    answer = KQChessFlow::NoRoom;
            }
            answerRequest(answer, userid);
        });
    }

    void recResponse(qint32 resint, const QString& useid, bool candbscr)
    {
        const TKQGoUserInfo* u = m_host.hallUser(useid);
        if (!u)
            return;
        const QString line = KQHtmlEscape(KQGameFlow::answerNotice(m_host.lang(), u->user_nickname, resint));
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
            G::gameType(m_bean, 2, useid);
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        m_host.askGameType(*u, [this, alive, useid](int gmtp) {
            if (!alive.expired())
                G::gameType(m_bean, gmtp == 1 ? 1 : 2, useid);
        });
    }

    void createGameRoom(qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger)
    {
        m_host.setRsting(true);
        m_host.hallWithdrawReady();
        if (!m_host.canOpenNewRoom()) {
            // No room for another tab: the game is not arranged, so later invitations are
            // not answered busy.
            if constexpr (G::Policy.releaseOnNoTab)
                m_host.setRsting(false);
            m_host.leaveRoom(roomid);
            return;
        }
        Room* room = m_host.openPlayRoom(roomid);
        if (!room)
            return;
        room->add_Mainuser(user_room, user_challenger);
        room->set_ModeConsult();
        room->set_RMType_GMPlay();
        room->doGm_HeartBeat(true);
        m_host.activateRoom(roomid);
        if (isOwn(user_room))
            firstConsult(roomid, gametype, user_challenger);
    }

    // The own and the other player's levels in this game, when both are known.
    void withLevels(typename HostT::ConsultAsk& ask, const TKQGoUserInfo* other) const
    {
        const TKQGoUserInfo* own = m_host.ownUser();
        if (!own || !other)
            return;
        ask.hasLevels = true;
        ask.ownLevel = G::level(*own);
        ask.otherLevel = G::level(*other);
    }

    void firstConsult(qint32 roomid, qint32 gametype, const QString& userother)
    {
        const TKQGoUserInfo* other = m_host.hallUser(userother);
        if (!other || !m_host.playRoom(roomid)) {
            m_host.setRsting(false);
            return;
        }
        typename HostT::ConsultAsk ask;
        ask.firstShow = true;
        ask.gameType = gametype;
        ask.first = captionOf(m_host.ownUser());
        ask.second = captionOf(other);
        withLevels(ask, other);
        std::weak_ptr<bool> alive = m_alive;
        m_host.askConsult(ask, [this, alive, roomid](int result, const GameRule& rule) {
            if (alive.expired())
                return;
            Room* room = m_host.playRoom(roomid);
            if (!room) {
                m_host.setRsting(false);
                return;
            }
            if (result == KQChessFlow::Refuse) {
                room->doGm_HeartBeat(false);
                room->clear_Challenger();
                room->set_ModeWait();
                G::consultResult(m_bean, true, roomid);
                room->set_GmConsultFalse(true);
                m_host.setRsting(false);
                return;
            }
            room->set_ModeConsult();
            room->set_GmRule(rule);
            G::consult(m_bean, roomid, rule);
        });
    }

    // A proposal (first) or a changed one from the other side: the room's players are
    // made sure of, a blocked sender's first proposal is refused, and the rule dialog asks.
    void askAboutProposal(qint32 roomid, const GameRule& ruleinfo, bool first)
    {
        Room* room = m_host.playRoom(roomid);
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
        const QString other = owner ? room->get_ChallengerId() : room->get_OwnerId();
        if (first && m_host.hallIsBlocked(other)) {
            G::consultResult(m_bean, true, roomid);
            m_host.sendUserCommand(other, QStringLiteral("ps_04"));
            return;
        }
        typename HostT::ConsultAsk ask;
        ask.firstShow = false;
        ask.hasRule = true;
        ask.rule = ruleinfo;
        ask.gameType = ruleinfo.game_type;
        ask.first = captionOf(m_host.hallUser(room->get_OwnerId()));
        ask.second = captionOf(m_host.hallUser(room->get_ChallengerId()));
        withLevels(ask, m_host.hallUser(other));
        std::weak_ptr<bool> alive = m_alive;
        const GameRule received = ruleinfo;
        m_host.askConsult(ask, [this, alive, roomid, received, first](int result, const GameRule& edited) {
            if (!alive.expired())
                afterProposal(roomid, first, result, received, edited);
        });
    }

    void afterProposal(qint32 roomid, bool first, int result, const GameRule& received, const GameRule& edited)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room) {
            m_host.setRsting(false);
            return;
        }
        if (result == KQChessFlow::Refuse) {
            room->set_GmConsultFalse(true);
            G::consultResult(m_bean, true, roomid);
            room->doGm_HeartBeat(false);
            m_host.setRsting(false);
            return;
        }
        if (result == KQChessFlow::Agree) {
            GameRule rule = received;
            rule.stone_col = KQChessFlow::turnColour(rule.stone_col);
            room->set_GmRule(rule);
            const bool owner = isOwn(room->get_OwnerId());
            if (first) {
                G::consultResult(m_bean, false, roomid);
                dotrs_GMPlayStart(roomid);
            } else if (!owner) {
                G::consultResult(m_bean, false, roomid);
            } else {
                dotrs_GMPlayStart(roomid);
            }
            return;
        }
        if (result == KQChessFlow::Change) {
            room->set_GmRule(edited);
            G::editConsult(m_bean, roomid, edited);
        }
    }

    void recConsultResult(qint32 roomid, bool rst)
    {
        // rst: the other side agreed.
        if (rst) {
            dotrs_GMPlayStart(roomid);
            return;
        }
        Room* room = m_host.playRoom(roomid);
        if (!room)
            return;
        room->doGm_HeartBeat(false);
        room->set_GmConsultFalse(false);
        m_host.setRsting(false);
    }

    void beginGame(qint32 roomid, const QString& firstuser)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room || !room->can_GmStart())
            return;
        GameRule rule = room->get_GmRule();
        rule.stone_col = isOwn(firstuser) ? 1 : 2;
        room->set_GmRule(rule);
        room->set_RMType_GMPlay();
        room->set_GmStart();
        m_host.hallWithdrawReady();
    }

    // ---- rooms ----
    void createOwnRoom(qint32 roomid)
    {
        Room* room = m_host.openPlayRoom(roomid);
        if (!room)
            return;
        room->add_user(m_host.ownUser());
        room->set_RMUserOwner(ownId());
        room->set_ModeWait();
        m_host.activateRoom(roomid);
    }

    // The owner chooses a user of his room as its rival: a blocked user gets the local
    // notice "ps_03" and nothing is sent.
    void chooseRival(qint32 roomid, const QString& usid)
    {
        if (m_host.hallIsBlocked(usid)) {
            m_host.showUserCommand(usid, QStringLiteral("ps_03"));
            return;
        }
        m_host.do_SendTrs(G::RivalTrs, {QString::number(roomid), usid});
    }

    void setRoomRival(qint32 roomid, qint32 isok)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room || !isOwn(room->get_OwnerId()) || room->get_ChallengerId().isEmpty() || isok != 3)
            return;
        const TKQGoUserInfo* ch = m_host.hallUser(room->get_ChallengerId());
        room->clear_Challenger();
        m_host.showMessage((ch ? ch->user_nickname : QString()) + QStringLiteral("  ") + m_host.lang().MSG_CHGERREFUSE);
    }

    // A watcher's room opened on a new tab with its users.
    Room* openWatchRoom(qint32 roomid, const QStringList& uslist)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room)
            room = m_host.openPlayRoom(roomid);
        if (!room)
            return nullptr;
        room->add_userList(uslist);
        room->add_user(m_host.ownUser());
        return room;
    }

    void watchReady(qint32 roomid, const QStringList& uslist, const QString& usownerid)
    {
        Room* room = openWatchRoom(roomid, uslist);
        if (!room)
            return;
        if (m_host.hallUser(usownerid))
            room->set_RMUserOwner(usownerid);
        room->set_ModeWait();
        m_host.activateRoom(roomid);
    }

    template <class... A>
    void watchPlaying(qint32 roomid, const QStringList& uslist, const A&... info)
    {
        Room* room = openWatchRoom(roomid, uslist);
        if (!room)
            return;
        room->ini_RmInfo_SAT(info...);
        m_host.activateRoom(roomid);
    }

    template <class... A>
    Room* watchOver(qint32 roomid, const QStringList& uslist, const A&... info)
    {
        Room* room = openWatchRoom(roomid, uslist);
        if (room)
            room->ini_RmInfo_OVR(info...);
        return room;
    }

    template <class... A>
    void backToGameSelf(qint32 roomid, const A&... info)
    {
        Room* room = m_host.playRoom(roomid);
        if (!room)
            room = m_host.openPlayRoom(roomid);
        if (!room)
            return;
        room->dotm_ReCCmBackToGmSelf(info...);
        m_host.activateRoom(roomid);
    }

    // ---- rematch ----
    void answerRematch(qint32 rmid, bool owner, bool yes, bool ct)
    {
        if (owner)
            G::ownerAnswersRematch(m_bean, rmid, yes, ct);
        else
            G::rivalAnswersRematch(m_bean, rmid, yes, ct);
    }

    void askRematch(qint32 rmid, qint32 newColour, qint32 gmtp, const QString& text, bool ct)
    {
        Room* room = m_host.playRoom(rmid);
        if (!room || room->get_OwnerId().isEmpty())
            return;
        if (room->get_ChallengerId().isEmpty()) {
            // The rival left: the question is answered as refused rather than left open.
            if constexpr (G::Policy.refuseRematchWithoutRival)
                answerRematch(rmid, isOwn(room->get_OwnerId()), false, ct);
            return;
        }
        const TKQGOLangDic& L = m_host.lang();
        // "Rematch (8 Chess)", as Go's question reads.
        const QString caption = KQJoin::aside(L.MSG_REGM, KQJoin::words({QString::number(rmid), G::roomName(L)}));
        std::weak_ptr<bool> alive = m_alive;
        auto answer = [this, alive, rmid, newColour, gmtp, ct](bool yes) {
            if (alive.expired())
                return;
            Room* r = m_host.playRoom(rmid);
            if (!r)
                return;
            if (!yes) {
                r->clear_Challenger();
            } else {
                GameRule rule = r->get_GmRule();
                rule.stone_col = newColour;
                if (gmtp > 0)
                    rule.game_type = gmtp;
                r->set_GmRule(rule);
            }
            answerRematch(rmid, isOwn(r->get_OwnerId()), yes, ct);
        };
        if (!m_host.windowVisible()) {
            answer(false);
            return;
        }
        m_host.askYesNo(caption, text, answer);
    }

    void recRematch(qint32 rmid, qint32 gmtp)
    {
        Room* room = m_host.playRoom(rmid);
        if (!room)
            return;
        const qint32 newColour = room->get_GmRule().stone_col == 2 ? 1 : 2;
        const TKQGOLangDic& L = m_host.lang();
        askRematch(rmid, newColour, gmtp,
                   gmtp != room->get_GmRule().game_type ? L.MSG_REGM_COLGMTPCG : L.MSG_REGM_BWTRS, false);
    }

    // A rematch with the given colour for whoever the server names first.
    void recRematchCt(qint32 rmid, const QString& firstusid)
    {
        const bool firstIsOwn = isOwn(firstusid);
        askRematch(rmid, firstIsOwn ? 1 : 2, 0,
                   firstIsOwn ? m_host.lang().MSG_REGM_OTHERYD : m_host.lang().MSG_REGM_SELFYD, true);
    }

    void refuseRematch(Room& room)
    {
        if constexpr (G::Policy.tellRematchRefusal) {
            const TKQGoUserInfo* rival = m_host.hallUser(room.get_ChallengerId());
            room.add_GameInfoLine((rival ? rival->user_nickname : QString()) + QStringLiteral(" ") +
                                  m_host.lang().MSG_REGM_DENY);
        }
        room.clear_Challenger();
    }

    void recRematchAnswer(qint32 rmid, bool isok, bool ct)
    {
        Room* room = m_host.playRoom(rmid);
        if (!room || room->get_OwnerId().isEmpty() || room->get_ChallengerId().isEmpty())
            return;
        if (isok) {
            if (isOwn(room->get_OwnerId())) {
                G::rematchStart(m_bean, rmid, ct);
                room->set_GmStart();
            }
            return;
        }
        refuseRematch(*room);
    }

    void recRematchStart(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) {
            if (r.can_GmStart())
                r.set_GmStart();
        });
    }

    void watchRematch(qint32 rmid, qint32 gmtp, const QString& firstusid, const QString& bkusid)
    {
        inRoom(rmid, [&](Room& r) {
            GameRule rule = r.get_GmRule();
            rule.game_type = gmtp;
            r.ini_RmInfo_BegLkOn(firstusid, bkusid, rule);
        });
    }

    void watchRematchCt(qint32 rmid, const QString& firstusid, const QString& bkusid)
    {
        inRoom(rmid, [&](Room& r) { r.ini_RmInfo_BegLkOn(firstusid, bkusid, r.get_GmRule()); });
    }

    // ---- review ----
    template <class Nav>
    void reviewNav(qint32 rmid, Nav nav, qint32 stdx)
    {
        inRoom(rmid, [&](Room& r) { G::navTo(r, nav, stdx); });
    }

    template <class... A>
    void watchReviewSingle(qint32 roomid, const QStringList& uslist, const QString& dschgusid, qint32 stdx,
                           const A&... info)
    {
        Room* room = watchOver(roomid, uslist, info...);
        if (!room)
            return;
        room->fp_Begin();
        room->fp_SelChgUser(dschgusid, true);
        room->manager()->doqp_goJump(stdx);
        m_host.activateRoom(roomid);
    }

    template <class Moves, class Marks, class... A>
    void watchReviewStudy(qint32 roomid, const QStringList& uslist, const QString& dschgusid, qint32 stdx,
                          const Moves& stdyrec, const Marks& mkrec, const A&... info)
    {
        Room* room = watchOver(roomid, uslist, info...);
        if (!room)
            return;
        room->fp_Begin();
        room->fp_SelChgUser(dschgusid, true);
        room->manager()->fupan_Mid_Study(stdx, stdyrec, mkrec);
        room->set_ButtonOpe();
        m_host.activateRoom(roomid);
    }

    // ---- the records of a watched game, the own game on coming back and a review ----
    template <class St>
    void watchPlayingOf(const St& st)
    {
        const auto& [roomid, gmrule, strec, uslist, rmowner, rmrival, fstnick, bknick, fstlev, bklev, owisFirst, owlftm,
                     rvlftm, moveUsed] = st;
        watchPlaying(roomid, uslist, gmrule, strec, rmowner, rmrival, fstnick, bknick, fstlev, bklev, owisFirst, owlftm,
                     rvlftm, moveUsed);
    }
    template <class St>
    void watchOverOf(const St& st)
    {
        const auto& [roomid, gmrule, strec, uslist, fstnick, bknick, fstlevel, bklevel, ovrst, usownerid] = st;
        if (watchOver(roomid, uslist, gmrule, strec, fstnick, bknick, fstlevel, bklevel, ovrst, usownerid))
            m_host.activateRoom(roomid);
    }
    template <class St>
    void backToGameSelfOf(const St& st)
    {
        const auto& [roomid, fstlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist] = st;
        backToGameSelf(roomid, fstlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
    }
    template <class St>
    void watchReviewSingleOf(const St& st)
    {
        const auto& [roomid, gmrule, strec, uslist, fstnick, bknick, fstlevel, bklevel, ovrst, usownerid, dschgusid,
                     stdx] = st;
        watchReviewSingle(roomid, uslist, dschgusid, stdx, gmrule, strec, fstnick, bknick, fstlevel, bklevel, ovrst,
                          usownerid);
    }
    template <class St>
    void watchReviewStudyOf(const St& st)
    {
        const auto& [roomid, gmrule, strec, uslist, fstnick, bknick, fstlevel, bklevel, ovrst, usownerid, dschgusid,
                     stdx, stdyrec, mkrec] = st;
        watchReviewStudy(roomid, uslist, dschgusid, stdx, stdyrec, mkrec, gmrule, strec, fstnick, bknick, fstlevel,
                         bklevel, ovrst, usownerid);
    }

    // ---- play ----
    void recRegApp(qint32 roomid)
    {
        inRoom(roomid, [](Room& r) { r.do_RecRegApp(); });
    }
    void recRegApp(qint32 roomid, const QString& userid)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecRegApp(userid); });
    }
    void recRegRst(qint32 roomid, bool isgree)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecRegRsp(isgree); });
    }
    void recRegRst(qint32 roomid, const QString& userid, bool isgree)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecRegRsp(isgree, userid); });
    }
    void recStdOffApp(qint32 roomid)
    {
        inRoom(roomid, [](Room& r) { r.do_RecStdOffApp(); });
    }
    void recStdOffApp(qint32 roomid, const QString& userid)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecStdOffApp(userid); });
    }
    void recStdOffRst(qint32 roomid, bool isgree)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecStdOffRsp(isgree); });
    }
    void recStdOffRst(qint32 roomid, const QString& userid, bool isgree)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecStdOffRsp(isgree, userid); });
    }
    void recGmOver(qint32 roomid, const QString& userid, const QString& overrst)
    {
        inRoom(roomid, [&](Room& r) { r.do_RecGmOverRst(userid, overrst); });
    }
    void watchBegin(qint32 roomid, const QString& firstuserid, const QString& bkuserid, const GameRule& ruleinfo)
    {
        inRoom(roomid, [&](Room& r) { r.ini_RmInfo_BegLkOn(firstuserid, bkuserid, ruleinfo); });
    }
    void backToGameOther(qint32 roomid, const QString& usid, bool usisown, bool ownisfirst, qint32 firstlftm,
                         qint32 bklftm)
    {
        inRoom(roomid, [&](Room& r) { r.dotm_ReCCmBackToGmOther(usid, usisown, ownisfirst, firstlftm, bklftm); });
    }

    // ---- review steps received ----
    void reviewCanDiscuss(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_RecCanDs(); });
    }
    void reviewStart(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_Begin(); });
    }
    void reviewToStart(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_Nav(Room::Nav::Start, true); });
    }
    void reviewStudyBegin(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_BgStudy(true); });
    }
    void reviewStudyOver(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_EdStudy(true); });
    }
    void reviewSelectUser(qint32 rmid, const QString& usid)
    {
        inRoom(rmid, [&](Room& r) { r.fp_SelChgUser(usid, true); });
    }
    void reviewWithdrawPower(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_OwnRecDsPower(true); });
    }
    void reviewAddMark(qint32 rmid, const QPoint& srcpt, const QString& admk)
    {
        inRoom(rmid, [&](Room& r) { r.fp_RecAddMark(srcpt, admk); });
    }
    void reviewClearMarks(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_RecClrMark(); });
    }
    void reviewEnd(qint32 rmid)
    {
        inRoom(rmid, [](Room& r) { r.fp_End(false); });
    }

    // ---- disconnection ----
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick)
    {
        inRoom(roomid, [&](Room& r) { r.dotrs_SOneDisConnect(usid, usnick); });
    }
    void disconnectTimeOver(qint32 roomid, const QString& usid, const QString& usnick)
    {
        inRoom(roomid, [&](Room& r) { r.dotm_gmtmoverflow(usid, usnick); });
    }
    void gameInvalidByDisconnect(qint32 roomid)
    {
        inRoom(roomid, [](Room& r) { r.dotm_gmfail(); });
    }

    HostT& m_host;
    Bean& m_bean;
    std::shared_ptr<bool> m_alive;
};
