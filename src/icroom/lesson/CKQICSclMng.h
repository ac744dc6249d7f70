#pragma once
// The chess lesson boards: the teacher's (TKQICSCLMng), whose clicks set up pieces, place
// letter marks and play moves (a promotion asks for its piece) and whose every operation
// goes to the server, and the pupil's (TKQICSclLkOnMng), which follows the teacher's
// operations as the server relays them or a recording replays them. Both run the lesson
// board of the room kit on the chess board base.
#include "chess/CKQICQiPu.h"
#include "roomkit/lesson/CKQChessLessonBoard.h"
#include "roomkit/boards/CKQICShowManager.h"

using KQICSclTypes = KQChessLessonTypes<KQIC_Stone, KQIC_MOVPOS, KQIC_MARK, TKQICQiPu>;

class TKQICSclBoard : public TKQChessLessonBoard<TKQICShowManagerInterface, KQICSclTypes>
{
public:
    TKQICSclBoard(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessLessonBoard(Owner, resmix) {}

protected:
    void hk_ClearModel() override
    {
        the_board.clear_Board();
        ini_StonesAndData();
    }
    void hk_Opening() override { ini_Board(); }
    void hk_RecordStart() override;
    bool hk_PlaceShown(const KQIC_Stone& st, const QPoint& pos) override;
    void hk_PlaceRefused() override { tell(&TKQGOLangDic::ERR_ICHSADSTPOS); }
    bool hk_RemoveLastShown() override;
    // By square, files outer and ranks inner.
    QList<KQIC_Stone> hk_BoardPieces() const override { return the_board.get_NowBoardStones(); }
    int hk_ShowMove(const KQIC_MOVPOS& mv) override { return dotrs_GoStoneOther(mv, mv.pwn_chg); }
    void hk_LogicMove(const KQIC_MOVPOS& mv) override { go_LogicStone(mv); }
    void hk_DrawMark(const KQIC_MARK& mk) override;
    bool hk_ValidSetup() override;
    void hk_StudyBegun() override;
    void hk_StudyEnded() override;
    bool hk_MoveOf(const QStringList& v, KQIC_MOVPOS& mv) const override;
    // The text marks stay when the record goes back five or to its start.
    bool recordBackClearsMarks() const override { return false; }
};

class TKQICSCLMng : public TKQICSclBoard
{
public:
    TKQICSCLMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // The mouse on the marks layer (display coordinates of the layer); every button
    // acts as the left one.
    void do_BoardMouseDown(int x, int y);
    void do_BoardMouseMove(int x, int y);
    void do_BoardMouseLeave();
    // A click on a board square (what a click does once its square is known).
    void click_BoardPoint(const QPoint& b);
};

class TKQICSclLkOnMng : public TKQICSclBoard
{
public:
    using TKQICSclBoard::TKQICSclBoard;
};
