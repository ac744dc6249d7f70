// Machine identifier: the identifier file, its digest, and the registration states.
#include "KQCoreTestEnv.h"

#include "core/CKQUsHdRgs.h"
#include "platform/CKQDiskSerial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

class HdRgsTest : public KQCoreTest
{
protected:
    HdRgsTest()
    {
        svc.progDir = prog.path() + "/";
        svc.setTexts({{"MSG_OPE_FAIL", "Failed"},
                      {"KQR_SGSXP", "XP"},
                      {"KQR_SGSVT", "VT"},
                      {"KQR_SGSVT2", "VT2"},
                      {"MSG_SFILE_LOSE", "Missing"}});
    }
    // A machine whose first fixed disk has serial (empty: no disk, no machine id).
    std::unique_ptr<TGetDiskSerial> disk(const QString& serial)
    {
        const QString root = sys.path() + "/" + QString::number(++disks);
        QDir().mkpath(root + "/block/vda/device");
        writeFile(root + "/block/vda/removable", "0\n");
        if (!serial.isEmpty())
            writeFile(root + "/block/vda/device/serial", serial.toUtf8());
        return std::make_unique<TGetDiskSerial>(root + "/block", root + "/udev", QStringList{root + "/machine-id"});
    }
    static void writeFile(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    void writeIdFile(const QByteArray& plain)
    {
        writeFile(TKQHRgsDataUtil::HRgs_GetHdRgsFileName(), TKQHRgsDataUtil::HRgs_Scramble(plain, svc.hrgsKeyByte()));
    }
    QTemporaryDir prog, sys;
    int disks = 0;
};

TEST_F(HdRgsTest, DigestCoversNBytesOfUtf16)
{
    // "abcdef": the first 6 bytes of its UTF-16LE form, a\0b\0c\0.
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_GetMd5Val("abcdef"), "ce1473cf80c6b3fda8e3dfc006adc315");
    const QString s = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*/=<>";
    ASSERT_EQ(s.size(), 69);
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_GetMd5Val(s), "c7ea0baa300bdaf766b06f8f3dcd55d2");
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_GetMd5Val(s + s), "09073830e72da6ce03cc4e478ad68808");
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_GetMd5Val(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(HdRgsTest, FileStatuses)
{
    QString id = "kept";
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(id), KQ_HRGS_READ_NOFILE);
    writeIdFile("123456789"); // exactly 9 characters
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(id), KQ_HRGS_READ_NOFILE);
    ASSERT_TRUE(TKQHRgsDataUtil::HRgs_CrtSeqIdFile("MACHINE-42"));
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(id), KQ_HRGS_READ_OK);
    EXPECT_EQ(id, "MACHINE-42");
    // The scrambled file: the first byte as it stands, the others combined with the key.
    QFile f(TKQHRgsDataUtil::HRgs_GetHdRgsFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_EQ(raw[0], 'M');
    EXPECT_EQ(quint8(raw[1]), quint8('A' ^ KQ_HRGS_DEFAULT_KEYBYTE));
    f.close();
    // One changed character in the digested first half: the digest no longer matches.
    // (The digest covers n bytes, the first half of the characters: a change in the
    // second half passes, as stored files rely on.)
    writeIdFile("MACHINE-43\r" + TKQHRgsDataUtil::HRgs_GetMd5Val("MACHINE-42").toUtf8());
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(id), KQ_HRGS_READ_OK);
    writeIdFile("MBCHINE-42\r" + TKQHRgsDataUtil::HRgs_GetMd5Val("MACHINE-42").toUtf8());
    id = "kept";
    EXPECT_EQ(TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(id), KQ_HRGS_READ_BADDIGEST);
    EXPECT_EQ(id, "kept");
    QString a, b;
    TKQHRgsDataUtil::to_GetIdAndMd5("nodigest", a, b);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "nodigest");
}

TEST_F(HdRgsTest, IdentifierFromDiskOrFile)
{
    TKQUsHdRgs withDisk(disk("WD-123456"));
    QString id;
    EXPECT_TRUE(withDisk.HdRgs_GetRgsSysId_Dct(id));
    EXPECT_EQ(id, "WD-123456");
    EXPECT_EQ(withDisk.rgs_id, "WD-123456");

    // Newer system, no usable serial: the identifier file stands in.
    TKQUsHdRgs noDisk(disk("abc"));
    EXPECT_FALSE(noDisk.HdRgs_GetRgsSysId_Dct(id));
    EXPECT_EQ(id, "");
    ASSERT_TRUE(TKQHRgsDataUtil::HRgs_CrtSeqIdFile("FILE-ID-9"));
    EXPECT_TRUE(noDisk.HdRgs_GetRgsSysId_Dct(id));
    EXPECT_EQ(id, "FILE-ID-9");
    EXPECT_EQ(noDisk.rgs_stus, 1);

    // Older system: a serial of 4 characters gives nothing and clears the identifier.
    TKQUsHdRgs older(disk("1234"), false);
    older.rgs_id = "abc";
    EXPECT_FALSE(older.HdRgs_GetRgsSysId_Dct(id));
    EXPECT_EQ(older.rgs_id, "");
}

TEST_F(HdRgsTest, GuardedActionsAndRefusal)
{
    TKQUsHdRgs rgs(disk(""));
    QString msg;
    EXPECT_EQ(rgs.chk_HasHdRgs(msg), 2);
    EXPECT_EQ(msg, "Failed : VT");
    rgs.usRejct_ToRgs();
    EXPECT_EQ(rgs.chk_HasHdRgs(msg), 1); // once after a refusal
    EXPECT_EQ(msg, "Failed : VT2");
    EXPECT_EQ(rgs.chk_HasHdRgs(msg), 2); // then it asks again
    EXPECT_TRUE(svc.sentIds.isEmpty());

    TKQUsHdRgs older(disk(""), false);
    EXPECT_EQ(older.chk_HasHdRgs(msg), 1);
    EXPECT_EQ(msg, "Failed ( XP ) ");

    TKQUsHdRgs known(disk("SERIAL-OK"));
    EXPECT_EQ(known.chk_HasHdRgs(msg), 0);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(svc.sentIds, QStringList{"SERIAL-OK"});
    svc.beRecHdId = true;
    EXPECT_EQ(known.chk_HasHdRgs(msg), 0);
    EXPECT_EQ(svc.sentIds.size(), 1); // on record: not sent again
}

TEST_F(HdRgsTest, RegistrationProgram)
{
    TKQUsHdRgs rgs(disk(""));
    rgs.to_DoSetRgs(); // not beside the client
    EXPECT_EQ(rgs.rgs_stus, 1);
    EXPECT_EQ(svc.shown, QStringList{"Missing"});
    EXPECT_EQ(svc.homePageOpened, 1);

    const QString program = svc.progDir + "KQGoSRgs";
    const QString marker = svc.progDir + "started";
    writeFile(program, QString("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    rgs.to_DoSetRgs();
    EXPECT_EQ(rgs.rgs_stus, 3);
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(svc.homePageOpened, 1);

    QString msg;
    EXPECT_EQ(rgs.chk_HasHdRgs(msg), 1); // just started: reported once
    EXPECT_EQ(msg, "Failed : VT2");
}

TEST_F(HdRgsTest, SuggestionAfterLogin)
{
    TKQUsHdRgs rgs(disk(""));
    svc.answerYes = false;
    svc.tickBox = true;
    rgs.HdRgs_ToSugsApId_AftLogin();
    EXPECT_EQ(svc.asked, QStringList{"VT"});
    EXPECT_EQ(rgs.rgs_stus, 2);
    EXPECT_FALSE(svc.remind);
    rgs.HdRgs_ToSugsApId_AftLogin(); // reminders stopped
    EXPECT_EQ(svc.asked.size(), 1);

    svc.remind = true;
    svc.tickBox = false;
    svc.answerYes = true;
    rgs.HdRgs_ToSugsApId_AftLogin(); // yes: the program is missing here
    EXPECT_EQ(svc.shown, QStringList{"Missing"});
    EXPECT_TRUE(svc.remind);

    TKQUsHdRgs older(disk(""), false);
    older.HdRgs_ToSugsApId_AftLogin();
    EXPECT_EQ(svc.shown.last(), "XP");

    TKQUsHdRgs known(disk("SERIAL-OK"));
    known.HdRgs_ToSugsApId_AftLogin();
    EXPECT_EQ(svc.asked.size(), 2);
}

} // namespace
