// Hall lists, room entry and exit, chat and shared diagrams.
#include "protocol/CKQGONTActHall.h"

#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using D = TKQZerinSmcDgm;

constexpr auto chatLine = Of<qint32, const QString&, const QString&>::in(&Main::dotrs_ShowChatMsg);
constexpr auto chatPhrase = Of<qint32, const QString&, qint32>::in(&Main::dotrs_ShowChatMsg);

// A posted diagram as received: [I rmid, S sdgm_id, S sdgm_usid, S sdgm_qpinfo, S sdgm_admkinfo, S sdgm_note].
using PostedDiagram = Record<D, F<&D::sdgm_id, 1>, F<&D::sdgm_usid, 2>, F<&D::sdgm_qpinfo, 3>, F<&D::sdgm_admkinfo, 4>,
                             F<&D::sdgm_note, 5>>;

bool isNoBody(const TKQGONETSERObject* body)
{
    return !body || body->get_Type() == KQWireTag::Null;
}

// [{room}*]: every room once (the first of a number wins); nothing for an empty list.
qint32 recvRoomList(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (!r.get<TKQGnrlHallReceiver>() || b.count() == 0)
        return KQ_TRS_HANDLED;
    TKQGoRoomListManager rooms;
    for (int i = 0; i < b.count(); ++i)
        rooms.add_room(get_RoomInfoBySERSeq(b.at(i)).get());
    r.get<TKQGnrlHallReceiver>()->dRec_Grl_RoomList(rooms);
    return KQ_TRS_HANDLED;
}

// [{user}*] of kind ustype; the first user of the all-users list is the current user.
qint32 recvUserList(const TKQTrsReceivers& r, const TKQGONETSERMessage& m, qint32 ustype)
{
    const TKQGONETSERObject* body = m.MSG_Body.get();
    if (isNoBody(body))
        return KQ_TRS_HANDLED;
    const TKQTrsBodyReader b(body);
    if (!b.isSequence())
        return KQ_TRS_BODY_UNREADABLE;
    std::vector<std::unique_ptr<TKQGoUserInfo>> users;
    users.reserve(size_t(b.count()));
    for (int i = 0; i < b.count(); ++i)
        users.push_back(get_UserInfoBySERSeq(b.at(i)));
    KQ_RecvUserList(r, ustype, users);
    return KQ_TRS_HANDLED;
}

qint32 recvAllUsers(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return recvUserList(r, m, 1);
}
qint32 recvFriends(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return recvUserList(r, m, 3);
}
qint32 recvBlocked(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return recvUserList(r, m, 2);
}

} // namespace

void KQ_RecvUserList(const TKQTrsReceivers& r, qint32 ustype, std::vector<std::unique_ptr<TKQGoUserInfo>>& users)
{
    // the first record stays where it is taken (or, a second of its id, in users)
    const TKQGoUserInfo* first = users.empty() ? nullptr : users.front().get();
    TKQGoUserListManager list;
    for (std::unique_ptr<TKQGoUserInfo>& user : users)
        list.take_user(user);
    KQ_RecvUserListTaken(r, ustype, first, list);
}

void KQ_RecvUserListTaken(const TKQTrsReceivers& r, qint32 ustype, const TKQGoUserInfo* first,
                          TKQGoUserListManager& list)
{
    if (auto* own = r.get<TKQMainHallReceiver>(); first && ustype == 1 && own)
        own->update_OwnUserInfo(*first);
    if (auto* g = r.get<TKQGnrlHallReceiver>())
        g->dRec_Grl_UserList(ustype, list);
}

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_HALL[] = {
    {"TKQGONTAct_RoomAllList", KQSend::none(), recvRoomList},
    {"TKQGONTAct_UserList", KQSend::none(),
     byOp<On<KQ_ANY_TYPE, 101, recvAllUsers>, On<KQ_ANY_TYPE, 103, recvFriends>, On<KQ_ANY_TYPE, 104, recvBlocked>,
          On<KQ_ANY_TYPE, 105, recvGuarded<&Gnrl::dRec_Grl_UserLgInOrUpd, failUnreadable, Body>>,
          On<KQ_ANY_TYPE, 106, recvGuarded<&Gnrl::dRec_Grl_UserLgOut, failUnreadable, Body>>>},
    {"TKQGONTAct_UpdateRoom", KQSend::none(), recvGuarded<&Gnrl::dRec_Grl_RoomCrtOrUpd, dropBelow(7), Body>},
    {"TKQGONTAct_DelRoom", KQSend::none(), recv<&Gnrl::dRec_Grl_RoomDestroy, Body>},
    {"TKQGONTAct_RMEnterRM", KQSend::req(904, "[I0 S1] ..."), recv<&Main::dotrs_UserEnterRoom>},
    {"TKQGONTAct_RMEXITRM", KQSend::req(990, "[I0 S1] ..."), recv<&Main::dotrs_UserExitRoom>},
    {"TKQGONTAct_STRCHATMSG", KQSend::req(902, "[I0 S1 S2] ...", MSGTYPE_BROADCAST), recv<chatLine>},
    {"TKQGONTAct_PRECHATMSG", KQSend::req(901, "[I0 S1 I2] ...", MSGTYPE_BROADCAST), recv<chatPhrase>},
    {"TKQGONTAct_SmcDgm", KQSend::req(930, "[I0 S1 S2 S3 S4] ..."),
     recv<&Main::dts_RecSmcDgm, At<0>, Use<PostedDiagram>>},
};
extern const size_t KQ_ACTIONS_HALL_COUNT = std::size(KQ_ACTIONS_HALL);
// clang-format on
