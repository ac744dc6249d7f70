#pragma once
// Small helpers the lobby's dialogs share.
#include <QPlainTextEdit>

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
