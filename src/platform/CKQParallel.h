#pragma once
// Work on many independent items side by side: the indices are split into slices, the
// calling thread takes the first and a few helper threads (kept for the program's run)
// the others. Used for the reading of a big hall's lists, which would otherwise keep the
// window's thread busy alone, and for a pack's pictures decoded and its files written,
// where each piece touches only its own data. The helpers are made once and kept, so a
// call costs no thread's start.
#include <cstddef>
#include <functional>

// Runs f(from, to) over slices that cover [0, n) once each, in no fixed order, none
// shorter than least items (but for n below it: one slice), at most KQSlicesAtMost() at
// once; the calling thread takes slices as well, so that it never waits for a helper
// that has not begun (several threads may call at once, and none waits on another's
// work). Returns once every slice is done. A slice must touch only what belongs to its
// own indices. An exception of a slice is thrown again here (the first one, once all
// slices are done). Not for a slice itself to call.
void KQRunInSlices(size_t n, size_t least, const std::function<void(size_t from, size_t to)>& f);
// The slices that run at once at most: the calling thread and its helpers.
size_t KQSlicesAtMost();

// work(0) … work(count - 1), each once, side by side as above; returns when all are done.
void KQParallelFor(int count, const std::function<void(int)>& work);
