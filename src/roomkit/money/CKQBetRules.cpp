/*
 * Decides on amounts, sides and shares without any stored state, so a result depends on the
 * arguments alone. Typed amounts go through plainAmount and then readInt64, and the first failed
 * check decides which refusal is returned. The statistics read their texts with readOrZero
 * instead, so an unreadable amount counts as 0 there and is not reported.
 */
#include "roomkit/money/CKQBetRules.h"

#include "core/CKQGoUserInfo.h"

#include <algorithm>

namespace {

// A 64-bit integer text, or nothing.
bool readInt64(const QString& text, qint64& out)
{
    bool ok = false;
    // toLongLong fails on an empty text and on a number beyond 64 bits as well as on letters.
    out = text.toLongLong(&ok);
    return ok;
}

qint64 readOrZero(const QString& text)
{
    qint64 v = 0;
    return readInt64(text, v) ? v : 0;
}

} // namespace

qint64 TKQBetRules::balanceOf(const TKQGoUserInfo& user, int kind)
{
    return kind == Gold ? user.omny_gold : kind == Silver ? user.omny_silv : user.omny_copp;
}

QString TKQBetRules::plainAmount(const QString& typed)
{
    return QString(typed).remove(QLatin1Char(','));
}

TKQBetRules::Verdict TKQBetRules::checkBet(bool manager, const QString& typed, int kind, qint64 balance)
{
    Verdict v;
    v.kind = kind;
    // A refusal is returned as a fresh Verdict, so its amount and kind stay 0 and only an accepted
    // bet carries them.
    if (manager)
        return {Refusal::Manager};
    if (!readInt64(plainAmount(typed), v.amount))
        return {Refusal::NotNumber};
    if (v.amount < 1 || v.amount > balance)
        return {Refusal::BetRange};
    // With enough balance 300 copper passes and 250 is refused; the other kinds have no such unit.
    if (kind == Copper && v.amount % 100 != 0)
        return {Refusal::BetUnit};
    return v;
}

TKQBetRules::Verdict TKQBetRules::checkTransfer(bool manager, const QString& receiver, const QString& typed,
                                                int kindIndex, qint64 silver, qint64 copper)
{
    if (manager)
        return {Refusal::Manager};
    const QString plain = plainAmount(typed);
    // The text as typed is tested here, so a lone comma passes this line and ends as NotNumber.
    if (receiver.isEmpty() || typed.isEmpty())
        return {Refusal::SendMissing};
    Verdict v;
    if (!readInt64(plain, v.amount))
        return {Refusal::NotNumber};
    if (v.amount < 1)
        return {Refusal::SendMissing};
    if (kindIndex == 0) {
        // Whole division rounds the half down: of 101 silver 50 may be sent, 51 not.
        if (v.amount > silver / 2)
            return {Refusal::SilverHalf};
        v.kind = Silver;
        return v;
    }
    if (v.amount > copper / 2)
        return {Refusal::CopperHalf};
    if (v.amount % 100 != 0)
        return {Refusal::SendUnit};
    v.kind = Copper;
    return v;
}

TKQBetRules::Side TKQBetRules::sideFor(const QString& ownNick, const QString& fstnick, const QString& sctnick)
{
    if (ownNick == fstnick)
        return {0, true};
    if (ownNick == sctnick)
        return {1, true};
    return {0, false};
}

// With a box top of 100 and height 30, an icon of height 24 goes to 103 and one of 36 to 97.
int TKQBetRules::iconTop(int boxTop, int boxH, int imageH)
{
    if (imageH == boxH)
        return boxTop;
    if (imageH < boxH)
        return boxTop + (boxH - imageH) / 2;
    return boxTop - (imageH - boxH) / 2;
}

TKQBetRules::Shares TKQBetRules::betShares(const QString& allmny, const QString& fstmny, int barWidth)
{
    const qint64 all = readOrZero(allmny), first = readOrZero(fstmny);
    Shares s;
    // Set before the early returns so that each case carries it.
    s.secondAmount = all - first;
    if (all <= 0) {
        s.first = s.second = QStringLiteral("0");
        return s;
    }
    s.any = true;
    if (first <= 0) {
        s.first = QStringLiteral("0%");
        s.second = QStringLiteral("100%");
        return s;
    }
    if (first >= all) {
        // Everything on the first side (or a total that lags the first side's part).
        s.first = QStringLiteral("100%");
        s.second = QStringLiteral("0%");
        s.redEnd = barWidth - 1;
        return s;
    }
    // Rounded down, and the second share is the rest to 100: 333 of 1000 gives 33 % and 67 %, and
    // on a bar of 260 redEnd is 85.
    const qint64 f = first * 100 / all;
    s.first = QString::number(f) + QStringLiteral(" %");
    s.second = QString::number(100 - f) + QStringLiteral(" %");
    s.redEnd = int(f * barWidth / 100);
    return s;
}

TKQBetRules::PanelShares TKQBetRules::panelShares(const QString& allbet, const QString& fstbet, int blackBase,
                                                  int whiteBase)
{
    const qint64 all = readOrZero(allbet);
    PanelShares p;
    if (all <= 0) {
        p.black = p.white = QStringLiteral("0%");
        return p;
    }
    // A black part outside the total is shown as all or nothing.
    const qint64 b = std::clamp<qint64>(readOrZero(fstbet) * 100 / all, 0, 100);
    p.black = QString::number(b) + QLatin1Char('%');
    p.white = QString::number(100 - b) + QLatin1Char('%');
    // At 25 % with both bases 101 wide the bars are 25 and 75 pixels.
    p.blackWidth = int(b * (blackBase - 1) / 100);
    p.whiteWidth = int((100 - b) * (whiteBase - 1) / 100);
    return p;
}

bool TKQBetRules::userMayBet(const TKQGoUserInfo* own)
{
    return !own || !(own->ustype_IsNormMng() || own->ustype_IsZRCntMng());
}

bool TKQBetRules::betOpen(bool selfCanBet, Seat seat, int moves, bool countdownShown)
{
    if (!selfCanBet || countdownShown)
        return false;
    // The limit itself is still open: a player can bet after 20 moves, not after 21.
    if (seat == Seat::Player)
        return moves <= 20;
    if (seat == Seat::Watcher)
        return moves <= 50;
    return true;
}
