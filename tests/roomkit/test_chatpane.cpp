// The chat pane of the hall and the rooms in a real web pane: lines given while its page
// loads, outside texts that stay text, and each kind of link reaching its handler.
#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChatLinks.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct ChatPane : ::testing::Test
{
    TKQStandInMainWindow main;
    QWidget owner;
    TKQWebPane* pane = new TKQWebPane(&owner);
    TKQWebBSUtil util{&owner, pane};
    QStringList got; // what the link handlers were called with

    void SetUp() override
    {
        pane->resize(420, 300);
        owner.show();
        util.add_UserHook([this](const QString& v) { got << QStringLiteral("user ") + v; });
        util.add_DgmHook([this](const QString& v) { got << QStringLiteral("diagram ") + v; });
        util.add_CmimHookToHost();
    }
    QVariant js(const QString& script) { return kqRunJs(*pane, script); }
    void waitReady()
    {
        ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 20000));
    }
};

// A diagram line of a user whose nickname, level and note are outside texts.
QString diagramLine(const QString& dgmid, const QString& usid, const QString& nick, const QString& note)
{
    return TKQGoUtils::get_HtmlUsScmDgmMsgString_New(dgmid, usid, nick, QString(), note, QString(), false);
}

TEST_F(ChatPane, LinesGivenWhileThePageLoadsAreShownOnceInOrder)
{
    // The page is still loading right after creation.
    util.add_WebShowMsg(QStringLiteral("<div id=\"l1\">first</div>"));
    util.add_WebShowMsg(QStringLiteral("<div id=\"l2\">second</div>"));
    waitReady();
    ASSERT_TRUE(kqWaitFor([&] { return js("document.querySelectorAll('#l1, #l2').length").toInt() == 2; }, 10000));
    util.add_WebShowMsg(QStringLiteral("<div id=\"l3\">third</div>"));
    ASSERT_TRUE(kqWaitFor([&] { return js("document.querySelectorAll('#l3').length").toInt() == 1; }, 10000));
    EXPECT_EQ(js("Array.from(document.querySelectorAll('#l1, #l2, #l3')).map(e => e.id).join()").toString(),
              "l1,l2,l3");
    EXPECT_EQ(util.shownText(), "first\nsecond\nthird");

    util.clr_AllWBInfo();
    EXPECT_TRUE(util.shownHtml().isEmpty());
    util.add_WebShowMsg(QStringLiteral("<div id=\"l4\">after</div>"));
    ASSERT_TRUE(kqWaitFor([&] { return js("document.querySelectorAll('#l4').length").toInt() == 1; }, 20000));
    EXPECT_EQ(js("document.querySelectorAll('#l1').length").toInt(), 0) << "cleared lines stay gone";
}

// A burst of lines, in one turn of the event loop or in parts over several, leaves the
// page exactly as the same lines given one by one (each reaching the page before the next)
// do: the same last lines, each parsed on its own, in the same order, scrolled to the end.
// A burst is parsed in one go; nothing of one line may reach into the next: an element or
// bold type left open, text running on, markup the parser treats after its own rules, and
// lines that end inside a quote, a comment, a table or a text field.
TEST_F(ChatPane, ABurstLeavesThePageAsTheLinesOneByOneDo)
{
    waitReady();
    struct LineSet
    {
        const char* name;
        QStringList kinds; // the lines given, in turn; %1 is the line's number
    };
    const LineSet sets[] = {
        {"lines of several nodes, without an end of line, with tags left open",
         {
             QStringLiteral("<font color=\"#000080\">Player %1</font> &gt; a line %1<br>"),
             QStringLiteral("<b>open %1"),
             QStringLiteral("plain %1 "),
             QStringLiteral("<div class=\"tip\">tip %1</div><span>and %1</span><br>"),
         }},
        {"lines that stand alone as they are, text next to text among them",
         {
             QStringLiteral("text %1 "),
             QStringLiteral("more text %1"),
             QStringLiteral("<b>bold %1</b> after"),
             QStringLiteral("&amp; %1 <wbr><br>"),
             QStringLiteral("<div><span>in %1</span></div>"),
         }},
        {"markup the parser treats after its own rules",
         {
             QStringLiteral("<div><b>bold %1</div>after %1"),
             QStringLiteral("</p>stray %1"),
             QStringLiteral("<p>paragraph %1"),
             QStringLiteral("<li>item %1"),
             QStringLiteral("<table><tr><td>cell %1</td></tr></table>"),
             QStringLiteral("<a href=\"#%1\">link %1"),
             QStringLiteral("<script>document.title='ran %1'</script>script %1"),
             QStringLiteral("<form id=\"f%1\">form %1"),
             QStringLiteral("<applet>applet %1"),
             QStringLiteral("</applet>closed %1"),
         }},
        {"lines that end inside what they opened",
         {
             QStringLiteral("<font color=\"#000080\">Player %1</font> &gt; a line %1<br>"),
             QStringLiteral("<a title=\"open quote %1>quoted"),
             QStringLiteral("<!-- comment %1"),
             QStringLiteral("<table><tr><td>open cell %1"),
             QStringLiteral("<textarea>text %1"),
             QStringLiteral("unfinished %1 <b"),
         }},
    };
    const int total = TKQWebBSUtil::kKeptLines + 123;
    for (const LineSet& set : sets) {
        SCOPED_TRACE(set.name);
        QWidget refOwner;
        auto* refPane = new TKQWebPane(&refOwner);
        refPane->resize(420, 300);
        refOwner.show();
        TKQWebBSUtil ref{&refOwner, refPane};
        ASSERT_TRUE(kqWaitFor([&] { return refPane->bridgeReady(); }, 20000));
        QStringList given;
        for (int i = 0; i < total; ++i)
            given << set.kinds[i % set.kinds.size()].arg(i);
        for (const QString& line : std::as_const(given)) {
            ref.add_WebShowMsg(line);
            for (int turn = 0; turn < 100 && refPane->workWaiting(); ++turn)
                QCoreApplication::processEvents();
            ASSERT_FALSE(refPane->workWaiting());
        }
        const QString body = QStringLiteral("document.body.innerHTML");
        const QString scrolled = QStringLiteral("document.scrollingElement.scrollTop");
        const QString lastNumber = QStringLiteral(" %1").arg(total - 1);
        ASSERT_TRUE(kqWaitFor([&] { return kqRunJs(*refPane, body).toString().contains(lastNumber); }, 20000));
        const QString refBody = kqRunJs(*refPane, body).toString();
        EXPECT_FALSE(refBody.contains(QStringLiteral(" 0<")));
        EXPECT_EQ(ref.shownHtml(), given.mid(total - TKQWebBSUtil::kKeptLines).join(QLatin1Char('\n')));

        struct Case
        {
            const char* name;
            int perTurn; // lines handed on in a turn of the event loop
        };
        const Case cases[] = {{"in one turn", total}, {"in parts", 100}, {"a few a turn", 3}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            util.clr_AllWBInfo();
            waitReady();
            for (int i = 0; i < total; ++i) {
                util.add_WebShowMsg(given[i]);
                if (i % c.perTurn == c.perTurn - 1)
                    QCoreApplication::processEvents();
            }
            ASSERT_TRUE(kqWaitFor([&] { return js(body).toString() == refBody; }, 20000))
                << js(body).toString().left(300).toStdString();
            EXPECT_EQ(util.shownHtml(), ref.shownHtml());
            EXPECT_EQ(js(scrolled).toInt(), kqRunJs(*refPane, scrolled).toInt());
            EXPECT_GT(js(scrolled).toInt(), 0);
            EXPECT_EQ(js("document.title").toString(), kqRunJs(*refPane, "document.title").toString());
        }
    }
}

TEST_F(ChatPane, MarkupAndScriptInANicknameShowAsText)
{
    waitReady();
    const QString nick = QStringLiteral("<script>window.kqHit=1</script><b>Eve</b>");
    const QString note = QStringLiteral("<img src=x onerror=\"window.kqHit=2\">look");
    util.add_WebShowMsg(diagramLine(QStringLiteral("d1"), QStringLiteral("eve\")"), nick, note));
    ASSERT_TRUE(kqWaitFor(
        [&] { return js("document.body.innerText.replace(/\\u00a0/g, ' ')").toString().contains(nick); }, 10000));
    EXPECT_TRUE(js("document.body.innerText.replace(/\\u00a0/g, ' ')").toString().contains(note));
    EXPECT_EQ(js("typeof window.kqHit").toString(), "undefined");
    EXPECT_EQ(js("document.querySelectorAll('body img, body b').length").toInt(), 0);
    // The odd user id reaches the handler as it was.
    js("document.querySelector('a[onclick^=\"set_pm\"]').click()");
    ASSERT_TRUE(kqWaitFor([&] { return got == QStringList{QStringLiteral("user eve\")")}; }, 10000));
}

TEST_F(ChatPane, EachLinkKindReachesItsHandler)
{
    waitReady();
    util.add_WebShowMsg(diagramLine(QStringLiteral("d7"), QStringLiteral("u1"), QStringLiteral("Ann"), "see"));
    util.add_WebShowMsg(QStringLiteral("<a class=\"cirmcol\" onclick=set_cmrm(\"57\")>room 57</a>"));
    util.add_WebShowMsg(QStringLiteral("<a class=\"badrm\" onclick=set_cmrm(\"57x\")>no room</a>"));
    ASSERT_TRUE(kqWaitFor([&] { return js("document.querySelectorAll('a.badrm').length").toInt() == 1; }, 10000));
    struct Case
    {
        const char* link;    // the link clicked
        QStringList calls;   // the handlers' calls it makes
        QList<qint32> rooms; // rooms asked to enter
    };
    const Case cases[] = {
        {"a[onclick^=\"set_pm\"]", {"user u1"}, {}},
        {"a[onclick^=\"set_scdg\"]", {"diagram d7"}, {}},
        {"a.cirmcol", {}, {57}},
        {"a.badrm", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        got.clear();
        main.enteredRooms.clear();
        js(QStringLiteral("document.querySelector('%1').click()").arg(QLatin1String(c.link)));
        // A marker click after it: once the marker is seen, the link's click was delivered.
        js("window.myform.hd_pmt.value='end';window.myform.hd_event.click()");
        ASSERT_TRUE(kqWaitFor([&] { return got.contains(QStringLiteral("user end")); }, 10000));
        got.removeAll(QStringLiteral("user end"));
        EXPECT_EQ(got, c.calls);
        EXPECT_EQ(main.enteredRooms, c.rooms);
    }
}

} // namespace
