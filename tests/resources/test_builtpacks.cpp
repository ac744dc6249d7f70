// The packs and the group data file of the build, read as shipped in the program
// folder: every item the holder loads is there, of its kind, and decodes as what it
// is used for. (The holder's own tests stand in for start-up texts not written yet;
// these tests do not.)
#include "platform/CKQResPack.h"
#include "platform/CKQIniFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using Kind = TKQResPack::Kind;

QString binFile(const char* name)
{
    return QDir(QStringLiteral(KQ_BIN_DIR)).filePath(QLatin1String(name));
}

// What an item must decode as.
enum class As { Png, Jpeg, Gif, Picture, Wave, Ini, Text };

bool decodes(const QByteArray& bytes, As as)
{
    switch (as) {
    case As::Png:
        return !QImage::fromData(bytes, "PNG").isNull();
    case As::Jpeg:
        return !QImage::fromData(bytes, "JPEG").isNull();
    case As::Gif: {
        QByteArray copy = bytes;
        QBuffer buf(&copy);
        QImageReader reader(&buf, "GIF");
        return reader.canRead() && !reader.read().isNull();
    }
    case As::Picture:
        return !QImage::fromData(bytes).isNull();
    case As::Wave:
        return bytes.size() > 44 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    case As::Ini:
        return !TKQIniFile::fromText(QString::fromUtf8(bytes)).ReadSections().isEmpty();
    case As::Text:
        return !bytes.isEmpty();
    }
    return false;
}

// A run of items: rows x count ids, first + rowStep * row + i. A count of 0 takes the
// number from string item countId (cut to countLen characters, as the holder reads it).
struct PackRun
{
    const char* pack;
    Kind kind;
    int first;
    int count;
    As as;
    int rows = 1;
    int rowStep = 100;
    int countId = 0;
    int countLen = 9;
};

std::ostream& operator<<(std::ostream& os, const PackRun& r)
{
    return os << r.pack << " item " << r.first;
}

constexpr Kind S = Kind::RawData, B = Kind::Bitmap;

const PackRun kRuns[] = {
    // Go boards and stones: counted runs.
    {"KQGOA.rcc", S, 3000, 0, As::Jpeg, 1, 100, 100},
    {"KQGOB.rcc", S, 2000, 0, As::Png, 1, 100, 200},
    {"KQGOB.rcc", S, 1000, 0, As::Png, 1, 100, 200},
    // Button backgrounds and the client's own pictures.
    {"KQGOBN.rcc", S, 3001, 12, As::Png},
    {"KQGOBN.rcc", S, 11001, 4, As::Png},
    {"KQGOBN.rcc", S, 11006, 3, As::Png},
    {"KQGOBN.rcc", S, 11010, 9, As::Png}, // 11010-11012 and the small buttons 11013-11018
    {"KQGOBN.rcc", S, 14401, 1, As::Png},
    {"KQGOBN.rcc", B, 14402, 1, As::Picture},
    {"KQGo.rcc", S, 6060, 6, As::Png},
    {"KQGo.rcc", Kind::Cursor, 5001, 3, As::Png},
    // Flags and interface icons.
    {"KQMGP.rcc", B, 100, 1, As::Picture},
    {"KQGOC.rcc", S, 12510, 1, As::Text},
    {"KQGOC.rcc", B, 4000, 1, As::Picture},
    {"KQGOC.rcc", S, 1001, 3, As::Png},
    {"KQGOC.rcc", S, 12600, 3, As::Png},
    {"KQGOC.rcc", S, 12701, 4, As::Png},
    {"KQGOC.rcc", B, 1111, 1, As::Picture},
    {"KQGOC.rcc", S, 2010, 3, As::Png},
    {"KQGOC.rcc", S, 11001, 8, As::Png},
    {"KQGOC.rcc", S, 11101, 8, As::Png},
    {"KQGOC.rcc", S, 12001, 9, As::Png},
    {"KQGOC.rcc", S, 12101, 9, As::Png},
    {"KQGOC.rcc", S, 12050, 13, As::Png},
    {"KQGOC.rcc", S, 12150, 13, As::Png},
    {"KQGOC.rcc", S, 12801, 6, As::Png},
    {"KQGOC.rcc", S, 12851, 6, As::Png},
    {"KQGOC.rcc", S, 12301, 28, As::Png},
    {"KQGOC.rcc", S, 12401, 28, As::Png},
    {"KQGOC.rcc", S, 14301, 11, As::Png},
    {"KQGOC.rcc", S, 14001, 10, As::Png, 3},    // 14001, 14101, 14201: game-type icons
    {"KQGOC.rcc", S, 14501, 3, As::Png, 3, 10}, // 14501, 14511, 14521: guess-first pictures
    {"KQGOC.rcc", S, 9999, 1, As::Png},
    {"KQGOC.rcc", S, 7001, 4, As::Gif},
    // Sounds.
    {"KQGOD.rcc", Kind::Wave, 6000, 4, As::Wave},
    {"KQGOD.rcc", Kind::Wave, 7004, 3, As::Wave},
    {"KQGOD.rcc", Kind::Wave, 7008, 14, As::Wave}, // 7008-7021
    {"KQGOD.rcc", Kind::Wave, 7023, 14, As::Wave}, // 7023-7036 (7022 is no sound of the client)
    {"KQGOD.rcc", Kind::Wave, 7501, 4, As::Wave},
    {"KQGOD.rcc", Kind::Wave, 7601, 4, As::Wave},
    {"KQGOD.rcc", Kind::Wave, 7701, 1, As::Wave},
    // Start-up texts.
    {"KQGOL.rcc", S, 100, 1, As::Ini},
    {"KQGOL.rcc", S, 200, 1, As::Ini},
    {"KQGOL.rcc", S, 300, 1, As::Ini},
    {"KQGOL.rcc", S, 800, 1, As::Ini},
    {"KQGOL.rcc", S, 500, 1, As::Ini},
    {"KQGOL.rcc", S, 600, 1, As::Text},
    {"KQGOL.rcc", S, 900, 1, As::Text},
    {"KQGOL.rcc", S, 910, 1, As::Ini},
    // Animations and user faces.
    {"KQGOK.rcc", S, 1001, 7, As::Text},
    {"KQGOP.rcc", S, 1001, 0, As::Png, 1, 100, 100, 19},
    // Chinese chess: 14 pieces per set, the sets counted by string 600.
    {"KQCCS.rcc", S, 900, 2, As::Png},
    {"KQCCS.rcc", S, 1001, 0, As::Png, 14, 100, 600},
    // International chess.
    {"KQICS.rcc", S, 3000, 1, As::Png},
    {"KQICS.rcc", S, 3400, 1, As::Png},
    {"KQICS.rcc", S, 3500, 1, As::Png},
    {"KQICS.rcc", B, 1001, 0, As::Picture, 3, 100, 600},
    {"KQICS.rcc", S, 10001, 0, As::Png, 12, 100, 700},
    {"KQICS.rcc", S, 20001, 0, As::Png, 12, 100, 800},
    {"KQICS.rcc", S, 30001, 12, As::Png},
    // Group icons.
    {"KQGPC.rcc", B, 18000, 1, As::Picture},
    {"KQGPC.rcc", S, 18001, 20, As::Png},
    {"KQGPC.rcc", S, 18101, 20, As::Png},
    // Background skins (counted by string 2000) and the dialog and contest backgrounds.
    {"KQGOS.rcc", S, 2001, 0, As::Jpeg, 1, 100, 2000, 100},
    {"KQGOS.rcc", S, 1011, 7, As::Jpeg},
};

class BuiltPackRun : public ::testing::TestWithParam<PackRun>
{};

TEST_P(BuiltPackRun, HoldsEveryItemDecodable)
{
    const PackRun& r = GetParam();
    TKQResPack pack;
    ASSERT_TRUE(pack.Open(binFile(r.pack))) << r.pack;
    int count = r.count;
    if (count == 0) {
        const auto text = pack.LoadString(r.countId, r.countLen);
        ASSERT_TRUE(text) << "count string " << r.countId;
        bool ok = false;
        count = text->toInt(&ok);
        ASSERT_TRUE(ok && count > 0) << "count string " << r.countId << ": " << text->toStdString();
    }
    for (int row = 0; row < r.rows; ++row)
        for (int i = 0; i < count; ++i) {
            const int id = r.first + r.rowStep * row + i;
            const auto bytes = pack.Item(r.kind, id);
            ASSERT_TRUE(bytes) << TKQResPack::KindName(r.kind).toStdString() << "/" << id << " missing";
            EXPECT_TRUE(decodes(*bytes, r.as)) << TKQResPack::KindName(r.kind).toStdString() << "/" << id;
        }
}

INSTANTIATE_TEST_SUITE_P(Items, BuiltPackRun, ::testing::ValuesIn(kRuns));

// Pictures that are cut into pieces must be large enough for every piece.
TEST(BuiltPacks, SheetsHoldTheirPieces)
{
    const struct
    {
        const char* pack;
        Kind kind;
        int id;
        QSize atLeast;
    } sheets[] = {
        {"KQMGP.rcc", B, 100, QSize(480, 360)},  // 20 x 15 flags of 24
        {"KQGPC.rcc", B, 18000, QSize(504, 24)}, // 21 group tree icons of 24
        {"KQGOC.rcc", B, 1111, QSize(112, 28)},  // OK and No glyphs
    };
    for (const auto& s : sheets) {
        TKQResPack pack;
        ASSERT_TRUE(pack.Open(binFile(s.pack))) << s.pack;
        const QImage img = QImage::fromData(pack.Item(s.kind, s.id).value_or(QByteArray()));
        EXPECT_GE(img.width(), s.atLeast.width()) << s.pack << " " << s.id;
        EXPECT_GE(img.height(), s.atLeast.height()) << s.pack << " " << s.id;
    }
}

// Face groups: string 100 groups, per group a count (201 + k) and a name (301 + k),
// the faces 1100 + 100 k + i; user faces: ids 101 + i that are usable file names.
TEST(BuiltPacks, FaceGroupsAndUserFaceIds)
{
    TKQResPack faces;
    ASSERT_TRUE(faces.Open(binFile("KQGOF.rcc")));
    const int groups = faces.LoadString(100, 100).value_or(QString()).toInt();
    ASSERT_GT(groups, 0);
    for (int k = 0; k < groups; ++k) {
        bool ok = false;
        const int n = faces.LoadString(201 + k, 100).value_or(QString()).toInt(&ok);
        EXPECT_TRUE(ok && n > 0) << "group " << k;
        EXPECT_FALSE(faces.LoadString(301 + k, 100).value_or(QString()).isEmpty()) << "group " << k;
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(decodes(faces.Item(Kind::RawData, 1100 + 100 * k + i).value_or(QByteArray()), As::Gif))
                << "face " << 1100 + 100 * k + i;
    }

    TKQResPack users;
    ASSERT_TRUE(users.Open(binFile("KQGOP.rcc")));
    const int n = users.LoadString(100, 19).value_or(QString()).toInt();
    QSet<QString> ids;
    for (int i = 0; i < n; ++i) {
        const QString id = users.LoadString(101 + i, 19).value_or(QString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(id).hasMatch()) << id.toStdString();
        EXPECT_FALSE(ids.contains(id)) << id.toStdString();
        ids.insert(id);
    }
}

// "ZRUsGrp.dat": 4 bytes not read, big-endian L, L bytes of ini text, big-endian
// logo count N, then a BMP sheet of 24 x 24 logos, 30 to a row; at least 100 bytes.
TEST(BuiltPacks, GroupDataFileLayout)
{
    QFile f(binFile("ZRUsGrp.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    ASSERT_GE(data.size(), 100);
    const qint32 len = qFromBigEndian<qint32>(data.constData() + 4);
    ASSERT_GE(len, 0);
    ASSERT_LE(qint64(len) + 12, data.size());
    QFile dsc(QStringLiteral(KQ_SOURCE_DIR "/assets/grpdsc.ini"));
    ASSERT_TRUE(dsc.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.mid(8, len), dsc.readAll());
    const qint32 logos = qFromBigEndian<qint32>(data.constData() + 8 + len);
    EXPECT_GT(logos, 0);
    const QByteArray sheetBytes = data.mid(12 + len);
    EXPECT_TRUE(sheetBytes.startsWith("BM"));
    const QImage sheet = QImage::fromData(sheetBytes, "BMP");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_GE(sheet.width(), 24 * std::min(logos, 30));
    EXPECT_GE(sheet.height(), 24 * ((logos + 29) / 30));
}

} // namespace
