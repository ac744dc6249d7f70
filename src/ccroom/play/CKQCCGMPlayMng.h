#pragma once
// The board manager of the Chinese-chess play room: the user's colour and turn, a
// pause, the opponent's disconnection, the game record, and after the game the shared
// review in which one player at a time holds the board (steps through the record,
// plays a study line, puts letter marks), the other following through the server.
//
// Modes (Mng_Mode): -1 no game yet, 0 waiting, 1 negotiating, 2 playing, 3 paused, 4 game over,
// 5 review, 6 review study. The room drives the modes and sends the game's moves; the
// manager turns clicks into selections, moves and marks and hands the user's own moves
// back to the room (onSelfMove); review study moves and marks go out through sendTrs.
#include "roomkit/boards/CKQCCGame.h"
#include "roomkit/play/CKQChessPlayMngOf.h"

#include <QStringList>
#include <functional>

// What the Chinese-chess play board takes from the game.
struct KQCCPlayBoard : KQCCGame
{
    // A study move is its points alone.
    static QStringList studyMoveCode(const CSCCMovPs&) { return {}; }
};

class TKQCCGMPlayMng : public TKQChessPlayMngOf<KQCCPlayBoard>
{
public:
    TKQCCGMPlayMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // Game.
    void ini_QPAllInfo(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc, const QString& gmrdnk,
                       const QString& gmrdlv, const QString& gmbknk, const QString& gmbklv, const QString& gmovrst,
                       const TKQCCMovPsList* strec) override;
    qint32 rec_GoStone(const QPoint& srcpt, const QPoint& dstpt);
    bool self_IsRed() const { return self_color == KQCC_COL_RED; }
    // The result line of a game over: the result text, with the last move's rule verdict
    // from the sixth move on.
    QString gameOverLine(const QString& result) const;

    // Review: a study move the server relays.
    void dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt) { dofp_recMove(CSCCMovPs(srcpt, dstpt)); }

    // The mouse on the marks layer, in its coordinates.
    void ShowCtrl_MouseDown(Qt::MouseButton button, int x, int y);
    // A click on a board point (board coordinates), as ShowCtrl_MouseDown does with
    // the left button once the point is known.
    void click_BoardPoint(const QPoint& b) { click_Board(b); }

    // Calls out: the user's legal move in a game (room, source, result, destination);
    // and the review's transactions (20056, 20057) with their texts.
    std::function<void(qint32 roomid, const QPoint& srcpt, qint32 rst, const QPoint& dstpt)> onSelfMove;

protected:
    void reset_Stones() override { to_iniStones(); }
    qint32 play_Move(const CSCCMovPs& mv) override { return go_Stone(mv.src_pos, mv.dst_pos); }
    qint32 play_OwnMove(CSCCMovPs& mv) override { return go_Stone(mv.src_pos, mv.dst_pos); }
    void tell_OwnMove(const CSCCMovPs& mv, qint32 result) override;
    void play_LogicMove(const CSCCMovPs& mv) override { go_LogicStone(mv.src_pos, mv.dst_pos); }
    void show_Afresh() override;
    qint32 piece_Colour(const QPoint& b) const override;
    void pick_Piece(const QPoint& b) override;
    QPoint mark_Shown(const QPoint& board) const override { return disp(board); }
    bool mark_Takes(const QPoint&) const override { return true; }
    // the board shows the game again by itself: nothing of the study stays behind
    void study_Left() override {}
};
