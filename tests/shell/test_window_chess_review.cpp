// The chess record review rooms in the real main window against the local server: the
// records menu opens each room (a second time brings its tab forward), its server record
// list asks for the user's own games and searches the server's, and a double-clicked
// record loads in the room; a search that finds nothing is told.
#include "CKQShellFixture.h"

#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CFMCCQPPc.h"
#include "icroom/records/CFMICQPPc.h"
#include "kqserver/CKQLocalServer.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "beans/CKQCChsTrsBean.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/lesson/CKQChessLessonRules.h"
#include "support/KQShot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace KQServerRecords;

namespace {

// Logs carol in to a local server and shows the window, since the tests ask whether dialogs and
// rooms are visible. The helpers work the records menu and the search fields as a user would.
class ChessReviewWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer();
        ASSERT_TRUE(local);
        createForm();
        logInLocal(*local, QStringLiteral("carol"));
        form->show();
    }
    // Frees the window while the server it talks to still exists; local goes later, with the
    // fixture itself.
    void TearDown() override { form.reset(); }
    // Finds the entry by object name and triggers it without popping up the menu. FAIL leaves this
    // helper but not the calling test, so callers check afterwards that the room is there.
    void menuItem(const char* name)
    {
        auto* menu = form->findChild<QMenu*>(QStringLiteral("PMenu_QPStudy"));
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) {
                a->trigger();
                return;
            }
        FAIL() << "no menu item " << name;
    }
    // setCurrentIndex sends no change signal when the index is already 0, so the change handlers
    // are also called directly. click() does nothing on a disabled button, so callers first wait
    // for the own list to end.
    void searchAll(TKQServerRecordsDlg* list)
    {
        list->typeBox()->setCurrentIndex(0);
        list->CmBox_QPTypeChange(0);
        list->keyBox()->setCurrentIndex(0);
        list->ComboBox_SchKeyChange(0);
        list->searchButton()->click();
    }

    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(ChessReviewWindowTest, ChineseChessRoomListsAndLoadsTheServersGames)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(local->cchsRecords().size(), 2);
    // Counted before the room opens. Tab indexes start at 0, so the added tab has index tabs: with
    // 3 tabs before, the count becomes 4 and the room is at index 3.
    const int tabs = form->PageControl_Main()->count();
    menuItem("Menu_QPS_CC");
    TFMCCQPPc* room = form->CChsRecords()->review().reviewRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(form->PageControl_Main()->count(), tabs + 1);
    // Another tab is put in front first; otherwise the check of the current index would pass even
    // if the second menu call did nothing.
    form->PageControl_Main()->setCurrentIndex(0);
    menuItem("Menu_QPS_CC");
    EXPECT_EQ(form->PageControl_Main()->count(), tabs + 1) << "one review room";
    EXPECT_EQ(form->CChsRecords()->review().reviewRoom(), room);
    EXPECT_EQ(form->PageControl_Main()->currentIndex(), tabs);

    // Showing the list also starts the request for the user's own games, which the wait below sees
    // through to its end.
    room->do_ShowServerList();
    TKQServerRecordsDlg* list = room->listDialog();
    ASSERT_TRUE(list->isVisible());
    // carol has no games of her own: the own list ends quietly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lists().paging(Own).enough(); }, 5000));
    EXPECT_TRUE(list->searchButton()->isEnabled());
    // An own list without games raises no message, unlike a search without results, which does.
    EXPECT_TRUE(boxes.isEmpty());

    searchAll(list);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->listView(Search)->topLevelItemCount() == 2; }, 5000));
    EXPECT_EQ(list->pages()->currentIndex(), int(Search));
    EXPECT_TRUE(kqShotIfAsked(*list, QStringLiteral("cchs_review_server_list.png")));

    // The record arrives later, so the room's change to ModeRecord is what shows that it has been
    // loaded.
    list->openRow(Search, list->listView(Search)->topLevelItem(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->manager()->Mng_Mode == TKQCCQPStudyMng::ModeRecord; }, 5000));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());
    EXPECT_TRUE(kqShotIfAsked(*form, QStringLiteral("cchs_review_window.png")));

    // The room is left by its own button, and its going is waited for because it need not be gone
    // when click() returns.
    room->Btn_RExtRoom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->CChsRecords()->review().reviewRoom(); }, 3000));
}

TEST_F(ChessReviewWindowTest, ChessRoomsSearchThatFindsNothingIsTold)
{
    ASSERT_FALSE(HasFatalFailure());
    menuItem("Menu_QPS_IC");
    TFMICQPPc* room = form->IChsRecords()->review().reviewRoom();
    ASSERT_TRUE(room);
    room->do_ShowServerList();
    TKQServerRecordsDlg* list = room->listDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lists().paging(Own).enough(); }, 5000));
    // Cleared so that the comparison below sees messages of this search alone.
    boxes.clear();
    // Relayed games: the local server keeps none.
    list->typeBox()->setCurrentIndex(1);
    list->CmBox_QPTypeChange(1);
    list->searchButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
    // Compares the whole list, so a second message would fail as well as a missing one.
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().MSG_NOQPLISTINFO});
    EXPECT_TRUE(list->searchButton()->isEnabled());
}

// The room's "Load record" button offers the local file and the server's records; the
// server item opens the list, which asks for the user's own games. Both games' rooms.
TEST_F(ChessReviewWindowTest, LoadRecordButtonOffersTheFileAndTheServersList)
{
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* menuItem;
        // Called after the menu entry has opened the room; asked earlier, it would find none.
        std::function<TKQChessReviewRoom*()> room;
    };
    const Case cases[] = {
        {"Menu_QPS_CC", [&]() -> TKQChessReviewRoom* { return form->CChsRecords()->review().reviewRoom(); }},
        {"Menu_QPS_IC", [&]() -> TKQChessReviewRoom* { return form->IChsRecords()->review().reviewRoom(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        menuItem(c.menuItem);
        TKQChessReviewRoom* room = c.room();
        ASSERT_TRUE(room);
        // The menu pops up over this window and both may be pictured, so the window has to be on
        // the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(room));
        QStringList offered;
        bool popped = false;
        bool looked = false;
        // Queued before the click, because the click may stay in the menu's own event loop until
        // the menu closes. The callback then runs inside that loop and closes it.
        QTimer::singleShot(0, room, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            popped = menu != nullptr;
            // Set before the early return, so the wait below ends with or without a menu; popped
            // then tells the two cases apart. The callback writes to locals of this pass, another
            // reason to wait for it.
            looked = true;
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    offered << a->objectName();
            EXPECT_TRUE(kqShotIfAsked(*room->window(), QString::fromLatin1(c.menuItem) + QStringLiteral("_load.png")));
            EXPECT_TRUE(kqShotIfAsked(*menu, QString::fromLatin1(c.menuItem) + QStringLiteral("_load_menu.png")));
            if (auto* server = menu->findChild<QAction*>(QStringLiteral("Mnu_ServerSGF")))
                server->trigger();
            // Triggering an action from code does not close its popup, so the menu is closed by
            // hand.
            menu->close();
        });
        room->Btn_LoadSGF->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return looked; }, 5000));
        ASSERT_TRUE(popped) << "no menu under the button";
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Mnu_LocalSGF"), QStringLiteral("Mnu_ServerSGF")}));
        TKQServerRecordsDlg* list = room->listDialog();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->isVisible());
        // Lets the request for the own games end before the list is closed and the next game's
        // room opens.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->lists().paging(Own).enough(); }, 5000));
        list->close();
        form->PageControl_Main()->setCurrentIndex(0);
    }
}

// A record file the room cannot read is refused with its reason in a message, and the
// board, the title and the information keep the record shown before. Both games' rooms,
// with a good record of the local server's games first.
TEST_F(ChessReviewWindowTest, AFileThatCannotBeReadIsRefusedWithItsReason)
{
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the path, so it uses EXPECT: ASSERT needs a function that returns void. The QFile
    // closes when the lambda returns, so the bytes are on disk before the room reads them.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString fn = dir.filePath(name);
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return fn;
    };
    struct Game
    {
        const char* menuItem;
        const char* ext;
        std::function<TKQChessReviewRoom*()> room;
        // Asks for the room at call time, like the getter above, so the rows can be made before
        // any room is open.
        std::function<int()> step;
        QByteArray good; // a record of the game
    };
    // A Chinese-chess game of the local server's, and a chess opening (e2-e4, e7-e5).
    const QList<const TKQLocalCChsRecord*> ccGames = local->cchsRecords().search(1003, QString(), 0);
    ASSERT_FALSE(ccGames.isEmpty());
    // A point is column then row, both from 0 with the rows counted from the top: 46 is column 4,
    // row 6, which is e2, and 44 is e4.
    const QByteArray chessGame = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"2\">\r"
                                 "<white>carol</white>\r<black>dave</black>\r<steplist>\r"
                                 "  <step  prev=\"46\"  next=\"44\" />\r  <step  prev=\"41\"  next=\"43\" />\r"
                                 "</steplist>\r</qipu>";
    const Game games[] = {
        {"Menu_QPS_CC", "ccf", [&]() -> TKQChessReviewRoom* { return form->CChsRecords()->review().reviewRoom(); },
         [&] { return form->CChsRecords()->review().reviewRoom()->manager()->Index_QPStep; },
         ccGames.first()->text.toUtf8()},
        {"Menu_QPS_IC", "icf", [&]() -> TKQChessReviewRoom* { return form->IChsRecords()->review().reviewRoom(); },
         [&] { return form->IChsRecords()->review().reviewRoom()->manager()->Index_QPStep; }, chessGame},
    };
    const QString caption = form->LANG_DIC().ERR_SGFERROR;
    for (const Game& g : games) {
        SCOPED_TRACE(g.menuItem);
        const QByteArray& good = g.good;
        // The space after the word keeps this from matching <steplist>, which comes earlier. A
        // record without steps gives -1 and stops at the check.
        const int stepAt = good.indexOf("<step ");
        ASSERT_GT(stepAt, 0);
        const qsizetype shortEnd = good.indexOf("/>", stepAt);
        const qsizetype longEnd = good.indexOf("</step>", stepAt);
        // A step ends with "/>" (2 characters) or "</step>" (7), whichever comes first. The chess
        // record has no "</step>", so longEnd is -1 and the short form is taken.
        const qsizetype stepEnd = longEnd < 0 || (shortEnd >= 0 && shortEnd < longEnd) ? shortEnd + 2 : longEnd + 7;
        const QByteArray stepLine = good.mid(stepAt, stepEnd - stepAt);
        QByteArray million = good;
        // The chess step is 30 bytes long, so a million copies come to about 30 million bytes,
        // well over 16 MiB (16,777,216 bytes).
        million.insert(stepAt, stepLine.repeated(1000000));
        QByteArray badStep = good;
        // Well-formed XML with a one-digit point, so the value is refused and not the syntax. It
        // stands before the good steps and is met first.
        badStep.insert(stepAt, "<step prev=\"0\" next=\"12\" />");
        // The cut file ends with its elements still open. Its reason is given just as far as the
        // colon, since the text after it depends on the XML reader.
        const struct
        {
            const char* name;
            QByteArray bytes;
            QString reason;
        } cases[] = {
            {"cut", good.left(good.size() / 2), QStringLiteral("The record is not readable: ")},
            {"million", million, QStringLiteral("The file is larger than 16 MiB; no game record is that large.")},
            {"step", badStep,
             QStringLiteral("The record holds a value that is neither a board point nor a number: prev=\"0\"")},
        };
        menuItem(g.menuItem);
        TKQChessReviewRoom* room = g.room();
        ASSERT_TRUE(room);
        QString path = write(QStringLiteral("good.") + QLatin1String(g.ext), good);
        // Stands in for the file dialog. It holds path by reference, so assigning path in the loop
        // below decides which file the next do_LoadLocal() opens.
        room->askOpenPath = [&](const QString&) { return path; };
        boxes.clear();
        room->do_LoadLocal();
        ASSERT_TRUE(boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
        const int shown = g.step();
        // The good record must stand past its start; a board that was wrongly emptied to step 0
        // could otherwise not be told from one that was kept.
        ASSERT_GT(shown, 0);
        const QString title = room->get_FrameTitleInfo();
        const QString info = room->infoMemo()->toPlainText();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            path = write(QLatin1String(c.name) + QLatin1Char('.') + QLatin1String(g.ext), c.bytes);
            boxes.clear();
            room->do_LoadLocal();
            // Fatal, because boxes.first() below needs an entry.
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes.first().second.startsWith(caption + QLatin1Char('\n') + c.reason))
                << boxes.first().second.toStdString();
            // The values are still those of the good record, taken once before the loop, so a
            // change made by one refusal also shows up in the later ones.
            EXPECT_EQ(g.step(), shown);
            EXPECT_EQ(room->get_FrameTitleInfo(), title);
            EXPECT_EQ(room->infoMemo()->toPlainText(), info);
        }
        form->PageControl_Main()->setCurrentIndex(0);
    }
}

} // namespace

// A Chinese-chess teacher's room asks the server's records through the game's shared list;
// the chosen record goes to the room, whose board shows it as a loaded record.
TEST_F(ChessReviewWindowTest, ALessonTeacherLoadsARecordFromTheServer)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(local->cchsRecords().size(), 2);
    ASSERT_TRUE(KQCChsTrsBean());
    KQCChsTrsBean()->dotrs_CChsAppCrtSclRm(QStringLiteral("lesson"), false, false, QString());
    TKQChessLessonRoom* room = nullptr;
    // The predicate stores the cast's result in room as it tests it. While the front frame is
    // missing or of another kind the cast gives null and the wait goes on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = dynamic_cast<TKQChessLessonRoom*>(form->get_NowOpenRoomFrame())) != nullptr; }, 5000));
    ASSERT_TRUE(room->isTeacher());
    auto* server = room->findChild<QAction*>(QStringLiteral("Mnu_ServerSGF"));
    ASSERT_TRUE(server);
    server->trigger();
    // This list comes from the game's records link and not from the room, so the chosen record
    // still has to find its way to the lesson.
    TKQServerRecordsDlg* list = form->CChsRecords()->review().sharedList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lists().paging(Own).enough(); }, 5000));
    searchAll(list);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->listView(Search)->topLevelItemCount() == 2; }, 5000));
    list->openRow(Search, list->listView(Search)->topLevelItem(1));
    // The list hands the record over later; the board's change to record play shows that it has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->lessonBoard()->lessonMode() == KQScl::SCLMD_QPPLAY; }, 5000));
    EXPECT_FALSE(list->isVisible());
    EXPECT_GT(room->lessonBoard()->lessonRecordStep(), 0) << "the room goes to the record's end";
}
