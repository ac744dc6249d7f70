#include "core/CKQCoreServices.h"

#include "platform/CKQIniFile.h"
#include "platform/CKQVersionMark.h"
#include "resources/CKQGOLangDic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {
TKQCoreServices g_defaults;
TKQCoreServices* g_services = nullptr;
} // namespace

const TKQGOLangDic& TKQCoreServices::LANG_DIC() const
{
    static const TKQGOLangDic empty(TKQIniFile::fromText(QString()));
    return empty;
}

int TKQCoreServices::get_GroupLogoImgidx(int) const
{
    return -1;
}

bool TKQCoreServices::currentServerName(QString&) const
{
    return false;
}

QFont TKQCoreServices::SFT_NORM() const
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSize(9);
    return f;
}

void TKQCoreServices::Show_KQFMsgDlg(const QString&) {}

void TKQCoreServices::Show_KQFMsgDlg_Rmd(const QString&, bool& isrmdchk)
{
    isrmdchk = false;
}

int TKQCoreServices::Show_KQFMsgDlg_UsSure_Rmd(const QString&, bool& isrmdchk)
{
    isrmdchk = false;
    return 0;
}

void TKQCoreServices::saveHotKeySetting(bool, bool, bool, bool, quint32) {}

void TKQCoreServices::setInfoSysHdRgsRemind(bool) {}

void TKQCoreServices::dSnd_Grl_UsCmptId(const QString&) {}

QString TKQCoreServices::programDir() const
{
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

TKQCoreServices& KQCoreSvc()
{
    return g_services ? *g_services : g_defaults;
}

void KQSetCoreServices(TKQCoreServices* services)
{
    g_services = services;
}

const TKQGOLangDic& KQLang()
{
    return KQCoreSvc().LANG_DIC();
}
