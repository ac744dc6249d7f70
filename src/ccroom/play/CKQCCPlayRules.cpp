#include "ccroom/play/CKQCCPlayRules.h"

#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QSet>

using namespace KQPlayRoomRules;

QString KQCCPlayRules::verdictResult(qint32 resid)
{
    return resid == 3 ? QStringLiteral("SJT") : resid == 1 ? QStringLiteral("RJ-") : QStringLiteral("RJ+");
}

qint32 KQCCPlayRules::get_GmOverFlashID(const QString& result, qint32 localColour)
{
    const QString r = result.toUpper();
    if (r == QLatin1String("NOUSE"))
        return -1;
    if (r == QLatin1String("ST") || r == QLatin1String("SJT") || r == QLatin1String("SEQ"))
        return 7;
    static const QSet<QString> redWins = {QStringLiteral("RL+"), QStringLiteral("RM+"), QStringLiteral("RT+"),
                                          QStringLiteral("RR+"), QStringLiteral("RJ+")};
    if (redWins.contains(r))
        return localColour == 2 ? 4 : 3;
    return localColour == 1 ? 6 : 1;
}

QString KQCCPlayRules::frameTitle(const TKQGOLangDic& lang, const TitleInputs& in)
{
    const QString gap = QStringLiteral("   ");
    // "8 room, Xiangqi game", as the Go rooms' titles read.
    QString t = QString::number(in.roomId) + lang.USPOS_ROOMHD + QStringLiteral(", ") + lang.CAP_CPCCHS_AB +
                lang.USPOS_RMGM + gap;
    if (in.discussing)
        t += lang.FMT_FUPAN + gap;
    if (!in.blackLabel.isEmpty() && !in.fstLabel.isEmpty())
        t += in.blackLabel + QStringLiteral("【") + lang.CAP_BLACK + QStringLiteral("】") + QStringLiteral(" VS ") +
             in.fstLabel + QStringLiteral("【") + lang.CAP_RED + QStringLiteral("】   ");
    t += (in.gameType == 1 ? lang.FMT_GMCT : lang.FMT_GMFD) + gap;
    if (!in.result.isEmpty())
        t += TKQCCQiPu::get_GameOverString(in.result);
    return t;
}

QString KQCCPlayRules::startText(const TKQGOLangDic& lang, qint32 owncolour)
{
    // Red moves first.
    return (owncolour == 1 ? lang.GAME_RED : lang.GAME_BLACK) + QStringLiteral(", ") +
           (owncolour == 1 ? lang.GAME_READYGO : lang.GAME_READYOTHERGO);
}

QString KQCCPlayRules::nameLabel(const QString& nick, qint32 level)
{
    return nick + QStringLiteral(" ( ") + TKQGoUserInfo::getUserCCHSLevelString(level) + QStringLiteral(" )");
}

QString KQCCPlayRules::gameOverLine(const QString& result, qint32 moves, const QString& lastRuleText)
{
    QString line = TKQCCQiPu::get_GameOverString(result);
    if (moves >= 6 && !lastRuleText.isEmpty())
        line += QStringLiteral(" ( ") + lastRuleText + QStringLiteral(" )");
    return line;
}

bool KQCCPlayRules::showsRulePrompt(qint32 moves, const QString& prompt)
{
    return moves >= 6 && !prompt.isEmpty();
}

QString KQCCPlayRules::timeOutResult(const QString& usid, const QString& redId)
{
    return usid == redId ? QStringLiteral("RT-") : QStringLiteral("RT+");
}
