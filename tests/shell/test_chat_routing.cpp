// Received chat: where each line or phrase goes, and that markup from outside shows as
// text.
#include "KQGnrlStandIns.h"
#include "shell/links/CKQChatRoute.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <functional>

using namespace kqstandin;

namespace {
// The call names only, without their texts (the lines are checked apart).
QStringList callNames(const QStringList& calls)
{
    QStringList out;
    // The name is what stands before the first bracket, so hall.add_HallInfo(text,0) gives
    // hall.add_HallInfo; an entry without a bracket stays whole, since left(-1) returns the full
    // string.
    for (const QString& c : calls)
        out.append(c.left(c.indexOf('(')));
    return out;
}

// One row of the routing table: setup changes a fresh host, receive delivers one message, and the
// host's log must then equal calls, where an empty list means that the message shows nowhere.
struct TChatCase
{
    const char* name;
    std::function<void(THost&)> setup;
    std::function<void(TKQChatRoute&)> receive;
    QStringList calls; // full calls, or call names when names is true
    bool names = false;
};
} // namespace

TEST(ChatRouting, EachLineReachesItsPane)
{
    const auto lotteryRoom = [](THost& h) {
        h.rooms.push_back(std::make_unique<TRoom>(50, h.log, KQRoomKind::Lottery, 1));
    };
    // The first argument picks the target: -1 is the hall, -2 the group, and another value a room
    // number, so -5 finds a room once one is added and 77 finds none.
    const QList<TChatCase> cases = {
        {"hall line", {}, [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-1, "u1", "hello"); }, {"hall.add_HallInfo"}, true},
        {"blocked sender is dropped",
         [](THost& h) { h.hallObj.blocked = {"u1"}; },
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-1, "u1", "hello"); },
         {}},
        {"blocked sender's phrase is dropped",
         [](THost& h) { h.hallObj.blocked = {"u1"}; },
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(11, "u1", 20005); },
         {}},
        {"group line", {}, [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-2, "u1", "hi all"); }, {"group.chat(u1,hi all)"}},
        {"group phrase", {}, [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-2, "u1", 20005); }, {"group.phrase(u1,20005)"}},
        {"group not shown",
         [](THost& h) { h.withGroup = false; },
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-2, "u1", "hi"); },
         {}},
        {"a room takes its line through its delivery",
         {},
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(12, "u1", "hi"); },
         {"room12.chat(u1,hi)"}},
        {"so does a lottery room of another game",
         lotteryRoom,
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(50, "u1", "hi"); },
         {"room50.chat(u1,hi)"}},
        {"room not open", {}, [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(77, "u1", "hi"); }, {}},
        {"other negative numbers are rooms too",
         [](THost& h) { h.rooms.push_back(std::make_unique<TRoom>(-5, h.log)); },
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-5, "u1", "hi"); },
         {"room-5.chat(u1,hi)"}},
        {"phrase in the hall",
         {},
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-1, "u1", 20005); },
         {"hall.add_HallInfo"},
         true},
        {"phrase below 20001 shows nothing in the hall",
         {},
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(-1, "u1", 105); },
         {}},
        {"phrase in a room",
         {},
         [](TKQChatRoute& c) { c.dotrs_ShowChatMsg(11, "u1", 20005); },
         {"room11.phrase(u1,20005)"}},
    };
    for (const TChatCase& c : cases) {
        SCOPED_TRACE(c.name);
        THost host;
        if (c.setup)
            c.setup(host);
        TKQChatRoute route(host);
        c.receive(route);
        // The lists are compared whole, so a second, unwanted delivery fails the row as well as a
        // missing one.
        EXPECT_EQ(c.names ? callNames(host.log.calls) : host.log.calls, c.calls);
    }
}

TEST(ChatRouting, MarkupAndScriptInANicknameAndALineShowAsText)
{
    const QString nick = QStringLiteral("<img src=x onerror=alert(1)>Eve");
    const QString text = QStringLiteral("<script>alert('x')</script> & <b>bold</b>");
    THost host;
    auto eve = std::make_unique<TKQGoUserInfo>();
    // The quote and the brackets would end an attribute value and its tag if the id were put into
    // the line's markup as it stands.
    eve->user_id = "eve\")><script>";
    eve->user_nickname = nick;
    // emplace takes both arguments by reference, so eve still holds the user when user_id is read
    // for the key.
    host.hallObj.online.emplace(eve->user_id, std::move(eve));
    TKQChatRoute route(host);
    const QString line = route.get_ShowChatMsg_Hall("eve\")><script>", text);

    EXPECT_FALSE(line.contains("<script", Qt::CaseInsensitive)) << line.toStdString();
    EXPECT_FALSE(line.contains("<img", Qt::CaseInsensitive)) << line.toStdString();
    // Looks for the tag together with its word, since the line may have bold tags of its own.
    EXPECT_FALSE(line.contains("<b>bold", Qt::CaseInsensitive)) << line.toStdString();
    QTextDocument doc;
    doc.setHtml(line);
    // Rendering turns escaped characters back, so the plain text must show the brackets as they
    // were typed; a line that merely dropped the tags would pass the checks above and fail here.
    const QString shown = doc.toPlainText();
    EXPECT_TRUE(shown.contains(nick)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("<script>alert('x')</script>")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("<b>bold</b>")) << shown.toStdString();

    // The same line reaches the hall pane unchanged.
    route.dotrs_ShowChatMsg(-1, "eve\")><script>", text);
    ASSERT_EQ(host.log.calls.size(), 1);
    // Equality also needs two calls with the same sender and text to give the same line.
    EXPECT_EQ(host.log.calls[0], "hall.add_HallInfo(" + line + ",0)");
}

TEST(ChatRouting, AnUnknownSenderShowsUnderHisId)
{
    // The sender is not added to the hall, so there is no nickname to show and the id has to take
    // its place.
    THost host;
    TKQChatRoute route(host);
    QTextDocument doc;
    doc.setHtml(route.get_ShowChatMsg_Hall("stranger7", "hi"));
    EXPECT_TRUE(doc.toPlainText().contains("stranger7")) << doc.toPlainText().toStdString();
}
