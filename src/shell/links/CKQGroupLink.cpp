/*
 * Connects the server's group messages with the group model, the group panel in the hall and four
 * dialogs: settings, group information, money and contests. A message normally changes the model
 * first and then refreshes whichever of these windows exist, since they read their data back from
 * the model. The windows reach the rest of the program through callback sets filled here, which
 * ask the host for the hall and the own user at the time of the call. Requests go out through a
 * bean, and local data changes when the answer arrives. Dialogs are looked up by type id each
 * time, so a closed one is simply skipped.
 */
#include "shell/links/CKQGroupLink.h"

#include "groups/CKQGrpBranchCntRecords.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CFrameUsGrp.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQStrUtils.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQWebMsgUtil.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQMailLink.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQChatRoute.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/dialogs/CDlgSelfMny.h"

#include <QToolButton>

namespace {
// Icon idx of the main window's tree icons; a null image outside the list.
QImage groupTreeIcon(const IKQGroupLinkHost& form, int idx)
{
    // Both ends of the range are tested, so a negative index, one past the end or missing
    // resources gives a null image.
    const TKQGoResourceMIX* res = form.resources();
    return res && idx >= 0 && idx < res->ZRGrpTvBmp_List.size() ? res->ZRGrpTvBmp_List[idx] : QImage();
}
} // namespace

// The model receives functions and not values, so each question about the own user or the hall is
// answered with the state at that moment, and a missing user or hall gives an empty or false
// answer. The functions hold a reference to host, which therefore has to outlive this link.
TKQGroupLink::TKQGroupLink(IKQGroupLinkHost& host)
    : m_host(host)
    , m_model({[&host](const QString& usid) { return host.hall() && host.hall()->get_UserInfo_InAll(usid); },
               [&host] { return host.ownUser() ? host.ownUser()->user_id : QString(); },
               [&host] { return host.ownUser() ? host.ownUser()->user_nickname : QString(); },
               [&host] { return host.ownUser() && host.ownUser()->ustype_IsInZRGroup(); },
               [&host](bool on) {
                   if (auto* u = host.ownUser())
                       u->ustype_gpset_DpMng(on);
               },
               [&host] { return host.lang().USGP_UNIT_DFTNAME; }})
{
    // Turns the fund manager's request for a page of history into the bean call for that kind of
    // record. Without a bean the request is dropped. The answers come back through the
    // dRec_GnGrp_His... receivers below.
    m_model.GpFnd_Mnger.set_Request([](TKQGpFundMnger::Kind kind, qint32 gid, qint32 page) {
        TKQGnrlTrsBean* b = KQGnrlTrsBean();
        if (!b)
            return;
        switch (kind) {
        case TKQGpFundMnger::Received:
            b->dReq_GnGrp_MoreRcMnyRcd(gid, page);
            break;
        case TKQGpFundMnger::ContestWins:
            b->dReq_GnGrp_MoreWnCntRcd(gid, page);
            break;
        case TKQGpFundMnger::Bets:
            b->dReq_GnGrp_MoreBetRsRcd(gid, page);
            break;
        case TKQGpFundMnger::Consumption:
            b->dReq_GnGrp_MoreCumstRcd(gid, page);
            break;
        case TKQGpFundMnger::Distributions:
            b->dReq_GnGrp_MoreDpMnyRcd(gid, page);
            break;
        }
    });
    // The group list file the resources wrote at start names every group until the
    // server's list comes.
    if (const TKQGoResourceMIX* res = m_host.resources())
        m_groups.iniGps_WithIniFile(res->file_path + RESFILE_GRPDSC);
    // The answer to a group mail goes to the settings window that sent it.
    if (TKQMailLink* mail = m_host.mailLink())
        mail->groupMailResult = [this](qint32 retcode, qint32 csmcount) {
            // The window is looked up when the answer comes, not when the mail is sent, because
            // the user may have closed it in between. The answer is then dropped.
            if (TDlgZRGrpSetting2* dlg = settingDlg())
                dlg->dNtRec_GpMailRst(retcode, csmcount);
        };
    // The panel is made on the first showGroup, so the model can change before there is a tree to
    // repaint.
    m_model.changed = [this] {
        if (m_panel)
            m_panel->do_RepaintTree();
    };
}

// A new login must not show the previous user's applications and invitations, so both lists are
// emptied along with the model's own reset. The list of groups is left as it is, as it does not
// belong to one user.
void TKQGroupLink::do_IniLoginInfo()
{
    m_model.do_IniLoginInfo();
    m_beApp.clr_GroupOpeInfoList();
    m_beVte.clr_GroupOpeInfoList();
}

// An unknown id gives an empty name; knownGroup is the variant that tells the caller outright
// whether a name was found.
QString TKQGroupLink::get_GroupName(qint32 grpid) const
{
    const KQUsGrp_GrpInfo* g = m_groups.get_GroupInfo(grpid);
    return g ? g->zrgrp_name : QString();
}

// The stored logo number is checked against the size of the logo list by KQGroupLogoImgIdx. The
// answer is -1 when the group is not listed or there are no resources.
int TKQGroupLink::get_GroupLogoImgidx(qint32 grpid) const
{
    const KQUsGrp_GrpInfo* g = m_groups.get_GroupInfo(grpid);
    const TKQGoResourceMIX* res = m_host.resources();
    return g && res ? KQGroupLogoImgIdx(g->zrgrp_imgidx, int(res->ListBmp_UsGrpLogo.size())) : -1;
}

const KQUsGrp_GUser* TKQGroupLink::sgrp_OneUserGpInfo(bool isnick, const QString& usidornk)
{
    return isnick ? m_model.getUserRcdByUsNick(usidornk) : m_model.getUserRcd(usidornk);
}

// Serves both the group data at login and the data sent when the user is taken into a group. The
// panel and its callbacks are built once; later calls only make the group page visible and refill
// it. Without a hall there is nowhere to put the panel, so the data is not shown.
void TKQGroupLink::showGroup(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                             const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist)
{
    TFrameHall* hall = m_host.hall();
    if (!hall)
        return;
    // The web pane's events are hooked inside this branch for a reason: hooked on each message,
    // one click would be handled several times.
    if (!m_panel) {
        TFrameUsGrp::THost host;
        // A copy of the host's address lets the callbacks outlive this call without referring to a
        // local variable. Those that need the model or another dialog capture this as well.
        IKQGroupLinkHost* form = &m_host;
        host.chatLine = [form](const QString& usid, const QString& msg) {
            return form->chatRoute()->get_ShowChatMsg_Group(usid, msg);
        };
        host.presetLine = [form](const QString& usid, qint32 msgid) {
            return form->chatRoute()->get_ShowChatMsg_Group(usid, msgid);
        };
        host.toHallPane = [form](const QString& html) {
            if (form->hall())
                form->hall()->zrgrp_Web_RecChatMsg(html);
        };
        host.ownId = [form] { return form->ownUser() ? form->ownUser()->user_id : QString(); };
        host.ownIsCreator = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupCrt(); };
        host.ownIsPlainMember = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupAndNotMng(); };
        // Asks first and then only sends the request. Nothing is removed here: the member record,
        // the group page and the dialogs go when dRec_GnGrp_UserLeave brings the own id back. An
        // empty group name means no group data, so no question is asked.
        host.leave = [this, form] {
            if (m_model.group_name.isEmpty())
                return;
            const QString q = KQFillTemplate(form->lang().USGP_MSG_SUREEXTGRP, {m_model.group_name});
            if (form->askYesNo(q, 20) == 1)
                if (TKQGnrlTrsBean* b = KQGnrlTrsBean())
                    b->dSnd_GnGrp_UserLeave();
        };
        host.userInfo = [form](const QString& usid) { form->requestUserInfo(usid); };
        host.writeMail = [form](const QString& nick) { form->writeMailTo(nick); };
        host.showDiagram = [form](const TKQZerinSmcDgm& dgm) {
            if (TKQLocalRoomLink* local = form->localRooms())
                local->toShowSharedDiagram(dgm, -2);
        };
        host.settings = [this] { to_ShowSlfGpSettingDlg2(); };
        host.money = [this] { to_ShowGrpMnyDlg(); };
        host.contest = [this] { to_ShowGrpCntDlg(); };
        host.online = [form](const QString& usid) { return form->hall() && form->hall()->get_UserInfo_InAll(usid); };
        host.blocked = [form](const QString& usid) { return form->hall() && form->hall()->get_UserInfo_InPS(usid); };
        host.isFriend = [form](const QString& usid) { return form->hall() && form->hall()->get_UserInfo_InFD(usid); };
        host.hallNick = [form](const QString& usid) {
            const TKQGoUserInfo* u = form->hall() ? form->hall()->get_UserInfo_InAll(usid) : nullptr;
            return u ? u->user_nickname : QString();
        };
        // The user must be in the hall's list as well as meet the hall's own rule for this kind of
        // invitation, so a member who is not there cannot be invited.
        host.invitable = [form](const QString& usid, int kind) {
            const TKQGoUserInfo* u = form->hall() ? form->hall()->get_UserInfo_InAll(usid) : nullptr;
            return u && form->hall()->is_CanInvated(*u, kind);
        };
        host.applyGame = [form](int kind, const QString& usid) {
            if (form->hall())
                form->hall()->applyGame(kind, usid);
        };
        host.position = [form](const QString& usid) { form->requestUserPosition(usid); };
        host.addToList = [form](int list, const QString& usid) { form->addToUserList(list, usid); };
        host.sendMoney = [form](const QString& usid) { form->sendMoneyTo(usid); };
        host.logo = [this, form](qint32 gid) {
            const KQUsGrp_GrpInfo* g = m_groups.get_GroupInfo(gid);
            const TKQGoResourceMIX* res = form->resources();
            // Logo numbers start at 1 while the list starts at 0. With 10 logos, number 1 reads
            // entry 0, number 10 reads entry 9, and 0 or 11 gives a null image.
            if (!g || !res || g->zrgrp_imgidx < 1 || g->zrgrp_imgidx > res->ListBmp_UsGrpLogo.size())
                return QImage();
            return res->ListBmp_UsGrpLogo[g->zrgrp_imgidx - 1];
        };
        host.treeIcon = [form](int idx) { return groupTreeIcon(*form, idx); };
        // The callback set is moved into the panel, so a new callback has to be assigned above
        // this line; host must not be used after it.
        m_panel = new TFrameUsGrp(m_host.lang(), m_model, std::move(host));
        hall->set_GpPageVisible(m_panel);
        // A name or a diagram clicked in the group pane goes to the panel.
        TKQWebPane* pane = hall->WBSw_GrpChatInfo;
        TFrameUsGrp* panel = m_panel;
        auto* names = new TDHTMLEvent(panel);
        // The page puts the clicked user's id into hd_pmt before the event is handled. An empty id
        // opens no menu.
        pane->hookEvent(QStringLiteral("hd_event"), names->HookEventHandler([pane, panel](QObject*) {
            const QString usid = pane->paramValue(QStringLiteral("hd_pmt"));
            if (!usid.isEmpty())
                panel->Show_UsWebOpeMenu(usid);
        }));
        auto* diagrams = new TDHTMLEvent(panel);
        pane->hookEvent(QStringLiteral("hd_scdgevent"), diagrams->HookEventHandler([pane, panel](QObject*) {
            panel->Show_UsScmDgmDlg(pane->paramValue(QStringLiteral("hd_scdgmpt")));
        }));
    }
    hall->doGrpSet_IsVisible(true);
    m_panel->zrgrp_RecGpSfInfo(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
}

// Null stands both for a window that is not open and for one of another type, so callers need a
// single test.
TDlgZRGrpSetting2* TKQGroupLink::settingDlg() const
{
    return qobject_cast<TDlgZRGrpSetting2*>(m_host.registeredDialog(TDlgZRGrpSetting2::DlgTypeId));
}

// The function passed on builds the window when there is none yet; an open one is used again.
// Whether new or reused, the window then adapts itself to the user's present role in to_SetShow.
TDlgZRGrpSetting2* TKQGroupLink::to_ShowSlfGpSettingDlg2()
{
    IKQGroupLinkHost* form = &m_host;
    auto* dlg = static_cast<TDlgZRGrpSetting2*>(
        m_host.showRegisteredDialog(TDlgZRGrpSetting2::DlgTypeId, [this, form]() -> QWidget* {
            TDlgZRGrpSetting2::THost host;
            host.bean = [] { return KQGnrlTrsBean(); };
            host.ownPlain = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupAndNotMng(); };
            host.ownBranchManager = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupBrchMng(); };
            host.ownDeputy = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupMng(); };
            // Freed through the window's message, never inside its own handler.
            host.closed = [form] { form->freeRegisteredDialogLater(TDlgZRGrpSetting2::DlgTypeId); };
            // The mail allowance and fee are copied when the window is made, whereas host.rules
            // below asks for the rules at each use. If the rules are not there yet, the fields
            // keep their defaults for the life of this window.
            if (const TKQZRContestDftRuleObj* rules = form->contestRules()) {
                host.mailFree = rules->pmt_gpmail_freect;
                host.mailFee = rules->pmt_gpmail_csmfee;
                host.mailFeeText = rules->pmt_gpmail_csmfee_str;
            }
            host.rules = [form] { return form->contestRules(); };
            host.ownId = [form] { return form->ownUser() ? form->ownUser()->user_id : QString(); };
            host.treeIcon = [form](int idx) { return groupTreeIcon(*form, idx); };
            host.mailError = [form](qint32 code) {
                return form->mailLink() ? form->mailLink()->model().get_NtErrMsg(code) : QString();
            };
            return new TDlgZRGrpSetting2(form->lang(), m_model, std::move(host));
        }));
    // When to_SetShow refuses, the caller gets null, just as if no window had been opened.
    if (dlg && !dlg->to_SetShow())
        return nullptr;
    return dlg;
}

TDlgZRUsGrpInfoOpe2* TKQGroupLink::infoDlg() const
{
    return qobject_cast<TDlgZRUsGrpInfoOpe2*>(m_host.registeredDialog(TDlgZRUsGrpInfoOpe2::DlgTypeId));
}

// Fills the window with iniData_ToShow when it is made. A window that is already open is not
// refilled here; dRec_GnGrp_ApVtGpClrList does that when new lists arrive.
TDlgZRUsGrpInfoOpe2* TKQGroupLink::to_ShowGrpInfoDlg()
{
    IKQGroupLinkHost* form = &m_host;
    auto* dlg = static_cast<TDlgZRUsGrpInfoOpe2*>(
        m_host.showRegisteredDialog(TDlgZRUsGrpInfoOpe2::DlgTypeId, [this, form]() -> QWidget* {
            TDlgZRUsGrpInfoOpe2::THost host;
            host.bean = [] { return KQGnrlTrsBean(); };
            // The role is worked out at each call from the own user's flags, so it follows a
            // change of role. Without an own user the answer is Viewer.
            host.opeType = [form] {
                const TKQGoUserInfo* u = form->ownUser();
                if (!u)
                    return TKQGrpInfoOpeRules::Viewer;
                return TKQGrpInfoOpeRules::opeTypeFor(u->ustype_CanMnyZRCntRm(), u->ustype_IsInZRGroup(),
                                                      u->ustype_IsZRGroupCrt(), u->ustype_IsZRGroupMng());
            };
            host.ownId = [form] { return form->ownUser() ? form->ownUser()->user_id : QString(); };
            host.ownNick = [form] { return form->ownUser() ? form->ownUser()->user_nickname : QString(); };
            host.logo = [form](qint32 logo) {
                const TKQGoResourceMIX* res = form->resources();
                // The same numbering from 1 as for the panel's logo. The picture is forced to 24
                // by 24, so one that is not square is stretched.
                if (!res || logo < 1 || logo > res->ListBmp_UsGrpLogo.size())
                    return QPixmap();
                return QPixmap::fromImage(
                    res->ListBmp_UsGrpLogo[logo - 1].scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            };
            host.closed = [form] { form->freeRegisteredDialogLater(TDlgZRUsGrpInfoOpe2::DlgTypeId); };
            auto* d = new TDlgZRUsGrpInfoOpe2(form->lang(), m_groups, m_beApp, std::move(host));
            d->iniData_ToShow();
            return d;
        }));
    return dlg;
}

TDlgZRGrpMny* TKQGroupLink::moneyDlg() const
{
    return qobject_cast<TDlgZRGrpMny*>(m_host.registeredDialog(TDlgZRGrpMny::DlgTypeId));
}

// Opens the money window or refreshes the one already open. A new window also has to ask the
// server for the histories, which an open one has already done.
TDlgZRGrpMny* TKQGroupLink::to_ShowGrpMnyDlg()
{
    IKQGroupLinkHost* form = &m_host;
    bool made = false;
    // made is captured by reference and set by the building function. This relies on that function
    // running, if at all, before showRegisteredDialog returns.
    auto* dlg = static_cast<TDlgZRGrpMny*>(
        m_host.showRegisteredDialog(TDlgZRGrpMny::DlgTypeId, [this, form, &made]() -> QWidget* {
            TDlgZRGrpMny::THost host;
            host.bean = [] { return KQGnrlTrsBean(); };
            host.ownId = [form] { return form->ownUser() ? form->ownUser()->user_id : QString(); };
            host.ownIsCreator = [form] { return form->ownUser() && form->ownUser()->ustype_IsZRGroupCrt(); };
            host.ownCopper = [form] { return form->ownUser() ? form->ownUser()->omny_copp : qint64(0); };
            host.rules = [form] { return form->contestRules(); };
            made = true;
            auto* d = new TDlgZRGrpMny(form->lang(), m_model, std::move(host));
            d->iniData_ToShow();
            return d;
        }));
    if (!dlg)
        return nullptr;
    // A new window was already filled while it was built, so only the request is left. A reused
    // one is filled again from the model, without a second round of history requests.
    if (made)
        dlg->dReq_AllHisRcdFirst();
    else
        dlg->iniData_ToShow();
    return dlg;
}

void TKQGroupLink::closeSettings()
{
    if (TDlgZRGrpSetting2* dlg = settingDlg())
        dlg->close();
}

QString TKQGroupLink::ownId() const
{
    return own() ? own()->user_id : QString();
}

// Shared end of membership, reached when the own user leaves or is removed. The in-group flag is
// cleared first, so that ownGroupId already answers -1 while the page and the windows are being
// closed. The model's member records are the callers' work and are removed before this is called.
void TKQGroupLink::leftGroup()
{
    if (auto* u = own())
        u->ustype_gpset_InGroup(false);
    if (TFrameHall* hall = m_host.hall()) {
        hall->doGrpSet_IsVisible(false);
        hall->set_GpPageVisible(nullptr);
    }
    closeSettings();
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->close();
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->close();
}

// departed is true when members left or were removed, and false when one joined or members moved
// to another branch. Only the first case can take a manager away, so only then is the creator's
// list of managers rebuilt.
void TKQGroupLink::moneyMembersChanged(bool departed)
{
    TDlgZRGrpMny* dlg = moneyDlg();
    const TKQGoUserInfo* me = own();
    if (!dlg || !me)
        return;
    // The money operator chooses receivers among the members as they are now; the
    // creator no longer offers the money to a manager who has gone.
    if (me->user_id == m_model.group_mnyopeusid)
        dlg->ini_GrpUserListData();
    if (departed && me->ustype_IsZRGroupCrt())
        dlg->ini_GrpMngUsListData();
}

void TKQGroupLink::sgrp_GpUsInCome(const QString& usid)
{
    m_model.InCome_GrpUser(usid);
    if (m_panel)
        m_panel->reUpdate_GrpTitleDscShow();
}

// Copies the four scores into the member's record, so the group shows the same values as the hall.
// Users who are not members have no record and are ignored.
void TKQGroupLink::sgrp_UsIfStsChg(const TKQGoUserInfo& usif)
{
    if (KQUsGrp_GUser* u = m_model.getUserRcd(usif.user_id)) {
        u->guser_scoreIni = usif.usScore_IsIni;
        u->guser_scoreGO = usif.usScore_GO;
        u->guser_scoreCC = usif.usScore_CC;
        u->guser_scoreIC = usif.usScore_IC;
    }
}

void TKQGroupLink::sgrp_GpUsOutLeave(const QString& usid)
{
    m_model.OutLeave_GrpUser(usid);
    if (m_panel)
        m_panel->reUpdate_GrpTitleDscShow();
}

// The result is -1 without an own user or outside a group. user_orgid alone is not enough, because
// the in-group flag decides whether it counts.
qint32 TKQGroupLink::ownGroupId() const
{
    const TKQGoUserInfo* own = m_host.ownUser();
    return own && own->ustype_IsInZRGroup() ? own->user_orgid : -1;
}

// Finds a name and logo number for a group id, or nothing when no name is known.
std::optional<QPair<QString, qint32>> TKQGroupLink::knownGroup(qint32 grpid) const
{
    if (grpid < 0)
        return std::nullopt;
    // The own group's name as its information gives it, else the service's group list.
    const KQUsGrp_GrpInfo* listed = m_groups.get_GroupInfo(grpid);
    // If the own group is 12 and the model holds 12, the model's name is used; for 15, or if the
    // model's name is empty, the listed name is taken. The logo number comes from the list in both
    // cases, and is 0, which stands for no logo, when the group is not listed.
    QString name = grpid == ownGroupId() && m_model.group_id == grpid ? m_model.group_name : QString();
    if (name.isEmpty() && listed)
        name = listed->zrgrp_name;
    if (name.isEmpty())
        return std::nullopt;
    return QPair<QString, qint32>(name, listed ? listed->zrgrp_imgidx : 0);
}

void TKQGroupLink::sgrp_UsScmDgm(const TKQZerinSmcDgm& dgm)
{
    // A copy is needed because the sender's nickname is filled in before the diagram is stored and
    // shown. The name comes from the local user records and not from the message. The own user is
    // tested first, so the own name does not depend on the hall's list; an unknown sender gets an
    // empty name.
    TKQZerinSmcDgm d(dgm);
    const TKQGoUserInfo* own = m_host.ownUser();
    const TKQGoUserInfo* u = own && d.sdgm_usid == own->user_id ? own
                             : m_host.hall()                    ? m_host.hall()->get_UserInfo_InAll(d.sdgm_usid)
                                                                : nullptr;
    d.sdgm_usnick = u ? u->user_nickname : QString();
    m_model.List_ShowDgm.add_SmcDgm(&d);
    if (m_panel)
        m_panel->show_ScmInfoToWeb(d);
}

void TKQGroupLink::refusal(const QString& operation)
{
    m_host.showMessage(KQFillTemplate(m_host.lang().USGP_ERR_OPENORESULT, {operation}));
}

// Used when the settings window may have a control disabled for the refused operation. reenable is
// the window's method that enables that group of controls: a refused deletion of a branch passes
// setEnabled_BchAddOrDel. The message appears in the settings window if it is open, otherwise in
// the main window.
void TKQGroupLink::refusal(const QString& operation, void (TDlgZRGrpSetting2::*reenable)(bool))
{
    TDlgZRGrpSetting2* dlg = settingDlg();
    if (!dlg) {
        refusal(operation);
        return;
    }
    (dlg->*reenable)(true);
    dlg->Show_NPMsgDlg(KQFillTemplate(m_host.lang().USGP_ERR_OPENORESULT, {operation}));
}

// ---------------------------------------------------------------- receivers

void TKQGroupLink::dRec_GnGrp_InfoList(const QList<KQUsGrp_GrpInfo>& gplist)
{
    m_host.groupListsArrived();
    // The whole list is replaced, including the names the constructor read from the file, so a
    // group missing from gplist is no longer known.
    m_groups.replaceWith(gplist);
    // The own group's logo comes with the group list.
    if (m_panel)
        m_panel->showLogo();
}

void TKQGroupLink::dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist)
{
    // Type 1 is an application to join and type 2 an invitation; other types are ignored. The
    // entries are added to what the list already holds, so a caller that wants a fresh list has to
    // clear it first.
    if (opetype != 1 && opetype != 2)
        return;
    TKQZRGroupOpeInfoList& to = opetype == 1 ? m_beApp : m_beVte;
    // The loop works on copies because the type is written into each record before it is added.
    for (KQUsGrp_AppOrVteInfo r : gpoplist) {
        r.zrapvt_opetype = opetype;
        to.add_GroupOpeInfo(&r);
    }
}

void TKQGroupLink::dRec_GnGrp_ApVtGpClrList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist,
                                            const QList<KQUsGrp_GrpInfo>& gplist)
{
    // The groups are replaced before the information window is refreshed or opened below, because
    // that window reads m_groups.
    m_host.groupListsArrived();
    m_groups.replaceWith(gplist);
    if (m_panel)
        m_panel->showLogo();
    // The server's lists stand as they are.
    if (opetype == 1)
        m_beApp.clr_GroupOpeInfoList();
    dRec_GnGrp_AppOrVteInfoList(opetype, gpoplist);
    // An open window is refilled and the method ends there, leaving wantInfoDlg as it was.
    if (TDlgZRUsGrpInfoOpe2* dlg = infoDlg()) {
        dlg->iniData_ToShow();
        return;
    }
    // A request to open the window once the lists are here. The flag is cleared before opening, so
    // one request opens the window one time.
    if (wantInfoDlg) {
        wantInfoDlg = false;
        to_ShowGrpInfoDlg();
    }
}

void TKQGroupLink::dRec_GnGrp_SfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt,
                                     const QString& gpfndmnger, const QList<KQUsGrp_GUnit>& gutlist,
                                     const QList<KQUsGrp_GUser>& guslist)
{
    KQGuarded("group: own group", [&] { showGroup(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist); });
}

void TKQGroupLink::dRec_GnGrp_NewSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt,
                                        const QString& gpfndmnger, const QList<KQUsGrp_GUnit>& gutlist,
                                        const QList<KQUsGrp_GUser>& guslist)
{
    KQGuarded("group: taken in", [&] {
        // The own user's group id and flag are set before showGroup, because the panel's callbacks
        // read the own user's role. Now that he belongs to a group, his open applications and
        // invitations are dropped, and an open information window falls back to viewing.
        if (auto* u = own()) {
            u->user_orgid = gid;
            u->ustype_gpset_InGroup(true);
        }
        m_beApp.clr_GroupOpeInfoList();
        m_beVte.clr_GroupOpeInfoList();
        if (TDlgZRUsGrpInfoOpe2* dlg = infoDlg())
            dlg->set_UserOpeTypeShow(TKQGrpInfoOpeRules::Viewer);
        showGroup(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
        // The applicant learns that the group took him in.
        m_host.showMessage(KQFillTemplate(m_host.lang().USGP_MSG_APPACCEPTED, {gname}));
    });
}

void TKQGroupLink::dRec_GnGrp_CrtNewBranch(const KQUsGrp_GUnit& newbch)
{
    // The window is told only when the model took the branch in, and gets just the id, since the
    // record can be read from the model.
    if (m_model.AddOneUnit(newbch))
        if (TDlgZRGrpSetting2* dlg = settingDlg())
            dlg->bch_AddOne(newbch.gunit_id);
}

void TKQGroupLink::dRec_GnGrp_DelBranch(qint32 bchid)
{
    const KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    // Branch 0 is never deleted, and an unknown branch is ignored.
    if (bchid == 0 || !b)
        return;
    auto* me = own();
    // This has to be worked out before DelOneUnit, because b points at the record which that call
    // removes. An empty manager id counts as no manager, so it cannot match the own user.
    const bool ownBranch = me && !b->gunit_mngusid.isEmpty() && b->gunit_mngusid == me->user_id;
    // The window is told while the model still holds the branch, and the model deletes it
    // afterwards.
    if (TDlgZRGrpSetting2* dlg = settingDlg())
        dlg->bch_DelOne(bchid);
    m_model.DelOneUnit(bchid);
    // The manager of the deleted branch manages nothing any more.
    if (ownBranch) {
        me->ustype_gpset_BranchMng(false);
        closeSettings();
    }
}

void TKQGroupLink::dRec_GnGrp_NewAppInfo(qint32, const QString& usid, const QString& usnick, const QString& appnote)
{
    KQUsGrp_AppOrVteInfo r;
    // The group id in the message is not used; the application is filed under the group the model
    // holds. The same group, user id and type are needed later to find it again.
    r.zrapvt_gp_id = m_model.group_id;
    r.zrapvt_user_id = usid;
    r.zrapvt_user_nick = usnick;
    r.zrapvt_opetype = 1;
    r.zrapvt_opedate = TKQGoUtils::get_NowDatetimeString();
    r.zrapvt_ope_desc = appnote;
    m_beApp.add_GroupOpeInfo(&r);
    // The list is asked again after the insertion, because it may not have kept the entry. Only an
    // application that is really there draws attention and reaches the open window.
    if (m_beApp.get_GroupOpeInfo(KQGroupOpeInfoKey(r))) {
        m_host.startGroupAttention();
        if (TDlgZRUsGrpInfoOpe2* dlg = infoDlg())
            dlg->add_OneNewAppInfo(r);
    }
}

void TKQGroupLink::dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte)
{
    // Managers of the service are not taken into groups.
    const TKQGoUserInfo* me = own();
    // Without an own user the invitation cannot be judged, so it is dropped as well.
    if (!me || me->ustype_IsNormMng() || me->ustype_IsZRCntMng())
        return;
    KQUsGrp_AppOrVteInfo r;
    r.zrapvt_gp_id = grpid;
    r.zrapvt_opetype = 2;
    r.zrapvt_opedate = TKQGoUtils::get_NowDatetimeString();
    r.zrapvt_ope_desc = vtnte;
    m_beVte.add_GroupOpeInfo(&r);
}

void TKQGroupLink::dRec_GnGrp_NewPeopleCmIn(const KQUsGrp_GUser& newus)
{
    // The server took the applicant in: his application is answered.
    KQUsGrp_AppOrVteInfo app;
    // Group, user id and type are the three values filled in for the key. They have to match what
    // dRec_GnGrp_NewAppInfo stored, otherwise the answered application would stay in the list.
    app.zrapvt_gp_id = m_model.group_id;
    app.zrapvt_user_id = newus.guser_id;
    app.zrapvt_opetype = 1;
    m_beApp.del_OneGroupOpeInfo(KQGroupOpeInfoKey(app));
    if (TDlgZRUsGrpInfoOpe2* dlg = infoDlg())
        dlg->del_AppInfoOf(newus.guser_id);
    // A user the model did not add causes no update of the title or the settings window. The
    // application above is removed in either case.
    if (m_model.AddOneUser(newus)) {
        if (m_panel)
            m_panel->reUpdate_GrpTitleDscShow();
        if (TDlgZRGrpSetting2* dlg = settingDlg())
            dlg->usNewUser_ComIn(newus.guser_id);
    }
    moneyMembersChanged(false);
}

void TKQGroupLink::dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist)
{
    if (usidlist.isEmpty())
        return;
    // The model is changed first, one user at a time, and the settings window then gets the whole
    // list with both branch ids in a single call.
    for (const QString& id : usidlist)
        m_model.MoveUserToUnit(id, dstbchid);
    if (TDlgZRGrpSetting2* dlg = settingDlg())
        dlg->bch_BchUsMoveToOther(usidlist, srcbchid, dstbchid);
    moneyMembersChanged(false);
}

void TKQGroupLink::dRec_GnGrp_AsDpMng(const QStringList& usidlist)
{
    // The model comes first because it holds the callback that sets the own user's deputy flag,
    // and the windows below ask the own user for his role.
    m_model.usTypeSet_DpMng(usidlist, true);
    // The creator may make a new deputy the money operator.
    if (TDlgZRGrpMny* dlg = moneyDlg(); dlg && own() && own()->ustype_IsZRGroupCrt())
        dlg->ini_GrpMngUsListData();
    if (TDlgZRGrpSetting2* dlg = settingDlg()) {
        // The own user made deputy sees the deputy's pages.
        if (own() && usidlist.contains(own()->user_id) && !dlg->to_SetShow())
            return;
        dlg->usTypeSet_DpMng(usidlist, true);
    }
}

void TKQGroupLink::dRec_GnGrp_RvkDpMng(const QStringList& usidlist)
{
    // The deputy flag must be up to date before the role is tested below. A user who is now a
    // plain member loses the settings window; others just see the changed list.
    m_model.usTypeSet_DpMng(usidlist, false);
    TDlgZRGrpSetting2* dlg = settingDlg();
    if (!dlg)
        return;
    if (own() && own()->ustype_IsZRGroupAndNotMng())
        dlg->close();
    else
        dlg->usTypeSet_DpMng(usidlist, false);
}

void TKQGroupLink::dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid)
{
    // Both the branch and the own user are needed, as the handler compares the own user's role
    // before and after the change.
    const KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    auto* me = own();
    if (!b || !me)
        return;
    // The previous manager's id is copied before bhAdmin_set overwrites it, because the settings
    // window needs the old and the new id. wasManager is read before the change for the same
    // reason.
    const QString previous = b->gunit_mngusid;
    const bool wasManager = me->ustype_IsZRGroupBrchMng();
    m_model.bhAdmin_set(bchid, usid);
    // From here on own is the member record and hides the method of that name, which is why the
    // user object was taken as me beforehand.
    const KQUsGrp_GUser* own = m_model.getUserRcd(me->user_id);
    const bool isManager = own && own->usType_IsBhMng();
    TDlgZRGrpSetting2* dlg = settingDlg();
    // The own user's flag is changed only when his role did. If he managed branch 3 and it goes to
    // someone else, the flag is cleared and the settings window closes. If he is newly appointed,
    // the window is set up for his role first and then shows the new manager.
    if (wasManager != isManager) {
        me->ustype_gpset_BranchMng(isManager);
        if (wasManager) {
            closeSettings();
            return;
        }
        if (dlg)
            dlg->to_SetShow();
    }
    if (dlg)
        dlg->bch_BchAdminSet(bchid, previous, usid);
}

void TKQGroupLink::dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname)
{
    if (m_model.RenameUnitNm(bchid, newname))
        if (TDlgZRGrpSetting2* dlg = settingDlg())
            dlg->bch_BchReName(bchid);
}

void TKQGroupLink::dRec_GnGrp_TickOffUser(const QStringList& usidlist)
{
    if (usidlist.isEmpty())
        return;
    m_model.DelUsList(usidlist);
    // If the own user is among those removed, leftGroup closes everything, and updating single
    // windows for the others would be pointless.
    if (own() && usidlist.contains(own()->user_id)) {
        leftGroup();
        return;
    }
    if (TDlgZRGrpSetting2* dlg = settingDlg())
        dlg->usUser_Delete(usidlist);
    if (m_panel)
        m_panel->reUpdate_GrpTitleDscShow();
    moneyMembersChanged(true);
}

void TKQGroupLink::dRec_GnGrp_UserLeave(const QString& usid)
{
    // The window removes the member while the model still holds the record; the model follows, and
    // only then is the panel's title updated.
    if (TDlgZRGrpSetting2* dlg = settingDlg())
        dlg->usNewUser_DoDel(usid);
    m_model.DelOneUser(usid);
    if (m_panel)
        m_panel->reUpdate_GrpTitleDscShow();
    // leftGroup closes the money window anyway, so its lists are refreshed only when somebody else
    // has left.
    if (own() && usid == own()->user_id)
        leftGroup();
    else
        moneyMembersChanged(true);
}

void TKQGroupLink::dRec_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo)
{
    TFrameHall* hall = m_host.hall();
    // Diagrams from users on this hall list are dropped first, whether they were meant for the
    // hall or for the group.
    if (hall && hall->user_IsInPS(sminfo.sdgm_usid))
        return;
    // Destination -1 is the hall. Other values are group ids and are accepted only when they equal
    // the own user's group id.
    if (todest == -1) {
        if (hall)
            hall->rec_UsScmDgm(sminfo);
        return;
    }
    const TKQGoUserInfo* own = m_host.ownUser();
    if (own && todest == own->user_orgid)
        KQGuarded("group: shared diagram", [&] { sgrp_UsScmDgm(sminfo); });
}

// Tells the own user what he received from a distribution. Users who are not among the receivers
// see nothing, and an amount that is not a number gives no message.
void TKQGroupLink::tellShare(const TKQZRGroupDspMnyObj& sobj, const QString& gname)
{
    const TKQGoUserInfo* me = own();
    if (!me || !sobj.dpmny_uslst.contains(me->user_id))
        return;
    bool ok = false;
    const qint64 total = sobj.dpmny_count.toLongLong(&ok);
    if (!ok)
        return;
    // The receiver list contains at least the own user here, so the division cannot be by zero. It
    // is a whole-number division: 1000 among 3 receivers is shown as 333 each.
    const qint64 share = total / sobj.dpmny_uslst.size();
    QString t = KQFillTemplate(m_host.lang().USGP_MSG_SEFGETBM,
                               {QString(), sobj.dpmny_opuser, gname, TKQGoUtils::to_splitMoneyStr(share)});
    if (!sobj.dpmny_note.isEmpty())
        t += QStringLiteral(" ( ") + sobj.dpmny_note + QStringLiteral(" )");
    m_host.showMessage(t);
}

void TKQGroupLink::showDonation(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct)
{
    const TKQGoUserInfo* me = own();
    if (!m_panel || !me)
        return;
    // A donation is shown to the donor, the money operator and the creator; other members do not
    // see it.
    if (sdmobj.sdmy_userid != me->user_id && me->user_id != m_model.group_mnyopeusid && !me->ustype_IsZRGroupCrt())
        return;
    const TKQGOLangDic& l = m_host.lang();
    // Type 1 is gold and type 2 silver; other values are shown as copper.
    const QString kind = sdmobj.sdmy_mytp == 1 ? l.MNY_GOLD : sdmobj.sdmy_mytp == 2 ? l.MNY_SILVER : l.MNY_COPPER;
    m_panel->add_WebShowMsg(TKQWebMsgUtil::getGrpHtmlStr_SdMnyToGrp(sdmobj.sdmy_userid, sdmobj.sdmy_usernick, kind,
                                                                    sdmobj.sdmy_count.toLongLong(), sdmobj.sdmy_note,
                                                                    nowfdct.toLongLong(), cmsnct.toLongLong()));
}

void TKQGroupLink::dRec_GnGrp_ErrCrtBch(qint32 errcode)
{
    // This code has its own text, so the button is enabled here and the message goes to the main
    // window. Other codes take the general refusal, which enables the same button itself.
    if (errcode == 13016) {
        if (TDlgZRGrpSetting2* dlg = settingDlg())
            dlg->setEnabled_BchAddOrDel(true);
        m_host.showMessage(m_host.lang().ERR_ZRCT_GPCTOVFW);
    } else
        refusal(m_host.lang().USGP_OPE_CrtBch, &TDlgZRGrpSetting2::setEnabled_BchAddOrDel);
}

void TKQGroupLink::dRec_GnGrp_ErrDelBch(qint32)
{
    refusal(m_host.lang().USGP_OPE_DelBch, &TDlgZRGrpSetting2::setEnabled_BchAddOrDel);
}

void TKQGroupLink::dRec_GnGrp_ErrMvUsToBh(qint32)
{
    refusal(m_host.lang().USGP_OPE_MvUsToBh, &TDlgZRGrpSetting2::setEnabled_BchUserSet);
}

void TKQGroupLink::dRec_GnGrp_ErrAsgDpMng(qint32)
{
    refusal(m_host.lang().USGP_OPE_AsgDpMng, &TDlgZRGrpSetting2::setEnabled_DpMnySet);
}

void TKQGroupLink::dRec_GnGrp_ErrDelDpMng(qint32)
{
    refusal(m_host.lang().USGP_OPE_DelDpMng, &TDlgZRGrpSetting2::setEnabled_DpMnySet);
}

void TKQGroupLink::dRec_GnGrp_ErrBhMngAsg(qint32)
{
    refusal(m_host.lang().USGP_OPE_BhMngAsg, &TDlgZRGrpSetting2::setEnabled_BchAdminSet);
}

void TKQGroupLink::dRec_GnGrp_ErrBhRenNM(qint32)
{
    refusal(m_host.lang().USGP_OPE_BhRenNM, &TDlgZRGrpSetting2::setEnabled_BchReNMSet);
}

void TKQGroupLink::dRec_GnGrp_ErrTckOffUs(qint32)
{
    refusal(m_host.lang().USGP_OPE_TckOffUs, &TDlgZRGrpSetting2::setEnabled_UserSet);
}

void TKQGroupLink::dRec_GnGrp_ErrSelfLeave(qint32)
{
    refusal(m_host.lang().USGP_OPE_SelfLeave);
}

// ---------------------------------------------------------------- the fund

void TKQGroupLink::dRec_GnGrp_GpFndChg(const QString& nowfdct)
{
    // The number is parsed only as a check, and the text is stored as it came. "0" and "2500" are
    // accepted; "-5", an empty text or letters leave the old amount in place.
    bool ok = false;
    const qint64 v = nowfdct.toLongLong(&ok);
    if (ok && v >= 0) {
        m_model.group_mnycount = nowfdct;
        if (TDlgZRGrpMny* dlg = moneyDlg())
            dlg->set_GrpMnyCunt(nowfdct);
    }
}

void TKQGroupLink::dRec_GnGrp_UsSdMnyToGrp(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct,
                                           const QString& cmsnct, qint32 grpid, qint32 opemark)
{
    // The model's fund amount belongs to the own group, so a donation to another group must not
    // change it.
    if (grpid == m_model.group_id)
        dRec_GnGrp_GpFndChg(nowfdct);
    // With mark 1 the donation goes into the history and to the money window. Mark 2 goes to the
    // own-money window instead.
    if (opemark == 1) {
        m_model.GpFnd_Mnger.addOne_RcMnyRcd(sdmobj, true);
        if (TDlgZRGrpMny* dlg = moneyDlg(); dlg && grpid == m_model.group_id)
            dlg->dRec_SdMnyToGrp(sdmobj, nowfdct);
    }
    // The user's own donation: the own-money dialog gives its button back and says so.
    if (opemark == 2)
        if (TDlgSelfMny* dlg = m_host.selfMoneyDialog())
            dlg->dts_Rec_SndMnyToGrp_OK(sdmobj.sdmy_mytp, sdmobj.sdmy_count, cmsnct, grpid, opemark);
    if (grpid == m_model.group_id)
        showDonation(sdmobj, nowfdct, cmsnct);
}

void TKQGroupLink::dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint)
{
    // The money window gets the error only while its donation button is disabled. The own-money
    // window gets it whenever it is open.
    if (TDlgZRGrpMny* dlg = moneyDlg(); dlg && !dlg->SBtn_SdMnyToGrp->isEnabled())
        dlg->dRec_SdMnyToGrp_Err(errint);
    if (TDlgSelfMny* dlg = m_host.selfMoneyDialog())
        dlg->dts_Rec_SndMnyToGrp_Err(errint);
}

void TKQGroupLink::dRec_GnGrp_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& rcmnylst)
{
    // The model keeps the page whether or not the window is open, so a window opened later can
    // read it. The other four histories follow the same pattern, each with its own record type.
    m_model.GpFnd_Mnger.dRec_HisRcMnyRcd(rcmnylst);
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_HisRcMnyRcd(rcmnylst);
}

void TKQGroupLink::dRec_GnGrp_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& winctlst)
{
    m_model.GpFnd_Mnger.dRec_HisWnCntRcd(winctlst);
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_HisWnCntRcd(winctlst);
}

void TKQGroupLink::dRec_GnGrp_HisBetRsRcd(const QList<TKQZRGroupBetObj>& betrslst)
{
    m_model.GpFnd_Mnger.dRec_HisBetRsRcd(betrslst);
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_HisBetRsRcd(betrslst);
}

void TKQGroupLink::dRec_GnGrp_HisCumstRcd(const QList<TKQZRGroupCstmObj>& cumstlst)
{
    m_model.GpFnd_Mnger.dRec_HisCumstRcd(cumstlst);
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_HisCumstRcd(cumstlst);
}

void TKQGroupLink::dRec_GnGrp_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& dpmnylst)
{
    m_model.GpFnd_Mnger.dRec_HisDpMnyRcd(dpmnylst);
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_HisDpMnyRcd(dpmnylst);
}

void TKQGroupLink::dRec_GnGrp_DspMnyOpeOk(const TKQZRGroupDspMnyObj& sobj)
{
    m_model.GpFnd_Mnger.addOne_DpMnyRcd(sobj, true);
    const TKQGoUserInfo* me = own();
    // dpmny_opuser holds a nickname, so it is compared with the own nickname and not the id. Only
    // the user who made the distribution gets the confirmation in his money window; the receivers
    // are told by tellShare.
    if (TDlgZRGrpMny* dlg = moneyDlg(); dlg && me && sobj.dpmny_opuser == me->user_nickname)
        dlg->dRec_DspMnyOpeOK(sobj);
    tellShare(sobj, m_model.group_name);
}

void TKQGroupLink::dRec_GnGrp_ErrDspMnyOpe(qint32 errint)
{
    // An open window handles the error code itself. Without it the main window shows the general
    // refusal, so the failure does not pass unnoticed.
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_DspMnyOpeResult(false, errint);
    else
        refusal(m_host.lang().USGP_ST_MNY);
}

void TKQGroupLink::dRec_GnGrp_DspMnyOthUsErr(qint32 errint)
{
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_DspMnyToOthUs_ERR(errint);
    else
        refusal(m_host.lang().USGP_ST_MNY);
}

void TKQGroupLink::dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint)
{
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_VdMnyOpeUser_Err(errint);
    else
        refusal(m_host.lang().USGP_ST_MNY);
}

void TKQGroupLink::dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKQZRGroupDspMnyObj& sobj)
{
    const TKQGoUserInfo* me = own();
    // This distribution is not added to the own group's history. The group's name is looked up by
    // id and is empty if the group is not listed.
    if (TDlgZRGrpMny* dlg = moneyDlg(); dlg && me && sobj.dpmny_opuser == me->user_nickname)
        dlg->dRec_DspMnyToOthUs_OK(sobj);
    tellShare(sobj, get_GroupName(grpid));
}

void TKQGroupLink::dRec_GnGrp_VdMnyOpeUser(const QString& usid)
{
    // Stored first, since showDonation and moneyMembersChanged compare the own id with this value.
    // The line in the panel needs the member's name and is left out when usid is not a member.
    m_model.group_mnyopeusid = usid;
    if (TDlgZRGrpMny* dlg = moneyDlg())
        dlg->dRec_VdMnyOpeUser(usid);
    if (m_panel)
        if (const KQUsGrp_GUser* u = m_model.getUserRcd(usid))
            m_panel->add_WebShowMsg(TKQWebMsgUtil::getGrpHtmlStr_RkMnyMnger(usid, u->guser_name));
}

// ---------------------------------------------------------------- group contests

TDlgZRGrpJnCnt* TKQGroupLink::contestDlg() const
{
    return qobject_cast<TDlgZRGrpJnCnt*>(m_host.registeredDialog(TDlgZRGrpJnCnt::DlgTypeId));
}

// Opens the contest window or brings back the one already open. It works on the shared model, and
// the ntRec_ calls below bring it the server's answers.
TDlgZRGrpJnCnt* TKQGroupLink::to_ShowGrpCntDlg()
{
    IKQGroupLinkHost* form = &m_host;
    return static_cast<TDlgZRGrpJnCnt*>(
        m_host.showRegisteredDialog(TDlgZRGrpJnCnt::DlgTypeId, [this, form]() -> QWidget* {
            TDlgZRGrpJnCnt::THost host;
            host.bean = [form] { return form->contestBean(); };
            // The roles are read from the own user at each call. Without an own user the default
            // values are returned. Deputies and the creator both count as managers here.
            host.roles = [form] {
                TKQGrpJnCntRoles r;
                if (const TKQGoUserInfo* u = form->ownUser()) {
                    r.plain = u->ustype_IsZRGroupAndNotMng();
                    r.branchManager = u->ustype_IsZRGroupBrchMng();
                    r.manager = u->ustype_IsZRGroupMng() || u->ustype_IsZRGroupCrt();
                }
                return r;
            };
            host.ownId = [this] { return ownId(); };
            host.rules = [form] { return form->contestRules(); };
            host.registrationOpen = [form] { return form->scoreRegistrationOpen(); };
            host.leagueContests = [form] { return form->groupLeagueContests(); };
            host.errorText = [form](qint32 code) { return form->errorText(code); };
            host.groupName = [this](qint32 grpid) { return get_GroupName(grpid); };
            // Freed through the window's message, never inside its own handler.
            host.closed = [form] { form->freeRegisteredDialogLater(TDlgZRGrpJnCnt::DlgTypeId); };
            return new TDlgZRGrpJnCnt(form->lang(), m_model, std::move(host));
        }));
}

void TKQGroupLink::grpScr_AppOk(qint32 bchid, qint32 mnytp, const QString& mnyct, const QString& nowfdct,
                                const QStringList& uslist, qint32 rgscount, qint32 needed)
{
    // The fund amount is taken over before the branch is checked, so it stays correct even when
    // the branch is unknown or 0 and the rest is skipped.
    dRec_GnGrp_GpFndChg(nowfdct);
    KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    if (!b || bchid == 0)
        return;
    // The branch record is marked first; the panel's message and the contest window follow. The
    // player ids are turned into nicknames for the message, while the window gets the ids.
    b->GrpScrCt_AppOk(uslist);
    if (m_panel)
        m_panel->add_WebShowMsg(TKQWebMsgUtil::getGrpScrCntAppOkHtml(
            b->gunit_name, TKQZRUsGroupUtils::get_ChsTypeString(m_host.lang(), b->gunit_chstype), mnyct,
            get_MnyTypeName(mnytp), m_model.getUserNickByID_List(uslist), rgscount, needed));
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppScrPtp(bchid, uslist);
}

void TKQGroupLink::grpScr_AppError(qint32 errcode)
{
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppScrPtpError(errcode);
}

void TKQGroupLink::grpScr_Cancel(qint32 bchid, qint32 mnytp, const QString& mnyct, const QString& nowfdct)
{
    // As with an entry, the new fund amount counts even if the branch is not found.
    dRec_GnGrp_GpFndChg(nowfdct);
    KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    if (!b || bchid == 0)
        return;
    b->GrpScrCt_Cancel();
    if (m_panel)
        m_panel->add_WebShowMsg(TKQWebMsgUtil::getGrpScrCntCancelHtml(
            b->gunit_name, TKQZRUsGroupUtils::get_ChsTypeString(m_host.lang(), b->gunit_chstype), mnyct,
            get_MnyTypeName(mnytp)));
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_CancelScrPtp(bchid);
}

void TKQGroupLink::grpScr_CancelError(qint32 errcode)
{
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_CancelScrPtpError(errcode);
}

void TKQGroupLink::grpJS_AppOk(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid)
{
    // Only the own group's branches are entered here.
    TKQGrpBranchCntRecords::leagueEntered(m_model, grpid, bchid, rootid, cnid);
    // The window is told about an entry of any group, with the group id, while the model's records
    // are limited to the own group.
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppJSPtp(rootid, cnid, grpid, bchid);
}

void TKQGroupLink::grpJS_AppError(qint32 errcode)
{
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppJSPtpError(errcode);
}

void TKQGroupLink::grpJS_RosterOk(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                                  const QStringList& usidlst)
{
    // The players are recorded for the contest cnid alone; the window also receives rootid.
    TKQGrpBranchCntRecords::leaguePlayersSet(m_model, grpid, bchid, cnid, usidlst);
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppUsVtp(rootid, cnid, grpid, bchid, usidlst);
}

void TKQGroupLink::grpJS_RosterError(qint32 errcode)
{
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_AppUsVtpError(errcode);
}

void TKQGroupLink::grpJS_Results(const QList<TKQGrpBchCntClrInfo>& grpnwlst)
{
    // Results and histories are not kept in the model. If the contest window is closed when they
    // come, they are dropped and have to be requested again.
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_GrpNowScrLst(grpnwlst);
}

void TKQGroupLink::grpJS_History(const TKQGrpCntHisInfo& grphisinfo)
{
    if (TDlgZRGrpJnCnt* dlg = contestDlg())
        dlg->ntRec_GrpHisInfo(grphisinfo);
}
