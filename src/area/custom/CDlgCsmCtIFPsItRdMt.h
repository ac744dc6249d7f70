#pragma once
// The information dialog of multi-round contests (type 15, registry id 69): one list
// of registrants with their standing (score in tenths shown as a decimal with the
// desktop's separator), one limit, the current and past pairing tables; money backs a
// named champion. A contest manager also ends the contest normally.
#include "area/custom/CDlgCsmCtIfGrpBase.h"

class TDlgCsmCtIFPsItRdMt : public TDlgCsmCtIfGrpBase
{
    Q_OBJECT
public:
    TDlgCsmCtIFPsItRdMt(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent = nullptr);

    void doRec_IjtCtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick, const QString& ivtcount,
                       const QString& assigwin) override;
    void doRec_IjtCtErr(const QString& cntid, qint32 errcode) override;
    void SBtn_FdIf_IJtMnyClick();
    void SBtn_FdIf_RwdClrIfClick();

    QLineEdit *Edt_BsIf_RndCut = nullptr, *Edt_BsIf_UsLmt = nullptr, *Edt_FdIf_SelfDtWin = nullptr;
    QToolButton* SBtn_BsIf_UsLmt = nullptr;
    QLabel *Lbl_FdIf_JtIf = nullptr, *Lbl_UsTotal = nullptr, *Lbl_FdIf_SelfDtWin = nullptr, *Lbl_FdIf_IJtCut = nullptr;
    QTreeWidget *LstVw_FdIf_IjtIf = nullptr, *LstVw_UsIf_RgsLst = nullptr, *LstVw_VtbIf_Now = nullptr,
                *LstVw_VtbIf_His = nullptr;
    QCheckBox *ChkBx_GmVtSelAll_Nw = nullptr, *ChkBx_GmVtSelAll_Hs = nullptr;
    QToolButton *SBtn_RmDel_Nw = nullptr, *SBtn_RmDel_Hs = nullptr;
    QWidget* Pnl_VtbRmMng_Hs = nullptr;

protected:
    // The subsidy buttons are the group two-side cup's alone.
    void to_SetMngVdBtns() override {}
    void fillContest(const TKQZRCsmCntClrInfo& c) override;
    void set_RgsSelEnabled(bool) override {}
    void reFresh_IjtInfo() override;
    void doDtOut(int target, bool sheet) override;

private:
    void setInjectEnabled(bool on);
};
