/*
 * Joins the league window of users who are not contest managers to the session, the contest model
 * and the contest bean. Requests from the window arrive through the ope_ methods and leave through
 * the bean's senders; replies come back through the reply methods, which look the window up again
 * on each call and do nothing when there is none. No pointer to the window is kept, so it may be
 * closed between a request and its reply.
 */
#include "shell/links/CKQLeagueOpeLink.h"

#include "beans/CKQGnrlContestBean.h"
#include "core/CKQGoUserInfo.h"
#include "session/CKQSession.h"
#include "shell/links/CKQLeagueMngLink.h"

TKQLeagueOpeLink::TKQLeagueOpeLink(TKQSession& session, IKQLeagueMngLinkHost& host, TKQZRCntAreaModel& model,
                                   TKQGnrlContestBean& bean)
    : m_session(session)
    , m_host(host)
    , m_model(model)
    , m_bean(bean)
{}

void TKQLeagueOpeLink::toShowDlg_ZrCntOpe()
{
    // Visibility has to be read before showRegisteredDialog, because that call puts the window on
    // screen; read afterwards, a new showing could not be told from a window merely brought to the
    // front, which keeps its pages.
    QWidget* dlg = m_host.registeredDialog(TDlgZRCntOpe::DlgTypeId);
    const bool shown = dlg && dlg->isVisible();
    auto* ope = static_cast<TDlgZRCntOpe*>(m_host.showRegisteredDialog(
        TDlgZRCntOpe::DlgTypeId, [this]() -> QWidget* { return new TDlgZRCntOpe(m_host.lang(), *this); }));
    // Each showing rebuilds the pages.
    if (!shown)
        ope->ini_Data();
}

TDlgZRCntOpe* TKQLeagueOpeLink::dialog() const
{
    // The user's type is checked on each lookup, so for a contest manager every reply below is
    // dropped even if this window is registered. Without an own user the lookup still goes ahead.
    const TKQGoUserInfo* u = m_session.ownUser();
    if (u && u->ustype_IsZRCntMng())
        return nullptr;
    return qobject_cast<TDlgZRCntOpe*>(m_host.registeredDialog(TDlgZRCntOpe::DlgTypeId));
}

// ---- replies ----

void TKQLeagueOpeLink::reload()
{
    if (TDlgZRCntOpe* d = dialog())
        d->ini_Data();
}

void TKQLeagueOpeLink::groupPairChanged(const QString& levelId, const QString& entryId)
{
    if (TDlgZRCntOpe* d = dialog())
        d->ntRec_GrpVtChanged(levelId, entryId);
}

void TKQLeagueOpeLink::ownChanged()
{
    // The manager test here is ustype_IsNormMng, not the ustype_IsZRCntMng used by dialog(), so a
    // normal manager can have the window open and still skip this update.
    if (TDlgZRCntOpe* d = dialog(); d && !ope_IsManager())
        d->iniData_SelfScr();
}

void TKQLeagueOpeLink::search(const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& lst)
{
    if (TDlgZRCntOpe* d = dialog())
        d->ntRec_ClrJSCntIfLst(usid, usnick, lst);
}

void TKQLeagueOpeLink::searchError(qint32 errcode)
{
    if (TDlgZRCntOpe* d = dialog())
        d->ntRec_ClrJSCntIfLstError(errcode);
}

void TKQLeagueOpeLink::groupPairGamesDone(qint32 errcode)
{
    if (TDlgZRCntOpe* d = dialog())
        d->ntRec_JsCtGrpVt_ClrUsVtInfoDone(errcode);
}

void TKQLeagueOpeLink::roster(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst, bool results)
{
    TDlgZRCntOpe* d = dialog();
    if (!d)
        return;
    if (results)
        d->ntRec_CntRstIf_PsJS(levelId, uslst);
    else
        d->ntRec_UsLstIf_PsJS(levelId, uslst);
}

// ---- IKQZRCntOpeHost ----

QString TKQLeagueOpeLink::ope_OwnId() const
{
    const TKQGoUserInfo* u = m_session.ownUser();
    return u ? u->user_id : QString();
}

QString TKQLeagueOpeLink::ope_OwnNick() const
{
    const TKQGoUserInfo* u = m_session.ownUser();
    return u ? u->user_nickname : QString();
}

bool TKQLeagueOpeLink::ope_IsManager() const
{
    const TKQGoUserInfo* u = m_session.ownUser();
    return u && u->ustype_IsNormMng();
}

void TKQLeagueOpeLink::ope_Search(bool byId, const QString& text)
{
    m_bean.dSnd_JSCnt_UsPtpInfo(byId, text);
}

void TKQLeagueOpeLink::ope_RefreshOwn(const QString& levelId)
{
    m_bean.dSnd_JSCnt_UpdUsPtpInfo(true, ope_OwnId(), levelId);
}

void TKQLeagueOpeLink::ope_GroupPairGames(const QString& levelId, const QString& pairId)
{
    m_bean.dSnd_JsCtGrpVt_ClrUsVtInfo(levelId, pairId);
}

void TKQLeagueOpeLink::ope_Roster(const QString& levelId)
{
    m_bean.dSnd_CntUsListInfo(levelId);
}

void TKQLeagueOpeLink::ope_Results(const QString& levelId)
{
    m_bean.dSnd_CntJSPSRstListInfo(levelId);
}

QString TKQLeagueOpeLink::ope_ErrorText(qint32 errcode) const
{
    return m_host.errorText(errcode);
}

void TKQLeagueOpeLink::ope_ShowMessage(const QString& text)
{
    m_host.showMessage(text);
}

void TKQLeagueOpeLink::ope_Closed()
{
    // The freeing is deferred because the window itself makes this call and is still running its
    // own code.
    m_host.freeRegisteredDialogLater(TDlgZRCntOpe::DlgTypeId);
}
