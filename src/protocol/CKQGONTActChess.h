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

// The list records: the same layout for both games, field names by prefix P and
// first side FS; black comes before the first side in a virtual-game entry.
#define KQ_CHS_QPLIST_FIELDS(QP, VR, P, FS)                                                                            \
    template <>                                                                                                        \
    struct Read<QP>                                                                                                    \
        : Record<QP, F<&QP::P##_id, 0>, F<&QP::P##_dt, 1>, F<&QP::P##_##FS##userid, 2>, F<&QP::P##_##FS##nick, 3>,     \
                 F<&QP::P##_##FS##level, 4>, F<&QP::P##_bkuserid, 5>, F<&QP::P##_bknick, 6>, F<&QP::P##_bklevel, 7>,   \
                 F<&QP::P##_gmtype, 8>, F<&QP::P##_result, 9>>                                                         \
    {};                                                                                                                \
    template <>                                                                                                        \
    struct Read<VR>                                                                                                    \
        : Record<VR, F<&VR::P##_id, 0>, F<&VR::P##_dt, 1>, F<&VR::P##_gmname, 2>, F<&VR::P##_bkname, 3>,               \
                 F<&VR::P##_bklevel, 4>, F<&VR::P##_##FS##name, 5>, F<&VR::P##_##FS##level, 6>, F<&VR::P##_result, 7>> \
    {}
KQ_CHS_QPLIST_FIELDS(KQCChsQPList_Info, KQCCVRGmQPList_Info, cchsqp, rd);
KQ_CHS_QPLIST_FIELDS(KQIChsQPList_Info, KQICVRGmQPList_Info, ichsqp, wt);
#undef KQ_CHS_QPLIST_FIELDS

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

// One form of an overloaded receiving operation: Of<A...>::in(&R::name).
template <class... A>
struct Of
{
    template <class C>
    static constexpr auto in(void (C::*f)(A...))
    {
        return f;
    }
};

// ---- Sending -------------------------------------------------------------------

// Request bodies are laid out by KQSend::req and KQSend::alt (CKQGONETActionEntry.h).

} // namespace KQChs
