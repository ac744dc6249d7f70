/*
 * Keeps each user's gold, silver and copper and the bets on the games of the rooms. handle()
 * passes a request to the exchange, transfer or bet code, which checks everything first and then
 * moves money through change(), the one place that writes a balance. A room's book of bets starts
 * with gameStarted(), takes stakes in bet(), is paid out once by gameOver() and is dropped by
 * roomGone(). A stake leaves the bettor's holdings when the bet is placed, so the payout has to
 * give back stakes as well as winnings.
 */
#include "CKQLocalMoney.h"

#include "CKQLocalSums.h"
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <cmath>

using namespace KQWire;

namespace {

constexpr qint32 kHoldings = 3000, kExchange = 3002, kSend = 3004, kBetInfo = 3008, kBet = 3010;
constexpr qint32 kError = -1;

// A whole amount above 0 from its decimal text, or 0.
qint64 amountOf(const QString& text)
{
    // Text that is no whole number, or too large for 64 bits, ends as 0 just like a negative
    // amount: "12" gives 12, while "1.5" and "-3" give 0. Callers therefore need only refuse 0.
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

// Relies on the kinds being consecutive. Balances are indexed by kind - 1, so a kind has to pass
// here before it is used as an index.
bool validKind(qint32 kind)
{
    return kind >= TKQLocalMoney::Gold && kind <= TKQLocalMoney::Copper;
}

// What one unit of a kind is worth in copper.
qint64 copperValue(qint32 kind)
{
    return kind == TKQLocalMoney::Gold     ? TKQLocalMoney::SilverPerGold * TKQLocalMoney::CopperPerSilver
           : kind == TKQLocalMoney::Silver ? TKQLocalMoney::CopperPerSilver
                                           : 1;
}

QString num(qint64 v)
{
    return QString::number(v);
}

} // namespace

TKQLocalMoney::TKQLocalMoney(TSend send) : m_send(std::move(send)) {}

// Each callback may be absent. Without find every transfer ends in NoReceiver, without manager
// nobody is held to be a manager, and without roomUsers no bet is taken and no room hears of bets.
void TKQLocalMoney::setUsers(TFind find, TIsManager manager, TRoomUsers roomUsers)
{
    m_find = std::move(find);
    m_manager = std::move(manager);
    m_roomUsers = std::move(roomUsers);
}

const QList<qint32>& TKQLocalMoney::requests()
{
    static const QList<qint32> ops = {kHoldings, kExchange, kSend, kBetInfo, kBet};
    return ops;
}

// Creates the user's entry on first use; balance() reads without creating one.
TKQLocalMoney::THold& TKQLocalMoney::holdOf(const QString& userId)
{
    return m_holds[userId];
}

qint64 TKQLocalMoney::balance(const QString& userId, qint32 kind) const
{
    if (!validKind(kind))
        return 0;
    return m_holds.value(userId).kinds[size_t(kind - 1)];
}

// Adds the amount, or takes it when negative. It does so in full or returns false with nothing
// changed.
bool TKQLocalMoney::change(const QString& userId, qint32 kind, qint64 amount)
{
    if (!validKind(kind))
        return false;
    if (!fits(userId, kind, amount))
        return false;
    holdOf(userId).kinds[size_t(kind - 1)] += amount;
    return true;
}

bool TKQLocalMoney::fits(const QString& userId, qint32 kind, qint64 amount) const
{
    // add() yields no value when the sum does not fit. A balance of 5 allows -5 but not -6.
    const auto after = KQLocalSum::add(balance(userId, kind), amount);
    return validKind(kind) && after && *after >= 0;
}

TKQSERObjectPtr TKQLocalMoney::holdWire(const QString& userId) const
{
    return Q(S(num(balance(userId, Gold))), S(num(balance(userId, Silver))), S(num(balance(userId, Copper))));
}

void TKQLocalMoney::holdings(const QString& userId)
{
    const auto hold =
        Q(S(userId), S(num(balance(userId, Gold))), S(num(balance(userId, Silver))), S(num(balance(userId, Copper))));
    m_send(userId, kHoldings + 1, hold.get());
}

void TKQLocalMoney::refuse(const QString& userId, qint32 code)
{
    const auto body = Q(I(code));
    m_send(userId, kError, body.get());
}

void TKQLocalMoney::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    switch (m.get_Head_Operation()) {
    case kHoldings:
        // Anyone's holdings are his own business: the answer is always the asker's.
        holdings(userId);
        break;
    case kExchange:
        // [usid, from, to, amount]: the money is the sender's own, whatever id it names.
        exchange(userId, b.get<qint32>(1).value_or(0), b.get<qint32>(2).value_or(0),
                 b.get<QString>(3).value_or(QString()));
        break;
    case kSend:
        // [from, to, by id, kind, amount]: from the sender only.
        if (b.get<QString>(0).value_or(QString()) != userId) {
            refuse(userId, SendFailed);
            break;
        }
        sendMoney(userId, b.get<QString>(1).value_or(QString()).trimmed(), b.get<bool>(2).value_or(false),
                  b.get<qint32>(3).value_or(0), b.get<QString>(4).value_or(QString()));
        break;
    case kBetInfo:
        // The room number is accepted bare or as the first item of a list.
        betInfo(userId, b.value<qint32>().value_or(b.get<qint32>(0).value_or(0)));
        break;
    case kBet:
        bet(userId, b.get<qint32>(0).value_or(0), b.get<qint32>(1).value_or(0), b.get<qint32>(2).value_or(0),
            b.get<QString>(3).value_or(QString()));
        break;
    default:
        break;
    }
}

// Converts by way of copper. If a silver were worth 100 copper, 200 copper would give 2 silver and
// 250 would be refused, as no remainder is kept or rounded.
void TKQLocalMoney::exchange(const QString& userId, qint32 from, qint32 to, const QString& amountText)
{
    const qint64 amount = amountOf(amountText);
    if (!validKind(from) || !validKind(to) || from == to || amount <= 0 || (m_manager && m_manager(userId))) {
        refuse(userId, ExchangeFailed);
        return;
    }
    // Into a dearer kind only whole units of it.
    const std::optional<qint64> value = KQLocalSum::times(amount, copperValue(from));
    if (!value || *value % copperValue(to) != 0) {
        refuse(userId, ExchangeFailed);
        return;
    }
    if (balance(userId, from) < amount) {
        // The codes for a short balance are consecutive, one per kind, hence the offset.
        refuse(userId, ExchangeShort + from - 1);
        return;
    }
    // Checked before anything is taken: the results of the two changes below are not looked at, so
    // a credit failing there would lose the amount already withdrawn.
    if (!fits(userId, to, *value / copperValue(to))) {
        refuse(userId, ExchangeFailed);
        return;
    }
    change(userId, from, -amount);
    change(userId, to, *value / copperValue(to));
    auto reply = Q(S(userId));
    for (qint32 k : {Gold, Silver, Copper})
        reply->append(S(num(balance(userId, k))));
    m_send(userId, kExchange + 1, reply.get());
}

// The sender pays the fee on top and the receiver gets the plain amount: 100 with a fee of 5 takes
// 105 and credits 100. The fee goes to no one's holdings. The order of the checks decides which
// code a request failing several of them gets.
void TKQLocalMoney::sendMoney(const QString& userId, const QString& toText, bool byId, qint32 kind,
                              const QString& amountText)
{
    const qint64 amount = amountOf(amountText);
    if (!validKind(kind) || amount <= 0 || (m_manager && m_manager(userId))) {
        refuse(userId, SendFailed);
        return;
    }
    const QString to = m_find ? m_find(byId, toText) : QString();
    if (to.isEmpty() || to == userId || (m_manager && m_manager(to))) {
        refuse(userId, NoReceiver);
        return;
    }
    const qint64 fee = KQLocalSum::percentOf(amount, SendFeePercent, false);
    const std::optional<qint64> cost = KQLocalSum::add(amount, fee);
    if (!cost || balance(userId, kind) < *cost) {
        refuse(userId, SendShort + kind - 1);
        return;
    }
    // At most half the balance in one transfer, the half rounded down: of 101, 50 may go and 51
    // not.
    if (amount > balance(userId, kind) / 2) {
        refuse(userId, SendTooMuch + kind - 1);
        return;
    }
    if (!fits(to, kind, amount)) {
        refuse(userId, SendFailed);
        return;
    }
    change(userId, kind, -*cost);
    change(to, kind, amount);
    const auto sent = Q(S(to), I(kind), S(num(amount)), S(num(balance(userId, Gold))), S(num(balance(userId, Silver))),
                        S(num(balance(userId, Copper))), S(num(fee)));
    // Sender and receiver are told under different operations, each with the other's id and with
    // his own new balances.
    m_send(userId, kSend + 2, sent.get());
    const auto received = Q(S(userId), I(kind), S(num(amount)), S(num(balance(to, Gold))), S(num(balance(to, Silver))),
                            S(num(balance(to, Copper))), S(num(fee)));
    m_send(to, kSend + 1, received.get());
}

// Bets.

qint64 TKQLocalMoney::TBook::total() const
{
    // Needs no overflow check, because bet() refuses a stake that would take the total out of
    // range.
    qint64 sum = 0;
    for (const TBet& b : bets)
        sum += b.amount;
    return sum;
}

// An empty userId sums the side over all bettors.
qint64 TKQLocalMoney::TBook::on(int side, const QString& userId) const
{
    qint64 sum = 0;
    for (const TBet& b : bets)
        if (b.side == side && (userId.isEmpty() || b.userId == userId))
            sum += b.amount;
    return sum;
}

qint32 TKQLocalMoney::betState(qint32 rmid) const
{
    const auto it = m_books.constFind(rmid);
    return it == m_books.cend() ? BetsNone : it->state;
}

void TKQLocalMoney::gameStarted(qint32 rmid, const QString& first, const QString& second)
{
    // Bets still open from an earlier game of the room are void.
    roomGone(rmid);
    TBook& book = m_books[rmid];
    book.first = first;
    book.second = second;
    betChanged(rmid);
}

void TKQLocalMoney::betChanged(qint32 rmid)
{
    if (!m_roomUsers)
        return;
    // value() gives an empty book when the room has none, without creating one. The message holds
    // the total and side 1 only; side 2 is the difference, as 500 and 300 leave 200.
    const TBook book = m_books.value(rmid);
    const auto info = Q(I(rmid), I(betState(rmid)), I(BetKind), S(num(book.total())), S(num(book.on(1))));
    for (const QString& id : m_roomUsers(rmid))
        m_send(id, 3007, info.get());
}

void TKQLocalMoney::entered(qint32 rmid, const QString& userId)
{
    // A newcomer hears nothing in a room without a book; the check also keeps the lookup below
    // from creating one.
    if (!m_books.contains(rmid))
        return;
    const TBook& book = m_books[rmid];
    const auto info = Q(I(rmid), I(book.state), I(BetKind), S(num(book.total())), S(num(book.on(1))));
    m_send(userId, 3007, info.get());
}

void TKQLocalMoney::betInfo(const QString& userId, qint32 rmid)
{
    const TBook book = m_books.value(rmid);
    const auto info = Q(I(rmid), I(betState(rmid)), I(BetKind), S(num(book.total())), S(num(book.on(1))),
                        S(num(book.on(1, userId))), S(num(book.on(2, userId))));
    m_send(userId, kBetInfo + 1, info.get());
}

void TKQLocalMoney::betAnswer(const QString& userId, qint32 rmid, qint32 side, qint32 kind, const QString& amount,
                              qint32 code)
{
    const auto answer = Q(I(rmid), I(side), I(kind), S(amount), S(num(balance(userId, Gold))),
                          S(num(balance(userId, Silver))), S(num(balance(userId, Copper))), I(code));
    m_send(userId, kBet + 1, answer.get());
}

// Refusals come first, then the stake is taken, the bet is recorded and the room is told. A
// refusal echoes the amount as it was typed, an acceptance the number read from it.
void TKQLocalMoney::bet(const QString& userId, qint32 rmid, qint32 side, qint32 kind, const QString& amountText)
{
    const qint64 amount = amountOf(amountText);
    const auto refused = [&](qint32 code) { betAnswer(userId, rmid, side, kind, amountText, code); };
    const auto it = m_books.find(rmid);
    const bool inRoom = m_roomUsers && m_roomUsers(rmid).contains(userId);
    if (it == m_books.end() || !inRoom || (side != 1 && side != 2) || kind != BetKind || amount <= 0 ||
        amount % BetUnit != 0 || (m_manager && m_manager(userId))) {
        // Someone in the room learns that there is no betting now; any other failure of this check
        // gets the general code.
        refused(it == m_books.end() && inRoom ? BetClosed : BetFailed);
        return;
    }
    TBook& book = it.value();
    if (book.state != BetsOpen) {
        refused(BetClosed);
        return;
    }
    // A player bets on himself only.
    const QString& backed = side == 1 ? book.first : book.second;
    if ((userId == book.first || userId == book.second) && userId != backed) {
        refused(BetOwnSide);
        return;
    }
    // 3 - side is the opposite side. As nobody can hold stakes on both sides, gameOver() can count
    // each bettor as either a winner or a loser.
    if (book.on(3 - side, userId) > 0) {
        refused(BetOtherSide);
        return;
    }
    int placed = 0;
    for (const TBet& b : std::as_const(book.bets))
        placed += b.userId == userId ? 1 : 0;
    if (placed >= BetsPerGame) {
        refused(BetTooOften);
        return;
    }
    // The book's total stays a sum that fits.
    if (!KQLocalSum::add(book.total(), amount)) {
        refused(BetFailed);
        return;
    }
    // The first step that changes anything. Kind and amount have been checked by now, so a failure
    // here means that the balance is too small.
    if (!change(userId, kind, -amount)) {
        refused(BetShort + kind - 1);
        return;
    }
    book.bets.append({userId, side, amount});
    betAnswer(userId, rmid, side, kind, num(amount), 0);
    betChanged(rmid);
}

// winnerSide is 1 or 2; any other value voids the bets and returns the stakes.
void TKQLocalMoney::gameOver(qint32 rmid, int winnerSide)
{
    const auto it = m_books.find(rmid);
    if (it == m_books.end() || it->state != BetsOpen)
        return;
    TBook& book = it.value();
    // Closed before paying, so a second call for the same game returns above and pays nothing.
    book.state = BetsClosed;
    const qint64 winning = book.on(winnerSide == 2 ? 2 : 1);
    const qint64 losing = book.total() - winning;
    // With bets on one side only there is nothing to share, and the stakes go back whichever side
    // won.
    const bool oneSided = book.on(1) == 0 || book.on(2) == 0;
    // In the order of their first bets. parts and won run parallel to this list, and the loop
    // below matches them by index.
    QStringList bettors;
    for (const TBet& b : std::as_const(book.bets))
        if (!bettors.contains(b.userId))
            bettors << b.userId;
    // The winners share all the losers' stakes by what each put in (README: the rounding's
    // copper to the largest remainders, the earlier bettor first).
    std::vector<qint64> parts;
    for (const QString& id : std::as_const(bettors))
        parts.push_back(winnerSide == 1 || winnerSide == 2 ? book.on(winnerSide, id) : 0);
    // With 300 lost and winning stakes of 100 and 200, the shares are 100 and 200, so those
    // bettors are paid 200 and 600 - 200 = 400. In a void game the shares are not used.
    const std::vector<qint64> won = KQLocalSum::sharesOf(losing, parts);
    for (qsizetype i = 0; i < bettors.size(); ++i) {
        const QString& id = bettors[i];
        const qint64 stake = book.on(1, id) + book.on(2, id);
        qint32 outcome;
        qint64 moved;
        if (winnerSide != 1 && winnerSide != 2) {
            outcome = 2; // void: the stake comes back
            moved = stake;
            change(id, BetKind, stake);
        } else if (oneSided) {
            outcome = 3; // nobody bet against: the stake comes back
            moved = stake;
            change(id, BetKind, stake);
        } else if (book.on(winnerSide, id) > 0) {
            outcome = 1;
            moved = won[size_t(i)];
            change(id, BetKind, stake + moved);
        } else {
            // Nothing to take here, as the stake left the holdings in bet(); moved only reports
            // the loss.
            outcome = 0;
            moved = stake;
        }
        const auto result = Q(I(rmid), I(outcome), I(BetKind), S(num(stake)), S(num(moved)), S(QStringLiteral("0")),
                              S(num(balance(id, Gold))), S(num(balance(id, Silver))), S(num(balance(id, Copper))));
        m_send(id, 3012, result.get());
    }
    // The closed book stays until roomGone(), so people entering later still see its state and
    // totals.
    betChanged(rmid);
}

// Stakes of open books are in nobody's holdings and have to be counted apart; closed books have
// already been paid out.
qint64 TKQLocalMoney::staked() const
{
    qint64 sum = 0;
    for (const TBook& book : m_books)
        sum += book.state == BetsOpen ? book.total() : 0;
    return sum;
}

void TKQLocalMoney::roomGone(qint32 rmid)
{
    if (!m_books.contains(rmid))
        return;
    // Voids bets still open and does nothing to a closed book. It has to run before the removal,
    // as the stakes are known only from the book.
    gameOver(rmid, 0);
    m_books.remove(rmid);
}
