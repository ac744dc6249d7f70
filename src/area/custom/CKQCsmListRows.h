#pragma once
// The list views of the custom contests' dialogs as widgets: the columns of a list kind
// (captions, widths, which hold numbers), rows with an empty first cell, the icons of
// users and logos in their cells, and the pairing rows (the current user's own drawn
// blue and bold). The texts and orders come from contest/CKQZRCsmListViews.
#include "contest/CKQZRCsmListViews.h"

#include <QImage>
#include <QStringList>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGoUserInfo;

namespace KQCsmListRows {

// The picture of a small list icon (users, logos); a null image for none.
using TIcon = std::function<QImage(qint32 idx)>;

// Sets the view's columns for a list of that kind and width.
void setColumns(QTreeWidget* view, const TKQGOLangDic& lang, TKQZRCsmListViews::TKind kind, int width,
                bool checks = false);
// Appends a row: the empty first cell, then the cells, centred.
QTreeWidgetItem* addRow(QTreeWidget* view, const QStringList& cells);
// Puts icon idx into the cell (nothing for a negative index or a missing picture).
void setIcon(QTreeWidgetItem* it, int col, qint32 idx, const TIcon& icon);
// Appends a pairing row: round, players and status, the players' icons and the winner's
// beside the status; a row in which the user plays is drawn blue and bold.
QTreeWidgetItem* addPairing(QTreeWidget* view, const TKQZRCntUsVsTableInfo& e, const TKQGoUserInfo* me,
                            const TIcon& icon);

} // namespace KQCsmListRows
