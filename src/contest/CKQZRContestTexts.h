#pragma once
// The result and type texts of contests, shared by the notice lines and the contest
// area: who won a contest game or a group pairing, and the name of a custom-contest type.
#include <QString>

class TKQGOLangDic;

class TKQZRContestTexts
{
public:
    TKQZRContestTexts() = delete;
    // A game's result for the panes: 1 and 2 the winner's nickname, 3 the
    // standing-off text, 4 the no-result text, anything else empty.
    static QString gameResultWeb(qint32 winner, const QString& nick1, const QString& nick2, const TKQGOLangDic& lang);
    // A group pairing's result: 1 and 2 the winning template on that group's name, 3
    // and 4 as a game's, anything else empty.
    static QString pairResultWeb(qint32 winner, const QString& group1, const QString& group2, const TKQGOLangDic& lang);
    // The name of a custom-contest type 11 to 16; empty for any other.
    static QString csmContestType(qint32 cttype, const TKQGOLangDic& lang);
};
