#pragma once
// A menu item by its object name, in the menu or any of its submenus (the items a
// menu makes are its children, a submenu's are the submenu's); none when missing.
#include <QAction>
#include <QMenu>

inline QAction* kqMenuItem(QMenu* menu, const char* name)
{
    return menu ? menu->findChild<QAction*>(QLatin1String(name)) : nullptr;
}
