#include "protocol/CKQTrsConverters.h"

#include "protocol/CKQGONETSERCodeUtils.h"
#include "protocol/CKQTrsBodyReader.h"

#include <array>
#include <span>
#include <type_traits>
#include <variant>

namespace {

// One field of a record read from the element at its position.
template <class R>
using TKQField = std::variant<qint32 R::*, QString R::*, bool R::*, TKQGoRoomInfo::Type R::*>;

// Reads the fields in order from b (a TKQTrsBodyReader or a TKQWireFieldReader); gives
// how many were read before the first failure.
template <class R, class B>
int readFields(const B& b, R& rec, std::span<const TKQField<R>> fields)
{
    int i = 0;
    for (const TKQField<R>& f : fields) {
        const bool ok = std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(rec.*member)>;
                if constexpr (std::is_enum_v<T>) {
                    // An enumerated field takes the wire's number as it is.
                    const std::optional<std::underlying_type_t<T>> v = b.template get<std::underlying_type_t<T>>(i);
                    if (v)
                        rec.*member = T(*v);
                    return v.has_value();
                } else {
                    const std::optional<T> v = b.template get<T>(i);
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

template <class R>
int readFields(const TKQTrsBodyReader& b, R& rec, std::initializer_list<TKQField<R>> fields)
{
    return readFields<R>(b, rec, std::span<const TKQField<R>>(fields.begin(), fields.size()));
}

// Reads the elements of a flat Sequence in their encoded form (tag, length, payload)
// as TKQTrsBodyReader reads decoded ones, and only ones of the exact size: an Integer
// of 4 bytes, a Boolean of 1.
class TKQWireFieldReader
{
public:
    explicit TKQWireFieldReader(std::span<const QByteArrayView> elements) : m_e(elements) {}
    int count() const { return int(m_e.size()); }
    template <class T>
    std::optional<T> get(int i) const;

private:
    std::optional<QByteArrayView> payload(int i, quint8 tag, qsizetype size = -1) const
    {
        if (i < 0 || i >= count() || quint8(m_e[size_t(i)][0]) != tag ||
            (size >= 0 && m_e[size_t(i)].size() != KQ_WIRE_HEADER_SIZE + size))
            return std::nullopt;
        return m_e[size_t(i)].sliced(KQ_WIRE_HEADER_SIZE);
    }
    std::span<const QByteArrayView> m_e;
};

template <>
std::optional<qint32> TKQWireFieldReader::get<qint32>(int i) const
{
    const std::optional<QByteArrayView> p = payload(i, KQWireTag::Integer, 4);
    return p ? std::optional<qint32>(TKQGONETSERObject::readInt32(p->data())) : std::nullopt;
}

template <>
std::optional<QString> TKQWireFieldReader::get<QString>(int i) const
{
    const std::optional<QByteArrayView> p = payload(i, KQWireTag::String);
    return p ? std::optional<QString>(TKQGONETSERCodeUtils::transByteToString(*p)) : std::nullopt;
}

template <>
std::optional<bool> TKQWireFieldReader::get<bool>(int i) const
{
    const std::optional<QByteArrayView> p = payload(i, KQWireTag::Boolean, 1);
    return p ? std::optional<bool>(p->front() != 0) : std::nullopt;
}

// The fields of a user, in their order on the wire; the last (us_acptgrpct) may be absent.
using TKQUserRec = TKQGoUserInfo;
constexpr int kUserRequired = 25;
const std::array<TKQField<TKQUserRec>, kUserRequired> kUserFields = {
    &TKQUserRec::user_id,        &TKQUserRec::user_nickname,     &TKQUserRec::user_level,    &TKQUserRec::user_wins,
    &TKQUserRec::user_fails,     &TKQUserRec::is_invated,        &TKQUserRec::us_cchs_level, &TKQUserRec::us_cchs_wins,
    &TKQUserRec::us_cchs_fails,  &TKQUserRec::us_cchs_isinvated, &TKQUserRec::us_ichs_level, &TKQUserRec::us_ichs_wins,
    &TKQUserRec::us_ichs_fails,  &TKQUserRec::us_ichs_isinvated, &TKQUserRec::user_act,      &TKQUserRec::user_typestr,
    &TKQUserRec::user_countryid, &TKQUserRec::user_orgid,        &TKQUserRec::user_ip,       &TKQUserRec::user_faceid,
    &TKQUserRec::user_sex,       &TKQUserRec::usScore_IsIni,     &TKQUserRec::usScore_GO,    &TKQUserRec::usScore_CC,
    &TKQUserRec::usScore_IC};

} // namespace

// The elements of a record read straight from its bytes at most (a record with more is
// decoded first).
constexpr size_t kWireRecordFieldsMost = 32;

// The fields of a hall room, in their order on the wire.
using TKQRoomRec = TKQGoRoomInfo;
const std::array<TKQField<TKQRoomRec>, 17> kRoomFields = {
    &TKQRoomRec::room_num,        &TKQRoomRec::room_type,    &TKQRoomRec::room_users,   &TKQRoomRec::chess_type,
    &TKQRoomRec::room_bknickname, &TKQRoomRec::room_bklevel, &TKQRoomRec::room_bkorgid, &TKQRoomRec::room_wtnickname,
    &TKQRoomRec::room_wtlevel,    &TKQRoomRec::room_wtorgid, &TKQRoomRec::room_status,  &TKQRoomRec::room_msg,
    &TKQRoomRec::is_lock,         &TKQRoomRec::is_sound,     &TKQRoomRec::is_bet,       &TKQRoomRec::room_zrcnt_gmid,
    &TKQRoomRec::is_delpreang};

std::unique_ptr<TKQGoRoomInfo> get_RoomInfoBySERSeq(const TKQGONETSERObject* seq)
{
    auto rec = std::make_unique<TKQGoRoomInfo>();
    readFields<TKQRoomRec>(TKQTrsBodyReader(seq), *rec, kRoomFields);
    return rec;
}

std::unique_ptr<TKQGoRoomInfo> get_RoomInfoByWire(QByteArrayView encoded)
{
    // Straight from the bytes when every field is there in its kind and exact size (as
    // a server writes them); anything else is decoded first, to be read as decoded.
    std::array<QByteArrayView, kWireRecordFieldsMost> room;
    if (const std::optional<size_t> n = TKQGONETSERCodeUtils::splitWholeSequenceInto(encoded, room)) {
        auto rec = std::make_unique<TKQGoRoomInfo>();
        if (readFields<TKQRoomRec>(TKQWireFieldReader(std::span<const QByteArrayView>(room.data(), *n)), *rec,
                                   kRoomFields) == int(kRoomFields.size()))
            return rec;
    }
    std::pmr::monotonic_buffer_resource storage;
    const TKQSERObjectPtr decoded = TKQGONETSERCodeUtils::decodeInPlace(encoded, &storage);
    return get_RoomInfoBySERSeq(decoded.get());
}

std::unique_ptr<TKQGoUserInfo> get_UserInfoBySERSeq(const TKQGONETSERObject* seq)
{
    auto rec = std::make_unique<TKQGoUserInfo>();
    const TKQTrsBodyReader b(seq);
    if (readFields<TKQUserRec>(b, *rec, kUserFields) == kUserRequired)
        rec->us_acptgrpct = b.get<bool>(kUserRequired).value_or(true);
    return rec;
}

std::unique_ptr<TKQGoUserInfo> get_UserInfoByWire(QByteArrayView body)
{
    // every field of its kind and size and nothing after them
    std::array<QByteArrayView, kUserRequired + 1> room;
    const std::optional<size_t> n = TKQGONETSERCodeUtils::splitWholeSequenceInto(body, room);
    if (!n)
        return nullptr;
    const TKQWireFieldReader b(std::span<const QByteArrayView>(room.data(), *n));
    auto rec = std::make_unique<TKQGoUserInfo>();
    if (readFields<TKQUserRec>(b, *rec, kUserFields) != kUserRequired)
        return nullptr;
    if (b.count() > kUserRequired) {
        const std::optional<bool> acpt = b.get<bool>(kUserRequired);
        if (!acpt)
            return nullptr;
        rec->us_acptgrpct = *acpt;
    } else {
        rec->us_acptgrpct = true;
    }
    return rec;
}

std::optional<std::vector<std::unique_ptr<TKQGoUserInfo>>> get_UserListByWire(QByteArrayView body)
{
    const std::optional<std::vector<QByteArrayView>> elements = TKQGONETSERCodeUtils::splitWholeSequence(body);
    if (!elements)
        return std::nullopt;
    std::vector<std::unique_ptr<TKQGoUserInfo>> users;
    users.reserve(elements->size());
    for (QByteArrayView e : *elements) {
        std::unique_ptr<TKQGoUserInfo> user = get_UserInfoByWire(e);
        if (!user)
            return std::nullopt;
        users.push_back(std::move(user));
    }
    return users;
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
