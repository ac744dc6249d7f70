#include "area/custom/CKQCsmListRows.h"

#include "contest/CKQZRContestInfo.h"
#include "controls/CKQListColumns.h"
#include "controls/CKQListWidgetData.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

namespace KQCsmListRows {

void setColumns(QTreeWidget* view, const TKQGOLangDic& lang, TKQZRCsmListViews::TKind kind, int width, bool checks)
{
    const QList<TKQZRCsmListViews::TColumn> cols = TKQZRCsmListViews::columns(kind, width, checks);
    QStringList headers;
    for (const TKQZRCsmListViews::TColumn& c : cols)
        headers << (c.key && *c.key ? lang.get_TextByKey(QLatin1String(c.key)) : QString());
    view->setHeaderLabels(headers);
    for (int i = 0; i < cols.size(); ++i) {
        view->setColumnWidth(i, cols[i].width);
        TKQListWidgetData::setNumberColumn(view, i, cols[i].numbers);
    }
    KQListColumns::keepInside(view);
}

QTreeWidgetItem* addRow(QTreeWidget* view, const QStringList& cells)
{
    auto* it = new QTreeWidgetItem(view);
    for (int k = 0; k < cells.size(); ++k) {
        it->setText(k + 1, cells[k]);
        it->setTextAlignment(k + 1, Qt::AlignCenter);
    }
    return it;
}

void setIcon(QTreeWidgetItem* it, int col, qint32 idx, const TIcon& icon)
{
    if (idx < 0 || !icon)
        return;
    const QImage img = icon(idx);
    if (!img.isNull())
        it->setIcon(col, QIcon(QPixmap::fromImage(img)));
}

QTreeWidgetItem* addPairing(QTreeWidget* view, const TKQZRCntUsVsTableInfo& e, const TKQGoUserInfo* me,
                            const TIcon& icon)
{
    const QStringList cells = TKQZRCsmListViews::rowVtbIf(e);
    QTreeWidgetItem* it = addRow(view, cells);
    qint32 one = -1, two = -1, winner = -1;
    e.get_UserShowIconIdx(one, two, winner);
    setIcon(it, 2, one, icon);
    setIcon(it, 3, two, icon);
    setIcon(it, 4, winner, icon);
    if (me && TKQZRCsmListViews::isOwnPairing(e, me->user_id, me->user_nickname)) {
        for (int k = 1; k <= cells.size(); ++k) {
            QFont f = view->font();
            f.setBold(true);
            it->setFont(k, f);
            it->setForeground(k, QBrush(Qt::blue));
        }
    }
    return it;
}

} // namespace KQCsmListRows
