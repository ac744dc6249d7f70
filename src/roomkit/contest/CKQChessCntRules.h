#pragma once
// What a chess contest game room decides beyond the rules every contest room shares
// (roomkit/contest/CKQCntGmRules.h), over a game G that names its Record (whose
// get_GameOverString gives a result code's text), Caption and FirstCap (the language's room
// caption and first colour), FirstWinFlash and FirstLossFlash (the animations of the
// first mover's win as watchers and he see it, and of his loss as he sees it) and
// MoveLines (the memo lines of its move results): the result texts and animations, the
// memo lines and the title with the room's caption and colours.
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCntGmRules.h"

#include <QString>

// A move result's memo line: the result code and the language's text.
struct KQChessCntMoveLine
{
    qint32 result;
    QString TKQGOLangDic::*text;
};

template <class G>
struct KQChessCntRulesOf
{
    using TitleInputs = KQCntGmRules::TitleInputs;

    // The result text of an end: winner -1 none, 1 user 1, 2 user 2 (the record's text of
    // the result code), 3 draw, 4 not valid.
    static QString resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode)
    {
        return KQCntGmRules::resultText(lang, winner, G::Record::get_GameOverString(resultCode));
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
            return selfColour == 2 ? 4 : G::FirstWinFlash;
        return selfColour == 1 ? G::FirstLossFlash : 1;
    }
    // The memo line of a move result (empty for ordinary moves).
    static QString moveResultLine(const TKQGOLangDic& lang, qint32 result)
    {
        for (const KQChessCntMoveLine& line : G::MoveLines)
            if (line.result == result)
                return lang.*line.text;
        return QString();
    }
    // The title with the game's room caption and colours.
    static QString title(const TKQGOLangDic& lang, const TitleInputs& in)
    {
        return KQCntGmRules::title(lang, lang.*G::Caption, lang.*G::FirstCap, lang.CAP_BLACK, in);
    }
};
