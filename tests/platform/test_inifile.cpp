/*
 * Checks how INI text is read, changed in memory and written back. Text comes in from a file in a
 * temporary folder or straight through fromText, and leaves through ToText or UpdateFile, so most
 * tests compare either single values or the whole text afterwards. Value tables drive the reading,
 * number and saving checks, while the other tests go through sequences of calls. Throughout,
 * section and key names match without regard to case, and the first of several equal keys counts.
 * Writes stay in memory until UpdateFile is called.
 */
#include "platform/CKQIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives the same empty array as an empty file, so a comparison proves
// something only where the expected bytes aren't empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opened without text mode, so that carriage returns and byte order marks reach the disk exactly
// as the table gives them. Earlier contents are replaced; the folder must exist already.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One awkward file and one value that must read out of it.
struct ReadCase
{
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the key must be absent (default returned)
};

class IniReadTable : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(IniReadTable, ReadsValueFromFile)
{
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeAll(path, c.file);
    TKQIniFile ini(path);
    // The default differs from every expected value in the tables, so a key with an empty value
    // can be told from a key that is absent.
    const QString got = ini.ReadString(c.section, c.key, "<def>");
    if (c.expected)
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.name;
    else
        EXPECT_EQ(got, "<def>") << c.name;
    // Checked apart from the value, because an empty value still counts as existing.
    EXPECT_EQ(ini.ValueExists(c.section, c.key), c.expected != nullptr) << c.name;
}

// Test names may hold only letters, digits and underscores, so "bom first section name" becomes
// bom_first_section_name. Names within one table must still differ after that. The cast is needed
// because isalnum is undefined for negative char values.
std::string readCaseName(const ::testing::TestParamInfo<ReadCase>& info)
{
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

// Rules worth knowing before adding a case: a semicolon starts a comment only as the first
// character of a line that isn't a space, so "v ; not a comment" is all value. Only the first
// equals sign divides key from value. Quotes go only when they enclose the whole value: "  padded
// " keeps its inner spaces, while "%1%" is gone keeps its quotes because it ends in a letter. A
// section that comes twice is read as one.
INSTANTIATE_TEST_SUITE_P(
    AwkwardFiles, IniReadTable,
    ::testing::Values(ReadCase{"no trailing newline", "[a]\nk=last", "a", "k", "last"},
                      ReadCase{"crlf", "[a]\r\nk=v\r\nz=w\r\n", "a", "z", "w"},
                      ReadCase{"crlf no trailing", "[a]\r\nk=v", "a", "k", "v"},
                      ReadCase{"spaces around equals", "[a]\n  key  =  value x  \n", "a", "key", "value x"},
                      ReadCase{"tabs around", "[a]\n\tkey\t=\tv\t\n", "a", "key", "v"},
                      ReadCase{"empty value", "[a]\nk=\n", "a", "k", ""},
                      ReadCase{"blank value", "[a]\nk=   \n", "a", "k", ""},
                      ReadCase{"bom", "\xEF\xBB\xBF[a]\nk=v\n", "a", "k", "v"},
                      ReadCase{"bom first section name", "\xEF\xBB\xBF[Main]\nk=v\n", "main", "k", "v"},
                      ReadCase{"duplicate key first wins", "[a]\nk=1\nk=2\n", "a", "k", "1"},
                      ReadCase{"duplicate key other case", "[a]\nKey=1\nkEY=2\n", "a", "key", "1"},
                      ReadCase{"duplicate section merged", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a", "y", "2"},
                      ReadCase{"case of section and key", "[MySect]\nMyKey=V\n", "mysect", "MYKEY", "V"},
                      ReadCase{"comment line", "[a]\n;k=v\n", "a", "k", nullptr},
                      ReadCase{"indented comment", "[a]\n   ; k=v\n", "a", "k", nullptr},
                      ReadCase{"value keeps later equals", "[a]\nurl=http://x/?a=b&c=d\n", "a", "url",
                               "http://x/?a=b&c=d"},
                      ReadCase{"value keeps semicolon", "[a]\nk=v ; not a comment\n", "a", "k", "v ; not a comment"},
                      ReadCase{"quotes stripped", "[a]\nk=\"  padded  \"\n", "a", "k", "  padded  "},
                      ReadCase{"single quotes stripped", "[a]\nk='x'\n", "a", "k", "x"},
                      ReadCase{"inner quotes kept", "[a]\nk=\"%1%\" is gone\n", "a", "k", "\"%1%\" is gone"},
                      ReadCase{"section name trimmed", "[  a b  ]\nk=v\n", "a b", "k", "v"},
                      ReadCase{"key before sections ignored", "k=v\n[a]\n", "", "k", nullptr},
                      ReadCase{"line without equals ignored", "[a]\njunk\nk=v\n", "a", "junk", nullptr},
                      ReadCase{"key in other section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", nullptr},
                      ReadCase{"utf8 text", "[a]\nk=围棋 — ok\n", "a", "k", "围棋 — ok"},
                      ReadCase{"empty file", "", "a", "k", nullptr},
                      ReadCase{"lone cr at end of value", "[a]\nk=v\r", "a", "k", "v"}),
    readCaseName);

// A lone CR ends a line too, so that no value holds a line break.
INSTANTIATE_TEST_SUITE_P(LineBreaks, IniReadTable,
                         ::testing::Values(ReadCase{"two crs end the last line", "[]\n~=\r\r", "", "~", ""},
                                           ReadCase{"lone cr ends a line", "[a]\nk=x\ry=z\n", "a", "k", "x"},
                                           ReadCase{"key after a lone cr", "[a]\nk=x\ry=z\n", "a", "y", "z"}),
                         readCaseName);

// The default of -7 is not among the numbers stored in the table, so reading -7 means that the
// text was refused.
struct NumberCase
{
    const char* value;
    int expected; // read with default -7
};

class IniIntegerTable : public ::testing::TestWithParam<NumberCase>
{};

TEST_P(IniIntegerTable, NonNumbersGiveDefault)
{
    TKQIniFile ini = TKQIniFile::fromText(QString("[n]\nv=%1\n").arg(GetParam().value));
    EXPECT_EQ(ini.ReadInteger("n", "v", -7), GetParam().expected) << GetParam().value;
}

// The whole value must be a number: 12abc and 1.5 are refused, not cut to 12 and 1. 99999999999
// doesn't fit in an int and gives the default instead of a clamped or wrapped number. Quotes are
// taken off before the conversion, so "8" in quotes reads as 8.
INSTANTIATE_TEST_SUITE_P(Values, IniIntegerTable,
                         ::testing::Values(NumberCase{"42", 42}, NumberCase{"-3", -3}, NumberCase{"+5", 5},
                                           NumberCase{"  12  ", 12}, NumberCase{"", -7}, NumberCase{"abc", -7},
                                           NumberCase{"12abc", -7}, NumberCase{"1.5", -7},
                                           NumberCase{"99999999999", -7}, NumberCase{"\"8\"", 8}));

TEST(IniFile, Int64AndBool)
{
    TKQIniFile ini = TKQIniFile::fromText("[a]\nbig=9000000000\nt=1\nf=0\nw=true\nn=No\nx=maybe\n");
    EXPECT_EQ(ini.ReadInt64("a", "big", 0), 9000000000LL);
    // The same text that reads well as 64 bits is too large for an int, so the default 3 comes
    // back.
    EXPECT_EQ(ini.ReadInteger("a", "big", 3), 3);
    // For the values that are understood, the default is the opposite of the expected answer, so
    // falling back to it would fail. The word "maybe" is neither yes nor no and gives the default.
    EXPECT_TRUE(ini.ReadBool("a", "t", false));
    EXPECT_FALSE(ini.ReadBool("a", "f", true));
    EXPECT_TRUE(ini.ReadBool("a", "w", false));
    EXPECT_FALSE(ini.ReadBool("a", "n", true));
    EXPECT_TRUE(ini.ReadBool("a", "x", true));
    EXPECT_FALSE(ini.ReadBool("a", "missing", false));
}

TEST(IniFile, ListsSectionsAndKeysInFileOrder)
{
    // B repeats b and [zeta] repeats [Zeta], each in another case. Both lists keep the spelling
    // and place of the first one, and c from the later section joins the keys of the earlier.
    TKQIniFile ini = TKQIniFile::fromText("; head\n[Zeta]\nb=1\na=2\nB=3\n[alpha]\n[zeta]\nc=4\n");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Zeta", "alpha"}));
    EXPECT_EQ(ini.ReadSection("ZETA"), QStringList({"b", "a", "c"}));
    EXPECT_TRUE(ini.ReadSection("alpha").isEmpty());
    EXPECT_TRUE(ini.SectionExists("ALPHA"));
    EXPECT_FALSE(ini.SectionExists("beta"));
}

TEST(IniFile, WritesReadBackIncludingAwkwardValues)
{
    TKQIniFile ini;
    // Read plainly, outer spaces would be trimmed and enclosing quotes removed, so writing has to
    // protect such values for them to come back whole.
    const QStringList values = {"plain", "", "  lead", "trail ", "\"quoted\"", "'q'", "a=b", "中文"};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(ini.WriteString("s", QString("k%1").arg(i), values[i]));
    // Goes through the text, so that the values are parsed again and not just found in memory.
    TKQIniFile again = TKQIniFile::fromText(ini.ToText());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(again.ReadString("s", QString("k%1").arg(i), "<def>"), values[i]) << i;
}

TEST(IniFile, RejectsWritesThatWouldBreakTheFile)
{
    TKQIniFile ini = TKQIniFile::fromText("[s]\nk=v\n");
    // Kept to show that a refused write changes nothing at all, not even by adding an empty
    // section or key.
    const QString before = ini.ToText();
    // Each refused name or value would read back as something else: a=b would be the key a, ;c a
    // comment, s]x a section name that ends early, and a line break would start a new line. An
    // empty key names nothing.
    EXPECT_FALSE(ini.WriteString("s", "", "x"));
    EXPECT_FALSE(ini.WriteString("s", "a=b", "x"));
    EXPECT_FALSE(ini.WriteString("s", "a\nb", "x"));
    EXPECT_FALSE(ini.WriteString("s", ";c", "x"));
    EXPECT_FALSE(ini.WriteString("s]x", "k", "x"));
    EXPECT_FALSE(ini.WriteString("s", "k", "two\nlines"));
    EXPECT_EQ(ini.ToText(), before);
}

TEST(IniFile, WriteReplacesInPlaceAndAddsAtSectionEnd)
{
    TKQIniFile ini = TKQIniFile::fromText("; top comment\n[A]\nKey = old\n; inside\nother=1\n\n[B]\nx=1\n");
    ini.WriteString("a", "KEY", "new");
    ini.WriteInteger("a", "added", 5);
    ini.WriteBool("c", "flag", true);
    // A replaced line keeps the key's spelling in the file, Key and not KEY, but loses the spaces
    // around its equals sign. The added key goes after the last entry of its section, before the
    // blank line that parts it from [B]. A section not there yet is put at the end, and true is
    // stored as 1.
    EXPECT_EQ(ini.ToText(), "; top comment\n[A]\nKey=new\n; inside\nother=1\nadded=5\n\n[B]\nx=1\n[c]\nflag=1\n");
    EXPECT_EQ(ini.ReadInteger("A", "added", 0), 5);
    EXPECT_TRUE(ini.ReadBool("C", "FLAG", false));
}

TEST(IniFile, EraseKeyAndSection)
{
    TKQIniFile ini = TKQIniFile::fromText("[a]\nk=1\n;c\nK=2\nj=3\n[b]\nx=1\n; b comment\n[A]\nk=4\n[c]\ny=2\n");
    // Removes every match: k=1, K=2 and also k=4 in the second [A]. Were only the first removed,
    // the next would become the value.
    ini.EraseKey("A", "k");
    EXPECT_FALSE(ini.ValueExists("a", "k")); // no duplicate shows through
    EXPECT_EQ(ini.ReadString("a", "j", ""), "3");
    ini.EraseSection("b");
    // Erasing a section takes its comment lines with it, while erasing a key leaves the comments
    // around it. The second [A] stays as a bare heading.
    EXPECT_EQ(ini.ToText(), "[a]\n;c\nj=3\n[A]\n[c]\ny=2\n");
    // Both headings, [a] and [A], go in one call.
    ini.EraseSection("A");
    EXPECT_EQ(ini.ReadSections(), QStringList({"c"}));
    // Erasing what isn't there is harmless and leaves the text as it was.
    ini.EraseKey("nosuch", "k");
    ini.EraseSection("nosuch");
    EXPECT_EQ(ini.ToText(), "[c]\ny=2\n");
}

// Save keeps comments, unknown lines, the line ending and the byte order mark.
struct SaveCase
{
    const char* name;
    QByteArray before;
    QByteArray after; // after writing [a] k=new
};

class IniSaveTable : public ::testing::TestWithParam<SaveCase>
{};

// Compares the saved file byte for byte, so a changed line ending or a lost byte order mark fails
// as surely as a wrong value.
TEST_P(IniSaveTable, SaveKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.ini");
    writeAll(path, GetParam().before);
    TKQIniFile ini(path);
    ini.WriteString("a", "k", "new");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(readAll(path), GetParam().after) << GetParam().name;
}

// New lines take the ending that the file already uses. A last line without a line break gets one
// before the new key is added, or the two would run together as j=1k=new. The last case starts
// from an empty file that exists.
INSTANTIATE_TEST_SUITE_P(Files, IniSaveTable,
                         ::testing::Values(SaveCase{"lf comments", "; c1\n[a]\n; c2\nk=old\nzz\n",
                                                    "; c1\n[a]\n; c2\nk=new\nzz\n"},
                                           SaveCase{"crlf", "[a]\r\nk=old\r\n[b]\r\n", "[a]\r\nk=new\r\n[b]\r\n"},
                                           SaveCase{"bom kept", "\xEF\xBB\xBF[a]\nk=1\n", "\xEF\xBB\xBF[a]\nk=new\n"},
                                           SaveCase{"no trailing newline", "[a]\nj=1", "[a]\nj=1\nk=new\n"},
                                           SaveCase{"new file", "", "[a]\nk=new\n"}));

TEST(IniFile, MissingFileIsEmptyAndSaveCreatesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    TKQIniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ReadInteger("a", "b", 9), 9);
    ini.WriteString("s", "k", "v");
    ASSERT_TRUE(ini.UpdateFile());
    // Read by a second object, so that the value must come from the disk.
    EXPECT_EQ(TKQIniFile(path).ReadString("s", "k", ""), "v");
}

// A file of at most the limit is read; one byte more and nothing is read, and saving
// writes the INI's own lines over it.
TEST(IniFile, AFileBeyondItsLimitIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ini");
    // These 9 bytes end by opening a comment, so the filler after them brings the file to its size
    // without adding an entry.
    const QByteArray head = "[a]\nk=v\n;";
    struct Case
    {
        qint64 limit;
        qsizetype size;
        bool tooLarge;
    };
    // The pair 64 and 65 sits on either side of the limit. A limit of -1 lets 4096 bytes through,
    // and an empty file is not too large even for a limit of 0.
    for (const Case c : {Case{64, 64, false}, Case{64, 65, true}, Case{-1, 4096, false}, Case{0, 0, false}}) {
        // Size 0 needs its own branch: the head alone would already make the file 9 bytes long.
        writeAll(path, c.size == 0 ? QByteArray() : head + QByteArray(c.size - head.size(), 'x'));
        const TKQIniFile ini(path, c.limit);
        EXPECT_EQ(ini.tooLarge(), c.tooLarge) << c.limit << " " << c.size;
        EXPECT_EQ(ini.ReadString("a", "k", "none"), c.tooLarge || c.size == 0 ? "none" : "v") << c.size;
    }
    writeAll(path, head + QByteArray(100, 'x'));
    TKQIniFile ini(path, 64);
    ini.WriteString("b", "n", "1");
    ASSERT_TRUE(ini.UpdateFile());
    // The old [a] section is gone: nothing of it was read, so nothing of it could be written back.
    EXPECT_EQ(readAll(path), "[b]\nn=1\n");
}

TEST(IniFile, UpdateFileReportsFailure)
{
    // An INI made from text has no file to save to.
    EXPECT_FALSE(TKQIniFile::fromText("[a]\nk=v\n").UpdateFile());
    QTemporaryDir dir;
    TKQIniFile ini(dir.filePath("no/such/folder/x.ini"));
    ini.WriteString("a", "k", "v");
    // Saving doesn't create missing folders; it fails.
    EXPECT_FALSE(ini.UpdateFile());
}

// Every value read is one that can be written, and reads back the same after saving.
TEST(IniFile, ValuesReadBackTheSameAfterSaving)
{
    // Carriage returns in odd places are the risk here: doubled at the end, before a line feed,
    // inside a value and inside a section heading.
    for (const char* text : {"[]\n~=\r\r", "[a]\r\nk=v\r\r\n", "[a]\nk=x\ry\r\n", "[a\r]\nk=\"'\"\n"}) {
        TKQIniFile ini = TKQIniFile::fromText(QString::fromUtf8(text));
        TKQIniFile saved = TKQIniFile::fromText(ini.ToText());
        for (const QString& sect : ini.ReadSections())
            for (const QString& key : ini.ReadSection(sect)) {
                const QString v = ini.ReadString(sect, key, "<def>");
                EXPECT_EQ(saved.ReadString(sect, key, "<def>"), v) << text;
                // A second way round: each value that was read is also written again under its own
                // key. The write must be accepted and must still give the same value after another
                // parse.
                TKQIniFile rewritten = ini;
                EXPECT_TRUE(rewritten.WriteString(sect, key, v)) << text;
                EXPECT_EQ(TKQIniFile::fromText(rewritten.ToText()).ReadString(sect, key, "<def>"), v) << text;
            }
    }
}

TEST(IniFile, FromTextAcceptsBom)
{
    TKQIniFile ini = TKQIniFile::fromText(QString(QChar(0xFEFF)) + "[a]\r\nk=v");
    EXPECT_EQ(ini.ReadString("a", "k", ""), "v");
    // The mark is dropped from the text here, and the last line gains the CRLF that the first line
    // uses.
    EXPECT_EQ(ini.ToText(), "[a]\r\nk=v\r\n");
}

} // namespace
