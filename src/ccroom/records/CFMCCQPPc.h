#pragma once
// The Chinese-chess record review room (local room -202): the chess review room with the
// record-study board manager and the Chinese-chess server record list of its own.
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

#include <memory>

class TFMCCQPPc : public TKQChessReviewRoom
{
    Q_OBJECT
public:
    static constexpr qint32 RoomNumber = TKQCCQPStudyMng::ReviewRoom;

    TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);
    ~TFMCCQPPc() override;

    // Pages of the room's server record list.
    void rec_ZRGmQPListInfo(const QString& usid, const QList<KQCChsQPList_Info>& sgflist);
    void rec_BocQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist);
    void rec_VRGmQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist);

    TKQCCQPStudyMng* manager() const { return Mng_QPPC.get(); }
    TDlgCChsSvQPList* list() const { return dlg_qplist; }

protected:
    bool board_LoadFile(const QString& path) override;
    bool board_LoadText(const QString& text) override;
    bool board_Step(KQChessRecordPane::Nav step) override { return KQReviewStep(*Mng_QPPC, step); }
    bool board_Study(bool begin) override { return begin ? Mng_QPPC->do_BeginStudy() : Mng_QPPC->do_EndStudy(); }
    int board_Mode() const override { return Mng_QPPC->Mng_Mode; }
    int board_Index() const override { return Mng_QPPC->Index_QPStep; }
    QStringList board_Info() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrList(); }
    QStringList board_ShortInfo() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrListSimple(); }
    QString board_Text() const override;
    void board_Relayout() override { Mng_QPPC->to_ResizeBdSize(); }
    void board_Coord() override { Mng_QPPC->to_PaintBoardCod(); }
    void board_Flip() override { Mng_QPPC->set_IsRedDown(!Mng_QPPC->get_IsRedDown()); }
    // This room's menu button has no action: it stays disabled.
    void do_Menu() override {}

private:
    std::unique_ptr<TKQCCQPStudyMng> Mng_QPPC;
    TDlgCChsSvQPList* dlg_qplist = nullptr;
};
