/*
 * Declares one shared wizard window and three thin subclasses that differ only in the contest type
 * and the dialog number they pass up. The form and its checks sit in m_wiz, a value member, while
 * readForm and writeTimes carry values between the controls and that form. The host and the
 * language dictionary are held by reference, so both must outlive the window.
 */
#pragma once
// The creation wizards of group relay (TDlgCsmCtCrtGpg, type 14), multi-round
// (TDlgCsmCtCrtPrT, type 15) and staged (TDlgCsmCtCrtPlg, type 16) contests: two pages
// (the contest, then its money), Back, Next and Finish. The controls mirror the
// wizard's form (contest/CKQZRCsmWizardRules), which checks each page and builds the
// creation request; the window only wires them.
#include "area/custom/CKQCsmStagedHost.h"
#include "contest/CKQZRCsmWizardRules.h"
#include "controls/CKQDlgRpSkinIntface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

class TKQCsmCrtWizard : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    // The subclasses supply cttype and dlgid as a fixed pair, for example 14 with 63. With the
    // default null parent the window is top-level, and its creator has to arrange its deletion.
    TKQCsmCrtWizard(qint32 cttype, qint32 dlgid, IKQCsmWizardHost& host, const TKQZRContestDftRuleObj& rule,
                    QWidget* parent = nullptr);
    // The empty override leaves this window without the base class's inner background painting.
    void to_PaintInnerBkImg(bool) override {}

    // Hands out the live object, not a copy, so what a caller changes here is what the window
    // works on. The reference is valid only as long as the window.
    TKQZRCsmWizard& wizard() { return m_wiz; }
    // Steps count from 1, whereas the page indexes of a QStackedWidget count from 0.
    qint32 opestep_idx = 1;

    // ---- the buttons, for the window and its tests ----
    void Btn_NextClick();
    void Btn_PresClick();

    // ---- controls ----
    QStackedWidget* NtBk_All = nullptr;
    QToolButton *Btn_Pres = nullptr, *Btn_Next = nullptr, *Btn_Cancel = nullptr, *Btn_Help = nullptr;
    // page 1
    QLineEdit* Edt_FQ_CtNm = nullptr;
    QComboBox* Cbx_FQ_ChsTP = nullptr;
    QLineEdit* Edt_PrT_CtRdCut = nullptr;
    QLabel *Lbl_CtRdCutNote = nullptr, *Lbl_TmStep = nullptr, *Lbl_TmSnd = nullptr, *Lbl_SOffOpe = nullptr;
    QComboBox* Cbx_FQ_RndTp = nullptr;
    QLineEdit* Edt_FQ_Set[4] = {};
    QComboBox* Cbx_FQ_UsLmt[4] = {};
    QToolButton* Btn_FQ_UsLmt[4] = {};
    QRadioButton *Rbtn_GpOdRmd = nullptr, *Rbtn_GpOdForm = nullptr;
    QLabel *Lbl_GpOdRmd = nullptr, *Lbl_GpOdForm = nullptr;
    QComboBox *Cbx_FQ_TmAll = nullptr, *Cbx_FQ_TmStep = nullptr, *Cbx_FQ_TmSnd = nullptr, *Cbx_FQ_SOffOpe = nullptr;
    QCheckBox* ChkBx_ChsFullScreen = nullptr;
    QLabel *Lbl_FullScrCap = nullptr, *Lbl_FQ_Note = nullptr, *Lbl_CtNameSgs = nullptr;
    QPlainTextEdit* REdit_CtNote = nullptr;
    // page 2
    QLineEdit *Edt_FQ_SfMny = nullptr, *Edt_FQ_RgsMny = nullptr, *Edt_FQ_IJtMny = nullptr;
    QLineEdit *LbEdt_RwdOrd = nullptr, *LbEdt_RwdCop = nullptr, *LbEdt_RwdDmd = nullptr;
    QCheckBox* ChkBox_RwSetAll = nullptr;
    QToolButton* SBtn_RwdSet = nullptr;
    QTreeWidget* LstVw_RwdPrew = nullptr;
    QLineEdit* Edt_RwdMny[4] = {};
    QCheckBox *CkBx_FQ_PJtMny = nullptr, *Chk_RwdFbd = nullptr;
    QWidget* Pnl_IjtBase = nullptr;
    QComboBox* Cbx_GpG_AsgWin = nullptr;
    QLabel* Lab_RwdFbd = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildPage1();
    QWidget* buildPage2();
    void set_OpeStep(int step);
    void fillTimeCombos();
    void showChessType();
    void showTeams();
    void showRewards();
    // The form's values from the controls, and back.
    void readForm();
    void writeTimes();
    void report(const TKQZRCsmWizard::TCheck& c);
    void doCreate();

    // Members are initialised in this declared order whatever the constructor's list says, so
    // m_wiz may be built from m_host and m_lang, but not the other way round.
    IKQCsmWizardHost& m_host;
    const TKQGOLangDic& m_lang;
    TKQZRCsmWizard m_wiz;
    qint32 m_dlgid;
    bool m_filling = false;
};

// None of the subclasses has Q_OBJECT, so their meta-object reports the base class name. Tell them
// apart by DlgId or dynamic_cast.
class TDlgCsmCtCrtGpg : public TKQCsmCrtWizard
{
public:
    static constexpr qint32 DlgId = 63;
    TDlgCsmCtCrtGpg(IKQCsmWizardHost& host, const TKQZRContestDftRuleObj& rule) : TKQCsmCrtWizard(14, DlgId, host, rule)
    {}
};

class TDlgCsmCtCrtPrT : public TKQCsmCrtWizard
{
public:
    static constexpr qint32 DlgId = 64;
    TDlgCsmCtCrtPrT(IKQCsmWizardHost& host, const TKQZRContestDftRuleObj& rule) : TKQCsmCrtWizard(15, DlgId, host, rule)
    {}
};

class TDlgCsmCtCrtPlg : public TKQCsmCrtWizard
{
public:
    static constexpr qint32 DlgId = 71;
    TDlgCsmCtCrtPlg(IKQCsmWizardHost& host, const TKQZRContestDftRuleObj& rule) : TKQCsmCrtWizard(16, DlgId, host, rule)
    {}
};
