#include "goroom/contest/CKQGoZRCntGmMng.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQPlayState.h"

#include <QCoreApplication>
#include <QLabel>

TKQGoZRCntGmMng::TKQGoZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , Manul_Chs(std::make_unique<TKQGoSGFInfo>())
    , Game_Rule(std::make_unique<TKQGOGameRuleInfo>())
{
    TKQGOGameRuleInfo::set_Default_GMRule(Game_Rule.get());
    Game_Rule->stone_col = -1;
    Now_Mod = ModeNoGame;
    Room_ID = -1;
    bind_MouseOf(this);
}

TKQGoZRCntGmMng::~TKQGoZRCntGmMng() = default;

// ---- setup ----------------------------------------------------------------------------

void TKQGoZRCntGmMng::game_setSelfActor(int role)
{
    UsTp_Self = role == 1 || role == 2 ? role : -1;
    Game_Rule->stone_col = own_Colour();
}

void TKQGoZRCntGmMng::game_setRule(const TKQGOGameRuleInfo& rule)
{
    Game_Rule->set_Rule(rule);
    TKQGOGameRuleInfo::set_Default_GMRule(Game_Rule.get());
}

void TKQGoZRCntGmMng::clear_Board()
{
    if (!Manul_Chs)
        Manul_Chs = std::make_unique<TKQGoSGFInfo>();
    Manul_Chs->initial_sgf();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = ModeNoGame;
    game_resetRoad(Go_Road);
}

void TKQGoZRCntGmMng::set_RoleByBlack(const QString& blackid)
{
    if (UsTp_Self == -1) {
        Game_Rule->stone_col = -1;
        return;
    }
    game_setSelfActor(blackid == Self_Id ? 1 : 2);
}

void TKQGoZRCntGmMng::game_Start(const TKQGOGameRuleInfo& rule, const QString& blackid)
{
    game_setRule(rule);
    if (Game_Rule->game_road > 0)
        Go_Road = Game_Rule->game_road;
    clear_Board();
    IsOrbit_Judge = false;
    IS_INDISCONT = false;
    Now_Mod = ModePlaying;
    Is_BlackTurn = true;
    set_RoleByBlack(blackid);
    Game_Turn = UsTp_Self == 1;
    St_Index = 0;
    UsLkOn_Md = Following;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : Is_MouseCrt;
    Manul_Chs->setBaseInfoByRule(Game_Rule.get());
}

void TKQGoZRCntGmMng::ini_QPAllInfo(const TKQGOGameRuleInfo& rule, const QString& blackid,
                                    const QList<TKQGoStone>& moves, const QString& result, bool over)
{
    game_setRule(rule);
    if (Game_Rule->game_road > 0)
        Go_Road = Game_Rule->game_road;
    clear_Board();
    IsOrbit_Judge = false;
    IS_INDISCONT = false;
    Manul_Chs->setBaseInfoByRule(Game_Rule.get());
    St_Index = 0;
    Is_BlackTurn = true;
    if (over) {
        game_setSelfActor(-1);
        Now_Mod = ModeOver;
        UsLkOn_Md = Browsing;
    } else {
        Now_Mod = ModePlaying;
        UsLkOn_Md = Following;
        set_RoleByBlack(blackid);
    }
    QList<TKQGoStone> recorded;
    for (const TKQGoStone& m : moves) {
        const bool pass = !on_Board(m.pos_x, m.pos_y);
        recorded << TKQGoStone(pass ? -1 : m.pos_x, pass ? -1 : m.pos_y, m.st_color, int(recorded.size()) + 1);
    }
    Manul_Chs->setStones(&recorded);
    if (over || can_LkOnWithGmUsAct())
        go_EndAll();
    else
        go_EndLkOn();
    if (over) {
        Manul_Chs->game_result = result;
        return;
    }
    // The side to move follows the last move of the record.
    Is_BlackTurn = recorded.isEmpty() || recorded.last().st_color != TKQGoBoard::COLOR_BLACK;
    Game_Turn = UsTp_Self != -1 && own_Colour() == (Is_BlackTurn ? 1 : 2);
}

void TKQGoZRCntGmMng::set_QPGmUserInfo(const QString& gmname, const QString& bkname, const QString& result,
                                       const QString& wtlevel, const QString& wtname, const QString& bklevel)
{
    Manul_Chs->game_name = gmname;
    Manul_Chs->game_black = bkname;
    Manul_Chs->game_blacklevel = bklevel;
    Manul_Chs->game_white = wtname;
    Manul_Chs->game_whitelevel = wtlevel;
    Manul_Chs->game_result = result;
    Manul_Chs->game_datetime = TKQGoUtils::get_NowDatetimeString();
    Manul_Chs->game_location = QCoreApplication::applicationName();
}

// ---- play -----------------------------------------------------------------------------

void TKQGoZRCntGmMng::append_Move(int x, int y, int stcol)
{
    const TKQGoStone st(x, y, stcol, get_NowStCount() + 1);
    Manul_Chs->setStone(&st);
}

void TKQGoZRCntGmMng::game_GoStone(int x, int y, int stcol)
{
    append_Move(x, y, stcol);
    if (UsTp_Self == -1) {
        if (UsLkOn_Md == Following)
            go_NextLkOn();
        Is_BlackTurn = !Is_BlackTurn;
        return;
    }
    if (game_StepOne(x, y, stcol) > 0) {
        Is_BlackTurn = !Is_BlackTurn;
        Game_Turn = !Game_Turn;
        ++St_Index;
    }
}

void TKQGoZRCntGmMng::game_GoStone_Self(int x, int y, int stcol)
{
    if (m_owner)
        m_owner->dts_SndGoStone(x, y, stcol);
    append_Move(x, y, stcol);
    ++St_Index;
}

void TKQGoZRCntGmMng::game_PassOne(int stcol)
{
    if (Now_Mod != ModePlaying)
        return;
    append_Move(-1, -1, stcol);
    if (UsTp_Self == -1) {
        if (UsLkOn_Md == Following)
            go_NextLkOn();
        Is_BlackTurn = !Is_BlackTurn;
        return;
    }
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_WithDisplay(stcol);
    ++St_Index;
}

void TKQGoZRCntGmMng::game_PassOne()
{
    if (Now_Mod != ModePlaying || UsTp_Self == -1)
        return;
    const int col = own_Colour();
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_WithDisplay(col);
    game_GoStone_Self(-1, -1, col);
}

void TKQGoZRCntGmMng::game_Pause()
{
    if (UsTp_Self == -1)
        return;
    temp_mod = Now_Mod;
    Now_Mod = ModePaused;
}

void TKQGoZRCntGmMng::game_Continue()
{
    if (UsTp_Self != -1 && Now_Mod == ModePaused)
        Now_Mod = temp_mod;
}

void TKQGoZRCntGmMng::game_Over()
{
    Now_Mod = ModeOver;
    IS_INDISCONT = false;
    UsLkOn_Md = Browsing;
    if (UsTp_Self == -1)
        go_EndAll();
    game_setSelfActor(-1);
}

// ---- counting -------------------------------------------------------------------------

void TKQGoZRCntGmMng::set_ModeSingleCalc()
{
    begin_Counting();
}

void TKQGoZRCntGmMng::set_ModeSingleCalcCanCel()
{
    end_Counting(ModePlaying);
}

int TKQGoZRCntGmMng::game_markDead(int x, int y, bool isnet)
{
    const int col = Logic_Board->get_StoneColor(x, y);
    if (col != TKQGoBoard::COLOR_BLACK && col != TKQGoBoard::COLOR_WHITE)
        return -1;
    if (!isnet && col != own_Colour())
        return -1;
    Logic_Board->clear_CalcDead(x, y);
    show_DeadCalc();
    if (!isnet && m_owner)
        m_owner->board_OwnDeadMark(col, x, y);
    return 1;
}

bool TKQGoZRCntGmMng::shared_LifeAllowed(int x, int y, int col) const
{
    const int st = Logic_Board->get_StoneColor(x, y);
    if (!Logic_Board->is_OnBoard(x, y) || (st != TKQGoBoard::COLOR_EMPTY && st != col))
        return false;
    const int code = area_Code(x, y);
    return code == -1 || (col == 1 && (code == 1 || code == 5 || code == 8)) ||
           (col == 2 && (code == 2 || code == 6 || code == 9));
}

int TKQGoZRCntGmMng::game_markDBLive(int x, int y, bool isnet, int sendercol)
{
    const bool allowed = !isnet ? shared_LifeAllowed(x, y, own_Colour())
                         : sendercol == 1 || sendercol == 2
                             ? shared_LifeAllowed(x, y, sendercol)
                             : shared_LifeAllowed(x, y, 1) || shared_LifeAllowed(x, y, 2);
    if (!allowed)
        return -1;
    const int r = Logic_Board->mark_DBAlive(x, y);
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    if (!isnet && m_owner)
        m_owner->board_OwnDBLiveMark(own_Colour(), x, y);
    return 1;
}

QList<float> TKQGoZRCntGmMng::game_calcResult() const
{
    return count_Figures(float(Game_Rule->yield_count), float(Game_Rule->white_yield));
}

// ---- queries --------------------------------------------------------------------------

bool TKQGoZRCntGmMng::can_ShowStone_ByLkOn() const
{
    if (Now_Mod == ModeNoGame)
        return false;
    return can_LkOnWithGmUsAct() || get_NowStCount() > LkOnDelay;
}

int TKQGoZRCntGmMng::lkOn_Limit() const
{
    const int n = get_NowStCount();
    return can_LkOnWithGmUsAct() ? n : qMax(0, n - LkOnDelay);
}

TKQGoStone TKQGoZRCntGmMng::get_LastStep(bool& ok) const
{
    const int i = lkOn_Limit() - 1;
    ok = i >= 0 && (can_LkOnWithGmUsAct() || get_NowStCount() > LkOnDelay);
    if (!ok)
        return TKQGoStone();
    TKQGoStone st = Manul_Chs->stone_id.at(i);
    if (!on_Board(st.pos_x, st.pos_y))
        st.pos_x = st.pos_y = -1;
    return st;
}

QList<TKQGoStone> TKQGoZRCntGmMng::get_LastStep_All(bool& ok) const
{
    const QList<TKQGoStone>& all = Manul_Chs->stone_id;
    ok = !all.isEmpty();
    return all.mid(qMax(0, int(all.size()) - LkOnDelay));
}

std::unique_ptr<TKQGoSGFInfo> TKQGoZRCntGmMng::get_NowStdyManulChs() const
{
    const int n = get_NowStCount();
    if (n == 0 || Now_Mod == ModeNoGame)
        return nullptr;
    auto copy = std::make_unique<TKQGoSGFInfo>();
    if (Now_Mod == ModeOver) {
        copy->setSGFObj(*Manul_Chs);
        return copy;
    }
    if (!Self_IsMng && n <= LkOnDelay)
        return nullptr;
    copy->setSGFObjBaseInfo(*Manul_Chs);
    const QList<TKQGoStone> seen = Manul_Chs->stone_id.mid(0, Self_IsMng ? n : n - LkOnDelay);
    copy->setStones(&seen);
    return copy;
}

// ---- browsing -------------------------------------------------------------------------

bool TKQGoZRCntGmMng::go_LogicNextLkOn()
{
    if (St_Index >= lkOn_Limit()) {
        UsLkOn_Md = Following;
        return false;
    }
    logic_PlayMove(Manul_Chs->stone_id.at(St_Index));
    ++St_Index;
    if (St_Index >= lkOn_Limit())
        UsLkOn_Md = Following;
    return true;
}

bool TKQGoZRCntGmMng::go_LogicNext()
{
    if (St_Index >= get_NowStCount())
        return false;
    logic_PlayMove(Manul_Chs->stone_id.at(St_Index));
    ++St_Index;
    return true;
}

bool TKQGoZRCntGmMng::go_LogicPresLkOn()
{
    if (St_Index <= 0)
        return false;
    if (!can_LkOnWithGmUsAct() && get_NowStCount() <= LkOnDelay) {
        UsLkOn_Md = Following;
        return false;
    }
    Logic_Board->play_Reback();
    --St_Index;
    UsLkOn_Md = Browsing;
    return true;
}

bool TKQGoZRCntGmMng::go_LogicPres()
{
    if (St_Index < 1)
        return false;
    Logic_Board->play_Reback();
    --St_Index;
    return true;
}

void TKQGoZRCntGmMng::show_Move(const TKQGoStone& st)
{
    if (on_Board(st.pos_x, st.pos_y))
        game_StepOne(st.pos_x, st.pos_y, st.st_color);
    else
        pass_WithDisplay(st.st_color);
    orbit_cancel();
}

void TKQGoZRCntGmMng::go_NextLkOn()
{
    if (St_Index >= lkOn_Limit()) {
        UsLkOn_Md = Following;
        return;
    }
    show_Move(Manul_Chs->stone_id.at(St_Index));
    ++St_Index;
    if (St_Index >= lkOn_Limit())
        UsLkOn_Md = Following;
}

void TKQGoZRCntGmMng::go_NextAll()
{
    if (St_Index >= get_NowStCount())
        return;
    show_Move(Manul_Chs->stone_id.at(St_Index));
    ++St_Index;
}

void TKQGoZRCntGmMng::go_PresLkOn()
{
    if (St_Index <= 0)
        return;
    if (get_NowStCount() <= LkOnDelay && !can_LkOnWithGmUsAct()) {
        UsLkOn_Md = Following;
        return;
    }
    game_RegretShow();
    --St_Index;
    UsLkOn_Md = Browsing;
    orbit_cancel();
}

void TKQGoZRCntGmMng::go_PresAll()
{
    if (St_Index <= 0)
        return;
    game_RegretShow();
    --St_Index;
    orbit_cancel();
}

void TKQGoZRCntGmMng::after_Jump()
{
    if (Is_SoundPlay)
        PlaySoundOfGo();
    orbit_cancel();
    to_Repaint();
}

void TKQGoZRCntGmMng::go_Next5LkOn()
{
    if (St_Index >= lkOn_Limit()) {
        UsLkOn_Md = Following;
        return;
    }
    for (int i = 0; i < 5 && go_LogicNextLkOn(); ++i) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_Next5All()
{
    for (int i = 0; i < 5 && go_LogicNext(); ++i) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_Pres5LkOn()
{
    if (!can_LkOnWithGmUsAct() && get_NowStCount() <= LkOnDelay) {
        UsLkOn_Md = Following;
        return;
    }
    for (int i = 0; i < 5 && go_LogicPresLkOn(); ++i) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_Pres5All()
{
    for (int i = 0; i < 5 && go_LogicPres(); ++i) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_EndLkOn()
{
    while (go_LogicNextLkOn()) {
    }
    UsLkOn_Md = Following;
    after_Jump();
}

void TKQGoZRCntGmMng::go_EndAll()
{
    while (go_LogicNext()) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_StartLkOn()
{
    if (get_NowStCount() <= LkOnDelay && !can_LkOnWithGmUsAct()) {
        UsLkOn_Md = Following;
        return;
    }
    UsLkOn_Md = Browsing;
    St_Index = 0;
    game_resetRoad(Go_Road);
    after_Jump();
}

void TKQGoZRCntGmMng::go_StartAll()
{
    St_Index = 0;
    game_resetRoad(Go_Road);
    after_Jump();
}

void TKQGoZRCntGmMng::step_To(int n, bool limited)
{
    while (St_Index < n && (limited ? go_LogicNextLkOn() : go_LogicNext())) {
    }
    while (St_Index > n && (limited ? go_LogicPresLkOn() : go_LogicPres())) {
    }
    after_Jump();
}

void TKQGoZRCntGmMng::go_ToNumLkOn(int n)
{
    const int count = get_NowStCount();
    if (count == 0 || n <= 0)
        return;
    // Past the limit is the limit: the live position for players and managers.
    if (n >= lkOn_Limit())
        n = lkOn_Limit();
    step_To(n, true);
}

void TKQGoZRCntGmMng::go_ToNumAll(int n)
{
    const int count = get_NowStCount();
    if (count == 0 || n <= 0)
        return;
    step_To(qMin(n, count), false);
}

template <class... A>
void TKQGoZRCntGmMng::browse(void (TKQGoZRCntGmMng::*over)(A...), void (TKQGoZRCntGmMng::*watched)(A...), A... args)
{
    if (Now_Mod == ModeNoGame)
        return;
    (this->*(Now_Mod == ModeOver ? over : watched))(args...);
}

void TKQGoZRCntGmMng::go_Start()
{
    browse(&TKQGoZRCntGmMng::go_StartAll, &TKQGoZRCntGmMng::go_StartLkOn);
}

void TKQGoZRCntGmMng::go_Pres5()
{
    browse(&TKQGoZRCntGmMng::go_Pres5All, &TKQGoZRCntGmMng::go_Pres5LkOn);
}

void TKQGoZRCntGmMng::go_Pres()
{
    browse(&TKQGoZRCntGmMng::go_PresAll, &TKQGoZRCntGmMng::go_PresLkOn);
}

void TKQGoZRCntGmMng::go_Next()
{
    browse(&TKQGoZRCntGmMng::go_NextAll, &TKQGoZRCntGmMng::go_NextLkOn);
}

void TKQGoZRCntGmMng::go_Next5()
{
    browse(&TKQGoZRCntGmMng::go_Next5All, &TKQGoZRCntGmMng::go_Next5LkOn);
}

void TKQGoZRCntGmMng::go_End()
{
    browse(&TKQGoZRCntGmMng::go_EndAll, &TKQGoZRCntGmMng::go_EndLkOn);
}

void TKQGoZRCntGmMng::go_ToNum(int n)
{
    browse(&TKQGoZRCntGmMng::go_ToNumAll, &TKQGoZRCntGmMng::go_ToNumLkOn, n);
}

// ---- painting -------------------------------------------------------------------------

void TKQGoZRCntGmMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (Now_Mod == ModeCounting && UsTp_Self != -1)
        show_DeadCalc();
    else if (IsOrbit_Judge)
        draw_orbit();
}

void TKQGoZRCntGmMng::draw_boardcod()
{
    TKQGoShowManager::draw_boardcod();
    to_Repaint();
}

void TKQGoZRCntGmMng::reset_GoImg(TKQGoResourceMIX* resmix)
{
    TKQGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKQGoZRCntGmMng::set_Resize()
{
    TKQGoShowManager::set_Resize();
    to_Repaint();
}

// ---- mouse ----------------------------------------------------------------------------

void TKQGoZRCntGmMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    if (x < 0 || y < 0)
        return;
    const TKQPlayState st =
        TKQPlayState::board(TKQPlayState::Room::GoContest, Now_Mod, UsTp_Self != -1, Game_Turn, IS_INDISCONT);
    switch (st.click(KQClickButtonOf(button))) {
    case KQPointClick::CoordHint:
        show_CoordHint(X, Y);
        return;
    case KQPointClick::MarkAlive:
        game_markDBLive(x, y, false);
        return;
    case KQPointClick::MarkDead:
        game_markDead(x, y, false);
        return;
    case KQPointClick::Move:
        break;
    default:
        return;
    }
    const int colour = play_OwnMove(x, y);
    if (!colour)
        return;
    Game_Turn = !Game_Turn;
    game_GoStone_Self(x, y, colour);
}

void TKQGoZRCntGmMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    TKQGoShowLayerView* v = Ctrl_Show->view();
    const bool plays = UsTp_Self != -1;
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    auto noPlacing = [&] {
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_KQ);
        forget_Hover();
    };
    if (pt.x() < 0 || pt.y() < 0) {
        if (plays)
            noPlacing();
        else {
            if (v)
                v->unsetCursor();
            forget_Hover();
        }
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_CoordHint(X, Y);
    if (!plays) {
        if (v)
            v->unsetCursor();
        return;
    }
    if (Now_Mod == ModeCounting) {
        if (v)
            v->setCursor(Qt::PointingHandCursor);
        forget_Hover();
        return;
    }
    if (Now_Mod != ModePlaying)
        return;
    if (!Game_Turn || Logic_Board->get_StoneColor(pt.x(), pt.y()) != TKQGoBoard::COLOR_EMPTY) {
        noPlacing();
        return;
    }
    if (v && Resource_Mix)
        v->setCursor(Is_BlackTurn ? Resource_Mix->CURSOR_BK : Resource_Mix->CURSOR_WT);
    if (pt.x() != mouse_X || pt.y() != mouse_Y) {
        mouse_X = pt.x();
        mouse_Y = pt.y();
        Ctrl_Show->repaint_CodLayer();
    }
}
