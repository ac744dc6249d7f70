#pragma once
// Texts a user wrote, as the server hands them to a window (mail, chat, notes, names):
// whatever their length and shape they show at once. A text longer than the server
// takes from a user is cut at that length and ends with a mark, and a long run of
// characters without a break is given places where a line may break, which a text
// layout needs to wrap it without trying every way of doing so.
#include <QString>

// The longest chat line a user may send (the hall's chat; the rooms take less).
inline constexpr qsizetype KQChatTextMax = 200;

// A nickname as windows show it: longer than any account's name; a longer one is cut.
inline constexpr qsizetype KQNameShownMax = 64;

// A note a user gives with a diagram, as the panes show it.
inline constexpr qsizetype KQNoteShownMax = 1000;

// The longest short message the server passes on from one user to another.
inline constexpr qsizetype KQShortMessageMax = 500;

// The mark that ends a text that was cut.
inline constexpr QChar KQCutMark = QChar(0x2026);

// text when it has at most maxLength characters; otherwise its first characters and the
// mark, maxLength characters in all (a character pair is never split). maxLength below 1
// gives the mark alone for any non-empty text.
QString KQCutText(const QString& text, qsizetype maxLength);

// text with a zero-width space after every run characters of a run without a blank or
// a line end (run at least 1), so that a layout may wrap there; texts without such a
// run come back unchanged.
QString KQBreakLongRuns(const QString& text, qsizetype run = 40);

// A user's text as a window lays it out: cut at maxLength (KQCutText), long runs given
// break places (KQBreakLongRuns).
QString KQShownText(const QString& text, qsizetype maxLength);
