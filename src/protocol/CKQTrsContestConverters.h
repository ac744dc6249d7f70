// Record converters of the contest messages: one received Sequence -> one new
// record, its fields read by position. The first missing or wrong-kind element
// ends the reading; the record keeps the fields read so far and defaults for the
// rest (the custom-contest game alone gives no record then). No input gives a
// record with its defaults. Nested records are read depth first: a failure inside
// an inner record stays inside it, a missing inner element ends the outer reading.
#pragma once

#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQZRContestInfo.h"

#include <memory>

// Contest game: zrgm_seqid, zrgm_rmid, the first player (id, nick, score, country,
// group), the second player (the same), zrgm_us1IsFirst, zrgm_status, zrgm_winner,
// zrgm_winscore.
std::unique_ptr<TKQZRGameInfo> get_CntGameBySERSeq(const TKQGONETSERObject* seq);
// Personal score contest: seqid and round, then the games of rounds 1 to 3 (taken
// only when all three lists are there), each given the contest id and its round.
std::unique_ptr<TKQZRCntData_PSScrCnt> get_PSScrCntBySERSeq(const TKQGONETSERObject* seq);
// Pairing of two group branches with its games.
std::unique_ptr<TKQZRCntGroupPtInfo> get_CntGrpPtBySERSeq(const TKQGONETSERObject* seq);
// Group score contest: seqid, round, ctn_Isactive, then two lists of branch pairings
// (taken only when both are there).
std::unique_ptr<TKQZRCntData_GRPScrCnt> get_GRPScrCntBySERSeq(const TKQGONETSERObject* seq);
// Double-score contest: the contest id (of the contest and of its game), then the
// game's fields in contest-game order.
std::unique_ptr<TKQZRCntData_DBScrCnt> get_DBScrCntBySERSeq(const TKQGONETSERObject* seq);
// League pairing entry.
std::unique_ptr<TKQZRCntUsVsTableInfo> get_JSUsVsTableBySERSeq(const TKQGONETSERObject* seq);
// Personal-league sub-contest: nine contest fields, then its pairing entries.
std::unique_ptr<TKQZRContestInfo> get_PsJSSubCntBySERSeq(const TKQGONETSERObject* seq);
// Personal league: seqid, allinfo, stginfo, allover, then its sub-contests, each
// given the league's id as zrcnt_prntseqid.
std::unique_ptr<TKQZRCntData_PSJSCnt> get_PSJSCntBySERSeq(const TKQGONETSERObject* seq);
// The user's entry in a personal league, with its current pairing.
std::unique_ptr<TKQZRCntUserJSClrPtInfo> get_JSClrPtBySERSeq(const TKQGONETSERObject* seq);
// League group.
std::unique_ptr<TKQZRCntUntJSGrpInfo> get_JSGrpBySERSeq(const TKQGONETSERObject* seq);
// Group pairing entry.
std::unique_ptr<TKQZRCntGrpVsTableInfo> get_GrpVsTableBySERSeq(const TKQGONETSERObject* seq);
// Group-league sub-contest: nine contest fields, then its groups and its group
// pairings (taken only when both lists are there).
std::unique_ptr<TKQZRContestInfo> get_GrpJSSubCntBySERSeq(const TKQGONETSERObject* seq);
// Group league: as the personal league, with group-league sub-contests.
std::unique_ptr<TKQZRCntData_GrpJSCnt> get_GrpJSCntBySERSeq(const TKQGONETSERObject* seq);
// League user entry: id, nick, country, group, score, seqnum.
std::unique_ptr<TKQZRCsmCntUserInfo> get_JSUserBySERSeq(const TKQGONETSERObject* seq);
// Registration count.
std::unique_ptr<TZrCtRgsStsInfo> get_RgsStsBySERSeq(const TKQGONETSERObject* seq);

// Row of texts: the texts of every inner Sequence of Strings, as one flat list;
// an element that is no Sequence is skipped, a text that is no String ends it.
std::unique_ptr<TDbListStrPkg> get_StrPkgBySERSeq(const TKQGONETSERObject* seq);
// Custom-contest game: element 0 unread, zrgm_cntseqid, the contest-game fields,
// zrgm_vstbinfo. No record when the input is missing or any element fails.
std::unique_ptr<TKQZRGameInfo> get_CsmGameBySERSeq(const TKQGONETSERObject* seq);
// Custom pairing entry (with round and the players' countries).
std::unique_ptr<TKQZRCntUsVsTableInfo> get_CsmUsVsTableBySERSeq(const TKQGONETSERObject* seq);
// Custom-contest registrant.
std::unique_ptr<TKQZRCsmCntUserInfo> get_CsmUserBySERSeq(const TKQGONETSERObject* seq);
// Money put into a custom contest (an Integer amount).
std::unique_ptr<TKQZRCsmCntJnVntInfo> get_CsmJnVntBySERSeq(const TKQGONETSERObject* seq);
// Registration limit: its mark and its texts.
std::unique_ptr<TKQZRCsmCntRgsRstnInfo> get_CsmRgsRstnBySERSeq(const TKQGONETSERObject* seq);
// Reward row.
std::unique_ptr<TKQZRCsmCntRwdInfo> get_CsmRwdBySERSeq(const TKQGONETSERObject* seq);
// Reward table: its two flags and its rows (a row of a place already there replaces it).
std::unique_ptr<TKQZRCsmCntRwdMng> get_CsmRwdMngBySERSeq(const TKQGONETSERObject* seq);
// Custom-contest summary (20 fields).
std::unique_ptr<TKQZRContestInfo> get_CsmCntBySERSeq(const TKQGONETSERObject* seq);
// Custom contest in full (34 elements). Its money put in and its registrants are
// taken only when all 34 elements were read.
std::unique_ptr<TKQZRCsmCntClrInfo> get_CsmCntClrBySERSeq(const TKQGONETSERObject* seq);

// List fillers: one record a child appended to list, in order; children that are
// no Sequence or give no record are skipped. Nothing without input or list.
template <class R, std::unique_ptr<R> (*Conv)(const TKQGONETSERObject*)>
void KQ_AddListBySERSeq(const TKQGONETSERObject* seq, QList<R>* list)
{
    const TKQTrsBodyReader b(seq);
    if (!list || !b.isSequence())
        return;
    for (int i = 0; i < b.count(); ++i) {
        const TKQGONETSERObject* child = b.at(i);
        if (child && child->get_Type() == KQWireTag::Sequence) {
            if (std::unique_ptr<R> r = Conv(child))
                list->append(std::move(*r));
        }
    }
}
inline constexpr auto& add_CsmRgsRstnListBySERSeq = KQ_AddListBySERSeq<TKQZRCsmCntRgsRstnInfo, get_CsmRgsRstnBySERSeq>;
inline constexpr auto& add_CsmJnVntListBySERSeq = KQ_AddListBySERSeq<TKQZRCsmCntJnVntInfo, get_CsmJnVntBySERSeq>;
inline constexpr auto& add_CsmUserListBySERSeq = KQ_AddListBySERSeq<TKQZRCsmCntUserInfo, get_CsmUserBySERSeq>;
inline constexpr auto& add_CsmUsVsTableListBySERSeq =
    KQ_AddListBySERSeq<TKQZRCntUsVsTableInfo, get_CsmUsVsTableBySERSeq>;
inline constexpr auto& add_StrPkgListBySERSeq = KQ_AddListBySERSeq<TDbListStrPkg, get_StrPkgBySERSeq>;
inline constexpr auto& add_CsmCntListBySERSeq = KQ_AddListBySERSeq<TKQZRContestInfo, get_CsmCntBySERSeq>;
inline constexpr auto& add_CsmGameListBySERSeq = KQ_AddListBySERSeq<TKQZRGameInfo, get_CsmGameBySERSeq>;
