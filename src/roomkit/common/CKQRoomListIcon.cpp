#include "roomkit/common/CKQRoomListIcon.h"

#include "resources/CKQGoResourceMIX.h"

#include <QPixmap>

namespace {
constexpr int kSide = 18; // the sheet's squares, row by row
} // namespace

QImage KQRoomListIconImage(const TKQGoResourceMIX* res, int idx)
{
    if (!res || idx < 0)
        return {};
    const QImage& sheet = res->listbmp_rmic;
    const int perRow = sheet.width() / kSide;
    if (perRow <= 0)
        return {};
    const int row = idx / perRow, col = idx % perRow;
    if ((row + 1) * kSide > sheet.height())
        return {};
    return sheet.copy(col * kSide, row * kSide, kSide, kSide);
}

QIcon KQRoomListIcon(const TKQGoResourceMIX* res, int idx)
{
    const QImage img = KQRoomListIconImage(res, idx);
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}
