// The pairing tables of custom contests without widgets: opening, placing, taking
// back, the selection that follows, what OK sends and the view-only forms, for the
// personal two-side (12), group two-side (13), group relay (14) and multi-round (15)
// contests; and the rules of moving registrants between relay teams.
#include "contest/CKQZRCsmSeatTable.h"
#include "contest/CKQZRCsmSideRules.h"

#include "KQContestFixtures.h"
#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

using T = TKQZRCsmSeatTable;

// Registrants: ids "<letter><n>" on the side given per letter (a 1, b 2, c 3, p none).
TKQZRCsmCntClrInfo contest(qint32 type, const QStringList& ids, qint32 teams = 2)
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_seqid = QStringLiteral("2~0~81~owner~d~t");
    c.zrcsmct_name = QStringLiteral("Spring");
    c.zrcsmct_cttype = type;
    c.zrcsmct_nowstage = 3;
    // The same round as in game() below, so those games belong to the current round.
    c.zrcsmct_nowround = 1;
    c.zrcsmct_setcount = teams;
    c.zrcsmct_gpnmlist = {"East", "West", "North", "South"};
    // Cuts the four names to the number of teams, so three teams keep East, West and North.
    c.zrcsmct_gpnmlist = c.zrcsmct_gpnmlist.mid(0, teams);
    for (const QString& id : ids) {
        // Needs a non-empty id. Letters other than a to d, such as p and x, give side "0".
        const QChar s = id.at(0);
        const QString side = s == u'a' ? "1" : s == u'b' ? "2" : s == u'c' ? "3" : s == u'd' ? "4" : "0";
        c.add_OneRgsUsInfo(kqRegistrant(id, side), false);
    }
    return c;
}

// Builds a round 1 game with upper-case nicknames, matching what dump prints. The status decides
// how the tables treat it: with 0 or 1 a current pairing can still be changed, 4 makes the whole
// table view-only, and 5 is used in the history list for players who have already played.
TKQZRCntUsVsTableInfo game(const QString& gmid, const QString& u1, const QString& u2, qint32 status)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = gmid;
    e.usvt_ctrnd = 1;
    e.usvt_usid_1 = u1;
    e.usvt_usnick_1 = u1.toUpper();
    e.usvt_usid_2 = u2;
    e.usvt_usnick_2 = u2.toUpper();
    e.usvt_gmstus = status;
    return e;
}

// Runs moves, separated by spaces, each on a group: "p0" place (auto seat), "r0"/"b0"
// place on red/blue, "t0" take back (auto), "R0"/"B0" take back red/blue, "T0" the
// double-click on the table, "s0:2" select pool row 2, "S0:1" select table row 1.
void run(T& t, const QString& moves)
{
    for (const QString& m : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // One digit for the group, so groups 0 to 9 can be named.
        const int g = m.mid(1, 1).toInt();
        // Without a colon the section is empty and the row becomes 0. "s0:-1" gives -1, which
        // clears the selection.
        const int row = m.section(QLatin1Char(':'), 1).toInt();
        switch (m.at(0).unicode()) {
        case 'p':
            // The results of the moves are dropped here; a refused move shows up as an unchanged
            // dump.
            t.place(g);
            break;
        case 'r':
            t.place(g, 0);
            break;
        case 'b':
            t.place(g, 1);
            break;
        case 't':
            t.takeBack(g);
            break;
        case 'R':
            t.takeBack(g, 0);
            break;
        case 'B':
            t.takeBack(g, 1);
            break;
        case 'T':
            // Seat -1 leaves the choice of seat to the table, as in a plain take-back; the last
            // argument marks the double-click, which follows stricter rules in the multi-round
            // table.
            t.takeBack(g, -1, true);
            break;
        case 's':
            t.selectPool(g, row);
            break;
        case 'S':
            t.selectRow(g, row);
            break;
        default:
            // Records the failure without stopping, so the remaining moves still run.
            ADD_FAILURE() << "unknown move " << m.toStdString();
        }
    }
}

// One group: "pool=A1,A2 rows=A3/-,-/- r=0 p=1" (played members first, in brackets;
// a locked board starred; r and p the selected rows).
QString dump(const T& t, int g)
{
    const T::TGroup& grp = t.group(g);
    QStringList pool, rows;
    for (const TKQZRCsmCntUserInfo* u : grp.pool)
        pool << u->csmctuser_nick;
    const auto seat = [](const T::TSeat& s) { return s.taken() ? s.nick : QStringLiteral("-"); };
    // Only the relay fills this list, and its rows have one seat.
    for (const T::TRow& r : grp.played)
        rows << QStringLiteral("(") + seat(r.seat[0]) + QStringLiteral(")");
    for (const T::TRow& r : grp.rows)
        rows << seat(r.seat[0]) + (t.twoSeats() ? QStringLiteral("/") + seat(r.seat[1]) : QString()) +
                    (r.locked ? QStringLiteral("*") : QString());
    // The first arg call fills %1 and %2 in one pass; the two after it fill the lowest marker
    // left, the row selection first and then the pool selection.
    return QStringLiteral("pool=%1 rows=%2 r=%3 p=%4")
        .arg(pool.join(QLatin1Char(',')), rows.join(QLatin1Char(',')))
        .arg(grp.rowSel)
        .arg(grp.poolSel);
}

// What OK does: "send a1,a2|b1" (columns by "|"), "done ...", "stay KEY", "cancel".
QString okOf(const T& t)
{
    const T::TOk r = t.ok();
    QStringList cols;
    // An empty seat stays in the column as an empty string, so "a2," is a column of two seats
    // whose second is free.
    for (const TDbListStrPkg& c : r.columns)
        cols << c.str_list.join(QLatin1Char(','));
    switch (r.kind) {
    case T::TOk::Cancel:
        return QStringLiteral("cancel");
    case T::TOk::Stay:
        // The message is a text key, and the columns are left out when the dialog stays open.
        return QStringLiteral("stay ") + r.message;
    case T::TOk::Send:
        return QStringLiteral("send ") + cols.join(QLatin1Char('|'));
    case T::TOk::Done:
        return QStringLiteral("done ") + cols.join(QLatin1Char('|'));
    }
    return QString();
}

// One scenario on a freshly opened table. The dump covers a single group, while ok covers the
// whole table, so a group that looks finished can still expect "stay" because of another.
struct Case
{
    const char* what;
    const char* moves;
    const char* groupA; // dump of group 0 afterwards
    const char* ok;
};

// Opens a new table for each case, so no move carries over to the next. The assertion leaves only
// this helper, and the caller's loop goes on with the next case.
void check(const TKQZRCsmCntClrInfo& c, const Case& k, int group = 0)
{
    T t = T::open(&c);
    ASSERT_TRUE(t.valid()) << k.what;
    run(t, QString::fromUtf8(k.moves));
    EXPECT_EQ(dump(t, group), QString::fromUtf8(k.groupA)) << k.what;
    EXPECT_EQ(okOf(t), QString::fromUtf8(k.ok)) << k.what;
}

} // namespace

TEST(CsmSeatTable, PersonalTwoSideFreshTable)
{
    TKQContestTestServices svc;
    const TKQZRCsmCntClrInfo c = contest(12, {"a1", "a2", "a3", "b1", "b2"});
    // Three registrants on side 1 need two rows, two on side 2 need one. OK sends four columns:
    // red and blue of side 1, then red and blue of side 2. "a1,a3|a2,|b1|b2" therefore pairs a1
    // with a2, leaves a3 without an opponent and pairs b1 with b2. While anyone waits in either
    // pool the dialog stays open.
    const Case cases[] = {
        {"opening: half as many rows, rounded up", "", "pool=A1,A2,A3 rows=-/-,-/- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
        {"red, then blue, then the next row", "p0 p0", "pool=A3 rows=A1/A2,-/- r=1 p=0", "stay ZRGM_VT_CSTUBED"},
        {"on the last row the selection stays", "p0 p0 p0", "pool= rows=A1/A2,A3/- r=1 p=-1", "stay ZRGM_VT_CSTUBED"},
        {"all placed: the odd seat goes empty", "p0 p0 p0 p1 p1", "pool= rows=A1/A2,A3/- r=1 p=-1",
         "send a1,a3|a2,|b1|b2"},
        {"a full row gives back red first, to the end of the list", "p0 p0 S0:0 t0", "pool=A3,A1 rows=-/A2,-/- r=0 p=0",
         "stay ZRGM_VT_CSTUBED"},
        {"then blue", "p0 p0 S0:0 t0 t0", "pool=A3,A1,A2 rows=-/-,-/- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
        {"taking back a free row does nothing", "S0:1 t0", "pool=A1,A2,A3 rows=-/-,-/- r=1 p=0",
         "stay ZRGM_VT_CSTUBED"},
        {"the second-to-last of three selects the first afterwards", "s0:1 p0", "pool=A1,A3 rows=A2/-,-/- r=0 p=0",
         "stay ZRGM_VT_CSTUBED"},
        {"the last of three selects the first", "s0:2 p0", "pool=A1,A2 rows=A3/-,-/- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
        {"without a selected registrant nothing moves", "s0:-1 p0", "pool=A1,A2,A3 rows=-/-,-/- r=0 p=-1",
         "stay ZRGM_VT_CSTUBED"},
    };
    for (const Case& k : cases)
        check(c, k);
    // A side without registrants has no rows; its columns go empty.
    check(contest(12, {"a1", "a2"}), {"no side-2 registrants", "p0 p0", "pool= rows=A1/A2 r=0 p=-1", "send a1|a2||"});
    // Untouched since opening: a free row and the first registrant are selected, so placing is
    // possible, but the row has nothing to give back.
    T t = T::open(&c);
    EXPECT_TRUE(t.editable());
    EXPECT_EQ(t.title(), "Spring 『 ZRGM_VT_MGCAP 』");
    EXPECT_EQ(t.group(1).caption, "ZRGM_VT_VTCAP") << "the test dictionary has no placeholder";
    EXPECT_TRUE(t.canPlace(0));
    EXPECT_FALSE(t.canTakeBack(0));
}

TEST(CsmSeatTable, PersonalTwoSideSetTableAndViewOnly)
{
    TKQContestTestServices svc;
    TKQZRCsmCntClrInfo c = contest(12, {"a1", "a2", "b1", "b2"});
    // Statuses 0 and 1 both leave the table open to changes.
    c.zrcsmct_nowvtlist = {game("x~1", "a1", "a2", 0), game("x~1", "b1", "b2", 1)};
    // The table is compared with the stored pairings when OK is pressed, not tracked by moves. "t0
    // t0 p0 p0" ends as it began and stays, while a2 on red against a1 on blue counts as a change,
    // since the seats matter.
    const Case cases[] = {
        {"the current pairings, nobody to place", "", "pool= rows=A1/A2 r=0 p=-1", "stay ZRGM_VT_DBOREQL"},
        {"taken back and placed the other way round", "t0 t0 s0:1 p0 p0", "pool= rows=A2/A1 r=0 p=-1",
         "send a2|a1|b1|b2"},
        {"taken back and placed again unchanged", "t0 t0 p0 p0", "pool= rows=A1/A2 r=0 p=-1", "stay ZRGM_VT_DBOREQL"},
    };
    for (const Case& k : cases)
        check(c, k);
    // A game under way: the table can only be looked at.
    c.zrcsmct_nowvtlist[1].usvt_gmstus = 4;
    // The game under way belongs to side 2, yet group 0 refuses its moves too: one such game
    // freezes the whole table.
    check(c, {"view-only: moves and double-clicks do nothing", "t0 T0 R0", "pool= rows=A1/A2 r=0 p=-1",
              "stay ZRGM_VT_DBOREQL"});
    T t = T::open(&c);
    EXPECT_FALSE(t.editable());
    EXPECT_FALSE(t.canTakeBack(0));
}

TEST(CsmSeatTable, GroupTwoSideBoards)
{
    TKQContestTestServices svc;
    // a1 and b1 played (locked); a2 and b2 are paired in a game that can still be reset.
    TKQZRCsmCntClrInfo c = contest(13, {"a1", "a2", "a3", "a4", "b1", "b2", "b3"});
    c.zrcsmct_hisvtlist = {game("x~1", "a1", "b1", 5)};
    c.zrcsmct_nowvtlist = {game("x~2", "a2", "b2", 0)};
    // One column per side in board order, giving the first two rows of each side. Side A adds two
    // free boards for a3 and a4, side B one for b3.
    c.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"a1", "a2"}), TDbListStrPkg(QStringList{"b1", "b2"})};
    // OK sends one column per side, leaves locked boards out and closes the gaps. In the last case
    // A3 sits on the fourth board with free ones before it, so it meets B2 as "a3|b2". Both sides
    // need the same number of new boards, and at least one: with two more on side A it is three
    // against one, and the dialog stays.
    const Case cases[] = {
        {"stored order, then one free board per free registrant", "", "pool=A3,A4 rows=A1*,A2,-,- r=2 p=0",
         "stay ZRGM_VT_DBOREQL"},
        {"one more board each", "p0 p1", "pool=A4 rows=A1*,A2,A3,- r=3 p=0", "send a2,a3|b2,b3"},
        {"different numbers of boards", "p0 p0", "pool= rows=A1*,A2,A3,A4 r=3 p=-1", "stay ZRGM_VT_DBNTEQL"},
        {"a locked board is not taken back", "S0:0 t0 T0", "pool=A3,A4 rows=A1*,A2,-,- r=0 p=0",
         "stay ZRGM_VT_DBOREQL"},
        {"a paired board is", "S0:1 t0", "pool=A3,A4,A2 rows=A1*,-,-,- r=1 p=0", "stay ZRGM_VT_NVBEZRO"},
        {"free boards in the middle are skipped, registrants left over are no part", "S0:1 t0 S0:3 s0:0 p0",
         "pool=A4,A2 rows=A1*,-,-,A3 r=3 p=0", "send a3|b2"},
    };
    for (const Case& k : cases)
        check(c, k);
    // Every board of side B locked: nothing new to send.
    TKQZRCsmCntClrInfo locked = contest(13, {"a1", "a2", "b1"});
    locked.zrcsmct_hisvtlist = {game("x~1", "a1", "b1", 5)};
    locked.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"a1"}), TDbListStrPkg(QStringList{"b1"})};
    // Placing A2 gives side A one new board, but B1's locked board does not count, so side B has
    // none.
    check(locked, {"side B only locked", "p0", "pool= rows=A1*,A2 r=1 p=-1", "stay ZRGM_VT_NVBEZRO"});
    // Before play nobody is locked: every registrant waits to be placed.
    TKQZRCsmCntClrInfo open = contest(13, {"a1", "b1"});
    // Stage 2 comes before play, where the contest builder sets stage 3.
    open.zrcsmct_nowstage = 2;
    check(open, {"outside play", "p0", "pool= rows=A1 r=0 p=-1", "stay ZRGM_VT_NVBEZRO"});
    check(open, {"outside play, both placed", "p0 p1", "pool= rows=A1 r=0 p=-1", "send a1|b1"});
    // The console's view-only form.
    T t = T::open(&c);
    // Clears both selections as well, which is why the dump ends in -1 for each, and the place
    // call returns false even though registrants are waiting.
    t.setOnlyView();
    EXPECT_FALSE(t.place(0));
    EXPECT_FALSE(t.canPlace(0));
    EXPECT_EQ(dump(t, 0), "pool=A3,A4 rows=A1*,A2,-,- r=-1 p=-1");
}

TEST(CsmSeatTable, GroupRelayOrder)
{
    TKQContestTestServices svc;
    const TKQZRCsmCntClrInfo fresh = contest(14, {"a1", "a2", "b1", "b2", "c1", "c2"}, 3);
    // Each team has its own column with one seat per member, and the position in it is the playing
    // order. All members of all shown teams must be placed before OK gives "done"; placing only
    // team A leaves the other two waiting.
    const Case cases[] = {
        {"one free place per member", "", "pool=A1,A2 rows=-,- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
        {"every team placed", "p0 p0 p1 p1 p2 p2", "pool= rows=A1,A2 r=1 p=-1", "done a1,a2|b1,b2|c1,c2"},
        {"placed the other way round", "s0:1 p0 p0 p1 p1 p2 p2", "pool= rows=A2,A1 r=1 p=-1", "done a2,a1|b1,b2|c1,c2"},
        {"a place taken back leaves the row free", "p0 p0 S0:0 t0", "pool=A1 rows=-,A2 r=0 p=0",
         "stay ZRGM_VT_CSTUBED"},
    };
    for (const Case& k : cases)
        check(fresh, k);
    T t = T::open(&fresh);
    EXPECT_TRUE(t.group(2).shown);
    // The fourth group can still be asked for, but it is not shown.
    EXPECT_FALSE(t.group(3).shown) << "three teams: D hidden";
    EXPECT_FALSE(t.orderNote().isEmpty());

    // A set order: a1 and b1 played and stay at the head, apart.
    TKQZRCsmCntClrInfo set = contest(14, {"a1", "a2", "a3", "b1", "b2", "b3"});
    set.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"a1", "a2", "a3"}),
                              TDbListStrPkg(QStringList{"b1", "b2", "b3"})};
    // This history game moves a1 and b1 out of the editable rows into the played list, printed in
    // brackets.
    set.zrcsmct_hisvtlist = {game("x~1", "a1", "b1", 5)};
    // An unchanged order gives "cancel", where the two-side tables stay with a message. In the
    // last case A2 and A3 go back to the pool, A3 is placed first and A2 follows in the next row.
    // The result starts with the played a1, whereas the boards of the group two-side contest leave
    // locked players out.
    const Case setCases[] = {
        {"the order as stored", "", "pool= rows=(A1),A2,A3 r=0 p=-1", "cancel"},
        {"taken back and placed again: unchanged closes quietly", "t0 p0", "pool= rows=(A1),A2,A3 r=1 p=-1", "cancel"},
        {"a new order keeps who played at the head", "t0 S0:1 t0 S0:0 s0:1 p0 p0", "pool= rows=(A1),A3,A2 r=1 p=-1",
         "done a1,a3,a2|b1,b2,b3"},
    };
    for (const Case& k : setCases)
        check(set, k);
    // One member has played, so the first editable row is number 2.
    EXPECT_EQ(T::open(&set).group(0).firstNumber(), 2) << "the editable rows go on after the played";
}

TEST(CsmSeatTable, MultiRoundSeats)
{
    TKQContestTestServices svc;
    const TKQZRCsmCntClrInfo c = contest(15, {"p1", "p2", "p3"});
    // No sides here, so all registrants share group 0 and OK sends two columns, red and blue.
    // Naming a seat overrides the usual red-first order: "b0 r0" puts P1 on blue and P2 on red,
    // and the full row then passes the selection on. A taken seat refuses a second player even if
    // the other seat of the row is free.
    const Case cases[] = {
        {"opening", "", "pool=P1,P2,P3 rows=-/-,-/- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
        {"blue first, then red: the next row", "b0 r0", "pool=P3 rows=P2/P1,-/- r=1 p=0", "stay ZRGM_VT_CSTUBED"},
        {"blue of a row whose blue is taken does nothing", "b0 b0", "pool=P2,P3 rows=-/P1,-/- r=0 p=0",
         "stay ZRGM_VT_CSTUBED"},
        {"the odd seat stays free and goes empty", "p0 p0 p0", "pool= rows=P1/P2,P3/- r=1 p=-1", "send p1,p3|p2,"},
        {"the blue button takes blue", "p0 p0 S0:0 B0", "pool=P3,P2 rows=P1/-,-/- r=0 p=0", "stay ZRGM_VT_CSTUBED"},
    };
    for (const Case& k : cases)
        check(c, k);

    // A set table from the stored columns, the longer one giving the rows.
    TKQZRCsmCntClrInfo set = contest(15, {"p1", "p2", "p3", "x"});
    set.zrcsmct_nowvtlist = {game("x~1", "p1", "p3", 0)};
    // Columns of two and one give two rows, the second with its blue seat free. The registrant p2
    // is in neither column, and the pool still opens empty.
    set.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"p1", "x"}), TDbListStrPkg(QStringList{"p3"})};
    // An unchanged table is sent again here, unlike the two-side tables, which stay open.
    const Case setCases[] = {
        {"missing seats are free", "", "pool= rows=P1/P3,X/- r=0 p=-1", "send p1,x|p3,"},
        {"a one-letter nickname is not taken back by a double-click", "S0:1 T0", "pool= rows=P1/P3,X/- r=1 p=-1",
         "send p1,x|p3,"},
        {"but by its button", "S0:1 R0", "pool=X rows=P1/P3,-/- r=1 p=0", "stay ZRGM_VT_CSTUBED"},
    };
    for (const Case& k : setCases)
        check(set, k);
    T one = T::open(&set);
    run(one, "S0:1 R0 S0:0 T0 T0");
    EXPECT_FALSE(one.hasDataToExport()) << "a one-letter nickname is no data to export";

    // A game under way: only looking.
    set.zrcsmct_nowvtlist[0].usvt_gmstus = 4;
    T view = T::open(&set);
    EXPECT_FALSE(view.editable());
    EXPECT_FALSE(view.canTakeBack(0, 0));
    // The button and the double-click take separate paths, so both are tried on the frozen table.
    EXPECT_FALSE(view.takeBack(0, 0));
    EXPECT_FALSE(view.takeBack(0, -1, true));
}

TEST(CsmSeatTable, OtherTypesAndNoRecord)
{
    TKQContestTestServices svc;
    // A missing record gives a table that reports itself invalid, and so does a contest type
    // without a pairing table.
    EXPECT_FALSE(T::open(nullptr).valid());
    const TKQZRCsmCntClrInfo series = contest(11, {"a1", "b1"});
    EXPECT_FALSE(T::open(&series).valid());
    // OK on an invalid table closes without sending anything.
    EXPECT_EQ(okOf(T::open(&series)), "cancel");
    // The record replaced while the editor is open (an answer came): the table goes on.
    auto rec = std::make_unique<TKQZRCsmCntClrInfo>(contest(15, {"p1", "p2"}));
    T t = T::open(rec.get());
    // Destroys the record the table was opened from. The moves and OK afterwards still read the
    // registrants, so the table must keep its own copy and not point into the caller's record.
    rec.reset();
    run(t, "p0 p0");
    EXPECT_EQ(okOf(t), "send p1|p2");
}

TEST(CsmSeatTable, Exports)
{
    TKQContestTestServices svc({{"CAP_MSIMGNONE", "none"}});
    TKQZRCsmCntClrInfo c = contest(12, {"a1", "a2", "a3", "b1", "b2"});
    T t = T::open(&c);
    // Side 1 becomes A1/A2 and A3 alone, side 2 B1/B2, so the exports see both a full row and a
    // half-empty one.
    run(t, "p0 p0 p0 p1 p1");
    const TKQZRCsmTxtExport text = t.exportText();
    ASSERT_EQ(text.blocks.size(), 2);
    // Each line holds row number, red and blue, divided by tabs. The free seat keeps its tab, so
    // the line for A3 still has three fields.
    EXPECT_EQ(text.blocks[0].str_list, QStringList({"1\tA1\tA2", "2\tA3\t"}));
    EXPECT_EQ(text.blocks[1].str_list, QStringList({"1\tB1\tB2"}));
    const TKQZRCsmXlsExport sheet = t.exportSheet();
    // Two blocks of number, red and blue around a narrow gap: columns 0 to 2 for side 1, 3 for the
    // gap and 4 to 6 for side 2. Column 5 is therefore red of side 2, which holds B1.
    EXPECT_EQ(sheet.widths, QList<int>({3, 14, 14, 2, 3, 14, 14}));
    ASSERT_EQ(sheet.columns.size(), 7);
    EXPECT_EQ(sheet.columns[5].str_list, QStringList({"B1"}));
    ASSERT_EQ(sheet.merges.size(), 2);
    EXPECT_EQ(sheet.merges[1].clm_1, 5);

    // Multi-round: a free seat reads "none" in the text.
    const TKQZRCsmCntClrInfo prt = contest(15, {"p1", "p2", "p3"});
    T m = T::open(&prt);
    // Three registrants wait in the pool, but no seat is taken yet, and only seats count as data.
    EXPECT_FALSE(m.hasDataToExport());
    run(m, "p0 p0 p0");
    EXPECT_EQ(m.exportText().blocks[0].str_list, QStringList({"1\tP1\tP2", "2\tP3\t【none】"}));

    // The file name holds the contest name another user typed: made safe.
    c.zrcsmct_name = QStringLiteral("../x:y*");
    // Opened anew so that the table takes up the changed name.
    T named = T::open(&c);
    QString offered;
    TKQZRCsmExport::TAsk ask;
    // The callbacks stand in for the dialogs. The chooser notes the path it is offered, which is
    // all this part looks at, and returns no choice.
    ask.chooseFile = [&](const QString& path, bool) {
        offered = path;
        return QString();
    };
    ask.confirmReplace = [](const QString&) { return false; };
    ask.tell = [](const QString&) {};
    named.runExport(false, QStringLiteral("/tmp/folder"), ask);
    EXPECT_TRUE(offered.startsWith("/tmp/folder/")) << offered.toStdString();
    // "/tmp/folder/" is 12 characters long, so this looks at the file name alone and leaves out
    // the folder's own slashes.
    EXPECT_FALSE(offered.mid(12).contains(QLatin1Char('/'))) << offered.toStdString();
    EXPECT_FALSE(offered.contains(QLatin1Char(':'))) << offered.toStdString();
}

TEST(CsmSeatTable, RelayTeamMoves)
{
    TKQContestTestServices svc({{"ZRCSMCT_MNG_MUSJT", "%1% backs %2%"}});
    using R = TKQZRCsmSideRules;
    // All team numbers from 1 to the second argument except the current team, in rising order.
    EXPECT_EQ(R::destinations(1, 4), QList<qint32>({2, 3, 4}));
    EXPECT_EQ(R::destinations(3, 4), QList<qint32>({1, 2, 4}));
    EXPECT_EQ(R::destinations(2, 3), QList<qint32>({1, 3}));
    TKQZRCsmCntClrInfo c = contest(14, {"a1", "b1", "c1"}, 3);
    c.zrcsmct_nowstage = 2;
    c.zrcsmct_pmtjnvnt = true;
    // The entry ties a1's payment of 100 to team 2, though a1 is registered on side 1. That makes
    // team 2 the one destination open to a1.
    c.zrcsmct_ijtlist = {{"a1", "A1", 100, "2"}};
    struct Move
    {
        const char* what;
        qint32 from, to;
        QStringList ids;
        R::TMove::TKind kind;
    } moves[] = {
        {"to the team the money backs", 1, 2, {"a1"}, R::TMove::Send},
        {"to another team", 1, 3, {"a1"}, R::TMove::Refused},
        {"nobody chosen", 1, 3, {}, R::TMove::Nothing},
        {"a registrant without money", 3, 1, {"c1"}, R::TMove::Send},
    };
    for (const Move& m : moves) {
        const R::TMove r = R::teamMove(&c, m.from, m.to, m.ids);
        EXPECT_EQ(r.kind, m.kind) << m.what;
        // From and to are checked for a move that is sent; the other outcomes are judged by kind
        // alone.
        if (r.kind == R::TMove::Send) {
            EXPECT_EQ(r.from, m.from) << m.what;
            EXPECT_EQ(r.to, m.to) << m.what;
        }
    }
    // Without a record the answer is its own kind, so a caller can tell lost data from a refused
    // move.
    EXPECT_EQ(R::teamMove(nullptr, 1, 2, {"a1"}).kind, R::TMove::LostData);
}
