#pragma once
// The board manager of the international-chess play room: the user's colour and turn, a
// pause, the opponent's disconnection, the game record, and after the game the shared
// review in which one player at a time holds the board (steps through the record, plays a
// study line, puts letter marks), the other following through the server.
//
// Modes (Mng_Mode): -1 no game yet, 0 waiting, 1 negotiating, 2 playing, 3 paused, 4 game
// over, 5 review, 6 review study. The room drives the modes and sends the game's moves; the
// manager turns clicks into selections, moves and marks and hands the user's own moves to
// the room (onSelfMove); study moves and marks go out through sendTrs.
#include "roomkit/boards/CKQICGame.h"
#include "roomkit/play/CKQChessPlayMngOf.h"

#include <QStringList>
#include <functional>

// What the chess play board takes from the game.
struct KQICPlayBoard : KQICGame
{
    // A study move carries its promotion code.
    static QStringList studyMoveCode(const KQIC_MOVPOS& mv) { return {QString::number(mv.pwn_chg)}; }
};

class TKQICGMPlayMng : public TKQChessPlayMngOf<KQICPlayBoard>
{
public:
    TKQICGMPlayMng(QWidget* owner, TKQGoResourceMIX* resmix);

    // Game.
    int rec_GoStone(const QPoint& srcpt, const QPoint& dstpt, int pwchg);
    bool self_IsWhite() const { return self_color == KQIC_WHITE; }
    // The result line of a game over: the result text, with the draw rules' verdict when
    // they decided the game.
    QString gameOverLine(const QString& result) const;
    void ini_QPAllInfo(const TKQIChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc, const QString& gmwtnk,
                       const QString& gmwtlv, const QString& gmbknk, const QString& gmbklv, const QString& gmovrst,
                       const QList<KQIC_MOVPOS>* strec) override;

    // Study input from the server.
    void dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt, int pwchg);

    // The mouse on the status layer (layer coordinates) and on the board picture.
    void ShowCtrl_MouseDown(Qt::MouseButton button, int x, int y);
    void ShowCtrl_BaseMouseMove(int x, int y);
    void ShowCtrl_MouseLeave();
    // A click on a board square, as ShowCtrl_MouseDown does once the square is known.
    void click_BoardSquare(const QPoint& b) { click_Board(b); }

    // Calls out: the user's move in a game (room, from, to, promotion code, result) and the
    // review's transactions (30056, 30057) with their texts.
    std::function<void(int roomid, const QPoint& from, const QPoint& to, int pwchg, int rst)> onSelfMove;

protected:
    void reset_Stones() override { ini_Board(); }
    qint32 play_Move(const KQIC_MOVPOS& mv) override { return dotrs_GoStoneOther(mv, mv.pwn_chg); }
    qint32 play_OwnMove(KQIC_MOVPOS& mv) override;
    void tell_OwnMove(const KQIC_MOVPOS& mv, qint32 result) override;
    void play_LogicMove(const KQIC_MOVPOS& mv) override { go_LogicStone(mv); }
    void show_Afresh() override { ini_StonesAndData(); }
    qint32 piece_Colour(const QPoint& b) const override { return get_StoneCol(b); }
    void pick_Piece(const QPoint& b) override;
    void study_Left() override;
    QPoint mark_Shown(const QPoint& board) const override { return toBoard(board); }
    bool mark_Takes(const QPoint& board) const override { return is_ICPosValid(board); }
};
