/*
 * Gives the record rooms their common look through one style sheet and two makers of push buttons,
 * of which `make_NavButton` builds on `make_Button` and then fixes the size.
 */
#include "goroom/CKQGoRecordRoomKit.h"

namespace KQRecordRoomKit {

// The rules with # reach only widgets whose object name matches, such as toolStrip, so renaming a
// widget loses its style. The button states weigh the same, so the later rule wins: a checked
// button under the mouse keeps the checked colour.
QString roomStyleSheet()
{
    return QStringLiteral(
        "QWidget#roomFrame { background: #dfe9f4; }"
        "QFrame#toolStrip { border-top: 1px solid #8daccc; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #f1f6fb, stop:1 #c6d8ea); }"
        "QFrame#boardPanel { background: #52636f; }"
        "QPushButton { color: #0f2d4a; border: 1px solid #86a9cc; border-radius: 3px; padding: 2px 8px; "
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d2e3f4); }"
        "QPushButton:hover { background: #eaf4ff; }"
        "QPushButton:checked { background: #8fb8e2; border-color: #4f7fae; }"
        "QPushButton:disabled { color: #9ba7b3; background: #e4e9ee; border-color: #c7d3df; }"
        "QGroupBox { border: 1px solid #98b3cf; border-radius: 4px; margin-top: 9px; background: #eef4fa; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1f4f86; }"
        "QTreeWidget, QTextEdit, QPlainTextEdit { background: #fbfdff; border: 1px solid #98b3cf; }"
        "QHeaderView::section { background: #d5e4f3; border: 0; border-right: 1px solid #aac1d8; padding: 2px; }"
        "QLabel#heading { color: #1f4f86; font-weight: bold; }");
}

QPushButton* make_Button(QWidget* parent, const char* name, const QString& caption, const QString& hint, bool checkable)
{
    // A parent that is not null owns the button and deletes it.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setMinimumHeight(26);
    return b;
}

QPushButton* make_NavButton(QWidget* parent, const char* name, const QString& symbol, const QString& hint)
{
    QPushButton* b = make_Button(parent, name, symbol, hint);
    // The fixed size also replaces the minimum height that `make_Button` set.
    b->setFixedSize(30, 26);
    return b;
}

} // namespace KQRecordRoomKit
