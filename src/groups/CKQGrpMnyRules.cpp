/*
 * Checks the amounts typed into the group money window and builds its result texts and table rows.
 * The check functions return an empty string when the request may go out, otherwise the text to
 * show. Amount and fund texts go through amountOf or the same comma stripping, since they may
 * carry thousands separators. The contest rules are fetched through m_rules at each use and may be
 * absent, so each user of them has its own fallback. Refusal codes from a reply are turned into
 * texts separately from the local checks.
 */
#include "groups/CKQGrpMnyRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <cmath>

TKQGrpMnyRules::TPages TKQGrpMnyRules::pagesFor(bool moneyOperator, bool creator)
{
    TPages p;
    // A member with neither role gets these three pages, and fund stays false.
    if (!moneyOperator && !creator) {
        p.visible = {Donate, ContestWins, Consumption};
        return p;
    }
    p.fund = true;
    // Starts from all pages in their numeric order and takes out what the role lacks: a creator
    // who is no money operator loses ToMembers and ToOutsider, a money operator who is not the
    // creator loses Operator.
    for (int i = 0; i < PageCount; ++i) {
        const Page page = Page(i);
        if (!moneyOperator && (page == ToMembers || page == ToOutsider))
            continue;
        if (!creator && page == Operator)
            continue;
        p.visible << page;
    }
    return p;
}

// Reads "1,250,000" as 1250000. Commas are dropped wherever they stand, and a minus sign is
// accepted, so callers test the range themselves. On failure value is 0 and the result false.
bool TKQGrpMnyRules::amountOf(const QString& text, qint64& value)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    value = t.toLongLong(&ok);
    return ok;
}

QString TKQGrpMnyRules::moneyName(qint32 kind) const
{
    // Every kind other than 1 and 2 is named copper.
    return kind == 1 ? m_lang.MNY_GOLD : kind == 2 ? m_lang.MNY_SILVER : m_lang.MNY_COPPER;
}

QString TKQGrpMnyRules::checkDonation(const QString& amountText, qint64 ownCopper) const
{
    qint64 v = 0;
    if (!amountOf(amountText, v))
        return m_lang.MNY_MNYINPUTERROR;
    const TKQZRContestDftRuleObj* r = m_rules ? m_rules() : nullptr;
    const qint64 minimum = r ? r->pmt_vtgpmnymin : 0;
    // A unit of 0 or less would break the remainder below, so 1 is used, which divides every
    // amount.
    const qint64 unit = r && r->pmt_vtgpmnyunt > 0 ? r->pmt_vtgpmnyunt : 1;
    // With a minimum of 1000 and a unit of 500, 1200 is refused because 200 is left over, and 1500
    // passes. The test for v <= 0 is needed because the minimum is 0 when there are no rules.
    if (v < minimum || v % unit != 0 || v <= 0)
        return KQFillTemplate(m_lang.USGP_ERR_SDMNYTOGPVD,
                              {r ? r->pmt_vtgpmnymin_str : QString(), r ? r->pmt_vtgpmnyunt_str : QString()});
    // Giving away the whole own amount is allowed; only more than that is refused.
    if (v > ownCopper)
        return m_lang.USGP_SDMNY_OVFWSF;
    return QString();
}

QString TKQGrpMnyRules::checkDistribution(int receivers, const QString& amountText, const QString& fund) const
{
    if (receivers <= 0)
        return m_lang.USGP_MNY_ERRDSPNOUSER;
    qint64 v = 0;
    if (!amountOf(amountText, v))
        return m_lang.MNY_MNYINPUTERROR;
    if (v < 1 || v % DistributionUnit != 0)
        return m_lang.USGP_MNY_ERRDSPMYNOTFT;
    qint64 have = 0;
    // The amount is per receiver: 3 receivers at 2000 each need 6000, which a fund of 5000 does
    // not cover. The count is widened first so that the product is worked out in 64 bits. The
    // comparison is made only if the fund text can be read.
    if (amountOf(fund, have) && qint64(receivers) * v > have)
        return m_lang.USGP_MNY_ERRDSPMOVFLOW;
    return QString();
}

QString TKQGrpMnyRules::checkOutsider(bool byId, const QString& target, const QString& amountText,
                                      const QString& fund) const
{
    if (target.trimmed().isEmpty())
        return KQFillTemplate(
            m_lang.MSG_DATAEP_ERRIPT,
            {QStringLiteral("『 ") + (byId ? m_lang.CAP_USERID : m_lang.CAP_USNICK) + QStringLiteral(" 』")});
    const TKQZRContestDftRuleObj* r = m_rules ? m_rules() : nullptr;
    // Unreadable, too small, too large and uneven amounts share this one text, made from the rules
    // when they are there.
    const QString refusal = r ? r->get_GrpDspMnyToOthUs_ErrNote(m_lang) : m_lang.MNY_MNYINPUTERROR;
    QString t = amountText.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    // Parsed as 32 bits instead of through amountOf, so an amount beyond that range fails here and
    // gets the refusal text.
    const qint32 v = t.toInt(&ok);
    const qint32 unit = r && r->pmt_gpdpmnyothus_unit > 0 ? r->pmt_gpdpmnyothus_unit : 1;
    // Without rules an outsider payment is refused, whereas checkDonation goes on with defaults.
    // The test of r must stand before the maximum is read. The unit is also the smallest amount.
    if (!ok || !r || v < unit || v % unit != 0 || v > r->pmt_gpdpmnyothus_max)
        return refusal;
    qint64 have = 0;
    if (amountOf(fund, have)) {
        // The fee is paid on top and rounded to a whole number: 1000 at a rate of 0.05 costs 50,
        // so the fund needs 1050 and 1040 is refused. The message lists amount, fee and sum.
        const qint64 fee = qint64(std::llround(double(v) * r->mnyfe_gptous));
        if (have < v + fee)
            return m_lang.USGP_MNY_ERRDSPMOVFLOW + QStringLiteral(" < ") +
                   KQFillTemplate(m_lang.USGP_SDMNY_OVFCLR,
                                  {TKQGoUtils::to_splitMoneyStr(qint64(v)), TKQGoUtils::to_splitMoneyStr(fee),
                                   TKQGoUtils::to_splitMoneyStr(v + fee)}) +
                   QStringLiteral(">");
    }
    return QString();
}

QString TKQGrpMnyRules::donationRefusal(qint32 code) const
{
    // Code 13011 gets the same text as the own-money test in checkDonation; all other codes share
    // the general failure text.
    return code == 13011 ? m_lang.USGP_SDMNY_OVFWSF : m_lang.USGP_MNY_OPEFAIL;
}

QString TKQGrpMnyRules::donationDone(const TKQZRGroupRcMnyObj& r) const
{
    return KQFillTemplate(m_lang.USGP_MNY_SDMNYTOGRPOK,
                          {moneyName(r.sdmy_mytp), TKQGoUtils::to_splitMoneyStr(r.sdmy_count)});
}

QString TKQGrpMnyRules::outsiderDone(const TKQZRGroupDspMnyObj& r) const
{
    // The receiver's name is the first in the list, and first() must not be called on an empty
    // list, hence the plain success text.
    QString t = r.dpmny_uslst.isEmpty()
                    ? m_lang.MSG_OPE_OK
                    : KQFillTemplate(m_lang.USGP_MSG_DPMNYOTHUSOK,
                                     {TKQGoUtils::to_splitMoneyStr(r.dpmny_count), r.dpmny_uslst.first()});
    bool ok = false;
    const qint64 fee = r.dpmny_comm.toLongLong(&ok);
    // The fee arrives as text and is mentioned only when it reads as a number above 0.
    if (ok && fee > 0)
        t += QStringLiteral(" ( ") + KQFillTemplate(m_lang.MNY_COMMSIN, {TKQGoUtils::to_splitMoneyStr(fee)}) +
             QStringLiteral(" )");
    return t;
}

QString TKQGrpMnyRules::outsiderRefusal(qint32 code) const
{
    switch (code) {
    case 13001:
        return KQFillTemplate(m_lang.USGP_ERR_OPENORESULT, {m_lang.USGP_ERR_NOFDMNGER});
    case 13013:
        return KQFillTemplate(m_lang.USGP_ERR_OPENORESULT, {m_lang.USGP_ERR_MNYOFGRFD});
    case 13020:
        return m_lang.MSG_OPE_FAIL + QStringLiteral(" : ") + m_lang.ERR_ZRCT_CTPSUSNTEXT;
    case 13021: {
        const TKQZRContestDftRuleObj* r = m_rules ? m_rules() : nullptr;
        // Repeats the amount rules as checkOutsider words them; without rules nothing follows the
        // colon.
        return m_lang.MSG_OPE_FAIL + QStringLiteral(" : ") + (r ? r->get_GrpDspMnyToOthUs_ErrNote(m_lang) : QString());
    }
    default:
        return m_lang.ERR_ZRCT_INISCRSYS;
    }
}

QString TKQGrpMnyRules::namesText(const QStringList& names)
{
    QStringList parts;
    for (const QString& n : names)
        parts << QStringLiteral("【 ") + n + QStringLiteral(" 】");
    return parts.join(QStringLiteral("，"));
}

QStringList TKQGrpMnyRules::row(const TKQZRGroupRcMnyObj& r) const
{
    return {r.sdmy_usernick, moneyName(r.sdmy_mytp), TKQGoUtils::to_splitMoneyStr(r.sdmy_count), r.sdmy_dttm,
            r.sdmy_note};
}

QStringList TKQGrpMnyRules::row(const TKQZRGroupWinCntObj& r) const
{
    bool ok = false;
    const qint32 code = r.wct_cttp.toInt(&ok);
    // A numeric contest type is shown by its name, anything else as it came.
    return {r.wct_bchname,
            ok ? get_CntTypeNameStr(code) : r.wct_cttp,
            moneyName(r.wct_mytp),
            TKQGoUtils::to_splitMoneyStr(r.wct_count),
            r.wct_date,
            namesText(r.wct_uslst)};
}

QStringList TKQGrpMnyRules::row(const TKQZRGroupBetObj& r) const
{
    return {r.gpbet_usernick, moneyName(r.gpbet_mytp), TKQGoUtils::to_splitMoneyStr(r.gpbet_count), r.gpbet_dttm};
}

QStringList TKQGrpMnyRules::row(const TKQZRGroupCstmObj& r) const
{
    QString reason = r.gpctm_note;
    // Types 1 and 2 set the note into a sentence; for other types the note itself is the reason.
    if (r.gpctm_type == 1)
        reason = KQFillTemplate(m_lang.USGP_MNY_CTM_JNCNT, {r.gpctm_note});
    else if (r.gpctm_type == 2)
        reason = KQFillTemplate(m_lang.USGP_MNY_CTM_BET, {r.gpctm_note});
    return {moneyName(r.gpctm_mytp), TKQGoUtils::to_splitMoneyStr(r.gpctm_count), r.gpctm_dttm, reason};
}

// The receivers' names come from the caller and not from the record's own dpmny_uslst. A fee above
// 0 is added to the note in the same form as in outsiderDone.
QStringList TKQGrpMnyRules::row(const TKQZRGroupDspMnyObj& r, const QStringList& receivers) const
{
    QString note = r.dpmny_note;
    bool ok = false;
    const qint64 fee = r.dpmny_comm.toLongLong(&ok);
    if (ok && fee > 0)
        note += QStringLiteral(" ( ") + KQFillTemplate(m_lang.MNY_COMMSIN, {TKQGoUtils::to_splitMoneyStr(fee)}) +
                QStringLiteral(" )");
    return {moneyName(r.dpmny_mytp),
            TKQGoUtils::to_splitMoneyStr(r.dpmny_count),
            r.dpmny_dttm,
            r.dpmny_opuser,
            namesText(receivers),
            note};
}
