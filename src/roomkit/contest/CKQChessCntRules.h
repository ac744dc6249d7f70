#pragma once
// What a chess contest game room decides beyond the rules every contest room shares
// (roomkit/contest/CKQCntGmRules.h): the result texts and animations, the memo lines of
// move results and the title with the room's caption and colours, over the game's record
// (whose get_GameOverString gives a result code's text) and its KQChessCntGame.
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCntGmRules.h"

#include <QString>

#include <optional>

// The game's move results that put a line in the memo, each with the text both games
// show for it: the king taken, no move left (checkmate), stalemate (chess only), a rule
// broken, the game ended by rule.
struct KQChessCntMoveResults
{
    qint32 kingTaken, noMove;
    std::optional<qint32> stalemate;
    qint32 ruleBroken, ruleEnd;
};

// What a game's contest room names of it: the language's room caption and first colour,
// the animations of the first mover's win (as watchers and he see it) and of his loss
// (as he sees it), and its memo's move results.
struct KQChessCntGame
{
    QString TKQGOLangDic::*caption;
    QString TKQGOLangDic::*firstCap;
    qint32 firstWinFlash, firstLossFlash;
    KQChessCntMoveResults moves;
};

template <class Record, const KQChessCntGame& G>
struct KQChessCntRulesOf
{
    using TitleInputs = KQCntGmRules::TitleInputs;

    // The result text of an end: winner -1 none, 1 user 1, 2 user 2 (the record's text of
    // the result code), 3 draw, 4 not valid.
    static QString resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode)
    {
        return KQCntGmRules::resultText(lang, winner, Record::get_GameOverString(resultCode));
    }
    // The game-over animation: selfColour 0 a watcher or manager, 1 the first colour, 2 the
    // second. The loser of the first colour's win sees 4, the winner of the second's 1.
    static qint32 overFlashId(qint32 winner, bool user1IsFirst, qint32 selfColour)
    {
        if (winner == 3)
            return 7;
        if (winner != 1 && winner != 2)
            return -1;
        if ((winner == 1) == user1IsFirst)
            return selfColour == 2 ? 4 : G.firstWinFlash;
        return selfColour == 1 ? G.firstLossFlash : 1;
    }
    // The memo line of a move result (empty for ordinary moves).
    static QString moveResultLine(const TKQGOLangDic& lang, qint32 result)
    {
        const KQChessCntMoveResults& m = G.moves;
        if (result == m.kingTaken)
            return lang.MSG_CHSKILLKING;
        if (result == m.noMove)
            return lang.MSG_CHSKINGBEDD;
        if (result == m.stalemate)
            return lang.MSG_CHSBIHE;
        if (result == m.ruleBroken)
            return lang.MSG_CHSOVRULE;
        if (result == m.ruleEnd)
            return lang.MSG_CGMRULESEQ;
        return QString();
    }
    // The title with the game's room caption and colours.
    static QString title(const TKQGOLangDic& lang, const TitleInputs& in)
    {
        return KQCntGmRules::title(lang, lang.*G.caption, lang.*G.firstCap, lang.CAP_BLACK, in);
    }
};
