/*
 * Checks the typed input of a transfer, a conversion and a group donation, and builds the texts
 * for the outcome. All three checks read the amount through readAmount. The transfer and
 * conversion checks stop at the first failure and answer its text, while the donation check
 * gathers its failures in one result. Nothing is kept between calls: balances, limits and texts
 * come in as arguments.
 */
#include "shell/rules/CKQSelfMnyRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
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
    // Commas are dropped wherever they stand, so 1,234 and 12,34 both read as 1234. Text that is
    // no number leaves 0 in amount.
    amount = QString(typed).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    return ok;
}

// The first three refusals return before amount is written, so the caller may use it only when the
// answer is empty.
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
    // At most half of the copper may go: with 1000 held, 500 passes and 600 is refused.
    if (amount <= 0 || amount > self.omny_copp / 2)
        return lang.MNY_SENDREQERR;
    // Only whole hundreds pass: 300 does, 250 does not.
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
    // Unlike a transfer, a conversion may take the whole balance and needs no round amount.
    if (amount <= 0 || self.omny_gold < amount)
        return lang.MNY_TRSREQERR;
    return QString();
}

QString TKQSelfMnyRules::donationFailText(const TKQGOLangDic& lang, qint32 errcd)
{
    switch (errcd) {
    case ErrDonationOverflow:
        return lang.USGP_SDMNY_OVFWSF;
    case ErrDonationNoGroup:
        return lang.USGP_SDMNY_GPNOEXT;
    default:
        return lang.USGP_MNY_OPEFAIL;
    }
}

// The group and the amount are checked independently, so one answer can report failures of both.
TKQSelfMnyRules::TDonation TKQSelfMnyRules::checkDonation(const TKQGOLangDic& lang, const TKQGoUserInfo& self,
                                                          const TKQZRContestDftRuleObj& rules,
                                                          const QString& typedGroup, const TGroupName& groupName,
                                                          const QString& typedAmount)
{
    TDonation d;
    bool isnum = false;
    const qint32 gpid = typedGroup.trimmed().toInt(&isnum);
    if (!isnum) {
        // An empty groupName function counts as an unknown group, since calling it would throw. A
        // group whose name is an empty string is still known; only a missing value leads to the
        // error.
        d.errors << lang.USGP_ERR_GPIDNMPT;
    } else if (const std::optional<QString> name = groupName ? groupName(gpid) : std::nullopt) {
        d.gpid = gpid;
        d.groupName = *name;
    } else {
        d.errors << KQFillTemplate(lang.USGP_ERR_GPIDNOTEXT, {QString::number(gpid)});
    }
    qint64 amount = 0;
    if (!readAmount(typedAmount, amount)) {
        d.errors << lang.MNY_MNYINPUTERROR;
    } else {
        // The unit is tested before the remainder is taken, because a remainder by zero is
        // undefined.
        if (amount < rules.pmt_vtgpmnymin || rules.pmt_vtgpmnyunt <= 0 || amount % rules.pmt_vtgpmnyunt != 0)
            d.errors << KQFillTemplate(lang.USGP_ERR_SDMNYTOGPVD, {rules.pmt_vtgpmnymin_str, rules.pmt_vtgpmnyunt_str});
        // The fraction is cut off: 1050 at a rate of 0.05 gives 52.5, so the fee is 52 and the
        // copper must cover 1102.
        const qint64 fee = qint64(double(amount) * rules.mnyfe_ustogp);
        const qint64 total = amount + fee;
        if (self.omny_copp < total)
            d.errors << lang.USGP_SDMNY_OVFWSF + QStringLiteral(" < ") +
                            KQFillTemplate(lang.USGP_SDMNY_OVFCLR,
                                           {TKQGoUtils::to_splitMoneyStr(amount), TKQGoUtils::to_splitMoneyStr(fee),
                                            TKQGoUtils::to_splitMoneyStr(total)}) +
                            QStringLiteral(">");
        // Set for every readable amount, even when errors were added above, so a filled sdcut does
        // not mean the donation passed.
        d.sdcut = QString::number(amount);
    }
    return d;
}

QString TKQSelfMnyRules::donationOkText(const TKQGOLangDic& lang, qint32 whatmy, const QString& amount, qint32 gpid,
                                        const QString& groupName, const QString& cmsnct, const QString& note)
{
    const QString kind = whatmy == 1 ? lang.MNY_GOLD : whatmy == 2 ? lang.MNY_SILVER : lang.MNY_COPPER;
    const QString group = groupName.isEmpty()
                              ? QString::number(gpid)
                              : groupName + QStringLiteral(" ( ") + lang.USGP_JNVT_VTGPID + QStringLiteral(" : ") +
                                    QString::number(gpid) + QStringLiteral(" )");
    QString text = KQFillTemplate(lang.USGP_SDMNY_MAIL, {QString(), group, TKQGoUtils::to_splitMoneyStr(amount), kind});
    bool charged = false;
    // Text that is no number parses as 0 and so adds no commission.
    if (cmsnct.toLongLong(&charged) > 0 && charged)
        text += QStringLiteral(" ( ") + KQFillTemplate(lang.MNY_COMMSIN, {TKQGoUtils::to_splitMoneyStr(cmsnct)}) +
                QStringLiteral(" )");
    if (!note.isEmpty())
        text += QStringLiteral(" 『 ") + note + QStringLiteral(" 』");
    return text;
}

QStringList TKQSelfMnyRules::memoBlock(const QStringList& texts, const QString& now)
{
    // Without texts there is no block at all, so no time line stands alone.
    if (texts.isEmpty())
        return {};
    return QStringList{QString(), QStringLiteral("===   ") + now + QStringLiteral("   ===")} + texts;
}
