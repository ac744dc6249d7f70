#pragma once
// What the bet and money-transfer dialogs decide, without a window: which side a user
// may bet on, whether a typed amount may be bet or sent, the shares of a room's bet
// statistics, and when a room still takes bets. The dialogs show the refusal texts and
// call the main window's money senders with the amount found here.
#include <QString>

class TKQGoUserInfo;

class TKQBetRules
{
public:
    TKQBetRules() = delete;

    // Money kinds on the wire.
    enum Kind { Gold = 1, Silver = 2, Copper = 3 };
    // The current user's balance of a kind: 1 gold, 2 silver, any other copper.
    static qint64 balanceOf(const TKQGoUserInfo& user, int kind);
    // A typed amount with every "," removed.
    static QString plainAmount(const QString& typed);

    // Why an amount is refused; None when it may be sent.
    enum class Refusal {
        None,
        Manager,     // managers neither bet nor send (the dialog closes)
        NotNumber,   // not a 64-bit integer
        BetRange,    // below 1 or above the balance
        BetUnit,     // copper not in hundreds
        SendMissing, // no receiver, no amount, or below 1
        SilverHalf,  // more than half of the silver balance
        CopperHalf,  // more than half of the copper balance
        SendUnit     // copper not in hundreds
    };
    struct Verdict
    {
        Refusal refusal = Refusal::None;
        qint64 amount = 0; // the amount to send when not refused
        int kind = 0;      // the money kind to send (transfers: 2 or 3)
    };
    // A bet of the typed amount of kind on a side, with that balance.
    static Verdict checkBet(bool manager, const QString& typed, int kind, qint64 balance);
    // A transfer: kindIndex 0 silver, otherwise copper.
    static Verdict checkTransfer(bool manager, const QString& receiver, const QString& typed, int kindIndex,
                                 qint64 silver, qint64 copper);

    // The side box of the bet dialog: the selected side (0 first, 1 second) and whether
    // the box is locked. A player bets only on himself; a watcher chooses.
    struct Side
    {
        int index = 0;
        bool locked = false;
    };
    static Side sideFor(const QString& ownNick, const QString& fstnick, const QString& sctnick);

    // Top of a side icon of height imageH centred on a box at boxTop of height boxH.
    static int iconTop(int boxTop, int boxH, int imageH);

    // The share bar of the bet statistics, barWidth pixels wide. The inner rectangle
    // (one pixel in from each edge) is grey when nothing was bet, else red from x = 1
    // to redEnd and blue from redEnd to barWidth - 1.
    struct Shares
    {
        QString first, second; // the share texts
        bool any = false;      // something was bet
        int redEnd = 1;        // end of the red part (1: none)
        qint64 secondAmount = 0;
    };
    static Shares betShares(const QString& allmny, const QString& fstmny, int barWidth);

    // The bets panel of a room: black's and white's share texts and bar widths over bar
    // bases of the given widths; both bars 2 pixels wide and "0%" while nothing is bet.
    struct PanelShares
    {
        QString black, white;
        int blackWidth = 2, whiteWidth = 2;
    };
    static PanelShares panelShares(const QString& allbet, const QString& fstbet, int blackBase, int whiteBase);

    // Whether a user may bet in a new room at all: managers and contest managers never do
    // (no user known: yes, the server refuses what it must).
    static bool userMayBet(const TKQGoUserInfo* own);

    // Whether the bet button still opens the bet dialog: the user may bet, the
    // disconnect countdown is not shown, and no more than 20 moves were played in an
    // own game (50 in a watched running game).
    enum class Seat { Player, Watcher, Other };
    static bool betOpen(bool selfCanBet, Seat seat, int moves, bool countdownShown);
};
