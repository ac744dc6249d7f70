// The chess rooms' user column in a window: the rows it lists and in what order, the
// state icons as hands and the microphone change, the level texts read whole, what the
// chat input sends, and a picture of it.
#include "core/CKQGoUserInfo.h"
#include "roomkit/common/CKQChessRoomColumn.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShippedLang.h"
#include "support/KQShot.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

using namespace KQChessRoomUsers;

namespace {

// An unreadable lang.ini gives an empty string here, so the failure shows up later, in the tests
// that compare texts.
QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Plays the program around the column: it answers questions from plain fields and writes chat
// lines and menu requests into lists. Tests change the fields between calls, and the column sees
// the new values because it asks again through the interface.
struct Host : IKQChessColumnHost
{
    TKQStandInMainWindow main{langText()};
    TKQGoUserInfo own;
    // A map keeps its elements in place when others are inserted, so the pointers handed out by
    // columnHallUser stay valid while users are added.
    std::map<QString, TKQGoUserInfo> hall;
    QStringList sent, menus;
    QString face = QStringLiteral("7");
    bool chatAll = true;

    Host()
    {
        own.user_id = QStringLiteral("me");
        own.user_nickname = QStringLiteral("Me");
    }
    // The nickname carries markup on purpose, so a test can see that the list shows it as plain
    // text. Score follows wins: 5 wins give 1000 + 100 * 5 = 1500. An id that is already in the
    // hall keeps its first entry.
    void addHall(const QString& id, qint32 wins)
    {
        TKQGoUserInfo u;
        u.user_id = id;
        u.user_nickname = QStringLiteral("<b>") + id + QStringLiteral("</b>");
        u.us_cchs_wins = wins;
        u.us_cchs_level = 3;
        u.usScore_CC = 1000 + 100 * wins;
        hall.emplace(id, std::move(u));
    }
    const TKQGOLangDic& columnLang() const override { return main.LANG_DIC(); }
    const TKQGoUserInfo& columnOwnUser() const override { return own; }
    // A null result means the hall does not know the id; this is how "ghost" stays out of the
    // list.
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override
    {
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool columnIsBanned(const QString& text) const override { return text.contains(QStringLiteral("rude")); }
    QString columnCivilityTip() const override { return QStringLiteral("<div>Be polite</div>"); }
    void do_SendTrs(KQTrs, const QStringList&) override {}
    // Keeps the text exactly as received behind the room number, as in "77:hello", so any trimming
    // by the column would be noticed.
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override { sent << QString::number(rmid) + ":" + text; }
    // An empty face plays the cancelled picker: the code is still written, but the result is
    // false.
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        facecode = face;
        return !face.isEmpty();
    }
    void columnPrePhrases(qint32, const QPoint&) override {}
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint&) override
    {
        menus << QString::number(rmid) + ":" + usid;
    }
    void columnEnterRoom(qint32) override {}
    void columnShowDiagram(qint32, const QString&) override {}
    bool columnCanChatAll() const override { return chatAll; }
    // One tip more than a lesson room shows, so the limit of three can be tested.
    QStringList tips{"<div>tip one</div>", "<div>tip two</div>", "<div>tip three</div>", "<div>tip four</div>"};
    QStringList columnRoomTips() const override { return tips; }
};

struct ChessColumn : ::testing::Test
{
    Host host;
    // Declared after the host, so it is destroyed first and never outlives the object it calls.
    std::unique_ptr<TKQChessRoomColumn> col;
    // The hall is filled before the column is built. The wins all differ, which leaves no ties
    // when a test sorts by them; the own user is not in the hall.
    void make(Kind kind)
    {
        for (auto [id, wins] : {std::pair{"teacher", 1}, {"ann", 5}, {"bob", 9}, {"cid", 2}})
            host.addHall(QString::fromLatin1(id), wins);
        col = std::make_unique<TKQChessRoomColumn>(kind, 1, 77, host);
    }
};

TEST_F(ChessColumn, PupilRoomListsKnownUsersInTheLessonOrder)
{
    make(Kind::Pupil);
    EXPECT_EQ(col->rowIds(), QStringList{"me"}) << "the own user is the first row";
    // The second list names the users whose hands are already up, here cid.
    col->add_userList({"bob", "ghost", "ann", "teacher", "cid"}, {"cid"});
    EXPECT_FALSE(col->rowIds().contains("ghost")) << "a user the hall does not know is not listed";
    // Five rows: the own user plus bob, ann, teacher and cid. The ghost is not counted.
    EXPECT_EQ(col->userList()->headerItem()->text(0), countCaption(host.main.LANG_DIC().USER_ROOMUSER, 5));
    col->set_Owner(QStringLiteral("teacher"));
    // The owner and microphone places at the top depend on these flags as well as on the two
    // names.
    col->set_Working(true, true);
    col->set_Mic(QStringLiteral("bob"));
    // Place rules beat wins: bob is third for the microphone, and cid with 2 wins stands before
    // ann with 5 because of the raised hand.
    EXPECT_EQ(col->rowIds(), (QStringList{"teacher", "me", "bob", "cid", "ann"}));
    EXPECT_EQ(col->rowIcon("teacher"), IconOwner);
    EXPECT_EQ(col->rowIcon("bob"), IconMic);
    EXPECT_EQ(col->rowIcon("cid"), IconHand);
    col->set_Hand(QStringLiteral("cid"), false);
    EXPECT_EQ(col->rowIcon("cid"), IconNone);
    // Sorted by wins: the first click sorts down, the next one up; the rules above stay.
    col->header_Clicked(2);
    // With the hand down only wins part the last two: ann has 5, cid has 2.
    EXPECT_EQ(col->rowIds(), (QStringList{"teacher", "me", "bob", "ann", "cid"}));
    col->header_Clicked(2);
    EXPECT_EQ(col->rowIds(), (QStringList{"teacher", "me", "bob", "cid", "ann"}));
    col->del_user(QStringLiteral("bob"));
    EXPECT_EQ(col->userList()->topLevelItemCount(), 4);
    // Bob held the microphone when he left; an id without a row reports no icon.
    EXPECT_EQ(col->rowIcon("bob"), IconNone);
    // Names from the hall are shown as text.
    EXPECT_EQ(col->userList()->topLevelItem(0)->text(0), "<b>teacher</b>");
}

// Every level text reads whole in its column, in the rooms of both games, whether the
// user came with the list, alone, or changed his level later.
TEST(ChessColumnLevels, EveryLevelTextReadsWhole)
{
    const TKQShippedLangServices lang;
    for (const Kind kind : {Kind::Pupil, Kind::Teacher, Kind::Audience, Kind::Commentator})
        for (const qint32 chess : {1, 2}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " " << chess);
            // A new host for each pass, so the hall holds just the twenty users of this pass.
            Host host;
            QStringList ids;
            for (qint32 level = 1; level <= 20; ++level) {
                TKQGoUserInfo u;
                u.user_id = QStringLiteral("u%1").arg(level);
                u.user_nickname = u.user_id;
                // Both games get the same level, so the expected text does not depend on which
                // field the column reads.
                u.us_cchs_level = u.us_ichs_level = level;
                host.hall.emplace(u.user_id, u);
                ids << u.user_id;
            }
            TKQChessRoomColumn col(kind, chess, 77, host);
            // The program's fonts are larger than the test platform's.
            QFont font = col.font();
            font.setPixelSize(15);
            col.setFont(font);
            col.resize(260, 400);
            // Three ways in: levels 1 to 10 come as a list, 11 to 15 one at a time, and 16 to 20
            // enter at level 1 and are raised afterwards.
            col.add_userList(ids.mid(0, 10), {});
            for (const QString& id : ids.mid(10, 5))
                col.add_user(host.hall[id]);
            for (const QString& id : ids.mid(15)) {
                TKQGoUserInfo u = host.hall[id];
                // Starting at level 1 means the final text first appears in update_user, so the
                // width has to hold after an update too.
                u.us_cchs_level = u.us_ichs_level = 1;
                col.add_user(u);
                col.update_user(host.hall[id]);
            }
            QTreeWidget* list = col.userList();
            const int room = list->columnWidth(1);
            // The item view's text margins on both sides.
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* it = list->topLevelItem(i);
                // All rows share one column width, so the widest text decides. The margin is added
                // because the view draws the text inside it; without it a text could pass here and
                // still be cut short on screen.
                EXPECT_LE(list->fontMetrics().horizontalAdvance(it->text(1)) + margin, room)
                    << it->text(1).toStdString();
            }
        }
}

TEST_F(ChessColumn, FewRowsAreNotSortedByAHeaderClick)
{
    make(Kind::Teacher);
    // With the own user this makes three rows, too few for a header click to sort.
    col->add_userList({"bob", "ann"});
    const QStringList before = col->rowIds();
    col->header_Clicked(2);
    EXPECT_EQ(col->rowIds(), before);
    // An ignored click must leave the direction alone too; if it flipped, the first click that
    // counts would sort up instead of down.
    EXPECT_TRUE(col->state().ascending);
}

TEST_F(ChessColumn, ChatInputSendsFiltersAndTakesFaces)
{
    make(Kind::Pupil);
    QLineEdit* edit = col->chatInput();
    EXPECT_EQ(edit->maxLength(), kChatLength);
    struct Case
    {
        const char* text;
        const char* sent; // nullptr: nothing sent
        bool cleared;
    };
    // Only a truly empty input is dropped silently. Spaces go out unchanged, while a banned text
    // is not sent but is still cleared from the input.
    const Case cases[] = {
        {"", nullptr, true}, {"  ", "77:  ", true}, {"hello", "77:hello", true}, {"you rude one", nullptr, true}};
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison sees one message at most.
        host.sent.clear();
        edit->setText(QString::fromLatin1(c.text));
        col->send_ChatText();
        EXPECT_EQ(host.sent, c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList()) << c.text;
        EXPECT_EQ(edit->text().isEmpty(), c.cleared) << c.text;
    }
    EXPECT_TRUE(col->chatPane()->shownText().contains("Be polite")) << "the civility tip shows in the own pane";
    edit->setText(QStringLiteral("hi"));
    col->pick_Face();
    // The face is appended as three slashes and its code: "hi" and "7" give "hi///7".
    EXPECT_EQ(edit->text(), "hi///7");
    host.face.clear();
    col->pick_Face();
    EXPECT_EQ(edit->text(), "hi///7") << "a cancelled picker leaves the input";
}

TEST_F(ChessColumn, ChatRightSwitchesTheInputsWithATip)
{
    make(Kind::Audience);
    // Lines are counted as line breaks plus one. The count is taken first because the pane may
    // already hold text.
    const int tipsAtStart = int(col->chatPane()->shownText().count('\n')) + 1;
    EXPECT_TRUE(col->canChat());
    col->set_CanChat(false);
    EXPECT_FALSE(col->chatInput()->isEnabled());
    EXPECT_FALSE(col->canDiagram());
    // The button is found by its object name, so that name must stay the same in the column.
    EXPECT_FALSE(col->findChild<QToolButton*>("Btn_ChatImgs")->isEnabled());
    col->set_CanChat(true);
    EXPECT_TRUE(col->chatInput()->isEnabled());
    // Switching off and switching on each leave one line, hence two more than at the start.
    EXPECT_EQ(int(col->chatPane()->shownText().count('\n')) + 1, tipsAtStart + 2);
    EXPECT_NE(col->findChild<QWidget*>("WB_GMVaryMsg"), nullptr);
    // A user whom nobody forbids to chat may still be forbidden everywhere.
    Host quiet;
    // Set before the column is built, because the input must be disabled from the start, with no
    // call to set_CanChat.
    quiet.chatAll = false;
    TKQChessRoomColumn muted(Kind::Pupil, 1, 5, quiet);
    EXPECT_FALSE(muted.canChat());
    EXPECT_FALSE(muted.chatInput()->isEnabled());
    EXPECT_NE(muted.findChild<QWidget*>("WB_RmOwnerMsg"), nullptr);
}

TEST_F(ChessColumn, LessonRoomsShowThreeRoomTipsOnce)
{
    make(Kind::Teacher);
    const QString text = col->chatPane()->shownText();
    EXPECT_TRUE(text.contains("tip one") && text.contains("tip three"));
    EXPECT_FALSE(text.contains("tip four"));
    // This writes its own tip into the pane; the room tips must not come again with it.
    col->set_CanChat(false);
    EXPECT_EQ(col->chatPane()->shownText().count("tip one"), 1);
    TKQChessRoomColumn audience(Kind::Audience, 1, 78, host);
    EXPECT_FALSE(audience.chatPane()->shownText().contains("tip one")) << "the broadcast rooms show none";
    // Emptied before the next column is built, since the tips are already in the pane after
    // construction.
    host.tips.clear();
    TKQChessRoomColumn off(Kind::Pupil, 1, 79, host);
    EXPECT_FALSE(off.chatPane()->shownText().contains("tip")) << "the setting turns them off";
}

TEST_F(ChessColumn, RendersWithUsersAndLines)
{
    make(Kind::Pupil);
    // Fills the picture with an owner, a raised hand and a chat line; size and show come before it
    // is taken.
    col->add_userList({"bob", "ann", "teacher", "cid"}, {"cid"});
    col->set_Owner(QStringLiteral("teacher"));
    col->add_ChatMsg(QStringLiteral("<div>ann: good move</div>"));
    col->resize(300, 620);
    col->show();
    EXPECT_TRUE(kqShotIfAsked(*col, QStringLiteral("chessroom/column_pupil.png")));
}

} // namespace
