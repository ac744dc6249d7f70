/*
 * Applies group events to one group model and shows the group on a page of the hall. The model
 * asks the window for user data through callbacks, and its change callback repaints the panel once
 * there is one. The panel is built when the first full group info arrives while a hall exists, and
 * is reused for later ones. Refused operations end in a message dialog. Fund records go to the
 * model's fund manager, whose requests for more pages leave through the general bean.
 */
#include "shell/CKQGroupLink.h"

#include "beans/CKQGnrlTrsBean.h"
#include "community/CFrameUsGrp.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQStrUtils.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/CKQChatRoute.h"
#include "shell/CKQGuarded.h"
#include "shell/CKQLocalRoomLink.h"
#include "shell/CDlgSelfMny.h"
#include "shell/CKQZRMForm.h"

// The callbacks capture the form by reference and read it at each call, so the model follows a
// login or a hall that comes later. The form must therefore outlive this link.
TKQGroupLink::TKQGroupLink(TZRMForm& form)
    : m_form(form)
    , m_model({[&form](const QString& usid) { return form.hall() && form.hall()->get_UserInfo_InAll(usid); },
               [&form] { return form.USER_INFO() ? form.USER_INFO()->user_id : QString(); },
               [&form] { return form.USER_INFO() ? form.USER_INFO()->user_nickname : QString(); },
               [&form] { return form.USER_INFO() && form.USER_INFO()->ustype_IsInZRGroup(); },
               [&form](bool on) {
                   // USER_INFO() hands out a const pointer; the cast lets the model set the flag
                   // on the window's own record, where other readers of that record see it too.
                   if (auto* u = const_cast<TKQGoUserInfo*>(form.USER_INFO()))
                       u->ustype_gpset_DpMng(on);
               },
               [&form] { return form.LANG_DIC().USGP_UNIT_DFTNAME; }})
{
    // The fund manager asks for a page by record kind, and each kind has its own request on the
    // bean. While there is no bean the request is dropped and not repeated from here.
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
    // The model can change before the first group info has built the panel, hence the check.
    m_model.changed = [this] {
        if (m_panel)
            m_panel->do_RepaintTree();
    };
}

void TKQGroupLink::do_IniLoginInfo()
{
    m_model.do_IniLoginInfo();
}

// Fills the group page, building the panel on the first call. Without a hall the info is dropped,
// as the panel has nowhere to be placed, and nothing is kept for later.
void TKQGroupLink::showGroup(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                             const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist)
{
    TFrameHall* hall = m_form.hall();
    if (!hall)
        return;
    if (!m_panel) {
        TFrameUsGrp::THost host;
        // The host callbacks capture this plain pointer. The leave callback also captures this
        // link, because it reads the group's name from the model.
        TZRMForm* form = &m_form;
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
        host.ownId = [form] { return form->USER_INFO() ? form->USER_INFO()->user_id : QString(); };
        host.ownIsCreator = [form] { return form->USER_INFO() && form->USER_INFO()->ustype_IsZRGroupCrt(); };
        host.ownIsPlainMember = [form] { return form->USER_INFO() && form->USER_INFO()->ustype_IsZRGroupAndNotMng(); };
        host.leave = [this, form] {
            // Without a group name there is nothing to put in the question, so it is not asked.
            if (m_model.group_name.isEmpty())
                return;
            const QString q = KQFillTemplate(form->LANG_DIC().USGP_MSG_SUREEXTGRP, {m_model.group_name});
            // Only the answer 1 sends the request. The page stays as it is until
            // dRec_GnGrp_UserLeave() arrives with the user's own id.
            if (form->Show_KQFMsgDlg_UsSure(q, 20) == 1)
                if (TKQGnrlTrsBean* b = KQGnrlTrsBean())
                    b->dSnd_GnGrp_UserLeave();
        };
        host.userInfo = [form](const QString& usid) { form->dotrs_ReqUserInfo(usid, true); };
        host.writeMail = [form](const QString& nick) { form->dotrs_ToWriteMail_UsNick(nick); };
        host.showDiagram = [form](const TKQZerinSmcDgm& dgm) {
            if (TKQLocalRoomLink* local = form->LocalRooms())
                local->toShowSharedDiagram(dgm, -2);
        };
        // The host is moved into the panel, so its callbacks have to be set before this line.
        m_panel = new TFrameUsGrp(m_form.LANG_DIC(), m_model, std::move(host));
        hall->set_GpPageVisible(m_panel);
        // A name or a diagram clicked in the group pane goes to the panel.
        TKQWebPane* pane = hall->WBSw_GrpChatInfo;
        // The hooks are attached in the first-time branch, so a later group info does not add
        // second handlers to the same pane.
        TFrameUsGrp* panel = m_panel;
        auto* names = new TDHTMLEvent(panel);
        pane->hookEvent(QStringLiteral("hd_event"), names->HookEventHandler([pane, panel](QObject*) {
            const QString usid = pane->paramValue(QStringLiteral("hd_pmt"));
            // A click that carries no user id opens no menu.
            if (!usid.isEmpty())
                panel->Show_UsWebOpeMenu(usid);
        }));
        auto* diagrams = new TDHTMLEvent(panel);
        pane->hookEvent(QStringLiteral("hd_scdgevent"), diagrams->HookEventHandler([pane, panel](QObject*) {
            panel->Show_UsScmDgmDlg(pane->paramValue(QStringLiteral("hd_scdgmpt")));
        }));
    }
    // Done on each info and not just the first, because leftGroup() hides the page again.
    hall->doGrpSet_IsVisible(true);
    m_panel->zrgrp_RecGpSfInfo(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
}

// Takes the user out of the group. ownGroupId() goes by the in-group mark cleared here, so the
// number still standing in user_orgid no longer counts as the user's group.
void TKQGroupLink::leftGroup()
{
    if (auto* u = const_cast<TKQGoUserInfo*>(m_form.USER_INFO()))
        u->ustype_gpset_InGroup(false);
    if (TFrameHall* hall = m_form.hall()) {
        hall->doGrpSet_IsVisible(false);
        hall->set_GpPageVisible(nullptr);
    }
}

void TKQGroupLink::sgrp_GpUsInCome(const QString& usid)
{
    m_model.InCome_GrpUser(usid);
}

void TKQGroupLink::sgrp_GpUsOutLeave(const QString& usid)
{
    m_model.OutLeave_GrpUser(usid);
}

// user_orgid counts only while the user is marked as in a group. Otherwise the result is -1, which
// knownGroup() rejects.
qint32 TKQGroupLink::ownGroupId() const
{
    const TKQGoUserInfo* own = m_form.USER_INFO();
    return own && own->ustype_IsInZRGroup() ? own->user_orgid : -1;
}

// Answers from what is already held, and only for the user's own group; any other id gives
// nothing. The model's name is preferred and the remembered list entry steps in when that is
// empty. The image index can come only from the list entry.
std::optional<QPair<QString, qint32>> TKQGroupLink::knownGroup(qint32 grpid) const
{
    if (grpid < 0 || grpid != ownGroupId())
        return std::nullopt;
    const bool listed = m_ownInfo && m_ownInfo->zrgrp_id == grpid;
    QString name = m_model.group_id == grpid ? m_model.group_name : QString();
    if (name.isEmpty() && listed)
        name = m_ownInfo->zrgrp_name;
    if (name.isEmpty())
        return std::nullopt;
    // With own group 12, the model on group 12 under the name "A" and no list entry yet, the
    // result is ("A", 0). Without a name from either source this line is not reached.
    return QPair<QString, qint32>(name, listed ? m_ownInfo->zrgrp_imgidx : 0);
}

// Keeps the list entry of the user's own group. A list without it leaves the earlier entry in
// place, which is why knownGroup() compares the id before using that entry.
void TKQGroupLink::rememberOwnGroup(const QList<KQUsGrp_GrpInfo>& gplist)
{
    const qint32 own = ownGroupId();
    for (const KQUsGrp_GrpInfo& g : gplist)
        if (g.zrgrp_id == own)
            m_ownInfo = g;
}

void TKQGroupLink::sgrp_UsScmDgm(const TKQZerinSmcDgm& dgm)
{
    // A copy is needed because the nickname is filled in here and the received object is const.
    TKQZerinSmcDgm d(dgm);
    const TKQGoUserInfo* own = m_form.USER_INFO();
    // The own user is matched before the hall is asked, so the user's own diagram gets its
    // nickname even without a hall. A sender nobody knows leaves the nickname empty.
    const TKQGoUserInfo* u = own && d.sdgm_usid == own->user_id ? own
                             : m_form.hall()                    ? m_form.hall()->get_UserInfo_InAll(d.sdgm_usid)
                                                                : nullptr;
    d.sdgm_usnick = u ? u->user_nickname : QString();
    // Stored before the panel check, so a diagram that arrives before the panel exists is still in
    // the list.
    m_model.List_ShowDgm.add_SmcDgm(&d);
    if (m_panel)
        m_panel->show_ScmInfoToWeb(d);
}

// Puts the operation's name into one shared message. The error code plays no part, so the
// receivers that end here leave theirs unused.
void TKQGroupLink::refusal(const QString& operation)
{
    m_form.Show_KQFMsgDlg(KQFillTemplate(m_form.LANG_DIC().USGP_ERR_OPENORESULT, {operation}));
}

// ---------------------------------------------------------------- receivers

void TKQGroupLink::dRec_GnGrp_InfoList(const QList<KQUsGrp_GrpInfo>& gplist)
{
    m_form.set_GrpClrIfIsRequired(true, true);
    rememberOwnGroup(gplist);
}

void TKQGroupLink::dRec_GnGrp_AppOrVteInfoList(qint32, const QList<KQUsGrp_AppOrVteInfo>&)
{
    TKQNotAvailable::log("group applications and votes");
}

void TKQGroupLink::dRec_GnGrp_ApVtGpClrList(qint32, const QList<KQUsGrp_AppOrVteInfo>&,
                                            const QList<KQUsGrp_GrpInfo>& gplist)
{
    m_form.set_GrpClrIfIsRequired(true, true);
    rememberOwnGroup(gplist);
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
        if (auto* u = const_cast<TKQGoUserInfo*>(m_form.USER_INFO())) {
            // The own record is updated before the page is filled, so callbacks that ask about the
            // user's membership while the panel builds itself already see the new group.
            u->user_orgid = gid;
            u->ustype_gpset_InGroup(true);
        }
        showGroup(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
    });
}

void TKQGroupLink::dRec_GnGrp_CrtNewBranch(const KQUsGrp_GUnit& newbch)
{
    m_model.AddOneUnit(newbch);
}

void TKQGroupLink::dRec_GnGrp_DelBranch(qint32 bchid)
{
    // A request to delete unit 0 is ignored.
    if (bchid != 0)
        m_model.DelOneUnit(bchid);
}

void TKQGroupLink::dRec_GnGrp_NewAppInfo(qint32, const QString&, const QString&, const QString&)
{
    // Only the attention flag is raised; the application's details are not kept here.
    m_form.setFsAtn_NewGpInfo(true);
}

void TKQGroupLink::dRec_GnGrp_NewVteInfo(qint32, const QString&)
{
    TKQNotAvailable::log("group applications and votes");
}

void TKQGroupLink::dRec_GnGrp_NewPeopleCmIn(const KQUsGrp_GUser& newus)
{
    m_model.AddOneUser(newus);
}

void TKQGroupLink::dRec_GnGrp_MvUserToBranch(qint32, qint32 dstbchid, const QStringList& usidlist)
{
    // The unit the users come from is not used: each one is moved by id to the target unit.
    for (const QString& id : usidlist)
        m_model.MoveUserToUnit(id, dstbchid);
}

void TKQGroupLink::dRec_GnGrp_AsDpMng(const QStringList& usidlist)
{
    m_model.usTypeSet_DpMng(usidlist, true);
}

void TKQGroupLink::dRec_GnGrp_RvkDpMng(const QStringList& usidlist)
{
    m_model.usTypeSet_DpMng(usidlist, false);
}

void TKQGroupLink::dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid)
{
    m_model.bhAdmin_set(bchid, usid);
}

void TKQGroupLink::dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname)
{
    m_model.RenameUnitNm(bchid, newname);
}

void TKQGroupLink::dRec_GnGrp_TickOffUser(const QStringList& usidlist)
{
    if (usidlist.isEmpty())
        return;
    m_model.DelUsList(usidlist);
    // When others are removed the page stays; only the user's own id in the list takes the page
    // away.
    if (m_form.USER_INFO() && usidlist.contains(m_form.USER_INFO()->user_id))
        leftGroup();
}

void TKQGroupLink::dRec_GnGrp_UserLeave(const QString& usid)
{
    m_model.DelOneUser(usid);
    if (m_form.USER_INFO() && usid == m_form.USER_INFO()->user_id)
        leftGroup();
}

// Sorts a shared diagram by destination: -1 goes to the hall, the user's own group number to the
// group, any other number is dropped. With user_orgid 12, a diagram for 12 is shown and one for 13
// is not. A sender blocked in the hall is dropped before either.
void TKQGroupLink::dRec_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo)
{
    TFrameHall* hall = m_form.hall();
    if (hall && hall->user_IsInPS(sminfo.sdgm_usid))
        return;
    if (todest == -1) {
        if (hall)
            hall->rec_UsScmDgm(sminfo);
        return;
    }
    const TKQGoUserInfo* own = m_form.USER_INFO();
    if (own && todest == own->user_orgid)
        KQGuarded("group: shared diagram", [&] { sgrp_UsScmDgm(sminfo); });
}

void TKQGroupLink::dRec_GnGrp_ErrCrtBch(qint32 errcode)
{
    // This one code has a text of its own; the others fall back to the general refusal.
    if (errcode == 13016)
        m_form.Show_KQFMsgDlg(m_form.LANG_DIC().ERR_ZRCT_GPCTOVFW);
    else
        refusal(m_form.LANG_DIC().USGP_OPE_CrtBch);
}

void TKQGroupLink::dRec_GnGrp_ErrDelBch(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_DelBch);
}

void TKQGroupLink::dRec_GnGrp_ErrMvUsToBh(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_MvUsToBh);
}

void TKQGroupLink::dRec_GnGrp_ErrAsgDpMng(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_AsgDpMng);
}

void TKQGroupLink::dRec_GnGrp_ErrDelDpMng(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_DelDpMng);
}

void TKQGroupLink::dRec_GnGrp_ErrBhMngAsg(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_BhMngAsg);
}

void TKQGroupLink::dRec_GnGrp_ErrBhRenNM(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_BhRenNM);
}

void TKQGroupLink::dRec_GnGrp_ErrTckOffUs(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_TckOffUs);
}

void TKQGroupLink::dRec_GnGrp_ErrSelfLeave(qint32)
{
    refusal(m_form.LANG_DIC().USGP_OPE_SelfLeave);
}

// ---------------------------------------------------------------- the fund

void TKQGroupLink::dRec_GnGrp_GpFndChg(const QString& nowfdct)
{
    bool ok = false;
    // The amount is kept as text and parsed only as a check. "500" is stored, while "-1", "abc" or
    // a number too large for 64 bits leaves the old amount standing.
    const qint64 v = nowfdct.toLongLong(&ok);
    if (ok && v >= 0)
        m_model.group_mnycount = nowfdct;
}

void TKQGroupLink::dRec_GnGrp_UsSdMnyToGrp(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct,
                                           const QString& cmsnct, qint32 grpid, qint32 opemark)
{
    // The new balance belongs to the group grpid, so it is taken only when the model holds that
    // group. The donation itself is handled below whatever the group.
    if (grpid == m_model.group_id)
        dRec_GnGrp_GpFndChg(nowfdct);
    // The marks exclude each other: 1 adds the donation to the record list, 2 tells the own-money
    // dialog. The balance above is updated for either.
    if (opemark == 1)
        m_model.GpFnd_Mnger.addOne_RcMnyRcd(sdmobj, true);
    // The user's own donation: the own-money dialog gives its button back and says so.
    if (opemark == 2)
        if (TDlgSelfMny* dlg = m_form.selfMnyDlg())
            dlg->dts_Rec_SndMnyToGrp_OK(sdmobj.sdmy_mytp, sdmobj.sdmy_count, cmsnct, grpid, opemark);
}

void TKQGroupLink::dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint)
{
    // The dialog may not be there when the refusal arrives; the error is then dropped.
    if (TDlgSelfMny* dlg = m_form.selfMnyDlg())
        dlg->dts_Rec_SndMnyToGrp_Err(errint);
}

// The history receivers from here on are the counterpart of the page requests set up in the
// constructor, one for each record kind.
void TKQGroupLink::dRec_GnGrp_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& rcmnylst)
{
    m_model.GpFnd_Mnger.dRec_HisRcMnyRcd(rcmnylst);
}

void TKQGroupLink::dRec_GnGrp_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& winctlst)
{
    m_model.GpFnd_Mnger.dRec_HisWnCntRcd(winctlst);
}

void TKQGroupLink::dRec_GnGrp_HisBetRsRcd(const QList<TKQZRGroupBetObj>& betrslst)
{
    m_model.GpFnd_Mnger.dRec_HisBetRsRcd(betrslst);
}

void TKQGroupLink::dRec_GnGrp_HisCumstRcd(const QList<TKQZRGroupCstmObj>& cumstlst)
{
    m_model.GpFnd_Mnger.dRec_HisCumstRcd(cumstlst);
}

void TKQGroupLink::dRec_GnGrp_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& dpmnylst)
{
    m_model.GpFnd_Mnger.dRec_HisDpMnyRcd(dpmnylst);
}

void TKQGroupLink::dRec_GnGrp_DspMnyOpeOk(const TKQZRGroupDspMnyObj& sobj)
{
    m_model.GpFnd_Mnger.addOne_DpMnyRcd(sobj, true);
}

void TKQGroupLink::dRec_GnGrp_VdMnyOpeUser(const QString& usid)
{
    m_model.group_mnyopeusid = usid;
}
