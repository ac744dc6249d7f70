// The main window's web pages: the right tool bar's page buttons and the sign-in jump.
#include "shell/window/CKQZRMForm.h"

#include "controls/CKQWebFailPage.h"
#include "community/CDlgZRUserMail.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQLangUrlDic.h"
#include "roomkit/boards/CKQGoShowManager.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/dialogs/CDlgToZRNet.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/rules/CKQLoginJump.h"
#include "shell/links/CKQMailLink.h"

#include <QDesktopServices>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// Wires the right tool bar and opens the service's pages. A page button looks up its address and
// passes it to doNet_LogAndJump, which refuses it, hands it to openExternal or shows a sign-in
// dialog. The group and mail buttons also carry a highlight: the setFsAtn_ methods change
// m_attention and start Timer_GrpAtten, and its ticks repaint the buttons until nothing is
// running. The timer is created here, so this must run before those methods are used.
void TZRMForm::connectRightTools()
{
    const auto click = [this](int idx, void (TZRMForm::*op)(), const char* where) {
        connect(Btn_BaseTools[idx], &QToolButton::clicked, this,
                [this, op, where] { KQGuarded(where, [this, op] { (this->*op)(); }); });
    };
    click(0, &TZRMForm::doRBtn_Help, "help page");
    click(4, &TZRMForm::doRBtn_Shop, "shop page");
    click(8, &TZRMForm::doRBtn_BBS, "forum page");
    click(5, &TZRMForm::doRBtn_Group, "group button");
    click(6, &TZRMForm::doRBtn_Cnt, "contest button");
    click(9, &TZRMForm::doRBtn_Mail, "mail button");
    // The rule is appended, so the buttons' own style stays, and it depends on the attention
    // property; the highlight can then be switched without touching the style sheet.
    for (int idx : {5, 9})
        Btn_BaseTools[idx]->setStyleSheet(
            Btn_BaseTools[idx]->styleSheet() +
            QStringLiteral(
                "QToolButton[attention=\"true\"] { background: rgba(255,200,60,170); border-radius: 5px; }"));
    Timer_GrpAtten = new QTimer(this);
    Timer_GrpAtten->setObjectName(QStringLiteral("Timer_GrpAtten"));
    Timer_GrpAtten->setInterval(TKQRightToolAttention::kTickMs);
    connect(Timer_GrpAtten, &QTimer::timeout, this, [this] {
        // The order matters: the state advances, is painted, and then the timer may stop, so the
        // final look is on screen before the ticks end.
        m_attention.tick();
        showToolAttention();
        if (!m_attention.running())
            Timer_GrpAtten->stop();
    });
    // The toolbox's upload entry.
    connect(PMnu_AssTol, &QMenu::triggered, this, [this](QAction* a) {
        // The signal comes from the menu as a whole, so other items arrive here too and are told
        // apart by name.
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

void TZRMForm::doRBtn_Group()
{
    setFsAtn_NewGpInfo(false);
    if (!Is_ReqGrpClrIf) {
        // Leaves the flag false and disables the button, so it cannot be clicked again while the
        // request is under way.
        set_GrpClrIfIsRequired(false, false);
        if (m_session->USER_INFO_) {
            // Set before the request goes out, so the wish to see the dialog is already noted when
            // an answer comes.
            m_group->wantInfoDlg = true;
            m_session->m_dispatcher->do_SendTrs(KQTrs::TSAct_ZRGrpApVtClrLst, {m_session->USER_INFO_->user_id});
        }
        return;
    }
    m_group->to_ShowGrpInfoDlg();
}

void TZRMForm::doRBtn_Cnt()
{
    // A contest manager gets the league managers' window, anyone else the league window.
    if (m_contest)
        m_contest->league().openForUser();
}

void TZRMForm::doRBtn_Mail()
{
    setFsAtn_NewMail(false);
    m_mail->openDialog();
}

void TZRMForm::dotrs_ToWriteMail_UsNick(const QString& usnick)
{
    if (usnick.isEmpty())
        return;
    setFsAtn_NewMail(false);
    if (TDlgZRUserMail* dlg = m_mail->openDialog())
        dlg->doShow_WriteToUser(usnick);
}

void TZRMForm::dotrs_ToWriteMail(const QString& usnick, const QString& title)
{
    // Unlike dotrs_ToWriteMail_UsNick, this leaves the mail button's highlight as it is and passes
    // a title along.
    if (TDlgZRUserMail* dlg = m_mail->openDialog())
        dlg->doShow_WriteToUser(usnick, title);
}

void TZRMForm::setRgtBtn_Ope_Mail(bool isoristy)
{
    QToolButton* b = Btn_BaseTools[9];
    // The parameter means the ordinary look, the opposite of the property. With isoristy true and
    // attention false both sides are false, and nothing is repainted.
    if (b->property("attention").toBool() == !isoristy)
        return;
    b->setProperty("attention", !isoristy);
    // Qt does not apply property selectors again when a property changes, so the style has to be
    // removed and set anew for the highlight to show.
    b->style()->unpolish(b);
    b->style()->polish(b);
}

void TZRMForm::set_GrpClrIfIsRequired(bool isreq, bool enb)
{
    Is_ReqGrpClrIf = isreq;
    Btn_BaseTools[5]->setEnabled(enb);
}

void TZRMForm::setFsAtn_NewGpInfo(bool isstart)
{
    // Stopping and starting again gives the new state a full interval before its first tick. The
    // timer is started for switching off as well; its handler stops it once nothing is running.
    Timer_GrpAtten->stop();
    m_attention.set(TKQRightToolAttention::Group, isstart);
    showToolAttention();
    Timer_GrpAtten->start();
}

void TZRMForm::setFsAtn_NewMail(bool isstart)
{
    Timer_GrpAtten->stop();
    m_attention.set(TKQRightToolAttention::Mail, isstart);
    showToolAttention();
    Timer_GrpAtten->start();
}

void TZRMForm::setRgtBtn_MailEnb(bool isenb)
{
    Btn_BaseTools[9]->setEnabled(isenb);
}

void TZRMForm::showToolAttention()
{
    const QPair<int, TKQRightToolAttention::Button> buttons[] = {{5, TKQRightToolAttention::Group},
                                                                 {9, TKQRightToolAttention::Mail}};
    for (const auto& [idx, which] : buttons) {
        QToolButton* b = Btn_BaseTools[idx];
        const bool lit = m_attention.lit(which);
        // Runs on every tick, so buttons whose look stays the same are skipped.
        if (b->property("attention").toBool() == lit)
            continue;
        b->setProperty("attention", lit);
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void TZRMForm::doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& icon, QString& level) const
{
    // The own record comes from the session, any other from the hall; the user passed on is null
    // when neither has one.
    const TKQGoUserInfo* user = m_session->USER_INFO_ && usid == m_session->USER_INFO_->user_id
                                    ? m_session->USER_INFO_.get()
                                : frame_hall ? frame_hall->get_UserInfo_InAll(usid)
                                             : nullptr;
    KQRightTools::usWebScrLvAndIcImg(user, chstype, programDir() + QStringLiteral("other/usicon/"), icon, level);
}

void TZRMForm::play_Wave(const QByteArray& wave) const
{
    if (m_setup.playWave)
        m_setup.playWave(wave);
    else
        TKQGoShowSound::play(wave);
}

void TZRMForm::openExternal(const QUrl& url)
{
    // Only web addresses leave the program.
    const KQLoginJump::TJump jump = KQLoginJump::decide({}, {}, {}, url.toString(), {});
    // The decision was made with an empty page and login, so it serves here to judge the address
    // alone; the address opened is the one it returns.
    if (jump.way == KQLoginJump::Way::Refused)
        return;
    if (m_setup.openExternal)
        m_setup.openExternal(jump.url);
    else if (!QDesktopServices::openUrl(jump.url))
        // No web browser on this machine: the page opens in a window of the program.
        KQOpenWebWindow(this, jump.url);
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
    // All three are needed below: the dictionary for the service's addresses, the resources for
    // the page template and the user for the login. Before sign-in a click therefore does nothing.
    if (!LGURL_DIC_ || !RES_MIX_ || !m_session->USER_INFO_)
        return;
    // The page is filled here, from the session's login, and lives only in memory.
    const KQLoginJump::TJump jump =
        KQLoginJump::decide(RES_MIX_->ZRUSLoginJmp_Html, m_session->USER_INFO_->user_nickname,
                            m_session->USER_INFO_->user_pwd, url, KQLoginJump::serviceUrls(*LGURL_DIC_));
    switch (jump.way) {
    case KQLoginJump::Way::Refused:
        qInfo("web page: %s is not a web address; nothing opened", qUtf8Printable(url));
        return;
    case KQLoginJump::Way::Plain:
        // openExternal judges the address once more before it leaves the program.
        openExternal(jump.url);
        return;
    case KQLoginJump::Way::SignIn:
        break;
    }
    TDlgToZRNet dlg(LANG_DIC_->CAP_WAITMSG_DATAUPD, RES_MIX_.get(), this);
    dlg.iniJmpUrl(jump.page);
    set_DlgInScreenCenter(&dlg);
    // Moves the dialog from the screen's centre to the window's. With the window's centre at (600,
    // 400) and a dialog of 400 by 300, whose own centre is (199, 149), the corner goes to (401,
    // 251).
    if (isVisible())
        dlg.move(geometry().center() - dlg.rect().center());
    dlg.exec();
}
