/*
 * Lets a group enter its branches and members in contests and shows the group's running and past
 * results. The constructor builds the pages once; each show refills them from m_model and the
 * m_host callbacks. Choosing a row runs the handler that fills the lists depending on it, and
 * TKQGrpJnCntRules decides what may be moved or sent. A request goes out through the contest bean
 * and locks its lists; the matching ntRec_ answer unlocks and refills them. Results and history
 * are requested once and kept in GrScr_NowCnt and GrScr_HisIf.
 */
#include "community/CDlgZRGrpJnCnt.h"
#include "core/CKQTextLimits.h"
#include "controls/CKQPlainText.h"

#include "beans/CKQGnrlContestBean.h"
#include "community/CKQCommunityWidgets.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Rows keep the key of their record under this role in column 0: a branch id, contest id, member
// id or round number. Handlers find the record again through this key, so a row holds no pointer
// into the model.
constexpr int kIdRole = Qt::UserRole;

QLabel* note(QWidget* parent, const QString& name, const QString& text = QString())
{
    QLabel* l = KQWrapLabel(parent, name, text);
    l->setStyleSheet(QStringLiteral("color: rgb(180,0,0);"));
    return l;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    return m;
}

// The arrows start disabled; the selection handlers of the two lists beside them switch them on.
QToolButton* arrow(QWidget* parent, const QString& name, const QString& text)
{
    QToolButton* b = KQTextButton(parent, name, text);
    b->setEnabled(false);
    return b;
}

// The blocked signals keep clear() from running the selection handler in the middle of a refill.
// Lists that depend on this one are therefore not cleared with it, and callers have to clear them
// themselves.
void clearList(QTreeWidget* l)
{
    const QSignalBlocker block(l);
    l->clear();
}

// Signals stay on here, so the selection runs the list's handler and fills what depends on the
// row. This is how one call after a refill carries through to the next list. An empty list does
// nothing, and its handler does not run.
void selectFirst(QTreeWidget* l)
{
    if (l->topLevelItemCount() > 0) {
        l->clearSelection();
        l->topLevelItem(0)->setSelected(true);
        l->setCurrentItem(l->topLevelItem(0));
    }
}

void setMemo(QPlainTextEdit* m, const QStringList& lines)
{
    m->setPlainText(lines.join(QLatin1Char('\n')));
}

// Moves the chosen row of from to the end of to.
void moveRow(QTreeWidget* from, QTreeWidget* to)
{
    QTreeWidgetItem* it = KQChosenRow(from);
    if (!it)
        return;
    // Taking the row out changes the selection of from, which would run its pick handler on a
    // half-moved list. Callers therefore set the arrow and send buttons themselves after the move.
    const QSignalBlocker block(from);
    // takeTopLevelItem hands the item to this function and addTopLevelItem gives it to the other
    // list, so the same item with its id moves over. When the current row goes, the view can
    // select a neighbour; the clearSelection that follows removes that choice.
    from->takeTopLevelItem(from->indexOfTopLevelItem(it));
    from->clearSelection();
    to->addTopLevelItem(it);
    it->setSelected(false);
}

// Gives the ids in row order, which is also the order in which a lineup or roster is sent.
QStringList idsOf(const QTreeWidget* l)
{
    QStringList ids;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        ids << l->topLevelItem(i)->data(0, kIdRole).toString();
    return ids;
}

// Puts the highest round first; contests of the same round keep their order, so rounds 1, 3, 3
// become 3, 3, 1. The list is taken by value, which leaves the caller's order alone.
QList<TKQZRContestInfo*> byRound(QList<TKQZRContestInfo*> list)
{
    std::stable_sort(list.begin(), list.end(), [](const TKQZRContestInfo* a, const TKQZRContestInfo* b) {
        return a->zrcnt_CtRound > b->zrcnt_CtRound;
    });
    return list;
}
} // namespace

TDlgZRGrpJnCnt::TDlgZRGrpJnCnt(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_lang(lang)
    , m_model(model)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("DlgZRGrpJnCnt"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(KQFillTemplate(lang.USGP_CNT_DLGCAP, {model.group_name}));
    setStayOnTop(true);
    resize(860, 554);
    QWidget* c = Panel_SPF_ContBase;

    // These captions have to stand in the order of the page constants, because tsbtn_list is
    // indexed with the same constants as PgCtrl_Pages.
    QWidget* left = pageColumn({lang.USGP_CNT_APSCOR, lang.USGP_CNT_APJUNT, lang.USGP_CNT_APUSLST, lang.USGP_CNT_APOTHE,
                                lang.USGP_CNT_INFNOW, lang.USGP_CNT_INFHIS},
                               Plain);
    auto* lv = static_cast<QVBoxLayout*>(left->layout());
    lv->setContentsMargins(4, 4, 4, 4);
    lv->setSpacing(1);
    pageStack(QStringLiteral("PgCtrl"));
    // The pages are created in index order, so widget(Score), widget(League) and the others find
    // theirs below. The page Other stays empty and its button is hidden.
    for (int i = 0; i < PageCount; ++i) {
        auto* page = new QWidget(PgCtrl_Pages);
        page->setObjectName(QStringLiteral("TbSht_%1").arg(i + 1));
        PgCtrl_Pages->addWidget(page);
    }
    tsbtn_list[Other]->hide();
    const QStringList branchHeads = {QString(), lang.USGP_ST_BHCPNAME, lang.USGP_ST_BHCPCHSTYPE, lang.USGP_ST_BHCPLEVEL,
                                     lang.ZRCNT_LVCLM_STATS};
    const QList<int> branchWidths = {32, 220, 80, 130, 100};
    const QStringList contestHeads = {QString(), lang.ZRCNT_LVCLM_CHSTP, lang.ZRCNT_LVCLM_RNDCAP,
                                      lang.USGP_ST_BHCPLEVEL, lang.ZRCNT_LVCLM_CNTCAP};
    const QList<int> contestWidths = {32, 60, 50, 140, 260};
    const QString lineupCap =
        lang.USGP_CNT_USLST + QStringLiteral("( ") + lang.USGP_CNT_USREGLMT + QStringLiteral(" )");
    // Kept as a member because show_JSVtbInfo and pickRoster put this text back whenever they have
    // no other note to show. It uses the same template as the lineup caption of page 1, filled
    // with the roster limit instead.
    jsvtprgsus_note = KQFillTemplate(lineupCap, {QString::number(TKQGrpJnCntRules::LeagueRoster)});

    // Page 1: the group score contest.
    {
        QWidget* p = PgCtrl_Pages->widget(Score);
        auto* g = new QGridLayout(p);
        LstVw_BchLst = KQTableList(p, QStringLiteral("LstVw_BchLst"), branchHeads, branchWidths);
        LstVw_BhScrCtUsLst = KQMemberList(p, QStringLiteral("LstVw_BhScrCtUsLst"));
        LstVw_BhScrCtUsApp = KQMemberList(p, QStringLiteral("LstVw_BhScrCtUsApp"));
        SBtn_ScrCt_TsRgt = arrow(p, QStringLiteral("SBtn_ScrCt_TsRgt"), QStringLiteral(">>"));
        SBtn_ScrCt_TsLft = arrow(p, QStringLiteral("SBtn_ScrCt_TsLft"), QStringLiteral("<<"));
        SBtn_JnUtScr = KQTextButton(p, QStringLiteral("SBtn_JnUtScr"), lang.USGP_CNT_JNSCRCT);
        SBtn_CancelScrCnt = KQTextButton(p, QStringLiteral("SBtn_CancelScrCnt"), lang.USGP_CNT_SCRCTCANCEL);
        Lbl_SctStNote = note(p, QStringLiteral("Lbl_SctStNote"), lang.ZRCNT_MSG_SCRNTSTART);
        Lbl_SctStNote->hide();
        Lbl_BchScrRnge = KQWrapLabel(p, QStringLiteral("Lbl_BchScrRnge"));
        Lbl_ScrApp_UsNote = note(p, QStringLiteral("Lbl_ScrApp_UsNote"));
        Lbl_ScrApp_UsScr = KQWrapLabel(p, QStringLiteral("Lbl_ScrApp_UsScr"));
        Label_CntUs = KQWrapLabel(p, QStringLiteral("Label_CntUs"),
                                  KQFillTemplate(lineupCap, {QString::number(TKQGrpJnCntRules::ScoreLineup)}));
        auto* arrows = new QVBoxLayout;
        arrows->addStretch();
        arrows->addWidget(SBtn_ScrCt_TsRgt);
        arrows->addWidget(SBtn_ScrCt_TsLft);
        arrows->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Lbl_SctStNote, 1);
        buttons->addWidget(SBtn_JnUtScr);
        buttons->addWidget(SBtn_CancelScrCnt);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_BchLst"), lang.USGP_CNT_BCHSEL), 0, 0, 1, 3);
        g->addWidget(LstVw_BchLst, 1, 0, 1, 3);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Label_BchUs"), lang.USGP_CNT_BCHUSLST), 2, 0);
        g->addWidget(Label_CntUs, 2, 2);
        g->addWidget(LstVw_BhScrCtUsLst, 3, 0);
        g->addLayout(arrows, 3, 1);
        g->addWidget(LstVw_BhScrCtUsApp, 3, 2);
        g->addWidget(Lbl_BchScrRnge, 4, 0);
        g->addWidget(Lbl_ScrApp_UsScr, 4, 2);
        g->addWidget(Lbl_ScrApp_UsNote, 5, 0, 1, 3);
        g->addLayout(buttons, 6, 0, 1, 3);
        g->setRowStretch(1, 2);
        g->setRowStretch(3, 3);
        // The signal carries no row, so the handlers look up the chosen one. With nothing chosen,
        // branchOf passes null on and the handler just empties what depends on the branch.
        connect(LstVw_BchLst, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_BchScrUsers(branchOf(KQChosenRow(LstVw_BchLst))); });
        connect(LstVw_BhScrCtUsLst, &QTreeWidget::itemSelectionChanged, this,
                [this] { pickScore(KQChosenRow(LstVw_BhScrCtUsLst)); });
        // The two member lists share one choice: choosing here clears the other list, and
        // pickScore does the reverse. As the blocker keeps pickScore from running for that clear,
        // the right arrow has to be disabled here.
        connect(LstVw_BhScrCtUsApp, &QTreeWidget::itemSelectionChanged, this, [this] {
            QTreeWidgetItem* row = KQChosenRow(LstVw_BhScrCtUsApp);
            if (row) {
                const QSignalBlocker block(LstVw_BhScrCtUsLst);
                LstVw_BhScrCtUsLst->clearSelection();
                SBtn_ScrCt_TsRgt->setEnabled(false);
            }
            // A row without an id cannot be moved back.
            SBtn_ScrCt_TsLft->setEnabled(row && !row->data(0, kIdRole).toString().isEmpty());
        });
        // A double click does not pass through the arrow and its enabled state, so the move to the
        // lineup checks the rule again itself.
        connect(LstVw_BhScrCtUsLst, &QTreeWidget::itemDoubleClicked, this, [this] { doMvUs_ScrGp_ToCt(); });
        connect(LstVw_BhScrCtUsApp, &QTreeWidget::itemDoubleClicked, this, [this] { doMvUs_ScrGp_ToOri(); });
        connect(SBtn_ScrCt_TsRgt, &QToolButton::clicked, this, [this] { doMvUs_ScrGp_ToCt(); });
        connect(SBtn_ScrCt_TsLft, &QToolButton::clicked, this, [this] { doMvUs_ScrGp_ToOri(); });
        connect(SBtn_JnUtScr, &QToolButton::clicked, this, [this] { doBtn_AppScrPtp(); });
        connect(SBtn_CancelScrCnt, &QToolButton::clicked, this, [this] { doBtn_CancelScrPtp(); });
    }

    // Page 2: a branch into a group league sub-contest.
    {
        QWidget* p = PgCtrl_Pages->widget(League);
        auto* v = new QVBoxLayout(p);
        // The one contest list with a sixth column, which tells whether an entry is possible. Its
        // rows have to be added with withApply set, or that column stays blank.
        LstVw_CntLst = KQTableList(p, QStringLiteral("LstVw_CntLst"),
                                   contestHeads + QStringList{lang.ZRCNT_LVCLM_APPCAN}, contestWidths + QList<int>{70});
        LstVw_BchLst_JSAP = KQTableList(p, QStringLiteral("LstVw_BchLst_JSAP"), branchHeads, branchWidths);
        SBtn_JnCntSel = KQTextButton(p, QStringLiteral("SBtn_JnCntSel"), lang.USGP_CNT_JNCNTSEL);
        Lbl_JSApp_Note = note(p, QStringLiteral("Lbl_JSApp_Note"), lang.ZRCNT_EMPTY_JSGRP);
        Lbl_JSApp_Note->hide();
        v->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_CntList"), lang.USGP_CNT_CNTSEL));
        v->addWidget(LstVw_CntLst, 3);
        v->addWidget(Lbl_JSApp_Note);
        v->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_BchLst_JSAP"), lang.USGP_CNT_BCHSEL));
        v->addWidget(LstVw_BchLst_JSAP, 2);
        v->addWidget(SBtn_JnCntSel, 0, Qt::AlignRight);
        connect(LstVw_CntLst, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_JSAppBchLst(contestOf(KQChosenRow(LstVw_CntLst))); });
        connect(LstVw_BchLst_JSAP, &QTreeWidget::itemSelectionChanged, this,
                [this] { upd_JSAppBtn(branchOf(KQChosenRow(LstVw_BchLst_JSAP))); });
        connect(SBtn_JnCntSel, &QToolButton::clicked, this, [this] { doBtn_AppJSPtp(); });
    }

    // Page 3: the roster of the branch entered in a sub-contest.
    {
        QWidget* p = PgCtrl_Pages->widget(Roster);
        auto* g = new QGridLayout(p);
        LstVw_CntLst_Vtb = KQTableList(p, QStringLiteral("LstVw_CntLst_Vtb"), contestHeads, contestWidths);
        Memo_VtbInfo = memo(p, QStringLiteral("Memo_VtbInfo"));
        LstVw_BhUsApp_UsLst = KQMemberList(p, QStringLiteral("LstVw_BhUsApp_UsLst"));
        LstVw_BhUsApp_UsCnt = KQMemberList(p, QStringLiteral("LstVw_BhUsApp_UsCnt"));
        SBtn_BHUst_TsRgt = arrow(p, QStringLiteral("SBtn_BHUst_TsRgt"), QStringLiteral(">>"));
        SBtn_BHUst_TsLft = arrow(p, QStringLiteral("SBtn_BHUst_TsLft"), QStringLiteral("<<"));
        SBtn_BhUstApp = KQTextButton(p, QStringLiteral("SBtn_BhUstApp"), lang.USGP_CNT_BHUSCTLSTBT);
        Lbl_JSVtbApp_UsNote = note(p, QStringLiteral("Lbl_JSVtbApp_UsNote"), jsvtprgsus_note);
        auto* arrows = new QVBoxLayout;
        arrows->addStretch();
        arrows->addWidget(SBtn_BHUst_TsRgt);
        arrows->addWidget(SBtn_BHUst_TsLft);
        arrows->addStretch();
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_CntList_VTB"), lang.USGP_CNT_CNTSEL), 0, 0, 1, 3);
        g->addWidget(LstVw_CntLst_Vtb, 1, 0, 1, 3);
        g->addWidget(Memo_VtbInfo, 2, 0, 1, 3);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Label_BhUsApp_UsLst"), lang.USGP_CNT_BHUSLST), 3, 0);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Label_BhUsApp_UsCnt"), lang.USGP_CNT_BHUSCTLST), 3, 2);
        g->addWidget(LstVw_BhUsApp_UsLst, 4, 0);
        g->addLayout(arrows, 4, 1);
        g->addWidget(LstVw_BhUsApp_UsCnt, 4, 2);
        g->addWidget(Lbl_JSVtbApp_UsNote, 5, 0, 1, 2);
        g->addWidget(SBtn_BhUstApp, 5, 2, Qt::AlignRight);
        connect(LstVw_CntLst_Vtb, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_JSVtbInfo(contestOf(KQChosenRow(LstVw_CntLst_Vtb))); });
        connect(LstVw_BhUsApp_UsLst, &QTreeWidget::itemSelectionChanged, this,
                [this] { pickRoster(KQChosenRow(LstVw_BhUsApp_UsLst)); });
        // Works like the lineup list of page 1: one choice for both lists, with the right arrow
        // disabled by hand because the other list's signals are blocked.
        connect(LstVw_BhUsApp_UsCnt, &QTreeWidget::itemSelectionChanged, this, [this] {
            QTreeWidgetItem* row = KQChosenRow(LstVw_BhUsApp_UsCnt);
            if (row) {
                const QSignalBlocker block(LstVw_BhUsApp_UsLst);
                LstVw_BhUsApp_UsLst->clearSelection();
                SBtn_BHUst_TsRgt->setEnabled(false);
            }
            SBtn_BHUst_TsLft->setEnabled(row && !row->data(0, kIdRole).toString().isEmpty());
        });
        connect(LstVw_BhUsApp_UsLst, &QTreeWidget::itemDoubleClicked, this, [this] { doMvUs_UtCtGp_ToCt(); });
        connect(LstVw_BhUsApp_UsCnt, &QTreeWidget::itemDoubleClicked, this, [this] { doMvUs_UtCtGp_ToOri(); });
        connect(SBtn_BHUst_TsRgt, &QToolButton::clicked, this, [this] { doMvUs_UtCtGp_ToCt(); });
        connect(SBtn_BHUst_TsLft, &QToolButton::clicked, this, [this] { doMvUs_UtCtGp_ToOri(); });
        connect(SBtn_BhUstApp, &QToolButton::clicked, this, [this] { doBtn_AppUsVtp(); });
    }

    // Page 5: the current results of the group's branches in the leagues.
    {
        QWidget* p = PgCtrl_Pages->widget(NowResults);
        auto* g = new QGridLayout(p);
        LstVw_CntLst_NwScr = KQTableList(p, QStringLiteral("LstVw_CntLst_NwScr"), contestHeads, contestWidths);
        Memo_NowScrNote = memo(p, QStringLiteral("Memo_NowScrNote"));
        // The first column is one pixel wide and has no text; it carries the row's key. The cells
        // of the result rows therefore start with an empty string.
        LstVw_BhScr_Now = KQTableList(
            p, QStringLiteral("LstVw_BhScr_Now"),
            {QString(), lang.ZRCNT_LVCLM_RNDCAP, lang.USGP_CNT_CHGBHNAME, lang.USGP_CNT_CHGGPNAME, lang.CAP_SGFRESULT},
            {1, 45, 110, 110, 100});
        LstVw_BhUsrScr_Now = KQTableList(
            p, QStringLiteral("LstVw_BhUsrScr_Now"),
            {QString(), lang.USGP_CNT_BHUSNICK, lang.USGP_CNT_CHGUSNAME, lang.CAP_SGFRESULT}, {1, 80, 80, 90});
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_CntList_NwScr"), lang.USGP_CNT_CNTSEL), 0, 0);
        g->addWidget(LstVw_CntLst_NwScr, 1, 0);
        g->addWidget(Memo_NowScrNote, 1, 1);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Label_BhScr_Now"), lang.USGP_CNT_BHCTNOWSCORE), 2, 0);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Label_BhUsrScr_Now"), lang.USGP_CNT_BHUSCTSCORE), 2, 1);
        g->addWidget(LstVw_BhScr_Now, 3, 0);
        g->addWidget(LstVw_BhUsrScr_Now, 3, 1);
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 2);
        connect(LstVw_CntLst_NwScr, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_NowScrCnt(contestOf(KQChosenRow(LstVw_CntLst_NwScr))); });
        connect(LstVw_BhScr_Now, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_NowScrRndUs(KQChosenRow(LstVw_BhScr_Now)); });
    }

    // Page 6: the group's contest history.
    {
        QWidget* p = PgCtrl_Pages->widget(History);
        auto* g = new QGridLayout(p);
        Lbl_HisScr_Note = note(p, QStringLiteral("Lbl_HisScr_Note"), lang.CAP_WAITMSG_DATAREQ);
        LstVw_HisScr_GrpSts = KQTableList(p, QStringLiteral("LstVw_HisScr_GrpSts"),
                                          {QString(), lang.USGP_CNT_CTTYPE, lang.USGP_CNT_CHMPCOUNT}, {1, 200, 85});
        LstVw_HisScr_BhLst = KQTableList(
            p, QStringLiteral("LstVw_HisScr_BhLst"),
            {QString(), lang.USGP_ST_BHCPNAME, lang.USGP_ST_BHCPCHSTYPE, lang.USGP_ST_BHCPLEVEL}, {1, 120, 60, 110});
        LstVw_HisScr_BhStitcs = KQTableList(p, QStringLiteral("LstVw_HisScr_BhStitcs"),
                                            {QString(), lang.USGP_CNT_CTTYPE, lang.USGP_CNT_CHMPCOUNT}, {1, 200, 85});
        LstVw_HisScr_BhClrScr =
            KQTableList(p, QStringLiteral("LstVw_HisScr_BhClrScr"),
                        {QString(), lang.USGP_CNT_CTTYPE, lang.USER_WINCT, lang.USER_FAILCT, lang.USER_STDOFF},
                        {1, 160, 50, 50, 50});
        g->addWidget(Lbl_HisScr_Note, 0, 0, 1, 2);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_HScr_GrpScr"), lang.USGP_CNT_GRPSCRSTSCAP), 1, 0);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_HScr_BhLst"), lang.USGP_CNT_BCHGRPLSTCAP), 1, 1);
        g->addWidget(LstVw_HisScr_GrpSts, 2, 0);
        g->addWidget(LstVw_HisScr_BhLst, 2, 1);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_HScr_BhSts"), lang.USGP_CNT_BCHSCRSTSCAP), 3, 0);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_HScr_BhClrScr"), lang.USGP_CNT_BCHCLRSCRCAP), 3, 1);
        g->addWidget(LstVw_HisScr_BhStitcs, 4, 0);
        g->addWidget(LstVw_HisScr_BhClrScr, 4, 1);
        connect(LstVw_HisScr_BhLst, &QTreeWidget::itemSelectionChanged, this,
                [this] { show_BchHisInfo(KQChosenRow(LstVw_HisScr_BhLst)); });
    }

    auto* h = new QHBoxLayout(c);
    h->setContentsMargins(6, 6, 6, 6);
    h->addWidget(left);
    h->addWidget(PgCtrl_Pages, 1);
    showPage(Score);
}

// ---------------------------------------------------------------- basics

TKQGrpJnCntRoles TDlgZRGrpJnCnt::roles() const
{
    // The host is asked on each call and nothing is cached, so a changed role counts from the next
    // fill or answer on. Without the callback a default-constructed role set applies.
    return m_host.roles ? m_host.roles() : TKQGrpJnCntRoles{};
}

const TKQZRContestDftRuleObj& TDlgZRGrpJnCnt::rules() const
{
    // Stands in when the host has no callback or returns null, so callers get a usable reference
    // either way. It is built once, on the first call.
    static const TKQZRContestDftRuleObj defaults{QString()};
    const TKQZRContestDftRuleObj* r = m_host.rules ? m_host.rules() : nullptr;
    return r ? *r : defaults;
}

void TDlgZRGrpJnCnt::showMessage(const QString& text)
{
    lastMessage = text;
    Show_NPMsgDlg(text);
}

// Each show event refills the pages from the model, which drops a lineup or roster that was put
// together but not sent.
void TDlgZRGrpJnCnt::showEvent(QShowEvent* e)
{
    TKQPagedDlg::showEvent(e);
    ini_DlgData();
}

// The host hears of the closing last, after the base class has handled the event.
void TDlgZRGrpJnCnt::closeEvent(QCloseEvent* e)
{
    TKQPagedDlg::closeEvent(e);
    if (m_host.closed)
        m_host.closed();
}

// Passing the list to the item's constructor appends the row and gives the list its ownership. The
// five cells have to match branchHeads, which both branch lists use; status is the text for the
// contest at hand.
void TDlgZRGrpJnCnt::addBranchRow(QTreeWidget* list, const KQUsGrp_GUnit& b, const QString& status)
{
    auto* it = new QTreeWidgetItem(list, {QString(), b.gunit_name,
                                          TKQZRUsGroupUtils::get_ChsTypeString(m_lang, b.gunit_chstype),
                                          TKQZRUsGroupUtils::get_ZRGPBchLevelString(m_lang, b.gunit_level), status});
    it->setData(0, kIdRole, b.gunit_id);
    for (int i = 2; i < 5; ++i)
        it->setTextAlignment(i, Qt::AlignCenter);
}

// withApply adds a sixth cell, which fits LstVw_CntLst and not the other two contest lists. The
// row stores zrcnt_seqid, the id that contestOf searches for.
void TDlgZRGrpJnCnt::addContestRow(QTreeWidget* list, const TKQZRContestInfo& c, bool withApply)
{
    QStringList cells = {QString(), c.get_ChsTypeShowStr(), QString::number(c.zrcnt_CtRound),
                         TKQZRContestInfo::get_CntGmLevelShowString(c.zrcnt_level), c.zrcnt_info};
    if (withApply)
        cells << (c.can_AppJSCntPtp() ? m_lang.CAP_STPUS_YES : m_lang.CAP_STPUS_NO);
    auto* it = new QTreeWidgetItem(list, cells);
    it->setData(0, kIdRole, c.zrcnt_seqid);
}

// Looks the branch up by its id on each call, so a model that was refreshed in the meantime is not
// reached through an old pointer. A negative id means that no branch is entered in the chosen
// contest.
KQUsGrp_GUnit* TDlgZRGrpJnCnt::rosterBranch() const
{
    return vtb_bchid < 0 ? nullptr : m_model.getUnitRcd(vtb_bchid);
}

KQUsGrp_GUnit* TDlgZRGrpJnCnt::branchOf(QTreeWidgetItem* row) const
{
    return row ? m_model.getUnitRcd(row->data(0, kIdRole).toInt()) : nullptr;
}

// Searches the host's current list, so a row whose contest has since gone gives null. Callers have
// to allow for that even when a row is chosen.
TKQZRContestInfo* TDlgZRGrpJnCnt::contestOf(QTreeWidgetItem* row) const
{
    if (!row || !m_host.leagueContests)
        return nullptr;
    const QString id = row->data(0, kIdRole).toString();
    for (TKQZRContestInfo* c : m_host.leagueContests())
        if (c->zrcnt_seqid == id)
            return c;
    return nullptr;
}

// Gives one entry per row, in row order. The entries are not filtered, so the refusal rules count
// as many members as the list shows.
QList<const KQUsGrp_GUser*> TDlgZRGrpJnCnt::membersOf(QTreeWidget* list) const
{
    QList<const KQUsGrp_GUser*> out;
    for (const QString& id : idsOf(list))
        out << m_model.getUserRcd(id);
    return out;
}

// Locks the page while an entry or a cancellation is on its way. It is not the counterpart for
// unlocking: the answers refill the page, and show_BchScrUsers then sets the two member lists by
// the state of the chosen branch.
void TDlgZRGrpJnCnt::setScoreListsEnabled(bool on)
{
    LstVw_BchLst->setEnabled(on);
    LstVw_BhScrCtUsLst->setEnabled(on);
    LstVw_BhScrCtUsApp->setEnabled(on);
}

// Locks the roster page while a roster is on its way; both answers call it with true.
void TDlgZRGrpJnCnt::setRosterListsEnabled(bool on)
{
    LstVw_CntLst_Vtb->setEnabled(on);
    LstVw_BhUsApp_UsLst->setEnabled(on);
    LstVw_BhUsApp_UsCnt->setEnabled(on);
}

// The grey colour is display alone and does not stop a member from being chosen; scorePick and
// rosterPick decide that. The id is stored because the shown name is prepared for display and need
// not identify the member.
static void addMemberRow(QTreeWidget* list, const KQUsGrp_GUser& u)
{
    auto* it = new QTreeWidgetItem(list, {QStringLiteral(" ") + KQShownText(u.guser_name, KQNameShownMax)});
    it->setData(0, kIdRole, u.guser_id);
    if (!u.guser_iscnt)
        it->setForeground(0, Qt::gray);
}

// ---------------------------------------------------------------- filling

void TDlgZRGrpJnCnt::ini_DlgData()
{
    tsbtn_list[Other]->hide();
    // reqmark_hisif is 0 before the request, 1 while waiting and 2 once ntRec_GrpHisInfo has
    // stored the answer. It is not set back, so showing the dialog again sends no second request.
    if (reqmark_hisif == 0) {
        if (TKQGnrlContestBean* b = m_host.bean ? m_host.bean() : nullptr)
            b->dSnd_GrpCnt_HisInfo(m_model.group_id);
        reqmark_hisif = 1;
    }
    Lbl_HisScr_Note->setText(
        TKQGrpJnCntRules::historyNote(m_lang, reqmark_hisif == 2, KQChosenRow(LstVw_HisScr_BhLst) != nullptr));
    // A plain member may look at results but not enter anything: the three entry pages lose their
    // buttons and are not filled, and the dialog opens on the current results.
    const bool plain = roles().plain;
    for (int i : {Score, League, Roster})
        tsbtn_list[i]->setVisible(!plain);
    if (plain) {
        ini_DlgData_NowScr();
        showPage(NowResults);
        return;
    }
    // ini_DlgData_JSVtb has to come after ini_DlgData_JSApp, which fills LstVw_CntLst_Vtb. The
    // roster page picks its opening text by whether that list has rows.
    ini_DlgData_ScrApp();
    ini_DlgData_JSApp();
    ini_DlgData_JSVtb();
    showPage(Score);
}

void TDlgZRGrpJnCnt::ini_DlgData_ScrApp()
{
    SBtn_ScrCt_TsRgt->setEnabled(false);
    SBtn_ScrCt_TsLft->setEnabled(false);
    SBtn_CancelScrCnt->setEnabled(false);
    SBtn_JnUtScr->setEnabled(false);
    clearList(LstVw_BchLst);
    clearList(LstVw_BhScrCtUsLst);
    clearList(LstVw_BhScrCtUsApp);
    // Without the callback, registration counts as open.
    const bool open = m_host.registrationOpen ? m_host.registrationOpen() : true;
    Lbl_SctStNote->setVisible(!open);
    const QString ownId = m_host.ownId ? m_host.ownId() : QString();
    // The rules choose the branches by the user's roles and own id, so a row that appears here is
    // one this user may deal with.
    for (KQUsGrp_GUnit* b : TKQGrpJnCntRules::scoreBranches(m_model, roles(), ownId))
        addBranchRow(LstVw_BchLst, *b, TKQGrpJnCntRules::scoreStatusText(m_lang, b->gunit_cnt_scr.ctgrp_cntstus));
    // A disabled list still accepts a selection made by code, so the first branch's members and
    // lineup are shown even when registration is closed.
    LstVw_BchLst->setEnabled(open);
    selectFirst(LstVw_BchLst);
}

// Everything is reset before the branch is looked at, so null leaves an empty page with no button
// enabled. The send button stays off here as well; moving a member is what switches it on.
void TDlgZRGrpJnCnt::show_BchScrUsers(KQUsGrp_GUnit* branch)
{
    clearList(LstVw_BhScrCtUsLst);
    clearList(LstVw_BhScrCtUsApp);
    SBtn_CancelScrCnt->setEnabled(false);
    SBtn_JnUtScr->setEnabled(false);
    SBtn_ScrCt_TsRgt->setEnabled(false);
    SBtn_ScrCt_TsLft->setEnabled(false);
    Lbl_BchScrRnge->hide();
    Lbl_ScrApp_UsNote->hide();
    Lbl_ScrApp_UsScr->hide();
    if (!branch)
        return;
    // The view gathers what the page needs for this branch: the score range, the free members, the
    // lineup, a note, and whether the lineup may be edited or the entry cancelled.
    const TKQGrpJnCntRules::TScoreBranchView v = TKQGrpJnCntRules::scoreBranchView(m_lang, rules(), m_model, *branch);
    Lbl_BchScrRnge->setText(v.range);
    Lbl_BchScrRnge->setVisible(!v.range.isEmpty());
    for (const KQUsGrp_GUser* u : v.members)
        addMemberRow(LstVw_BhScrCtUsLst, *u);
    for (const KQUsGrp_GUser* u : v.lineup)
        addMemberRow(LstVw_BhScrCtUsApp, *u);
    // Closed registrations leave every list as it is shown.
    const bool open = m_host.registrationOpen ? m_host.registrationOpen() : true;
    LstVw_BhScrCtUsLst->setEnabled(v.editable && open);
    LstVw_BhScrCtUsApp->setEnabled(v.editable && open);
    if (!v.note.isEmpty()) {
        KQSetPlainText(Lbl_ScrApp_UsNote, v.note);
        Lbl_ScrApp_UsNote->show();
    }
    SBtn_CancelScrCnt->setEnabled(v.cancel && open);
}

// Shows the score and note of the chosen member and sets the right arrow. The result is returned
// so that doMvUs_ScrGp_ToCt can run the same check just before the move. Null, or a member or
// branch the model does not know, gives an empty pick and leaves the arrow off.
TKQGrpJnCntRules::TPick TDlgZRGrpJnCnt::pickScore(QTreeWidgetItem* row)
{
    Lbl_ScrApp_UsNote->hide();
    Lbl_ScrApp_UsScr->hide();
    SBtn_ScrCt_TsRgt->setEnabled(false);
    if (!row)
        return {};
    {
        // Clears the choice in the lineup without running its handler, so the left arrow is
        // disabled by hand just below.
        const QSignalBlocker block(LstVw_BhScrCtUsApp);
        LstVw_BhScrCtUsApp->clearSelection();
    }
    SBtn_ScrCt_TsLft->setEnabled(false);
    const KQUsGrp_GUser* u = m_model.getUserRcd(row->data(0, kIdRole).toString());
    const KQUsGrp_GUnit* b = branchOf(KQChosenRow(LstVw_BchLst));
    if (!u || !b)
        return {};
    const TKQGrpJnCntRules::TPick p = TKQGrpJnCntRules::scorePick(m_lang, rules(), *u, *b);
    if (!p.score.isEmpty()) {
        Lbl_ScrApp_UsScr->setText(p.score);
        Lbl_ScrApp_UsScr->show();
    }
    if (!p.note.isEmpty()) {
        KQSetPlainText(Lbl_ScrApp_UsNote, p.note);
        Lbl_ScrApp_UsNote->show();
    }
    SBtn_ScrCt_TsRgt->setEnabled(p.movable);
    return p;
}

void TDlgZRGrpJnCnt::doMvUs_ScrGp_ToCt()
{
    // The arrow's rule decides the double click too.
    if (!pickScore(KQChosenRow(LstVw_BhScrCtUsLst)).movable)
        return;
    // The moved row was the chosen one, and moveRow blocks the signal that would have updated the
    // arrow.
    SBtn_ScrCt_TsRgt->setEnabled(false);
    moveRow(LstVw_BhScrCtUsLst, LstVw_BhScrCtUsApp);
    // Whether the lineup can be sent depends on its new row count, so this has to follow the move.
    SBtn_JnUtScr->setEnabled(TKQGrpJnCntRules::scoreApplyEnabled(LstVw_BhScrCtUsApp->topLevelItemCount()));
}

// Moving back needs no rule check. With no row chosen moveRow changes nothing, and the send button
// is worked out again from the same count.
void TDlgZRGrpJnCnt::doMvUs_ScrGp_ToOri()
{
    SBtn_ScrCt_TsLft->setEnabled(false);
    moveRow(LstVw_BhScrCtUsApp, LstVw_BhScrCtUsLst);
    SBtn_JnUtScr->setEnabled(TKQGrpJnCntRules::scoreApplyEnabled(LstVw_BhScrCtUsApp->topLevelItemCount()));
}

void TDlgZRGrpJnCnt::doBtn_AppScrPtp()
{
    // Switched off before anything else, so a second click cannot send the entry twice. After a
    // refusal it stays off until a member is moved and the lineup is counted again.
    SBtn_JnUtScr->setEnabled(false);
    QTreeWidgetItem* row = KQChosenRow(LstVw_BchLst);
    KQUsGrp_GUnit* b = branchOf(row);
    // Asked again here because registration can close between filling the page and pressing the
    // button.
    const bool open = m_host.registrationOpen ? m_host.registrationOpen() : true;
    // row and b are passed separately, which lets the rule tell a missing choice from a branch the
    // model does not know. It has to refuse a null b, since b is dereferenced once the refusal is
    // empty.
    const QString refusal = TKQGrpJnCntRules::scoreApplyRefusal(
        m_lang, rules(), row != nullptr, b, membersOf(LstVw_BhScrCtUsApp), open, m_model.group_mnycount);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    if (TKQGnrlContestBean* bean = m_host.bean ? m_host.bean() : nullptr)
        bean->dSnd_GrpCnt_AppScrCt(m_model.group_id, b->gunit_id, idsOf(LstVw_BhScrCtUsApp));
    // The lists stay locked until an answer refills the page, so the lineup on screen remains the
    // one that was sent.
    setScoreListsEnabled(false);
    SBtn_CancelScrCnt->setEnabled(false);
}

void TDlgZRGrpJnCnt::doBtn_CancelScrPtp()
{
    SBtn_CancelScrCnt->setEnabled(false);
    QTreeWidgetItem* row = KQChosenRow(LstVw_BchLst);
    KQUsGrp_GUnit* b = branchOf(row);
    const bool open = m_host.registrationOpen ? m_host.registrationOpen() : true;
    // As with the entry, this rule has to refuse a null branch, because b is used right after it.
    const QString refusal = TKQGrpJnCntRules::scoreCancelRefusal(m_lang, row != nullptr, b, open);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    if (TKQGnrlContestBean* bean = m_host.bean ? m_host.bean() : nullptr)
        bean->dSnd_GrpCnt_CnlScrCt(m_model.group_id, b->gunit_id);
    setScoreListsEnabled(false);
    // The entry button goes off too, so no new entry can be sent while the cancellation is
    // pending.
    SBtn_JnUtScr->setEnabled(false);
}

// Callers send this only while reqmark_nowscr is 0. It is then 1 until ntRec_GrpNowScrLst sets 2,
// so filling the pages again does not repeat the request. The waiting text stands in the memo
// until the answer replaces it.
void TDlgZRGrpJnCnt::requestNowResults()
{
    setMemo(Memo_NowScrNote, TKQGrpJnCntRules::memoNote(m_lang.CAP_WAITMSG_DATAREQ));
    if (TKQGnrlContestBean* b = m_host.bean ? m_host.bean() : nullptr)
        b->dSnd_GrpCnt_JSCtInfo(m_model.group_id);
    reqmark_nowscr = 1;
}

// Fills the contest lists of three pages at once: entry and roster in the host's order, current
// results with the highest round first. The branch list is cleared here too, because clearing the
// contest list does not run its handler.
void TDlgZRGrpJnCnt::ini_DlgData_JSApp()
{
    for (QTreeWidget* l : {LstVw_CntLst, LstVw_BchLst_JSAP, LstVw_CntLst_Vtb, LstVw_CntLst_NwScr})
        clearList(l);
    Lbl_JSApp_Note->hide();
    SBtn_JnCntSel->setEnabled(false);
    if (roles().plain)
        return;
    const QList<TKQZRContestInfo*> contests =
        m_host.leagueContests ? m_host.leagueContests() : QList<TKQZRContestInfo*>{};
    for (const TKQZRContestInfo* ct : contests) {
        addContestRow(LstVw_CntLst, *ct, true);
        addContestRow(LstVw_CntLst_Vtb, *ct, false);
    }
    for (const TKQZRContestInfo* ct : byRound(contests))
        addContestRow(LstVw_CntLst_NwScr, *ct, false);
    if (contests.isEmpty()) {
        Lbl_JSApp_Note->show();
        setMemo(Memo_NowScrNote, TKQGrpJnCntRules::memoNote(m_lang.ZRCNT_EMPTY_JSGRP));
        return;
    }
    if (reqmark_nowscr == 0)
        requestNowResults();
    // Runs show_JSAppBchLst, which selects the first branch, which in turn sets the entry button
    // through upd_JSAppBtn. The other two contest lists get no selection and wait for the user.
    selectFirst(LstVw_CntLst);
}

void TDlgZRGrpJnCnt::show_JSAppBchLst(TKQZRContestInfo* contest)
{
    clearList(LstVw_BchLst_JSAP);
    SBtn_JnCntSel->setEnabled(false);
    if (!contest)
        return;
    const QString ownId = m_host.ownId ? m_host.ownId() : QString();
    // Both the choice of branches and the status text depend on the contest, so this list is
    // rebuilt for each contest chosen.
    for (KQUsGrp_GUnit* b : TKQGrpJnCntRules::leagueBranches(m_model, roles(), ownId, *contest))
        addBranchRow(LstVw_BchLst_JSAP, *b, TKQGrpJnCntRules::leagueStatusText(m_lang, *b, contest->zrcnt_seqid));
    selectFirst(LstVw_BchLst_JSAP);
}

// Reads the chosen contest again, since the button depends on the pair of contest and branch.
// Either can be null here, and the rule has to cope with that.
void TDlgZRGrpJnCnt::upd_JSAppBtn(KQUsGrp_GUnit* branch)
{
    SBtn_JnCntSel->setEnabled(
        TKQGrpJnCntRules::leagueApplyEnabled(m_model, contestOf(KQChosenRow(LstVw_CntLst)), branch));
}

void TDlgZRGrpJnCnt::doBtn_AppJSPtp()
{
    QTreeWidgetItem* crow = KQChosenRow(LstVw_CntLst);
    TKQZRContestInfo* ct = contestOf(crow);
    // When a single branch is listed and none is chosen, it is taken as the choice, which spares
    // the user a refusal for an obvious answer.
    if (crow && LstVw_BchLst_JSAP->topLevelItemCount() == 1 && !KQChosenRow(LstVw_BchLst_JSAP))
        selectFirst(LstVw_BchLst_JSAP);
    QTreeWidgetItem* brow = KQChosenRow(LstVw_BchLst_JSAP);
    KQUsGrp_GUnit* b = branchOf(brow);
    // The rule gets the rows as well as the records and has to refuse when ct or b is null,
    // because both are dereferenced below.
    const QString refusal = TKQGrpJnCntRules::leagueApplyRefusal(m_lang, crow != nullptr, ct, brow != nullptr, b);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    if (TKQGnrlContestBean* bean = m_host.bean ? m_host.bean() : nullptr)
        bean->dSnd_GrpCnt_AppJSPtp(ct->zrcnt_prntseqid, ct->zrcnt_seqid, m_model.group_id, b->gunit_id);
    // Both lists stay locked until ntRec_AppJSPtp or ntRec_AppJSPtpError, so the pair on screen
    // cannot change while the request is open.
    LstVw_CntLst->setEnabled(false);
    LstVw_BchLst_JSAP->setEnabled(false);
    SBtn_JnCntSel->setEnabled(false);
}

void TDlgZRGrpJnCnt::ini_DlgData_JSVtb()
{
    // -1 stands for no branch and makes rosterBranch return null.
    vtb_bchid = -1;
    clearList(LstVw_BhUsApp_UsLst);
    clearList(LstVw_BhUsApp_UsCnt);
    SBtn_BHUst_TsRgt->setEnabled(false);
    SBtn_BHUst_TsLft->setEnabled(false);
    SBtn_BhUstApp->setEnabled(false);
    // With contests listed the memo asks for a choice; without them it says that there are none.
    setMemo(Memo_VtbInfo,
            TKQGrpJnCntRules::memoNote(LstVw_CntLst_Vtb->topLevelItemCount() > 0 ? m_lang.USGP_CNT_OPMSTSELCNT
                                                                                 : m_lang.ZRCNT_EMPTY_JSGRP));
}

// Shows the branch that the group has entered in the chosen contest and offers its members for the
// roster. The right-hand list starts empty, so a roster is put together afresh each time a contest
// is chosen.
void TDlgZRGrpJnCnt::show_JSVtbInfo(TKQZRContestInfo* contest)
{
    KQSetPlainText(Lbl_JSVtbApp_UsNote, jsvtprgsus_note);
    clearList(LstVw_BhUsApp_UsLst);
    clearList(LstVw_BhUsApp_UsCnt);
    SBtn_BHUst_TsRgt->setEnabled(false);
    SBtn_BHUst_TsLft->setEnabled(false);
    SBtn_BhUstApp->setEnabled(false);
    const TKQGrpJnCntRules::TRosterView v = TKQGrpJnCntRules::rosterView(
        m_lang, m_model, contest, LstVw_CntLst_Vtb->topLevelItemCount() > 0, m_model.group_id);
    // The id outlives this call and rosterBranch resolves it later for the pick and the sending.
    // The pointer in v is used within this call alone.
    vtb_bchid = v.branch ? v.branch->gunit_id : -1;
    const KQUsGrp_GUnit* vtb_bchobj = v.branch;
    setMemo(Memo_VtbInfo, v.memo);
    if (v.listMembers && vtb_bchobj)
        for (const KQUsGrp_GUser* u : m_model.get_AllBnchUser(vtb_bchobj->gunit_id))
            addMemberRow(LstVw_BhUsApp_UsLst, *u);
}

// The roster page's counterpart of pickScore, with the branch taken from vtb_bchid instead of a
// chosen row. The note falls back to the roster limit rather than being hidden.
TKQGrpJnCntRules::TPick TDlgZRGrpJnCnt::pickRoster(QTreeWidgetItem* row)
{
    KQSetPlainText(Lbl_JSVtbApp_UsNote, jsvtprgsus_note);
    SBtn_BHUst_TsRgt->setEnabled(false);
    if (!row)
        return {};
    {
        const QSignalBlocker block(LstVw_BhUsApp_UsCnt);
        LstVw_BhUsApp_UsCnt->clearSelection();
    }
    SBtn_BHUst_TsLft->setEnabled(false);
    const KQUsGrp_GUser* u = m_model.getUserRcd(row->data(0, kIdRole).toString());
    if (!u)
        return {};
    const TKQGrpJnCntRules::TPick p = TKQGrpJnCntRules::rosterPick(m_lang, rules(), *u, rosterBranch());
    if (!p.note.isEmpty())
        KQSetPlainText(Lbl_JSVtbApp_UsNote, p.note);
    SBtn_BHUst_TsRgt->setEnabled(p.movable);
    return p;
}

void TDlgZRGrpJnCnt::doMvUs_UtCtGp_ToCt()
{
    // The pick is repeated here because a double click arrives whatever state the arrow is in.
    if (!pickRoster(KQChosenRow(LstVw_BhUsApp_UsLst)).movable)
        return;
    SBtn_BHUst_TsRgt->setEnabled(false);
    moveRow(LstVw_BhUsApp_UsLst, LstVw_BhUsApp_UsCnt);
    SBtn_BhUstApp->setEnabled(TKQGrpJnCntRules::rosterApplyEnabled(LstVw_BhUsApp_UsCnt->topLevelItemCount()));
}

void TDlgZRGrpJnCnt::doMvUs_UtCtGp_ToOri()
{
    SBtn_BHUst_TsLft->setEnabled(false);
    moveRow(LstVw_BhUsApp_UsCnt, LstVw_BhUsApp_UsLst);
    SBtn_BhUstApp->setEnabled(TKQGrpJnCntRules::rosterApplyEnabled(LstVw_BhUsApp_UsCnt->topLevelItemCount()));
}

// Sends the right-hand list as the roster of the branch in vtb_bchid. The button goes off first,
// and after a refusal it comes back once a member is moved and the new count allows it.
void TDlgZRGrpJnCnt::doBtn_AppUsVtp()
{
    SBtn_BhUstApp->setEnabled(false);
    QTreeWidgetItem* crow = KQChosenRow(LstVw_CntLst_Vtb);
    TKQZRContestInfo* ct = contestOf(crow);
    const KQUsGrp_GUnit* vtb_bchobj = rosterBranch();
    // Has to refuse a null contest or a null branch, since both are dereferenced in the request.
    const QString refusal =
        TKQGrpJnCntRules::rosterApplyRefusal(m_lang, crow != nullptr, ct, vtb_bchobj, membersOf(LstVw_BhUsApp_UsCnt));
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    if (TKQGnrlContestBean* bean = m_host.bean ? m_host.bean() : nullptr)
        bean->dSnd_GrpCnt_AppUsVtp(ct->zrcnt_prntseqid, ct->zrcnt_seqid, m_model.group_id, vtb_bchobj->gunit_id,
                                   idsOf(LstVw_BhUsApp_UsCnt));
    setRosterListsEnabled(false);
    SBtn_BHUst_TsRgt->setEnabled(false);
    SBtn_BHUst_TsLft->setEnabled(false);
}

// ---------------------------------------------------------------- results and history

void TDlgZRGrpJnCnt::ini_DlgData_NowScr()
{
    // Fills the results page for plain members. For the others ini_DlgData_JSApp fills the same
    // list along with the entry pages, so this function is not called for them.
    clearList(LstVw_CntLst_NwScr);
    Memo_NowScrNote->clear();
    const QList<TKQZRContestInfo*> contests =
        byRound(m_host.leagueContests ? m_host.leagueContests() : QList<TKQZRContestInfo*>{});
    if (contests.isEmpty()) {
        setMemo(Memo_NowScrNote, TKQGrpJnCntRules::memoNote(m_lang.ZRCNT_EMPTY_JSGRP));
        return;
    }
    for (const TKQZRContestInfo* ct : contests)
        addContestRow(LstVw_CntLst_NwScr, *ct, false);
    if (reqmark_nowscr == 0)
        requestNowResults();
}

// Shows the stored rounds of one contest. The rows come from GrScr_NowCnt, so choosing a contest
// sends nothing.
void TDlgZRGrpJnCnt::show_NowScrCnt(TKQZRContestInfo* contest)
{
    clearList(LstVw_BhScr_Now);
    clearList(LstVw_BhUsrScr_Now);
    Memo_NowScrNote->clear();
    if (!contest) {
        setMemo(Memo_NowScrNote, {QStringLiteral("    ") + m_lang.USGP_CNT_HSCNTSELNOTE});
        return;
    }
    const TKQGrpBchCntClrInfo* rec = GrScr_NowCnt.get_OneBchCntInfo(contest->zrcnt_seqid);
    if (!rec) {
        setMemo(Memo_NowScrNote, {QStringLiteral("========="), m_lang.USGP_CNT_NOBCHINCNT});
        return;
    }
    for (const TKQGrpJnCntRules::TRoundRow& r :
         TKQGrpJnCntRules::roundRows(m_lang, *rec, m_model.group_id, m_host.groupName)) {
        auto* it =
            new QTreeWidgetItem(LstVw_BhScr_Now, {QString(), QString::number(r.round), r.branch, r.group, r.result});
        it->setData(0, kIdRole, r.round);
        // The contest id goes into column 1 beside the round number in column 0. show_NowScrRndUs
        // can then find its record from the row alone, without asking which contest is chosen.
        it->setData(1, kIdRole, rec->zrcnt_id);
    }
    setMemo(Memo_NowScrNote, TKQGrpJnCntRules::branchMemo(m_lang, *rec));
}

void TDlgZRGrpJnCnt::show_NowScrRndUs(QTreeWidgetItem* round)
{
    clearList(LstVw_BhUsrScr_Now);
    if (!round)
        return;
    const TKQGrpBchCntClrInfo* rec = GrScr_NowCnt.get_OneBchCntInfo(round->data(1, kIdRole).toString());
    if (!rec)
        return;
    const qint32 number = round->data(0, kIdRole).toInt();
    // The search does not stop at the first match: if several entries carry the same round number,
    // the games of each are added.
    for (const TKQBchCntGmInfo& r : rec->rndlist)
        if (r.cnt_rnd == number)
            for (const QStringList& cells : TKQGrpJnCntRules::gameRows(m_lang, r))
                new QTreeWidgetItem(LstVw_BhUsrScr_Now, QStringList{QString()} + cells);
}

// Fills the group's table and the branch list from the stored history. Names and levels come from
// that record and not from m_model, so they are shown as the history has them. The two branch
// tables stay empty until a branch is chosen.
void TDlgZRGrpJnCnt::show_GrpHisInfo()
{
    for (QTreeWidget* l : {LstVw_HisScr_GrpSts, LstVw_HisScr_BhLst, LstVw_HisScr_BhStitcs, LstVw_HisScr_BhClrScr})
        clearList(l);
    for (const QStringList& cells : TKQGrpJnCntRules::groupHistoryRows(m_lang, GrScr_HisIf))
        new QTreeWidgetItem(LstVw_HisScr_GrpSts, QStringList{QString()} + cells);
    for (const TKQBnchCntScrHisInfo& b : GrScr_HisIf.bchlist) {
        auto* it = new QTreeWidgetItem(
            LstVw_HisScr_BhLst, {QString(), b.branchName, TKQZRUsGroupUtils::get_ChsTypeString(m_lang, b.branchType),
                                 TKQZRUsGroupUtils::get_ZRGPBchLevelString(m_lang, b.branchLevel)});
        it->setData(0, kIdRole, b.branchId);
    }
}

void TDlgZRGrpJnCnt::show_BchHisInfo(QTreeWidgetItem* row)
{
    clearList(LstVw_HisScr_BhStitcs);
    clearList(LstVw_HisScr_BhClrScr);
    const TKQBnchCntScrHisInfo* b = row ? GrScr_HisIf.get_OneBchCntHisInfo(row->data(0, kIdRole).toInt()) : nullptr;
    // The note depends on whether the history has arrived and whether a branch is shown, so it is
    // set before the early return for null.
    Lbl_HisScr_Note->setText(TKQGrpJnCntRules::historyNote(m_lang, reqmark_hisif == 2, b != nullptr));
    if (!b)
        return;
    for (const QStringList& cells : TKQGrpJnCntRules::branchChampionRows(m_lang, *b))
        new QTreeWidgetItem(LstVw_HisScr_BhStitcs, QStringList{QString()} + cells);
    for (const QStringList& cells : TKQGrpJnCntRules::branchScoreRows(m_lang, *b))
        new QTreeWidgetItem(LstVw_HisScr_BhClrScr, QStringList{QString()} + cells);
}

// ---------------------------------------------------------------- answers

void TDlgZRGrpJnCnt::ntRec_AppScrPtp(qint32, const QStringList&)
{
    if (roles().plain)
        return;
    // The arguments are not used: the page is rebuilt from m_model, so the new status shows if the
    // model was updated before this call.
    ini_DlgData_ScrApp();
    // Overrides the registration state that ini_DlgData_ScrApp has just applied, so branches can
    // still be looked through. The member lists stay locked by show_BchScrUsers when registration
    // is closed.
    LstVw_BchLst->setEnabled(true);
    // Has to follow the refill, because selecting the first branch runs show_BchScrUsers, which
    // hides this note.
    KQSetPlainText(Lbl_ScrApp_UsNote, m_lang.USGP_CNT_RGSCCTOK);
    Lbl_ScrApp_UsNote->show();
}

void TDlgZRGrpJnCnt::ntRec_AppScrPtpError(qint32 errcode)
{
    if (roles().plain)
        return;
    // An error code without a text is passed over silently; the page is refilled in either case.
    if (const QString t = m_host.errorText ? m_host.errorText(errcode) : QString(); !t.isEmpty())
        showMessage(t);
    // Brings the lists back to what the model holds and selects the first branch, so the lineup
    // that was refused is dropped.
    ini_DlgData_ScrApp();
    LstVw_BchLst->setEnabled(true);
}

void TDlgZRGrpJnCnt::ntRec_CancelScrPtp(qint32)
{
    if (roles().plain)
        return;
    ini_DlgData_ScrApp();
    LstVw_BchLst->setEnabled(true);
}

void TDlgZRGrpJnCnt::ntRec_CancelScrPtpError(qint32 errcode)
{
    if (roles().plain)
        return;
    if (const QString t = m_host.errorText ? m_host.errorText(errcode) : QString(); !t.isEmpty())
        showMessage(t);
    ini_DlgData_ScrApp();
}

void TDlgZRGrpJnCnt::ntRec_AppJSPtp(const QString&, const QString&, qint32, qint32)
{
    LstVw_CntLst->setEnabled(true);
    LstVw_BchLst_JSAP->setEnabled(true);
    // Rebuilds the branch list for the contest still chosen, which brings the status texts up to
    // date and sets the entry button again.
    show_JSAppBchLst(contestOf(KQChosenRow(LstVw_CntLst)));
}

void TDlgZRGrpJnCnt::ntRec_AppJSPtpError(qint32 errcode)
{
    if (roles().plain)
        return;
    if (const QString t = m_host.errorText ? m_host.errorText(errcode) : QString(); !t.isEmpty())
        showMessage(t);
    // The request had locked both lists, so a failure has to release them as well; otherwise the
    // user could not try again.
    LstVw_CntLst->setEnabled(true);
    LstVw_BchLst_JSAP->setEnabled(true);
    show_JSAppBchLst(contestOf(KQChosenRow(LstVw_CntLst)));
}

void TDlgZRGrpJnCnt::ntRec_AppUsVtp(const QString&, const QString&, qint32, qint32, const QStringList&)
{
    if (roles().plain)
        return;
    setRosterListsEnabled(true);
    // Starts the chosen contest over: the memo is taken from the model again and the roster list
    // is emptied.
    show_JSVtbInfo(contestOf(KQChosenRow(LstVw_CntLst_Vtb)));
}

void TDlgZRGrpJnCnt::ntRec_AppUsVtpError(qint32 errcode)
{
    if (roles().plain)
        return;
    if (const QString t = m_host.errorText ? m_host.errorText(errcode) : QString(); !t.isEmpty())
        showMessage(t);
    // After a failure the page also starts over, so the members have to be picked again before a
    // second attempt.
    setRosterListsEnabled(true);
    show_JSVtbInfo(contestOf(KQChosenRow(LstVw_CntLst_Vtb)));
}

void TDlgZRGrpJnCnt::ntRec_GrpNowScrLst(const QList<TKQGrpBchCntClrInfo>& grpnwlst)
{
    reqmark_nowscr = 2;
    setMemo(Memo_NowScrNote, TKQGrpJnCntRules::memoNote(m_lang.USGP_CNT_HSCNTSELNOTE));
    // The round and game rows refer to records in the store that is emptied next, so they go
    // first.
    clearList(LstVw_BhScr_Now);
    clearList(LstVw_BhUsrScr_Now);
    // The answer replaces the stored results as a whole; without this, contests missing from the
    // new list would remain.
    GrScr_NowCnt.clr_AllBchCntInfo();
    for (const TKQGrpBchCntClrInfo& r : grpnwlst)
        GrScr_NowCnt.addOneBchCntInfo(r);
    // The user chooses a sub-contest to see its rounds.
    const QSignalBlocker block(LstVw_CntLst_NwScr);
    // With signals on, this would run show_NowScrCnt with null and write over the memo set above.
    LstVw_CntLst_NwScr->clearSelection();
}

void TDlgZRGrpJnCnt::ntRec_GrpHisInfo(const TKQGrpCntHisInfo& grphisinfo)
{
    reqmark_hisif = 2;
    GrScr_HisIf.upd_GrpHisInfo(grphisinfo);
    show_GrpHisInfo();
    // Stands when the history lists no branch. Otherwise the selection that follows runs
    // show_BchHisInfo, which sets the note again for the branch shown.
    Lbl_HisScr_Note->setText(TKQGrpJnCntRules::historyNote(m_lang, true, false));
    selectFirst(LstVw_HisScr_BhLst);
}
