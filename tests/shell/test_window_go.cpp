// The main window hands a Go room its chat through the room's delivery and its
// disconnections through the Go transaction bean, and asks about running games before
// it logs out.
#include "support/KQStandInFrame.h"
#include "CKQShellFixture.h"

#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "protocol/CKQGONTActLogin.h"

#include <map>

namespace {

// A play room that records what reaches it (the record outlives the room).
class StandInGoRoom : public TKQStandInFrame, public TKQGoPlayRoomOps
{
public:
    // The log is kept by reference, so entries land in the caller's list and that list must live
    // as long as the room does.
    StandInGoRoom(qint32 rmid, qint32 chesstype, QStringList& log) : TKQStandInFrame(rmid), log(log), m_chess(chesstype)
    {}
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
    qint32 get_ChessType() const override { return m_chess; }

    void add_ChatMsg(const QString& html) override { log.append(QStringLiteral("chat:") + html); }
    void rec_UsScmDgm(const TKQZerinSmcDgm& dgm) override { log.append(QStringLiteral("diagram:") + dgm.sdgm_id); }
    void dotrs_SomeOneDisConnect(const QString& usid, const QString&) override
    {
        log.append(QStringLiteral("disconnect:") + usid);
    }
    void dotm_DisconnectWaitLeft(qint32 secsleft) override
    {
        log.append(QStringLiteral("wait left:") + QString::number(secsleft));
    }
    bool is_InGaming() const override { return inGame; }
    bool is_LkOnInGming() const override { return false; }
    void game_to_Surrender(bool) override { log.append(QStringLiteral("surrender")); }
    // These overrides leave no entry, so a call to one of them goes unnoticed by the tests' checks
    // of the log's size and content.
    void dotm_ReContinueGameOther(qint32, qint32, qint32, qint32, const QString&, const QString&,
                                  const QString&) override
    {}
    void dotm_gmfail() override {}
    void dotm_gmtmoverflow(const QString&, const QString&) override {}
    void net_LkOnGMNTMngLoss(qint32) override {}
    void game_to_NtMngJudge(qint32) override {}

    QStringList& log;
    bool inGame = false;

private:
    qint32 m_chess;
};

TKQSERObjectPtr values(qint32 rmid, const QString& a, const QString& b)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    body->append(std::make_unique<TKQGONETSERIntegerObject>(rmid));
    body->append(std::make_unique<TKQGONETSERStringObject>(a));
    body->append(std::make_unique<TKQGONETSERStringObject>(b));
    return body;
}

} // namespace

class GoWindowTest : public TKQLoggedInFixture
{
protected:
    // Opens a room tab whose room and delivery write into the same list, logs[rmid], so a test
    // reads the calls to both in the order they came. The delivery itself is moved into the
    // window; deliveries[rmid] keeps a plain pointer through which a test can still set it up.
    StandInGoRoom* openRoom(qint32 rmid, qint32 chesstype = TKQGoFrameInterface::ChessGo)
    {
        auto* room = new StandInGoRoom(rmid, chesstype, logs[rmid]);
        auto delivery = KQRecorded(logs[rmid], QString(), &deliveries[rmid]);
        delivery->withLines = true;
        form->add_RoomTab(room, QStringLiteral("room %1").arg(rmid), std::move(delivery));
        return room;
    }

    // A std::map leaves its elements in place when others are added, so the references held by
    // open rooms stay valid as further rooms open. A container that moves its elements would break
    // them.
    std::map<qint32, QStringList> logs;
    std::map<qint32, TKQDeliveryRecorder*> deliveries;
};

TEST_F(GoWindowTest, RoomChatAndDisconnectionReachTheirRoomOnly)
{
    ASSERT_FALSE(HasFatalFailure());
    StandInGoRoom* go = openRoom(12);
    StandInGoRoom* chinese = openRoom(13, TKQGoFrameInterface::ChessChinese);

    // The message for room 13 goes first although room 12 was opened first, so delivery by order
    // of opening would fail the checks below.
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 902, values(13, "bob", "for Chinese chess")));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 902, values(12, "bob", "hello <b>")));
    ASSERT_TRUE(server.waitFor([&] { return !go->log.isEmpty() && !chinese->log.isEmpty(); }));
    ASSERT_EQ(go->log.size(), 1);
    // The room is handed the text and the window's chat line, the sender's text escaped.
    const QString line = go->log[0].mid(go->log[0].indexOf(QStringLiteral(") ")) + 2);
    // The entry holds the raw text inside the parentheses and the window's line after the first ")
    // ", which is where the line was cut off for the two checks that follow.
    EXPECT_TRUE(go->log[0].startsWith(QStringLiteral("chat(bob,hello <b>) "))) << go->log[0].toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("hello &lt;b&gt;"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("<b>")));
    ASSERT_EQ(chinese->log.size(), 1);
    EXPECT_TRUE(chinese->log[0].startsWith(QStringLiteral("chat(bob,for Chinese chess)")));

    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 1200, values(12, "carol", "Carol")));
    ASSERT_TRUE(server.waitFor([&] { return go->log.size() > 1; }));
    EXPECT_EQ(go->log[1], QStringLiteral("disconnect:carol"));
    // Still one entry, the chat: the disconnection in room 12 added nothing to room 13.
    EXPECT_EQ(chinese->log.size(), 1);
}

TEST_F(GoWindowTest, LogoutWithARunningGoGameAsksThenResigns)
{
    ASSERT_FALSE(HasFatalFailure());
    StandInGoRoom* go = openRoom(12);
    // The running game is reported by the delivery here; the room's own inGame stays false.
    deliveries[12]->ownPlaying = true;

    // Refused: the room stays, nothing resigned, no logout sent.
    answers[1] = 2;
    // Counted before the refused attempt, so the final wait needs just one logout beyond this
    // number.
    const int logouts = countOp(KQ_OP_LOGOUT);
    boxes.clear();
    EXPECT_FALSE(form->can_CloseAndLogOut(false));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].first, 1);
    EXPECT_TRUE(go->log.isEmpty());
    EXPECT_EQ(form->get_RoomFrame(12), go);

    // Confirmed: the game is resigned and the room tabs go.
    answers[1] = 1;
    EXPECT_TRUE(form->can_CloseAndLogOut(false));
    // Read from the fixture's list, because the room is no longer in the window. The exact
    // comparison also fixes the order, leaveOnClose before resign, and shows that the room's own
    // game_to_Surrender was not called, since that would add "surrender".
    EXPECT_EQ(logs[12], (QStringList{"leaveOnClose(0)", "resign()"}));
    EXPECT_EQ(form->get_RoomFrame(12), nullptr);
    EXPECT_TRUE(server.waitFor([&] { return countOp(KQ_OP_LOGOUT) > logouts; }));
}
