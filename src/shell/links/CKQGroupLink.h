#pragma once
// The main window's side of the user group: the own-group model (SelfGrp_Obj), the
// hall's group panel, and the receiver of the general bean's group family, which
// keeps the model current and shows refusals with the operation's name. It also
// applies the group contest answers to the model and passes them to the contest window.
#include "community/CDlgZRGrpJnCnt.h"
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

class TDlgSelfMny;
class TFrameHall;
class TKQChatRoute;
class TKQGnrlContestBean;
class TKQGOLangDic;
class TKQGoResourceMIX;
class TKQGoUserInfo;
class TKQLocalRoomLink;
class TKQMailLink;
class TKQZRContestDftRuleObj;
struct TKQZRContestInfo;

// What the link needs of the main window: texts, rules and resources, the own user, the
// hall, the neighbouring links, the registered dialogs, message boxes and the window's
// requests and attention marks.
class IKQGroupLinkHost
{
public:
    virtual ~IKQGroupLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQGoResourceMIX* resources() const = 0;
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    // The session's own user, or none before a login.
    virtual TKQGoUserInfo* ownUser() const = 0;
    virtual TFrameHall* hall() const = 0;
    virtual TKQMailLink* mailLink() const = 0;
    virtual TKQChatRoute* chatRoute() const = 0;
    virtual TKQLocalRoomLink* localRooms() const = 0;
    virtual TDlgSelfMny* selfMoneyDialog() const = 0;
    // The registered dialog of id, or none; the one of id shown (made by create when
    // there is none); the one of id freed through the window's message.
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    virtual void freeRegisteredDialogLater(qint32 id) = 0;
    virtual void showMessage(const QString& text) = 0;
    // A yes/no question that answers 1 for yes; seconds of its countdown.
    virtual int askYesNo(const QString& text, int seconds) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    virtual void requestUserInfo(const QString& usid) = 0;
    // Where the user is (the user information request of mode 2).
    virtual void requestUserPosition(const QString& usid) = 0;
    // The user onto the own friends (3) or blocked (2) list.
    virtual void addToUserList(int list, const QString& usid) = 0;
    // The money transfer to the user.
    virtual void sendMoneyTo(const QString& usid) = 0;
    virtual void writeMailTo(const QString& nick) = 0;
    // The group lists came: the group button works again.
    virtual void groupListsArrived() = 0;
    // A new application: the group button blinks.
    virtual void startGroupAttention() = 0;
    // The contest senders; the active sub-contests of every group league of the contest
    // area; whether the area takes score-contest registrations now.
    virtual TKQGnrlContestBean* contestBean() const = 0;
    virtual QList<TKQZRContestInfo*> groupLeagueContests() const = 0;
    virtual bool scoreRegistrationOpen() const = 0;
};

class TKQGroupLink : public TKQGnrlGroupReceiver, public TKQGnrlGroupMoneyReceiver
{
public:
    explicit TKQGroupLink(IKQGroupLinkHost& host);

    TKQUserGroup& model() { return m_model; }
    // The hall's group panel, or none (sgrp_getMainShowCtrl).
    TFrameUsGrp* sgrp_getMainShowCtrl() const { return m_panel; }
    // A new session: counts cleared, no group information yet.
    void do_IniLoginInfo();
    // Leaving the group: the panel goes, the member flag is cleared and the settings,
    // money and group-contest windows close.
    void leftGroup();
    // The members changed (departed: one left or was removed): the money window, when
    // registered, lists them anew for its money operator and, after a departure, its
    // managers for the creator.
    void moneyMembersChanged(bool departed);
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
    // The group contest window (registered under 43, freed on close): opened, and the one open now.
    TDlgZRGrpJnCnt* to_ShowGrpCntDlg();
    TDlgZRGrpJnCnt* contestDlg() const;

    // ---- the group contest answers, after the contest model took them ----
    void grpScr_AppOk(qint32 bchid, qint32 mnytp, const QString& mnyct, const QString& nowfdct,
                      const QStringList& uslist, qint32 rgscount, qint32 needed);
    void grpScr_AppError(qint32 errcode);
    void grpScr_Cancel(qint32 bchid, qint32 mnytp, const QString& mnyct, const QString& nowfdct);
    void grpScr_CancelError(qint32 errcode);
    void grpJS_AppOk(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid);
    void grpJS_AppError(qint32 errcode);
    void grpJS_RosterOk(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                        const QStringList& usidlst);
    void grpJS_RosterError(qint32 errcode);
    void grpJS_Results(const QList<TKQGrpBchCntClrInfo>& grpnwlst);
    void grpJS_History(const TKQGrpCntHisInfo& grphisinfo);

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
    TKQGoUserInfo* own() const { return m_host.ownUser(); }
    QString ownId() const;
    // The own user among a distribution's receivers is told his share.
    void tellShare(const TKQZRGroupDspMnyObj& sobj, const QString& gname);
    // The panel's notice of a donation to the own group.
    void showDonation(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct);

    IKQGroupLinkHost& m_host;
    TKQUserGroup m_model;
    QPointer<TFrameUsGrp> m_panel;
    TKQZRGroupListMng m_groups;
    TKQZRGroupOpeInfoList m_beApp, m_beVte;
};
