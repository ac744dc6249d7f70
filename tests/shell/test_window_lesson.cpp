// Lessons in the real main window against the local server: a teacher's and a pupil's
// window in one process, the rooms opened on their tabs from what the server sends, the
// pupil's board following the teacher's, chat, the microphone, users coming and going,
// the teacher's voice reaching the pupil by the game connection and by UDP (and nobody
// else's datagrams), leaving at logout, and the recorded-lesson player's tab.
#include "CKQShellFixture.h"

#include "core/CKQGoUserInfo.h"
#include "goroom/records/CDialogServItemList.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "goroom/lesson/CKQFrameStudyLookOn.h"
#include "goroom/test_voice_support.h"
#include "kqserver/CKQLocalServer.h"
#include "resources/CKQGOLangDic.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// One main window logged in to the local server under an account, its audio a stand-in.
struct LessonWindow
{
    QTemporaryDir dir;
    kqlesson::StandInDevices devices;
    QStringList messages;
    int udpVoice = 0;               // voice datagrams the window passed on
    int answer = 1;                 // to every question
    std::unique_ptr<TZRMForm> form; // last: its rooms use the devices until they go

    TKQLessonLink& link() const { return *form->LessonLink(); }
    template <class Room>
    Room* room() const
    {
        for (TKQGoFrameInterface* f : form->get_AllRoomFrame())
            if (auto* r = dynamic_cast<Room*>(f))
                return r;
        return nullptr;
    }
    QString currentCaption() const
    {
        QTabWidget* pages = form->PageControl_Main();
        return pages->tabText(pages->currentIndex());
    }
    void send(KQTrs trs, const QStringList& texts) { form->dispatcher().do_SendTrs(trs, texts); }
};

class LessonWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer();
        ASSERT_TRUE(local);
    }

    // A window logged in as account, its hall shown.
    std::unique_ptr<LessonWindow> logIn(const QString& account)
    {
        auto w = std::make_unique<LessonWindow>();
        kqLinkBuildPacks(QDir(w->dir.path()));
        TZRMForm::TSetup setup;
        setup.programDir = w->dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        LessonWindow* win = w.get();
        setup.askUser = [win](int, const QString& text) {
            win->messages << text;
            return win->answer;
        };
        w->form = std::make_unique<TZRMForm>(setup);
        if (!w->form->createdOk())
            return nullptr;
        QObject::connect(w->form.get(), &TZRMForm::voiceDatagram, [win](const QByteArray&) { ++win->udpVoice; });
        w->link().set_WaveDevices(&w->devices);
        auto& route = w->form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = local->gamePort();
        route.SRount_UdpPt = local->udpPort();
        TFrameLogin* login = w->form->frame_login();
        login->ComboBox_ServList->setCurrentIndex(0);
        login->RdNt_1->setChecked(true);
        login->Edit_UserID->setText(account);
        login->Edit_UserPWD->setText(QStringLiteral("secret"));
        QTest::mouseClick(login->Btn_Login, Qt::LeftButton);
        // logged in once the hall is open for use: the login data is complete
        if (!QTest::qWaitFor([&] { return !w->form->is_AtLoginPanel() && w->form->PageControl_Main()->isEnabled(); },
                             5000))
            return nullptr;
        w->form->resize(1280, 820);
        w->form->show();
        return w;
    }

    static QString lessonCaption(const LessonWindow& w, qint32 rmid)
    {
        const TKQGOLangDic& l = w.form->LANG_DIC();
        return QString::number(rmid) + l.USPOS_ROOMHD + l.USPOS_RMCLASS;
    }

    // The teacher ("sensei") opens a lesson with voice, the pupil ("pupil") enters it.
    // The rooms' process-wide host (their questions, closing their tabs) is the window
    // made last: the pupil's, or the teacher's when teacherLast.
    // roomMsg: the room's message in the pupil's hall record of the room.
    void startLesson(bool teacherLast = false, const QString& roomMsg = QString())
    {
        if (teacherLast)
            pupil = logIn(QStringLiteral("pupil"));
        teacher = logIn(QStringLiteral("sensei"));
        ASSERT_TRUE(teacher);
        if (!teacherLast)
            pupil = logIn(QStringLiteral("pupil"));
        ASSERT_TRUE(pupil);
        teacher->send(KQTrs::TKQGONTAct_SCLCRTRoom, {"Evening lesson", "1", "0", ""});
        ASSERT_TRUE(QTest::qWaitFor([&] { return teacher->room<TFrameSchoolRoom>() != nullptr; }, 3000));
        room = teacher->room<TFrameSchoolRoom>();
        const qint32 rmid = room->get_RoomNum();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pupil->form->hall()->get_RoomInfo_InAll(rmid) != nullptr; }, 3000));
        if (!roomMsg.isEmpty())
            const_cast<TKQGoRoomInfo*>(pupil->form->hall()->get_RoomInfo_InAll(rmid))->room_msg = roomMsg;
        pupil->form->hall()->enterRoom(rmid);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pupil->room<TFrameStudyLookOn>() != nullptr; }, 3000));
        seat = pupil->room<TFrameStudyLookOn>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return room->Is_OtherUser; }, 3000))
            << "the server reports the pupil to the teacher's room";
    }

    static void shot(QWidget* w, const QString& name) { EXPECT_TRUE(kqShotIfAsked(*w, name)); }

    std::unique_ptr<TKQLocalServer> local;
    std::unique_ptr<LessonWindow> teacher, pupil;
    TFrameSchoolRoom* room = nullptr;
    TFrameStudyLookOn* seat = nullptr;
};

QStringList stonesOf(const TKQGoStudyRMLookOnMng& m)
{
    QStringList s;
    for (const TKQGoStone& st : m.Logic_Board->get_NowBoardStones())
        s << QStringLiteral("%1,%2,%3").arg(st.pos_x).arg(st.pos_y).arg(st.st_color);
    s.sort();
    return s;
}

TEST_F(LessonWindowTest, PupilRoomFollowsTheTeacherAndHearsOnlyTheServer)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    TFrameSchoolRoom& room = *this->room;
    TFrameStudyLookOn& seat = *this->seat;

    // Both rooms are on their own active tabs with the lesson caption.
    EXPECT_EQ(teacher->currentCaption(), lessonCaption(*teacher, room.get_RoomNum()));
    EXPECT_EQ(pupil->currentCaption(), lessonCaption(*pupil, seat.get_RoomNum()));
    EXPECT_EQ(teacher->form->get_NowOpenRoomFrame(), &room);
    EXPECT_EQ(pupil->form->get_NowOpenRoomFrame(), &seat);
    EXPECT_TRUE(seat.has_Row(QStringLiteral("sensei")));
    EXPECT_TRUE(room.has_Row(QStringLiteral("pupil")));

    // A pupil's chat line reaches the teacher's room through the server and the window.
    seat.findChild<QLineEdit*>(QStringLiteral("Edit_Chat"))->setText(QStringLiteral("Why not the corner?"));
    seat.send_ChatText();
    EXPECT_TRUE(QTest::qWaitFor([&] { return room.chatPaneText().contains("Why not the corner?"); }, 3000))
        << room.chatPaneText().toStdString();
    // Named as every chat pane names its sender, with the level in its brackets.
    EXPECT_TRUE(room.chatPaneText().contains(QStringLiteral("【 9K 】"))) << room.chatPaneText().toStdString();

    // The teacher's moves reach the pupil's board through the server and the window.
    room.Mng_LookOn->Is_SoundPlay = false;
    seat.Mng_LookOn->Is_SoundPlay = false;
    room.Mng_LookOn->add_Stone(3, 3, false, 1);
    room.Mng_LookOn->add_Stone(15, 15, false, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stonesOf(*seat.Mng_LookOn).size() == 2; }, 3000));
    EXPECT_EQ(stonesOf(*seat.Mng_LookOn), stonesOf(*room.Mng_LookOn));

    // Three buffers of the teacher's speech, first by the game connection, then by UDP.
    const QByteArray speech = kqlesson::speechClip().left(3 * 6400);
    ASSERT_FALSE(speech.isEmpty());
    teacher->devices.capture(speech, 1600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pupil->devices.played.size() == speech.size(); }, 3000))
        << "played " << pupil->devices.played.size();
    EXPECT_EQ(pupil->udpVoice, 0);
    seat.set_RecSoundUdp(false);
    seat.set_RecSoundUdp(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return local->hearsByUdp(QStringLiteral("pupil"), seat.get_RoomNum()); }, 5000))
        << "the server learns the pupil's choice and his UDP end point";
    teacher->devices.capture(speech, 1600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pupil->devices.played.size() == 2 * speech.size(); }, 3000))
        << "played " << pupil->devices.played.size();
    const int datagrams = pupil->udpVoice;
    EXPECT_GT(datagrams, 0) << "the voice came as datagrams from the server";

    // A datagram of voice size from anybody but the server is not played.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(QByteArray(760, '\x5a'), QHostAddress::LocalHost,
                           pupil->form->session().UDPSv_Sys->localPort());
    QTest::qWait(300);
    EXPECT_EQ(pupil->udpVoice, datagrams);
    EXPECT_EQ(pupil->devices.played.size(), 2 * speech.size());

    shot(teacher->form.get(), QStringLiteral("lesson_teacher_window.png"));
    shot(pupil->form.get(), QStringLiteral("lesson_pupil_window.png"));

    // Entering the open lesson again from the hall only brings its tab to front.
    QTabWidget* pages = pupil->form->PageControl_Main();
    const int tabs = pages->count();
    pages->setCurrentIndex(0);
    pupil->form->hall()->enterRoom(seat.get_RoomNum());
    EXPECT_EQ(pages->count(), tabs);
    EXPECT_EQ(pupil->form->get_NowOpenRoomFrame(), &seat);

    // No player while the voice lesson is open, in either window.
    for (LessonWindow* w : {teacher.get(), pupil.get()}) {
        const int tabs = w->form->PageControl_Main()->count();
        EXPECT_EQ(w->link().dotrs_CrtRecoreViewRoom(), nullptr);
        EXPECT_EQ(w->form->PageControl_Main()->count(), tabs);
        EXPECT_TRUE(w->messages.contains(w->form->LANG_DIC().MSG_VOICERM));
    }
}

TEST_F(LessonWindowTest, RoomListsFollowPupilsWhoComeLaterAndLeave)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    TFrameSchoolRoom& room = *this->room;
    TFrameStudyLookOn& seat = *this->seat;
    // The latecomer's window is the last one made: the rooms' process-wide host is his.
    std::unique_ptr<LessonWindow> late = logIn(QStringLiteral("latecomer"));
    ASSERT_TRUE(late);
    late->send(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(room.get_RoomNum()), ""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return late->room<TFrameStudyLookOn>() != nullptr; }, 3000));
    const QString id = QStringLiteral("latecomer");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seat.has_Row(id) && room.has_Row(id); }, 3000))
        << "the pupil already there sees him come";

    late->room<TFrameStudyLookOn>()->exit_Room();
    EXPECT_TRUE(QTest::qWaitFor([&] { return late->room<TFrameStudyLookOn>() == nullptr; }, 3000)) << "his tab closes";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seat.has_Row(id) && !room.has_Row(id); }, 3000))
        << "the others see him go";
    EXPECT_TRUE(seat.has_Row(QStringLiteral("sensei")));
}

TEST_F(LessonWindowTest, TeacherGivesTheMicrophoneFromTheLessonUserMenu)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    const QString id = QStringLiteral("pupil");
    teacher->link().popup_SclUserMenu(room->get_RoomNum(), id, true, QPoint(400, 300));
    auto* menu = teacher->form->findChild<QMenu*>(QStringLiteral("PMnu_SclUser"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(teacher->form->UsOpeMenu_rec.OPE_USERID, id);
    EXPECT_EQ(teacher->form->UsOpeMenu_rec.ROOM_ID, room->get_RoomNum());
    QAction* give = menu->findChild<QAction*>(QStringLiteral("Mnu_Scl_SelPw"));
    ASSERT_TRUE(give);
    EXPECT_TRUE(give->isEnabled());
    EXPECT_TRUE(std::any_of(menu->actions().cbegin(), menu->actions().cend(), [](QAction* a) {
        return a->objectName() == QLatin1String("Mnu_Scl_Usinfo") && a->isEnabled();
    })) << "the lesson's twins of the main window's user items follow";
    EXPECT_FALSE(std::any_of(menu->actions().cbegin(), menu->actions().cend(), [](QAction* a) {
        return a->objectName() == QLatin1String("MenuUs_PlayApply");
    })) << "a lesson's user menu asks nobody to play";
    give->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seat->Usid_Mic == id && room->Usid_Mic == id; }, 3000))
        << "both rooms learn from the server that the pupil speaks";
}

TEST_F(LessonWindowTest, LoggingOutAsksTheTeacherToLeaveHisLesson)
{
    startLesson(true);
    ASSERT_FALSE(HasFatalFailure());
    const QString question = teacher->form->LANG_DIC().MSG_CTVCD_NT3;
    teacher->answer = 0;
    EXPECT_FALSE(teacher->form->can_CloseAndLogOut(false));
    EXPECT_TRUE(teacher->messages.contains(question));
    EXPECT_EQ(teacher->room<TFrameSchoolRoom>(), room) << "the teacher stays";

    teacher->answer = 1;
    EXPECT_TRUE(teacher->form->can_CloseAndLogOut(false));
    EXPECT_EQ(teacher->room<TFrameSchoolRoom>(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seat->has_Row(QStringLiteral("sensei")); }, 3000))
        << "the pupil's room learns that the teacher went";
}

// The board buttons of the lesson rooms in the real window: full screen switches the main
// window's mode on and off in each room, the teacher's tools button hides and shows his
// tool strip.
TEST_F(LessonWindowTest, BoardButtonsSwitchFullScreenAndTheToolStrip)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        LessonWindow* window;
        QWidget* room;
    } rooms[] = {{teacher.get(), room}, {pupil.get(), seat}};
    for (const auto& r : rooms) {
        auto* full = r.room->findChild<QToolButton*>(QStringLiteral("Btn_FullScreenP"));
        ASSERT_TRUE(full);
        EXPECT_FALSE(r.window->form->is_FullScreen());
        full->click();
        EXPECT_TRUE(r.window->form->is_FullScreen());
        full->click();
        EXPECT_FALSE(r.window->form->is_FullScreen());
    }
    EXPECT_EQ(seat->findChild<QToolButton*>(QStringLiteral("Btn_ShowTools")), nullptr);
    auto* tools = room->findChild<QToolButton*>(QStringLiteral("Btn_ShowTools"));
    ASSERT_TRUE(tools);
    QWidget* strip = room->findChild<QWidget*>(QStringLiteral("Panel_Bottom"));
    ASSERT_TRUE(strip);
    const TKQGOLangDic& L = teacher->form->LANG_DIC();
    ASSERT_TRUE(strip->isVisibleTo(room));
    tools->click();
    EXPECT_FALSE(strip->isVisibleTo(room));
    EXPECT_EQ(tools->text(), L.HINT_SHOWTOOLBAR);
    shot(teacher->form.get(), QStringLiteral("lesson_teacher_notools.png"));
    tools->click();
    EXPECT_TRUE(strip->isVisibleTo(room));
    EXPECT_EQ(tools->text(), L.HINT_HIDETOOLBAR);
}

TEST_F(LessonWindowTest, PlayerOpensOnceFromTheMenuAndComesBackToFront)
{
    std::unique_ptr<LessonWindow> w = logIn(QStringLiteral("viewer"));
    ASSERT_TRUE(w);
    QTabWidget* pages = w->form->PageControl_Main();
    const int tabs = pages->count();
    // The tool bar's "Lesson recordings" button drops the menu down.
    auto* recordings = w->form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_4"));
    ASSERT_TRUE(recordings);
    EXPECT_EQ(recordings->menu(), w->form->PMenu_VidStudy);
    QAction* open = w->form->PMenu_VidStudy->findChild<QAction*>(QStringLiteral("Menu_VID_GO"));
    ASSERT_TRUE(open);
    open->trigger();
    auto* player = w->room<TFrameRecordLookOn>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->get_RoomNum(), KQRoomRecordPlayer);
    EXPECT_EQ(player->get_RoomType(), KQRoomKind::Video);
    EXPECT_EQ(pages->count(), tabs + 1);
    EXPECT_EQ(w->currentCaption(), w->form->LANG_DIC().USPOS_RMVDLK);
    EXPECT_TRUE(w->link().Is_HaveVoiceRm()) << "the player counts as a voice room";

    pages->setCurrentIndex(0);
    EXPECT_EQ(w->link().dotrs_CrtRecoreViewRoom(), player);
    EXPECT_EQ(pages->count(), tabs + 1) << "a second open only activates the tab";
    EXPECT_EQ(w->form->get_NowOpenRoomFrame(), player);
    EXPECT_FALSE(w->messages.contains(w->form->LANG_DIC().MSG_VOICERM));
    EXPECT_FALSE(w->link().hall_Allows(KQTrs::TKQGONTAct_SCLCRTRoom, {"Lesson", "1", "0", ""}))
        << "no lesson of one's own while the player is open";
    EXPECT_TRUE(w->messages.contains(w->form->LANG_DIC().MSG_VOICERM));
    shot(w->form.get(), QStringLiteral("lesson_player_window.png"));

    // Its full-screen button switches the main window's mode.
    auto* full = player->findChild<QToolButton*>(QStringLiteral("Btn_FullScreenP"));
    ASSERT_TRUE(full);
    full->click();
    EXPECT_TRUE(w->form->is_FullScreen());
    full->click();
    EXPECT_FALSE(w->form->is_FullScreen());
    EXPECT_NE(player->findChild<QToolButton*>(QStringLiteral("Btn_ShowCodP")), nullptr);
}

} // namespace

// The lesson rooms' items in the real windows: the teacher's user list opens the lesson
// user menu on a right click, the pupil's study dialog follows the teacher's diagram
// permission and cannot save, the server's collection list opens from the teacher's
// record menu and gives the item back when it closes, and the pupil's playback opens at
// the window's wave volume.
TEST_F(LessonWindowTest, LessonRoomItemsWorkInTheWindow)
{
    startLesson(false, QStringLiteral("  Bring <your> board  "));
    ASSERT_FALSE(HasFatalFailure());

    // The pupil reads the room's message in the teacher pane, as plain text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seat->ownerPaneText().contains("Bring <your> board"); }, 3000))
        << seat->ownerPaneText().toStdString();

    auto* list = room->findChild<QTreeWidget*>(QStringLiteral("ListView_RoomUser"));
    ASSERT_TRUE(list);
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0).contains(QStringLiteral("pupil")))
            row = list->topLevelItem(i);
    ASSERT_TRUE(row);
    const QPoint at = list->visualItemRect(row).center();
    emit list->customContextMenuRequested(at);
    auto* menu = teacher->form->findChild<QMenu*>(QStringLiteral("PMnu_SclUser"));
    ASSERT_TRUE(menu) << "a right click on a row opens the lesson user menu";
    EXPECT_EQ(teacher->form->UsOpeMenu_rec.OPE_USERID, QStringLiteral("pupil"));
    menu->close();

    // The pupil's study dialog: saving off, posting into the room as the teacher allows.
    auto* study = seat->findChild<QToolButton*>(QStringLiteral("Btn_RStudy"));
    ASSERT_TRUE(study);
    study->click();
    TDialogGameLookOn* dlg = pupil->form->LocalRooms()->studyDialog();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->Is_CanDgmToRm);
    ASSERT_TRUE(dlg->button("Btn_SaveSGF"));
    EXPECT_FALSE(dlg->button("Btn_SaveSGF")->isVisible()) << "no saving in a lesson's study";
    auto* set = room->findChild<QMenu*>(QStringLiteral("PMnu_SclSet"));
    ASSERT_TRUE(set);
    QAction* forbid = nullptr;
    for (QAction* a : set->actions())
        if (a->text() == teacher->form->LANG_DIC().SCM_FBT_DGM)
            forbid = a;
    ASSERT_TRUE(forbid);
    forbid->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->Is_CanDgmToRm; }, 3000))
        << "the ban reaches the pupil's study dialog";
    dlg->close();
    // The teacher's own study dialog still posts into his room.
    auto* teacherStudy = room->findChild<QToolButton*>(QStringLiteral("Btn_RStudy"));
    ASSERT_TRUE(teacherStudy);
    teacherStudy->click();
    TDialogGameLookOn* own = teacher->form->LocalRooms()->studyDialog();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(own->Is_CanDgmToRm);
    own->close();

    // The server's collections from the teacher's record menu.
    auto* records = room->findChild<QMenu*>(QStringLiteral("PopMn_GetSGF"));
    ASSERT_TRUE(records);
    QAction* collections = records->findChild<QAction*>(QStringLiteral("Mnu_ServerSGFUN"));
    ASSERT_TRUE(collections);
    collections->trigger();
    TDialogServSGFUN* unlist = teacher->form->ServLists()->dlg_unlist();
    EXPECT_TRUE(unlist->isVisible());
    EXPECT_FALSE(collections->isEnabled());
    unlist->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return collections->isEnabled(); }, 2000));
    ASSERT_TRUE(records->findChild<QAction*>(QStringLiteral("Mnu_ServerSGF")));

    // The pupil's prepared phrases go to his room; the estimate panel reports the board.
    auto* phrases = seat->findChild<QToolButton*>(QStringLiteral("Btn_PreChatMsg"));
    ASSERT_TRUE(phrases && seat->findChild<QToolButton*>(QStringLiteral("Btn_ChatImgs")));
    phrases->click();
    EXPECT_EQ(pupil->form->ChatSend()->RMNUM_CHATMSG, seat->get_RoomNum());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            m->close();
    seat->findChild<QToolButton*>(QStringLiteral("Btn_ROrbit"))->click();
    ASSERT_TRUE(seat->orbitPanel());
    EXPECT_TRUE(seat->orbitPanel()->isVisible());
    shot(pupil->form.get(), QStringLiteral("lesson_pupil_estimate.png"));
    seat->findChild<QToolButton*>(QStringLiteral("Btn_ROrbit"))->click();
    EXPECT_FALSE(seat->orbitPanel()->isVisible()) << "a second click takes the estimate off";

    // Playback opens at the window's wave volume.
    pupil->form->SoundVolumes.sdvol_wave = 40;
    seat->set_RecSoundUdp(false);
    seat->set_RecSoundUdp(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(pupil->devices.volume - 0.4) < 0.01; }, 2000))
        << pupil->devices.volume;
}

// The teacher's chat lines stand in both teacher panes without sender, their face codes as
// pictures; the rooms' notices come as room-notice lines with their picture.
TEST_F(LessonWindowTest, TeacherPanesShowFacesAndNoticesTheirPicture)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    auto* edit = room->findChild<QLineEdit*>(QStringLiteral("Edit_Chat"));
    ASSERT_TRUE(edit);
    edit->setText(QStringLiteral("Look here ///1100 <b>"));
    room->send_ChatText();
    for (TKQLessonRoomBase* r : {static_cast<TKQLessonRoomBase*>(room), static_cast<TKQLessonRoomBase*>(seat)}) {
        SCOPED_TRACE(r == room ? "teacher" : "pupil");
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->ownerPaneText().contains(QStringLiteral("Look here")); }, 3000))
            << r->ownerPaneText().toStdString();
        const QString html = r->ownerPaneHtml();
        EXPECT_TRUE(html.contains(QStringLiteral("1100.gif"))) << html.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("///1100"))) << html.toStdString();
        EXPECT_TRUE(r->ownerPaneText().contains(QStringLiteral("<b>"))) << "the text stays text";
    }

    // The teacher forbids diagrams: the pupil's room tells it as a room notice.
    const QString forbidden = pupil->form->LANG_DIC().SCM_PUNT4;
    ASSERT_FALSE(forbidden.isEmpty());
    auto* set = room->findChild<QMenu*>(QStringLiteral("PMnu_SclSet"));
    ASSERT_TRUE(set);
    for (QAction* a : set->actions())
        if (a->text() == teacher->form->LANG_DIC().SCM_FBT_DGM)
            a->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seat->chatPaneText().contains(forbidden); }, 3000))
        << seat->chatPaneText().toStdString();
    const QString notice = seat->chatPaneHtml();
    EXPECT_TRUE(notice.contains(QStringLiteral("gmnt_2.gif"))) << notice.toStdString();
}

// The pupil's menus offer only what can be done: the transport while the lesson's voice
// plays, the call for a manager unless the pupil is a manager himself.
TEST_F(LessonWindowTest, PupilMenusOfferOnlyWhatCanBeDone)
{
    startLesson();
    ASSERT_FALSE(HasFatalFailure());
    auto* set = seat->findChild<QMenu*>(QStringLiteral("PMnu_SclSet"));
    auto* transport = seat->findChild<QMenu*>(QStringLiteral("Menu_SdRcCap"));
    auto* options = seat->findChild<QMenu*>(QStringLiteral("R_UsOptMenu"));
    auto* call = seat->findChild<QMenu*>(QStringLiteral("Menu_CallMng"));
    ASSERT_TRUE(set && transport && options && call);
    for (const bool voice : {true, false, true}) {
        SCOPED_TRACE(voice);
        seat->set_IsSound(voice);
        Q_EMIT set->aboutToShow();
        EXPECT_EQ(transport->menuAction()->isEnabled(), voice);
    }
    auto* own = const_cast<TKQGoUserInfo*>(pupil->form->USER_INFO());
    ASSERT_TRUE(own);
    const QString kept = own->user_typestr;
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager);
        own->user_typestr = QString::fromLatin1(manager ? "0000100000" : "0000000000");
        ASSERT_EQ(own->ustype_IsNormMng(), manager);
        Q_EMIT options->aboutToShow();
        EXPECT_EQ(call->menuAction()->isEnabled(), !manager);
    }
    own->user_typestr = kept;
}
