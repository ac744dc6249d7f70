#pragma once
// The rules of the lottery room and the random reward room without their widgets:
// what a user may still buy or open, the checks of a purchase and of an opening in
// their order, the kinds' shares of everybody's purchases, and the reward room's box
// pictures and winner list.
#include "core/CKQSelfLotteryStatsInfo.h"
#include "goroom/broadcast/CKQGoBocRoomHost.h"

#include <QList>
#include <QString>
#include <array>

class TKQGOLangDic;
class TKQGoUserInfo;
struct TKQUserRewardInfo;

// The money and scores of the user that the checks read.
struct TKQPrizeBuyer
{
    bool manager = false; // a manager type (no purchases, no boxes)
    bool scoresKnown = false;
    qint32 scoreGo = -1, scoreCc = -1, scoreIc = -1;
    qint64 gold = 0, silver = 0, copper = 0;

    static TKQPrizeBuyer of(const TKQGoUserInfo& us);
    qint32 lotLimit() const;
    qint32 rwdLimit() const;
};

namespace KQLottery {

constexpr int Kinds = 3;

// The user's own purchases over kinds 1 to 3 (positive counts only).
struct SelfHeld
{
    qint64 total = 0;
    qint32 kinds = 0;
    qint32 lastKind = 0; // the last kind held, 0 when none
    QList<qint32> held;
};
SelfHeld selfHeld(const TKQSelfLotteryStatsInfo& own);

// What the user may still buy: the limit less the own total, 0 when below 1.
qint64 remaining(const TKQPrizeBuyer& buyer, qint64 ownTotal);

// The outcome of a purchase, in the order the checks run.
enum class Buy {
    Send,         // send room, kind and count
    Manager,      // nothing happens
    Closed,       // LTRD_LTMSG_LOTOVER
    NoneLeft,     // LTRD_LTMSG_OVFBUY with "0"
    BadCount,     // LTRD_LTMSG_ERRIPT
    TooManyKinds, // LTRD_LTMSG_MXKDNT
    OverLimit,    // LTRD_LTMSG_OVFBUY with the remaining count
    CopperShort,  // LTRD_LTMSG_CPNTRS: gold or silver could be changed
    NoMoney,      // the buy-money question LTRD_LTMSG_CPNTEH
};
struct BuyCheck
{
    Buy outcome = Buy::Manager;
    qint64 count = 0;
    qint64 remaining = 0;
    qint64 price = 0;
    // The message shown (empty for Send and Manager), and whether the buy button is
    // enabled again.
    QString message;
    bool reenable = false;
};
BuyCheck checkBuy(const TKQGOLangDic& l, const TKQPrizeBuyer& buyer, bool canbuy, const TKQSelfLotteryStatsInfo& own,
                  qint32 selkind, const QString& counttext, qint32 maxkinds, qint32 price);

// Everybody's purchases: the total over kinds 0 to 3 and each kind's share.
struct KindShow
{
    bool present = false; // the kind has a count record
    qint64 count = 0;
    qint32 share = 0; // percent, rounded to the nearest, halves to even
};
struct Totals
{
    qint64 total = 0;
    std::array<KindShow, 4> kind{};
};
Totals totals(const TKQSelfLotteryStatsInfo& all);
// The width of a share's bar on a background of bgwidth pixels.
int barWidth(qint32 share, int bgwidth);

// A count list from the server into a store: entries with a count that is no
// integer are skipped.
void storeCounts(TKQSelfLotteryStatsInfo& store, const QList<TKQSelfLotteryInfo>& list);

} // namespace KQLottery

namespace KQReward {

// The own box picture that shows the next opened box: 0 to 3, the fourth for every later box.
inline int boxSlot(int opened)
{
    return opened < 3 ? opened : 3;
}
// Whether a winner is listed.
bool listed(const TKQUserRewardInfo& w);

enum class Open {
    Send,         // send the room number
    Manager,      // nothing happens
    NoBox,        // LTRD_RWDMSG_BOXOV
    LimitReached, // LTRD_RWDMSG_LVOVF
    CopperShort,  // LTRD_RWDMSG_CPNTRS
    NoMoney,      // the buy-money question
    WaitMachine,  // the machine identifier is not accepted: wait four seconds
};
Open checkOpen(const TKQPrizeBuyer& buyer, qint32 closedBoxes, qint32 opened, qint32 price, bool machineOk);

} // namespace KQReward

namespace KQPrizeMenu {

// The user menu a prize room prepares for a user of its list or chat pane: `target` is
// that user as the hall knows him (none: not listed, nothing is offered). The room
// owner's items (kick out, the chat bans) never show in these rooms.
TKQBocUserMenu userMenu(qint32 roomid, const QString& usid, const TKQGoUserInfo* own, const TKQGoUserInfo* target,
                        bool isFriend, bool isBlocked);

} // namespace KQPrizeMenu
