/*
 * Runs the console in which a user manages his own custom contests: a list of them on top and
 * seven pages for the selected one below. A selection flows through selectContest, which checks
 * the records, fillSelected, which fills the pages, and applyView, which shows and enables
 * controls by object name. The contest is kept as an id and its records are looked up in the
 * host's model, but rows and user lists hold plain pointers into those records and must be
 * refilled when a record is replaced. Operations check their input, call waitFor, then ask the
 * host; the matching dRec or dNtRec method, refused or the shared timer ends the wait.
 */
#include "area/custom/CDlgCsmCntManage.h"
#include "core/CKQTextLimits.h"
#include "controls/CKQPlainText.h"

#include "area/CKQAreaWidgets.h"
#include "area/CDlgCmRgsUsOpeDb.h"
#include "area/custom/CDlgCsmCtGmTmOpe.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CKQListWidgetData.h"
#include "core/CKQTextSafety.h"
#include "core/CKQGoUtils.h"
#include "core/CLstvwToXLSUtil.h"
#include "resources/CKQGOLangDic.h"
#include "area/custom/CDlgCmRgsUsOpeGpg.h"
#include "area/custom/CKQCsmListRows.h"
#include "contest/CKQZRCsmExport.h"
#include "contest/CKQZRCsmListViews.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 carries the id its list works with: the contest id, the game id or the user id. Lookups
// and requests read this role and not the visible text.
constexpr int kIdRole = Qt::UserRole + 1;
// Holds the address of a pairing record that belongs to the model. The row does not own it, so it
// may be read back only while the list it came from is unchanged.
constexpr int kPtrRole = Qt::UserRole + 2;

using KQAreaWidgets::list;
using KQAreaWidgets::named;

// The fixed vertical policy keeps a button at its own height when a layout has room to spare.
// buildPages later narrows some buttons to their captions by replacing the horizontal policy
// alone.
QToolButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(26);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

// QLabel guesses the format of its text by default, so a team name or message that looks like
// markup would be rendered as such. Plain text format shows the characters as they are, also for
// texts set later.
QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// One builder serves lists with and without a check box column. With a box everything moves right
// by one, so the round goes to column 1 and the status to column 4 instead of 0 and 3. The record
// is taken by reference and its address is stored in the row, so a temporary must not be passed.
void addPairing(QTreeWidget* l, const TKQZRCntUsVsTableInfo& e, bool checkable)
{
    auto* item = new QTreeWidgetItem(l);
    const int off = checkable ? 1 : 0;
    item->setText(off, QString::number(e.usvt_ctrnd));
    item->setText(off + 1, e.usvt_usnick_1);
    item->setText(off + 2, e.usvt_usnick_2);
    item->setText(off + 3, e.get_gmStusShowString());
    item->setData(0, kPtrRole, QVariant::fromValue(static_cast<const void*>(&e)));
    item->setData(0, kIdRole, e.usvt_gmid);
    for (int c = 0; c < l->columnCount(); ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
    if (checkable) {
        // Setting a check state is what makes the box appear. A game whose status may not be
        // chosen keeps the box but loses the user-checkable flag, and the click, change and
        // select-all handlers in buildPages test that flag to keep such a row unmarked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        if (!TKQZRCsmConsoleRules::checkable(e.usvt_gmstus))
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

// Default yields an invalid colour, which is no colour to paint with; fillPairings tests for
// Default first and leaves the list's own text colour in place. The switch has no default label,
// so a compiler can warn when a new tint is not handled.
QColor tintColour(TKQZRCsmConsoleRules::TTint t)
{
    using T = TKQZRCsmConsoleRules::TTint;
    switch (t) {
    case T::SkyBlue:
        return QColor(0x87, 0xce, 0xeb);
    case T::Grey:
        return QColor(0x80, 0x80, 0x80);
    case T::Red:
        return QColor(0xff, 0x00, 0x00);
    case T::Blue:
        return QColor(0x00, 0x00, 0xff);
    case T::Green:
        return QColor(0x00, 0x80, 0x00);
    case T::Default:
        break;
    }
    return {};
}

// The visible nick goes through the KQNameShownMax limit and may differ from the stored one, so
// the row also carries the user id, which doRemoveRegistrants sends. The id in column 1 is for
// reading.
void addUser(QTreeWidget* l, const TKQZRCsmCntUserInfo* u)
{
    auto* item = new QTreeWidgetItem(l, {KQShownText(u->csmctuser_nick, KQNameShownMax), u->csmctuser_id});
    item->setData(0, kIdRole, u->csmctuser_id);
}

} // namespace

// Builds all widgets once and leaves the contest list empty; showEvent loads the data. The host is
// called from slots during the whole life of the dialog and has to outlive it.
TDlgCsmCntManage::TDlgCsmCntManage(IKQCsmConsoleHost& host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_host(host)
    , m_lang(host.csm_Lang())
{
    setObjectName(QStringLiteral("DlgCsmCntManage"));
    set_S_WinIconMaxEnable(false);
    set_S_Title(m_lang.ZRCSMCT_MNGCAP);
    resize(820, 590);
    // One timer serves both kinds of waiting, for records and for the answer to an operation.
    // Starting it while it runs begins the interval anew, so a second request extends the wait
    // rather than adding another.
    m_wait.setSingleShot(true);
    m_wait.setInterval(TKQZRCsmConsoleRules::kReplyTimeoutMs);
    connect(&m_wait, &QTimer::timeout, this, &TDlgCsmCntManage::timedOut);

    QWidget* c = Panel_SPF_ContBase;
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(10, 8, 10, 8);
    LstVw_SfCmc = list(c, "LstVw_SfCmc",
                       {QString(), m_lang.ZRCNT_LVCLM_CHSTP, m_lang.ZRCNT_LVCLM_CNTCAP, m_lang.ZRCNT_LVCLM_STGRNDCP,
                        m_lang.ZRCNT_LVCLM_CNTTP});
    // Column 0 has no caption and is kept one pixel wide; it is there to carry the contest id, and
    // the visible columns start at 1.
    LstVw_SfCmc->setColumnWidth(0, 1);
    LstVw_SfCmc->setColumnWidth(1, 70);
    LstVw_SfCmc->setColumnWidth(3, 140);
    // The type column fits the longest type name; the contest name takes the rest.
    int typeWidth = LstVw_SfCmc->fontMetrics().horizontalAdvance(m_lang.ZRCNT_LVCLM_CNTTP);
    // The contest types run from 11 to 16. A type outside this range would not be measured, and
    // its name could be cut off in the column.
    for (qint32 t = 11; t <= 16; ++t)
        typeWidth =
            qMax(typeWidth, LstVw_SfCmc->fontMetrics().horizontalAdvance(TKQZRCsmCntClrInfo::get_CsmCntTpStr(t)));
    LstVw_SfCmc->setColumnWidth(4, typeWidth + 24);
    // Without this the last column would also take spare width, and the type column would not keep
    // the width measured above.
    LstVw_SfCmc->header()->setStretchLastSection(false);
    LstVw_SfCmc->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    LstVw_SfCmc->setMaximumHeight(130);
    outer->addWidget(LstVw_SfCmc);
    Lbl_SfNoOwnCsmCt = named(label(c, QString()), "Lbl_SfNoOwnCsmCt");
    QFont bold = font();
    bold.setBold(true);
    Lbl_SfNoOwnCsmCt->setFont(bold);
    Lbl_SfNoOwnCsmCt->setStyleSheet(QStringLiteral("color: maroon;"));
    outer->addWidget(Lbl_SfNoOwnCsmCt);

    Pnl_Content = named(new QWidget(c), "Pnl_Content");
    auto* body = new QHBoxLayout(Pnl_Content);
    body->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    const QString caps[7] = {m_lang.ZRCSMCT_MNG_BASE,   m_lang.ZRCSMCT_CAP_CTFD, m_lang.ZRCSMCT_MNG_RGST,
                             m_lang.ZRGM_VT_MGCAP,      m_lang.ZRCSMCT_MNG_CTGM, m_lang.ZRCSMCT_MNG_USSC,
                             m_lang.ZRCSMCT_VTBINFO_HIS};
    // Button i stands for page i + 1. The order of the captions has to match the order in which
    // buildPages adds the pages, and applyView uses the same numbering when it enables buttons by
    // page number.
    for (int i = 0; i < 7; ++i) {
        QToolButton* b = addPageButton(button(Pnl_Content, "", caps[i]));
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        b->setMinimumWidth(130);
        left->addWidget(b);
    }
    left->addSpacing(12);
    SBtn_FreSh = button(Pnl_Content, "SBtn_FreSh", m_lang.ZRCNT_PSOPE_DOREQ);
    SBtn_FreSh->setMinimumWidth(130);
    connect(SBtn_FreSh, &QToolButton::clicked, this, [this] {
        // The page is noted before the refresh because applyView can switch to the page the
        // contest's state suggests. It is restored only when the full record is there; otherwise
        // the pages are disabled and wait for it.
        const int p = page();
        doRefresh_SelCnt();
        if (selFull())
            sel_LftToolBtn(p);
    });
    left->addWidget(SBtn_FreSh);
    left->addStretch(1);
    body->addLayout(left);
    body->addWidget(pageStack(QStringLiteral("PgCtrl"), Pnl_Content), 1);
    outer->addWidget(Pnl_Content, 1);
    // The pages are created as children of the page stack, so the stack has to exist before this
    // call.
    buildPages();
    // The one place where a change of the current row selects a contest. Code that alters the list
    // under a QSignalBlocker bypasses it and has to call selectContest itself. With no current row
    // the selection is cleared.
    connect(LstVw_SfCmc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        selectContest(
            item ? m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(item->data(0, kIdRole).toString())
                 : nullptr);
    });
}

// Creates the seven pages and wires their controls. The object names are more than labels:
// applyView and showConditions find widgets by them, so a renamed control would silently stop
// following the contest's state. The pages must be added in the order 1 to 7, since the index in
// the stack is the page number minus one.
void TDlgCsmCntManage::buildPages()
{
    const TKQGOLangDic& l = m_lang;
    QFont bold = font();
    bold.setBold(true);
    auto page = [this](const char* name) {
        auto* p = named(new QWidget(PgCtrl_Pages), name);
        PgCtrl_Pages->addWidget(p);
        return p;
    };

    // 1: stages, note and game time.
    QWidget* p1 = page("TbSht_1");
    auto* g1 = new QGridLayout(p1);
    SBtn_BsMng_RgsStop = button(p1, "SBtn_BsMng_RgsStop", l.ZRCSMCT_REGSTSTOP);
    SBtn_BsMng_RgsCntn = button(p1, "SBtn_BsMng_RgsCntn", l.ZRCSMCT_REGSTCNTE);
    SBtn_BsMng_CtStart = button(p1, "SBtn_BsMng_CtStart", l.ZRCSMCT_NSTART);
    SBtn_BsMng_RvcCnt = button(p1, "SBtn_BsMng_RvcCnt", l.ZRCSMCT_RVKCSMCT);
    SBtn_GdbNmOver = button(p1, "SBtn_GdbNmOver", l.ZRCSMCT_NMOVCNT);
    SBtn_GmTmUpd = button(p1, "SBtn_GmTmUpd", l.ZRCSMCT_MNG_GMTMEDT);
    // The stage operations in one row, each as wide as its caption; the time rule below.
    auto* stages = new QHBoxLayout;
    for (QToolButton* b :
         {SBtn_BsMng_RgsStop, SBtn_BsMng_RgsCntn, SBtn_BsMng_CtStart, SBtn_BsMng_RvcCnt, SBtn_GdbNmOver}) {
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        stages->addWidget(b);
    }
    stages->addStretch(1);
    g1->addLayout(stages, 0, 0);
    auto* noteCap = label(p1, l.ZRCNT_STGIF_CAPNOTE);
    noteCap->setFont(bold);
    g1->addWidget(noteCap, 1, 0);
    Memo_GmMng_VtbLst = named(new QPlainTextEdit(p1), "Memo_GmMng_VtbLst");
    g1->addWidget(Memo_GmMng_VtbLst, 2, 0);
    SBtn_GmMng_UpStgIf = button(p1, "SBtn_GmMng_UpStgIf", l.ZRCSMCT_UPSTGIF);
    auto* below = new QHBoxLayout;
    SBtn_GmTmUpd->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    SBtn_GmMng_UpStgIf->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    below->addWidget(SBtn_GmTmUpd);
    below->addStretch(1);
    below->addWidget(SBtn_GmMng_UpStgIf);
    g1->addLayout(below, 3, 0);
    // The marks 1 to 4 go unchanged to the host as the requested operation: 1 continues
    // registration, 2 stops it, 3 starts the contest and 4 revokes it. doStageOpe checks 3 against
    // the rule object and asks for confirmation before 4.
    connect(SBtn_BsMng_RgsCntn, &QToolButton::clicked, this, [this] { doStageOpe(1, SBtn_BsMng_RgsCntn); });
    connect(SBtn_BsMng_RgsStop, &QToolButton::clicked, this, [this] { doStageOpe(2, SBtn_BsMng_RgsStop); });
    connect(SBtn_BsMng_CtStart, &QToolButton::clicked, this, [this] { doStageOpe(3, SBtn_BsMng_CtStart); });
    connect(SBtn_BsMng_RvcCnt, &QToolButton::clicked, this, [this] { doStageOpe(4, SBtn_BsMng_RvcCnt); });
    connect(SBtn_GdbNmOver, &QToolButton::clicked, this, &TDlgCsmCntManage::doEndContest);
    connect(SBtn_GmTmUpd, &QToolButton::clicked, this, &TDlgCsmCntManage::doGameTime);
    connect(SBtn_GmMng_UpStgIf, &QToolButton::clicked, this, &TDlgCsmCntManage::doStageNote);

    // 2: funds and the conditions of other users' money.
    QWidget* p2 = page("TbSht_2");
    auto* g2 = new QGridLayout(p2);
    auto money = [&](const char* name) {
        auto* e = named(new QLineEdit(p2), name);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(bold);
        e->setStyleSheet(QStringLiteral("color: maroon;"));
        return e;
    };
    g2->addWidget(label(p2, l.ZRCSMCT_NOWINJTCUT), 0, 0);
    Edt_BsMng_SfIjt = money("Edt_BsMng_SfIjt");
    Edt_BsMng_SfIjt->setReadOnly(true);
    g2->addWidget(Edt_BsMng_SfIjt, 0, 1);
    g2->addWidget(label(p2, l.ZRCSMCT_ADDINJTMNY), 1, 0);
    Edt_BsMng_Addivt = money("Edt_BsMng_Addivt");
    g2->addWidget(Edt_BsMng_Addivt, 1, 1);
    SBtn_BsMng_Addivt = button(p2, "SBtn_BsMng_Addivt", l.ZRCSMCT_ADDINJTMNY);
    g2->addWidget(SBtn_BsMng_Addivt, 1, 2);
    SBtn_BsMng_IjtHelp = button(p2, "SBtn_BsMng_IjtHelp", l.CAP_PTHELP);
    g2->addWidget(SBtn_BsMng_IjtHelp, 1, 3);
    CkBx_BsMng_PmtIjtMny = named(new QCheckBox(p2), "CkBx_BsMng_PmtIjtMny");
    Lbl_BsMng_PmtIjtMny = named(label(p2, l.ZRCSMCT_PMTTHDIJT), "Lbl_BsMng_PmtIjtMny");
    auto* pmt = new QHBoxLayout;
    pmt->addWidget(CkBx_BsMng_PmtIjtMny);
    pmt->addWidget(Lbl_BsMng_PmtIjtMny, 1);
    g2->addLayout(pmt, 2, 0, 1, 4);
    Pnl_BsMng_OthSdMny = named(new QWidget(p2), "Pnl_BsMng_OthSdMny");
    auto* g2b = new QGridLayout(Pnl_BsMng_OthSdMny);
    g2b->addWidget(label(Pnl_BsMng_OthSdMny, l.ZRCSMCT_THDIJTMIN), 0, 0);
    Edt_BsMng_IJtMnyMin = named(new QLineEdit(Pnl_BsMng_OthSdMny), "Edt_BsMng_IJtMnyMin");
    Edt_BsMng_IJtMnyMin->setAlignment(Qt::AlignCenter);
    Edt_BsMng_IJtMnyMin->setFont(bold);
    g2b->addWidget(Edt_BsMng_IJtMnyMin, 0, 1);
    Lbl_BsMng_SfDtWin = named(label(Pnl_BsMng_OthSdMny, QString()), "Lbl_BsMng_SfDtWin");
    g2b->addWidget(Lbl_BsMng_SfDtWin, 1, 0);
    Cbx_BsMng_AsgWin = named(new QComboBox(Pnl_BsMng_OthSdMny), "Cbx_BsMng_AsgWin");
    g2b->addWidget(Cbx_BsMng_AsgWin, 1, 1);
    Chk_OwnSigWin = named(new QCheckBox(Pnl_BsMng_OthSdMny), "Chk_OwnSigWin");
    Edt_BsMng_AsgWin = named(new QLineEdit(Pnl_BsMng_OthSdMny), "Edt_BsMng_AsgWin");
    auto* own = new QHBoxLayout;
    own->addWidget(Chk_OwnSigWin);
    own->addWidget(named(label(Pnl_BsMng_OthSdMny, l.CAP_USNICK + QStringLiteral(" : ")), "Lbl_BsMng_AsgWin"));
    own->addWidget(Edt_BsMng_AsgWin, 1);
    g2b->addLayout(own, 2, 0, 1, 2);
    SBtn_BsMng_IjtDoUpd = button(Pnl_BsMng_OthSdMny, "SBtn_BsMng_IjtDoUpd", l.ZRCSMCT_UPJTIFOK);
    g2b->addWidget(SBtn_BsMng_IjtDoUpd, 3, 1, Qt::AlignRight);
    g2->addWidget(Pnl_BsMng_OthSdMny, 3, 0, 1, 4);
    auto* rwdCap = label(p2, l.ZRCSMCT_CAP_FDRG);
    rwdCap->setFont(bold);
    g2->addWidget(rwdCap, 4, 0, 1, 4);
    buildRewardSheets(p2);
    g2->addWidget(PgCtrl_RwdIf, 5, 0, 1, 4);
    // Amounts are regrouped while they are typed. textEdited is emitted for the user's input but
    // not for setText, so the handler does not call itself. An emptied field stays empty instead
    // of turning into a zero, and the cursor goes to the end because the grouping can change the
    // length of the text.
    for (QLineEdit* e : {Edt_BsMng_Addivt, Edt_BsMng_IJtMnyMin})
        connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
            const qint64 v = TKQZRCsmConsoleRules::moneyOf(t);
            e->setText(v == 0 && t.trimmed().isEmpty() ? QString() : TKQGoUtils::to_splitMoneyStr(v));
            e->setCursorPosition(int(e->text().size()));
        });
    connect(SBtn_BsMng_Addivt, &QToolButton::clicked, this, &TDlgCsmCntManage::doAddFunds);
    connect(SBtn_BsMng_IjtDoUpd, &QToolButton::clicked, this, &TDlgCsmCntManage::doSetConditions);
    // clicked follows a click by the user but not setChecked, so showConditions can set the box
    // without running this. Ticking it sends nothing; it opens the fields and enables the button
    // that does.
    connect(CkBx_BsMng_PmtIjtMny, &QCheckBox::clicked, this, [this] {
        Pnl_BsMng_OthSdMny->setVisible(CkBx_BsMng_PmtIjtMny->isChecked());
        evalMoneyButtons();
    });
    connect(Chk_OwnSigWin, &QCheckBox::clicked, this,
            [this] { Edt_BsMng_AsgWin->setEnabled(Chk_OwnSigWin->isChecked()); });

    // 3: registrants.
    QWidget* p3 = page("TbSht_3");
    auto* g3 = new QGridLayout(p3);
    g3->addWidget(label(p3, l.ZRCSMCT_RMRGSLST), 0, 0);
    Cbx_RgsMng_RmUsLst = named(new QComboBox(p3), "Cbx_RgsMng_RmUsLst");
    g3->addWidget(Cbx_RgsMng_RmUsLst, 0, 1);
    Lbl_UsTotal = named(label(p3, QString()), "Lbl_UsTotal");
    g3->addWidget(Lbl_UsTotal, 0, 2);
    LstVw_RgsMng_OriUsLst = list(p3, "LstVw_RgsMng_OriUsLst", {l.CAP_USNICK, l.CAP_USERID});
    LstVw_RgsMng_RmvUsLst = list(p3, "LstVw_RgsMng_RmvUsLst", {l.CAP_USNICK, l.CAP_USERID});
    g3->addWidget(LstVw_RgsMng_OriUsLst, 1, 0, 1, 2);
    auto* mid = new QVBoxLayout;
    SBtn_RgsMng_TnRgt = button(p3, "SBtn_RgsMng_TnRgt", QStringLiteral(">>"));
    SBtn_RgsMng_TnLft = button(p3, "SBtn_RgsMng_TnLft", QStringLiteral("<<"));
    mid->addStretch(1);
    mid->addWidget(SBtn_RgsMng_TnRgt);
    mid->addWidget(SBtn_RgsMng_TnLft);
    mid->addStretch(1);
    g3->addLayout(mid, 1, 2);
    g3->addWidget(LstVw_RgsMng_RmvUsLst, 1, 3);
    auto* row3 = new QHBoxLayout;
    SBtn_RgsUs_ReSet = button(p3, "SBtn_RgsUs_ReSet", l.ZRCSMCT_CAP_USRST);
    SBtn_DtOut_RgsUs = button(p3, "SBtn_DtOut_RgsUs", l.DTT_OUT);
    SBtn_RgsMng_RmUs = button(p3, "SBtn_RgsMng_RmUs", l.ZRCSMCT_RMRGSOK);
    row3->addWidget(SBtn_RgsUs_ReSet);
    row3->addWidget(SBtn_DtOut_RgsUs);
    row3->addStretch(1);
    row3->addWidget(SBtn_RgsMng_RmUs);
    g3->addLayout(row3, 2, 0, 1, 4);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so code that sets
    // the index must call showSide itself. Choosing a side rebuilds both lists and drops moves
    // that were not sent.
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::activated, this, [this] { showSide(); });
    connect(SBtn_RgsMng_TnRgt, &QToolButton::clicked, this,
            [this] { moveRow(LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst); });
    connect(SBtn_RgsMng_TnLft, &QToolButton::clicked, this,
            [this] { moveRow(LstVw_RgsMng_RmvUsLst, LstVw_RgsMng_OriUsLst); });
    // Looks the contest up at the moment of each selection change, so the arrows follow its
    // present state. While its registrant list may not be changed, selecting a row leaves the
    // arrow off.
    auto allowed = [this] { return selFull() && selFull()->Is_CanOpeRgsLst(); };
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemSelectionChanged, this, [this, allowed] {
        SBtn_RgsMng_TnRgt->setEnabled(allowed() && !LstVw_RgsMng_OriUsLst->selectedItems().isEmpty());
    });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemSelectionChanged, this, [this, allowed] {
        SBtn_RgsMng_TnLft->setEnabled(allowed() && !LstVw_RgsMng_RmvUsLst->selectedItems().isEmpty());
    });
    // A double-click moves the row like the arrow of its list.
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemDoubleClicked, this,
            [this] { moveRow(LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst); });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemDoubleClicked, this,
            [this] { moveRow(LstVw_RgsMng_RmvUsLst, LstVw_RgsMng_OriUsLst); });
    connect(SBtn_RgsMng_RmUs, &QToolButton::clicked, this, &TDlgCsmCntManage::doRemoveRegistrants);
    connect(SBtn_RgsUs_ReSet, &QToolButton::clicked, this, &TDlgCsmCntManage::doArrange);

    // 4: the pairing of the current round.
    QWidget* p4 = page("TbSht_4");
    auto* v4 = new QVBoxLayout(p4);
    auto* modes = new QHBoxLayout;
    Rbtn_VtbOpe_SysRnd = named(new QRadioButton(l.ZRGM_VT_SYSRD, p4), "Rbtn_VtbOpe_SysRnd");
    Rbtn_VtbOpe_SelfOpe = named(new QRadioButton(l.ZRGM_VT_SFOPE, p4), "Rbtn_VtbOpe_SelfOpe");
    Rbtn_VtbOpe_SysRnd->setChecked(true);
    modes->addWidget(Rbtn_VtbOpe_SysRnd);
    modes->addWidget(Rbtn_VtbOpe_SelfOpe);
    modes->addStretch(1);
    v4->addLayout(modes);
    auto* nowCap = label(p4, l.ZRCNT_PSOPE_LSTVSTBCAP);
    nowCap->setFont(bold);
    v4->addWidget(nowCap);
    LstVw_VtbIf_OpeRst =
        list(p4, "LstVw_VtbIf_OpeRst", {l.ZRCNT_LVCLM_RNDCAP, l.ZRGM_VT_USCPA, l.ZRGM_VT_USCPB, l.ZRCNT_LVCLM_STATS});
    v4->addWidget(LstVw_VtbIf_OpeRst, 1);
    auto* row4 = new QHBoxLayout;
    SBtn_DtOut_NowVtb = button(p4, "SBtn_DtOut_NowVtb", l.DTT_OUT);
    SBtn_SelfOpeUsGmOdr = button(p4, "SBtn_SelfOpeUsGmOdr", l.ZRGM_VT_DOSDVTB);
    row4->addWidget(SBtn_DtOut_NowVtb);
    row4->addStretch(1);
    row4->addWidget(SBtn_SelfOpeUsGmOdr);
    v4->addLayout(row4);
    connect(SBtn_SelfOpeUsGmOdr, &QToolButton::clicked, this, &TDlgCsmCntManage::doPairing);

    // 5: the games of the current round.
    QWidget* p5 = page("TbSht_5");
    auto* v5 = new QVBoxLayout(p5);
    auto* gmCap = label(p5, l.ZRCSMCT_NWRDVTBIF);
    gmCap->setFont(bold);
    v5->addWidget(gmCap);
    LstVw_GmMng_VtbLst = list(p5, "LstVw_GmMng_VtbLst",
                              {QString(), l.ZRCNT_LVCLM_RNDCAP, l.ZRGM_VT_USCPA, l.ZRGM_VT_USCPB, l.ZRCNT_LVCLM_STATS});
    LstVw_GmMng_VtbLst->setColumnWidth(0, 28);
    v5->addWidget(LstVw_GmMng_VtbLst, 1);
    auto* row5 = new QHBoxLayout;
    ChkBx_GmVtSelAll = named(new QCheckBox(l.CAP_SELALL, p5), "ChkBx_GmVtSelAll");
    SBtn_GmMng_CrtGmRm = button(p5, "SBtn_GmMng_CrtGmRm", l.ZRCSMCT_PREOPGMRM);
    SBtn_GmMng_RvkGmRm = button(p5, "SBtn_GmMng_RvkGmRm", l.ZRCSMCT_RVKGMRM);
    SBtn_GmMng_GmReady = button(p5, "SBtn_GmMng_GmReady", l.ZRCSMCT_GMREADY);
    row5->addWidget(ChkBx_GmVtSelAll);
    row5->addStretch(1);
    row5->addWidget(SBtn_GmMng_CrtGmRm);
    row5->addWidget(SBtn_GmMng_RvkGmRm);
    row5->addWidget(SBtn_GmMng_GmReady);
    v5->addLayout(row5);
    // Rows without the user-checkable flag are set to unchecked even when everything is being
    // selected, so a game that may not be operated on does not get into checkedGames.
    connect(ChkBx_GmVtSelAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = LstVw_GmMng_VtbLst->topLevelItem(i);
            it->setCheckState(0, on && (it->flags() & Qt::ItemIsUserCheckable) ? Qt::Checked : Qt::Unchecked);
        }
    });
    // Takes back a mark set on a row that may not be checked, whatever set it. The inner
    // setCheckState emits itemChanged again, but the second call finds the row unchecked and stops
    // there.
    connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem* it) {
        if (!(it->flags() & Qt::ItemIsUserCheckable) && it->checkState(0) != Qt::Unchecked)
            it->setCheckState(0, Qt::Unchecked);
    });
    // A click on a row toggles its check mark; a click on the box itself has toggled
    // it already (the state at the press tells the two apart).
    connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* it) { m_pressedCheck = it ? int(it->checkState(0)) : -1; });
    connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        // The state noted at the press is used once and reset to -1. Since check states are 0, 1
        // and 2, a click without a noted press matches none of them and toggles nothing.
        const int before = m_pressedCheck;
        m_pressedCheck = -1;
        if (!it)
            return;
        if (!(it->flags() & Qt::ItemIsUserCheckable)) {
            it->setCheckState(0, Qt::Unchecked);
            return;
        }
        // A press on the text of an unchecked row notes 0 and the click still finds 0, so the row
        // is checked here. A press on the box also notes 0, but Qt has set 2 by the time of the
        // click; the values differ and the row is left alone.
        if (before == int(it->checkState(0)))
            it->setCheckState(0, it->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(SBtn_GmMng_CrtGmRm, &QToolButton::clicked, this,
            [this] { doGameOpe(TKQZRCsmConsoleRules::TGameOp::OpenEarly); });
    connect(SBtn_GmMng_RvkGmRm, &QToolButton::clicked, this,
            [this] { doGameOpe(TKQZRCsmConsoleRules::TGameOp::Revoke); });
    connect(SBtn_GmMng_GmReady, &QToolButton::clicked, this,
            [this] { doGameOpe(TKQZRCsmConsoleRules::TGameOp::Start); });

    // 6 and 7: scores and the pairing history.
    QWidget* p6 = page("TbSht_6");
    auto* v6 = new QVBoxLayout(p6);
    Cbx_UsScr_UsLst = named(new QComboBox(p6), "Cbx_UsScr_UsLst");
    v6->addWidget(Cbx_UsScr_UsLst);
    LstVw_UsScr = list(p6, "LstVw_UsScr", {l.CAP_USNICK, l.ZRCNT_LVCLM_SCORE, l.ZRCNT_LVCLM_JSSEQC});
    LstVw_UsScr->setColumnWidth(0, 220);
    TKQListWidgetData::setNumberColumn(LstVw_UsScr, 1);
    TKQListWidgetData::setNumberColumn(LstVw_UsScr, 2);
    v6->addWidget(LstVw_UsScr, 1);
    SBtn_DtOut_UsScr = button(p6, "SBtn_DtOut_UsScr", l.DTT_OUT);
    v6->addWidget(SBtn_DtOut_UsScr, 0, Qt::AlignRight);
    connect(Cbx_UsScr_UsLst, &QComboBox::activated, this, [this](int i) {
        // Choosing the same entry again does not rebuild the list. usscr_sel is 0 for all users
        // and k for the users in uslst[k - 1].
        if (i != usscr_sel) {
            usscr_sel = i;
            fillScores();
        }
    });
    QWidget* p7 = page("TbSht_7");
    auto* v7 = new QVBoxLayout(p7);
    LstVw_VtbIf_His =
        list(p7, "LstVw_VtbIf_His", {l.ZRCNT_LVCLM_RNDCAP, l.ZRGM_VT_USCPA, l.ZRGM_VT_USCPB, l.ZRCNT_LVCLM_STATS});
    v7->addWidget(LstVw_VtbIf_His, 1);
    SBtn_DtOut_HisVtb = button(p7, "SBtn_DtOut_HisVtb", l.DTT_OUT);
    v7->addWidget(SBtn_DtOut_HisVtb, 0, Qt::AlignRight);
    for (QTreeWidget* t : {LstVw_VtbIf_OpeRst, LstVw_VtbIf_His}) {
        TKQListWidgetData::setNumberColumn(t, 0);
        t->setColumnWidth(0, 60);
        t->setColumnWidth(1, 200);
        t->setColumnWidth(2, 200);
    }

    // The export menu of the four lists.
    PMnu_DtOut = named(new QMenu(this), "PMnu_DtOut");
    QAction* xls = PMnu_DtOut->addAction(l.DTT_XLSF, this, [this] { doExport(true); });
    xls->setObjectName(QStringLiteral("MnuDt_ToXls"));
    // Whether a spreadsheet can be written is asked once, when the menu is built. doExport asks
    // again before it starts.
    xls->setEnabled(TLstvwToXLSUtil::can_DataToXLSF());
    PMnu_DtOut->addSeparator();
    PMnu_DtOut->addAction(l.DTT_TXTF, this, [this] { doExport(false); })->setObjectName(QStringLiteral("MnuDt_ToTxt"));
    // The four buttons share one menu. popup returns at once and the menu action runs later, so
    // the button's number is left in dt_ope for doExport: 1 registrants, 2 scores, 3 current
    // pairing, 4 pairing history.
    const std::pair<QToolButton*, int> outs[] = {
        {SBtn_DtOut_RgsUs, 1}, {SBtn_DtOut_UsScr, 2}, {SBtn_DtOut_NowVtb, 3}, {SBtn_DtOut_HisVtb, 4}};
    for (const auto& [b, target] : outs)
        connect(b, &QToolButton::clicked, this, [this, b, target] {
            dt_ope = target;
            PMnu_DtOut->popup(b->mapToGlobal(QPoint(2, b->height() - 2)));
        });
}

// Each show event reloads the contests, so the selection, registrant moves that were not sent and
// a running wait from an earlier showing are dropped.
void TDlgCsmCntManage::showEvent(QShowEvent* event)
{
    TKQPagedDlg::showEvent(event);
    reLoad();
}

// ---- the own contests ----

// The selected contest's records are looked up at each use: the model may have
// replaced or dropped them since (a new login, a removed contest).
const TKQZRContestInfo* TDlgCsmCntManage::selBase() const
{
    return m_selId.isEmpty() ? nullptr : m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(m_selId);
}

// The base record can be known while the full one has still to arrive, so this can be null when
// selBase is not. Callers that need both test both.
const TKQZRCsmCntClrInfo* TDlgCsmCntManage::selFull() const
{
    return m_selId.isEmpty() ? nullptr : m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(m_selId);
}

// Switches the whole area below the contest list. Qt keeps the enabled state set on each child
// while the parent is disabled, so switching it on again brings back the earlier state of the
// buttons. dRec_GdpNmOverOk reads the state of this panel to tell whether a wait is running.
void TDlgCsmCntManage::setCtrlSk_Enb(bool on, const QString& text)
{
    Pnl_Content->setEnabled(on);
    Lbl_SfNoOwnCsmCt->setText(text);
}

// Starts over from the contests the model lists for the own user. If all full records are present,
// the first contest is selected at once; if some are missing, they are requested and nothing is
// selected until rec_OneCsmCntClrInfo ends the wait.
void TDlgCsmCntManage::reLoad()
{
    is_doNmCtOver = false;
    SfOwnCmc_All.clear();
    m_wait.stop();
    m_loading = false;
    m_selId.clear();
    {
        // Clearing the list can change the current row, which would run the selection handler in
        // the middle of the reset.
        const QSignalBlocker block(LstVw_SfCmc);
        LstVw_SfCmc->clear();
    }
    TKQZRCntListMng& lists = m_host.csm_Model().ZRCnt_Mng.cntlistmng;
    const QList<TKQZRContestInfo*> own = lists.get_AllCsmCntBSCInfo_SelfOwn({m_host.csm_OwnId(), QString()});
    if (own.isEmpty()) {
        setCtrlSk_Enb(false, m_lang.ZRCSMCT_SEFNOANYCSM);
        PgCtrl_Pages->hide();
        return;
    }
    PgCtrl_Pages->show();
    QStringList missing;
    for (TKQZRContestInfo* b : own) {
        addLstVw_CntInfo(*b);
        const bool has = lists.get_CsmCntClrInfo(b->zrcnt_seqid) != nullptr;
        SfOwnCmc_All.record(b->zrcnt_seqid, has);
        if (!has)
            missing << b->zrcnt_seqid;
    }
    if (missing.isEmpty()) {
        setCtrlSk_Enb(true, QString());
        // Making the first row current emits currentItemChanged, and the handler connected in the
        // constructor selects the contest.
        LstVw_SfCmc->setCurrentItem(LstVw_SfCmc->topLevelItem(0));
        return;
    }
    // The loading state is set before the requests go out because rec_OneCsmCntClrInfo opens the
    // pages only while m_loading is set.
    loadFor(missing);
    for (const QString& id : missing)
        m_host.csm_ReqFull(id);
}

// Adds a row for a contest or updates the one with the same id, so repeated notices create no
// duplicates and a row keeps its place. The signals are blocked while a row is created, so adding
// one does not select a contest.
void TDlgCsmCntManage::addLstVw_CntInfo(const TKQZRContestInfo& base)
{
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < LstVw_SfCmc->topLevelItemCount() && !row; ++i)
        if (LstVw_SfCmc->topLevelItem(i)->data(0, kIdRole).toString() == base.zrcnt_seqid)
            row = LstVw_SfCmc->topLevelItem(i);
    if (!row) {
        const QSignalBlocker block(LstVw_SfCmc);
        row = new QTreeWidgetItem(LstVw_SfCmc);
        row->setData(0, kIdRole, base.zrcnt_seqid);
    }
    row->setText(1, base.zrcnt_chstypeshow);
    row->setText(2, base.zrcnt_name);
    KQSetPlainCellToolTip(row, 2, base.zrcnt_name);
    row->setText(3, base.get_CsmCtSStr_Stage());
    row->setText(4, TKQZRCsmCntClrInfo::get_CsmCntTpStr(base.zrcnt_type));
    for (int c = 1; c < 5; ++c)
        row->setTextAlignment(c, Qt::AlignCenter);
}

// A missing record or another user's contest is ignored. For an own contest the row is updated
// first; one that has() already reports needs no more. Otherwise it is shown if the model has its
// full record, and if not, the record is requested and the console waits.
void TDlgCsmCntManage::AddOneSelfCmcBaseIf(const TKQZRContestInfo* base)
{
    if (!base || base->zrcnt_csm_ownusid != m_host.csm_OwnId())
        return;
    addLstVw_CntInfo(*base);
    if (SfOwnCmc_All.has(base->zrcnt_seqid))
        return;
    if (m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(base->zrcnt_seqid)) {
        SfOwnCmc_All.record(base->zrcnt_seqid, true);
        setPgCtrlAllEnb_SelCt();
        return;
    }
    SfOwnCmc_All.record(base->zrcnt_seqid, false);
    m_host.csm_ReqFull(base->zrcnt_seqid);
    loadFor({base->zrcnt_seqid});
}

// Handles a full record that has come in. Ids that were not recorded are ignored, and nothing is
// shown until arrived() agrees. What follows depends on m_loading: either a wait for records ends
// and the first contest is selected, or a record came on its own and the selected contest is
// redrawn.
void TDlgCsmCntManage::rec_OneCsmCntClrInfo(const QString& cntid)
{
    if (!SfOwnCmc_All.isRecorded(cntid) || !SfOwnCmc_All.arrived(cntid))
        return;
    if (!m_loading) {
        // A new record of the selected contest replaced the one the lists point into.
        if (cntid == m_selId)
            doRefresh_SelCnt();
        return;
    }
    // Only a wait for full records ends here; the answer of a request still comes.
    m_loading = false;
    m_wait.stop();
    setCtrlSk_Enb(true, QString());
    PgCtrl_Pages->show();
    // setCurrentItem emits no signal for a row that is already current. In that case the contest
    // is selected directly, otherwise its pages would stay unfilled; in the other case the signal
    // does it.
    if (QTreeWidgetItem* first = LstVw_SfCmc->topLevelItem(0)) {
        // The first row, not the one whose record came last.
        if (LstVw_SfCmc->currentItem() == first)
            selectContest(
                m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(first->data(0, kIdRole).toString()));
        else
            LstVw_SfCmc->setCurrentItem(first);
    }
}

// Removes the row of a deleted contest and, if it was the selected one, moves on to the first row
// that is left. The removal of another contest leaves the selection and the pages as they are.
void TDlgCsmCntManage::dRec_OneCntDel(const QString& cntid)
{
    for (int i = 0; i < LstVw_SfCmc->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = LstVw_SfCmc->topLevelItem(i);
        if (row->data(0, kIdRole).toString() != cntid)
            continue;
        // Has to be read before the row is deleted, since Qt then picks another current row.
        const bool selected = LstVw_SfCmc->currentItem() == row;
        {
            const QSignalBlocker block(LstVw_SfCmc);
            delete row;
        }
        if (selected) {
            // Qt may have made another row current already, without the signal.
            QTreeWidgetItem* first = LstVw_SfCmc->topLevelItem(0);
            {
                const QSignalBlocker block(LstVw_SfCmc);
                LstVw_SfCmc->setCurrentItem(first);
            }
            // The signals were blocked while the current row changed, so the selection is made by
            // hand. With an empty list this clears m_selId.
            selectContest(
                first ? m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(first->data(0, kIdRole).toString())
                      : nullptr);
        }
        break;
    }
    // Comes after the selection above so that its text, that there is no own contest, replaces the
    // request to select one.
    if (LstVw_SfCmc->topLevelItemCount() == 0)
        setPgCtrlAllEnb_SelCt();
}

// Brings the area below the list in line with its rows: no contest hides the pages, no current row
// leaves them visible but disabled with a request to select one, and a current row fills them
// again.
void TDlgCsmCntManage::setPgCtrlAllEnb_SelCt()
{
    if (LstVw_SfCmc->topLevelItemCount() == 0) {
        PgCtrl_Pages->hide();
        setCtrlSk_Enb(false, m_lang.ZRCSMCT_SEFNOANYCSM);
        return;
    }
    PgCtrl_Pages->show();
    if (!LstVw_SfCmc->currentItem()) {
        PgCtrl_Pages->setEnabled(false);
        setCtrlSk_Enb(true, m_lang.ZRCSMCT_SELCTWMNG);
        return;
    }
    setCtrlSk_Enb(true, QString());
    doRefresh_SelCnt();
}

// Redraws the row, the pairing while the contest is in stage 3, and the scores. It does not select
// the contest again, so the open page, a note being typed and registrant moves that were not sent
// survive. Marks in the games list are lost, as fillPairings builds it anew.
void TDlgCsmCntManage::ntRec_CntChanged(const QString& cntid)
{
    if (cntid != m_selId || !selBase() || !selFull())
        return;
    addLstVw_CntInfo(*selBase());
    if (selBase()->zrcnt_nowstage == 3)
        fillPairings();
    fillScores();
}

// Goes by the current row and not by m_selId, so it also works when the selection was cleared
// while a row stayed current. Everything on the pages is filled again, and input that was not sent
// is lost.
void TDlgCsmCntManage::doRefresh_SelCnt()
{
    QTreeWidgetItem* row = LstVw_SfCmc->currentItem();
    selectContest(row ? m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(row->data(0, kIdRole).toString())
                      : nullptr);
}

// Switches everything off first, so each early return leaves the pages locked and only a contest
// with both records opens them. The result is one of three states: nothing selected, waiting for
// the full record, or filled.
void TDlgCsmCntManage::selectContest(const TKQZRContestInfo* base)
{
    PgCtrl_Pages->setEnabled(false);
    for (QToolButton* b : tsbtn_list)
        b->setEnabled(false);
    // These three get a starting state here because they do not apply to each contest; applyView
    // then changes those that its view names.
    SBtn_GdbNmOver->hide();
    SBtn_RgsUs_ReSet->hide();
    SBtn_FreSh->setEnabled(false);
    SBtn_BsMng_RvcCnt->show();
    if (!base) {
        Lbl_SfNoOwnCsmCt->setText(m_lang.ZRCSMCT_SELCTWMNG);
        m_selId.clear();
        return;
    }
    m_selId = base->zrcnt_seqid;
    const TKQZRCsmCntClrInfo* full = m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(base->zrcnt_seqid);
    if (!full) {
        // Recorded as outstanding so that rec_OneCsmCntClrInfo accepts the answer; an id that was
        // not recorded would be ignored there. m_selId is set already, but the pages stay disabled
        // until the record is there.
        SfOwnCmc_All.record(base->zrcnt_seqid, false);
        loadFor({base->zrcnt_seqid});
        m_host.csm_ReqFull(base->zrcnt_seqid);
        return;
    }
    PgCtrl_Pages->setEnabled(true);
    SBtn_FreSh->setEnabled(true);
    fillSelected();
}

// Needs both records of the selected contest and uses them without a test; selectContest calls it
// only after it has found them. It fills the pages in a fixed order, since later steps read what
// earlier ones set up.
void TDlgCsmCntManage::fillSelected()
{
    const TKQZRContestInfo& b = *selBase();
    const TKQZRCsmCntClrInfo& r = *selFull();
    const qint32 type = b.zrcnt_type;
    // The four lists hold pointers to users in the model's record. They are emptied first because
    // not each type fills all of them, and entries of the contest shown before would otherwise
    // remain.
    for (auto& l : uslst)
        l.clear();
    // Type 14 spreads its registrants over up to four teams, types 15 and 16 keep them all in the
    // first list, and the other types have two sides, read by a separate method for type 13.
    if (type == 14)
        r.get_RgsUsLst(uslst[0], uslst[1], uslst[2], uslst[3]);
    else if (type == 15 || type == 16)
        uslst[0] = r.get_AllRgsUsLst();
    else if (type == 13)
        r.get_RgsUsLst_Gdb(uslst[0], uslst[1]);
    else
        r.get_RgsUsLst(uslst[0], uslst[1]);

    // Has to come before showSide: that method asks isEnabled of the score filter, and in Qt a
    // widget inside a disabled parent reports itself as disabled.
    setCtrlSk_Enb(true, QString());
    // Collects what the decision depends on as plain values. TKQZRCsmConsoleRules::view turns them
    // into the state of pages and controls, so a change of what is allowed in a stage belongs
    // there and not in this method.
    TKQZRCsmConsoleRules::TIn in;
    in.type = type;
    in.stage = b.zrcnt_nowstage;
    in.regOpen = b.zrcnt_stg_Isactive;
    in.canPairNow = r.can_OpeVtbInfo();
    in.canEnd = r.can_GdbNmOver();
    in.verdictSet = r.mngvd_IsBeSet();
    r.doShk_GdbEnb(in.gdbCanStop, in.gdbCanCont);
    const TKQZRCsmConsoleRules::TView v = TKQZRCsmConsoleRules::view(in, b.zrcnt_csm_usvtbmrk);

    // Score filter and lists.
    Cbx_UsScr_UsLst->clear();
    // Entry 0 stands for all users and the group names follow, so entry k matches uslst[k - 1].
    // fillScores counts on this offset.
    Cbx_UsScr_UsLst->addItem(m_lang.ZRCSMCT_MNG_USSC);
    if (type != 15 && type != 16)
        Cbx_UsScr_UsLst->addItems(r.zrcsmct_gpnmlist);
    // This state is also used as data: showSide takes a disabled filter to mean that the contest
    // has no sides and reads the first list.
    Cbx_UsScr_UsLst->setEnabled(type != 15 && type != 16);
    // Setting the index does not emit activated, so usscr_sel is reset and the scores are filled
    // by hand.
    Cbx_UsScr_UsLst->setCurrentIndex(0);
    usscr_sel = 0;
    fillScores();
    fillRewards(b, r);
    LstVw_VtbIf_His->clear();
    // For type 16 the current pairings are listed ahead of the history on the same page. The other
    // types show the current ones on their own pages.
    if (type == 16)
        for (const TKQZRCntUsVsTableInfo& e : r.zrcsmct_nowvtlist)
            addPairing(LstVw_VtbIf_His, e, false);
    for (const TKQZRCntUsVsTableInfo& e : r.zrcsmct_hisvtlist)
        addPairing(LstVw_VtbIf_His, e, false);
    // Replaces the text in the editor, including changes to the note that were not sent.
    Memo_GmMng_VtbLst->setPlainText(b.zrcnt_stginfo);

    // Registrant page.
    Cbx_RgsMng_RmUsLst->clear();
    if (type == 16 || type == 15) {
        Cbx_RgsMng_RmUsLst->addItem(m_lang.ZRCSMCT_MNG_USSC);
    } else {
        // The number of teams is held between 2 and 4: a count of 0 gives 2, a count of 3 stays 3.
        // A team without a name gets its number, so an unnamed third team is listed as 3.
        const int teams = type == 14 ? qBound(2, int(r.zrcsmct_setcount), 4) : 2;
        for (int i = 0; i < teams; ++i)
            Cbx_RgsMng_RmUsLst->addItem(r.zrcsmct_gpnmlist.value(i, QString::number(i + 1)));
    }
    Cbx_RgsMng_RmUsLst->setVisible(type != 15);
    Cbx_RgsMng_RmUsLst->setEnabled(type != 16);
    Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    showSide();

    Edt_BsMng_SfIjt->setText(TKQGoUtils::to_splitMoneyStr(r.zrcsmct_owusfund));
    // Type 16 skips the conditions altogether. For type 13 the state set by showConditions stands,
    // while the others are narrowed further by the contest's stage in evalMoneyButtons.
    if (type != 16) {
        showConditions();
        if (type != 13)
            evalMoneyButtons();
    }
    // A multi-round contest takes other users' money through its champions: the
    // permission is not offered while it registers.
    const bool noPermission = type == 15 && b.zrcnt_nowstage == 2;
    CkBx_BsMng_PmtIjtMny->setVisible(!noPermission);
    Lbl_BsMng_PmtIjtMny->setVisible(!noPermission);
    // Without a pairing to show, both lists are emptied; rows left from another contest would
    // still point to that contest's games.
    if (v.fillPairings)
        fillPairings();
    else {
        LstVw_VtbIf_OpeRst->clear();
        LstVw_GmMng_VtbLst->clear();
        ChkBx_GmVtSelAll->setChecked(false);
    }
    SBtn_SelfOpeUsGmOdr->setText(v.pairCaptionDo ? m_lang.ZRGM_VT_DOSDVTB : m_lang.CAP_ClrInfo);
    (v.selfModeChecked ? Rbtn_VtbOpe_SelfOpe : Rbtn_VtbOpe_SysRnd)->setChecked(true);
    // Comes last, so the states the view gives for named controls override those set by the steps
    // above.
    applyView(v);
}

// The keys of the view are object names, and a name without a matching widget is skipped without
// notice. Shown and enabled are set apart from each other, so a control can be visible and locked.
void TDlgCsmCntManage::applyView(const TKQZRCsmConsoleRules::TView& v)
{
    for (auto it = v.controls.cbegin(); it != v.controls.cend(); ++it) {
        if (QWidget* w = findChild<QWidget*>(it.key())) {
            w->setVisible(it->shown);
            w->setEnabled(it->enabled);
        }
    }
    // Page numbers start at 1 and the buttons at 0, so the pages 1 and 3 enable tsbtn_list[0] and
    // tsbtn_list[2]. When the view asks for no page change, the buttons and the open page are left
    // as they are.
    if (v.pagesChange) {
        for (int i = 0; i < 7; ++i)
            tsbtn_list[i]->setEnabled(v.pages.contains(i + 1));
        sel_LftToolBtn(v.page);
    }
}

// Counts from 1, as the view and the page buttons do. An empty stack has the index -1 and gives 0,
// which sel_LftToolBtn turns back into -1 and showPage ignores.
int TDlgCsmCntManage::page() const
{
    return PgCtrl_Pages->currentIndex() + 1;
}

void TDlgCsmCntManage::sel_LftToolBtn(int p)
{
    showPage(p - 1);
}

// Changes the page and puts the hint that belongs to it into the line above. Programmed changes
// come here through sel_LftToolBtn. An index outside the stack is ignored and leaves the line
// alone.
void TDlgCsmCntManage::showPage(int i)
{
    if (i < 0 || i >= PgCtrl_Pages->count())
        return;
    // The line is shared with the status of operations, so a change of page also removes the last
    // status text.
    Lbl_SfNoOwnCsmCt->clear();
    // While the contest registers, the first page says what its start still needs.
    QString needs;
    // chk_RgsUsList returns false when something is missing and leaves the explanation in needs.
    // Without the rule object the check is skipped and the line stays empty.
    if (i == 0 && selBase() && selFull() && selBase()->zrcnt_nowstage == 2 && m_host.csm_Rules() &&
        !selFull()->chk_RgsUsList(*m_host.csm_Rules(), needs))
        Lbl_SfNoOwnCsmCt->setText(needs);
    else if (i == 2)
        Lbl_SfNoOwnCsmCt->setText(m_lang.ZRCSMCT_MSG_OPERGSNT);
    else if (i == 3 && selFull())
        Lbl_SfNoOwnCsmCt->setText(selFull()->get_CanOpVtbCtNote(selBase()));
    TKQPagedDlg::showPage(i);
}

// ---- pages ----

void TDlgCsmCntManage::showConditions()
{
    // Shows on whose side the owner's money stands and which minimum others must pay. Type 15
    // names a user, the other types a team, so one of the two inputs is hidden. Needs the full
    // record, which is used without a test.
    const TKQZRCsmCntClrInfo& r = *selFull();
    const bool prt = r.zrcsmct_cttype == 15;
    Lbl_BsMng_SfDtWin->setText(prt ? m_lang.ZRCSMCT_SEFMNYUSID : m_lang.ZRCSMCT_SEFMNYCHG);
    Cbx_BsMng_AsgWin->setVisible(!prt);
    Chk_OwnSigWin->setVisible(prt);
    Edt_BsMng_AsgWin->setVisible(prt);
    if (QWidget* nickLabel = findChild<QWidget*>(QStringLiteral("Lbl_BsMng_AsgWin")))
        nickLabel->setVisible(prt);
    Cbx_BsMng_AsgWin->clear();
    // Once the permission is set, it can no longer be edited here: the stored values are shown,
    // the fields are locked and the button that sends them is hidden. Before that the fields hold
    // defaults.
    const bool set = r.zrcsmct_pmtjnvnt;
    CkBx_BsMng_PmtIjtMny->setChecked(set);
    CkBx_BsMng_PmtIjtMny->setEnabled(!set);
    Pnl_BsMng_OthSdMny->setVisible(set);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Edt_BsMng_IJtMnyMin, Cbx_BsMng_AsgWin, Chk_OwnSigWin, Edt_BsMng_AsgWin})
        w->setEnabled(!set);
    SBtn_BsMng_IjtDoUpd->setVisible(!set);
    if (set) {
        Edt_BsMng_IJtMnyMin->setText(TKQGoUtils::to_splitMoneyStr(qint64(r.zrcsmct_injetmin)));
        // An empty value and 0 both mean that no side is backed. doAddFunds sends 0 when nothing
        // is stored, so the two have to be read alike.
        const bool none = r.zrcsmct_owasgwin.isEmpty() || r.zrcsmct_owasgwin == QLatin1String("0");
        if (prt) {
            Chk_OwnSigWin->setChecked(!none);
            Edt_BsMng_AsgWin->setText(none ? m_lang.ZRCSMCT_SEFMNYCHG_NONE : r.zrcsmct_owasgwin);
        } else {
            // The stored team number starts at 1 and the name list at 0, so 2 shows the second
            // name. Text that is no number gives 0 and is shown as no side.
            const int team = r.zrcsmct_owasgwin.toInt();
            Cbx_BsMng_AsgWin->addItem(team >= 1 ? r.zrcsmct_gpnmlist.value(team - 1) : m_lang.ZRCSMCT_SEFMNYCHG_NONE);
            if (r.zrcsmct_cttype != 13)
                Cbx_BsMng_AsgWin->addItems(r.zrcsmct_gpnmlist);
        }
        return;
    }
    if (const TKQZRContestDftRuleObj* rule = m_host.csm_Rules())
        Edt_BsMng_IJtMnyMin->setText(rule->csmijt_min_str);
    if (prt) {
        Chk_OwnSigWin->setChecked(true);
        Edt_BsMng_AsgWin->clear();
    } else {
        // The teams come first and the entry for no side last, so with two teams the index 2 out
        // of 3 entries means none. doSetConditions passes both the index and the count to
        // backedSide, which makes this order matter.
        Cbx_BsMng_AsgWin->addItems(r.zrcsmct_gpnmlist);
        Cbx_BsMng_AsgWin->addItem(m_lang.ZRCSMCT_SEFMNYCHG_NONE);
        Cbx_BsMng_AsgWin->setCurrentIndex(0);
    }
}

// Narrows the permission controls by stage. Outside stage 2 they are locked and the send button is
// hidden. In stage 2 the button shows as long as no permission is stored, and it can be pressed
// once the box is ticked.
void TDlgCsmCntManage::evalMoneyButtons()
{
    if (!selBase() || !selFull())
        return;
    if (selBase()->zrcnt_nowstage != 2) {
        SBtn_BsMng_IjtDoUpd->hide();
        SBtn_BsMng_IjtDoUpd->setEnabled(false);
        CkBx_BsMng_PmtIjtMny->setEnabled(false);
        Lbl_BsMng_PmtIjtMny->setEnabled(false);
        return;
    }
    const bool set = selFull()->zrcsmct_pmtjnvnt;
    SBtn_BsMng_IjtDoUpd->setVisible(!set);
    CkBx_BsMng_PmtIjtMny->setEnabled(!set);
    Lbl_BsMng_PmtIjtMny->setEnabled(!set);
    SBtn_BsMng_IjtDoUpd->setEnabled(!set && CkBx_BsMng_PmtIjtMny->isChecked());
}

// Builds one sheet for each contest type. fillRewards picks a sheet by the type minus 11, so the
// sheets must be added in the order of the types 11 to 16.
void TDlgCsmCntManage::buildRewardSheets(QWidget* parent)
{
    const TKQGOLangDic& l = m_lang;
    PgCtrl_RwdIf = named(new QStackedWidget(parent), "PgCtrl_RwdIf");
    QFont bold = font();
    bold.setBold(true);
    // A sheet joins the stack at the moment it is created; the order of these calls decides its
    // index, and the number passed in only goes into its name.
    const auto sheet = [this](int n) {
        auto* w = new QWidget(PgCtrl_RwdIf);
        w->setObjectName(QStringLiteral("TbSht_RwdIf_%1").arg(n));
        PgCtrl_RwdIf->addWidget(w);
        return w;
    };
    const auto amount = [&bold](QWidget* p, const QString& name) {
        auto* e = new QLineEdit(p);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(bold);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
        e->setPalette(pal);
        return e;
    };
    const auto notice = [&bold](QWidget* p, const char* name) {
        auto* n = named(label(p, QString()), name);
        n->setFont(bold);
        n->setWordWrap(true);
        QPalette pal = n->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        n->setPalette(pal);
        return n;
    };
    const auto preview = [&](QWidget* p, const char* name) {
        auto* v = list(p, name, {QString(), QString(), QString()});
        // The header enforces a minimum width for its sections, so this limit has to go down
        // before column 0 can be made one pixel wide.
        v->header()->setMinimumSectionSize(1);
        v->setColumnWidth(0, 1);
        v->setColumnWidth(1, 110);
        v->header()->setStretchLastSection(true);
        return v;
    };

    // 11: the first and second places.
    QWidget* s1 = sheet(1);
    auto* g1 = new QGridLayout(s1);
    g1->addWidget(label(s1, l.ZRCSMCT_CAP_RW_1), 0, 0);
    g1->addWidget(Edt_FQ_RwdMny_1 = amount(s1, QStringLiteral("Edt_FQ_RwdMny_1")), 0, 1);
    g1->addWidget(label(s1, l.ZRCSMCT_CAP_RW_2), 1, 0);
    g1->addWidget(Edt_FQ_RwdMny_2 = amount(s1, QStringLiteral("Edt_FQ_RwdMny_2")), 1, 1);
    g1->addWidget(Lab_FQ_RwdFbd = notice(s1, "Lab_FQ_RwdFbd"), 2, 0, 1, 2);
    g1->setRowStretch(3, 1);

    // 12: the preview of places and rounds.
    QWidget* s2 = sheet(2);
    auto* v2 = new QVBoxLayout(s2);
    v2->addWidget(named(label(s2, l.ZRCSMCT_FD_PVPDB), "Lab_RwdPrew"));
    v2->addWidget(LstVw_Pdb_RwdPrew = preview(s2, "LstVw_Pdb_RwdPrew"), 1);
    v2->addWidget(Lab_Pdb_RwdFbd = notice(s2, "Lab_Pdb_RwdFbd"));

    // 13: the winning and losing group (or each game won and lost).
    QWidget* s3 = sheet(3);
    auto* g3 = new QGridLayout(s3);
    g3->addWidget(Lab_Gdb_RwdIsGp = named(label(s3, QString()), "Lab_Gdb_RwdIsGp"), 0, 0, 1, 2);
    Lab_Gdb_RwdIsGp->setFont(bold);
    g3->addWidget(Lab_Gdb_RwdMny_1 = label(s3, QString()), 1, 0);
    g3->addWidget(Edt_Gdb_RwdMny_1 = amount(s3, QStringLiteral("Edt_Gdb_RwdMny_1")), 1, 1);
    g3->addWidget(Lab_Gdb_RwdMny_2 = label(s3, QString()), 2, 0);
    g3->addWidget(Edt_Gdb_RwdMny_2 = amount(s3, QStringLiteral("Edt_Gdb_RwdMny_2")), 2, 1);
    g3->addWidget(Lab_Gdb_RwdFbd = notice(s3, "Lab_Gdb_RwdFbd"), 3, 0, 1, 2);
    g3->setRowStretch(4, 1);

    // 14: up to four team places.
    QWidget* s4 = sheet(4);
    auto* g4 = new QGridLayout(s4);
    // The placeholder %1% becomes the place with blanks around it, so the first label gets " 1 ".
    // The replacement works on a copy, as replace changes its string and the dictionary text is
    // needed again for the next place.
    for (int i = 0; i < 4; ++i) {
        Lab_Gpg_RwdMny[i] =
            label(s4, QString(l.ZRCSMCT_CAP_RKGP).replace(QLatin1String("%1%"), QStringLiteral(" %1 ").arg(i + 1)));
        Edt_Gpg_RwdMny[i] = amount(s4, QStringLiteral("Edt_Gpg_RwdMny_%1").arg(i + 1));
        g4->addWidget(Lab_Gpg_RwdMny[i], i, 0);
        g4->addWidget(Edt_Gpg_RwdMny[i], i, 1);
    }
    g4->addWidget(Lab_Gpg_RwdFbd = notice(s4, "Lab_Gpg_RwdFbd"), 4, 0, 1, 2);
    g4->setRowStretch(5, 1);

    // 15 and 16: their lists.
    QWidget* s5 = sheet(5);
    auto* v5 = new QVBoxLayout(s5);
    v5->addWidget(LstVw_Prt_RwdPrew = preview(s5, "LstVw_Prt_RwdPrew"), 1);
    v5->addWidget(Lab_Prt_RwdFbd = notice(s5, "Lab_Prt_RwdFbd"));
    QWidget* s6 = sheet(6);
    auto* v6 = new QVBoxLayout(s6);
    v6->addWidget(LstVw_Plg_RwdPrew = preview(s6, "LstVw_Plg_RwdPrew"), 1);
}

// Shows the reward table in the form that fits the contest type. A type outside 11 to 16 has no
// sheet, so the method returns without touching what is shown.
void TDlgCsmCntManage::fillRewards(const TKQZRContestInfo& b, const TKQZRCsmCntClrInfo& r)
{
    const TKQZRCsmCntRwdMng& m = r.zrcsmct_rwdmng;
    const qint32 type = r.zrcsmct_cttype;
    if (type < 11 || type > 16)
        return;
    // Type 13, for example, opens the sheet with index 2, the third one added by
    // buildRewardSheets.
    PgCtrl_RwdIf->setCurrentIndex(type - 11);
    // The forfeit notice: a fixed text for a series match, else the game's.
    const QString forfeit = b.zrcnt_chstype == 0   ? m_lang.ZRCSMCT_RWDFBD_GO
                            : b.zrcnt_chstype == 1 ? m_lang.ZRCSMCT_RWDFBD_CC
                                                   : m_lang.ZRCSMCT_RWDFBD_IC;
    Lab_FQ_RwdFbd->setText(m_lang.ZRCSMCT_RWDFBD_PIT);
    for (QLabel* n : {Lab_Pdb_RwdFbd, Lab_Gdb_RwdFbd, Lab_Gpg_RwdFbd, Lab_Prt_RwdFbd})
        n->setText(forfeit);
    // The forfeit rule is one setting for the whole contest, so the notices on all sheets appear
    // or disappear together.
    for (QLabel* n : {Lab_FQ_RwdFbd, Lab_Pdb_RwdFbd, Lab_Gdb_RwdFbd, Lab_Gpg_RwdFbd, Lab_Prt_RwdFbd})
        n->setVisible(m.Is_RwdRulVad);
    // The number of columns depends on the reward table, so the header is set anew each time. A
    // blank heading and a blank cell are put in front to fill the one-pixel column; without them
    // the first real column would vanish into it.
    const auto fillList = [&](QTreeWidget* v) {
        QStringList heads = QStringList{QString()} + m.showColumns(type);
        v->setColumnCount(int(heads.size()));
        v->setHeaderLabels(heads);
        v->clear();
        for (const QStringList& row : m.showRows(type)) {
            auto* it = new QTreeWidgetItem(v, QStringList{QString()} + row);
            for (int c = 0; c < v->columnCount(); ++c)
                it->setTextAlignment(c, Qt::AlignCenter);
        }
    };
    switch (type) {
    case 11:
        Edt_FQ_RwdMny_1->setText(m.get_OneRwdInfo_ShowStr(1));
        Edt_FQ_RwdMny_2->setText(m.get_OneRwdInfo_ShowStr(2));
        break;
    case 12:
        fillList(LstVw_Pdb_RwdPrew);
        break;
    case 13: {
        // The same two amounts mean different things: paid to the whole winning and losing group,
        // or for each game won and lost. Only the captions tell the reader which one applies.
        const bool group = m.Is_RwdToGrpAll;
        Lab_Gdb_RwdIsGp->setText(group ? m_lang.ZRCSMCT_CAP_RWGRP : m_lang.ZRCSMCT_CAP_RWSGM);
        Lab_Gdb_RwdMny_1->setText(group ? m_lang.ZRCSMCT_CAP_RWGP1 : m_lang.ZRCSMCT_CAP_RWSGM1);
        Lab_Gdb_RwdMny_2->setText(group ? m_lang.ZRCSMCT_CAP_RWGP2 : m_lang.ZRCSMCT_CAP_RWSGM2);
        Edt_Gdb_RwdMny_1->setText(m.get_OneRwdInfo_ShowStr(1));
        Edt_Gdb_RwdMny_2->setText(m.get_OneRwdInfo_ShowStr(2));
        break;
    }
    case 14:
        for (int i = 0; i < 4; ++i) {
            // The first two places are shown whatever the count is. With a team count of 3 the
            // third joins them, and with 4 all places are visible. A hidden place is also emptied,
            // so no amount of another contest stays behind.
            const bool shown = i < 2 || (i == 2 && r.zrcsmct_setcount > 2) || (i == 3 && r.zrcsmct_setcount == 4);
            Lab_Gpg_RwdMny[i]->setVisible(shown);
            Edt_Gpg_RwdMny[i]->setVisible(shown);
            Edt_Gpg_RwdMny[i]->setText(shown ? m.get_OneRwdInfo_ShowStr(i + 1) : QString());
        }
        break;
    case 15:
        fillList(LstVw_Prt_RwdPrew);
        break;
    // Only type 16 can get here, since other values were turned away at the start.
    default:
        fillList(LstVw_Plg_RwdPrew);
        break;
    }
}

// Fills both lists of the current round from the same records: the pairing page in their stored
// order and the games page sorted by status. Both are emptied first, which also drops the marks in
// the games list, so the select-all box is cleared with them.
void TDlgCsmCntManage::fillPairings()
{
    LstVw_VtbIf_OpeRst->clear();
    LstVw_GmMng_VtbLst->clear();
    ChkBx_GmVtSelAll->setChecked(false);
    if (!selFull())
        return;
    QList<const TKQZRCntUsVsTableInfo*> byStatus;
    for (const TKQZRCntUsVsTableInfo& e : selFull()->zrcsmct_nowvtlist) {
        addPairing(LstVw_VtbIf_OpeRst, e, false);
        byStatus << &e;
    }
    // The stable sort keeps the stored order within one status: games with the statuses 2, 1, 2
    // come out as 1, 2, 2, and the two equal ones do not change places on a refresh. Pointers are
    // sorted, so the model's list stays as it is.
    std::stable_sort(byStatus.begin(), byStatus.end(),
                     [](auto* a, auto* b) { return a->usvt_gmstus < b->usvt_gmstus; });
    // Setting colours and fonts emits itemChanged for each changed cell, which would run the check
    // handler over and over while the list is being built.
    const QSignalBlocker block(LstVw_GmMng_VtbLst);
    for (const TKQZRCntUsVsTableInfo* e : byStatus) {
        addPairing(LstVw_GmMng_VtbLst, *e, true);
        // addPairing appends its row and returns nothing, so the new row is fetched as the last
        // one.
        QTreeWidgetItem* row = LstVw_GmMng_VtbLst->topLevelItem(LstVw_GmMng_VtbLst->topLevelItemCount() - 1);
        // The state of both players is asked once for each game. gameCell then decides for each
        // column, from the game's status and these two values, which colour and weight the cell
        // gets.
        const qint32 actA = m_host.csm_UserAct(e->usvt_usid_1), actB = m_host.csm_UserAct(e->usvt_usid_2);
        for (int c = 0; c < LstVw_GmMng_VtbLst->columnCount(); ++c) {
            const TKQZRCsmConsoleRules::TCellLook look = TKQZRCsmConsoleRules::gameCell(e->usvt_gmstus, c, actA, actB);
            if (look.tint != TKQZRCsmConsoleRules::TTint::Default)
                row->setForeground(c, tintColour(look.tint));
            if (look.bold) {
                QFont f = row->font(c);
                f.setBold(true);
                row->setFont(c, f);
            }
        }
    }
}

// Builds the standing from uslst and does not read the registrants from the record itself, so the
// lists have to be up to date when it is called.
void TDlgCsmCntManage::fillScores()
{
    LstVw_UsScr->clear();
    // The chosen lists as one standing, highest score first; a multi-round contest keeps
    // its scores in tenths.
    QList<const TKQZRCsmCntUserInfo*> users;
    // With usscr_sel at 0 all four lists are joined; with 2 only uslst[1] is taken. Lists the type
    // does not use are empty and add nothing.
    for (int k = 0; k < 4; ++k)
        if (usscr_sel <= 0 || k == usscr_sel - 1)
            users << uslst[k];
    std::stable_sort(users.begin(), users.end(), [](const TKQZRCsmCntUserInfo* a, const TKQZRCsmCntUserInfo* b) {
        return TKQZRCsmListViews::compareRgsUs(*a, *b) < 0;
    });
    const bool tenths = selFull() && selFull()->zrcsmct_cttype == 15;
    for (const TKQZRCsmCntUserInfo* u : users) {
        QStringList cells = tenths ? TKQZRCsmListViews::rowRgsUsPrt(*u) : TKQZRCsmListViews::rowRgsUs(*u);
        // The row text from the shared formatter is replaced by the shortened nick. The full id
        // stays in the row's data.
        cells[0] = KQShownText(u->csmctuser_nick, KQNameShownMax);
        auto* row = new QTreeWidgetItem(LstVw_UsScr, cells);
        row->setData(0, kIdRole, u->csmctuser_id);
        KQCsmListRows::setIcon(row, 0, u->get_UserImgIdx(), [this](qint32 idx) { return m_host.csm_ListIcon(idx); });
    }
}

// Loads the chosen side into the left list and empties the right one, so moves that were not sent
// are undone. The buttons go off with it, since nothing is selected or waiting for removal any
// more.
void TDlgCsmCntManage::showSide()
{
    const int f = Cbx_RgsMng_RmUsLst->currentIndex();
    // Entry f shows uslst[f], held to the last list at 3. Contests without sides have the score
    // filter disabled and show the first list, which holds all their registrants.
    const int which = (f <= 0 || !Cbx_UsScr_UsLst->isEnabled()) ? 0 : qMin(f, 3);
    LstVw_RgsMng_OriUsLst->clear();
    LstVw_RgsMng_RmvUsLst->clear();
    SBtn_RgsMng_RmUs->setEnabled(false);
    SBtn_RgsMng_TnRgt->setEnabled(false);
    SBtn_RgsMng_TnLft->setEnabled(false);
    for (const TKQZRCsmCntUserInfo* u : uslst[which])
        addUser(LstVw_RgsMng_OriUsLst, u);
    // Counted when the side is loaded, so the total does not go down while rows are moved to the
    // right.
    const int n = LstVw_RgsMng_OriUsLst->topLevelItemCount();
    Lbl_UsTotal->setVisible(n > 0);
    Lbl_UsTotal->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") + QString::number(n));
}

// ---- waiting for answers ----

void TDlgCsmCntManage::loadFor(const QStringList& cntids)
{
    Q_UNUSED(cntids);
    // Marks this as a wait for records: m_loading lets rec_OneCsmCntClrInfo end it. No button
    // started it, so none is kept for re-enabling. The ids are not used here, as SfOwnCmc_All
    // keeps track of them.
    m_loading = true;
    m_waitButton = nullptr;
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAREQ);
    m_wait.start();
}

// Locks the pages until the host answers. The button is kept so that refused and timedOut can
// enable it again; operations without a button of their own pass null. Call it before the request
// goes out, so that the answer finds the wait already set up.
void TDlgCsmCntManage::waitFor(QWidget* button)
{
    m_loading = false;
    m_waitButton = button;
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    m_wait.start();
}

// The common end of a wait: stops the timer, unlocks the pages and writes the status. With notice
// set the same text also goes into a message, except when it is empty. Buttons are left to the
// caller.
void TDlgCsmCntManage::answered(const QString& status, bool notice)
{
    m_wait.stop();
    m_loading = false;
    setCtrlSk_Enb(true, status);
    if (notice && !status.isEmpty())
        m_host.csm_ShowMessage(status);
}

// Ends a wait that got no answer. As m_loading is cleared, a full record that comes later
// refreshes the contest if it is the selected one, but no longer opens the console on the first
// row.
void TDlgCsmCntManage::timedOut()
{
    m_loading = false;
    // A lost answer must not keep the console off for good.
    setCtrlSk_Enb(true, m_lang.ZRCSMCT_MSG_NOREPLY);
    if (m_waitButton)
        m_waitButton->setEnabled(true);
    m_waitButton = nullptr;
    m_host.csm_ShowMessage(m_lang.ZRCSMCT_MSG_NOREPLY);
}

// Common path for a refused operation. The button that started it can be pressed again. A code
// with a text of its own is shown as a message too, while one without gives a general failure in
// the status line only.
void TDlgCsmCntManage::refused(qint32 errcode)
{
    const QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode);
    if (m_waitButton)
        m_waitButton->setEnabled(true);
    m_waitButton = nullptr;
    if (text.isEmpty())
        answered(m_lang.USGP_MNY_OPEFAIL, false);
    else
        answered(text, true);
}

// ---- stage, fund, note and time ----

void TDlgCsmCntManage::doStageOpe(qint32 mark, QToolButton* b)
{
    // Switched off first, so the operation cannot be started twice. It comes back when a check
    // fails or the user declines, but stays off when the contest's data is gone.
    b->setEnabled(false);
    if (!selBase() || !selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    QString err;
    bool ok = false;
    // A start is checked against the rule object and the allowed number of users, and without the
    // rules it is refused. The other marks are checked with the list of rooms where the contest is
    // being played and with the user's rights as manager.
    if (mark == 3) {
        const TKQZRContestDftRuleObj* rule = m_host.csm_Rules();
        ok = rule && selFull()->can_StgOpe_Start(*rule, selBase()->zrcnt_csm_maxct, err);
        if (!rule)
            err = m_lang.USGP_CNT_SCRDATALOSE;
    } else {
        QString rooms;
        m_host.csm_Model().ZRCnt_Mng.cntlistmng.Is_CntExistInGmingRm(m_selId, rooms);
        ok = selFull()->can_StgOpe(mark, m_host.csm_IsContestManager(), rooms, err);
    }
    if (!ok) {
        if (!err.isEmpty())
            m_host.csm_ShowMessage(err);
        b->setEnabled(true);
        return;
    }
    // Revoking is confirmed after the checks, so the user is not asked about something that would
    // be refused anyway. Any result other than 1 counts as no.
    if (mark == 4 && m_host.csm_Ask(m_lang.CAP_SYSTIPSHEAD, m_lang.ZRCSMCT_MNG_SUREPRDL, m_lang.GAME_AGREE,
                                    m_lang.GAME_CANCEL) != 1) {
        b->setEnabled(true);
        return;
    }
    waitFor(b);
    m_host.csm_StageOpe(m_selId, mark);
}

// The row is updated for whichever contest the answer names, while the pages are refilled for the
// current row. The kept button is forgotten, not enabled, because the refresh decides its state
// from the new stage.
void TDlgCsmCntManage::dNtRec_CmC_Ope(const QString& cntid)
{
    m_waitButton = nullptr;
    answered(m_lang.USGP_MNY_OPEOK, true);
    if (const TKQZRContestInfo* b = m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid))
        addLstVw_CntInfo(*b);
    doRefresh_SelCnt();
}

void TDlgCsmCntManage::dNtRec_CmC_OpeErr(qint32 errcode)
{
    refused(errcode);
}

void TDlgCsmCntManage::doAddFunds()
{
    SBtn_BsMng_Addivt->setEnabled(false);
    const TKQZRContestDftRuleObj* rule = m_host.csm_Rules();
    if (!rule) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // Three outcomes follow: the purse is too small and the host offers a way to get money, the
    // amount is refused, or it can be sent. The part after both checks reads selFull directly and
    // relies on a refusal when a record is missing.
    const TKQZRCsmConsoleRules::TMoney m =
        TKQZRCsmConsoleRules::addFunds(selBase(), selFull(), Edt_BsMng_Addivt->text(), *rule, m_host.csm_Copper());
    if (m.kind == TKQZRCsmConsoleRules::TMoney::Short) {
        // The button stays off: the contest is shown again once the purse has changed.
        m_host.csm_OfferMoney(m.text);
        return;
    }
    if (m.kind == TKQZRCsmConsoleRules::TMoney::Refused) {
        m_host.csm_ShowMessage(m.text);
        // Lost data and the wrong stage keep the button off; a wrong amount can be typed again.
        if (selBase() && selFull() && selBase()->zrcnt_nowstage == 2)
            SBtn_BsMng_Addivt->setEnabled(true);
        return;
    }
    waitFor(SBtn_BsMng_Addivt);
    // The money goes to the side stored with the conditions. An empty side is sent as 0, the same
    // value showConditions reads as none.
    const QString& side = selFull()->zrcsmct_owasgwin;
    m_host.csm_AddFunds(m_selId, m.value, side.isEmpty() ? QStringLiteral("0") : side);
}

// Updates the two amounts in place and does not refill the pages. For that reason the add button
// is enabled here, where other answers leave it to the refresh.
void TDlgCsmCntManage::dRec_CmC_AddIvt(const QString& cntid)
{
    Q_UNUSED(cntid);
    if (selFull())
        Edt_BsMng_SfIjt->setText(TKQGoUtils::to_splitMoneyStr(selFull()->zrcsmct_owusfund));
    Edt_BsMng_Addivt->setText(QStringLiteral("0"));
    m_waitButton = nullptr;
    answered(m_lang.USGP_MNY_OPEOK, false);
    SBtn_BsMng_Addivt->setEnabled(true);
}

void TDlgCsmCntManage::dRec_CmC_AddIvtErr(qint32 errcode)
{
    refused(errcode);
    SBtn_BsMng_Addivt->setEnabled(true);
}

// Checks the minimum first and the backed side second, then sends both in one request. Either
// failure ends with a message and the button enabled, so the input can be corrected.
void TDlgCsmCntManage::doSetConditions()
{
    SBtn_BsMng_IjtDoUpd->setEnabled(false);
    const TKQZRContestDftRuleObj* rule = m_host.csm_Rules();
    if (!rule || !selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const TKQZRCsmConsoleRules::TMoney m = TKQZRCsmConsoleRules::minimum(selBase(), Edt_BsMng_IJtMnyMin->text(), *rule);
    // Starts with the refusal of the minimum; if that is accepted, backedSide can put its own text
    // here. An empty side then means failure in both cases, so backing nobody has to come back as
    // a value that is not empty.
    QString err = m.text;
    QString side;
    if (m.kind == TKQZRCsmConsoleRules::TMoney::Send)
        side = TKQZRCsmConsoleRules::backedSide(selFull()->zrcsmct_cttype, Chk_OwnSigWin->isChecked(),
                                                Edt_BsMng_AsgWin->text(), m_lang.CAP_USNICK,
                                                Cbx_BsMng_AsgWin->currentIndex(), Cbx_BsMng_AsgWin->count(), err);
    if (side.isEmpty()) {
        m_host.csm_ShowMessage(err);
        SBtn_BsMng_IjtDoUpd->setEnabled(true);
        return;
    }
    waitFor(SBtn_BsMng_IjtDoUpd);
    m_host.csm_SetConditions(m_selId, side, m.value);
}

// The refresh at the end matters most: the stored permission is now set, so showConditions locks
// the fields. Type 11 ends the wait without a message, the other types confirm.
void TDlgCsmCntManage::dRec_CmC_UpdIvt(const QString& cntid)
{
    m_waitButton = nullptr;
    const TKQZRCsmCntClrInfo* r = m_host.csm_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid);
    if (!r)
        answered(m_lang.USGP_CNT_SCRDATALOSE, false);
    else if (r->zrcsmct_cttype == 11)
        answered(QString(), false);
    else
        answered(m_lang.USGP_MNY_OPEOK, true);
    doRefresh_SelCnt();
}

void TDlgCsmCntManage::dRec_CmC_UpdIvtErr(qint32 errcode)
{
    refused(errcode);
}

void TDlgCsmCntManage::doStageNote()
{
    if (!selBase()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // The editor gives lines ending in a line feed, while the request uses carriage return and
    // line feed: "a\nb" is sent as "a\r\nb". A note of blanks and empty lines only is sent as an
    // empty text.
    const QStringList lines = Memo_GmMng_VtbLst->toPlainText().split(QLatin1Char('\n'));
    bool blank = true;
    for (const QString& s : lines)
        blank = blank && s.trimmed().isEmpty();
    waitFor(SBtn_GmMng_UpStgIf);
    m_host.csm_StageNote(m_selId, blank ? QString() : lines.join(QStringLiteral("\r\n")));
}

void TDlgCsmCntManage::dRec_CmC_StgIfUpd(const QString& note)
{
    // Undoes the conversion of doStageNote by dropping the carriage returns. The editor takes the
    // text from the answer and not what was typed.
    Memo_GmMng_VtbLst->setPlainText(QString(note).remove(QLatin1Char('\r')));
    m_waitButton = nullptr;
    answered(m_lang.MSG_VRGMINFOUPOK, true);
}

// Opens the time dialog with the contest's present rule and sends the new one only if it was
// accepted and really differs. An unchanged rule gives a message and no request.
void TDlgCsmCntManage::doGameTime()
{
    if (!selBase() || !selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const TKQZerinGmTmMng& t = selFull()->zrcsmct_tmrule;
    TDlgCsmCtGmTmOpe dlg(m_lang, this);
    dlg.ini_GmTmRule(selBase()->zrcnt_chstype, t.tm_all, t.tm_stp, t.tm_scnd, t.tm_scount);
    if (dlg.exec() != 1)
        return;
    if (TKQZRCsmConsoleRules::sameTime(t, dlg.gm_oritmall, dlg.gm_oritmstp, dlg.gm_oritmsnd, dlg.gm_oritmsct)) {
        m_host.csm_ShowMessage(m_lang.ZRCSMCT_MSG_TMEQORI);
        return;
    }
    // No button needs enabling afterwards, since this operation did not switch its own off; the
    // pages are locked as a whole.
    waitFor(nullptr);
    m_host.csm_GameTime(m_selId, dlg.gm_oritmall, dlg.gm_oritmstp, dlg.gm_oritmsnd, dlg.gm_oritmsct);
}

void TDlgCsmCntManage::dRec_CmC_GmTmUpd()
{
    m_waitButton = nullptr;
    answered(m_lang.USGP_MNY_OPEOK, true);
}

// Ends the contest after a check that also looks at rooms which are ready or playing.
// is_doNmCtOver is set before the request and cleared on each new try, so the answer can tell the
// user's own request from a notice that came by itself.
void TDlgCsmCntManage::doEndContest()
{
    is_doNmCtOver = false;
    if (!selBase() || !selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    QString rooms, err;
    m_host.csm_Model().ZRCnt_Mng.cntlistmng.Is_CntExistInRdyOrGmingRm(m_selId, rooms);
    if (!selFull()->can_GdbNmOver(rooms, err)) {
        m_host.csm_ShowMessage(err);
        return;
    }
    waitFor(SBtn_GdbNmOver);
    is_doNmCtOver = true;
    m_host.csm_EndContest(m_selId);
}

// The notice can come without a request from here. Success is reported only if this console asked
// for it. Otherwise a wait that is still running, seen by the locked panel, is ended without a
// message. The pages are refilled in both cases.
void TDlgCsmCntManage::dRec_GdpNmOverOk()
{
    m_waitButton = nullptr;
    if (is_doNmCtOver)
        answered(m_lang.USGP_MNY_OPEOK, true);
    else if (!Pnl_Content->isEnabled())
        answered(QString(), false);
    is_doNmCtOver = false;
    doRefresh_SelCnt();
}

// ---- pairing and games ----

void TDlgCsmCntManage::doPairing()
{
    if (!selBase() || !selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const TKQZRContestInfo& b = *selBase();
    const TKQZRCsmCntClrInfo& r = *selFull();
    const bool random = Rbtn_VtbOpe_SysRnd->isChecked();
    // Type 13 has rules of its own. It can pair users who are still free while other pairings
    // exist; the remaining types pair a round as a whole.
    if (b.zrcnt_type == 13) {
        // Once the verdict is set, pairing by hand is no longer open. The choice goes back to
        // random pairing and is locked there, and the user has to press the button again to start
        // it.
        if (r.mngvd_IsBeSet() && !random) {
            Rbtn_VtbOpe_SysRnd->setChecked(true);
            Rbtn_VtbOpe_SysRnd->setEnabled(false);
            Rbtn_VtbOpe_SelfOpe->setEnabled(false);
            m_host.csm_ShowMessage(m_lang.ZRCSMCT_MSG_VTRDSVD);
            return;
        }
        if (random) {
            // When no user is left to pair, nothing is requested: the message says so, and the
            // editor opens on the existing pairing with its last argument false. Its result is not
            // used.
            if (!r.is_Gdb_SpsUsNotVtb(b.zrcnt_csm_maxct)) {
                m_host.csm_ShowMessage(m_lang.ZRGM_VT_USALLBEVTD);
                m_host.csm_PairingEditor(b, r, false);
                return;
            }
            waitFor(SBtn_SelfOpeUsGmOdr);
            m_host.csm_RandomPairing(m_selId);
            return;
        }
        // The editor's result 1 starts the wait; with any other result nothing is pending, and
        // locking the pages would last until the timeout.
        if (m_host.csm_PairingEditor(b, r, r.is_Gdb_SpsUsNotGm(b.zrcnt_csm_maxct)) == 1)
            waitFor(SBtn_SelfOpeUsGmOdr);
        return;
    }
    // No pairing can be made at this moment, so the editor is opened whatever the radio buttons
    // say, and its result starts no wait.
    if (!r.can_OpeVtbInfo()) {
        m_host.csm_PairingEditor(b, r, true);
        return;
    }
    if (random) {
        // A round that has pairings is not paired at random again; the user gets a message
        // instead.
        if (!r.zrcsmct_nowvtlist.isEmpty()) {
            m_host.csm_ShowMessage(m_lang.ZRGM_VT_SRMDBED);
            return;
        }
        waitFor(SBtn_SelfOpeUsGmOdr);
        m_host.csm_RandomPairing(m_selId);
        return;
    }
    if (m_host.csm_PairingEditor(b, r, true) == 1)
        waitFor(SBtn_SelfOpeUsGmOdr);
}

void TDlgCsmCntManage::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 mark)
{
    // The refresh runs first because filling the pages writes to the status line too. answered
    // comes last, so its text is the one that remains. For mark 3 the wait ends without any text.
    if (cntid == m_selId)
        doRefresh_SelCnt();
    m_waitButton = nullptr;
    answered(mark == 3 ? QString() : m_lang.USGP_MNY_OPEOK, mark != 3);
}

// Returns the pairing records behind the marked rows. The pointers lead into the model's current
// list and should be used at once, before anything can replace that list.
QList<const TKQZRCntUsVsTableInfo*> TDlgCsmCntManage::checkedGames() const
{
    QList<const TKQZRCntUsVsTableInfo*> out;
    for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LstVw_GmMng_VtbLst->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            out << static_cast<const TKQZRCntUsVsTableInfo*>(it->data(0, kPtrRole).value<const void*>());
    }
    return out;
}

// One path for opening rooms early, revoking them and starting games. The checks come first, then
// the question that belongs to the operation, and last the request; a cancelled question sends
// nothing.
void TDlgCsmCntManage::doGameOpe(TKQZRCsmConsoleRules::TGameOp op)
{
    using R = TKQZRCsmConsoleRules;
    const QList<const TKQZRCntUsVsTableInfo*> checked = checkedGames();
    const QString refusal = R::gameOpRefusal(selBase(), int(checked.size()));
    if (!refusal.isEmpty()) {
        m_host.csm_ShowMessage(refusal);
        return;
    }
    // gameIds picks the games the operation applies to, and an empty result means that none of the
    // marked ones does. The ids are copied out before a dialog opens, so the request does not
    // depend on the record pointers.
    const QStringList ids = R::gameIds(op, checked);
    if (ids.isEmpty()) {
        m_host.csm_ShowMessage(m_lang.ZRCNT_VTBOPE_SENOTACQ);
        return;
    }
    QString note;
    bool autoGame = false;
    if (op == R::TGameOp::OpenEarly) {
        autoGame = true;
        if (!m_host.csm_RoomNote(m_lang.ZRCSMCT_MSG_CRTRMNT, 30, note, autoGame))
            return;
    } else if (op == R::TGameOp::Start) {
        // The absent users are worked out before the question is shown. If all are online the text
        // is empty and the start goes ahead without asking; otherwise the user can still start by
        // confirming.
        const QString absent = R::absentees(checked, [this](const QString& usid) { return m_host.csm_IsOnline(usid); });
        if (!absent.isEmpty()) {
            const QString text =
                QString(m_lang.ZRCNT_VTBOPE_USNOT)
                    .replace(QStringLiteral("%1%"), QStringLiteral("【") + absent + QStringLiteral("】"))
                    .replace(QStringLiteral("%2%"), QStringLiteral("【5】"));
            if (m_host.csm_Ask(m_lang.CAP_SYSTIPSHEAD, text, m_lang.CAP_OK, m_lang.CAP_CANCEL) != 1)
                return;
        }
    }
    // Passing null fits here because the three buttons were not switched off one by one. The
    // operation goes to the host as the number of its enum value, so reordering the enum would
    // change the request.
    waitFor(nullptr);
    m_host.csm_GameOpe(m_selId, qint32(op), autoGame, note, ids);
}

// Redraws the games and, for the selected contest, all pages before the status is written, so that
// the refresh does not wipe the text. An automatic game ends the wait without a message.
void TDlgCsmCntManage::dRec_CmC_VtbOpe(const QString& cntid, bool autoGame)
{
    if (selFull())
        fillPairings();
    if (cntid == m_selId)
        doRefresh_SelCnt();
    m_waitButton = nullptr;
    answered(autoGame ? QString() : m_lang.USGP_MNY_OPEOK, !autoGame);
}

// ---- registrants ----

void TDlgCsmCntManage::moveRow(QTreeWidget* from, QTreeWidget* to)
{
    // The arrow belongs to the list the row leaves. It is switched off since the move clears the
    // selection; selecting another row switches it on again.
    QToolButton* b = from == LstVw_RgsMng_OriUsLst ? SBtn_RgsMng_TnRgt : SBtn_RgsMng_TnLft;
    b->setEnabled(false);
    QTreeWidgetItem* it = from->currentItem();
    // Checked again here because a double-click arrives without passing the arrow's enabled state.
    if (!it || !selFull() || !selFull()->Is_CanOpeRgsLst())
        return;
    // takeTopLevelItem hands the row over without deleting it and addTopLevelItem takes ownership,
    // so the user id stored in it goes along. The move is local; nothing is sent before
    // doRemoveRegistrants.
    to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(it)));
    from->clearSelection();
    to->clearSelection();
    SBtn_RgsMng_RmUs->setEnabled(LstVw_RgsMng_RmvUsLst->topLevelItemCount() > 0);
}

// Sends the ids of all rows in the right list as one request. The rows stay until the answer, when
// reFresh_RgsUsList loads the lists again from the model. A second click finds the button off.
void TDlgCsmCntManage::doRemoveRegistrants()
{
    SBtn_RgsMng_RmUs->setEnabled(false);
    if (!selFull() || !selFull()->Is_CanOpeRgsLst() || LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0)
        return;
    QStringList ids;
    for (int i = 0; i < LstVw_RgsMng_RmvUsLst->topLevelItemCount(); ++i) {
        const QString id = LstVw_RgsMng_RmvUsLst->topLevelItem(i)->data(0, kIdRole).toString();
        if (!id.isEmpty())
            ids << id;
    }
    if (ids.isEmpty()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
        return;
    }
    waitFor(nullptr);
    m_host.csm_RemoveRegistrants(m_selId, ids);
}

// Renews the user pointers and the lists made from them after the registrants changed, without
// refilling the other pages. The chosen side is kept if its entry still exists and falls back to
// the first otherwise.
void TDlgCsmCntManage::reFresh_RgsUsList()
{
    const int keep = qMax(0, Cbx_RgsMng_RmUsLst->currentIndex());
    if (!selBase() || !selFull())
        return;
    for (auto& l : uslst)
        l.clear();
    const qint32 type = selBase()->zrcnt_type;
    if (type == 15 || type == 16)
        uslst[0] = selFull()->get_AllRgsUsLst();
    else if (type == 14)
        selFull()->get_RgsUsLst(uslst[0], uslst[1], uslst[2], uslst[3]);
    else
        selFull()->get_RgsUsLst(uslst[0], uslst[1]);
    Cbx_RgsMng_RmUsLst->setCurrentIndex(keep < Cbx_RgsMng_RmUsLst->count() ? keep : 0);
    showSide();
    fillScores();
}

void TDlgCsmCntManage::dRec_CmC_RgsUsUpd()
{
    reFresh_RgsUsList();
    m_waitButton = nullptr;
    answered(m_lang.USGP_MNY_OPEOK, false);
}

void TDlgCsmCntManage::doArrange()
{
    if (!selFull()) {
        m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const qint32 type = selFull()->zrcsmct_cttype;
    // The dialogs send moves through this callback, so they need no access to the host.
    const auto move = [this](const QString& cntid, qint32 from, qint32 to, const QStringList& ids) {
        m_host.csm_MoveRegistrants(cntid, from, to, ids);
    };
    // Takes the dialog as a generic argument, because the two classes are used in the same way:
    // the data has to be loaded before exec shows it.
    const auto run = [this](auto& dlg) {
        dlg.ini_AllData(selFull());
        return dlg.exec();
    };
    int result = 0;
    if (type == 14) {
        TDlgCmRgsUsOpeGpg dlg(m_lang, move, this);
        result = run(dlg);
    } else if (type >= 11 && type <= 13) {
        TDlgCmRgsUsOpeDb dlg(m_lang, move, this);
        result = run(dlg);
    }
    // Types 15 and 16 have no such dialog and keep the result 0, so no wait begins for them. A
    // dialog closed with another result does not start one either.
    if (result == 1)
        waitFor(nullptr);
}

// ---- exports ----

void TDlgCsmCntManage::doExport(bool spreadsheet)
{
    // Asked again although the menu entry is disabled without spreadsheet support, so a call by
    // another way ends with a message too.
    if (spreadsheet && !TLstvwToXLSUtil::can_DataToXLSF()) {
        m_host.csm_ShowMessage(m_lang.DTT_MSG_NOXLS);
        return;
    }
    QString proposed;
    TKQListTable registrants;
    // Owns the adapter around a list widget, while data merely points to it or to registrants.
    // Both live outside the branches because the file is written after them.
    std::unique_ptr<TKQListWidgetData> shown;
    const TKQListData* data = nullptr;
    if (dt_ope == 1) {
        // On failure the same string carries the reason instead of a file name, which is why it is
        // shown as a message.
        if (!TKQZRCsmConsoleRules::registrantsExportName(selFull(), proposed)) {
            m_host.csm_ShowMessage(proposed);
            return;
        }
        registrants.columns = {{m_lang.CAP_USNICK, 160}, {m_lang.CAP_USERID, 120}, {m_lang.ZRCSMCT_MNG_RGST, 80}};
        // Built from the full record and not from the page, so it covers all sides, leaves out
        // moves that were not sent, and uses the stored nick rather than the shortened one. Each
        // row adds the group the user belongs to.
        for (const TKQZRCsmCntUserInfo* u : selFull()->get_AllRgsUsLst())
            registrants.items.append({u->csmctuser_nick, {u->csmctuser_id, selFull()->get_GpNameWithRgsAsg(*u)}});
        data = &registrants;
    } else {
        QTreeWidget* view = dt_ope == 2 ? LstVw_UsScr : dt_ope == 3 ? LstVw_VtbIf_OpeRst : LstVw_VtbIf_His;
        const QString title = dt_ope == 2   ? m_lang.ZRCSMCT_MNG_USSC
                              : dt_ope == 3 ? m_lang.ZRCNT_PSOPE_LSTVSTBCAP
                                            : m_lang.ZRCSMCT_VTBINFO_HIS;
        // The exports from a page write what the list shows, so an empty list ends here before a
        // file name is asked for.
        if (view->topLevelItemCount() == 0) {
            m_host.csm_ShowMessage(m_lang.DTT_MSG_NODTT);
            return;
        }
        if (!selFull()) {
            m_host.csm_ShowMessage(m_lang.USGP_CNT_SCRDATALOSE);
            return;
        }
        proposed = TKQZRCsmConsoleRules::exportName(selFull()->zrcsmct_name, title);
        shown = std::make_unique<TKQListWidgetData>(view);
        data = shown.get();
    }
    const QString file = m_host.csm_SaveFileName(proposed, spreadsheet);
    if (file.isEmpty())
        return;
    // The old file is removed only after the user agrees. If he declines or the file cannot be
    // removed, the export ends and nothing is written.
    if (QFile::exists(file)) {
        if (m_host.csm_Ask(m_lang.CAP_SYSTIPSHEAD, m_lang.DTT_MSG_FRPSE, m_lang.CAP_OK, m_lang.CAP_CANCEL) != 1 ||
            !QFile::remove(file))
            return;
    }
    const int r =
        spreadsheet ? TLstvwToXLSUtil::LstvwDataToXLSFile(file, data) : TLstvwToXLSUtil::LstvwDataToTxtFile(file, data);
    // Both writers return 0 for success, but their other codes differ. For a spreadsheet 1 means
    // that the support is missing and the rest is a general error; the codes of the text writer
    // are turned into words by TKQZRCsmExport.
    if (r == 0)
        m_host.csm_ShowMessage(m_lang.MSG_OPE_OK);
    else if (spreadsheet)
        m_host.csm_ShowMessage(r == 1 ? m_lang.DTT_MSG_NOXLS : m_lang.DTT_MSG_XLSET);
    else
        m_host.csm_ShowMessage(QString(m_lang.ZRCSMCT_MSG_EXPFAIL).replace(QStringLiteral("%1%"), file) +
                               QLatin1Char('\n') + TKQZRCsmExport::textResultMsg(r));
}
