#pragma once
// The checks of the own-money dialog, apart from its window: what a transfer or a
// conversion may send, and the text of a refused group donation. Amounts are typed
// with thousands separators.
#include <QString>

class TKQGOLangDic;
class TKQGoUserInfo;

class TKQSelfMnyRules
{
public:
    // The refusal answered when the donation exceeds the user's copper.
    static constexpr qint32 ErrDonationOverflow = 13011;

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
