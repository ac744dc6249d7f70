/*
 * Stands between the contest area and the server's contest messages. Requests of the area go out
 * through m_bean or the host. An incoming message usually changes m_model first, then the page,
 * then the receivers reached by toArea, and last the windows of m_league; handlers that keep
 * another order depend on it. Double-score messages go to the host's bean instead of through
 * toArea. What the host lends, such as the area frame, the hall, the group link or the own user,
 * may be missing, so it is asked for at each use and tested.
 */
#include "shell/links/CKQContestLink.h"

#include "shell/links/CKQGroupLink.h"

#include "contest/CKQZRContestOBJ.h"
#include "area/CKQZRScoreButtons.h"
#include "area/CFmZRArea.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoRoomInfo.h"
#include "lobby/CFrameHall.h"
#include "area/CDlgCntUsVtbClrInfo.h"
#include "area/CDlgGrpCtRgsNt.h"
#include "area/CKQZRGrpRgsNotice.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "community/CFrameUsGrp.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "groups/CKQGrpBranchCntRecords.h"
#include "groups/CKQUserGroup.h"
#include "lobby/CKQWebMsgUtil.h"
#include "shell/links/CKQGroupLink.h"

#include <QIcon>
#include <QPixmap>

// The host is kept by reference and the lambdas capture it too, so it must outlive this object.
// makeLeague is handed m_model and m_bean; members are built in the order the class declares them,
// so both must be declared ahead of m_league for the maker to get finished objects.
TKQContestLink::TKQContestLink(IKQContestLinkHost& host, TKQMainFormReceiver& receiver, const TLeagueMaker& makeLeague)
    : m_host(host)
    , m_bean(*this, receiver, [&host] { return host.ownUserId(); })
    , m_league(makeLeague(m_model, m_bean))
{
    // The model gets a way to ask for the user rather than a pointer taken now: each call returns
    // what host.user() gives at that moment, so a login after construction is seen.
    m_model.userOf = [&host] { return host.user(); };
}

void TKQContestLink::do_SendTrs(KQTrs trsID, const QStringList& parmeters)
{
    m_host.sendTrs(trsID, parmeters);
}

void TKQContestLink::area_EnterRoom(qint32 rmid)
{
    m_host.enterRoom(rmid);
}

// Chess type 0 takes the Go minimum, 1 the psscr_min_cc value, and every other number falls to
// psscr_min_ic. Without loaded rules the answer is 0, so a score above zero is not held back by a
// limit nobody knows.
qint32 TKQContestLink::area_ScoreMinimum(qint32 chstype) const
{
    const TKQZRContestDftRuleObj* rules = m_host.contestRules();
    if (!rules)
        return 0;
    return chstype == 0 ? rules->psscr_min_go : chstype == 1 ? rules->psscr_min_cc : rules->psscr_min_ic;
}

bool TKQContestLink::area_CanOpenNewRoom()
{
    return m_host.canOpenNewRoom();
}

// The grade counts only when joining; a cancel names the chess type alone. Nothing is changed here
// yet: the own state moves when the answer comes in and passes through scoreReply.
void TKQContestLink::area_SendScrCnt(qint32 chstype, bool join, qint32 grade)
{
    if (join)
        m_bean.dSnd_ScrCnt_AppPtp(chstype, grade);
    else
        m_bean.dSnd_ScrCnt_Cancel(chstype);
}

void TKQContestLink::area_ShowMessage(const QString& text)
{
    area_ShowMessageFor(text, 20);
}

void TKQContestLink::area_HallScoreButton(qint32 chstype, bool inContest, const QString& caption, bool enabled)
{
    if (TFrameHall* hall = m_host.hall())
        hall->reSet_PsCntBtn(chstype, inContest, caption, enabled);
}

// The common end of the four answers to joining or leaving a score contest. The state is stored
// before the page resets its button, so a page that reads it finds the new one. opemark tells the
// page which answer it was: 2 joined, 3 cancelled, 4 joining refused, 5 cancelling refused.
void TKQContestLink::scoreReply(qint32 chstype, qint32 state, qint32 errcode, qint32 opemark)
{
    // A negative state means keep what is stored: a refused join passes -1, so a user who was out
    // stays out. stateOf may give null for a chess type, and then nothing is written.
    if (qint32* own = TKQZRScoreButtons::stateOf(m_model.ZRCnt_SelfPtPMng, chstype); own && state >= 0)
        *own = state;
    if (errcode == 15016) {
        // Not enough money: the offer to buy some instead of the error text.
        area_OfferMoney();
    } else if (errcode != 0) {
        // An error code without a text opens no box; the page still gets its button reset below.
        const QString text = m_host.errorText(errcode);
        if (!text.isEmpty())
            m_host.showMessage(text, 20);
    }
    if (TFmZRArea* page = qobject_cast<TFmZRArea*>(m_host.areaFrame()))
        page->reSet_PsCntBtn_WhTmOpe(chstype, opemark);
}

// Index 0 marks the request as the contest list's own. The wait opened here stays until
// area_CloseWait, or until dRec_CmC_ApClrIf_Err sees index 0 again, so that index must be kept the
// same in both places.
void TKQContestLink::area_ReqCsmClrInfo(const QString& cntid)
{
    m_bean.dSnd_CmC_ApClrIf(0, cntid);
    m_host.showWait(true);
}

void TKQContestLink::area_CloseWait()
{
    m_host.showWait(false);
}

// showCsmInfo is a hook set from outside this class. While it is empty the user is told that the
// window is not available, since calling an empty function object would throw.
void TKQContestLink::area_ShowCsmCntInfo(const QString& cntid)
{
    if (showCsmInfo)
        showCsmInfo(cntid);
    else
        TKQNotAvailable::tell("custom contest information");
}

// Null when there is no area frame or when it is of another class. The pointer is fetched anew by
// each handler and not kept, because the frame belongs to the host.
TFmZRArea* TKQContestLink::page() const
{
    return qobject_cast<TFmZRArea*>(m_host.areaFrame());
}

// The double-score requests leave through the host's bean, not m_bean. Without that bean nothing
// is sent and no message tells so.
void TKQContestLink::area_SendDbScrCnt(qint32 chstype, bool join)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean()) {
        if (join)
            b->dSnd_DBScrCnt_AppPtp(chstype);
        else
            b->dSnd_DBScrCnt_Cancel(chstype);
    }
}

void TKQContestLink::area_HallDbScrButton(qint32 chstype, bool inContest, const QString& caption, bool enabled)
{
    if (TFrameHall* hall = m_host.hall())
        hall->reSet_DbCntBtn(chstype, inContest, caption, enabled);
}

// The text goes to the hall as HTML, so a caller holding plain text escapes it first, as
// dRec_IniScoreUs does with the scores line.
void TKQContestLink::area_HallInfo(const QString& html)
{
    if (TFrameHall* hall = m_host.hall())
        hall->add_HallInfo(html, false);
}

QStringList TKQContestLink::ownStagedNotices() const
{
    return TFmZRArea::selfStagedNotices(m_model.ZRCnt_Mng.cntlistmng);
}

QString TKQContestLink::area_ErrorText(qint32 errcode) const
{
    return m_host.errorText(errcode);
}

void TKQContestLink::area_OfferMoney()
{
    m_host.Show_VrMnyToBuy();
}

// True lets the request go out. That is also the answer when the rules or the user are unknown,
// because the fee cannot be worked out then; a score contest the server refuses with 15016 still
// ends in the money offer of scoreReply.
bool TKQContestLink::area_FeeEnough(qint32 chstype, qint32 grade)
{
    const TKQZRContestDftRuleObj* rules = m_host.contestRules();
    const TKQGoUserInfo* own = m_host.user();
    if (!rules || !own)
        return true;
    qint32 kind = 0;
    qint64 fee = 0;
    QString note;
    // The grade stands before the chess type here, the reverse of this method's own parameters.
    // Both are qint32, so the compiler would not notice a swap. kind, fee and note are filled by
    // the call, and only the note is used afterwards.
    if (chk_UsCntFeeEnough(*rules, grade, chstype, own->omny_gold, own->omny_silv, own->omny_copp, kind, fee, note))
        return true;
    // The user is told what the fee needs and may buy money.
    m_host.offerMoneyPurchase(note, 20);
    return false;
}

// The two money dialogs are refreshed in different ways: the user's own one reads its amounts
// again by itself, while the group's one is handed the copper text. Either may be closed, and a
// missing group link skips the second.
void TKQContestLink::area_MoneyShown(const QString& copper)
{
    if (TDlgSelfMny* dlg = m_host.selfMoneyDialog())
        dlg->reFresh_SelfMnyShow();
    if (TKQGroupLink* g = m_host.groupLink())
        if (TDlgZRGrpMny* dlg = g->moneyDlg())
            dlg->set_SelfOwnMny(copper);
}

void TKQContestLink::area_MoneyMemo(const QString& line)
{
    if (TDlgSelfMny* dlg = m_host.selfMoneyDialog())
        dlg->add_zrmnyInfoToMemo(line);
}

// Any value other than lgRegister and lgReady withdraws the readiness, so a new kind of request
// needs its own branch ahead of the last one.
void TKQContestLink::area_SendLeague(TLeagueRequest what, const QString& cntid)
{
    if (what == lgRegister)
        m_bean.dSnd_JSPSCnt_AppPt(cntid);
    else if (what == lgReady)
        m_bean.dSnd_JSPSCnt_RdyGm(cntid);
    else
        m_bean.dSnd_JSPSCnt_CnclRdyGm(cntid);
}

// The seconds reach only the main window's box; Show_KQFMsgDlg on the room's window takes the text
// alone.
void TKQContestLink::area_ShowMessageFor(const QString& text, qint32 seconds)
{
    // A room of its own window covers the main window: its box opens on the room.
    if (m_roomWindow && m_roomWindow->isVisible())
        m_roomWindow->Show_KQFMsgDlg(text);
    else
        m_host.showMessage(text, seconds);
}

// The two dialogs take their captions in opposite order: the room's window wants cancel before OK,
// the host wants OK first. The room's dialog answers 1 for OK, and every other result counts as a
// no.
bool TKQContestLink::area_Ask(const QString& text, const QString& okCaption, const QString& cancelCaption,
                              qint32 seconds)
{
    if (m_roomWindow && m_roomWindow->isVisible())
        return m_roomWindow->showModelDlg_InCenter(KQLang().APP_TITLE, text, cancelCaption, okCaption) == 1;
    return m_host.askWithCaptions(text, okCaption, cancelCaption, seconds);
}

// A room the hall does not know is ignored, as is a missing hall. The status goes into the record
// the hall returned before update_RoomView gets that same record, so the view is drawn with the
// new value.
void TKQContestLink::area_HallRoomStatus(qint32 rmid, qint32 roomStatus)
{
    TFrameHall* hall = m_host.hall();
    if (!hall)
        return;
    if (const TKQGoRoomInfo* room = hall->get_RoomInfo_InAll(rmid)) {
        const_cast<TKQGoRoomInfo*>(room)->room_status = roomStatus;
        hall->update_RoomView(room);
    }
}

void TKQContestLink::area_GroupNotice(const QString& html)
{
    if (TKQGroupLink* g = m_host.groupLink())
        if (TFrameUsGrp* panel = g->sgrp_getMainShowCtrl())
            panel->add_WebShowMsg(html);
}

// The flag true asks to be ready for the next game; dRec_Cmc_PlgRdyOrNotGm takes the message that
// carries such a flag back.
void TKQContestLink::area_SendCsmNextGame(const QString& cntid)
{
    m_bean.dSnd_Cmc_PlgRdyOrNotGm(cntid, true);
}

// Reports the end of an own game to the area page. A negative chess type means the caller does not
// know it: it is read from the game's record, and 2 stands in when the game is not listed. So -1
// with a listed game of type 0 gives 0, and -1 with an unlisted game gives 2.
void TKQContestLink::contest_OwnGameOver(qint32 chstp, const QString& cntid, const QString& gmid, bool iswin,
                                         bool isdraw, TDlgCtGmFullScrInterface* roomWindow)
{
    if (chstp < 0) {
        const TKQZRGameInfo* g = m_model.ZRCnt_Mng.cntlistmng.get_GameInfo(gmid);
        chstp = g ? g->zrgm_chstype : 2;
    }
    TFmZRArea* p = page();
    if (!p)
        return;
    // From here until the end of doMsg_CntGmOver, area_ShowMessageFor and area_Ask open their
    // boxes on the room's window. The former window is put back afterwards, so nested calls work.
    // Holding it in a QPointer matters because boxes run their own event loop: if that window is
    // destroyed meanwhile, null is restored instead of a dangling pointer.
    const QPointer<TDlgCtGmFullScrInterface> before = std::exchange(m_roomWindow, roomWindow);
    p->doMsg_CntGmOver(chstp, cntid, gmid, iswin, isdraw);
    m_roomWindow = before;
}

// Shows the games of one group pairing in a modal dialog and returns only when it is closed. The
// dialog gets the address of usvtlst, which is fine as long as exec runs within this call; a
// dialog that stays open would need its own copy.
void TKQContestLink::showPairDetail(const QString& cntid, const QString& gpvtbid,
                                    const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    TDlgCntUsVtbClrInfo dlg(m_host.dialogParent());
    TKQZRContestInfo* c = m_model.ZRCnt_Mng.get_ContestInfo(cntid);
    // The contest may be unknown, so title is given null instead of a pairing and has to cope with
    // it.
    dlg.set_S_Title(TKQZRPairDetail::title(c ? c->get_OneGRPVtInfo(gpvtbid) : nullptr));
    const TKQGroupLink* groups = m_host.groupLink();
    // The dialog looks up groups and logos through these two callbacks. A group the link does not
    // know, or a missing group link, gives nullopt rather than a made-up entry.
    dlg.add_VtbLst(
        &usvtlst,
        [groups](qint32 grpid) -> std::optional<TKQZRPairDetail::TGroup> {
            const auto known = groups ? groups->knownGroup(grpid) : std::nullopt;
            if (!known)
                return std::nullopt;
            return TKQZRPairDetail::TGroup{known->first, grpid, groups->get_GroupLogoImgidx(grpid)};
        },
        [this](qint32 logo) { return QIcon(QPixmap::fromImage(m_host.listIcon(logo))); });
    m_host.centre(&dlg);
    dlg.exec();
}

// Shows the group contest notice after a registration. It needs the settings, since the reminder
// flag decides together with the registered users and the own id whether the notice appears at
// all. The dialog is modal, so the caller goes on after the user has answered.
void TKQContestLink::showGroupRegistration(const QStringList& registered)
{
    TKQGOSettingInfoDic* settings = m_host.settings();
    if (!settings || !TKQZRGrpRgsNotice::shown(settings->INFO_USER_IsGrpCtRmd, registered, m_host.ownUserId()))
        return;
    TDlgGrpCtRgsNt dlg(m_host.dialogParent());
    m_host.centre(&dlg);
    const int result = dlg.exec();
    // The outcome is worked out from the way the dialog was closed, its two choices and the
    // acceptance stored so far. store and tellServer are separate answers: a change may be kept
    // locally without being sent.
    const TKQZRGrpRgsNotice::TOutcome o = TKQZRGrpRgsNotice::outcome(result == QDialog::Accepted, dlg.act_note,
                                                                     dlg.act_gpct, settings->INFO_USER_IsAcGrpCt);
    if (!o.store)
        return;
    // Both values are set and saved before the server is told, because sendUserSettings takes no
    // arguments and so cannot be given the new values directly.
    settings->INFO_USER_IsGrpCtRmd = o.remind;
    settings->INFO_USER_IsAcGrpCt = o.accept;
    settings->saveSettingInfo();
    if (o.tellServer)
        m_host.sendUserSettings();
}

void TKQContestLink::modelChanged()
{
    if (TFmZRArea* page = qobject_cast<TFmZRArea*>(m_host.areaFrame()))
        page->modelChanged();
}

// Hands one message to every listener that implements the receiver interface F: the area frame,
// then the custom sink, then the further sinks. dynamic_cast gives null for a missing object and
// for one without that interface, so both are skipped. The page hears modelChanged first; a
// handler that alters the model therefore does so before calling this.
template <class F, class Fn>
void TKQContestLink::toArea(Fn&& f)
{
    modelChanged();
    if (F* area = dynamic_cast<F*>(m_host.areaFrame()))
        f(*area);
    if (F* sink = dynamic_cast<F*>(m_customSink))
        f(*sink);
    // The loop runs over the member list itself, so a receiver must not add or remove sinks from
    // within its callback. as_const keeps a shared Qt container from detaching.
    for (TKQGnrlCustomContestReceiver* more : std::as_const(m_moreSinks))
        if (F* sink = dynamic_cast<F*>(more))
            f(*sink);
}

// ---- TKQGnrlCustomContestReceiver ----

void TKQContestLink::dRec_CmC_AppCrt(const TKQZRContestInfo& cmcobj)
{
    // The new contest enters the model before the receivers hear of it, so one that looks the
    // contest up by its id finds it.
    m_model.rec_NewCsmCtBaseInfo(cmcobj);
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_AppCrt(cmcobj); });
}

void TKQContestLink::dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_AppCrt_Err(cnttype, errcd); });
}

void TKQContestLink::dRec_CmC_ApClrIf(qint32 reqidx, const TKQZRCsmCntClrInfo& cmclrobj)
{
    // The record is stored first because the page is told only the request index and the contest
    // id, and has to fetch the details from the model.
    m_model.rec_OneCsmCntClrInfo(cmclrobj);
    if (TFmZRArea* p = page())
        p->rec_OneCsmCntClrInfo(reqidx, cmclrobj.zrcsmct_seqid);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_ApClrIf(reqidx, cmclrobj); });
}

// An answer to another index leaves the wait alone, as that request did not come from
// area_ReqCsmClrInfo.
void TKQContestLink::dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd)
{
    // The contest list's request (index 0) waits for its answer: show the refusal.
    if (reqidx == 0) {
        m_host.showWait(false);
        const QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcd);
        if (!text.isEmpty())
            m_host.showMessage(text, 20);
    }
    // The page hears of every refusal, whatever its index, and can match it to the request it
    // sent.
    if (TFmZRArea* p = page())
        p->rec_CsmCntClrInfoRefused(reqidx);
}

void TKQContestLink::dRec_CmC_Ope(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn,
                                  bool stgisactv, const QString& gpgsetord)
{
    // The stage, turn and active flag must be in the model before the notice below is built, since
    // the notice is read from the contest's record there.
    m_model.dNtRec_CmC_FSOpeOk(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
    // A staged contest the user plays in has started its games: the hall's pane says so.
    if (opemark == 3)
        if (const TKQZRContestInfo* base = m_model.ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid))
            if (const QString line = base->get_SelfInPlg_GmingStr(&TKQWebMsgUtil::get_CsmCntPlgInfo); !line.isEmpty())
                area_HallInfo(line);
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) {
        a.dRec_CmC_Ope(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
    });
}

void TKQContestLink::dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_OpeError(cntid, opemark, errcode); });
}

void TKQContestLink::dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemk, const QStringList& mvuslst)
{
    // The model takes the contest and the moved users only; the operation mark opemk matters to
    // the receivers alone.
    m_model.dNtRec_CmC_RgsUsUpd(cntid, mvuslst);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_RgsUsUpd(cntid, opemk, mvuslst); });
}

void TKQContestLink::dRec_CmC_RgsUsUpdErr(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_RgsUsUpdErr(errcode); });
}

void TKQContestLink::dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst)
{
    // The model needs just the target set. The set the users came from goes on to the receivers,
    // which may show both sides of the move.
    m_model.dNtRec_CmC_RgsUsMove(cntid, newset, mvuslst);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_RgsUsMove(cntid, oriset, newset, mvuslst); });
}

void TKQContestLink::dRec_CmC_RgsUsMoveErr(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_RgsUsMoveErr(errcode); });
}

void TKQContestLink::dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset)
{
    const TKQGoUserInfo* own = m_host.user();
    // The message carries no country or organisation. For the own user they are taken from the own
    // record; for anybody else the model gets 0 for both.
    const bool isSelf = own && own->user_id == usid;
    m_model.dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset, isSelf ? own->user_countryid : 0,
                                 isSelf ? own->user_orgid : 0);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_AppRgs(cntid, usid, usnick, rgsset); });
}

void TKQContestLink::dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_AppRgsErr(cntid, errcode); });
}

void TKQContestLink::dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid,
                                     const QString& ivtusnick, const QString& ivtcount, const QString& assigwin)
{
    // clintmk is left out for the model and handed to the receivers only; the refusal below
    // carries it as well, so the sender can tell its requests apart.
    m_model.dNtRec_CmC_AddIvtOk(cntid, ivtusid, ivtusnick, ivtcount, assigwin);
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) {
        a.dRec_CmC_AddIvt(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
    });
}

void TKQContestLink::dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_AddIvtErr(cntid, clintmk, errcode); });
}

void TKQContestLink::dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct)
{
    m_model.dNtRec_CmC_UpdIvtOk(cntid, assigwin, minvtct);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_UpdIvt(cntid, assigwin, minvtct); });
}

void TKQContestLink::dRec_CmC_UpdIvtErr(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_UpdIvtErr(errcode); });
}

void TKQContestLink::dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst)
{
    // The new validation state, and the two group limits when the answer names them; the
    // organiser is told what the manager did with the limits he had.
    if (TKQZRCsmCntClrInfo* c = m_model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid)) {
        // Fewer than two entries count as no limits: a list with one id gives -1 and -1, just like
        // an empty one. With two or more, the first two are used and the rest is ignored.
        const qint32 new1 = gpidlst.size() >= 2 ? gpidlst[0] : -1, new2 = gpidlst.size() >= 2 ? gpidlst[1] : -1;
        // The old limits have to be read before mngvd_DoUpdRgsLmt, which may replace them. If
        // there were none, both are set back to -1, so that any real new limit counts as a change.
        qint32 old1 = -1, old2 = -1;
        if (!c->mngvd_GetRgsLmt(old1, old2))
            old1 = old2 = -1;
        c->mngvd_DoUpdRgsLmt(opemark, new1, new2);
        // Only the organiser is told, and only when both new limits are real group ids. The
        // comparison goes by position: old 5 and 7 against new 5 and 9 is a change, and so is 7
        // and 5; the same 5 and 7 is not.
        if (new1 > 0 && new2 > 0 && m_model.isOwnContest(cntid)) {
            const TKQGroupLink* groups = m_host.groupLink();
            // Without a group link the names come out empty, and the notice is still built around
            // them.
            const auto name = [groups](qint32 id) { return groups ? groups->get_GroupName(id) : QString(); };
            const QString text = TKQZRCsmCntClrInfo::mngvd_LimitNotice(
                opemark, new1 != old1 || new2 != old2, c->zrcsmct_name,
                QStringLiteral(" ") + name(new1) + QStringLiteral(" , ") + name(new2) + QStringLiteral(" "));
            // An empty notice means there is nothing to tell for this operation mark, so no box
            // opens. The receivers get the message either way, even when the contest's record is
            // not known.
            if (!text.isEmpty())
                m_host.showMessage(text, 20);
        }
    }
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRed_Cmc_MngVdCnt(cntid, opemark, gpidlst); });
}

void TKQContestLink::dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRed_Cmc_MngVdCntErr(cntid, errcode); });
}

void TKQContestLink::dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_Cmc_MngRmDel(cntid, retcode); });
}

void TKQContestLink::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark,
                                         const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                                         const QList<TDbListStrPkg>& usgmvtlst)
{
    // The model is given the new pairings together with the users' games before the receivers,
    // which may redraw the pairing table from it.
    m_model.dNtRec_CmC_CsVtbLstOk(cntid, opmark, newvtblst, usgmvtlst);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_CsVtbLstOk(cntid, opmark, newvtblst, usgmvtlst); });
}

void TKQContestLink::dRec_CmC_CsVtbLstErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_CsVtbLstErr(cntid, errcode); });
}

void TKQContestLink::dRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst)
{
    // The next round's pairings replace nothing in the receivers by themselves; they are stored in
    // the model and then passed on in the same form.
    m_model.dNtRec_CmC_CsToNextRnd(cntid, newvtblst);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_CsToNextRnd(cntid, newvtblst); });
}

void TKQContestLink::dRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool issysauto, const QString& vtbnote,
                                     const QStringList& gmidlst)
{
    // The model applies the operation to the named pairings. Whether the system did it and the
    // note that goes with it are of use only for display, so they go to the receivers alone.
    m_model.dNtRec_CmC_VtbOpe(cntid, opmark, gmidlst);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_VtbOpe(cntid, opmark, issysauto, vtbnote, gmidlst); });
}

void TKQContestLink::dRec_CmC_VtbOpeErr(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_VtbOpeErr(errcode); });
}

void TKQContestLink::dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif)
{
    m_model.dNtRec_CmC_StgIfUpd(cntid, newstgif);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_StgIfUpd(cntid, newstgif); });
}

void TKQContestLink::dRec_CmC_StgIfUpd_Err(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_StgIfUpd_Err(errcode); });
}

void TKQContestLink::dRec_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct)
{
    m_model.dNtRec_CmC_GmTmUpdOk(cntid, alltm, stptm, sndtm, sdct);
    toArea<TKQGnrlCustomContestReceiver>(
        [&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_GmTmUpd(cntid, alltm, stptm, sndtm, sdct); });
}

void TKQContestLink::dRec_CmC_GmTmUpd_Err(qint32 errcode)
{
    toArea<TKQGnrlCustomContestReceiver>([&](TKQGnrlCustomContestReceiver& a) { a.dRec_CmC_GmTmUpd_Err(errcode); });
}

// ---- TKQGnrlCustomContestGameReceiver ----

void TKQContestLink::dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                          qint32 overmark)
{
    // The model records the winner and the score text; overmark is passed on to the receivers
    // without being stored here.
    m_model.dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr);
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_CmC_GdbNmOverOk(cntid, winner, winscr, overmark); });
}

void TKQContestLink::dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_CmC_GdbNmOverErr(cntid, errcode); });
}

void TKQContestLink::dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote)
{
    m_model.dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_MngPreDelOk(cntid, predelnote); });
}

void TKQContestLink::dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_MngPreDelErr(cntid, errcode); });
}

void TKQContestLink::dRec_Cmc_MngDestroyOk(const QString& cntid)
{
    // The model handles the destroyed contest before the receivers are called, so a receiver must
    // rely on the id it is given and not expect to find the contest's record.
    m_model.dNtRec_Cmc_MngDestroyOk(cntid);
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_MngDestroyOk(cntid); });
}

void TKQContestLink::dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode)
{
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_MngDestroyErr(cntid, errcode); });
}

// The outcome is only passed on, with the users taken and those refused in separate lists. The
// record's registrants grow in dRec_Cmc_MngURgs.
void TKQContestLink::dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode,
                                         const QStringList& unklstok, const QStringList& unklstfa)
{
    toArea<TKQGnrlCustomContestGameReceiver>([&](TKQGnrlCustomContestGameReceiver& a) {
        a.dRec_Cmc_MngURgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
    });
}

void TKQContestLink::dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                                      const QStringList& usnklst)
{
    // The users a contest manager registered join the record's registrants.
    if (TKQZRCsmCntClrInfo* rec = m_model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid)) {
        // Ids and nicks belong together by position, and the loop stops at the shorter list: three
        // ids with two nicks add two users. This keeps both index accesses within range.
        for (qsizetype i = 0; i < unidlst.size() && i < usnklst.size(); ++i) {
            TKQZRCsmCntUserInfo u;
            u.csmctuser_id = unidlst[i];
            u.csmctuser_nick = usnklst[i];
            // The record keeps the set as text, so set 2 is stored as "2".
            u.csmctuser_appwhich = QString::number(rgsset);
            rec->add_OneRgsUsInfo(u);
        }
    }
    // The receivers get the full lists, also when the contest's record is unknown and nobody was
    // added.
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_MngURgs(cntid, rgsset, unidlst, usnklst); });
}

void TKQContestLink::dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode)
{
    m_model.dRec_Cmc_PlgRdyOrNotGm(cntid, isdordy, retcode);
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_PlgRdyOrNotGm(cntid, isdordy, retcode); });
}

void TKQContestLink::dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode)
{
    // Unlike the readiness message above, this one does not touch the model.
    toArea<TKQGnrlCustomContestGameReceiver>(
        [&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_PlgActvGm(cntid, isdordy, retcode); });
}

void TKQContestLink::dRec_Cmc_PlgUsStChg(const TKQCmcPlayerState& st)
{
    // The structured binding goes by position, not by name: its names must follow the field order
    // of TKQCmcPlayerState. Several neighbouring fields could be swapped without a compile error,
    // so a change of the struct has to be repeated here.
    const auto& [cntid, usid, ctwin, ctlos, ctstf, ctlev, usscr, usseq, nowstg, hisstg, ussts] = st;
    m_model.dRec_Cmc_PlgUsStChg(cntid, usid, ctwin, ctlos, ctstf, ctlev, usscr, usseq, nowstg, hisstg, ussts);
    toArea<TKQGnrlCustomContestGameReceiver>([&](TKQGnrlCustomContestGameReceiver& a) { a.dRec_Cmc_PlgUsStChg(st); });
}

// ---- TKQGnrlContestGameReceiver ----

void TKQContestLink::dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& gmlst)
{
    // The model takes the games first, then the page is given the same list to react to them, and
    // the other receivers come last.
    m_model.zrcnt_Rec_JSGame_PS(gmlst);
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSGame_PS(gmlst);
    toArea<TKQGnrlContestGameReceiver>([&](TKQGnrlContestGameReceiver& a) { a.dRec_JSPSCnt_NewCntGame(gmlst); });
}

void TKQContestLink::dRec_JSPSCnt_CntGmDel(const QString& rootid, const QString& cntseqid, bool isdelprang,
                                           const QStringList& gmidlst)
{
    // The model finds the games by the contest and the game ids. The root id and isdelprang are
    // needed by the receivers only.
    m_model.zrcnt_Rec_JSGameDelLst_PS(cntseqid, gmidlst);
    toArea<TKQGnrlContestGameReceiver>(
        [&](TKQGnrlContestGameReceiver& a) { a.dRec_JSPSCnt_CntGmDel(rootid, cntseqid, isdelprang, gmidlst); });
}

// ---- TKQGnrlScoreContestReceiver ----

void TKQContestLink::dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr)
{
    // The own scores: known from now on, and the score buttons follow.
    TKQGoUserInfo* own = m_host.ownUserRecord();
    // Scores of another user, or scores arriving before the own record exists, skip this block and
    // are only passed on.
    if (own && usid == own->user_id) {
        own->usScore_IsIni = true;
        own->usScore_GO = goscr;
        own->usScore_CC = ccscr;
        own->usScore_IC = icscr;
        // The own record is filled by now, so the page sets up its score and league buttons from
        // the new scores and not from the unset ones.
        if (TFmZRArea* page = qobject_cast<TFmZRArea*>(m_host.areaFrame())) {
            page->ini_SelfCntJnBtns_Scr();
            page->ini_JSBtnsWithRcInfo();
        }
        // The scores come at every login: the hall's pane tells them, no box stops the user.
        area_HallInfo(KQHtmlEscape(TKQZRScoreButtons::initialScoresText(goscr, ccscr, icscr)));
    }
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_IniScoreUs(usid, goscr, ccscr, icscr); });
}

void TKQContestLink::dRec_IniScoreUs_Error(qint32 errcode)
{
    if (const QString text = m_host.errorText(errcode); !text.isEmpty())
        m_host.showMessage(text, 20);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_IniScoreUs_Error(errcode); });
}

void TKQContestLink::rec_RgsStcInfo(const QList<TZrCtRgsStsInfo>& rgslst)
{
    // The list must be stored first: the hall's figures for chess types 0, 1 and 2 are then
    // counted by the model and not taken from the message.
    m_model.rec_RgsStcInfo(rgslst);
    // The registered players per chess type go to the hall's notes.
    if (TFrameHall* hall = m_host.hall())
        for (qint32 chs = 0; chs < 3; ++chs)
            hall->usnote_UpdUsCt(chs, m_model.RgsSts.get_UsRgsCnt_OneChs(chs), false);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.rec_RgsStcInfo(rgslst); });
}

void TKQContestLink::rec_RgsStcInfo(const TZrCtRgsStsInfo& rgsif)
{
    // An accepted record shows its chess type's registered players in the hall's note, and
    // a score contest one player short of its start says so as the managers' notices do.
    if (const TZrCtRgsStsInfo* stored = m_model.RgsSts.add_RgsInfo_One(rgsif)) {
        // The chess type comes from the stored record, and the figure is the model's count over
        // that whole type, not the count of this one record.
        if (TFrameHall* hall = m_host.hall())
            hall->usnote_UpdUsCt(stored->rgs_chstype, m_model.RgsSts.get_UsRgsCnt_OneChs(stored->rgs_chstype), false);
        // An empty text means the contest is not at the point where the managers are told.
        if (const QString note = stored->get_RsgLimitOneStr(); !note.isEmpty())
            m_host.managerNotice(note);
    }
    // A record the model did not accept changes neither the hall nor the managers' notices, but
    // the receivers still hear of it.
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.rec_RgsStcInfo(rgsif); });
}

void TKQContestLink::dRec_ScrCnt_Active(bool isactive)
{
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_Active(isactive);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_Active(isactive); });
    // The league windows follow after the area and the receivers have switched.
    m_league->scoreContestActive(isactive);
}

void TKQContestLink::dRec_ScrCnt_AppPtp(const TKQScrCntEntry& st)
{
    // State 1 is joined and error 0 means none. The own state is set before the page handles the
    // entry itself.
    scoreReply(st.chstype, 1, 0, 2);
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_AppPtp(st);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_AppPtp(st); });
}

void TKQContestLink::dRec_ScrCnt_AppPtpError(qint32 chstype, qint32 errcode)
{
    // With -1 the own state stays as it was. This also opens the message box or the money offer,
    // before the page gets the refusal.
    scoreReply(chstype, -1, errcode, 4);
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_AppPtpError(chstype, errcode);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_AppPtpError(chstype, errcode); });
}

void TKQContestLink::dRec_ScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                        const QString& svmny, const QString& cpmny)
{
    // State 0 marks the user as no longer in the contest. The returned money is handed to the page
    // and the receivers; the model keeps none of it here.
    scoreReply(chstype, 0, 0, 3);
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_Cancel(chstype, mnytype, cntmny, gdmny, svmny, cpmny);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_Cancel(chstype, mnytype, cntmny, gdmny, svmny, cpmny); });
}

void TKQContestLink::dRec_ScrCnt_CancelError(qint32 chstype, qint32 errcode)
{
    // The refused cancel leaves the state alone, so a user who was in the contest stays in it and
    // his button can be set accordingly.
    scoreReply(chstype, -1, errcode, 5);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_CancelError(chstype, errcode); });
}

void TKQContestLink::dRec_ScrCnt_NewPsCnt(const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1,
                                          const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3)
{
    // The three game lists stay separate and in order all the way through, from the model to the
    // page and the receivers.
    m_model.zrcnt_Rec_PsScrCntInfo(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_NewPsCnt(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_NewPsCnt(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3); });
}

void TKQContestLink::dRec_ScrCnt_StgOver(const TKQScrCntStageOver& st)
{
    // The end of a stage changes no model data in this handler; the page and the receivers work
    // from the message itself.
    if (TFmZRArea* p = page())
        p->dRec_ScrCnt_StgOver(st);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_ScrCnt_StgOver(st); });
}

void TKQContestLink::dRec_CntNm_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts,
                                               qint32 winner, const QString& winscr)
{
    // The model applies the new game state and returns what came of it. The page is given that
    // outcome instead of the raw message, so it need not compare old and new states itself.
    const TKQZRCntAreaModel::TGmStsOutcome o = m_model.dRec_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr);
    if (TFmZRArea* p = page())
        p->dRec_CngGmStsChange(o, gmsts);
    // The hook may be unset, and it is called only for contests whose custom contest record is
    // known. It runs after the model's change, so whoever listens can read the new game state.
    if (customGameChanged && m_model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid))
        customGameChanged(cntid);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_CntNm_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr); });
}

void TKQContestLink::dRec_PsScrCnt_Over(const QString& cntid)
{
    // The area drops the finished contest as it does a deleted one.
    if (TFmZRArea* p = page())
        p->dRec_GrpScrCnt_DelCt(cntid);
    // The order is turned round here: the page drops the contest while the model still knows it,
    // so the page can look it up for its clean-up. Deleting it first would leave the page with an
    // id it can no longer resolve.
    m_model.rec_ScrCntDel(cntid);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_PsScrCnt_Over(cntid); });
}

void TKQContestLink::dRec_GrpCnt_AppScrCt(qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct,
                                          const QStringList& uslist, qint32 rgscount)
{
    // The own group's branch is entered, the group told, then the contest window.
    if (TKQGroupLink* g = m_host.groupLink()) {
        // The message names only the branch. Its chess type and level lead to the number of
        // players the contest needs; for a branch the group model does not know, 0 is passed on.
        const KQUsGrp_GUnit* b = g->model().getUnitRcd(bchid);
        const qint32 needed = b ? m_model.RgsSts.get_GrpScrCt_NeedCt(b->gunit_chstype, b->gunit_level) : 0;
        g->grpScr_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount, needed);
    }
    // The notice is modal, so the receivers below hear of the registration after the user has
    // closed it.
    showGroupRegistration(uslist);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) {
        a.dRec_GrpCnt_AppScrCt(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
    });
}

void TKQContestLink::dRec_GrpCnt_AppScrCtError(qint32 errcode)
{
    // No box is opened by this handler. The group link takes the refusal, and without one only the
    // receivers hear of it.
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpScr_AppError(errcode);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_GrpCnt_AppScrCtError(errcode); });
}

void TKQContestLink::dRec_GrpCnt_CnlScrCt(qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct)
{
    // The group link is handed the fund's new amount along with the branch, so the money and the
    // registration change together.
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpScr_Cancel(bchid, mnytp, mnycpt, nowfdct);
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_GrpCnt_CnlScrCt(bchid, mnytp, mnycpt, nowfdct); });
}

void TKQContestLink::dRec_GrpCnt_CnlScrCtError(qint32 errcode)
{
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpScr_CancelError(errcode);
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) { a.dRec_GrpCnt_CnlScrCtError(errcode); });
}

void TKQContestLink::dRec_GrpScrCnt_NewCt(const QString& cntid, qint32 nowrd, bool stgover,
                                          const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                          const QList<TKQZRCntGroupPtInfo>& gmlst_2)
{
    // The whole round enters the model first. The page is then given the contest id and both
    // lists, without the round number and the stage flag.
    m_model.zrcnt_Rec_GrpScrCntInfo(cntid, nowrd, stgover, gmlst_1, gmlst_2);
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_GrpScrCntInfo(cntid, gmlst_1, gmlst_2);
    // The own group's branches: their part in the round, their players, and the notice
    // of a branch that is out; the user's own part when he plays.
    if (TKQGroupLink* g = m_host.groupLink()) {
        const TKQGoUserInfo* self = m_host.ownUserRecord();
        // The helper works on the group's model and the two lists, marks what the own group's
        // branches do in this round and reports back whether the user himself plays and which
        // branch is out.
        const auto own = TKQGrpBranchCntRecords::scoreRound(g->model(), self ? self->user_id : QString(), cntid, nowrd,
                                                            stgover, gmlst_1, gmlst_2);
        // The contest's type and chess type are read from its id, so the own participation can be
        // recorded without looking the contest up. It is set only when the user plays himself.
        if (own.takesPart) {
            const TKQZRContestInfo c = TKQZRContestInfo::fromId(cntid);
            m_model.ZRCnt_SelfPtPMng.set_ScrCntPlaying(cntid, c.zrcnt_type, c.zrcnt_chstype, own.stageCode);
        }
        // outBranch holds text only when a branch of the own group has dropped out, so no notice
        // appears otherwise.
        if (!own.outBranch.isEmpty())
            if (TFmZRArea* p = page())
                p->zrcnt_Rec_GrpScrCntLose(cntid, own.outBranch);
    }
    toArea<TKQGnrlScoreContestReceiver>(
        [&](TKQGnrlScoreContestReceiver& a) { a.dRec_GrpScrCnt_NewCt(cntid, nowrd, stgover, gmlst_1, gmlst_2); });
}

void TKQContestLink::dRec_GrpScrCnt_CtSfWin(const QString& cntid, qint32 bchid, qint32 winseq, qint32 mnytp,
                                            const QString& winmny, const QString& nowfd, qint32 rwddmd)
{
    // The fund holds the prize; the own group's branch: its participation of the round
    // ends, the fund's history records a prize, and its place is told.
    if (TKQGroupLink* g = m_host.groupLink()) {
        // The fund's new amount is taken before anything else and whether or not the branch is
        // known, since it belongs to the whole group.
        g->dRec_GnGrp_GpFndChg(nowfd);
        if (KQUsGrp_GUnit* branch = g->model().getUnitRcd(bchid)) {
            // Only a branch at status 4 is reset, its contest id and status together. At any other
            // status both stay as they are, so a participation in another phase is not wiped out
            // by this prize.
            if (branch->gunit_cnt_scr.ctgrp_cntstus == 4) {
                branch->gunit_cnt_scr.ctgrp_ctid_clrct.clear();
                branch->gunit_cnt_scr.ctgrp_cntstus = -1;
            }
            // For a contest that is no longer known the record is written with an empty level
            // name.
            const TKQZRContestInfo* c = m_model.ZRCnt_Mng.get_ContestInfo(cntid);
            // winRecord may return nothing, and then the history and the dialog are left alone.
            // With a record, it is built from the place, the money and today's date of this
            // machine.
            if (const auto rec =
                    TKQGrpBranchCntRecords::winRecord(g->model(), *branch, c ? c->zrcnt_levelshow : QString(), winseq,
                                                      mnytp, winmny, rwddmd, TKQGoUtils::get_SysNowDate())) {
                // The history keeps the record whether or not the money dialog is open. An open
                // dialog is given the new line directly and need not reload its list.
                g->model().GpFnd_Mnger.addOne_WnCntRcd(*rec, true);
                if (TDlgZRGrpMny* dlg = g->moneyDlg())
                    dlg->addNew_WnCnt(*rec);
            }
            // The place is announced for each known branch, also when no prize record was made.
            if (TFmZRArea* p = page())
                p->zrcnt_Rec_GrpScrCntSfWin(cntid, branch->gunit_name, winseq, mnytp, winmny, rwddmd);
        }
    }
    toArea<TKQGnrlScoreContestReceiver>([&](TKQGnrlScoreContestReceiver& a) {
        a.dRec_GrpScrCnt_CtSfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
    });
}

// ---- TKQGnrlLeagueReceiver ----

void TKQContestLink::dRec_JSPSCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist)
{
    // Only lists of a personal league's root enter the model. The kind is tested on the message as
    // sent and on its copy, and either match is enough; other lists pass straight to the receivers
    // and the league windows.
    const TKQZRContestInfo root = TKQZRContestInfo::copyOf(cntinfo);
    if (cntinfo.zrcnt_type == KQ_CNTKIND_PSJS_ROOT || root.zrcnt_type == KQ_CNTKIND_PSJS_ROOT) {
        m_model.zrcnt_Rec_JSCntInfo(cntinfo, ctslist);
        // The last flag is true for personal leagues and false in dRec_JSGrpCnt_InfoLst. The page
        // is given the id of the root's copy, after the model has taken the list.
        if (TFmZRArea* p = page())
            p->zrcnt_Rec_JSCntInfo(root.zrcnt_seqid, true, true);
    }
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_InfoLst(cntinfo, ctslist); });
    // The reload stands last, so the league windows are built from a model that already holds the
    // list. It runs for lists of other kinds too.
    m_league->reload();
}

void TKQContestLink::dRec_JSPSCnt_CreateError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_CreateError(errcode); });
    // The league window that asked for the new contest gets the error code. The group leagues'
    // refusal ends in the same call.
    m_league->createError(errcode);
}

void TKQContestLink::dRec_JSPSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel)
{
    // The chess type must be read before the deletion, since the root's record may be gone
    // afterwards and the pointer with it. The number is therefore copied, with -1 for an unknown
    // root.
    const TKQZRContestInfo* root = m_model.ZRCnt_Mng.get_ContestInfo(rootseqid);
    const qint32 chs = root ? root->zrcnt_chstype : -1;
    m_model.zrcnt_Rec_JSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    // The user's league button is refreshed after the deletion, so it shows what is left. With -1
    // there is no chess type to refresh and the step is skipped.
    if (TFmZRArea* p = page(); p && chs >= 0)
        p->rfsh_SelfJsCntBtn(chs);
    toArea<TKQGnrlLeagueReceiver>(
        [&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_Del(rootseqid, subseqid, allsubdel, jsdel); });
    m_league->reload();
}

void TKQContestLink::dRec_JSPSCnt_DelError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_DelError(errcode); });
    // A refused deletion is reported by the same call as a refused stage or game start.
    m_league->stageError(errcode);
}

void TKQContestLink::dRec_JSPSCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    // The last flag tells the page that this is a personal league; the group variant passes false.
    // The model is not changed in this handler.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSPSCnt_StgMng(subseqid, opeid, true);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_StgMng(rootseqid, subseqid, opeid); });
    m_league->reload();
}

void TKQContestLink::dRec_JSPSCnt_StgMngError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_StgMngError(errcode); });
    m_league->stageError(errcode);
}

void TKQContestLink::dRec_JSPSCnt_GMActive(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    // The page finds the contest by its sub id. The league windows are told through gameActive and
    // are not reloaded, because no list has changed here.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSPSCnt_GMActive(subseqid, opeid);
    toArea<TKQGnrlLeagueReceiver>(
        [&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_GMActive(rootseqid, subseqid, opeid); });
    m_league->gameActive();
}

void TKQContestLink::dRec_JSPSCnt_GMActiveError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_GMActiveError(errcode); });
    m_league->stageError(errcode);
}

void TKQContestLink::dRec_JSCnt_UpdInfo(const QString& ctrootseqid, const QString& ctsubseqid, const QString& allinfo,
                                        const QString& stginfo, const QString& subinfo)
{
    // The texts have to be in the model before the page writes the league again, as the page is
    // given only the root id and must fetch them.
    m_model.rec_JSCnt_UpdInfo(ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo);
    if (TFmZRArea* p = page())
        p->reLoad_OneJSInfo_ToWeb(ctrootseqid);
    toArea<TKQGnrlLeagueReceiver>(
        [&](TKQGnrlLeagueReceiver& a) { a.dRec_JSCnt_UpdInfo(ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo); });
    // The league window is released last, when model, page and receivers already have the new
    // texts.
    m_league->updInfoOk();
}

void TKQContestLink::dRec_JSCnt_UpdInfoError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSCnt_UpdInfoError(errcode); });
    m_league->updInfoError(errcode);
}

void TKQContestLink::dRec_JSPSCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                                          const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    // The pairings are stored under the sub contest; the root id is only for the receivers.
    m_model.zrcnt_Rec_USVtIfLst(subseqid, usvtlst);
    toArea<TKQGnrlLeagueReceiver>(
        [&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_VtIfLst(rootseqid, subseqid, usvtlst); });
    // false stands for pairings of players, true for pairings of groups. An answer without an
    // error code means the list has arrived, and the windows then read it from the model.
    m_league->pairList(false);
}

void TKQContestLink::dRec_JSPSCnt_VtIfLstError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_VtIfLstError(errcode); });
    // The same window call as for a good list, now with the error code, so a window waiting for
    // its pairings learns of the refusal.
    m_league->pairList(false, errcode);
}

void TKQContestLink::dRec_JSPSCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                          const QString& vtnote, const QStringList& vtidlst)
{
    // The operation is applied to the named pairings in the model before pairOpe lets the league
    // window go on. The first argument there again tells players (false) from groups (true).
    m_model.zrcnt_Rec_USVtIfOpe(subseqid, opmk, vtnote, vtidlst);
    toArea<TKQGnrlLeagueReceiver>(
        [&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_VtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst); });
    m_league->pairOpe(false);
}

void TKQContestLink::dRec_JSPSCnt_VtIfOpeError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_VtIfOpeError(errcode); });
    m_league->pairOpe(false, errcode);
}

void TKQContestLink::dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& usnick,
                                          const QList<TKQZRCntUserJSClrPtInfo>& ciflst)
{
    // The result of a search for a player is shown and passed on but not stored in the model,
    // which keeps the own participation only through the update message below.
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSCnt_UsPtpInfo(usid, usnick, ciflst); });
    m_league->participant().search(usid, usnick, ciflst);
}

void TKQContestLink::dRec_JSCnt_UsPtpInfoError(qint32 errcode)
{
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSCnt_UsPtpInfoError(errcode); });
    m_league->participant().searchError(errcode);
}

void TKQContestLink::dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& usnick,
                                             const TKQZRCntUserJSClrPtInfo& cif)
{
    // The own participation must be stored first: ownChanged carries no data, so the participant
    // window has to read it again, and the page's league buttons depend on it as well.
    m_model.zrcnt_Rec_SelfPtJsIf_Upd(usid, usnick, cif);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSCnt_UpdUsPtpInfo(usid, usnick, cif); });
    m_league->participant().ownChanged();
    // The own record decides what the league buttons offer (after a login too).
    if (TFmZRArea* p = page())
        p->ini_JSBtnsWithRcInfo();
}

void TKQContestLink::dRec_JSPSCnt_AppPt(const QString& rootid, const QString& ctseqid)
{
    // The model says whether it could enter the registration. The page hears both cases, but the
    // receivers and the participant window are not told which it was.
    const bool taken = m_model.zrcnt_Rec_PSJSAppOK(rootid, ctseqid);
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_PSJSAppOK(ctseqid, taken);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_AppPt(rootid, ctseqid); });
    m_league->participant().ownChanged();
}

void TKQContestLink::dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode)
{
    // A refused registration comes with the league's root id, whereas refused readiness comes with
    // the contest's id. zrcnt_Rec_LeagueRefused takes both, so it must cope with either kind of
    // id.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_LeagueRefused(rootid, errcode);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_AppPtError(rootid, errcode); });
}

void TKQContestLink::dRec_JSPSCnt_RdyGm(const QString& ctseqid)
{
    // The button changes with this answer and not when area_SendLeague sends the request, so a
    // refusal has nothing to take back here.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_PSJSReadyOk(ctseqid);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_RdyGm(ctseqid); });
}

void TKQContestLink::dRec_JSPSCnt_RdyGmError(const QString& ctseqid, qint32 errcode)
{
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_LeagueRefused(ctseqid, errcode);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_RdyGmError(ctseqid, errcode); });
}

void TKQContestLink::dRec_JSPSCnt_CnclRdyGm(const QString& ctseqid)
{
    // Withdrawing readiness is confirmed in the same way, by contest id, through a page call of
    // its own.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_PSJSCanCelRdyGm(ctseqid);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_CnclRdyGm(ctseqid); });
}

void TKQContestLink::dRec_JSPSCnt_CnclRdyGmError(const QString& ctseqid, qint32 errcode)
{
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_LeagueRefused(ctseqid, errcode);
    toArea<TKQGnrlLeagueReceiver>([&](TKQGnrlLeagueReceiver& a) { a.dRec_JSPSCnt_CnclRdyGmError(ctseqid, errcode); });
}

// ---- TKQGnrlContestListReceiver ----

void TKQContestLink::dRec_CntUsListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    // The list is kept in the model under its contest, so it can be shown again without asking the
    // server.
    m_model.ZRCnt_Mng.add_CntUsListInfo(cntid, uslst);
    toArea<TKQGnrlContestListReceiver>([&](TKQGnrlContestListReceiver& a) { a.dRec_CntUsListInfo(cntid, uslst); });
    m_league->roster(cntid, uslst);
}

void TKQContestLink::dRec_CntJSPSRstListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    m_model.ZRCnt_Mng.add_CntJSPSRstListInfo(cntid, uslst);
    toArea<TKQGnrlContestListReceiver>([&](TKQGnrlContestListReceiver& a) { a.dRec_CntJSPSRstListInfo(cntid, uslst); });
    // The true marks the list as results; the plain list of players above leaves that argument
    // out. The two lists are stored apart in the model as well.
    m_league->roster(cntid, uslst, true);
}

void TKQContestLink::dRec_CntJSGRPRstListInfo(const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& uslst)
{
    m_model.ZRCnt_Mng.add_CntJSGRPRstListInfo(cntid, uslst);
    toArea<TKQGnrlContestListReceiver>(
        [&](TKQGnrlContestListReceiver& a) { a.dRec_CntJSGRPRstListInfo(cntid, uslst); });
}

void TKQContestLink::dRec_ZRCntPSJSUpdAt(const TKQZRContestInfo& subcntinfo)
{
    // The model takes the changed sub contest before the page redraws the league, and the league
    // windows are reloaded after that.
    m_model.zrcnt_Rec_UpJSCntInfo(subcntinfo);
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSCntInfo(TKQZRContestInfo::copyOf(subcntinfo).zrcnt_seqid, true, true);
    toArea<TKQGnrlContestListReceiver>([&](TKQGnrlContestListReceiver& a) { a.dRec_ZRCntPSJSUpdAt(subcntinfo); });
    m_league->reload();
}

void TKQContestLink::dRec_JSCnt_PSLastGmOverChpIf(const QString& cntid, const TKQZRCsmCntUserInfo& us1obj,
                                                  const TKQZRCsmCntUserInfo& us2obj)
{
    // The last game's two players are shown by the page from the message itself, and nothing is
    // kept in the model here.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSPSLastGmOverChpIf(cntid, us1obj, us2obj);
    toArea<TKQGnrlContestListReceiver>(
        [&](TKQGnrlContestListReceiver& a) { a.dRec_JSCnt_PSLastGmOverChpIf(cntid, us1obj, us2obj); });
}

void TKQContestLink::dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>& rgslst)
{
    toArea<TKQGnrlContestListReceiver>([&](TKQGnrlContestListReceiver& a) { a.dRec_GrpScrRgsList(rgslst); });
    // The registered groups go to the league windows as they came; the model stores none of them
    // in this handler.
    m_league->grpScrRgsList(rgslst);
}

// ---- TKQGnrlGroupLeagueReceiver ----

void TKQContestLink::dRec_JSGrpCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist)
{
    // The counterpart of dRec_JSPSCnt_InfoLst for group leagues: the same double test of the kind
    // with the group root's value, and the last page flag is false.
    const TKQZRContestInfo root = TKQZRContestInfo::copyOf(cntinfo);
    if (cntinfo.zrcnt_type == KQ_CNTKIND_GRPJS_ROOT || root.zrcnt_type == KQ_CNTKIND_GRPJS_ROOT) {
        m_model.zrcnt_Rec_JSCntInfo(cntinfo, ctslist);
        if (TFmZRArea* p = page())
            p->zrcnt_Rec_JSCntInfo(root.zrcnt_seqid, true, false);
    }
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGrpCnt_InfoLst(cntinfo, ctslist); });
    m_league->reload();
}

void TKQContestLink::dRec_JSGrpCnt_CreateError(qint32 errcode)
{
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGrpCnt_CreateError(errcode); });
    m_league->createError(errcode);
}

void TKQContestLink::dRec_JSGRPCnt_GRPVtRstIf(const QString& cntid, const QString& gpvtseqid, qint32 vtstus,
                                              qint32 vtwinner, const QString& winscr)
{
    // The result of a whole group pairing, its state, winner and score, goes into the model. The
    // games inside it arrive by other messages.
    m_model.zrcnt_Rec_GRPVtRstIf(cntid, gpvtseqid, vtstus, vtwinner, winscr);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_GRPVtRstIf(cntid, gpvtseqid, vtstus, vtwinner, winscr); });
}

void TKQContestLink::dRec_JSGRPCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel)
{
    // The model deletes group and personal leagues by the same call, and the league windows are
    // reloaded only when the entries are gone.
    m_model.zrcnt_Rec_JSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_Del(rootseqid, subseqid, allsubdel, jsdel); });
    m_league->reload();
}

void TKQContestLink::dRec_JSGRPCnt_DelError(qint32 errcode)
{
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_DelError(errcode); });
    m_league->stageError(errcode);
}

void TKQContestLink::dRec_JSGRPCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    // The page shares one method for both kinds of league, and false marks this as the group one.
    if (TFmZRArea* p = page())
        p->zrcnt_Rec_JSPSCnt_StgMng(subseqid, opeid, false);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_StgMng(rootseqid, subseqid, opeid); });
    m_league->reload();
}

void TKQContestLink::dRec_JSGRPCnt_StgMngError(qint32 errcode)
{
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_StgMngError(errcode); });
    m_league->stageError(errcode);
}

void TKQContestLink::dRec_JSGRPCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                                           const QList<TKQZRCntGrpVsTableInfo>& usvtlst)
{
    // Group pairings are stored by a call of their own, as their rows are of another type than
    // those of the players.
    m_model.zrcnt_Rec_GRPVtIfLst(subseqid, usvtlst);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_VtIfLst(rootseqid, subseqid, usvtlst); });
    m_league->pairList(true);
}

void TKQContestLink::dRec_JSGRPCnt_VtIfLstError(qint32 errcode)
{
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_VtIfLstError(errcode); });
    m_league->pairList(true, errcode);
}

void TKQContestLink::dRec_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid,
                                                const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    // The dialog with the pairing's games is modal, so the participant window and the receivers
    // are served only after the user has closed it.
    showPairDetail(cntid, gpvtbid, usvtlst);
    m_league->participant().groupPairGamesDone(0);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JsCtGrpVt_ClrUsVtInfo(cntid, gpvtbid, usvtlst); });
}

void TKQContestLink::dRec_JSGRPCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                           const QString& vtnote, const QStringList& vtidlst)
{
    // The group pairings change in the model first; the league window then goes on with true for
    // groups, as it may read the pairings again.
    m_model.zrcnt_Rec_GRPVtIfOpe(subseqid, opmk, vtnote, vtidlst);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_VtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst); });
    m_league->pairOpe(true);
}

void TKQContestLink::dRec_JSGRPCnt_VtIfOpeError(qint32 errcode)
{
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_VtIfOpeError(errcode); });
    m_league->pairOpe(true, errcode);
}

void TKQContestLink::dRec_JSGRPCnt_VtIfChg(const QString& rootid, const QString& cntseqid, const QString& vtbseqid,
                                           qint32 winner, const QString& winscr)
{
    // The winner and the score of one pairing are stored, and pairChanged then names just that
    // pairing. A window can update a single row this way and need not load the whole list again.
    m_model.zrcnt_Rec_GrpJsCnt_VtbIfChg(cntseqid, vtbseqid, winner, winscr);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_JSGRPCnt_VtIfChg(rootid, cntseqid, vtbseqid, winner, winscr); });
    m_league->pairChanged(cntseqid, vtbseqid);
}

void TKQContestLink::dRec_GrpCnt_JSCtInfo(const QList<TKQGrpBchCntClrInfo>& grpnwlst)
{
    // Results of the own group's branches belong to the group link, so neither the contest model
    // nor the page is touched.
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_Results(grpnwlst);
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_JSCtInfo(grpnwlst); });
}

void TKQContestLink::dRec_GrpCnt_HisInfo(const TKQGrpCntHisInfo& grphisinfo)
{
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_History(grphisinfo);
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_HisInfo(grphisinfo); });
}

void TKQContestLink::dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid)
{
    // All four ids are passed on, so the group link itself decides whether the registered branch
    // is one it shows.
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_AppOk(rootid, cnid, grpid, bchid);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_AppJSPtp(rootid, cnid, grpid, bchid); });
}

void TKQContestLink::dRec_GrpCnt_AppJSPtpError(qint32 errcode)
{
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_AppError(errcode);
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_AppJSPtpError(errcode); });
}

void TKQContestLink::dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                                          const QStringList& usidlst)
{
    // The accepted players of the branch go to the group link in the order the server sent them.
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_RosterOk(rootid, cnid, grpid, bchid, usidlst);
    toArea<TKQGnrlGroupLeagueReceiver>(
        [&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_AppUsVtp(rootid, cnid, grpid, bchid, usidlst); });
}

void TKQContestLink::dRec_GrpCnt_AppUsVtpError(qint32 errcode)
{
    if (TKQGroupLink* g = m_host.groupLink())
        g->grpJS_RosterError(errcode);
    toArea<TKQGnrlGroupLeagueReceiver>([&](TKQGnrlGroupLeagueReceiver& a) { a.dRec_GrpCnt_AppUsVtpError(errcode); });
}

// ---- TKQGnrlDoubleScoreReceiver ----

void TKQContestLink::dRec_DBScrCnt_AppPtp(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                          const QString& svmny, const QString& cpmny, bool issyssdmny,
                                          qint32 sysallsdct, qint32 sysnowsdct)
{
    // Double-score messages are handled by the host's bean alone, so toArea is not used and a
    // missing bean drops them. This overload carries the money after the fee; the next one names
    // only the chess type.
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_AppPtp(chstype, mnytype, cntmny, gdmny, svmny, cpmny, issyssdmny, sysallsdct, sysnowsdct);
}

void TKQContestLink::dRec_DBScrCnt_AppPtp(qint32 chstype)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_AppPtp(chstype);
}

void TKQContestLink::dRec_DBScrCnt_AppPtpError(qint32 chstype, qint32 errcode)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_AppPtpError(chstype, errcode);
}

void TKQContestLink::dRec_DBScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                          const QString& svmny, const QString& cpmny)
{
    // As with joining, a cancel comes in two forms: this one with the amounts after the refund,
    // the next one without any money to update.
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_Cancel(chstype, mnytype, cntmny, gdmny, svmny, cpmny);
}

void TKQContestLink::dRec_DBScrCnt_Cancel(qint32 chstype)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_Cancel(chstype);
}

void TKQContestLink::dRec_DBScrCnt_CancelError(qint32 chstype, qint32 errcode)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_CancelError(chstype, errcode);
}

void TKQContestLink::dRec_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo)
{
    modelChanged();
    // The contest and its game are in the model before the bean is told, so the bean's work can
    // rely on finding them.
    m_model.rec_NewScrCnt(dbcntif, dbgminfo);
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_NewDBScrCnt(dbcntif, dbgminfo);
}

void TKQContestLink::dRec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid, qint32 selfiswin,
                                           qint32 usowmnytp, const QString& cntmny, const QString& gdmny,
                                           const QString& svmny, const QString& cpmny)
{
    // The own result and the money after it go to the bean only; the contest leaves the model with
    // dRec_DBScrCnt_Over.
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_SelfDBScrCntOver(cntseqid, gmid, selfiswin, usowmnytp, cntmny, gdmny, svmny, cpmny);
}

void TKQContestLink::dRec_DBScrCnt_Over(const QString& cntid)
{
    modelChanged();
    // The same deletion serves finished personal, double-score and group score contests, so a
    // change to it touches all three.
    m_model.rec_ScrCntDel(cntid);
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_DBScrCnt_Over(cntid);
}

void TKQContestLink::dRec_GrpScrCnt_DelCt(const QString& cntid)
{
    modelChanged();
    // A deleted group score contest arrives among the double-score messages, yet it is removed
    // from the model like any other score contest.
    m_model.rec_ScrCntDel(cntid);
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_GrpScrCnt_DelCt(cntid);
}

void TKQContestLink::dRec_ZRCnt_AllNowIfUsLogin(
    const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
    const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,
    const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,
    const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,
    const QList<TKQZRGameInfo>& csmgmlst)
{
    modelChanged();
    // The state at login: all running contests, their games and the own participations come in one
    // message. The model is filled with the whole of it before the bean sees any part. The
    // arguments include several lists of the same type, so their order must match the model's
    // parameters.
    m_model.zrcnt_Rec_IniAllCntAndSelfInfo(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst,
                                           selfpsjsctptlst, csmctlst, csmgmlst);
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_ZRCnt_AllNowIfUsLogin(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst,
                                      selfpsjsctptlst, csmctlst, csmgmlst);
}

void TKQContestLink::dRec_PsScrCnt_SelfCtScrChg(qint32 chstype, qint32 nowscr)
{
    // The score belongs to the own user's record and not to the contest model, so the static
    // helper is given that record. Without one only the bean hears of it.
    if (TKQGoUserInfo* own = m_host.ownUserRecord())
        TKQZRCntAreaModel::zrcnt_Rec_SelfCtScrChg(*own, chstype, nowscr);
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_PsScrCnt_SelfCtScrChg(chstype, nowscr);
}

void TKQContestLink::dRec_JSPSCnt_PtpSelfChange(const QString& rootid, const QString& cntid, qint32 gmscr, qint32 jsscr)
{
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_JSPSCnt_PtpSelfChange(rootid, cntid, gmscr, jsscr);
    // The participant window is refreshed after the bean has handled the change, and also when
    // there is no bean.
    m_league->participant().ownChanged();
}

void TKQContestLink::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    // The room and the contest of a rejected game go to the bean as they came; the model is left
    // alone.
    if (TKQGnrlDbScrBean* b = m_host.dbScrBean())
        b->dRec_UsRjtGm(rmid, ctseqid);
}
