#pragma once
// The base of every Go board manager: the logic board (rules engine), the layered
// painter and the hint label on one panel; the marking of the last move, the stone
// sounds, handicap placement, mouse positions to board points and the territory
// estimate of the outside engine. The managers of the rooms and dialogs derive from it
// and add their modes.
//
// What a manager needs of the main window and its room goes through IKQGoShowHost:
// sounds, window messages to the main window, transactions to the server and the
// room's clocks. Without a host sounds play through Qt Multimedia (silent without an
// audio device) and nothing is sent.
#include "go/CKQGoBoard.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/boards/CKQGoShowLayerCtrl.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QCursor;
class QLabel;
class TKQGoResourceMIX;

// Transactions to the server go through the transaction half of the send port.
class IKQGoShowHost : public TKQTrsSendPort
{
public:
    // Plays a complete WAVE file asynchronously.
    virtual void play_Wave(const QByteArray& wave) = 0;
    // A window message handled synchronously by the main window (2028, WM_USER + 1001).
    virtual void send_WndMessage(quint32 msg, qint32 wparam, qint32 lparam) = 0;
    // The local player's remaining main time and byo-yomi periods in room roomid;
    // false (both 0) when there is no such room.
    virtual bool get_BsTimeAndSctCt(qint32 roomid, qint32& bstime, qint32& sctcount) = 0;
    // The own user id (empty before login).
    virtual QString own_UserId() const = 0;
};

// Plays WAVE data through Qt Multimedia; silent when no audio output exists.
class TKQGoShowSound
{
public:
    static void play(const QByteArray& wave);
};

class TKQGoShowManager
{
public:
    static constexpr quint32 WM_USER = 0x0400;
    static constexpr quint32 MSG_ROOMSTONE = WM_USER + 1001; // a room's board placed a stone or mark
    static constexpr quint32 MSG_LOOKONCALC = 2028;          // a look-on board changed its count

    TKQGoShowManager(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad, bool smallboard = false);
    virtual ~TKQGoShowManager();
    // The coordinate hint label of a board on parent, hidden until a board shows it.
    static QLabel* new_HintLabel(QWidget* parent);
    TKQGoShowManager(const TKQGoShowManager&) = delete;
    TKQGoShowManager& operator=(const TKQGoShowManager&) = delete;

    // One move by the rules with display and sound: 1 accepted, -1 refused.
    int game_StepOne(int posx, int posy, int stcol);
    void game_resetRoad(int gamroad);
    // 2 to 9 black handicap stones on the points of the 19-line board.
    void game_setYieldStone(int count);
    int get_NowStoneIndex() const { return int(Logic_Board->play_history.stone_id.size()); }
    int get_BoardImgLeft() const { return Ctrl_Show->layerLeft(); }
    int get_BoardImgWidth() const { return Ctrl_Show->layerWidth(); }
    // Coordinates on or off; then the whole board is painted again.
    void draw_boardcod();
    void to_paintNum();
    // Territory estimate: live black, live white, black score, white score, dead black, dead white.
    QList<int> orbit_calc();
    void orbit_cancel();
    void draw_orbit();
    // A new skin, and a new layout for the panel's size; each then paints the whole board
    // again.
    void reset_GoImg(TKQGoResourceMIX* resmix);
    void set_Resize();
    // Paints the whole board again from the manager's state (each kind of board has its
    // own way; the base has nothing to paint).
    virtual void to_Repaint() {}
    void set_Visible(bool isvis);
    void PlaySoundOfGo();
    void PlaySoundOfPass();
    void PlaySoundOfEatOne();
    void PlaySoundOfEatMore();

    // Counting marks from the logic board's area codes: squares for the two areas,
    // round marks for shared and neutral points.
    void show_DeadCalc();

    // Takes back the last move with display: the removed stone is erased, the stones it
    // had captured are drawn again (with their numbers while all numbers are shown), and
    // the move that is now the last gets its mark again, whether or not stones came back.
    // False when there was nothing to take back.
    bool game_RegretShow();

    void draw_StoneWithShadow(int posx, int posy, int stcol);
    void clear_StoneWithShadow(int posx, int posy);
    QPoint get_BoardPosByMouse(int x, int y) const;

    // The mouse is up over the board: the hint label goes and the coordinate layer (with
    // its hover stone) shows again where the board wants it.
    void ShowCtrl_MNGMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    IKQGoShowHost* host() const { return Show_Host; }
    void set_Host(IKQGoShowHost* h) { Show_Host = h; }

    // Fields, in the order of their description.
    QPointer<QWidget> ctl_parent;
    int mouse_X = -1, mouse_Y = -1;
    std::unique_ptr<TKQGoBoard> Logic_Board;
    std::unique_ptr<TKQGoShowLayerCtrl> Ctrl_Show;
    TKQGoResourceMIX* Resource_Mix = nullptr;
    bool Is_SoundPlay = true;
    int Mark_Last = 0;
    bool Is_BlackTurn = true;
    QPointer<QLabel> Label_Hint;
    int Go_Road = 19;
    int Now_Mod = 0;
    // The mode of every Go board while it counts (each manager's ModeCounting).
    static constexpr int CountingMode = 3;
    // What a left click on an empty point places while a board takes marks (the boards'
    // Mark_Mode): a stone of the side to move, a black or a white stone (the turn stays),
    // the next digit, the next letter.
    enum MarkMode : int { MarkTurn = 20, MarkBlack = 21, MarkWhite = 22, MarkDigit = 23, MarkLetter = 24 };
    QList<int> BK_Oribt;
    bool IsOrbit_Judge = false;
    bool Is_MouseCrt = false;
    int Room_ID = 0;

protected:
    // The hint label with a text at a position of the stone layer.
    void show_HintLabel(const QString& text, int x, int y);
    void hide_HintLabel();
    // The hint label with the point under the pixel (X, Y) of the stone layer.
    void show_CoordHint(int X, int Y);
    // The mark of a point after the logic board's mark_DBAlive answered r.
    void draw_DBAliveMark(int x, int y, int r);
    // The area code of a point while counting, -1 when none.
    int area_Code(int x, int y) const;
    // Binds the mouse handlers of the coordinate layer.
    void bind_Mouse(TKQGoShowLayerView::MouseHandler down, TKQGoShowLayerView::MouseHandler move,
                    TKQGoShowLayerView::MouseHandler up);
    // Binds the handlers ShowCtrl_MouseDown, ShowCtrl_MouseMove and ShowCtrl_MNGMouseUp of
    // the board m (this manager as its own kind); the second form leaves out the move.
    template <class M>
    void bind_MouseOf(M* m)
    {
        bind_Mouse(
            [m](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { m->ShowCtrl_MouseDown(b, s, x, y); },
            [m](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { m->ShowCtrl_MouseMove(b, s, x, y); },
            [m](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { m->ShowCtrl_MNGMouseUp(b, s, x, y); });
    }
    template <class M>
    void bind_MouseDownUpOf(M* m)
    {
        bind_Mouse(
            [m](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { m->ShowCtrl_MouseDown(b, s, x, y); },
            nullptr,
            [m](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { m->ShowCtrl_MNGMouseUp(b, s, x, y); });
    }
    // Whether the coordinate layer shows again at mouse up; each board says.
    virtual bool coords_AfterMouseUp() const = 0;
    // The own move at (x, y) with the colour of the side to play: played by the rules, the
    // coordinate layer hidden until the mouse is up, the turn passed. The colour, or 0 when
    // the rules refused the move. dropHover: the hover stone goes with the move.
    int play_OwnMove(int x, int y, bool dropHover = false);
    // The navigation steps of the record boards: five steps forward, the first four silent
    // and the sound with the last; five steps back. Both give the steps' results summed.
    int step_Five(const std::function<int()>& next);
    int step_BackFive(const std::function<int()>& pres);
    // The logic board walked from move index to move num, then shown (show_Jump).
    void walk_To(const int& index, int num, const std::function<void()>& next, const std::function<void()>& pres);
    // A jump shown: the whole board painted again and the move sound played.
    void show_Jump();
    // A pass with display: the previous move loses its last-move mark (unless all numbers
    // are shown) and the pass sound plays.
    void pass_WithDisplay(int stcol);
    // The hover stone is removed when one is shown.
    void forget_Hover();
    // Counting on the board begins (CountingMode, dead-stone marks shown) or ends (back to mode).
    void begin_Counting();
    void end_Counting(int mode);
    // The counted board's figures: [area margin, territory margin, black total, white
    // total, black territory, white territory]. An even game (no handicap, no bonus)
    // takes 3.75 stones of area and 6.5 points of territory from black; a white bonus
    // goes half to the area margin and whole to the territory; two or more handicap
    // stones move half their number from black to white in the area count.
    QList<float> count_Figures(float handicap, float whitebonus) const;
    // The cursor over the board; none gives back the default one.
    void set_Cursor(const QCursor* cursor);
    // Over the empty point pt the cursor and hover stone of the side to play follow the
    // mouse; over a stone the cursor is blocked and the hover stone goes.
    void track_TurnHover(const QPoint& pt, const QCursor* blocked);
    // A record move on the logic board only: a point off the board is a pass.
    void logic_PlayMove(const TKQGoStone& st);
    // A record move shown: the stone played on the board, or for a point off the board
    // the pass shown by `pass`. The stone's result (below 1: not played); 1 for a pass.
    int show_RecordMove(const TKQGoStone& st, const std::function<void(int)>& pass);
    // A stone put without rules (setup), drawn when on the board.
    void put_SetupStone(int x, int y, int stcol);
    void put_SetupStones(const QList<TKQGoStone>& stones);
    // A study stone's mark: the triangle, or its study number.
    void draw_StudyMark(int px, int py, int stcol, int index, bool isnormcolor);
    void codlayer_Paint(QPainter& top);
    void play_Wave(const QByteArray& wave);
    // Whether the point lies on the board.
    bool on_Board(int x, int y) const { return x >= 0 && y >= 0 && x < Go_Road && y < Go_Road; }
    // The history record at index i, or none.
    const TKQGoStone* history_At(int i) const;
    // The marks of a study of playIndex stones: with all numbers shown the study stones
    // numbered from 1 (the newest highlighted), else the last move's triangle or, with
    // playIndex above 0, its study number.
    void repaint_StudyNums(int playIndex);

private:
    void put_YieldStone(int posx, int posy);
    void repair_Shadows(int posx, int posy);
    void ini_HintLabel();

    IKQGoShowHost* Show_Host = nullptr;
};
