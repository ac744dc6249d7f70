// The hall's user menu rules as a table, and the tool, contest, face and
// prepared-phrase buttons reaching the main window.
#include "CKQLobbyTestKit.h"
#include "support/KQMenuItems.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "lobby/CFrameHall.h"
#include "lobby/CFrameLogin.h"
#include "lobby/CKQHallMenuRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/CKQGoUtils.h"
#include "protocol/CKQGONETUtils.h"

namespace {

// The language file the program ships.
QString shippedLang()
{
    // The path is fixed at compile time from the source directory, so the working directory of the
    // run does not matter. A file that cannot be opened gives an empty string.
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One row: who the user is and where the menu came from, and what it offers.
struct MenuCase
{
    const char* what;
    TKQUserMenuInput in;
    TKQUserMenuState out;
};

// The base row that the cases below adjust. Games 0 and 2 are marked invitable and game 1 is not
// set, which is why "go" and "chess" are the games that can appear in the expected menus.
TKQUserMenuInput input(bool online, int page, bool fromPage)
{
    TKQUserMenuInput in;
    in.usid = QStringLiteral("u");
    in.online = online;
    in.page = page;
    in.fromPage = fromPage;
    in.invitable[0] = in.invitable[2] = true;
    return in;
}

// Builds the expected state from item names. A name that matches none of the comparisons sets
// nothing, so a new menu item needs its own line here before a case can expect it.
TKQUserMenuState offers(std::initializer_list<const char*> items)
{
    TKQUserMenuState s;
    for (const char* i : items) {
        const QString k = QString::fromLatin1(i);
        // Or-assignment keeps what earlier names set. With plain assignment the "pos" in {"info",
        // "pos"} would switch info off again.
        s.info |= k == "info";
        s.pos |= k == "pos";
        s.addFd |= k == "addFd";
        s.setPs |= k == "setPs";
        s.fdRemoves |= k == "fdRemoves";
        s.psRemoves |= k == "psRemoves";
        s.sdMsg |= k == "sdMsg";
        s.trsMny |= k == "trsMny";
        s.games[0] |= k == "go";
        s.games[2] |= k == "chess";
        s.mng |= k == "mng";
    }
    return s;
}

TEST(HallMenuRules, UserMenuOffersWhatTheUserAndPageAllow)
{
    std::vector<MenuCase> cases;
    // An input with no user filled in must offer nothing, not even information.
    cases.push_back({"nobody", TKQUserMenuInput{}, offers({})});
    {
        auto in = input(true, 0, true);
        // Being one's own row outweighs being online, which gives a stranger eight items in the
        // next case.
        in.own = true;
        cases.push_back({"own row: information only", in, offers({"info"})});
    }
    cases.push_back({"online stranger", input(true, 0, true),
                     offers({"info", "pos", "addFd", "setPs", "sdMsg", "trsMny", "go", "chess"})});
    // The page number is 1 here, yet the offer equals that of the all page: a menu opened from a
    // line of text follows the user, not the open page.
    cases.push_back({"from a pane line", input(true, 1, false),
                     offers({"info", "pos", "addFd", "setPs", "sdMsg", "trsMny", "go", "chess"})});
    {
        auto in = input(true, 1, true);
        // For a friend the blocking item is gone, and removal is offered on the friends page
        // alone.
        in.inFriends = in.friendKnown = in.friendOnline = true;
        cases.push_back({"friend on the friends page", in,
                         offers({"info", "pos", "addFd", "fdRemoves", "sdMsg", "trsMny", "go", "chess"})});
        in.page = 0;
        cases.push_back({"the same friend on the all page: neither add nor remove", in,
                         offers({"info", "pos", "sdMsg", "trsMny", "go", "chess"})});
    }
    {
        // Position, message, money and games all need the user online; changing the friend entry
        // does not.
        auto in = input(false, 1, true);
        in.inFriends = in.friendKnown = true;
        cases.push_back({"offline friend", in, offers({"info", "addFd", "fdRemoves"})});
    }
    {
        // Message, money and games are withheld from a blocked user on both pages. Outside the
        // blocked page the two list items go as well.
        auto in = input(true, 2, true);
        in.inBlocked = true;
        cases.push_back({"blocked page", in, offers({"info", "pos", "setPs", "psRemoves"})});
        in.page = 0;
        cases.push_back({"blocked user elsewhere", in, offers({"info", "pos"})});
    }
    {
        // Here the row's user is the manager. As a stranger he can only be looked up, located and
        // written to; being a friend on the friends page brings back the list items and the money,
        // but never a game.
        auto in = input(true, 0, true);
        in.userMng = true;
        cases.push_back({"a manager's row: a message only", in, offers({"info", "pos", "sdMsg"})});
        in.page = 1;
        in.inFriends = in.friendKnown = in.friendOnline = true;
        cases.push_back({"a manager among the friends: no game", in,
                         offers({"info", "pos", "addFd", "fdRemoves", "sdMsg", "trsMny"})});
    }
    {
        // Here the viewer is the manager: the manager items appear, while money and games drop out
        // compared with the online stranger.
        auto in = input(true, 0, true);
        in.ownMng = true;
        cases.push_back({"a manager looking at a user", in, offers({"info", "pos", "addFd", "setPs", "sdMsg", "mng"})});
    }
    cases.push_back({"offline, not on a list", input(false, 0, true), offers({"info"})});
    // Whole states are compared, so an item offered too many fails a row just like a missing one.
    for (const MenuCase& c : cases)
        EXPECT_TRUE(TKQHallMenuRules::set_UserPopMenu(c.in) == c.out) << c.what;
}

TEST(HallMenuRules, ContestMenuAndMoneyButton)
{
    // The flag adds type 16, the league type that the contest menu test creates as a manager.
    EXPECT_EQ(TKQHallMenuRules::csmContestTypes(false), (QList<qint32>{11, 12, 13, 14, 15}));
    EXPECT_EQ(TKQHallMenuRules::csmContestTypes(true), (QList<qint32>{11, 12, 13, 14, 15, 16}));
    struct Case
    {
        const char* typestr;
        bool tools;
    };
    // A 1 in the fifth or the sixth place of the type string opens the manager tools. The empty
    // string has neither place and must give false, as must the null user below.
    for (const Case& c : {Case{"0000000", false}, Case{"0000100", true}, Case{"0000010", true}, Case{"", false}}) {
        TKQGoUserInfo own;
        own.user_typestr = QString::fromLatin1(c.typestr);
        EXPECT_EQ(TKQHallMenuRules::moneyOpensManagerTools(&own), c.tools) << c.typestr;
    }
    EXPECT_FALSE(TKQHallMenuRules::moneyOpensManagerTools(nullptr));
}

// A host that records what the hall's buttons ask of the main window.
class ToolHost : public TKQLobbyHost, public IKQChatFacePicker
{
public:
    // The host is its own picker; clearing withPicker makes the hall see none.
    IKQChatFacePicker* hallFacePicker() override { return withPicker ? this : nullptr; }
    // The call is recorded before the result is known, so a cancelled choice still shows up in
    // calls. An empty face stands for cancelling.
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        calls << QStringLiteral("face");
        facecode = face;
        return !face.isEmpty();
    }
    void hallPopupPreChat(qint32 rmid, const QPoint&) override { calls << QStringLiteral("phrases %1").arg(rmid); }
    void hallShowSelfMoney() override { calls << QStringLiteral("money"); }
    void hallShowUserSearch() override { calls << QStringLiteral("search"); }
    void hallShowManagerTools(qint32 op, const QString& usid) override
    {
        calls << QStringLiteral("managers %1 %2").arg(op).arg(usid);
    }
    void hallShowShortMsg(const QString& usid) override { calls << QStringLiteral("message ") + usid; }
    void hallSendMoney(const QString& usid) override { calls << QStringLiteral("send money ") + usid; }
    void hallCreateCsmContest(qint32 cttype) override { calls << QStringLiteral("contest %1").arg(cttype); }
    void hallManageCsmContests() override { calls << QStringLiteral("contests"); }
    void hallRgsOrCnlPsCnt(qint32 chesstype) override { calls << QStringLiteral("score contest %1").arg(chesstype); }
    void hallRgsOrCnlDBScrCnt(qint32 chesstype) override
    {
        calls << QStringLiteral("double-score contest %1").arg(chesstype);
    }
    // Filled in the order of the requests, so comparing the whole list checks order, arguments and
    // the absence of extra requests together.
    QStringList calls;
    QString face = QStringLiteral("1304");
    bool withPicker = true;
};

class HallToolsTest : public ::testing::Test
{
protected:
    HallToolsTest() : hall(host) {}
    // Gives null for an item that is not in the menu, which the contest menu test uses to show
    // that one is absent.
    QAction* action(QMenu* menu, const char* name) { return kqMenuItem(menu, name); }
    // Declared first, so the services with the shipped texts exist before the host and the hall
    // are built.
    TKQLobbyServices services{shippedLang()};
    ToolHost host;
    TFrameHall hall;
};

TEST_F(HallToolsTest, FaceAndPhraseButtonsOfBothChatInputs)
{
    hall.Edt_HallChat->setText(QStringLiteral("hi "));
    hall.Btn_ChatImgs->click();
    // The face code goes in behind three slashes: "hi " and 1304 become "hi ///1304".
    EXPECT_EQ(hall.Edt_HallChat->text(), QStringLiteral("hi ///1304"));
    // The cursor must end up behind the inserted code, so that typing goes on after it.
    EXPECT_EQ(hall.Edt_HallChat->cursorPosition(), hall.Edt_HallChat->text().size());
    hall.Edit_Chat_Grp->setText(QStringLiteral("x"));
    hall.Btn_ChatImgs_Grp->click();
    EXPECT_EQ(hall.Edit_Chat_Grp->text(), QStringLiteral("x///1304"));
    // no choice, or no picker: the input stays as it is
    host.face.clear();
    hall.Btn_ChatImgs->click();
    host.withPicker = false;
    hall.Btn_ChatImgs->click();
    EXPECT_EQ(hall.Edt_HallChat->text(), QStringLiteral("hi ///1304"));
    hall.Btn_PreChatMsg->click();
    hall.Btn_PreChatMsg_Grp->click();
    // Four clicks on the face buttons leave three entries, since the one without a picker reaches
    // nobody. The phrase buttons pass -1 for the hall and -2 for the group, the numbers their chat
    // lines also use.
    EXPECT_EQ(host.calls, (QStringList{"face", "face", "face", "phrases -1", "phrases -2"}));
}

TEST_F(HallToolsTest, ToolButtonsAndTheContestMenu)
{
    hall.SBtn_ToSrUser->click();
    hall.SBtn_SelfMny->click();
    QMenu* menu = hall.csmContestMenu();
    EXPECT_EQ(action(menu, "Mn_CrtCt_PLG"), nullptr);
    action(menu, "Mn_CrtCt_GPG")->trigger();
    action(menu, "Mn_CsmCt_Mng")->trigger();
    // a contest manager gets the league item and the manager tools
    host.own.user_typestr = QStringLiteral("0000010");
    // The menu is fetched again after the change of rights, because its items depend on who the
    // user is at that moment.
    menu = hall.csmContestMenu();
    ASSERT_NE(action(menu, "Mn_CrtCt_PLG"), nullptr);
    action(menu, "Mn_CrtCt_PLG")->trigger();
    hall.SBtn_SelfMny->click();
    // The same money button gives "money" before the change and the manager tools after it. That
    // last entry ends in a blank because the user id passed along is empty.
    EXPECT_EQ(host.calls, (QStringList{"search", "money", "contest 14", "contests", "contest 16", "managers 0 "}));
}

TEST_F(HallToolsTest, TickerShowsReadyAndContestCounts)
{
    TKQTxtHoriScrollCtrl* t = hall.ticker();
    ASSERT_NE(t, nullptr);
    // The first argument is the game and the flag picks the label: true writes the ready count,
    // false the contest count. So 40 lands in the ready label of game 1 and 5 in the contest label
    // of game 0, whose ready label stays at 0.
    hall.usnote_UpdUsCt(1, 40, true);
    hall.usnote_UpdUsCt(0, 5, false);
    hall.usnote_UpdUsCt(3, 9, true); // no such game
    EXPECT_EQ(t->LblCut_Rdy_CC->text(), QStringLiteral("40"));
    EXPECT_EQ(t->LblCut_Cnt_GO->text(), QStringLiteral("5"));
    EXPECT_EQ(t->LblCut_Rdy_GO->text(), QStringLiteral("0"));
    // it scrolls once the login data is complete, and only while it is on the screen
    auto* timer = hall.findChild<QTimer*>(QStringLiteral("Tm_Scroll_All"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // The wish to scroll and the running timer are separate: completing the login sets the wish,
    // and the timer runs only while the hall is also shown.
    hall.doUsListSort_IniLog();
    EXPECT_TRUE(t->scrollWanted());
    EXPECT_FALSE(timer->isActive()) << "the hall is not shown yet";
    hall.show();
    EXPECT_TRUE(timer->isActive());
    hall.hide();
    EXPECT_FALSE(timer->isActive());
    // Showing the hall again restarts the timer without another login step, so hiding must not
    // drop the wish.
    hall.show();
    EXPECT_TRUE(timer->isActive());
}

TEST_F(HallToolsTest, ContestButtonsFollowTheContestArea)
{
    for (QToolButton* b : hall.SBtn_AppPSCt)
        EXPECT_FALSE(b->isEnabled());
    hall.reSet_PsCntBtn(1, true, QStringLiteral("Leave"), true);
    hall.reSet_PsCntBtn(7, true, QStringLiteral("none"), true);
    EXPECT_EQ(hall.SBtn_AppPSCt[1]->text(), QStringLiteral("Leave"));
    EXPECT_TRUE(hall.SBtn_AppPSCt[1]->property("hallActive").toBool());
    // Button 1 started out disabled, so this click reaches the host only because the call above
    // enabled it. A click on a disabled button does nothing, hence the single entry expected.
    hall.SBtn_AppPSCt[1]->click();
    hall.SBtn_AppPSCt[0]->click(); // still disabled
    EXPECT_EQ(host.calls, QStringList{"score contest 1"});
}

TEST_F(HallToolsTest, ManagerModeAndTheUserMenuItems)
{
    TKQGoUserInfo u = kqUser(QStringLiteral("u"), QStringLiteral("U"));
    hall.user_Add(1, &u, true);
    QMenu* menu = hall.userMenu(TKQHallUserModel::All, QStringLiteral("u"));
    action(menu, "MenuUs_SdMsg")->trigger();
    action(menu, "MenuUs_TrsMoney")->trigger();
    // For an ordinary user the manager item exists but is hidden, so the check reads its
    // visibility and not a null pointer.
    EXPECT_FALSE(action(menu, "MenuUsMNG_FT")->isVisible());
    host.own.user_typestr = QStringLiteral("0000100");
    // This step is run again after the rights change, and the panel and the button below are
    // expected to follow the new type string.
    hall.doUsListSort_IniLog();
    // The hall is never shown in this test, so isVisible would be false for every child; isHidden
    // reads the panel's own flag.
    EXPECT_TRUE(hall.findChild<QWidget*>(QStringLiteral("Pnl_GmBtnsBs"))->isHidden());
    EXPECT_FALSE(hall.Btn_AutoReq->isEnabled());
    menu = hall.userMenu(TKQHallUserModel::All, QStringLiteral("u"));
    EXPECT_TRUE(action(menu, "MenuUsMNG_FT")->isVisible());
    // A manager still sees the money item, but disabled, in line with the menu rules, which do not
    // offer it to him.
    EXPECT_FALSE(action(menu, "MenuUs_TrsMoney")->isEnabled());
    // the manager items open the main window's manager tools on the user's page
    action(menu, "MenuUsMNG_FBTAllChat")->trigger();
    action(hall.userMenu(TKQHallUserModel::All, QStringLiteral("u")), "MenuUsMNG_FBTPTCom")->trigger();
    // The first two entries come from the ordinary user's menu. The manager items pass a different
    // first number, 1 or 2, with the same user.
    EXPECT_EQ(host.calls, (QStringList{"message u", "send money u", "managers 1 u", "managers 2 u"}));
}

TEST(LoginWebPane, OnlyPagesOfTheWebWithAWidth)
{
    struct Case
    {
        const char* url;
        qint32 width;
        bool shown;
    };
    // A page needs http or https with a host, and a width above zero, for which 1 is enough. The
    // bare word "http" starts like an address but has neither scheme nor host, and the program's
    // own kqgo scheme is not a page either.
    const Case cases[] = {{"https://www.kqgo.example/login", 260, true},
                          {"http://kqgo.example/", 1, true},
                          {"https://www.kqgo.example/login", 0, false},
                          {"http", 260, false},
                          {"file:///etc/passwd", 260, false},
                          {"javascript:alert(1)", 260, false},
                          {"kqgo://run?x", 260, false},
                          {"", 260, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TFrameLogin::advPageShown(QString::fromLatin1(c.url), c.width), c.shown) << c.url;
}

} // namespace
