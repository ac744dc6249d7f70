#pragma once
// The information dialog of personal two-side contests (contest type 12): basic
// information, funds, registrants, the current pairing table and the pairing history,
// and the management sheet with its base page and the on-behalf registration of a
// list of users.
#include "area/custom/CDlgCsmCtIfTwoSide.h"

class QTabWidget;

class TDlgCsmCtIFPsDbSetDt : public TDlgCsmCtIfTwoSide
{
    Q_OBJECT
public:
    static constexpr qint32 ContestType = 12;
    TDlgCsmCtIFPsDbSetDt(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent = nullptr);

    void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                           const QStringList& unklstfa) override;
    void doMng_ShowMngPage() override { doMng_ShowMngPage(false); }
    void doMng_ShowMngPage(bool showrgs);

    // sheet 3
    QLabel *Lbl_UsTotal_1 = nullptr, *Lbl_UsTotal_2 = nullptr, *Lbl_UsSeqNote = nullptr;
    QToolButton* SBtn_DtOut_RgsUs = nullptr;
    // sheets 4 and 5
    QTreeWidget *LstVw_VtbIf_Now = nullptr, *LstVw_VtbIf_His = nullptr;
    QCheckBox *ChkBx_GmVtSelAll_Nw = nullptr, *ChkBx_GmVtSelAll_Hs = nullptr;
    QToolButton *SBtn_RmDel_Nw = nullptr, *SBtn_RmDel_Hs = nullptr, *SBtn_DtOut_NowVtb = nullptr,
                *SBtn_DtOut_HisVtb = nullptr;
    QWidget* Pnl_HsVtbRmMng = nullptr;
    QLabel* Lbl_CtResult = nullptr;
    // sheet 6
    QTabWidget* PgCtrl_Mng = nullptr;
    QWidget *TbSht_MngBase = nullptr, *TbSht_MngUsRgs = nullptr;
    QPlainTextEdit* Memo_MUsNkLst = nullptr;
    QToolButton* SBtn_MngUsRgs = nullptr;

protected:
    QString typeName(const TKQZRCsmCntClrInfo& c) const override;
    bool squareBrackets() const override { return true; }
    void doShowDlg_RwdInfo() override;
    void fillContest(const TKQZRCsmCntClrInfo& c) override;
    void doDtOut(int target, bool sheet) override;

private:
    void doSnd_Mng_URgsOpe();
};
