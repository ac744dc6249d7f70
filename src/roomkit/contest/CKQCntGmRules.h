#pragma once
// What the contest game rooms of both chess games decide alike, without a window: the
// two clocks of the first and the second mover (main time, step time, byo-yomi) with their
// sounds and the own countdown (the buttons: TKQPlayState), the draw-offer line, the time-rule lines, the title, the chat
// pane a line goes to and the managers' menu. Each game adds its result and move texts and its
// game-over animations.
#include "core/CKQGOGameRuleInfo.h"
#include "roomkit/play/CKQPlayRoomRules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TKQGOLangDic;

// The first mover's and the second mover's clocks of a contest game.
class TKQCntGmClock
{
public:
    struct Tick
    {
        QList<KQRoomClockSound> sounds;
        bool timeOut = false;  // the local player's time ran out: report it
        bool stopped = false;  // the clock of that side stops
        qint32 countdown = -1; // the own seconds panel's number; -1 hides it
        bool enabled = true;   // the side's display stays enabled
    };
    // How a side's displays show its clock.
    struct Display
    {
        bool small = false; // byo-yomi: the small size
        qint32 main = 0, step = 0;
        bool enabled = true;
    };

    TKQZerinGmTmMng first, second;
    bool inSecFirst = false, inSecSecond = false;

    // A new game: both clocks from the settings (seconds), full running values, and the
    // byo-yomi start sound due again for both sides.
    void ini_Game(qint32 mainTime, qint32 stepTime, qint32 byoSeconds, qint32 byoCount);
    // After a move (or a return) of that side with its remaining main time.
    void reset(bool isFirst, qint32 remaining);
    // One second of the side to move. ownSide: the local user plays that side.
    // sounds: the room's sounds are on; spoken: the spoken seconds are on.
    Tick tick(bool isFirst, bool ownSide, bool sounds, bool spoken);
    Display display(bool isFirst, bool enabled) const;
    TKQZerinGmTmMng& clock(bool isFirst) { return isFirst ? first : second; }
    const TKQZerinGmTmMng& clock(bool isFirst) const { return isFirst ? first : second; }
    bool& inSec(bool isFirst) { return isFirst ? inSecFirst : inSecSecond; }

private:
    bool m_sctSoundFirst = true, m_sctSoundSecond = true;
};

namespace KQCntGmRules {

constexpr qint32 NotBegun = TKQPlayState::ContestNotBegun, Playing = TKQPlayState::ContestPlaying,
                 Over = TKQPlayState::ContestOver;
constexpr qint32 MaxDrawOffers = TKQPlayState::MaxDrawOffers;

// The result text of an end: winner -1 none, 1 user 1, 2 user 2 (the game record's text
// of the result code), 3 draw, 4 not valid.
QString resultText(const TKQGOLangDic& lang, qint32 winner, const QString& recordText);
// The line after an own draw offer: offers left or the limit reached.
QString drawOfferLine(const TKQGOLangDic& lang, qint32 made);
// The three time-rule texts (main time, step, byo-yomi) and the memo lines.
QStringList ruleTexts(const TKQGOLangDic& lang, const TKQPlayClocks::Times& t);
QStringList ruleLines(const TKQGOLangDic& lang, const TKQPlayClocks::Times& t, qint32 regtCount, bool addedGame);
template <class Rule>
QStringList ruleTexts(const TKQGOLangDic& lang, const Rule& rule)
{
    return ruleTexts(lang, TKQPlayClocks::Times::of(rule));
}
template <class Rule>
QStringList ruleLines(const TKQGOLangDic& lang, const Rule& rule, bool addedGame)
{
    return ruleLines(lang, TKQPlayClocks::Times::of(rule), rule.regt_count, addedGame);
}

struct TitleInputs
{
    qint32 roomId = 0;
    QString contestId, gameId, contestLine;
    qint32 status = NotBegun;
    QString user1, user2, first, second, result;
};
// The room's title; roomTitle the game's room caption (with "%1%" for the number),
// firstCap and secondCap the colours of the two movers.
QString title(const TKQGOLangDic& lang, const QString& roomTitle, const QString& firstCap, const QString& secondCap,
              const TitleInputs& in);

// A player's name over his clock: the nickname and the level in brackets ("bob ( Class 12 )"),
// the level with its brackets one unit that a wrapped name carries whole to the next line.
QString playerName(const QString& nick, const QString& level);

// A received chat line also goes to the players' pane while a game is played or paused
// and the sender is a player or a manager.
inline bool toPlayersPane(qint32 boardMode, bool senderPlays)
{
    return boardMode != -1 && boardMode != 4 && senderPlays;
}
// The managers' judgement entry is shown while a game is played or paused.
inline bool judgeShown(bool ownIsMng, qint32 boardMode)
{
    return ownIsMng && boardMode != -1 && boardMode != 4;
}

} // namespace KQCntGmRules
