#pragma once
// What the group money window decides without its controls: the pages a member sees
// by his role, the checks of a donation, a distribution to members and one to a user
// outside the group, the texts of the answers, and the rows of the five fund histories.
#include "protocol/CKQUsGrpInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQGOLangDic;
class TKQZRContestDftRuleObj;

class TKQGrpMnyRules
{
public:
    enum Page {
        Donate,
        Received,
        ContestWins,
        Bets,
        Consumption,
        Distributions,
        ToMembers,
        ToOutsider,
        Operator,
        PageCount
    };
    static constexpr int DistributionUnit = 100;
    static constexpr int DonationNoteLimit = 60, OutsiderNoteLimit = 30;

    // The pages shown and whether the fund is shown.
    struct TPages
    {
        QList<Page> visible;
        bool fund = false;
    };
    static TPages pagesFor(bool moneyOperator, bool creator);

    TKQGrpMnyRules(const TKQGOLangDic& lang, std::function<const TKQZRContestDftRuleObj*()> rules)
        : m_lang(lang)
        , m_rules(std::move(rules))
    {}

    // A money text without its separators as a whole number, or false.
    static bool amountOf(const QString& text, qint64& value);

    // The message refusing the check, empty when the request may go out.
    QString checkDonation(const QString& amountText, qint64 ownCopper) const;
    QString checkDistribution(int receivers, const QString& amountText, const QString& fund) const;
    QString checkOutsider(bool byId, const QString& target, const QString& amountText, const QString& fund) const;

    // The answers' texts.
    QString donationRefusal(qint32 code) const;
    QString donationDone(const TKQZRGroupRcMnyObj& r) const;
    QString outsiderDone(const TKQZRGroupDspMnyObj& r) const;
    QString outsiderRefusal(qint32 code) const;

    // A list of names as the histories show it.
    static QString namesText(const QStringList& names);
    // The history rows, first cell the item's caption. Distribution receivers are given
    // as they should be shown (nicknames where known).
    QStringList row(const TKQZRGroupRcMnyObj& r) const;
    QStringList row(const TKQZRGroupWinCntObj& r) const;
    QStringList row(const TKQZRGroupBetObj& r) const;
    QStringList row(const TKQZRGroupCstmObj& r) const;
    QStringList row(const TKQZRGroupDspMnyObj& r, const QStringList& receivers) const;

private:
    QString moneyName(qint32 kind) const;
    const TKQGOLangDic& m_lang;
    std::function<const TKQZRContestDftRuleObj*()> m_rules;
};
