// The main window opens the Go contest room when the server opens it, brings its tab to
// the front for the contest flow (ready countdown, start), and the room reaches the
// server through the window's dispatcher.
#include "CKQShellFixture.h"

#include "controls/CKQImgGdiBitBtn.h"
#include "goroom/CFmGOZRCntGmRm.h"
#include "resources/CKQGOLangDic.h"

#include <QPlainTextEdit>

#include <QTabWidget>

namespace {

void add(TKQGONETSERSequenceObject& s, qint32 v)
{
    s.append(std::make_unique<TKQGONETSERIntegerObject>(v));
}
void add(TKQGONETSERSequenceObject& s, bool v)
{
    s.append(std::make_unique<TKQGONETSERBooleanObject>(v));
}
void add(TKQGONETSERSequenceObject& s, const char* v)
{
    s.append(std::make_unique<TKQGONETSERStringObject>(QString::fromLatin1(v)));
}
void add(TKQGONETSERSequenceObject& s, TKQSERObjectPtr v)
{
    s.append(std::move(v));
}
template <class... T>
TKQSERObjectPtr seq(T&&... v)
{
    auto s = std::make_unique<TKQGONETSERSequenceObject>();
    (add(*s, std::forward<T>(v)), ...);
    return s;
}

// The room before its game: alice and bob play, carol watches.
TKQSERObjectPtr opening(qint32 rmid)
{
    return seq(rmid, "C1", "3~0~C1~G1", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
               seq("alice", "bob", "carol"));
}

} // namespace

class ContestWindowTest : public TKQLoggedInFixture
{
protected:
    void toServer(qint32 op, TKQSERObjectPtr body)
    {
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, op, std::move(body)));
    }
    TFmGOZRCntGmRm* contestRoom(qint32 rmid) const { return dynamic_cast<TFmGOZRCntGmRm*>(form->get_RoomFrame(rmid)); }
    bool inFront(qint32 rmid) const { return form->get_NowOpenRoomFrame() == form->get_RoomFrame(rmid); }
};

TEST_F(ContestWindowTest, OpeningFlowInFrontAndTheRoomSendsThroughTheWindow)
{
    ASSERT_FALSE(HasFatalFailure());
    QTabWidget* pages = form->PageControl_Main();
    const int tabs = pages->count();

    // Flow for a room that is not open goes nowhere and opens nothing.
    toServer(5001, seq(40, 5, false));
    toServer(5005, opening(41));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(41) != nullptr; }));
    EXPECT_EQ(form->get_RoomFrame(40), nullptr);
    EXPECT_EQ(pages->count(), tabs + 1);
    TFmGOZRCntGmRm* room = contestRoom(41);
    EXPECT_TRUE(inFront(41));
    EXPECT_EQ(room->GmUserObj_Sct.user_id, QStringLiteral("bob"));

    // A second opening of the same room keeps its one tab.
    toServer(5005, opening(41));
    QTest::qWait(100);
    EXPECT_EQ(pages->count(), tabs + 1);

    // Each flow message brings the room's tab back to the front before the room acts.
    pages->setCurrentIndex(0);
    toServer(5001, seq(41, 7, false));
    ASSERT_TRUE(server.waitFor([&] { return room->Int_GmDwCnt == 7; }));
    EXPECT_TRUE(inFront(41));
    EXPECT_FALSE(room->Pnl_GmReady->isHidden());

    pages->setCurrentIndex(0);
    const qint32 game = room->Now_QPNumID;
    toServer(5004, seq(41, "3~0~C1~G1", "bob", false, 600, 0, 30, 3));
    ASSERT_TRUE(server.waitFor([&] { return room->Now_QPNumID > game; }));
    EXPECT_TRUE(inFront(41));
    EXPECT_EQ(room->is_SelfIsFirst(), 2) << "bob plays black";
    EXPECT_TRUE(room->Pnl_GmReady->isHidden());

    // Black's move reaches the room; white's resignation (confirmed) goes out through the
    // window's connection.
    toServer(5102, seq(41, "bob", 600, 3, seq(1, 3, 3)));
    ASSERT_TRUE(server.waitFor([&] { return room->Mng_CntGm->get_NowStCount() == 1; }));
    const int before = countOp(5118);
    room->dts_SfGmOver_Snd();
    EXPECT_TRUE(server.waitFor([&] { return countOp(5118) > before; }));
}

// The opponent's refusal of a double-score game (5007) reaches the room of its number
// through the general bean, with the room's tab in front; one for a room not open is
// dropped.
TEST_F(ContestWindowTest, RefusedDoubleScoreGameReachesItsRoomInFront)
{
    ASSERT_FALSE(HasFatalFailure());
    toServer(5005, opening(42));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(42) != nullptr; }));
    TFmGOZRCntGmRm* room = contestRoom(42);
    const QString refused = QString(form->LANG_DIC().GAME_TPSEL_DSGRGM).replace("%1%", "Bob");

    toServer(5007, seq(43, "C1"));
    QTest::qWait(100);
    EXPECT_FALSE(room->Memo_GmInfo->toPlainText().contains(refused));

    form->PageControl_Main()->setCurrentIndex(0);
    form->showMinimized();
    toServer(5007, seq(42, "C1"));
    ASSERT_TRUE(server.waitFor([&] { return room->Memo_GmInfo->toPlainText().contains(refused); }));
    EXPECT_TRUE(inFront(42));
    EXPECT_FALSE(form->isMinimized()) << "a minimised window is restored";
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::NotBegun);
}
