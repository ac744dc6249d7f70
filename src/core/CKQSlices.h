#pragma once
// Work on many independent items side by side: the indices are split into slices, the
// calling thread takes the first and a few helper threads (kept for the program's run)
// the others. Used for the reading of a big hall's lists, which would otherwise keep the
// window's thread busy alone.
#include <cstddef>
#include <functional>

// Runs f(from, to) over slices that cover [0, n) once each, in no fixed order, none
// shorter than least items (but for n below it: one slice), at most KQSlicesAtMost() at
// once; the calling thread takes slices as well, so that it never waits for a helper
// that has not begun. Returns once every slice is done. A slice must touch only what
// belongs to its own indices. An exception of a slice is thrown again here (the first
// one, once all slices are done). Not for a slice itself to call.
void KQRunInSlices(size_t n, size_t least, const std::function<void(size_t from, size_t to)>& f);
// The slices that run at once at most: the calling thread and its helpers.
size_t KQSlicesAtMost();
