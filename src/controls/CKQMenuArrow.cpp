#include "controls/CKQMenuArrow.h"

namespace KQMenuArrow {
QString topRight()
{
    return QStringLiteral(
        "QToolButton::menu-indicator { subcontrol-origin: padding; subcontrol-position: top right; }");
}

QString besideCaption(int rightPadding)
{
    // popupMode 2: the menu opens on a click (QToolButton::InstantPopup)
    return QStringLiteral("QToolButton[popupMode=\"2\"] { padding-right: %1px; }").arg(rightPadding) + topRight();
}
} // namespace KQMenuArrow
