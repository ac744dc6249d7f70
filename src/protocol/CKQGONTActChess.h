// What the chess action entries add to the layouts of CKQTrsLayout.h: the wire
// forms of the chess records and rules, and the choice of an overloaded handler.
// Records and lists are read whole: one bad entry drops the message.
#pragma once

#include "protocol/CKQChsTrsReceivers.h"
#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQTrsLayout.h"

#include <algorithm>

namespace KQLay {

// A game rule: the time group [time_base, time_step, time_sec] at k and the play
// group [game_type, regt_count, stone_col] at k + 1.
template <class R>
struct ChsRuleSpan
{
    static constexpr int width = 2;
    static std::optional<R> at(const TKQTrsBodyReader& s, int k)
    {
        const TKQTrsBodyReader tm = s.sub(k);
        const TKQTrsBodyReader pl = s.sub(k + 1);
        const std::optional<qint32> v[6] = {tm.get<qint32>(0), tm.get<qint32>(1), tm.get<qint32>(2),
                                            pl.get<qint32>(0), pl.get<qint32>(1), pl.get<qint32>(2)};
        if (!std::all_of(std::begin(v), std::end(v), [](const auto& x) { return x.has_value(); }))
            return std::nullopt;
        R r;
        r.time_base = *v[0];
        r.time_step = *v[1];
        r.time_sec = *v[2];
        r.game_type = *v[3];
        r.regt_count = *v[4];
        r.stone_col = *v[5];
        return r;
    }
};
template <>
struct Span<TKQCChsGameRuleInfo> : ChsRuleSpan<TKQCChsGameRuleInfo>
{};
template <>
struct Span<TKQIChsGameRuleInfo> : ChsRuleSpan<TKQIChsGameRuleInfo>
{};

// Wire entries of the records, fields in wire order (a point takes two places).
template <>
struct Read<CSCCMovPs> : Record<CSCCMovPs, F<&CSCCMovPs::src_pos, 0>, F<&CSCCMovPs::dst_pos, 2>>
{};
template <>
struct Read<KQIC_MOVPOS>
    : Record<KQIC_MOVPOS, F<&KQIC_MOVPOS::src_pos, 0>, F<&KQIC_MOVPOS::dst_pos, 2>, F<&KQIC_MOVPOS::pwn_chg, 4>>
{};
template <>
struct Read<KQCC_MARK> : Record<KQCC_MARK, F<&KQCC_MARK::mk_val, 0>, F<&KQCC_MARK::mk_pos, 1>>
{};
template <>
struct Read<KQIC_MARK> : Record<KQIC_MARK, F<&KQIC_MARK::mk_val, 0>, F<&KQIC_MARK::mk_pos, 1>>
{};
template <>
struct Read<CSCCStone> : Record<CSCCStone, F<&CSCCStone::c_pos, 0>, F<&CSCCStone::c_col, 2>, F<&CSCCStone::c_type, 3>>
{};
template <>
struct Read<KQIC_Stone>
    : Record<KQIC_Stone, F<&KQIC_Stone::c_pos, 0>, F<&KQIC_Stone::c_col, 2>, F<&KQIC_Stone::c_type, 3>>
{};

// The list records: the same layout for both games (the first side red or white);
// black comes before the first side in a virtual-game entry.
template <>
struct Read<KQCChsQPList_Info>
    : Record<KQCChsQPList_Info, F<&KQCChsQPList_Info::cchsqp_id, 0>, F<&KQCChsQPList_Info::cchsqp_dt, 1>,
             F<&KQCChsQPList_Info::cchsqp_rduserid, 2>, F<&KQCChsQPList_Info::cchsqp_rdnick, 3>,
             F<&KQCChsQPList_Info::cchsqp_rdlevel, 4>, F<&KQCChsQPList_Info::cchsqp_bkuserid, 5>,
             F<&KQCChsQPList_Info::cchsqp_bknick, 6>, F<&KQCChsQPList_Info::cchsqp_bklevel, 7>,
             F<&KQCChsQPList_Info::cchsqp_gmtype, 8>, F<&KQCChsQPList_Info::cchsqp_result, 9>>
{};
template <>
struct Read<KQCCVRGmQPList_Info>
    : Record<KQCCVRGmQPList_Info, F<&KQCCVRGmQPList_Info::cchsqp_id, 0>, F<&KQCCVRGmQPList_Info::cchsqp_dt, 1>,
             F<&KQCCVRGmQPList_Info::cchsqp_gmname, 2>, F<&KQCCVRGmQPList_Info::cchsqp_bkname, 3>,
             F<&KQCCVRGmQPList_Info::cchsqp_bklevel, 4>, F<&KQCCVRGmQPList_Info::cchsqp_rdname, 5>,
             F<&KQCCVRGmQPList_Info::cchsqp_rdlevel, 6>, F<&KQCCVRGmQPList_Info::cchsqp_result, 7>>
{};
template <>
struct Read<KQIChsQPList_Info>
    : Record<KQIChsQPList_Info, F<&KQIChsQPList_Info::ichsqp_id, 0>, F<&KQIChsQPList_Info::ichsqp_dt, 1>,
             F<&KQIChsQPList_Info::ichsqp_wtuserid, 2>, F<&KQIChsQPList_Info::ichsqp_wtnick, 3>,
             F<&KQIChsQPList_Info::ichsqp_wtlevel, 4>, F<&KQIChsQPList_Info::ichsqp_bkuserid, 5>,
             F<&KQIChsQPList_Info::ichsqp_bknick, 6>, F<&KQIChsQPList_Info::ichsqp_bklevel, 7>,
             F<&KQIChsQPList_Info::ichsqp_gmtype, 8>, F<&KQIChsQPList_Info::ichsqp_result, 9>>
{};
template <>
struct Read<KQICVRGmQPList_Info>
    : Record<KQICVRGmQPList_Info, F<&KQICVRGmQPList_Info::ichsqp_id, 0>, F<&KQICVRGmQPList_Info::ichsqp_dt, 1>,
             F<&KQICVRGmQPList_Info::ichsqp_gmname, 2>, F<&KQICVRGmQPList_Info::ichsqp_bkname, 3>,
             F<&KQICVRGmQPList_Info::ichsqp_bklevel, 4>, F<&KQICVRGmQPList_Info::ichsqp_wtname, 5>,
             F<&KQICVRGmQPList_Info::ichsqp_wtlevel, 6>, F<&KQICVRGmQPList_Info::ichsqp_result, 7>>
{};

template <>
struct Read<KQCCSGFUN_Info> : Record<KQCCSGFUN_Info, F<&KQCCSGFUN_Info::qpun_id, 0>, F<&KQCCSGFUN_Info::qpun_usid, 1>,
                                     F<&KQCCSGFUN_Info::qpun_name, 2>, F<&KQCCSGFUN_Info::qpun_tpid, 3>,
                                     F<&KQCCSGFUN_Info::qpun_lktp, 4>, F<&KQCCSGFUN_Info::qpun_lkprice, 5>,
                                     F<&KQCCSGFUN_Info::qpun_updatime, 6>, F<&KQCCSGFUN_Info::qpun_langug, 7>>
{};
template <>
struct Read<KQCCVid_Info>
    : Record<KQCCVid_Info, F<&KQCCVid_Info::vid_id, 0>, F<&KQCCVid_Info::vid_usid, 1>, F<&KQCCVid_Info::vid_name, 2>,
             F<&KQCCVid_Info::vid_tpid, 3>, F<&KQCCVid_Info::vid_lktp, 4>, F<&KQCCVid_Info::vid_lkprice, 5>,
             F<&KQCCVid_Info::vid_updatime, 6>, F<&KQCCVid_Info::vid_langug, 7>, F<&KQCCVid_Info::vid_tmlength, 8>>
{};

} // namespace KQLay

namespace KQChs {

// A published diagram, which also names its poster: from element 1 of the body on.
using KQDgmWithUser =
    KQLay::Record<TKQZerinSmcDgm, KQLay::F<&TKQZerinSmcDgm::sdgm_stdidx, 1>, KQLay::F<&TKQZerinSmcDgm::sdgm_id, 2>,
                  KQLay::F<&TKQZerinSmcDgm::sdgm_usid, 3>, KQLay::F<&TKQZerinSmcDgm::sdgm_qpinfo, 4>,
                  KQLay::F<&TKQZerinSmcDgm::sdgm_admkinfo, 5>, KQLay::F<&TKQZerinSmcDgm::sdgm_note, 6>>;

// ---- Sending -------------------------------------------------------------------

// Request bodies are laid out by KQSend::req and KQSend::alt (CKQGONETActionEntry.h).

} // namespace KQChs
