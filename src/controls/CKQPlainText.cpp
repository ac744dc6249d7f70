/*
 * Hands texts to Qt widgets so that nothing in them is read as markup. Labels and boxes are
 * switched to plain text, tooltips go through KQPlainToolTip, and titles through KQPlainTitle. The
 * setters ignore a null widget.
 */
#include "controls/CKQPlainText.h"

#include <QInputDialog>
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
    // The title "A[*]B" is set as "A[*][*]B", which Qt shows as "A[*]B".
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
    // Set before exec shows the box; left to itself, Qt would guess the format from the text.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

namespace {
// An input dialog whose title and question show as they stand.
void plainQuestion(QInputDialog& dlg, const QString& title, const QString& question)
{
    dlg.setWindowTitle(KQPlainTitle(title));
    dlg.setLabelText(question);
    // QInputDialog does not hand out its label, so it is looked up among the children, after
    // setLabelText so that it is there to be found.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);
}
} // namespace

std::optional<QString> KQPlainAskText(QWidget* parent, const QString& title, const QString& question,
                                      QLineEdit::EchoMode echo)
{
    QInputDialog dlg(parent);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextEchoMode(echo);
    plainQuestion(dlg, title, question);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

int KQPlainAskItem(QWidget* parent, const QString& title, const QString& question, const QStringList& items)
{
    QInputDialog dlg(parent);
    dlg.setComboBoxItems(items);
    dlg.setComboBoxEditable(false);
    plainQuestion(dlg, title, question);
    if (dlg.exec() != QDialog::Accepted)
        return -1;
    // The choice comes back as text and is looked up, so the items have to differ: equal ones all
    // give the index of the first.
    return int(items.indexOf(dlg.textValue()));
}
