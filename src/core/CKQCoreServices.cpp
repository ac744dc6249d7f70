/*
 * Answers core service calls through one global pointer, or through a built-in defaults object
 * while that pointer is null. KQLang takes the same path, so installing services also switches the
 * dictionary. A reference obtained earlier keeps pointing at the old object after a switch.
 */
#include "core/CKQCoreServices.h"

#include "platform/CKQIniFile.h"
#include "platform/CKQVersionMark.h"
#include "resources/CKQGOLangDic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {
TKQCoreDefaults g_defaults;
// Not owned: the installed object must outlive its use, or null be set first, which restores the
// defaults.
TKQCoreServices* g_services = nullptr;
} // namespace

const TKQGOLangDic& TKQCoreDefaults::emptyLang()
{
    // Built on the first call and kept, so returned references stay valid.
    static const TKQGOLangDic empty(TKQIniFile::fromText(QString()));
    return empty;
}

const TKQGOLangDic& TKQCoreDefaults::LANG_DIC() const
{
    return emptyLang();
}

int TKQCoreDefaults::get_GroupLogoImgidx(int) const
{
    return -1;
}

bool TKQCoreDefaults::currentServerName(QString&) const
{
    return false;
}

QFont TKQCoreDefaults::SFT_NORM() const
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSize(9);
    return f;
}

void TKQCoreDefaults::Show_KQFMsgDlg(const QString&) {}

void TKQCoreDefaults::Show_KQFMsgDlg_Rmd(const QString&, bool& isrmdchk)
{
    isrmdchk = false;
}

int TKQCoreDefaults::Show_KQFMsgDlg_UsSure_Rmd(const QString&, bool& isrmdchk)
{
    isrmdchk = false;
    // Anything but 1 means no.
    return 0;
}

void TKQCoreDefaults::saveHotKeySetting(bool, bool, bool, bool, quint32) {}

void TKQCoreDefaults::setInfoSysHdRgsRemind(bool) {}

void TKQCoreDefaults::dSnd_Grl_UsCmptId(const QString&) {}

QString TKQCoreDefaults::programDir() const
{
    // applicationDirPath needs an application object; before one exists the current folder stands
    // in.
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
