// The Go play room: the game flow, from the arrangement to the end of the game.
#include "goroom/play/CKQFramePlayGoRoom.h"

#include "core/CKQGoUserInfo.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>

using namespace KQGoPlayTexts;

namespace {
// Transactions the room sends.
constexpr KQTrs TrsPass = KQTrs::TKQGONTAct_PlayPassOne, TrsRegret = KQTrs::TKQGONTAct_PlayRegret,
                TrsSurrender = KQTrs::TKQGONTAct_GMSurrender, TrsTimeFlow = KQTrs::TKQGONTAct_GMTimeFlow,
                TrsStandOff = KQTrs::TKQGONTAct_GMOverStdOff;

// The take-back and draw transactions carry the question with no parameter and the answer with
// this one, so the same transaction code serves both directions.
QString yesNo(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// A paused game and both counting modes still count as running. The question dialogs rely on this:
// they pause the game first and test is_InGaming() once the answer is in, so leaving ModePaused
// out would drop every reply.
bool TFramePlayGoRoom::is_InGaming() const
{
    const qint32 m = Mng_GamePlay->Now_Mod;
    return m == TKQGoGamePlayManager::ModePlaying || m == TKQGoGamePlayManager::ModeCounting ||
           m == TKQGoGamePlayManager::ModePaused || m == TKQGoGamePlayManager::ModeCountedSelf;
}

// False while no owner is set, so callers may use it before the room is filled.
bool TFramePlayGoRoom::is_LocalOwner() const
{
    return USER_ROOM && USER_ROOM->user_id == own_UserId();
}

// Gives 1 when the own nickname is the one shown as black, 2 when the own id sits in one of the
// two player places, and -1 for a watcher. The name is tested first, so an owner who plays black
// gives 1, not 2. Callers here only compare with -1 to tell players from watchers.
qint32 TFramePlayGoRoom::is_SelfIsFirst() const
{
    const TKQGoUserInfo* own = playHost().own_UserInfo();
    const QString nick = own ? own->user_nickname : QString();
    // An empty own nickname must not match, since the black name is empty too until the players
    // have been shown.
    if (!nick.isEmpty() && nick == bk_nickname_show)
        return 1;
    const QString me = own_UserId();
    if ((USER_ROOM && USER_ROOM->user_id == me) || (USER_CHALLENGER && USER_CHALLENGER->user_id == me))
        return 2;
    return -1;
}

qint32 TFramePlayGoRoom::get_GameStones() const
{
    return is_InGaming() ? Mng_GamePlay->get_NowStoneIndex() : 0;
}

// ---- arrangement ----

void TFramePlayGoRoom::set_RMUserOwner(const TKQGoUserInfo* usinfo)
{
    USER_ROOM = usinfo;
}

// The own id is refused and leaves the earlier challenger in place. An id the hall does not know
// clears the challenger and also gives false, so false does not mean that nothing changed.
bool TFramePlayGoRoom::set_UserChallangeInRoom(const QString& usid)
{
    if (usid == own_UserId())
        return false;
    USER_CHALLENGER = playHost().get_UserInfo_InAll(usid);
    return USER_CHALLENGER != nullptr;
}

void TFramePlayGoRoom::set_GameReady()
{
    // The mode is set before the buttons are refreshed, because set_ButtonOpe() works out their
    // state from Now_Mod.
    Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModeReady;
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_GameArrange()
{
    Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModeArranging;
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_RMType_GMPlay()
{
    // The room and the game manager each keep the room kind, so both are set together.
    // set_ButtonOpe() then reads SFRM_TYPE to tell a player from a watcher.
    SFRM_TYPE = KQRoomKind::Play;
    Mng_GamePlay->set_MNGType(KQRoomKind::Play);
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_RMType_GMLkOn()
{
    SFRM_TYPE = KQRoomKind::LookOn;
    Mng_GamePlay->set_MNGType(KQRoomKind::LookOn);
    set_ButtonOpe();
}

void TFramePlayGoRoom::set_Rule(const TKQGOGameRuleInfo& ruleinfo)
{
    Mng_GamePlay->game_setRule(ruleinfo);
}

void TFramePlayGoRoom::set_GameCancel()
{
    USER_CHALLENGER = nullptr;
    add_GameInfo(lang().MSG_GAMEPLAYCANCEL);
}

// Puts all per-game state back to its start, shows the players, then starts the manager and the
// clocks. The rule must have been set before, as counts, times and colours are read from it. If a
// player is missing it stops early, with only the discussion ended and the resting flag cleared.
void TFramePlayGoRoom::set_GameStart()
{
    if (m_parts)
        m_parts->set_ToDiscuss(*this, false);
    playHost().set_GmRsting(false);
    if (!USER_ROOM || !USER_CHALLENGER)
        return;
    const TKQGOLangDic& l = lang();
    const TKQGOGameRuleInfo& r = *Mng_GamePlay->Game_Rule;
    LastResultText.clear(); // the title shows the game being played, not the last one's result
    // Take-backs left to this player: the rule gives the allowance and game_setRegret() lowers it
    // when the rival agrees. The two counters below run upwards from zero instead.
    Reg_Count = r.regt_count;
    AppStdOff_Count = 0;
    sf_pass_count = 0;
    // The rule's base time is in minutes and is turned into seconds here: a time_base of 20 starts
    // the clocks with 1200.
    Clocks.start(r.time_base * 60, r.time_sec, r.time_count);
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    const bool owner = is_LocalOwner();
    // stone_col is the local player's colour, 1 being black, so it has to be turned round when the
    // local player is the challenger. With stone_col 1 the owner is black on the owner's screen;
    // on a challenger's screen the same value means that the challenger is black and the owner
    // white.
    const bool ownerBlack = owner ? r.stone_col == 1 : r.stone_col != 1;
    const TKQGoUserInfo* bk = ownerBlack ? USER_ROOM : USER_CHALLENGER;
    const TKQGoUserInfo* wt = ownerBlack ? USER_CHALLENGER : USER_ROOM;
    set_GmUsRmShowInfo(USER_ROOM->user_id, USER_CHALLENGER->user_id, bk->user_nickname, wt->user_nickname,
                       bk->user_level, wt->user_level, ownerBlack);
    add_GameInfo(get_GameRuleInfoStrs(l, r));
    add_GameInfo(QStringList{l.MSG_GAMEPLAYOK, get_StartText(l, is_LocalBlack(), r.yield_count)});
    show_TimeLabels();
    Mng_GamePlay->game_Start();
    // Read after game_Start(), so that the highlight follows the side the new game gives the first
    // move, and before show_Clocks() draws it.
    m_highlightBlack = Mng_GamePlay->Is_BlackTurn;
    show_Clocks();
    Timer_Cal.start();
    is_HeatBeat = true;
    Timer_HeatBeat.start();
    if (IS_SDPLAY && res())
        play_Wave(res()->WAVEHANDLE_GMBEGIN);
    set_UserListGMOrder();
    if (m_parts) {
        m_parts->set_IsCanDiscuss(*this, false);
        m_parts->game_Started(*this);
    }
    Panel_Bottom->setVisible(true);
    // Refreshed only now, when the mode, the turn and the three counters all belong to the new
    // game.
    set_ButtonOpe();
    playHost().update_FormCaption();
    // Goes up by one for each game started in this room; on_Study() hands it to the study window.
    ++Now_QPNumID;
}

void TFramePlayGoRoom::show_TimeLabels()
{
    const TKQGOLangDic& l = lang();
    const TKQGOGameRuleInfo& r = *Mng_GamePlay->Game_Rule;
    // replace() edits in place, so it works on a copy and the dictionary text keeps its
    // placeholders for the next game.
    Label_LmtmInfo->setText(QString(l.GAME_LMTMCAP).replace(QStringLiteral("%S1%"), QString::number(r.time_base)));
    Label_SctTmInfo->setText(QString(l.GAME_LMSCSCTCAP)
                                 .replace(QStringLiteral("%S1%"), QString::number(r.time_sec))
                                 .replace(QStringLiteral("%S2%"), QString::number(r.time_count)));
}

// ---- moves ----

void TFramePlayGoRoom::net_GoStone(qint32 posx, qint32 posy, qint32 stcol)
{
    // A watcher's board is driven by the room's parts, so the move must not reach the manager's
    // playing path as well.
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        if (m_parts)
            m_parts->net_LkOnGoStone(*this, posx, posy, stcol);
        return;
    }
    Mng_GamePlay->game_GoStone(posx, posy, stcol);
}

// Refreshes the room after a move; the arguments are not used, and a pass calls it too with (19,
// 19, -1). In counting mode it updates the count details, and in any mode but playing it leaves
// the clocks and captures alone.
void TFramePlayGoRoom::game_goStone(qint32, qint32, qint32)
{
    set_ButtonOpe();
    const qint32 mod = Mng_GamePlay->Now_Mod;
    if (mod == TKQGoGamePlayManager::ModeCounting && m_parts)
        m_parts->show_CalcDetails(*this);
    if (mod != TKQGoGamePlayManager::ModePlaying)
        return;
    // The tick is stopped while the periods are restarted and the highlighted side changes, and
    // starts again once everything on screen belongs to the side now to move.
    Timer_Cal.stop();
    Clocks.restart_Periods();
    m_highlightBlack = Mng_GamePlay->Is_BlackTurn;
    show_Clocks();
    // Captures are crossed over: the white stones taken are shown beside black's name, and the
    // black stones taken beside white's.
    Label_BlackEAT->setText(QString::number(Mng_GamePlay->Logic_Board->dead_white));
    Label_WhiteEat->setText(QString::number(Mng_GamePlay->Logic_Board->dead_black));
    Timer_Cal.start();
}

// Handles the own pass and the rival's. The rival's is only played and reported; the own one is
// also counted, limited and sent. A watcher sees passes that come from the net, while a local call
// does nothing for him.
void TFramePlayGoRoom::game_to_GamePass(bool isfromnet)
{
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        if (isfromnet && m_parts)
            m_parts->net_LkOnPassOne(*this);
        return;
    }
    if (Mng_GamePlay->Now_Mod != TKQGoGamePlayManager::ModePlaying)
        return;
    const TKQGOLangDic& l = lang();
    const qint32 limit = playHost().get_GoPassLimit();
    // Only own passes are held to the limit. With a limit of 3, the fourth attempt finds
    // sf_pass_count at 3, turns the button off and sends nothing.
    if (!isfromnet && sf_pass_count >= limit) {
        Btn_PassOne->setEnabled(false);
        add_GameInfo(l.GAME_MSG_PSCTRMZO);
        add_SysChat(l.GAME_MSG_PSCTRMZO);
        return;
    }
    Mng_GamePlay->game_PassOne(isfromnet);
    game_goStone(19, 19, -1);
    if (isfromnet) {
        add_GameInfo(l.MSG_GOPASSONE);
        return;
    }
    ++sf_pass_count;
    qint32 bs = 0, ct = 0;
    get_BsTimeAndSctCt(get_RoomNum(), bs, ct);
    send_Trs(TrsPass, {QString::number(bs), QString::number(ct)});
    // The count already includes this pass: with a limit of 3 the first pass leaves 2, and after
    // the third the text for none left is shown.
    const qint32 rest = limit - sf_pass_count;
    const QString t = rest > 0 ? QString(l.GAME_MSG_PSCTRM).replace(QStringLiteral("%1%"), QString::number(rest))
                               : l.GAME_MSG_PSCTRMZO;
    add_GameInfo(t);
    add_SysChat(t);
    // game_goStone() refreshed the buttons before sf_pass_count went up, so they are worked out
    // again with the new count.
    set_ButtonOpe();
}

// ---- take-back ----

void TFramePlayGoRoom::set_GamePause()
{
    // Paired with set_GameContinue(). The clock is paused rather than stopped, so that resume()
    // can take it up again.
    Mng_GamePlay->game_Pause();
    set_ButtonOpe();
    Timer_Cal.pause();
}

void TFramePlayGoRoom::set_GameContinue()
{
    Mng_GamePlay->game_Continue();
    set_ButtonOpe();
    Timer_Cal.resume();
}

void TFramePlayGoRoom::on_Regret()
{
    // The asker's game stays paused until the answer reaches game_setRegret(). Reg_Count is not
    // touched here, so a refused request costs nothing.
    set_GamePause();
    send_Trs(TrsRegret);
}

void TFramePlayGoRoom::game_ShowRegret()
{
    // The clocks wait for the answer here as they do on the asker's screen: else the side
    // to move loses on this screen the time the question stays open, and both screens
    // show different times after the take-back.
    const bool paused = Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModePlaying;
    // Only a game in play is paused. In counting mode, or when already paused, the mode is left
    // alone and the flag keeps the code below from continuing something it did not pause.
    if (paused)
        set_GamePause();
    const int answer = ask(lang().MSG_GOREGRET);
    // The game may have ended while the question was open.
    if (answer < 0 || !is_InGaming())
        return;
    // The mode is looked at again because it can have changed while the question was open; only a
    // game still paused is continued.
    if (paused && Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModePaused)
        set_GameContinue();
    const bool yes = answer == 1;
    // The stones are taken back here before the agreement is sent. Reg_Count stays as it is, since
    // it holds this player's own allowance and the request was the rival's.
    if (yes)
        game_DoRegret();
    send_Trs(TrsRegret, {yesNo(yes)});
}

// The answer to the own request. The game runs again whether the rival agreed or not; only an
// agreement takes back the stones and uses up one of the allowed requests.
void TFramePlayGoRoom::game_setRegret(bool isagree)
{
    set_GameContinue();
    Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModePlaying;
    if (isagree) {
        game_DoRegret();
        --Reg_Count;
        add_GameInfo(lang().MSG_GOREGRETYES);
    } else {
        add_GameInfo(lang().MSG_GOREGRETNO);
    }
    // Needed again after game_DoRegret(), which refreshed the buttons while Reg_Count still had
    // its old value.
    set_ButtonOpe();
}

void TFramePlayGoRoom::game_DoRegret()
{
    Mng_GamePlay->game_DoRegret();
    set_ButtonOpe();
}

// ---- draw ----

void TFramePlayGoRoom::on_StandOff()
{
    const TKQGOLangDic& l = lang();
    // Three draw offers are allowed in a game; set_GameStart() sets the count back to zero.
    if (AppStdOff_Count >= 3) {
        Btn_StandOff->setEnabled(false);
        add_GameInfo(l.MSG_GMRMSTDOFFOVF);
        add_SysChat(l.MSG_GMRMSTDOFFOVF);
        return;
    }
    const int answer = ask(l.MSG_ASAPPSTDOFF);
    if (answer < 0 || !is_InGaming())
        return;
    // An offer counts only once it is confirmed and sent. The game then waits, paused, for
    // game_setStandOff().
    if (answer == 1) {
        set_GamePause();
        ++AppStdOff_Count;
        send_Trs(TrsStandOff);
    }
    // Shown even when the player decided against the offer. After the second offer the text says
    // that 1 of 3 is left; after the third it says that there are none.
    add_SysChat(AppStdOff_Count < 3 ? QString(l.MSG_GMRMSTDOFF)
                                          .replace(QStringLiteral("%1%"), QStringLiteral("3"))
                                          .replace(QStringLiteral("%2%"), QString::number(3 - AppStdOff_Count))
                                    : l.MSG_GMRMSTDOFFOVF);
}

void TFramePlayGoRoom::game_ShowStandOff()
{
    // The clocks wait for the answer as they do on the offerer's screen (see the take-back).
    const bool paused = Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModePlaying;
    if (paused)
        set_GamePause();
    const int answer = ask(lang().MSG_APPSTDOFF);
    if (answer < 0 || !is_InGaming())
        return;
    if (paused && Mng_GamePlay->Now_Mod == TKQGoGamePlayManager::ModePaused)
        set_GameContinue();
    const bool yes = answer == 1;
    // The answer goes out before game_DoStandOff() runs, so the rival is told while the game here
    // is still in progress.
    send_Trs(TrsStandOff, {yesNo(yes)});
    if (yes)
        game_DoStandOff();
}

void TFramePlayGoRoom::game_setStandOff(bool isagree)
{
    set_GameContinue();
    Mng_GamePlay->Now_Mod = TKQGoGamePlayManager::ModePlaying;
    set_ButtonOpe();
    // Must follow set_ButtonOpe(), which may turn the button on again. It then stays off until the
    // next refresh.
    Btn_StandOff->setEnabled(false);
    add_GameInfo(isagree ? lang().MSG_STDOFFOK : lang().MSG_STDOFFNO);
    if (isagree)
        game_DoStandOff();
}

// ---- resignation, time, judgement, void ----

void TFramePlayGoRoom::on_ToLoss()
{
    // The game can end while the question is open, so the mode is tested after the answer;
    // otherwise a finished game could be resigned.
    if (ask(lang().MSG_ACQSURRD) == 1 && is_InGaming())
        game_to_Surrender(false);
}

void TFramePlayGoRoom::game_to_Surrender(bool isfromnet)
{
    if (!isfromnet)
        send_Trs(TrsSurrender);
    Btn_ToLoss->setEnabled(false);
    // Result 1 means that the local player won and 2 that he lost. A resignation from the net is
    // the rival's, hence 1; the own one gives 2.
    set_GameOver(DscResign, isfromnet ? 1 : 2);
}

void TFramePlayGoRoom::game_to_TimeFlow(bool isfromnet)
{
    // Watchers take no result from a clock running out. For players, the side whose own time is up
    // reports it and loses, and the other side gets the message and wins.
    if (SFRM_TYPE == KQRoomKind::LookOn)
        return;
    if (!isfromnet) {
        send_Trs(TrsTimeFlow);
        if (IS_SDPLAY && res())
            play_Wave(res()->WAVEHANDLE_CSPF);
    }
    set_GameOver(DscTime, isfromnet ? 1 : 2);
}

// The manager's verdict is given from black's side: 1 black wins, 3 a draw, and any other value
// white wins. It is turned into the local player's result, so a verdict of 1 is 1 for black's
// screen and 2 for white's.
void TFramePlayGoRoom::game_to_NtMngJudge(qint32 resid)
{
    if (resid == 3) {
        set_GameOver(DscJudgedDraw);
        return;
    }
    const qint32 outcome = is_LocalBlack() ? (resid == 1 ? 1 : 2) : (resid == 1 ? 2 : 1);
    set_GameOver(DscJudged, outcome);
}

void TFramePlayGoRoom::net_RecGmNotValid()
{
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        if (m_parts)
            m_parts->net_LkOnRecGmNotValid(*this);
        return;
    }
    set_GameOver(DscVoid);
}

// The one way a played game ends, whatever the reason. The manager leaves the playing mode first,
// because the buttons depend on it. The result text must be ready before the information line and
// the window caption are written, and the clocks stop before anything is shown or saved.
void TFramePlayGoRoom::set_GameOver(qint32 resultdsc, qint32 resultid, const QString& rsthowmuch)
{
    Mng_GamePlay->game_Over();
    ini_BetInfo();
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    stop_DisconnectCountdown();
    set_ButtonOpe();
    const TKQGOLangDic& l = lang();
    LastResultText =
        get_GameOverString(l, resultdsc, resultid, is_LocalBlack(), rsthowmuch, Mng_GamePlay->Game_Rule->game_rule);
    // The record keeps the result's code; its readers show the code's text.
    set_SaveSGFFile(get_GameOverCode(resultdsc, resultid, is_LocalBlack(), rsthowmuch), true);
    add_GameInfo(QStringList{l.MSG_GAMEOVER, LastResultText});
    // Not every result has an animation: an id of zero or less shows none.
    if (const qint32 flash = get_GameOverFlashId(resultdsc, resultid, is_LocalBlack()); flash > 0)
        playHost().showDlg_Flash(flash);
    // Diagrams posted during the game were held back and appear in the chat now.
    refresh_UsScmDgm();
    playHost().update_FormCaption();
}

// ---- counting, re-game and review: their parts ----

void TFramePlayGoRoom::on_AppCalc()
{
    // Counting, re-game and review live in the parts object, which gets this room as its argument.
    // Without that object, these buttons and messages do nothing.
    if (m_parts)
        m_parts->game_to_AppCalc(*this);
}
void TFramePlayGoRoom::on_SureDead()
{
    if (m_parts)
        m_parts->game_to_AppCalcOver(*this);
}
void TFramePlayGoRoom::on_CancelDead()
{
    if (m_parts)
        m_parts->game_to_AppCancelCalc(*this);
}
void TFramePlayGoRoom::game_ShowReqCalc()
{
    if (m_parts)
        m_parts->game_ShowReqCalc(*this);
}
void TFramePlayGoRoom::game_setAppCalc(bool isagree)
{
    if (m_parts)
        m_parts->game_setAppCalc(*this, isagree);
}
void TFramePlayGoRoom::net_StoneMarkDead(qint32 posx, qint32 posy, qint32 stcol)
{
    if (m_parts)
        m_parts->net_StoneMarkDead(*this, posx, posy, stcol);
}
void TFramePlayGoRoom::net_StoneMarkDBAlive(qint32 posx, qint32 posy, qint32 stcol)
{
    if (m_parts)
        m_parts->net_StoneMarkDBAlive(*this, posx, posy, stcol);
}
void TFramePlayGoRoom::game_ShowCalcOver()
{
    if (m_parts)
        m_parts->game_ShowCalcOver(*this);
}
void TFramePlayGoRoom::game_ShowCalcResult(const QString& winner, const QString& winscore)
{
    if (m_parts)
        m_parts->game_ShowCalcResult(*this, winner, winscore);
}
void TFramePlayGoRoom::game_ShowAgreeCalc()
{
    if (m_parts)
        m_parts->game_ShowAgreeCalc(*this);
}
void TFramePlayGoRoom::game_ShowCancelCalc()
{
    if (m_parts)
        m_parts->game_ShowCancelCalc(*this);
}
void TFramePlayGoRoom::dotrs_RecQueryReGame(qint32 regmstus)
{
    if (m_parts)
        m_parts->dotrs_RecQueryReGame(*this, regmstus);
}
void TFramePlayGoRoom::dotrs_RecRspReGame(bool isagree)
{
    if (m_parts)
        m_parts->dotrs_RecRspReGame(*this, isagree);
}
void TFramePlayGoRoom::dotrs_RecReGm()
{
    if (m_parts)
        m_parts->dotrs_RecReGm(*this);
}
void TFramePlayGoRoom::dotrs_RecReGm_LKON(const QString& blackuser)
{
    if (m_parts)
        m_parts->dotrs_RecReGm_LKON(*this, blackuser);
}

// ---- buttons ----

void TFramePlayGoRoom::set_ButtonOpe()
{
    // Everything is turned off first and only what the present state allows is turned on again, so
    // no button stays on from an earlier mode. Call this after every change of mode, turn, room
    // kind or counter.
    for (QPushButton* b : {Btn_PassOne, Btn_Regret, Btn_StandOff, Btn_AppCalc, Btn_ToLoss, Btn_SureDead, Btn_CancelDead,
                           Btn_RStudy, Btn_RShowNum, Btn_ROrbit})
        b->setEnabled(false);
    show_ReviewButtons({});
    if (m_parts)
        m_parts->set_DiscussButtons(*this);
    // A snapshot of all that decides the buttons. A new condition has to be passed in here, as
    // buttons() works from these values.
    TKQPlayState st;
    st.room = TKQPlayState::Room::GoPlay;
    st.inGame = is_InGaming();
    st.player = SFRM_TYPE != KQRoomKind::LookOn;
    st.mode = Mng_GamePlay->Now_Mod;
    st.myTurn = Mng_GamePlay->Game_Turn;
    st.regCount = Reg_Count;
    st.canRegret = Mng_GamePlay->can_DoRegret();
    st.stdOffCount = AppStdOff_Count;
    st.passCount = sf_pass_count;
    st.passLimit = playHost().get_GoPassLimit();
    st.orbitJudge = Mng_GamePlay->Game_Rule->orbit_judge;
    using C = KQPlayControl;
    // Joins each control to its button. One left out here would stay off, as the loop above has
    // disabled it.
    st.buttons().apply<QWidget>({{C::Study, Btn_RStudy},
                                 {C::ShowNum, Btn_RShowNum},
                                 {C::Orbit, Btn_ROrbit},
                                 {C::ToLoss, Btn_ToLoss},
                                 {C::Regret, Btn_Regret},
                                 {C::Pass, Btn_PassOne},
                                 {C::AppCalc, Btn_AppCalc},
                                 {C::StandOff, Btn_StandOff},
                                 {C::SureDead, Btn_SureDead},
                                 {C::CancelDead, Btn_CancelDead}});
}

// ---- leaving ----

void TFramePlayGoRoom::on_ExitRoom()
{
    const TKQGOLangDic& l = lang();
    // The warning depends on how far the game has gone: with 10 stones or fewer the second text is
    // used, from 11 the first. Any answer but 1 keeps the player in the room.
    if (is_InGaming() && ask((get_GameStones() > 10 ? l.MSG_QTRMINGMING : l.MSG_QTRMINGMINGFAIL) +
                             QStringLiteral("  ") + l.MSG_ACQSURE) != 1)
        return;
    exit_Room();
}

void TFramePlayGoRoom::exit_Room()
{
    // Only a player's leaving ends the resting state; a watcher may come and go without touching
    // it.
    if (is_SelfIsFirst() != -1)
        playHost().set_GmRsting(false);
    // Leaving a running game resigns it. This must come before the room is closed, so that the
    // rival is told and the record is saved.
    if (is_InGaming())
        game_to_Surrender(false);
    if (playHost().is_FullScreen())
        playHost().opt_FullScreen();
    if (KQRoomHost())
        KQRoomHost()->post_CloseRoom(get_RoomNum(), true);
}

// ---- record ----

namespace {
QString nowDatetimeString()
{
    QString s = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
                QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    // Short dates contain slashes in many locales; they are dropped, while dots, colons and spaces
    // stay.
    s.remove(QLatin1Char('\\'));
    s.remove(QLatin1Char('/'));
    return s;
}
} // namespace

// Fills a record from the manager's present state, for saving as well as for the study window.
// Every field is set anew after initial_sgf(), so a record object can be used for one game after
// another.
static void fill_Record(TKQGoSGFInfo& sgf, const TKQGoGamePlayManager& m, const TKQGOLangDic& l, const QString& black,
                        qint32 bklevel, const QString& white, qint32 wtlevel, const QString& result, bool review)
{
    const TKQGOGameRuleInfo& r = *m.Game_Rule;
    const TKQGOHistory& h = m.Logic_Board->play_history;
    sgf.initial_sgf();
    sgf.game_result = result;
    sgf.game_datetime = nowDatetimeString();
    sgf.game_road = m.Go_Road;
    // Rule 1 is written as "chn"; every other value becomes "jpn".
    sgf.game_rule = r.game_rule == 1 ? QStringLiteral("chn") : QStringLiteral("jpn");
    sgf.game_name = r.game_type == 1 ? l.GAME_TPCONT : l.GAME_TPFDSP;
    sgf.game_location = l.APP_TITLE;
    sgf.game_timelimit = get_GameTimeString(l, r.time_base, r.time_sec, r.time_count);
    sgf.game_black = black;
    sgf.game_white = white;
    sgf.game_blacklevel = TKQGoUserInfo::getUserLevelString(bklevel);
    sgf.game_whitelevel = TKQGoUserInfo::getUserLevelString(wtlevel);
    // A copy, so that clearing it for a review does not touch the history. In review the stones
    // set down beforehand come from St_AddStones instead.
    QList<QPoint> yd = h.yield_stones;
    if (review) {
        yd.clear();
        for (const TKQGoStone& s : m.St_AddStones)
            yd << QPoint(s.pos_x, s.pos_y);
    }
    // The number always matches the list: four stones placed beforehand give 4, none gives 0 and
    // no list is written.
    sgf.game_hate = qint32(yd.size());
    if (!yd.isEmpty())
        sgf.setYieldStones(yd);
    sgf.setStones(&h.stone_id);
    sgf.game_bgmode = get_RecordKomi(r);
}

// Only a player in a running game has something to save. The game is not ended here: no result is
// set, the mode stays, and the record carries the cut-off text in place of a result.
void TFramePlayGoRoom::net_ConnectionLost()
{
    if (!is_InGaming() || SFRM_TYPE == KQRoomKind::LookOn || is_SelfIsFirst() == -1)
        return;
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    stop_DisconnectCountdown();
    set_SaveSGFFile(lang().ERR_GMCUTOFF, true);
}

// Without tofile it only brings the manager's record up to date and gives false; true means that
// the file was written.
bool TFramePlayGoRoom::set_SaveSGFFile(const QString& resultdesc, bool tofile)
{
    if (!Mng_GamePlay->SGF_Info)
        Mng_GamePlay->SGF_Info = std::make_unique<TKQGoSGFInfo>();
    fill_Record(*Mng_GamePlay->SGF_Info, *Mng_GamePlay, lang(), bk_nickname_show, bk_level_show, wt_nickname_show,
                wt_level_show, resultdesc, false);
    // The file name comes from the nicknames: the record writer makes it safe and keeps it
    // in the records folder.
    return tofile && Mng_GamePlay->SGF_Info->saveToFile();
}

QString TFramePlayGoRoom::get_NowGameSgfStr() const
{
    // A record of its own, so that the manager's SGF_Info, with the result of the last save, is
    // not overwritten. The result stays empty.
    TKQGoSGFInfo sgf;
    const qint32 mod = Mng_GamePlay->Now_Mod;
    fill_Record(sgf, *Mng_GamePlay, lang(), bk_nickname_show, bk_level_show, wt_nickname_show, wt_level_show, QString(),
                mod == TKQGoGamePlayManager::ModeReview || mod == TKQGoGamePlayManager::ModeStudy);
    return sgf.create_SgfString();
}
