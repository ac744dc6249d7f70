// The server record lists driven headless: paging by scrolling, the one request at a
// time, an answer that never comes, searches, the result colours and the renders.
#include "goroom/records/CKQGoRecordListDlg.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "support/KQWait.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

QString langIni()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // A file that cannot be opened gives an empty text and no failure at this point.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One send of the dialog, kept in the order of sending, with the id as a plain number so that
// tests can compare it with 1702, 1704 or 2500.
struct Request
{
    qint32 id;
    QStringList texts;
};

// Nicknames are the id plus "_n", so a match by nickname cannot pass for a match by id.
KQGoSGF_Info game(const QString& id, const QString& bk, const QString& wt, const QString& result)
{
    KQGoSGF_Info g;
    g.sgf_id = id;
    // The day comes from the length of the id, not its value: "1000" has four characters, 4 % 9 +
    // 1 = 5, so the 5th. Adding 1 keeps the day from being 00.
    g.sgf_dt = QStringLiteral("2026-12-0%1 20:15").arg(id.size() % 9 + 1);
    g.sgf_bkuserid = bk;
    g.sgf_bknick = bk + QStringLiteral("_n");
    g.sgf_wtuserid = wt;
    g.sgf_wtnick = wt + QStringLiteral("_n");
    g.sgf_bklevel = 12;
    g.sgf_wtlevel = 13;
    g.sgf_result = result;
    g.sgf_count = 211;
    g.sgf_gmrule = 1;
    return g;
}

// Ids run from 1000 + first, so page(3) holds 1000, 1001 and 1002, and a different first keeps two
// pages apart. The results repeat in threes: BM+, BM-, ST. Zero entries give an empty list.
QList<KQGoSGF_Info> page(qint32 n, qint32 first = 0)
{
    QList<KQGoSGF_Info> list;
    for (qint32 i = 0; i < n; ++i)
        list.append(game(QString::number(1000 + first + i), QStringLiteral("test_mainid"), QStringLiteral("bob"),
                         i % 3 == 0 ? QStringLiteral("BM+") : (i % 3 == 1 ? QStringLiteral("BM-") : "ST")));
    return list;
}

// The order of the members matters: dlg comes last and is destroyed first, while the host and the
// bean it points to still exist, and sent is there before the bean that writes into it.
struct RecordListFixture : ::testing::Test
{
    TKQStandInMainWindow host{langIni()};
    std::vector<Request> sent;
    TKQGoTrsBeanSend bean{[this](KQTrs id, const QStringList& t) {
        sent.push_back({qint32(id), t});
        return TKQSendResult::Sent;
    }};
    std::unique_ptr<TDialogServSGF> dlg;

    // The dialog is made but not shown, so a test can still change settings before the first
    // request goes out. Room 12 comes back in the request texts, and me_nick is the nickname that
    // Searches looks for.
    void SetUp() override
    {
        dlg = std::make_unique<TDialogServSGF>(&host, &bean);
        dlg->set_RoomID(12);
        dlg->set_OwnUserNick(QStringLiteral("me_nick"));
    }
    // The number of entries chooses the state a test starts from: PageEntries leaves the own list
    // open for paging, fewer complete it.
    void showAndAnswerFirst(qint32 entries)
    {
        dlg->show();
        ASSERT_EQ(sent.size(), 1u);
        dlg->add_SgfListInfo(host.ownUserId, page(entries));
        // Tests count from zero after this, so the request of the first showing does not mix with
        // their own.
        sent.clear();
    }
    // A turn of the wheel over the list.
    void wheel(TDialogServSGF::List which)
    {
        QWidget* vp = dlg->listView(which)->viewport();
        // An angle of -120 is one notch of a common wheel, turned downwards.
        QWheelEvent ev(QPointF(20, 20), vp->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &ev);
        QApplication::processEvents();
    }
    void scrollToBottom(TDialogServSGF::List which)
    {
        // The rows are laid out first, as the scroll bar's maximum depends on them.
        dlg->listView(which)->doItemsLayout();
        QTest::qWait(20);
        QScrollBar* sb = dlg->listView(which)->verticalScrollBar();
        // With a maximum of 0 the bar could not move, no signal would come and the caller would be
        // testing nothing.
        ASSERT_GT(sb->maximum(), 0);
        sb->setValue(sb->maximum());
    }
};

TEST_F(RecordListFixture, FirstShowingAsksForTheOwnListOnceAndDisablesTheControls)
{
    dlg->show();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1702);
    // The user id is the host's, the room is from SetUp and the last text is the page, counted
    // from 0.
    EXPECT_EQ(sent[0].texts, (QStringList{"1001", "test_mainid", "12", "0"}));
    EXPECT_TRUE(dlg->is_InRequest());
    EXPECT_FALSE(dlg->searchButton()->isEnabled());
    EXPECT_FALSE(dlg->listView(TDialogServSGF::Own)->isEnabled());
    dlg->add_SgfListInfo(host.ownUserId, page(5));
    EXPECT_TRUE(dlg->searchButton()->isEnabled());
    dlg->hide();
    dlg->show();
    // The first request is still in the vector, so a count of 1 means that the second showing sent
    // nothing.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(RecordListFixture, AFullPageKeepsPagingAndOneRequestAtATime)
{
    showAndAnswerFirst(TDialogServSGF::PageEntries);
    EXPECT_FALSE(dlg->is_ListComplete(TDialogServSGF::Own));
    QApplication::processEvents();
    scrollToBottom(TDialogServSGF::Own);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].texts, (QStringList{"1001", "test_mainid", "12", "1"}));
    // Further scrolling while the page is fetched asks for nothing.
    QScrollBar* sb = dlg->listView(TDialogServSGF::Own)->verticalScrollBar();
    // Setting a bar to the value it already has emits no signal, so it goes to the top before it
    // returns to the bottom.
    sb->setValue(0);
    sb->setValue(sb->maximum());
    // A direct call is held back too, so the rule does not hang on the scroll handling alone.
    dlg->dotrs_ReqMore(TDialogServSGF::Own);
    EXPECT_EQ(sent.size(), 1u);
    // The next page is empty: the list is complete and nothing more is asked.
    dlg->add_SgfListInfo(host.ownUserId, {});
    EXPECT_TRUE(dlg->is_ListComplete(TDialogServSGF::Own));
    // The request has been answered by now, so it is the completed list that stops this call.
    dlg->dotrs_ReqMore(TDialogServSGF::Own);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(host.messages.isEmpty()); // the own list ends silently
}

TEST_F(RecordListFixture, AShortPageEndsThePaging)
{
    // 27 entries are fewer than a page holds, which tells the dialog that the server has no more.
    showAndAnswerFirst(27);
    EXPECT_TRUE(dlg->is_ListComplete(TDialogServSGF::Own));
    wheel(TDialogServSGF::Own);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RecordListFixture, OnlyTheDownKeyAtTheBottomAsksForThePage)
{
    showAndAnswerFirst(TDialogServSGF::PageEntries);
    QTreeWidget* view = dlg->listView(TDialogServSGF::Own);
    // With its signals blocked the bar reaches the bottom unnoticed, so a request after this can
    // come only from a key.
    view->verticalScrollBar()->blockSignals(true);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->verticalScrollBar()->blockSignals(false);
    // The up key goes first, from the same position, to show that being at the bottom is not
    // enough.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(view, &up);
    QApplication::processEvents();
    EXPECT_TRUE(sent.empty());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    QApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].texts.last(), "1");
}

TEST_F(RecordListFixture, AnAnswerThatNeverComesBringsTheControlsBackWithAMessage)
{
    // The limit is set before the showing, because the showing sends the request that it has to
    // time.
    dlg->set_RequestTimeout(50);
    dlg->show();
    EXPECT_FALSE(dlg->searchButton()->isEnabled());
    KQ_WAIT_TRUE(dlg->searchButton()->isEnabled(), 2000);
    EXPECT_FALSE(dlg->is_InRequest());
    EXPECT_TRUE(dlg->listView(TDialogServSGF::Own)->isEnabled());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_FALSE(host.messages[0].isEmpty());
    // The list can be asked again; an answer in time stops the clock.
    sent.clear();
    dlg->dotrs_ReqMore(TDialogServSGF::Own);
    ASSERT_EQ(sent.size(), 1u);
    dlg->add_SgfListInfo(host.ownUserId, page(3));
    // 120 ms is more than twice the limit of 50 ms, so a clock still running would have added a
    // second message by now.
    QTest::qWait(120);
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(RecordListFixture, Searches)
{
    showAndAnswerFirst(3);
    // A missing text is refused for every key but all records.
    dlg->keyBox()->setCurrentIndex(1);
    EXPECT_TRUE(dlg->textField()->isEnabled());
    dlg->doSearch();
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(host.messages.size(), 1);
    // The own nickname by nickname: the own tab, nothing sent.
    dlg->tabs()->setCurrentIndex(2);
    dlg->textField()->setText("me_nick");
    dlg->doSearch();
    EXPECT_TRUE(sent.empty());
    // The search began on tab 2, so index 0 proves that the dialog changed the tab itself.
    EXPECT_EQ(dlg->tabs()->currentIndex(), 0);
    EXPECT_TRUE(dlg->textField()->text().isEmpty());
    // All records with an empty text is sent.
    dlg->keyBox()->setCurrentIndex(0);
    EXPECT_FALSE(dlg->textField()->isEnabled());
    dlg->doSearch();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].texts, (QStringList{"1003", "", "12", "0"}));
    // An empty answer for the other list says so.
    dlg->add_SgfListInfo(QStringLiteral("x"), {});
    // The first message was for the missing text, the second is for the empty answer. The own list
    // ends without one.
    EXPECT_EQ(host.messages.size(), 2);
    // Relayed games by name, on the relayed tab.
    sent.clear();
    dlg->typeBox()->setCurrentIndex(1);
    dlg->keyBox()->setCurrentIndex(1);
    dlg->textField()->setText("final");
    dlg->doSearch();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 2500);
    EXPECT_EQ(sent[0].texts, (QStringList{"1004", "final", "12", "0"}));
    EXPECT_EQ(dlg->tabs()->currentIndex(), 2);
}

TEST_F(RecordListFixture, TheBroadcastTypeOnlyWithAllRecords)
{
    EXPECT_EQ(dlg->typeBox()->count(), 2);
    dlg->set_ServQPAll(true);
    EXPECT_EQ(dlg->typeBox()->count(), 3);
}

TEST_F(RecordListFixture, DoubleClickAsksForTheRecordOfTheRoom)
{
    showAndAnswerFirst(3);
    // Row 1 is the second record of page(3), with the id 1001.
    QTreeWidgetItem* row = dlg->listView(TDialogServSGF::Own)->topLevelItem(1);
    // A null row is ignored, and the next call shows that it leaves no request waiting.
    dlg->openRow(TDialogServSGF::Own, nullptr);
    EXPECT_TRUE(sent.empty());
    dlg->openRow(TDialogServSGF::Own, row);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1704);
    // The room comes first, then the record id. This 1001 is the id of the row, not the first text
    // of an own list request.
    EXPECT_EQ(sent[0].texts, (QStringList{"12", "1001"}));
    EXPECT_FALSE(dlg->searchButton()->isEnabled());
}

TEST_F(RecordListFixture, ABroadcastRecordOfAPositiveRoomIsNeverAskedAndNothingWaits)
{
    dlg->set_ServQPAll(true);
    dlg->add_BocQPListInfo({KQGoVRGmQPList_Info{"b1", "d", "g", "w", "5d", "b", "6d", "B+R", 120, 0}});
    // The room is still 12 from SetUp, which is the positive room of this case.
    dlg->openRow(TDialogServSGF::Broadcast, dlg->listView(TDialogServSGF::Broadcast)->topLevelItem(0));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(dlg->searchButton()->isEnabled());
}

// One row of the colour table. For the own list key and searched are not used, so those rows carry
// 0 and an empty text.
struct ColourCase
{
    const char* name;
    bool otherList;
    qint32 key;       // the other list's search key
    QString searched; // its searched text
    QString bk, wt;   // player ids (nicknames are id + "_n")
    QString result;
    QColor expected; // invalid: grey
};

class RecordListColours : public RecordListFixture, public ::testing::WithParamInterface<ColourCase>
{};

TEST_P(RecordListColours, SeenFromTheListsUser)
{
    const ColourCase& c = GetParam();
    const KQGoSGF_Info g = game("77", c.bk, c.wt, c.result);
    TDialogServSGF::List which = TDialogServSGF::Own;
    if (c.otherList) {
        which = TDialogServSGF::Other;
        // The key is looked up by its data, so the table does not depend on the order of the box.
        dlg->keyBox()->setCurrentIndex(dlg->keyBox()->findData(c.key));
        dlg->textField()->setText(c.searched);
        // The search has to run before the answer arrives, since its key and text decide whose
        // side the colours are seen from.
        dlg->doSearch();
        dlg->add_SgfListInfo(QStringLiteral("someone"), {g});
    } else {
        dlg->add_SgfListInfo(host.ownUserId, {g});
    }
    const QColor got = dlg->get_ItemColor(which, "77");
    // A lost game is checked only for being neither the win nor the draw colour.
    if (c.expected.isValid())
        EXPECT_EQ(got, c.expected);
    else
        EXPECT_TRUE(got != TDialogServSGF::WinColor && got != TDialogServSGF::DrawColor);
    // The row must really be painted in the colour that get_ItemColor reports.
    EXPECT_EQ(dlg->listView(which)->topLevelItem(0)->foreground(1).color(), got);
}

const QColor kWin = TDialogServSGF::WinColor;
const QColor kDraw = TDialogServSGF::DrawColor;
// A plus is a win for black and a minus one for white: in BC-3 the searched bob_n is white, so the
// row expects kWin.
const ColourCase kColours[] = {
    {"OwnBlackWins", false, 0, "", "test_mainid", "bob", "BM+", kWin},
    {"OwnWhiteLosesToBlack", false, 0, "", "bob", "test_mainid", "BM+", QColor()},
    {"OwnWhiteWins", false, 0, "", "bob", "test_mainid", "BM-", kWin},
    {"OwnDraw", false, 0, "", "bob", "test_mainid", "ST", kDraw},
    // A nickname search is seen from the searched player, whichever colour it played.
    {"NickIsBlackWinner", true, TDialogServSGF::KeyName, "ann_n", "ann", "bob", "BM+", kWin},
    {"NickIsWhiteLoser", true, TDialogServSGF::KeyName, "bob_n", "ann", "bob", "BM+", QColor()},
    {"NickIsWhiteWinner", true, TDialogServSGF::KeyName, "bob_n", "ann", "bob", "BC-3", kWin},
    {"NickDraw", true, TDialogServSGF::KeyName, "bob_n", "ann", "bob", "ST", kDraw},
    // No player to see it from: black's side.
    {"AllRecords", true, TDialogServSGF::KeyAll, "", "ann", "bob", "BM+", kWin},
    {"RecordId", true, TDialogServSGF::KeyRecordId, "77", "ann", "bob", "BM+", kWin},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RecordListColours, ::testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordListFixture, RenderToPng)
{
    dlg->set_ServQPAll(true);
    dlg->show();
    dlg->add_SgfListInfo(host.ownUserId, page(TDialogServSGF::PageEntries));
    dlg->add_VRGmQPListInfo({KQGoVRGmQPList_Info{"v1", "2026-11-30 13:00", "Meijin final, game 2", "Iyama", "9p",
                                                 "Shibano", "9p", "W+R", 188, 2}});
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("recordlist/servsgf_own.png")));
    // Every caption reads whole: the column headers and the chosen record type.
    for (QTreeWidget* list : dlg->findChildren<QTreeWidget*>()) {
        const QFontMetrics fm(list->header()->font());
        for (int c = 0; c < list->columnCount(); ++c) {
            // Columns without a caption have nothing to cut off and are skipped.
            if (!list->headerItem()->text(c).isEmpty()) {
                EXPECT_GE(list->columnWidth(c), fm.horizontalAdvance(list->headerItem()->text(c)) + 10)
                    << list->headerItem()->text(c).toStdString();
            }
        }
    }
    QTreeWidget* own = dlg->listView(TDialogServSGF::Own);
    // The mode of a game ("No handicap", whoever chose the colours, "1 stone" ... for a
    // handicap) reads whole, not cut off.
    const int modeColumn = 8;
    const TKQGOLangDic& lang = host.LANG_DIC();
    for (const QString* mode : {&lang.GAME_YIELDZERO, &lang.GAME_YIELDONE, &lang.GAME_YIELDNINE}) {
        // An empty text has no width and would pass the next check without proving anything, as
        // would happen if the language file were not read.
        ASSERT_FALSE(mode->isEmpty());
        EXPECT_GE(own->columnWidth(modeColumn), own->fontMetrics().horizontalAdvance(*mode) + 10)
            << mode->toStdString();
    }
    int columns = 0;
    for (int c = 0; c < own->columnCount(); ++c)
        columns += own->columnWidth(c);
    // The checks above set a least width for columns, this one sets the limit for their sum, so
    // widening one column can break it.
    EXPECT_LE(columns, own->viewport()->width()) << "every column is in sight";
    for (QComboBox* box : dlg->findChildren<QComboBox*>())
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->currentText()) + 20)
            << box->currentText().toStdString();
    dlg->keyBox()->setCurrentIndex(1);
    dlg->textField()->setText("bob_n");
    dlg->doSearch();
    // Ids 1050 to 1055 differ from those of the own page, which starts at 1000.
    dlg->add_SgfListInfo(QStringLiteral("bob"), page(6, 50));
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("recordlist/servsgf_other.png")));
}

} // namespace
