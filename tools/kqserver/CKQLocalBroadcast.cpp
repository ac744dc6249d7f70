/*
 * Runs one room's commented broadcast of a board game, in which the audience follows the moves and
 * the commentator's own board. The moves come from one of two sources: a timer that plays out a
 * stored game through step(), or the feed calls of a relayed game, which append each move as it
 * arrives. Both sources share the phase (1 waiting, 2 playing, 3 over) and m_played, the count of
 * moves the room has been shown. The commentator's requests pass through handle() and relay(),
 * which change the mode, the shown index, the trial moves and the letters, then send the change to
 * the others. Because that state is kept here, entered() can give a latecomer the whole board in
 * one message.
 */
#include "CKQLocalBroadcast.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QPair>
#include <QRegularExpression>
#include <algorithm>

using namespace KQWire;

namespace {

TKQSERObjectPtr clockOf(const std::array<qint32, 2>& c)
{
    return Q(I(c[0]), I(c[1]));
}

// A rank's own text wins; without one the bare number is shown, so an empty text with level 5
// gives "5".
QString levelText(const QString& text, qint32 level)
{
    return text.isEmpty() ? QString::number(level) : text;
}

} // namespace

TKQLocalBroadcast::TKQLocalBroadcast(QString commentator, TGame game, qint32 room, qint32 relatedRoom, qint32 interval,
                                     TSend send, TUsers users, TWho who, TPhase phase, TLog log)
    : m_commentator(std::move(commentator))
    , m_game(std::move(game))
    , m_room(room)
    , m_related(relatedRoom)
    , m_send(std::move(send))
    , m_users(std::move(users))
    , m_who(std::move(who))
    , m_onPhase(std::move(phase))
    , m_log(std::move(log))
{
    // From here on m_phase is the phase that counts. The copy inside m_game keeps its starting
    // value and is not read again for the room's state.
    m_phase = m_game.phase;
    // A relayed game may already have moves when the broadcast is made. They count as shown at
    // once, whereas a stored game starts from m_played and lets the timer reveal the rest.
    if (m_game.fed)
        m_played = m_index = moveCount();
    if (interval > 0 && !m_game.fed) {
        m_timer.setInterval(interval);
        // The timer repeats until step() returns false, which also covers a game handed over
        // already finished. Passing this as the context ends the connection with the object, so
        // the captured pointer is not used after it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!step())
                m_timer.stop();
        });
        m_timer.start();
    }
}

QList<qint32> TKQLocalBroadcast::requests(Kind kind)
{
    // Base numbers, shifted below by the game kind. handle() takes the offset off again, so its
    // cases and those of relay() are written with these same numbers for all three games.
    QList<qint32> ops = {1127, 1129, 1131, 1133, 1135, 1137, 1139, 1141, 1143, 1145, 1147, 1149, 1153, 1155, 1160};
    for (qint32& op : ops)
        op += offsetOf(kind);
    return ops;
}

// Each entry is a from point and a to point, file before rank: {7, 7, 4, 7} slides a piece along
// rank 7 from file 7 to file 4. The side on the high ranks moves first and the sides alternate,
// twelve moves each.
std::vector<std::array<qint32, 4>> TKQLocalBroadcast::sampleCChsGame()
{
    // A quiet opening: the central cannon against both horses, then both sides develop.
    return {{7, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}, {1, 0, 2, 2}, {8, 9, 7, 9}, {8, 0, 7, 0},
            {6, 6, 6, 5}, {6, 3, 6, 4}, {1, 9, 2, 7}, {1, 2, 0, 2}, {0, 9, 1, 9}, {0, 0, 1, 0},
            {1, 7, 1, 3}, {2, 3, 2, 4}, {5, 9, 4, 8}, {3, 0, 4, 1}, {6, 9, 8, 7}, {2, 0, 4, 2},
            {2, 6, 2, 5}, {0, 3, 0, 4}, {7, 9, 7, 5}, {7, 0, 7, 1}, {6, 7, 5, 5}, {6, 2, 5, 4}};
}

// Each entry is from file and rank, to file and rank, then the promotion code, -1 throughout
// because no pawn promotes here. {4, 6, 4, 4} is e2 to e4. {4, 7, 6, 7} is White's castling, where
// the rook's move is implied.
std::vector<std::array<qint32, 5>> TKQLocalBroadcast::sampleIChsGame()
{
    // An Italian game: 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 5. d3 d6 6. c3 O-O 7. h3 h6
    // 8. Re1 a6 9. a4 Ba7 10. Nbd2 Re8 11. b4 Be6 12. Bxe6 Rxe6 (files 0 to 7 from a, ranks
    // 0 to 7 from the eighth; castling is the king's two-square move).
    return {{4, 6, 4, 4, -1}, {4, 1, 4, 3, -1}, {6, 7, 5, 5, -1}, {1, 0, 2, 2, -1}, {5, 7, 2, 4, -1}, {5, 0, 2, 3, -1},
            {4, 7, 6, 7, -1}, {6, 0, 5, 2, -1}, {3, 6, 3, 5, -1}, {3, 1, 3, 2, -1}, {2, 6, 2, 5, -1}, {4, 0, 6, 0, -1},
            {7, 6, 7, 5, -1}, {7, 1, 7, 2, -1}, {5, 7, 4, 7, -1}, {0, 1, 0, 2, -1}, {0, 6, 0, 4, -1}, {2, 3, 0, 1, -1},
            {1, 7, 3, 6, -1}, {5, 0, 4, 0, -1}, {1, 6, 1, 4, -1}, {2, 0, 4, 2, -1}, {2, 4, 4, 2, -1}, {4, 0, 4, 2, -1}};
}

// Counts the list that belongs to the game's kind; the other two lists play no part. For a stored
// game this includes moves not shown yet, so it can be larger than m_played.
int TKQLocalBroadcast::moveCount() const
{
    switch (m_game.kind) {
    case Kind::ChineseChess:
        return int(m_game.ccMoves.size());
    case Kind::Chess:
        return int(m_game.icMoves.size());
    case Kind::Go:
        break;
    }
    return int(m_game.moves.size());
}

// Builds the wire form of one move: three numbers in Go, four in Chinese chess, five in chess. The
// index is not checked, so callers must keep it below moveCount().
TKQSERObjectPtr TKQLocalBroadcast::moveAt(int i) const
{
    if (m_game.kind == Kind::ChineseChess) {
        const auto& [x1, y1, x2, y2] = m_game.ccMoves[std::size_t(i)];
        return Q(I(x1), I(y1), I(x2), I(y2));
    }
    if (m_game.kind == Kind::Chess) {
        const auto& [x1, y1, x2, y2, code] = m_game.icMoves[std::size_t(i)];
        return Q(I(x1), I(y1), I(x2), I(y2), I(code));
    }
    const auto& [colour, x, y] = m_game.moves[std::size_t(i)];
    return Q(I(colour), I(x), I(y));
}

// Reads the moves of a Go record in order, colour 1 for B and 2 for W, with the letters a to s as
// 0 to 18. ";B[pd];W[]" gives {1, 15, 3} and {2, -1, -1}; the negative point marks a pass. The
// move must directly follow the semicolon, so setup stones such as ";AB[dd]" are not taken for
// moves.
std::vector<std::array<qint32, 3>> TKQLocalBroadcast::movesOf(const QString& sgf)
{
    static const QRegularExpression move(QStringLiteral(R"(;\s*([BW])\[([a-s]{2})?\])"));
    std::vector<std::array<qint32, 3>> out;
    for (auto it = move.globalMatch(sgf); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qint32 colour = m.captured(1) == QLatin1String("B") ? 1 : 2;
        const QString p = m.captured(2);
        if (p.isEmpty())
            out.push_back({colour, -1, -1});
        else
            out.push_back({colour, p[0].unicode() - 'a', p[1].unicode() - 'a'});
    }
    return out;
}

// ---------------------------------------------------------------- the live game

bool TKQLocalBroadcast::step()
{
    // The start takes a tick of its own. A 24-move game waiting in phase 1 starts on tick 1, shows
    // its moves on ticks 2 to 25 and ends on tick 26.
    if (m_phase == 1) {
        m_phase = 2;
        m_log(QStringLiteral("broadcast %1: the game starts").arg(m_room));
        toRoom(opOf(1123), I(m_room).get());
        m_onPhase(m_phase);
        return true;
    }
    if (m_phase != 2)
        return false;
    if (m_played >= moveCount()) {
        over();
        return false;
    }
    const int at = m_played++;
    // The commentator's index follows the game only in live mode. While he replays or studies, his
    // position stays put although m_played grows.
    if (m_mode == ModeLive)
        m_index = m_played;
    m_log(QStringLiteral("broadcast %1: move %2").arg(m_room).arg(m_played));
    // A Go pass has its own message with only the room number. The number is used without opOf()
    // because passes are sent for Go alone.
    if (m_game.kind == Kind::Go && m_game.moves[std::size_t(at)][1] < 0)
        toRoom(1126, I(m_room).get());
    else
        toRoom(opOf(1124), Q(I(m_room), moveAt(at), clockOf(m_game.clocks[0]), clockOf(m_game.clocks[1])).get());
    return true;
}

void TKQLocalBroadcast::over()
{
    // The phase changes before anything is sent or reported, so whoever asks for the state from
    // within m_onPhase already sees the game as over, with its result.
    m_phase = 3;
    m_timer.stop();
    m_log(QStringLiteral("broadcast %1: the game is over, %2").arg(m_room).arg(m_game.result));
    toRoom(opOf(1152), Q(I(m_room), S(m_game.result), S(m_game.otherInfo)).get());
    m_onPhase(m_phase);
}

// ---------------------------------------------------------------- a relayed game's broadcast

void TKQLocalBroadcast::feedInfo(const TGame& info)
{
    // New details replace the old ones, but what the broadcast has gathered itself (kind, moves,
    // clocks, result) is put back. Without this, an update of names or times in mid-game would
    // wipe the moves while m_played still counted them.
    const TGame keep = m_game;
    m_game = info;
    m_game.kind = keep.kind;
    m_game.moves = keep.moves;
    m_game.ccMoves = keep.ccMoves;
    m_game.icMoves = keep.icMoves;
    m_game.clocks = keep.clocks;
    m_game.phase = keep.phase;
    m_game.fed = true;
    m_game.result = keep.result;
    auto body = stateBlock();
    auto out = Q(I(m_room));
    // The block less its two room numbers and the phase.
    for (int i = 2; i + 1 < body->count(); ++i)
        out->append(copy(body->at(i)));
    toRoom(opOf(1122), out.get());
}

// Begins the relayed game from an empty board, also when an earlier game's moves are still held.
// Both clocks are set from the main time and periods in m_game, so the details should have come
// through feedInfo() or the constructor beforehand.
void TKQLocalBroadcast::feedStart()
{
    m_game.moves.clear();
    m_game.ccMoves.clear();
    m_game.icMoves.clear();
    m_game.clocks = {{{m_game.mainTime, m_game.periods}, {m_game.mainTime, m_game.periods}}};
    m_played = 0;
    m_index = 0;
    m_phase = 2;
    m_log(QStringLiteral("broadcast %1: the relayed game starts").arg(m_room));
    toRoom(opOf(1123), I(m_room).get());
    m_onPhase(m_phase);
}

void TKQLocalBroadcast::feedMove(const std::vector<qint32>& move, const std::array<std::array<qint32, 2>, 2>& clocks)
{
    // Moves outside the playing phase are dropped, and so are those with too few numbers, which
    // the indexing below relies on. Surplus numbers are ignored.
    if (m_phase != 2 || move.size() < moveWidth())
        return;
    if (m_game.kind == Kind::ChineseChess)
        m_game.ccMoves.push_back({move[0], move[1], move[2], move[3]});
    else if (m_game.kind == Kind::Chess)
        m_game.icMoves.push_back({move[0], move[1], move[2], move[3], move[4]});
    else
        m_game.moves.push_back({move[0], move[1], move[2]});
    // The clocks are stored as well as sent, since a pass message carries none and later entrants
    // get theirs from m_game.
    m_game.clocks = clocks;
    m_played = moveCount();
    if (m_mode == ModeLive)
        m_index = m_played;
    m_log(QStringLiteral("broadcast %1: relayed move %2").arg(m_room).arg(m_played));
    if (m_game.kind == Kind::Go && move[1] < 0)
        toRoom(1126, I(m_room).get());
    else
        toRoom(opOf(1124), Q(I(m_room), moveAt(m_played - 1), clockOf(clocks[0]), clockOf(clocks[1])).get());
}

void TKQLocalBroadcast::feedTakeBack()
{
    // The check for zero moves also guards pop_back(), which must not be called on an empty list.
    if (m_phase != 2 || m_played == 0)
        return;
    if (m_game.kind == Kind::ChineseChess)
        m_game.ccMoves.pop_back();
    else if (m_game.kind == Kind::Chess)
        m_game.icMoves.pop_back();
    else
        m_game.moves.pop_back();
    m_played = moveCount();
    // Keeps the commentator's index within the shortened game. After 10 moves become 9, an index
    // of 10 drops to 9 while an index of 4 stays.
    m_index = std::min(m_index, m_played);
    toRoom(opOf(1125), I(m_room).get());
}

void TKQLocalBroadcast::feedOver(const QString& result)
{
    if (m_phase != 2)
        return;
    // The result must be stored before over(), which sends and logs it from m_game.
    m_game.result = result;
    over();
}

std::vector<TKQLocalBroadcast::TPublished> TKQLocalBroadcast::published() const
{
    std::vector<TPublished> out;
    for (const TDiagram& d : m_diagrams)
        out.push_back({d.index, d.id, d.sgf, d.marks, d.note});
    return out;
}

// ---------------------------------------------------------------- room states

TKQSERPtr<TKQGONETSERSequenceObject> TKQLocalBroadcast::stateBlock() const
{
    if (m_game.kind != Kind::Go) {
        // Red (white in chess) first; the total time, the time per move, the period's seconds and count.
        return Q(I(m_related), I(m_room), S(m_game.whiteNick), S(m_game.whiteFace),
                 S(levelText(m_game.whiteLevelText, m_game.whiteLevel)), S(m_game.blackNick), S(m_game.blackFace),
                 S(levelText(m_game.blackLevelText, m_game.blackLevel)), S(m_game.name), I(m_game.mainTime),
                 I(m_game.stepTime), I(m_game.periodTime), I(m_game.periods), S(m_game.otherInfo), I(m_phase));
    }
    return Q(I(m_related), I(m_room), S(m_game.blackNick), S(m_game.blackFace),
             S(levelText(m_game.blackLevelText, m_game.blackLevel)), S(m_game.whiteNick), S(m_game.whiteFace),
             S(levelText(m_game.whiteLevelText, m_game.whiteLevel)), S(m_game.name), I(m_game.mainTime),
             I(m_game.periodTime), I(m_game.periods), S(m_game.komi), S(m_game.otherInfo), I(m_phase));
}

// Lists only the moves shown so far, so the rest of a stored game is not given away to someone
// entering early.
TKQSERObjectPtr TKQLocalBroadcast::moveList() const
{
    auto seq = Q();
    for (int i = 0; i < m_played; ++i)
        seq->append(moveAt(i));
    return seq;
}

TKQSERObjectPtr TKQLocalBroadcast::diagramList() const
{
    auto seq = Q();
    for (const TDiagram& d : m_diagrams)
        seq->append(Q(I(d.index), S(d.id), S(d.sgf), S(d.marks), S(d.note)));
    return seq;
}

TKQSERObjectPtr TKQLocalBroadcast::userList() const
{
    return textList(m_users());
}

// Sends one body to everyone in the room but the excepted user; an empty exception leaves nobody
// out. Many callers pass the pointer of a temporary that dies after the call, so the body must not
// be kept by pointer for later.
void TKQLocalBroadcast::toRoom(qint32 op, const TKQGONETSERObject* body, const QString& except)
{
    for (const QString& id : m_users())
        if (id != except)
            m_send(id, op, body);
}

// Puts the commentator's board back on the latest shown move, without trial moves or letters. The
// mode depends on m_ended, so that flag has to be set before the call.
void TKQLocalBroadcast::resetBoard()
{
    m_mode = m_ended ? ModeOver : ModeLive;
    m_index = m_played;
    m_trials.clear();
    m_marks.clear();
}

// The common end of the states sent to a returning commentator and to the audience; its order is
// part of both messages. The result stays empty until phase 3, since a stored game knows its
// result from the beginning.
void TKQLocalBroadcast::appendTail(TKQGONETSERSequenceObject& state) const
{
    state.append(userList());
    state.append(moveList());
    state.append(diagramList());
    state.append(clockOf(m_game.clocks[0]));
    state.append(clockOf(m_game.clocks[1]));
    state.append(S(m_phase == 3 ? m_game.result : QString()));
}

void TKQLocalBroadcast::entered(const QString& userId)
{
    // Once he has ended the broadcast, the commentator falls through and enters as one of the
    // audience.
    if (userId == m_commentator && !m_ended) {
        const bool again = m_opened;
        m_opened = true;
        m_present = true;
        resetBoard();
        auto state = stateBlock();
        // m_opened stays set through a pause. Only the first entry gets the opening message, whose
        // fields are in another order and include neither the users nor a result.
        if (!again) {
            m_log(QStringLiteral("broadcast %1: %2 opens the commentator's room").arg(m_room).arg(userId));
            state->append(moveList());
            state->append(clockOf(m_game.clocks[0]));
            state->append(clockOf(m_game.clocks[1]));
            state->append(diagramList());
            m_send(userId, opOf(1121), state.get());
        } else {
            m_log(QStringLiteral("broadcast %1: %2 comments again").arg(m_room).arg(userId));
            appendTail(*state);
            m_send(userId, opOf(1157), state.get());
        }
        toRoom(opOf(1159), Q(I(m_room), S(userId)).get(), userId);
        return;
    }
    // The audience's room: the commentator's board as he has it now.
    const QPair<QString, qint32> who = m_present ? m_who(m_commentator) : QPair<QString, qint32>();
    auto trials = Q();
    for (const auto& t : m_trials) {
        auto mv = Q();
        for (qint32 v : t)
            mv->append(I(v));
        trials->append(std::move(mv));
    }
    auto marks = Q();
    for (const auto& [letter, at] : m_marks)
        marks->append(Q(S(letter), I(at[0]), I(at[1])));
    auto state = stateBlock();
    state->append(S(m_present ? m_commentator : QString()));
    state->append(S(who.first));
    state->append(I(who.second));
    state->append(I(m_mode));
    state->append(I(m_index));
    state->append(std::move(trials));
    state->append(std::move(marks));
    appendTail(*state);
    m_send(userId, opOf(1158), state.get());
}

// Handles a commentator who goes without a pause or end request. After such a request m_present is
// already false, so the room is not told a second time.
void TKQLocalBroadcast::left(const QString& userId)
{
    if (userId != m_commentator || !m_present)
        return;
    m_present = false;
    resetBoard();
    m_log(QStringLiteral("broadcast %1: %2 went away, the broadcast pauses").arg(m_room).arg(userId));
    toRoom(opOf(1154), I(m_room).get(), userId);
}

// ---------------------------------------------------------------- requests

bool TKQLocalBroadcast::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation() - offset();
    const TKQGONETSERObject* body = m.MSG_Body.get();
    const TKQTrsBodyReader b(body);
    const bool inRoom = m_users().contains(userId);
    // Having the commentator's id is not enough: after a pause his board requests are refused
    // until entered() marks him present again.
    const bool isCommentator = userId == m_commentator && m_present;
    if (op == 1153 || op == 1155 || op == 1160) {
        // Leaving: [I related room, I room].
        if (!inRoom || b.get<qint32>(0) != m_related || b.get<qint32>(1) != m_room) {
            m_log(QStringLiteral("ignored: %1 leaves broadcast room %2, which he is not in")
                      .arg(userId)
                      .arg(b.get<qint32>(1).value_or(-1)));
            return false;
        }
        if (op == 1160)
            return true;
        if (!isCommentator) {
            m_log(QStringLiteral("ignored: %1, who does not comment, would end or pause broadcast %2")
                      .arg(userId)
                      .arg(m_room));
            return false;
        }
        m_present = false;
        // 1155 ends the broadcast for good, since m_ended is not cleared again here; 1153 only
        // pauses it. The flag is set before resetBoard(), which picks the mode by it.
        m_ended = op == 1155;
        resetBoard();
        m_log(QStringLiteral("broadcast %1: %2 %3").arg(m_room).arg(userId, m_ended ? "ends it" : "pauses it"));
        toRoom(opOf(m_ended ? 1156 : 1154), I(m_room).get(), userId);
        return true;
    }
    if (!isCommentator || roomOf(body) != m_room) {
        m_log(QStringLiteral("ignored: broadcast operation %1 of %2, who does not comment room %3")
                  .arg(op)
                  .arg(userId)
                  .arg(roomOf(body).value_or(-1)));
        return false;
    }
    if (op == 1149) {
        // A diagram: [I room, I move index, S owner, S record, S marks, S note]; it goes
        // out under the commentator's own id with the number the server gives it.
        TDiagram d{b.get<qint32>(1).value_or(0),
                   QStringLiteral("D%1").arg(m_nextDiagram++),
                   userId,
                   b.get<QString>(3).value_or(QString()),
                   b.get<QString>(4).value_or(QString()),
                   b.get<QString>(5).value_or(QString())};
        // Nobody is left out, so the commentator also learns the number given to his diagram. The
        // sending comes before the push below, which moves the texts out of d.
        toRoom(opOf(1150), Q(I(m_room), I(d.index), S(d.id), S(d.owner), S(d.sgf), S(d.marks), S(d.note)).get());
        m_diagrams.push_back(std::move(d));
        return false;
    }
    relay(userId, m);
    return false;
}

// Applies a board request to the stored board and passes it on to the rest of the room under the
// next operation number, 1127 going out as 1128. A case that finds the request unfit leaves out
// empty, and then nothing is sent.
void TKQLocalBroadcast::relay(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation() - offset();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const bool study = m_mode == ModeStudy;
    TKQSERObjectPtr out;
    switch (op) {
    case 1127: { // the board's mode: [I room, I mode, I move index]
        const auto mode = b.get<qint32>(1);
        const auto index = b.get<qint32>(2);
        // ModeOver cannot be requested; it is set only through resetBoard() after the end.
        if (!mode || !index || (*mode != ModeLive && *mode != ModeReplay && *mode != ModeStudy))
            break;
        m_mode = *mode;
        m_index = *index;
        // Trial moves and letters belong to the position they were made on, so they go with each
        // accepted mode request, even one that names the current mode.
        m_trials.clear();
        m_marks.clear();
        out = Q(I(m_room), I(m_mode), I(m_index));
        break;
    }
    case 1129: { // a study move: [I room, [I colour, I x, I y]], in Chinese chess [I room, [I x1, I y1, I x2, I y2]],
                 // in chess with the promotion code after them
        const TKQTrsBodyReader st = b.sub(1);
        std::vector<qint32> mv;
        // Missing numbers are skipped, which leaves mv short and gets the move refused below.
        for (std::size_t i = 0; i < moveWidth(); ++i)
            if (const auto v = st.get<qint32>(int(i)))
                mv.push_back(*v);
        if (!study || mv.size() != moveWidth())
            break;
        auto wire = Q();
        for (qint32 v : mv)
            wire->append(I(v));
        m_trials.push_back(std::move(mv));
        out = Q(I(m_room), std::move(wire));
        break;
    }
    case 1131: { // a letter: [I room, [S letter, I x, I y]]
        const TKQTrsBodyReader mk = b.sub(1);
        const auto letter = mk.get<QString>(0);
        const auto x = mk.get<qint32>(1), y = mk.get<qint32>(2);
        if (!study || !letter || letter->isEmpty() || !x || !y)
            break;
        // Only the first character is kept and sent: "AB" becomes "A" both here and for the
        // audience.
        m_marks.push_back({letter->left(1), {*x, *y}});
        out = Q(I(m_room), Q(S(letter->left(1)), I(*x), I(*y)));
        break;
    }
    case 1133: // letters cleared
        m_marks.clear();
        out = I(m_room);
        break;
    // In a study only the trial moves go and the game index stays, so the board returns to the
    // position where the study began.
    case 1139: // back to the start, or every trial stone back
        if (study)
            m_trials.clear();
        else
            m_index = 0;
        out = I(m_room);
        break;
    default: { // back one or five, forward one or five, to the end, a jump: [I room, I move index]
        const auto index = b.get<qint32>(1);
        if (!index)
            break;
        // In a study, 1135 takes back one trial move and 1137 five. The minimum keeps the unsigned
        // subtraction from wrapping: five back with three trials leaves none. Other jumps during a
        // study are passed on without changing the stored board.
        if (study && (op == 1135 || op == 1137))
            m_trials.resize(m_trials.size() - std::min<std::size_t>(m_trials.size(), op == 1135 ? 1 : 5));
        else if (!study)
            m_index = *index;
        out = Q(I(m_room), I(*index));
        break;
    }
    }
    if (!out) {
        m_log(QStringLiteral("ignored: broadcast operation %1 of %2 that does not fit the board").arg(op).arg(userId));
        return;
    }
    toRoom(opOf(op + 1), out.get(), userId);
}
