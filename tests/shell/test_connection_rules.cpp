// Where a login connects, what its answer leads to and what a closed connection means.
#include "core/CKQGoUtils.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/rules/CKQConnectionRules.h"

#include <gtest/gtest.h>

namespace {
// The dictionary is a function-local static, so it is parsed once and each test gets a reference
// to the same one. The expected texts below are built from these values: a changed value here
// changes what the cases must expect.
const TKQGOLangDic& lang()
{
    static const TKQGOLangDic dic(TKQIniFile::fromText(QStringLiteral(
        "[ERRORMSG]\nERR_NETMSG=Network error %1%\nERR_UNPWD=Wrong password\nERR_CONNECT=Connection lost\n"
        "ERR_CONNECTFAIL=Not reached: %1%, %2%\n[MNGS]\nMSG_TICKOFF_SHOW=Barred for %1% more\n")));
    return dic;
}

// Two servers: the first with two routes, the second with one.
const TKQGoServerListDic& servers()
{
    static TKQGoServerListDic list(TKQIniFile::fromText(QString()));
    // The list is static too and outlives a test. Without this check a second call would append
    // the two servers again and the index 2, meant to lie past the end, would become valid.
    if (list.Server_List.empty()) {
        const auto add = [](QList<SrvRount_Info> routes) {
            auto s = std::make_unique<TKQGoServerInfo>();
            s->Server_Rount = std::move(routes);
            list.Server_List.push_back(std::move(s));
        };
        // A route is given as name, host, port and UDP port; the second number turns up as udpPort
        // in the cases below.
        add({{QStringLiteral("a"), QStringLiteral("10.0.0.1"), 7001, 7101},
             {QStringLiteral("b"), QStringLiteral("host.example"), 7002, 7102}});
        add({{QStringLiteral("c"), QStringLiteral("10.0.0.3"), 7003, 7103}});
    }
    return list;
}
} // namespace

TEST(ConnectionRules, LoginRoute)
{
    struct Case
    {
        int server, route;
        bool valid;
        const char* host;
        quint16 port, udpPort;
    };
    // A server index of -1 falls back to the first server but the route index gets no such
    // fallback: -1/1 gives host.example, while 0/-1 is invalid. For server 1 the list ends at
    // route 0, so 1/1 is one past it.
    const Case cases[] = {
        {0, 0, true, "10.0.0.1", 7001, 7101},
        {0, 1, true, "host.example", 7002, 7102},
        {1, 0, true, "10.0.0.3", 7003, 7103},
        {-1, 1, true, "host.example", 7002, 7102}, // no server chosen: the first
        {1, 1, false, "", 0, 0},                   // the second route of a server with one
        {2, 0, false, "", 0, 0},                   // past the list
        {0, -1, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        const TKQLoginRoute r = KQLoginRoute(servers(), c.server, c.route);
        EXPECT_EQ(r.valid, c.valid) << c.server << "/" << c.route;
        EXPECT_EQ(r.host, QLatin1String(c.host)) << c.server << "/" << c.route;
        // Both hosts must be the same, since a route has one host for its two ports. For an
        // invalid route both are empty and both ports 0.
        EXPECT_EQ(r.udpHost, QLatin1String(c.host)) << c.server << "/" << c.route;
        EXPECT_EQ(r.port, c.port) << c.server << "/" << c.route;
        EXPECT_EQ(r.udpPort, c.udpPort) << c.server << "/" << c.route;
    }
    // With no servers even index 0 has nothing to fall back on.
    EXPECT_FALSE(KQLoginRoute(TKQGoServerListDic(TKQIniFile::fromText(QString())), 0, 0).valid);
}

TEST(ConnectionRules, LoginAnswer)
{
    using A = TKQLoginAnswer;
    struct Case
    {
        qint32 lgrst, pmtm;
        A::Kind kind;
        bool remember;
        qint32 chatBanLeft;
        QString text;
    };
    // The second number counts only for some codes. 3006 with 120 gives 120 + 5 = 125, and with 0
    // still 5; 3007 puts 600 into its text as a readable time; 77 has no text of its own, so the
    // general one shows the code and the 30 is ignored. Only the refusals leave remember false.
    const Case cases[] = {
        {0, 0, A::Accepted, true, 0, {}},
        {3004, 0, A::Registration, true, 0, {}},
        {3006, 120, A::ChatBanned, true, 125, {}}, // five seconds beyond the server's period
        {3006, 0, A::ChatBanned, true, 5, {}},
        {3007, 600, A::TickedOff, true, 0,
         QStringLiteral("Barred for ") + TKQGoUtils::get_TimeShowStr(600) + QStringLiteral(" more")},
        {3002, 0, A::Refused, false, 0, QStringLiteral("Wrong password")},
        {77, 30, A::Refused, false, 0, QStringLiteral("Network error 77")},
    };
    for (const Case& c : cases) {
        const A a = KQLoginAnswer(lang(), c.lgrst, c.pmtm);
        EXPECT_EQ(a.kind, c.kind) << c.lgrst;
        EXPECT_EQ(a.remember, c.remember) << c.lgrst;
        EXPECT_EQ(a.chatBanLeft, c.chatBanLeft) << c.lgrst;
        EXPECT_EQ(a.text, c.text) << c.lgrst;
    }
}

TEST(ConnectionRules, ConnectionLoss)
{
    struct Case
    {
        const char* what;
        TKQConnectionEnd end;
        bool handle, leave;
        QString message;
    };
    const QString refused = QStringLiteral("Connection refused");
    // The first four flags are: closed by the program itself, had been connected, has an error, at
    // the login frame. An own closing outranks the rest and is not handled at all. In the hall a
    // loss ends the session with the same text, error or not. At the login frame the session is
    // never left, and a message appears only if no connection was made and there is an error to
    // report, here its text and the number 1.
    const Case cases[] = {
        {"the program's own closing", {true, true, true, false, refused, 1}, false, false, {}},
        {"own closing at the login frame", {true, false, true, true, refused, 1}, false, false, {}},
        {"lost in the hall", {false, true, false, false, {}, 1}, true, true, QStringLiteral("Connection lost")},
        {"lost in the hall with an error",
         {false, true, true, false, refused, 1},
         true,
         true,
         QStringLiteral("Connection lost")},
        {"a login never connected",
         {false, false, true, true, refused, 1},
         true,
         false,
         QStringLiteral("Not reached: Connection refused, 1")},
        {"a login never connected, no error", {false, false, false, true, {}, -1}, true, false, {}},
        {"closed at the login frame after connecting", {false, true, true, true, refused, 1}, true, false, {}},
    };
    for (const Case& c : cases) {
        const TKQConnectionLoss l = KQConnectionLoss(lang(), c.end);
        EXPECT_EQ(l.handle, c.handle) << c.what;
        EXPECT_EQ(l.leaveSession, c.leave) << c.what;
        EXPECT_EQ(l.message, c.message) << c.what;
    }
}
