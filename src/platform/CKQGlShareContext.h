#pragma once
// The OpenGL context that windows share with a web engine loaded after the application.
// The engine draws only through contexts shared with the widgets', so the program asks
// for them (Qt::AA_ShareOpenGLContexts) before its application object; left at that,
// the application makes the shared context while it is built, which loads the graphics
// driver (a software driver is tens of megabytes and a tenth of a second) before any
// window is drawn. KQDeferGlShareContext, called instead before the application, puts
// an empty context in its place; KQEnsureGlShareContext makes it, before the first web
// view. Where nothing was deferred, KQEnsureGlShareContext does nothing.

// Before the application only; nothing when there is an application or a shared context.
void KQDeferGlShareContext();
// Makes the deferred context if it waits to be made (with an application only).
void KQEnsureGlShareContext();
// Whether a deferred context waits to be made.
bool KQGlShareContextDeferred();
