#pragma once
// The board of the look-on dialog and of the record-review room: replays one game
// record move by move, lets the user branch off into a study from the shown position
// (moves, added stones of either colour, letters), counts the shown position and turns
// the study into a board diagram. A study never changes the record; leaving it
// restores the replayed position.
//
// Study click modes (Mark_Mode): 20 a move of the side to play, 21 a black stone,
// 22 a white stone, 24 the next letter.
#include "core/CKQGoLogicInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <memory>

class TKQZerinSmcDgm;

class TKQGoLookOnStudyMng : public TKQGoShowManager
{
public:
    // Modes (Now_Mod): nothing loaded, counting, replay at move St_Index, study.
    enum Mode : int { ModeNone = -1, ModeCounting = CountingMode, ModeReplay = 10, ModeStudy = 11 };

    TKQGoLookOnStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoLookOnStudyMng() override;
    bool coords_AfterMouseUp() const override { return true; }

    // Loading; each ends in replay mode.
    void ini_StonesInfo(const QString& sgfstring, bool jumptoend);
    void ini_StonesInfo(const TKQGoSGFInfo& sgfobj, bool jumptoend);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids);
    void ini_StonesInfo(const TKQZerinSmcDgm* smcinfo);
    bool load_SGFFile(const QString& filname);

    // Replay.
    void go_Start();
    void go_Pres();
    void go_Pres5();
    void go_Next();
    void go_Next5();
    void go_End();
    void go_ToNum(int num);
    void go_LogicNext();
    void go_LogicPres();
    void go_PassOne(int stcol);

    // Study.
    void set_ToStudyPlay();
    void set_ToStudyOnly();
    void set_MarkMode(int mkmd);
    void to_ClearAddMks();
    // The study as a board diagram, owned by the caller.
    std::unique_ptr<TKQZerinSmcDgm> get_NowScmDgm() const;

    // Counting.
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    int game_markDead(int x, int y);
    int game_markDBLive(int x, int y);
    // [area margin, territory margin, black total, white total, black territory, white territory].
    QList<float> game_calcResult() const;

    // Drawing.
    void to_Repaint() override;
    void to_paintNum();
    void to_RepaintNum();
    void to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor);
    void game_Regret();

    // Mouse handlers of the coordinate layer.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    // Fields, in the order of their description.
    QList<Stone_Mark> St_Marks;
    QList<TKQGoStone> St_AddStones;
    QList<TKQGoStone> St_BoardStones;
    int temp_mod = -1;
    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    int Yd_index = 0;
    int St_Index = 0;
    int Play_Index = 0;
    int Mark_Mode = MarkTurn;
    QChar Char_Add;

private:
    void load_Tail(bool jumptoend);
    void study_PutStone(int x, int y, bool isadd, int stcol);
    void add_ChrMark(int x, int y);
    void clear_SGFMarks();
    void draw_AddMarks();
    int moveCount() const { return int(SGF_Info->stone_id.size()); }
    bool isPass(const TKQGoStone& st) const { return !on_Board(st.pos_x, st.pos_y); }
};
