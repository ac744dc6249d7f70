// Version marks, desktop launchers, disk serials and the hot-key layer.
#include "platform/CKQDesktopLink.h"
#include "platform/CKQDiskSerial.h"
#include "platform/CKQFileVersion.h"
#include "platform/CKQGlobalHotKey.h"
#include "platform/CKQVersionMark.h"
#include "platform/CKQX11HotKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Missing parent folders are made first, so a test can name a nested path such as
// block/sda/device/serial at once. The ASSERT inside needs a void function and leaves only this
// helper: the calling test runs on with the failure recorded.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(FileVersion, ReadsTheMarkOfAFile)
{
    QTemporaryDir dir;
    // The prefix is put together at run time so that this program's own bytes hold
    // no other mark than the build's.
    const QByteArray m = QByteArray("KQVER") + "SION=";
    struct
    {
        QByteArray data;
        QString version;
    } cases[] = {
        {QByteArray("\x7f"
                    "ELF\0\0junk ",
                    11) +
             m + QByteArray("1.2.3.4\0more", 12),
         "1.2.3.4"},
        {m + QByteArray("\0 then ", 7) + m + "2.0.1.7", "2.0.1.7"}, // a prefix alone is skipped
        {m + "12", "12"},
        {m + "1.2.3.4.5", ""},
        {m + "abc", ""},
        {"no mark at all", ""},
        {"", ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::number(i++));
        writeFile(path, c.data);
        EXPECT_EQ(KQReadFileVersion(path), c.version) << c.data.toStdString();
    }
    EXPECT_EQ(KQReadFileVersion(dir.filePath("missing")), "");
    // A mark beyond the first megabyte, across the block boundary.
    QByteArray big((1 << 20) - 5, 'x');
    big += m + "3.1.4.1";
    writeFile(dir.filePath("big"), big);
    EXPECT_EQ(KQReadFileVersion(dir.filePath("big")), "3.1.4.1");
}

TEST(FileVersion, ThisProgramCarriesTheBuildVersion)
{
    EXPECT_EQ(KQBuildVersion(), QString(KQ_VERSION_STRING));
    EXPECT_EQ(KQReadFileVersion(QCoreApplication::applicationFilePath()), QString(KQ_VERSION_STRING));
}

TEST(DesktopLink, WritesALauncher)
{
    QTemporaryDir dir;
    // The arguments are the folder, the file name, the shown name, the program, its working folder
    // and the icon. The link "odd" below tells the two names apart: its file is odd.desktop and
    // its Name is the escaped "a\nb".
    ASSERT_TRUE(
        KQCreateDesktopLink(dir.path(), "KQ Go", "KQ Go", "/opt/kq go/KQGo", "/opt/kq go", "/opt/kq go/KQGO.ico"));
    const QString path = dir.filePath("KQ Go.desktop");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only Exec is quoted, because the space in the path would otherwise split it into two
    // arguments.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "[Desktop Entry]\nType=Application\nVersion=1.0\nName=KQ Go\n"
                                              "Exec=\"/opt/kq go/KQGo\"\nPath=/opt/kq go\n"
                                              "Icon=/opt/kq go/KQGO.ico\nTerminal=false\n");
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);
    EXPECT_TRUE(KQCreateDesktopLink(dir.path(), "odd", "a\nb", "/x/$HOME\"%", "/x", "/x/i"));
    QFile odd(dir.filePath("odd.desktop"));
    ASSERT_TRUE(odd.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(odd.readAll());
    EXPECT_TRUE(text.contains("Name=a\\nb\n"));
    // In the file this is two backslashes before $ and two before the inner quote: one escapes the
    // character inside the quoted argument, and the value's own string escaping doubles it. A
    // percent sign is doubled because a single one starts a field code.
    EXPECT_TRUE(text.contains("Exec=\"/x/\\\\$HOME\\\\\"%%\"\n"));
    // A missing folder is an error and a file name may not lead out of the folder.
    EXPECT_FALSE(KQCreateDesktopLink(dir.filePath("none"), "a", "a", "/x", "/x", "/x"));
    EXPECT_FALSE(KQCreateDesktopLink(dir.path(), "../a", "a", "/x", "/x", "/x"));
}

// Builds a small copy of the system's disk folders in a temporary folder, so that the results
// don't depend on the machine. Each test gets a fresh fixture and so starts with no disks.
class DiskSerialTest : public ::testing::Test
{
protected:
    QString root() const { return dir.path(); }
    // An empty serial or dev leaves its file out altogether, which is how the tests describe a
    // disk that doesn't report one.
    void disk(const QString& name, const char* removable, const QByteArray& serial = {}, const QByteArray& dev = {})
    {
        writeFile(root() + "/block/" + name + "/removable", removable);
        if (!serial.isEmpty())
            writeFile(root() + "/block/" + name + "/device/serial", serial);
        if (!dev.isEmpty())
            writeFile(root() + "/block/" + name + "/dev", dev);
    }
    TGetDiskSerial reader() const
    {
        return TGetDiskSerial(root() + "/block", root() + "/udev", {root() + "/machine-id", root() + "/dbus-id"});
    }
    QTemporaryDir dir;
};

TEST_F(DiskSerialTest, FirstFixedDiskWithASerial)
{
    // By name loop0 comes first, yet it is passed over although it counts as fixed. Next is
    // nvme0n1, ahead of the removable sda and of sdb, which was created earlier: the order of
    // names decides, not that of creation.
    disk("loop0", "0", "LOOPSERIAL");
    disk("sdb", "0", " SDB-SERIAL \n");
    disk("sda", "1", "USB-STICK");
    disk("nvme0n1", "0", "NVME-1");
    EXPECT_EQ(reader().SerialNumber(), "NVME-1");
}

TEST_F(DiskSerialTest, SerialFromTheUdevDatabase)
{
    disk("vda", "0", {}, "254:0\n");
    // The numbers in the disk's dev file, 254:0, name its record b254:0. The short serial wins
    // although the long one stands before it; the long one serves once the short is gone.
    writeFile(root() + "/udev/b254:0", "S:disk/by-id/x\nE:ID_SERIAL=QEMU_DISK_abc\nE:ID_SERIAL_SHORT=abc123\n");
    EXPECT_EQ(reader().SerialNumber(), "abc123");
    writeFile(root() + "/udev/b254:0", "E:ID_SERIAL=QEMU_DISK_abc\n");
    EXPECT_EQ(reader().SerialNumber(), "QEMU_DISK_abc");
}

TEST_F(DiskSerialTest, MachineIdStandsIn)
{
    disk("vda", "0");
    // With neither id file there the result is empty. The files then appear in reverse order of
    // preference, so machine-id must take over from dbus-id.
    EXPECT_EQ(reader().SerialNumber(), "");
    writeFile(root() + "/dbus-id", "d0d0\n");
    EXPECT_EQ(reader().SerialNumber(), "d0d0");
    writeFile(root() + "/machine-id", "0123456789abcdef\n");
    EXPECT_EQ(reader().SerialNumber(), "0123456789abcdef");
    // The real machine's serial can't be known here, so the check asks only that there is one
    // where /etc/machine-id exists.
    EXPECT_FALSE(TGetDiskSerial().SerialNumber().isEmpty() && QFile::exists("/etc/machine-id"));
}

TEST(GlobalHotKeys, AtomsAndRefusal)
{
    TKQGlobalHotKeys keys;
    const quint32 a = keys.addAtom("FVEP158KEOGQTX923177BISZH");
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(keys.addAtom("FVEP158KEOGQTX923177BISZH"), a);
    EXPECT_NE(keys.addAtom("other"), a);
    // Hot-key ids are atoms less 0xC000, the lowest atom, so they count from 0. A refused key must
    // not be left marked as registered.
    EXPECT_FALSE(keys.registerHotKey(int(a - 0xC000), KQ_HKMOD_CTRL, 'A'));
    EXPECT_FALSE(keys.isRegistered(int(a - 0xC000)));
    keys.deleteAtom(a);
    // A deleted atom's number isn't given out again for the same name.
    EXPECT_NE(keys.addAtom("FVEP158KEOGQTX923177BISZH"), a);
    EXPECT_EQ(&KQGlobalHotKeys(), &KQGlobalHotKeys());
}

TEST(GlobalHotKeys, VirtualKeyCodes)
{
    // Letters and digits keep their ASCII codes, and 0 means that the key has no code here.
    const std::pair<int, quint32> cases[] = {
        {Qt::Key_A, 65},      {Qt::Key_Z, 90},        {Qt::Key_0, 48},     {Qt::Key_F1, 112}, {Qt::Key_F12, 123},
        {Qt::Key_Delete, 46}, {Qt::Key_Backspace, 8}, {Qt::Key_Space, 32}, {Qt::Key_Alt, 18}, {Qt::Key_Question, 0}};
    for (const auto& [qt, vk] : cases)
        EXPECT_EQ(KQVirtualKeyFromQtKey(qt), vk) << qt;
}

TEST(GlobalHotKeys, X11KeySymsAndTheLayerOfThisDesktop)
{
    // Letters become their lower-case keysyms. Function keys keep their distance: 0x7B is 11 above
    // 0x70, and 0xffc9 is 11 above 0xffbe. Alt, 18, gives 0, as it has no keysym here.
    const std::pair<quint32, quint32> cases[] = {{'A', 'a'},     {'Z', 'z'},   {'5', '5'},  {0x70, 0xffbe},
                                                 {0x7B, 0xffc9}, {46, 0xffff}, {8, 0xff08}, {18, 0}};
    for (const auto& [vk, sym] : cases)
        EXPECT_EQ(KQKeySymOfVirtualKey(vk), sym) << vk;
    // Tests run offscreen: no X11 display, so the layer refuses keys.
    auto keys = KQCreateGlobalHotKeys();
    // Must stop the test on failure, as the next line uses the pointer.
    ASSERT_TRUE(keys);
    EXPECT_FALSE(keys->registerHotKey(1, KQ_HKMOD_CTRL, 'K'));
}

} // namespace
