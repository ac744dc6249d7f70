#include "shell/rules/CKQRightTools.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

#include <QFontMetrics>

void TKQRightToolAttention::set(Button b, bool start)
{
    m_on[b] = start;
    m_count[b] = start ? kBlinkTicks : -1;
}

void TKQRightToolAttention::tick()
{
    for (int& c : m_count)
        if (c > 0)
            --c;
}

namespace KQRightTools {

void usWebScrLvAndIcImg(const TKQGoUserInfo* user, int chstype, const QString& iconFolder, QString& icon,
                        QString& level)
{
    icon.clear();
    level.clear();
    if (!user)
        return;
    QString file;
    if (!user->ustype_CanMnyZRCntRm()) {
        const int idx = user->usicon_GetListVWIconIdx();
        if (idx >= 400)
            file = iconFolder + QString::number(idx - 400) + QStringLiteral(".bmp");
    } else if (user->ustype_IsNormMng()) {
        file = iconFolder + QStringLiteral("-1.bmp");
    } else if (user->ustype_IsZRCntMng()) {
        file = iconFolder + QStringLiteral("-2.bmp");
    }
    const QString grade = user->get_UsScrLevelShowStr(chstype);
    if (!grade.isEmpty())
        level = QStringLiteral("【") + grade + QStringLiteral("】");
    if (!file.isEmpty())
        icon = TKQGoUtils::get_HtmlOnlyIMGString(file, true);
}

} // namespace KQRightTools

QString KQRightTools::fitCaption(const QString& caption, const QFontMetrics& fm, int width)
{
    if (fm.horizontalAdvance(caption) <= width)
        return caption;
    int best = -1, bestWidth = 0;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u' ')
            continue;
        const int w = qMax(fm.horizontalAdvance(caption.left(i)), fm.horizontalAdvance(caption.mid(i + 1)));
        if (best < 0 || w < bestWidth) {
            best = i;
            bestWidth = w;
        }
    }
    if (best < 0)
        return fm.elidedText(caption, Qt::ElideRight, width);
    return fm.elidedText(caption.left(best), Qt::ElideRight, width) + QLatin1Char('\n') +
           fm.elidedText(caption.mid(best + 1), Qt::ElideRight, width);
}
