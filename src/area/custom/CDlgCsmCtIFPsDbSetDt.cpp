/*
 * Builds a six-page contest dialog on top of the frame, page and list helpers it inherits, then
 * fills the pages from one contest record. The constructor creates the widgets once, and
 * fillContest rewrites their contents for the record it is given. Registering users on behalf of
 * others is a round trip: doSnd_Mng_URgsOpe checks the input, locks the controls and asks the
 * host, and doRec_Mng_URgsOpe unlocks them and puts the outcome into the same text box. The
 * management tabs are addressed partly by index, so the order in which they are added matters to
 * the later methods.
 */
#include "area/custom/CDlgCsmCtIFPsDbSetDt.h"

#include "area/custom/CDlgCmRwdIf.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Lbl_CtName and SBtn_FdIf_RwdClrIf are not created here, so keep the lines that set their text
// behind the builder calls that precede them.
TDlgCsmCtIFPsDbSetDt::TDlgCsmCtIFPsDbSetDt(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent)
    : TDlgCsmCtIfTwoSide(host, dlgid, parent)
{
    const TKQGOLangDic& l = m_lang;
    setObjectName(QStringLiteral("DlgCsmCtIFPsDbSetDt"));
    set_S_Title(l.ZRCNT_INFOCAP + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_PSDBSDT_N + QStringLiteral(" 】"));
    resize(860, 590);
    buildFrame();
    buildBasicPage(addPage(l.ZRCSMCT_UIF_BASE), false);
    Lbl_CtName->setText(l.ZRCNT_LVCLM_CNTNAME + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_PSDBSDT_N +
                        QStringLiteral(" 】"));
    buildFundsPage(addPage(l.ZRCSMCT_UIF_FUND));
    SBtn_FdIf_RwdClrIf->setText(l.ZRCSMCT_RWDCLRIF);

    QWidget* p3 = addPage(l.ZRCSMCT_UIF_USER);
    auto* v3 = new QVBoxLayout(p3);
    v3->setContentsMargins(6, 4, 6, 4);
    v3->addWidget(buildRegistrants(p3, 340), 1);
    auto* totals = new QHBoxLayout;
    Lbl_UsTotal_1 = label(p3, "Lbl_UsTotal_1", QString());
    Lbl_UsTotal_2 = label(p3, "Lbl_UsTotal_2", QString());
    Lbl_UsTotal_1->setStyleSheet(QStringLiteral("color: red;"));
    Lbl_UsTotal_2->setStyleSheet(QStringLiteral("color: blue;"));
    totals->addWidget(Lbl_UsTotal_1, 1);
    totals->addWidget(Lbl_UsTotal_2, 1);
    v3->addLayout(totals);
    auto* foot = new QHBoxLayout;
    Lbl_UsSeqNote = label(p3, "Lbl_UsSeqNote", l.ZRCNT_MSG_USSEQNT);
    Lbl_UsSeqNote->setWordWrap(true);
    Lbl_UsSeqNote->setStyleSheet(QStringLiteral("color: red;"));
    foot->addWidget(Lbl_UsSeqNote, 1);
    SBtn_DtOut_RgsUs = exportButton(p3, "SBtn_DtOut_RgsUs", DtRgsUs);
    foot->addWidget(SBtn_DtOut_RgsUs);
    v3->addLayout(foot);

    // Both pairing pages come from this one recipe. The widget pointers are taken by reference, so
    // the caller's members are set while the page is being built.
    const auto pairingPage = [&](const QString& caption, const char* listName, const char* boxName, const char* delName,
                                 const char* outName, int target, QTreeWidget*& list, QCheckBox*& box,
                                 QToolButton*& del, QToolButton*& out) {
        QWidget* p = addPage(caption);
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(6, 4, 6, 4);
        // The list has to exist before roomDeletePanel receives it, although it joins the layout
        // only after the header row and so appears beneath it.
        list = listView(p, listName, TKQZRCsmListViews::lvVtbIf, 690, true);
        auto* head = new QHBoxLayout;
        QWidget* mng = roomDeletePanel(p, nullptr, boxName, delName, list, box, del);
        head->addWidget(mng);
        head->addStretch(1);
        out = exportButton(p, outName, target);
        head->addWidget(out);
        v->addLayout(head);
        v->addWidget(list, 1);
        return std::pair{p, mng};
    };
    auto [p4, mng4] = pairingPage(l.ZRCSMCT_VTBINFO_NOW, "LstVw_VtbIf_Now", "ChkBx_GmVtSelAll_Nw", "SBtn_RmDel_Nw",
                                  "SBtn_DtOut_NowVtb", DtNowVtb, LstVw_VtbIf_Now, ChkBx_GmVtSelAll_Nw, SBtn_RmDel_Nw,
                                  SBtn_DtOut_NowVtb);
    // Here only the delete button goes into mng_only, so the rest of the panel is not covered by
    // it. The history page below enters its whole panel instead.
    mng_only << SBtn_RmDel_Nw;
    Q_UNUSED(p4);
    Q_UNUSED(mng4);
    auto [p5, mng5] = pairingPage(l.ZRCSMCT_VTBINFO_HIS, "LstVw_VtbIf_His", "ChkBx_GmVtSelAll_Hs", "SBtn_RmDel_Hs",
                                  "SBtn_DtOut_HisVtb", DtHisVtb, LstVw_VtbIf_His, ChkBx_GmVtSelAll_Hs, SBtn_RmDel_Hs,
                                  SBtn_DtOut_HisVtb);
    Pnl_HsVtbRmMng = mng5;
    Pnl_HsVtbRmMng->setObjectName(QStringLiteral("Pnl_HsVtbRmMng"));
    mng_only << Pnl_HsVtbRmMng;
    Lbl_CtResult = label(p5, "Lbl_CtResult", QString());
    Lbl_CtResult->setWordWrap(true);
    Lbl_CtResult->setStyleSheet(QStringLiteral("color: red;"));
    // The cast holds because pairingPage gives its page a QVBoxLayout; another layout type there
    // would make it undefined behaviour. Adding last puts the result text below the list.
    static_cast<QVBoxLayout*>(p5->layout())->addWidget(Lbl_CtResult);

    QWidget* p6 = addMngPage();
    auto* v6 = new QVBoxLayout(p6);
    v6->setContentsMargins(6, 4, 6, 4);
    PgCtrl_Mng = new QTabWidget(p6);
    PgCtrl_Mng->setObjectName(QStringLiteral("PgCtrl_Mng"));
    TbSht_MngBase = new QWidget(PgCtrl_Mng);
    TbSht_MngBase->setObjectName(QStringLiteral("TbSht_MngBase"));
    auto* vb = new QVBoxLayout(TbSht_MngBase);
    vb->addWidget(managementBlock(TbSht_MngBase, "LbEdt_CntId"));
    vb->addStretch(1);
    TbSht_MngUsRgs = new QWidget(PgCtrl_Mng);
    TbSht_MngUsRgs->setObjectName(QStringLiteral("TbSht_MngUsRgs"));
    auto* vu = new QVBoxLayout(TbSht_MngUsRgs);
    // remove() edits in place, so it works on a copy and leaves the shared language text intact. A
    // text such as "Side: %1%" becomes "Side:" once the placeholder and the trailing blank are
    // gone.
    vu->addWidget(
        label(TbSht_MngUsRgs, "Lbl_MngRgsUserDst", QString(l.ZRCSMCT_RGSTO).remove(QStringLiteral("%1%")).trimmed()));
    vu->addWidget(buildMngSides(TbSht_MngUsRgs));
    QLabel* note = label(TbSht_MngUsRgs, "Lbl_MURgNote", l.ZRCSMCT_MNG_MUNKN);
    note->setWordWrap(true);
    QFont nf = note->font();
    nf.setPointSize(nf.pointSize() + 1);
    nf.setBold(true);
    note->setFont(nf);
    note->setStyleSheet(QStringLiteral("color: maroon;"));
    vu->addWidget(note);
    Memo_MUsNkLst = new QPlainTextEdit(TbSht_MngUsRgs);
    Memo_MUsNkLst->setObjectName(QStringLiteral("Memo_MUsNkLst"));
    vu->addWidget(Memo_MUsNkLst, 1);
    SBtn_MngUsRgs = button(TbSht_MngUsRgs, "SBtn_MngUsRgs", l.ZRCSMCT_MNG_MUSRG);
    vu->addWidget(SBtn_MngUsRgs, 0, Qt::AlignRight);
    // The base tab must stay at index 0 and the registration tab at index 1, because fillContest
    // and doMng_ShowMngPage test or set the visibility of tab 1 by number.
    PgCtrl_Mng->addTab(TbSht_MngBase, l.ZRCSMCT_MNG_BASE);
    PgCtrl_Mng->addTab(TbSht_MngUsRgs, l.ZRCSMCT_MNG_MUSRG);
    v6->addWidget(PgCtrl_Mng);
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this, [this] { doSnd_Mng_URgsOpe(); });
    addLeftTail();
    // first() requires a non-empty list, hence the check.
    if (!tsbtn_list.isEmpty())
        to_SelPage(tsbtn_list.first());
}

QString TDlgCsmCtIFPsDbSetDt::typeName(const TKQZRCsmCntClrInfo&) const
{
    return m_lang.ZRCSMCT_TP_PSDBSDT_N;
}

void TDlgCsmCtIFPsDbSetDt::fillContest(const TKQZRCsmCntClrInfo& c)
{
    // Whether the registration tab is offered depends on the record, so it is decided anew at each
    // fill. The base tab then comes to the front, whichever tab was open before.
    PgCtrl_Mng->setTabVisible(1, TKQZRCsmInfoRules::management(c).onBehalfShown);
    PgCtrl_Mng->setCurrentWidget(TbSht_MngBase);
    ChkBx_GmVtSelAll_Nw->setChecked(false);
    ChkBx_GmVtSelAll_Hs->setChecked(false);
    fillTwoSide(c);
    // The totals count the top-level rows now in each list, so they must follow the filling: 12
    // rows in list A give a text ending in " : 12".
    Lbl_UsTotal_1->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                           QString::number(LstVw_UsIf_RgsLstA->topLevelItemCount()));
    Lbl_UsTotal_2->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                           QString::number(LstVw_UsIf_RgsLstB->topLevelItemCount()));
    // These lists hold addresses of the record's own entries. The loops must keep iterating by
    // reference, since the address of a by-value copy would dangle after each pass.
    QList<const TKQZRCntUsVsTableInfo*> now, his;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_nowvtlist)
        now << &e;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_hisvtlist)
        his << &e;
    fillVtb(LstVw_VtbIf_Now, now);
    fillVtb(LstVw_VtbIf_His, his);
    // The store's record keeps its result text once made.
    Lbl_CtResult->setText(const_cast<TKQZRCsmCntClrInfo&>(c).get_CsmCntResult_Str());
}

void TDlgCsmCtIFPsDbSetDt::doShowDlg_RwdInfo()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    TDlgCmRwdIfPdb dlg(m_lang);
    dlg.set_RwdInfo(c->zrcsmct_chstype, &c->zrcsmct_rwdmng);
    // Window flags are set before exec() because changing them on a visible Qt window hides it.
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TSPanelSkinForm::set_DlgInScreenCenter(&dlg);
    dlg.exec();
}

// The registrants and injections go out through exportModel, while the two pairing lists are
// exported from their views. An unknown target does nothing.
void TDlgCsmCtIFPsDbSetDt::doDtOut(int target, bool sheet)
{
    switch (target) {
    case DtIjtIf:
        exportModel(TKQZRCsmExportList::Injections, sheet);
        break;
    case DtRgsUs:
        exportModel(TKQZRCsmExportList::ContestUsers, sheet);
        break;
    case DtNowVtb:
        exportView(LstVw_VtbIf_Now, m_lang.ZRCNT_PSOPE_LSTVSTBCAP, sheet);
        break;
    case DtHisVtb:
        exportView(LstVw_VtbIf_His, m_lang.ZRCSMCT_VTBINFO_HIS, sheet);
        break;
    default:
        break;
    }
}

void TDlgCsmCtIFPsDbSetDt::doMng_ShowMngPage(bool showrgs)
{
    TDlgCsmCtIfInterface::doMng_ShowMngPage();
    if (!isContestManager())
        return;
    // A request for the registration tab is honoured only while that tab is visible; otherwise the
    // base tab is shown.
    PgCtrl_Mng->setCurrentWidget(showrgs && PgCtrl_Mng->isTabVisible(1) ? TbSht_MngUsRgs : TbSht_MngBase);
}

void TDlgCsmCtIFPsDbSetDt::doSnd_Mng_URgsOpe()
{
    const QStringList nicks = TKQZRCsmInfoRules::nicknames(Memo_MUsNkLst->toPlainText());
    const qint32 side = onBehalfSide();
    const QString refusal = TKQZRCsmInfoRules::checkOnBehalf(csmcnt_obj(), nicks, side);
    // An empty refusal means the input passed. Otherwise the text is shown and nothing is locked
    // or sent, so the typed names stay in place.
    if (!refusal.isEmpty()) {
        Show_NPMsgDlg(refusal);
        return;
    }
    // Lock before sending: if the host answered within the call, locking afterwards would undo the
    // unlock made by the reply.
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    m_host.info_RegisterUsers(cnt_seqid, side, nicks);
}

void TDlgCsmCtIFPsDbSetDt::doRec_Mng_URgsOpe(const QString&, qint32, qint32 errcode, const QStringList& unklstok,
                                             const QStringList& unklstfa)
{
    Memo_MUsNkLst->clear();
    setCtrlSk_Enb(true, QString());
    const QStringList lines =
        TKQZRCsmInfoRules::onBehalfReport(errcode, TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode), unklstok, unklstfa);
    Memo_MUsNkLst->setPlainText(lines.join(QLatin1Char('\n')));
    // With no name in either list there is nothing to reload, and the report simply stays. A
    // single name is enough to refresh, even if it failed.
    if (unklstok.isEmpty() && unklstfa.isEmpty()) {
        emit shown();
        return;
    }
    doRefresh_SelCnt();
    // fillContest brings the base tab to the front, so the registration tab is selected after the
    // refresh to keep the report in view.
    doMng_ShowMngPage(true);
    emit shown();
}
