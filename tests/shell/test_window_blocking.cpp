// Blocking a user in the real main window against the local server: her hall chat no
// longer shows, another user's does, and the server keeps the blocked list for the
// account's next login.
#include "CKQShellFixture.h"

#include "kqserver/CKQLocalServer.h"
#include "lobby/CFrameHall.h"
#include "protocol/CKQTrsIds.h"

class BlockingWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
    }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(BlockingWindowTest, ABlockedUsersHallChatIsNotShown)
{
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    TFrameHall* hall = form->hall();
    ASSERT_NE(hall, nullptr);
    form->sendPort()->do_SendTrs(KQTrs::TKQGONTAct_USERADDPS, {QStringLiteral("sample01")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->user_IsInPS(QStringLiteral("sample01")); }, 5000));
    EXPECT_EQ(local->hall().blocked.value(QStringLiteral("alice")), QStringList{QStringLiteral("sample01")});

    // The hall chat as the server's chat message brings it.
    hall->clear_HallInfo();
    form->dotrs_ShowChatMsg(-1, QStringLiteral("sample01"), QStringLiteral("words of the blocked one"));
    form->dotrs_ShowChatMsg(-1, QStringLiteral("sample02"), QStringLiteral("words of another"));
    EXPECT_FALSE(hall->chatHtml().contains(QStringLiteral("words of the blocked one")));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("words of another")));

    // Unblocked, she is heard again.
    form->sendPort()->do_SendTrs(KQTrs::TKQGONTAct_USERDELPS, {QStringLiteral("sample01")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hall->user_IsInPS(QStringLiteral("sample01")); }, 5000));
    form->dotrs_ShowChatMsg(-1, QStringLiteral("sample01"), QStringLiteral("heard again"));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("heard again")));
}
