/*
 * Unpacks red from the lowest byte, so 0xFF0000 gives pure blue.
 */
#include "core/CKQColor.h"

QColor KQColorToQColor(TKQColor color, const QColor& fallback)
{
    if (color == KQ_CLDEFAULT)
        return fallback;
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
