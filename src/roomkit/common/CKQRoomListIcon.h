#pragma once
// The small icon a user list shows beside a user (manager, contest manager, professional,
// group logo or country): a square of the resources' sheet of list icons.
#include <QIcon>

class TKQGoResourceMIX;

// The icon of list-icon index idx; none without resources or outside the sheet.
QIcon KQRoomListIcon(const TKQGoResourceMIX* res, int idx);
// The same as a picture (null outside the sheet).
QImage KQRoomListIconImage(const TKQGoResourceMIX* res, int idx);
