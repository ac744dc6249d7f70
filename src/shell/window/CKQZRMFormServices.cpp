// The main window's core services that the records, the dialogs and the rooms ask for
// besides those next to their subjects: the message boxes with the do-not-remind box,
// the group logos, the score bands of the contest rules, the machine-registration
// reminder and the identifier's transaction.
#include "shell/window/CKQZRMForm.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQGroupLink.h"

#include <QCheckBox>

// Answers small requests from other parts of the program, either by asking the user or by reading
// shared objects. The message boxes get one number back that holds the answer and a flag bit for
// the ticked box, and split it for the caller. The lookups and setters first test the object they
// rely on and fall back to a default or do nothing when it is absent.
void TZRMForm::Show_KQFMsgDlg_Rmd(const QString& showstr, bool& isrmdchk)
{
    isrmdchk = false;
    if (showstr.isEmpty())
        return;
    isrmdchk = (ask(4, showstr, 20) & RemindBoxTicked) != 0;
}

int TZRMForm::Show_KQFMsgDlg_UsSure_Rmd(const QString& showstr, bool& isrmdchk)
{
    const int answer = ask(5, showstr, 20);
    isrmdchk = (answer & RemindBoxTicked) != 0;
    // The tick bit is removed before comparing, so answer 1 with the box ticked still gives 1;
    // every other answer gives 2.
    return (answer & ~RemindBoxTicked) == 1 ? 1 : 2;
}

bool TZRMForm::show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel, qint32 showtm)
{
    if (text.isEmpty())
        return false;
    emit messageShown(text);
    // An installed askUser replaces the dialog; title, box label and show time are then unused,
    // but messageShown has gone out already.
    if (m_setup.askUser)
        return (m_setup.askUser(4, text) & RemindBoxTicked) != 0;
    TDialogSysInfoQuery3 dlg;
    dlg.set_S_Title(title);
    dlg.set_ShowInfo(text);
    dlg.set_NotNtChkStr(boxlabel);
    dlg.set_ShowTime(showtm);
    dlg.set_OnlyShowQuitBtn(true);
    set_DlgInScreenCenter(&dlg);
    dlg.exec();
    return dlg.ChkBox_NotRmd->isChecked();
}

int TZRMForm::get_GroupLogoImgidx(int grpid) const
{
    return m_group ? m_group->get_GroupLogoImgidx(grpid) : -1;
}

TKQScrBandRule TZRMForm::scoreBandRule() const
{
    TKQScrBandRule r;
    const TKQZRContestDftRuleObj* rule = CNTRULE_DIC();
    if (!rule)
        return r;
    for (int i = 0; i < 4; ++i) {
        // The rule's rows are read from 1: i = 0 takes row 1 and i = 3 takes row 4, while row 0 is
        // not copied.
        r.pstmtscr_range[i] = {rule->pstmtscr_range[i + 1][0], rule->pstmtscr_range[i + 1][1]};
        r.gctscr_range[i] = {rule->gctscr_range[i + 1][0], rule->gctscr_range[i + 1][1]};
    }
    r.psscr_go_1 = rule->psscr_go_1;
    r.psscr_go_2 = rule->psscr_go_2;
    r.psscr_go_3 = rule->psscr_go_3;
    return r;
}

bool TZRMForm::INFO_SYS_HDRGSREMIND() const
{
    return SETTING_DIC() && SETTING_DIC()->INFO_SYS_HDRGSREMIND;
}

void TZRMForm::setInfoSysHdRgsRemind(bool remind)
{
    if (!SETTING_DIC())
        return;
    SETTING_DIC()->INFO_SYS_HDRGSREMIND = remind;
    SETTING_DIC()->saveSettingInfo();
}

void TZRMForm::dSnd_Grl_UsCmptId(const QString& cphdid)
{
    if (m_gnrlBean)
        m_gnrlBean->dSnd_Grl_UsCmptId(cphdid);
}
