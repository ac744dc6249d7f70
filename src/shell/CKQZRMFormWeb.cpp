// The main window's web pages: the right tool bar's page buttons and the sign-in jump.
#include "shell/CKQZRMForm.h"

#include "resources/CKQGOLangDic.h"
#include "resources/CKQLangUrlDic.h"
#include "shell/CDlgToZRNet.h"
#include "shell/CKQGuarded.h"
#include "shell/CKQLoginJump.h"

#include <QDesktopServices>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

void TZRMForm::connectRightTools()
{
    const auto click = [this](int idx, void (TZRMForm::*op)(), const char* where) {
        connect(Btn_BaseTools[idx], &QToolButton::clicked, this,
                [this, op, where] { KQGuarded(where, [this, op] { (this->*op)(); }); });
    };
    click(0, &TZRMForm::doRBtn_Help, "help page");
    click(4, &TZRMForm::doRBtn_Shop, "shop page");
    click(8, &TZRMForm::doRBtn_BBS, "forum page");
    // The toolbox's upload entry.
    connect(PMnu_AssTol, &QMenu::triggered, this, [this](QAction* a) {
        if (a->objectName() == QLatin1String("Mnu_UpdSVd"))
            KQGuarded("upload dialog", [this] { opendlg_UpdSvd(); });
    });
}

namespace {
// The address of the web-address dictionary's field, empty before the dictionary.
QString dictUrl(const TKQLangUrlDic* urls, QString TKQLangUrlDic::*field)
{
    return urls ? urls->*field : QString();
}
} // namespace

void TZRMForm::doRBtn_Help()
{
    doNet_LogAndJump(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_WBHELP));
}

void TZRMForm::doRBtn_Shop()
{
    doNet_LogAndJump(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_USBUYDMD));
}

void TZRMForm::doRBtn_BBS()
{
    doNet_LogAndJump(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_USBBS));
}

void TZRMForm::doPageUrl_BuyGold()
{
    doNet_LogAndJump(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_USBUYMNY));
}

void TZRMForm::openExternal(const QUrl& url)
{
    // Only web addresses leave the program.
    const KQLoginJump::TJump jump = KQLoginJump::decide({}, {}, {}, url.toString(), {});
    if (jump.way == KQLoginJump::Way::Refused)
        return;
    if (m_setup.openExternal)
        m_setup.openExternal(jump.url);
    else
        QDesktopServices::openUrl(jump.url);
}

void TZRMForm::doNet_ZRHomeNetPage()
{
    openExternal(QUrl(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_HOME)));
}

void TZRMForm::doNet_ZRHomeQPNetPage()
{
    openExternal(QUrl(dictUrl(LGURL_DIC_.get(), &TKQLangUrlDic::NTURL_HOMEQP)));
}

void TZRMForm::doNet_LogAndJump(const QString& url)
{
    if (!LGURL_DIC_ || !RES_MIX_ || !USER_INFO_)
        return;
    // The page is filled here, from the session's login, and lives only in memory.
    const KQLoginJump::TJump jump =
        KQLoginJump::decide(RES_MIX_->ZRUSLoginJmp_Html, USER_INFO_->user_nickname, USER_INFO_->user_pwd, url,
                            KQLoginJump::serviceUrls(*LGURL_DIC_));
    switch (jump.way) {
    case KQLoginJump::Way::Refused:
        qInfo("web page: %s is not a web address; nothing opened", qUtf8Printable(url));
        return;
    case KQLoginJump::Way::Plain:
        openExternal(jump.url);
        return;
    case KQLoginJump::Way::SignIn:
        break;
    }
    TDlgToZRNet dlg(LANG_DIC_->CAP_WAITMSG_DATAUPD, RES_MIX_.get(), this);
    dlg.iniJmpUrl(jump.page);
    set_DlgInScreenCenter(&dlg);
    if (isVisible())
        dlg.move(geometry().center() - dlg.rect().center());
    dlg.exec();
}
