// The platform notices (a call for a manager, the chat ban on the whole platform, the
// removal from the platform), a manager's judgement, the server-side settings record
// and the user-information request, against a stand-in window.
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "platform/CKQIniFile.h"
#include "protocol/CKQGoListRecords.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/rules/CKQServNotices.h"
#include "shell/rules/CKQUserSettings.h"

#include <gtest/gtest.h>
#include <map>

namespace {
// MSG_TICKOFF_SHOW keeps its %1% mark, which the removal notice has to replace with a time. There
// are phrases for two reasons of a call, so reason 3 finds none.
const char* kLang = R"([CAPTION]
CAP_USERID=ID
[USER]
USER_HALLRMCD=Room
[MENU]
MENU_CALLPTMNG=calls a manager
MENU_CMNG_GMROGUE=rogue play
MENU_CMNG_RMIMPOLITE=rude talk
MENU_CMINROOM=Go there
[MNGS]
MSG_TICKOFF_SHOW=You are put off for %1%.
)";

const TKQGOLangDic& testLang()
{
    static const TKQGOLangDic lang{TKQIniFile::fromText(QString::fromUtf8(kLang))};
    return lang;
}

// The two types differ in the fifth character alone, and that is what separates a manager from a
// player in these tests.
const QString kManager = QStringLiteral("0000100000");
const QString kPlayer = QStringLiteral("0000000000");

// Turns each action the notices ask of the window into one line of text, so a single list
// comparison checks what was done, in which order, and that nothing else happened.
struct THost : IKQServNoticeHost
{
    QStringList calls;
    TKQGoUserInfo self;
    std::map<QString, TKQGoUserInfo> hallUsers;
    // Keeps the question's continuation instead of answering it, so the test can look at the
    // question first and then play either answer. It stays empty while nothing has been asked.
    std::function<void(bool)> pendingAnswer;

    const TKQGOLangDic& lang() const override { return testLang(); }
    const TKQGoUserInfo* ownUser() const override { return &self; }
    // An unknown id gives null, the case of a caller who is not in the hall. Pointers into a
    // std::map stay valid when further users are added.
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        auto it = hallUsers.find(usid);
        return it == hallUsers.end() ? nullptr : &it->second;
    }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override
    {
        // The request kind is written as its number and the fields are joined by bars, as in "send
        // 2203:12|2".
        calls.append(QString("send %1:%2").arg(qint32(trs)).arg(texts.join('|')));
    }
    void showMessage(const QString& text) override { calls.append("msg " + text); }
    void askManager(const QString& text, const QString& ok, int seconds, std::function<void(bool)> done) override
    {
        calls.append(QString("ask %1 [%2] %3s").arg(text, ok).arg(seconds));
        pendingAnswer = std::move(done);
    }
    void enterRoom(qint32 rmid) override { calls.append(QString("enter %1").arg(rmid)); }
    void startChatBanCountdown(qint32 seconds) override { calls.append(QString("countdown %1").arg(seconds)); }
    void setChatAll(bool canchat, bool shownotice) override
    {
        // The flags are printed as 1 or 0, which is how the cases below spell them.
        calls.append(QString("chatAll %1 notice %2").arg(canchat).arg(shownotice));
    }
    void logOutAndQuit() override { calls.append("logOutAndQuit"); }
};

struct TFixture
{
    // Declared before notices, which is built on it: the host exists first and is destroyed last.
    THost host;
    TKQServNotices notices{host};
    explicit TFixture(const QString& owntype)
    {
        host.self.user_id = "me01";
        host.self.user_typestr = owntype;
        TKQGoUserInfo& bob = host.hallUsers["bob"];
        bob.user_id = "bob";
        bob.user_nickname = "Bob";
    }
};
} // namespace

TEST(ServNotices, ManagerCallIsAskedOfManagersOnlyAndOkEntersTheRoom)
{
    struct Case
    {
        const char* name;
        QString owntype;
        QString usid;
        qint32 reason;
        // For the unknown caller the name and ID drop out and the sentence starts with the call
        // itself. Reason 3 leaves nothing after the full stop.
        QString asked; // empty: nothing is shown
    };
    const QString tail = QStringLiteral(" [Go there] 15s");
    const Case cases[] = {
        {"known user, rogue play", kManager, "bob", 1, "Room=7  ；Bob（ID：bob），calls a manager。rogue play" + tail},
        {"known user, rude talk", kManager, "bob", 2, "Room=7  ；Bob（ID：bob），calls a manager。rude talk" + tail},
        {"unknown user, no reason phrase", kManager, "ghost", 3, "Room=7  ；calls a manager。" + tail},
        {"not a manager", kPlayer, "bob", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each answer, so the calls of one run cannot be counted in the other.
        for (bool pressedOk : {true, false}) {
            TFixture f(c.owntype);
            f.notices.dotrs_NtMngBeCalled(7, c.usid, c.reason);
            if (c.asked.isEmpty()) {
                EXPECT_TRUE(f.host.calls.isEmpty());
                EXPECT_FALSE(f.host.pendingAnswer);
                continue;
            }
            ASSERT_EQ(f.host.calls, QStringList{"ask " + c.asked});
            // Fatal on purpose: calling an empty std::function on the next line would throw.
            ASSERT_TRUE(f.host.pendingAnswer);
            f.host.pendingAnswer(pressedOk);
            // Pressing OK adds the room entry as a second call; declining leaves the question as
            // the only one.
            EXPECT_EQ(f.host.calls.size(), pressedOk ? 2 : 1);
            if (pressedOk) {
                EXPECT_EQ(f.host.calls.last(), "enter 7");
            }
        }
    }
}

TEST(ServNotices, ChatBanAndRemovalFromThePlatform)
{
    // Taken from the same helper for 600 seconds, so the test does not depend on how a duration is
    // worded.
    const QString tenMinutes = TKQGoUtils::get_TimeShowStr(600);
    struct Case
    {
        const char* name;
        // The notice to deliver, wrapped in a function so that bans and removals can share one
        // table.
        std::function<void(TKQServNotices&)> receive;
        QStringList calls;
    };
    // The countdown runs five seconds longer than the ban: 300 gives 305. A time of 0 is ignored
    // while the ban flag is set, but with the flag off it lifts the ban, and then no notice is
    // shown even for a manager. A removal shows its message before the session ends, and does
    // nothing unless it has both the flag and a time.
    const Case cases[] = {
        {"ban by a manager shows its notice",
         [](TKQServNotices& n) { n.dts_RecIsFbtMsgAll(300, true, true); },
         {"countdown 305", "chatAll 0 notice 1"}},
        {"ban by the system is silent",
         [](TKQServNotices& n) { n.dts_RecIsFbtMsgAll(300, true, false); },
         {"countdown 305", "chatAll 0 notice 0"}},
        {"ban of no time changes nothing", [](TKQServNotices& n) { n.dts_RecIsFbtMsgAll(0, true, true); }, {}},
        {"lifted ban allows chat again",
         [](TKQServNotices& n) { n.dts_RecIsFbtMsgAll(0, false, true); },
         {"chatAll 1 notice 0"}},
        {"removal shows the time and ends the session",
         [](TKQServNotices& n) { n.dts_RecIsTickOffPtFm(600, true); },
         {"msg You are put off for " + tenMinutes + ".", "logOutAndQuit"}},
        {"removal of no time changes nothing", [](TKQServNotices& n) { n.dts_RecIsTickOffPtFm(0, true); }, {}},
        {"removal lifted changes nothing", [](TKQServNotices& n) { n.dts_RecIsTickOffPtFm(600, false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFixture f(kPlayer);
        c.receive(f.notices);
        EXPECT_EQ(f.host.calls, c.calls);
        // No placeholder may reach the user unfilled.
        EXPECT_FALSE(f.host.calls.join(' ').contains("%1%"));
    }
}

TEST(ServNotices, GameJudgementIsSentByManagersOnly)
{
    TFixture manager(kManager);
    manager.notices.dotrs_NTMngJdgGMLoss(12, 2);
    // The two arguments go out unchanged and in the order given. For a player, below, the call is
    // dropped without a message.
    EXPECT_EQ(manager.host.calls, QStringList{"send 2203:12|2"});

    TFixture player(kPlayer);
    player.notices.dotrs_NTMngJdgGMLoss(12, 2);
    EXPECT_TRUE(player.host.calls.isEmpty());
}

TEST(UserSettings, RecordCarriesNineFlagsInOrderAndFillsTheSettings)
{
    // Each field alone switched off names its place in the record.
    bool USER_SETTING::*const fields[] = {
        &USER_SETTING::IS_RCGMINVAT, &USER_SETTING::IS_RCCCHSGMINVAT,  &USER_SETTING::IS_RCICHSGMINVAT,
        &USER_SETTING::IS_RCRMINVAT, &USER_SETTING::IS_RCRMINVAT_CCHS, &USER_SETTING::IS_RCRMINVAT_ICHS,
        &USER_SETTING::IS_DRTRDMSG,  &USER_SETTING::IS_RCBETMSG,       &USER_SETTING::IS_ACGRPCT,
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        USER_SETTING ust;
        // The expected record relies on every flag starting out true. For i = 3 it reads 1, 1, 1,
        // 0 and then five more 1s.
        ust.*fields[i] = false;
        QStringList expected(9, "1");
        expected[i] = "0";
        EXPECT_EQ(KQUserSettings::recordTexts(ust), expected);

        // The server's record reaches the dictionary and comes back out unchanged.
        TKQGOSettingInfoDic dic;
        TKQGoUserInfo own;
        // Starts the three flags at false, so a true one afterwards must have come from apply.
        own.is_invated = own.us_cchs_isinvated = own.us_ichs_isinvated = false;
        KQUserSettings::apply(ust, dic, &own);
        // Compares the whole record, so a flag written to one dictionary field and read from
        // another would show.
        EXPECT_EQ(KQUserSettings::fromSettings(dic), ust);
        // The three game invitations are the own user's too.
        EXPECT_EQ(own.is_invated, i != 0);
        EXPECT_EQ(own.us_cchs_isinvated, i != 1);
        EXPECT_EQ(own.us_ichs_isinvated, i != 2);
    }
    // Without an own user the dictionary still takes the record.
    TKQGOSettingInfoDic dic;
    USER_SETTING off;
    off.IS_ACGRPCT = false;
    // A null own user is allowed: the part that copies the game invitations is left out.
    KQUserSettings::apply(off, dic, nullptr);
    EXPECT_FALSE(dic.INFO_USER_IsAcGrpCt);
}

TEST(UserSettings, UserInformationRequestByIdOrNickname)
{
    struct Case
    {
        // Holds a nickname when byId is false. That flag picks the request number, 1001 for an id
        // and 1004 for a nickname, while the mode becomes the last text, 1 or 2.
        QString usid;
        int mode;
        bool byId;
        QStringList texts;
    };
    const Case cases[] = {
        {"bob", KQUserSettings::ShowProfile, true, {"1001", "bob", "1"}},
        {"Bob", KQUserSettings::ShowProfile, false, {"1004", "Bob", "1"}},
        {"bob", KQUserSettings::ShowProfileAndPlace, true, {"1001", "bob", "2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQUserSettings::userInfoRequest(c.usid, c.mode, c.byId), c.texts) << c.usid.toStdString();
}
