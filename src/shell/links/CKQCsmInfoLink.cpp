/*
 * Connects the custom contests' information dialogs with the contest store and the service. show
 * finds a contest's full record and fills the dialog of its type, reusing one that is already
 * registered. The dialogs' requests go out through the bean of the current contest link, and the
 * replies come back as dRec_ and dRed_ calls, which look up the dialog by contest id and pass the
 * result on. Replies to a manager's actions mostly go through managerDialog, so other users'
 * dialogs do not react to them. The link keeps no contest state of its own and asks the host
 * afresh on each call.
 */
#include "shell/links/CKQCsmInfoLink.h"

#include "core/CKQUsHdRgs.h"

#include "area/custom/CDlgCsmCtIfInterface.h"
#include "area/custom/CKQCsmInfoTypes.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQContestLink.h"

TKQCsmInfoLink::TKQCsmInfoLink(IKQCsmInfoLinkHost& host) : m_host(host) {}

// Fetched anew for each request, since the host has no contest link before a login. Null then
// makes the info_ requests below do nothing, without a message to the user.
TKQGnrlContestBean* TKQCsmInfoLink::bean() const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? &c->bean() : nullptr;
}

// With no user signed in the answer is false, so manager replies find no dialog.
bool TKQCsmInfoLink::isManager() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u && u->ustype_IsZRCntMng();
}

// Null has two causes that callers cannot tell apart: there is no contest link, or the store has
// no full record of cntid.
const TKQZRCsmCntClrInfo* TKQCsmInfoLink::info_Full(const QString& cntid) const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? c->model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid) : nullptr;
}

const TKQZRContestInfo* TKQCsmInfoLink::info_Base(const QString& cntid) const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? c->model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid) : nullptr;
}

// Null when the type has no dialog id, when nothing is registered under that id, or when the
// registered widget is of another class, which qobject_cast rejects.
TDlgCsmCtIfInterface* TKQCsmInfoLink::dialogOfType(qint32 cnttype) const
{
    const qint32 id = TKQZRCsmInfoRules::dialogId(cnttype);
    return id ? qobject_cast<TDlgCsmCtIfInterface*>(m_host.registeredDialog(id)) : nullptr;
}

TDlgCsmCtIfInterface* TKQCsmInfoLink::dialogShowing(const QString& cntid) const
{
    // An empty id names no contest, so it must not be compared with the ids the dialogs keep.
    if (cntid.isEmpty())
        return nullptr;
    // By the id each dialog keeps: a destroyed contest's record is gone from the store.
    for (qint32 type = 11; type <= 16; ++type)
        if (TDlgCsmCtIfInterface* d = dialogOfType(type); d && TKQZRCsmInfoRules::showsContest(d->shownId(), cntid))
            return d;
    return nullptr;
}

// The role is checked when the reply arrives. For anyone but a contest manager the result is null
// even if the dialog is open, and the callers then drop the reply.
TDlgCsmCtIfInterface* TKQCsmInfoLink::managerDialog(const QString& cntid) const
{
    return isManager() ? dialogShowing(cntid) : nullptr;
}

// Needs the full record in the store already; without it nothing opens and no message appears.
// There is one dialog per type, so showing a second contest of type 12 replaces the first one's
// content in the same dialog.
void TKQCsmInfoLink::show(const QString& cntid)
{
    const TKQZRCsmCntClrInfo* rec = info_Full(cntid);
    if (!rec)
        return;
    const qint32 type = rec->zrcsmct_cttype;
    const qint32 id = TKQZRCsmInfoRules::dialogId(type);
    if (TDlgCsmCtIfInterface* dlg = dialogOfType(type)) {
        dlg->to_ShowCntClrInfo(rec);
        // The dialog is already registered, so there is nothing to make: this call only brings it
        // to the front, after the refill above has put the new contest in it.
        m_host.showRegisteredDialog(id, []() -> QWidget* { return nullptr; });
        return;
    }
    // The staged contests' dialog and the types not made here yet.
    std::unique_ptr<TDlgCsmCtIfInterface> made(KQMakeCsmInfoDialog(type, *this));
    if (!made) {
        TKQNotAvailable::tell(type == 16 ? "staged contest information" : "custom contest information");
        return;
    }
    // Ownership passes to the host only when it runs the maker, which releases the pointer. If the
    // maker is not run, made still owns the dialog and deletes it on return. The cast is
    // unchecked, so it relies on the host returning the widget made here.
    auto* dlg = static_cast<TDlgCsmCtIfInterface*>(
        m_host.showRegisteredDialog(id, [&made]() -> QWidget* { return made.release(); }));
    if (dlg)
        dlg->to_ShowCntClrInfo(rec);
}

// ---- requests ----

void TKQCsmInfoLink::info_Register(const QString& cntid, qint32 side)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_AppRgs(cntid, side);
}

void TKQCsmInfoLink::info_Inject(const QString& cntid, qint64 amount, qint32 side)
{
    // The last argument is the number of a side; info_InjectChampion makes the same call with a
    // string there, naming the champion.
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_AddIvt(cntid, 0, amount, side);
}

void TKQCsmInfoLink::info_PreDelete(const QString& cntid, const QString& reason)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngPreDel(cntid, reason);
}

void TKQCsmInfoLink::info_Destroy(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngDestroy(cntid);
}

void TKQCsmInfoLink::info_DeleteRooms(const QString& cntid, const QList<qint32>& rooms)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngRmDel(cntid, rooms);
}

void TKQCsmInfoLink::info_RegisterUsers(const QString& cntid, qint32 side, const QStringList& nicks)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngURgsOpe(cntid, side, nicks);
}

// ---- replies ----

void TKQCsmInfoLink::dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString&, qint32)
{
    // The reply names the user who registered. Another user's registration must not raise this
    // user's dialog or tell him that his own succeeded.
    const TKQGoUserInfo* me = m_host.ownUser();
    if (!me || me->user_id != usid)
        return;
    // Only the dialog showing this contest: another contest of the type keeps its state.
    if (TDlgCsmCtIfInterface* d = dialogShowing(cntid)) {
        d->raise();
        d->doRec_AppRgsCtOk();
    }
}

void TKQCsmInfoLink::dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode)
{
    TKQContestLink* link = m_host.contestLink();
    // Taken without const, unlike in info_Full, because the status is written through it below.
    TKQZRCsmCntClrInfo* rec = link ? link->model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid) : nullptr;
    if (!rec)
        return;
    // Set before the dialog is told, so that a dialog reading the record while it handles the
    // error finds status 3. The change is made even when no dialog shows the contest.
    if (errcode == 17018)
        rec->zrcsmct_gdbrgsstus = 3;
    if (TDlgCsmCtIfInterface* d = dialogShowing(cntid)) {
        d->raise();
        d->doRec_AppRgsCtErr(errcode);
    }
}

void TKQCsmInfoLink::dRec_CmC_AddIvt(const QString& cntid, qint32, const QString& ivtusid, const QString& ivtusnick,
                                     const QString& ivtcount, const QString& assigwin)
{
    const TKQGoUserInfo* me = m_host.ownUser();
    TKQContestLink* link = m_host.contestLink();
    // Only the user's own payment is reported, and not for a contest of his own. The test of link
    // has to come before link->model() in this chain.
    if (!me || me->user_id != ivtusid || !link || link->model().isOwnContest(cntid))
        return;
    if (TDlgCsmCtIfInterface* d = dialogShowing(cntid))
        d->doRec_IjtCtOk(cntid, ivtusid, ivtusnick, ivtcount, assigwin);
}

void TKQCsmInfoLink::dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode)
{
    // A refusal carrying mark 1 is not for these dialogs; any other mark, such as 0, goes on to
    // the dialog showing the contest.
    if (clintmk == 1)
        return;
    if (TDlgCsmCtIfInterface* d = dialogShowing(cntid))
        d->doRec_IjtCtErr(cntid, errcode);
}

void TKQCsmInfoLink::dRed_Cmc_MngVdCnt(const QString& cntid, qint32, const QList<qint32>&)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_CtVdOk(cntid);
}

void TKQCsmInfoLink::dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_CtVdErr(cntid, errcode);
}

void TKQCsmInfoLink::dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_RmDel(cntid, retcode);
}

void TKQCsmInfoLink::dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_CtPreDelOk(cntid, predelnote);
}

void TKQCsmInfoLink::dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_CtPreDelErr(cntid, errcode);
}

// Uses dialogShowing and not managerDialog, because the contest is gone for every user who has it
// open, not just for the manager who destroyed it. Users without the dialog open get no message
// from here.
void TKQCsmInfoLink::dRec_Cmc_MngDestroyOk(const QString& cntid)
{
    // The store has dropped the contest: the dialog showing it closes.
    if (TDlgCsmCtIfInterface* d = dialogShowing(cntid)) {
        // The dialog closes in this call, so d must not be used after it; the message goes through
        // the host.
        d->doDel_CsmCtClrIf();
        m_host.showMessage(m_host.lang().ZRCSMCT_MSG_CTDEL);
    }
}

// A failed destruction changes nothing for other users, so unlike the success above it is passed
// on for a manager only.
void TKQCsmInfoLink::dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode)
{
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_CtDestroyErr(cntid, errcode);
}

void TKQCsmInfoLink::dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode,
                                         const QStringList& unklstok, const QStringList& unklstfa)
{
    // An extra condition that the other manager replies do not have: without a full record in the
    // store the result is dropped, even if a dialog still shows cntid.
    if (!info_Full(cntid))
        return;
    if (TDlgCsmCtIfInterface* d = managerDialog(cntid))
        d->doRec_Mng_URgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
}

// The replies no information dialog takes.
void TKQCsmInfoLink::dRec_CmC_AppCrt(const TKQZRContestInfo&) {}
// The header declares an override for every name in the two reply lists, so each needs a body even
// where nothing is done. Removing one leaves a declared virtual method without a definition, and
// the program no longer links. A name added to either list needs a body as well.
void TKQCsmInfoLink::dRec_CmC_AppCrt_Err(qint32, qint32) {}
void TKQCsmInfoLink::dRec_CmC_ApClrIf(qint32, const TKQZRCsmCntClrInfo&) {}
void TKQCsmInfoLink::dRec_CmC_ApClrIf_Err(qint32, qint32) {}
void TKQCsmInfoLink::dRec_CmC_Ope(const QString&, qint32, qint32, qint32, bool, const QString&) {}
void TKQCsmInfoLink::dRec_CmC_OpeError(const QString&, qint32, qint32) {}
void TKQCsmInfoLink::dRec_CmC_RgsUsUpd(const QString&, qint32, const QStringList&) {}
void TKQCsmInfoLink::dRec_CmC_RgsUsUpdErr(qint32) {}
void TKQCsmInfoLink::dRec_CmC_RgsUsMove(const QString&, qint32, qint32, const QStringList&) {}
void TKQCsmInfoLink::dRec_CmC_RgsUsMoveErr(qint32) {}
void TKQCsmInfoLink::dRec_CmC_UpdIvt(const QString&, const QString&, qint32) {}
void TKQCsmInfoLink::dRec_CmC_UpdIvtErr(qint32) {}
void TKQCsmInfoLink::dRec_CmC_CsVtbLstOk(const QString&, qint32, const QList<TKQZRCntUsVsTableInfo>&,
                                         const QList<TDbListStrPkg>&)
{}
void TKQCsmInfoLink::dRec_CmC_CsVtbLstErr(const QString&, qint32) {}
void TKQCsmInfoLink::dRec_CmC_CsToNextRnd(const QString&, const QList<TKQZRCntUsVsTableInfo>&) {}
void TKQCsmInfoLink::dRec_CmC_VtbOpe(const QString&, qint32, bool, const QString&, const QStringList&) {}
void TKQCsmInfoLink::dRec_CmC_VtbOpeErr(qint32) {}
void TKQCsmInfoLink::dRec_CmC_StgIfUpd(const QString&, const QString&) {}
void TKQCsmInfoLink::dRec_CmC_StgIfUpd_Err(qint32) {}
void TKQCsmInfoLink::dRec_CmC_GmTmUpd(const QString&, qint32, qint32, qint32, qint32) {}
void TKQCsmInfoLink::dRec_CmC_GmTmUpd_Err(qint32) {}
void TKQCsmInfoLink::dRec_Cmc_MngURgs(const QString&, qint32, const QStringList&, const QStringList&) {}
void TKQCsmInfoLink::dRec_Cmc_PlgRdyOrNotGm(const QString&, bool, qint32) {}
void TKQCsmInfoLink::dRec_Cmc_PlgActvGm(const QString&, bool, qint32) {}
void TKQCsmInfoLink::dRec_Cmc_PlgUsStChg(const TKQCmcPlayerState&) {}
