#pragma once
// What the record rooms share in their looks: the style sheet of the room frames and
// the named push buttons they are built from.
#include <QPushButton>
#include <QString>

namespace KQRecordRoomKit {

// The style of a record room: a light blue frame, gradient buttons, framed lists.
QString roomStyleSheet();

// A named button with a caption and a hint; checkable when asked.
QPushButton* make_Button(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString(),
                         bool checkable = false);

// A small square button of the navigation strip (its caption a symbol).
QPushButton* make_NavButton(QWidget* parent, const char* name, const QString& symbol, const QString& hint);

} // namespace KQRecordRoomKit
