#pragma once
// The registration-limit editors of the creation wizards: grade range, user groups
// and named users. Each is modal, works on its own copy (rgslmtobj) and ends with 1
// when that copy holds the new limit. Their rules are TKQZRCsmLmt*Edit's.
#include "contest/CKQZRCsmLmtEditors.h"
#include "controls/CSPanelSkinForm.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QVBoxLayout;
class TKQGOLangDic;

class TDlgCmRtLmtBase : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TKQZRCsmCntRgsRstnInfo rgslmtobj;

    // Shows an editor modally, on top and centred: its result. Tests replace the run.
    using Runner = int (*)(TDlgCmRtLmtBase& dlg);
    static int run(TDlgCmRtLmtBase& dlg);
    static void setRunner(Runner r);

    // The editor of the limit's mark (1 grade range, 2 groups, 3 named users) over parent,
    // run as above: its result; 2 without an editor (mark 0 or unknown). On 1 the limit
    // holds the edited mark and entries. The group list is asked for the group editor only.
    using TGroups = std::function<QList<TKQZRCsmLmtGrpEdit::TGroup>()>;
    static int editLimit(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rule, qint32 csmctype,
                         const TGroups& groups, TKQZRCsmCntRgsRstnInfo& limit, QWidget* parent);

    QLabel* SLbl_Note = nullptr;
    QPushButton* SBtnOK = nullptr;

protected:
    TDlgCmRtLmtBase(const TKQGOLangDic& lang, const QString& title, QWidget* parent);
    QLabel* noteLabel(QWidget* parent);
    // The note line and the OK bar at the end of the editor's column.
    void addNoteAndOk(QVBoxLayout* v, bool stretch);
    const TKQGOLangDic& m_lang;
};

class TDlgCmRtLmtScrAsg : public TDlgCmRtLmtBase
{
    Q_OBJECT
public:
    explicit TDlgCmRtLmtScrAsg(const TKQGOLangDic& lang, QWidget* parent = nullptr);
    void to_ShowAndSetData(const TKQZRCsmCntRgsRstnInfo* lmobj);
    void dochk_CmBxSel();

    QComboBox *Cbx_MinLev = nullptr, *Cbx_MaxLev = nullptr;

private:
    TKQZRCsmLmtScrEdit m_edit;
};

class TDlgCmRtLmtGrpAsg : public TDlgCmRtLmtBase
{
    Q_OBJECT
public:
    TDlgCmRtLmtGrpAsg(const TKQGOLangDic& lang, QList<TKQZRCsmLmtGrpEdit::TGroup> groups, QWidget* parent = nullptr);
    void to_ShowAndSetData(const TKQZRCsmCntRgsRstnInfo* lmobj);
    void doSetSk_RdBtnSel();

    QRadioButton *RdBtn_All = nullptr, *RdBtn_Sel = nullptr;
    QLabel *Lbl_AnyGrp = nullptr, *Lbl_AsgGrp = nullptr, *Lbl_GpAll = nullptr, *Lbl_GpSel = nullptr;
    QTreeWidget *LstVw_GpAll = nullptr, *LstVw_GpSel = nullptr;
    QPushButton *SBtn_TrsRgt = nullptr, *SBtn_TrsLft = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void rowSelected(QTreeWidget* list);
    void move(bool toChosen);
    void confirm();

    QList<TKQZRCsmLmtGrpEdit::TGroup> m_groups;
    TKQZRCsmLmtGrpEdit m_edit;
};

class TDlgCmRtLmtUIdAsg : public TDlgCmRtLmtBase
{
    Q_OBJECT
public:
    TDlgCmRtLmtUIdAsg(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rule, QWidget* parent = nullptr);
    void to_ShowAndSetData(qint32 csmctype, const TKQZRCsmCntRgsRstnInfo* lmobj);
    void SBtnAddClick();
    void SBtnDelClick();
    void SBtnOKClick();

    QLineEdit* LbEdt_UsNick = nullptr;
    QPushButton *SBtnAdd = nullptr, *SBtnDel = nullptr;
    QTreeWidget* LstVw_UsLst = nullptr;

private:
    void showState();

    const TKQZRContestDftRuleObj& m_rule;
    TKQZRCsmLmtUIdEdit m_edit;
};
