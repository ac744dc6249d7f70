#pragma once
// Small helpers the lobby's dialogs share.
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <initializer_list>

// Keeps the text of edit at most max characters long as the user types.
inline void KQLimitPlainText(QPlainTextEdit* edit, int max)
{
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, max] {
        const QString t = edit->toPlainText();
        if (t.size() > max) {
            const QSignalBlocker block(edit);
            edit->setPlainText(t.left(max));
            edit->moveCursor(QTextCursor::End);
        }
    });
}

// A row of buttons aligned to the right, as the dialogs end.
inline QHBoxLayout* KQButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}
