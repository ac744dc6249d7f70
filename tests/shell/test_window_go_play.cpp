// The Go play room on a tab of the main window, its game begun between the own user and
// bob: who may bet in it, and the question to count, which each side answers with one box
// only.
#include "KQPlayRoomsInWindow.h"
#include "KQShellBodies.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QApplication>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

using namespace KQShellBodies;

class GoPlayWindowTest : public TKQPlayRoomsFixture
{
protected:
    void toServer(qint32 type, qint32 op, TKQSERObjectPtr body)
    {
        server.sendBytes(TKQFakeGameServer::frame(type, op, std::move(body)));
    }
    void setOwnType(const QString& type)
    {
        TKQGoUserInfo own;
        own.update_User(form->USER_INFO());
        own.user_typestr = type;
        form->update_OwnUserInfo(own);
    }
    TFramePlayGoRoom* openRoom(qint32 rmid)
    {
        return static_cast<TFramePlayGoRoom*>(KQPlayRooms::openGoRoom(*form, rmid, true));
    }
    static int shownBetDialogs()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->inherits("TDlgToBet");
        return n;
    }
    static void closeBetDialogs()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("TDlgToBet"))
                w->close();
    }
};

} // namespace

// A new room lets every user bet but a manager or a contest manager; a bet refused as too
// late stops the bets of that game, and the next game lets the user bet again.
TEST_F(GoPlayWindowTest, EveryUserButAManagerMayBetInANewRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& lang = form->LANG_DIC();
    const struct
    {
        const char* name;
        const char* type;
        bool mayBet;
    } cases[] = {
        {"a player", "0000000000", true},
        {"a manager", "0000100000", false},
        {"a contest manager", "0000010000", false},
    };
    qint32 rm = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOwnType(QString::fromLatin1(c.type));
        ASSERT_EQ(form->USER_INFO()->ustype_IsNormMng() || form->USER_INFO()->ustype_IsZRCntMng(), !c.mayBet);
        TFramePlayGoRoom* room = openRoom(++rm);
        toServer(MSGTYPE_REPLY, 3007, seq(rm, 2, 3, "300", "100"));
        ASSERT_TRUE(server.waitFor([&] { return room->Panel_Bet->isVisibleTo(room); }));
        EXPECT_EQ(room->Btn_ToBet->isEnabled(), c.mayBet);
        if (c.mayBet) {
            boxes.clear();
            room->Btn_ToBet->click();
            EXPECT_EQ(shownBetDialogs(), 1);
            EXPECT_FALSE(boxTexts().contains(lang.BET_OVSTCTSERR));
            closeBetDialogs();

            // Too late: no more bets in this game.
            toServer(MSGTYPE_REPLY, 3011, seq(rm, 1, 3, "100", "1", "2", "3", 12001));
            ASSERT_TRUE(server.waitFor([&] { return boxTexts().contains(lang.BET_ERRBYOVTM); }));
            toServer(MSGTYPE_REPLY, 3007, seq(rm, 2, 3, "400", "100"));
            ASSERT_TRUE(server.waitFor([&] { return room->zrrmbet_all == QStringLiteral("400"); }));
            EXPECT_FALSE(room->Btn_ToBet->isEnabled()) << "after the refusal";

            // The next game takes bets again.
            room->set_GameOver(KQGoPlayTexts::DscDraw);
            room->set_GameStart();
            toServer(MSGTYPE_REPLY, 3007, seq(rm, 2, 3, "500", "100"));
            ASSERT_TRUE(server.waitFor([&] { return room->zrrmbet_all == QStringLiteral("500"); }));
            EXPECT_TRUE(room->Btn_ToBet->isEnabled()) << "in the next game";
        }
        form->post_CloseRoom(rm, false);
        ASSERT_TRUE(server.waitFor([&] { return form->get_RoomFrame(rm) == nullptr; }));
    }
}

// Counting agreed: the side that agreed sees only the question (the marking instructions
// go to the room's info box, no box after the question takes the first click meant for the
// board); the side that asked sees one box, the answer in the info box.
TEST_F(GoPlayWindowTest, AnAgreedCountShowsOneBoxOnEachSide)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& lang = form->LANG_DIC();
    const struct
    {
        const char* name;
        bool asked;        // bob asks; else the own user asks and bob agrees
        int questions;     // yes/no boxes
        QStringList shown; // message boxes
        QString info;      // the line in the room's info box
    } cases[] = {
        {"bob asks", true, 1, {}, lang.MSG_APPLYCALC},
        {"the own user asks", false, 0, {lang.MSG_APPLYCALC}, lang.MSG_GMAPPCALCOK},
    };
    qint32 rm = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFramePlayGoRoom* room = openRoom(++rm);
        answers[1] = 1;
        boxes.clear();
        if (c.asked) {
            toServer(MSGTYPE_REQUEST, 801, std::make_unique<TKQGONETSERIntegerObject>(rm));
        } else {
            room->Btn_AppCalc->click();
            ASSERT_TRUE(server.waitFor([&] { return countOp(801) > 0; }));
            toServer(MSGTYPE_REQUEST, 802, seq(rm, true));
        }
        ASSERT_TRUE(server.waitFor([&] { return room->manager().Now_Mod == TKQGoGamePlayManager::ModeCounting; }));
        if (c.asked) {
            ASSERT_TRUE(server.waitFor([&] { return countOp(802) > 0; })) << "the answer goes out";
        }
        QStringList shown;
        int questions = 0;
        for (const auto& b : boxes) {
            if (b.first == 1)
                ++questions;
            else
                shown << b.second;
        }
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(room->Memo_ResultInfo->toPlainText().contains(c.info))
            << room->Memo_ResultInfo->toPlainText().toStdString();
        form->post_CloseRoom(rm, false);
        ASSERT_TRUE(server.waitFor([&] { return form->get_RoomFrame(rm) == nullptr; }));
    }
}

// The main window's call-manager button calls a manager into the room on the active tab,
// with the own user, the reason of an unfair game and an empty note; on the hall's tab it
// is off.
TEST_F(GoPlayWindowTest, TheCallManagerButtonCallsIntoTheActiveRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* button = form->findChild<QToolButton*>(QStringLiteral("SBtn_CallManager"));
    ASSERT_NE(button, nullptr);
    TFramePlayGoRoom* room = openRoom(90);
    QTabWidget* pages = form->PageControl_Main();
    int idx = -1;
    ASSERT_EQ(form->get_RoomFrame(90, &idx), room);
    pages->setCurrentIndex(idx);
    ASSERT_TRUE(button->isEnabled()) << "a running game may call a manager";
    const int before = countOp(2008);
    button->click();
    ASSERT_TRUE(server.waitFor([&] { return countOp(2008) > before; }));
    const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
    ASSERT_EQ(sent.count(), 4);
    EXPECT_EQ(sent.get<qint32>(0), 90);
    EXPECT_EQ(sent.get<QString>(1), form->get_OwnUserId());
    EXPECT_EQ(sent.get<qint32>(2), 1);
    EXPECT_EQ(sent.get<QString>(3), QString());
    EXPECT_FALSE(button->isEnabled()) << "one call per press";

    pages->setCurrentIndex(0);
    EXPECT_FALSE(button->isEnabled()) << "on the hall's tab";
}
