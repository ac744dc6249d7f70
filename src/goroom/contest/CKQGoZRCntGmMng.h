#pragma once
// The board of the Go contest game room: the game record, the local user's role (black
// player, white player or watcher), mouse play and counting marks, the figures of the
// count, and browsing of the record. Ordinary watchers follow the game ten moves behind;
// players and contest managers see every move (TKQCntBrowse). Every own move and mark goes to the room
// (IKQZRCntBoardOwner), which sends it with the clock values.
//
// Roles (UsTp_Self): -1 watcher, 1 black player, 2 white player.
#include "core/CKQGOGameRuleInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "roomkit/boards/CKQGoShowManager.h"
#include "roomkit/contest/CKQCntBrowse.h"

#include <memory>

class IKQZRCntBoardOwner
{
public:
    virtual ~IKQZRCntBoardOwner() = default;
    // The local player placed a stone (x = y = -1 for a pass): the room sends it.
    virtual void dts_SndGoStone(int x, int y, int stcol) = 0;
    // The local player toggled a group dead (the stone's colour) or marked shared life
    // (own colour): the room sends it and shows the new count.
    virtual void board_OwnDeadMark(int stcol, int x, int y) = 0;
    virtual void board_OwnDBLiveMark(int stcol, int x, int y) = 0;
};

class TKQGoZRCntGmMng : public TKQGoShowManager, public TKQCntBrowseButtons
{
public:
    // Modes (Now_Mod).
    enum Mode : int {
        ModeNoGame = -1,
        ModePlaying = 2,
        ModeCounting = CountingMode,
        ModePaused = 4,
        ModeCountedSelf = 5, // the local player finished marking
        ModeOver = 999,
    };

    static constexpr int LkOnDelay = 10;
    static constexpr int Following = TKQCntBrowse::Following;
    static constexpr int Browsing = TKQCntBrowse::Browsing;

    TKQGoZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad);
    ~TKQGoZRCntGmMng() override;

    void set_Owner(IKQZRCntBoardOwner* owner) { m_owner = owner; }
    // The local user's id and whether he is a contest manager (who sees every move).
    void set_SelfUser(const QString& userid, bool iscntmng)
    {
        Self_Id = userid;
        Self_IsMng = iscntmng;
    }

    void game_setSelfActor(int role);
    void game_setRule(const TKQGOGameRuleInfo& rule);
    void clear_Board();
    void game_Start(const TKQGOGameRuleInfo& rule, const QString& blackid);
    void ini_QPAllInfo(const TKQGOGameRuleInfo& rule, const QString& blackid, const QList<TKQGoStone>& moves,
                       const QString& result, bool over);
    void set_QPGmUserInfo(const QString& gmname, const QString& bkname, const QString& result, const QString& wtlevel,
                          const QString& wtname, const QString& bklevel);

    // Play.
    void game_GoStone(int x, int y, int stcol);
    void game_GoStone_Self(int x, int y, int stcol);
    void game_PassOne();
    void game_PassOne(int stcol);
    void game_Pause();
    void game_Continue();
    void game_Over();

    // Counting.
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    // 1 applied, -1 refused. A shared-life mark from the network is tested against the
    // sender's colour; 0 stands for a sender that may be either player.
    int game_markDead(int x, int y, bool isnet);
    int game_markDBLive(int x, int y, bool isnet, int sendercol = 0);
    // [area margin, territory margin, black total, white total, black territory, white territory].
    QList<float> game_calcResult() const;

    // Queries.
    int get_NowStCount() const { return int(Manul_Chs->stone_id.size()); }
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Self_IsMng; }
    bool can_ShowStone_ByLkOn() const;
    // The moves the local user may show.
    int lkOn_Limit() const;
    TKQGoStone get_LastStep(bool& ok) const;
    QList<TKQGoStone> get_LastStep_All(bool& ok) const;
    std::unique_ptr<TKQGoSGFInfo> get_NowStdyManulChs() const;

    // Navigation: the room's buttons (TKQCntBrowseButtons) and the jump to a move.
    void go_ToNum(int n);

    // Painting.
    void to_Repaint() override;
    void draw_boardcod();
    void reset_GoImg(TKQGoResourceMIX* resmix);
    void set_Resize();

    // Mouse handlers of the coordinate layer.
    void ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowCtrl_MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The coordinate layer shows again at mouse up only while the game is played.
    bool coords_AfterMouseUp() const override { return Now_Mod == ModePlaying; }

    // Fields, in the order of their description.
    int temp_mod = -1;
    int UsTp_Self = -1;
    std::unique_ptr<TKQGoSGFInfo> Manul_Chs;
    std::unique_ptr<TKQGOGameRuleInfo> Game_Rule;
    bool Game_Turn = true;
    bool IS_INDISCONT = false;
    // What the board shows of the record: St_Index moves; whether the viewer follows the
    // game (UsLkOn_Md).
    TKQCntBrowse View{LkOnDelay};
    const int& St_Index = View.shown;
    const int& UsLkOn_Md = View.follow;
    QString Self_Id;
    bool Self_IsMng = false;

protected:
    void press_Button(TKQCntBrowse::Button button) override;

private:
    int own_Colour() const { return UsTp_Self == 1 ? 1 : UsTp_Self == 2 ? 2 : -1; }
    void set_RoleByBlack(const QString& blackid);
    // A game's board: its rule and size, cleared, without the estimate, nobody away.
    void new_Board(const TKQGOGameRuleInfo& rule);
    bool shared_LifeAllowed(int x, int y, int col) const;
    void append_Move(int x, int y, int stcol);
    // A move received while watching: recorded, and shown as the viewer follows the game.
    void watch_Move(int x, int y, int stcol);
    // The browsing state with the game as it stands: the record's moves, whether the local
    // user sees every move, whether there is a game and whether it is over.
    TKQCntBrowse viewed() const;
    TKQCntBrowse& view() { return View = viewed(); }
    // One move of the record with display and sound.
    void show_Move(const TKQGoStone& st);
    // A player's board brought back to the game's present (the moves he stepped back over
    // played again, the board repainted) before a move of the game goes on it; false when
    // it showed the present already.
    bool to_Present();
    // The board brought from `from` moves to St_Index: a step of one move painted with its
    // sound, or a jump of quiet steps ending in one move sound, the estimate off and all
    // repainted.
    void show_Step(int from);
    void show_Jump(int from);
    void after_Jump();

    IKQZRCntBoardOwner* m_owner = nullptr;
};
