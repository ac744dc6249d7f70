#pragma once
// Small helpers the lobby's dialogs share.
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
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
        if (toolTip() != text())
            setToolTip(opt.text == text() ? QString() : text());
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
    }
};
