// The local server's user group: one sample group that every account joins at login
// (the first account to log in founds it), with a default branch and two more, group
// chat among the members online, the move of members between branches, which only
// the founder or a deputy may make, the list of groups, and board diagrams shared with
// the group or the hall. The founder appoints and revokes deputies and removes members;
// the founder and the deputies create and delete branches.
#pragma once

#include "CKQLocalMoney.h"

#include "protocol/CKQGONETSERMessage.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class TKQLocalGroup
{
public:
    // The group's, its branches' and its sample members' names become hostile texts.
    void useHostileNames();
    static constexpr qint32 Id = 400;
    static constexpr qint32 NotAllowed = 13001; // the requester may not do that
    static constexpr qint32 Logo = 3;           // the group's logo number (from 1)
    static constexpr qint32 TooManyBranches = 13016;
    static constexpr int DeputyLimit = 5;
    static constexpr int BranchLimit = 5;

    struct TMember
    {
        QString id, nick;
        qint32 branch = 0;
        QString role = QStringLiteral("100");
    };

    // Sends one message (type, operation) to a user when connected.
    using TSend = std::function<void(const QString& userId, qint32 type, qint32 op, const TKQGONETSERObject* body)>;
    // Whether a user is connected.
    using TOnline = std::function<bool(const QString& userId)>;

    TKQLocalGroup(TSend send, TOnline online);
    // Group mail goes into the receivers' group boxes through deliver.
    using TDeliver =
        std::function<void(const QString& from, const QString& to, const QString& title, const QString& content)>;
    void setMailDelivery(TDeliver deliver) { m_deliver = std::move(deliver); }
    // A user was taken into the group (his hall record follows).
    void setJoined(std::function<void(const QString& userId)> joined) { m_joined = std::move(joined); }
    // A member left the group or was removed from it (his hall record follows).
    void setLeft(std::function<void(const QString& userId)> left) { m_left = std::move(left); }
    // The accounts' money the fund takes from and gives to; without one the group keeps its own.
    void setMoney(TKQLocalMoney* money) { m_money = money ? money : &m_ownMoney; }

    // The fund: every account holds copper (StartCopper at first); members donate to the
    // fund, the money operator (the founder until he names another manager) gives from it
    // to members or to a user outside the group, and five histories list what happened.
    static constexpr qint64 StartCopper = TKQLocalMoney::StartCopper;
    static constexpr qint32 NotEnough = 13011, FundShort = 13013, NoSuchUser = 13020, BadAmount = 13021;
    static constexpr int PageSize = 28;
    // Finds an account by user id (byId) or nickname: its user id, empty when none.
    void setFindUser(std::function<QString(bool byId, const QString& text)> find) { m_findUser = std::move(find); }
    // The user's holdings (gold, silver, copper) to him.
    void holdings(const QString& userId);
    qint64 copper(const QString& userId) const { return m_money->balance(userId, TKQLocalMoney::Copper); }
    qint64 fund() const { return m_fund; }
    QString moneyOperator() const { return m_operator.isEmpty() ? m_founder : m_operator; }
    static constexpr qint32 MailFree = 3, MailFee = 1000; // as the shipped rules say

    // Group contests: a manager of the group, or of the branch, enters a branch of five
    // members into the group score contest (the fee from the fund, given back on
    // cancelling) or into a group league sub-contest with a roster of six; the group's
    // league records and its contest history are answered.
    static constexpr qint64 ScoreFee = 400000; // a level-1 branch's fee, as the shipped rules say
    static constexpr int ScoreLineup = 5, LeagueRoster = 6;
    // Four more sample members in the North branch, never online, who play Go at 1500:
    // with the first sample member, a line-up of five. The fund then holds ContestFund.
    static constexpr qint64 ContestFund = 1000000;
    void addContestSamples();
    QStringList scoreLineup(qint32 branch) const { return m_scoreEntries.value(branch); }
    // The group score contest starts its first round: every branch entered meets the branch
    // of a rival group, each of its five players one of the rival's, and the round (its
    // pairings with their games) goes to the members online. The id of the contest of a
    // branch's game and level.
    void startScoreRound();
    // With it on, a branch's round starts as soon as the branch is entered (the round is
    // otherwise started by startScoreRound).
    void setScoreRoundAtEntry(bool on) { m_scoreRoundAtEntry = on; }
    static QString scoreContestId(qint32 chstype, qint32 level);
    static constexpr qint32 RivalGroup = 401, RivalBranch = 1;

    static const QList<qint32>& requests();
    // A user logs in: a member from now on (true when new); one who left or was removed
    // stays out.
    bool join(const QString& userId, const QString& nick);
    // Whether a user left the group or was removed from it.
    bool hasLeft(const QString& userId) const { return m_gone.contains(userId); }
    // The own group goes to him, the news of a new member to the others.
    void welcome(const QString& userId, bool isNew);
    void handle(const QString& userId, const TKQGONETSERMessage& m);
    // A group chat line (its body as the client sends it, the sender's id set) to every
    // member online.
    void chat(qint32 op, const TKQGONETSERObject* body);
    // The role flags of a user as the user record carries them ("000000" for none).
    QString typeFlags(const QString& userId) const;
    bool isMember(const QString& userId) const { return m_members.contains(userId); }
    const TMember* member(const QString& userId) const;
    // Applications to join, by applicant: nickname, note and date.
    struct TApplication
    {
        QString nick, note, date;
    };
    const QMap<QString, TApplication>& applications() const { return m_apps; }

private:
    // A member as the group messages carry him, online as his connection is.
    TKQSERObjectPtr memberWire(const TMember& m) const;
    TKQSERObjectPtr branchWire(qint32 id) const;
    void sharedDiagram(const QString& userId, const TKQTrsBodyReader& body);
    bool isFounder(const QString& userId) const { return userId == m_founder; }
    bool isManager(const QString& userId) const;
    void moveMembers(const QString& userId, const TKQTrsBodyReader& body);
    void setDeputies(const QString& userId, const TKQTrsBodyReader& body, bool on);
    void tickOff(const QString& userId, const TKQTrsBodyReader& body);
    // A member leaves of his own will (the founder may not while he founds it).
    void leave(const QString& userId, const TKQTrsBodyReader& body);
    void gone(const QStringList& ids);
    void createBranch(const QString& userId, const TKQTrsBodyReader& body);
    void deleteBranch(const QString& userId, const TKQTrsBodyReader& body);
    void setBranchManager(const QString& userId, const TKQTrsBodyReader& body);
    void renameBranch(const QString& userId, const TKQTrsBodyReader& body);
    void groupMail(const QString& userId, const TKQTrsBodyReader& body);
    void lists(const QString& userId);
    void apply(const QString& userId, const TKQTrsBodyReader& body);
    void answerApplication(const QString& userId, const TKQTrsBodyReader& body);
    TKQSERObjectPtr ownGroupWire() const;
    void donate(const QString& userId, const TKQTrsBodyReader& body);
    void history(const QString& userId, qint32 op, const TKQTrsBodyReader& body);
    void distribute(const QString& userId, const TKQTrsBodyReader& body);
    void toOutsider(const QString& userId, const TKQTrsBodyReader& body);
    void chooseOperator(const QString& userId, const TKQTrsBodyReader& body);
    void fundChanged();
    // May enter branch for the group: the founder, a deputy, or the branch's manager.
    bool mayEnter(const QString& userId, qint32 branch) const;
    // The ids of the body's list, when each is a member of branch and none is repeated.
    std::optional<QStringList> branchMembers(const TKQTrsBodyReader& ids, qint32 branch) const;
    void scoreRegister(const QString& userId, const TKQTrsBodyReader& body);
    void scoreCancel(const QString& userId, const TKQTrsBodyReader& body);
    void leagueEnter(const QString& userId, const TKQTrsBodyReader& body);
    void leagueRoster(const QString& userId, const TKQTrsBodyReader& body);
    void leagueRecords(const QString& userId, const TKQTrsBodyReader& body);
    void contestHistory(const QString& userId, const TKQTrsBodyReader& body);
    void refuse(const QString& userId, qint32 op, qint32 code);
    void toMembers(qint32 type, qint32 op, const TKQGONETSERObject* body, const QString& except = QString());

    TSend m_send;
    TOnline m_online;
    QString m_name = QStringLiteral("Local Go Club");
    QMap<qint32, QString> m_branches; // id -> name (0 is the default branch)
    QMap<qint32, qint32> m_branchKind, m_branchLevel;
    QMap<QString, TMember> m_members;
    QString m_founder;
    qint32 m_diagrams = 0; // diagram ids given so far
    qint64 m_fund = 100000;
    TDeliver m_deliver;
    QMap<QString, TApplication> m_apps;
    std::function<void(const QString&)> m_joined;
    std::function<QString(bool, const QString&)> m_findUser;
    TKQLocalMoney m_ownMoney;
    TKQLocalMoney* m_money = &m_ownMoney;
    std::function<void(const QString&)> m_left;
    QSet<QString> m_gone; // left or removed: not taken in again at login
    QString m_operator;
    struct TDonation
    {
        QString id, nick, amount, date, note;
    };
    struct TDistribution
    {
        QString amount, date, by, fee, note;
        QStringList to;
    };
    QMap<qint32, QStringList> m_scoreEntries; // branch -> line-up
    bool m_scoreRoundAtEntry = false;
    void sendScoreRound(qint32 branch, const QStringList& lineup);
    struct TLeagueEntry
    {
        QString root;
        qint32 branch = 0;
        QStringList roster;
    };
    QMap<QString, TLeagueEntry> m_leagueEntries; // sub-contest id -> entry
    QList<TDonation> m_received;                 // newest first
    QList<TDistribution> m_distributions;        // newest first
};
