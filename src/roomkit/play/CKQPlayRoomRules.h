#pragma once
// What every two-player board room decides alike, without a window: the two clocks
// (main time, time per move, read seconds) and what a tick says aloud, the draw-offer
// limit, the take-back line, the clock captions, the heartbeat's side, the colour after
// a return and the player order of the user list (the buttons: TKQPlayState). A rule is
// any record with time_base (minutes), time_step and time_sec (seconds) and regt_count.
#include "core/CKQGoUserInfo.h"
#include "roomkit/play/CKQPlayState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TKQGOLangDic;
class TKQGoResourceMIX;

// Sounds of a clock tick, named after the resource holder's wave handles.
enum class KQRoomClockSound { BgSct, Cspf, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10M, S20M, S30M, S40M };

// The clocks of both sides; colour 1 is the side that moves first, 2 the other.
class TKQPlayClocks
{
public:
    struct Side
    {
        qint32 base = 0;    // main time left; -1 once used up
        qint32 step = 0;    // time left for the current move; -1 in the read-seconds period
        qint32 sec = 0;     // read seconds left for the current move
        bool inSec = false; // in the read-seconds period
        bool operator==(const Side&) const = default;
    };
    struct Tick
    {
        QList<KQRoomClockSound> sounds;
        bool timeOut = false;  // the own side's time ran out: report and pause
        qint32 countdown = -1; // the own countdown panel's number; -1 hides it
        bool active = true;    // the clock is shown active after the tick
    };
    struct Times
    {
        qint32 base = 0, step = 0, sec = 0; // minutes, seconds, seconds
        template <class Rule>
        static Times of(const Rule& rule)
        {
            return {rule.time_base, rule.time_step, rule.time_sec};
        }
    };

    // Clocks from the rule (both sides alike); a main time of 0 or less starts both
    // in the read-seconds period.
    template <class Rule>
    void set_FromRule(const Rule& rule)
    {
        set_FromTimes(Times::of(rule));
    }
    // Clocks from remaining main times after a return or a late entry.
    template <class Rule>
    void set_FromRemaining(const Rule& rule, qint32 firstLeft, qint32 secondLeft)
    {
        set_FromRemainingTimes(Times::of(rule), firstLeft, secondLeft);
    }
    // The side to move, `colour`, has used `used` seconds of its move already (a late
    // entry): its clock for the move shows what is left of it.
    template <class Rule>
    void set_MoveUsed(qint32 colour, qint32 used, const Rule& rule)
    {
        set_MoveUsedTimes(colour, used, Times::of(rule));
    }
    // Before the local move is sent: the own main time to send (-1 in the read-seconds
    // period, -2 when there is no own side) and the own clock made ready for the next turn.
    template <class Rule>
    qint32 reset_BySelf(qint32 colour, bool watcher, const Rule& rule)
    {
        return reset_BySelfTimes(colour, watcher, Times::of(rule));
    }
    // A received move of the side `colour` with its remaining main time.
    template <class Rule>
    void reset_ByOther(qint32 colour, qint32 remaining, const Rule& rule)
    {
        reset_ByOtherTimes(colour, remaining, Times::of(rule));
    }
    // One second of the clock of `colour`. own: a player's room and the local colour.
    // sound: the room's sounds are on; spoken: the spoken seconds are on.
    Tick tick(qint32 colour, bool own, bool sound, bool spoken);

    const Side& side(qint32 colour) const { return colour == 2 ? m_second : m_first; }
    Side& side(qint32 colour) { return colour == 2 ? m_second : m_first; }

    // The spoken sound of a value: 1..9, 10, 20, 30, 40; other values are silent.
    static std::optional<KQRoomClockSound> spokenSound(qint32 value);
    // The resource holder's wave of a sound.
    static QByteArray TKQGoResourceMIX::*waveHandle(KQRoomClockSound s);

private:
    void set_FromTimes(const Times& t);
    void set_FromRemainingTimes(const Times& t, qint32 firstLeft, qint32 secondLeft);
    void set_MoveUsedTimes(qint32 colour, qint32 used, const Times& t);
    qint32 reset_BySelfTimes(qint32 colour, bool watcher, const Times& t);
    void reset_ByOtherTimes(qint32 colour, qint32 remaining, const Times& t);

    Side m_first, m_second;
};

namespace KQPlayRoomRules {

// The draw-offer limit of a game.
constexpr qint32 MaxDrawOffers = TKQPlayState::MaxDrawOffers;
// The text shown after a draw offer: the offers left or the limit reached.
QString drawOfferText(const TKQGOLangDic& lang, qint32 made);
// The take-back line of the finished-game display.
QString regretLine(const TKQGOLangDic& lang, qint32 regtCount);
// The names of a chess rule's three times as the room and the negotiation show them: main
// time, time per move, byo-yomi seconds.
QStringList timeNames(const TKQGOLangDic& lang);
// The three clock captions of a rule's times.
QStringList clockCaptions(const TKQGOLangDic& lang, const TKQPlayClocks::Times& t);
template <class Rule>
QStringList clockCaptions(const TKQGOLangDic& lang, const Rule& rule)
{
    return clockCaptions(lang, TKQPlayClocks::Times::of(rule));
}
// The kind of game and the times of a rule (under the caller's separator), then the
// take-back line.
QStringList ruleInfoLines(const TKQGOLangDic& lang, qint32 gameType, const TKQPlayClocks::Times& t, qint32 regtCount);
template <class Rule>
QStringList ruleInfoLines(const TKQGOLangDic& lang, const Rule& rule)
{
    return ruleInfoLines(lang, rule.game_type, TKQPlayClocks::Times::of(rule), rule.regt_count);
}

// The local colour of a player's own return: the first colour when exactly one of "the
// owner plays the second colour" and "the local user is the owner" holds.
qint32 returnColour(bool ownerIsSecond, bool localIsOwner);
// The colour of the heartbeat's side, found by user id: 1 first, 2 second, 0 not a player.
qint32 heartbeatColour(const QString& ownId, const QString& firstId, const QString& secondId);

// The player order of a room's list of user ids: the local user first, then the owner
// at the top, then the challenger second.
QStringList playerOrder(QStringList ids, const QString& local, const QString& owner, const QString& challenger);

// The players' column width and the panels' left edge in it.
struct PanelLayout
{
    int columnWidth = 112;
    bool rightAligned = false;
};
PanelLayout panelLayout(int width, int height);

// The inputs of a chess play room's tab and window title: the room, whether its review
// runs, the two players' labels (the first mover's and black's), the game type and the
// record's result code (empty when none).
struct ChessTitleInputs
{
    qint32 roomId = 0;
    bool discussing = false;
    QString fstLabel, blackLabel;
    qint32 gameType = 2;
    QString result;
};

} // namespace KQPlayRoomRules

// A user's figures in one chess game as the rooms and the game flow show them: the
// level, wins and losses his information holds for the game, and the level's text.
template <qint32 TKQGoUserInfo::*Level, qint32 TKQGoUserInfo::*Wins, qint32 TKQGoUserInfo::*Fails,
          QString (*LevelText)(int)>
struct KQChessUserFiguresOf
{
    static qint32 level(const TKQGoUserInfo& u) { return u.*Level; }
    static qint32 wins(const TKQGoUserInfo& u) { return u.*Wins; }
    static qint32 fails(const TKQGoUserInfo& u) { return u.*Fails; }
    static QString levelText(qint32 level) { return LevelText(level); }
};
