// Clock, duration and date texts; system version, files and the desktop shortcut.
#include "core/CKQGoUtils.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextSafety.h"
#include "platform/CKQDesktopLink.h"
#include "platform/CKQFileVersion.h"
#include "platform/CKQVersionMark.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

QDateTime (*g_now)() = nullptr;

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

bool readPart(const QString& s, int& v)
{
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

} // namespace

QDateTime TKQGoUtils::nowLocal()
{
    return g_now ? g_now() : QDateTime::currentDateTime();
}

void TKQGoUtils::set_NowProvider(QDateTime (*provider)())
{
    g_now = provider;
}

QString TKQGoUtils::get_TimeStringShow(int sectime)
{
    if (sectime <= 0)
        return QStringLiteral("0");
    return two(sectime / 3600) + QLatin1Char(':') + two((sectime / 60) % 60) + QLatin1Char(':') + two(sectime % 60);
}

QString TKQGoUtils::get_TimeMidSecStringShow(int sectime)
{
    if (sectime <= 0)
        return QStringLiteral("0");
    return two((sectime / 60) % 60) + QStringLiteral(" : ") + two(sectime % 60);
}

int TKQGoUtils::get_TimeStringToIntVal(const QString& tmshowstr)
{
    if (tmshowstr.size() != 8)
        return -1;
    int h = 0, m = 0, s = 0;
    if (!readPart(tmshowstr.mid(0, 2), h) || !readPart(tmshowstr.mid(3, 2), m) || !readPart(tmshowstr.mid(6, 2), s))
        return -1;
    if (m >= 60 || s >= 60 || h < 0 || m < 0 || s < 0)
        return -1;
    return h * 3600 + m * 60 + s;
}

QString TKQGoUtils::get_TimeShowStr(int tmct)
{
    if (tmct < 0)
        return QString();
    const TKQGOLangDic& l = KQLang();
    if (tmct < 60)
        return KQFillTemplate(l.GAME_TMSNDCAP, {QString::number(tmct)});
    if (tmct < 3600)
        return KQFillTemplate(l.GAME_TMMINCAP, {QString::number(tmct / 60)});
    if (tmct > 86399)
        return KQFillTemplate(l.MNGS_OPETIME_DAY, {QString::number(tmct / 86400)});
    return KQFillTemplate(l.GAME_TMHORCAP, {QString::number(tmct / 3600)});
}

QString TKQGoUtils::get_SysNowDate()
{
    const QDate d = nowLocal().toUTC().date();
    return QString::number(d.year()) + QLatin1Char('-') + two(d.month()) + QLatin1Char('-') + two(d.day());
}

QString TKQGoUtils::get_NowDatetimeString()
{
    QString s = get_SysNowDate() + QLatin1Char(' ') + nowLocal().time().toString(QStringLiteral("HH:mm:ss"));
    s.remove(QLatin1Char('\\'));
    s.remove(QLatin1Char('/'));
    return s;
}

QString TKQGoUtils::get_SysYearAndMonthStr()
{
    const QDate d = nowLocal().toUTC().date();
    return QString::number(d.year()) + QLatin1Char('-') + QString::number(d.month());
}

QString TKQGoUtils::get_NowTimeString()
{
    const QTime t = nowLocal().time();
    return two(t.hour()) + QLatin1Char(':') + two(t.minute());
}

int TKQGoUtils::get_NowSec()
{
    return nowLocal().time().second();
}

int TKQGoUtils::get_RandomInt()
{
    return get_NowSec() % 2;
}

int TKQGoUtils::get_BoolRandomInt()
{
    return get_NowSec() % 2;
}

double TKQGoUtils::get_OsVersionCode(int platformId, int major, int minor)
{
    // The text major.minor read as a decimal number: 4.10 is 4.1, 3.51 is 3.51.
    const double v = QStringLiteral("%1.%2").arg(major).arg(minor).toDouble();
    auto is = [v](double x) { return v > x - 1e-9 && v < x + 1e-9; };
    switch (platformId) {
    case 0:
        return 1.0;
    case 1:
        if (is(4.0))
            return 2.0;
        if (is(4.1))
            return 2.1;
        if (is(4.9))
            return 2.2;
        return 2.3;
    case 3:
        return 3.0;
    case 2:
        if (is(3.51))
            return 4.1;
        if (is(4.0))
            return 4.2;
        if (is(5.0))
            return 4.3;
        if (is(5.1))
            return 4.4;
        if (is(5.2))
            return 4.5;
        if (is(6.0))
            return 6.0;
        if (is(6.1))
            return 6.1;
        return v > 6.0 ? 6.2 : 4.0;
    default:
        return -1.0;
    }
}

double TKQGoUtils::get_NowOsVersion()
{
    // A current desktop takes the place of the newest Windows family.
    return get_OsVersionCode(2, 10, 0);
}

bool TKQGoUtils::get_NowOsIsSuperXP()
{
    return get_NowOsVersion() >= 6.0;
}

QString TKQGoUtils::get_FileVersion(const QString& AFileName)
{
    return KQReadFileVersion(AFileName);
}

QString TKQGoUtils::get_FileNewLineStr()
{
    return QStringLiteral("\r");
}

void TKQGoUtils::create_DesktopShotCut(const QString& titlename, const QString& filename)
{
    const QFileInfo target(filename);
    const QString dir = target.absolutePath();
    KQCreateDesktopLink(KQDesktopFolder(), KQSafeFileName(titlename), titlename, target.absoluteFilePath(), dir,
                        QDir(dir).filePath(QStringLiteral("KQGO.ico")));
}

void TKQGoUtils::doUpFile_Replace()
{
    const QString dir = KQCoreSvc().programDir();
    const QString bak = dir + QStringLiteral("KQGoUpGrade.bak");
    const QString prog = dir + QStringLiteral("KQGoUpGrade");
    if (!QFile::exists(bak))
        return;
    // rename() puts the new file in place in one step: the old updater goes only once
    // the new one stands.
    if (std::rename(QFile::encodeName(bak).constData(), QFile::encodeName(prog).constData()) == 0)
        QFile::setPermissions(prog, QFile::permissions(prog) | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                                        QFile::ExeOther);
}

void TKQGoUtils::doPageUrl_BuyGold()
{
    KQCoreSvc().doPageUrl_BuyGold();
}

bool TKQGoUtils::Is_XLSFileExist(const QString& filename)
{
    if (filename.isEmpty())
        return false;
    if (filename.contains(QLatin1String(".xls"), Qt::CaseInsensitive))
        return QFile::exists(filename);
    return QFile::exists(filename + QStringLiteral(".xls")) || QFile::exists(filename + QStringLiteral(".xlsx"));
}

bool TKQGoUtils::Is_XLSOXFileExist(const QString& filename, QString& fn1, QString& fn2)
{
    fn1.clear();
    fn2.clear();
    if (filename.isEmpty())
        return false;
    if (filename.contains(QLatin1String(".xls"), Qt::CaseInsensitive)) {
        fn1 = filename;
        return QFile::exists(filename);
    }
    if (QFile::exists(filename + QStringLiteral(".xls")))
        fn1 = filename + QStringLiteral(".xls");
    if (QFile::exists(filename + QStringLiteral(".xlsx")))
        fn2 = filename + QStringLiteral(".xlsx");
    return !fn1.isEmpty() || !fn2.isEmpty();
}
