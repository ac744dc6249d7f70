// The one text form of the values that reach the receivers, shared by every
// recorder: numbers as digits, booleans T/F, bytes as plain hex, board points x:y,
// lists {a;b}, records <field/field/...> with their lists in place.
#pragma once

#include "core/CKQGoStone.h"
#include "core/CKQSelfLotteryStatsInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "protocol/CKQTrsReceivers.h"
#include "protocol/CKQUsGrpInfo.h"
#include "protocol/CKQUsMailInfo.h"
#include "protocol/CKQZRContestInfo.h"

#include <QPoint>
#include <QStringList>

// Overload resolution picks the text form of each value. kqCall turns its arguments into text
// through kqText, most record overloads hand their fields to kqRec, and kqRec and the list
// template call kqText again for what they hold, so nested values are written by the same rules.
// No state is kept between calls. The order of the fields in an overload is part of the text, so
// adding or moving one changes every line that holds such a record. The list template is declared
// ahead of its body so that the overloads in between can name it.
template <class E>
QString kqText(const QList<E>& list);

// The overloads for built-in types must stand above kqRec. Its call to kqText is bound when the
// template is used, and overloads declared later are then found only through the namespace of the
// argument's type, which an int, a bool or a char pointer does not have. A short promotes to this
// overload; an unsigned int or a double fits qint32, bool and qint64 equally well and does not
// compile.
inline QString kqText(qint32 v)
{
    return QString::number(v);
}
// Without this overload a bool would promote to qint32 and read 1 or 0, like a number.
inline QString kqText(bool v)
{
    return v ? QStringLiteral("T") : QStringLiteral("F");
}
inline QString kqText(qint64 v)
{
    return QString::number(v);
}
inline QString kqText(const QString& v)
{
    // The text goes in without quotes or escapes. An empty string leaves nothing between its
    // separators, so a record of 5, an empty string and 7 reads <5//7>.
    return v;
}
// A pointer converts to bool by a built-in conversion, which wins over the constructor of QString,
// so without this overload the literal "abc" would read T. The characters are taken as UTF-8.
inline QString kqText(const char* v)
{
    return QString::fromUtf8(v);
}
inline QString kqText(QChar v)
{
    return QString(v);
}
inline QString kqText(const QByteArray& v)
{
    // toHex gives two lower-case digits per byte with nothing between them: the bytes 1 and 171
    // read 01ab, and an empty array gives an empty text.
    return QString::fromLatin1(v.toHex());
}
// A record: its fields in order, lists among them written in place.
template <class... F>
QString kqRec(const F&... f)
{
    // The comma fold appends from left to right, so the text follows the order of the arguments:
    // kqRec(1, 3, 4) collects 1, 3 and 4 and gives <1/3/4>. A field whose own text comes from
    // kqRec keeps its angle brackets inside the outer ones.
    QStringList parts;
    (parts.append(kqText(f)), ...);
    return u'<' + parts.join(u'/') + u'>';
}
inline QString kqText(const TKQGoStone& s)
{
    return kqRec(s.st_color, s.pos_x, s.pos_y);
}
inline QString kqText(const Stone_Mark& m)
{
    return kqRec(m.adchr, m.x, m.y, m.imgindex);
}
// This type has a regt_count, so the template for types with that member matches it as well. An
// overload that is no template wins over an equally good template, so this longer field list is
// the one written.
inline QString kqText(const TKQGOGameRuleInfo& g)
{
    return kqRec(g.time_base, g.time_sec, g.time_count, g.game_type, g.game_rule, g.game_road, g.yield_count,
                 g.regt_count, g.orbit_judge, g.white_yield, g.stone_col, g.perm_regt, g.req_mod);
}
inline QString kqText(const TKQZerinSmcDgm& d)
{
    return kqRec(d.sdgm_stdidx, d.sdgm_id, d.sdgm_usid, d.sdgm_chstype, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note);
}
// Two users with the same id and nickname read alike, whatever else differs in them.
inline QString kqText(const TKQGoUserInfo& u)
{
    return kqRec(u.user_id, u.user_nickname);
}
inline QString kqText(const TKQGoRoomInfo& r)
{
    return kqRec(r.room_num, r.room_msg);
}
inline QString kqText(const UserPos_Info& p)
{
    return kqRec(p.uspos_roomid, p.uspos_chesstype, p.uspos_roomtype, p.uspos_actn);
}
inline QString kqText(const USER_SETTING& s)
{
    return kqRec(s.IS_RCGMINVAT, s.IS_RCCCHSGMINVAT, s.IS_RCICHSGMINVAT, s.IS_RCRMINVAT, s.IS_RCRMINVAT_CCHS,
                 s.IS_RCRMINVAT_ICHS, s.IS_DRTRDMSG, s.IS_RCBETMSG, s.IS_ACGRPCT);
}
inline QString kqText(const KQGoSGF_Info& r)
{
    return kqRec(r.sgf_id, r.sgf_dt, r.sgf_wtuserid, r.sgf_wtnick, r.sgf_wtlevel, r.sgf_bkuserid, r.sgf_bknick,
                 r.sgf_bklevel, r.sgf_gmtype, r.sgf_gmmode, r.sgf_result, r.sgf_count, r.sgf_gmrule);
}
inline QString kqText(const KQGoSGFUN_Info& r)
{
    return kqRec(r.sgfun_id, r.sgfun_usid, r.sgfun_name, r.sgfun_tpid, r.sgfun_tpname, r.sgfun_langug, r.sgfun_lktp,
                 r.sgfun_lkprice, r.sgfun_lkpwd, r.sgfun_updatime);
}
inline QString kqText(const KQGoVid_Info& r)
{
    return kqRec(r.govid_id, r.govid_usid, r.govid_name, r.govid_tpid, r.govid_tpname, r.govid_tmlength, r.govid_langug,
                 r.govid_lktp, r.govid_lkprice, r.govid_lkpwd, r.govid_updatime);
}
inline QString kqText(const KQGoVRGmQPList_Info& r)
{
    return kqRec(r.sgf_id, r.sgf_dt, r.sgf_gmname, r.sgf_wtname, r.sgf_wtlevel, r.sgf_bkname, r.sgf_bklevel,
                 r.sgf_result, r.sgf_count, r.sgf_dgmcount);
}
inline QString kqText(const TKQGoUserListManager& m)
{
    QStringList t;
    // Entries are written from the object, not from the key, in the order the map gives them. The
    // pointer is followed as it is, so an entry must not be null. Users u1 and u2 with the
    // nicknames A and B read {<u1/A>;<u2/B>}, and an empty map reads {}.
    for (const auto& [id, u] : m.User_ListMap)
        t.append(kqText(*u));
    return u'{' + t.join(u';') + u'}';
}
inline QString kqText(const TKQGoRoomListManager& m)
{
    QStringList t;
    // An entry must not be null here either. The number in the text is the room's own room_num, so
    // a key that differed from it would not show.
    for (const auto& [id, r] : m.Room_ListMap)
        t.append(kqText(*r));
    return u'{' + t.join(u';') + u'}';
}

inline QString kqText(const QPoint& p)
{
    return QStringLiteral("%1:%2").arg(p.x()).arg(p.y());
}
// Takes a type by its shape: having a regt_count is enough to be chosen, without the type being
// named. Only that member is tested, so a type that has it but lacks another field used in the
// body, such as time_step, is still chosen and then fails to compile.
template <class R>
requires requires(R r)
{
    r.regt_count;
}
QString kqText(const R& r)
{
    return kqRec(r.time_base, r.time_step, r.time_sec, r.game_type, r.regt_count, r.stone_col);
}
inline QString kqText(const CSCCMovPs& m)
{
    return kqRec(m.src_pos, m.dst_pos);
}
inline QString kqText(const KQIC_MOVPOS& m)
{
    return kqRec(m.src_pos, m.dst_pos, m.pwn_chg, m.is_chk, m.is_kcmv, m.stp_note);
}
// Chosen by the member mk_val. The members that select these templates must not meet in one type:
// a type with both mk_val and regt_count, and no overload of its own, would match two templates
// equally well and not compile.
template <class M>
requires requires(M m)
{
    m.mk_val;
}
QString kqText(const M& m)
{
    return kqRec(m.mk_val, m.mk_pos);
}
// Chosen by the member c_type, which is written last, after c_pos and c_col.
template <class S>
requires requires(S s)
{
    s.c_type;
}
QString kqText(const S& s)
{
    return kqRec(s.c_pos, s.c_col, s.c_type);
}
inline QString kqText(const KQCChsQPList_Info& e)
{
    return kqRec(e.cchsqp_id, e.cchsqp_dt, e.cchsqp_rduserid, e.cchsqp_rdnick, e.cchsqp_rdlevel, e.cchsqp_bkuserid,
                 e.cchsqp_bknick, e.cchsqp_bklevel, e.cchsqp_gmtype, e.cchsqp_result);
}
inline QString kqText(const KQIChsQPList_Info& e)
{
    return kqRec(e.ichsqp_id, e.ichsqp_dt, e.ichsqp_wtuserid, e.ichsqp_wtnick, e.ichsqp_wtlevel, e.ichsqp_bkuserid,
                 e.ichsqp_bknick, e.ichsqp_bklevel, e.ichsqp_gmtype, e.ichsqp_result);
}
// The members share their prefix with KQCChsQPList_Info, but the layout differs: the third field
// is the game name instead of a user id, and the record ends with the diagram count.
inline QString kqText(const KQCCVRGmQPList_Info& e)
{
    return kqRec(e.cchsqp_id, e.cchsqp_dt, e.cchsqp_gmname, e.cchsqp_rdname, e.cchsqp_rdlevel, e.cchsqp_bkname,
                 e.cchsqp_bklevel, e.cchsqp_result, e.cchsqp_dgmcount);
}
inline QString kqText(const KQICVRGmQPList_Info& e)
{
    return kqRec(e.ichsqp_id, e.ichsqp_dt, e.ichsqp_gmname, e.ichsqp_wtname, e.ichsqp_wtlevel, e.ichsqp_bkname,
                 e.ichsqp_bklevel, e.ichsqp_result, e.ichsqp_dgmcount);
}
// The order is not that of KQGoSGFUN_Info: the update time comes right after the price here and
// the type name near the end, so an expected text for one does not fit the other.
inline QString kqText(const KQCCSGFUN_Info& e)
{
    return kqRec(e.qpun_id, e.qpun_usid, e.qpun_name, e.qpun_tpid, e.qpun_lktp, e.qpun_lkprice, e.qpun_updatime,
                 e.qpun_langug, e.qpun_tpname, e.qpun_lkpwd);
}
inline QString kqText(const KQCCVid_Info& e)
{
    return kqRec(e.vid_id, e.vid_usid, e.vid_name, e.vid_tpid, e.vid_lktp, e.vid_lkprice, e.vid_updatime, e.vid_langug,
                 e.vid_tmlength, e.vid_tpname, e.vid_lkpwd);
}

inline QString kqText(const TKQUsMailInfo& m)
{
    return kqRec(m.mail_id, m.sdus_id, m.sdus_nk, m.rcus_id, m.rcus_nk, m.mail_datetm, m.mail_title, m.mail_drt,
                 m.mail_kind, m.is_readed, m.is_rpted, m.mail_cont);
}
inline QString kqText(const KQZRSysMail_Info& m)
{
    return kqRec(m.smail_id, m.smail_date, m.smail_cont);
}
inline QString kqText(const KQUsGrp_ChmpObj& c)
{
    return kqRec(c.chstype, c.cntlev, c.chmpcts);
}
inline QString kqText(const TKQZRCntGroupPtPInfo& e)
{
    return kqRec(e.ctgrp_ctid_js, e.ctgrp_ctid_clrct, e.ctgrp_cntstus, e.ctgrp_dout_stage, e.ctgrp_cntowseq,
                 e.ctgrp_gpcntset, e.ctgrp_uslst);
}
inline QString kqText(const KQUsGrp_GrpInfo& g)
{
    return kqRec(g.zrgrp_id, g.zrgrp_name, g.zrgrp_note, g.zrgrp_crtusid, g.zrgrp_crtusname, g.zrgrp_usercount,
                 g.zrgrp_govtcount, g.zrgrp_ccvtcount, g.zrgrp_icvtcount, g.zrgrp_crtdate, g.zrgrp_imgidx,
                 g.zrgrp_chmplist);
}
inline QString kqText(const KQUsGrp_GUnit& u)
{
    return kqRec(u.gunit_id, u.gunit_name, u.gunit_mngusid, u.gunit_level, u.gunit_chstype, u.gunit_cnt_scr,
                 u.gunit_jscnt_list);
}
inline QString kqText(const KQUsGrp_GUser& u)
{
    return kqRec(u.guser_id, u.guser_name, u.guser_gunit, u.guser_ctype, u.guser_sex, u.guser_scoreIni, u.guser_scoreGO,
                 u.guser_scoreCC, u.guser_scoreIC, u.guser_acgrpct);
}
inline QString kqText(const KQUsGrp_AppOrVteInfo& a)
{
    return kqRec(a.zrapvt_gp_id, a.zrapvt_user_id, a.zrapvt_user_nick, a.zrapvt_ope_desc, a.zrapvt_opedate);
}
inline QString kqText(const TKQZRGroupRcMnyObj& m)
{
    return kqRec(m.sdmy_userid, m.sdmy_usernick, m.sdmy_mytp, m.sdmy_count, m.sdmy_dttm, m.sdmy_note);
}
inline QString kqText(const TKQZRGroupWinCntObj& w)
{
    return kqRec(w.wct_bchid, w.wct_bchname, w.wct_cttp, w.wct_mytp, w.wct_count, w.wct_position, w.wct_date,
                 w.wct_uslst);
}
inline QString kqText(const TKQZRGroupBetObj& b)
{
    return kqRec(b.gpbet_userid, b.gpbet_usernick, b.gpbet_mytp, b.gpbet_count, b.gpbet_dttm);
}
inline QString kqText(const TKQZRGroupCstmObj& c)
{
    return kqRec(c.gpctm_mytp, c.gpctm_count, c.gpctm_dttm, c.gpctm_type, c.gpctm_note);
}
inline QString kqText(const TKQZRGroupDspMnyObj& d)
{
    return kqRec(d.dpmny_mytp, d.dpmny_count, d.dpmny_dttm, d.dpmny_opuser, d.dpmny_comm, d.dpmny_note, d.dpmny_uslst);
}
inline QString kqText(const TKQZRGameInfo& g)
{
    return kqRec(g.zrgm_seqid, g.zrgm_rmid, g.zrgm_fstusid, g.zrgm_fstusnick, g.zrgm_fstusscore, g.zrgm_fstusctry,
                 g.zrgm_fstusgroup, g.zrgm_sctusid, g.zrgm_sctusnick, g.zrgm_sctusscore, g.zrgm_sctusctry,
                 g.zrgm_sctusgroup, g.zrgm_us1IsFirst, g.zrgm_status, g.zrgm_winner, g.zrgm_winscore, g.zrgm_cntseqid,
                 g.zrgm_gmround, g.zrgm_vstbinfo);
}
inline QString kqText(const TKQZRCntGroupPtInfo& g)
{
    return kqRec(g.gpscrct_vtpid, g.gpscrct_gpid_1, g.gpscrct_gpid_2, g.gpscrct_gpbchid_2, g.gpscrct_winner,
                 g.gpscrct_cntlist);
}
inline QString kqText(const TZrCtRgsStsInfo& r)
{
    return kqRec(r.rgs_id, r.rgs_nowct, r.rgs_rstct);
}
inline QString kqText(const TKQZRCntUsVsTableInfo& e)
{
    return kqRec(e.usvt_gmid, e.usvt_ctrnd, e.usvt_usid_1, e.usvt_usnick_1, e.usvt_usctyid_1, e.usvt_usgrpid_1,
                 e.usvt_usscr_1, e.usvt_usid_2, e.usvt_usnick_2, e.usvt_usctyid_2, e.usvt_usgrpid_2, e.usvt_usscr_2,
                 e.usvt_usaIsFirst, e.usvt_gmstus, e.usvt_winner, e.usvt_resscr, e.usvt_otherinfo);
}
// The full form of a contest. The holders further down do not use it: they pick a few fields of
// their cntinfo instead.
inline QString kqText(const TKQZRContestInfo& c)
{
    return kqRec(c.zrcnt_seqid, c.zrcnt_Isactive, c.zrcnt_allinfo, c.zrcnt_stginfo, c.zrcnt_allover, c.zrcnt_usercount,
                 c.zrcnt_nowstage, c.zrcnt_CtRound, c.zrcnt_stg_Isactive, c.zrcnt_ctn_Isactive, c.zrcnt_game_Isactive,
                 c.zrcnt_prntseqid, c.zrcnt_csm_ownusnick, c.zrcnt_name, c.zrcnt_type, c.zrcnt_chstype, c.zrcnt_bgdate,
                 c.zrcnt_bgtime, c.zrcnt_csm_usvtbmrk, c.zrcnt_csm_gpodrmd, c.zrcnt_isfullscreen, c.zrcnt_csm_maxct,
                 c.zrcnt_tplevel, c.zrcnt_csm_ovbystg, c.zrcnt_selfinct, c.zrcnt_usvtlist, c.zrcnt_grpptplst,
                 c.zrcnt_grpvtlist);
}
inline QString kqText(const TKQZRCntUserJSClrPtInfo& p)
{
    return kqRec(p.jsseq_id, p.cntseq_id, p.cuser_id, p.cuser_nick, p.cuser_score, p.cuser_isctactv, p.cuser_inlosstg,
                 p.cuser_vtbinfo);
}
inline QString kqText(const TKQZRCntGrpVsTableInfo& e)
{
    return kqRec(e.gpvt_seqid, e.gpvt_ctrnd, e.gpvt_grpid_1, e.gpvt_grpname_1, e.gpvt_bchname_1, e.gpvt_gpscr_1,
                 e.gpvt_grpid_2, e.gpvt_grpname_2, e.gpvt_bchname_2, e.gpvt_gpscr_2, e.gpvt_gmstus, e.gpvt_winner,
                 e.gpvt_resscr, e.gpvt_otherinfo);
}
inline QString kqText(const TKQBchUsGmInfo& g)
{
    return kqRec(g.cntgm_id, g.bchus_id, g.chgus_id, g.gmwinner, g.gmscr);
}
inline QString kqText(const TKQBchCntGmInfo& r)
{
    return kqRec(r.cnt_rnd, r.chg_bchnm, r.chg_grpid, r.gmwinner, r.bch_id, r.bch_name, r.gmlist);
}
inline QString kqText(const TKQGrpBchCntClrInfo& b)
{
    return kqRec(b.zrcnt_id, b.bch_id, b.bch_name, b.bch_score, b.bch_nowseq, b.group_id, b.rndlist);
}
inline QString kqText(const TKQBnchCntScrHisInfo& h)
{
    return kqRec(h.branchId, h.branchName, h.branchLevel, h.ChmpCount_ScrCnt, h.OthCntCout_Stdoff);
}
inline QString kqText(const TKQGrpCntHisInfo& h)
{
    return kqRec(h.Group_ID, h.ChmpCount_ScrCnt_GO, h.ChmpCount_OthCnt_IC, h.bchlist);
}
// The package leaves no mark of its own: its text is that of str_list, without angle brackets, so
// a package and its bare list read the same.
inline QString kqText(const TDbListStrPkg& p)
{
    return kqText(p.str_list);
}
inline QString kqText(const TKQZRCsmCntUserInfo& u)
{
    return kqRec(u.csmctuser_id, u.csmctuser_nick, u.csmctuser_appwhich, u.csmctuser_ctyid, u.csmctuser_grpid,
                 u.csmctuser_wincunt, u.csmctuser_losscunt, u.csmctuser_sdofcunt, u.csmctuser_dsntcunt,
                 u.csmctuser_score, u.csmctuser_seqnum, u.csmctuser_pgnowst, u.csmctuser_pghisst, u.csmctuser_status);
}
inline QString kqText(const TKQZRCntUntJSGrpInfo& g)
{
    return kqRec(g.group_id, g.group_name, g.branch_id, g.branch_name, g.group_nowscore, g.group_nowseq);
}
// The custom contest in short: id, organiser, fund, and the sizes of its lists.
inline QString kqText(const TKQZRCsmCntClrInfo& c)
{
    // The casts make each size pick the qint32 overload whatever integer type size() returns.
    // Lists given by size show only how many entries they have, so a changed entry does not alter
    // the text; zrcsmct_gpnmlist is passed whole.
    return kqRec(c.zrcsmct_seqid, c.zrcsmct_owusernick, c.zrcsmct_owusfund, c.zrcsmct_mngvdst, c.zrcsmct_tmrule.tm_all,
                 c.zrcsmct_rwdmng.CsmCt_Type, qint32(c.zrcsmct_rwdmng.rwd_list.size()), c.zrcsmct_gpnmlist,
                 qint32(c.zrcsmct_rrgslist.size()), qint32(c.zrcsmct_ijtlist.size()),
                 qint32(c.zrcsmct_rgsuslist.size()), qint32(c.zrcsmct_hisvtlist.size()),
                 qint32(c.zrcsmct_usgmvtlist.size()));
}
inline QString kqText(const TZrGrpCtRgsInfo& e)
{
    // The ids are collected as texts, so they are written as a list inside the record: type 1,
    // level 2 and the groups 3 and 5 read <1/2/{3;5}>.
    QStringList ids;
    for (qint32 id : e.rgs_grplist)
        ids.append(QString::number(id));
    return kqRec(e.chs_type, e.cnt_level, ids);
}
inline QString kqText(const TKQSelfLotteryInfo& l)
{
    return kqRec(l.lotstone_type, l.lotstone_count);
}
// Holders in short: the contest's leading fields and the sizes or ids of its lists.
inline QString kqText(const TKQZRCntData_PSScrCnt& c)
{
    // A contest c1 in round 2 whose three lists hold 4, 0 and 1 entries reads <c1/2/4/0/1>.
    return kqRec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_CtRound, qint32(c.gmlst_1.size()), qint32(c.gmlst_2.size()),
                 qint32(c.gmlst_3.size()));
}
inline QString kqText(const TKQZRCntData_GRPScrCnt& c)
{
    // Unlike the form above, zrcnt_ctn_Isactive stands between the round and the sizes.
    return kqRec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_CtRound, c.cntinfo.zrcnt_ctn_Isactive, qint32(c.gmlst_1.size()),
                 qint32(c.gmlst_2.size()));
}
// Serves the holders that have a cntinfo and a ctslist. It needs a name other than kqText: as a
// template without a constraint it would be a candidate there for every type, and would win
// wherever the right overload needs a conversion.
template <class H>
QString kqLeagueText(const H& c)
{
    // Each sub-contest is written as its own id, then >, then its parent's id, so s2 under c1
    // reads s2>c1. This shows whether the link to the parent was set; the other fields of a
    // sub-contest are left out.
    QStringList subs;
    for (const TKQZRContestInfo& s : c.ctslist)
        subs.append(s.zrcnt_seqid + u'>' + s.zrcnt_prntseqid);
    return kqRec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_allinfo, c.cntinfo.zrcnt_stginfo, c.cntinfo.zrcnt_allover,
                 subs);
}
// Both league holders share one form, so the text alone does not tell which of the two was passed.
inline QString kqText(const TKQZRCntData_PSJSCnt& c)
{
    return kqLeagueText(c);
}
inline QString kqText(const TKQZRCntData_GrpJSCnt& c)
{
    return kqLeagueText(c);
}
inline QString kqText(const TKQUserRewardInfo& u)
{
    return kqRec(u.usrwd_cuty, u.usrwd_grp, u.usrwd_nick, u.usrwd_count);
}
// Elements keep their order, and a list of lists nests, as in {{a;b};{c}}. An empty list reads {},
// and so does a list whose single element has an empty text.
template <class E>
QString kqText(const QList<E>& list)
{
    QStringList t;
    for (const E& e : list)
        t.append(kqText(e));
    return u'{' + t.join(u';') + u'}';
}

// A record that an operation takes in place of its values: the values, as the
// operation's arguments would be written.
template <KQTrsRecord R>
QString kqText(const R& r)
{
    // The values are joined by commas with no brackets around them, so inside kqCall a record with
    // the fields 5 and x reads name(5,x), just as if both had been passed one by one. The order is
    // the one in which forEachField visits the fields.
    QStringList t;
    r.forEachField([&t](const auto& v) { t.append(kqText(v)); });
    return t.join(u',');
}

// One recorded call: "name(arg,arg,...)".
template <class... A>
QString kqCall(const char* name, const A&... a)
{
    // The braces evaluate the arguments from left to right. kqCall("opt_Error", 3, 7) gives
    // opt_Error(3,7), and a call without arguments keeps its empty parentheses.
    const QStringList args{kqText(a)...};
    return QString::fromLatin1(name) + u'(' + args.join(u',') + u')';
}
