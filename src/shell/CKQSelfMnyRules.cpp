#include "shell/CKQSelfMnyRules.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

namespace {
bool isManaging(const TKQGoUserInfo& u)
{
    return u.ustype_IsNormMng() || u.ustype_IsZRCntMng();
}
} // namespace

bool TKQSelfMnyRules::readAmount(const QString& typed, qint64& amount)
{
    bool ok = false;
    amount = QString(typed).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    return ok;
}

QString TKQSelfMnyRules::checkTransfer(const TKQGOLangDic& lang, const TKQGoUserInfo& self, const QString& receiver,
                                       bool receiverIsManager, const QString& typed, qint64& amount)
{
    if (isManaging(self))
        return lang.MNY_ERRMNGOPEPMT;
    if (receiver.isEmpty() || typed.isEmpty())
        return lang.MNY_SENDREQERR;
    if (receiverIsManager)
        return lang.ERR_ZRADM_NOTAPPGM;
    if (!readAmount(typed, amount))
        return lang.MNY_MNYINPUTERROR;
    if (amount <= 0 || amount > self.omny_copp / 2)
        return lang.MNY_SENDREQERR;
    if (amount % 100 != 0)
        return lang.MNY_MNYSENDCPMSTUT;
    return QString();
}

QString TKQSelfMnyRules::checkConversion(const TKQGOLangDic& lang, const TKQGoUserInfo& self, const QString& typed,
                                         qint64& amount)
{
    if (isManaging(self))
        return lang.MNY_ERRMNGOPEPMT;
    if (!readAmount(typed, amount))
        return lang.MNY_MNYINPUTERROR;
    if (amount <= 0 || self.omny_gold < amount)
        return lang.MNY_TRSREQERR;
    return QString();
}

QString TKQSelfMnyRules::donationFailText(const TKQGOLangDic& lang, qint32 errcd)
{
    return errcd == ErrDonationOverflow ? lang.USGP_SDMNY_OVFWSF : lang.USGP_MNY_OPEFAIL;
}
