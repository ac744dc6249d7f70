#include "CKQLocalContest.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QTimer>

using namespace KQWire;

namespace {

// The time rule of the local contest games: main time, time per move, byo-yomi period
// and periods, in seconds.
constexpr qint32 MainTime = 600, StepTime = 0, PeriodTime = 30, Periods = 3;
// Chinese chess: main time, time per move and the byo-yomi seconds.
constexpr qint32 CCMainTime = 600, CCStepTime = 120, CCByoTime = 30;

} // namespace

TKQLocalContest::TKQLocalContest(QStringList users, qint32 readySeconds, TSend send, TOpen open, TOver over, TLog log)
    : m_users(std::move(users))
    , m_readySeconds(readySeconds)
    , m_send(std::move(send))
    , m_open(std::move(open))
    , m_over(std::move(over))
    , m_log(std::move(log))
{}

const QList<qint32>& TKQLocalContest::requests()
{
    static const QList<qint32> ops = {5003,  5101,  5103,  5105,  5107,  5109,  5111,  5113,  5115,  5116,  5118,
                                      5119,  5123,  5125,  22001, 22003, 22005, 22007, 22008, 22009, 22010, 22030,
                                      32001, 32003, 32005, 32007, 32008, 32009, 32010, 32011, 32030};
    return ops;
}

void TKQLocalContest::toAll(qint32 op, const TKQGONETSERObject* body, const QString& except)
{
    for (const QString& id : m_users)
        if (id != except)
            m_send(id, op, body);
}

QString TKQLocalContest::gameId() const
{
    if (!m_gameId.isEmpty())
        return m_gameId;
    return QStringLiteral("3~%1~LC1~1").arg(m_game); // a game of contest LC1
}

void TKQLocalContest::loggedIn(const QStringList& online)
{
    if (!wanted())
        return;
    for (const QString& id : m_users)
        if (!online.contains(id))
            return;
    m_room = m_open(m_users);
    m_log(QStringLiteral("contest room %1 opened for %2").arg(m_room).arg(m_users.join(QLatin1Char(' '))));
    toAll(5005, opening().get());
    // The countdown once the rooms are open on every side.
    if (!m_held)
        QTimer::singleShot(300, this, [this] { ready(); });
}

std::array<qint32, 4> TKQLocalContest::times() const
{
    if (m_ownTimes)
        return m_times;
    if (m_game != 0)
        return {CCMainTime, CCStepTime, CCByoTime, 1};
    return {MainTime, StepTime, PeriodTime, Periods};
}

void TKQLocalContest::add_Players(TKQGONETSERSequenceObject& seq) const
{
    for (const QString& id : {m_users[0], m_users[1]}) {
        const TPlayer p = m_player ? m_player(id) : TPlayer{id};
        seq.append(S(id));
        seq.append(S(p.nick.isEmpty() ? id : p.nick));
        seq.append(I(p.level));
        seq.append(I(1500));
    }
}

TKQSERObjectPtr TKQLocalContest::opening() const
{
    auto o = Q(I(m_room), S(m_contestId), S(gameId()));
    add_Players(*o);
    o->append(I(0));
    o->append(B(false));
    o->append(B(false));
    o->append(textList(m_users));
    return o;
}

TKQSERObjectPtr TKQLocalContest::roomState() const
{
    const bool go = m_game == 0;
    auto moves = Q();
    for (const auto& mv : m_played) {
        if (go)
            moves->append(Q(I(mv[0]), I(mv[1]), I(mv[2])));
        else if (m_game == 2)
            moves->append(Q(I(mv[0]), I(mv[1]), I(mv[2]), I(mv[3]), I(mv[4])));
        else
            moves->append(Q(I(mv[0]), I(mv[1]), I(mv[2]), I(mv[3])));
    }
    const qint32 status = m_stage == Stage::Over ? 4 : 3;
    const qint32 toMove = m_toMove == m_users[1] ? 2 : 1;
    auto st = Q(I(m_room), S(m_contestId), S(gameId()));
    add_Players(*st);
    st->append(B(m_black == m_users[0]));
    st->append(B(false));
    st->append(B(false));
    st->append(I(m_left[0]));
    st->append(I(m_left[1]));
    if (go) {
        st->append(I(m_periods[0]));
        st->append(I(m_periods[1]));
    }
    // Disconnections and draw offers: none here.
    for (int i = 0; i < 4; ++i)
        st->append(I(0));
    st->append(I(toMove));
    st->append(I(status));
    st->append(I(m_winner));
    st->append(S(m_score));
    st->append(B(false));
    for (qint32 t : times())
        st->append(I(t));
    st->append(std::move(moves));
    st->append(textList(m_users));
    return st;
}

void TKQLocalContest::entered(const QString& userId)
{
    if (m_room == 0)
        return;
    if (!m_users.contains(userId))
        m_users << userId;
    if (m_stage == Stage::Playing || m_stage == Stage::Over)
        m_send(userId, m_game == 0 ? 5100 : chessBase(), roomState().get());
    else
        m_send(userId, 5005, opening().get());
}

void TKQLocalContest::left(const QString& userId)
{
    // The players stay in their game; a watcher who left hears no more of it.
    if (m_users.indexOf(userId) >= 2)
        m_users.removeAll(userId);
}

void TKQLocalContest::roomGone()
{
    if (m_room == 0)
        return;
    m_log(QStringLiteral("contest room %1 of game %2 gone").arg(m_room).arg(gameId()));
    m_room = 0;
    m_roomGone = true;
    if (m_gone)
        m_gone();
}

void TKQLocalContest::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_room != 0 && m_stage == Stage::Waiting)
        QTimer::singleShot(300, this, [this] { ready(); });
}

void TKQLocalContest::ready()
{
    if (m_room == 0)
        return;
    m_stage = Stage::Ready;
    const auto body = Q(I(m_room), I(m_readySeconds), B(false));
    toAll(5001, body.get());
    QTimer::singleShot(m_readySeconds * 1000, this, [this] { guess(); });
}

void TKQLocalContest::guess()
{
    if (m_room == 0)
        return;
    m_stage = Stage::Guess;
    const auto body = Q(I(m_room), B(true));
    m_send(m_users[0], 5002, body.get());
}

void TKQLocalContest::start(bool guessedRight)
{
    // The hidden stones are an odd count: the first choice guesses right and plays black.
    m_black = guessedRight ? m_users[0] : m_users[1];
    m_toMove = m_black;
    m_stage = Stage::Playing;
    m_played.clear();
    m_winner = -1;
    m_score.clear();
    const std::array<qint32, 4> tm = times();
    for (int i = 0; i < 2; ++i) {
        m_left[i] = tm[0];
        m_periods[i] = m_game != 0 ? 1 : tm[3];
    }
    m_log(QStringLiteral("contest game in room %1: %2 moves first").arg(m_room).arg(m_black));
    if (m_started)
        m_started(m_room, m_black, rival(m_black));
    const auto body =
        Q(I(m_room), S(gameId()), S(m_black), B(false), I(tm[0]), I(tm[1]), I(tm[2]), I(m_game != 0 ? 1 : tm[3]));
    toAll(5004, body.get());
}

void TKQLocalContest::over(const QString& winner, const QString& score)
{
    m_stage = Stage::Over;
    m_winner = winner == m_users[0] ? 1 : winner == m_users[1] ? 2 : -1;
    m_score = score;
    const auto body = Q(I(m_room), S(winner), S(score));
    toAll(5121, body.get());
    m_over(m_room, winner, score);
}

void TKQLocalContest::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQGONETSERObject* body = m.MSG_Body.get();
    const TKQTrsBodyReader b(body);
    if (m_room == 0 || roomOf(body) != m_room || !isPlayer(userId)) {
        m_log(QStringLiteral("ignored: contest operation %1 of %2 for no game of theirs").arg(op).arg(userId));
        return;
    }
    if (op != 5003 && gameOf(op) != m_game) {
        m_log(QStringLiteral("ignored: operation %1 of another game").arg(op));
        return;
    }
    if (m_game != 0 && op != 5003) {
        handleChess(userId, op - chessBase(), body);
        return;
    }
    const bool playing = m_stage == Stage::Playing;
    switch (op) {
    case 5003: // the guess: [I rmid, B theans, B isptqst]
        if (m_stage == Stage::Guess && userId == m_users[0])
            start(b.get<bool>(1).value_or(false));
        else
            m_log(QStringLiteral("ignored: a guess of %1, who was not asked").arg(userId));
        return;
    case 5101: { // a move or a pass: [I rmid, S usid, I bstime, I secct, [I stcol, I x, I y]]
        if (!playing || userId != m_toMove) {
            m_log(QStringLiteral("ignored: a move of %1 out of turn").arg(userId));
            return;
        }
        const TKQTrsBodyReader st(b.at(4));
        const auto relayed = Q(
            I(m_room), S(userId), I(b.get<qint32>(2).value_or(0)), I(b.get<qint32>(3).value_or(0)),
            Q(I(st.get<qint32>(0).value_or(0)), I(st.get<qint32>(1).value_or(-1)), I(st.get<qint32>(2).value_or(-1))));
        ++m_moves;
        m_played.push_back(
            {st.get<qint32>(0).value_or(0), st.get<qint32>(1).value_or(-1), st.get<qint32>(2).value_or(-1), 0, 0});
        m_left[seat(userId)] = b.get<qint32>(2).value_or(0);
        m_periods[seat(userId)] = b.get<qint32>(3).value_or(0);
        m_toMove = rival(userId);
        toAll(5102, relayed.get());
        return;
    }
    case 5118: // resignation
    case 5119: // time loss
        if (playing)
            over(rival(userId), op == 5118 ? QStringLiteral("resign") : QStringLiteral("time"));
        return;
    case 5115: // the counted result agreed: [I rmid, S winner, S score]
        if (playing)
            over(b.get<QString>(1).value_or(QString()), b.get<QString>(2).value_or(QString()));
        return;
    default:
        break;
    }
    if (!playing)
        return;
    // Counting and draw offers go on to the rival and the watchers.
    TKQSERObjectPtr relayed;
    switch (op) {
    case 5103: // counting asked
    case 5111: // counting done
    case 5116: // back to play
    case 5123: // a draw offered
        relayed = Q(I(m_room), S(userId));
        break;
    case 5105: // counting answered: [I rmid, B agree]
    case 5125: // the draw answered
        relayed = Q(I(m_room), S(userId), B(b.get<bool>(1).value_or(false)));
        break;
    case 5107: // a dead mark: [I rmid, [I stcol, I x, I y]]
    case 5109: // a shared-life mark
        relayed = copy(body);
        break;
    case 5113: // the counted result proposed: [I rmid, S winner, S score]
        relayed = Q(I(m_room), S(b.get<QString>(1).value_or(QString())), S(b.get<QString>(2).value_or(QString())));
        break;
    default:
        return;
    }
    const qint32 answer = op == 5116 ? 5117 : op == 5123 ? 5124 : op == 5125 ? 5126 : op + 1;
    toAll(answer, relayed.get(), userId);
}

void TKQLocalContest::overChess(qint32 winner, const QString& code)
{
    m_stage = Stage::Over;
    m_winner = winner;
    m_score = code;
    const auto body = Q(I(m_room), I(winner), S(code));
    toAll(chessBase() + 12, body.get());
    const QString winnerId = winner == 1 ? m_users[0] : winner == 2 ? m_users[1] : QString();
    m_over(m_room, winnerId, code);
}

void TKQLocalContest::handleChess(const QString& userId, qint32 op, const TKQGONETSERObject* body)
{
    if (m_stage != Stage::Playing) {
        m_log(QStringLiteral("ignored: operation %1 of %2 outside the game").arg(chessBase() + op).arg(userId));
        return;
    }
    const TKQTrsBodyReader b(body);
    // Result codes by the side that won: the first mover (red, white) or the other.
    const bool moverIsFirst = userId == m_black;
    const qint32 self = userId == m_users[0] ? 1 : 2, other = 3 - self;
    const QChar kind = m_game == 2 ? QLatin1Char('W') : QLatin1Char('R');
    auto code = [&](bool firstWon, QChar how) {
        return QString(kind) + how + (firstWon ? QLatin1Char('+') : QLatin1Char('-'));
    };
    switch (op) {
    case 1: { // a move: [I rmid, S usid, I lefttime, I sx, I sy, I dx, I dy(, I promotion)]
        if (userId != m_toMove) {
            m_log(QStringLiteral("ignored: a move of %1 out of turn").arg(userId));
            return;
        }
        auto relayed =
            Q(I(m_room), S(userId), I(b.get<qint32>(2).value_or(0)), I(b.get<qint32>(3).value_or(-1)),
              I(b.get<qint32>(4).value_or(-1)), I(b.get<qint32>(5).value_or(-1)), I(b.get<qint32>(6).value_or(-1)));
        if (m_game == 2)
            relayed = Q(I(m_room), S(userId), I(b.get<qint32>(2).value_or(0)), I(b.get<qint32>(3).value_or(-1)),
                        I(b.get<qint32>(4).value_or(-1)), I(b.get<qint32>(5).value_or(-1)),
                        I(b.get<qint32>(6).value_or(-1)), I(b.get<qint32>(7).value_or(-1)));
        ++m_moves;
        m_played.push_back({b.get<qint32>(3).value_or(-1), b.get<qint32>(4).value_or(-1), b.get<qint32>(5).value_or(-1),
                            b.get<qint32>(6).value_or(-1), m_game == 2 ? b.get<qint32>(7).value_or(0) : 0});
        m_left[seat(userId)] = b.get<qint32>(2).value_or(0);
        m_toMove = rival(userId);
        toAll(chessBase() + 2, relayed.get());
        return;
    }
    case 3: { // a draw offered
        const auto relayed = Q(I(m_room), S(userId));
        toAll(chessBase() + 4, relayed.get(), userId);
        return;
    }
    case 5: { // the draw answered: [I rmid, B agree]
        const bool agreed = b.get<bool>(1).value_or(false);
        const auto relayed = Q(I(m_room), S(userId), B(agreed));
        toAll(chessBase() + 6, relayed.get(), userId);
        if (agreed)
            overChess(3, QStringLiteral("ST"));
        return;
    }
    case 7: // own time over
        overChess(other, code(!moverIsFirst, QLatin1Char('T')));
        return;
    case 8: // resignation
        overChess(other, code(!moverIsFirst, QLatin1Char('R')));
        return;
    case 9: // the own move lost by a rule
        overChess(other, code(!moverIsFirst, QLatin1Char('E')));
        return;
    case 10: // the own move took the king, mated, or left the rival without a move
        overChess(self, code(moverIsFirst, m_game == 2 ? QLatin1Char('M') : QLatin1Char('L')));
        return;
    case 11: // chess: the own move stalemated the rival
        if (m_game == 2)
            overChess(3, code(moverIsFirst, QLatin1Char('H')));
        return;
    case 30: // the own move drew by a rule
        overChess(3, QStringLiteral("SEQ"));
        return;
    default:
        return;
    }
}
