#pragma once
// What the chess play room decides, without a window, beside what every play room
// decides alike (roomkit/play/CKQPlayRoomRules.h): the result animation, the title, the
// start line, the name labels, the side of the local user and the game-over line.
#include "chess/CKQIChsGameRuleInfo.h"
#include "roomkit/play/CKQPlayRoomRules.h"

#include <QString>
#include <QStringList>

class TKQGOLangDic;

// A user's figures in chess as the rooms and the game flow show them.
using KQICUserFigures = KQChessUserFiguresOf<&TKQGoUserInfo::us_ichs_level, &TKQGoUserInfo::us_ichs_wins,
                                             &TKQGoUserInfo::us_ichs_fails, &TKQGoUserInfo::getUserICHSLevelString>;

// The game's own rules, over the user's figures; those every play room shares (white is
// the first colour) are KQPlayRoomRules's.
struct KQICPlayRules : KQICUserFigures
{
    // Who won by a result code, compared in upper case: 1 white, 2 black, 3 drawn, 0 a
    // void game ("NOUSE", "REVOKE") or a code this program does not know.
    static qint32 winnerOf(const QString& result);
    // The animation of a result; localColour 0 for a watcher. -1 (none) for a void game.
    static qint32 get_GmOverFlashID(const QString& result, qint32 localColour);

    // The tab and window title.
    using TitleInputs = KQPlayRoomRules::ChessTitleInputs;
    static QString frameTitle(const TKQGOLangDic& lang, const TitleInputs& in);

    // The game-start line: the own colour and who moves first (white).
    static QString startText(const TKQGOLangDic& lang, qint32 owncolour);
    // A player's name label: nick ( level text ).
    static QString nameLabel(const QString& nick, qint32 level);
    // The local player's side, found by user id (never by nickname): 1 white, 2 black,
    // -1 a watcher or not a player.
    static qint32 selfSide(bool playerRoom, const QString& ownId, const QString& whiteId, const QString& blackId);
    // The result line of a game over: the result text, and " ( rule text )" when the draw
    // rules decided the game.
    static QString gameOverLine(const QString& result, const QString& ruleText);
    // The time-out result of the player `usid`.
    static QString timeOutResult(const QString& usid, const QString& whiteId);
    // The move results after which the game waits for the server's game-over message.
    static bool isTerminalMove(qint32 rst);
};
