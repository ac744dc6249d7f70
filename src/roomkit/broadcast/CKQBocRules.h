#pragma once
// What the broadcast rooms of every game share, without a window: the commentary-board
// modes and the live game's states, which controls the commentator's room enables in a
// mode, when a diagram may be published, how a relayed commentator mark is read, where a
// live message of a broadcast goes, how an audience room takes the commentator's mode at
// entry, and how far a bet may be placed.
#include <QChar>
#include <QPoint>
#include <QString>
#include <optional>

// Commentary board modes (14, 15 and 16 travel on the wire): -1 none (no game yet), 14
// the board follows the end of the live record, 15 an earlier move of the record, 16 a
// study, 17 over (the commentator ended the broadcast, audience only), 18 the audience
// user browses alone.
namespace KQBocMode {
constexpr int None = -1;
constexpr int Live = 14;
constexpr int Replay = 15;
constexpr int Study = 16;
constexpr int Over = 17;
constexpr int SelfBrowse = 18;
} // namespace KQBocMode

// The relayed game's states: 1 not started, 2 under way, 3 over.
namespace KQBocGame {
constexpr int NotStarted = 1;
constexpr int Playing = 2;
constexpr int Over = 3;
} // namespace KQBocGame

namespace KQBocRules {

// The commentator room's controls in a board mode.
struct CommentatorCtrls
{
    bool back = false;       // start, back five, back one
    bool forward = false;    // forward one, forward five, end
    bool study = false;      // begin a study
    bool studyTools = false; // end the study, clear the marks, publish
    bool markBox = false;    // the letter-mark box (never left ticked)
    bool liveStudy = false;  // study the live game in the study dialog
    bool noteEditable = false;
    bool operator==(const CommentatorCtrls&) const = default;
};
CommentatorCtrls commentatorCtrls(int mode);

// Whether the publish button sends a diagram: not while no game drives the board.
bool publishes(int mode);

// The letter of a relayed commentator mark: its first character, none for an empty text.
std::optional<QChar> markLetter(const QString& text);

// Where a live message of a broadcast goes: the commentator's room when it is open on
// this client, else the audience room of that number, else nowhere.
enum class LiveRoute { Commentator, Audience, Drop };
LiveRoute liveRoute(bool commentatorOpen, bool audienceOpen);

// The commentator's mode as an audience board takes it at entry: without the right to
// repeat the commentator a study is shown as following (and without its moves).
int audienceEntryMode(int mode, bool repeatsCommentator);

// The audience room's controls: the user's own navigation only while he browses alone,
// the follow menu and the live study whenever a game drives the board.
struct AudienceCtrls
{
    bool nav = false;
    bool follow = false;
    bool liveStudy = false;
    bool operator==(const AudienceCtrls&) const = default;
};
AudienceCtrls audienceCtrls(int mode);

// The bet panel's controls in a bet status (1 no bets: the panel hidden, 2 bets taken,
// 3 bets closed); the own user's right to bet decides the place-a-bet button.
struct BetCtrls
{
    bool panel = false;
    bool toBet = false;
    bool info = false;
    bool cheer = false;
    bool operator==(const BetCtrls&) const = default;
};
BetCtrls betCtrls(int status, bool selfCanBet);

// A bet is taken only while the live game has at most this many moves.
constexpr int kMaxBetMoves = 50;
inline bool betOpenAt(int moves)
{
    return moves <= kMaxBetMoves;
}

// The audience's line of the commentator: caption + " :  " + nickname, then " ( level )"
// when the user has a level text.
QString commentatorLine(const QString& caption, const QString& nick, const QString& level);

// A move as the board reports it to the test client: the source's and the destination's
// coordinates run together, "=code" after them for a promotion (code above 0).
QString moveText(const QPoint& src, const QPoint& dst, int code = 0);

} // namespace KQBocRules
