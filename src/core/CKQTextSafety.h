#pragma once
// The one place where outside texts are made safe:
// - HTML: text put into a page or fragment (nicknames, notes, ids, chat);
// - script strings: a text placed inside a double-quoted script string of an
//   unquoted onclick attribute, such as onclick=set_pm("<here>");
// - XML: text put into an XML document;
// - file names: a name made from outside text (player names, ids) for a file that
//   must stay inside its folder.

#include <QString>

// Escapes & < > " ' as HTML character references. Safe in text and in quoted attributes.
QString KQHtmlEscape(const QString& text);

// The blanks of an (already escaped) HTML text kept as the writer typed them: a blank
// between two other characters stays a breakable blank, so that a long line wraps in a
// narrow pane; every other blank (runs, leading and trailing) becomes &nbsp;.
QString KQHtmlKeepBlanks(const QString& html);

// A tooltip that shows text as it stands. Qt takes a tooltip that may be markup for
// rich text, and loads the pictures it names; such a text is escaped into a preformatted
// paragraph. Any other text is returned unchanged (Qt shows it as plain text).
QString KQPlainToolTip(const QString& text);

// Escapes a text for a double-quoted script string that stands in an unquoted HTML
// attribute: every ASCII character other than A-Z a-z 0-9 _ . - @ / : (and the two
// script line separators) becomes \uXXXX, so the attribute holds no blank, quote or
// angle bracket and the script gets the text intact. Other characters stay.
QString KQScriptStringEscape(const QString& text);

// Escapes & < > as XML requires; with quotes also " as &quot;. Characters XML 1.0
// cannot hold (C0 controls other than tab, LF and CR, U+FFFE, U+FFFF, unpaired
// surrogates) are left out, so the document stays readable.
QString KQXmlEscape(const QString& text, bool quotes = false);
// Element text as the XML writer writes it (& < > and " as references), a carriage
// return as "&#13;": a reader turns one written as it is into a line feed, so a CR LF in
// a cell would come back as LF alone. Characters XML 1.0 cannot hold are left out.
QString KQXmlText(const QString& text);

// A file name (no folder) made from any text: path separators, characters that file
// systems refuse (< > : " | ? * and control characters) become replacement; leading
// dots and blanks and trailing dots and blanks are dropped; the result is at most
// maxLength characters; an empty result or "." / ".." gives replacement alone.
QString KQSafeFileName(const QString& name, QChar replacement = QLatin1Char('_'), int maxLength = 200);

// True when path, made absolute and cleaned, lies inside folder (not folder itself).
bool KQIsPathInside(const QString& folder, const QString& path);
