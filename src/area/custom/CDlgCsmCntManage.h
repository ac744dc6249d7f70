#pragma once
// The organiser's console: the custom contests the signed-in user created, and for
// the selected one seven pages (stages and note, funds, registrants, pairing, games,
// scores, pairing history) with the operations of its stage. Every decision lives in
// TKQZRCsmConsoleRules; the window wires its controls to it and to its host. While a
// request waits for its answer the content panel is off; an answer, or the time-out
// with its message, gives it back.
#include "area/custom/CKQCsmConsoleHost.h"
#include "contest/CKQZRCsmConsoleRules.h"
#include "controls/CKQPagedDlg.h"

#include <QList>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TDlgCsmCntManage : public TKQPagedDlg
{
    Q_OBJECT
public:
    explicit TDlgCsmCntManage(IKQCsmConsoleHost& host, QWidget* parent = nullptr);
    void to_PaintInnerBkImg(bool) override {}

    // Loads the own contests again (each showing does).
    void reLoad();

    // ---- what the contest area calls ----
    void addLstVw_CntInfo(const TKQZRContestInfo& base);
    void AddOneSelfCmcBaseIf(const TKQZRContestInfo* base);
    void rec_OneCsmCntClrInfo(const QString& cntid);
    void dRec_OneCntDel(const QString& cntid);
    void doRefresh_SelCnt();
    // A game or a registrant's standing of a contest changed in the model: when it is
    // the selected contest, its row, game lists and scores are shown again (the page
    // stays).
    void ntRec_CntChanged(const QString& cntid);

    // ---- replies ----
    void dNtRec_CmC_Ope(const QString& cntid);
    void dNtRec_CmC_OpeErr(qint32 errcode);
    void dRec_CmC_AddIvt(const QString& cntid);
    void dRec_CmC_AddIvtErr(qint32 errcode);
    void dRec_CmC_UpdIvt(const QString& cntid);
    void dRec_CmC_UpdIvtErr(qint32 errcode);
    void dRec_CmC_StgIfUpd(const QString& note);
    void dRec_CmC_GmTmUpd();
    void dRec_GdpNmOverOk();
    void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 mark);
    void dRec_CmC_VtbOpe(const QString& cntid, bool autoGame);
    void dRec_CmC_RgsUsUpd();
    void reFresh_RgsUsList();
    // Every refusal: the model's text of the code.
    void refused(qint32 errcode);

    const TKQZRContestInfo* get_NowSelCntObj() const { return selBase(); }
    const TKQZRCsmCntClrInfo* get_NowSelCntCsmObj() const { return selFull(); }
    bool isWaiting() const { return m_wait.isActive(); }
    // How long an answer is waited for (tests shorten it).
    void setReplyTimeout(int ms) { m_wait.setInterval(ms); }
    // The page shown, 1 to 7.
    int page() const;
    void sel_LftToolBtn(int page);
    // The status line says what the registration and pairing pages need.
    void showPage(int i) override;

    // ---- controls ----
    QTreeWidget* LstVw_SfCmc = nullptr;
    QLabel* Lbl_SfNoOwnCsmCt = nullptr;
    QWidget* Pnl_Content = nullptr;
    QToolButton* SBtn_FreSh = nullptr;
    // page 1
    QToolButton *SBtn_BsMng_RgsStop = nullptr, *SBtn_BsMng_RgsCntn = nullptr, *SBtn_BsMng_CtStart = nullptr,
                *SBtn_BsMng_RvcCnt = nullptr, *SBtn_GdbNmOver = nullptr, *SBtn_GmMng_UpStgIf = nullptr,
                *SBtn_GmTmUpd = nullptr;
    QPlainTextEdit* Memo_GmMng_VtbLst = nullptr;
    // page 2
    QLineEdit *Edt_BsMng_SfIjt = nullptr, *Edt_BsMng_Addivt = nullptr, *Edt_BsMng_IJtMnyMin = nullptr,
              *Edt_BsMng_AsgWin = nullptr;
    QToolButton *SBtn_BsMng_Addivt = nullptr, *SBtn_BsMng_IjtHelp = nullptr, *SBtn_BsMng_IjtDoUpd = nullptr;
    QCheckBox *CkBx_BsMng_PmtIjtMny = nullptr, *Chk_OwnSigWin = nullptr;
    QLabel *Lbl_BsMng_PmtIjtMny = nullptr, *Lbl_BsMng_SfDtWin = nullptr;
    QComboBox* Cbx_BsMng_AsgWin = nullptr;
    QWidget* Pnl_BsMng_OthSdMny = nullptr;
    // The reward sheets, one a type (11 to 16), shown one at a time.
    QStackedWidget* PgCtrl_RwdIf = nullptr;
    QLineEdit *Edt_FQ_RwdMny_1 = nullptr, *Edt_FQ_RwdMny_2 = nullptr, *Edt_Gdb_RwdMny_1 = nullptr,
              *Edt_Gdb_RwdMny_2 = nullptr;
    QLineEdit* Edt_Gpg_RwdMny[4] = {};
    QLabel *Lab_Gdb_RwdIsGp = nullptr, *Lab_Gdb_RwdMny_1 = nullptr, *Lab_Gdb_RwdMny_2 = nullptr;
    QLabel* Lab_Gpg_RwdMny[4] = {};
    QTreeWidget *LstVw_Pdb_RwdPrew = nullptr, *LstVw_Prt_RwdPrew = nullptr, *LstVw_Plg_RwdPrew = nullptr;
    // The forfeit notices of the sheets of types 11 to 15.
    QLabel *Lab_FQ_RwdFbd = nullptr, *Lab_Pdb_RwdFbd = nullptr, *Lab_Gdb_RwdFbd = nullptr, *Lab_Gpg_RwdFbd = nullptr,
           *Lab_Prt_RwdFbd = nullptr;
    // page 3
    QComboBox* Cbx_RgsMng_RmUsLst = nullptr;
    QTreeWidget *LstVw_RgsMng_OriUsLst = nullptr, *LstVw_RgsMng_RmvUsLst = nullptr;
    QToolButton *SBtn_RgsMng_TnRgt = nullptr, *SBtn_RgsMng_TnLft = nullptr, *SBtn_RgsMng_RmUs = nullptr,
                *SBtn_RgsUs_ReSet = nullptr, *SBtn_DtOut_RgsUs = nullptr;
    QLabel* Lbl_UsTotal = nullptr;
    // page 4
    QRadioButton *Rbtn_VtbOpe_SysRnd = nullptr, *Rbtn_VtbOpe_SelfOpe = nullptr;
    QTreeWidget* LstVw_VtbIf_OpeRst = nullptr;
    QToolButton *SBtn_SelfOpeUsGmOdr = nullptr, *SBtn_DtOut_NowVtb = nullptr;
    // page 5
    QTreeWidget* LstVw_GmMng_VtbLst = nullptr;
    QCheckBox* ChkBx_GmVtSelAll = nullptr;
    QToolButton *SBtn_GmMng_CrtGmRm = nullptr, *SBtn_GmMng_RvkGmRm = nullptr, *SBtn_GmMng_GmReady = nullptr;
    // page 6 and 7
    QComboBox* Cbx_UsScr_UsLst = nullptr;
    QTreeWidget *LstVw_UsScr = nullptr, *LstVw_VtbIf_His = nullptr;
    QToolButton *SBtn_DtOut_UsScr = nullptr, *SBtn_DtOut_HisVtb = nullptr;
    QMenu* PMnu_DtOut = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    void selectContest(const TKQZRContestInfo* base);
    void fillSelected();
    void applyView(const TKQZRCsmConsoleRules::TView& v);
    void showConditions();
    void evalMoneyButtons();
    void fillPairings();
    void buildRewardSheets(QWidget* parent);
    void fillRewards(const TKQZRContestInfo& b, const TKQZRCsmCntClrInfo& r);
    void fillScores();
    void showSide();
    // The panel on or off, with the status line.
    void setCtrlSk_Enb(bool on, const QString& text);
    void setPgCtrlAllEnb_SelCt();
    // A request went out: the panel waits for its answer; button is given back on the
    // time-out.
    void waitFor(QWidget* button);
    // Full records were asked for: the panel waits until every one has arrived.
    void loadFor(const QStringList& cntids);
    void answered(const QString& status, bool notice);
    void timedOut();

    void doStageOpe(qint32 mark, QToolButton* button);
    void doAddFunds();
    void doSetConditions();
    void doStageNote();
    void doGameTime();
    void doEndContest();
    void doPairing();
    void doGameOpe(TKQZRCsmConsoleRules::TGameOp op);
    void doRemoveRegistrants();
    void doArrange();
    void moveRow(QTreeWidget* from, QTreeWidget* to);
    void doExport(bool spreadsheet);
    QList<const TKQZRCntUsVsTableInfo*> checkedGames() const;

    IKQCsmConsoleHost& m_host;
    const TKQGOLangDic& m_lang;
    TKQZRCsmConsoleRules::TOwnLoad SfOwnCmc_All;
    const TKQZRContestInfo* selBase() const;
    const TKQZRCsmCntClrInfo* selFull() const;
    QString m_selId; // the selected contest
    QList<const TKQZRCsmCntUserInfo*> uslst[4];
    int usscr_sel = -1;
    int dt_ope = -1;
    bool is_doNmCtOver = false;
    QTimer m_wait;
    QWidget* m_waitButton = nullptr;
    int m_pressedCheck = -1; // the game row's check state when the mouse went down
    bool m_loading = false;
};
