#pragma once
// The information dialog of series matches (contest type 11): basic information,
// funds, registrants and pairings, and the management sheet with the on-behalf
// registration of one user at a time.
#include "area/custom/CDlgCsmCtIfTwoSide.h"

class TDlgCsmCtIFPsFanQi : public TDlgCsmCtIfTwoSide
{
    Q_OBJECT
public:
    static constexpr qint32 ContestType = 11;
    TDlgCsmCtIFPsFanQi(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent = nullptr);

    void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                           const QStringList& unklstfa) override;

    // sheet 3
    QLabel *Lbl_UsIf_VtbIf = nullptr, *SLbl_CtResult = nullptr;
    QTreeWidget* LstVw_VtbIf = nullptr;
    QCheckBox* ChkBx_GmVtSelAll = nullptr;
    QToolButton *SBtn_DelRoom = nullptr, *SBtn_DtOut_Vtb = nullptr;
    // sheet 4
    QWidget* Pnl_MngRgsUs = nullptr;
    QLineEdit* Edt_MngRgsUsNick = nullptr;
    QToolButton* SBtn_MngUsRgs = nullptr;

protected:
    QString typeName(const TKQZRCsmCntClrInfo& c) const override;
    bool squareBrackets() const override { return false; }
    void doShowDlg_RwdInfo() override;
    void fillContest(const TKQZRCsmCntClrInfo& c) override;
    void doDtOut(int target, bool sheet) override;

private:
    void doSnd_Mng_URgsOpe();
};
