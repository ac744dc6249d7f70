// The play room's chat pane: its links open the user menu in the room, the study dialog
// on a posted diagram and the request to enter a room; outside texts stay text.
#include "test_playroom_support.h"

#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "support/KQWebJs.h"

#include <QMenu>
#include <QTest>

namespace {

struct RoomChat : PlayRoomFixture
{
    TKQWebPane* pane = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        PlayRoomFixture::SetUp();
        room->show();
        pane = room->findChild<TKQWebPane*>(QStringLiteral("WBsw_ChatInfo"));
        ASSERT_NE(pane, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(pane->bridgeReady(), 20000);
    }
    QVariant js(const QString& script) { return kqRunJs(*pane, script); }
    // Clicks the first element matching selector, then waits until a click of a marker
    // link (a diagram id no diagram has) has been delivered after it.
    void click(const QString& selector)
    {
        const QString marker = QStringLiteral("marker%1").arg(++clicks);
        js(QStringLiteral("document.querySelector('%1').click()").arg(selector));
        js(QStringLiteral("window.myform.hd_scdgmpt.value='%1';window.myform.hd_scdgevent.click()").arg(marker));
        QTRY_VERIFY_WITH_TIMEOUT(pane->paramValue(QStringLiteral("hd_scdgmpt")) == marker, 10000);
    }
    static TKQZerinSmcDgm diagram(const char* id, const char* usid, const char* note, const char* record)
    {
        TKQZerinSmcDgm d;
        d.sdgm_id = id;
        d.sdgm_usid = usid;
        d.sdgm_note = note;
        d.sdgm_qpinfo = record;
        return d;
    }
};

TEST_F(RoomChat, EachLinkReachesTheRoom)
{
    host.user("eve", "<script>window.kqHit=1</script><i>Eve</i>", 9);
    room->rec_UsScmDgm(diagram("d1", "opp", "a corner", "(;SZ[19];B[pd])"));
    room->rec_UsScmDgm(diagram("d2", "eve", "<img src=x onerror=\"window.kqHit=2\">empty", ""));
    room->add_ChatMsg(QStringLiteral("<a class=\"cirmcol\" onclick=set_cmrm(\"57\")>room 57</a>"));
    QTRY_COMPARE_WITH_TIMEOUT(js("document.querySelectorAll('a.cirmcol').length").toInt(), 1, 10000);

    // Markup and script of the nickname and note are shown as text.
    const QString text = js("document.body.innerText.replace(/\\u00a0/g, ' ')").toString();
    EXPECT_TRUE(text.contains("<script>window.kqHit=1</script><i>Eve</i>"));
    EXPECT_TRUE(text.contains("<img src=x onerror=\"window.kqHit=2\">empty"));
    EXPECT_EQ(js("typeof window.kqHit").toString(), "undefined");
    EXPECT_EQ(js("document.querySelectorAll('body img, body i').length").toInt(), 0);

    struct Case
    {
        const char* link;     // the link clicked
        const char* userMenu; // the user the menu opened for, or none
        QStringList calls;    // what the room asked of the main window
        QList<qint32> rooms;  // rooms asked to enter
    };
    const Case cases[] = {
        {"a[onclick=\\'set_pm(\"opp\")\\']", "opp", {}, {}},
        {"a[onclick=\\'set_pm(\"eve\")\\']", "eve", {}, {}},
        {"a[onclick=\\'set_scdg(\"d1\")\\']", nullptr, {"study 31 1 -1 (;SZ[19];B[pd])"}, {}},
        {"a[onclick=\\'set_scdg(\"d2\")\\']", nullptr, {}, {}}, // no record to study
        {"a.cirmcol", nullptr, {}, {57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        host.calls.clear();
        main.enteredRooms.clear();
        room->USID_SHOW.clear();
        room->PopMenu_User->hide();
        click(QLatin1String(c.link));
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(main.enteredRooms, c.rooms);
        EXPECT_EQ(room->PopMenu_User->isVisible(), c.userMenu != nullptr);
        EXPECT_EQ(room->USID_SHOW, QLatin1String(c.userMenu));
    }
    room->PopMenu_User->hide();
}

} // namespace
