#include "ccroom/contest/CKQCCZRCntRules.h"

#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCQiPu.h"
#include "resources/CKQGOLangDic.h"

QString KQCCCntRules::moveResultLine(const TKQGOLangDic& lang, qint32 result)
{
    switch (result) {
    case KQCC_MV_KINGTAKEN:
        return lang.MSG_CHSKILLKING;
    case KQCC_MV_NOMOVE:
        return lang.MSG_CHSKINGBEDD;
    case KQCC_MV_RULELOSS:
        return lang.MSG_CHSOVRULE;
    case KQCC_MV_RULEDRAW:
        return lang.MSG_CGMRULESEQ;
    default:
        return QString();
    }
}

QString KQCCCntRules::resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode)
{
    return KQCntGmRules::resultText(lang, winner, TKQCCQiPu::get_GameOverString(resultCode));
}

qint32 KQCCCntRules::overFlashId(qint32 winner, bool user1IsRed, qint32 selfColour)
{
    if (winner == 3)
        return 7;
    if (winner != 1 && winner != 2)
        return -1;
    const bool redWon = (winner == 1) == user1IsRed;
    if (redWon)
        return selfColour == 2 ? 4 : 3;
    return selfColour == 1 ? 6 : 1;
}

QString KQCCCntRules::title(const TKQGOLangDic& lang, const TitleInputs& in)
{
    return KQCntGmRules::title(lang, lang.ZRGM_RMTIT_CC, lang.CAP_RED, lang.CAP_BLACK, in);
}
