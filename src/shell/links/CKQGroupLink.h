#pragma once
// The main window's side of the user group: the own-group model (SelfGrp_Obj), the
// hall's group panel, and the receiver of the general bean's group family, which
// keeps the model current and shows refusals with the operation's name.
#include "community/CDlgZRGrpMny.h"
#include "community/CDlgZRGrpSetting2.h"
#include "community/CDlgZRUsGrpInfoOpe2.h"
#include "community/CFrameUsGrp.h"
#include "groups/CKQUserGroup.h"
#include "groups/CKQZRGroupLists.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQNotAvailable.h"

#include <QPair>
#include <QPointer>
#include <optional>

class TZRMForm;

class TKQGroupLink : public TKQGnrlGroupReceiver, public TKQGnrlGroupMoneyReceiver
{
public:
    explicit TKQGroupLink(TZRMForm& form);

    TKQUserGroup& model() { return m_model; }
    // The hall's group panel, or none (sgrp_getMainShowCtrl).
    TFrameUsGrp* sgrp_getMainShowCtrl() const { return m_panel; }
    // A new session: counts cleared, no group information yet.
    void do_IniLoginInfo();
    // Leaving the group: the panel goes, the member flag is cleared.
    void leftGroup();
    // A member came online or went offline (the hall's user lists).
    void sgrp_GpUsInCome(const QString& usid);
    void sgrp_GpUsOutLeave(const QString& usid);
    // What the window knows of group grpid: its name and logo number (0 for none), or
    // nothing. The own group's name comes from its information, its logo from a group
    // list that named it; no other group is held here.
    std::optional<QPair<QString, qint32>> knownGroup(qint32 grpid) const;
    // A member shared a board diagram: kept in the model, announced in the group pane.
    void sgrp_UsScmDgm(const TKQZerinSmcDgm& dgm);

    // A user's record changed: a member's four scores follow it.
    void sgrp_UsIfStsChg(const TKQGoUserInfo& usif);

    // Every group of the service (GrpInfo_LstMng), the applications to the own group
    // (GrpOpeLstMng_BeApp) and the invitations of other groups (GrpOpeLstMng_BeVte).
    TKQZRGroupListMng& groups() { return m_groups; }
    TKQZRGroupOpeInfoList& applications() { return m_beApp; }
    TKQZRGroupOpeInfoList& invitations() { return m_beVte; }
    const KQUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 grpid) const { return m_groups.get_GroupInfo(grpid); }
    const KQUsGrp_GrpInfo* get_OneGroupClrInfo_ByName(const QString& name) const
    {
        return m_groups.get_GroupInfoByName(name);
    }
    QString get_GroupName(qint32 grpid) const;
    int get_GroupLogoImgidx(qint32 grpid) const;
    const KQUsGrp_GUser* sgrp_OneUserGpInfo(bool isnick, const QString& usidornk);
    // The group settings window (registered under 41): opened, and the one open now.
    TDlgZRGrpSetting2* to_ShowSlfGpSettingDlg2();
    TDlgZRGrpSetting2* settingDlg() const;
    // The group information window (registered under 40): opened or brought to the
    // front once the group lists are in; wantInfoDlg makes the lists' answer open it.
    TDlgZRUsGrpInfoOpe2* to_ShowGrpInfoDlg();
    TDlgZRUsGrpInfoOpe2* infoDlg() const;
    bool wantInfoDlg = false;
    // The group money window (registered under 42, only hidden on close): made on first
    // use, its first history pages asked for then; shown with the current roles.
    TDlgZRGrpMny* to_ShowGrpMnyDlg();
    TDlgZRGrpMny* moneyDlg() const;

    // ---- TKQGnrlGroupReceiver ----
    void dRec_GnGrp_InfoList(const QList<KQUsGrp_GrpInfo>& gplist) override;
    void dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist) override;
    void dRec_GnGrp_ApVtGpClrList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist,
                                  const QList<KQUsGrp_GrpInfo>& gplist) override;
    void dRec_GnGrp_SfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                           const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist) override;
    void dRec_GnGrp_NewSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                              const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist) override;
    void dRec_GnGrp_CrtNewBranch(const KQUsGrp_GUnit& newbch) override;
    void dRec_GnGrp_DelBranch(qint32 bchid) override;
    void dRec_GnGrp_NewAppInfo(qint32 gpid, const QString& usid, const QString& usnick,
                               const QString& appnote) override;
    void dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte) override;
    void dRec_GnGrp_NewPeopleCmIn(const KQUsGrp_GUser& newus) override;
    void dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) override;
    void dRec_GnGrp_AsDpMng(const QStringList& usidlist) override;
    void dRec_GnGrp_RvkDpMng(const QStringList& usidlist) override;
    void dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) override;
    void dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname) override;
    void dRec_GnGrp_TickOffUser(const QStringList& usidlist) override;
    void dRec_GnGrp_UserLeave(const QString& usid) override;
    void dRec_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo) override;
    void dRec_GnGrp_ErrCrtBch(qint32 errcode) override;
    void dRec_GnGrp_ErrDelBch(qint32 errcode) override;
    void dRec_GnGrp_ErrMvUsToBh(qint32 errcode) override;
    void dRec_GnGrp_ErrAsgDpMng(qint32 errcode) override;
    void dRec_GnGrp_ErrDelDpMng(qint32 errcode) override;
    void dRec_GnGrp_ErrBhMngAsg(qint32 errcode) override;
    void dRec_GnGrp_ErrBhRenNM(qint32 errcode) override;
    void dRec_GnGrp_ErrTckOffUs(qint32 errcode) override;
    void dRec_GnGrp_ErrSelfLeave(qint32 errcode) override;

    // ---- TKQGnrlGroupMoneyReceiver: the fund's amount and histories ----
    void dRec_GnGrp_GpFndChg(const QString& nowfdct) override;
    void dRec_GnGrp_UsSdMnyToGrp(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct,
                                 qint32 grpid, qint32 opemark) override;
    void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint) override;
    void dRec_GnGrp_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& rcmnylst) override;
    void dRec_GnGrp_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& winctlst) override;
    void dRec_GnGrp_HisBetRsRcd(const QList<TKQZRGroupBetObj>& betrslst) override;
    void dRec_GnGrp_HisCumstRcd(const QList<TKQZRGroupCstmObj>& cumstlst) override;
    void dRec_GnGrp_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& dpmnylst) override;
    void dRec_GnGrp_DspMnyOpeOk(const TKQZRGroupDspMnyObj& sobj) override;
    void dRec_GnGrp_ErrDspMnyOpe(qint32 errint) override;
    void dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKQZRGroupDspMnyObj& sobj) override;
    void dRec_GnGrp_DspMnyOthUsErr(qint32 errint) override;
    void dRec_GnGrp_VdMnyOpeUser(const QString& usid) override;
    void dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint) override;

private:
    // Shows the own group in the hall's group page, making the panel when needed.
    void showGroup(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                   const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist);
    void refusal(const QString& operation);
    qint32 ownGroupId() const;
    // A refused settings request: the settings window shows it, else the main window.
    void refusal(const QString& operation, void (TDlgZRGrpSetting2::*reenable)(bool));
    void closeSettings();
    // The own user among a distribution's receivers is told his share.
    void tellShare(const TKQZRGroupDspMnyObj& sobj, const QString& gname);
    // The panel's notice of a donation to the own group.
    void showDonation(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct);

    TZRMForm& m_form;
    TKQUserGroup m_model;
    QPointer<TFrameUsGrp> m_panel;
    TKQZRGroupListMng m_groups;
    TKQZRGroupOpeInfoList m_beApp, m_beVte;
};
