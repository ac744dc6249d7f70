#pragma once
// Small helpers the lobby's dialogs share.
#include "core/CKQTextSafety.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <functional>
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

// The buttons of a game request or negotiation: agree (the default), ask again with
// changed terms (hidden until the dialog shows a proposal) and cancel. Agree runs
// `readAgree` then accepts; ask-again runs `readEdit` and ends the dialog with `retry`.
struct KQRequestButtons
{
    QPushButton* agree;
    QPushButton* edit;
    QPushButton* cancel;
};
inline KQRequestButtons KQMakeRequestButtons(QDialog* dlg, const QString& agreeText, const QString& editText,
                                             const QString& cancelText, std::function<void()> readAgree,
                                             std::function<void()> readEdit, int retry)
{
    KQRequestButtons b{new QPushButton(agreeText, dlg), new QPushButton(editText, dlg),
                       new QPushButton(cancelText, dlg)};
    b.agree->setDefault(true);
    b.edit->setVisible(false);
    QObject::connect(b.agree, &QPushButton::clicked, dlg, [dlg, readAgree] {
        readAgree();
        dlg->accept();
    });
    QObject::connect(b.edit, &QPushButton::clicked, dlg, [dlg, readEdit, retry] {
        readEdit();
        dlg->done(retry);
    });
    QObject::connect(b.cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    return b;
}

// The requester's and the accepter's names at either end of one row.
inline QHBoxLayout* KQRequestUsersRow(QLabel* requester, QLabel* accepter)
{
    auto* users = new QHBoxLayout;
    users->addWidget(requester);
    users->addStretch();
    users->addWidget(accepter);
    return users;
}

// A tool button that shows as much of its text as fits, ending in "…", and the whole
// text as its tip; text() stays the whole text.
class TKQElidedToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        const int room = width() - 12 - (opt.icon.isNull() ? 0 : opt.iconSize.width() + 4);
        opt.text = fontMetrics().elidedText(text(), Qt::ElideRight, qMax(room, 0));
        const QString tip = opt.text == text() ? QString() : KQPlainToolTip(text());
        if (toolTip() != tip)
            setToolTip(tip);
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
    }
};
