// The local update service taken by the real updater, which then starts a stand-in
// client: the program folder itself (nothing to update) and a release folder of
// signed files (the newer file is fetched and checked).
#include "kqserver/CKQLocalUpdateService.h"
#include "kqserver/CKQLocalWire.h"
#include "updater/CKQGoUpdtForm.h"
#include "updater/KQUpdaterFixture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace kqtest;

namespace {

const QByteArray kLangIni = "[UPPRG]\nUP_LANGUAGELV=3\nUP_CHECK=Checking\nUP_UPPRG=Updating\nUP_CONTING=Connecting\n"
                            "UP_CONTED=Connected\nUP_CANCEL=Cancel\nUP_DOWNING=downloading\nUP_NETERROR=No server\n";

class LocalUpdate : public ::testing::Test
{
protected:
    QTemporaryDir programDir, releaseDir;
    QStringList log, messages;

    QString path(const QString& name) const { return programDir.filePath(name); }

    void SetUp() override
    {
        ASSERT_TRUE(writeFile(path("KQGoUpGrade"), "KQVERSION=5.0.0.0\n"));
        ASSERT_TRUE(writeFile(path("KQGo"), "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started.txt\"\n"));
        QFile::setPermissions(path("KQGo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=2.0\nboards"));
        ASSERT_TRUE(writeFile(path("ZRUsGrp.dat"), QByteArray("\x01\x02\x03\x04", 4) + QByteArray(120, 'g')));
    }

    // Runs the updater against service; true when it started the client with "-NP".
    bool runUpdater(TKQLocalUpdateService& service)
    {
        service.setLog([this](const QString& line) { log << line; });
        QString error;
        EXPECT_TRUE(service.start(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        const QByteArray ini =
            "[TEST]\nUPSVCT=1\nUPSEVADDR1=127.0.0.1\nUPSEVPORT1=" + QByteArray::number(service.port()) + "\n";
        EXPECT_TRUE(makePack(path("KQGOL.rcc"), {{200, ini}, {400, kLangIni}}));
        TKQGoUpdtForm::TSetup s;
        s.programDir = programDir.path();
        s.updaterFile = path("KQGoUpGrade");
        s.clientProgram = path("KQGo");
        s.releasePublicKey = releaseKeys().publicKey;
        s.showMessage = [this](const QString& m) { messages << m; };
        s.showWebPane = false;
        s.connectTimeoutMs = 3000;
        s.idleTimeoutMs = 3000;
        TKQGoUpdtForm form(s);
        QSignalSpy done(&form, &TKQGoUpdtForm::terminated);
        form.show();
        if (!done.wait(15000) || !done.first().first().toBool())
            return false;
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path("started.txt")) && t.elapsed() < 5000)
            QTest::qWait(20);
        return readFile(path("started.txt")).trimmed() == "-NP";
    }
    int fileRequests() const { return int(log.filter(QStringLiteral("update recv 0:300")).size()); }
};

TEST_F(LocalUpdate, ProgramFolderFindsNothingToUpdate)
{
    TKQLocalUpdateService service(programDir.path());
    // Versions as the updater reads them: the version mark, the first 4 bytes of the data package.
    EXPECT_EQ(TKQLocalUpdateService::versionOf("KQGOA.rcc", path("KQGOA.rcc")), "2.0");
    EXPECT_EQ(TKQLocalUpdateService::versionOf("ZRUsGrp.dat", path("ZRUsGrp.dat")), "1.2.3.4");
    EXPECT_TRUE(runUpdater(service));
    EXPECT_EQ(fileRequests(), 0) << log.join('\n').toStdString();
    EXPECT_EQ(readFile(path("KQGOA.rcc")), "KQVERSION=2.0\nboards");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The service keeps a file's version until the file changes: a file written again (of the
// same size, at a later time) or of another size is listed with its new version.
TEST_F(LocalUpdate, AChangedFileIsListedWithItsNewVersion)
{
    TKQLocalUpdateService service(programDir.path());
    const auto listed = [&service] {
        QString v;
        for (const TKQLocalUpdateService::TFile& f : service.files())
            if (f.name == QLatin1String("KQGOA.rcc"))
                v = f.version;
        return v;
    };
    EXPECT_EQ(listed(), "2.0");
    EXPECT_EQ(listed(), "2.0");
    const QDateTime before = QFileInfo(path("KQGOA.rcc")).lastModified();
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=3.0\nboards"));
    QFile again(path("KQGOA.rcc"));
    ASSERT_TRUE(again.open(QIODevice::ReadWrite));
    ASSERT_TRUE(again.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime));
    again.close();
    EXPECT_EQ(listed(), "3.0");
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=3.0.1\nboards"));
    EXPECT_EQ(listed(), "3.0.1");
}

// A second client folder updates from the first client's folder: what that client wrote
// there while it ran (its icon, the remembered accounts) and the local server are not
// offered, so the second client starts the normal way with nothing to fetch.
TEST_F(LocalUpdate, AnotherClientsFolderOffersOnlyTheProgramFiles)
{
    QTemporaryDir first;
    for (const QString& name : {QStringLiteral("KQGoUpGrade"), QStringLiteral("KQGo"), QStringLiteral("KQGOA.rcc"),
                                QStringLiteral("ZRUsGrp.dat")})
        ASSERT_TRUE(QFile::copy(path(name), first.filePath(name)));
    for (const QString& name : {QStringLiteral("KQGO.ico"), QStringLiteral("VAVa.dat"), QStringLiteral("kqserver"),
                                QStringLiteral("setting.ini"), QStringLiteral(".hidden.rcc")})
        ASSERT_TRUE(writeFile(first.filePath(name), "written at run time"));
    TKQLocalUpdateService service(first.path());
    QStringList offered;
    for (const TKQLocalUpdateService::TFile& f : service.files())
        offered << f.name;
    EXPECT_EQ(offered, QStringList({"KQGOA.rcc", "KQGo", "KQGoUpGrade", "ZRUsGrp.dat"}));
    for (const char* name : {"GoStar5M.so", "KQGONBM.dat", "KQGOSR.dat", "KQGOL.rcc"})
        EXPECT_TRUE(TKQLocalUpdateService::isProgramFile(name)) << name;
    for (const char* name : {"VAVa.dat", "KQGO.ico", "kqserver", "lgntur.ini", "../KQGo", "sub/KQGOA.rcc"})
        EXPECT_FALSE(TKQLocalUpdateService::isProgramFile(name)) << name;

    EXPECT_TRUE(runUpdater(service));
    EXPECT_EQ(fileRequests(), 0) << log.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("VAVa.dat")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(LocalUpdate, ReleaseFolderOffersItsSignedFiles)
{
    ASSERT_TRUE(writeFile(releaseDir.filePath("KQGOA.rcc"), signedBytes("KQVERSION=3.0\nnew boards")));
    TKQLocalUpdateService service(releaseDir.path());
    EXPECT_TRUE(runUpdater(service));
    EXPECT_EQ(fileRequests(), 1);
    EXPECT_EQ(readFile(path("KQGOA.rcc")), "KQVERSION=3.0\nnew boards");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(LocalUpdate, OnlyOfferedNamesAreServed)
{
    ASSERT_TRUE(writeFile(releaseDir.filePath("KQGOA.rcc"), "KQVERSION=1\n"));
    TKQLocalUpdateService service(releaseDir.path());
    service.setLog([this](const QString& line) { log << line; });
    ASSERT_TRUE(service.start(QHostAddress::LocalHost, 0, nullptr));
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, service.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, 3000));
    using namespace KQWire;
    for (const QString& name : {QStringLiteral("../KQGo"), path("KQGo"), QStringLiteral("KQGOA.rcc")})
        s.write(frame(0, 300, Q(S(name), I(3))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.bytesAvailable() > 0; }, 3000));
    QTest::qWait(100);
    const TKQGONETSERMessage answer(s.readAll());
    ASSERT_TRUE(answer.isDecoded());
    EXPECT_TRUE(describe(answer).startsWith("1:400 [\"KQGOA.rcc\", <")) << describe(answer).toStdString();
    EXPECT_EQ(log.filter("is not offered").size(), 2);
}

} // namespace
