// Game records: the SGF writer and reader, result codes and texts, record files.
#include "CKQGoTestLang.h"

#include "core/CKQGOGameRuleInfo.h"
#include "go/CKQGoBoard.h"
#include "go/CKQGoRecordHost.h"
#include "go/CKQGoSGFInfo.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

QMap<QString, QString> texts(const QString& appLv = QStringLiteral("0"))
{
    return {
        {"APP_LV", appLv},
        {"MSG_GAMEOVERCHN", "zi"},
        {"MSG_GAMEOVERJPN", "mu"},
        {"MSG_CHNRESPREOVER", "+"},
        {"MSG_CHNRESHALF", "half"},
        {"GAME_RES_BKW", "B+%S1%%S2%"},
        {"GAME_RES_WTW", "W+%s1%%s2%"},
        {"MSG_GAMESTANDOFF", "draw"},
        {"MSG_NTMNGSTANDOFF", "draw by decision"},
        {"MSG_BLACKTIMERWIN", "B on time"},
        {"MSG_BLACKTIMERLOSS", "W on time"},
        {"MSG_BLACKMIDWIN", "B by resignation"},
        {"MSG_BLACKMIDLOSS", "W by resignation"},
        {"GAME_RES_NOUSE", "void"},
        {"MSG_NTMNGBLACKMIDWIN", "B by decision"},
        {"MSG_NTMNGBLACKMIDLOSS", "W by decision"},
        {"MSG_GAMEOVER", "over"},
        {"MSG_BLACKWIN", "B wins:"},
        {"MSG_BLACKLOSS", "W wins:"},
        {"MSG_BLACKWINJPN", "B wins by %1%"},
        {"MSG_BLACKLOSSJPN", "W wins by %1%"},
        {"MSG_GMOVESC_BW", "B, W left"},
        {"MSG_GMOVESC_WW", "W, B left"},
        {"MSG_GAMINGNOTVLD", "not valid"},
        {"GAME_RULECHN", "Chinese"},
        {"GAME_RULEJP", "Japanese"},
        {"CAP_RULE_CHN", "Chinese rule"},
        {"CAP_RULE_JPN", "Japanese rule"},
        {"GAME_RANDOM", "random"},
        {"GAME_YIELDZERO", "even"},
        {"GAME_YIELDONE", "one"},
        {"GAME_YIELDNINE", "nine"},
        {"FMT_YD0", "yd0"},
        {"FMT_YD9", "yd9"},
        {"GAME_TPCONT", "contest"},
        {"ZRCNT_JSUNTCAP", "team league"},
        {"ZRCSMCT_TP_GENRALCAP", "custom"},
        {"CAP_BLACK", "Black"},
        {"CAP_WHITE", "White"},
        {"CAP_SGFDATE", "Date"},
        {"GAME_YIELDCAP", "Handicap"},
        {"CAP_SGFCOUNT", "Moves"},
        {"CAP_SGFRESULT", "Result"},
        {"GAME_LMTMCAP", "%S1% min"},
        {"GAME_LMSCSCTCAP", "%S1% s x %S2%"},
        {"ERR_NOSGFINFOTOSAVE", "nothing to save"},
        {"CAP_SGFCAP", "Records"},
    };
}

class GoRecord : public ::testing::Test
{
protected:
    TKQGoTestServices services{texts()};
};

// The example record of the writer.
TKQGoSGFInfo exampleRecord()
{
    TKQGoSGFInfo r;
    r.initial_sgf();
    r.game_rule = "chn";
    r.game_result = "BC+3.25";
    r.game_black = "alpha";
    r.game_white = "beta";
    r.stone_id = {TKQGoStone(15, 3, 1, 0), TKQGoStone(3, 15, 2, 1), TKQGoStone(-1, -1, 1, 2)};
    return r;
}

void expectSameRecord(const TKQGoSGFInfo& a, const TKQGoSGFInfo& b)
{
    EXPECT_EQ(a.game_road, b.game_road);
    EXPECT_EQ(a.game_hate, b.game_hate);
    EXPECT_EQ(a.game_name, b.game_name);
    EXPECT_EQ(a.game_datetime, b.game_datetime);
    EXPECT_EQ(a.game_location, b.game_location);
    EXPECT_EQ(a.game_timelimit, b.game_timelimit);
    EXPECT_EQ(a.game_black, b.game_black);
    EXPECT_EQ(a.game_blacklevel, b.game_blacklevel);
    EXPECT_EQ(a.game_white, b.game_white);
    EXPECT_EQ(a.game_whitelevel, b.game_whitelevel);
    EXPECT_EQ(a.game_bgmode, b.game_bgmode);
    EXPECT_EQ(a.game_rule, b.game_rule);
    EXPECT_EQ(a.add_stones, b.add_stones);
    EXPECT_EQ(a.add_marks, b.add_marks);
    ASSERT_EQ(a.stone_id.size(), b.stone_id.size());
    for (qsizetype i = 0; i < a.stone_id.size(); ++i) {
        EXPECT_EQ(a.stone_id[i].pos_x, b.stone_id[i].pos_x) << i;
        EXPECT_EQ(a.stone_id[i].pos_y, b.stone_id[i].pos_y) << i;
        EXPECT_EQ(a.stone_id[i].st_color, b.stone_id[i].st_color) << i;
    }
}

} // namespace

// ---- Writer ----

TEST_F(GoRecord, WriterExampleAsLiteralText)
{
    EXPECT_EQ(exampleRecord().create_SgfString(),
              QStringLiteral("(;GM[1]FF[4]AP[KQGO:SGFParser]SZ[19]GN[]RU[chn]DT[]RE[BC+3.25]PC[]PB[alpha]BR[]"
                             "PW[beta]WR[]TM[]KM[]HA[0];B[pd];W[dp];B[tt])"));
}

TEST_F(GoRecord, WriterShapes)
{
    const QString root = QStringLiteral("(;GM[1]FF[4]AP[KQGO:SGFParser]SZ[19]GN[]RU[]DT[]RE[]PC[]PB[]BR[]PW[]WR[]"
                                        "TM[]KM[]HA[0]");
    TKQGoSGFInfo r;
    r.initial_sgf();
    EXPECT_EQ(r.create_SgfString(), root + ")") << "no stones, labels or moves";

    r.add_stones = {TKQGoStone(2, 3, 2), TKQGoStone(4, 4, 2)};
    EXPECT_EQ(r.create_SgfString(), root + "AW[cd][ee])") << "white setup stones only";

    r.add_stones.prepend(TKQGoStone(16, 16, 1));
    Stone_Mark mark;
    mark.x = 0;
    mark.y = 1;
    mark.adchr = QLatin1Char('C');
    r.add_marks = {mark};
    r.stone_id = {TKQGoStone(-1, -1, 2)};
    EXPECT_EQ(r.create_SgfString(), root + "AB[qq]AW[cd][ee]LB[ab:C];W[tt])");
}

TEST_F(GoRecord, WriterEscapesBracketAndBackslash)
{
    TKQGoSGFInfo r;
    r.initial_sgf();
    r.game_black = "a]b\\c";
    const QString s = r.create_SgfString();
    EXPECT_TRUE(s.contains(QStringLiteral("PB[a\\]b\\\\c]"))) << s.toStdString();
    // Before what may follow a value's end, an escaped line break (dropped by readers)
    // keeps "\]" from reading as the end of a value without escapes.
    r.game_white = "x]Y";
    r.game_location = "a] b";
    const QString t = r.create_SgfString();
    EXPECT_TRUE(t.contains(QStringLiteral("PW[x\\]\\\nY]"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("PC[a\\]\\\n b]"))) << t.toStdString();
}

// ---- Round trips ----

TEST_F(GoRecord, WrittenRecordReadsBackTheSame)
{
    struct Case
    {
        const char* name;
        QString black, white, location;
        QChar label;
    };
    const Case cases[] = {
        {"plain", "alpha", "beta", "Tokyo", QLatin1Char('A')},
        {"brackets and backslashes", "a]b", "c\\d[e]", "x\\]y", QLatin1Char(']')},
        {"brackets before what may follow a value", "a]BR[x", "b] c", "]);\\]", QLatin1Char('\\')},
        {"a backslash at the end", "C:\\", "\\", "d:\\dir\\", QLatin1Char('A')},
        {"node separators and parentheses", "a;b", "(c)", ";;", QLatin1Char(';')},
        {"wide characters", QString::fromUtf8("\xe6\xb1\x9f\xe9\x9b\xaa"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "",
         QChar(0x4E2D)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r = exampleRecord();
        r.game_black = c.black;
        r.game_white = c.white;
        r.game_location = c.location;
        r.game_datetime = "2026-12-21 08:15";
        r.game_blacklevel = "5D";
        r.game_bgmode = "3.75";
        r.game_timelimit = "01:00:00";
        r.game_hate = 2;
        r.setYieldStones({QPoint(3, 3), QPoint(15, 15)});
        r.add_stones.append(TKQGoStone(9, 9, 2));
        Stone_Mark mark;
        mark.x = 10;
        mark.y = 2;
        mark.adchr = c.label;
        r.add_marks = {mark};
        const QString text = r.create_SgfString();

        TKQGoSGFInfo back;
        ASSERT_EQ(back.loadFromString(text, false), 1);
        expectSameRecord(r, back);
        EXPECT_EQ(back.yield_stones, r.yield_stones);
        EXPECT_EQ(back.game_result, QStringLiteral("B+3.25zi")) << "the reader holds the display text";
        EXPECT_EQ(back.create_SgfString(), text) << "re-saving keeps the result code";
    }
}

TEST_F(GoRecord, ResultChangedAfterReadingIsWrittenAsGiven)
{
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString(exampleRecord().create_SgfString(), false), 1);
    r.game_result = "BM-";
    EXPECT_TRUE(r.create_SgfString().contains(QStringLiteral("RE[BM-]")));
    TKQGoSGFInfo copy;
    copy.setSGFObj(r);
    EXPECT_TRUE(copy.create_SgfString().contains(QStringLiteral("RE[BM-]")));
}

TEST_F(GoRecord, CopiedRecordKeepsTheResultCode)
{
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString(exampleRecord().create_SgfString(), false), 1);
    TKQGoSGFInfo copy;
    copy.setSGFObj(r);
    EXPECT_TRUE(copy.create_SgfString().contains(QStringLiteral("RE[BC+3.25]")));
    EXPECT_TRUE(copy.yield_stones.isEmpty());
}

// ---- Reader ----

namespace {

struct Move
{
    int x, y, colour;
};

void expectMoves(const TKQGoSGFInfo& r, const std::vector<Move>& moves)
{
    ASSERT_EQ(r.stone_id.size(), qsizetype(moves.size()));
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(r.stone_id[qsizetype(i)].pos_x, moves[i].x) << i;
        EXPECT_EQ(r.stone_id[qsizetype(i)].pos_y, moves[i].y) << i;
        EXPECT_EQ(r.stone_id[qsizetype(i)].st_color, moves[i].colour) << i;
    }
}

} // namespace

TEST_F(GoRecord, ReaderCases)
{
    struct Case
    {
        const char* name;
        const char* text;
        int result;
        int size;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"size 13, a move at aa and a white pass", "(;SZ[13];B[aa];W[tt])", 1, 13, {{0, 0, 1}, {-1, -1, 2}}},
        {"no size gives 19", "(;GM[1]PB[x];B[pd])", 1, 19, {{15, 3, 1}}},
        {"size 21 refused", "(;SZ[21];B[pd])", -1, 21, {}},
        {"size 7 refused", "(;SZ[7];B[aa])", -1, 7, {}},
        {"size not a number", "(;SZ[big];B[pd])", -1, 19, {}},
        {"handicap not a number", "(;SZ[19]HA[x];B[pd])", -1, 19, {}},
        {"comment with a node separator", "(;SZ[19];B[pd]C[one; W[aa] two];W[dd])", 1, 19, {{15, 3, 1}, {3, 3, 2}}},
        {"time property after the move", "(;SZ[19];B[pd]BL[30];W[qq]WL[12.5])", 1, 19, {{15, 3, 1}, {16, 16, 2}}},
        {"the first variation is the main line", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, 9, {{0, 0, 1}, {1, 1, 2}}},
        {"moves after a branch follow the first variation",
         "(;SZ[9];B[ee](;W[cc];B[dd])(;W[gg];B[hh]))",
         1,
         9,
         {{4, 4, 1}, {2, 2, 2}, {3, 3, 1}}},
        {"nested branches",
         "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee];B[ff]))",
         1,
         9,
         {{0, 0, 1}, {1, 1, 2}, {2, 2, 1}}},
        {"a second game is not added to the first",
         "(;SZ[9]PB[one];B[aa])\n(;SZ[13]PB[two];B[bb];W[cc])",
         1,
         9,
         {{0, 0, 1}}},
        {"passes written as empty values", "(;SZ[9];B[ee];W[];B[ ])", 1, 9, {{4, 4, 1}, {-1, -1, 2}, {-1, -1, 1}}},
        {"a lone letter is no move", "(;SZ[9];B[ee];W[c])", 1, 9, {{4, 4, 1}}},
        {"node without a move adds nothing", "(;SZ[9];C[hello];B[ee])", 1, 9, {{4, 4, 1}}},
        {"last of several moves in a node", "(;SZ[9];B[aa]W[bb])", 1, 9, {{1, 1, 2}}},
        {"coordinates in upper case and with blanks", "(;SZ[19];B[ P D ])", 1, 19, {{15, 3, 1}}},
        {"too short", "(;B[a])", -1, 19, {}},
        // A text that ends inside a value was cut short: refused, not shown in part.
        {"further value without its bracket", "(;SZ[9];B[aa]AB[dd][pp", -1, 9, {}},
        {"move value without its bracket", "(;SZ[9];B[aa];W[bb", -1, 9, {}},
        {"comment without its bracket", "(;SZ[9];B[aa];W[bb]C[and the", -1, 9, {}},
        {"service record without its bracket", "(;AP[KQGO:SGFParser]SZ[9];B[aa];W[bb", -1, 9, {}},
        // A text that ends before its game tree is closed was cut short, whoever wrote it.
        {"service record: last move without closing parenthesis", "(;AP[KQGO:SGFParser]SZ[19];B[pd];W[dp]", -1, 19, {}},
        {"service record told by its result, cut", "(;RE[BC+3.5]SZ[19];B[pd];W[dp];", -1, 19, {}},
        {"cut after a node", "(;SZ[9];B[aa];W[bb]", -1, 9, {}},
        {"cut inside a property name", "(;SZ[9];B[aa];W", -1, 9, {}},
        {"cut inside a variation", "(;SZ[9];B[aa](;W[bb])(;W[cc]", -1, 9, {}},
        {"cut after the first variation", "(;SZ[9];B[aa](;W[bb])", -1, 9, {}},
        {"closed, then blanks", "(;SZ[9];B[aa])\n\n", 1, 9, {{0, 0, 1}}},
        {"text before the game tree", "saved by hand\n(;SZ[9];B[aa])", 1, 9, {{0, 0, 1}}},
        // Texts without a game tree hold no record, not an empty board.
        {"no game tree", "just some text, no game here", -1, 19, {}},
        {"nodes outside parentheses", "some text; more text; B[pd]", -1, 19, {}},
        {"parentheses without a node", "(a remark) and [pd]", -1, 19, {}},
        // The standard's older form: names in mixed case are their capital letters.
        {"long property names",
         "(;GaMe[1]FF[3]SiZe[13]PlayerBlack[b]PlayerWhite[w];Black[pd];White[dp];B[pq];W[dd])",
         1,
         13,
         {{15, 3, 1}, {3, 15, 2}, {15, 16, 1}, {3, 3, 2}}},
        {"long names of setup and comment", "(;SiZe[9]AddBlack[aa][bb];Comment[x;y]White[cc])", 1, 9, {{2, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        EXPECT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), c.result);
        EXPECT_EQ(r.SGF_String, QString::fromUtf8(c.text));
        if (c.result != 1)
            continue;
        EXPECT_EQ(r.game_road, c.size);
        expectMoves(r, c.moves);
    }
}

// A record never reads as a shorter game without a word: names after control characters
// (a NUL before each node's name) and the older form's long names in lower case read as
// their moves; another program's name of other characters is refused with its reason.
TEST_F(GoRecord, NamesOfOtherProgramsReadTheirMovesOrAreRefused)
{
    struct Case
    {
        const char* name;
        QString text;
        int result;
        std::vector<Move> moves;
        const char* reason;
    };
    const QChar nul(0);
    const Case cases[] = {
        {"a NUL before every name",
         QStringLiteral("(;%1GM[1]SZ[19]PB[kim]RE[B+R]AB[dd];%1B[pd];%1W[qf];%1B[dp];%1W[qq])").arg(nul),
         1,
         {{15, 3, 1}, {16, 5, 2}, {3, 15, 1}, {16, 16, 2}},
         ""},
        {"other control characters", QStringLiteral("(;SZ[9]; B[aa];W[bb])"), 1, {{0, 0, 1}, {1, 1, 2}}, ""},
        {"long names in lower case",
         QStringLiteral("(;FF[3]SZ[19];B[pd];white[qf];black[dp];W[dd])"),
         1,
         {{15, 3, 1}, {16, 5, 2}, {3, 15, 1}, {3, 3, 2}},
         ""},
        {"long root names in lower case",
         QStringLiteral("(;size[9]playerblack[kim]addblack[aa];white[bb])"),
         1,
         {{1, 1, 2}},
         ""},
        {"a name with a digit",
         QStringLiteral("(;SZ[19];B[pd];W1[qf];B[dp])"),
         -1,
         {},
         "The record holds a property name that is not made of letters: W1"},
        {"a root name with a sign",
         QStringLiteral("(;SZ[19]P+B[kim];B[pd])"),
         -1,
         {},
         "The record holds a property name that is not made of letters: P+B"},
        // The service's own texts read as they always have.
        {"a service text with a name of a digit",
         QStringLiteral("(;AP[KQGO:SGFParser]SZ[19];B[pd]X1[y];W[qf])"),
         1,
         {{15, 3, 1}, {16, 5, 2}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        EXPECT_EQ(r.loadFromString(c.text, false), c.result) << r.SGF_Error.toStdString();
        EXPECT_EQ(r.SGF_Error.toStdString(), std::string(c.reason));
        if (c.result == 1)
            expectMoves(r, c.moves);
    }
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString(cases[0].text, false), 1);
    EXPECT_EQ(r.game_black, QStringLiteral("kim"));
    EXPECT_EQ(r.add_stones.size(), 1);
    EXPECT_EQ(r.game_road, 19);
}

// Two forms of escapes. Texts of other programs follow the standard: "\" escapes the
// next character. The service's own records (by their AP, or without one by their
// result code) may hold a value ending in "\" without escapes, as in PB[C:\].
TEST_F(GoRecord, ReaderBackslashes)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* black;
        const char* blackLevel;
        int moves;
    };
    const Case cases[] = {
        {"service: value ending in a backslash before the next property", "(;AP[KQGO:SGFParser]PB[C:\\]BR[5D];B[pd])",
         "C:\\", "5D", 1},
        {"service: value ending in a backslash before a node", "(;AP[KQGO:SGFParser]BR[1D]PB[C:\\];B[pd];W[dd])",
         "C:\\", "1D", 2},
        {"service: value ending in a backslash before a blank", "(;AP[KQGO:SGFParser]PB[C:\\] BR[2D];B[pd])", "C:\\",
         "2D", 1},
        {"service: told by its result code", "(;RE[BC+3.5]PB[C:\\]BR[3D];B[pd])", "C:\\", "3D", 1},
        {"service: backslash before another character", "(;AP[KQGO:SGFParser]PB[C:\\dir\\x]BR[4D];B[pd])", "C:\\dir\\x",
         "4D", 1},
        {"service: escaped bracket inside", "(;AP[KQGO:SGFParser]PB[a\\]b]BR[5D];B[pd])", "a]b", "5D", 1},
        {"service: escaped backslash", "(;AP[KQGO:SGFParser]PB[a\\\\]BR[6D];B[pd])", "a\\", "6D", 1},
        {"standard: escaped bracket before a blank and a parenthesis",
         "(;AP[Sabaki:0.52]PB[x]BR[8D];B[pd]C[[A\\] (the hane)];W[dd];B[dp])", "x", "8D", 3},
        {"standard: escaped bracket before a property name", "(;FF[4]PB[a\\]BR[b]BR[9D];B[pd])", "a]BR[b", "9D", 1},
        {"standard: a backslash escapes any character", "(;PB[C:\\dir\\x]BR[1K];B[pd])", "C:dirx", "1K", 1},
        {"standard: escaped backslash", "(;PB[C:\\\\]BR[2K];B[pd])", "C:\\", "2K", 1},
        {"standard: escaped line breaks are dropped", "(;PB[ab\\\ncd\\\r\nef]BR[7D];B[pd])", "abcdef", "7D", 1},
        {"standard: escaped bracket in a comment with node characters",
         "(;PB[x]BR[8D];B[pd]C[see \\] and ;(\\)];W[dd])", "x", "8D", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), 1) << r.SGF_Error.toStdString();
        EXPECT_EQ(r.game_black, QString::fromUtf8(c.black));
        EXPECT_EQ(r.game_blacklevel, QString::fromUtf8(c.blackLevel));
        EXPECT_EQ(r.stone_id.size(), c.moves);
    }
    // Read by the standard, a last value of the service's form ending in "\" runs on to
    // the end: the text is refused with its reason rather than shown in part.
    TKQGoSGFInfo r;
    EXPECT_EQ(r.loadFromString("(;AP[Other:1];B[pd];W[dd]C[C:\\])", false), -1);
    EXPECT_TRUE(r.SGF_Error.contains(QStringLiteral("ends inside a value"))) << r.SGF_Error.toStdString();
}

// Setup stones: compressed lists, and AB, AW, AE in the root or before the first move.
TEST_F(GoRecord, ReaderSetupStones)
{
    struct Case
    {
        const char* name;
        const char* text;
        QList<TKQGoStone> stones;
        QList<QPoint> handicap;
    };
    const Case cases[] = {
        {"compressed rectangle",
         "(;SZ[9]AB[cc:dd]AW[ff];B[aa])",
         {TKQGoStone(2, 2, 1), TKQGoStone(2, 3, 1), TKQGoStone(3, 2, 1), TKQGoStone(3, 3, 1), TKQGoStone(5, 5, 2)},
         {QPoint(2, 2), QPoint(2, 3), QPoint(3, 2), QPoint(3, 3)}},
        {"corners in either order", "(;SZ[9]AW[eb:ea])", {TKQGoStone(4, 0, 2), TKQGoStone(4, 1, 2)}, {}},
        {"setup node before the first move",
         "(;SZ[9];AB[cc][dd]AW[ee];B[aa])",
         {TKQGoStone(2, 2, 1), TKQGoStone(3, 3, 1), TKQGoStone(4, 4, 2)},
         {QPoint(2, 2), QPoint(3, 3)}},
        {"stones removed and replaced",
         "(;SZ[9]AB[cc][dd][ee];AE[cc]AW[dd];B[aa])",
         {TKQGoStone(3, 3, 2), TKQGoStone(4, 4, 1)},
         {QPoint(4, 4)}},
        // HA, where given, says how many black stones are handicap stones.
        {"HA 0: black set-up stones are no handicap",
         "(;SZ[9]HA[0]AB[cc][dd]AW[ee];B[aa])",
         {TKQGoStone(2, 2, 1), TKQGoStone(3, 3, 1), TKQGoStone(4, 4, 2)},
         {}},
        {"HA 2 with two further black stones",
         "(;SZ[19]HA[2]AB[dp][pd][cc][qq])",
         {TKQGoStone(3, 15, 1), TKQGoStone(15, 3, 1), TKQGoStone(2, 2, 1), TKQGoStone(16, 16, 1)},
         {QPoint(3, 15), QPoint(15, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), 1);
        EXPECT_EQ(r.add_stones, c.stones);
        EXPECT_EQ(r.yield_stones, c.handicap);
    }
}

// The record holds only the starting position: stones added or removed after a move
// would show a wrong position, so the text is refused with a message.
TEST_F(GoRecord, SetupAfterAMoveIsRefused)
{
    for (const char* text : {"(;SZ[9];B[ee];AB[ff];W[gg])", "(;SZ[9];B[ee];W[cc]AE[ee])", "(;SZ[9];B[ee];AW[aa:bb])"}) {
        SCOPED_TRACE(text);
        TKQGoSGFInfo r;
        EXPECT_EQ(r.loadFromString(QString::fromUtf8(text), false), -1);
        EXPECT_TRUE(r.SGF_Error.contains(QStringLiteral("after move"))) << r.SGF_Error.toStdString();
    }
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString("(;SZ[9];B[ee];W[cc])", false), 1);
    EXPECT_TRUE(r.SGF_Error.isEmpty());
    EXPECT_EQ(r.loadFromString("(;SZ[9];B[ee];AB[ff];W[gg](;AB[aa]))", false), -1) << "only the main line counts";
    EXPECT_EQ(r.loadFromString("(;SZ[9];B[ee](;W[gg])(;AB[aa]))", false), 1) << "a side line is skipped";
}

// Texts as other Go programs write them: line breaks between nodes, FF[4] properties,
// escaped comments, variations, empty passes, compressed setup, several games.
TEST_F(GoRecord, TextsOfOtherPrograms)
{
    struct Case
    {
        const char* name;
        const char* text;
        int size;
        const char* black;
        const char* komi;
        int setupStones;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"editor with a variation and closing passes",
         "(;GM[1]FF[4]CA[UTF-8]AP[Editor:1.0]ST[2]\n"
         "RU[Japanese]SZ[9]KM[6.50]\n"
         "PW[White]PB[Black [2k\\]]\n"
         ";B[ee]C[Tengen: the centre]\n"
         "(;W[cc]\n;B[gg]\n;W[]\n;B[])\n"
         "(;W[gg]C[A side line \\] with a bracket]\n;B[cc]))\n",
         9,
         "Black [2k]",
         "6.50",
         0,
         {{4, 4, 1}, {2, 2, 2}, {6, 6, 1}, {-1, -1, 2}, {-1, -1, 1}}},
        {"server archive with handicap and a collection",
         "(;FF[4]GM[1]SZ[19]HA[4]KM[0.5]PB[kim]PW[lee]RE[W+R]\r\n"
         "AB[dd][pd][dp][pp]\r\n"
         ";W[qf];B[md]\r\n"
         ";W[tt])\r\n"
         "(;FF[4]GM[1]SZ[13]PB[other];B[dd])\r\n",
         19,
         "kim",
         "0.5",
         4,
         {{16, 5, 2}, {12, 3, 1}, {-1, -1, 2}}},
        {"problem with setup in its own node",
         "(;GM[1]FF[4]SZ[19]PB[solver]\n"
         ";AB[cc:ec][fd]AW[cd:ed]AE[dc]\n"
         ";B[dc]C[correct])",
         19,
         "solver",
         "",
         6,
         {{3, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), 1) << r.SGF_Error.toStdString();
        EXPECT_EQ(r.game_road, c.size);
        EXPECT_EQ(r.game_black, QString::fromUtf8(c.black));
        EXPECT_EQ(r.game_bgmode, QString::fromUtf8(c.komi));
        EXPECT_EQ(r.add_stones.size(), c.setupStones);
        expectMoves(r, c.moves);
    }
}

// A collection read game by game; brackets and parentheses inside values do not count.
TEST_F(GoRecord, GamesOfACollection)
{
    const QString one = QStringLiteral("(;SZ[9]PB[one (1\\]];B[aa](;W[bb])(;W[cc]))");
    const QString two = QStringLiteral("(;SZ[13]PB[two];B[bb];W[cc])");
    const QString three = QStringLiteral("(;SZ[19]PB[three];B[dd]");
    EXPECT_EQ(TKQGoSGFInfo::get_SgfGameTexts(one + "\r\n" + two + "\n" + three), (QStringList{one, two, three}));
    EXPECT_EQ(TKQGoSGFInfo::get_SgfGameTexts(";SZ[9];B[aa]"), QStringList{";SZ[9];B[aa]"});
    const QStringList games = TKQGoSGFInfo::get_SgfGameTexts(one + two);
    ASSERT_EQ(games.size(), 2);
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString(games[1], false), 1);
    EXPECT_EQ(r.game_road, 13);
    EXPECT_EQ(r.game_black, "two");
    EXPECT_EQ(r.stone_id.size(), 2);
}

// The reasons of refusals are texts of the language file, their places filled; a file
// without them (an older pack's) gives them in English rather than an empty message.
TEST(GoRecordTexts, RefusalsComeFromTheLanguageFile)
{
    struct Case
    {
        const char* text;
        const char* own;     // the language file's text
        const char* english; // without the language file's text
    };
    const Case cases[] = {
        {"(;B[a])", "Zu kurz.", "The record is too short."},
        {"(;SZ[9];B[aa];W[bb", "Wert offen.", "The record ends inside a value: the file is incomplete."},
        {"(;SZ[9];B[aa];W[bb]", "Baum offen.",
         "The record ends before its game tree is closed: the file is incomplete."},
        {"(;SZ[19]HA[x];B[pd])", "Keine Zahl.", "The record holds a value that is not a number."},
        {"(;SZ[7];B[aa])", "7 Linien: nein.", "Boards of 7 lines are not supported."},
        {"just some text, no game here", "Kein Spiel.", "The file holds no game record."},
        {"(;AP[KQGO:SGFParser]SZ[19];B[pd];W[dp]", "Baum offen.",
         "The record ends before its game tree is closed: the file is incomplete."},
    };
    const QMap<QString, QString> own = {
        {"ERR_SGF_TOOSHORT", "Zu kurz."},           {"ERR_SGF_OPENVALUE", "Wert offen."},
        {"ERR_SGF_OPENTREE", "Baum offen."},        {"ERR_SGF_NOTNUMBER", "Keine Zahl."},
        {"ERR_SGF_BOARDSIZE", "%1% Linien: nein."}, {"ERR_SGF_NOGAME", "Kein Spiel."}};
    for (bool withOwn : {true, false}) {
        TKQGoTestServices services{withOwn ? own : QMap<QString, QString>()};
        for (const Case& c : cases) {
            TKQGoSGFInfo r;
            EXPECT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), -1) << c.text;
            EXPECT_EQ(r.SGF_Error, QString::fromUtf8(withOwn ? c.own : c.english)) << c.text;
        }
    }
}

// A number that is not one fails the reading where it stands: what came before stays,
// the bad value overwrites nothing, and nothing after it is read.
TEST_F(GoRecord, BadNumberStopsTheReadingThere)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* black;
        const char* white;
        int size, handicap;
    };
    const Case cases[] = {
        {"size", "(;PB[b]SZ[13]SZ[big]PW[w];B[pd])", "b", "", 13, 0},
        {"handicap", "(;SZ[9]PB[b]HA[3]HA[two]PW[w];B[pd])", "b", "", 9, 3},
        {"size as a further value", "(;PB[b]SZ[13][x]PW[w];B[pd])", "b", "", 13, 0},
        {"size in the second root piece", "PB[b]SZ[9](;SZ[z]PW[w];B[pd])", "b", "", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoSGFInfo r;
        EXPECT_EQ(r.loadFromString(QString::fromUtf8(c.text), false), -1);
        EXPECT_EQ(r.game_black, QString::fromUtf8(c.black));
        EXPECT_EQ(r.game_white, QString::fromUtf8(c.white));
        EXPECT_EQ(r.game_road, c.size);
        EXPECT_EQ(r.game_hate, c.handicap);
        EXPECT_TRUE(r.stone_id.isEmpty());
    }
}

TEST_F(GoRecord, ReaderRootProperties)
{
    TKQGoSGFInfo r;
    ASSERT_EQ(r.loadFromString("(;GM[1]SZ[19]HA[2]GN[3]RU[jpn]DT[2026-12-21 08:15]RE[W+R]PC[here]TM[600]"
                               "PB[b]BR[1D]PW[w]WR[2D]KM[6.5]XX[ignored]AB[dd]\n [pp] [ ] AW[jj]LB[aa:X][bb:Y]"
                               ";B[qd])",
                               false),
              1);
    EXPECT_EQ(r.game_hate, 2);
    EXPECT_EQ(r.game_name, "3");
    EXPECT_EQ(r.game_rule, "jpn");
    EXPECT_EQ(r.game_datetime, "2026-12-21 08:15");
    EXPECT_EQ(r.game_result, "W by resignation") << "a result as records write it reads in words";
    EXPECT_EQ(r.game_location, "here");
    EXPECT_EQ(r.game_timelimit, "600");
    EXPECT_EQ(r.game_blacklevel, "1D");
    EXPECT_EQ(r.game_whitelevel, "2D");
    EXPECT_EQ(r.game_bgmode, "6.5");
    EXPECT_EQ(r.yield_stones, (QList<QPoint>{QPoint(3, 3), QPoint(15, 15)}));
    EXPECT_EQ(r.add_stones, (QList<TKQGoStone>{TKQGoStone(3, 3, 1), TKQGoStone(15, 15, 1), TKQGoStone(9, 9, 2)}));
    ASSERT_EQ(r.add_marks.size(), 2);
    EXPECT_EQ(r.add_marks[1].x, 1);
    EXPECT_EQ(r.add_marks[1].adchr, QLatin1Char('Y'));
    EXPECT_EQ(r.stone_id.size(), 1);
}

TEST_F(GoRecord, ReadingFromFileDoesNotClearFirst)
{
    TKQGoSGFInfo r;
    r.initial_sgf();
    r.game_location = "kept";
    ASSERT_EQ(r.loadFromString("(;SZ[9];B[aa])", true), 1);
    EXPECT_EQ(r.game_location, "kept");
    ASSERT_EQ(r.loadFromString("(;SZ[9];B[aa])", false), 1);
    EXPECT_TRUE(r.game_location.isEmpty());
}

TEST_F(GoRecord, LabelTexts)
{
    Stone_Mark a, b;
    a.x = 0;
    a.y = 18;
    a.adchr = QLatin1Char('A');
    b.x = 5;
    b.y = 6;
    b.adchr = QLatin1Char(']');
    const QList<Stone_Mark> marks = {a, b};
    const QString text = TKQGoSGFInfo::create_AdMkSgfString(&marks);
    EXPECT_EQ(text, QStringLiteral("LB[as:A][fg:\\]]"));
    EXPECT_EQ(TKQGoSGFInfo::get_AddMkByMkSgfString(text), marks);
    EXPECT_TRUE(TKQGoSGFInfo::create_AdMkSgfString(nullptr).isEmpty());
    EXPECT_TRUE(TKQGoSGFInfo::get_AddMkByMkSgfString("LB[aa]").isEmpty()) << "7 characters or fewer";
    EXPECT_TRUE(TKQGoSGFInfo::get_AddMkByMkSgfString("XX[aa:A][bb:B]").isEmpty());
}

// ---- Results ----

TEST_F(GoRecord, ResultCodes)
{
    struct Case
    {
        const char* winner;
        const char* score;
        const char* code;
        int winnerNumber;
    };
    const Case cases[] = {
        {"b", "3.5", "BC+3.5", 1}, {"W", "12", "BC-12", 2},   {"B", "0", "ST", 3},     {"B", "-1", "BM+", 1},
        {"W", "-1", "BM-", 2},     {"B", "-2", "BT+", 1},     {"W", "-2", "BT-", 2},   {"B", "-3", "BJ+", 1},
        {"W", "-3", "BJ-", 2},     {"B", "-4", "NOUSE", 2},   {"W", "-5", "NOUSE", 2}, {"B", "-6", "SJT", 9},
        {"B", "-9", "NOUSE", 2},   {"B", "many", "NOUSE", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = TKQGoSGFInfo::get_GMResultSaveString(c.winner, c.score);
        EXPECT_EQ(code, QString::fromUtf8(c.code));
        EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger(code), c.winnerNumber);
    }
    EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger("bc+2.5"), 1) << "codes are read in any case";
    EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger("RK"), 2);
    EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger("free text"), 2);
}

TEST_F(GoRecord, ResultDisplayTexts)
{
    struct Case
    {
        const char* code;
        int rule;
        const char* text;
    };
    const Case cases[] = {
        {"BC+3.25", 1, "B+3.25zi"},
        {"bc-7", 2, "W+7mu"},
        {"ST", 1, "draw"},
        {"SJT", 1, "draw by decision"},
        {"BT+", 1, "B on time"},
        {"BT-", 1, "W on time"},
        {"BM+", 2, "B by resignation"},
        {"BM-", 2, "W by resignation"},
        {"NOUSE", 1, "void"},
        {"RK", 1, "void"},
        {"BJ+", 1, "B by decision"},
        {"BJ-", 1, "W by decision"},
        {"X", 1, "X"},
        // as records write them
        {"W+R", 1, "W by resignation"},
        {"B+Resign", 2, "B by resignation"},
        {"b+t", 2, "B on time"},
        {"W+Time", 2, "W on time"},
        {"W+3.5", 2, "W+3.5mu"},
        {"B+2", 1, "B+2zi"},
        {"Draw", 1, "draw"},
        {"B+F", 1, "B+F"},
        {"W+R+1", 1, "W+R+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TKQGoSGFInfo::get_GMResultString(c.code, c.rule), QString::fromUtf8(c.text));
    }
    TKQGoSGFInfo r;
    r.game_result = "BC+2";
    r.game_rule = "CHN";
    EXPECT_EQ(r.get_ResultString(), "B+2zi");
    r.game_rule = "jpn";
    EXPECT_EQ(r.get_ResultString(), "B+2mu");
}

TEST(GoRecordChineseEdition, CountResultsInQuarters)
{
    TKQGoTestServices services(texts(QStringLiteral("1")));
    struct Case
    {
        double res;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {-0.0, ""},
        {3, "3zi"},
        {3.25, "3+1/4zi"},
        {0.25, "1/4zi"},
        {0.5, "halfzi"},
        {2.5, "2zihalf"},
        {3.75, "3+3/4zi"},
        {0.75, "3/4zi"},
        {-2.5, "-2zi"},
        // Scores from outside that no count can give.
        {1e20, "100000000000000000000zi"},
        {-5e6 - 0.5, "-5000000zi"},
        {4194304.75, "4194304zi"},
        {std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.res);
        EXPECT_EQ(TKQGoSGFInfo::get_ChineseResultCaption(c.res), QString::fromUtf8(c.text));
    }
    // A Chinese edition shows Chinese-rule scores in quarters and without the unit marker.
    EXPECT_EQ(TKQGoSGFInfo::get_GMResultString("BC+3.25", 1), "B+3+1/4zi");
    EXPECT_EQ(TKQGoSGFInfo::get_GMResultString("BC+3.25", 2), "B+3.25mu");
    EXPECT_EQ(TKQGoSGFInfo::get_GMResultString("BC+1e40", 1).size(), 45) << "41 digits between B+ and zi";
    EXPECT_EQ(TKQGoSGFInfo::get_CntGmRstShowStr(1, "1e20", true, true), "B wins:100000000000000000000zi");
}

TEST_F(GoRecord, ContestGameResultTexts)
{
    struct Case
    {
        int winner;
        const char* score;
        bool user1First, chinese;
        const char* text;
    };
    const Case cases[] = {
        {-1, "5", true, true, "over"},
        {1, "2.5", true, true, "B wins:2zihalf"},
        {1, "2.5", false, true, "W wins:2zihalf"},
        {1, "6.5", true, false, "B wins by 6.5"},
        {2, "6.5", true, false, "W wins by 6.5"},
        {1, "-1", true, true, "B by resignation"},
        {2, "-1", true, true, "W by resignation"},
        {2, "-2", false, true, "B on time"},
        {1, "-7", true, true, "B, W left"},
        {1, "-3", false, true, "W by decision"},
        {1, "-9", true, true, "over"},
        {1, "none", true, true, "B by resignation"},
        {3, "-6", true, true, "draw by decision"},
        {3, "-3", true, true, "draw by decision"},
        {3, "0", true, true, "draw"},
        {4, "0", true, true, "not valid"},
        {7, "0", true, true, "over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner << " " << c.score << " " << c.user1First);
        EXPECT_EQ(TKQGoSGFInfo::get_CntGmRstShowStr(c.winner, c.score, c.user1First, c.chinese),
                  QString::fromUtf8(c.text));
    }
}

TEST_F(GoRecord, NameTables)
{
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleString(1), "Chinese");
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleString(2), "Japanese");
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleString(3), "");
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleShowString("CHN"), "Chinese rule");
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleShowString("jpn"), "Japanese rule");
    EXPECT_EQ(TKQGoSGFInfo::get_GMRuleShowString("ing"), "ing");
    EXPECT_EQ(TKQGoSGFInfo::get_GMModeString(0), "even");
    EXPECT_EQ(TKQGoSGFInfo::get_GMModeString(1), "one");
    EXPECT_EQ(TKQGoSGFInfo::get_GMModeString(9), "nine");
    EXPECT_EQ(TKQGoSGFInfo::get_GMModeString(10), "");
    EXPECT_EQ(TKQGoSGFInfo::get_GmYieldShowStr(0), "yd0");
    EXPECT_EQ(TKQGoSGFInfo::get_GmYieldShowStr(9), "yd9");
    EXPECT_EQ(TKQGoSGFInfo::get_GmYieldShowStr(-1), "");
    EXPECT_EQ(TKQGoSGFInfo::get_GMTypeString(1), "contest");
    EXPECT_EQ(TKQGoSGFInfo::get_GMTypeString(16), "team league");
    EXPECT_EQ(TKQGoSGFInfo::get_GMTypeString(20), "custom");
    EXPECT_EQ(TKQGoSGFInfo::get_GMTypeString(4), "");
}

TEST_F(GoRecord, DescriptionLines)
{
    TKQGoSGFInfo r = exampleRecord();
    r.game_blacklevel = "3D";
    r.game_name = "1";
    r.game_datetime = "2026-12-21";
    EXPECT_EQ(r.get_SGFBaseInfoList(), (QStringList{"Black: alpha( 3D )", "White: beta(  )", "contest", "Chinese rule",
                                                    "Date : 2026-12-21", "even", "Moves: 3", "Result: B+3.25zi"}));
    r.game_name = "Final";
    r.game_hate = 4;
    const QStringList lines = r.get_SGFBaseInfoList();
    EXPECT_EQ(lines[2], "Final");
    EXPECT_EQ(lines[5], "Handicap : 4zi");
}

TEST_F(GoRecord, FilledFromRuleAndGameInformation)
{
    TKQGOGameRuleInfo rule;
    rule.game_road = 13;
    rule.yield_count = 3;
    rule.game_rule = 2;
    rule.time_base = 1800;
    rule.time_sec = 30;
    rule.time_count = 3;
    TKQGoSGFInfo r;
    r.initial_sgf();
    r.setBaseInfoByRule(&rule);
    r.setBaseInfoByRule(nullptr);
    EXPECT_EQ(r.game_road, 13);
    EXPECT_EQ(r.game_hate, 3);
    EXPECT_EQ(r.game_rule, "jpn");
    EXPECT_EQ(r.game_timelimit, QStringLiteral("30 min") + QChar(0xFF0C) + QStringLiteral("30 s x 3"));

    KQGO_GAMEINFO info;
    info.gm_name = "12";
    info.gm_lmttm = 3725;
    info.bk_name = "b";
    info.bk_level = "1K";
    info.wt_name = "w";
    info.wt_level = "2K";
    info.gm_result = "ST";
    r.set_SGFGameInfo(info);
    EXPECT_EQ(r.game_timelimit, "01:02:05");
    EXPECT_EQ(r.game_black + r.game_blacklevel + r.game_white + r.game_whitelevel, "b1Kw2K");
    EXPECT_EQ(r.game_result, "ST");
    EXPECT_EQ(r.game_road, 13) << "nothing else changes";
    info.gm_lmttm = 0;
    r.set_SGFGameInfo(info);
    EXPECT_EQ(r.game_timelimit, "0");
}

TEST_F(GoRecord, RecordOperations)
{
    TKQGoSGFInfo r;
    EXPECT_EQ(r.game_road, -1);
    r.initial_sgf();
    EXPECT_EQ(r.game_road, 19);
    const TKQGoStone st(1, 2, 1, 0);
    r.setStone(&st);
    r.setStone(nullptr);
    EXPECT_EQ(r.stone_id.size(), 1);
    r.removeLastStone();
    r.removeLastStone();
    EXPECT_TRUE(r.stone_id.isEmpty());
    const QList<Stone_Mark> none;
    Stone_Mark m;
    r.add_marks = {m};
    r.setAddMarks(&none);
    r.setAddMarks(nullptr);
    EXPECT_EQ(r.add_marks.size(), 1) << "an empty or missing list leaves the labels";
    r.add_stones = {TKQGoStone(0, 0, 2)};
    r.setYieldStones({QPoint(3, 3)});
    EXPECT_EQ(r.add_stones, QList<TKQGoStone>{TKQGoStone(3, 3, 1)});
}

TEST_F(GoRecord, DatesOfRecords)
{
    TKQGoSGFInfo r;
    r.game_datetime = "2026-12-21 08:15:30";
    EXPECT_EQ(r.get_SgfDate(), "2026-12-21");
    r.game_datetime = "12:30";
    EXPECT_EQ(r.get_SgfDate(), "");
    r.game_datetime = "2026-12-21";
    EXPECT_EQ(r.get_SgfDate(), "2026-12-21");
}

TEST_F(GoRecord, CoursewareJoinAndSplit)
{
    const QString sep = TKQGoSGFInfo::get_SGFUNSpitString();
    ASSERT_EQ(sep.size(), 9);
    EXPECT_EQ(sep[0].unicode(), 1);
    EXPECT_EQ(sep[8].unicode(), 9);
    EXPECT_EQ(TKQGoSGFInfo::get_SGFToSGFUNStr({}), "");
    EXPECT_EQ(TKQGoSGFInfo::get_SGFToSGFUNStr({"(;a)"}), "(;a)");
    const QStringList two = {"(;SZ[19];B[aa])", "(;SZ[9];W[bb])"};
    const QString joined = TKQGoSGFInfo::get_SGFToSGFUNStr(two);
    EXPECT_EQ(joined, two[0] + sep + two[1]);
    EXPECT_EQ(TKQGoSGFInfo::get_SGFUNListSGF(joined), two);
    EXPECT_EQ(TKQGoSGFInfo::get_SGFUNListSGF("(;x)"), QStringList{"(;x)"});
    EXPECT_TRUE(TKQGoSGFInfo::get_SGFUNListSGF("").isEmpty());
}

// ---- Files ----

namespace {

class FakeHost : public TKQGoRecordHost
{
public:
    explicit FakeHost(const QString& folder) : m_folder(folder) { set_Host(this); }
    ~FakeHost() override { set_Host(nullptr); }
    QString get_QiPuRtPath_Go() override { return m_folder; }
    QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                             const QString& proposedName) override
    {
        asked << folder << filter << defExt << proposedName;
        return answer;
    }
    QStringList asked;
    QString answer;

private:
    QString m_folder;
};

class GoRecordFiles : public GoRecord
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST_F(GoRecordFiles, EncodingsOfRecordFiles)
{
    const QString text =
        QStringLiteral("(;SZ[19]PB[") + QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd") + QStringLiteral("];B[pd])");
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    QStringEncoder le(QStringConverter::Utf16LE), be(QStringConverter::Utf16BE);
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-8 without mark", text.toUtf8()},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE") + QByteArray(le.encode(text))},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF") + QByteArray(be.encode(text))},
        {"the service's record in GB18030 without mark",
         gb.encode(QStringLiteral("(;AP[KQGO:SGFParser]SZ[19]PB[") + QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd") +
                   QStringLiteral("];B[pd])"))},
        {"GB18030 named", gb.encode(QStringLiteral("(;CA[GB18030]") + text.mid(2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("r.sgf", c.bytes);
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromFile(path("r.sgf")), 1);
        EXPECT_EQ(r.game_black, QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd"));
        EXPECT_EQ(r.stone_id.size(), 1);
    }
}

// Record files as other Go programs (and the service) write them, in tests/go/sgf/.
TEST(SgfFixtures, FilesOfOtherProgramsReadAsTheyMeantThem)
{
    struct Case
    {
        const char* file;
        int result;
        const char* black;
        const char* white;
        std::vector<Move> moves;
        int setupStones;
        int handicap;
        const char* error; // part of the reason for a refusal
    };
    const Case cases[] = {
        {"editor_escaped_comment.sgf",
         1,
         "Anna",
         "Ben [3d]",
         {{15, 3, 1}, {3, 15, 2}, {15, 15, 1}, {3, 3, 2}},
         0,
         0,
         ""},
        {"latin1_named.sgf", 1, "José Müller", "Søren", {{16, 3, 1}, {3, 2, 2}, {15, 16, 1}}, 0, 0, ""},
        {"latin1_unnamed.sgf", 1, "Andrés", "Zoë", {{16, 3, 1}, {3, 2, 2}}, 0, 0, ""},
        {"gb2312_named.sgf", 1, "黑方棋手", "白方棋手", {{15, 3, 1}, {3, 3, 2}, {15, 16, 1}, {3, 15, 2}}, 0, 0, ""},
        {"big5_named.sgf", 1, "張棋士", "陳棋士", {{16, 3, 1}, {3, 3, 2}}, 0, 0, ""},
        {"service_gb.sgf", 1, "黑棋", "C:\\", {{15, 3, 1}, {3, 15, 2}, {15, 15, 1}}, 0, 0, ""},
        {"truncated.sgf", -1, "", "", {}, 0, 0, "ends inside a value"},
        {"service_cut.sgf", -1, "", "", {}, 0, 0, "ends before its game tree is closed"},
        {"no_game.sgf", -1, "", "", {}, 0, 0, "no game record"},
        {"ff3_long_names.sgf", 1, "b", "w", {{15, 3, 1}, {3, 15, 2}, {15, 16, 1}, {3, 3, 2}}, 0, 0, ""},
        {"handicap4.sgf", 1, "kim", "lee", {{16, 5, 2}, {12, 3, 1}}, 4, 4, ""},
        {"problem_ha0.sgf", 1, "solver", "", {{4, 3, 1}, {1, 4, 2}}, 5, 0, ""},
        {"collection3.sgf", 1, "ann", "bob", {{15, 3, 1}, {3, 3, 2}}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromFile(QStringLiteral(KQ_SGF_FIXTURES) + QLatin1String(c.file)), c.result)
            << r.SGF_Error.toStdString();
        if (c.result != 1) {
            EXPECT_TRUE(r.SGF_Error.contains(QLatin1String(c.error))) << r.SGF_Error.toStdString();
            continue;
        }
        EXPECT_EQ(r.game_black, QString::fromUtf8(c.black));
        EXPECT_EQ(r.game_white, QString::fromUtf8(c.white));
        expectMoves(r, c.moves);
        EXPECT_EQ(r.add_stones.size(), c.setupStones);
        EXPECT_EQ(r.yield_stones.size(), c.handicap);
    }
}

TEST(SgfFixtures, CharacterSets)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* black; // empty: refused
    };
    const Case cases[] = {
        {"named UTF-8", "(;CA[UTF-8]PB[Jos\xc3\xa9];B[aa])", "José"},
        {"named in lower case with blanks", "(;CA[ iso-8859-1 ]PB[Jos\xe9];B[aa])", "José"},
        {"named GBK", "(;CA[GBK]PB[\xba\xda];B[aa])", "黑"},
        {"a name the codecs know", "(;CA[windows-1252]PB[\x80];B[aa])", "€"},
        {"named UTF-8 but not", "(;CA[UTF-8]PB[Jos\xe9];B[aa])", ""},
        {"an unknown character set", "(;CA[no-such-set]PB[x];B[aa])", ""},
        {"a byte-order mark wins over CA", "\xEF\xBB\xBF(;CA[ISO-8859-1]PB[Jos\xc3\xa9];B[aa])", "José"},
        // only the root node names the character set
        {"CA in a comment of a later node", "(;PB[Jos\xe9];B[aa]C[save it as CA[UTF-8\\] next time])", "José"},
        {"CA inside a root value", "(;GC[set CA[UTF-8\\] please]PB[Jos\xe9];B[aa])", "José"},
        {"CA after a root comment naming another", "(;C[not CA[GBK\\]]CA[UTF-8]PB[Jos\xc3\xa9];B[aa])", "José"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<QString> text = TKQGoSGFInfo::decode_SgfBytes(c.bytes, error);
        if (!*c.black) {
            EXPECT_FALSE(text);
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        ASSERT_TRUE(text) << error.toStdString();
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromString(*text, false), 1);
        EXPECT_EQ(r.game_black, QString::fromUtf8(c.black));
    }
}

TEST_F(GoRecordFiles, BadFilesAreRefused)
{
    TKQGoSGFInfo r;
    r.SGF_String = "old";
    EXPECT_EQ(r.loadFromFile(path("missing.sgf")), -1);
    EXPECT_TRUE(r.SGF_String.isEmpty());
    // the shortest files of a game are games, not refusals
    write("short.sgf", "(;SZ[19])");
    EXPECT_EQ(r.loadFromFile(path("short.sgf")), 1) << "9 bytes";
    EXPECT_EQ(r.game_road, 19);
    write("shorter.sgf", "(;)");
    EXPECT_EQ(r.loadFromFile(path("shorter.sgf")), -1) << r.SGF_Error.toStdString();
    write("badutf8.sgf", QByteArray("\xEF\xBB\xBF(;SZ[19]PB[\xFF\xFE\xFD];B[pd])"));
    EXPECT_EQ(r.loadFromFile(path("badutf8.sgf")), -1) << "bytes that are not UTF-8 after a UTF-8 mark";
}

TEST_F(GoRecordFiles, DatedSaveStaysInTheRecordsFolder)
{
    FakeHost host(dir.path() + QStringLiteral("/Records/Go/"));
    TKQGoSGFInfo r = exampleRecord();
    r.game_black = "../../evil";
    r.game_white = "a/b:c*?";
    r.game_datetime = "2026-12-21 08:15";
    QString error;
    ASSERT_TRUE(r.saveToFile(&error)) << error.toStdString();
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const QString month = QStringLiteral("%1-%2").arg(today.year()).arg(today.month());
    const QDir folder(dir.path() + QStringLiteral("/Records/Go/") + month);
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString name = files.first();
    EXPECT_FALSE(name.startsWith(QLatin1Char('.')));
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_FALSE(name.contains(QLatin1Char(':')));
    EXPECT_TRUE(name.endsWith(QStringLiteral("-202612210815.sgf"))) << name.toStdString();
    QFile f(folder.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + r.create_SgfString().toUtf8());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << "nothing written outside";

    TKQGoSGFInfo back;
    ASSERT_EQ(back.loadFromFile(folder.filePath(name)), 1);
    expectSameRecord(r, back);
}

TEST_F(GoRecordFiles, SaveUnderAChosenName)
{
    FakeHost host(dir.path() + QLatin1Char('/'));
    TKQGoSGFInfo empty;
    empty.initial_sgf();
    EXPECT_FALSE(empty.saveToFileByNODate());
    EXPECT_EQ(services.shown, QStringList{"nothing to save"});
    EXPECT_TRUE(host.asked.isEmpty());

    TKQGoSGFInfo r = exampleRecord();
    r.game_blacklevel = "1D";
    r.game_whitelevel = "2D";
    r.game_datetime = "2026-12-21 08:15";
    EXPECT_FALSE(r.saveToFileByNODate()) << "cancelled";
    EXPECT_EQ(host.asked,
              (QStringList{dir.path() + "/", "Records(*.sgf)|*.sgf", "sgf", "alpha(1D)vsbeta(2D)2026-12-21"}));
    host.answer = path("chosen.sgf");
    ASSERT_TRUE(r.saveToFileByNODate());
    QFile f(host.answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + r.create_SgfString().toUtf8());
}

TEST_F(GoRecord, WithoutHostNothingIsSavedIntoTheRecordsFolder)
{
    ASSERT_EQ(TKQGoRecordHost::host(), nullptr);
    QString error;
    EXPECT_FALSE(exampleRecord().saveToFile(&error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(exampleRecord().saveToFileByNODate(&error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- Hostile texts ----

namespace {

// The black setup stones first, then the white ones: the order the writer puts them in.
QList<TKQGoStone> inWrittenOrder(const QList<TKQGoStone>& stones)
{
    QList<TKQGoStone> out;
    for (const int colour : {1, 2})
        for (const TKQGoStone& st : stones)
            if (st.st_color == colour)
                out << st;
    return out;
}

// What every reading must give: -1, or a record within the reader's bounds whose text
// reads back the same and whose moves can be put on a board.
void expectSoundReading(const QString& text)
{
    TKQGoSGFInfo r;
    const qint32 result = r.loadFromString(text, false);
    ASSERT_TRUE(result == 1 || result == -1);
    TKQGoSGFInfo::get_AddMkByMkSgfString(QStringLiteral("LB") + text);
    if (result != 1)
        return;
    ASSERT_GE(r.game_road, 9);
    ASSERT_LE(r.game_road, 19);
    for (const TKQGoStone& st : r.stone_id) {
        ASSERT_TRUE(st.st_color == 1 || st.st_color == 2);
        ASSERT_TRUE((st.pos_x == -1 && st.pos_y == -1) ||
                    (st.pos_x >= 0 && st.pos_x <= 18 && st.pos_y >= 0 && st.pos_y <= 18));
    }
    TKQGoSGFInfo back;
    ASSERT_EQ(back.loadFromString(r.create_SgfString(), false), 1);
    EXPECT_EQ(back.stone_id, r.stone_id);
    EXPECT_EQ(back.add_stones, inWrittenOrder(r.add_stones));
    EXPECT_EQ(back.add_marks, r.add_marks);
    EXPECT_EQ(back.game_black, r.game_black);

    TKQGoBoard board(r.game_road);
    for (const TKQGoStone& st : r.add_stones)
        board.add_Stone(st.pos_x, st.pos_y, st.st_color);
    QList<QPoint> ret;
    for (const TKQGoStone& st : r.stone_id) {
        if (st.pos_x < 0)
            board.pass_One(st.st_color);
        else
            board.set_Stone(st.pos_x, st.pos_y, st.st_color, &ret);
    }
    board.calc_Start();
    while (!board.play_history.stone_id.isEmpty())
        board.play_Reback();
}

} // namespace

TEST_F(GoRecord, HostileTextsAreReadOrRefusedSoundly)
{
    const QString record =
        QStringLiteral("(;GM[1]SZ[19]HA[2]RE[BC+3.5]RU[chn]PB[a\\]b]PW[C:\\]AB[dd][pp]AW[jj]AE[pp]LB[aa:X][bb:\\]]"
                       ";AB[cc:dd]AW[ee];B[pd]C[x;y];W[dp];B[](;W[tt])(;W[qq]BL[30]))\n(;SZ[9];B[aa])");
    // Every cut of a full record.
    for (qsizetype n = 0; n <= record.size(); ++n) {
        SCOPED_TRACE(n);
        expectSoundReading(record.left(n));
    }
    // Long runs of the characters that open, close and split.
    for (const char16_t ch : {u'[', u']', u';', u'(', u'\\'}) {
        SCOPED_TRACE(int(ch));
        expectSoundReading(QString(30000, QChar(ch)));
        expectSoundReading(QStringLiteral("(;SZ[9]") + QString(30000, QChar(ch)));
    }
    // Compressed lists that cover the whole board again and again hold one stone per point.
    {
        QString text = QStringLiteral("(;SZ[19]");
        for (int i = 0; i < 3000; ++i)
            text += QStringLiteral("AB[aa:ss]AW[sa:as]AE[aa:ss]AB[aa:ss]");
        TKQGoSGFInfo r;
        ASSERT_EQ(r.loadFromString(text + QStringLiteral(";B[tt])"), false), 1);
        EXPECT_EQ(r.add_stones.size(), 361);
        EXPECT_EQ(r.yield_stones.size(), 361);
        expectSoundReading(text);
    }
    // Random edits of the record and random texts of its characters, from a fixed seed.
    const QString alphabet = QStringLiteral("(;)[]\\:ABWLSZHECabdpqst019 \t\r\n-+.") + QChar(0x4F60) + QChar(0xD800);
    std::mt19937 rng(20261221);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        if (round % 2) {
            const int length = int(rng() % 80);
            for (int i = 0; i < length; ++i)
                text += alphabet[qsizetype(rng() % alphabet.size())];
        } else {
            text = record;
            for (int edits = 1 + int(rng() % 6); edits > 0; --edits) {
                const qsizetype at = qsizetype(rng() % (text.size() + 1));
                const QChar ch = alphabet[qsizetype(rng() % alphabet.size())];
                if (rng() % 2 || at == text.size())
                    text.insert(at, ch);
                else
                    text.remove(at, 1);
            }
        }
        SCOPED_TRACE(text.toStdString());
        expectSoundReading(text);
    }
}
