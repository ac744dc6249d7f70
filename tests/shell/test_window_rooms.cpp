// The main window opens the local Go rooms from its menus, the broadcast rooms from the
// server's messages, and the web broadcast room for a room the hall lists; each room has
// one tab, a second opening brings it to the front, and closing the room frees it.
#include "CKQShellFixture.h"
#include "support/KQPlainRoom.h"
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "support/KQMenuItems.h"

#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/records/CDialogServItemList.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CFrameSGFMaker.h"
#include "goroom/records/CKQGoSGFMakerRMMng.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/broadcast/CKQFmNetBoc.h"
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "shell/links/CKQLessonLink.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <variant>

namespace {

// Builds a message body whose fields keep the order of the list: a number becomes an integer
// object, a QString a string object. For example, 30 and bob give the integer 30 followed by the
// string bob. A nested list doesn't fit the variant; callers that need one append it themselves.
TKQSERObjectPtr sequence(std::initializer_list<std::variant<qint32, QString>> values)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (const auto& v : values) {
        if (std::holds_alternative<qint32>(v))
            body->append(std::make_unique<TKQGONETSERIntegerObject>(std::get<qint32>(v)));
        else
            body->append(std::make_unique<TKQGONETSERStringObject>(std::get<QString>(v)));
    }
    return body;
}

TKQGoUserInfo hallUser(const QString& id, const QString& nick)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_typestr = QStringLiteral("000000000000");
    return u;
}

// Texts of the first column, top-level rows only, in the order shown. For a room's user list these
// are nicknames, so the tests look for Bob and not for bob.
QStringList userRows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    return rows;
}

} // namespace

// Fixture for tests that open rooms in the logged-in window. Rooms close through posted events, so
// a test calls settle() or waits before it checks that a room is gone, and keeps the room in a
// QPointer to see it.
class RoomsWindowTest : public TKQLoggedInFixture
{
protected:
    QTabWidget* pages() const { return form->PageControl_Main(); }
    QAction* action(QMenu* menu, const char* name) const
    {
        QAction* a = kqMenuItem(menu, name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Lets posted window messages (room closing) run.
    static void settle()
    {
        // Several rounds, because handling one posted message can post another.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // processEvents() leaves objects given to deleteLater() alone, so their deletion is
        // carried out here explicitly. Without it a closed room could still be alive at the next
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void openPlainRooms(int n)
    {
        // Numbers run upwards from 100, so n = 5 opens rooms 100 to 104. A test can then close one
        // of them by its number.
        for (int i = 0; i < n; ++i)
            form->add_RoomTab(new TKQPlainRoom(100 + i, KQRoomKind::None), QStringLiteral("room"), KQUnread());
    }
};

TEST_F(RoomsWindowTest, LocalRoomsOpenOnceFromTheirMenusAndLeaveWithoutAWord)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& lang = form->LANG_DIC();
    struct Case
    {
        const char* item;
        QMenu* menu;
        qint32 rmid;
        QString caption;
        KQRoomKind roomType;
    };
    const Case cases[] = {
        {"Mnu_CRTQPJ_GO", form->PMnu_AssTol, KQRoomRecordMaker, lang.USPOS_RMSGFMK, KQRoomKind::RecordMaker},
        {"Menu_QPS_GO", form->PMenu_QPStudy, KQRoomRecordReview, lang.QP_QPAPPC, KQRoomKind::RecordReview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int before = pages()->count();
        action(c.menu, c.item)->trigger();
        // The rooms are local, so the tab is there as soon as trigger() returns and nothing has to
        // be waited for.
        ASSERT_EQ(pages()->count(), before + 1);
        QPointer<TKQGoFrameInterface> room = form->get_RoomFrame(c.rmid);
        ASSERT_TRUE(room);
        EXPECT_EQ(room->get_RoomType(), c.roomType);
        EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());
        EXPECT_EQ(pages()->tabText(pages()->count() - 1), c.caption);
        EXPECT_TRUE(form->windowTitle().endsWith(room->get_FrameTitleInfo())) << form->windowTitle().toStdString();

        // From the hall, the second opening brings the first tab back.
        pages()->setCurrentIndex(0);
        action(c.menu, c.item)->trigger();
        EXPECT_EQ(pages()->count(), before + 1);
        EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());

        // Leaving closes the tab and frees the room; the server hears nothing of it.
        const int sent = int(server.received().size());
        // exit_Room() is called on the concrete class, so each of the two kinds has a branch of
        // its own.
        if (auto* maker = qobject_cast<TFrameSGFMaker*>(room.data()))
            maker->exit_Room();
        else if (auto* review = qobject_cast<TFMGOQPPc*>(room.data()))
            review->exit_Room();
        settle();
        EXPECT_FALSE(room);
        EXPECT_EQ(pages()->count(), before);
        EXPECT_EQ(form->get_RoomFrame(c.rmid), nullptr);
        // A message sent by mistake gets 50 ms to reach the server before the list is read.
        QTest::qWait(50);
        // (what the session sends on its own meanwhile does not count: its heartbeats, and
        // the mail box's first lists asked for after the login, late on a busy machine)
        QStringList ops;
        // mid(sent) skips what had arrived before the room was left: with sent at 7 the check
        // starts at the eighth operation.
        for (qint32 op : receivedOps().mid(sent))
            if (op != 2102 && op != 1510)
                ops << QString::number(op);
        EXPECT_TRUE(ops.isEmpty()) << ops.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(RoomsWindowTest, TheRecordsToolButtonOpensTheRecordsMenu)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* button = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_3"));
    ASSERT_NE(button, nullptr);
    // The button must use the window's own PMenu_QPStudy object, the menu whose Menu_QPS_GO item
    // opens the review room, and not a copy.
    EXPECT_EQ(button->menu(), form->PMenu_QPStudy);
}

TEST_F(RoomsWindowTest, NoLocalRoomBeyondTheRoomLimit)
{
    ASSERT_FALSE(HasFatalFailure());
    // Five rooms fill the limit. Both attempts below must then give null and add no tab, with one
    // message box each, which makes 2 boxes.
    openPlainRooms(5);
    const int before = pages()->count();
    boxes.clear();
    EXPECT_EQ(form->LocalRooms()->dotrs_CrtSGFMakerRoom(), nullptr);
    EXPECT_EQ(form->LocalRooms()->dotrs_CrtQPPcRm_GO(), nullptr);
    EXPECT_EQ(pages()->count(), before);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].second.contains(QLatin1Char('5'))) << boxes[0].second.toStdString();

    // With one room fewer the record maker opens.
    form->post_CloseRoom(100, false);
    // post_CloseRoom() only posts the closing. The place for a new room is free once the events
    // have run.
    settle();
    EXPECT_NE(form->LocalRooms()->dotrs_CrtSGFMakerRoom(), nullptr);
}

TEST_F(RoomsWindowTest, RecordRoomsUseTheWindowsDialogsAndRoomEntry)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrameSGFMaker* maker = form->LocalRooms()->dotrs_CrtSGFMakerRoom();
    ASSERT_NE(maker, nullptr);
    // The room asks the window for the dialog through this callback, so the window must have set
    // it when it made the room.
    ASSERT_TRUE(maker->serverRecordsDialog);
    TDialogServSGF* records = maker->serverRecordsDialog();
    EXPECT_NE(records, nullptr);
    // The bean hands the chosen record to the room through the same dialog.
    EXPECT_EQ(form->GoRooms()->serverRecordsDialog(), records);

    TFMGOQPPc* review = form->LocalRooms()->dotrs_CrtQPPcRm_GO();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(review->showStudyDialog);
    const QString sgf = QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp];B[pp])");
    review->showStudyDialog(sgf, KQRoomRecordReview, 1, true);
    // Held in a QPointer so that the next record can show the old dialog was deleted and not
    // merely hidden.
    QPointer<TDialogGameLookOn> study = form->LocalRooms()->studyDialog();
    ASSERT_TRUE(study);
    EXPECT_TRUE(study->isVisible());
    // A second record replaces the dialog.
    review->showStudyDialog(sgf, KQRoomRecordReview, -1, false);
    settle();
    EXPECT_FALSE(study);
    EXPECT_TRUE(form->LocalRooms()->studyDialog());

    // A room link of the pane asks the server for room 21; the open review room's own
    // number only brings its tab forward.
    ASSERT_TRUE(review->enterRoom);
    pages()->setCurrentIndex(0);
    review->enterRoom(KQRoomRecordReview);
    EXPECT_EQ(form->get_NowOpenRoomFrame(), review);
    TKQGoRoomInfo listed;
    listed.room_num = 21;
    listed.room_type = TKQGoRoomInfo::Type(0);
    form->hall()->roomAll_Add(&listed, true);
    const int entries = countOp(904);
    review->enterRoom(21);
    EXPECT_TRUE(server.waitFor([&] { return countOp(904) > entries; }));
}

// A record loaded after another shows its own information alone: the block of the record
// shown before goes, from a file as from the server.
TEST_F(RoomsWindowTest, TheGoReviewRoomShowsTheInformationOfTheRecordShownNow)
{
    ASSERT_FALSE(HasFatalFailure());
    TFMGOQPPc* review = form->LocalRooms()->dotrs_CrtQPPcRm_GO();
    ASSERT_NE(review, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("first.sgf"));
    {
        // The inner block closes the file at its end, so the text is written out before the room
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("(;GM[1]SZ[19]PB[Firstblack]PW[Firstwhite];B[pd];W[dp])");
    }
    // Takes the place of the file chooser and gives the same file for both calls of do_LoadLocal()
    // below.
    review->askOpenPath = [&](const QString&, const QString&) { return file; };
    review->do_LoadLocal();
    const QString first = review->infoMemo()->toPlainText();
    ASSERT_TRUE(first.contains(QStringLiteral("Firstblack"))) << first.toStdString();
    review->rec_ZRGmQPInfo(QStringLiteral("(;GM[1]SZ[19]PB[Secondblack]PW[Secondwhite];B[pp])"));
    const QString second = review->infoMemo()->toPlainText();
    EXPECT_TRUE(second.contains(QStringLiteral("Secondblack"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("Firstblack"))) << second.toStdString();
    review->do_LoadLocal();
    // The whole text has to equal the first one, so neither a leftover line of the second record
    // nor a doubled one would pass.
    EXPECT_EQ(review->infoMemo()->toPlainText(), first);
    review->exit_Room();
    settle();
}

TEST_F(RoomsWindowTest, BroadcastRoomsOpenOnceTakeTheirMessagesAndTheirUsers)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGoUserInfo bob = hallUser(QStringLiteral("bob"), QStringLiteral("Bob"));
    form->hall()->user_Add(1, &bob, true);
    TKQGoBocTrsBean* bean = form->BocRooms()->bean();
    // The second value, 30, is the room number under which the bean finds the room afterwards. The
    // lambda runs twice with the same data, and the second run must not add a tab.
    const auto openCommentator = [&] {
        bean->dts_GOCrtVRBocRoom({7,       30, "B", "", "5",   "W", "", "6",
                                  "final", 60, 30,  3,  "6.5", "",  2,  {TKQGoStone(3, 3, 1)},
                                  60,      3,  60,  3,  {}});
    };
    const int before = pages()->count();
    openCommentator();
    ASSERT_EQ(pages()->count(), before + 1);
    QPointer<TFrameBocRoom> room = bean->get_GoVRBocRm(30);
    ASSERT_TRUE(room);
    EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());
    // The text is copied first because replace() changes the string it is called on; the shared
    // dictionary must keep its %1% placeholder.
    EXPECT_EQ(pages()->tabText(before), QString(form->LANG_DIC().ROOM_GOBDRM).replace("%1%", "30"));

    pages()->setCurrentIndex(0);
    openCommentator();
    EXPECT_EQ(pages()->count(), before + 1);
    EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());

    // The broadcast family reaches the room through the dispatcher.
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 1123, std::make_unique<TKQGONETSERIntegerObject>(30)));
    // The message carries only the room number; the room's mode changing to 2 is what shows that
    // it arrived.
    ASSERT_TRUE(server.waitFor([&] { return room->gm_now_mode == 2; }));

    // Users of the hall come and go; a user the hall does not know is not listed, and
    // another room's users stay out.
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 907, sequence({30, QStringLiteral("bob")})));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 907, sequence({30, QStringLiteral("nobody")})));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 907, sequence({31, QStringLiteral("bob")})));
    ASSERT_TRUE(server.waitFor([&] { return userRows(room->userList()).contains(QStringLiteral("Bob")); }));
    // The wait above ends with the first arrival. These 50 ms give the other two time to come in,
    // so the count of 1 isn't taken too early.
    QTest::qWait(50);
    EXPECT_EQ(userRows(room->userList()).count(QStringLiteral("Bob")), 1);
    EXPECT_FALSE(userRows(room->userList()).contains(QStringLiteral("nobody")));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 990, sequence({30, QStringLiteral("bob")})));
    ASSERT_TRUE(server.waitFor([&] { return !userRows(room->userList()).contains(QStringLiteral("Bob")); }));

    // The estimate shows in the judgement panel with its lead; its close takes it off.
    auto* orbit = room->findChild<QPushButton*>(QStringLiteral("Btn_ROrbit"));
    ASSERT_TRUE(orbit && orbit->isEnabled());
    orbit->click();
    ASSERT_TRUE(room->orbitPanel());
    EXPECT_TRUE(room->orbitPanel()->isVisibleTo(room)) << "shown in the room (its tab is not in front)";
    EXPECT_FALSE(room->orbitPanel()->Shp_Res->text().isEmpty()) << "the lead is shown";
    // Closing the panel also has to switch off IsOrbit_Judge in the room's manager, which is where
    // the state is kept.
    room->orbitPanel()->close_Panel();
    EXPECT_FALSE(room->manager()->IsOrbit_Judge);

    // Leaving closes the tab and frees the room.
    room->exit_Room();
    settle();
    EXPECT_FALSE(room);
    EXPECT_EQ(pages()->count(), before);
}

TEST_F(RoomsWindowTest, WebBroadcastRoomOpensForAListedRoomAndGoesWithIt)
{
    ASSERT_FALSE(HasFatalFailure());
    const auto openMsg = [&](qint32 rmid, const QString& msg) {
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 1181,
                                                  sequence({rmid, 0, QStringLiteral("http://127.0.0.1:9/boc"), msg})));
    };
    // A room the hall does not list gets no tab.
    const int before = pages()->count();
    openMsg(40, QStringLiteral("unlisted"));
    // No event marks a message that is ignored, so the test waits a fixed time before it counts
    // the tabs.
    QTest::qWait(100);
    EXPECT_EQ(pages()->count(), before);

    TKQGoRoomInfo listed;
    listed.room_num = 41;
    listed.room_type = TKQGoRoomInfo::Type::WebBroadcast;
    listed.room_msg = QStringLiteral("Final");
    form->hall()->roomAll_Add(&listed, true);
    openMsg(41, QStringLiteral("Final"));
    ASSERT_TRUE(server.waitFor([&] { return pages()->count() == before + 1; }));
    QPointer<TKQGoFrameInterface> room = form->get_RoomFrame(41);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->get_RoomType(), TFmNetBoc::RoomType);
    EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());
    EXPECT_EQ(pages()->tabText(before), QString(form->LANG_DIC().ROOM_NBCPGO).replace("%1%", "41"));

    // A second opening brings the same tab forward.
    pages()->setCurrentIndex(0);
    openMsg(41, QStringLiteral("Final"));
    // The hall's tab is in front when the message goes out, so the room's return to the front
    // shows that it was handled. Only then is the tab count worth checking.
    ASSERT_TRUE(server.waitFor([&] { return form->get_NowOpenRoomFrame() == room.data(); }));
    EXPECT_EQ(pages()->count(), before + 1);

    // The hall's new message shows in the title of the active room.
    listed.room_msg = QStringLiteral("Round two");
    // The changed record is handed over directly, without a server message. The window title
    // follows because the room's tab is the active one.
    form->BocRooms()->hallRoomChanged(listed);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("Round two"))) << form->windowTitle().toStdString();

    // The hall's removal closes the tab without telling the server, with a notice.
    boxes.clear();
    // Counted before the removal, since this way of closing must not add a leave message.
    const int exits = countOp(990);
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 991, std::make_unique<TKQGONETSERIntegerObject>(41)));
    ASSERT_TRUE(server.waitFor([&] { return !room; }));
    EXPECT_EQ(pages()->count(), before);
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ROOM_NTBCLS});
    EXPECT_EQ(countOp(990), exits);
}

TEST_F(RoomsWindowTest, ServerListsSendThroughTheWindowAndStartAfreshWhenClosed)
{
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TDialogServVied> lessons = form->ServLists()->dlg_vdlist();
    ASSERT_TRUE(lessons);
    EXPECT_EQ(form->ServLists()->dlg_vdlist(), lessons.data());

    // A search goes out as the list request of the recorded lessons.
    lessons->show();
    const int lists = countOp(180);
    lessons->searchText()->setText(QStringLiteral("joseki"));
    lessons->do_BtnSearch();
    EXPECT_TRUE(server.waitFor([&] { return countOp(180) > lists; }));

    // A page reaches the dialog only while the player that uses it is open.
    const auto sendPage = [&] {
        auto entry = sequence({QStringLiteral("v1"), QStringLiteral("u3"), QStringLiteral("Opening"),
                               QStringLiteral("c3"), 0, 0, QStringLiteral("2026-11-30"), QStringLiteral("zh"), 3600});
        auto entries = std::make_unique<TKQGONETSERSequenceObject>();
        entries->append(std::move(entry));
        // A page is a number followed by a nested list of entries. sequence() returns the base
        // type, and the cast is valid because it builds a TKQGONETSERSequenceObject each time.
        auto page = sequence({1003});
        static_cast<TKQGONETSERSequenceObject*>(page.get())->append(std::move(entries));
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 181, std::move(page)));
    };
    QTreeWidget* found = lessons->list(TKQServItemListDlg::TabSearch);
    sendPage();
    QTest::qWait(100);
    EXPECT_EQ(found->topLevelItemCount(), 0);
    form->add_RoomTab(new TKQPlainRoom(-100, KQRoomKind::Video), QStringLiteral("player"), KQUnread());
    sendPage();
    ASSERT_TRUE(server.waitFor([&] { return found->topLevelItemCount() == 1; }));
    EXPECT_EQ(found->topLevelItem(0)->text(0), QStringLiteral("v1"));

    // An item's arrival enables the search again, and the item goes to the player: a
    // damaged recording is refused there.
    lessons->set_SrchCtrlEnableForAll(false);
    boxes.clear();
    server.sendBytes(
        TKQFakeGameServer::frame(MSGTYPE_REPLY, 183, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("x"))));
    ASSERT_TRUE(server.waitFor([&] { return lessons->searchButton()->isEnabled(); }));
    EXPECT_TRUE(boxes.isEmpty()) << "the stand-in player takes nothing";
    form->post_CloseRoom(-100, false);
    settle();
    ASSERT_NE(form->LessonLink()->dotrs_CrtRecoreViewRoom(), nullptr);
    server.sendBytes(
        TKQFakeGameServer::frame(MSGTYPE_REPLY, 183, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("x"))));
    ASSERT_TRUE(server.waitFor([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ERR_VDDATA});

    // Closing gives a fresh hidden dialog and tells which list closed.
    qint32 closed = 0;
    form->ServLists()->onListClosed = [&](qint32 which) { closed = which; };
    lessons->close();
    settle();
    // The old dialog is really deleted, not hidden. The next call of dlg_vdlist() has to hand out
    // a new one that isn't shown yet.
    EXPECT_FALSE(lessons);
    EXPECT_EQ(closed, TKQServListLink::Lessons);
    ASSERT_NE(form->ServLists()->dlg_vdlist(), nullptr);
    EXPECT_FALSE(form->ServLists()->dlg_vdlist()->isVisible());
}

TEST_F(RoomsWindowTest, RoomsDrawnInTheWindow)
{
    ASSERT_FALSE(HasFatalFailure());
    // Resizes and shows the window each time, then waits 200 ms so that the room opened last is
    // painted before the picture is taken.
    const auto shot = [&](const char* name) {
        form->resize(1280, 800);
        form->show();
        QTest::qWait(200);
        EXPECT_TRUE(kqShotIfAsked(*form, QStringLiteral("%1.png").arg(name)));
    };
    TFrameSGFMaker* maker = form->LocalRooms()->dotrs_CrtSGFMakerRoom();
    ASSERT_NE(maker, nullptr);
    maker->load_SingleServerSGF(QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp];B[pq];W[dd];B[fq])"));
    shot("shell_recordmaker");
    TFMGOQPPc* review = form->LocalRooms()->dotrs_CrtQPPcRm_GO();
    ASSERT_NE(review, nullptr);
    review->rec_ZRGmQPInfo(QStringLiteral("(;GM[1]SZ[19]PB[Bob]PW[Ann]RE[B+R];B[pd];W[dp];B[pq];W[dd];B[fq])"));
    shot("shell_recordreview");
    form->BocRooms()->bean()->dts_GOCrtVRBocRoom(
        {7,       30,
         "Bob",   "",
         "5",     "Ann",
         "",      "6",
         "Final", 60,
         30,      3,
         "6.5",   "",
         2,       {TKQGoStone(15, 3, 1), TKQGoStone(3, 15, 2), TKQGoStone(15, 16, 1), TKQGoStone(3, 3, 2)},
         60,      3,
         60,      3,
         {}});
    shot("shell_broadcast");
}

TEST_F(RoomsWindowTest, BroadcastRoomsUserPopupShowsTheRoomsPreparation)
{
    ASSERT_FALSE(HasFatalFailure());
    QMenu* popup = form->PopMenu_User;
    const auto act = [&](const char* name) { return popup->findChild<QAction*>(QLatin1String(name)); };
    TKQBocUserMenu menu;
    menu.roomid = 30;
    menu.userid = QStringLiteral("bob");
    // Only these two permissions are granted; the others keep their defaults, which is why the
    // money item is disabled below.
    menu.sendMsg = true;
    menu.userInfo = true;
    // The window's own preparation of the popup runs first; the room's items stand.
    form->BocRooms()->popup_UserMenu(menu, QPoint(10, 10));
    EXPECT_EQ(form->UsOpeMenu_rec.ROOM_ID, 30);
    EXPECT_EQ(form->UsOpeMenu_rec.OPE_USERID, QStringLiteral("bob"));
    EXPECT_TRUE(act("MenuUs_SdMsg")->isEnabled());
    EXPECT_FALSE(act("MenuUs_TrsMoney")->isEnabled());
    // Visible and enabled are separate: the owner's items are shown by default, but without the
    // permission this one can't be chosen. The second popup hides it through showRoomOwnerItems.
    EXPECT_TRUE(act("MenuUs_TickOff")->isVisible());
    EXPECT_FALSE(act("MenuUs_TickOff")->isEnabled());
    EXPECT_FALSE(act("MenuUsMNG_FT")->isVisible());
    popup->hide();

    // The next popup takes the next preparation, not the first one again.
    menu.sendMsg = false;
    menu.showRoomOwnerItems = false;
    form->BocRooms()->popup_UserMenu(menu, QPoint(10, 10));
    EXPECT_FALSE(act("MenuUs_SdMsg")->isEnabled());
    EXPECT_FALSE(act("MenuUs_TickOff")->isVisible());
    popup->hide();
}

TEST_F(RoomsWindowTest, StudyDiagramsPostedAfterTheChatBans)
{
    ASSERT_FALSE(HasFatalFailure());
    IKQDiagramSender* diagrams = form->LocalRooms()->diagramSender();
    TKQZerinSmcDgm dgm;
    dgm.sdgm_usid = form->get_OwnUserId();
    dgm.sdgm_qpinfo = QStringLiteral("(;SZ[19]AB[pd])");
    dgm.sdgm_note = QStringLiteral("look");
    form->session().FbdRm_ChatList = {12};
    struct Case
    {
        const char* name;
        bool canChatAll;
        qint32 todest; // a room, or -1 the hall
        qint32 op;     // the operation that goes out, 0 none
        bool told;     // a message box
    };
    // The two bans behave differently. Room 12 is on the forbidden list, and a diagram for it is
    // dropped without a word; with public messages barred the user is told by a box. A diagram
    // that goes into room 11 also brings a box, one for the hall doesn't.
    const Case cases[] = {
        {"into a room", true, 11, 930, true},
        {"into a room where chat is forbidden", true, 12, 0, false},
        {"to the hall", true, -1, 2235, false},
        {"into a room while public messages are barred", false, 11, 0, true},
        {"to the hall while public messages are barred", false, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->session().IS_CanChatAll = c.canChatAll;
        boxes.clear();
        const int before = int(server.received().size());
        // Rooms and the hall have separate calls: 11 goes through dts_SdSmcDgm(), -1 through
        // dSnd_HGpSmcDgm().
        if (c.todest >= 0)
            diagrams->dts_SdSmcDgm(c.todest, dgm);
        else
            diagrams->dSnd_HGpSmcDgm(c.todest, dgm);
        if (c.op) {
            ASSERT_TRUE(server.waitFor([&] { return int(server.received().size()) > before; }));
            EXPECT_EQ(receivedOps().last(), c.op);
        } else {
            // Nothing may go out here, so the test can only give a wrong message time to arrive.
            QTest::qWait(50);
            EXPECT_EQ(int(server.received().size()), before);
        }
        // Checks both directions: a missing box fails as well as an unexpected one.
        EXPECT_EQ(!boxes.isEmpty(), c.told);
    }
}

TEST_F(RoomsWindowTest, PreparedPhrasesGoToTheRoomThatOpenedTheirMenu)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& lang = form->LANG_DIC();
    // The menu keeps room 30 as its target; the phrase triggered later carries this number in its
    // first field.
    form->BocRooms()->popup_PreChatMenu(30, QPoint(10, 10));
    QMenu* menu = form->BocRooms()->preChatMenu();
    menu->hide();
    // Eight groups under their headings, six phrases each.
    const QList<QMenu*> groups = menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(groups.size(), 8);
    // Row 1 of CHAT_PRMSG belongs to the first group, so groups[0] goes with index 1. Column 0
    // holds the heading and the phrases follow from column 1.
    EXPECT_EQ(groups[0]->title(), lang.CHAT_PRMSG[1][0]);
    // The number in the name ends in the group and the phrase: 20203 is group 2, phrase 03, whose
    // text is CHAT_PRMSG[2][3].
    QAction* phrase = menu->findChild<QAction*>(QStringLiteral("pcmsg_20203"));
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->text(), lang.CHAT_PRMSG[2][3]);

    const int before = countOp(901);
    phrase->trigger();
    ASSERT_TRUE(server.waitFor([&] { return countOp(901) > before; }));
    const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
    EXPECT_EQ(sent.get<qint32>(0), 30);
    // The server is sent the phrase's number, the same one as in the action's name.
    EXPECT_EQ(sent.get<qint32>(2), 20203);
}

TEST_F(RoomsWindowTest, AUsersRecordsListedPageByPageAndOneShownInTheStudyDialog)
{
    ASSERT_FALSE(HasFatalFailure());
    const auto record = [](const QString& id) {
        return sequence({id, QStringLiteral("2026-12-01"), QStringLiteral("w1"), QStringLiteral("Wt"), 20,
                         QStringLiteral("b1"), QStringLiteral("Bk"), 21, 10, 0, QStringLiteral("B+R"), 120, 1});
    };
    const auto sendList = [&](std::initializer_list<QString> ids) {
        // With no ids the loop adds nothing and the body is an empty list, which is the answer for
        // a user without records.
        auto list = std::make_unique<TKQGONETSERSequenceObject>();
        for (const QString& id : ids)
            list->append(record(id));
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 126, std::move(list)));
    };
    TKQServListLink* lists = form->ServLists();
    const int asked = countOp(125);
    lists->dotrs_ReqUserSGFListSingle(QStringLiteral("bob"), QStringLiteral("Bob"), 0);
    EXPECT_TRUE(server.waitFor([&] { return countOp(125) > asked; }));

    // An empty answer only tells the user.
    boxes.clear();
    sendList({});
    ASSERT_TRUE(server.waitFor([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().MSG_NOQPLISTINFO});

    // The first page opens the list; the next one adds to it while it is shown.
    TDialogUserSGF* dlg = lists->userRecords();
    sendList({QStringLiteral("s1"), QStringLiteral("s2")});
    ASSERT_TRUE(server.waitFor([&] { return dlg->listView()->topLevelItemCount() == 2; }));
    EXPECT_TRUE(dlg->isVisible());
    // The dialog is still shown, so this page is added to the 2 rows already there and makes 3; it
    // doesn't start a new list.
    sendList({QStringLiteral("s3")});
    ASSERT_TRUE(server.waitFor([&] { return dlg->listView()->topLevelItemCount() == 3; }));

    // One record arrives: the list steps aside for the study dialog and comes back after it.
    server.sendBytes(TKQFakeGameServer::frame(
        MSGTYPE_REPLY, 129, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp])"))));
    ASSERT_TRUE(server.waitFor([&] { return form->LocalRooms()->studyDialog() != nullptr; }));
    TDialogGameLookOn* viewer = form->LocalRooms()->studyDialog();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(dlg->isVisible());
    // The viewer remembers the list that stepped aside for it.
    EXPECT_EQ(viewer->ownerdlg.data(), dlg);
}

TEST_F(RoomsWindowTest, BroadcastBetWindowsOpenOverTheWindowsMoneyRoute)
{
    ASSERT_FALSE(HasFatalFailure());
    // The argument carries only a type: a null pointer to the dialog class wanted. The lambda goes
    // through the top-level windows and returns the first visible one of that class.
    const auto shown = [](auto* type) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<decltype(type)>(w); d && d->isVisible())
                return d;
        // Both returns must have the same type for the lambda's deduced result, so a bare nullptr
        // would not compile here.
        return static_cast<decltype(type)>(nullptr);
    };
    // This test opens no room 30, so the bet window is looked up among the top-level windows and
    // not as a child of a room.
    form->BocRooms()->show_BetDialog(30, 0, QStringLiteral("Ann"), QStringLiteral("Bob"), 3);
    TDlgToBet* bet = shown(static_cast<TDlgToBet*>(nullptr));
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->dlg_rmnum, 30);
    bet->close();
    form->BocRooms()->show_BetInfoDialog(30, 0, "1", "2", "30", "100", QStringLiteral("Ann"), QStringLiteral("Bob"), 3);
    TDlgBetInfo* stats = shown(static_cast<TDlgBetInfo*>(nullptr));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->dlg_rmnum, 30);
    stats->close();
}

// A commentator room's bet windows: black's name on black's side, one window of each kind
// owned by the room (a second click brings the open one to the front), gone with the room.
TEST_F(RoomsWindowTest, BroadcastBetWindowsNameEachSideAndGoWithTheirRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoBocTrsBean* bean = form->BocRooms()->bean();
    bean->dts_GOCrtVRBocRoom(
        {7, 30, "B", "", "5", "W", "", "6", "final", 60, 30, 3, "6.5", "", 2, {TKQGoStone(3, 3, 1)}, 60, 3, 60, 3, {}});
    QPointer<TFrameBocRoom> room = bean->get_GoVRBocRm(30);
    ASSERT_TRUE(room);
    const TKQGOLangDic& L = form->LANG_DIC();
    // The room passes white's name first, then black's.
    form->BocRooms()->show_BetDialog(30, 0, QStringLiteral("Ann"), QStringLiteral("Bob"), 3);
    QPointer<TDlgToBet> bet = room->findChild<TDlgToBet*>();
    ASSERT_TRUE(bet);
    EXPECT_TRUE(bet->isVisible());
    // White's name Ann is passed first and black's name Bob second, while the box lists black
    // first. Item 0 therefore names Bob and item 1 Ann.
    EXPECT_EQ(bet->CBox_BetWho->itemText(0), QString(L.BET_BETBK).replace("%1%", "Bob"));
    EXPECT_EQ(bet->CBox_BetWho->itemText(1), QString(L.BET_BETWT).replace("%1%", "Ann"));
    form->BocRooms()->show_BetDialog(30, 0, QStringLiteral("Ann"), QStringLiteral("Bob"), 3);
    // The call with the same data has to reuse the open window, so the room still has exactly one.
    EXPECT_EQ(room->findChildren<TDlgToBet*>().size(), 1);

    form->BocRooms()->show_BetInfoDialog(30, 0, "1", "2", "30", "100", QStringLiteral("Ann"), QStringLiteral("Bob"), 3);
    QPointer<TDlgBetInfo> stats = room->findChild<TDlgBetInfo*>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Label_FstNick->text(), QStringLiteral("Bob"));
    EXPECT_EQ(stats->Label_SctNick->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(kqShotIfAsked(*bet, QStringLiteral("boc_tobet.png")));
    EXPECT_TRUE(kqShotIfAsked(*stats, QStringLiteral("boc_betinfo.png")));

    // Both windows are children of the room, so they are deleted with it; the three QPointers show
    // this.
    room->exit_Room();
    settle();
    EXPECT_FALSE(room);
    EXPECT_FALSE(bet);
    EXPECT_FALSE(stats);
}

// The record maker in the real main window: its mode line, a game played in turn
// saved as moves into the main window's Go records folder, with the name kept.
TEST_F(RoomsWindowTest, TheRecordMakerSavesMovesIntoTheRecordsFolder)
{
    ASSERT_FALSE(HasFatalFailure());
    action(form->PMnu_AssTol, "Mnu_CRTQPJ_GO")->trigger();
    auto* maker = qobject_cast<TFrameSGFMaker*>(form->get_RoomFrame(KQRoomRecordMaker));
    ASSERT_NE(maker, nullptr);
    EXPECT_TRUE(maker->modeLabel()->text().startsWith(QStringLiteral("Compose:")));
    QString folder;
    // The folder is joined to the name as it is, so get_QiPuRtPath_Go() has to end with a
    // separator.
    const QString path = form->get_QiPuRtPath_Go() + QStringLiteral("window-test.sgf");
    // Replaces the save dialog: it notes the folder the room proposes and returns a fixed path as
    // the user's choice.
    maker->askSavePath = [&](const QString& f, const QString&, const QString&) {
        folder = f;
        return path;
    };
    TKQGoSGFMakerRMMng* m = maker->manager();
    // Three clicks in turn, which the saved file has to hold as 3 moves and no added stones.
    for (auto [x, y] : {std::pair{3, 3}, {15, 15}, {15, 3}}) {
        const int c = m->Ctrl_Show->cellSize(), p = m->Ctrl_Show->presize();
        // Middle of the cell in pixels: the offset, plus whole cells, plus half a cell. With an
        // offset of 10 and cells of 30, point (15, 3) is at 10 + 450 + 15 = 475 across and 10 + 90
        // + 15 = 115 down.
        const QPoint px(p + x * c + c / 2, p + y * c + c / 2);
        // A click is a press and a release, and the manager gets both, at the same pixel.
        m->ShowCtrl_MouseDown(Qt::LeftButton, Qt::NoModifier, px.x(), px.y());
        m->ShowCtrl_MNGMouseUp(Qt::LeftButton, Qt::NoModifier, px.x(), px.y());
    }
    maker->nameField()->setText(QStringLiteral("Window game"));
    maker->resultField()->setText(QStringLiteral("B+R"));
    maker->button("Btn_SaveSgf")->click();
    EXPECT_EQ(folder, form->get_QiPuRtPath_Go());
    EXPECT_EQ(maker->nameField()->text(), QStringLiteral("Window game"));
    TKQGoSGFInfo rec;
    ASSERT_EQ(rec.loadFromFile(path), 1) << rec.SGF_Error.toStdString();
    EXPECT_EQ(rec.stone_id.size(), 3);
    EXPECT_TRUE(rec.add_stones.isEmpty());
    QFile::remove(path);
    maker->exit_Room();
    settle();
}
