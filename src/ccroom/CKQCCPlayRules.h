#pragma once
// What the Chinese-chess play room decides, without a window: the two clocks (main
// time, time per move, read seconds) and what a tick says aloud, the buttons of the
// game and of the review, the result animation, the information lines, the title,
// the local colour, the heartbeat's side and the player order of the user list.
#include "cchess/CKQCCHistory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TKQGOLangDic;
class TKQGoResourceMIX;

// Sounds of a clock tick, named after the resource holder's wave handles.
enum class KQCCClockSound { BgSct, Cspf, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10M, S20M, S30M, S40M };

class TKQCCPlayClocks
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
        QList<KQCCClockSound> sounds;
        bool timeOut = false;  // the own side's time ran out: report and pause
        qint32 countdown = -1; // the own countdown panel's number; -1 hides it
        bool active = true;    // the clock is shown active after the tick
    };

    // Clocks from the rule (both sides alike); a main time of 0 or less starts both
    // in the read-seconds period.
    void set_FromRule(const TKQCChsGameRuleInfo& rule);
    // Clocks from remaining main times after a return or a late entry.
    void set_FromRemaining(const TKQCChsGameRuleInfo& rule, qint32 redLeft, qint32 blackLeft);
    // Before the local move is sent: the own main time to send (-1 in the read-seconds
    // period, -2 when there is no own side) and the own clock made ready for the next turn.
    qint32 reset_BySelf(qint32 colour, bool watcher, const TKQCChsGameRuleInfo& rule);
    // A received move of the side `colour` with its remaining main time.
    void reset_ByOther(qint32 colour, qint32 remaining, const TKQCChsGameRuleInfo& rule);
    // One second of the clock of `colour`. own: a player's room and the local colour.
    // sound: the room's sounds are on; spoken: the spoken seconds are on.
    Tick tick(qint32 colour, bool own, bool sound, bool spoken);

    const Side& side(qint32 colour) const { return colour == 2 ? m_black : m_red; }
    Side& side(qint32 colour) { return colour == 2 ? m_black : m_red; }

    // The spoken sound of a value: 1..9, 10, 20, 30, 40; other values are silent.
    static std::optional<KQCCClockSound> spokenSound(qint32 value);
    // The resource holder's wave of a sound.
    static QByteArray TKQGoResourceMIX::*waveHandle(KQCCClockSound s);

private:
    Side m_red, m_black;
};

namespace KQCCPlayRules {

// The buttons of the room (every refresh goes through this).
struct ButtonInputs
{
    bool isOwner = false;      // the local user owns the room
    bool canDiscuss = false;   // the server allowed a review of the last game
    bool discussing = false;   // a review runs
    bool playerRoom = false;   // room type 2
    qint32 mode = 0;           // the board manager's mode
    bool myTurn = false;       // the board manager's Game_Turn
    qint32 regCount = 0;       // take-backs left
    qint32 moves = 0;          // moves in the board history
    qint32 stdOffCount = 0;    // draw offers made
    bool canOpenStudy = false; // the study dialog may open
    bool isSpeaker = false;    // the local user holds the review board
    bool marksTicked = false;  // the mark check box
};
struct ButtonState
{
    bool regret = false, standOff = false, toLoss = false, bgDiscuss = false, rStudy = false;
    bool discussVisible = false; // Btn_BgDiscuss, Btn_DiscussOver and Btn_RecPower shown
    // The review tools.
    bool recPower = false, discussOver = false, addMark = false, restore = false, clearMark = false;
    bool goStart = false, goPres5 = false, goPres = false, goNext = false, goNext5 = false, goEnd = false;
    bool study = false;
    bool untickMarks = false; // the mark box is unticked (speaker in review mode)
};
ButtonState buttons(const ButtonInputs& in);

// The animation of a result, compared in upper case; localColour 0 for a watcher.
// -1 for "NOUSE".
qint32 get_GmOverFlashID(const QString& result, qint32 localColour);

// The result of a manager's verdict on a game: 3 a draw ("SJT"), 1 black wins ("RJ-"),
// any other red wins ("RJ+").
QString verdictResult(qint32 resid);

// The draw-offer limit of a game.
constexpr qint32 MaxDrawOffers = 3;
// The text shown after a draw offer: the offers left or the limit reached.
QString drawOfferText(const TKQGOLangDic& lang, qint32 made);

// The rule information lines (under the caller's separator) and the three clock captions.
QStringList ruleInfoLines(const TKQGOLangDic& lang, const TKQCChsGameRuleInfo& rule);
QStringList clockCaptions(const TKQGOLangDic& lang, const TKQCChsGameRuleInfo& rule);
// The take-back line of the finished-game display.
QString regretLine(const TKQGOLangDic& lang, qint32 regtCount);

// The tab and window title.
struct TitleInputs
{
    qint32 roomId = 0;
    bool discussing = false;
    QString blackLabel, redLabel;
    qint32 gameType = 2;
    QString result; // the record's result code, empty when none
};
QString frameTitle(const TKQGOLangDic& lang, const TitleInputs& in);

// The game-start line: the own colour and who moves first.
QString startText(const TKQGOLangDic& lang, qint32 owncolour);
// A player's name label: nick ( level text ).
QString nameLabel(const QString& nick, qint32 level);

// The local colour of a player's own return: red when exactly one of "the owner plays
// black" and "the local user is the owner" holds.
qint32 returnColour(bool ownerIsBlack, bool localIsOwner);
// The colour of the heartbeat's side, found by user id: 1 red, 2 black, 0 not a player.
qint32 heartbeatColour(const QString& ownId, const QString& redId, const QString& blackId);
// The opponent's move may be played: the source holds a piece of colour 1 or 2.
inline bool movable(qint32 srcColour)
{
    return srcColour == 1 || srcColour == 2;
}
// The result line of a game over: the result text, and " ( rule text )" when the
// history holds at least 6 moves and the last move carries a rule verdict text.
QString gameOverLine(const QString& result, qint32 moves, const QString& lastRuleText);
// The rule prompt of the opponent's last move is shown from the sixth move on.
bool showsRulePrompt(qint32 moves, const QString& prompt);

// The player order of a room's list of user ids: the local user first, then the owner
// at the top, then the challenger second.
QStringList playerOrder(QStringList ids, const QString& local, const QString& owner, const QString& challenger);

// The players' column width and the panels' left edge in it (set_GmUsPanelLayout).
struct PanelLayout
{
    int columnWidth = 112;
    bool rightAligned = false;
};
PanelLayout panelLayout(int width, int height);

} // namespace KQCCPlayRules
