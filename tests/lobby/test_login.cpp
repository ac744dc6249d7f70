// The login frame's checks, kinds, routes and profile panel.
#include "CKQLobbyTestKit.h"
#include "controls/CKQControlsHost.h"
#include "lobby/CFrameLogin.h"
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQGoServerListDic.h"
#include "resources/CKQWordShield.h"
#include "resources/CKQZRUSRgsIf.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Texts handed to the services so that each refusal can be compared word for word. %1% in
// MSG_DATAEP_ERRIPT takes the field's caption: with LGIN_USNK it becomes "Nickname is empty".
const QString kLang = QStringLiteral("[ERRORMSG]\nERR_USERPWDINPUTERROR=Type account and password\n"
                                     "[CAPTION]\nCAP_SYSWORDCIVILITYPLS=Mind your words\n"
                                     "[LGIN]\nLGIN_USNK=Nickname\nLGIN_USNK_NT=Letters and digits only\n"
                                     "[MSG]\nMSG_DATAEP_ERRIPT=%1% is empty\n");

// Builds a server list from addresses: an inner list is one server, its strings are that server's
// routes. {{"a", "b"}, {"c"}} gives "Server 1" with two routes and "Server 2" with one.
std::unique_ptr<TKQGoServerListDic> servers(std::initializer_list<std::initializer_list<const char*>> hosts)
{
    auto list = std::make_unique<TKQGoServerListDic>(TKQIniFile::fromText(QString()));
    // Emptied first, so the list holds just the servers passed in, whatever the constructor put
    // there.
    list->Server_List.clear();
    int n = 0;
    for (const auto& routes : hosts) {
        auto s = std::make_unique<TKQGoServerInfo>();
        s->Server_Name = QStringLiteral("Server %1").arg(++n);
        for (const char* h : routes)
            s->Server_Rount.append({QStringLiteral("Route"), QString::fromLatin1(h), 7710, 7711});
        list->Server_List.push_back(std::move(s));
    }
    return list;
}
} // namespace

// A blank account counts as empty because it is trimmed before the check; a blank password counts
// as given because it is not. That is why "   " with "pw" is refused while "bob" with " " goes
// out.
TEST(LoginFrame, EmptyInputsAreRefusedAndTheAccountIsTrimmedButNotThePassword)
{
    TKQLobbyServices services(kLang);
    struct Case
    {
        const char *account, *password;
        bool sent;
    };
    const Case cases[] = {
        {"", "pw", false}, {"   ", "pw", false}, {"alice", "", false}, {"  alice ", " pw ", true}, {"bob", " ", true},
    };
    for (const Case& c : cases) {
        TFrameLogin frame;
        QSignalSpy login(&frame, &TFrameLogin::loginRequested);
        // The services outlive the cases, so a message from the case before would otherwise still
        // be in the list.
        services.messages.clear();
        frame.Edit_UserID->setText(QString::fromLatin1(c.account));
        frame.Edit_UserPWD->setText(QString::fromLatin1(c.password));
        frame.Btn_Login->click();
        EXPECT_EQ(login.count(), c.sent ? 1 : 0) << c.account << "/" << c.password;
        if (c.sent) {
            EXPECT_EQ(frame.usact_usact(), QString::fromLatin1(c.account).trimmed());
            EXPECT_EQ(frame.password(), QString::fromLatin1(c.password));
            // After a sent login the button stays disabled, so a second click cannot send the same
            // login again. A refused one leaves it enabled for another try.
            EXPECT_FALSE(frame.Btn_Login->isEnabled());
        } else {
            EXPECT_EQ(services.messages, QStringList{QStringLiteral("Type account and password")});
            EXPECT_TRUE(frame.Btn_Login->isEnabled());
        }
    }
}

// The fallbacks of the two mappings differ: an unknown mark becomes 3, an unknown number becomes
// "alias", whose number is 2. So 7 gives "alias" and then 2, not 7 and not 3.
TEST(LoginFrame, LoginKindsMapToTheirKeysAndSwitchTheInputs)
{
    TKQLobbyServices services;
    EXPECT_EQ(TFrameLogin::get_UsLoginActID(QStringLiteral("alias")), 2);
    EXPECT_EQ(TFrameLogin::get_UsLoginActID(QStringLiteral("rured")), 3);
    EXPECT_EQ(TFrameLogin::get_UsLoginActID(QStringLiteral("other")), 3);
    EXPECT_EQ(TFrameLogin::get_UsLoginActMark(3), QStringLiteral("rured"));
    EXPECT_EQ(TFrameLogin::get_UsLoginActMark(2), QStringLiteral("alias"));
    EXPECT_EQ(TFrameLogin::get_UsLoginActMark(7), QStringLiteral("alias"));

    TFrameLogin frame;
    // A first start logs in by account, with empty inputs and the box checked.
    EXPECT_EQ(frame.usact_frm(), 3);
    EXPECT_TRUE(frame.SBtn_UsFrm_3->isChecked());
    EXPECT_TRUE(frame.Edit_UserID->text().isEmpty());
    EXPECT_TRUE(frame.CheckBox_SavePwd->isChecked());
    frame.Edit_UserID->setText(QStringLiteral("acc"));
    frame.CheckBox_SavePwd->setChecked(false);
    frame.SBtn_UsFrm_3->click(); // the kind shown: the inputs stay
    EXPECT_EQ(frame.Edit_UserID->text(), QStringLiteral("acc"));
    // A real change of kind resets the inputs: the account typed for kind 3 is gone and the box is
    // ticked again. No account manager is set here, so there is nothing remembered to fill in.
    frame.SBtn_UsFrm_2->click();
    EXPECT_EQ(frame.usact_frm(), 2);
    EXPECT_EQ(frame.get_UsLoginActMark(), QStringLiteral("alias"));
    EXPECT_TRUE(frame.SBtn_UsFrm_2->isChecked());
    EXPECT_FALSE(frame.SBtn_UsFrm_3->isChecked());
    EXPECT_TRUE(frame.Edit_UserID->text().isEmpty());
    EXPECT_TRUE(frame.CheckBox_SavePwd->isChecked());
}

TEST(LoginFrame, ServersAndRoutes)
{
    TKQLobbyServices services;
    struct Case
    {
        const char* what;
        std::unique_ptr<TKQGoServerListDic> list;
        QString hint;
        bool comboEnabled, routeRow, second;
    };
    Case cases[] = {
        {"one server, one route", servers({{"10.0.0.1"}}), QStringLiteral("10.0.0.1"), false, false, false},
        {"second route hinted", servers({{"10.0.0.1", "10.0.0.2"}, {"10.0.1.1"}}), QStringLiteral("10.0.0.2"), true,
         true, true},
        {"other hint", servers({{"10.0.0.1", "10.0.0.2"}, {"10.0.1.1"}}), QStringLiteral("10.9.9.9"), true, true,
         false},
        {"no hint", servers({{"10.0.0.1", "10.0.0.2"}}), QString(), false, true, false},
    };
    for (Case& c : cases) {
        TFrameLogin frame;
        // The list is passed by reference and belongs to the case, which outlives the frame. The
        // box is filled here, before do_SetPnlSkn picks a server and route by the hint.
        frame.set_ServerList(*c.list);
        frame.do_SetPnlSkn(*c.list, c.hint);
        EXPECT_EQ(frame.ComboBox_ServList->isEnabled(), c.comboEnabled) << c.what;
        // The frame is never shown, so isVisible() would be false in every case; isVisibleTo()
        // tells whether the row would show along with the frame.
        EXPECT_EQ(frame.Pnl_NtRnd->isVisibleTo(&frame), c.routeRow) << c.what;
        EXPECT_EQ(frame.RdNt_2->isChecked(), c.second) << c.what;
        // Locking and unlocking the controls must not enable a server box that offers no choice:
        // with one server it stays disabled afterwards.
        frame.set_LogCtrlEnable(false);
        frame.set_LogCtrlEnable(true);
        EXPECT_EQ(frame.ComboBox_ServList->isEnabled(), c.comboEnabled) << c.what << " (enabled again)";
    }
}

// The nickname is trimmed and checked for being empty, for its characters and against the word
// shield. The first check that fails gives the one message, and profileRequested is not emitted.
TEST(LoginFrame, ProfileIsCheckedBeforeItGoesOut)
{
    TKQLobbyServices services(kLang);
    // A shield with a single word. "xbadwordx" shows that the word is found inside a longer name,
    // not just when it is the whole name.
    const TKQWordShield shield(TKQIniFile::fromText(QStringLiteral("[KQWDSHD]\nWDSHDCOUNT=1\nWDSHD1=badword\n")));
    TKQZRUSRgsIf rgs(TKQIniFile::fromText(QString()));
    rgs.lstss_area = QStringList{QStringLiteral("North"), QStringLiteral("South")};
    struct Case
    {
        const char* nick;
        const char* message; // empty: sent
    };
    // "9lives" has letters and digits alone and is still refused, as it starts with a digit. "
    // Stone_2 " passes: the outer blanks are trimmed away and the underscore is accepted, while
    // the inner blank of "a b" is not.
    const Case cases[] = {
        {"  ", "Nickname is empty"},
        {"9lives", "Letters and digits only"},
        {"a b", "Letters and digits only"},
        {"xbadwordx", "Mind your words"},
        {" Stone_2 ", ""},
    };
    for (const Case& c : cases) {
        TFrameLogin frame;
        frame.set_WordShield(&shield);
        frame.set_RgsChoices(rgs);
        frame.doSet_IsLoginFc(false);
        EXPECT_TRUE(frame.Pnl_AddUsIf->isVisibleTo(&frame));
        EXPECT_FALSE(frame.Panel_LogBase->isVisibleTo(&frame));
        QSignalSpy profile(&frame, &TFrameLogin::profileRequested);
        services.messages.clear();
        frame.Edt_UPft_Nk->setText(QString::fromLatin1(c.nick));
        frame.SBtn_UPft_OK->click();
        const bool sent = QString::fromLatin1(c.message).isEmpty();
        EXPECT_EQ(profile.count(), sent ? 1 : 0) << c.nick;
        // As with the login button, a sent profile disables OK against a second click, and a
        // refused one leaves it usable.
        EXPECT_EQ(frame.SBtn_UPft_OK->isEnabled(), !sent) << c.nick;
        if (sent)
            EXPECT_EQ(frame.profileNick(), QStringLiteral("Stone_2"));
        else
            EXPECT_EQ(services.messages, QStringList{QString::fromLatin1(c.message)}) << c.nick;
    }
}

TEST(LoginFrame, ProfileTakesOnlyAKnownAvatar)
{
    TKQLobbyServices services(kLang);
    QTemporaryDir dir;
    // A controls host that answers RES_MIX() with its own resource object and leaves the rest to
    // the defaults, so the known avatars are exactly those inserted below.
    struct Host : TKQControlsDefaults
    {
        explicit Host(const QString& folder) : res(folder) {}
        const TKQGoResourceMIX* RES_MIX() const override { return &res; }
        TKQGoResourceMIX res;
    } host(dir.path());
    for (const char* id : {"U10001", "U10007"}) {
        QImage face(40, 40, QImage::Format_ARGB32);
        face.fill(Qt::darkCyan);
        host.res.User_FaceImg.insert(QString::fromLatin1(id), face);
    }
    // The host is registered by address and is a local of this test, so it has to be taken out
    // again before the test ends.
    KQSetControlsHost(&host);
    TKQZRUSRgsIf rgs(TKQIniFile::fromText(QString()));
    TFrameLogin frame;
    frame.set_RgsChoices(rgs);
    // the record's default shows at first
    EXPECT_EQ(frame.profileFace(), rgs.rs_faceid);
    EXPECT_FALSE(frame.Img_UsFace->pixmap().isNull());
    struct Case
    {
        const char* sel;
        bool taken;
        const char* face; // afterwards
    };
    // The cases share one frame and build on each other: an unknown or empty id is refused and the
    // face taken before stays, so U10007 remains through the two refusals until U10001 replaces
    // it.
    const Case cases[] = {
        {"U10007", true, "U10007"}, {"U99999", false, "U10007"}, {"", false, "U10007"}, {"U10001", true, "U10001"}};
    for (const Case& c : cases) {
        EXPECT_EQ(frame.take_UsFace(QString::fromLatin1(c.sel)), c.taken) << c.sel;
        EXPECT_EQ(frame.profileFace(), QString::fromLatin1(c.face)) << c.sel;
    }
    if (!kqShotDir().isEmpty()) {
        frame.resize(900, 600);
        frame.doSet_IsLoginFc(false);
        EXPECT_TRUE(kqShotIfAsked(frame, QStringLiteral("login_profile.png")));
    }
    // the picture and its button are part of the profile's inputs
    frame.doSet_UsRgsCtrlEnb(false);
    EXPECT_FALSE(frame.SBtn_ImgFaceSel->isEnabled());
    // Without this the registered pointer would outlive the local host and dangle for the tests
    // that follow.
    KQSetControlsHost(nullptr);
}

// The frame and the account manager share state: the manager keeps the accounts per kind and the
// current kind, and the frame fills its inputs from it. The keyring and the manager are passed by
// address, so they are declared before the frame and destroyed after it.
TEST(LoginFrame, RememberedAccountsFillTheInputsAndThePickerDeletes)
{
    TKQLobbyServices services;
    QTemporaryDir dir;
    TStandInKeyring keyring;
    TUsActSetMng::TSetup setup;
    setup.folder = dir.path() + QLatin1Char('/');
    setup.keyring = &keyring;
    TUsActSetMng accounts(setup);
    accounts.set_LstLoginAct(QStringLiteral("rured"), QStringLiteral("acc1"), true, QStringLiteral("pw1"));
    // The order of these two calls matters, as the later one counts as the newest login. The false
    // means the password is not to be kept, so "x" must not turn up in the password input below.
    accounts.set_LstLoginAct(QStringLiteral("alias"), QStringLiteral("Nick"), false, QStringLiteral("x"));

    TFrameLogin frame;
    frame.set_UsActMng(&accounts);
    // The newest login was by nickname: that kind shows, with its account.
    EXPECT_EQ(frame.usact_frm(), 2);
    EXPECT_EQ(frame.Edit_UserID->text(), QStringLiteral("Nick"));
    EXPECT_TRUE(frame.Edit_UserPWD->text().isEmpty());
    EXPECT_FALSE(frame.CheckBox_SavePwd->isChecked());
    EXPECT_TRUE(frame.BtBtn_UsAct->isEnabled());
    // Switching the kind also moves the manager's current key, and the inputs then come from that
    // kind's account, here with its password out of the keyring.
    frame.SBtn_UsFrm_3->click();
    EXPECT_EQ(accounts.currentKey(), QStringLiteral("rured"));
    EXPECT_EQ(frame.Edit_UserID->text(), QStringLiteral("acc1"));
    EXPECT_EQ(frame.Edit_UserPWD->text(), QStringLiteral("pw1"));
    EXPECT_TRUE(frame.CheckBox_SavePwd->isChecked());

    // The picker: deleting the only account empties the inputs and checks the box.
    frame.show();
    frame.doShowDlg_UsActSel();
    // The picker is reached by object name as a child of the frame; slbtn_0 is the delete button
    // of its first entry.
    auto* picker = frame.findChild<QWidget*>(QStringLiteral("DlgKQUsActSel"));
    ASSERT_NE(picker, nullptr);
    auto* del = picker->findChild<QToolButton*>(QStringLiteral("slbtn_0"));
    ASSERT_NE(del, nullptr);
    del->click();
    EXPECT_TRUE(frame.Edit_UserID->text().isEmpty());
    EXPECT_TRUE(frame.CheckBox_SavePwd->isChecked());
    // The button follows the kind shown. "Nick" was remembered under alias, but rured has no
    // account left to pick.
    EXPECT_FALSE(frame.BtBtn_UsAct->isEnabled());
    // Deleting an account has to take its password out of the keyring too, where it is filed as
    // kind/account.
    EXPECT_FALSE(keyring.kept.contains(QStringLiteral("rured/acc1")));
    EXPECT_FALSE(picker->isVisible());
}

TEST(LoginFrame, WithoutAKeyringTheKeepBoxIsOff)
{
    TKQLobbyServices services;
    QTemporaryDir dir;
    // The keyring member of the setup is left unset; this is what tells the manager that passwords
    // cannot be kept.
    TUsActSetMng::TSetup setup;
    setup.folder = dir.path() + QLatin1Char('/');
    TUsActSetMng accounts(setup);
    TFrameLogin frame;
    frame.set_UsActMng(&accounts);
    EXPECT_FALSE(frame.CheckBox_SavePwd->isChecked());
    EXPECT_EQ(frame.usact_frm(), 3);
    // It cannot be ticked, and says why; enabling the login controls leaves it off.
    EXPECT_FALSE(frame.CheckBox_SavePwd->isEnabled());
    EXPECT_TRUE(frame.CheckBox_SavePwd->toolTip().contains(QStringLiteral("No keyring")));
    frame.set_LogCtrlEnable(true);
    EXPECT_FALSE(frame.CheckBox_SavePwd->isEnabled());
}

// A keyring that seems to be there (a bus without a Secret Service): the box starts
// ticked; ticking it again checks by a real write, which fails, and the user is told.
TEST(LoginFrame, TickingTheKeepBoxChecksTheKeyring)
{
    TKQLobbyServices services;
    QTemporaryDir dir;
    for (const auto situation : {TStandInKeychainJobs::Working, TStandInKeychainJobs::BusWithoutService}) {
        TStandInKeychainJobs jobs(situation);
        // Opening succeeds in both situations, since it does not try a write; the box can
        // therefore start ticked over a keyring that will fail. Each object here uses the one
        // before it, so jobs, ring, accounts and frame must be declared in this order.
        std::unique_ptr<IKQKeyring> ring =
            TKQDesktopKeyring::open(QStringLiteral("KQGo"), jobs.jobs(), QStringLiteral("unix:path=/run/bus"));
        TUsActSetMng::TSetup setup;
        setup.folder = dir.path() + QLatin1Char('/');
        setup.keyring = ring.get();
        TUsActSetMng accounts(setup);
        TFrameLogin frame;
        frame.set_UsActMng(&accounts);
        EXPECT_TRUE(frame.CheckBox_SavePwd->isChecked());
        QSignalSpy refused(&frame, &TFrameLogin::keyringRefused);
        frame.CheckBox_SavePwd->click(); // off: nothing to check
        // Still zero: neither opening the keyring, nor setting the manager, nor unticking the box
        // has run a job.
        EXPECT_EQ(jobs.runs, 0);
        frame.CheckBox_SavePwd->click(); // on: a real write
        EXPECT_GT(jobs.runs, 0);
        const bool works = situation == TStandInKeychainJobs::Working;
        EXPECT_EQ(frame.CheckBox_SavePwd->isChecked(), works);
        // Has to stop the test on failure, because first() below must not be called on an empty
        // list.
        ASSERT_EQ(refused.size(), works ? 0 : 1);
        if (works)
            continue;
        // Plain words first; the bus's own words only follow as the detail.
        const QString text = refused.first().first().toString();
        const qsizetype plain = text.indexOf(QStringLiteral("keyring is locked or not set up"));
        EXPECT_GE(plain, 0) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("the password will not be remembered"))) << text.toStdString();
        // indexOf gives -1 for a missing text, so this comparison fails both when the detail is
        // absent and when it comes before the plain words.
        EXPECT_GT(text.indexOf(QStringLiteral("org.freedesktop.secrets")), plain) << text.toStdString();
    }
}
