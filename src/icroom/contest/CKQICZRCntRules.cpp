#include "icroom/contest/CKQICZRCntRules.h"

#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "resources/CKQGOLangDic.h"

QString KQICCntRules::resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode)
{
    return KQCntGmRules::resultText(lang, winner, TKQICQiPu::get_GameOverString(resultCode));
}

qint32 KQICCntRules::overFlashId(qint32 winner, bool user1IsWhite, qint32 selfColour)
{
    if (winner == 3)
        return 7;
    if (winner != 1 && winner != 2)
        return -1;
    const qint32 winnerColour = (winner == 1) == user1IsWhite ? KQIC_WHITE : KQIC_BLACK;
    // Watchers and the winner see the winner's colour win; the loser sees his own loss.
    if (selfColour == 0 || selfColour == winnerColour)
        return winnerColour == KQIC_WHITE ? 2 : 1;
    return selfColour == KQIC_WHITE ? 5 : 4;
}

QString KQICCntRules::moveResultLine(const TKQGOLangDic& lang, qint32 result)
{
    switch (result) {
    case KQIC_MV_KINGTAKEN:
        return lang.MSG_CHSKILLKING;
    case KQIC_MV_CHECKMATE:
        return lang.MSG_CHSKINGBEDD;
    case KQIC_MV_STALEMATE:
        return lang.MSG_CHSBIHE;
    case KQIC_MV_VIOLATION:
        return lang.MSG_CHSOVRULE;
    case KQIC_MV_TERMINAL:
        return lang.MSG_CGMRULESEQ;
    default:
        return QString();
    }
}

QString KQICCntRules::title(const TKQGOLangDic& lang, const TitleInputs& in)
{
    return KQCntGmRules::title(lang, lang.ZRGM_RMTIT_IC, lang.CAP_WHITE, lang.CAP_BLACK, in);
}
