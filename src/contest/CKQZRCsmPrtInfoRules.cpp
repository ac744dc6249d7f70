/*
 * Turns a contest record into display values and refusals, holding no state between calls. page()
 * starts from the common part of TKQZRCsmGrpInfoRules and then sets its own fields on top. The
 * other functions each build one text, row or message from their arguments.
 */
#include "contest/CKQZRCsmPrtInfoRules.h"

#include "contest/CKQZRContestInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

TKQZRCsmPrtInfoRules::TPage TKQZRCsmPrtInfoRules::page(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base,
                                                       const TKQGOLangDic& lang)
{
    using R = TKQZRCsmGrpInfoRules;
    TPage p;
    // Must come first: the next test reads ownSideVisible from the common part.
    R::fillCommon(p, rec, base, lang, lang.ZRCSMCT_TP_PSITRDT_N);
    // The organiser's money backs a champion named by his nickname.
    if (p.ownSideVisible)
        p.ownSide = rec.zrcsmct_owasgwin;
    p.rounds = QString::number(rec.zrcsmct_rndcount);
    // Only the first registration entry's mark counts; an empty list gives mark 0.
    const qint32 mark = rec.zrcsmct_rrgslist.isEmpty() ? 0 : rec.zrcsmct_rrgslist.first().csmctrgs_mark;
    p.limit = R::limitText(mark, lang);
    p.limitDetails = R::limitHasDetails(mark);
    p.registerBtn = rec.can_RgsCsmCt(0);
    // The on-behalf button does not follow the stage here: its sheet's tab does.
    p.mng.usRgs = true;
    return p;
}

QString TKQZRCsmPrtInfoRules::scoreText(qint32 tenths, QChar decimalPoint)
{
    // Widened so that negating the smallest qint32 cannot overflow. The sign is written apart
    // because -5 / 10 is 0 and would lose it.
    const qint64 v = tenths;
    const qint64 a = v < 0 ? -v : v;
    QString t = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10);
    if (a % 10 != 0)
        t += decimalPoint + QString::number(a % 10);
    return t;
}

QStringList TKQZRCsmPrtInfoRules::standingRow(const TKQZRCsmCntUserInfo& u, QChar decimalPoint)
{
    return {u.csmctuser_nick, scoreText(u.csmctuser_score, decimalPoint),
            u.csmctuser_seqnum == 0 ? QStringLiteral("-") : QString::number(u.csmctuser_seqnum)};
}

QString TKQZRCsmPrtInfoRules::injectTitle(qint64 total, const TKQGOLangDic& lang)
{
    QString head = lang.ZRCSMCT_JTMNYIF_CAP;
    // The placeholder is emptied, as the total follows in the brackets.
    head.replace(QStringLiteral("%1%"), QString());
    return head + QStringLiteral(" 【 ") + lang.CAP_BETTOTAL + QStringLiteral(" : ") +
           TKQGoUtils::to_splitMoneyStr(total) + QStringLiteral("】");
}

QString TKQZRCsmPrtInfoRules::championRefusal(const TKQZRCsmCntClrInfo& rec, const QString& champion,
                                              const TKQGOLangDic& lang)
{
    const QString c = champion.trimmed();
    if (c.isEmpty())
        return lang.ZRCSMCT_MSG_PTIJTMASWIN;
    // Only the first entry's limit is asked; without entries any non-empty name passes.
    if (!rec.zrcsmct_rrgslist.isEmpty() && !rec.zrcsmct_rrgslist.first().chk_UsInLmt_AsgUs(c))
        return lang.ZRCSMCT_MSG_PTIJTUSOTLT;
    return QString();
}
