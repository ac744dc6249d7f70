#pragma once
// The checks of the own-money dialog, apart from its window: what a transfer or a
// conversion may send, and the text of a refused group donation. Amounts are typed
// with thousands separators.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TKQGOLangDic;
class TKQGoUserInfo;
class TKQZRContestDftRuleObj;

class TKQSelfMnyRules
{
public:
    // The refusal answered when the donation exceeds the user's copper.
    static constexpr qint32 ErrDonationOverflow = 13011;
    // The refusal of a donation to a group that does not exist.
    static constexpr qint32 ErrDonationNoGroup = 13012;

    // The outcome of the donation page's check.
    struct TDonation
    {
        QStringList errors; // all failures, in the order of the checks
        qint32 gpid = -1;   // the group, when it is known
        QString groupName;  // its name, when it is known
        QString sdcut;      // the amount without separators
    };
    // The group name by number, or nothing for an unknown group.
    using TGroupName = std::function<std::optional<QString>(qint32 gpid)>;
    static TDonation checkDonation(const TKQGOLangDic& lang, const TKQGoUserInfo& self,
                                   const TKQZRContestDftRuleObj& rules, const QString& typedGroup,
                                   const TGroupName& groupName, const QString& typedAmount);
    // The memo text of an accepted donation; groupName empty for an unknown group.
    static QString donationOkText(const TKQGOLangDic& lang, qint32 whatmy, const QString& amount, qint32 gpid,
                                  const QString& groupName, const QString& cmsnct, const QString& note);
    // The memo lines of a message block: an empty line, the time line, then the texts.
    static QStringList memoBlock(const QStringList& texts, const QString& now);

    // A typed amount without separators, or false when it is no 64-bit integer.
    static bool readAmount(const QString& typed, qint64& amount);
    // The error text of a copper transfer, or empty when it may be sent (amount set).
    // receiverIsManager: the hall lists the typed receiver as a manager.
    static QString checkTransfer(const TKQGOLangDic& lang, const TKQGoUserInfo& self, const QString& receiver,
                                 bool receiverIsManager, const QString& typed, qint64& amount);
    // The error text of a gold-to-copper conversion, or empty (amount set).
    static QString checkConversion(const TKQGOLangDic& lang, const TKQGoUserInfo& self, const QString& typed,
                                   qint64& amount);
    // The memo text of a refused group donation.
    static QString donationFailText(const TKQGOLangDic& lang, qint32 errcd);
};
