/*
 * Keeps the lottery page in step with the server's messages and sends the user's purchases.
 * ini_LotteryRmInfo fills the state on entry and the dRec_ methods change it later; counts go into
 * loty_allbuyst and loty_sefobj first, and the redraw methods then read them back. Order matters:
 * reDraw_SelfBuyCount works out loty_selfbuy_all, which reFresh_Buttons needs for the amount still
 * allowed. A purchase runs from do_BuyLotStone through KQLottery::checkBuy to m_bean, and the own
 * count rises when dRec_BuyLottery_OK arrives. Timer1 merely counts loty_optm down for display;
 * whether buying is open follows loty_canbuy, which the messages set.
 */
#include "goroom/prize/CKQFmEntLottery2.h"
#include "controls/CKQPlainText.h"

#include "beans/CKQGnrlTrsBean.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CKQEventHook.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Full length of a share bar in pixels. The frame behind the bar and the scaling in
// reDraw_AllBuyCount both use it, so a full bar fits its frame.
constexpr int BarWidth = 120;

QString money(qint64 v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

// Kinds count from 1. Any other number gives an empty string, so a message about an unknown kind
// still gets built, just without a name.
QString kindName(const TKQGOLangDic& l, qint32 kind)
{
    return kind == 1 ? l.CAP_CPGO_AB : kind == 2 ? l.CAP_CPCCHS_AB : kind == 3 ? l.CAP_CPICHS_AB : QString();
}

} // namespace

TFmEntLottery2::TFmEntLottery2(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean,
                               QWidget* parent)
    : TKQPrizeRoomBase(roomid, host, prize, bean, parent)
{
    setObjectName(QStringLiteral("FmEntLottery2"));
    const TKQGOLangDic& l = host->LANG_DIC();
    // Ticks once a second but isn't started here: before ini_LotteryRmInfo there is no countdown
    // to show.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFmEntLottery2::do_CountDown);

    Panel_Main->setStyleSheet(QStringLiteral("#Panel_Main { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                             " stop:0 #fdf6e3, stop:1 #efe0bc); }"));
    auto* v = new QVBoxLayout(Panel_Main);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);

    // The last draw and the countdown.
    auto* head = new QHBoxLayout;
    auto* lastCap = new QLabel(l.LTRD_PRSTGCAP);
    Img_LastStone = new QLabel;
    Img_LastStone->setObjectName(QStringLiteral("Img_LastStone"));
    Img_LastStone->setFixedSize(40, 40);
    auto* dwCap = new QLabel(l.LTRD_LTDWCTTM);
    dwCap->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    Lbl_CountDown = new QLabel(QStringLiteral("0"));
    Lbl_CountDown->setObjectName(QStringLiteral("Lbl_CountDown"));
    Lbl_CountDown->setStyleSheet(QStringLiteral("color: silver; font-size: 20pt; font-weight: bold;"));
    head->addWidget(lastCap);
    head->addWidget(Img_LastStone);
    head->addStretch();
    head->addWidget(dwCap);
    head->addWidget(Lbl_CountDown);
    v->addLayout(head);

    // Everybody's purchases per kind.
    auto* all = new QFrame;
    all->setFrameShape(QFrame::StyledPanel);
    all->setStyleSheet(QStringLiteral("QFrame#Pnl_All { background: rgba(255,255,255,150); border: 1px solid #c8b27a;"
                                      " border-radius: 4px; }"));
    all->setObjectName(QStringLiteral("Pnl_All"));
    auto* grid = new QGridLayout(all);
    auto* allCap = new QLabel(l.LTRD_LTNWALLCP);
    Lbl_AllCount = new QLabel(QStringLiteral("0"));
    Lbl_AllCount->setObjectName(QStringLiteral("Lbl_AllCount"));
    Lbl_AllCount->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 13pt;"));
    grid->addWidget(allCap, 0, 0, 1, 2);
    grid->addWidget(Lbl_AllCount, 0, 2, 1, 2);
    for (int k = 0; k < KQLottery::Kinds; ++k) {
        KindRow& r = m_kind[k];
        r.picture = new QLabel;
        r.picture->setObjectName(QStringLiteral("Img_Kind%1").arg(k + 1));
        r.picture->setFixedSize(52, 52);
        r.picture->setAlignment(Qt::AlignCenter);
        r.picture->setPixmap(stonePixmap(k + 1, 44));
        r.picture->setCursor(Qt::PointingHandCursor);
        // a click on a stone picture selects its kind
        KQOnEvent(r.picture, QEvent::MouseButtonRelease, [this, k] { select_Kind(k + 1); });
        r.share = new QLabel(QStringLiteral("0%"));
        r.share->setObjectName(QStringLiteral("Lbl_Share%1").arg(k + 1));
        r.count = new QLabel(QStringLiteral("0"));
        r.count->setObjectName(QStringLiteral("Lbl_Count%1").arg(k + 1));
        r.barBack = new QFrame;
        r.barBack->setFixedSize(BarWidth, 12);
        r.barBack->setStyleSheet(QStringLiteral("background: #e6dcc4; border: 1px solid #b9a878;"));
        // The bar is a plain child of its background with no layout, so its width can be set
        // freely. It starts at 0 and reDraw_AllBuyCount widens it from the left edge.
        r.bar = new QFrame(r.barBack);
        r.bar->setObjectName(QStringLiteral("Bar_Kind%1").arg(k + 1));
        r.bar->setGeometry(0, 0, 0, 12);
        r.bar->setStyleSheet(QStringLiteral("background: #c0392b; border: none;"));
        auto* name = new QLabel(kindName(l, k + 1));
        grid->addWidget(r.picture, k + 1, 0);
        grid->addWidget(name, k + 1, 1);
        grid->addWidget(r.barBack, k + 1, 2);
        grid->addWidget(r.share, k + 1, 3);
        grid->addWidget(r.count, k + 1, 4);
    }
    Pnl_Kind0 = new QWidget;
    Pnl_Kind0->setObjectName(QStringLiteral("Pnl_Kind0"));
    auto* k0 = new QHBoxLayout(Pnl_Kind0);
    k0->setContentsMargins(0, 0, 0, 0);
    k0->addWidget(new QLabel(l.LTRD_PRSTGCTCAP));
    Lbl_Kind0 = new QLabel;
    Lbl_Kind0->setObjectName(QStringLiteral("Lbl_Kind0"));
    k0->addWidget(Lbl_Kind0);
    k0->addStretch();
    // Row 0 holds the total and rows 1 to 3 the kinds, so this panel takes row 4 across all five
    // columns. It stays hidden until reDraw_AllBuyCount finds a count for kind 0.
    grid->addWidget(Pnl_Kind0, 4, 0, 1, 5);
    Pnl_Kind0->hide();
    v->addWidget(all);

    // Own purchases and buying.
    auto* own = new QHBoxLayout;
    own->addWidget(new QLabel(l.LTRD_LTSELALLCP));
    Img_SelfStone = new QLabel;
    Img_SelfStone->setObjectName(QStringLiteral("Img_SelfStone"));
    Img_SelfStone->setFixedSize(28, 28);
    Lbl_SelfAll = new QLabel(QStringLiteral("0"));
    Lbl_SelfAll->setObjectName(QStringLiteral("Lbl_SelfAll"));
    Lbl_SelfAll->setStyleSheet(QStringLiteral("color: #07427c; font-weight: bold; font-size: 12pt;"));
    own->addWidget(Img_SelfStone);
    own->addWidget(Lbl_SelfAll);
    own->addStretch();
    v->addLayout(own);
    auto* buy = new QHBoxLayout;
    Img_Preview = new QLabel;
    Img_Preview->setObjectName(QStringLiteral("Img_Preview"));
    Img_Preview->setFixedSize(48, 48);
    Img_Preview->setStyleSheet(QStringLiteral("border: 2px solid #d4a017; border-radius: 4px;"));
    Edt_BuyCount = new QLineEdit;
    Edt_BuyCount->setObjectName(QStringLiteral("Edt_BuyCount"));
    Edt_BuyCount->setFixedWidth(130);
    // textEdited fires for the user's typing but not for setText, so the reformatting below
    // doesn't call itself again. With "1,2345" in the field the commas go, 12345 is parsed and the
    // text is written back regrouped. Input that isn't a number, or is too big for 64 bits, stays
    // as typed and is left to checkBuy.
    connect(Edt_BuyCount, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Thousands separators as the user types; the caret stays at the end.
        QString digits = t;
        digits.remove(QLatin1Char(','));
        bool ok = false;
        const qint64 val = digits.toLongLong(&ok);
        if (ok)
            Edt_BuyCount->setText(money(val));
        Edt_BuyCount->setCursorPosition(Edt_BuyCount->text().size());
    });
    Btn_Buy = new QPushButton(l.LTRD_LTBUY);
    Btn_Buy->setObjectName(QStringLiteral("Btn_Buy"));
    connect(Btn_Buy, &QPushButton::clicked, this, &TFmEntLottery2::do_BuyLotStone);
    buy->addWidget(Img_Preview);
    buy->addWidget(new QLabel(l.LTRD_BUYCTCAP));
    buy->addWidget(Edt_BuyCount);
    buy->addWidget(Btn_Buy);
    buy->addStretch();
    v->addLayout(buy);
    Lbl_BuyNote = new QLabel;
    Lbl_BuyNote->setObjectName(QStringLiteral("Lbl_BuyNote"));
    Lbl_BuyNote->setStyleSheet(QStringLiteral("color: #804000;"));
    v->addWidget(Lbl_BuyNote);
    v->addStretch();

    // Built once from the contest rules and kept, because dRec_LotStgOver posts the same note
    // whenever a stage ends without a valid kind.
    webnt_nxtvd = sysTip(KQFillTemplate(l.LTRD_LTMSG_LOTTNX, {QString::number(prize->contestRules().pmt_lotft)}));
    // Gives sel_st_idx a valid kind and fills the preview before any message arrives.
    // reFresh_Buttons then leaves the buy button disabled, as loty_canbuy is still false.
    select_Kind(1);
    Img_LastStone->clear();
    reFresh_Buttons();
}

// Draws the first picture of the kind's list, stretched to the square, or a coloured disc when the
// resources, the list or the image are missing. Kinds other than 1 and 2 take the third list. kind
// must be at least 1, since the colour index is (kind - 1) % 3: kind 3 gives 2, but kind 0 would
// give -1.
QPixmap TFmEntLottery2::stonePixmap(qint32 kind, int size) const
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    TKQGoResourceMIX* res = m_host->RES_MIX();
    const QList<QImage>* list = nullptr;
    if (res)
        list = kind == 1 ? &res->StoneIconList_GO : kind == 2 ? &res->StoneIconList_CC : &res->StoneIconList_IC;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (list && !list->isEmpty() && !list->first().isNull()) {
        p.drawImage(QRect(0, 0, size, size), list->first());
    } else {
        static const QColor colours[] = {QColor(30, 30, 30), QColor(190, 30, 30), QColor(40, 90, 170)};
        p.setBrush(colours[(kind - 1) % 3]);
        p.setPen(Qt::NoPen);
        // Leaves a margin of 2 pixels on each side, so a size of 44 gives a disc 40 wide.
        p.drawEllipse(2, 2, size - 4, size - 4);
    }
    return pm;
}

// Built from loty_turn and loty_canbuy at the time of the call. A caller that keeps the text has
// to ask again after they change, which is what frameTitleChanged is for.
QString TFmEntLottery2::get_FrameTitleInfo() const
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    return KQFillTemplate(l.LTRD_PGTP_LT, {QString::number(get_RoomNum())}) + QStringLiteral(" 【 ") +
           KQFillTemplate(l.LTRD_STGCP, {QString::number(loty_turn)}) + QStringLiteral(" 】 ") +
           (loty_canbuy ? l.LTRD_NWPING : l.ROOM_GMOVER);
}

// The limits by level are literal text here, while reFresh_Buttons gets the real remainder from
// KQLottery::remaining. When the limits change, both places need a look. Price and maximum count
// do come from the contest rules.
QStringList TFmEntLottery2::welcomeTips() const
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const TKQZRContestDftRuleObj& r = m_prize->contestRules();
    const auto bold = [](const QString& s) {
        return QStringLiteral("&nbsp;&nbsp;<b>") + s + QStringLiteral("</b>&nbsp;&nbsp;");
    };
    const QString range = QStringLiteral(" ~ ");
    const QStringList lines = {
        KQFillTemplate(l.LTRD_LTMSG_LVBUYCT,
                       {l.ZRCNT_PSLEV_1 + range + l.ZRCNT_PSLEV_8, bold(QStringLiteral("3,000,000"))}),
        KQFillTemplate(l.LTRD_LTMSG_LVBUYCT_2,
                       {l.ZRCNT_PSLEV_9 + range + l.ZRCNT_PSLEV_11, bold(QStringLiteral("4,000,000"))}),
        KQFillTemplate(l.LTRD_LTMSG_LVBUYCT_2,
                       {l.ZRCNT_PSLEV_12 + range + l.ZRCNT_PSLEV_13, bold(QStringLiteral("4,500,000"))}),
        KQFillTemplate(l.LTRD_LTMSG_LVBUYCT_2, {l.ZRCNT_PSLEV_14, bold(QStringLiteral("5,000,000"))})};
    return {KQFillTemplate(l.LTRD_LTMSG_NTPRICE, {bold(QString::number(r.pmt_lotprc))}),
            KQFillTemplate(l.LTRD_LTMSG_MXKDNT, {bold(QString::number(r.pmt_lotct))}),
            lines.join(QStringLiteral("<br>")) + QStringLiteral("  ! ")};
}

// ---- drawing ------------------------------------------------------------------------

void TFmEntLottery2::reDraw_AllBuyCount()
{
    // The totals are worked out afresh from loty_allbuyst on each call, so the stored counts must
    // be updated before this method runs.
    const KQLottery::Totals t = KQLottery::totals(loty_allbuyst);
    loty_allct = QString::number(t.total);
    Lbl_AllCount->setText(money(t.total));
    // Entry 0 is kind 0, which has its own panel instead of a row with a bar. The rows below
    // therefore read entry k + 1 for m_kind[k].
    const KQLottery::KindShow& k0 = t.kind[0];
    Pnl_Kind0->setVisible(k0.present && k0.count > 0);
    if (k0.present && k0.count > 0)
        Lbl_Kind0->setText(money(k0.count) + QStringLiteral("  (%1%)").arg(k0.share));
    for (int k = 0; k < KQLottery::Kinds; ++k) {
        const KQLottery::KindShow& s = t.kind[k + 1];
        // A kind missing from the stored counts keeps the texts and bar it had; it isn't set back
        // to zero.
        if (!s.present)
            continue;
        KindRow& r = m_kind[k];
        const bool any = t.total > 0;
        // Only %1 is a placeholder and the last % is printed, so a share of 25 reads "25%". With a
        // total of 0 the share, count and bar are all forced to zero.
        r.share->setText(QStringLiteral("%1%").arg(any ? s.share : 0));
        r.count->setText(any ? money(s.count) : QStringLiteral("0"));
        r.bar->setFixedWidth(any ? KQLottery::barWidth(s.share, BarWidth) : 0);
    }
}

// Besides the labels this renews loty_selfbuy_all and loty_selfbuy_kind, so it has to run after
// loty_sefobj changes and before reFresh_Buttons.
void TFmEntLottery2::reDraw_SelfBuyCount()
{
    const KQLottery::SelfHeld h = KQLottery::selfHeld(loty_sefobj);
    loty_selfbuy_all = h.total;
    loty_selfbuy_kind = h.kinds;
    // Selecting one after another leaves the last held kind selected: with kinds 1 and 3 held, the
    // choice ends on 3. A redraw can thus replace the kind the user had clicked; with nothing held
    // it falls back to kind 1.
    for (qint32 k : h.held)
        select_Kind(k);
    if (h.total > 0) {
        Lbl_SelfAll->setText(money(h.total));
        Img_SelfStone->setPixmap(stonePixmap(h.lastKind, 28));
        Img_SelfStone->show();
    } else {
        select_Kind(1);
        Lbl_SelfAll->setText(QStringLiteral("0"));
        Img_SelfStone->hide();
    }
}

void TFmEntLottery2::select_Kind(qint32 kind)
{
    // An out-of-range kind changes nothing, so once the constructor has chosen kind 1, sel_st_idx
    // stays within the valid kinds.
    if (kind < 1 || kind > KQLottery::Kinds)
        return;
    sel_st_idx = kind;
    // The unselected pictures get a transparent border of the same 2 pixels, so the space for the
    // stone doesn't change when the selection moves.
    for (int k = 0; k < KQLottery::Kinds; ++k)
        m_kind[k].picture->setStyleSheet(k + 1 == kind ? QStringLiteral("border: 2px solid #d4a017;")
                                                       : QStringLiteral("border: 2px solid transparent;"));
    Img_Preview->setPixmap(stonePixmap(kind, 44));
}

void TFmEntLottery2::reFresh_Buttons()
{
    const TKQGoUserInfo* own = ownUser();
    // Disabled first, so the early returns below leave it off: no user, a user type that manages
    // the contest room, or a closed stage. It comes back on when some amount remains.
    Btn_Buy->setEnabled(false);
    if (!own || own->ustype_CanMnyZRCntRm())
        return;
    if (!loty_canbuy) {
        KQSetPlainText(Lbl_BuyNote, m_host->LANG_DIC().LTRD_LTMSG_LOTOVER);
        return;
    }
    // The remainder depends on the buyer and on the total that reDraw_SelfBuyCount stored last; a
    // stale total would show and allow the wrong amount.
    const qint64 rest = KQLottery::remaining(TKQPrizeBuyer::of(*own), loty_selfbuy_all);
    KQSetPlainText(Lbl_BuyNote, KQFillTemplate(m_host->LANG_DIC().LTRD_LTBUYNT, {money(rest)}));
    Btn_Buy->setEnabled(rest > 0);
}

// ---- buying -------------------------------------------------------------------------

void TFmEntLottery2::do_BuyLotStone()
{
    const TKQGoUserInfo* own = ownUser();
    if (!own)
        return;
    // Switched off before the checks, so a second click can't send the same purchase while the
    // first is open. After a send it stays off until a later message brings reFresh_Buttons round
    // again.
    Btn_Buy->setEnabled(false);
    const TKQZRContestDftRuleObj& r = m_prize->contestRules();
    const KQLottery::BuyCheck c =
        KQLottery::checkBuy(m_host->LANG_DIC(), TKQPrizeBuyer::of(*own), loty_canbuy, loty_sefobj, sel_st_idx,
                            Edt_BuyCount->text(), r.pmt_lotct, r.pmt_lotprc);
    switch (c.outcome) {
    // Manager and Send return from inside the switch and so skip the re-enabling at the end. The
    // other outcomes break, and c.reenable decides whether the user may try again.
    case KQLottery::Buy::Manager:
        return;
    case KQLottery::Buy::Send:
        if (m_bean)
            m_bean->dSnd_BuyLottery(get_RoomNum(), sel_st_idx, qint32(c.count));
        return;
    case KQLottery::Buy::Closed:
        KQSetPlainText(Lbl_BuyNote, c.message);
        m_host->Show_KQFMsgDlg(c.message);
        break;
    case KQLottery::Buy::NoMoney:
        // The page for buying gold opens when the question is answered with 1; any other result
        // just goes on to the re-enabling below.
        if (m_host->Show_KQFMsgDlg_UsSure(c.message, 20) == 1)
            m_prize->doPageUrl_BuyGold();
        break;
    default:
        m_host->Show_KQFMsgDlg(c.message);
        break;
    }
    if (c.reenable)
        Btn_Buy->setEnabled(true);
}

// ---- the server's messages ----------------------------------------------------------

void TFmEntLottery2::ini_LotteryRmInfo(qint32 stage, bool canbuy, qint32 lastkind, qint32 countdown,
                                       const QStringList& usids, const QList<TKQSelfLotteryInfo>& allbuy,
                                       const QList<TKQSelfLotteryInfo>& selfbuy)
{
    loty_turn = stage;
    loty_canbuy = canbuy;
    loty_lstst = lastkind;
    loty_optm = countdown;
    add_Users(usids);
    // Both sets are stored before anything is drawn, because the redraw methods take no arguments
    // and read these fields.
    KQLottery::storeCounts(loty_allbuyst, allbuy);
    KQLottery::storeCounts(loty_sefobj, selfbuy);
    if (lastkind >= 1 && lastkind <= KQLottery::Kinds) {
        Img_LastStone->setPixmap(stonePixmap(lastkind, 40));
        Img_LastStone->show();
    } else {
        Img_LastStone->hide();
    }
    // This must come before reFresh_Buttons, which subtracts the own total that is worked out
    // here.
    reDraw_SelfBuyCount();
    reDraw_AllBuyCount();
    reFresh_Buttons();
    // A negative countdown is shown as 0 but kept in loty_optm: -1 reads "0" and doesn't start the
    // timer.
    Lbl_CountDown->setText(QString::number(qMax(0, loty_optm)));
    if (loty_optm > 0)
        Timer1->start();
    // Last, because the colour depends on whether the timer is running.
    show_CountDownStyle();
}

// Adds the confirmed amount to the own count without waiting for a full list. Everybody's totals
// aren't touched here; they come with dRec_LotRmChged.
void TFmEntLottery2::dRec_BuyLottery_OK(qint32 kind, qint32 count)
{
    // Counts are held as text, so they are parsed, added in 64 bits and written back: "500" plus
    // 250 becomes "750". When there is no entry for the kind, the own count stays as it was.
    if (TKQSelfLotteryInfo* i = loty_sefobj.get_OneLotInfo(kind))
        i->lotstone_count = QString::number(i->lotstone_count.toLongLong() + count);
    reDraw_SelfBuyCount();
    reFresh_Buttons();
}

void TFmEntLottery2::dRec_BuyLottery_Err(qint32 errcode)
{
    const QString text = m_prize->get_ErrorResultString(errcode);
    if (!text.isEmpty())
        m_host->Show_KQFMsgDlg(text);
}

// Can switch the buy button off but not on; that is left to reFresh_Buttons and to a refused
// purchase that may be retried.
void TFmEntLottery2::dRec_LotRmChged(bool canbuy, const QList<TKQSelfLotteryInfo>& allbuy)
{
    loty_canbuy = canbuy;
    const TKQGoUserInfo* own = ownUser();
    if (!own || own->ustype_CanMnyZRCntRm() || !canbuy)
        Btn_Buy->setEnabled(false);
    // An empty list means no new figures, so the stored counts stay and are drawn again.
    if (!allbuy.isEmpty())
        KQLottery::storeCounts(loty_allbuyst, allbuy);
    reDraw_AllBuyCount();
}

void TFmEntLottery2::dRec_LotSelfRwd(qint32 stage, qint32 kind, qint32 wincop)
{
    m_host->Show_KQFMsgDlg(KQFillTemplate(m_host->LANG_DIC().LTRD_LTMSG_RESULT,
                                          {QString::number(stage), kindName(m_host->LANG_DIC(), kind), money(wincop)}));
}

// Handles the end of a stage in two independent steps: kind tells whether a stone was drawn,
// countdown whether another stage follows.
void TFmEntLottery2::dRec_LotStgOver(qint32 stage, qint32 kind, qint32 countdown,
                                     const QList<TKQSelfLotteryInfo>& allbuy)
{
    loty_lstst = kind;
    // Without a valid kind the own counts are left alone and the note prepared in the constructor
    // goes to the chat. With one, the own counts are reset and redrawn.
    if (kind < 1 || kind > KQLottery::Kinds) {
        Img_LastStone->hide();
        add_ChatMsg(webnt_nxtvd);
    } else {
        Img_LastStone->setPixmap(stonePixmap(kind, 40));
        Img_LastStone->show();
        loty_sefobj.ini_AllLotteryCtInfo();
        reDraw_SelfBuyCount();
    }
    if (!allbuy.isEmpty())
        KQLottery::storeCounts(loty_allbuyst, allbuy);
    reDraw_AllBuyCount();
    // A negative countdown means no next stage, so buying closes and the stage number stays. Zero
    // or more opens the next one: when stage 7 ends, loty_turn becomes 8.
    if (countdown < 0) {
        Timer1->stop();
        Btn_Buy->setEnabled(false);
        loty_canbuy = false;
    } else {
        loty_turn = stage + 1;
        loty_canbuy = true;
        loty_optm = countdown;
        Lbl_CountDown->setText(QString::number(loty_optm));
        Timer1->start();
        // Comes after loty_canbuy is set, as it would otherwise take the new stage for a closed
        // one.
        reFresh_Buttons();
    }
    // Both branches have changed the timer, so the colour is settled here. The title signal
    // follows once stage and state are final.
    show_CountDownStyle();
    if (isActiveRoom())
        emit frameTitleChanged();
}

// From 3 the ticks show 2, 1 and 0, and the fourth tick stops the timer. Reaching 0 doesn't close
// buying; that waits for the server's message.
void TFmEntLottery2::do_CountDown()
{
    if (loty_optm <= 0) {
        Timer1->stop();
        show_CountDownStyle();
        return;
    }
    --loty_optm;
    Lbl_CountDown->setText(QString::number(loty_optm));
    show_CountDownStyle();
}

void TFmEntLottery2::show_CountDownStyle()
{
    // Silver while no draw is coming.
    const bool on = Timer1->isActive() && loty_optm > 0;
    Lbl_CountDown->setStyleSheet(QStringLiteral("color: %1; font-size: 20pt; font-weight: bold;")
                                     .arg(on ? QStringLiteral("#9f0000") : QStringLiteral("silver")));
}
