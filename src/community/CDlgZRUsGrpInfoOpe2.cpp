/*
 * Fills a three-page window about groups: the applications received by the own group, the list of
 * groups, and a search with an application to join. The host's role number decides which page
 * buttons show, and iniData_ToShow applies it before it fills the rows. Rows carry just texts and
 * a user id, so a selection handler looks the group or application up again in the referenced
 * models when it shows a detail. User actions run through m_rules, which hands back an error text
 * or the group, and then go out through the bean that the host supplies. Group and application
 * models are held by reference and must outlive the window.
 */
#include "community/CDlgZRUsGrpInfoOpe2.h"
#include "core/CKQTextLimits.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CKQCommunityWidgets.h"
#include "controls/CKQListColumns.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Role under which column 0 of an application row keeps the applicant's user id; the row functions
// below find their rows by it.
constexpr int kUserRole = Qt::UserRole;

// Builds a table whose column 0 is an empty strip one pixel wide, so the visible columns count
// from 1. Code that fills or reads rows uses those shifted numbers, and heads and widths describe
// columns 1 and up.
QTreeWidget* list(QWidget* parent, const QString& name, const QStringList& heads, const QList<int>& widths)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setColumnCount(int(heads.size()) + 1);
    l->setHeaderLabels(QStringList{QString()} + heads);
    // Has to come before the width of column 0: a header does not make a section narrower than its
    // minimum size, and the style's default minimum is well above one pixel.
    l->header()->setMinimumSectionSize(1);
    l->setColumnWidth(0, 1);
    // The widths shift by one as well: {225, 166} gives column 1 a width of 225 and column 2 a
    // width of 166.
    for (int i = 0; i < widths.size(); ++i)
        l->setColumnWidth(i + 1, widths[i]);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    KQListColumns::keepInside(l);
    return l;
}

// Makes a text box that takes plain text, so formatting is dropped from whatever is pasted into a
// writable one. Pass false for readOnly where the user types a note.
QTextEdit* memo(QWidget* parent, const QString& name, bool readOnly = true)
{
    auto* m = new QTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(readOnly);
    m->setAcceptRichText(false);
    return m;
}

// Replaces the whole text, including lines appended since the last call, and scrolls back to the
// top so that a long description starts at its first line.
void setLines(QTextEdit* m, const QStringList& lines)
{
    m->setPlainText(lines.join(QLatin1Char('\n')));
    m->verticalScrollBar()->setValue(0);
}
} // namespace

TDlgZRUsGrpInfoOpe2::TDlgZRUsGrpInfoOpe2(const TKQGOLangDic& lang, const TKQZRGroupListMng& groups,
                                         TKQZRGroupOpeInfoList& apps, THost host, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_lang(lang)
    , m_groups(groups)
    , m_apps(apps)
    , m_host(std::move(host))
    , m_rules(lang)
{
    setObjectName(QStringLiteral("DlgZRUsGrpInfoOpe2"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.USGP_LISTOPECAP);
    resize(720, 520);
    QWidget* c = Panel_SPF_ContBase;
    auto* top = new QHBoxLayout;
    top->setContentsMargins(7, 0, 0, 0);
    top->setSpacing(6);
    // The position in this array is also the page number that select receives, so captions,
    // buttons and pages have to stay in the same order.
    const QString caps[3] = {lang.USGP_TBAPPLSTCAP, lang.USGP_TBLISTCAP, lang.USGP_TBAPPCAP};
    for (int i = 0; i < 3; ++i) {
        SBtn_Top[i] = KQTextButton(c, QStringLiteral("SBtn_Top_%1").arg(i + 1), caps[i]);
        SBtn_Top[i]->setCheckable(true);
        connect(SBtn_Top[i], &QToolButton::clicked, this, [this, i] { select(i); });
        top->addWidget(SBtn_Top[i]);
    }
    top->addStretch();
    PgCtrl = new QStackedWidget(c);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));

    // Page 1: the applications the own group received.
    auto* p1 = new QWidget(PgCtrl);
    p1->setObjectName(QStringLiteral("TbSht_1"));
    auto* g1 = new QGridLayout(p1);
    LstVw_BeAppList =
        list(p1, QStringLiteral("LstVw_BeAppList"), {lang.USGP_JNVT_APPUSNICK, lang.USGP_JNVT_DTM}, {225, 166});
    Memo_VtOrAppClrInfo = memo(p1, QStringLiteral("Memo_VtOrAppClrInfo"));
    Memo_VtOrAppClrInfo->setMinimumWidth(280);
    Btn_RjctVtOrApp = KQTextButton(p1, QStringLiteral("Btn_RjctVtOrApp"), lang.USGP_BTNDSGAPP);
    Btn_AgreeVtOrApp = KQTextButton(p1, QStringLiteral("Btn_AgreeVtOrApp"), lang.USGP_BTNAGREEAPP);
    g1->addWidget(LstVw_BeAppList, 0, 0, 3, 1);
    g1->addWidget(KQPlainLabel(p1, QStringLiteral("Label_VtOrAppClrInfoCap"), lang.USGP_VTJNCLRIFCAP), 0, 1, 1, 2);
    g1->addWidget(Memo_VtOrAppClrInfo, 1, 1, 1, 2);
    g1->addWidget(Btn_RjctVtOrApp, 2, 1);
    g1->addWidget(Btn_AgreeVtOrApp, 2, 2);
    g1->setColumnStretch(0, 2);
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(2, 1);

    // Page 2: every group.
    auto* p2 = new QWidget(PgCtrl);
    p2->setObjectName(QStringLiteral("TbSht_2"));
    auto* h2 = new QHBoxLayout(p2);
    LstVw_GrpList = list(p2, QStringLiteral("LstVw_GrpList"),
                         {lang.USGP_GP_IDCAP, lang.USGP_GP_NAMECAP, lang.USGP_GP_LOGOCAP, lang.USGP_GP_USCOUNTCAP,
                          lang.USGP_GP_HONORCT, lang.USGP_GP_CRTUSNICICAP},
                         {40, 90, 40, 62, 68, 85});
    // Without clickable sections the header sends no sectionClicked, and the sort connected
    // further down would not run.
    LstVw_GrpList->header()->setSectionsClickable(true);
    LstVw_GrpList->setIconSize(QSize(24, 24));
    h2->addWidget(LstVw_GrpList, 3);
    auto* right = new QVBoxLayout;
    Pnl_GpIf_Dsc = new QWidget(p2);
    Pnl_GpIf_Dsc->setObjectName(QStringLiteral("Pnl_GpIf_Dsc"));
    auto* dsc = new QGridLayout(Pnl_GpIf_Dsc);
    dsc->setContentsMargins(0, 0, 0, 0);
    Img_GrpIcon = KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Img_GrpIcon"));
    Img_GrpIcon->setFixedSize(24, 24);
    Lbl_GpIf_GpNm = KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Lbl_GpIf_GpNm"));
    Lbl_GpIf_GpCrter = KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Lbl_GpIf_GpCrter"));
    Lbl_GpIf_GpCtTm = KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Lbl_GpIf_GpCtTm"));
    Memo_ZRGrpClrInfo = memo(Pnl_GpIf_Dsc, QStringLiteral("Memo_ZRGrpClrInfo"));
    dsc->addWidget(Img_GrpIcon, 0, 0);
    dsc->addWidget(Lbl_GpIf_GpNm, 0, 1, 1, 2);
    dsc->addWidget(KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Lbl_GpIf_GpCrter_Cap"), lang.USGP_GP_CRTUSNICICAP + "："),
                   1, 0, 1, 2);
    dsc->addWidget(Lbl_GpIf_GpCrter, 1, 2);
    dsc->addWidget(KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("Lbl_GpIf_GpCtTm_Cap"), lang.USGP_GP_CRTDATECAP + "："), 2,
                   0, 1, 2);
    dsc->addWidget(Lbl_GpIf_GpCtTm, 2, 2);
    dsc->addWidget(KQPlainLabel(Pnl_GpIf_Dsc, QStringLiteral("SLbl_GrpInfoCap"), lang.USGP_GP_DSCNOTECAP), 3, 0, 1, 3);
    dsc->addWidget(Memo_ZRGrpClrInfo, 4, 0, 1, 3);
    dsc->setColumnStretch(2, 1);
    // Note caption, note and button share one panel, so that set_UserOpeTypeShow can hide the
    // whole application part with a single call.
    Pnl_GpIf_Add = new QWidget(p2);
    Pnl_GpIf_Add->setObjectName(QStringLiteral("Pnl_GpIf_Add"));
    auto* add = new QVBoxLayout(Pnl_GpIf_Add);
    add->setContentsMargins(0, 0, 0, 0);
    Memo_AppInfo = memo(Pnl_GpIf_Add, QStringLiteral("Memo_AppInfo"), false);
    Memo_AppInfo->setFixedHeight(70);
    Btn_Gplist_AppJn = KQTextButton(Pnl_GpIf_Add, QStringLiteral("Btn_Gplist_AppJn"), lang.USGP_OPEAPPIN);
    add->addWidget(KQPlainLabel(Pnl_GpIf_Add, QStringLiteral("Label_AppGrpInfoCap"), lang.USGP_APPITDCLRCAP));
    add->addWidget(Memo_AppInfo);
    add->addWidget(Btn_Gplist_AppJn, 0, Qt::AlignRight);
    right->addWidget(Pnl_GpIf_Dsc, 1);
    right->addWidget(Pnl_GpIf_Add);
    h2->addLayout(right, 2);

    // Page 3: search and apply.
    auto* p3 = new QWidget(PgCtrl);
    p3->setObjectName(QStringLiteral("TbSht_3"));
    auto* g3 = new QGridLayout(p3);
    Edit_GrpIdOrName = new QLineEdit(p3);
    Edit_GrpIdOrName->setObjectName(QStringLiteral("Edit_GrpIdOrName"));
    RBtn_SrGp_Name = new QRadioButton(lang.USGP_JNVT_VTGPNAME, p3);
    RBtn_SrGp_Name->setObjectName(QStringLiteral("RBtn_SrGp_Name"));
    RBtn_SrGp_ID = new QRadioButton(lang.USGP_JNVT_VTGPID, p3);
    RBtn_SrGp_ID->setObjectName(QStringLiteral("RBtn_SrGp_ID"));
    RBtn_SrGp_Name->setChecked(true);
    Btn_SchGpInfo = KQTextButton(p3, QStringLiteral("Btn_SchGpInfo"), lang.USGP_APPGPSRCHCAP);
    SLbl_AppSrNote = KQPlainLabel(p3, QStringLiteral("SLbl_AppSrNote"));
    SLbl_AppSrNote->setWordWrap(true);
    SLbl_AppSrNote->setStyleSheet(QStringLiteral("color: maroon;"));
    LstVw_GpSrchList = list(p3, QStringLiteral("LstVw_GpSrchList"),
                            {lang.USGP_GP_IDCAP, lang.USGP_GP_LOGOCAP, lang.USGP_GP_NAMECAP}, {40, 40, 112});
    LstVw_GpSrchList->setIconSize(QSize(24, 24));
    Memo_App_GpSchInfo = memo(p3, QStringLiteral("Memo_App_GpSchInfo"));
    Pnl_SrGpIfBase = new QWidget(p3);
    Pnl_SrGpIfBase->setObjectName(QStringLiteral("Pnl_SrGpIfBase"));
    auto* found = new QGridLayout(Pnl_SrGpIfBase);
    found->setContentsMargins(0, 0, 0, 0);
    Img_GpSrch_Icon = KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Img_GpSrch_Icon"));
    Img_GpSrch_Icon->setFixedSize(24, 24);
    Lbl_GpSrch_GpName = KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpName"));
    Lbl_GpSrch_GpID = KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpID"));
    Lbl_GpSrch_GpCrt = KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpCrt"));
    found->addWidget(Img_GpSrch_Icon, 0, 0);
    found->addWidget(Lbl_GpSrch_GpName, 0, 1, 1, 2);
    found->addWidget(KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpIDCap"), lang.USGP_GP_IDCAP + "："), 1,
                     0, 1, 2);
    found->addWidget(Lbl_GpSrch_GpID, 1, 2);
    found->addWidget(
        KQPlainLabel(Pnl_SrGpIfBase, QStringLiteral("Lbl_GpSrch_GpCrtCap"), lang.USGP_GP_CRTUSNICICAP + "："), 2, 0, 1,
        2);
    found->addWidget(Lbl_GpSrch_GpCrt, 2, 2);
    found->setColumnStretch(2, 1);
    // Stays hidden until showFound has a group to put in it.
    Pnl_SrGpIfBase->hide();
    RdBtn_ApGpID = new QRadioButton(lang.USGP_JNVT_VTGPID, p3);
    RdBtn_ApGpID->setObjectName(QStringLiteral("RdBtn_ApGpID"));
    RdBtn_ApGpName = new QRadioButton(lang.USGP_JNVT_VTGPNAME, p3);
    RdBtn_ApGpName->setObjectName(QStringLiteral("RdBtn_ApGpName"));
    RdBtn_ApGpName->setChecked(true);
    // The search and the application choose their ways apart.
    auto* searchBy = new QButtonGroup(p3);
    searchBy->addButton(RBtn_SrGp_Name);
    searchBy->addButton(RBtn_SrGp_ID);
    auto* applyBy = new QButtonGroup(p3);
    applyBy->addButton(RdBtn_ApGpID);
    applyBy->addButton(RdBtn_ApGpName);
    // Checked once more because the four radio buttons share the parent p3. Until the groups exist
    // they exclude one another, so checking RdBtn_ApGpName above has unchecked this one. With the
    // two groups in place each pair keeps a choice of its own.
    RBtn_SrGp_Name->setChecked(true);
    RdBtn_ApGpName->setChecked(true);
    Edt_ApByNm = new QLineEdit(p3);
    Edt_ApByNm->setObjectName(QStringLiteral("Edt_ApByNm"));
    Memo_AppJnItd = memo(p3, QStringLiteral("Memo_AppJnItd"), false);
    Memo_AppJnItd->setFixedHeight(70);
    Btn_ToAppJn = KQTextButton(p3, QStringLiteral("Btn_ToAppJn"), lang.USGP_OPEAPPIN);
    auto* srch = new QHBoxLayout;
    srch->addWidget(KQPlainLabel(p3, QStringLiteral("Lbl_SrchGpInfo"), lang.USGP_APPGPSRCHCAP));
    srch->addWidget(RBtn_SrGp_Name);
    srch->addWidget(RBtn_SrGp_ID);
    srch->addWidget(Edit_GrpIdOrName, 1);
    srch->addWidget(Btn_SchGpInfo);
    g3->addLayout(srch, 0, 0, 1, 2);
    g3->addWidget(SLbl_AppSrNote, 1, 0, 1, 2);
    g3->addWidget(KQPlainLabel(p3, QStringLiteral("Label_AppGrpSrchRst"), lang.USGP_APPGPRST), 2, 0);
    g3->addWidget(LstVw_GpSrchList, 3, 0, 4, 1);
    g3->addWidget(Pnl_SrGpIfBase, 2, 1, 2, 1);
    g3->addWidget(Memo_App_GpSchInfo, 4, 1);
    // The group to join: how it is named, then its name or id on a line of its own, wide
    // enough for a group's name.
    auto* ap = new QVBoxLayout;
    auto* by = new QHBoxLayout;
    by->addWidget(KQPlainLabel(p3, QStringLiteral("Label_AppTpinCap"), lang.USGP_TBAPPCAP));
    by->addWidget(RdBtn_ApGpName);
    by->addWidget(RdBtn_ApGpID);
    by->addStretch();
    ap->addLayout(by);
    ap->addWidget(Edt_ApByNm);
    g3->addLayout(ap, 5, 1);
    auto* note = new QVBoxLayout;
    note->addWidget(KQPlainLabel(p3, QStringLiteral("Label_ToAppItdCap"), lang.USGP_APPITDCLRCAP + " : "));
    note->addWidget(Memo_AppJnItd);
    note->addWidget(Btn_ToAppJn, 0, Qt::AlignRight);
    g3->addLayout(note, 6, 1);
    g3->setColumnStretch(0, 1);
    g3->setColumnStretch(1, 1);

    // The order of adding sets the stack indexes 0, 1 and 2, which select uses for the page and
    // its button alike.
    PgCtrl->addWidget(p1);
    PgCtrl->addWidget(p2);
    PgCtrl->addWidget(p3);
    auto* v = new QVBoxLayout(c);
    v->addLayout(top);
    v->addWidget(PgCtrl, 1);

    connect(LstVw_BeAppList, &QTreeWidget::itemSelectionChanged, this, [this] { showAppDetail(); });
    connect(Btn_AgreeVtOrApp, &QToolButton::clicked, this, [this] { answer(true); });
    connect(Btn_RjctVtOrApp, &QToolButton::clicked, this, [this] { answer(false); });
    connect(LstVw_GrpList, &QTreeWidget::itemSelectionChanged, this, [this] { showGroupDetail(); });
    // The click just records the column and sorts; cmp_srt stays set, so a later refill through
    // ini_ZRGroupList sorts by the same column.
    connect(LstVw_GrpList->header(), &QHeaderView::sectionClicked, this, [this](int col) {
        cmp_srt = col;
        sortGroups();
    });
    connect(Btn_Gplist_AppJn, &QToolButton::clicked, this, [this] { applyFromList(); });
    connect(Btn_SchGpInfo, &QToolButton::clicked, this, [this] { search(); });
    connect(LstVw_GpSrchList, &QTreeWidget::itemSelectionChanged, this, [this] { showFound(); });
    // clicked comes from an actual click; the setChecked calls above do not send it, so building
    // the window moves no focus. Switching the way leaves the typed text as it is.
    for (QRadioButton* r : {RdBtn_ApGpID, RdBtn_ApGpName})
        connect(r, &QRadioButton::clicked, this, [this] {
            Edt_ApByNm->setEnabled(true);
            Edt_ApByNm->setFocus();
        });
    connect(Btn_ToAppJn, &QToolButton::clicked, this, [this] { applyFromSearch(); });
    // Nothing is selected yet. The detail functions enable these buttons again once a row is
    // chosen.
    Btn_AgreeVtOrApp->setEnabled(false);
    Btn_RjctVtOrApp->setEnabled(false);
    Btn_Gplist_AppJn->setEnabled(false);
}

// Loads the window from the host and both models. The role comes first, because the page choice
// depends on which top buttons it left unhidden. A host without opeType is treated as a viewer.
void TDlgZRUsGrpInfoOpe2::iniData_ToShow()
{
    set_UserOpeTypeShow(m_host.opeType ? m_host.opeType() : TKQGrpInfoOpeRules::Viewer);
    set_TopButtonAlign();
    ini_ZRGroupList(m_groups.get_GroupList());
    // Cleared here because ini_ZRGroupAppInfoList returns early on an empty list and would leave
    // old rows standing.
    LstVw_BeAppList->clear();
    if (m_apps.get_GpOpeIf_Count() > 0)
        ini_ZRGroupAppInfoList(m_apps.get_GroupOpeInfoList());
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // window has not been shown yet, and this test would then fail for an answerer too.
    if (!SBtn_Top[0]->isHidden()) {
        if (LstVw_BeAppList->topLevelItemCount() > 0) {
            // Making the first row current also selects it, and the selection signal fills the
            // detail through showAppDetail.
            LstVw_BeAppList->setCurrentItem(LstVw_BeAppList->topLevelItem(0));
            LstVw_BeAppList->scrollToItem(LstVw_BeAppList->topLevelItem(0));
        } else {
            Memo_VtOrAppClrInfo->clear();
        }
    }
}

// Maps the role to the parts on show: an answerer gets the page of received applications, an
// outsider the search page and the panel for applying from the list. The button of the group list
// is left alone, so there is a page for other roles too.
void TDlgZRUsGrpInfoOpe2::set_UserOpeTypeShow(int opetype)
{
    m_opeType = opetype;
    SBtn_Top[0]->setVisible(opetype == TKQGrpInfoOpeRules::Answerer);
    SBtn_Top[2]->setVisible(opetype == TKQGrpInfoOpeRules::Outsider);
    Pnl_GpIf_Add->setVisible(opetype == TKQGrpInfoOpeRules::Outsider);
    // Empties the rows on the window; the entries in m_apps remain.
    if (opetype == TKQGrpInfoOpeRules::Viewer)
        clrAll_BeAppLstItem();
}

// Opens the first page whose button is not hidden. For an answerer that is index 0; for an
// outsider button 0 is hidden, so the loop stops at index 1, the group list.
void TDlgZRUsGrpInfoOpe2::set_TopButtonAlign()
{
    for (int i = 0; i < 3; ++i)
        if (!SBtn_Top[i]->isHidden()) {
            select(i);
            return;
        }
}

// Sets the checked state of all three buttons anew, as no button group keeps them exclusive. A
// click on the button of the open page would otherwise toggle it off while its page stays in
// front.
void TDlgZRUsGrpInfoOpe2::select(int page)
{
    PgCtrl->setCurrentIndex(page);
    for (int i = 0; i < 3; ++i)
        SBtn_Top[i]->setChecked(i == page);
}

// Keeps the text in lastMessage before the dialog opens, so it can be read there as well.
void TDlgZRUsGrpInfoOpe2::showMessage(const QString& text)
{
    lastMessage = text;
    Show_NPMsgDlg(text);
}

// Rebuilds the group rows from the model's list. An empty list changes nothing: rows already shown
// stay.
void TDlgZRUsGrpInfoOpe2::ini_ZRGroupList(const QList<const KQUsGrp_GrpInfo*>& groups)
{
    if (groups.isEmpty())
        return;
    LstVw_GrpList->clear();
    for (const KQUsGrp_GrpInfo* g : groups) {
        auto* it = new QTreeWidgetItem(LstVw_GrpList);
        // Column 1 is more than display: rowGroup, sortGroups and applyFromList read the group's
        // id back from this text.
        it->setText(1, QString::number(g->zrgrp_id));
        it->setText(2, g->zrgrp_name);
        if (m_host.logo) {
            const QPixmap p = m_host.logo(g->zrgrp_imgidx);
            if (!p.isNull())
                it->setIcon(3, QIcon(p));
        }
        it->setText(4, QString::number(g->zrgrp_usercount));
        // The honour value is worked out from the group's championship data when the row is built,
        // so a later change in the model shows after the next refill.
        it->setText(5, QString::number(TKQGrpInfoOpeRules::championsOf(*g).honour()));
        it->setText(6, g->zrgrp_crtusname);
        for (int col = 2; col <= 6; ++col)
            it->setTextAlignment(col, Qt::AlignCenter);
    }
    sortGroups();
    // The detail is refreshed by hand because clearing an already empty selection sends no signal;
    // the hint to choose a group would then not appear.
    LstVw_GrpList->clearSelection();
    showGroupDetail();
}

// Sorts by taking the rows out, ordering the pointers and putting the same items back, so icons
// and alignment survive. Lists shorter than SortFrom keep their order.
void TDlgZRUsGrpInfoOpe2::sortGroups()
{
    const int n = LstVw_GrpList->topLevelItemCount();
    if (n < TKQGrpInfoOpeRules::SortFrom)
        return;
    // Rows are taken from the end so that the remaining indexes hold, and prepended to keep the
    // order: with three rows, 2, 1 and 0 are taken and the list reads 0, 1, 2.
    QList<QTreeWidgetItem*> rows;
    for (int i = n - 1; i >= 0; --i)
        rows.prepend(LstVw_GrpList->takeTopLevelItem(i));
    // The key is read back from the texts of columns 1, 4 and 5, the id, the member count and the
    // honour. Moving a column in ini_ZRGroupList means changing it here too.
    auto key = [](const QTreeWidgetItem* it) {
        return TKQGrpInfoOpeRules::rowKey(it->text(1), it->text(4), it->text(5));
    };
    const int col = cmp_srt;
    // The stable sort leaves rows that compare equal in their previous order. before has to be a
    // strict ordering, false for two equal keys, or the result of the sort is undefined.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return TKQGrpInfoOpeRules::before(col, key(a), key(b));
    });
    LstVw_GrpList->addTopLevelItems(rows);
}

// Finds the model's group for a row of the group list or the search list, which both hold the id
// in column 1. A null row or a text that is no number gives a null pointer, and callers take null
// as no group.
const KQUsGrp_GrpInfo* TDlgZRUsGrpInfoOpe2::rowGroup(QTreeWidgetItem* it) const
{
    bool ok = false;
    const qint32 id = it ? it->text(1).toInt(&ok) : 0;
    return ok ? m_groups.get_GroupInfo(id) : nullptr;
}

// Handles three cases: a group found fills the panel, a row whose group is not found leaves it
// blank, and no row at all shows the hint to select one.
void TDlgZRUsGrpInfoOpe2::showGroupDetail()
{
    const QList<QTreeWidgetItem*> sel = LstVw_GrpList->selectedItems();
    const KQUsGrp_GrpInfo* g = sel.isEmpty() ? nullptr : rowGroup(sel.first());
    Lbl_GpIf_GpNm->setText(g ? g->zrgrp_name : QString());
    Lbl_GpIf_GpCrter->setText(g ? g->zrgrp_crtusname : QString());
    Lbl_GpIf_GpCtTm->setText(g ? g->zrgrp_crtdate : QString());
    const QPixmap logo = g && m_host.logo ? m_host.logo(g->zrgrp_imgidx) : QPixmap();
    Img_GrpIcon->setPixmap(logo);
    Img_GrpIcon->setVisible(!logo.isNull());
    Btn_Gplist_AppJn->setEnabled(g != nullptr);
    if (g) {
        // Takes off the large maroon style that the hint below may have left on the memo.
        Memo_ZRGrpClrInfo->setStyleSheet(QString());
        setLines(Memo_ZRGrpClrInfo, m_rules.description(*g, false));
        return;
    }
    Memo_ZRGrpClrInfo->clear();
    if (sel.isEmpty()) {
        Memo_ZRGrpClrInfo->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 14pt;"));
        Memo_ZRGrpClrInfo->setPlainText(QStringLiteral("\n    ") + m_lang.USGP_MSG_SELGPTOCMIN);
    }
}

// Applies to the group of the selected row. The rules speak first; a message ends the attempt, and
// without a group or a bean it ends silently.
void TDlgZRUsGrpInfoOpe2::applyFromList()
{
    const QList<QTreeWidgetItem*> sel = LstVw_GrpList->selectedItems();
    if (sel.isEmpty())
        return;
    const TKQGrpInfoOpeRules::TApply r =
        m_rules.checkApplyFromList(m_groups, sel.first()->text(1), Memo_AppInfo->toPlainText());
    if (!r.error.isEmpty()) {
        showMessage(r.error);
        return;
    }
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    if (!r.group || !b)
        return;
    // ownId and ownNick are called without a test, so a host that supplies a bean has to supply
    // these two as well.
    b->dSnd_GnGrp_ToAppTkPIn(r.group->zrgrp_id, m_host.ownId(), m_host.ownNick(), Memo_AppInfo->toPlainText());
    // Blocks a second click for the same row; showGroupDetail enables the button again at the next
    // selection of a group.
    Btn_Gplist_AppJn->setEnabled(false);
    // The dated note goes below the description and lasts until setLines or clear replaces the
    // text.
    Memo_ZRGrpClrInfo->append(QString());
    Memo_ZRGrpClrInfo->append(QStringLiteral("===  ") + TKQGoUtils::get_NowDatetimeString() + QStringLiteral("  ==="));
    Memo_ZRGrpClrInfo->append(m_rules.sentNote(*r.group));
    Memo_ZRGrpClrInfo->verticalScrollBar()->setValue(Memo_ZRGrpClrInfo->verticalScrollBar()->maximum());
}

// Searches by name or by id and selects the first hit, which fills the detail through showFound.
// The trimmed text is written back, so the user sees exactly what was searched.
void TDlgZRUsGrpInfoOpe2::search()
{
    Pnl_SrGpIfBase->hide();
    const bool byName = RBtn_SrGp_Name->isChecked();
    Edit_GrpIdOrName->setText(Edit_GrpIdOrName->text().trimmed());
    const TKQGrpInfoOpeRules::TSearch r = m_rules.search(m_groups, byName, Edit_GrpIdOrName->text());
    SLbl_AppSrNote->setText(r.note);
    // Without a hit the note has already been set and the previous result rows stay in the list.
    if (r.found.isEmpty())
        return;
    LstVw_GpSrchList->clear();
    for (const KQUsGrp_GrpInfo* g : r.found) {
        auto* it = new QTreeWidgetItem(LstVw_GpSrchList);
        it->setText(1, QString::number(g->zrgrp_id));
        if (m_host.logo) {
            const QPixmap p = m_host.logo(g->zrgrp_imgidx);
            if (!p.isNull())
                it->setIcon(2, QIcon(p));
        }
        it->setText(3, g->zrgrp_name);
        it->setTextAlignment(3, Qt::AlignCenter);
    }
    LstVw_GpSrchList->setCurrentItem(LstVw_GpSrchList->topLevelItem(0));
    LstVw_GpSrchList->scrollToItem(LstVw_GpSrchList->topLevelItem(0));
}

// Shows the selected search result and copies it into both input fields. The panel is hidden first
// and shown at the very end, so a row whose group is not found leaves it hidden.
void TDlgZRUsGrpInfoOpe2::showFound()
{
    const QList<QTreeWidgetItem*> sel = LstVw_GpSrchList->selectedItems();
    if (sel.isEmpty()) {
        Memo_App_GpSchInfo->clear();
        Edt_ApByNm->clear();
        return;
    }
    Pnl_SrGpIfBase->hide();
    const KQUsGrp_GrpInfo* g = rowGroup(sel.first());
    if (!g) {
        Memo_App_GpSchInfo->clear();
        Edt_ApByNm->clear();
        return;
    }
    setLines(Memo_App_GpSchInfo, m_rules.description(*g, true));
    const QString id = QString::number(g->zrgrp_id);
    // Each field follows its own pair of radio buttons. For a group with id 12, applying by name
    // and searching by id puts the name here and 12 into the search field.
    Edt_ApByNm->setText(RdBtn_ApGpID->isChecked() ? id : g->zrgrp_name);
    Edit_GrpIdOrName->setText(RBtn_SrGp_ID->isChecked() ? id : g->zrgrp_name);
    Lbl_GpSrch_GpName->setText(g->zrgrp_name);
    Lbl_GpSrch_GpID->setText(id);
    Lbl_GpSrch_GpCrt->setText(g->zrgrp_crtusname);
    const QPixmap logo = m_host.logo ? m_host.logo(g->zrgrp_imgidx) : QPixmap();
    Img_GpSrch_Icon->setPixmap(logo);
    Img_GpSrch_Icon->setVisible(!logo.isNull());
    Pnl_SrGpIfBase->show();
}

// Applies to the group typed or copied into the field, so a result row need not be selected.
void TDlgZRUsGrpInfoOpe2::applyFromSearch()
{
    // Cut once, before the check, so that the text checked and the text sent are the same.
    const QString note = Memo_AppJnItd->toPlainText().left(TKQGrpInfoOpeRules::NoteLimit);
    const TKQGrpInfoOpeRules::TApply r =
        m_rules.checkApply(m_groups, RdBtn_ApGpID->isChecked(), Edt_ApByNm->text(), note);
    if (!r.error.isEmpty()) {
        showMessage(r.error);
        return;
    }
    if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr) {
        // r.group is used without a test: checkApply has to deliver a group whenever its error is
        // empty.
        b->dSnd_GnGrp_ToAppTkPIn(r.group->zrgrp_id, m_host.ownId(), m_host.ownNick(), note);
        SLbl_AppSrNote->setText(m_rules.sentNote(*r.group));
    }
}

// ---------------------------------------------------------------- applications

void TDlgZRUsGrpInfoOpe2::appRow(QTreeWidgetItem* it, const KQUsGrp_AppOrVteInfo& info)
{
    it->setText(1, KQShownText(info.zrapvt_user_nick, KQNameShownMax));
    it->setText(2, info.zrapvt_opedate);
    it->setTextAlignment(1, Qt::AlignCenter);
    it->setTextAlignment(2, Qt::AlignCenter);
    // The id, not the shown nickname, identifies the row for updating, removing and answering.
    it->setData(0, kUserRole, info.zrapvt_user_id);
}

// Replaces the rows in the model's order. An empty list returns before the clear, so a caller who
// wants an empty table clears it first.
void TDlgZRUsGrpInfoOpe2::ini_ZRGroupAppInfoList(const QList<const KQUsGrp_AppOrVteInfo*>& infos)
{
    if (infos.isEmpty())
        return;
    LstVw_BeAppList->clear();
    for (const KQUsGrp_AppOrVteInfo* a : infos)
        appRow(new QTreeWidgetItem(LstVw_BeAppList), *a);
}

// Keeps one row per applicant. With rows A and B, a new application from C gives C, A, B, while
// another one from B refreshes B's row where it stands.
void TDlgZRUsGrpInfoOpe2::add_OneNewAppInfo(const KQUsGrp_AppOrVteInfo& info)
{
    for (int i = 0; i < LstVw_BeAppList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = LstVw_BeAppList->topLevelItem(i);
        if (it->data(0, kUserRole).toString() == info.zrapvt_user_id) {
            appRow(it, info);
            // Changing a row's text sends no selection signal, so the detail is refreshed by hand.
            // It reads m_apps, which therefore has to hold the new application before this call.
            if (it->isSelected())
                showAppDetail();
            return;
        }
    }
    auto* it = new QTreeWidgetItem;
    appRow(it, info);
    LstVw_BeAppList->insertTopLevelItem(0, it);
}

// Removes the user's rows from the window and leaves m_apps alone. Going from the last row to the
// first keeps the indexes still to be visited valid.
void TDlgZRUsGrpInfoOpe2::del_AppInfoOf(const QString& usid)
{
    for (int i = LstVw_BeAppList->topLevelItemCount() - 1; i >= 0; --i)
        if (LstVw_BeAppList->topLevelItem(i)->data(0, kUserRole).toString() == usid)
            delete LstVw_BeAppList->takeTopLevelItem(i);
    showAppDetail();
}

void TDlgZRUsGrpInfoOpe2::clrAll_BeAppLstItem()
{
    LstVw_BeAppList->clear();
    showAppDetail();
}

// Matches the selected row to the model by user id. The loop does not stop at a match, so with two
// applications from one user the later one in the list is shown.
void TDlgZRUsGrpInfoOpe2::showAppDetail()
{
    const QList<QTreeWidgetItem*> sel = LstVw_BeAppList->selectedItems();
    QTreeWidgetItem* it = sel.isEmpty() ? nullptr : sel.first();
    const KQUsGrp_AppOrVteInfo* a = nullptr;
    if (it)
        for (const KQUsGrp_AppOrVteInfo* x : m_apps.get_GroupOpeInfoList())
            if (x->zrapvt_user_id == it->data(0, kUserRole).toString())
                a = x;
    // The buttons depend on the row, not on the model's entry: a row without an entry shows an
    // empty text but can still be answered.
    Btn_AgreeVtOrApp->setEnabled(it != nullptr);
    Btn_RjctVtOrApp->setEnabled(it != nullptr);
    if (a)
        setLines(Memo_VtOrAppClrInfo, m_rules.applicationText(*a));
    else
        Memo_VtOrAppClrInfo->clear();
}

// Sends the decision for the selected applicant, then drops that user's applications from the
// model and the row from the list.
void TDlgZRUsGrpInfoOpe2::answer(bool agree)
{
    Btn_AgreeVtOrApp->setEnabled(false);
    Btn_RjctVtOrApp->setEnabled(false);
    const QList<QTreeWidgetItem*> sel = LstVw_BeAppList->selectedItems();
    if (sel.isEmpty())
        return;
    QTreeWidgetItem* it = sel.first();
    // Copied out now because the id is needed for the model, while the row itself is deleted
    // before the end.
    const QString usid = it->data(0, kUserRole).toString();
    if (usid.isEmpty()) {
        delete it;
        return;
    }
    // The answer goes out and the application is done with at once: the server answers
    // nothing to it.
    if (TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr)
        b->dSnd_GnGrp_ToOpeRecOrJctApp(usid, agree);
    // The keys are gathered first and deleted afterwards, so no entry is removed while the loop is
    // still walking the model's list. A user with several entries loses them all.
    QStringList keys;
    for (const KQUsGrp_AppOrVteInfo* a : m_apps.get_GroupOpeInfoList())
        if (a->zrapvt_user_id == usid)
            keys << KQGroupOpeInfoKey(*a);
    for (const QString& key : std::as_const(keys))
        m_apps.del_OneGroupOpeInfo(key);
    // Deleting the item also takes it out of the tree. The tree may move its current row to a
    // neighbour, so the selection is cleared and the next answer needs a choice by the user.
    delete it;
    LstVw_BeAppList->clearSelection();
    showAppDetail();
}

// The base class handles the event first and the host hears of it last. Keep that call at the end:
// the host may let go of the window there, so no member should be used after it.
void TDlgZRUsGrpInfoOpe2::closeEvent(QCloseEvent* e)
{
    TKQDlgRpSkinIntface::closeEvent(e);
    if (m_host.closed)
        m_host.closed();
}
