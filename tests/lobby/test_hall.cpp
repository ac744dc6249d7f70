// The hall without the main window: lists filled from received messages, the rows'
// places and orders, the friends' states, chat lines, and hostile names.
#include "CKQLobbyTestKit.h"
#include "lobby/CDialogIptPwdToRm.h"
#include "lobby/CDialogRecShortMsg.h"
#include "core/CKQTextLimits.h"
#include "lobby/CFrameHall.h"
#include "support/KQShot.h"

#include <set>
#include <QAbstractItemModelTester>
#include <map>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QRandomGenerator>
#include <QTimer>
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {
// The members are built in the order they are declared and destroyed in reverse. The language
// texts and the host are therefore there before the hall takes the host, and they outlast it. A
// reordering would leave the hall with a host that is not yet built.
class HallTest : public ::testing::Test
{
protected:
    HallTest() : hall(host) {}

    // The rooms in the braces and the list end with this call, while the tests read the records
    // afterwards. The hall must therefore hold records of its own and not point to the ones passed
    // in.
    void addRooms(std::initializer_list<TKQGoRoomInfo> rooms)
    {
        TKQGoRoomListManager list;
        for (const TKQGoRoomInfo& r : rooms)
            list.add_room(&r);
        hall.roomAll_Add(list);
    }
    // The type chooses the list: 1 is the online users, 2 the blocked ones and 3 the friends. As
    // with the rooms, the list passed in is gone when this returns.
    void addUsers(qint32 type, std::initializer_list<TKQGoUserInfo> users)
    {
        TKQGoUserListManager list;
        for (const TKQGoUserInfo& u : users)
            list.add_user(&u);
        hall.user_Add(type, list);
    }
    // The order is read from the rows of the model, as a view would show it, and not from the
    // hall's records.
    QList<qint32> roomOrder(TKQHallRoomModel::Kind kind) const
    {
        QList<qint32> out;
        const auto* m = hall.roomModel(kind);
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->roomAt(i)->room_num;
        return out;
    }
    QStringList userOrder(TKQHallUserModel::Kind kind) const
    {
        QStringList out;
        const auto* m = hall.userModel(kind);
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->userAt(i)->user_id;
        return out;
    }

    // One preset phrase has a text; the others are empty.
    TKQLobbyServices services{QStringLiteral("[CHAT]\nCHAT_1_1=Hello all\n")};
    TKQLobbyHost host;
    TFrameHall hall;
};
} // namespace

TEST_F(HallTest, RoomListFillsTheViewsByGameAndKeepsVirtualRoomsApart)
{
    // The second number is the room type and the third the game. Rooms 1 and 4 are Go, 2 and 3 the
    // two chess games; 5 is virtual by type 9, and 6 the lottery room by type 21. All rooms thus
    // shows five rows, without the virtual one, and Go shows two, without the lottery.
    addRooms({kqRoom(1, 3, 0), kqRoom(2, 3, 1), kqRoom(3, 3, 2), kqRoom(4, 3, 0), kqRoom(5, 9, 0), kqRoom(6, 21, 0)});
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::All)->rowCount(), 5);
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::Go)->rowCount(), 2);
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::CChs)->rowCount(), 1);
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::IChs)->rowCount(), 1);
    EXPECT_EQ(roomOrder(TKQHallRoomModel::VR), QList<qint32>{5});
    // The virtual room is found although no room view but its own shows it.
    ASSERT_NE(hall.get_RoomInfo_InAll(5), nullptr);
    EXPECT_FALSE(hall.roomModel(TKQHallRoomModel::All)->hasRow(5));
    // The lottery room heads the all-rooms view and is in no per-game view.
    EXPECT_EQ(roomOrder(TKQHallRoomModel::All).front(), 6);
    EXPECT_FALSE(hall.roomModel(TKQHallRoomModel::Go)->hasRow(6));
    // The full list leaves the sort on the black level column, descending.
    EXPECT_EQ(hall.sort.Comp_Sort, 5);
    EXPECT_FALSE(hall.sort.Sort_FQ);

    // An update of the lottery room reaches its one row; a removal takes every row.
    TKQGoRoomInfo upd = kqRoom(6, 21, 0);
    upd.room_users = 9;
    // The room is already held, so the same call that adds a room must bring the new values to the
    // existing record. The count of all rooms below would show a second row.
    hall.roomAll_Add(&upd, true);
    EXPECT_EQ(hall.get_RoomInfo_InAll(6)->room_users, 9);
    hall.roomAll_Delete(1);
    hall.roomAll_Delete(5);
    hall.roomAll_Delete(77); // not held: nothing
    EXPECT_EQ(hall.get_RoomInfo_InAll(1), nullptr);
    EXPECT_FALSE(hall.roomModel(TKQHallRoomModel::Go)->hasRow(1));
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::VR)->rowCount(), 0);
    // An empty list changes nothing.
    hall.roomAll_Add(TKQGoRoomListManager());
    // Of the six rooms, 1 and 5 were removed and 5 was not in this view, so rooms 2, 3, 4 and 6
    // remain.
    EXPECT_EQ(hall.roomModel(TKQHallRoomModel::All)->rowCount(), 4);
}

TEST_F(HallTest, NewRoomsLandWhereTheirTypePutsThem)
{
    for (int n = 1; n <= 3; ++n) {
        TKQGoRoomInfo r = kqRoom(n, 3);
        hall.roomAll_Add(&r, false);
    }
    TKQGoRoomInfo broadcast = kqRoom(10, 2);
    hall.roomAll_Add(&broadcast, false);
    // The same new broadcast room takes different places: one before the last row among all rooms,
    // but the front of the Go view. The lottery room that follows goes to the front among all
    // rooms.
    EXPECT_EQ(roomOrder(TKQHallRoomModel::All), (QList<qint32>{1, 2, 10, 3}));
    EXPECT_EQ(roomOrder(TKQHallRoomModel::Go), (QList<qint32>{10, 1, 2, 3}));
    TKQGoRoomInfo lottery = kqRoom(20, 22);
    hall.roomAll_Add(&lottery, false);
    EXPECT_EQ(roomOrder(TKQHallRoomModel::All).front(), 20);
}

TEST_F(HallTest, RoomOrdersPutSpecialRoomsFirstAndAreTotal)
{
    struct Case
    {
        const char* what;
        TKQGoRoomInfo a, b;
        int column;
        int expected; // sign of the comparison
    };
    // The room is the own one through its white player's nickname, which equals the name handed to
    // the comparison below.
    TKQGoRoomInfo own = kqRoom(50, 3);
    own.room_wtnickname = QStringLiteral("Me");
    TKQGoRoomInfo lowLevel = kqRoom(60, 3), highLevel = kqRoom(61, 3);
    lowLevel.room_bklevel = QStringLiteral("3");
    highLevel.room_bklevel = QStringLiteral("12");
    TKQGoRoomInfo notNumber = kqRoom(62, 3);
    notNumber.room_bklevel = QStringLiteral("x");
    // The class of a room decides before the column does. Types 2 and 5 are both broadcasts, and
    // state 2 puts one ahead. Inside a class the column counts: levels 3 and 12 compare as
    // numbers, so descending puts 12 first, where text would put "3" first. What is still equal
    // goes by room number, and upwards even in a descending sort.
    const Case cases[] = {
        {"lottery before reward", kqRoom(1, 21), kqRoom(2, 22), 0, -1},
        {"reward before web broadcast", kqRoom(1, 22), kqRoom(2, 24), 0, -1},
        {"web broadcast before broadcast", kqRoom(9, 24), kqRoom(2, 2), 0, -1},
        {"broadcast on air before other broadcast", kqRoom(1, 5, 0, 1), kqRoom(2, 2, 0, 2), 0, 1},
        {"broadcast before game broadcast", kqRoom(1, 2), kqRoom(2, 23), 0, -1},
        {"lesson before game", kqRoom(9, 1), kqRoom(2, 3), 0, -1},
        {"own game before other game", own, kqRoom(2, 3), 0, -1},
        {"two lottery rooms by number", kqRoom(1, 21), kqRoom(2, 21), 5, -1},
        {"levels as numbers, descending", lowLevel, highLevel, 5, 1},
        {"a level that is no number counts 0", notNumber, lowLevel, 5, 1},
        {"equal columns by number", kqRoom(7, 3), kqRoom(8, 3), 4, -1},
    };
    for (const Case& c : cases) {
        const int ab = KQHallCompareRoomsAll(c.a, c.b, QStringLiteral("Me"), c.column, false);
        const int ba = KQHallCompareRoomsAll(c.b, c.a, QStringLiteral("Me"), c.column, false);
        EXPECT_EQ(ab < 0 ? -1 : (ab > 0 ? 1 : 0), c.expected) << c.what;
        // Swapping the two rooms must swap the answer. Sorting with a comparison that calls both
        // rooms smaller is undefined in C++.
        EXPECT_EQ(ab<0, ba> 0) << c.what << " (antisymmetry)";
    }
    // Per-game views: lottery and reward rooms share the top; no own-room rule.
    EXPECT_LT(KQHallCompareRoomsGame(kqRoom(5, 22), kqRoom(6, 21), 0, true), 0);
    EXPECT_GT(KQHallCompareRoomsGame(own, kqRoom(2, 3), 0, true), 0);

    // Any set of rooms sorts to the same order whatever order it came in.
    QList<TKQGoRoomInfo> rooms;
    // The seed is a constant, so each run tries the same rooms and a failure can be repeated.
    QRandomGenerator rnd(7);
    const int types[] = {1, 2, 3, 4, 5, 11, 21, 22, 23, 24};
    for (int i = 0; i < 60; ++i) {
        TKQGoRoomInfo r = kqRoom(i + 1, types[rnd.bounded(10)], 0, rnd.bounded(1, 4));
        r.room_bklevel = QString::number(rnd.bounded(5));
        rooms << r;
    }
    // The pairs include each room against itself, where the two sides agree only if the comparison
    // gives 0. The column and direction are constant, and the few level values make many ties that
    // the room number has to settle.
    for (const auto& a : rooms)
        for (const auto& b : rooms)
            ASSERT_EQ(KQHallCompareRoomsAll(a, b, QString(), 5, true) < 0,
                      KQHallCompareRoomsAll(b, a, QString(), 5, true) > 0);
}

// A room view sorted by any column, either way, shows the order its comparison gives
// (the rooms' own user games, classes, levels that are no numbers and ties included).
TEST(HallRoomSort, EveryViewAndColumnSortsAsItsComparison)
{
    QRandomGenerator rnd(11);
    const int types[] = {1, 2, 3, 4, 5, 11, 21, 22, 23, 24};
    const QString levels[] = {QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("x"), QString(),
                              QStringLiteral("7")};
    std::vector<TKQGoRoomInfo> rooms;
    for (int i = 0; i < 120; ++i) {
        TKQGoRoomInfo r = kqRoom(i + 1, types[rnd.bounded(10)], rnd.bounded(3), rnd.bounded(1, 6));
        r.room_users = rnd.bounded(4);
        // Few different values are used on purpose: most columns then have ties, and the empty and
        // "x" levels have to find a place among the numbers.
        r.room_bklevel = levels[rnd.bounded(5)];
        r.room_wtlevel = levels[rnd.bounded(5)];
        r.room_bknickname = rnd.bounded(6) == 0 ? QStringLiteral("Me") : QStringLiteral("b%1").arg(i % 9);
        r.room_wtnickname = QStringLiteral("w%1").arg(i % 5);
        r.room_status_showstr = QStringLiteral("s%1").arg(rnd.bounded(3));
        r.room_msg = QStringLiteral("m%1").arg(rnd.bounded(4));
        rooms.push_back(r);
    }
    struct TView
    {
        TKQHallRoomModel::Kind kind;
        int columns;
    };
    const TView views[] = {{TKQHallRoomModel::All, 10}, {TKQHallRoomModel::Go, 9}, {TKQHallRoomModel::VR, 10}};
    for (const TView& v : views) {
        // With an empty own name the loop also covers a user without a nickname, for whom the rule
        // for own rooms should make no difference to the match.
        for (const QString& ownNick : {QStringLiteral("Me"), QString()}) {
            for (int column = 0; column <= v.columns; ++column) {
                for (const bool ascending : {true, false}) {
                    // A new model for each combination starts from the same order of rows, so no
                    // result leans on the sort before it.
                    TKQHallRoomModel model(v.kind);
                    // The rows refer to the records in this vector. It stopped growing before the
                    // first model was filled, so the addresses stay good.
                    for (TKQGoRoomInfo& r : rooms)
                        model.add_RoomRow(&r);
                    TKQHallSortState sort;
                    sort.Comp_Sort = column;
                    sort.Sort_FQ = ascending;
                    model.sortRows(sort, ownNick);
                    std::vector<const TKQGoRoomInfo*> want;
                    for (const TKQGoRoomInfo& r : rooms)
                        want.push_back(&r);
                    // std::sort keeps no order among equal elements. The expected order is unique
                    // only because the comparison falls back to the room number and does not call
                    // two different rooms equal.
                    std::sort(want.begin(), want.end(), [&](const TKQGoRoomInfo* a, const TKQGoRoomInfo* b) {
                        return (v.kind == TKQHallRoomModel::Go
                                    ? KQHallCompareRoomsGame(*a, *b, column, ascending)
                                    : KQHallCompareRoomsAll(*a, *b, ownNick, column, ascending)) < 0;
                    });
                    QList<qint32> got, wanted;
                    for (int i = 0; i < model.rowCount(); ++i)
                        got << model.roomAt(i)->room_num;
                    for (const TKQGoRoomInfo* r : want)
                        wanted << r->room_num;
                    ASSERT_EQ(got, wanted) << "view " << v.kind << " column " << column << (ascending ? " up" : " down")
                                           << " own " << ownNick.toStdString();
                }
            }
        }
    }
}

TEST_F(HallTest, UserListPutsTheOwnUserFirstAndSortsManagersAndProfessionalsAhead)
{
    TKQGoUserInfo mng = kqUser(QStringLiteral("m1"), QStringLiteral("Boss"), 3);
    // This type text makes the user a manager, which is why level 3 still comes ahead of the
    // professional of level 30.
    mng.user_typestr = QStringLiteral("000010");
    TKQGoUserInfo pro = kqUser(QStringLiteral("p1"), QStringLiteral("Pro"), 30);
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me"), 5),
                 kqUser(QStringLiteral("a"), QStringLiteral("A"), 12),
                 kqUser(QStringLiteral("b"), QStringLiteral("B"), 20), mng, pro});
    // The own record is the host's, not a copy in the list.
    EXPECT_EQ(hall.get_UserInfo_InAll(QStringLiteral("me")), &host.own);
    EXPECT_EQ(host.own.user_level, 5);
    hall.doUsListSort_IniLog();
    EXPECT_EQ(userOrder(TKQHallUserModel::All), (QStringList{"me", "m1", "p1", "b", "a"}));
    // Sorting by the Go level ascending keeps the ranks.
    hall.userColumnClick(TKQHallUserModel::All, 2);
    EXPECT_TRUE(hall.sort.Sort_FQ);
    EXPECT_EQ(userOrder(TKQHallUserModel::All), (QStringList{"me", "m1", "p1", "a", "b"}));
    // One user logs in, one changes, one leaves.
    TKQGoUserInfo c = kqUser(QStringLiteral("c"), QStringLiteral("C"));
    hall.user_Add(1, &c, true);
    TKQGoUserInfo a2 = kqUser(QStringLiteral("a"), QStringLiteral("A"), 12, 3);
    hall.user_Add(1, &a2, true);
    hall.user_Delete(1, QStringLiteral("b"));
    EXPECT_EQ(hall.get_UserInfo_InAll(QStringLiteral("a"))->user_act, 3);
    // One user came, one changed in place and one left, so the count is five as before.
    EXPECT_EQ(hall.userModel(TKQHallUserModel::All)->rowCount(), 5);
    EXPECT_EQ(hall.get_UserInfo_InAll(QStringLiteral("b")), nullptr);
    // The own nickname under another id updates the own record.
    TKQGoUserInfo meAgain = kqUser(QStringLiteral("me.2"), QStringLiteral("Me"), 9);
    hall.user_Add(1, &meAgain, true);
    EXPECT_EQ(host.own.user_level, 9);
    EXPECT_EQ(hall.userModel(TKQHallUserModel::All)->rowCount(), 5);
}

// The list of users comes in its order, and the login's end orders the users again only
// when something moved them since: whatever came between, the rows end as in a hall that
// got the last state in one list.
TEST(HallUsersOrdered, TheLoginsEndOrdersWhateverChangedSinceTheList)
{
    struct TChange
    {
        const char* name;
        std::function<void(TFrameHall&, TKQLobbyHost&)> after; // between the list and the login's end
        QStringList want;                                      // the all-users view then
    };
    // The user is captured by value, since the function runs later, when the temporary it was made
    // from is gone.
    const auto comes = [](const TKQGoUserInfo& u) {
        return [u](TFrameHall& h, TKQLobbyHost&) { h.user_Add(1, &u, true); };
    };
    TKQGoUserInfo grouped = kqUser(QStringLiteral("c"), QStringLiteral("C"), 12);
    grouped.user_orgid = 500;
    // The levels in the list are a 8, b 20, c 12 and d 2, which gives b, c, a, d after the own
    // user. A new e of 15 falls between b and c. When d comes again with 30 he is a professional
    // and goes to the front, while f with 1 goes to the end.
    const TChange changes[] = {
        {"nothing", [](TFrameHall&, TKQLobbyHost&) {}, {"me", "b", "c", "a", "d"}},
        {"a user's level changes (his row stays where it was)",
         comes(kqUser(QStringLiteral("a"), QStringLiteral("A"), 25)),
         {"me", "a", "b", "c", "d"}},
        {"a user comes", comes(kqUser(QStringLiteral("e"), QStringLiteral("E"), 15)), {"me", "b", "e", "c", "a", "d"}},
        {"a user leaves",
         [](TFrameHall& h, TKQLobbyHost&) { h.user_Delete(1, QStringLiteral("c")); },
         {"me", "b", "a", "d"}},
        {"users come together",
         [](TFrameHall& h, TKQLobbyHost&) {
             std::vector<std::unique_ptr<TKQGoUserInfo>> users;
             users.push_back(std::make_unique<TKQGoUserInfo>(kqUser(QStringLiteral("d"), QStringLiteral("D"), 30)));
             users.push_back(std::make_unique<TKQGoUserInfo>(kqUser(QStringLiteral("f"), QStringLiteral("F"), 1)));
             h.user_AddOnline(users);
         },
         {"me", "d", "b", "c", "a", "f"}},
        {"the column sorted by changes",
         [](TFrameHall& h, TKQLobbyHost&) { h.sort.UsComp_Sort = 0; },
         {"me", "a", "b", "c", "d"}},
        {"the own user joins a group (its members first by nickname)",
         [](TFrameHall& h, TKQLobbyHost& host) {
             h.sort.UsComp_Sort = 1;
             host.own.user_orgid = 500;
         },
         {"me", "c", "a", "b", "d"}},
    };
    for (const TChange& c : changes) {
        // Every change gets a hall of its own, as one that had been ordered before would no longer
        // be in the state right after a login list.
        TKQLobbyServices services;
        TKQLobbyHost host;
        TFrameHall hall(host);
        TKQGoUserListManager list;
        for (const TKQGoUserInfo& u :
             {kqUser(QStringLiteral("me"), QStringLiteral("Me"), 5),
              kqUser(QStringLiteral("a"), QStringLiteral("A"), 8), kqUser(QStringLiteral("b"), QStringLiteral("B"), 20),
              grouped, kqUser(QStringLiteral("d"), QStringLiteral("D"), 2)})
            list.add_user(&u);
        hall.user_Add(1, list);
        c.after(hall, host);
        hall.doUsListSort_IniLog();
        QStringList got;
        const TKQHallUserModel* m = hall.userModel(TKQHallUserModel::All);
        for (int i = 0; i < m->rowCount(); ++i)
            got << m->userAt(i)->user_id;
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(HallTest, UserOrdersAsTable)
{
    TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"));
    own.user_orgid = 450;
    auto withOrg = [](const char* id, qint32 org, qint32 country) {
        TKQGoUserInfo u = kqUser(QString::fromLatin1(id), QString::fromLatin1(id));
        u.user_orgid = org;
        u.user_countryid = country;
        return u;
    };
    // The users in these rows test the ranks one against the next. The contest manager comes from
    // the type text and the professional from a Chinese chess level of 19, while a Go level of 27
    // is still an ordinary one.
    TKQGoUserInfo cntMng = kqUser(QStringLiteral("cm"), QStringLiteral("cm"));
    cntMng.user_typestr = QStringLiteral("000001");
    TKQGoUserInfo proCc = kqUser(QStringLiteral("pc"), QStringLiteral("pc"));
    proCc.us_cchs_level = 19;
    struct Case
    {
        const char* what;
        TKQGoUserInfo a, b;
        int column;
        bool ascending;
        int expected;
    };
    // On the name column group 450 wins because it is the own user's; without a shared group the
    // smaller number leads, so country 12 comes before 86. The last row sorts downwards and still
    // puts p before q, because the id fallback does not follow the direction.
    const Case cases[] = {
        {"contest manager first", cntMng, proCc, 2, true, -1},
        {"professional before others", proCc, kqUser("x", "x", 27), 2, true, -1},
        {"own group first on the name column", withOrg("g", 450, 0), withOrg("h", 401, 0), 1, true, -1},
        {"then group or country number", withOrg("g", 0, 86), withOrg("h", 0, 12), 1, true, 1},
        {"state, descending", kqUser("p", "p", 1, 3), kqUser("q", "q", 1, 1), 5, false, -1},
        {"other columns by id", kqUser("p", "p"), kqUser("q", "q"), 0, false, -1},
    };
    for (const Case& c : cases) {
        const int ab = KQHallCompareUsers(c.a, c.b, &own, c.column, c.ascending);
        EXPECT_EQ(ab < 0 ? -1 : (ab > 0 ? 1 : 0), c.expected) << c.what;
        // The reversed call has to give the opposite sign, for the same reason as with the rooms:
        // the sort relies on it.
        EXPECT_EQ(ab<0, KQHallCompareUsers(c.b, c.a, &own, c.column, c.ascending)> 0) << c.what;
    }
}

// The view's sort gives the order of KQHallCompareUsers on every column and in both
// directions, ids sharing their starts and levels alike included.
namespace {
// The users in the order of their comparison.
std::vector<const TKQGoUserInfo*> usersByComparison(const std::vector<TKQGoUserInfo>& users, const TKQGoUserInfo& own,
                                                    int column, bool ascending)
{
    // The result points into the caller's vector, which must not grow or go away while the order
    // is in use.
    std::vector<const TKQGoUserInfo*> out;
    for (const TKQGoUserInfo& u : users)
        out.push_back(&u);
    std::sort(out.begin(), out.end(), [&](const TKQGoUserInfo* a, const TKQGoUserInfo* b) {
        return KQHallCompareUsers(*a, *b, &own, column, ascending) < 0;
    });
    return out;
}
} // namespace

// A full list's rows put in the view in the order worked out ahead end as the view ends
// when it sorts them itself with the own user's row taken out and put back, and the order
// is taken only for the sort and the own user it was worked out for.
TEST_F(HallTest, UsersOrderedAheadEndAsTheViewSortsThem)
{
    std::vector<TKQGoUserInfo> users;
    // The levels run through (i * 7) % 30, so users 4 and 34 get 28 and user 17 gets 29: the long
    // list holds professionals of its own, while the first four users, with 0, 7, 14 and 21, hold
    // none.
    for (int i = 0; i < 40; ++i)
        users.push_back(kqUser(QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("U %1").arg(i),
                               (i * 7) % 30, 1 + i % 3));
    const TKQHallSortState sort{1, 2, true};
    struct TOwnCase
    {
        const char* name;
        qint32 level;   // above 27 a professional, whose row is second
        size_t players; // besides the own user
    };
    // Four players are just enough for an order to be worked out, as the three below give none.
    // The short case thus covers the smallest list tried here that has one, together with a
    // professional as own user.
    for (const TOwnCase& c : {TOwnCase{"an own user who plays", 9, 40}, TOwnCase{"a professional", 28, 40},
                              TOwnCase{"a professional in a short list", 28, 4}}) {
        TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"), c.level);
        TKQGoUserListManager list;
        for (size_t i = 0; i < c.players; ++i)
            list.add_user(&users[i]);
        // The own user is handed over as a shared constant copy, so the work does not depend on a
        // record that may change meanwhile.
        const std::unique_ptr<TKQHallUsersAhead> ahead =
            KQHallUsersInOrder(list, sort, std::make_shared<const TKQGoUserInfo>(own));
        ASSERT_TRUE(ahead) << c.name;
        EXPECT_TRUE(ahead->ownKeys.empty()) << c.name;
        TKQHallUserModel sorted(TKQHallUserModel::All, {}), put(TKQHallUserModel::All, {});
        sorted.add_UserRow(&own, true);
        for (size_t i = 0; i < c.players; ++i)
            sorted.add_UserRow(list.get_user(users[i].user_id), false);
        // The own row is taken out so that the sort does not move it among the others, and then
        // added again by the same call that placed it first. The model filled in one go has to end
        // with the same rows.
        sorted.del_UserRow(own.user_id);
        sorted.sortRows(sort, &own);
        sorted.add_UserRow(&own, true);
        put.add_UserRow(list.get_user(users[0].user_id), false); // rows there before go
        put.set_UserRowsInOrder(ahead->rows, &own);
        ASSERT_EQ(put.rowCount(), sorted.rowCount()) << c.name;
        for (int row = 0; row < put.rowCount(); ++row) {
            // Both models were filled from the same list, so even the record addresses must agree,
            // not just the ids.
            EXPECT_EQ(put.userAt(row), sorted.userAt(row)) << c.name << " row " << row;
            EXPECT_EQ(put.rowOf(put.userAt(row)->user_id), row) << c.name << " row " << row;
        }
    }
    // Three rows besides the own user's keep the order they came in.
    TKQGoUserListManager few;
    for (int i = 0; i < 3; ++i)
        few.add_user(&users[size_t(i)]);
    EXPECT_FALSE(KQHallUsersInOrder(few, sort, std::make_shared<const TKQGoUserInfo>(users[9])));

    // What the order depends on.
    TKQGoUserListManager list;
    for (const TKQGoUserInfo& u : users)
        list.add_user(&u);
    TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"));
    const std::unique_ptr<TKQHallUsersAhead> ahead =
        KQHallUsersInOrder(list, sort, std::make_shared<const TKQGoUserInfo>(own));
    ASSERT_TRUE(ahead);
    struct TFitCase
    {
        const char* name;
        std::function<void(TKQHallSortState&, TKQGoUserInfo&)> change;
        bool fits;
    };
    // Only what the comparison reads may make the order unusable. The own user's level and the
    // column of the room views do not matter to the other users' rows. His group, on the other
    // hand, decides who comes first on the name column, and his id and nickname tell which row is
    // his own.
    const TFitCase fitCases[] = {
        {"as it was", [](TKQHallSortState&, TKQGoUserInfo&) {}, true},
        {"another room column", [](TKQHallSortState& s, TKQGoUserInfo&) { s.Comp_Sort = 4; }, true},
        {"the own user's level", [](TKQHallSortState&, TKQGoUserInfo& o) { o.user_level = 20; }, true},
        {"another column", [](TKQHallSortState& s, TKQGoUserInfo&) { s.UsComp_Sort = 3; }, false},
        {"the other direction", [](TKQHallSortState& s, TKQGoUserInfo&) { s.Sort_FQ = false; }, false},
        {"another own id", [](TKQHallSortState&, TKQGoUserInfo& o) { o.user_id = QStringLiteral("me2"); }, false},
        {"another nickname", [](TKQHallSortState&, TKQGoUserInfo& o) { o.user_nickname = QStringLiteral("M"); }, false},
        {"another group", [](TKQHallSortState&, TKQGoUserInfo& o) { o.user_orgid = 450; }, false},
    };
    for (const TFitCase& c : fitCases) {
        TKQHallSortState s = sort;
        TKQGoUserInfo o = own;
        c.change(s, o);
        EXPECT_EQ(ahead->fits(s, &o), c.fits) << c.name;
    }
    // Without an own user there is nothing to check the order against, so it must not be taken.
    EXPECT_FALSE(ahead->fits(sort, nullptr));
}

// A list put in at once keys its rows only when one is first looked for: whatever comes
// first after it (a look-up, a row that goes, one put in above, another list after it)
// finds every row where it is, and no row that is not there.
TEST(HallRowsKeyedLate, TheFirstChangeAfterAListFindsEveryRow)
{
    std::vector<TKQGoUserInfo> users;
    for (int i = 0; i < 30; ++i)
        users.push_back(
            kqUser(QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("U %1").arg(i), 9));
    const TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"), 9);
    const TKQGoUserInfo pro = kqUser(QStringLiteral("pro"), QStringLiteral("Pro"), 30);
    // Users 0 to 19 form the first list. The ones from 20 on stay out, so that the changes below
    // can bring new users and ask for ones that are not listed.
    std::vector<const TKQGoUserInfo*> list;
    for (size_t i = 0; i < 20; ++i)
        list.push_back(&users[i]);
    struct TCase
    {
        const char* name;
        std::function<void(TKQHallUserModel&)> first;
        QStringList gone; // ids no row holds after it
    };
    // The own row is at 0, so u07 is found at row 8. The run at the end contains u02, who is
    // listed already and must not appear twice. The second list leaves u25, u26 and the own user,
    // so ids from the first list have to be gone from the map as well as from the rows.
    const TCase cases[] = {
        {"a look-up", [](TKQHallUserModel& m) { EXPECT_EQ(m.rowOf(QStringLiteral("u07")), 8); }, {}},
        {"a user not listed", [](TKQHallUserModel& m) { EXPECT_FALSE(m.hasRow(QStringLiteral("u25"))); }, {}},
        {"a row that goes", [](TKQHallUserModel& m) { m.del_UserRow(QStringLiteral("u03")); }, {"u03"}},
        {"the own row that goes", [](TKQHallUserModel& m) { m.del_UserRow(QStringLiteral("me")); }, {"me"}},
        {"a professional put in above", [&](TKQHallUserModel& m) { m.add_UserRow(&pro, false); }, {}},
        {"a user listed again", [&](TKQHallUserModel& m) { m.add_UserRow(&users[5], false); }, {}},
        {"more users at the end",
         [&](TKQHallUserModel& m) {
             m.append_UserRows({&users[20], &users[21], &users[2]});
         },
         {}},
        {"a second list",
         [&](TKQHallUserModel& m) {
             m.set_UserRowsInOrder({&users[25], &users[26]}, &own);
         },
         {"u00", "u19"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TKQHallUserModel m(TKQHallUserModel::All, {});
        m.set_UserRowsInOrder(list, &own);
        // This is the first call after the list that needs the row map. It is made before any
        // look-up of the test, which would otherwise build the map and hide a mistake in this very
        // step.
        c.first(m);
        std::set<QString> ids;
        // The set finds a user shown twice, and the look-up finds a map entry that still names the
        // place a row had before the change.
        for (int row = 0; row < m.rowCount(); ++row) {
            const QString id = m.userAt(row)->user_id;
            EXPECT_TRUE(ids.insert(id).second) << "twice: " << id.toStdString();
            EXPECT_EQ(m.rowOf(id), row) << id.toStdString();
            EXPECT_TRUE(m.hasRow(id)) << id.toStdString();
        }
        for (const QString& id : c.gone) {
            EXPECT_EQ(m.rowOf(id), -1) << id.toStdString();
            EXPECT_FALSE(m.hasRow(id)) << id.toStdString();
        }
        // No case lists this user, so a map that answers yes for him is wrong whatever the change
        // was.
        EXPECT_FALSE(m.hasRow(QStringLiteral("u29")));
    }
}

// Users who come in runs after the list, professionals among them (each put in near the
// top, which moves every row under him), cost each row one key in the row map, not a
// keying of every moved row at each run: a big hall's login is made of such runs.
TEST(HallRowsKeyedLate, UsersComingInRunsAreKeyedOnce)
{
    std::vector<TKQGoUserInfo> users;
    for (int i = 0; i < 1200; ++i) {
        // Every fiftieth user is a professional: 24 in all, of whom 20 come after the first 200
        // users.
        const bool pro = i % 50 == 49;
        users.push_back(
            kqUser(QStringLiteral("u%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("U %1").arg(i), pro ? 30 : 9));
    }
    const TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"), 9);
    std::vector<const TKQGoUserInfo*> list;
    for (size_t i = 0; i < 200; ++i)
        list.push_back(&users[i]);
    TKQHallUserModel m(TKQHallUserModel::All, {});
    m.set_UserRowsInOrder(list, &own);
    // The other 1000 users come in a hundred runs of ten, with no look-up in between that would
    // ask for finished keys.
    for (size_t i = 200; i < users.size(); i += 10) {
        std::vector<const TKQGoUserInfo*> run;
        for (size_t k = i; k < i + 10; ++k)
            run.push_back(&users[k]);
        m.append_UserRows(run);
    }
    ASSERT_EQ(m.rowCount(), int(users.size()) + 1);
    // With the own user there are 1201 rows, so at most 2402 writes are allowed. Keying the moved
    // rows at once would cost about 200 or more for each of the 20 later professionals, some 4000
    // at the very least.
    EXPECT_LE(m.keyWrites(), 2 * quint64(m.rowCount()));
    std::set<QString> ids;
    for (int row = 0; row < m.rowCount(); ++row) {
        const QString id = m.userAt(row)->user_id;
        EXPECT_TRUE(ids.insert(id).second) << "twice: " << id.toStdString();
        EXPECT_EQ(m.rowOf(id), row) << id.toStdString();
    }
}

TEST_F(HallTest, UserViewSortIsTheUserOrder)
{
    TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"));
    own.user_orgid = 450;
    // The ids are chosen to catch a sort that compares a shortened or packed form of them: common
    // starts, ids that are the start of others, lengths of 16 and 17, capitals, and characters on
    // both sides of 0xff as well as 0xffff.
    const QStringList ids = {"abcd",
                             "abcd1",
                             "abc",
                             "abce",
                             "ab",
                             "abcda",
                             "b",
                             "ABCD",
                             QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
                             "abcdabcd",
                             "10001",
                             "1000",
                             "10002",
                             "9",
                             QString(QChar(0xffff)) + "x",
                             "a",
                             "load00017",
                             "load00170",
                             "abcdefghijklmnop",
                             "abcdefghijklmnopq",
                             "abcdefghijklmnoq",
                             QString(QChar(0x100)),
                             QString(QChar(0xff))};
    std::vector<TKQGoUserInfo> users;
    for (int i = 0; i < ids.size(); ++i) {
        // Levels, states, groups and countries repeat every few users, so on each column many
        // users tie and only the id can separate them. One contest manager and the own group's
        // members add the ranks.
        TKQGoUserInfo u = kqUser(ids[i], ids[i], 10 + i % 3, 1 + i % 2);
        u.us_cchs_level = i % 2;
        u.us_ichs_level = 5;
        u.user_orgid = i % 4 == 0 ? 450 : 0;
        u.user_countryid = i % 3;
        if (i == 5)
            u.user_typestr = QStringLiteral("000001");
        users.push_back(u);
    }
    for (int column = 0; column <= 5; ++column)
        for (bool ascending : {false, true}) {
            TKQHallUserModel view(TKQHallUserModel::All, {});
            for (const TKQGoUserInfo& u : users)
                view.add_UserRow(&u, false);
            TKQHallSortState sort;
            sort.UsComp_Sort = column;
            sort.Sort_FQ = ascending;
            view.sortRows(sort, &own);
            const std::vector<const TKQGoUserInfo*> expected = usersByComparison(users, own, column, ascending);
            // The count is asserted first, because the loop below reads the expected order by row
            // number.
            ASSERT_EQ(view.rowCount(), int(expected.size()));
            for (int row = 0; row < view.rowCount(); ++row)
                EXPECT_EQ(view.userAt(row)->user_id, expected[size_t(row)]->user_id)
                    << "column " << column << (ascending ? " ascending" : " descending") << " row " << row;
            // The same order in steps of a few rows' keys and merges, the own user's row
            // (at the top) left out and taken out before the end.
            for (size_t stepRows : {1, 3, 7, 100}) {
                TKQHallUserModel stepped(TKQHallUserModel::All, {});
                stepped.add_UserRow(&own, true);
                for (const TKQGoUserInfo& u : users)
                    stepped.add_UserRow(&u, false);
                stepped.beginSortInSteps(sort, &own, stepRows);
                // The first call is counted in advance, and each true answer means that more is to
                // do. With 23 users, steps of 1, 3 and 7 rows need several calls, while a step of
                // 100 has to finish in the first.
                size_t steps = 1;
                while (stepped.sortStep())
                    ++steps;
                EXPECT_EQ(steps > 1, stepRows < users.size()) << "steps of " << stepRows;
                // The own row goes after the last step but before the result is put in. The hall
                // may take it out at that point, so this one change must not make the finished
                // order unusable.
                stepped.del_UserRow(own.user_id);
                ASSERT_TRUE(stepped.finishSortInSteps()) << "steps of " << stepRows;
                ASSERT_EQ(stepped.rowCount(), int(expected.size()));
                for (int row = 0; row < stepped.rowCount(); ++row)
                    EXPECT_EQ(stepped.userAt(row)->user_id, expected[size_t(row)]->user_id)
                        << "column " << column << (ascending ? " ascending" : " descending") << " in steps of "
                        << stepRows << " row " << row;
            }
            // The same order worked out away from the view, from a list that holds the own
            // user too.
            TKQGoUserListManager list;
            for (const TKQGoUserInfo& u : users)
                list.add_user(&u);
            // The list holds the own user here, so his key must be reported in ownKeys and his
            // record left out of the ordered rows, whose number stays that of the other users.
            list.add_user(&own);
            const std::unique_ptr<TKQHallUsersAhead> ahead =
                KQHallUsersInOrder(list, sort, std::make_shared<const TKQGoUserInfo>(own));
            ASSERT_TRUE(ahead);
            EXPECT_EQ(ahead->ownKeys, std::vector<QString>{own.user_id});
            ASSERT_EQ(ahead->rows.size(), expected.size());
            for (size_t row = 0; row < expected.size(); ++row)
                EXPECT_EQ(ahead->rows[row]->user_id, expected[row]->user_id)
                    << "column " << column << (ascending ? " ascending" : " descending") << " worked out ahead, row "
                    << row;
            EXPECT_TRUE(ahead->fits(sort, &own));
        }

    // Rows that changed while the steps ran are left for a sort at once.
    TKQHallUserModel view(TKQHallUserModel::All, {});
    // The first user is held back, to be added while the steps are running.
    for (size_t i = 1; i < users.size(); ++i)
        view.add_UserRow(&users[i], false);
    view.beginSortInSteps(TKQHallSortState(), &own, 4);
    view.sortStep();
    view.add_UserRow(&users[0], false);
    // The prepared order knows nothing of the new row, so it must be given up. The rows then stay
    // as they were, with the added user still last, and the caller has to sort at once.
    EXPECT_FALSE(view.finishSortInSteps());
    EXPECT_EQ(view.userAt(view.rowCount() - 1), &users[0]);
}

// A list long enough to be sorted in several runs side by side, then merged: every
// column and direction of both kinds of view in the order of its comparison.
TEST(HallLongSorts, SeveralRunsSortAsTheComparison)
{
    // The number is three times the least length of a run plus 17, so the runs cannot all be of
    // the same length at that size and the merge has to deal with an uneven end.
    const size_t n = 3 * TKQHallUserModel::kSortRunLeast + 17;
    QRandomGenerator rnd(5);
    TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"));
    own.user_orgid = 450;
    std::vector<TKQGoUserInfo> users;
    std::vector<TKQGoRoomInfo> rooms;
    for (size_t i = 0; i < n; ++i) {
        // Just 50 nicknames and 35 levels are spread over the whole list, so equal values fall
        // into different runs and the merge itself must settle them by the id.
        TKQGoUserInfo u = kqUser(QStringLiteral("u%1").arg(rnd.bounded(100000)) + QString::number(i),
                                 QStringLiteral("n%1").arg(rnd.bounded(50)), rnd.bounded(35), 1 + rnd.bounded(3));
        u.us_cchs_level = rnd.bounded(5);
        u.user_orgid = rnd.bounded(4) == 0 ? 450 : 0;
        u.user_countryid = rnd.bounded(3);
        if (rnd.bounded(50) == 0)
            u.user_typestr = QStringLiteral("000010");
        users.push_back(u);
        TKQGoRoomInfo r = kqRoom(qint32(i) + 1, rnd.bounded(10) == 0 ? 5 : 1, rnd.bounded(3), rnd.bounded(1, 6));
        r.room_users = rnd.bounded(4);
        r.room_bklevel = QString::number(rnd.bounded(20));
        rooms.push_back(r);
    }
    for (int column = 0; column <= 5; ++column)
        for (bool ascending : {false, true}) {
            TKQHallUserModel view(TKQHallUserModel::All, {});
            for (const TKQGoUserInfo& u : users)
                view.add_UserRow(&u, false);
            view.sortRows(TKQHallSortState{1, column, ascending}, &own);
            const std::vector<const TKQGoUserInfo*> want = usersByComparison(users, own, column, ascending);
            // The check stops at the first wrong row: with a list this long one misplaced user
            // would otherwise report thousands of lines.
            for (size_t row = 0; row < n; ++row)
                ASSERT_EQ(view.userAt(int(row)), want[row]) << "column " << column << " row " << row;
        }
    for (int column : {0, 3, 5})
        for (bool ascending : {false, true}) {
            TKQHallRoomModel view(TKQHallRoomModel::All);
            // The rows refer to the records in the vector, which is complete by now, and so the
            // addresses can be compared with the expected ones below.
            for (TKQGoRoomInfo& r : rooms)
                view.add_RoomRow(&r);
            view.sortRows(TKQHallSortState{column, 2, ascending}, QStringLiteral("Me"));
            std::vector<const TKQGoRoomInfo*> want;
            for (const TKQGoRoomInfo& r : rooms)
                want.push_back(&r);
            std::sort(want.begin(), want.end(), [&](const TKQGoRoomInfo* a, const TKQGoRoomInfo* b) {
                return KQHallCompareRoomsAll(*a, *b, QStringLiteral("Me"), column, ascending) < 0;
            });
            for (size_t row = 0; row < n; ++row)
                ASSERT_EQ(view.roomAt(int(row)), want[row]) << "room column " << column << " row " << row;
        }
}

TEST_F(HallTest, FriendsFollowTheOnlineListAndGoGreyWhenTheyLeave)
{
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")),
                 kqUser(QStringLiteral("f1"), QStringLiteral("F1"), 10, 3)});
    // The friends list brings states of its own that must not count. f1 arrives with 4 but is
    // online with 3 and gets 3; f2 arrives with 1 but has no online record and gets 4, the state
    // for a user who is not there.
    addUsers(3, {kqUser(QStringLiteral("f1"), QStringLiteral("F1"), 10, 4),
                 kqUser(QStringLiteral("f2"), QStringLiteral("F2"), 10, 1)});
    auto* friends = hall.userModel(TKQHallUserModel::Friends);
    ASSERT_EQ(friends->rowCount(), 2);
    EXPECT_EQ(hall.get_UserInfo_InFD(QStringLiteral("f1"))->user_act, 3);
    EXPECT_EQ(hall.get_UserInfo_InFD(QStringLiteral("f2"))->user_act, 4);
    const QModelIndex f2 = friends->index(friends->rowOf(QStringLiteral("f2")), 1);
    EXPECT_EQ(friends->data(f2, Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
    // Leaving the online list is not leaving the friends list: the row stays and only the state
    // goes to 4. When f1 comes back, the new online record sets it again, here to 2.
    hall.user_Delete(1, QStringLiteral("f1"));
    EXPECT_EQ(hall.get_UserInfo_InFD(QStringLiteral("f1"))->user_act, 4);
    EXPECT_TRUE(friends->hasRow(QStringLiteral("f1")));
    TKQGoUserInfo back = kqUser(QStringLiteral("f1"), QStringLiteral("F1"), 10, 2);
    hall.user_Add(1, &back, true);
    EXPECT_EQ(hall.get_UserInfo_InFD(QStringLiteral("f1"))->user_act, 2);
    hall.user_Delete(3, QStringLiteral("f2"));
    EXPECT_EQ(friends->rowCount(), 1);
    EXPECT_EQ(friends->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              KQLang().USER_HALLTIT + QStringLiteral(" (1)"))
        << "the count apart from the caption";
}

// The icon beside a nickname: the user's list icon in the all-users view, that of his
// online record in the friends' and blocked views, none for a user who is not online.
TEST_F(HallTest, TheIconBesideANicknameIsTheUsersListIcon)
{
    // The three records have different countries, and the test host paints each icon with its
    // number as the red value. The colour read back thus tells which record the icon was taken
    // from.
    TKQGoUserInfo online = kqUser(QStringLiteral("f1"), QStringLiteral("F1"), 10, 3);
    online.user_countryid = 120;
    TKQGoUserInfo listed = kqUser(QStringLiteral("f1"), QStringLiteral("F1"), 10, 3);
    listed.user_countryid = 130; // the friends list's own copy is not what counts
    TKQGoUserInfo away = kqUser(QStringLiteral("f2"), QStringLiteral("F2"), 10, 1);
    away.user_countryid = 140;
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), online});
    addUsers(3, {listed, away});
    const struct
    {
        TKQHallUserModel::Kind kind;
        const char* usid;
        int icon; // the red value of the test host's icon, -1 for none
    } cases[] = {{TKQHallUserModel::All, "f1", 120},
                 {TKQHallUserModel::Friends, "f1", 120},
                 {TKQHallUserModel::Friends, "f2", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usid);
        const TKQHallUserModel* m = hall.userModel(c.kind);
        const QVariant v = m->data(m->index(m->rowOf(QString::fromLatin1(c.usid)), 1), Qt::DecorationRole);
        // A user without an icon gives an invalid value, which is read as -1. The next line makes
        // sure the icon is in the nickname column and not in the one beside it.
        EXPECT_EQ(v.isValid() ? qRed(v.value<QImage>().pixel(0, 0)) : -1, c.icon);
        EXPECT_FALSE(m->data(m->index(m->rowOf(QString::fromLatin1(c.usid)), 2), Qt::DecorationRole).isValid());
    }
    // By the rule alone: state 4 has no icon even with an online record.
    TKQGoUserInfo gone = away;
    gone.user_act = 4;
    // The state is looked at before the online record, so state 4 gives none although a record is
    // handed in. With state 1 the icon is 120 from the online record and not the 140 of the listed
    // one, and without an online record there is none.
    EXPECT_EQ(TKQHallUserModel::iconIndexOf(TKQHallUserModel::Blocked, gone, &online), -1);
    EXPECT_EQ(TKQHallUserModel::iconIndexOf(TKQHallUserModel::Blocked, away, &online), 120);
    EXPECT_EQ(TKQHallUserModel::iconIndexOf(TKQHallUserModel::Blocked, away, nullptr), -1);
}

// The room views' icons: the row icon, each player's group or country beside his name
// (white's first in the chess views), the bet or voice state in the status column.
TEST_F(HallTest, RoomCellsShowTheirIconsFromTheWindowsList)
{
    // Each number that leads to an icon is different, so a mixed-up player or column cannot pass
    // by chance.
    TKQGoRoomInfo game = kqRoom(1, 2, 0, 2);
    game.room_bkorgid = 120;
    game.room_wtorgid = 130;
    game.is_bet = 2;
    TKQGoRoomInfo chess = kqRoom(2, 2, 1, 2);
    chess.room_bkorgid = 140;
    chess.room_wtorgid = 150;
    TKQGoRoomInfo lesson = kqRoom(3, 1, 0, 1);
    lesson.is_sound = true;
    lesson.room_bkorgid = 99; // below the countries: none
    addRooms({game, chess, lesson});
    using K = TKQHallRoomModel;
    const struct
    {
        K::Kind kind;
        qint32 room;
        // The per-game views have the players one column earlier than the all-rooms view: black is
        // in 3 and not 4, white in 5 and not 6, the status in 7 and not 8. In the chess view white
        // comes first, so room 2 shows 150 in column 3 and 140 in column 5. The bet state 2 gives
        // icon 3, the voice icon 6.
        int column, icon; // the red value of the test host's icon, -1 for none
    } cases[] = {
        {K::All, 1, 0, 2},   {K::All, 1, 4, 120}, {K::All, 1, 6, 130}, {K::All, 1, 8, 3},    {K::All, 1, 5, -1},
        {K::Go, 1, 3, 120},  {K::Go, 1, 5, 130},  {K::Go, 1, 7, 3},    {K::CChs, 2, 3, 150}, {K::CChs, 2, 5, 140},
        {K::CChs, 2, 7, -1}, {K::All, 3, 0, 1},   {K::All, 3, 8, 6},   {K::All, 3, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("view %1 room %2 column %3").arg(c.kind).arg(c.room).arg(c.column).toStdString());
        const K* m = hall.roomModel(c.kind);
        const int row = m->rowOf(c.room);
        // A room that is not in the view gives row -1, and the cell would then be empty, which a
        // row expecting no icon would wrongly accept.
        ASSERT_GE(row, 0);
        const QVariant v = m->data(m->index(row, c.column), Qt::DecorationRole);
        EXPECT_EQ(v.canConvert<QImage>() ? qRed(v.value<QImage>().pixel(0, 0)) : -1, c.icon);
    }
}

TEST_F(HallTest, ASecondFullListReplacesTheRowsWithTheRecords)
{
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("a"), QStringLiteral("A")),
                 kqUser(QStringLiteral("b"), QStringLiteral("B"))});
    // The second list has no a and no b. Their records go with the first list, so a row left
    // behind would refer to a record that no longer exists.
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("c"), QStringLiteral("C"))});
    const auto* all = hall.userModel(TKQHallUserModel::All);
    ASSERT_EQ(all->rowCount(), 2);
    // Every row refers to a record the hall holds now.
    for (int i = 0; i < all->rowCount(); ++i)
        EXPECT_EQ(hall.get_UserInfo_InAll(all->userAt(i)->user_id), all->userAt(i));
    EXPECT_FALSE(all->hasRow(QStringLiteral("a")));
}

TEST_F(HallTest, HostileNamesStayTextInRowsAndChat)
{
    // The name mixes a tag, both kinds of quotes and a closing script tag, so it would show if
    // only one of these were escaped.
    const QString evil = QStringLiteral("<img src=x onerror=alert(1)>\"');</script>");
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("e"), evil)});
    TKQGoRoomInfo r = kqRoom(3, 3);
    r.room_bknickname = evil;
    r.room_msg = evil;
    hall.roomAll_Add(&r, true);
    const auto* rooms = hall.roomModel(TKQHallRoomModel::All);
    // The model hands out the name unchanged, since escaping it here would put "&lt;" before the
    // user's eyes. Only the chat, which is HTML, needs the escaping.
    EXPECT_EQ(rooms->data(rooms->index(0, 4), Qt::DisplayRole).toString(), evil);

    hall.show_HallChat(QStringLiteral("e"), evil);
    // This sender is not in the hall, so the line takes the path without a user record, where the
    // text must be escaped just the same.
    hall.show_HallChat(QStringLiteral("gone"), QStringLiteral("hi <b>"));
    const QString html = hall.chatHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=x")));
    EXPECT_FALSE(html.contains(QStringLiteral("</script>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;")));
}

TEST_F(HallTest, ChatAndRoomRequestsGoOutAsTheServerTakesThem)
{
    hall.Edt_HallChat->setText(QStringLiteral("hello all"));
    hall.sendChat();
    // The host notes a request as its number, a colon and the parameters joined by "|". The field
    // is emptied only after the line went out.
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("1402:-1|me|hello all")});
    EXPECT_TRUE(hall.Edt_HallChat->text().isEmpty());
    // While chat is forbidden the user gets a message instead, and the number of requests sent
    // stays at one.
    host.forbidden = true;
    hall.Edt_HallChat->setText(QStringLiteral("again"));
    hall.sendChat();
    EXPECT_EQ(host.sent.size(), 1);
    EXPECT_EQ(services.messages.size(), 1);

    TKQGoRoomInfo open = kqRoom(12, 3);
    hall.roomAll_Add(&open, true);
    hall.enterRoom(12);
    hall.enterRoom(99); // not held: nothing
    // An open room is entered with an empty password, so the parameter is still there and the text
    // ends with the bar.
    EXPECT_EQ(host.sent.last(), QStringLiteral("1410:12|"));
    EXPECT_EQ(host.sent.size(), 2);

    // A locked room asks for its password in the room-password dialog; cancelling sends nothing.
    TKQGoRoomInfo locked = kqRoom(13, 3);
    locked.is_lock = true;
    hall.roomAll_Add(&locked, true);
    // enterRoom waits inside the password dialog, so the answer has to be set up before the call.
    // The timer of 0 fires in the dialog's own event loop, where it finds the dialog as the active
    // modal window. An empty text here means cancel.
    const auto answer = [](const QString& pwd) {
        QTimer::singleShot(0, [pwd] {
            auto* dlg = qobject_cast<TDialogIptPwdToRm*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            if (pwd.isEmpty()) {
                dlg->reject();
                return;
            }
            dlg->Edit_Pwd->setText(pwd);
            dlg->to_InputOk();
        });
    };
    answer(QString());
    hall.enterRoom(13);
    EXPECT_EQ(host.sent.size(), 2);
    answer(QStringLiteral(" p w "));
    hall.enterRoom(13);
    // The password is sent with its spaces, since they may belong to it; trimming would lock out a
    // user who typed it correctly.
    EXPECT_EQ(host.sent.last(), QStringLiteral("1410:13| p w "));

    // Preset phrases: codes of 20000 or less, and outside the eight groups, show nothing.
    hall.show_HallChat(QStringLiteral("me"), 20000);
    hall.show_HallChat(QStringLiteral("me"), 20907);
    EXPECT_TRUE(hall.chatHtml().isEmpty());
    hall.show_HallChat(QStringLiteral("me"), 20102); // a phrase without text
    EXPECT_TRUE(hall.chatHtml().isEmpty());
    hall.show_HallChat(QStringLiteral("me"), 20101);
    EXPECT_TRUE(hall.chatHtml().contains(QStringLiteral("Hello all")));
}

TEST_F(HallTest, UserInformationIsAskedForExceptForManagersAndItsDialogRequests)
{
    TKQGoUserInfo mng = kqUser(QStringLiteral("m1"), QStringLiteral("Boss"));
    mng.user_typestr = QStringLiteral("000010");
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("u1"), QStringLiteral("U1")),
                 mng});
    hall.reqUserInfo(QStringLiteral("m1"));
    hall.reqUserInfo(QStringLiteral("nobody"));
    // Neither the manager nor an unknown id leads to a request, so the list is still empty and the
    // one for u1 below is its only entry.
    EXPECT_TRUE(host.sent.isEmpty());
    hall.reqUserInfo(QStringLiteral("u1"));
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("1601:1001|u1|1")});

    TKQUserCard card;
    card.usid = QStringLiteral("u1");
    card.usnick = QStringLiteral("<b>U1</b>");
    // The scores of the two kinds of game are added up in the total row: 10 and 2 make 12 games.
    // The last part of the friendly score is "x", which counts as 0, so that column stays at 1.
    card.games[0].ctsc = QStringLiteral("10-6-3-1");
    card.games[0].fdsc = QStringLiteral("2-1-1-x");
    card.posinfo = {UserPos_Info{12, 0, 3, 3}};
    hall.show_UserInfo(card);
    TDialogUserInfo* dlg = hall.userInfoDialog();
    ASSERT_NE(dlg, nullptr);
    // A window of the hall, not above every window: an invitation must not open behind it.
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    const QTreeWidgetItem* total = dlg->LstVw_Scr[0]->topLevelItem(5);
    EXPECT_EQ(total->text(2), QStringLiteral("12"));
    EXPECT_EQ(total->text(5), QStringLiteral("1"));
    // The button needs a chosen position to know which room to enter. Selecting the row with room
    // 12 makes the click work, and the room has to be in the hall's list, because enterRoom
    // ignores one it does not hold.
    EXPECT_FALSE(dlg->SBtn_ReqCmRm->isEnabled());
    dlg->ListView_UsPos->setCurrentItem(dlg->ListView_UsPos->topLevelItem(0));
    TKQGoRoomInfo room = kqRoom(12, 3);
    hall.roomAll_Add(&room, true);
    dlg->SBtn_ReqCmRm->click();
    dlg->SBtn_ReqMkFriend->click();
    // Asking to be friends also switches off the blocking button, so the same card cannot send
    // both requests.
    EXPECT_FALSE(dlg->SBtn_ReqPrison->isEnabled());
    EXPECT_EQ(host.sent.mid(1), (QStringList{QStringLiteral("1410:12|"), QStringLiteral("1801:u1")}));
    // The record buttons ask the main window for that game's records and hide the dialog.
    dlg->show();
    // The index of the button is the number of the game, and it leads the request as 1.
    dlg->SBtn_ReqSGF[1]->click();
    EXPECT_EQ(host.records, QStringList{QStringLiteral("1:u1")});
    EXPECT_FALSE(dlg->isVisible());
}

// The friend and blocked buttons: not for oneself, nor for a user on either list.
TEST_F(HallTest, UserInformationListButtonsOnlyForOthersNotListed)
{
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("f"), QStringLiteral("F")),
                 kqUser(QStringLiteral("b"), QStringLiteral("B")), kqUser(QStringLiteral("u"), QStringLiteral("U"))});
    addUsers(3, {kqUser(QStringLiteral("f"), QStringLiteral("F"))});
    addUsers(2, {kqUser(QStringLiteral("b"), QStringLiteral("B"))});
    const struct
    {
        const char* usid;
        // The offer depends on the lists at the moment the card is shown. An empty id belongs to
        // nobody, so it gets neither button.
        bool offered;
    } cases[] = {{"me", false}, {"f", false}, {"b", false}, {"u", true}, {"", false}};
    for (const auto& c : cases) {
        TKQUserCard card;
        card.usid = QString::fromLatin1(c.usid);
        hall.show_UserInfo(card);
        TDialogUserInfo* dlg = hall.userInfoDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->SBtn_ReqMkFriend->isEnabled(), c.offered) << c.usid;
        EXPECT_EQ(dlg->SBtn_ReqPrison->isEnabled(), c.offered) << c.usid;
    }
}

TEST_F(HallTest, ShortMessageReplyAndBlockingOnClose)
{
    TKQLobbyServices lang(QStringLiteral("[MSG]\nMSG_REPMSGISEMP=Empty reply\n"));
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("f"), QStringLiteral("F"))});
    addUsers(3, {kqUser(QStringLiteral("f"), QStringLiteral("F"))});
    struct Case
    {
        const char* what;
        const char* reply;
        bool forbidden, block;
        QStringList sent;
        bool closes;
    };
    // The order of the requests matters in the last row: the reply goes first, then f leaves the
    // friends list with 1803, and only then is he blocked with 1802. In the first two rows nothing
    // is sent and the dialog stays open, so the text typed is not lost.
    const Case cases[] = {
        {"blank reply", "  \n  ", false, false, {}, false},
        {"chat forbidden", "hi", true, false, {}, false},
        {"reply", "hi\nthere", false, false, {"1650:f|hi\r\nthere"}, true},
        {"reply and block a friend", "bye", false, true, {"1650:f|bye", "1803:f", "1802:f"}, true},
    };
    for (const Case& c : cases) {
        host.sent.clear();
        // The host is shared by the rows, so its answer to the chat question is set anew for each
        // of them, as is the list of sent requests.
        host.forbidden = c.forbidden;
        TDialogRecShortMsg dlg(host, &hall, nullptr);
        dlg.set_UsInfo(QStringLiteral("f"), QStringLiteral("F"), true, QStringLiteral("hello"));
        dlg.show();
        dlg.ChkBx_AddPs->setChecked(c.block);
        dlg.Memo_SdMsg->setPlainText(QString::fromLatin1(c.reply));
        dlg.Btn_OK->click();
        EXPECT_EQ(host.sent, c.sent) << c.what;
        EXPECT_EQ(dlg.isVisible(), !c.closes) << c.what;
    }
    // A sender who is not in the hall cannot be answered.
    TDialogRecShortMsg dlg(host, &hall, nullptr);
    dlg.set_UsInfo(QStringLiteral("x"), QString(), false, QStringLiteral("?"));
    EXPECT_FALSE(dlg.Btn_OK->isEnabled());
    // A message and a name longer than the server passes on are cut with the mark, and
    // one unbroken word gets break places, so that the window shows at once.
    const QString word(1 << 20, QLatin1Char('w'));
    dlg.set_UsInfo(QStringLiteral("x"), word, false, word);
    const QString shown = dlg.Memo_RecMsg->toPlainText();
    EXPECT_TRUE(shown.endsWith(KQCutMark));
    // The inserted break places are zero-width characters and are taken out before counting. The
    // cut mark counts towards the limit, so a text of over a million characters ends at exactly
    // that length with the mark included.
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)).size(), KQShortMessageMax);
    EXPECT_EQ(dlg.Edit_SdNick->text().size(), KQNameShownMax);
}

TEST_F(HallTest, RowMenusSendWhatTheirPageMeans)
{
    // u is a friend, v an online user on neither list who accepts every invitation
    TKQGoUserInfo v = kqUser(QStringLiteral("v"), QStringLiteral("V"));
    v.is_invated = v.us_cchs_isinvated = v.us_ichs_isinvated = true;
    addUsers(1,
             {kqUser(QStringLiteral("me"), QStringLiteral("Me")), kqUser(QStringLiteral("u"), QStringLiteral("U")), v});
    addUsers(3, {kqUser(QStringLiteral("u"), QStringLiteral("U"))});
    // The action is found by its object name, so the test does not depend on captions or their
    // order. An entry that is absent or disabled is a failure and not a silent skip.
    auto trigger = [](QMenu* menu, const char* name) {
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) {
                EXPECT_TRUE(a->isEnabled()) << name;
                return a->trigger();
            }
        FAIL() << name;
    };
    trigger(hall.userMenu(TKQHallUserModel::All, QStringLiteral("v")), "MenuUs_UsAddFd");
    // The same entry means the opposite on the friends page: among all users it sends 1801 to add
    // a friend, there 1803 to remove one.
    trigger(hall.userMenu(TKQHallUserModel::Friends, QStringLiteral("u")), "MenuUs_UsAddFd");
    trigger(hall.userMenu(TKQHallUserModel::All, QStringLiteral("v")), "MenuUs_UsSetPris");
    trigger(hall.userMenu(TKQHallUserModel::All, QStringLiteral("u")), "MenuUs_ShUsPos");
    EXPECT_EQ(host.sent, (QStringList{"1801:v", "1803:u", "1802:v", "1601:1001|u|2"}));
    // A host that does not take the game requests leaves them to the hall.
    host.sent.clear();
    // The three game requests are in the submenu, which is why findChild is used. User v was set
    // to accept invitations for each game, which these entries are checked to be enabled for.
    for (const char* game : {"MenuUs_AplyGO", "MenuUs_AplyCCHS", "MenuUs_AplyICHS"})
        trigger(hall.userMenu(TKQHallUserModel::All, QStringLiteral("v"))->findChild<QMenu*>(), game);
    EXPECT_EQ(host.sent, (QStringList{"1003:v", "20001:v", "30001:v"}));
    EXPECT_EQ(hall.userMenu(TKQHallUserModel::All, QStringLiteral("nobody")), nullptr);
    // The menu is asked for before the room is added, so it must be null, and a caller has to
    // check for that.
    EXPECT_EQ(hall.roomMenu(5), nullptr);
    TKQGoRoomInfo r = kqRoom(5, 3);
    hall.roomAll_Add(&r, true);
    trigger(hall.roomMenu(5), "MenuRm_Comin");
    EXPECT_EQ(host.sent.last(), QStringLiteral("1410:5|"));
}

TEST_F(HallTest, AutomaticRequestsGoToTheClosestLevelsOneAfterTheOther)
{
    auto invitable = [](const char* id, qint32 level, qint32 act = 1) {
        TKQGoUserInfo u = kqUser(QString::fromLatin1(id), QString::fromLatin1(id), level, act);
        u.is_invated = true;
        return u;
    };
    TKQGoUserInfo me = invitable("me", 10);
    TKQGoUserInfo mng = invitable("mng", 10);
    mng.user_typestr = QStringLiteral("000010");
    TKQGoUserInfo closed = kqUser(QStringLiteral("closed"), QStringLiteral("closed"), 10);
    // Users a, b and c differ from the own level 10 by 0, 1 and 5. The others are of a near level
    // but each has one reason to be left out: in a game, a manager, blocked, or not accepting
    // invitations.
    addUsers(1, {me, invitable("a", 10), invitable("b", 11), invitable("c", 15), invitable("playing", 10, 3), mng,
                 invitable("blocked", 10), closed});
    addUsers(2, {kqUser(QStringLiteral("blocked"), QStringLiteral("blocked"))});
    struct Case
    {
        qint32 setting;
        QStringList expected;
    };
    // A value outside 0-2 counts as 2, as the settings dialog shows it.
    const Case cases[] = {{1, {"a"}}, {2, {"a", "b"}}, {7, {"a", "b"}}, {0, {"a", "b", "c"}}};
    for (const Case& c : cases) {
        host.autoApp = c.setting;
        EXPECT_EQ(hall.get_AllAppGmUs(0), c.expected) << c.setting;
    }

    // Three candidates who all refuse; one of them leaves before his turn.
    host.sent.clear();
    // The last row above left the setting at 0, so the candidates are a, b and c. The start sends
    // to a at once, and each continue stands for a refusal. As b has left, the first continue goes
    // on to c and the second finds nobody and ends the requests.
    hall.auto_AppGmStart(0);
    EXPECT_TRUE(hall.isAutoApping());
    hall.user_Delete(1, QStringLiteral("b"));
    hall.auto_AppGmContinue();
    hall.auto_AppGmContinue();
    EXPECT_EQ(host.sent, (QStringList{"1003:a", "1003:c"}));
    EXPECT_FALSE(hall.isAutoApping());
    EXPECT_FALSE(hall.chatHtml().isEmpty()); // the "nobody left" line

    // The first candidate accepts: the requests stop after one.
    host.sent.clear();
    hall.auto_AppGmStart(0);
    hall.auto_AppGmStop();
    // After the stop a late refusal must not wake the requests up again, although c would still be
    // a candidate.
    hall.auto_AppGmContinue();
    EXPECT_EQ(host.sent, QStringList{"1003:a"});
}

TEST_F(HallTest, ReadyButtonsLockForThreeSecondsAndAGameWithdrawsOnce)
{
    hall.SBtn_RdyGm[0]->click();
    hall.SBtn_RdyGm[0]->click(); // locked
    // The first click sends the ready mark as 1 and locks the button, so the second click sends
    // nothing. This keeps quick clicks from switching the mark back and forth.
    EXPECT_EQ(host.sent, QStringList{"1020:0|1"});
    EXPECT_TRUE(hall.isReady(0));
    EXPECT_FALSE(hall.SBtn_RdyGm[0]->isEnabled());
    // A game room opens: the ready mark is withdrawn once.
    hall.dts_NmGmRdyOrCnl(0, false, true);
    // The second call finds the mark withdrawn already and sends nothing more. The button is free
    // again at once, without waiting for the lock to run out.
    hall.dts_NmGmRdyOrCnl(0, false, true);
    EXPECT_EQ(host.sent, (QStringList{"1020:0|1", "1020:0|2"}));
    EXPECT_TRUE(hall.SBtn_RdyGm[0]->isEnabled());
    // Each game has a mark and a lock of its own, so the third button sends its own number 2
    // whatever the first one did.
    hall.SBtn_RdyGm[2]->click();
    EXPECT_EQ(host.sent.last(), QStringLiteral("1020:2|1"));
}

// Users coming in one at a time (professionals next to the front, the others at the
// end) with changes and departures in between: every row is where the view shows it
// and the row map finds each user at its row.
TEST_F(HallTest, UsersComingOneByOneKeepEveryRowWhereTheMapFindsIt)
{
    addUsers(1, {kqUser(QStringLiteral("me"), QStringLiteral("Me"), 5)});
    QStringList expected = userOrder(TKQHallUserModel::All);
    auto* all = hall.userModel(TKQHallUserModel::All);
    // Each user who comes in takes his place in the list's order, after the own row.
    std::map<QString, TKQGoUserInfo> known;
    // The search begins after the own row, because that row keeps the top place whatever its
    // level, and because "me" is not in the map, where at() would throw for it.
    const auto placeOf = [&](const TKQGoUserInfo& u) {
        qsizetype at = 1;
        while (at < expected.size() && KQHallCompareUsers(known.at(expected.at(at)), u, &host.own,
                                                          hall.sort.UsComp_Sort, hall.sort.Sort_FQ) < 0)
            ++at;
        return at;
    };
    for (int i = 0; i < 60; ++i) {
        const QString id = QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0'));
        // Every third user is a professional and goes near the top, so the rows below him move
        // again and again and the map must move with them.
        const bool pro = i % 3 == 0;
        TKQGoUserInfo u = kqUser(id, id, pro ? 30 : 10 + i % 4);
        hall.user_Add(1, &u, true);
        expected.insert(placeOf(u), id);
        known.try_emplace(id, u);
        if (i % 7 == 6) { // someone leaves
            // The middle row is taken, so rows on both sides are affected and the own row at the
            // top is not the one that goes.
            const QString gone = expected.at(expected.size() / 2);
            hall.user_Delete(1, gone);
            expected.removeOne(gone);
        }
        if (i % 5 == 4) { // someone changes what the order does not read
            // The state is changed on a copy of the last user. The list is not sorted by state, so
            // he must stay in his row; a new place here would be a mistake.
            TKQGoUserInfo again = known.at(expected.last());
            again.user_act = 3;
            hall.user_Add(1, &again, true);
        }
        // The whole order is compared after each user, so a failure names the step at which the
        // rows and the map first parted.
        ASSERT_EQ(userOrder(TKQHallUserModel::All), expected) << "after " << i;
        for (int row = 0; row < expected.size(); ++row)
            ASSERT_EQ(all->rowOf(expected.at(row)), row) << expected.at(row).toStdString();
    }
    EXPECT_EQ(all->rowOf(QStringLiteral("nobody")), -1);
    // the caption's count is told once the users of this turn are in
    QApplication::processEvents();
    EXPECT_TRUE(all->headerData(1, Qt::Horizontal, Qt::DisplayRole)
                    .toString()
                    .contains(QStringLiteral("(%1)").arg(expected.size())));
}

// The caption with the count widens its column to show it whole while the view has room;
// it never pushes the other columns out of the view.
TEST_F(HallTest, EveryUserListShowsItsLevelCaptionsWhole)
{
    hall.resize(1280, 800);
    hall.show();
    QApplication::processEvents();
    const QList<QTreeView*> views = hall.findChildren<QTreeView*>();
    int userViews = 0;
    for (QTreeView* view : views) {
        // The views are recognised by the model they show, as the room views are trees too and
        // have no part in this check.
        if (view->model() != hall.userModel(TKQHallUserModel::All) &&
            view->model() != hall.userModel(TKQHallUserModel::Friends) &&
            view->model() != hall.userModel(TKQHallUserModel::Blocked))
            continue;
        ++userViews;
        const QHeaderView* h = view->header();
        for (int c = 2; c <= 4; ++c)
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c))
                << "column " << c << " " << view->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }
    // Without this count the test would pass if the filter above matched no view and so compared
    // nothing.
    EXPECT_EQ(userViews, 3);
    hall.showUserPage(1);
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(hall, QStringLiteral("hall_friends_1280.png")));
}

TEST(HallLevels, EveryRoomListShowsItsPlayersLevelsWhole)
{
    // The level texts as the shipped language gives them; the longest levels of each game:
    // the professional Go levels and two-digit chess levels.
    TKQLobbyServices services{QStringLiteral("[USER]\nUSER_HALLLEV=Level\nUSER_GOPCP=Pro %1%\n"
                                             "USER_CCHSLV_K=Level %1%\nUSER_CCHSLV_D1=CM\nUSER_CCHSLV_D2=Master\n"
                                             "USER_ICHSLV_K=Class %1%\nUSER_ICHSLV_D1=CM\nUSER_ICHSLV_D2=Master\n")};
    TKQLobbyHost host;
    TFrameHall hall(host);
    TKQGoRoomListManager list;
    std::vector<TKQGoRoomInfo> rooms;
    // Each pair is the game and the level, with both ends of the two chess scales, because the
    // longer text may be at either one: level 1 reads "Level 16" and "Class 12".
    const std::pair<qint32, QString> levels[] = {{0, QStringLiteral("30")},
                                                 {1, QStringLiteral("1")},
                                                 {1, QStringLiteral("5")},
                                                 {2, QStringLiteral("1")},
                                                 {2, QStringLiteral("5")}};
    qint32 num = 1;
    for (const auto& [chess, level] : levels) {
        TKQGoRoomInfo r = kqRoom(num++, 3, chess);
        r.room_bklevel = r.room_wtlevel = level;
        // The level texts are built from the language in force, so the services must exist before
        // this call, and the texts must be ready before the rooms go into the list.
        r.toSet_RoomUsLevShowStr();
        rooms.push_back(r);
    }
    // The addresses are taken in a second loop, once the vector has stopped growing and no longer
    // moves its rooms.
    for (const TKQGoRoomInfo& r : rooms)
        list.add_room(&r);
    hall.roomAll_Add(list);
    hall.resize(1280, 800);
    hall.show();
    QApplication::processEvents();
    QStringList seen;
    for (int k : {TKQHallRoomModel::All, TKQHallRoomModel::Go, TKQHallRoomModel::CChs, TKQHallRoomModel::IChs}) {
        const QAbstractItemModel* model = hall.roomModel(TKQHallRoomModel::Kind(k));
        const QTreeView* view = nullptr;
        for (QTreeView* v : hall.findChildren<QTreeView*>())
            if (v->model() == model)
                view = v;
        ASSERT_NE(view, nullptr);
        for (int c = 0; c < model->columnCount(); ++c) {
            // The level columns are found by their caption, because they stand at different places
            // in the all-rooms view and in those of the games.
            if (model->headerData(c, Qt::Horizontal).toString() != QLatin1String("Level"))
                continue;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, c).data().toString();
                seen << text;
                // The 6 pixels leave room around the text, so a column that just fits the bare
                // letters still counts as too narrow.
                EXPECT_LE(view->fontMetrics().horizontalAdvance(text) + 6, view->columnWidth(c))
                    << "view " << k << " column " << c << " " << text.toStdString();
            }
        }
    }
    // These texts prove that the loops met the long levels. Level 30 is the third above 27, the
    // last ordinary one, and reads "Pro P3".
    for (const char* level : {"Pro P3", "Level 16", "Class 12"})
        EXPECT_TRUE(seen.contains(QLatin1String(level))) << level << " " << seen.join(", ").toStdString();
}

TEST_F(HallTest, TheCountCaptionWidensItsColumnAsFarAsTheViewHasRoom)
{
    hall.resize(1200, 800);
    hall.show();
    auto* view = hall.findChild<QTreeView*>(QStringLiteral("ListView_UsInfo_All"));
    ASSERT_NE(view, nullptr);
    const QHeaderView* h = view->header();
    view->setColumnWidth(1, 20); // narrower than any caption
    struct TCase
    {
        int users;
        int viewWidth; // 0: as the hall lays it out
    };
    // a view too narrow for the caption first, then one with room
    for (const TCase& c : {TCase{200000, 280}, TCase{12, 0}, TCase{2000, 0}, TCase{200000, 0}}) {
        SCOPED_TRACE(c.users);
        if (c.viewWidth) {
            view->setFixedWidth(c.viewWidth);
        } else {
            // setFixedWidth set both limits, so both have to be released before the layout can
            // give the view its normal width again.
            view->setMinimumWidth(0);
            view->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        QApplication::processEvents();
        // The width is noted after the layout has settled and before the list comes, so a change
        // seen below is due to the new caption.
        const int before = h->sectionSize(1);
        TKQGoUserListManager list;
        std::vector<TKQGoUserInfo> users;
        users.reserve(size_t(c.users));
        for (int i = 0; i < c.users; ++i)
            users.push_back(kqUser(QStringLiteral("u%1").arg(i), QStringLiteral("u%1").arg(i), 10));
        for (const TKQGoUserInfo& u : users)
            list.add_user(&u);
        hall.user_Add(1, list);
        QApplication::processEvents();
        int others = 0;
        // The last column stretches to fill the view, so its present width says nothing about what
        // it needs. Its size hint is counted instead, and what remains of the viewport is the room
        // for the name column.
        for (int col = 0; col < h->count(); ++col)
            if (col != 1)
                others += col == h->count() - 1 ? h->sectionSizeHint(col) : h->sectionSize(col);
        const int room = view->viewport()->width() - others;
        if (h->sectionSizeHint(1) <= room) {
            EXPECT_GE(h->sectionSize(1), h->sectionSizeHint(1)) << "the caption is cut";
        } else {
            // With too little room the column takes what there is but does not become narrower
            // than it was. If it already was wider than the room, it keeps its width.
            EXPECT_EQ(h->sectionSize(1), std::max(before, room)) << "not widened to the room, or past it";
        }
    }
}

// Users that came in a row, taken by the hall together, show what the same users one
// at a time show: the rows of every view in their places, the records, the own user;
// the view is told of every row (a model tester checks the notices).
TEST(HallUsersInARow, ShowWhatOneAtATimeShows)
{
    // A step: a full list of type listType, users in a row, or a logout (out).
    struct TStep
    {
        qint32 listType = 0;
        QList<TKQGoUserInfo> users;
        QString out;
    };
    // The three helpers fill one member of the step each and leave the others empty. The player
    // further down tells the kinds apart by this, looking at the logout first, then at the list
    // type.
    auto row = [](std::initializer_list<TKQGoUserInfo> users) { return TStep{0, users, {}}; };
    auto list = [](qint32 type, std::initializer_list<TKQGoUserInfo> users) { return TStep{type, users, {}}; };
    auto out = [](const char* id) { return TStep{0, {}, QString::fromLatin1(id)}; };
    auto u = [](const char* id, qint32 level = 10, qint32 act = 1) {
        return kqUser(QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), level, act);
    };
    const TKQGoUserInfo me = u("me", 5);
    struct TCase
    {
        const char* name;
        QList<TStep> steps;
    };
    // The rows aim at what is easily lost when users are handled together: a user who comes back
    // after leaving, one who is in the same row twice and must end in his last state, users from
    // before a full list, and professionals, who go to the front while the rest go to the end.
    const TCase cases[] = {
        {"new users and a change after the list", {list(1, {me, u("a")}), row({u("b"), u("c"), u("a", 12, 3)})}},
        {"a logout between two rows",
         {list(1, {me, u("a")}), row({u("b"), u("c")}), out("b"), row({u("d"), u("b", 20), u("c", 10, 3)})}},
        {"the same user twice in one row", {list(1, {me}), row({u("a"), u("b"), u("a", 14, 2), u("a", 15, 3)})}},
        {"a row across a full list", {row({u("a"), u("b")}), list(1, {me, u("c")}), row({u("a", 11), u("d")})}},
        {"professionals into an empty list", {row({u("a"), u("p1", 30), u("b"), u("p2", 30)})}},
        {"professionals after the list", {list(1, {me, u("a")}), row({u("b"), u("p1", 30), u("c"), u("p2", 30)})}},
        {"the own user within a row", {list(1, {me, u("a")}), row({u("b"), u("me", 9), u("c")})}},
        {"friends and blocked users follow the row",
         {list(1, {me}), list(3, {u("f1", 10, 4)}), list(2, {u("x", 10, 4)}),
          row({u("f1", 10, 3), u("x", 12, 2), u("z")}), out("f1")}},
    };
    // the views' rows and the records behind them
    auto shown = [](const TFrameHall& hall, const TKQLobbyHost& host) {
        QStringList lines;
        for (auto kind : {TKQHallUserModel::All, TKQHallUserModel::Friends, TKQHallUserModel::Blocked}) {
            const TKQHallUserModel* m = hall.userModel(kind);
            QStringList rows;
            for (int i = 0; i < m->rowCount(); ++i) {
                const TKQGoUserInfo* r = m->userAt(i);
                rows << QStringLiteral("%1/%2/%3/%4")
                            .arg(r->user_id, r->user_nickname)
                            .arg(r->user_level)
                            .arg(r->user_act);
                // A row that the map does not find in its place adds a note to the text, so an
                // error in the map of one hall makes the comparison fail even when the rows agree.
                if (m->rowOf(r->user_id) != i)
                    rows << QStringLiteral("(map: %1)").arg(m->rowOf(r->user_id));
            }
            lines << rows.join(u' ');
        }
        lines << QStringLiteral("own %1/%2").arg(host.own.user_id).arg(host.own.user_level);
        return lines;
    };
    // Both halls go through the same steps. Only the users in a row differ: handed over in one
    // call, or one by one through the call for a single user.
    auto play = [](TFrameHall& hall, const QList<TStep>& steps, bool together) {
        for (const TStep& s : steps) {
            if (!s.out.isEmpty()) {
                hall.user_Delete(1, s.out);
            } else if (s.listType != 0) {
                TKQGoUserListManager l;
                for (const TKQGoUserInfo& user : s.users)
                    l.add_user(&user);
                hall.user_Add(s.listType, l);
            } else if (together) {
                std::vector<std::unique_ptr<TKQGoUserInfo>> users;
                // Each hall gets newly made records, so the two cannot share one and hide a
                // difference between them.
                for (const TKQGoUserInfo& user : s.users)
                    users.push_back(std::make_unique<TKQGoUserInfo>(&user));
                hall.user_AddOnline(users);
            } else {
                for (const TKQGoUserInfo& user : s.users)
                    hall.user_Add(1, &user, true);
            }
        }
    };
    for (const TCase& c : cases) {
        TKQLobbyServices services;
        // There are two hosts because the own user's record belongs to the host; with a single one
        // a change made by either hall would show in both.
        TKQLobbyHost oneHost, rowHost;
        TFrameHall oneByOne(oneHost), inARow(rowHost);
        // The tester is attached before the first step and follows each notice of the model. In
        // fatal mode a notice that does not fit the rows ends the program at that point. Being
        // declared after the halls, it is destroyed before the model it watches.
        QAbstractItemModelTester tester(inARow.userModel(TKQHallUserModel::All),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        play(oneByOne, c.steps, false);
        play(inARow, c.steps, true);
        EXPECT_EQ(shown(inARow, rowHost), shown(oneByOne, oneHost)) << c.name;
    }
}
