/*
 * Holds what the hall's room list shows for a room and finds rooms by number or contest game. The
 * room type is first mapped to a group, and the group decides how the status number is read for
 * both text and colour. Copying and updating share one field copy, after which the status text is
 * built again from type and status. The shown level texts are not rebuilt that way: they are
 * copied as they are until toSet_RoomUsLevShowStr is called.
 */
#include "core/CKQGoRoomInfo.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

TKQGoRoomInfo::TKQGoRoomInfo(const TKQGoRoomInfo* rminfo)
{
    // The copy constructor also comes through here. Without a source the defaults stay, and type
    // Unknown yields the waiting text.
    if (rminfo)
        copyFields(*rminfo);
    room_status_showstr = get_RMShowString_Status();
}

// Leaves out room_status_showstr, which both callers recompute afterwards. A new field must be
// added here too, or copies and updates would silently drop it.
void TKQGoRoomInfo::copyFields(const TKQGoRoomInfo& r)
{
    room_icon = r.room_icon;
    room_num = r.room_num;
    room_type = r.room_type;
    room_users = r.room_users;
    room_status = r.room_status;
    room_msg = r.room_msg;
    is_lock = r.is_lock;
    is_sound = r.is_sound;
    is_bet = r.is_bet;
    room_bknickname = r.room_bknickname;
    room_wtnickname = r.room_wtnickname;
    room_bklevel = r.room_bklevel;
    room_wtlevel = r.room_wtlevel;
    room_bklevel_show = r.room_bklevel_show;
    room_wtlevel_show = r.room_wtlevel_show;
    room_bkorgid = r.room_bkorgid;
    room_wtorgid = r.room_wtorgid;
    chess_type = r.chess_type;
    room_zrcnt_gmid = r.room_zrcnt_gmid;
    is_delpreang = r.is_delpreang;
}

// The number check keeps an update meant for another room out, and so the record's number
// continues to match its key in the room list.
void TKQGoRoomInfo::update_RoomInfo(const TKQGoRoomInfo* rminfo)
{
    if (!rminfo || rminfo->room_num != room_num)
        return;
    // A room may be passed to itself: the copy is skipped, but the status text is still refreshed
    // from the current fields.
    if (rminfo != this)
        copyFields(*rminfo);
    room_status_showstr = get_RMShowString_Status();
}

// Call it again after a level or the chess type has changed, since the stored texts don't follow
// by themselves.
void TKQGoRoomInfo::toSet_RoomUsLevShowStr()
{
    auto show = [this](const QString& leveltext) {
        bool ok = false;
        const int level = leveltext.toInt(&ok);
        // An empty or non-numeric level gives an empty text instead of being shown as level 0.
        if (!ok)
            return QString();
        if (chess_type == KQ_CHSTP_GO)
            return TKQGoUserInfo::getUserLevelString(level);
        if (chess_type == KQ_CHSTP_CC)
            return TKQGoUserInfo::getUserCCHSLevelString(level);
        return TKQGoUserInfo::getUserICHSLevelString(level);
    };
    room_bklevel_show = show(room_bklevel);
    room_wtlevel_show = show(room_wtlevel);
}

// Status text and colour both depend on this mapping. A new room type that is not entered here
// falls into Group::None and gets the waiting text and the default colour.
TKQGoRoomInfo::Group TKQGoRoomInfo::groupOf(Type rmtp)
{
    switch (rmtp) {
    case Type::Lesson:
        return Group::Lesson;
    case Type::Broadcast:
    case Type::Broadcast5:
    case Type::Audience6:
    case Type::Broadcast7:
    case Type::Audience8:
    case Type::Broadcast10:
    case Type::Guessing:
    case Type::WebBroadcast:
        return Group::Broadcast;
    case Type::Game:
    case Type::Friendly:
    case Type::ContestGame:
        return Group::Game;
    case Type::Virtual:
        return Group::Virtual;
    case Type::Lottery:
    case Type::Reward:
        return Group::LotteryReward;
    default:
        return Group::None;
    }
}

QString TKQGoRoomInfo::typeText(Type rmtp)
{
    const TKQGOLangDic& l = KQLang();
    switch (rmtp) {
    case Type::Lesson:
        return l.ROOM_CLASS;
    case Type::Broadcast:
    case Type::Broadcast5:
    case Type::Broadcast7:
        return l.ROOM_BOC;
    case Type::Game:
        return l.ROOM_GAME;
    case Type::Friendly:
        return l.ROOM_FD;
    case Type::Audience6:
    case Type::Audience8:
        return l.ROOM_BCBOC;
    case Type::Virtual:
        return l.ROOM_VRGMRM;
    case Type::ContestGame:
        return l.ROOM_ZRGM;
    case Type::Lottery:
        return l.LTRD_RMTP_LT;
    case Type::Reward:
        return l.LTRD_RMTP_RW;
    case Type::Guessing:
        return l.ROOM_GSBOC;
    case Type::WebBroadcast:
        return l.ROOM_NTBOC;
    default:
        return QString();
    }
}

QString TKQGoRoomInfo::get_RMShowString_Type() const
{
    return typeText(room_type);
}

QString TKQGoRoomInfo::get_RMTypeShowString(int rmtp)
{
    // The enum has a fixed underlying type, so a number without an enumerator can be converted as
    // well; it ends in the default case of typeText.
    const Type type = Type(rmtp);
    if (type == Type::Guessing || type == Type::WebBroadcast)
        return QString();
    return typeText(type);
}

// The same status number means different things per group: 2 gives ROOM_CLSOVER for a lesson,
// ROOM_BOCPY for a broadcast and ROOM_GMREQ for a game. The result is cached in
// room_status_showstr, so code that sets type or status directly must refresh that text.
QString TKQGoRoomInfo::get_RMShowString_Status() const
{
    const TKQGOLangDic& l = KQLang();
    switch (groupOf(room_type)) {
    case Group::LotteryReward:
        return room_status == 2 ? l.ROOM_CLSOVER : l.LTRD_NWPING;
    case Group::Lesson:
        return room_status == 2 ? l.ROOM_CLSOVER : l.ROOM_CLSPY;
    case Group::Broadcast:
        if (room_status == 2)
            return l.ROOM_BOCPY;
        if (room_status == 3)
            return l.ROOM_BOCOVER;
        return l.ROOM_BOCREADY;
    case Group::Game:
        switch (room_status) {
        case 2:
            return l.ROOM_GMREQ;
        case 3:
            return l.ROOM_GMPLAY;
        case 4:
            return l.ROOM_GMOVER;
        case 5:
        case 6:
            return l.ROOM_GMREPY;
        default:
            return l.ROOM_GMWAIT;
        }
    case Group::Virtual:
        return l.ROOM_BOCPY;
    case Group::None:
        // Leads to the same waiting text that a game room has for its other status numbers.
        break;
    }
    return l.ROOM_GMWAIT;
}

// Has to stay in step with the status text. Status 3, for instance, is gray in a broadcast, where
// the text is ROOM_BOCOVER, but red in a game, where it is ROOM_GMPLAY.
TKQColor TKQGoRoomInfo::get_RmShowColor_Status() const
{
    switch (groupOf(room_type)) {
    case Group::LotteryReward:
        return room_status == 2 ? KQ_CLGRAY : KQ_CLRED;
    case Group::Lesson:
        return room_status == 2 ? KQ_CLGRAY : KQ_CLBLUE;
    case Group::Broadcast:
        if (room_status == 2)
            return KQ_CLRED;
        if (room_status == 3)
            return KQ_CLGRAY;
        return KQ_CLBLUE;
    case Group::Game:
        if (room_status == 3 || room_status == 5 || room_status == 6)
            return KQ_CLRED;
        if (room_status == 4)
            return KQ_CLGRAY;
        return KQ_CLBLUE;
    case Group::Virtual:
    case Group::None:
        break;
    }
    return KQ_CLDEFAULT;
}

// The lock is tested before the type, so a locked lesson room returns 0 and not 1. The result -1
// stands for no icon, as with game rooms.
int TKQGoRoomInfo::get_RmShowIcon() const
{
    if (is_lock)
        return 0;
    switch (room_type) {
    case Type::Lesson:
        return 1;
    case Type::WebBroadcast:
        return 24;
    case Type::Guessing:
        return 25;
    case Type::Broadcast:
    case Type::Broadcast5:
    case Type::Audience6:
    case Type::Broadcast7:
    case Type::Audience8:
    case Type::Broadcast10:
        return 2;
    default:
        return -1;
    }
}

// Lottery and reward rooms are recognised by type first, because their chess_type, 0 by default,
// would otherwise give them the Go icon. Any chess type besides 0 and 1 gets 11.
int TKQGoRoomInfo::get_RmShowIcon_ChessType() const
{
    if (room_type == Type::Lottery)
        return 18;
    if (room_type == Type::Reward)
        return 19;
    if (chess_type == KQ_CHSTP_GO)
        return 9;
    if (chess_type == KQ_CHSTP_CC)
        return 10;
    return 11;
}

int TKQGoRoomInfo::get_RmShowIcon_Status() const
{
    // Lesson rooms leave here in every case, so their bet state has no effect on the icon. With
    // status 2 the sound icon disappears as well.
    if (room_type == Type::Lesson) {
        if (room_status == 2)
            return -1;
        return is_sound ? 6 : 7;
    }
    if (is_bet == 2)
        return 3;
    if (is_bet == 3)
        return 4;
    return -1;
}

int TKQGoRoomInfo::get_UsOrgIcon(int orgid)
{
    // Ids from 400 are not icon numbers themselves and need the lookup: 399 is returned unchanged,
    // 400 is translated.
    if (orgid >= 400)
        return KQCoreSvc().get_GroupLogoImgidx(orgid);
    if (orgid < 100)
        return -1;
    return orgid;
}

// Not the same as the broadcast group: types 6, 7, 8 and 10 belong to that group but return false
// here, so groupOf can't replace this switch.
bool TKQGoRoomInfo::isRoomType_NeedFd() const
{
    switch (room_type) {
    case Type::Lesson:
    case Type::Broadcast:
    case Type::Broadcast5:
    case Type::Guessing:
    case Type::WebBroadcast:
        return true;
    default:
        return false;
    }
}

TKQGoRoomInfo* TKQGoRoomListManager::add_room(const TKQGoRoomInfo* newroom)
{
    // The key is taken from the record itself, so room_num of a stored room must not be changed
    // afterwards.
    return newroom ? KQOwnedMap_AddCopy(Room_ListMap, newroom->room_num, *newroom) : nullptr;
}

// The pointer is not owned by the caller and ends with the record, so don't keep it across a
// deletion.
TKQGoRoomInfo* TKQGoRoomListManager::get_room(qint32 roomid) const
{
    return KQOwnedMap_Get(Room_ListMap, roomid);
}

bool TKQGoRoomListManager::delete_room(qint32 roomid, bool isDelete, std::unique_ptr<TKQGoRoomInfo>* released)
{
    return KQOwnedMap_Remove(Room_ListMap, roomid, isDelete, released);
}

QList<TKQGoRoomInfo*> TKQGoRoomListManager::get_roomlist() const
{
    return KQOwnedMap_Values(Room_ListMap);
}

// The caller receives owning pointers: the records live as long as the returned vector is kept and
// are freed with it.
std::vector<std::unique_ptr<TKQGoRoomInfo>> TKQGoRoomListManager::clear_allroom()
{
    return KQOwnedMap_Release(Room_ListMap);
}

bool TKQGoRoomListManager::get_RoomNumLst_ByGmid(const QSet<QString>* gmidlst, QList<qint32>* rmidlst) const
{
    if (!gmidlst || !rmidlst)
        return false;
    // Cleared before the test for rooms, so the caller finds no old numbers even when the result
    // is false.
    rmidlst->clear();
    if (Room_ListMap.empty())
        return false;
    for (const auto& [num, rec] : Room_ListMap)
        if (gmidlst->contains(rec->room_zrcnt_gmid))
            rmidlst->append(num);
    // True means that the rooms were searched, not that one matched; check rmidlst for that.
    return true;
}

// Walks through the rooms until the first match, as the map has no index by contest game. Without
// a match rmid keeps its earlier value, so test the result before using it.
bool TKQGoRoomListManager::get_RoomNum_ByGmid(const QString& gmid, qint32& rmid) const
{
    for (const auto& [num, rec] : Room_ListMap) {
        if (rec->room_zrcnt_gmid == gmid) {
            rmid = num;
            return true;
        }
    }
    return false;
}
