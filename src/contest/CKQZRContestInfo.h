// Records of the contests as they travel: contests of the service (score contests,
// leagues, double-score contests), the contests that users create, their games,
// pairing tables, users and rewards. Records are values; lists hold copies.
#pragma once

#include "core/CDbListStrPkg.h"
#include "core/CKQColor.h"
#include "core/CKQGOGameRuleInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TKQGoUserInfo;
class TKQZRContestDftRuleObj;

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
    // Worked out from the id (set_gmSeqId) and kept by copies.
    qint32 zrgm_chstype = 0;
    QString zrgm_chstypeshow;
    qint32 zrgm_cnttype = 0;  // contest kind
    qint32 zrgm_ctnlevel = 0; // contest code
    QString zrgm_cnttypeshow;
    QString zrgm_ctnlevelshow;
    qint32 zrgm_gmgpset = 0; // group set (league groups)
    qint32 zrgm_gmtbid = 0;  // table
    QString zrgm_rndinfo;    // round text
    QString zrgm_pedinfo;    // period text (not copied)
    QString zrgm_tbsinfo;    // table text
    QString zrgm_gmgpsetinfo;
    QString zrgm_showinfo; // contest description of the game
    bool zrgm_rmdel = false;
    QString zrgm_qpid;
    TKQColor col_usscr_1 = KQ_CLDEFAULT, col_usscr_2 = KQ_CLDEFAULT;
    TKQColor col_ctlevel = KQ_CLDEFAULT, col_ctrndstg = KQ_CLDEFAULT;
    QString zrgm_stdoffopk_showstr; // cached stand-off text: "-1" none, empty not worked out

    // The stored copy of gminfo: its fields without the period text and the cache,
    // the score colours, then its id parsed.
    static TKQZRGameInfo copyOf(const TKQZRGameInfo& gminfo);
    // Resets the colours and the cache; then, when gminfo names the same contest and
    // game, takes its fields (not zrgm_showinfo) and parses the id again.
    void update_GmInfo(const TKQZRGameInfo& gminfo);
    // Sets the id and works out chess type, kind, level, round, group set, table and
    // their texts; a malformed id leaves the fields after the failing part.
    void set_gmSeqId(const QString& gmseqid);
    static qint32 get_GmChsType(const QString& gmid);
    static qint32 get_GmCntType(const QString& gmid);
    static QString get_GmShowStr(const QString& gmid);
    QString get_GmResult_ShowStr() const;
    QString get_GmResult_WebStr() const;
    QString get_StatusShowString() const;
    qint32 get_ChsTypeIconIdx() const;
    qint32 get_FstUserIconIdx() const;
    qint32 get_SctUserIconIdx() const;
    TKQColor getColor_CtType() const;
    TKQColor getColor_GmStus() const;
    bool operator==(const TKQZRGameInfo&) const = default;

private:
    void parseKind(const QStringList& p, qint32 kind);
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
    void upd_VtbStsWithGmRst(qint32 gmsts, qint32 winner, const QString& winscr);
    // States 0, 1, 2 and 8 may be reset.
    bool can_ReSetVtbGm() const;
    // The game's order number: the last part of the game id; -1 when it is no number.
    qint32 get_GmInCtOdSeqNo() const;
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;
    // List icons of the two users (group logo from 400, else a country 100-399, else -1),
    // and of the winner of a finished pairing.
    void get_UserShowIconIdx(qint32& usidx1, qint32& usidx2) const;
    void get_UserShowIconIdx(qint32& usidx1, qint32& usidx2, qint32& winneridx) const;
    // Id or nickname of the winner (iswinus) or the loser of a pairing won by a side.
    QString get_VtRstUsId(bool iswinus) const;
    QString get_VtRstUsNick(bool iswinus) const;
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
    void update_GrpVtInfo(const TKQZRCntGrpVsTableInfo& o) { *this = o; }
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;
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
    // Worked out from the id (set_ContestSeqID), or carried by copies.
    qint32 zrcnt_level = 0; // contest code
    QString zrcnt_year;     // year of a league
    QString zrcnt_typeshow;
    QString zrcnt_lsvwtpshow;  // kind text of the list views
    QString zrcnt_csm_ownusid; // organiser's user id (from the id)
    qint32 zrcnt_csm_rstfee = 0;
    bool zrcnt_csm_pmtjnvnt = false;
    QString zrcnt_winner;
    qint32 zrcnt_stdoffopk = 0; // stand-off option of a user contest, 1 or 2

    // The stored copy of cntinfo: every field, its id parsed.
    static TKQZRContestInfo copyOf(const TKQZRContestInfo& cntinfo);
    // A record made from an id alone, the id parsed.
    static TKQZRContestInfo fromId(const QString& cntid);
    // Takes cntinfo's fields and tables when it has the same id, then parses the id.
    void update_ContestInfo(const TKQZRContestInfo& cntinfo);
    // Sets the id and works out kind, level, chess type, dates and texts; false when
    // the id does not parse (the fields after the failing part stay).
    bool set_ContestSeqID(const QString& seqid);
    // Year, period and info of a league sub-contest from its parent's id.
    void set_CntJS_Info(const QString& prantseqid);
    static QString get_CntGmLevelShowString(qint32 gmlev);
    // League stage text (a group league in stage 3 with round 0 is set to round 1).
    QString get_JSStageShowString();
    QString get_JSStageShowString_US() const;
    QString get_JSStageShowString_GRP();

    void doStgOpe_PreDel();
    void doStgOpe_PreDel(const QString& delnote);
    bool can_AppJSCntPtp() const;
    bool can_CsmCtAppPtp() const;
    bool get_CsmCtSStr_IsInRgs() const { return zrcnt_nowstage == 2; }
    bool get_CsmCtSStr_IsInCting() const { return zrcnt_nowstage == 3; }
    bool get_CsmCtSStr_IsOver() const { return zrcnt_nowstage == 99; }

    // Pairing tables: entries are keyed by their game id or pairing id.
    void clr_USVtLst() { zrcnt_usvtlist.clear(); }
    void clr_GRPVtLst() { zrcnt_grpvtlist.clear(); }
    void clr_UntJsGrpLst() { zrcnt_grpptplst.clear(); }
    TKQZRCntUsVsTableInfo* get_OneUsVtInfo(const QString& gmseqid);
    TKQZRCntGrpVsTableInfo* get_OneGRPVtInfo(const QString& grpvtid);
    // The first group pairing with the group as its first or second group.
    TKQZRCntGrpVsTableInfo* get_OneGRPVtInfo_ByBch(qint32 bchid);
    // An entry of the same key is updated, else a copy added.
    void upd_USVtInfo(const TKQZRCntUsVsTableInfo& usvtif);
    void upd_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst);
    void upd_GRPVtInfo(const TKQZRCntGrpVsTableInfo& grpvtif);
    void upd_GRPVtInfo(const QList<TKQZRCntGrpVsTableInfo>& grpvtlst);
    void reset_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst);
    void reset_GRPVtInfo(const QList<TKQZRCntGrpVsTableInfo>& grpvtlst);
    void reset_GrpPtpLst(const QList<TKQZRCntUntJSGrpInfo>& gplst) { zrcnt_grpptplst = gplst; }
    // A pairing-table operation the server confirmed, on the entries named in gmidlst.
    void upd_USVtInfo(qint32 opemk, const QString& vtbnote, const QStringList& gmidlst);
    void upd_GRPVtInfo(qint32 opemk, const QString& vtbnote, const QStringList& gmidlst);
    // A group pairing's result; a user pairing's result (it becomes finished).
    void upd_GRPVtInfo(const QString& seqid, qint32 vtstus, qint32 vtwinner, const QString& winscr);
    void upd_USVtInfo(const QString& gmid, qint32 gmstus, qint32 vtwinner, const QString& utwscr);

    // ---- texts of the lists and dialogs ----
    qint32 get_ChsTypeIconIdx() const;
    QString get_ChsTypeShowStr() const;
    QString get_CntTypeStr() const;
    // Lines of the contest's detail pane.
    QStringList get_CntInfoLst();
    // Stage or round for the contest lists; ismng: the manager's view.
    QString get_CntStgOrRnd_ShowString(bool ismng);
    // The stage column of the league windows' lists: a personal or group league level's
    // stage, else the stage or round as above.
    QString get_LeagueListStage(bool ismng) const;
    QString get_CsmCtSStr_Stage() const;
    TKQColor get_CtStage_Color() const;
    TKQColor get_CtType_Color() const;
    // A league's description from its parent id alone.
    static QString get_JSALL_ShowInfo(const QString& pctid);
    // Captions of the stage operations a league manager may start now; opelst gets
    // their numbers (0 end the stage, 1 continue it, 2 start the next).
    QStringList get_JSStageOpeString(QList<qint32>& opelst) const;
    // Caption and number of the game operation of a league parent.
    QString get_JSGmActiveOpeString(qint32& gmope) const;
    // The note that the user plays in this running staged contest, made by html from
    // the contest id and name; empty unless it applies and the id is well formed.
    QString get_SelfInPlg_GmingStr(const std::function<QString(const QString&, const QString&)>& html) const;
    bool operator==(const TKQZRContestInfo&) const = default;

private:
    bool setServiceKind(const QStringList& p, qint32 kind);
    bool setUserKind(const QStringList& p, qint32 kind);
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
    qint32 ctuspt_cnttype = -1;          // kind of cntseq_id, -1 when not derived
    qint32 ctuspt_cntchess = -1;         // chess type of cntseq_id, -1 when not derived
    qint32 cuser_cntstage_now = 0;
    // Takes every field of usclrinfo, then derives kind and chess type.
    void upd_ClrInfo(const TKQZRCntUserJSClrPtInfo& usclrinfo);
    void set_cnttp();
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
    QList<TKQZRGameInfo> gpscrct_cntlist; // the games as they came
    QString gpscrct_seqid;                // the contest
    qint32 gpscrct_stage = 0;             // 1 or 2
    bool gpscrct_stgover = false;
    qint32 gpscrct_gpsts_1 = 0, gpscrct_gpsts_2 = 0;
    // An entry kept by the contest store refers to the store's own games here (its
    // gpscrct_cntlist stays empty); the store drops a game from it when it frees one.
    QList<const TKQZRGameInfo*> gpscrct_gmrefs;
    // Takes every field of grptobj but the game list.
    void set_BaseInfo(const TKQZRCntGroupPtInfo& grptobj);
    QString get_GmResult_WebStr() const;
    bool operator==(const TKQZRCntGroupPtInfo&) const = default;
};

// Registration count of one contest kind.
// Registration count of one contest level: id = chess type x 1000 + contest code.
struct TZrCtRgsStsInfo
{
    qint32 rgs_id = -1;
    qint32 rgs_nowct = 0;  // registered now
    qint32 rgs_rstct = 99; // registered players at which the contest starts
    // Worked out from the id (set_RgsIfId).
    qint32 rgs_chstype = 0;
    qint32 rgs_cttype = 0;
    QString rgs_cttypestr;
    QString rgs_cttypestr_nt;
    qint32 rgs_ctlevel = 0;
    QString rgs_ctlevelstr;

    // The stored copy: the three numbers, the id parsed.
    static TZrCtRgsStsInfo copyOf(const TZrCtRgsStsInfo& rgsinfo);
    void update_RgsInfo(const TZrCtRgsStsInfo& rgsinfo);
    // Ids 0-999 Go, 1000-1999 Chinese chess, 2000-3000 international chess; any
    // other id changes nothing.
    void set_RgsIfId();
    bool Is_UsScrCt() const { return rgs_ctlevel <= 14; }
    qint32 get_ChtTpIconIdx() const;
    TKQColor get_LstVw_BKColor() const;
    TKQColor get_LstVw_UCtColor() const;
    // The notice that a personal score contest needs exactly one more player.
    QString get_RsgLimitOneStr() const;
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
    // The stored copy: a stage of 0 or less becomes 1.
    static TKQZRCsmCntUserInfo copyOf(const TKQZRCsmCntUserInfo& csmusif);
    // A group's logo from 400, else an area 100-399, else -1.
    qint32 get_UserImgIdx() const;
    // The name of the registrant's user group (groupName: group id to its name); empty
    // below 400.
    QString get_UserBeInStr(const std::function<QString(qint32)>& groupName) const;
    // The presence text; inLobby tells whether the lobby lists him: absent makes the
    // status 4, present again turns 4 into 1.
    QString get_UsStus_Str(bool inLobby);
    TKQColor get_UsStus_Col() const;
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
    void reSet_rgsMark(qint32 rgsmk)
    {
        csmctrgs_mark = rgsmk;
        csmctrgs_dsc.clear();
    }
    // A group limit of exactly one group.
    bool Is_LmtOnlyOneGrp() const { return csmctrgs_mark == 2 && csmctrgs_dsc.size() == 1; }
    // Not a named-user limit, or susnick is one of its names (exact).
    bool chk_UsInLmt_AsgUs(const QString& susnick) const;
    // Whether user may register under this limit for a contest of chess type chstype;
    // errmsg gets the refusal (for kinds 1-3 the limit's note stays also on success).
    bool Is_UsCanRgs(qint32 chstype, const TKQGoUserInfo* usinfo, QString& errmsg) const;
    // Whether a limit is complete enough to create a contest of type cttype.
    static bool chk_RgsIfIsOk(qint32 cttype, const TKQZRCsmCntRgsRstnInfo* RgsLmtIf, QString& showmsg);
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
    qint32 Plg_Rnd = 0; // stages of a staged contest: the highest place it accepts

    // A wizard's table of a contest type, with the rows the type starts with.
    static TKQZRCsmCntRwdMng forType(qint32 cnttype, const TKQZRContestDftRuleObj& rule);
    const TKQZRCsmCntRwdInfo* get_OneRwdInfo(qint32 seqno) const;
    // Amount of a place; 0 without a row (64-bit for sums).
    qint64 copOf(qint32 seqno) const;
    void del_OneRwdInfo(qint32 seqno);
    // Places 1, 2, then -(n-2) .. -1 (personal two-side contests only).
    QList<const TKQZRCsmCntRwdInfo*> get_AllRwdInfo_Pdb() const;
    // Whether one row may be entered for the table's type.
    bool check_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule, QString& showmsg) const;
    // The validating add: a zero reward of a lower place (above 2 in a personal
    // two-side table, above 1 in a multi-round table) removes that place.
    const TKQZRCsmCntRwdInfo* add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule,
                                             QString& showmsg, bool& isok);
    // The personal two-side table's add: the row is stored, then the others are moved
    // so that first >= second >= the highest round >= ... >= round 1; the text tells
    // when an amount was moved ("ZRCSMCT_FD_PBAST"), or is the refusal.
    QString add_OneRwdInfo_Pdb(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule, bool& isok);
    // The staged table's add (type 16 only): the text is the refusal, empty when stored;
    // the All form then gives every later stage up to Plg_Rnd the same amounts.
    QString add_OneRwdInfo_Plg(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule, bool& isok);
    QString add_OneRwdInfo_PlgAll(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule, bool& isok);
    // The money text of a place's copper; "0" without a row.
    QString get_OneRwdInfo_ShowStr(qint32 seqno) const;
    // The reward list of a record as it is shown for a type, after its empty first
    // column: the captions (12: round, reward; 16: stage, copper, contest points;
    // else place, reward) and the rows. 12: the champion, the runner-up, then the
    // rounds from the last down to 1 (places -R .. -1); 16: the stages in order with
    // both amounts; else the places in order and the others' reward (place 0) last.
    // Missing places are left out.
    QStringList showColumns(qint32 cnttype) const;
    QList<QStringList> showRows(qint32 cnttype) const;
    // Whether the whole table is valid for its type.
    bool check_IsVad(const TKQZRContestDftRuleObj& rule, QString& showmsg) const;
    void ini_PlgAllRwdInfo(qint32 maxpgrnd);

    // Updates the row of the same rwd_seq or adds a copy.
    void add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdinfo);
    // Takes the two flags of rwdmng and copies of all its rows.
    void Set_AllRwdInfo(const TKQZRCsmCntRwdMng& rwdmng);
    bool operator==(const TKQZRCsmCntRwdMng&) const = default;
};

// Orders of the custom contests' lists: negative, 0 or positive as a goes before, with
// or after b.
struct TKQZRCsmUsSort
{
    // The current user first (by id or nickname), then higher score, then lower standing.
    static int Compare(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b, const QString& selfid,
                       const QString& selfnick);
};
struct TKQZRCsmVtbSort
{
    // Lower round first, then the lower order number of the game.
    static int Compare(const TKQZRCntUsVsTableInfo& a, const TKQZRCntUsVsTableInfo& b);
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
    // Kept by the model.
    QString zrcsmct_owuserid; // organiser's id, from the contest's summary
    qint32 zrcsmct_reward = 0;
    QString zrcsmct_ResultShow;                     // cached result text
    qint32 zrcsmct_plgstatus_self = 0;              // own status in a staged contest
    QList<TKQZRCntUsVsTableInfo> zrcsmct_nowvtlist; // pairings of the current round

    // ---- the record ----
    // The stored copy of a decoded record (base: the contest's summary, when held):
    // pairings of the current round go to the current list, the others (and all of
    // them once the contest is over) to the history list.
    static TKQZRCsmCntClrInfo copyOf(const TKQZRCsmCntClrInfo& src, const TKQZRContestInfo* base);
    bool Is_InRgsStg() const { return zrcsmct_nowstage == 2; }
    bool Is_InGmingStg() const { return zrcsmct_nowstage == 3; }
    bool Is_InOverStg() const { return zrcsmct_nowstage == 99; }
    // The current user is the organiser: decided by user id alone.
    bool Is_SelfIsCntCreater() const;
    bool Is_CanOpeRgsLst() const { return zrcsmct_nowstage == 2 && !zrcsmct_stgisactive; }
    // A stage operation succeeded (1 continue registration, 2 stop it, 3 start, 4 delete).
    void doRfsh_CntStgOpe(qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv, const QString& gpgsetord);
    // Ended early: stage 99; current pairings to history (status 0 dropped, 8 kept,
    // others finished).
    void doStgOpe_PreDel(const QString& delnote = QString());
    void upd_CsmCtResult(const QString& winner, const QString& winscr);
    void set_CsmCtResult();
    QString get_CsmCntResult_Str();
    static QString get_CsmCntTpStr(qint32 ctype);
    QString get_CsmCnt_TypeShowStr() const;
    QString get_CsmCnt_StgClrStr() const;
    void ini_Plg_SelfGmStatus();
    void doSetGdp_RgsSts(qint32 rgstus) { zrcsmct_gdbrgsstus = rgstus; }
    void upd_CsmOwnerIjtInfo(qint64 ijtcount, const QString& asswin)
    {
        zrcsmct_owusfund = ijtcount;
        zrcsmct_owasgwin = asswin;
    }
    // Name, type and the chess type's full name in one line.
    QString get_CsmCnt_CNameCrStr() const;
    // The note of a team order given as digits "1"-"4"; empty below two characters.
    static QString getCsmGpg_OrderNote(const QString& setorder);
    // Group relays of more than two teams: the teams in list order, or in the set order.
    QString get_CsmGpg_OrderNoteShow(bool gpsetodrmd) const;
    void upd_Plg_SelfGmStatus();

    // ---- registrants, injections, pairings ----
    // A copy unless the user is registered; with isplgsts a staged contest that is
    // playing makes the current user's status 1.
    const TKQZRCsmCntUserInfo* add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo, bool isplgsts);
    void del_OneRgsUsInfo(const QString& usid);
    // Removes the registrants; in a group two-side contest also the first current
    // pairing that names each.
    void del_SomeRgsUsInfo(const QStringList& usidlst);
    void dorgsus_move(qint32 newset, const QStringList& usidlst);
    TKQZRCsmCntUserInfo* get_OneRgsUsInfo(const QString& usid);
    // Registrants of the sides "1" and "2" (types 11-13), and of "1"-"4" (type 14).
    void get_RgsUsCount(qint32& usctst1, qint32& usctst2) const;
    void get_RgsUsCount(qint32& usctst1, qint32& usctst2, qint32& usctst3, qint32& usctst4) const;
    QString get_GpNameWithRgsAsg(const TKQZRCsmCntUserInfo& usobj) const;
    // Money of other users, when they may put money in; the registration fees.
    qint64 get_AllOthIjtMny() const;
    qint64 get_AllUsRgsMny() const;
    TKQZRCntUsVsTableInfo* get_OneVtbInfo_NowVtb(const QString& gmid);
    TKQZRCntUsVsTableInfo* get_SomeVtInfo(const QString& gmid);
    void upd_NowVtbList(const QList<TKQZRCntUsVsTableInfo>& lstnew);
    void upd_NowVtbList_NextRnd(const QList<TKQZRCntUsVsTableInfo>& lstnew);
    void move_NewVtbToHisVtb();
    void upd_LstVtInfo(qint32 opemk, const QStringList& gmidlst);
    void upd_OneVtbInfo(const QString& gmid, qint32 winner, const QString& winscr);
    // Playing-order packages of group two-side and multi-round contests in play,
    // from the pairings by order number (equal numbers kept in their order, logged).
    void reset_UsGmOrderData();

    // Registrants of the sides "1" and "2" (types 11-13), "1"-"4" (type 14); the lists
    // are views of the record's registrants.
    void get_RgsUsLst(QList<const TKQZRCsmCntUserInfo*>& us1lst, QList<const TKQZRCsmCntUserInfo*>& us2lst) const;
    void get_RgsUsLst(QList<const TKQZRCsmCntUserInfo*>& us1lst, QList<const TKQZRCsmCntUserInfo*>& us2lst,
                      QList<const TKQZRCsmCntUserInfo*>& us3lst, QList<const TKQZRCsmCntUserInfo*>& us4lst) const;
    // Group two-side contests in play: users who played (history, and current games
    // that can no longer be reset) and users paired in games that can still be reset;
    // user id -> nickname. An id already met ends its entry.
    void load_BeGamedUsMap_Gdb(QMap<QString, QString>& beusmap, QMap<QString, QString>& usnotgm) const;
    // One-map form: who played (history, and current games that can no longer be reset).
    void load_BeGamedUsMap_Gdb(QMap<QString, QString>& beusmap) const;
    // Group relay contests: history players, then the losers of finished current games
    // (both players while no winner is known); ids and nicknames must be non-empty.
    void load_BeGamedUsMap(QMap<QString, QString>& beusmap) const;
    // Group two-side contests in play: the registrants of sides "1" and "2" who have
    // not played; outside play as get_RgsUsLst.
    void get_RgsUsLst_Gdb(QList<const TKQZRCsmCntUserInfo*>& us1lst, QList<const TKQZRCsmCntUserInfo*>& us2lst) const;
    // The same split three ways per side: free, paired in a game that can be reset,
    // played.
    void get_RgsUsLst_Gdb_Clr(QList<const TKQZRCsmCntUserInfo*>& us1lst, QList<const TKQZRCsmCntUserInfo*>& us2lst,
                              QList<const TKQZRCsmCntUserInfo*>& usbevt1, QList<const TKQZRCsmCntUserInfo*>& usbevt2,
                              QList<const TKQZRCsmCntUserInfo*>& usbegm1,
                              QList<const TKQZRCsmCntUserInfo*>& usbegm2) const;
    const TKQZRCsmCntUserInfo* get_OneRgsUsInfo_UsNick(const QString& usnk) const;
    QList<const TKQZRCsmCntUserInfo*> get_AllRgsUsLst() const;
    // Types 11-13: the two side counts and the larger as result; else 0, untouched.
    qint32 get_RgsUsCount_DB(qint32& set1usct, qint32& set2usct) const;
    // Injections: all of them; by backed side "1"/"2" (types 11-13) or "1"-"4" (type 14).
    void get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jtlst) const;
    void get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jt1lst, QList<const TKQZRCsmCntJnVntInfo*>& jt2lst) const;
    void get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jt1lst, QList<const TKQZRCsmCntJnVntInfo*>& jt2lst,
                      QList<const TKQZRCsmCntJnVntInfo*>& jt3lst, QList<const TKQZRCsmCntJnVntInfo*>& jt4lst) const;
    // Personal two-side contests: current pairings by the side of their first known
    // registrant, each list in pairing order.
    void get_NowVtbSetList_Pdb(QList<const TKQZRCntUsVsTableInfo*>& vtblist_1,
                               QList<const TKQZRCntUsVsTableInfo*>& vtblist_2) const;
    bool is_UsInVtbOrder(const QString& usid1, const QString& usid2, qint32 tbseqnum) const;
    bool is_UsInVtbOrder(const QString& usid1, const QString& usid2) const;
    // Whether a proposed order equals the record's playing-order packages.
    bool is_EqualOriUsOrder(const QList<TDbListStrPkg>& newusodlist) const;
    // Four packages whose i-th pairs are the current games of order number i.
    bool is_EqualOriUsOrder_Pdb(const QList<TDbListStrPkg>& newusodlist) const;
    // Group two-side contests in play: the note of games allowed and held.
    QString get_CanOpVtbCtNote(const TKQZRContestInfo* base) const;
    // Whether the pairing order has been set (types 12 to 15).
    bool is_GrpBeSetVtOrder(const TKQZRContestDftRuleObj& rule) const;

    // ---- manager validation of a group two-side contest ----
    bool mngvd_IsBeSet() const { return zrcsmct_mngvdst != 0; }
    // Both side limits name exactly one group each: their ids.
    bool mngvd_GetRgsLmt(qint32& gpid1, qint32& gpid2) const;
    // Validated: the two sides are limited to the two groups.
    void mngvd_DoUpdRgsLmt(qint32 vdsts, qint32 gpid1, qint32 gpid2);
    // The organiser's notice of a manager's answer on the limits (opemark 1 confirmed, 0
    // edited) naming the two groups of groups (" first , second "): empty when the answer
    // has nothing to tell (an edit that changed nothing, another opemark).
    static QString mngvd_LimitNotice(qint32 opemark, bool changed, const QString& cntname, const QString& groups);
    bool mngvd_CanVd(QString& errmsg) const;
    bool mngvd_CanEdRgs(QString& errmsg) const;
    bool mngvd_CanSdRwd(QString& errmsg) const;

    // ---- checks (true: allowed; errmsg: the refusal) ----
    // The text of a server error code; empty for codes outside 17001-17024.
    static QString getCsmOpe_ErrMsg(qint32 errcode);
    // Registration flags of the stage operations; the record is not changed.
    void doShk_GdbEnb(bool& canrgs, bool& canctrgs) const;
    // Stage operation opmark; gamingRooms gives the rooms where the contest is played.
    bool can_StgOpe(qint32 opmark, bool isCntMng, const QString& gamingRooms, QString& errmsg) const;
    // The start (operation 3): not over, not started, enough registrants and money.
    bool can_StgOpe_Start(const TKQZRContestDftRuleObj& rule, qint32 maxct, QString& errmsg) const;
    // Whether the current user may register now (on side assig, 0 for the types
    // without sides): a manager never; the registration must be open, the user no
    // registrant and the side's limit must admit him.
    bool can_RgsCsmCt(qint32 assig) const;
    // The same with the refusal text, also when the user backed another side.
    bool chk_ToRgsCsmct(qint32 rgsst, QString& errmsg) const;
    // The side the current user's money backs: its name and number; false without.
    bool get_SelfIjtName(QString& ijtwhichnm, qint32& apwinwhich) const;
    bool chk_RgsUsList(const TKQZRContestDftRuleObj& rule, QString& errmsg) const;
    // The pool against the rewards: maxct is the summary's game count (-1 without one).
    bool chk_MnyEnough(const TKQZRContestDftRuleObj& rule, qint32 maxct, QString& errmsg) const;
    qint64 get_AllRwd_Pdb() const;
    qint64 get_AllRwdEcOth_Prt(qint32& rwditcount) const;
    bool can_CtGmActv(bool doact, QString& errmsg) const;
    static QString getSStr_UsCountNote_Min(qint32 cttype, const TKQZRContestDftRuleObj& rule);
    // The side the organiser's own money backs, as shown; empty when others may not
    // put money in.
    QString get_OwnAssWin_ShowStr() const;
    bool Is_CanOpeRgsLst_Gdb() const { return zrcsmct_nowstage == 2 || zrcsmct_nowstage == 3; }
    // The current user puts ijtcut into the pool backing assignwin.
    bool chk_SelfIjt_IsOk(qint64 ijtcut, const QString& assignwin, const TKQZRContestDftRuleObj& rule,
                          QString& showstr) const;
    // The organiser moves registrants (by id) or registers users (by nickname) on side
    // ijtdrt: nobody's money may back another side.
    bool chk_MUsBeIjtd_UsId(const QStringList& usidlst, qint32 ijtdrt, QString& errmsg) const;
    bool chk_MUsBeIjtd(const QStringList& usnicklst, qint32 ijtdrt, QString& errmsg) const;
    bool chk_MUsBeIjtd(const QString& usnick, qint32 ijtdrt, QString& errmsg) const;
    // None of the nicknames is a registrant yet.
    bool chk_MUsBeRgsd(const QStringList& usnicklst, QString& errmsg) const;
    bool chk_MUsBeRgsd(const QString& usnick, QString& errmsg) const;
    // The organiser may edit the pairing table.
    bool can_OpeVtbInfo() const;
    // Other users may put money in now; base: the contest's summary on the area page.
    bool can_ThirdIjtCt(const TKQZRContestInfo* base) const;
    // The end of a group two-side contest may be asked for (a contest manager or the
    // organiser, in play); rooms: where a game of it is being prepared or played.
    bool can_GdbNmOver() const;
    bool can_GdbNmOver(const QString& rooms, QString& errmsg) const;
    // A further game of a staged contest: the own status is recomputed first;
    // canOpenRoom tells whether the main window takes another room tab.
    bool can_MorePlgGm(bool canOpenRoom);
    // In play, fewer than maxnum games held and a free pair of sides "1" and another.
    bool is_Gdb_SpsUsNotGm(qint32 maxnum) const;
    bool is_Gdb_SpsUsNotVtb(qint32 maxnum) const;
    bool is_Gdb_SpsUsNotVtb(const TKQZRContestInfo* base) const;
    // Exports: on success showmsg is the suggested title, else the refusal.
    bool canDtOut_RgsUsLst(QString& showmsg) const;
    bool canDtOut_CntUsLst(QString& showmsg) const;
    bool canDtOut_IjtInfoLst(QString& showmsg) const;
    // The exports of the three lists (contest/CKQZRCsmExport.h): a text file (Txt) or
    // a spreadsheet (XLS); without a suffix the form follows the contest type, _Gpg
    // is the group relay form, _Prt one list of everyone. errmsg: why it failed, empty
    // on success. groupName: a group id to its name.
    using TGroupName = std::function<QString(qint32)>;
    bool doDtOut_Txt_RgsUs(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_RgsUs_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_RgsUs_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_RgsUs(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_RgsUs_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_RgsUs_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_CntUs(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_CntUs_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_CntUs_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_CntUs(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_CntUs_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_CntUs_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_IjtInfo(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_IjtInfo_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_Txt_IjtInfo_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_IjtInfo(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_IjtInfo_Gpg(const QString& filename, QString& errmsg, const TGroupName& groupName) const;
    bool doDtOut_XLS_IjtInfo_Prt(const QString& filename, QString& errmsg, const TGroupName& groupName) const;

    static bool doCheck_UsRgsAsgLmt_CtMin(qint32 cttype, qint32 asguscount, const TKQZRContestDftRuleObj& rule,
                                          QString& showstr);

    // The organiser's injection (by nickname) adds to the organiser's fund; another
    // user's merges into that user's entry (nickname and side replaced, amount
    // added) or is added as a copy.
    void add_OneIjtInfo(const TKQZRCsmCntJnVntInfo& ijtinfo);
    // Adds a copy unless the user is already registered.
    void add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo);
    // Takes the content of csmctif (same id) as copyOf does; the own staged status and
    // the cached result text stay.
    void update_CsmCtInfo(const TKQZRCsmCntClrInfo& csmctif, const TKQZRContestInfo* base = nullptr);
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
