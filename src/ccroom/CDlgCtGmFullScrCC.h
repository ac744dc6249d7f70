#pragma once
// The full-screen window of a player's Chinese-chess contest game: the shared full-screen
// contest window holding one contest room that fills its content panel. A request to
// close it goes to the room.
#include "roomkit/CKQCtGmFullScr.h"

class IKQCCZRCntRoomServices;
class TFmCCZRCntGmRm;
class TKQTrsSendPort;

class TDlgCtGmFullScrCC : public TDlgCtGmFullScrInterface
{
    Q_OBJECT
public:
    TDlgCtGmFullScrCC(qint32 rmid, TKQTrsSendPort* port, IKQCCZRCntRoomServices* services);
    ~TDlgCtGmFullScrCC() override;

    void set_RoomNum(qint32 rmid) override;
    void upd_AllDlgTitle(const QString& prefix) override;
    TKQGoFrameInterface* get_GmRmFrame() const override;
    TFmCCZRCntGmRm* room() const { return gmrm_obj; }

protected:
    void to_CloseRoom() override;

private:
    TFmCCZRCntGmRm* gmrm_obj = nullptr;
};
