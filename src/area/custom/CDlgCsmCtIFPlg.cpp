/*
 * Shows one staged contest on four pages plus a management page, and passes the wishes of the user
 * and the contest manager on to the host. to_ShowCntClrInfo notes the contest id, lets
 * TKQZRCsmPlgInfoRules::view decide texts and enabled states, and refills the pages from the
 * record. Requests go out through m_host while a wait panel covers the pages; the reply methods
 * take the panel down or close the dialog. No record pointer is kept: record() asks the host again
 * by id, so code must be ready for null.
 */
#include "area/custom/CDlgCsmCtIFPlg.h"

#include "controls/CKQPlainText.h"

#include "area/CKQAreaWidgets.h"
#include "area/custom/CKQCsmListRows.h"
#include "area/custom/CKQToggleLabel.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmConsoleRules.h"
#include "contest/CKQZRCsmListViews.h"
#include "contest/CKQZRCsmPlgInfoRules.h"
#include "controls/CKQListWidgetData.h"
#include "core/CKQColor.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CLstvwToXLSUtil.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data role under which column 0 of a pairing row keeps its usvt_gmid. to_ShowCntClrInfo writes it
// and doSnd_Mng_RmDel reads it back, so both must use the same role and column.
constexpr int kIdRole = Qt::UserRole + 1;

using KQAreaWidgets::list;
using KQAreaWidgets::named;

// Makes an output field: the user can select and copy its text but not change it.
QLineEdit* field(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

QToolButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setMinimumHeight(26);
    b->setMinimumWidth(90);
    return b;
}

QLabel* rightLabel(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Page indexes follow the order of the addWidget calls: 0 to 3 belong to the four left buttons, 4
// is the management page, which has no page button and opens through SBtn_Lft_ToMng. Moving a page
// means moving its entry in pageKeys and pageNames as well.
TDlgCsmCtIFPlg::TDlgCsmCtIFPlg(IKQCsmPlgInfoHost& host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_host(host)
    , m_lang(host.plg_Lang())
{
    setObjectName(QStringLiteral("DlgCsmCtIFPlg"));
    set_S_WinIconMaxEnable(false);
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    set_S_Title(tx("ZRCNT_INFOCAP") + QStringLiteral(" 【 ") + tx("ZRCSMCT_TP_PSPLG_N") + QStringLiteral(" 】"));
    resize(780, 560);

    QWidget* c = Panel_SPF_ContBase;
    auto* outer = new QHBoxLayout(c);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout;
    const char* pageKeys[] = {"ZRCSMCT_UIF_BASE", "ZRCSMCT_UIF_FUND", "ZRCSMCT_UIF_USER", "ZRCSMCT_VTBINFO_HIS"};
    const char* pageNames[] = {"SBtn_Lft_1", "SBtn_Lft_2", "SBtn_Lft_3", "SBtn_Lft_4"};
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = addPageButton(button(c, pageNames[i], tx(pageKeys[i])));
        b->setMinimumWidth(120);
        left->addWidget(b);
    }
    left->addSpacing(16);
    SBtn_Lft_ReFresh = button(c, "SBtn_Lft_ReFresh", tx("ZRCNT_PSOPE_DOREQ"));
    SBtn_Lft_ToMng = button(c, "SBtn_Lft_ToMng", tx("ZRCSMCT_MNGCAP"));
    left->addWidget(SBtn_Lft_ReFresh);
    left->addWidget(SBtn_Lft_ToMng);
    left->addStretch(1);
    outer->addLayout(left);
    connect(SBtn_Lft_ReFresh, &QToolButton::clicked, this, [this] { doRefresh_SelCnt(); });
    connect(SBtn_Lft_ToMng, &QToolButton::clicked, this, [this] {
        // The right is asked for again at the click, since it may have gone after the button was
        // shown. In that case the button hides itself and the page stays as it is.
        if (!m_host.plg_IsContestManager()) {
            SBtn_Lft_ToMng->hide();
            return;
        }
        // Opening management by hand starts on its first tab, whichever tab was left open before.
        PgCtrl_Mng->setCurrentIndex(0);
        showPage(MngPage);
    });

    auto* stackHolder = new QWidget(c);
    auto* grid = new QGridLayout(stackHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    Pnl_Content = named(new QWidget(stackHolder), "Pnl_Content");
    auto* cl = new QVBoxLayout(Pnl_Content);
    cl->setContentsMargins(0, 0, 0, 0);
    pageStack(QStringLiteral("NtBk_All"), Pnl_Content);
    PgCtrl_Pages->addWidget(buildBase());
    PgCtrl_Pages->addWidget(buildMoney());
    PgCtrl_Pages->addWidget(buildUsers());
    PgCtrl_Pages->addWidget(buildPairs());
    PgCtrl_Pages->addWidget(buildManage());
    cl->addWidget(PgCtrl_Pages);
    grid->addWidget(Pnl_Content, 0, 0);
    // The wait panel shares grid cell 0, 0 with Pnl_Content and is created after it, so it lies on
    // top. Its partly transparent background lets the page shine through.
    Pnl_WtInfoBase = named(new QLabel(tx("CAP_WAITMSG_DATAREQ"), stackHolder), "Pnl_WtInfoBase");
    static_cast<QLabel*>(Pnl_WtInfoBase)->setAlignment(Qt::AlignCenter);
    Pnl_WtInfoBase->setStyleSheet(QStringLiteral("background: rgba(255,255,255,200); font-weight: bold;"));
    grid->addWidget(Pnl_WtInfoBase, 0, 0);
    Pnl_WtInfoBase->hide();
    outer->addWidget(stackHolder, 1);

    // One menu serves both export buttons. It carries no hint of the list it was opened for;
    // dt_ope holds that.
    PMnu_DtOut = new QMenu(this);
    PMnu_DtOut->setObjectName(QStringLiteral("PMnu_DtOut"));
    QAction* xls = PMnu_DtOut->addAction(tx("DTT_XLSF"));
    xls->setObjectName(QStringLiteral("MnuDt_ToXls"));
    PMnu_DtOut->addSeparator();
    QAction* txt = PMnu_DtOut->addAction(tx("DTT_TXTF"));
    txt->setObjectName(QStringLiteral("MnuDt_ToTxt"));
    connect(xls, &QAction::triggered, this, [this] { doExport(true); });
    connect(txt, &QAction::triggered, this, [this] { doExport(false); });
    // Must come after the pages and left buttons are built, as it switches between them.
    sel_LftPage(1);
}

// The variable row moves on with the last widget of a line, written as row++. A widget added to an
// existing line has to go before that one, or it ends up a line lower.
QWidget* TDlgCsmCtIFPlg::buildBase()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(6);
    int row = 0;
    Edt_BsIf_OwUser = field(p, "Edt_BsIf_OwUser");
    g->addWidget(rightLabel(p, tx("ZRCSMCT_OWNUSER") + QStringLiteral(" ( ") + tx("CAP_USNICK") + QStringLiteral(" )")),
                 row, 0);
    g->addWidget(Edt_BsIf_OwUser, row, 1);
    Lbl_CntCrtTime = named(new QLabel(tx("ZRCNT_PSOPE_CRTTM"), p), "Lbl_CntCrtTime");
    // A label guesses by itself whether its text is rich text; this one shows text from the
    // contest base, so it is fixed to plain.
    Lbl_CntCrtTime->setTextFormat(Qt::PlainText);
    g->addWidget(Lbl_CntCrtTime, row++, 2, 1, 2);
    Edt_BsIf_CtNm = field(p, "Edt_BsIf_CtNm");
    Lbl_CtNm = rightLabel(p, tx("ZRCNT_LVCLM_CNTNAME"));
    g->addWidget(Lbl_CtNm, row, 0);
    g->addWidget(Edt_BsIf_CtNm, row++, 1, 1, 3);
    Edt_BsIf_UsLmt = field(p, "Edt_BsIf_UsLmt");
    SBtn_BsIf_UsLmt = button(p, "SBtn_BsIf_UsLmt", tx("CAP_ClrInfo_N"));
    g->addWidget(rightLabel(p, tx("ZRCSMCT_USRGSLMT_CAP")), row, 0);
    g->addWidget(Edt_BsIf_UsLmt, row, 1);
    g->addWidget(SBtn_BsIf_UsLmt, row, 2);
    Edt_BsIf_CtRdCut = field(p, "Edt_BsIf_CtRdCut");
    row++;
    g->addWidget(rightLabel(p, tx("ZRCSMCT_CAP_MXSTG")), row, 0);
    g->addWidget(Edt_BsIf_CtRdCut, row, 1);
    Edt_BsIf_SOffOpe = field(p, "Edt_BsIf_SOffOpe");
    g->addWidget(rightLabel(p, tx("ZRCSMCT_STDRSTOPE")), row, 2);
    g->addWidget(Edt_BsIf_SOffOpe, row++, 3);
    Edt_BsIf_TmAll = field(p, "Edt_BsIf_TmAll");
    g->addWidget(rightLabel(p, tx("GAME_TIMEBASE")), row, 0);
    g->addWidget(Edt_BsIf_TmAll, row++, 1);
    Edt_BsIf_TmStep = field(p, "Edt_BsIf_TmStep");
    Edt_BsIf_TmSnd = field(p, "Edt_BsIf_TmSnd");
    // Both time captions start empty because their wording depends on the contest;
    // to_ShowCntClrInfo sets them together with the values.
    Lbl_TmStep = rightLabel(p, QString());
    Lbl_TmSnd = rightLabel(p, QString());
    g->addWidget(Lbl_TmStep, row, 0);
    g->addWidget(Edt_BsIf_TmStep, row, 1);
    g->addWidget(Lbl_TmSnd, row, 2);
    g->addWidget(Edt_BsIf_TmSnd, row++, 3);
    Lbl_FullScrNote = named(new QLabel(tx("ZRCSMCT_CHSFULL_NOTE"), p), "Lbl_FullScrNote");
    Lbl_FullScrNote->setStyleSheet(QStringLiteral("color: red;"));
    Lbl_FullScrNote->setAlignment(Qt::AlignCenter);
    Lbl_FullScrNote->hide();
    g->addWidget(Lbl_FullScrNote, row++, 0, 1, 4);
    g->addWidget(new QLabel(tx("ZRCNT_OPE_JSALLINFO"), p), row++, 0, 1, 4);
    Memo_BsIf_Note = named(new QPlainTextEdit(p), "Memo_BsIf_Note");
    Memo_BsIf_Note->setReadOnly(true);
    g->addWidget(Memo_BsIf_Note, row++, 0, 1, 4);
    g->addWidget(new QLabel(tx("ZRCNT_STGIF_CAP"), p), row++, 0, 1, 4);
    Memo_BsIf_StgNote = named(new QPlainTextEdit(p), "Memo_BsIf_StgNote");
    Memo_BsIf_StgNote->setReadOnly(true);
    Memo_BsIf_StgNote->setMaximumHeight(70);
    g->addWidget(Memo_BsIf_StgNote, row++, 0, 1, 4);
    auto* bl = new QHBoxLayout;
    SBtn_BsIf_Rgs = button(p, "SBtn_BsIf_Rgs", tx("USGP_CNT_JNCNTSEL"));
    SBtn_BsIf_RdyGm = button(p, "SBtn_BsIf_RdyGm", tx("GAME_CTGMRDY"));
    bl->addStretch(1);
    bl->addWidget(SBtn_BsIf_Rgs);
    bl->addWidget(SBtn_BsIf_RdyGm);
    g->addLayout(bl, row++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    connect(SBtn_BsIf_Rgs, &QToolButton::clicked, this, [this] { doSnd_AppRgsCt(); });
    connect(SBtn_BsIf_RdyGm, &QToolButton::clicked, this, [this] { doSnd_GmRdyOrCnl(); });
    connect(SBtn_BsIf_UsLmt, &QToolButton::clicked, this, [this] { doShowLimit(); });
    return p;
}

// The reward list has three columns, and the loop that centres its cells in to_ShowCntClrInfo
// counts on that number.
QWidget* TDlgCsmCtIFPlg::buildMoney()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    Edt_FdIf_OwMny = field(p, "Edt_FdIf_OwMny");
    Edt_BsIf_RgsMny = field(p, "Edt_BsIf_RgsMny");
    g->addWidget(rightLabel(p, tx("ZRCSMCT_OWRGMNY_CAP")), 0, 0);
    g->addWidget(Edt_FdIf_OwMny, 0, 1);
    g->addWidget(rightLabel(p, tx("ZRCSMCT_USRGSMNY_CAP")), 0, 2);
    g->addWidget(Edt_BsIf_RgsMny, 0, 3);
    auto* cap = new QLabel(tx("ZRCSMCT_CAP_FDRG"), p);
    QFont b = cap->font();
    b.setBold(true);
    cap->setFont(b);
    g->addWidget(cap, 1, 0, 1, 4);
    LstVw_RwdIf = list(p, "LstVw_RwdIf", {tx("ZRCSMCT_CAP_PGSTG"), tx("MNY_COPPER"), tx("USIF_CLRIF_ZRPTCAP")});
    LstVw_RwdIf->setColumnWidth(0, 120);
    LstVw_RwdIf->setColumnWidth(1, 220);
    g->addWidget(LstVw_RwdIf, 2, 0, 1, 4);
    // The stage caption is put into the note's template, so the note and the first column of the
    // list use the same word.
    auto* note =
        new QLabel(QStringLiteral("    ") + KQFillTemplate(tx("ZRCSMCT_CAP_PGRWN"), {tx("ZRCSMCT_CAP_PGSTG")}), p);
    note->setWordWrap(true);
    g->addWidget(note, 3, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return p;
}

// The list is created without columns and gets them from lvUsrIfPlg. Rows come from rowRgsUsPlg,
// whose cells must keep the same order.
QWidget* TDlgCsmCtIFPlg::buildUsers()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    LstVw_UsrIf = list(p, "LstVw_UsrIf", {});
    KQCsmListRows::setColumns(LstVw_UsrIf, m_lang, TKQZRCsmListViews::lvUsrIfPlg, 540);
    v->addWidget(LstVw_UsrIf, 1);
    auto* h = new QHBoxLayout;
    Lbl_UsTotal = named(new QLabel(p), "Lbl_UsTotal");
    SBtn_DtOut_RgsUs = button(p, "SBtn_DtOut_RgsUs", tx("DTT_OUT"));
    SBtn_BsIf_RdyGm2 = button(p, "SBtn_BsIf_RdyGm2", tx("GAME_CTGMRDY"));
    h->addWidget(Lbl_UsTotal);
    h->addStretch(1);
    h->addWidget(SBtn_DtOut_RgsUs);
    h->addWidget(SBtn_BsIf_RdyGm2);
    v->addLayout(h);
    connect(SBtn_BsIf_RdyGm2, &QToolButton::clicked, this, [this] { doSnd_GmRdyOrCnl(); });
    connect(SBtn_DtOut_RgsUs, &QToolButton::clicked, this, [this] {
        // Set before the menu opens, because popup returns at once and the choice arrives later in
        // doExport. The value 1 means the registrants; the pairings page sets 4.
        dt_ope = 1;
        PMnu_DtOut->popup(SBtn_DtOut_RgsUs->mapToGlobal(QPoint(2, SBtn_DtOut_RgsUs->height() - 2)));
    });
    return p;
}

QWidget* TDlgCsmCtIFPlg::buildPairs()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    LstVw_VtbIf = list(p, "LstVw_VtbIf", {});
    KQCsmListRows::setColumns(LstVw_VtbIf, m_lang, TKQZRCsmListViews::lvVtbIfPlg, 600, true);
    v->addWidget(LstVw_VtbIf, 1);
    auto* h = new QHBoxLayout;
    ChkBx_GmVtSelAll_Hs = named(new QCheckBox(p), "ChkBx_GmVtSelAll_Hs");
    Lbl_GmVtSelAll_Hs = named(new QLabel(tx("CAP_SELALL"), p), "Lbl_GmVtSelAll_Hs");
    SBtn_RmDel_Hs = button(p, "SBtn_RmDel_Hs", tx("CAP_RMNOSV"));
    SBtn_DtOut_HisVtb = button(p, "SBtn_DtOut_HisVtb", tx("DTT_OUT"));
    h->addWidget(ChkBx_GmVtSelAll_Hs);
    h->addWidget(Lbl_GmVtSelAll_Hs);
    h->addStretch(1);
    h->addWidget(SBtn_RmDel_Hs);
    h->addWidget(SBtn_DtOut_HisVtb);
    v->addLayout(h);
    // Gives all checkable rows the state of the box. Rows without the checkable flag are passed
    // over, since setting a state on them would make a check mark appear.
    const auto selAll = [this](bool on) {
        for (int i = 0; i < LstVw_VtbIf->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = LstVw_VtbIf->topLevelItem(i);
            if (it->flags() & Qt::ItemIsUserCheckable)
                it->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        }
    };
    connect(ChkBx_GmVtSelAll_Hs, &QCheckBox::toggled, this, selAll);
    new TKQToggleLabel(Lbl_GmVtSelAll_Hs, ChkBx_GmVtSelAll_Hs);
    connect(SBtn_RmDel_Hs, &QToolButton::clicked, this, [this] { doSnd_Mng_RmDel(); });
    connect(SBtn_DtOut_HisVtb, &QToolButton::clicked, this, [this] {
        dt_ope = 4;
        PMnu_DtOut->popup(SBtn_DtOut_HisVtb->mapToGlobal(QPoint(2, SBtn_DtOut_HisVtb->height() - 2)));
    });
    return p;
}

// Builds two tabs: index 0 for the operations on the contest, index 1 for registering users by
// nickname. doRec_Mng_URgsOpe returns to tab 1 by its number, so the order matters.
QWidget* TDlgCsmCtIFPlg::buildManage()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    // The tab widget and its sheets are created without a parent; addTab takes over the sheets,
    // and the page stack takes over the tab widget when the constructor adds it.
    PgCtrl_Mng = named(new QTabWidget, "PgCtrl_Mng");
    auto* base = named(new QWidget, "TbSht_MngBase");
    auto* g = new QGridLayout(base);
    SBtn_GmStart = button(base, "SBtn_GmStart", tx("ZRCSMCT_CAP_STGBGN"));
    SBtn_GmStop = button(base, "SBtn_GmStop", tx("ZRCSMCT_CAP_STGSTP"));
    SBtn_GdbNmOver = button(base, "SBtn_GdbNmOver", tx("ZRCSMCT_NMOVCNT"));
    auto* help = button(base, "SBtn_MngHelp", tx("CAP_PTHELP"));
    g->addWidget(SBtn_GmStart, 0, 0);
    g->addWidget(SBtn_GmStop, 0, 1);
    g->addWidget(SBtn_GdbNmOver, 0, 2);
    g->addWidget(help, 0, 3);
    g->addWidget(new QLabel(tx("ZRCSMCT_MNG_RVKCTRSN"), base), 1, 0, 1, 4);
    Memo_CntPreDel = named(new QPlainTextEdit(base), "Memo_CntPreDel");
    Memo_CntPreDel->setMaximumHeight(80);
    g->addWidget(Memo_CntPreDel, 2, 0, 1, 3);
    SBtn_CntPreDel = button(base, "SBtn_CntPreDel", tx("ZRCSMCT_MNG_CTPREDEL"));
    g->addWidget(SBtn_CntPreDel, 2, 3);
    auto* delCap = new QLabel(QStringLiteral("  ") + tx("ZRCSMCT_MNG_CTDEL") + QStringLiteral(" "), base);
    g->addWidget(delCap, 3, 0);
    SBtn_CntDestroy = button(base, "SBtn_CntDestroy", tx("ZRCSMCT_MNG_CTDEL"));
    g->addWidget(SBtn_CntDestroy, 3, 3);
    auto* delNote = new QLabel(QStringLiteral("    ") + tx("ZRCSMCT_MNG_CTDELNOTE"), base);
    delNote->setWordWrap(true);
    delNote->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(delNote, 4, 0, 1, 4);
    Edt_Cnt_SeqId = field(base, "Edt_Cnt_SeqId");
    g->addWidget(Edt_Cnt_SeqId, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    PgCtrl_Mng->addTab(base, tx("ZRCSMCT_MNG_BASE"));

    auto* urgs = named(new QWidget, "TbSht_MngUsRgs");
    auto* v = new QVBoxLayout(urgs);
    v->addWidget(new QLabel(tx("ZRCSMCT_MNG_MUNKN"), urgs));
    Memo_MUsNkLst = named(new QPlainTextEdit(urgs), "Memo_MUsNkLst");
    v->addWidget(Memo_MUsNkLst, 1);
    SBtn_MngUsRgs = button(urgs, "SBtn_MngUsRgs", tx("ZRCSMCT_MNG_MUSRG"));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(SBtn_MngUsRgs);
    v->addLayout(h);
    PgCtrl_Mng->addTab(urgs, tx("ZRCSMCT_MNG_MUSRG"));

    connect(SBtn_GmStart, &QToolButton::clicked, this, [this] { doActivate(true); });
    connect(SBtn_GmStop, &QToolButton::clicked, this, [this] { doActivate(false); });
    connect(SBtn_GdbNmOver, &QToolButton::clicked, this, [this] { doEnd(); });
    connect(SBtn_CntPreDel, &QToolButton::clicked, this, [this] { doPreDel(); });
    connect(SBtn_CntDestroy, &QToolButton::clicked, this, [this] { doDestroy(); });
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this, [this] { doSnd_Mng_URgsOpe(); });
    // Help tells what each operation of the page does.
    connect(help, &QToolButton::clicked, this, [this] { Show_NPMsgDlg(m_lang.ZRCSMCT_MNG_PLGHELP); });
    // Holds the reason to 50 characters. Pasting 60 cuts the text to 50, and setPlainText then
    // raises this signal once more; that inner call finds 50, which is not above the limit, and
    // ends. The limit also applies to text put in by code.
    connect(Memo_CntPreDel, &QPlainTextEdit::textChanged, this, [this] {
        if (Memo_CntPreDel->toPlainText().size() > 50) {
            QString t = Memo_CntPreDel->toPlainText();
            t.truncate(50);
            Memo_CntPreDel->setPlainText(t);
        }
    });
    return PgCtrl_Mng;
}

// ---- state ----

const TKQZRCsmCntClrInfo* TDlgCsmCtIFPlg::record() const
{
    // Looked up anew on each call instead of storing a pointer that could go stale. The result is
    // null when no contest is shown or the host no longer has it.
    return m_hasRecord ? m_host.plg_Record(cnt_seqid) : nullptr;
}

// Gives the id only while its record can be found; cnt_seqid itself may still be set after the
// record is gone.
QString TDlgCsmCtIFPlg::get_CsmCntSeqId() const
{
    return record() ? cnt_seqid : QString();
}

// Visibility is the only store of the waiting state. A panel inside a hidden dialog does not count
// as visible, so a closed dialog is not waiting.
bool TDlgCsmCtIFPlg::isWaiting() const
{
    return Pnl_WtInfoBase->isVisible();
}

// The panel alone would still let the keyboard reach the fields beneath it, so the content is
// disabled too. The left buttons lie outside Pnl_Content and keep working while a request runs.
void TDlgCsmCtIFPlg::setWait(bool on)
{
    Pnl_WtInfoBase->setVisible(on);
    Pnl_Content->setEnabled(!on);
}

// Common end of refused requests. The panel goes first, so the pages are usable again; the
// contest's own error text is preferred, and the host's general text fills in when there is none.
void TDlgCsmCtIFPlg::refused(qint32 code)
{
    setWait(false);
    QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(code);
    if (text.isEmpty())
        text = m_host.plg_ErrorText(code);
    Show_NPMsgDlg(text);
}

// Counts from 1, while the page stack counts from 0: the management page, index 4, is reported as
// 5.
int TDlgCsmCtIFPlg::page() const
{
    return currentPage() + 1;
}

// Accepts 1 up to the number of page buttons and ignores other values, so the management page
// cannot be opened this way. Page 3 becomes stack index 2.
void TDlgCsmCtIFPlg::sel_LftPage(int page)
{
    if (page >= 1 && page <= int(tsbtn_list.size()))
        showPage(page - 1);
}

// Hides what belongs to contest managers. A user who loses the right while the management page is
// open is sent back to the first page, since hiding the button would not close that page.
void TDlgCsmCtIFPlg::applyMngVisibility()
{
    const bool mng = m_host.plg_IsContestManager();
    for (QWidget* w : {static_cast<QWidget*>(SBtn_Lft_ToMng), static_cast<QWidget*>(SBtn_RmDel_Hs),
                       static_cast<QWidget*>(ChkBx_GmVtSelAll_Hs), static_cast<QWidget*>(Lbl_GmVtSelAll_Hs)})
        w->setVisible(mng);
    if (!mng && currentPage() == MngPage)
        sel_LftPage(1);
}

// The same dialog can be shown again, so a panel or an end request left over from the last time is
// cleared here. Some replies close the dialog with the panel still up and rely on this.
void TDlgCsmCtIFPlg::showEvent(QShowEvent* e)
{
    TKQPagedDlg::showEvent(e);
    applyMngVisibility();
    setWait(false);
    is_doNmCtOver = false;
}

// A close event can be rejected; the host hears of the closing only when it was accepted.
void TDlgCsmCtIFPlg::closeEvent(QCloseEvent* e)
{
    TKQPagedDlg::closeEvent(e);
    if (e->isAccepted())
        m_host.plg_Closed();
}

// Works out the ready state afresh, because it can change without a refill of the pages, as after
// a stage starts or stops. Registration is passed as false since only the two ready values of the
// view are used here. Both buttons get the same caption and state.
void TDlgCsmCtIFPlg::setReadyButtons()
{
    const TKQZRCsmCntClrInfo* rec = record();
    if (!rec)
        return;
    TKQZRCsmPlgInfoRules::TUser u;
    u.contestManager = m_host.plg_IsContestManager();
    u.roomManager = m_host.plg_IsRoomManager();
    u.inOwnGame = m_host.plg_InOwnGame(cnt_seqid);
    const TKQZRCsmPlgInfoRules::TView v = TKQZRCsmPlgInfoRules::view(*rec, m_host.plg_Base(cnt_seqid), u, false);
    const QString cap = m_lang.get_TextByKey(QLatin1String(v.readyCancels ? "GAME_CTGMCNL" : "GAME_CTGMRDY"));
    for (QToolButton* b : {SBtn_BsIf_RdyGm, SBtn_BsIf_RdyGm2}) {
        b->setText(cap);
        b->setEnabled(v.readyEnabled);
    }
}

// ---- showing ----

void TDlgCsmCtIFPlg::to_ShowCntClrInfo(const TKQZRCsmCntClrInfo* rec)
{
    // Null means that there is nothing left to show: the id is forgotten first, so record() gives
    // null while the dialog closes.
    if (!rec) {
        m_hasRecord = false;
        cnt_seqid.clear();
        close();
        return;
    }
    // These two must be set before anything below calls record(), as setReadyButtons does;
    // otherwise it would find the contest shown before, or none.
    m_hasRecord = true;
    cnt_seqid = rec->zrcsmct_seqid;
    // The manager reads the contest by its name; the id stays at hand in the tip.
    Edt_Cnt_SeqId->setText(rec->zrcsmct_name.isEmpty() ? cnt_seqid : rec->zrcsmct_name);
    KQSetPlainToolTip(Edt_Cnt_SeqId, cnt_seqid);
    // The host may have no base entry for the contest; the pointer is tested before its fields are
    // read.
    const TKQZRContestInfo* base = m_host.plg_Base(cnt_seqid);
    const QString nameCap = m_lang.get_TextByKey(QStringLiteral("ZRCNT_LVCLM_CNTNAME"));
    if (base) {
        Lbl_CntCrtTime->setText(base->zrcnt_year + QLatin1Char(' ') + base->zrcnt_bgdate + QLatin1Char(' ') +
                                base->zrcnt_bgtime);
        Lbl_CtNm->setText(nameCap);
    } else {
        Lbl_CtNm->setText(nameCap);
    }
    TKQZRCsmPlgInfoRules::TUser u;
    u.contestManager = m_host.plg_IsContestManager();
    u.roomManager = m_host.plg_IsRoomManager();
    u.inOwnGame = m_host.plg_InOwnGame(cnt_seqid);
    // One view decides the enabled states and texts used further down, so the pages and the
    // management buttons are judged from the same record and the same rights.
    const TKQZRCsmPlgInfoRules::TView v = TKQZRCsmPlgInfoRules::view(*rec, base, u, rec->can_RgsCsmCt(0));
    Edt_BsIf_CtNm->setText(rec->zrcsmct_name);
    Edt_BsIf_OwUser->setText(rec->zrcsmct_owusernick);
    Edt_BsIf_CtRdCut->setText(QString::number(rec->zrcsmct_rndcount));
    Edt_BsIf_UsLmt->setText(v.limitText);
    SBtn_BsIf_UsLmt->setVisible(v.limitDetails);
    Edt_BsIf_TmAll->setText(v.allText);
    Lbl_TmStep->setText(v.stepLabel);
    Lbl_TmSnd->setText(v.sndLabel);
    Edt_BsIf_TmStep->setText(v.stepText);
    Edt_BsIf_TmSnd->setText(v.sndText);
    Lbl_FullScrNote->setVisible(v.fullScreenNote);
    set_S_Title(v.title);
    Edt_BsIf_SOffOpe->setText(v.drawText);
    Memo_BsIf_Note->setPlainText(rec->zrcsmct_allnote);
    Memo_BsIf_StgNote->setPlainText(rec->zrcsmct_stgnote);
    SBtn_BsIf_Rgs->setEnabled(v.rgsEnabled);
    setReadyButtons();

    Edt_FdIf_OwMny->setText(TKQGoUtils::to_splitMoneyStr(rec->zrcsmct_owusfund));
    Edt_BsIf_RgsMny->setText(TKQGoUtils::to_splitMoneyStr(rec->zrcsmct_rstfee));
    LstVw_RwdIf->clear();
    for (const QStringList& row : rec->zrcsmct_rwdmng.showRows(16)) {
        auto* it = new QTreeWidgetItem(LstVw_RwdIf, row);
        for (int c = 0; c < 3; ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
    }

    // The registrants as a standing: stage, best stage, then score.
    const KQCsmListRows::TIcon icon = [this](qint32 idx) { return m_host.plg_ListIcon(idx); };
    LstVw_UsrIf->clear();
    QList<const TKQZRCsmCntUserInfo*> users = rec->get_AllRgsUsLst();
    // Pointers are sorted, so the record keeps its own order. The stable sort leaves registrants
    // that compare equal in the order the record lists them.
    std::stable_sort(users.begin(), users.end(), [](const TKQZRCsmCntUserInfo* a, const TKQZRCsmCntUserInfo* b) {
        return TKQZRCsmListViews::compareRgsUsPlg(*a, *b) < 0;
    });
    for (const TKQZRCsmCntUserInfo* us : users) {
        // The presence text settles the status its colour follows.
        TKQZRCsmCntUserInfo copy = *us;
        // Called on the copy because the record is const, and before plgCellColor reads that same
        // copy below.
        const QString presence = copy.get_UsStus_Str(true);
        QTreeWidgetItem* it = KQCsmListRows::addRow(LstVw_UsrIf, TKQZRCsmListViews::rowRgsUsPlg(copy, presence));
        KQCsmListRows::setIcon(it, 1, us->get_UserImgIdx(), icon);
        // Starts at 1, so column 0 keeps the normal text colour. KQ_CLDEFAULT means that the rule
        // has no colour for the cell, and the palette is left alone.
        for (int c = 1; c < LstVw_UsrIf->columnCount(); ++c) {
            const TKQColor col = TKQZRCsmListViews::plgCellColor(&copy, c);
            if (col != KQ_CLDEFAULT)
                it->setForeground(c, KQColorToQColor(col));
        }
    }
    Lbl_UsTotal->setText(m_lang.get_TextByKey(QStringLiteral("CAP_BETTOTAL")) + QStringLiteral(" : ") +
                         QString::number(LstVw_UsrIf->topLevelItemCount()));

    // The current pairings and the past ones in one order: later stages first.
    LstVw_VtbIf->clear();
    // Collects addresses of entries in both lists of the record and sorts them as one, without
    // copying a pairing. They are used only within this call.
    QList<const TKQZRCntUsVsTableInfo*> pairs;
    for (const TKQZRCntUsVsTableInfo& e : rec->zrcsmct_nowvtlist)
        pairs << &e;
    for (const TKQZRCntUsVsTableInfo& e : rec->zrcsmct_hisvtlist)
        pairs << &e;
    std::stable_sort(pairs.begin(), pairs.end(), [](const TKQZRCntUsVsTableInfo* a, const TKQZRCntUsVsTableInfo* b) {
        return TKQZRCsmListViews::compareVtbIf(*a, *b) < 0;
    });
    for (const TKQZRCntUsVsTableInfo* e : pairs) {
        QTreeWidgetItem* it = KQCsmListRows::addPairing(LstVw_VtbIf, *e, m_host.plg_User(), icon);
        // The id travels with the row, so removal later does not depend on the position the sort
        // gave the pairing.
        it->setData(0, kIdRole, e->usvt_gmid);
        // With this flag the row can be ticked, and selecting all in buildPairs takes it in. A
        // refill creates the rows anew, so earlier ticks are gone.
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }

    SBtn_CntPreDel->setEnabled(v.preDelEnabled);
    SBtn_MngUsRgs->setEnabled(v.userRgsEnabled);
    SBtn_CntDestroy->setEnabled(v.destroyEnabled);
    // For a contest already over the memo shows the note on record; otherwise it is emptied for a
    // new reason, which means that a refresh drops a reason typed but not yet sent.
    if (rec->Is_InOverStg())
        Memo_CntPreDel->setPlainText(rec->zrcsmct_stgnote);
    else
        Memo_CntPreDel->clear();
    SBtn_GdbNmOver->setEnabled(v.endEnabled);
    SBtn_GmStart->setEnabled(v.startEnabled);
    SBtn_GmStop->setEnabled(v.stopEnabled);
    applyMngVisibility();
    // Comes last and moves to the page the view picks. A caller that wants to stay on its page has
    // to select it again afterwards, as doRefresh_SelCnt does.
    sel_LftPage(v.page);
}

// ---- replies ----

void TDlgCsmCtIFPlg::doRefresh_SelCnt()
{
    // The checked page button is noted before the refill, which switches to the page of the view.
    // With the third button checked this becomes 3 and that page is restored; with none checked it
    // stays 0 and the view's page remains.
    int pressed = 0;
    for (int i = 0; i < tsbtn_list.size() && !pressed; ++i)
        if (tsbtn_list[i]->isChecked())
            pressed = i + 1;
    const TKQZRCsmCntClrInfo* rec = record();
    // Without a record the pages would go on showing data the host no longer has, so the dialog
    // says so and closes.
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        close();
        return;
    }
    to_ShowCntClrInfo(rec);
    if (pressed)
        sel_LftPage(pressed);
}

void TDlgCsmCtIFPlg::doRec_AppRgsCtOk()
{
    SBtn_BsIf_Rgs->setEnabled(false);
    setWait(false);
    Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("ZRCNT_PSJSAPPOK_MSG")));
    if (const TKQZRCsmCntClrInfo* rec = record())
        to_ShowCntClrInfo(rec);
    // Repeated on purpose: the refill above sets this button from the view, which may enable it
    // again. The first call covers the time before the refill and the case where no record is
    // found.
    SBtn_BsIf_Rgs->setEnabled(false);
}

void TDlgCsmCtIFPlg::doRec_AppRgsCtErr(qint32 code)
{
    SBtn_BsIf_Rgs->setEnabled(true);
    refused(code);
}

// Acceptance of a revocation. The note is read back from the record, so the memo shows what is
// stored there and not what was typed.
void TDlgCsmCtIFPlg::doRec_Mng_CtPreDelOk()
{
    setWait(false);
    Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("MSG_VRGMINFOUPOK")));
    if (const TKQZRCsmCntClrInfo* rec = record())
        Memo_CntPreDel->setPlainText(rec->zrcsmct_stgnote);
    // Revoking and destroying follow each other: once the contest is revoked the first button
    // closes and the second opens.
    SBtn_CntPreDel->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
}

void TDlgCsmCtIFPlg::doRec_Mng_CtPreDelErr(qint32 code)
{
    refused(code);
}

// The flag is cleared before closing, so that record() gives null from here on although cnt_seqid
// keeps its value. The wait panel is taken down when the dialog is next shown.
void TDlgCsmCtIFPlg::doRec_Mng_CtDestroyOk()
{
    Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("MSG_VRGMINFOUPOK")));
    m_hasRecord = false;
    close();
}

void TDlgCsmCtIFPlg::doRec_Mng_CtDestroyErr(qint32 code)
{
    refused(code);
}

// The contest has vanished from outside. The host is told last, when this dialog has already
// forgotten the contest and closed.
void TDlgCsmCtIFPlg::doDel_CsmCtClrIf()
{
    m_hasRecord = false;
    cnt_seqid.clear();
    close();
    m_host.plg_Deleted();
}

void TDlgCsmCtIFPlg::doRec_Mng_RmDel(qint32 code)
{
    setWait(false);
    if (code == 0)
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("MSG_VRGMINFOUPOK")));
    else
        refused(code);
}

// The memo serves both as input for nicknames and as the report on them, so the typed names are
// cleared before the result is written.
void TDlgCsmCtIFPlg::doRec_Mng_URgsOpe(qint32 code, const QStringList& done, const QStringList& failed)
{
    Memo_MUsNkLst->clear();
    setWait(false);
    QString err = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(code);
    // The general text is looked up only for a real error; with code 0 an empty text is passed on
    // to the report as it is.
    if (code != 0 && err.isEmpty())
        err = m_host.plg_ErrorText(code);
    const QStringList memo = TKQZRCsmPlgInfoRules::userRgsReport(code, err, done, failed);
    // With no nickname in either list there is nothing new to show on the other pages, so the
    // report is written without a refresh.
    if (done.isEmpty() && failed.isEmpty()) {
        if (!memo.isEmpty())
            Memo_MUsNkLst->setPlainText(memo.join(QLatin1Char('\n')));
        return;
    }
    // The refresh comes first because it changes the page. After it the report is written and a
    // contest manager is brought back to the registration tab, where the report can be read.
    doRefresh_SelCnt();
    Memo_MUsNkLst->setPlainText(memo.join(QLatin1Char('\n')));
    if (m_host.plg_IsContestManager()) {
        showPage(MngPage);
        PgCtrl_Mng->setCurrentIndex(1);
    }
}

// A success closes the dialog both for getting ready and for taking it back; only getting ready is
// confirmed with a message. The wait panel is left up on this path, as showEvent removes it.
void TDlgCsmCtIFPlg::doRec_GmRdyOrCnl(bool ready, qint32 code)
{
    if (code != 0) {
        refused(code);
        return;
    }
    if (ready)
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("GAME_RDYSYSTP")));
    close();
}

void TDlgCsmCtIFPlg::dRec_Cmc_PlgActvGm(bool started, qint32 code)
{
    setWait(false);
    if (code != 0) {
        refused(code);
        return;
    }
    // Start and stop exclude each other: after a successful start only stop can be pressed, and
    // after a stop only start.
    SBtn_GmStart->setEnabled(!started);
    SBtn_GmStop->setEnabled(started);
    setReadyButtons();
}

// A contest that ended normally needs no revocation any more, so that button closes together with
// the end button, and destroying becomes possible.
void TDlgCsmCtIFPlg::doRec_Mng_NmOverOk()
{
    setWait(false);
    is_doNmCtOver = false;
    SBtn_CntPreDel->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
    SBtn_GdbNmOver->setEnabled(false);
}

// The mark of a running end request is dropped before the message, so it no longer stands while
// the user reads why the request was refused.
void TDlgCsmCtIFPlg::doRec_Mng_NmOverErr(qint32 code)
{
    is_doNmCtOver = false;
    refused(code);
}

// ---- actions ----

void TDlgCsmCtIFPlg::doSnd_AppRgsCt()
{
    const TKQZRCsmCntClrInfo* rec = record();
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    QString err;
    // The rule check runs before the money check and supplies its own reason, so a user who may
    // not register at all is not asked for money.
    if (!rec->chk_ToRgsCsmct(0, err)) {
        Show_NPMsgDlg(err);
        return;
    }
    // Too little copper leads to an offer instead of a request: with a fee of 500 and 300 in hand
    // nothing is sent, while exactly 500 is enough.
    if (m_host.plg_Copper() < rec->zrcsmct_rstfee) {
        m_host.plg_OfferMoney(KQFillTemplate(m_lang.get_TextByKey(QStringLiteral("ZRCSMCT_RLM_NOMONY")),
                                             {TKQGoUtils::to_splitMoneyStr(rec->zrcsmct_rstfee)}));
        SBtn_BsIf_Rgs->setEnabled(true);
        return;
    }
    // Raised before the call, so that a reply handled within it would still take the panel down.
    setWait(true);
    m_host.plg_Register(cnt_seqid);
}

void TDlgCsmCtIFPlg::doSnd_GmRdyOrCnl()
{
    const TKQZRCsmCntClrInfo* rec = record();
    // A missing record counts as status 0, so the rules also decide what happens then and no
    // separate message is needed.
    const qint32 status = rec ? rec->zrcsmct_plgstatus_self : 0;
    const TKQZRCsmPlgInfoRules::TReady r = TKQZRCsmPlgInfoRules::ready(status, m_host.plg_IsRoomManager());
    if (r == TKQZRCsmPlgInfoRules::NothingDisable) {
        SBtn_BsIf_RdyGm->setEnabled(false);
        SBtn_BsIf_RdyGm2->setEnabled(false);
        return;
    }
    // The flag tells the two requests apart: true reports the user ready, false takes that back.
    m_host.plg_Ready(cnt_seqid, r == TKQZRCsmPlgInfoRules::SendReady);
    setWait(true);
}

void TDlgCsmCtIFPlg::doActivate(bool start)
{
    const TKQZRCsmCntClrInfo* rec = record();
    QString err;
    // The record is tested first, so can_CtGmActv is not called on null. The message follows the
    // same split: the reason from the rules if there is a record, the lost-data text if not.
    if (!rec || !rec->can_CtGmActv(start, err)) {
        Show_NPMsgDlg(rec ? err : m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    setWait(true);
    m_host.plg_Activate(cnt_seqid, start);
}

void TDlgCsmCtIFPlg::doEnd()
{
    // The mark is set only after the request has gone out, so any early return below leaves it
    // false.
    is_doNmCtOver = false;
    const TKQZRCsmCntClrInfo* rec = record();
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        close();
        return;
    }
    if (QString err; !rec->can_GdbNmOver(QString(), err)) {
        Show_NPMsgDlg(err);
        return;
    }
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    // Only the answer 1 means consent; cancelling, or any other result, ends here without a
    // request.
    if (Show_NPSelDlg(tx("CAP_SYSTIPSHEAD"),
                      tx("ZRCSMCT_NMOVCNT") + QStringLiteral(" ! ") + tx("ZRCNT_OPE_SUREOPE") + QStringLiteral(" ? "),
                      tx("GAME_AGREE"), tx("GAME_CANCEL")) != 1)
        return;
    m_host.plg_End(cnt_seqid);
    setWait(true);
    is_doNmCtOver = true;
}

void TDlgCsmCtIFPlg::doPreDel()
{
    const TKQZRCsmCntClrInfo* rec = record();
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        close();
        return;
    }
    // The contest may have ended after the page was filled. Then no request is sent, and the memo
    // and buttons are brought to the state that an accepted revocation leaves.
    if (rec->Is_InOverStg()) {
        Memo_CntPreDel->setPlainText(rec->zrcsmct_stgnote);
        SBtn_CntPreDel->setEnabled(false);
        SBtn_CntDestroy->setEnabled(true);
        return;
    }
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    if (Show_NPSelDlg(tx("CAP_SYSTIPSHEAD"), tx("ZRCSMCT_MNG_SUREPRDL"), tx("GAME_AGREE"), tx("GAME_CANCEL")) != 1)
        return;
    // A reason of blanks alone is sent as no reason. Otherwise single line feeds become carriage
    // return and line feed, after the 50-character limit has been applied: a text of 50 characters
    // with 3 line breaks goes out with 53.
    const QString reason = Memo_CntPreDel->toPlainText().trimmed().isEmpty()
                               ? QString()
                               : Memo_CntPreDel->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    m_host.plg_PreDelete(cnt_seqid, reason);
    setWait(true);
}

// Whether destroying is open shows in the button, which the view and the replies to revoking and
// ending enable; here the user's consent decides.
void TDlgCsmCtIFPlg::doDestroy()
{
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    if (Show_NPSelDlg(tx("CAP_SYSTIPSHEAD"), tx("ZRCSMCT_MNG_SUREDESTORY"), tx("GAME_AGREE"), tx("GAME_CANCEL")) != 1)
        return;
    m_host.plg_Destroy(cnt_seqid);
    setWait(true);
}

void TDlgCsmCtIFPlg::doSnd_Mng_URgsOpe()
{
    const TKQZRCsmCntClrInfo* rec = record();
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    // The memo is left as typed when the check below refuses the names, so the manager can correct
    // the list and send it again.
    const QStringList nicks = TKQZRCsmPlgInfoRules::nicknames(Memo_MUsNkLst->toPlainText());
    QString err;
    if (!rec->chk_MUsBeRgsd(nicks, err)) {
        Show_NPMsgDlg(err);
        return;
    }
    setWait(true);
    m_host.plg_RegisterUsers(cnt_seqid, nicks);
}

void TDlgCsmCtIFPlg::doSnd_Mng_RmDel()
{
    // The button is hidden from other users, but the right can change while the dialog is open, so
    // it is checked again before anything is collected.
    if (!m_host.plg_IsContestManager()) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("ERR_ZRCT_CTPSJSNOPW")));
        return;
    }
    if (!record()) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    // Collects the ids of the ticked rows, in the order shown; an empty result ends with a message
    // and not with an empty request.
    QStringList gmids;
    for (int i = 0; i < LstVw_VtbIf->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = LstVw_VtbIf->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            gmids << it->data(0, kIdRole).toString();
    }
    if (gmids.isEmpty()) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("ZRCSMCT_MSG_VTNOTSEL")));
        return;
    }
    // A false result means that no request is on its way. The panel is raised only after success,
    // since otherwise no reply would come to take it down.
    if (!m_host.plg_DeleteRooms(cnt_seqid, gmids)) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("CAP_RMNOES")));
        return;
    }
    setWait(true);
}

void TDlgCsmCtIFPlg::doShowLimit()
{
    const TKQZRCsmCntClrInfo* rec = record();
    // The test for an empty list must come before first(), which needs at least one entry. An
    // entry whose mark is 0 sets no limit to show, and the click then has no effect.
    if (!rec || rec->zrcsmct_rrgslist.isEmpty()) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    if (rec->zrcsmct_rrgslist.first().csmctrgs_mark != 0)
        m_host.plg_ShowLimit(*rec, rec->zrcsmct_rrgslist.first());
}

void TDlgCsmCtIFPlg::doExport(bool spreadsheet)
{
    const TKQZRCsmCntClrInfo* rec = record();
    QTreeWidget* view = dt_ope == 1 ? LstVw_UsrIf : LstVw_VtbIf;
    // The cheap refusals come before the file dialog: an empty list, a lost record, and a
    // spreadsheet export that is not possible on this machine.
    if (view->topLevelItemCount() == 0) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("DTT_MSG_NODTT")));
        return;
    }
    if (!rec) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return;
    }
    if (spreadsheet && !TLstvwToXLSUtil::can_DataToXLSF()) {
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("DTT_MSG_NOXLS")));
        return;
    }
    const QString title = m_lang.get_TextByKey(QLatin1String(dt_ope == 1 ? "ZRCSMCT_UIF_USER" : "ZRCSMCT_VTBINFO_HIS"));
    // The contest's name is the user's text: the proposed file name is made safe.
    const QString proposed = TKQZRCsmConsoleRules::exportName(rec->zrcsmct_name, title);
    const QString file = spreadsheet ? get_SaveXLSFileName(proposed) : get_SaveTXTFileName(proposed);
    if (file.isEmpty())
        return;
    // An existing file is replaced only after consent, and it is removed before the export writes.
    // If it cannot be removed, for instance because it is in use, the export stops here.
    if (QFile::exists(file) &&
        (Show_NPSelDlg(m_lang.get_TextByKey(QStringLiteral("DTT_MSG_FRPSE"))) != 1 || !QFile::remove(file)))
        return;
    const TKQListWidgetData data(view);
    const int r = spreadsheet ? TLstvwToXLSUtil::LstvwDataToXLSFile(file, &data)
                              : TLstvwToXLSUtil::LstvwDataToTxtFile(file, &data);
    // Result 0 is success and 1 gets the same text as a missing spreadsheet facility above; all
    // other results share one general error text.
    if (r == 0)
        Show_NPMsgDlg(m_lang.get_TextByKey(QStringLiteral("MSG_OPE_OK")));
    else
        Show_NPMsgDlg(m_lang.get_TextByKey(QLatin1String(r == 1 ? "DTT_MSG_NOXLS" : "DTT_MSG_XLSET")));
}
