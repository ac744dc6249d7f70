#include "groups/CKQGrpCntTexts.h"

#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

namespace {
QString result(const TKQGOLangDic& lang, qint32 winner, const QString& own, const QString& other)
{
    switch (winner) {
    case 1:
        return KQFillTemplate(lang.ZRGM_WINNAME_CNT, {own});
    case 2:
        return KQFillTemplate(lang.ZRGM_WINNAME_CNT, {other});
    case 3:
        return lang.VRGM_RESTSTDOFF;
    case 4:
        return lang.VRGM_RESTNOUSE;
    default:
        return QString();
    }
}
} // namespace

QString KQBchUsGmResult(const TKQGOLangDic& lang, const TKQBchUsGmInfo& game)
{
    return result(lang, game.gmwinner, game.bchus_nick, game.chgus_nick);
}

QString KQBchRoundResult(const TKQGOLangDic& lang, const TKQBchCntGmInfo& round, const QString& otherGroupName)
{
    return result(lang, round.gmwinner, round.bch_name, otherGroupName);
}
