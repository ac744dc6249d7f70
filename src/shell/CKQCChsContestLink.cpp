/*
 * Routes the messages of Chinese-chess contest games to the room with their number and answers
 * what a room asks of the main window. A game message finds its room through room(), and one for a
 * number without such a room is dropped or reported back as false. Only the two messages that
 * carry a whole game create rooms: open_Room() finds or makes the room, the message fills it, and
 * front() then brings it up. The class holds no state besides the reference to the main form, so
 * tabs, contest windows, hall and contest lists are looked up afresh on each call.
 */
#include "shell/CKQCChsContestLink.h"

#include "ccroom/CDlgCChsQPStudy.h"
#include "ccroom/CDlgCtGmFullScrCC.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRGameTexts.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQWordShield.h"
#include "roomkit/CDlgBetInfo.h"
#include "roomkit/CDlgToBet.h"
#include "roomkit/CKQNotAvailable.h"
#include "shell/CKQChatSend.h"
#include "shell/CKQContestLink.h"
#include "shell/CKQDbScrLink.h"
#include "shell/CKQGameFlowRules.h"
#include "shell/CKQGoGameFlow.h"
#include "shell/CKQGoRoomLink.h"
#include "shell/CKQZRMForm.h"

#include <exception>

// The checks run from strongest to weakest: an onlooker and kind 7 get a tab before the custom
// flag is looked at, so kind 7 with a custom flag of true still gives false. For a player's game
// of another kind, a flag of false gives a tab, and true or no flag gives full screen.
bool KQCChsContest::opensFullScreen(bool selfPlays, qint32 contestKind, std::optional<bool> customFullScreen)
{
    if (!selfPlays || contestKind == 7)
        return false;
    return customFullScreen.value_or(true);
}

// Null means either that nothing is open under the number or that another kind of room is;
// open_Room() tells the two apart. Callers must check the result before each use.
TFmCCZRCntGmRm* TKQCChsContestLink::room(qint32 rmid) const
{
    // The cast yields null both for a missing frame and for a frame of another kind, so both cases
    // go on to the contest windows.
    auto* r = dynamic_cast<TFmCCZRCntGmRm*>(m_form.get_RoomFrame(rmid, nullptr));
    if (!r)
        if (TDlgCtGmFullScrInterface* d = m_form.CtGmDlg_List().get_OneDlg(rmid))
            r = dynamic_cast<TFmCCZRCntGmRm*>(d->get_GmRmFrame());
    return r;
}

// Gathers the three inputs of opensFullScreen() from the own user, the contest lists and the game
// id.
bool TKQCChsContestLink::wantsFullScreen(const QString& us1id, const QString& us2id, const QString& gmid) const
{
    const QString me = m_form.get_OwnUserId();
    // An empty own id is ruled out first, since it would equal an empty player id and make an
    // onlooker count as a player.
    const bool plays = !me.isEmpty() && (me == us1id || me == us2id);
    // Stays empty when there is no contest link, the game or its contest is not in the lists, or
    // the contest is not custom. The rule then falls back to its default, full screen.
    std::optional<bool> custom;
    if (TKQContestLink* c = m_form.ContestLink()) {
        const TKQZRCntListMng& lists = c->model().ZRCnt_Mng.cntlistmng;
        if (TKQZRGameInfo* g = lists.get_GameInfo(gmid))
            if (TKQZRContestInfo* cnt = lists.get_ContestInfo(g->zrgm_cntseqid); cnt && cnt->zrcnt_IsCsmCnt)
                custom = cnt->zrcnt_isfullscreen;
    }
    // The kind comes from the game id itself, so it is known even when the lists do not hold the
    // game.
    return KQCChsContest::opensFullScreen(plays, TKQZRGameInfo::get_GmCntType(gmid), custom);
}

// Gives the open room, a new one, or null when the number is taken by another kind of room.
// created and dlg tell front() what was made; dlg is set only for a new full-screen window.
// fullScreen matters only for a new room: one already open stays where it is.
TFmCCZRCntGmRm* TKQCChsContestLink::open_Room(qint32 rmid, const QString& gmid, bool fullScreen, bool& created,
                                              TDlgCtGmFullScrCC*& dlg)
{
    // Both are reset before the first return, so the caller never reads values left from before
    // the call.
    created = false;
    dlg = nullptr;
    if (TFmCCZRCntGmRm* r = room(rmid))
        return r;
    // room() has found no contest room here, so whatever holds the number is of another kind.
    // Opening a second room would leave two under one number, and messages are routed by that
    // number.
    if (m_form.get_RoomFrame(rmid, nullptr) || m_form.CtGmDlg_List().get_OneDlg(rmid)) {
        qInfo("contest room %d: the room number is open as another room", rmid);
        return nullptr;
    }
    created = true;
    if (fullScreen) {
        dlg = new TDlgCtGmFullScrCC(rmid, m_form.sendPort(), this);
        dlg->set_RoomNum(rmid);
        dlg->set_RoomCtGmId(gmid);
        // From here on room() can reach the new room by its number through the window list, as the
        // game's later messages need.
        m_form.CtGmDlg_List().add_Dlg(dlg);
        return dlg->room();
    }
    auto* r = new TFmCCZRCntGmRm(rmid, m_form.sendPort(), this);
    // replace() changes the string it is called on, so it works on a copy and the dictionary keeps
    // its %1% for the next room. For room 12 the mark becomes 12.
    m_form.add_RoomTab(
        r, QString(m_form.LANG_DIC().ZRGM_RMTIT_ALLSMP).replace(QStringLiteral("%1%"), QString::number(rmid)));
    return r;
}

// Called after the room is filled, so a new one appears with its game in it. A room that was
// already open has created false and dlg null: it is neither raised nor activated, and only its
// button position is set.
void TKQCChsContestLink::front(TFmCCZRCntGmRm* r, bool created, TDlgCtGmFullScrCC* dlg)
{
    if (dlg) {
        dlg->upd_AllDlgTitle(m_form.get_AppTitlePreStr());
        dlg->show();
        dlg->raise();
    } else if (created) {
        m_form.GoRooms()->activate_RoomTab(r);
    }
    r->set_BdSmBtnPos(true);
}

void TKQCChsContestLink::dRec_ZRGm_GmRmNotSt(qint32 rmid, const QString& cntid, const QString& gmid,
                                             const QString& us1id, const QString& us1nick, qint32 us1lev,
                                             qint32 us1score, const QString& us2id, const QString& us2nick,
                                             qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm, bool isneedag,
                                             const QStringList& uslist)
{
    bool created = false;
    TDlgCtGmFullScrCC* dlg = nullptr;
    TFmCCZRCntGmRm* r = open_Room(rmid, gmid, wantsFullScreen(us1id, us2id, gmid), created, dlg);
    if (!r)
        return;
    r->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                         iaaddgm, isneedag, uslist);
    front(r, created, dlg);
    // Only the second player of a game that needs consent is asked; the first player and onlookers
    // are done once the room is up.
    if (!isneedag || us2id != m_form.get_OwnUserId())
        return;
    TKQGoRoomLink* rooms = m_form.GoRooms();
    // The ids are captured by value because the answer may come after this call has returned and
    // its reference parameters are gone. The room is not captured but looked up again by number.
    rooms->ask_DoubleScoreGame(us1nick, us1score, [this, rooms, rmid, cntid, gmid](bool agree) {
        // A room closed while the user was answering has nothing left to agree to.
        if (!room(rmid))
            return;
        // The answer is sent for yes and no alike; a refusal also records the game as over and
        // closes the room.
        rooms->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
        if (!agree) {
            rooms->rec_SelfDBScrCntOver(cntid, gmid);
            m_form.post_CloseRoom(rmid, true);
        }
    });
}

void TKQCChsContestLink::dts_GoZRGm_CmStRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                           const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                           bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm,
                                           qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct,
                                           qint32 actvus, qint32 gmstus, qint32 gmwiner, const QString& winscr,
                                           bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                                           const MoveList& strec, const QStringList& uslist)
{
    bool created = false;
    TDlgCtGmFullScrCC* dlg = nullptr;
    // A game in any other state than Playing opens on a tab, even for its own player, and the
    // contest lists are then not consulted. If the room is already open, the value has no effect.
    const bool full = gmstus == TFmCCZRCntGmRm::Playing && wantsFullScreen(us1id, us2id, gmid);
    TFmCCZRCntGmRm* r = open_Room(rmid, gmid, full, created, dlg);
    if (!r)
        return;
    r->dts_RecIniGmPlayRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                          us1isfst, us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct,
                          actvus, gmstus, gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, strec, uslist);
    front(r, created, dlg);
}

void TKQCChsContestLink::recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst)
{
    // The points are split into from x, y and to x, y, and the time left moves to the end of the
    // arguments.
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), lefttime);
}

void TKQCChsContestLink::dts_CCZRGm_RecStdOff(qint32 rmid, const QString& usid)
{
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_RecStdOff(usid);
}

void TKQCChsContestLink::dts_CCZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree)
{
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_RecRspStdOff(usid, isagree);
}

void TKQCChsContestLink::dts_CCZRGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr)
{
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_GameOver(winner, winscr);
}

void TKQCChsContestLink::dts_CCZRGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                                   qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                                                   qint32 actvus)
{
    TFmCCZRCntGmRm* r = room(rmid);
    if (!r)
        return;
    r->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    // A room on a tab comes to the front; one in its own window keeps the tabs as they are.
    int idx = -1;
    // idx stays -1 unless the lookup sets it, and the comparison with r makes sure the frame on
    // the tab is this very room. Index 0 is left out too.
    if (m_form.get_RoomFrame(rmid, &idx) == r && idx > 0)
        m_form.GoRooms()->activate_RoomTab(r);
}

// The result says whether the room is of this kind, not whether the disconnection was shown: it is
// true even after a caught exception.
bool TKQCChsContestLink::disconnected(qint32 rmid, const QString& usid, const QString& usnick)
{
    TFmCCZRCntGmRm* r = room(rmid);
    if (!r)
        return false;
    try {
        r->dts_SOneDisConnect(usid, usnick);
    } catch (const std::exception& e) {
        qWarning("contest room %d: a disconnection was not shown (%s)", rmid, e.what());
    }
    return true;
}

bool TKQCChsContestLink::chat(qint32 rmid, const QString& userid, const QString& msg)
{
    // A negative number is no room and is answered with false without a lookup.
    TFmCCZRCntGmRm* r = rmid >= 0 ? room(rmid) : nullptr;
    if (r)
        r->dts_RecChatMsg(userid, msg);
    return r != nullptr;
}

// The same routing for a chat line sent as a message number instead of text.
bool TKQCChsContestLink::chat(qint32 rmid, const QString& userid, qint32 msgid)
{
    TFmCCZRCntGmRm* r = rmid >= 0 ? room(rmid) : nullptr;
    if (r)
        r->dts_RecChatMsg(userid, msgid);
    return r != nullptr;
}

// Tabs and contest windows are kept in separate lists, so both are searched; the first own running
// game ends the search.
bool TKQCChsContestLink::is_HaveGmRoomPlaying() const
{
    for (TKQGoFrameInterface* f : m_form.get_AllRoomFrame())
        if (auto* r = dynamic_cast<TFmCCZRCntGmRm*>(f); r && r->is_SelfPlayGming())
            return true;
    for (const auto& rmid : m_form.CtGmDlg_List().rooms())
        if (TFmCCZRCntGmRm* r = room(rmid); r && r->is_SelfPlayGming())
            return true;
    return false;
}

void TKQCChsContestLink::doSurrend_All()
{
    // The rooms are gathered before any is resigned, so the second loop walks its own list and not
    // the form's.
    QList<TFmCCZRCntGmRm*> rooms;
    for (TKQGoFrameInterface* f : m_form.get_AllRoomFrame())
        if (auto* r = dynamic_cast<TFmCCZRCntGmRm*>(f))
            rooms << r;
    for (const auto& rmid : m_form.CtGmDlg_List().rooms())
        if (TFmCCZRCntGmRm* r = room(rmid))
            rooms << r;
    // Every room, whatever one of them does: an own game left running is lost on time.
    for (TFmCCZRCntGmRm* r : rooms) {
        // The try stands inside the loop, so an exception ends only this room's turn and the next
        // room is still resigned.
        try {
            if (r->is_SelfPlayGming())
                r->do_SelfSurnd();
        } catch (const std::exception& e) {
            qWarning("contest room %d: not resigned (%s)", r->get_RoomNum(), e.what());
        }
    }
}

// ---- services -------------------------------------------------------------------------

const TKQGoUserInfo* TKQCChsContestLink::hall_User(const QString& userid) const
{
    // Null both when there is no hall and when the hall does not find the user.
    return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(userid) : nullptr;
}

bool TKQCChsContestLink::hall_IsBlocked(const QString& userid) const
{
    return m_form.hall() && m_form.hall()->user_IsInPS(userid);
}

bool TKQCChsContestLink::hall_IsFriend(const QString& userid) const
{
    return m_form.hall() && m_form.hall()->get_UserInfo_InFD(userid);
}

const TKQGoUserInfo* TKQCChsContestLink::own_User() const
{
    return m_form.USER_INFO();
}

void TKQCChsContestLink::cancel_OwnReady()
{
    if (m_form.hall())
        m_form.hall()->dts_NmGmRdyOrCnl(TKQGoFrameInterface::ChessChinese, false, true);
}

// The contest id is not used; the game id alone finds the game. If there is no contest link or the
// game is not listed, the line is made from the id itself.
QString TKQCChsContestLink::contest_GameLine(const QString&, const QString& gmid) const
{
    if (TKQContestLink* c = m_form.ContestLink()) {
        TKQZRCntGmMng& mng = c->model().ZRCnt_Mng;
        if (TKQZRGameInfo* g = mng.cntlistmng.get_GameInfo(gmid))
            return get_GmCntInfo(*g, mng);
    }
    return TKQZRGameInfo::get_GmShowStr(gmid);
}

// Unlike contest_GameLine() there is no fallback from the id: a game that is not listed gives an
// empty note.
QString TKQCChsContestLink::contest_StdOffNote(const QString& gmid, bool isaddgm) const
{
    if (TKQContestLink* c = m_form.ContestLink()) {
        TKQZRCntGmMng& mng = c->model().ZRCnt_Mng;
        if (TKQZRGameInfo* g = mng.cntlistmng.get_GameInfo(gmid))
            return get_GmStdOff_OpeShowStr(*g, mng, isaddgm);
    }
    return {};
}

void TKQCChsContestLink::contest_GameOver(const QString&, const QString&, bool, bool)
{
    TKQNotAvailable::log("the contest area's follow-up of an own Chinese-chess contest game");
}

void TKQCChsContestLink::contest_DropGame(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_form.DbScrLink())
        link->area_DropGame(cntid, gmid);
}

void TKQCChsContestLink::set_GmResting(bool resting)
{
    m_form.GameFlow()->USIs_GmRsting = resting;
}

void TKQCChsContestLink::update_FormCaption()
{
    m_form.update_FormCaption();
    // The contest windows carry the form's title prefix as well, so their titles are renewed
    // together with the caption.
    m_form.CtGmDlg_List().upd_AllDlgTitle(m_form.get_AppTitlePreStr());
}

void TKQCChsContestLink::show_Flash(qint32 id)
{
    m_form.showDlg_Flash(id);
}

bool TKQCChsContestLink::is_FullScreen() const
{
    return m_form.is_FullScreen();
}

void TKQCChsContestLink::opt_FullScreen()
{
    m_form.opt_FullScreen();
}

TDlgCtGmFullScrInterface* TKQCChsContestLink::fullScreen_Dlg(qint32 rmid) const
{
    return m_form.CtGmDlg_List().get_OneDlg(rmid);
}

bool TKQCChsContestLink::can_ChatAll() const
{
    return m_form.IS_CanChatAll;
}

bool TKQCChsContestLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_form.is_InForbitChatRm(rmid);
}

void TKQCChsContestLink::send_ChatText(qint32 rmid, const QString& text)
{
    m_form.ChatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

bool TKQCChsContestLink::is_InWordShield(const QString& text) const
{
    // Without the word dictionary no text counts as shielded.
    return m_form.WORDSHIELD_DIC() && m_form.WORDSHIELD_DIC()->Is_InWordShield(text);
}

QString TKQCChsContestLink::civility_Tip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

QString TKQCChsContestLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_form.GoRooms()->get_ShowChatMsg_New(userid, msg);
}

// The room number and record number stored on the dialog are what study_Shows() compares later, so
// both must be set each time it is filled.
void TKQCChsContestLink::show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                                       qint32 /*stindex*/)
{
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(&m_form);
    dlg->ini_QUInfo(&record, true);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(candgm);
    dlg->Now_QPNumID = qpnum;
    dlg->setProperty("kq_room", rmid);
    m_form.showDlg_InCenter(dlg);
}

bool TKQCChsContestLink::study_Shows(qint32 rmid, qint32 qpnum) const
{
    TDlgCChsQPStudy* dlg = KQCCStudyDialogIfAny();
    // The dialog must exist, be visible and hold the same room and record. If it was filled for
    // room 12 and record 3, asking for room 12 and record 4 gives false.
    return dlg && dlg->isVisible() && dlg->property("kq_room").toInt() == rmid && dlg->Now_QPNumID == qpnum;
}

// Neither room nor record is checked here: the move goes to whatever the study dialog holds, so
// study_Shows() has to be asked first.
void TKQCChsContestLink::study_Step(const QPoint& src, const QPoint& dst)
{
    if (TDlgCChsQPStudy* dlg = KQCCStudyDialogIfAny())
        dlg->doRfsh_GoStep(src, dst);
}

void TKQCChsContestLink::show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname)
{
    auto* dlg = new TDlgToBet(m_form.MoneyDlgHost());
    // A new dialog is made for each call and deletes itself when closed, so no pointer to it may
    // be kept.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessChinese, whatmy, rdname, bkname);
    m_form.showDlg_InCenter(dlg);
}

void TKQCChsContestLink::show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname,
                                         const QString& allbet, const QString& fstbet, const QString& selfrd,
                                         const QString& selfbk)
{
    auto* dlg = new TDlgBetInfo(m_form.MoneyDlgHost());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessChinese, whatmy, rdname, bkname, allbet, fstbet, selfrd, selfbk);
    m_form.showDlg_InCenter(dlg);
}

QString TKQCChsContestLink::user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid)
{
    // This item is handled here because it sends the Chinese-chess application; the returned text
    // is the notice that it was sent. hall_User() may give null here.
    if (item == KQZRCntUserItem::PlayApply) {
        m_form.dotrs_CChsGMApply(userid);
        return KQGameFlow::requestSentNotice(m_form.LANG_DIC(), hall_User(userid));
    }
    // The other items are the same operations of the main window as in every contest room.
    return m_form.ContestRooms()->user_MenuAction(item, userid, rmid);
}

void TKQCChsContestLink::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(&m_form);
    dlg->ini_QUInfo(&dgm);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(candgm);
    // A diagram has no record number. The -1 replaces the number of a record shown before, so
    // study_Shows() no longer matches that record.
    dlg->Now_QPNumID = -1;
    dlg->setProperty("kq_room", rmid);
    m_form.showDlg_InCenter(dlg);
}

void TKQCChsContestLink::save_Record(const TKQCCQiPu& record)
{
    // The record is const, so its contents are taken into a local copy and that copy is saved. A
    // failed save is only logged; the caller is not told.
    TKQCCQiPu copy;
    copy.set_QiPuAttrInfo(&record);
    if (!copy.saveToFile())
        qInfo("contest room: the Chinese-chess record was not saved");
}

bool TKQCChsContestLink::ruleNotice_InDialog() const
{
    return m_form.SETTING_DIC() && m_form.SETTING_DIC()->INFO_SYS_CGRuNtDlg_CC;
}

void TKQCChsContestLink::set_RuleNoticeInDialog(bool on)
{
    // Settings are written only when the value really changes, so setting the same choice again
    // does not save. Without a settings dictionary the choice is dropped, and
    // ruleNotice_InDialog() keeps answering false.
    if (TKQGOSettingInfoDic* s = m_form.SETTING_DIC(); s && s->INFO_SYS_CGRuNtDlg_CC != on) {
        s->INFO_SYS_CGRuNtDlg_CC = on;
        s->saveSettingInfo();
    }
}
