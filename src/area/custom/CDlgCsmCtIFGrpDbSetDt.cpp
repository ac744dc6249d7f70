/*
 * Shows a contest between two sides, red and blue, on five pages and turns clicks into checked
 * requests to the host. fillContest refills the pages from the contest record, while the doRec_
 * methods take the answers to requests and release the controls. The record is fetched through
 * csmcnt_obj() for each action and may be null, so handlers test it before use. Registering runs
 * from SBtn_BsIf_RgsClick through machineIdReady to info_Register; management actions go through
 * sendValidation or the limit dialog to info_Validate.
 */
#include "area/custom/CDlgCsmCtIFGrpDbSetDt.h"

#include "area/CDlgCsmCtMngUpdRgsLmt.h"
#include "area/custom/CDlgCmRwdIfGrp.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr qint32 kDlgId = 67;
// Width given to one registrant list. Two of them stand side by side, so the single pairings list
// gets twice this, 580.
constexpr int kListWidth = 290;

// Takes the text by value, so the dictionary's own string stays unchanged. The mark has a closing
// percent sign, which QString::arg would leave behind, hence the plain replace. An empty v simply
// removes the mark.
QString fill1(QString t, const QString& v)
{
    return t.replace(QStringLiteral("%1%"), v);
}

} // namespace

TDlgCsmCtIFGrpDbSetDt::TDlgCsmCtIFGrpDbSetDt(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent)
    : TDlgCsmCtIfGrpBase(host, more, kDlgId, parent)
{
    setObjectName(QStringLiteral("DlgCsmCtIFGrpDbSetDt"));
    const TKQGOLangDic& l = m_lang;
    set_S_Title(l.ZRCNT_INFOCAP + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_GRPDSDT_N + QStringLiteral(" 】"));
    // One shot of five seconds, started in machineIdReady once the registration program is
    // running. Timer1Timer then gives the registration controls back.
    Timer1.setSingleShot(true);
    Timer1.setInterval(5000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    buildFrame();

    // ---- page 1: basic information ----
    QWidget* p1 = addPage(l.ZRCSMCT_UIF_BASE);
    auto* g1 = new QGridLayout(p1);
    // row is the running grid row of the page. The builders and the increments move it on, so
    // inserting a field means keeping this order of calls and increments.
    int row = 0;
    buildBasicFields(p1, g1, row);
    Img_MngVd = label(p1, "Img_MngVd", QString());
    Img_MngVd->setFixedSize(24, 24);
    g1->addWidget(Img_MngVd, 0, 5);
    Edt_BsIf_SetA = field(p1, g1, row, 0, "Edt_BsIf_SetA", l.ZRCSMCT_DBSTNM_A);
    Edt_BsIf_SetB = field(p1, g1, row, 2, "Edt_BsIf_SetB", l.ZRCSMCT_DBSTNM_B);
    ++row;
    Edt_BsIf_UsLmtA = field(p1, g1, row, 0, "Edt_BsIf_UsLmtA", l.ZRCSMCT_USRGSLMT_CAP);
    Edt_BsIf_UsLmtB = field(p1, g1, row, 2, "Edt_BsIf_UsLmtB", l.ZRCSMCT_USRGSLMT_CAP);
    SBtn_BsIf_UsLmtA = detailButton(g1, Edt_BsIf_UsLmtA, "SBtn_BsIf_UsLmtA");
    SBtn_BsIf_UsLmtB = detailButton(g1, Edt_BsIf_UsLmtB, "SBtn_BsIf_UsLmtB");
    ++row;
    buildRuleFields(p1, g1, row);
    LbEdt_MaxNum = field(p1, g1, row, 0, "LbEdt_MaxNum", l.ZRCSMCT_CAP_MAXGCT, &Lbl_MaxNum);
    ++row;
    auto* rgs = new QWidget(p1);
    auto* rh = new QHBoxLayout(rgs);
    rh->setContentsMargins(0, 0, 0, 0);
    // Builds one coloured side choice. The button has no text of its own; the label beside it
    // carries the text and the colour, and the event filter makes a press on the label act on the
    // button. Both buttons share the parent rgs, which makes them mutually exclusive, so elsewhere
    // "1 is not checked" is read as side 2.
    const auto sideChoice = [&](QRadioButton*& r, QLabel*& lbl, const char* rname, const char* lname,
                                const char* colour) {
        r = new QRadioButton(rgs);
        r->setObjectName(QLatin1String(rname));
        lbl = label(rgs, lname, QString());
        lbl->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(colour)));
        lbl->installEventFilter(this);
        rh->addWidget(r);
        rh->addWidget(lbl);
        rh->addSpacing(12);
    };
    sideChoice(RBtn_Rgs_1, Lbl_Rgs_1, "RBtn_Rgs_1", "Lbl_Rgs_1", "red");
    sideChoice(RBtn_Rgs_2, Lbl_Rgs_2, "RBtn_Rgs_2", "Lbl_Rgs_2", "blue");
    rh->addStretch();
    SBtn_BsIf_Rgs = button(rgs, "SBtn_BsIf_Rgs", l.USGP_CNT_JNCNTSEL);
    rh->addWidget(SBtn_BsIf_Rgs);
    g1->addWidget(rgs, row, 0, 1, 6);
    g1->setRowStretch(row + 1, 1);
    connect(RBtn_Rgs_1, &QRadioButton::clicked, this, [this] { sideClicked(1); });
    connect(RBtn_Rgs_2, &QRadioButton::clicked, this, [this] { sideClicked(2); });
    connect(SBtn_BsIf_Rgs, &QToolButton::clicked, this, [this] { SBtn_BsIf_RgsClick(); });
    connect(SBtn_BsIf_UsLmtA, &QToolButton::clicked, this, [this] { doShowDlg_RgsLmt(0); });
    connect(SBtn_BsIf_UsLmtB, &QToolButton::clicked, this, [this] { doShowDlg_RgsLmt(1); });

    // ---- page 2: funds ----
    QWidget* p2 = addPage(l.ZRCSMCT_UIF_FUND);
    auto* g2 = new QGridLayout(p2);
    row = 0;
    // The empty value strips the mark from the caption, since no name is put into it here.
    QString ownWin = fill1(l.ZRCSMCT_OWRGMNYDT_CAP, QString()) + QStringLiteral(" : ");
    buildFundsTop(p2, g2, row, ownWin);
    Lbl_FdIf_IjtIfSetA = label(Pnl_TshBs_22, "Lbl_FdIf_IjtIfSetA", QString());
    Lbl_FdIf_IjtIfSetB = label(Pnl_TshBs_22, "Lbl_FdIf_IjtIfSetB", QString());
    Lbl_FdIf_IjtIfSetA->setStyleSheet(QStringLiteral("color: red;"));
    Lbl_FdIf_IjtIfSetB->setStyleSheet(QStringLiteral("color: blue;"));
    // The helper returns the widgets it made as one struct. They are kept in members because
    // reFresh_IjtInfo refills the lists and sums later.
    const TTwoLists two = buildTwoInjectionLists(Lbl_FdIf_IjtIfSetA, Lbl_FdIf_IjtIfSetB);
    LstVw_FdIf_IjtIfSetA = two.listA;
    LstVw_FdIf_IjtIfSetB = two.listB;
    Lbl_JtMnySum_A = two.sumA;
    Lbl_JtMnySum_B = two.sumB;
    Lbl_FdIf_IJtCut = two.cutLabel;
    g2->setRowStretch(row - 1, 1);
    connect(SBtn_FdIf_RwdClrIf, &QToolButton::clicked, this, [this] { SBtn_FdIf_RwdClrIfClick(); });

    // ---- page 3: registrants ----
    QWidget* p3 = addPage(l.ZRCSMCT_UIF_USER);
    auto* g3 = new QGridLayout(p3);
    Lbl_UsIf_RgsLstA = label(p3, "Lbl_UsIf_RgsLstA", QString());
    Lbl_UsIf_RgsLstB = label(p3, "Lbl_UsIf_RgsLstB", QString());
    Lbl_UsIf_RgsLstA->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Lbl_UsIf_RgsLstB->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    LstVw_UsIf_RgsLstA = listView(p3, "LstVw_UsIf_RgsLstA", TKQZRCsmListViews::lvRgsUs, kListWidth);
    LstVw_UsIf_RgsLstB = listView(p3, "LstVw_UsIf_RgsLstB", TKQZRCsmListViews::lvRgsUs, kListWidth);
    Lbl_UsTotal_1 = label(p3, "Lbl_UsTotal_1", QString());
    Lbl_UsTotal_2 = label(p3, "Lbl_UsTotal_2", QString());
    g3->addWidget(Lbl_UsIf_RgsLstA, 0, 0);
    g3->addWidget(Lbl_UsIf_RgsLstB, 0, 1);
    g3->addWidget(LstVw_UsIf_RgsLstA, 1, 0);
    g3->addWidget(LstVw_UsIf_RgsLstB, 1, 1);
    g3->addWidget(Lbl_UsTotal_1, 2, 0);
    g3->addWidget(Lbl_UsTotal_2, 2, 1);
    // The code given to an export button is the target that doDtOut tests, so a new button needs a
    // matching branch there.
    g3->addWidget(exportButton(p3, "SBtn_DtOut_RgsUs", DtRgsUs), 3, 1, Qt::AlignRight);

    // ---- page 4: pairings ----
    QWidget* p4 = addPage(l.ZRCSMCT_VTBINFO_CAP);
    auto* v4 = new QVBoxLayout(p4);
    LstVw_VtbIf = listView(p4, "LstVw_VtbIf", TKQZRCsmListViews::lvVtbIf, 2 * kListWidth, true);
    mng_checkLists << LstVw_VtbIf;
    v4->addWidget(LstVw_VtbIf, 1);
    SLbl_CtResult = resultLabel(p4);
    v4->addWidget(SLbl_CtResult);
    auto* bottom = new QHBoxLayout;
    Pnl_HsVtbRmMng = roomDeletePanel(p4, "Pnl_HsVtbRmMng", "ChkBx_GmVtSelAll_Hs", "SBtn_RmDel_Hs", LstVw_VtbIf,
                                     ChkBx_GmVtSelAll_Hs, SBtn_RmDel_Hs);
    mng_only << Pnl_HsVtbRmMng;
    bottom->addWidget(Pnl_HsVtbRmMng);
    bottom->addStretch();
    bottom->addWidget(exportButton(p4, "SBtn_DtOut_Vtb", DtHisVtb));
    v4->addLayout(bottom);

    // ---- page 5: management ----
    QWidget* p5 = addMngPage();
    QGridLayout* extra = buildManagement(p5, true, 2);
    SBtn_Mng_EdRgs = button(TbSht_MngBase, "SBtn_Mng_EdRgs", l.ZRCSMCT_MNG_EDRGLT);
    SBtn_Mng_ToVd = button(TbSht_MngBase, "SBtn_Mng_ToVd", l.ZRCSMCT_MNG_CTTOVD);
    SBtn_Mng_VdOk = button(TbSht_MngBase, "SBtn_Mng_VdOk", l.ZRCSMCT_MNG_CTTOOK);
    extra->addWidget(SBtn_Mng_EdRgs, 0, 1);
    extra->addWidget(SBtn_Mng_ToVd, 0, 2);
    extra->addWidget(SBtn_Mng_VdOk, 0, 3);
    connect(SBtn_Mng_EdRgs, &QToolButton::clicked, this, [this] { SBtn_Mng_EdRgsClick(); });
    connect(SBtn_Mng_ToVd, &QToolButton::clicked, this, [this] { SBtn_Mng_ToVdClick(); });
    connect(SBtn_Mng_VdOk, &QToolButton::clicked, this, [this] { SBtn_Mng_VdOkClick(); });
    // Sends 1 if the first button of RBtn_MURgs is checked and otherwise 2. first() requires the
    // list to be non-empty by the time this is clicked.
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this,
            [this] { doSnd_Mng_URgsOpe(RBtn_MURgs.first()->isChecked() ? 1 : 2); });
    addLeftTail();
    resize(820, 590);
}

// Makes the side labels behave like the text of their radio buttons. setChecked does not emit
// clicked, so sideClicked has to be called by hand. The press is still passed on to the base
// class, and a disabled button makes its label inert.
bool TDlgCsmCtIFGrpDbSetDt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Lbl_Rgs_1 && RBtn_Rgs_1->isEnabled()) {
            RBtn_Rgs_1->setChecked(true);
            sideClicked(1);
        } else if (watched == Lbl_Rgs_2 && RBtn_Rgs_2->isEnabled()) {
            RBtn_Rgs_2->setChecked(true);
            sideClicked(2);
        }
    }
    return TDlgCsmCtIfGrpBase::eventFilter(watched, event);
}

// A tick left over from an earlier showing is cancelled before the base class handles the event.
void TDlgCsmCtIFGrpDbSetDt::showEvent(QShowEvent* event)
{
    is_doNmCtOver = false;
    Timer1.stop();
    TDlgCsmCtIfGrpBase::showEvent(event);
}

void TDlgCsmCtIFGrpDbSetDt::closeEvent(QCloseEvent* event)
{
    // Without this a pending tick could still run Timer1Timer and put a closed window on top.
    Timer1.stop();
    TDlgCsmCtIfGrpBase::closeEvent(event);
}

// Draws the mark for states 1 and 2 and hides it for any other value, so 0 shows nothing.
void TDlgCsmCtIFGrpDbSetDt::setMngVdImg(const TKQZRCsmCntClrInfo& c)
{
    // A round mark: green once counted for subsidy, gold once paid.
    if (c.zrcsmct_mngvdst != 1 && c.zrcsmct_mngvdst != 2) {
        Img_MngVd->setVisible(false);
        return;
    }
    QPixmap pm(22, 22);
    // A new QPixmap has undefined content. The circle covers 20 of the 22 pixels and leaves a
    // margin of one on each side for the smoothed edge.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(c.zrcsmct_mngvdst == 1 ? QColor(40, 160, 60) : QColor(220, 170, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 20, 20);
    p.setPen(QPen(Qt::white, 2.5));
    p.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(10, 15), QPointF(16, 7)}));
    // The painter must let go of the pixmap before the label takes a copy of it.
    p.end();
    Img_MngVd->setPixmap(pm);
    Img_MngVd->setToolTip(c.zrcsmct_mngvdst == 1 ? m_lang.ZRCSMCT_MNG_CTTOVD : m_lang.ZRCSMCT_MNG_CTTOOK);
    Img_MngVd->setVisible(true);
}

// gdbPage works out the texts, visibility and enabled states for the page from the record and the
// base data; this method mostly copies them into the controls. It also runs on a refresh, so
// whatever is set here replaces what the user had chosen or typed.
void TDlgCsmCtIFGrpDbSetDt::fillContest(const TKQZRCsmCntClrInfo& c)
{
    const TKQZRCsmGrpInfoRules::TGdbPage p = TKQZRCsmGrpInfoRules::gdbPage(c, m_host.info_Base(cnt_seqid), m_lang);
    fillShared(c, p);
    setMngVdImg(c);
    Edt_BsIf_SetA->setText(p.sideName[0]);
    Edt_BsIf_SetB->setText(p.sideName[1]);
    Edt_BsIf_UsLmtA->setText(p.limit[0]);
    Edt_BsIf_UsLmtB->setText(p.limit[1]);
    SBtn_BsIf_UsLmtA->setVisible(p.limitDetails[0]);
    SBtn_BsIf_UsLmtB->setVisible(p.limitDetails[1]);
    LbEdt_MaxNum->setText(p.maxTables);
    LbEdt_MaxNum->setVisible(p.maxTablesVisible);
    Lbl_MaxNum->setVisible(p.maxTablesVisible);
    Lbl_Rgs_1->setText(p.rgsLabel[0]);
    Lbl_Rgs_2->setText(p.rgsLabel[1]);
    // The choice is locked or released before the rule's own side is checked. setChecked emits no
    // clicked signal, so sideClicked does not run and the register button takes its state from p.
    set_RgsSelEnabled(p.sideChoice);
    (p.checkedSide == 1 ? RBtn_Rgs_1 : RBtn_Rgs_2)->setChecked(true);
    SBtn_BsIf_Rgs->setEnabled(p.registerBtn);

    fillFundsTop(p);
    // addItems appends, so the old entries must go first or they would double with each refresh.
    CBx_FdIf_IjtSet->clear();
    CBx_FdIf_IjtSet->addItems(p.injectItems);
    // A braced list needs a single element type, hence the casts to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(CBx_FdIf_IjtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                       static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setVisible(p.injectControls);
    Lbl_FdIf_IJtCut->setVisible(p.injectControls);
    // Each refill sets the amount back to 0, so a sum typed for one contest cannot carry over to
    // the next.
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    SBtn_FdIf_IJtMny->setEnabled(p.injectBtn);
    Lbl_FdIf_IjtIfSetA->setText(p.injectTitle[0]);
    Lbl_FdIf_IjtIfSetB->setText(p.injectTitle[1]);
    reFresh_IjtInfo();

    // The lists hold pointers to registrants, split by side, and are used only within this call.
    // Their sizes also give the totals below.
    QList<const TKQZRCsmCntUserInfo*> a, b;
    c.get_RgsUsLst(a, b);
    Lbl_UsIf_RgsLstA->setText(p.rgsTitle[0]);
    Lbl_UsIf_RgsLstB->setText(p.rgsTitle[1]);
    fillRgsUs(LstVw_UsIf_RgsLstA, a);
    fillRgsUs(LstVw_UsIf_RgsLstB, b);
    Lbl_UsTotal_1->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") + QString::number(a.size()));
    Lbl_UsTotal_2->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") + QString::number(b.size()));

    // Puts the entries of zrcsmct_hisvtlist first and those of zrcsmct_nowvtlist after them; with
    // 3 and 2 entries the list gets 5 pointers, the last two from the second. They point into the
    // record, so they are good only while it is unchanged.
    QList<const TKQZRCntUsVsTableInfo*> games;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_hisvtlist)
        games << &e;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_nowvtlist)
        games << &e;
    fillVtb(LstVw_VtbIf, games);
    // The rows have just been replaced, so an old "select all" tick would no longer describe them.
    ChkBx_GmVtSelAll_Hs->setChecked(false);

    fillMng(p.mng);
    setMarkNames({p.sideName[0], p.sideName[1]});
    // Comes after fillMng, so the three validation buttons end in the state computed from the
    // record.
    to_SetMngVdBtns();
}

// Recomputes just the three validation flags in m_mng and applies them. It is separate from
// fillContest so that an answer which changes the contest's state can update these buttons without
// a full refill. With no record they keep their state.
void TDlgCsmCtIFGrpDbSetDt::to_SetMngVdBtns()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c)
        return;
    TKQZRCsmGrpInfoRules::setMngVdBtns(*c, m_mng);
    SBtn_Mng_EdRgs->setEnabled(m_mng.edRgs);
    SBtn_Mng_ToVd->setEnabled(m_mng.toVd);
    SBtn_Mng_VdOk->setEnabled(m_mng.vdOk);
}

// Buttons and labels are switched together, so a label looks as inactive as its button. The
// register button is not included, and callers set it separately.
void TDlgCsmCtIFGrpDbSetDt::set_RgsSelEnabled(bool isenb)
{
    for (QWidget* w : {static_cast<QWidget*>(RBtn_Rgs_1), static_cast<QWidget*>(RBtn_Rgs_2),
                       static_cast<QWidget*>(Lbl_Rgs_1), static_cast<QWidget*>(Lbl_Rgs_2)})
        w->setEnabled(isenb);
}

void TDlgCsmCtIFGrpDbSetDt::reFresh_IjtInfo()
{
    fillSideInjections(LstVw_FdIf_IjtIfSetA, LstVw_FdIf_IjtIfSetB, Lbl_JtMnySum_A, Lbl_JtMnySum_B);
}

// Injections and registrants are named by list kind and left to exportModel, while the pairings
// are taken from the list view itself and need a loaded record. An unknown target does nothing.
void TDlgCsmCtIFGrpDbSetDt::doDtOut(int target, bool sheet)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (target == DtIjtIf)
        exportModel(TKQZRCsmExportList::Injections, sheet);
    else if (target == DtRgsUs)
        exportModel(TKQZRCsmExportList::ContestUsers, sheet);
    else if (target == DtHisVtb && c)
        exportView(LstVw_VtbIf, m_lang.ZRCNT_PSOPE_LSTVSTBCAP, sheet);
}

void TDlgCsmCtIFGrpDbSetDt::sideClicked(int side)
{
    // Whether registering is possible depends on the side, so the button is judged afresh with
    // each choice.
    if (const TKQZRCsmCntClrInfo* c = csmcnt_obj())
        SBtn_BsIf_Rgs->setEnabled(TKQZRCsmGrpInfoRules::gdbCanRegister(*c, side));
}

// Decides whether the registration may be sent now; only rsSend returns true. The other outcomes
// return false in one of two ways: by break, where the button is judged again at the end, or
// directly, where everything stays locked until Timer1 fires.
bool TDlgCsmCtIFGrpDbSetDt::machineIdReady(const TKQZRCsmCntClrInfo& c)
{
    QString msg;
    // The machine id is asked for only in state 1. In other states gdbRgsStep gets 0 and an empty
    // message.
    const int hd = c.zrcsmct_mngvdst == 1 ? m_more.info_MachineId(msg) : 0;
    switch (TKQZRCsmGrpInfoRules::gdbRgsStep(c.zrcsmct_mngvdst, hd, msg)) {
    case TKQZRCsmGrpInfoRules::rsSend:
        return true;
    case TKQZRCsmGrpInfoRules::rsShow:
        Show_NPMsgDlg(msg);
        break;
    case TKQZRCsmGrpInfoRules::rsAsk:
        // Any answer but 1 counts as a refusal, is reported to the host and ends the attempt.
        if (Show_NPSelDlg(msg) != 1) {
            m_more.info_RefuseIdProgram();
            break;
        }
        if (!m_more.info_StartIdProgram(this)) {
            // No registration program beside the client: say so here.
            const QString missing = TKQZRCsmGrpInfoRules::rgsProgramMissingText(m_lang);
            Lbl_SysIf->setText(missing);
            Show_NPMsgDlg(missing);
            break;
        }
        // The program is running, so the choice and the button stay locked for five seconds to
        // prevent a second start. Dropping stay-on-top lets its window come in front of this one.
        // The early return matters: a break would enable the button again at once.
        set_RgsSelEnabled(false);
        SBtn_BsIf_Rgs->setEnabled(false);
        setStayOnTop(false);
        Timer1.start();
        return false;
    case TKQZRCsmGrpInfoRules::rsNothing:
        break;
    }
    // Reached after a message, a refusal, a missing program or rsNothing. It undoes the disabling
    // done at the start of SBtn_BsIf_RgsClick if the side still allows registering.
    SBtn_BsIf_Rgs->setEnabled(TKQZRCsmGrpInfoRules::gdbCanRegister(c, RBtn_Rgs_1->isChecked() ? 1 : 2));
    return false;
}

// Checks in order: record, contest rules for the side, balance, machine id. The request goes out
// only when all pass.
void TDlgCsmCtIFGrpDbSetDt::SBtn_BsIf_RgsClick()
{
    // Disabled before anything else, so a second click during the checks or their message boxes
    // cannot start another registration.
    SBtn_BsIf_Rgs->setEnabled(false);
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const qint32 side = RBtn_Rgs_1->isChecked() ? 1 : 2;
    QString err;
    if (!c->chk_ToRgsCsmct(side, err)) {
        Show_NPMsgDlg(err);
        return;
    }
    const TKQGoUserInfo* me = m_host.info_User();
    // A missing user is treated like too little money. The fee itself is enough: with a fee of
    // 500, a balance of 500 passes and 499 brings up the offer to buy.
    if (!me || me->omny_copp < c->zrcsmct_rstfee) {
        Show_SugBuyMnyDlg(fill1(m_lang.ZRCSMCT_RLM_NOMONY, TKQGoUtils::to_splitMoneyStr(qint64(c->zrcsmct_rstfee))));
        // The button returns here so that the user can try again after topping up.
        SBtn_BsIf_Rgs->setEnabled(true);
        return;
    }
    if (!machineIdReady(*c))
        return;
    // The side stays fixed while the request is under way; an error answer or the next fillContest
    // releases it.
    set_RgsSelEnabled(false);
    setCtrlSk_Enb(true, m_lang.CAP_WAITMSG_DATAUPD);
    m_host.info_Register(cnt_seqid, side);
}

void TDlgCsmCtIFGrpDbSetDt::Timer1Timer()
{
    Timer1.stop();
    setStayOnTop(true);
    set_RgsSelEnabled(true);
    // The side is judged again instead of simply enabling the button, because the record may have
    // changed or gone during the wait.
    if (const TKQZRCsmCntClrInfo* c = csmcnt_obj())
        SBtn_BsIf_Rgs->setEnabled(TKQZRCsmGrpInfoRules::gdbCanRegister(*c, RBtn_Rgs_1->isChecked() ? 1 : 2));
}

// Releases the registration controls first and refreshes the contest last, so the refresh can
// correct the button from current data.
void TDlgCsmCtIFGrpDbSetDt::doRec_AppRgsCtErr(qint32 errcode)
{
    set_RgsSelEnabled(true);
    SBtn_BsIf_Rgs->setEnabled(true);
    const QString err = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode);
    // A text shorter than two characters counts as no message; then only the general failure
    // appears in the status line and no box opens.
    if (err.size() < 2) {
        setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
    } else {
        setCtrlSk_Enb(true, err);
        Show_NPMsgDlg(err);
    }
    doRefresh_SelCnt();
    emit shown();
}

void TDlgCsmCtIFGrpDbSetDt::doRec_Mng_CtPreDelOk(const QString& cntid, const QString& predelnote)
{
    // The base class handles the answer first, and the validation buttons are computed from what
    // it leaves.
    TDlgCsmCtIfGrpBase::doRec_Mng_CtPreDelOk(cntid, predelnote);
    to_SetMngVdBtns();
}

void TDlgCsmCtIFGrpDbSetDt::doRec_Mng_CtVdOk(const QString& cntid)
{
    // An answer can arrive after the user has moved to another contest, so one for a different id
    // is ignored.
    if (!TKQZRCsmInfoRules::showsContest(cnt_seqid, cntid))
        return;
    setCtrlSk_Enb(true, m_lang.MSG_VRGMINFOUPOK);
    Show_NPMsgDlg(m_lang.MSG_VRGMINFOUPOK);
    // The contest's state decides both the buttons and the round mark, so both are redrawn after a
    // success.
    to_SetMngVdBtns();
    if (const TKQZRCsmCntClrInfo* c = csmcnt_obj())
        setMngVdImg(*c);
    emit shown();
}

void TDlgCsmCtIFGrpDbSetDt::doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode)
{
    if (!TKQZRCsmInfoRules::showsContest(cnt_seqid, cntid))
        return;
    // Releases the controls that the sender locked; without it they would stay locked after a
    // failure.
    setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
    Show_NPMsgDlg(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
    emit shown();
}

// Opens the dialog for editing the group limits. The user must manage the contest, and the record
// must exist and permit the change; otherwise the reason is shown.
void TDlgCsmCtIFGrpDbSetDt::SBtn_Mng_EdRgsClick()
{
    if (!isContestManager())
        return;
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    QString err;
    if (!c->mngvd_CanEdRgs(err)) {
        Show_NPMsgDlg(err);
        return;
    }
    // The dialog reaches the host only through these two callbacks. They capture this, which is
    // fine because the dialog is modal and ends before this method returns.
    TDlgCsmCtMngUpdRgsLmt::THost h;
    h.groupName = [this](qint32 gpid) { return m_more.info_GroupName(gpid); };
    h.send = [this](const QString& id, qint32 mark, const QList<qint32>& gpids) {
        m_more.info_Validate(id, mark, gpids);
    };
    TDlgCsmCtMngUpdRgsLmt dlg(m_lang, std::move(h), this);
    // value() gives an empty name when the list is shorter than two, where at() would fail.
    const QString s1 = c->zrcsmct_gpnmlist.value(0), s2 = c->zrcsmct_gpnmlist.value(1);
    qint32 g1 = 0, g2 = 0;
    // With stored limits the dialog starts from both group ids and their names; otherwise it gets
    // only the contest and the side names.
    if (c->mngvd_GetRgsLmt(g1, g2))
        dlg.ini_Data(c->zrcsmct_mngvdst, c->zrcsmct_seqid, c->zrcsmct_name, s1, s2, m_more.info_GroupName(g1),
                     m_more.info_GroupName(g2), g1, g2);
    else
        dlg.ini_Data(c->zrcsmct_mngvdst, c->zrcsmct_seqid, c->zrcsmct_name, s1, s2);
    dlg.setStayOnTop(true);
    centreOnScreen(&dlg);
    // Result 1 locks the controls until doRec_Mng_CtVdOk or doRec_Mng_CtVdErr answers; any other
    // result leaves them usable.
    if (dlg.exec() == 1)
        setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
}

void TDlgCsmCtIFGrpDbSetDt::SBtn_Mng_ToVdClick()
{
    sendValidation(1);
}

void TDlgCsmCtIFGrpDbSetDt::SBtn_Mng_VdOkClick()
{
    sendValidation(2);
}

// Shared path of both validation buttons. The mark selects the matching check and is also what the
// host receives.
void TDlgCsmCtIFGrpDbSetDt::sendValidation(qint32 mark)
{
    if (!isContestManager())
        return;
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // 1 counts the contest for subsidy, 2 pays the subsidy.
    QString err;
    if (!(mark == 1 ? c->mngvd_CanVd(err) : c->mngvd_CanSdRwd(err))) {
        // The condition groups as (mark == 2 and short text). So mark 2 with an empty reason shows
        // the general failure text, while mark 1 shows err as it is.
        Show_NPMsgDlg(mark == 2 && err.size() < 2 ? m_lang.USGP_MNY_OPEFAIL : err);
        return;
    }
    // Locked before sending, so that an answer arriving during the call is not followed by a late
    // lock.
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    m_more.info_Validate(cnt_seqid, mark, {});
}

void TDlgCsmCtIFGrpDbSetDt::SBtn_FdIf_RwdClrIfClick()
{
    // The template argument picks the popup type, and the lambda fills it. It passes a pointer
    // into the record, not a copy, so the record must stay in place while the popup uses it.
    showRewardPopup<TDlgCmRwdIfGdp>([](TDlgCmRwdIfGdp& dlg, const TKQZRCsmCntClrInfo& c) {
        dlg.set_RwdInfo(c.zrcsmct_chstype, &c.zrcsmct_rwdmng);
    });
}
