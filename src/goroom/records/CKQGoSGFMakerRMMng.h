#pragma once
// The board of the record maker: a free board on which the user composes a position
// (stones of the side to move or of either colour, digit and letter marks), a record
// loaded from a file, the collection or the server and replayed move by move, and a
// study from any shown position. The board builds a record of what it shows in each of
// the three modes.
//
// Modes (Now_Mod): compose, record, study.
// Click modes (Mark_Mode): 20 a stone of the side to move, 21 a black stone, 22 a white
// stone (the turn stays), 23 the next digit, 24 the next letter; only compose and study
// accept 21 to 24.
#include "core/CKQGoLogicInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/records/CKQGoSGFMakerRules.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <functional>
#include <memory>

class TKQGoSGFMakerRMMng : public TKQGoShowManager
{
public:
    // Modes (Now_Mod): the record maker's rules own them.
    using enum TKQGoSGFMakerRules::Mode;

    TKQGoSGFMakerRMMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoSGFMakerRMMng() override;
    bool coords_AfterMouseUp() const override { return true; }

    // Called when a record to load was refused, with the reader's reason (the room
    // tells the user).
    std::function<void(const QString& reason)> onRefused;

    void set_MarkMode(int mode);
    void set_IsBlackFirst(bool isblack) { Is_BlackTurn = isblack; }
    void clear_Marks(bool notify = true);
    // Back to compose mode on an empty board of the current size; black to move.
    void clear_RMBoard(bool notify = true);

    // Navigation; go_Next returns 0 when nothing was left.
    void go_Start();
    void go_Pres();
    void go_Pres5();
    int go_Next();
    void go_Next5();
    void go_End();
    void go_ToNum(int num);

    // 1 when the mode changed, else 0.
    int set_ToStudyPlay();
    int set_ToStudyOnly();

    // Loading (each clears the board first): 1, or -1 when the reader refused the record.
    int load_SGFFile(const QString& file);
    int load_SGFString(const QString& text);
    int load_SGFObject(const TKQGoSGFInfo& record);

    // The record of what the board shows, with the typed name and result.
    std::unique_ptr<TKQGoSGFInfo> get_SaveSGFObj(const QString& name, const QString& result) const;
    QString get_SaveSGFString(const QString& name, const QString& result) const;

    void to_paintNum();
    // Everything drawn again from the logic board.
    void to_Repaint() override;

    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    // Fields, in the order of their description.
    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    int Yd_index = 0;
    int St_Index = 0;
    int Play_Index = 0;
    QList<Stone_Mark> St_Marks;
    QList<TKQGoStone> St_AddStones;
    QList<bool> St_InTurn; // for each of St_AddStones: placed in turn (a move), else added
    QList<TKQGoStone> Study_IniStoneList;
    quint32 Mark_Mode = MarkTurn;
    QChar Char_Add;
    quint32 stdy_tempmod = ModeCompose;

private:
    int moveCount() const { return int(SGF_Info->stone_id.size()); }
    int recordRoad() const { return SGF_Info->game_road > 0 ? SGF_Info->game_road : 19; }
    bool acceptsClicks() const { return Now_Mod == ModeCompose || Now_Mod == ModeStudy; }
    // Puts the loaded record on an empty board at its start (setup stones shown).
    void enter_Record(bool showLabels);
    // The record's setup on the logic board only.
    void logic_Setup();
    void show_RecordLabels();
    void place_Stone(int x, int y, int stcol, bool passTurn);
    void add_Mark(int x, int y);
    // The numbers or last-move marks of the mode, then the marks on top.
    void repaint_Marks();
    void draw_Marks();
    void clear_Placed();
    // Takes back one placed stone (compose or study); false when none was placed.
    bool undo_Placed();
};
