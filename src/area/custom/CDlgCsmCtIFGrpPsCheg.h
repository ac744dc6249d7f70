#pragma once
// The information dialog of group relay contests (type 14, registry id 68): two to
// four named teams with their own limits and a relay order; any user registers in a
// team or backs one with money; a contest manager revokes, destroys, registers named
// users on their behalf and drops the rooms of past pairings.
#include "area/custom/CDlgCsmCtIfGrpBase.h"

class TDlgCsmCtIFGrpPsCheg : public TDlgCsmCtIfGrpBase
{
    Q_OBJECT
public:
    TDlgCsmCtIFGrpPsCheg(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent = nullptr);

    void doRec_AppRgsCtOk() override;
    void doRec_AppRgsCtErr(qint32 errcode) override;
    // The two injection lists with the teams of the given box indexes (0 to 3).
    void reFresh_IjtInfo(int cbidx1, int cbidx2);
    void to_ShowJtMnyList_CbxSel(int selidx, QTreeWidget* showlstvw, QLabel* sumcap);
    void SBtn_FdIf_RwdClrIfClick();

    QLineEdit* Edt_BsIf_Set[4] = {};
    QLineEdit* Edt_BsIf_UsLmt[4] = {};
    QLabel* Lbl_BsIf_Set[4] = {};
    QLabel* Lbl_BsIf_UsLmt[4] = {};
    QToolButton* SBtn_BsIf_UsLmt[4] = {};
    QComboBox *Cbx_BsIf_RgSet = nullptr, *CBx_FdIf_IjtIfSetA = nullptr, *CBx_FdIf_IjtIfSetB = nullptr;
    QLabel *Lbl_JtMnySum_A = nullptr, *Lbl_JtMnySum_B = nullptr, *SLbl_SetOrder = nullptr, *Lbl_FdIf_IJtCut = nullptr;
    QTreeWidget *LstVw_FdIf_IjtIfSetA = nullptr, *LstVw_FdIf_IjtIfSetB = nullptr;
    QLabel* Lbl_UsIf_RgsLst[4] = {};
    QTreeWidget* LstVw_UsIf_RgsLst[4] = {};
    QLabel *Lbl_VtbIf_Now = nullptr, *Lbl_VtbIf_His = nullptr;
    QTreeWidget *LstVw_VtbIf_Now = nullptr, *LstVw_VtbIf_His = nullptr;
    QCheckBox* ChkBx_GmVtSelAll = nullptr;
    QToolButton* SBtn_DelRoom = nullptr;
    bool isdo_cbxijtsh = true;

protected:
    // The subsidy buttons are the group two-side cup's alone.
    void to_SetMngVdBtns() override {}
    void fillContest(const TKQZRCsmCntClrInfo& c) override;
    void set_RgsSelEnabled(bool isenb) override;
    void reFresh_IjtInfo() override;
    void doDtOut(int target, bool sheet) override;
    void set_MURgsSideLook() override;

private:
    QList<const TKQZRCsmCntJnVntInfo*> jtst[4];
    QWidget* m_lowerLists[2] = {}; // the boxes of lists C and D
};
