#pragma once
// The text utilities that take edit controls: memo and rich-edit lines, the money edit
// that regroups its digits, and the check for an empty input.

#include <QString>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextEdit;

class TKQGoUtilsWidgets
{
public:
    // Change handler of money edits (QLineEdit): regroups the text, caret at the end.
    static void LbEdt_ValChange(QObject* Sender);
    // True when the edit is empty after trimming; showmsg names the edit's label (the
    // QLabel whose buddy it is, else its accessible name).
    static bool chkEdtIptData_IsEmpty(const QLineEdit* edctrl, QString& showmsg);

    // The lines of a memo or rich edit joined by CR LF; isnostr tells whether any line
    // holds more than blanks (when none does, the text is empty).
    static QString get_MemoLinesString(const QPlainTextEdit* memoctrl, bool& isnostr);
    static QString get_RchEditLinesString(const QTextEdit* rchedtctrl, bool& isnostr);
    // Replaces (put) or extends (add) the control's lines with the lines of str.
    static void put_StringsToMemo(const QString& str, QPlainTextEdit* memoctrl);
    static void add_StringsToMemo(const QString& str, QPlainTextEdit* memoctrl);
    static void put_StringsToRchEdit(const QString& str, QTextEdit* rchedtctrl);
};
