// The transaction dispatcher: a received message goes by message type and
// operation to its action, a request goes by transaction id to its action.
// Ranges: below 20000 Go and general, 20000-29999 Chinese chess, from 30000
// international chess; within a table the first matching row wins.
#pragma once

#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQGONETTransActionTables.h"
#include "protocol/CKQTrsIds.h"

#include <functional>
#include <memory>
#include <span>

class TKQGoUserListManager;

class TKQGONETTransActionRoot
{
public:
    explicit TKQGONETTransActionRoot(const TKQTrsReceivers& receivers) : m_r(receivers) {}

    // Runs the action of a received message; a result from 1 to 99998 goes to the
    // main window's opt_Error with the operation, an exception to its global
    // exception handler. A message that no row matches is ignored.
    void do_ReceiveTrs(const TKQGONETSERMessage& rcmsg) const;
    // The same for a run of messages in order; users logged in or changed go to the
    // hall receiver together (split where an id comes again), a full list of users in
    // its plain form is read from its bytes (a part of it each time when the message
    // takesParts(), the receivers given the whole list with the last), so is a room list
    // held in its bytes, each other
    // message and an unreadable user or list by do_ReceiveTrs in its place.
    void do_ReceiveTrsRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) const;
    // The users read from a full list's bytes in one part at most (a few milliseconds'
    // work, so that a part ends the turn soon after its time is spent), in slices of at
    // least kUserListSliceLeast read side by side (KQRunInSlices).
    static constexpr size_t kUserListPart = 4096;
    static constexpr size_t kUserListSliceLeast = 1024;
    // The rooms read from a room list's bytes in one part at most.
    static constexpr size_t kRoomListPart = 2048;
    // Reads a full list of users or a room list held in its bytes whole, as the parts
    // would, and keeps what it read in the message (TKQGONETSERMessage::setReadAhead) for
    // do_ReceiveTrsRun, which then hands the list at once, in the turn that takes it.
    // Touches nothing but the message, so it may run on any thread
    // (TKQNetMsgQueue::setReadAhead). A full list of users read goes on to work (when
    // set), which may keep what it works out in the list.
    using TUserListWork = std::function<void(TKQGoUserListManager&)>;
    static void readListAhead(TKQGONETSERMessage& msg, const TUserListWork& work = {});
    // The read-ahead of a frame as the receive queue asks for it on the window's thread
    // (TKQNetMsgQueue::TReadAheadFor): readListAhead with the work that the window that
    // takes the list gives for it then (setUserListWork).
    static std::function<void(TKQGONETSERMessage&)> listReadAhead();
    // What the window that takes the full lists of users works out of a list read ahead
    // (maker asked on the window's thread, its work run beside it), set and taken back by
    // that window (owner) on its thread.
    static void setUserListWork(const void* owner, std::function<TUserListWork()> maker);
    static void dropUserListWork(const void* owner);
    // Runs the action of a request; an id that no row matches sends nothing.
    TKQSendResult do_SendTrs(KQTrs trsID, const QStringList& parmeters) const;
    // The request without parameters: only the logout (KQTrs::LogOut).
    TKQSendResult do_SendTrs(KQTrs trsID) const;

    // New action objects of the first matching row, or nullptr (no row, or the
    // row's action is not built yet).
    std::unique_ptr<TKQGONETTransActionBean> get_RecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKQGONETTransActionBean> get_CCHSRecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKQGONETTransActionBean> get_ICHSRecTrsBean(qint32 msgtp, qint32 hdope) const;
    std::unique_ptr<TKQGONETTransActionBean> get_SendTrsBean(KQTrs trsID) const;
    std::unique_ptr<TKQGONETTransActionBean> get_CCHSSendTrsBean(KQTrs trsID) const;
    std::unique_ptr<TKQGONETTransActionBean> get_ICHSSendTrsBean(KQTrs trsID) const;

    // The class named by the first row that matches, or nullptr; the table is
    // chosen by the operation's or id's range.
    static const char* recvRowName(qint32 msgtp, qint32 hdope);
    static const char* sendRowName(qint32 trsID);

private:
    // Runs f, reporting an exception as do_ReceiveTrs does for operation hdope.
    template <class F>
    void guardedRun(qint32 hdope, F&& f) const;
    // The next part of a full list of users held in its bytes (the whole list given to
    // the receivers with the last); false when it is not in its plain form.
    bool takeUserListPart(TKQGONETSERMessage& msg) const;
    // The next part of a room list held in its bytes, or all of it when the message does
    // not take parts (the receivers given the whole list with the last).
    void takeRoomListPart(TKQGONETSERMessage& msg) const;

    const TKQTrsReceivers m_r;
};
