#include "icroom/relayed/CKQFrameICHSVRGMRm.h"

#include "resources/CKQGOLangDic.h"

TKQChessVRGmLook KQICVRGm::look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessInternational, "WT", l.VRGM_WTBSINFO, l.VRGM_RESTWTWIN, l.ROOM_ICFMTVRGM, 3};
}

void KQICVRGm::bind(Board& b, TKQChessVRGmRoom& room)
{
    b.onMove = [&room](const QPoint& src, const QPoint& dst, qint32 code) { room.dts_NSdGoStone(src, dst, code); };
}

TFrameICHSVRGMRm::TFrameICHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQIChsTrsBean* bean, QWidget* parent)
    : TKQChessVRGmRoomOf(roomid, host, bean, parent)
{
    setObjectName(QStringLiteral("FrameICHSVRGMRm"));
}

TFrameICHSVRGMRm::~TFrameICHSVRGMRm() = default;
