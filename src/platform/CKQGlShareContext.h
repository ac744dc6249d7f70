#pragma once
// The OpenGL context that windows share with a web engine loaded after the application.
// The engine draws only through contexts shared with the widgets', so the program asks
// for them (Qt::AA_ShareOpenGLContexts) before its application object; left at that,
// the application makes the shared context while it is built, which loads the graphics
// driver (a software driver is tens of megabytes and a tenth of a second) before any
// window is drawn. KQDeferGlShareContext, called instead before the application, puts
// an empty context in its place; KQEnsureGlShareContext makes it, before the first web
// view. Where nothing was deferred, KQEnsureGlShareContext does nothing.
// A program may have the web engine draw without OpenGL where OpenGL can only be drawn in
// software (no graphics device; KQChooseWebDrawing): the context is then never made, the
// driver never loaded, and a window that gets a web page keeps its native window (a page
// drawn through OpenGL makes the window's surface one of OpenGL, a new X window). The
// updater does, for its one small page; the client does not: Qt Quick's software scene
// graph composes its pages on the GUI thread, and a hall with pages of its own would
// answer later than with the software OpenGL driver's threads.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// Before the application only; nothing when there is an application or a shared context.
void KQDeferGlShareContext();
// Makes the deferred context if it waits to be made (with an application only). Tried
// once: where the platform cannot make it (no OpenGL on the display), the engine goes
// without it, and nothing waits for it any more.
void KQEnsureGlShareContext();
// Whether a deferred context waits to be made (not yet tried).
bool KQGlShareContextDeferred();

// Whether OpenGL is drawn in software only: no graphics device among devices (the names
// in /dev/dri and the NVIDIA devices of /dev), or LIBGL_ALWAYS_SOFTWARE (alwaysSoftware)
// asks for it.
bool KQGlSoftwareOnly(const QStringList& devices, const QByteArray& alwaysSoftware);
// Before the web engine's library is loaded, on the GUI thread, once: where OpenGL is
// drawn in software only, has the web engine draw its pages in software (Qt Quick's
// software scene graph, no GPU process work) unless the environment chose a scene graph;
// then no deferred context waits.
void KQChooseWebDrawing();
// The environment for a program this one starts: what KQChooseWebDrawing set for this
// program's own pages is taken out again (the other program chooses its drawing itself;
// the client, started by the updater, would otherwise draw its pages in software too).
QProcessEnvironment KQEnvironmentForPrograms();
