// Record converters: one received Sequence -> one new record, its fields read by
// position. The first missing or wrong-kind element ends the reading; the record
// keeps the fields read so far and defaults for the rest. No input gives a record
// with its defaults. Text lists to and from Sequences of Strings.
#pragma once

#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQGONETSERObject.h"

#include <QStringList>
#include <optional>
#include <vector>

// Hall room: room_num, room_type, room_users, chess_type, the two players' nicknames,
// levels and groups, room_status, room_msg, is_lock, is_sound, is_bet,
// room_zrcnt_gmid, is_delpreang.
std::unique_ptr<TKQGoRoomInfo> get_RoomInfoBySERSeq(const TKQGONETSERObject* seq);
// The same room read from its encoded bytes (tag, length, payload), as decoding them and
// get_RoomInfoBySERSeq read it.
std::unique_ptr<TKQGoRoomInfo> get_RoomInfoByWire(QByteArrayView encoded);
// Hall user: 25 fields, and us_acptgrpct from element 25 (true when that element is
// missing or unreadable after all others were read).
std::unique_ptr<TKQGoUserInfo> get_UserInfoBySERSeq(const TKQGONETSERObject* seq);
// The same user read straight from an encoded body (tag, length, payload), when it is
// exactly what get_UserInfoBySERSeq reads whole: 25 or 26 elements each of its field's
// kind and exact size, no bytes left over. nullptr for anything else (then decode the
// body and use get_UserInfoBySERSeq).
std::unique_ptr<TKQGoUserInfo> get_UserInfoByWire(QByteArrayView body);
// Every user of an encoded list of users, each read as get_UserInfoByWire reads it;
// none when the list or one of its users is not in that form.
std::optional<std::vector<std::unique_ptr<TKQGoUserInfo>>> get_UserListByWire(QByteArrayView body);
// Game time: tm_all, tm_stp, tm_scnd, tm_scount.
std::unique_ptr<TKQZerinGmTmMng> get_GmTmBySERSeq(const TKQGONETSERObject* seq);

// Empties strlist, then appends the text of each element; the first element that is
// no String stops the filling. Nothing without both arguments.
void get_StrListBySERSeq(const TKQGONETSERObject* seq, QStringList* strlist);
// A new Sequence of one String a text.
std::unique_ptr<TKQGONETSERSequenceObject> crt_SERSeqByStrList(const QStringList& strlist);
