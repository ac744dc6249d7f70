#pragma once
// The one way texts from outside (the server's, other users', a record's) reach a widget:
// labels, tooltips, list cells, window titles and message boxes show them as they stand.
// Qt takes a text that may be markup for rich text wherever a widget's format is left to
// it (labels, message boxes, tooltips) and loads the pictures such a text names; a window
// title treats "[*]" as the place of its modified mark.
#include "core/CKQTextSafety.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

class QLabel;
class QWidget;

// The label shows text as plain text from now on.
void KQSetPlainText(QLabel* label, const QString& text);

// The widget's tooltip shows text as it stands.
void KQSetPlainToolTip(QWidget* widget, const QString& text);

// A cell's tooltip (tree, list and table items, standard items: anything with
// setToolTip(column, text) or setToolTip(text)).
template <class Item>
void KQSetPlainCellToolTip(Item* item, int column, const QString& text)
{
    item->setToolTip(column, KQPlainToolTip(text));
}
template <class Item>
void KQSetPlainCellToolTip(Item* item, const QString& text)
{
    item->setToolTip(KQPlainToolTip(text));
}

// A window title that shows text as it stands (a "[*]" in it stays as written).
QString KQPlainTitle(const QString& text);
void KQSetPlainTitle(QWidget* window, const QString& text);

// A message box whose title and text show as they stand; returns the button chosen.
int KQPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Asks for a text with a question that shows as it stands; none when the user cancels.
std::optional<QString> KQPlainAskText(QWidget* parent, const QString& title, const QString& question,
                                      QLineEdit::EchoMode echo = QLineEdit::Normal);

// Asks to choose one of items (shown as they stand) with such a question; its index, -1
// when the user cancels.
int KQPlainAskItem(QWidget* parent, const QString& title, const QString& question, const QStringList& items);
