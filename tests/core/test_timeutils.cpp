// Time texts, system, file and control utilities.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <map>

namespace {

// Checks the utilities for times, versions, files and clean-up in TKQGoUtils. The fixture puts
// fixedNow in place of the clock for each test and takes it out again at the end, because the
// provider is set through a static call and would outlast the test. Tests that touch files work in
// temporary directories, with svc.progDir or an environment variable pointing there.
QDateTime fixedNow()
{
    // At 09:08 UTC it is the same day from nine hours behind to fourteen ahead, which the fixed
    // date texts count on.
    return QDateTime(QDate(2024, 5, 7), QTime(9, 8, 7), Qt::UTC).toLocalTime();
}

class TimeUtilsTest : public KQCoreTest
{
protected:
    TimeUtilsTest()
    {
        svc.setTexts({{"GAME_TMSNDCAP", "%1% s"},
                      {"GAME_TMMINCAP", "%1% min"},
                      {"GAME_TMHORCAP", "%1% h"},
                      {"MNGS_OPETIME_DAY", "%1% d"}});
        TKQGoUtils::set_NowProvider(&fixedNow);
    }
    ~TimeUtilsTest() override { TKQGoUtils::set_NowProvider(nullptr); }
};

TEST_F(TimeUtilsTest, ClockTexts)
{
    // Zero and less give a plain "0". 3725 is 1 * 3600 + 2 * 60 + 5, and hours may grow past two
    // digits.
    const std::pair<int, QString> clock[] = {
        {0, "0"}, {-5, "0"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [s, text] : clock)
        EXPECT_EQ(TKQGoUtils::get_TimeStringShow(s), text) << s;
    // Below an hour this shows minutes and seconds, from an hour on hours and minutes: 3661 drops
    // its last second.
    const std::pair<int, QString> mid[] = {{0, "0"}, {300, "05 : 00"}, {3661, "01 : 01"}, {59, "00 : 59"}};
    for (const auto& [s, text] : mid)
        EXPECT_EQ(TKQGoUtils::get_TimeMidSecStringShow(s), text) << s;
    // Each field needs two digits and minutes and seconds end at 59, but the characters between
    // the fields are not checked. -1 means refused.
    const std::pair<QString, int> back[] = {
        {"01:02:05", 3725}, {"1:02:05", -1}, {"00:60:00", -1}, {"00:00:60", -1}, {"99x59x59", 99 * 3600 + 59 * 60 + 59},
        {"aa:00:00", -1}};
    for (const auto& [text, s] : back)
        EXPECT_EQ(TKQGoUtils::get_TimeStringToIntVal(text), s) << text.toStdString();
}

TEST_F(TimeUtilsTest, DurationTexts)
{
    // The largest unit that fits is used and rounded down: 3599 / 60 gives 59 min, 86399 / 3600
    // gives 23 h.
    const std::pair<int, QString> cases[] = {{-1, ""},         {0, "0 s"},    {59, "59 s"},    {60, "1 min"},
                                             {3599, "59 min"}, {3600, "1 h"}, {86399, "23 h"}, {86400, "1 d"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(TKQGoUtils::get_TimeShowStr(s), text) << s;
}

TEST_F(TimeUtilsTest, DatesOfNow)
{
    EXPECT_EQ(TKQGoUtils::get_SysNowDate(), "2024-05-07");
    EXPECT_EQ(TKQGoUtils::get_SysYearAndMonthStr(), "2024-5");
    // Hours and minutes depend on the machine's time zone, so they are worked out here and not
    // written down.
    const QTime local = fixedNow().time();
    EXPECT_EQ(TKQGoUtils::get_NowDatetimeString(), "2024-05-07 " + local.toString("HH:mm:ss"));
    EXPECT_EQ(TKQGoUtils::get_NowTimeString(), local.toString("HH:mm"));
    EXPECT_EQ(TKQGoUtils::get_NowSec(), 7);
    EXPECT_EQ(TKQGoUtils::get_RandomInt(), 1);
    EXPECT_EQ(TKQGoUtils::get_BoolRandomInt(), 1);
}

TEST_F(TimeUtilsTest, WindowsVersionCodes)
{
    struct
    {
        // Platform 2 maps both 6.2 and 10.0 to 6.2, and an unknown platform gives -1.
        int platform, major, minor;
        double code;
    } cases[] = {{0, 3, 1, 1.0},  {1, 4, 0, 2.0},  {1, 4, 10, 2.1}, {1, 4, 90, 2.2}, {1, 5, 0, 2.3}, {3, 5, 0, 3.0},
                 {2, 3, 51, 4.1}, {2, 4, 0, 4.2},  {2, 5, 0, 4.3},  {2, 5, 1, 4.4},  {2, 5, 2, 4.5}, {2, 6, 0, 6.0},
                 {2, 6, 1, 6.1},  {2, 10, 0, 6.2}, {2, 6, 2, 6.2},  {2, 3, 10, 4.0}, {7, 1, 0, -1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TKQGoUtils::get_OsVersionCode(c.platform, c.major, c.minor), c.code)
            << c.platform << " " << c.major << "." << c.minor;
    EXPECT_TRUE(TKQGoUtils::get_NowOsIsSuperXP());
    EXPECT_EQ(TKQGoUtils::get_FileNewLineStr(), "\r");
}

TEST_F(TimeUtilsTest, UpdaterReplacement)
{
    QTemporaryDir dir;
    // File names are appended directly, so the slash at the end is needed.
    svc.progDir = dir.path() + "/";
    // An ASSERT leaves only the lambda, not the test. The file is closed when the lambda ends, so
    // its data is there for the next step.
    auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(svc.progDir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    auto read = [&](const QString& name) {
        QFile f(svc.progDir + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    write("KQGoUpGrade", "old");
    TKQGoUtils::doUpFile_Replace(); // no .bak: nothing changes
    EXPECT_EQ(read("KQGoUpGrade"), "old");
    write("KQGoUpGrade.bak", "new");
    TKQGoUtils::doUpFile_Replace();
    EXPECT_EQ(read("KQGoUpGrade"), "new");
    EXPECT_FALSE(QFile::exists(svc.progDir + "KQGoUpGrade.bak"));
    // write() does not make the file executable, so the replacement has to.
    EXPECT_TRUE(QFile::permissions(svc.progDir + "KQGoUpGrade") & QFile::ExeOwner);
}

TEST_F(TimeUtilsTest, DesktopShortcutOnTheUsersDesktop)
{
    QTemporaryDir home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The desktop folder is then looked up in the user-dirs.dirs written below, not in the user's
    // own settings.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QDir().mkpath(home.filePath("Desktop"));
    QFile dirs(home.filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"" + home.filePath("Desktop").toUtf8() + "\"\n");
    // Closing writes the buffered line out before the shortcut code reads the file.
    dirs.close();
    TKQGoUtils::create_DesktopShotCut("KQ Go / Weiqi", "/opt/kq/KQGo");
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // A slash cannot stand in a file name and becomes an underscore there, while the Name entry
    // keeps it.
    QFile link(home.filePath("Desktop/KQ Go _ Weiqi.desktop"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(link.readAll());
    EXPECT_TRUE(text.contains("Name=KQ Go / Weiqi\n"));
    EXPECT_TRUE(text.contains("Exec=\"/opt/kq/KQGo\"\n"));
    EXPECT_TRUE(text.contains("Path=/opt/kq\n"));
    EXPECT_TRUE(text.contains("Icon=/opt/kq/KQGO.ico\n"));
}

TEST_F(TimeUtilsTest, BuyMoneyPageGoesToTheMainWindow)
{
    TKQGoUtils::doPageUrl_BuyGold();
    EXPECT_EQ(svc.buyPageOpened, 1);
}

TEST_F(TimeUtilsTest, OwnedObjectsAreFreed)
{
    // Adds one to the shared counter for each object destroyed, so a leak shows as a count too
    // low.
    struct Counted
    {
        explicit Counted(int* n) : count(n) {}
        ~Counted() { ++*count; }
        int* count;
    };
    int freed = 0;
    // The null entry must be passed over: two objects, two freed.
    QList<Counted*> list{new Counted(&freed), nullptr, new Counted(&freed)};
    TKQGoUtils::clr_ListObj(&list);
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(list.isEmpty());
    std::map<int, std::unique_ptr<Counted>> byInt;
    byInt[1] = std::make_unique<Counted>(&freed);
    TKQGoUtils::clr_MapIntObj(&byInt);
    EXPECT_EQ(freed, 3);
    QMap<QString, Counted*> byStr{{"a", new Counted(&freed)}};
    TKQGoUtils::clr_MapStrObj(&byStr);
    EXPECT_EQ(freed, 4);
    // A null container is accepted. The type is spelled out because nullptr gives nothing to
    // deduce it from.
    TKQGoUtils::clr_ListObj<QList<Counted*>>(nullptr);
}

TEST_F(TimeUtilsTest, SpreadsheetFileTests)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("table");
    QString fn1 = "x", fn2 = "y";
    EXPECT_FALSE(TKQGoUtils::Is_XLSFileExist(""));
    EXPECT_FALSE(TKQGoUtils::Is_XLSOXFileExist("", fn1, fn2));
    EXPECT_EQ(fn1, "");
    EXPECT_FALSE(TKQGoUtils::Is_XLSFileExist(base));
    // The temporary object creates an empty file and closes it at the end of the statement.
    QFile(base + ".xlsx").open(QIODevice::WriteOnly);
    EXPECT_TRUE(TKQGoUtils::Is_XLSFileExist(base));
    EXPECT_TRUE(TKQGoUtils::Is_XLSOXFileExist(base, fn1, fn2));
    // fn1 stands for the .xls file and fn2 for the .xlsx one; the one not found is emptied.
    EXPECT_EQ(fn1, "");
    EXPECT_EQ(fn2, base + ".xlsx");
    EXPECT_FALSE(TKQGoUtils::Is_XLSFileExist(base + ".XLS"));
    EXPECT_FALSE(TKQGoUtils::Is_XLSOXFileExist(base + ".XLS", fn1, fn2));
    // A name that already ends in .XLS, in capitals too, is taken as it is and reported in fn1
    // even though no such file exists.
    EXPECT_EQ(fn1, base + ".XLS");
}

} // namespace
