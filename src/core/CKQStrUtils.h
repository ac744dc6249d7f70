#pragma once
// Shared text routines. Positions are counted from 1; texts are UTF-16.

#include <QString>
#include <QStringList>
#include <initializer_list>

// Position of the last ch in str; 0 when str is empty, ch is the character 0, or
// ch does not occur.
int get_LastCharPos(const QString& str, QChar ch);

// Replaces what stands between the last opench of str and the first closech after it
// by insert; with keep the two delimiters stay, without they are dropped too. str
// unchanged when there is no such pair.
QString do_ReplaceBetweenChars(const QString& str, const QString& insert, QChar opench, QChar closech, bool keep);

// Splits str at the first sep: left before it, right after it (starting with sep when
// keepsep). False, outputs untouched, when str or sep is empty, sep is longer than str
// or does not occur.
bool get_SplitAtFirstStr(const QString& str, const QString& sep, bool keepsep, QString& left, QString& right);

// Fills list (emptied first) with the trimmed parts of str between the characters
// sep (single characters in every use); with keepsep each part before a separator
// keeps the separator's first character. An empty part between two separators stays;
// a rest after the last separator only when there is one. False for no list, an
// empty str or sep, and when sep does not occur (list then holds str untrimmed).
bool to_SplitStrToList(const QString& str, const QString& sep, bool keepsep, QStringList* list);

// Fills the placeholders "%1%" ... "%9%" of a language template with values, in one
// pass (a value holding a placeholder is not filled again); placeholders without a
// value stay as they are.
QString KQFillTemplate(const QString& tmpl, std::initializer_list<QString> values);
QString KQFillTemplate(const QString& tmpl, const QList<QString>& values);

// A sentence made of joined texts read as one: runs of blanks become one blank, no
// blank stands before ",", ".", ";", "!", "?" or ")" nor after "(", and the text is
// trimmed; line breaks stay. ("Black , you play first" -> "Black, you play first".)
QString KQTidySpaces(const QString& text);

// A text of the language file that follows another in a sentence ("you play first" after
// "Black, ") standing as a sentence of its own: its first letter upper case.
QString KQSentenceStart(const QString& text);
