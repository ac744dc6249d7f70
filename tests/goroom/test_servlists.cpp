// The server's lesson and collection lists: the first search, paging by scrolling, the
// requests that are not repeated, private items, the download progress and the renders.
#include "goroom/records/CDialogServItemList.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_records_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using Sent = std::pair<qint32, QStringList>;

// Builds count items with consecutive ids from firstId. Items 2, 5, 8 and so on get kind 3, the
// private one, whatever lktp says: lessons(6, 1, 2) gives four items of kind 2 and two private
// ones.
QList<KQGoVid_Info> lessons(int count, int firstId = 1, qint32 lktp = 1)
{
    QList<KQGoVid_Info> out;
    for (int i = 0; i < count; ++i) {
        KQGoVid_Info v;
        v.govid_id = QString::number(firstId + i);
        v.govid_usid = QStringLiteral("teacher%1").arg(i % 3);
        v.govid_name = QStringLiteral("Lesson %1").arg(firstId + i);
        v.govid_tpid = QStringLiteral("GOREC10101");
        v.govid_tmlength = 600 + 37 * i;
        v.govid_langug = QStringLiteral("English");
        v.govid_lktp = i % 3 == 2 ? 3 : lktp;
        v.govid_lkprice = 20;
        // The day runs from 01 to 28 and starts again, so a long list still has only valid dates.
        v.govid_updatime = QStringLiteral("2026-12-%1 10:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        out.append(v);
    }
    return out;
}

// The dialogs are locals of the tests and their recorder points back into this fixture, so they
// are gone before sent and host are destroyed.
struct ListsFixture : ::testing::Test
{
    TKQStandInMainWindow host{recordsLangText()};
    QList<Sent> sent;
    TKQGoTrsBeanSend::SendFn recorder()
    {
        // Answering Sent lets the dialog go on as if the request had left, while it is only noted
        // here. Answers are then played in by calling add_UnListInfoToList.
        return [this](KQTrs trs, const QStringList& texts) {
            sent.append({qint32(trs), texts});
            return TKQSendResult::Sent;
        };
    }
    // The assertion inside ends only this helper, not the test that called it.
    void scrollToBottom(TKQServItemListDlg& dlg, TKQServItemListDlg::Tab t)
    {
        // The view lays out its rows lazily. Without this the scroll bar may still have an empty
        // range and there would be no bottom to reach.
        dlg.list(t)->doItemsLayout();
        QApplication::processEvents();
        QScrollBar* sb = dlg.list(t)->verticalScrollBar();
        ASSERT_GT(sb->maximum(), 0);
        // A scroll bar reports only real changes of its value. Going to the top first makes the
        // jump to the bottom count even when the bar already stood there.
        sb->setValue(sb->minimum());
        sb->setValue(sb->maximum());
    }
};

// A page of 28 items is full and lets scrolling ask for the next one; the page of 27 is short and
// ends the listing.
TEST_F(ListsFixture, FirstShowingListsEverythingAndScrollingFetchesFullPagesOnly)
{
    TDialogServVied dlg(&host, recorder());
    dlg.show();
    ASSERT_EQ(sent.size(), 1);
    // The texts are the kind of search, the searched text and the page number, which counts from
    // 0.
    EXPECT_EQ(sent[0], (Sent{2110, {"1003", "", "0"}}));
    EXPECT_TRUE(dlg.is_Waiting());
    dlg.end_Wait();

    dlg.add_UnListInfoToList(1003, lessons(28));
    EXPECT_EQ(dlg.pages()->currentIndex(), 1);
    scrollToBottom(dlg, TKQServItemListDlg::TabSearch);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], (Sent{2110, {"1003", "", "1"}}));
    scrollToBottom(dlg, TKQServItemListDlg::TabSearch); // the page is still outstanding
    EXPECT_EQ(sent.size(), 2);

    // The ids go on at 29. The total of 55 rows shows that a later page is appended and does not
    // replace the first.
    dlg.add_UnListInfoToList(1003, lessons(27, 29));
    EXPECT_EQ(dlg.list(TKQServItemListDlg::TabSearch)->topLevelItemCount(), 55);
    EXPECT_TRUE(dlg.paging().listing(false).complete);
    scrollToBottom(dlg, TKQServItemListDlg::TabSearch);
    EXPECT_EQ(sent.size(), 2);
}

// The steps share one dialog and build on each other, so their order matters: each one is judged
// against the searches and pages left by those before it.
TEST_F(ListsFixture, RequestsThatAreNotSent)
{
    TDialogServVied dlg(&host, recorder());
    dlg.show();
    sent.clear();
    struct Step
    {
        const char* what;
        std::function<void()> act;
        QList<Sent> expected;
    };
    // The third child of the second group has the key ending in 10103, and its next sibling the
    // one ending in 10104.
    QTreeWidgetItem* type = dlg.typeTree()->topLevelItem(1)->child(2);
    const QString typeKey = host.LANG_DIC().HDSTR_KQGOREC + QStringLiteral("10103");
    // Searches by way of the widgets, as a user does. Key index 0 lists everything (1003), index 1
    // lists the items of one owner (1004).
    auto search = [&](int keyIndex, const QString& text) {
        dlg.keyBox()->setCurrentIndex(keyIndex);
        dlg.searchText()->setText(text);
        dlg.do_BtnSearch();
    };
    // An owner's name is trimmed before it is sent and compared, so " teacher1 " and "teacher1"
    // are one search. An unanswered search does not hold back a different one, but an unanswered
    // type page holds back the next type until its items arrive.
    const Step steps[] = {
        {"the same search again", [&] { search(0, QString()); }, {}},
        {"an owner without a name", [&] { search(1, QStringLiteral("   ")); }, {}},
        {"an owner", [&] { search(1, QStringLiteral(" teacher1 ")); }, {{2110, {"1004", "teacher1", "0"}}}},
        {"that owner again", [&] { search(1, QStringLiteral("teacher1")); }, {}},
        {"a group is no type", [&] { dlg.open_Type(dlg.typeTree()->topLevelItem(1)); }, {}},
        {"a type", [&] { dlg.open_Type(type); }, {{2110, {"1000", typeKey, "0"}}}},
        {"another type while one is outstanding", [&] { dlg.open_Type(type->parent()->child(3)); }, {}},
        {"its page arrives", [&] { dlg.add_UnListInfoToList(1000, lessons(5)); }, {}},
        {"the same type again", [&] { dlg.open_Type(type); }, {}},
        {"another type",
         [&] { dlg.open_Type(type->parent()->child(3)); },
         {{2110, {"1000", host.LANG_DIC().HDSTR_KQGOREC + QStringLiteral("10104"), "0"}}}},
    };
    for (const Step& s : steps) {
        sent.clear();
        s.act();
        EXPECT_EQ(sent, s.expected) << s.what;
    }
    // Only the blank owner name tells the user something; the other refused requests are silent.
    EXPECT_EQ(host.messages, QStringList{host.LANG_DIC().MSG_SRCHDATA_NOTEMPTY});
}

TEST_F(ListsFixture, TypePagesFillTheLookTypeListsToo)
{
    TDialogServVied dlg(&host, recorder());
    dlg.show();
    dlg.open_Type(dlg.typeTree()->topLevelItem(0)->child(0));
    // Kind 1000 is the answer to a type request and shows page 0, where the 1003 of a search shows
    // page 1. Of the six items all go to the type list, four to the paid list and two to the
    // private list.
    dlg.add_UnListInfoToList(1000, lessons(6, 1, 2));
    EXPECT_EQ(dlg.pages()->currentIndex(), 0);
    EXPECT_EQ(dlg.list(TKQServItemListDlg::TabType)->topLevelItemCount(), 6);
    EXPECT_EQ(dlg.list(TKQServItemListDlg::TabPaid)->topLevelItemCount(), 4);
    EXPECT_EQ(dlg.list(TKQServItemListDlg::TabPrivate)->topLevelItemCount(), 2);
    QTreeWidgetItem* paid = dlg.list(TKQServItemListDlg::TabType)->topLevelItem(0);
    EXPECT_EQ(paid->text(4), TKQServItemListDlg::get_MinSecStr(host.LANG_DIC(), 600));
    EXPECT_EQ(paid->text(6), host.LANG_DIC().CAP_LKVIP);
    EXPECT_EQ(paid->text(7), QStringLiteral("20"));
    // The third item is private: its price column shows 0 although the item carries a price of 20.
    EXPECT_EQ(dlg.list(TKQServItemListDlg::TabType)->topLevelItem(2)->text(7), QStringLiteral("0"));
}

TEST_F(ListsFixture, PrivateItemsAskForTheirPassword)
{
    for (bool collections : {false, true}) {
        sent.clear();
        std::unique_ptr<TKQServItemListDlg> dlg;
        if (collections) {
            auto* d = new TDialogServSGFUN(&host, recorder());
            KQGoSGFUN_Info c;
            c.sgfun_id = QStringLiteral("77");
            c.sgfun_lktp = 3;
            d->add_UnListInfoToList(1003, {c});
            dlg.reset(d);
        } else {
            auto* d = new TDialogServVied(&host, recorder());
            // The ids are 75, 76 and 77. The third item is the private one, so both dialogs end up
            // asking for item 77.
            d->add_UnListInfoToList(1003, lessons(3, 75));
            dlg.reset(d);
        }
        QStringList asked;
        // No value means that the user cancelled. The callback reads this variable at each call,
        // so setting it between the two fetches changes the reply.
        std::optional<QString> answer;
        dlg->askPassword = [&](const QString& caption) {
            asked << caption;
            return answer;
        };
        QTreeWidgetItem* row = dlg->list(TKQServItemListDlg::TabSearch)->topLevelItem(collections ? 0 : 2);
        dlg->fetch_Row(TKQServItemListDlg::TabSearch, row);
        EXPECT_TRUE(sent.isEmpty()) << collections;
        answer = QStringLiteral("secret");
        dlg->fetch_Row(TKQServItemListDlg::TabSearch, row);
        const QString caption = collections ? host.LANG_DIC().MSG_SGFUNNDPWD : host.LANG_DIC().MSG_VIDNDPWD;
        // The question came up on both fetches, the cancelled one and the answered one.
        EXPECT_EQ(asked, (QStringList{caption, caption}));
        EXPECT_EQ(sent, (QList<Sent>{{collections ? 2101 : 2111, {"77", "secret"}}})) << collections;
        EXPECT_FALSE(dlg->downloadPanel()->isHidden());
        EXPECT_FALSE(dlg->typeTree()->isEnabled());
        // Enabling the search controls again is also what takes the download panel away.
        dlg->set_SrchCtrlEnableForAll(true);
        EXPECT_TRUE(dlg->downloadPanel()->isHidden());
    }
}

TEST_F(ListsFixture, DurationAndProgressTexts)
{
    const TKQGOLangDic& lang = host.LANG_DIC();
    struct Case
    {
        qint32 seconds;
        QString text;
    };
    // Minutes are not carried into hours: 3600 seconds read as 60 minutes, and 125 as 2 minutes
    // and 5 seconds.
    for (const Case& c : {Case{125, "2 min 5 s"}, Case{0, "0 min 0 s"}, Case{3600, "60 min 0 s"}})
        EXPECT_EQ(TKQServItemListDlg::get_MinSecStr(lang, c.seconds), c.text);

    TDialogServSGFUN dlg(&host, recorder());
    // The total comes first, then the bytes received. With 1024 bytes to a K, 51200 of 102400
    // reads 50K of 100K and puts the bar at 50.
    dlg.set_UpDateProgess(102400, 51200);
    EXPECT_EQ(dlg.downloadText()->text(), lang.MSG_SDTDOWNING + QStringLiteral(" ( 50K / 100K )"));
    EXPECT_EQ(dlg.progress()->value(), 50);
    dlg.set_UpDateProgess(102400, 102400);
    EXPECT_EQ(dlg.progress()->value(), dlg.progress()->maximum());
}

TEST_F(ListsFixture, ClosingTellsTheMainWindowWhichDialog)
{
    QList<qint32> closed;
    TDialogServVied records(&host, recorder());
    TDialogServSGFUN collections(&host, recorder());
    // Both dialogs report to the same list, so the numbers tell them apart: 2 for the records, 1
    // for the collections.
    records.onClosed = collections.onClosed = [&](qint32 which) { closed << which; };
    records.show();
    collections.show();
    records.close();
    collections.close();
    EXPECT_EQ(closed, (QList<qint32>{2, 1}));
}

TEST_F(ListsFixture, RenderToPng)
{
    TDialogServVied records(&host, recorder());
    records.show();
    records.end_Wait();
    records.typeTree()->expandItem(records.typeTree()->topLevelItem(0));
    records.add_UnListInfoToList(1003, lessons(18));
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(records, QStringLiteral("records/servvied.png")));

    TDialogServSGFUN collections(&host, recorder());
    collections.show();
    collections.end_Wait();
    QList<KQGoSGFUN_Info> list;
    for (int i = 0; i < 12; ++i) {
        KQGoSGFUN_Info c;
        c.sgfun_id = QString::number(500 + i);
        c.sgfun_usid = QStringLiteral("coach");
        c.sgfun_name = QStringLiteral("Joseki set %1").arg(i + 1);
        c.sgfun_tpid = host.LANG_DIC().HDSTR_KQGOQPUN + QStringLiteral("10201");
        // The kinds run 1, 2, 3 in turn, so the first row, fetched below, is not a private one.
        c.sgfun_lktp = i % 3 + 1;
        c.sgfun_lkprice = 5;
        c.sgfun_updatime = QStringLiteral("2026-11-20 09:30");
        list << c;
    }
    collections.add_UnListInfoToList(1003, list);
    collections.fetch_Row(TKQServItemListDlg::TabSearch,
                          collections.list(TKQServItemListDlg::TabSearch)->topLevelItem(0));
    // 120000 of 300000 leaves the bar partly filled in the picture.
    collections.set_UpDateProgess(300000, 120000);
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(collections, QStringLiteral("records/servsgfun.png")));
}

} // namespace
