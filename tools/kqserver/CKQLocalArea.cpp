/*
 * Runs the score and double-score contests of a local server: players register for a game type,
 * the first two waiting in a list are paired, and the result changes their scores. Requests enter
 * through handle, which passes them to registerFor or leave; registerFor takes the fee, queues the
 * player and ends in pairIfTwo, which creates the game that gameOver later closes. The waiting
 * lists, paid fees, grades, scores and games are members that these steps share, with kind 0 for
 * score and 1 for double-score contests. Messages leave through the send callback, either to one
 * user or to everyone online.
 */
#include "CKQLocalArea.h"

#include "CKQLocalMoney.h"
#include "CKQLocalWire.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {

// Requests (sent) and their answers, errors and notices.
constexpr qint32 kScoreJoin = 3551, kScoreJoinOk = 3552, kScoreJoinErr = 4551;
constexpr qint32 kScoreLeave = 3553, kScoreLeaveOk = 3554, kScoreLeaveErr = 4553;
constexpr qint32 kDbJoin = 3650, kDbJoinOk = 3651, kDbJoinErr = 3652;
constexpr qint32 kDbLeave = 3653, kDbLeaveOk = 3654, kDbLeaveErr = 3655;
constexpr qint32 kScores = 3501, kCounts = 3601, kCountOne = 3602, kInitial = 3581, kNewRound = 3555;
constexpr qint32 kRoundOver = 3556, kGameStatus = 3557, kScoreChanged = 3582;
constexpr qint32 kNewDouble = 3656, kDoubleOver = 3657, kDoubleClosed = 3658;
// Sent to clients as the number of players needed and also used by pairIfTwo as its threshold.
// pairIfTwo takes exactly two players from the list, so the two have to agree.
constexpr qint32 kCountNeeded = 2;

// A contest game's sixteen fields: waiting (status 4) unless a winner is given.
TKQSERObjectPtr gameRow(const QString& id, qint32 rmid, const QString& first, qint32 firstScore, const QString& second,
                        qint32 secondScore, qint32 status, qint32 winner, const QString& score)
{
    // The user id is given twice for each player because it also serves as the nickname.
    auto s = Q();
    KQLocalGameFields(*s, {id, rmid, first, first, firstScore, second, second, secondScore, status, winner, score});
    return s;
}

// A custom contest's summary: id, owner, name, then its state.
TKQSERObjectPtr customRow(const QString& id, const QString& owner, const QString& name)
{
    auto s = Q(S(id), S(owner), S(name), I(0), I(0), S(QStringLiteral("2026-12-27")), S(QStringLiteral("20:00")), I(0),
               I(2), B(false), B(false));
    // The values have no names on the wire, only positions, so the order of these appends is part
    // of the format.
    s->append(I(64));
    s->append(I(0));
    s->append(S(QStringLiteral("A sample contest of this server.")));
    s->append(S(QString()));
    s->append(B(false));
    s->append(I(2));
    s->append(I(0));
    s->append(B(true));
    s->append(B(false));
    return s;
}

// The score a player starts with in a game type. Any value other than 0 or 1 gets the third one;
// callers pass 0 to 2.
qint32 scoreOf(qint32 chstype)
{
    return chstype == 0 ? TKQLocalArea::kScoreGo : chstype == 1 ? TKQLocalArea::kScoreCChs : TKQLocalArea::kScoreIChs;
}

} // namespace

// Appends the sixteen values straight to the given sequence and opens no sequence of its own. That
// lets a caller use them as a row by themselves or put them behind a contest id, as pairIfTwo does
// in its two notices.
void KQLocalGameFields(TKQGONETSERSequenceObject& seq, const TKQLocalGameRow& g)
{
    seq.append(S(g.id));
    seq.append(I(g.rmid));
    seq.append(S(g.first));
    seq.append(S(g.firstNick));
    seq.append(I(g.firstScore));
    seq.append(I(86));
    seq.append(I(0));
    seq.append(S(g.second));
    seq.append(S(g.secondNick));
    seq.append(I(g.secondScore));
    seq.append(I(86));
    seq.append(I(0));
    seq.append(B(true));
    seq.append(I(g.status));
    seq.append(I(g.winner));
    seq.append(S(g.score));
}

TKQLocalArea::TKQLocalArea(TSend send, TEveryone online, TLog log)
    : m_send(std::move(send))
    , m_online(std::move(online))
    , m_log(std::move(log))
{}

// The operations to pass to handle. It does not reject others: whatever is not a join is treated
// there as a leave.
const QList<qint32>& TKQLocalArea::requests()
{
    static const QList<qint32> ops = {kScoreJoin, kScoreLeave, kDbJoin, kDbLeave};
    return ops;
}

// The clock is read on the first call and the text is kept from then on. Contest ids are rebuilt
// from it each time they are needed, so a stamp that moved on with the minutes would no longer
// match the ids clients already hold.
QString TKQLocalArea::startStamp()
{
    // The date and time the server's contests began (its start), as the contest ids
    // carry them: "2026-12-29~20:00".
    static const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd~hh:mm"));
    return stamp;
}

QString TKQLocalArea::sampleCustomId(qint32 code)
{
    return QStringLiteral("2~0~%1~sample1~%2").arg(code).arg(startStamp());
}

// For game type 1 and the stamp shown above this gives "2~1~5~1~2026-12-29~20:00". There is one
// such contest for each game type during a run.
QString TKQLocalArea::scoreContestId(qint32 chstype)
{
    return QStringLiteral("2~%1~5~1~%2").arg(chstype).arg(startStamp());
}

// The body is owned here and lives until the send callback returns; the callback gets only a plain
// pointer to it.
void TKQLocalArea::reply(const QString& userId, qint32 op, TKQSERObjectPtr body)
{
    m_send(userId, op, body.get());
}

// One body is sent to everyone and stays with the caller. The list of users is asked for at each
// call, so it is as current as the callback makes it.
void TKQLocalArea::toAll(qint32 op, const TKQGONETSERObject* body)
{
    for (const QString& id : m_online())
        m_send(id, op, body);
}

// Builds nine lists in fixed positions. The empty ones have to stay, since they keep the custom
// contests and their games in the eighth and ninth place.
TKQSERObjectPtr TKQLocalArea::initialLists() const
{
    // A finished game of two sample players in each game's score contest.
    auto ps = Q();
    for (qint32 chs = 0; chs < 3; ++chs) {
        const QString id = scoreContestId(chs);
        // Status 5 and winner 1 describe a finished game won by the first player, the same values
        // gameOver sends.
        auto games =
            Q(gameRow(QStringLiteral("3~%1~5~1~%2~1~1").arg(chs).arg(startStamp()), 0, QStringLiteral("sample1"),
                      scoreOf(chs), QStringLiteral("sample2"), scoreOf(chs) - 50, 5, 1, QStringLiteral("B+R")));
        ps->append(Q(S(id), I(1), std::move(games), Q(), Q()));
    }
    // A custom contest of each type.
    const std::pair<int, const char*> customs[] = {{51, "Series match"},       {61, "Two-side cup"},
                                                   {71, "Group two-side cup"}, {81, "Group relay"},
                                                   {91, "Multi-round open"},   {121, "Staged championship"}};
    auto csm = Q();
    for (const auto& [code, name] : customs)
        csm->append(customRow(sampleCustomId(code), QStringLiteral("sample1"), QString::fromLatin1(name)));
    auto csmGames = Q();
    // The optional hook adds to both lists after the samples. Without it the samples stand alone
    // and the list of custom games is empty.
    if (m_customLists)
        m_customLists(*csm, *csmGames);
    return Q(std::move(ps), Q(), Q(), Q(), Q(), Q(), Q(), std::move(csm), std::move(csmGames));
}

// Scores are stored only once a game has ended; until then the starting score of the game type is
// returned. The key is the user id and the type, for example "sample1/1".
qint32 TKQLocalArea::score(const QString& userId, qint32 chstype) const
{
    return m_scores.value(userId + QLatin1Char('/') + QString::number(chstype), scoreOf(chstype));
}

void TKQLocalArea::loggedIn(const QString& userId)
{
    reply(userId, kScores, Q(S(userId), I(score(userId, 0)), I(score(userId, 1)), I(score(userId, 2))));
    auto counts = Q();
    bool anyCount = false;
    for (qint32 chs = 0; chs < 3; ++chs) {
        // Waiting players are grouped by the grade they registered with. Only grades with someone
        // waiting appear, and with nobody waiting the message is left out altogether.
        QHash<qint32, qint32> byGrade;
        for (const QString& id : m_waiting[0].value(chs))
            ++byGrade[m_grades.value(id + QLatin1Char('/') + QString::number(chs))];
        for (auto g = byGrade.cbegin(); g != byGrade.cend(); ++g) {
            // Game type and grade share one number: type 1 with grade 3 is 1003. countChanged uses
            // the same coding.
            counts->append(Q(I(chs * 1000 + g.key()), I(g.value()), I(kCountNeeded)));
            anyCount = true;
        }
    }
    if (anyCount)
        reply(userId, kCounts, std::move(counts));
    reply(userId, kInitial, initialLists());
}

void TKQLocalArea::loggedOut(const QString& userId)
{
    // A registration ends with the login; its fee goes back to the account.
    for (int kind = 0; kind < 2; ++kind)
        for (qint32 chs = 0; chs < 3; ++chs)
            if (m_waiting[kind][chs].removeAll(userId) > 0) {
                // The player is already off the list here, so the count sent next no longer
                // includes them. The stored grade is kept after leaving, which is how it can still
                // be looked up. Players already paired are not in a list and get nothing back.
                refund(userId, kind, chs);
                if (kind == 0)
                    countChanged(chs, m_grades.value(userId + QLatin1Char('/') + QString::number(chs)));
            }
}

qint64 TKQLocalArea::fee(const QString& userId, int kind, qint32 chstype, qint32 grade) const
{
    static const TKQZRContestDftRuleObj rules{QString()};
    // A score registration with a grade from 1 to 14 pays for that grade. Grade 0 or 15, and every
    // double-score registration, pays by the level of the player's score, limited to 1 to 14 so
    // that it stays a valid table index.
    const qint32 level = kind == 0 && grade >= 1 && grade <= 14
                             ? grade
                             : qBound(1, get_CntScrLevel(score(userId, chstype), chstype), 14);
    if (kind == 0) {
        qint32 mnytype = 0;
        return get_PsScrCntFee(rules, level, chstype, mnytype);
    }
    // The double-score tables; a level they leave out costs what the personal Go one does.
    const qint32* table = chstype == 1   ? rules.cntfee_dbscr_cc
                          : chstype == 2 ? rules.cntfee_dbscr_ic
                                         : rules.cntfee_dbscr_go;
    return table[level] > 0 ? table[level] : rules.cntfee_psscr_go[level];
}

qint64 TKQLocalArea::refund(const QString& userId, int kind, qint32 chstype)
{
    // take removes the entry as it reads it, so a fee can be returned only once. With nothing
    // recorded the result is 0 and the account is left alone.
    const qint64 paid = m_paid[kind].take({userId, int(chstype)});
    if (paid > 0 && m_money)
        m_money->change(userId, TKQLocalMoney::Copper, paid);
    return paid;
}

void TKQLocalArea::appendHoldings(TKQGONETSERSequenceObject& seq, const QString& userId) const
{
    if (!m_money) {
        // Without accounts the holdings stay as the client has them (empty texts).
        for (int i = 0; i < 3; ++i)
            seq.append(S(QString()));
        return;
    }
    // Gold, silver and copper in this order. Both branches append three values, which keeps the
    // fields that callers add afterwards in the same positions.
    for (qint32 kind : {TKQLocalMoney::Gold, TKQLocalMoney::Silver, TKQLocalMoney::Copper})
        seq.append(S(QString::number(m_money->balance(userId, kind))));
}

void TKQLocalArea::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    // Values count from 0, so the game type is the second one. When it is absent it becomes -1 and
    // is answered as an unknown game below.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    // The first value names the user; the request is always the sender's own.
    const qint32 chstype = b.get<qint32>(1).value_or(-1);
    const int kind = op == kDbJoin || op == kDbLeave ? 1 : 0;
    const bool join = op == kScoreJoin || op == kDbJoin;
    // The game type indexes the waiting lists, so it is checked before any of them is touched. The
    // error number is chosen from kind and direction, because each request has its own.
    if (chstype < 0 || chstype > 2) {
        const qint32 err = kind == 0 ? (join ? kScoreJoinErr : kScoreLeaveErr) : (join ? kDbJoinErr : kDbLeaveErr);
        reply(userId, err, Q(I(chstype), I(kNoSuchGame)));
        return;
    }
    // Only score registrations carry a grade; a missing one counts as 0, and fee then goes by the
    // player's score.
    if (join)
        registerFor(userId, kind, chstype, kind == 0 ? b.get<qint32>(2).value_or(0) : 0);
    else
        leave(userId, kind, chstype);
}

void TKQLocalArea::registerFor(const QString& userId, int kind, qint32 chstype, qint32 grade)
{
    QStringList& list = m_waiting[kind][chstype];
    // The check covers this one list. The same player may wait for another game type or in the
    // other kind of contest at the same time.
    if (list.contains(userId)) {
        reply(userId, kind == 0 ? kScoreJoinErr : kDbJoinErr, Q(I(chstype), I(kAlreadyIn)));
        return;
    }
    // The fee in copper from the account, before anything else changes.
    const qint64 cost = m_money ? fee(userId, kind, chstype, grade) : 0;
    // Without accounts the cost is 0 and the account is not reached. When the payment is refused
    // the method returns with the list, the grade and the recorded fee unchanged.
    if (cost > 0 && !m_money->change(userId, TKQLocalMoney::Copper, -cost)) {
        m_log(QStringLiteral("%1 cannot pay the fee of %2 copper").arg(userId).arg(cost));
        reply(userId, kind == 0 ? kScoreJoinErr : kDbJoinErr, Q(I(chstype), I(kCopperShort)));
        return;
    }
    // The amount itself is kept because the fee can depend on the score. A refund worked out
    // afresh later could differ from what was paid.
    if (cost > 0)
        m_paid[kind][{userId, int(chstype)}] = cost;
    list << userId;
    m_log(QStringLiteral("%1 waits in the %2 contest of game %3 (fee %4)")
              .arg(userId, kind == 0 ? QStringLiteral("score") : QStringLiteral("double-score"))
              .arg(chstype)
              .arg(cost));
    // The fee's kind and amount, then the holdings after it; the service paid nothing.
    auto ok = Q(I(chstype), I(TKQLocalMoney::Copper), S(QString::number(cost)));
    appendHoldings(*ok, userId);
    ok->append(B(false));
    if (kind == 0) {
        // Stored before countChanged runs, which finds the players of a grade through this table.
        m_grades[userId + QLatin1Char('/') + QString::number(chstype)] = grade;
        for (int i = 0; i < 4; ++i)
            ok->append(I(0));
        ok->append(I(qint32(list.size())));
        reply(userId, kScoreJoinOk, std::move(ok));
        countChanged(chstype, grade);
    } else {
        ok->append(I(0));
        ok->append(I(0));
        reply(userId, kDbJoinOk, std::move(ok));
    }
    // Comes last, so the player has the answer to the registration before the notice of a new game
    // arrives.
    pairIfTwo(kind, chstype);
}

void TKQLocalArea::leave(const QString& userId, int kind, qint32 chstype)
{
    // The removal is also the test: zero entries removed means the player was not waiting, and the
    // error goes out before any money moves.
    if (m_waiting[kind][chstype].removeAll(userId) == 0) {
        reply(userId, kind == 0 ? kScoreLeaveErr : kDbLeaveErr, Q(I(chstype), I(kNotIn)));
        return;
    }
    const qint64 back = refund(userId, kind, chstype);
    m_log(QStringLiteral("%1 leaves the contest of game %2 (%3 copper back)").arg(userId).arg(chstype).arg(back));
    auto ok = Q(I(chstype), I(TKQLocalMoney::Copper), S(QString::number(back)));
    appendHoldings(*ok, userId);
    reply(userId, kind == 0 ? kScoreLeaveOk : kDbLeaveOk, std::move(ok));
    if (kind == 0)
        countChanged(chstype, m_grades.value(userId + QLatin1Char('/') + QString::number(chstype)));
}

// Counts the list again instead of keeping a running number, so it has to be called after the list
// and the grade have changed. For game type 2 and grade 5 the key sent is 2005.
void TKQLocalArea::countChanged(qint32 chstype, qint32 grade)
{
    qint32 count = 0;
    for (const QString& id : m_waiting[0].value(chstype))
        if (m_grades.value(id + QLatin1Char('/') + QString::number(chstype)) == grade)
            ++count;
    const TKQSERObjectPtr one = Q(I(chstype * 1000 + grade), I(count), I(kCountNeeded));
    toAll(kCountOne, one.get());
}

// For game type 1 and serial 7 the id starts with "2~1~101~7~". The serial is needed because each
// pairing opens its own contest while the stamp stays the same.
QString TKQLocalArea::doubleContestId(qint32 chstype, qint32 serial)
{
    return QStringLiteral("2~%1~101~%2~%3").arg(chstype).arg(serial).arg(startStamp());
}

void TKQLocalArea::pairIfTwo(int kind, qint32 chstype)
{
    QStringList& list = m_waiting[kind][chstype];
    if (list.size() < kCountNeeded)
        return;
    // The two who registered earliest are taken, and the earlier one becomes the first player.
    const QString first = list.takeFirst();
    const QString second = list.takeFirst();
    // Paired: the fees are spent.
    m_paid[kind].remove({first, int(chstype)});
    m_paid[kind].remove({second, int(chstype)});
    // Counted across both kinds and all game types. As the number is part of each game id, two
    // games of one run cannot share an id.
    ++m_round;
    // A double-score pairing is a contest of its own with its one game.
    const QString contestId = kind == 0 ? scoreContestId(chstype) : doubleContestId(chstype, m_round);
    // A score contest's pairing of two is its final, the third round: its game ends the
    // contest for both players.
    const QString gameId = kind == 0 ? QStringLiteral("3~%1~5~1~%2~3~%3").arg(chstype).arg(startStamp()).arg(m_round)
                                     : QStringLiteral("3~%1~101~%2~%3~1~1").arg(chstype).arg(m_round).arg(startStamp());
    m_paired[kind][chstype] = gameId;
    m_log(QStringLiteral("%1 contest of game %2: %3 against %4")
              .arg(kind == 0 ? QStringLiteral("score") : QStringLiteral("double-score"))
              .arg(chstype)
              .arg(first, second));
    // The contest and both players are entered before the opening hook is called. Without a hook
    // the game keeps rmid 0.
    TGame& g = m_games[gameId];
    g.kind = kind;
    g.contestId = contestId;
    g.chstype = chstype;
    g.first = first;
    g.second = second;
    g.rmid = m_openGame ? m_openGame(chstype, contestId, gameId, {first, second}) : 0;
    // Status 4 marks a waiting game and -1 that there is no winner yet; the result text is empty.
    const TKQLocalGameRow row{
        gameId, g.rmid, first, first, score(first, chstype), second, second, score(second, chstype), 4, -1, QString()};
    // The two notices differ in shape. A score contest sends a round with a list holding one game,
    // while a double-score contest sends its id followed by the sixteen game values in the same
    // sequence.
    if (kind == 0) {
        auto game = Q();
        KQLocalGameFields(*game, row);
        const TKQSERObjectPtr round = Q(S(contestId), I(1), Q(std::move(game)), Q(), Q());
        toAll(kNewRound, round.get());
    } else {
        auto contest = Q(S(contestId));
        KQLocalGameFields(*contest, row);
        toAll(kNewDouble, contest.get());
    }
}

bool TKQLocalArea::gameOver(const QString& gameId, const QString& winnerId, const QString& score)
{
    // An unknown game and one already finished both return false and change nothing, so reporting
    // a result twice does not move the scores twice. Finished games stay in the table for this.
    auto it = m_games.find(gameId);
    if (it == m_games.end() || it->over)
        return false;
    TGame& g = *it;
    // Marked before anything is sent, so a repeated report that arrives from within a callback is
    // turned away. A winner id that matches neither player, an empty one included, counts as a
    // draw.
    g.over = true;
    // The winner as the game row gives it: 1 the first player, 2 the second, 3 a draw.
    const qint32 winner = winnerId == g.first ? 1 : winnerId == g.second ? 2 : 3;
    m_log(QStringLiteral("%1 contest game %2 over: %3 %4")
              .arg(g.kind == 0 ? QStringLiteral("score") : QStringLiteral("double-score"))
              .arg(gameId, winnerId.isEmpty() ? QStringLiteral("-") : winnerId, score));
    const TKQSERObjectPtr status = Q(S(g.contestId), S(gameId), I(5), I(winner), S(score));
    toAll(kGameStatus, status.get());
    const QStringList online = m_online();
    const qint32 stake = g.kind == 0 ? kScoreStep : kDoubleScoreStep;
    for (const QString& id : {g.first, g.second}) {
        // The winner gains exactly what the loser gives up, and a draw changes neither score. The
        // step differs between the two kinds of contest.
        const qint32 step = winner == 3 ? 0 : id == winnerId ? stake : -stake;
        const qint32 now = this->score(id, g.chstype) + step;
        m_scores[id + QLatin1Char('/') + QString::number(g.chstype)] = now;
        // Called for both players, online or not, and with the new score, not the difference.
        if (m_scoreChanged)
            m_scoreChanged(id, g.chstype, now);
        // A player who is offline has the score changed but gets no messages; it is sent at the
        // next login by loggedIn.
        if (!online.contains(id))
            continue;
        reply(id, kScoreChanged, Q(I(g.chstype), I(now)));
        if (g.kind == 1) {
            // The player's own result (1 won, 2 lost, 3 drawn); the service pays no prize
            // and the holdings stay as they are (empty texts).
            const qint32 own = winner == 3 ? 3 : id == winnerId ? 1 : 2;
            reply(id, kDoubleOver,
                  Q(S(g.contestId), S(gameId), I(own), I(3), S(QStringLiteral("0")), S(QString()), S(QString()),
                    S(QString())));
            // Double-score players have received their own result message, so the round message
            // below is for score contests only.
            continue;
        }
        // The round of two is the contest's last: the winner places first. The service
        // pays no prize here.
        const qint32 place = winner == 3 ? 1 : id == winnerId ? 1 : 2;
        // The place is sent to each player separately: 1 for the winner, 2 for the loser, and 1
        // for both after a draw.
        auto over = Q(S(g.contestId), I(1), B(true), B(true), I(place), I(3), S(QStringLiteral("0")), S(QString()),
                      S(QString()), S(QString()));
        over->append(I(0));
        reply(id, kRoundOver, std::move(over));
    }
    // A double-score contest ends with its game.
    if (g.kind == 1) {
        // Sent after both players have their results. The score contests are not closed, since
        // their id is used again for the next pairing.
        const TKQSERObjectPtr closed = S(g.contestId);
        toAll(kDoubleClosed, closed.get());
    }
    return true;
}
