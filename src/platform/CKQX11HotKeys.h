#pragma once
// Global hot keys on an X11 desktop: the key is grabbed on the root window through
// the display's xcb connection (libxcb is loaded at run time), and its presses reach
// the program through a native event filter. Elsewhere (Wayland, offscreen) the
// refusing layer of CKQGlobalHotKey.h stands in.

#include "platform/CKQGlobalHotKey.h"

#include <memory>

// The hot-key layer for this desktop: X11 grabs when the program runs on X11 and
// libxcb can be loaded, otherwise one that refuses every key. Call it once the
// application object exists, and free the layer before the application object goes.
std::unique_ptr<TKQGlobalHotKeys> KQCreateGlobalHotKeys();

// The X11 keysym of a Windows virtual-key code; 0 for a code without one.
quint32 KQKeySymOfVirtualKey(quint32 vkey);
