#pragma once
// The rules of the controls around a chess room's board that the record, broadcast and
// lesson rooms of both chess games share, without a window: which navigation and study
// buttons a board manager's mode enables, when the diagram pane follows a step, the lines
// of the record information memo, the coordinate margin, where the small board tools sit
// and how the tool-bar button looks.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace KQChessRecordPane {

// Modes of a record-study board manager.
enum Mode : int { ModeEmpty = -1, ModeRecord = 1, ModeStudy = 2 };

// The six navigation buttons, in their order on the tool bar.
enum Nav { GoStart, GoPres5, GoPres, GoNext, GoNext5, GoEnd, NavCount };

struct Buttons
{
    bool nav[NavCount] = {};
    bool study = false;
    bool restore = false;
    bool flip = false; // set only where the mode enables it; it keeps its state otherwise
};
// The states set_ButtonOpe gives the buttons in a manager mode.
Buttons buttonsFor(int mode);

// Whether the diagram pane follows the record after a navigation step: after a step back
// only in mode 1, after a step forward always.
bool followsStep(int mode, Nav step);
// How many times a double click on a navigation button runs its step in the review rooms
// (the click itself counted): twice, the start button once.
int doubleClickRuns(Nav step);

// Whether the diagram pane turns to another move's page: only for a record with diagrams,
// for an index of 0 or more that is not the one shown.
bool diagramPageTurns(bool withDiagrams, int index, int shown);

// The memo lines of a loaded record: a line of "=" and each information line with one
// leading blank.
QStringList recordInfoLines(const QStringList& info);
// The memo lines of a study move's note: none for an empty note.
QStringList studyNoteLines(const QString& note);

// The board's coordinate margin after the coordinates button: 8 and 20 in turn.
int nextCoordMargin(int margin);

// Places of the board tools (18 x 18) on a board panel.
struct ToolPlaces
{
    QPoint fullScreen, showTools, showCoord, flip;
};
// broadcast: the broadcast rooms' places (the coordinates button 25 pixels above the tool
// bar's, no flip button).
ToolPlaces toolPlaces(QSize panel, bool broadcast);
constexpr int kToolSize = 18;

// The tool-bar button: the picture of the normal tool-button list and the hint key.
struct ToolBarLook
{
    int picture = 0;
    bool hintIsHide = false; // HINT_HIDETOOLBAR, else HINT_SHOWTOOLBAR
};
ToolBarLook toolBarLook(bool toolbarShown);

// The left of the inner tool-bar panel, centred in the outer one (never below 0).
int centredLeft(int outer, int inner);

} // namespace KQChessRecordPane
