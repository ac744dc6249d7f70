#pragma once
// The game notices of a room's chat panes as the main window draws them: the result of a
// game, and a rule notice of a move (the draw rules' or the rule prompt).
#include <QString>

class IKQGameNoteLines
{
public:
    virtual ~IKQGameNoteLines() = default;
    // The line of a game's result and the line of a rule notice, made from HTML text (the
    // caller escapes plain text).
    virtual QString get_GmRstNtWebMsg(const QString& html) const = 0;
    virtual QString get_GmRuNtWebMsg(const QString& html) const = 0;
};
