// Records of the contests as they travel: contests of the service (score contests,
// leagues, double-score contests), the contests that users create, their games,
// pairing tables, users and rewards. Records are values; lists hold copies.
#pragma once

#include "core/CDbListStrPkg.h"
#include "core/CKQGOGameRuleInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// One contest game.
struct TKQZRGameInfo
{
    QString zrgm_seqid;   // game id
    qint32 zrgm_rmid = 0; // room of the game
    QString zrgm_fstusid; // first player
    QString zrgm_fstusnick;
    qint32 zrgm_fstusscore = 0;
    qint32 zrgm_fstusctry = 0; // country
    qint32 zrgm_fstusgroup = 0;
    QString zrgm_sctusid; // second player
    QString zrgm_sctusnick;
    qint32 zrgm_sctusscore = 0;
    qint32 zrgm_sctusctry = 0;
    qint32 zrgm_sctusgroup = 0;
    bool zrgm_us1IsFirst = false; // the first player moves first
    qint32 zrgm_status = 0;
    qint32 zrgm_winner = 0;
    QString zrgm_winscore;   // result text
    QString zrgm_cntseqid;   // contest of the game
    qint32 zrgm_gmround = 0; // round of a score contest (1 to 3)
    QString zrgm_vstbinfo;   // pairing-table note of a custom-contest game
    bool operator==(const TKQZRGameInfo&) const = default;
};

// One pairing entry of a league or a custom contest.
struct TKQZRCntUsVsTableInfo
{
    QString usvt_gmid;
    qint32 usvt_ctrnd = 0; // round (custom contests)
    QString usvt_usid_1;
    QString usvt_usnick_1;
    qint32 usvt_usctyid_1 = 0; // country (custom contests)
    qint32 usvt_usgrpid_1 = 0;
    qint32 usvt_usscr_1 = 0;
    QString usvt_usid_2;
    QString usvt_usnick_2;
    qint32 usvt_usctyid_2 = 0;
    qint32 usvt_usgrpid_2 = 0;
    qint32 usvt_usscr_2 = 0;
    bool usvt_usaIsFirst = false; // player 1 moves first
    qint32 usvt_gmstus = 0;
    qint32 usvt_winner = 0;
    QString usvt_resscr;
    QString usvt_otherinfo;
    // Takes every field of usvtobj.
    void update_UsVtInfo(const TKQZRCntUsVsTableInfo& usvtobj) { *this = usvtobj; }
    bool operator==(const TKQZRCntUsVsTableInfo&) const = default;
};

// One group of a group league.
struct TKQZRCntUntJSGrpInfo
{
    qint32 group_id = 0;
    QString group_name;
    qint32 branch_id = 0;
    QString branch_name;
    qint32 group_nowscore = 0;
    qint32 group_nowseq = 0;
    bool operator==(const TKQZRCntUntJSGrpInfo&) const = default;
};

// One pairing entry between two groups of a group league.
struct TKQZRCntGrpVsTableInfo
{
    QString gpvt_seqid;
    qint32 gpvt_ctrnd = 0;
    qint32 gpvt_grpid_1 = 0;
    QString gpvt_grpname_1;
    QString gpvt_bchname_1;
    qint32 gpvt_gpscr_1 = 0;
    qint32 gpvt_grpid_2 = 0;
    QString gpvt_grpname_2;
    QString gpvt_bchname_2;
    qint32 gpvt_gpscr_2 = 0;
    qint32 gpvt_gmstus = 0;
    qint32 gpvt_winner = 0;
    QString gpvt_resscr;
    QString gpvt_otherinfo;
    bool operator==(const TKQZRCntGrpVsTableInfo&) const = default;
};

// A contest: a league's sub-contest, a custom contest's summary or the base of a holder.
struct TKQZRContestInfo
{
    QString zrcnt_seqid;
    bool zrcnt_Isactive = false;
    QString zrcnt_allinfo; // note of the whole contest
    QString zrcnt_stginfo; // note of the stage
    bool zrcnt_allover = false;
    qint32 zrcnt_usercount = 0;
    qint32 zrcnt_nowstage = 0;
    qint32 zrcnt_CtRound = 0;
    bool zrcnt_stg_Isactive = false;
    bool zrcnt_ctn_Isactive = false;
    bool zrcnt_game_Isactive = false;
    QString zrcnt_prntseqid;     // the league a sub-contest belongs to
    QString zrcnt_csm_ownusnick; // organiser of a custom contest
    QString zrcnt_name;
    qint32 zrcnt_type = 0;
    qint32 zrcnt_chstype = 0;
    QString zrcnt_bgdate;
    QString zrcnt_bgtime;
    qint32 zrcnt_Period = 0;     // period of a score or double-score contest, or of a league
    QString zrcnt_info;          // one-line description
    QString zrcnt_levelshow;     // level text
    QString zrcnt_chstypeshow;   // chess type name
    bool zrcnt_IsCsmCnt = false; // a contest that a user created
    qint32 zrcnt_csm_usvtbmrk = 0;
    bool zrcnt_csm_gpodrmd = false;
    bool zrcnt_isfullscreen = false;
    qint32 zrcnt_csm_maxct = 0;
    qint32 zrcnt_tplevel = 0;
    bool zrcnt_csm_ovbystg = false;
    bool zrcnt_selfinct = false;
    QList<TKQZRCntUsVsTableInfo> zrcnt_usvtlist;   // pairing entries of a personal league
    QList<TKQZRCntUntJSGrpInfo> zrcnt_grpptplst;   // groups of a group league
    QList<TKQZRCntGrpVsTableInfo> zrcnt_grpvtlist; // group pairing entries

    // Takes a copy of each entry: an entry of the same game replaces the old one.
    void upd_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst);
    // Replaces the league-group list with copies.
    void reset_GrpPtpLst(const QList<TKQZRCntUntJSGrpInfo>& gplst) { zrcnt_grpptplst = gplst; }
    // Replaces the group-pairing list with copies.
    void reset_GRPVtInfo(const QList<TKQZRCntGrpVsTableInfo>& grpvtlst) { zrcnt_grpvtlist = grpvtlst; }
    bool operator==(const TKQZRContestInfo&) const = default;
};

// The user's own entry in a personal league.
struct TKQZRCntUserJSClrPtInfo
{
    QString jsseq_id;
    QString cntseq_id;
    QString cuser_id;
    QString cuser_nick;
    qint32 cuser_score = 0;
    qint32 cuser_winct_all = 0;
    qint32 cuser_filct_all = 0;
    qint32 cuser_stfct_all = 0;
    qint32 cuser_winct_stg = 0;
    qint32 cuser_filct_stg = 0;
    qint32 cuser_stfct_stg = 0;
    qint32 cuser_ctscr = 0;
    qint32 cuser_ctrank = 0;
    bool cuser_isctactv = false;
    qint32 cuser_inlosstg = 0;
    TKQZRCntUsVsTableInfo cuser_vtbinfo; // the current pairing
    bool operator==(const TKQZRCntUserJSClrPtInfo&) const = default;
};

// One pairing of two group branches in a group score contest, with its games.
struct TKQZRCntGroupPtInfo
{
    QString gpscrct_vtpid;
    qint32 gpscrct_gpid_1 = 0;
    QString gpscrct_gpnm_1;
    qint32 gpscrct_gpbchid_1 = 0;
    QString gpscrct_gpbchnm_1;
    qint32 gpscrct_gpid_2 = 0;
    QString gpscrct_gpnm_2;
    qint32 gpscrct_gpbchid_2 = 0;
    QString gpscrct_gpbchnm_2;
    qint32 gpscrct_winner = 0;
    QList<TKQZRGameInfo> gpscrct_cntlist;
    bool operator==(const TKQZRCntGroupPtInfo&) const = default;
};

// Registration count of one contest kind.
struct TZrCtRgsStsInfo
{
    qint32 rgs_id = 0;
    qint32 rgs_nowct = 0; // registered now
    qint32 rgs_rstct = 0; // limit
    bool operator==(const TZrCtRgsStsInfo&) const = default;
};

// A user of a contest: a league user or a custom-contest registrant.
struct TKQZRCsmCntUserInfo
{
    QString csmctuser_id;
    QString csmctuser_nick;
    QString csmctuser_appwhich; // side registered for
    qint32 csmctuser_ctyid = 0;
    qint32 csmctuser_grpid = 0;
    qint32 csmctuser_wincunt = 0;
    qint32 csmctuser_losscunt = 0;
    qint32 csmctuser_sdofcunt = 0; // draws
    qint32 csmctuser_dsntcunt = 0; // disconnections
    qint32 csmctuser_score = 0;
    qint32 csmctuser_seqnum = 0;
    qint32 csmctuser_pgnowst = 0; // current stage
    qint32 csmctuser_pghisst = 0; // stage reached
    qint32 csmctuser_status = 0;
    bool operator==(const TKQZRCsmCntUserInfo&) const = default;
};

// Money one user put into a custom contest.
struct TKQZRCsmCntJnVntInfo
{
    QString csmctjvt_userid;
    QString csmctjvt_usernick;
    qint64 csmctjvt_count = 0;
    QString csmctjvt_asgnwin; // side backed
    bool operator==(const TKQZRCsmCntJnVntInfo&) const = default;
};

// A registration limit of a custom contest.
struct TKQZRCsmCntRgsRstnInfo
{
    qint32 csmctrgs_mark = 0;
    QStringList csmctrgs_dsc;
    bool operator==(const TKQZRCsmCntRgsRstnInfo&) const = default;
};

// One reward row: place and its rewards.
struct TKQZRCsmCntRwdInfo
{
    qint32 rwd_seq = 0;
    qint32 rwd_cop = 0; // copper
    qint32 rwd_dmd = 0; // diamonds
    bool operator==(const TKQZRCsmCntRwdInfo&) const = default;
};

// Reward table of a custom contest.
struct TKQZRCsmCntRwdMng
{
    bool Is_RwdToGrpAll = false;
    bool Is_RwdRulVad = false;
    qint32 CsmCt_Type = 0;
    QList<TKQZRCsmCntRwdInfo> rwd_list;

    // Updates the row of the same rwd_seq or adds a copy.
    void add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdinfo);
    // Takes the two flags of rwdmng and copies of all its rows.
    void Set_AllRwdInfo(const TKQZRCsmCntRwdMng& rwdmng);
    bool operator==(const TKQZRCsmCntRwdMng&) const = default;
};

// A custom contest in full.
struct TKQZRCsmCntClrInfo
{
    QString zrcsmct_seqid;
    QString zrcsmct_owusernick; // organiser
    qint32 zrcsmct_owusercty = 0;
    qint32 zrcsmct_owusergrp = 0;
    QString zrcsmct_name;
    qint32 zrcsmct_cttype = 0;
    qint32 zrcsmct_chstype = 0;
    qint32 zrcsmct_stdoffopk = 0;
    qint32 zrcsmct_setcount = 0;
    QString zrcsmct_gporder;
    qint32 zrcsmct_rndcount = 0;
    qint32 zrcsmct_rstfee = 0;
    qint64 zrcsmct_owusfund = 0; // the organiser's fund
    QString zrcsmct_owasgwin;
    bool zrcsmct_pmtjnvnt = false; // others may put money in
    qint32 zrcsmct_injetmin = 0;
    QString zrcsmct_allnote;
    QString zrcsmct_stgnote;
    QString zrcsmct_winner;
    QString zrcsmct_winscr;
    bool zrcsmct_ovbystg = false;
    qint32 zrcsmct_nowstage = 0;
    qint32 zrcsmct_nowround = 0;
    bool zrcsmct_stgisactive = false;
    qint32 zrcsmct_gdbrgsstus = 0;
    qint32 zrcsmct_mngvdst = 0;
    TKQZerinGmTmMng zrcsmct_tmrule;
    TKQZRCsmCntRwdMng zrcsmct_rwdmng;
    QStringList zrcsmct_gpnmlist;
    QList<TKQZRCsmCntRgsRstnInfo> zrcsmct_rrgslist;
    QList<TKQZRCntUsVsTableInfo> zrcsmct_hisvtlist;
    QList<TDbListStrPkg> zrcsmct_usgmvtlist;
    QList<TKQZRCsmCntJnVntInfo> zrcsmct_ijtlist;  // money put in by others
    QList<TKQZRCsmCntUserInfo> zrcsmct_rgsuslist; // registrants

    // The organiser's injection (by nickname) adds to the organiser's fund; another
    // user's merges into that user's entry (nickname and side replaced, amount
    // added) or is added as a copy.
    void add_OneIjtInfo(const TKQZRCsmCntJnVntInfo& ijtinfo);
    // Adds a copy unless the user is already registered.
    void add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo);
    bool operator==(const TKQZRCsmCntClrInfo&) const = default;
};

// Holders of the contests of the service.
struct TKQZRCntData_PSScrCnt
{
    TKQZRContestInfo cntinfo;
    QList<TKQZRGameInfo> gmlst_1, gmlst_2, gmlst_3; // games of rounds 1 to 3
    bool operator==(const TKQZRCntData_PSScrCnt&) const = default;
};
struct TKQZRCntData_GRPScrCnt
{
    TKQZRContestInfo cntinfo;
    QList<TKQZRCntGroupPtInfo> gmlst_1, gmlst_2;
    bool operator==(const TKQZRCntData_GRPScrCnt&) const = default;
};
struct TKQZRCntData_DBScrCnt
{
    TKQZRContestInfo cntinfo;
    TKQZRGameInfo gminfo;
    bool operator==(const TKQZRCntData_DBScrCnt&) const = default;
};
struct TKQZRCntData_PSJSCnt
{
    TKQZRContestInfo cntinfo;
    QList<TKQZRContestInfo> ctslist; // sub-contests
    bool operator==(const TKQZRCntData_PSJSCnt&) const = default;
};
struct TKQZRCntData_GrpJSCnt
{
    TKQZRContestInfo cntinfo;
    QList<TKQZRContestInfo> ctslist;
    bool operator==(const TKQZRCntData_GrpJSCnt&) const = default;
};

// Groups registered for the group score contests of one game and level.
struct TZrGrpCtRgsInfo
{
    qint32 chs_type = 0;
    qint32 cnt_level = 0;
    QList<qint32> rgs_grplist; // group ids
    bool operator==(const TZrGrpCtRgsInfo&) const = default;
};

// One user's reward in a reward room.
struct TKQUserRewardInfo
{
    qint32 usrwd_cuty = 0; // country
    qint32 usrwd_grp = 0;
    QString usrwd_nick;
    qint32 usrwd_count = 0;
    bool operator==(const TKQUserRewardInfo&) const = default;
};
