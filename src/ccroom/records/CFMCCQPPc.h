#pragma once
// The Chinese-chess record review room (local room -202): the chess review room with the
// record-study board manager and the Chinese-chess server record list of its own; its menu
// button has no action and stays disabled.
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

class TFMCCQPPc : public TKQChessReviewRoomOf<TKQCCQPStudyMng, TDlgCChsSvQPList>
{
    Q_OBJECT
public:
    TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);

protected:
    // The menu button stays disabled: the Chinese-chess review room has no menu.
    void do_Menu() override {}
};
