/*
 * Builds and fills the dialog of a contest without sides, where money is put behind a champion
 * named by nickname. The constructor lays out six pages, using the base class for the shared
 * fields, and fillContest writes a computed page description and the record's lists into them.
 * Backing a champion runs from SBtn_FdIf_IJtMnyClick, which checks the request and locks the three
 * inputs, through the host to doRec_IjtCtOk or doRec_IjtCtErr, which unlock them. reFresh_IjtInfo
 * redraws the list of amounts both on a full fill and after a successful request.
 */
#include "area/custom/CDlgCsmCtIFPsItRdMt.h"
#include "area/custom/CKQCsmListRows.h"

#include "area/custom/CDlgCmRwdIfGrp.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmCntFndMng.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "contest/CKQZRCsmPrtInfoRules.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qint32 kDlgId = 69;
constexpr int kListWidth = 580;

// Takes the text by value because QString::replace changes it in place; the caller's language
// string stays intact. An empty v simply removes the marker.
QString fill1(QString t, const QString& v)
{
    return t.replace(QStringLiteral("%1%"), v);
}

} // namespace

TDlgCsmCtIFPsItRdMt::TDlgCsmCtIFPsItRdMt(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, QWidget* parent)
    : TDlgCsmCtIfGrpBase(host, more, kDlgId, parent)
{
    setObjectName(QStringLiteral("DlgCsmCtIFPsItRdMt"));
    const TKQGOLangDic& l = m_lang;
    set_S_Title(l.ZRCNT_INFOCAP + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_PSITRDT_N + QStringLiteral(" 】"));
    buildFrame();

    // ---- page 1: basic information and registration ----
    QWidget* p1 = addPage(l.ZRCSMCT_UIF_BASE);
    auto* g1 = new QGridLayout(p1);
    int row = 0;
    buildBasicFields(p1, g1, row);
    Edt_BsIf_UsLmt = field(p1, g1, row, 0, "Edt_BsIf_UsLmt", l.ZRCSMCT_USRGSLMT_CAP);
    // detailButton looks up the field's cell in the grid, so the field has to be placed first.
    SBtn_BsIf_UsLmt = detailButton(g1, Edt_BsIf_UsLmt, "SBtn_BsIf_UsLmt");
    Edt_BsIf_RndCut = field(p1, g1, row, 2, "Edt_BsIf_RndCut", l.ZRCSMCT_PITRNDCUT);
    ++row;
    buildRuleFields(p1, g1, row);
    SBtn_BsIf_Rgs = button(p1, "SBtn_BsIf_Rgs", l.USGP_CNT_JNCNTSEL);
    g1->addWidget(SBtn_BsIf_Rgs, row, 4, Qt::AlignRight);
    // The builders move row along: 2 rows of basic fields, 1 for limit and rounds and 5 of rules
    // put the register button in row 8, and the empty row 9 takes the spare height.
    g1->setRowStretch(row + 1, 1);
    connect(SBtn_BsIf_UsLmt, &QToolButton::clicked, this, [this] { doShowDlg_RgsLmt(0); });
    connect(SBtn_BsIf_Rgs, &QToolButton::clicked, this, [this] { doSnd_AppRgsCt(0); });

    // ---- page 2: funds, money backing a champion ----
    QWidget* p2 = addPage(l.ZRCSMCT_UIF_FUND);
    auto* g2 = new QGridLayout(p2);
    row = 0;
    buildFundsTop(p2, g2, row, fill1(l.ZRCSMCT_OWRGMNYDT_CAP, QString()) + QStringLiteral(" : "));
    // buildFundsTop has already filled row 0 of this inner grid, so the champion controls start at
    // row 1. The cast relies on that method giving the panel a QGridLayout.
    auto* pg = static_cast<QGridLayout*>(Pnl_TshBs_22->layout());
    Edt_FdIf_SelfDtWin = field(Pnl_TshBs_22, pg, 1, 0, "Edt_FdIf_SelfDtWin", l.ZRCSMCT_SEFMNYUSID, &Lbl_FdIf_SelfDtWin);
    Edt_FdIf_SelfDtWin->setReadOnly(false);
    Edt_FdIf_IJtCut = field(Pnl_TshBs_22, pg, 1, 2, "Edt_FdIf_IJtCut", l.ZRCSMCT_JTMNYCUT_CAP, &Lbl_FdIf_IJtCut);
    Edt_FdIf_IJtCut->setReadOnly(false);
    SBtn_FdIf_IJtMny = button(Pnl_TshBs_22, "SBtn_FdIf_IJtMny", l.ZRCSMCT_JTADDMNY_CAP);
    pg->addWidget(SBtn_FdIf_IJtMny, 1, 4);
    Lbl_FdIf_JtIf = label(Pnl_TshBs_22, "Lbl_FdIf_JtIf", QString());
    pg->addWidget(Lbl_FdIf_JtIf, 2, 0, 1, 5);
    LstVw_FdIf_IjtIf = listView(Pnl_TshBs_22, "LstVw_FdIf_IjtIf", TKQZRCsmListViews::lvJitMnyRdt, kListWidth);
    pg->addWidget(LstVw_FdIf_IjtIf, 3, 0, 1, 5);
    pg->addWidget(exportButton(Pnl_TshBs_22, "SBtn_DtOut_IjtIf", DtIjtIf), 4, 4);
    pg->setRowStretch(3, 1);
    // row is one past the panel here: buildFundsTop started at 0, placed the panel in row 3 and
    // left 4, so row - 1 lets the panel take the spare height.
    g2->setRowStretch(row - 1, 1);
    connect(SBtn_FdIf_IJtMny, &QToolButton::clicked, this, [this] { SBtn_FdIf_IJtMnyClick(); });
    connect(SBtn_FdIf_RwdClrIf, &QToolButton::clicked, this, [this] { SBtn_FdIf_RwdClrIfClick(); });

    // ---- page 3: registrants with their standing ----
    QWidget* p3 = addPage(l.ZRCSMCT_UIF_USER);
    auto* v3 = new QVBoxLayout(p3);
    LstVw_UsIf_RgsLst = listView(p3, "LstVw_UsIf_RgsLst", TKQZRCsmListViews::lvRgsUs, kListWidth);
    v3->addWidget(LstVw_UsIf_RgsLst, 1);
    auto* h3 = new QHBoxLayout;
    Lbl_UsTotal = label(p3, "Lbl_UsTotal", QString());
    h3->addWidget(Lbl_UsTotal);
    h3->addStretch();
    h3->addWidget(exportButton(p3, "SBtn_DtOut_RgsUs", DtRgsUs));
    v3->addLayout(h3);

    // ---- page 4: current pairings ----
    QWidget* p4 = addPage(l.ZRCSMCT_VTBINFO_NOW);
    auto* v4 = new QVBoxLayout(p4);
    LstVw_VtbIf_Now = listView(p4, "LstVw_VtbIf_Now", TKQZRCsmListViews::lvVtbIf, kListWidth, true);
    mng_checkLists << LstVw_VtbIf_Now;
    v4->addWidget(LstVw_VtbIf_Now, 1);
    auto* h4 = new QHBoxLayout;
    ChkBx_GmVtSelAll_Nw = selectAll(p4, "ChkBx_GmVtSelAll_Nw", LstVw_VtbIf_Now);
    SBtn_RmDel_Nw = button(p4, "SBtn_RmDel_Nw", l.CAP_RMNOSV);
    mng_only << ChkBx_GmVtSelAll_Nw << SBtn_RmDel_Nw;
    h4->addWidget(ChkBx_GmVtSelAll_Nw);
    h4->addWidget(SBtn_RmDel_Nw);
    h4->addStretch();
    h4->addWidget(exportButton(p4, "SBtn_DtOut_NowVtb", DtNowVtb));
    v4->addLayout(h4);
    connect(SBtn_RmDel_Nw, &QToolButton::clicked, this, [this] { doSnd_Mng_RmDel(LstVw_VtbIf_Now); });

    // ---- page 5: pairing history and the result ----
    QWidget* p5 = addPage(l.ZRCSMCT_VTBINFO_HIS);
    auto* v5 = new QVBoxLayout(p5);
    LstVw_VtbIf_His = listView(p5, "LstVw_VtbIf_His", TKQZRCsmListViews::lvVtbIf, kListWidth, true);
    mng_checkLists << LstVw_VtbIf_His;
    v5->addWidget(LstVw_VtbIf_His, 1);
    SLbl_CtResult = resultLabel(p5);
    v5->addWidget(SLbl_CtResult);
    auto* h5 = new QHBoxLayout;
    Pnl_VtbRmMng_Hs = roomDeletePanel(p5, "Pnl_VtbRmMng_Hs", "ChkBx_GmVtSelAll_Hs", "SBtn_RmDel_Hs", LstVw_VtbIf_His,
                                      ChkBx_GmVtSelAll_Hs, SBtn_RmDel_Hs);
    mng_only << Pnl_VtbRmMng_Hs;
    h5->addWidget(Pnl_VtbRmMng_Hs);
    h5->addStretch();
    h5->addWidget(exportButton(p5, "SBtn_DtOut_HisVtb", DtHisVtb));
    v5->addLayout(h5);

    // ---- management: end normally, on-behalf registration without sides ----
    QWidget* p6 = addMngPage();
    // Zero marks means no side choice is built, which is why the registration below sends side 0.
    buildManagement(p6, true, 0);
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this, [this] { doSnd_Mng_URgsOpe(0); });
    addLeftTail();
    resize(820, 590);
}

void TDlgCsmCtIFPsItRdMt::fillContest(const TKQZRCsmCntClrInfo& c)
{
    const TKQZRCsmPrtInfoRules::TPage p = TKQZRCsmPrtInfoRules::page(c, m_host.info_Base(cnt_seqid), m_lang);
    fillShared(c, p);
    Edt_BsIf_RndCut->setText(p.rounds);
    Edt_BsIf_UsLmt->setText(p.limit);
    SBtn_BsIf_UsLmt->setVisible(p.limitDetails);
    SBtn_BsIf_Rgs->setEnabled(p.registerBtn);

    fillFundsTop(p);
    // The casts give the braced list one element type; mixed widget pointers would not let the
    // compiler deduce it.
    for (QWidget* w : {static_cast<QWidget*>(Edt_FdIf_SelfDtWin), static_cast<QWidget*>(Lbl_FdIf_SelfDtWin),
                       static_cast<QWidget*>(Edt_FdIf_IJtCut), static_cast<QWidget*>(Lbl_FdIf_IJtCut),
                       static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setVisible(p.injectControls);
    // Each fill discards a half-typed champion and amount, so input for one contest does not carry
    // over to the next.
    Edt_FdIf_SelfDtWin->clear();
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    SBtn_FdIf_IJtMny->setEnabled(p.injectBtn);
    // This reads the record through csmcnt_obj(), not through the parameter c.
    reFresh_IjtInfo();

    // The standing: highest score first, the score in tenths as a decimal.
    QList<const TKQZRCsmCntUserInfo*> users = c.get_AllRgsUsLst();
    // A stable sort keeps users with equal scores in the order the record gave them: scores 25,
    // 30, 25 become 30, 25, 25 with the two 25s in their former order. The 30 stands for 3.0.
    std::stable_sort(users.begin(), users.end(), [](const TKQZRCsmCntUserInfo* a, const TKQZRCsmCntUserInfo* b) {
        return a->csmctuser_score > b->csmctuser_score;
    });
    // With sorting on, the tree would move rows as they are added and undo the order by score.
    LstVw_UsIf_RgsLst->setSortingEnabled(false);
    LstVw_UsIf_RgsLst->clear();
    // Falls back to a full stop if the locale gives no separator, and uses the first character if
    // it gives several.
    const QChar point = QLocale().decimalPoint().isEmpty() ? QLatin1Char('.') : QLocale().decimalPoint().at(0);
    for (const TKQZRCsmCntUserInfo* u : users) {
        auto* item = new QTreeWidgetItem(LstVw_UsIf_RgsLst);
        const QStringList cells = TKQZRCsmPrtInfoRules::standingRow(*u, point);
        // Cells are shifted by one: cell 0 goes to column 1, which also carries the icon, and
        // column 0 gets no text. Cells after the first are centred.
        for (int i = 0; i < cells.size(); ++i) {
            item->setText(i + 1, cells[i]);
            if (i > 0)
                item->setTextAlignment(i + 1, Qt::AlignCenter);
        }
        const QImage icon = m_host.info_ListIcon(u->get_UserImgIdx());
        if (!icon.isNull())
            item->setIcon(1, QPixmap::fromImage(icon));
    }
    Lbl_UsTotal->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") + QString::number(users.size()));

    // Both lists hold pointers into the record, so the record must stay unchanged while they are
    // in use.
    QList<const TKQZRCntUsVsTableInfo*> now, his;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_nowvtlist)
        now << &e;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_hisvtlist)
        his << &e;
    fillVtb(LstVw_VtbIf_Now, now);
    fillVtb(LstVw_VtbIf_His, his);
    ChkBx_GmVtSelAll_Nw->setChecked(false);
    ChkBx_GmVtSelAll_Hs->setChecked(false);
    // Comes with a jump back to the base tab of the management page, see fillMng.
    fillMng(p.mng);
}

void TDlgCsmCtIFPsItRdMt::reFresh_IjtInfo()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    // Without a record the list and its title stay as they were.
    if (!c)
        return;
    QList<const TKQZRCsmCntJnVntInfo*> all;
    c->get_JtMnyLst(all);
    // By the champion each amount backs.
    std::stable_sort(all.begin(), all.end(), [](const TKQZRCsmCntJnVntInfo* a, const TKQZRCsmCntJnVntInfo* b) {
        return TKQZRCsmListViews::compareJitMnyRdt(*a, *b) < 0;
    });
    LstVw_FdIf_IjtIf->clear();
    // The total covers the whole list, whichever champion is backed: amounts of 300 for one and
    // 200 for another give a title for 500.
    qint64 total = 0;
    for (const TKQZRCsmCntJnVntInfo* j : all) {
        KQCsmListRows::addRow(LstVw_FdIf_IjtIf, TKQZRCsmListViews::rowJitMny(*j, true));
        total += j->csmctjvt_count;
    }
    Lbl_FdIf_JtIf->setText(TKQZRCsmPrtInfoRules::injectTitle(total, m_lang));
}

void TDlgCsmCtIFPsItRdMt::doDtOut(int target, bool sheet)
{
    if (target == DtIjtIf)
        exportModel(TKQZRCsmExportList::Injections, sheet);
    else if (target == DtRgsUs)
        exportView(LstVw_UsIf_RgsLst, m_lang.ZRCSMCT_MNG_USSC, sheet);
    else if (target == DtNowVtb)
        exportView(LstVw_VtbIf_Now, m_lang.ZRCNT_PSOPE_LSTVSTBCAP, sheet);
    else if (target == DtHisVtb)
        exportView(LstVw_VtbIf_His, m_lang.ZRCSMCT_VTBINFO_HIS, sheet);
}

// The three inputs are switched together, so neither name nor amount can be edited while a request
// is under way.
void TDlgCsmCtIFPsItRdMt::setInjectEnabled(bool on)
{
    Edt_FdIf_SelfDtWin->setEnabled(on);
    Edt_FdIf_IJtCut->setEnabled(on);
    SBtn_FdIf_IJtMny->setEnabled(on);
}

// The checks run from the contest's state to the user's input, and the first one that fails shows
// its message and ends the attempt with nothing sent. Money can be put in only while the contest
// is taking registrations.
void TDlgCsmCtIFPsItRdMt::SBtn_FdIf_IJtMnyClick()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    const TKQZRContestInfo* base = c ? m_host.info_Base(cnt_seqid) : nullptr;
    if (!c || !base) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    if (base->get_CsmCtSStr_IsOver()) {
        Show_NPMsgDlg(m_lang.ZRCSMCT_MSG_SLCTOV);
        return;
    }
    if (!base->get_CsmCtSStr_IsInRgs()) {
        Show_NPMsgDlg(m_lang.ZRCSMCT_MSG_IVTINRGS);
        return;
    }
    const TKQZRContestDftRuleObj* rule = m_host.info_Rules();
    const TKQGoUserInfo* me = m_host.info_User();
    qint64 amount = 0;
    // Text that can't be read as an amount counts as 0 and is then judged by the rule check below
    // like a typed 0.
    if (!TKQGoUtils::to_GetIntValBySplitMny(Edt_FdIf_IJtCut->text(), amount))
        amount = 0;
    QString msg;
    if (!rule || !TKQZRCsmCntFndMng::chk_IjtAdd_IsOk(*rule, amount, msg)) {
        Show_NPMsgDlg(rule ? msg : m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // Without user data the balance counts as 0. A shortfall opens the dialog that suggests buying
    // money instead of a plain message.
    if (!TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(me ? me->omny_copp : 0, amount, msg)) {
        Show_SugBuyMnyDlg(msg);
        return;
    }
    const QString champion = Edt_FdIf_SelfDtWin->text().trimmed();
    msg = TKQZRCsmPrtInfoRules::championRefusal(*c, champion, m_lang);
    // msg decides below whether the request is refused, so a failed check must leave text in it.
    // The last isEmpty() runs after chk_SelfIjt_IsOk may have written a reason; if it gave none,
    // the general failure text steps in. Without it a silent refusal would pass as approval.
    if (msg.isEmpty() && !c->chk_SelfIjt_IsOk(amount, champion, *rule, msg) && msg.isEmpty())
        msg = m_lang.USGP_MNY_OPEFAIL;
    if (!msg.isEmpty()) {
        Show_NPMsgDlg(msg);
        return;
    }
    // Locked before the call to the host; doRec_IjtCtOk and doRec_IjtCtErr are the two ways back.
    setInjectEnabled(false);
    Lbl_SysIf->setText(m_lang.CAP_WAITMSG_DATAUPD);
    m_more.info_InjectChampion(cnt_seqid, amount, champion);
}

void TDlgCsmCtIFPsItRdMt::doRec_IjtCtOk(const QString&, const QString&, const QString&, const QString&, const QString&)
{
    // The arguments are not used: the list and total are read again from the contest record, which
    // has to hold the new amount by now. The amount goes back to 0, while the champion's name
    // stays for a further payment.
    reFresh_IjtInfo();
    setInjectEnabled(true);
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    Lbl_SysIf->clear();
    Show_NPMsgDlg(m_lang.USGP_MNY_OPEOK);
    emit shown();
}

void TDlgCsmCtIFPsItRdMt::doRec_IjtCtErr(const QString&, qint32 errcode)
{
    // Name and amount are left as typed, so the user can correct them and try again.
    setInjectEnabled(true);
    Lbl_SysIf->setText(m_lang.USGP_MNY_OPEFAIL);
    Show_NPMsgDlg(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
    emit shown();
}

void TDlgCsmCtIFPsItRdMt::SBtn_FdIf_RwdClrIfClick()
{
    // The popup receives the address of the reward data inside the contest record, together with
    // the game type it belongs to.
    showRewardPopup<TDlgCmRwdIfPrt>([](TDlgCmRwdIfPrt& dlg, const TKQZRCsmCntClrInfo& c) {
        dlg.set_RwdInfo(c.zrcsmct_chstype, &c.zrcsmct_rwdmng);
    });
}
