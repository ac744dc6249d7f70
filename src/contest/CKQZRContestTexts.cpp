/*
 * Turns result and type numbers into display texts taken from the language dictionary the caller
 * passes in, keeping no state; group pairings hand their undecided results on to the game texts,
 * so both read alike.
 */
#include "contest/CKQZRContestTexts.h"

#include "resources/CKQGOLangDic.h"

QString TKQZRContestTexts::gameResultWeb(qint32 winner, const QString& nick1, const QString& nick2,
                                         const TKQGOLangDic& lang)
{
    switch (winner) {
    case 1:
        return nick1;
    case 2:
        return nick2;
    case 3:
        return lang.VRGM_RESTSTDOFF;
    case 4:
        return lang.VRGM_RESTNOUSE;
    default:
        return QString();
    }
}

QString TKQZRContestTexts::pairResultWeb(qint32 winner, const QString& group1, const QString& group2,
                                         const TKQGOLangDic& lang)
{
    // The dictionary text is copied before the replacement, so the shared template keeps its %1%
    // for the next call.
    if (winner == 1 || winner == 2)
        return QString(lang.ZRGM_WINNAME_CNT).replace(QStringLiteral("%1%"), winner == 1 ? group1 : group2);
    // Only 3 and 4 are passed on, and those results don't use the nicknames, so empty ones will
    // do.
    return winner == 3 || winner == 4 ? gameResultWeb(winner, QString(), QString(), lang) : QString();
}

QString TKQZRContestTexts::csmContestType(qint32 cttype, const TKQGOLangDic& lang)
{
    switch (cttype) {
    case 11:
        return lang.ZRCSMCT_TP_PSFANQI_N;
    case 12:
        return lang.ZRCSMCT_TP_PSDBSDT_N;
    case 13:
        return lang.ZRCSMCT_TP_GRPDSDT_N;
    case 14:
        return lang.ZRCSMCT_TP_GRPPCHG_N;
    case 15:
        return lang.ZRCSMCT_TP_PSITRDT_N;
    case 16:
        return lang.ZRCSMCT_TP_PSPLG_N;
    default:
        return QString();
    }
}
