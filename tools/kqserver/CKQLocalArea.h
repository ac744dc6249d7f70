// The contest area of the local server: at login each user gets his contest scores,
// the registration counts and the area's nine lists (a personal score contest of each
// game and a custom contest of each type); the user registers for and leaves the score
// contests and the double-score contests of the three games, with the refusals of a
// second registration and of leaving without one. When two users wait in the score
// contest (or the double-score contest) of a game, the server pairs them: their game
// gets a contest room (through the server's contest games), the new round of that
// game's contest (or the new double-score contest) reaches everyone with the game and
// its room, and the game's end changes its row for everyone and, for the two players,
// their contest scores and their part in the round (their double-score result). Sample data for
// trying the area, not a contest service.
#pragma once

#include "CKQLocalHall.h"
#include "protocol/CKQGONETSERMessage.h"

#include <QHash>
#include <QPair>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A contest game's sixteen fields as the area's lists carry them.
struct TKQLocalGameRow
{
    QString id;
    qint32 rmid = 0;
    QString first, firstNick;
    qint32 firstScore = 0;
    QString second, secondNick;
    qint32 secondScore = 0;
    qint32 status = 4, winner = -1; // waiting, no winner
    QString score;
};
// Appends the game's sixteen fields to seq.
void KQLocalGameFields(TKQGONETSERSequenceObject& seq, const TKQLocalGameRow& g);

class TKQLocalMoney;

class TKQLocalArea
{
public:
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TEveryone = std::function<QStringList()>;
    using TLog = std::function<void(const QString&)>;

    // Opens the contest room of a paired game for its two players and gives its number
    // (0: the game stays without a room).
    using TOpenGame = std::function<qint32(qint32 chstype, const QString& contestId, const QString& gameId,
                                           const QStringList& players)>;

    TKQLocalArea(TSend send, TEveryone online, TLog log);
    void set_OpenGame(TOpenGame open) { m_openGame = std::move(open); }
    // The accounts the registration fees are taken from (copper, by the shipped fee tables of
    // the registration's grade); without them registrations are free.
    void set_Money(TKQLocalMoney* money) { m_money = money; }
    // A registration's fee: kind 0 the score contest (at the registered grade), 1 the
    // double-score contest (at the grade of the user's score); in copper.
    qint64 fee(const QString& userId, int kind, qint32 chstype, qint32 grade) const;
    // Appends the custom contests held elsewhere and their games with rooms to the
    // lists of a login.
    using TCustomLists = std::function<void(TKQGONETSERSequenceObject& contests, TKQGONETSERSequenceObject& games)>;
    void set_CustomLists(TCustomLists lists) { m_customLists = std::move(lists); }

    // The requests the area sends.
    static const QList<qint32>& requests();
    // Refusal codes: a second registration, leaving without one, an unknown game, not
    // enough copper for the fee.
    static constexpr qint32 kAlreadyIn = 15006, kNotIn = 15013, kNoSuchGame = 15005, kCopperShort = 15016;
    // The contest scores every account has here (above the shipped minimums).
    static constexpr qint32 kScoreGo = TKQLocalUser::kBaseScores[0], kScoreCChs = TKQLocalUser::kBaseScores[1],
                            kScoreIChs = TKQLocalUser::kBaseScores[2];

    void loggedIn(const QString& userId);
    void loggedOut(const QString& userId);
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    // Who waits in a contest: kind 0 the score contest, 1 the double-score one.
    QStringList waiting(int kind, qint32 chstype) const { return m_waiting[kind].value(chstype); }
    // The id of the score contest of a game, and of its paired round's game (kind 0
    // the score contest, 1 the last double-score pairing).
    static QString scoreContestId(qint32 chstype);
    // The begin date and time in the ids of the server's contests: its start.
    static QString startStamp();
    // The id of the area's sample custom contest of a contest code: sample1 organises
    // it, and it began at the server's start.
    static QString sampleCustomId(qint32 code);
    QString pairedGame(qint32 chstype, int kind = 0) const { return m_paired[kind].value(chstype); }
    // The double-score contest of one pairing: each is a contest with its one game.
    static QString doubleContestId(qint32 chstype, qint32 serial);
    // The score change of a won and of a lost game: of the score contests, and twice
    // that in the double-score contests.
    static constexpr qint32 kScoreStep = 16, kDoubleScoreStep = 2 * kScoreStep;
    // The game of a paired round ended: winnerId one of its players, empty for a draw.
    // The row of the game changes for everyone, the players' scores and their round
    // follow (in a double-score contest their own result, and the contest closes for
    // everyone). False when the game is none of the area's or over already.
    bool gameOver(const QString& gameId, const QString& winnerId, const QString& score);
    // A user's contest score of a game here.
    qint32 score(const QString& userId, qint32 chstype) const;
    // Told of every change of a user's contest score, for the records that carry it.
    using TScoreChanged = std::function<void(const QString& userId, qint32 chstype, qint32 score)>;
    void set_ScoreChanged(TScoreChanged changed) { m_scoreChanged = std::move(changed); }

private:
    void reply(const QString& userId, qint32 op, TKQSERObjectPtr body);
    void toAll(qint32 op, const TKQGONETSERObject* body);
    void registerFor(const QString& userId, int kind, qint32 chstype, qint32 grade);
    void leave(const QString& userId, int kind, qint32 chstype);
    void countChanged(qint32 chstype, qint32 grade);
    // Two waiting users of a contest of the kind are paired; their game gets a room.
    void pairIfTwo(int kind, qint32 chstype);
    TKQSERObjectPtr initialLists() const;

    TSend m_send;
    TEveryone m_online;
    TLog m_log;
    QHash<qint32, QStringList> m_waiting[2];
    QHash<QString, qint32> m_grades;    // the grade each user registered with
    QHash<qint32, QString> m_paired[2]; // the game id of a game's last pairing, by kind
    struct TGame
    {
        int kind = 0; // 0 score, 1 double-score
        QString contestId;
        qint32 chstype = 0;
        QString first, second;
        qint32 rmid = 0;
        bool over = false;
    };
    QHash<QString, TGame> m_games;   // the paired games by id
    QHash<QString, qint32> m_scores; // "user/chess type" once changed by a game
    TOpenGame m_openGame;
    TScoreChanged m_scoreChanged;
    TCustomLists m_customLists;
    TKQLocalMoney* m_money = nullptr;
    QHash<QPair<QString, int>, qint64> m_paid[2]; // (user, chess type) -> the fee he paid while waiting
    // The fee paid for a registration back to its user; the amount.
    qint64 refund(const QString& userId, int kind, qint32 chstype);
    // The user's money after a change as the answers carry it: gold, silver, copper.
    void appendHoldings(TKQGONETSERSequenceObject& seq, const QString& userId) const;
    qint32 m_round = 0;
};
