#include "CCTestUtil.h"
#include "cchess/CKQCCBoard.h"
#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exact text head_Record is written as, so the two must change together. Each line ends in a
// lone carriage return, and the closing tag is left off so that a test can append its own
// elements.
const QString kHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                                     "<qipu type=\"1\">\r"
                                     "<gmname>2</gmname>\r"
                                     "<gmdatetime>2026-12-21 08:05:09</gmdatetime>\r"
                                     "<gmlocation>hall</gmlocation>\r"
                                     "<totaltime>20</totaltime>\r"
                                     "<steptime>60</steptime>\r"
                                     "<sectime>30</sectime>\r"
                                     "<whiteid>redman</whiteid>\r"
                                     "<whitelevel>5</whitelevel>\r"
                                     "<blackid>blackman</blackid>\r"
                                     "<blacklevel>7</blacklevel>\r"
                                     "<result>RL+</result>\r");

TKQCCQiPu head_Record()
{
    TKQCCQiPu qp;
    // The rule supplies four elements of the head: game_type 2 becomes gmname, and 20, 60 and 30
    // become totaltime, steptime and sectime.
    TKQCChsGameRuleInfo rule;
    rule.game_type = 2;
    rule.time_base = 20;
    rule.time_step = 60;
    rule.time_sec = 30;
    qp.set_QiPuAttrInfo(&rule, QStringLiteral("2026-12-21 08:05:09"), QStringLiteral("hall"), QStringLiteral("redman"),
                        QStringLiteral("5"), QStringLiteral("blackman"), QStringLiteral("7"), QStringLiteral("RL+"),
                        QString());
    return qp;
}

TEST(CCQiPuWrite, EmptyRecordIsHeadOnly)
{
    const TKQCCQiPu qp = head_Record();
    // Empty lists and an empty note leave no element behind, not even an empty one.
    EXPECT_EQ(qp.get_SaveQiPuString(), kHead + QStringLiteral("</qipu>"));
}

TEST(CCQiPuWrite, FullRecordLiteralText)
{
    TKQCCQiPu qp = head_Record();
    qp.qp_note = QStringLiteral("a & b");
    // A point is written as column digit then row digit, so (4, 9) gives "49". The second piece
    // has no id, and its line carries no id attribute.
    const TKQCCStoneList st{CSCCStone(KQCC_JIANG, QPoint(4, 9), KQCC_COL_RED, 101),
                            CSCCStone(KQCC_JIANG, QPoint(3, 0), KQCC_COL_BLACK)};
    qp.set_AddStList(&st);
    // A mark is written with its first character only, so "abc" gives "a", and the mark at (5, 5)
    // with an empty text gets no line at all.
    const TKQCCMarkList mk{{QPoint(2, 3), QStringLiteral("abc")}, {QPoint(5, 5), QString()}};
    qp.set_AddMarkList(&mk);
    CSCCMovPs m1(QPoint(4, 9), QPoint(4, 8));
    CSCCMovPs m2(QPoint(3, 0), QPoint(3, 1));
    // The angle brackets must come out escaped, or they would read as an element inside the step.
    // A step without a note closes itself instead.
    m2.stp_note = QStringLiteral("<good>");
    qp.addLastStep(&m1);
    qp.addLastStep(&m2);
    EXPECT_EQ(qp.get_SaveQiPuString(),
              kHead + QStringLiteral("<sccnote>a &amp; b</sccnote>\r"
                                     "<addst>\r"
                                     "  <sstn  cdnt=\"49\"  color=\"1\"  type=\"1\"  id=\"101\"  />\r"
                                     "  <sstn  cdnt=\"30\"  color=\"2\"  type=\"1\"  />\r"
                                     "</addst>\r"
                                     "<addmark>\r"
                                     "  <admk  mkpos=\"23\"  mkval=\"a\" />\r"
                                     "</addmark>\r"
                                     "<steplist>\r"
                                     "  <step  prev=\"49\"  next=\"48\" />\r"
                                     "  <step  prev=\"30\"  next=\"31\">&lt;good&gt;</step>\r"
                                     "</steplist>\r"
                                     "</qipu>"));
}

// The draw rules follow pieces by their ids: a record from a set-up keeps them, and a
// record written without them gets distinct ids of each colour's range, so that a
// capture on replay counts as one (as it did in the game).
TEST(CCQiPuRead, SetUpPiecesCarryTheirIds)
{
    // addst is the inside of the addst element, and ids are the ids expected after reading, in the
    // order of the pieces.
    struct Case
    {
        const char* name;
        const char* addst;
        QList<qint32> ids;
    };
    // Red ids start at 101 and black ids at 201. In the second case red takes 101 and 102 and
    // black 201. In the third the first 101 stays, its repeat becomes 102, and 103 on a black
    // piece lies outside black's range and becomes 201.
    const Case cases[] = {
        {"ids written",
         "<sstn cdnt=\"49\" color=\"1\" type=\"1\" id=\"105\"/><sstn cdnt=\"30\" color=\"2\" type=\"1\" id=\"205\"/>",
         {105, 205}},
        {"no ids",
         "<sstn cdnt=\"49\" color=\"1\" type=\"1\"/><sstn cdnt=\"30\" color=\"2\" type=\"1\"/><sstn cdnt=\"17\" "
         "color=\"1\" type=\"5\"/>",
         {101, 201, 102}},
        {"a repeated and a foreign id",
         "<sstn cdnt=\"49\" color=\"1\" type=\"1\" id=\"101\"/><sstn cdnt=\"17\" color=\"1\" type=\"5\" "
         "id=\"101\"/><sstn cdnt=\"30\" color=\"2\" type=\"1\" id=\"103\"/>",
         {101, 102, 201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQCCQiPu rd;
        ASSERT_EQ(rd.loadFromString(QStringLiteral("<qipu type=\"1\"><addst>") + QLatin1String(c.addst) +
                                    QStringLiteral("</addst></qipu>")),
                  TKQCCQiPu::LOAD_OK);
        QList<qint32> ids;
        for (const CSCCStone& s : rd.add_stones)
            ids << s.c_id;
        EXPECT_EQ(ids, c.ids);
        // Written again, the ids stay.
        TKQCCQiPu again;
        ASSERT_EQ(again.loadFromString(rd.get_SaveQiPuString()), TKQCCQiPu::LOAD_OK);
        EXPECT_EQ(again.add_stones, rd.add_stones);
    }
    // On a board from such a record, a capture of a set-up piece counts as a capture.
    TKQCCQiPu rd;
    // The red piece at "17" has a clear path up column 1 to the black piece at "13". The kings
    // stand on columns 4 and 3, so they do not face each other along a file.
    ASSERT_EQ(rd.loadFromString(
                  QStringLiteral("<qipu type=\"1\"><addst><sstn cdnt=\"49\" color=\"1\" type=\"1\"/>"
                                 "<sstn cdnt=\"30\" color=\"2\" type=\"1\"/><sstn cdnt=\"17\" color=\"1\" type=\"5\"/>"
                                 "<sstn cdnt=\"13\" color=\"2\" type=\"7\"/></addst></qipu>")),
              TKQCCQiPu::LOAD_OK);
    TKQCCBoard bd;
    bd.ini_BoardByAddStones(&rd.add_stones);
    ASSERT_GT(bd.go_Stone(QPoint(1, 7), QPoint(1, 3)), 0);
    // last() must not be called on an empty list, so the test stops here if the move was not
    // recorded.
    ASSERT_FALSE(bd.play_history.stone_movs.isEmpty());
    // eat_st holds the id of the captured piece. is_CCStoneId takes 101 to 216 only, so a 0 would
    // fail here.
    EXPECT_TRUE(is_CCStoneId(bd.play_history.stone_movs.last().eat_st));
}

TEST(CCQiPuRead, RoundTripGivesTheSameGameAndText)
{
    TKQCCQiPu qp = head_Record();
    // The ampersand, angle brackets and quotes have a meaning in XML and come back whole only if
    // writing escapes them and reading undoes it.
    qp.game_red = QStringLiteral("A&B <x> \"q\"");
    qp.qp_note = QStringLiteral("note");
    const TKQCCStoneList st{CSCCStone(KQCC_PAO, QPoint(1, 7), KQCC_COL_RED, 108)};
    qp.set_AddStList(&st);
    CSCCMovPs m(QPoint(1, 7), QPoint(1, 0));
    m.stp_note = QStringLiteral("takes & checks");
    qp.addLastStep(&m);
    // No piece of this set-up stands on (0, 0). The record keeps steps as given and does not check
    // them against a board.
    CSCCMovPs n(QPoint(0, 0), QPoint(1, 0));
    qp.addLastStep(&n);
    const QString text = qp.get_SaveQiPuString();

    TKQCCQiPu rd;
    ASSERT_EQ(rd.loadFromString(text), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(rd.game_red, qp.game_red);
    EXPECT_EQ(rd.qp_note, qp.qp_note);
    EXPECT_EQ(rd.add_stones, qp.add_stones);
    EXPECT_EQ(rd.stone_id, qp.stone_id);
    // qipu_cont keeps the text the record was read from, unchanged.
    EXPECT_EQ(rd.qipu_cont, text);
    EXPECT_EQ(rd.get_SaveQiPuString(), text);
}

// Notes come back exactly: a reader would turn CR LF and a lone CR into LF and drop a
// note of blanks only.
TEST(CCQiPuRead, NotesReadBackExactly)
{
    // Each note aims at one way of losing text: line ends made uniform, a final line feed dropped,
    // blanks-only text skipped, and outer blanks trimmed.
    const QString notes[] = {
        QStringLiteral("line one\r\nline two"),
        QStringLiteral("a\rb"),
        QStringLiteral("a\nb\n"),
        QStringLiteral("   "),
        QStringLiteral(" \t\r\n "),
        QStringLiteral("\r"),
        QStringLiteral("  padded  "),
    };
    for (const QString& note : notes) {
        SCOPED_TRACE(note.toStdString());
        TKQCCQiPu qp = head_Record();
        qp.qp_note = note;
        // The same note goes into the head and into a step, since the two sit in different
        // elements and both must keep it.
        CSCCMovPs m(QPoint(1, 7), QPoint(1, 0));
        m.stp_note = note;
        qp.addLastStep(&m);
        const QString text = qp.get_SaveQiPuString();
        EXPECT_FALSE(text.contains(QStringLiteral("\r\r"))) << "no carriage return of a note is written as it is";

        TKQCCQiPu rd;
        ASSERT_EQ(rd.loadFromString(text), TKQCCQiPu::LOAD_OK);
        EXPECT_EQ(rd.qp_note, note);
        ASSERT_EQ(rd.stone_id.size(), 1);
        EXPECT_EQ(rd.stone_id[0].stp_note, note);
        EXPECT_EQ(rd.get_SaveQiPuString(), text);
    }
    TKQCCQiPu qp = head_Record();
    qp.qp_note = QStringLiteral("a\r\nb");
    // An XML parser turns a literal carriage return into a line feed but leaves a character
    // reference alone. So the carriage return is written as a reference, while the line feed can
    // stay as it is.
    EXPECT_TRUE(qp.get_SaveQiPuString().contains(QStringLiteral("<sccnote>a&#13;\nb</sccnote>")));
}

TEST(CCQiPuRead, FileWrittenAndReadBack)
{
    // The folder and all in it are removed when dir goes out of scope, so the file has to be read
    // back within the test.
    QTemporaryDir dir;
    TKQCCQiPu qp = head_Record();
    CSCCMovPs m(QPoint(1, 9), QPoint(2, 7));
    qp.addLastStep(&m);
    const QString fn = dir.filePath(QStringLiteral("g.ccf"));
    ASSERT_TRUE(TKQChessXmlRecord::write_RecordFile(fn, qp.get_SaveQiPuString()));
    TKQCCQiPu rd;
    ASSERT_EQ(rd.loadFromFile(fn), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(rd.get_SaveQiPuString(), qp.get_SaveQiPuString());
}

TEST(CCQiPuRead, AcceptsAnyCaseOrderAndUnknownElements)
{
    TKQCCQiPu rd;
    // Element and attribute names match in any case, the steps may come before the players, and
    // unknown elements are passed over. The mark without mkpos is dropped, which is why one mark
    // is expected below.
    ASSERT_EQ(rd.loadFromString(QStringLiteral(
                  "<QIPU Type=\"1\" other=\"x\"><StepList><Step Prev=\"19\" NEXT=\"27\"/><junk/></StepList>"
                  "<unknown>u</unknown><WhiteID>r</WhiteID><AddMark><ADMK MKPOS=\"00\" mkval=\"Zq\"/>"
                  "<admk mkval=\"nopos\"/></AddMark></QIPU>")),
              TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(rd.game_red, QStringLiteral("r"));
    ASSERT_EQ(rd.stone_id.size(), 1);
    // "19" reads as column 1, row 9, the reverse of how points are written.
    EXPECT_EQ(rd.stone_id[0].src_pos, QPoint(1, 9));
    EXPECT_EQ(rd.stone_id[0].dst_pos, QPoint(2, 7));
    ASSERT_EQ(rd.add_marks.size(), 1);
    // Reading keeps both letters of a mark, although writing puts out only the first.
    EXPECT_EQ(rd.add_marks[0].mk_val, QStringLiteral("Zq"));
}

struct BadRecord
{
    const char* name;
    const char* text;
    // The expected return value: -1 for text that cannot be read or holds a malformed value, -2
    // for a record of type 2, and -3 for another type or none.
    int result;
};

class CCQiPuRefuses : public ::testing::TestWithParam<BadRecord>
{};

TEST_P(CCQiPuRefuses, WholeAndKeepsTheRecord)
{
    // The record is filled beforehand so that a half-finished read would show. ShortPrev has a
    // good whiteid ahead of its bad step, and that "x" must not replace "redman".
    TKQCCQiPu rd = head_Record();
    CSCCMovPs m(QPoint(1, 9), QPoint(2, 7));
    rd.addLastStep(&m);
    const QString before = rd.get_SaveQiPuString();
    EXPECT_EQ(rd.loadFromString(QString::fromUtf8(GetParam().text)), GetParam().result);
    EXPECT_EQ(rd.get_SaveQiPuString(), before);
}

// A point needs exactly two digits: "1", "2a" and "123" are each refused. One bad value refuses
// the whole text, and so does a document type declaration.
INSTANTIATE_TEST_SUITE_P(
    Cases, CCQiPuRefuses,
    ::testing::Values(
        BadRecord{"NotXml", "no record at all", -1},
        BadRecord{"InternationalChess", "<qipu type=\"2\"><gmname>1</gmname></qipu>", -2},
        BadRecord{"OtherType", "<qipu type=\"7\"/>", -3}, BadRecord{"NoType", "<qipu/>", -3},
        BadRecord{"ShortPrev",
                  "<qipu type=\"1\"><whiteid>x</whiteid><steplist><step prev=\"1\" next=\"27\"/></steplist></qipu>",
                  -1},
        BadRecord{"LetterInNext", "<qipu type=\"1\"><steplist><step prev=\"19\" next=\"2a\"/></steplist></qipu>", -1},
        BadRecord{"BadColour", "<qipu type=\"1\"><addst><sstn cdnt=\"49\" color=\"red\" type=\"1\"/></addst></qipu>",
                  -1},
        BadRecord{"BadMarkPoint", "<qipu type=\"1\"><addmark><admk mkpos=\"123\" mkval=\"A\"/></addmark></qipu>", -1},
        BadRecord{"Doctype",
                  "<!DOCTYPE qipu [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><qipu "
                  "type=\"1\"><whiteid>&e;</whiteid></qipu>",
                  -1},
        BadRecord{"Truncated", "<qipu type=\"1\"><whiteid>x</whiteid><steplist><step prev=\"19\"", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CCQiPuRead, ShortFileIsNotParsed)
{
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("s.ccf"));
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<qipu a/>"); // 9 bytes
    // Closing flushes the bytes to disk; before that the reader might find an empty file.
    f.close();
    TKQCCQiPu rd;
    // A file that is too short and a file that is missing both give -1, as unreadable text does,
    // so a caller cannot tell these apart by the result.
    EXPECT_EQ(rd.loadFromFile(fn), -1);
    EXPECT_EQ(rd.loadFromFile(dir.filePath(QStringLiteral("missing.ccf"))), -1);
}

// With this environment a caption appears as its key in angle brackets, so the tests compare keys
// and do not depend on a language. GoogleTest builds a new fixture for each test, so shown
// messages and dialog requests do not carry over.
class CCQiPuTexts : public ::testing::Test
{
protected:
    cctest::KeyTextEnv env;
};

struct ResultCase
{
    const char* code;
    const char* text;
    // The number expected from get_GMBKResultInteger: 3 for ST, SJT and seq, 1 for the codes
    // ending in a minus, and 2 for the rest, the unknown "odd" included.
    int black;
};

TEST_F(CCQiPuTexts, ResultCodes)
{
    // Codes appear in upper and lower case on purpose. A code without a caption, such as "odd", is
    // returned as its own text.
    const ResultCase cases[] = {
        {"NOUSE", "<MSG_GAMINGNOTVLD>", 2}, {"revoke", "<MSG_GAMINGNOTVLD>", 2}, {"ST", "<MSG_GAMESTANDOFF>", 3},
        {"SJT", "<MSG_NTMNGSTANDOFF>", 3},  {"seq", "<MSG_CGMRULESEQ>", 3},      {"RL+", "<MSG_GMOVRDW_L>", 2},
        {"RJ+", "<MSG_GMOVRDW_J>", 2},      {"RE+", "<MSG_GMOVESC_RW>", 2},      {"rm-", "<MSG_GMOVRDF_M>", 1},
        {"RT-", "<MSG_GMOVRDF_T>", 1},      {"re-", "<MSG_GMOVESC_BW>", 1},      {"odd", "odd", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TKQCCQiPu::get_GameOverString(QLatin1String(c.code)), QLatin1String(c.text)) << c.code;
        EXPECT_EQ(TKQCCQiPu::get_GMBKResultInteger(QLatin1String(c.code)), c.black) << c.code;
    }
    EXPECT_EQ(TKQCCQiPu::get_GMTypeString(20), QStringLiteral("<ZRCSMCT_TP_GENRALCAP>"));
    EXPECT_EQ(TKQCCQiPu::get_GMTypeString(16), QStringLiteral("<ZRCNT_JSUNTCAP>"));
    EXPECT_EQ(TKQCCQiPu::get_GMTypeString(11), QStringLiteral("<ZRCNT_SCRCTCAP>"));
    EXPECT_EQ(TKQCCQiPu::get_GMTypeString(1), QStringLiteral("<GAME_TPCONT>"));
    // Codes right beside named ones, such as 10 next to 11 and 17 next to 16, give an empty text
    // and not the name of a neighbour.
    for (int code : {0, 4, 10, 17, 21})
        EXPECT_TRUE(TKQCCQiPu::get_GMTypeString(code).isEmpty()) << code;
}

TEST_F(CCQiPuTexts, InfoLines)
{
    TKQCCQiPu qp = head_Record();
    // A level that is a number is shown by its level text, as red's 5 is; any other text, like
    // this one, is shown as it stands.
    qp.game_blacklevel = QStringLiteral("amateur");
    const QString redLv = TKQGoUserInfo::getUserCCHSLevelString(5);
    // With an empty level text the expected lines below would no longer show that the number was
    // looked up.
    ASSERT_FALSE(redLv.isEmpty());
    EXPECT_EQ(qp.get_QPInfoShowStrList(),
              QStringList({QStringLiteral("<GAME_RED> : redman( ") + redLv + QStringLiteral(" )"),
                           QStringLiteral("<GAME_BLACK> : blackman( amateur )"), QStringLiteral("<GAME_TPFDSP>"),
                           QStringLiteral("<CAP_SGFDATE> : 2026-12-21 08:05:09"),
                           QStringLiteral("<GAME_TIMEBASE> : 20 <GAME_TIMEMINS>"),
                           QStringLiteral("<GAME_ONESTEPTIME> : 60 <GAME_TIMESECS>"),
                           QStringLiteral("<GAME_TIMESECST> : 30 <GAME_TIMESECS>"),
                           QStringLiteral("<CAP_SGFRESULT> : <MSG_GMOVRDW_L>")}));
    // The name works like the level: "2" was shown above as the caption of game type 2, while text
    // that is no type code is shown unchanged.
    qp.game_name = QStringLiteral("free text");
    EXPECT_EQ(qp.get_QPInfoShowStrList()[2], QStringLiteral("free text"));
    // The same eight values in the same order, without the captions in front; the units after the
    // times stay.
    EXPECT_EQ(
        qp.get_QPInfoShowStrListSimple(),
        QStringList({QStringLiteral("redman( ") + redLv + QStringLiteral(" )"), QStringLiteral("blackman( amateur )"),
                     QStringLiteral("<GAME_TPFDSP>"), QStringLiteral("2026-12-21 08:05:09"),
                     QStringLiteral("20 <GAME_TIMEMINS>"), QStringLiteral("60 <GAME_TIMESECS>"),
                     QStringLiteral("30 <GAME_TIMESECS>"), QStringLiteral("<MSG_GMOVRDW_L>")}));
}

// A record that knows few of its values (a diagram's record: no players, no times) shows
// no caption without its value: "Red : (  )" and "Main time :  min" stay empty lines.
TEST_F(CCQiPuTexts, InfoLinesOfValuesTheRecordDoesNotKnowStayEmpty)
{
    TKQCCQiPu qp;
    const QStringList none = qp.get_QPInfoShowStrList();
    ASSERT_EQ(none.size(), 8);
    for (const QString& l : none)
        EXPECT_TRUE(l.isEmpty()) << l.toStdString();
    qp.game_red = QStringLiteral("redman");
    qp.game_sectime = QStringLiteral("30");
    const QStringList some = qp.get_QPInfoShowStrList();
    // Without a level the brackets after the player's name go too.
    EXPECT_EQ(some[0], QStringLiteral("<GAME_RED> : redman"));
    EXPECT_TRUE(some[1].isEmpty());
    EXPECT_TRUE(some[4].isEmpty());
    EXPECT_EQ(some[6], QStringLiteral("<GAME_TIMESECST> : 30 <GAME_TIMESECS>"));
}

TEST_F(CCQiPuTexts, AutoSaveNamesAFileInsideTheMonthFolder)
{
    QTemporaryDir dir;
    // The month folder is joined straight onto this path, so the slash at the end is needed.
    env.host.folderCC = dir.path() + QStringLiteral("/records/");
    TKQCCQiPu qp = head_Record();
    qp.game_red = QStringLiteral("../../evil/..");
    qp.game_black = QStringLiteral(".hidden:<b>|");
    // The time source is shared by the whole program. Resetting it in the destructor also covers a
    // failed ASSERT, which leaves the test early; otherwise later tests would run on the fixed
    // time.
    struct FixedClock
    {
        FixedClock()
        {
            // Half an hour before the end of March in UTC: a conversion to a local time further
            // east would give the folder 2027-4.
            TKQGoUtils::set_NowProvider([] { return QDateTime(QDate(2027, 3, 31), QTime(23, 30), Qt::UTC); });
        }
        ~FixedClock() { TKQGoUtils::set_NowProvider(nullptr); }
    } clock;
    ASSERT_TRUE(qp.saveToFile());
    const QString path = qp.get_AutoSaveFileName();
    const QString month = QStringLiteral("2027-3");
    const QFileInfo fi(path);
    // The folder comes from the clock, with no leading zero in the month, while the file name ends
    // in the digits of the game's own date, 2026-12-21 08:05:09. The slashes and dots in the
    // player names must not lead out of that folder.
    EXPECT_EQ(fi.dir().absolutePath(), QDir(dir.path() + QStringLiteral("/records/") + month).absolutePath());
    EXPECT_TRUE(fi.fileName().endsWith(QStringLiteral("20261221080509.ccf"))) << fi.fileName().toStdString();
    // A leading dot would hide the file on Unix systems.
    EXPECT_FALSE(fi.fileName().startsWith(QLatin1Char('.')));
    for (QChar c : QStringLiteral("/\\:<>|?*\""))
        EXPECT_FALSE(fi.fileName().contains(c));
    TKQCCQiPu rd;
    ASSERT_EQ(rd.loadFromFile(path), 1);
    // Only the file name is cleaned; the record inside keeps the player's name as entered.
    EXPECT_EQ(rd.game_red, qp.game_red);
    // A second save replaces the file.
    qp.game_result = QStringLiteral("ST");
    ASSERT_TRUE(qp.saveToFile());
    ASSERT_EQ(rd.loadFromFile(path), 1);
    EXPECT_EQ(rd.game_result, QStringLiteral("ST"));
}

TEST_F(CCQiPuTexts, SaveThroughDialog)
{
    QTemporaryDir dir;
    env.host.folderCC = dir.path() + QLatin1Char('/');
    TKQCCQiPu qp = head_Record();
    // A record without steps is not saved, even with its head filled in: a message is shown and
    // the dialog is never opened.
    EXPECT_FALSE(qp.saveToFileByNODate());
    EXPECT_EQ(env.svc.shown, QStringList{QStringLiteral("<ERR_NOSGFINFOTOSAVE>")});
    EXPECT_TRUE(env.host.asked.isEmpty());

    CSCCMovPs m(QPoint(1, 9), QPoint(2, 7));
    qp.addLastStep(&m);
    // An empty answer stands for a cancelled dialog. The request is still logged in asked, which
    // is how the proposed name can be checked below.
    env.host.saveAnswer.clear(); // cancelled
    EXPECT_FALSE(qp.saveToFileByNODate());
    const QString lv5 = TKQGoUserInfo::getUserCCHSLevelString(5), lv7 = TKQGoUserInfo::getUserCCHSLevelString(7);
    ASSERT_EQ(env.host.asked.size(), 1);
    // The proposed name goes through the safe-file-name routine (the test's level texts
    // hold angle brackets).
    EXPECT_EQ(env.host.asked[0].toStdString(),
              (env.host.folderCC + QStringLiteral("|<CAP_SGFCAP>(*.ccf)|*.ccf|ccf|") +
               KQSafeFileName(QStringLiteral("redman(") + lv5 + QStringLiteral(")vsblackman(") + lv7 +
                              QStringLiteral(")2026-12-21")))
                  .toStdString());
    env.host.saveAnswer = dir.filePath(QStringLiteral("chosen.ccf"));
    EXPECT_TRUE(qp.saveToFileByNODate());
    QFile f(env.host.saveAnswer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark, followed by the same text that
    // get_SaveQiPuString returns.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + qp.get_SaveQiPuString().toUtf8());
}

TEST(CCQiPuFields, ListsCopiesAndDates)
{
    TKQCCQiPu qp = head_Record();
    EXPECT_EQ(qp.get_QPDate(), QStringLiteral("2026-12-21"));
    // A text with a time but no date gives an empty date, not a part of the time.
    qp.game_datetime = QStringLiteral("12:00");
    EXPECT_TRUE(qp.get_QPDate().isEmpty());
    qp.removeLastStep(); // nothing to remove
    CSCCMovPs m(QPoint(1, 9), QPoint(2, 7));
    m.mv_rule_sysjdg = 1001;
    qp.addLastStep(&m);
    // A null step is ignored, so the list still holds one step.
    qp.addLastStep(nullptr);
    ASSERT_EQ(qp.stone_id.size(), 1);
    // A step added to the record keeps its rule fields, as with the copying constructor of the
    // move and unlike set_MvData.
    EXPECT_EQ(qp.stone_id[0].mv_rule_sysjdg, 1001);

    TKQCCQiPu cp;
    // The base info is the head alone, so no steps arrive; set_QiPuAttrInfo with a record then
    // brings them too.
    cp.set_QiPuBaseInfo(&qp);
    EXPECT_EQ(cp.game_red, qp.game_red);
    EXPECT_TRUE(cp.stone_id.isEmpty());
    cp.set_QiPuAttrInfo(&qp);
    EXPECT_EQ(cp.stone_id, qp.stone_id);
    // Null empties the step list here, whereas addLastStep does nothing with it.
    cp.set_StepList(nullptr);
    EXPECT_TRUE(cp.stone_id.isEmpty());
    cp.initial_sgf();
    EXPECT_TRUE(cp.game_red.isEmpty());
    EXPECT_TRUE(cp.get_AutoSaveFileName().isEmpty()); // no host
}

} // namespace
