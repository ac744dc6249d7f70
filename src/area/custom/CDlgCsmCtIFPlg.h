#pragma once
// The information dialog of a staged contest: its basic information, money and
// rewards, registrants and pairings on four pages, and for contest managers a fifth
// page that runs the stages. Users register and declare themselves ready here. The
// decisions live in contest/CKQZRCsmPlgInfoRules; the window wires its controls to
// them and to its host. While a request waits, the wait panel covers the content.
#include "area/custom/CKQCsmStagedHost.h"
#include "controls/CKQPagedDlg.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

class TDlgCsmCtIFPlg : public TKQPagedDlg
{
    Q_OBJECT
public:
    static constexpr qint32 DlgId = 72;
    explicit TDlgCsmCtIFPlg(IKQCsmPlgInfoHost& host, QWidget* parent = nullptr);
    void to_PaintInnerBkImg(bool) override {}

    // Shows the record (none closes the dialog).
    void to_ShowCntClrInfo(const TKQZRCsmCntClrInfo* rec);

    // ---- replies for the contest shown ----
    void doRefresh_SelCnt();
    void doRec_AppRgsCtOk();
    void doRec_AppRgsCtErr(qint32 code);
    QString get_CsmCntSeqId() const;
    // The id of the contest shown, also after the model dropped it.
    QString shownId() const { return cnt_seqid; }
    void doRec_Mng_CtPreDelOk();
    void doRec_Mng_CtPreDelErr(qint32 code);
    void doRec_Mng_CtDestroyOk();
    void doRec_Mng_CtDestroyErr(qint32 code);
    void doDel_CsmCtClrIf();
    void doRec_Mng_RmDel(qint32 code);
    void doRec_Mng_URgsOpe(qint32 code, const QStringList& done, const QStringList& failed);
    void doRec_GmRdyOrCnl(bool ready, qint32 code);
    void dRec_Cmc_PlgActvGm(bool started, qint32 code);
    void doRec_Mng_NmOverOk();
    void doRec_Mng_NmOverErr(qint32 code);

    bool isWaiting() const;
    // The page shown, 1 to 5.
    int page() const;
    // Shows page 1 to 4 (those with a button).
    void sel_LftPage(int page);
    // The management page's index in the stack; it has no button.
    static constexpr int MngPage = 4;

    // ---- controls ----
    QToolButton *SBtn_Lft_ReFresh = nullptr, *SBtn_Lft_ToMng = nullptr;
    QWidget *Pnl_Content = nullptr, *Pnl_WtInfoBase = nullptr;
    // page 1
    QLineEdit *Edt_BsIf_OwUser = nullptr, *Edt_BsIf_CtNm = nullptr, *Edt_BsIf_UsLmt = nullptr,
              *Edt_BsIf_CtRdCut = nullptr, *Edt_BsIf_TmAll = nullptr, *Edt_BsIf_TmStep = nullptr,
              *Edt_BsIf_TmSnd = nullptr, *Edt_BsIf_SOffOpe = nullptr;
    QLabel *Lbl_CtNm = nullptr, *Lbl_CntCrtTime = nullptr, *Lbl_TmStep = nullptr, *Lbl_TmSnd = nullptr,
           *Lbl_FullScrNote = nullptr;
    QToolButton *SBtn_BsIf_UsLmt = nullptr, *SBtn_BsIf_Rgs = nullptr, *SBtn_BsIf_RdyGm = nullptr;
    QPlainTextEdit *Memo_BsIf_Note = nullptr, *Memo_BsIf_StgNote = nullptr;
    // page 2
    QLineEdit *Edt_FdIf_OwMny = nullptr, *Edt_BsIf_RgsMny = nullptr;
    QTreeWidget* LstVw_RwdIf = nullptr;
    // page 3
    QTreeWidget* LstVw_UsrIf = nullptr;
    QLabel* Lbl_UsTotal = nullptr;
    QToolButton *SBtn_DtOut_RgsUs = nullptr, *SBtn_BsIf_RdyGm2 = nullptr;
    // page 4
    QTreeWidget* LstVw_VtbIf = nullptr;
    QCheckBox* ChkBx_GmVtSelAll_Hs = nullptr;
    QLabel* Lbl_GmVtSelAll_Hs = nullptr;
    QToolButton *SBtn_DtOut_HisVtb = nullptr, *SBtn_RmDel_Hs = nullptr;
    // page 5
    QTabWidget* PgCtrl_Mng = nullptr;
    QToolButton *SBtn_GmStart = nullptr, *SBtn_GmStop = nullptr, *SBtn_GdbNmOver = nullptr, *SBtn_CntPreDel = nullptr,
                *SBtn_CntDestroy = nullptr, *SBtn_MngUsRgs = nullptr;
    QPlainTextEdit *Memo_CntPreDel = nullptr, *Memo_MUsNkLst = nullptr;
    QLineEdit* Edt_Cnt_SeqId = nullptr;
    QMenu* PMnu_DtOut = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildBase();
    QWidget* buildMoney();
    QWidget* buildUsers();
    QWidget* buildPairs();
    QWidget* buildManage();
    const TKQZRCsmCntClrInfo* record() const;
    void setWait(bool on);
    void refused(qint32 code);
    void applyMngVisibility();
    void setReadyButtons();

    void doSnd_AppRgsCt();
    void doSnd_GmRdyOrCnl();
    void doActivate(bool start);
    void doEnd();
    void doPreDel();
    void doDestroy();
    void doSnd_Mng_URgsOpe();
    void doSnd_Mng_RmDel();
    void doShowLimit();
    void doExport(bool spreadsheet);

    IKQCsmPlgInfoHost& m_host;
    const TKQGOLangDic& m_lang;
    QString cnt_seqid;
    bool m_hasRecord = false;
    bool is_doNmCtOver = false;
    int dt_ope = -1;
};
