// The main window's receivers come from one list, a family once each; the general families
// reach the general bean's receiving half (open rooms, reward lines, the machine id).
#include "support/KQStandInFrame.h"
#include "CKQShellFixture.h"

#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/window/CKQReceiverList.h"

#include <type_traits>

namespace {

// A room that records the chat lines and the user records reaching it.
class StandInChatRoom : public TKQStandInFrame, public IKQRoomChat
{
public:
    explicit StandInChatRoom(qint32 rmid) : TKQStandInFrame(rmid) {}
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
    void add_ChatMsg(const QString& html) override { chat.append(html); }
    void update_user(const TKQGoUserInfo& user) override { users.append(user.user_id); }

    QStringList chat;
    QStringList users;
};

// Serves two families at once, so a pointer to it can be listed for either base.
struct TwoFamilies : TKQMainMailReceiver, TKQGnrlMailReceiver
{};

} // namespace

TEST(ReceiverList, AFamilyListedTwiceIsAFaultAndKeepsItsFirstReceiver)
{
    TKQReceiverList list;
    // Made-up addresses are enough: the test only compares pointers and uses no member of either
    // object.
    auto* first = reinterpret_cast<TwoFamilies*>(0x1000);
    auto* second = reinterpret_cast<TwoFamilies*>(0x2000);
    // The second call offers the main family again and the general family for the first time. The
    // main family keeps its first receiver, while the general one still takes the second: a
    // repeated family doesn't spoil the rest of its call.
    list.take<TKQMainMailReceiver>(first).take<TKQMainMailReceiver, TKQGnrlMailReceiver>(second);
    EXPECT_EQ(list.receivers().get<TKQMainMailReceiver>(), static_cast<TKQMainMailReceiver*>(first));
    EXPECT_EQ(list.receivers().get<TKQGnrlMailReceiver>(), static_cast<TKQGnrlMailReceiver*>(second));
    const QStringList faults = list.faults();
    EXPECT_TRUE(faults.contains(QStringLiteral("listed twice: TKQMainMailReceiver")))
        << faults.join('\n').toStdString();
}

TEST(ReceiverList, EveryFamilyLeftOutIsAFault)
{
    TKQReceiverList list;
    // Naming a family as unserved counts as listing it. The main family therefore gives no fault
    // though its receiver stays null; the general family, neither taken nor named, does.
    list.unserved<TKQMainMailReceiver>();
    const QStringList faults = list.faults();
    EXPECT_FALSE(faults.contains(QStringLiteral("not listed: TKQMainMailReceiver")));
    EXPECT_TRUE(faults.contains(QStringLiteral("not listed: TKQGnrlMailReceiver")));
    EXPECT_EQ(list.unservedFamilies(), QStringList{QStringLiteral("TKQMainMailReceiver")});
    EXPECT_EQ(list.receivers().get<TKQMainMailReceiver>(), nullptr);
}

class ReceiversWindowTest : public TKQShellFixture
{};

TEST_F(ReceiversWindowTest, EveryFamilyHasExactlyOneReceiverInTheRealWindow)
{
    createForm();
    const TKQReceiverList& list = form->receiverList();
    EXPECT_EQ(list.faults(), QStringList{});
    // The families no window serves yet; every other one has its receiver.
    const QStringList unserved{"TKQMainMailReceiver"};
    EXPECT_EQ(list.unservedFamilies(), unserved);
    // The callback gets a typed pointer, null for a family without a receiver, so the family's
    // name can be taken from the pointer's type even then.
    list.receivers().forEachFamily([&](auto* f) {
        using F = std::remove_pointer_t<decltype(f)>;
        const QString name = TKQReceiverList::familyName(typeid(F));
        // Comparing the two truths catches both mistakes: a served family without a receiver and
        // an unserved one that has got one.
        EXPECT_EQ(f == nullptr, unserved.contains(name)) << name.toStdString();
    });
    EXPECT_EQ(list.receivers().main, static_cast<TKQMainFormReceiver*>(form.get()));
}

class GnrlFamiliesWindowTest : public TKQLoggedInFixture
{
protected:
    StandInChatRoom* openRoom(qint32 rmid)
    {
        auto* room = new StandInChatRoom(rmid);
        form->add_RoomTab(room, QStringLiteral("room %1").arg(rmid), KQRecorded(room->chat));
        return room;
    }
};

TEST_F(GnrlFamiliesWindowTest, AUserRecordReachesTheOpenRoomsAndTheHall)
{
    ASSERT_FALSE(HasFatalFailure());
    StandInChatRoom* a = openRoom(12);
    StandInChatRoom* b = openRoom(13);
    auto user = std::make_unique<TKQGONETSERSequenceObject>();
    user->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("u5")));
    user->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("Cy")));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 105, std::move(user)));
    ASSERT_TRUE(server.waitFor([&] { return !a->users.isEmpty() && !b->users.isEmpty(); }));
    // Comparing the whole list, not just looking for u5, also shows that the room got the record
    // exactly once.
    EXPECT_EQ(a->users, QStringList{"u5"});
    EXPECT_EQ(b->users, QStringList{"u5"});
}

TEST_F(GnrlFamiliesWindowTest, TheGameRewardLineIsShownInItsRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    StandInChatRoom* other = openRoom(11);
    StandInChatRoom* room = openRoom(12);
    // The first field, 12, is the room number. Room 11 is open beside it to show that the line
    // goes to room 12 alone.
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (qint32 v : {12, 1, 30, 2})
        body->append(std::make_unique<TKQGONETSERIntegerObject>(v));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 40, std::move(body)));
    ASSERT_TRUE(server.waitFor([&] { return !room->chat.isEmpty(); }));
    EXPECT_EQ(room->chat.size(), 1);
    EXPECT_FALSE(room->chat.first().isEmpty());
    EXPECT_TRUE(other->chat.isEmpty());
}

TEST_F(GnrlFamiliesWindowTest, TheMachineIdAnswerIsKept)
{
    ASSERT_FALSE(HasFatalFailure());
    for (bool held : {false, true}) {
        // The flag starts at the opposite of the answer, so the wait can end only through the
        // message: for held false it goes from true to false.
        form->set_BeRecHdId(!held);
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 31, std::make_unique<TKQGONETSERBooleanObject>(held)));
        EXPECT_TRUE(server.waitFor([&] { return form->Is_BeRecHdId() == held; })) << held;
    }
}
