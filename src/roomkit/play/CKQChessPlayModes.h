#pragma once
// The modes of a chess play room's board manager (its Mng_Mode), alike for both chess
// games, and what a click of the review's speaker does.
#include <QtGlobal>

struct KQChessPlayModes
{
    // Modes (Mng_Mode).
    enum Mode : qint32 {
        ModeNone = -1, // no game yet
        ModeWait = 0,
        ModeConsult = 1, // the players negotiate the rule
        ModePlay = 2,
        ModePause = 3,
        ModeOver = 4,
        ModeReview = 5,
        ModeStudy = 6, // a study line of the review
    };
    // What a click of the review's speaker does (add_mode): moves, or adds a letter mark.
    enum AddMode : qint32 { AddNone = -1, AddLetter = 2 };
    // The letter marks of a study line: A to Z.
    static constexpr int MaxMarks = 26;
};
