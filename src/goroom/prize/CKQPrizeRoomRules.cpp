/*
 * Decides about purchases and box openings from plain values and leaves messages, widgets and
 * sending to the caller. A TKQPrizeBuyer is copied from the user and yields the limits; checkBuy
 * and checkOpen run their checks in a fixed order and return the first refusal. Another part turns
 * everybody's purchases into percentages and bar widths, and the last one picks the entries of the
 * user menu. Purchase counts arrive as text, and an unreadable one is read as 0.
 */
#include "goroom/prize/CKQPrizeRoomRules.h"

#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "protocol/CKQZRContestInfo.h"
#include "resources/CKQGOLangDic.h"

#include <cmath>

// This is a snapshot: later changes of the user's money or scores do not reach it, so it should be
// taken anew for a check.
TKQPrizeBuyer TKQPrizeBuyer::of(const TKQGoUserInfo& us)
{
    TKQPrizeBuyer b;
    b.manager = us.ustype_CanMnyZRCntRm();
    b.scoresKnown = us.usScore_IsIni;
    b.scoreGo = us.usScore_GO;
    b.scoreCc = us.usScore_CC;
    b.scoreIc = us.usScore_IC;
    b.gold = us.omny_gold;
    b.silver = us.omny_silv;
    b.copper = us.omny_copp;
    return b;
}

qint32 TKQPrizeBuyer::lotLimit() const
{
    // While the scores are not loaded, the copied score fields are ignored and -1 is passed for
    // all three.
    return scoresKnown ? get_LotBuyLimitByScores(scoreGo, scoreCc, scoreIc) : get_LotBuyLimitByScores(-1, -1, -1);
}

qint32 TKQPrizeBuyer::rwdLimit() const
{
    return scoresKnown ? get_RwdOpenLimitByScores(scoreGo, scoreCc, scoreIc) : get_RwdOpenLimitByScores(-1, -1, -1);
}

namespace KQLottery {

namespace {

qint64 countOf(const TKQSelfLotteryInfo& i)
{
    bool ok = false;
    const qint64 v = i.lotstone_count.toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

SelfHeld selfHeld(const TKQSelfLotteryStatsInfo& own)
{
    SelfHeld h;
    for (qint32 k = 1; k <= Kinds; ++k) {
        const auto it = own.LotSts_Map.find(k);
        if (it == own.LotSts_Map.end())
            continue;
        const qint64 c = countOf(it->second);
        // A record with a zero, negative or unreadable count is not a kind held and so uses up
        // none of the allowed kinds.
        if (c <= 0)
            continue;
        h.total += c;
        ++h.kinds;
        h.lastKind = k;
        h.held << k;
    }
    return h;
}

qint64 remaining(const TKQPrizeBuyer& buyer, qint64 ownTotal)
{
    // A limit of 50 with 60 already bought gives -10 and is returned as 0.
    const qint64 r = qint64(buyer.lotLimit()) - ownTotal;
    return r < 1 ? 0 : r;
}

BuyCheck checkBuy(const TKQGOLangDic& l, const TKQPrizeBuyer& buyer, bool canbuy, const TKQSelfLotteryStatsInfo& own,
                  qint32 selkind, const QString& counttext, qint32 maxkinds, qint32 price)
{
    // The outcome starts as Manager with an empty message, so returning it untouched is the silent
    // refusal.
    BuyCheck c;
    if (buyer.manager)
        return c;
    const auto refuse = [&c](Buy b, const QString& msg, bool reenable) {
        c.outcome = b;
        c.message = msg;
        c.reenable = reenable;
        return c;
    };
    // This refusal and the next leave the buy button disabled, because no other input could pass.
    // The later ones enable it again.
    if (!canbuy)
        return refuse(Buy::Closed, l.LTRD_LTMSG_LOTOVER, false);
    const SelfHeld held = selfHeld(own);
    c.remaining = remaining(buyer, held.total);
    if (c.remaining <= 0)
        return refuse(Buy::NoneLeft, KQFillTemplate(l.LTRD_LTMSG_OVFBUY, {QStringLiteral("0")}), false);
    if (!TKQGoUtils::to_GetIntValBySplitMny(counttext, c.count) || c.count <= 0)
        return refuse(Buy::BadCount, l.LTRD_LTMSG_ERRIPT, true);
    // The limit is on different kinds: with maxkinds 2 and kinds 1 and 3 held, kind 2 is refused,
    // but more of kind 3 goes on to the next check.
    if (held.kinds >= maxkinds && !held.held.contains(selkind))
        return refuse(Buy::TooManyKinds, KQFillTemplate(l.LTRD_LTMSG_MXKDNT, {QString::number(maxkinds)}), true);
    if (c.count > c.remaining)
        return refuse(Buy::OverLimit, KQFillTemplate(l.LTRD_LTMSG_OVFBUY, {TKQGoUtils::to_splitMoneyStr(c.remaining)}),
                      true);
    // Widened before multiplying, so a large count does not overflow 32 bits.
    c.price = qint64(price) * c.count;
    // Gold and silver are not converted here. At price 500, 20 pieces cost 10000; with 8000 copper
    // the answer is CopperShort if any gold or silver is there, otherwise NoMoney.
    if (buyer.copper < c.price) {
        const QString p = QString::number(c.price);
        if (buyer.gold > 0 || buyer.silver > 0)
            return refuse(Buy::CopperShort, KQFillTemplate(l.LTRD_LTMSG_CPNTRS, {p}), true);
        return refuse(Buy::NoMoney, KQFillTemplate(l.LTRD_LTMSG_CPNTEH, {p}), true);
    }
    c.outcome = Buy::Send;
    return c;
}

Totals totals(const TKQSelfLotteryStatsInfo& all)
{
    Totals t;
    // Kind 0 is included here, unlike in selfHeld.
    for (qint32 k = 0; k <= Kinds; ++k) {
        const auto it = all.LotSts_Map.find(k);
        if (it == all.LotSts_Map.end())
            continue;
        t.kind[k].present = true;
        t.kind[k].count = countOf(it->second);
        if (t.kind[k].count > 0)
            t.total += t.kind[k].count;
    }
    // A second pass, since a share needs the finished total. Each share is rounded by itself, so
    // counts 1, 1 and 1 show 33 percent each, 99 together.
    for (KindShow& k : t.kind)
        if (k.present && t.total > 0 && k.count > 0)
            k.share = qint32(std::nearbyint(double(k.count) / double(t.total) * 100.0));
    return t;
}

int barWidth(qint32 share, int bgwidth)
{
    // Share 50 on 200 pixels gives 100; share 100 gives 200 and is cut to 199, so the bar stays
    // one pixel short of its background. The outer max keeps the result at 0 for a background of
    // width 0.
    const int w = int(qint64(bgwidth) * share / 100);
    return std::max(0, std::min(w, bgwidth - 1));
}

void storeCounts(TKQSelfLotteryStatsInfo& store, const QList<TKQSelfLotteryInfo>& list)
{
    for (const TKQSelfLotteryInfo& i : list) {
        bool ok = false;
        i.lotstone_count.toLongLong(&ok);
        if (ok)
            store.add_OneLotInfo(&i);
    }
}

} // namespace KQLottery

namespace KQReward {

bool listed(const TKQUserRewardInfo& w)
{
    // An entry is left out when the nickname and both numbers are all unset; any one of them is
    // enough to list it.
    return !(w.usrwd_nick.isEmpty() && w.usrwd_cuty == -1 && w.usrwd_grp == -1);
}

Open checkOpen(const TKQPrizeBuyer& buyer, qint32 closedBoxes, qint32 opened, qint32 price, bool machineOk)
{
    if (buyer.manager)
        return Open::Manager;
    if (closedBoxes <= 0)
        return Open::NoBox;
    // With a limit of 3, the third opening passes at opened 2 and the next is refused at 3.
    if (opened >= buyer.rwdLimit())
        return Open::LimitReached;
    if (buyer.copper < price)
        return buyer.gold > 0 || buyer.silver > 0 ? Open::CopperShort : Open::NoMoney;
    // The machine check counts last, so WaitMachine is returned just when everything else allows
    // the opening.
    return machineOk ? Open::Send : Open::WaitMachine;
}

} // namespace KQReward

namespace KQPrizeMenu {

TKQBocUserMenu userMenu(qint32 roomid, const QString& usid, const TKQGoUserInfo* own, const TKQGoUserInfo* target,
                        bool isFriend, bool isBlocked)
{
    TKQBocUserMenu m;
    m.roomid = roomid;
    m.userid = usid;
    m.showRoomOwnerItems = false;
    if (usid.isEmpty() || !target)
        return m;
    // On true the menu stays as set_ManagerItems left it, and none of the ordinary entries below
    // are added.
    if (m.set_ManagerItems(own, *target, isFriend))
        return m;
    m.userInfo = true;
    if (own && own->user_id == usid)
        return m;
    m.transferMoney = true;
    // A blocked user keeps the information and money entries but gets no message, friend or game
    // entries.
    if (isBlocked)
        return m;
    m.sendMsg = true;
    m.addFriend = m.setPrivate = !isFriend;
    m.applyGo = target->is_CanInvatedGm(0);
    m.applyChinese = target->is_CanInvatedGm(1);
    m.applyChess = target->is_CanInvatedGm(2);
    m.playApply = m.applyGo || m.applyChinese || m.applyChess;
    return m;
}

} // namespace KQPrizeMenu
