/*
 * Checks how the settings object reads, saves and resets the ini file KQGo.INI. Three sets of
 * values matter: the created values of a fresh object, the defaults for keys missing from a file
 * that is read, and the factory values written by a reset; the last two agree. A plain save merges
 * into the file on disk, while a reset replaces it. The tests mostly prepare a file in a temporary
 * folder, build an object on it, and then check its members, the file read back, or both.
 */
#include "resources/CKQGOSettingInfoDic.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Gives each test its own folder, so no settings file carries over from one test to the next.
// saved() parses the file from disk again on each call, so checks through it see what was really
// written and not what the object holds in memory.
class SettingsTest : public ::testing::Test
{
protected:
    TKQDicTestFolder dir;
    QString path() const { return dir.file("KQGo.INI"); }
    TKQIniFile saved() const { return TKQIniFile(path()); }
};

TEST_F(SettingsTest, NoFileGivesMissingKeyDefaultsAndWritesNothing)
{
    // Passing true reads the file during construction, which is what replaces the created values
    // with the missing-key defaults, even when there is no file.
    TKQGOSettingInfoDic s(true, path());
    EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
    EXPECT_EQ(s.INFO_SKIN_STONE, 1);
    EXPECT_EQ(s.INFO_CCSKIN_BOARD, 11);
    EXPECT_EQ(s.INFO_CCSKIN_BOARD3D, 7);
    EXPECT_TRUE(s.INFO_ICSKIN_STONE3D);
    EXPECT_EQ(s.INFO_ICSKIN_BOARD, 2);
    EXPECT_TRUE(s.INFO_ICSKIN_STMVAVI);
    EXPECT_EQ(s.INFO_FONT_SIZE, 9);
    EXPECT_EQ(s.INFO_FONT_HEIGHT, -12);
    EXPECT_FALSE(s.INFO_FONT_NAME.isEmpty());
    EXPECT_EQ(s.INFO_HTKEY_KECHR, 18);
    EXPECT_FALSE(dir.exists("KQGo.INI"));
}

TEST_F(SettingsTest, CreatedValuesBeforeReading)
{
    // Without a read the members keep their created values, which can differ from the missing-key
    // defaults: the board is -1 here but 3 after reading an absent file.
    TKQGOSettingInfoDic s;
    EXPECT_EQ(s.INFO_SKIN_BOARD, -1);
    EXPECT_EQ(s.INFO_CCSKIN_STONE, -1);
    EXPECT_FALSE(s.INFO_ICSKIN_STONE3D);
    EXPECT_EQ(s.INFO_SKIN_MOUSEDTIMG, 3);
}

struct ReadCase
{
    const char* line; // one line in a section
    const char* section;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Flags
    // are cast to int there so that one expected type serves all rows.
    int (*get)(const TKQGOSettingInfoDic&);
    int expected;
};

// Takes WithParamInterface instead of TestWithParam because SettingsTest already derives from
// ::testing::Test, and a second Test base would make the class ambiguous.
class SettingsRead : public SettingsTest, public ::testing::WithParamInterface<ReadCase>
{};

TEST_P(SettingsRead, ReadsValue)
{
    // The file holds just this one key, so the result can't depend on any other setting.
    dir.write("KQGo.INI", QByteArray("[") + GetParam().section + "]\n" + GetParam().line + "\n");
    TKQGOSettingInfoDic s(true, path());
    EXPECT_EQ(GetParam().get(s), GetParam().expected) << GetParam().line;
}

// Each row is one line of the file and the value it must give. ATAPGM=5 and ATAPGM=-1 fall back to
// 0 while 2 is kept, and any nonzero number such as OVFLASH=7 reads as true. The FGMSG row uses a
// lower-case section name: its default is 1, so getting 0 proves that the section was found
// regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRead,
    ::testing::Values(
        ReadCase{"ATAPGM=5", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_SYS_AUTOAPPGM; }, 0},
        ReadCase{"ATAPGM=-1", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_SYS_AUTOAPPGM; }, 0},
        ReadCase{"ATAPGM=2", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_SYS_AUTOAPPGM; }, 2},
        ReadCase{"OVFLASH=7", "USER", [](const TKQGOSettingInfoDic& s) { return int(s.INFO_USER_IsOverFlash); }, 1},
        ReadCase{"FGMSG=0", "user", [](const TKQGOSettingInfoDic& s) { return int(s.INFO_USER_IsFdMsg); }, 0},
        ReadCase{"BOARD=x", "SKIN", [](const TKQGOSettingInfoDic& s) { return s.INFO_SKIN_BOARD; }, 3},
        ReadCase{"BOARD=5", "CCHSSKIN", [](const TKQGOSettingInfoDic& s) { return s.INFO_CCSKIN_BOARD; }, 5},
        ReadCase{"FNT_SIZE=12", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_SIZE; }, 12},
        ReadCase{"FNT_SIZE=big", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_SIZE; }, 9},
        ReadCase{"INFO_HTKEY_KECHR=65", "HTKEY", [](const TKQGOSettingInfoDic& s) { return s.INFO_HTKEY_KECHR; }, 65},
        // Numbers outside their range read as missing: the default (the created value for
        // the font), the extremes of the type included.
        ReadCase{"FNT_HEIGHT=2147483647", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_HEIGHT; }, -12},
        ReadCase{"FNT_HEIGHT=-2147483648", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_HEIGHT; }, -12},
        ReadCase{"FNT_HEIGHT=-16", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_HEIGHT; }, -16},
        ReadCase{"FNT_SIZE=0", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_SIZE; }, 9},
        ReadCase{"FNT_SIZE=100000", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_SIZE; }, 9},
        ReadCase{"FNT_CHRST=256", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_FONT_CHARSET; }, 1},
        ReadCase{"RMSD_AFFECT=0", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_STSDAFFECT; }, 3},
        ReadCase{"RMSD_AFFECT=2", "SYS", [](const TKQGOSettingInfoDic& s) { return s.INFO_STSDAFFECT; }, 2},
        ReadCase{"MOUSEDTIMG=9", "SKIN", [](const TKQGOSettingInfoDic& s) { return s.INFO_SKIN_MOUSEDTIMG; }, 3},
        ReadCase{"APSKIN_BKIMGIDX=-3", "APPSKIN", [](const TKQGOSettingInfoDic& s) { return s.INFO_APPSKIN_BKIMG; }, 0},
        ReadCase{"INFO_HTKEY_KECHR=70000", "HTKEY", [](const TKQGOSettingInfoDic& s) { return s.INFO_HTKEY_KECHR; },
                 18}));

TEST_F(SettingsTest, DamagedFileGivesDefaults)
{
    QByteArray junk;
    // 7919 is odd, so each run of 256 bytes holds every byte value exactly once, and the 4096
    // bytes repeat that run 16 times. The junk thus includes zero bytes, line breaks, brackets and
    // equals signs, and is the same on each run.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) & 0xFF));
    dir.write("KQGo.INI", junk);
    TKQGOSettingInfoDic s(true, path());
    EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
    EXPECT_EQ(s.INFO_STSDAFFECT, 3);
    // A damaged file must not block saving either: the defaults are written and have to read back.
    EXPECT_TRUE(s.saveSettingInfo());
    EXPECT_EQ(TKQGOSettingInfoDic(true, path()).INFO_SKIN_BOARD, 3);
}

TEST_F(SettingsTest, SaveWritesSectionsInOrderAndKeepsOtherLines)
{
    // Mixes a comment, an unknown key, a known key and a foreign section, with CRLF line ends, so
    // that a save which rebuilt the file from the known settings alone would fail.
    dir.write("KQGo.INI", "; my notes\r\n[SYS]\r\nUNKNOWN=keep me\r\nFNT_NAME=Old Font\r\n[OTHER]\r\nx=1\r\n");
    TKQGOSettingInfoDic s(true, path());
    EXPECT_EQ(s.INFO_FONT_NAME, "Old Font");
    s.INFO_SKIN_BOARD = 4;
    s.INFO_HTKEY_CTRL = true;
    ASSERT_TRUE(s.saveSettingInfo());
    const TKQIniFile ini = saved();
    EXPECT_EQ(ini.ReadString("SYS", "UNKNOWN", ""), "keep me");
    EXPECT_EQ(ini.ReadString("OTHER", "x", ""), "1");
    EXPECT_EQ(ini.ReadString("SKIN", "BOARD", ""), "4");
    EXPECT_EQ(ini.ReadString("HTKEY", "INFO_HTKEY_CTRL", ""), "1");
    // This flag was never changed; a save writes it all the same, not just the members that
    // differ.
    EXPECT_EQ(ini.ReadString("HTKEY", "INFO_HTKEY_ALT", ""), "0");
    EXPECT_TRUE(ini.ToText().startsWith("; my notes\r\n"));
    // Keys new to an existing section go after the lines already there, so the unknown key stays
    // first.
    EXPECT_EQ(ini.ReadSection("SYS").first(), "UNKNOWN");
}

TEST_F(SettingsTest, NewFileListsSectionsInOrderWithoutTheMemoryOnlyFlags)
{
    // Passing false sets the path without reading, so the save below writes created values into a
    // file that doesn't exist yet.
    TKQGOSettingInfoDic s(false, path());
    ASSERT_TRUE(s.saveSettingInfo());
    const TKQIniFile ini = saved();
    EXPECT_EQ(ini.ReadSections(), QStringList({"SKIN", "CCHSSKIN", "ICHSSKIN", "SYS", "USER", "APPSKIN", "HTKEY"}));
    EXPECT_EQ(ini.ReadSection("SYS"),
              QStringList({"MOUSECRT", "ATUP", "ATAPGM", "CNTSTRMD", "SHDRGRMD", "NMAILADLG", "RUNTDLGCC", "RUNTDLGIC",
                           "FNT_NAME", "FNT_CHRST", "FNT_SIZE", "FNT_HEIGHT", "RMSD_AFFECT", "RMSD_HDSDSD"}));
    EXPECT_EQ(ini.ReadSection("USER"), QStringList({"FGMSG", "OVFLASH", "WEBFONT", "RMOPTIP", "ACGPCT", "GPCTNT"}));
    EXPECT_EQ(ini.ReadString("SKIN", "BOARD", ""), "-1"); // created values are written as they are
}

TEST_F(SettingsTest, SaveFromOtherKeepsAutoLogin)
{
    TKQGOSettingInfoDic main(true, path());
    main.INFO_SYS_AUTOUSPWD = false;
    // This object has no path of its own. Saving from it copies its values into main, which writes
    // them to main's file, except for the auto-login flag: main keeps false although the dialog
    // says true, and ATUP is written as 0.
    TKQGOSettingInfoDic dialog;
    dialog.INFO_SYS_AUTOUSPWD = true;
    dialog.INFO_SKIN_STONE = 2;
    dialog.INFO_USER_IsDrtMsg = false;
    ASSERT_TRUE(main.saveSettingInfo(dialog));
    EXPECT_FALSE(main.INFO_SYS_AUTOUSPWD);
    EXPECT_EQ(main.INFO_SKIN_STONE, 2);
    EXPECT_FALSE(main.INFO_USER_IsDrtMsg);
    EXPECT_EQ(main.fileName(), path());
    EXPECT_EQ(saved().ReadString("SYS", "ATUP", ""), "0");
}

TEST_F(SettingsTest, FactorySettingsReplaceTheFileAndKeepMemoryFlags)
{
    dir.write("KQGo.INI", "[SKIN]\nBOARD=9\n[MINE]\nkey=1\n");
    TKQGOSettingInfoDic s(true, path());
    // The two USER flags are set against their usual value to show that a reset leaves them alone.
    // The hot key flag and the font size are stored settings and must return to false and 9.
    s.INFO_USER_IsGmInvate = false;
    s.INFO_USER_IsRcBetMsg = false;
    s.INFO_HTKEY_ISSET = true;
    s.INFO_FONT_SIZE = 14;
    ASSERT_TRUE(s.doSet_DefaultSetting());
    EXPECT_FALSE(s.INFO_USER_IsGmInvate);
    EXPECT_FALSE(s.INFO_USER_IsRcBetMsg);
    EXPECT_FALSE(s.INFO_HTKEY_ISSET);
    EXPECT_EQ(s.INFO_FONT_SIZE, 9);
    const TKQIniFile ini = saved();
    // Unlike a save, a reset drops sections it doesn't know.
    EXPECT_FALSE(ini.SectionExists("MINE"));
    EXPECT_EQ(ini.ReadString("SKIN", "BOARD", ""), "3");
    EXPECT_EQ(ini.ReadString("CCHSSKIN", "BOARD", ""), "11");
    EXPECT_EQ(ini.ReadString("ICHSSKIN", "STONE3D", ""), "1");
    EXPECT_EQ(ini.ReadString("HTKEY", "INFO_HTKEY_KECHR", ""), "18");
    // What was written reads back as the same factory values.
    TKQGOSettingInfoDic again(true, path());
    EXPECT_EQ(again.INFO_SKIN_BOARD, 3);
    EXPECT_EQ(again.INFO_FONT_HEIGHT, -12);
}

// Every stored key with its factory value, in file order; the missing-key defaults
// are the same values (the font name is the system menu font in both).
const char* const kFactoryFile[][3] = {
    {"SKIN", "BOARD", "3"},
    {"SKIN", "STONE", "1"},
    {"SKIN", "SHADOW", "3"},
    {"SKIN", "BOARD3D", "3"},
    {"SKIN", "MOUSEDTIMG", "3"},
    {"CCHSSKIN", "BOARD", "11"},
    {"CCHSSKIN", "STONE", "0"},
    {"CCHSSKIN", "SHADOW", "4"},
    {"CCHSSKIN", "BOARD3D", "7"},
    {"ICHSSKIN", "STONE3D", "1"},
    {"ICHSSKIN", "STONE", "0"},
    {"ICHSSKIN", "BOARD", "2"},
    {"ICHSSKIN", "STMVAVI", "1"},
    {"SYS", "MOUSECRT", "1"},
    {"SYS", "ATUP", "1"},
    {"SYS", "ATAPGM", "0"},
    {"SYS", "CNTSTRMD", "1"},
    {"SYS", "SHDRGRMD", "0"},
    {"SYS", "NMAILADLG", "1"},
    {"SYS", "RUNTDLGCC", "1"},
    {"SYS", "RUNTDLGIC", "1"},
    {"SYS", "FNT_NAME", nullptr},
    {"SYS", "FNT_CHRST", "1"},
    {"SYS", "FNT_SIZE", "9"},
    {"SYS", "FNT_HEIGHT", "-12"},
    {"SYS", "RMSD_AFFECT", "3"},
    {"SYS", "RMSD_HDSDSD", "0"},
    {"USER", "FGMSG", "1"},
    {"USER", "OVFLASH", "0"},
    {"USER", "WEBFONT", "1"},
    {"USER", "RMOPTIP", "1"},
    {"USER", "ACGPCT", "1"},
    {"USER", "GPCTNT", "1"},
    {"APPSKIN", "APSKIN_BKIMGIDX", "0"},
    {"HTKEY", "INFO_HTKEY_ISSET", "0"},
    {"HTKEY", "INFO_HTKEY_CTRL", "0"},
    {"HTKEY", "INFO_HTKEY_ALT", "0"},
    {"HTKEY", "INFO_HTKEY_SHIFT", "0"},
    {"HTKEY", "INFO_HTKEY_KECHR", "18"},
};

// The file holds exactly the keys above, in that order, with those values.
void expectFactoryFile(const TKQIniFile& ini, const QString& fontName)
{
    QStringList sections;
    // A QMap is sorted by key, so it can't tell the order of the sections; the separate list
    // records them as they first appear in the table.
    QMap<QString, QStringList> keys;
    for (const auto& row : kFactoryFile) {
        const QString sect = QLatin1String(row[0]), key = QLatin1String(row[1]);
        if (!sections.contains(sect))
            sections << sect;
        keys[sect] << key;
        // The null entry marks the font name, which depends on the system and so comes from the
        // caller.
        const QString want = row[2] ? QString::fromLatin1(row[2]) : fontName;
        // The fallback text tells an absent key from one that is present with an empty value.
        EXPECT_EQ(ini.ReadString(sect, key, QStringLiteral("<missing>")), want) << row[0] << "/" << row[1];
    }
    // The loop above would not notice extra entries. Comparing the whole section and key lists
    // catches those, and wrong order too.
    EXPECT_EQ(ini.ReadSections(), sections);
    for (const QString& sect : sections)
        EXPECT_EQ(ini.ReadSection(sect), keys[sect]) << sect.toStdString();
}

TEST_F(SettingsTest, FactoryFileHoldsEveryKeyWithItsFactoryValue)
{
    // EXTRA sits in a known section and MINE is unknown as a whole; both must be gone after the
    // reset, and the altered known values must be replaced.
    dir.write("KQGo.INI", "[SKIN]\nBOARD=9\nEXTRA=1\n[MINE]\nkey=1\n[SYS]\nATUP=0\nFNT_NAME=Old\n");
    TKQGOSettingInfoDic s(true, path());
    ASSERT_TRUE(s.doSet_DefaultSetting());
    expectFactoryFile(saved(), TKQGOSettingInfoDic().INFO_FONT_NAME);
}

TEST_F(SettingsTest, MissingKeysReadAsTheFactoryValues)
{
    dir.write("KQGo.INI", "[OTHER]\nx=1\n");
    TKQGOSettingInfoDic s(true, path());
    // Saving the values read into a second, new file lets the factory table check them all,
    // without the foreign section of the first file. The auto-login flag is the exception: a save
    // from another object keeps the target's own, so the ATUP row checks the created value of
    // copy, which must be 1 as well.
    TKQGOSettingInfoDic copy(false, dir.file("copy.INI"));
    ASSERT_TRUE(copy.saveSettingInfo(s));
    expectFactoryFile(TKQIniFile(dir.file("copy.INI")), TKQGOSettingInfoDic().INFO_FONT_NAME);
}

TEST_F(SettingsTest, UnwritableFileReportsFailure)
{
    // The parent folders don't exist and a save doesn't create them, so it must return false.
    TKQGOSettingInfoDic s(false, dir.file("missing/folder/KQGo.INI"));
    EXPECT_FALSE(s.saveSettingInfo());
}

TEST(Settings, FileIsTheProgramPathWithIni)
{
    const QString p = TKQGOSettingInfoDic::settings_FilePath();
    EXPECT_TRUE(p.endsWith(".INI"));
    EXPECT_TRUE(p.startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(p, QCoreApplication::applicationFilePath() + ".INI"); // the test program has no extension
}

} // namespace
