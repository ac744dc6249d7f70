#pragma once
// The board of the Go play room: takes the game rule and the moves that arrive from the
// server, turns the local player's clicks into moves (1100), counting marks (1303,
// 1310) and, for the holder of a post-game review, review actions (2303 - 2313). After
// every local move or mark, and after the opponent's counting marks, the room is told
// through the main window (MSG_ROOMSTONE with the room number and the packed point).
//
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoLogicInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "roomkit/boards/CKQGoShowManager.h"
#include "roomkit/host/CKQRoomKind.h"

#include <memory>

class TKQGoGamePlayManager : public TKQGoShowManager
{
public:
    // Modes (Now_Mod).
    enum Mode : int {
        ModeNoGame = -1,
        ModeReady = 0,
        ModeArranging = 1,
        ModePlaying = 2,
        ModeCounting = CountingMode,
        ModePaused = 4,
        ModeCountedSelf = 5,          // the local player finished counting; the opponent has not yet
        ModeReview = 10,              // review of the record
        ModeStudy = 11,               // study play
        ModeWatchCountCancelled = 20, // a watcher's board after his own counting is cancelled
        ModeWatchCounting = 21,       // a watcher's own counting
    };

    TKQGoGamePlayManager(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoGamePlayManager() override;

    void set_MNGType(KQRoomKind mtype) { MNG_Type = mtype; }
    void game_setRule(const TKQGOGameRuleInfo& ruleinfo) { Game_Rule->set_Rule(ruleinfo); }
    void clear_Board();
    void game_Start();
    void ini_StonesInfo(int gmroad, int ydsize);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids);
    void game_Pause();
    void game_Continue();
    void game_Over();

    // Moves.
    void game_GoStone(int posx, int posy, int stcol);
    void game_PassOne(bool isnet);
    bool can_DoRegret() const { return get_NowStoneIndex() >= 2; }
    void game_DoRegret();
    void game_LkOnNetGoStone(int x, int y, int col);
    void game_LkOnPassOne(int stcol);
    void game_LkOnRegret();

    // Counting.
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    void set_LkOnModeSingleCalc();
    void set_LkOnModeSingleCalcCanCel();
    int game_markDead(int x, int y);
    int game_markDBLive(int x, int y);
    int game_NetmarkDead(int x, int y, int col);
    int game_NetmarkDBLive(int x, int y, int col);
    int game_LkOnNetmarkDead(int x, int y, int col);
    int game_LkOnNetmarkDBLive(int x, int y, int col);
    // [area margin, territory margin, black total, white total, black territory, white territory].
    QList<float> game_calcResult() const;

    // Review of the record and study play.
    int set_ToDiscuss();
    int go_Next(bool ntsd);
    int go_Next5();
    int go_Pres(bool ntsd);
    int go_Pres5();
    int go_Start(bool ntsd);
    int go_End();
    int go_ToNum(int num);
    int set_ToStudyPlay();
    int set_ToStudyOnly();
    void set_MarkMode(int mkmd);
    int add_Stone(int x, int y, bool isadd, int col);
    int add_CNMark(int x, int y);
    int clear_Marks(bool ntsd);
    bool set_DiscussOver();
    void set_IsDiscussOwner(bool isow) { Is_DiscussOwner = isow; }
    // The same actions received while another user holds the review; nothing is sent.
    int go_RecNext() { return go_Next(false); }
    int go_RecNext5();
    int go_RecPres() { return go_Pres(false); }
    int go_RecPres5();
    int go_RecStart() { return go_Start(false); }
    int go_RecJump(int stnum) { return jump_To(stnum, false); }
    int go_RecAddStone(int x, int y, int col);
    void go_RecAddMark(int x, int y, QChar chr);
    int go_RecClrMarks() { return clear_Marks(false); }
    int go_RecSetStudyPlay();
    int go_RecSetStudyOnly() { return study_Only(false); }

    // Painting.
    void to_Repaint() override;
    void to_RepaintNum();
    void to_paintNum();
    void to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor);

    // Mouse handlers of the coordinate layer.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The coordinate layer shows again at mouse up only while the game is played.
    bool coords_AfterMouseUp() const override { return Now_Mod == ModePlaying; }

    // Fields, in the order of their description.
    int temp_mod = -1;
    KQRoomKind MNG_Type = KQRoomKind::Play; // Play for a player, LookOn for a watcher
    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    std::unique_ptr<TKQGOGameRuleInfo> Game_Rule;
    bool Game_Turn = true;
    bool IS_INDISCONT = false;
    int Yd_index = 0;
    int St_Index = 0;
    int Play_Index = 0;
    QList<Stone_Mark> St_Marks;
    QList<TKQGoStone> St_AddStones;
    int Mark_Mode = MarkTurn;
    QChar Char_Add;
    bool Is_DiscussOwner = false;

private:
    void post_Room(int x, int y, int col);
    void send(KQTrs trs, QStringList texts);
    void take_BackOne();
    void put_Setup();
    void put_RecordMarks();
    void go_PassOne(int stcol);
    bool go_LogicNext();
    void go_LogicPres();
    int jump_To(int num, bool ntsd);
    int study_Play(bool ntsd);
    int study_Only(bool ntsd);
    int mark_Dead(int x, int y, bool send);
    void hover_At(int x, int y);

    bool m_quiet = false; // received review actions send nothing
};
