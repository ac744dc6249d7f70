// The teacher's and the pupil's lesson rooms against the stand-in main window: the
// pupil's board follows the teacher's, hands and the microphone pass between them, the
// teacher's connection drops and comes back, and a recording made in the teacher's room
// replays in the player with the board and the text in step.
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "screen/CKQLookCheck.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQChatLinks.h"
#include "test_lesson_support.h"
#include "support/KQHugeName.h"

#include <QTreeWidget>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

using namespace kqlesson;

namespace {

// The order in the board's list depends on how the position was reached. Sorting by x, y and
// colour makes two lists of the same position comparable index by index.
QList<TKQGoStone> sortedStones(const TKQGoStudyRMLookOnMng& m)
{
    QList<TKQGoStone> s = m.Logic_Board->get_NowBoardStones();
    std::sort(s.begin(), s.end(), [](const TKQGoStone& a, const TKQGoStone& b) {
        return std::tie(a.pos_x, a.pos_y, a.st_color) < std::tie(b.pos_x, b.pos_y, b.st_color);
    });
    return s;
}

// The free board, mode 12, keeps its marks in a list of its own, which survives a study. The other
// modes show St_Marks.
QList<Stone_Mark> shownMarks(const TKQGoStudyRMLookOnMng& m)
{
    return m.Now_Mod == 12 ? m.SgPlay_Marks : m.St_Marks;
}

// Both boards show the same position, mode and marks.
::testing::AssertionResult sameBoard(const TKQGoStudyRMLookOnMng& a, const TKQGoStudyRMLookOnMng& b)
{
    // The mode comes first, because it decides which mark list is read at the end.
    if (a.Now_Mod != b.Now_Mod)
        return ::testing::AssertionFailure() << "modes " << a.Now_Mod << " and " << b.Now_Mod;
    if (a.Go_Road != b.Go_Road)
        return ::testing::AssertionFailure() << "sizes " << a.Go_Road << " and " << b.Go_Road;
    const auto sa = sortedStones(a), sb = sortedStones(b);
    // Equal sizes are needed before the loop below may index both lists with one counter.
    if (sa.size() != sb.size())
        return ::testing::AssertionFailure() << sa.size() << " and " << sb.size() << " stones";
    for (qsizetype i = 0; i < sa.size(); ++i)
        if (sa[i].pos_x != sb[i].pos_x || sa[i].pos_y != sb[i].pos_y || sa[i].st_color != sb[i].st_color)
            return ::testing::AssertionFailure() << "stone " << i << " differs";
    // Marks are compared in the order they are held, unlike the stones, so both boards must also
    // have received them in the same order.
    if (shownMarks(a) != shownMarks(b))
        return ::testing::AssertionFailure() << shownMarks(a).size() << " and " << shownMarks(b).size() << " marks";
    return ::testing::AssertionSuccess();
}

// The hint of the user's row in a lesson room's list; empty without one.
QString rowHint(const QWidget& room, const QString& usid)
{
    const auto* list = room.findChild<QTreeWidget*>(QStringLiteral("ListView_RoomUser"));
    // A text of its own for a missing list. An empty one would pass for a row without a hint.
    if (!list)
        return QStringLiteral("(no list)");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list->topLevelItem(i);
        for (int c = 0; c < it->columnCount(); ++c)
            if (it->text(c) == usid)
                return it->toolTip(0);
    }
    return QString();
}

// A black setup stone, a letter and seven moves, white first. The last move is therefore 7, and
// the record is long enough for five forward followed by a jump.
const char* kRecord = "(;SZ[19]PB[Black]PW[White]AB[dd]LB[qq:A];W[pp];B[qd];W[oc];B[dp];W[pj];B[cc];W[jj])";

// The order of the members counts. The rooms are declared after the main window, the services and
// the hosts they are built on, and so are destroyed before them.
struct Lesson : ::testing::Test
{
    TKQStandInMainWindow main{QString::fromUtf8(kLessonLang)};
    StandInServices services{main};
    LessonHost tHost{QStringLiteral("teach")};
    LessonHost pHost{QStringLiteral("pupil")};
    std::unique_ptr<TFrameSchoolRoom> teacher;
    std::unique_ptr<TFrameStudyLookOn> pupil;
    QTemporaryDir dir;

    void SetUp() override
    {
        main.resources = goShowRes();
        const TKQGoUserInfo t = user("teach", "Teacher", 40), p = user("pupil", "Pupil", 3),
                            a = user("anna", "Anna", 9);
        // Both sides know all three users. Names, menus and the return of the teacher are looked
        // up in this hall.
        for (LessonHost* h : {&tHost, &pHost})
            for (const TKQGoUserInfo* u : {&t, &p, &a})
                h->hall.emplace(u->user_id, TKQGoUserInfo(*u));
        tHost.own = TKQGoUserInfo(t);
        tHost.own.user_level = 25; // may record
        pHost.own = TKQGoUserInfo(p);
        teacher = std::make_unique<TFrameSchoolRoom>(5, tHost, goShowRes());
        teacher->resize(900, 640);
        teacher->Mng_LookOn->Is_SoundPlay = false;
        teacher->set_IsSound(true);
        pupil = std::make_unique<TFrameStudyLookOn>(5, pHost, goShowRes());
        pupil->resize(900, 640);
        pupil->Mng_LookOn->Is_SoundPlay = false;
        // The pupil enters a free board of size 19 with the teacher holding the microphone. The
        // list names the teacher and Anna; the pupil's own row is added by the room.
        pupil->ini_AllRmInfo(true, "teach", "Teacher", 19, "teach", 60, true, true, 12, {}, 0, {"teach", "anna"}, {},
                             {}, {}, {}, {});
        teacher->add_user(p);
        teacher->add_user(a);
        // The relay reads the pupil pointer at each request, so it also reaches a room that a test
        // puts in place of this one. It runs one way: the pupil's requests stay in pHost and the
        // tests play the server's answers.
        tHost.onSend = [this](qint32 id, const QStringList& t) { relayToPupil(*pupil, id, t); };
        // What building the rooms has sent and announced is dropped, so the tests can count from
        // zero.
        tHost.sent.clear();
        pHost.sent.clear();
        tHost.udp = pHost.udp = 0;
    }

    QString recordFile()
    {
        const QString path = dir.filePath(QStringLiteral("lesson.sgf"));
        QFile f(path);
        // A fatal assertion would not compile here, because it returns without a value and this
        // function returns a path. The file is closed on return, before the caller loads it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kRecord);
        return path;
    }
    // A click of the teacher on the board with the current mark mode.
    void click(int x, int y)
    {
        // Goes through the mouse handlers at the pixel of the point, so the turn and the chosen
        // tool decide what is placed.
        TKQGoStudyRMMng& m = *teacher->Mng_LookOn;
        const QPoint px = goShowPixel(m, x, y);
        m.ShowCtrl_MouseDown(Qt::LeftButton, {}, px.x(), px.y());
        m.ShowCtrl_MNGMouseUp(Qt::LeftButton, {}, px.x(), px.y());
    }
};

// The arrows of the rooms' buttons with a menu (the teacher's "Set", "Load record" and
// "Board size", the pupil's "Set", both rooms' "Menu") keep clear of their captions.
TEST_F(Lesson, MenuArrowsKeepClearOfTheCaptions)
{
    for (QWidget* room : std::initializer_list<QWidget*>{teacher.get(), pupil.get()}) {
        room->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(room));
        QStringList menus;
        for (QToolButton* b : room->findChildren<QToolButton*>()) {
            // Buttons on a hidden window do not count as visible, which is why each room is shown
            // before its buttons are looked at.
            if (!b->menu() || !b->isVisible())
                continue;
            menus << b->objectName();
            EXPECT_FALSE(kqArrowOverCaption(b))
                << room->objectName().toStdString() << ": " << b->objectName().toStdString();
        }
        // Guards the loop above: had it found no button with a menu, its checks would have passed
        // without testing anything.
        EXPECT_TRUE(menus.contains(QStringLiteral("SBtn_SdSet_Set"))) << room->objectName().toStdString();
        room->hide();
    }
}

TEST_F(Lesson, PupilBoardFollowsEveryTeacherOperation)
{
    struct Step
    {
        const char* name;
        std::function<void()> act;
    };
    // The steps build on one another and their order matters. The letters must be there for a
    // stone to clear them, and the record must be loaded before it is navigated. From move 3, five
    // back has fewer than five moves to take.
    const std::vector<Step> steps = {
        {"stones by the turn", [&] { click(3, 3), click(15, 15), click(15, 3); }},
        {"black stones kept by the tool", [&] { teacher->tool_Clicked(21), click(2, 2), click(2, 3); }},
        {"letters", [&] { teacher->tool_Clicked(24), click(9, 9), click(10, 9); }},
        {"a stone clears the letters", [&] { teacher->tool_Clicked(20), click(16, 16); }},
        {"one back", [&] { teacher->nav_Pres(); }},
        {"study begins", [&] { teacher->study_Begin(); }},
        {"study stones", [&] { click(9, 3), click(9, 15); }},
        {"study numbers", [&] { teacher->tool_Clicked(23), click(4, 4); }},
        {"study ends", [&] { teacher->study_End(); }},
        {"a record loaded goes to its end", [&] { EXPECT_EQ(teacher->load_LocalSGF(recordFile()), 1); }},
        {"to the start", [&] { teacher->nav_Start(); }},
        {"the setup", [&] { teacher->nav_Next(); }},
        {"five forward", [&] { teacher->nav_Next5(); }},
        {"jump", [&] { teacher->nav_Jump(QStringLiteral("3")); }},
        {"five back", [&] { teacher->nav_Pres5(); }},
        {"record study", [&] { teacher->nav_Jump(QStringLiteral("4")), teacher->study_Begin(), click(10, 10); }},
        {"record study ends", [&] { teacher->study_End(); }},
        {"board size 13", [&] { teacher->change_BoardSize(13); }},
        {"stones on 13", [&] { click(6, 6), click(2, 10); }},
        {"board cleared", [&] { teacher->set_ClrBoard(); }},
    };
    for (const Step& s : steps) {
        s.act();
        // Compared after each step, so that the message names the operation at which the boards
        // parted. No waiting is needed, since the relay is a direct call and not a connection.
        EXPECT_TRUE(sameBoard(*teacher->Mng_LookOn, *pupil->Mng_LookOn)) << "after " << s.name;
    }
    EXPECT_TRUE(pHost.sent.isEmpty()) << "the pupil's board sends nothing";
}

TEST_F(Lesson, ResizeSendsTheOldSizeThenTheNew)
{
    teacher->change_BoardSize(13);
    // Exactly two requests, in this order: 1515 clears the board at its present size, 19, and 1511
    // then names the new one, 13.
    ASSERT_EQ(tHost.sent.size(), 2);
    EXPECT_EQ(tHost.sent[0], (LessonHost::Trs{1515, {"5", "19"}}));
    EXPECT_EQ(tHost.sent[1], (LessonHost::Trs{1511, {"5", "13"}}));
}

TEST_F(Lesson, HandUpMicrophoneGrantedVoiceAndBack)
{
    ASSERT_TRUE(pupil->Is_SclWorking);
    ASSERT_TRUE(pupil->playbackOpen()) << "the teacher's voice is heard";
    pupil->dNet_Snd_ACHnd();
    ASSERT_EQ(pHost.sent.size(), 1);
    // The raised hand is a request to the server. The teacher's room learns of it from the
    // server's message, which the test delivers by hand below.
    EXPECT_EQ(pHost.sent[0], (LessonHost::Trs{204, {"5", "1"}}));
    EXPECT_FALSE(teacher->can_GiveMic("pupil")) << "the server has not told the teacher yet";
    teacher->dNet_SclRc_UsACHnd("pupil", true);
    EXPECT_EQ(teacher->row_Icon("pupil"), KQLessonRowIcon::Hand);
    // The mark is a coloured dot: its row says what it stands for.
    EXPECT_EQ(rowHint(*teacher, "pupil"), "Raise hand");
    EXPECT_EQ(rowHint(*teacher, "anna"), "");
    ASSERT_TRUE(teacher->can_GiveMic("pupil"));
    EXPECT_FALSE(teacher->can_GiveMic("anna"));

    teacher->dNet_SclRc_OwnDoSelMicPw("pupil");
    EXPECT_EQ(tHost.sent.value(0), (LessonHost::Trs{200, {"5", "pupil"}}));
    // Granting announces the teacher's address at once, since voice will now come in. The server's
    // confirmation that follows must not do it again.
    EXPECT_EQ(tHost.udp, 1);
    // The server announces the new holder to the room.
    teacher->dNet_SclRc_WhoMicPw("pupil", 1);
    pupil->dNet_SclRc_WhoMicPw("pupil", 1);
    EXPECT_EQ(tHost.udp, 1) << "no second announcement";
    EXPECT_TRUE(teacher->playbackOpen());
    EXPECT_EQ(teacher->row_Icon("pupil"), KQLessonRowIcon::Mic);
    EXPECT_EQ(rowHint(*teacher, "pupil"), "Microphone");
    EXPECT_TRUE(pupil->captureOpen());
    // Receiving the microphone lowers the pupil's own hand, and the button to give it back becomes
    // usable.
    EXPECT_FALSE(pupil->own_HandUp());
    EXPECT_TRUE(pupil->findChild<QToolButton*>("SBtn_SdSet_Renp")->isEnabled());

    // Two capture buffers of speech: two voice blocks of 20 frames each.
    const QByteArray speech = speechClip().left(2 * 6400);
    // left() gives less without complaint if the clip is too short, and the counts below would
    // then be wrong for another reason.
    ASSERT_EQ(speech.size(), 2 * 6400);
    pHost.devices.capture(speech, 1000);
    ASSERT_EQ(pHost.voice.size(), 2);
    // 20 frames in 760 bytes are 38 bytes a frame. The two blocks must play back as the 12800
    // bytes that were captured.
    EXPECT_EQ(pHost.voice[0].size(), 760);
    // The relay hands them to the teacher's room, which plays them.
    for (const QByteArray& b : pHost.voice)
        teacher->doSclRm_PlaySd(b);
    EXPECT_EQ(tHost.devices.played.size(), speech.size());

    pupil->give_MicBack();
    EXPECT_EQ(pHost.sent.back(), (LessonHost::Trs{201, {"5"}}));
    EXPECT_FALSE(pupil->captureOpen());
    pHost.devices.capture(speech.left(6400), 1000);
    EXPECT_EQ(pHost.voice.size(), 2) << "nothing goes out once the microphone is given back";
    // With the teacher as holder there is no voice of others to hear, so the teacher's playback
    // closes.
    teacher->dNet_SclRc_WhoMicPw("teach", 3);
    EXPECT_FALSE(teacher->playbackOpen());
}

TEST_F(Lesson, MicrophoneMovingAwayDropsTheNextBuffer)
{
    pupil->dNet_SclRc_WhoMicPw("pupil", 1);
    ASSERT_TRUE(pupil->captureOpen());
    // Counted relative to this point, because receiving the microphone may have announced the
    // address as well.
    const int udp = pHost.udp;
    pupil->dNet_SclRc_WhoMicPw("anna", 1);
    EXPECT_FALSE(pupil->captureOpen());
    EXPECT_EQ(pHost.udp, udp + 1) << "the announcement once the microphone left the pupil";
    EXPECT_TRUE(pHost.voice.isEmpty());
    EXPECT_EQ(pupil->row_Icon("anna"), KQLessonRowIcon::Mic);
}

TEST_F(Lesson, HolderLeavingGivesTheMicrophoneBackToTheTeacher)
{
    teacher->dNet_SclRc_WhoMicPw("pupil", 1);
    // The list is emptied after the handover, so its being empty below speaks of the leaving
    // alone.
    tHost.sent.clear();
    teacher->del_user("pupil");
    EXPECT_EQ(teacher->Usid_Mic, "teach");
    EXPECT_FALSE(teacher->playbackOpen());
    EXPECT_TRUE(tHost.sent.isEmpty()) << "no request: the server knows";
    EXPECT_TRUE(teacher->chatPaneText().contains("The teacher has the microphone"));

    // The same rule in a pupil's room: when the holder's row goes, the teacher becomes the holder.
    pupil->dNet_SclRc_WhoMicPw("anna", 1);
    pupil->del_user("anna");
    EXPECT_EQ(pupil->Usid_Mic, "teach");
}

TEST_F(Lesson, HandsForbiddenAndPermissions)
{
    // A forbidden hand is stopped in the pupil's room itself, and no request reaches the server.
    pupil->dNet_SclRc_PmFtHnd(false);
    pupil->dNet_Snd_ACHnd();
    EXPECT_TRUE(pHost.sent.isEmpty());
    EXPECT_FALSE(pupil->findChild<QToolButton*>("SBtn_SdSet_PHand")->isEnabled());
    EXPECT_TRUE(pupil->chatPaneText().contains("Hands forbidden"));

    teacher->dNet_SclRc_UsACHnd("pupil", true);
    teacher->dNet_Snd_PmFtHnd(false);
    EXPECT_EQ(tHost.sent.value(0), (LessonHost::Trs{203, {"5", "0"}}));
    EXPECT_FALSE(teacher->is_HandUp("pupil")) << "forbidding lowers every hand";
    // Forbidding again, and allowing diagrams that are allowed from the start, change nothing. The
    // count stays at the one request from before.
    teacher->dNet_Snd_PmFtHnd(false);
    teacher->dNet_Snd_PmFtDgm(true);
    EXPECT_EQ(tHost.sent.size(), 1) << "unchanged permissions send nothing";
}

TEST_F(Lesson, TeacherAwayAndBack)
{
    // The teacher's row goes and a countdown starts from the given 5. The ticks are made by hand,
    // so two of them leave exactly 3.
    pupil->dNet_SclRc_OwDisnt(5);
    EXPECT_FALSE(pupil->has_Row("teach"));
    EXPECT_TRUE(pupil->countdownVisible());
    EXPECT_EQ(pupil->countdown(), 5);
    pupil->countdown_Tick();
    pupil->countdown_Tick();
    EXPECT_EQ(pupil->countdown(), 3);
    const int udp = pHost.udp;
    // The teacher's return has no message of its own: it is the ordinary arrival of the user who
    // owns the room that stops the countdown and announces the pupil's address again.
    pupil->add_user(pHost.hall["teach"]);
    EXPECT_FALSE(pupil->countdownVisible());
    EXPECT_FALSE(pupil->Timer_OwDsNet.isActive());
    EXPECT_EQ(pHost.udp, udp + 1);
    EXPECT_TRUE(pupil->has_Row("teach"));

    // From 1, the first tick reaches 0 and the second must do no harm. That alone does not end the
    // lesson; the server's message below does.
    pupil->dNet_SclRc_OwDisnt(1);
    pupil->countdown_Tick();
    pupil->countdown_Tick();
    EXPECT_FALSE(pupil->Timer_OwDsNet.isActive()) << "the countdown stops at 0";
    pupil->dNet_SclRc_OwDsOff();
    EXPECT_FALSE(pupil->Is_SclWorking);
    EXPECT_FALSE(pupil->playbackOpen());
    EXPECT_FALSE(pupil->Is_SclPmHnd);
    EXPECT_TRUE(pupil->chatPaneText().contains("The teacher has left"));
}

TEST_F(Lesson, EntryWithoutAHolderHasNoVoice)
{
    TFrameStudyLookOn other(6, pHost, goShowRes());
    // The holder is empty here, where SetUp passes "teach". That turns off voice and with it the
    // raising of hands, while diagrams stay allowed.
    other.ini_AllRmInfo(true, "teach", "Teacher", 19, {}, 60, true, true, 12, {}, 0, {"teach"}, {}, {}, {}, {}, {});
    EXPECT_FALSE(other.Rm_IsSound);
    EXPECT_FALSE(other.playbackOpen());
    EXPECT_FALSE(other.Is_SclPmHnd);
    EXPECT_TRUE(other.Is_SclPmDgm);
}

TEST_F(Lesson, NoAudioDeviceLeavesVoiceOff)
{
    LessonHost silent(QStringLiteral("teach"));
    // Set before the room is built, so neither capture nor playback finds a device at any point.
    silent.devices.present = false;
    silent.own.user_level = 25;
    TFrameSchoolRoom room(8, silent, goShowRes());
    room.set_IsSound(true);
    EXPECT_FALSE(room.captureOpen());
    EXPECT_FALSE(room.soundShown()) << "the room shows that voice is off";
    room.dNet_SclRc_WhoMicPw("pupil", 1);
    EXPECT_FALSE(room.playbackOpen());
    // A block of the usual 760 bytes still arrives from the server. Without a device the room has
    // to take it and carry on.
    room.doSclRm_PlaySd(QByteArray(760, '\1'));

    LessonHost deaf(QStringLiteral("pupil"));
    deaf.devices.present = false;
    deaf.hall.emplace("teach", user("teach", "Teacher"));
    TFrameStudyLookOn seat(8, deaf, goShowRes());
    seat.ini_AllRmInfo(true, "teach", "Teacher", 19, "teach", 60, true, true, 12, {}, 0, {"teach"}, {}, {}, {}, {}, {});
    // The lesson itself goes on without a device; voice is the part that is missing.
    EXPECT_TRUE(seat.Is_SclWorking);
    EXPECT_FALSE(seat.playbackOpen());
    EXPECT_FALSE(seat.soundShown());
    seat.dNet_SclRc_WhoMicPw("pupil", 1);
    EXPECT_FALSE(seat.captureOpen());
    seat.doSclRm_PlaySd(QByteArray(760, '\1'));
}

TEST_F(Lesson, TeacherAloneRecordsHisVoiceButSendsNothing)
{
    LessonHost alone(QStringLiteral("teach"));
    alone.own.user_level = 25;
    // No user is added to this room. That is the difference from the fixture's teacher, who does
    // send voice.
    TFrameSchoolRoom room(9, alone, goShowRes());
    room.set_IsSound(true);
    ASSERT_TRUE(room.captureOpen());
    room.start_Recording();
    alone.devices.capture(speechClip().left(6400), 6400);
    EXPECT_TRUE(alone.voice.isEmpty());
    // One buffer of 6400 bytes is one block of 760, and it goes into the recording although nobody
    // receives it.
    EXPECT_EQ(room.Recorder.rec_nowbts_sz, 760);
    room.Recorder.clear();
}

TEST_F(Lesson, RestoredRecordRoomRecordsItsRecord)
{
    LessonHost back(QStringLiteral("teach"));
    back.own.user_level = 25;
    back.hall.emplace("pupil", user("pupil", "Pupil"));
    TFrameSchoolRoom room(9, back, goShowRes());
    // The 3 and the 10 come back as St_Index and Now_Mod: a record at move 3 of its seven. The two
    // user lists name the pupil as present and with a raised hand.
    room.ini_AllRmInfo(true, {}, {}, {}, {}, {"pupil"}, {"pupil"}, 3, QString::fromLatin1(kRecord), 10, true, false,
                       19);
    EXPECT_TRUE(back.sent.isEmpty()) << "a restore sends nothing";
    EXPECT_EQ(room.Mng_LookOn->Now_Mod, 10);
    EXPECT_EQ(room.Mng_LookOn->St_Index, 3);
    EXPECT_TRUE(room.is_HandUp("pupil"));
    EXPECT_FALSE(room.Is_SclPmDgm);
    room.start_Recording();
    EXPECT_TRUE(room.Recorder.rec_acbts.contains(QByteArray(kRecord))) << "the initial state carries the record";
    room.Recorder.clear();
}

TEST_F(Lesson, ChatRightIsToldOnlyWhenItChanges)
{
    // The rooms are built anew for both values, because the right to chat is first settled, and a
    // ban told, while a room is being built.
    for (bool chatAll : {true, false}) {
        tHost.canChatAll = pHost.canChatAll = chatAll;
        teacher = std::make_unique<TFrameSchoolRoom>(5, tHost, goShowRes());
        pupil = std::make_unique<TFrameStudyLookOn>(5, pHost, goShowRes());
        for (TKQLessonRoomBase* r :
             {static_cast<TKQLessonRoomBase*>(teacher.get()), static_cast<TKQLessonRoomBase*>(pupil.get())}) {
            EXPECT_EQ(r->chatPaneText().count("Chat allowed"), 0) << chatAll;
            EXPECT_EQ(r->chatPaneText().count("Chat forbidden"), chatAll ? 0 : 1) << chatAll;
            r->set_CanChat(true);
            // Where chat was allowed nothing has changed, and where the host still forbids it the
            // line is there already. So neither case adds another.
            EXPECT_EQ(r->chatPaneText().count("Chat forbidden"), chatAll ? 0 : 1) << chatAll << ", told again";
        }
    }
    // The last pass of the loop left the pupil forbidden. With the host now agreeing, the first
    // call is a change and is told; the second is not.
    pHost.canChatAll = true;
    pupil->set_CanChat(true);
    pupil->set_CanChat(true);
    EXPECT_EQ(pupil->chatPaneText().count("Chat allowed"), 1);
    EXPECT_TRUE(pupil->findChild<QLineEdit*>("Edit_Chat")->isEnabled());
}

// A ban on one lesson room holds when the pupil comes back into that room.
TEST_F(Lesson, PupilEnteringARoomWhoseChatIsForbiddenCannotChat)
{
    // The pupil's room is number 5. The ban on 6 shows that a ban on another room leaves this one
    // open.
    for (const qint32 banned : {5, 6}) {
        pHost.forbiddenRooms = {banned};
        pupil = std::make_unique<TFrameStudyLookOn>(5, pHost, goShowRes());
        EXPECT_EQ(pupil->findChild<QLineEdit*>("Edit_Chat")->isEnabled(), banned != 5) << banned;
        EXPECT_EQ(pupil->chatPaneText().count("Chat forbidden"), banned == 5 ? 1 : 0) << banned;
    }
}

TEST_F(Lesson, ChatAndNamesAreShownAsText)
{
    // Read as markup, the tags would be missing from the pane's text. Finding the string whole
    // shows that it was put in as text.
    const QString evil = QStringLiteral("<img src=x onerror=alert(1)><b>hi</b>");
    pHost.hall["anna"].user_nickname = QStringLiteral("<script>x()</script>");
    pupil->add_ChatMsgByUsid("anna", evil);
    EXPECT_TRUE(pupil->chatPaneText().contains(evil));
    EXPECT_TRUE(pupil->chatPaneText().contains("<script>x()</script>"));
    pupil->add_RoomMsg(QStringLiteral("  ") + evil);
    EXPECT_TRUE(pupil->ownerPaneText().contains(evil)) << "the room's message as text";
    pupil->add_ChatMsgByUsid("teach", evil);
    EXPECT_TRUE(pupil->ownerPaneText().contains(evil)) << "the teacher's lines go to the teacher pane";

    pHost.shielded = QStringLiteral("rude");
    pupil->findChild<QLineEdit*>("Edit_Chat")->setText("a rude word");
    pupil->send_ChatText();
    EXPECT_TRUE(pHost.sent.isEmpty()) << "a caught text is not sent";
    // The line is emptied although nothing was sent, so the caught text does not stay in the
    // field.
    EXPECT_TRUE(pupil->findChild<QLineEdit*>("Edit_Chat")->text().isEmpty());
}

TEST_F(Lesson, AHugeNicknameIsCutInTheUserList)
{
    const TKQGoUserInfo huge = user("huge", KQHugeName());
    tHost.hall.emplace(huge.user_id, TKQGoUserInfo(huge));
    teacher->add_user(huge);
    auto* list = teacher->findChild<QTreeWidget*>(QStringLiteral("ListView_RoomUser"));
    const int row = teacher->row_Ids().indexOf(QStringLiteral("huge"));
    // indexOf gives -1 for an id that is not listed, and the row taken below would then be null.
    // The list and row_Ids() must be in the same order for the index to fit.
    ASSERT_GE(row, 0);
    EXPECT_TRUE(KQShownCut(list->topLevelItem(row)->text(0)));
}

TEST_F(Lesson, UserListOrderAndHeaderSorting)
{
    // With the three from SetUp this makes five rows with the levels 40, 3, 9, 30 and 1, so no two
    // are equal and the reversed order is definite.
    for (const TKQGoUserInfo& u : {user("bob", "Bob", 30), user("cid", "Cid", 1)}) {
        tHost.hall.emplace(u.user_id, TKQGoUserInfo(u));
        teacher->add_user(u);
    }
    EXPECT_EQ(teacher->row_Count(), 5);
    teacher->header_Clicked(2);
    const QStringList first = teacher->row_Ids();
    EXPECT_EQ(first.value(0), "teach") << "the teacher's own row first";
    teacher->header_Clicked(2);
    QStringList second = teacher->row_Ids();
    EXPECT_EQ(second.value(0), "teach");
    // The own row stays on top in both directions, so it is taken off before the two orders are
    // compared.
    QStringList rest1 = first.mid(1), rest2 = second.mid(1);
    std::reverse(rest2.begin(), rest2.end());
    EXPECT_EQ(rest1, rest2) << "a second click reverses the order";
    teacher->dNet_SclRc_UsACHnd("cid", true);
    teacher->header_Clicked(2);
    // The third click turns the direction once more; a raised hand goes before the others
    // whichever way they are sorted.
    EXPECT_EQ(teacher->row_Ids().value(1), "cid") << "a raised hand comes next";

    // The pupil's list still has its three rows: teacher, Anna and pupil. The sort setting stays
    // at 0.
    pupil->header_Clicked(2);
    EXPECT_EQ(pupil->Comp_Sort, 0) << "three rows are not sorted by a click";
}

// ---- recording ----------------------------------------------------------------------

struct Recording : Lesson
{
    // Moves the recording clock by hand, so minutes of recording take no real time.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            teacher->rec_Tick();
    }
};

TEST_F(Recording, RecordedLessonReplaysInThePlayer)
{
    // The stone and the letter are placed before the recording starts, so they have to reach the
    // player through the recorded initial state.
    click(3, 3);
    teacher->tool_Clicked(24);
    click(9, 9);
    ASSERT_TRUE(teacher->user_CanRec());
    teacher->start_Recording();
    ASSERT_TRUE(teacher->Recorder.is_inrecing);
    ticks(10);
    // Tool 20 puts a stone by turn, and that stone clears the letter. The replay has to lose the
    // letter at the same place.
    teacher->tool_Clicked(20);
    click(15, 15);
    ticks(10);
    teacher->findChild<QLineEdit*>("Edit_Chat")->setText("look at the corner");
    teacher->send_ChatText();
    EXPECT_EQ(tHost.sent.back(), (LessonHost::Trs{1402, {"5", "teach", "look at the corner"}}));
    ticks(10);
    teacher->study_Begin();
    click(16, 3);
    ticks(10);
    teacher->study_End();
    EXPECT_EQ(teacher->load_LocalSGF(recordFile()), 1);
    ticks(10);
    // 500 is past the record's seven moves, so the lesson's board stays at the last one.
    teacher->nav_Jump("500");
    TKQZerinSmcDgm dgm;
    dgm.sdgm_id = "d1";
    dgm.sdgm_usid = "anna";
    // The note has markup, which the chat pane must show as text. No nickname is filled in, which
    // matters for the check at the player's end.
    dgm.sdgm_note = "<b>corner</b>";
    teacher->rec_UsScmDgm(dgm);
    EXPECT_TRUE(teacher->chatPaneText().contains("<b>corner</b>"));
    // The voice of the recording: one buffer of speech.
    tHost.devices.capture(speechClip().left(6400), 6400);
    EXPECT_EQ(teacher->Recorder.rec_nowbts_sz, 760);
    // Brings the recording past its minimum, so stopping asks for a file and not whether to
    // discard.
    ticks(KQREC_MIN_TICKS);
    const QString path = dir.filePath("lesson.sgd");
    tHost.saveAnswers = {path};
    teacher->stop_Recording();
    EXPECT_FALSE(teacher->Recorder.is_inrecing);
    ASSERT_TRUE(QFile::exists(path));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TFrameRecordLookOn player(pHost, goShowRes());
    player.resize(900, 600);
    player.Mng_LookOn->Is_SoundPlay = false;
    ASSERT_TRUE(player.Load_RecData(f.readAll()));
    // Five runs of 10 ticks and KQREC_MIN_TICKS more, plus 1 because the clock reads one more than
    // the ticks made. Ten of them count as one in all_tm.
    EXPECT_EQ(player.Play.all_tm, (KQREC_MIN_TICKS + 51) / 10);
    EXPECT_EQ(sortedStones(*player.Mng_LookOn).size(), 1) << "the initial state: one stone";
    EXPECT_EQ(player.Mng_LookOn->SgPlay_Marks.size(), 1) << "and the letter";
    // The chat line was recorded after 20 ticks, so 25 steps pass it. The 40 after that pass the
    // last change of the board, at about 50.
    for (int i = 0; i < 25; ++i)
        player.Play.Action_Play();
    EXPECT_TRUE(player.textPane().contains("look at the corner"));
    for (int i = 0; i < 40; ++i)
        player.Play.Action_Play();
    EXPECT_TRUE(sameBoard(*teacher->Mng_LookOn, *player.Mng_LookOn)) << "the board at the end of the lesson";
    EXPECT_FALSE(pHost.devices.played.isEmpty()) << "the voice plays";
    ASSERT_EQ(player.diagrams().size(), 1);
    // The diagram carried just the user's id; the nickname has been looked up in the hall on the
    // way.
    EXPECT_EQ(player.diagrams()[0].sdgm_usnick, "Anna");

    player.progress_Chosen(0);
    EXPECT_EQ(sortedStones(*player.Mng_LookOn).size(), 1) << "replayed from the start";
    EXPECT_TRUE(player.textPane().isEmpty());
    player.progress_Chosen(100);
    EXPECT_TRUE(sameBoard(*teacher->Mng_LookOn, *player.Mng_LookOn));
    EXPECT_EQ(player.textPane().count("look at the corner"), 1);
    // Going back replays from the initial state up to the place chosen. If the text were not
    // emptied first, the chat line would stand there twice.
    player.progress_Chosen(50);
    EXPECT_EQ(player.textPane().count("look at the corner"), 1) << "a backward seek does not double lines";
}

// The player's study window, territory estimate, volume and menu buttons.
TEST_F(Recording, ThePlayersStudyEstimateVolumeAndMenuButtons)
{
    TFrameRecordLookOn player(pHost, goShowRes());
    player.resize(900, 600);
    player.show();
    player.Mng_LookOn->Is_SoundPlay = false;
    // A recording made by hand, with one message: the initial state with the record at move 3.
    const QByteArray msgs = TKQGoRecdUtils::crtMsgBts_IniB(QString::fromLatin1(kRecord), 3);
    ASSERT_TRUE(player.Load_RecData(TKQGoRecdUtils::crt_ZerinRecData(1, {}, msgs, 60, 0)));
    auto button = [&](const char* name) {
        auto* b = player.findChild<QToolButton*>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    };
    pHost.asked.clear();
    button("Btn_RStudy")->click();
    ASSERT_EQ(pHost.asked.size(), 1);
    // -100 stands where a real room's number would be, as the 5 does in the links test below.
    EXPECT_TRUE(pHost.asked[0].startsWith(QStringLiteral("study -100 1 "))) << pHost.asked[0].toStdString();
    EXPECT_TRUE(pHost.asked[0].endsWith(QStringLiteral(" noroom"))) << "diagrams, but not into this local room";
    pHost.asked.clear();
    button("SBtn_SdVolum")->click();
    EXPECT_EQ(pHost.asked, QStringList{"volume 0 device"});
    // The estimate comes and goes with its panel.
    button("Btn_ROrbit")->click();
    ASSERT_TRUE(player.Mng_LookOn->IsOrbit_Judge);
    // Fatal, because the next line uses the panel.
    ASSERT_TRUE(player.orbitPanel());
    EXPECT_TRUE(player.orbitPanel()->isVisible());
    button("Btn_ROrbit")->click();
    EXPECT_FALSE(player.Mng_LookOn->IsOrbit_Judge);
    EXPECT_FALSE(player.orbitPanel()->isVisible());
    // The menu has no item: shown, not usable.
    EXPECT_TRUE(button("Btn_RMenu")->isVisible());
    EXPECT_FALSE(button("Btn_RMenu")->isEnabled());
}

TEST_F(Recording, StoppingAndSavingChoices)
{
    struct Case
    {
        const char* name;
        int ticks;
        qint32 answer;             // to every question
        std::deque<QString> saves; // answers of the save dialog ("" cancels)
        bool running, written;
        int saveAsks;
    };
    // The clock reads one more than the ticks, so 4798 is 4799 and too short, while 4799 is 4800
    // and enough. A short recording brings the question alone, no save dialog. In the last case
    // the first dialog is cancelled, answer 2 keeps the recording, and the dialog comes a second
    // time.
    const Case cases[] = {
        {"short, the teacher keeps recording", 4798, 2, {}, true, false, 0},
        {"short, the teacher discards", 4798, 1, {}, false, false, 0},
        {"long enough: saved", 4799, 1, {"X"}, false, true, 1},
        {"cancelled, then discarded", 4799, 1, {""}, false, false, 1},
        {"cancelled, kept, then saved", 4799, 2, {"", "X"}, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file name for each case, so a file written by one cannot satisfy the check of another.
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".sgd");
        teacher->start_Recording();
        ticks(c.ticks);
        main.questionAnswer = c.answer;
        tHost.saveAnswers.clear();
        // "X" stands for this case's path, which is not known when the table is built; the empty
        // text passes through as a cancel.
        for (const QString& s : c.saves)
            tHost.saveAnswers.push_back(s == "X" ? path : s);
        tHost.saveAsks = 0;
        teacher->stop_Recording();
        EXPECT_EQ(teacher->Recorder.is_inrecing, c.running);
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(tHost.saveAsks, c.saveAsks);
        if (c.running) {
            EXPECT_EQ(teacher->Recorder.tm_mark, c.ticks + 1) << "time unchanged";
        }
        // Answer 1 discards what a case has left running, so the next one starts a recording of
        // its own.
        main.questionAnswer = 1;
        if (teacher->Recorder.is_inrecing) {
            teacher->stop_Recording();
        }
    }
}

TEST_F(Recording, FullSoundBufferEndsTheRecordingAndKeepsIt)
{
    teacher->start_Recording();
    // Leaves room for 100 bytes. The next block has 760 and does not fit, so the recording ends by
    // itself and is offered for saving with what it holds.
    teacher->Recorder.rec_nowbts_sz = KQREC_SOUNDBUF_SIZE - 100;
    const QString path = dir.filePath("full.sgd");
    tHost.saveAnswers = {path};
    tHost.devices.capture(speechClip().left(6400), 6400);
    EXPECT_FALSE(teacher->Recorder.is_inrecing);
    EXPECT_TRUE(QFile::exists(path));

    teacher->start_Recording();
    tHost.saveAsks = 0;
    // With the clock one ahead, this many ticks leave it one short of the limit, and the single
    // tick after that reaches it.
    ticks(KQREC_AUTOSTOP_TICKS - 2);
    EXPECT_TRUE(teacher->Recorder.is_inrecing);
    ticks(1);
    EXPECT_FALSE(teacher->Recorder.is_inrecing) << "30 minutes end the recording";
    EXPECT_EQ(tHost.saveAsks, 1);
}

TEST_F(Recording, LeavingWhileRecordingAsksAndKeepsTheRecording)
{
    teacher->start_Recording();
    // Answer 2 is no and 1 is yes. A refusal must leave the recording running, since the lesson
    // goes on.
    main.questionAnswer = 2;
    EXPECT_FALSE(teacher->exit_Room_Qry());
    EXPECT_TRUE(teacher->Recorder.is_inrecing) << "no: the room and the recording stay";
    EXPECT_TRUE(main.messages.contains("Recording. Leave?"));
    main.questionAnswer = 1;
    const QString path = dir.filePath("left.sgd");
    tHost.saveAnswers = {path};
    EXPECT_TRUE(teacher->exit_Room_Qry());
    EXPECT_TRUE(QFile::exists(path)) << "leaving offers to save";
    ASSERT_FALSE(main.posted.isEmpty());
    // The room posts its closing to the main window and does not destroy itself; the fixture still
    // owns it.
    EXPECT_EQ(main.posted.back().kind, TKQStandInMainWindow::Posted::CloseRoom);
}

// A lost connection ends a running recording and offers it for saving, as a leave
// without asking does; without a recording nothing is asked.
TEST_F(Recording, ALostConnectionKeepsTheRunningRecording)
{
    tHost.saveAsks = 0;
    // First without a recording: a lost connection alone must not bring up the save dialog.
    teacher->net_ConnectionLost();
    EXPECT_EQ(tHost.saveAsks, 0);
    teacher->start_Recording();
    ticks(10);
    const QString path = dir.filePath("cut.sgd");
    tHost.saveAnswers = {path};
    teacher->net_ConnectionLost();
    EXPECT_FALSE(teacher->Recorder.is_inrecing);
    EXPECT_EQ(tHost.saveAsks, 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(main.posted.isEmpty() || main.posted.back().kind != TKQStandInMainWindow::Posted::CloseRoom)
        << "the window frees the room itself";
}

TEST_F(Recording, NoRecordingWithoutVoice)
{
    // start_Recording looks at this itself and stays idle, without the caller having to ask first.
    teacher->set_IsSound(false);
    teacher->start_Recording();
    EXPECT_FALSE(teacher->Recorder.is_inrecing);
}

// ---- pictures -----------------------------------------------------------------------

TEST_F(Lesson, RoomsRender)
{
    teacher->add_user(user("bob", "Bob", 30));
    teacher->dNet_SclRc_UsACHnd("anna", true);
    teacher->dNet_SclRc_WhoMicPw("pupil", 1);
    pupil->dNet_SclRc_WhoMicPw("pupil", 1);
    for (auto [x, y] : {std::pair{3, 3}, {15, 15}, {15, 3}, {3, 15}, {9, 9}})
        click(x, y);
    teacher->tool_Clicked(24);
    click(5, 5);
    teacher->add_ChatMsgByUsid("anna", QStringLiteral("Why not the 3-3 point?"));
    teacher->findChild<QLineEdit*>("Edit_Chat")->setText("Watch the corner");
    teacher->send_ChatText();
    teacher->add_ChatMsgByUsid("teach", QStringLiteral("Watch the corner"));
    teacher->start_Recording();
    for (int i = 0; i < 125; ++i)
        teacher->rec_Tick();
    pupil->add_ChatMsgByUsid("teach", QStringLiteral("Watch the corner"));
    teacher->show();
    pupil->show();
    shot(teacher.get(), "lesson_teacher.png");
    shot(pupil.get(), "lesson_pupil.png");
    teacher->Recorder.clear();

    TFrameRecordLookOn player(pHost, goShowRes());
    player.resize(900, 600);
    player.Mng_LookOn->Is_SoundPlay = false;
    // The three messages stand in the order of their times: the initial state, a text at 5 and a
    // step at 10.
    const QByteArray msgs = TKQGoRecdUtils::crtMsgBts_IniB(QString::fromLatin1(kRecord), 3) +
                            TKQGoRecdUtils::crtMsgBts_ShowTxt(5, "Black takes the corner") +
                            TKQGoRecdUtils::crtMsgBts_GoNext(10);
    ASSERT_TRUE(player.Load_RecData(TKQGoRecdUtils::crt_ZerinRecData(1, {}, msgs, 60, 0)));
    for (int i = 0; i < 120; ++i)
        player.Play.Action_Play();
    player.show();
    shot(&player, "lesson_player.png");
    // The initial state put the record at move 3 and the one recorded step makes it 4, so the
    // picture was taken after all the messages had been applied.
    EXPECT_EQ(player.Mng_LookOn->St_Index, 4);
}

} // namespace

namespace {

TEST_F(Lesson, CollectionRowsAndLoadingOne)
{
    const QString sep = TKQGoSGFInfo::get_SGFUNSpitString();
    // Three records joined by the separator. The one of size 7 is refused, so row 1 is "one" and
    // row 2 is "three".
    teacher->dotrs_LoadSgfUNData(QStringLiteral("(;GN[one]SZ[19];B[dd];W[pp])") + sep +
                                 QStringLiteral("(;SZ[7];B[aa])") + sep + QStringLiteral("(;GN[three]SZ[13];B[cc])"));
    ASSERT_EQ(teacher->sgfUN_Count(), 2) << "the malformed record is left out";
    // Rows count from 1. With two of them, 3 is out of range and returns 0, and 2 loads the record
    // of size 13.
    EXPECT_EQ(teacher->load_SgfUNRow(3), 0);
    EXPECT_EQ(teacher->load_SgfUNRow(2), 1);
    // A file loaded from disk goes on to its last move; a row of the collection does not, so no
    // request to navigate may follow the 1512.
    ASSERT_EQ(tHost.ids(), QList<qint32>{1512}) << "a collection row only loads";
    EXPECT_EQ(teacher->Mng_LookOn->Go_Road, 13);
    EXPECT_EQ(teacher->Mng_LookOn->St_Index, 0) << "the board stays at the record's start";
    EXPECT_TRUE(sameBoard(*teacher->Mng_LookOn, *pupil->Mng_LookOn));

    const QString tiny = dir.filePath("tiny.sgn");
    QFile f(tiny);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("(;B[aa])");
    // Closed by hand, because f is still alive when the room opens the file by its path.
    f.close();
    teacher->load_LocalSgfUN(tiny);
    // The text has 8 bytes. The two rows loaded before are gone as well, not kept in place of the
    // new file.
    EXPECT_EQ(teacher->sgfUN_Count(), 0) << "a file under 10 bytes loads nothing";
}

} // namespace

namespace {

TEST_F(Lesson, PupilTransportChoice)
{
    pupil->set_RecSoundUdp(true);
    EXPECT_TRUE(pHost.sent.isEmpty()) << "UDP is in use already";
    // Each real change sends one 111, "0" for leaving UDP and "1" for taking it up again. The
    // second also announces the address, hence one announcement and not two.
    pupil->set_RecSoundUdp(false);
    pupil->set_RecSoundUdp(true);
    EXPECT_EQ(pHost.sent, (QList<LessonHost::Trs>{{111, {"5", "0"}}, {111, {"5", "1"}}}));
    EXPECT_EQ(pHost.udp, 1) << "choosing UDP announces the pupil's address";
    EXPECT_TRUE(pupil->playbackOpen());

    pupil->dNet_SclRc_OwDsOff();
    pHost.sent.clear();
    pupil->set_RecSoundUdp(false);
    EXPECT_TRUE(pHost.sent.isEmpty()) << "nothing while no voice plays";
}

TEST_F(Lesson, EntryWhileTheTeacherIsAwayStartsTheCountdown)
{
    LessonHost late(QStringLiteral("pupil"));
    late.hall.emplace("anna", user("anna", "Anna"));
    TFrameStudyLookOn seat(6, late, goShowRes());
    // The room is said to be working, but its user list lacks the teacher. That is how the pupil's
    // room knows the teacher is away, and it starts the countdown from the given 42.
    seat.ini_AllRmInfo(true, "teach", "Teacher", 19, "teach", 42, true, true, 12, {}, 0, {"anna"}, {}, {}, {}, {}, {});
    EXPECT_TRUE(seat.countdownVisible());
    EXPECT_EQ(seat.countdown(), 42);
    EXPECT_EQ(seat.row_Count(), 2) << "the pupil and Anna stay";
}

TEST_F(Lesson, LeavingWithTheMicrophoneGivesItBack)
{
    pupil->dNet_SclRc_WhoMicPw("pupil", 1);
    pupil->exit_Room();
    // The first request: the microphone goes back before the room is left.
    EXPECT_EQ(pHost.sent.value(0), (LessonHost::Trs{201, {"5"}}));
    EXPECT_FALSE(pupil->captureOpen());
    ASSERT_FALSE(main.posted.isEmpty());
    EXPECT_TRUE(main.posted.back().tellServer);

    main.questionAnswer = 2;
    // Refusing keeps the teacher in the room. The forced way out below does not ask and closes the
    // capture.
    EXPECT_FALSE(teacher->exit_Room_Qry());
    EXPECT_TRUE(main.messages.contains("Leave?"));
    teacher->exit_Room_Frc();
    EXPECT_FALSE(teacher->captureOpen());
}

} // namespace

namespace {

TEST_F(Lesson, PlayerPassesOverMessagesWithBadOperands)
{
    TFrameRecordLookOn player(pHost, goShowRes());
    player.Mng_LookOn->Is_SoundPlay = false;
    player.Mng_LookOn->add_Stone(3, 3, 1, true);
    using B = std::function<TKQSERObjectPtr()>;
    // Three kinds of unusable body: none at all, a sequence without operands, and texts where
    // numbers belong.
    const B bodies[] = {
        [] { return TKQSERObjectPtr(); },
        [] { return std::make_unique<TKQGONETSERSequenceObject>(); },
        [] {
            // Texts where numbers are due.
            auto s = std::make_unique<TKQGONETSERSequenceObject>();
            for (const char* t : {"x", "y", "z"})
                s->append(std::make_unique<TKQGONETSERStringObject>(QString::fromLatin1(t)));
            return TKQSERObjectPtr(std::move(s));
        },
    };
    // Eleven codes with three bodies each, 33 messages. Getting through the loops at all is part
    // of the test.
    for (qint32 code : {100, 101, 102, 103, 104, 111, 112, 113, 117, 118, 121})
        for (const B& body : bodies)
            player.applyMessage(*TKQGONETSERMessage::make(0, code, body()));
    // The stone put down beforehand shows both kinds of harm: a message wrongly applied could add
    // a stone or take this one away.
    EXPECT_EQ(player.Mng_LookOn->Logic_Board->get_NowBoardStones().size(), 1) << "nothing was applied";
    EXPECT_TRUE(player.diagrams().isEmpty());
}

} // namespace

namespace {

TEST_F(Lesson, ToolButtonsFollowTheBoardMode)
{
    auto* black = teacher->findChild<QToolButton*>("Btn_AddBlack");
    black->click();
    // A plain checkable button would come up again on the second click, and no tool would seem
    // chosen while the mode is still 21.
    black->click();
    EXPECT_TRUE(black->isChecked()) << "a second click leaves it pressed";
    EXPECT_EQ(teacher->Mng_LookOn->Mark_Mode, 21);
    EXPECT_FALSE(teacher->findChild<QToolButton*>("Btn_BKWTTrs")->isChecked());
    EXPECT_FALSE(teacher->findChild<QToolButton*>("Btn_goNext")->isEnabled());

    ASSERT_EQ(teacher->load_LocalSGF(recordFile()), 1);
    EXPECT_FALSE(black->isEnabled()) << "a record is only navigated";
    // Loading takes the black stone tool away, since a record accepts the turn mode alone; a study
    // gives the tools back.
    EXPECT_EQ(teacher->Mng_LookOn->Mark_Mode, 20);
    EXPECT_TRUE(teacher->findChild<QToolButton*>("Btn_goNext")->isEnabled());
    teacher->study_Begin();
    EXPECT_TRUE(black->isEnabled());
    EXPECT_TRUE(teacher->findChild<QWidget*>("Rbt_BKFirst")->isEnabled());
    EXPECT_FALSE(teacher->findChild<QToolButton*>("Btn_Study")->isEnabled());
}

TEST_F(Lesson, ChatPaneLinksReachTheRoom)
{
    pupil->show();
    auto* pane = pupil->findChild<TKQWebPane*>(QStringLiteral("WB_ChatInfo"));
    ASSERT_NE(pane, nullptr);
    // The page loads on its own time, and a link clicked before its bridge is ready would not
    // reach the room.
    ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 20000));
    TKQZerinSmcDgm withRecord;
    withRecord.sdgm_id = QStringLiteral("d1");
    withRecord.sdgm_usid = QStringLiteral("anna");
    withRecord.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[pd];W[dp])");
    pupil->rec_UsScmDgm(withRecord);
    // No record text is set and the sender is in no hall, so neither link of this line may lead
    // anywhere.
    TKQZerinSmcDgm noRecord;
    noRecord.sdgm_id = QStringLiteral("d2");
    noRecord.sdgm_usid = QStringLiteral("ghost");
    pupil->rec_UsScmDgm(noRecord);
    ASSERT_TRUE(kqWaitFor(
        [&] { return kqRunJs(*pane, QStringLiteral("document.querySelectorAll('a').length")).toInt() >= 4; }, 10000));
    struct Case
    {
        QString link;
        QStringList asked;
    };
    const Case cases[] = {
        {kqLinkTo("set_pm", "anna"), {"menu 5 anna 0"}},
        {kqLinkTo("set_pm", "ghost"), {}}, // not in the hall
        {kqLinkTo("set_scdg", "d1"), {"study 5 1 2"}},
        {kqLinkTo("set_scdg", "d2"), {}}, // nothing to study
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        pHost.asked.clear();
        kqClickChatLink(*pane, c.link);
        EXPECT_EQ(pHost.asked, c.asked);
    }
}

} // namespace

// The microphone notices: mark 1 names the user (every "%1%"), 3 and 4 have their own
// texts, any other mark none.
TEST(LessonMicNotice, ByMark)
{
    // Mark 4 takes its text from SCM_PUNT8 and not from a key with its own number. SCM_PUNT2 is
    // given here to show that mark 2 stays empty even when such a text exists.
    const TKQGOLangDic lang(TKQIniFile::fromText(QStringLiteral(
        "[SCM]\nSCM_PUNT1=%1% speaks, %1%!\nSCM_PUNT2=two\nSCM_PUNT3=mic taken back\nSCM_PUNT8=holder left\n")));
    // An empty nickname leaves the placeholders standing, as the second row shows; the first has
    // both of them replaced.
    const struct
    {
        qint32 mark;
        const char* nick;
        const char* text;
    } cases[] = {{1, "Ann", "Ann speaks, Ann!"},
                 {1, "", "%1% speaks, %1%!"},
                 {3, "Ann", "mic taken back"},
                 {4, "Ann", "holder left"},
                 {2, "Ann", ""},
                 {5, "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(KQLessonUi::micNotice(lang, c.mark, QString::fromLatin1(c.nick)), QString::fromLatin1(c.text))
            << c.mark << " " << c.nick;
}
