/*
 * Runs the reward room, where users open boxes and the winners are listed. The state is the stage,
 * the numbers of all and remaining boxes, and self_getct, the boxes this user has opened;
 * ini_RwdRmInfo and dRec_RewardRmNewOpen set it and pass control to start_Stage. A click goes
 * through doOpen_Box to m_bean, and dRec_OpenBox fills a slot with the answer. Timer_DwCt serves
 * two purposes, told apart by Is_SysVdCpt: showing the countdown to the opening, and a short wait
 * when the machine check hasn't passed. Opening is locked at each click and released by the
 * answer, a tick or a dialog that allows another try.
 */
#include "goroom/prize/CKQFmEntRndReward.h"
#include "core/CKQTextLimits.h"

#include "beans/CKQGnrlTrsBean.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "goroom/prize/CKQPrizeRoomRules.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString money(qint64 v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

// A picture of the resources, or a drawn stand-in when the pack has none.
QPixmap picture(const QImage& img, int size, const QColor& fallback)
{
    // Scaling keeps the proportions, so an image that isn't square comes out smaller than size in
    // one direction.
    if (!img.isNull())
        return QPixmap::fromImage(img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fallback);
    p.setPen(QPen(fallback.darker(150), 2));
    // At size 100 the body reaches from 30 down to 95 and the lid from 18 to 34. The lid is drawn
    // second, so it covers the body's top edge where they overlap.
    p.drawRoundedRect(QRectF(3, size * 0.3, size - 6, size * 0.65), 4, 4);
    p.drawRect(QRectF(1, size * 0.18, size - 2, size * 0.16));
    return pm;
}

// Event filter that turns a mouse release on a widget into a call. It must be installed on widgets
// only, because the watched object is cast without a check.
class TKQBoxClick : public QObject
{
public:
    TKQBoxClick(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A filter sees the event before a disabled widget discards it, so the enabled state has
        // to be tested here. Without that, the box picture would still react while opening is
        // locked.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QWidget*>(o)->isEnabled())
            m_f();
        // The base class returns false, so the widget still receives the event after the callback.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

TFmEntRndReward::TFmEntRndReward(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean,
                                 QWidget* parent)
    : TKQPrizeRoomBase(roomid, host, prize, bean, parent)
{
    setObjectName(QStringLiteral("FmEntRndReward"));
    const TKQGOLangDic& l = host->LANG_DIC();
    TKQGoResourceMIX* res = host->RES_MIX();
    Timer_DwCt = new QTimer(this);
    Timer_DwCt->setInterval(1000);
    connect(Timer_DwCt, &QTimer::timeout, this, &TFmEntRndReward::do_TimerTick);

    Panel_Main->setStyleSheet(QStringLiteral("#Panel_Main { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                             " stop:0 #fbf3e4, stop:1 #e9d6b0); }"));
    auto* h = new QHBoxLayout(Panel_Main);
    h->setContentsMargins(10, 10, 10, 10);
    LstVw_Winner = new QTreeWidget;
    LstVw_Winner->setObjectName(QStringLiteral("LstVw_Winner"));
    LstVw_Winner->setRootIsDecorated(false);
    LstVw_Winner->setColumnCount(3);
    LstVw_Winner->setHeaderLabels({QString(), l.LTRD_RWLSTV_USNICK, l.LTRD_RWLSTV_USRWCT});
    LstVw_Winner->setColumnWidth(0, 21);
    LstVw_Winner->setColumnWidth(1, 100);
    LstVw_Winner->setFixedWidth(230);
    h->addWidget(LstVw_Winner);

    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    Lbl_AllBox = new QLabel;
    Lbl_AllBox->setObjectName(QStringLiteral("Lbl_AllBox"));
    Lbl_AllBox->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 16pt;"));
    Lbl_RmdBox = new QLabel;
    Lbl_RmdBox->setObjectName(QStringLiteral("Lbl_RmdBox"));
    Lbl_RmdBox->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; font-size: 16pt;"));
    box->addStretch();
    box->addWidget(Lbl_AllBox, 0, Qt::AlignHCenter);
    box->addWidget(Lbl_RmdBox, 0, Qt::AlignHCenter);
    auto* dw = new QHBoxLayout;
    Lbl_DwCtCap = new QLabel(l.LTRD_LTDWCTTM);
    Lbl_DwCtCap->setObjectName(QStringLiteral("Lbl_DwCtCap"));
    Lbl_DwCtCap->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Lbl_DwCt = new QLabel;
    Lbl_DwCt->setObjectName(QStringLiteral("Lbl_DwCt"));
    Lbl_DwCt->setStyleSheet(QStringLiteral("color: #b00000; font-size: 18pt; font-weight: bold;"));
    dw->addStretch();
    dw->addWidget(Lbl_DwCtCap);
    dw->addWidget(Lbl_DwCt);
    dw->addStretch();
    box->addLayout(dw);
    Img_Box = new QLabel;
    Img_Box->setObjectName(QStringLiteral("Img_Box"));
    Img_Box->setPixmap(picture(res ? res->RwdPng_Box : QImage(), 110, QColor(200, 140, 40)));
    Img_Box->setCursor(Qt::PointingHandCursor);
    // The filter is a child of the picture and is deleted with it. Picture and button lead to the
    // same method.
    Img_Box->installEventFilter(new TKQBoxClick(Img_Box, [this] { doOpen_Box(); }));
    box->addWidget(Img_Box, 0, Qt::AlignHCenter);
    Btn_Open = new QPushButton(l.LTRD_RWDOPEN);
    Btn_Open->setObjectName(QStringLiteral("Btn_Open"));
    Btn_Open->setMinimumWidth(120);
    connect(Btn_Open, &QPushButton::clicked, this, &TFmEntRndReward::doOpen_Box);
    box->addWidget(Btn_Open, 0, Qt::AlignHCenter);
    // The trailing underscore keeps the name clear of Qt's slots macro. Row 0 holds the pictures
    // and row 1 the notes; the four columns are the range that the index from KQReward::boxSlot
    // has to stay in.
    auto* slots_ = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_slotPic[i] = new QLabel;
        m_slotPic[i]->setObjectName(QStringLiteral("Img_Slot%1").arg(i + 1));
        m_slotPic[i]->setFixedSize(56, 56);
        m_slotPic[i]->setAlignment(Qt::AlignCenter);
        m_slotPic[i]->setStyleSheet(QStringLiteral("border: 1px dashed #b9a878; border-radius: 4px;"));
        m_slotNote[i] = new QLabel;
        m_slotNote[i]->setObjectName(QStringLiteral("Lbl_Slot%1").arg(i + 1));
        m_slotNote[i]->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
        m_slotNote[i]->setAlignment(Qt::AlignCenter);
        m_slotNote[i]->setWordWrap(true);
        m_slotNote[i]->setFixedWidth(92);
        slots_->addWidget(m_slotPic[i], 0, i, Qt::AlignHCenter);
        slots_->addWidget(m_slotNote[i], 1, i, Qt::AlignHCenter);
    }
    auto* slotRow = new QHBoxLayout;
    slotRow->addStretch();
    slotRow->addLayout(slots_);
    slotRow->addStretch();
    box->addLayout(slotRow);
    box->addStretch();
    h->addLayout(box, 1);
    show_BoxCounts();
    // Started at once, so the countdown is polled from the beginning. While it runs, start_Stage
    // keeps opening disabled and leaves the decision to do_TimerTick.
    Timer_DwCt->start();
}

QString TFmEntRndReward::get_FrameTitleInfo() const
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    QString s = KQFillTemplate(l.LTRD_PGTP_RW, {QString::number(get_RoomNum())}) + QStringLiteral(" 【 ") +
                KQFillTemplate(l.LTRD_STGCP, {QString::number(rwd_turn)}) + QStringLiteral(" 】 ");
    // The number of boxes is left out while there is none, instead of showing a zero.
    if (rwd_allct > 0)
        s += KQFillTemplate(l.LTRD_RWDMSG_ALLBXOP, {QString::number(rwd_allct)}) + QStringLiteral("  ");
    return s + (rwd_rmdct <= 0 ? l.ROOM_GMOVER : l.LTRD_NWPING);
}

// The box limits by level are literal text, while the check uses TKQPrizeBuyer::rwdLimit; a change
// to one needs a look at the other. The price is read from the contest rules.
QStringList TFmEntRndReward::welcomeTips() const
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const auto bold = [](const QString& s) {
        return QStringLiteral("&nbsp;&nbsp;<b>") + s + QStringLiteral("</b>&nbsp;&nbsp;");
    };
    const QString range = QStringLiteral(" ~ ");
    const QStringList lines = {
        KQFillTemplate(l.LTRD_RWDMSG_LVBUYCT, {l.ZRCNT_PSLEV_1 + range + l.ZRCNT_PSLEV_10, bold(QStringLiteral("1"))}),
        KQFillTemplate(l.LTRD_RWDMSG_LVBUYCT_2,
                       {l.ZRCNT_PSLEV_11 + range + l.ZRCNT_PSLEV_13, bold(QStringLiteral("2"))}),
        KQFillTemplate(l.LTRD_RWDMSG_LVBUYCT_2, {l.ZRCNT_PSLEV_14, bold(QStringLiteral("3"))})};
    return {KQFillTemplate(l.LTRD_RWDMSG_PRICE, {bold(QString::number(m_prize->contestRules().pmt_boxprc))}),
            lines.join(QStringLiteral("<br>")) + QStringLiteral("  ! ")};
}

bool TFmEntRndReward::openEnabled() const
{
    return Btn_Open->isEnabled();
}

int TFmEntRndReward::winnerCount() const
{
    return LstVw_Winner->topLevelItemCount();
}

// Button and picture change together, since either can start doOpen_Box; disabling just one would
// leave the other way open.
void TFmEntRndReward::set_OpenEnabled(bool on)
{
    Btn_Open->setEnabled(on);
    Img_Box->setEnabled(on);
}

void TFmEntRndReward::add_Winner(const TKQUserRewardInfo& w)
{
    // Entries that KQReward::listed refuses get no row, so winnerCount can be lower than the
    // number of results received.
    if (!KQReward::listed(w))
        return;
    auto* it = new QTreeWidgetItem({QString(), KQShownText(w.usrwd_nick, KQNameShownMax), money(w.usrwd_count)});
    it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    LstVw_Winner->addTopLevelItem(it);
}

void TFmEntRndReward::show_BoxCounts()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    Lbl_AllBox->setText(KQFillTemplate(l.LTRD_RWDMSG_ALLBXOP, {QString::number(rwd_allct)}));
    Lbl_RmdBox->setText(KQFillTemplate(l.LTRD_RWDMSG_BXRMDCT, {QString::number(rwd_rmdct)}));
}

// Sets labels, timer and opening from the current counts, so these must be stored before the call.
// With a countdown of 5 and 10 boxes left, the labels show, the timer runs and opening stays off;
// with -1 the labels hide and the timer is left as it is.
void TFmEntRndReward::start_Stage()
{
    const qint32 dwct = m_prize->EntRwdRm_DwCt();
    const bool counting = dwct >= 0 && rwd_rmdct > 0;
    Lbl_DwCtCap->setVisible(counting);
    Lbl_DwCt->setVisible(counting);
    if (counting) {
        Lbl_DwCt->setText(QString::number(dwct));
        Timer_DwCt->start();
    }
    const TKQGoUserInfo* own = ownUser();
    // A running timer keeps opening off, even without a countdown. In that case the next tick
    // stops the timer and settles it.
    set_OpenEnabled(own && !own->ustype_CanMnyZRCntRm() && rwd_rmdct > 0 && !Timer_DwCt->isActive());
}

// The comparison is strict: with a limit of 2, one opened box allows another and two don't.
bool TFmEntRndReward::canOpenMore() const
{
    const TKQGoUserInfo* own = ownUser();
    return own && self_getct < TKQPrizeBuyer::of(*own).rwdLimit() && rwd_rmdct > 0;
}

void TFmEntRndReward::ini_RwdRmInfo(qint32 stage, qint32 allbox, qint32 rmdbox, const QStringList& usids,
                                    const QList<TKQUserRewardInfo>& winners)
{
    rwd_turn = stage;
    rwd_allct = allbox;
    rwd_rmdct = rmdbox;
    self_getct = 0;
    add_Users(usids);
    for (const TKQUserRewardInfo& w : winners)
        add_Winner(w);
    show_BoxCounts();
    // Cleared before start_Stage, as the ticks would otherwise be counted for the machine wait and
    // not refresh the countdown.
    Is_SysVdCpt = false;
    start_Stage();
}

void TFmEntRndReward::doOpen_Box()
{
    // Locks both ways of opening before any check, so a quick second click can't send another
    // request. The cases below that let the user try again unlock it themselves.
    set_OpenEnabled(false);
    const TKQGoUserInfo* own = ownUser();
    if (!own)
        return;
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const TKQPrizeBuyer buyer = TKQPrizeBuyer::of(*own);
    const qint32 price = m_prize->contestRules().pmt_boxprc;
    // The machine check is asked only when everything else lets the box open.
    KQReward::Open o = KQReward::checkOpen(buyer, rwd_rmdct, self_getct, price, true);
    if (o == KQReward::Open::Send && !m_prize->SysChk_IsVdUsCmpId())
        o = KQReward::Open::WaitMachine;
    switch (o) {
    case KQReward::Open::Manager:
        return;
    case KQReward::Open::NoBox:
        add_ChatMsg(sysTip(l.LTRD_RWDMSG_BOXOV));
        return;
    case KQReward::Open::LimitReached:
        add_ChatMsg(sysTip(KQFillTemplate(l.LTRD_RWDMSG_LVOVF, {QString::number(buyer.rwdLimit())})));
        return;
    case KQReward::Open::CopperShort:
        m_host->Show_KQFMsgDlg(KQFillTemplate(l.LTRD_RWDMSG_CPNTRS, {money(price)}));
        // Unlocked again after the dialog, because the user may get more copper and retry. The
        // cases above leave it locked.
        set_OpenEnabled(true);
        return;
    case KQReward::Open::NoMoney:
        if (m_host->Show_KQFMsgDlg_UsSure(KQFillTemplate(l.LTRD_LTMSG_CPNTEH, {QString::number(price)}), 20) == 1)
            m_prize->doPageUrl_BuyGold();
        set_OpenEnabled(true);
        return;
    case KQReward::Open::WaitMachine:
        // Restarts the wait from zero. do_TimerTick unlocks the box after four ticks, but nothing
        // is sent by itself: the user has to click again.
        Is_SysVdCpt = true;
        SysVdCpt_Ct = 0;
        Timer_DwCt->start();
        return;
    case KQReward::Open::Send:
        if (m_bean)
            m_bean->dSnd_OpenBox(get_RoomNum());
        // Opening stays locked here; dRec_OpenBox unlocks it if canOpenMore allows another.
        return;
    }
}

void TFmEntRndReward::dRec_OpenBox(qint32 /*stage*/, qint32 amount)
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    TKQGoResourceMIX* res = m_host->RES_MIX();
    // The slot is taken from the count before it is raised below, so the first answer uses the
    // slot for 0 boxes opened.
    const int slot = KQReward::boxSlot(self_getct);
    if (amount > 0) {
        m_slotPic[slot]->setPixmap(picture(res ? res->RwdPng_Ok : QImage(), 48, QColor(230, 180, 30)));
        m_slotNote[slot]->setText(KQFillTemplate(l.LTRD_RWDOPSUS, {money(amount)}));
    } else {
        m_slotPic[slot]->setPixmap(picture(res ? res->RwdPng_No : QImage(), 48, QColor(150, 150, 150)));
        m_slotNote[slot]->setText(l.LTRD_RWDOPFAL);
    }
    // Counts empty boxes too, so an amount of 0 also uses up one of the user's tries. The number
    // of remaining boxes isn't changed here but in dRec_RewardRmChged.
    ++self_getct;
    if (canOpenMore())
        set_OpenEnabled(true);
}

void TFmEntRndReward::dRec_OpenBox_Error(qint32 errcode)
{
    const QString text = m_prize->get_ErrorResultString(errcode);
    if (!text.isEmpty())
        m_host->Show_KQFMsgDlg(text);
}

// Takes the remaining number from the server as it is, without counting down locally. It locks
// opening when no box is left but doesn't unlock it, so a lock set for another reason survives.
void TFmEntRndReward::dRec_RewardRmChged(qint32 /*stage*/, qint32 rmdbox, const TKQUserRewardInfo& winner)
{
    rwd_rmdct = rmdbox;
    show_BoxCounts();
    add_Winner(winner);
    if (rwd_rmdct <= 0)
        set_OpenEnabled(false);
}

// Starts a stage with all boxes unopened: the remaining number equals the total, and the user's
// own count, the winners and the four slots are emptied.
void TFmEntRndReward::dRec_RewardRmNewOpen(qint32 stage, qint32 allbox)
{
    rwd_turn = stage;
    rwd_allct = allbox;
    rwd_rmdct = allbox;
    self_getct = 0;
    LstVw_Winner->clear();
    for (int i = 0; i < 4; ++i) {
        m_slotPic[i]->clear();
        m_slotNote[i]->clear();
    }
    show_BoxCounts();
    Is_SysVdCpt = false;
    const qint32 dwct = m_prize->EntRwdRm_DwCt();
    // A timer still running from before would make start_Stage keep opening off. With no
    // countdown, or no boxes, it is stopped first, so start_Stage can decide at once.
    if (!(dwct >= 0 && rwd_rmdct > 0))
        Timer_DwCt->stop();
    start_Stage();
    if (isActiveRoom())
        emit frameTitleChanged();
}

void TFmEntRndReward::do_TimerTick()
{
    // While waiting for the machine check the countdown isn't polled. Ticks 1 to 3 just count; the
    // fourth stops the timer, ends the wait and unlocks the box if any are left.
    if (Is_SysVdCpt) {
        if (++SysVdCpt_Ct >= 4) {
            Timer_DwCt->stop();
            Is_SysVdCpt = false;
            if (rwd_rmdct > 0)
                set_OpenEnabled(true);
        }
        return;
    }
    // The countdown is read from m_prize at each tick and not counted here, so a late tick causes
    // no drift. Zero still counts as running; a negative value ends it.
    const qint32 dwct = m_prize->EntRwdRm_DwCt();
    if (dwct >= 0) {
        Lbl_DwCt->setText(QString::number(dwct));
        return;
    }
    Lbl_DwCtCap->hide();
    Lbl_DwCt->hide();
    // Stopped once the countdown is over, so opening is unlocked by this tick once and not again
    // every second, which would undo the lock set by doOpen_Box.
    Timer_DwCt->stop();
    if (rwd_rmdct > 0)
        set_OpenEnabled(true);
}
