#pragma once
// The own group's contest window: a manager enters a branch into the group score
// contest or a group league sub-contest and names its league roster; every member sees
// the current league results and the group's contest history. The branches, members and
// entries come from the own-group model, the leagues from the contest area; every
// operation is a request, and the pages change when the main window, after the model
// took the server's answer, calls one of the answers below.
#include "controls/CKQPagedDlg.h"
#include "groups/CKQGrpJnCntRules.h"
#include "groups/CKQUserGroup.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGnrlContestBean;
class TKQZRContestDftRuleObj;
struct TKQZRContestInfo;

class TDlgZRGrpJnCnt : public TKQPagedDlg
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 43;
    static constexpr int PageCount = 6;
    enum TPage { Score, League, Roster, Other, NowResults, History };

    struct THost
    {
        std::function<TKQGnrlContestBean*()> bean;
        std::function<TKQGrpJnCntRoles()> roles;
        std::function<QString()> ownId;
        std::function<const TKQZRContestDftRuleObj*()> rules;
        // The contest area takes score-contest registrations now (CANRGS_ZRSCRCNT).
        std::function<bool()> registrationOpen;
        // The active sub-contests of every group league the contest area knows.
        std::function<QList<TKQZRContestInfo*>()> leagueContests;
        std::function<QString(qint32 errcode)> errorText;
        std::function<QString(qint32 grpid)> groupName; // a group the client lists, or empty
        std::function<void()> closed;
    };
    TDlgZRGrpJnCnt(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent = nullptr);

    // Fills the pages for the own user's place in the group (on every showing).
    void ini_DlgData();
    void ini_DlgData_ScrApp();
    void ini_DlgData_JSApp();
    void ini_DlgData_JSVtb();
    void ini_DlgData_NowScr();

    // ---- answers ----
    void ntRec_AppScrPtp(qint32 bchid, const QStringList& uslist);
    void ntRec_AppScrPtpError(qint32 errcode);
    void ntRec_CancelScrPtp(qint32 bchid);
    void ntRec_CancelScrPtpError(qint32 errcode);
    void ntRec_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid);
    void ntRec_AppJSPtpError(qint32 errcode);
    void ntRec_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                        const QStringList& usidlst);
    void ntRec_AppUsVtpError(qint32 errcode);
    void ntRec_GrpNowScrLst(const QList<TKQGrpBchCntClrInfo>& grpnwlst);
    void ntRec_GrpHisInfo(const TKQGrpCntHisInfo& grphisinfo);

    void to_PaintInnerBkImg(bool) override {}

    // The pages (showPage, tsbtn_list) are those of TPage.
    // Score contest.
    QTreeWidget *LstVw_BchLst = nullptr, *LstVw_BhScrCtUsLst = nullptr, *LstVw_BhScrCtUsApp = nullptr;
    QToolButton *SBtn_ScrCt_TsRgt = nullptr, *SBtn_ScrCt_TsLft = nullptr, *SBtn_JnUtScr = nullptr,
                *SBtn_CancelScrCnt = nullptr;
    QLabel *Lbl_SctStNote = nullptr, *Lbl_BchScrRnge = nullptr, *Lbl_ScrApp_UsNote = nullptr,
           *Lbl_ScrApp_UsScr = nullptr, *Label_CntUs = nullptr;
    // League registration.
    QTreeWidget *LstVw_CntLst = nullptr, *LstVw_BchLst_JSAP = nullptr;
    QToolButton* SBtn_JnCntSel = nullptr;
    QLabel* Lbl_JSApp_Note = nullptr;
    // League roster.
    QTreeWidget *LstVw_CntLst_Vtb = nullptr, *LstVw_BhUsApp_UsLst = nullptr, *LstVw_BhUsApp_UsCnt = nullptr;
    QPlainTextEdit* Memo_VtbInfo = nullptr;
    QToolButton *SBtn_BHUst_TsRgt = nullptr, *SBtn_BHUst_TsLft = nullptr, *SBtn_BhUstApp = nullptr;
    QLabel* Lbl_JSVtbApp_UsNote = nullptr;
    // Current results.
    QTreeWidget *LstVw_CntLst_NwScr = nullptr, *LstVw_BhScr_Now = nullptr, *LstVw_BhUsrScr_Now = nullptr;
    QPlainTextEdit* Memo_NowScrNote = nullptr;
    // History.
    QLabel* Lbl_HisScr_Note = nullptr;
    QTreeWidget *LstVw_HisScr_GrpSts = nullptr, *LstVw_HisScr_BhLst = nullptr, *LstVw_HisScr_BhStitcs = nullptr,
                *LstVw_HisScr_BhClrScr = nullptr;

    // The request marks of the results and the history: 0 not asked, 1 asked, 2 received.
    int reqmark_nowscr = 0, reqmark_hisif = 0;
    TKQGrpJSCntClrInfo GrScr_NowCnt;
    TKQGrpCntHisInfo GrScr_HisIf;
    QString lastMessage; // the last message box (the tests read it)

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showMessage(const QString& text);
    TKQGrpJnCntRoles roles() const;
    const TKQZRContestDftRuleObj& rules() const;
    void addBranchRow(QTreeWidget* list, const KQUsGrp_GUnit& b, const QString& status);
    void addContestRow(QTreeWidget* list, const TKQZRContestInfo& c, bool withApply);
    KQUsGrp_GUnit* branchOf(QTreeWidgetItem* row) const;
    KQUsGrp_GUnit* rosterBranch() const;
    TKQZRContestInfo* contestOf(QTreeWidgetItem* row) const;
    QList<const KQUsGrp_GUser*> membersOf(QTreeWidget* list) const;
    void show_BchScrUsers(KQUsGrp_GUnit* branch);
    void show_JSAppBchLst(TKQZRContestInfo* contest);
    void upd_JSAppBtn(KQUsGrp_GUnit* branch);
    void show_JSVtbInfo(TKQZRContestInfo* contest);
    void show_NowScrCnt(TKQZRContestInfo* contest);
    void show_NowScrRndUs(QTreeWidgetItem* round);
    void show_GrpHisInfo();
    void show_BchHisInfo(QTreeWidgetItem* row);
    // A member chosen in a page's member list: the notes, and whether it may be moved.
    TKQGrpJnCntRules::TPick pickScore(QTreeWidgetItem* row);
    TKQGrpJnCntRules::TPick pickRoster(QTreeWidgetItem* row);
    void doMvUs_ScrGp_ToCt();
    void doMvUs_ScrGp_ToOri();
    void doMvUs_UtCtGp_ToCt();
    void doMvUs_UtCtGp_ToOri();
    void doBtn_AppScrPtp();
    void doBtn_CancelScrPtp();
    void doBtn_AppJSPtp();
    void doBtn_AppUsVtp();
    void requestNowResults();
    void setScoreListsEnabled(bool on);
    void setRosterListsEnabled(bool on);

    const TKQGOLangDic& m_lang;
    TKQUserGroup& m_model;
    THost m_host;
    QString jsvtprgsus_note;
    // The branch whose roster the roster page edits (looked up again at each use), -1 for none.
    qint32 vtb_bchid = -1;
};
