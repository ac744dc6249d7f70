#pragma once
// Colours of records and tables: Windows colour values 0x00BBGGRR, with
// KQ_CLDEFAULT (0x20000000) standing for "the toolkit's default colour".
// Records keep these values; widgets convert them with KQColorToQColor only.

#include <QColor>
#include <QtGlobal>

using TKQColor = quint32;

constexpr TKQColor KQ_CLDEFAULT = 0x20000000; // the toolkit's default colour
constexpr TKQColor KQ_CLBLACK = 0x000000;
constexpr TKQColor KQ_CLRED = 0x0000FF;
constexpr TKQColor KQ_CLBLUE = 0xFF0000;
constexpr TKQColor KQ_CLGRAY = 0x808080;
constexpr TKQColor KQ_CLPURPLE = 0x800080;

// The QColor of a colour value; KQ_CLDEFAULT gives fallback (an invalid QColor
// unless the caller passes the widget's own colour).
QColor KQColorToQColor(TKQColor color, const QColor& fallback = QColor());
