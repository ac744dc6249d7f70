// The main window's side of the login frame: sending the completed profile.
#include "resources/CKQZRUSRgsIf.h"
#include "shell/CKQZRMForm.h"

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
    m_dispatcher->do_SendTrs(101,
                             {m_frameLogin->get_UsLoginActMark(), m_frameLogin->usact_usact(), rgs.rs_usnick,
                              QString::number(rgs.rs_sx), rgs.rs_faceid, QString::number(rgs.rs_area_id),
                              QString::number(rgs.rs_lv_go), QString::number(rgs.rs_lv_cc),
                              QString::number(rgs.rs_lv_ic), TKQGONETUtils::crt_SERBooleanStrPmt(true), us_sys_hardid});
}
