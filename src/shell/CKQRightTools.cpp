#include "shell/CKQRightTools.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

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
