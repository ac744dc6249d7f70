/*
 * Lets the user pick an origin and a destination team, gather registrants in a move list and hand
 * that list to a callback. ini_AllData must supply the record first; it fills the origin box and
 * runs applyOrigin, which fills the destination box and the lists. A later change of either box
 * rebuilds the lists from uslst and so drops the moves gathered so far. Sending is decided by
 * TKQZRCsmSideRules::teamMove, whose answer either keeps the dialog open or closes it with 1 or 2.
 */
#include "area/custom/CDlgCmRgsUsOpeGpg.h"
#include "core/CKQTextLimits.h"

#include "area/CKQAreaWidgets.h"
#include "area/CDlgCmRgsUsOpeDb.h"
#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item data role under which fill stores a registrant's id in column 0, apart from the text
// shown.
constexpr int kUserRole = Qt::UserRole + 1;

using KQAreaWidgets::named;

QString teamText(const QString& name)
{
    return QStringLiteral("  【  ") + name + QStringLiteral("  】");
}
} // namespace

// Only a reference to lang is kept, so it must outlive the dialog. The boxes stay empty until a
// record arrives, and applyOrigin does nothing before that.
TDlgCmRgsUsOpeGpg::TDlgCmRgsUsOpeGpg(const TKQGOLangDic& lang, TSend send, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_lang(lang)
    , m_send(std::move(send))
{
    setObjectName(QStringLiteral("DlgCmRgsUsOpeGpg"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCSMCT_CAP_USRST);
    resize(700, 560);
    QWidget* c = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(11, 10, 11, 10);
    QFont bold = font();
    bold.setBold(true);

    auto* top = new QHBoxLayout;
    Cbx_RgsMng_RmUsLst = named(new QComboBox(c), "Cbx_RgsMng_RmUsLst");
    Cbx_RgsMng_Dst = named(new QComboBox(c), "Cbx_RgsMng_Dst");
    Lbl_MvCap = named(new QLabel(lang.ZRCSMCT_CAP_MVETO + QStringLiteral(" -> "), c), "Lbl_MvCap");
    Lbl_MvCap->setFont(bold);
    Lbl_MvCap->setStyleSheet(QStringLiteral("color: green;"));
    for (QComboBox* b : {Cbx_RgsMng_RmUsLst, Cbx_RgsMng_Dst}) {
        b->setFont(bold);
        b->setMinimumWidth(240);
    }
    top->addWidget(Cbx_RgsMng_RmUsLst, 1);
    top->addWidget(Lbl_MvCap);
    top->addWidget(Cbx_RgsMng_Dst, 1);
    v->addLayout(top);

    const auto userList = [&](const char* name) {
        auto* l = named(new QTreeWidget(c), name);
        l->setRootIsDecorated(false);
        l->setHeaderLabels({QString(), lang.CAP_USNICK, lang.CAP_USERID});
        l->setColumnWidth(0, 24);
        l->setColumnWidth(1, 150);
        return l;
    };
    auto* mid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    LstVw_RgsMng_OriUsLst = userList("LstVw_RgsMng_OriUsLst");
    Lbl_SumNt_A = named(new QLabel(c), "Lbl_SumNt_A");
    Lbl_SumNt_A->setFont(bold);
    Lbl_SumNt_A->setStyleSheet(QStringLiteral("color: maroon;"));
    left->addWidget(LstVw_RgsMng_OriUsLst, 1);
    left->addWidget(Lbl_SumNt_A, 0, Qt::AlignRight);
    mid->addLayout(left, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    SBtn_RgsMng_TnRgt = named(new QToolButton(c), "SBtn_RgsMng_TnRgt");
    SBtn_RgsMng_TnRgt->setArrowType(Qt::RightArrow);
    SBtn_RgsMng_TnLft = named(new QToolButton(c), "SBtn_RgsMng_TnLft");
    SBtn_RgsMng_TnLft->setArrowType(Qt::LeftArrow);
    for (QToolButton* b : {SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}) {
        b->setFixedSize(42, 42);
        arrows->addWidget(b);
    }
    arrows->addStretch();
    mid->addLayout(arrows);
    auto* right = new QVBoxLayout;
    LstVw_RgsMng_RmvUsLst = userList("LstVw_RgsMng_RmvUsLst");
    LstVw_RgsMng_RmvOri = userList("LstVw_RgsMng_RmvOri");
    // This list only shows who is in the destination team already; its rows are not part of the
    // move, so they can't be selected.
    LstVw_RgsMng_RmvOri->setSelectionMode(QAbstractItemView::NoSelection);
    Lbl_SumNt_B = named(new QLabel(c), "Lbl_SumNt_B");
    Lbl_SumNt_B->setFont(bold);
    Lbl_SumNt_B->setStyleSheet(QStringLiteral("color: blue;"));
    right->addWidget(LstVw_RgsMng_RmvUsLst, 1);
    right->addWidget(LstVw_RgsMng_RmvOri, 1);
    right->addWidget(Lbl_SumNt_B, 0, Qt::AlignRight);
    mid->addLayout(right, 1);
    v->addLayout(mid, 1);

    auto* bar = new QHBoxLayout;
    SBtn_Close = named(new QPushButton(lang.CAP_CANCEL, c), "SBtn_Close");
    SBtn_Move = named(new QPushButton(lang.ZRCSMCT_CAP_USRTM, c), "SBtn_Move");
    for (QPushButton* b : {SBtn_Close, SBtn_Move}) {
        b->setMinimumSize(138, 39);
        // In a dialog the Return key presses an auto-default button, which here could send the
        // move or close the window by accident.
        b->setAutoDefault(false);
    }
    bar->addStretch();
    bar->addWidget(SBtn_Close);
    bar->addStretch();
    bar->addWidget(SBtn_Move);
    bar->addStretch();
    v->addLayout(bar);

    connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, [this] { applyOrigin(); });
    connect(Cbx_RgsMng_Dst, &QComboBox::currentIndexChanged, this, [this] { applyDestination(); });
    KQConnectRegistrantMoves(this, LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft,
                             SBtn_Move, Qt::QueuedConnection);
    connect(SBtn_Move, &QPushButton::clicked, this, [this] { doSnd_DoMoveUs(); });
    connect(SBtn_Close, &QPushButton::clicked, this, [this] { done(2); });
}

// Keeps the record's pointer and pointers to its users, not copies, so the record must stay alive
// and unchanged while the dialog is in use.
void TDlgCmRgsUsOpeGpg::ini_AllData(const TKQZRCsmCntClrInfo* rec)
{
    if (!rec) {
        done(2);
        return;
    }
    csmct_obj = rec;
    cnt_id = rec->zrcsmct_seqid;
    set_S_Title(m_lang.ZRCSMCT_CAP_USRST + QStringLiteral("『 ") + rec->zrcsmct_name + QStringLiteral("』"));
    rec->get_RgsUsLst(uslst[0], uslst[1], uslst[2], uslst[3]);
    {
        // Clearing and filling the box changes its index and would run applyOrigin on a
        // half-filled box. With the signals blocked it runs once, after the block ends.
        const QSignalBlocker block(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->clear();
        // The limit of four matches the four lists in uslst. Each entry carries its team number
        // counted from 1, which origin reads back.
        for (qsizetype t = 0; t < rec->zrcsmct_gpnmlist.size() && t < 4; ++t)
            Cbx_RgsMng_RmUsLst->addItem(teamText(rec->zrcsmct_gpnmlist.at(t)), int(t + 1));
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    }
    applyOrigin();
}

qint32 TDlgCmRgsUsOpeGpg::origin() const
{
    // An empty box has no current data, which converts to 0, and fill treats 0 as no team.
    return Cbx_RgsMng_RmUsLst->currentData().toInt();
}

qint32 TDlgCmRgsUsOpeGpg::destination() const
{
    return Cbx_RgsMng_Dst->currentData().toInt();
}

// Teams count from 1 and uslst from 0, so team 3 shows uslst[2]. A number outside 1 to 4 leaves
// the list empty.
void TDlgCmRgsUsOpeGpg::fill(QTreeWidget* l, qint32 team)
{
    l->clear();
    if (team < 1 || team > 4)
        return;
    for (const TKQZRCsmCntUserInfo* u : uslst[team - 1]) {
        // The nickname passes through KQShownText for display, while the id is stored unaltered in
        // the text and in the item data.
        auto* item =
            new QTreeWidgetItem(l, {QString(), KQShownText(u->csmctuser_nick, KQNameShownMax), u->csmctuser_id});
        item->setData(0, kUserRole, u->csmctuser_id);
    }
}

// The order matters: the destinations depend on the origin, and the destination's members can be
// read only once that box is filled again.
void TDlgCmRgsUsOpeGpg::applyOrigin()
{
    if (!csmct_obj)
        return;
    fill(LstVw_RgsMng_OriUsLst, origin());
    // Refilling the list drops its selection, so there is nothing yet for the arrows or the move
    // button to act on.
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_Move, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft})
        w->setEnabled(false);
    Lbl_SumNt_A->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                         QString::number(LstVw_RgsMng_OriUsLst->topLevelItemCount()));
    {
        // Without the block the first entry added would already trigger applyDestination, in the
        // middle of the refill.
        const QSignalBlocker block(Cbx_RgsMng_Dst);
        Cbx_RgsMng_Dst->clear();
        const qint32 teams = qint32(qMin<qsizetype>(csmct_obj->zrcsmct_gpnmlist.size(), 4));
        // The destinations are team numbers from 1, hence t - 1 for the name; the number itself is
        // stored for destination to read.
        for (qint32 t : TKQZRCsmSideRules::destinations(origin(), teams))
            Cbx_RgsMng_Dst->addItem(teamText(csmct_obj->zrcsmct_gpnmlist.at(t - 1)), t);
        Cbx_RgsMng_Dst->setCurrentIndex(0);
    }
    // Registrants gathered for the previous origin must not be sent as members of the new one.
    LstVw_RgsMng_RmvUsLst->clear();
    fill(LstVw_RgsMng_RmvOri, destination());
    Lbl_SumNt_B->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                         QString::number(LstVw_RgsMng_RmvOri->topLevelItemCount()));
}

// Empties the move list and refills the origin from uslst, so registrants moved for the earlier
// destination appear in their own team again.
void TDlgCmRgsUsOpeGpg::applyDestination()
{
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_Move, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft})
        w->setEnabled(false);
    LstVw_RgsMng_RmvUsLst->clear();
    fill(LstVw_RgsMng_RmvOri, destination());
    fill(LstVw_RgsMng_OriUsLst, origin());
    Lbl_SumNt_B->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                         QString::number(LstVw_RgsMng_RmvOri->topLevelItemCount()));
}

void TDlgCmRgsUsOpeGpg::doSnd_DoMoveUs()
{
    // Switched off before anything else, so a second click can't send twice; only a refusal
    // switches it on again here.
    SBtn_Move->setEnabled(false);
    if (LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0)
        return;
    using M = TKQZRCsmSideRules::TMove;
    // The sender uses the from, to and ids of this answer rather than reading the boxes and the
    // list again.
    const M m = TKQZRCsmSideRules::teamMove(csmct_obj, origin(), destination(), KQRegistrantIds(LstVw_RgsMng_RmvUsLst));
    switch (m.kind) {
    case M::Nothing:
        return;
    // The record can't be used any more, so after the message the dialog closes with 2, as it does
    // on cancel.
    case M::LostData:
        m_lastMessage = m.text;
        Show_NPMsgDlg(m.text);
        done(2);
        return;
    // The dialog stays open with the gathered moves in place, so the user can change them and try
    // again.
    case M::Refused:
        m_lastMessage = m.text;
        Show_NPMsgDlg(m.text);
        SBtn_Move->setEnabled(true);
        return;
    // The dialog closes with 1 as soon as the request is handed over, without waiting for a reply.
    case M::Send:
        if (m_send)
            m_send(cnt_id, m.from, m.to, m.ids);
        done(1);
        return;
    }
}
