// The local server's relay of the two chess games: request and answer, the rule
// proposals, the start with the drawn first mover, moves, take-backs, draw offers,
// resignation, time-out, the results the clients claim, watchers (the game so far on
// entry), another game and the post-game review. Each game has its own operation
// numbers and keeps its own moves, claims and records. Only a room's two players send
// game messages.
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;

// The game type of the room's agreed rules (2 when none were agreed).
qint32 gameTypeOf(const TKQLocalRoom& r)
{
    return TKQTrsBodyReader(r.arrangement.get()).sub(2).get<qint32>(0).value_or(2);
}

} // namespace

const TKQLocalServer::TBoardGame& TKQLocalServer::boardGameOf(qint32 op)
{
    return op - op % 10000 == cchsGame().base ? cchsGame() : ichsGame();
}

void TKQLocalServer::makeBoardGame(const TBoardGame& g)
{
    auto add = [&](qint32 step, THandler h) { m_handlers.insert(g.base + step, h); };
    add(3, &TKQLocalServer::onBoardRequest);
    add(5, &TKQLocalServer::onBoardAnswer);
    add(8, &TKQLocalServer::onBoardGameType);
    for (qint32 step : {51, 53, 54})
        add(step, &TKQLocalServer::onBoardConsult);
    add(56, &TKQLocalServer::onBoardStart);
    add(200, &TKQLocalServer::onBoardOwnRoom);
    add(212, &TKQLocalServer::onBoardRival);
    for (qint32 step : {101, 102, 103, 106, 108, 109, 112, 130})
        add(step, &TKQLocalServer::onBoardPlay);
    for (const TBoardClaim& c : g.claims)
        add(c.step, &TKQLocalServer::onBoardPlay);
    for (qint32 step = 241; step <= 269; step += 2)
        add(step, &TKQLocalServer::onBoardReview);
    for (qint32 step : {221, 223, 225, 231, 233, 235})
        add(step, &TKQLocalServer::onBoardReGame);
}

TKQLocalRoom* TKQLocalServer::boardRoomOf(const TBoardGame& g, TSession& s, std::optional<qint32> rmid)
{
    if (!rmid || !m_hall.rooms.contains(*rmid))
        return nullptr;
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (r.chess != g.chess || !r.isPlayer(s.userId) || r.challenger.isEmpty()) {
        log(QStringLiteral("ignored: a %1 message for a room the sender does not play in").arg(g.name));
        return nullptr;
    }
    return &r;
}

void TKQLocalServer::onBoardRequest(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 base = boardGameOf(m.get_Head_Operation()).base;
    relayGameRequest(s, m, T_REPLY, base + 4, base + 6);
}

void TKQLocalServer::onBoardAnswer(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameAnswer(s, m, boardGameOf(m.get_Head_Operation()).base + 6);
}

void TKQLocalServer::onBoardGameType(TSession& s, const TKQGONETSERMessage& m)
{
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    openRequestedRoom(s, m, g.chess, T_REPLY, g.base + 7);
}

void TKQLocalServer::onBoardConsult(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    const qint32 step = m.get_Head_Operation() - g.base;
    // 51 and 54: [I rmid, [times], [play]]; 53: [I answer, I rmid].
    TKQLocalRoom* r = boardRoomOf(g, s, step == 53 ? b.get<qint32>(1) : b.get<qint32>(0));
    if (!r)
        return;
    if (step != 53)
        r->arrangement = copy(m.MSG_Body.get());
    const qint32 relayStep = step == 51 ? 52 : step;
    sendTo(r->rival(s.userId), step == 51 ? T_REQUEST : T_REPLY, g.base + relayStep, m.MSG_Body.get());
}

void TKQLocalServer::onBoardOwnRoom(TSession& s, const TKQGONETSERMessage& m)
{
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    openOwnGameRoom(s, m, g.chess, g.base + 201);
}

void TKQLocalServer::onBoardRival(TSession& s, const TKQGONETSERMessage& m)
{
    // [I room, S user]: the owner of a room without a game chooses a user in it as his
    // rival; answered 1 when taken, 2 when not.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    const auto rmid = b.get<qint32>(0);
    const auto user = b.get<QString>(1);
    if (!rmid || !user)
        return;
    qint32 isok = 2;
    if (m_hall.rooms.contains(*rmid)) {
        TKQLocalRoom& r = m_hall.rooms[*rmid];
        if (r.chess == g.chess && r.owner == s.userId && r.users.contains(*user) && *user != s.userId &&
            r.status != KQRoomStatus::Playing) {
            r.challenger = *user;
            isok = 1;
            sendRoomUpdate(r);
        } else {
            log(QStringLiteral("refused: %1 may not make %2 the rival in room %3").arg(s.userId, *user).arg(*rmid));
        }
    }
    send(s, T_REPLY, g.base + 213, Q(I(*rmid), I(isok)));
}

void TKQLocalServer::onBoardStart(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    TKQLocalRoom* r = boardRoomOf(g, s, b.get<qint32>(0));
    const auto first = b.get<QString>(1);
    if (!r || !first || !r->isPlayer(*first) || s.userId != r->owner) {
        log(QStringLiteral("ignored: a %1 start by or for someone who does not play there").arg(g.name));
        return;
    }
    r->white = *first; // the first mover, red in Chinese chess
    r->black = r->rival(*first);
    r->newGame();
    // Both clocks start at the rule's main time.
    r->startClocks();
    openBets(*r);
    sendTo(r->rival(s.userId), T_REQUEST, g.base + 57, m.MSG_Body.get());
    sendToRoom(*r, T_BROADCAST, g.base + 58, Q(S(r->white), S(r->black), r->arrangementOrDefault()).get(),
               {r->owner, r->challenger});
    sendRoomUpdate(*r);
}

void TKQLocalServer::onBoardPlay(TSession& s, const TKQGONETSERMessage& m)
{
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    const qint32 step = m.get_Head_Operation() - g.base;
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = boardRoomOf(g, s, rmid);
    if (!rp || rp->status != KQRoomStatus::Playing) {
        if (rp)
            log(QStringLiteral("ignored: a %1 game message without a game").arg(g.name));
        return;
    }
    TKQLocalRoom& r = *rp;
    const QString rival = r.rival(s.userId);
    const QStringList players = {r.owner, r.challenger};
    const bool senderFirst = s.userId == r.white;
    auto watchers = [&](qint32 relayStep, TKQSERObjectPtr relay) {
        sendToRoom(r, T_BROADCAST, g.base + relayStep, relay.get(), players);
    };
    // The result code of a claim: the first mover's colour, the letter, and whether the
    // first mover won (or, for a draw, made it).
    auto claim = [&](TBoardClaim::TOutcome outcome, char letter) {
        const bool firstSide =
            outcome == TBoardClaim::DrawBySender ? senderFirst : (outcome == TBoardClaim::SenderWins) == senderFirst;
        const QString code = QString(QLatin1Char(g.first)) + QLatin1Char(letter) + (firstSide ? "+" : "-");
        const QString winner = outcome == TBoardClaim::DrawBySender ? QString() : firstSide ? r.white : r.black;
        endBoardGame(g, r, winner, code);
    };
    switch (step) {
    case 101: {
        // The move goes out under the mover's own id.
        TKQSERObjectPtr own = withElement(m.MSG_Body.get(), 1, S(s.userId));
        g.keepMove(r, b);
        // The mover's main time left after the move: what a watcher who enters is shown.
        r.mainLeft[senderFirst ? 0 : 1] = b.get<qint32>(2).value_or(r.mainLeft[senderFirst ? 0 : 1]);
        r.moveBegins();
        sendTo(rival, T_REQUEST, g.base + 101, own.get());
        sendToRoom(r, T_REQUEST, g.base + 101, own.get(), players);
        break;
    }
    // The offers (102 a take-back, 108 a draw) and their answers (103, 109) go to the
    // rival, and to the watchers 20 operations on.
    case 102:
    case 108:
        r.clockWaitsForAnswer();
        sendTo(rival, T_REPLY, g.base + step, I(r.num).get());
        watchers(step + 20, Q(I(r.num), S(s.userId)));
        break;
    case 103:
    case 109: {
        const bool agree = b.get<bool>(1).value_or(false);
        if (agree && step == 103) {
            g.takeBack(r);
            r.moveBegins();
        } else {
            r.clockRuns();
        }
        sendTo(rival, T_REPLY, g.base + step, Q(I(r.num), B(agree)).get());
        watchers(step + 20, Q(I(r.num), S(s.userId), B(agree)));
        if (agree && step == 109)
            endBoardGame(g, r, QString(), QStringLiteral("ST"));
        break;
    }
    case 106:
        claim(TBoardClaim::SenderLoses, 'R');
        break;
    case 112:
        claim(TBoardClaim::SenderLoses, 'T');
        break;
    case 130:
        endBoardGame(g, r, QString(), QStringLiteral("SEQ"));
        break;
    default:
        for (const TBoardClaim& c : g.claims)
            if (c.step == step)
                claim(c.outcome, c.letter);
        break;
    }
}

void TKQLocalServer::endBoardGame(const TBoardGame& g, TKQLocalRoom& r, const QString& winner, const QString& code)
{
    if (r.status != KQRoomStatus::Playing)
        return;
    r.status = KQRoomStatus::Over;
    r.winner = winner;
    r.score = code;
    settleBets(r);
    sendToRoom(r, T_REPLY, g.base + 116, Q(I(r.num), S(winner), S(code)).get());
    if (g.keepRecord)
        (this->*g.keepRecord)(r, gameTypeOf(r));
    // The owner may now open a review of the game.
    if (!r.owner.isEmpty())
        sendTo(r.owner, T_REQUEST, g.base + 240, I(r.num).get());
    log(QStringLiteral("%1 game over in room %2: %3").arg(g.name).arg(r.num).arg(code));
    // Another game, when the server offers one: with the colours exchanged, or with the first
    // mover named (the same one again, or for a handicap the loser, after a draw the other).
    r.ccReGame.clear();
    r.ccReGameFirst.clear();
    if (m_opt.reGame != TKQReGameTerms::None && !r.challenger.isEmpty()) {
        offerReGameLater(r.num, [this, &g, winner](TKQLocalRoom& room) {
            if (m_opt.reGame == TKQReGameTerms::Exchanged) {
                const qint32 gametype = gameTypeOf(room);
                sendTo(room.owner, T_REQUEST, g.base + 220, Q(I(room.num), I(gametype)).get());
                sendTo(room.challenger, T_REQUEST, g.base + 222, Q(I(room.num), I(gametype)).get());
                return;
            }
            room.ccReGameFirst = m_opt.reGame == TKQReGameTerms::Same ? room.white
                                 : winner.isEmpty()                   ? room.black
                                                                      : room.rival(winner);
            sendTo(room.owner, T_REQUEST, g.base + 230, Q(I(room.num), S(room.ccReGameFirst)).get());
            sendTo(room.challenger, T_REQUEST, g.base + 232, Q(I(room.num), S(room.ccReGameFirst)).get());
        });
    }
    sendRoomUpdate(r);
}

void TKQLocalServer::onBoardReview(TSession& s, const TKQGONETSERMessage& m)
{
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) ||
        m_hall.rooms[*rmid].chess != g.chess || m_hall.rooms[*rmid].status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a review step for a room without a finished %1 game").arg(g.name));
        return;
    }
    sendToRoom(m_hall.rooms[*rmid], T_REPLY, m.get_Head_Operation() + 1, m.MSG_Body.get(), {s.userId});
}

void TKQLocalServer::sendBoardEntry(TSession& s, const TKQLocalRoom& r)
{
    const TBoardGame& g = r.chess == cchsGame().chess ? cchsGame() : ichsGame();
    auto nickOf = [this](const QString& id) { return m_hall.users.value(id).nick; };
    auto levelOf = [this](const QString& id) { return m_hall.users.value(id).chessLevel; };
    if (r.status == KQRoomStatus::Playing) {
        // The owner's main time, then the rival's.
        const size_t ownerSide = r.white == r.owner ? 0 : 1;
        send(s, T_REPLY, g.base + 202,
             Q(r.arrangementOrDefault(), g.moveList(r), textList(r.users), S(r.owner), S(r.challenger),
               S(nickOf(r.white)), I(levelOf(r.white)), S(nickOf(r.black)), I(levelOf(r.black)), B(r.white == r.owner),
               I(r.mainLeftNow(ownerSide)), I(r.mainLeftNow(1 - ownerSide)), I(r.moveUsedNow())));
    } else if (r.status == KQRoomStatus::Over) {
        send(s, T_REPLY, g.base + 204,
             Q(r.arrangementOrDefault(), g.moveList(r), textList(r.users), S(nickOf(r.white)), I(levelOf(r.white)),
               S(nickOf(r.black)), I(levelOf(r.black)), S(r.score), S(r.owner)));
    } else {
        send(s, T_REPLY, g.base + 203, Q(I(r.num), textList(r.users), S(r.owner)));
    }
}

void TKQLocalServer::onBoardReGame(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const TBoardGame& g = boardGameOf(m.get_Head_Operation());
    const qint32 step = m.get_Head_Operation() - g.base;
    const std::optional<qint32> rmid = roomOf(m.MSG_Body.get());
    TKQLocalRoom* rp = boardRoomOf(g, s, rmid);
    if (!rp || rp->status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a %1 re-game message without a finished game").arg(g.name));
        return;
    }
    TKQLocalRoom& r = *rp;
    // The steps of the offer that names the first mover are 10 above the others'; an answer
    // in the form that was not offered is not taken.
    const bool named = step >= 230;
    const qint32 form = named ? 10 : 0;
    if (named == r.ccReGameFirst.isEmpty()) {
        log(QStringLiteral("ignored: a %1 re-game answer in the form not offered").arg(g.name));
        return;
    }
    if (step - form == 225) {
        // The owner starts the agreed game.
        if (s.userId != r.owner || r.ccReGame.value(r.owner) != 1 || r.ccReGame.value(r.challenger) != 1)
            return;
        r.ccReGame.clear();
        if (named) {
            r.white = r.ccReGameFirst;
            r.black = r.rival(r.white);
        } else {
            std::swap(r.white, r.black);
        }
        r.ccReGameFirst.clear();
        r.newGame();
        openBets(r);
        const qint32 gametype = gameTypeOf(r);
        sendTo(r.challenger, T_REQUEST, g.base + 226 + form, I(r.num).get());
        sendToRoom(r, T_REQUEST, g.base + 227 + form,
                   named ? Q(I(r.num), S(r.white), S(r.black)).get()
                         : Q(I(r.num), I(gametype), S(r.white), S(r.black)).get(),
                   {r.owner, r.challenger});
        log(QStringLiteral("%1 re-game in room %2, %3 %4").arg(g.name).arg(r.num).arg(g.firstName).arg(r.white));
        sendRoomUpdate(r);
        return;
    }
    // 221 the owner's answer, 223 the challenger's.
    if ((step - form == 221) != (s.userId == r.owner))
        return;
    r.ccReGame.insert(s.userId, b.get<bool>(1).value_or(false) ? 1 : 0);
    if (r.ccReGame.size() < 2)
        return;
    const bool both = r.ccReGame.value(r.owner) == 1 && r.ccReGame.value(r.challenger) == 1;
    sendTo(r.owner, T_REPLY, g.base + 224 + form, Q(I(r.num), B(both)).get());
    if (!both) {
        r.ccReGame.clear();
        r.ccReGameFirst.clear();
    }
}
