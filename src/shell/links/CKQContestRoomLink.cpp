/*
 * Takes the server's contest game messages to the room they name and answers what a room window
 * asks of the rest of the program. Most messages carry a room number, which is looked up first
 * among the chess rooms and then among the Go contest rooms; the notice of a waiting game goes by
 * its game id to a bean instead. In the other direction, the methods a room calls pass on to the
 * window, the hall, the session or a sibling link. Several of these may be absent, so their
 * pointers are tested and a neutral answer is given.
 */
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQWordShield.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQChessContestLinks.h"
#include "shell/links/CKQContestGameNotes.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQUserListRoute.h"
#include "core/CKQGoUserInfo.h"
#include "session/CKQSession.h"

// The cast gives null both when no frame has this number and when the frame is of another kind;
// open_Room tells the two cases apart.
TFmGOZRCntGmRm* TKQContestRoomLink::room(qint32 rmid) const
{
    return dynamic_cast<TFmGOZRCntGmRm*>(m_host.roomFrame(rmid));
}

TFmGOZRCntGmRm* TKQContestRoomLink::open_Room(qint32 rmid, const QString& caption)
{
    // Opening is repeatable: a Go contest room already open under this number is returned as it
    // is, and its caption is not changed.
    if (TFmGOZRCntGmRm* r = room(rmid))
        return r;
    // The cast in room() failed but a frame exists, so the number belongs to another kind of room.
    // No second tab is made for it, and the caller must be ready for null.
    if (m_host.roomFrame(rmid)) {
        qInfo("contest room %d: the room number is open as another room", rmid);
        return nullptr;
    }
    auto* r = new TFmGOZRCntGmRm(rmid, m_host.roomPort(), this);
    m_host.addRoomTab(r, caption, KQRoomDelivery(*r));
    return r;
}

// Runs f with exactly one of go and chess set, so a callback need test only one of them. With no
// such room f is not run and the result is false; true says only that the room was found, not how
// f ended.
template <class F>
bool TKQContestRoomLink::inRoom(qint32 rmid, bool front, F&& f)
{
    TKQCntGmRoom* chess = chessRoom(rmid);
    TFmGOZRCntGmRm* go = chess ? nullptr : room(rmid);
    // The cast names the common base of the two room types, to which go then converts by itself;
    // go may still be null here.
    TKQGoFrameInterface* frame = chess ? static_cast<TKQGoFrameInterface*>(chess) : go;
    if (!frame)
        return false;
    // A room in its full-screen window is in front already; a room on a tab comes forward.
    if (front)
        m_host.goRooms()->activate_RoomTab(frame);
    KQGuarded("a contest game event", [&] { f(go, chess); });
    return true;
}

// Reminds of a started game by its contest's type. Nothing is shown while any game is full screen,
// or when the model lacks the game or its contest.
void TKQContestRoomLink::remindStart(qint32 rmid, const QString& gmid)
{
    TKQContestLink* c = m_host.contestLink();
    if (!c || m_host.fullScreenGames() > 0)
        return;
    const TKQZRCntListMng& lists = c->model().ZRCnt_Mng.cntlistmng;
    const TKQZRGameInfo* game = lists.get_GameInfo(gmid);
    // Two lookups in a row: the game id gives the game, whose zrgm_cntseqid gives the contest. A
    // missing game leaves cnt null without a second lookup.
    if (const TKQZRContestInfo* cnt = game ? lists.get_ContestInfo(game->zrgm_cntseqid) : nullptr)
        m_host.remindContestStart(rmid, cnt->get_CntTypeStr());
}

TKQCntGmRoom* TKQContestRoomLink::chessRoom(qint32 rmid) const
{
    if (TKQCntGmRoom* r = m_host.cchsContest()->find(rmid))
        return r;
    return m_host.ichsContest()->find(rmid);
}

// Reads the chess type from the second field of a game id split at '~': "a~1~b" gives 1, while "a"
// and "a~x" give -1. The number is not checked against the known types, so callers must handle
// others.
qint32 TKQContestRoomLink::gameChessType(const QString& gmid)
{
    const QStringList parts = gmid.split(QLatin1Char('~'));
    bool ok = false;
    const qint32 type = parts.size() > 1 ? parts[1].toInt(&ok) : -1;
    return ok ? type : -1;
}

void TKQContestRoomLink::dRec_ZRGm_GmReady(qint32 rmid, qint32 sctm, bool isaddgm)
{
    inRoom(rmid, true, [&](TFmGOZRCntGmRm* go, TKQCntGmRoom* chess) {
        if (chess)
            chess->dts_RecGmRdyDwCnt(sctm, isaddgm);
        else
            go->dts_RecGmRdyDwCnt(sctm, isaddgm);
    });
}

void TKQContestRoomLink::dRec_ZRGm_GmGusFst(qint32 rmid, bool isptqst)
{
    inRoom(rmid, true, [&](TFmGOZRCntGmRm* go, TKQCntGmRoom* chess) {
        if (chess)
            chess->showDlg_GuessStone(isptqst);
        else
            go->showDlg_GuessStone(isptqst);
    });
}

void TKQContestRoomLink::dRec_ZRGm_GmStart(qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm,
                                           qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut)
{
    // The start does not bring the room forward; a player of it is reminded.
    bool player = false;
    // player is set inside the callback, after the room has taken the start. It stays false when
    // the room is not open, and then no reminder follows.
    inRoom(rmid, false, [&](TFmGOZRCntGmRm* go, TKQCntGmRoom* chess) {
        if (chess) {
            chess->dts_RecZRCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
            player = chess->is_SelfGmUser();
        } else {
            go->dts_RecZRCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
            player = go->is_SelfGmUser();
        }
    });
    if (player)
        remindStart(rmid, gmid);
}

void TKQContestRoomLink::dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st)
{
    // A structured binding must name every member of the record in declared order, so a member
    // added there has to be added here too. Only rmid and gmid are read; the beans get the whole
    // record.
    const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct, iaaddgm,
                 isneedag, uslist] = st;
    // The bean of the game the id names; any other id is dropped.
    switch (gameChessType(gmid)) {
    // No open room is looked up for this message, unlike the other game messages: the game id
    // alone chooses the receiver.
    case TKQGoFrameInterface::ChessGo:
        m_host.goRooms()->bean()->dRec_ZRGm_GmRmNotSt(st);
        return;
    case TKQGoFrameInterface::ChessChinese:
        m_host.cchsContest()->dRec_ZRGm_GmRmNotSt(st);
        return;
    case TKQGoFrameInterface::ChessInternational:
        m_host.ichsContest()->dRec_ZRGm_GmRmNotSt(st);
        return;
    default:
        qInfo("contest room %d: game id %s names no game", rmid, qPrintable(gmid));
    }
}

void TKQContestRoomLink::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    inRoom(rmid, true, [&](TFmGOZRCntGmRm* go, TKQCntGmRoom* chess) {
        if (chess)
            chess->dts_RecUsRjtGm(ctseqid);
        else
            go->dts_RecUsRjtGm(ctseqid);
    });
}

const TKQGoUserInfo* TKQContestRoomLink::hall_User(const QString& userid) const
{
    return m_host.hall() ? m_host.hall()->get_UserInfo_InAll(userid) : nullptr;
}

const TKQGoUserInfo* TKQContestRoomLink::own_User() const
{
    return m_session.ownUser();
}

void TKQContestRoomLink::set_GmResting(bool resting)
{
    m_host.gameFlow()->USIs_GmRsting = resting;
}

void TKQContestRoomLink::update_FormCaption()
{
    m_host.updateCaption();
}

bool TKQContestRoomLink::can_ChatAll() const
{
    return m_session.IS_CanChatAll;
}

QString TKQContestRoomLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_host.goRooms()->get_ShowChatMsg_New(userid, msg);
}

void TKQContestRoomLink::opt_FullScreen()
{
    m_host.fullScreen();
}

void TKQContestRoomLink::contest_DropGame(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_host.dbScrLink())
        link->area_DropGame(cntid, gmid);
}

bool TKQContestRoomLink::hall_IsBlocked(const QString& userid) const
{
    return m_host.hall() && m_host.hall()->user_IsInPS(userid);
}

void TKQContestRoomLink::cancel_OwnGoReady()
{
    if (m_host.hall())
        m_host.hall()->dts_NmGmRdyOrCnl(0, false, true);
}

// The contest id is ignored: the line is found by the game id alone.
QString TKQContestRoomLink::contest_GameLine(const QString&, const QString& gmid) const
{
    return KQContestGameNotes::gameLine(m_host.contestLink(), gmid);
}

QString TKQContestRoomLink::contest_NoShowRule(const QString& gmid, bool isaddgm) const
{
    return KQContestGameNotes::standOffNote(m_host.contestLink(), gmid, isaddgm);
}

QString TKQContestRoomLink::contest_GameOver(const QString& cntid, const QString& gmid, bool isdraw, bool iswon)
{
    // The leading 0 is the chess type, Go. The won and drawn flags change places between the two
    // signatures, and as both are bool the compiler would not notice a mix-up. No room window is
    // passed, so the area's notices open on the main window.
    if (TKQContestLink* area = m_host.contestLink())
        area->contest_OwnGameOver(0, cntid, gmid, iswon, isdraw);
    // The empty text is returned in every case; the follow-up of the game's end is left to the
    // contest link.
    return {};
}

void TKQContestRoomLink::show_Flash(qint32 id)
{
    m_host.showFlash(id);
}

bool TKQContestRoomLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_session.FbdRm_ChatList.contains(rmid);
}

bool TKQContestRoomLink::is_InWordShield(const QString& text) const
{
    return m_host.wordShield() && m_host.wordShield()->Is_InWordShield(text);
}

QString TKQContestRoomLink::civility_Tip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

TDialogGameLookOn* TKQContestRoomLink::lookOn_Dialog() const
{
    TKQLocalRoomLink* local = m_host.localRooms();
    return local ? local->studyDialog() : nullptr;
}

// Opens the record in the study dialog, then sets qpnum on the dialog itself, since the opening
// call does not take it. The order matters because the dialog is fetched only after that call, and
// it may still be null.
void TKQContestRoomLink::show_StudyDlg(const TKQGoSGFInfo& record, qint32 rmid, qint32 stindex, bool candgm,
                                       qint32 qpnum)
{
    TKQLocalRoomLink* local = m_host.localRooms();
    if (!local)
        return;
    local->toShowStudyDlg_Go(record, rmid, stindex, candgm);
    if (TDialogGameLookOn* study = local->studyDialog())
        study->Now_QPNumID = qpnum;
}

void TKQContestRoomLink::show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname)
{
    // An open dialog is only brought to the front.
    TDlgToBet* dlg = m_host.toBetDialog(rmid);
    // The fields are filled only while the dialog is hidden, so a repeated request does not reset
    // one in use.
    if (!dlg->isVisible())
        dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessGo, whatmy, bkname, wtname);
    m_host.showBetDialog(dlg);
}

void TKQContestRoomLink::show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname,
                                         const QString& allbet, const QString& fstbet, const QString& selfbk,
                                         const QString& selfwt)
{
    TDlgBetInfo* dlg = m_host.betInfoDialog(rmid);
    // Filled on every call, even when the dialog is already open, so it shows the latest bets,
    // unlike the dialog for placing one.
    dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessGo, whatmy, bkname, wtname, allbet, fstbet, selfbk, selfwt);
    m_host.showBetDialog(dlg);
}

// Carries out an entry of the user menu. Only PlayApply returns a text; every other entry gives an
// empty string. rmid matters only for removing a user from the room.
QString TKQContestRoomLink::user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid)
{
    using I = KQZRCntUserItem;
    switch (item) {
    case I::PlayApply:
        m_host.applyGame(userid);
        return TKQChatTexts::get_GMApplyWebStr(hall_User(userid));
    case I::Usinfo:
        m_host.requestUserInfo(userid);
        break;
    case I::AddFriend:
        m_session.dispatcher()->do_SendTrs(KQTrs::TKQGONTAct_USERADDFD, {userid});
        break;
    case I::AddBlocked:
        m_session.dispatcher()->do_SendTrs(KQTrs::TKQGONTAct_USERADDPS, {userid});
        break;
    case I::SendMsg:
        m_host.showSendMessage(userid);
        break;
    case I::TrsMoney:
        m_host.sendMoney(userid);
        break;
    case I::MngForbidChat:
        m_host.userListRoute()->dotrs_UserReqForbidMsgPtFormByMng(userid);
        break;
    case I::MngTickOffRoom:
        m_host.userListRoute()->dotrs_UserReqTickOffRmByMng(rmid, userid);
        break;
    case I::MngTickOffPlatform:
        m_host.userListRoute()->dotrs_UserReqTickOffPtFormByMng(userid);
        break;
    }
    return {};
}

void TKQContestRoomLink::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    if (TKQLocalRoomLink* local = m_host.localRooms())
        local->toShowStudyDlg_Go(dgm, rmid, candgm);
}

// A failed save is only logged; the room that asked is not told.
void TKQContestRoomLink::save_Record(const TKQGoSGFInfo& record)
{
    QString error;
    if (!record.saveToFile(&error))
        qInfo("contest room: the record was not saved: %s", qPrintable(error));
}

// Without contest rules the limit falls back to 3.
qint32 TKQContestRoomLink::pass_Limit() const
{
    return m_host.contestRules() ? m_host.contestRules()->pmt_gmgo_passct : 3;
}
