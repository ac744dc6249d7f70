// Records that a receiving operation takes in place of a long list of values, and
// lists of types.
//
// A record is a plain struct whose fields come from a list X(type, name):
//
//   #define KQ_GO_SEAT_FIELDS(X) X(qint32, roomid) X(QString, bknick) ...
//   struct SeatState
//   {
//       KQ_TRS_RECORD(KQ_GO_SEAT_FIELDS)
//   };
//
// It is made in field order ({roomid, bknick, ...}), binds in field order
// (auto& [roomid, bknick, ...] = st), names its field types as Fields (the decoders
// read one value a field, as they would read one a parameter) and hands each field
// in order to forEachField(f).
#pragma once

#include <tuple>
#include <type_traits>

// A list of types; lists join with +.
template <class... T>
struct TKQTypeList
{
    using Tuple = std::tuple<T...>;
    using Pointers = std::tuple<T*...>;
    template <class... U>
    constexpr TKQTypeList<T..., U...> operator+(TKQTypeList<U...>) const
    {
        return {};
    }
};

#define KQ_TRS_RECORD_FIELD(type, name) type name{};
#define KQ_TRS_RECORD_TYPE(type, name) +TKQTypeList<type>()
#define KQ_TRS_RECORD_VISIT(type, name) f(name);
#define KQ_TRS_RECORD(list)                                                                                            \
    list(KQ_TRS_RECORD_FIELD) using Fields = decltype(TKQTypeList<>() list(KQ_TRS_RECORD_TYPE))::Tuple;                \
    template <class Fn>                                                                                                \
    void forEachField(Fn&& f) const                                                                                    \
    {                                                                                                                  \
        list(KQ_TRS_RECORD_VISIT)                                                                                      \
    }

// A type made by KQ_TRS_RECORD.
template <class R>
concept KQTrsRecord = requires
{
    typename R::Fields;
}
&&std::is_aggregate_v<R>;
