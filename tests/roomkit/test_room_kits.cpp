// The kits the rooms share: the navigation strip's table, the contest rooms' user list
// and the board managers' five-step navigation.
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/test_goshow_support.h"
#include "support/KQHugeName.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

namespace {

// Checks helpers that several rooms share, called directly on bare widgets with no room around
// them. The strip's texts and buttons are compared with one table, step by step. The contest list
// is filled, sorted and put back in order on a single tree, where each check builds on the rows
// and the sort state left by the calls before it, so their order matters. The board manager is
// reached through a small subclass that opens its stepping methods, and a callback takes the place
// of real moves.
TEST(NavStrip, EachStepHasItsNameSymbolsAndTip)
{
    TKQGOLangDic lang{QString()};
    // Every tip gets a text of its own, so a step that reads another step's hint fails the
    // comparison below.
    lang.HINT_GOSTART = QStringLiteral("start");
    lang.HINT_GOPRES5 = QStringLiteral("back five");
    lang.HINT_GOPRES = QStringLiteral("back");
    lang.HINT_GONEXT = QStringLiteral("next");
    lang.HINT_GONEXT5 = QStringLiteral("next five");
    lang.HINT_GOEND = QStringLiteral("end");
    lang.HINT_GOJUMP = QStringLiteral("jump");
    using S = KQNavStrip::Step;
    const struct
    {
        S step;
        const char* name;
        QString symbol, plain, tip;
    } rows[] = {
        {S::Start, "Btn_goStart", QStringLiteral("|\u25c0"), QStringLiteral("|<"), QStringLiteral("start")},
        {S::Pres5, "Btn_goPres5", QStringLiteral("\u25c0\u25c0"), QStringLiteral("<<"), QStringLiteral("back five")},
        {S::Pres, "Btn_goPres", QStringLiteral("\u25c0"), QStringLiteral("<"), QStringLiteral("back")},
        {S::Next, "Btn_goNext", QStringLiteral("\u25b6"), QStringLiteral(">"), QStringLiteral("next")},
        {S::Next5, "Btn_goNext5", QStringLiteral("\u25b6\u25b6"), QStringLiteral(">>"), QStringLiteral("next five")},
        {S::End, "Btn_goEnd", QStringLiteral("\u25b6|"), QStringLiteral(">|"), QStringLiteral("end")},
        {S::Jump, "Btn_goJump", QStringLiteral("\u21b5"), QStringLiteral("Go"), QStringLiteral("jump")},
    };
    // The parent handed to every button made below; the test deletes none of them itself.
    QWidget parent;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(KQNavStrip::objectName(r.step), r.name);
        EXPECT_EQ(KQNavStrip::symbol(r.step), r.symbol);
        EXPECT_EQ(KQNavStrip::plainSymbol(r.step), r.plain);
        QPushButton* b = KQNavStrip::pushButton(&parent, r.step, r.plain, &lang);
        EXPECT_EQ(b->objectName(), QLatin1String(r.name));
        EXPECT_EQ(b->text(), r.plain);
        EXPECT_EQ(b->toolTip(), r.tip);
        // Called without a dictionary, the same step gives a button with no tip.
        EXPECT_TRUE(KQNavStrip::pushButton(&parent, r.step, r.symbol)->toolTip().isEmpty());
    }
}

// The id serves as nickname too, and fields not set here keep their defaults.
TKQGoUserInfo user(const char* id, qint32 wins)
{
    TKQGoUserInfo u;
    u.user_id = QString::fromLatin1(id);
    u.user_nickname = u.user_id;
    u.user_wins = wins;
    return u;
}

// Reads the ids from top to bottom, so comparing the result checks the order of the rows as well
// as their number. The id is kept under Qt::UserRole in column 0, apart from the text shown there.
QStringList ids(QTreeWidget& list)
{
    QStringList r;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        r << list.topLevelItem(i)->data(0, Qt::UserRole).toString();
    return r;
}

TEST(ContestUserList, PlayersOnTopAndHeaderSorting)
{
    const TKQGOLangDic lang{QString()};
    // With this choice of fields, the wins stand in column 2, which the text check and the sorting
    // below rely on.
    const KQCntRoomKit::UserColumns cols{0, &TKQGoUserInfo::user_wins, &TKQGoUserInfo::user_fails, nullptr};
    QTreeWidget list;
    list.setColumnCount(4);
    // The rows go in as w1, p1, w2. Only p1 is passed with true, which puts it above w1 although
    // it comes later.
    KQCntRoomKit::addUserRow(&list, user("w1", 5), false, cols, lang);
    KQCntRoomKit::addUserRow(&list, user("p1", 1), true, cols, lang);
    KQCntRoomKit::addUserRow(&list, user("w2", 9), false, cols, lang);
    // A known user is updated in place, not added twice.
    KQCntRoomKit::addUserRow(&list, user("w1", 7), false, cols, lang);
    EXPECT_EQ(ids(list), (QStringList{"p1", "w1", "w2"}));
    // The second call for w1 changed its wins from 5 to 7 and left the row where it was.
    EXPECT_EQ(KQCntRoomKit::userRow(&list, "w1")->text(2), QStringLiteral("7"));

    // The caller keeps the sort state: sortByColumn turns the direction round and stores the
    // column it sorted by.
    bool ascending = false;
    int column = -1;
    // Column 2 (wins), ascending after the first click, descending after the second.
    EXPECT_TRUE(KQCntRoomKit::sortByColumn(&list, 2, 0, ascending, column));
    EXPECT_TRUE(ascending);
    EXPECT_EQ(column, 2);
    // Ascending wins are 1, 7, 9, which happens to be the order the rows already had; the
    // descending check below is the one that shows rows moving.
    EXPECT_EQ(ids(list), (QStringList{"p1", "w1", "w2"}));
    EXPECT_TRUE(KQCntRoomKit::sortByColumn(&list, 2, 0, ascending, column));
    EXPECT_EQ(ids(list), (QStringList{"w2", "w1", "p1"}));
    // The players go back on top, the watching own user under them.
    KQCntRoomKit::playersOnTop(&list, false, "w1", "p1", "p2");
    // p2 has no row in the list, and naming it does no harm. w2, neither player nor own user, ends
    // up last.
    EXPECT_EQ(ids(list), (QStringList{"p1", "w1", "w2"}));
    // No column past the fourth, and no sorting of fewer than three rows.
    EXPECT_FALSE(KQCntRoomKit::sortByColumn(&list, 4, 0, ascending, column));
    // Leaves two rows, one too few to sort.
    KQCntRoomKit::delUserRow(&list, "w2", lang);
    EXPECT_FALSE(KQCntRoomKit::sortByColumn(&list, 0, 0, ascending, column));
    // The refused calls asked for columns 4 and 0, yet the stored column is still that of the last
    // sort that was done.
    EXPECT_EQ(column, 2);
}

TEST(ContestUserList, AHugeNicknameIsCut)
{
    const TKQGOLangDic lang{QString()};
    const KQCntRoomKit::UserColumns cols{0, &TKQGoUserInfo::user_wins, &TKQGoUserInfo::user_fails, nullptr};
    QTreeWidget list;
    list.setColumnCount(4);
    TKQGoUserInfo huge = user("huge", 0);
    // Set after user() has filled the record, so the id stays short and the row can still be found
    // by it.
    huge.user_nickname = KQHugeName();
    KQCntRoomKit::addUserRow(&list, huge, false, cols, lang);
    // Stops the test here if the row is missing, since the next line reads through the pointer.
    ASSERT_NE(KQCntRoomKit::userRow(&list, "huge"), nullptr);
    EXPECT_TRUE(KQShownCut(KQCntRoomKit::userRow(&list, "huge")->text(0)));
}

// A struct's members are public by default, so these using declarations let the test call the two
// stepping methods and use the base's constructors.
struct StepsBoard : TKQGoShowManager
{
    using TKQGoShowManager::step_BackFive;
    using TKQGoShowManager::step_Five;
    using TKQGoShowManager::TKQGoShowManager;
    bool coords_AfterMouseUp() const override { return true; }
};

TEST(ShowManagerSteps, FiveStepsSoundOnlyTheLastAndSumTheResults)
{
    QWidget panel;
    panel.resize(540, 523);
    StepsBoard board(&panel, goShowRes(), 19);
    // Both settings are run, to show that the old value is put back rather than a fixed one.
    for (const bool sound : {true, false}) {
        board.Is_SoundPlay = sound;
        QList<bool> heard;
        const int steps = board.step_Five([&] {
            heard << board.Is_SoundPlay;
            // Returns 1, 0, 1, 0, 1 over the five calls, which gives the sum of 3 expected below.
            return heard.size() % 2;
        });
        EXPECT_EQ(heard, (QList<bool>{false, false, false, false, sound}));
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(board.Is_SoundPlay, sound);
    }
    // Only the second call reports a step. The sum is 1 and all five calls are still made, so a
    // step that returns 0 does not end the run.
    int calls = 0;
    EXPECT_EQ(board.step_BackFive([&] { return ++calls == 2 ? 1 : 0; }), 1);
    EXPECT_EQ(calls, 5);
}

} // namespace
