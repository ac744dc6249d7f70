#include "icroom/play/CKQICPlayRules.h"

#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QSet>

using namespace KQPlayRoomRules;

qint32 KQICPlayRules::winnerOf(const QString& result)
{
    static const QSet<QString> draws = {QStringLiteral("ST"), QStringLiteral("SJT"), QStringLiteral("SEQ"),
                                        QStringLiteral("WH+"), QStringLiteral("WH-")};
    static const QSet<QString> whiteWins = {QStringLiteral("WL+"), QStringLiteral("WM+"), QStringLiteral("WT+"),
                                            QStringLiteral("WR+"), QStringLiteral("WE+"), QStringLiteral("WJ+")};
    static const QSet<QString> blackWins = {QStringLiteral("WL-"), QStringLiteral("WM-"), QStringLiteral("WT-"),
                                            QStringLiteral("WR-"), QStringLiteral("WE-"), QStringLiteral("WJ-")};
    const QString r = result.toUpper();
    if (draws.contains(r))
        return 3;
    if (whiteWins.contains(r))
        return 1;
    if (blackWins.contains(r))
        return 2;
    return 0;
}

qint32 KQICPlayRules::get_GmOverFlashID(const QString& result, qint32 localColour)
{
    switch (winnerOf(result)) {
    case 3:
        return 7;
    case 1:
        return localColour == 2 ? 4 : 2;
    case 2:
        return localColour == 1 ? 5 : 1;
    default:
        return -1;
    }
}

QString KQICPlayRules::frameTitle(const TKQGOLangDic& lang, const TitleInputs& in)
{
    const QString gap = QStringLiteral("   ");
    QString t = QString::number(in.roomId) + lang.USPOS_ROOMHD + QStringLiteral(", ") + lang.CAP_CPICHS_AB +
                lang.USPOS_RMGM + gap;
    if (in.discussing)
        t += lang.FMT_FUPAN + gap;
    if (!in.fstLabel.isEmpty() && !in.blackLabel.isEmpty())
        t += in.fstLabel + QStringLiteral("【") + lang.CAP_WHITE + QStringLiteral("】") + QStringLiteral(" VS ") +
             in.blackLabel + QStringLiteral("【") + lang.CAP_BLACK + QStringLiteral("】   ");
    t += (in.gameType == 1 ? lang.FMT_GMCT : lang.FMT_GMFD) + gap;
    if (!in.result.isEmpty())
        t += TKQICQiPu::get_GameOverString(in.result);
    return t;
}

QString KQICPlayRules::startText(const TKQGOLangDic& lang, qint32 owncolour)
{
    return (owncolour == 2 ? lang.GAME_BLACK : lang.GAME_WHITE) + QStringLiteral(", ") +
           (owncolour == 2 ? lang.GAME_READYOTHERGO : lang.GAME_READYGO);
}

QString KQICPlayRules::nameLabel(const QString& nick, qint32 level)
{
    return nick + QStringLiteral(" ( ") + TKQGoUserInfo::getUserICHSLevelString(level) + QStringLiteral(" )");
}

qint32 KQICPlayRules::selfSide(bool playerRoom, const QString& ownId, const QString& whiteId, const QString& blackId)
{
    if (!playerRoom || ownId.isEmpty())
        return -1;
    if (ownId == blackId)
        return 2;
    if (ownId == whiteId)
        return 1;
    return -1;
}

QString KQICPlayRules::gameOverLine(const QString& result, const QString& ruleText)
{
    QString line = TKQICQiPu::get_GameOverString(result);
    if (!ruleText.isEmpty())
        line += QStringLiteral(" ( ") + ruleText + QStringLiteral(" )");
    return line;
}

QString KQICPlayRules::timeOutResult(const QString& usid, const QString& whiteId)
{
    return usid == whiteId ? QStringLiteral("WT-") : QStringLiteral("WT+");
}

bool KQICPlayRules::isTerminalMove(qint32 rst)
{
    return rst == KQIC_MV_KINGTAKEN || rst == KQIC_MV_VIOLATION || rst == KQIC_MV_STALEMATE ||
           rst == KQIC_MV_CHECKMATE || rst == KQIC_MV_TERMINAL;
}
