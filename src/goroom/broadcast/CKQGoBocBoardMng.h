#pragma once

// The boards of a Go broadcast: the small live board that follows the game being
// played elsewhere, the commentator's board with which he steps through the game
// record, studies trial stones and puts letters (each step sent to the server), and
// the audience board that repeats the commentator as the server relays him or lets
// the user browse the record alone.
//
// Commentary board modes (Now_Mod): KQBocMode of the room kit. Click modes (Mark_Mode):
// 20 trial stone, 24 letter.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoLogicInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "protocol/CKQGONETUtils.h"
#include "roomkit/broadcast/CKQBocRules.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <functional>
#include <memory>

class TKQGoTrsBeanSend;
class TKQZerinSmcDgm;

// The small live board of both broadcast rooms.
class TKQGoBocSmallBdMng : public TKQGoShowManager
{
public:
    TKQGoBocSmallBdMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    bool coords_AfterMouseUp() const override { return true; }

    void ini_StonesInfo(int gmroad, int ydcount, const QList<TKQGoStone>& stids);
    void game_Start(int gmroad, int ydcount);
    void game_NetGoStone(int posx, int posy, int stcol);
    void game_PassOne(int stcol);
    // Black after an even number of moves, white after an odd one.
    void game_PassOne();
    void game_Regret();
    void game_Over() { Now_Mod = KQBocGame::Over; }
    // The live game as a record (size, handicap, moves); none before the first move.
    std::unique_ptr<TKQGoSGFInfo> get_NowStudyDlgSgfObj() const;
    void to_Repaint();

    // The relayed game's phase on this board (KQBocGame), not a commentary mode.
    int Now_Mod = KQBocGame::NotStarted;
};

// What both commentary boards share: the record of the live game, its navigation,
// the trial stones and letters of a study and their drawing.
class TKQGoBocRecordMng : public TKQGoShowManager
{
public:
    TKQGoBocRecordMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoBocRecordMng() override;
    bool coords_AfterMouseUp() const override { return true; }

    int recLen() const { return int(SGF_Info->stone_id.size()); }
    void game_setRule(const TKQGOGameRuleInfo& rule) { Game_Rule = rule; }
    // A live pass; without a colour it follows from the record.
    void net_RmGoPass();
    void net_RmGoPass(int stcol);
    virtual void net_RmGoStone(int posx, int posy, int stcol) = 0;
    virtual void net_RmGoStart(const TKQGOGameRuleInfo& rule) = 0;
    virtual void net_RmRegret() = 0;
    // The colour of a pass after the record's moves.
    int passColour() const;

    void to_paintNum();
    void to_Repaint() override;

    // Fields, in the order of their description.
    std::unique_ptr<TKQGoSGFInfo> SGF_Info;
    int St_Index = 0;
    int Yd_index = 0;
    QList<TKQGoStone> St_AddStones;
    QList<Stone_Mark> St_Marks;
    QChar Char_Add;
    int Mark_Mode = MarkTurn;
    int VRGM_REGCT = 0;
    int gm_now_mode = 1;
    TKQGOGameRuleInfo Game_Rule;

protected:
    // Navigation through the record; they send nothing and return the move index
    // reached, or -1 when nothing changed.
    int go_LogicNext();
    bool go_LogicPres();
    int go_Next();
    int go_Next5();
    int go_End();
    int go_Pres();
    int go_Pres5();
    int go_Start();
    // The board at the record's start with its setup stones, whatever it showed.
    void reset_ToStart();
    // minnum: the smallest number taken.
    int go_ToNum(int num, int minnum);
    // The board taken back (with display) until it stands inside the record.
    void back_IntoRecord();
    // The record of a new game: size, handicap and moves; the board reset to it.
    void ini_Record(int gmroad, int ydcount, const QList<TKQGoStone>& stids, bool yieldpoints);
    // The last trial stone taken back on the board.
    void take_BackTrial();
    // Trial stones numbered, letters drawn.
    void redraw_TrialNums();
    void draw_Letters();
    bool has_SetupStones() const { return !SGF_Info->add_stones.isEmpty() || !SGF_Info->yield_stones.isEmpty(); }
};

// The commentator's board: each action is sent to the server for the audience.
class TKQGoBocPSDMng : public TKQGoBocRecordMng
{
public:
    TKQGoBocPSDMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);

    // The way to the server; nothing is sent without one.
    TKQGoTrsBeanSend* Trs_Bean = nullptr;

    void ini_StonesInfo(int gmphase, int gmroad, const QList<TKQGoStone>& stids, int ydcount);
    void net_RmGoStart(const TKQGOGameRuleInfo& rule) override;
    void net_RmGoStone(int posx, int posy, int stcol) override;
    void net_RmRegret() override;

    int rmw_go_Start();
    int rmw_go_Pres();
    int rmw_go_Pres5();
    int rmw_go_Next();
    int rmw_go_Next5();
    int rmw_go_End();
    int rmw_go_ToNum(int num);

    void set_Mode_ToStudy();
    void set_Mode_ToStudyOver();
    void set_MarkMode(bool isadd);
    void rmw_clrAllMark();
    void clear_Marks(bool issend);
    void clear_RMBoard(bool resetroad);
    // The study as a diagram for upload; none outside a study.
    std::unique_ptr<TKQZerinSmcDgm> get_NowScmDgm() const;

    // Mouse handlers of the coordinate layer.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

    QList<TKQGoStone> St_BoardStones;

private:
    void put_TrialStone(int x, int y);
    void put_Letter(int x, int y);
    // Trial stones taken back with display, the colour to play with them.
    void take_BackTrials(int count);
    // A step of the record (a navigation of the base) and the bean's request that tells
    // the audience where the board stands: by the room alone, or by the room and the
    // move reached.
    using TRecordStep = int (TKQGoBocRecordMng::*)();
    template <class... A>
    using TStepSend = TKQSendResult (TKQGoTrsBeanSend::*)(qint32, A...);
    template <class... A>
    void send_Step(TStepSend<A...> send);
    // One step of the record forward while replaying, or back from live or replay.
    template <class... A>
    int replay_Forward(TRecordStep step, TStepSend<A...> send);
    template <class... A>
    int record_Back(TRecordStep step, TStepSend<A...> send);
    // `count` trial stones of a study taken back (the letters with them when asked),
    // the audience told; the record's position does not change.
    template <class... A>
    int study_Back(int count, bool clearmarks, TStepSend<A...> send);
    void send_Mode(int mode);
};

// The audience's board: repeats the commentator, or lets the user browse alone.
class TKQGoBocLkOnMng : public TKQGoBocRecordMng
{
public:
    TKQGoBocLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);

    // Live, study and replay initialisation.
    void ini_StonesInfo(int gmroad, int ydcount, const QList<TKQGoStone>& stids);
    void ini_StonesInfo(int gmroad, int ydcount, const QList<Stone_Mark>& marks, const QList<TKQGoStone>& trials,
                        int stidx, const QList<TKQGoStone>& stids);
    void ini_StonesInfo(int gmroad, int ydcount, int stidx, const QList<TKQGoStone>& stids);
    void net_RmGoStart(const TKQGOGameRuleInfo& rule) override;
    void net_RmGoStone(int posx, int posy, int stcol) override;
    void net_RmRegret() override;

    // The commentator's actions as relayed.
    int rmw_go_Start();
    int rmw_go_Pres(int stidx);
    int rmw_go_Pres5(int stidx);
    int rmw_go_Next(int stidx);
    int rmw_go_Next5(int stidx);
    int rmw_go_End(int stidx);
    int rmw_go_ToNum(int num);
    void rmw_sty_AddStone(int posx, int posy, int stcol);
    void rmw_sty_AddMark(int posx, int posy, QChar letter);
    void rmw_sty_ClearMark();
    void rmw_change_mode(int mode, int stidx);

    // Browsing alone.
    bool to_LkOnGmQPMode();
    bool to_RefreshWithTeacher();
    int cli_go_Start();
    int cli_go_Pres();
    int cli_go_Pres5();
    int cli_go_Next();
    int cli_go_Next5();
    int cli_go_End();
    int cli_go_ToNum(int num);

    void clear_Marks(bool isrepaint);
    void clear_RMBoard(bool resetroad);

    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The audience's board keeps the coordinate layer as it is at mouse up.
    bool coords_AfterMouseUp() const override { return false; }

    QList<TKQGoStone> BD_Stones;
    int RMW_MODE = KQBocMode::None;
    int StdIdx_Mng = -1;

private:
    bool selfBrowse() const { return Now_Mod == KQBocMode::SelfBrowse; }
    int cli(int r) const { return r < 0 ? -1 : St_Index; }
    // A relayed step (remembered only while browsing alone) and a step of browsing alone.
    int relay_Nav(int stidx, int (TKQGoBocRecordMng::*nav)());
    int cli_Nav(int (TKQGoBocRecordMng::*nav)());
    // The relayed trial stones replayed on the board with the letters.
    void replay_Trials();
    void ini_Common(int gmroad, int ydcount, const QList<TKQGoStone>& stids, bool yieldpoints);
};
