#pragma once
// The full-screen window of a player's chess contest game: the room kit's full-screen
// contest room window holding a chess contest room, and the promotion box of its player
// owned by the window, so that it lies above it.
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "roomkit/contest/CKQCntGmFullScr.h"

class IKQSendPort;

class TDlgCtGmFullScrIC : public TDlgCtGmFullScrRoom
{
    Q_OBJECT
public:
    TDlgCtGmFullScrIC(qint32 rmid, IKQSendPort* port, IKQICZRCntRoomServices* services);
    ~TDlgCtGmFullScrIC() override;

    TFmICZRCntGmRm* room() const { return gmrm_obj; }
    // The piece type a pawn of the colour becomes, chosen in the promotion box.
    int get_DlgPawnChange(int colour);

private:
    TFmICZRCntGmRm* gmrm_obj = nullptr;
};
