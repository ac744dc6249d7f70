/*
 * Runs game records through their whole life: filled by hand, written as XML, read back from
 * strings or files, shown as text lines, saved through a host that stands in for the user, and
 * turned into PGN. Most checks compare with exact expected text, so a changed blank or line break
 * in the output fails here. The later tests close the loop by replaying moves on a board and by
 * handing the PGN to an external reader. The host object shares texts, folders and prepared dialog
 * answers with the code under test, so tests set its answers before a save and read its logs
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CKQICFakeHost.h"
#include "chess/CKQICBoard.h"
#include "chess/CKQICQiPu.h"

namespace {

// A key missing from this table comes back in angle brackets, which is why expected texts hold
// pieces such as <GAME_WHITE>. The whole of %1% is the placeholder in the level text: level "3"
// shows as 14K.
const QHash<QString, QString> kTexts = {
    {"USER_ICHSLV_K", "%1%K"},        {"MSG_GMOVWTF_T", "black on time"},
    {"MSG_GMOVESC_BW", "white left"}, {"MSG_CHSBIHE", "stalemate"},
    {"GAME_TPFDSP", "friendly"},      {"CAP_QPFMT_PGN", "PGN"},
    {"CAP_QPFMT_SYS", "ICF"}};

// GoogleTest builds a new fixture for each test, so the host's message, dialog and question logs
// start empty and no prepared answer leaks from one test into the next.
class ICQiPu : public ::testing::Test {
 protected:
  TKQICFakeHost host{kTexts};
};

// Pass literals with bare line feeds. A literal that already holds a carriage return before the
// line feed would come out with two.
QString crlf(const char* s) {
  return QString::fromUtf8(s).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

// x counts files from a, y counts ranks down from black's back rank: (4,6) to (4,4) is e2-e4.
// Promotion codes go in pw, where 12 is a knight; 0 means no promotion.
KQIC_MOVPOS step(int sx, int sy, int dx, int dy, int pw = 0, const QString& note = {}) {
  KQIC_MOVPOS m;
  m.src_pos = QPoint(sx, sy);
  m.dst_pos = QPoint(dx, dy);
  m.pwn_chg = pw;
  m.stp_note = note;
  return m;
}

// The four values end up in the record as text: rule(2, 20, 60, 30) is written as gmname 2,
// totaltime 20, steptime 60 and sectime 30.
TKQIChsGameRuleInfo rule(int type, int base, int stp, int sec) {
  TKQIChsGameRuleInfo r;
  r.game_type = type;
  r.time_base = base;
  r.time_step = stp;
  r.time_sec = sec;
  return r;
}

// The body must end with its own line break, because the closing tag is added directly behind it
// and the record text itself ends without one.
QString recordText(const char* body) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qipu type=\"2\">\r\n") +
         crlf(body) + QStringLiteral("</qipu>");
}

// A file that cannot be opened reads as empty, so a save that wrote nothing shows up as a failed
// comparison.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion needs a function without a return value. When it fails it leaves this helper, not
// the calling test. The file is closed on return, so the bytes are there for the next reader.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// XML text

TEST_F(ICQiPu, EmptyRecordText) {
  TKQICQiPu q;
  // The plain fields are written even when empty, while the note, set-up, mark and step sections
  // are left out altogether.
  EXPECT_EQ(
      q.get_SaveQiPuString(),
      crlf("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<qipu type=\"2\">\n<gmname></gmname>\n"
           "<gmdatetime></gmdatetime>\n<gmlocation></gmlocation>\n<totaltime></totaltime>\n"
           "<steptime></steptime>\n<sectime></sectime>\n<whiteid></whiteid>\n<whitelevel></"
           "whitelevel>\n"
           "<blackid></blackid>\n<blacklevel></blacklevel>\n<result></result>\n</qipu>"));
}

// Covers each section at once, along with the escaping: markup characters are escaped in element
// text, but a quote is escaped just inside attributes, so the note keeps its quotes as they are.
TEST_F(ICQiPu, FullRecordText) {
  TKQICQiPu q;
  const TKQIChsGameRuleInfo r = rule(2, 20, 60, 30);
  q.set_QiPuAttrInfo(&r, "2026-12-01 08:05:09", "KQ", "W&B", "3", "Bl<a>", "P1", "WT-",
                     "note \"q\"");
  q.add_stones = {{KQIC_KING, QPoint(4, 7), 1}, {KQIC_KING, QPoint(4, 0), 2}};
  // One mark for each case: "AB" is cut to its first letter, the mark without text is dropped, and
  // the quote becomes an entity.
  q.add_marks = {{QPoint(3, 3), "AB"}, {QPoint(1, 1), ""}, {QPoint(2, 2), "\""}};
  q.stone_id = {step(4, 7, 3, 7), step(4, 0, 3, 0, -1, "a&b<c>")};
  EXPECT_EQ(
      q.get_SaveQiPuString(),
      recordText(
          "<gmname>2</gmname>\n<gmdatetime>2026-12-01 "
          "08:05:09</gmdatetime>\n<gmlocation>KQ</gmlocation>\n"
          "<totaltime>20</totaltime>\n<steptime>60</steptime>\n<sectime>30</sectime>\n"
          "<whiteid>W&amp;B</whiteid>\n<whitelevel>3</whitelevel>\n<blackid>Bl&lt;a&gt;</blackid>\n"
          "<blacklevel>P1</blacklevel>\n<result>WT-</result>\n<sccnote>note \"q\"</sccnote>\n"
          "<addst>\n  <sstn  cdnt=\"47\"  color=\"1\"  type=\"1\"  />\n"
          "  <sstn  cdnt=\"40\"  color=\"2\"  type=\"1\"  />\n</addst>\n"
          "<addmark>\n  <admk  mkpos=\"33\"  mkval=\"A\" />\n  <admk  mkpos=\"22\"  "
          "mkval=\"&quot;\" />\n"
          "</addmark>\n<steplist>\n  <step  prev=\"47\"  next=\"37\"  pwchg=\"0\" />\n"
          "  <step  prev=\"40\"  next=\"30\"  "
          "pwchg=\"-1\">a&amp;b&lt;c&gt;</step>\n</steplist>\n"));
}

// The section is opened because the list is not empty, although its single mark is then dropped
// for having no text.
TEST_F(ICQiPu, MarksWithoutTextStillWriteTheSection) {
  TKQICQiPu q;
  q.add_marks = {{QPoint(1, 1), ""}};
  EXPECT_TRUE(
      q.get_SaveQiPuString().endsWith(crlf("<result></result>\n<addmark>\n</addmark>\n</qipu>")));
}

TEST_F(ICQiPu, WrittenAndReadBackIsTheSameGame) {
  // With a null rule no game type is set, so the type is given by hand below.
  TKQICQiPu q;
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "Site & <place>", "W\"1\"", "3", "B>", "P1",
                     "WL+", "n&<");
  q.game_name = "1";
  q.add_stones = {{KQIC_KING, QPoint(4, 7), 1}, {KQIC_ROOK, QPoint(0, 0), 2}};
  q.add_marks = {{QPoint(3, 3), "A"}};
  // Notes keep their carriage returns and blanks.
  q.stone_id = {step(0, 6, 0, 4, 0, "first & <best>\r\n two\r"), step(1, 1, 1, 3, 13, "  ")};
  TKQICQiPu r;
  ASSERT_EQ(r.loadFromString(q.get_SaveQiPuString()), 1);
  // Comparing the second writing with the first also covers fields that have no check of their own
  // below.
  EXPECT_EQ(r.get_SaveQiPuString(), q.get_SaveQiPuString());
  EXPECT_EQ(r.game_location, "Site & <place>");
  EXPECT_EQ(r.game_white, "W\"1\"");
  EXPECT_EQ(r.qp_note, "n&<");
  EXPECT_EQ(r.add_stones, q.add_stones);
  EXPECT_EQ(r.add_marks, q.add_marks);
  // XML readers turn a raw carriage return into a line feed, so the notes compare equal only if
  // the writer escapes it. The note made of two blanks must not be dropped as white space.
  EXPECT_EQ(r.stone_id, q.stone_id);
  EXPECT_EQ(r.qipu_cont, q.get_SaveQiPuString());
}

// Tag and attribute names match in any letter case, unknown elements are skipped, and sections may
// come in an order other than the written one.
TEST_F(ICQiPu, ReadingIsLenientAboutNamesAndMissingAttributes) {
  const QString text = recordText(
      "<GMNAME>x</GMNAME><gmname>y</gmname><unknown>z</unknown>\n"
      "<AddMark><ADMK MkPos=\"12\" mkval=\"AB\"/><admk mkpos=\"34\"/></AddMark>\n"
      "<STEPLIST><STEP Prev=\"64\" NEXT=\"44\" pwchg=\"0\">n1</STEP><step "
      "next=\"45\"/><other/></STEPLIST>\n"
      "<addst><sstn cdnt=\"89\" color=\"1\" type=\"6\"/></addst>\n");
  TKQICQiPu q;
  ASSERT_EQ(q.loadFromString(text), 1);
  // When a field occurs twice the later value wins: "x" is read first, then replaced by "y".
  EXPECT_EQ(q.game_name, "y");
  ASSERT_EQ(q.add_marks.size(), 2);
  EXPECT_EQ(q.add_marks[0].mk_val, "AB");  // read whole, written as one letter
  // The second mark has no mkval, so it keeps the "AB" of the mark before it.
  EXPECT_EQ(q.add_marks[1], (KQIC_MARK{QPoint(3, 4), "AB"}));
  ASSERT_EQ(q.stone_id.size(), 2);
  EXPECT_EQ(q.stone_id[0].stp_note, "n1");
  EXPECT_EQ(q.stone_id[1].src_pos, QPoint(6, 4));  // kept from the previous step
  EXPECT_EQ(q.stone_id[1].dst_pos, QPoint(4, 5));
  // Notes do not carry over the way attributes do: the first step's "n1" must not appear on the
  // second.
  EXPECT_EQ(q.stone_id[1].stp_note, "");
  EXPECT_EQ(q.add_stones[0].c_pos, QPoint(8, 9));  // range checks belong to the board
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores. The result is the exact code expected, not merely a failure.
struct BadText {
  const char* name;
  const char* text;
  int result;
};

// Joins the host fixture with the table parameter, so the refused texts run with the same host
// set-up as the other tests.
class ICQiPuRefused : public ICQiPu, public ::testing::WithParamInterface<BadText> {};

TEST_P(ICQiPuRefused, RefusedWhole) {
  TKQICQiPu q;
  q.game_white = "old";
  q.stone_id = {step(4, 6, 4, 4)};
  // The record is filled first, since an empty one could not show whether a refused text had wiped
  // or partly overwritten it.
  const QString before = q.get_SaveQiPuString();
  for (bool fromfile : {false, true}) {
    EXPECT_EQ(q.loadFromString(QString::fromUtf8(GetParam().text), fromfile), GetParam().result)
        << GetParam().name;
    // A refused text leaves the record as it was.
    EXPECT_EQ(q.get_SaveQiPuString(), before);
    // The stored source text must stay empty too; it is set just when a text is taken in.
    EXPECT_TRUE(q.qipu_cont.isEmpty());
  }
}

// Codes: -2 for type 1, -3 for another type, -1 for a text that cannot be read. Several rows carry
// a valid gmname before the bad step, so a reader that stored fields as it went would leave "a"
// behind. Entity references are refused whether declared inside the text, declared as external or
// not declared at all.
INSTANTIATE_TEST_SUITE_P(
    Table, ICQiPuRefused,
    ::testing::Values(
        BadText{"chinese", "<qipu type=\"1\"><gmname>a</gmname></qipu>", -2},
        BadText{"othertype", "<qipu type=\"3\"><gmname>a</gmname></qipu>", -3},
        BadText{"noattr", "<qipu><gmname>a</gmname></qipu>", -1},
        BadText{"malformed", "<qipu type=\"2\"><gmname>a</gmname>", -1},
        BadText{"notxml", "hello", -1},
        BadText{"onedigit",
                "<qipu type=\"2\"><gmname>a</gmname><steplist><step prev=\"6\" "
                "next=\"44\"/></steplist></qipu>",
                -1},
        BadText{"letter",
                "<qipu type=\"2\"><gmname>a</gmname><steplist><step prev=\"64\" "
                "next=\"4a\"/></steplist></qipu>",
                -1},
        BadText{"badcolour",
                "<qipu type=\"2\"><addst><sstn cdnt=\"44\" color=\"w\" type=\"1\"/></addst></qipu>",
                -1},
        BadText{"badpwchg",
                "<qipu type=\"2\"><steplist><step prev=\"64\" next=\"44\" "
                "pwchg=\"Q\"/></steplist></qipu>",
                -1},
        BadText{"dtd",
                "<?xml version=\"1.0\"?><!DOCTYPE qipu [<!ENTITY x \"boom\">]><qipu "
                "type=\"2\"><gmname>&x;</gmname></qipu>",
                -1},
        BadText{"external",
                "<?xml version=\"1.0\"?><!DOCTYPE qipu [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                "<qipu type=\"2\"><whiteid>&x;</whiteid></qipu>",
                -1},
        BadText{"undeclared", "<qipu type=\"2\"><whiteid>&x;</whiteid></qipu>", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The root's name is not checked, and kind="2" decides the type. Had the later type="1" counted,
// the result would have been -2.
TEST_F(ICQiPu, OnlyTheFirstRootAttributeCounts) {
  TKQICQiPu q;
  EXPECT_EQ(q.loadFromString("<record kind=\"2\" type=\"1\"><whiteid>w</whiteid></record>"), 1);
  EXPECT_EQ(q.game_white, "w");
}

TEST_F(ICQiPu, Files) {
  const QString dir = host.dir.path() + "/";
  TKQICQiPu q;
  q.game_white = "w";
  q.stone_id = {step(4, 6, 4, 4)};
  const QByteArray utf8 = q.get_SaveQiPuString().toUtf8();
  // The writer's text carries no byte order mark of its own; the three bytes are put in front here
  // to form a marked UTF-8 file.
  writeAll(dir + "a.icf", "\xEF\xBB\xBF" + utf8);
  QByteArray utf16("\xFF\xFE");
  const QString t = q.get_SaveQiPuString();
  // utf16() gives the units in the machine's own byte order, which agrees with the FF FE mark on a
  // little-endian machine. Each unit takes two bytes, hence the doubled size.
  utf16.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
  writeAll(dir + "b.icf", utf16);
  writeAll(dir + "c.icf", "<qipu ty>");  // 9 bytes
  writeAll(dir + "d.icf",
           "\xEF\xBB\xBF<qipu type=\"2\"><steplist><step prev=\"x\"/></steplist></qipu>");
  for (const char* ok : {"a.icf", "b.icf"}) {
    TKQICQiPu r;
    EXPECT_EQ(r.loadFromFile(dir + ok), 1) << ok;
    EXPECT_EQ(r.stone_id, q.stone_id) << ok;
  }
  // A malformed text, a bad square and a missing file give the same -1, and in each case the
  // record keeps what it held.
  for (const char* bad : {"c.icf", "d.icf", "missing.icf"}) {
    TKQICQiPu r;
    r.game_white = "kept";
    EXPECT_EQ(r.loadFromFile(dir + bad), -1) << bad;
    EXPECT_EQ(r.game_white, "kept");
  }
}

// ---------------------------------------------------------------------------------------
// Display

TEST_F(ICQiPu, ResultTexts) {
  // Codes are matched in any letter case, and a code that is not known is shown as it stands.
  EXPECT_EQ(TKQICQiPu::get_GameOverString("we-"), "white left");
  EXPECT_EQ(TKQICQiPu::get_GMBKResultInteger("we-"), 1);
  EXPECT_EQ(TKQICQiPu::get_GameOverString("XYZ"), "XYZ");
  struct Case {
    const char* code;
    int black;
  };
  // The number is seen from black's side: 1 when black wins, 3 for a draw, 2 otherwise, which
  // includes an empty or unknown code. WT- gives 1 because white lost.
  for (const Case& c :
       {Case{"NOUSE", 2}, Case{"REVOKE", 2}, Case{"ST", 3}, Case{"SJT", 3}, Case{"SEQ", 3},
        Case{"WH+", 3}, Case{"WH-", 3}, Case{"WL+", 2}, Case{"WJ+", 2}, Case{"WT-", 1},
        Case{"WJ-", 1}, Case{"", 2}, Case{"other", 2}})
    EXPECT_EQ(TKQICQiPu::get_GMBKResultInteger(c.code), c.black) << c.code;
  // Type 10 still has a text; type 11 gives an empty one.
  EXPECT_EQ(TKQICQiPu::get_GMTypeString(10), "<ZRCNT_SCRCTCAP>");
  EXPECT_EQ(TKQICQiPu::get_GMTypeString(11), "");
}

TEST_F(ICQiPu, InformationLinesAndDates) {
  TKQICQiPu q;
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "", "Wh", "3", "Bl", "P2", "WT-", "");
  q.game_name = "2";
  q.game_alltime = "20";
  q.game_steptime = "60";
  q.game_sectime = "30";
  const QStringList l = q.get_QPInfoShowStrList();
  ASSERT_EQ(l.size(), 8);
  // A plain number is turned into a level text, so "3" shows as 14K, while a level such as "P2" is
  // shown unchanged.
  EXPECT_EQ(l[0], "<GAME_WHITE> : Wh( 14K )");
  EXPECT_EQ(l[1], "<GAME_BLACK> : Bl( P2 )");
  EXPECT_EQ(l[2], "friendly");
  EXPECT_EQ(l[4], "<GAME_TIMEBASE> : 20 <GAME_TIMEMINS>");
  EXPECT_EQ(l[7], "<CAP_SGFRESULT> : black on time");
  const QStringList s = q.get_QPInfoShowStrListSimple();
  EXPECT_EQ(s[2], "friendly");
  EXPECT_EQ(s[6], "30 <GAME_TIMESECS>");
  EXPECT_EQ(q.get_QPDate(), "2026-12-01");
  EXPECT_EQ(q.get_QPDate_Pgn(), "2026.12.01");
  // A type without a text leaves its line empty instead of removing it, so the lines after it keep
  // their positions.
  q.game_name = "11";
  EXPECT_EQ(q.get_QPInfoShowStrList()[2], "");
  // A text without a date part gives an empty date, not the time.
  q.game_datetime = "12:00";
  EXPECT_EQ(q.get_QPDate(), "");
}

// ---------------------------------------------------------------------------------------
// Saving

TEST_F(ICQiPu, AutomaticSaveStaysInTheRecordFolder) {
  TKQICQiPu q;
  // The player names go into the file name, so they are chosen to hold path separators, parent
  // steps, a leading dot and characters that some file systems refuse.
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "", "../../evil/..", "3", ".hidden:*?", "P2",
                     "WT-", "");
  q.stone_id = {step(4, 6, 4, 4)};
  ASSERT_TRUE(q.saveToFile());
  // The folder is named after the current UTC year and month, not the game's date. The month has
  // no leading zero, so March gives a name ending in -3.
  const QDate d = QDateTime::currentDateTimeUtc().date();
  const QString folder = host.get_QiPuRtPath_IChs() + QString("%1-%2").arg(d.year()).arg(d.month());
  // Hidden files are listed as well; otherwise a name that kept its leading dot would be missed
  // and the count would fail without showing why.
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(files.size(), 1);
  const QString name = files[0];
  EXPECT_FALSE(name.startsWith('.'));
  EXPECT_FALSE(name.contains('/'));
  EXPECT_FALSE(name.contains(':'));
  // The name ends in the digits of the game's date and time: 2026-12-01 08:05:09 becomes
  // 20261201080509.
  EXPECT_TRUE(name.endsWith("20261201080509.icf")) << name.toStdString();
  const QByteArray bytes = readAll(folder + "/" + name);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // The first three bytes are the UTF-8 mark, which is not part of the record text.
  EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), q.get_SaveQiPuString());
}

TEST_F(ICQiPu, SaveThroughTheDialog) {
  TKQICQiPu q;
  // An empty record is turned down with a message before the dialog is reached, so nothing has
  // been asked.
  EXPECT_FALSE(q.saveToFileByNODate());
  EXPECT_EQ(host.shown, QStringList{"<ERR_NOSGFINFOTOSAVE>"});
  EXPECT_TRUE(host.asked.isEmpty());
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "", "Wh", "3", "Bl", "P2", "WT-", "");
  // There are no moves here: marks together with the game's details are enough for the record to
  // be offered for saving.
  q.add_marks = {{QPoint(1, 1), "A"}};
  EXPECT_FALSE(q.saveToFileByNODate());  // cancelled
  // The log joins the start folder, the filter, the default extension and the proposed name with
  // bars. The name takes the shown level, 14K, and the date without the time.
  EXPECT_EQ(host.asked.last(), host.get_QiPuRtPath_IChs() +
                                   "|<CAP_SGFCAP>(*.icf)|*.icf|icf|Wh(14K)vsBl(P2)2026-12-01");
  host.chosen = host.dir.path() + "/mine.icf";
  EXPECT_TRUE(q.saveToFileByNODate());
  EXPECT_EQ(QString::fromUtf8(readAll(host.chosen).mid(3)), q.get_SaveQiPuString());
}

// The extension of the chosen name picks the format, in any letter case: game.PGN gets the move
// text, game.icf the XML.
TEST_F(ICQiPu, SaveInEitherFormat) {
  TKQICQiPu q;
  EXPECT_FALSE(q.saveToFile_AllFmt());
  EXPECT_EQ(host.shown.size(), 1);
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "", "Wh", "3", "Bl", "P2", "WT-", "");
  q.stone_id = {step(4, 6, 4, 4), step(4, 1, 4, 3)};
  // A PGN save before any PGN text was built builds it from the moves.
  host.chosen = host.dir.path() + "/game.PGN";
  ASSERT_TRUE(q.saveToFile_AllFmt());
  EXPECT_EQ(host.asked.last(),
            host.get_QiPuRtPath_IChs() +
                "|PGN(*.pgn)|*.pgn|ICF(*.icf)|*.icf|pgn|icf|Wh(14K)vsBl(P2)2026-12-01");
  const QByteArray pgn = readAll(host.chosen);
  // PGN is written without a byte order mark, unlike the XML record.
  EXPECT_FALSE(pgn.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(pgn.endsWith("\r\n\r\n1. e4  e5{black on time}  0-1\r\n")) << pgn.toStdString();
  // An existing file is replaced only when the user says yes.
  host.answer = 2;
  // A PGN text that is already there is saved as it is, not rebuilt from the moves. This marker
  // text shows first that a refusal leaves the old file alone, then that a yes replaces it.
  q.pgn_filecont = "other";
  EXPECT_FALSE(q.saveToFile_AllFmt());
  EXPECT_EQ(host.questions.last(), "<DTT_MSG_FRPSE>|20");
  EXPECT_EQ(readAll(host.chosen), pgn);
  host.answer = 1;
  EXPECT_TRUE(q.saveToFile_AllFmt());
  EXPECT_EQ(readAll(host.chosen), "other");
  host.chosen = host.dir.path() + "/game.icf";
  EXPECT_TRUE(q.saveToFile_AllFmt());
  EXPECT_TRUE(readAll(host.chosen).startsWith("\xEF\xBB\xBF<?xml"));
}

// ---------------------------------------------------------------------------------------
// PGN

namespace {
// Gives a list the caller can pass on for changing: PgnFile_DoCreate writes the ending into its
// last entry.
QList<KQIC_PGNMOV> moves(const QStringList& l) {
  QList<KQIC_PGNMOV> m;
  for (const QString& s : l) m.append(KQIC_PGNMOV(s));
  return m;
}
}  // namespace

TEST_F(ICQiPu, PgnOfARecord) {
  TKQICQiPu q;
  q.set_QiPuAttrInfo(nullptr, "2026-12-01 08:05:09", "KQ", "Wh", "3", "Bl", "P2", "WT-", "");
  q.game_name = "2";
  QList<KQIC_PGNMOV> m = moves({"e4", "e5"});
  q.PgnFile_DoCreate(m, true);
  EXPECT_EQ(q.pgn_filecont,
            crlf("[Event \"friendly\"]\n[Site \"KQ\"]\n[Date \"2026.12.01\"]\n[Round \"?\"]\n"
                 "[White \"Wh (14K)\"]\n[Black \"Bl (P2)\"]\n[Result \"0-1\"]\n[PlyCount \"2\"]\n\n"
                 "1. e4  e5{black on time}  0-1\n"));
  // The caller's list changes too: the last move "e5" now carries the comment and the result, as
  // shown to the user.
  EXPECT_EQ(m.last().pgn_dsc, "e5{black on time}  0-1");
}

TEST_F(ICQiPu, PgnMoveNumbering) {
  struct Case {
    QStringList m;
    bool white;
    const char* text;
  };
  // No moves give an empty text without a result. When black begins, the first move is numbered
  // "1..." and white's reply starts number 2. A last move by black has two blanks before it, and
  // so does the result.
  const Case cases[] = {
      {{}, true, ""},
      {{"e4"}, true, "1. e4  *"},
      {{"e4", "e5"}, true, "1. e4  e5  *"},
      {{"e4", "e5", "Nf3"}, true, "1. e4 e5 2. Nf3  *"},
      {{"e4", "e5", "Nf3", "Nc6"}, true, "1. e4 e5 2. Nf3  Nc6  *"},
      {{"e5"}, false, "1... e5  *"},
      {{"e5", "Nf3"}, false, "1... e5 2. Nf3  *"},
      {{"e5", "Nf3", "Nc6"}, false, "1... e5 2. Nf3  Nc6  *"},
      {{"e5", "Nf3", "Nc6", "Bb5"}, false, "1... e5 2. Nf3 Nc6 3. Bb5  *"},
  };
  for (const Case& c : cases) {
    QList<KQIC_PGNMOV> m = moves(c.m);
    EXPECT_EQ(TKQICQiPu::PgnFile_CrtMvStr(m, "", c.white, -1), QString::fromLatin1(c.text))
        << c.m.join(' ').toStdString();
  }
}

// Here 1 means white won and 2 that black won, the reverse of get_GMBKResultInteger, so the two
// numbers must not be mixed. An old result is cut off and replaced, a comment already on the move
// is kept over the new one, and a trailing blank goes before the comment is added.
TEST_F(ICQiPu, PgnLastMoveText) {
  struct Case {
    const char* move;
    const char* comment;
    int value;
    const char* out;
  };
  const Case cases[] = {
      {"Qxf7#  1-0", "{mate}", 1, "Qxf7#{mate}  1-0"},
      {"Qxf7#  1-0", "{judged}", 2, "Qxf7#{judged}  0-1"},
      {"Kb6{stalemate}  1/2-1/2", "{draw}", 3, "Kb6{stalemate}  1/2-1/2"},
      {"e4", "", -1, "e4  *"},
      {"e4 ", "{x}", 3, "e4{x}  1/2-1/2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TKQICQiPu::get_PgnLstMvRstStr(c.move, c.comment, c.value), QString::fromLatin1(c.out))
        << c.move;
}

TEST_F(ICQiPu, PgnWithASetUpPosition) {
  TKQICQiPu q;
  q.game_result = "ST";
  QList<KQIC_PGNMOV> m = moves({"Kd7"});
  // The side to move is passed with blanks around it and goes into the FEN between the pieces and
  // the castling field. The last argument says whether white moves first, so false gives "1...".
  q.PgnFile_DoCreate("4k3/8/8/8/8/8/8/4K3", " b ", "", m, false);
  // Unknown tags of the seven are written as unknown.
  EXPECT_TRUE(
      q.pgn_filecont.contains(crlf("[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n")));
  EXPECT_TRUE(
      q.pgn_filecont.contains(crlf("[Result \"1/2-1/2\"]\n[PlyCount \"1\"]\n[SetUp \"1\"]\n"
                                   "[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 1\"]\n\n1... Kd7")));
  EXPECT_TRUE(q.pgn_filecont.endsWith(crlf("1... Kd7{<MSG_GAMESTANDOFF>}  1/2-1/2\n")));
  // Without a position the text is that of a game from the normal opening, so both set-up tags
  // must be gone after the rebuild.
  q.PgnFile_DoCreate("", " w ", "", m, true);
  EXPECT_FALSE(q.pgn_filecont.contains("[FEN"));
  EXPECT_FALSE(q.pgn_filecont.contains("[SetUp"));
}

// Kings and rooks on their home squares in a set-up: the board refuses castling, so the
// FEN claims no right (a reader would otherwise allow a move the board never plays).
TEST_F(ICQiPu, PgnOfASetUpGrantsNoCastling) {
  TKQICBoard b;
  const QList<KQIC_Stone> pieces = {{KQIC_KING, QPoint(4, 7), 1},
                                    {KQIC_ROOK, QPoint(7, 7), 1},
                                    {KQIC_ROOK, QPoint(0, 7), 1},
                                    {KQIC_KING, QPoint(4, 0), 2},
                                    {KQIC_ROOK, QPoint(0, 0), 2}};
  b.ini_BoardByAddStones(&pieces);
  // The board's own string does name rights, without a "k" as there is no black rook on h8. This
  // makes the check below meaningful: the rights are passed in and still not written.
  ASSERT_EQ(b.PgnStr_Fen_KCMV, "KQq");
  TKQICQiPu q;
  QList<KQIC_PGNMOV> m = moves({"Kf1"});
  q.PgnFile_DoCreate(b.PgnStr_Fen, " w ", b.PgnStr_Fen_KCMV, m, true);
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[FEN \"r3k3/8/8/8/8/8/8/R3K2R w - - 0 1\"]\n")))
      << q.pgn_filecont.toStdString();

  // The same position through the record's own route, where the board is set up from the stones.
  // The tags must be written even though the single step is refused.
  TKQICQiPu r;
  r.add_stones = pieces;
  r.stone_id = {step(4, 7, 6, 7)};  // e1g1, refused by the board
  r.PgnFile_DoCreate_FromSteps();
  EXPECT_TRUE(
      r.pgn_filecont.contains(crlf("[SetUp \"1\"]\n[FEN \"r3k3/8/8/8/8/8/8/R3K2R w - - 0 1\"]\n")))
      << r.pgn_filecont.toStdString();
}

// A quote or a backslash in a tag value is escaped; otherwise standard readers refuse
// the whole file.
TEST_F(ICQiPu, PgnTagValuesAreEscaped) {
  TKQICQiPu q;
  q.set_QiPuAttrInfo(nullptr, "", "the \"Club\"", "a\"b", "3", "c:\\d\\", "P2", "", "");
  q.game_name = "2";
  QList<KQIC_PGNMOV> m = moves({"e4"});
  q.PgnFile_DoCreate(m, true);
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[Site \"the \\\"Club\\\"\"]\n")))
      << q.pgn_filecont.toStdString();
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[White \"a\\\"b (14K)\"]\n")));
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[Black \"c:\\\\d\\\\ (P2)\"]\n")));
  // A broadcast's result text is no result token: the tag says "*", the comment the text.
  q.game_result = "say \"live\"";
  q.PgnFile_DoCreate_Boc(moves({"e4"}));
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[Result \"*\"]\n")));
  // Inside the braces of a comment the quotes stay unescaped; escaping belongs to tag values.
  EXPECT_TRUE(q.pgn_filecont.contains("1. e4{say \"live\"}")) << q.pgn_filecont.toStdString();
  // A text that is a real result token goes into the tag unchanged.
  q.game_result = "1-0";
  q.PgnFile_DoCreate_Boc(moves({"e4"}));
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[Result \"1-0\"]\n")));
}

// The record holds only squares, so the moves are played on a board to get their letters, captures
// and the mate sign.
TEST_F(ICQiPu, PgnBuiltFromTheRecordMoves) {
  TKQICQiPu q;
  q.game_result = "WL+";
  // Fool's mate reversed: white mates; the board writes the marks a playing board adds.
  q.stone_id = {step(4, 6, 4, 4), step(5, 1, 5, 2), step(3, 6, 3, 4), step(6, 1, 6, 3),
                step(3, 7, 7, 3)};
  q.PgnFile_DoCreate_FromSteps();
  EXPECT_TRUE(q.pgn_filecont.endsWith(crlf("1. e4 f6 2. d4 g5 3. Qh5#{<MSG_GMOVWTW_L>}  1-0\n")))
      << q.pgn_filecont.toStdString();
  // From a set-up with black to move and a promotion.
  TKQICQiPu s;
  // No field says who begins. The first step starts on h2, where a black pawn stands, and this
  // gives the "b" in the FEN and the "1..." numbering.
  s.add_stones = {
      {KQIC_KING, QPoint(4, 7), 1}, {KQIC_KING, QPoint(0, 0), 2}, {KQIC_PAWN, QPoint(7, 6), 2}};
  s.stone_id = {step(7, 6, 7, 7, 12)};
  s.PgnFile_DoCreate_FromSteps();
  EXPECT_TRUE(s.pgn_filecont.contains("[FEN \"k7/8/8/8/8/8/7p/4K3 b - - 0 1\"]"))
      << s.pgn_filecont.toStdString();
  // Code 12 becomes "=N", and a record without a result ends in "*".
  EXPECT_TRUE(s.pgn_filecont.endsWith(crlf("1... h1=N  *\n"))) << s.pgn_filecont.toStdString();
}

TEST_F(ICQiPu, BroadcastPgn) {
  TKQICQiPu q;
  q.game_white = "Wh";
  q.game_whitelevel = "3";
  q.game_result = "live";
  q.pgn_filecont = "earlier";
  // An empty move list must not wipe the text built before.
  q.PgnFile_DoCreate_Boc({});
  EXPECT_EQ(q.pgn_filecont, "earlier");
  q.PgnFile_DoCreate_Boc(moves({"e4", "e5", "Nf3"}));
  // A broadcast writes the level as given, "3", where PgnFile_DoCreate would write 14K.
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[White \"Wh (3)\"]\n")));
  EXPECT_TRUE(q.pgn_filecont.contains(crlf("[Result \"*\"]\n")));
  // The result text follows the last move as a comment, and no result token comes after it.
  EXPECT_TRUE(q.pgn_filecont.endsWith(crlf("\n\n1. e4 e5 2. Nf3{live}\n")));
}

// Move texts longer than a line are broken at blanks into lines of at most 79
// characters; nothing else changes.
TEST_F(ICQiPu, PgnMoveTextIsWrapped) {
  QString moves;
  for (int k = 1; k <= 40; ++k) moves += QString::number(k) + QStringLiteral(". Nf3 Nf6 ");
  // Breaks may fall inside a comment as well, so this one holds blanks near the end of the text.
  moves += QStringLiteral("{a comment with blanks in it}  1/2-1/2");
  const QString wrapped = TKQICQiPu::PgnFile_WrapMoves(moves);
  const QStringList lines = wrapped.split(QStringLiteral("\r\n"));
  EXPECT_GT(lines.size(), 5);
  for (const QString& l : lines) {
    EXPECT_LE(l.size(), 79) << l.toStdString();
    EXPECT_FALSE(l.startsWith(u' ') || l.endsWith(u' ')) << l.toStdString();
  }
  // A break takes the place of the blanks around it, even of a double one, so both sides are
  // reduced to single blanks before they are compared.
  EXPECT_EQ(lines.join(u' ').simplified(), moves.simplified());
  EXPECT_EQ(TKQICQiPu::PgnFile_WrapMoves(QStringLiteral("1. e4  e5  *")),
            QStringLiteral("1. e4  e5  *"));
  // A word longer than a line has no blank to break at and stays whole; the text after it starts a
  // new line.
  const QString word(100, u'x');
  EXPECT_EQ(TKQICQiPu::PgnFile_WrapMoves(word + QStringLiteral(" 1. e4")),
            word + QStringLiteral("\r\n1. e4"));
}

TEST_F(ICQiPu, ReplacingTheLastComment) {
  struct Case {
    const char* pgn;
    const char* text;
    const char* out;
  };
  // Just the last comment changes, and braces in the new text are dropped because they would end
  // the comment early. An empty new text removes the braces too. A comment that is not closed, or
  // a text without one, stays as it was.
  const Case cases[] = {{"1. e4{a} e5{old}  0-1", "a{b}c", "1. e4{a} e5{abc}  0-1"},
                        {"1. e4 e5{old}  0-1", "{}", "1. e4 e5  0-1"},
                        {"1. e4 e5{old  0-1", "x", "1. e4 e5{old  0-1"},
                        {"1. e4 e5{", "x", "1. e4 e5{"},
                        {"1. e4 e5", "x", "1. e4 e5"}};
  for (const Case& c : cases) {
    TKQICQiPu q;
    q.pgn_filecont = c.pgn;
    q.PgnFile_ChgRstClrDsc(c.text);
    EXPECT_EQ(q.pgn_filecont, QString::fromLatin1(c.out)) << c.pgn;
  }
}

TEST_F(ICQiPu, PgnFileNames) {
  EXPECT_TRUE(TKQICQiPu::is_FilsSvFmt_Pgn("a.pgn"));
  EXPECT_TRUE(TKQICQiPu::is_FilsSvFmt_Pgn("a.PGN"));
  EXPECT_FALSE(TKQICQiPu::is_FilsSvFmt_Pgn("a.icf"));
  // The dot is needed: a file merely called pgn has no extension.
  EXPECT_FALSE(TKQICQiPu::is_FilsSvFmt_Pgn("pgn"));
}

TEST_F(ICQiPu, CopyingAndClearing) {
  TKQICQiPu a;
  const TKQIChsGameRuleInfo r = rule(1, 10, 30, 20);
  a.set_QiPuAttrInfo(&r, "2026-12-01 08:05:09", "KQ", "Wh", "3", "Bl", "P2", "ST", "n");
  a.stone_id = {step(4, 6, 4, 4)};
  a.qipu_cont = "text";
  EXPECT_EQ(a.game_name, "1");
  EXPECT_EQ(a.game_alltime, "10");
  EXPECT_EQ(a.game_sectime, "20");
  EXPECT_EQ(a.get_QPSvStr_GmName(), "<GAME_TPCONT>");
  TKQICQiPu b;
  // Copies the details and the source text but not the moves; the call with a whole record below
  // brings those as well.
  b.set_QiPuBaseInfo(&a);
  EXPECT_EQ(b.game_white, "Wh");
  EXPECT_EQ(b.qipu_cont, "text");
  EXPECT_TRUE(b.stone_id.isEmpty());
  b.set_QiPuAttrInfo(&a);
  EXPECT_EQ(b.get_SaveQiPuString(), a.get_SaveQiPuString());
  // A null list clears the moves and is not an error.
  b.set_StepList(nullptr);
  EXPECT_TRUE(b.stone_id.isEmpty());
  b.pgn_filecont = "pgn";
  b.initial_sgf();
  EXPECT_EQ(b.get_SaveQiPuString(), TKQICQiPu().get_SaveQiPuString());
  // Clearing empties the record but leaves a PGN text already built in place.
  EXPECT_EQ(b.pgn_filecont, "pgn");
  a.removeLastStep();
  // The second call finds an empty list and must do nothing.
  a.removeLastStep();
  EXPECT_TRUE(a.stone_id.isEmpty());
}

// A game played on the board, kept in a record, written, read back and replayed gives
// the same positions and the same move texts.
TEST_F(ICQiPu, PlayedGameSurvivesTheRecord) {
  // Picked for the special moves: e5f6 takes en passant, g7h8 promotes while capturing, and both
  // sides castle, black long and white short.
  const char* const game[] = {"e2e4", "d7d5", "e4e5", "f7f5", "e5f6", "g8h6", "f6g7", "b8c6",
                              "g7h8", "c8e6", "g1f3", "d8d6", "f1e2", "e8c8", "e1g1"};
  TKQICBoard played;
  played.ini_StoneToBoard();
  for (const char* m : game) {
    QPoint s, d;
    KQIC_PGNMOV::trs_PgnCodToZr(QString::fromLatin1(m).left(2), s);
    KQIC_PGNMOV::trs_PgnCodToZr(QString::fromLatin1(m).mid(2), d);
    KQIC_Stone eat;
    // The colour is read before the move, because the source square is empty afterwards and the
    // promoted piece needs it.
    const int col = played.the_borad[s.x() * 8 + s.y()].c_col;
    const int r = played.go_Stone(s, d, eat);
    ASSERT_NE(r, -1) << m;
    // A promoting move is finished by this second call, which also puts the piece's code into the
    // history.
    if (r == KQIC_MV_PROMOTING) played.do_PawnChange(d, KQIC_Stone{KQIC_KNIGHT, d, col});
  }
  TKQICQiPu q;
  q.set_StepList(&played.play_history.stone_movs);
  TKQICQiPu r;
  ASSERT_EQ(r.loadFromString(q.get_SaveQiPuString()), 1);
  ASSERT_EQ(r.stone_id.size(), int(std::size(game)));
  // Step 8, counted from 0, is g7h8; the knight chosen on the board must come back from the text
  // as 12.
  EXPECT_EQ(r.stone_id[8].pwn_chg, 12);

  TKQICBoard replayed;
  replayed.ini_StoneToBoard();
  for (const KQIC_MOVPOS& mv : r.stone_id) {
    KQIC_Stone eat;
    const int col = replayed.the_borad[mv.src_pos.x() * 8 + mv.src_pos.y()].c_col;
    if (replayed.go_Stone(mv.src_pos, mv.dst_pos, eat) == KQIC_MV_PROMOTING)
      replayed.do_PawnChange(mv.dst_pos, KQIC_Stone{KQIC_KNIGHT, mv.dst_pos, col});
  }
  // Equal positions alone could hide a different route, so the move texts are compared as well.
  EXPECT_EQ(replayed.get_NowBoardStones(), played.get_NowBoardStones());
  QStringList a, b;
  for (const KQIC_PGNMOV& m : played.play_history.stone_movs_pgn) a << m.pgn_dsc;
  for (const KQIC_PGNMOV& m : replayed.play_history.stone_movs_pgn) b << m.pgn_dsc;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.join(' '), "e4 d5 e5 f5 exf6 Nh6 fxg7 Nc6 gxh8=N Be6 Nf3 Qd6 Be2 O-O-O O-O");
}

// Games written as PGN, read by a strict reader of another program (pgn-extract,
// where installed): it takes every move and writes back the same SAN; the seven tags
// come first in their order, and no line reaches 80 columns.
TEST_F(ICQiPu, PgnRoundTripThroughAStrictReader) {
  // The fixed path is tried first, so the reader is found even when its folder is not in the
  // search path.
  const QString reader = QFileInfo::exists(QStringLiteral("/usr/games/pgn-extract"))
                             ? QStringLiteral("/usr/games/pgn-extract")
                             : QStandardPaths::findExecutable(QStringLiteral("pgn-extract"));
  if (reader.isEmpty()) GTEST_SKIP() << "no pgn-extract installed";
  // The moves alone: no numbers, comments or result.
  auto sans = [](QString text) {
    // The first blank line ends the tags. Comments are removed before the split at blanks, since
    // their words would otherwise count as moves.
    const qsizetype body = text.indexOf(QRegularExpression(QStringLiteral("\r?\n\r?\n")));
    text = text.mid(body);
    text.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
    QStringList out;
    for (const QString& t :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      if (!QRegularExpression(QStringLiteral("^(\\d+\\.+|\\*|1-0|0-1|1/2-1/2)$"))
               .match(t)
               .hasMatch())
        out << t;
    return out;
  };
  struct Case {
    const char* name;
    QList<KQIC_Stone> setup;
    QList<KQIC_MOVPOS> steps;
    const char* expected;  // a part of the move text
  };
  QList<KQIC_MOVPOS> shuffle = {step(7, 7, 7, 5), step(0, 0, 1, 0), step(0, 7, 1, 5),
                                step(1, 0, 0, 0)};
  // The rook goes between h3 and h4 and the king between a8 and b8, adding 24 plies to the first
  // 4. That makes the move text long enough to be wrapped.
  for (int k = 0; k < 12; ++k)
    shuffle << (k % 2 ? step(7, 4, 7, 5) : step(7, 5, 7, 4))
            << (k % 2 ? step(1, 0, 0, 0) : step(0, 0, 1, 0));
  // SAN names the origin square just when another piece could legally go to the same place. A
  // pinned rival cannot, so the first case must give Rh3 and Nb3, not Rhh3 or Nab3.
  const Case cases[] = {
      // White: king e1, rooks e3 (pinned by the rook on e8) and h1, knights d2 (pinned
      // by the bishop on b4) and a1. Black: king a8, rook e8, bishop b4.
      {"pinned rivals",
       {{KQIC_KING, QPoint(4, 7), 1},
        {KQIC_ROOK, QPoint(4, 5), 1},
        {KQIC_ROOK, QPoint(7, 7), 1},
        {KQIC_KNIGHT, QPoint(3, 6), 1},
        {KQIC_KNIGHT, QPoint(0, 7), 1},
        {KQIC_KING, QPoint(0, 0), 2},
        {KQIC_ROOK, QPoint(4, 0), 2},
        {KQIC_BISHOP, QPoint(1, 4), 2}},
       shuffle,
       "1. Rh3 Kb8 2. Nb3 Ka8"},
      // From the opening: captures, a promotion, castling on both sides, Nbd2.
      {"an opening",
       {},
       {step(4, 6, 4, 4), step(3, 1, 3, 3), step(4, 4, 3, 3), step(2, 1, 2, 2), step(3, 3, 2, 2),
        step(6, 0, 5, 2), step(2, 2, 1, 1), step(2, 0, 3, 1), step(1, 1, 0, 0, KQIC_MV_PRO_QUEEN),
        step(4, 1, 4, 2), step(6, 7, 5, 5), step(5, 0, 2, 3), step(5, 7, 2, 4), step(4, 0, 6, 0),
        step(4, 7, 6, 7), step(0, 1, 0, 3), step(3, 6, 3, 5), step(0, 3, 0, 4), step(1, 7, 3, 6)},
       "5. bxa8=Q e6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKQICQiPu q;
    q.game_white = "Wh";
    q.game_black = "Bl";
    q.add_stones = c.setup;
    q.stone_id = c.steps;
    q.PgnFile_DoCreate_FromSteps();
    const QString ours = q.pgn_filecont;
    EXPECT_TRUE(ours.contains(QLatin1String(c.expected))) << ours.toStdString();
    const QStringList lines = ours.split(QStringLiteral("\r\n"));
    const QStringList roster = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
    // value(i) gives an empty string past the end, so a text that is too short fails the check and
    // does not run off the list.
    for (int i = 0; i < roster.size(); ++i)
      EXPECT_TRUE(lines.value(i).startsWith(QLatin1Char('[') + roster[i] + QStringLiteral(" \"")))
          << i << lines.value(i).toStdString();
    for (const QString& l : lines) EXPECT_LT(l.size(), 80) << l.toStdString();
    EXPECT_TRUE(ours.contains(QStringLiteral("\"]\r\n\r\n1.")));

    QTemporaryDir dir;
    const QString in = dir.filePath("game.pgn"), out = dir.filePath("out.pgn");
    {
      // The inner block closes the file, so its contents are on disk before the other program
      // opens it.
      QFile f(in);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ours.toUtf8());
    }
    QProcess p;
    p.start(reader, {"-s", "-Wsan", "--output", out, in});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    // The reader reports what it dislikes on standard error, so even a remark that does not change
    // the exit code fails the test.
    EXPECT_TRUE(p.readAllStandardError().trimmed().isEmpty());
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString theirs = QString::fromUtf8(f.readAll());
    // Counted against the record's steps, because a move missing from our own text would be
    // missing from the reader's text too and the comparison below would still hold.
    EXPECT_EQ(sans(ours).size(), q.stone_id.size());
    EXPECT_EQ(sans(theirs), sans(ours)) << theirs.toStdString();
  }
}
