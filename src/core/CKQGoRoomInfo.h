#pragma once
// One entry of the hall's room list (a room on the server with its number, type,
// chess type, players, status and flags) with the texts, colours and icons the room
// list shows, and the list of rooms by room number.
//
// Room types of this record and their groups: 1 lesson; 2, 5, 6, 7, 8, 10, 23, 24
// broadcast; 3, 4, 11 game; 9 virtual game; 21, 22 lottery and reward; any other
// type belongs to no group.

#include "core/CKQColor.h"
#include "core/CKQOwnedMap.h"

#include <QList>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class TKQGoRoomInfo
{
public:
    qint32 room_icon = 0; // carried and copied
    qint32 room_num = -1; // room number (key of the room list)
    // The hall's room types. The server sends them as numbers; the hall tells the
    // broadcast and audience kinds 5 to 8 and 10 apart only by number.
    enum class Type : qint32 {
        Unknown = -1,
        Lesson = 1,
        Broadcast = 2,
        Game = 3,
        Friendly = 4,
        Broadcast5 = 5,
        Audience6 = 6,
        Broadcast7 = 7,
        Audience8 = 8,
        Virtual = 9, // a relayed game
        Broadcast10 = 10,
        ContestGame = 11,
        Lottery = 21,
        Reward = 22,
        Guessing = 23,
        WebBroadcast = 24,
    };
    Type room_type = Type::Unknown;
    qint32 room_users = 0;  // users in the room
    qint32 room_status = 0; // meaning depends on the type group
    QString room_msg;       // the room's notice
    bool is_lock = false;
    bool is_sound = false; // the lesson room has sound
    qint32 is_bet = 0;     // bet state; 2 and 3 have icons
    QString room_bknickname;
    QString room_wtnickname;
    QString room_bklevel; // black player's level as decimal text
    QString room_wtlevel;
    QString room_bklevel_show; // shown level texts
    QString room_wtlevel_show;
    qint32 room_bkorgid = 0;
    qint32 room_wtorgid = 0;
    qint32 chess_type = 0;       // 0 Go, 1 Chinese chess, 2 international chess
    QString room_zrcnt_gmid;     // contest game played in the room; empty otherwise
    bool is_delpreang = false;   // the contest game was withdrawn from its contest
    QString room_status_showstr; // status text, recomputed by every copy and update

    enum class Group { None, Lesson, Broadcast, Game, Virtual, LotteryReward };

    TKQGoRoomInfo() = default;
    // The defaults, then every field of rminfo (when given); the status text is
    // recomputed.
    explicit TKQGoRoomInfo(const TKQGoRoomInfo* rminfo);
    TKQGoRoomInfo(const TKQGoRoomInfo& rminfo) : TKQGoRoomInfo(&rminfo) {}
    TKQGoRoomInfo(TKQGoRoomInfo&&) noexcept = default;
    TKQGoRoomInfo& operator=(TKQGoRoomInfo&&) noexcept = default;
    TKQGoRoomInfo& operator=(const TKQGoRoomInfo&) = delete;

    // Copies every field of rminfo when it has this room's number, and recomputes
    // the status text; nothing otherwise.
    void update_RoomInfo(const TKQGoRoomInfo* rminfo);
    // Fills the two shown level texts from the players' levels and the chess type.
    void toSet_RoomUsLevShowStr();

    static Group groupOf(Type rmtp);
    QString get_RMShowString_Type() const;
    // Type text of a type number; 23 and 24 give the empty text.
    static QString get_RMTypeShowString(int rmtp);
    QString get_RMShowString_Status() const;
    TKQColor get_RmShowColor_Status() const;
    int get_RmShowIcon() const;
    int get_RmShowIcon_ChessType() const;
    int get_RmShowIcon_Status() const;
    // Icon of a player's organisation: a group logo from 400, the id itself 100-399,
    // -1 below 100.
    static int get_UsOrgIcon(int orgid);
    bool isRoomType_NeedFd() const;

private:
    static QString typeText(Type rmtp);
    void copyFields(const TKQGoRoomInfo& r);
};

// Rooms by room number; the list owns its records (enumeration by number).
class TKQGoRoomListManager
{
public:
    TKQOwnedMap<qint32, TKQGoRoomInfo> Room_ListMap;

    TKQGoRoomListManager() = default;
    TKQGoRoomListManager(const TKQGoRoomListManager&) = delete;
    TKQGoRoomListManager& operator=(const TKQGoRoomListManager&) = delete;
    ~TKQGoRoomListManager() { delete_allroom(); }

    // Stores a copy of newroom and returns it; none when newroom is absent or its
    // number is present. The caller keeps newroom.
    TKQGoRoomInfo* add_room(const TKQGoRoomInfo* newroom);
    TKQGoRoomInfo* get_room(qint32 roomid) const;
    // Removes the entry; false when absent. With isDelete the record is freed;
    // without, it is handed to released (freed when released is not given).
    bool delete_room(qint32 roomid, bool isDelete = true, std::unique_ptr<TKQGoRoomInfo>* released = nullptr);
    QList<TKQGoRoomInfo*> get_roomlist() const;
    int get_size() const { return int(Room_ListMap.size()); }
    std::vector<std::unique_ptr<TKQGoRoomInfo>> clear_allroom();
    void delete_allroom() { Room_ListMap.clear(); }

    // Empties rmidlst, then adds the number of every room whose contest game id is in
    // gmidlst; false when either is absent or there are no rooms.
    bool get_RoomNumLst_ByGmid(const QSet<QString>* gmidlst, QList<qint32>* rmidlst) const;
    // Number of the first room (by number) playing contest game gmid.
    bool get_RoomNum_ByGmid(const QString& gmid, qint32& rmid) const;
};
