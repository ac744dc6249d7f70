// Text forms, parsing and input checks.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"

#include <limits>

namespace {

// Checks the functions that turn texts into values and back: packed stones and marks, their lists,
// result digits, money, chat commands, addresses, captions and nicknames. Many of them answer
// through reference parameters, so the tests first put in a stale value to tell "written" from
// "left alone"; which of the two happens on bad input differs from function to function. The
// fixture loads the few texts that the captions and the nickname check need. The tests at the end,
// on joined sentences, run without it.
class TextFormsTest : public KQCoreTest
{
protected:
    TextFormsTest()
    {
        svc.setTexts({{"MSG_GAMEOVERCHN", "st"},
                      {"MSG_CHNRESPREOVER", "+"},
                      {"MSG_CHNRESHALF", "h"},
                      {"MSG_DATAEP_ERRIPT", "Please fill in %1%"},
                      {"LGIN_USNK", "Nickname"},
                      {"LGIN_USNK_NT", "Bad nickname"}});
    }
};

TEST_F(TextFormsTest, PackedStonesAndMarks)
{
    // Each number takes one byte: x from bit 16, y from bit 8, the value lowest. 3, 15, 1 gives
    // 0x030000 + 0x0F00 + 0x01.
    EXPECT_EQ(TKQGoUtils::get_GoStoneMsgLongInt(3, 15, 1), 0x30F01);
    // Only the low byte of a number is kept: -1 is stored as 255, and 0x1FF loses its ninth bit
    // and becomes 0xFF.
    EXPECT_EQ(TKQGoUtils::get_GoStoneMsgLongInt(3, 15, -1) & 0xFF, 255);
    EXPECT_EQ(TKQGoUtils::get_GoStoneMsgLongInt(0x1FF, 0, 0), 0xFF0000);
    int x = 0, y = 0, v = 0;
    TKQGoUtils::get_GoStoneMsgInfo(0x30F01, x, y, v);
    EXPECT_EQ(std::tie(x, y, v), std::make_tuple(3, 15, 1));
    // A mark carries a character code as its value, so 'A' comes back as the number 65.
    const qint32 mark = TKQGoUtils::get_GoMarkMsgLongInt(18, 0, 'A');
    TKQGoUtils::get_GoMarkMsgInfo(mark, x, y, v);
    EXPECT_EQ(std::tie(x, y, v), std::make_tuple(18, 0, int('A')));
}

TEST_F(TextFormsTest, StoneListsRoundTrip)
{
    // An item is x, y and colour. The writer ends every item with a semicolon, so only a text in
    // that form comes back unchanged.
    const auto list = TKQGoUtils::to_getStoneListByString("3,15,1;4,4,2;");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[1].pos_x, 4);
    EXPECT_EQ((*list)[1].st_color, 2);
    EXPECT_EQ(TKQGoUtils::to_getStringByStoneList(*list), "3,15,1;4,4,2;");
    // An item of two numbers is skipped, the others still count.
    const auto skipped = TKQGoUtils::to_getStoneListByString("1,2;5,6,1");
    ASSERT_TRUE(skipped);
    // The last item counts although no semicolon ends it.
    ASSERT_EQ(skipped->size(), 1);
    EXPECT_EQ(skipped->at(0).pos_x, 5);
    // An empty text gives no list at all, which is not the same as an empty list.
    EXPECT_FALSE(TKQGoUtils::to_getStoneListByString(""));
    EXPECT_FALSE(TKQGoUtils::to_getStoneListByString("1,x,1;")); // refused whole
    // The empty list does not make the round trip: it is written as "", which reads back as no
    // list.
    EXPECT_EQ(TKQGoUtils::to_getStringByStoneList({}), "");
}

TEST_F(TextFormsTest, MarkListsRoundTrip)
{
    const auto list = TKQGoUtils::to_getMarkListByString("1,2,A;3,4,b;");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(0).adchr, QChar('A'));
    EXPECT_EQ(TKQGoUtils::to_getStringByMarkList(*list), "1,2,A;3,4,b;");
    // As with stones, a coordinate that is no number refuses the whole text.
    EXPECT_FALSE(TKQGoUtils::to_getMarkListByString("a,2,A;"));
}

TEST_F(TextFormsTest, ResultDigits)
{
    int n = 9;
    TKQGoDInteger res{7};
    // On an empty text the count is set to 0 but the digits stay, so a caller has to go by n and
    // not by res.
    TKQGoUtils::to_getScrIDFromNetStr("", n, res);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(res, TKQGoDInteger{7});
    // Every character gives one entry, and one that is no digit counts as 0. The old {7} is
    // replaced, not added to.
    TKQGoUtils::to_getScrIDFromNetStr("21x0", n, res);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(res, (TKQGoDInteger{2, 1, 0, 0}));
}

TEST_F(TextFormsTest, Splitting)
{
    // A separator at the end adds no empty part, while one at the start or two in a row do. In the
    // last row the letter p ends each \x01 escape; a part starting with a to f would be read as
    // more hex digits.
    struct
    {
        QString text, sep;
        QStringList parts;
    } cases[] = {
        {"", ";", {}},
        {"abc", ";", {"abc"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {"", "a"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"a<>b<>", "<>", {"a", "b"}},
        {QString("p0\x01p1\x01\x01p3"), QString(QChar(1)), {"p0", "p1", "", "p3"}},
    };
    for (const auto& c : cases) {
        int n = -1;
        // The stale entry must be gone afterwards, also for the empty text, where n has to become
        // 0.
        TKQGoDArray parts{"stale"};
        TKQGoUtils::to_getStrBySplit(c.text, c.sep, n, parts);
        EXPECT_EQ(parts, c.parts) << c.text.toStdString();
        EXPECT_EQ(n, c.parts.size());
        EXPECT_EQ(TKQGoUtils::to_getStrLstBySplit(c.text, c.sep), c.parts);
    }
    // Without a separator argument the text is split at line ends.
    EXPECT_EQ(TKQGoUtils::to_getStrLstBySplit("a\nb\n"), (QStringList{"a", "b"}));
}

TEST_F(TextFormsTest, MoneyTexts)
{
    // The sign is no digit of a group: -123456 must not become "-,123,456". The last value is the
    // largest a qint64 holds.
    const std::pair<qint64, QString> cases[] = {{0, "0"},
                                                {999, "999"},
                                                {1000, "1,000"},
                                                {123456, "123,456"},
                                                {1234567, "1,234,567"},
                                                {-1234, "-1,234"},
                                                {-123456, "-123,456"},
                                                {-12, "-12"},
                                                {9223372036854775807LL, "9,223,372,036,854,775,807"}};
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(TKQGoUtils::to_splitMoneyStr(v), text);
        // Starting from 1 shows that a parsed 0 is really written.
        qint64 back = 1;
        EXPECT_TRUE(TKQGoUtils::to_GetIntValBySplitMny(text, back));
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(TKQGoUtils::to_splitMoneyStr(qint32(-2000000)), "-2,000,000");
    EXPECT_EQ(TKQGoUtils::to_splitMoneyStr(QString("12345")), "12,345");
    qint32 v32 = 5;
    EXPECT_FALSE(TKQGoUtils::to_GetIntValBySplitMny("1,2a3", v32));
    // A refused text sets the value to 0, so only the return value tells it from a real zero.
    EXPECT_EQ(v32, 0);
    EXPECT_FALSE(TKQGoUtils::to_GetIntValBySplitMny("9,999,999,999", v32)); // beyond 32 bits
    EXPECT_TRUE(TKQGoUtils::to_GetIntValBySplitMny("2,147,483,647", v32));
    EXPECT_EQ(v32, 2147483647);
}

TEST_F(TextFormsTest, ChatCommands)
{
    // 0 means "no command". Blanks around the text are ignored, but what follows the three slashes
    // must be a number to its end.
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///"), 0);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("  ///12  "), 12);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///1x"), 0);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("//12"), 0);
    QString chat = "kept";
    // With a second argument exactly five characters after the slashes are the number, and the
    // rest, its blank included, goes to chat. "///2000" has only four, so it is refused and chat
    // keeps its old text.
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///20001 hello", chat), 20001);
    EXPECT_EQ(chat, " hello");
    chat = "kept";
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///2000", chat), 0);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///2x001 hi", chat), 0);
    EXPECT_EQ(chat, "kept");
    // Here -1 means "not for a room", and the slash must be the very first character: blanks
    // before it are not skipped as they are for commands.
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom("/25"), 25);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom("/"), -1);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom(" /25"), -1);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom("/2a"), -1);
}

TEST_F(TextFormsTest, ServerAddresses)
{
    // A text without a colon is a port alone. If the port after a colon is missing or no number,
    // the host is dropped too and the port is -1.
    struct
    {
        QString text, host;
        int port;
    } cases[] = {{"10.0.0.1:8080", "10.0.0.1", 8080},
                 {"10.0.0.1:", "", -1},
                 {"host:x", "", -1},
                 {"8080", "", 8080},
                 {"", "", -1}};
    for (const auto& c : cases) {
        QString host = "stale";
        int port = 0;
        TKQGoUtils::get_HtmlSvAddAndPort(c.text, host, port);
        EXPECT_EQ(host, c.host) << c.text.toStdString();
        EXPECT_EQ(port, c.port) << c.text.toStdString();
    }
}

TEST_F(TextFormsTest, SmallConversions)
{
    // Only the digits stay: dashes, colons and the blank go.
    EXPECT_EQ(TKQGoUtils::trimDtStr("2024-05-06 12:30:00"), "20240506123000");
    EXPECT_EQ(TKQGoUtils::cvtStringToUTF8String("黑白 ok"), "黑白 ok");
}

TEST_F(TextFormsTest, ChineseResultCaptions)
{
    // A half is written after the unit, quarters before it: 2.5 is "2", "st", "h", while 1.25 is
    // "1", "+", "1/4", "st". Halves and quarters are exact in a float, so they can be told by
    // comparison; 0.1 is neither and shows only its whole part, 0. Zero, infinity and NaN give no
    // caption.
    const std::pair<float, QString> cases[] = {{0.0f, ""},
                                               {0.25f, "1/4st"},
                                               {2.5f, "2sth"},
                                               {0.5f, "hst"},
                                               {3.0f, "3st"},
                                               {1.25f, "1+1/4st"},
                                               {1.75f, "1+3/4st"},
                                               {0.75f, "3/4st"},
                                               {0.1f, "0st"},
                                               {std::numeric_limits<float>::infinity(), ""},
                                               {std::numeric_limits<float>::quiet_NaN(), ""}};
    for (const auto& [v, text] : cases)
        EXPECT_EQ(TKQGoUtils::get_ChineseResultCaption(v), text) << v;
}

TEST_F(TextFormsTest, NicknameCheck)
{
    QString msg;
    EXPECT_FALSE(TKQGoUtils::chkUsNick_IsVid("", msg));
    // An empty name has a message of its own, built from a template and the field's caption.
    EXPECT_EQ(msg, "Please fill in Nickname");
    // A name may start with a letter, an underscore or a Chinese character, and digits may only
    // follow. Blanks, hyphens and accented letters are refused.
    const std::pair<QString, bool> cases[] = {{"ann", true},  {"_a1", true},      {"A9b", true},  {"9ab", false},
                                              {"a b", false}, {"a\u00e9", false}, {"棋手", true}, {"a-b", false}};
    for (const auto& [nick, valid] : cases) {
        msg = "stale";
        EXPECT_EQ(TKQGoUtils::chkUsNick_IsVid(nick, msg), valid) << nick.toStdString();
        // A valid name clears the message left from an earlier check.
        EXPECT_EQ(msg, valid ? "" : "Bad nickname");
    }
}

// Texts from the wire and the chat box that are damaged or made up.
TEST_F(TextFormsTest, HostileListTexts)
{
    // An item with the wrong number of pieces is only skipped, and the list exists even if nothing
    // is left in it. An item of three pieces with a bad number, as in the texts further down,
    // refuses everything.
    const std::pair<QString, int> stones[] = {
        {";;;", 0},            // parts, none of three pieces: an empty list
        {"1,2,3,4;5,6,1;", 1}, // four pieces skipped
        {"1,2,3;,,;", 1},      // two empty pieces (the trailing one is dropped) skipped
        {QString(QChar(0)) + ";", 0},
    };
    for (const auto& [text, count] : stones) {
        const auto list = TKQGoUtils::to_getStoneListByString(text);
        ASSERT_TRUE(list) << text.toStdString();
        EXPECT_EQ(list->size(), count) << text.toStdString();
    }
    // Numbers beyond 32 bits and pieces that are not integers refuse the whole text.
    for (const QString text : {"99999999999,1,1;", "1,2,0x1;", "1,2,1;1e3,2,1;", "-,1,1;", "1,2,1;x,4,2"})
        EXPECT_FALSE(TKQGoUtils::to_getStoneListByString(text)) << text.toStdString();
    const auto marks = TKQGoUtils::to_getMarkListByString(QString::fromUtf16(u"1,2,AB;3,4,\U0001F600;"));
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->size(), 2);
    EXPECT_EQ(marks->at(0).adchr, QChar('A')); // the first character only
    // adchr holds one UTF-16 unit, so of a character outside the basic plane only the first half
    // is kept.
    EXPECT_TRUE(marks->at(1).adchr.isHighSurrogate());
}

TEST_F(TextFormsTest, HostileCommandAndMoneyTexts)
{
    QString chat = "kept";
    // A number too large for an int is no command, while a negative one passes. Digits of other
    // scripts do not count, and a fourth slash spoils the number.
    const std::pair<QString, int> cmds[] = {
        {"///99999999999", 0}, {"///-5", -5}, {"///\u0661\u0662", 0}, {QString("///") + QChar(0), 0}, {"////12", 0}};
    for (const auto& [text, n] : cmds)
        EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd(text), n) << text.toStdString();
    // The minus is one of the five characters, so "-1234" is the number and "x" the rest.
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsCmd("///-1234x", chat), -1234);
    EXPECT_EQ(chat, "x");
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom("/99999999999"), -1);
    EXPECT_EQ(TKQGoUtils::parse_ChatMsgIsToRoom("//25"), -1);
    // Texts without digits come back unchanged.
    const std::pair<QString, QString> money[] = {{"", ""}, {"-", "-"}, {",,,", ",,,"}, {"-1234567", "-1,234,567"}};
    for (const auto& [text, grouped] : money)
        EXPECT_EQ(TKQGoUtils::to_splitMoneyStr(text), grouped) << text.toStdString();
    qint64 v = 7;
    // The long number is one more than a qint64 can hold. A blank between digits refuses the text,
    // though commas are ignored.
    for (const QString text : {"", ",", "-", "9,223,372,036,854,775,808", "1.5", "1 2"}) {
        EXPECT_FALSE(TKQGoUtils::to_GetIntValBySplitMny(text, v)) << text.toStdString();
        EXPECT_EQ(v, 0);
    }
    // The smallest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would fail here.
    EXPECT_TRUE(TKQGoUtils::to_GetIntValBySplitMny("-9,223,372,036,854,775,808", v));
    EXPECT_EQ(v, std::numeric_limits<qint64>::min());
}

} // namespace

// Texts joined from pieces of the language file read as one sentence.
TEST(TidySpaces, JoinedTextsReadAsOneSentence)
{
    // Blanks go before a comma or question mark, inside brackets and at the ends of lines, and
    // longer gaps shrink to one. The blank before a colon stays, and so do line ends and the
    // points in numbers.
    const char* cases[][2] = {
        {"Black , you play first", "Black, you play first"},
        {"bob  finished counting.", "bob finished counting."},
        {"White wins ( bob )  : 8  stones", "White wins (bob) : 8 stones"},
        {"Do you agree ? ", "Do you agree?"},
        {"  Komi 3.5 stones\nBlack wins", "Komi 3.5 stones\nBlack wins"},
        {"line one  \n  line two", "line one\nline two"},
        {"3.75 stones, 0.5", "3.75 stones, 0.5"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQTidySpaces(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

// A piece of a sentence standing alone starts with a capital; the rest stays.
TEST(SentenceStart, FirstLetterUpperCase)
{
    // The first letter is found behind leading blanks, which are kept. Letters outside ASCII are
    // raised too, and Chinese text has no case to change.
    const char* cases[][2] = {
        {"you play first", "You play first"},
        {"Your opponent plays first", "Your opponent plays first"},
        {" you play first", " You play first"},
        {"über alles", "Über alles"},
        {"先手", "先手"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQSentenceStart(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}
