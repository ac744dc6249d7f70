/*
 * Holds the fixed choice lists and the decisions behind the game dialogs: which item a received
 * value selects, which colour is forced, and whether typed points or chess times can stand. The
 * functions work on their arguments alone, and only the countdown keeps a state between calls.
 */
#include "CKQGameRequestRules.h"

#include "core/CKQGOGameRuleInfo.h"
#include "resources/CKQGOLangDic.h"

#include <cstdlib>

namespace KQGameRequest {
const QList<int>& goTimeBases()
{
    static const QList<int> list{0, 1, 5, 10, 15, 20, 30, 40, 50, 60, 120, 180};
    return list;
}
const QList<int>& goTimeSecs()
{
    static const QList<int> list{10, 30, 60};
    return list;
}
const QList<int>& goTimeCounts()
{
    static const QList<int> list{1, 3, 5};
    return list;
}
const QList<int>& goRoads()
{
    static const QList<int> list{9, 13, 19};
    return list;
}
const QList<int>& regretCounts()
{
    return goTimeCounts();
}
const QList<int>& chessAllTimes()
{
    static const QList<int> list{0, 1, 2, 5, 10, 15, 20, 25, 30, 45, 60, 120, 180};
    return list;
}
const QList<int>& chessStepTimes()
{
    static const QList<int> list{5, 10, 20, 30, 60, 120, 300, 600, 1200, 1800};
    return list;
}
const QList<int>& chessSecTimes()
{
    static const QList<int> list{5, 10, 20, 30, 60};
    return list;
}

int indexOf(const QList<int>& list, int value, int fallback)
{
    const int i = int(list.indexOf(value));
    return i >= 0 ? i : fallback;
}

int goTimeBaseIndex(int minutes)
{
    return indexOf(goTimeBases(), minutes, int(goTimeBases().indexOf(GoDefaultTimeBase)));
}

int goLastItemIndex(const QList<int>& list, int value)
{
    return indexOf(list, value, int(list.size()) - 1);
}

int turnedColour(int colour)
{
    return colour == 1 ? 2 : colour == 2 ? 1 : 0;
}

int forcedColourOnProposal(int ownLevel, int otherLevel)
{
    if (std::abs(ownLevel - otherLevel) != 1)
        return -1;
    return ownLevel > otherLevel ? 2 : 1;
}

int forcedColourOnAnswer(const TKQGOGameRuleInfo& received)
{
    if (received.game_type != 1 || received.yield_count <= 0)
        return -1;
    // With yield_count 2, a proposal with stone_col 2 gives the answerer 1, and one with stone_col
    // 1 or 0 gives him 2.
    return received.stone_col == 2 ? 1 : 2;
}

int chessLockedColourItem(bool rated, int ownLevel, int otherLevel)
{
    if (!rated || std::abs(ownLevel - otherLevel) != 1)
        return -1;
    return otherLevel < ownLevel ? 1 : 0;
}

int whiteYield(const QString& typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    // Leading zeros go before the length is tested, so "0012" counts as 12 and not as a number too
    // long.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.isEmpty())
        return 0;
    // More than three digits without a leading zero is over the limit already, and returning here
    // keeps toInt from overflowing on a long entry.
    if (digits.size() > 3)
        return MaxWhiteYield;
    return qMin(digits.toInt(), MaxWhiteYield);
}

bool whiteYieldAccepted(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.size() > 3)
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return t.isEmpty() || t.toInt() <= MaxWhiteYield;
}

QString whiteYieldHint(int gameRule, const QString& typed, const TKQGOLangDic& lang)
{
    const QString range = QStringLiteral("0~%1").arg(MaxWhiteYield) + lang.MSG_GAMEOVERJPN;
    if (!whiteYieldAccepted(typed))
        return lang.MSG_INPUT_ERROR + QStringLiteral(": ") + range;
    const int points = whiteYield(typed);
    if (gameRule != 1 || points <= 0)
        return range;
    return range + QStringLiteral(" = ") + QString::number(points / 2.0) + lang.MSG_GAMEOVERCHN;
}

// Makes at most one kind of correction a call. Equal step and sec end the check before the total
// time is looked at.
bool checkChessTimes(TChessTimes& times)
{
    if (times.step == times.sec)
        return false;
    if (times.step < times.sec) {
        // Takes the largest byo-yomi choice not above the step time: step 10 with sec 30 becomes
        // sec 10.
        int best = chessSecTimes().front();
        for (const int v : chessSecTimes())
            if (v <= times.step)
                best = v;
        times.sec = best;
        return true;
    }
    // The total is in minutes and the step in seconds: 1 minute with a step of 120 compares 60
    // with 120, so step and sec both fall to 5. A total of 0 is also raised to 1.
    if (times.all * 60 < times.step) {
        times.step = chessStepTimes().front();
        times.sec = chessSecTimes().front();
        if (times.all == 0)
            times.all = 1;
        return true;
    }
    return false;
}

QString chessStepText(int seconds, const QString& secs, const QString& mins)
{
    if (seconds < 60)
        return QString::number(seconds) + u' ' + secs;
    return QString::number(seconds / 60) + u' ' + mins;
}

int invitationType(int type)
{
    return type == 2 || type == 3 ? type : 1;
}

bool TKQInviteCountdown::tick()
{
    // The first 100 calls fill the bar and the 101st reports the end, about 15 seconds at 150 ms a
    // tick; later calls go on returning true.
    if (m_pos >= Maximum)
        return true;
    ++m_pos;
    return false;
}

bool roomPasswordAccepted(const QString& typed)
{
    return !typed.isEmpty();
}
} // namespace KQGameRequest
