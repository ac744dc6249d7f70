/*
 * Connects the contest rooms to the main window: contest-game events are routed to the room they
 * name, and the rooms' own questions and actions are passed on to the window's hall, dispatcher,
 * dialogs and dictionaries. Most routing goes by room number, asking the two chess contests first
 * and then the Go room tabs; a number found nowhere drops the event. A waiting game is routed by
 * the game type inside its id instead. The methods read the window at each call, so an answer
 * reflects the hall and dictionaries as they are at that moment.
 */
#include "shell/CKQContestRoomLink.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "roomkit/CDlgBetInfo.h"
#include "roomkit/CDlgToBet.h"
#include "goroom/CKQGoLookOnDlg.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQWordShield.h"
#include "roomkit/CKQNotAvailable.h"
#include "shell/CKQLocalRoomLink.h"
#include "shell/CKQRoomBetDialogs.h"
#include "shell/CKQGameFlowRules.h"
#include "shell/CKQChatSend.h"
#include "shell/CKQGoGameFlow.h"
#include "shell/CKQZRMForm.h"

// The cast gives null both when no tab has this number and when the tab holds another kind of
// room. A caller that must tell the two apart has to ask get_RoomFrame() as well, as open_Room()
// does.
TFmGOZRCntGmRm* TKQContestRoomLink::room(qint32 rmid) const
{
    return dynamic_cast<TFmGOZRCntGmRm*>(m_form.get_RoomFrame(rmid, nullptr));
}

TFmGOZRCntGmRm* TKQContestRoomLink::open_Room(qint32 rmid, const QString& caption)
{
    // A contest room that is already open is handed back as it is; the caption is ignored then.
    if (TFmGOZRCntGmRm* r = room(rmid))
        return r;
    // room() gave null, so a frame found here is of another type. Rooms are looked up by number,
    // so a second tab under the same number is refused.
    if (m_form.get_RoomFrame(rmid, nullptr)) {
        qInfo("contest room %d: the room number is open as another room", rmid);
        return nullptr;
    }
    auto* r = new TFmGOZRCntGmRm(rmid, m_form.sendPort(), this);
    m_form.add_RoomTab(r, caption);
    return r;
}

// Finds the Go contest room and raises its tab. A contest room that plays chess is logged and
// refused, because the callers go on to send it Go events; they try chessRoom() before coming
// here.
TFmGOZRCntGmRm* TKQContestRoomLink::frontRoom(qint32 rmid)
{
    TKQGoFrameInterface* f = m_form.get_RoomFrame(rmid, nullptr);
    if (f && f->get_RoomType() == TFmGOZRCntGmRm::RoomType && f->get_ChessType() != TKQGoFrameInterface::ChessGo) {
        TKQNotAvailable::log("chess contest room");
        return nullptr;
    }
    TFmGOZRCntGmRm* r = room(rmid);
    if (r)
        m_form.GoRooms()->activate_RoomTab(r);
    return r;
}

// The Chinese chess contest is searched first, so its room would win if both contests held the
// number.
TKQCntGmRoom* TKQContestRoomLink::chessRoom(qint32 rmid) const
{
    if (TKQCntGmRoom* r = m_form.CChsContest()->find(rmid))
        return r;
    return m_form.IChsContest()->find(rmid);
}

// Reads the type from the second part of the id, split at "~": "a~2~c" gives 2, while "a" (one
// part), "a~x" (no number) and an empty id all give -1.
qint32 TKQContestRoomLink::gameChessType(const QString& gmid)
{
    const QStringList parts = gmid.split(QLatin1Char('~'));
    bool ok = false;
    const qint32 type = parts.size() > 1 ? parts[1].toInt(&ok) : -1;
    return ok ? type : -1;
}

// A chess room gets the event without its tab being raised here; the Go branch goes through
// frontRoom(), which activates the tab. The other room events follow the same pattern.
void TKQContestRoomLink::dRec_ZRGm_GmReady(qint32 rmid, qint32 sctm, bool isaddgm)
{
    if (TKQCntGmRoom* cc = chessRoom(rmid))
        cc->dts_RecGmRdyDwCnt(sctm, isaddgm);
    else if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecGmRdyDwCnt(sctm, isaddgm);
}

void TKQContestRoomLink::dRec_ZRGm_GmGusFst(qint32 rmid, bool isptqst)
{
    if (TKQCntGmRoom* cc = chessRoom(rmid))
        cc->showDlg_GuessStone(isptqst);
    else if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->showDlg_GuessStone(isptqst);
}

void TKQContestRoomLink::dRec_ZRGm_GmStart(qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm,
                                           qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut)
{
    if (TKQCntGmRoom* cc = chessRoom(rmid))
        cc->dts_RecZRCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
    else if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecZRCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
}

void TKQContestRoomLink::dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st)
{
    // The binding is by reference, so nothing is copied. Just gmid and rmid are used by name; the
    // beans get the whole struct.
    const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct, iaaddgm,
                 isneedag, uslist] = st;
    // The bean of the game the id names; any other id is dropped.
    switch (gameChessType(gmid)) {
    case TKQGoFrameInterface::ChessGo:
        m_form.GoRooms()->bean()->dRec_ZRGm_GmRmNotSt(st);
        return;
    case TKQGoFrameInterface::ChessChinese:
        m_form.CChsContest()->dRec_ZRGm_GmRmNotSt(st);
        return;
    case TKQGoFrameInterface::ChessInternational:
        m_form.IChsContest()->dRec_ZRGm_GmRmNotSt(st);
        return;
    // Reached by the -1 of an unreadable id as well as by a number that is none of the three
    // games.
    default:
        qInfo("contest room %d: game id %s names no game", rmid, qPrintable(gmid));
    }
}

void TKQContestRoomLink::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    if (TKQCntGmRoom* cc = chessRoom(rmid))
        cc->dts_RecUsRjtGm(ctseqid);
    else if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecUsRjtGm(ctseqid);
}

// Null when there is no hall, so the result must be checked before use.
const TKQGoUserInfo* TKQContestRoomLink::hall_User(const QString& userid) const
{
    return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(userid) : nullptr;
}

const TKQGoUserInfo* TKQContestRoomLink::own_User() const
{
    return m_form.USER_INFO();
}

void TKQContestRoomLink::set_GmResting(bool resting)
{
    m_form.GameFlow()->USIs_GmRsting = resting;
}

void TKQContestRoomLink::update_FormCaption()
{
    m_form.update_FormCaption();
}

bool TKQContestRoomLink::can_ChatAll() const
{
    return m_form.IS_CanChatAll;
}

QString TKQContestRoomLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_form.GoRooms()->get_ShowChatMsg_New(userid, msg);
}

void TKQContestRoomLink::opt_FullScreen()
{
    m_form.opt_FullScreen();
}

// Without a double-score link the request is dropped silently; the game then stays in whatever
// list the area keeps.
void TKQContestRoomLink::contest_DropGame(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_form.DbScrLink())
        link->area_DropGame(cntid, gmid);
}

// Without a hall nobody counts as blocked.
bool TKQContestRoomLink::hall_IsBlocked(const QString& userid) const
{
    return m_form.hall() && m_form.hall()->user_IsInPS(userid);
}

void TKQContestRoomLink::cancel_OwnGoReady()
{
    if (m_form.hall())
        m_form.hall()->dts_NmGmRdyOrCnl(0, false, true);
}

QString TKQContestRoomLink::contest_GameLine(const QString&, const QString&) const
{
    TKQNotAvailable::log("contest_GameLine");
    return {};
}

QString TKQContestRoomLink::contest_NoShowRule(const QString&, bool) const
{
    TKQNotAvailable::log("contest_NoShowRule");
    return {};
}

QString TKQContestRoomLink::contest_GameOver(const QString&, const QString&, bool, bool)
{
    TKQNotAvailable::log("contest_GameOver");
    return {};
}

void TKQContestRoomLink::show_Flash(qint32 id)
{
    m_form.showDlg_Flash(id);
}

bool TKQContestRoomLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_form.is_InForbitChatRm(rmid);
}

// Without a word dictionary no text counts as shielded.
bool TKQContestRoomLink::is_InWordShield(const QString& text) const
{
    return m_form.WORDSHIELD_DIC() && m_form.WORDSHIELD_DIC()->Is_InWordShield(text);
}

QString TKQContestRoomLink::civility_Tip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

TDialogGameLookOn* TKQContestRoomLink::lookOn_Dialog() const
{
    TKQLocalRoomLink* local = m_form.LocalRooms();
    return local ? local->studyDialog() : nullptr;
}

void TKQContestRoomLink::show_StudyDlg(const TKQGoSGFInfo& record, qint32 rmid, qint32 stindex, bool candgm,
                                       qint32 qpnum)
{
    TKQLocalRoomLink* local = m_form.LocalRooms();
    if (!local)
        return;
    local->toShowStudyDlg_Go(record, rmid, stindex, candgm);
    // Fetched only after the record was opened, since opening may be what creates the dialog. The
    // number is set on the dialog itself because toShowStudyDlg_Go() is not given it.
    if (TDialogGameLookOn* study = local->studyDialog())
        study->Now_QPNumID = qpnum;
}

void TKQContestRoomLink::show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname)
{
    // An open dialog is only brought to the front.
    TDlgToBet* dlg = KQRoomBetDialog<TDlgToBet>(m_form, rmid);
    if (!dlg->isVisible())
        dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessGo, whatmy, bkname, wtname);
    KQShowRoomBetDialog(m_form, dlg);
}

void TKQContestRoomLink::show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname,
                                         const QString& allbet, const QString& fstbet, const QString& selfbk,
                                         const QString& selfwt)
{
    TDlgBetInfo* dlg = KQRoomBetDialog<TDlgBetInfo>(m_form, rmid);
    // Unlike the dialog for placing a bet, this one is refilled on each call, even while visible,
    // so it shows the bet texts just passed in.
    dlg->ini_BetInfo(rmid, TKQGoFrameInterface::ChessGo, whatmy, bkname, wtname, allbet, fstbet, selfbk, selfwt);
    KQShowRoomBetDialog(m_form, dlg);
}

// Carries out one entry of the user menu. PlayApply alone returns text, the notice that the
// request was sent; the other entries return an empty string.
QString TKQContestRoomLink::user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid)
{
    using I = KQZRCntUserItem;
    switch (item) {
    case I::PlayApply:
        m_form.dotrs_GMApply(userid);
        return KQGameFlow::requestSentNotice(m_form.LANG_DIC(), hall_User(userid));
    case I::Usinfo:
        m_form.dotrs_ReqUserInfo(userid, true);
        break;
    case I::AddFriend:
        m_form.dispatcher().do_SendTrs(KQTrs::TKQGONTAct_USERADDFD, {userid});
        break;
    case I::AddBlocked:
        m_form.dispatcher().do_SendTrs(KQTrs::TKQGONTAct_USERADDPS, {userid});
        break;
    case I::SendMsg:
        m_form.dotrs_ShowReqSdMsgDlg(userid);
        break;
    case I::TrsMoney:
        m_form.dts_AppSndVRMny(userid);
        break;
    case I::MngForbidChat:
        m_form.UserListRoute()->dotrs_UserReqForbidMsgPtFormByMng(userid);
        break;
    // The one entry that uses rmid; the others act on the user alone.
    case I::MngTickOffRoom:
        m_form.UserListRoute()->dotrs_UserReqTickOffRmByMng(rmid, userid);
        break;
    case I::MngTickOffPlatform:
        m_form.UserListRoute()->dotrs_UserReqTickOffPtFormByMng(userid);
        break;
    }
    return {};
}

void TKQContestRoomLink::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    if (TKQLocalRoomLink* local = m_form.LocalRooms())
        local->toShowStudyDlg_Go(dgm, rmid, candgm);
}

void TKQContestRoomLink::save_Record(const TKQGoSGFInfo& record)
{
    QString error;
    // A failed save is only logged. The method returns nothing, so the caller cannot tell that the
    // record is missing.
    if (!record.saveToFile(&error))
        qInfo("contest room: the record was not saved: %s", qPrintable(error));
}

// The limit comes from the contest rules and falls back to 3 while they are not there.
qint32 TKQContestRoomLink::pass_Limit() const
{
    return m_form.CNTRULE_DIC() ? m_form.CNTRULE_DIC()->pmt_gmgo_passct : 3;
}
