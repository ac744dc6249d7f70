// The local server's virtual money: every account holds gold, silver and copper for the
// server's life (a sample amount at first), exchanges one kind for another, sends money
// to another user for a fee, and bets on the games of play, contest and broadcast rooms.
// Every change is answered with the new holdings; a refusal comes before anything
// changes (the money requests with the service's error message, the bets in their answer).
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TKQLocalMoney
{
public:
    enum Kind { Gold = 1, Silver = 2, Copper = 3 };
    static constexpr qint64 StartGold = 1000, StartSilver = 100000, StartCopper = 100000000;
    // One gold is worth 100 silver, one silver 100 copper.
    static constexpr qint64 SilverPerGold = 100, CopperPerSilver = 100;
    // The fee of money sent to another user (the shipped rules' share), paid by the sender in
    // the kind he sends; a user sends at most half of what he holds of a kind.
    static constexpr qint64 SendFeePercent = 10;
    // The refusals of the money requests, as the service's error message: not enough of the
    // kind to exchange (ExchangeShort + kind - 1) or to send (SendShort + kind - 1), no such
    // receiver, an exchange or a sending that cannot be made, more than half of a kind sent
    // (SendTooMuch + kind - 1).
    static constexpr qint32 ExchangeShort = 8001, SendShort = 8004, NoReceiver = 8007, ExchangeFailed = 8008,
                            SendFailed = 8009, SendTooMuch = 8010;
    // The bets' answers: betting is closed, not enough of the kind (BetShort + kind - 1), the bet
    // cannot be made, already a bet on the other side, the number of bets allowed reached, a
    // player betting on his rival.
    static constexpr qint32 BetClosed = 12001, BetShort = 12002, BetFailed = 12005, BetOtherSide = 12006,
                            BetTooOften = 12007, BetOwnSide = 12008;
    static constexpr int BetsPerGame = 5;
    static constexpr qint32 BetKind = Copper, BetUnit = 100;
    // A room's bet state: none taken, open, closed.
    static constexpr qint32 BetsNone = 1, BetsOpen = 2, BetsClosed = 3;

    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    // Finds an account by user id (byId) or nickname: its user id, empty when none.
    using TFind = std::function<QString(bool byId, const QString& text)>;
    // Whether an account is a manager (managers neither send money nor bet).
    using TIsManager = std::function<bool(const QString& userId)>;
    // The users in a room now.
    using TRoomUsers = std::function<QStringList(qint32 rmid)>;

    explicit TKQLocalMoney(TSend send);
    void setUsers(TFind find, TIsManager manager, TRoomUsers roomUsers);

    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    qint64 balance(const QString& userId, qint32 kind) const;
    // Adds amount (negative: takes it) of the kind; false, and nothing changes, when the
    // holding would fall below 0.
    bool change(const QString& userId, qint32 kind, qint64 amount);
    // Whether change would take amount: the holding stays 0 or more and within 64 bits.
    bool fits(const QString& userId, qint32 kind, qint64 amount) const;
    // The holdings to the user (3001).
    void holdings(const QString& userId);

    // Bets on a room's game: open from its start, between its first and its second player
    // (as the bet dialog lists them), closed at its end and paid out by its result.
    void gameStarted(qint32 rmid, const QString& first, const QString& second);
    // winnerSide 1 or 2; 0 makes every bet void and gives it back.
    void gameOver(qint32 rmid, int winnerSide);
    // A user entering the room learns its bet state.
    void entered(qint32 rmid, const QString& userId);
    // The room went: bets still open are void (given back, each bettor told).
    void roomGone(qint32 rmid);
    qint32 betState(qint32 rmid) const;
    // The copper the books of bets still open hold (taken from the bettors, not paid out yet).
    qint64 staked() const;

private:
    struct THold
    {
        std::array<qint64, 3> kinds{StartGold, StartSilver, StartCopper};
    };
    struct TBet
    {
        QString userId;
        int side = 1;
        qint64 amount = 0;
    };
    struct TBook
    {
        QString first, second;
        qint32 state = BetsOpen;
        QList<TBet> bets;
        qint64 total() const;
        qint64 on(int side, const QString& userId = QString()) const;
    };

    THold& holdOf(const QString& userId);
    TKQSERObjectPtr holdWire(const QString& userId) const;
    void refuse(const QString& userId, qint32 code);
    void exchange(const QString& userId, qint32 from, qint32 to, const QString& amount);
    void sendMoney(const QString& userId, const QString& to, bool byId, qint32 kind, const QString& amount);
    void betInfo(const QString& userId, qint32 rmid);
    void bet(const QString& userId, qint32 rmid, qint32 side, qint32 kind, const QString& amount);
    void betChanged(qint32 rmid);
    void betAnswer(const QString& userId, qint32 rmid, qint32 side, qint32 kind, const QString& amount, qint32 code);

    TSend m_send;
    TFind m_find;
    TIsManager m_manager;
    TRoomUsers m_roomUsers;
    QMap<QString, THold> m_holds;
    QMap<qint32, TBook> m_books; // by room number
};
