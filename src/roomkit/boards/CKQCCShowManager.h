#pragma once
// The base of every Chinese-chess board manager: one board model and one painter on a
// parent control, with what all managers share: playing and taking back moves with or
// without painting and sound, the marks of the last move, the selection and the point
// under the mouse, the side drawn at the bottom, the coordinate hint label, mouse
// positions to display points, and resizing.
//
// Board coordinates are the model's (file 0..8, rank 0..9 from the top with red at the
// bottom); display coordinates are equal to them while red is at the bottom, otherwise
// get_CCFlipPos of them. The painter works in display coordinates only; the model,
// sel_pos and last_MovPos are in board coordinates.
#include "cchess/CKQCCBoard.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQCCPaintCtrl.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;

class TKQCCShowManagerInterface
{
public:
    TKQCCShowManagerInterface(QWidget* Owner, TKQGoResourceMIX* resmix, bool smallboard = false);
    virtual ~TKQCCShowManagerInterface();
    TKQCCShowManagerInterface(const TKQCCShowManagerInterface&) = delete;
    TKQCCShowManagerInterface& operator=(const TKQCCShowManagerInterface&) = delete;

    // Moves in board coordinates: the move result of the model (-1 illegal, 1..7).
    qint32 go_Stone(const QPoint& srcpst, const QPoint& dstpst);
    qint32 go_LogicStone(const QPoint& srcpst, const QPoint& dstpst);
    bool goBack_OneStepBase();
    bool go_LogicBackOneStep();

    // Display.
    void to_iniStones();
    // A record's start shown: its set-up pieces, or the opening when it has none; no
    // selection, no last move.
    void show_RecordStart(const TKQCCStoneList& setup);
    void ini_StonesAndData();
    void to_ResizeBdSize();
    void reset_GoImg() { to_ResizeBdSize(); }
    void to_PaintBoardCod();
    void set_IsRedDown(bool isrddw);
    bool get_IsRedDown() const { return is_RedDown; }
    void set_IsPlaySound(bool issd) { is_playSound = issd; }
    void set_Visible(bool isvis);
    void repaint_Mark();
    void to_Paint_MouseMove(int mousex, int mousey);
    void show_CodHint(int mousex, int mousey, const QPoint& logicpot);
    // The board point a left button down at (x, y) of the marks layer picks; a right one
    // shows the point's coordinates instead. KQCC_NOPOS() when no point is picked.
    QPoint picked_BoardPoint(Qt::MouseButton button, int x, int y);
    void hide_CodHint();
    void PlaySoundOfSel();
    void PlaySoundOfGo();
    void PlaySoundOfEat();
    void PlaySoundOfGent();

    // Queries.
    QPoint transClickPosToLogicPos(int clkx, int clky) const;
    // A display point to the board point (and back: the same flip).
    QPoint toBoardPos(const QPoint& display) const { return is_RedDown ? display : get_CCFlipPos(display); }
    qint32 get_StoneCol(const QPoint& srcpst) const;
    qint32 get_NowStoneIndex() const { return qint32(the_board.play_history.stone_movs.size()); }
    qint32 get_HisStoneMVCount() const { return get_NowStoneIndex(); }
    int get_BoardImgLeft() const { return paint_ctrl->boardRect().left(); }
    int get_BoardImgWidth() const { return paint_ctrl->boardRect().width(); }

    // The hint text of a board point: " A , 10  " style.
    static QString codHintText(const QPoint& logicpot);
    // The sound of a shown move's result: capture, check, else the move sound.
    static QByteArray TKQGoResourceMIX::*moveSound(qint32 r);

    // Sounds go here; by default they play through Qt Multimedia.
    std::function<void(const QByteArray& wave)> playWave;

    QWidget* ctl_parent = nullptr;
    TKQGoResourceMIX* Resource_Mix = nullptr;
    std::unique_ptr<TKQCCPaintCtrl> paint_ctrl;
    TKQCCBoard the_board;
    bool is_playSound = true;
    QPoint sel_pos = KQCC_NOPOS();
    CSCCMovPs last_MovPos;
    int mouse_X = -1, mouse_Y = -1;
    bool is_RedDown = true;
    QPointer<QLabel> Label_Hint;
    qint32 Room_ID = 0;
    qint32 Mng_Mode = 0;

protected:
    // The last-move and selection marks (steps 2 and 3 of the mark redraw).
    void draw_StdMarks();
    QPoint disp(const QPoint& board) const { return is_RedDown ? board : get_CCFlipPos(board); }
    void play(const QByteArray& wave);

private:
    // One move taken back in the model, the selection and the last move following; the
    // points and pieces it touched come back for painting.
    bool undo_Step(QPoint& dst, QPoint& src, std::unique_ptr<CSCCStone>& dstst, std::unique_ptr<CSCCStone>& srcst);
};
