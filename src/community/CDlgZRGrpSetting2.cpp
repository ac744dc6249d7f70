/*
 * Builds the group settings window with seven pages for deputies, removal of members, branches and
 * group mail, and turns the choices made there into requests. A click first asks m_rules where a
 * rule applies, then sends through the host's bean and locks the controls concerned. The lists
 * change for good when a hook such as usTypeSet_DpMng or bch_AddOne is called: it updates the maps
 * in m_rules, rebuilds the lists from them and unlocks the controls. Rows hold text and an id, not
 * pointers, so each use looks the member or branch up again. Moves between two lists are unsent
 * choices, and a rebuild drops them.
 */
#include "community/CDlgZRGrpSetting2.h"
#include "core/CKQTextLimits.h"
#include "controls/CKQPlainText.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CKQCommunityWidgets.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {
// The hidden column that holds a member's id in the lists made by memberList. addRow writes it,
// and moveRow and ids read it back, so the three must agree on the number.
constexpr int kIdColumn = 2;

QToolButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, bool blue = false)
{
    auto* l = new QLabel(text, parent);
    if (blue)
        l->setStyleSheet(QStringLiteral("color: blue;"));
    return l;
}

// A branch page's panel of controls and the label shown in its place while the group has
// no branch.
std::pair<QWidget*, QLabel*> branchPanel(QWidget* page, const QString& panelName, const QString& labelName)
{
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(page);
    panel->setObjectName(panelName);
    auto* label = new QLabel(page);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->hide();
    // Both widgets get the same stretch in one layout. A hidden widget takes no room there, so
    // whichever of the two showBranchPanels leaves visible fills the page.
    v->addWidget(panel, 1);
    v->addWidget(label, 1);
    return {panel, label};
}

// A bold maroon label for hints and results. The plain text format makes tags in a text appear as
// typed instead of being rendered.
QLabel* note(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: maroon;"));
    return l;
}
} // namespace

// The widgets are created first, then connected, and the lists are filled last, because the fill
// methods touch controls from several pages at once. Every bean, role or rule callback in the host
// may be left empty, so each is tested before it is called.
TDlgZRGrpSetting2::TDlgZRGrpSetting2(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_lang(lang)
    , m_model(model)
    , m_host(std::move(host))
    , m_rules(lang, model)
{
    setObjectName(QStringLiteral("DlgZRGrpSetting2"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.USGP_ST_DLGCAP);
    resize(780, 500);
    QWidget* c = Panel_SPF_ContBase;

    QWidget* left = pageColumn({lang.USGP_ST_DPMNGCAP, lang.USGP_ST_USCAP, lang.USGP_ST_BHADCAP, lang.USGP_ST_BHUSCAP,
                                lang.USGP_ST_BHADMCAP, lang.USGP_ST_BHRNMCAP, lang.USGP_MSG_SDGPCAP},
                               Plain);
    // The cast is unchecked, so pageColumn has to give its column a QVBoxLayout.
    static_cast<QVBoxLayout*>(left->layout())->setSpacing(1);
    pageStack(QStringLiteral("PgCtrl"));

    // Page 1: deputies.
    auto* p1 = new QWidget(PgCtrl_Pages);
    p1->setObjectName(QStringLiteral("TbSht_1"));
    auto* g1 = new QGridLayout(p1);
    LstVw_DM_AllUs = memberList(p1, QStringLiteral("LstVw_DM_AllUs"));
    LstVw_DM_Add = memberList(p1, QStringLiteral("LstVw_DM_Add"));
    LstVw_DM_Ndm = memberList(p1, QStringLiteral("LstVw_DM_Ndm"));
    LstVw_DM_Del = memberList(p1, QStringLiteral("LstVw_DM_Del"));
    SBtn_DpMng_TrsRight = button(p1, QStringLiteral("SBtn_DpMng_TrsRight"), QStringLiteral(">>"));
    SBtn_DpMng_TrsLeft = button(p1, QStringLiteral("SBtn_DpMng_TrsLeft"), QStringLiteral("<<"));
    SBtn_DpMng_TrsBtm = button(p1, QStringLiteral("SBtn_DpMng_TrsBtm"), QStringLiteral(">>"));
    SBtn_DpMng_TrsUp = button(p1, QStringLiteral("SBtn_DpMng_TrsUp"), QStringLiteral("<<"));
    SBtn_DpMng_Add = button(p1, QStringLiteral("SBtn_DpMng_Add"), lang.USGP_ST_DMADDBT);
    SBtn_DpMng_Del = button(p1, QStringLiteral("SBtn_DpMng_Del"), lang.USGP_ST_DMDELBT);
    LbEdt_SUser_Mng = new QLineEdit(p1);
    LbEdt_SUser_Mng->setObjectName(QStringLiteral("LbEdt_SUser_Mng"));
    SBtn_SUser_Mng = button(p1, QStringLiteral("SBtn_SUser_Mng"), lang.USGP_CAP_SRUSER);
    Label_DpMngSet_Note = note(p1, QStringLiteral("Label_DpMngSet_Note"));
    Label_DpMngSet_Note->setText(m_rules.deputyNote());
    auto* arrows1 = new QVBoxLayout;
    arrows1->addStretch();
    arrows1->addWidget(SBtn_DpMng_TrsRight);
    arrows1->addWidget(SBtn_DpMng_TrsLeft);
    arrows1->addStretch();
    arrows1->addWidget(SBtn_DpMng_TrsBtm);
    arrows1->addWidget(SBtn_DpMng_TrsUp);
    arrows1->addStretch();
    g1->addWidget(caption(p1, lang.USGP_ST_DMALLOTHER), 0, 0);
    g1->addWidget(caption(p1, lang.USGP_ST_DMADDLB, true), 0, 2);
    g1->addWidget(LstVw_DM_AllUs, 1, 0, 3, 1);
    g1->addLayout(arrows1, 1, 1, 3, 1);
    g1->addWidget(LstVw_DM_Add, 1, 2);
    g1->addWidget(SBtn_DpMng_Add, 2, 2, Qt::AlignRight);
    auto* ndm = new QHBoxLayout;
    auto* ndmL = new QVBoxLayout;
    ndmL->addWidget(caption(p1, lang.USGP_ST_DMNDMLB));
    ndmL->addWidget(LstVw_DM_Ndm);
    auto* delL = new QVBoxLayout;
    delL->addWidget(caption(p1, lang.USGP_ST_DMDELLB, true));
    delL->addWidget(LstVw_DM_Del);
    delL->addWidget(SBtn_DpMng_Del, 0, Qt::AlignRight);
    ndm->addLayout(ndmL);
    ndm->addLayout(delL);
    g1->addLayout(ndm, 3, 2);
    auto* s1 = new QHBoxLayout;
    s1->addWidget(LbEdt_SUser_Mng, 1);
    s1->addWidget(SBtn_SUser_Mng);
    g1->addLayout(s1, 4, 0);
    g1->addWidget(Label_DpMngSet_Note, 4, 2);
    g1->setColumnStretch(0, 2);
    g1->setColumnStretch(2, 3);

    // Page 2: removal of members.
    auto* p2 = new QWidget(PgCtrl_Pages);
    p2->setObjectName(QStringLiteral("TbSht_2"));
    auto* g2 = new QGridLayout(p2);
    LstVw_US_AllUs = memberList(p2, QStringLiteral("LstVw_US_AllUs"));
    LstVw_US_Del = memberList(p2, QStringLiteral("LstVw_US_Del"));
    SBtn_UsSet_TrsRight = button(p2, QStringLiteral("SBtn_UsSet_TrsRight"), QStringLiteral(">>"));
    SBtn_UsSet_TrsLeft = button(p2, QStringLiteral("SBtn_UsSet_TrsLeft"), QStringLiteral("<<"));
    SBtn_TickOffUser = button(p2, QStringLiteral("SBtn_TickOffUser"), lang.USGP_ST_USDELBT);
    LbEdt_SUser_Nrm = new QLineEdit(p2);
    LbEdt_SUser_Nrm->setObjectName(QStringLiteral("LbEdt_SUser_Nrm"));
    SBtn_SUser_Nrm = button(p2, QStringLiteral("SBtn_SUser_Nrm"), lang.USGP_CAP_SRUSER);
    auto* arrows2 = new QVBoxLayout;
    arrows2->addStretch();
    arrows2->addWidget(SBtn_UsSet_TrsRight);
    arrows2->addWidget(SBtn_UsSet_TrsLeft);
    arrows2->addStretch();
    g2->addWidget(caption(p2, lang.USGP_ST_USALLLB), 0, 0);
    g2->addWidget(caption(p2, lang.USGP_ST_USDELLB, true), 0, 2);
    g2->addWidget(LstVw_US_AllUs, 1, 0);
    g2->addLayout(arrows2, 1, 1);
    g2->addWidget(LstVw_US_Del, 1, 2);
    auto* s2 = new QHBoxLayout;
    s2->addWidget(LbEdt_SUser_Nrm, 1);
    s2->addWidget(SBtn_SUser_Nrm);
    g2->addLayout(s2, 2, 0);
    g2->addWidget(SBtn_TickOffUser, 2, 2, Qt::AlignRight);
    g2->setColumnStretch(0, 1);
    g2->setColumnStretch(2, 1);

    // Page 3: creating and deleting branches.
    auto* p3 = new QWidget(PgCtrl_Pages);
    p3->setObjectName(QStringLiteral("TbSht_3"));
    auto* v3 = new QVBoxLayout(p3);
    LstVw_BAD_All = new QTreeWidget(p3);
    LstVw_BAD_All->setObjectName(QStringLiteral("LstVw_BAD_All"));
    LstVw_BAD_All->setRootIsDecorated(false);
    LstVw_BAD_All->setHeaderLabels(
        {lang.USGP_ST_BHCPID, lang.USGP_ST_BHCPNAME, lang.USGP_ST_BHCPCHSTYPE, lang.USGP_ST_BHCPLEVEL});
    LstVw_BAD_All->header()->setDefaultAlignment(Qt::AlignCenter);
    LstVw_BAD_All->setColumnWidth(0, 60);
    LstVw_BAD_All->setColumnWidth(1, 210);
    LstVw_BAD_All->setColumnWidth(2, 140);
    Edit_BAD_Name = new QLineEdit(p3);
    Edit_BAD_Name->setObjectName(QStringLiteral("Edit_BAD_Name"));
    CBox_BAD_ChsTp = new QComboBox(p3);
    CBox_BAD_ChsTp->setObjectName(QStringLiteral("CBox_BAD_ChsTp"));
    CBox_BAD_ChsTp->addItems({lang.CAP_CPGO, lang.CAP_CPCCHS, lang.CAP_CPICHS});
    CBox_BAD_Level = new QComboBox(p3);
    CBox_BAD_Level->setObjectName(QStringLiteral("CBox_BAD_Level"));
    CBox_BAD_Level->addItems({lang.USGP_LEVEL_1, lang.USGP_LEVEL_2, lang.USGP_LEVEL_3, lang.USGP_LEVEL_4});
    SBtn_Bch_Add = button(p3, QStringLiteral("SBtn_Bch_Add"), lang.USGP_ST_BHAODADDBT);
    SBtn_Bch_Del = button(p3, QStringLiteral("SBtn_Bch_Del"), lang.USGP_ST_BHAODDELBT);
    Label_BchAddOrDel_Note = note(p3, QStringLiteral("Label_BchAddOrDel_Note"));
    auto* top3 = new QHBoxLayout;
    top3->addWidget(caption(p3, lang.USGP_ST_BHAODALL));
    top3->addStretch();
    top3->addWidget(SBtn_Bch_Del);
    v3->addLayout(top3);
    v3->addWidget(LstVw_BAD_All, 1);
    v3->addWidget(caption(p3, lang.USGP_ST_BHAODADDLB, true));
    auto* add3 = new QHBoxLayout;
    add3->addWidget(Edit_BAD_Name, 1);
    add3->addWidget(caption(p3, lang.USGP_ST_BHAODCHSTP));
    add3->addWidget(CBox_BAD_ChsTp);
    add3->addWidget(caption(p3, lang.USGP_ST_BHAODLEVEL));
    add3->addWidget(CBox_BAD_Level);
    add3->addWidget(SBtn_Bch_Add);
    v3->addLayout(add3);
    v3->addWidget(Label_BchAddOrDel_Note);

    // Page 4: members of a branch.
    auto* p4 = new QWidget(PgCtrl_Pages);
    p4->setObjectName(QStringLiteral("TbSht_4"));
    std::tie(Pnl_BhUsSet, Label_BHNo_BUsSet) =
        branchPanel(p4, QStringLiteral("Pnl_BhUsSet"), QStringLiteral("Label_BHNo_BUsSet"));
    // The controls below are created as children of p4, but this layout belongs to Pnl_BhUsSet and
    // moves them under that panel. Hiding the panel therefore hides them all together, while the
    // label for a group without branches stays a direct child of the page. Pages 5 and 6 rely on
    // the same thing.
    auto* g4 = new QGridLayout(Pnl_BhUsSet);
    CBox_BHUS_Sel = new QComboBox(p4);
    CBox_BHUS_Sel->setObjectName(QStringLiteral("CBox_BHUS_Sel"));
    LstVw_BHUS_All = memberList(p4, QStringLiteral("LstVw_BHUS_All"));
    LstVw_BHUS_Add = memberList(p4, QStringLiteral("LstVw_BHUS_Add"));
    LstVw_BHUS_Ndm = memberList(p4, QStringLiteral("LstVw_BHUS_Ndm"));
    LstVw_BHUS_Del = memberList(p4, QStringLiteral("LstVw_BHUS_Del"));
    SBtn_BHUS_TrsRight = button(p4, QStringLiteral("SBtn_BHUS_TrsRight"), QStringLiteral(">>"));
    SBtn_BHUS_TrsLeft = button(p4, QStringLiteral("SBtn_BHUS_TrsLeft"), QStringLiteral("<<"));
    SBtn_BHUS_TrsBtm = button(p4, QStringLiteral("SBtn_BHUS_TrsBtm"), QStringLiteral(">>"));
    SBtn_BHUS_TrsUp = button(p4, QStringLiteral("SBtn_BHUS_TrsUp"), QStringLiteral("<<"));
    SBtn_BhUser_Add = button(p4, QStringLiteral("SBtn_BhUser_Add"), lang.USGP_ST_BHUSADDBT);
    SBtn_BhUser_Del = button(p4, QStringLiteral("SBtn_BhUser_Del"), lang.USGP_ST_BHUSDELBT);
    LbEdt_SUser_Brh = new QLineEdit(p4);
    LbEdt_SUser_Brh->setObjectName(QStringLiteral("LbEdt_SUser_Brh"));
    SBtn_SUser_Brh = button(p4, QStringLiteral("SBtn_SUser_Brh"), lang.USGP_CAP_SRUSER);
    Label_BHUS_ScoreNote = note(p4, QStringLiteral("Label_BHUS_ScoreNote"));
    Label_BhUsSet_Note = note(p4, QStringLiteral("Label_BhUsSet_Note"));
    Label_BhUsSet_Note->setText(
        KQFillTemplate(lang.USGP_MSG_BCHUSERLIMITNOTE, {QString::number(TKQGrpSettingRules::BranchMembersLimit)}));
    auto* sel4 = new QHBoxLayout;
    sel4->addWidget(caption(p4, lang.USGP_ST_BHUSSEL));
    sel4->addWidget(CBox_BHUS_Sel, 1);
    g4->addLayout(sel4, 0, 0, 1, 3);
    g4->addWidget(caption(p4, lang.USGP_ST_BHUSALLLB), 1, 0);
    g4->addWidget(caption(p4, lang.USGP_ST_BHUSADDLB, true), 1, 2);
    g4->addWidget(LstVw_BHUS_All, 2, 0, 3, 1);
    auto* arrows4 = new QVBoxLayout;
    arrows4->addStretch();
    arrows4->addWidget(SBtn_BHUS_TrsRight);
    arrows4->addWidget(SBtn_BHUS_TrsLeft);
    arrows4->addStretch();
    arrows4->addWidget(SBtn_BHUS_TrsBtm);
    arrows4->addWidget(SBtn_BHUS_TrsUp);
    arrows4->addStretch();
    g4->addLayout(arrows4, 2, 1, 3, 1);
    g4->addWidget(LstVw_BHUS_Add, 2, 2);
    g4->addWidget(SBtn_BhUser_Add, 3, 2, Qt::AlignRight);
    auto* cur4 = new QHBoxLayout;
    auto* curL = new QVBoxLayout;
    curL->addWidget(caption(p4, lang.USGP_ST_BHUSNMD));
    curL->addWidget(LstVw_BHUS_Ndm);
    auto* leaveL = new QVBoxLayout;
    leaveL->addWidget(caption(p4, lang.USGP_ST_BHUSDELLB, true));
    leaveL->addWidget(LstVw_BHUS_Del);
    leaveL->addWidget(SBtn_BhUser_Del, 0, Qt::AlignRight);
    cur4->addLayout(curL);
    cur4->addLayout(leaveL);
    g4->addLayout(cur4, 4, 2);
    auto* s4 = new QHBoxLayout;
    s4->addWidget(LbEdt_SUser_Brh, 1);
    s4->addWidget(SBtn_SUser_Brh);
    g4->addLayout(s4, 5, 0);
    g4->addWidget(Label_BHUS_ScoreNote, 6, 0);
    g4->addWidget(Label_BhUsSet_Note, 5, 2);
    g4->setColumnStretch(0, 2);
    g4->setColumnStretch(2, 3);

    // Page 5: a branch's manager.
    auto* p5 = new QWidget(PgCtrl_Pages);
    p5->setObjectName(QStringLiteral("TbSht_5"));
    std::tie(Pnl_BchAdminSet, Label_BHNo_BAdmSet) =
        branchPanel(p5, QStringLiteral("Pnl_BchAdminSet"), QStringLiteral("Label_BHNo_BAdmSet"));
    auto* g5 = new QGridLayout(Pnl_BchAdminSet);
    CBox_BMG_Sel = new QComboBox(p5);
    CBox_BMG_Sel->setObjectName(QStringLiteral("CBox_BMG_Sel"));
    LstVw_BMG_NUsList = memberList(p5, QStringLiteral("LstVw_BMG_NUsList"));
    LstVw_BMG_NAdm = memberList(p5, QStringLiteral("LstVw_BMG_NAdm"));
    // This list holds one manager at most, so its height is capped and the member list above gets
    // the room.
    LstVw_BMG_NAdm->setMaximumHeight(90);
    SBtn_BMG_TrsBtm = button(p5, QStringLiteral("SBtn_BMG_TrsBtm"), QStringLiteral("v"));
    SBtn_BMG_TrsUp = button(p5, QStringLiteral("SBtn_BMG_TrsUp"), QStringLiteral("^"));
    SBtn_BhAdmin_Set = button(p5, QStringLiteral("SBtn_BhAdmin_Set"), lang.USGP_ST_BHADMSETBT);
    Label_BchAdminSet_Note = note(p5, QStringLiteral("Label_BchAdminSet_Note"));
    auto* sel5 = new QHBoxLayout;
    sel5->addWidget(caption(p5, lang.USGP_ST_BHUSSEL));
    sel5->addWidget(CBox_BMG_Sel, 1);
    g5->addLayout(sel5, 0, 0);
    g5->addWidget(caption(p5, lang.USGP_ST_BHUSNMD), 1, 0);
    g5->addWidget(LstVw_BMG_NUsList, 2, 0);
    auto* arrows5 = new QHBoxLayout;
    arrows5->addStretch();
    arrows5->addWidget(SBtn_BMG_TrsBtm);
    arrows5->addWidget(SBtn_BMG_TrsUp);
    arrows5->addStretch();
    g5->addLayout(arrows5, 3, 0);
    g5->addWidget(caption(p5, lang.USGP_ST_BHADMCP, true), 4, 0);
    g5->addWidget(LstVw_BMG_NAdm, 5, 0);
    auto* set5 = new QHBoxLayout;
    set5->addWidget(Label_BchAdminSet_Note, 1);
    set5->addWidget(SBtn_BhAdmin_Set);
    g5->addLayout(set5, 6, 0);

    // Page 6: renaming.
    auto* p6 = new QWidget(PgCtrl_Pages);
    p6->setObjectName(QStringLiteral("TbSht_6"));
    std::tie(Pnl_BhRenNm, Label_BHNo_BRenNm) =
        branchPanel(p6, QStringLiteral("Pnl_BhRenNm"), QStringLiteral("Label_BHNo_BRenNm"));
    auto* g6 = new QGridLayout(Pnl_BhRenNm);
    CBox_BHNM_Sel = new QComboBox(p6);
    CBox_BHNM_Sel->setObjectName(QStringLiteral("CBox_BHNM_Sel"));
    Edit_BHNM_NewM = new QLineEdit(p6);
    Edit_BHNM_NewM->setObjectName(QStringLiteral("Edit_BHNM_NewM"));
    SBtn_BhRenM_Set = button(p6, QStringLiteral("SBtn_BhRenM_Set"), lang.USGP_ST_BHNNMBT);
    g6->addWidget(caption(p6, lang.USGP_ST_BHUSSEL), 0, 0);
    g6->addWidget(CBox_BHNM_Sel, 0, 1);
    g6->addWidget(caption(p6, lang.USGP_ST_BHNNMLB), 1, 0);
    g6->addWidget(Edit_BHNM_NewM, 1, 1);
    g6->addWidget(SBtn_BhRenM_Set, 2, 1, Qt::AlignRight);
    g6->setColumnStretch(1, 1);
    g6->setRowStretch(3, 1);

    // Page 7: group mail.
    auto* p7 = new QWidget(PgCtrl_Pages);
    p7->setObjectName(QStringLiteral("TbSht_7"));
    auto* g7 = new QGridLayout(p7);
    Edt_Sd_Title = new QLineEdit(lang.UMIL_NOTI, p7);
    Edt_Sd_Title->setObjectName(QStringLiteral("Edt_Sd_Title"));
    // The caption beside the field tells the user the same limit of 30, so change both together. A
    // preset title longer than this is cut by the call.
    Edt_Sd_Title->setMaxLength(30);
    RhEdt_MsgGpSd = new QTextEdit(p7);
    RhEdt_MsgGpSd->setObjectName(QStringLiteral("RhEdt_MsgGpSd"));
    RhEdt_MsgGpSd->setAcceptRichText(false);
    // QTextEdit has no length limit of its own, so the text is cut after each change. With 205
    // characters, setPlainText stores the first 200 and raises textChanged again; that inner run
    // finds 200 and does nothing, which ends the recursion. Setting the text puts the cursor at
    // the start, so it is moved to the end for further typing. A paste in the middle pushes the
    // tail out, not the pasted part.
    connect(RhEdt_MsgGpSd, &QTextEdit::textChanged, this, [this] {
        const QString t = RhEdt_MsgGpSd->toPlainText();
        if (t.size() > 200) {
            RhEdt_MsgGpSd->setPlainText(t.left(200));
            RhEdt_MsgGpSd->moveCursor(QTextCursor::End);
        }
    });
    Chk_MailSdCur = new QCheckBox(lang.UMIL_GPMNT1, p7);
    Chk_MailSdCur->setObjectName(QStringLiteral("Chk_MailSdCur"));
    Chk_MailSdCur->setChecked(true);
    SBtn_MsgGpSd = button(p7, QStringLiteral("SBtn_MsgGpSd"), lang.USGP_MSG_DOSND);
    Lbl_MsgGpSd_Nt = note(p7, QStringLiteral("Lbl_MsgGpSd_Nt"));
    // Worked out once, from the fee values in the window's own copy of the host. The member keeps
    // the text because the label is later reused for the result of a sending.
    gpmail_sdnt_val = m_rules.mailFeeNote(m_host.mailFree, m_host.mailFee, m_host.mailFeeText);
    KQSetPlainText(Lbl_MsgGpSd_Nt, gpmail_sdnt_val);
    auto* title7 = new QHBoxLayout;
    title7->addWidget(Edt_Sd_Title, 1);
    title7->addWidget(caption(p7, QStringLiteral(" ( ") + KQFillTemplate(lang.UMIL_INWD, {QStringLiteral("30")}) +
                                      QStringLiteral(" ) ")));
    g7->addWidget(caption(p7, lang.UMIL_TITE + QStringLiteral(" : ")), 0, 0);
    g7->addLayout(title7, 0, 1);
    g7->addWidget(caption(p7, lang.USGP_MSG_CNTCAP), 1, 0, Qt::AlignTop);
    g7->addWidget(RhEdt_MsgGpSd, 1, 1);
    auto* send7 = new QHBoxLayout;
    send7->addWidget(Chk_MailSdCur);
    send7->addStretch();
    send7->addWidget(SBtn_MsgGpSd);
    g7->addLayout(send7, 2, 1);
    g7->addWidget(Lbl_MsgGpSd_Nt, 3, 1);
    connect(SBtn_MsgGpSd, &QToolButton::clicked, this, [this] { dNtSnd_MultMail(); });

    // The order of these calls gives each page its index. It has to match the captions given to
    // pageColumn and the values of TKQGrpSettingRules::Page, because to_SetShow uses one number
    // for the button and for the page.
    PgCtrl_Pages->addWidget(p1);
    PgCtrl_Pages->addWidget(p2);
    PgCtrl_Pages->addWidget(p3);
    PgCtrl_Pages->addWidget(p4);
    PgCtrl_Pages->addWidget(p5);
    PgCtrl_Pages->addWidget(p6);
    PgCtrl_Pages->addWidget(p7);
    auto* h = new QHBoxLayout(c);
    h->addWidget(left);
    h->addWidget(PgCtrl_Pages, 1);
    left->setFixedWidth(190);

    // These buttons depend on a selected row or on rows already moved, and there are none yet. The
    // buttons for a new branch, renaming, searching and mail stay enabled, since their input is
    // checked when they are clicked.
    for (QToolButton* b : {SBtn_DpMng_TrsRight, SBtn_DpMng_TrsLeft, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp, SBtn_DpMng_Add,
                           SBtn_DpMng_Del, SBtn_UsSet_TrsRight, SBtn_UsSet_TrsLeft, SBtn_TickOffUser, SBtn_Bch_Del,
                           SBtn_BMG_TrsBtm, SBtn_BMG_TrsUp, SBtn_BhAdmin_Set, SBtn_BHUS_TrsRight, SBtn_BHUS_TrsLeft,
                           SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp, SBtn_BhUser_Add, SBtn_BhUser_Del})
        b->setEnabled(false);

    // Page 1: the candidates go right only within the limit of deputies.
    wirePair(LstVw_DM_AllUs, LstVw_DM_Add, SBtn_DpMng_TrsRight, SBtn_DpMng_TrsLeft);
    wirePair(LstVw_DM_Ndm, LstVw_DM_Del, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp);
    // This second handler on the same signal must be connected after wirePair. Qt runs slots in
    // the order of connection, so wirePair first enables the arrow for the selection and this one
    // turns it off again when no further deputy may be chosen.
    connect(LstVw_DM_AllUs, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_rules.canChooseDeputy(LstVw_DM_Add->topLevelItemCount()))
            SBtn_DpMng_TrsRight->setEnabled(false);
    });
    connect(SBtn_DpMng_TrsRight, &QToolButton::clicked, this, [this] {
        // The limit is tested again at the click, with the number of rows now waiting in
        // LstVw_DM_Add. At the limit the note's text is shown as a message and the row stays where
        // it is.
        if (!m_rules.canChooseDeputy(LstVw_DM_Add->topLevelItemCount())) {
            showMessage(Label_DpMngSet_Note->text());
            LstVw_DM_AllUs->clearSelection();
            SBtn_DpMng_TrsRight->setEnabled(false);
            return;
        }
        moveRow(LstVw_DM_AllUs, LstVw_DM_Add);
        SBtn_DpMng_Add->setEnabled(LstVw_DM_Add->topLevelItemCount() > 0);
    });
    connect(SBtn_DpMng_TrsLeft, &QToolButton::clicked, this, [this] {
        moveRow(LstVw_DM_Add, LstVw_DM_AllUs);
        SBtn_DpMng_Add->setEnabled(LstVw_DM_Add->topLevelItemCount() > 0);
    });
    connect(SBtn_DpMng_TrsBtm, &QToolButton::clicked, this, [this] {
        moveRow(LstVw_DM_Ndm, LstVw_DM_Del);
        SBtn_DpMng_Del->setEnabled(LstVw_DM_Del->topLevelItemCount() > 0);
    });
    connect(SBtn_DpMng_TrsUp, &QToolButton::clicked, this, [this] {
        moveRow(LstVw_DM_Del, LstVw_DM_Ndm);
        SBtn_DpMng_Del->setEnabled(LstVw_DM_Del->topLevelItemCount() > 0);
    });
    connect(SBtn_DpMng_Add, &QToolButton::clicked, this, [this] {
        const QStringList chosen = ids(LstVw_DM_Add);
        if (chosen.isEmpty()) {
            SBtn_DpMng_Add->setEnabled(false);
            return;
        }
        const QString refused = m_rules.checkAppoint(chosen);
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        // The page is locked only once a request has gone out. Without a bean nothing is sent, and
        // the choices stay in place and usable. usTypeSet_DpMng unlocks the page again.
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_AsDpMng(chosen);
            setEnabled_DpMnySet(false);
        }
    });
    connect(SBtn_DpMng_Del, &QToolButton::clicked, this, [this] {
        const QStringList chosen = ids(LstVw_DM_Del);
        if (chosen.isEmpty()) {
            SBtn_DpMng_Del->setEnabled(false);
            return;
        }
        // Revoking needs no check by m_rules, unlike appointing: the rows in LstVw_DM_Del came
        // from the list of present deputies.
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_RvkDpMng(chosen);
            setEnabled_DpMnySet(false);
        }
    });

    // Page 2.
    wirePair(LstVw_US_AllUs, LstVw_US_Del, SBtn_UsSet_TrsRight, SBtn_UsSet_TrsLeft);
    connect(SBtn_UsSet_TrsRight, &QToolButton::clicked, this, [this] {
        moveRow(LstVw_US_AllUs, LstVw_US_Del);
        SBtn_TickOffUser->setEnabled(LstVw_US_Del->topLevelItemCount() > 0);
    });
    connect(SBtn_UsSet_TrsLeft, &QToolButton::clicked, this, [this] {
        moveRow(LstVw_US_Del, LstVw_US_AllUs);
        SBtn_TickOffUser->setEnabled(LstVw_US_Del->topLevelItemCount() > 0);
    });
    connect(SBtn_TickOffUser, &QToolButton::clicked, this, [this] {
        const QStringList chosen = ids(LstVw_US_Del);
        if (chosen.isEmpty()) {
            SBtn_TickOffUser->setEnabled(false);
            return;
        }
        // checkTickOff sees the whole selection at once, so one refusal holds back the entire
        // request and leaves the chosen rows as they are.
        const QString refused = m_rules.checkTickOff(chosen);
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_TickOffUser(chosen);
            setEnabled_UserSet(false);
        }
    });
    connect(SBtn_SUser_Mng, &QToolButton::clicked, this, [this] { search(LbEdt_SUser_Mng, LstVw_DM_AllUs); });
    connect(SBtn_SUser_Nrm, &QToolButton::clicked, this, [this] { search(LbEdt_SUser_Nrm, LstVw_US_AllUs); });

    // Page 3.
    LstVw_BAD_All->header()->setSectionsClickable(true);
    connect(LstVw_BAD_All->header(), &QHeaderView::sectionClicked, this, [this](int c) { sortBranches(c); });
    connect(LstVw_BAD_All, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_Bch_Del->setEnabled(!LstVw_BAD_All->selectedItems().isEmpty()); });
    connect(SBtn_Bch_Add, &QToolButton::clicked, this, [this] {
        const QString name = Edit_BAD_Name->text().trimmed();
        const QString refused = m_rules.checkNewBranch(name);
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            // The kind is sent as the plain index of the box, while levels count from 1. Choosing
            // the first kind and the second level thus sends 0 and 2. Reordering either box's
            // items would change what is sent.
            b->dSnd_GnGrp_CrtNewBranch(name, CBox_BAD_ChsTp->currentIndex(), CBox_BAD_Level->currentIndex() + 1);
            setEnabled_BchAddOrDel(false);
            // The waiting text stays on the label until setEnabled_BchAddOrDel(true) clears it.
            Label_BchAddOrDel_Note->setText(m_lang.USGP_MSG_DATAUPDWTRSP);
        }
    });
    connect(SBtn_Bch_Del, &QToolButton::clicked, this, [this] {
        // A tree can keep a current item when nothing is selected, so both are tested before the
        // row counts as chosen.
        QTreeWidgetItem* it = LstVw_BAD_All->currentItem();
        if (!it || LstVw_BAD_All->selectedItems().isEmpty())
            return;
        bool ok = false;
        const qint32 id = it->text(0).toInt(&ok);
        // The row's first column is the branch id as text. If the id cannot be read or m_rules no
        // longer knows the branch, the row is out of date: it is removed from the list and no
        // request is made.
        if (!ok || !m_rules.SMap_BnchInfo.contains(id)) {
            delete it;
            LstVw_BAD_All->clearSelection();
            SBtn_Bch_Del->setEnabled(false);
            return;
        }
        const QString refused = m_rules.checkDeleteBranch(id);
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_DelBranch(id);
            setEnabled_BchAddOrDel(false);
            Label_BchAddOrDel_Note->setText(m_lang.USGP_MSG_DATAUPDWTRSP);
        }
    });

    // Page 4: whether a member may be chosen to join is one rule for enabling the arrow
    // and for taking its click.
    wirePair(LstVw_BHUS_Ndm, LstVw_BHUS_Del, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp);
    // Choosing another branch reloads all four lists, so members moved but not yet sent go back to
    // where the model has them.
    connect(CBox_BHUS_Sel, &QComboBox::currentIndexChanged, this, [this] { rebuildMembersPage(); });
    connect(LstVw_BHUS_All, &QTreeWidget::itemSelectionChanged, this, [this] {
        QTreeWidgetItem* it = LstVw_BHUS_All->selectedItems().isEmpty() ? nullptr : LstVw_BHUS_All->currentItem();
        const KQUsGrp_GUser* u = it ? m_model.getUserRcd(it->text(kIdColumn)) : nullptr;
        // This also runs when the selection is cleared; u is then null, which empties the score
        // note and disables the arrow. wirePair is not used for this pair, because here a selected
        // row alone is not enough: the rules for joining decide as well.
        Label_BHUS_ScoreNote->setText(u ? m_rules.scoreNote(*u, m_branch) : QString());
        SBtn_BHUS_TrsRight->setEnabled(u && joinRefusal().isEmpty());
        if (u) {
            LstVw_BHUS_Add->clearSelection();
            SBtn_BHUS_TrsLeft->setEnabled(false);
        }
    });
    connect(LstVw_BHUS_Add, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool sel = !LstVw_BHUS_Add->selectedItems().isEmpty();
        SBtn_BHUS_TrsLeft->setEnabled(sel);
        if (sel) {
            LstVw_BHUS_All->clearSelection();
            SBtn_BHUS_TrsRight->setEnabled(false);
        }
    });
    connect(SBtn_BHUS_TrsRight, &QToolButton::clicked, this, [this] { chooseToJoin(); });
    // Shared by the three arrows that move rows without a check. Each request button is enabled
    // exactly while its list has rows. The lambda is captured by copy, since this local variable
    // ends with the constructor.
    const auto buttons4 = [this] {
        SBtn_BhUser_Add->setEnabled(LstVw_BHUS_Add->topLevelItemCount() > 0);
        SBtn_BhUser_Del->setEnabled(LstVw_BHUS_Del->topLevelItemCount() > 0);
    };
    connect(SBtn_BHUS_TrsLeft, &QToolButton::clicked, this, [this, buttons4] {
        moveRow(LstVw_BHUS_Add, LstVw_BHUS_All);
        SBtn_BHUS_TrsLeft->setEnabled(false);
        buttons4();
    });
    connect(SBtn_BHUS_TrsBtm, &QToolButton::clicked, this, [this, buttons4] {
        moveRow(LstVw_BHUS_Ndm, LstVw_BHUS_Del);
        SBtn_BHUS_TrsBtm->setEnabled(false);
        buttons4();
    });
    connect(SBtn_BHUS_TrsUp, &QToolButton::clicked, this, [this, buttons4] {
        moveRow(LstVw_BHUS_Del, LstVw_BHUS_Ndm);
        SBtn_BHUS_TrsUp->setEnabled(false);
        buttons4();
    });
    connect(SBtn_BhUser_Add, &QToolButton::clicked, this, [this] {
        const QStringList chosen = ids(LstVw_BHUS_Add);
        if (chosen.isEmpty()) {
            SBtn_BhUser_Add->setEnabled(false);
            return;
        }
        // The rows in LstVw_BHUS_Add are already part of branchRows(), so the comparison is with
        // the size after joining, and reaching the limit exactly is allowed.
        if (branchRows() > TKQGrpSettingRules::BranchMembersLimit) {
            showMessage(Label_BhUsSet_Note->text());
            return;
        }
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            // 0 stands for no branch. Here it is the source and the shown branch is the target;
            // the request for leaving passes the same two the other way round. The branch comes
            // from m_branch, the state the lists were built for.
            b->dSnd_GnGrp_MvUserToBranch(0, m_branch.bchid, chosen);
            setEnabled_BchUserSet(false);
        }
    });
    connect(SBtn_BhUser_Del, &QToolButton::clicked, this, [this] {
        const QStringList chosen = ids(LstVw_BHUS_Del);
        if (chosen.isEmpty()) {
            SBtn_BhUser_Del->setEnabled(false);
            return;
        }
        const QString refused = m_rules.checkLeave(chosen);
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_MvUserToBranch(m_branch.bchid, 0, chosen);
            setEnabled_BchUserSet(false);
        }
    });
    connect(SBtn_SUser_Brh, &QToolButton::clicked, this, [this] { search(LbEdt_SUser_Brh, LstVw_BHUS_All); });

    // Page 5: one manager at most; the set button sends the manager list's member (none:
    // the manager is revoked).
    connect(CBox_BMG_Sel, &QComboBox::currentIndexChanged, this, [this] { rebuildManagerPage(); });
    connect(LstVw_BMG_NUsList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool sel = !LstVw_BMG_NUsList->selectedItems().isEmpty();
        if (sel) {
            LstVw_BMG_NAdm->clearSelection();
            SBtn_BMG_TrsUp->setEnabled(false);
        }
        // The arrow down needs a selected member and an empty manager list. To replace a manager,
        // the present one must first be moved up.
        SBtn_BMG_TrsBtm->setEnabled(sel && LstVw_BMG_NAdm->topLevelItemCount() == 0);
    });
    connect(LstVw_BMG_NAdm, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool sel = !LstVw_BMG_NAdm->selectedItems().isEmpty();
        if (sel) {
            LstVw_BMG_NUsList->clearSelection();
            SBtn_BMG_TrsBtm->setEnabled(false);
        }
        SBtn_BMG_TrsUp->setEnabled(sel);
    });
    connect(SBtn_BMG_TrsBtm, &QToolButton::clicked, this, [this] {
        SBtn_BMG_TrsBtm->setEnabled(false);
        if (LstVw_BMG_NAdm->topLevelItemCount() == 0) {
            moveRow(LstVw_BMG_NUsList, LstVw_BMG_NAdm);
            // A move in either direction is what enables the set button. After a load it is off,
            // so a manager nobody has touched cannot be sent again by accident.
            SBtn_BhAdmin_Set->setEnabled(true);
        }
    });
    connect(SBtn_BMG_TrsUp, &QToolButton::clicked, this, [this] {
        SBtn_BMG_TrsUp->setEnabled(false);
        moveRow(LstVw_BMG_NAdm, LstVw_BMG_NUsList);
        SBtn_BhAdmin_Set->setEnabled(true);
    });
    connect(SBtn_BhAdmin_Set, &QToolButton::clicked, this, [this] {
        const QStringList mng = ids(LstVw_BMG_NAdm);
        // The check gives two separate answers. A message may be shown and the request still go
        // out, or the request may be stopped; send alone decides that.
        const auto check = m_rules.checkBranchManager(mng, LstVw_BMG_NUsList->topLevelItemCount());
        if (!check.message.isEmpty())
            showMessage(check.message);
        if (!check.send)
            return;
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_AsOrRvkBchMng(chosenBranch(CBox_BMG_Sel), mng.isEmpty() ? QString() : mng.first());
            setEnabled_BchAdminSet(false);
        }
    });

    // Page 6.
    connect(CBox_BHNM_Sel, &QComboBox::currentIndexChanged, this, [this] {
        // An id without a branch, including the -1 for an empty box, yields null here, and the
        // name field is then emptied.
        const KQUsGrp_GUnit* b = m_rules.SMap_BnchInfo.value(chosenBranch(CBox_BHNM_Sel));
        Edit_BHNM_NewM->setText(b ? b->gunit_name : QString());
    });
    connect(SBtn_BhRenM_Set, &QToolButton::clicked, this, [this] {
        const QString refused = m_rules.checkRename(Edit_BHNM_NewM->text());
        if (!refused.isEmpty()) {
            showMessage(refused);
            return;
        }
        if (CBox_BHNM_Sel->count() == 0)
            return;
        if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
            b->dSnd_GnGrp_RenBchName(chosenBranch(CBox_BHNM_Sel), Edit_BHNM_NewM->text().trimmed());
            setEnabled_BchReNMSet(false);
        }
    });

    // The first fill comes after all connections. fillSelectors goes last and also loads pages 4
    // and 5 and decides whether their panels or the labels for no branch are seen.
    rebuildPages12();
    fillBranches();
    fillSelectors();
}

// The id is kept as the item's data, not taken from its position, because positions shift when
// branches come and go. Without a selection the result is -1, which the bchid > 0 tests of the
// page rebuilds reject.
qint32 TDlgZRGrpSetting2::chosenBranch(QComboBox* box) const
{
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

// Refills the three branch boxes and keeps each one's chosen branch by id. It also rebuilds pages
// 4 and 5, so unsent moves there are dropped. Call it after m_rules has taken a change of the
// branches, because ids and names are read from there.
void TDlgZRGrpSetting2::fillSelectors()
{
    for (QComboBox* box : {CBox_BHUS_Sel, CBox_BMG_Sel, CBox_BHNM_Sel}) {
        const qint32 was = chosenBranch(box);
        // clear and addItem change the current index and would start a page rebuild in the middle
        // of the refill. With the signals blocked those handlers do not run, which is why the
        // rebuilds and the name field are done by hand after the loop.
        const QSignalBlocker block(box);
        box->clear();
        // Every id in branchOrder must have an entry in SMap_BnchInfo, since the pointer found for
        // it is used without a test.
        for (qint32 id : m_rules.branchOrder())
            box->addItem(m_rules.SMap_BnchInfo.value(id)->gunit_name, id);
        // Suppose branches 3, 5 and 8 were listed with 5 chosen. If 5 is still there it stays
        // chosen; if it was deleted, findData gives -1 and the first entry, 3, is taken. With no
        // branches left the index becomes -1.
        const int at = box->findData(was);
        box->setCurrentIndex(at >= 0 ? at : (box->count() ? 0 : -1));
    }
    rebuildMembersPage();
    rebuildManagerPage();
    const KQUsGrp_GUnit* b = m_rules.SMap_BnchInfo.value(chosenBranch(CBox_BHNM_Sel));
    Edit_BHNM_NewM->setText(b ? b->gunit_name : QString());
    showBranchPanels();
}

// Shows either the panel or the label on each of the three pages that need a branch. An empty text
// from noBranchText means the page can be used; otherwise the text, which can differ by page and
// for a deputy, takes the panel's place.
void TDlgZRGrpSetting2::showBranchPanels()
{
    const bool deputy = m_host.ownDeputy && m_host.ownDeputy();
    const std::tuple<QWidget*, QLabel*, TKQGrpSettingRules::Page> pages[] = {
        {Pnl_BhUsSet, Label_BHNo_BUsSet, TKQGrpSettingRules::BranchMembers},
        {Pnl_BchAdminSet, Label_BHNo_BAdmSet, TKQGrpSettingRules::BranchManager},
        {Pnl_BhRenNm, Label_BHNo_BRenNm, TKQGrpSettingRules::Rename}};
    for (const auto& [panel, label, page] : pages) {
        const QString none = m_rules.noBranchText(page, deputy);
        KQSetPlainText(label, none);
        label->setVisible(!none.isEmpty());
        panel->setVisible(none.isEmpty());
    }
}

// Splits the chosen branch's members by role: the manager goes to the lower list, the others to
// the upper one. The data comes straight from m_model, so the model must hold the new state before
// this is called. The last call leaves the page unlocked with nothing selected.
void TDlgZRGrpSetting2::rebuildManagerPage()
{
    LstVw_BMG_NUsList->clear();
    LstVw_BMG_NAdm->clear();
    const qint32 bchid = chosenBranch(CBox_BMG_Sel);
    if (bchid > 0)
        for (KQUsGrp_GUser* u : m_model.get_AllBnchUser(bchid))
            addRow(u->usType_IsBhMng() ? LstVw_BMG_NAdm : LstVw_BMG_NUsList, u);
    setEnabled_BchAdminSet(true);
}

// Takes the answer to a change of manager. The page is unlocked whichever branch the answer
// concerns, but its lists are reloaded only if that branch is still the chosen one.
void TDlgZRGrpSetting2::bch_BchAdminSet(qint32 bchid, const QString& previous, const QString& now)
{
    setEnabled_BchAdminSet(true);
    if (bchid == chosenBranch(CBox_BMG_Sel))
        rebuildManagerPage();
    Label_BchAdminSet_Note->setText(m_lang.USGP_MSG_BCHADMINSETOK);
    // With the same manager as before no role has changed, so pages 1 and 2 keep their rows and
    // any unsent choices. Otherwise m_rules must update its maps first, because rebuildPages12
    // reads them.
    if (previous == now)
        return;
    m_rules.bch_BchAdminSet(previous, now);
    rebuildPages12();
}

// Unlocks the page before looking at the id, so an unknown branch still leaves it usable. For a
// known one the boxes are refilled, which brings the new name into all three.
void TDlgZRGrpSetting2::bch_BchReName(qint32 bchid)
{
    setEnabled_BchReNMSet(true);
    if (!m_rules.SMap_BnchInfo.contains(bchid))
        return;
    fillSelectors();
}

// Used with false after sending and with true after an answer or a reload. The arrows and the set
// button are off in both cases: the selection is gone, and there is nothing new to send until a
// row is moved.
void TDlgZRGrpSetting2::setEnabled_BchAdminSet(bool on)
{
    CBox_BMG_Sel->setEnabled(on);
    LstVw_BMG_NUsList->setEnabled(on);
    LstVw_BMG_NAdm->setEnabled(on);
    LstVw_BMG_NUsList->clearSelection();
    LstVw_BMG_NAdm->clearSelection();
    SBtn_BMG_TrsBtm->setEnabled(false);
    SBtn_BMG_TrsUp->setEnabled(false);
    SBtn_BhAdmin_Set->setEnabled(false);
}

void TDlgZRGrpSetting2::setEnabled_BchReNMSet(bool on)
{
    CBox_BHNM_Sel->setEnabled(on);
    Edit_BHNM_NewM->setEnabled(on);
    SBtn_BhRenM_Set->setEnabled(on);
}

// Fits the window to the own user's roles before it is shown. It returns false when these roles
// leave no page or ask for closing; the window has then already been closed, so the caller has
// nothing to show.
bool TDlgZRGrpSetting2::to_SetShow()
{
    const auto pages = TKQGrpSettingRules::pagesFor(m_host.ownPlain && m_host.ownPlain(),
                                                    m_host.ownBranchManager && m_host.ownBranchManager(),
                                                    m_host.ownDeputy && m_host.ownDeputy());
    QList<int> shown;
    for (TKQGrpSettingRules::Page p : pages.visible)
        shown.append(p);
    // A branch manager sees only the own branch.
    const bool own = m_host.ownBranchManager && m_host.ownBranchManager();
    CBox_BHUS_Sel->setEnabled(!own);
    // Setting the index loads the own branch through the box's signal. If that branch is not in
    // the box, findData gives -1 and no branch is chosen.
    if (own && m_host.ownId)
        if (const KQUsGrp_GUser* me = m_model.getUserRcd(m_host.ownId()))
            CBox_BHUS_Sel->setCurrentIndex(CBox_BHUS_Sel->findData(me->guser_gunit));
    for (int i = 0; i < 7; ++i)
        tsbtn_list[i]->setVisible(shown.contains(i));
    showBranchPanels();
    if (pages.close || shown.isEmpty()) {
        close();
        return false;
    }
    // The page suggested by the rules is used only if its button is visible; otherwise the first
    // visible page opens.
    showPage(shown.contains(pages.selected) ? pages.selected : shown.first());
    return true;
}

// Each time the mail page is opened the fee note is put back, replacing the result of an earlier
// sending that dNtRec_GpMailRst left on the label.
void TDlgZRGrpSetting2::showPage(int page)
{
    if (page == TKQGrpSettingRules::GroupMail)
        KQSetPlainText(Lbl_MsgGpSd_Nt, gpmail_sdnt_val);
    TKQPagedDlg::showPage(page);
}

void TDlgZRGrpSetting2::showMessage(const QString& text)
{
    lastMessage = text;
    Show_NPMsgDlg(text);
}

QTreeWidget* TDlgZRGrpSetting2::memberList(QWidget* parent, const QString& name)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setColumnCount(3);
    l->setHeaderLabels({QString(), m_lang.CAP_USNICK, QString()});
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    // The first column is an empty margin; the id column is read, never shown.
    l->setColumnHidden(0, true);
    l->setColumnHidden(kIdColumn, true);
    // The last column is the hidden id, so stretching it would be of no use. Column 1 stretches
    // instead, and the nick gets the whole width.
    l->header()->setStretchLastSection(false);
    l->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    return l;
}

// Appends a row for u, which must not be null. The shown nick passes through KQShownText and may
// differ from the stored name, so code that needs the member goes by the id column. Members who
// are not online appear in gray.
void TDlgZRGrpSetting2::addRow(QTreeWidget* list, KQUsGrp_GUser* u)
{
    auto* it = new QTreeWidgetItem(list);
    it->setText(1, KQShownText(u->guser_name, KQNameShownMax));
    it->setText(kIdColumn, u->guser_id);
    it->setTextAlignment(1, Qt::AlignCenter);
    if (!u->guser_iscnt)
        it->setForeground(1, Qt::gray);
}

// Moves the selected row to the end of the other list. takeTopLevelItem hands the item over to
// this method, which must pass it on or delete it; it is deleted when the member has left the
// model in the meantime. Clearing the selection at the end makes the wired handlers switch the
// arrow off.
void TDlgZRGrpSetting2::moveRow(QTreeWidget* from, QTreeWidget* to)
{
    QTreeWidgetItem* it = from->currentItem();
    if (!it || from->selectedItems().isEmpty())
        return;
    from->takeTopLevelItem(from->indexOfTopLevelItem(it));
    if (m_model.getUserRcd(it->text(kIdColumn)))
        to->addTopLevelItem(it);
    else
        delete it;
    from->clearSelection();
}

QStringList TDlgZRGrpSetting2::ids(QTreeWidget* list)
{
    QStringList r;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        r.append(list->topLevelItem(i)->text(kIdColumn));
    return r;
}

// Keeps the selection in one of the two lists at a time, so at most one arrow is enabled. Clearing
// the other list raises its signal too, but that handler finds no selection and clears nothing, so
// the two do not call each other endlessly.
void TDlgZRGrpSetting2::wirePair(QTreeWidget* a, QTreeWidget* b, QToolButton* toB, QToolButton* toA)
{
    connect(a, &QTreeWidget::itemSelectionChanged, this, [a, b, toB, toA] {
        const bool sel = !a->selectedItems().isEmpty();
        toB->setEnabled(sel);
        if (sel) {
            b->clearSelection();
            toA->setEnabled(false);
        }
    });
    connect(b, &QTreeWidget::itemSelectionChanged, this, [a, b, toB, toA] {
        const bool sel = !b->selectedItems().isEmpty();
        toA->setEnabled(sel);
        if (sel) {
            a->clearSelection();
            toB->setEnabled(false);
        }
    });
}

// Online members first, the order kept otherwise.
static void fillSorted(const QMap<QString, KQUsGrp_GUser*>& from, const std::function<void(KQUsGrp_GUser*)>& add)
{
    // Two passes over the map, each in key order. With keys a, b and c, of which only a is
    // offline, the rows come out as b, c, a.
    for (KQUsGrp_GUser* u : from)
        if (u->guser_iscnt)
            add(u);
    for (KQUsGrp_GUser* u : from)
        if (!u->guser_iscnt)
            add(u);
}

// Reloads the lists of pages 1 and 2 from the maps in m_rules, so a hook has to update the rules
// before calling it. The lists of chosen members come out empty, which drops unsent choices on
// both pages, and both pages end up enabled.
void TDlgZRGrpSetting2::rebuildPages12()
{
    for (QTreeWidget* l : {LstVw_DM_AllUs, LstVw_DM_Add, LstVw_DM_Ndm, LstVw_DM_Del, LstVw_US_AllUs, LstVw_US_Del})
        l->clear();
    // An ordinary member is offered on both pages. Two items are made, because a tree item can
    // belong to one tree only.
    fillSorted(m_rules.SMap_NormUser, [this](KQUsGrp_GUser* u) {
        addRow(LstVw_DM_AllUs, u);
        addRow(LstVw_US_AllUs, u);
    });
    for (KQUsGrp_GUser* u : m_rules.SMap_DpMng)
        addRow(LstVw_DM_Ndm, u);
    setEnabled_DpMnySet(true);
    setEnabled_UserSet(true);
}

void TDlgZRGrpSetting2::addBranchRow(const KQUsGrp_GUnit& b)
{
    // The id in column 0 must remain a plain decimal number. sortBranches and the delete button
    // turn it back into an id, and bch_DelOne finds its row by comparing this text.
    auto* it = new QTreeWidgetItem(LstVw_BAD_All);
    // The same order as the items of CBox_BAD_ChsTp, whose index is sent as the kind of a new
    // branch. A kind outside 0 to 2 gets an empty text.
    const QString kinds[3] = {m_lang.CAP_CPGO, m_lang.CAP_CPCCHS, m_lang.CAP_CPICHS};
    it->setText(0, QString::number(b.gunit_id));
    it->setText(1, b.gunit_name);
    // The game kind's picture; its name where the picture is missing.
    const int kind = TKQZRUsGroupUtils::get_BchCheImgIdx(b);
    const QImage icon = m_host.treeIcon && kind >= 0 ? m_host.treeIcon(kind) : QImage();
    if (!icon.isNull())
        it->setIcon(2, QIcon(QPixmap::fromImage(icon)));
    else
        it->setText(2, b.gunit_chstype >= 0 && b.gunit_chstype < 3 ? kinds[b.gunit_chstype] : QString());
    it->setText(3, TKQZRUsGroupUtils::get_ZRGPBchLevelString(m_lang, b.gunit_level));
    for (int i = 0; i < 4; ++i)
        it->setTextAlignment(i, Qt::AlignCenter);
}

// Each click on a header turns the direction round, also when it is on a different column than
// before. With fewer than two rows nothing happens and the direction is kept.
void TDlgZRGrpSetting2::sortBranches(int column)
{
    if (LstVw_BAD_All->topLevelItemCount() < 2)
        return;
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    QList<KQUsGrp_GUnit*> order;
    // The list is taken from the rows as they stand, not from the map. Together with the stable
    // sort this keeps the earlier order among equals: after sorting by name and then by level,
    // branches of one level are still arranged by name. A row whose branch is gone from m_rules
    // drops out.
    for (int i = 0; i < LstVw_BAD_All->topLevelItemCount(); ++i)
        if (KQUsGrp_GUnit* b = m_rules.SMap_BnchInfo.value(LstVw_BAD_All->topLevelItem(i)->text(0).toInt()))
            order.append(b);
    std::stable_sort(order.begin(), order.end(), [this](const KQUsGrp_GUnit* a, const KQUsGrp_GUnit* b) {
        const int c = TKQGrpSettingRules::compareBranches(*a, *b, Comp_Sort);
        // Both directions use a strict comparison, so equal branches give false either way, as the
        // sort requires.
        return Sort_FQ ? c < 0 : c > 0;
    });
    LstVw_BAD_All->clear();
    for (const KQUsGrp_GUnit* b : order)
        addBranchRow(*b);
    LstVw_BAD_All->clearSelection();
}

void TDlgZRGrpSetting2::fillBranches()
{
    LstVw_BAD_All->clear();
    for (const KQUsGrp_GUnit* b : m_rules.SMap_BnchInfo)
        addBranchRow(*b);
    setEnabled_BchAddOrDel(true);
}

// Brings the members whose nick matches to the top of the list and makes the first row current,
// which also updates the arrows through the selection handlers. The comparison uses the nick as
// shown in the row.
void TDlgZRGrpSetting2::search(QLineEdit* edit, QTreeWidget* list)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        showMessage(m_lang.USGP_MSG_SRUSEMP);
        return;
    }
    // Up to three rows can be seen at a glance, so the search leaves such a list alone and shows
    // no message.
    if (list->topLevelItemCount() < 4)
        return;
    QStringList nicks;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        nicks.append(list->topLevelItem(i)->text(1));
    const QList<int> found = TKQGrpSettingRules::matches(nicks, text);
    QList<QTreeWidgetItem*> moved;
    // Rows are taken from the highest index down, so that removing one does not shift those still
    // to be taken; this needs the indexes in ascending order. For matches at 1 and 4, row 4 is
    // taken first and then row 1, and prepending restores their order before they go to the top.
    for (int i = int(found.size()) - 1; i >= 0; --i)
        moved.prepend(list->takeTopLevelItem(found[i]));
    list->insertTopLevelItems(0, moved);
    list->setCurrentItem(list->topLevelItem(0));
    if (found.isEmpty())
        showMessage(KQFillTemplate(m_lang.USGP_MSG_SRUSNUL, {text}));
}

// Adds a member who has just joined, if m_rules accepts the id. The rows are appended without a
// rebuild, so choices already made on pages 1 and 2 survive, but the newcomer stands last even
// when online. The model must already hold the member, as the record is used without a test.
void TDlgZRGrpSetting2::usNewUser_ComIn(const QString& usid)
{
    if (!m_rules.usNewUser_ComIn(usid))
        return;
    KQUsGrp_GUser* u = m_model.getUserRcd(usid);
    addRow(LstVw_DM_AllUs, u);
    addRow(LstVw_US_AllUs, u);
}

void TDlgZRGrpSetting2::usNewUser_DoDel(const QString& usid)
{
    m_rules.usNewUser_DoDel(usid);
    rebuildPages12();
}

// Takes the answer to appointing or revoking deputies; isset tells m_rules which of the two it
// was. An empty list means that no role changed: the page is unlocked with the chosen rows still
// in place, so the request can be sent again.
void TDlgZRGrpSetting2::usTypeSet_DpMng(const QStringList& usids, bool isset)
{
    if (usids.isEmpty()) {
        setEnabled_DpMnySet(true);
        return;
    }
    m_rules.usTypeSet_DpMng(usids, isset);
    rebuildPages12();
}

void TDlgZRGrpSetting2::usUser_Delete(const QStringList& usids)
{
    if (usids.isEmpty())
        return;
    // The rules drop the members first, then the rebuild takes their rows away and unlocks the
    // page that SBtn_TickOffUser locked.
    m_rules.usUser_Delete(usids);
    rebuildPages12();
}

// The row and the selectors are added only if m_rules took the branch as new, while the controls
// are unlocked in either case. The new row goes to the end of the list, whatever the present
// sorting.
void TDlgZRGrpSetting2::bch_AddOne(qint32 bchid)
{
    if (m_rules.bch_AddOne(bchid)) {
        addBranchRow(*m_rules.SMap_BnchInfo.value(bchid));
        fillSelectors();
    }
    setEnabled_BchAddOrDel(true);
}

void TDlgZRGrpSetting2::bch_DelOne(qint32 bchid)
{
    setEnabled_BchAddOrDel(true);
    // An id of 0 names no branch, so nothing was deleted and unlocking is all there is to do.
    if (bchid == 0)
        return;
    // The rules come first, because rebuildPages12 and fillSelectors below read the maps this call
    // changes. If the deleted branch was chosen in a selector, that selector falls back to the
    // first one left.
    m_rules.bch_DelOne(bchid);
    for (int i = 0; i < LstVw_BAD_All->topLevelItemCount(); ++i)
        if (LstVw_BAD_All->topLevelItem(i)->text(0) == QString::number(bchid)) {
            // Deleting a tree item also takes it out of its tree. The indexes after it shift, and
            // an id occurs once, so the loop stops here.
            delete LstVw_BAD_All->topLevelItem(i);
            break;
        }
    rebuildPages12();
    fillSelectors();
}

// Locks or unlocks page 1. The arrows are off either way, because the selections have been
// cleared. The two request buttons come back only if rows are still waiting in their lists, as
// after an answer that changed nothing.
void TDlgZRGrpSetting2::setEnabled_DpMnySet(bool on)
{
    for (QTreeWidget* l : {LstVw_DM_AllUs, LstVw_DM_Add, LstVw_DM_Ndm, LstVw_DM_Del}) {
        l->setEnabled(on);
        l->clearSelection();
    }
    for (QToolButton* b : {SBtn_DpMng_TrsRight, SBtn_DpMng_TrsBtm})
        b->setEnabled(false);
    SBtn_DpMng_TrsLeft->setEnabled(false);
    SBtn_DpMng_TrsUp->setEnabled(false);
    SBtn_DpMng_Add->setEnabled(on && LstVw_DM_Add->topLevelItemCount() > 0);
    SBtn_DpMng_Del->setEnabled(on && LstVw_DM_Del->topLevelItemCount() > 0);
}

void TDlgZRGrpSetting2::setEnabled_UserSet(bool on)
{
    for (QTreeWidget* l : {LstVw_US_AllUs, LstVw_US_Del}) {
        l->setEnabled(on);
        l->clearSelection();
    }
    SBtn_UsSet_TrsRight->setEnabled(false);
    SBtn_UsSet_TrsLeft->setEnabled(false);
    SBtn_TickOffUser->setEnabled(on && LstVw_US_Del->topLevelItemCount() > 0);
}

// The delete button stays off even on unlocking, as it needs a selected branch. The note is
// cleared on unlocking only, so the waiting text set after a request is not wiped.
void TDlgZRGrpSetting2::setEnabled_BchAddOrDel(bool on)
{
    LstVw_BAD_All->setEnabled(on);
    Edit_BAD_Name->setEnabled(on);
    LstVw_BAD_All->clearSelection();
    SBtn_Bch_Add->setEnabled(on);
    SBtn_Bch_Del->setEnabled(false);
    if (on)
        Label_BchAddOrDel_Note->clear();
}

// The number of members the branch is counted with: those chosen to join, those who stay and those
// marked to leave. With 3 to join, 10 staying and 2 leaving it is 15. The leavers count because
// their places are free only after the leave request is answered.
int TDlgZRGrpSetting2::branchRows() const
{
    return LstVw_BHUS_Add->topLevelItemCount() + LstVw_BHUS_Ndm->topLevelItemCount() +
           LstVw_BHUS_Del->topLevelItemCount();
}

// Three kinds of result: "-" when no member known to the model is selected, an empty string when
// the selected one may join, and otherwise the reason to show. The selection handler treats the
// first and the last alike and keeps the arrow off.
QString TDlgZRGrpSetting2::joinRefusal() const
{
    QTreeWidgetItem* it = LstVw_BHUS_All->selectedItems().isEmpty() ? nullptr : LstVw_BHUS_All->currentItem();
    const KQUsGrp_GUser* u = it ? m_model.getUserRcd(it->text(kIdColumn)) : nullptr;
    return u ? m_rules.checkJoinMember(*u, m_branch, branchRows()) : QStringLiteral("-");
}

void TDlgZRGrpSetting2::chooseToJoin()
{
    const QString refused = joinRefusal();
    // Nobody is selected, so there is no reason to show and the click is ignored.
    if (refused == QLatin1String("-"))
        return;
    if (!refused.isEmpty()) {
        showMessage(refused);
        return;
    }
    moveRow(LstVw_BHUS_All, LstVw_BHUS_Add);
    SBtn_BHUS_TrsRight->setEnabled(false);
    SBtn_BhUser_Add->setEnabled(true);
}

// Reloads page 4 for the branch in its box. The branch's state is worked out first and kept in
// m_branch, which the score note, the joining check and both requests use, so they all refer to
// the branch whose members are listed.
void TDlgZRGrpSetting2::rebuildMembersPage()
{
    const TKQZRContestDftRuleObj* rules = m_host.rules ? m_host.rules() : nullptr;
    // Used when the host supplies no contest rules. Being static, it is built once and then shared
    // by later calls.
    static const TKQZRContestDftRuleObj shipped{QString()};
    m_branch = m_rules.branchState(chosenBranch(CBox_BHUS_Sel), rules ? *rules : shipped);
    for (QTreeWidget* l : {LstVw_BHUS_All, LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del})
        l->clear();
    fillSorted(m_rules.SMap_BchUser, [this](KQUsGrp_GUser* u) { addRow(LstVw_BHUS_All, u); });
    if (m_branch.bchid > 0)
        for (KQUsGrp_GUser* u : m_model.get_AllBnchUser(m_branch.bchid))
            addRow(LstVw_BHUS_Ndm, u);
    Label_BHUS_ScoreNote->clear();
    // Comes after the lists are filled, because the state of the request buttons depends on the
    // number of rows in them.
    setEnabled_BchUserSet(true);
}

// Called after members have moved into or out of a branch. Both pages that list branch members are
// reloaded, and they read the members from m_model, so the model must have made the move before
// this call.
void TDlgZRGrpSetting2::bch_BchUsMoveToOther(const QStringList& usids, qint32 src, qint32)
{
    m_rules.bch_BchUsMoveToOther(usids, src);
    rebuildMembersPage();
    rebuildManagerPage();
}

void TDlgZRGrpSetting2::setEnabled_BchUserSet(bool on)
{
    // A branch manager may not switch to another branch, so the box stays off for that role even
    // when the page is unlocked. Otherwise each reload would undo what to_SetShow set.
    CBox_BHUS_Sel->setEnabled(on && !(m_host.ownBranchManager && m_host.ownBranchManager()));
    for (QTreeWidget* l : {LstVw_BHUS_All, LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del}) {
        l->setEnabled(on);
        l->clearSelection();
    }
    for (QToolButton* b : {SBtn_BHUS_TrsRight, SBtn_BHUS_TrsLeft, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp})
        b->setEnabled(false);
    SBtn_BhUser_Add->setEnabled(on && LstVw_BHUS_Add->topLevelItemCount() > 0);
    SBtn_BhUser_Del->setEnabled(on && LstVw_BHUS_Del->topLevelItemCount() > 0);
}

// Sends one mail to many members. The checks run in order and stop at the first failure: first the
// number of receivers and the fee, then the title, then the content. Nothing is locked until the
// request has been accepted.
void TDlgZRGrpSetting2::dNtSnd_MultMail()
{
    const QList<KQUsGrp_GUser*> to =
        Chk_MailSdCur->isChecked() ? m_model.get_GroupAllUser_InPt() : m_model.get_GroupAllUser(false);
    // The receivers are counted before the check, because the rules weigh their number, the free
    // count and the fee against the group's fund.
    const QString refused =
        m_rules.checkGroupMail(int(to.size()), m_host.mailFree, m_host.mailFee, m_model.group_mnycount);
    if (!refused.isEmpty()) {
        showMessage(refused);
        return;
    }
    const QString title = Edt_Sd_Title->text().trimmed();
    if (title.isEmpty()) {
        showMessage(KQFillTemplate(m_lang.MSG_DATAEP_ERRIPT,
                                   {QStringLiteral("【 ") + m_lang.UMIL_TITE + QStringLiteral(" 】")}));
        return;
    }
    bool hasText = false;
    const QString text = TKQGoUtilsWidgets::get_RchEditLinesString(RhEdt_MsgGpSd, hasText);
    if (!hasText) {
        showMessage(KQFillTemplate(m_lang.MSG_DATAEP_ERRIPT,
                                   {QStringLiteral("【 ") + m_lang.SMIL_CONT + QStringLiteral(" 】")}));
        return;
    }
    // Two parallel lists: the id and the nick of a receiver stand at the same position and must be
    // filled together. The local name ids hides the method of that name in this block.
    QStringList ids, nicks;
    for (const KQUsGrp_GUser* u : to) {
        ids << u->guser_id;
        nicks << u->guser_name;
    }
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    // Locks all pages, not just the mail page, and only if the bean reports that the mail went
    // out. dNtRec_GpMailRst unlocks them.
    if (b && b->dSnd_GrpMultMail(title, text, ids, nicks))
        PgCtrl_Pages->setEnabled(false);
}

// Unlocks the pages whatever the result code says, then replaces the fee note with the result. The
// host's error text is passed along if it offers one, otherwise an empty string.
void TDlgZRGrpSetting2::dNtRec_GpMailRst(qint32 retcode, qint32 csmcount)
{
    PgCtrl_Pages->setEnabled(true);
    Lbl_MsgGpSd_Nt->setText(
        m_rules.mailResultText(retcode, csmcount, m_host.mailError ? m_host.mailError(retcode) : QString()));
}

// The host is told last, after the base class has dealt with the event, and whether or not the
// event was accepted. This also happens when to_SetShow closes the window itself.
void TDlgZRGrpSetting2::closeEvent(QCloseEvent* e)
{
    TKQPagedDlg::closeEvent(e);
    if (m_host.closed)
        m_host.closed();
}
