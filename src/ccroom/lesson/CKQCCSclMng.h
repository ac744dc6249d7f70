#pragma once
// The Chinese-chess lesson boards: the teacher's (TKQCCSCLMng), whose clicks set up
// pieces, place letter marks and play moves and whose every operation goes to the
// server, and the pupil's (TKQCCSclLkOnMng), which follows the teacher's operations as
// the server relays them or a recording replays them and offers only the coordinate
// hint. Both run the lesson board of the room kit on the Chinese-chess board base.
#include "cchess/CKQCCQiPu.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/lesson/CKQChessLessonBoard.h"

using KQCCSclTypes = KQChessLessonTypes<CSCCStone, CSCCMovPs, KQCC_MARK, TKQCCQiPu>;

class TKQCCSclBoard : public TKQChessLessonBoard<TKQCCShowManagerInterface, KQCCSclTypes>
{
public:
    TKQCCSclBoard(QWidget* Owner, TKQGoResourceMIX* resmix);

protected:
    void hk_ClearModel() override;
    void hk_Opening() override;
    void hk_RecordStart() override { show_RecordStart(Manul_Chs.add_stones); }
    bool hk_PlaceShown(const CSCCStone& st, const QPoint& pos) override;
    void hk_PlaceRefused() override { tell(&TKQGOLangDic::ERR_CCHSADSTPOS); }
    bool hk_RemoveLastShown() override;
    // By point, files outer and ranks inner.
    QList<CSCCStone> hk_BoardPieces() const override;
    int hk_ShowMove(const CSCCMovPs& mv) override { return go_Stone(mv.src_pos, mv.dst_pos); }
    void hk_LogicMove(const CSCCMovPs& mv) override { go_LogicStone(mv.src_pos, mv.dst_pos); }
    void hk_DrawMark(const KQCC_MARK& mk) override;
    bool hk_ValidSetup() override;
    bool recordBackClearsMarks() const override { return true; }
    void hk_StudyBegun() override { repaint_Mark(); }
    void hk_StudyEnded() override { repaint_Mark(); }
    bool hk_MoveOf(const QStringList& v, CSCCMovPs& mv) const override;
};

class TKQCCSCLMng : public TKQCCSclBoard
{
public:
    TKQCCSCLMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // The mouse on the marks layer (display coordinates of the layer).
    void do_BoardMouseDown(Qt::MouseButton button, int x, int y);
    void do_BoardMouseMove(int x, int y);
    // A left click on a board point (what a click does once its point is known).
    void click_BoardPoint(const QPoint& b);
};

class TKQCCSclLkOnMng : public TKQCCSclBoard
{
public:
    TKQCCSclLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // The mouse on the marks layer: a right button shows the point's coordinates.
    void do_BoardMouseDown(Qt::MouseButton button, int x, int y);
};
