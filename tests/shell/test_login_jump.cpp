// How the main window opens a page of the service: the sign-in page only for the
// service's own hosts and only when it posts the login over https; every value put
// into the page escaped.
#include "shell/rules/CKQLoginJump.h"

#include <gtest/gtest.h>

namespace {
// Runs addresses, templates and logins through KQLoginJump::decide and checks the way it picks.
// SignIn comes with a page that holds the filled-in login form, Plain with only the address to
// open, and Refused is for what is no web address with a host. The first table varies the address
// with a good template, the second varies the template and password with a good address. The last
// test looks into the filled page itself.
const QString kTemplate = QStringLiteral(
    "<body onload=\"frm.submit()\"><form id=\"frm\" method=\"post\" action=\"https://www.kqgo.example/login\" "
    "target=\"kq_web\"><input name=\"n\" value=\"%1%\"><input name=\"p\" value=\"%2%\">"
    "<input name=\"j\" value=\"%3%\"></form></body>");
// The null entry must not make a foreign host count as an own one.
const QStringList kOwn = {QStringLiteral("http://www.kqgo.example/"), QStringLiteral("http://forum.kqgo.example/"),
                          QString()};
} // namespace

TEST(LoginJump, WhichWayAnAddressOpens)
{
    using W = KQLoginJump::Way;
    const struct
    {
        const char* name;
        QString address;
        W way;
    } cases[] = {
        {"own host", "http://www.kqgo.example/help", W::SignIn},
        {"own host over https", "https://forum.kqgo.example/t?id=3", W::SignIn},
        {"below an own host", "http://shop.www.kqgo.example/", W::SignIn},
        {"blanks around", "  http://www.kqgo.example/help  ", W::SignIn},
        {"host in upper case", "http://WWW.KQGO.EXAMPLE/", W::SignIn},
        {"other host", "http://evil.example/", W::Plain},
        {"own name inside another host", "http://www.kqgo.example.evil.example/", W::Plain},
        {"own name as a prefix", "http://evilwww.kqgo.example/", W::Plain},
        {"user info before the host", "http://www.kqgo.example@evil.example/", W::Plain},
        {"user info on an own host", "http://me:pw@www.kqgo.example/", W::Plain},
        {"script address", "javascript:alert(1)", W::Refused},
        {"file", "file:///etc/passwd", W::Refused},
        {"data", "data:text/html,<script>alert(1)</script>", W::Refused},
        {"no host", "http:///path", W::Refused},
        {"empty", "", W::Refused},
        {"not an address", "http://www.kqgo.example/a b\"><script>", W::Refused},
    };
    for (const auto& c : cases) {
        const auto jump = KQLoginJump::decide(kTemplate, "alice", "secret", c.address, kOwn);
        EXPECT_EQ(jump.way, c.way) << c.name;
        // Checks both directions: the password is in the page for SignIn and in no other case.
        EXPECT_EQ(jump.page.contains("secret"), c.way == W::SignIn) << c.name;
        if (c.way != W::Refused) {
            EXPECT_TRUE(jump.url.scheme() == "http" || jump.url.scheme() == "https") << c.name;
        }
    }
}

TEST(LoginJump, TheLoginIsPostedOnlyOverHttpsToTheService)
{
    using W = KQLoginJump::Way;
    // Works on a copy, so kTemplate stays as it is for the other rows. The lambda returns a
    // QString by value, although replace gives a reference to the local one.
    const auto with = [](const QString& action) {
        QString t = kTemplate;
        return t.replace("https://www.kqgo.example/login", action);
    };
    // Each row after the first spoils one condition. The address stays good, so the result falls
    // back to Plain and not to Refused.
    const struct
    {
        const char* name;
        QString tmpl, password;
        W way;
    } cases[] = {
        {"https to the service", kTemplate, "secret", W::SignIn},
        {"plain http", with("http://www.kqgo.example/login"), "secret", W::Plain},
        {"https elsewhere", with("https://evil.example/login"), "secret", W::Plain},
        {"no target", with(""), "secret", W::Plain},
        {"no form", "<p>%1% %2% %3%</p>", "secret", W::Plain},
        {"no place for the address", QString(kTemplate).remove("%3%"), "secret", W::Plain},
        {"no password in this session", kTemplate, "", W::Plain},
        {"empty template", "", "secret", W::Plain},
    };
    for (const auto& c : cases) {
        const auto jump = KQLoginJump::decide(c.tmpl, "alice", c.password, "http://www.kqgo.example/help", kOwn);
        EXPECT_EQ(jump.way, c.way) << c.name;
        EXPECT_EQ(jump.url, QUrl("http://www.kqgo.example/help")) << c.name;
        if (c.way == W::Plain) {
            // No partly filled page may come back with a plain address.
            EXPECT_TRUE(jump.page.isEmpty()) << c.name;
        }
    }
}

TEST(LoginJump, ValuesAreEscapedAndFilledInOnePass)
{
    // The name carries %3% and the password %1%. Filling the places one after another would put
    // the address into the name; in one pass both marks stay as typed.
    const auto jump = KQLoginJump::decide(kTemplate, "\"><script>x()</script>%3%", "p\"w<d&%1%",
                                          "http://www.kqgo.example/a?x=1&y=%222%22", kOwn);
    ASSERT_EQ(jump.way, KQLoginJump::Way::SignIn);
    EXPECT_FALSE(jump.page.contains("<script>"));
    EXPECT_TRUE(jump.page.contains("value=\"&quot;&gt;&lt;script&gt;x()&lt;/script&gt;%3%\""))
        << jump.page.toStdString();
    // The ampersand of the password is escaped once, and those of &quot; and &lt; are not escaped
    // again.
    EXPECT_TRUE(jump.page.contains("value=\"p&quot;w&lt;d&amp;%1%\"")) << jump.page.toStdString();
    // The address goes in as the parsed, encoded address (a raw quote is no address).
    EXPECT_TRUE(jump.page.contains("value=\"http://www.kqgo.example/a?x=1&amp;y=%222%22\"")) << jump.page.toStdString();
    // The form still posts to the template's address after the values went in.
    EXPECT_EQ(KQLoginJump::postTarget(jump.page), QUrl("https://www.kqgo.example/login"));
}
