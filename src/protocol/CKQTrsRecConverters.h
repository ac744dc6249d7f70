// Record converters of the mail, group and contest messages: one received Sequence
// -> one new record, its fields read by position. The first missing or wrong-kind
// element ends the reading; the record keeps the fields read so far and defaults
// for the rest. No input gives a record with its defaults.
#pragma once

#include "protocol/CKQGONETSERObject.h"
#include "protocol/CKQUsGrpInfo.h"
#include "protocol/CKQUsMailInfo.h"

#include <QList>
#include <memory>

// Mail: mail_id, sdus_id, sdus_nk, rcus_id, rcus_nk, mail_datetm, mail_title,
// mail_drt, mail_kind, is_readed, is_rpted.
std::unique_ptr<TKQUsMailInfo> get_MailInfoBySERSeq(const TKQGONETSERObject* seq);
// One mail a child; children that are no Sequence are left out; empty without input.
QList<TKQUsMailInfo> get_MailListBySERSeq(const TKQGONETSERObject* seq);

// Groups.
// Group with vote counts: zrgrp_id, name, note, crtusid, crtusname, usercount,
// govtcount, ccvtcount, icvtcount, crtdate, imgidx.
std::unique_ptr<KQUsGrp_GrpInfo> get_GrpInfoBySERSeq(const TKQGONETSERObject* seq);
// Group with champions: zrgrp_id ... usercount, crtdate, imgidx, champion list.
std::unique_ptr<KQUsGrp_GrpInfo> get_GrpInfoChmpBySERSeq(const TKQGONETSERObject* seq);
// Champion entry: chstype, cntlev, chmpcts.
std::unique_ptr<KQUsGrp_ChmpObj> get_GrpChmpBySERSeq(const TKQGONETSERObject* seq);
// Branch: defaults only unless elements 5 and 6 exist; then gunit_id, name,
// mngusid, level, chstype, the score-contest entry, the league entries.
std::unique_ptr<KQUsGrp_GUnit> get_GUnitBySERSeq(const TKQGONETSERObject* seq);
// Branch contest entry: ctgrp_ctid_js, ctid_clrct, cntstus, dout_stage, cntowseq,
// gpcntset, the members.
std::unique_ptr<TKQZRCntGroupPtPInfo> get_CntGrpPtPBySERSeq(const TKQGONETSERObject* seq);
// Member: guser_id ... scoreIC, and guser_acgrpct (true when absent).
std::unique_ptr<KQUsGrp_GUser> get_GUserBySERSeq(const TKQGONETSERObject* seq);
// Application or invitation: zrapvt_gp_id, user_id, user_nick, ope_desc, opedate.
std::unique_ptr<KQUsGrp_AppOrVteInfo> get_AppOrVteBySERSeq(const TKQGONETSERObject* seq);
// Distribution: dpmny_mytp, count, dttm, opuser, comm, note, receivers.
std::unique_ptr<TKQZRGroupDspMnyObj> get_GrpDspMnyBySERSeq(const TKQGONETSERObject* seq);

// Group leagues.
// Player game of a branch round: cntgm_id, bchus_id, bchus_nick, chgus_id,
// chgus_nick, gmwinner, gmscr.
std::unique_ptr<TKQBchUsGmInfo> get_BchUsGmBySERSeq(const TKQGONETSERObject* seq);
// Branch round: cnt_rnd, chg_bchnm, chg_grpid, gmwinner, its player games.
std::unique_ptr<TKQBchCntGmInfo> get_BchCntGmBySERSeq(const TKQGONETSERObject* seq);
// Branch league record: zrcnt_id, bch_id, bch_name, bch_score, bch_nowseq, its
// rounds (each given this branch's id and name).
std::unique_ptr<TKQGrpBchCntClrInfo> get_GrpBchCntClrBySERSeq(const TKQGONETSERObject* seq);
// Branch contest history: branchId ... OthCntCout_Stdoff (eighteen values).
std::unique_ptr<TKQBnchCntScrHisInfo> get_BnchCntScrHisBySERSeq(const TKQGONETSERObject* seq);
// Group contest history: Group_ID, the nine championship counts, its branch histories.
std::unique_ptr<TKQGrpCntHisInfo> get_GrpCntHisBySERSeq(const TKQGONETSERObject* seq);
