#pragma once
// The board of the relayed-game console: the operator enters the real game's moves
// with the mouse; the board keeps them by the rules, takes back, passes and loads the
// moves of a game the operator comes back to. Every stone placed by a click is handed
// to the room (which sends it with the clocks).
//
#include "go/CKQGoSGFInfo.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <functional>
#include <memory>

class TKQGOVRGmMng : public TKQGoShowManager
{
public:
    // Modes (Now_Mod): no game (created, or game over), a game on the board.
    enum Mode : int { ModeNoGame = -1, ModePlaying = 2 };

    TKQGOVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);
    ~TKQGOVRGmMng() override;
    bool coords_AfterMouseUp() const override { return true; }

    // A stone placed by a click: x, y, colour.
    std::function<void(int, int, int)> onStone;

    // Takes back the last move: 1 done, -1 no game or nothing to take back.
    int game_Regret();
    // A pass of the side to move; false (nothing recorded) without a game on the board.
    bool go_PassOne();
    void set_GmStart();
    void set_GmOver() { Now_Mod = ModeNoGame; }
    bool is_InGaming() const { return Now_Mod == ModePlaying; }
    bool is_BlackStTurn() const { return Is_BlackTurn; }
    // A new record of the board size, no handicap, with copies of the moves played.
    std::unique_ptr<TKQGoSGFInfo> get_NowQPObj() const;
    // A received game: board size, handicap, moves; the board ends at the last move.
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stones);
    // A record text; false (board untouched) when the reader refuses it.
    bool ini_StonesInfo(const QString& sgftext);
    void go_End();
    void go_LogicNext();
    void to_Repaint() override;
    // Cycles the marking of the moves, only with a game on the board.
    void to_paintNum();

    // Mouse on the coordinate layer.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    int Yd_index = 0;
    int St_Index = 0;

private:
    void hover_At(int x, int y);
};
