#include "core/CKQChessXmlRecord.h"
#include "platform/CKQUserFile.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextLimits.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include "platform/CKQTextDecode.h"
#include <QXmlStreamReader>

namespace {
// Records nest three levels (root, section, item); anything far deeper is no record.
constexpr int kMaxXmlDepth = 32;

// The parser and the DOM take time that grows with the square of the number of
// attributes of one element, before the reader could refuse it; records use at most four.
constexpr int kMaxXmlAttributes = 64;

// True when some tag of the text holds more attributes than the limit. A plain scan:
// markup between "<" and ">" outside quoted values, comments, CDATA and processing
// instructions skipped; each "=" outside quotes in a tag is one attribute.
bool has_TooManyAttributes(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipTo = [&](QLatin1StringView end) {
        const qsizetype at = text.indexOf(end, i);
        i = at < 0 ? n : at + end.size();
    };
    while (i < n) {
        if (text[i] != u'<') {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i, 4) == u"<!--") {
            i += 4;
            skipTo(QLatin1StringView("-->"));
            continue;
        }
        if (QStringView(text).mid(i, 9) == u"<![CDATA[") {
            i += 9;
            skipTo(QLatin1StringView("]]>"));
            continue;
        }
        if (QStringView(text).mid(i, 2) == u"<?") {
            i += 2;
            skipTo(QLatin1StringView("?>"));
            continue;
        }
        int attrs = 0;
        QChar quote;
        for (++i; i < n; ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                if (++attrs > kMaxXmlAttributes)
                    return true;
            } else if (c == u'>') {
                ++i;
                break;
            }
        }
    }
    return false;
}

// Two attributes whose names differ only in letter case.
bool has_CaseTwins(const QXmlStreamAttributes& attrs)
{
    if (attrs.size() < 2)
        return false;
    QSet<QString> seen;
    for (const QXmlStreamAttribute& a : attrs) {
        const QString name = a.qualifiedName().toString().toLower();
        if (seen.contains(name))
            return true;
        seen.insert(name);
    }
    return false;
}
} // namespace

TKQChessXmlRecord::ParseResult TKQChessXmlRecord::parse_SafeXml(const QString& text, qsizetype maxElements)
{
    ParseResult res;
    if (has_TooManyAttributes(text)) {
        res.error = QStringLiteral("an element has too many attributes");
        return res;
    }
    // One pass: a stream reader that sees every token builds the DOM; a DTD or an
    // entity it cannot resolve ends the reading. Every text node is kept, blanks-only
    // ones too, so that a note of blanks reads back as written. A refused text leaves
    // no part of its DOM behind.
    auto refuse = [&res](const QString& why) {
        res.error = why;
        res.doc.clear();
        return res;
    };
    QXmlStreamReader rd(text);
    bool rootSeen = false;
    int depth = 0;
    qsizetype elements = 0;
    QList<QDomNode> open;
    while (!rd.atEnd()) {
        const auto tok = rd.readNext();
        if (tok == QXmlStreamReader::EndElement) {
            --depth;
            if (!open.isEmpty())
                open.removeLast();
        }
        // The DOM takes time that grows with the square of the depth: a deeply nested
        // text would stall the program, and no record nests deeper than a few levels.
        if (tok == QXmlStreamReader::StartElement && ++depth > kMaxXmlDepth)
            return refuse(QStringLiteral("the document nests too deeply"));
        // The DOM takes some hundred bytes an element: a text longer than any record
        // is refused before it holds them.
        if (tok == QXmlStreamReader::StartElement && maxElements > 0 && ++elements > maxElements) {
            res.tooLong = true;
            return refuse(QStringLiteral("the document holds too many elements"));
        }
        if (tok == QXmlStreamReader::DTD)
            return refuse(QStringLiteral("document type declarations are not accepted"));
        if (tok == QXmlStreamReader::EntityReference)
            return refuse(QStringLiteral("entity references are not accepted"));
        if (tok == QXmlStreamReader::StartElement && has_CaseTwins(rd.attributes())) {
            // The records read names in any letter case, and the DOM keeps no attribute
            // order: "prev" and "PREV" on one element would read differently from run to run.
            return refuse(QStringLiteral("an attribute is given twice"));
        }
        if (tok == QXmlStreamReader::StartElement) {
            const auto attrs = rd.attributes();
            if (!rootSeen) {
                rootSeen = true;
                if (!attrs.isEmpty()) {
                    res.rootHasAttr = true;
                    res.rootFirstAttr = attrs.first().value().toString();
                }
            }
            QDomElement el = res.doc.createElement(rd.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : attrs)
                el.setAttribute(a.qualifiedName().toString(), a.value().toString());
            (open.isEmpty() ? QDomNode(res.doc) : open.last()).appendChild(el);
            open.append(el);
        } else if (tok == QXmlStreamReader::Characters && !open.isEmpty()) {
            const QString chars = rd.text().toString();
            open.last().appendChild(rd.isCDATA() ? QDomNode(res.doc.createCDATASection(chars))
                                                 : QDomNode(res.doc.createTextNode(chars)));
        }
    }
    if (rd.hasError())
        return refuse(rd.errorString());
    if (!rootSeen)
        return refuse(QStringLiteral("no root element"));
    res.ok = true;
    return res;
}

bool TKQChessXmlRecord::read_RecordFileText(const QString& fileName, QString& text, qint64 minBytes, QString* error)
{
    text.clear();
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return fail(KQFillTemplate(KQLang().ERR_SGF_CANTREAD, {QDir::toNativeSeparators(fileName), f.errorString()}));
    // A longer file is refused before its bytes take the memory; one that grows while
    // it is read is cut one byte past the limit and refused too.
    const QString tooBig =
        KQFillTemplate(KQLang().ERR_QP_FILEBIG, {QString::number(kMaxRecordFileBytes / (1024 * 1024))});
    if (f.size() > kMaxRecordFileBytes)
        return fail(tooBig);
    const QByteArray bytes = f.read(kMaxRecordFileBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(KQFillTemplate(KQLang().ERR_SGF_CANTREAD, {QDir::toNativeSeparators(fileName), f.errorString()}));
    if (bytes.size() > kMaxRecordFileBytes)
        return fail(tooBig);
    if (bytes.size() < minBytes)
        return fail(KQLang().ERR_SGF_TOOSHORT);

    const std::optional<QString> out = KQDecodeText(bytes);
    if (!out)
        return fail(KQLang().ERR_SGF_ENCODING);
    text = *out;
    return true;
}

QString TKQChessXmlRecord::refusal_Parse(const ParseResult& parsed)
{
    if (parsed.tooLong)
        return refusal_TooLong();
    return KQFillTemplate(KQLang().ERR_QP_NOTRECORD, {parsed.error});
}

QString TKQChessXmlRecord::refusal_Value(const QString& name, const QString& value)
{
    return KQFillTemplate(KQLang().ERR_QP_BADVALUE,
                          {name + QStringLiteral("=\"") + KQCutText(value, 20) + QLatin1Char('"')});
}

QString TKQChessXmlRecord::refusal_OtherGame()
{
    return KQLang().ERR_QP_OTHERGAME;
}

QString TKQChessXmlRecord::refusal_TooLong()
{
    return KQFillTemplate(KQLang().ERR_QP_TOOLONG, {QString::number(kMaxRecordPlies)});
}

bool TKQChessXmlRecord::write_RecordFile(const QString& fileName, const QString& text, QString* error)
{
    return KQWriteUserFile(fileName, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), error);
}

bool TKQChessXmlRecord::save_RecordFile(const QString& fileName, const QString& text)
{
    QString error;
    if (write_RecordFile(fileName, text, &error))
        return true;
    KQCoreSvc().Show_KQFMsgDlg(error);
    return false;
}

QString TKQChessXmlRecord::esc_XmlText(const QString& s)
{
    // A reader turns a carriage return written as it is into a line feed; a reference keeps it.
    return KQXmlEscape(s).replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

QString TKQChessXmlRecord::esc_XmlAttr(const QString& s)
{
    return KQXmlEscape(s, true);
}

QString TKQChessXmlRecord::xml_Attr(const QString& name, const QString& value)
{
    return name + QLatin1String("=\"") + esc_XmlAttr(value) + QLatin1Char('"');
}

const std::array<QLatin1StringView, TKQChessXmlRecord::kHeadCount>& TKQChessXmlRecord::head_Names()
{
    static const std::array<QLatin1StringView, kHeadCount> names = {
        QLatin1StringView("gmname"),     QLatin1StringView("gmdatetime"), QLatin1StringView("gmlocation"),
        QLatin1StringView("totaltime"),  QLatin1StringView("steptime"),   QLatin1StringView("sectime"),
        QLatin1StringView("whiteid"),    QLatin1StringView("whitelevel"), QLatin1StringView("blackid"),
        QLatin1StringView("blacklevel"), QLatin1StringView("result"),     QLatin1StringView("sccnote")};
    return names;
}

void TKQChessXmlRecord::put_HeadLines(QStringList& lines, const ConstHeadFields& fields)
{
    const auto& names = head_Names();
    for (int i = 0; i < kHeadCount; ++i) {
        if (i == kHeadCount - 1 && fields[i]->isEmpty())
            break; // the note only when there is one
        lines << QString(u'<') + names[i] + u'>' + esc_XmlText(*fields[i]) + QStringLiteral("</") + names[i] + u'>';
    }
}

QString* TKQChessXmlRecord::head_Field(const HeadFields& fields, const QString& lowerName)
{
    const auto& names = head_Names();
    for (int i = 0; i < kHeadCount; ++i)
        if (lowerName == names[i])
            return fields[i];
    return nullptr;
}

void TKQChessXmlRecord::copy_Head(const HeadFields& to, const ConstHeadFields& from)
{
    for (int i = 0; i < kHeadCount; ++i)
        *to[i] = *from[i];
}

void TKQChessXmlRecord::put_AttrTexts(const HeadFields& fields, const std::array<const QString*, 8>& texts)
{
    static constexpr int kAttrHead[8] = {1, 2, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 8; ++i)
        *fields[kAttrHead[i]] = *texts[i];
}

QStringList TKQChessXmlRecord::info_Lines(const InfoTexts& t, bool captions)
{
    const TKQGOLangDic& l = KQLang();
    const QString sep = QStringLiteral(" : ");
    auto cap = [&](const QString& caption) { return captions ? caption + sep : QString(); };
    QString type = t.typeText;
    if (!captions)
        type = t.gameName == QLatin1String("1") ? l.GAME_TPCONT : l.GAME_TPFDSP;
    // A record that does not know a value (a diagram's record has no players or times)
    // leaves its line empty rather than show a caption with nothing after it.
    auto player = [&](const QString& caption, const QString& name, const QString& level) {
        if (name.isEmpty())
            return QString();
        return cap(caption) + name + (level.isEmpty() ? QString() : QLatin1String("( ") + level + QLatin1String(" )"));
    };
    auto value = [&](const QString& caption, const QString& v, const QString& unit = QString()) {
        if (v.isEmpty())
            return QString();
        return cap(caption) + v + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    };
    return {
        player(t.firstCaption, t.firstName, t.firstLevel),
        player(l.GAME_BLACK, t.blackName, t.blackLevel),
        type,
        value(l.CAP_SGFDATE, t.dateTime),
        value(l.GAME_TIMEBASE, t.allTime, l.GAME_TIMEMINS),
        value(l.GAME_ONESTEPTIME, t.stepTime, l.GAME_TIMESECS),
        value(l.GAME_TIMESECST, t.secTime, l.GAME_TIMESECS),
        value(l.CAP_SGFRESULT, t.resultText),
    };
}

QString TKQChessXmlRecord::coord_Text(const QPoint& p)
{
    if (p.x() < 0 || p.x() > 9 || p.y() < 0 || p.y() > 9)
        return QString();
    return QString::number(p.x()) + QString::number(p.y());
}

bool TKQChessXmlRecord::coord_Point(const QString& txt, QPoint& pt)
{
    if (txt.size() != 2)
        return false;
    const QChar a = txt[0], b = txt[1];
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return false;
    pt = QPoint(a.unicode() - '0', b.unicode() - '0');
    return true;
}

QString TKQChessXmlRecord::first_Char(const QString& s)
{
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return s.left(2);
    return s.left(1);
}

QString TKQChessXmlRecord::item_Start(QLatin1StringView tag, const QList<std::pair<QLatin1StringView, QString>>& attrs)
{
    QString l = QStringLiteral("  <") + tag;
    for (const auto& [name, value] : attrs)
        if (!value.isEmpty())
            l += QLatin1String("  ") + xml_Attr(name, value);
    return l;
}

void TKQChessXmlRecord::put_Section(QStringList& lines, QLatin1StringView tag, const QStringList& items, bool always)
{
    if (items.isEmpty() && !always)
        return;
    lines << QString(u'<') + tag + u'>';
    lines += items;
    lines << QStringLiteral("</") + tag + u'>';
}

QString TKQChessXmlRecord::get_GameTypeText(int gmtype, int scoreContestCode)
{
    const TKQGOLangDic& l = KQLang();
    if (gmtype == scoreContestCode)
        return l.ZRCNT_SCRCTCAP;
    switch (gmtype) {
    case 1:
        return l.GAME_TPCONT;
    case 2:
        return l.GAME_TPFDSP;
    case 3:
        return l.ZRCNT_DBUSSCR;
    case 12:
        return l.ZRCNT_JSCTCAP;
    case 13:
        return l.ZRCNT_PSCAP;
    case 14:
        return l.ZRCNT_PSUNTCAP;
    case 15:
        return l.ZRCNT_JSCAP;
    case 16:
        return l.ZRCNT_JSUNTCAP;
    case 20:
        return l.ZRCSMCT_TP_GENRALCAP;
    default:
        return QString();
    }
}

QString TKQChessXmlRecord::elem_Name(const QDomElement& e)
{
    return e.tagName().toLower();
}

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
        if (!m.contains(key))
            m.insert(key, a.value());
    }
    return m;
}

namespace {
TKQChessRecordHost* g_host = nullptr;
}

TKQChessRecordHost* TKQChessRecordHost::host()
{
    return g_host;
}
void TKQChessRecordHost::set_Host(TKQChessRecordHost* h)
{
    g_host = h;
}
QString TKQChessRecordHost::lang(const QString& key)
{
    return KQLang().get_TextByKey(key);
}
