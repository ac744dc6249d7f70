#include "controls/CKQPlainText.h"

#include <QLabel>
#include <QWidget>

void KQSetPlainText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void KQSetPlainToolTip(QWidget* widget, const QString& text)
{
    if (widget)
        widget->setToolTip(KQPlainToolTip(text));
}

QString KQPlainTitle(const QString& text)
{
    // a doubled mark is shown as one mark
    QString out = text;
    return out.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void KQSetPlainTitle(QWidget* window, const QString& text)
{
    if (window)
        window->setWindowTitle(KQPlainTitle(text));
}

int KQPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, KQPlainTitle(title), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
