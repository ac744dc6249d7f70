#pragma once
// The operator's console of a relayed chess game (room type 7, chess type 2): the room
// kit's console with white as the first side, its board TKQICVRGmMng (promotion asked on
// the board) and the requests of the chess bean; the study opens the program's chess
// study window.
#include "icroom/relayed/CKQICVRGmMng.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

class TKQIChsTrsBean;

class TFrameICHSVRGMRm : public TKQChessVRGmRoomOf<TKQIChsTrsBean, TKQICVRGmMng, TKQIChsVirtualGameState>
{
    Q_OBJECT
public:
    TFrameICHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQIChsTrsBean* bean, QWidget* parent = nullptr);
    ~TFrameICHSVRGMRm() override;

protected:
    void req_Info(const TKQChessVRGmEntry& info) override;
    void req_Start() override;
    void req_Move(const QPoint& src, const QPoint& dst, qint32 code) override;
    void req_Regret() override;
    void req_MidInfo(qint32 stidx, const QString& text) override;
    void req_Over(const QString& overtext, qint32 result) override;
    void req_SaveQP() override;
    void req_ExitKeep() override;
    void req_ExitDelete() override;
    void req_AuthBoc(const QString& usid) override;
    void open_Study() override;
};
