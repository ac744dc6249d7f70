/*
 * Edits one registration limit of a contest in one of three modal dialogs: a grade range, a choice
 * of user groups or a list of named users. editLimit picks the dialog by csmctrgs_mark, loads the
 * limit, runs it and copies the result back only when it ends with 1. Each dialog keeps its
 * working data in m_edit, which does the checks, while the widgets display it and pass on input.
 * On OK the checked limit goes into rgslmtobj before done(1), and that order is what editLimit
 * relies on.
 */
#include "area/custom/CDlgCmRtLmtAsg.h"

#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
// When set, this takes over from exec for all three dialogs; it is shared by the whole program,
// not kept per dialog.
TDlgCmRtLmtBase::Runner g_runner = nullptr;

// Column 0 is squeezed to one pixel and its text left empty in every row, so the visible data
// starts at column 1. The last column takes the remaining width.
QTreeWidget* listView(const QString& name, const QStringList& header, QWidget* parent)
{
    auto* v = new QTreeWidget(parent);
    v->setObjectName(name);
    v->setHeaderLabels(header);
    v->setRootIsDecorated(false);
    v->header()->setMinimumSectionSize(1);
    v->setColumnWidth(0, 1);
    v->header()->setStretchLastSection(true);
    return v;
}
} // namespace

// Only a reference to lang is kept, so it must outlive the dialog.
TDlgCmRtLmtBase::TDlgCmRtLmtBase(const TKQGOLangDic& lang, const QString& title, QWidget* parent)
    : TSPanelSkinForm(parent)
    , m_lang(lang)
{
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_Title(title);
    setModal(true);
}

// Creates SLbl_Note and SBtnOK, so a dialog must call it before it connects or enables either of
// them. The stretch is for a dialog without a list to fill the spare height.
void TDlgCmRtLmtBase::addNoteAndOk(QVBoxLayout* v, bool stretch)
{
    v->addWidget(noteLabel(Panel_SPF_ContBase));
    if (stretch)
        v->addStretch(1);
    auto* bar = new QHBoxLayout;
    SBtnOK = new QPushButton(m_lang.CAP_OK, Panel_SPF_ContBase);
    SBtnOK->setObjectName(QStringLiteral("SBtnOK"));
    bar->addStretch(1);
    bar->addWidget(SBtnOK);
    v->addLayout(bar);
}

QLabel* TDlgCmRtLmtBase::noteLabel(QWidget* parent)
{
    SLbl_Note = new QLabel(parent);
    SLbl_Note->setObjectName(QStringLiteral("SLbl_Note"));
    SLbl_Note->setWordWrap(true);
    QFont f = SLbl_Note->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    SLbl_Note->setFont(f);
    SLbl_Note->setStyleSheet(QStringLiteral("color: maroon;"));
    // Reserves two lines so that a note appearing or growing to a second line doesn't shift the
    // layout: a line spacing of 18 gives 40. It is measured after setFont, because the bold,
    // larger font has other metrics.
    SLbl_Note->setMinimumHeight(2 * SLbl_Note->fontMetrics().lineSpacing() + 4);
    return SLbl_Note;
}

int TDlgCmRtLmtBase::run(TDlgCmRtLmtBase& dlg)
{
    // A runner gets the dialog untouched, before the window flag and the position are set, and its
    // return value counts as the dialog's result.
    if (g_runner)
        return g_runner(dlg);
    // Changing a window flag hides a window that is already visible, so this comes before exec
    // shows it.
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (QScreen* s = QGuiApplication::primaryScreen())
        dlg.move(centredIn(s->availableGeometry(), dlg.size()));
    return dlg.exec();
}

// Applies to every later run; a null runner brings back the normal exec.
void TDlgCmRtLmtBase::setRunner(Runner r)
{
    g_runner = r;
}

// Returns the dialog's result, or 2 without opening one when the mark is not 1, 2 or 3. The limit
// is both input and output, and any result but 1 leaves it as it was.
int TDlgCmRtLmtBase::editLimit(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rule, qint32 csmctype,
                               const TGroups& groups, TKQZRCsmCntRgsRstnInfo& limit, QWidget* parent)
{
    // The dialog is deleted on return even when it has a parent; its destructor takes it off the
    // parent's list of children, so it isn't deleted twice.
    std::unique_ptr<TDlgCmRtLmtBase> dlg;
    if (limit.csmctrgs_mark == 1) {
        auto* d = new TDlgCmRtLmtScrAsg(lang, parent);
        d->to_ShowAndSetData(&limit);
        dlg.reset(d);
    } else if (limit.csmctrgs_mark == 2) {
        // The groups are asked for only in this case; without a callback the dialog starts with an
        // empty list.
        auto* d = new TDlgCmRtLmtGrpAsg(lang, groups ? groups() : QList<TKQZRCsmLmtGrpEdit::TGroup>(), parent);
        d->to_ShowAndSetData(&limit);
        dlg.reset(d);
    } else if (limit.csmctrgs_mark == 3) {
        auto* d = new TDlgCmRtLmtUIdAsg(lang, rule, parent);
        d->to_ShowAndSetData(csmctype, &limit);
        dlg.reset(d);
    } else {
        return 2;
    }
    const int result = run(*dlg);
    // Only the mark and the description are copied, so the other fields of the caller's limit keep
    // their values.
    if (result == 1) {
        limit.csmctrgs_mark = dlg->rgslmtobj.csmctrgs_mark;
        limit.csmctrgs_dsc = dlg->rgslmtobj.csmctrgs_dsc;
    }
    return result;
}

// ---- grade range ----

TDlgCmRtLmtScrAsg::TDlgCmRtLmtScrAsg(const TKQGOLangDic& lang, QWidget* parent)
    : TDlgCmRtLmtBase(lang, lang.ZRCSMCT_RLM_TAGSCR, parent)
{
    setObjectName(QStringLiteral("DlgCmRtLmtScrAsg"));
    auto* v = new QVBoxLayout(Panel_SPF_ContBase);
    v->setContentsMargins(18, 12, 18, 12);
    auto* cap = new QLabel(lang.ZRCSMCT_RLM_SCRCAP, Panel_SPF_ContBase);
    cap->setObjectName(QStringLiteral("Lbl_Cap"));
    cap->setStyleSheet(QStringLiteral("color: blue;"));
    cap->setWordWrap(true);
    v->addWidget(cap);
    auto* g = new QGridLayout;
    Cbx_MinLev = new QComboBox(Panel_SPF_ContBase);
    Cbx_MaxLev = new QComboBox(Panel_SPF_ContBase);
    Cbx_MinLev->setObjectName(QStringLiteral("Cbx_MinLev"));
    Cbx_MaxLev->setObjectName(QStringLiteral("Cbx_MaxLev"));
    // Both boxes hold the same entries in the same order, so their indexes can be compared
    // directly and serve as the lowest and highest grade.
    const QStringList entries = TKQZRCsmLmtScrEdit::entries();
    Cbx_MinLev->addItems(entries);
    Cbx_MaxLev->addItems(entries);
    Cbx_MinLev->setCurrentIndex(0);
    // Starts with the widest range, from the first entry to the last.
    Cbx_MaxLev->setCurrentIndex(int(entries.size()) - 1);
    auto* lmin = new QLabel(lang.ZRCSMCT_RLM_MINLEV, Panel_SPF_ContBase);
    auto* lmax = new QLabel(lang.ZRCSMCT_RLM_MAXLEV, Panel_SPF_ContBase);
    lmin->setObjectName(QStringLiteral("Lbl_MinLev"));
    lmax->setObjectName(QStringLiteral("Lbl_MaxLev"));
    g->addWidget(lmin, 0, 0);
    g->addWidget(Cbx_MinLev, 0, 1);
    g->addWidget(lmax, 1, 0);
    g->addWidget(Cbx_MaxLev, 1, 1);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    addNoteAndOk(v, true);
    resize(420, 250);
    // Connected after the starting indexes are set and the OK button exists, since dochk_CmBxSel
    // uses that button and the note.
    connect(Cbx_MinLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::dochk_CmBxSel);
    connect(Cbx_MaxLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::dochk_CmBxSel);
    // Reads the boxes and checks once more, so a range that fails never reaches rgslmtobj. The
    // note is not shown here, because dochk_CmBxSel shows it on each change.
    connect(SBtnOK, &QPushButton::clicked, this, [this] {
        m_edit.lowest = Cbx_MinLev->currentIndex();
        m_edit.highest = Cbx_MaxLev->currentIndex();
        QString note;
        if (!m_edit.check(note))
            return;
        rgslmtobj = m_edit.confirm();
        done(1);
    });
}

// Without a limit a default one is loaded, so the dialog can be used for a new entry too.
void TDlgCmRtLmtScrAsg::to_ShowAndSetData(const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    m_edit.load(lmobj ? *lmobj : TKQZRCsmCntRgsRstnInfo{});
    rgslmtobj = m_edit.rgslmtobj;
    {
        // Unblocked, the first setCurrentIndex would run dochk_CmBxSel, which copies both boxes
        // back into m_edit. Loading 3 to 5 while the upper box stands at 20 would then overwrite
        // the highest with 20 before it is shown.
        const QSignalBlocker a(Cbx_MinLev), b(Cbx_MaxLev);
        Cbx_MinLev->setCurrentIndex(m_edit.lowest);
        Cbx_MaxLev->setCurrentIndex(m_edit.highest);
    }
    // The blocked signals left the note and the OK button out of date, so the check is run once by
    // hand.
    dochk_CmBxSel();
}

void TDlgCmRtLmtScrAsg::dochk_CmBxSel()
{
    // A box without a selection has index -1, which must not get into m_edit.
    if (Cbx_MinLev->currentIndex() < 0 || Cbx_MaxLev->currentIndex() < 0)
        return;
    m_edit.lowest = Cbx_MinLev->currentIndex();
    m_edit.highest = Cbx_MaxLev->currentIndex();
    QString note;
    SBtnOK->setEnabled(m_edit.check(note));
    SLbl_Note->setText(note);
}

// ---- user groups ----

TDlgCmRtLmtGrpAsg::TDlgCmRtLmtGrpAsg(const TKQGOLangDic& lang, QList<TKQZRCsmLmtGrpEdit::TGroup> groups,
                                     QWidget* parent)
    : TDlgCmRtLmtBase(lang, lang.ZRCSMCT_RLM_TAGGRP, parent)
    , m_groups(std::move(groups))
{
    setObjectName(QStringLiteral("DlgCmRtLmtGrpAsg"));
    QWidget* c = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(18, 12, 18, 12);
    auto* setcap = new QLabel(lang.ZRCSMCT_RLM_SETGP, c);
    setcap->setObjectName(QStringLiteral("Lbl_SetGpTpCap"));
    v->addWidget(setcap);
    RdBtn_All = new QRadioButton(c);
    RdBtn_Sel = new QRadioButton(c);
    RdBtn_All->setObjectName(QStringLiteral("RdBtn_All"));
    RdBtn_Sel->setObjectName(QStringLiteral("RdBtn_Sel"));
    RdBtn_All->setChecked(true);
    Lbl_AnyGrp = new QLabel(lang.ZRCSMCT_RLM_GRPANY, c);
    Lbl_AsgGrp = new QLabel(lang.ZRCSMCT_RLM_GRPASG, c);
    Lbl_AnyGrp->setObjectName(QStringLiteral("Lbl_AnyGrp"));
    Lbl_AsgGrp->setObjectName(QStringLiteral("Lbl_AsgGrp"));
    Lbl_AnyGrp->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    Lbl_AsgGrp->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // The radio buttons have no text of their own, so these labels stand in for it and eventFilter
    // passes clicks on them to the buttons.
    for (QLabel* l : {Lbl_AnyGrp, Lbl_AsgGrp}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    auto* choice = new QHBoxLayout;
    choice->addWidget(RdBtn_All);
    choice->addWidget(Lbl_AnyGrp);
    choice->addSpacing(20);
    choice->addWidget(RdBtn_Sel);
    choice->addWidget(Lbl_AsgGrp);
    choice->addStretch(1);
    v->addLayout(choice);
    const QStringList header = {QString(), lang.USGP_GP_IDCAP, lang.USGP_GP_NAMECAP};
    LstVw_GpAll = listView(QStringLiteral("LstVw_GpAll"), header, c);
    LstVw_GpSel = listView(QStringLiteral("LstVw_GpSel"), header, c);
    for (QTreeWidget* l : {LstVw_GpAll, LstVw_GpSel}) {
        l->setColumnWidth(1, 60);
        l->headerItem()->setTextAlignment(2, Qt::AlignHCenter);
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this, l] { rowSelected(l); });
    }
    Lbl_GpAll = new QLabel(lang.USGP_TBLISTCAP, c);
    Lbl_GpSel = new QLabel(lang.ZRCSMCT_RLM_GPLSTG, c);
    Lbl_GpAll->setObjectName(QStringLiteral("Lbl_GpAll"));
    Lbl_GpSel->setObjectName(QStringLiteral("Lbl_GpSel"));
    SBtn_TrsRgt = new QPushButton(QStringLiteral(">>"), c);
    SBtn_TrsLft = new QPushButton(QStringLiteral("<<"), c);
    SBtn_TrsRgt->setObjectName(QStringLiteral("SBtn_TrsRgt"));
    SBtn_TrsLft->setObjectName(QStringLiteral("SBtn_TrsLft"));
    auto* g = new QGridLayout;
    g->addWidget(Lbl_GpAll, 0, 0);
    g->addWidget(Lbl_GpSel, 0, 2);
    g->addWidget(LstVw_GpAll, 1, 0);
    auto* mv = new QVBoxLayout;
    mv->addStretch(1);
    mv->addWidget(SBtn_TrsRgt);
    mv->addWidget(SBtn_TrsLft);
    mv->addStretch(1);
    g->addLayout(mv, 1, 1);
    g->addWidget(LstVw_GpSel, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    v->addLayout(g, 1);
    addNoteAndOk(v, false);
    resize(620, 420);
    // The clicked signal comes from the user or from click(), not from setChecked, so
    // to_ShowAndSetData can set the buttons without running these handlers.
    connect(RdBtn_All, &QRadioButton::clicked, this, [this] {
        m_edit.anyGroup = true;
        doSetSk_RdBtnSel();
    });
    connect(RdBtn_Sel, &QRadioButton::clicked, this, [this] {
        m_edit.anyGroup = false;
        doSetSk_RdBtnSel();
    });
    connect(SBtn_TrsRgt, &QPushButton::clicked, this, [this] { move(true); });
    connect(SBtn_TrsLft, &QPushButton::clicked, this, [this] { move(false); });
    connect(SBtnOK, &QPushButton::clicked, this, &TDlgCmRtLmtGrpAsg::confirm);
    // Must come last, as it uses the lists, the arrows and the OK button created above.
    doSetSk_RdBtnSel();
}

// Releasing a mouse button on a label clicks its radio button, which changes the mode just as a
// direct click would. The event is consumed; all others go on to the base class.
bool TDlgCmRtLmtGrpAsg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == Lbl_AnyGrp || watched == Lbl_AsgGrp)) {
        (watched == Lbl_AnyGrp ? RdBtn_All : RdBtn_Sel)->click();
        return true;
    }
    return TDlgCmRtLmtBase::eventFilter(watched, event);
}

void TDlgCmRtLmtGrpAsg::to_ShowAndSetData(const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    // Only a limit with mark 2 is loaded; otherwise the dialog stays as constructed, with any
    // group allowed.
    if (!lmobj || lmobj->csmctrgs_mark != 2)
        return;
    m_edit.load(*lmobj, m_groups);
    rgslmtobj = m_edit.rgslmtobj;
    RdBtn_All->setChecked(m_edit.anyGroup);
    RdBtn_Sel->setChecked(!m_edit.anyGroup);
    fillLists();
    doSetSk_RdBtnSel();
}

// Rebuilds both lists in the order of m_edit, so a row number is also the index of its group
// there; move depends on this.
void TDlgCmRtLmtGrpAsg::fillLists()
{
    const auto fill = [](QTreeWidget* v, const QList<TKQZRCsmLmtGrpEdit::TGroup>& rows) {
        // Clearing a list with a selected row would otherwise call rowSelected in the middle of
        // the refill.
        const QSignalBlocker block(v);
        v->clear();
        for (const TKQZRCsmLmtGrpEdit::TGroup& g : rows)
            new QTreeWidgetItem(v, {QString(), QString::number(g.id), QStringLiteral("  ") + g.name});
    };
    fill(LstVw_GpAll, m_edit.others);
    fill(LstVw_GpSel, m_edit.chosen);
}

// Called after each change of mode. The lists are disabled but not emptied, so groups chosen
// earlier are still there when the user returns to the selection mode.
void TDlgCmRtLmtGrpAsg::doSetSk_RdBtnSel()
{
    const bool sel = !m_edit.anyGroup;
    for (QWidget* w : std::initializer_list<QWidget*>{LstVw_GpAll, LstVw_GpSel, Lbl_GpAll, Lbl_GpSel})
        w->setEnabled(sel);
    LstVw_GpAll->clearSelection();
    LstVw_GpSel->clearSelection();
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    SBtnOK->setEnabled(m_edit.okEnabled());
}

// Keeps the selection in one list at a time, so at most one arrow is enabled: the one leading away
// from the selected row.
void TDlgCmRtLmtGrpAsg::rowSelected(QTreeWidget* list)
{
    QTreeWidget* other = list == LstVw_GpAll ? LstVw_GpSel : LstVw_GpAll;
    const bool any = !list->selectedItems().isEmpty();
    if (any) {
        // Clearing the other list would call this method again for that list, so its signal is
        // held back.
        const QSignalBlocker block(other);
        other->clearSelection();
    }
    SBtn_TrsRgt->setEnabled(any && list == LstVw_GpAll);
    SBtn_TrsLft->setEnabled(any && list == LstVw_GpSel);
}

void TDlgCmRtLmtGrpAsg::move(bool toChosen)
{
    QTreeWidget* from = toChosen ? LstVw_GpAll : LstVw_GpSel;
    QTreeWidgetItem* it = from->currentItem();
    // A list can keep its current item after the selection is cleared, so being current is not
    // enough to move a group.
    if (!it || !it->isSelected())
        return;
    // Taken before fillLists, which deletes the item.
    const int row = from->indexOfTopLevelItem(it);
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    if (toChosen ? m_edit.moveToChosen(row) : m_edit.moveBack(row))
        fillLists();
    // Whether OK is allowed can depend on the chosen groups, so it is asked again after each move.
    SBtnOK->setEnabled(m_edit.okEnabled());
}

// The result is built in a local variable, so a refusal shows its note, keeps the dialog open and
// leaves rgslmtobj as it was.
void TDlgCmRtLmtGrpAsg::confirm()
{
    QString note;
    TKQZRCsmCntRgsRstnInfo out;
    if (!m_edit.confirm(out, note)) {
        SLbl_Note->setText(note);
        return;
    }
    rgslmtobj = out;
    done(1);
}

// ---- named users ----

TDlgCmRtLmtUIdAsg::TDlgCmRtLmtUIdAsg(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rule, QWidget* parent)
    : TDlgCmRtLmtBase(lang, lang.ZRCSMCT_RLM_TAGUID, parent)
    , m_rule(rule)
{
    setObjectName(QStringLiteral("DlgCmRtLmtUIdAsg"));
    QWidget* c = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(18, 12, 18, 12);
    auto* cap = new QLabel(lang.ZRCSMCT_RLM_UIDIPT, c);
    cap->setStyleSheet(QStringLiteral("color: blue;"));
    LbEdt_UsNick = new QLineEdit(c);
    LbEdt_UsNick->setObjectName(QStringLiteral("LbEdt_UsNick"));
    cap->setBuddy(LbEdt_UsNick);
    SBtnAdd = new QPushButton(lang.ZRCSMCT_RLM_UIDADD, c);
    SBtnDel = new QPushButton(lang.ZRCSMCT_RLM_UIDDEL, c);
    SBtnAdd->setObjectName(QStringLiteral("SBtnAdd"));
    SBtnDel->setObjectName(QStringLiteral("SBtnDel"));
    SBtnDel->setEnabled(false);
    auto* in = new QHBoxLayout;
    in->addWidget(cap);
    in->addWidget(LbEdt_UsNick, 1);
    in->addWidget(SBtnAdd);
    in->addWidget(SBtnDel);
    v->addLayout(in);
    LstVw_UsLst = listView(QStringLiteral("LstVw_UsLst"), {QString(), lang.CAP_USNICK}, c);
    // Several names can be selected and deleted in one step, unlike the group lists, which move
    // one row at a time.
    LstVw_UsLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstVw_UsLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(LstVw_UsLst, 1);
    addNoteAndOk(v, false);
    resize(460, 400);
    connect(SBtnAdd, &QPushButton::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);
    // Return in the input field adds the name, the same as the add button.
    connect(LbEdt_UsNick, &QLineEdit::returnPressed, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);
    connect(SBtnDel, &QPushButton::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnDelClick);
    connect(SBtnOK, &QPushButton::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnOKClick);
    connect(LstVw_UsLst, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtnDel->setEnabled(!LstVw_UsLst->selectedItems().isEmpty()); });
}

// The contest type and the rule go to m_edit along with the limit, and without a limit a default
// one is loaded.
void TDlgCmRtLmtUIdAsg::to_ShowAndSetData(qint32 csmctype, const TKQZRCsmCntRgsRstnInfo* lmobj)
{
    m_edit.load(csmctype, lmobj ? *lmobj : TKQZRCsmCntRgsRstnInfo{}, m_rule);
    rgslmtobj = m_edit.rgslmtobj;
    showState();
    // The list was filled with its signals blocked, so the selection handler that normally sets
    // this button did not run.
    SBtnDel->setEnabled(false);
}

// Redraws the list, note and OK button from m_edit after each change. Rows follow the order of
// m_edit.names, which is what lets SBtnDelClick pass row numbers as indexes.
void TDlgCmRtLmtUIdAsg::showState()
{
    {
        const QSignalBlocker block(LstVw_UsLst);
        LstVw_UsLst->clear();
        for (const QString& n : std::as_const(m_edit.names))
            new QTreeWidgetItem(LstVw_UsLst, {QString(), n});
    }
    SLbl_Note->setText(m_edit.note);
    SBtnOK->setEnabled(m_edit.okEnabled());
}

void TDlgCmRtLmtUIdAsg::SBtnAddClick()
{
    QString text = LbEdt_UsNick->text();
    m_edit.add(text);
    // The variable is written back, so the field shows whatever add leaves in it.
    LbEdt_UsNick->setText(text);
    showState();
}

void TDlgCmRtLmtUIdAsg::SBtnDelClick()
{
    SBtnDel->setEnabled(false);
    // All row numbers are collected before anything is removed. Deleting rows 0 and 2 one by one
    // would turn row 2 into row 1 after the first removal, and showState deletes the items
    // themselves.
    QList<int> rows;
    for (QTreeWidgetItem* it : LstVw_UsLst->selectedItems())
        rows << LstVw_UsLst->indexOfTopLevelItem(it);
    m_edit.remove(rows);
    showState();
}

void TDlgCmRtLmtUIdAsg::SBtnOKClick()
{
    TKQZRCsmCntRgsRstnInfo out;
    // On refusal the reason is in m_edit.note. OK then stays off until showState, run after an add
    // or a delete, asks m_edit again.
    if (!m_edit.confirm(out)) {
        SLbl_Note->setText(m_edit.note);
        SBtnOK->setEnabled(false);
        return;
    }
    rgslmtobj = out;
    done(1);
}
