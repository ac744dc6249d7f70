// System-mail templates.
#include "KQCoreTestEnv.h"

#include "core/CKQSysMailListMng.h"

namespace {

// Checks how the raw text of a system mail becomes a title and a readable body. The fixture gives
// svc a small table of templates, so each expected text is one of those templates with the mail's
// parts filled in. mail() builds the raw form: a six-character command such as %0002%, then the
// parts, separated by character 1. SMail_MCont reads the command, picks the form for it and
// numbers the parts from 1. The last test needs no texts and checks the list that holds the mails.
class SysMailTest : public KQCoreTest
{
protected:
    SysMailTest()
    {
        // Placeholders are filled by number, not by place: the sent-money text has %4%, the
        // amount, before %3%, the money word. Changing a template here changes the expected texts
        // below.
        svc.setTexts({{"SMIL_CMD_0002", "Money received"},
                      {"MNY_GOLD", "gold"},
                      {"MNY_SILVER", "silver"},
                      {"MNY_COPPER", "copper"},
                      {"MNY_MNYSENDMILINFO", "You sent %1%%2% %4% %3%."},
                      {"MNY_COMMSIN", "Fee %1%"},
                      {"MNY_MNYRECMILINFO", "%1%%2% sent you %4% %3%."},
                      {"MNY_MNYBETINFOOK", "Bet %1%/%2%/%3%: won %5% %4%"},
                      {"SMAIL_0021", "%1% got %3% in %2%"},
                      {"SMAIL_RWD_COP", "[%1% copper]"},
                      {"SMAIL_RWD_DMD", "[%1% diamonds]"},
                      {"USGP_MSG_SEFGETBM_OLD", "old %1% %2% %3%"},
                      {"USGP_MSG_SEFGETBM", "new %1% %2% %3% %4%"},
                      {"USGP_SDMNY_MAIL", "%1% sent %3% %4% to %2%"},
                      {"USGP_JNVT_VTGPID", "group"},
                      {"LTRD_LTMSG_SYSMIL", "%1% %2% %3% %4% %5%"},
                      {"CAP_CPCCHS_AB", "CC"}});
    }
    // A mail of a command and its parts p1, p2, ... (p0 empty).
    static QString mail(const QString& cmd, const QStringList& parts) { return cmd + QChar(1) + parts.join(QChar(1)); }
};

TEST_F(SysMailTest, Commands)
{
    // The command is the first six characters, and something must follow it: "%0002%x" has seven.
    // The middle four must be digits, so "%00a2%" gives "-1".
    EXPECT_EQ(TKQSysMailListMng::SMail_MCommand("%0002%x"), "%0002%");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCommand("%0002%"), "-1"); // not longer than six
    EXPECT_EQ(TKQSysMailListMng::SMail_MCommand("%00a2%xyz"), "-1");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCommand("hello there"), "-1");
    // The title, unlike the command check, accepts the bare six characters. No title is loaded for
    // 0012, and that text comes back as it was.
    EXPECT_EQ(TKQSysMailListMng::SMail_MTitle("%0002%"), "Money received");
    EXPECT_EQ(TKQSysMailListMng::SMail_MTitle("%0012%"), "%0012%");
    EXPECT_EQ(TKQSysMailListMng::SMail_MTitle("plain"), "plain");
}

TEST_F(SysMailTest, TextsThatStayAsTheyAre)
{
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont("A plain mail text"), "A plain mail text");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont("%0002%a"), "%0002%a"); // 7 characters
    // 0012 looks like a command but has no body form here, so the raw text is handed back whole,
    // separators included.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0012%", {"a", "b"})), mail("%0012%", {"a", "b"}));
}

TEST_F(SysMailTest, TooFewPartsGiveAnEmptyText)
{
    // Three parts leave the money kind and the amount missing; the result is empty, not a
    // half-filled template.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0002%", {"Ann", "x", "Bob"})), "");
    // A count larger than the parts handed over counts only the parts there are.
    using Op = QString (*)(int, const QStringList&);
    // The forms share one signature, so they can be called directly with a false count. Trusting
    // the 9 would read past a list of two entries.
    const Op ops[] = {&TKQSysMailListMng::SMail_MCont_001, &TKQSysMailListMng::SMail_MCont_003,
                      &TKQSysMailListMng::SMail_MCont_010, &TKQSysMailListMng::SMail_MCont_015,
                      &TKQSysMailListMng::SMail_MCont_021, &TKQSysMailListMng::SMail_MCont_025};
    for (Op op : ops)
        EXPECT_EQ(op(9, {"", "Ann"}), "");
}

TEST_F(SysMailTest, MoneyMails)
{
    // p1 and p3 are the names, p4 the money kind (1 is gold) and p5 the amount. p2 shows up
    // nowhere in the text.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0002%", {"Ann", "x", "Bob", "1", "1234567"})),
              "Ann 【 Bob 】 sent you 1,234,567 gold.");
    // Money kind 7 or not a number: copper.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0001%", {"Ann", "x", "Bob", "7", "5000", "50"})),
              "You sent Ann 【 Bob 】 5,000 copper.  Fee 50");
    // A sent-money mail also has p6, the fee, which is grouped like the amount and set after two
    // blanks.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0001%", {"Ann", "x", "Bob", "z", "5000", "1000"})),
              "You sent Ann 【 Bob 】 5,000 copper.  Fee 1,000");
    // Here p4 picks the text and p5 the money kind: 1 gives the won text with 2 as silver, while 4
    // gives no text. The amount is p7.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0003%", {"r1", "Ann", "Bob", "1", "2", "x", "9999"})),
              "Bet r1/Ann/Bob: won 9,999 silver");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0003%", {"r1", "Ann", "Bob", "4", "2", "x", "9999"})), "");
}

TEST_F(SysMailTest, RewardParts)
{
    // p5 is copper and p6 diamonds, and only amounts above zero are shown. With "no" and "-3" both
    // drop out, which leaves two blanks in the sentence.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0021%", {"Ann", "x", "Room 5", "x", "0", "5"})),
              "Ann got [5 diamonds] in Room 5");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0021%", {"Ann", "x", "R", "x", "2500", "0"})),
              "Ann got [2,500 copper] in R");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0021%", {"Ann", "x", "R", "x", "no", "-3"})), "Ann got  in R");
}

TEST_F(SysMailTest, GroupMoneyForms)
{
    // Whether p3 is a number decides the form. "3000" is the amount of the old form, with p4 as an
    // optional note; "B2" selects the new form, where p4 is the amount and p5 the note, so "B2"
    // alone is too short.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0010%", {"G", "Ann", "3000"})), "old G Ann 3,000");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0010%", {"G", "Ann", "3000", "note"})), "old G Ann 3,000 ( note )");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0010%", {"G", "Ann", "B2", "4000"})), "new G Ann B2 4,000");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0010%", {"G", "Ann", "B2", "4000", "why"})),
              "new G Ann B2 4,000 ( why )");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0010%", {"G", "Ann", "B2"})), "");
    // p5 is the fee and p6 the note. A fee that is not a number leaves out the fee text.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0015%", {"Ann", "7", "Club", "100000", "20", "thanks"})),
              "Ann sent 100,000 copper to Club ( group : 7 )Fee 20 . 『 thanks 』");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0015%", {"Ann", "7", "Club", "100000", "x"})),
              "Ann sent 100,000 copper to Club ( group : 7 )");
}

TEST_F(SysMailTest, LotteryMail)
{
    // p3 is turned into a caption: 2 gives "CC", and "x" gives an empty text between its two
    // blanks.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0020%", {"Ann", "R3", "2", "1500", "300"})), "Ann R3 CC 1,500 300");
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0020%", {"Ann", "R3", "x", "1500", "300"})), "Ann R3  1,500 300");
}

TEST_F(SysMailTest, ParametersHoldingPlaceholdersAreNotFilledAgain)
{
    // Filling the placeholders one after another over the whole text would turn the %2% inside
    // this name into Bob's part.
    EXPECT_EQ(TKQSysMailListMng::SMail_MCont(mail("%0002%", {"%2%%4%", "x", "Bob", "1", "5"})),
              "%2%%4% 【 Bob 】 sent you 5 gold.");
}

TEST_F(SysMailTest, MailList)
{
    TKQSysMailListMng list;
    EXPECT_TRUE(list.add_SysMail({"m1", "2024-01-01", "a"}));
    EXPECT_FALSE(list.add_SysMail({"m1", "2024-01-02", "b"}));
    // The refused second "m1" must not overwrite the content stored first.
    EXPECT_EQ(list.SMail_Map.at("m1").smail_cont, "a");
    EXPECT_TRUE(list.add_SysMail({"m2", "", ""}));
    EXPECT_EQ(list.get_size(), 2);
    EXPECT_TRUE(list.del_SysMail("m1"));
    EXPECT_FALSE(list.del_SysMail("m1"));
    list.clr_AllSysMail();
    EXPECT_EQ(list.get_size(), 0);
}

} // namespace
