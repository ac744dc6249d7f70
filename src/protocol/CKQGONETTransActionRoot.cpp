/*
 * Routes messages and requests through tables of rows to the action entries that handle them; each
 * table becomes a hash index on first use. do_ReceiveTrsRun works through a run in order, gathers
 * user changes into batches and reads user and room lists directly from their bytes, either in
 * parts over several calls or ahead of time through readListAhead. The state of a half-read list
 * stays on its message between calls. Receivers run inside guardedRun, so an exception from one
 * does not stop the messages after it.
 */
#include "protocol/CKQGONETTransActionRoot.h"
#include "platform/CKQParallel.h"
#include "protocol/CKQGONETSERCodeUtils.h"

#include "protocol/CKQGONTActHall.h"
#include "protocol/CKQGONTActLogin.h"
#include "protocol/CKQNetMsgQueue.h"
#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQTrsConverters.h"

#include <QHash>
#include <QSet>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr qint32 KQ_CCHS_FIRST = 20000;
constexpr qint32 KQ_ICHS_FIRST = 30000;
constexpr qint32 KQ_RESULT_REPORTED_LAST = 99998;

enum TKQRange { RangeGo, RangeCChs, RangeIChs };

// 19999 falls in the Go range, 20000 in the Chinese chess range and 30000 in the international
// one; a negative code counts as Go.
TKQRange rangeOf(qint32 code)
{
    return code < KQ_CCHS_FIRST ? RangeGo : (code < KQ_ICHS_FIRST ? RangeCChs : RangeIChs);
}

struct TKQMatch
{
    // Both are null when no row matched. A name with a null entry is a row whose action
    // KQ_FindAction did not find.
    const char* name = nullptr;
    const TKQActionEntry* entry = nullptr;
};

quint64 typedKey(qint32 msgtp, qint32 op)
{
    // Type 2 with operation 5 gives 0x0000000200000005. The casts to quint32 stop sign extension,
    // since a negative operation would otherwise fill the upper half and hide the type.
    return (quint64(quint32(msgtp)) << 32) | quint32(op);
}

// One table made ready for look-ups: each key maps to the first row that matches it.
struct TKQRowIndex
{
    std::vector<TKQMatch> rows;
    QHash<quint64, int> first;

    void addRow(const char* actionName) { rows.push_back({actionName, KQ_FindAction(actionName)}); }
    // Files the key under the row added last, so addRow must come first. A key already present
    // keeps its earlier row, which makes the first matching row win.
    void addKey(quint64 key)
    {
        if (!first.contains(key))
            first.insert(key, int(rows.size()) - 1);
    }
    int indexOf(quint64 key) const { return first.value(key, -1); }
    TKQMatch at(int i) const { return i < 0 ? TKQMatch{} : rows[size_t(i)]; }
};

TKQRowIndex recvIndexOf(const TKQRecvRow* t, size_t n)
{
    TKQRowIndex x;
    x.rows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        x.addRow(t[i].actionName);
        x.addKey(typedKey(t[i].msgType, t[i].operation));
        if (t[i].operation2 != KQ_NO_SECOND)
            x.addKey(typedKey(t[i].msgType, t[i].operation2));
    }
    return x;
}

TKQRowIndex sendIndexOf(const TKQSendRow* t, size_t n)
{
    TKQRowIndex x;
    x.rows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        x.addRow(t[i].actionName);
        x.addKey(quint32(t[i].trsId));
        if (t[i].trsId2 != KQ_NO_SECOND)
            x.addKey(quint32(t[i].trsId2));
    }
    return x;
}

// The first row matching the type and operation: a typed row or an any-type row.
TKQMatch findRecv(const TKQRowIndex& x, qint32 msgtp, qint32 op)
{
    const int a = x.indexOf(typedKey(KQ_ANY_TYPE, op));
    const int b = x.indexOf(typedKey(msgtp, op));
    // The lower index is the earlier row: with the any-type row at 7 and the typed row at 3, row 3
    // wins. If one look-up gives -1 the other decides, and two misses give an empty match.
    return x.at(a < 0 ? b : (b < 0 ? a : qMin(a, b)));
}

TKQMatch findSend(const TKQRowIndex& x, qint32 id)
{
    return x.at(x.indexOf(quint32(id)));
}

const TKQRowIndex& recvIndex(TKQRange r)
{
    // Each index is built once, at the first call, and only read afterwards; the language guards
    // the initialisation of local statics when threads arrive together.
    static const TKQRowIndex go = recvIndexOf(KQ_RECV_ROWS_GO, KQ_RECV_ROWS_GO_COUNT);
    static const TKQRowIndex cchs = recvIndexOf(KQ_RECV_ROWS_CCHS, KQ_RECV_ROWS_CCHS_COUNT);
    static const TKQRowIndex ichs = recvIndexOf(KQ_RECV_ROWS_ICHS, KQ_RECV_ROWS_ICHS_COUNT);
    return r == RangeGo ? go : (r == RangeCChs ? cchs : ichs);
}

const TKQRowIndex& sendIndex(TKQRange r)
{
    static const TKQRowIndex go = sendIndexOf(KQ_SEND_ROWS_GO, KQ_SEND_ROWS_GO_COUNT);
    static const TKQRowIndex cchs = sendIndexOf(KQ_SEND_ROWS_CCHS, KQ_SEND_ROWS_CCHS_COUNT);
    static const TKQRowIndex ichs = sendIndexOf(KQ_SEND_ROWS_ICHS, KQ_SEND_ROWS_ICHS_COUNT);
    return r == RangeGo ? go : (r == RangeCChs ? cchs : ichs);
}

std::unique_ptr<TKQGONETTransActionBean> actionOf(const TKQMatch& m, const TKQTrsReceivers& r)
{
    return m.entry ? std::make_unique<TKQGONETDeclaredAction>(*m.entry, r) : nullptr;
}

} // namespace

template <class F>
void TKQGONETTransActionRoot::guardedRun(qint32 hdope, F&& f) const
{
    // Without a main window the exception ends here unreported; either way the caller goes on with
    // its next step.
    try {
        f();
    } catch (const std::exception& e) {
        if (m_r.main)
            m_r.main->KQGlobExceptionHandler(e, hdope);
    } catch (...) {
        if (m_r.main)
            m_r.main->KQGlobExceptionHandler(std::runtime_error("unknown exception"), hdope);
    }
}

void TKQGONETTransActionRoot::do_ReceiveTrs(const TKQGONETSERMessage& rcmsg) const
{
    const qint32 hdope = rcmsg.get_Head_Operation();
    const qint32 msgtp = rcmsg.get_Type();
    const TKQMatch m = findRecv(recvIndex(rangeOf(hdope)), msgtp, hdope);
    if (!m.entry || !m.entry->receive)
        return;
    guardedRun(hdope, [&] {
        const qint32 result = m.entry->receive(m_r, rcmsg);
        // Zero, negative results and results from 99999 up are not reported.
        if (result > 0 && result <= KQ_RESULT_REPORTED_LAST && m_r.main)
            m_r.main->opt_Error(hdope, result);
    });
}

void TKQGONETTransActionRoot::do_ReceiveTrsRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) const
{
    // Rows are recognised by their entry pointer, so the shortcuts below apply only where the
    // table would have led to these same actions.
    static const TKQActionEntry* const userList = KQ_FindAction("TKQGONTAct_UserList");
    static const TKQActionEntry* const roomList = KQ_FindAction("TKQGONTAct_RoomAllList");
    TKQGnrlHallReceiver* hall = m_r.get<TKQGnrlHallReceiver>();
    std::vector<std::unique_ptr<TKQGoUserInfo>> users;
    QSet<QString> ids;
    // Gathered users must go out before another message is handled, or the hall would see changes
    // out of order. guardedRun catches a receiver's exception, so the batch is cleared even then
    // and is not sent twice.
    auto flush = [&] {
        if (users.empty())
            return;
        guardedRun(KQ_USER_IN_OPERATION, [&] { hall->dRec_Grl_UsersLgInOrUpd(users); });
        users.clear();
        ids.clear();
    };
    for (const auto& msg : run) {
        // a full list of users still in its bytes, read from them when they are in the
        // plain form (any other goes the usual way, decoded)
        if (msg->get_Head_Operation() == KQ_USER_LIST_OPERATION && !msg->heldBody().isEmpty() &&
            findRecv(recvIndex(RangeGo), msg->get_Type(), KQ_USER_LIST_OPERATION).entry == userList) {
            if (msg->takesParts()) {
                flush();
                // False means the bytes could not be read this way; control then falls through to
                // the decoded path at the end of the loop, which handles the message whole.
                if (takeUserListPart(*msg))
                    continue;
            } else if (std::optional<std::vector<std::unique_ptr<TKQGoUserInfo>>> list =
                           get_UserListByWire(msg->heldBody())) {
                flush();
                guardedRun(KQ_USER_LIST_OPERATION, [&] { KQ_RecvUserList(m_r, 1, *list); });
                continue;
            }
        }
        // the room list still in its bytes, in parts when the message takesParts()
        if (msg->get_Head_Operation() == KQ_ROOM_LIST_OPERATION && !msg->heldBody().isEmpty() &&
            findRecv(recvIndex(RangeGo), msg->get_Type(), KQ_ROOM_LIST_OPERATION).entry == roomList) {
            flush();
            takeRoomListPart(*msg);
            continue;
        }
        // the users' own row, as do_ReceiveTrs would find it, with a readable user
        // (straight from a held body when it is in its plain form)
        std::unique_ptr<TKQGoUserInfo> user;
        if (hall && msg->get_Head_Operation() == KQ_USER_IN_OPERATION &&
            findRecv(recvIndex(RangeGo), msg->get_Type(), KQ_USER_IN_OPERATION).entry == userList) {
            if (!msg->heldBody().isEmpty())
                user = get_UserInfoByWire(msg->heldBody());
            if (!user) {
                msg->ensureBody();
                if (TKQTrsBodyReader(msg->MSG_Body.get()).isSequence())
                    user = get_UserInfoBySERSeq(msg->MSG_Body.get());
            }
        }
        if (!user) {
            msg->ensureBody();
            flush();
            do_ReceiveTrs(*msg);
            continue;
        }
        // For the users A, B, A the hall gets A and B together, then the second A in a new batch.
        if (ids.contains(user->user_id))
            flush(); // a second change of one user comes after the first is shown
        ids.insert(user->user_id);
        users.push_back(std::move(user));
    }
    flush();
}

namespace {
// A full list of users read from its bytes so far.
struct TUserListParts : TKQGONETSERMessage::TParts
{
    // The views point into the message's held body, so they hold only while the message keeps
    // those bytes.
    std::vector<QByteArrayView> elements; // each user's bytes
    size_t next = 0;
    std::unique_ptr<TKQGoUserInfo> first; // the current user
    TKQGoUserListManager list;
};

// The list's users to read, or null when its body is not a Sequence filling its bytes.
std::unique_ptr<TUserListParts> usersToRead(QByteArrayView body)
{
    std::optional<std::vector<QByteArrayView>> elements = TKQGONETSERCodeUtils::splitWholeSequence(body);
    if (!elements)
        return nullptr;
    auto p = std::make_unique<TUserListParts>();
    p->elements = std::move(*elements);
    return p;
}

// Reads the users up to end, side by side, then takes them in the list's order; false
// when one is not in its plain form.
bool readUsers(TUserListParts& p, size_t end)
{
    const size_t from = p.next;
    std::vector<std::unique_ptr<TKQGoUserInfo>> read(end - from);
    // Each slice writes only its own slots of read, so the slices need no lock between them;
    // p.next and the list change only in the loop below, after the reading.
    KQRunInSlices(read.size(), TKQGONETTransActionRoot::kUserListSliceLeast, [&](size_t a, size_t b) {
        for (size_t i = a; i < b; ++i)
            read[i] = get_UserInfoByWire(p.elements[from + i]);
    });
    for (; p.next < end; ++p.next) {
        std::unique_ptr<TKQGoUserInfo> user = std::move(read[p.next - from]);
        // Users before this one are already in the list, so the caller must drop p and not go on
        // with it.
        if (!user)
            return false;
        if (p.next == 0)
            p.first = std::make_unique<TKQGoUserInfo>(user.get());
        p.list.take_user(user);
    }
    return true;
}

// A room list read from its bytes so far.
struct TRoomListParts : TKQGONETSERMessage::TParts
{
    std::vector<QByteArrayView> elements; // each room's bytes
    size_t next = 0;
    TKQGoRoomListManager rooms;
};

std::unique_ptr<TRoomListParts> roomsToRead(QByteArrayView body)
{
    // held, so a Sequence of flat Sequences filling its bytes
    auto p = std::make_unique<TRoomListParts>();
    // A body that does not split gives an empty list, which counts as read to the end at once.
    p->elements = TKQGONETSERCodeUtils::splitWholeSequence(body).value_or(std::vector<QByteArrayView>{});
    return p;
}

void readRooms(TRoomListParts& p, size_t end)
{
    for (; p.next < end; ++p.next) {
        std::unique_ptr<TKQGoRoomInfo> room = get_RoomInfoByWire(p.elements[p.next]);
        // the first room of a number wins
        p.rooms.Room_ListMap.try_emplace(room->room_num, std::move(room));
    }
}

// What was read of msg ahead, when it is of the kind Parts, or null.
template <class Parts>
std::unique_ptr<Parts> takeReadAhead(TKQGONETSERMessage& msg)
{
    // The message gives up its read-ahead here whatever its kind. The cast is checked before
    // release, so an object of another kind is destroyed on return and not leaked.
    std::unique_ptr<TKQGONETSERMessage::TParts> ahead = msg.takeReadAhead();
    if (!dynamic_cast<Parts*>(ahead.get()))
        return nullptr;
    return std::unique_ptr<Parts>(static_cast<Parts*>(ahead.release()));
}
} // namespace

namespace {
// The window's work on a full list of users read ahead, and that window.
struct TUserListWorkMaker
{
    const void* owner = nullptr;
    std::function<TKQGONETTransActionRoot::TUserListWork()> make;
};
TUserListWorkMaker& userListWork()
{
    static TUserListWorkMaker maker;
    return maker;
}
} // namespace

void TKQGONETTransActionRoot::setUserListWork(const void* owner, std::function<TUserListWork()> maker)
{
    userListWork() = {owner, std::move(maker)};
}

void TKQGONETTransActionRoot::dropUserListWork(const void* owner)
{
    // A window that closes after another has registered must not remove the newer maker, so the
    // owner is compared first.
    if (userListWork().owner == owner)
        userListWork() = {};
}

std::function<void(TKQGONETSERMessage&)> TKQGONETTransActionRoot::listReadAhead()
{
    // The maker is asked now, on the calling thread. The returned function holds only the
    // resulting work and does not touch the shared maker, so it can run on another thread.
    const TUserListWorkMaker& maker = userListWork();
    return [work = maker.make ? maker.make() : TUserListWork()](TKQGONETSERMessage& msg) { readListAhead(msg, work); };
}

void TKQGONETTransActionRoot::readListAhead(TKQGONETSERMessage& msg, const TUserListWork& work)
{
    if (msg.heldBody().isEmpty())
        return;
    // Nothing of it is read in the turn that takes it: the list is handed in that turn.
    switch (msg.get_Head_Operation()) {
    case KQ_USER_LIST_OPERATION:
        // Nothing is stored when a user fails to read, so the turn that takes the message starts
        // again from the bytes.
        if (std::unique_ptr<TUserListParts> p = usersToRead(msg.heldBody()); p && readUsers(*p, p->elements.size())) {
            if (work)
                work(p->list);
            // Marks the pause before the hand-over as already taken, so takeUserListPart delivers
            // on its first call.
            p->handingNext = true;
            msg.setReadAhead(std::move(p));
        }
        break;
    case KQ_ROOM_LIST_OPERATION: {
        std::unique_ptr<TRoomListParts> p = roomsToRead(msg.heldBody());
        readRooms(*p, p->elements.size());
        p->handingNext = true;
        msg.setReadAhead(std::move(p));
        break;
    }
    default:
        break;
    }
}

bool TKQGONETTransActionRoot::takeUserListPart(TKQGONETSERMessage& msg) const
{
    auto* p = static_cast<TUserListParts*>(msg.parts());
    // The state comes from an earlier call's parts, else from the read-ahead, else fresh from the
    // bytes. The raw pointer stays good after the move, which changes only the owner.
    if (!p) {
        std::unique_ptr<TUserListParts> fresh = takeReadAhead<TUserListParts>(msg);
        if (!fresh)
            fresh = usersToRead(msg.heldBody());
        if (!fresh)
            return false;
        p = fresh.get();
        msg.setParts(std::move(fresh));
    }
    // A list of 10000 users is read up to 4096, 8192 and 10000 in three calls. A list read ahead
    // has next at the end already, so no more users are read.
    if (!readUsers(*p, std::min(p->elements.size(), p->next + kUserListPart))) {
        msg.setParts(nullptr); // the whole list goes the decoded way
        return false;
    }
    // The call that reads the last part returns true without delivering: exchange sets
    // handingNext, and the following call hands the list over, so reading and showing do not share
    // a call.
    if (p->next < p->elements.size())
        return true;
    // the receivers given the list in a call of their own
    if (!std::exchange(p->handingNext, true))
        return true;
    // What the receivers need is moved out first, because p must not be used once
    // setParts(nullptr) has let the object go.
    const std::unique_ptr<TKQGoUserInfo> first = std::move(p->first);
    TKQGoUserListManager list;
    list.User_ListMap.swap(p->list.User_ListMap);
    list.workAhead = std::move(p->list.workAhead);
    msg.setParts(nullptr);
    guardedRun(KQ_USER_LIST_OPERATION, [&] { KQ_RecvUserListTaken(m_r, 1, first.get(), list); });
    return true;
}

void TKQGONETTransActionRoot::takeRoomListPart(TKQGONETSERMessage& msg) const
{
    auto* p = static_cast<TRoomListParts*>(msg.parts());
    if (!p) {
        std::unique_ptr<TRoomListParts> fresh = takeReadAhead<TRoomListParts>(msg);
        if (!fresh)
            fresh = roomsToRead(msg.heldBody());
        p = fresh.get();
        msg.setParts(std::move(fresh));
    }
    // 5000 rooms go in steps to 2048, 4096 and 5000. A message that does not take parts is read to
    // the end and handed over in this same call.
    readRooms(*p, msg.takesParts() ? std::min(p->elements.size(), p->next + kRoomListPart) : p->elements.size());
    if (p->next < p->elements.size())
        return;
    // the receivers given the list in a call of their own
    if (msg.takesParts() && !std::exchange(p->handingNext, true))
        return;
    TKQGoRoomListManager rooms;
    rooms.Room_ListMap.swap(p->rooms.Room_ListMap);
    msg.setParts(nullptr);
    TKQGnrlHallReceiver* hall = m_r.get<TKQGnrlHallReceiver>();
    // An empty list, as from a body that did not split, is not passed on.
    if (hall && rooms.get_size() > 0)
        guardedRun(KQ_ROOM_LIST_OPERATION, [&] { hall->dRec_Grl_RoomList(rooms); });
}

TKQSendResult TKQGONETTransActionRoot::do_SendTrs(KQTrs trsID, const QStringList& parmeters) const
{
    const qint32 id = qint32(trsID);
    const TKQMatch m = findSend(sendIndex(rangeOf(id)), id);
    if (!m.entry)
        return TKQSendResult::NotSent;
    return KQ_SendByEntry(*m.entry, m_r, parmeters);
}

TKQSendResult TKQGONETTransActionRoot::do_SendTrs(KQTrs trsID) const
{
    if (trsID != KQTrs::LogOut)
        return TKQSendResult::NotSent;
    return TKQGONTAct_Login::do_LogOut(m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_RecTrsBean(qint32 msgtp, qint32 hdope) const
{
    // The range is fixed here and in the five getters below, whatever the number; do_ReceiveTrs
    // picks the table by the operation instead.
    return actionOf(findRecv(recvIndex(RangeGo), msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_CCHSRecTrsBean(qint32 msgtp, qint32 hdope) const
{
    return actionOf(findRecv(recvIndex(RangeCChs), msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_ICHSRecTrsBean(qint32 msgtp, qint32 hdope) const
{
    return actionOf(findRecv(recvIndex(RangeIChs), msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_SendTrsBean(KQTrs trsID) const
{
    return actionOf(findSend(sendIndex(RangeGo), qint32(trsID)), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_CCHSSendTrsBean(KQTrs trsID) const
{
    return actionOf(findSend(sendIndex(RangeCChs), qint32(trsID)), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_ICHSSendTrsBean(KQTrs trsID) const
{
    return actionOf(findSend(sendIndex(RangeIChs), qint32(trsID)), m_r);
}

const char* TKQGONETTransActionRoot::recvRowName(qint32 msgtp, qint32 hdope)
{
    // The name comes back even when the row has no entry, so it tells a row without an action from
    // an unknown operation.
    return findRecv(recvIndex(rangeOf(hdope)), msgtp, hdope).name;
}

const char* TKQGONETTransActionRoot::sendRowName(qint32 trsID)
{
    return findSend(sendIndex(rangeOf(trsID)), trsID).name;
}
