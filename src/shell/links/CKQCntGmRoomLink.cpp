/*
 * Runs the contest game rooms of one chess type: it opens them on a tab or in a full-screen
 * window, hands them the server's events and answers what they ask of the main window. An event
 * names a room number, which find() looks up among the tabs and the windows; without a match the
 * event is dropped. A waiting game passes through wantsFullScreen(), open_Room(), the room's setup
 * and front(), in that order. The service methods mostly forward to the host's parts, several with
 * a plain default when a part such as the hall is absent.
 */
#include "shell/links/CKQCntGmRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "contest/CKQZRContestInfo.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQWordShield.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/contest/CKQCntGmFullScr.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQContestGameNotes.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQGoRoomLink.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "session/CKQSession.h"
#include "shell/links/CKQContestRoomLink.h"

#include <exception>

// Someone who does not play, or a game of contest kind 7, gets a tab whatever the contest says.
// Otherwise a custom contest's setting decides, and without one the answer is yes: a player in a
// kind 3 game gets a tab with custom false and a window with no custom value.
bool KQCntGmLink::opensFullScreen(bool selfPlays, qint32 contestKind, std::optional<bool> customFullScreen)
{
    if (!selfPlays || contestKind == 7)
        return false;
    return customFullScreen.value_or(true);
}

// ruleNotice points to the settings flag this link reads and writes, so the same class can serve
// several chess types, each with a flag of its own.
TKQCntGmRoomLink::TKQCntGmRoomLink(TKQSession& session, IKQCntGmRoomLinkHost& host, qint32 chessType,
                                   bool TKQGOSettingInfoDic::*ruleNotice)
    : m_session(session)
    , m_host(host)
    , m_chessType(chessType)
    , m_ruleNotice(ruleNotice)
{}

TKQCntGmRoom* TKQCntGmRoomLink::find(qint32 rmid) const
{
    // A room's frame is either on a tab or inside a full-screen window, so both places are
    // searched. A room of another chess type counts as not found.
    auto* r = dynamic_cast<TKQCntGmRoom*>(m_host.roomFrame(rmid));
    if (!r)
        if (TDlgCtGmFullScrInterface* d = m_host.fullScreenWindows().get_OneDlg(rmid))
            r = dynamic_cast<TKQCntGmRoom*>(d->get_GmRmFrame());
    return r && r->get_ChessType() == m_chessType ? r : nullptr;
}

bool TKQCntGmRoomLink::wantsFullScreen(const QString& us1id, const QString& us2id, const QString& gmid) const
{
    const QString me = m_session.ownUserId();
    // The empty test keeps a session without a user id from matching an empty player id.
    const bool plays = !me.isEmpty() && (me == us1id || me == us2id);
    // Stays empty unless the game and its contest are known and the contest is a custom one;
    // opensFullScreen() then applies its default.
    std::optional<bool> custom;
    if (TKQContestLink* c = m_host.contestLink()) {
        const TKQZRCntListMng& lists = c->model().ZRCnt_Mng.cntlistmng;
        if (TKQZRGameInfo* g = lists.get_GameInfo(gmid))
            if (TKQZRContestInfo* cnt = lists.get_ContestInfo(g->zrgm_cntseqid); cnt && cnt->zrcnt_IsCsmCnt)
                custom = cnt->zrcnt_isfullscreen;
    }
    return KQCntGmLink::opensFullScreen(plays, TKQZRGameInfo::get_GmCntType(gmid), custom);
}

// created and dlg tell front() what happened: a room already open leaves both unset, a new tab
// sets created, a new window sets both.
TKQCntGmRoom* TKQCntGmRoomLink::open_Room(qint32 rmid, const QString& gmid, bool fullScreen, bool& created,
                                          TDlgCtGmFullScrRoom*& dlg)
{
    created = false;
    dlg = nullptr;
    if (TKQCntGmRoom* r = find(rmid))
        return r;
    // find() gave nothing, so a frame or window with this number is another kind of room or of
    // another chess type. A second room would make the number ambiguous, so none is opened.
    if (m_host.roomFrame(rmid) || m_host.fullScreenWindows().get_OneDlg(rmid)) {
        qInfo("contest room %d: the room number is open as another room", rmid);
        return nullptr;
    }
    created = true;
    if (fullScreen) {
        dlg = new_Window(rmid);
        // The window list is searched by room number and by game id, so both are set before the
        // window is added.
        dlg->set_RoomNum(rmid);
        dlg->set_RoomCtGmId(gmid);
        m_host.fullScreenWindows().add_Dlg(dlg);
        auto* r = static_cast<TKQCntGmRoom*>(dlg->get_GmRmFrame());
        m_host.registerRoom(r, KQRoomDelivery(*r));
        return r;
    }
    TKQCntGmRoom* r = new_TabRoom(rmid);
    // The dictionary text is copied before the replacement, so the dictionary keeps its mark; for
    // room 12 the %1% becomes 12.
    m_host.addRoomTab(r, QString(m_host.lang().ZRGM_RMTIT_ALLSMP).replace(QStringLiteral("%1%"), QString::number(rmid)),
                      KQRoomDelivery(*r));
    return r;
}

void TKQCntGmRoomLink::front(TKQCntGmRoom* r, bool created, TDlgCtGmFullScrRoom* dlg)
{
    if (dlg) {
        dlg->upd_AllDlgTitle(m_host.appTitlePrefix());
        dlg->show();
        dlg->raise();
    } else if (created) {
        // A tab that was already open is not activated, so a repeated message does not pull the
        // user away from another page.
        m_host.goRooms()->activate_RoomTab(r);
    }
    r->set_BdSmBtnPos(true);
}

void TKQCntGmRoomLink::dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st)
{
    // The names bind to the fields by position and must follow the struct's order. Swapping two
    // fields of the same type there would still compile and mix up the players' data.
    const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct, iaaddgm,
                 isneedag, uslist] = st;
    bool created = false;
    TDlgCtGmFullScrRoom* dlg = nullptr;
    TKQCntGmRoom* r = open_Room(rmid, gmid, wantsFullScreen(us1id, us2id, gmid), created, dlg);
    if (!r)
        return;
    r->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                         iaaddgm, isneedag, uslist);
    front(r, created, dlg);
    // The question goes to the second player alone, and only when the game needs consent; it
    // quotes the first player's nickname and score.
    if (!isneedag || us2id != m_session.ownUserId())
        return;
    TKQGoRoomLink* rooms = m_host.goRooms();
    // The answer can come after st is gone, so the callback keeps its own copies of the room
    // number and the ids.
    rooms->ask_DoubleScoreGame(us1nick, us1score, [this, rooms, rmid = rmid, cntid = cntid, gmid = gmid](bool agree) {
        // A room closed while the user was answering has nothing left to agree to.
        if (!find(rmid))
            return;
        rooms->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
        // The answer is sent in both cases. A refusal is then also passed on as the end of this
        // game, and the room is closed last.
        if (!agree) {
            rooms->rec_SelfDBScrCntOver(cntid, gmid);
            m_host.closeRoom(rmid, true);
        }
    });
}

void TKQCntGmRoomLink::show_InCenter(QWidget* dlg)
{
    m_host.showInCenter(dlg);
}

void TKQCntGmRoomLink::rec_StdOff(qint32 rmid, const QString& usid)
{
    if (TKQCntGmRoom* r = find(rmid))
        r->dts_RecStdOff(usid);
}

void TKQCntGmRoomLink::rec_RspStdOff(qint32 rmid, const QString& usid, bool isagree)
{
    if (TKQCntGmRoom* r = find(rmid))
        r->dts_RecRspStdOff(usid, isagree);
}

void TKQCntGmRoomLink::rec_GameOver(qint32 rmid, qint32 winner, const QString& winscr)
{
    if (TKQCntGmRoom* r = find(rmid))
        r->dts_GameOver(winner, winscr);
}

void TKQCntGmRoomLink::rec_ComeBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                    qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus)
{
    TKQCntGmRoom* r = find(rmid);
    if (!r)
        return;
    r->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    // A room on a tab comes to the front; one in its own window keeps the tabs as they are.
    int idx = -1;
    // roomTab() fills idx, so it has to stand on the left of the &&.
    if (m_host.roomTab(rmid, &idx) == r && idx > 0)
        m_host.goRooms()->activate_RoomTab(r);
}

// True means that a room of this link has the number, not that the room managed to show the
// disconnection.
bool TKQCntGmRoomLink::disconnected(qint32 rmid, const QString& usid, const QString& usnick)
{
    TKQCntGmRoom* r = find(rmid);
    if (!r)
        return false;
    try {
        // An exception from the room is logged and stops here, so the caller can go on handling
        // the disconnection.
        r->dts_SOneDisConnect(usid, usnick);
    } catch (const std::exception& e) {
        qWarning("contest room %d: a disconnection was not shown (%s)", rmid, e.what());
    }
    return true;
}

// ---- services -------------------------------------------------------------------------

const TKQGoUserInfo* TKQCntGmRoomLink::hall_User(const QString& userid) const
{
    return m_host.hall() ? m_host.hall()->get_UserInfo_InAll(userid) : nullptr;
}

bool TKQCntGmRoomLink::hall_IsBlocked(const QString& userid) const
{
    // Without a hall nobody counts as blocked, and hall_IsFriend() likewise finds no friends.
    return m_host.hall() && m_host.hall()->user_IsInPS(userid);
}

bool TKQCntGmRoomLink::hall_IsFriend(const QString& userid) const
{
    return m_host.hall() && m_host.hall()->get_UserInfo_InFD(userid);
}

const TKQGoUserInfo* TKQCntGmRoomLink::own_User() const
{
    return m_session.ownUser();
}

void TKQCntGmRoomLink::cancel_OwnReady()
{
    if (m_host.hall())
        m_host.hall()->dts_NmGmRdyOrCnl(m_chessType, false, true);
}

QString TKQCntGmRoomLink::contest_GameLine(const QString&, const QString& gmid) const
{
    // The contest id is left unused: the game id is enough to find the line.
    return KQContestGameNotes::gameLine(m_host.contestLink(), gmid);
}

QString TKQCntGmRoomLink::contest_StdOffNote(const QString& gmid, bool isaddgm) const
{
    return KQContestGameNotes::standOffNote(m_host.contestLink(), gmid, isaddgm);
}

void TKQCntGmRoomLink::contest_GameOver(const QString& cntid, const QString& gmid, bool iswin, bool isdraw)
{
    // The chess type is the game's own; a full-screen room's window takes the area's boxes.
    if (TKQContestLink* area = m_host.contestLink())
        area->contest_OwnGameOver(-1, cntid, gmid, iswin, isdraw, m_host.fullScreenWindows().get_OneDlg_WithGmID(gmid));
}

void TKQCntGmRoomLink::contest_DropGame(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_host.dbScrLink())
        link->area_DropGame(cntid, gmid);
}

void TKQCntGmRoomLink::set_GmResting(bool resting)
{
    m_host.gameFlow()->USIs_GmRsting = resting;
}

void TKQCntGmRoomLink::update_FormCaption()
{
    // The full-screen windows have titles of their own with the same prefix, so they are renewed
    // together with the main window's.
    m_host.updateCaption();
    m_host.fullScreenWindows().upd_AllDlgTitle(m_host.appTitlePrefix());
}

void TKQCntGmRoomLink::show_Flash(qint32 id)
{
    m_host.showFlash(id);
}

bool TKQCntGmRoomLink::is_FullScreen() const
{
    return m_host.isFullScreen();
}

void TKQCntGmRoomLink::opt_FullScreen()
{
    m_host.fullScreen();
}

TDlgCtGmFullScrInterface* TKQCntGmRoomLink::fullScreen_Dlg(qint32 rmid) const
{
    return m_host.fullScreenWindows().get_OneDlg(rmid);
}

bool TKQCntGmRoomLink::can_ChatAll() const
{
    return m_session.IS_CanChatAll;
}

bool TKQCntGmRoomLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_session.FbdRm_ChatList.contains(rmid);
}

bool TKQCntGmRoomLink::is_InWordShield(const QString& text) const
{
    // Without a word shield no text counts as shielded.
    return m_host.wordShield() && m_host.wordShield()->Is_InWordShield(text);
}

QString TKQCntGmRoomLink::civility_Tip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

QString TKQCntGmRoomLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_host.goRooms()->get_ShowChatMsg_New(userid, msg);
}

void TKQCntGmRoomLink::show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname)
{
    // No pointer is kept, as the dialog deletes itself on closing; a second call makes a second
    // dialog. It is filled before it is shown.
    auto* dlg = new TDlgToBet(m_host.moneyDlgHost());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ini_BetInfo(rmid, m_chessType, whatmy, rdname, bkname);
    m_host.showInCenter(dlg);
}

void TKQCntGmRoomLink::show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname,
                                       const QString& allbet, const QString& fstbet, const QString& selfrd,
                                       const QString& selfbk)
{
    auto* dlg = new TDlgBetInfo(m_host.moneyDlgHost());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ini_BetInfo(rmid, m_chessType, whatmy, rdname, bkname, allbet, fstbet, selfrd, selfbk);
    m_host.showInCenter(dlg);
}

QString TKQCntGmRoomLink::user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid)
{
    if (item == KQZRCntUserItem::PlayApply) {
        // The application goes out first, then its text is built from the hall's data of the user,
        // which is null when there is no hall.
        apply_Game(userid);
        return TKQChatTexts::get_GMApplyWebStr(hall_User(userid));
    }
    // The other items are the same operations of the main window as in every contest room.
    return m_host.contestRooms()->user_MenuAction(item, userid, rmid);
}

bool TKQCntGmRoomLink::ruleNotice_InDialog() const
{
    // Without settings the answer is false.
    return m_host.settings() && m_host.settings()->*m_ruleNotice;
}

void TKQCntGmRoomLink::set_RuleNoticeInDialog(bool on)
{
    // Written and saved only on a change, so setting the same value again does not save. The ->*
    // binds tighter than !=, so it is the flag that is compared with on.
    if (TKQGOSettingInfoDic* s = m_host.settings(); s && s->*m_ruleNotice != on) {
        s->*m_ruleNotice = on;
        s->saveSettingInfo();
    }
}

bool TKQCntGmRoomLink::show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                                            qint32 showtm)
{
    return m_host.noteWithStopBox(title, text, boxlabel, showtm);
}

QString TKQCntGmRoomLink::get_GmRstNtWebMsg(const QString& html) const
{
    return TKQWebMsgUtil::get_GmRstNtWebMsg(html);
}

QString TKQCntGmRoomLink::get_GmRuNtWebMsg(const QString& html) const
{
    return TKQWebMsgUtil::get_GmRuNtWebMsg(html);
}
