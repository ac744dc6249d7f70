// A player of a running game in a play room (Go, Chinese chess or chess) whose connection
// drops: the room is told and the game waits for him. When the wait is over his rival's
// claim ends the game (the absent player loses on time); when he logs in again first, he is
// put back into the game and the room goes on. A claim made before the wait is over is
// answered with the seconds still to wait.
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 kGone = 1200, kBackSelf = 1201, kBackOther = 1202, kClaim = 1203, kLostOnTime = 1204, kVoid = 1205;
// The chess games' returns, above each game's base.
constexpr qint32 kChessBackSelf = 215, kChessBackOther = 216;
constexpr qint32 kBlack = 1;

} // namespace

void TKQLocalServer::makeAbsence()
{
    m_handlers.insert(kClaim, &TKQLocalServer::onAbsenceClaim);
}

bool TKQLocalServer::keepForReturn(const QString& userId, TKQLocalRoom& r)
{
    if (r.type != KQRoomType::Game || r.status != KQRoomStatus::Playing || !r.isPlayer(userId) ||
        r.challenger.isEmpty())
        return false;
    r.users.removeAll(userId);
    if (!r.absent.isEmpty() || !r.users.contains(r.rival(userId))) {
        // Both players are gone: the game is void.
        r.absent.clear();
        sendToRoom(r, T_REQUEST, kVoid, I(r.num).get());
        r.users << userId; // left the usual way next
        r.winner.clear();
        settleBets(r);
        r.status = KQRoomStatus::Over;
        return false;
    }
    r.absent = userId;
    r.absentSince = QDateTime::currentMSecsSinceEpoch();
    const QString nick = m_hall.users.value(userId).nick;
    sendToRoom(r, T_REQUEST, kGone, Q(I(r.num), S(userId), S(nick.isEmpty() ? userId : nick)).get());
    log(QStringLiteral("%1 lost the connection in room %2; the game waits %3 s")
            .arg(userId)
            .arg(r.num)
            .arg(m_opt.absenceWait));
    sendRoomUpdate(r);
    return true;
}

void TKQLocalServer::onAbsenceClaim(TSession& s, const TKQGONETSERMessage& m)
{
    // [room]: only the rival of the absent player, and only once the wait is over.
    const qint32 rmid = roomOf(m.MSG_Body.get()).value_or(0);
    const auto it = m_hall.rooms.find(rmid);
    if (it == m_hall.rooms.end() || it->status != KQRoomStatus::Playing || it->absent.isEmpty() ||
        it->rival(it->absent) != s.userId) {
        log(QStringLiteral("ignored: a claim of %1 for room %2 without an absent rival").arg(s.userId).arg(rmid));
        return;
    }
    TKQLocalRoom& r = it.value();
    const qint64 leftMs = qint64(m_opt.absenceWait) * 1000 - (QDateTime::currentMSecsSinceEpoch() - r.absentSince);
    if (leftMs > 0) {
        // The claimant's countdown ran out before the server's: he is told again that the
        // player is gone, with the seconds still to wait, and claims again when they are over.
        const qint32 left = qint32((leftMs + 999) / 1000);
        const QString nick = m_hall.users.value(r.absent).nick;
        send(s, T_REQUEST, kGone, Q(I(r.num), S(r.absent), S(nick.isEmpty() ? r.absent : nick), I(left)));
        log(QStringLiteral("early: a claim of %1 for room %2, %3 s before the wait is over")
                .arg(s.userId)
                .arg(rmid)
                .arg(left));
        return;
    }
    const QString loser = r.absent;
    r.absent.clear();
    sendToRoom(r, T_REQUEST, kLostOnTime, Q(I(r.num), S(loser), S(loser)).get());
    if (r.chess == KQChessType::Go) {
        endGame(r, s.userId, QStringLiteral("time"));
        return;
    }
    const TBoardGame& g = r.chess == KQChessType::ChineseChess ? cchsGame() : ichsGame();
    const QString code =
        QString(QLatin1Char(g.first)) + QLatin1Char('T') + (loser == r.white ? QLatin1Char('-') : QLatin1Char('+'));
    endBoardGame(g, r, s.userId, code);
}

void TKQLocalServer::returnToGames(TSession& s)
{
    for (TKQLocalRoom& r : m_hall.rooms) {
        if (r.absent != s.userId || r.status != KQRoomStatus::Playing)
            continue;
        r.absent.clear();
        const QStringList others = r.users;
        r.users << s.userId;
        const QString rival = r.rival(s.userId);
        const bool owner = r.owner == s.userId;
        if (r.chess == KQChessType::Go) {
            const qint32 next = r.stones.empty() || r.stones.back()[0] != kBlack ? kBlack : 2;
            const QString turn = next == kBlack ? r.black : r.white;
            auto stones = Q();
            for (const auto& st : r.stones)
                stones->append(Q(I(st[0]), I(st[1]), I(st[2])));
            send(s, T_REQUEST, kBackSelf,
                 Q(I(r.num), Q(I(r.mainLeft[0]), I(r.periodsLeft[0])), Q(I(r.mainLeft[1]), I(r.periodsLeft[1])),
                   S(turn), B(owner), S(rival), I(0), r.arrangementOrDefault(), std::move(stones), textList(r.users)));
            const TKQSERObjectPtr back = Q(I(r.num), S(r.owner), S(s.userId), Q(I(r.mainLeft[0]), I(r.periodsLeft[0])),
                                           Q(I(r.mainLeft[1]), I(r.periodsLeft[1])), S(turn));
            for (const QString& id : others)
                sendTo(id, T_REQUEST, kBackOther, back.get());
        } else {
            const TBoardGame& g = r.chess == KQChessType::ChineseChess ? cchsGame() : ichsGame();
            send(s, T_REPLY, g.base + kChessBackSelf,
                 Q(I(r.num), I(r.mainLeft[0]), I(r.mainLeft[1]), S(r.owner), S(r.challenger), B(r.black == r.owner),
                   I(0), I(0), r.arrangementOrDefault(), g.moveList(r), textList(r.users)));
            const TKQSERObjectPtr back =
                Q(I(r.num), S(s.userId), B(owner), B(r.white == r.owner), I(r.mainLeft[0]), I(r.mainLeft[1]));
            for (const QString& id : others)
                sendTo(id, T_REPLY, g.base + kChessBackOther, back.get());
        }
        log(QStringLiteral("%1 is back in the game of room %2").arg(s.userId).arg(r.num));
        sendRoomUpdate(r);
    }
}
