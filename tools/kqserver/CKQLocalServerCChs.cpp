// The local server's Chinese-chess relay: request and answer, the rule proposals, the
// start with the drawn first mover, moves, take-backs, draw offers, resignation,
// time-out, the results the clients claim, watchers (the game so far on entry) and
// the post-game review. Only a room's two players send game messages.
#include "CKQLocalServer.h"

#include <QDateTime>

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;
constexpr qint32 kCCMainTimeLeft = 1200;

TKQSERObjectPtr ccMoveList(const TKQLocalRoom& r)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    for (const auto& mv : r.ccMoves)
        seq->append(Q(I(mv[0]), I(mv[1]), I(mv[2]), I(mv[3])));
    return seq;
}

// The game type of the room's agreed rules (2 when none were agreed).
qint32 gameTypeOf(const TKQLocalRoom& r)
{
    return TKQTrsBodyReader(r.arrangement.get()).sub(2).get<qint32>(0).value_or(2);
}

} // namespace

void TKQLocalServer::makeCChs()
{
    m_handlers.insert(20003, &TKQLocalServer::onCChsRequest);
    m_handlers.insert(20005, &TKQLocalServer::onCChsAnswer);
    m_handlers.insert(20008, &TKQLocalServer::onCChsGameType);
    for (qint32 op : {20051, 20053, 20054})
        m_handlers.insert(op, &TKQLocalServer::onCChsConsult);
    m_handlers.insert(20056, &TKQLocalServer::onCChsStart);
    for (qint32 op : {20101, 20102, 20103, 20106, 20108, 20109, 20112, 20114, 20118, 20130})
        m_handlers.insert(op, &TKQLocalServer::onCChsPlay);
    for (qint32 op = 20241; op <= 20269; op += 2)
        m_handlers.insert(op, &TKQLocalServer::onCChsReview);
    for (qint32 op : {20221, 20223, 20225})
        m_handlers.insert(op, &TKQLocalServer::onCChsReGame);
    for (qint32 op : {20280, 20282})
        m_handlers.insert(op, &TKQLocalServer::onCChsUserRecords);
}

TKQLocalRoom* TKQLocalServer::cchsRoomOf(TSession& s, std::optional<qint32> rmid)
{
    if (!rmid || !m_hall.rooms.contains(*rmid))
        return nullptr;
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (r.chess != KQChessType::ChineseChess || !r.isPlayer(s.userId) || r.challenger.isEmpty()) {
        log(QStringLiteral("ignored: a Chinese-chess message for a room the sender does not play in"));
        return nullptr;
    }
    return &r;
}

void TKQLocalServer::onCChsRequest(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameRequest(s, m, T_REPLY, 20004, 20006);
}

void TKQLocalServer::onCChsAnswer(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameAnswer(s, m, 20006);
}

void TKQLocalServer::onCChsGameType(TSession& s, const TKQGONETSERMessage& m)
{
    openRequestedRoom(s, m, KQChessType::ChineseChess, T_REPLY, 20007);
}

void TKQLocalServer::onCChsConsult(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    // 20051 and 20054: [I rmid, [times], [play]]; 20053: [I answer, I rmid].
    TKQLocalRoom* r = cchsRoomOf(s, op == 20053 ? b.get<qint32>(1) : b.get<qint32>(0));
    if (!r)
        return;
    if (op != 20053)
        r->arrangement = copy(m.MSG_Body.get());
    const qint32 relayOp = op == 20051 ? 20052 : op;
    sendTo(r->rival(s.userId), op == 20051 ? T_REQUEST : T_REPLY, relayOp, m.MSG_Body.get());
}

void TKQLocalServer::onCChsStart(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    TKQLocalRoom* r = cchsRoomOf(s, b.get<qint32>(0));
    const auto first = b.get<QString>(1);
    if (!r || !first || !r->isPlayer(*first) || s.userId != r->owner) {
        log(QStringLiteral("ignored: a Chinese-chess start by or for someone who does not play there"));
        return;
    }
    r->white = *first; // red moves first
    r->black = r->rival(*first);
    r->newGame();
    sendTo(r->rival(s.userId), T_REQUEST, 20057, m.MSG_Body.get());
    sendToRoom(*r, T_BROADCAST, 20058, Q(S(r->white), S(r->black), r->arrangementOrDefault()).get(),
               {r->owner, r->challenger});
    sendRoomUpdate(*r);
}

void TKQLocalServer::onCChsPlay(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = cchsRoomOf(s, rmid);
    if (!rp || rp->status != KQRoomStatus::Playing) {
        if (rp)
            log(QStringLiteral("ignored: a Chinese-chess game message without a game"));
        return;
    }
    TKQLocalRoom& r = *rp;
    const QString rival = r.rival(s.userId);
    const QStringList players = {r.owner, r.challenger};
    const bool red = s.userId == r.white;
    auto watchers = [&](qint32 relayOp, TKQSERObjectPtr relay) {
        sendToRoom(r, T_BROADCAST, relayOp, relay.get(), players);
    };
    // The code of a result that the sender wins (or loses) by the letter.
    auto result = [&](bool senderWins, const QString& letter) {
        const bool redWins = senderWins == red;
        endCChsGame(r, redWins ? r.white : r.black, QStringLiteral("R") + letter + (redWins ? "+" : "-"));
    };
    switch (op) {
    case 20101: {
        // The move goes out under the mover's own id.
        TKQSERObjectPtr own = withElement(m.MSG_Body.get(), 1, S(s.userId));
        r.ccMoves.push_back({b.get<qint32>(3).value_or(-1), b.get<qint32>(4).value_or(-1),
                             b.get<qint32>(5).value_or(-1), b.get<qint32>(6).value_or(-1)});
        sendTo(rival, T_REQUEST, 20101, own.get());
        sendToRoom(r, T_REQUEST, 20101, own.get(), players);
        break;
    }
    case 20102:
        sendTo(rival, T_REPLY, 20102, I(r.num).get());
        watchers(20122, Q(I(r.num), S(s.userId)));
        break;
    case 20103: {
        const bool agree = b.get<bool>(1).value_or(false);
        if (agree)
            for (int i = 0; i < 2 && !r.ccMoves.empty(); ++i)
                r.ccMoves.pop_back();
        sendTo(rival, T_REPLY, 20103, Q(I(r.num), B(agree)).get());
        watchers(20123, Q(I(r.num), S(s.userId), B(agree)));
        break;
    }
    case 20108:
        sendTo(rival, T_REPLY, 20108, I(r.num).get());
        watchers(20128, Q(I(r.num), S(s.userId)));
        break;
    case 20109: {
        const bool agree = b.get<bool>(1).value_or(false);
        sendTo(rival, T_REPLY, 20109, Q(I(r.num), B(agree)).get());
        watchers(20129, Q(I(r.num), S(s.userId), B(agree)));
        if (agree)
            endCChsGame(r, QString(), QStringLiteral("ST"));
        break;
    }
    case 20106:
        result(false, QStringLiteral("R"));
        break;
    case 20112:
        result(false, QStringLiteral("T"));
        break;
    case 20114:
        result(true, QStringLiteral("L"));
        break;
    case 20118:
        result(false, QStringLiteral("M"));
        break;
    case 20130:
        endCChsGame(r, QString(), QStringLiteral("SEQ"));
        break;
    default:
        break;
    }
}

void TKQLocalServer::endCChsGame(TKQLocalRoom& r, const QString& winner, const QString& code)
{
    if (r.status != KQRoomStatus::Playing)
        return;
    r.status = KQRoomStatus::Over;
    r.winner = winner;
    r.score = code;
    sendToRoom(r, T_REPLY, 20116, Q(I(r.num), S(winner), S(code)).get());
    m_ccRecords.addFinished(r, gameTypeOf(r), m_hall.users,
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The owner may now open a review of the game.
    if (!r.owner.isEmpty())
        sendTo(r.owner, T_REQUEST, 20240, I(r.num).get());
    log(QStringLiteral("Chinese-chess game over in room %1: %2").arg(r.num).arg(code));
    // Another game with the colours exchanged, when the server offers one.
    if (m_opt.reGame != TKQReGameTerms::None && !r.challenger.isEmpty()) {
        r.ccReGame.clear();
        const qint32 gametype = gameTypeOf(r);
        sendTo(r.owner, T_REQUEST, 20220, Q(I(r.num), I(gametype)).get());
        sendTo(r.challenger, T_REQUEST, 20222, Q(I(r.num), I(gametype)).get());
    }
    sendRoomUpdate(r);
}

void TKQLocalServer::onCChsReview(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) ||
        m_hall.rooms[*rmid].chess != KQChessType::ChineseChess || m_hall.rooms[*rmid].status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a review step for a room without a finished Chinese-chess game"));
        return;
    }
    sendToRoom(m_hall.rooms[*rmid], T_REPLY, m.get_Head_Operation() + 1, m.MSG_Body.get(), {s.userId});
}

void TKQLocalServer::sendCChsEntry(TSession& s, const TKQLocalRoom& r)
{
    auto nickOf = [this](const QString& id) { return m_hall.users.value(id).nick; };
    auto levelOf = [this](const QString& id) { return m_hall.users.value(id).chessLevel; };
    if (r.status == KQRoomStatus::Playing) {
        send(s, T_REPLY, 20202,
             Q(r.arrangementOrDefault(), ccMoveList(r), textList(r.users), S(r.owner), S(r.challenger),
               S(nickOf(r.white)), I(levelOf(r.white)), S(nickOf(r.black)), I(levelOf(r.black)), B(r.white == r.owner),
               I(kCCMainTimeLeft), I(kCCMainTimeLeft)));
    } else if (r.status == KQRoomStatus::Over) {
        send(s, T_REPLY, 20204,
             Q(r.arrangementOrDefault(), ccMoveList(r), textList(r.users), S(nickOf(r.white)), I(levelOf(r.white)),
               S(nickOf(r.black)), I(levelOf(r.black)), S(r.score), S(r.owner)));
    } else {
        send(s, T_REPLY, 20203, Q(I(r.num), textList(r.users), S(r.owner)));
    }
}

void TKQLocalServer::onCChsReGame(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = cchsRoomOf(s, rmid);
    if (!rp || rp->status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a Chinese-chess re-game message without a finished game"));
        return;
    }
    TKQLocalRoom& r = *rp;
    if (op == 20225) {
        // The owner starts the agreed game: the colours change hands.
        if (s.userId != r.owner || r.ccReGame.value(r.owner) != 1 || r.ccReGame.value(r.challenger) != 1)
            return;
        r.ccReGame.clear();
        std::swap(r.white, r.black);
        r.newGame();
        const qint32 gametype = gameTypeOf(r);
        sendTo(r.challenger, T_REQUEST, 20226, I(r.num).get());
        sendToRoom(r, T_REQUEST, 20227, Q(I(r.num), I(gametype), S(r.white), S(r.black)).get(),
                   {r.owner, r.challenger});
        log(QStringLiteral("Chinese-chess re-game in room %1, red %2").arg(r.num).arg(r.white));
        sendRoomUpdate(r);
        return;
    }
    // 20221 the owner's answer, 20223 the challenger's.
    if ((op == 20221) != (s.userId == r.owner))
        return;
    r.ccReGame.insert(s.userId, b.get<bool>(1).value_or(false) ? 1 : 0);
    if (r.ccReGame.size() < 2)
        return;
    const bool both = r.ccReGame.value(r.owner) == 1 && r.ccReGame.value(r.challenger) == 1;
    sendTo(r.owner, T_REPLY, 20224, Q(I(r.num), B(both)).get());
    if (!both)
        r.ccReGame.clear();
}
