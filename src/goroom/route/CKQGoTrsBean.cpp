/*
 * Routes Go messages from the server to room objects. Every lookup ends in goFrame, which filters
 * by number, game and room type; a dynamic_cast then turns the frame into the operations interface
 * of its kind, and a null at either stage ends the handler quietly. Most handlers only look a room
 * up, while those that may open one go through roomTab and bring the tab forward once the room is
 * filled. Record lists and records are split by room number: the review room takes them itself,
 * other rooms are served through the shared dialog or by recordToRoom.
 */
#include "goroom/route/CKQGoTrsBean.h"

#include "goroom/records/CKQGoRecordListDlg.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomHost.h"

#include "go/CKQGoSGFInfo.h"
#include "resources/CKQGOLangDic.h"

// The base of the lookups here. It yields null for a missing host, an unknown number, a game other
// than Go or a type outside the list, so callers need a single null test.
TKQGoFrameInterface* TKQGoTrsBean::goFrame(qint32 rmid, std::initializer_list<KQRoomKind> types) const
{
    TKQGoFrameInterface* f = m_host ? m_host->get_RoomFrame(rmid) : nullptr;
    if (!f || f->get_ChessType() != TKQGoFrameInterface::ChessGo)
        return nullptr;
    // A frame has one type, so the first match settles it. An empty list would match nothing.
    for (KQRoomKind t : types)
        if (f->get_RoomType() == t)
            return f;
    return nullptr;
}

TKQGoPlayRoomOps* TKQGoTrsBean::get_GoGamePlayRoom(qint32 roomid) const
{
    // The operations interface is a second base of the room beside its frame base, so this is a
    // cast across the object and needs dynamic_cast. Casting a null frame gives null, which is why
    // the goFrame result is not tested first. The other lookups rely on the same.
    return dynamic_cast<TKQGoPlayRoomOps*>(goFrame(roomid, {KQRoomKind::Play, KQRoomKind::LookOn}));
}

TKQGoContestRoomOps* TKQGoTrsBean::get_GoZRCntGmRm(qint32 roomid) const
{
    return dynamic_cast<TKQGoContestRoomOps*>(goFrame(roomid, {KQRoomKind::Contest}));
}

TKQGoRecordMakerOps* TKQGoTrsBean::get_GoQPMakRm() const
{
    // There is one record maker, found under its fixed number -101 instead of a number from the
    // message. The type is still checked.
    return dynamic_cast<TKQGoRecordMakerOps*>(goFrame(KQRoomRecordMaker, {KQRoomKind::RecordMaker}));
}

TKQGoRecordReviewOps* TKQGoTrsBean::get_GoQPPcRm() const
{
    return dynamic_cast<TKQGoRecordReviewOps*>(goFrame(KQRoomRecordReview, {KQRoomKind::RecordReview}));
}

// ---- main window handlers ----

void TKQGoTrsBean::dotrs_GoSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    // Contest rooms and play or watch rooms report a lost connection through unrelated interfaces,
    // so the frame is fetched once for all three types and the type picks the interface to cast
    // to.
    TKQGoFrameInterface* f = goFrame(roomid, {KQRoomKind::Contest, KQRoomKind::Play, KQRoomKind::LookOn});
    if (!f)
        return;
    if (f->get_RoomType() == KQRoomKind::Contest) {
        if (auto* r = dynamic_cast<TKQGoContestRoomOps*>(f))
            r->dts_SOneDisConnect(usid, usnick);
    } else if (auto* r = dynamic_cast<TKQGoPlayRoomOps*>(f)) {
        r->dotrs_SomeOneDisConnect(usid, usnick);
    }
}

void TKQGoTrsBean::dotrs_GoDisConnectWaitLeft(qint32 roomid, qint32 secsleft)
{
    // The lookup accepts both the players' room and a watcher's room, so the room itself has to
    // tell the two apart when it handles the call.
    if (auto* r = get_GoGamePlayRoom(roomid))
        r->dotm_DisconnectWaitLeft(secsleft);
}

void TKQGoTrsBean::dotrs_GoRecGmInvalidByDiscont(qint32 roomid)
{
    if (auto* r = get_GoGamePlayRoom(roomid))
        r->dotm_gmfail();
}

void TKQGoTrsBean::dotrs_GoRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick)
{
    if (auto* r = get_GoGamePlayRoom(roomid))
        r->dotm_gmtmoverflow(usid, usnick);
}

void TKQGoTrsBean::dotrs_GoGMRMNtMngResult(qint32 rmid, qint32 resid)
{
    // The frame is kept besides the cast result because its room type is needed below. Testing r
    // is enough for both: a non-null r implies a non-null f.
    TKQGoFrameInterface* f = goFrame(rmid, {KQRoomKind::Play, KQRoomKind::LookOn});
    auto* r = dynamic_cast<TKQGoPlayRoomOps*>(f);
    if (!r)
        return;
    // The same result takes two paths: a watcher's room is told of it through net_LkOnGMNTMngLoss,
    // a player's room judges its own game with game_to_NtMngJudge.
    if (f->get_RoomType() == KQRoomKind::LookOn)
        r->net_LkOnGMNTMngLoss(resid);
    else
        r->game_to_NtMngJudge(resid);
}

void TKQGoTrsBean::dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                             const QString& rmowner, const QString& uslogin, const QString& turnuser)
{
    if (auto* r = get_GoGamePlayRoom(rmid))
        r->dotm_ReContinueGameOther(bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
}

// ---- contest rooms ----

TKQGoFrameInterface* TKQGoTrsBean::roomTab(qint32 rmid, KQRoomKind type, TKQGoRoomTabs::Kind kind,
                                           const QString& caption)
{
    // Both pointers are required even when the tab already exists. A non-null result therefore
    // guarantees callers that m_tabs and m_host are set, and they use them afterwards without a
    // test.
    if (!m_tabs || !m_host)
        return nullptr;
    // An existing tab is returned as it is: its caption stays unchanged and it is not activated
    // here. Activation is left to the caller, so that it can fill the room first.
    if (TKQGoFrameInterface* f = goFrame(rmid, {type}))
        return f;
    // Works on a copy, because the caption is a shared dictionary text that must keep its
    // placeholder. For room 12 each "%1%" becomes "12"; a text without the placeholder is used
    // unchanged.
    QString text = caption;
    text.replace(QStringLiteral("%1%"), QString::number(rmid));
    return m_tabs->open_RoomTab(kind, rmid, text);
}

// Hands back two views of one room: the operations as the result, and the frame through the out
// parameter because activate_RoomTab takes a frame. The host is tested here since the caption is
// read from it before roomTab could make its own test. The out parameter is written in every case,
// with null when there is no room.
TKQGoContestRoomOps* TKQGoTrsBean::contestTab(qint32 rmid, TKQGoFrameInterface** frame)
{
    *frame =
        m_host ? roomTab(rmid, KQRoomKind::Contest, TKQGoRoomTabs::Kind::Contest, m_host->LANG_DIC().ZRGM_RMTIT_ALLSMP)
               : nullptr;
    return dynamic_cast<TKQGoContestRoomOps*>(*frame);
}

// ---- relayed games ----

TKQGoRelayedRoomOps* TKQGoTrsBean::get_GoVRGmRoom(qint32 roomid) const
{
    return dynamic_cast<TKQGoRelayedRoomOps*>(goFrame(roomid, {KQRoomKind::Relayed}));
}

void TKQGoTrsBean::dts_GORspCrtVRGmRm(qint32 rmid)
{
    // The caption argument is evaluated before roomTab runs, so it needs its own host test. The
    // empty text given without a host is never shown, as roomTab then returns null.
    if (TKQGoFrameInterface* f = roomTab(rmid, KQRoomKind::Relayed, TKQGoRoomTabs::Kind::Relayed,
                                         m_host ? m_host->LANG_DIC().ROOM_GOVGMRM : QString()))
        m_tabs->activate_RoomTab(f);
}

void TKQGoTrsBean::dts_GORspVRGmCmAgn(const TKQGoVirtualGameState& st)
{
    // The names bind to the members by position, not by name, and refer to st without copying it.
    // A member added to or moved within the struct has to be matched here, or values of the same
    // type would change places unnoticed.
    const auto& [rmid, bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname, lmtm, lmsec, secct, bkyet, gmotherinfo,
                 gmstmod, qpsvd, gmresult, aubocusid, bktm, bksct, wttm, wtsct, strec] = st;
    TKQGoFrameInterface* f = roomTab(rmid, KQRoomKind::Relayed, TKQGoRoomTabs::Kind::Relayed,
                                     m_host ? m_host->LANG_DIC().ROOM_GOVGMRM : QString());
    auto* r = dynamic_cast<TKQGoRelayedRoomOps*>(f);
    if (!r)
        return;
    // The room receives the whole game state before its tab is activated, both when the tab is new
    // and when it was already open, so a repeated message refreshes the existing room.
    r->ini_VRGmInfo(bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname, lmtm, lmsec, secct, bkyet, gmotherinfo,
                    gmstmod, qpsvd, gmresult, aubocusid, bktm, bksct, wttm, wtsct, strec);
    m_tabs->activate_RoomTab(f);
}

void TKQGoTrsBean::dts_GORspUPVRGmInfo(qint32 rmid, bool isok)
{
    if (auto* r = get_GoVRGmRoom(rmid))
        r->dts_NRvGmInfo(isok);
}

void TKQGoTrsBean::dts_GORspVRGmStart(qint32 rmid, bool isok)
{
    if (auto* r = get_GoVRGmRoom(rmid))
        r->dts_NRvGmStart(isok);
}

void TKQGoTrsBean::dts_GORspVRGmOver(qint32 rmid, bool isok)
{
    if (auto* r = get_GoVRGmRoom(rmid))
        r->dts_NRvGmOver(isok);
}

void TKQGoTrsBean::dts_GORspVRGmSvQP(qint32 rmid, bool isok)
{
    if (auto* r = get_GoVRGmRoom(rmid))
        r->dts_NRvSvSaveQP(isok);
}

void TKQGoTrsBean::dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
{
    // This message carries no result flag, unlike the other answers for relayed rooms, so success
    // is passed as a fixed true.
    if (auto* r = get_GoVRGmRoom(rmid))
        r->dts_NRvAuthBocUser(true, usid);
}

// Opens or reuses the contest room for a game still waiting to start, fills it and shows it. If
// the game needs consent, the second player is then asked, and the rest of the work happens later
// in the callback.
void TKQGoTrsBean::dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st)
{
    const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct, iaaddgm,
                 isneedag, uslist] = st;
    TKQGoFrameInterface* f = nullptr;
    TKQGoContestRoomOps* r = contestTab(rmid, &f);
    if (!r)
        return;
    r->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                         iaaddgm, isneedag, uslist);
    r->set_BdSmBtnPos(true);
    m_tabs->activate_RoomTab(f);
    // Only the user listed second is asked, and only when isneedag is set. The first player and
    // any watcher stop here with the room open.
    if (!isneedag || us2id != m_host->get_OwnUserId())
        return;
    // The answer arrives after this handler has returned, when st may be gone, so the lambda holds
    // its own copies of the three values. It also uses this, so the bean must still exist when the
    // user answers.
    m_tabs->ask_DoubleScoreGame(us1nick, us1score, [this, rmid = rmid, cntid = cntid, gmid = gmid](bool agree) {
        // A room closed while the user was answering has nothing left to agree to.
        if (!goFrame(rmid, {KQRoomKind::Contest}))
            return;
        m_tabs->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
        // Agreeing needs nothing beyond the reply sent above. A refusal also ends the contest in
        // the contest area and then asks the host to close the room, which comes last because the
        // earlier calls still concern that room.
        if (!agree) {
            m_tabs->rec_SelfDBScrCntOver(cntid, gmid);
            m_host->post_CloseRoom(rmid, true);
        }
    });
}

// Brings a contest room to the state in the message, whether its tab is new or already there.
// Stones, clocks and users go in through one call, so the room never shows a mix of old and new
// values between several calls.
void TKQGoTrsBean::dts_GoZRGm_CmStRm(const TKQGoContestRoomState& st)
{
    const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst,
                 us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1sdct, us2sdct, us1dsct, us2dsct, us1apstct, us2apstct,
                 actvus, gmstus, gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, stids, uslist] = st;
    TKQGoFrameInterface* f = nullptr;
    TKQGoContestRoomOps* r = contestTab(rmid, &f);
    if (!r)
        return;
    r->dts_RecIniGmPlayRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                          us1isfst, us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1sdct, us2sdct, us1dsct, us2dsct,
                          us1apstct, us2apstct, actvus, gmstus, gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd,
                          stmcut, stids, uslist);
    m_tabs->activate_RoomTab(f);
    r->set_BdSmBtnPos(true);
}

void TKQGoTrsBean::dts_GoZRGm_RecGoStone(qint32 rmid, const QString& usid, qint32 posx, qint32 posy, qint32 stcol,
                                         qint32 bstime, qint32 secct)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecGoStone(usid, posx, posy, stcol, bstime, secct);
}

void TKQGoTrsBean::dts_GoZRGm_RecCalcReq(qint32 rmid, const QString& usid)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecReqCalc(usid);
}

void TKQGoTrsBean::dts_GoZRGm_RecCalcRsp(qint32 rmid, bool isagree, const QString& usid)
{
    // The message has the flag before the user, the room operation the user before the flag.
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecRspCalc(usid, isagree);
}

void TKQGoTrsBean::dts_GoZRGm_RecCalcDdStn(qint32 rmid, qint32 posx, qint32 posy, qint32 /*stcol*/)
{
    // The final true is the isnet argument, marking the change as received from the network. The
    // stone colour is not passed on: the point alone identifies what is marked.
    // dts_GoZRGm_RecCalcDBAlive does the same.
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_markDead(posx, posy, true);
}

void TKQGoTrsBean::dts_GoZRGm_RecCalcDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 /*stcol*/)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_markDBLive(posx, posy, true);
}

void TKQGoTrsBean::dts_GoZRGm_RecCalOver(qint32 rmid, const QString& usid)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecCalcOver(usid);
}

void TKQGoTrsBean::dts_GoZRGm_RecResult(qint32 rmid, const QString& winner, const QString& score)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecCalcResult(winner, score);
}

void TKQGoTrsBean::dts_GoZRGm_RecGmCtn(qint32 rmid, const QString& /*usid*/)
{
    // Play resumes for the room as a whole, so the user named in the message is not needed.
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->gm_ContinuePlay();
}

void TKQGoTrsBean::dts_GoZRGm_RecGameOver(qint32 rmid, const QString& winner, const QString& winscr)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecGameOver(winner, winscr);
}

void TKQGoTrsBean::dts_GoZRGm_RecGmUsComBack(const TKQGoContestComeBack& st)
{
    const auto& [rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1lfsdct, us2lfsdct, us1dsct, us2dsct, actvus] =
        st;
    // A returning user does not cause a room to be opened: without an existing contest tab the
    // message is dropped. This path does not pass through roomTab, hence the separate m_tabs test
    // before activation.
    TKQGoFrameInterface* f = goFrame(rmid, {KQRoomKind::Contest});
    auto* r = dynamic_cast<TKQGoContestRoomOps*>(f);
    if (!r)
        return;
    r->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1lfsdct, us2lfsdct, us1dsct, us2dsct, actvus);
    if (m_tabs)
        m_tabs->activate_RoomTab(f);
}

void TKQGoTrsBean::dts_GoZRGm_RecStdOff(qint32 rmid, const QString& usid)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecStdOff(usid);
}

void TKQGoTrsBean::dts_GoZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree)
{
    if (auto* r = get_GoZRCntGmRm(rmid))
        r->dts_RecRspStdOff(usid, isagree);
}

// ---- record lists ----

void TKQGoTrsBean::releaseDialog(bool hide) const
{
    TDialogServSGF* dlg = m_tabs ? m_tabs->serverRecordsDialog() : nullptr;
    if (!dlg)
        return;
    // Controls are enabled before the optional hiding, so the dialog is usable the next time it is
    // shown.
    dlg->set_OpeCtrlEnable(true);
    if (hide)
        dlg->hide();
}

void TKQGoTrsBean::toTeacherRoom(qint32 rmid, const QString& qpinfo) const
{
    // The parsed record serves only as a check and is discarded; the room gets the original text
    // and reads it itself. Any load result other than 1 drops the record.
    TKQGoSGFInfo sgf;
    if (sgf.loadFromString(qpinfo, false) != 1)
        return;
    if (auto* r = dynamic_cast<TKQGoLessonRecordOps*>(goFrame(rmid, {KQRoomKind::TeacherLesson})))
        r->dotrs_LoadServerSGFString(qpinfo);
}

namespace {

// The shared dialog takes a page for a room that exists, and shows itself.
template <class Add>
void pageToDialog(TKQRoomHost* host, TKQGoRoomTabs* tabs, qint32 rmid, Add add)
{
    TDialogServSGF* dlg = tabs ? tabs->serverRecordsDialog() : nullptr;
    if (!dlg)
        return;
    // Enabled before the room is looked up, so the dialog does not stay locked when the room was
    // closed while the list was on its way.
    dlg->set_OpeCtrlEnable(true);
    if (!host || !host->get_RoomFrame(rmid))
        return;
    // The room number is set before the page is added, so the entries belong to the room that
    // asked. A list arriving in several pages calls this repeatedly; the visibility test keeps
    // later pages from centring the dialog again.
    dlg->set_RoomID(rmid);
    add(dlg);
    if (!dlg->isVisible())
        host->showDlg_InCenter(dlg);
}

} // namespace

void TKQGoTrsBean::dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KQGoSGF_Info>& sgflist)
{
    if (rmid == KQRoomRecordReview) {
        if (auto* r = get_GoQPPcRm())
            r->rec_ZRGmQPListInfo(usid, sgflist);
        // Returns even when the review room is gone, so a list for -102 never ends up in the
        // shared dialog.
        return;
    }
    pageToDialog(m_host, m_tabs, rmid, [&](TDialogServSGF* d) { d->add_SgfListInfo(usid, sgflist); });
}

void TKQGoTrsBean::dts_GORspVRGmQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist)
{
    if (rmid == KQRoomRecordReview) {
        if (auto* r = get_GoQPPcRm())
            r->rec_VRGmQPListInfo(sgflist);
        return;
    }
    pageToDialog(m_host, m_tabs, rmid, [&](TDialogServSGF* d) { d->add_VRGmQPListInfo(sgflist); });
}

void TKQGoTrsBean::dts_GORspBocQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist)
{
    if (rmid == KQRoomRecordReview) {
        if (auto* r = get_GoQPPcRm())
            r->rec_BocQPListInfo(sgflist);
        return;
    }
    pageToDialog(m_host, m_tabs, rmid, [&](TDialogServSGF* d) { d->add_BocQPListInfo(sgflist); });
}

void TKQGoTrsBean::recordToRoom(qint32 rmid, const QString& qpinfo) const
{
    // Done first and whatever the outcome, so the dialog is released even if the room has closed
    // or the text turns out unreadable.
    releaseDialog(true);
    if (rmid == KQRoomRecordMaker) {
        if (auto* r = get_GoQPMakRm())
            r->load_SingleServerSGF(qpinfo);
        return;
    }
    toTeacherRoom(rmid, qpinfo);
}

// Every number except -102 goes on to recordToRoom, without the range test the two handlers below
// apply.
void TKQGoTrsBean::dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo)
{
    if (rmid != KQRoomRecordReview)
        recordToRoom(rmid, qpinfo);
    else if (auto* r = get_GoQPPcRm())
        r->rec_ZRGmQPInfo(qpinfo);
}

void TKQGoTrsBean::dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    if (rmid == KQRoomRecordReview) {
        if (auto* r = get_GoQPPcRm())
            r->rec_VRGmQPInfo(qpinfo, bcsdgmlist);
    } else if (rmid > 0 || rmid == KQRoomRecordMaker) {
        // Reached for ordinary rooms and for -101; 0 or another negative number such as -5 is
        // dropped with the dialog left as it is. The diagrams stop here, since only the review
        // room takes them along with the record.
        recordToRoom(rmid, qpinfo);
    }
}

void TKQGoTrsBean::dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    if (rmid == KQRoomRecordReview) {
        if (auto* r = get_GoQPPcRm())
            r->rec_BocQPInfo(qpinfo, bcsdgmlist);
    } else if (rmid > 0 || rmid == KQRoomRecordMaker) {
        recordToRoom(rmid, qpinfo);
    }
}
