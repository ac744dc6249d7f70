/*
 * Builds and drives a seven-page window on contests: their texts, groups, pairings and rosters,
 * and the participation of the user and of a searched user. ini_Data refills the contest lists
 * from the model, selects first rows without signals and calls the show methods directly; later
 * selections reach the same methods through the handlers. Rows carry ids, which recordOf turns
 * into records at each use. While m_filling is set, the selection handlers do nothing, so lists
 * can be cleared and refilled. Roster, results, search and group pairing requests go out through
 * the host and lock the lists they depend on, and the answer methods unlock them.
 */
#include "area/CDlgZRCntOpe.h"

#include "controls/CKQListColumns.h"
#include "controls/CKQPlainText.h"

#include "area/CKQAreaWidgets.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRCntMngRules.h"
#include "contest/CKQZRCntOpeRules.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace KQAreaWidgets;

// Contest rows store their contest id under this role in column 0; recordOf reads it from there,
// so code that adds a contest row must set it.
constexpr int kRecordRole = Qt::UserRole + 1;
// Pairing rows store their entry id under this role in column 0: usvt_gmid on the personal page,
// gpvt_seqid on the group page. The id is good for a lookup only in the level it came from.
constexpr int kEntryRole = Qt::UserRole + 2;

QPlainTextEdit* readMemo(QWidget* parent, const char* name)
{
    QPlainTextEdit* m = memo(parent, name);
    m->setReadOnly(true);
    return m;
}

// Replaces the whole text, so an empty list of lines clears the memo.
void putLines(QPlainTextEdit* m, const QStringList& lines)
{
    m->setPlainText(lines.join(QLatin1Char('\n')));
}

// Adds below what the memo already shows, one paragraph for each line; the search page uses it to
// keep an earlier result readable.
void appendLines(QPlainTextEdit* m, const QStringList& lines)
{
    for (const QString& l : lines)
        m->appendPlainText(l);
}

// Giving the item its tree as parent appends it and hands it to the tree, so the returned pointer
// is good only until that list is cleared.
QTreeWidgetItem* addRow(QTreeWidget* l, const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(l, cells);
    return item;
}

// Selects the first row of a list without running its handler.
void selectFirst(QTreeWidget* l)
{
    // The block silences the tree's own signals, while its selection still changes on screen.
    // Callers must therefore call the matching show method themselves afterwards. In an empty list
    // the current item becomes null.
    const QSignalBlocker block(l);
    l->setCurrentItem(l->topLevelItemCount() > 0 ? l->topLevelItem(0) : nullptr);
}

} // namespace

TDlgZRCntOpe::TDlgZRCntOpe(const TKQGOLangDic& lang, IKQZRCntOpeHost& host, QWidget* parent)
    : TKQAreaPagedDlg(parent)
    , m_lang(lang)
    , m_host(host)
{
    setObjectName(QStringLiteral("DlgZRCntOpe"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCNT_INFOCAP);
    resize(1040, 600);
    // The pages exist only after build(), so page 0 is chosen after it. Neither the constructor
    // nor build() fills a list from the model: the lists stay empty until ini_Data runs.
    build();
    showPage(0);
}

QTreeWidget* TDlgZRCntOpe::contestList(QWidget* parent, const char* name)
{
    // The column order is a contract with the code that adds rows: the text of get_ChsTypeShowStr
    // comes first, then the cells of contestRow. Changing the columns here means changing those
    // rows too.
    QTreeWidget* l = columnList(
        parent, name,
        {m_lang.ZRCNT_LVCLM_CHSTP, m_lang.USGP_ST_BHCPLEVEL, m_lang.ZRCNT_LVCLM_CNTCAP, m_lang.ZRCNT_LVCLM_STGRNDCP},
        {100, 120, 330});
    // a contest's name reads whole ("..., period 1, Chinese chess"): the columns follow their texts
    KQListColumns::fitToTexts(l);
    return l;
}

void TDlgZRCntOpe::build()
{
    QHBoxLayout* row = buildRow({m_lang.ZRCNT_PSOPE_INFOPSN, m_lang.ZRCNT_PSOPE_INFOGRP, m_lang.ZRCNT_OPE_GMVSTABLE_PS,
                                 m_lang.ZRCNT_OPE_GMVSTABLE_GRP, m_lang.ZRCNT_PSOPE_INFOSELF,
                                 m_lang.ZRCNT_PSOPE_INFOSRCH, m_lang.ZRCNT_OPE_JSUSLST});
    pageStack();
    // The pages are added in the order of the captions above. The index matters elsewhere:
    // ini_Data hides button 4 and leaves page 4, which is the own participation page, by number.
    PgCtrl_Pages->addWidget(buildInfoPage(false));
    PgCtrl_Pages->addWidget(buildInfoPage(true));
    PgCtrl_Pages->addWidget(buildPairPage(false));
    PgCtrl_Pages->addWidget(buildPairPage(true));
    PgCtrl_Pages->addWidget(buildPartPage(SelfPg, true));
    PgCtrl_Pages->addWidget(buildPartPage(UserPg, false));
    PgCtrl_Pages->addWidget(buildRosterPage());
    row->addWidget(PgCtrl_Pages, 1);
}

// One builder serves both information pages. The personal page is a list over a memo and returns
// early; the group page goes on to add a panel with two lists beside its memo.
QWidget* TDlgZRCntOpe::buildInfoPage(bool group)
{
    auto* p = named(new QWidget, group ? "TbSht_2" : "TbSht_1");
    auto* v = new QVBoxLayout(p);
    v->addWidget(caption(m_lang.ZRCNT_PSOPE_NWCNTLST, p, group ? "Lbl_Gpc_Lst" : "Lbl_Psc_Lst"));
    QTreeWidget* list = contestList(p, group ? "LstVw_GrpIf_CntLst" : "LstVw_PsIf_CntLevLst");
    v->addWidget(list, 1);
    if (!group) {
        LstVw_PsIf_CntLevLst = list;
        Memo_PsIf_CntLev = readMemo(p, "Memo_PsIf_CntLev");
        v->addWidget(Memo_PsIf_CntLev, 1);
        SBtn_AppJnCnt = named(new QPushButton(m_lang.ZRCNT_PSOPE_APSELCNT, p), "SBtn_AppJnCnt");
        SBtn_AppJnCnt->hide();
        v->addWidget(SBtn_AppJnCnt, 0, Qt::AlignRight);
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            // Clearing a list moves its current item to null and reports that, so both tests are
            // needed: m_filling covers refills, and the item test covers a selection that has
            // gone.
            if (!m_filling && item)
                showPsInfo(recordOf(item));
        });
        return p;
    }
    LstVw_GrpIf_CntLst = list;
    v->addWidget(caption(m_lang.ZRCNT_PSOPE_GPLSTCAP, p, "Lbl_GpIf_GrpCap"));
    auto* lower = new QWidget(p);
    auto* h = new QHBoxLayout(lower);
    h->setContentsMargins(0, 0, 0, 0);
    // Two lists with different columns share this place. showGrpInfo brings one to the front by
    // the contest's kind and sets the panel's width to suit it.
    Panel1 = named(new QStackedWidget(lower), "Panel1");
    LstVw_GrpIf_GrpScrLst = columnList(Panel1, "LstVw_GrpIf_GrpScrLst",
                                       {QString(), m_lang.ZRCNT_LVCLM_GRPNM, m_lang.ZRCNT_LVCLM_BCHNAME}, {1, 100, 90});
    LstVw_GrpIf_GrpLst = columnList(Panel1, "LstVw_GrpIf_GrpLst",
                                    {QString(), m_lang.ZRCNT_LVCLM_GRPNM, m_lang.ZRCNT_LVCLM_BCHNAME,
                                     m_lang.ZRCNT_LVCLM_JSSEQC, m_lang.ZRCNT_LVCLM_JSSCOR},
                                    {1, 90, 80, 60, 80});
    // The icon columns: no icons are drawn here.
    LstVw_GrpIf_GrpScrLst->setColumnHidden(0, true);
    // A hidden column still counts as column 0, so row cells must keep a place for it: the group
    // name belongs in cell 1.
    LstVw_GrpIf_GrpLst->setColumnHidden(0, true);
    Panel1->addWidget(LstVw_GrpIf_GrpScrLst);
    Panel1->addWidget(LstVw_GrpIf_GrpLst);
    Panel1->setFixedWidth(210);
    h->addWidget(Panel1);
    Memo_GpIf_GrpIF = readMemo(lower, "Memo_GpIf_GrpIF");
    h->addWidget(Memo_GpIf_GrpIF, 1);
    v->addWidget(lower, 1);
    connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling && item)
            showGrpInfo(recordOf(item));
    });
    return p;
}

// Builds a list of levels over a list of the selected level's pairings, with a note below. The
// group variant adds a menu and a double click that ask for the games of a pairing; the personal
// variant has neither.
QWidget* TDlgZRCntOpe::buildPairPage(bool group)
{
    auto* p = named(new QWidget, group ? "TbSht_4" : "TbSht_3");
    auto* v = new QVBoxLayout(p);
    QTreeWidget* levels = contestList(p, group ? "LstVw_GrpVtb_Cnt" : "LstVw_PsVtb_Cnt");
    v->addWidget(levels, 2);
    QTreeWidget* pairs = nullptr;
    QPlainTextEdit* note = readMemo(p, group ? "Memo_GrpVtb_TbInfo" : "Memo_PsVtb_TbInfo");
    note->setMaximumHeight(110);
    if (group) {
        pairs = columnList(p, "LstVw_GrpVtb_TbLst",
                           {QString(), m_lang.ZRCNT_LVCLM_RNDCAP, m_lang.USGP_MNY_BCHNAME, m_lang.ZRCNT_USERGRPCAP,
                            m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.USGP_MNY_BCHNAME, m_lang.ZRCNT_USERGRPCAP,
                            m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.ZRCNT_LVCLM_STATS},
                           {1, 60, 80, 110, 95, 80, 110, 95});
        pairs->setColumnHidden(0, true);
        pairs->setContextMenuPolicy(Qt::CustomContextMenu);
        PMnu_ReqGpCrVtf = named(new QMenu(this), "PMnu_ReqGpCrVtf");
        Mnu_ReqClrGpVtIf = PMnu_ReqGpCrVtf->addAction(m_lang.MENU_CTGP_CRVTIF);
        Mnu_ReqClrGpVtIf->setObjectName(QStringLiteral("Mnu_ReqClrGpVtIf"));
        connect(Mnu_ReqClrGpVtIf, &QAction::triggered, this, [this] { askGroupPairGames(); });
        connect(pairs, &QTreeWidget::customContextMenuRequested, this, [this, pairs](const QPoint& at) {
            // The menu opens only when a request could be sent for the current pairing.
            // askGroupPairGames tests again when the action runs, because the selection or the
            // model may have changed while the menu was open.
            if (canAskGroupPairGames())
                PMnu_ReqGpCrVtf->popup(pairs->viewport()->mapToGlobal(at));
        });
        connect(pairs, &QTreeWidget::itemDoubleClicked, this, [this] { askGroupPairGames(); });
        LstVw_GrpVtb_Cnt = levels;
        LstVw_GrpVtb_TbLst = pairs;
        Memo_GrpVtb_TbInfo = note;
    } else {
        pairs = columnList(p, "LstVw_PsVtb_TbLst",
                           {m_lang.ZRCNT_LVCLM_CTSET, m_lang.ZRCNT_LVCLM_SETNM, m_lang.CAP_USNICK,
                            m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.CAP_USNICK, m_lang.ZRCNT_LVCLM_JSSCOR,
                            m_lang.ZRCNT_LVCLM_STATS},
                           {60, 60, 120, 100, 120, 100});
        LstVw_PsVtb_Cnt = levels;
        LstVw_PsVtb_TbLst = pairs;
        Memo_PsVtb_TbInfo = note;
    }
    v->addWidget(pairs, 3);
    v->addWidget(note);
    connect(levels, &QTreeWidget::currentItemChanged, this, [this, group](QTreeWidgetItem* item) {
        if (m_filling || !item)
            return;
        group ? showGrpPairs(recordOf(item)) : showPsPairs(recordOf(item));
    });
    connect(pairs, &QTreeWidget::currentItemChanged, this, [this, group](QTreeWidgetItem* item) {
        if (m_filling || !item)
            return;
        QTreeWidget* lv = group ? LstVw_GrpVtb_Cnt : LstVw_PsVtb_Cnt;
        // A pairing row knows its entry id but not its level, so the level is taken from the
        // current row of the list above. Both lookups may fail if the model has changed since the
        // rows were written, and the note then stays as it is.
        TKQZRContestInfo* level = recordOf(lv->currentItem());
        if (!level)
            return;
        const QString id = item->data(0, kEntryRole).toString();
        if (group) {
            if (const TKQZRCntGrpVsTableInfo* e = level->get_OneGRPVtInfo(id))
                putLines(Memo_GrpVtb_TbInfo, TKQZRCntOpeRules::grpPairNote(*e));
        } else if (const TKQZRCntUsVsTableInfo* e = level->get_OneUsVtInfo(id)) {
            Memo_PsVtb_TbInfo->setPlainText(e->get_DscbNoteString_ForMemo());
        }
    });
    return p;
}

// Lays out the participation page for the user himself or for a searched user and stores its
// widgets in pg, so that showDetails can fill either. The search row exists only on the second.
QWidget* TDlgZRCntOpe::buildPartPage(TPartPage& pg, bool own)
{
    auto* p = named(new QWidget, own ? "TbSht_5" : "TbSht_6");
    auto* g = new QGridLayout(p);
    int r = 0;
    if (!own) {
        CBox_LgIdx = named(new QComboBox(p), "CBox_LgIdx");
        // The order is used by doSearch: index 0 searches by id, index 1 by nickname, which is
        // also the choice set at the start.
        CBox_LgIdx->addItems({m_lang.CAP_USERID, m_lang.CAP_USNICK});
        CBox_LgIdx->setCurrentIndex(1);
        Edit_UserID = named(new QLineEdit(p), "Edit_UserID");
        Edit_UserID->setMinimumWidth(180);
        Btn_SearchUser = named(new QPushButton(m_lang.CAP_SEARCHBYNAME, p), "Btn_SearchUser");
        Lbl_SchUser = caption(QString(), p, "Lbl_SchUser");
        g->addWidget(hrow(p, {CBox_LgIdx, Edit_UserID, Btn_SearchUser, Lbl_SchUser}), r++, 0, 1, 2);
        connect(Btn_SearchUser, &QPushButton::clicked, this, [this] { doSearch(); });
        connect(Edit_UserID, &QLineEdit::returnPressed, this, [this] { doSearch(); });
    }
    g->addWidget(caption(own ? m_lang.ZRCNT_PSOPE_SELFINCNTLST : m_lang.ZRCNT_PSOPE_SCHUSINCNTLST, p,
                         own ? "Lbl_SeIf_CntLst" : "Lbl_User_CntLst"),
                 r++, 0);
    pg.contests = contestList(p, own ? "LstVw_SfIf_CtLst" : "LstVw_UsIf_CtLst");
    // Half the page: the contest's name gives up the room the stage needs.
    pg.contests->setColumnWidth(2, 150);
    // On the own page the caption took row 0, so r is 1 here: the list covers rows 1 to 3, the
    // scores caption goes beside the first caption on row 0, the scores on row 1, the two values
    // on row 2 and the pairing caption on row 3. After r += 3 the pairings are on row 4 and the
    // memo on row 5. The search row moves all of this down by one.
    g->addWidget(pg.contests, r, 0, 3, 1);
    g->addWidget(caption(m_lang.ZRCNT_PSOPE_CNTSCORCAP, p, own ? "Lbl_SeIf_CntScr" : "Lbl_User_CntScr"), r - 1, 1);
    pg.scores = columnList(p, own ? "LstVw_SfIf_CtScr" : "LstVw_UsIf_CtScr",
                           {QString(), m_lang.USER_WINCT, m_lang.USER_FAILCT, m_lang.USER_STDOFF}, {120, 60, 60});
    pg.scores->setMaximumHeight(80);
    g->addWidget(pg.scores, r, 1);
    auto* shapes = new QWidget(p);
    auto* sh = new QHBoxLayout(shapes);
    sh->setContentsMargins(0, 0, 0, 0);
    pg.score = named(new QLabel(shapes), own ? "ShpLb_SeIf_CnsOwScr" : "ShpLb_UsIf_CnsOwScr");
    pg.rank = named(new QLabel(shapes), own ? "ShpLb_SeIf_CnsOwSeq" : "ShpLb_UsIf_CnsOwSeq");
    for (QLabel* l : {pg.score, pg.rank}) {
        l->setMinimumWidth(60);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(160,160,160); padding: 2px;"));
    }
    sh->addWidget(caption(m_lang.ZRCNT_PSOPE_CNTOWSCR, shapes, own ? "Lbl_SeIf_CnsOwScr" : "Lbl_User_CnsOwScr"));
    sh->addWidget(pg.score);
    sh->addSpacing(16);
    sh->addWidget(caption(m_lang.ZRCNT_PSOPE_CNTOWSEQ, shapes, own ? "Lbl_SeIf_CnsOwSeq" : "Lbl_User_CnsOwSeq"));
    sh->addWidget(pg.rank);
    sh->addStretch();
    g->addWidget(shapes, r + 1, 1);
    g->addWidget(caption(m_lang.ZRCNT_PSOPE_LSTVSTBCAP, p, own ? "Lbl_SeIf_CntVsTbl" : "Lbl_User_CntVsTbl"), r + 2, 1,
                 Qt::AlignBottom);
    r += 3;
    pg.pairs = columnList(p, own ? "LstVw_SfIf_VsTbl" : "LstVw_UsIf_VsTbl",
                          {QString(), m_lang.ZRCNT_LVCLM_CTSET, m_lang.ZRCNT_LVCLM_SETNM, m_lang.ZRCNT_LVCLM_VSUSNICK,
                           m_lang.ZRCNT_LVCLM_STATS, m_lang.ZRCNT_LVCLM_GMOTHINFO},
                          {1, 40, 45, 90, 70});
    pg.pairs->setColumnHidden(0, true);
    pg.pairs->setMaximumHeight(70);
    g->addWidget(pg.pairs, r++, 1);
    pg.memo = readMemo(p, own ? "Memo_SeIf_Info" : "Memo_UsIf_Info");
    g->addWidget(pg.memo, r, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    // The handler keeps the address of the SelfPg or UserPg member, not a copy. showDetails tells
    // the two pages apart by comparing that address with SelfPg, so a copy would pass for the
    // searched user's page.
    TPartPage* page = &pg;
    connect(pg.contests, &QTreeWidget::currentItemChanged, this, [this, page](QTreeWidgetItem* item) {
        // A null item is let through here, unlike on the information and pairing pages:
        // showDetails answers it with the text for no selection.
        if (!m_filling)
            showDetails(*page, recordOf(item));
    });
    return p;
}

QWidget* TDlgZRCntOpe::buildRosterPage()
{
    auto* p = named(new QWidget, "TbSht_7");
    auto* v = new QVBoxLayout(p);
    LstVw_PsIf_UsLstCnt = contestList(p, "LstVw_PsIf_UsLstCnt");
    v->addWidget(LstVw_PsIf_UsLstCnt, 2);
    SBtn_Sh_PJSUSList = named(new QPushButton(m_lang.ZRCNT_OPE_USLISTSRH, p), "SBtn_Sh_PJSUSList");
    Lbl_PSJSUsList_Note = named(new QLabel(m_lang.ZRCNT_PSOPE_USSHSELCT, p), "Lbl_PSJSUsList_Note");
    SBtn_Sh_PJSRst = named(new QPushButton(m_lang.ZRCNT_OPE_CTRTSCRSH, p), "SBtn_Sh_PJSRst");
    Lbl_PSJSScr_Note = named(new QLabel(m_lang.ZRCNT_PSOPE_CTSRSELCT, p), "Lbl_PSJSScr_Note");
    // Texts set on these labels are shown as they are; Qt would otherwise guess whether they are
    // rich text.
    for (QLabel* l : {Lbl_PSJSUsList_Note, Lbl_PSJSScr_Note})
        l->setTextFormat(Qt::PlainText);
    v->addWidget(hrow(p, {SBtn_Sh_PJSUSList, Lbl_PSJSUsList_Note}));
    v->addWidget(hrow(p, {SBtn_Sh_PJSRst, Lbl_PSJSScr_Note}));
    // Both buttons start off. showRosterPage turns them on according to the selected level and the
    // rows already shown.
    SBtn_Sh_PJSUSList->setEnabled(false);
    SBtn_Sh_PJSRst->setEnabled(false);
    LstVw_PJSUsLst = columnList(
        p, "LstVw_PJSUsLst",
        {QString(), m_lang.CAP_USNICK, m_lang.CAP_USERID, m_lang.ZRCNT_LVCLM_JSSCOR, m_lang.ZRCNT_LVCLM_JSSEQC},
        {1, 180, 180, 100});
    LstVw_PJSUsLst->setColumnHidden(0, true);
    LstVw_PJSUsLst->header()->setDefaultAlignment(Qt::AlignCenter);
    v->addWidget(LstVw_PJSUsLst, 3);
    connect(LstVw_PsIf_UsLstCnt, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling && item)
            showRosterPage(recordOf(item));
    });
    connect(SBtn_Sh_PJSUSList, &QPushButton::clicked, this, [this] {
        // The button goes off before the test, so a second click cannot send the request again. An
        // answer does not turn it on; that happens in showRosterPage, when a level is next shown.
        SBtn_Sh_PJSUSList->setEnabled(false);
        const TKQZRContestInfo* lv = recordOf(LstVw_PsIf_UsLstCnt->currentItem());
        if (!TKQZRCntOpeRules::canAskRoster(lv))
            return;
        // The level list is locked while the request is out, so the selected level stays the one
        // asked about. Both paths of ntRec_UsLstIf_PsJS unlock it.
        LstVw_PsIf_UsLstCnt->setEnabled(false);
        m_host.ope_Roster(lv->zrcnt_seqid);
        Lbl_PSJSUsList_Note->setText(m_lang.CAP_WAITMSG_DATAUPD);
    });
    connect(SBtn_Sh_PJSRst, &QPushButton::clicked, this, [this] {
        SBtn_Sh_PJSRst->setEnabled(false);
        const TKQZRContestInfo* lv = recordOf(LstVw_PsIf_UsLstCnt->currentItem());
        if (!TKQZRCntOpeRules::canAskResults(lv))
            return;
        // The same lock as for the roster, released by ntRec_CntRstIf_PsJS. The waiting text goes
        // to the other label, so each kind of answer has its own note.
        LstVw_PsIf_UsLstCnt->setEnabled(false);
        m_host.ope_Results(lv->zrcnt_seqid);
        Lbl_PSJSScr_Note->setText(m_lang.CAP_WAITMSG_DATAUPD);
    });
    return p;
}

TKQZRContestInfo* TDlgZRCntOpe::recordOf(const QTreeWidgetItem* item) const
{
    // A row keeps its contest's id; the record is looked up at each use, so that a row
    // never outlives the record it shows.
    return item ? m_host.ope_Model().ZRCnt_Mng.get_ContestInfo(item->data(0, kRecordRole).toString()) : nullptr;
}

void TDlgZRCntOpe::closeEvent(QCloseEvent* e)
{
    // The base class decides first whether the window may close. The host hears of it only if the
    // event is still accepted, and nothing of the window is used after that call.
    TKQAreaPagedDlg::closeEvent(e);
    if (e->isAccepted())
        m_host.ope_Closed();
}

void TDlgZRCntOpe::showError(qint32 errcode)
{
    // A code with an empty text passes without a message. The callers unlock their controls either
    // way.
    const QString text = m_host.ope_ErrorText(errcode);
    if (!text.isEmpty())
        m_host.ope_ShowMessage(text);
}

void TDlgZRCntOpe::openList(QTreeWidget* list, std::initializer_list<QWidget*> others,
                            void (TDlgZRCntOpe::*show)(TKQZRContestInfo*), QPlainTextEdit* memo,
                            const QString& emptyText)
{
    // The row count decides everything here, so the list must be filled before this is called.
    // With three rows the widgets are enabled, the first row is selected and its record shown;
    // with none they are disabled and the memo takes emptyText.
    const bool any = list->topLevelItemCount() > 0;
    list->setEnabled(any);
    for (QWidget* w : others)
        w->setEnabled(any);
    if (any) {
        // The selection is made without a signal, so the show method is called by hand and runs
        // exactly once.
        selectFirst(list);
        (this->*show)(recordOf(list->currentItem()));
    } else {
        memo->setPlainText(emptyText);
    }
}

// ---- rebuild ----

void TDlgZRCntOpe::ini_Data()
{
    SBtn_AppJnCnt->hide();
    // This must come before the openList calls below, which judge each list by its rows. It also
    // opens the roster page, which is why that page has no openList call.
    ini_CntListInfo();

    // Page 1.
    openList(LstVw_PsIf_CntLevLst, {}, &TDlgZRCntOpe::showPsInfo, Memo_PsIf_CntLev, m_lang.ZRCNT_PSOPE_NOPSCNTIF);
    // Page 2.
    Panel1->setCurrentWidget(LstVw_GrpIf_GrpScrLst);
    // Both lists of the panel are switched on or off together, whichever is in front, because a
    // later selection may bring the other one forward.
    openList(LstVw_GrpIf_CntLst, {LstVw_GrpIf_GrpScrLst, LstVw_GrpIf_GrpLst}, &TDlgZRCntOpe::showGrpInfo,
             Memo_GpIf_GrpIF, m_lang.ZRCNT_PSOPE_NOUNTCNTIF);
    // Pages 3 and 4.
    openList(LstVw_PsVtb_Cnt, {LstVw_PsVtb_TbLst}, &TDlgZRCntOpe::showPsPairs, Memo_PsVtb_TbInfo,
             m_lang.ZRCNT_PSOPE_NOPSCNTIF);
    openList(LstVw_GrpVtb_Cnt, {LstVw_GrpVtb_TbLst}, &TDlgZRCntOpe::showGrpPairs, Memo_GrpVtb_TbInfo,
             m_lang.ZRCNT_PSOPE_NOUNTCNTIF);
    // Page 5: a manager has no own participation.
    if (m_host.ope_IsManager()) {
        // Buttons count from 0, so 4 is the fifth. If that page is open when its button
        // disappears, the window moves to page 0; otherwise it would stay on a page that has no
        // visible button.
        tsbtn_list[4]->hide();
        if (currentPage() == 4)
            showPage(0);
    } else {
        tsbtn_list[4]->show();
        // The searched user's page is not rebuilt here: an earlier result keeps its rows, and
        // their ids are looked up again when they are selected.
        iniData_SelfScr();
    }
}

void TDlgZRCntOpe::ini_CntListInfo()
{
    // Clearing and filling can change current items. The flag keeps the handlers from showing
    // records while the lists are only partly filled; it must be reset before the method ends, or
    // later selections would be ignored.
    m_filling = true;
    for (QTreeWidget* l :
         {LstVw_PsIf_CntLevLst, LstVw_GrpIf_CntLst, LstVw_PsVtb_Cnt, LstVw_GrpVtb_Cnt, LstVw_PsIf_UsLstCnt,
          LstVw_PsVtb_TbLst, LstVw_GrpVtb_TbLst, LstVw_GrpIf_GrpLst, LstVw_GrpIf_GrpScrLst, LstVw_PJSUsLst})
        l->clear();
    for (QPlainTextEdit* m : {Memo_PsIf_CntLev, Memo_GpIf_GrpIF, Memo_PsVtb_TbInfo, Memo_GrpVtb_TbInfo})
        m->clear();
    // The sort works on a local list, so the order inside the model does not change. Being stable,
    // it leaves contests that contestLess holds equal in the model's order.
    QList<TKQZRContestInfo*> all = m_host.ope_Model().ZRCnt_Mng.cntlistmng.get_AllCntInfo();
    std::stable_sort(all.begin(), all.end(), [](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return TKQZRCntOpeRules::contestLess(*a, *b);
    });
    const std::pair<unsigned, QTreeWidget*> lists[] = {{TKQZRCntOpeRules::PersonalInfo, LstVw_PsIf_CntLevLst},
                                                       {TKQZRCntOpeRules::GroupInfo, LstVw_GrpIf_CntLst},
                                                       {TKQZRCntOpeRules::PersonalPairs, LstVw_PsVtb_Cnt},
                                                       {TKQZRCntOpeRules::GroupPairs, LstVw_GrpVtb_Cnt},
                                                       {TKQZRCntOpeRules::PersonalRoster, LstVw_PsIf_UsLstCnt}};
    for (TKQZRContestInfo* c : all) {
        // The result is a set of bits, so one contest can get a row in several lists. A type with
        // both the PersonalInfo and PersonalPairs bits appears on page 1 and on page 3; one with
        // none of the five bits appears nowhere.
        const unsigned in = TKQZRCntOpeRules::listsOf(c->zrcnt_type);
        for (const auto& [bit, list] : lists) {
            if (!(in & bit))
                continue;
            QTreeWidgetItem* item =
                addRow(list, QStringList{c->get_ChsTypeShowStr()} + TKQZRCntOpeRules::contestRow(*c));
            item->setData(0, kRecordRole, c->zrcnt_seqid);
        }
    }
    m_filling = false;
    // showRosterPage accepts a null record, so an empty list still resets the buttons, the rows
    // and the count in the header.
    if (LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0) {
        selectFirst(LstVw_PsIf_UsLstCnt);
        showRosterPage(recordOf(LstVw_PsIf_UsLstCnt->currentItem()));
    } else {
        showRosterPage(nullptr);
    }
}

// ---- pages 1 to 4 ----

void TDlgZRCntOpe::showPsInfo(TKQZRContestInfo* c)
{
    if (!c)
        return;
    // The texts are asked for by id at each showing, so a changed contest reads correctly the next
    // time it is selected.
    putLines(Memo_PsIf_CntLev, m_host.ope_Model().ZRCnt_Mng.get_CntInfoStrLst(c->zrcnt_seqid));
}

void TDlgZRCntOpe::showGrpInfo(TKQZRContestInfo* c)
{
    if (!c)
        return;
    TKQZRCntGmMng& mng = m_host.ope_Model().ZRCnt_Mng;
    putLines(Memo_GpIf_GrpIF, mng.get_CntInfoStrLst(c->zrcnt_seqid));
    // The contest's kind decides which list is filled and brought to the front: plain groups for
    // KQ_CNTKIND_GRPSCR, standings for KQ_CNTKIND_GRPJS. For another kind the memo changes and the
    // panel stays as it was.
    if (c->zrcnt_type == KQ_CNTKIND_GRPSCR) {
        LstVw_GrpIf_GrpScrLst->clear();
        QList<TKQZRCntGroupPtInfo*> s1, s2;
        mng.cntlistmng.get_GrpScrCntGpList(c->zrcnt_seqid, s1, s2);
        // One record can give several rows, hence the inner loop.
        for (const TKQZRCntGroupPtInfo* gp : s1)
            for (const QStringList& r : TKQZRCntOpeRules::groupPairRows(*gp))
                addRow(LstVw_GrpIf_GrpScrLst, r);
        Panel1->setFixedWidth(210);
        Panel1->setCurrentWidget(LstVw_GrpIf_GrpScrLst);
    } else if (c->zrcnt_type == KQ_CNTKIND_GRPJS) {
        LstVw_GrpIf_GrpLst->clear();
        QList<QStringList> rows;
        for (const TKQZRCntUntJSGrpInfo& g : c->zrcnt_grpptplst)
            rows << TKQZRCntMngRules::standingsRow(g);
        // standingsLess compares finished rows of cells, so the rows are built first and added to
        // the list after sorting. Rows it holds equal keep the order of the records.
        if (rows.size() > 1)
            std::stable_sort(rows.begin(), rows.end(), &TKQZRCntMngRules::standingsLess);
        for (const QStringList& r : rows)
            addRow(LstVw_GrpIf_GrpLst, r);
        // The four visible standings columns ask for 90 + 80 + 60 + 80 = 310, against 100 + 90 =
        // 190 for the two of the other list, so the panel grows from 210 to 324.
        Panel1->setFixedWidth(324);
        Panel1->setCurrentWidget(LstVw_GrpIf_GrpLst);
    }
}

void TDlgZRCntOpe::showPsPairs(TKQZRContestInfo* level)
{
    if (!level)
        return;
    // Without the flag, clearing the rows could run the handler that writes the note while the
    // table is being replaced.
    m_filling = true;
    LstVw_PsVtb_TbLst->clear();
    Memo_PsVtb_TbInfo->clear();
    int entries = 0;
    for (const TKQZRCntUsVsTableInfo& e : level->zrcnt_usvtlist) {
        // Every entry is counted, including those for which usPairRow gives no row. With five
        // entries of which one has no row, the list shows four and pairPageNote is given five.
        ++entries;
        if (const std::optional<QStringList> r = TKQZRCntOpeRules::usPairRow(e))
            addRow(LstVw_PsVtb_TbLst, *r)->setData(0, kEntryRole, e.usvt_gmid);
    }
    m_filling = false;
    // No pairing is selected after a fill, so the memo starts with this general note; selecting a
    // row replaces it with the note of that entry.
    Memo_PsVtb_TbInfo->setPlainText(TKQZRCntOpeRules::pairPageNote(entries));
}

void TDlgZRCntOpe::ntRec_GrpVtChanged(const QString& levelId, const QString& entryId)
{
    TKQZRContestInfo* level = recordOf(LstVw_GrpVtb_Cnt->currentItem());
    // A change in another level needs no work here, because showGrpPairs reads the level's entries
    // afresh when it is selected.
    if (!level || level->zrcnt_seqid != levelId)
        return;
    const TKQZRCntGrpVsTableInfo* e = level->get_OneGRPVtInfo(entryId);
    if (!e)
        return;
    const QStringList row = TKQZRCntOpeRules::grpPairRow(*e);
    for (int i = 0; i < LstVw_GrpVtb_TbLst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LstVw_GrpVtb_TbLst->topLevelItem(i);
        if (item->data(0, kEntryRole).toString() != entryId)
            continue;
        // The row is rewritten in place, which keeps its position and the selection. Writing the
        // text of column 0 leaves the entry id alone, as that is stored under its own role.
        for (int c = 0; c < row.size(); ++c)
            item->setText(c, row[c]);
    }
}

void TDlgZRCntOpe::showGrpPairs(TKQZRContestInfo* level)
{
    if (!level)
        return;
    m_filling = true;
    LstVw_GrpVtb_TbLst->clear();
    Memo_GrpVtb_TbInfo->clear();
    // Each entry gets a row here, unlike in the personal table, so the size of the list serves
    // directly as the count for the note.
    for (const TKQZRCntGrpVsTableInfo& e : level->zrcnt_grpvtlist)
        addRow(LstVw_GrpVtb_TbLst, TKQZRCntOpeRules::grpPairRow(e))->setData(0, kEntryRole, e.gpvt_seqid);
    m_filling = false;
    Memo_GrpVtb_TbInfo->setPlainText(TKQZRCntOpeRules::pairPageNote(int(level->zrcnt_grpvtlist.size())));
}

bool TDlgZRCntOpe::canAskGroupPairGames() const
{
    const QTreeWidgetItem* pair = LstVw_GrpVtb_TbLst->currentItem();
    const TKQZRContestInfo* level = recordOf(LstVw_GrpVtb_Cnt->currentItem());
    // Being current is not enough: Qt can keep a row current after it has been deselected, so
    // isSelected is tested as well. The entry must also still be in the level's record, since the
    // row may be older than the model.
    return LstVw_GrpVtb_TbLst->topLevelItemCount() > 0 && pair && pair->isSelected() && level &&
           const_cast<TKQZRContestInfo*>(level)->get_OneGRPVtInfo(pair->data(0, kEntryRole).toString());
}

void TDlgZRCntOpe::askGroupPairGames()
{
    // A double click arrives here untested, so the check cannot be left to the menu. Once it has
    // passed, the level and the pairing row are known to exist, and the lines below use them
    // without testing.
    if (!canAskGroupPairGames())
        return;
    const TKQZRContestInfo* level = recordOf(LstVw_GrpVtb_Cnt->currentItem());
    m_host.ope_GroupPairGames(level->zrcnt_seqid, LstVw_GrpVtb_TbLst->currentItem()->data(0, kEntryRole).toString());
    // Both lists stay locked until ntRec_JsCtGrpVt_ClrUsVtInfoDone, so neither the level nor the
    // pairing can change while the request is out.
    LstVw_GrpVtb_Cnt->setEnabled(false);
    LstVw_GrpVtb_TbLst->setEnabled(false);
}

void TDlgZRCntOpe::ntRec_JsCtGrpVt_ClrUsVtInfoDone(qint32 errcode)
{
    // Zero means success and shows nothing. The lists are unlocked in both cases, or a failure
    // would leave the page locked.
    if (errcode)
        showError(errcode);
    LstVw_GrpVtb_Cnt->setEnabled(true);
    LstVw_GrpVtb_TbLst->setEnabled(true);
}

// ---- own participation and search ----

void TDlgZRCntOpe::iniData_SelfScr()
{
    QList<const TKQZRCntUserJSClrPtInfo*> recs;
    // The list holds pointers to the model's records, not copies. It lives only for the call
    // below, which takes nothing but contest ids from it.
    for (const TKQZRCntUserJSClrPtInfo* r : m_host.ope_Model().ZRCnt_SelfPtPMng.get_AllSelfCntPtInfo())
        recs << r;
    showOwnList(recs);
}

void TDlgZRCntOpe::showOwnList(const QList<const TKQZRCntUserJSClrPtInfo*>& recs)
{
    TPartPage& pg = SelfPg;
    m_filling = true;
    for (QTreeWidget* l : {pg.contests, pg.scores, pg.pairs})
        l->clear();
    pg.memo->clear();
    QList<TKQZRContestInfo*> shown;
    // Only the contest id of a record is used, so recs may point into a list that the caller soon
    // frees; showDetails reads the values from the model again. A record whose contest the model
    // does not know gets no row.
    for (const TKQZRCntUserJSClrPtInfo* r : recs)
        if (TKQZRContestInfo* c = m_host.ope_Model().ZRCnt_Mng.get_ContestInfo(r->cntseq_id))
            shown << c;
    std::stable_sort(shown.begin(), shown.end(), [](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return TKQZRCntOpeRules::contestLess(*a, *b);
    });
    for (TKQZRContestInfo* c : shown)
        addRow(pg.contests, QStringList{c->get_ChsTypeShowStr()} + TKQZRCntOpeRules::contestRow(*c))
            ->setData(0, kRecordRole, c->zrcnt_seqid);
    m_filling = false;
    // This looks at the rows and not at recs, because all the records may belong to unknown
    // contests.
    const bool rows = pg.contests->topLevelItemCount() > 0;
    for (QTreeWidget* l : {pg.contests, pg.scores, pg.pairs})
        l->setEnabled(rows);
    if (!rows) {
        pg.memo->setPlainText(kqCntFill("ZRCNT_PSOPE_NOUSPTCTIF", {QString()}));
        pg.score->clear();
        pg.rank->clear();
        return;
    }
    selectFirst(pg.contests);
    showDetails(pg, recordOf(pg.contests->currentItem()));
}

void TDlgZRCntOpe::showDetails(TPartPage& pg, TKQZRContestInfo* c)
{
    const bool own = &pg == &SelfPg;
    pg.memo->clear();
    if (!c) {
        // The text depends on whether the list is empty or merely has no selection, and on the
        // searched nickname, which is left empty for the own page.
        pg.memo->setPlainText(
            TKQZRCntOpeRules::noSelection(pg.contests->topLevelItemCount() == 0, own ? QString() : srchus_nick));
        return;
    }
    TKQZRCntUserJSClrPtInfo* r = nullptr;
    // The record comes from the model for the user himself and from user_clrifmap, filled by the
    // last search that found something, for another user.
    if (own) {
        r = m_host.ope_Model().ZRCnt_SelfPtPMng.get_JsCntInfo(c->zrcnt_seqid);
    } else if (auto it = user_clrifmap.find(c->zrcnt_seqid); it != user_clrifmap.end()) {
        r = &it->second;
    }
    if (!r)
        return;
    // Only the user's own record can be asked for again. It takes over the contest's present
    // stage, and the method goes on to show the record without waiting for the answer.
    if (own && TKQZRCntOpeRules::refreshOwn(*c, *r)) {
        m_host.ope_RefreshOwn(c->zrcnt_seqid);
        r->cuser_cntstage_now = c->zrcnt_nowstage;
    }
    pg.scores->clear();
    pg.pairs->clear();
    for (const QStringList& row : TKQZRCntOpeRules::scoreRows(*r))
        addRow(pg.scores, row);
    pg.score->setText(TKQZRCntOpeRules::scoreText(r->cuser_ctscr));
    pg.rank->setText(TKQZRCntOpeRules::rankText(r->cuser_ctrank));
    QStringList lines = m_host.ope_Model().ZRCnt_Mng.get_CntInfoStrLst(c->zrcnt_seqid);
    // The pairing is seen from one player's side, so the id given must be that of the page's user.
    // When ownPairRow returns nothing, the table stays empty and the memo gets no pairing note.
    if (const std::optional<QStringList> row =
            TKQZRCntOpeRules::ownPairRow(r->cuser_vtbinfo, own ? m_host.ope_OwnId() : srchus_id)) {
        addRow(pg.pairs, *row);
        lines << r->cuser_vtbinfo.get_DscbNoteString_ForMemo();
    }
    putLines(pg.memo, TKQZRCntOpeRules::detailMemo(*r, own ? QString() : srchus_nick, lines));
}

void TDlgZRCntOpe::doSearch()
{
    // The rules decide whether to search, and by what. They also receive the id and nickname of
    // the last answer, so srchus_id and srchus_nick influence the next request. A refused search
    // shows its notice and locks nothing.
    const TKQZRCntOpeRules::TSearch s =
        TKQZRCntOpeRules::search(Edit_UserID->text(), CBox_LgIdx->currentIndex() == 1, m_host.ope_OwnId(),
                                 m_host.ope_OwnNick(), srchus_id, srchus_nick);
    if (!s.send) {
        m_host.ope_ShowMessage(s.notice);
        return;
    }
    m_host.ope_Search(s.byId, s.text);
    Btn_SearchUser->setEnabled(false);
    UserPg.contests->setEnabled(false);
    const QString rule = QStringLiteral("---------- ");
    // The waiting lines go below the present text, so the earlier result stays readable until the
    // answer comes.
    appendLines(UserPg.memo, {rule, m_lang.CAP_WAITMSG_DATAREQ, rule});
}

void TDlgZRCntOpe::ntRec_ClrJSCntIfLst(const QString& usid, const QString& usnick,
                                       const QList<TKQZRCntUserJSClrPtInfo>& lst)
{
    // The answer is sorted by whom it is about, not by which page asked, so a search can end up
    // filling the own page.
    if (!TKQZRCntOpeRules::answerIsOwn(usid, usnick, m_host.ope_OwnId(), m_host.ope_OwnNick())) {
        showSearched(usid, usnick, lst);
        return;
    }
    // An answer about the user himself fills his own page.
    Btn_SearchUser->setEnabled(true);
    // The searched user's rows have not changed in this case, so the list is unlocked only if it
    // has some.
    UserPg.contests->setEnabled(UserPg.contests->topLevelItemCount() > 0);
    // The pointers lead into lst, which outlives this call; showOwnList does not keep them.
    QList<const TKQZRCntUserJSClrPtInfo*> recs;
    for (const TKQZRCntUserJSClrPtInfo& r : lst)
        recs << &r;
    showOwnList(recs);
}

void TDlgZRCntOpe::showSearched(const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& lst)
{
    TPartPage& pg = UserPg;
    // These are set before the details are shown, because showDetails reads the pairing from the
    // side of srchus_id and names srchus_nick in the memo.
    srchus_id = usid;
    srchus_nick = usnick;
    Btn_SearchUser->setEnabled(true);
    pg.contests->setEnabled(true);
    const QString title = TKQZRCntOpeRules::searchTitle(usid, usnick);
    if (lst.isEmpty()) {
        const QString text = kqCntFill("ZRCNT_PSOPE_NOUSPTCTIF", {title});
        // With no rows on the page, the text replaces the waiting lines that doSearch added.
        // Otherwise it goes below them, between two rules, and the rows stay.
        if (pg.contests->topLevelItemCount() == 0) {
            pg.memo->setPlainText(text);
        } else {
            const QString rule = QStringLiteral("---------- ");
            appendLines(pg.memo, {rule, text, rule});
        }
        return;
    }
    // The flag matters most on this kind of page: its handler accepts a null item, so clearing the
    // list would otherwise run showDetails and write into the memo.
    m_filling = true;
    for (QTreeWidget* l : {pg.contests, pg.scores, pg.pairs})
        l->clear();
    pg.memo->clear();
    user_clrifmap.clear();
    QList<TKQZRContestInfo*> shown;
    for (const TKQZRCntUserJSClrPtInfo& r : lst) {
        // The map keeps its own records because lst belongs to the caller. An id that comes twice
        // updates the same record, and the contains test below keeps it to one row. A record is
        // stored even if its contest is unknown, but then it gets no row.
        user_clrifmap[r.cntseq_id].upd_ClrInfo(r);
        if (TKQZRContestInfo* c = m_host.ope_Model().ZRCnt_Mng.get_ContestInfo(r.cntseq_id); c && !shown.contains(c))
            shown << c;
    }
    std::stable_sort(shown.begin(), shown.end(), [](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return TKQZRCntOpeRules::contestLess(*a, *b);
    });
    for (TKQZRContestInfo* c : shown)
        addRow(pg.contests, QStringList{c->get_ChsTypeShowStr()} + TKQZRCntOpeRules::contestRow(*c))
            ->setData(0, kRecordRole, c->zrcnt_seqid);
    m_filling = false;
    KQSetPlainText(Lbl_SchUser, title);
    // If no contest of the answer is known, no row exists: the current item is null, recordOf
    // returns null, and showDetails writes the text for an empty list.
    selectFirst(pg.contests);
    showDetails(pg, recordOf(pg.contests->currentItem()));
}

void TDlgZRCntOpe::ntRec_ClrJSCntIfLstError(qint32 errcode)
{
    // doSearch cleared nothing when it sent the request, so after an error it is enough to unlock
    // the button and the list; the earlier rows are still there.
    showError(errcode);
    Btn_SearchUser->setEnabled(true);
    UserPg.contests->setEnabled(true);
}

// ---- roster page ----

void TDlgZRCntOpe::fillRoster(const QList<TKQZRCsmCntUserInfo>& uslst)
{
    LstVw_PJSUsLst->clear();
    QList<QStringList> rows;
    for (const TKQZRCsmCntUserInfo& u : uslst)
        rows << TKQZRCntMngRules::rosterRow(u);
    // rosterLess compares finished rows of cells, so the sort comes between building the rows and
    // adding them. Equal rows keep the order in which they arrived.
    std::stable_sort(rows.begin(), rows.end(), &TKQZRCntMngRules::rosterLess);
    for (const QStringList& r : rows) {
        QTreeWidgetItem* item = addRow(LstVw_PJSUsLst, r);
        for (int col = 0; col < r.size(); ++col)
            item->setTextAlignment(col, Qt::AlignCenter);
    }
}

void TDlgZRCntOpe::showRosterPage(TKQZRContestInfo* level)
{
    // Everything is switched off and emptied first, so the early return for a null level leaves no
    // button active and no rows of another level.
    SBtn_Sh_PJSUSList->setEnabled(false);
    SBtn_Sh_PJSRst->setEnabled(false);
    LstVw_PJSUsLst->clear();
    if (!level) {
        Lbl_PSJSUsList_Note->setText(m_lang.ZRCNT_OPE_IFPLSSELSEE);
        LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(0));
        return;
    }
    Lbl_PSJSUsList_Note->setText(m_lang.ZRCNT_PSOPE_USSHSELCT);
    Lbl_PSJSScr_Note->setText(m_lang.ZRCNT_PSOPE_CTSRSELCT);
    const TKQZRCntGmMng& mng = m_host.ope_Model().ZRCnt_Mng;
    // Cached results win over the cached roster, and a null pointer means there is none. Results
    // that are cached but empty still win, which leaves the list without rows.
    if (const QList<TKQZRCsmCntUserInfo>* rst = mng.get_CntJSPSRstListInfo(level->zrcnt_seqid))
        fillRoster(*rst);
    else if (const QList<TKQZRCsmCntUserInfo>* us = mng.get_CntUsListInfo(level->zrcnt_seqid))
        fillRoster(*us);
    const int rows = LstVw_PJSUsLst->topLevelItemCount();
    LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(rows));
    // The rules are told whether rows are shown, so this has to follow the filling above.
    const TKQZRCntOpeRules::TRosterButtons b = TKQZRCntOpeRules::rosterButtons(level, rows > 0);
    SBtn_Sh_PJSUSList->setEnabled(b.roster);
    SBtn_Sh_PJSRst->setEnabled(b.results);
}

void TDlgZRCntOpe::rosterAnswer(const QList<TKQZRCsmCntUserInfo>& uslst, QLabel* note, const QString& shownText)
{
    LstVw_PsIf_UsLstCnt->setEnabled(LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0);
    // An empty answer does not remove rows. If 12 rows came from the cache, they stay, the note
    // gets shownText and the header counts 12; if there were none, the note says that the list is
    // empty and the header counts 0.
    if (!uslst.isEmpty())
        fillRoster(uslst);
    const int rows = LstVw_PJSUsLst->topLevelItemCount();
    note->setText(rows > 0 ? shownText : m_lang.ZRCNT_PSOPE_PSJSUSLSTNULL);
    LstVw_PJSUsLst->headerItem()->setText(1, TKQZRCntMngRules::countCaption(rows));
}

void TDlgZRCntOpe::ntRec_UsLstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    // An answer about another level than the selected one leaves its rows alone.
    if (!TKQZRCntMngRules::rosterIsFor(levelId, recordOf(LstVw_PsIf_UsLstCnt->currentItem()))) {
        // The list was locked when the request went out, so it must be unlocked even though the
        // answer is not shown.
        LstVw_PsIf_UsLstCnt->setEnabled(LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0);
        return;
    }
    rosterAnswer(uslst, Lbl_PSJSUsList_Note, m_lang.ZRCNT_PSOPE_USSHSELCT);
}

void TDlgZRCntOpe::ntRec_CntRstIf_PsJS(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    // The same test as for the roster: the answer names its level, and only the selected level may
    // take the rows. The note written afterwards is the one beside the results button.
    if (!TKQZRCntMngRules::rosterIsFor(levelId, recordOf(LstVw_PsIf_UsLstCnt->currentItem()))) {
        LstVw_PsIf_UsLstCnt->setEnabled(LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0);
        return;
    }
    rosterAnswer(uslst, Lbl_PSJSScr_Note, m_lang.ZRCNT_PSOPE_CTSRSELCT);
}
