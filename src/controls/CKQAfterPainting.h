#pragma once
// Work for the turn after the windows' painting. A window asks for its painting with an
// event of low priority; KQAfterPainting posts one of the same priority after it, so that f
// runs once the windows have painted (and composed) what was asked of them before the call,
// in the same turn of the event loop. Work heavy enough to be felt is then better begun in a
// turn of its own: a timer started from f comes after the input and timers that waited
// while the window painted. Nothing runs once context is gone.
#include <functional>

class QObject;

void KQAfterPainting(QObject* context, std::function<void()> f);
