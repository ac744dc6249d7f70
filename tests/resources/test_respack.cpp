// The pack reader: items by kind and id, strings cut to length, counts, packs kept
// apart, files that are no pack, damaged packs, and the build's version mark in every pack.
#include "CKQPackTestFolder.h"
#include "platform/CKQResPack.h"

#include <QDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using Kind = TKQResPack::Kind;

TEST(ResPack, ReadsItemsByKindAndId)
{
    TKQPackTestFolder dir;
    // Id 100 names a string, a raw-data item and a bitmap here, so a lookup that ignored the kind
    // would return the wrong bytes below.
    dir.writePack(QStringLiteral("T.rcc"), {{QStringLiteral("string/100"), "12345678901"},
                                            {QStringLiteral("string/7"), QByteArray("名字")},
                                            {QStringLiteral("rcdata/100"), "raw"},
                                            {QStringLiteral("rcdata/101"), QByteArray(70000, 'z')},
                                            {QStringLiteral("wave/6000"), "RIFF"},
                                            {QStringLiteral("bitmap/100"), "bmp"}});
    TKQResPack pack;
    ASSERT_TRUE(pack.Open(dir.file(QStringLiteral("T.rcc"))));
    EXPECT_TRUE(pack.IsOpen());
    // The second argument is the largest length: the stored text has 11 characters, so a limit of
    // 9 cuts it to "123456789", while 100 returns it whole.
    EXPECT_EQ(pack.LoadString(100, 9), QStringLiteral("123456789"));
    EXPECT_EQ(pack.LoadString(100, 100), QStringLiteral("12345678901"));
    // The limit counts characters, not stored bytes: the two characters take six bytes in UTF-8,
    // and a cut after one byte could not give the first of them.
    EXPECT_EQ(pack.LoadString(7, 1), QStringLiteral("名"));
    // Id 101 exists in this pack, but as raw data, so the string lookup must find nothing rather
    // than fall back to another kind.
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
    // The same lookup succeeded before Close, so nothing may be answered from a closed pack.
    EXPECT_FALSE(pack.Item(Kind::RawData, 100));
}

TEST(ResPack, PacksOpenTogetherStayApart)
{
    TKQPackTestFolder dir;
    dir.writePack(QStringLiteral("A.rcc"), {{QStringLiteral("rcdata/1"), "from A"}});
    // Both packs use the path rcdata/1 with different bytes; if open packs shared one namespace,
    // one of them would hide the other's item.
    dir.writePack(QStringLiteral("B.rcc"), {{QStringLiteral("rcdata/1"), "from B"}, {QStringLiteral("rcdata/2"), "b"}});
    TKQResPack a, b;
    ASSERT_TRUE(a.Open(dir.file(QStringLiteral("A.rcc"))));
    ASSERT_TRUE(b.Open(dir.file(QStringLiteral("B.rcc"))));
    EXPECT_EQ(a.Item(Kind::RawData, 1), QByteArray("from A"));
    EXPECT_EQ(b.Item(Kind::RawData, 1), QByteArray("from B"));
    EXPECT_FALSE(a.Item(Kind::RawData, 2));
    // Closing one pack must not take away the paths of the other, which still answers for the id
    // they had in common.
    b.Close();
    EXPECT_EQ(a.Item(Kind::RawData, 1), QByteArray("from A"));
}

TEST(ResPack, MissingOrBrokenFilesDoNotOpen)
{
    TKQPackTestFolder dir;
    // 1000 bytes are more than a pack header needs, so this file has to be refused for its
    // content; the empty one is refused for its length.
    dir.write(QStringLiteral("junk.rcc"), QByteArray(1000, 'j'));
    dir.write(QStringLiteral("empty.rcc"), QByteArray());
    QDir(dir.folder()).mkdir(QStringLiteral("folder.rcc"));
    // The first name was never written and the last is a directory, so together the four cover a
    // missing path, wrong content, no content and a path that is no file.
    for (const char* name : {"none.rcc", "junk.rcc", "empty.rcc", "folder.rcc"}) {
        TKQResPack pack;
        EXPECT_FALSE(pack.Open(dir.file(QLatin1String(name)))) << name;
        EXPECT_FALSE(pack.IsOpen());
        EXPECT_FALSE(pack.Item(Kind::RawData, 1));
        EXPECT_EQ(pack.Count(Kind::RawData), 0);
    }
}

TEST(ResPack, EveryBuiltPackCarriesTheVersionMark)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    const QStringList packs = bin.entryList({QStringLiteral("*.rcc")}, QDir::Files);
    // Without a lower bound the loop below would pass on an empty or wrong folder, having checked
    // nothing.
    EXPECT_GE(packs.size(), 15);
    for (const QString& name : packs) {
        QFile f(bin.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The mark is searched in the raw bytes of the file, so it has to be stored uncompressed;
        // the next check reads it through the pack reader, which returns the version without the
        // "KQVERSION=" prefix.
        EXPECT_TRUE(f.readAll().contains("KQVERSION=" KQ_VERSION_STRING)) << name.toStdString();
        EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(name)), QStringLiteral(KQ_VERSION_STRING)) << name.toStdString();
    }
    EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(QStringLiteral("ZRUsGrp.dat"))), QString());
    EXPECT_EQ(TKQResPack::FileVersion(bin.filePath(QStringLiteral("nothing.rcc"))), QString());
}

namespace {
// Numbers in a pack are big-endian. The offset is not checked here, so the caller must leave four
// readable bytes from it on.
quint32 be32At(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}
void setBe32(QByteArray& b, qsizetype at, quint32 v)
{
    // data() detaches a shared array first, so writing into a copy of the good pack leaves the
    // good pack itself unchanged.
    qToBigEndian(v, b.data() + at);
}
void setBe16(QByteArray& b, qsizetype at, quint16 v)
{
    qToBigEndian(v, b.data() + at);
}
} // namespace

// Every damage of a pack on disk is refused before the resource system sees it: a
// header without a tree, links and sizes that point outside the file, shared or
// looping nodes, and compressed items that state a huge size.
TEST(ResPack, DamagedPacksDoNotOpen)
{
    TKQPackTestFolder dir;
    dir.writePack(QStringLiteral("good.rcc"), {{QStringLiteral("version"), "KQVERSION=1.0.0.0"},
                                               {QStringLiteral("rcdata/2"), QByteArray(5000, 'a')},
                                               {QStringLiteral("string/1"), "one"}});
    const QByteArray good = dir.read(QStringLiteral("good.rcc"));
    {
        TKQResPack pack;
        ASSERT_TRUE(pack.Open(dir.file(QStringLiteral("good.rcc"))));
        EXPECT_EQ(pack.Item(Kind::RawData, 2), QByteArray(5000, 'a')); // a compressed item reads whole
        EXPECT_EQ(pack.Version(), QStringLiteral("1.0.0.0"));
    }
    // The header holds the offsets of its three sections: the node tree at byte 8, the item data
    // at 12 and the names at 16.
    const qsizetype tree = be32At(good, 8), data = be32At(good, 12), names = be32At(good, 16);
    // A node takes 22 bytes: name offset at 0, flags at 4, and at 10 the data offset of a file or
    // the first child's index of a folder; a folder's child count is at 6. Node 1's flags are thus
    // at tree + 26.
    const auto node = [&](int i) { return tree + 22 * i; };
    // The first file node and the first directory below the root.
    int file = 1, sub = 1;
    // Flag 2 marks a folder. The search starts behind the root, node 0, and has no bound of its
    // own, so it relies on the good pack holding a file.
    while (qFromBigEndian<quint16>(good.constData() + node(file) + 4) & 2)
        ++file;
    // sub is never moved from 1, so the folder cases below are meaningful only if node 1 really is
    // a folder.
    ASSERT_TRUE(qFromBigEndian<quint16>(good.constData() + node(sub) + 4) & 2);
    // An item is stored as a four-byte length followed by its bytes; adding 4 gives the first
    // byte, and itemAt - 4 is the place of the length.
    const quint32 itemAt = data + be32At(good, node(file) + 10) + 4;
    // The compressed item (the long text).
    int packed = 1;
    // Mask 5 joins flag 1 (zlib) and flag 4 (zstd), so the item is found whichever method packed
    // it.
    while (!(qFromBigEndian<quint16>(good.constData() + node(packed) + 4) & 5))
        ++packed;
    const quint32 packedAt = data + be32At(good, node(packed) + 10) + 4;
    const quint32 packedSize = be32At(good, packedAt - 4);

    struct Damage
    {
        const char* what;
        std::function<void(QByteArray&)> apply;
    } damages[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"header of 20 bytes", [](QByteArray& b) { b.truncate(20); }},
        {"cut short", [](QByteArray& b) { b.chop(10); }},
        {"unknown version", [](QByteArray& b) { setBe32(b, 4, 9); }},
        {"tree beyond the file", [](QByteArray& b) { setBe32(b, 8, quint32(b.size())); }},
        {"root is a file", [&](QByteArray& b) { setBe16(b, node(0) + 4, 0); }},
        {"more children than nodes", [&](QByteArray& b) { setBe32(b, node(0) + 6, 100000); }},
        {"children past the end", [&](QByteArray& b) { setBe32(b, node(0) + 10, 0xfffffff0u); }},
        {"folder holds the root", [&](QByteArray& b) { setBe32(b, node(sub) + 10, 0); }},
        {"folder holds itself", [&](QByteArray& b) { setBe32(b, node(sub) + 10, quint32(sub)); }},
        {"name beyond the file", [&](QByteArray& b) { setBe32(b, node(file), quint32(b.size() - names)); }},
        {"name longer than the file", [&](QByteArray& b) { setBe16(b, names + be32At(b, node(file)), 0xffff); }},
        {"data beyond the file", [&](QByteArray& b) { setBe32(b, node(file) + 10, 0x7fffffff); }},
        {"data longer than the file", [&](QByteArray& b) { setBe32(b, itemAt - 4, 0x7fffffff); }},
        {"unknown node flag", [&](QByteArray& b) { setBe16(b, node(file) + 4, 8); }},
        {"zlib item of 4 GiB",
         [&](QByteArray& b) {
             // With the zlib flag the item's first four bytes are read as its unpacked size, here
             // 0xffffffff, one byte short of 4 GiB.
             setBe16(b, node(file) + 4, 1);
             setBe32(b, itemAt, 0xffffffffu);
         }},
        {"zstd item without a size", [&](QByteArray& b) { setBe16(b, node(file) + 4, 4); }},
        {"compressed item damaged",
         [&](QByteArray& b) {
             // The first half stays as it was, so the item still begins like a valid one and its
             // damage shows only in the later bytes.
             for (quint32 k = packedSize / 2; k < packedSize; ++k)
                 b[packedAt + k] = char(0x5a);
         }},
    };
    for (const Damage& d : damages) {
        // Each case starts again from the undamaged bytes, so damages do not add up.
        QByteArray bytes = good;
        d.apply(bytes);
        dir.write(QStringLiteral("bad.rcc"), bytes);
        TKQResPack pack;
        EXPECT_FALSE(pack.Open(dir.file(QStringLiteral("bad.rcc")))) << d.what;
        EXPECT_EQ(pack.Count(Kind::RawData), 0) << d.what;
        EXPECT_EQ(TKQResPack::FileVersion(dir.file(QStringLiteral("bad.rcc"))), QString()) << d.what;
    }
}
