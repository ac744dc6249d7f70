// The Go play room: the clocks, their sounds, the heartbeat, a player's lost connection
// and the comeback.
#include "goroom/play/CKQFramePlayGoRoom.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QApplication>
#include <QLabel>

namespace {
// Sent by dotm_disconnect when the wait for an absent player has run out in a play room.
constexpr KQTrs TrsDisconnectOver = KQTrs::TKQGONTAct_DisConUserOverTime;
} // namespace

// A stcol of 1 sets black's clock and any other value white's. The timer runs after this call even
// if it was stopped before; when no game is on, the next tick stops it again.
void TFramePlayGoRoom::game_setTime(qint32 stcol, qint32 bstime, qint32 secct)
{
    Timer_Cal.stop();
    Clocks.set_Time(stcol == 1, bstime, secct);
    show_Clocks();
    Timer_Cal.start();
}

void TFramePlayGoRoom::game_setTime(qint32 bstime, qint32 secct)
{
    // Without a colour the values are for the opponent's clock: a local black player (1) sets
    // colour 2.
    game_setTime(is_LocalBlack() ? 2 : 1, bstime, secct);
}

void TFramePlayGoRoom::doGm_HeartBeat(bool isdbt)
{
    if (isdbt)
        Timer_HeatBeat.start();
    else
        Timer_HeatBeat.stop();
}

void TFramePlayGoRoom::play_ClockSounds(const QList<KQClockSound>& sounds)
{
    TKQGoResourceMIX* r = res();
    if (!IS_SDPLAY || !r)
        return;
    for (KQClockSound s : sounds)
        play_Wave(r->*TKQGoPlayClocks::waveHandle(s));
}

// Takes one tick off the side to move, plays the sounds due, repaints the clocks and declares the
// local player's own loss on time. The tick also ends itself: once the game is over it stops the
// timer, so callers may leave it running.
void TFramePlayGoRoom::do_ClockTick()
{
    const bool watch = SFRM_TYPE == KQRoomKind::LookOn;
    if (watch ? !LK_GMING : Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModeNoGame) {
        Timer_Cal.stop();
        return;
    }
    // Game_Turn means the local player is to move, so the colour has to be derived in a play room.
    // A local white player waiting for the opponent has Game_Turn false and is_LocalBlack() false,
    // which gives black.
    const bool black =
        watch ? Mng_GamePlay->Is_BlackTurn : (Mng_GamePlay->Game_Turn ? is_LocalBlack() : !is_LocalBlack());
    // A player hears only their own clock, an onlooker hears both.
    const bool sound = watch || Mng_GamePlay->Game_Turn;
    const TKQGOSettingInfoDic* st = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    const bool spoken = !(st && st->INFO_CLOSESNDSD);
    const TKQGoPlayClocks::Tick t = Clocks.tick(black, sound && IS_SDPLAY, spoken);
    play_ClockSounds(t.sounds);
    m_highlightBlack = black;
    show_Clock(black);
    // Only the player whose own clock ran out reports it; the opponent's loss arrives through
    // dotm_gmtmoverflow. The timer stops first so that no later tick declares the same loss again.
    if (t.timeUp && !watch && Mng_GamePlay->Game_Turn && black == is_LocalBlack()) {
        Timer_Cal.stop();
        game_to_TimeFlow(false);
    }
}

void TFramePlayGoRoom::show_Clock(bool black)
{
    QLabel* time = black ? Label_BlackTime : Label_WhiteTime;
    QLabel* periods = black ? Label_BlackSecCout : Label_WhiteSecCout;
    // An empty text leaves the label as it was.
    if (const QString t = Clocks.timeText(black); !t.isEmpty())
        time->setText(t);
    if (const QString p = Clocks.periodsText(black); !p.isEmpty())
        periods->setText(p);
    // The shown side is highlighted, the other greyed.
    auto paint = [this](QLabel* lb, bool side, bool hl) {
        const QColor c = QColor::fromRgb(Clocks.color(side, hl));
        lb->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px").arg(c.name()));
    };
    paint(time, black, true);
    paint(black ? Label_WhiteTime : Label_BlackTime, !black, false);
}

// show_Clock greys the side it is not given, so the side to highlight must come last. With
// m_highlightBlack true, white is drawn first and black then takes the highlight.
void TFramePlayGoRoom::show_Clocks()
{
    const bool last = m_highlightBlack;
    show_Clock(!last);
    show_Clock(last);
}

void TFramePlayGoRoom::do_HeartBeat()
{
    // Onlookers send no heartbeat: is_SelfIsFirst() is -1 for them.
    if (!is_HeatBeat || is_SelfIsFirst() == -1 || !KQRoomHost())
        return;
    qint32 bs = 0, ct = 0;
    get_BsTimeAndSctCt(get_RoomNum(), bs, ct);
    KQRoomHost()->dts_SdHrtBeatWithGmPlay(get_RoomNum(), bs, ct);
}

// ---- lost connection ----

void TFramePlayGoRoom::dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick)
{
    const bool play = SFRM_TYPE != KQRoomKind::LookOn;
    if (play)
        Mng_GamePlay->IS_INDISCONT = true;
    is_LkOnInGming_ = true;
    // Neither clock runs down during the absence. dotm_ReContinueGameOther starts the timers
    // again.
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    start_DisconnectCountdown(300);
    del_user(usid);
    const QString t = usnick + QLatin1Char(' ') + lang().MSG_DISCONNECTSONE;
    if (!play)
        add_GameInfo(t);
    else if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(t, 20);
}

// Shows the value before lowering it: a countdown from 300 shows 1 on its 300th tick, reaches 0
// and ends there. An onlooker's room only hides the label, and a play room also sends the claim.
void TFramePlayGoRoom::dotm_disconnect()
{
    ShpLabel_DisCont->setText(TKQGoUtils::get_TimeMidSecStringShow(time_discont));
    if (--time_discont >= 1)
        return;
    stop_DisconnectCountdown();
    if (SFRM_TYPE != KQRoomKind::LookOn)
        send_Trs(TrsDisconnectOver);
}

void TFramePlayGoRoom::dotm_DisconnectWaitLeft(qint32 secsleft)
{
    // The server's wait for the absent player is not over yet: the countdown runs on for
    // what is left of it, and the claim goes again at its end.
    if (SFRM_TYPE == KQRoomKind::LookOn || !is_InGaming() || !Mng_GamePlay->IS_INDISCONT)
        return;
    // A rest of 0 or less becomes 1, so the label shows no zero or negative time and the claim
    // goes out on the next tick.
    start_DisconnectCountdown(qMax(1, secsleft));
}

void TFramePlayGoRoom::start_DisconnectCountdown(qint32 secs)
{
    // The label is filled here so that it is right before the first tick. Calling this during a
    // countdown simply begins it anew with secs.
    time_discont = secs;
    ShpLabel_DisCont->setText(TKQGoUtils::get_TimeMidSecStringShow(time_discont));
    ShpLabel_DisCont->setVisible(true);
    Timer_DisCt.start();
}

void TFramePlayGoRoom::stop_DisconnectCountdown()
{
    Timer_DisCt.stop();
    ShpLabel_DisCont->setVisible(false);
}

void TFramePlayGoRoom::dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                                const QString& rmowner, const QString& uslogin, const QString& turnuser)
{
    Q_UNUSED(rmowner);
    const TKQGoUserInfo* back = playHost().get_UserInfo_InAll(uslogin);
    // One player must still be seated. The returning one fills the other place, so both pointers
    // are set from here on.
    if (!back || (!USER_ROOM && !USER_CHALLENGER))
        return;
    add_user(back, false);
    if (USER_ROOM)
        USER_CHALLENGER = back;
    else
        USER_ROOM = back;
    // Colours follow the shown nicknames, not the seats, since the returning player may now sit in
    // the other place. The challenger's name decides when it matches: shown as white, it makes the
    // owner black. Otherwise the owner's own match stands.
    bool ownerBlack = USER_ROOM->user_nickname == bk_nickname_show;
    if (USER_CHALLENGER->user_nickname == bk_nickname_show)
        ownerBlack = false;
    else if (USER_CHALLENGER->user_nickname == wt_nickname_show)
        ownerBlack = true;
    const TKQGoUserInfo* bk = ownerBlack ? USER_ROOM : USER_CHALLENGER;
    const TKQGoUserInfo* wt = ownerBlack ? USER_CHALLENGER : USER_ROOM;
    set_GmUsRmShowInfo(USER_ROOM->user_id, USER_CHALLENGER->user_id, bk->user_nickname, wt->user_nickname,
                       bk->user_level, wt->user_level, ownerBlack);
    Clocks.set_Times(bkltm, bklsct, wtltm, wtlsct);
    const bool blackToMove = turnuser == bk->user_id;
    // Must be set before show_Clocks, which reads it to choose the highlighted side.
    m_highlightBlack = blackToMove;
    show_Clocks();
    const bool play = SFRM_TYPE != KQRoomKind::LookOn;
    if (play) {
        // A count under way is dropped while the mode still says counting; play then resumes.
        if (Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModeCounting && m_parts)
            m_parts->game_DoCancelCalc(*this);
        Mng_GamePlay->IS_INDISCONT = false;
        set_GameContinue();
        Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModePlaying;
        set_ButtonOpe();
    } else if (Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModeWatchCounting) {
        Mng_GamePlay->set_LkOnModeSingleCalcCanCel();
    }
    stop_DisconnectCountdown();
    Timer_Cal.start();
    if (play)
        Timer_HeatBeat.start();
    time_discont = 300;
    bring_WindowToFront();
    const QString t = back->user_nickname + QLatin1Char(' ') + lang().MSG_DISCTCOMBACK;
    if (!play)
        add_GameInfo(t);
    else if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(t, 20);
    set_UserListGMOrder();
}

// Rebuilds the running game after the local user's own comeback: seats, rule, board, turn, passes
// and clocks, in that order. If the opponent is unknown to the host, nothing is changed.
void TFramePlayGoRoom::dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                               const QString& turnuser, bool isowner, const QString& tgtuser,
                                               qint32 stfcut, const TKQGOGameRuleInfo& gmrule,
                                               const QList<TKQGoStone>& strec, const QStringList& uslist)
{
    const TKQGoUserInfo* other = playHost().get_UserInfo_InAll(tgtuser);
    if (!other)
        return;
    const TKQGoUserInfo* own = playHost().own_UserInfo();
    const TKQGoUserInfo* owner = isowner ? own : other;
    const TKQGoUserInfo* chall = isowner ? other : own;
    add_user(owner, true);
    add_user(chall, false);
    USER_ROOM = owner;
    USER_CHALLENGER = chall;
    AppStdOff_Count = stfcut;
    sf_pass_count = 0;
    // Sound is off while the recorded stones are laid, then returns to what it was, so a muted
    // room stays muted.
    const bool wasSound = IS_SDPLAY;
    set_StoneSoundAffect(false);
    set_Rule(gmrule);
    if (m_parts) {
        m_parts->set_LKIniInfo(*this, gmrule, strec, uslist);
    } else {
        Mng_GamePlay->ini_StonesInfo(gmrule.game_road > 0 ? gmrule.game_road : 19, gmrule.yield_count, strec);
        add_GameInfo(KQGoPlayTexts::get_GameRuleInfoStrs(lang(), gmrule));
    }
    set_StoneSoundAffect(wasSound);
    const bool localTurn = turnuser == own_UserId();
    const bool localBlack = gmrule.stone_col == 1;
    Mng_GamePlay->Game_Turn = localTurn;
    // Equal flags mean black is to move: a local white player (false) whose opponent has the turn
    // (false) gives true. ownerBlack below works the same way.
    Mng_GamePlay->Is_BlackTurn = localBlack == localTurn;
    const TKQGoUserInfo* bk = localBlack ? own : other;
    const TKQGoUserInfo* wt = localBlack ? other : own;
    const bool ownerBlack = localBlack == isowner;
    if (bk && wt && owner && chall)
        set_GmUsRmShowInfo(owner->user_id, chall->user_id, bk->user_nickname, wt->user_nickname, bk->user_level,
                           wt->user_level, ownerBlack);
    set_RMType_GMPlay();
    const qint32 col = localBlack ? 1 : 2;
    // The local player's passes are recounted from the record, where a pass is a stone with a
    // coordinate outside 0 to 18. For a local white player, an entry of colour 2 at x -1 adds one.
    for (const TKQGoStone& s : strec)
        if (s.st_color == col && (s.pos_x < 0 || s.pos_y < 0 || s.pos_x > 18 || s.pos_y > 18))
            ++sf_pass_count;
    Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModePlaying;
    set_ButtonOpe();
    // The rule's full times go in first, with time_base turned from minutes to seconds (30 gives
    // 1800). The remaining times then replace them, so this order must stay.
    Clocks.start(gmrule.time_base * 60, gmrule.time_sec, gmrule.time_count);
    Clocks.set_Times(bkltm, bklsct, wtltm, wtlsct);
    m_highlightBlack = Mng_GamePlay->Is_BlackTurn;
    show_Clocks();
    Timer_Cal.start();
    // do_HeartBeat sends nothing while this flag is false, so starting the timer alone is not
    // enough.
    is_HeatBeat = true;
    Timer_HeatBeat.start();
    set_UserListGMOrder();
    Panel_Bottom->setVisible(true);
}

void TFramePlayGoRoom::dotm_gmtmoverflow(const QString& usid, const QString& usnick)
{
    Q_UNUSED(usid);
    // In a play room the loss is handled as news from the network (true), unlike the local claim
    // in do_ClockTick.
    if (SFRM_TYPE != KQRoomKind::LookOn)
        game_to_TimeFlow(true);
    else if (m_parts)
        m_parts->dotm_LkOnGmTmOverflow(*this, usnick);
}

// Acts only in a watch room that has parts; a play room ignores the call.
void TFramePlayGoRoom::dotm_gmfail()
{
    if (SFRM_TYPE == KQRoomKind::LookOn && m_parts)
        m_parts->dotm_LkOnGmFail(*this);
}
