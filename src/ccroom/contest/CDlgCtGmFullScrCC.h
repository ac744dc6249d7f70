#pragma once
// The full-screen window of a player's Chinese-chess contest game: the room kit's
// full-screen contest room window holding a Chinese-chess contest room.
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "roomkit/contest/CKQCntGmFullScr.h"

class IKQSendPort;

class TDlgCtGmFullScrCC : public TDlgCtGmFullScrRoom
{
    Q_OBJECT
public:
    TDlgCtGmFullScrCC(qint32 rmid, IKQSendPort* port, IKQCCZRCntRoomServices* services);
    ~TDlgCtGmFullScrCC() override;

    TFmCCZRCntGmRm* room() const { return gmrm_obj; }

private:
    TFmCCZRCntGmRm* gmrm_obj = nullptr;
};
