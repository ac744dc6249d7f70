// The main window's side of the login frame: sending the completed profile.
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQLangUrlDic.h"
#include "resources/CKQZRUSRgsIf.h"
#include "shell/window/CKQZRMForm.h"

#include <QLineEdit>
#include <QUrl>

void TZRMForm::doSnd_UsRgsIf()
{
    if (!m_frameLogin)
        return;
    TKQZRUSRgsIf& rgs = *USRGSIF_DIC_;
    rgs.rs_usnick = m_frameLogin->profileNick();
    rgs.rs_sx = m_frameLogin->profileMale() ? rgs.rs_sx_m : rgs.rs_sx_f;
    const QList<int> idx = m_frameLogin->profileIndexes();
    // Box order: area, Go, Chinese chess, chess.
    rgs.set_arlvids(idx[0], idx[1], idx[2], idx[3]);
    if (!m_frameLogin->profileFace().isEmpty())
        rgs.rs_faceid = m_frameLogin->profileFace();
    m_session->m_dispatcher->do_SendTrs(
        KQTrs::TSAct_SPUSIF,
        {m_frameLogin->get_UsLoginActMark(), m_frameLogin->usact_usact(), rgs.rs_usnick, QString::number(rgs.rs_sx),
         rgs.rs_faceid, QString::number(rgs.rs_area_id), QString::number(rgs.rs_lv_go), QString::number(rgs.rs_lv_cc),
         QString::number(rgs.rs_lv_ic), TKQGONETUtils::crt_SERBooleanStrPmt(true), m_session->us_sys_hardid});
}

TUsActSetMng* TZRMForm::usActs()
{
    if (!m_usActs) {
        m_keyring = m_setup.openKeyring ? m_setup.openKeyring() : TKQDesktopKeyring::open(QStringLiteral("KQGo"));
        TUsActSetMng::TSetup s;
        s.folder = m_setup.programDir;
        s.keyring = m_keyring.get();
        s.importOldLogin = SETTING_DIC_ && SETTING_DIC_->INFO_SYS_AUTOUSPWD;
        m_usActs = std::make_unique<TUsActSetMng>(s);
    }
    return m_usActs.get();
}

void TZRMForm::rememberLogin()
{
    if (!m_frameLogin)
        return;
    const QString refusal =
        usActs()->set_LstLoginAct(m_frameLogin->get_UsLoginActMark(), m_frameLogin->Edit_UserID->text(),
                                  m_frameLogin->savePassword(), m_frameLogin->password());
    if (!refusal.isEmpty())
        Show_KQFMsgDlg(refusal, -1); // stays until the user has read it
}

void TZRMForm::openLoginPage(int which)
{
    if (!LGURL_DIC_)
        return;
    // Only web pages go to the browser, and a browser that does not open is told.
    openExternal(QUrl(which == 0 ? LGURL_DIC_->NTURL_USREG : LGURL_DIC_->NTURL_USFDPWD));
}
