// User-group records as they travel: groups, branches, members, applications,
// branch contest entries, the fund histories and the group contest records.
// Records are values; lists hold copies.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Championships of a group in one game and contest level.
struct KQUsGrp_ChmpObj
{
    qint32 chstype = 0;
    qint32 cntlev = 0;
    qint32 chmpcts = 0; // championships won
    bool operator==(const KQUsGrp_ChmpObj&) const = default;
};

// One group of the list of all groups.
struct KQUsGrp_GrpInfo
{
    qint32 zrgrp_id = 0;
    QString zrgrp_name;
    QString zrgrp_note;
    QString zrgrp_crtusid; // founder
    QString zrgrp_crtusname;
    qint32 zrgrp_usercount = 0;
    qint32 zrgrp_govtcount = 0; // votes in the three games
    qint32 zrgrp_ccvtcount = 0;
    qint32 zrgrp_icvtcount = 0;
    QString zrgrp_crtdate;
    qint32 zrgrp_imgidx = 0; // group icon
    QList<KQUsGrp_ChmpObj> zrgrp_chmplist;
    bool operator==(const KQUsGrp_GrpInfo&) const = default;
};

// A branch's entry in a group contest.
struct TKQZRCntGroupPtPInfo
{
    QString ctgrp_ctid_js;
    QString ctgrp_ctid_clrct;
    qint32 ctgrp_cntstus = -1; // -1 none, 0 registered and waiting, 4 and 7 playing, 6 none
    qint32 ctgrp_dout_stage = 0;
    qint32 ctgrp_cntowseq = 0;
    qint32 ctgrp_gpcntset = 0;
    QStringList ctgrp_uslst; // members entered
    // Derived from ctgrp_ctid_clrct (set_cttype): the contest kind and the game kind,
    // -1 while unknown; the set's letter ("A" for set 1).
    qint32 ctgrp_cnttype = -1;
    qint32 ctgrp_cntchess = -1;
    QString ctgrp_gpsetshow;
    // Takes the ids, the four Integers and the member list of cntusobj; the set's letter
    // when it has a set, then the kinds.
    void update_CntUsInfo(const TKQZRCntGroupPtPInfo& cntusobj);
    void update_UsIDList(const QStringList& usids) { ctgrp_uslst = usids; }
    bool Is_UsInPtpList(const QString& usid) const { return ctgrp_uslst.contains(usid); }
    // An id "2~<game kind>~<code>~..." (more than three parts) gives the game kind and
    // the contest kind of the code; any other id leaves both as they are.
    void set_cttype();
    bool operator==(const TKQZRCntGroupPtPInfo&) const = default;
};

// One branch of the own group.
struct KQUsGrp_GUnit
{
    qint32 gunit_id = 0;
    QString gunit_name;
    QString gunit_mngusid; // branch manager
    qint32 gunit_level = 0;
    qint32 gunit_chstype = 0;
    TKQZRCntGroupPtPInfo gunit_cnt_scr;           // its group score-contest entry
    QList<TKQZRCntGroupPtPInfo> gunit_jscnt_list; // its league entries, one a contest
    // Updates the entry of the same ctgrp_ctid_clrct or adds a copy.
    void Add_OneJsCntPtInfo(const TKQZRCntGroupPtPInfo& jsinfo);
    // The league entry of a contest, or none.
    TKQZRCntGroupPtPInfo* get_JSCntPtpInfo(const QString& cntid);
    const TKQZRCntGroupPtPInfo* get_JSCntPtpInfo(const QString& cntid) const;
    bool Is_InZrGrpJS() const { return !gunit_jscnt_list.isEmpty(); }
    // The players of a league entry, when the branch has one for the contest.
    void upd_OneJsUsVtpInfo(const QString& cntid, const QStringList& usids);
    // The score-contest entry: registered with these players (status 0), or cancelled
    // (status -1, no players).
    void GrpScrCt_AppOk(const QStringList& usids);
    void GrpScrCt_Cancel();
    bool operator==(const KQUsGrp_GUnit&) const = default;
};

// One member of the own group.
struct KQUsGrp_GUser
{
    QString guser_id;
    QString guser_name;
    qint32 guser_gunit = 0; // branch
    QString guser_ctype;
    qint32 guser_sex = 0;
    bool guser_scoreIni = false;
    qint32 guser_scoreGO = 0;
    qint32 guser_scoreCC = 0;
    qint32 guser_scoreIC = 0;
    bool guser_acgrpct = true; // accepts group contests
    bool guser_iscnt = false;  // online now; set by the group model, never on the wire
    // Role flags, three characters: 1st '2' branch manager ('1' member, '0' member while
    // deputy), 2nd '1' deputy manager, 3rd '1' creator; "100" is a normal member.
    bool usType_IsBhMng() const { return guser_ctype.size() > 0 && guser_ctype[0] == QLatin1Char('2'); }
    bool usType_IsDpMng() const { return guser_ctype.size() > 1 && guser_ctype[1] == QLatin1Char('1'); }
    bool usType_IsCrt() const { return guser_ctype.size() > 2 && guser_ctype[2] == QLatin1Char('1'); }
    bool usType_IsNmUser() const { return guser_ctype == QLatin1String("100"); }
    void usSet_BhMng(bool isset)
    {
        if (!guser_ctype.isEmpty())
            guser_ctype[0] = QLatin1Char(isset ? '2' : '1');
    }
    void usSet_DpMng(bool isset)
    {
        if (guser_ctype.size() > 1)
            guser_ctype[1] = QLatin1Char(isset ? '1' : '0');
        if (!guser_ctype.isEmpty() && guser_ctype[0] == QLatin1Char(isset ? '1' : '0'))
            guser_ctype[0] = QLatin1Char(isset ? '0' : '1');
    }
    // The member's tree icon by role (creator, deputy, branch manager, normal), online
    // state and sex code; -1 for a role string that matches none.
    int get_UsImgIdx() const
    {
        const int role = usType_IsCrt() ? 0 : usType_IsDpMng() ? 1 : usType_IsBhMng() ? 2 : usType_IsNmUser() ? 3 : -1;
        if (role < 0)
            return -1;
        return 5 + role + (guser_sex == 0 ? 0 : 4) + (guser_iscnt ? 0 : 8);
    }
    bool operator==(const KQUsGrp_GUser&) const = default;
};

// An application to join a group or an invitation of a group.
struct KQUsGrp_AppOrVteInfo
{
    qint32 zrapvt_gp_id = 0;
    QString zrapvt_user_id;
    QString zrapvt_user_nick;
    QString zrapvt_ope_desc;
    QString zrapvt_opedate;
    qint32 zrapvt_opetype = 0; // 1 application, 2 invitation: set by the receiver, not on the wire
    bool operator==(const KQUsGrp_AppOrVteInfo&) const = default;
};

// Fund histories: money received, contest wins, bets, consumption, distributions.
struct TKQZRGroupRcMnyObj
{
    QString sdmy_userid;
    QString sdmy_usernick;
    qint32 sdmy_mytp = 0;
    QString sdmy_count; // decimal amount
    QString sdmy_dttm;
    QString sdmy_note;
    bool operator==(const TKQZRGroupRcMnyObj&) const = default;
};
struct TKQZRGroupWinCntObj
{
    qint32 wct_bchid = 0;
    QString wct_bchname;
    QString wct_cttp; // contest kind
    qint32 wct_mytp = 0;
    QString wct_count;
    qint32 wct_position = 0;
    QString wct_date;
    QStringList wct_uslst; // players
    bool operator==(const TKQZRGroupWinCntObj&) const = default;
};
struct TKQZRGroupBetObj
{
    QString gpbet_userid;
    QString gpbet_usernick;
    qint32 gpbet_mytp = 0;
    QString gpbet_count;
    QString gpbet_dttm;
    bool operator==(const TKQZRGroupBetObj&) const = default;
};
struct TKQZRGroupCstmObj
{
    qint32 gpctm_mytp = 0;
    QString gpctm_count;
    QString gpctm_dttm;
    qint32 gpctm_type = 0;
    QString gpctm_note;
    bool operator==(const TKQZRGroupCstmObj&) const = default;
};
struct TKQZRGroupDspMnyObj
{
    qint32 dpmny_mytp = 0;
    QString dpmny_count;
    QString dpmny_dttm;
    QString dpmny_opuser;
    QString dpmny_comm; // commission
    QString dpmny_note;
    QStringList dpmny_uslst; // receivers
    bool operator==(const TKQZRGroupDspMnyObj&) const = default;
};

// Group leagues: a player game of a branch round, a round, a branch's league record.
struct TKQBchUsGmInfo
{
    QString cntgm_id;
    QString bchus_id;
    QString bchus_nick;
    QString chgus_id; // opponent
    QString chgus_nick;
    qint32 gmwinner = -1; // -1 none yet, 1 the own player, 2 the opponent, 3 stood off, 4 no contest
    QString gmscr;
    bool operator==(const TKQBchUsGmInfo&) const = default;
};
struct TKQBchCntGmInfo
{
    qint32 cnt_rnd = 0;
    QString chg_bchnm; // opposing branch
    qint32 chg_grpid = 0;
    qint32 gmwinner = -1;
    qint32 bch_id = 0;
    QString bch_name;
    QList<TKQBchUsGmInfo> gmlist;
    // Updates the game of the same cntgm_id or adds a copy.
    void addOneUsGmInfo(const TKQBchUsGmInfo& gm);
    // The games become those of the list (each once by its id).
    void addUsGmLst(const QList<TKQBchUsGmInfo>& games);
    // The other round's values and games.
    void upd_BchRndGmInfo(const TKQBchCntGmInfo& other);
    bool operator==(const TKQBchCntGmInfo&) const = default;
};
struct TKQGrpBchCntClrInfo
{
    QString zrcnt_id;
    qint32 bch_id = 0;
    QString bch_name;
    qint32 bch_score = 0;
    qint32 bch_nowseq = 0;
    qint32 group_id = 0;
    QList<TKQBchCntGmInfo> rndlist;
    // Updates the round of the same cnt_rnd or adds a copy.
    void addOneBchRndInfo(const TKQBchCntGmInfo& rnd);
    // The rounds become those of the list (each once by its number).
    void addBchRndInfoLst(const QList<TKQBchCntGmInfo>& rounds);
    // The other record's values and rounds.
    void upd_BchClrInfo(const TKQGrpBchCntClrInfo& other);
    bool operator==(const TKQGrpBchCntClrInfo&) const = default;
};
// Every league record of one group, one a contest (zrcnt_id).
struct TKQGrpJSCntClrInfo
{
    qint32 group_id = 0;
    QList<TKQGrpBchCntClrInfo> grpjsct_list;
    // The record of the same contest takes the given one's values and rounds, or a copy is added.
    void addOneBchCntInfo(const TKQGrpBchCntClrInfo& rec);
    void clr_AllBchCntInfo() { grpjsct_list.clear(); }
    const QList<TKQGrpBchCntClrInfo>& get_AllBchCntInfo() const { return grpjsct_list; }
    const TKQGrpBchCntClrInfo* get_OneBchCntInfo(const QString& cntid) const;
    bool operator==(const TKQGrpJSCntClrInfo&) const = default;
};

// Contest history of a branch and of a group.
struct TKQBnchCntScrHisInfo
{
    qint32 branchId = 0;
    QString branchName;
    QString branchMngID;
    QString branchMngName;
    qint32 branchLevel = 0;
    qint32 branchType = 0;
    qint32 ChmpCount_ScrCnt = 0, ChmpCount_JSCnt = 0, ChmpCount_OthCnt = 0;
    qint32 ScrCntCout_Win = 0, ScrCntCout_Fail = 0, ScrCntCout_Stdoff = 0;
    qint32 JSCntCout_Win = 0, JSCntCout_Fail = 0, JSCntCout_Stdoff = 0;
    qint32 OthCntCout_Win = 0, OthCntCout_Fail = 0, OthCntCout_Stdoff = 0;
    bool operator==(const TKQBnchCntScrHisInfo&) const = default;
};
struct TKQGrpCntHisInfo
{
    qint32 Group_ID = 0;
    qint32 ChmpCount_ScrCnt_GO = 0, ChmpCount_ScrCnt_CC = 0, ChmpCount_ScrCnt_IC = 0;
    qint32 ChmpCount_JSCnt_GO = 0, ChmpCount_JSCnt_CC = 0, ChmpCount_JSCnt_IC = 0;
    qint32 ChmpCount_OthCnt_GO = 0, ChmpCount_OthCnt_CC = 0, ChmpCount_OthCnt_IC = 0;
    QList<TKQBnchCntScrHisInfo> bchlist;
    // Updates the history of the same branchId or adds a copy.
    void addOneBchCntHisInfo(const TKQBnchCntScrHisInfo& his);
    void clr_AllBchCntHisInfo() { bchlist.clear(); }
    const TKQBnchCntScrHisInfo* get_OneBchCntHisInfo(qint32 branchId) const;
    // The other history's ten counts, and its branch histories in place of these.
    void upd_GrpHisInfo(const TKQGrpCntHisInfo& other);
    bool operator==(const TKQGrpCntHisInfo&) const = default;
};
