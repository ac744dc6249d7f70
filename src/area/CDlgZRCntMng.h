#pragma once
// The contest managers' league window: the list of leagues and of the selected
// league's levels, and the pages that create a league, update its texts, run the
// stages and games of its levels, delete it or its levels, and switch the service's
// score contests. It keeps no league data: every list comes from the contest model,
// every change is a request through its host, and the replies (which the model has
// already applied) make it redraw. The rules are TKQZRCntMngRules.
#include "area/CKQAreaPagedDlg.h"
#include "contest/CKQZRCntMngRules.h"

#include <QList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQZRCntAreaModel;
struct TZrGrpCtRgsInfo;
struct TKQZRCsmCntUserInfo;

// What the league window asks of the main window.
class IKQZRCntMngHost
{
public:
    virtual ~IKQZRCntMngHost() = default;
    virtual TKQZRCntAreaModel& mng_Model() = 0;
    // Whether the service's score contests take registrations now.
    virtual bool mng_ScoreContestOpen() const = 0;
    virtual void mng_Create(bool group, qint32 chstype, const QString& note) = 0;
    virtual void mng_UpdInfo(const QString& root, const QString& sub, const QString& allinfo, const QString& stginfo,
                             const QString& subinfo) = 0;
    virtual void mng_Delete(const TKQZRCntMngRules::TDeleteReq& req) = 0;
    virtual void mng_StageOpe(bool group, const QString& root, const QString& sub, qint32 opeid) = 0;
    virtual void mng_GameActive(const QString& root, const QString& sub, bool start) = 0;
    // Starts (true) or stops the score contests.
    virtual void mng_ScoreContestSwitch(bool start) = 0;
    virtual void mng_GrpScrRgsList() = 0;
    // The text of a server result code (empty: nothing to show).
    virtual QString mng_ErrorText(qint32 errcode) const = 0;
    // The pairing table of a level: asked again, and an operation on listed entries.
    virtual void mng_PairList(bool group, const QString& root, const QString& sub) = 0;
    virtual void mng_PairOpe(bool group, const QString& root, const QString& sub, qint32 opmk, const QString& note,
                             const QStringList& ids) = 0;
    // The roster and the results of a personal level.
    virtual void mng_Roster(const QString& levelId) = 0;
    virtual void mng_Results(const QString& levelId) = 0;
    // The name of a user group, empty when unknown.
    virtual QString mng_GroupName(qint32 grpid) const = 0;
    virtual void mng_ShowMessage(const QString& text) = 0;
    // The window has closed: the main window frees it.
    virtual void mng_Closed() = 0;
};

class TDlgZRCntMng : public TKQAreaPagedDlg
{
    Q_OBJECT
public:
    // Dialog id in the main window's registry.
    static constexpr qint32 DlgTypeId = 11;

    TDlgZRCntMng(const TKQGOLangDic& lang, IKQZRCntMngHost& host, QWidget* parent = nullptr);

    // Rebuilds every list from the model.
    void reLoad_ZrJSCntInfo();

    // ---- replies (the model has them already) ----
    void dRec_UpdJsCntInfo_OK();
    void ntRec_UpdJsCntInfo_Error(qint32 errcode);
    void ntRec_CrtNewJsCnt_Error(qint32 errcode);
    void ntRec_JSCnt_Del() { reLoad_ZrJSCntInfo(); }
    void ntRec_JSCnt_StgMng() { reLoad_ZrJSCntInfo(); }
    void ntRec_JSCnt_StageError(qint32 errcode);
    void ntRec_JSPSCnt_GMActive();
    // The pairing pages (group: the group league's page).
    void ntRec_VtIfLst(bool group);
    void ntRec_VtIfLstError(bool group, qint32 errcode);
    void ntRec_VtIfOpe(bool group);
    void ntRec_VtIfOpeError(bool group, qint32 errcode);
    // An entry of the group pairing table of a level changed (a game ended): its row,
    // when that level is shown, is written again.
    void ntRec_GrpVtChanged(const QString& levelId, const QString& entryId);
    // A roster or results answer (the model has cached it); one about another level
    // than the selected one is not shown.
    void ntRec_UsLstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst);
    void dRec_ZRScrCntAtvNow();
    void dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>* rgslst);

    // ---- controls ----
    QTreeWidget *LstVw_JSList = nullptr, *LstVw_CntLvList = nullptr;
    QLabel *Lbl_CntList = nullptr, *Lbl_CntLvLst = nullptr;
    // page 1
    QRadioButton *RdBtn_Crt_GO = nullptr, *RdBtn_Crt_CC = nullptr, *RdBtn_Crt_IC = nullptr;
    QRadioButton *RdBtn_Crt_PS = nullptr, *RdBtn_Crt_GRP = nullptr;
    QPlainTextEdit* Memo_Crt_AllInfo = nullptr;
    QPushButton* SBtn_CrtNewJS = nullptr;
    // page 2
    QPlainTextEdit *Memo_IfUp_All = nullptr, *Memo_IfUp_Stg = nullptr, *Memo_IfUp_SubCt = nullptr;
    QPushButton* SBtn_UpdCntInfo = nullptr;
    // page 3
    QRadioButton *RdBtn_Stg_LvSel = nullptr, *RdBtn_Stg_LvAll = nullptr;
    QPushButton *SBtn_Stg_EndLv = nullptr, *SBtn_Stg_EndAll = nullptr;
    QPlainTextEdit* Memo_CtOpe_SubInfo = nullptr;
    QComboBox* Cmbox_EndOpe = nullptr;
    QPushButton *SBtn_Stg_StgOpe = nullptr, *SBtn_Stg_GmStart = nullptr, *SBtn_Stg_GmOver = nullptr;
    // pages 4 and 5: the pairing tables of a personal and of a group level
    struct TPairPage
    {
        bool group = false;
        QTreeWidget *list = nullptr, *ope = nullptr;
        QToolButton *down = nullptr, *up = nullptr;
        QPlainTextEdit* note = nullptr;
        QComboBox* combo = nullptr;
        QPushButton *opeBtn = nullptr, *refresh = nullptr;
    };
    TPairPage PsPairs, GrpPairs;
    // page 6
    QPushButton *SBtn_Sh_PJSUSList = nullptr, *SBtn_Sh_PJSRst = nullptr;
    QLabel* Lbl_PSJSUsList_Note = nullptr;
    QTreeWidget* LstVw_PJSUsLst = nullptr;
    // page 7
    QTreeWidget* LstVw_GrpIf_GrpLst = nullptr;
    // page 8
    QTabWidget* PgCtrl_Other = nullptr;
    QPushButton *SBtn_ZRScrCtStart = nullptr, *SBtn_ZRScrCtStop = nullptr, *SBtn_GetGrpScrRgs = nullptr;
    QTreeWidget* LstVw_GrpScrRgs = nullptr;

    QList<qint32> opest_list;
    QList<qint32> usvtope_list, grpvtope_list;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    QWidget* buildCreatePage();
    QWidget* buildInfoPage();
    QWidget* buildStagePage();
    QWidget* buildOtherPage();
    QWidget* buildPairPage(TPairPage& pg);
    QWidget* buildRosterPage();
    QWidget* buildStandingsPage();
    TPairPage& pairPage(bool group) { return group ? GrpPairs : PsPairs; }
    void showPairPage(TPairPage& pg);
    void pairSelected(TPairPage& pg, bool inOpe);
    void pairMove(TPairPage& pg, bool down);
    void pairPending(TPairPage& pg);
    void BtnDo_VtIfOpe(TPairPage& pg);
    void BtnDo_VtIfRefresh(TPairPage& pg);
    void showRoster();
    void fillRoster(const QList<TKQZRCsmCntUserInfo>& uslst);
    void showStandings();
    // The selected league and level records (none when no row or no record).
    TKQZRContestInfo* selLeague() const;
    TKQZRContestInfo* selLevel() const;
    void doSel_JsCntRootInfo(TKQZRContestInfo* league);
    void doSel_JsCntSubCtInfo(TKQZRContestInfo* level);
    void showInfoPage();
    void showStageLeague();
    void showStageLevel();
    void setScoreSwitch();
    void setListsEnabled(bool on);
    void setStagePending();
    void showError(qint32 errcode);

    void BtnDo_CrtNewJs();
    void BtnDo_UpdPSJSCntInfo();
    void BtnDo_Delete(TKQZRCntMngRules::TDelete what);
    void BtnDo_CntStgMng();
    void BtnDo_CntGmActvMng(bool start);

    const TKQGOLangDic& m_lang;
    IKQZRCntMngHost& m_host;
    bool m_filling = false;
    // The league and level ids selected before a reload.
    QString m_keptLeague, m_keptLevel;
};
