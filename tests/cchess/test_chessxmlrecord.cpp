/*
 * Checks the helper that turns chess record texts and files into a DOM and back into text. Parsing
 * is tested from both sides: harmless oddities such as a byte order mark or a foreign encoding
 * declaration must pass, while malformed, entity-bearing, oversized or ambiguous documents must be
 * refused with a reason and no partial tree. Name lookup and escaping are checked on small
 * strings. The file tests write bytes into a temporary directory and read them back, so the byte
 * order mark, the minimum length and the replacement of an older file are seen on disk.
 */
#include "core/CKQChessXmlRecord.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The attribute zz stands before type on purpose. A QDom attribute map keeps no particular order,
// so the first attribute has to be reported apart from the document.
TEST(ChessXmlRecord, ParsesPlainDocumentAndFirstRootAttribute)
{
    const auto r = TKQChessXmlRecord::parse_SafeXml(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><qipu zz=\"7\" type=\"1\"><a>x</a></qipu>"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.rootHasAttr);
    EXPECT_EQ(r.rootFirstAttr, QStringLiteral("7"));
    EXPECT_EQ(r.doc.documentElement().tagName(), QStringLiteral("qipu"));
}

TEST(ChessXmlRecord, IgnoresTheDeclaredEncodingOfAText)
{
    const auto r = TKQChessXmlRecord::parse_SafeXml(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><qipu type=\"1\"><a>\u5e05</a></qipu>"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.doc.documentElement().firstChildElement().text(), QStringLiteral("\u5e05"));
}

// An XML declaration must stand at the very start of a document, so a U+FEFF left over from
// decoding has to be tolerated in front of it.
TEST(ChessXmlRecord, AcceptsALeadingByteOrderMarkCharacter)
{
    const auto r = TKQChessXmlRecord::parse_SafeXml(QStringLiteral("\uFEFF<?xml version=\"1.0\"?><qipu type=\"1\"/>"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
}

struct BadXmlCase
{
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* text;
};

class ChessXmlRecordRefuses : public ::testing::TestWithParam<BadXmlCase>
{};

// A refusal leaves no half-built tree: the root element is null and the error text is filled, so a
// caller can show the reason and has nothing to read by mistake.
TEST_P(ChessXmlRecordRefuses, Whole)
{
    const auto r = TKQChessXmlRecord::parse_SafeXml(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.doc.documentElement().isNull());
    EXPECT_FALSE(r.error.isEmpty());
}

// The 65 attribute names are all different, so that case fails on their number and not on a
// repeat. prev and PREV are two legal names in XML, but they would collide once names are lowered.
// PlainDoctype declares no entity and is refused for the DOCTYPE alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChessXmlRecordRefuses,
    ::testing::Values(
        BadXmlCase{"NotXml", "this is no record"}, BadXmlCase{"Empty", ""},
        BadXmlCase{"Unclosed", "<qipu type=\"1\"><a></qipu>"},
        BadXmlCase{"InternalEntity", "<!DOCTYPE qipu [<!ENTITY a \"aaaaaaaaaa\">]><qipu type=\"1\">&a;&a;</qipu>"},
        BadXmlCase{"ExternalEntity",
                   "<!DOCTYPE qipu [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><qipu type=\"1\">&x;</qipu>"},
        BadXmlCase{"PlainDoctype", "<!DOCTYPE qipu SYSTEM \"http://example.invalid/q.dtd\"><qipu type=\"1\"/>"},
        BadXmlCase{"UndeclaredEntity", "<qipu type=\"1\">&nope;</qipu>"},
        BadXmlCase{"TwoRoots", "<qipu type=\"1\"/><qipu type=\"1\"/>"},
        BadXmlCase{"SixtyFiveAttributes",
                   "<qipu type=\"1\"><step a0=\"\" a1=\"\" a2=\"\" a3=\"\" a4=\"\" a5=\"\" a6=\"\" a7=\"\" a8=\"\" "
                   "a9=\"\" b0=\"\" b1=\"\" b2=\"\" b3=\"\" b4=\"\" b5=\"\" b6=\"\" b7=\"\" b8=\"\" b9=\"\" c0=\"\" "
                   "c1=\"\" c2=\"\" c3=\"\" c4=\"\" c5=\"\" c6=\"\" c7=\"\" c8=\"\" c9=\"\" d0=\"\" d1=\"\" d2=\"\" "
                   "d3=\"\" d4=\"\" d5=\"\" d6=\"\" d7=\"\" d8=\"\" d9=\"\" e0=\"\" e1=\"\" e2=\"\" e3=\"\" e4=\"\" "
                   "e5=\"\" e6=\"\" e7=\"\" e8=\"\" e9=\"\" f0=\"\" f1=\"\" f2=\"\" f3=\"\" f4=\"\" f5=\"\" f6=\"\" "
                   "f7=\"\" f8=\"\" f9=\"\" g0=\"\" g1=\"\" g2=\"\" g3=\"\" g4=\"\"/></qipu>"},
        BadXmlCase{"SameAttributeInTwoCases",
                   "<qipu type=\"1\"><steplist><step prev=\"01\" PREV=\"23\"/></steplist></qipu>"},
        // 35 levels: far deeper than any record, and deep texts stall the DOM.
        BadXmlCase{"TooDeep", "<qipu type=\"1\"><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>"
                              "<a><a><a><a><a><a><a><a><a><a></a></a></a></a></a></a></a></a></a></a></a></a></a></a>"
                              "</a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></qipu>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A double quote stays as it is in element text but must be escaped in an attribute, where it
// would end the value.
TEST(ChessXmlRecord, EscapesTextsAndAttributes)
{
    EXPECT_EQ(TKQChessXmlRecord::esc_XmlText(QStringLiteral("a&b<c>\"")), QStringLiteral("a&amp;b&lt;c&gt;\""));
    EXPECT_EQ(TKQChessXmlRecord::xml_Attr(QStringLiteral("v"), QStringLiteral("\"&")),
              QStringLiteral("v=\"&quot;&amp;\""));
}

// Equals signs in values, texts, comments and CDATA are no attributes.
TEST(ChessXmlRecord, EqualsSignsOutsideTagsAreNoAttributes)
{
    // Far more signs than the 65 attributes refused above. arg() replaces each of the five %1
    // places, so a check that merely counted equals signs would see over 1000 of them and refuse a
    // valid text.
    const QString many = QStringLiteral("=").repeated(200);
    const auto r =
        TKQChessXmlRecord::parse_SafeXml(QStringLiteral("<qipu type=\"1\" v='%1'><!-- %1 --><a>%1<![CDATA[%1>]]>"
                                                        "</a><?pi %1?></qipu>")
                                             .arg(many));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
}

// Callers look names up in lower case, so cDNT in the document has to be found under cdnt.
TEST(ChessXmlRecord, NamesAreLowerCase)
{
    const auto r = TKQChessXmlRecord::parse_SafeXml(QStringLiteral("<QiPu Type=\"1\" cDNT=\"5\"/>"));
    ASSERT_TRUE(r.ok);
    const QDomElement e = r.doc.documentElement();
    EXPECT_EQ(TKQChessXmlRecord::elem_Name(e), QStringLiteral("qipu"));
    const auto m = TKQChessXmlRecord::attr_Map(e);
    EXPECT_EQ(m.value(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(m.value(QStringLiteral("cdnt")), QStringLiteral("5"));
}

TEST(ChessXmlRecord, ReadsFilesByByteOrderMark)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("<qipu type=\"1\">\u5c06</qipu>");
    struct Enc
    {
        // Written by hand in front of the text, because QStringEncoder adds no byte order mark
        // unless asked to.
        QByteArray bom;
        QStringConverter::Encoding enc;
    };
    const Enc encs[] = {{"\xEF\xBB\xBF", QStringConverter::Utf8},
                        {"\xFF\xFE", QStringConverter::Utf16LE},
                        {"\xFE\xFF", QStringConverter::Utf16BE}};
    int n = 0;
    for (const auto& e : encs) {
        const QString fn = dir.filePath(QStringLiteral("r%1.ccf").arg(n++));
        QFile f(fn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder enc(e.enc);
        f.write(e.bom + QByteArray(enc.encode(text)));
        f.close();
        QString got;
        EXPECT_TRUE(TKQChessXmlRecord::read_RecordFileText(fn, got, 10));
        EXPECT_EQ(got, text);
    }
}

TEST(ChessXmlRecord, RefusesShortMissingAndBrokenFiles)
{
    QTemporaryDir dir;
    // Starts filled to show that a failed read empties the output and does not leave the previous
    // text in place.
    QString got = QStringLiteral("old");
    EXPECT_FALSE(TKQChessXmlRecord::read_RecordFileText(dir.filePath(QStringLiteral("none.ccf")), got, 10));
    EXPECT_TRUE(got.isEmpty());

    const QString shortFile = dir.filePath(QStringLiteral("short.ccf"));
    QFile f(shortFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nine bytes, one short of the 10 passed as the last argument.
    f.write("123456789");
    f.close();
    EXPECT_FALSE(TKQChessXmlRecord::read_RecordFileText(shortFile, got, 10));

    const QString badUtf8 = dir.filePath(QStringLiteral("bad.ccf"));
    QFile g(badUtf8);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The byte C3 opens a two-byte sequence but 28 cannot continue it, and FF does not occur in
    // UTF-8 at all. The file must be refused, not read with replacement characters.
    g.write("\xEF\xBB\xBF<qipu>\xC3\x28\xFF</qipu>");
    g.close();
    EXPECT_FALSE(TKQChessXmlRecord::read_RecordFileText(badUtf8, got, 10));
}

TEST(ChessXmlRecord, WritesByteOrderMarkAndReplaces)
{
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("w.ccf"));
    ASSERT_TRUE(TKQChessXmlRecord::write_RecordFile(fn, QStringLiteral("first text")));
    // The second text is shorter than the first, six bytes with the mark against thirteen, so any
    // remainder of the old file would show in the comparison.
    ASSERT_TRUE(TKQChessXmlRecord::write_RecordFile(fn, QStringLiteral("\u5e05")));
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("\u5e05").toUtf8());
    // A missing directory is not created; the write reports failure.
    EXPECT_FALSE(
        TKQChessXmlRecord::write_RecordFile(dir.filePath(QStringLiteral("no/such/dir/x.ccf")), QStringLiteral("x")));
}

} // namespace
