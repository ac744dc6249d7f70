// Body layouts of the Go game, hall and room actions, written as data.
//
// Receiving: KQLay::recv<Handler, P...> reads handler parameter i at the place P_i
// names (At<i, j, ...>: element j of the Sequence at element i; Body: the body
// itself) with the reader of the parameter's type, or takes a constant (Val<v>),
// or reads with a reader of its own (Use<Reader, i, ...>). A few types take several
// elements in a row from their place on (a point: X then Y). Without places the
// parameters are the body's elements in order, each after the ones its forerunner
// takes. The handler is called only when every value is there; otherwise nothing
// is called (silent drop). KQLay::recvGuarded<Handler, G, P...> is the same with a
// count test and results written in the guard G.
//
// Sending: a layout text per request form (see TKQSendForm).
#pragma once

#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQGONETTransActionTables.h"
#include "protocol/CKQTrsConverters.h"

#include <QChar>
#include <QPoint>
#include <QStringList>
#include <array>
#include <climits>
#include <cstddef>

namespace KQLay {

// The receivers, as the entry tables name them.
using Main = TKQMainFormHandlers;
using Gnrl = TKQGnrlTrsReceiver;
using Go = TKQGoTrsReceiver;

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

// ---- places -----------------------------------------------------------------

template <int... I>
struct At
{
    static const TKQGONETSERObject* find(const TKQGONETSERObject* body)
    {
        const TKQGONETSERObject* v = body;
        ((v = TKQTrsBodyReader(v).at(I)), ...);
        return v;
    }
};
using Body = At<>;

// ---- readers: Read<T>::from(value) gives a T or nothing -----------------------

template <class T>
struct Read
{
    static std::optional<T> from(const TKQGONETSERObject* v) { return TKQTrsBodyReader::as<T>(v); }
};

// One character: the first of a String; an empty text has none.
template <>
struct Read<QChar>
{
    static std::optional<QChar> from(const TKQGONETSERObject* v);
};

// The undecoded payload of a String value.
template <>
struct Read<QByteArray>
{
    static std::optional<QByteArray> from(const TKQGONETSERObject* v);
};

// A list: one entry a child of a Sequence; nothing when any child cannot be read.
template <class E>
struct Read<QList<E>>
{
    static std::optional<QList<E>> from(const TKQGONETSERObject* v)
    {
        const TKQTrsBodyReader b(v);
        if (!b.isSequence())
            return std::nullopt;
        QList<E> out;
        out.reserve(b.count());
        for (int i = 0; i < b.count(); ++i) {
            auto e = Read<E>::from(b.at(i));
            if (!e)
                return std::nullopt;
            out.append(std::move(*e));
        }
        return out;
    }
};

// How a T standing at position k of a Sequence is read: most take the one element
// there; a few take width elements in a row.
template <class T>
struct Span
{
    static constexpr int width = 1;
    static std::optional<T> at(const TKQTrsBodyReader& s, int k) { return Read<T>::from(s.at(k)); }
};

// A point: two Integers in a row, X then Y.
template <>
struct Span<QPoint>
{
    static constexpr int width = 2;
    static std::optional<QPoint> at(const TKQTrsBodyReader& s, int k)
    {
        const auto x = s.get<qint32>(k);
        const auto y = s.get<qint32>(k + 1);
        if (!x || !y)
            return std::nullopt;
        return QPoint(*x, *y);
    }
};

// A T at a place: the body itself for At<>, else what stands at the last index
// of the Sequence the other indexes lead to.
template <class T, int... I>
std::optional<T> readAt(const TKQGONETSERObject* body)
{
    if constexpr (sizeof...(I) == 0) {
        return Read<T>::from(body);
    } else {
        constexpr int path[] = {I...};
        const TKQGONETSERObject* v = body;
        for (size_t n = 0; n + 1 < sizeof...(I); ++n)
            v = TKQTrsBodyReader(v).at(path[n]);
        return Span<T>::at(TKQTrsBodyReader(v), path[sizeof...(I) - 1]);
    }
}

// A record field filled from the value at a place of the record's Sequence.
template <auto Member, int... Path>
struct F;
template <class T, class M, M T::*Member, int... Path>
struct F<Member, Path...>
{
    using Record = T;
    static bool fill(T& rec, const TKQGONETSERObject* seq)
    {
        auto v = readAt<M, Path...>(seq);
        if (v)
            rec.*Member = std::move(*v);
        return v.has_value();
    }
};

// A record made with its default constructor, then the listed fields set; nothing
// when a field's value is missing or of another kind.
template <class T, class... Fields>
struct Record
{
    static std::optional<T> from(const TKQGONETSERObject* seq)
    {
        if (!TKQTrsBodyReader(seq).isSequence())
            return std::nullopt;
        T rec{};
        if (!(Fields::fill(rec, seq) && ...))
            return std::nullopt;
        return rec;
    }
};

// A record by a converter of its kind (converters fill what they can read); nothing
// when the value is no Sequence or the converter gives no record.
template <class T, std::unique_ptr<T> (*Convert)(const TKQGONETSERObject*)>
struct Converted
{
    static std::optional<T> from(const TKQGONETSERObject* seq)
    {
        if (!TKQTrsBodyReader(seq).isSequence())
            return std::nullopt;
        std::unique_ptr<T> r = Convert(seq);
        if (!r)
            return std::nullopt;
        return std::optional<T>(std::move(*r));
    }
};

// A Sequence of records by Convert, one a child. A child that gives no record is
// left out, or with EveryChild makes the whole list unreadable.
template <class T, std::unique_ptr<T> (*Convert)(const TKQGONETSERObject*), bool EveryChild>
std::optional<QList<T>> convertedList(const TKQGONETSERObject* v)
{
    const TKQTrsBodyReader b(v);
    if (!b.isSequence())
        return std::nullopt;
    QList<T> out;
    for (int i = 0; i < b.count(); ++i) {
        std::optional<T> r = Converted<T, Convert>::from(b.at(i));
        if (r)
            out.append(std::move(*r));
        else if (EveryChild)
            return std::nullopt;
    }
    return out;
}
template <class T, std::unique_ptr<T> (*Convert)(const TKQGONETSERObject*)>
struct List
{
    static std::optional<QList<T>> from(const TKQGONETSERObject* v) { return convertedList<T, Convert, false>(v); }
};
template <class T, std::unique_ptr<T> (*Convert)(const TKQGONETSERObject*)>
struct ListAll
{
    static std::optional<QList<T>> from(const TKQGONETSERObject* v) { return convertedList<T, Convert, true>(v); }
};

// An Integer that may be left out: Default when missing or of another kind.
template <qint32 Default>
struct IntOr
{
    static std::optional<qint32> from(const TKQGONETSERObject* v)
    {
        return TKQTrsBodyReader::as<qint32>(v).value_or(Default);
    }
};
// A Sequence of Strings read up to its first element that is no String.
struct StrsCut
{
    static std::optional<QStringList> from(const TKQGONETSERObject* v);
};
// An element that is not read: an empty text, whatever is there.
struct Unread
{
    static std::optional<QString> from(const TKQGONETSERObject*) { return QString(); }
};

// The usual wire forms of the records of these families.
using StoneRec = Record<TKQGoStone, F<&TKQGoStone::st_color, 0>, F<&TKQGoStone::pos_x, 1>, F<&TKQGoStone::pos_y, 2>>;
using MarkRec = Record<Stone_Mark, F<&Stone_Mark::adchr, 0>, F<&Stone_Mark::x, 1>, F<&Stone_Mark::y, 2>>;
// Arrangement [I roomid, [time group], [play group]]: the eleven travelling fields.
using RuleRec = Record<TKQGOGameRuleInfo, F<&TKQGOGameRuleInfo::time_base, 1, 0>, F<&TKQGOGameRuleInfo::time_sec, 1, 1>,
                       F<&TKQGOGameRuleInfo::time_count, 1, 2>, F<&TKQGOGameRuleInfo::game_type, 2, 0>,
                       F<&TKQGOGameRuleInfo::game_rule, 2, 1>, F<&TKQGOGameRuleInfo::game_road, 2, 2>,
                       F<&TKQGOGameRuleInfo::yield_count, 2, 3>, F<&TKQGOGameRuleInfo::regt_count, 2, 4>,
                       F<&TKQGOGameRuleInfo::orbit_judge, 2, 5>, F<&TKQGOGameRuleInfo::white_yield, 2, 6>,
                       F<&TKQGOGameRuleInfo::stone_col, 2, 7>>;
// Diagram of a list [I sdgm_stdidx, S sdgm_id, S sdgm_qpinfo, S sdgm_admkinfo, S sdgm_note].
using DiagramRec =
    Record<TKQZerinSmcDgm, F<&TKQZerinSmcDgm::sdgm_stdidx, 0>, F<&TKQZerinSmcDgm::sdgm_id, 1>,
           F<&TKQZerinSmcDgm::sdgm_qpinfo, 2>, F<&TKQZerinSmcDgm::sdgm_admkinfo, 3>, F<&TKQZerinSmcDgm::sdgm_note, 4>>;

template <>
struct Read<TKQGoStone> : StoneRec
{};
template <>
struct Read<Stone_Mark> : MarkRec
{};
template <>
struct Read<TKQGOGameRuleInfo> : RuleRec
{};
template <>
struct Read<TKQZerinSmcDgm> : DiagramRec
{};
template <>
struct Read<TKQGoUserInfo> : Converted<TKQGoUserInfo, &get_UserInfoBySERSeq>
{};
template <>
struct Read<TKQGoRoomInfo> : Converted<TKQGoRoomInfo, &get_RoomInfoBySERSeq>
{};

// Records of the user card, the settings and the record lists.
// [I uspos_roomid, I uspos_chesstype, I uspos_roomtype, I uspos_actn]
template <>
struct Read<UserPos_Info>
    : Record<UserPos_Info, F<&UserPos_Info::uspos_roomid, 0>, F<&UserPos_Info::uspos_chesstype, 1>,
             F<&UserPos_Info::uspos_roomtype, 2>, F<&UserPos_Info::uspos_actn, 3>>
{};

// The nine Booleans in field order.
template <>
struct Read<USER_SETTING>
    : Record<USER_SETTING, F<&USER_SETTING::IS_RCGMINVAT, 0>, F<&USER_SETTING::IS_RCCCHSGMINVAT, 1>,
             F<&USER_SETTING::IS_RCICHSGMINVAT, 2>, F<&USER_SETTING::IS_RCRMINVAT, 3>,
             F<&USER_SETTING::IS_RCRMINVAT_CCHS, 4>, F<&USER_SETTING::IS_RCRMINVAT_ICHS, 5>,
             F<&USER_SETTING::IS_DRTRDMSG, 6>, F<&USER_SETTING::IS_RCBETMSG, 7>, F<&USER_SETTING::IS_ACGRPCT, 8>>
{};

// [S sgf_id, S sgf_dt, S sgf_wtuserid, S sgf_wtnick, I sgf_wtlevel, S sgf_bkuserid,
//  S sgf_bknick, I sgf_bklevel, I sgf_gmtype, I sgf_gmmode, S sgf_result, I sgf_count, I sgf_gmrule]
template <>
struct Read<KQGoSGF_Info>
    : Record<KQGoSGF_Info, F<&KQGoSGF_Info::sgf_id, 0>, F<&KQGoSGF_Info::sgf_dt, 1>, F<&KQGoSGF_Info::sgf_wtuserid, 2>,
             F<&KQGoSGF_Info::sgf_wtnick, 3>, F<&KQGoSGF_Info::sgf_wtlevel, 4>, F<&KQGoSGF_Info::sgf_bkuserid, 5>,
             F<&KQGoSGF_Info::sgf_bknick, 6>, F<&KQGoSGF_Info::sgf_bklevel, 7>, F<&KQGoSGF_Info::sgf_gmtype, 8>,
             F<&KQGoSGF_Info::sgf_gmmode, 9>, F<&KQGoSGF_Info::sgf_result, 10>, F<&KQGoSGF_Info::sgf_count, 11>,
             F<&KQGoSGF_Info::sgf_gmrule, 12>>
{};

// [S id, S usid, S name, S tpid, I lktp, I lkprice, S updatime, S langug]
template <>
struct Read<KQGoSGFUN_Info> : Record<KQGoSGFUN_Info, F<&KQGoSGFUN_Info::sgfun_id, 0>, F<&KQGoSGFUN_Info::sgfun_usid, 1>,
                                     F<&KQGoSGFUN_Info::sgfun_name, 2>, F<&KQGoSGFUN_Info::sgfun_tpid, 3>,
                                     F<&KQGoSGFUN_Info::sgfun_lktp, 4>, F<&KQGoSGFUN_Info::sgfun_lkprice, 5>,
                                     F<&KQGoSGFUN_Info::sgfun_updatime, 6>, F<&KQGoSGFUN_Info::sgfun_langug, 7>>
{};

// The same with the length last: [..., S langug, I tmlength]
template <>
struct Read<KQGoVid_Info>
    : Record<KQGoVid_Info, F<&KQGoVid_Info::govid_id, 0>, F<&KQGoVid_Info::govid_usid, 1>,
             F<&KQGoVid_Info::govid_name, 2>, F<&KQGoVid_Info::govid_tpid, 3>, F<&KQGoVid_Info::govid_lktp, 4>,
             F<&KQGoVid_Info::govid_lkprice, 5>, F<&KQGoVid_Info::govid_updatime, 6>, F<&KQGoVid_Info::govid_langug, 7>,
             F<&KQGoVid_Info::govid_tmlength, 8>>
{};

// ---- receiving ----------------------------------------------------------------

// A constant in place of a read value.
template <auto V>
struct Val
{};
// A value read with Reader at a place.
template <class Reader, int... Path>
struct Use
{};

template <class T, class P>
struct Take;
template <class T, int... I>
struct Take<T, At<I...>>
{
    static std::optional<T> from(const TKQGONETSERObject* body) { return readAt<T, I...>(body); }
};
// True exactly when the Integer there is 0.
struct IsZero
{
    static std::optional<bool> from(const TKQGONETSERObject* v)
    {
        const auto n = TKQTrsBodyReader::as<qint32>(v);
        return n ? std::optional<bool>(*n == 0) : std::nullopt;
    }
};
// An Integer, or 0 where the message ends before it.
struct IntOrZero
{
    static std::optional<qint32> from(const TKQGONETSERObject* v)
    {
        return v ? TKQTrsBodyReader::as<qint32>(v) : std::optional<qint32>(0);
    }
};
template <class T, auto V>
struct Take<T, Val<V>>
{
    static std::optional<T> from(const TKQGONETSERObject*) { return T(V); }
};
template <class T, class Reader, int... I>
struct Take<T, Use<Reader, I...>>
{
    static std::optional<T> from(const TKQGONETSERObject* body) { return Reader::from(At<I...>::find(body)); }
};

// Count test before reading: a Sequence body shorter than minCount gives shortResult;
// a value that cannot be read gives failResult.
struct Guard
{
    int minCount = 0;
    qint32 shortResult = KQ_TRS_HANDLED;
    qint32 failResult = KQ_TRS_HANDLED;
};
// A value that cannot be read gives 1001.
constexpr Guard failUnreadable{0, KQ_TRS_HANDLED, KQ_TRS_BODY_UNREADABLE};
// Fewer than n elements are dropped, as a value that cannot be read is.
constexpr Guard dropBelow(int n)
{
    return {n, KQ_TRS_HANDLED, KQ_TRS_HANDLED};
}
// Fewer than n elements give 1001; a value that cannot be read is dropped.
constexpr Guard needElements(int n)
{
    return {n, KQ_TRS_BODY_UNREADABLE, KQ_TRS_HANDLED};
}
// Fewer than n elements give 1001, and so does a value that cannot be read.
constexpr Guard needUnreadable(int n)
{
    return {n, KQ_TRS_BODY_UNREADABLE, KQ_TRS_BODY_UNREADABLE};
}

template <auto Handler, class... P>
struct Call
{
    using Tr = KQRecv::TKQHandlerTraits<decltype(Handler)>;
    using Args = typename Tr::Args;

    // Positions of the parameters read in order: each after what the one before takes.
    template <size_t... I>
    static constexpr std::array<int, sizeof...(I)> inOrder(std::index_sequence<I...>)
    {
        const int width[] = {Span<std::tuple_element_t<I, Args>>::width..., 0};
        std::array<int, sizeof...(I)> pos{};
        int k = 0;
        for (size_t i = 0; i < sizeof...(I); ++i) {
            pos[i] = k;
            k += width[i];
        }
        return pos;
    }
    static constexpr auto pos = inOrder(std::make_index_sequence<std::tuple_size_v<Args>>());

    template <size_t... I>
    static bool run(typename Tr::Receiver* rc, const TKQGONETSERObject* body, std::index_sequence<I...>)
    {
        if constexpr (sizeof...(P) == 0) {
            return run2<At<pos[I]>...>(rc, body, std::index_sequence<I...>());
        } else {
            static_assert(sizeof...(P) == sizeof...(I), "one place a parameter");
            return run2<P...>(rc, body, std::index_sequence<I...>());
        }
    }

    template <class... Q, size_t... I>
    static bool run2(typename Tr::Receiver* rc, [[maybe_unused]] const TKQGONETSERObject* body,
                     std::index_sequence<I...>)
    {
        const std::tuple<std::optional<std::tuple_element_t<I, Args>>...> v{
            Take<std::tuple_element_t<I, Args>, Q>::from(body)...};
        if (!(std::get<I>(v).has_value() && ...))
            return false;
        Tr::template call<Handler>(rc, *std::get<I>(v)...);
        return true;
    }
};

template <auto Handler, Guard G, class... P>
qint32 recvGuarded(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    using C = Call<Handler, P...>;
    const TKQGONETSERObject* body = m.MSG_Body.get();
    if (G.minCount > 0 && TKQTrsBodyReader(body).count() < G.minCount)
        return G.shortResult;
    auto* rc = KQRecv::receiverOf<typename C::Tr::Receiver>(r);
    if (!rc)
        return KQ_TRS_HANDLED;
    const bool called = C::run(rc, body, std::make_index_sequence<std::tuple_size_v<typename C::Args>>());
    return called ? KQ_TRS_HANDLED : G.failResult;
}

template <auto Handler, class... P>
qint32 recv(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return recvGuarded<Handler, Guard{}, P...>(r, m);
}

// [I room, [I colour, I x, I y]] (or [I room, [S mark, I x, I y]]) handed on as room, x,
// y, then the colour (or the mark's first character).
template <auto Handler>
constexpr TKQRecvFn roomPointLast = &recv<Handler, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>;

// One handling per (message type, operation) for a class that serves several pairs;
// KQ_ANY_TYPE matches every type. Other pairs: result 0.
template <qint32 Type, qint32 Op, TKQRecvFn Fn>
struct On
{};

template <class... Ons>
struct ByOp;
template <qint32... T, qint32... O, TKQRecvFn... Fn>
struct ByOp<On<T, O, Fn>...>
{
    static qint32 run(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
    {
        const qint32 type = m.get_Type();
        const qint32 op = m.get_Head_Operation();
        qint32 result = KQ_TRS_HANDLED;
        (void)(((T == KQ_ANY_TYPE || T == type) && O == op && ((result = Fn(r, m)), true)) || ...);
        return result;
    }
};

template <class... Ons>
qint32 byOp(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return ByOp<Ons...>::run(r, m);
}

} // namespace KQLay
