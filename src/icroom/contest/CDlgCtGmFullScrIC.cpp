#include "icroom/contest/CDlgCtGmFullScrIC.h"

#include "controls/CKQControlsHost.h"
#include "roomkit/boards/CDialogPawnChange.h"
#include "icroom/contest/CFmICZRCntGmRm.h"

TDlgCtGmFullScrIC::TDlgCtGmFullScrIC(qint32 rmid, IKQSendPort* port, IKQICZRCntRoomServices* services)
    : TDlgCtGmFullScrRoom(QStringLiteral("DlgCtGmFullScrIC"))
{
    gmrm_obj = new TFmICZRCntGmRm(rmid, port, services, Panel_SPF_ContBase);
    set_Room(gmrm_obj, rmid);
}

TDlgCtGmFullScrIC::~TDlgCtGmFullScrIC() = default;

int TDlgCtGmFullScrIC::get_DlgPawnChange(int colour)
{
    TDialogPawnChange box(nullptr, KQCtrlHost().RES_MIX());
    box.set_StoneCol(colour);
    run(box);
    box.setParent(nullptr);
    return box.change_type();
}
