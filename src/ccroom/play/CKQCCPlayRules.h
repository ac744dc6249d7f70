#pragma once
// What the Chinese-chess play room decides, without a window, beside what every play
// room decides alike (roomkit/play/CKQPlayRoomRules.h): the result animation, the title,
// the start line, the name labels and the rule verdicts of the last move.
#include "cchess/CKQCCHistory.h"
#include "roomkit/play/CKQPlayRoomRules.h"

#include <QString>
#include <QStringList>

class TKQGOLangDic;

// The clocks and their sounds are the room kit's.
using KQCCClockSound = KQRoomClockSound;
using TKQCCPlayClocks = TKQPlayClocks;

// A user's figures in Chinese chess as the rooms and the game flow show them.
using KQCCUserFigures = KQChessUserFiguresOf<&TKQGoUserInfo::us_cchs_level, &TKQGoUserInfo::us_cchs_wins,
                                             &TKQGoUserInfo::us_cchs_fails, &TKQGoUserInfo::getUserCCHSLevelString>;

// The game's own rules, over the user's figures; those every play room shares (red is the
// first colour) are KQPlayRoomRules's.
struct KQCCPlayRules : KQCCUserFigures
{
    // The animation of a result, compared in upper case; localColour 0 for a watcher.
    // -1 for "NOUSE".
    static qint32 get_GmOverFlashID(const QString& result, qint32 localColour);

    // The result of a manager's verdict on a game: 3 a draw ("SJT"), 1 black wins ("RJ-"),
    // any other red wins ("RJ+").
    static QString verdictResult(qint32 resid);

    // The time-out result of the player `usid`: "RT-" when red ran out of time, else "RT+".
    static QString timeOutResult(const QString& usid, const QString& redId);

    // The tab and window title.
    using TitleInputs = KQPlayRoomRules::ChessTitleInputs;
    static QString frameTitle(const TKQGOLangDic& lang, const TitleInputs& in);

    // The game-start line: the own colour and who moves first.
    static QString startText(const TKQGOLangDic& lang, qint32 owncolour);
    // A player's name label: nick ( level text ).
    static QString nameLabel(const QString& nick, qint32 level);

    // The opponent's move may be played: the source holds a piece of colour 1 or 2.
    static bool movable(qint32 srcColour) { return srcColour == 1 || srcColour == 2; }
    // The result line of a game over: the result text, and " ( rule text )" when the
    // history holds at least 6 moves and the last move carries a rule verdict text.
    static QString gameOverLine(const QString& result, qint32 moves, const QString& lastRuleText);
    // The rule prompt of the opponent's last move is shown from the sixth move on.
    static bool showsRulePrompt(qint32 moves, const QString& prompt);
};
