// The lottery room and the random reward room headless against the stand-in main
// window: entering, buying and opening with the server's answers, stage changes, the
// machine-identifier wait, chat, and the renders.
#include "beans/CKQGnrlTrsBean.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQStrUtils.h"
#include "goroom/prize/CKQFmEntLottery2.h"
#include "goroom/prize/CKQFmEntRndReward.h"
#include "goroom/route/CKQPrizeRoomRecv.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "support/KQHugeName.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>

namespace {

QString langText()
{
    // The program's real texts, so the tests compare with fields of LANG_DIC() or look for numbers
    // inside a text. If the file cannot be opened the text is empty and nothing fails here.
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TKQGoUserInfo user(const char* id, const char* nick)
{
    TKQGoUserInfo u;
    u.user_id = QString::fromLatin1(id);
    u.user_nickname = QString::fromLatin1(nick);
    return u;
}

// Plays the server side and the hall for both prize rooms: tests set the public fields to choose
// its answers and read the lists to see what a room asked for.
struct FakePrizeHost : IKQPrizeRoomHost
{
    // The own user is kept apart from the hall. A room that lists "me" has taken it from
    // USER_INFO, not from hallUser.
    TKQGoUserInfo own = user("me", "Me");
    std::map<QString, TKQGoUserInfo> hall;
    FakePrizeHost()
    {
        hall.try_emplace("ann", user("ann", "Ann"));
        hall.try_emplace("bob", user("bob", "Bob"));
    }
    TKQZRContestDftRuleObj rules{QString()};
    bool machineOk = true;
    // -1 stands for no countdown; a positive value keeps the reward boxes closed.
    qint32 countdown = -1;
    int buyPages = 0;
    QList<std::pair<qint32, QStringList>> sent; // transactions of the general bean
    QStringList chats;

    const TKQGoUserInfo* USER_INFO() const override { return &own; }
    const TKQGoUserInfo* hallUser(const QString& id) const override
    {
        auto it = hall.find(id);
        return it == hall.end() ? nullptr : &it->second;
    }
    const TKQZRContestDftRuleObj& contestRules() const override { return rules; }
    QString get_ErrorResultString(qint32 code) const override
    {
        // Code 7 is the one code with a text. Other codes give an empty string, which lets a test
        // check that nothing is shown for them.
        return code == 7 ? QStringLiteral("stage closed") : QString();
    }
    bool SysChk_IsVdUsCmpId() override { return machineOk; }
    qint32 EntRwdRm_DwCt() const override { return countdown; }
    void doPageUrl_BuyGold() override { ++buyPages; }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override
    {
        chats << QString::number(rmid) + QLatin1Char(':') + text;
    }
    bool Is_InWordShield(const QString& text) const override { return text.contains(QLatin1String("badword")); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("be civil"); }
    void show_UserMenu(qint32, const QString&, const QPoint&) override {}
    QString face;
    QList<QWidget*> faceAt;
    bool pick_ChatFace(QWidget* at, QString& facecode) override
    {
        // Noted before the outcome is known, so an attempt in which no face is picked is recorded
        // too. An empty face plays the user closing the picker.
        faceAt << at;
        facecode = face;
        return !face.isEmpty();
    }
    QList<qint32> preChatRooms;
    void open_PreChatMenu(qint32 rmid, QWidget*) override { preChatRooms << rmid; }
    // The enum is stored as a plain number, so expected entries need the qint32 cast as well.
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent << std::pair(qint32(id), p); }
};

// The members build on one another in the order written: the bean is given prize, and the rooms in
// the derived fixtures are given pointers to all three. Derived fixtures declare their room
// themselves, so it is destroyed before any of these.
struct PrizeFixture : ::testing::Test
{
    TKQStandInMainWindow host{langText()};
    FakePrizeHost prize;
    TKQGnrlTrsBean bean{prize, [] { return QStringLiteral("hd"); }};
    void SetUp() override
    {
        host.resources = goShowRes();
        // Enough money for the purchases and boxes in the tests below; those about refusals lower
        // it themselves.
        prize.own.omny_copp = 1'000'000;
    }
    // Finds a child by its object name, a push button unless another type is given. A missing
    // widget fails the test by name but still comes back as null, so a caller that uses the result
    // at once needs the name to exist. Being static, it also serves the free helper for the face
    // button.
    template <class T = QPushButton>
    static T* w(QWidget* room, const char* name)
    {
        T* c = room->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    static QString text(QWidget* room, const char* name) { return w<QLabel>(room, name)->text(); }
};

// ---- lottery ------------------------------------------------------------------------

struct LotteryFixture : PrizeFixture
{
    std::unique_ptr<TFmEntLottery2> room;
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand,
        // and first, since the room needs its resources.
        PrizeFixture::SetUp();
        room = std::make_unique<TFmEntLottery2>(21, &host, &prize, &bean);
        room->resize(900, 560);
    }
    void enter(const QList<TKQSelfLotteryInfo>& own = {}, qint32 lastkind = 2, qint32 countdown = 40)
    {
        // The counts add up to 1000 to give round shares, and "ghost" is an id the hall does not
        // know. The defaults mean no own purchases, kind 2 as the last one and 40 left on the
        // countdown.
        room->ini_LotteryRmInfo(3, true, lastkind, countdown, {"ann", "ghost", "bob"},
                                {{0, "100"}, {1, "300"}, {2, "300"}, {3, "300"}}, own);
    }
    void buy(const char* count)
    {
        // Fills the field and calls the purchase directly, not through the button, so a test can
        // also check that the method itself refuses while the button is disabled.
        w<QLineEdit>(room.get(), "Edt_BuyCount")->setText(count);
        room->do_BuyLotStone();
    }
};

TEST_F(LotteryFixture, AHugeNicknameIsCutInTheUserList)
{
    enter();
    TKQGoUserInfo huge = user("huge", "");
    huge.user_nickname = KQHugeName();
    room->add_user(huge);
    auto* users = w<QTreeWidget>(room.get(), "LstVw_User");
    // The row is looked up by the id in column 2, because the name in column 1 is the text
    // expected to be cut.
    const QList<QTreeWidgetItem*> rows = users->findItems(QStringLiteral("huge"), Qt::MatchExactly, 2);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(KQShownCut(rows[0]->text(1)));
}

TEST_F(LotteryFixture, EnteringShowsUsersCountsAndOpensBuying)
{
    enter();
    ASSERT_EQ(room->userCount(), 3) << "an id missing from the hall is skipped";
    auto* users = w<QTreeWidget>(room.get(), "LstVw_User");
    EXPECT_EQ(users->topLevelItem(0)->text(2), "me") << "the own user first";
    // The head count stands in the column title: the own user, ann and bob.
    EXPECT_TRUE(users->headerItem()->text(1).endsWith("(3)"));
    room->add_user(user("ann", "Ann"));
    EXPECT_EQ(room->userCount(), 3) << "a listed user is not added again";
    room->del_user("bob");
    EXPECT_EQ(room->userCount(), 2);

    // The total is summed from the kinds, 100 + 300 + 300 + 300. It is kept as plain digits, and
    // the label adds the separators. Kind 1 then has 300 of 1000, or 30%.
    EXPECT_EQ(room->loty_allct, "1000");
    EXPECT_EQ(text(room.get(), "Lbl_AllCount"), "1,000");
    EXPECT_EQ(text(room.get(), "Lbl_Share1"), "30%");
    EXPECT_EQ(text(room.get(), "Lbl_Count3"), "300");
    EXPECT_TRUE(room->countdownTimer()->isActive());
    EXPECT_TRUE(w(room.get(), "Btn_Buy")->isEnabled());
    // The note tells how much may still be bought. Nothing is held yet, so the full 3,000,000
    // shows; once 2,510 are held it falls to 2,997,490.
    EXPECT_TRUE(text(room.get(), "Lbl_BuyNote").contains("3,000,000"));
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(host.LANG_DIC().LTRD_NWPING));
}

TEST_F(LotteryFixture, APurchaseIsSentAndItsAnswerCounted)
{
    // The 10 held of kind 3 decide the selection, although enter passes 2 as the last kind.
    enter({{3, "10"}});
    EXPECT_EQ(room->sel_st_idx, 3) << "the last kind held is selected";
    // a click on a kind's stone picture selects that kind
    QTest::mouseClick(w<QLabel>(room.get(), "Img_Kind2"), Qt::LeftButton);
    EXPECT_EQ(room->sel_st_idx, 2);
    // Typed with a separator, sent without: the transaction carries the room, the selected kind
    // and "2500".
    buy("2,500");
    ASSERT_EQ(prize.sent.size(), 1);
    EXPECT_EQ(prize.sent[0], std::pair(qint32(KQTrs::TSAct_BuyLottery), QStringList({"21", "2", "2500"})));
    EXPECT_FALSE(w(room.get(), "Btn_Buy")->isEnabled()) << "until the answer";
    // The own count grows with the server's answer, not with the click: 10 held plus 2500 bought
    // gives 2510. The answer also enables the button again.
    room->dRec_BuyLottery_OK(2, 2500);
    EXPECT_EQ(room->loty_selfbuy_all, 2510);
    EXPECT_EQ(text(room.get(), "Lbl_SelfAll"), "2,510");
    EXPECT_TRUE(w(room.get(), "Btn_Buy")->isEnabled());
    EXPECT_TRUE(text(room.get(), "Lbl_BuyNote").contains("2,997,490"));

    room->dRec_BuyLottery_Err(7);
    room->dRec_BuyLottery_Err(8);
    EXPECT_EQ(host.messages, QStringList({"stage closed"})) << "a code without text shows nothing";
}

TEST_F(LotteryFixture, RefusedPurchasesSendNothing)
{
    enter();
    // Text that is not a number is refused with a message, and the button stays enabled because no
    // answer is awaited.
    buy("ten");
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().LTRD_LTMSG_ERRIPT);
    EXPECT_TRUE(w(room.get(), "Btn_Buy")->isEnabled());
    prize.own.omny_copp = 0;
    // Answers the coming question with yes. The room then opens the page for buying money instead
    // of sending the purchase.
    host.questionAnswer = 1;
    buy("5");
    EXPECT_EQ(prize.buyPages, 1) << "the buy-money question answered yes";
    EXPECT_TRUE(prize.sent.isEmpty());

    prize.own.user_typestr = "000010"; // a manager
    // The changed user type shows once the room takes in a server message; this one carries no new
    // counts and makes it set its controls again.
    room->dRec_LotRmChged(true, {});
    EXPECT_FALSE(w(room.get(), "Btn_Buy")->isEnabled());
    // The button is already disabled, so this call shows that the purchase method makes the check
    // itself.
    buy("5");
    EXPECT_TRUE(prize.sent.isEmpty());
}

TEST_F(LotteryFixture, StageResults)
{
    enter({{1, "40"}});
    // Stage 3 ends with kind 0, meaning nothing was drawn, and 30 on the new countdown. The room
    // moves on to stage 4.
    room->dRec_LotStgOver(3, 0, 30, {});
    EXPECT_EQ(room->loty_selfbuy_all, 40) << "no kind drawn keeps the own counts";
    EXPECT_TRUE(room->chatHtml().contains("2000")) << "the next-stage tip";
    // The room is not shown in this test, so isVisible would be false for any child. isVisibleTo
    // tells whether the picture would appear if the room did.
    EXPECT_FALSE(w<QLabel>(room.get(), "Img_LastStone")->isVisibleTo(room.get()));
    EXPECT_EQ(room->loty_turn, 4);

    // Kind 1 drops to 0 and kind 2 to 5, while kinds 0 and 3 keep 100 and 300: 405 in total. Kind
    // 2 then has 5 of 405, about 1.2%, shown as 1%.
    room->dRec_LotStgOver(4, 1, 30, {{1, "0"}, {2, "5"}});
    EXPECT_EQ(room->loty_selfbuy_all, 0) << "a drawn kind clears the own counts";
    EXPECT_EQ(room->loty_allct, "405") << "the listed kinds replaced, the others kept";
    EXPECT_EQ(text(room.get(), "Lbl_Share2"), "1%");

    // A countdown of -1 means that no further stage follows: buying closes, the timer stops and
    // the title says the game is over.
    room->dRec_LotStgOver(5, 2, -1, {});
    EXPECT_FALSE(room->loty_canbuy);
    EXPECT_FALSE(room->countdownTimer()->isActive());
    EXPECT_FALSE(w(room.get(), "Btn_Buy")->isEnabled());
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(host.LANG_DIC().ROOM_GMOVER));
}

TEST_F(LotteryFixture, CountdownAndWelcomeTipsAndChat)
{
    // Starts at 2 and is stepped by hand: two steps bring the label to 0, and after the third the
    // timer is stopped.
    enter({}, 2, 2);
    room->do_CountDown();
    room->do_CountDown();
    EXPECT_EQ(text(room.get(), "Lbl_CountDown"), "0");
    room->do_CountDown();
    EXPECT_FALSE(room->countdownTimer()->isActive());

    room->show();
    // Lets events posted by the show run before the chat is read, so that late output would be
    // caught.
    QApplication::processEvents();
    const QString once = room->chatHtml();
    EXPECT_TRUE(once.contains("3,000,000") && once.contains("5,000,000"));
    room->hide();
    room->show();
    QApplication::processEvents();
    EXPECT_EQ(room->chatHtml(), once) << "the tips are shown once";

    auto* edit = w<QLineEdit>(room.get(), "Edt_Chat");
    // A shielded word keeps the line from being sent, and the civility tip goes into the room's
    // own chat instead.
    edit->setText("a badword here");
    room->send_ChatText();
    edit->setText("hello");
    room->send_ChatText();
    // Sends nothing: the call before emptied the field, so prize.chats keeps its single entry.
    room->send_ChatText();
    EXPECT_EQ(prize.chats, QStringList({"21:hello"}));
    EXPECT_TRUE(room->chatHtml().contains("be civil"));
    EXPECT_TRUE(edit->text().isEmpty());

    edit->setText("hi");
    room->do_PickFace();
    EXPECT_EQ(edit->text(), "hi") << "no face chosen";
    // A picked face is added behind the text already typed, as "///" and its code.
    prize.face = "12";
    room->do_PickFace();
    EXPECT_EQ(edit->text(), "hi///12");
    w(room.get(), "Btn_PreChat")->click();
    EXPECT_EQ(prize.preChatRooms, QList<qint32>({21}));
}

// ---- reward -------------------------------------------------------------------------

struct RewardFixture : PrizeFixture
{
    std::unique_ptr<TFmEntRndReward> room;
    void SetUp() override
    {
        PrizeFixture::SetUp();
        // Room number 22 is the text that goes out with a request to open a box.
        room = std::make_unique<TFmEntRndReward>(22, &host, &prize, &bean);
        room->resize(900, 560);
    }
    // Stage 2 with 10 boxes, of which rmd are left. The first winner entry is blank in name,
    // country and group, so one of the two gets listed.
    void enter(qint32 rmd = 8) { room->ini_RwdRmInfo(2, 10, rmd, {"ann"}, {{-1, -1, "", 5}, {3, -1, "Ann", 1200}}); }
    // The temporary byte array lives until the whole call is done, and text hands back a QString
    // of its own, so nothing points into it afterwards.
    QString slot(int i) const { return text(room.get(), QStringLiteral("Lbl_Slot%1").arg(i).toLatin1()); }
};

TEST_F(RewardFixture, CountdownHoldsTheBoxesClosed)
{
    // Set before entering, because the room already has to come up closed. The ticks are called by
    // hand, and each asks the host for the countdown anew.
    prize.countdown = 3;
    enter();
    EXPECT_EQ(room->winnerCount(), 1) << "an entry with no name, country or group is not listed";
    EXPECT_TRUE(w<QLabel>(room.get(), "Lbl_DwCt")->isVisibleTo(room.get()));
    EXPECT_FALSE(room->openEnabled());
    room->do_TimerTick();
    EXPECT_EQ(text(room.get(), "Lbl_DwCt"), "3");
    // With the countdown gone, one tick hides the label, stops the timer and lets the boxes be
    // opened.
    prize.countdown = -1;
    room->do_TimerTick();
    EXPECT_FALSE(w<QLabel>(room.get(), "Lbl_DwCt")->isVisibleTo(room.get()));
    EXPECT_FALSE(room->roomTimer()->isActive());
    EXPECT_TRUE(room->openEnabled());
}

TEST_F(RewardFixture, OpenedBoxesFillTheSlotsUpToTheLimit)
{
    prize.own.usScore_GO = 13500; // three boxes a stage
    enter();
    // No countdown is set, so this first tick is what makes the boxes available; the other tests
    // that open boxes begin the same way.
    room->do_TimerTick();
    room->doOpen_Box();
    EXPECT_EQ(prize.sent, (QList<std::pair<qint32, QStringList>>{{qint32(KQTrs::TSAct_OpenRwdBox), {"22"}}}));
    EXPECT_FALSE(room->openEnabled()) << "until the answer";
    // The answer carries the amount won. It fills the next free slot and allows another box while
    // the limit is not reached.
    room->dRec_OpenBox(2, 1500);
    EXPECT_TRUE(slot(1).contains("1,500"));
    EXPECT_TRUE(room->openEnabled());
    room->doOpen_Box();
    // An amount of 0 is a box without a prize. It takes a slot and counts towards the three like
    // any other.
    room->dRec_OpenBox(2, 0);
    EXPECT_EQ(slot(2), host.LANG_DIC().LTRD_RWDOPFAL);
    room->doOpen_Box();
    room->dRec_OpenBox(2, 7);
    EXPECT_EQ(prize.sent.size(), 3);
    EXPECT_FALSE(room->openEnabled()) << "the third box reached the limit";
    // A fourth try sends nothing, so the number of transactions stays at three.
    room->doOpen_Box();
    EXPECT_EQ(prize.sent.size(), 3);
    // Boxes the server still reports opened go to the fourth picture.
    room->dRec_OpenBox(2, 8);
    room->dRec_OpenBox(2, 9);
    EXPECT_TRUE(slot(4).contains("9"));
    EXPECT_TRUE(room->chatHtml().contains(QString(host.LANG_DIC().LTRD_RWDMSG_LVOVF).replace("%1%", "3")));
}

TEST_F(RewardFixture, RefusedMachineWaitsFourSeconds)
{
    enter();
    room->do_TimerTick();
    // The machine check fails, so the request is held back and the room sets Is_SysVdCpt and
    // starts waiting.
    prize.machineOk = false;
    room->doOpen_Box();
    EXPECT_TRUE(prize.sent.isEmpty());
    EXPECT_TRUE(room->Is_SysVdCpt);
    // Three ticks leave the boxes closed, and the fourth opens them and stops the timer. No event
    // loop runs in this test, so the real timer cannot add ticks of its own.
    for (int i = 0; i < 3; ++i)
        room->do_TimerTick();
    EXPECT_FALSE(room->openEnabled());
    room->do_TimerTick();
    EXPECT_TRUE(room->openEnabled());
    EXPECT_FALSE(room->roomTimer()->isActive());
}

TEST_F(RewardFixture, OthersOpeningAndNewStages)
{
    // One box is left, so the next box opened by someone else empties the room.
    enter(1);
    room->do_TimerTick();
    // Another user took the last box: 0 are left, and Bob, who has no country but a group, joins
    // Ann in the winner list.
    room->dRec_RewardRmChged(2, 0, {-1, 405, "Bob", 30000});
    EXPECT_EQ(room->winnerCount(), 2);
    EXPECT_FALSE(room->openEnabled()) << "no box left";
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(host.LANG_DIC().ROOM_GMOVER));
    room->dRec_OpenBox_Error(7);
    EXPECT_EQ(host.messages, QStringList({"stage closed"}));

    prize.countdown = 15;
    // A new stage clears the winners even when it brings no boxes. The countdown of 15 is then not
    // shown, as there is nothing to wait for.
    room->dRec_RewardRmNewOpen(3, 0);
    EXPECT_EQ(room->winnerCount(), 0);
    EXPECT_FALSE(w<QLabel>(room.get(), "Lbl_DwCt")->isVisibleTo(room.get())) << "no boxes: no countdown";
    EXPECT_FALSE(room->openEnabled());

    // With 12 boxes the same countdown does show: the own count goes back to 0, the timer runs,
    // and the boxes stay closed until the countdown ends.
    room->dRec_RewardRmNewOpen(4, 12);
    EXPECT_EQ(room->rwd_rmdct, 12);
    EXPECT_EQ(room->self_getct, 0);
    EXPECT_TRUE(w<QLabel>(room.get(), "Lbl_DwCt")->isVisibleTo(room.get()));
    EXPECT_TRUE(room->roomTimer()->isActive());
    EXPECT_FALSE(room->openEnabled());
}

TEST_F(RewardFixture, MoneyChecksBeforeSending)
{
    enter();
    room->do_TimerTick();
    // One short of the 1,000 a box needs, and the omny_silv of 1 does not make up for it. The
    // refusal happens before sending, so no answer is awaited and the button stays enabled.
    prize.own.omny_copp = 999;
    prize.own.omny_silv = 1;
    room->doOpen_Box();
    EXPECT_TRUE(host.messages.last().contains("1,000"));
    EXPECT_TRUE(room->openEnabled());
    EXPECT_TRUE(prize.sent.isEmpty());
}

TEST_F(PrizeFixture, RenderToPng)
{
    // Both rooms are locals, so they are destroyed before the fixture's host, prize and bean.
    TFmEntLottery2 lot(21, &host, &prize, &bean);
    lot.resize(900, 560);
    lot.ini_LotteryRmInfo(3, true, 2, 40, {"ann", "bob"}, {{0, "100"}, {1, "1250"}, {2, "300"}, {3, "2400"}},
                          {{3, "120"}});
    lot.show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(lot, QStringLiteral("prizerooms/lottery.png")));
    // Set before the reward room is built, so the room allows three boxes and the picture has a
    // slot left to fill.
    prize.own.usScore_GO = 13500;
    TFmEntRndReward rwd(22, &host, &prize, &bean);
    rwd.resize(900, 560);
    rwd.ini_RwdRmInfo(2, 10, 6, {"ann"}, {{3, -1, "Ann", 1200}, {-1, 405, "Bob", 30000}});
    // Two answers with no request before them: one slot gets an amount and the next the text for
    // an empty box, so the picture shows both.
    rwd.dRec_OpenBox(2, 1500);
    rwd.dRec_OpenBox(2, 0);
    rwd.show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(rwd, QStringLiteral("prizerooms/reward.png")));
}

// The face button of a prize room opens the chat-face picker at itself; a picked face
// goes into the chat field, nothing picked leaves the field as it was.
void expectFaceButtonPutsFace(QWidget* room, FakePrizeHost& prize)
{
    auto* edit = PrizeFixture::w<QLineEdit>(room, "Edt_Chat");
    QPushButton* button = PrizeFixture::w(room, "Btn_Face");
    // Stops the helper before a null pointer is used. ASSERT_TRUE leaves this function alone, not
    // the calling test, and needs it to return void.
    ASSERT_TRUE(edit && button);
    edit->setText("hi");
    prize.face.clear();
    button->click();
    EXPECT_EQ(edit->text(), "hi") << "no face picked";
    prize.face = "12";
    button->click();
    EXPECT_EQ(edit->text(), "hi///12");
    EXPECT_EQ(prize.faceAt, (QList<QWidget*>{button, button})) << "the picker opens at the button";
}

TEST_F(LotteryFixture, FaceButtonPutsThePickedFaceIntoTheChat)
{
    enter();
    expectFaceButtonPutsFace(room.get(), prize);
}

TEST_F(RewardFixture, FaceButtonPutsThePickedFaceIntoTheChat)
{
    enter();
    expectFaceButtonPutsFace(room.get(), prize);
}

// ---- the general bean's messages on their way ----------------------------------------

struct FakeRoute : IKQPrizeRouteHost
{
    // Stands for the main window's side of the routing. Its calls go into one log, so a test can
    // check the order of money, notices and tabs against one another.
    TKQStandInMainWindow& host;
    explicit FakeRoute(TKQStandInMainWindow& h) : host(h) {}
    // The two rooms the hall lists; 99 and 30 in the tests below are deliberately not among them.
    QList<qint32> hallRooms{21, 22};
    std::vector<std::unique_ptr<TKQGoFrameInterface>> tabs;
    QStringList log;

    bool hall_HasRoom(qint32 rmid) const override { return hallRooms.contains(rmid); }
    void open_PrizeRoomTab(TKQGoFrameInterface* frame, const QString& caption, bool isReward) override
    {
        // Takes ownership of the raw frame pointer, so the frame lives as long as this route does.
        tabs.emplace_back(frame);
        // Makes the room known to the main window, where later messages for the same number can
        // find it.
        host.addRoom(frame);
        log << QStringLiteral("tab %1 %2").arg(caption).arg(isReward);
    }
    // Just noted: the frame stays in tabs, so a test may still read a room after its close
    // message.
    void close_RoomTab(qint32 rmid) override { log << QStringLiteral("close %1").arg(rmid); }
    void refresh_SelfMoney(const QString& g, const QString& s, const QString& c) override
    {
        log << QStringLiteral("money %1 %2 %3").arg(g, s, c);
    }
    void send_PrizeNotice(qint32 rmid, const QString& text, bool isReward) override
    {
        log << QStringLiteral("notice %1 %2 %3").arg(rmid).arg(isReward).arg(text);
    }
    void restart_RwdCountdown() override { log << "countdown"; }
    void dRec_RWOVTMCT(qint32, qint32, const QString&, const QString&, const QString&) override { log << "online"; }
};

// The receiver is given route, so it is declared after it. The frames belong to route and are gone
// before the base fixture's host, prize and bean.
struct RouteFixture : PrizeFixture
{
    FakeRoute route{host};
    TKQPrizeRoomRecv recv{route, &host, &prize, &bean};
};

TEST_F(RouteFixture, RoomsOpenOnlyForListedRoomsAndOnce)
{
    // Room 99 is not in hallRooms, so its message opens nothing.
    recv.dRec_CmInLotteryRm(99, 1, true, 0, 10, {}, {}, {});
    EXPECT_TRUE(route.tabs.empty()) << "a room the hall does not list";
    recv.dRec_CmInLotteryRm(21, 3, true, 0, 10, {}, {{1, "5"}}, {});
    // The second entry for room 21 updates the frame already open, whose stage goes from 3 to 4,
    // and adds no tab line to the log.
    recv.dRec_CmInLotteryRm(21, 4, true, 0, 10, {}, {{1, "6"}}, {});
    recv.dRec_CmInReWardRm(22, 2, 10, 4, {}, {});
    ASSERT_EQ(route.tabs.size(), 2) << "entering again refreshes the open room";
    EXPECT_EQ(qobject_cast<TFmEntLottery2*>(route.tabs[0].get())->loty_turn, 4);
    EXPECT_EQ(route.log, QStringList({"tab " + QString(host.LANG_DIC().LTRD_PGTP_LT).replace("%1%", "21") + " 0",
                                      "tab " + QString(host.LANG_DIC().LTRD_PGTP_RW).replace("%1%", "22") + " 1"}));
}

TEST_F(RouteFixture, MoneyFirstNoticesFirstAndDroppedMessages)
{
    recv.dRec_CmInLotteryRm(21, 3, true, 0, 10, {}, {}, {});
    recv.dRec_CmInReWardRm(22, 2, 10, 4, {}, {});
    auto* lot = qobject_cast<TFmEntLottery2*>(route.tabs[0].get());
    auto* rwd = qobject_cast<TFmEntRndReward*>(route.tabs[1].get());
    // Drops the two tab lines, so the log compared below starts with the first purchase.
    route.log.clear();

    // The three texts are the new amounts of money, passed on ahead of the room's own update. The
    // room then counts the 30 bought.
    recv.dRec_BuyLottery(21, 2, 30, "1", "2", "3");
    EXPECT_EQ(lot->loty_selfbuy_all, 30);
    recv.dRec_BuyLottery(22, 2, 30, "1", "2", "4"); // not a lottery room: only the money
    // Nothing was drawn in this stage, so it leaves no notice. The next one, with kind 2 drawn,
    // does, and names stage 4 as over and stage 5 as next.
    recv.dRec_LotStgOver(21, 3, 0, 20, {});
    recv.dRec_LotStgOver(21, 4, 2, 20, {});
    recv.dRec_OpenBox(22, 2, 500, "1", "2", "5");
    EXPECT_EQ(rwd->self_getct, 1);
    // Announced, but with no boxes the reward countdown is not restarted. The message for room 30
    // brings 8 boxes, and the one "countdown" in the log follows it.
    recv.dRec_RewardRmNewOpen(22, 3, 0);
    recv.dRec_RewardRmNewOpen(30, 1, 8); // announced to all rooms although this one is not open
    // Room 22 is a reward room, so the lottery message is dropped; the single "close 22" in the
    // log comes from the call after it.
    recv.dRec_LotRmDel(22);
    recv.dRec_RewardRmDel(22);
    const TKQGOLangDic& l = host.LANG_DIC();
    EXPECT_EQ(route.log,
              QStringList({"money 1 2 3", "money 1 2 4",
                           "notice 21 0 " + KQFillTemplate(l.LTRD_LTMSG_OPRST, {"4", l.CAP_CPCCHS_AB}) + " " +
                               KQFillTemplate(l.LTRD_LTMSG_NXTING, {"5"}),
                           "money 1 2 5", "notice 22 1 " + KQFillTemplate(l.LTRD_RWDMSG_RMOPEN, {"22", "3", "0"}),
                           "notice 30 1 " + KQFillTemplate(l.LTRD_RWDMSG_RMOPEN, {"30", "1", "8"}), "countdown",
                           "close 22"}));
    // The new stage did reach the open room, and the announcement for room 30 left it alone.
    EXPECT_EQ(rwd->rwd_turn, 3);
}

} // namespace
