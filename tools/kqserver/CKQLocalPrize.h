// The local server's prize rooms: a lottery room, in which users buy stones of three kinds
// with copper and each stage's draw gives one kind's buyers the stage's takings by what each
// bought, and a reward room, in which users pay copper to open one of a stage's boxes for a
// random amount; and the reward for time spent online. Money goes through the accounts'
// holdings (TKQLocalMoney); refusals carry the service's codes and change nothing.
#pragma once

#include "CKQLocalMoney.h"

#include "protocol/CKQGONETSERMessage.h"

#include <QMap>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <functional>

class TKQLocalPrize
{
public:
    static constexpr qint32 LotteryType = 100, RewardType = 101;
    // Copper a stone and copper to open a box: the prices of the service's rules, as the
    // rooms tell them.
    static qint64 stonePrice();
    static qint64 boxPrice();
    static constexpr qint64 StoneLimit = 3000000; // stones a user buys in one stage
    static constexpr qint32 BoxesPerStage = 10, BoxesPerUser = 4;
    static constexpr qint32 BoxLeast = 1000, BoxMost = 50000; // what a box holds
    // A reward for every full online period (the shipped rules' length) the client counts.
    static constexpr qint64 OnlinePeriodMs = 3660000;
    static constexpr qint32 OnlineReward = 1000;
    static constexpr qint32 LotteryClosed = 16001, LotteryShort = 16002, LotteryTooMany = 16003, RewardClosed = 16004,
                            RewardShort = 16005, RewardTooMany = 16006;

    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TUsers = std::function<QStringList(qint32 rmid)>;
    using TOnline = std::function<QStringList()>;
    using TIsManager = std::function<bool(const QString& userId)>;
    // A user's nickname and group as the winners' list shows them.
    using TWho = std::function<QPair<QString, qint32>(const QString& userId)>;

    TKQLocalPrize(qint32 lotteryRoom, qint32 rewardRoom, TKQLocalMoney& money, TSend send, TUsers users, TOnline online,
                  TIsManager manager, TWho who);

    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);
    // A user came into one of the rooms (true when it is one of them): its state for him.
    bool entered(qint32 rmid, const QString& userId);
    // A user logged in at this time (ms since the epoch): his online time counts from then.
    void loggedIn(const QString& userId, qint64 now);

    // The stage's draw: kind 1 to 3, or any of them (0) at random; the next stage opens.
    void draw(qint32 kind = 0);
    // The seconds to the next draw the rooms count down (0: the draws come on command).
    void setCountdown(std::function<qint32()> seconds) { m_countdown = std::move(seconds); }
    // Boxes are drawn from the given generator (tests seed it).
    void setRandom(QRandomGenerator random) { m_random = random; }

    qint32 lotteryRoom() const { return m_lottery; }
    qint32 rewardRoom() const { return m_reward; }
    qint32 lotteryStage() const { return m_lotStage; }
    qint32 rewardStage() const { return m_rwdStage; }
    qint32 boxesLeft() const { return m_boxesLeft; }

private:
    using TCounts = std::array<qint64, 4>; // kinds 0 to 3
    TKQSERObjectPtr countsWire(const TCounts& c) const;
    TCounts allCounts() const;
    void buy(const QString& userId, qint32 rmid, qint32 kind, qint32 count);
    void openBox(const QString& userId, qint32 rmid);
    void newRewardStage();
    void onlineReward(const QString& userId, qint32 periods, qint64 now);
    void refuse(const QString& userId, qint32 op, qint32 rmid, qint32 code);
    // The user's gold, silver and copper, as texts, at the end of seq.
    void appendMoney(TKQGONETSERSequenceObject& seq, const QString& userId) const;

    qint32 m_lottery, m_reward;
    TKQLocalMoney& m_money;
    TSend m_send;
    TUsers m_users;
    TOnline m_online;
    TIsManager m_manager;
    TWho m_who;
    QRandomGenerator m_random{20261229};
    std::function<qint32()> m_countdown;
    qint32 countdown() const { return m_countdown ? m_countdown() : 0; }
    qint32 m_lotStage = 1, m_lastKind = -1;
    QMap<QString, TCounts> m_bought; // this stage, by user
    qint32 m_rwdStage = 1, m_boxesLeft = BoxesPerStage;
    QMap<QString, qint32> m_opened; // boxes opened this stage, by user
    struct TWinner
    {
        QString nick;
        qint32 group = 0;
        qint32 amount = 0;
    };
    QList<TWinner> m_winners; // newest first
    QMap<QString, qint64> m_onlineSince;
    QMap<QString, qint32> m_periodsPaid;
};
