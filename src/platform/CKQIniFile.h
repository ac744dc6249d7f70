#pragma once
// INI files with Windows semantics, held in memory and saved back on request.
//
// Rules:
// - Sections "[name]" and keys are matched case-insensitively; names are trimmed.
// - A key line is "key=value": the key is the text before the first '=', trimmed;
//   the value is the text after it with surrounding spaces and tabs trimmed, and one
//   pair of matching surrounding quotes ("..." or '...') removed, as Windows does.
//   WriteString quotes a value that would otherwise not read back as written.
// - Lines whose first non-blank character is ';' are comments; lines without '='
//   and lines before the first section are ignored. Every such line is kept on save.
// - Of duplicate keys in a section the first wins; a section that appears twice is
//   read as one (first key found wins).
// - Files are UTF-8; a UTF-8 byte order mark is accepted and written back.
//   CRLF, LF and a lone CR all end a line; a saved file keeps the line ending it was read with
//   (LF for a new file). A missing final newline is fine.
#include <QString>
#include <QStringList>
#include <QHash>
#include <vector>

class TKQIniFile
{
public:
    TKQIniFile() = default;
    // Loads the file if it exists; a missing or unreadable file gives an empty INI.
    explicit TKQIniFile(const QString& fileName);
    // The same for a file of at most maxBytes: a larger one is not read (an empty INI
    // with the file name, tooLarge() true), so that a file no writer of the program made
    // cannot hold the program up.
    TKQIniFile(const QString& fileName, qint64 maxBytes);
    bool tooLarge() const { return m_tooLarge; }
    // An INI held in memory only (UpdateFile fails unless a file name is set).
    static TKQIniFile fromText(const QString& text);

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Whole value must be a decimal number (optional sign, spaces around); otherwise def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    qint64 ReadInt64(const QString& section, const QString& key, qint64 def) const;
    // A number: non-zero is true; also "true"/"false"/"yes"/"no"; otherwise def.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // Writes replace the first line of the key in place, or add the key at the end of
    // its section, or add the section at the end. They fail (false, nothing changed)
    // for an empty key, a key holding '=' or a line break, a section holding ']' or a
    // line break, or a value holding a line break.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, qint64 value);
    bool WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"

    // Removes every line of the key in the section.
    void EraseKey(const QString& section, const QString& key);
    // Removes the section header and all its lines (every occurrence).
    void EraseSection(const QString& section);

    QStringList ReadSections() const;                      // file order, no duplicates
    QStringList ReadSection(const QString& section) const; // keys in file order
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Saves all lines to the file (atomically); false when there is no file name or
    // the file cannot be written.
    bool UpdateFile() const;
    // The text UpdateFile would write (without the byte order mark).
    QString ToText() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line
    {
        QString raw; // the line as it stands (no line ending)
        Kind kind = Kind::Other;
        QString name; // section name or key name, trimmed
    };
    struct SectionIndex
    {
        std::vector<int> headers; // line index of each "[name]" occurrence
        QHash<QString, int> keys; // folded key -> line of its first occurrence
        QStringList order;        // keys in file order, first spelling
    };

    void parse(const QString& text);
    static Line parseLine(const QString& raw);
    void reindex() const;
    const SectionIndex* findSection(const QString& section) const;
    int findKey(const QString& section, const QString& key) const;
    int sectionEnd(int header) const; // first line after the section body
    void removeLines(const std::vector<bool>& drop);
    static QString fold(const QString& s) { return s.trimmed().toCaseFolded(); }
    static QString valueOf(const QString& raw);

    QString m_fileName;
    std::vector<Line> m_lines;
    bool m_bom = false;
    bool m_tooLarge = false;
    QString m_eol = QStringLiteral("\n");
    mutable bool m_indexValid = false;
    mutable QHash<QString, SectionIndex> m_index;
    mutable QStringList m_sectionOrder;
};
