// The pieces the chess action entries are made of: readers of received values
// laid out by position, the sources that say where a handler parameter is read,
// and the senders of bodies built by hand.
//
// Received values: every read answers "missing" for a short body or a value of
// another kind, and a handler is called only when all its parameters are there.
// Records and lists are read whole: one bad entry drops the message.
#pragma once

#include "protocol/CKQChsTrsReceivers.h"
#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQTrsLayout.h"

#include <algorithm>
#include <array>

namespace KQChs {

// ---- Readers: T read from a Sequence at position k -------------------------

// Rd<T>::width is the number of positions T takes; read(s, k) reads it from
// position k of s; element(v) reads it as one entry of a list.
template <class T>
struct Rd;

template <class T>
struct ScalarRd {
    static constexpr int width = 1;
    static std::optional<T> element(const TKQGONETSERObject* v) { return TKQTrsBodyReader::as<T>(v); }
    static std::optional<T> read(const TKQTrsBodyReader& s, int k) { return element(s.at(k)); }
};
template <>
struct Rd<qint32> : ScalarRd<qint32> {};
template <>
struct Rd<QString> : ScalarRd<QString> {};
template <>
struct Rd<bool> : ScalarRd<bool> {};

// A String value taken as its raw bytes, unchanged.
template <>
struct Rd<QByteArray> {
    static constexpr int width = 1;
    static std::optional<QByteArray> element(const TKQGONETSERObject* v)
    {
        if (!v || v->get_Type() != KQWireTag::String)
            return std::nullopt;
        return static_cast<const TKQGONETSERStringObject*>(v)->get_Bytes();
    }
    static std::optional<QByteArray> read(const TKQTrsBodyReader& s, int k) { return element(s.at(k)); }
};

// A point: two Integers, X then Y.
template <>
struct Rd<QPoint> {
    static constexpr int width = 2;
    static std::optional<QPoint> read(const TKQTrsBodyReader& s, int k)
    {
        const auto x = s.get<qint32>(k);
        const auto y = s.get<qint32>(k + 1);
        if (!x || !y)
            return std::nullopt;
        return QPoint(*x, *y);
    }
};

// A record whose fields M are read one after another from position k on.
template <auto... M>
struct Fields {
    template <class C, class F>
    static C classOf(F C::*);
    using Rec = decltype(classOf(std::get<0>(std::tuple{M...})));

    static constexpr int width = (Rd<std::decay_t<decltype(std::declval<Rec&>().*M)>>::width + ...);

    static std::optional<Rec> read(const TKQTrsBodyReader& s, int k)
    {
        Rec r;
        bool ok = true;
        ((ok = ok && into(r.*M, s, k)), ...);
        return ok ? std::optional<Rec>(std::move(r)) : std::nullopt;
    }
    // A list entry: a Sequence holding the fields from its start.
    static std::optional<Rec> element(const TKQGONETSERObject* v) { return read(TKQTrsBodyReader(v), 0); }

private:
    template <class F>
    static bool into(F& field, const TKQTrsBodyReader& s, int& k)
    {
        auto v = Rd<F>::read(s, k);
        k += Rd<F>::width;
        if (v)
            field = std::move(*v);
        return v.has_value();
    }
};

// A game rule: the time group [time_base, time_step, time_sec] at k and the play
// group [game_type, regt_count, stone_col] at k + 1.
template <class R>
struct RuleRd {
    static constexpr int width = 2;
    static std::optional<R> read(const TKQTrsBodyReader& s, int k)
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
struct Rd<TKQCChsGameRuleInfo> : RuleRd<TKQCChsGameRuleInfo> {};
template <>
struct Rd<TKQIChsGameRuleInfo> : RuleRd<TKQIChsGameRuleInfo> {};

// A list: a Sequence with one entry per element, in order; an empty Sequence is
// an empty list.
template <class X>
struct Rd<QList<X>> {
    static constexpr int width = 1;
    static std::optional<QList<X>> element(const TKQGONETSERObject* v)
    {
        const TKQTrsBodyReader s(v);
        if (!s.isSequence())
            return std::nullopt;
        QList<X> out;
        out.reserve(s.count());
        for (int i = 0; i < s.count(); ++i) {
            auto e = Rd<X>::element(s.at(i));
            if (!e)
                return std::nullopt;
            out.append(std::move(*e));
        }
        return out;
    }
    static std::optional<QList<X>> read(const TKQTrsBodyReader& s, int k) { return element(s.at(k)); }
};

// Wire entries of the records, fields in wire order.
template <>
struct Rd<CSCCMovPs> : Fields<&CSCCMovPs::src_pos, &CSCCMovPs::dst_pos> {};
template <>
struct Rd<KQIC_MOVPOS> : Fields<&KQIC_MOVPOS::src_pos, &KQIC_MOVPOS::dst_pos, &KQIC_MOVPOS::pwn_chg> {};
template <>
struct Rd<KQCC_MARK> : Fields<&KQCC_MARK::mk_val, &KQCC_MARK::mk_pos> {};
template <>
struct Rd<KQIC_MARK> : Fields<&KQIC_MARK::mk_val, &KQIC_MARK::mk_pos> {};
template <>
struct Rd<CSCCStone> : Fields<&CSCCStone::c_pos, &CSCCStone::c_col, &CSCCStone::c_type> {};
template <>
struct Rd<KQIC_Stone> : Fields<&KQIC_Stone::c_pos, &KQIC_Stone::c_col, &KQIC_Stone::c_type> {};
// A diagram of a list: [I sdgm_stdidx, S sdgm_id, S sdgm_qpinfo, S sdgm_admkinfo, S sdgm_note].
template <>
struct Rd<TKQZerinSmcDgm> : Fields<&TKQZerinSmcDgm::sdgm_stdidx, &TKQZerinSmcDgm::sdgm_id,
                                       &TKQZerinSmcDgm::sdgm_qpinfo, &TKQZerinSmcDgm::sdgm_admkinfo,
                                       &TKQZerinSmcDgm::sdgm_note> {};
// A published diagram, which also names its poster.
using KQDgmWithUser = Fields<&TKQZerinSmcDgm::sdgm_stdidx, &TKQZerinSmcDgm::sdgm_id, &TKQZerinSmcDgm::sdgm_usid,
                               &TKQZerinSmcDgm::sdgm_qpinfo, &TKQZerinSmcDgm::sdgm_admkinfo,
                               &TKQZerinSmcDgm::sdgm_note>;

// The list records: the same layout for both games, field names by prefix P and
// first side FS; black comes before the first side in a virtual-game entry.
#define KQ_CHS_QPLIST_FIELDS(QP, VR, P, FS)                                                                     \
    template <>                                                                                             \
    struct Rd<QP> : Fields<&QP::P##_id, &QP::P##_dt, &QP::P##_##FS##userid, &QP::P##_##FS##nick,        \
                               &QP::P##_##FS##level, &QP::P##_bkuserid, &QP::P##_bknick, &QP::P##_bklevel,   \
                               &QP::P##_gmtype, &QP::P##_result> {};                                         \
    template <>                                                                                             \
    struct Rd<VR> : Fields<&VR::P##_id, &VR::P##_dt, &VR::P##_gmname, &VR::P##_bkname, &VR::P##_bklevel, \
                               &VR::P##_##FS##name, &VR::P##_##FS##level, &VR::P##_result> {}
KQ_CHS_QPLIST_FIELDS(KQCChsQPList_Info, KQCCVRGmQPList_Info, cchsqp, rd);
KQ_CHS_QPLIST_FIELDS(KQIChsQPList_Info, KQICVRGmQPList_Info, ichsqp, wt);
#undef KQ_CHS_QPLIST_FIELDS

template <>
struct Rd<KQCCSGFUN_Info>
    : Fields<&KQCCSGFUN_Info::qpun_id, &KQCCSGFUN_Info::qpun_usid, &KQCCSGFUN_Info::qpun_name,
               &KQCCSGFUN_Info::qpun_tpid, &KQCCSGFUN_Info::qpun_lktp, &KQCCSGFUN_Info::qpun_lkprice,
               &KQCCSGFUN_Info::qpun_updatime, &KQCCSGFUN_Info::qpun_langug> {};
template <>
struct Rd<KQCCVid_Info>
    : Fields<&KQCCVid_Info::vid_id, &KQCCVid_Info::vid_usid, &KQCCVid_Info::vid_name, &KQCCVid_Info::vid_tpid,
               &KQCCVid_Info::vid_lktp, &KQCCVid_Info::vid_lkprice, &KQCCVid_Info::vid_updatime,
               &KQCCVid_Info::vid_langug, &KQCCVid_Info::vid_tmlength> {};

// ---- Sources: where a handler parameter of type T is read -------------------

// Position K of the body.
template <int K>
struct At {
    template <class T>
    static std::optional<T> get(const TKQGONETSERObject* body) { return Rd<T>::read(TKQTrsBodyReader(body), K); }
};
// Position K of the Sequence at position I of the body.
template <int I, int K>
struct In {
    template <class T>
    static std::optional<T> get(const TKQGONETSERObject* body)
    {
        return Rd<T>::read(TKQTrsBodyReader(body).sub(I), K);
    }
};
// The body itself.
struct Whole {
    template <class T>
    static std::optional<T> get(const TKQGONETSERObject* body) { return Rd<T>::element(body); }
};
// A record laid out by L (a Fields) from position K of the body.
template <int K, class L>
struct Rec {
    template <class T>
    static std::optional<T> get(const TKQGONETSERObject* body) { return L::read(TKQTrsBodyReader(body), K); }
};
// True exactly when the Integer at position K is 0.
template <int K>
struct IsZero {
    template <class T>
    static std::optional<T> get(const TKQGONETSERObject* body)
    {
        const auto v = TKQTrsBodyReader(body).get<qint32>(K);
        return v ? std::optional<T>(*v == 0) : std::nullopt;
    }
};

// ---- Receiving ---------------------------------------------------------------

template <auto H, class... Src>
struct KQPicker {
    using Tr = KQRecv::TKQHandlerTraits<decltype(H)>;
    using Args = typename Tr::Args;
    static_assert(sizeof...(Src) == std::tuple_size_v<Args>, "one source a parameter");

    template <size_t... I>
    static qint32 run(const TKQTrsReceivers& r, const TKQGONETSERObject* body, std::index_sequence<I...>)
    {
        auto* rc = KQRecv::receiverOf<typename Tr::Receiver>(r);
        if (!rc)
            return KQ_TRS_HANDLED;
        const std::tuple<std::optional<std::tuple_element_t<I, Args>>...> v{
            Src::template get<std::tuple_element_t<I, Args>>(body)...};
        if (!(std::get<I>(v).has_value() && ...))
            return KQ_TRS_HANDLED;  // a missing or wrong-kind value: silent drop
        (rc->*H)(*std::get<I>(v)...);
        return KQ_TRS_HANDLED;
    }
};

// The handler's parameters read from the sources Src, one a parameter.
template <auto H, class... Src>
qint32 picked(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return KQPicker<H, Src...>::run(r, m.MSG_Body.get(), std::index_sequence_for<Src...>());
}

// The handler's parameters read one after another from position 0 of the body.
template <auto H>
struct KQInOrder {
    using Args = typename KQRecv::TKQHandlerTraits<decltype(H)>::Args;
    static constexpr size_t N = std::tuple_size_v<Args>;

    template <size_t... I>
    static constexpr std::array<int, N> positions(std::index_sequence<I...>)
    {
        const int w[] = {Rd<std::tuple_element_t<I, Args>>::width..., 0};
        std::array<int, N> pos{};
        int k = 0;
        for (size_t i = 0; i < N; ++i) {
            pos[i] = k;
            k += w[i];
        }
        return pos;
    }
    static constexpr std::array<int, N> pos = positions(std::make_index_sequence<N>());

    template <size_t... I>
    static qint32 run(const TKQTrsReceivers& r, const TKQGONETSERMessage& m, std::index_sequence<I...>)
    {
        return picked<H, At<pos[I]>...>(r, m);
    }
};
template <auto H>
qint32 inOrder(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return KQInOrder<H>::run(r, m, std::make_index_sequence<KQInOrder<H>::N>());
}

// Result 1001 (body unreadable) for a body of fewer than Min elements, else F.
template <int Min, TKQRecvFn F>
qint32 atLeast(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    if (TKQTrsBodyReader(m.MSG_Body.get()).count() < Min)
        return KQ_TRS_BODY_UNREADABLE;
    return F(r, m);
}

// One form of an overloaded receiving operation: Of<A...>::in(&R::name).
template <class... A>
struct Of {
    template <class C>
    static constexpr auto in(void (C::*f)(A...)) { return f; }
};

// ---- Sending -------------------------------------------------------------------

// Request bodies are laid out by KQSend::laid and KQSend::byCount (CKQTrsLayout.h).

}  // namespace KQChs
