/*
 * Reads a numbered list of banned words once at construction, then tests chat text against it by
 * plain substring search, so a word also matches inside a longer one.
 */
#include "resources/CKQWordShield.h"

#include "resources/CKQDicFile.h"

#include <QLocale>

TKQWordShield::TKQWordShield(const QString& folder)
    : TKQWordShield(TKQDicFile::take(folder, QStringLiteral("wordshield.ini")))
{}

TKQWordShield::TKQWordShield(const TKQIniFile& ini) : lang_res(std::make_unique<TKQIniFile>(ini))
{
    read_WordShield();
    lang_res.reset();
}

TKQWordShield::~TKQWordShield() = default;

void TKQWordShield::read_WordShield()
{
    const QString section = QStringLiteral("KQWDSHD");
    const int count = TKQDicFile::boundCount(lang_res->ReadInteger(section, QStringLiteral("WDSHDCOUNT"), 0), MaxWords);
    for (int n = 1; n <= count; ++n)
        wdshd_list << lang_res->ReadString(section, "WDSHD" + QString::number(n), QString());
}

bool TKQWordShield::Is_InWordShield(const QString& text) const
{
    // The text is stripped and upper-cased before the search: "B a-d.ly" becomes "BADLY", which
    // contains the entry "bad".
    QString t = text;
    t.remove(u' ');
    if (t.isEmpty())
        return false;
    // A text of dashes alone is empty after this loop, and an empty text contains no non-empty
    // word.
    for (QChar c : {u'-', u'_', u'*', u'~', u'.'})
        t.remove(c);
    const QLocale locale;
    const QString upper = locale.toUpper(t);
    for (const QString& word : wdshd_list)
        if (!word.isEmpty() && upper.contains(locale.toUpper(word)))
            return true;
    return false;
}
