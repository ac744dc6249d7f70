// Short messages between users, and the powers over other users: a room's owner removes a
// user from his room or forbids and permits his chat there; the service's managers remove a
// user from a room or from the service, forbid his chat everywhere, send system messages,
// decide a game's result; anyone calls the managers into his room. Every operation is
// checked against the requester's role before anything changes.
#include "CKQLocalBroadcast.h"
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 kShortMessage = 151, kOwnerTickOff = 161, kOwnerForbid = 163, kOwnerPermit = 165;
constexpr qint32 kMngTickOffRoom = 2000, kMngTickOff = 2002, kMngForbid = 2004, kMngJudge = 2006, kCallMng = 2008,
                 kSysMessage = 2011, kMayChatAgain = 2013;
constexpr qint32 kMngResult = 2014;
// The manager result's operations and outcomes.
constexpr qint32 kOpForbid = 1, kOpPermit = 2, kOpTickOff = 3, kOpTickOffLift = 4;
constexpr qint32 kDone = 0, kNoSuchUser = 1;
// A manager's decision: 1 black wins, 2 black loses, 3 a draw.
constexpr qint32 kBlackWins = 1, kBlackLoses = 2, kDraw = 3;
constexpr int kMaxShortMessage = 500;

} // namespace

void TKQLocalServer::makeOwnerOps()
{
    m_handlers.insert(kShortMessage, &TKQLocalServer::onShortMessage);
    for (qint32 op : {kOwnerTickOff, kOwnerForbid, kOwnerPermit})
        m_handlers.insert(op, &TKQLocalServer::onOwnerOp);
    for (qint32 op : {kMngTickOffRoom, kMngTickOff, kMngForbid, kMngJudge, kCallMng, kSysMessage, kMayChatAgain})
        m_handlers.insert(op, &TKQLocalServer::onManagerOp);
}

void TKQLocalServer::onShortMessage(TSession& s, const TKQGONETSERMessage& m)
{
    // [to, text]: to a user online, under the sender's own id; a user whose chat a manager
    // forbade sends none.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const QString to = b.get<QString>(0).value_or(QString());
    const QString text = b.get<QString>(1).value_or(QString()).left(kMaxShortMessage);
    if (m_banned.contains(s.userId) || to == s.userId || !sessionOf(to) || text.isEmpty()) {
        log(QStringLiteral("ignored: a short message of %1 to %2").arg(s.userId, to));
        return;
    }
    sendTo(to, T_REPLY, kShortMessage + 1, Q(S(s.userId), S(text)).get());
}

void TKQLocalServer::onOwnerOp(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 rmid = b.get<qint32>(0).value_or(0);
    const QString target = b.get<QString>(1).value_or(QString());
    // The owner only (a broadcast's commentator owns its room), over another user in his
    // room; nobody is removed from a game he plays.
    const auto room = m_hall.rooms.constFind(rmid);
    const bool commentates = m_broadcast && m_broadcast->room() == rmid && m_broadcast->commentator() == s.userId;
    const bool fits = room != m_hall.rooms.cend() && (room->owner == s.userId || commentates) && target != s.userId &&
                      room->users.contains(target) &&
                      !(op == kOwnerTickOff && room->isPlayer(target) && room->status == KQRoomStatus::Playing);
    if (!fits) {
        log(QStringLiteral("ignored: owner operation %1 of %2 over %3 in room %4")
                .arg(op)
                .arg(s.userId, target)
                .arg(rmid));
        return;
    }
    const TKQSERObjectPtr body = I(rmid);
    if (op == kOwnerTickOff) {
        sendTo(target, T_REPLY, kOwnerTickOff + 1, body.get());
        m_keptOut.insert({rmid, target});
        m_forbidden.remove({rmid, target});
        leaveRoom(target, rmid);
    } else if (op == kOwnerForbid) {
        m_forbidden.insert({rmid, target});
        sendTo(target, T_REPLY, kOwnerForbid + 1, body.get());
    } else {
        m_forbidden.remove({rmid, target});
        sendTo(target, T_REPLY, kOwnerPermit + 1, body.get());
    }
}

void TKQLocalServer::onManagerOp(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (op == kCallMng) {
        // [room, caller, reason, note]: the caller is the sender, in that room; every manager
        // online is called.
        const qint32 rmid = b.get<qint32>(0).value_or(0);
        if (!m_hall.rooms.contains(rmid) || !m_hall.rooms[rmid].users.contains(s.userId)) {
            log(QStringLiteral("ignored: %1 calls a manager into a room he is not in").arg(s.userId));
            return;
        }
        const TKQSERObjectPtr call = Q(I(rmid), S(s.userId), I(b.get<qint32>(2).value_or(0)), S(QString()));
        for (const QString& id : std::as_const(m_opt.managers))
            sendTo(id, T_REPLY, kCallMng + 1, call.get());
        return;
    }
    if (op == kMayChatAgain) {
        // The ban's own countdown ran out on the user's machine; the server's ends with it.
        m_banned.remove(s.userId);
        return;
    }
    const bool judge = op == kMngJudge;
    if (!isManager(s.userId) && !(judge && m_opt.contestManagers.contains(s.userId))) {
        log(QStringLiteral("ignored: manager operation %1 from %2, who is no manager").arg(op).arg(s.userId));
        return;
    }
    switch (op) {
    case kMngTickOffRoom: {
        const qint32 rmid = b.get<qint32>(0).value_or(0);
        const QString target = b.get<QString>(1).value_or(QString());
        if (!m_hall.rooms.contains(rmid) || !m_hall.rooms[rmid].users.contains(target) || target == s.userId)
            return;
        sendTo(target, T_REPLY, kMngTickOffRoom + 1, I(rmid).get());
        m_keptOut.insert({rmid, target});
        leaveRoom(target, rmid);
        return;
    }
    case kMngTickOff:
    case kMngForbid: {
        // [user, seconds, on]: the answer to the manager names the user and the outcome.
        const QString target = b.get<QString>(0).value_or(QString());
        const qint32 seconds = b.get<qint32>(1).value_or(0);
        const bool on = b.get<bool>(2).value_or(false);
        const bool tick = op == kMngTickOff;
        const qint32 opMark = tick ? (on ? kOpTickOff : kOpTickOffLift) : (on ? kOpForbid : kOpPermit);
        const auto user = m_hall.users.constFind(target);
        if (user == m_hall.users.cend() || !user->connected || target == s.userId || isManager(target)) {
            send(s, T_REPLY, kMngResult, Q(I(kNoSuchUser), I(opMark), S(target), S(QString()), I(seconds)));
            return;
        }
        if (tick) {
            sendTo(target, T_REPLY, kMngTickOff + 1, Q(S(target), I(seconds), B(on)).get());
        } else {
            if (on)
                m_banned.insert(target);
            else
                m_banned.remove(target);
            sendTo(target, T_REPLY, kMngForbid + 1, Q(S(target), I(seconds), B(on), B(true)).get());
        }
        send(s, T_REPLY, kMngResult, Q(I(kDone), I(opMark), S(target), S(user->nick), I(seconds)));
        if (tick && on)
            if (TSession* gone = sessionOf(target))
                gone->socket->disconnectFromHost();
        return;
    }
    case kMngJudge: {
        // [room, decision]: the game running in that room ends so, for everyone in it.
        const qint32 rmid = b.get<qint32>(0).value_or(0);
        const qint32 decision = b.get<qint32>(1).value_or(0);
        if (!m_hall.rooms.contains(rmid) || m_hall.rooms[rmid].status != KQRoomStatus::Playing ||
            m_hall.rooms[rmid].type != KQRoomType::Game || decision < kBlackWins || decision > kDraw)
            return;
        TKQLocalRoom& r = m_hall.rooms[rmid];
        sendToRoom(r, T_REPLY, kMngJudge + 1, Q(I(rmid), I(decision)).get());
        const QString winner = decision == kDraw ? QString() : decision == kBlackWins ? r.black : r.white;
        if (r.chess == KQChessType::Go) {
            endGame(r, winner, QStringLiteral("decided"));
        } else {
            // Written as a resignation of the loser (a draw as agreed).
            const TBoardGame& g = r.chess == KQChessType::ChineseChess ? cchsGame() : ichsGame();
            const QString code = winner.isEmpty() ? QStringLiteral("ST")
                                                  : QString(QLatin1Char(g.first)) + QLatin1Char('R') +
                                                        (winner == r.white ? QLatin1Char('+') : QLatin1Char('-'));
            endBoardGame(g, r, winner, code);
        }
        return;
    }
    case kSysMessage: {
        // [hall only, invites, room, text]: to everyone online.
        if (b.count() < 4)
            return;
        sendToAll(T_REPLY, kSysMessage + 1,
                  Q(B(b.get<bool>(0).value_or(true)), B(b.get<bool>(1).value_or(false)),
                    I(b.get<qint32>(2).value_or(0)), S(b.get<QString>(3).value_or(QString())))
                      .get());
        return;
    }
    default:
        return;
    }
}
