/*
 * Keeps an INI file as a list of raw lines, so that saving gives back comments, blank lines and
 * unparsed text along with the edits. Loading sorts each line into section, key or other; an index
 * of line numbers, built on the first lookup, then finds lines by folded name. Values are not
 * stored apart but cut from the raw line on each read. An edit that adds or removes lines marks
 * the index stale, and the next lookup rebuilds it. Nothing reaches the disk until UpdateFile.
 */
#include "platform/CKQIniFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b).toString();
}

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

// Parses a whole decimal number with optional sign and surrounding blanks.
bool parseNumber(const QString& text, qint64& out)
{
    QString t = trimBlanks(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    // Base 10 refuses "0x10", and a number beyond 64 bits clears ok too; out then keeps what the
    // caller put there.
    qint64 v = t.toLongLong(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

} // namespace

TKQIniFile::TKQIniFile(const QString& fileName) : TKQIniFile(fileName, -1) {}

TKQIniFile::TKQIniFile(const QString& fileName, qint64 maxBytes) : m_fileName(fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Read one byte past the limit: a file that grows while it is read is caught too.
    QByteArray bytes = maxBytes < 0 ? f.readAll() : f.read(maxBytes + 1);
    // With maxBytes 100 up to 101 bytes are read: a size of 101 proves the file too large, while
    // exactly 100 still loads.
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        m_tooLarge = true;
        return;
    }
    if (bytes.startsWith(kBom)) {
        m_bom = true;
        bytes.remove(0, kBom.size());
    }
    parse(QString::fromUtf8(bytes));
}

TKQIniFile TKQIniFile::fromText(const QString& text)
{
    TKQIniFile ini;
    if (text.startsWith(QChar(0xFEFF))) {
        ini.m_bom = true;
        ini.parse(text.mid(1));
    } else {
        ini.parse(text);
    }
    return ini;
}

void TKQIniFile::parse(const QString& text)
{
    m_lines.clear();
    // One CRLF anywhere makes CRLF the ending of the whole saved text, so mixed endings come out
    // uniform.
    m_eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // A line ends at LF, CRLF or a lone CR, so that no name or value holds a line
    // break that saving would turn into a line ending of its own.
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lf.replace(u'\r', u'\n');
    QStringList raws = lf.split(u'\n');
    // "a\n\n" splits into "a", "" and "": only the last goes, and the blank line stays.
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast(); // the final newline opens no line
    m_lines.reserve(raws.size());
    for (const QString& raw : std::as_const(raws))
        m_lines.push_back(parseLine(raw));
    m_indexValid = false;
}

TKQIniFile::Line TKQIniFile::parseLine(const QString& raw)
{
    Line line;
    line.raw = raw;
    QString t = trimBlanks(raw);
    if (t.isEmpty() || t.startsWith(u';'))
        return line;
    // A '[' line never becomes a key, even without ']' and with '=' in it; it is then kept as
    // Other. "[]" is a section with an empty name.
    if (t.startsWith(u'[')) {
        qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = trimBlanks(QStringView(t).mid(1, close - 1));
        }
        return line;
    }
    qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return line;
    QString key = trimBlanks(QStringView(t).left(eq));
    if (key.isEmpty())
        return line;
    line.kind = Kind::Key;
    line.name = key;
    return line;
}

QString TKQIniFile::valueOf(const QString& raw)
{
    QString v = trimBlanks(QStringView(raw).mid(raw.indexOf(u'=') + 1));
    // The size test keeps a lone quote character from counting as its own pair.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

void TKQIniFile::reindex() const
{
    if (m_indexValid)
        return;
    m_index.clear();
    m_sectionOrder.clear();
    // Points into m_index, where an insert may move the entries; it is set anew after each section
    // line, before its next use.
    SectionIndex* current = nullptr;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const Line& l = m_lines[size_t(i)];
        if (l.kind == Kind::Section) {
            QString f = fold(l.name);
            auto it = m_index.find(f);
            if (it == m_index.end()) {
                it = m_index.insert(f, SectionIndex());
                m_sectionOrder << l.name;
            }
            it->headers.push_back(i);
            current = &*it;
        } else if (l.kind == Kind::Key && current) {
            QString f = fold(l.name);
            if (!current->keys.contains(f)) {
                current->keys.insert(f, i);
                current->order << l.name;
            }
        }
    }
    m_indexValid = true;
}

// The pointer leads into m_index and holds only until the next rebuild, so callers must be done
// with it before they change lines and look up again.
const TKQIniFile::SectionIndex* TKQIniFile::findSection(const QString& section) const
{
    reindex();
    auto it = m_index.constFind(fold(section));
    return it == m_index.constEnd() ? nullptr : &*it;
}

int TKQIniFile::findKey(const QString& section, const QString& key) const
{
    const SectionIndex* s = findSection(section);
    if (!s)
        return -1;
    return s->keys.value(fold(key), -1);
}

int TKQIniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < int(m_lines.size()) && m_lines[size_t(i)].kind != Kind::Section)
        ++i;
    return i;
}

QString TKQIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    int i = findKey(section, key);
    return i < 0 ? def : valueOf(m_lines[size_t(i)].raw);
}

int TKQIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    qint64 v = ReadInt64(section, key, def);
    // A number that fits 64 bits but not int gives def rather than a cut-off value, as 3000000000
    // does.
    return (v < INT_MIN || v > INT_MAX) ? def : int(v);
}

qint64 TKQIniFile::ReadInt64(const QString& section, const QString& key, qint64 def) const
{
    int i = findKey(section, key);
    qint64 v = def;
    if (i >= 0 && parseNumber(valueOf(m_lines[size_t(i)].raw), v))
        return v;
    return def;
}

bool TKQIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    int i = findKey(section, key);
    if (i < 0)
        return def;
    QString v = valueOf(m_lines[size_t(i)].raw);
    qint64 n = 0;
    // Numbers come first, so "2" and "-1" are true and "00" is false; one too big for 64 bits
    // matches no word below and gives def.
    if (parseNumber(v, n))
        return n != 0;
    if (!v.compare(QLatin1String("true"), Qt::CaseInsensitive) || !v.compare(QLatin1String("yes"), Qt::CaseInsensitive))
        return true;
    if (!v.compare(QLatin1String("false"), Qt::CaseInsensitive) || !v.compare(QLatin1String("no"), Qt::CaseInsensitive))
        return false;
    return def;
}

bool TKQIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString sect = trimBlanks(section);
    const QString k = trimBlanks(key);
    // A key starting with ';' or '[' would be read back as a comment or a header, and a line break
    // would split the entry in two. All checks come before the first change.
    if (k.isEmpty() || k.contains(u'=') || hasLineBreak(k) || k.startsWith(u';') || k.startsWith(u'[') ||
        sect.contains(u']') || hasLineBreak(sect) || hasLineBreak(value))
        return false;

    // Quote a value whose blanks or quotes would otherwise be lost on reading.
    QString v = value;
    bool quote = !v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()));
    // A value "a" that includes its quotes is stored as ""a"", so that reading, which strips one
    // pair, returns it with them.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        quote = true;
    if (quote)
        v = u'"' + v + u'"';

    int i = findKey(sect, k);
    if (i >= 0) {
        Line& l = m_lines[size_t(i)];
        // l.name keeps the spelling already in the file; the line's indentation and old quoting
        // go.
        l.raw = l.name + u'=' + v;
        return true; // same key line: the index stays valid
    }
    Line line{k + u'=' + v, Kind::Key, k};
    if (const SectionIndex* s = findSection(sect)) {
        // After the last key line of the first occurrence, or right after its header.
        int header = s->headers.front();
        int at = header + 1;
        // Blank lines and comments after the last key stay behind the new one: header at 3, keys
        // at 4 and 5 and a blank at 6 give at = 6.
        for (int j = header + 1; j < sectionEnd(header); ++j)
            if (m_lines[size_t(j)].kind == Kind::Key)
                at = j + 1;
        m_lines.insert(m_lines.begin() + at, line);
    } else {
        m_lines.push_back(Line{u'[' + sect + u']', Kind::Section, sect});
        m_lines.push_back(line);
    }
    m_indexValid = false;
    return true;
}

bool TKQIniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    return WriteString(section, key, QString::number(value));
}

bool TKQIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TKQIniFile::EraseKey(const QString& section, const QString& key)
{
    const SectionIndex* s = findSection(section);
    if (!s)
        return;
    const QString f = fold(key);
    std::vector<bool> drop(m_lines.size(), false);
    bool any = false;
    // Duplicates go in every occurrence of the section; one left over would become the value read
    // next.
    for (int header : s->headers)
        for (int j = header + 1; j < sectionEnd(header); ++j)
            if (m_lines[size_t(j)].kind == Kind::Key && fold(m_lines[size_t(j)].name) == f)
                drop[size_t(j)] = any = true;
    if (any)
        removeLines(drop);
}

void TKQIniFile::EraseSection(const QString& section)
{
    const SectionIndex* s = findSection(section);
    if (!s)
        return;
    std::vector<bool> drop(m_lines.size(), false);
    for (int header : s->headers)
        for (int j = header; j < sectionEnd(header); ++j)
            drop[size_t(j)] = true;
    removeLines(drop);
}

// drop must hold one flag for each line. Kept lines stay in order, but their numbers shift, which
// makes the index stale.
void TKQIniFile::removeLines(const std::vector<bool>& drop)
{
    std::vector<Line> kept;
    kept.reserve(m_lines.size());
    for (size_t j = 0; j < m_lines.size(); ++j)
        if (!drop[j])
            kept.push_back(std::move(m_lines[j]));
    m_lines = std::move(kept);
    m_indexValid = false;
}

QStringList TKQIniFile::ReadSections() const
{
    reindex();
    return m_sectionOrder;
}

QStringList TKQIniFile::ReadSection(const QString& section) const
{
    const SectionIndex* s = findSection(section);
    return s ? s->order : QStringList();
}

bool TKQIniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool TKQIniFile::ValueExists(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QString TKQIniFile::ToText() const
{
    QString out;
    for (const Line& l : m_lines) {
        out += l.raw;
        // The last line gets an ending too, so a file read without a final newline gains one.
        out += m_eol;
    }
    return out;
}

bool TKQIniFile::UpdateFile() const
{
    if (m_fileName.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit, which also
    // returns false if an earlier write failed; the writes below therefore need no check of their
    // own.
    QSaveFile f(m_fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (m_bom)
        f.write(kBom);
    f.write(ToText().toUtf8());
    return f.commit();
}
