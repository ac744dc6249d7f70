// Export of a list view to an XML Spreadsheet 2003 file or a text file.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace {

// A clock that stands still, so two headers built at different moments in one test carry the same
// creation time.
QDateTime fixedNow()
{
    return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
}

class ExportTest : public KQCoreTest
{
protected:
    ExportTest()
    {
        svc.setTexts({{"APP_CAP", "KQ Client"}});
        // The provider is global to TKQGoUtils, so the destructor has to take it out again or
        // later tests would run on the fixed time.
        TKQGoUtils::set_NowProvider(&fixedNow);
        // The widths 5 and 0 lie below the smallest width the workbook writes, 6; the width 80
        // passes unchanged.
        table.columns = {{"Name", 80}, {"Level", 5}, {"Score", 0}};
        // An item is a caption followed by its sub-items, so two sub-items fill the three columns.
        // The first caption holds markup characters, which the workbook must escape and the text
        // file must not.
        table.items = {{"Ann & <Bob>", {"3D", "1200"}}, {"Cid", {"5K", "900"}}};
    }
    ~ExportTest() override { TKQGoUtils::set_NowProvider(nullptr); }
    // Returns no bytes when the file cannot be opened; the XML reader then reports an error, so a
    // missing workbook does not pass as one without cells.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The table written as a workbook and read back by an XML reader: the cells' texts.
    QStringList writtenCells()
    {
        const QString path = dir.filePath("cells.xml");
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(TKQGoUtils::LstData_ToXLSFile(path, &table));
        QXmlStreamReader xml(read(path));
        QStringList cells;
        // The loop also ends at the first XML error, so the check after it is what tells a
        // complete file from a broken one. The cells come in document order, the three headers
        // first.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Data"))
                cells << xml.readElementText();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return cells;
    }
    TKQListTable table;
    QTemporaryDir dir;
};

TEST_F(ExportTest, HeaderBlock)
{
    // The time and the site name come from the same functions the header uses, so their place is
    // checked here and not their format. The blanks at the ends of the namespace lines are part of
    // the expected text.
    const QString expected = QStringList{R"(<?xml version="1.0"?>)",
                                         R"(<?mso-application progid="Excel.Sheet"?>)",
                                         R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" )",
                                         R"(    xmlns:o="urn:schemas-microsoft-com:office:office" )",
                                         R"(    xmlns:x="urn:schemas-microsoft-com:office:excel" )",
                                         R"(    xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet" )",
                                         R"(    xmlns:html="http://www.w3.org/TR/REC-html40">)",
                                         R"(  <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)",
                                         R"(    <Author>KQ Client</Author>)",
                                         "    <Created>" + TKQGoUtils::get_NowDatetimeString() + "</Created>",
                                         "    <Company>" + svc.serviceSiteName() + "</Company>",
                                         R"(  </DocumentProperties>)",
                                         R"(  <Styles>)",
                                         R"(    <Style ss:ID="szr001">)",
                                         R"(      <Alignment ss:Horizontal="Center" ss:Vertical="Center"/>)",
                                         R"(    </Style>)",
                                         R"(  </Styles>)"}
                                 .join("\r\n");
    EXPECT_EQ(TKQGoUtils::LstData_XLSXML_HeaderStr(), expected);
    EXPECT_EQ(TKQGoUtils::LstData_XLSXML_EndStr(), "</Workbook>");
}

TEST_F(ExportTest, WorksheetBlock)
{
    const QString cell = R"(        <Cell><Data ss:Type="String">%1</Data></Cell>)";
    const QString row = R"(      <Row ss:AutoFitHeight="0">)";
    // The quotes in the sheet name are escaped because it stands in an attribute. The columns
    // given as 80, 5 and 0 appear as 80, 6 and 6, and the header row is written like any other
    // row.
    const QStringList lines{R"(  <Worksheet ss:Name="My &quot;list&quot;">)",
                            R"(    <Table ss:DefaultColumnWidth="60" ss:DefaultRowHeight="16">)",
                            R"(      <Column ss:StyleID="szr001" ss:AutoFitWidth="0" ss:Width="80"/>)",
                            R"(      <Column ss:StyleID="szr001" ss:AutoFitWidth="0" ss:Width="6"/>)",
                            R"(      <Column ss:StyleID="szr001" ss:AutoFitWidth="0" ss:Width="6"/>)",
                            row,
                            cell.arg("Name"),
                            cell.arg("Level"),
                            cell.arg("Score"),
                            "      </Row>",
                            row,
                            cell.arg("Ann &amp; &lt;Bob&gt;"),
                            cell.arg("3D"),
                            cell.arg("1200"),
                            "      </Row>",
                            row,
                            cell.arg("Cid"),
                            cell.arg("5K"),
                            cell.arg("900"),
                            "      </Row>",
                            "    </Table>",
                            "  </Worksheet>"};
    EXPECT_EQ(TKQGoUtils::LstData_OneLstWkSheetStr("My \"list\"", &table), lines.join("\r\n"));
    // A name of two characters is refused with an empty string, the same result as for a null
    // table.
    EXPECT_EQ(TKQGoUtils::LstData_OneLstWkSheetStr("ab", &table), "");
    EXPECT_EQ(TKQGoUtils::LstData_OneLstWkSheetStr("Sheet1", nullptr), "");
    table.showHeaders = false;
    // The column elements carry only widths, so the caption Level can appear nowhere but in the
    // header row.
    EXPECT_FALSE(TKQGoUtils::LstData_OneLstWkSheetStr("Sheet1", &table).contains("Level"));
}

TEST_F(ExportTest, WorkbookFile)
{
    const QString path = dir.filePath("export.xml");
    ASSERT_TRUE(TKQGoUtils::LstData_ToXLSFile(path, &table));
    // The three bytes are the UTF-8 byte order mark. The parentheses matter: the text is joined as
    // a QString and converted to UTF-8 first, and only then put behind the raw bytes.
    const QByteArray expected =
        "\xEF\xBB\xBF" + (TKQGoUtils::LstData_XLSXML_HeaderStr() + "\r\n\r\n" +
                          TKQGoUtils::LstData_OneLstWkSheetStr("Sheet1", &table) + "\r\n\r\n</Workbook>\r\n")
                             .toUtf8();
    EXPECT_EQ(read(path), expected);
    EXPECT_FALSE(TKQGoUtils::LstData_ToXLSFile("a.xlsxx", &table)); // 7 characters
    // The refusal comes before anything is created, so no file is left in the working folder.
    EXPECT_FALSE(QFile::exists("a.xlsxx"));
    EXPECT_FALSE(TKQGoUtils::LstData_ToXLSFile(path, nullptr));
    // Missing folders are not created, so the file cannot be opened and the export reports
    // failure.
    EXPECT_FALSE(TKQGoUtils::LstData_ToXLSFile(dir.filePath("no/such/folder.xml"), &table));
}

TEST_F(ExportTest, WorkbookWithControlCharactersStaysReadable)
{
    table.items.append({QString("Eve\x01\x08"), {QString("1\x1b"), "2"}});
    // Nine cells come before the added row: three headers and two rows of three. Its control
    // characters are left out and the rest of each text stays.
    EXPECT_EQ(writtenCells().mid(9), (QStringList{"Eve", "1", "2"}));
}

// A reader of the workbook gets each cell's text as it was: line breaks of either kind,
// tabs, markup characters and quotes (a carriage return written as it is would read as
// a line feed).
TEST_F(ExportTest, WorkbookCellsReadBackAsWritten)
{
    const QStringList texts{"two\r\nlines", "old\rmac", "unix\nline", "tab\there", "a & <b> \"c\"", " blanks "};
    // The fixture's rows go, but its three columns stay and still give a header row.
    table.items.clear();
    for (const QString& t : texts)
        table.items.append({t, {"x", "y"}});
    const QStringList cells = writtenCells();
    // Three header cells come first and each row has three cells, so the caption of row i is at 3
    // + 3 * i, for instance 9 for i = 2. Reading with value() gives an empty string where a cell
    // is absent, so a short result fails the comparison instead of going out of range.
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(cells.value(3 + 3 * i), texts[i]) << i;
}

// The text file quotes a cell holding a tab, a line break or a quote, its quotes
// doubled, so that every row stays one row of its cells.
TEST_F(ExportTest, TextFileQuotesCellsThatWouldBreakTheirRow)
{
    struct Case
    {
        QString cell;
        QString written;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"tab\there", "\"tab\there\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
    };
    for (const Case& c : cases) {
        table.showHeaders = false;
        // The same text serves as caption and as first sub-item, so both must be quoted alike; the
        // 1 shows that the next cell still starts after its own tab.
        table.items = {{c.cell, {c.cell, "1"}}};
        const QString path = dir.filePath("quoted.txt");
        ASSERT_TRUE(TKQGoUtils::LstData_ToTxt(path, &table));
        // For say "hi" the two inner quotes are doubled and one more is put at each end, which
        // makes "say ""hi""".
        EXPECT_EQ(QString::fromUtf8(read(path)), "\uFEFF" + c.written + "\t" + c.written + "\t1\r\n")
            << c.cell.toStdString();
    }
}

TEST_F(ExportTest, TextFile)
{
    const QString path = dir.filePath("export.txt");
    ASSERT_TRUE(TKQGoUtils::LstData_ToTxt(path, &table));
    EXPECT_EQ(read(path), "\xEF\xBB\xBFName\tLevel\tScore\r\nAnn & <Bob>\t3D\t1200\r\nCid\t5K\t900\r\n");
    table.showHeaders = false;
    // Written to the same path again: the shorter content must replace the old file completely,
    // not follow it or leave its tail.
    ASSERT_TRUE(TKQGoUtils::LstData_ToTxt(path, &table));
    // The literal is split after the byte order mark because the A of Ann is a hex digit and would
    // be taken into the escape \xBF.
    EXPECT_EQ(read(path), "\xEF\xBB\xBF"
                          "Ann & <Bob>\t3D\t1200\r\nCid\t5K\t900\r\n");
    // This path has seven characters and is refused, as the workbook export does with a path of
    // that length.
    EXPECT_FALSE(TKQGoUtils::LstData_ToTxt("abc.txt", &table));
    EXPECT_FALSE(TKQGoUtils::LstData_ToTxt(path, nullptr));
}

} // namespace
