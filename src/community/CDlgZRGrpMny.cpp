/*
 * Builds and drives a nine-page window for a group's shared money: giving to it, paging through
 * five histories, paying out to members or to an outsider, and naming the money operator. A
 * request goes through the same path on each paying page: m_rules checks the typed text, the bean
 * supplied by m_host sends it, and the button goes off until a dRec_ method brings the answer.
 * Histories are asked for through the model's GpFnd_Mnger and come back as pages of rows. The
 * model is shared state that the dRec_ methods read rather than update, so it has to be current
 * before they run. iniData_ToShow prepares the window for an opening, and closing only hides it.
 */
#include "community/CDlgZRGrpMny.h"
#include "core/CKQTextLimits.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CKQCommunityWidgets.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Data role on column 0 that holds the user id of a member row. Moves, searches and requests work
// on these rows, and the id is read back from here because the visible name may be shortened.
constexpr int kIdRole = Qt::UserRole;

// Starts hidden; the request methods show it while an answer is pending, and the answer hides it
// or gives it a final text.
QLabel* waitLabel(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* l = KQWrapLabel(parent, name, text);
    l->setStyleSheet(QStringLiteral("color: red;"));
    l->hide();
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, bool money = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // textEdited is sent for typing but not for setText, so a handler that rewrites the field does
    // not call itself again.
    if (money)
        QObject::connect(e, &QLineEdit::textEdited, e, [e] { TKQGoUtilsWidgets::LbEdt_ValChange(e); });
    return e;
}

// Turns a page of records into cell texts, one list for each record in the same order, so that
// pageArrived can handle all five record types alike. An empty page gives an empty result.
template <class R, class F>
QList<QStringList> rowsOf(const QList<R>& page, F row)
{
    QList<QStringList> rows;
    for (const R& r : page)
        rows << row(r);
    return rows;
}

// A row chosen in list enables its arrow and leaves the other list unchosen, its arrow off.
void pairSelection(QTreeWidget* list, QToolButton* arrow, QTreeWidget* other, QToolButton* otherArrow)
{
    // The two lists clear each other without looping: clearing a list that has no selection sends
    // no signal, so the exchange stops after one step. Both directions need their own call, as on
    // the page for members.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [=] {
        const bool on = KQChosenRow(list) != nullptr;
        arrow->setEnabled(on);
        if (on) {
            other->clearSelection();
            otherArrow->setEnabled(false);
        }
    });
}
} // namespace

// The host is moved into m_host, so m_rules is built from m_host.rules and not from the emptied
// parameter. Members are initialised in the order of their declaration, hence m_host has to be
// declared before m_rules.
TDlgZRGrpMny::TDlgZRGrpMny(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_lang(lang)
    , m_model(model)
    , m_host(std::move(host))
    , m_rules(lang, m_host.rules)
{
    setObjectName(QStringLiteral("DlgZRGrpMny"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(KQFillTemplate(lang.USGP_MNY_TITLE, {model.group_name}));
    setStayOnTop(true);
    resize(820, 520);
    QWidget* c = Panel_SPF_ContBase;

    // The order of these captions must match TKQGrpMnyRules::Page, because tsbtn_list and
    // PgCtrl_Pages are indexed with the same numbers.
    QWidget* left = pageColumn({lang.USGP_MNY_SENDMNY, lang.USGP_MNY_RCMNYHIS, lang.USGP_MNY_RECCNTHIS,
                                lang.USGP_MNY_BETHIS, lang.USGP_MNY_CUSHIS, lang.USGP_MNY_DSPHIS,
                                lang.USGP_MNY_DSOPE_IN, lang.USGP_MNY_DSOPE_OT, lang.USGP_MNY_MNGOPE},
                               Plain);
    auto* lv = static_cast<QVBoxLayout*>(left->layout());
    lv->setContentsMargins(4, 4, 4, 4);
    lv->setSpacing(1);
    pageStack(QStringLiteral("PgCtrl"));
    // Object names count from 1 while indexes count from 0: index 0 gets SBtn_1 and TbSht_1. The
    // pages are added empty here and filled by the blocks below, which fetch them by index.
    for (int i = 0; i < TKQGrpMnyRules::PageCount; ++i) {
        tsbtn_list[i]->setObjectName(QStringLiteral("SBtn_%1").arg(i + 1));
        auto* page = new QWidget(PgCtrl_Pages);
        page->setObjectName(QStringLiteral("TbSht_%1").arg(i + 1));
        PgCtrl_Pages->addWidget(page);
    }
    // Sits above the page stack and not inside a page, so the fund stays in view while pages
    // change; iniData_ToShow decides whether it is shown at all.
    Panel_GrpMnyShow = new QWidget(c);
    Panel_GrpMnyShow->setObjectName(QStringLiteral("Panel_GrpMnyShow"));
    auto* fund = new QHBoxLayout(Panel_GrpMnyShow);
    fund->setContentsMargins(0, 0, 0, 0);
    LbEdt_GpNowOwn = edit(Panel_GrpMnyShow, QStringLiteral("LbEdt_GpNowOwn"));
    LbEdt_GpNowOwn->setReadOnly(true);
    fund->addWidget(KQWrapLabel(Panel_GrpMnyShow, QStringLiteral("Lbl_GpNowOwn"), lang.USGP_MNY_NOWEXT));
    fund->addWidget(LbEdt_GpNowOwn, 1);
    fund->addStretch(1);

    // Page 1: donation.
    {
        QWidget* p = PgCtrl_Pages->widget(TKQGrpMnyRules::Donate);
        auto* f = new QFormLayout(p);
        LbEdt_SelfNowOwn = edit(p, QStringLiteral("LbEdt_SelfNowOwn"));
        LbEdt_SelfNowOwn->setReadOnly(true);
        LbEdt_SdGpCount = edit(p, QStringLiteral("LbEdt_SdGpCount"), true);
        LbEdt_SdGrpNote = edit(p, QStringLiteral("LbEdt_SdGrpNote"));
        LbEdt_SdGrpNote->setMaxLength(TKQGrpMnyRules::DonationNoteLimit);
        SBtn_SdMnyToGrp = KQTextButton(p, QStringLiteral("SBtn_SdMnyToGrp"), lang.USGP_MNY_SDGPOPE);
        Memo_SdMnyRcd = new QTextEdit(p);
        Memo_SdMnyRcd->setObjectName(QStringLiteral("Memo_SdMnyRcd"));
        Memo_SdMnyRcd->setReadOnly(true);
        // Notes contain names and remarks typed by users; with rich text off, pasted formatting is
        // not accepted either.
        Memo_SdMnyRcd->setAcceptRichText(false);
        f->addRow(KQFillTemplate(lang.USGP_MNY_NOWSEFRM, {lang.MNY_COPPER}), LbEdt_SelfNowOwn);
        f->addRow(lang.USGP_MNY_SDGPCOUT, LbEdt_SdGpCount);
        f->addRow(lang.USGP_MNY_SDGPNOTECAP, LbEdt_SdGrpNote);
        f->addRow(QString(), SBtn_SdMnyToGrp);
        f->addRow(Memo_SdMnyRcd);
        connect(SBtn_SdMnyToGrp, &QToolButton::clicked, this, [this] { dReq_SdMnyToGrp(); });
    }

    // Pages 2 to 6: the histories.
    {
        struct TSpec
        {
            const char *list, *waiting, *more;
            QStringList heads;
            QList<int> widths;
        };
        // The position in this table is the kind number used by His, more, pageArrived and
        // dReq_AllHisRcdFirst: 0 received, 1 winnings, 2 bets, 3 spending, 4 distributed. A
        // reordered row would put records under the wrong headings. The headings must also match
        // the cells, in number and order, that m_rules.row gives for that record type.
        const TSpec specs[5] = {
            {"LstVw_RcMnyHis",
             "Label_RcMny_Reqing",
             "SBtn_RcHisMore",
             {lang.CAP_USNICK, lang.USGP_MNY_MNYTPE, lang.USGP_MNY_COUNT, lang.USGP_MNY_DATETIME, lang.USGP_MNY_NOTE},
             {90, 60, 80, 140, 90}},
            {"LstVw_CntEarnHis",
             "Label_WnCnt_Reqing",
             "SBtn_EarnHisMore",
             {lang.USGP_MNY_BCHNAME, lang.USGP_MNY_CNTTYPE, lang.USGP_MNY_MNYTPE, lang.USGP_MNY_COUNT,
              lang.USGP_MNY_DATE, lang.USGP_MNY_CNTUSLST},
             {80, 80, 60, 80, 90, 180}},
            {"LstVw_BetHis",
             "Label_BetRs_Reqing",
             "SBtn_BetHisMore",
             {lang.USGP_MNY_BETOPUS, lang.USGP_MNY_MNYTPE, lang.USGP_MNY_BETCOUNT, lang.USGP_MNY_DATETIME},
             {100, 60, 120, 140}},
            {"LstVw_CusmHis",
             "Label_Cumst_Reqing",
             "SBtn_CusHisMore",
             {lang.USGP_MNY_MNYTPE, lang.USGP_MNY_COUNT, lang.USGP_MNY_DATETIME, lang.USGP_MNY_CUSRSN},
             {60, 80, 140, 146}},
            {"LstVw_DspMnyHis",
             "Label_DpMny_Reqing",
             "SBtn_DspHisMore",
             {lang.USGP_MNY_MNYTPE, lang.USGP_MNY_ALLCOUNT, lang.USGP_MNY_DATETIME, lang.USGP_MNY_DSPOPUS,
              lang.USGP_MNY_DSPDSTUS, lang.USGP_MNY_NOTE},
             {60, 80, 140, 115, 115, 150}},
        };
        for (int k = 0; k < 5; ++k) {
            // Relies on the five history pages following each other in the enum: kind 4 lands on
            // page Received + 4.
            QWidget* p = PgCtrl_Pages->widget(TKQGrpMnyRules::Received + k);
            auto* v = new QVBoxLayout(p);
            His[k].list = KQTableList(p, QLatin1String(specs[k].list), specs[k].heads, specs[k].widths);
            His[k].waiting = waitLabel(p, QLatin1String(specs[k].waiting), lang.CAP_WAITMSG_DATAREQ);
            His[k].more = KQTextButton(p, QLatin1String(specs[k].more), lang.USGP_MNY_REQMORE);
            auto* h = new QHBoxLayout;
            h->addWidget(His[k].waiting, 1);
            h->addWidget(His[k].more);
            v->addWidget(His[k].list, 1);
            v->addLayout(h);
            // k is captured by value; a reference would dangle once the loop has ended.
            connect(His[k].more, &QToolButton::clicked, this, [this, k] { more(k); });
        }
    }

    // Page 7: distribution to members.
    {
        QWidget* p = PgCtrl_Pages->widget(TKQGrpMnyRules::ToMembers);
        auto* g = new QGridLayout(p);
        CmBox_UsLstSel = new QComboBox(p);
        CmBox_UsLstSel->setObjectName(QStringLiteral("CmBox_UsLstSel"));
        LstVw_GpUsLst = KQMemberList(p, QStringLiteral("LstVw_GpUsLst"));
        LstVw_DspUsLst = KQMemberList(p, QStringLiteral("LstVw_DspUsLst"));
        SBtn_DsMny_TrsRight = KQTextButton(p, QStringLiteral("SBtn_DsMny_TrsRight"), QStringLiteral(">>"));
        SBtn_DsMny_TrsLeft = KQTextButton(p, QStringLiteral("SBtn_DsMny_TrsLeft"), QStringLiteral("<<"));
        Edit_DspMnyCt = edit(p, QStringLiteral("Edit_DspMnyCt"), true);
        LbEdt_DspRemark = edit(p, QStringLiteral("LbEdt_DspRemark"));
        SBtn_DspMny = KQTextButton(p, QStringLiteral("SBtn_DspMny"), lang.USGP_MNY_DSOPECAP);
        Label_DspMnyOpeNote = waitLabel(p, QStringLiteral("Label_DspMnyOpeNote"), lang.CAP_WAITMSG_DATAREQ);
        LbEdt_SUser_DpMny = edit(p, QStringLiteral("LbEdt_SUser_DpMny"));
        SBtn_SUser_DpMny = KQTextButton(p, QStringLiteral("SBtn_SUser_DpMny"), lang.USGP_CAP_SRUSER);
        auto* arrows = new QVBoxLayout;
        arrows->addStretch();
        arrows->addWidget(SBtn_DsMny_TrsRight);
        arrows->addWidget(SBtn_DsMny_TrsLeft);
        arrows->addStretch();
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_DsUsLstCap"), lang.USGP_MNY_DSUSLSTCAP), 0, 0);
        g->addWidget(CmBox_UsLstSel, 1, 0);
        g->addWidget(LstVw_GpUsLst, 2, 0, 4, 1);
        auto* srch = new QHBoxLayout;
        srch->addWidget(LbEdt_SUser_DpMny, 1);
        srch->addWidget(SBtn_SUser_DpMny);
        g->addLayout(srch, 6, 0);
        g->addLayout(arrows, 2, 1, 4, 1);
        g->addWidget(LstVw_DspUsLst, 1, 2, 2, 2);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_DspMnyCt"), lang.USGP_MNY_DSMNYCTCAP), 3, 2);
        g->addWidget(Edit_DspMnyCt, 3, 3);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_DspRemark"), lang.USGP_MNY_DSPNOTEMK), 4, 2);
        g->addWidget(LbEdt_DspRemark, 4, 3);
        g->addWidget(Label_DspMnyOpeNote, 5, 2);
        g->addWidget(SBtn_DspMny, 5, 3, Qt::AlignRight);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(3, 1);
        g->setRowStretch(2, 1);
        // Choosing another entry refills the left list and empties the receivers, see
        // ini_GrpUserLstByIdx.
        connect(CmBox_UsLstSel, &QComboBox::currentIndexChanged, this, [this](int i) { ini_GrpUserLstByIdx(i); });
        pairSelection(LstVw_GpUsLst, SBtn_DsMny_TrsRight, LstVw_DspUsLst, SBtn_DsMny_TrsLeft);
        pairSelection(LstVw_DspUsLst, SBtn_DsMny_TrsLeft, LstVw_GpUsLst, SBtn_DsMny_TrsRight);
        // After a move nothing is chosen any more, so the arrow goes off. The pay button follows
        // the number of receivers in both directions: moving the last one back turns it off.
        connect(SBtn_DsMny_TrsRight, &QToolButton::clicked, this, [this] {
            moveSelected(LstVw_GpUsLst, LstVw_DspUsLst);
            SBtn_DsMny_TrsRight->setEnabled(false);
            SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
        });
        connect(SBtn_DsMny_TrsLeft, &QToolButton::clicked, this, [this] {
            moveSelected(LstVw_DspUsLst, LstVw_GpUsLst);
            SBtn_DsMny_TrsLeft->setEnabled(false);
            SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
        });
        connect(SBtn_DspMny, &QToolButton::clicked, this, [this] { dReq_DspMnyToUser(); });
        connect(SBtn_SUser_DpMny, &QToolButton::clicked, this, [this] { searchMember(); });
    }

    // Page 8: distribution to a user outside the group.
    {
        QWidget* p = PgCtrl_Pages->widget(TKQGrpMnyRules::ToOutsider);
        auto* f = new QFormLayout(p);
        Rbn_DMyOtUs_NK = new QRadioButton(lang.CAP_USNICK, p);
        Rbn_DMyOtUs_NK->setObjectName(QStringLiteral("Rbn_DMyOtUs_NK"));
        Rbn_DMyOtUs_ID = new QRadioButton(lang.CAP_USERID, p);
        Rbn_DMyOtUs_ID->setObjectName(QStringLiteral("Rbn_DMyOtUs_ID"));
        Rbn_DMyOtUs_NK->setChecked(true);
        Edt_DMyOtUs_NK = edit(p, QStringLiteral("Edt_DMyOtUs_NK"));
        Edt_DMyOtUs_ID = edit(p, QStringLiteral("Edt_DMyOtUs_ID"));
        // The nickname button was checked before the toggled handler below is connected, so the
        // matching state of the id field has to be set by hand.
        Edt_DMyOtUs_ID->setEnabled(false);
        LbEdt_DMyOtUs_Cut = edit(p, QStringLiteral("LbEdt_DMyOtUs_Cut"), true);
        LbEdt_DMyOtUs_Note = edit(p, QStringLiteral("LbEdt_DMyOtUs_Note"));
        LbEdt_DMyOtUs_Note->setMaxLength(TKQGrpMnyRules::OutsiderNoteLimit);
        SBtn_DMyOtUs = KQTextButton(p, QStringLiteral("SBtn_DMyOtUs"), lang.USGP_MNY_SUREOK);
        SLbl_DMyOtUs_Note = KQWrapLabel(p, QStringLiteral("SLbl_DMyOtUs_Note"));
        f->addRow(KQWrapLabel(p, QStringLiteral("Lbl_DMyOtUs_Cap"), lang.USGP_MNY_DSOTNTCP));
        f->addRow(KQWrapLabel(p, QStringLiteral("Lbl_DMyOtUs_UsTgt"), lang.MNY_SDRCUSCAP));
        f->addRow(Rbn_DMyOtUs_NK, Edt_DMyOtUs_NK);
        f->addRow(Rbn_DMyOtUs_ID, Edt_DMyOtUs_ID);
        f->addRow(lang.MNY_SDCOUNT, LbEdt_DMyOtUs_Cut);
        f->addRow(lang.USGP_MNY_NOTE, LbEdt_DMyOtUs_Note);
        f->addRow(QString(), SBtn_DMyOtUs);
        f->addRow(SLbl_DMyOtUs_Note);
        // One switch toggles both buttons and so runs the handler twice. It sets both fields from
        // the current state of the buttons instead of flipping them, so the second run does no
        // harm.
        for (QRadioButton* r : {Rbn_DMyOtUs_NK, Rbn_DMyOtUs_ID})
            connect(r, &QRadioButton::toggled, this, [this] {
                Edt_DMyOtUs_NK->setEnabled(Rbn_DMyOtUs_NK->isChecked());
                Edt_DMyOtUs_ID->setEnabled(Rbn_DMyOtUs_ID->isChecked());
            });
        connect(SBtn_DMyOtUs, &QToolButton::clicked, this, [this] { dReq_DspMnyToOthUs(); });
    }

    // Page 9: the money operator.
    {
        QWidget* p = PgCtrl_Pages->widget(TKQGrpMnyRules::Operator);
        auto* g = new QGridLayout(p);
        LstVw_DpMngLst = KQMemberList(p, QStringLiteral("LstVw_DpMngLst"));
        LstVw_MnyMngUs = KQMemberList(p, QStringLiteral("LstVw_MnyMngUs"));
        // Low on purpose of its content: the right arrow works only while this list is empty, so
        // it holds a single row.
        LstVw_MnyMngUs->setFixedHeight(60);
        SBtn_OpMny_TsRight = KQTextButton(p, QStringLiteral("SBtn_OpMny_TsRight"), QStringLiteral(">>"));
        SBtn_OpMny_TsLeft = KQTextButton(p, QStringLiteral("SBtn_OpMny_TsLeft"), QStringLiteral("<<"));
        SBtn_AuthMnyMng = KQTextButton(p, QStringLiteral("SBtn_AuthMnyMng"), lang.USGP_MNY_MNYMNGOPE);
        Label_VdMnyMngNote = waitLabel(p, QStringLiteral("Label_VdMnyMngNote"), lang.CAP_WAITMSG_DATAREQ);
        Label_VdMnyMk = KQWrapLabel(p, QStringLiteral("Label_VdMnyMk"), lang.USGP_MNY_MNYMNGOPENOTE);
        Label_VdMnyMk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* arrows = new QVBoxLayout;
        arrows->addStretch();
        arrows->addWidget(SBtn_OpMny_TsRight);
        arrows->addWidget(SBtn_OpMny_TsLeft);
        arrows->addStretch();
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_DpMngLst"), lang.USGP_MNY_CANMNGMYUSLST), 0, 0);
        g->addWidget(LstVw_DpMngLst, 1, 0, 4, 1);
        g->addLayout(arrows, 1, 1, 2, 1);
        g->addWidget(KQWrapLabel(p, QStringLiteral("Lbl_MnyMngUs"), lang.USGP_MNY_MNYMNGUSLST), 0, 2);
        g->addWidget(LstVw_MnyMngUs, 1, 2);
        g->addWidget(SBtn_AuthMnyMng, 2, 2, Qt::AlignRight | Qt::AlignTop);
        g->addWidget(Label_VdMnyMngNote, 3, 2);
        g->addWidget(Label_VdMnyMk, 4, 2);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 1);
        g->setRowStretch(4, 1);
        // pairSelection does not fit here, because a manager may be moved over only while the
        // right-hand list is empty. The present operator has to be moved back to the left first.
        connect(LstVw_DpMngLst, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool on = KQChosenRow(LstVw_DpMngLst) != nullptr;
            if (on) {
                LstVw_MnyMngUs->clearSelection();
                SBtn_OpMny_TsLeft->setEnabled(false);
            }
            SBtn_OpMny_TsRight->setEnabled(on && LstVw_MnyMngUs->topLevelItemCount() == 0);
        });
        connect(LstVw_MnyMngUs, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool on = KQChosenRow(LstVw_MnyMngUs) != nullptr;
            if (on) {
                LstVw_DpMngLst->clearSelection();
                SBtn_OpMny_TsRight->setEnabled(false);
            }
            SBtn_OpMny_TsLeft->setEnabled(on);
        });
        // The count is tested again at the click, which keeps the limit of one row even if the
        // arrow was left enabled.
        connect(SBtn_OpMny_TsRight, &QToolButton::clicked, this, [this] {
            if (LstVw_MnyMngUs->topLevelItemCount() > 0)
                return;
            QTreeWidgetItem* it = KQChosenRow(LstVw_DpMngLst);
            // Read before the move, since afterwards the row is no longer the chosen one in this
            // list, and moveSelected deletes a row without an id.
            const QString id = it ? it->data(0, kIdRole).toString() : QString();
            moveSelected(LstVw_DpMngLst, LstVw_MnyMngUs);
            SBtn_OpMny_TsRight->setEnabled(false);
            // Only a real change can be sent. With A as operator, moving A to the left and back
            // leaves the button off, while moving B over in place of A turns it on.
            SBtn_AuthMnyMng->setEnabled(!id.isEmpty() && id != m_model.group_mnyopeusid &&
                                        LstVw_MnyMngUs->topLevelItemCount() > 0);
        });
        // The right-hand list is empty after this move, so there is nobody to appoint.
        connect(SBtn_OpMny_TsLeft, &QToolButton::clicked, this, [this] {
            moveSelected(LstVw_MnyMngUs, LstVw_DpMngLst);
            SBtn_OpMny_TsLeft->setEnabled(false);
            SBtn_AuthMnyMng->setEnabled(false);
        });
        connect(SBtn_AuthMnyMng, &QToolButton::clicked, this, [this] { dReq_ChgFndMnger(); });
    }

    auto* right = new QVBoxLayout;
    right->addWidget(Panel_GrpMnyShow);
    right->addWidget(PgCtrl_Pages, 1);
    auto* h = new QHBoxLayout(c);
    h->addWidget(left);
    h->addLayout(right, 1);
    // These buttons depend on a chosen row or a filled list, and both are lacking until the lists
    // have been loaded and used.
    for (QToolButton* b :
         {SBtn_DsMny_TrsRight, SBtn_DsMny_TrsLeft, SBtn_DspMny, SBtn_OpMny_TsRight, SBtn_OpMny_TsLeft, SBtn_AuthMnyMng})
        b->setEnabled(false);
}

// The test for an empty id matters: without it, an unknown own id would equal an unset operator id
// and the user would count as operator.
bool TDlgZRGrpMny::ownIsOperator() const
{
    const QString own = m_host.ownId ? m_host.ownId() : QString();
    return !own.isEmpty() && own == m_model.group_mnyopeusid;
}

// Brings the window up to date from the model and the host, and is meant to run at each opening
// because the window survives closing. It does not load the histories; dReq_AllHisRcdFirst does
// that. Missing host callbacks count as a balance of 0 and as not being the creator.
void TDlgZRGrpMny::iniData_ToShow()
{
    set_S_Title(KQFillTemplate(m_lang.USGP_MNY_TITLE, {m_model.group_name}));
    LbEdt_SelfNowOwn->setText(TKQGoUtils::to_splitMoneyStr(m_host.ownCopper ? m_host.ownCopper() : 0));
    LbEdt_SdGpCount->clear();
    set_GrpMnyCunt(m_model.group_mnycount);
    const bool creator = m_host.ownIsCreator && m_host.ownIsCreator();
    const TKQGrpMnyRules::TPages pages = TKQGrpMnyRules::pagesFor(ownIsOperator(), creator);
    // Buttons are hidden and not removed, so that an index still means the same page for every
    // role.
    for (int i = 0; i < TKQGrpMnyRules::PageCount; ++i)
        tsbtn_list[i]->setVisible(pages.visible.contains(TKQGrpMnyRules::Page(i)));
    Panel_GrpMnyShow->setVisible(pages.fund);
    // The manager list serves the operator page and is filled for the creator alone, while the
    // member list is filled for everyone who may see the fund.
    if (pages.fund) {
        if (creator)
            ini_GrpMngUsListData();
        ini_GrpUserListData();
    }
    showPage(TKQGrpMnyRules::Donate);
}

void TDlgZRGrpMny::showMessage(const QString& text)
{
    // Kept beside the dialog so that the last text can still be read after the message was shown.
    lastMessage = text;
    Show_NPMsgDlg(text);
}

void TDlgZRGrpMny::set_GrpMnyCunt(const QString& fund)
{
    LbEdt_GpNowOwn->setText(TKQGoUtils::to_splitMoneyStr(fund));
}

// Shows the text as it comes, unlike set_GrpMnyCunt, which splits the digits itself. The caller
// has to pass an already formatted amount.
void TDlgZRGrpMny::set_SelfOwnMny(const QString& text)
{
    LbEdt_SelfNowOwn->setText(text);
}

void TDlgZRGrpMny::add_SdMnyNote(const QString& text)
{
    Memo_SdMnyRcd->append(QStringLiteral("=========="));
    Memo_SdMnyRcd->append(text);
    // Appending alone need not move the view if the user has scrolled up, so the newest note is
    // brought into sight here.
    Memo_SdMnyRcd->verticalScrollBar()->setValue(Memo_SdMnyRcd->verticalScrollBar()->maximum());
}

// ---------------------------------------------------------------- donation

void TDlgZRGrpMny::dReq_SdMnyToGrp()
{
    // The own balance is asked for at the moment of the click, so the check does not depend on the
    // figure shown in the window.
    const QString refusal = m_rules.checkDonation(LbEdt_SdGpCount->text(), m_host.ownCopper ? m_host.ownCopper() : 0);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    // Without a bean the click has no effect. Leaving before the button is disabled matters,
    // because no answer would come to enable it again.
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    if (!b)
        return;
    qint64 amount = 0;
    // The result of the conversion is not looked at, so this relies on checkDonation having passed
    // the same text. The field itself may hold separators, which is why the number and not the
    // text is sent.
    TKQGrpMnyRules::amountOf(LbEdt_SdGpCount->text(), amount);
    b->dReq_GnGrp_SdMnyToGroup(3, QString::number(amount), LbEdt_SdGrpNote->text().trimmed(), m_model.group_id, 1);
    // Stops a second donation while the first is open. dRec_SdMnyToGrp turns the button on again
    // for the own record, and dRec_SdMnyToGrp_Err does so on a refusal.
    SBtn_SdMnyToGrp->setEnabled(false);
    add_SdMnyNote(m_lang.CAP_WAITMSG_DATAUPD);
}

// Handles donations of any member, not only the own one: the fund and the history change for all,
// the note and the button just for the donor.
void TDlgZRGrpMny::dRec_SdMnyToGrp(const TKQZRGroupRcMnyObj& r, const QString& fund)
{
    set_GrpMnyCunt(fund);
    // A copy is taken because the record is const and a missing time is filled in with the local
    // clock, for the list only. The new row goes to the top, above the fetched ones.
    TKQZRGroupRcMnyObj shown = r;
    if (shown.sdmy_dttm.isEmpty())
        shown.sdmy_dttm = TKQGoUtils::get_NowDatetimeString();
    auto* it = new QTreeWidgetItem(m_rules.row(shown));
    His[0].list->insertTopLevelItem(0, it);
    // Another member's donation must not release the button while the own request is still
    // waiting.
    if (m_host.ownId && r.sdmy_userid == m_host.ownId()) {
        add_SdMnyNote(m_rules.donationDone(r));
        SBtn_SdMnyToGrp->setEnabled(true);
    }
}

void TDlgZRGrpMny::dRec_SdMnyToGrp_Err(qint32 code)
{
    SBtn_SdMnyToGrp->setEnabled(true);
    showMessage(m_rules.donationRefusal(code));
}

// ---------------------------------------------------------------- histories

void TDlgZRGrpMny::more(int kind)
{
    // Asks for one further page of the given kind. The list and its button stay off until
    // pageArrived runs for the same kind, which prevents two overlapping requests. The text is set
    // each time because pageArrived may have left another one in the label. Kind 4 is served by
    // the default branch.
    THistory& h = His[kind];
    h.waiting->setText(m_lang.CAP_WAITMSG_DATAREQ);
    h.waiting->show();
    h.more->setEnabled(false);
    h.list->setEnabled(false);
    TKQGpFundMnger& f = m_model.GpFnd_Mnger;
    switch (kind) {
    case 0:
        f.dReq_MoreRcMnyRcd();
        break;
    case 1:
        f.dReq_MoreWnCntRcd();
        break;
    case 2:
        f.dReq_MoreBetRsRcd();
        break;
    case 3:
        f.dReq_MoreCumstRcd();
        break;
    default:
        f.dReq_MoreDpMnyRcd();
        break;
    }
}

// Ends the wait begun by more and appends the rows below those already present; it never clears
// the list. With complete set, the button stays off for good and the label says that there is
// nothing further. Otherwise the label goes away and another page can be asked for. An empty page
// changes just these controls.
void TDlgZRGrpMny::pageArrived(int kind, bool complete, const QList<QStringList>& rows)
{
    THistory& h = His[kind];
    h.list->setEnabled(true);
    if (complete) {
        h.waiting->setText(m_lang.USGP_MNY_HISDATAFULL);
        h.waiting->show();
        h.more->setEnabled(false);
    } else {
        h.waiting->hide();
        h.more->setEnabled(true);
    }
    for (const QStringList& r : rows) {
        // Passing the list as parent appends the row and hands over its ownership.
        auto* it = new QTreeWidgetItem(h.list, r);
        for (int c = 0; c < r.size(); ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
    }
}

// Fills all five histories for the first time. A kind already fetched is replayed from the model
// through the same dRec_ method that takes a fresh page, and the others are requested. Since rows
// are appended, a replayed list should still be empty, or its records show twice.
void TDlgZRGrpMny::dReq_AllHisRcdFirst()
{
    const TKQGpFundMnger& f = m_model.GpFnd_Mnger;
    // The order must be that of the kind numbers, because k serves as index here and as kind in
    // more.
    const bool fetched[5] = {f.rcmny.brq, f.wncnt.brq, f.betrs.brq, f.cumst.brq, f.dpmny.brq};
    for (int k = 0; k < 5; ++k) {
        if (!fetched[k]) {
            more(k);
            continue;
        }
        switch (k) {
        case 0:
            dRec_HisRcMnyRcd(f.rcmny.list);
            break;
        case 1:
            dRec_HisWnCntRcd(f.wncnt.list);
            break;
        case 2:
            dRec_HisBetRsRcd(f.betrs.list);
            break;
        case 3:
            dRec_HisCumstRcd(f.cumst.list);
            break;
        default:
            dRec_HisDpMnyRcd(f.dpmny.list);
            break;
        }
    }
}

void TDlgZRGrpMny::dRec_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& page)
{
    // rqengh is read from the model, so it must already reflect this page when the method is
    // called. The same holds for the other four histories.
    pageArrived(0, m_model.GpFnd_Mnger.rcmny.rqengh, rowsOf(page, [this](const auto& r) { return m_rules.row(r); }));
}

void TDlgZRGrpMny::dRec_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& page)
{
    pageArrived(1, m_model.GpFnd_Mnger.wncnt.rqengh, rowsOf(page, [this](const auto& r) { return m_rules.row(r); }));
}

void TDlgZRGrpMny::dRec_HisBetRsRcd(const QList<TKQZRGroupBetObj>& page)
{
    pageArrived(2, m_model.GpFnd_Mnger.betrs.rqengh, rowsOf(page, [this](const auto& r) { return m_rules.row(r); }));
}

void TDlgZRGrpMny::dRec_HisCumstRcd(const QList<TKQZRGroupCstmObj>& page)
{
    pageArrived(3, m_model.GpFnd_Mnger.cumst.rqengh, rowsOf(page, [this](const auto& r) { return m_rules.row(r); }));
}

// The record holds ids only. A receiver the model no longer knows, such as someone who has left
// the group, is shown by id, so the number of names still equals the number of receivers.
QStringList TDlgZRGrpMny::receiversShown(const TKQZRGroupDspMnyObj& r) const
{
    QStringList names;
    for (const QString& id : r.dpmny_uslst) {
        const KQUsGrp_GUser* u = m_model.getUserRcd(id);
        names << (u ? u->guser_name : id);
    }
    return names;
}

void TDlgZRGrpMny::dRec_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& page)
{
    // This kind needs its own row call, because the names of the receivers come from the group
    // model and not from the record.
    pageArrived(4, m_model.GpFnd_Mnger.dpmny.rqengh,
                rowsOf(page, [this](const TKQZRGroupDspMnyObj& r) { return m_rules.row(r, receiversShown(r)); }));
}

void TDlgZRGrpMny::addNew_WnCnt(const TKQZRGroupWinCntObj& r)
{
    // A new record goes on top, whereas older pages are appended at the bottom. The list owns the
    // row from here on.
    His[1].list->insertTopLevelItem(0, new QTreeWidgetItem(m_rules.row(r)));
}

// ---------------------------------------------------------------- members

void TDlgZRGrpMny::addMember(QTreeWidget* list, const KQUsGrp_GUser& u, bool atTop)
{
    // Created without a parent so that the position can be chosen below; the list takes ownership
    // on insertion.
    auto* it = new QTreeWidgetItem;
    it->setText(0, KQShownText(u.guser_name, KQNameShownMax));
    it->setData(0, kIdRole, u.guser_id);
    if (!u.guser_iscnt)
        it->setForeground(0, Qt::gray);
    if (atTop)
        list->insertTopLevelItem(0, it);
    else
        list->addTopLevelItem(it);
}

// Moves the chosen row itself, so its id, text and colour go along. Taking it out of the list
// passes ownership to this method, which either hands it to the other list or deletes it. With
// nothing chosen it does nothing.
void TDlgZRGrpMny::moveSelected(QTreeWidget* from, QTreeWidget* to)
{
    QTreeWidgetItem* it = KQChosenRow(from);
    if (!it)
        return;
    from->takeTopLevelItem(from->indexOfTopLevelItem(it));
    // A row without an id stands for no member and could not be used in a request, so it is
    // dropped instead of moved.
    if (it->data(0, kIdRole).toString().isEmpty()) {
        delete it;
        return;
    }
    it->setSelected(false);
    to->addTopLevelItem(it);
    // Removing a row can make Qt choose a neighbour. Clearing that keeps the list in step with the
    // arrow, which the callers switch off.
    from->clearSelection();
}

void TDlgZRGrpMny::ini_GrpUserListData()
{
    // Filling the box would otherwise send index changes, including -1 from clear, while
    // ini_GrpUserLstByIdx expects indexes from 0 up and an already built gpallbh_list.
    const QSignalBlocker block(CmBox_UsLstSel);
    CmBox_UsLstSel->clear();
    CmBox_UsLstSel->addItem(m_lang.USGP_MNY_USLSTALL);
    CmBox_UsLstSel->addItem(m_lang.USGP_MNY_USLSTNOTBH);
    gpallbh_list.clear();
    for (const KQUsGrp_GUnit* b : m_model.get_GroupAllBranch()) {
        // Branch 0 has no entry of its own because the second fixed entry already stands for it.
        // With branches 0, 5 and 9, gpallbh_list becomes 5, 9 and the box has four entries.
        if (b->gunit_id == 0)
            continue;
        gpallbh_list << b->gunit_id;
        CmBox_UsLstSel->addItem(b->gunit_name);
    }
    CmBox_UsLstSel->setCurrentIndex(0);
    // Called directly because the signals are blocked at this point.
    ini_GrpUserLstByIdx(0);
}

// Entry 0 means all members, entry 1 those of branch 0, and from 2 on the branches in
// gpallbh_list: with 5, 9 in that list, index 3 reads position 1 and shows branch 9. The chosen
// receivers are emptied as well, otherwise a member could stand in both lists. The buttons go off
// with the rows they depended on.
void TDlgZRGrpMny::ini_GrpUserLstByIdx(int index)
{
    LstVw_GpUsLst->clear();
    LstVw_DspUsLst->clear();
    SBtn_DsMny_TrsRight->setEnabled(false);
    SBtn_DsMny_TrsLeft->setEnabled(false);
    SBtn_DspMny->setEnabled(false);
    QList<KQUsGrp_GUser*> users;
    if (index == 0)
        users = m_model.get_GroupAllUser(true);
    else if (index == 1)
        users = m_model.get_AllBnchUser(0);
    else if (index - 2 < gpallbh_list.size())
        users = m_model.get_AllBnchUser(gpallbh_list[index - 2]);
    // Online members first, the others keeping their order.
    std::stable_sort(users.begin(), users.end(),
                     [](const KQUsGrp_GUser* a, const KQUsGrp_GUser* b) { return a->guser_iscnt && !b->guser_iscnt; });
    for (const KQUsGrp_GUser* u : users)
        addMember(LstVw_GpUsLst, *u);
}

// Brings members whose shown name contains the text, with matching case, to the top of the left
// list. Nothing is filtered out, and members already moved to the receivers are not searched. A
// list of up to three rows is left as it is, without a message.
void TDlgZRGrpMny::searchMember()
{
    const QString text = LbEdt_SUser_DpMny->text().trimmed();
    if (text.isEmpty()) {
        showMessage(m_lang.USGP_MSG_SRUSEMP);
        return;
    }
    if (LstVw_GpUsLst->topLevelItemCount() <= 3)
        return;
    QList<QTreeWidgetItem*> hits;
    // Going backwards keeps the indexes still to be visited valid while rows are taken out, and
    // prepend restores their order. For Al, Bo, Cy, Bob and the text Bo, Bob is taken first, then
    // Bo, and the list ends as Bo, Bob, Al, Cy.
    for (int i = LstVw_GpUsLst->topLevelItemCount() - 1; i >= 0; --i)
        if (LstVw_GpUsLst->topLevelItem(i)->text(0).contains(text, Qt::CaseSensitive))
            hits.prepend(LstVw_GpUsLst->takeTopLevelItem(i));
    LstVw_GpUsLst->insertTopLevelItems(0, hits);
    LstVw_GpUsLst->setCurrentItem(LstVw_GpUsLst->topLevelItem(0));
    if (hits.isEmpty())
        showMessage(KQFillTemplate(m_lang.USGP_MSG_SRUSNUL, {text}));
}

void TDlgZRGrpMny::dReq_DspMnyToUser()
{
    const int receivers = LstVw_DspUsLst->topLevelItemCount();
    const QString refusal = m_rules.checkDistribution(receivers, Edit_DspMnyCt->text(), m_model.group_mnycount);
    // An empty receiver list also turns the button off, which brings it back in line with the
    // list.
    if (!refusal.isEmpty()) {
        if (receivers == 0)
            SBtn_DspMny->setEnabled(false);
        showMessage(refusal);
        return;
    }
    QStringList ids;
    for (int i = 0; i < receivers; ++i) {
        const QString id = LstVw_DspUsLst->topLevelItem(i)->data(0, kIdRole).toString();
        // Membership may have changed since the list was filled, so receivers the model no longer
        // knows are left out and the rest are still paid.
        if (m_model.getUserRcd(id))
            ids << id;
    }
    // None of the chosen receivers is left, so the list is stale: it is rebuilt from the model and
    // the user has to choose again.
    if (ids.isEmpty()) {
        ini_GrpUserLstByIdx(0);
        showMessage(m_lang.USGP_MNY_ERRDSPUSCHGE);
        return;
    }
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    if (!b)
        return;
    qint64 amount = 0;
    TKQGrpMnyRules::amountOf(Edit_DspMnyCt->text(), amount);
    b->dReq_GnGrp_DspMnyToUser(QString::number(amount), LbEdt_DspRemark->text().trimmed(), ids);
    SBtn_DspMny->setEnabled(false);
    // The colour has to be set back, because an earlier success leaves this label green.
    Label_DspMnyOpeNote->setStyleSheet(QStringLiteral("color: red;"));
    Label_DspMnyOpeNote->setText(m_lang.CAP_WAITMSG_DATAUPD);
    Label_DspMnyOpeNote->show();
}

// The receivers stay in their list, so the same people can be paid again. The button follows the
// current count, since the list may have been changed while the answer was pending.
void TDlgZRGrpMny::dRec_DspMnyOpeOK(const TKQZRGroupDspMnyObj& r)
{
    SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
    Label_DspMnyOpeNote->setStyleSheet(QStringLiteral("color: green;"));
    Label_DspMnyOpeNote->setText(m_lang.USGP_MNY_OPEOK);
    Label_DspMnyOpeNote->show();
    His[4].list->insertTopLevelItem(0, new QTreeWidgetItem(m_rules.row(r, receiversShown(r))));
}

void TDlgZRGrpMny::dRec_DspMnyOpeResult(bool ok, qint32)
{
    SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
    // A refusal is said, not only the waiting note taken away.
    Label_DspMnyOpeNote->setStyleSheet(ok ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
    Label_DspMnyOpeNote->setText(ok ? m_lang.USGP_MNY_OPEOK : m_lang.USGP_MNY_OPEFAIL);
    Label_DspMnyOpeNote->show();
}

// ---------------------------------------------------------------- outside the group

void TDlgZRGrpMny::dReq_DspMnyToOthUs()
{
    // The radio buttons decide which field counts; text left in the other one is ignored.
    const bool byId = Rbn_DMyOtUs_ID->isChecked();
    const QString target = (byId ? Edt_DMyOtUs_ID : Edt_DMyOtUs_NK)->text().trimmed();
    const QString refusal = m_rules.checkOutsider(byId, target, LbEdt_DMyOtUs_Cut->text(), m_model.group_mnycount);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    if (!b)
        return;
    qint64 amount = 0;
    TKQGrpMnyRules::amountOf(LbEdt_DMyOtUs_Cut->text(), amount);
    // Unlike the donation and the payment to members, which send the amount as decimal text, this
    // call passes a qint32.
    b->dSnd_GnGrp_DspMnyOthUs(byId, target, qint32(amount), LbEdt_DMyOtUs_Note->text().trimmed());
    SBtn_DMyOtUs->setEnabled(false);
    SLbl_DMyOtUs_Note->setText(m_lang.CAP_WAITMSG_DATAUPD);
}

// Only the button and the note are touched here; the fund display and the history list have their
// own methods.
void TDlgZRGrpMny::dRec_DspMnyToOthUs_OK(const TKQZRGroupDspMnyObj& r)
{
    SBtn_DMyOtUs->setEnabled(true);
    SLbl_DMyOtUs_Note->setText(m_rules.outsiderDone(r));
}

void TDlgZRGrpMny::dRec_DspMnyToOthUs_ERR(qint32 code)
{
    SBtn_DMyOtUs->setEnabled(true);
    SLbl_DMyOtUs_Note->setText(m_rules.outsiderRefusal(code));
}

// ---------------------------------------------------------------- the money operator

void TDlgZRGrpMny::ini_GrpMngUsListData()
{
    // Rebuilds both lists from the model, which also undoes a move that was not sent. The user
    // whose id equals group_mnyopeusid goes to the right and the other managers to the left. If no
    // manager matches, the right-hand list stays empty and a manager can be moved over at once.
    LstVw_DpMngLst->clear();
    LstVw_MnyMngUs->clear();
    SBtn_OpMny_TsRight->setEnabled(false);
    SBtn_OpMny_TsLeft->setEnabled(false);
    SBtn_AuthMnyMng->setEnabled(false);
    for (const KQUsGrp_GUser* u : m_model.get_GroupAllMnger())
        addMember(u->guser_id == m_model.group_mnyopeusid ? LstVw_MnyMngUs : LstVw_DpMngLst, *u);
}

void TDlgZRGrpMny::dReq_ChgFndMnger()
{
    QTreeWidgetItem* it = LstVw_MnyMngUs->topLevelItem(0);
    // The row may have outlived the membership, so the user is looked up again. An empty list and
    // an unknown user end in the same message.
    const KQUsGrp_GUser* u = it ? m_model.getUserRcd(it->data(0, kIdRole).toString()) : nullptr;
    if (!u) {
        showMessage(m_lang.USGP_MNY_ERRDSPUSCHGE);
        return;
    }
    TKQGnrlTrsBean* b = m_host.bean ? m_host.bean() : nullptr;
    if (!b)
        return;
    b->dReq_GnGrp_VdMnyOpeUser(u->guser_id);
    SBtn_AuthMnyMng->setEnabled(false);
    Label_VdMnyMngNote->setText(m_lang.CAP_WAITMSG_DATAUPD);
    Label_VdMnyMngNote->show();
}

// The id passed in is not used: the lists and ownIsOperator read group_mnyopeusid, so the model
// must hold the new operator before this is called.
void TDlgZRGrpMny::dRec_VdMnyOpeUser(const QString&)
{
    ini_GrpMngUsListData();
    Label_VdMnyMngNote->setText(m_lang.USGP_MNY_OPEOK);
    Label_VdMnyMngNote->show();
    const bool op = ownIsOperator();
    // The appointment may have given the own user the right to pay out or taken it away, so both
    // paying pages follow at once, without reopening the window.
    tsbtn_list[TKQGrpMnyRules::ToMembers]->setVisible(op);
    tsbtn_list[TKQGrpMnyRules::ToOutsider]->setVisible(op);
    if (op)
        ini_GrpUserListData();
}

void TDlgZRGrpMny::dRec_VdMnyOpeUser_Err(qint32)
{
    // The proposed manager is still in the right-hand list, so the request can be repeated without
    // moving the row again.
    SBtn_AuthMnyMng->setEnabled(LstVw_MnyMngUs->topLevelItemCount() > 0);
    LstVw_DpMngLst->setEnabled(true);
    LstVw_MnyMngUs->setEnabled(true);
    Label_VdMnyMngNote->hide();
    showMessage(m_lang.USGP_MNY_OPEFAIL);
}

// Ignoring the event keeps Qt from closing the window, so loaded history rows and typed text
// remain, and an answer that arrives while it is hidden still finds its widgets.
void TDlgZRGrpMny::closeEvent(QCloseEvent* e)
{
    // Only hidden: the next opening shows the same window.
    e->ignore();
    hide();
}
