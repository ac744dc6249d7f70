/*
 * Turns record files into parsed XML and record text back into files. On the way in,
 * read_RecordFileText yields text, parse_SafeXml makes a DOM of it, and the element and attribute
 * helpers read that tree without regard to letter case. On the way out, values pass through the
 * escape helpers before write_RecordFile stores the text. Failures go back to the caller as false
 * or as an error text. The only shared state is the record host pointer.
 */
#include "cchess/CKQChessXmlRecord.h"

#include "core/CKQCoreServices.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "platform/CKQTextDecode.h"
#include <QXmlStreamReader>

TKQChessXmlRecord::ParseResult TKQChessXmlRecord::parse_SafeXml(const QString& text)
{
    ParseResult res;
    // First pass: a stream reader that sees every token; a DTD or an entity it cannot
    // resolve ends the reading before any DOM is built.
    QXmlStreamReader rd(text);
    bool rootSeen = false;
    while (!rd.atEnd()) {
        const auto tok = rd.readNext();
        if (tok == QXmlStreamReader::DTD) {
            res.error = QStringLiteral("document type declarations are not accepted");
            return res;
        }
        if (tok == QXmlStreamReader::EntityReference) {
            res.error = QStringLiteral("entity references are not accepted");
            return res;
        }
        // Only the first start element is the root; without the flag each later element would
        // overwrite the root's attribute.
        if (tok == QXmlStreamReader::StartElement && !rootSeen) {
            rootSeen = true;
            const auto attrs = rd.attributes();
            if (!attrs.isEmpty()) {
                res.rootHasAttr = true;
                res.rootFirstAttr = attrs.first().value().toString();
            }
        }
    }
    // The loop also ends on malformed text, since atEnd turns true after an error, so reaching
    // this point does not yet mean well-formed XML.
    if (rd.hasError()) {
        res.error = rd.errorString();
        return res;
    }
    if (!rootSeen) {
        res.error = QStringLiteral("no root element");
        return res;
    }
    // Second pass: the DOM of a text now known to hold no DTD.
    QXmlStreamReader rd2(text);
    QString err;
    // The first reader is used up, hence a second one. Namespace processing is off, so a prefix
    // stays part of the tag name.
    if (!res.doc.setContent(&rd2, false, &err)) {
        res.error = err;
        res.doc.clear();
        return res;
    }
    if (res.doc.documentElement().isNull()) {
        res.error = QStringLiteral("no root element");
        return res;
    }
    res.ok = true;
    return res;
}

bool TKQChessXmlRecord::read_RecordFileText(const QString& fileName, QString& text, qint64 minBytes)
{
    text.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // readAll returns what it got even when reading breaks off, so the error state is checked too.
    // With minBytes 1 an empty file is refused; text is already cleared by then.
    if (f.error() != QFileDevice::NoError || bytes.size() < minBytes)
        return false;

    const std::optional<QString> out = KQDecodeText(bytes);
    if (!out)
        return false;
    text = *out;
    return true;
}

bool TKQChessXmlRecord::write_RecordFile(const QString& fileName, const QString& text)
{
    // The bytes go to a temporary file that replaces the target only on commit, so a failed write
    // leaves an earlier record intact.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // UTF-8 byte order mark, which tells a reader not to take the bytes for code page text.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += text.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString TKQChessXmlRecord::esc_XmlText(const QString& s)
{
    return KQXmlEscape(s);
}

QString TKQChessXmlRecord::esc_XmlAttr(const QString& s)
{
    return KQXmlEscape(s, true);
}

QString TKQChessXmlRecord::xml_Attr(const QString& name, const QString& value)
{
    // The name is not escaped and no blank is added: x and 5 give x="5", so the caller separates
    // attributes.
    return name + QLatin1String("=\"") + esc_XmlAttr(value) + QLatin1Char('"');
}

QString TKQChessXmlRecord::get_GameTypeText(int gmtype, int scoreContestCode)
{
    const TKQGOLangDic& l = KQLang();
    // Tested before the switch so that it wins over a fixed code: with scoreContestCode 12, type
    // 12 gives ZRCNT_SCRCTCAP, not ZRCNT_JSCTCAP.
    if (gmtype == scoreContestCode)
        return l.ZRCNT_SCRCTCAP;
    switch (gmtype) {
    case 1: return l.GAME_TPCONT;
    case 2: return l.GAME_TPFDSP;
    case 3: return l.ZRCNT_DBUSSCR;
    case 12: return l.ZRCNT_JSCTCAP;
    case 13: return l.ZRCNT_PSCAP;
    case 14: return l.ZRCNT_PSUNTCAP;
    case 15: return l.ZRCNT_JSCAP;
    case 16: return l.ZRCNT_JSUNTCAP;
    case 20: return l.ZRCSMCT_TP_GENRALCAP;
    default: return QString();
    }
}

QString TKQChessXmlRecord::elem_Name(const QDomElement& e)
{
    return e.tagName().toLower();
}

// Direct children only, in document order. lowerName must already be lower case, or nothing
// matches.
QList<QDomElement> TKQChessXmlRecord::child_Elements(const QDomElement& e, const QString& lowerName)
{
    QList<QDomElement> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (elem_Name(c) == lowerName)
            out.append(c);
    return out;
}

QHash<QString, QString> TKQChessXmlRecord::attr_Map(const QDomElement& e)
{
    QHash<QString, QString> m;
    const QDomNamedNodeMap attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        const QString key = a.name().toLower();
        // Names differing only in case share one key; the first one met is kept.
        if (!m.contains(key))
            m.insert(key, a.value());
    }
    return m;
}

namespace {
// Not owned: null until set_Host is called, and never deleted here.
TKQChessRecordHost* g_host = nullptr;
}

TKQChessRecordHost* TKQChessRecordHost::host() { return g_host; }
void TKQChessRecordHost::set_Host(TKQChessRecordHost* h) { g_host = h; }
QString TKQChessRecordHost::lang(const QString& key)
{
    return KQLang().get_TextByKey(key);
}
