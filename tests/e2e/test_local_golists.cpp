// The Go lists of the record and lesson dialogs on the local server, through a client built
// from the client's own protocol classes: a user's stored games and one record, the
// courseware collections (a paid one costing its price once, a private one only with its
// password) and the Go recorded lessons, whose sample is a recording the players read.
#include "KQE2EPeerTest.h"
#include "kqserver/CKQLocalLessonVideos.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LocalGoLists : public TKQE2EPeerTest
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        options.lessonVideoDir = folder.path();
        start();
    }
};

} // namespace

TEST_F(LocalGoLists, AUsersRecordsComePageByPageWithTheirText)
{
    auto alice = login(QStringLiteral("alice"));
    alice->request(KQTrs::TKQGONTAct_SGFLISTSINGLE, {"sample01", "0"});
    ASSERT_TRUE(alice->waitFor("dotrs_GetRspUserSGFListSingle({<")) << joined(alice->calls);
    const QString list = alice->callsStartingWith("dotrs_GetRspUserSGFListSingle(").first();
    EXPECT_TRUE(list.contains(QStringLiteral("/sample01/"))) << list.toStdString();
    const QString id = list.section(u'<', 1).section(u'/', 0, 0);
    alice->request(KQTrs::TKQGONTAct_SGFINFOSINGLE, {id});
    EXPECT_TRUE(alice->waitFor("dotrs_GetRspUserSGFInfoSingle((;")) << joined(alice->calls);
    // A user without games gets an empty list; a page past the end too.
    alice->request(KQTrs::TKQGONTAct_SGFLISTSINGLE, {"nobody", "0"});
    EXPECT_TRUE(alice->waitFor("dotrs_GetRspUserSGFListSingle({})"));
    alice->calls.clear();
    alice->request(KQTrs::TKQGONTAct_SGFLISTSINGLE, {"sample01", "5"});
    EXPECT_TRUE(alice->waitFor("dotrs_GetRspUserSGFListSingle({})"));
    // An unknown record gets no text.
    alice->request(KQTrs::TKQGONTAct_SGFINFOSINGLE, {"NOSUCH"});
    EXPECT_FALSE(alice->cameWithin("dotrs_GetRspUserSGFInfoSingle", 300));
}

TEST_F(LocalGoLists, CoursewareIsListedAndSentFreePaidOnceOrWithItsPassword)
{
    auto alice = login(QStringLiteral("alice"));
    alice->request(KQTrs::TKQGONTAct_SrvSGFUNListInfo, {"1003", "", "0"});
    ASSERT_TRUE(alice->waitFor("dotrs_RspSRVSGFUNLIST(1003,{<CW1/teacher/Opening patterns/Openings//English/1/0//"))
        << joined(alice->calls);
    EXPECT_EQ(alice->callsStartingWith("dotrs_RspSRVSGFUNLIST(1003,").first().count(u'<'), 3);
    alice->request(KQTrs::TKQGONTAct_SrvSGFUNListInfo, {"1000", "Problems", "0"});
    EXPECT_TRUE(alice->waitFor("dotrs_RspSRVSGFUNLIST(1000,{<CW2/"));

    const qint64 start = TKQLocalMoney::StartCopper;
    const struct
    {
        const char* id;
        const char* pwd;
        bool sent;
        qint64 copperAfter;
    } cases[] = {
        {"CW1", "", true, start},
        {"CW2", "", true, start - 5000},
        {"CW2", "", true, start - 5000}, // paid once
        {"CW3", "wrong", false, start - 5000},
        {"CW3", "club", true, start - 5000},
        {"CW9", "", false, start - 5000},
    };
    for (const auto& tc : cases) {
        alice->calls.clear();
        alice->request(KQTrs::TKQGONTAct_SrvSGFUNINFO, {tc.id, tc.pwd});
        if (tc.sent)
            EXPECT_TRUE(alice->waitFor("dotrs_RspSRVSGFUNINFO((;")) << tc.id << joined(alice->calls);
        else
            EXPECT_FALSE(alice->cameWithin("dotrs_RspSRVSGFUNINFO", 300)) << tc.id;
        EXPECT_EQ(server->money().balance(QStringLiteral("alice"), TKQLocalMoney::Copper), tc.copperAfter) << tc.id;
    }
}

TEST_F(LocalGoLists, AUserWithoutTheCopperDoesNotGetAPaidCollection)
{
    auto bob = login(QStringLiteral("bob"));
    auto alice = login(QStringLiteral("alice"));
    // Bob gives away what he can until less than the price is left.
    while (server->money().balance(QStringLiteral("bob"), TKQLocalMoney::Copper) >= 5000) {
        const qint64 amount = server->money().balance(QStringLiteral("bob"), TKQLocalMoney::Copper) / 2;
        const int before = int(bob->calls.size());
        bob->request(KQTrs::TSAct_ZrMnySndMny, {"bob", "alice", "1", "3", QString::number(amount)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return bob->calls.size() > before; }));
        if (!bob->calls.last().startsWith("dts_ZRMny_RspSendMny"))
            break;
    }
    const qint64 left = server->money().balance(QStringLiteral("bob"), TKQLocalMoney::Copper);
    ASSERT_LT(left, 5000);
    bob->request(KQTrs::TKQGONTAct_SrvSGFUNINFO, {"CW2", ""});
    EXPECT_TRUE(bob->waitFor("opt_Error(-1,15016)")) << joined(bob->calls);
    EXPECT_TRUE(bob->callsStartingWith("dotrs_RspSRVSGFUNINFO").isEmpty());
    EXPECT_EQ(server->money().balance(QStringLiteral("bob"), TKQLocalMoney::Copper), left);
}

TEST_F(LocalGoLists, GoRecordedLessonsOfferTheSampleAndTheFolder)
{
    {
        QFile f(folder.filePath(QStringLiteral("evening.sgd")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TKQLocalLessonVideos::sampleRecording(1));
    }
    auto alice = login(QStringLiteral("alice"));
    alice->request(KQTrs::TKQGONTAct_SrvVidListInfo, {"1003", "", "0"});
    ASSERT_TRUE(alice->waitFor("dotrs_RspSRVVIDLIST(1003,{<GV1/teacher/Sample lesson/Openings//3/"))
        << joined(alice->calls);
    EXPECT_TRUE(alice->callsStartingWith("dotrs_RspSRVVIDLIST").first().contains(QStringLiteral("<GFevening/local/")));
    alice->request(KQTrs::TKQGONTAct_SrvVidINFO, {"GV1", ""});
    ASSERT_TRUE(alice->waitFor("dotrs_RspSRVVIDINFO(")) << joined(alice->calls);
    const QByteArray got =
        QByteArray::fromHex(alice->callsStartingWith("dotrs_RspSRVVIDINFO(").first().mid(20).chopped(1).toLatin1());
    EXPECT_EQ(got, TKQLocalLessonVideos::sampleRecording(1));
    EXPECT_EQ(TKQLocalLessonVideos::secondsOf(got), 3);
    // A recording that is not offered is not sent.
    alice->request(KQTrs::TKQGONTAct_SrvVidINFO, {"GV9", ""});
    QTest::qWait(300);
    EXPECT_EQ(alice->callsStartingWith("dotrs_RspSRVVIDINFO(").size(), 1);
}
