#include "protocol/CKQTrsConverters.h"

#include "protocol/CKQTrsBodyReader.h"

#include <type_traits>
#include <variant>

namespace {

// One field of a record read from the element at its position.
template <class R>
using TKQField = std::variant<qint32 R::*, QString R::*, bool R::*, TKQGoRoomInfo::Type R::*>;

// Reads the fields in order; gives how many were read before the first failure.
template <class R>
int readFields(const TKQTrsBodyReader& b, R& rec, std::initializer_list<TKQField<R>> fields)
{
    int i = 0;
    for (const TKQField<R>& f : fields) {
        const bool ok = std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(rec.*member)>;
                if constexpr (std::is_enum_v<T>) {
                    // An enumerated field takes the wire's number as it is.
                    const std::optional<std::underlying_type_t<T>> v = b.get<std::underlying_type_t<T>>(i);
                    if (v)
                        rec.*member = T(*v);
                    return v.has_value();
                } else {
                    const std::optional<T> v = b.get<T>(i);
                    if (v)
                        rec.*member = *v;
                    return v.has_value();
                }
            },
            f);
        if (!ok)
            break;
        ++i;
    }
    return i;
}

} // namespace

std::unique_ptr<TKQGoRoomInfo> get_RoomInfoBySERSeq(const TKQGONETSERObject* seq)
{
    using R = TKQGoRoomInfo;
    auto rec = std::make_unique<R>();
    readFields<R>(TKQTrsBodyReader(seq), *rec,
                  {&R::room_num, &R::room_type, &R::room_users, &R::chess_type, &R::room_bknickname, &R::room_bklevel,
                   &R::room_bkorgid, &R::room_wtnickname, &R::room_wtlevel, &R::room_wtorgid, &R::room_status,
                   &R::room_msg, &R::is_lock, &R::is_sound, &R::is_bet, &R::room_zrcnt_gmid, &R::is_delpreang});
    return rec;
}

std::unique_ptr<TKQGoUserInfo> get_UserInfoBySERSeq(const TKQGONETSERObject* seq)
{
    using R = TKQGoUserInfo;
    auto rec = std::make_unique<R>();
    const TKQTrsBodyReader b(seq);
    const int read = readFields<R>(
        b, *rec,
        {&R::user_id,       &R::user_nickname,  &R::user_level,    &R::user_wins,         &R::user_fails,
         &R::is_invated,    &R::us_cchs_level,  &R::us_cchs_wins,  &R::us_cchs_fails,     &R::us_cchs_isinvated,
         &R::us_ichs_level, &R::us_ichs_wins,   &R::us_ichs_fails, &R::us_ichs_isinvated, &R::user_act,
         &R::user_typestr,  &R::user_countryid, &R::user_orgid,    &R::user_ip,           &R::user_faceid,
         &R::user_sex,      &R::usScore_IsIni,  &R::usScore_GO,    &R::usScore_CC,        &R::usScore_IC});
    constexpr int kRequired = 25;
    if (read == kRequired)
        rec->us_acptgrpct = b.get<bool>(kRequired).value_or(true);
    return rec;
}

std::unique_ptr<TKQZerinGmTmMng> get_GmTmBySERSeq(const TKQGONETSERObject* seq)
{
    using R = TKQZerinGmTmMng;
    auto rec = std::make_unique<R>();
    readFields<R>(TKQTrsBodyReader(seq), *rec, {&R::tm_all, &R::tm_stp, &R::tm_scnd, &R::tm_scount});
    return rec;
}

void get_StrListBySERSeq(const TKQGONETSERObject* seq, QStringList* strlist)
{
    if (!seq || !strlist)
        return;
    strlist->clear();
    const TKQTrsBodyReader b(seq);
    for (int i = 0; i < b.count(); ++i) {
        const std::optional<QString> s = b.get<QString>(i);
        if (!s)
            break;
        strlist->append(*s);
    }
}

std::unique_ptr<TKQGONETSERSequenceObject> crt_SERSeqByStrList(const QStringList& strlist)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    seq->the_value.reserve(size_t(strlist.size()));
    for (const QString& s : strlist)
        seq->append(std::make_unique<TKQGONETSERStringObject>(s));
    return seq;
}
