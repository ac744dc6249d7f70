// kqpack: build-time helper of the resource packs.
//
//   kqpack qrc <manifest> <assets-dir> <gen-dir> <work-dir> <version> <out.qrc>
//       Reads a pack manifest and writes the Qt resource list that rcc turns into the
//       pack (.rcc). String items and the version text are written as small files
//       into <work-dir>.
//   kqpack grpdat <version> <description.ini> <logo-count> <logos.bmp> <out>
//       Writes the user-group data file: 4 version bytes, the big-endian length of
//       the description, the description, the big-endian logo count, the logo sheet.
//
// Manifest lines (blank lines and lines starting with '#' are skipped):
//   <kind> <id>[-<last id>] <source> [?]
// kind is string, rcdata, bitmap, wave or cursor. For string items the source is the
// text itself (the rest of the line); for the others a file: "@name" lies in the
// generated folder, any other name in assets/. In a run of ids, "{n}" in the source
// stands for the id, "{i}" for the position in the run from 0 and "{B+i}" for B plus
// that position. A trailing " ?" marks an item whose file may be missing for now.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "kqpack: %s\n", qPrintable(text));
    return 1;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

// Only rewrites a file whose content changes, so that rcc reruns stay quiet.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    return writeFile(path, bytes);
}

QString expand(QString text, int id, int pos)
{
    static const QRegularExpression offset(QStringLiteral("\\{(\\d+)\\+i\\}"));
    QRegularExpressionMatch m;
    while ((m = offset.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QString::number(m.captured(1).toLongLong() + pos));
    text.replace(QStringLiteral("{n}"), QString::number(id));
    text.replace(QStringLiteral("{i}"), QString::number(pos));
    return text;
}

QString xmlEscape(QString s)
{
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return s;
}

// "1.0.0.0" -> the 4 version bytes of the data files.
bool versionBytes(const QString& version, QByteArray& out)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    out.clear();
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
        out.append(char(v));
    }
    return true;
}

void appendBE32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

int makeQrc(const QStringList& a)
{
    if (a.size() != 6)
        return fail(QStringLiteral("qrc needs <manifest> <assets-dir> <gen-dir> <work-dir> <version> <out.qrc>"));
    const QString manifest = a[0];
    const QDir assets(a[1]), gen(a[2]), work(a[3]);
    const QString version = a[4], outQrc = a[5];
    QFile mf(manifest);
    if (!mf.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(manifest));
    if (!QDir().mkpath(work.path()))
        return fail(QStringLiteral("cannot create %1").arg(work.path()));

    static const QStringList kinds = {QStringLiteral("string"), QStringLiteral("rcdata"), QStringLiteral("bitmap"),
                                      QStringLiteral("wave"), QStringLiteral("cursor")};
    static const QRegularExpression line(QStringLiteral("^(\\S+)\\s+(\\d+)(?:-(\\d+))?\\s+(.*?)\\s*$"));
    QStringList entries; // "alias\tpath"
    QSet<QString> aliases;
    int lineNo = 0;
    const QStringList lines = QString::fromUtf8(mf.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        ++lineNo;
        const QString l = raw.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const auto m = line.match(l);
        const QString where = QStringLiteral("%1:%2").arg(manifest).arg(lineNo);
        if (!m.hasMatch() || !kinds.contains(m.captured(1)))
            return fail(QStringLiteral("%1: not a manifest line").arg(where));
        const QString kind = m.captured(1);
        const int first = m.captured(2).toInt();
        const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
        if (last < first)
            return fail(QStringLiteral("%1: empty id run").arg(where));
        QString source = m.captured(4);
        bool optional = false;
        if (kind != QLatin1String("string") && source.endsWith(QLatin1String(" ?"))) {
            optional = true;
            source.chop(2);
            source = source.trimmed();
        }
        for (int id = first; id <= last; ++id) {
            const QString alias = kind + QLatin1Char('/') + QString::number(id);
            if (aliases.contains(alias))
                return fail(QStringLiteral("%1: item %2 listed twice").arg(where, alias));
            aliases.insert(alias);
            const QString src = expand(source, id, id - first);
            QString path;
            if (kind == QLatin1String("string")) {
                path = work.filePath(QStringLiteral("string_%1.txt").arg(id));
                if (!writeIfChanged(path, src.toUtf8()))
                    return fail(QStringLiteral("cannot write %1").arg(path));
            } else {
                path = src.startsWith(QLatin1Char('@')) ? gen.filePath(src.mid(1)) : assets.filePath(src);
                if (!QFileInfo(path).isFile()) {
                    if (optional) {
                        std::fprintf(stderr, "kqpack: note: %s not there yet, item %s left out\n", qPrintable(path),
                                     qPrintable(alias));
                        continue;
                    }
                    return fail(QStringLiteral("%1: %2 not found").arg(where, path));
                }
            }
            entries << alias + QLatin1Char('\t') + QFileInfo(path).absoluteFilePath();
        }
    }
    const QString versionPath = work.filePath(QStringLiteral("version.txt"));
    // the version mark that get_FileVersion finds in every program and pack
    if (!writeIfChanged(versionPath, "KQVERSION=" + version.toUtf8()))
        return fail(QStringLiteral("cannot write %1").arg(versionPath));
    entries << QStringLiteral("version\t") + QFileInfo(versionPath).absoluteFilePath();

    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& e : entries) {
        const auto parts = e.split(QLatin1Char('\t'));
        const bool plain = parts[0] == QLatin1String("version"); // kept uncompressed, readable in the file
        qrc += QStringLiteral("  <file alias=\"%1\"%3>%2</file>\n")
                   .arg(xmlEscape(parts[0]), xmlEscape(parts[1]),
                        plain ? QStringLiteral(" compression-algorithm=\"none\"") : QString())
                   .toUtf8();
    }
    qrc += "</qresource>\n</RCC>\n";
    if (!writeIfChanged(outQrc, qrc))
        return fail(QStringLiteral("cannot write %1").arg(outQrc));
    return 0;
}

int makeGrpDat(const QStringList& a)
{
    if (a.size() != 5)
        return fail(QStringLiteral("grpdat needs <version> <description.ini> <logo-count> <logos.bmp> <out>"));
    QByteArray out;
    if (!versionBytes(a[0], out))
        return fail(QStringLiteral("bad version %1").arg(a[0]));
    QFile dsc(a[1]), logos(a[3]);
    if (!dsc.open(QIODevice::ReadOnly) || !logos.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1 or %2").arg(a[1], a[3]));
    bool ok = false;
    const int count = a[2].toInt(&ok);
    if (!ok || count < 0)
        return fail(QStringLiteral("bad logo count %1").arg(a[2]));
    const QByteArray text = dsc.readAll();
    appendBE32(out, quint32(text.size()));
    out += text;
    appendBE32(out, quint32(count));
    out += logos.readAll();
    if (out.size() < 100)
        return fail(QStringLiteral("group data file shorter than 100 bytes"));
    return writeFile(a[4], out) ? 0 : fail(QStringLiteral("cannot write %1").arg(a[4]));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == QLatin1String("qrc"))
        return makeQrc(args);
    if (mode == QLatin1String("grpdat"))
        return makeGrpDat(args);
    return fail(QStringLiteral("usage: kqpack qrc|grpdat ..."));
}
