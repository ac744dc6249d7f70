#pragma once
// The information dialog of group two-side contests (type 13, registry id 67): two
// named sides with their own limits; any user registers on a side or backs one with
// money; a contest manager also ends the contest normally, changes the two limits,
// counts the contest for subsidy and pays it. Registration for a contest counted for
// subsidy needs the computer's identifier first; where no registration program
// stands beside the client the dialog says so.
#include "area/custom/CDlgCsmCtIfGrpBase.h"

#include <QTimer>

class TDlgCsmCtIFGrpDbSetDt : public TDlgCsmCtIfGrpBase
{
    Q_OBJECT
public:
    TDlgCsmCtIFGrpDbSetDt(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent = nullptr);

    void doRec_AppRgsCtErr(qint32 errcode) override;
    void doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote) override;
    void doRec_Mng_CtVdOk(const QString& cntid) override;
    void doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode) override;
    void to_SetMngVdBtns() override;

    // ---- operations of the buttons ----
    void SBtn_BsIf_RgsClick();
    void SBtn_Mng_EdRgsClick();
    void SBtn_Mng_ToVdClick();
    void SBtn_Mng_VdOkClick();
    void SBtn_FdIf_RwdClrIfClick();
    void Timer1Timer();

    QTimer Timer1;
    QLabel* Img_MngVd = nullptr;
    QLineEdit *Edt_BsIf_SetA = nullptr, *Edt_BsIf_SetB = nullptr, *Edt_BsIf_UsLmtA = nullptr,
              *Edt_BsIf_UsLmtB = nullptr, *LbEdt_MaxNum = nullptr;
    QLabel *Lbl_MaxNum = nullptr, *Lbl_FdIf_IJtCut = nullptr;
    QToolButton *SBtn_BsIf_UsLmtA = nullptr, *SBtn_BsIf_UsLmtB = nullptr;
    QRadioButton *RBtn_Rgs_1 = nullptr, *RBtn_Rgs_2 = nullptr;
    QLabel *Lbl_Rgs_1 = nullptr, *Lbl_Rgs_2 = nullptr;
    QLabel *Lbl_FdIf_IjtIfSetA = nullptr, *Lbl_FdIf_IjtIfSetB = nullptr, *Lbl_JtMnySum_A = nullptr,
           *Lbl_JtMnySum_B = nullptr;
    QTreeWidget *LstVw_FdIf_IjtIfSetA = nullptr, *LstVw_FdIf_IjtIfSetB = nullptr;
    QLabel *Lbl_UsIf_RgsLstA = nullptr, *Lbl_UsIf_RgsLstB = nullptr, *Lbl_UsTotal_1 = nullptr, *Lbl_UsTotal_2 = nullptr;
    QTreeWidget *LstVw_UsIf_RgsLstA = nullptr, *LstVw_UsIf_RgsLstB = nullptr, *LstVw_VtbIf = nullptr;
    QWidget* Pnl_HsVtbRmMng = nullptr;
    QCheckBox* ChkBx_GmVtSelAll_Hs = nullptr;
    QToolButton *SBtn_RmDel_Hs = nullptr, *SBtn_Mng_EdRgs = nullptr, *SBtn_Mng_ToVd = nullptr, *SBtn_Mng_VdOk = nullptr;

protected:
    void fillContest(const TKQZRCsmCntClrInfo& c) override;
    void set_RgsSelEnabled(bool isenb) override;
    void reFresh_IjtInfo() override;
    void doDtOut(int target, bool sheet) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sideClicked(int side);
    void sendValidation(qint32 mark);
    void setMngVdImg(const TKQZRCsmCntClrInfo& c);
    // The machine-identifier step; true when the request may go.
    bool machineIdReady(const TKQZRCsmCntClrInfo& c);
};
