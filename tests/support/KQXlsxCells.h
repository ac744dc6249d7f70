/*
 * Turns the first sheet of a workbook into a map from cell reference to value, working on the
 * file's bytes in memory. KQXlsxCells loads the file and has KQXlsxRead::entry unpack the shared
 * strings and then the sheet; the strings have to come first because string cells hold only an
 * index into them. A file, entry or stream that can't be read gives an empty result instead of an
 * error, so a caller sees the failure as missing cells.
 */
#pragma once
// The cells of the first worksheet of a written workbook, read back as a spreadsheet
// program reads them: by reference ("C3"), each a number or a text. Header-only; reads
// the workbook's zip entries (stored or deflated) with zlib.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zlib.h>

struct TKQXlsxCell
{
    bool number = false;
    QString text; // the number as written, or the text
    bool operator==(const TKQXlsxCell&) const = default;
};

namespace KQXlsxRead {

// Builds a little-endian number from its highest byte down: the bytes 2A 01 give (1 << 8) | 0x2A =
// 298. The cast to quint8 keeps a byte of 0x80 or more from spreading its sign over the higher
// bits. The caller has to keep at + bytes within b.
inline quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// One entry of the zip archive; empty when it is missing or unreadable.
inline QByteArray entry(const QByteArray& zip, const QString& name)
{
    // The end record is searched from the back, as it closes the archive. Its fixed part takes 22
    // bytes, with the entry count at offset 10 and the start of the central directory at offset
    // 16.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return {};
    qsizetype at = qsizetype(le(zip, end + 16, 4));
    const int count = int(le(zip, end + 10, 2));
    for (int i = 0; i < count && at + 46 <= zip.size(); ++i) {
        const int method = int(le(zip, at + 10, 2));
        const quint32 packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const int nameLen = int(le(zip, at + 28, 2)), extraLen = int(le(zip, at + 30, 2)),
                  noteLen = int(le(zip, at + 32, 2));
        const qsizetype local = qsizetype(le(zip, at + 42, 4));
        const QString entryName = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // Moves on before the name is compared, so that continue below already stands at the next
        // record.
        at += 46 + nameLen + extraLen + noteLen;
        if (entryName != name || local + 30 > zip.size())
            continue;
        // The local header has name and extra lengths of its own, which may differ from the
        // directory's, so the start of the data is worked out from these.
        const qsizetype data = local + 30 + qsizetype(le(zip, local + 26, 2)) + qsizetype(le(zip, local + 28, 2));
        const QByteArray raw = zip.mid(data, qsizetype(packed));
        if (method == 0)
            return raw;
        QByteArray out(qsizetype(size), '\0');
        z_stream z{};
        // Negative window bits select raw deflate: zip entries have no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return {};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        z.avail_in = uInt(raw.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        return r == Z_STREAM_END ? out : QByteArray();
    }
    return {};
}

} // namespace KQXlsxRead

inline QMap<QString, TKQXlsxCell> KQXlsxCells(const QString& path)
{
    QMap<QString, TKQXlsxCell> cells;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return cells;
    const QByteArray zip = f.readAll();
    QStringList shared;
    QXmlStreamReader s(KQXlsxRead::entry(zip, QStringLiteral("xl/sharedStrings.xml")));
    // An si element made of several t runs becomes one entry ("c" and "d" give "cd"), which keeps
    // the list positions equal to the indexes in the cells.
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
            shared << QString();
        else if (s.isStartElement() && s.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += s.readElementText();
    QXmlStreamReader x(KQXlsxRead::entry(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            if (type == QLatin1String("s"))
                cells[ref] = {false, shared.value(v.toInt())};
            else if (type.isEmpty() || type == QLatin1String("n"))
                cells[ref] = {true, v};
            else
                cells[ref] = {false, v};
        } else if (x.isStartElement() && x.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
            cells[ref] = {false, x.readElementText()};
        }
    }
    return cells;
}
