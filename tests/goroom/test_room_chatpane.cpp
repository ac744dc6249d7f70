// The play room's chat pane: its links open the user menu in the room, the study dialog
// on a posted diagram and the request to enter a room; outside texts stay text.
#include "test_playroom_support.h"

#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "support/KQChatLinks.h"

#include <QMenu>
#include <QTest>

namespace {

struct RoomChat : PlayRoomFixture
{
    TKQWebPane* pane = nullptr;

    void SetUp() override
    {
        PlayRoomFixture::SetUp();
        room->show();
        pane = room->findChild<TKQWebPane*>(QStringLiteral("WBsw_ChatInfo"));
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 20000));
    }
    QVariant js(const QString& script) { return kqRunJs(*pane, script); }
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
    ASSERT_TRUE(kqWaitFor([&] { return js("document.querySelectorAll('a.cirmcol').length").toInt() == 1; }, 10000));

    // Markup and script of the nickname and note are shown as text.
    const QString text = js("document.body.innerText.replace(/\\u00a0/g, ' ')").toString();
    EXPECT_TRUE(text.contains("<script>window.kqHit=1</script><i>Eve</i>"));
    EXPECT_TRUE(text.contains("<img src=x onerror=\"window.kqHit=2\">empty"));
    EXPECT_EQ(js("typeof window.kqHit").toString(), "undefined");
    EXPECT_EQ(js("document.querySelectorAll('body img, body i').length").toInt(), 0);

    struct Case
    {
        QString link;         // the link clicked
        const char* userMenu; // the user the menu opened for, or none
        QStringList calls;    // what the room asked of the main window
        QList<qint32> rooms;  // rooms asked to enter
    };
    const Case cases[] = {
        {kqLinkTo("set_pm", "opp"), "opp", {}, {}},
        {kqLinkTo("set_pm", "eve"), "eve", {}, {}},
        {kqLinkTo("set_scdg", "d1"), nullptr, {"diagram 31 1 (;SZ[19];B[pd]) a corner"}, {}},
        {kqLinkTo("set_scdg", "d2"), nullptr, {}, {}}, // no record to study
        {"a.cirmcol", nullptr, {}, {57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        host.calls.clear();
        main.enteredRooms.clear();
        room->USID_SHOW.clear();
        room->PopMenu_User->hide();
        kqClickChatLink(*pane, c.link);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(main.enteredRooms, c.rooms);
        EXPECT_EQ(room->PopMenu_User->isVisible(), c.userMenu != nullptr);
        EXPECT_EQ(room->USID_SHOW, QLatin1String(c.userMenu));
    }
    room->PopMenu_User->hide();
}

} // namespace
