/*
 * Runs one board-game room from waiting and negotiation through play or watching to the finished
 * record and its review. The traits type T supplies what differs between games: message codes,
 * player levels, rule texts and the study window. make_Board comes first, since the other steps
 * work through the Mng_GamePlay it creates. Buttons and timers send requests to the server, and
 * the do_Rec and dotm_ methods apply what comes back. They share Is_InGaming, SFRM_TYPE (player or
 * watcher), GM_RuleInfo and m_clocks, where colour 1 is the side that moves first and colour 2 the
 * other.
 */
#pragma once
// The members of TKQChessPlayRoomOf; included by a game's room source, which then
// instantiates the template for its traits.
#include "core/CKQGoUserInfo.h"
#include "controls/CKQPlainText.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextJoin.h"
#include "core/CKQTextLimits.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/play/CKQChessPlayRoomOf.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVariant>
#include <QWidget>
#include <utility>

template <class T>
TKQChessPlayRoomOf<T>::TKQChessPlayRoomOf(QWidget* parent, qint32 rmid, const ReviewTrs& trs)
    : TKQChessPlayRoom(parent, rmid, trs)
{}

template <class T>
TKQChessPlayRoomOf<T>::~TKQChessPlayRoomOf() = default;

// Builds the manager before the board, because the board object is constructed from a reference to
// it. The timers get their intervals and handlers here but stay idle until a game starts, is
// joined or is resumed.
template <class T>
void TKQChessPlayRoomOf<T>::make_Board()
{
    Mng_GamePlay = std::make_unique<Mng>(Panel_LeftTopBase, KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr);
    set_Board(std::make_unique<TKQChessPlayBoardOf<Mng>>(*Mng_GamePlay));
    Mng_GamePlay->Room_ID = get_RoomNum();
    Mng_GamePlay->Mng_Mode = Mng::ModeNone;
    Mng_GamePlay->playWave = [this](const QByteArray& w) { host().play_Wave(w); };
    // The manager reaches sound and network through these two callbacks alone as set here, so both
    // need to be in place before a game starts.
    Mng_GamePlay->sendTrs = [this](KQTrs trs, const QStringList& t) { host().do_SendTrs(trs, t); };
    Panel_LeftTopBase->installEventFilter(this);
    // Both clock timers tick once a second; the heartbeat comes every 30 seconds.
    Timer_Cal.setInterval(1000);
    Timer_DisCt.setInterval(1000);
    Timer_HeatBeat.setInterval(30000);
    connect(&Timer_Cal, &QTimer::timeout, this, [this] { Timer_CalTimer(); });
    connect(&Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    connect(&Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });
    // Chat needs both the general permission and a room that is not on the forbidden list. The
    // result is kept because the study window later gets the same permission for sending diagrams.
    is_CanChatMsg = host().is_CanChatAll() && !host().is_InForbitChatRm(get_RoomNum());
    for (QWidget* w :
         {static_cast<QWidget*>(Edit_Chat), static_cast<QWidget*>(Btn_ChatImgs), static_cast<QWidget*>(Btn_PreChatMsg)})
        if (w)
            w->setEnabled(is_CanChatMsg);
}

// Hands the clock over after the local player's move and returns the value reset_BySelf gives for
// the mover's clock. Stopping and restarting Timer_Cal gives the opponent a full first second
// instead of the rest of a second already begun.
template <class T>
qint32 TKQChessPlayRoomOf<T>::clocks_AfterOwnMove()
{
    this->Timer_Cal.stop();
    const qint32 col = GM_RuleInfo.stone_col;
    const qint32 left = this->m_clocks.reset_BySelf(col, this->SFRM_TYPE == KQRoomKind::LookOn, GM_RuleInfo);
    this->show_Clock(col, false);
    this->show_Clock(col == 1 ? 2 : 1, true);
    this->Timer_Cal.start();
    this->set_ButtonOpe();
    return left;
}

// Connects the room's buttons. Requests that need an answer pause the game before they are sent;
// the matching answer handler lifts that pause or leaves it until the game ends.
template <class T>
void TKQChessPlayRoomOf<T>::wire_GameButtons()
{
    // The pause set here lasts until do_RecRegRsp calls game_Continue, whether the opponent agrees
    // or not.
    connect(Btn_Regret, &QPushButton::clicked, this, [this] {
        game_Pause();
        set_ButtonOpe();
        sendRoom(T::codes.regApp);
    });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] {
        // AppStdOff_Count goes up only after the player confirms an offer, so a cancelled question
        // costs nothing. At the limit the button is disabled and the player is told why, without
        // anything being sent.
        if (AppStdOff_Count >= KQPlayRoomRules::MaxDrawOffers) {
            Btn_StandOff->setEnabled(false);
            add_GameInfo(lang().MSG_GMRMSTDOFFOVF, true);
            add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(lang().MSG_GMRMSTDOFFOVF)));
            return;
        }
        if (!ask(lang().MSG_ASAPPSTDOFF))
            return;
        game_Pause();
        sendRoom(T::codes.stdOffApp);
        ++AppStdOff_Count;
        set_ButtonOpe();
        add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(KQPlayRoomRules::drawOfferText(lang(), AppStdOff_Count))));
    });
    // The room type is tested before the question, so a watcher is not asked about resigning.
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] {
        if (SFRM_TYPE == KQRoomKind::Play && ask(lang().MSG_ACQSURRD))
            doself_Surrender();
    });
    wire_ReviewButtons();
    connect(ChkBox_AddMark, &QCheckBox::toggled, this, [this](bool on) { Mng_GamePlay->dofp_setAddCharMode(on); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_TrsBoard(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_PaintBoardCod(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { show_StudyDlg(); });
    // Leaving needs a confirmation only while the local user is playing; otherwise the room closes
    // at once.
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        if (is_InPlyGming() && !ask(lang().MSG_QTRMINGMING + QStringLiteral("  ") + lang().MSG_ACQSURE))
            return;
        exit_Room();
    });
}

// ---- information lines --------------------------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::show_GmInfoByRule(const Rule& rule)
{
    add_GameInfo(KQPlayRoomRules::ruleInfoLines(lang(), rule));
    Label_TimeCaps->setText(KQPlayRoomRules::clockCaptions(lang(), rule).join(QLatin1Char('\n')));
}

// Fills one row of the user list. A user not known to the hall (u is null) shows the bare id and
// empty counts. The numbers are also stored as integers, because compared as text "10" would come
// before "9".
template <class T>
void TKQChessPlayRoomOf<T>::fill_UserCounts(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) const
{
    row->setData(0, Qt::UserRole, usid);
    row->setText(0, u ? KQShownText(u->user_nickname, KQNameShownMax) : usid);
    row->setText(1, u ? T::levelText(T::level(*u)) : QString());
    row->setText(2, u ? QString::number(T::wins(*u)) : QString());
    row->setText(3, u ? QString::number(T::fails(*u)) : QString());
    // The sort keys of the level, wins and losses columns (0 for an unknown user).
    row->setData(1, Qt::UserRole, u ? T::level(*u) : 0);
    row->setData(2, Qt::UserRole, u ? T::wins(*u) : 0);
    row->setData(3, Qt::UserRole, u ? T::fails(*u) : 0);
}

template <class T>
QString TKQChessPlayRoomOf<T>::level_Text(const TKQGoUserInfo& u) const
{
    return T::levelText(T::level(u));
}

// ---- negotiation and start ----------------------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::set_ModeWait()
{
    Mng_GamePlay->Mng_Mode = Mng::ModeWait;
    set_ButtonOpe();
}

template <class T>
void TKQChessPlayRoomOf<T>::set_ModeConsult()
{
    Mng_GamePlay->Mng_Mode = Mng::ModeConsult;
    set_ButtonOpe();
}

// The room and the manager each have a GM_RuleInfo; setting both here keeps them in step.
template <class T>
void TKQChessPlayRoomOf<T>::set_GmRule(const Rule& rule)
{
    GM_RuleInfo = rule;
    Mng_GamePlay->GM_RuleInfo = rule;
}

// Ends a negotiation without a game: the local user is a watcher again and the challenger is
// forgotten. The cancel line appears only when the local user did not cancel.
template <class T>
void TKQChessPlayRoomOf<T>::set_GmConsultFalse(bool byself)
{
    SFRM_TYPE = KQRoomKind::LookOn;
    USER_CHALLENGER.clear();
    Mng_GamePlay->Mng_Mode = Mng::ModeWait;
    if (!byself)
        add_GameInfo(lang().MSG_GAMEPLAYCANCEL, true);
    set_ButtonOpe();
}

// Keeps the names and levels as well as showing them, because save_GmQiPu reads these copies and
// so needs no hall entry for a player who has left.
template <class T>
void TKQChessPlayRoomOf<T>::set_PlayerDisplay(const QString& fstnick, qint32 fstlev, const QString& bknick,
                                              qint32 bklev)
{
    fst_nickname_show = fstnick;
    bk_nickname_show = bknick;
    gm_uslv_fst = fstlev;
    gm_uslv_bk = bklev;
    KQSetPlainText(Label_FstName, T::Rules::nameLabel(fstnick, fstlev));
    KQSetPlainText(Label_BlackName, T::Rules::nameLabel(bknick, bklev));
}

// Turns the owner/rival view into the first/second view. With owner A, rival B and ownerIsFirst
// false, gm_usid_fst becomes B and gm_usid_bk becomes A, and nicknames and levels swap the same
// way.
template <class T>
void TKQChessPlayRoomOf<T>::set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsFirst,
                                               qint32 ownlv, qint32 rivlv, const QString& ownnick,
                                               const QString& rivnick)
{
    USER_ROOM = ownerid;
    USER_CHALLENGER = rivalid;
    gm_usid_fst = ownerIsFirst ? ownerid : rivalid;
    gm_usid_bk = ownerIsFirst ? rivalid : ownerid;
    if (ownerIsFirst)
        set_PlayerDisplay(ownnick, ownlv, rivnick, rivlv);
    else
        set_PlayerDisplay(rivnick, rivlv, ownnick, ownlv);
    show_Faces(ownerid, rivalid, ownerIsFirst);
}

// Works out the seats from the local player's colour, so GM_RuleInfo.stone_col, USER_ROOM and
// USER_CHALLENGER must be set first. Nothing changes if the colour is neither 1 nor 2 or the hall
// lacks one of the players.
template <class T>
void TKQChessPlayRoomOf<T>::set_SelfColorShow()
{
    const qint32 col = GM_RuleInfo.stone_col;
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if ((col != 1 && col != 2) || !owner || !rival)
        return;
    const bool localIsOwner = ownId() == USER_ROOM;
    // The value says whether the room owner moves first, and is passed on as such. For a
    // challenger holding colour 2 it is true, since the owner then holds colour 1.
    self_IsFirst = (localIsOwner && col == 1) || (!localIsOwner && col == 2);
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, self_IsFirst, T::level(*owner), T::level(*rival),
                       owner->user_nickname, rival->user_nickname);
}

// Starts a game for a player. GM_RuleInfo must already hold the agreed rule and the local colour,
// because the texts, the seats, the board and the clocks are all derived from it.
template <class T>
void TKQChessPlayRoomOf<T>::set_GmStart()
{
    Pnl_SelfSnd->setVisible(false);
    // A running review is closed before the board is reused for the new game.
    if (Is_Discuss)
        fp_End(false);
    host().set_GmRsting(false);
    Mng_GamePlay->Is_InDiscont = false;
    discont_Stop();
    Is_CanDiscuss = false;
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule(GM_RuleInfo);
    add_GameInfo(T::Rules::startText(lang(), GM_RuleInfo.stone_col), true);
    set_SelfColorShow();
    Is_InGaming = true;
    SFRM_TYPE = KQRoomKind::Play;
    // Take-backs count down from the rule's allowance, while draw offers count up from zero to a
    // fixed maximum.
    Reg_Count = GM_RuleInfo.regt_count;
    AppStdOff_Count = 0;
    gm_ovrst.clear();
    Mng_GamePlay->game_Start(GM_RuleInfo.stone_col);
    m_clocks.set_FromRule(GM_RuleInfo);
    show_Clocks(1);
    Timer_Cal.start();
    Timer_HeatBeat.start();
    set_ButtonOpe();
    show_GameTools();
    set_GmUsPanelLayout();
    set_UserListGMOrder();
    Mng_GamePlay->Manul_Chs.game_result.clear();
    // A new number for each game lets is_NeedRfhStdyDlg tell a study window opened for an earlier
    // game from one that belongs to this game.
    ++Now_QPNumID;
    host().update_FormCaption();
}

// ---- clocks -------------------------------------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::Timer_CalTimer()
{
    // A tick that arrives after the game has ended stops the timer and touches no clock.
    if (!Is_InGaming) {
        Timer_Cal.stop();
        return;
    }
    // Picks the clock that runs. Watchers follow Is_BlackTurn; players combine their colour with
    // Game_Turn. A player with stone_col 2 who is waiting gets colour 1 and own false, so the
    // opponent's time goes down.
    qint32 colour;
    bool own = false;
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        colour = Is_BlackTurn ? 2 : 1;
    } else if (Mng_GamePlay->Game_Turn) {
        colour = GM_RuleInfo.stone_col;
        own = true;
    } else {
        Pnl_SelfSnd->setVisible(false);
        colour = GM_RuleInfo.stone_col == 1 ? 2 : 1;
    }
    const TKQGOSettingInfoDic* set = KQRoomHost()->SETTING_DIC();
    // Spoken sounds need IS_SDPLAY and a setting that does not switch them off; if there are no
    // settings, they count as switched on.
    const bool spoken = IS_SDPLAY && !(set && set->INFO_CLOSESNDSD);
    const TKQPlayClocks::Tick t = m_clocks.tick(colour, own, IS_SDPLAY, spoken);
    TKQGoResourceMIX* res = KQRoomHost()->RES_MIX();
    for (KQRoomClockSound s : t.sounds)
        if (res)
            host().play_Wave(res->*TKQPlayClocks::waveHandle(s));
    // On timeout the last clock state is drawn before the report goes out, and the return skips
    // the countdown display.
    if (t.timeOut) {
        Pnl_SelfSnd->setVisible(false);
        show_Clock(colour, t.active);
        do_SelfTimeOut();
        return;
    }
    // A negative countdown means there is none to show, so the panel is hidden; zero is still
    // displayed.
    if (own && t.countdown >= 0) {
        ShpLabel_SfSndPmt->setText(QString::number(t.countdown));
        Pnl_SelfSnd->setVisible(true);
    } else {
        Pnl_SelfSnd->setVisible(false);
    }
    show_Clock(colour, true);
}

// Pauses the board, stops the ticking and reports the timeout. Is_InGaming stays set here: the
// game ends when the result comes in through do_RecGmOverRst.
template <class T>
void TKQChessPlayRoomOf<T>::do_SelfTimeOut()
{
    Mng_GamePlay->set_GmPause();
    Timer_Cal.stop();
    sendRoom(T::codes.timeOut);
}

// Sends the base time of the local player's own clock. Watchers send nothing, and colour 0 from
// heartbeatColour also ends the call without a message.
template <class T>
void TKQChessPlayRoomOf<T>::Timer_HeatBeatTimer()
{
    if (SFRM_TYPE == KQRoomKind::LookOn || !is_HeatBeat)
        return;
    const qint32 col = KQPlayRoomRules::heartbeatColour(ownId(), gm_usid_fst, gm_usid_bk);
    if (col == 0 || !KQRoomHost())
        return;
    KQRoomHost()->dts_SdHrtBeatWithGmPlay(get_RoomNum(), m_clocks.side(col).base, 1);
}

// ---- take-backs, draw offers, resignation -------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::do_RecRegApp()
{
    // The question stops the answering side's clock as the request stopped the asker's:
    // both screens then show the same times after the answer.
    clock_Pause();
    // The game may end while the question is open, so the clock resumes only if Is_InGaming still
    // holds.
    const bool yes = ask(lang().MSG_GOREGRET);
    if (Is_InGaming)
        clock_Resume();
    // Two steps go back, one move of each side, so the turn stays with the same player: 7 moves
    // become 5. With fewer than two moves on the board nothing is taken back.
    if (yes && Mng_GamePlay->get_HisStoneMVCount() > 1) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
    }
    sendTrs(T::codes.regRsp, {QString::number(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
    set_ButtonOpe();
}

// Handles the answer on the asking side, and first lifts the pause set by Btn_Regret. Only an
// accepted request lowers Reg_Count; a refused one leaves the allowance as it was.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecRegRsp(bool isagree)
{
    game_Continue();
    Mng_GamePlay->Mng_Mode = Mng::ModePlay;
    if (isagree) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
        --Reg_Count;
        add_GameInfo(lang().MSG_GOREGRETYES);
    } else {
        add_GameInfo(lang().MSG_GOREGRETNO);
    }
    set_ButtonOpe();
}

// The watchers' version, told apart by the user id it receives: it announces the request and stops
// the clocks without asking anything.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecRegApp(const QString& usid)
{
    add_GameInfo(KQJoin::about(nickOf(usid), lang().MSG_APPREGRET));
    // The players' clocks wait for the answer; so do the watchers'.
    clock_Pause();
}

// Applies the answer on a watcher's board. The clocks resume either way as long as the game is
// running, and the moves go back only on agreement.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecRegRsp(bool isagree, const QString& usid)
{
    add_GameInfo(KQJoin::about(nickOf(usid), isagree ? lang().MSG_AGREEREGRET : lang().MSG_REFUSEREGRET));
    if (Is_InGaming)
        clock_Resume();
    if (isagree) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
        // The turn is derived again from the number of moves left. An odd count means colour 2 is
        // to move: 5 moves give true, 6 give false.
        Is_BlackTurn = Mng_GamePlay->get_HisStoneMVCount() % 2 == 1;
        // is_NeedRfhStdyDlg has already made sure that the window exists, so the pointer can be
        // used without another test.
        if (is_NeedRfhStdyDlg())
            T::StudyDlg::instanceIfAny()->doRfsh_RegRet();
    }
}

// Asks the local player about the opponent's draw offer with the clocks stopped. Agreement turns
// the clock pause into a full game pause; a refusal restarts the clocks only if the game is still
// running.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecStdOffApp()
{
    clock_Pause();
    const bool yes = ask(lang().MSG_APPSTDOFF);
    if (yes)
        game_Pause();
    else if (Is_InGaming)
        clock_Resume();
    sendTrs(T::codes.stdOffRsp, {QString::number(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
    // Agreed, the game waits for its end; refused, it goes on.
    set_ButtonOpe();
}

// Handles the answer on the offering side. On agreement the pause from Btn_StandOff stays in
// place, because the result still has to arrive through do_RecGmOverRst. On refusal play goes on.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecStdOffRsp(bool isagree)
{
    if (isagree) {
        add_GameInfo(lang().MSG_STDOFFOK);
        return;
    }
    add_GameInfo(lang().MSG_STDOFFNO);
    game_Continue();
    Mng_GamePlay->Mng_Mode = Mng::ModePlay;
    set_ButtonOpe();
}

template <class T>
void TKQChessPlayRoomOf<T>::do_RecStdOffApp(const QString& usid)
{
    add_GameInfo(KQJoin::about(nickOf(usid), lang().CAP_STANDOFF));
    clock_Pause();
}

template <class T>
void TKQChessPlayRoomOf<T>::do_RecStdOffRsp(bool isagree, const QString& usid)
{
    add_GameInfo(KQJoin::about(nickOf(usid), isagree ? lang().MSG_AGREESTDOFF : lang().MSG_REFUSESTDOFF));
    // Agreed, the clocks stay stopped until the game is over.
    if (!isagree && Is_InGaming)
        clock_Resume();
}

// Sends the resignation but sets no result; that comes with the game-over message. The button is
// disabled so that another click does not send the code again.
template <class T>
void TKQChessPlayRoomOf<T>::doself_Surrender()
{
    game_Pause();
    sendRoom(T::codes.surrender);
    Btn_ToLoss->setEnabled(false);
}

// ---- the game over and its record ---------------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::dotm_gmtmoverflow(const QString& usid, const QString&)
{
    // The result is worked out here from usid and the first player's id, then takes the same
    // ending path as a result that was received.
    do_RecGmOverRst(usid, T::Rules::timeOutResult(usid, gm_usid_fst));
}

// Fills qp with the header and the moves of the current board; writing it to a file is left to the
// caller. The result is taken from gm_ovrst, so that must be set before a finished game is saved.
template <class T>
void TKQChessPlayRoomOf<T>::save_GmQiPu(QiPu& qp) const
{
    qp.initial_sgf();
    // The players' levels as the room and the contest records show them.
    qp.set_QiPuAttrInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, fst_nickname_show,
                        T::levelText(gm_uslv_fst), bk_nickname_show, T::levelText(gm_uslv_bk), gm_ovrst, QString());
    qp.set_StepList(&Mng_GamePlay->the_board.play_history.stone_movs);
}

// Closes and saves a game cut off by a lost connection, but only for a user who is one of its two
// players. As Is_InGaming becomes false, a game-over message that arrives later is ignored by
// do_RecGmOverRst.
template <class T>
void TKQChessPlayRoomOf<T>::net_ConnectionLost()
{
    const QString own = ownId();
    if (!is_InPlyGming() || own.isEmpty() || (own != gm_usid_fst && own != gm_usid_bk))
        return;
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    discont_Stop();
    Is_InGaming = false;
    gm_ovrst = lang().ERR_GMCUTOFF;
    save_GmQiPu(Mng_GamePlay->Manul_Chs);
    Mng_GamePlay->Manul_Chs.saveToFile();
}

// Builds the record in a temporary object, which leaves Manul_Chs unchanged and works during a
// game as well as after it.
template <class T>
QString TKQChessPlayRoomOf<T>::get_LastGmQPInfo() const
{
    QiPu qp;
    save_GmQiPu(qp);
    return qp.get_SaveQiPuString();
}

// The common ending for players and watchers: stops timers and board, announces the result, stores
// the record and then releases the diagrams held back during play.
template <class T>
void TKQChessPlayRoomOf<T>::do_RecGmOverRst(const QString&, const QString& result)
{
    // A game the room ended already (a player who stayed away lost on time) is not ended
    // again by the server's game over that follows.
    if (!Is_InGaming)
        return;
    Pnl_SelfSnd->setVisible(false);
    Panel_Bet->setVisible(false);
    bet_Status = 1;
    bet_First.clear();
    bet_All.clear();
    Is_InGaming = false;
    Is_CanDiscuss = false;
    // Stored before save_GmQiPu runs below, which writes it into the record.
    gm_ovrst = result;
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    discont_Stop();
    Mng_GamePlay->game_Over();
    const QString line = Mng_GamePlay->gameOverLine(result);
    add_ChatMsg(host().get_GmRstNtWebMsg(KQHtmlEscape(line)));
    add_GameInfo(line, true);
    const qint32 flash = T::Rules::get_GmOverFlashID(result, localColour());
    if (flash > 0)
        host().showDlg_Flash(flash);
    save_GmQiPu(Mng_GamePlay->Manul_Chs);
    // Only a player's game goes to a file. This test must stay ahead of the next step, which turns
    // everyone but the owner into a watcher.
    if (SFRM_TYPE == KQRoomKind::Play)
        Mng_GamePlay->Manul_Chs.saveToFile();
    if (ownId() != USER_ROOM)
        SFRM_TYPE = KQRoomKind::LookOn;
    set_GmUsPanelLayout();
    set_ButtonOpe();
    // The diagrams held back during the game, in order of arrival.
    for (const TKQZerinSmcDgm& d : std::exchange(List_HdDgm, {}))
        if (List_ShowDgm.add_SmcDgm(&d) == 1)
            add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                                  d.sdgm_note, QString(), false));
    host().update_FormCaption();
    // Emitted last, so receivers find the record filled, the room type settled and the buttons
    // updated.
    Q_EMIT gameOver(result);
}

// ---- disconnection, returns, entries ------------------------------------------------

template <class T>
qint32 TKQChessPlayRoomOf<T>::returnClock() const
{
    // Gives the colour whose clock should run. Colour 2 on its own turn and colour 1 while waiting
    // both give 2; the other two cases give 1.
    const bool black = GM_RuleInfo.stone_col == 2;
    const bool turn = Mng_GamePlay->Game_Turn;
    return (black && turn) || (!black && !turn) ? 2 : 1;
}

// Resumes the game when a player who was away returns, for the opponent and for watchers. The
// returning user takes the owner's or the rival's seat according to usisown. If either seat has no
// hall entry, the room is left.
template <class T>
void TKQChessPlayRoomOf<T>::dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisfst, qint32 fstlftm,
                                                    qint32 bklftm)
{
    const TKQGoUserInfo* back = hallUser(usid);
    if (!back)
        return;
    if (usisown)
        USER_ROOM = usid;
    else
        USER_CHALLENGER = usid;
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    add_user(back);
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, ownisfst, T::level(*owner), T::level(*rival), owner->user_nickname,
                       rival->user_nickname);
    // The clocks are reset to the times given with the return, replacing whatever this side had
    // counted.
    m_clocks.set_FromRemaining(GM_RuleInfo, fstlftm, bklftm);
    if (SFRM_TYPE == KQRoomKind::Play) {
        Mng_GamePlay->Is_InDiscont = false;
        Timer_HeatBeat.start();
        Mng_GamePlay->set_GmContinue();
        Mng_GamePlay->Mng_Mode = Mng::ModePlay;
        set_ButtonOpe();
        show_Clocks(returnClock());
    } else {
        show_Clocks(Is_BlackTurn ? 2 : 1);
    }
    discont_Stop();
    Timer_Cal.start();
    this->bring_WindowToFront();
    const QString text = back->user_nickname + QStringLiteral(" ") + lang().MSG_DISCTCOMBACK;
    // Watchers get a line in the game information; a player gets a message window.
    if (SFRM_TYPE == KQRoomKind::LookOn)
        add_GameInfo(text, true);
    else if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(text, 20);
    set_UserListGMOrder();
}

// Rebuilds the whole room for a local player who returns to a running game. Both players must be
// in the hall, otherwise the room is left before any state changes.
template <class T>
void TKQChessPlayRoomOf<T>::dotm_ReCCmBackToGmSelf(qint32 fstlftm, qint32 bklftm, const QString& ownerid,
                                                   const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                   const Rule& gmrule, const Moves& strec, const QStringList& uslist)
{
    if (!hallUser(ownerid) || !hallUser(rivalid)) {
        exit_Room();
        return;
    }
    USER_ROOM = ownerid;
    USER_CHALLENGER = rivalid;
    add_userList(uslist);
    add_user(host().own_UserInfo());
    GM_RuleInfo = gmrule;
    // The colour in the received rule is replaced by the local player's, worked out from ownisbk
    // and whether the local user is the owner. It must be set before the rule is copied to the
    // manager.
    GM_RuleInfo.stone_col = KQPlayRoomRules::returnColour(ownisbk, ownId() == ownerid);
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule(GM_RuleInfo);
    // Also fills the names and levels that the record further down is built with, so it has to run
    // before ini_QPAllInfoByCtnGm.
    set_SelfColorShow();
    // Draw offers made and take-backs left continue from the given counts, so a return does not
    // renew either allowance.
    AppStdOff_Count = stfcut;
    Reg_Count = regrmct;
    Is_InGaming = true;
    set_RMType_GMPlay();
    Mng_GamePlay->ini_QPAllInfoByCtnGm(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE,
                                       fst_nickname_show, T::levelText(gm_uslv_fst), bk_nickname_show,
                                       T::levelText(gm_uslv_bk), QString(), &strec, GM_RuleInfo.stone_col);
    m_clocks.set_FromRemaining(GM_RuleInfo, fstlftm, bklftm);
    // Comes after the board is rebuilt, because returnClock depends on the manager's Game_Turn.
    show_Clocks(returnClock());
    Timer_Cal.start();
    Timer_HeatBeat.start();
    set_ButtonOpe();
    set_UserListGMOrder();
    show_GameTools();
    set_GmUsPanelLayout();
}

// Sets up a watcher who is already in the room when a game begins. USER_ROOM must be known; the
// rival is whichever of the two ids is not the owner. The board is new, so colour 1 moves first
// and gets the full time of the rule.
template <class T>
void TKQChessPlayRoomOf<T>::ini_RmInfo_BegLkOn(const QString& fstusid, const QString& bkusid, const Rule& rule)
{
    if (Is_Discuss)
        fp_End(false);
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    if (!owner) {
        exit_Room();
        return;
    }
    const bool ownerIsFirst = USER_ROOM == fstusid;
    USER_CHALLENGER = ownerIsFirst ? bkusid : fstusid;
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if (!rival) {
        exit_Room();
        return;
    }
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, ownerIsFirst, T::level(*owner), T::level(*rival),
                       owner->user_nickname, rival->user_nickname);
    set_GmRule(rule);
    show_GmInfoByRule(rule);
    set_RMType_GMLkOn();
    Is_InGaming = true;
    Is_BlackTurn = false;
    gm_ovrst.clear();
    Mng_GamePlay->watch_NewBoard();
    m_clocks.set_FromRule(rule);
    show_Clocks(1);
    Timer_Cal.start();
    set_ButtonOpe();
    set_UserListGMOrder();
    Mng_GamePlay->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
    host().update_FormCaption();
}

// Sets up a watcher who enters during a game. One player in the hall is enough, since names and
// levels come with the call; with neither present the room is left.
template <class T>
void TKQChessPlayRoomOf<T>::ini_RmInfo_SAT(const Rule& rule, const Moves& strec, const QString& rmowner,
                                           const QString& rmrival, const QString& fstnick, const QString& bknick,
                                           qint32 fstlev, qint32 bklev, bool owisfst, qint32 owlftm, qint32 rvlftm,
                                           qint32 moveused)
{
    set_GmRule(rule);
    const bool ownerKnown = hallUser(rmowner) != nullptr, rivalKnown = hallUser(rmrival) != nullptr;
    if (!ownerKnown && !rivalKnown) {
        exit_Room();
        return;
    }
    // Levels and names arrive by seat and are passed on by role. With owisfst false, fstlev 5 and
    // bklev 8, the owner gets 8 and the rival 5.
    set_GmUsRmShowInfo(rmowner, rmrival, owisfst, owisfst ? fstlev : bklev, owisfst ? bklev : fstlev,
                       owisfst ? fstnick : bknick, owisfst ? bknick : fstnick);
    show_GmInfoByRule(rule);
    Mng_GamePlay->ini_QPAllInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, fstnick,
                                QString::number(fstlev), bknick, QString::number(bklev), QString(), &strec);
    set_RMType_GMLkOn();
    Is_InGaming = true;
    // After an odd number of moves colour 2 is to move: 13 moves give true, 12 give false.
    Is_BlackTurn = strec.size() % 2 == 1;
    m_clocks.set_FromRemaining(rule, owisfst ? owlftm : rvlftm, owisfst ? rvlftm : owlftm);
    // The move under way counts from its start, not from the watcher's entry.
    m_clocks.set_MoveUsed(Is_BlackTurn ? 2 : 1, moveused, rule);
    show_Clocks(Is_BlackTurn ? 2 : 1);
    set_ButtonOpe();
    set_UserListGMOrder();
    // With one player absent the ticking is not started; the room goes into its disconnection
    // handling for the missing one.
    if (ownerKnown && rivalKnown)
        Timer_Cal.start();
    else
        dotrs_SOneDisConnect(ownerKnown ? rmrival : rmowner, QString());
}

template <class T>
void TKQChessPlayRoomOf<T>::set_GmOverShowInfo(const QString& fstnick, const QString& bknick, qint32 fstlev,
                                               qint32 bklev, const QString& result)
{
    set_PlayerDisplay(fstnick, fstlev, bknick, bklev);
    gm_ovrst = result;
    QStringList lines = Mng_GamePlay->Manul_Chs.get_QPInfoShowStrList();
    if (lines.size() > 3)
        lines.removeAt(3); // the date line
    // The take-back line goes just before the last line. Six lines become five without the date,
    // and the new one is inserted at index 4. For an empty list qMax keeps the index at 0.
    lines.insert(qMax(0, int(lines.size()) - 1), KQPlayRoomRules::regretLine(lang(), GM_RuleInfo.regt_count));
    add_GameInfo(lines);
}

// Shows a game that was over before the user entered. The owner is replaced only if the given id
// is in the hall, and no clock runs because the game is marked as finished.
template <class T>
void TKQChessPlayRoomOf<T>::ini_RmInfo_OVR(const Rule& rule, const Moves& strec, const QString& fstnick,
                                           const QString& bknick, qint32 fstlevel, qint32 bklevel, const QString& ovrst,
                                           const QString& usownerid)
{
    if (hallUser(usownerid))
        USER_ROOM = usownerid;
    set_GmRule(rule);
    Mng_GamePlay->ini_QPAllInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, fstnick,
                                QString::number(fstlevel), bknick, QString::number(bklevel), ovrst, &strec);
    set_GmOverShowInfo(fstnick, bknick, fstlevel, bklevel, ovrst);
    set_RMType_GMLkOn();
    Is_InGaming = false;
    Timer_Cal.stop();
    set_ButtonOpe();
}

// ---- review -------------------------------------------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::fp_RecCanDs()
{
    // Only the room owner may start a review. A new game and a game's end both clear
    // Is_CanDiscuss, so the permission has to arrive after the result.
    if (ownId() != USER_ROOM)
        return;
    Is_CanDiscuss = true;
    set_ButtonOpe();
    show_GameTools();
}

// ---- the study window and the board diagrams ----------------------------------------

template <class T>
void TKQChessPlayRoomOf<T>::show_StudyDlg()
{
    // After the game the finished record is the game: a review may have stepped the
    // board back, and the board's history alone would lose the later moves.
    QiPu qp;
    // If the finished record holds no moves, the record is built from the board instead.
    if (!Is_InGaming && !Mng_GamePlay->Manul_Chs.stone_id.isEmpty())
        qp.set_QiPuAttrInfo(&Mng_GamePlay->Manul_Chs);
    else
        save_GmQiPu(qp);
    auto* dlg = T::StudyDlg::instance(window());
    dlg->ini_QUInfo(&qp, true);
    dlg->set_RoomNum(get_RoomNum());
    dlg->set_CanSdDgm(is_CanChatMsg);
    // The game number and the room number stored on the window are what is_NeedRfhStdyDlg compares
    // later.
    dlg->Now_QPNumID = Now_QPNumID;
    dlg->setProperty("kq_room", get_RoomNum());
    show_Centred(dlg);
}

// True only for a visible study window that shows this room's current game. If it was opened for
// game 3 and the room is now at 4, the answer is false, and a take-back leaves the older game on
// display alone.
template <class T>
bool TKQChessPlayRoomOf<T>::is_NeedRfhStdyDlg() const
{
    auto* dlg = T::StudyDlg::instanceIfAny();
    return dlg && dlg->isVisible() && dlg->property("kq_room").toInt() == get_RoomNum() &&
           dlg->Now_QPNumID == Now_QPNumID;
}

// Opens a diagram from the shown list; an unknown id does nothing. Diagrams held back during a
// game can be found here once do_RecGmOverRst has moved them to that list.
template <class T>
void TKQChessPlayRoomOf<T>::Show_UsScmDgmDlg(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid);
    if (!d)
        return;
    auto* dlg = T::StudyDlg::instance(window());
    dlg->ini_QUInfo(d);
    dlg->set_RoomNum(get_RoomNum());
    dlg->set_CanSdDgm(is_CanChatMsg);
    show_Centred(dlg);
}
