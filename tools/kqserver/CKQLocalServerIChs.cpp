// The local server's chess relay: request and answer, the rule proposals, the start
// with the drawn first mover, moves with their promotions, take-backs, draw offers,
// resignation, time-out, the results the clients claim (mate, stalemate, the draw
// rules), watchers (the game so far on entry), another game and the post-game review.
// Only a room's two players send game messages.
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "chess/CKQICQiPu.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;
constexpr qint32 kICMainTimeLeft = 1200;

TKQSERObjectPtr icMoveList(const TKQLocalRoom& r)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    for (const auto& mv : r.icMoves)
        seq->append(Q(I(mv[0]), I(mv[1]), I(mv[2]), I(mv[3]), I(mv[4])));
    return seq;
}

// The game type of the room's agreed rules (2 when none were agreed).
qint32 gameTypeOf(const TKQLocalRoom& r)
{
    return TKQTrsBodyReader(r.arrangement.get()).sub(2).get<qint32>(0).value_or(2);
}

} // namespace

void TKQLocalServer::storeIChsGame(const TKQLocalRoom& r)
{
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const TKQLocalUser white = m_hall.users.value(r.white), black = m_hall.users.value(r.black);
    TKQICQiPu qp;
    qp.game_name = QString::number(gameTypeOf(r));
    qp.game_datetime = date;
    qp.game_location = QStringLiteral("local server");
    qp.game_white = white.nick;
    qp.game_whitelevel = QString::number(white.chessLevel);
    qp.game_black = black.nick;
    qp.game_blacklevel = QString::number(black.chessLevel);
    qp.game_result = r.score;
    for (const auto& mv : r.icMoves) {
        KQIC_MOVPOS step;
        step.src_pos = QPoint(mv[0], mv[1]);
        step.dst_pos = QPoint(mv[2], mv[3]);
        step.pwn_chg = qMax(0, mv[4]);
        qp.addLastStep(step);
    }
    m_icRecords.addText(r, gameTypeOf(r), m_hall.users, date, qp.get_SaveQiPuString());
}

void TKQLocalServer::makeIChs()
{
    m_handlers.insert(30003, &TKQLocalServer::onIChsRequest);
    m_handlers.insert(30005, &TKQLocalServer::onIChsAnswer);
    m_handlers.insert(30008, &TKQLocalServer::onIChsGameType);
    for (qint32 op : {30051, 30053, 30054})
        m_handlers.insert(op, &TKQLocalServer::onIChsConsult);
    m_handlers.insert(30056, &TKQLocalServer::onIChsStart);
    for (qint32 op : {30101, 30102, 30103, 30106, 30108, 30109, 30112, 30114, 30115, 30118, 30130})
        m_handlers.insert(op, &TKQLocalServer::onIChsPlay);
    for (qint32 op = 30241; op <= 30269; op += 2)
        m_handlers.insert(op, &TKQLocalServer::onIChsReview);
    for (qint32 op : {30221, 30223, 30225})
        m_handlers.insert(op, &TKQLocalServer::onIChsReGame);
    for (qint32 op : {30280, 30282})
        m_handlers.insert(op, &TKQLocalServer::onCChsUserRecords);
}

TKQLocalRoom* TKQLocalServer::ichsRoomOf(TSession& s, std::optional<qint32> rmid)
{
    if (!rmid || !m_hall.rooms.contains(*rmid))
        return nullptr;
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (r.chess != KQChessType::Chess || !r.isPlayer(s.userId) || r.challenger.isEmpty()) {
        log(QStringLiteral("ignored: a chess message for a room the sender does not play in"));
        return nullptr;
    }
    return &r;
}

void TKQLocalServer::onIChsRequest(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameRequest(s, m, T_REPLY, 30004, 30006);
}

void TKQLocalServer::onIChsAnswer(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameAnswer(s, m, 30006);
}

void TKQLocalServer::onIChsGameType(TSession& s, const TKQGONETSERMessage& m)
{
    openRequestedRoom(s, m, KQChessType::Chess, T_REPLY, 30007);
}

void TKQLocalServer::onIChsConsult(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    // 30051 and 30054: [I rmid, [times], [play]]; 30053: [I answer, I rmid].
    TKQLocalRoom* r = ichsRoomOf(s, op == 30053 ? b.get<qint32>(1) : b.get<qint32>(0));
    if (!r)
        return;
    if (op != 30053)
        r->arrangement = copy(m.MSG_Body.get());
    const qint32 relayOp = op == 30051 ? 30052 : op;
    sendTo(r->rival(s.userId), op == 30051 ? T_REQUEST : T_REPLY, relayOp, m.MSG_Body.get());
}

void TKQLocalServer::onIChsStart(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    TKQLocalRoom* r = ichsRoomOf(s, b.get<qint32>(0));
    const auto first = b.get<QString>(1);
    if (!r || !first || !r->isPlayer(*first) || s.userId != r->owner) {
        log(QStringLiteral("ignored: a chess start by or for someone who does not play there"));
        return;
    }
    r->white = *first;
    r->black = r->rival(*first);
    r->newGame();
    sendTo(r->rival(s.userId), T_REQUEST, 30057, m.MSG_Body.get());
    sendToRoom(*r, T_BROADCAST, 30058, Q(S(r->white), S(r->black), r->arrangementOrDefault()).get(),
               {r->owner, r->challenger});
    sendRoomUpdate(*r);
}

void TKQLocalServer::onIChsPlay(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = ichsRoomOf(s, rmid);
    if (!rp || rp->status != KQRoomStatus::Playing) {
        if (rp)
            log(QStringLiteral("ignored: a chess game message without a game"));
        return;
    }
    TKQLocalRoom& r = *rp;
    const QString rival = r.rival(s.userId);
    const QStringList players = {r.owner, r.challenger};
    const bool white = s.userId == r.white;
    auto watchers = [&](qint32 relayOp, TKQSERObjectPtr relay) {
        sendToRoom(r, T_BROADCAST, relayOp, relay.get(), players);
    };
    // The code of a result that the sender wins (or loses) by the letter.
    auto result = [&](bool senderWins, const QString& letter) {
        const bool whiteWins = senderWins == white;
        endIChsGame(r, whiteWins ? r.white : r.black, QStringLiteral("W") + letter + (whiteWins ? "+" : "-"));
    };
    switch (op) {
    case 30101: {
        // The move goes out under the mover's own id.
        TKQSERObjectPtr own = withElement(m.MSG_Body.get(), 1, S(s.userId));
        r.icMoves.push_back({b.get<qint32>(3).value_or(-1), b.get<qint32>(4).value_or(-1),
                             b.get<qint32>(5).value_or(-1), b.get<qint32>(6).value_or(-1),
                             b.get<qint32>(7).value_or(0)});
        sendTo(rival, T_REQUEST, 30101, own.get());
        sendToRoom(r, T_REQUEST, 30101, own.get(), players);
        break;
    }
    case 30102:
        sendTo(rival, T_REPLY, 30102, I(r.num).get());
        watchers(30122, Q(I(r.num), S(s.userId)));
        break;
    case 30103: {
        const bool agree = b.get<bool>(1).value_or(false);
        if (agree)
            for (int i = 0; i < 2 && !r.icMoves.empty(); ++i)
                r.icMoves.pop_back();
        sendTo(rival, T_REPLY, 30103, Q(I(r.num), B(agree)).get());
        watchers(30123, Q(I(r.num), S(s.userId), B(agree)));
        break;
    }
    case 30108:
        sendTo(rival, T_REPLY, 30108, I(r.num).get());
        watchers(30128, Q(I(r.num), S(s.userId)));
        break;
    case 30109: {
        const bool agree = b.get<bool>(1).value_or(false);
        sendTo(rival, T_REPLY, 30109, Q(I(r.num), B(agree)).get());
        watchers(30129, Q(I(r.num), S(s.userId), B(agree)));
        if (agree)
            endIChsGame(r, QString(), QStringLiteral("ST"));
        break;
    }
    case 30106:
        result(false, QStringLiteral("R"));
        break;
    case 30112:
        result(false, QStringLiteral("T"));
        break;
    case 30114:
        // The mover claims the mate (a legal game never takes a king).
        result(true, QStringLiteral("M"));
        break;
    case 30115:
        // Stalemate: a draw, by the side that made it.
        endIChsGame(r, QString(), white ? QStringLiteral("WH+") : QStringLiteral("WH-"));
        break;
    case 30118:
        // The mover's own move broke the rules.
        result(false, QStringLiteral("L"));
        break;
    case 30130:
        endIChsGame(r, QString(), QStringLiteral("SEQ"));
        break;
    default:
        break;
    }
}

void TKQLocalServer::endIChsGame(TKQLocalRoom& r, const QString& winner, const QString& code)
{
    if (r.status != KQRoomStatus::Playing)
        return;
    r.status = KQRoomStatus::Over;
    r.winner = winner;
    r.score = code;
    sendToRoom(r, T_REPLY, 30116, Q(I(r.num), S(winner), S(code)).get());
    storeIChsGame(r);
    // The owner may now open a review of the game.
    if (!r.owner.isEmpty())
        sendTo(r.owner, T_REQUEST, 30240, I(r.num).get());
    log(QStringLiteral("chess game over in room %1: %2").arg(r.num).arg(code));
    // Another game with the colours exchanged, when the server offers one.
    if (m_opt.reGame != TKQReGameTerms::None && !r.challenger.isEmpty()) {
        r.ccReGame.clear();
        const qint32 gametype = gameTypeOf(r);
        sendTo(r.owner, T_REQUEST, 30220, Q(I(r.num), I(gametype)).get());
        sendTo(r.challenger, T_REQUEST, 30222, Q(I(r.num), I(gametype)).get());
    }
    sendRoomUpdate(r);
}

void TKQLocalServer::onIChsReview(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) ||
        m_hall.rooms[*rmid].chess != KQChessType::Chess || m_hall.rooms[*rmid].status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a review step for a room without a finished chess game"));
        return;
    }
    sendToRoom(m_hall.rooms[*rmid], T_REPLY, m.get_Head_Operation() + 1, m.MSG_Body.get(), {s.userId});
}

void TKQLocalServer::sendIChsEntry(TSession& s, const TKQLocalRoom& r)
{
    auto nickOf = [this](const QString& id) { return m_hall.users.value(id).nick; };
    auto levelOf = [this](const QString& id) { return m_hall.users.value(id).chessLevel; };
    if (r.status == KQRoomStatus::Playing) {
        send(s, T_REPLY, 30202,
             Q(r.arrangementOrDefault(), icMoveList(r), textList(r.users), S(r.owner), S(r.challenger),
               S(nickOf(r.white)), I(levelOf(r.white)), S(nickOf(r.black)), I(levelOf(r.black)), B(r.white == r.owner),
               I(kICMainTimeLeft), I(kICMainTimeLeft)));
    } else if (r.status == KQRoomStatus::Over) {
        send(s, T_REPLY, 30204,
             Q(r.arrangementOrDefault(), icMoveList(r), textList(r.users), S(nickOf(r.white)), I(levelOf(r.white)),
               S(nickOf(r.black)), I(levelOf(r.black)), S(r.score), S(r.owner)));
    } else {
        send(s, T_REPLY, 30203, Q(I(r.num), textList(r.users), S(r.owner)));
    }
}

void TKQLocalServer::onIChsReGame(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = ichsRoomOf(s, rmid);
    if (!rp || rp->status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a chess re-game message without a finished game"));
        return;
    }
    TKQLocalRoom& r = *rp;
    if (op == 30225) {
        // The owner starts the agreed game: the colours change hands.
        if (s.userId != r.owner || r.ccReGame.value(r.owner) != 1 || r.ccReGame.value(r.challenger) != 1)
            return;
        r.ccReGame.clear();
        std::swap(r.white, r.black);
        r.newGame();
        const qint32 gametype = gameTypeOf(r);
        sendTo(r.challenger, T_REQUEST, 30226, I(r.num).get());
        sendToRoom(r, T_REQUEST, 30227, Q(I(r.num), I(gametype), S(r.white), S(r.black)).get(),
                   {r.owner, r.challenger});
        log(QStringLiteral("chess re-game in room %1, white %2").arg(r.num).arg(r.white));
        sendRoomUpdate(r);
        return;
    }
    // 30221 the owner's answer, 30223 the challenger's.
    if ((op == 30221) != (s.userId == r.owner))
        return;
    r.ccReGame.insert(s.userId, b.get<bool>(1).value_or(false) ? 1 : 0);
    if (r.ccReGame.size() < 2)
        return;
    const bool both = r.ccReGame.value(r.owner) == 1 && r.ccReGame.value(r.challenger) == 1;
    sendTo(r.owner, T_REPLY, 30224, Q(I(r.num), B(both)).get());
    if (!both)
        r.ccReGame.clear();
}
