#pragma once
// What the two information dialogs of personal two-side contests share (the series
// match and the personal two-side contest): the basic page with the registration, the
// funds page with the injections and rewards, the registrant lists and the side marks
// of the on-behalf registration. The concrete dialog adds its pairing and management
// pages.
#include "area/custom/CDlgCsmCtIfInterface.h"

class QFrame;
class QRadioButton;

class TDlgCsmCtIfTwoSide : public TDlgCsmCtIfInterface
{
    Q_OBJECT
public:
    TDlgCsmCtIfTwoSide(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent = nullptr);

    // sheet 1
    QLabel *Img_ChsType = nullptr, *Lbl_CntCrtTime = nullptr, *Lbl_CtName = nullptr, *Lbl_StdOffNote = nullptr,
           *Lbl_FullScrNote = nullptr;
    QLabel *Lbl_TmStep = nullptr, *Lbl_TmSnd = nullptr, *Lbl_UsLmtA = nullptr, *Lbl_UsLmtB = nullptr;
    QLineEdit *Edt_BsIf_OwUser = nullptr, *Edt_BsIf_CtNm = nullptr, *Edt_BsIf_SetA = nullptr, *Edt_BsIf_SetB = nullptr,
              *Edt_BsIf_UsLmtA = nullptr, *Edt_BsIf_UsLmtB = nullptr, *Edt_BsIf_TmAll = nullptr,
              *Edt_BsIf_TmStep = nullptr, *Edt_BsIf_TmSnd = nullptr, *Edt_BsIf_SOffOpe = nullptr,
              *Edt_BsIf_NowStage = nullptr;
    QToolButton *SBtn_BsIf_UsLmtA = nullptr, *SBtn_BsIf_UsLmtB = nullptr;
    QPlainTextEdit *Memo_BsIf_Note = nullptr, *Memo_BsIf_StgNote = nullptr;
    QRadioButton *RBtn_Rgs_1 = nullptr, *RBtn_Rgs_2 = nullptr;
    // sheet 2
    QLineEdit *Edt_FdIf_OwMny = nullptr, *Edt_BsIf_RgsMny = nullptr, *Edt_FdIf_OwDtWin = nullptr,
              *Edt_FdIf_IJtMnyMin = nullptr;
    QLabel *Lbl_FdIf_OwDtWin = nullptr, *Lbl_FdIf_IJtCut = nullptr, *Lbl_FdIf_PmtIjt = nullptr,
           *Lbl_FdIf_IjtIfSetA = nullptr, *Lbl_FdIf_IjtIfSetB = nullptr, *Lbl_JtMnySum_A = nullptr,
           *Lbl_JtMnySum_B = nullptr;
    QToolButton *SBtn_FdIf_Bet = nullptr, *SBtn_FdIf_RwdClrIf = nullptr, *SBtn_DtOut_IjtIf = nullptr;
    QWidget* Pnl_TshBs_22 = nullptr;
    QTreeWidget *LstVw_FdIf_IjtIfSetA = nullptr, *LstVw_FdIf_IjtIfSetB = nullptr;
    // registrants
    QLabel *Lbl_UsIf_RgsLstA = nullptr, *Lbl_UsIf_RgsLstB = nullptr;
    QTreeWidget *LstVw_UsIf_RgsLstA = nullptr, *LstVw_UsIf_RgsLstB = nullptr;
    // the on-behalf side marks
    QFrame *Shape1 = nullptr, *Shape2 = nullptr;
    QRadioButton *RBtn_MURgs_1 = nullptr, *RBtn_MURgs_2 = nullptr;

    // Colours the side marks of the on-behalf registration.
    void set_MURgsSideLook();

protected:
    // The contest type's name in the titles; brackets of the registration labels.
    virtual QString typeName(const TKQZRCsmCntClrInfo& c) const = 0;
    virtual bool squareBrackets() const = 0;
    // The reward popup of the type.
    virtual void doShowDlg_RwdInfo() = 0;

    void buildBasicPage(QWidget* sheet, bool drawNote);
    void buildFundsPage(QWidget* sheet);
    // The two registrant lists with their captions, side by side.
    QWidget* buildRegistrants(QWidget* parent, int listWidth);
    QWidget* buildMngSides(QWidget* parent);
    // Fills the basic and funds pages and the registrant lists.
    void fillTwoSide(const TKQZRCsmCntClrInfo& c);

    void set_RgsSelEnabled(bool isenb) override;
    void reFresh_IjtInfo() override;
    qint32 onBehalfSide() const;

private:
    QString m_title;
};
