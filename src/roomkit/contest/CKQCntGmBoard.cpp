#include "roomkit/contest/CKQCntGmBoard.h"

void TKQCntGmBoard::game_setSelfActor(qint32 role)
{
    UsTp_Self = role == 1 || role == 2 ? role : -1;
    self_color = UsTp_Self;
    sync_View();
}

void TKQCntGmBoard::start_Game(bool selfPlays, bool selfIsFirst)
{
    Is_InDiscont = false;
    Is_GmFstTurn = true;
    game_setSelfActor(!selfPlays ? -1 : selfIsFirst ? 1 : 2);
    Game_Turn = UsTp_Self == 1;
    mode_Ref() = ModePlay;
    View.start();
}

void TKQCntGmBoard::enter_Turn()
{
    Is_GmFstTurn = get_NowStCount() % 2 == 0;
    Game_Turn = UsTp_Self == 1 ? Is_GmFstTurn : UsTp_Self == 2 ? !Is_GmFstTurn : false;
}

void TKQCntGmBoard::game_Pause()
{
    if (UsTp_Self == -1)
        return;
    temp_mod = mode();
    mode_Ref() = ModePause;
}

void TKQCntGmBoard::game_Continue()
{
    if (UsTp_Self == -1)
        return;
    mode_Ref() = ModePlay;
}

void TKQCntGmBoard::game_Over()
{
    mode_Ref() = ModeOver;
    Is_InDiscont = false;
    const bool wasViewer = UsTp_Self == -1;
    View.end_Game();
    if (wasViewer)
        View.shown = get_NowStCount();
    show_To(View.shown);
    game_setSelfActor(-1);
    View.mayAct = false;
}

void TKQCntGmBoard::press_Button(TKQCntBrowse::Button button)
{
    if (mode() != ModeNone)
        show_To(View.press(button));
}

bool TKQCntGmBoard::can_ShowStone_ByLkOn() const
{
    return mode() != ModeNone && View.showsLive();
}

qint32 TKQCntGmBoard::show_To(qint32 target)
{
    const qint32 result = refused();
    if (target == m_shown + 1 && target <= get_NowStCount())
        return step_Painted(m_shown++);
    if (target == m_shown - 1 && target >= 0) {
        back_Painted();
        --m_shown;
        return result;
    }
    if (target == m_shown)
        return result;
    if (target == 0) {
        board_Reset();
        m_shown = 0;
        return result;
    }
    if (target < m_shown) {
        while (m_shown > target && back_Quiet())
            --m_shown;
    } else {
        while (m_shown < target && m_shown < get_NowStCount())
            step_Quiet(m_shown++);
    }
    board_Layout();
    return result;
}
