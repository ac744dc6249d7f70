#pragma once
// The operator's console of a relayed Chinese-chess game (room type 7, chess type 1): the
// room kit's console with red as the first side, its board TKQCCVRGmMng and the requests
// of the Chinese-chess bean; the study opens the program's Chinese-chess study window.
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

class TKQCChsTrsBean;

class TFrameCCHSVRGMRm : public TKQChessVRGmRoomOf<TKQCChsTrsBean, TKQCCVRGmMng, TKQCChsVirtualGameState>
{
    Q_OBJECT
public:
    TFrameCCHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQCChsTrsBean* bean, QWidget* parent = nullptr);
    ~TFrameCCHSVRGMRm() override;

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
