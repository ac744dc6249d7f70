#pragma once
// The OpenGL context through which the web engine hands its pictures to the windows.
// Left to itself the web engine makes that context while the application object is
// built, which loads the graphics driver (tens of megabytes for a software driver)
// long before a window shows a web page. The program defers it: it calls
// KQDeferWebGlContext before making its application object, and whatever makes a web
// page or a web view's own page calls KQEnsureWebGlContext first (the pages of
// controls/CKQWebPane.h do it themselves), which makes the context on the first call.
// Where nothing was deferred (tests) KQEnsureWebGlContext does nothing. The context itself is
// the platform's (platform/CKQGlShareContext.h), which the updater defers the same way.
#include <functional>
#include <utility>

// Before the QApplication only; nothing when there is already an application or a
// shared context.
void KQDeferWebGlContext();
// Makes the deferred context if it is not made yet.
void KQEnsureWebGlContext();
// Whether a deferred context waits to be made.
bool KQWebGlContextDeferred();
// On the GUI thread: the work that loads the graphics driver of the deferred context, for a
// worker thread to run. It makes a context of its own there and lets it go; the driver stays
// loaded, so that making the deferred context on the GUI thread afterwards takes little.
// Empty when no context waits.
std::function<void()> KQWebGlDriverLoader();

// Passes its argument through once the context is made: for the base-class argument
// of a web page's constructor, which starts the web engine.
template <class T>
T KQWithWebGl(T&& arg)
{
    KQEnsureWebGlContext();
    return std::forward<T>(arg);
}
