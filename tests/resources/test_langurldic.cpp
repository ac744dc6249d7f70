#include "resources/CKQLangUrlDic.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"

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
    EXPECT_TRUE(dic.NTURL_WBHELP.isEmpty());
    EXPECT_FALSE(dic.lang_res);
    EXPECT_FALSE(dir.exists("lgntur.ini"));
}

TEST(LangUrlDic, MissingFileOrWidthGivesEmptyAndZero)
{
    TKQDicTestFolder dir;
    TKQLangUrlDic none(dir.folder());
    EXPECT_TRUE(none.NTURL_HOME.isEmpty());
    EXPECT_EQ(none.lgsz_w, 0);
    TKQLangUrlDic bad(TKQIniFile::fromText("[PGSZ]\nPGSZ_W_LGFMPG=wide\n"));
    EXPECT_EQ(bad.lgsz_w, 0);
}

// Every shipped address is set and, after the rule, has no hyphen left.
TEST(LangUrlDic, ShippedFileHasEveryAddress)
{
    TKQDicTestFolder dir;
    dir.write("lgntur.ini", TKQDicTestFolder::asset("lgntur.ini"));
    TKQLangUrlDic dic(dir.folder());
    for (const QString* url :
         {&dic.NTURL_HOME, &dic.NTURL_HOMEQP, &dic.NTURL_USREG, &dic.NTURL_USFDPWD, &dic.NTURL_USBBS, &dic.NTURL_WBBOC,
          &dic.NTURL_WBADV, &dic.NTURL_WBHELP, &dic.NTURL_USUPSGN, &dic.NTURL_USBUYMNY, &dic.NTURL_USBUYDMD,
          &dic.NTURL_NTBCGO, &dic.NTURL_NTBCCC, &dic.NTURL_NTBCIC, &dic.NTURL_LGFMPG}) {
        EXPECT_TRUE(url->startsWith("http")) << url->toStdString();
        EXPECT_FALSE(url->contains(u'-')) << url->toStdString();
    }
}

} // namespace
