/*
 * Creates custom contests of types 11 to 13, with one wizard dialog per type registered at the
 * host under the id that dlgIdOf gives. A wizard opened here asks for its data through the crt_
 * methods and hands its finished request to crt_Send, which passes it to the bean and raises the
 * wait notice. The answer comes back through created or refused, which take the notice down and
 * close the wizard or give it the reason. m_waiting joins the two halves: crt_Send sets it and the
 * answer clears it.
 */
#include "shell/links/CKQCsmCrtLink.h"

#include "area/custom/CDlgCsmCtCrt.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmLink.h"

TKQCsmCrtLink::TKQCsmCrtLink(IKQCsmLinkHost& host) : m_host(host) {}

// The result 0 means that no wizard exists here for the type: for 14, open returns false and
// wizard returns null.
qint32 TKQCsmCrtLink::dlgIdOf(qint32 type)
{
    switch (type) {
    case 11:
        return TDlgCsmCtCrtFQ::DlgId;
    case 12:
        return TDlgCsmCtCrtPdb::DlgId;
    case 13:
        return TDlgCsmCtCrtGdb::DlgId;
    default:
        return 0;
    }
}

bool TKQCsmCrtLink::open(qint32 type)
{
    const qint32 id = dlgIdOf(type);
    if (!id)
        return false;
    if (!m_host.contestLink() || !m_host.ownUser())
        return true; // not signed in: no hall, no menu
    m_host.showRegisteredDialog(id, [this, type]() -> QWidget* {
        if (type == 11)
            return new TDlgCsmCtCrtFQ(*this);
        if (type == 12)
            return new TDlgCsmCtCrtPdb(*this);
        // Only 13 is left at this point, because dlgIdOf gave 0 for all types but 11 to 13.
        return new TDlgCsmCtCrtGdb(*this);
    });
    return true;
}

TDlgCsmCtCrtBase* TKQCsmCrtLink::wizard(qint32 type) const
{
    const qint32 id = dlgIdOf(type);
    return id ? qobject_cast<TDlgCsmCtCrtBase*>(m_host.registeredDialog(id)) : nullptr;
}

void TKQCsmCrtLink::created(const TKQZRContestInfo& cmcobj)
{
    // Every kind of custom contest; the wizards of the staged kinds close themselves.
    if (cmcobj.zrcnt_type < 11 || cmcobj.zrcnt_type > 16)
        return;
    const TKQGoUserInfo* me = m_host.ownUser();
    // A match on id or nickname is enough. The empty checks keep a contest without owner data from
    // matching a user whose own field is empty.
    const bool mine =
        me && ((!cmcobj.zrcnt_csm_ownusid.isEmpty() && cmcobj.zrcnt_csm_ownusid == me->user_id) ||
               (!cmcobj.zrcnt_csm_ownusnick.isEmpty() && cmcobj.zrcnt_csm_ownusnick == me->user_nickname));
    if (!mine)
        return;
    if (m_waiting) {
        m_waiting = false;
        m_host.waitNotice(false);
    }
    if (TDlgCsmCtCrtBase* w = wizard(cmcobj.zrcnt_type)) {
        w->close();
        crt_Closed(cmcobj.zrcnt_type); // a hidden wizard takes no close event
    }
    // Types 14 to 16 get this message too, although wizard finds no dialog for them.
    m_host.showMessage(crt_Lang().ZRCSMCT_MSG_CRTOK);
}

void TKQCsmCrtLink::refused(qint32 cnttype, qint32 errcd)
{
    if (!dlgIdOf(cnttype))
        return;
    if (m_waiting) {
        m_waiting = false;
        m_host.waitNotice(false);
    }
    QString text = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcd);
    if (text.isEmpty())
        text = QString::number(errcd);
    // The wizard waited hidden with its entries: it comes back with the reason.
    if (TDlgCsmCtCrtBase* w = wizard(cnttype); w && (w->sent || w->isVisible()))
        w->refused(text);
    else
        m_host.showMessage(text);
}

const TKQGOLangDic& TKQCsmCrtLink::crt_Lang() const
{
    return m_host.lang();
}

const TKQZRContestDftRuleObj& TKQCsmCrtLink::crt_Rules() const
{
    // Stands in while the host has no rules. It is static because the method returns a reference,
    // which must outlive the call.
    static const TKQZRContestDftRuleObj defaults{QString()};
    const TKQZRContestDftRuleObj* r = m_host.contestRules();
    return r ? *r : defaults;
}

qint64 TKQCsmCrtLink::crt_Copper() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u ? u->omny_copp : 0;
}

bool TKQCsmCrtLink::crt_NameKnown(const QString& name) const
{
    TKQContestLink* c = m_host.contestLink();
    return c && c->model().ZRCnt_Mng.cntlistmng.get_CsmCtBsInfo_ByName(name);
}

QList<TKQZRCsmLmtGrpEdit::TGroup> TKQCsmCrtLink::crt_Groups() const
{
    return m_host.groupList();
}

QImage TKQCsmCrtLink::crt_ChessIcon(qint32 chess) const
{
    return m_host.chessIcon(chess);
}

void TKQCsmCrtLink::crt_Send(const TKQGnrlContestBean::TCreation& request)
{
    TKQContestLink* c = m_host.contestLink();
    // Without a contest link nothing is sent, so the wait notice must not go up either: no answer
    // would take it down.
    if (!c)
        return;
    c->bean().dSnd_CmC_AppCrt(request);
    m_waiting = true;
    m_host.waitNotice(true);
}

void TKQCsmCrtLink::crt_Closed(qint32 type)
{
    if (const qint32 id = dlgIdOf(type))
        m_host.removeRegisteredDialog(id);
}
