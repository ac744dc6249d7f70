#pragma once
// The Chinese-chess record review room (local room -202): the chess review room with the
// record-study board manager and the Chinese-chess server record list of its own.
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

#include <memory>

class TFMCCQPPc : public TKQChessReviewRoomOf<TKQCCQPStudyMng, TDlgCChsSvQPList>
{
    Q_OBJECT
public:
    static constexpr qint32 RoomNumber = TKQCCQPStudyMng::ReviewRoom;

    TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);
    ~TFMCCQPPc() override;

protected:
    bool board_LoadFile(const QString& path) override;
    void board_Flip() override { Mng_QPPC->set_IsRedDown(!Mng_QPPC->get_IsRedDown()); }
    // This room's menu button has no action: it stays disabled.
    void do_Menu() override {}
};
