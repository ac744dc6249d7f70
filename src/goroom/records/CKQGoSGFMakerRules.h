#pragma once
// The record maker's rules that need no window: the line that says which mode the
// board is in and what a save writes, the record built from the stones placed on the
// board, and the lines of the chooser that picks one game of a file holding several.
#include "core/CKQGoStone.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKQGoSGFInfo;

class TKQGoSGFMakerRules
{
public:
    // The record maker board's modes (its Now_Mod).
    enum Mode : int { ModeRecord = 10, ModeStudy = 11, ModeCompose = 12 };
    // The mode line for the board's mode.
    static QString modeText(int mode);

    // What the placed stones become. Stones placed in turn are moves; stones added with
    // the black or white button before the first move join the starting position. When
    // that cannot give the board as it stands (a stone added after a move, or an added
    // stone that captured), the record is the position on the board, as set-up stones.
    struct TBuilt
    {
        QList<TKQGoStone> setup;
        QList<TKQGoStone> moves;
        bool position = false; // saved as the position only
    };
    static TBuilt build(qint32 road, const QList<TKQGoStone>& start, const QList<TKQGoStone>& placed,
                        const QList<bool>& inTurn, const QList<TKQGoStone>& onBoard);

    // The chooser's question for a file of several games.
    static QString chooserText(qsizetype games);
    // One line per game of a file: its number, name, players and number of moves.
    static QStringList gameChoices(const QStringList& games);
};
