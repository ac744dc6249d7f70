/*
 * Moves text between Qt edit controls and strings, regroups money input and checks for empty
 * fields. Reading goes from the document's blocks through linesOf to joinLines; writing splits the
 * string with TKQGoUtils and adds line by line. Null controls are accepted throughout and do
 * nothing.
 */
#include "controls/CKQGoUtilsWidgets.h"

#include "core/CKQGoUtils.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Despite its name, isnostr becomes true when there is text. Blank lines between others are kept:
// a, empty, b gives a, CR LF, CR LF, b.
QString joinLines(const QStringList& lines, bool& isnostr)
{
    isnostr = false;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            isnostr = true;
    if (!isnostr)
        return QString();
    return lines.join(QStringLiteral("\r\n"));
}

// One entry per paragraph; wrapping on screen adds none.
QStringList linesOf(const QTextDocument* doc)
{
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

void appendLines(QPlainTextEdit* memo, const QString& str)
{
    for (const QString& line : TKQGoUtils::to_getStrLstBySplit(str))
        memo->appendPlainText(line);
}

// The caption of the label that names an edit.
QString labelOf(const QLineEdit* edit)
{
    // Searches the whole window, since the label need not be a sibling of the edit. The & that
    // marks the shortcut letter is removed from the copy.
    if (const QWidget* top = edit->window())
        for (const QLabel* label : top->findChildren<QLabel*>())
            if (label->buddy() == edit)
                return label->text().remove(QLatin1Char('&'));
    return edit->accessibleName();
}

} // namespace

void TKQGoUtilsWidgets::LbEdt_ValChange(QObject* Sender)
{
    auto* edit = qobject_cast<QLineEdit*>(Sender);
    if (!edit)
        return;
    const QString grouped = TKQGoUtils::to_splitMoneyStr(edit->text().remove(QLatin1Char(',')));
    // setText can bring the change handler in again; the text is then already grouped, and this
    // test ends the cycle.
    if (grouped != edit->text())
        edit->setText(grouped);
    edit->setCursorPosition(int(edit->text().size()));
}

bool TKQGoUtilsWidgets::chkEdtIptData_IsEmpty(const QLineEdit* edctrl, QString& showmsg)
{
    // A null edit counts as not empty, and showmsg stays untouched.
    if (!edctrl || !edctrl->text().trimmed().isEmpty())
        return false;
    showmsg = KQFillTemplate(KQLang().MSG_DATAEP_ERRIPT, {labelOf(edctrl)});
    return true;
}

QString TKQGoUtilsWidgets::get_MemoLinesString(const QPlainTextEdit* memoctrl, bool& isnostr)
{
    isnostr = false;
    if (!memoctrl)
        return QString();
    return joinLines(linesOf(memoctrl->document()), isnostr);
}

QString TKQGoUtilsWidgets::get_RchEditLinesString(const QTextEdit* rchedtctrl, bool& isnostr)
{
    isnostr = false;
    if (!rchedtctrl)
        return QString();
    return joinLines(linesOf(rchedtctrl->document()), isnostr);
}

void TKQGoUtilsWidgets::put_StringsToMemo(const QString& str, QPlainTextEdit* memoctrl)
{
    if (!memoctrl)
        return;
    memoctrl->clear();
    appendLines(memoctrl, str);
}

void TKQGoUtilsWidgets::add_StringsToMemo(const QString& str, QPlainTextEdit* memoctrl)
{
    if (memoctrl)
        appendLines(memoctrl, str);
}

void TKQGoUtilsWidgets::put_StringsToRchEdit(const QString& str, QTextEdit* rchedtctrl)
{
    if (!rchedtctrl)
        return;
    rchedtctrl->clear();
    QTextCursor cursor(rchedtctrl->document());
    bool first = true;
    for (const QString& line : TKQGoUtils::to_getStrLstBySplit(str, QStringLiteral("\r\n"))) {
        // The break goes before every line but the first, so no empty paragraph is left at the
        // end.
        if (!first)
            cursor.insertBlock();
        cursor.insertText(line);
        first = false;
    }
}
