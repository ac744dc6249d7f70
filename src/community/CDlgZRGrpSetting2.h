#pragma once
// The group settings window of the founder, the deputies and the branch managers:
// deputies, removal of members, and creating and deleting branches. Every change is a
// request; the window changes its lists only when the main window, after the model
// took the server's answer, calls one of its hooks.
#include "controls/CKQPagedDlg.h"
#include "groups/CKQGrpSettingRules.h"

#include <QImage>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGnrlTrsBean;
class TKQZRContestDftRuleObj;

class TDlgZRGrpSetting2 : public TKQPagedDlg
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 41;

    struct THost
    {
        std::function<TKQGnrlTrsBean*()> bean; // the senders (none: nothing is sent)
        std::function<bool()> ownPlain, ownBranchManager, ownDeputy;
        std::function<void()> closed; // the window has closed (the registry frees it)
        // Group mail: free recipients, fee per recipient above (0: free) and its text.
        qint32 mailFree = 0, mailFee = 0;
        QString mailFeeText;
        std::function<QString(qint32 code)> mailError;        // the text of a refused mail
        std::function<const TKQZRContestDftRuleObj*()> rules; // the score ranges of the levels
        std::function<QString()> ownId;
        // Icon idx of the main window's tree icons (2 to 4 the game kinds); a null image
        // outside the list.
        std::function<QImage(int idx)> treeIcon;
    };
    TDlgZRGrpSetting2(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent = nullptr);

    // The pages for the own user's role; false when the window has nothing to show.
    bool to_SetShow();

    // ---- hooks, after the model took the server's answer ----
    void usNewUser_ComIn(const QString& usid);
    void usNewUser_DoDel(const QString& usid); // before the model removes the member
    void usTypeSet_DpMng(const QStringList& usids, bool isset);
    void usUser_Delete(const QStringList& usids);
    void bch_AddOne(qint32 bchid);
    void bch_DelOne(qint32 bchid); // before the model removes the branch
    void bch_BchAdminSet(qint32 bchid, const QString& previous, const QString& now);
    void bch_BchReName(qint32 bchid);
    // Members moved from branch src to branch dst (after the model moved them).
    void bch_BchUsMoveToOther(const QStringList& usids, qint32 src, qint32 dst);
    void setEnabled_BchUserSet(bool on);
    void setEnabled_DpMnySet(bool on);
    void setEnabled_UserSet(bool on);
    void setEnabled_BchAddOrDel(bool on);
    void setEnabled_BchAdminSet(bool on);
    void setEnabled_BchReNMSet(bool on);
    // The answer to the group mail.
    void dNtRec_GpMailRst(qint32 retcode, qint32 csmcount);

    void to_PaintInnerBkImg(bool) override {}
    // The group mail page shows the note of the last mail sent.
    void showPage(int page) override;

    const TKQGrpSettingRules& rules() const { return m_rules; }

    // Page 1, deputies.
    QTreeWidget *LstVw_DM_AllUs = nullptr, *LstVw_DM_Add = nullptr, *LstVw_DM_Ndm = nullptr, *LstVw_DM_Del = nullptr;
    QToolButton *SBtn_DpMng_TrsRight = nullptr, *SBtn_DpMng_TrsLeft = nullptr, *SBtn_DpMng_TrsBtm = nullptr,
                *SBtn_DpMng_TrsUp = nullptr, *SBtn_DpMng_Add = nullptr, *SBtn_DpMng_Del = nullptr,
                *SBtn_SUser_Mng = nullptr;
    QLineEdit* LbEdt_SUser_Mng = nullptr;
    QLabel* Label_DpMngSet_Note = nullptr;
    // Page 2, removal.
    QTreeWidget *LstVw_US_AllUs = nullptr, *LstVw_US_Del = nullptr;
    QToolButton *SBtn_UsSet_TrsRight = nullptr, *SBtn_UsSet_TrsLeft = nullptr, *SBtn_TickOffUser = nullptr,
                *SBtn_SUser_Nrm = nullptr;
    QLineEdit* LbEdt_SUser_Nrm = nullptr;
    // Page 3, branches.
    QTreeWidget* LstVw_BAD_All = nullptr;
    QLineEdit* Edit_BAD_Name = nullptr;
    QComboBox *CBox_BAD_ChsTp = nullptr, *CBox_BAD_Level = nullptr;
    QToolButton *SBtn_Bch_Add = nullptr, *SBtn_Bch_Del = nullptr;
    QLabel* Label_BchAddOrDel_Note = nullptr;
    // Pages 4 to 6: their controls, and the label shown in their place while the group
    // has no branch.
    QWidget *Pnl_BhUsSet = nullptr, *Pnl_BchAdminSet = nullptr, *Pnl_BhRenNm = nullptr;
    QLabel *Label_BHNo_BUsSet = nullptr, *Label_BHNo_BAdmSet = nullptr, *Label_BHNo_BRenNm = nullptr;
    // Page 4, members of a branch.
    QComboBox* CBox_BHUS_Sel = nullptr;
    QTreeWidget *LstVw_BHUS_All = nullptr, *LstVw_BHUS_Add = nullptr, *LstVw_BHUS_Ndm = nullptr,
                *LstVw_BHUS_Del = nullptr;
    QToolButton *SBtn_BHUS_TrsRight = nullptr, *SBtn_BHUS_TrsLeft = nullptr, *SBtn_BHUS_TrsBtm = nullptr,
                *SBtn_BHUS_TrsUp = nullptr, *SBtn_BhUser_Add = nullptr, *SBtn_BhUser_Del = nullptr,
                *SBtn_SUser_Brh = nullptr;
    QLineEdit* LbEdt_SUser_Brh = nullptr;
    QLabel *Label_BHUS_ScoreNote = nullptr, *Label_BhUsSet_Note = nullptr;
    // Page 5, a branch's manager.
    QComboBox* CBox_BMG_Sel = nullptr;
    QTreeWidget *LstVw_BMG_NUsList = nullptr, *LstVw_BMG_NAdm = nullptr;
    QToolButton *SBtn_BMG_TrsBtm = nullptr, *SBtn_BMG_TrsUp = nullptr, *SBtn_BhAdmin_Set = nullptr;
    QLabel* Label_BchAdminSet_Note = nullptr;
    // Page 6, renaming.
    QComboBox* CBox_BHNM_Sel = nullptr;
    QLineEdit* Edit_BHNM_NewM = nullptr;
    QToolButton* SBtn_BhRenM_Set = nullptr;
    // Page 7, group mail.
    QLineEdit* Edt_Sd_Title = nullptr;
    QTextEdit* RhEdt_MsgGpSd = nullptr;
    QCheckBox* Chk_MailSdCur = nullptr;
    QToolButton* SBtn_MsgGpSd = nullptr;
    QLabel* Lbl_MsgGpSd_Nt = nullptr;
    QString gpmail_sdnt_val;

    // Messages (the tests read the last one).
    QString lastMessage;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void showMessage(const QString& text);
    QTreeWidget* memberList(QWidget* parent, const QString& name);
    void addRow(QTreeWidget* list, KQUsGrp_GUser* u);
    void moveRow(QTreeWidget* from, QTreeWidget* to);
    static QStringList ids(QTreeWidget* list);
    void rebuildPages12();
    void fillBranches();
    void addBranchRow(const KQUsGrp_GUnit& b);
    void search(QLineEdit* edit, QTreeWidget* list);
    // The branch selectors of pages 5 and 6, keeping their choices where they can.
    void fillSelectors();
    qint32 chosenBranch(QComboBox* box) const;
    void rebuildManagerPage();
    void showBranchPanels();
    void dNtSnd_MultMail();
    void rebuildMembersPage();
    int branchRows() const;
    // The member chosen in the list of all members may join the chosen branch (the
    // message when not); enabling the arrow and taking its click go by this one rule.
    QString joinRefusal() const;
    void chooseToJoin();
    TKQGrpSettingRules::TBranchState m_branch;
    // The branch list's sort: the direction flips on every header click, shared by all columns.
    bool Sort_FQ = true;
    int Comp_Sort = -1;
    void sortBranches(int column);
    void wirePair(QTreeWidget* a, QTreeWidget* b, QToolButton* toB, QToolButton* toA);

    const TKQGOLangDic& m_lang;
    TKQUserGroup& m_model;
    THost m_host;
    TKQGrpSettingRules m_rules;
};
