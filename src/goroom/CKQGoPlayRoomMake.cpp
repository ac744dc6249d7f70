#include "roomkit/CKQGoPlayRoomCtrl.h"

namespace {
// Stands on the tab until the play room itself is built.
class TKQGoPlayRoomPlaceholder : public TKQGoFrameInterface
{
public:
    TKQGoPlayRoomPlaceholder(QWidget* parent, qint32 rmid, qint32 roomtype)
        : TKQGoFrameInterface(rmid, parent)
        , m_roomtype(roomtype)
    {}
    qint32 get_RoomType() const override { return m_roomtype; }

private:
    qint32 m_roomtype;
};
} // namespace

TKQGoFrameInterface* KQMakeGoPlayRoom(QWidget* parent, qint32 rmid, qint32 roomtype)
{
    return new TKQGoPlayRoomPlaceholder(parent, rmid, roomtype);
}
