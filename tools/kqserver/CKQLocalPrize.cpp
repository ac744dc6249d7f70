/*
 * Runs the lottery room, the reward room and the online reward on top of the copper holdings in
 * m_money. handle() reads a request and passes it to buy(), openBox() or onlineReward(); the first
 * two check everything, take the price last, and only then count the purchase and tell the room.
 * Stones gather in m_bought until draw() pays the winners and starts the next lottery stage, while
 * a reward stage ends by itself when its last box is opened. entered() sends a newcomer the
 * current state of either room.
 */
#include "CKQLocalPrize.h"
#include "CKQLocalSums.h"

#include "CKQLocalWire.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {

// Answers are numbered from their request: request + 1 accepts and request + 2 refuses, so a buy
// (211) is answered with 212 or 213. New numbers must leave those places free.
constexpr qint32 kEnterLottery = 210, kBuy = 211, kLotteryChanged = 214, kOwnPrize = 215, kStageOver = 216;
constexpr qint32 kEnterReward = 218, kOpen = 219, kBoxChanged = 222, kNewBoxes = 225;
constexpr qint32 kOnline = 240;
constexpr qint32 kNoCountry = 0;

QString num(qint64 v)
{
    return QString::number(v);
}

// Built on the first call and kept, so both prices come from the same rule object for the whole
// run.
const TKQZRContestDftRuleObj& rules()
{
    static const TKQZRContestDftRuleObj built{QString()};
    return built;
}
} // namespace

qint64 TKQLocalPrize::stonePrice()
{
    return rules().pmt_lotprc;
}

qint64 TKQLocalPrize::boxPrice()
{
    return rules().pmt_boxprc;
}

// money is kept as a reference and must outlive this object. Only manager may be an empty
// function, as it is tested before each call; the others are called unchecked.
TKQLocalPrize::TKQLocalPrize(qint32 lotteryRoom, qint32 rewardRoom, TKQLocalMoney& money, TSend send, TUsers users,
                             TOnline online, TIsManager manager, TWho who)
    : m_lottery(lotteryRoom)
    , m_reward(rewardRoom)
    , m_money(money)
    , m_send(std::move(send))
    , m_users(std::move(users))
    , m_online(std::move(online))
    , m_manager(std::move(manager))
    , m_who(std::move(who))
{}

// Must list the same operations as the switch in handle(), which drops any other without an
// answer.
const QList<qint32>& TKQLocalPrize::requests()
{
    static const QList<qint32> ops = {kBuy, kOpen, kOnline};
    return ops;
}

void TKQLocalPrize::appendMoney(TKQGONETSERSequenceObject& seq, const QString& userId) const
{
    for (qint32 kind : {TKQLocalMoney::Gold, TKQLocalMoney::Silver, TKQLocalMoney::Copper})
        seq.append(S(num(m_money.balance(userId, kind))));
}

TKQSERObjectPtr TKQLocalPrize::countsWire(const TCounts& c) const
{
    auto list = Q();
    // Kind 0 is sent too, though buy() takes only kinds 1 to 3 and its count therefore stays 0.
    for (qint32 kind = 0; kind < 4; ++kind)
        list->append(Q(I(kind), S(num(c[size_t(kind)]))));
    return list;
}

TKQLocalPrize::TCounts TKQLocalPrize::allCounts() const
{
    TCounts all{};
    for (const TCounts& c : m_bought)
        for (size_t k = 0; k < all.size(); ++k)
            all[k] += c[k];
    return all;
}

void TKQLocalPrize::refuse(const QString& userId, qint32 op, qint32 rmid, qint32 code)
{
    const auto body = Q(I(rmid), I(code));
    m_send(userId, op + 2, body.get());
}

bool TKQLocalPrize::entered(qint32 rmid, const QString& userId)
{
    if (rmid == m_lottery) {
        // m_lastKind is -1 until the first draw.
        auto state = Q(I(rmid), I(m_lotStage), B(true), I(m_lastKind), I(countdown()), textList(m_users(rmid)),
                       countsWire(allCounts()));
        // The user's own counts follow those of all users; one who has bought nothing this stage
        // gets zeros.
        state->append(countsWire(m_bought.value(userId)));
        m_send(userId, kEnterLottery, state.get());
        return true;
    }
    if (rmid == m_reward) {
        auto winners = Q();
        for (const TWinner& w : std::as_const(m_winners))
            winners->append(Q(I(kNoCountry), I(w.group), S(w.nick), I(w.amount)));
        const auto state =
            Q(I(rmid), I(m_rwdStage), I(BoxesPerStage), I(m_boxesLeft), textList(m_users(rmid)), std::move(winners));
        m_send(userId, kEnterReward, state.get());
        return true;
    }
    return false;
}

void TKQLocalPrize::loggedIn(const QString& userId, qint64 now)
{
    m_onlineSince[userId] = now;
    // Paid periods are numbered from the login, so they start over with the clock. If an earlier 2
    // were kept, the new session's first two periods would earn nothing.
    m_periodsPaid.remove(userId);
}

void TKQLocalPrize::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    // A missing field is read as 0, which is harmless here: a count of 0 is refused and a period
    // of 0 earns nothing. For kOpen and kOnline the body may be the bare number or a sequence that
    // starts with it.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    switch (m.get_Head_Operation()) {
    case kBuy:
        buy(userId, b.get<qint32>(0).value_or(0), b.get<qint32>(1).value_or(0), b.get<qint32>(2).value_or(0));
        break;
    case kOpen:
        openBox(userId, b.value<qint32>().value_or(b.get<qint32>(0).value_or(0)));
        break;
    case kOnline:
        onlineReward(userId, b.value<qint32>().value_or(b.get<qint32>(0).value_or(0)),
                     QDateTime::currentMSecsSinceEpoch());
        break;
    default:
        break;
    }
}

void TKQLocalPrize::buy(const QString& userId, qint32 rmid, qint32 kind, qint32 count)
{
    // Only in the room, a kind of stone, and never a manager.
    if (rmid != m_lottery || !m_users(rmid).contains(userId) || kind < 1 || kind > 3 || count <= 0 ||
        (m_manager && m_manager(userId))) {
        refuse(userId, kBuy, rmid, LotteryClosed);
        return;
    }
    TCounts& mine = m_bought[userId];
    // The limit covers the three kinds together: with 2999990 stones held, 10 more are taken and
    // 11 are refused.
    if (mine[1] + mine[2] + mine[3] + count > StoneLimit) {
        refuse(userId, kBuy, rmid, LotteryTooMany);
        return;
    }
    // The last check and the payment are one step, since change() takes nothing when the copper is
    // short. The stones may be counted only after it.
    if (!m_money.change(userId, TKQLocalMoney::Copper, -stonePrice() * count)) {
        refuse(userId, kBuy, rmid, LotteryShort);
        return;
    }
    mine[size_t(kind)] += count;
    auto ok = Q(I(rmid), I(kind), I(count));
    appendMoney(*ok, userId);
    m_send(userId, kBuy + 1, ok.get());
    const auto changed = Q(I(rmid), B(true), countsWire(allCounts()));
    for (const QString& id : m_users(rmid))
        m_send(id, kLotteryChanged, changed.get());
}

void TKQLocalPrize::draw(qint32 kind)
{
    // The upper bound of bounded() is excluded, so this gives 1, 2 or 3.
    if (kind < 1 || kind > 3)
        kind = qint32(m_random.bounded(1, 4));
    const TCounts all = allCounts();
    // The stones of all kinds pay in. With 2, 3 and 5 stones bought and kind 2 drawn, its buyers
    // share the price of 10 stones; one with 1 stone and one with 2 share it 1 to 2.
    const qint64 takings = (all[1] + all[2] + all[3]) * stonePrice();
    const qint64 winning = all[size_t(kind)];
    // The drawn kind's buyers share the takings by the stones each bought of it (every
    // copper of them, as the bets' winners share the losers' stakes).
    std::vector<qint64> parts;
    for (auto it = m_bought.cbegin(); it != m_bought.cend(); ++it)
        parts.push_back(it.value()[size_t(kind)]);
    const std::vector<qint64> shares = KQLocalSum::sharesOf(takings, parts);
    size_t at = 0;
    // Walks the map in the same key order as the loop that filled parts, so at must advance for
    // skipped users too, and m_bought may not change between the loops.
    for (auto it = m_bought.cbegin(); it != m_bought.cend(); ++it, ++at) {
        const qint64 stones = it.value()[size_t(kind)];
        if (stones <= 0 || winning <= 0)
            continue;
        const qint64 won = shares[at];
        m_money.change(it.key(), TKQLocalMoney::Copper, won);
        // The message holds a 32-bit amount, so a larger win is shown as INT_MAX; the holding is
        // credited with won itself.
        auto prize = Q(I(m_lottery), I(m_lotStage), I(kind), I(qint32(qMin<qint64>(won, INT_MAX))));
        appendMoney(*prize, it.key());
        m_send(it.key(), kOwnPrize, prize.get());
    }
    // Cleared before the message below, whose counts are therefore the zeros of the new stage.
    // Takings of a kind nobody bought are not carried over.
    m_bought.clear();
    m_lastKind = kind;
    const auto over = Q(I(m_lottery), I(m_lotStage), I(kind), I(countdown()), countsWire(allCounts()));
    for (const QString& id : m_users(m_lottery))
        m_send(id, kStageOver, over.get());
    // Raised last, because the messages above name the stage that was drawn.
    ++m_lotStage;
}

void TKQLocalPrize::openBox(const QString& userId, qint32 rmid)
{
    if (rmid != m_reward || !m_users(rmid).contains(userId) || m_boxesLeft <= 0 || (m_manager && m_manager(userId))) {
        refuse(userId, kOpen, rmid, RewardClosed);
        return;
    }
    if (m_opened.value(userId) >= BoxesPerUser) {
        refuse(userId, kOpen, rmid, RewardTooMany);
        return;
    }
    // The price is taken before the box is drawn, so a user must hold all of it and cannot pay
    // from the contents.
    if (!m_money.change(userId, TKQLocalMoney::Copper, -boxPrice())) {
        refuse(userId, kOpen, rmid, RewardShort);
        return;
    }
    // The + 1 makes BoxMost itself possible, as bounded() excludes its upper end.
    const qint32 amount = qint32(m_random.bounded(BoxLeast, BoxMost + 1));
    m_money.change(userId, TKQLocalMoney::Copper, amount);
    ++m_opened[userId];
    --m_boxesLeft;
    const auto [nick, group] = m_who(userId);
    m_winners.prepend({nick, group, amount});
    auto ok = Q(I(rmid), I(m_rwdStage), I(amount));
    appendMoney(*ok, userId);
    m_send(userId, kOpen + 1, ok.get());
    const auto changed = Q(I(rmid), I(m_rwdStage), I(m_boxesLeft), I(kNoCountry), I(group), S(nick), I(amount));
    for (const QString& id : m_users(rmid))
        m_send(id, kBoxChanged, changed.get());
    // The room first hears that 0 boxes are left in the old stage, then the new stage opens. At 4
    // boxes a user, emptying 10 takes at least three users.
    if (m_boxesLeft == 0)
        newRewardStage();
}

void TKQLocalPrize::newRewardStage()
{
    ++m_rwdStage;
    m_boxesLeft = BoxesPerStage;
    m_opened.clear();
    const auto opened = Q(I(m_reward), I(m_rwdStage), I(BoxesPerStage));
    // Goes to everyone m_online lists, not just to the users in the room.
    for (const QString& id : m_online())
        m_send(id, kNewBoxes, opened.get());
}

void TKQLocalPrize::onlineReward(const QString& userId, qint32 periods, qint64 now)
{
    // The client counts its full online periods; one is paid once, and only when the user has
    // really been online that long since his login.
    const qint64 online = (now - m_onlineSince.value(userId, now)) / OnlinePeriodMs;
    const bool due = periods > m_periodsPaid.value(userId) && periods <= online;
    if (due) {
        m_periodsPaid[userId] = periods;
        m_money.change(userId, TKQLocalMoney::Copper, OnlineReward);
    }
    // A claim that is not due is answered the same way, with a reward of 0 and the unchanged
    // holdings.
    auto answer = Q(I(periods), I(due ? OnlineReward : 0));
    appendMoney(*answer, userId);
    m_send(userId, kOnline + 1, answer.get());
}
