/*
 * Runs the creation wizards of contest types 14 to 16 and the information dialog of type 16, and
 * stands in the chain of custom-contest replies. Requests from the dialogs go out through the
 * session's bean; each reply is passed to the next sink, and some then update the information
 * dialog if it shows that contest. A creation reply for the user's own contest is the exception,
 * as it ends the wait notice before it is passed on. The flag m_createWait ties a creation request
 * to its reply. Dialogs and session are looked up through the host at each use and may be missing.
 */
#include "shell/links/CKQCsmStagedLink.h"

#include "area/custom/CDlgCmRtLmtAsg.h"
#include "area/custom/CDlgCmRtLmtInfo.h"
#include "area/custom/CDlgCsmCtCrtWizard.h"
#include "area/custom/CDlgCsmCtIFPlg.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"

namespace {
// The registry id of the wizard of a type (14, 15 or 16).
qint32 wizardId(qint32 cttype)
{
    // Any type other than 14 and 15 gives the id of TDlgCsmCtCrtPlg, so 16 does, but 99 would too.
    // Callers therefore check the range 14 to 16 first.
    return cttype == 14 ? TDlgCsmCtCrtGpg::DlgId : cttype == 15 ? TDlgCsmCtCrtPrT::DlgId : TDlgCsmCtCrtPlg::DlgId;
}
} // namespace

TKQCsmStagedLink::TKQCsmStagedLink(IKQCsmStagedLinkHost& host) : m_host(host) {}

// Null without a session; it is asked for again at each request, so a bean from an ended session
// is not kept.
TKQGnrlContestBean* TKQCsmStagedLink::bean() const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? &c->bean() : nullptr;
}

// An unknown type returns null silently, while missing rules or a missing session also bring up a
// message. The order matters for that: a wrong type is not reported as lost data.
QWidget* TKQCsmStagedLink::openWizard(qint32 cttype)
{
    const TKQZRContestDftRuleObj* rule = m_host.contestRules();
    if (cttype < 14 || cttype > 16)
        return nullptr;
    if (!rule || !m_host.contestLink()) {
        m_host.showMessage(m_host.lang().get_TextByKey(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return nullptr;
    }
    // The class made here must match the id from wizardId(), since wiz_EditLimit finds the wizard
    // again by that id. The rules pointer was tested above, so it can be dereferenced in the
    // factory.
    return m_host.showRegisteredDialog(wizardId(cttype), [this, cttype, rule]() -> QWidget* {
        if (cttype == 14)
            return new TDlgCsmCtCrtGpg(*this, *rule);
        if (cttype == 15)
            return new TDlgCsmCtCrtPrT(*this, *rule);
        return new TDlgCsmCtCrtPlg(*this, *rule);
    });
}

// Returns false, without opening anything, when the model has no record of the contest or its type
// is not 16; a caller can tell from this that no dialog was shown.
bool TKQCsmStagedLink::showInfo(const QString& cntid)
{
    const TKQZRCsmCntClrInfo* rec = plg_Record(cntid);
    if (!rec || rec->zrcsmct_cttype != 16)
        return false;
    // The unchecked cast relies on this id belonging to TDlgCsmCtIFPlg alone; infoDialog() makes
    // the checked one.
    auto* dlg = static_cast<TDlgCsmCtIFPlg*>(
        m_host.showRegisteredDialog(TDlgCsmCtIFPlg::DlgId, [this]() -> QWidget* { return new TDlgCsmCtIFPlg(*this); }));
    // Done at each call, so a dialog that was already open changes over to the contest asked for.
    dlg->to_ShowCntClrInfo(rec);
    return true;
}

TDlgCsmCtIFPlg* TKQCsmStagedLink::infoDialog() const
{
    return qobject_cast<TDlgCsmCtIFPlg*>(m_host.registeredDialog(TDlgCsmCtIFPlg::DlgId));
}

// The filter that most replies go through: it gives the dialog only when it is visible and shows
// just this contest. The test for an empty id is needed because the dialog's own id can be empty,
// as checkGone() shows, and two empty ids would otherwise match.
TDlgCsmCtIFPlg* TKQCsmStagedLink::shown(const QString& cntid) const
{
    TDlgCsmCtIFPlg* d = infoDialog();
    return d && d->isVisible() && !cntid.isEmpty() && d->get_CsmCntSeqId() == cntid ? d : nullptr;
}

// A visible dialog whose contest id has become empty has lost its record and is told so. shown()
// cannot find such a dialog, since it rejects empty ids, so this case needs its own look.
void TKQCsmStagedLink::checkGone()
{
    TDlgCsmCtIFPlg* d = infoDialog();
    if (d && d->isVisible() && d->get_CsmCntSeqId().isEmpty())
        d->doDel_CsmCtClrIf();
}

// ---- IKQCsmWizardHost ----

const TKQGOLangDic& TKQCsmStagedLink::wiz_Lang() const
{
    return m_host.lang();
}

bool TKQCsmStagedLink::wiz_NameTaken(const QString& name) const
{
    // Without a session there is nothing to compare with and the name counts as free.
    TKQContestLink* c = m_host.contestLink();
    return c && c->model().ZRCnt_Mng.is_EqNameCsmCt(name);
}

qint64 TKQCsmStagedLink::wiz_Copper() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u ? u->omny_copp : 0;
}

// The caller's limit is passed by reference to the editor, and the result is true just when that
// returns 1. Missing rules or a type outside 14 to 16 give false before any dialog opens. The
// groups are fetched through a callback, so the list is read from the host when the editor asks
// for it. The wizard of the same type, if registered, is handed over as the last argument.
bool TKQCsmStagedLink::wiz_EditLimit(qint32 cttype, TKQZRCsmCntRgsRstnInfo& limit)
{
    const TKQZRContestDftRuleObj* rule = m_host.contestRules();
    if (!rule || cttype < 14 || cttype > 16)
        return false;
    return TDlgCmRtLmtBase::editLimit(
               m_host.lang(), *rule, cttype, [this] { return m_host.groupList(); }, limit,
               m_host.registeredDialog(wizardId(cttype))) == 1;
}

// Sends the creation and puts up the wait notice. Without a session neither happens, so no notice
// is left waiting for a reply that cannot come. The flag stays set until the contest is announced
// as created by this user or a refusal arrives.
void TKQCsmStagedLink::wiz_Create(const TKQZRCsmCreation& crt)
{
    TKQGnrlContestBean* b = bean();
    if (!b)
        return;
    b->dSnd_CmC_AppCrt(crt);
    m_createWait = true;
    m_host.showWait(true);
}

void TKQCsmStagedLink::wiz_Closed(qint32 dlgid)
{
    m_host.releaseDialog(dlgid);
}

// ---- IKQCsmPlgInfoHost ----

const TKQGOLangDic& TKQCsmStagedLink::plg_Lang() const
{
    return m_host.lang();
}

// Null without a session or without such a record. The record is looked up by id each time, so
// callers see the model's present state.
const TKQZRCsmCntClrInfo* TKQCsmStagedLink::plg_Record(const QString& cntid) const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? c->model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid) : nullptr;
}

const TKQZRContestInfo* TKQCsmStagedLink::plg_Base(const QString& cntid) const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? c->model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid) : nullptr;
}

const TKQGoUserInfo* TKQCsmStagedLink::plg_User() const
{
    return m_host.ownUser();
}

QImage TKQCsmStagedLink::plg_ListIcon(qint32 idx) const
{
    return m_host.listIcon(idx);
}

bool TKQCsmStagedLink::plg_IsContestManager() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u && u->ustype_IsZRCntMng();
}

bool TKQCsmStagedLink::plg_IsRoomManager() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u && u->ustype_CanMnyZRCntRm();
}

bool TKQCsmStagedLink::plg_InOwnGame(const QString& cntid) const
{
    // The model sets the own status to 3 while the user plays a game of the contest.
    const TKQZRCsmCntClrInfo* rec = plg_Record(cntid);
    // Without a record the answer is false, the same as for a user who is not playing.
    return rec && rec->zrcsmct_plgstatus_self == 3;
}

qint64 TKQCsmStagedLink::plg_Copper() const
{
    return wiz_Copper();
}

QString TKQCsmStagedLink::plg_ErrorText(qint32 code) const
{
    return m_host.errorText(code);
}

// This sender and those after it do nothing without a session. Otherwise the outcome arrives later
// in the matching dRec_ method, which hands it to the information dialog if that still shows the
// contest.
void TKQCsmStagedLink::plg_Register(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_AppRgs(cntid, 0);
}

void TKQCsmStagedLink::plg_Ready(const QString& cntid, bool ready)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_PlgRdyOrNotGm(cntid, ready);
}

void TKQCsmStagedLink::plg_Activate(const QString& cntid, bool start)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_PlgActvGm(cntid, start);
}

void TKQCsmStagedLink::plg_End(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_GdbNmOver(cntid);
}

void TKQCsmStagedLink::plg_PreDelete(const QString& cntid, const QString& reason)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngPreDel(cntid, reason);
}

void TKQCsmStagedLink::plg_Destroy(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngDestroy(cntid);
}

void TKQCsmStagedLink::plg_RegisterUsers(const QString& cntid, const QStringList& nicknames)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngURgsOpe(cntid, 0, nicknames);
}

// The bean wants room numbers, so the host first turns the game ids into rooms. The result says
// whether a request went out: it is false when no room was found for the games or there is no
// session, and then no reply will follow. True does not mean that the rooms are gone; that comes
// with dRec_Cmc_MngRmDel.
bool TKQCsmStagedLink::plg_DeleteRooms(const QString& cntid, const QStringList& gmids)
{
    const QList<qint32> rooms = m_host.roomsOfGames(gmids);
    TKQGnrlContestBean* b = bean();
    if (rooms.isEmpty() || !b)
        return false;
    b->dSnd_Cmc_MngRmDel(cntid, rooms);
    return true;
}

void TKQCsmStagedLink::plg_OfferMoney(const QString& text)
{
    // Looks for the dialog without asking whether it is visible; without one the offer is dropped.
    if (TDlgCsmCtIFPlg* d = infoDialog())
        d->Show_SugBuyMnyDlg(text);
}

void TKQCsmStagedLink::plg_ShowLimit(const TKQZRCsmCntClrInfo& rec, const TKQZRCsmCntRgsRstnInfo& limit)
{
    // Groups and icons are passed as callbacks, so they are looked up in the host as they are
    // needed.
    TDlgCmRtLmtInfoBase::showLimit(
        m_host.lang(), m_host.ownUser(),
        [this](qint32 gpid, QString& name, qint32& logo) { return m_host.group(gpid, name, logo); },
        [this](qint32 idx) { return m_host.listIcon(idx); }, rec, limit);
}

// Goes to the main window's box, so the message does not need the information dialog.
void TKQCsmStagedLink::plg_Deleted()
{
    m_host.showMessage(m_host.lang().get_TextByKey(QStringLiteral("ZRCSMCT_MSG_CTDEL")));
}

void TKQCsmStagedLink::plg_Closed()
{
    m_host.releaseDialog(TDlgCsmCtIFPlg::DlgId);
}

// ---- replies: the next sink first, then the information dialog ----

#define KQ_FWD(name, args)                                                                                             \
    if (m_next)                                                                                                        \
        m_next->name args;
// The arguments come in their own parentheses so that the macro takes them as one: (cntid,
// errcode) is pasted behind the method name as the whole call. The expansion is a bare if with its
// own semicolon, which is why the uses have none and must stand as separate statements. This
// variant serves the second sink, which may be null independently of the first.
#define KQ_FWD_GAME(name, args)                                                                                        \
    if (m_nextGames)                                                                                                   \
        m_nextGames->name args;

void TKQCsmStagedLink::dRec_CmC_AppCrt(const TKQZRContestInfo& cmcobj)
{
    // The wait box goes before the message that the contest was created.
    const TKQGoUserInfo* u = m_host.ownUser();
    // The creation is announced for other users' contests too, so the id decides whether it is
    // ours: it must hold the user id between two tildes. The tildes keep one id from matching
    // inside another: for user u12 the search is for ~u12~, which an id with ~u123~ does not
    // contain.
    if (m_createWait && u && cmcobj.zrcnt_seqid.contains(QLatin1Char('~') + u->user_id + QLatin1Char('~'))) {
        m_createWait = false;
        m_host.showWait(false);
    }
    KQ_FWD(dRec_CmC_AppCrt, (cmcobj))
}

// The next sink hears of the refusal in any case, but the message comes just when this link has a
// creation pending. That keeps refusals of creations started elsewhere from being reported here.
// The flag is cleared before the message, so a further refusal shows nothing.
void TKQCsmStagedLink::dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd)
{
    KQ_FWD(dRec_CmC_AppCrt_Err, (cnttype, errcd))
    if (m_createWait) {
        m_createWait = false;
        m_host.showWait(false);
        // The text made for custom contests is preferred; if there is none for the code, the
        // host's general error text is shown.
        QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcd);
        m_host.showMessage(text.isEmpty() ? m_host.errorText(errcd) : text);
    }
}

// Passed on without touching the information dialog, like the other replies below that hold
// nothing but the forward.
void TKQCsmStagedLink::dRec_CmC_ApClrIf(qint32 reqidx, const TKQZRCsmCntClrInfo& cmclrobj)
{
    KQ_FWD(dRec_CmC_ApClrIf, (reqidx, cmclrobj))
}

void TKQCsmStagedLink::dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd)
{
    KQ_FWD(dRec_CmC_ApClrIf_Err, (reqidx, errcd))
}

// The dialog is refreshed even while it waits for an answer, unlike after most other changes
// below.
void TKQCsmStagedLink::dRec_CmC_Ope(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn,
                                    bool stgisactv, const QString& gpgsetord)
{
    KQ_FWD(dRec_CmC_Ope, (cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRefresh_SelCnt();
    // Comes after the forward, when the model may have dropped the contest, and covers the dialog
    // that shown() no longer finds for that reason.
    checkGone();
}

void TKQCsmStagedLink::dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode)
{
    KQ_FWD(dRec_CmC_OpeError, (cntid, opemark, errcode))
}

// A dialog that waits for an answer is left alone, so that a change from elsewhere does not redraw
// it in the middle of its request. The same test guards the other plain refreshes below.
void TKQCsmStagedLink::dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemk, const QStringList& mvuslst)
{
    KQ_FWD(dRec_CmC_RgsUsUpd, (cntid, opemk, mvuslst))
    if (TDlgCsmCtIFPlg* d = shown(cntid); d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

void TKQCsmStagedLink::dRec_CmC_RgsUsUpdErr(qint32 errcode)
{
    KQ_FWD(dRec_CmC_RgsUsUpdErr, (errcode))
}

void TKQCsmStagedLink::dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset,
                                          const QStringList& mvuslst)
{
    KQ_FWD(dRec_CmC_RgsUsMove, (cntid, oriset, newset, mvuslst))
}

void TKQCsmStagedLink::dRec_CmC_RgsUsMoveErr(qint32 errcode)
{
    KQ_FWD(dRec_CmC_RgsUsMoveErr, (errcode))
}

void TKQCsmStagedLink::dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset)
{
    KQ_FWD(dRec_CmC_AppRgs, (cntid, usid, usnick, rgsset))
    TDlgCsmCtIFPlg* d = shown(cntid);
    const TKQGoUserInfo* u = m_host.ownUser();
    // The user's own registration is the answer the dialog asked for and goes through even while
    // it waits. Someone else's registration is just a change of the list and is skipped during a
    // wait.
    if (d && u && u->user_id == usid)
        d->doRec_AppRgsCtOk();
    else if (d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

// A refusal names no user, so the contest id alone decides whether the dialog gets it.
void TKQCsmStagedLink::dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD(dRec_CmC_AppRgsErr, (cntid, errcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_AppRgsCtErr(errcode);
}

void TKQCsmStagedLink::dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid,
                                       const QString& ivtusnick, const QString& ivtcount, const QString& assigwin)
{
    KQ_FWD(dRec_CmC_AddIvt, (cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin))
}

void TKQCsmStagedLink::dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode)
{
    KQ_FWD(dRec_CmC_AddIvtErr, (cntid, clintmk, errcode))
}

void TKQCsmStagedLink::dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct)
{
    KQ_FWD(dRec_CmC_UpdIvt, (cntid, assigwin, minvtct))
}

void TKQCsmStagedLink::dRec_CmC_UpdIvtErr(qint32 errcode)
{
    KQ_FWD(dRec_CmC_UpdIvtErr, (errcode))
}

void TKQCsmStagedLink::dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst)
{
    KQ_FWD(dRed_Cmc_MngVdCnt, (cntid, opemark, gpidlst))
}

void TKQCsmStagedLink::dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD(dRed_Cmc_MngVdCntErr, (cntid, errcode))
}

// Success and failure share this reply; the dialog gets the return code and tells them apart.
void TKQCsmStagedLink::dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode)
{
    KQ_FWD(dRec_Cmc_MngRmDel, (cntid, retcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_RmDel(retcode);
}

void TKQCsmStagedLink::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark,
                                           const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                                           const QList<TDbListStrPkg>& usgmvtlst)
{
    KQ_FWD(dRec_CmC_CsVtbLstOk, (cntid, opmark, newvtblst, usgmvtlst))
}

void TKQCsmStagedLink::dRec_CmC_CsVtbLstErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD(dRec_CmC_CsVtbLstErr, (cntid, errcode))
}

void TKQCsmStagedLink::dRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst)
{
    KQ_FWD(dRec_CmC_CsToNextRnd, (cntid, newvtblst))
    if (TDlgCsmCtIFPlg* d = shown(cntid); d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

void TKQCsmStagedLink::dRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool issysauto, const QString& vtbnote,
                                       const QStringList& gmidlst)
{
    KQ_FWD(dRec_CmC_VtbOpe, (cntid, opmark, issysauto, vtbnote, gmidlst))
}

void TKQCsmStagedLink::dRec_CmC_VtbOpeErr(qint32 errcode)
{
    KQ_FWD(dRec_CmC_VtbOpeErr, (errcode))
}

void TKQCsmStagedLink::dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif)
{
    KQ_FWD(dRec_CmC_StgIfUpd, (cntid, newstgif))
    if (TDlgCsmCtIFPlg* d = shown(cntid); d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

void TKQCsmStagedLink::dRec_CmC_StgIfUpd_Err(qint32 errcode)
{
    KQ_FWD(dRec_CmC_StgIfUpd_Err, (errcode))
}

void TKQCsmStagedLink::dRec_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct)
{
    KQ_FWD(dRec_CmC_GmTmUpd, (cntid, alltm, stptm, sndtm, sdct))
    if (TDlgCsmCtIFPlg* d = shown(cntid); d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

void TKQCsmStagedLink::dRec_CmC_GmTmUpd_Err(qint32 errcode)
{
    KQ_FWD(dRec_CmC_GmTmUpd_Err, (errcode))
}

// From here on the replies go to the second sink, m_nextGames. The ones that answer a request of
// the dialog do not test isWaiting(), because a waiting dialog is the one that needs them.
void TKQCsmStagedLink::dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                            qint32 overmark)
{
    KQ_FWD_GAME(dRec_CmC_GdbNmOverOk, (cntid, winner, winscr, overmark))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_NmOverOk();
}

void TKQCsmStagedLink::dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD_GAME(dRec_CmC_GdbNmOverErr, (cntid, errcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_NmOverErr(errcode);
}

void TKQCsmStagedLink::dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote)
{
    KQ_FWD_GAME(dRec_Cmc_MngPreDelOk, (cntid, predelnote))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_CtPreDelOk();
}

void TKQCsmStagedLink::dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD_GAME(dRec_Cmc_MngPreDelErr, (cntid, errcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_CtPreDelErr(errcode);
}

void TKQCsmStagedLink::dRec_Cmc_MngDestroyOk(const QString& cntid)
{
    TDlgCsmCtIFPlg* d = infoDialog();
    // Settled before the forward, as the next sink may react to the deletion and the test would
    // then come too late. It compares shownId() instead of using shown(), which relies on
    // get_CsmCntSeqId(), and that can turn empty when the record goes.
    const bool mine = d && d->isVisible() && d->shownId() == cntid;
    KQ_FWD_GAME(dRec_Cmc_MngDestroyOk, (cntid))
    if (mine)
        d->doRec_Mng_CtDestroyOk();
}

void TKQCsmStagedLink::dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode)
{
    KQ_FWD_GAME(dRec_Cmc_MngDestroyErr, (cntid, errcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_CtDestroyErr(errcode);
}

// The dialog gets both lists along with the code, as some names can be registered while others
// fail in the same request.
void TKQCsmStagedLink::dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode,
                                           const QStringList& unklstok, const QStringList& unklstfa)
{
    KQ_FWD_GAME(dRec_Cmc_MngURgsOpe, (cntid, rgsset, errcode, unklstok, unklstfa))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_Mng_URgsOpe(errcode, unklstok, unklstfa);
}

void TKQCsmStagedLink::dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                                        const QStringList& usnklst)
{
    KQ_FWD_GAME(dRec_Cmc_MngURgs, (cntid, rgsset, unidlst, usnklst))
}

// One reply covers both directions: isdordy tells whether readiness was set or withdrawn, and
// retcode whether that worked.
void TKQCsmStagedLink::dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode)
{
    KQ_FWD_GAME(dRec_Cmc_PlgRdyOrNotGm, (cntid, isdordy, retcode))
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->doRec_GmRdyOrCnl(isdordy, retcode);
}

void TKQCsmStagedLink::dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode)
{
    KQ_FWD_GAME(dRec_Cmc_PlgActvGm, (cntid, isdordy, retcode))
    // The stage's games started or stopped: the record follows before the dialog.
    TKQContestLink* c = m_host.contestLink();
    // Only a return code of 0 changes the record. With isdordy true and code 0 the stage becomes
    // active; with true and any other code the record stays as it was and the dialog just learns
    // of the failure. Without a session or record the update is skipped, but the dialog is still
    // told.
    if (TKQZRCsmCntClrInfo* rec = c ? c->model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid) : nullptr;
        rec && retcode == 0) {
        rec->zrcsmct_stgisactive = isdordy;
        // Follows the flag, so the own status is brought up to date with the stage's new state;
        // plg_InOwnGame() reads that status.
        rec->upd_Plg_SelfGmStatus();
    }
    if (TDlgCsmCtIFPlg* d = shown(cntid))
        d->dRec_Cmc_PlgActvGm(isdordy, retcode);
}

// A player's state can change often and without any request from here, so it leads to a plain
// refresh and is skipped while the dialog waits.
void TKQCsmStagedLink::dRec_Cmc_PlgUsStChg(const TKQCmcPlayerState& st)
{
    KQ_FWD_GAME(dRec_Cmc_PlgUsStChg, (st))
    if (TDlgCsmCtIFPlg* d = shown(st.cntid); d && !d->isWaiting())
        d->doRefresh_SelCnt();
}

#undef KQ_FWD
#undef KQ_FWD_GAME
