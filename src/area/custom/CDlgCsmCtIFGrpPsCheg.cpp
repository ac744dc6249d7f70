/*
 * Builds and fills the dialog of a relay contest whose widgets come in groups of four, one group
 * per team. The constructor creates the pages and wires the buttons once; fillContest then writes
 * a contest record into them, with texts and visibility flags worked out by gpgPage. Widget arrays
 * and boxes count teams from 0, while requests and marks count them from 1, so the code adds one
 * where the two meet. The funds page draws from the shared lists in jtst, which reFresh_IjtInfo
 * must refill before to_ShowJtMnyList_CbxSel shows one of them.
 */
#include "area/custom/CDlgCsmCtIFGrpPsCheg.h"

#include "area/custom/CDlgCmRwdIfGrp.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr qint32 kDlgId = 68;
constexpr int kListWidth = 290;
// Indexed by team like the widget arrays, so a team keeps its colour on the basic page and in the
// registrant titles: index 2 is green in both places.
const char* const kTeamColours[4] = {"red", "blue", "green", "purple"};

// The template is taken by value, so the replacement works on a copy of the caller's text. An
// empty value simply removes the marker, which is how the funds caption uses it.
QString fill1(QString t, const QString& v)
{
    return t.replace(QStringLiteral("%1%"), v);
}

// Turns a team index into the letter that ends an object name: stem Edt_BsIf_Set with index 2
// gives Edt_BsIf_SetC. Callers take constData() of the temporary result, so that pointer lasts
// only until the end of the calling statement.
QByteArray nameOf(const char* stem, int i)
{
    return QByteArray(stem) + char('A' + i);
}

} // namespace

// fillContest uses the widget pointers without null checks, so whatever it writes to must have
// been created here first.
TDlgCsmCtIFGrpPsCheg::TDlgCsmCtIFGrpPsCheg(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent)
    : TDlgCsmCtIfGrpBase(host, more, kDlgId, parent)
{
    setObjectName(QStringLiteral("DlgCsmCtIFGrpPsCheg"));
    const TKQGOLangDic& l = m_lang;
    set_S_Title(l.ZRCNT_INFOCAP + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_GRPPCHG_N + QStringLiteral(" 】"));
    buildFrame();

    // ---- page 1: basic information, four team blocks ----
    QWidget* p1 = addPage(l.ZRCSMCT_UIF_BASE);
    auto* g1 = new QGridLayout(p1);
    int row = 0;
    buildBasicFields(p1, g1, row);
    const QString teamKeys[4] = {l.ZRCSMCT_GPCHGGP_1, l.ZRCSMCT_GPCHGGP_2, l.ZRCSMCT_GPCHGGP_3, l.ZRCSMCT_GPCHGGP_4};
    for (int i = 0; i < 4; ++i) {
        // Lays the teams out two by two, with two grid rows and two grid columns for a block. Team
        // index 3 lands at row + 2, column 2, and its limit goes one row below at row + 3.
        const int r = row + (i / 2) * 2, col = (i % 2) * 2;
        Edt_BsIf_Set[i] = field(p1, g1, r, col, nameOf("Edt_BsIf_Set", i).constData(), teamKeys[i], &Lbl_BsIf_Set[i]);
        Lbl_BsIf_Set[i]->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kTeamColours[i])));
        Edt_BsIf_UsLmt[i] = field(p1, g1, r + 1, col, nameOf("Edt_BsIf_UsLmt", i).constData(), l.ZRCSMCT_USRGSLMT_CAP,
                                  &Lbl_BsIf_UsLmt[i]);
        // Every team's detail button reads the dictionary's caption.
        SBtn_BsIf_UsLmt[i] = detailButton(g1, Edt_BsIf_UsLmt[i], nameOf("SBtn_BsIf_UsLmt", i).constData());
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(SBtn_BsIf_UsLmt[i], &QToolButton::clicked, this, [this, i] { doShowDlg_RgsLmt(i); });
    }
    // Four teams in two lines of blocks, each block two rows high, have used four grid rows.
    row += 4;
    buildRuleFields(p1, g1, row);
    auto* rgs = new QWidget(p1);
    auto* rh = new QHBoxLayout(rgs);
    rh->setContentsMargins(0, 0, 0, 0);
    Cbx_BsIf_RgSet = new QComboBox(rgs);
    Cbx_BsIf_RgSet->setObjectName(QStringLiteral("Cbx_BsIf_RgSet"));
    QFont big = Cbx_BsIf_RgSet->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    Cbx_BsIf_RgSet->setFont(big);
    Cbx_BsIf_RgSet->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Cbx_BsIf_RgSet->setMinimumWidth(300);
    SBtn_BsIf_Rgs = button(rgs, "SBtn_BsIf_Rgs", l.USGP_CNT_JNCNTSEL);
    rh->addStretch();
    rh->addWidget(Cbx_BsIf_RgSet);
    rh->addWidget(SBtn_BsIf_Rgs);
    g1->addWidget(rgs, row, 0, 1, 5);
    g1->setRowStretch(row + 1, 1);
    // This signal comes from a choice made by the user and not from setCurrentIndex, so the button
    // state that fillContest sets stays untouched while the box is refilled. Box index 0 stands
    // for team 1, hence the added one.
    connect(Cbx_BsIf_RgSet, &QComboBox::activated, this, [this](int idx) {
        if (const TKQZRCsmCntClrInfo* c = csmcnt_obj())
            SBtn_BsIf_Rgs->setEnabled(c->can_RgsCsmCt(idx + 1));
    });
    connect(SBtn_BsIf_Rgs, &QToolButton::clicked, this, [this] { doSnd_AppRgsCt(Cbx_BsIf_RgSet->currentIndex() + 1); });

    // ---- page 2: funds, two lists each showing the team of its box ----
    QWidget* p2 = addPage(l.ZRCSMCT_UIF_FUND);
    auto* g2 = new QGridLayout(p2);
    row = 0;
    buildFundsTop(p2, g2, row, fill1(l.ZRCSMCT_OWRGMNYDT_CAP, QString()) + QStringLiteral(" : "));
    CBx_FdIf_IjtIfSetA = new QComboBox(Pnl_TshBs_22);
    CBx_FdIf_IjtIfSetA->setObjectName(QStringLiteral("CBx_FdIf_IjtIfSetA"));
    CBx_FdIf_IjtIfSetB = new QComboBox(Pnl_TshBs_22);
    CBx_FdIf_IjtIfSetB->setObjectName(QStringLiteral("CBx_FdIf_IjtIfSetB"));
    const TTwoLists two = buildTwoInjectionLists(CBx_FdIf_IjtIfSetA, CBx_FdIf_IjtIfSetB);
    LstVw_FdIf_IjtIfSetA = two.listA;
    LstVw_FdIf_IjtIfSetB = two.listB;
    Lbl_JtMnySum_A = two.sumA;
    Lbl_JtMnySum_B = two.sumB;
    Lbl_FdIf_IJtCut = two.cutLabel;
    g2->setRowStretch(row - 1, 1);
    // Unlike the signal of the registration box, this one also fires when code clears and refills
    // the box. While isdo_cbxijtsh is false the handler does nothing; otherwise it would draw from
    // jtst, which at that moment still holds the pointers gathered by the previous fill.
    connect(CBx_FdIf_IjtIfSetA, &QComboBox::currentIndexChanged, this, [this](int idx) {
        if (isdo_cbxijtsh)
            to_ShowJtMnyList_CbxSel(idx, LstVw_FdIf_IjtIfSetA, Lbl_JtMnySum_A);
    });
    connect(CBx_FdIf_IjtIfSetB, &QComboBox::currentIndexChanged, this, [this](int idx) {
        if (isdo_cbxijtsh)
            to_ShowJtMnyList_CbxSel(idx, LstVw_FdIf_IjtIfSetB, Lbl_JtMnySum_B);
    });
    connect(SBtn_FdIf_RwdClrIf, &QToolButton::clicked, this, [this] { SBtn_FdIf_RwdClrIfClick(); });

    // ---- page 3: four registrant lists and the relay order ----
    QWidget* p3 = addPage(l.ZRCSMCT_UIF_USER);
    auto* v3 = new QVBoxLayout(p3);
    // The first row takes lists A and B, the second C and D. The two layouts have no owner until
    // addLayout hands them to v3 below.
    QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QWidget(p3);
        auto* bv = new QVBoxLayout(box);
        bv->setContentsMargins(0, 0, 0, 0);
        Lbl_UsIf_RgsLst[i] = label(box, nameOf("Lbl_UsIf_RgsLst", i).constData(), QString());
        Lbl_UsIf_RgsLst[i]->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(kTeamColours[i])));
        LstVw_UsIf_RgsLst[i] =
            listView(box, nameOf("LstVw_UsIf_RgsLst", i).constData(), TKQZRCsmListViews::lvRgsUs, kListWidth);
        bv->addWidget(Lbl_UsIf_RgsLst[i]);
        bv->addWidget(LstVw_UsIf_RgsLst[i], 1);
        rows[i / 2]->addWidget(box, 1);
        // Lists C and D go with their box: two teams give lists A and B their place.
        if (i >= 2)
            m_lowerLists[i - 2] = box;
    }
    v3->addLayout(rows[0]);
    v3->addLayout(rows[1]);
    auto* h3 = new QHBoxLayout;
    SLbl_SetOrder = label(p3, "SLbl_SetOrder", QString());
    SLbl_SetOrder->setStyleSheet(QStringLiteral("color: rgb(200,0,0); font-weight: bold;"));
    SLbl_SetOrder->setWordWrap(true);
    h3->addWidget(SLbl_SetOrder, 1);
    h3->addWidget(exportButton(p3, "SBtn_DtOut_RgsUs", DtRgsUs), 0, Qt::AlignBottom);
    v3->addLayout(h3);
    v3->addStretch();

    // ---- page 4: current and past pairings ----
    QWidget* p4 = addPage(l.ZRCSMCT_VTBINFO_CAP);
    auto* v4 = new QVBoxLayout(p4);
    Lbl_VtbIf_Now = label(p4, "Lbl_VtbIf_Now", l.ZRCSMCT_VTBINFO_NOW);
    LstVw_VtbIf_Now = listView(p4, "LstVw_VtbIf_Now", TKQZRCsmListViews::lvVtbIf, 2 * kListWidth);
    Lbl_VtbIf_His = label(p4, "Lbl_VtbIf_His", l.ZRCSMCT_VTBINFO_HIS);
    LstVw_VtbIf_His = listView(p4, "LstVw_VtbIf_His", TKQZRCsmListViews::lvVtbIf, 2 * kListWidth, true);
    mng_checkLists << LstVw_VtbIf_His;
    v4->addWidget(Lbl_VtbIf_Now);
    v4->addWidget(LstVw_VtbIf_Now, 1);
    v4->addWidget(Lbl_VtbIf_His);
    v4->addWidget(LstVw_VtbIf_His, 1);
    SLbl_CtResult = resultLabel(p4);
    v4->addWidget(SLbl_CtResult);
    auto* bottom = new QHBoxLayout;
    ChkBx_GmVtSelAll = selectAll(p4, "ChkBx_GmVtSelAll", LstVw_VtbIf_His);
    SBtn_DelRoom = button(p4, "SBtn_DelRoom", l.CAP_RMNOSV);
    mng_only << ChkBx_GmVtSelAll << SBtn_DelRoom;
    bottom->addWidget(ChkBx_GmVtSelAll);
    bottom->addWidget(SBtn_DelRoom);
    bottom->addStretch();
    bottom->addWidget(exportButton(p4, "SBtn_DtOut_Vtb", DtHisVtb));
    v4->addLayout(bottom);
    // Removal is given the list of past pairings alone, so rows of the current list do not reach
    // it.
    connect(SBtn_DelRoom, &QToolButton::clicked, this, [this] { doSnd_Mng_RmDel(LstVw_VtbIf_His); });

    // ---- management: no end-normally, four team marks ----
    QWidget* p5 = addMngPage();
    buildManagement(p5, false, 4);
    // The four button states are gathered into an array and gpgMarkTeam turns them into the team
    // for the request. The loop relies on RBtn_MURgs holding four buttons, the number passed to
    // buildManagement above.
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this, [this] {
        bool checked[4] = {};
        for (int i = 0; i < 4; ++i)
            checked[i] = RBtn_MURgs[i]->isChecked();
        doSnd_Mng_URgsOpe(TKQZRCsmGrpInfoRules::gpgMarkTeam(checked));
    });
    addLeftTail();
    resize(820, 590);
}

// Repaints the frames and captions of all marks from the one now checked. Marks count from 1, so
// frame index 0 asks for the look of mark 1. Lbl_MngRgs must have an entry for each entry of
// Shape.
void TDlgCsmCtIFGrpPsCheg::set_MURgsSideLook()
{
    const int on = checkedMark();
    for (int i = 0; i < Shape.size(); ++i) {
        const TKQZRCsmGrpInfoRules::TMarkLook look = TKQZRCsmGrpInfoRules::gpgMarkLook(i + 1, on);
        // The rule is tied to the frame's object name, because a plain QFrame rule would also put
        // borders on labels inside it, QLabel being a QFrame as well.
        Shape[i]->setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid %2; }")
                                    .arg(Shape[i]->objectName(), KQColorToQColor(look.frame).name()));
        Lbl_MngRgs[i]->setStyleSheet(QStringLiteral("color: %1;%2")
                                         .arg(KQColorToQColor(look.label).name(),
                                              look.bold ? QStringLiteral(" font-weight: bold;") : QString()));
    }
}

void TDlgCsmCtIFGrpPsCheg::fillContest(const TKQZRCsmCntClrInfo& c)
{
    const TKQZRCsmGrpInfoRules::TGpgPage p = TKQZRCsmGrpInfoRules::gpgPage(c, m_host.info_Base(cnt_seqid), m_lang);
    fillShared(c, p);
    // Teams the contest does not have are hidden, not removed, and their fields are still written.
    // The detail button follows its own flag, since a visible team need not have limit details.
    for (int i = 0; i < 4; ++i) {
        // The casts give the list a single element type; without them the loop could not deduce
        // one from pointers to different widget classes.
        for (QWidget* w : {static_cast<QWidget*>(Edt_BsIf_Set[i]), static_cast<QWidget*>(Lbl_BsIf_Set[i]),
                           static_cast<QWidget*>(Edt_BsIf_UsLmt[i]), static_cast<QWidget*>(Lbl_BsIf_UsLmt[i]),
                           static_cast<QWidget*>(Shape[i])})
            w->setVisible(p.teamVisible[i]);
        Edt_BsIf_Set[i]->setText(p.teamName[i]);
        Edt_BsIf_UsLmt[i]->setText(p.limit[i]);
        SBtn_BsIf_UsLmt[i]->setVisible(p.limitDetails[i]);
    }
    Cbx_BsIf_RgSet->clear();
    Cbx_BsIf_RgSet->addItems(p.rgsItems);
    Cbx_BsIf_RgSet->setCurrentIndex(0);
    Cbx_BsIf_RgSet->setEnabled(p.teamBox);
    SBtn_BsIf_Rgs->setEnabled(p.registerBtn);

    fillFundsTop(p);
    CBx_FdIf_IjtSet->clear();
    CBx_FdIf_IjtSet->addItems(p.injectItems);
    for (QWidget* w : {static_cast<QWidget*>(CBx_FdIf_IjtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                       static_cast<QWidget*>(Lbl_FdIf_IJtCut), static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setVisible(p.injectControls);
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    SBtn_FdIf_IJtMny->setEnabled(p.injectBtn);
    // The flag keeps the box signals quiet while clear, addItems and setCurrentIndex run, and must
    // be set back before the page is used. The single explicit refresh afterwards loads the new
    // record's lists and shows team 1 on the left and team 2 on the right.
    isdo_cbxijtsh = false;
    CBx_FdIf_IjtIfSetA->clear();
    CBx_FdIf_IjtIfSetB->clear();
    CBx_FdIf_IjtIfSetA->addItems(p.listItems);
    CBx_FdIf_IjtIfSetB->addItems(p.listItems);
    CBx_FdIf_IjtIfSetA->setCurrentIndex(0);
    CBx_FdIf_IjtIfSetB->setCurrentIndex(1);
    isdo_cbxijtsh = true;
    reFresh_IjtInfo(0, 1);

    // These lists hold pointers to user entries, not copies, so they serve only for this fill.
    QList<const TKQZRCsmCntUserInfo*> lists[4];
    c.get_RgsUsLst(lists[0], lists[1], lists[2], lists[3]);
    for (int i = 0; i < 4; ++i) {
        Lbl_UsIf_RgsLst[i]->setText(p.rgsTitle[i]);
        Lbl_UsIf_RgsLst[i]->setVisible(p.rgsFilled[i]);
        // A team without registrants to show gets an empty list, which also clears rows left by
        // the contest shown before.
        fillRgsUs(LstVw_UsIf_RgsLst[i], p.rgsFilled[i] ? lists[i] : QList<const TKQZRCsmCntUserInfo*>());
        // Lists A and B get a computed height because the lower row may be absent. The lower boxes
        // appear together: with three teams both are shown, with two teams neither is.
        if (i < 2)
            LstVw_UsIf_RgsLst[i]->setFixedHeight(p.listHeight);
        else
            m_lowerLists[i - 2]->setVisible(p.teams > 2);
    }
    SLbl_SetOrder->setText(p.order);

    // The loops run by reference, so the collected addresses are those of the record's own
    // entries; a loop variable held by value would leave dangling pointers.
    QList<const TKQZRCntUsVsTableInfo*> now, his;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_nowvtlist)
        now << &e;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_hisvtlist)
        his << &e;
    fillVtb(LstVw_VtbIf_Now, now);
    fillVtb(LstVw_VtbIf_His, his);
    ChkBx_GmVtSelAll->setChecked(false);

    fillMng(p.mng);
    setMarkNames({p.markLabel[0], p.markLabel[1], p.markLabel[2], p.markLabel[3]});
}

void TDlgCsmCtIFGrpPsCheg::set_RgsSelEnabled(bool isenb)
{
    Cbx_BsIf_RgSet->setEnabled(isenb);
}

// Redraws with the teams currently chosen in the two boxes. A box without a choice gives -1, which
// to_ShowJtMnyList_CbxSel ignores.
void TDlgCsmCtIFGrpPsCheg::reFresh_IjtInfo()
{
    reFresh_IjtInfo(CBx_FdIf_IjtIfSetA->currentIndex(), CBx_FdIf_IjtIfSetB->currentIndex());
}

// Reloads the four lists from the current record before drawing, and leaves everything as it is
// when there is no record.
void TDlgCsmCtIFGrpPsCheg::reFresh_IjtInfo(int cbidx1, int cbidx2)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c)
        return;
    for (auto& l : jtst)
        l.clear();
    c->get_JtMnyLst(jtst[0], jtst[1], jtst[2], jtst[3]);
    to_ShowJtMnyList_CbxSel(cbidx1, LstVw_FdIf_IjtIfSetA, Lbl_JtMnySum_A);
    to_ShowJtMnyList_CbxSel(cbidx2, LstVw_FdIf_IjtIfSetB, Lbl_JtMnySum_B);
}

void TDlgCsmCtIFGrpPsCheg::to_ShowJtMnyList_CbxSel(int selidx, QTreeWidget* showlstvw, QLabel* sumcap)
{
    // An empty box reports index -1, and jtst has just the entries 0 to 3.
    if (selidx < 0 || selidx > 3)
        return;
    // The entries of jtst are pointers obtained from a contest record, so they are not read once
    // the record is gone.
    if (!csmcnt_obj())
        return;
    fillJitMny(showlstvw, jtst[selidx]);
    sumcap->setText(TKQZRCsmInfoRules::sumText(jtst[selidx]));
}

// Injections and registrants are exported through the model, past pairings from the list as it
// stands on the page. Another target does nothing.
void TDlgCsmCtIFGrpPsCheg::doDtOut(int target, bool sheet)
{
    if (target == DtIjtIf)
        exportModel(TKQZRCsmExportList::Injections, sheet);
    else if (target == DtRgsUs)
        exportModel(TKQZRCsmExportList::ContestUsers, sheet);
    else if (target == DtHisVtb)
        exportView(LstVw_VtbIf_His, m_lang.ZRCSMCT_VTBINFO_HIS, sheet);
}

// The base runs first so that the two calls after it have the last word on the controls, whatever
// state it leaves them in.
void TDlgCsmCtIFGrpPsCheg::doRec_AppRgsCtOk()
{
    TDlgCsmCtIfGrpBase::doRec_AppRgsCtOk();
    Cbx_BsIf_RgSet->setEnabled(false);
    SBtn_BsIf_Rgs->setEnabled(false);
}

// Undoes the lock of the accepted case, again after the base, so the user can choose another team
// and try again.
void TDlgCsmCtIFGrpPsCheg::doRec_AppRgsCtErr(qint32 errcode)
{
    TDlgCsmCtIfGrpBase::doRec_AppRgsCtErr(errcode);
    Cbx_BsIf_RgSet->setEnabled(true);
    SBtn_BsIf_Rgs->setEnabled(true);
}

// The popup receives the address of the record's own reward table, not a copy made here.
void TDlgCsmCtIFGrpPsCheg::SBtn_FdIf_RwdClrIfClick()
{
    showRewardPopup<TDlgCmRwdIfGpg>([](TDlgCmRwdIfGpg& dlg, const TKQZRCsmCntClrInfo& c) {
        dlg.set_RwdInfo(c.zrcsmct_chstype, c.zrcsmct_setcount, &c.zrcsmct_rwdmng);
    });
}
