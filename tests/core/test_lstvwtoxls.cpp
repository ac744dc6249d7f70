// Export of tables to the spreadsheet application layer or to text files.
#include "KQCoreTestEnv.h"

#include "core/CLstvwToXLSUtil.h"
#include "core/CKQXlsxWorkbook.h"
#include "support/KQXlsxCells.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Checks table export in two stages: the sheet built in memory by sheetOfList and sheetOfColumns,
// and the workbook or text files written from such data. FakeSpreadsheetApp plays the program that
// shows a workbook and records what it was asked to open, while FontServices fixes the fonts so
// that sizes can be compared. The fixture registers both before a test and supplies a table of two
// rows and a temporary directory. Result 0 means written; workbook failures give 2, and text
// exports give 1 for unusable arguments and 2 for a file that cannot be created. The later tests
// follow number columns into the saved file.
class FakeSpreadsheetApp : public TKQSpreadsheetApp
{
public:
    bool available() const override { return present; }
    bool open(const QString& fileName) override
    {
        // Recorded before the answer is given, so a refused open is counted too.
        opened << fileName;
        return opens;
    }
    // Two separate switches: present with opens off is a program that is there but cannot show the
    // workbook.
    bool present = true, opens = true;
    QStringList opened;
};

// The three sizes differ on purpose: 9 comes back in the data columns, 11 in the header row and 14
// in the title, so a mix-up shows.
class FontServices : public TKQTestServices
{
public:
    QFont SFT_NORM() const override
    {
        QFont f("DejaVu Sans");
        f.setPointSize(9);
        return f;
    }
    int SFT_BIG_Size() const override { return 11; }
    int SFT_XBIG_Size() const override { return 14; }
};

class LstvwToXlsTest : public ::testing::Test
{
protected:
    LstvwToXlsTest()
    {
        svc.install();
        // This hands over the address of a member, so the registration may not outlive the
        // fixture.
        KQSetSpreadsheetApp(&app);
        table.columns = {{"Name", 100}, {"Score", 5}};
        table.items = {{"Ann", {"1200"}}, {"Bob", {"900"}}};
    }
    // The destructor body runs before the members are destroyed, so the pointer is withdrawn while
    // app still exists.
    ~LstvwToXlsTest() override { KQSetSpreadsheetApp(nullptr); }
    // A file that cannot be opened reads as empty, so a missing export fails the comparison that
    // follows.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    FontServices svc;
    FakeSpreadsheetApp app;
    TKQListTable table;
    // The directory is removed with its contents when the fixture ends, so the tests need no
    // clean-up of their own.
    QTemporaryDir dir;
};

TEST_F(LstvwToXlsTest, SheetOfAListView)
{
    // Rows and columns count from 1 and cell keys are {row, column}. Column 1 is a margin and row
    // 1 a spacer, so the first table column is 2, the headers are in row 2 and the items start in
    // row 3.
    const TKQXlsxSheet s = TLstvwToXLSUtil::sheetOfList(table);
    EXPECT_EQ(s.columns.at(1).width, 2);  // the margin
    EXPECT_EQ(s.columns.at(2).width, 10); // 100 pixels
    // A very narrow column still gets a width of 2.
    EXPECT_EQ(s.columns.at(3).width, 2);  // 5 pixels
    EXPECT_EQ(s.columns.at(2).font.name, "DejaVu Sans");
    EXPECT_EQ(s.columns.at(2).font.size, 9);
    EXPECT_TRUE(s.columns.at(2).centre);
    EXPECT_EQ(s.rows.at(1).height, 16);
    EXPECT_EQ(s.rows.at(2).height, 28);
    EXPECT_TRUE(s.fontOf(2, 2).bold);
    EXPECT_EQ(s.fontOf(2, 2).size, 11);
    EXPECT_EQ(s.cells.at({2, 3}).text, "Score");
    EXPECT_EQ(s.cells.at({3, 2}).text, "Ann");
    EXPECT_EQ(s.cells.at({4, 3}).text, "900");
    EXPECT_EQ(s.rows.at(4).height, 24);
    EXPECT_FALSE(s.fontOf(3, 2).bold);
    // Without headers their row is not left blank: the first item moves up from row 3 to row 2.
    table.showHeaders = false;
    EXPECT_EQ(TLstvwToXLSUtil::sheetOfList(table).cells.at({2, 2}).text, "Ann");
}

TEST_F(LstvwToXlsTest, SheetOfPreparedColumns)
{
    const TDbListStrPkg names(QStringList{"Ann", "Bob"}), scores(QStringList{"1", "2"});
    // Three entries with a gap against two captions and two widths: captions and widths pair with
    // the packages that are present, not with positions in this list.
    const QList<const TDbListStrPkg*> pkgs{&names, nullptr, &scores};
    const QStringList caps{"Name", "Score"};
    const QList<int> widths{12, 0};
    // Merge columns count from 1 within the data. With the margin added, 1 to 2 become sheet
    // columns 2 to 3.
    QList<TLvXlsMergeDscObj> merges(1);
    merges[0].clm_1 = 1;
    merges[0].clm_2 = 2;
    merges[0].mgcaption = "Round 1";
    merges[0].txtcolor = 0xFF0000;

    const TKQXlsxSheet s = TLstvwToXLSUtil::sheetOfColumns("Contest table", &merges, pkgs, caps, widths);
    // The given width of 12 grows by one, and a width of 0 still leaves a column of 2.
    EXPECT_EQ(s.columns.at(2).width, 13);
    EXPECT_EQ(s.columns.at(3).width, 2);
    EXPECT_EQ(s.rows.at(1).height, 36);
    const TKQXlsxSheet::Font title = s.fontOf(1, 2);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 14);
    EXPECT_EQ(title.color, std::optional<TKQColor>(0x0000FF));
    EXPECT_EQ(s.cells.at({1, 2}).text, "Contest table");
    EXPECT_EQ(s.rows.at(2).height, 32);
    EXPECT_EQ(s.cells.at({2, 2}).text, "Round 1");
    EXPECT_EQ(s.fontOf(2, 2).color, std::optional<TKQColor>(0xFF0000));
    // The title's merge comes first and the caption's second; the checks below rely on that order.
    ASSERT_EQ(s.merges.size(), 2u);
    EXPECT_EQ(s.merges[0].col2, 3); // the title across every data column
    EXPECT_EQ(s.merges[1].row1, 2);
    EXPECT_EQ(s.merges[1].col1, 2);
    EXPECT_EQ(s.merges[1].col2, 3);
    // Merged captions move the captions to row 3 and the data to row 4; the absent
    // package is skipped, the next one takes its column.
    EXPECT_EQ(s.cells.at({3, 2}).text, "Name");
    EXPECT_EQ(s.cells.at({4, 2}).text, "Ann");
    EXPECT_EQ(s.cells.at({5, 3}).text, "2");
    // Looked up with count because at() throws for a key that is absent. A cell here would mean
    // that the null package had used up a column.
    EXPECT_EQ(s.cells.count({4, 4}), 0u);

    // Without merges the title "X" is not written either: row 1 is the plain spacer again, with
    // captions in row 2 and data from row 3.
    const TKQXlsxSheet plain = TLstvwToXLSUtil::sheetOfColumns("X", nullptr, pkgs, caps, widths);
    EXPECT_EQ(plain.rows.at(1).height, 16);
    EXPECT_EQ(plain.cells.count({1, 2}), 0u);
    EXPECT_EQ(plain.cells.at({2, 2}).text, "Name");
    EXPECT_EQ(plain.cells.at({3, 2}).text, "Ann");
}

TEST_F(LstvwToXlsTest, SpreadsheetResults)
{
    const QString path = dir.filePath("ranking.xls");
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(path, &table), 0);
    // The old ending gets an x added, so the file opened is ranking.xlsx, not the name passed in.
    EXPECT_EQ(app.opened, QStringList{path + "x"});
    // A workbook is a zip archive, and those begin with the letters PK.
    EXPECT_EQ(read(path + "x").left(2), "PK"); // an .xlsx workbook
    EXPECT_TRUE(TLstvwToXLSUtil::can_DataToXLSF());

    // Without a program for workbooks, or when it cannot show this one, the workbook is
    // written all the same.
    for (const bool present : {false, true}) {
        app.present = present;
        app.opens = false;
        // Cleared in each pass, since the size check below counts the requests of one pass.
        app.opened.clear();
        // A name of its own for each pass keeps the second from reading the file of the first. It
        // has no ending, so .xlsx is added.
        const QString other = dir.filePath(QStringLiteral("table-%1").arg(present));
        EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(other, &table), 0) << present;
        EXPECT_EQ(read(other + ".xlsx").left(2), "PK") << present;
        // The program is asked to open the file just when it reports itself available.
        EXPECT_EQ(app.opened.size(), present ? 1 : 0);
        EXPECT_TRUE(TLstvwToXLSUtil::can_DataToXLSF());
    }

    // Failures are reported as failures.
    app.opens = true;
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(dir.filePath("no/such/dir/t"), &table), 2);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(path, nullptr), 2);
    // The table is valid here; it is the bare file name that is refused.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile("a.xlsx", &table), 2);
    const TDbListStrPkg col(QStringList{"a"});
    const QList<const TDbListStrPkg*> pkgs{&col};
    const QStringList caps{"A"};
    const QList<int> widths{10};
    // This overload takes the widths before the packages; the one with a title further down takes
    // them last. None of the three pointers is optional: null widths give 2.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(dir.filePath("cols.xlsx"), &widths, &pkgs, &caps), 0);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(dir.filePath("cols.xlsx"), nullptr, &pkgs, &caps), 2);
    QList<TLvXlsMergeDscObj> one(1); // a merge of one cell is written as the cell
    one[0].clm_1 = one[0].clm_2 = 1;
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(dir.filePath("m.xlsx"), "Title", &one, &pkgs, &caps, &widths), 0);
}

TEST_F(LstvwToXlsTest, ListViewText)
{
    // The last row ends with a line break as well, so texts can be joined without adding one.
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(&table), "Name\tScore\r\nAnn\t1200\r\nBob\t900\r\n");
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(nullptr), "");
    const QString path = dir.filePath("list.txt");
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &table), 0);
    // The file has a UTF-8 byte order mark in front and one more line break at the end than the
    // string. A hex escape runs on through hex digits, so the text after \xBF may not begin with
    // 0-9 or A-F; the N here ends it.
    EXPECT_EQ(read(path), "\xEF\xBB\xBFName\tScore\r\nAnn\t1200\r\nBob\t900\r\n\r\n");
    table.showHeaders = false;
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(&table), "Ann\t1200\r\nBob\t900\r\n");
    // A bare name or a null table is refused with 1, before a missing directory could give 2.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile("abc.txt", &table), 1);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, nullptr), 1);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(dir.filePath("no/such/x.txt"), &table), 2);
    // a tab inside a cell keeps the row on one line of two cells
    table.items = {{"Ann\tLee", {"12"}}};
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(&table), "\"Ann\tLee\"\t12\r\n");
}

// Texts of numbers are held as numbers where the column holds numbers; everything else
// stays the text it was.
TEST(XlsxWorkbook, NumbersOfTexts)
{
    // An empty value means that the text has to stay text; grouped tells whether it was written
    // with commas between groups of three.
    struct Case
    {
        const char* text;
        std::optional<double> value;
        bool grouped;
    };
    const Case cases[] = {
        {"1200", 1200, false},
        {"0", 0, false},
        {"-35", -35, false},
        {"2.5", 2.5, false},
        {"10,000,000", 10000000, true},
        {"-1,234.5", -1234.5, true},
        {"007", std::nullopt, false},              // leading zeros: an identifier
        {"3D", std::nullopt, false},               // a level
        {"1,20", std::nullopt, false},             // not groups of three
        {"12,3456", std::nullopt, false},          //
        {"1200 ", std::nullopt, false},            // with a blank
        {"", std::nullopt, false},                 //
        {"1e5", std::nullopt, false},              // no exponents
        {"1234567890123456", std::nullopt, false}, // more digits than a number keeps
        {"Ann", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<TKQXlsxSheet::Number> n = TKQXlsxSheet::numberOf(QString::fromUtf8(c.text));
        // This must stop the test, not just note a failure: the values of both sides are read
        // below. Once both agree, the check of n alone covers c.value too.
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
        if (!n)
            continue;
        EXPECT_EQ(n->value, *c.value) << c.text;
        EXPECT_EQ(n->grouped, c.grouped) << c.text;
    }
}

// A column of numbers is written with numbers in its cells (and text where a cell holds
// none); other columns keep their texts even where they look like numbers.
TEST_F(LstvwToXlsTest, NumberColumnsHoldNumbers)
{
    TDbListStrPkg names(QStringList{"1200", "Bob"}), scores(QStringList{"1200", "-"}),
        money(QStringList{"10,000,000", "007"});
    // The flag permits numbers in a column, and the text of each cell then decides. The names
    // column lacks it, so its "1200" has to stay text.
    scores.numbers = money.numbers = true;
    const QList<const TDbListStrPkg*> pkgs{&names, &scores, &money};
    const QStringList caps{"Name", "Score", "Money"};
    const QList<int> widths{10, 5, 10};
    // No title and no merges, so the data starts in row 3: {3, 3} here is cell C3 of the workbook.
    const TKQXlsxSheet s = TLstvwToXLSUtil::sheetOfColumns(QString(), nullptr, pkgs, caps, widths);
    EXPECT_FALSE(s.cells.at({3, 2}).number) << "a name of digits stays a name";
    EXPECT_EQ(s.cells.at({3, 3}).number, std::optional<double>(1200));
    EXPECT_FALSE(s.cells.at({4, 3}).number);
    EXPECT_EQ(s.cells.at({3, 4}).number, std::optional<double>(10000000));
    EXPECT_TRUE(s.cells.at({3, 4}).grouped);
    EXPECT_FALSE(s.cells.at({4, 4}).number);
    // The text is kept as written; read as a number, 007 would lose its zeros.
    EXPECT_EQ(s.cells.at({4, 4}).text, "007");

    // In the workbook a number cell holds its value, a text cell a shared string.
    const QString path = dir.filePath("numbers.xlsx");
    ASSERT_TRUE(s.save(path));
    QProcess unzip;
    // With -p the sheet's XML goes to standard output and nothing is unpacked to disk.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    // Reached when the tool is absent too, as waitForFinished then returns false. The checks of
    // the sheet in memory have already run by now.
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        GTEST_SKIP() << "no unzip to read the workbook";
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    // Cuts out one cell, from its opening tag to the next closing one. The quote after the
    // reference keeps C3 from matching C30. An absent cell gives an empty text, which passes the
    // "not a string" check but fails the one for its value.
    auto cellOf = [&](const QString& ref) {
        const qsizetype at = sheet.indexOf(QStringLiteral("<c r=\"%1\"").arg(ref));
        return at < 0 ? QString() : sheet.mid(at, sheet.indexOf(QLatin1String("</c>"), at) - at);
    };
    EXPECT_FALSE(cellOf("C3").contains(QLatin1String("t=\"s\""))) << cellOf("C3").toStdString();
    EXPECT_TRUE(cellOf("C3").contains(QLatin1String("<v>1200</v>"))) << cellOf("C3").toStdString();
    EXPECT_TRUE(cellOf("D3").contains(QLatin1String("<v>10000000</v>"))) << cellOf("D3").toStdString();
    // The mark t="s" says that the cell holds an index into the shared strings and not a value of
    // its own.
    for (const char* text : {"B3", "D4"})
        EXPECT_TRUE(cellOf(QLatin1String(text)).contains(QLatin1String("t=\"s\""))) << text;
}

TEST(TextExport, CellsWithTabsBreaksAndQuotesAreQuoted)
{
    struct Case
    {
        QStringList cells;
        const char* line;
    };
    // Quotes inside a quoted cell are doubled, so say "hi" becomes "say ""hi""". Empty cells still
    // count: three of them give two tabs, while a row without cells gives an empty line.
    const Case cases[] = {
        {{"Ann", "1200"}, "Ann\t1200"},         {{"A\tB", "x"}, "\"A\tB\"\tx"}, {{"two\r\nlines"}, "\"two\r\nlines\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""}, {{"", "", ""}, "\t\t"},         {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLstvwToXLSUtil::txtRow(c.cells), QString::fromUtf8(c.line)) << c.line;
}

TEST_F(LstvwToXlsTest, SeveralTablesInOneText)
{
    const QStringList caps{"No", "Name"};
    // An entry is a whole row with its tabs already in place, so these tabs divide cells and are
    // not quoted.
    const TDbListStrPkg t1(QStringList{"1\tAnn", "2\tBob"}), t2(QStringList{"1\tCid"});
    const QList<const TDbListStrPkg*> tables{&t1, &t2};
    // One title for two tables: the second table gets an empty title line in its place.
    const QStringList titles{"Group A"};
    const QString path = dir.filePath("tables.txt");
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &caps, &tables, &titles), 0);
    const QByteArray text = read(path);
    EXPECT_EQ(text, "\xEF\xBB\xBFGroup A\r\n\r\nNo\tName\r\n1\tAnn\r\n2\tBob\r\n\r\n===============\r\n\r\n"
                    "\r\n\r\nNo\tName\r\n1\tCid\r\n");
    // The divider stands between tables, not after the last, so two tables have one.
    EXPECT_EQ(text.count("==============="), 1);
    const QList<const TDbListStrPkg*> none;
    // An empty list of tables counts as an unusable argument, the same as null captions.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &caps, &none, &titles), 1);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, nullptr, &tables, &titles), 1);

    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &caps, &t1, QString("Round 2")), 0);
    EXPECT_EQ(read(path), "\xEF\xBB\xBFRound 2\r\n\r\nNo\tName\r\n1\tAnn\r\n2\tBob\r\n");
    // A title of one letter is left out. A single line break then precedes the captions, where
    // "Round 2" is followed by two.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &caps, &t2, QString("R")), 0);
    EXPECT_EQ(read(path), "\xEF\xBB\xBF\r\nNo\tName\r\n1\tCid\r\n");
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(path, &caps, static_cast<const TDbListStrPkg*>(nullptr), QString()),
              1);
}

TEST(XlsxWorkbook, FileNames)
{
    EXPECT_EQ(KQXlsxFileName("/t/a.xlsx"), "/t/a.xlsx");
    // The ending is recognised in either case and kept as typed, with just the x added.
    EXPECT_EQ(KQXlsxFileName("/t/a.XLS"), "/t/a.XLSx");
    EXPECT_EQ(KQXlsxFileName("/t/a"), "/t/a.xlsx");
}

} // namespace

// A list's number columns and a table's number packages are written the same way, read
// back from the workbook: a number where the text reads as one, else the text; every
// other column keeps its texts, numbers or not.
TEST_F(LstvwToXlsTest, NumberColumnsAreWrittenAsNumbersOnBothPaths)
{
    // The third value marks a number column. Id is left unmarked although its texts are digits, so
    // they have to come back as text.
    table.columns = {{"Name", 100}, {"Score", 50, true}, {"Place", 50, true}, {"Id", 50}};
    table.items = {{"alice", {"12.5", "1", "1001"}}, {"bob", {"1,200", "-", "1002"}}};
    const QString list = dir.filePath("list.xlsx");
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(list, &table), 0);
    TDbListStrPkg names(QStringList{"alice", "bob"}), scores(QStringList{"12.5", "1,200"}),
        places(QStringList{"1", "-"}), ids(QStringList{"1001", "1002"});
    scores.numbers = places.numbers = true;
    const QList<const TDbListStrPkg*> pkgs{&names, &scores, &places, &ids};
    const QStringList caps{"Name", "Score", "Place", "Id"};
    const QList<int> widths{10, 5, 5, 5};
    const QString cols = dir.filePath("cols.xlsx");
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(cols, &widths, &pkgs, &caps), 0);
    // The flag says whether the cell holds a number, and the text is what the file stores: "1,200"
    // comes back as 1200, without its comma. The "-" in D4 stays text inside a number column.
    const struct
    {
        const char* ref;
        TKQXlsxCell cell;
    } cases[] = {{"B3", {false, "alice"}}, {"C3", {true, "12.5"}}, {"D3", {true, "1"}},  {"E3", {false, "1001"}},
                 {"B4", {false, "bob"}},   {"C4", {true, "1200"}}, {"D4", {false, "-"}}, {"E4", {false, "1002"}}};
    for (const QString& path : {list, cols}) {
        // QMap::value gives a default cell for a reference that is absent, so a cell left out
        // fails the comparison below.
        const QMap<QString, TKQXlsxCell> cells = KQXlsxCells(path);
        for (const auto& c : cases)
            EXPECT_EQ(cells.value(QLatin1String(c.ref)), c.cell) << path.toStdString() << " " << c.ref;
    }
}
