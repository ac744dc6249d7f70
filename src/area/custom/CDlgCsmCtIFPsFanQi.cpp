/*
 * Builds and fills a four-page contest dialog: basic data, funds, registrants above one combined
 * pairing table, and management. The constructor creates the widgets that fillContest later writes
 * a contest record into. Registering a user by nickname is a round trip: doSnd_Mng_URgsOpe checks
 * the input, locks the controls and hands the request to the host; doRec_Mng_URgsOpe unlocks them,
 * reports the outcome and refreshes the page.
 */
#include "area/custom/CDlgCsmCtIFPsFanQi.h"

#include "area/custom/CDlgCmRwdIf.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgCsmCtIFPsFanQi::TDlgCsmCtIFPsFanQi(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent)
    : TDlgCsmCtIfTwoSide(host, dlgid, parent)
{
    const TKQGOLangDic& l = m_lang;
    setObjectName(QStringLiteral("DlgCsmCtIFPsFanQi"));
    set_S_Title(l.ZRCNT_INFOCAP + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_PSFANQI_N + QStringLiteral(" 】"));
    resize(860, 590);
    buildFrame();
    buildBasicPage(addPage(l.ZRCSMCT_UIF_BASE), true);
    Lbl_CtName->setText(l.ZRCNT_LVCLM_CNTNAME + QStringLiteral(" 【 ") + l.ZRCSMCT_TP_PSFANQI_N +
                        QStringLiteral(" 】"));
    buildFundsPage(addPage(l.ZRCSMCT_UIF_FUND));

    QWidget* p3 = addPage(l.ZRCSMCT_UIF_USER);
    auto* v3 = new QVBoxLayout(p3);
    v3->setContentsMargins(6, 4, 6, 4);
    // Spare height is shared 2 to 3 between the registrants and the pairing list; the header row
    // and the result line get no stretch.
    v3->addWidget(buildRegistrants(p3, 340), 2);
    auto* head = new QHBoxLayout;
    Lbl_UsIf_VtbIf = label(p3, "Lbl_UsIf_VtbIf", l.ZRCSMCT_VTBINFO_CAP);
    head->addWidget(Lbl_UsIf_VtbIf);
    head->addStretch(1);
    // The list is created before its header row is complete because selectAll needs the list
    // pointer. The addLayout and addWidget calls further down still place the header above the
    // list.
    LstVw_VtbIf = listView(p3, "LstVw_VtbIf", TKQZRCsmListViews::lvVtbIf, 690, true);
    ChkBx_GmVtSelAll = selectAll(p3, "ChkBx_GmVtSelAll", LstVw_VtbIf);
    head->addWidget(ChkBx_GmVtSelAll);
    SBtn_DelRoom = button(p3, "SBtn_DelRoom", l.CAP_RMNOSV);
    mng_only << SBtn_DelRoom;
    head->addWidget(SBtn_DelRoom);
    SBtn_DtOut_Vtb = exportButton(p3, "SBtn_DtOut_Vtb", DtHisVtb);
    head->addWidget(SBtn_DtOut_Vtb);
    v3->addLayout(head);
    v3->addWidget(LstVw_VtbIf, 3);
    SLbl_CtResult = label(p3, "SLbl_CtResult", QString());
    SLbl_CtResult->setWordWrap(true);
    QFont rf = SLbl_CtResult->font();
    rf.setPointSize(rf.pointSize() + 1);
    SLbl_CtResult->setFont(rf);
    SLbl_CtResult->setStyleSheet(QStringLiteral("color: red;"));
    v3->addWidget(SLbl_CtResult);
    connect(SBtn_DelRoom, &QToolButton::clicked, this, [this] { doSnd_Mng_RmDel(LstVw_VtbIf); });

    QWidget* p4 = addMngPage();
    auto* v4 = new QVBoxLayout(p4);
    v4->setContentsMargins(6, 4, 6, 4);
    v4->addWidget(managementBlock(p4, "Edt_Cnt_SeqId"));
    Pnl_MngRgsUs = new QFrame(p4);
    Pnl_MngRgsUs->setObjectName(QStringLiteral("Pnl_MngRgsUs"));
    // The member is declared as QWidget*, so the cast is needed to reach setFrameShape; it holds
    // because the object was created as a QFrame just above.
    static_cast<QFrame*>(Pnl_MngRgsUs)->setFrameShape(QFrame::StyledPanel);
    auto* mv = new QVBoxLayout(Pnl_MngRgsUs);
    mv->addWidget(label(Pnl_MngRgsUs, "Lbl_MngRgsUser", l.ZRCSMCT_MNG_MUSRG));
    mv->addWidget(buildMngSides(Pnl_MngRgsUs));
    auto* nick = new QHBoxLayout;
    nick->addWidget(label(Pnl_MngRgsUs, "Lbl_MngUsRgsNick", l.CAP_USNICK + QStringLiteral(" : ")));
    Edt_MngRgsUsNick = new QLineEdit(Pnl_MngRgsUs);
    Edt_MngRgsUsNick->setObjectName(QStringLiteral("Edt_MngRgsUsNick"));
    nick->addWidget(Edt_MngRgsUsNick, 1);
    SBtn_MngUsRgs = button(Pnl_MngRgsUs, "SBtn_MngUsRgs", l.ZRCSMCT_MNG_MUSRG);
    nick->addWidget(SBtn_MngUsRgs);
    mv->addLayout(nick);
    v4->addWidget(Pnl_MngRgsUs);
    v4->addStretch(1);
    connect(SBtn_MngUsRgs, &QToolButton::clicked, this, [this] { doSnd_Mng_URgsOpe(); });
    addLeftTail();
    // first() must not be called on an empty list, hence the test.
    if (!tsbtn_list.isEmpty())
        to_SelPage(tsbtn_list.first());
}

QString TDlgCsmCtIFPsFanQi::typeName(const TKQZRCsmCntClrInfo& c) const
{
    return TKQZRCsmInfoRules::seriesTypeName(c.zrcsmct_rndcount);
}

void TDlgCsmCtIFPsFanQi::fillContest(const TKQZRCsmCntClrInfo& c)
{
    Pnl_MngRgsUs->setVisible(TKQZRCsmInfoRules::management(c).onBehalfShown);
    ChkBx_GmVtSelAll->setChecked(false);
    fillTwoSide(c);
    // Past pairings go in before current ones: 4 past and 2 current give 6 pointers, with the
    // current ones at indexes 4 and 5. They point into the record's own lists, not at copies.
    QList<const TKQZRCntUsVsTableInfo*> pairs;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_hisvtlist)
        pairs << &e;
    for (const TKQZRCntUsVsTableInfo& e : c.zrcsmct_nowvtlist)
        pairs << &e;
    fillVtb(LstVw_VtbIf, pairs);
    // The store's record keeps its result text once made.
    SLbl_CtResult->setText(const_cast<TKQZRCsmCntClrInfo&>(c).get_CsmCntResult_Str());
}

void TDlgCsmCtIFPsFanQi::doShowDlg_RwdInfo()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    TDlgCmRwdIfFq dlg(m_lang);
    dlg.set_RwdInfo(&c->zrcsmct_rwdmng);
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TSPanelSkinForm::set_DlgInScreenCenter(&dlg);
    dlg.exec();
}

void TDlgCsmCtIFPsFanQi::doDtOut(int target, bool sheet)
{
    if (target == DtIjtIf)
        exportModel(TKQZRCsmExportList::Injections, sheet);
    else if (target == DtHisVtb)
        exportView(LstVw_VtbIf, m_lang.ZRCNT_PSOPE_LSTVSTBCAP, sheet);
}

void TDlgCsmCtIFPsFanQi::doSnd_Mng_URgsOpe()
{
    const QStringList nicks = TKQZRCsmInfoRules::nicknames(Edt_MngRgsUsNick->text());
    const qint32 side = onBehalfSide();
    // mid(0, 1) keeps at most one name: of three parsed names the first is used, and an empty list
    // stays empty for checkOnBehalf to judge.
    const QString refusal = TKQZRCsmInfoRules::checkOnBehalf(csmcnt_obj(), nicks.mid(0, 1), side);
    if (!refusal.isEmpty()) {
        Show_NPMsgDlg(refusal);
        return;
    }
    // Locked before the request goes out, so that an answer always finds the dialog waiting; both
    // branches of doRec_Mng_URgsOpe unlock it.
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    m_host.info_RegisterUsers(cnt_seqid, side, nicks.mid(0, 1));
}

void TDlgCsmCtIFPsFanQi::doRec_Mng_URgsOpe(const QString&, qint32, qint32 errcode, const QStringList&,
                                           const QStringList&)
{
    if (errcode != 0) {
        setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
        const QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode);
        if (!text.isEmpty())
            Show_NPMsgDlg(text);
    } else {
        setCtrlSk_Enb(true, m_lang.MSG_OPE_OK);
        Show_NPMsgDlg(m_lang.MSG_VRGMINFOUPOK);
    }
    // The outcome text set above is saved and put back, so it survives whatever the refresh writes
    // to the status label.
    const QString status = Lbl_SysIf->text();
    doRefresh_SelCnt();
    Lbl_SysIf->setText(status);
    doMng_ShowMngPage();
    emit shown();
}
