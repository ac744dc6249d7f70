#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"

#include "resources/CKQGOLangDic.h"

TKQChessVRGmLook KQCCVRGm::look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessChinese, "RD", l.VRGM_RDBSINFO, l.VRGM_RESTRDWIN, l.ROOM_CCFMTVRGM, 2};
}

void KQCCVRGm::bind(Board& b, TKQChessVRGmRoom& room)
{
    b.onMove = [&room](const QPoint& src, const QPoint& dst) { room.dts_NSdGoStone(src, dst, -1); };
}

TFrameCCHSVRGMRm::TFrameCCHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQCChsTrsBean* bean, QWidget* parent)
    : TKQChessVRGmRoomOf(roomid, host, bean, parent)
{
    setObjectName(QStringLiteral("FrameCCHSVRGMRm"));
}

TFrameCCHSVRGMRm::~TFrameCCHSVRGMRm() = default;
