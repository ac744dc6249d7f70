/*
 * Stands between the contest managers' window and the server messages. The window's requests
 * arrive through the mng_ methods and leave as bean calls, with a group flag choosing between two
 * message families where both exist. Replies go to the window if it is registered, in most cases
 * only after a check that the user is a contest manager. Reloads, pair changes and rosters also go
 * to m_ope, which serves the users that open turns away.
 */
#include "shell/links/CKQLeagueMngLink.h"

#include "beans/CKQGnrlContestBean.h"
#include "core/CKQGoUserInfo.h"
#include "session/CKQSession.h"

// m_ope is given the same session, host, model and bean, so both sides work on the same objects.
TKQLeagueMngLink::TKQLeagueMngLink(TKQSession& session, IKQLeagueMngLinkHost& host, TKQZRCntAreaModel& model,
                                   TKQGnrlContestBean& bean)
    : m_session(session)
    , m_host(host)
    , m_model(model)
    , m_bean(bean)
    , m_ope(session, host, model, bean)
{}

bool TKQLeagueMngLink::isContestManager() const
{
    // There may be no own user, which counts as not being a manager.
    const TKQGoUserInfo* u = m_session.ownUser();
    return u && u->ustype_IsZRCntMng();
}

bool TKQLeagueMngLink::open()
{
    // False means only that the user lacks the right; openForUser relies on this to choose the
    // other window.
    if (!isContestManager())
        return false;
    QWidget* dlg = m_host.registeredDialog(TDlgZRCntMng::DlgTypeId);
    // Must be read before the dialog is shown below, or it would be true each time and the lists
    // would never be loaded.
    const bool shown = dlg && dlg->isVisible();
    // The cast is unchecked, so this type id must be registered for no other window class.
    auto* mng = static_cast<TDlgZRCntMng*>(m_host.showRegisteredDialog(
        TDlgZRCntMng::DlgTypeId, [this]() -> QWidget* { return new TDlgZRCntMng(m_host.lang(), *this); }));
    // Each showing reloads the lists and starts on the other settings.
    if (!shown) {
        mng->reLoad_ZrJSCntInfo();
        mng->showPage(7);
    }
    return true;
}

void TKQLeagueMngLink::openForUser()
{
    if (!open())
        m_ope.toShowDlg_ZrCntOpe();
}

TDlgZRCntMng* TKQLeagueMngLink::dialog() const
{
    // The right is checked on every call, so a window still registered after the user has lost it
    // gets nothing through here.
    if (!isContestManager())
        return nullptr;
    // The cast gives null for an unregistered dialog, so callers need only one test.
    return qobject_cast<TDlgZRCntMng*>(m_host.registeredDialog(TDlgZRCntMng::DlgTypeId));
}

// ---- replies ----

void TKQLeagueMngLink::reload()
{
    if (TDlgZRCntMng* d = dialog())
        d->reLoad_ZrJSCntInfo();
    // Runs whether or not the managers' window exists, since m_ope keeps its own view.
    m_ope.reload();
}

void TKQLeagueMngLink::updInfoOk()
{
    if (TDlgZRCntMng* d = dialog())
        d->dRec_UpdJsCntInfo_OK();
}

void TKQLeagueMngLink::updInfoError(qint32 errcode)
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_UpdJsCntInfo_Error(errcode);
}

void TKQLeagueMngLink::createError(qint32 errcode)
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_CrtNewJsCnt_Error(errcode);
}

void TKQLeagueMngLink::stageError(qint32 errcode)
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_JSCnt_StageError(errcode);
}

void TKQLeagueMngLink::gameActive()
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_JSPSCnt_GMActive();
}

void TKQLeagueMngLink::scoreContestActive(bool open)
{
    // Stored first and even without a window, because the notice to the window carries no value.
    m_scoreOpen = open;
    if (TDlgZRCntMng* d = dialog())
        d->dRec_ZRScrCntAtvNow();
}

void TKQLeagueMngLink::grpScrRgsList(const QList<TZrGrpCtRgsInfo>& rgslst)
{
    // The window gets the address of the caller's list, so it must copy whatever it keeps beyond
    // this call.
    if (auto* d = qobject_cast<TDlgZRCntMng*>(m_host.registeredDialog(TDlgZRCntMng::DlgTypeId)))
        d->dRec_GrpScrRgsList(&rgslst);
}

void TKQLeagueMngLink::pairList(bool group, qint32 errcode)
{
    // Zero means success: 0 calls ntRec_VtIfLst, while 5 calls ntRec_VtIfLstError with that code.
    // pairOpe follows the same rule.
    if (TDlgZRCntMng* d = dialog())
        errcode ? d->ntRec_VtIfLstError(group, errcode) : d->ntRec_VtIfLst(group);
}

void TKQLeagueMngLink::pairOpe(bool group, qint32 errcode)
{
    if (TDlgZRCntMng* d = dialog())
        errcode ? d->ntRec_VtIfOpeError(group, errcode) : d->ntRec_VtIfOpe(group);
}

void TKQLeagueMngLink::pairChanged(const QString& levelId, const QString& entryId)
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_GrpVtChanged(levelId, entryId);
    m_ope.groupPairChanged(levelId, entryId);
}

void TKQLeagueMngLink::roster(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst, bool results)
{
    if (TDlgZRCntMng* d = dialog())
        d->ntRec_UsLstIf_PsJS(levelId, uslst);
    // Only m_ope is told whether these are results; the window takes both kinds through the same
    // call.
    m_ope.roster(levelId, uslst, results);
}

// ---- IKQZRCntMngHost ----

void TKQLeagueMngLink::mng_Create(bool group, qint32 chstype, const QString& note)
{
    if (group)
        m_bean.dSnd_JSGrpCnt_Create(chstype, note);
    else
        m_bean.dSnd_JSPSCnt_Create(chstype, note);
}

void TKQLeagueMngLink::mng_UpdInfo(const QString& root, const QString& sub, const QString& allinfo,
                                   const QString& stginfo, const QString& subinfo)
{
    m_bean.dSnd_JSCnt_UpdInfo(root, sub, allinfo, stginfo, subinfo);
}

void TKQLeagueMngLink::mng_Delete(const TKQZRCntMngRules::TDeleteReq& req)
{
    if (req.group)
        m_bean.dSnd_JSGRPCnt_Del(req.root, req.sub, req.allsub, req.whole);
    else
        m_bean.dSnd_JSPSCnt_Del(req.root, req.sub, req.allsub, req.whole);
}

void TKQLeagueMngLink::mng_StageOpe(bool group, const QString& root, const QString& sub, qint32 opeid)
{
    if (group)
        m_bean.dSnd_JSGRPCnt_StgMng(root, sub, opeid);
    else
        m_bean.dSnd_JSPSCnt_StgMng(root, sub, opeid);
}

void TKQLeagueMngLink::mng_GameActive(const QString& root, const QString& sub, bool start)
{
    // Stop is sent as 0 here but as 2 in mng_ScoreContestSwitch, so the two encodings must not be
    // merged.
    m_bean.dSnd_JSPSCnt_GMActive(root, sub, start ? 1 : 0);
}

void TKQLeagueMngLink::mng_ScoreContestSwitch(bool start)
{
    m_bean.dSnd_ScrCnt_Active(start ? 1 : 2);
}

void TKQLeagueMngLink::mng_GrpScrRgsList()
{
    m_bean.dSnd_GrpScrRgsList(0);
}

void TKQLeagueMngLink::mng_PairList(bool group, const QString& root, const QString& sub)
{
    if (group)
        m_bean.dSnd_JSGRPCnt_VtIfLst(root, sub);
    else
        m_bean.dSnd_JSPSCnt_VtIfLst(root, sub);
}

void TKQLeagueMngLink::mng_PairOpe(bool group, const QString& root, const QString& sub, qint32 opmk,
                                   const QString& note, const QStringList& ids)
{
    if (group)
        m_bean.dSnd_JSGRPCnt_VtIfOpe(root, sub, opmk, note, ids);
    else
        m_bean.dSnd_JSPSCnt_VtIfOpe(root, sub, opmk, note, ids);
}

void TKQLeagueMngLink::mng_Roster(const QString& levelId)
{
    m_bean.dSnd_CntUsListInfo(levelId);
}

void TKQLeagueMngLink::mng_Results(const QString& levelId)
{
    m_bean.dSnd_CntJSPSRstListInfo(levelId);
}

QString TKQLeagueMngLink::mng_ErrorText(qint32 errcode) const
{
    return m_host.errorText(errcode);
}

QString TKQLeagueMngLink::mng_GroupName(qint32 grpid) const
{
    return m_host.groupName(grpid);
}

void TKQLeagueMngLink::mng_ShowMessage(const QString& text)
{
    m_host.showMessage(text);
}

void TKQLeagueMngLink::mng_Closed()
{
    // The window reports its own closing, so its code may still be running; freeing it at once
    // would destroy it in the middle of that call.
    m_host.freeRegisteredDialogLater(TDlgZRCntMng::DlgTypeId);
}
