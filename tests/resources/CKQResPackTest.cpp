// The pack reader: items by kind and id, strings cut to length, counts, packs kept
// apart, files that are no pack, and the build's version mark in every pack.
#include "CKQPackTestFolder.h"
#include "platform/CKQResPack.h"

#include <QDir>
#include <gtest/gtest.h>

using Kind = TKQResPack::Kind;

TEST(ResPack, ReadsItemsByKindAndId)
{
    TKQPackTestFolder dir;
    // An item's name is its kind and its id, so the same id 100 can exist as a string, raw data
    // and a bitmap without a clash.
    dir.writePack(QStringLiteral("T.rcc"), {{QStringLiteral("string/100"), "12345678901"},
                                            {QStringLiteral("string/7"), QByteArray("名字")},
                                            {QStringLiteral("rcdata/100"), "raw"},
                                            {QStringLiteral("rcdata/101"), QByteArray(70000, 'z')},
                                            {QStringLiteral("wave/6000"), "RIFF"},
                                            {QStringLiteral("bitmap/100"), "bmp"}});
    TKQResPack pack;
    ASSERT_TRUE(pack.Open(dir.file(QStringLiteral("T.rcc"))));
    EXPECT_TRUE(pack.IsOpen());
    // The second argument is the most characters to return: 11 digits are cut to 9, and a limit of
    // 100 leaves them whole.
    EXPECT_EQ(pack.LoadString(100, 9), QStringLiteral("123456789"));
    EXPECT_EQ(pack.LoadString(100, 100), QStringLiteral("12345678901"));
    // The cut counts characters, not bytes; this text has two characters in six UTF-8 bytes, and
    // cutting after one byte would break the first.
    EXPECT_EQ(pack.LoadString(7, 1), QStringLiteral("名"));
    // A missing string gives no value, which a caller can tell from an empty text.
    EXPECT_FALSE(pack.LoadString(101, 9));
    EXPECT_EQ(pack.Item(Kind::RawData, 100), QByteArray("raw"));
    EXPECT_EQ(pack.Item(Kind::RawData, 101)->size(), 70000);
    EXPECT_EQ(pack.Item(Kind::Bitmap, 100), QByteArray("bmp"));
    EXPECT_FALSE(pack.Item(Kind::RawData, 6000)); // a sound is no raw-data item
    EXPECT_TRUE(pack.HasItem(Kind::Wave, 6000));
    EXPECT_FALSE(pack.HasItem(Kind::Cursor, 6000));
    EXPECT_EQ(pack.Count(Kind::RawData), 2);
    EXPECT_EQ(pack.Count(Kind::String), 2);
    EXPECT_EQ(pack.Count(Kind::Cursor), 0);
    pack.Close();
    EXPECT_FALSE(pack.IsOpen());
    EXPECT_FALSE(pack.Item(Kind::RawData, 100));
}

TEST(ResPack, PacksOpenTogetherStayApart)
{
    TKQPackTestFolder dir;
    dir.writePack(QStringLiteral("A.rcc"), {{QStringLiteral("rcdata/1"), "from A"}});
    dir.writePack(QStringLiteral("B.rcc"), {{QStringLiteral("rcdata/1"), "from B"}, {QStringLiteral("rcdata/2"), "b"}});
    TKQResPack a, b;
    ASSERT_TRUE(a.Open(dir.file(QStringLiteral("A.rcc"))));
    ASSERT_TRUE(b.Open(dir.file(QStringLiteral("B.rcc"))));
    EXPECT_EQ(a.Item(Kind::RawData, 1), QByteArray("from A"));
    EXPECT_EQ(b.Item(Kind::RawData, 1), QByteArray("from B"));
    EXPECT_FALSE(a.Item(Kind::RawData, 2));
    // Closing one pack must not take away the items of another that is still open, even where both
    // use the same id.
    b.Close();
    EXPECT_EQ(a.Item(Kind::RawData, 1), QByteArray("from A"));
}

TEST(ResPack, MissingOrBrokenFilesDoNotOpen)
{
    TKQPackTestFolder dir;
    dir.write(QStringLiteral("junk.rcc"), QByteArray(1000, 'j'));
    dir.write(QStringLiteral("empty.rcc"), QByteArray());
    // A directory with a pack's name exists on disk but cannot be read as a file, so a check for
    // existence alone would not be enough.
    QDir(dir.folder()).mkdir(QStringLiteral("folder.rcc"));
    for (const char* name : {"none.rcc", "junk.rcc", "empty.rcc", "folder.rcc"}) {
        TKQResPack pack;
        EXPECT_FALSE(pack.Open(dir.file(QLatin1String(name)))) << name;
        EXPECT_FALSE(pack.IsOpen());
        // After a failed Open the object can still be asked: it answers with no item and a count
        // of 0.
        EXPECT_FALSE(pack.Item(Kind::RawData, 1));
        EXPECT_EQ(pack.Count(Kind::RawData), 0);
    }
}

TEST(ResPack, EveryBuiltPackCarriesTheVersionMark)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    const QStringList packs = bin.entryList({QStringLiteral("*.rcc")}, QDir::Files);
    // Without a lower bound, an empty or wrong folder would let the loop below pass without
    // checking a single pack.
    EXPECT_GE(packs.size(), 15);
    for (const QString& name : packs) {
        QFile f(bin.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The mark is searched for in the raw file, so it must be stored uncompressed to be found.
        // FileVersion then has to read the same version from the path, without an opened pack.
        EXPECT_TRUE(f.readAll().contains("KQVERSION=" KQ_VERSION_STRING)) << name.toStdString();
        EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(name)), QStringLiteral(KQ_VERSION_STRING)) << name.toStdString();
    }
    // A file that is no pack and a name that does not exist both give an empty version.
    EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(QStringLiteral("ZRUsGrp.dat"))), QString());
    EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(QStringLiteral("nothing.rcc"))), QString());
}
