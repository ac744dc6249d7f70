// Exports of a custom contest's lists: the forms by contest type, the blocks of a text
// file, the column groups of a spreadsheet, the written files read back, and the
// window's sequence (nothing to export, cancel, replace, failure with its reason).
#include "KQContestFixtures.h"
#include "KQContestTestLang.h"
#include "contest/CKQZRCsmExport.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQTextSafety.h"
#include "core/CKQXlsxWorkbook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using L = TKQZRCsmExportList;
using F = TKQZRCsmExportForm;
using E = TKQZRCsmExport;

namespace {

// The inserted name brings its own frame and spaces: "%1%money" becomes "『 East 』 money". As the
// expected values show, a key without an entry here, such as CAP_USNICK, comes back as the key
// itself.
const QMap<QString, QString> kTemplates{
    {"ZRCSMCT_RGSSOME", "Registrants of %1%"}, {"ZRCSMCT_JTMNYIF_CAP", "%1%money"}, {"ZRCSMCT_UIF_USER", "users"}};

// Turns group id 400 into "G400". Users with group 0 are expected to have an empty cell, not "G0",
// so the exporter has to treat 0 itself.
QString groupName(qint32 id)
{
    return QStringLiteral("G%1").arg(id);
}

// The side is text, counted from "1", and the exported nickname is the id in upper case. Leaving
// out the group gives 0, which prints as an empty cell.
TKQZRCsmCntUserInfo user(const char* id, const char* side, qint32 score, qint32 seq, qint32 grp = 0)
{
    TKQZRCsmCntUserInfo u = kqRegistrant(QString::fromLatin1(id), QString::fromLatin1(side));
    u.csmctuser_score = score;
    u.csmctuser_seqnum = seq;
    u.csmctuser_grpid = grp;
    return u;
}

// The last argument is a side number in the two-side forms, but a nickname in the list form, where
// it fills the third column.
TKQZRCsmCntJnVntInfo money(const char* nick, qint64 count, const char* side)
{
    TKQZRCsmCntJnVntInfo j;
    j.csmctjvt_userid = QString::fromLatin1(nick).toLower();
    j.csmctjvt_usernick = QString::fromLatin1(nick);
    j.csmctjvt_count = count;
    j.csmctjvt_asgnwin = QString::fromLatin1(side);
    return j;
}

// A personal two-side contest "Cup" of sides East and West.
TKQZRCsmCntClrInfo twoSide()
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_name = "Cup";
    c.zrcsmct_cttype = KQ_CNTKIND_CSM_PDB;
    c.zrcsmct_gpnmlist = {"East", "West"};
    c.zrcsmct_pmtjnvnt = true;
    // On side 1 ann stands before cid although the score is lower (3 against 7), so list order and
    // score order differ and a test can tell which one an export used.
    c.zrcsmct_rgsuslist = {user("ann", "1", 3, 2, 400), user("bob", "2", 9, 1), user("cid", "1", 7, 1)};
    c.zrcsmct_ijtlist = {money("Dan", 1500, "1")};
    return c;
}

// A group relay of three teams.
TKQZRCsmCntClrInfo relay()
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_name = "Relay";
    c.zrcsmct_cttype = KQ_CNTKIND_CSM_GPG;
    // The number of teams in the exports follows this field, not the length of the name list: with
    // 4 here and three names, the sheet below has four column groups.
    c.zrcsmct_setcount = 3;
    c.zrcsmct_gpnmlist = {"Red", "Blue", "Green"};
    c.zrcsmct_rgsuslist = {user("ann", "1", 1, 1), user("bob", "2", 2, 1), user("cid", "3", 3, 1)};
    return c;
}

// Gives an empty array when the file can't be opened, so a file that was not written fails a
// content check just like an empty one.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reports success from open() without starting anything; a test clears present to act as a machine
// that has no spreadsheet program.
class FakeSpreadsheetApp : public TKQSpreadsheetApp
{
public:
    bool available() const override { return present; }
    bool open(const QString&) override { return true; }
    bool present = true;
};

class CsmExport : public ::testing::Test
{
protected:
    CsmExport() { KQSetSpreadsheetApp(&app); }
    // The destructor body runs before the member app is destroyed, so the registered pointer is
    // cleared while its target still exists. Without this it would be left dangling after the
    // test.
    ~CsmExport() override { KQSetSpreadsheetApp(nullptr); }
    TKQContestTestServices svc{kTemplates};
    FakeSpreadsheetApp app;
    QTemporaryDir dir;
};

} // namespace

TEST_F(CsmExport, FormsByContestType)
{
    struct Case
    {
        qint32 type;
        F users, injections;
    };
    // The unknown type 99 falls back to the two-side form. KQ_CNTKIND_CSM_PLG is the row where the
    // lists part: its users go into one list, its injections are split by side.
    const Case cases[] = {
        {KQ_CNTKIND_CSM_FQ, F::TwoSide, F::TwoSide},
        {KQ_CNTKIND_CSM_PDB, F::TwoSide, F::TwoSide},
        {KQ_CNTKIND_CSM_GDB, F::TwoSide, F::TwoSide},
        {KQ_CNTKIND_CSM_GPG, F::Relay, F::Relay},
        {KQ_CNTKIND_CSM_PRT, F::List, F::List},
        {KQ_CNTKIND_CSM_PLG, F::List, F::TwoSide},
        {99, F::TwoSide, F::TwoSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(E::formOf(L::Registrants, c.type), c.users);
        EXPECT_EQ(E::formOf(L::ContestUsers, c.type), c.users);
        EXPECT_EQ(E::formOf(L::Injections, c.type), c.injections);
    }
}

TEST_F(CsmExport, TextBlocksBySide)
{
    const TKQZRCsmCntClrInfo c = twoSide();
    const TKQZRCsmTxtExport reg = E::textOf(c, L::Registrants, F::TwoSide, groupName);
    EXPECT_EQ(reg.captions, (QStringList{"CAP_USNICK", "CAP_GROUP"}));
    EXPECT_EQ(reg.titles, (QStringList{"Registrants of 『 East 』 ", "Registrants of 『 West 』 "}));
    ASSERT_EQ(reg.blocks.size(), 2);
    // Cells are joined by tabs, and the tab stays when the group is empty, so "CID\t" still has
    // two columns under the two captions.
    EXPECT_EQ(reg.blocks[0].str_list, (QStringList{"ANN\tG400", "CID\t"}));
    EXPECT_EQ(reg.blocks[1].str_list, QStringList{"BOB\t"});
    EXPECT_FALSE(reg.single);

    // Contest users keep the query's order in a text file.
    const TKQZRCsmTxtExport users = E::textOf(c, L::ContestUsers, F::TwoSide, groupName);
    EXPECT_EQ(users.captions.size(), 4);
    EXPECT_EQ(users.titles.at(0), "『 East 』 users");
    // The cells are nickname, group, score and place: group 400, score 3 and place 2 give
    // "ANN\tG400\t3\t2".
    EXPECT_EQ(users.blocks[0].str_list, (QStringList{"ANN\tG400\t3\t2", "CID\t\t7\t1"}));

    // No money on side 2: the block is there, titled, without rows.
    const TKQZRCsmTxtExport inj = E::textOf(c, L::Injections, F::TwoSide, groupName);
    EXPECT_EQ(inj.captions, (QStringList{"ZRCSMCT_LVM_JTUSER", "ZRCSMCT_LVM_JTCUNT"}));
    EXPECT_EQ(inj.titles, (QStringList{"『 East 』 money", "『 West 』 money"}));
    EXPECT_EQ(inj.blocks[0].str_list, QStringList{"Dan\t1,500"});
    EXPECT_TRUE(inj.blocks[1].str_list.isEmpty());

    // A side without a name: an empty title.
    TKQZRCsmCntClrInfo unnamed = c;
    unnamed.zrcsmct_gpnmlist = {"East"};
    EXPECT_EQ(E::textOf(unnamed, L::Registrants, F::TwoSide, groupName).titles.at(1), "");
}

TEST_F(CsmExport, RelayOfThreeTeams)
{
    const TKQZRCsmCntClrInfo c = relay();
    const TKQZRCsmTxtExport text = E::textOf(c, L::Registrants, E::formOf(L::Registrants, c.zrcsmct_cttype), groupName);
    EXPECT_EQ(text.blocks.size(), 3);
    EXPECT_EQ(text.titles.at(2), "Registrants of 『 Green 』 ");

    const TKQZRCsmXlsExport sheet = E::sheetOf(c, L::ContestUsers, F::Relay, groupName, {}, {});
    ASSERT_EQ(sheet.merges.size(), 3);
    // Spans count columns from 1 and include both ends. A team takes four columns and a separator,
    // so team i (from 0) covers 5i+1 to 5i+4; the third covers 11 to 14.
    const QList<std::pair<int, int>> spans{{1, 4}, {6, 9}, {11, 14}};
    const QList<TKQColor> colours{255, 16711680, 32768};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::make_pair(int(sheet.merges[i].clm_1), int(sheet.merges[i].clm_2)), spans[i]);
        EXPECT_EQ(sheet.merges[i].txtcolor, colours[i]);
    }
    EXPECT_EQ(sheet.merges[2].mgcaption, "『Green』users");
    EXPECT_EQ(sheet.title, "『Relay』users");
    // Three groups of four widths with a 2 between them make 3 * 4 + 2 = 14 columns; no separator
    // follows the last team.
    EXPECT_EQ(sheet.widths, (QList<int>{14, 12, 5, 3, 2, 14, 12, 5, 3, 2, 14, 12, 5, 3}));
    EXPECT_EQ(sheet.captions.at(4), "");
    ASSERT_EQ(sheet.columns.size(), 14);
    EXPECT_TRUE(sheet.columns[4].str_list.isEmpty()); // the separator stays empty
    EXPECT_EQ(sheet.columns[10].str_list, QStringList{"CID"});

    // Four teams make four groups, the fourth purple.
    TKQZRCsmCntClrInfo four = c;
    four.zrcsmct_setcount = 4;
    const TKQZRCsmXlsExport wide = E::sheetOf(four, L::Registrants, F::Relay, groupName, {}, {});
    ASSERT_EQ(wide.merges.size(), 4);
    // Registrants have two columns per team, so with the separator the step is 3 and the fourth
    // team starts at 3 * 3 + 1 = 10.
    EXPECT_EQ(wide.merges[3].clm_1, 10);
    EXPECT_EQ(wide.merges[3].clm_2, 11);
    EXPECT_EQ(wide.merges[3].txtcolor, TKQColor(8388736));
    EXPECT_EQ(wide.merges[3].mgcaption, "Registrants of "); // no name for team 4: no frame
}

TEST_F(CsmExport, SpreadsheetPutsTheCurrentUserFirstOnHisSide)
{
    const TKQZRCsmCntClrInfo c = twoSide();
    // Columns run nickname, group, score, place, a separator at index 4, then the same four for
    // side 2 from index 5. The last two arguments are the current user's id and nickname.
    const TKQZRCsmXlsExport sheet = E::sheetOf(c, L::ContestUsers, F::TwoSide, groupName, "ann", "ANN");
    EXPECT_EQ(sheet.columns[0].str_list, (QStringList{"ANN", "CID"})); // lowest score, still first
    EXPECT_EQ(sheet.columns[2].str_list, (QStringList{"3", "7"}));
    EXPECT_EQ(sheet.columns[5].str_list, QStringList{"BOB"});
    // scores and ranks are numbers in the workbook; names, groups and the separator are not
    QList<bool> numbers;
    for (const TDbListStrPkg& col : sheet.columns)
        numbers << col.numbers;
    EXPECT_EQ(numbers, (QList<bool>{false, false, true, true, false, false, false, true, true}));
    // "zed" is on neither side, so plain score order remains: cid with 7 before ann with 3.
    const TKQZRCsmXlsExport other = E::sheetOf(c, L::ContestUsers, F::TwoSide, groupName, "zed", "ZED");
    EXPECT_EQ(other.columns[0].str_list, (QStringList{"CID", "ANN"})); // higher score first
    // Registrants keep the query's order.
    EXPECT_EQ(E::sheetOf(c, L::Registrants, F::TwoSide, groupName, "zed", "ZED").columns[0].str_list,
              (QStringList{"ANN", "CID"}));
}

TEST_F(CsmExport, ListFormsOfMultiRoundAndStagedContests)
{
    TKQZRCsmCntClrInfo c = twoSide();
    c.zrcsmct_cttype = KQ_CNTKIND_CSM_PRT;
    c.zrcsmct_ijtlist = {money("Dan", 20, "ANN"), money("Eve", 5, "BOB")};
    ASSERT_EQ(E::formOf(L::Injections, c.zrcsmct_cttype), F::List);
    const TKQZRCsmTxtExport text = E::textOf(c, L::Injections, F::List, groupName);
    EXPECT_TRUE(text.single);
    EXPECT_EQ(text.captions.last(), "ZRCSMCT_SEFMNYCHG_N");
    EXPECT_EQ(text.titles, QStringList{"『 Cup 』 money"});
    EXPECT_EQ(text.blocks[0].str_list, (QStringList{"Dan\t20\tANN", "Eve\t5\tBOB"}));
    const TKQZRCsmXlsExport sheet = E::sheetOf(c, L::Injections, F::List, groupName, {}, {});
    // The list form has a single table, so there is no overall title, no merged side captions and
    // no separator: three widths for three columns.
    EXPECT_TRUE(sheet.title.isEmpty());
    EXPECT_TRUE(sheet.merges.isEmpty());
    EXPECT_EQ(sheet.widths, (QList<int>{14, 14, 14}));
    EXPECT_EQ(sheet.columns[2].str_list, (QStringList{"ANN", "BOB"}));
    EXPECT_TRUE(sheet.columns[1].numbers) << "amounts are numbers";
    EXPECT_FALSE(sheet.columns[0].numbers);
    EXPECT_FALSE(sheet.columns[2].numbers);
    // Contest users in the list form are titled as registrants, everyone in one table.
    const TKQZRCsmTxtExport users = E::textOf(c, L::ContestUsers, F::List, groupName);
    EXPECT_EQ(users.titles, QStringList{"Registrants of 『 Cup 』 "});
    EXPECT_EQ(users.blocks[0].str_list.size(), 3);
}

TEST_F(CsmExport, WrittenFilesReadBack)
{
    const TKQZRCsmCntClrInfo c = twoSide();
    // The old text shows that a successful export clears err instead of leaving an earlier message
    // in place.
    QString err = "stale";
    const QString path = dir.filePath("registrants.txt");
    ASSERT_TRUE(c.doDtOut_Txt_RgsUs(path, err, groupName));
    EXPECT_EQ(err, "");
    // UTF-8 with a byte order mark and CRLF line ends. Title, captions and rows form a block; a
    // blank line, the row of equals signs and another blank line stand between blocks, and nothing
    // follows the last one.
    EXPECT_EQ(QString::fromUtf8(read(path)), QString::fromUtf8("\xEF\xBB\xBF"
                                                               "Registrants of 『 East 』 \r\n\r\n"
                                                               "CAP_USNICK\tCAP_GROUP\r\nANN\tG400\r\nCID\t\r\n\r\n"
                                                               "===============\r\n\r\n"
                                                               "Registrants of 『 West 』 \r\n\r\n"
                                                               "CAP_USNICK\tCAP_GROUP\r\nBOB\t\r\n"));

    TKQZRCsmCntClrInfo prt = c;
    prt.zrcsmct_cttype = KQ_CNTKIND_CSM_PRT;
    const QString one = dir.filePath("users.txt");
    ASSERT_TRUE(prt.doDtOut_Txt_CntUs(one, err, groupName));
    EXPECT_TRUE(read(one).startsWith("\xEF\xBB\xBFRegistrants of "));

    // Refusals and failures say why (a text export used to fail without a word).
    EXPECT_FALSE(c.doDtOut_Txt_RgsUs("abc.txt", err, groupName)); // seven characters
    EXPECT_EQ(err, "DTT_MSG_TXTFNM");
    EXPECT_FALSE(QFile::exists("abc.txt"));
    // The exporter does not create folders: a path into a folder that does not exist ends in the
    // write error, a different key from the refused name above.
    EXPECT_FALSE(c.doDtOut_Txt_IjtInfo(dir.filePath("no/such/folder/x.txt"), err, groupName));
    EXPECT_EQ(err, "DTT_MSG_TXTWRT");

    const QString book = dir.filePath("users.xlsx");
    ASSERT_TRUE(c.doDtOut_XLS_CntUs(book, err, groupName));
    EXPECT_EQ(err, "");
    // An .xlsx file is a ZIP archive, which starts with the bytes "PK"; the cells are not read
    // back here.
    EXPECT_EQ(read(book).left(2), "PK");
    EXPECT_FALSE(c.doDtOut_XLS_RgsUs(dir.filePath("no/such/folder/x.xlsx"), err, groupName));
    EXPECT_EQ(err, "DTT_MSG_XLSET");
    // without a program to show it the workbook is written all the same
    app.present = false;
    // With the earlier workbook gone, the "PK" check below proves a new write and not the leftover
    // of the first export.
    QFile::remove(book);
    EXPECT_TRUE(c.doDtOut_XLS_RgsUs(book, err, groupName));
    EXPECT_EQ(err, "");
    EXPECT_EQ(read(book).left(2), "PK");
}

TEST_F(CsmExport, TheWindowsSequence)
{
    struct Case
    {
        const char* name;
        bool empty;     // nothing to export
        QString chosen; // file name picked ("" cancels)
        bool existing;  // the file is there already
        bool replace;   // the user lets it be replaced
        bool ok;        // a file was written
        QString told;   // what the user is told ("" nothing)
    };
    // A cancelled choice and a refused replacement return false without a message, since the user
    // made that decision. An empty list and a failed write also return false, but with a message.
    const Case cases[] = {
        {"nothing to export", true, "a-list.txt", false, false, false, "DTT_MSG_NODTT"},
        {"cancelled", false, "", false, false, false, ""},
        {"written", false, "a-list.txt", false, false, true, "MSG_OPE_OK"},
        {"replaced", false, "a-list.txt", true, true, true, "MSG_OPE_OK"},
        {"kept", false, "a-list.txt", true, false, false, ""},
        {"unwritable", false, "no/folder/a-list.txt", false, false, false, "DTT_MSG_TXTWRT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TKQZRCsmCntClrInfo c = twoSide();
        if (k.empty)
            c.zrcsmct_rgsuslist.clear();
        const QString path = k.chosen.isEmpty() ? QString() : dir.filePath(k.chosen);
        // The cases share one folder, so a file left by an earlier case would bring up the replace
        // question in the next one.
        QFile::remove(dir.filePath("a-list.txt"));
        if (k.existing) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QStringList told;
        QString suggested;
        bool asked = false;
        E::TAsk ask;
        ask.chooseFile = [&](const QString& s, bool) {
            suggested = s;
            return path;
        };
        // The comma expression notes that the question was asked, then returns the case's answer.
        ask.confirmReplace = [&](const QString&) { return asked = true, k.replace; };
        ask.tell = [&](const QString& t) { told << t; };
        EXPECT_EQ(E::run(c, L::Registrants, false, dir.path(), groupName, ask), k.ok);
        EXPECT_EQ(told.join('|'), k.told);
        EXPECT_EQ(asked, k.existing);
        if (!k.empty) {
            // The title ends in a space, which the suggested name drops before the extension.
            EXPECT_EQ(suggested, dir.filePath("Registrants of 『 Cup 』.txt"));
        }
        if (k.existing && !k.replace) {
            EXPECT_EQ(read(path), "old");
        }
        if (k.ok) {
            EXPECT_TRUE(read(path).contains("ANN"));
        }
    }
}

TEST_F(CsmExport, SuggestedNamesAreSafe)
{
    struct Case
    {
        QString title;
        bool sheet;
        QString name;
    };
    // Each replaced character becomes one underscore and runs are not merged: in the second row
    // the two characters between c and d give two, the three between d and e give three. Dots
    // survive inside a longer name, but ".." alone becomes "_".
    const Case cases[] = {
        {"Registrants of 『 ../../etc/passwd 』 ", false, "Registrants of 『 .._.._etc_passwd 』.txt"},
        {"a:b*c?\"d\"|<e>", true, "a_b_c__d___e_.xlsx"},
        {"..", false, "_.txt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title.toStdString());
        const QString name = E::suggestedFileName(k.title, k.sheet);
        EXPECT_EQ(name, k.name);
        // Joins the name to a folder and checks that the path stays inside it, a rule that holds
        // apart from the exact spelling compared above.
        EXPECT_TRUE(KQIsPathInside(dir.path(), QDir(dir.path()).filePath(name)));
    }
}
