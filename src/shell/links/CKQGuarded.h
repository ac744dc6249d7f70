#pragma once
// A guarded step of a message handler: an exception raised in the target is logged
// with where it happened and goes no further, so the next step still runs.
#include <QtGlobal>

#include <exception>

template <class F>
void KQGuarded(const char* where, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        qWarning("%s: %s", where, e.what());
    } catch (...) {
        qWarning("%s: unknown failure", where);
    }
}
