#pragma once
// The pupil's board of a lesson room and of the recorded-lesson player: every operation
// is the reaction to one command of the teacher, so the board repeats the teacher's
// board. The pupil's own mouse only asks for the coordinates of a point.
//
// The labels of the free board (ModeFree) are SgPlay_Marks, those of the other modes
// St_Marks.
#include "core/CKQGoLogicInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <memory>

class TKQGoStudyRMLookOnMng : public TKQGoShowManager
{
public:
    // Modes (Now_Mod): replay of the record loaded by the teacher, a study from the
    // replayed position, a free board without record, a study on the free board.
    enum Mode : int { ModeReplay = 10, ModeReplayStudy = 11, ModeFree = 12, ModeFreeStudy = 13 };

    TKQGoStudyRMLookOnMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoStudyRMLookOnMng() override;

    // The teacher's commands.
    // False when the rules refuse the stone.
    bool add_Stone(int x, int y, int col, bool isadd);
    void add_CNMark(int x, int y, QChar addchr);
    void clear_Marks();
    void clear_RMBoard();
    int load_SGFString(const QString& sgfstr);
    int go_Next();
    // Each 1 when at least one step was taken, else 0.
    int go_Next5();
    int go_Pres();
    int go_Pres5();
    int go_Start();
    void go_End();
    void go_ToNum(int num);
    void set_ToStudyPlay();
    void set_ToStudyOnly();
    // The pupil's own copy of what the board shows, owned by the caller.
    std::unique_ptr<TKQGoSGFInfo> get_NowStudyDlgSgfObj() const;

    // Display.
    void to_Repaint() override;
    void to_paintNum();
    void to_RepaintNum();
    void to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor);
    void game_Regret();
    void go_PassOne(int stcol);
    void go_LogicNext();
    void go_LogicPres();

    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The pupil's board keeps the coordinate layer as it is at mouse up.
    bool coords_AfterMouseUp() const override { return false; }

    // Fields, in the order of their description.
    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    int Yd_index = 0;
    int St_Index = 0;
    int Play_Index = 0;
    QList<Stone_Mark> St_Marks;
    QList<Stone_Mark> SgPlay_Marks;
    QList<TKQGoStone> St_AddStones;
    QList<TKQGoStone> NowBdStones;

protected:
    QList<Stone_Mark>& nowMarks() { return Now_Mod == ModeFree ? SgPlay_Marks : St_Marks; }
    void draw_Marks(const QList<Stone_Mark>& marks);
    void put_RecordLabels();
    void reset_RecordBoard();
    bool inStudy() const { return Now_Mod == ModeReplayStudy || Now_Mod == ModeFreeStudy; }
    int moveCount() const { return int(SGF_Info->stone_id.size()); }
};
