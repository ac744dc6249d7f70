#pragma once
// The chess record review room (local room -302): the chess review room with the
// record-study board manager and the chess server record list of its own.
#include "icroom/records/CDlgIChsSvQPList.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

#include <functional>
#include <memory>

class TFMICQPPc : public TKQChessReviewRoom
{
    Q_OBJECT
public:
    static constexpr qint32 RoomNumber = TKQICQPStudyMng::ReviewRoom;

    TFMICQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);
    ~TFMICQPPc() override;

    // Pages of the room's server record list.
    void rec_ZRGmQPListInfo(const QString& usid, const QList<KQIChsQPList_Info>& sgflist);
    void rec_BocQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist);
    void rec_VRGmQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist);

    TKQICQPStudyMng* manager() const { return Mng_QPPC.get(); }
    TDlgIChsSvQPList* list() const { return dlg_qplist; }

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
    void board_Flip() override { Mng_QPPC->set_IsWhiteDown(!Mng_QPPC->get_IsWhiteDown()); }
    // The menu button saves the shown record (the user picks the form and the file).
    void do_Menu() override;
    // The study and save buttons follow whether the last load succeeded.
    void after_LoadAttempt(bool ok, bool fromServer) override;

public:
    // Saving the record; none: the record's own dialog (tests replace it).
    std::function<bool(TKQICQiPu& record)> saveRecord;
    bool is_BeLoadQP = false;

private:
    std::unique_ptr<TKQICQPStudyMng> Mng_QPPC;
    TDlgIChsSvQPList* dlg_qplist = nullptr;
};
