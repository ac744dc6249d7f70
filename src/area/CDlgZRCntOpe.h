#pragma once
// The league window of users who are no contest managers: the running personal and
// group contests and league levels with their texts, the pairing tables of the
// league levels, the user's own league participation, another user's found by id or
// nickname, and the roster and results of personal levels. It reads the contest
// model and the own participation records; the searches and the roster, results and
// group pairing requests go out through its host. The rules are TKQZRCntOpeRules.
#include "area/CKQAreaPagedDlg.h"
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <map>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQZRCntAreaModel;

// What the league window asks of the main window.
class IKQZRCntOpeHost
{
public:
    virtual ~IKQZRCntOpeHost() = default;
    virtual TKQZRCntAreaModel& ope_Model() = 0;
    virtual QString ope_OwnId() const = 0;
    virtual QString ope_OwnNick() const = 0;
    // Whether the user is a manager (who has no own participation page).
    virtual bool ope_IsManager() const = 0;
    // A user's league participations, by id or by nickname.
    virtual void ope_Search(bool byId, const QString& text) = 0;
    // The own participation record of a level, asked for again.
    virtual void ope_RefreshOwn(const QString& levelId) = 0;
    // The players' pairings behind a group pairing of a level.
    virtual void ope_GroupPairGames(const QString& levelId, const QString& pairId) = 0;
    // The roster and the results of a personal level.
    virtual void ope_Roster(const QString& levelId) = 0;
    virtual void ope_Results(const QString& levelId) = 0;
    // The text of a server result code (empty: nothing to show).
    virtual QString ope_ErrorText(qint32 errcode) const = 0;
    virtual void ope_ShowMessage(const QString& text) = 0;
    // The window has closed: the main window frees it.
    virtual void ope_Closed() = 0;
};

class TDlgZRCntOpe : public TKQAreaPagedDlg
{
    Q_OBJECT
public:
    // Dialog id in the main window's registry.
    static constexpr qint32 DlgTypeId = 10;

    TDlgZRCntOpe(const TKQGOLangDic& lang, IKQZRCntOpeHost& host, QWidget* parent = nullptr);

    // Rebuilds every page from the model.
    void ini_Data();
    // Rebuilds the own participation page.
    void iniData_SelfScr();

    // ---- replies ----
    void ntRec_ClrJSCntIfLst(const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& lst);
    void ntRec_ClrJSCntIfLstError(qint32 errcode);
    // The players' pairings of a group pairing have been shown (errcode 0) or refused.
    void ntRec_JsCtGrpVt_ClrUsVtInfoDone(qint32 errcode);
    void ntRec_UsLstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst);
    void ntRec_CntRstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst);
    // An entry of a group level's pairing table changed (a game ended): its row, when
    // that level is shown, is written again.
    void ntRec_GrpVtChanged(const QString& levelId, const QString& entryId);

    // ---- controls ----
    // page 1
    QTreeWidget* LstVw_PsIf_CntLevLst = nullptr;
    QPlainTextEdit* Memo_PsIf_CntLev = nullptr;
    QPushButton* SBtn_AppJnCnt = nullptr;
    // page 2
    QTreeWidget *LstVw_GrpIf_CntLst = nullptr, *LstVw_GrpIf_GrpScrLst = nullptr, *LstVw_GrpIf_GrpLst = nullptr;
    QStackedWidget* Panel1 = nullptr;
    QPlainTextEdit* Memo_GpIf_GrpIF = nullptr;
    // page 3
    QTreeWidget *LstVw_PsVtb_Cnt = nullptr, *LstVw_PsVtb_TbLst = nullptr;
    QPlainTextEdit* Memo_PsVtb_TbInfo = nullptr;
    // page 4
    QTreeWidget *LstVw_GrpVtb_Cnt = nullptr, *LstVw_GrpVtb_TbLst = nullptr;
    QPlainTextEdit* Memo_GrpVtb_TbInfo = nullptr;
    QMenu* PMnu_ReqGpCrVtf = nullptr;
    QAction* Mnu_ReqClrGpVtIf = nullptr;
    // pages 5 (own) and 6 (a searched user) show a participation alike
    struct TPartPage
    {
        QTreeWidget *contests = nullptr, *scores = nullptr, *pairs = nullptr;
        QLabel *score = nullptr, *rank = nullptr;
        QPlainTextEdit* memo = nullptr;
    };
    TPartPage SelfPg, UserPg;
    QComboBox* CBox_LgIdx = nullptr;
    QLineEdit* Edit_UserID = nullptr;
    QPushButton* Btn_SearchUser = nullptr;
    QLabel* Lbl_SchUser = nullptr;
    // page 7
    QTreeWidget *LstVw_PsIf_UsLstCnt = nullptr, *LstVw_PJSUsLst = nullptr;
    QPushButton *SBtn_Sh_PJSUSList = nullptr, *SBtn_Sh_PJSRst = nullptr;
    QLabel *Lbl_PSJSUsList_Note = nullptr, *Lbl_PSJSScr_Note = nullptr;

    // The searched user's records, by contest id.
    std::map<QString, TKQZRCntUserJSClrPtInfo> user_clrifmap;
    QString srchus_id, srchus_nick;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    QWidget* buildInfoPage(bool group);
    QWidget* buildPairPage(bool group);
    QWidget* buildPartPage(TPartPage& pg, bool own);
    QWidget* buildRosterPage();
    QTreeWidget* contestList(QWidget* parent, const char* name);

    void ini_CntListInfo();
    // A page's contest list and the lists beside it: on when it has rows, its first row
    // chosen and shown; else the memo tells that there is none.
    void openList(QTreeWidget* list, std::initializer_list<QWidget*> others,
                  void (TDlgZRCntOpe::*show)(TKQZRContestInfo*), QPlainTextEdit* memo, const QString& emptyText);
    void showPsInfo(TKQZRContestInfo* c);
    void showGrpInfo(TKQZRContestInfo* c);
    void showPsPairs(TKQZRContestInfo* level);
    void showGrpPairs(TKQZRContestInfo* level);
    void askGroupPairGames();
    bool canAskGroupPairGames() const;
    // The own list (records of the user, or of the search answer about him).
    void showOwnList(const QList<const TKQZRCntUserJSClrPtInfo*>& recs);
    void showSearched(const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& lst);
    void showDetails(TPartPage& pg, TKQZRContestInfo* c);
    void showRosterPage(TKQZRContestInfo* level);
    void fillRoster(const QList<TKQZRCsmCntUserInfo>& uslst);
    void rosterAnswer(const QList<TKQZRCsmCntUserInfo>& uslst, QLabel* note, const QString& shownText);
    void doSearch();
    void showError(qint32 errcode);
    // The contest of a row, or none (no row, or no longer in the model).
    TKQZRContestInfo* recordOf(const QTreeWidgetItem* item) const;

    const TKQGOLangDic& m_lang;
    IKQZRCntOpeHost& m_host;
    bool m_filling = false;
};
