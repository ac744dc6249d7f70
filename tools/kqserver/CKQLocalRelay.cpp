// The local server's relayed games of the three games: the consoles of their operators. A room the
// hall's room-creation dialog asks for starts empty; with --relay-game the hall holds a
// sample game already running, which its operator (a manager: an account of
// --contest-managers) enters from the hall. Only the room's operator (its owner: the
// creator, or the last manager who entered the sample room) is answered; the moves are
// kept for the next entry. The commentator the operator names (or a manager of the
// service) makes a broadcast on the game from the hall's room-creation dialog; the game's
// information, start, moves, take-backs and end reach every broadcast made on it.
#include "CKQLocalRelay.h"

#include "CKQLocalBroadcast.h"
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;

// The requests after the game's base (20000 Chinese chess, 30000 chess), and the answers.
enum : qint32 {
    // Where a request is answered, the reply is its number plus one: 1101 for a created Go room,
    // 21101 for Chinese chess and 31101 for chess. Moves, passes and take-backs get no reply.
    OpCreate = 1100,
    OpInfo = 1102,
    OpStart = 1104,
    OpMove = 1106,
    OpPass = 1107, // Go only
    OpRegret = 1108,
    OpMidInfo = 1109,
    OpOver = 1110,
    OpSave = 1112,
    OpExitKeep = 1114,
    OpExitDelete = 1115,
    OpAuth = 1117,
    // Sent by sendRelayEntry when an operator enters. It is a reply only, so makeRelay registers
    // no handler for it.
    OpEntry = 1116,
    OpBroadcast = 1120,
};

// The refusals of a broadcast's creation, as the service's error message: no such relayed
// room, not the game's commentator, a broadcast of the game exists already, the game is over.
enum : qint32 {
    NoRoom = 9004,
    NotCommentator = 9010,
    BroadcastExists = 9012,
    GameOver = 9013,
};

} // namespace

TKQLocalRelayGame TKQLocalRelayGame::sample(bool chess)
{
    TKQLocalRelayGame g;
    g.fstname = chess ? QStringLiteral("Anna White") : QStringLiteral("Li Red");
    g.fstlevel = QStringLiteral("GM");
    g.bkname = chess ? QStringLiteral("Boris Black") : QStringLiteral("Wang Black");
    g.bklevel = QStringLiteral("IM");
    g.gmname =
        chess ? QStringLiteral("Sample relayed chess game") : QStringLiteral("Sample relayed Chinese-chess game");
    g.lmtm = 3600;
    g.lmsec = 30;
    g.secct = 3;
    g.otherinfo = QStringLiteral("Round 1, board 1");
    // The mode steers what onRelay accepts: 1 before the start, 2 while the game runs, 3 when it
    // is over. The sample is already running and takes moves at once.
    g.mode = 2;
    // Main time left and periods left, the same pair OpStart sets from lmtm and secct. Here 60 of
    // the 3600 are used and all 3 periods remain.
    g.fstClock = {3540, 3};
    g.bkClock = {3480, 3};
    return g;
}

std::vector<std::array<qint32, 4>> TKQLocalRelayGame::sampleCChsMoves()
{
    const auto all = TKQLocalBroadcast::sampleCChsGame();
    // Copies the first six moves, so sampleCChsGame has to hold at least that many.
    return {all.begin(), all.begin() + 6};
}

// A move is from x, from y, to x, to y and a fifth value, 0 in these. {4, 6, 4, 4, 0} is e2 to e4:
// file 4 is e, and y 6 and 4 are ranks 8 - 6 = 2 and 8 - 4 = 4.
std::vector<std::array<qint32, 5>> TKQLocalRelayGame::sampleIChsMoves()
{
    // 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 (x the file, y counted from rank 8).
    return {{4, 6, 4, 4, 0}, {4, 1, 4, 3, 0}, {6, 7, 5, 5, 0}, {1, 0, 2, 2, 0}, {5, 7, 1, 3, 0}, {0, 1, 0, 2, 0}};
}

void TKQLocalServer::makeRelay()
{
    // Each operation is registered once per game kind, so a start arrives as 1104, 21104 or 31104.
    // onRelay takes the number apart again.
    for (qint32 base : {0, 20000, 30000})
        for (qint32 op :
             {OpCreate, OpInfo, OpStart, OpMove, OpRegret, OpMidInfo, OpOver, OpSave, OpExitKeep, OpExitDelete, OpAuth})
            m_handlers.insert(base + op, &TKQLocalServer::onRelay);
    m_handlers.insert(OpPass, &TKQLocalServer::onRelay);
    for (const auto kind :
         {TKQLocalBroadcast::Kind::Go, TKQLocalBroadcast::Kind::ChineseChess, TKQLocalBroadcast::Kind::Chess}) {
        const qint32 base = kind == TKQLocalBroadcast::Kind::ChineseChess ? 20000
                            : kind == TKQLocalBroadcast::Kind::Chess      ? 30000
                                                                          : 0;
        m_handlers.insert(base + OpBroadcast, &TKQLocalServer::onBroadcastCreate);
        // These numbers are registered as requests(kind) gives them, without adding the base.
        for (qint32 op : TKQLocalBroadcast::requests(kind))
            m_handlers.insert(op, &TKQLocalServer::onBroadcast);
    }
    // The handlers above are registered in any case; only the sample room depends on the option.
    if (m_opt.relayGame != 1 && m_opt.relayGame != 2)
        return;
    const bool chess = m_opt.relayGame == 2;
    // operator[] creates the room under the new number. Reading it back with lastKey relies on
    // that number being the highest in the map.
    TKQLocalRoom& r = m_hall.rooms[m_hall.nextRoomNumber()];
    r.num = m_hall.rooms.lastKey();
    r.type = KQRoomType::VirtualGame;
    r.chess = chess ? KQChessType::Chess : KQChessType::ChineseChess;
    r.status = KQRoomStatus::Playing;
    r.msg = chess ? QStringLiteral("Relayed chess game") : QStringLiteral("Relayed Chinese-chess game");
    if (chess)
        r.icMoves = TKQLocalRelayGame::sampleIChsMoves();
    else
        r.ccMoves = TKQLocalRelayGame::sampleCChsMoves();
    // A relayed game lives in two places under one number: its moves and status in the hall's
    // room, names, clocks and mode in m_relays. onRelay needs both entries. No owner is set here;
    // sendRelayEntry does that when a manager enters.
    m_relays[r.num] = TKQLocalRelayGame::sample(chess);
}

bool TKQLocalServer::mayOperateRelay(const QString& userId) const
{
    // A manager or a contest manager (the fifth or sixth user-type flag).
    const QString flags = m_hall.users.value(userId).typeFlags;
    // The length test comes first, so a shorter flag text gives false instead of an index past its
    // end.
    return flags.size() >= 6 && (flags[4] == QLatin1Char('1') || flags[5] == QLatin1Char('1'));
}

void TKQLocalServer::sendRelayEntry(TSession& s, TKQLocalRoom& r)
{
    // The manager who enters operates the game from now on.
    if (!mayOperateRelay(s.userId)) {
        log(QStringLiteral("ignored: %1 may not operate relayed room %2").arg(s.userId).arg(r.num));
        return;
    }
    // Replaces the previous operator, whose later requests then fail the owner test in onRelay.
    r.owner = s.userId;
    // r has to be a relayed room: for an unknown number operator[] would add an empty game.
    const TKQLocalRelayGame& g = m_relays[r.num];
    if (r.chess == KQChessType::Go) {
        // Values are read by place. Go has no lmstptm but carries yet after secct, so both layouts
        // come to 19 values and the moves follow as the twentieth.
        auto go =
            Q(I(r.num), S(g.fstname), S(g.fstfcid), S(g.fstlevel), S(g.bkname), S(g.bkfcid), S(g.bklevel), S(g.gmname),
              I(g.lmtm), I(g.lmsec), I(g.secct), S(g.yet), S(g.otherinfo), I(g.mode), B(g.saved), S(g.result),
              S(g.commentator), Q(I(g.fstClock[0]), I(g.fstClock[1])), Q(I(g.bkClock[0]), I(g.bkClock[1])));
        // The whole move list goes along, which lets an operator who enters later go on from the
        // current position.
        go->append(rowList(r.stones));
        send(s, T_REPLY, OpEntry, std::move(go));
        return;
    }
    auto body =
        Q(I(r.num), S(g.fstname), S(g.fstfcid), S(g.fstlevel), S(g.bkname), S(g.bkfcid), S(g.bklevel), S(g.gmname),
          I(g.lmtm), I(g.lmstptm), I(g.lmsec), I(g.secct), S(g.otherinfo), I(g.mode), B(g.saved), S(g.result),
          S(g.commentator), Q(I(g.fstClock[0]), I(g.fstClock[1])), Q(I(g.bkClock[0]), I(g.bkClock[1])));
    body->append(r.chess == KQChessType::Chess ? rowList(r.icMoves) : rowList(r.ccMoves));
    send(s, T_REPLY, (r.chess == KQChessType::Chess ? 30000 : 20000) + OpEntry, std::move(body));
}

void TKQLocalServer::onRelay(TSession& s, const TKQGONETSERMessage& m)
{
    // The highest base is tested first, since 31106 is above 20000 too. It gives base 30000 and
    // operation 1106; a number below 20000 is Go's.
    const qint32 base = m.get_Head_Operation() >= 30000 ? 30000 : m.get_Head_Operation() >= 20000 ? 20000 : 0;
    const qint32 op = m.get_Head_Operation() - base;
    const bool chess = base == 30000;
    const bool go = base == 0;
    const TKQTrsBodyReader b(m.MSG_Body.get());
    // Handled before the room tests below, because a creation has no room number yet.
    if (op == OpCreate) {
        if (!mayOperateRelay(s.userId)) {
            log(QStringLiteral("ignored: %1 may not create a relayed room").arg(s.userId));
            return;
        }
        TKQLocalRoom& r = openRoom(KQRoomType::VirtualGame, b.get<QString>(0).value_or(QString()), s.userId);
        r.chess = go ? KQChessType::Go : chess ? KQChessType::Chess : KQChessType::ChineseChess;
        // Starts the number with a fresh game, so nothing stored under it earlier shows through.
        m_relays[r.num] = TKQLocalRelayGame();
        send(s, T_REPLY, base + OpCreate + 1, I(r.num));
        sendRoomUpdate(r);
        return;
    }
    // A request of the room number alone carries it as the whole body.
    const qint32 rmid = roomOf(m.MSG_Body.get()).value_or(-1);
    // Both contains tests come before the owner test, so operator[] does not add a room for an
    // unknown number. A body without a number becomes -1 and is turned away here as well.
    if (!m_relays.contains(rmid) || !m_hall.rooms.contains(rmid) || m_hall.rooms[rmid].owner != s.userId) {
        log(QStringLiteral("ignored: not the operator of relayed room %1").arg(rmid));
        return;
    }
    // r and g refer to the stored room and game, so the changes in the cases below are kept
    // without writing anything back.
    TKQLocalRoom& r = m_hall.rooms[rmid];
    TKQLocalRelayGame& g = m_relays[rmid];
    const auto answer = [&](qint32 reply, bool ok) { send(s, T_REPLY, base + reply, Q(I(rmid), B(ok))); };
    // A missing value reads as an empty text, or as 0 in number below. A short OpInfo body
    // therefore clears the fields it leaves out.
    const auto text = [&b](int i) { return b.get<QString>(i).value_or(QString()); };
    const auto number = [&b](int i) { return b.get<qint32>(i).value_or(0); };
    switch (op) {
    case OpInfo:
        // The game's information can change only before the start; later the operator gets a false
        // answer and nothing is altered.
        if (g.mode != 1) {
            answer(OpInfo + 1, false);
            return;
        }
        g.fstname = text(1), g.fstfcid = text(2), g.fstlevel = text(3);
        g.bkname = text(4), g.bkfcid = text(5), g.bklevel = text(6), g.gmname = text(7);
        if (go) {
            // Go has no time per move; a note on black comes before the other information.
            g.lmtm = number(8), g.lmsec = number(9), g.secct = number(10);
            g.yet = text(11), g.otherinfo = text(12);
        } else {
            // The extra time per move shifts lmsec and secct by one place against Go. The layouts
            // meet again at place 12, the other information.
            g.lmtm = number(8), g.lmstptm = number(9), g.lmsec = number(10), g.secct = number(11);
            g.otherinfo = text(12);
        }
        answer(OpInfo + 1, true);
        feedBroadcasts(rmid, [&](TKQLocalBroadcast& bc) { bc.feedInfo(relayedGame(r, g)); });
        return;
    case OpStart: {
        // A game without a name cannot start, so OpInfo has to come first for a room whose name is
        // still empty.
        const bool ok = g.mode == 1 && !g.gmname.isEmpty();
        if (ok) {
            g.mode = 2;
            // Both sides get the full main time and all periods. Stones and moves are cleared with
            // them, so the game starts from an empty list.
            g.fstClock = g.bkClock = {g.lmtm, g.secct};
            r.stones.clear();
            r.ccMoves.clear();
            r.icMoves.clear();
            r.status = KQRoomStatus::Playing;
        }
        // The reply and the room update go out for a refused start too; the broadcasts hear of it
        // only when it took place.
        answer(OpStart + 1, ok);
        sendRoomUpdate(r);
        if (ok)
            feedBroadcasts(rmid, [](TKQLocalBroadcast& bc) { bc.feedStart(); });
        return;
    }
    case OpMove: {
        // Moves before the start or after the end are dropped without a reply.
        if (g.mode != 2)
            return;
        // The body is [room, move, first side's clock, other side's clock].
        const TKQTrsBodyReader pts = b.sub(1), fst = b.sub(2), bk = b.sub(3);
        const auto at = [](const TKQTrsBodyReader& v, int i) { return v.get<qint32>(i).value_or(-1); };
        if (go)
            r.stones.push_back({at(pts, 0), at(pts, 1), at(pts, 2)});
        else if (chess)
            r.icMoves.push_back({at(pts, 0), at(pts, 1), at(pts, 2), at(pts, 3), qMax(0, at(pts, 4))});
        else
            r.ccMoves.push_back({at(pts, 0), at(pts, 1), at(pts, 2), at(pts, 3)});
        // Set before the broadcasts are fed, so they get the clocks as they stand after this move.
        g.fstClock = {at(fst, 0), at(fst, 1)};
        g.bkClock = {at(bk, 0), at(bk, 1)};
        std::vector<qint32> move;
        // Repeats what was stored above: 3 values for Go, 5 for chess, 4 for Chinese chess. The
        // fifth chess value becomes 0 when it is missing, unlike the others, which become -1. Both
        // places must treat it alike, or a broadcast would differ from the room.
        for (int i = 0; i < (go ? 3 : chess ? 5 : 4); ++i)
            move.push_back(chess && i == 4 ? qMax(0, at(pts, 4)) : at(pts, i));
        feedBroadcasts(rmid, [&](TKQLocalBroadcast& bc) { bc.feedMove(move, {g.fstClock, g.bkClock}); });
        log(QStringLiteral("relayed room %1: move %2")
                .arg(rmid)
                .arg(go      ? r.stones.size()
                     : chess ? r.icMoves.size()
                             : r.ccMoves.size()));
        return;
    }
    case OpPass:
        // A pass of the side to move, as the board keeps it (x -1).
        if (go && g.mode == 2) {
            // The colour follows from the last stone: 1 after White or on an empty board,
            // otherwise 2. A pass right after {1, 3, 3} is stored as {2, -1, -1}.
            r.stones.push_back({r.stones.empty() || r.stones.back()[0] == 2 ? 1 : 2, -1, -1});
            const std::vector<qint32> pass{r.stones.back()[0], -1, -1};
            // The request brings no clocks, so the broadcasts get those of the last move again.
            feedBroadcasts(rmid, [&](TKQLocalBroadcast& bc) { bc.feedMove(pass, {g.fstClock, g.bkClock}); });
        }
        return;
    case OpRegret: {
        // Generic because the three lists hold arrays of 3, 4 and 5 values. On an empty list it
        // returns false, and no broadcast is told to take back a move it does not have.
        auto takeBack = [](auto& moves) {
            if (moves.empty())
                return false;
            moves.pop_back();
            return true;
        };
        if (go ? takeBack(r.stones) : chess ? takeBack(r.icMoves) : takeBack(r.ccMoves))
            feedBroadcasts(rmid, [](TKQLocalBroadcast& bc) { bc.feedTakeBack(); });
        return;
    }
    case OpMidInfo:
        return;
    case OpOver: {
        // Only a running game can end. Mode 3 then stops further moves and a second end, and
        // allows the saving.
        const bool ok = g.mode == 2;
        if (ok) {
            g.mode = 3;
            g.result = text(1);
            r.status = KQRoomStatus::Over;
        }
        answer(OpOver + 1, ok);
        sendRoomUpdate(r);
        if (ok)
            feedBroadcasts(rmid, [&](TKQLocalBroadcast& bc) { bc.feedOver(g.result); });
        return;
    }
    case OpSave:
        // The first saving of a finished game keeps its record.
        if (!g.saved && g.mode == 3) {
            g.saved = true;
            keepRelayRecord(r, g);
        }
        // Before the end this answers false. A repeated saving answers true but adds no second
        // record.
        answer(OpSave + 1, g.saved);
        return;
    case OpAuth:
        // onBroadcastCreate compares this with the user's id, so the operator has to name the
        // commentator by id.
        g.commentator = text(1);
        send(s, T_REPLY, base + OpAuth + 1, Q(I(rmid), S(g.commentator)));
        return;
    case OpExitKeep:
        // Only the user leaves. The room, its owner and its moves stay for the next entry.
        r.users.removeAll(s.userId);
        sendRoomUpdate(r);
        return;
    // r and g belong to the room that goes here, so nothing may use them after the removal.
    case OpExitDelete:
        // Its broadcasts go with it.
        removeRoom(rmid);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------- broadcasts on relayed games

TKQLocalBroadcast::TGame TKQLocalServer::relayedGame(const TKQLocalRoom& r, const TKQLocalRelayGame& g) const
{
    // The result is a copy of the room's state at this moment. A broadcast made from it learns of
    // later changes only through feedBroadcasts.
    TKQLocalBroadcast::TGame game;
    const bool go = r.chess == KQChessType::Go;
    game.kind = go                              ? TKQLocalBroadcast::Kind::Go
                : r.chess == KQChessType::Chess ? TKQLocalBroadcast::Kind::Chess
                                                : TKQLocalBroadcast::Kind::ChineseChess;
    game.name = g.gmname;
    // The side that moves first is Go's black and the chess games' white (red).
    QString& firstNick = go ? game.blackNick : game.whiteNick;
    // With these references the assignments below need no test per game: in the Chinese-chess
    // sample "Li Red" lands in whiteNick, while in Go the first name would land in blackNick.
    QString& otherNick = go ? game.whiteNick : game.blackNick;
    firstNick = g.fstname;
    otherNick = g.bkname;
    (go ? game.blackLevelText : game.whiteLevelText) = g.fstlevel;
    (go ? game.whiteLevelText : game.blackLevelText) = g.bklevel;
    (go ? game.blackFace : game.whiteFace) = g.fstfcid;
    (go ? game.whiteFace : game.blackFace) = g.bkfcid;
    game.mainTime = g.lmtm;
    game.stepTime = g.lmstptm;
    game.periodTime = g.lmsec;
    game.periods = g.secct;
    game.komi = g.yet;
    game.otherInfo = g.otherinfo;
    // In the order of moving, first side and then the other, not by colour. feedMove gets its
    // clocks in the same order.
    game.clocks = {g.fstClock, g.bkClock};
    game.phase = g.mode;
    game.fed = true;
    game.result = g.result;
    // All three lists are copied, but only the one of the room's kind holds moves.
    game.moves = r.stones;
    game.ccMoves = r.ccMoves;
    game.icMoves = r.icMoves;
    return game;
}

void TKQLocalServer::feedBroadcasts(qint32 relayRoom, const std::function<void(TKQLocalBroadcast&)>& feed)
{
    // Every broadcast on this room is fed, ended ones included. feed runs inside the loop over
    // m_relayBroadcasts, so it must not erase an entry there.
    for (const auto& [rmid, bc] : m_relayBroadcasts)
        if (bc->relatedRoom() == relayRoom)
            feed(*bc);
}

void TKQLocalServer::onBroadcastCreate(TSession& s, const TKQGONETSERMessage& m)
{
    // [I relayed room, B guessing, S description, B locked, S password]
    const qint32 base = m.get_Head_Operation() - OpBroadcast;
    // The base came from taking OpBroadcast off the operation: 31120 - 1120 = 30000 is chess, and
    // 1120 leaves 0 for Go.
    const qint32 chess = base == 30000   ? KQChessType::Chess
                         : base == 20000 ? KQChessType::ChineseChess
                                         : KQChessType::Go;
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 rmid = b.get<qint32>(0).value_or(-1);
    const auto refuse = [&](qint32 code, const QString& why) {
        log(QStringLiteral("refused: a broadcast of %1 on room %2, %3").arg(s.userId).arg(rmid).arg(why));
        // A refusal goes out under operation -1 with the code as its only value. The reason in
        // words stays in the log.
        send(s, T_REPLY, -1, Q(I(code)));
    };
    // The kind has to fit as well: a Go request that names a chess room is told NoRoom, although
    // the room exists.
    if (!m_relays.contains(rmid) || !m_hall.rooms.contains(rmid) || m_hall.rooms[rmid].chess != chess)
        return refuse(NoRoom, QStringLiteral("no relayed game of its kind"));
    const TKQLocalRelayGame& g = m_relays[rmid];
    // The commentator the operator named, or a manager of the service.
    if (s.userId != g.commentator && !isManager(s.userId))
        return refuse(NotCommentator, QStringLiteral("not its commentator"));
    // One running broadcast per game. An ended one does not stand in the way of the next.
    for (const auto& [num, bc] : m_relayBroadcasts)
        if (bc->relatedRoom() == rmid && !bc->ended())
            return refuse(BroadcastExists, QStringLiteral("broadcast already in room %1").arg(num));
    // Tested last, so a finished game whose broadcast still runs is refused with BroadcastExists,
    // not with GameOver.
    if (g.mode == 3)
        return refuse(GameOver, QStringLiteral("the game is over"));

    const TKQLocalRoom& related = m_hall.rooms[rmid];
    // Copied before addRoom changes the room map, so related is not needed after that.
    TKQLocalBroadcast::TGame game = relayedGame(related, g);
    TKQLocalRoom& r = m_hall.addRoom(KQRoomType::BroadcastCommentator, b.get<QString>(2).value_or(QString()));
    r.chess = chess;
    r.owner = s.userId;
    // A description of blanks alone counts as none and gets the default text.
    if (r.msg.trimmed().isEmpty())
        r.msg = QStringLiteral("Broadcast of %1, commented by %2").arg(g.gmname, m_hall.users.value(s.userId).nick);
    // The password is taken only with the lock flag; without it a password in the body is ignored.
    if (b.get<bool>(3).value_or(false))
        r.pwd = b.get<QString>(4).value_or(QString());
    r.status = g.mode == 2 ? KQRoomStatus::Playing : KQRoomStatus::Waiting;
    r.users << s.userId;
    // The callbacks below outlive this call, so they capture the number and not the reference r.
    const qint32 bocRoom = r.num;
    auto send = [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); };
    // Looks the room up at each call, so the broadcast sees who is there at that moment. Once the
    // room is gone it gets an empty list.
    auto users = [this, bocRoom] { return m_hall.rooms.value(bocRoom).users; };
    auto who = [this](const QString& id) {
        return qMakePair(m_hall.users.value(id).nick, m_hall.users.value(id).level);
    };
    auto& bc = m_relayBroadcasts[bocRoom];
    bc = std::make_unique<TKQLocalBroadcast>(
        s.userId, std::move(game), bocRoom, rmid, 0, send, users, who,
        [this, bocRoom](qint32 p) { broadcastPhase(bocRoom, p); }, [this](const QString& line) { log(line); });
    log(QStringLiteral("broadcast %1 on relayed room %2, commented by %3").arg(bocRoom).arg(rmid).arg(s.userId));
    // Comes after the broadcast is in m_relayBroadcasts and its creator is in r.users, so the
    // callbacks used on his entry already find both.
    bc->entered(s.userId);
    sendRoomUpdate(r);
    refreshActivity(s.userId);
}

void TKQLocalServer::keepRelayRecord(const TKQLocalRoom& r, const TKQLocalRelayGame& g)
{
    TKQLocalRelayRecord rec;
    rec.chess = r.chess;
    rec.name = g.gmname;
    rec.result = g.result;
    rec.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (r.chess == KQChessType::Go) {
        // The operator's first side is black; the note on black is the komi.
        rec.blackName = g.fstname;
        rec.blackLevel = g.fstlevel;
        // In a Go record firstName holds White, although Black moves first. keepBroadcastRecord
        // fills it from whiteNick in the same way, so both kinds of record agree.
        rec.firstName = g.bkname;
        rec.firstLevel = g.bklevel;
        rec.moves = qint32(r.stones.size());
        // Called after the names, levels, result and date are set, because the text is made from
        // rec.
        rec.text = TKQLocalRelayRecords::goText(rec, g.yet, r.stones);
    } else {
        rec.firstName = g.fstname;
        rec.firstLevel = g.fstlevel;
        rec.blackName = g.bkname;
        rec.blackLevel = g.bklevel;
        rec.text = r.chess == KQChessType::Chess ? TKQLocalRelayRecords::ichsText(rec, r.icMoves)
                                                 : TKQLocalRelayRecords::cchsText(rec, r.ccMoves);
    }
    // rec is moved into the store, so its id is read from what add returns.
    log(QStringLiteral("relayed room %1: record %2 kept").arg(r.num).arg(m_relayRecords.add(std::move(rec)).id));
}

void TKQLocalServer::keepBroadcastRecord(const TKQLocalBroadcast& bc)
{
    const TKQLocalBroadcast::TGame& game = bc.game();
    TKQLocalRelayRecord rec;
    rec.chess = bc.kind() == TKQLocalBroadcast::Kind::Chess          ? KQChessType::Chess
                : bc.kind() == TKQLocalBroadcast::Kind::ChineseChess ? KQChessType::ChineseChess
                                                                     : KQChessType::Go;
    rec.broadcast = true;
    rec.name = game.name;
    rec.firstName = game.whiteNick;
    // A level without its text: Go's as a rank, the chess games' as the number.
    const auto level = [&](qint32 n, const QString& text) {
        // The text wins when there is one. relayedGame fills only the texts, so "GM" typed by an
        // operator is kept as it is.
        return !text.isEmpty()                ? text
               : rec.chess == KQChessType::Go ? TKQGoUserInfo::getUserLevelString(n)
                                              : QString::number(n);
    };
    rec.firstLevel = level(game.whiteLevel, game.whiteLevelText);
    rec.blackName = game.blackNick;
    rec.blackLevel = level(game.blackLevel, game.blackLevelText);
    rec.result = game.result;
    rec.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Each published diagram is copied with its marks and note, so the record does not depend on
    // the broadcast staying alive.
    for (const TKQLocalBroadcast::TPublished& d : bc.published())
        rec.diagrams.push_back({d.index, d.id, d.sgf, d.marks, d.note});
    rec.moves = qint32(game.moves.size());
    rec.text = rec.chess == KQChessType::Chess          ? TKQLocalRelayRecords::ichsText(rec, game.icMoves)
               : rec.chess == KQChessType::ChineseChess ? TKQLocalRelayRecords::cchsText(rec, game.ccMoves)
                                                        : TKQLocalRelayRecords::goText(rec, game.komi, game.moves);
    log(QStringLiteral("broadcast %1: record %2 kept").arg(bc.room()).arg(m_relayRecords.add(std::move(rec)).id));
}
