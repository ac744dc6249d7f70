#pragma once
// The lesson rooms' user menu PMnu_SclUser, as the Go and the chess lesson rooms open it:
// giving the microphone, then the items of the window's user menu under names of their
// own, enabled by the lesson rooms' rules, each doing what its twin in the window's menu
// does for the user and room the window's menu is aimed at.
#include <QString>
#include <functional>

class QMenu;
class QWidget;
class TFrameHall;

// The menu for user usid of the room the window's menu is aimed at, made for one showing (it frees itself when it
// hides); giveMic runs for the microphone item.
QMenu* KQMakeSclUserMenu(QWidget* parent, QMenu* userMenu, const TFrameHall* hall, const QString& usid, bool givemic,
                         std::function<void()> giveMic);
