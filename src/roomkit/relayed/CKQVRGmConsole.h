#pragma once
// The steps every relayed-game console takes alike, whatever its game: showing the
// server's answer, the questions before a room is dissolved, and the clock dialog over
// both players' clocks.
#include "roomkit/relayed/CKQVRGmRules.h"

#include <functional>

class QTimer;
class QWidget;
class TDlgEditGmTime;
class TKQRoomHost;

namespace KQVRGmConsole {

// The server's answer told the operator (accepted or refused); ok again.
bool answered(TKQRoomHost& host, bool ok);
// Dissolving asks first while the game runs (mode 2), then while the record is not saved;
// true when every question got a yes.
bool mayDissolve(TKQRoomHost& host, int mode, bool saved);
// The clock dialog of kind (its labels, TDlgEditGmTime) over the first and the second
// row's clocks, shown by exec; the clocks take the values when it is confirmed.
void editClocks(TKQRoomHost& host, QWidget* parent, int kind, TKQVRGmClock& fst, TKQVRGmClock& snd,
                const std::function<int(TDlgEditGmTime&)>& exec);

// The operator's clock menu: pausing stops the clock and keeps it stopped after moves;
// going on starts it again.
void pauseClock(QTimer& timer, bool& autoGo);
void continueClock(QTimer& timer, bool& autoGo);
// A step sent while the clock stands (a move with both clocks, a clock correction); the
// clock runs again afterwards unless the operator paused it.
void withClockStopped(QTimer& timer, bool autoGo, const std::function<void()>& step);

} // namespace KQVRGmConsole
