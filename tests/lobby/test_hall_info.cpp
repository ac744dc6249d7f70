// The hall's information pane and web pane: chat input commands, notices with room
// links and hostile names, the sign-in jump's address check.
#include "CKQLobbyTestKit.h"
#include "controls/CKQWebPane.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQHallWeb.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "lobby/CKQWebMsgUtil.h"
#include "support/KQShot.h"
#include "support/KQWebJs.h"
#include "support/KQWait.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(HallWeb, ChatInputKinds)
{
    using K = KQHallWeb::TChatInput;
    struct Case
    {
        const char* text;
        bool filtered;
        K::Kind kind;
        qint32 room;
    };
    // A slash followed by digits and nothing else is a room command, and room 0 counts as one. A
    // slash alone, letters after the digits or text before the slash make the line plain chat. The
    // filter flag is weighed before the command form, so "/25" enters room 25 unfiltered but gives
    // Civility when filtered. Three spaces count as empty.
    const Case cases[] = {{"/25", false, K::EnterRoom, 25}, {"/0", false, K::EnterRoom, 0},
                          {"/", false, K::Send, -1},        {"/abc", false, K::Send, -1},
                          {"/25x", false, K::Send, -1},     {"hello /25", false, K::Send, -1},
                          {"", false, K::Nothing, -1},      {"   ", false, K::Nothing, -1},
                          {"/25", true, K::Civility, -1},   {"bad word", true, K::Civility, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const K in = KQHallWeb::classifyChat(QString::fromUtf8(c.text), c.filtered);
        EXPECT_EQ(in.kind, c.kind);
        // The room is compared for EnterRoom rows alone; the -1 in the other rows is a filler, not
        // an expected result.
        if (c.kind == K::EnterRoom) {
            EXPECT_EQ(in.room, c.room);
        }
    }
}

TEST(HallWeb, OnlyTheServiceHostsGetTheLogin)
{
    // Only the host of an entry counts: the first one names a page under /bbs, yet /home on that
    // host passes, and so does https. The last entry has no host at all, and it must not make the
    // addresses without a host below match.
    const QStringList service{QStringLiteral("http://www.kqgo.example/bbs/index.html"),
                              QStringLiteral("https://pay.example.net"), QStringLiteral("not an address")};
    const std::pair<const char*, bool> cases[] = {
        {"http://www.kqgo.example/home", true},
        {"https://WWW.KQGO.EXAMPLE/x?y=1", true},
        {"https://club.www.kqgo.example/", true},
        {"https://pay.example.net/buy", true},
        {"http://www.kqgo.example.evil.test/", false},
        {"http://evilwww.kqgo.example/", false},
        {"http://example.net/", false},
        {"http://user:pw@www.kqgo.example/", false},
        {"ftp://www.kqgo.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(KQHallWeb::isServiceAddress(QUrl(QString::fromLatin1(url)), service), ok) << url;
    // With an empty list no address qualifies, not even one that passes above.
    EXPECT_FALSE(KQHallWeb::isServiceAddress(QUrl(QStringLiteral("http://www.kqgo.example/")), {}));
}

TEST(HallWeb, GroupAttentionBlinksTenTicksOnlyOnTheHallPage)
{
    struct Case
    {
        bool groupActive, hallActive;
        bool timer, lit;
    };
    // An open group page needs no attention at all. With neither page open the mark is lit
    // steadily and no timer is wanted; only the hall page gets both the light and the timer.
    for (const Case& c :
         {Case{true, true, false, false}, Case{false, false, false, true}, Case{false, true, true, true}}) {
        TKQGroupAttention a;
        EXPECT_EQ(a.start(c.groupActive, c.hallActive), c.timer) << c.groupActive << c.hallActive;
        EXPECT_EQ(a.lit(), c.lit) << c.groupActive << c.hallActive;
    }
    TKQGroupAttention a;
    ASSERT_TRUE(a.start(false, true));
    QString looks;
    int ticks = 0;
    // The loop body records the look after each tick that returns true, nine in all. The tenth
    // call returns false and ends the loop unrecorded, which is why its look is checked separately
    // below.
    while (a.tick()) {
        looks += a.lit() ? QLatin1Char('*') : QLatin1Char('.');
        // The bound turns a tick that keeps returning true into a failure instead of an endless
        // loop.
        ASSERT_LT(++ticks, 20);
    }
    EXPECT_EQ(looks, QStringLiteral(".*.*.*.*.")) << "ticks 2 to 10 alternate, from the normal look";
    EXPECT_TRUE(a.lit()) << "lit after the last tick";
    a.stop(true);
    EXPECT_FALSE(a.lit());
}

class HallInfoTest : public ::testing::Test
{
protected:
    HallInfoTest() : hall(host)
    {
        TKQGoRoomInfo r;
        r.room_num = 57;
        r.room_type = TKQGoRoomInfo::Type::Game;
        r.room_status = 1;
        // Room 57 has to be in the hall's list, as the "/57" command and the room link in the
        // notice test both enter it.
        hall.roomAll_Add(&r, true);
    }
    TKQLobbyServices services;
    // The hall is built from this host, and members are built in declaration order and destroyed
    // in reverse, so the host must stay above the hall.
    TKQLobbyHost host;
    TFrameHall hall;
};

TEST_F(HallInfoTest, ChatCommandsAndWordFilter)
{
    host.filteredWord = QStringLiteral("rude");
    // The second string is the exact message expected at the host: 1410 with the room number for
    // entering, 1402 with -1, the user and the text for hall chat. A null pointer stands for no
    // message.
    const std::pair<const char*, const char*> cases[] = {
        {"/57", "1410:57|"},         // enters the room, no chat
        {"/", "1402:-1|me|/"},       // a lone slash is chat
        {"/abc", "1402:-1|me|/abc"}, // so is a slash with letters
        {"so rude", nullptr},        // nothing goes out, the tip shows
    };
    // The pane has to start empty, or the check for the tip at the end would prove nothing.
    ASSERT_TRUE(hall.chatHtml().isEmpty());
    for (const auto& [text, sent] : cases) {
        SCOPED_TRACE(text);
        host.sent.clear();
        hall.Edt_HallChat->setText(QString::fromUtf8(text));
        hall.sendChat();
        // The input is emptied in every row, also when the filter held the text back.
        EXPECT_TRUE(hall.Edt_HallChat->text().isEmpty());
        EXPECT_EQ(host.sent, sent ? QStringList{QString::fromUtf8(sent)} : QStringList());
    }
    EXPECT_FALSE(hall.chatHtml().isEmpty()) << "the civility tip";
}

TEST_F(HallInfoTest, GroupChatSendsToItsRoomAndCallsAttention)
{
    hall.doGrpSet_IsVisible(true);
    // isHidden reads the button's own flag. The hall has not been shown here, so isVisible would
    // be false whatever the flag says.
    EXPECT_FALSE(hall.SBtn_TBSht[2]->isHidden());
    host.filteredWord = QStringLiteral("rude");
    hall.zrgrp_Web_SendChatInfo(QStringLiteral("so rude"));
    hall.zrgrp_Web_SendChatInfo(QStringLiteral("/25")); // no room command here
    // Group chat carries -2 where hall chat carries -1. The filtered line left no message, so this
    // is the whole list.
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("1402:-2|me|/25")});
    EXPECT_FALSE(hall.groupChatHtml().isEmpty()) << "the civility tip in the group pane";
    EXPECT_TRUE(hall.chatHtml().isEmpty()) << "and not in the hall pane";

    hall.zrgrp_Web_RecChatMsg(QStringLiteral("<div>line</div>"));
    EXPECT_TRUE(hall.groupAttention().lit());
    if (!kqShotDir().isEmpty()) {
        hall.resize(1000, 700);
        hall.show();
        QTest::qWait(1500);
        EXPECT_TRUE(kqShotIfAsked(hall, QStringLiteral("hall_group.png")));
    }
    hall.SBtn_TBSht[2]->click();
    // Button index and page number differ: button 2 opens page 3.
    EXPECT_EQ(hall.lowerPage(), 3);
    EXPECT_FALSE(hall.groupAttention().lit()) << "opening the group page ends it";
    hall.zrgrp_Web_RecChatMsg(QStringLiteral("<div>seen</div>"));
    EXPECT_FALSE(hall.groupAttention().lit()) << "the group page is showing";

    // The group page is still open here, so hiding the group also has to move the lower area back
    // to page 1 and empty the group pane.
    hall.doGrpSet_IsVisible(false);
    EXPECT_TRUE(hall.SBtn_TBSht[2]->isHidden());
    EXPECT_EQ(hall.lowerPage(), 1);
    EXPECT_TRUE(hall.groupChatHtml().isEmpty());
}

TEST_F(HallInfoTest, SignInJumpCarriesTheLoginOnlyToTheService)
{
    host.serviceUrls = {QStringLiteral("http://www.kqgo.example/")};
    // The blanks around the address are trimmed before the jump. The second address has the
    // service host in its path only, so it adds no jump.
    hall.toJmpZRNet(QStringLiteral(" http://www.kqgo.example/my "));
    hall.toJmpZRNet(QStringLiteral("http://phish.test/www.kqgo.example"));
    EXPECT_EQ(host.jumps, QStringList{QStringLiteral("http://www.kqgo.example/my")});
}

TEST_F(HallInfoTest, DiagramsAreAnnouncedOnceAndOpenOnlyWithARecord)
{
    TKQGoUserListManager users;
    TKQGoUserInfo poster = kqUser(QStringLiteral("u1"), QStringLiteral("<b>Ann</b>"), 25);
    users.add_user(&poster);
    // The hall must know u1 by now, because the notice takes the sender's name from the user list;
    // the sender "gone" is deliberately not in it.
    hall.user_Add(1, users);
    const auto dgm = [](const char* id, const char* usid, const char* record) {
        TKQZerinSmcDgm d;
        d.sdgm_id = QString::fromLatin1(id);
        d.sdgm_usid = QString::fromLatin1(usid);
        d.sdgm_qpinfo = QString::fromLatin1(record);
        d.sdgm_note = QStringLiteral("look <i>here</i>");
        return d;
    };
    hall.rec_UsScmDgm(dgm("d1", "u1", "(;B[dd])"));
    const QString online = hall.chatHtml();
    // Both the name and the note come from other users, so their markup must arrive escaped, while
    // the link still carries the diagram's id.
    EXPECT_TRUE(online.contains(QStringLiteral("&lt;b&gt;Ann")));
    EXPECT_FALSE(online.contains(QStringLiteral("<i>here")));
    EXPECT_TRUE(online.contains(QStringLiteral("set_scdg(\"d1\")")));
    // Clearing first removes the d1 notice, which would otherwise supply the "Ann" that must be
    // absent from the notice of an unknown sender.
    hall.clear_HallInfo();
    hall.rec_UsScmDgm(dgm("d2", "gone", ""));
    EXPECT_TRUE(hall.chatHtml().contains(QStringLiteral("set_scdg(\"d2\")")));
    EXPECT_FALSE(hall.chatHtml().contains(QStringLiteral("Ann")));
    hall.rec_UsScmDgm(dgm("d1", "gone", "")); // the first d1 stays

    // The three ids cover a diagram with a record, one with an empty record and one never
    // received. Had the second d1 replaced the first, its empty record would keep d1 from opening
    // too.
    for (const char* id : {"d1", "d2", "nothing"})
        hall.showDiagram(QString::fromLatin1(id));
    EXPECT_EQ(host.diagrams, QStringList{QStringLiteral("d1")});
}

TEST_F(HallInfoTest, NoticesWithHostileNamesStayTextAndTheirLinksEnterTheRoom)
{
    hall.resize(1000, 700);
    hall.show();
    TKQWebPane& pane = *hall.WBsw_HallInfo;
    // The page loads in its own time, so the scripts below have to wait for the bridge.
    KQ_WAIT_TRUE(pane.bridgeReady(), 20000);
    // The name tries two things: an image whose error handler would change the page title, and a
    // quote that closes the link's argument and begins a second set_cmrm call for room 99.
    const QString evil = QStringLiteral("<img src=x onerror=\"document.title='owned'\">\");set_cmrm(\"99");
    hall.add_HallInfo(TKQWebMsgUtil::get_CmInRmWebMsg(57, evil));
    KQ_WAIT_EQ(kqRunJs(pane, "document.querySelectorAll('a.cirmcol').length").toInt(), 1, 10000);
    EXPECT_EQ(kqRunJs(pane, "document.images.length").toInt(), 0);
    const QString shown = kqRunJs(pane, "document.querySelector('a.cirmcol').textContent").toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("src=x")) && shown.contains(QStringLiteral("set_cmrm(\"99")))
        << qPrintable(shown);
    // Emptying the list leaves the click as the only source of the message compared below, which
    // must name room 57 and not 99.
    host.sent.clear();
    kqRunJs(pane, "document.querySelector('a.cirmcol').click()");
    KQ_WAIT_EQ(host.sent, QStringList{QStringLiteral("1410:57|")}, 10000);
    EXPECT_NE(kqRunJs(pane, "document.title").toString(), QStringLiteral("owned"));

    if (!kqShotDir().isEmpty()) {
        hall.show_HallChat(QStringLiteral("me"), QStringLiteral("good evening, anyone for a game?"));
        QTest::qWait(1500);
        EXPECT_TRUE(kqShotIfAsked(hall, QStringLiteral("hall_info.png")));
    }
    hall.clear_HallInfo();
    // The hall's own text is empty at once, but the page follows later, so its links are polled.
    EXPECT_TRUE(hall.chatHtml().isEmpty());
    KQ_WAIT_EQ(kqRunJs(pane, "document.querySelectorAll('a.cirmcol').length").toInt(), 0, 20000);

    // Auto-scroll follows its two menu items.
    QMenu* menu = hall.SWebBws_HallInfo->menu();
    menu->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScrollNot"))->trigger();
    EXPECT_FALSE(hall.hallInfoAutoScroll());
    // The two items exclude each other: triggering one also unchecks the other.
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScroll"))->isChecked());
    menu->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScroll"))->trigger();
    EXPECT_TRUE(hall.hallInfoAutoScroll());
    EXPECT_FALSE(hall.WBS_HallBoc->isVisible()) << "no page for the web pane";
}
// The notices of the own staged contests stand at the end of every page of the pane (a
// clearing brings them back, as they are then), and their link asks for that contest.
TEST_F(HallInfoTest, OwnStagedContestNoticesEndEveryPageAndTheirLinkOpensTheContest)
{
    // The notices are set before the pane loads, so the first page already has to contain both.
    host.stagedNotices = {TKQWebMsgUtil::get_CsmCntPlgInfo_Rgs(QStringLiteral("c-7"), QStringLiteral("Spring cup")),
                          TKQWebMsgUtil::get_CsmCntPlgInfo(QStringLiteral("c-8"), QStringLiteral("Autumn cup"))};
    hall.resize(1000, 700);
    hall.show();
    TKQWebPane& pane = *hall.WBsw_HallInfo;
    KQ_WAIT_TRUE(pane.bridgeReady(), 20000);
    const char* links = "document.querySelectorAll('a.rwdacol').length";
    KQ_WAIT_EQ(kqRunJs(pane, links).toInt(), 2, 10000);
    EXPECT_EQ(hall.SWebBws_HallInfo->shownHtml(), host.stagedNotices.join(QLatin1Char('\n')));
    // Index 1 is the second link in the page, so the contest asked for must be c-8, the second
    // notice.
    kqRunJs(pane, "document.querySelectorAll('a.rwdacol')[1].click()");
    KQ_WAIT_EQ(host.csmShown, QStringList{QStringLiteral("c-8")}, 10000);

    // Changing the host's list is followed by a clearing, which reads the list afresh: one link
    // remains, and the shown text is exactly the remaining notice.
    host.stagedNotices.removeFirst();
    hall.clear_HallInfo();
    KQ_WAIT_EQ(kqRunJs(pane, links).toInt(), 1, 20000);
    EXPECT_EQ(hall.SWebBws_HallInfo->shownHtml(), host.stagedNotices.first());
}
} // namespace
