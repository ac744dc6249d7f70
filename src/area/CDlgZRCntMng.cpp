/*
 * Lets a user manage contests through two lists, leagues and the levels of the chosen league,
 * beside a stack of eight pages that create, edit, stage, pair and list them. Choosing a league
 * refills the level list, and choosing a level redraws the pages that depend on it. The buttons
 * send requests to m_host and lock controls; the dRec_ and ntRec_ replies, or a reload, unlock
 * them again. m_filling silences the selection handlers while code changes the lists. Rows hold
 * bare pointers to contest records which this dialog does not delete, so the lists are empty until
 * reLoad_ZrJSCntInfo runs and need it again when the records are replaced.
 */
#include "area/CDlgZRCntMng.h"

#include "area/CKQAreaWidgets.h"

#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZrCtRgsStsOBJ.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace KQAreaWidgets;

// Holds the row's TKQZRContestInfo as a void pointer. recordOf casts it straight back, so nothing
// of another type may be stored under this role.
constexpr int kRecordRole = Qt::UserRole + 1;
// The row's contest id: a reload finds the rows selected before it by their ids (the
// records behind the old rows may be gone).
constexpr int kIdRole = Qt::UserRole + 2;

// Reads the id kept in the row itself and not the record, so it also works on a row whose record
// is gone. No row gives an empty id, which rowOfId takes as nothing to look for.
QString contestIdOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kIdRole).toString() : QString();
}

// Falls back to the first row when the id is empty or no longer listed: with B selected, a reload
// that brings A and C selects A. An empty list gives null.
QTreeWidgetItem* rowOfId(QTreeWidget* list, const QString& id)
{
    for (int i = 0; !id.isEmpty() && i < list->topLevelItemCount(); ++i)
        if (contestIdOf(list->topLevelItem(i)) == id)
            return list->topLevelItem(i);
    return list->topLevelItem(0);
}
// Has the same number as kIdRole. They do not clash because kIdRole is set on league and level
// rows and this one on pairing rows, so do not put both on one row.
constexpr int kEntryRole = Qt::UserRole + 2;

// Null for no row and for a row without a record, so callers test just the result.
TKQZRContestInfo* recordOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<TKQZRContestInfo*>(item->data(0, kRecordRole).value<void*>()) : nullptr;
}

void putMemo(QPlainTextEdit* m, const QString& text)
{
    TKQGoUtilsWidgets::put_StringsToMemo(text, m);
}

QString memoText(const QPlainTextEdit* m)
{
    // The call needs a flag to write to; its answer is not used here.
    bool nostr = false;
    return TKQGoUtilsWidgets::get_MemoLinesString(m, nostr);
}

} // namespace

TDlgZRCntMng::TDlgZRCntMng(const TKQGOLangDic& lang, IKQZRCntMngHost& host, QWidget* parent)
    : TKQAreaPagedDlg(parent)
    , m_lang(lang)
    , m_host(host)
{
    setObjectName(QStringLiteral("DlgZRCntMng"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCNT_OPE_ZRMNGCAP);
    resize(1220, 600);
    build();
    // The page stack is made by build, so a page can be shown only after it.
    showPage(0);
}

void TDlgZRCntMng::build()
{
    QWidget* c = Panel_SPF_ContBase;
    // The captions stand in the same order as the pages added to PgCtrl_Pages below; a page that
    // is added or moved needs the same change in both places.
    QHBoxLayout* row = buildRow({m_lang.ZRCNT_OPE_CRTNEWJS, m_lang.ZRCNT_OPE_UPDINFO, m_lang.ZRCNT_OPE_STGOPE,
                                 m_lang.ZRCNT_OPE_GMVSTABLE_PS, m_lang.ZRCNT_OPE_GMVSTABLE_GRP,
                                 m_lang.ZRCNT_OPE_JSUSLST, m_lang.ZRCNT_OPE_JSGRPSCR, m_lang.ZRCNT_CAP_OPEOTHER});

    // The league and level lists, always shown.
    auto* lists = new QWidget(c);
    auto* ll = new QVBoxLayout(lists);
    ll->setContentsMargins(0, 0, 0, 0);
    Lbl_CntList = caption(m_lang.ZRCNT_OPE_JSLIST, lists, "Lbl_CntList");
    LstVw_JSList = named(new QTreeWidget(lists), "LstVw_JSList");
    LstVw_JSList->setColumnCount(2);
    LstVw_JSList->setHeaderHidden(true);
    LstVw_JSList->setRootIsDecorated(false);
    LstVw_JSList->setColumnWidth(0, 32);
    Lbl_CntLvLst = caption(m_lang.ZRCNT_OPE_CNTLVLST, lists, "Lbl_CntLvLst");
    LstVw_CntLvList = named(new QTreeWidget(lists), "LstVw_CntLvList");
    LstVw_CntLvList->setRootIsDecorated(false);
    LstVw_CntLvList->setHeaderLabels(
        {m_lang.ZRCNT_LVCLM_LEVEL, m_lang.ZRCNT_LVCLM_USERCOUNT, m_lang.ZRCNT_LVCLM_STGRNDCP});
    LstVw_CntLvList->setColumnWidth(0, 130);
    LstVw_CntLvList->setColumnWidth(1, 60);
    ll->addWidget(Lbl_CntList);
    ll->addWidget(LstVw_JSList, 1);
    ll->addWidget(Lbl_CntLvLst);
    ll->addWidget(LstVw_CntLvList, 1);
    lists->setFixedWidth(340);
    row->addWidget(lists);

    pageStack();
    PgCtrl_Pages->addWidget(buildCreatePage());
    PgCtrl_Pages->addWidget(buildInfoPage());
    PgCtrl_Pages->addWidget(buildStagePage());
    // buildPairPage picks captions, columns, object names and operation codes by this flag, so it
    // has to be set before the call.
    PsPairs.group = false;
    GrpPairs.group = true;
    PgCtrl_Pages->addWidget(buildPairPage(PsPairs));
    PgCtrl_Pages->addWidget(buildPairPage(GrpPairs));
    PgCtrl_Pages->addWidget(buildRosterPage());
    PgCtrl_Pages->addWidget(buildStandingsPage());
    PgCtrl_Pages->addWidget(buildOtherPage());
    row->addWidget(PgCtrl_Pages, 1);

    // Filling and clearing also change the current row. Those changes are skipped here, and the
    // code that fills the list calls doSel_JsCntRootInfo itself once the rows are complete.
    connect(LstVw_JSList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || LstVw_JSList->topLevelItemCount() == 0)
            return;
        doSel_JsCntRootInfo(recordOf(item));
    });
    // Follows the same rule as the league list: while doSel_JsCntRootInfo rebuilds the levels
    // nothing is drawn, and it draws the pages once at its end.
    connect(LstVw_CntLvList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || LstVw_CntLvList->topLevelItemCount() == 0)
            return;
        doSel_JsCntSubCtInfo(recordOf(item));
    });
}

QWidget* TDlgZRCntMng::buildCreatePage()
{
    auto* p = named(new QWidget, "TbSht_1");
    auto* g = new QGridLayout(p);
    g->addWidget(caption(m_lang.ZRCNT_LVCLM_CHSTP, p, "Lbl_Crt_ChsType"), 0, 0);
    RdBtn_Crt_GO = named(new QRadioButton(m_lang.CAP_CPGO, p), "RdBtn_Crt_GO");
    RdBtn_Crt_CC = named(new QRadioButton(m_lang.CAP_CPCCHS, p), "RdBtn_Crt_CC");
    RdBtn_Crt_IC = named(new QRadioButton(m_lang.CAP_CPICHS, p), "RdBtn_Crt_IC");
    g->addWidget(hrow(p, {RdBtn_Crt_GO, RdBtn_Crt_CC, RdBtn_Crt_IC}), 0, 1);
    RdBtn_Crt_GO->setChecked(true);
    g->addWidget(caption(m_lang.ZRCNT_LVCLM_CNTTP, p, "Lbl_Crt_CntType"), 1, 0);
    RdBtn_Crt_PS = named(new QRadioButton(m_lang.ZRCNT_JSCAP, p), "RdBtn_Crt_PS");
    RdBtn_Crt_GRP = named(new QRadioButton(m_lang.ZRCNT_JSUNTCAP, p), "RdBtn_Crt_GRP");
    g->addWidget(hrow(p, {RdBtn_Crt_PS, RdBtn_Crt_GRP}), 1, 1);
    RdBtn_Crt_PS->setChecked(true);
    g->addWidget(caption(m_lang.ZRCNT_OPE_JSALLINFO, p, "Lbl_Crt_AllInfo"), 2, 0, 1, 2);
    Memo_Crt_AllInfo = memo(p, "Memo_Crt_AllInfo");
    // The memo starts with a preset text to be edited; its whole content is what BtnDo_CrtNewJs
    // sends.
    Memo_Crt_AllInfo->setPlainText(TKQZRCntMngRules::createPreset());
    g->addWidget(Memo_Crt_AllInfo, 3, 0, 1, 2);
    SBtn_CrtNewJS = named(new QPushButton(m_lang.ZRCNT_OPE_CRTOK, p), "SBtn_CrtNewJS");
    g->addWidget(SBtn_CrtNewJS, 4, 1, Qt::AlignRight);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    connect(SBtn_CrtNewJS, &QPushButton::clicked, this, [this] { BtnDo_CrtNewJs(); });
    return p;
}

QWidget* TDlgZRCntMng::buildInfoPage()
{
    // The three memos belong to one button: the first two hold the league's texts and the third
    // the level's. showInfoPage fills them for each new selection.
    auto* p = named(new QWidget, "TbSht_2");
    auto* v = new QVBoxLayout(p);
    v->addWidget(caption(m_lang.ZRCNT_OPE_JSALLINFO, p, "Lbl_IFUpd_AllInfo"));
    Memo_IfUp_All = memo(p, "Memo_IfUp_All");
    v->addWidget(Memo_IfUp_All, 2);
    v->addWidget(caption(m_lang.ZRCNT_OPE_JSSTAGEINFO, p, "Lbl_IFUpd_StgInfo"));
    Memo_IfUp_Stg = memo(p, "Memo_IfUp_Stg");
    v->addWidget(Memo_IfUp_Stg, 1);
    v->addWidget(caption(m_lang.ZRCNT_OPE_CTLVINFO, p, "Lbl_IFUpd_CntInfo"));
    Memo_IfUp_SubCt = memo(p, "Memo_IfUp_SubCt");
    v->addWidget(Memo_IfUp_SubCt, 1);
    SBtn_UpdCntInfo = named(new QPushButton(m_lang.ZRCNT_OPE_BTNUPDINFO, p), "SBtn_UpdCntInfo");
    v->addWidget(SBtn_UpdCntInfo, 0, Qt::AlignRight);
    connect(SBtn_UpdCntInfo, &QPushButton::clicked, this, [this] { BtnDo_UpdPSJSCntInfo(); });
    return p;
}

QWidget* TDlgZRCntMng::buildStagePage()
{
    auto* p = named(new QWidget, "TbSht_3");
    auto* g = new QGridLayout(p);
    g->addWidget(caption(m_lang.ZRCNT_OPE_ENDMG, p, "Lbl_StgMng_LevNote"), 0, 0);
    RdBtn_Stg_LvSel = named(new QRadioButton(m_lang.ZRCNT_OPE_CNTLVSEL, p), "RdBtn_Stg_LvSel");
    RdBtn_Stg_LvAll = named(new QRadioButton(m_lang.ZRCNT_OPE_CNTLVALL, p), "RdBtn_Stg_LvAll");
    RdBtn_Stg_LvSel->setChecked(true);
    g->addWidget(hrow(p, {RdBtn_Stg_LvSel, RdBtn_Stg_LvAll}), 0, 1);
    SBtn_Stg_EndLv = named(new QPushButton(m_lang.ZRCNT_OPE_CNTLVDEL, p), "SBtn_Stg_EndLv");
    SBtn_Stg_EndAll = named(new QPushButton(m_lang.ZRCNT_OPE_CNTALLDEL, p), "SBtn_Stg_EndAll");
    g->addWidget(hrow(p, {SBtn_Stg_EndLv, SBtn_Stg_EndAll}), 1, 1);
    Memo_CtOpe_SubInfo = memo(p, "Memo_CtOpe_SubInfo");
    Memo_CtOpe_SubInfo->setReadOnly(true);
    g->addWidget(Memo_CtOpe_SubInfo, 2, 0, 1, 2);
    g->addWidget(caption(m_lang.ZRCNT_OPE_STAGE, p, "Lbl_StgMng_CtLevNote"), 3, 0);
    Cmbox_EndOpe = named(new QComboBox(p), "Cmbox_EndOpe");
    SBtn_Stg_StgOpe = named(new QPushButton(m_lang.ZRCNT_OPE_SUREOPE, p), "SBtn_Stg_StgOpe");
    Cmbox_EndOpe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g->addWidget(hrow(p, {Cmbox_EndOpe, SBtn_Stg_StgOpe}, false), 3, 1);
    g->addWidget(caption(m_lang.ZRCNT_OPE_ACTVE, p, "Lbl_StgMng_GmActvNote"), 4, 0);
    SBtn_Stg_GmStart = named(new QPushButton(m_lang.ZRCNT_OPE_GMPYSTART, p), "SBtn_Stg_GmStart");
    SBtn_Stg_GmOver = named(new QPushButton(m_lang.ZRCNT_OPE_GMPYOVER, p), "SBtn_Stg_GmOver");
    g->addWidget(hrow(p, {SBtn_Stg_GmStart, SBtn_Stg_GmOver}), 4, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);

    connect(SBtn_Stg_EndAll, &QPushButton::clicked, this, [this] { BtnDo_Delete(TKQZRCntMngRules::TDelete::League); });
    connect(SBtn_Stg_EndLv, &QPushButton::clicked, this, [this] {
        // The radio buttons matter to this button alone; SBtn_Stg_EndAll deletes the league
        // whichever of them is checked.
        BtnDo_Delete(RdBtn_Stg_LvAll->isChecked() ? TKQZRCntMngRules::TDelete::AllLevels
                                                  : TKQZRCntMngRules::TDelete::OneLevel);
    });
    connect(SBtn_Stg_StgOpe, &QPushButton::clicked, this, [this] { BtnDo_CntStgMng(); });
    connect(SBtn_Stg_GmStart, &QPushButton::clicked, this, [this] { BtnDo_CntGmActvMng(true); });
    connect(SBtn_Stg_GmOver, &QPushButton::clicked, this, [this] { BtnDo_CntGmActvMng(false); });
    return p;
}

QWidget* TDlgZRCntMng::buildOtherPage()
{
    auto* p = named(new QWidget, "TbSht_8");
    auto* v = new QVBoxLayout(p);
    PgCtrl_Other = named(new QTabWidget(p), "PgCtrl_Other");
    auto* t1 = named(new QWidget, "TbSht_OST_1");
    auto* h1 = new QHBoxLayout(t1);
    SBtn_ZRScrCtStart = named(new QPushButton(m_lang.ZRCNT_CAP_ZRSCRCTSTART, t1), "SBtn_ZRScrCtStart");
    SBtn_ZRScrCtStop = named(new QPushButton(m_lang.ZRCNT_CAP_ZRSCRCTSTOP, t1), "SBtn_ZRScrCtStop");
    h1->addWidget(SBtn_ZRScrCtStart, 0, Qt::AlignTop);
    h1->addWidget(SBtn_ZRScrCtStop, 0, Qt::AlignTop);
    h1->addStretch();
    PgCtrl_Other->addTab(t1, m_lang.ZRCNT_CAP_SRCSTPBG);
    auto* t2 = named(new QWidget, "TbSht_OST_2");
    auto* v2 = new QVBoxLayout(t2);
    SBtn_GetGrpScrRgs = named(new QPushButton(m_lang.CAP_REFRESH, t2), "SBtn_GetGrpScrRgs");
    v2->addWidget(SBtn_GetGrpScrRgs, 0, Qt::AlignLeft);
    LstVw_GrpScrRgs = named(new QTreeWidget(t2), "LstVw_GrpScrRgs");
    LstVw_GrpScrRgs->setRootIsDecorated(false);
    LstVw_GrpScrRgs->setHeaderLabels({m_lang.ZRCNT_LVCLM_CHSTP, m_lang.ZRCNT_LVCLM_LEVEL, m_lang.ZRCNT_LVCLM_BERGSCAP});
    LstVw_GrpScrRgs->setColumnWidth(0, 60);
    LstVw_GrpScrRgs->setColumnWidth(1, 100);
    LstVw_GrpScrRgs->header()->setDefaultAlignment(Qt::AlignCenter);
    v2->addWidget(LstVw_GrpScrRgs, 1);
    PgCtrl_Other->addTab(t2, m_lang.ZRCNT_CAP_GRPRGSIF);
    v->addWidget(PgCtrl_Other);

    // The pressed button goes off until the host reports the new state. setScoreSwitch then sets
    // both buttons, from dRec_ZRScrCntAtvNow or from a reload.
    connect(SBtn_ZRScrCtStart, &QPushButton::clicked, this, [this] {
        SBtn_ZRScrCtStart->setEnabled(false);
        m_host.mng_ScoreContestSwitch(true);
    });
    connect(SBtn_ZRScrCtStop, &QPushButton::clicked, this, [this] {
        SBtn_ZRScrCtStop->setEnabled(false);
        m_host.mng_ScoreContestSwitch(false);
    });
    // Comes back with dRec_GrpScrRgsList or with a reload, so that a second request is not sent
    // while the first is out.
    connect(SBtn_GetGrpScrRgs, &QPushButton::clicked, this, [this] {
        SBtn_GetGrpScrRgs->setEnabled(false);
        m_host.mng_GrpScrRgsList();
    });
    return p;
}

void TDlgZRCntMng::closeEvent(QCloseEvent* e)
{
    TKQAreaPagedDlg::closeEvent(e);
    // The base class may refuse the close, so the host is told only once the event is still
    // accepted after it.
    if (e->isAccepted())
        m_host.mng_Closed();
}

TKQZRContestInfo* TDlgZRCntMng::selLeague() const
{
    // The current row is the one place where the selection is kept. There is no copy to go stale,
    // but the answer is null as soon as the list is cleared.
    return recordOf(LstVw_JSList->currentItem());
}

TKQZRContestInfo* TDlgZRCntMng::selLevel() const
{
    return recordOf(LstVw_CntLvList->currentItem());
}

void TDlgZRCntMng::reLoad_ZrJSCntInfo()
{
    // The league and the level selected stay selected while they are there.
    if (!m_filling) {
        // Taken before the lists are cleared, and not during a fill, when the current row may
        // already be gone and would replace a good id with an empty one.
        m_keptLeague = contestIdOf(LstVw_JSList->currentItem());
        m_keptLevel = contestIdOf(LstVw_CntLvList->currentItem());
    }
    // Clearing moves the current row; without the flag the handlers would redraw the pages from a
    // half-built list.
    m_filling = true;
    LstVw_JSList->clear();
    LstVw_CntLvList->clear();
    for (TKQZRContestInfo* league : m_host.mng_Model().ZRCnt_Mng.cntlistmng.get_AllJSInfo()) {
        auto* item = new QTreeWidgetItem(LstVw_JSList, {QString(), league->zrcnt_info});
        item->setData(0, kRecordRole, QVariant::fromValue<void*>(league));
        item->setData(0, kIdRole, league->zrcnt_seqid);
    }
    m_filling = false;
    // A reload also serves as the good answer to a create request; a refusal comes through
    // ntRec_CrtNewJsCnt_Error instead.
    SBtn_CrtNewJS->setEnabled(true);
    // The group registrations have no refusal: a reload gives their button back.
    SBtn_GetGrpScrRgs->setEnabled(true);
    setListsEnabled(true);
    if (LstVw_JSList->topLevelItemCount() == 0) {
        doSel_JsCntRootInfo(nullptr);
    } else {
        // The row is set silently and the selection is then handled by hand, so the pages are
        // drawn exactly once, even where setting the row would send no signal.
        m_filling = true;
        LstVw_JSList->setCurrentItem(rowOfId(LstVw_JSList, m_keptLeague));
        m_filling = false;
        doSel_JsCntRootInfo(selLeague());
    }
    setScoreSwitch();
}

void TDlgZRCntMng::doSel_JsCntRootInfo(TKQZRContestInfo* league)
{
    // Puts the arrow on the current row and wipes it from the others. Without a league no row gets
    // it.
    for (int i = 0; i < LstVw_JSList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = LstVw_JSList->topLevelItem(i);
        it->setText(0, it == LstVw_JSList->currentItem() && league ? QStringLiteral("▶") : QString());
    }
    if (!league) {
        // The level list keeps its rows, but no level is selected any more.
        m_filling = true;
        LstVw_CntLvList->setCurrentItem(nullptr);
        m_filling = false;
        showStageLeague();
        doSel_JsCntSubCtInfo(nullptr);
        return;
    }
    // An id kept by a reload goes before the current row, because the reload has already emptied
    // the level list. On a plain click m_keptLevel is empty and the current row is used. This has
    // to be read before the clear below, and m_keptLevel is emptied so that it serves one reload
    // and not a later click.
    const QString keptLevel = m_keptLevel.isEmpty() ? contestIdOf(LstVw_CntLvList->currentItem()) : m_keptLevel;
    m_keptLevel.clear();
    m_filling = true;
    LstVw_CntLvList->clear();
    QList<TKQZRContestInfo*> levels =
        m_host.mng_Model().ZRCnt_Mng.cntlistmng.get_AllJSSubInfo(league->zrcnt_seqid, true);
    // Rising by level, with equal levels left in the order the model gave them: 3, 1a, 1b becomes
    // 1a, 1b, 3.
    std::stable_sort(levels.begin(), levels.end(), [](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return a->zrcnt_level < b->zrcnt_level;
    });
    for (TKQZRContestInfo* level : levels) {
        auto* item = new QTreeWidgetItem(LstVw_CntLvList, TKQZRCntMngRules::levelRow(*level));
        item->setData(0, kRecordRole, QVariant::fromValue<void*>(level));
        item->setData(0, kIdRole, level->zrcnt_seqid);
    }
    // A league without levels leaves no current row, so selLevel below gives null and the pages
    // show their empty state.
    if (LstVw_CntLvList->topLevelItemCount() > 0)
        LstVw_CntLvList->setCurrentItem(rowOfId(LstVw_CntLvList, keptLevel));
    m_filling = false;
    showStageLeague();
    doSel_JsCntSubCtInfo(selLevel());
}

// The pages ask selLeague and selLevel themselves and do not use the argument, so the current rows
// must be right before this is called.
void TDlgZRCntMng::doSel_JsCntSubCtInfo(TKQZRContestInfo*)
{
    showInfoPage();
    showStageLevel();
    showPairPage(PsPairs);
    showPairPage(GrpPairs);
    showRoster();
    showStandings();
}

void TDlgZRCntMng::showInfoPage()
{
    // The rules decide the texts and whether an update may be sent. Whatever was typed into the
    // memos and not yet sent is overwritten here.
    const TKQZRCntMngRules::TInfoPage p =
        TKQZRCntMngRules::infoPage(LstVw_JSList->topLevelItemCount(), selLeague(), selLevel());
    putMemo(Memo_IfUp_All, p.all);
    putMemo(Memo_IfUp_Stg, p.stg);
    putMemo(Memo_IfUp_SubCt, p.sub);
    SBtn_UpdCntInfo->setEnabled(p.updEnabled);
}

// Covers the controls that need no more than a league; showStageLevel sets those that depend on
// the level. Together they undo what setStagePending switched off on this page.
void TDlgZRCntMng::showStageLeague()
{
    const bool on = selLeague() != nullptr;
    for (QWidget* w :
         std::initializer_list<QWidget*>{RdBtn_Stg_LvSel, RdBtn_Stg_LvAll, SBtn_Stg_EndLv, SBtn_Stg_EndAll})
        w->setEnabled(on);
}

void TDlgZRCntMng::showStageLevel()
{
    const TKQZRCntMngRules::TStageLevel s = TKQZRCntMngRules::stageLevel(selLevel());
    Cmbox_EndOpe->clear();
    Cmbox_EndOpe->addItems(s.opTexts);
    // Runs parallel to the rows of the combo box: BtnDo_CntStgMng sends the code at the chosen
    // index, so the second row sends opest_list.at(1). Texts and codes must be replaced together.
    opest_list = s.opCodes;
    if (s.opEnabled)
        Cmbox_EndOpe->setCurrentIndex(0);
    Cmbox_EndOpe->setEnabled(s.opEnabled);
    SBtn_Stg_StgOpe->setEnabled(s.opEnabled);
    SBtn_Stg_GmStart->setEnabled(s.gmStartEnabled);
    SBtn_Stg_GmOver->setEnabled(s.gmOverEnabled);
    Memo_CtOpe_SubInfo->setPlainText(s.memo.join(QLatin1Char('\n')));
}

void TDlgZRCntMng::setScoreSwitch()
{
    // The host's state leaves one of the two buttons enabled: stop while the score contest is
    // open, start while it is not.
    const bool open = m_host.mng_ScoreContestOpen();
    SBtn_ZRScrCtStop->setEnabled(open);
    SBtn_ZRScrCtStart->setEnabled(!open);
}

void TDlgZRCntMng::setListsEnabled(bool on)
{
    LstVw_JSList->setEnabled(on);
    LstVw_CntLvList->setEnabled(on);
}

// Locks the page from a request until its answer, and the lists with it, so that the reply meets
// the same selection. A control added here also has to be set again in showStageLeague or
// showStageLevel, or it stays off after an error.
void TDlgZRCntMng::setStagePending()
{
    setListsEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RdBtn_Stg_LvSel, RdBtn_Stg_LvAll, Cmbox_EndOpe, SBtn_Stg_EndLv,
                                         SBtn_Stg_EndAll, SBtn_Stg_GmStart, SBtn_Stg_GmOver, SBtn_Stg_StgOpe})
        w->setEnabled(false);
}

void TDlgZRCntMng::showError(qint32 errcode)
{
    // A code without a text is passed over in silence; the callers unlock their controls in either
    // case.
    const QString text = m_host.mng_ErrorText(errcode);
    if (!text.isEmpty())
        m_host.mng_ShowMessage(text);
}

// ---- requests ----

void TDlgZRCntMng::BtnDo_CrtNewJs()
{
    // Two of the three buttons are enough: when neither is checked, the third one is.
    const qint32 chs = TKQZRCntMngRules::createChessType(RdBtn_Crt_GO->isChecked(), RdBtn_Crt_CC->isChecked());
    m_host.mng_Create(!RdBtn_Crt_PS->isChecked(), chs, memoText(Memo_Crt_AllInfo));
    SBtn_CrtNewJS->setEnabled(false);
}

void TDlgZRCntMng::BtnDo_UpdPSJSCntInfo()
{
    const TKQZRContestInfo* league = selLeague();
    // Without a league there is nothing to update: the button stays as the selection
    // left it (disabled only while a request is out).
    if (!league)
        return;
    // Goes off once a league is known and comes back with either reply.
    SBtn_UpdCntInfo->setEnabled(false);
    const TKQZRContestInfo* level = selLevel();
    // Without a level its id and text go out empty, so the request carries the league's texts
    // alone.
    m_host.mng_UpdInfo(league->zrcnt_seqid, level ? level->zrcnt_seqid : QString(), memoText(Memo_IfUp_All),
                       memoText(Memo_IfUp_Stg), level ? memoText(Memo_IfUp_SubCt) : QString());
    // The reply handler reads the selection again to refill the memos, so the user must not change
    // it in between.
    setListsEnabled(false);
}

// Serves three buttons' choices in one path: check the level if one is needed, build the request,
// ask the user, lock and send. Each way out before the lock leaves the page as it was.
void TDlgZRCntMng::BtnDo_Delete(TKQZRCntMngRules::TDelete what)
{
    const TKQZRContestInfo* league = selLeague();
    if (!league)
        return;
    const TKQZRContestInfo* level = nullptr;
    // Only the deletion of a single level needs one to be selected. For the other two level stays
    // null and is passed on like that.
    if (what == TKQZRCntMngRules::TDelete::OneLevel) {
        const TKQZRCntMngRules::TCheck ck =
            TKQZRCntMngRules::levelCheck(league, LstVw_CntLvList->currentItem() != nullptr, selLevel());
        if (!ck.pass) {
            if (!ck.notice.isEmpty())
                m_host.mng_ShowMessage(ck.notice);
            return;
        }
        level = selLevel();
    }
    // Built before the question is asked, so this method reads nothing from league or level after
    // the answer. No request means that the deletion does not apply, and the user is not asked.
    const std::optional<TKQZRCntMngRules::TDeleteReq> req = TKQZRCntMngRules::deleteRequest(what, *league, level);
    if (!req)
        return;
    // Any answer other than 1 cancels, and as the controls are not locked yet there is nothing to
    // undo.
    if (Show_NPSelDlg(TKQZRCntMngRules::deleteQuestion(what, *league, level)) != 1)
        return;
    setStagePending();
    m_host.mng_Delete(*req);
}

void TDlgZRCntMng::BtnDo_CntStgMng()
{
    const TKQZRContestInfo* league = selLeague();
    // The code below reads both league and level without testing them again, so a pass has to mean
    // that both exist. A failed check may come without a notice and then ends quietly.
    const TKQZRCntMngRules::TCheck ck =
        TKQZRCntMngRules::levelCheck(league, LstVw_CntLvList->currentItem() != nullptr, selLevel());
    if (!ck.pass) {
        if (!ck.notice.isEmpty())
            m_host.mng_ShowMessage(ck.notice);
        return;
    }
    const int idx = Cmbox_EndOpe->currentIndex();
    // An empty combo box gives the index -1. With two codes 0 and 1 go through, while -1 and 2
    // stop here and do not read past the list.
    if (!TKQZRCntMngRules::isLeague(*league) || idx < 0 || idx >= opest_list.size())
        return;
    const qint32 code = opest_list.at(idx);
    setStagePending();
    m_host.mng_StageOpe(TKQZRCntMngRules::isGroupLeague(*league), league->zrcnt_seqid, selLevel()->zrcnt_seqid, code);
}

// Takes the same level check as BtnDo_CntStgMng but neither reads the combo box nor asks the user.
// The flag tells the host to start the games or to end them.
void TDlgZRCntMng::BtnDo_CntGmActvMng(bool start)
{
    const TKQZRContestInfo* league = selLeague();
    const TKQZRCntMngRules::TCheck ck =
        TKQZRCntMngRules::levelCheck(league, LstVw_CntLvList->currentItem() != nullptr, selLevel());
    if (!ck.pass) {
        if (!ck.notice.isEmpty())
            m_host.mng_ShowMessage(ck.notice);
        return;
    }
    setStagePending();
    m_host.mng_GameActive(league->zrcnt_seqid, selLevel()->zrcnt_seqid, start);
}

// ---- replies ----

void TDlgZRCntMng::dRec_UpdJsCntInfo_OK()
{
    SBtn_UpdCntInfo->setEnabled(true);
    setListsEnabled(true);
    // The memos are filled from the records again, so they show what is stored and not what was
    // typed. The level's memo is cleared first and gets its text back only if a level is selected.
    if (const TKQZRContestInfo* league = selLeague()) {
        putMemo(Memo_IfUp_All, league->zrcnt_allinfo);
        putMemo(Memo_IfUp_Stg, league->zrcnt_stginfo);
        Memo_IfUp_SubCt->clear();
    }
    if (const TKQZRContestInfo* level = selLevel())
        putMemo(Memo_IfUp_SubCt, level->zrcnt_allinfo);
}

// The memos are left alone, so the typed texts can be corrected and sent again.
void TDlgZRCntMng::ntRec_UpdJsCntInfo_Error(qint32 errcode)
{
    showError(errcode);
    SBtn_UpdCntInfo->setEnabled(true);
    setListsEnabled(true);
}

void TDlgZRCntMng::ntRec_CrtNewJsCnt_Error(qint32 errcode)
{
    showError(errcode);
    SBtn_CrtNewJS->setEnabled(true);
}

void TDlgZRCntMng::ntRec_JSCnt_StageError(qint32 errcode)
{
    showError(errcode);
    // The controls are worked out anew from the selection instead of all being switched on, since
    // some of them may have been off before the request.
    showStageLeague();
    showStageLevel();
    setListsEnabled(true);
}

void TDlgZRCntMng::ntRec_JSPSCnt_GMActive()
{
    // No list is refilled here: the stage page is redrawn from the selected level's record, which
    // has to hold the new state by the time this is called.
    showStageLeague();
    showStageLevel();
    setListsEnabled(true);
}

void TDlgZRCntMng::dRec_ZRScrCntAtvNow()
{
    setScoreSwitch();
}

void TDlgZRCntMng::dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>* rgslst)
{
    // Null leaves the old rows and the disabled button as they are, whereas an empty list clears
    // the rows and gives the button back.
    if (!rgslst)
        return;
    LstVw_GrpScrRgs->clear();
    const auto nameOf = [this](qint32 grpid) { return m_host.mng_GroupName(grpid); };
    for (const TZrGrpCtRgsInfo& r : *rgslst) {
        auto* item = new QTreeWidgetItem(LstVw_GrpScrRgs,
                                         {get_CntChsTypeName(r.chs_type), TZrGrpCtRgsInfoModel::get_LevelShowStr(r),
                                          TZrGrpCtRgsInfoModel::get_GrpListShowStr(r, nameOf)});
        for (int col = 0; col < 3; ++col)
            item->setTextAlignment(col, Qt::AlignCenter);
    }
    SBtn_GetGrpScrRgs->setEnabled(true);
}

// ---- pairing pages ----

QWidget* TDlgZRCntMng::buildPairPage(TPairPage& pg)
{
    // Builds either pairing page. The page's widgets are stored in pg, and the later methods take
    // that struct, so one set of code drives both pages.
    const bool g = pg.group;
    auto* p = named(new QWidget, g ? "TbSht_5" : "TbSht_4");
    auto* v = new QVBoxLayout(p);
    const QString listCap =
        g ? m_lang.ZRCNT_OPE_GMVSTABLE + QStringLiteral(" ( ") + m_lang.ZRCNT_OPE_VTCLRIFDBCK + QStringLiteral(" ) ")
          : m_lang.ZRCNT_OPE_GMVSTABLE;
    v->addWidget(caption(listCap, p, g ? "Lbl_VtbLst_Grp" : "Lbl_VtbLst"));
    // The order of the columns has to match the cells that grpPairRow and usPairRow return. The
    // operation list below gets the same columns because pairMove carries whole rows from one list
    // to the other.
    const QStringList cols =
        g ? QStringList{m_lang.ZRCNT_LVCLM_RNDCAP, m_lang.USGP_MNY_BCHNAME,  m_lang.ZRCNT_USERGRPCAP,
                        m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.USGP_MNY_BCHNAME,  m_lang.ZRCNT_USERGRPCAP,
                        m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.ZRCNT_LVCLM_STATS, m_lang.ZRCNT_LVCLM_GMOTHINFO}
          : QStringList{m_lang.ZRCNT_LVCLM_CTSET,  m_lang.ZRCNT_LVCLM_SETNM,    m_lang.CAP_USNICK,
                        m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.CAP_USNICK,           m_lang.ZRCNT_LVCLM_JSSCOR,
                        m_lang.ZRCNT_LVCLM_STATS,  m_lang.ZRCNT_LVCLM_GMOTHINFO};
    // One width fewer than there are columns, 8 for 9 and 7 for 8: the last column gets none of
    // its own.
    const QList<int> widths = g ? QList<int>{50, 70, 90, 85, 70, 90, 85, 80} : QList<int>{55, 90, 80, 90, 80, 90, 80};
    const auto makeList = [&](const char* name) {
        QTreeWidget* l = columnList(p, name, cols, widths);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return l;
    };
    pg.list = makeList(g ? "LstVw_VsTb_Grp" : "LstVw_VsTb_Ps");
    v->addWidget(pg.list, 3);
    pg.down = named(new QToolButton(p), g ? "SBtn_VsTbGrp_TsDw" : "SBtn_VsTbPs_TsDw");
    pg.down->setArrowType(Qt::DownArrow);
    pg.up = named(new QToolButton(p), g ? "SBtn_VsTbGrp_TsUp" : "SBtn_VsTbPs_TsUp");
    pg.up->setArrowType(Qt::UpArrow);
    QLabel* opeCap = caption(m_lang.ZRCNT_OPE_GMVSTABLEOPE, p, g ? "Lbl_OpVtbLst_Grp" : "Lbl_OpVtbLst");
    opeCap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    v->addWidget(hrow(p, {opeCap, pg.down, pg.up}, false));
    pg.ope = makeList(g ? "LstVw_VsTb_Grp_Ope" : "LstVw_VsTb_Ps_Ope");
    v->addWidget(pg.ope, 2);
    v->addWidget(caption(m_lang.ZRCNT_VTBST_NTCAP, p, g ? "Lbl_VtbInfo_Grp" : "Lbl_VtbInfo"));
    pg.note = memo(p, g ? "Memo_VtNote_GRP" : "Memo_VtNote_US");
    pg.note->setMaximumHeight(60);
    v->addWidget(pg.note);
    pg.combo = named(new QComboBox(p), g ? "CmBox_VtbOpe_GRP" : "CmBox_VtbOpe_US");
    // The chosen row of the combo box is an index into this list; BtnDo_VtIfOpe hands both to
    // pairOperation.
    QList<qint32>& codes = g ? grpvtope_list : usvtope_list;
    pg.combo->addItems(g ? get_GrpVtbOpeList(codes) : get_UsVtbOpeList(codes));
    pg.combo->setCurrentIndex(0);
    pg.combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pg.opeBtn = named(new QPushButton(m_lang.ZRCNT_OPE_SUREOPE, p), g ? "SBtn_VtbOpe_Grp" : "SBtn_VtbOpe");
    pg.refresh = named(new QPushButton(m_lang.ZRCNT_PSOPE_DOREQ, p), g ? "SBtn_GRPCntVtb_Refh" : "SBtn_PSCntVtb_Refh");
    v->addWidget(hrow(p, {pg.combo, pg.opeBtn, pg.refresh}, false));
    // The handlers keep this pointer for as long as the widgets live, so pg must be a member of
    // the dialog and not a local.
    TPairPage* page = &pg;
    connect(pg.list, &QTreeWidget::itemSelectionChanged, this, [this, page] { pairSelected(*page, false); });
    connect(pg.ope, &QTreeWidget::itemSelectionChanged, this, [this, page] { pairSelected(*page, true); });
    connect(pg.down, &QToolButton::clicked, this, [this, page] { pairMove(*page, true); });
    connect(pg.up, &QToolButton::clicked, this, [this, page] { pairMove(*page, false); });
    connect(pg.opeBtn, &QPushButton::clicked, this, [this, page] { BtnDo_VtIfOpe(*page); });
    connect(pg.refresh, &QPushButton::clicked, this, [this, page] { BtnDo_VtIfRefresh(*page); });
    return p;
}

namespace {
// The first selected row of a list, or none.
QTreeWidgetItem* firstSelected(const QTreeWidget* l)
{
    const QList<QTreeWidgetItem*> sel = l->selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}
} // namespace

void TDlgZRCntMng::ntRec_GrpVtChanged(const QString& levelId, const QString& entryId)
{
    // Only the entry's row is rewritten: the operations being put together stay.
    const TKQZRContestInfo* v = selLevel();
    // A change in a level that is not shown needs no drawing; showPairPage reads the records when
    // that level is selected.
    if (!v || v->zrcnt_seqid != levelId)
        return;
    // The lookup is not a const method, hence the cast; the record is only read.
    const TKQZRCntGrpVsTableInfo* e = const_cast<TKQZRContestInfo*>(v)->get_OneGRPVtInfo(entryId);
    if (!e)
        return;
    const QStringList row = TKQZRCntMngRules::grpPairRow(*e, [this](qint32 id) { return m_host.mng_GroupName(id); });
    // Looks through the upper list alone; a row that has been moved to the operation list is not
    // touched.
    for (int i = 0; i < GrpPairs.list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = GrpPairs.list->topLevelItem(i);
        if (item->data(0, kEntryRole).toString() != entryId)
            continue;
        for (int c = 0; c < row.size(); ++c)
            item->setText(c, row[c]);
    }
}

void TDlgZRCntMng::showPairPage(TPairPage& pg)
{
    // Clearing a list with a selected row would call pairSelected in the middle of the rebuild.
    const QSignalBlocker b1(pg.list), b2(pg.ope);
    pg.list->clear();
    pg.ope->clear();
    // Everything goes off first, so each early return below leaves an empty page that cannot be
    // used.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pg.list, pg.ope, pg.note, pg.combo, pg.refresh, pg.down, pg.up, pg.opeBtn})
        w->setEnabled(false);
    TKQZRContestInfo* v = selLevel();
    // A level is of one kind, so at most one of the two pages is filled and the other stays blank.
    if (!v || v->zrcnt_type != (pg.group ? KQ_CNTKIND_GRPJS : KQ_CNTKIND_PSJS))
        return;
    const auto groupName = [this](qint32 id) { return m_host.mng_GroupName(id); };
    if (pg.group) {
        for (const TKQZRCntGrpVsTableInfo& e : v->zrcnt_grpvtlist) {
            auto* item = new QTreeWidgetItem(pg.list, TKQZRCntMngRules::grpPairRow(e, groupName));
            item->setData(0, kEntryRole, e.gpvt_seqid);
        }
    } else {
        for (const TKQZRCntUsVsTableInfo& e : v->zrcnt_usvtlist) {
            auto* item = new QTreeWidgetItem(pg.list, TKQZRCntMngRules::usPairRow(e));
            item->setData(0, kEntryRole, e.usvt_gmid);
        }
    }
    // The arrows wait for a selection in pairSelected, and the combo box and its button for a row
    // in the operation list, so they are not enabled here.
    if (pg.list->topLevelItemCount() > 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{pg.list, pg.ope, pg.refresh, pg.note})
            w->setEnabled(true);
    }
}

namespace {
// A pairing row carries its entry's id; the entry is looked up in the level at each use,
// so that a row never outlives the record it shows.
QString idOf(const QTreeWidgetItem* item)
{
    return item->data(0, kEntryRole).toString();
}
// What the pages need of an entry, copied out of the record. With found false the entry is not in
// the level and the other two fields mean nothing.
struct TEntryView
{
    bool found = false;
    qint32 status = 0;
    QString note;
};
// Looks the row's id up among the level's group or user pairings, as the flag says. No level and
// an unknown id both give found as false.
TEntryView entryOf(TKQZRContestInfo* level, bool group, const QTreeWidgetItem* item)
{
    TEntryView e;
    if (!level)
        return e;
    if (group) {
        if (const TKQZRCntGrpVsTableInfo* g = level->get_OneGRPVtInfo(idOf(item)))
            e = {true, g->gpvt_gmstus, g->gpvt_otherinfo};
    } else if (const TKQZRCntUsVsTableInfo* u = level->get_OneUsVtInfo(idOf(item))) {
        e = {true, u->usvt_gmstus, u->usvt_otherinfo};
    }
    return e;
}
} // namespace

// Runs when the selection changes in either list. A usable row in the upper list enables the down
// arrow and one in the lower list the up arrow, never both, and the note shows that row's text.
void TDlgZRCntMng::pairSelected(TPairPage& pg, bool inOpe)
{
    QTreeWidget* from = inOpe ? pg.ope : pg.list;
    QTreeWidget* other = inOpe ? pg.list : pg.ope;
    (inOpe ? pg.up : pg.down)->setEnabled(false);
    QTreeWidgetItem* item = firstSelected(from);
    const TEntryView e = item ? entryOf(selLevel(), pg.group, item) : TEntryView();
    if (!e.found)
        return;
    // The status limits the way down only; a row already in the operation list can always go back.
    if (!inOpe && !TKQZRCntMngRules::canMovePair(pg.group, e.status))
        return;
    (inOpe ? pg.up : pg.down)->setEnabled(true);
    (inOpe ? pg.down : pg.up)->setEnabled(false);
    {
        // Keeps the clearing from calling this method again for the other list.
        const QSignalBlocker block(other);
        other->clearSelection();
    }
    pg.note->setPlainText(e.note);
}

void TDlgZRCntMng::pairMove(TPairPage& pg, bool down)
{
    QTreeWidget* from = down ? pg.list : pg.ope;
    QTreeWidget* to = down ? pg.ope : pg.list;
    // One row moves for each click, the first of the selection, even if several are selected.
    QTreeWidgetItem* item = firstSelected(from);
    if (!item)
        return;
    {
        // Without the blockers pairSelected could run while the row belongs to neither list.
        const QSignalBlocker b1(from), b2(to);
        // Taking the item out does not delete it; it belongs to nobody until the other list adopts
        // it. Its entry id travels with it.
        from->takeTopLevelItem(from->indexOfTopLevelItem(item));
        item->setSelected(false);
        to->addTopLevelItem(item);
        from->clearSelection();
    }
    (down ? pg.down : pg.up)->setEnabled(false);
    // An operation needs at least one row: moving the only row back up brings the count to 0 and
    // switches both controls off.
    const bool listed = pg.ope->topLevelItemCount() > 0;
    pg.opeBtn->setEnabled(listed);
    pg.combo->setEnabled(listed);
}

// Locks the page and the lists while a request is out. ntRec_VtIfLst ends the lock by redrawing
// the page. The refresh button is not handled here.
void TDlgZRCntMng::pairPending(TPairPage& pg)
{
    setListsEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{pg.list, pg.ope, pg.combo, pg.note, pg.down, pg.up, pg.opeBtn})
        w->setEnabled(false);
}

void TDlgZRCntMng::BtnDo_VtIfOpe(TPairPage& pg)
{
    // Goes off before the checks, so after a refused operation it stays off until pairMove sets it
    // again.
    pg.opeBtn->setEnabled(false);
    const TKQZRContestInfo* league = selLeague();
    const TKQZRContestInfo* level = selLevel();
    if (!league || !level || pg.ope->topLevelItemCount() == 0)
        return;
    QStringList ids;
    QList<qint32> statuses;
    for (int i = 0; i < pg.ope->topLevelItemCount(); ++i) {
        // Ids and statuses must stay in step, so an entry that is no longer found is left out of
        // both: three rows with the middle one gone give two ids and two statuses.
        const TEntryView e = entryOf(selLevel(), pg.group, pg.ope->topLevelItem(i));
        if (!e.found)
            continue;
        ids << idOf(pg.ope->topLevelItem(i));
        statuses << e.status;
    }
    const TKQZRCntMngRules::TPairOpe r = TKQZRCntMngRules::pairOperation(ids, statuses, pg.combo->currentIndex(),
                                                                         pg.group ? grpvtope_list : usvtope_list);
    if (!r.send) {
        if (!r.notice.isEmpty())
            m_host.mng_ShowMessage(r.notice);
        return;
    }
    // Sends the ids chosen by the rules, r.ids, and not the list collected above.
    m_host.mng_PairOpe(pg.group, league->zrcnt_seqid, level->zrcnt_seqid, r.code, memoText(pg.note), r.ids);
    pairPending(pg);
}

void TDlgZRCntMng::BtnDo_VtIfRefresh(TPairPage& pg)
{
    pg.refresh->setEnabled(false);
    const TKQZRContestInfo* league = selLeague();
    const TKQZRContestInfo* level = selLevel();
    // The league carries a root kind, unlike the level kinds tested in showPairPage, and it has to
    // fit the page.
    const qint32 kind = pg.group ? KQ_CNTKIND_GRPJS_ROOT : KQ_CNTKIND_PSJS_ROOT;
    if (!league || league->zrcnt_type != kind || !level)
        return;
    m_host.mng_PairList(pg.group, league->zrcnt_seqid, level->zrcnt_seqid);
    pairPending(pg);
}

void TDlgZRCntMng::ntRec_VtIfLst(bool group)
{
    // The rebuild empties the operation list too, so rows gathered for an operation are back in
    // the upper list if their entries still exist.
    showPairPage(pairPage(group));
    setListsEnabled(true);
}

// A failure redraws the page as well, because pairPending has switched its controls off.
void TDlgZRCntMng::ntRec_VtIfLstError(bool group, qint32 errcode)
{
    showError(errcode);
    ntRec_VtIfLst(group);
}

void TDlgZRCntMng::ntRec_VtIfOpe(bool group)
{
    ntRec_VtIfLst(group);
}

void TDlgZRCntMng::ntRec_VtIfOpeError(bool group, qint32 errcode)
{
    ntRec_VtIfLstError(group, errcode);
}

// ---- roster and standings ----

QWidget* TDlgZRCntMng::buildRosterPage()
{
    auto* p = named(new QWidget, "TbSht_6");
    auto* v = new QVBoxLayout(p);
    SBtn_Sh_PJSUSList = named(new QPushButton(m_lang.ZRCNT_OPE_USLISTSRH, p), "SBtn_Sh_PJSUSList");
    SBtn_Sh_PJSRst = named(new QPushButton(m_lang.ZRCNT_OPE_CTRTSCRSH, p), "SBtn_Sh_PJSRst");
    v->addWidget(hrow(p, {SBtn_Sh_PJSUSList, SBtn_Sh_PJSRst}));
    Lbl_PSJSUsList_Note = caption(QString(), p, "Lbl_PSJSUsList_Note");
    Lbl_PSJSUsList_Note->setWordWrap(true);
    v->addWidget(Lbl_PSJSUsList_Note);
    LstVw_PJSUsLst = columnList(
        p, "LstVw_PJSUsLst",
        {QString(), m_lang.CAP_USNICK, m_lang.CAP_USERID, m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.ZRCNT_LVCLM_JSSEQC},
        {1, 170, 170, 100});
    // The icon column: no icons are drawn here.
    LstVw_PJSUsLst->setColumnHidden(0, true);
    LstVw_PJSUsLst->header()->setDefaultAlignment(Qt::AlignCenter);
    v->addWidget(LstVw_PJSUsLst, 1);
    connect(SBtn_Sh_PJSUSList, &QPushButton::clicked, this, [this] {
        SBtn_Sh_PJSUSList->setEnabled(false);
        const TKQZRContestInfo* lv = selLevel();
        // Stages 2 to 98 ask for the roster and 99 and above for the results through the other
        // button; at stage 1 nothing is sent. The button goes off in each case, and showRoster
        // decides on it again.
        if (lv && lv->zrcnt_type == KQ_CNTKIND_PSJS && lv->zrcnt_nowstage >= 2 && lv->zrcnt_nowstage < 99) {
            m_host.mng_Roster(lv->zrcnt_seqid);
            Lbl_PSJSUsList_Note->setText(m_lang.CAP_WAITMSG_DATAUPD);
        }
    });
    connect(SBtn_Sh_PJSRst, &QPushButton::clicked, this, [this] {
        SBtn_Sh_PJSRst->setEnabled(false);
        const TKQZRContestInfo* lv = selLevel();
        if (lv && lv->zrcnt_type == KQ_CNTKIND_PSJS && lv->zrcnt_nowstage >= 99) {
            m_host.mng_Results(lv->zrcnt_seqid);
            Lbl_PSJSUsList_Note->setText(m_lang.CAP_WAITMSG_DATAUPD);
        }
    });
    return p;
}

QWidget* TDlgZRCntMng::buildStandingsPage()
{
    // Has no button of its own: the rows come from the level's record in showStandings. Column 0
    // is hidden, but the rows still carry a cell for it.
    auto* p = named(new QWidget, "TbSht_7");
    auto* v = new QVBoxLayout(p);
    LstVw_GrpIf_GrpLst = columnList(p, "LstVw_GrpIf_GrpLst",
                                    {QString(), m_lang.ZRCNT_LVCLM_GRPNM, m_lang.ZRCNT_LVCLM_BCHNAME,
                                     m_lang.ZRCNT_LVCLM_JSSEQC, m_lang.ZRCNT_LVCLM_JSSCOR},
                                    {1, 170, 170, 100});
    LstVw_GrpIf_GrpLst->setColumnHidden(0, true);
    LstVw_GrpIf_GrpLst->header()->setDefaultAlignment(Qt::AlignCenter);
    v->addWidget(LstVw_GrpIf_GrpLst);
    return p;
}

namespace {
// Sorts its own copy of the rows, with equal rows left in their order, and appends them, so the
// caller has to clear the list first.
void fillSorted(QTreeWidget* l, QList<QStringList> rows, bool (*less)(const QStringList&, const QStringList&))
{
    std::stable_sort(rows.begin(), rows.end(), less);
    for (const QStringList& r : rows) {
        auto* item = new QTreeWidgetItem(l, r);
        for (int col = 0; col < r.size(); ++col)
            item->setTextAlignment(col, Qt::AlignCenter);
    }
}
} // namespace

void TDlgZRCntMng::fillRoster(const QList<TKQZRCsmCntUserInfo>& uslst)
{
    LstVw_PJSUsLst->clear();
    QList<QStringList> rows;
    for (const TKQZRCsmCntUserInfo& u : uslst)
        rows << TKQZRCntMngRules::rosterRow(u);
    fillSorted(LstVw_PJSUsLst, rows, &TKQZRCntMngRules::rosterLess);
    // The caption with the number of rows takes the place of the name column's heading.
    LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(LstVw_PJSUsLst->topLevelItemCount()));
}

void TDlgZRCntMng::showRoster()
{
    SBtn_Sh_PJSUSList->setEnabled(false);
    SBtn_Sh_PJSRst->setEnabled(false);
    LstVw_PJSUsLst->clear();
    const TKQZRContestInfo* v = selLevel();
    // The second argument is false here because nothing has been asked yet; the reply handler
    // passes true.
    Lbl_PSJSUsList_Note->setText(TKQZRCntMngRules::rosterNote(v != nullptr, false, 0));
    if (v) {
        const TKQZRCntGmMng& mng = m_host.mng_Model().ZRCnt_Mng;
        // Stored results go before the stored roster. Null means that none is stored, and with
        // neither the list stays empty until the user asks.
        if (const QList<TKQZRCsmCntUserInfo>* rst = mng.get_CntJSPSRstListInfo(v->zrcnt_seqid))
            fillRoster(*rst);
        else if (const QList<TKQZRCsmCntUserInfo>* us = mng.get_CntUsListInfo(v->zrcnt_seqid))
            fillRoster(*us);
    }
    // fillRoster does not run when nothing is stored, and the heading would then keep the count of
    // the level shown before.
    LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(LstVw_PJSUsLst->topLevelItemCount()));
    const TKQZRCntMngRules::TRosterButtons b =
        TKQZRCntMngRules::rosterButtons(v, LstVw_PJSUsLst->topLevelItemCount() > 0);
    SBtn_Sh_PJSUSList->setEnabled(b.roster);
    SBtn_Sh_PJSRst->setEnabled(b.results);
}

void TDlgZRCntMng::ntRec_UsLstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    // The selection may have changed since the request, so an answer for another level is dropped.
    if (!TKQZRCntMngRules::rosterIsFor(levelId, selLevel()))
        return;
    // An empty answer does not wipe the rows already shown: with 12 of them the note and the
    // heading still count 12.
    if (!uslst.isEmpty())
        fillRoster(uslst);
    Lbl_PSJSUsList_Note->setText(TKQZRCntMngRules::rosterNote(true, true, LstVw_PJSUsLst->topLevelItemCount()));
    LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(LstVw_PJSUsLst->topLevelItemCount()));
}

void TDlgZRCntMng::showStandings()
{
    // Cleared before the kind is tested, so that a level without groups does not show the
    // standings of the last one.
    LstVw_GrpIf_GrpLst->clear();
    const TKQZRContestInfo* v = selLevel();
    if (!v || v->zrcnt_type != KQ_CNTKIND_GRPJS)
        return;
    QList<QStringList> rows;
    for (const TKQZRCntUntJSGrpInfo& g : v->zrcnt_grpptplst)
        rows << TKQZRCntMngRules::standingsRow(g);
    fillSorted(LstVw_GrpIf_GrpLst, rows, &TKQZRCntMngRules::standingsLess);
}
