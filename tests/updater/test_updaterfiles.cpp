/*
 * Checks how downloads are verified, compared by version and written into the program folder. The
 * signature tests work with keys made on the spot, both directly and through the signing tool; the
 * UpdaterFiles tests then pass compressed and signed downloads to set_ReplaceFile in a temporary
 * folder of their own. A download has to be requested, well named, inflatable within the bound and
 * signed before it is written, and the tests break these conditions one at a time. The last test
 * reads the built program folder and compares its files with the build version.
 */
#include "KQUpdaterFixture.h"
#include "support/CKQFakeUpdateServer.h"
#include "core/CKQGoUtils.h"
#include "updater/CKQUpdaterFiles.h"

#include <QFileInfo>

using namespace kqtest;
using R = TKQUpdaterFiles::TWriteResult;

namespace {
class UpdaterFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString updater() const { return dir.filePath(QStringLiteral("KQGoUpGrade")); }
    // Takes the path of the updater apart from the folder, because the name KQGoUpGrade.bak is
    // compared with the updater that is running. Verifying needs only the public half of the
    // release keys.
    TKQUpdaterFiles files() const
    {
        return TKQUpdaterFiles(dir.path(), updater(), TKQReleaseSignature(releaseKeys().publicKey));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray dataFile(int size)
    {
        QByteArray b(size, 'x');
        b[0] = 1;
        b[1] = 0;
        b[2] = char(2);
        b[3] = char(17);
        return b;
    }
};
} // namespace

TEST(ReleaseSignature, VerifiesAndStripsOnlyAnIntactSignedFile)
{
    const QByteArray content = "program bytes\n";
    const QByteArray good = signedBytes(content);
    const TKQReleaseSignature verifier(releaseKeys().publicKey);
    ASSERT_TRUE(verifier.verifyAndStrip(good).has_value());
    EXPECT_EQ(*verifier.verifyAndStrip(good), content);

    QByteArray tampered = good;
    // Changes the first content byte from 'p' to 'P' and leaves the trailer alone, so content and
    // signature no longer belong together.
    tampered[0] = 'P';
    QByteArray otherPem, otherPub;
    ASSERT_TRUE(TKQReleaseSignature::generateKeyPair(&otherPem, &otherPub));
    // The trailer is 72 bytes long, so the last 72 bytes alone are a signature with no content
    // before it. A verifier with an empty key refuses even a correctly signed file.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QByteArray key;
    } refused[] = {
        {"unsigned", content, releaseKeys().publicKey},
        {"tampered", tampered, releaseKeys().publicKey},
        {"other key", TKQReleaseSignature::sign(content, otherPem), releaseKeys().publicKey},
        {"trailer only", good.right(72), releaseKeys().publicKey},
        {"no key configured", good, QByteArray()},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(TKQReleaseSignature(c.key).verifyAndStrip(c.bytes).has_value()) << c.what;
    // A key that can't be read gives an empty result, which a caller can tell from signed bytes.
    EXPECT_TRUE(TKQReleaseSignature::sign(content, "not a key").isEmpty());
}

TEST(ReleaseSignature, SigningToolMakesFilesTheUpdaterAccepts)
{
    QTemporaryDir dir;
    const QString tool = QStringLiteral(KQ_SIGN_PROGRAM);
    const QString key = dir.filePath("release.pem");
    QProcess p;
    p.start(tool, {"--new-key", key});
    ASSERT_TRUE(p.waitForFinished(10000));
    ASSERT_EQ(p.exitCode(), 0);
    // The tool writes the private key to the file and prints the public key in hex, so the output
    // is decoded before its size is compared.
    const QByteArray publicKey = QByteArray::fromHex(p.readAllStandardOutput().trimmed());
    ASSERT_EQ(publicKey.size(), TKQReleaseSignature::kPublicKeySize);
    // The file holds the private key, so neither the group nor others may read it.
    EXPECT_EQ(QFileInfo(key).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the E of ELF would become part of the escape.
    const QByteArray content("\x7f"
                             "ELF a program\n");
    ASSERT_TRUE(writeFile(dir.filePath("KQGo"), content));
    EXPECT_EQ(QProcess::execute(tool, {key, dir.filePath("KQGo"), dir.filePath("KQGo.signed")}), 0);
    const std::optional<QByteArray> verified =
        TKQReleaseSignature(publicKey).verifyAndStrip(readFile(dir.filePath("KQGo.signed")));
    ASSERT_TRUE(verified.has_value());
    EXPECT_EQ(*verified, content);

    // Refusals: a key that is no key, a missing input, wrong arguments.
    ASSERT_TRUE(writeFile(dir.filePath("bad.pem"), "not a key"));
    // Exit code 1 stands for a key or an input that can't be used, 2 for wrong arguments.
    const struct
    {
        const char* what;
        QStringList args;
        int code;
    } refused[] = {
        {"no key", {dir.filePath("bad.pem"), dir.filePath("KQGo"), dir.filePath("out1")}, 1},
        {"no input", {key, dir.filePath("missing"), dir.filePath("out2")}, 1},
        {"usage", {key}, 2},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(QProcess::execute(tool, c.args), c.code) << c.what;
        // Only calls with three arguments name an output file, as the last one. A failed run must
        // not leave it behind.
        if (c.args.size() == 3) {
            EXPECT_FALSE(QFileInfo::exists(c.args[2])) << c.what;
        }
    }
}

TEST_F(UpdaterFiles, DataFileVersionIsItsFirstFourBytesFromHundredBytesOn)
{
    // The sizes 100 and 99 lie on either side of the limit: the first file yields its version, the
    // second an empty text, just like a missing file.
    ASSERT_TRUE(writeFile(path("ZRUsGrp.dat"), dataFile(100)));
    ASSERT_TRUE(writeFile(path("KQGONBM.dat"), dataFile(99)));
    EXPECT_EQ(TKQUpdaterFiles::get_FileVsn_GrpData(path("ZRUsGrp.dat")), "1.0.2.17");
    EXPECT_EQ(TKQUpdaterFiles::get_FileVsn_DllDtPk(path("KQGONBM.dat")), "");
    EXPECT_EQ(TKQUpdaterFiles::get_FileVsn_GrpData(path("missing.dat")), "");
}

TEST_F(UpdaterFiles, NeededWhenMissingOrItsVersionTextDiffers)
{
    ASSERT_TRUE(writeFile(path("ZRUsGrp.dat"), dataFile(100)));
    ASSERT_TRUE(writeFile(path("KQGONBM.dat"), dataFile(99)));
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=1.2.0.0\n"));
    ASSERT_TRUE(writeFile(path("plain.txt"), "no version here"));
    // No KQGoUpGrade.bak is written in this test, so the two cases with that name can be answered
    // from this file alone.
    ASSERT_TRUE(writeFile(updater(), "KQVERSION=3.0.0.1\n"));
    // This file lies beside KQGONBM.dat, so the test needs a file system that tells letter case
    // apart. Its version comes from the KQVERSION text and not from its first four bytes.
    ASSERT_TRUE(writeFile(path("kqgonbm.dat"), "KQVERSION=7\n"));
    const struct
    {
        const char* name;
        const char* version;
        bool needed;
    } cases[] = {
        {"ZRUsGrp.dat", "1.0.2.17", false},
        {"ZRUsGrp.dat", "1.0.2.18", true},
        {"KQGONBM.dat", "", false}, // 99 bytes: empty version
        {"KQGONBM.dat", "1.0.2.17", true},
        {"KQGOA.rcc", "1.2.0.0", false},
        {"KQGOA.rcc", "1.1.0.0", true}, // an older server version replaces too
        {"plain.txt", "", false},       // no version resource: the empty version
        {"plain.txt", "1.0", true},
        {"missing.rcc", "", true},             // missing: needed whatever the version
        {"KQGoUpGrade.bak", "3.0.0.1", false}, // compared with the running updater
        {"KQGoUpGrade.bak", "3.0.0.2", true},
        {"kqgonbm.dat", "7", false}, // other case: an ordinary file
    };
    const TKQUpdaterFiles f = files();
    for (const auto& c : cases)
        EXPECT_EQ(f.isNeeded(c.name, c.version), c.needed) << c.name << " " << c.version;
}

TEST_F(UpdaterFiles, NamesOutsideTheProgramFolderAreRefused)
{
    const char* bad[] = {"",         "../KQGo",    "/etc/passwd", "a/../../b", "C:KQGo",
                         "C:\\KQGo", "..\\up.dll", "./KQGo",      "a//b",      "sub/"};
    for (const char* n : bad)
        EXPECT_FALSE(TKQUpdaterFiles::isSafeName(n)) << n;
    // "..hidden" is accepted because only a part that is exactly ".." leads out of the folder.
    const char* good[] = {"KQGo", "KQGOA.rcc", "other/usicon/1.bmp", "other\\grpdsc_temp.ini", "..hidden"};
    for (const char* n : good)
        EXPECT_TRUE(TKQUpdaterFiles::isSafeName(n)) << n;
}

TEST_F(UpdaterFiles, ReplaceChecksEverythingBeforeTheOldFileIsTouched)
{
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "old pack"));
    const QByteArray fresh = "KQVERSION=2\nnew pack";
    // Without its last five bytes the stream still begins correctly and lacks only its end, so
    // data that inflates in part has to count as a failure too.
    QByteArray truncated = TKQFakeUpdateServer::compress(signedBytes(fresh));
    truncated.chop(5);
    const struct
    {
        const char* what;
        const char* name;
        QByteArray content;
        bool requested;
        R result;
    } cases[] = {
        {"not requested", "KQGOA.rcc", TKQFakeUpdateServer::compress(signedBytes(fresh)), false, R::NotRequested},
        {"outside", "../KQGOA.rcc", TKQFakeUpdateServer::compress(signedBytes(fresh)), true, R::BadName},
        {"no zlib", "KQGOA.rcc", "plain bytes", true, R::NotInflated},
        {"truncated zlib", "KQGOA.rcc", truncated, true, R::NotInflated},
        {"unsigned", "KQGOA.rcc", TKQFakeUpdateServer::compress(fresh), true, R::BadSignature},
    };
    const TKQUpdaterFiles f = files();
    for (const auto& c : cases) {
        EXPECT_EQ(f.set_ReplaceFile(c.name, c.content, c.requested), c.result) << c.what;
        // Checked after every case, because a refusal must leave the installed file exactly as it
        // was.
        EXPECT_EQ(readFile(path("KQGOA.rcc")), "old pack") << c.what;
    }
    EXPECT_EQ(f.set_ReplaceFile("KQGOA.rcc", TKQFakeUpdateServer::compress(signedBytes(fresh)), true), R::Written);
    EXPECT_EQ(readFile(path("KQGOA.rcc")), fresh); // written without the trailer
}

// A download that inflates beyond the bound is refused while it inflates, before its
// signature is looked at, and leaves neither the target nor a temporary file.
TEST_F(UpdaterFiles, DownloadInflatingBeyondTheBoundIsRefused)
{
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "old pack"));
    // The last argument lowers the bound to 1 << 20 = 1048576 bytes, which keeps the test data
    // small.
    const TKQUpdaterFiles small(dir.path(), updater(), TKQReleaseSignature(releaseKeys().publicKey), 1 << 20);
    // The content is one byte over the bound and correctly signed, so the size is the only reason
    // to refuse it.
    const QByteArray big = signedBytes(QByteArray((1 << 20) + 1, 'b'));
    // Eight MiB of zeros shrink to less than 64 KiB, so the size of a download says nothing about
    // what it inflates to. The data is unsigned too, and the answer TooLarge shows that the bound
    // takes effect first.
    const QByteArray bomb = TKQFakeUpdateServer::compress(QByteArray(8 << 20, '\0'));
    EXPECT_LT(bomb.size(), 64 * 1024);
    EXPECT_EQ(small.set_ReplaceFile("KQGOA.rcc", TKQFakeUpdateServer::compress(big), true), R::TooLarge);
    EXPECT_EQ(small.set_ReplaceFile("KQGOA.rcc", bomb, true), R::TooLarge);
    EXPECT_EQ(readFile(path("KQGOA.rcc")), "old pack");
    // With the 72 bytes of the trailer this comes to exactly 1048576 bytes: the bound includes the
    // trailer, and a file that just reaches it is accepted.
    const QByteArray fits = signedBytes(QByteArray((1 << 20) - 72, 'f'));
    EXPECT_EQ(small.set_ReplaceFile("KQGOA.rcc", TKQFakeUpdateServer::compress(fits), true), R::Written);
    EXPECT_EQ(readFile(path("KQGOA.rcc")).size(), (1 << 20) - 72);
    // The pattern would also match a temporary file whose name begins with that of the target.
    EXPECT_EQ(QDir(dir.path()).entryList({"KQGOA.rcc*"}, QDir::Files), QStringList({"KQGOA.rcc"}));
}

TEST_F(UpdaterFiles, WriteFailureIsReportedAndLeavesNoFile)
{
    ASSERT_TRUE(QDir().mkpath(path("blocked"))); // a folder where the file should go
    const TKQUpdaterFiles f = files();
    // The download itself is in order, so the folder in its place is the only thing that can make
    // it fail.
    EXPECT_EQ(f.set_ReplaceFile("blocked", TKQFakeUpdateServer::compress(signedBytes("x")), true), R::WriteFailed);
    EXPECT_TRUE(QFileInfo(path("blocked")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList({"blocked*"}, QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"blocked"})); // no temporary file is left
}

TEST_F(UpdaterFiles, SpecialNamesLandWhereTheClientExpectsThem)
{
    ASSERT_TRUE(writeFile(updater(), "running updater"));
    const TKQUpdaterFiles f = files();
    const QByteArray newUpdater = "\x7f"
                                  "ELF new updater";
    EXPECT_EQ(f.set_ReplaceFile("KQGoUpGrade.bak", TKQFakeUpdateServer::compress(signedBytes(newUpdater)), true),
              R::Written);
    // The new updater is put beside the running one, which keeps its content, and it has to be
    // executable to be started later.
    EXPECT_EQ(readFile(path("KQGoUpGrade.bak")), newUpdater);
    EXPECT_EQ(readFile(updater()), "running updater");
    EXPECT_TRUE(QFileInfo(path("KQGoUpGrade.bak")).permissions() & QFileDevice::ExeOwner);

    // The first four bytes are the version and the 200 after them the payload. The package is
    // stored whole as KQGONBM.dat, 204 bytes, and without its version as KQGOSR.dat, 200 bytes.
    const QByteArray package = QByteArray("\x01\x02\x03\x04", 4) + QByteArray(200, 'c');
    EXPECT_EQ(f.set_ReplaceFile("KQGONBM.dat", TKQFakeUpdateServer::compress(signedBytes(package)), true), R::Written);
    EXPECT_EQ(readFile(path("KQGONBM.dat")), package);
    EXPECT_EQ(readFile(path("KQGOSR.dat")), package.mid(4));

    // The package's name in other letter case is an ordinary file, written once as listed.
    QTemporaryDir lower;
    const TKQUpdaterFiles h(lower.path(), updater(), TKQReleaseSignature(releaseKeys().publicKey));
    EXPECT_EQ(h.set_ReplaceFile("kqgonbm.dat", TKQFakeUpdateServer::compress(signedBytes(package)), true), R::Written);
    EXPECT_EQ(readFile(lower.filePath("kqgonbm.dat")), package);
    // The listing would show a KQGOSR.dat if this name had been split like the package.
    EXPECT_EQ(QDir(lower.path()).entryList(QDir::Files), QStringList({"kqgonbm.dat"}));

    // A package of 4 bytes or less writes nothing and still counts.
    QTemporaryDir other;
    const TKQUpdaterFiles g(other.path(), updater(), TKQReleaseSignature(releaseKeys().publicKey));
    // Four bytes are just the version, so no payload is left to write.
    EXPECT_EQ(g.set_ReplaceFile("KQGONBM.dat", TKQFakeUpdateServer::compress(signedBytes("abcd")), true), R::Written);
    EXPECT_FALSE(QFileInfo::exists(other.filePath("KQGONBM.dat")));
    EXPECT_FALSE(QFileInfo::exists(other.filePath("KQGOSR.dat")));
}

TEST(BuiltProgramFolder, EveryFileTheUpdaterComparesCarriesTheBuildVersion)
{
    const QString bin = QStringLiteral(KQ_BIN_DIR);
    const QString version = QStringLiteral(KQ_VERSION_STRING);
    // This file carries its version in its first four bytes, so another function reads it than the
    // ones below.
    EXPECT_EQ(TKQUpdaterFiles::get_FileVsn_DllDtPk(bin + "/KQGONBM.dat"), version);
    for (const char* name : {"KQGoUpGrade", "KQGOSR.dat", "GoStar5M.so", "KQGOL.rcc", "KQGOA.rcc"})
        EXPECT_EQ(TKQGoUtils::get_FileVersion(bin + '/' + name), version) << name;
}
