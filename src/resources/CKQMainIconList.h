#pragma once
// The main window's list of small icons, 18 x 18 each: first the 100 icons of the room
// icon strip (5 rows of 20, taken row by row), then one per country picture, then one per
// group logo, each stretched to the size. The users' list icons are indexes into it: a
// country from 100 on, a group's logo from 400 on (the strip has 100 icons and the
// countries 300).
#include <QImage>
#include <QList>

class TKQGoResourceMIX;

class TKQMainIconList
{
public:
    static constexpr int Side = 18;
    static constexpr int StripIcons = 100;

    // Made anew from the resource holder's pictures; cells the strip lacks stay empty.
    void build(const TKQGoResourceMIX& res);
    int count() const { return int(m_icons.size()); }
    // The icon at idx, or a null image outside the list.
    QImage icon(int idx) const { return idx >= 0 && idx < m_icons.size() ? m_icons.at(idx) : QImage(); }
    // The index of the first group logo.
    int firstLogo() const { return m_firstLogo; }
    // The icons of a manager and of a contest manager, which chat lines show from files.
    static constexpr int ManagerIcon = 5, ContestManagerIcon = 16;
    // The 22 x 22 picture of an icon for such a file: white, the icon in (2, 2)-(20, 20).
    static QImage filePicture(const QImage& icon);

private:
    QList<QImage> m_icons;
    int m_firstLogo = 0;
};
