#pragma once
// What the information dialogs of group two-side, group relay and multi-round contests
// share beyond the information-dialog base: the contest's fields of the basic page
// (name, organiser, creation time, time rule, draw handling, notes, stage), the top of
// the funds page, the management sheet's tabs with the end-normally button and the
// on-behalf sheet with its side or team marks, and the on-behalf report. Every text
// and state comes from TKQZRCsmGrpInfoRules; this class wires the controls.
#include "area/custom/CDlgCsmCtIfInterface.h"
#include "area/custom/CKQCsmInfoGrpHost.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmGrpInfoRules.h"
#include "resources/CKQGOLangDic.h"

#include <QPixmap>

class QDialog;
class QFrame;
class QRadioButton;
class QTabWidget;

class TDlgCsmCtIfGrpBase : public TDlgCsmCtIfInterface
{
    Q_OBJECT
public:
    TDlgCsmCtIfGrpBase(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, qint32 dlgid, QWidget* parent = nullptr);

    // The answers to ending the contest normally (types 13 and 15).
    void doRec_Mng_NmOverOk(const QString& cntid);
    void doRec_Mng_NmOverErr(const QString& cntid, qint32 errcode);
    void doRec_Mng_URgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                           const QStringList& unklstfa) override;
    // The management page, with the on-behalf sheet when its tab is shown.
    void doMng_ShowMngPage(bool onBehalf);
    using TDlgCsmCtIfInterface::doMng_ShowMngPage;

    bool is_doNmCtOver = false;

    // ---- basic page ----
    QLabel *Lbl_BsIf_CtNm = nullptr, *Lbl_CntCrtTime = nullptr, *Lbl_FullScrNote = nullptr, *Img_ChsType = nullptr;
    QLabel *Lbl_BsIf_TmStep = nullptr, *Lbl_BsIf_TmSnd = nullptr;
    QLineEdit *Edt_BsIf_CtNm = nullptr, *Edt_BsIf_OwUser = nullptr, *Edt_BsIf_TmAll = nullptr,
              *Edt_BsIf_TmStep = nullptr, *Edt_BsIf_TmSnd = nullptr, *Edt_BsIf_SOffOpe = nullptr,
              *Edt_BsIf_NowStage = nullptr;
    QPlainTextEdit *Memo_BsIf_Note = nullptr, *Memo_BsIf_StgNote = nullptr;
    // ---- funds page ----
    QLineEdit *Edt_BsIf_RgsMny = nullptr, *Edt_FdIf_OwMny = nullptr, *Edt_FdIf_OwDtWin = nullptr,
              *Edt_FdIf_IJtMnyMin = nullptr;
    QLabel *Lbl_FdIf_PmtIjt = nullptr, *Lbl_FdIf_OwDtWin = nullptr;
    QToolButton *SBtn_FdIf_RwdClrIf = nullptr, *SBtn_FdIf_Bet = nullptr;
    QWidget* Pnl_TshBs_22 = nullptr;
    // ---- pairing page ----
    QLabel* SLbl_CtResult = nullptr;
    // ---- management ----
    QTabWidget* PgCtrl_Mng = nullptr;
    QWidget *TbSht_MngBase = nullptr, *TbSht_MngUsRgs = nullptr;
    QToolButton *SBtn_GdbNmOver = nullptr, *SBtn_MngUsRgs = nullptr;
    QPlainTextEdit* Memo_MUsNkLst = nullptr;
    QList<QRadioButton*> RBtn_MURgs;
    QList<QLabel*> Lbl_MngRgs;
    QList<QFrame*> Shape;

protected:
    // The contest's fields of the basic page, from grid row `row` on (two field columns).
    void buildBasicFields(QWidget* page, QGridLayout* grid, int& row);
    // A limit field's details button, in the field's cell beside it.
    QToolButton* detailButton(QGridLayout* grid, QLineEdit* edit, const char* name);
    // The time-rule, note and stage fields, from grid row `row` on.
    void buildRuleFields(QWidget* page, QGridLayout* grid, int& row);
    // Fee, organiser's fund, reward and bet buttons, the note of no injections; the
    // injection panel itself is the type's.
    void buildFundsTop(QWidget* page, QGridLayout* grid, int& row, const QString& ownWinCaption);
    // The injection panel of two sides or teams: side box, amount and button, then two
    // lists side by side under their heads (made by the caller) with their sums.
    struct TTwoLists
    {
        QTreeWidget *listA = nullptr, *listB = nullptr;
        QLabel *sumA = nullptr, *sumB = nullptr, *cutLabel = nullptr;
    };
    TTwoLists buildTwoInjectionLists(QWidget* headA, QWidget* headB);
    // The management sheet: base tab (pre-delete, destroy and help of the base's block, end
    // normally when asked, and extra buttons the type adds to the returned layout) and the on-behalf tab.
    QGridLayout* buildManagement(QWidget* sheet, bool withEndNormally, int marks);

    // Filling the shared parts.
    void fillShared(const TKQZRCsmCntClrInfo& c, const TKQZRCsmGrpInfoRules::TCommon& p);
    void fillMng(const TKQZRCsmGrpInfoRules::TMngSheet& m);
    // The side or team marks' names and look.
    void setMarkNames(const QStringList& names);
    virtual void set_MURgsSideLook();
    // The subsidy buttons by stage and validation state (the group two-side dialog).
    virtual void to_SetMngVdBtns() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
    int checkedMark() const;
    // The on-behalf registration with the side of the checked mark.
    void doSnd_Mng_URgsOpe(qint32 side);
    void doMng_NmOver();
    // The organiser's side or champion, the least injection and the injection panel.
    void fillFundsTop(const TKQZRCsmGrpInfoRules::TCommon& p);

    // A note's lines in a memo (LF-separated in the record).
    static void setMemo(QPlainTextEdit* memo, const QString& text);
    QPixmap chessPixmap(qint32 chstype) const;
    static void centreOnScreen(QWidget* w);
    // A popup on top, centred on the screen, shown modally.
    static int runPopup(QDialog& dlg);
    // The reward popup D filled from the shown contest; without one the loss is said.
    template <class D, class Fill>
    void showRewardPopup(Fill fill)
    {
        const TKQZRCsmCntClrInfo* c = csmcnt_obj();
        if (!c) {
            Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
            return;
        }
        D dlg(m_lang);
        fill(dlg, *c);
        runPopup(dlg);
    }

    IKQCsmInfoGrpHost& m_more;
    TKQZRCsmGrpInfoRules::TMngSheet m_mng;
};
