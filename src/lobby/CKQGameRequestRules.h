#pragma once
// The rules behind the game-arranging dialogs, apart from their widgets: the lists of
// the Go request and the chess negotiation, how a received proposal is shown to the
// other side, the forced colour between players one level apart, the chess time
// check, the invitation's countdown and the room password check.
#include <QList>
#include <QString>

class TKQGOGameRuleInfo;
class TKQGOLangDic;

namespace KQGameRequest {
// Go request lists (values as sent).
const QList<int>& goTimeBases();  // minutes, default 20
const QList<int>& goTimeSecs();   // byo-yomi seconds, default 30
const QList<int>& goTimeCounts(); // byo-yomi periods, default 3
const QList<int>& goRoads();      // board lines, default 19
const QList<int>& regretCounts(); // undo counts, default 3
constexpr int GoDefaultTimeBase = 20;
constexpr int MaxWhiteYield = 150;

// Chess negotiation lists.
const QList<int>& chessAllTimes();  // minutes, default 10
const QList<int>& chessStepTimes(); // seconds per move, default 120
const QList<int>& chessSecTimes();  // byo-yomi seconds, default 20

// The index of value in list, or fallback when it is not there.
int indexOf(const QList<int>& list, int value, int fallback);
// Index in each Go list of a received value: an unknown base time shows 20 minutes,
// the other lists their last item.
int goTimeBaseIndex(int minutes);
int goLastItemIndex(const QList<int>& list, int value);

// A received proposal's colour as the receiver's side: 1 and 2 swap, anything else
// is random (0).
int turnedColour(int colour);

// The forced colour of a first rated proposal (-1 free, 1 black, 2 white): players
// whose levels differ by exactly one play the stronger white, the weaker black.
int forcedColourOnProposal(int ownLevel, int otherLevel);
// The forced colour of the answerer of a rated proposal (-1 free): with a handicap
// the answerer takes white, or black when the proposal gives the proposer white.
int forcedColourOnAnswer(const TKQGOGameRuleInfo& received);
// A chess negotiation's colour lock in rated games, as the index of the colour list
// (-1 free, 0 red or white, 1 black): only for players one level apart, the local
// user takes black when the opponent is weaker.
int chessLockedColourItem(bool rated, int ownLevel, int otherLevel);

// The bonus White gives Black (white_yield, in points) as typed: digits only, empty 0,
// anything above 150 (however long) is 150.
int whiteYield(const QString& typed);
// Whether the field holds a bonus the game can carry: empty, or whole points 0 to 150.
// "7.5", "200" or letters are refused (shown, not sent), never silently changed.
bool whiteYieldAccepted(const QString& typed);
// The hint beside the bonus field: the range in points ("0~150 points"); under the
// Chinese rule (game_rule 1) with a bonus typed, also what it is in stones, half the
// points ("0~150 points = 3.5 stones"); a refused entry reads the input error first.
QString whiteYieldHint(int gameRule, const QString& typed, const TKQGOLangDic& lang);

// The chess time check on a change of the time lists: all minutes, step seconds per
// move, sec byo-yomi seconds. Corrects the values in place; true when the error
// "step time exceeds all time" is to be shown.
struct TChessTimes
{
    int all = 10;
    int step = 120;
    int sec = 20;
    bool operator==(const TChessTimes&) const = default;
};
bool checkChessTimes(TChessTimes& times);
// The per-move list's text: "n secs" below a minute, "n/60 mins" from a minute on.
QString chessStepText(int seconds, const QString& secs, const QString& mins);

// An invitation's game (1 Go, 2 Chinese chess, 3 chess); other values are Go.
int invitationType(int type);
// The invitation's countdown: 150 ms ticks, the bar grows by 1 up to 100 and the tick
// that finds it full ends the invitation.
class TKQInviteCountdown
{
public:
    static constexpr int TickMs = 150;
    static constexpr int Maximum = 100;
    // One tick; true when the invitation has timed out.
    bool tick();
    int position() const { return m_pos; }

private:
    int m_pos = 0;
};

// A room password is accepted unless empty.
bool roomPasswordAccepted(const QString& typed);
} // namespace KQGameRequest
