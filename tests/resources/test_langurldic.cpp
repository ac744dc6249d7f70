/*
 * Checks how lgntur.ini becomes the program's web addresses and one page width, and how the
 * addresses on this machine can be moved to another port afterwards. Hyphens in the file's
 * addresses turn into dots on reading. kqWebAddresses lists the addresses of a dictionary, so the
 * tests of the shipped file needn't name each one.
 */
#include "resources/CKQLangUrlDic.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"
#include "support/KQWebAddresses.h"

namespace {

TEST(LangUrlDic, ReadsAddressesTurningHyphensIntoDots)
{
    TKQDicTestFolder dir;
    dir.write("lgntur.ini", "[NETURL]\nNTURL_HOME=http://www-example-org/\n"
                            "NTURL_USREG=https://a-b-c/reg?x=1\nNTURL_LGFMPG=http://x-y/side\n"
                            "[PGSZ]\nPGSZ_W_LGFMPG=220\n");
    TKQLangUrlDic dic(dir.folder());
    EXPECT_EQ(dic.NTURL_HOME, "http://www.example.org/");
    EXPECT_EQ(dic.NTURL_USREG, "https://a.b.c/reg?x=1");
    EXPECT_EQ(dic.NTURL_LGFMPG, "http://x.y/side");
    EXPECT_EQ(dic.lgsz_w, 220);
    // A key absent from the file gives an empty address and no error.
    EXPECT_TRUE(dic.NTURL_WBHELP.isEmpty());
    EXPECT_FALSE(dic.lang_res);
    // As with the server list, a successful folder load removes the file.
    EXPECT_FALSE(dir.exists("lgntur.ini"));
}

TEST(LangUrlDic, MissingFileOrWidthGivesEmptyAndZero)
{
    TKQDicTestFolder dir;
    TKQLangUrlDic none(dir.folder());
    EXPECT_TRUE(none.NTURL_HOME.isEmpty());
    EXPECT_EQ(none.lgsz_w, 0);
    // A width that isn't a number reads as 0, the same as a missing one.
    TKQLangUrlDic bad(TKQIniFile::fromText("[PGSZ]\nPGSZ_W_LGFMPG=wide\n"));
    EXPECT_EQ(bad.lgsz_w, 0);
}

// Every shipped address is set and, after the rule, has no hyphen left.
TEST(LangUrlDic, ShippedFileHasEveryAddress)
{
    TKQDicTestFolder dir;
    dir.write("lgntur.ini", TKQDicTestFolder::asset("lgntur.ini"));
    TKQLangUrlDic dic(dir.folder());
    for (const QString* url : kqWebAddresses(dic)) {
        EXPECT_TRUE(url->startsWith("http")) << url->toStdString();
        EXPECT_FALSE(url->contains(u'-')) << url->toStdString();
    }
}

// A test's or a benchmark's own pages: the addresses on this machine move to their port,
// whatever port the file gave; those of other hosts stay.
TEST(LangUrlDic, LocalPagesPointedAtAPortOfTheirOwn)
{
    // The first row swaps port 7730 for 41234, and the third has no port and gains one. The path
    // and query survive, as in the second row. The fourth row keeps 7730 because its host is
    // another one, and an empty address stays empty instead of turning into a bare host and port.
    const struct
    {
        const char* line; // in lgntur.ini
        QString pointed;
    } cases[] = {
        {"NTURL_HOME=http://127-0-0-1:7730/", "http://127.0.0.1:41234/"},
        {"NTURL_HOME=http://127-0-0-1:9000/hall?x=1", "http://127.0.0.1:41234/hall?x=1"},
        {"NTURL_HOME=http://127-0-0-1/news", "http://127.0.0.1:41234/news"},
        {"NTURL_HOME=https://www-example-org:7730/a", "https://www.example.org:7730/a"},
        {"NTURL_HOME=", ""},
    };
    for (const auto& c : cases) {
        TKQLangUrlDic dic(TKQIniFile::fromText(QStringLiteral("[NETURL]\n") + QLatin1String(c.line) + "\n"));
        // Changes the addresses inside dic itself, after the hyphen rule has run, so it sees hosts
        // written with dots.
        kqPointLocalPagesAt(dic, 41234);
        EXPECT_EQ(dic.NTURL_HOME, c.pointed) << c.line;
    }
    // every address of the shipped file
    TKQDicTestFolder dir;
    dir.write("lgntur.ini", TKQDicTestFolder::asset("lgntur.ini"));
    TKQLangUrlDic shipped(dir.folder());
    // Passes only if each shipped address is on this machine, since others would keep their host.
    kqPointLocalPagesAt(shipped, 41234);
    for (const QString* url : kqWebAddresses(shipped))
        EXPECT_TRUE(url->startsWith(QLatin1String("http://127.0.0.1:41234/"))) << url->toStdString();
}

} // namespace
