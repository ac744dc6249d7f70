#pragma once
// A room that is only a tab of the given kind, with no work of its own.
#include "support/KQStandInFrame.h"

class TKQPlainRoom : public TKQStandInFrame
{
public:
    TKQPlainRoom(qint32 rmid, KQRoomKind kind) : TKQStandInFrame(rmid), m_kind(kind) {}
    KQRoomKind get_RoomType() const override { return m_kind; }

private:
    KQRoomKind m_kind;
};
