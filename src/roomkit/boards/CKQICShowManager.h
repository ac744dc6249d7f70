#pragma once
// The base of every international-chess board manager: one board model and one painter
// on a parent control, with what all managers share: showing a move (sounds, captured
// pieces, promotion, check, mate, stalemate), taking a move back, selecting a piece and
// marking its legal targets, the last-move and mouse marks, the check highlight, flipping,
// coordinates, resizing and the reading of the draw-rule state.
//
// Board coordinates are the model's (x file a..h 0..7, y 0..7 from rank 8); display
// coordinates equal them while white is at the bottom, otherwise (7 - x, 7 - y). Mouse
// positions and the status layer are in display coordinates; the model, MovMarkList,
// sel_pos and last_MovPos in board coordinates.
#include "chess/CKQICBoard.h"
#include "roomkit/boards/CKQICPaintCtrl.h"

#include <QByteArray>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>

class TKQGoResourceMIX;

class TKQICShowManagerInterface
{
public:
    TKQICShowManagerInterface(QWidget* ctl_parent, TKQGoResourceMIX* resmix, bool issmallboard = false);
    ~TKQICShowManagerInterface();
    TKQICShowManagerInterface(const TKQICShowManagerInterface&) = delete;
    TKQICShowManagerInterface& operator=(const TKQICShowManagerInterface&) = delete;

    // The promotion code of a piece type (10 queen, 11 rook, 12 knight, 13 bishop; -1 for
    // any other type) and back (type 0 for any other code).
    static int promotionCode(int type);
    static int promotionType(int code);

    // Moves (board coordinates).
    int dotrs_GoStoneSelf(const KQIC_MOVPOS& move, int& code);
    // The user's own move of the selected piece (sel_pos) to a board square, played with
    // dotrs_GoStoneSelf: the move, the promotion code the user chose (-1 when the move
    // promoted nothing) and the result.
    struct SelfMove
    {
        KQIC_MOVPOS mv;
        int code = -1;
        int result = KQIC_MV_REFUSED;
    };
    SelfMove go_SelectedTo(const QPoint& square);
    int dotrs_GoStoneOther(const KQIC_MOVPOS& move, int code);
    int go_LogicStone(const KQIC_MOVPOS& move);
    void do_PawnChangeSelf(int x, int y, KQIC_Stone& piece);
    void do_PawnChangeOther(int x, int y, int code);
    void do_LogicPawnChange(int x, int y, int code);
    bool goBack_OneStepBase();
    bool go_LogicBackOneStep();

    // Selection and marks.
    void do_selStone(int col, int row);
    void PlaySoundOfSel();
    void to_PaintMoveMark();
    void to_clrMoveMark(bool repaint);
    void repaint_Mark();
    void to_Paint_MouseMove(int x, int y);
    void to_Paint_MouseBaseMove(int x, int y);
    QPoint transClickPosToLogicPos(int x, int y) const;

    // Captured pieces.
    void draw_DeadList();
    void draw_DeadListInCod();

    // Display.
    void ini_Board();
    void ini_StonesAndData();
    void set_Resize();
    void to_ResizeBdSize() { set_Resize(); }
    void reset_GoImg() { set_Resize(); }
    void set_IsWhiteDown(bool b);
    bool get_IsWhiteDown() const { return is_WhiteDown; }
    void to_PaintBoardCod();
    void set_StoneSoundAffect(bool b);
    void set_Visible(bool b) { paint_ctrl->set_Visible(b); }
    int get_BoardImgLeft() const { return paint_ctrl->boardRect().left(); }
    int get_BoardImgWidth() const { return paint_ctrl->boardRect().width(); }

    // Queries.
    int get_NowStoneIndex() const { return int(the_board.play_history.stone_movs.size()); }
    int get_HisStoneMVCount() const { return get_NowStoneIndex(); }
    int get_StoneCol(const QPoint& square) const;
    int get_SysRuleJd_MngMk() const;
    bool is_SysRuleJd_Detm() const { return get_SysRuleJd_MngMk() == 2; }
    bool is_SysRuleJd_Note() const { return get_SysRuleJd_MngMk() == 1; }
    QString get_SysRuleJd_Str() const { return the_board.SRule_Nt; }
    QString get_SysRuleJd_RstStr() const { return is_SysRuleJd_Detm() ? the_board.SRule_Nt : QString(); }

    // One tick of the check highlight (the timer calls it every 100 ms).
    void on_GentTick();
    bool is_GentRunning() const { return ctltm_gent.isActive(); }
    // A display square to the board square (and back: the same flip).
    QPoint toBoard(const QPoint& display) const { return is_WhiteDown ? display : flip(display); }

    // Hooks: the promotion choice (the pawn's colour in, a piece type out; a room whose
    // promotion asks elsewhere, as the full-screen contest window, puts its own here;
    // without one the promotion dialog asks) and the sounds (by default played through
    // Qt Multimedia).
    std::function<int(int colour)> choosePawnChange;
    std::function<void(const QByteArray& wave)> playWave;

    QWidget* ctl_parent = nullptr;
    TKQGoResourceMIX* Resource_Mix = nullptr;
    std::unique_ptr<TKQICPaintCtrl> paint_ctrl;
    TKQICBoard the_board;
    bool is_WhiteDown = true;
    bool is_SoundAffect = true;
    int mouse_X = -1, mouse_Y = -1;
    QPoint sel_pos{-1, -1};
    KQIC_MOVPOS last_MovPos;
    int Gent_Col = 0;
    int show_gtct = 0;
    bool gent_ndsd = false;
    QList<QPoint> MovMarkList;
    QList<KQIC_Stone> deadlst_bk, deadlst_wt;
    QTimer ctltm_gent;
    bool is_DrawBoardCod = false;
    bool is_DrawDeadStone = true;
    int Room_ID = 0;
    int Mng_Mode = 0;

protected:
    static QPoint flip(const QPoint& p) { return QPoint(7 - p.x(), 7 - p.y()); }
    int go_ShowStone(const KQIC_MOVPOS& move);
    int finish_Move(int r, int mover);
    void check_AfterPromotion(const QPoint& sq, int colour);
    void start_Gent(bool sounddue);
    void stop_Gent();
    void draw_LastMarks();
    void play(const QByteArray& wave);
    void play_Kind(int kind);

private:
    // What taking a move back touched, for painting: the squares, the pieces, the rook of
    // a castling, and how many captured pieces of the returned piece's colour are left
    // when one left its list (-1 when none did).
    struct Undone
    {
        QPoint dst, src;
        KQIC_Stone dstst, srcst, dscche, srcche;
        int deadLeft = -1;
    };
    // One move taken back in the model, the selection, the last move and the captured
    // pieces following.
    bool undo_Step(Undone& u);
    // The colour of the pawn on a square, 0 when the square holds none.
    int pawn_ColAt(const QPoint& sq) const;
    // The pawn on sq promoted in the model by a promotion code; its colour, 0 when none.
    int logic_PawnChange(const QPoint& sq, int code);
};
