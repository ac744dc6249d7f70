#pragma once
// How many web page (renderer) processes the web engine runs. Left to itself it gives every
// page a process of its own (some 15 MB of its own memory and 80 MB resident each), so
// every open room's chat pane costs one. The program allows it one: a new page then
// reuses a process already running pages of its own profile, and makes one only when
// there is none. The panes that show the program's own HTML texts keep a profile of
// their own (TKQWebPane), so pages of web addresses never share a process with them.
// Before the QApplication (the web engine reads its flags when it starts); a limit the
// user set in QTWEBENGINE_CHROMIUM_FLAGS stays.
void KQShareWebPageProcesses();
