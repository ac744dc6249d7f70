#include "core/CKQUsHdRgs.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "platform/CKQDiskSerial.h"
#include "resources/CKQGOLangDic.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {
const QLatin1String kIdFile("zerinusrs.dat");
const QLatin1String kRgsProgram("KQGoSRgs");
} // namespace

QString TKQHRgsDataUtil::HRgs_GetHdRgsFileName()
{
    return KQCoreSvc().programDir() + kIdFile;
}

QByteArray TKQHRgsDataUtil::HRgs_Scramble(const QByteArray& data, quint8 key)
{
    QByteArray out = data;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = char(quint8(out[i]) ^ key);
    return out;
}

bool TKQHRgsDataUtil::HRgs_LoadFromFile(const QString& filename, QString& filecont)
{
    filecont.clear();
    QFile f(filename);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    // The file holds an identifier and a digest: anything much larger is not one.
    const QByteArray data = f.read(64 * 1024);
    filecont = QString::fromUtf8(HRgs_Scramble(data, KQCoreSvc().hrgsKeyByte()));
    return true;
}

void TKQHRgsDataUtil::to_GetIdAndMd5(const QString& orgstr, QString& idval, QString& md5val)
{
    const qsizetype cr = orgstr.indexOf(QChar(13));
    if (cr < 0) {
        idval.clear();
        md5val = orgstr;
        return;
    }
    idval = orgstr.left(cr);
    md5val = orgstr.mid(cr + 1);
}

int TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(QString& oriseqid)
{
    QString cont;
    if (!HRgs_LoadFromFile(HRgs_GetHdRgsFileName(), cont) || cont.size() <= 9)
        return KQ_HRGS_READ_NOFILE;
    QString id, md5;
    to_GetIdAndMd5(cont, id, md5);
    if (HRgs_GetMd5Val(id) != md5)
        return KQ_HRGS_READ_BADDIGEST;
    oriseqid = id;
    return KQ_HRGS_READ_OK;
}

QString TKQHRgsDataUtil::HRgs_GetMd5Val(const QString& inputstr)
{
    const qsizetype n = inputstr.size();
    const QByteArray utf16(reinterpret_cast<const char*>(inputstr.utf16()), n * 2);
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (n < 64) {
        md5.addData(QByteArrayView(utf16).first(n));
    } else {
        md5.addData(QByteArrayView(utf16).first(64));
        qsizetype i = 64;
        while (i + 63 < n) {
            md5.addData(QByteArrayView(utf16).sliced(2 * i, 64));
            i += 64;
        }
        md5.addData(QByteArrayView(utf16).sliced(2 * i, n - i));
    }
    return QString::fromLatin1(md5.result().toHex());
}

bool TKQHRgsDataUtil::HRgs_CrtSeqIdFile(const QString& hdseqid)
{
    QSaveFile f(HRgs_GetHdRgsFileName());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray plain = (hdseqid + QChar(13) + HRgs_GetMd5Val(hdseqid)).toUtf8();
    f.write(HRgs_Scramble(plain, KQCoreSvc().hrgsKeyByte()));
    return f.commit();
}

TKQUsHdRgs::TKQUsHdRgs() : TKQUsHdRgs(std::make_unique<TGetDiskSerial>(), TKQGoUtils::get_NowOsIsSuperXP()) {}

TKQUsHdRgs::TKQUsHdRgs(std::unique_ptr<TGetDiskSerial> serial, bool superXP)
    : GetDis_Obj(std::move(serial))
    , m_superXP(superXP)
{}

TKQUsHdRgs::~TKQUsHdRgs() = default;

bool TKQUsHdRgs::HdRgs_GetRgsSysId_Dct(QString& rgshdid)
{
    if (is_ValidId(rgs_id)) {
        rgshdid = rgs_id;
        return true;
    }
    const QString serial = GetDis_Obj ? GetDis_Obj->SerialNumber() : QString();
    QString found;
    if (m_superXP) {
        if (is_ValidId(serial)) {
            found = serial;
        } else {
            QString fileId;
            if (TKQHRgsDataUtil::HRgs_ToLoadIdFmFile(fileId) == KQ_HRGS_READ_OK && is_ValidId(fileId))
                found = fileId;
        }
    } else {
        rgs_stus = 1;
        if (is_ValidId(serial))
            found = serial;
        else
            rgs_id.clear();
    }
    if (found.isEmpty()) {
        rgshdid.clear();
        return false;
    }
    rgs_id = found;
    rgs_stus = 1;
    rgshdid = found;
    return true;
}

int TKQUsHdRgs::chk_HasHdRgs(QString& errmsg)
{
    errmsg.clear();
    QString id;
    if (HdRgs_GetRgsSysId_Dct(id)) {
        if (!KQCoreSvc().Is_BeRecHdId())
            KQCoreSvc().dSnd_Grl_UsCmptId(id);
        return 0;
    }
    const TKQGOLangDic& l = KQLang();
    if (!m_superXP) {
        errmsg = l.MSG_OPE_FAIL + QStringLiteral(" ( ") + l.KQR_SGSXP + QStringLiteral(" ) ");
        return 1;
    }
    if (rgs_stus == 2 || rgs_stus == 3) {
        rgs_stus = 1;
        errmsg = l.MSG_OPE_FAIL + QStringLiteral(" : ") + l.KQR_SGSVT2;
        return 1;
    }
    errmsg = l.MSG_OPE_FAIL + QStringLiteral(" : ") + l.KQR_SGSVT;
    return 2;
}

bool TKQUsHdRgs::rgsProgramPresent()
{
    return QFileInfo(KQCoreSvc().programDir() + kRgsProgram).isFile();
}

void TKQUsHdRgs::to_DoSetRgs(QWidget*)
{
    const QString dir = KQCoreSvc().programDir();
    const QString program = dir + kRgsProgram;
    const QFileInfo info(program);
    if (info.isFile() && QProcess::startDetached(program, {}, dir)) {
        rgs_stus = 3;
        return;
    }
    rgs_stus = 1;
    KQCoreSvc().Show_KQFMsgDlg(KQLang().MSG_SFILE_LOSE);
    KQCoreSvc().doNet_ZRHomeNetPage();
}

void TKQUsHdRgs::HdRgs_ToSugsApId_AftLogin()
{
    QString id;
    if (is_ValidId(rgs_id) || HdRgs_GetRgsSysId_Dct(id) || !KQCoreSvc().INFO_SYS_HDRGSREMIND())
        return;
    bool stopReminding = false;
    if (m_superXP) {
        const int answer = KQCoreSvc().Show_KQFMsgDlg_UsSure_Rmd(KQLang().KQR_SGSVT, stopReminding);
        if (stopReminding)
            KQCoreSvc().setInfoSysHdRgsRemind(false);
        if (answer == 1)
            to_DoSetRgs();
        else
            rgs_stus = 2;
    } else {
        rgs_stus = 1;
        KQCoreSvc().Show_KQFMsgDlg_Rmd(KQLang().KQR_SGSXP, stopReminding);
        if (stopReminding)
            KQCoreSvc().setInfoSysHdRgsRemind(false);
    }
}
