// The hall's user menu rules as a table, and the tool, contest, face and
// prepared-phrase buttons reaching the main window.
#include "CKQLobbyTestKit.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "lobby/CDlgMngFnc.h"
#include "lobby/CDlgToSrchUser.h"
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

TKQUserMenuState offers(std::initializer_list<const char*> items)
{
    TKQUserMenuState s;
    for (const char* i : items) {
        const QString k = QString::fromLatin1(i);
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
    cases.push_back({"nobody", TKQUserMenuInput{}, offers({})});
    {
        auto in = input(true, 0, true);
        in.own = true;
        cases.push_back({"own row: information only", in, offers({"info"})});
    }
    cases.push_back({"online stranger", input(true, 0, true),
                     offers({"info", "pos", "addFd", "setPs", "sdMsg", "trsMny", "go", "chess"})});
    cases.push_back({"from a pane line", input(true, 1, false),
                     offers({"info", "pos", "addFd", "setPs", "sdMsg", "trsMny", "go", "chess"})});
    {
        auto in = input(true, 1, true);
        in.inFriends = in.friendKnown = in.friendOnline = true;
        cases.push_back({"friend on the friends page", in,
                         offers({"info", "pos", "addFd", "fdRemoves", "sdMsg", "trsMny", "go", "chess"})});
        in.page = 0;
        cases.push_back({"the same friend on the all page: neither add nor remove", in,
                         offers({"info", "pos", "sdMsg", "trsMny", "go", "chess"})});
    }
    {
        auto in = input(false, 1, true);
        in.inFriends = in.friendKnown = true;
        cases.push_back({"offline friend", in, offers({"info", "addFd", "fdRemoves"})});
    }
    {
        auto in = input(true, 2, true);
        in.inBlocked = true;
        cases.push_back({"blocked page", in, offers({"info", "pos", "setPs", "psRemoves"})});
        in.page = 0;
        cases.push_back({"blocked user elsewhere", in, offers({"info", "pos"})});
    }
    {
        auto in = input(true, 0, true);
        in.userMng = true;
        cases.push_back({"a manager's row: a message only", in, offers({"info", "pos", "sdMsg"})});
        in.page = 1;
        in.inFriends = in.friendKnown = in.friendOnline = true;
        cases.push_back({"a manager among the friends: no game", in,
                         offers({"info", "pos", "addFd", "fdRemoves", "sdMsg", "trsMny"})});
    }
    {
        auto in = input(true, 0, true);
        in.ownMng = true;
        cases.push_back({"a manager looking at a user", in, offers({"info", "pos", "addFd", "setPs", "sdMsg", "mng"})});
    }
    cases.push_back({"offline, not on a list", input(false, 0, true), offers({"info"})});
    for (const MenuCase& c : cases)
        EXPECT_TRUE(TKQHallMenuRules::set_UserPopMenu(c.in) == c.out) << c.what;
}

TEST(HallMenuRules, ContestMenuAndMoneyButton)
{
    EXPECT_EQ(TKQHallMenuRules::csmContestTypes(false), (QList<qint32>{11, 12, 13, 14, 15}));
    EXPECT_EQ(TKQHallMenuRules::csmContestTypes(true), (QList<qint32>{11, 12, 13, 14, 15, 16}));
    struct Case
    {
        const char* typestr;
        bool tools;
    };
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
    IKQChatFacePicker* hallFacePicker() override { return withPicker ? this : nullptr; }
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        calls << QStringLiteral("face");
        facecode = face;
        return !face.isEmpty();
    }
    void hallPopupPreChat(qint32 rmid, const QPoint&) override { calls << QStringLiteral("phrases %1").arg(rmid); }
    void hallShowSelfMoney() override { calls << QStringLiteral("money"); }
    void hallShowShortMsg(const QString& usid) override { calls << QStringLiteral("message ") + usid; }
    void hallSendMoney(const QString& usid) override { calls << QStringLiteral("send money ") + usid; }
    void hallCreateCsmContest(qint32 cttype) override { calls << QStringLiteral("contest %1").arg(cttype); }
    void hallManageCsmContests() override { calls << QStringLiteral("contests"); }
    void hallRgsOrCnlPsCnt(qint32 chesstype) override { calls << QStringLiteral("score contest %1").arg(chesstype); }
    QStringList calls;
    QString face = QStringLiteral("1304");
    bool withPicker = true;
};

class HallToolsTest : public ::testing::Test
{
protected:
    HallToolsTest() : hall(host) {}
    QAction* action(QMenu* menu, const char* name)
    {
        for (QMenu* m : {menu, menu->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly)})
            for (QAction* a : m ? m->actions() : QList<QAction*>())
                if (a->objectName() == QLatin1String(name))
                    return a;
        for (QMenu* sub : menu->findChildren<QMenu*>())
            for (QAction* a : sub->actions())
                if (a->objectName() == QLatin1String(name))
                    return a;
        return nullptr;
    }
    TKQLobbyServices services{shippedLang()};
    ToolHost host;
    TFrameHall hall;
};

TEST_F(HallToolsTest, FaceAndPhraseButtonsOfBothChatInputs)
{
    hall.Edt_HallChat->setText(QStringLiteral("hi "));
    hall.Btn_ChatImgs->click();
    EXPECT_EQ(hall.Edt_HallChat->text(), QStringLiteral("hi ///1304"));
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
    menu = hall.csmContestMenu();
    ASSERT_NE(action(menu, "Mn_CrtCt_PLG"), nullptr);
    action(menu, "Mn_CrtCt_PLG")->trigger();
    EXPECT_EQ(hall.mngFncDialog(), nullptr);
    hall.SBtn_SelfMny->click();
    EXPECT_EQ(host.calls, (QStringList{"money", "contest 14", "contests", "contest 16"}));
    ASSERT_NE(hall.mngFncDialog(), nullptr);
    EXPECT_TRUE(hall.mngFncDialog()->isVisible());
    EXPECT_EQ(hall.mngFncDialog()->PageControl->currentIndex(), 0);
}

TEST_F(HallToolsTest, UserSearchGoesByNicknameUnlessAContestManagerChoosesTheId)
{
    struct Case
    {
        const char* typestr;
        bool byIdOffered;
        const char* sent;
    };
    const Case cases[] = {{"0000000", false, "1601:1004|Bob Stone|1"}, {"0000010", true, "1601:1001|Bob Stone|1"}};
    for (const Case& c : cases) {
        host.own.user_typestr = QString::fromLatin1(c.typestr);
        host.sent.clear();
        TFrameHall hall2(host);
        hall2.SBtn_ToSrUser->click();
        TDlgToSrchUser* dlg = hall2.searchDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->RdBtn_UsId->isVisibleTo(dlg), c.byIdOffered) << c.typestr;
        // an empty text is refused with the note
        services.messages.clear();
        dlg->Edit_SData->setText(QStringLiteral("   "));
        dlg->Btn_ToSrCh->click();
        EXPECT_EQ(services.messages.size(), 1);
        EXPECT_TRUE(host.sent.isEmpty());
        // an ordinary user searches by nickname even with the id button checked
        dlg->RdBtn_UsId->setChecked(true);
        dlg->Edit_SData->setText(QStringLiteral(" Bob Stone "));
        dlg->Btn_ToSrCh->click();
        EXPECT_EQ(host.sent, QStringList{QString::fromLatin1(c.sent)}) << c.typestr;
        EXPECT_FALSE(dlg->Btn_ToSrCh->isEnabled());
        // a second click opens no second window
        hall2.SBtn_ToSrUser->click();
        EXPECT_EQ(hall2.searchDialog(), dlg);
        if (const QByteArray shots = qgetenv("KQ_SHOT_DIR"); !shots.isEmpty())
            dlg->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/user_search_%1.png").arg(c.byIdOffered));
        dlg->close();
    }
}

TEST_F(HallToolsTest, TickerShowsReadyAndContestCounts)
{
    TKQTxtHoriScrollCtrl* t = hall.ticker();
    ASSERT_NE(t, nullptr);
    hall.usnote_UpdUsCt(1, 40, true);
    hall.usnote_UpdUsCt(0, 5, false);
    hall.usnote_UpdUsCt(3, 9, true); // no such game
    EXPECT_EQ(t->LblCut_Rdy_CC->text(), QStringLiteral("40"));
    EXPECT_EQ(t->LblCut_Cnt_GO->text(), QStringLiteral("5"));
    EXPECT_EQ(t->LblCut_Rdy_GO->text(), QStringLiteral("0"));
    // it scrolls once the login data is complete
    auto* timer = hall.findChild<QTimer*>(QStringLiteral("Tm_Scroll_All"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    hall.doUsListSort_IniLog();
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
    EXPECT_FALSE(action(menu, "MenuUsMNG_FT")->isVisible());
    host.own.user_typestr = QStringLiteral("0000100");
    hall.doUsListSort_IniLog();
    EXPECT_TRUE(hall.findChild<QWidget*>(QStringLiteral("Pnl_GmBtnsBs"))->isHidden());
    EXPECT_FALSE(hall.Btn_AutoReq->isEnabled());
    menu = hall.userMenu(TKQHallUserModel::All, QStringLiteral("u"));
    EXPECT_TRUE(action(menu, "MenuUsMNG_FT")->isVisible());
    EXPECT_FALSE(action(menu, "MenuUs_TrsMoney")->isEnabled());
    EXPECT_EQ(host.calls, (QStringList{"message u", "send money u"}));
    // the manager items open the manager window on the user's page, with the hall's nickname
    action(menu, "MenuUsMNG_FBTAllChat")->trigger();
    TDlgMngFnc* dlg = hall.mngFncDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->PageControl->currentIndex(), 1);
    EXPECT_EQ(dlg->Page[0].LbEdt_UsNick->text(), QStringLiteral("U"));
    action(hall.userMenu(TKQHallUserModel::All, QStringLiteral("u")), "MenuUsMNG_FBTPTCom")->trigger();
    EXPECT_EQ(hall.mngFncDialog(), dlg);
    EXPECT_EQ(dlg->PageControl->currentIndex(), 2);
    EXPECT_EQ(dlg->Page[1].LbEdt_UsID->text(), QStringLiteral("u"));
    // the hot key hides it and shows it again
    hall.to_ShowOrHideAllDlg(false);
    EXPECT_FALSE(dlg->isVisible());
    hall.to_ShowOrHideAllDlg(true);
    EXPECT_TRUE(dlg->isVisible());
}

TEST(MngFncRules, DurationsRequestsAndAnswers)
{
    TKQLobbyServices services(shippedLang());
    const TKQGOLangDic& l = KQLang();
    struct Dur
    {
        const char* number;
        int unit;
        qint32 seconds;
    };
    for (const Dur& d : {Dur{"2", 1, 7200}, Dur{"3", 2, 259200}, Dur{"5", 0, 300}, Dur{"x", 1, 0}, Dur{"", 0, 0},
                         Dur{" 1 ", 2, 86400}, Dur{"99999999", 2, std::numeric_limits<qint32>::max()}})
        EXPECT_EQ(TKQMngFncRules::durationSeconds(QString::fromLatin1(d.number), d.unit), d.seconds) << d.number;

    struct Op
    {
        bool tickoff;
        const char* usid;
        qint32 seconds;
        bool apply;
        QString error;
        qint32 trs;
        QStringList params;
    };
    const QString yes = TKQGONETUtils::crt_SERBooleanStrPmt(true), no = TKQGONETUtils::crt_SERBooleanStrPmt(false);
    const Op ops[] = {
        {false, " bob ", 7200, true, {}, 2202, {"bob", "7200", yes}},
        {true, "bob", 60, true, {}, 2201, {"bob", "60", yes}},
        // allowing sends the duration 0 whatever was typed
        {false, "bob", 600, false, {}, 2202, {"bob", "0", no}},
        {true, "bob", 0, false, {}, 2201, {"bob", "0", no}},
        {false, "  ", 60, true, l.MSG_OP_USIDEMPTY, 0, {}},
        {true, "bob", 0, true, l.MSG_OP_OPTMEMPTY, 0, {}},
    };
    for (const Op& o : ops) {
        const auto r = TKQMngFncRules::userOp(o.tickoff, QString::fromLatin1(o.usid), o.seconds, o.apply, l);
        EXPECT_EQ(r.error, o.error) << o.usid;
        EXPECT_EQ(r.valid, o.error.isEmpty()) << o.usid;
        if (r.valid) {
            EXPECT_EQ(qint32(r.trs), o.trs);
            EXPECT_EQ(r.params, o.params);
        }
    }
    // notices
    auto n = TKQMngFncRules::notice(true, false, QStringLiteral("abc"), QStringLiteral("line1\nline2"), l);
    EXPECT_EQ(n.params, (QStringList{yes, no, "0", "line1\r\nline2"}));
    EXPECT_EQ(TKQMngFncRules::notice(false, true, QStringLiteral("12"), QStringLiteral("x"), l).params,
              (QStringList{no, yes, "12", "x"}));
    EXPECT_EQ(TKQMngFncRules::notice(false, true, QStringLiteral(""), QStringLiteral("x"), l).error, l.MNGS_RMIDNED);
    EXPECT_EQ(TKQMngFncRules::notice(false, false, QString(), QStringLiteral(" \n "), l).error, l.MNGS_CNTEMPT);

    // answers: the page and the text
    struct Ans
    {
        qint32 rst, ope;
        int page;
        QString text;
    };
    const auto fill = [](QString t) {
        return t.replace("%1%", "Bob").replace("%2%", "bob").replace("%3%", TKQGoUtils::get_TimeShowStr(7200));
    };
    const Ans answers[] = {{0, 1, 2, fill(l.MSG_RST_FBTMSGOK)},
                           {0, 2, 2, fill(l.MSG_RST_FBTMSGDL)},
                           {0, 3, 3, fill(l.MSG_RST_TICKOFOK)},
                           {0, 4, 3, fill(l.MSG_RST_TICKOFDL)},
                           {1, 3, 3, QString(l.MSG_RST_USNOIST).replace("%1%", "bob")},
                           {7, 1, 2, QString(l.USGP_ERR_OPENORESULT).remove("%1%")},
                           {0, 9, 0, QString()}};
    for (const Ans& a : answers) {
        int page = -1;
        EXPECT_EQ(TKQMngFncRules::answerText(a.rst, a.ope, "bob", "Bob", 7200, l, page), a.text) << a.rst << a.ope;
        EXPECT_EQ(page, a.page) << a.rst << a.ope;
    }
}

TEST(MngFncWindow, ButtonsWaitForTheAnswerAndNamesStayText)
{
    TKQLobbyServices services(shippedLang());
    QStringList sent;
    TDlgMngFnc dlg(
        [&](KQTrs trs, const QStringList& p) {
            sent << QString::number(qint32(trs)) + QLatin1Char(':') + p.join(QLatin1Char('|'));
            return true;
        },
        [](const QString&) { return QStringLiteral("Bob"); });
    dlg.ini_FbtMsg(QStringLiteral("bob"));
    auto& page = dlg.Page[0];
    page.LbEdt_OpTm->setText(QStringLiteral("2"));
    page.CBx_Tm->setCurrentIndex(1);
    page.Btn_Ok->click();
    EXPECT_FALSE(page.Btn_Ok->isEnabled());
    // showing again or another user does not enable it; only the answer does
    dlg.resetForShow();
    dlg.ini_FbtMsg(QStringLiteral("carl"));
    EXPECT_FALSE(page.Btn_Ok->isEnabled());
    dlg.dRec_OpRst(0, 1, QStringLiteral("bob"), QStringLiteral("<b>Bob</b>"), 7200);
    EXPECT_TRUE(page.Btn_Ok->isEnabled());
    EXPECT_EQ(page.Lbl_Rst->textFormat(), Qt::PlainText);
    EXPECT_TRUE(page.Lbl_Rst->text().contains(QStringLiteral("<b>Bob</b>")));
    // allowing clears the duration
    page.RBtn_NO->setChecked(true);
    EXPECT_EQ(page.LbEdt_OpTm->text(), QStringLiteral("0"));
    EXPECT_FALSE(page.LbEdt_OpTm->isEnabled());
    page.Btn_Ok->click();
    // an empty id is refused in the window's own box
    dlg.ini_TickOff(QString());
    dlg.Page[1].Btn_Ok->click();
    EXPECT_EQ(services.messages, QStringList{KQLang().MSG_OP_USIDEMPTY});
    // a notice to the hall only, the room box cleared
    dlg.ChkBx_CmRm->setChecked(false);
    EXPECT_FALSE(dlg.LbEdt_RmNum->isEnabled());
    dlg.RBtn_2->setChecked(true);
    dlg.Memo_MsgCnt->setPlainText(QStringLiteral("Server restarts at noon"));
    dlg.Btn_1->click();
    EXPECT_FALSE(dlg.Btn_1->isEnabled());
    const QString yes = TKQGONETUtils::crt_SERBooleanStrPmt(true), no = TKQGONETUtils::crt_SERBooleanStrPmt(false);
    EXPECT_EQ(sent, (QStringList{"2202:bob|7200|" + yes, "2202:carl|0|" + no,
                                 "2205:" + yes + "|" + no + "|0|Server restarts at noon"}));
    QTRY_VERIFY_WITH_TIMEOUT(dlg.Btn_1->isEnabled(), 4000);
    if (const QByteArray shots = qgetenv("KQ_SHOT_DIR"); !shots.isEmpty()) {
        dlg.show();
        for (int i : {0, 1})
            if (dlg.PageControl->setCurrentIndex(i); true)
                dlg.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/manager_tools_%1.png").arg(i));
    }
}

TEST(LoginWebPane, OnlyPagesOfTheWebWithAWidth)
{
    struct Case
    {
        const char* url;
        qint32 width;
        bool shown;
    };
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
