/*
 * Connects a play room with its counting, re-game and watch controllers. Room calls come in
 * through TKQGoPlayRoomParts and go on to a controller, which acts on the shared board manager and
 * calls back through Host to reach the room's widgets, clocks and senders. Watch steps are
 * wrapped: three state fields are copied from the room into the controller before the step and
 * back after it. The bet windows need no controller and are created when first asked for.
 * KQInstallGoPlayRoomParts has to run before a room is made for that room to get these parts.
 */
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "controls/CKQPlainText.h"

#include "core/CKQGoUserInfo.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The three controllers' hosts over the room's operations.
class TKQGoPlayRoomParts::Host : public IKQGoCountingHost, public IKQGoReGameHost, public IKQGoWatchHost
{
public:
    // Runs while the parts are still being constructed, so it may store the references but must
    // not use any member of p yet.
    Host(TFramePlayGoRoom& room, TKQGoPlayRoomParts& parts) : r(room), p(parts) {}

    // ---- texts ----
    const TKQGOLangDic& LANG_DIC() const override { return r.lang(); }
    bool is_ChineseApp() const override { return texts().is_ChineseApp(); }
    QString get_ChnScoreStr(double score) const override { return texts().get_ChnScoreStr(score); }
    QString get_YieldInfoStr(int yield) const override { return texts().get_YieldInfoStr(yield); }

    // ---- what all three share ----
    // The controllers put the room number first.
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { r.playHost().do_SendTrs(trs, texts); }
    void add_InfoLine(const QString& line) override { r.add_GameInfo(line); }
    void add_InfoEntry(const QStringList& lines) override { r.add_GameInfo(lines); }
    void set_ClockTimer(bool on) override { on ? r.start_ClockTimer() : r.stop_ClockTimer(); }
    // Waiting acts on Timer_Cal directly with pause and resume, whereas set_ClockTimer goes
    // through the room's own start and stop.
    void set_ClockWaiting(bool waiting) override { waiting ? r.Timer_Cal.pause() : r.Timer_Cal.resume(); }
    void set_ButtonOpe() override { r.set_ButtonOpe(); }
    TKQGoRoomSeats seats() const override
    {
        // An empty seat leaves its id and nickname as empty strings, so a caller can ask for the
        // seats before a challenger has sat down.
        TKQGoRoomSeats s;
        if (r.USER_ROOM) {
            s.ownerId = r.USER_ROOM->user_id;
            s.ownerNick = r.USER_ROOM->user_nickname;
        }
        if (r.USER_CHALLENGER) {
            s.challengerId = r.USER_CHALLENGER->user_id;
            s.challengerNick = r.USER_CHALLENGER->user_nickname;
        }
        s.localIsOwner = r.is_LocalOwner();
        return s;
    }
    QString hall_Nickname(const QString& usid) const override
    {
        // The own record is tried first, then the list of all users. An id found in neither gives
        // an empty string, not an error.
        const TKQGoUserInfo* own = r.playHost().own_UserInfo();
        if (own && own->user_id == usid)
            return own->user_nickname;
        const TKQGoUserInfo* u = r.playHost().get_UserInfo_InAll(usid);
        return u ? u->user_nickname : QString();
    }

    // ---- counting ----
    void show_Message(const QString& text) override
    {
        // Without a main window the message is dropped silently.
        if (KQRoomHost())
            KQRoomHost()->Show_KQFMsgDlg(text, 20);
    }
    int ask_Question(const QString& caption, const QString& text) override
    {
        // The main window's question box has no caption line of its own.
        return r.ask(KQGoQuestionText(caption, text));
    }
    void set_GamePause() override { r.set_GamePause(); }
    void set_GameContinue() override { r.set_GameContinue(); }
    void set_GameOver(int desc, int winflag, const QString& winscore) override
    {
        r.set_GameOver(desc, winflag, winscore);
    }

    // ---- re-game and review ----
    void add_ChatMsg(const QString& html) override { r.add_ChatMsg(html); }
    void clear_Challenger() override { r.clear_Challenger(); }
    void set_GameStart() override { r.set_GameStart(); }
    void set_PanelBtmSkin() override { r.set_PanelBtmSkin(); }
    void refresh_Title() override { r.playHost().update_FormCaption(); }
    void show_ReviewHolder(const QString& nick) override
    {
        // Is_DiscussOwner of the manager must already have its new value when this is called,
        // because it decides below whether the local user gets the tools.
        p.Review_Holder = nick;
        KQSetPlainText(r.Label_ChgUsNick, nick);
        // The user who takes control gets the tools, also a watcher whose strip was hidden.
        if (r.manager().Is_DiscussOwner && !r.Panel_Bottom->isVisibleTo(&r)) {
            // isVisibleTo asks whether the strip would show if the room did, so a strip in a room
            // that is itself hidden is not mistaken for a hidden strip. The strip is only ever
            // opened here; losing control does not close it.
            r.Panel_Bottom->setVisible(true);
            r.set_PanelBtmSkin();
        }
        r.playHost().update_FormCaption();
    }
    QString own_Nickname() const override
    {
        const TKQGoUserInfo* own = r.playHost().own_UserInfo();
        return own ? own->user_nickname : QString();
    }
    QString own_UserId() const override { return r.own_UserId(); }

    // ---- watching ----
    void set_SideClock(int stcol, int bstime, int secct) override
    {
        // Colour 1 is Black, any other value White. set_Time also refills the running period of
        // both sides, so both clocks are shown again afterwards.
        r.clocks().set_Time(stcol == 1, bstime, secct);
        r.show_Clocks();
    }
    void set_PeriodLength(int secs) override { r.clocks().set_Period(secs); }
    void reset_PeriodSeconds() override
    {
        r.clocks().restart_Periods();
        r.show_Clocks();
    }
    void show_Captures(int blackEat, int whiteEat) override
    {
        r.Label_BlackEAT->setText(QString::number(blackEat));
        r.Label_WhiteEat->setText(QString::number(whiteEat));
    }
    bool room_SoundsOn() const override { return r.IS_SDPLAY; }
    void set_RoomSounds(bool on) override { r.IS_SDPLAY = on; }
    void play_StartSound() override
    {
        if (r.res())
            r.play_Wave(r.res()->WAVEHANDLE_GMBEGIN);
    }
    // The main window's study window, while it follows this room's game.
    void study_Step(int x, int y, int col) override
    {
        // The study window is looked up for each step, as it may be closed or stop following
        // between two moves; with none there is nothing to do.
        if (TDialogGameLookOn* dlg = r.get_FollowingStudyDlg())
            dlg->doRfsh_GoStep(x, y, col);
    }
    void study_RegRet() override
    {
        if (TDialogGameLookOn* dlg = r.get_FollowingStudyDlg())
            dlg->doRfsh_RegRet();
    }
    // The watch controller is given just the manager and this host, so this call is its way to end
    // a review that the re-game controller keeps.
    void review_Off() override { p.m_reGame.set_ToDiscuss(false); }
    void on_WatchStart() override
    {
        // The rule lines are read from the manager, so the game's rule has to be set there before
        // the watch start is reported.
        r.add_GameInfo(KQGoPlayTexts::get_GameRuleInfoStrs(r.lang(), *r.manager().Game_Rule));
        // Must be emptied before the caption is updated at the end, or the title could still carry
        // the result of the previous game.
        r.LastResultText.clear();
        r.show_TimeLabels();
        // A watcher has no use for the players' strip.
        r.Panel_Bottom->setVisible(r.get_RoomType() != KQRoomKind::LookOn);
        r.set_ButtonOpe();
        r.playHost().update_FormCaption();
    }
    void on_WatchEnd(int flash, const QString& result) override
    {
        r.Panel_Bet->setVisible(false);
        r.Timer_DisCt.stop();
        r.ShpLabel_DisCont->setVisible(false);
        // Zero or a negative value means that no flash is shown; the rest of the ending runs all
        // the same.
        if (flash > 0)
            r.playHost().showDlg_Flash(flash);
        r.refresh_UsScmDgm();
        // The title shows the result, as the players' titles do.
        r.LastResultText =
            TKQGoSGFInfo::get_GMResultString(r.lang(), result, r.manager().Game_Rule->game_rule == 1 ? 1 : 2);
        // The file gets the raw result string, while the title uses the translated text stored
        // just above. That text has to be in place before the caption update below.
        r.set_SaveSGFFile(result, false);
        r.set_ButtonOpe();
        r.playHost().update_FormCaption();
    }
    void show_Players(const QString& bkuser) override
    {
        // Nicknames and levels are needed from both seats, so nothing is shown until both are
        // taken.
        if (!r.USER_ROOM || !r.USER_CHALLENGER)
            return;
        // Any id other than the owner's makes the challenger Black. The call below passes the ids
        // in seat order but nicknames and levels in colour order, and ownerBlack tells how the two
        // orders relate.
        const bool ownerBlack = bkuser == r.USER_ROOM->user_id;
        const TKQGoUserInfo* bk = ownerBlack ? r.USER_ROOM : r.USER_CHALLENGER;
        const TKQGoUserInfo* wt = ownerBlack ? r.USER_CHALLENGER : r.USER_ROOM;
        r.set_GmUsRmShowInfo(r.USER_ROOM->user_id, r.USER_CHALLENGER->user_id, bk->user_nickname, wt->user_nickname,
                             bk->user_level, wt->user_level, ownerBlack);
    }
    void exit_Room() override { r.exit_Room(); }
    QString black_Nick() const override { return r.bk_nickname_show; }

private:
    // Built anew for each call from the room's current language texts, so no copy has to be kept
    // up to date.
    KQGoPlayTexts::TKQGoLangRuleTexts texts() const { return KQGoPlayTexts::TKQGoLangRuleTexts(r.lang()); }

    TFramePlayGoRoom& r;
    TKQGoPlayRoomParts& p;
};

// The controllers take the raw host pointer, so m_host must exist before them. The order of the
// members in the class decides this, not the order of this list: moving m_host below the
// controllers would hand them a pointer that is not set yet. The same order destroys the
// controllers before the host they point to. The room's manager must exist already, too.
TKQGoPlayRoomParts::TKQGoPlayRoomParts(TFramePlayGoRoom& room, IKQMoneyDlgHost* money)
    : m_room(room)
    , m_money(money)
    , m_host(std::make_unique<Host>(room, *this))
    , m_counting(&room.manager(), m_host.get())
    , m_reGame(&room.manager(), m_host.get())
    , m_watch(&room.manager(), m_host.get())
{}

// Defined here because Host and the two bet windows are only declared in the header, and
// unique_ptr needs the complete types to delete them.
TKQGoPlayRoomParts::~TKQGoPlayRoomParts() = default;

// The room's values win at the start of a step: whatever the controller held in these three fields
// is replaced. A new state field shared by both sides must be added here and in push_Watch.
void TKQGoPlayRoomParts::pull_Watch()
{
    m_watch.LK_GMING = m_room.LK_GMING;
    m_watch.is_LkOnInGming = m_room.is_LkOnInGming_;
    m_watch.Now_QPNumID = m_room.Now_QPNumID;
}

// The controller's values win at the end of a step. A change that a host callback makes to one of
// these room fields during the step is overwritten here.
void TKQGoPlayRoomParts::push_Watch()
{
    m_room.LK_GMING = m_watch.LK_GMING;
    m_room.is_LkOnInGming_ = m_watch.is_LkOnInGming;
    m_room.Now_QPNumID = m_watch.Now_QPNumID;
}

// ---- counting ----

void TKQGoPlayRoomParts::game_to_AppCalc(TFramePlayGoRoom&)
{
    // The room passed to these calls is the one given to the constructor, so the controller
    // already works on its manager and the argument is not needed.
    m_counting.game_to_AppCalc();
}
void TKQGoPlayRoomParts::game_ShowReqCalc(TFramePlayGoRoom&)
{
    m_counting.game_ShowReqCalc();
}
void TKQGoPlayRoomParts::game_setAppCalc(TFramePlayGoRoom&, bool isagree)
{
    m_counting.game_setAppCalc(isagree);
}
void TKQGoPlayRoomParts::net_StoneMarkDead(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col)
{
    m_counting.net_StoneMarkDead(x, y, col);
}
void TKQGoPlayRoomParts::net_StoneMarkDBAlive(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col)
{
    m_counting.net_StoneMarkDBAlive(x, y, col);
}
void TKQGoPlayRoomParts::game_to_AppCalcOver(TFramePlayGoRoom&)
{
    m_counting.game_to_AppCalcOver();
}
void TKQGoPlayRoomParts::game_to_AppCancelCalc(TFramePlayGoRoom&)
{
    m_counting.game_to_AppCancelCalc();
}
void TKQGoPlayRoomParts::game_ShowCalcOver(TFramePlayGoRoom&)
{
    m_counting.game_ShowCalcOver();
}
void TKQGoPlayRoomParts::game_ShowCalcResult(TFramePlayGoRoom&, const QString& winner, const QString& score)
{
    m_counting.game_ShowCalcResult(winner, score);
}
void TKQGoPlayRoomParts::game_ShowAgreeCalc(TFramePlayGoRoom&)
{
    m_counting.game_ShowAgreeCalc();
}
void TKQGoPlayRoomParts::game_ShowCancelCalc(TFramePlayGoRoom&)
{
    m_counting.game_ShowCancelCalc();
}
void TKQGoPlayRoomParts::show_CalcDetails(TFramePlayGoRoom&)
{
    // Showing the details takes the same controller entry as a changed stone; there is no separate
    // call for it here.
    m_counting.stone_Changed();
}
void TKQGoPlayRoomParts::game_DoCancelCalc(TFramePlayGoRoom&)
{
    m_counting.game_DoCancelCalc();
}
void TKQGoPlayRoomParts::game_Started(TFramePlayGoRoom&)
{
    // Resets the counting controller alone; the re-game and watch controllers keep their state.
    m_counting.reset();
}

// ---- watching ----

void TKQGoPlayRoomParts::net_LkOnGoStone(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col)
{
    // Capturing by reference is fine since watching runs the function before it returns. The same
    // holds for the other steps below.
    watching([&](TKQGoRoomWatch& w) { w.net_LkOnGoStone(x, y, col); });
}

void TKQGoPlayRoomParts::net_LkOnPassOne(TFramePlayGoRoom& room)
{
    // The pass is the side to move's, with the time its clock shows.
    const bool black = room.manager().Is_BlackTurn;
    // The message names no user, so the id is found through the nickname shown for the side to
    // move. If Black is to move and that name is the challenger's, usid becomes the challenger's
    // id; a name matching neither seat gives an empty id.
    const QString nick = black ? room.bk_nickname_show : room.wt_nickname_show;
    const TKQGoRoomSeats s = m_host->seats();
    const QString usid = nick == s.ownerNick ? s.ownerId : nick == s.challengerNick ? s.challengerId : QString();
    // The clock is read without being changed: in byo-yomi with three periods left, base is below
    // 0 and ct is 3.
    const TKQGoPlayClocks::Side& c = room.clocks().side(black);
    watching([&](TKQGoRoomWatch& w) { w.net_LkOnGoPass(usid, c.base, c.ct); });
}

void TKQGoPlayRoomParts::net_LkOnRecGmNotValid(TFramePlayGoRoom&)
{
    watching([](TKQGoRoomWatch& w) { w.net_LkGmOverNotValid(); });
}

void TKQGoPlayRoomParts::dotm_LkOnGmTmOverflow(TFramePlayGoRoom& room, const QString& usnick)
{
    // usnick is the player whose time ran out, so Black has won when the name shown for Black is a
    // different one. An empty Black name counts as a loss for Black.
    const bool blackWon = !room.bk_nickname_show.isEmpty() && room.bk_nickname_show != usnick;
    room.add_GameInfo(blackWon ? room.lang().MSG_BLACKTIMERWIN : room.lang().MSG_BLACKTIMERLOSS);
    watching([&](TKQGoRoomWatch& w) { w.net_LkOnGmTimeOver(blackWon); });
}

void TKQGoPlayRoomParts::dotm_LkOnGmFail(TFramePlayGoRoom& room)
{
    room.add_GameInfo(room.lang().MSG_DISCTDOUBLOSE);
    watching([](TKQGoRoomWatch& w) { w.net_LkOnGmOver(-1); });
}

void TKQGoPlayRoomParts::net_LkOnGMNTMngLoss(TFramePlayGoRoom&, qint32 resid)
{
    watching([&](TKQGoRoomWatch& w) { w.net_LkOnGMNTMngLoss(resid); });
}

void TKQGoPlayRoomParts::set_LKIniInfo(TFramePlayGoRoom& room, const TKQGOGameRuleInfo& gmrule,
                                       const QList<TKQGoStone>& strec, const QStringList& uslist)
{
    // The kind of room decides how much of the controller's state is taken over after the replay.
    const bool watch = room.get_RoomType() == KQRoomKind::LookOn;
    pull_Watch();
    m_watch.set_LKIniInfo(gmrule, strec);
    if (watch) {
        // In a watch room all three fields follow the controller. In a play room just Now_QPNumID
        // does, so the room's LK_GMING and is_LkOnInGming_ keep the values they had before.
        push_Watch();
    } else {
        // The own game goes on: the room plays it, nobody watches it.
        m_room.Now_QPNumID = m_watch.Now_QPNumID;
    }
    room.add_userList(uslist);
}

// ---- re-game and review ----

void TKQGoPlayRoomParts::dotrs_RecQueryReGame(TFramePlayGoRoom&, qint32 regmstus)
{
    m_reGame.dotrs_RecQueryReGame(regmstus);
}
void TKQGoPlayRoomParts::dotrs_RecRspReGame(TFramePlayGoRoom&, bool isagree)
{
    m_reGame.dotrs_RecRspReGame(isagree);
}
void TKQGoPlayRoomParts::dotrs_RecReGm(TFramePlayGoRoom&)
{
    m_reGame.set_GameReAgain();
}
void TKQGoPlayRoomParts::dotrs_RecReGm_LKON(TFramePlayGoRoom&, const QString& blackuser)
{
    watching([&](TKQGoRoomWatch& w) { w.dotrs_RecReGm_LKON(blackuser); });
}
void TKQGoPlayRoomParts::set_ToDiscuss(TFramePlayGoRoom&, bool isdiscuss)
{
    m_reGame.set_ToDiscuss(isdiscuss);
}
void TKQGoPlayRoomParts::set_IsCanDiscuss(TFramePlayGoRoom&, bool iscan)
{
    m_reGame.set_IsCanDiscuss(iscan);
}
void TKQGoPlayRoomParts::set_DiscussButtons(TFramePlayGoRoom& room)
{
    // The button states are worked out by the controller from its own state, so this has to run
    // again after each act that changes it.
    const TKQGoRoomReGame::Buttons b = m_reGame.buttons();
    room.show_ReviewButtons(b);
    (m_reGame.First_Black ? room.Rbt_BKFirst : room.Rbt_WTFirst)->setChecked(true);
    // Outside a review the three view buttons below are left as they are, neither enabled nor
    // disabled.
    if (!m_reGame.Is_Discuss)
        return;
    for (QPushButton* t : {room.Btn_RStudy, room.Btn_RShowNum, room.Btn_ROrbit})
        t->setEnabled(b.viewTools);
}

void TKQGoPlayRoomParts::review_Act(TFramePlayGoRoom& room, ReviewAct act)
{
    // Acts that end in break fall through to set_DiscussButtons, while those that return leave the
    // buttons to the controller's step. A new act has to choose between the two.
    switch (act) {
    case ReviewAct::Begin:
    case ReviewAct::End:
        // Beginning and ending the review is for the local owner; from anyone else the act is
        // ignored without a message.
        if (room.is_LocalOwner())
            m_reGame.set_ToDiscuss(act == ReviewAct::Begin);
        return;
    case ReviewAct::TakeBack:
        // Taking control back also needs a review in progress, since the owner may press this
        // outside one.
        if (room.is_LocalOwner() && m_reGame.Is_Discuss)
            m_reGame.Btn_RecPowerClick();
        return;
    case ReviewAct::Study:
        m_reGame.Btn_StudyClick();
        return;
    case ReviewAct::Restore:
        m_reGame.Btn_RestoreClick();
        return;
    case ReviewAct::MarkAlternate:
    case ReviewAct::MarkBlack:
    case ReviewAct::MarkWhite:
    case ReviewAct::MarkNumber:
    case ReviewAct::MarkLetter:
        // The tool number is the distance from MarkAlternate, which itself gives 0; an act
        // declared two places after it gives 2. The mark acts must therefore stay together in
        // ReviewAct, in the order of the controller's tools.
        m_reGame.markTool(int(act) - int(ReviewAct::MarkAlternate));
        break;
    case ReviewAct::BlackFirst:
    case ReviewAct::WhiteFirst:
        m_reGame.set_FirstMover(act == ReviewAct::BlackFirst);
        break;
    }
    set_DiscussButtons(room);
}
bool TKQGoPlayRoomParts::is_Discussing(const TFramePlayGoRoom&) const
{
    return m_reGame.Is_Discuss;
}
void TKQGoPlayRoomParts::give_DiscussPower(TFramePlayGoRoom&, const QString& usid)
{
    m_reGame.fupan_NtSdToSendPower(usid);
}

// ---- bets ----

namespace {
// The main window centres the bet windows on the work area (modeless).
void showCentred(QWidget* dlg)
{
    // Without a main window the dialog is still shown, just not centred.
    if (KQRoomHost())
        KQRoomHost()->showDlg_InCenter(dlg);
    else
        dlg->show();
    dlg->raise();
}
} // namespace

void TKQGoPlayRoomParts::show_ToBetDlg(TFramePlayGoRoom& room)
{
    if (!m_money)
        return;
    if (!m_betDlg)
        m_betDlg = std::make_unique<TDlgToBet>(m_money);
    // An open window is only brought to the front. Filling it again would replace what the user
    // may have entered.
    if (m_betDlg->isVisible()) {
        m_betDlg->raise();
        return;
    }
    m_betDlg->ini_BetInfo(room.get_RoomNum(), 0, room.zrrmbet_mny, room.bk_nickname_show, room.wt_nickname_show);
    showCentred(m_betDlg.get());
}

void TKQGoPlayRoomParts::show_BetInfoDlg(TFramePlayGoRoom& room, const QString& selfbetfst, const QString& selfbetsct)
{
    if (!m_money)
        return;
    if (!m_betInfoDlg)
        m_betInfoDlg = std::make_unique<TDlgBetInfo>(m_money);
    // Unlike the betting window, this one is filled on each call even while open, so it takes over
    // the current totals and the user's own bets.
    m_betInfoDlg->ini_BetInfo(room.get_RoomNum(), 0, room.zrrmbet_mny, room.bk_nickname_show, room.wt_nickname_show,
                              room.zrrmbet_all, room.zrrmbet_fst, selfbetfst, selfbetsct);
    showCentred(m_betInfoDlg.get());
}

// ---- installing ----

void KQInstallGoPlayRoomParts(IKQMoneyDlgHost* money)
{
    // The pointer is copied into the maker and handed to each room made later, so the object
    // behind it must outlive those rooms. A null pointer is allowed and keeps both bet windows
    // shut.
    TFramePlayGoRoom::set_PartsMaker([money](TFramePlayGoRoom& room) -> std::unique_ptr<IKQGoPlayRoomParts> {
        return std::make_unique<TKQGoPlayRoomParts>(room, money);
    });
}

TKQGoPlayRoomParts* KQGoPlayRoomParts(TKQGoFrameInterface* frame)
{
    // dynamic_cast turns a null frame into null, and the second cast does the same for a room
    // without parts, so callers have just one result to test.
    auto* room = dynamic_cast<TFramePlayGoRoom*>(frame);
    return room ? dynamic_cast<TKQGoPlayRoomParts*>(room->parts()) : nullptr;
}
