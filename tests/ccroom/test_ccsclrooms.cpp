// The Chinese-chess lesson rooms beside a stand-in main window that relays the teacher's
// operations to a pupil's room: the buttons by mode, the pupil's board after each
// button, the server record list through the host, leaving, and pictures of both rooms.
#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "roomkit/common/CKQChessRoomColumn.h"
#include "roomkit/lesson/CKQChessVideoListDlg.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessBocStandIn.h"
#include "controls/CKQWebPane.h"
#include "goroom/test_voice_support.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window of both rooms. It writes down what the rooms ask for as short
// texts, which the tests compare, and hands each board operation straight on to the pupil's room
// in place of a server.
struct Host : TKQChessColumnStandIn<IKQChessColumnHost>, IKQChessLessonHost
{
    // Board operations go to sent and questions to asked; calls takes dialogs, menus, pop-ups and
    // leaving in the order they came. The tests compare whole lists, so they clear one before the
    // part they look at.
    QStringList sent, asked, calls;
    // Not owned. While it is null, operations are written down and go nowhere, as in the tests
    // that use a Host without rooms.
    TKQChessLessonRoom* pupil = nullptr;
    // The reply to every question of the lesson rooms, until a test changes it.
    bool answer = true;
    QString file;

    Host()
    {
        main.resources = ccShowRes();
        own.user_id = QStringLiteral("teacher");
        own.user_nickname = QStringLiteral("Teacher");
        // The nicknames are the ids in capitals, so a test can tell which of the two a room shows:
        // ann is listed as ANN.
        for (const char* id : {"ann", "bob"})
            addHallUser(id, QString(id).toUpper());
    }
    // The lesson rooms.
    const TKQGOLangDic& sclLang() const override { return main.LANG_DIC(); }
    IKQChessColumnHost& sclColumnHost() override { return *this; }
    // Writes the operation as chess type, name, room and values, for example "1 GOEND 21 2", and
    // then runs it in the pupil's room before returning. A test can therefore compare the two
    // boards right after a click. Both rooms share this host, so an operation sent by the pupil's
    // room would show up in the same list.
    void sclSendOp(qint32 chess, KQScl::Op op, qint32 rmid, const QStringList& v) override
    {
        sent << QString("%1 %2 %3").arg(chess).arg(KQScl::opName(op)).arg(rmid) +
                    (v.isEmpty() ? QString() : " " + v.join(' '));
        if (pupil)
            pupil->NtRec_Op(op, v);
    }
    QString sclOpenRecordFile(qint32) override { return file; }
    void sclServerRecords(qint32 chess, qint32 rmid) override
    {
        calls << QString("records %1 %2").arg(chess).arg(rmid);
    }
    // The record text is left out of the note; the last number is candgm as 1 or 0.
    void sclStudyDialog(qint32, qint32 rmid, const QString&, bool candgm) override
    {
        calls << QString("study %1 %2").arg(rmid).arg(candgm);
    }
    void sclStudyDialogCanDiagram(qint32 rmid, bool candgm) override
    {
        calls << QString("study can diagram %1 %2").arg(rmid).arg(candgm);
    }
    // The record and the note are filled in by one arg call with two texts. Qt replaces both in a
    // single pass, so a percent sign in the record cannot be taken for the place of the note.
    void sclDiagramDialog(qint32, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm) override
    {
        calls << QString("diagram %1 %2 %3 %4").arg(rmid).arg(candgm).arg(dgm.sdgm_qpinfo, dgm.sdgm_note);
    }
    void sclSaveRecord(qint32, const QString&) override { calls << "save"; }
    bool sclAsk(const QString& text, qint32 seconds) override
    {
        asked << text + QString(" %1").arg(seconds);
        return answer;
    }
    void sclLeave(qint32 rmid) override { calls << QString("leave %1").arg(rmid); }
    void sclCaption() override {}
    void sclFullScreen() override { calls << "full"; }
    void sclLeaveFullScreen() override { calls << "full off"; }
    void sclCallManager(qint32 rmid, qint32 reason) override { calls << QString("call %1 %2").arg(rmid).arg(reason); }
    // Voice.
    QStringList trs;
    qint32 hellos = 0;
    QList<QByteArray> voice;
    IKQWaveDevices* devices = nullptr;
    // The action behind the user menu's entry for giving the microphone. It is kept and not run,
    // so that a test can call it later as if the user had chosen the entry.
    std::function<void()> give;
    bool giveMic = false;
    // Requests are noted as the number of the KQTrs value followed by the joined values; the tests
    // build the same text from the enum and do not rely on its numbers.
    void sclSendTrs(KQTrs t, const QStringList& v) override { trs << QString("%1 %2").arg(int(t)).arg(v.join(' ')); }
    void sclSendVoice(qint32, const QByteArray& frames) override { voice << frames; }
    void sclUdpHello() override { ++hellos; }
    // Hands out the devices pointer, null unless a test sets it, and leaves the rest of the kit
    // empty.
    TKQLessonVoiceKit sclVoiceKit() const override { return {devices, {}, nullptr, nullptr}; }
    qint32 sclVolume(qint32) const override { return 100; }
    void sclVolumePopup(qint32 kind, QWidget*, TACMWaveOut*) override { calls << QString("volume %1").arg(kind); }
    // Opens no menu. It keeps whether giving the microphone was offered, and the action for it.
    void sclUserMenu(qint32, const QString& usid, bool givemic, const QPoint&, const std::function<void()>& g) override
    {
        calls << "menu " + usid;
        giveMic = givemic;
        give = g;
    }
};

// Finds a control by its object name at any depth, so these names must be kept when a room's
// layout changes. A missing name is reported as a failure and null is returned; the fatal ASSERT
// cannot be used here, as it needs a function that returns nothing.
template <class W>
W* child(QWidget* w, const char* name)
{
    W* c = w->findChild<W*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void shot(QWidget& w, const QString& name)
{
    EXPECT_TRUE(kqShotIfAsked(w, name + QStringLiteral(".png")));
}

struct Rooms
{
    // Declared before the rooms because both are built with a reference to it. Members are
    // destroyed in reverse order, so the host also outlives them.
    Host host;
    TFrameCCHSSCLRm teacher{21, host, ccShowRes()};
    TFrameCCHSSclLkOnRm pupil{21, host, ccShowRes()};
    Rooms()
    {
        // Connects the relay before either room is filled, so no operation of the teacher's room
        // can be missed.
        host.pupil = &pupil;
        teacher.board().set_IsPlaySound(false);
        pupil.board().set_IsPlaySound(false);
        // The rooms are shown as well as sized, because isVisible is false for any control whose
        // window is not shown.
        for (QWidget* w : {static_cast<QWidget*>(&teacher), static_cast<QWidget*>(&pupil)}) {
            w->resize(1000, 700);
            w->show();
        }
        // Both rooms start on the empty board, mode -1, with bob's hand raised. Each is given the
        // other users of the lesson but not its own: ann and bob for the teacher, the teacher and
        // bob for the pupil.
        teacher.ini_AllRmInfo(host.own, true, false, -1, {}, -1, {"ann", "bob"}, {"bob"}, {}, {}, {}, {}, {});
        // The pupil's room belongs to ann, so "ann" in the voice tests means this room's own user.
        TKQGoUserInfo ann = host.hall["ann"];
        pupil.NtRec_IniRmInfo(ann, "teacher", "teacher", true, false, -1, {}, -1, {"teacher", "bob"}, {"bob"}, {}, {},
                              {}, {}, {});
    }
    // Compares mode, pieces and marks of the two boards. The text names the step in the failure,
    // since many steps share these three lines.
    void same(const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(pupil.board().Mng_Mode, teacher.board().Mng_Mode);
        EXPECT_EQ(pupil.board().board_Pieces(), teacher.board().board_Pieces());
        EXPECT_EQ(pupil.board().Add_Marks, teacher.board().Add_Marks);
    }
};

} // namespace

TEST(CCSclRooms, ButtonsDriveBothBoards)
{
    Rooms r;
    auto* add = child<QCheckBox>(&r.teacher, "ChkBox_Add");
    auto* study = child<QPushButton>(&r.teacher, "Btn_Study");
    auto* newBoard = child<QPushButton>(&r.teacher, "Btn_NewBoard");
    ASSERT_TRUE(add && study && newBoard);
    // Empty board: set-up and new board, no study.
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(study->isEnabled());
    EXPECT_FALSE(child<QWidget>(&r.pupil, "Panel_LeftBotmBase")->isVisible());

    newBoard->click();
    // The operation's name stands between the chess type and the room number; a new board has no
    // values to send.
    EXPECT_EQ(r.host.sent, QStringList({"1 NBPYMD 21"}));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(study->isEnabled());
    r.teacher.board().click_BoardPoint(QPoint(1, 7));
    r.teacher.board().click_BoardPoint(QPoint(4, 7));
    r.same("after a move");
    study->click();
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_NBDSTUDY);
    // In a study the check box can be used again, but the buttons for marks wait until it is
    // ticked.
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&r.teacher, "Btn_AddCht")->isEnabled());
    add->click();
    EXPECT_TRUE(child<QPushButton>(&r.teacher, "Btn_AddCht")->isEnabled());
    child<QPushButton>(&r.teacher, "Btn_AddCht")->click();
    r.teacher.board().click_BoardPoint(QPoint(4, 4));
    r.same("a study mark");
    shot(r.teacher, "cc_lesson_teacher");
    shot(r.pupil, "cc_lesson_pupil");
    // Ending the study must take its mark away on both boards, which the comparison of the marks
    // checks.
    child<QPushButton>(&r.teacher, "Btn_Restore")->click();
    r.same("study ended");
    child<QPushButton>(&r.teacher, "Btn_ClearSGF")->click();
    r.same("cleared");
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_NONE);

    // Set-up through the check box and the piece menus.
    add->click();
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_CBDADD);
    auto* red = r.teacher.findChild<QMenu*>("PPMenu_AddRdSt");
    ASSERT_NE(red, nullptr);
    // The entry is triggered without opening the menu. It chooses the piece; the click on the
    // board then places it.
    red->findChild<QAction*>("MN_Rd_King")->trigger();
    r.teacher.board().click_BoardPoint(QPoint(4, 9));
    r.same("a red king");
    // Leaving set-up mode without the black king: the box stays ticked.
    add->click();
    // The click has already taken the tick away when the board refuses to leave the set-up, so the
    // room must put it back, or the box would no longer agree with the mode.
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_CBDADD);
}

// The lesson rooms name themselves as rooms of a Chinese-chess lesson, not by their
// number alone.
TEST(CCSclRooms, TheRoomsTitleSaysWhatItIs)
{
    Rooms r;
    const TKQGOLangDic& L = r.host.sclLang();
    // The two rooms are different classes, so the list needs the casts to their common base.
    for (TKQGoFrameInterface* room :
         {static_cast<TKQGoFrameInterface*>(&r.teacher), static_cast<TKQGoFrameInterface*>(&r.pupil)}) {
        const QString title = room->get_FrameTitleInfo();
        // The start of the title is the room number with its suffix, then the game and the word
        // for a lesson; what may follow is left open.
        EXPECT_TRUE(title.startsWith(QString::number(room->get_RoomNum()) + L.USPOS_ROOMHD + QStringLiteral(", ") +
                                     L.CAP_CPCCHS_AB + L.USPOS_RMCLASS))
            << title.toStdString();
    }
}

TEST(CCSclRooms, RecordsMenusAndLeaving)
{
    Rooms r;
    r.teacher.findChild<QAction*>("Mnu_ServerSGF")->trigger();
    EXPECT_EQ(r.host.calls, QStringList({"records 1 21"}));
    // The record chosen there arrives and is not sent again; the board goes to its end.
    TKQCCQiPu qp(nullptr);
    qp.game_red = "Red <b>one</b>";
    // Two moves, which is why the GOEND sent after loading carries the value 2.
    const TKQCCMovPsList moves = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)}};
    qp.set_StepList(&moves);
    r.host.sent.clear();
    r.teacher.NtRc_SvSingQP(qp.get_SaveQiPuString());
    EXPECT_EQ(r.host.sent, QStringList({"1 GOEND 21 2"}));
    EXPECT_EQ(r.teacher.board().Mng_Mode, KQScl::SCLMD_QPPLAY);
    // A name with markup in it must appear letter by letter, with its tags.
    EXPECT_TRUE(child<QPlainTextEdit>(&r.teacher, "Memo_QPInfo")->toPlainText().contains("Red <b>one</b>"));
    r.host.calls.clear();
    child<QPushButton>(&r.teacher, "Btn_RStudy")->click();
    EXPECT_EQ(r.host.calls, QStringList({"study 21 1"}));
    // Leaving asks with 20 seconds; No stays.
    r.host.answer = false;
    EXPECT_FALSE(r.teacher.exit_Room_Qry());
    r.host.answer = true;
    r.host.calls.clear();
    child<QPushButton>(&r.teacher, "Btn_RExtRoom")->click();
    // Full screen is left before the room is; the order of the two calls is part of the check.
    EXPECT_EQ(r.host.calls, QStringList({"full off", "leave 21"}));
    // One question from the direct query and one from the button, which asks by itself before it
    // leaves.
    EXPECT_EQ(r.host.asked.size(), 2);
}

// The room menu calls a manager in both rooms, unless the own user is one.
TEST(CCSclRooms, TheRoomMenuCallsAManager)
{
    Rooms r;
    for (TKQChessLessonRoom* room :
         {static_cast<TKQChessLessonRoom*>(&r.teacher), static_cast<TKQChessLessonRoom*>(&r.pupil)}) {
        SCOPED_TRACE(room->isTeacher() ? "teacher" : "pupil");
        auto* menu = child<QMenu>(room, "Menu_CallMng");
        ASSERT_TRUE(menu);
        // Cleared in each round, because the round before ends with the own user being a manager.
        r.host.own.user_typestr.clear();
        // The room menu is opened anew after each change of the user's type, since that is when
        // the entry is checked to be on or off. The click returns with the menu still open, so the
        // test hides it afterwards.
        child<QPushButton>(room, "Btn_RMenu")->click();
        EXPECT_TRUE(menu->isEnabled());
        r.host.calls.clear();
        child<QAction>(room, "Menu_RmImpolite")->trigger();
        // The values are the room, 21, and the reason that belongs to this entry, 2.
        EXPECT_EQ(r.host.calls, QStringList({"call 21 2"}));
        child<QMenu>(room, "R_UsOptMenu")->hide();
        r.host.own.user_typestr = QStringLiteral("00001000");
        child<QPushButton>(room, "Btn_RMenu")->click();
        EXPECT_FALSE(menu->isEnabled());
        child<QMenu>(room, "R_UsOptMenu")->hide();
    }
}

// The user's settings reach both rooms: the board's sounds and the panes' web font.
TEST(CCSclRooms, SoundAndWebFontFollowTheSettings)
{
    Rooms r;
    TKQGOSettingInfoDic settings;
    r.host.main.settings = &settings;
    for (TKQChessLessonRoom* room :
         {static_cast<TKQChessLessonRoom*>(&r.teacher), static_cast<TKQChessLessonRoom*>(&r.pupil)}) {
        SCOPED_TRACE(room->isTeacher() ? "teacher" : "pupil");
        // The boards are of different types, so the conditional needs both as the common base. The
        // reference is to the room's own board, and a change made through the room is seen here.
        TKQCCShowManagerInterface& board =
            room->isTeacher() ? static_cast<TKQCCShowManagerInterface&>(r.teacher.board()) : r.pupil.board();
        room->set_StoneSoundAffect(true);
        EXPECT_TRUE(board.is_playSound);
        room->set_StoneSoundAffect(false);
        EXPECT_FALSE(board.is_playSound);
        const QList<TKQWebPane*> panes = room->findChildren<TKQWebPane*>();
        // The loops below would check nothing if the room had no panes.
        ASSERT_FALSE(panes.isEmpty());
        // The setting is changed first and the room told afterwards: reset_WebFont is what brings
        // the new value to the panes. Switched on they take the program's font family, switched
        // off they have none of their own.
        settings.INFO_USER_IsWebFontEqPrgFont = true;
        room->reset_WebFont();
        for (TKQWebPane* p : panes)
            EXPECT_EQ(p->bodyFontFamily(), QApplication::font().family()) << p->objectName().toStdString();
        settings.INFO_USER_IsWebFontEqPrgFont = false;
        room->reset_WebFont();
        for (TKQWebPane* p : panes)
            EXPECT_EQ(p->bodyFontFamily(), QString()) << p->objectName().toStdString();
    }
}

TEST(CCSclRooms, TheTeacherLeavingEmptiesTheOwner)
{
    Rooms r;
    r.pupil.set_IsSound(true);
    EXPECT_EQ(r.pupil.voice().owner, "teacher");
    EXPECT_EQ(r.pupil.column()->rowIcon("teacher"), KQChessRoomUsers::IconOwner);
    // The teacher leaving for good ends the voice and empties the owner. A dropped connection, in
    // the next test, is different: there the room waits, and the teacher who comes back is the
    // owner again.
    r.pupil.user_Left("teacher");
    EXPECT_TRUE(r.pupil.voice().owner.isEmpty());
    EXPECT_FALSE(r.pupil.voice().sound);
    EXPECT_FALSE(r.pupil.voice().working);
    EXPECT_FALSE(r.pupil.column()->rowIds().contains("teacher"));
    // The teacher entering again is listed like any user, not as the owner.
    r.pupil.user_Entered(r.host.own);
    EXPECT_NE(r.pupil.column()->rowIcon("teacher"), KQChessRoomUsers::IconOwner);
    EXPECT_FALSE(child<QToolButton>(&r.pupil, "SBtn_SdSet_PHand")->isEnabled());
}

TEST(CCSclRooms, APupilWaitsForTheTeacherWhoseConnectionDropped)
{
    Rooms r;
    const TKQGOLangDic& L = r.host.main.LANG_DIC();
    r.pupil.enter_Owner("Teacher", 60);
    r.pupil.set_IsSound(true);
    auto* label = child<QLabel>(&r.pupil, "Label_RmOwnerInfo");
    auto* wait = child<QLabel>(&r.pupil, "STmS_OwDisNet");
    auto* timer = child<QTimer>(&r.pupil, "Timer_OwDsNet");
    EXPECT_TRUE(label->text().startsWith(L.CAP_SCLUSER + " :  Teacher ( "));
    // The label holds a nickname that a user chose, so it must not be read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(wait->isVisible());

    // The teacher's connection is lost and the pupil waits two seconds. The teacher leaves the
    // user list at once, and hands cannot be raised meanwhile.
    r.pupil.dNet_SclRc_OwDisnt(2);
    const QString lost = QString(L.SCM_PUNT11).replace("%1%", "Teacher");
    EXPECT_EQ(label->text(), lost);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->text(), "2");
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(r.pupil.column()->rowIds().contains("teacher"));
    EXPECT_FALSE(child<QToolButton>(&r.pupil, "SBtn_SdSet_PHand")->isEnabled());
    // One tick more than there are seconds: 2 goes to 1, then 0, and the third must not make it
    // negative. The timer stops at 0 but the count stays on view. The ticks are called directly,
    // so the test does not wait.
    for (int i = 0; i < 3; ++i)
        r.pupil.tick_OwnerWait();
    EXPECT_EQ(wait->text(), "0");
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(timer->isActive());
    shot(r.pupil, "ccscl_pupil_teacher_lost");

    // Counted from here because switching on the sound may already have sent a hello. The
    // teacher's return must send exactly one more.
    const int hellos = r.host.hellos;
    r.pupil.user_Entered(r.host.own);
    EXPECT_EQ(r.host.hellos, hellos + 1);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(label->text().startsWith(L.CAP_SCLUSER));
    // Unlike after a real leave, the returning teacher gets the owner's icon and the microphone
    // back.
    EXPECT_EQ(r.pupil.column()->rowIcon("teacher"), KQChessRoomUsers::IconOwner);
    EXPECT_EQ(r.pupil.voice().mic, "teacher");
    shot(r.pupil, "ccscl_pupil_teacher_back");
}

namespace {

// The recording's and the player's side of the stand-in main window.
struct RecHost : IKQChessRecordingHost, IKQChessPlayerHost
{
    // Kept as a reference, so the main window it comes from must outlive this host.
    const TKQGOLangDic& lang;
    QStringList names; // the save dialog's answers, in turn ("" cancels)
    QStringList told, asked, calls;
    bool answer = true;
    // Whether the host allows recording; the room reads it through recCanRecord.
    bool canRecord = true;
    QString openFile;
    IKQWaveDevices* devices = nullptr; // none: the machine's own
    explicit RecHost(const TKQGOLangDic& l) : lang(l) {}

    bool recCanRecord(qint32) const override { return canRecord; }
    // Takes the next answer off the list. When none is left the dialog counts as cancelled, so a
    // test that sets no names saves nothing.
    QString recSaveFileName(qint32) override { return names.isEmpty() ? QString() : names.takeFirst(); }
    bool recAsk(const QString& text, qint32 seconds) override
    {
        asked << text + QString(" %1").arg(seconds);
        return answer;
    }
    void recTell(const QString& text) override { told << text; }

    const TKQGOLangDic& plyLang() const override { return lang; }
    TKQIlbcDecoder plyDecoder() const override { return nullptr; }
    IKQWaveDevices* plyDevices() const override { return devices; }
    void plyServerLessons(qint32 chess) override { calls << QString("lessons %1").arg(chess); }
    QString plyOpenFile(qint32) override { return openFile; }
    void plyStudyDialog(qint32 chess, qint32 rmid, const QString&) override
    {
        calls << QString("study %1 %2").arg(chess).arg(rmid);
    }
    void plyTell(const QString& text) override { told << text; }
    void plyLeave(qint32 rmid) override { calls << QString("leave %1").arg(rmid); }
    void plyFullScreen() override { calls << "full"; }
    // The text shows whether the player passed a playback device along.
    void plyVolumePopup(QWidget*, TACMWaveOut* device) override { calls << (device ? "volume" : "volume none"); }
};

} // namespace

TEST(CCSclRooms, TheTeacherRecordsAndThePlayerReplays)
{
    Rooms r;
    RecHost rec(r.host.main.LANG_DIC());
    auto* start = child<QPushButton>(&r.teacher, "Btn_StartRec");
    EXPECT_FALSE(start->isVisible()); // no recording without its host
    r.teacher.set_RecordingHost(&rec);
    EXPECT_TRUE(start->isVisible());
    // Only a lesson with voice is recorded.
    EXPECT_FALSE(start->isEnabled());
    // Qt ignores a click on a disabled button, so no recording may begin here.
    start->click();
    EXPECT_FALSE(r.teacher.recording().recording());
    r.teacher.set_IsSound(true);
    EXPECT_TRUE(start->isEnabled());
    // The pupil's room never records.
    r.pupil.set_RecordingHost(&rec);
    EXPECT_FALSE(child<QPushButton>(&r.pupil, "Btn_StartRec")->isVisible());

    // The new board comes before the start, so the recording's initial state is the opening
    // position without a move. The player is checked for just that after loading.
    child<QPushButton>(&r.teacher, "Btn_NewBoard")->click();
    start->click();
    EXPECT_TRUE(r.teacher.recording().recording());
    EXPECT_FALSE(start->isEnabled());
    r.teacher.board().click_BoardPoint(QPoint(1, 7));
    r.teacher.board().click_BoardPoint(QPoint(4, 7));
    // Puts time between the two moves, so that the recording has a stretch in which the first has
    // been played and the second has not. The player is sent into that stretch further down.
    for (int i = 0; i < 100; ++i)
        r.teacher.tick_Record();
    r.teacher.board().click_BoardPoint(QPoint(1, 0));
    r.teacher.board().click_BoardPoint(QPoint(2, 2));
    r.teacher.column()->chatInput()->setText(QStringLiteral("watch the horse"));
    r.teacher.column()->send_ChatText();
    // A pupil's diagram is listed and announced once, and recorded.
    TKQZerinSmcDgm dgm;
    // No nickname is given. The room fills it in from its list of users, which is why ANN is found
    // in the stored diagram.
    dgm.sdgm_id = "d1";
    dgm.sdgm_usid = "ann";
    dgm.sdgm_qpinfo = "<qp>record</qp>";
    dgm.sdgm_note = "the horse's way";
    r.teacher.rec_UsScmDgm(dgm);
    // The same diagram a second time must add neither an entry nor a line in the chat.
    r.teacher.rec_UsScmDgm(dgm);
    EXPECT_EQ(r.teacher.diagrams().get_size(), 1);
    EXPECT_EQ(r.teacher.diagrams().get_SmcDgm("d1")->sdgm_usnick, "ANN");
    EXPECT_EQ(r.teacher.column()->chatText().count("the horse's way"), 1);
    // Its link opens the study dialog on its record and note; an unknown one opens nothing.
    r.host.calls.clear();
    r.teacher.open_Diagram("d1");
    r.teacher.open_Diagram("d9");
    EXPECT_EQ(r.host.calls, QStringList({"diagram 21 1 <qp>record</qp> the horse's way"}));
    // Stopped early: asked with "8" and 30 seconds; No keeps it running.
    rec.answer = false;
    child<QPushButton>(&r.teacher, "Btn_StopRec")->click();
    EXPECT_TRUE(r.teacher.recording().recording());
    ASSERT_EQ(rec.asked.size(), 1);
    EXPECT_TRUE(rec.asked[0].endsWith(" 30"));
    EXPECT_TRUE(rec.asked[0].contains('8'));
    // The position at the end of the lesson, kept to compare with what the player shows at its
    // end.
    const QList<CSCCStone> shown = r.teacher.board().board_Pieces();
    // Brings the recording up to the length from which stopping needs no question. The ticks are
    // called directly and take no real time.
    while (r.teacher.recording().Rec.tm_mark < KQREC_MIN_TICKS)
        r.teacher.tick_Record();
    // A cancelled name asks whether to let the recording go (No), then the file is written.
    QTemporaryDir dir;
    const QString file = dir.filePath("lesson.cgd");
    // The first name is a cancelled dialog. The answer is still No from the early stop, so the
    // question about discarding is declined too, and the dialog comes again and gets the file.
    rec.names = {QString(), file};
    child<QPushButton>(&r.teacher, "Btn_StopRec")->click();
    EXPECT_FALSE(r.teacher.recording().recording());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(rec.asked.size(), 2); // the early stop's question and the discard question
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    // Declared before the player, so the devices are still there when the player is destroyed.
    kqlesson::StandInDevices dev; // a sound device that opens
    rec.devices = &dev;
    TFmCCHSRecdLkOn player(rec, ccShowRes());
    player.board().set_IsPlaySound(false);
    player.resize(1000, 700);
    player.show();
    EXPECT_EQ(player.get_RoomNum(), -200);
    // The volume button opens the main window's pop-up for the player's playback.
    child<QToolButton>(&player, "SBtn_SdVolum")->click();
    EXPECT_TRUE(rec.calls.contains("volume"));
    EXPECT_EQ(player.get_RoomType(), KQRoomKind::CChsVideo);
    EXPECT_FALSE(child<QPushButton>(&player, "Btn_RStudy")->isEnabled());
    ASSERT_TRUE(player.Load_RecData(bytes));
    // Ten ticks make one unit of the player's total time.
    EXPECT_EQ(player.Play.all_tm, KQREC_MIN_TICKS / 10);
    EXPECT_TRUE(player.Play.timerActive());
    EXPECT_TRUE(child<QPushButton>(&player, "Btn_RStudy")->isEnabled());
    // The initial state: the opening, no move yet.
    EXPECT_EQ(player.board().Mng_Mode, KQScl::SCLMD_NBDPLAY);
    // Jumping to the end runs all recorded messages, so both moves, the chat line and the diagram
    // must be there, and playing stops.
    player.progress_Chosen(100);
    EXPECT_EQ(player.board().board_Pieces(), shown);
    EXPECT_FALSE(player.Play.timerActive());
    EXPECT_TRUE(player.textPane().contains("watch the horse"));
    ASSERT_EQ(player.diagrams().size(), 1);
    EXPECT_TRUE(player.textPane().contains("the horse's way"));
    shot(player, "cc_lesson_player");
    // Back to 1 %: replayed from the start, the text pane afresh.
    player.progress_Chosen(1);
    EXPECT_EQ(player.Play.tm_idx, -1);
    // From the start up to 5, which lies before the hundred ticks have passed: the first move is
    // on the board and the second is not.
    player.Play.Rec_DoJump_Msg(5);
    EXPECT_NE(player.board().board_Pieces(), shown); // one move of two
    // A chess recording is refused here.
    TKQChessLessonRecording other(2);
    other.start(KQChessRec::iniMessage(-1, QString(), -1, QList<KQIC_Stone>(), {}, {}, {}, {}));
    rec.told.clear();
    EXPECT_FALSE(player.Load_RecData(other.fileBytes()));
    EXPECT_EQ(rec.told, QStringList({rec.lang.ERR_VDDATA}));
    // The refused recording also switches the study off, although one loaded before it could be
    // studied.
    EXPECT_FALSE(child<QPushButton>(&player, "Btn_RStudy")->isEnabled());
    EXPECT_FALSE(player.Load_RecData(QByteArray("no recording")));
    child<QPushButton>(&player, "Btn_RExtRoom")->click();
    EXPECT_EQ(rec.calls.last(), "leave -200");
}

TEST(CCSclRooms, LeavingEndsARunningRecordingAndOffersToSaveIt)
{
    Rooms r;
    RecHost rec(r.host.main.LANG_DIC());
    r.teacher.set_IsSound(true);
    r.teacher.set_RecordingHost(&rec);
    rec.canRecord = false;
    // The host is set again after each change of canRecord, as the room then works out the
    // button's state anew.
    r.teacher.set_RecordingHost(&rec);
    EXPECT_FALSE(child<QPushButton>(&r.teacher, "Btn_StartRec")->isEnabled());
    rec.canRecord = true;
    r.teacher.set_RecordingHost(&rec);
    child<QPushButton>(&r.teacher, "Btn_StartRec")->click();
    ASSERT_TRUE(r.teacher.recording().recording());
    r.host.asked.clear();
    // With a recording running the question starts with another text, and saying yes ends the
    // recording. The query itself does not close the room, which is why the same room can record
    // again below.
    EXPECT_TRUE(r.teacher.exit_Room_Qry());
    ASSERT_EQ(r.host.asked.size(), 1);
    EXPECT_TRUE(r.host.asked[0].startsWith(r.host.main.LANG_DIC().MSG_CTVCD_NT2));
    EXPECT_FALSE(r.teacher.recording().recording());
    EXPECT_TRUE(rec.asked.isEmpty()); // too short to keep: nothing saved, nothing asked

    // Long enough: leaving saves it where the teacher chooses.
    child<QPushButton>(&r.teacher, "Btn_StartRec")->click();
    while (r.teacher.recording().Rec.tm_mark < KQREC_MIN_TICKS)
        r.teacher.tick_Record();
    QTemporaryDir dir;
    const QString file = dir.filePath("left.cgd");
    rec.names = {file};
    // Leaving without the question still ends the recording, and its length is now enough for the
    // save dialog to be asked for a name.
    r.teacher.exit_Room_Frc();
    EXPECT_FALSE(r.teacher.recording().recording());
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST(CCSclRooms, RecordedLessonListPagesAndWaits)
{
    Host host;
    const TKQGOLangDic& L = host.main.LANG_DIC();
    QList<KQVideoList::Ask> asked;
    QStringList told, fetched;
    TKQChessVideoListDlg::Requests req;
    // The dialog sends nothing itself: it calls these functions, which here note what was asked.
    // They hold references to the lists above, so the lists are declared before the dialog.
    req.askPage = [&](const KQVideoList::Ask& a) { asked << a; };
    req.askRecording = [&](const QString& id, const QString& pwd) { fetched << id + "/" + pwd; };
    req.askPassword = [] { return std::optional<QString>(QStringLiteral("pw")); };
    req.tell = [&](const QString& t) { told << t; };
    TDlgCChsRcdList dlg(L, req);
    EXPECT_EQ(dlg.chessType(), TKQGoFrameInterface::ChessChinese);
    EXPECT_EQ(dlg.objectName(), QStringLiteral("TDlgCChsRcdList"));
    {
        TKQChessVideoListDlg::Requests quiet{[](const KQVideoList::Ask&) {}, [](const QString&, const QString&) {},
                                             [] { return std::optional<QString>(); }, [](const QString&) {}};
        const TDlgIChsRcdList chess(L, quiet);
        EXPECT_EQ(chess.chessType(), TKQGoFrameInterface::ChessInternational);
        EXPECT_EQ(chess.objectName(), QStringLiteral("TDlgIChsRcdList"));
    }
    dlg.show();
    ASSERT_EQ(asked.size(), 1);
    // The first show asks for all recordings, with no search text, from page 0.
    EXPECT_EQ(asked[0], (KQVideoList::Ask{KQVideoList::KeyAll, QString(), 0}));
    EXPECT_TRUE(dlg.waitPanel()->isVisible());
    EXPECT_FALSE(dlg.searchButton()->isEnabled());
    // No answer in time: told, and the controls come back.
    dlg.end_Wait();
    EXPECT_FALSE(dlg.waitPanel()->isVisible());
    EXPECT_TRUE(dlg.searchButton()->isEnabled());
    EXPECT_EQ(told.size(), 1);
    dlg.do_BtnSearch();
    ASSERT_EQ(asked.size(), 2);
    QList<KQCCVid_Info> page;
    for (int i = 0; i < 3; ++i) {
        KQCCVid_Info v;
        v.vid_id = QString("V%1").arg(i);
        v.vid_usid = "teacher";
        v.vid_name = QString("Opening lesson number %1").arg(i);
        // The three rows have the types 1, 2 and 3, which the list treats as free, paid and
        // private. All carry the price 30, so the 0 in the first row shows that a free recording's
        // price is left out.
        v.vid_lktp = i + 1;
        v.vid_lkprice = 30;
        v.vid_tmlength = 600 + i;
        v.vid_updatime = "2026-12-27 10:00:00";
        v.vid_langug = "zh";
        page << v;
    }
    // Three rows are fewer than a full page, which is how the dialog knows that nothing more
    // follows.
    dlg.add_UnListInfoToList(KQVideoList::KeyAll, page);
    QTreeWidget* view = dlg.list(KQVideoList::Search);
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(view->topLevelItem(0)->text(7), "0");  // free: no price
    EXPECT_EQ(view->topLevelItem(1)->text(7), "30"); // paid
    EXPECT_EQ(view->topLevelItem(2)->text(6), L.CAP_LKPRVIT);
    // A short page ends the list: scrolling asks nothing.
    dlg.check_Scrolled(KQVideoList::Search);
    EXPECT_EQ(asked.size(), 2);
    // The type tree's groups show a folder that opens with them, the types a leaf.
    auto* tree = child<QTreeWidget>(&dlg, "Tvw_Tips");
    QTreeWidgetItem* group = tree->topLevelItem(0);
    ASSERT_NE(group, nullptr);
    // The key changes when the row gets another icon, so two keys are enough to tell the closed
    // folder from the open one.
    const qint64 closedKey = group->icon(0).cacheKey();
    EXPECT_FALSE(group->icon(0).isNull());
    EXPECT_FALSE(group->child(0)->icon(0).isNull());
    group->setExpanded(true);
    EXPECT_NE(group->icon(0).cacheKey(), closedKey);
    shot(dlg, "cc_lesson_list");
    group->setExpanded(false);
    // A private recording asks for its password; a free one sends none.
    dlg.choose_Row(KQVideoList::Search, view->topLevelItem(2));
    EXPECT_EQ(fetched, QStringList({"V2/pw"}));
    EXPECT_TRUE(dlg.downloadPanel()->isVisible());
    dlg.set_UpDateProgess(4096, 1000);
    // Sizes are shown in whole K, rounded down: 1000 of 1024 bytes is 0K, and 4096 bytes are 4K.
    EXPECT_TRUE(dlg.downloadText()->text().endsWith("( 0K / 4K )"));
    // The arrival of the recording closes the dialog; the next show must start without the
    // download panel.
    dlg.recording_Arrived();
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    EXPECT_FALSE(dlg.downloadPanel()->isVisible());
    EXPECT_EQ(asked.size(), 2); // a later show leaves the lists as they are
    dlg.choose_Row(KQVideoList::Search, view->topLevelItem(0));
    EXPECT_EQ(fetched.last(), "V0/");
}

TEST(CCSclRooms, TheMicrophoneHandsAndPermissionsThroughTheRoomsControls)
{
    Rooms r;
    r.teacher.set_IsSound(true);
    r.pupil.set_IsSound(true);
    // Both rooms have switched their sound on, but the teacher's sends no hello.
    EXPECT_EQ(r.host.hellos, 1); // the pupil's, when the voice came on
    // bob's hand is raised: the user list's menu gives him the microphone.
    ASSERT_TRUE(r.teacher.column()->rowIds().contains("bob"));
    EXPECT_EQ(r.teacher.column()->rowIcon("bob"), KQChessRoomUsers::IconHand);
    // The last argument tells where the menu was opened: true from the user list, where the
    // microphone may be given, false from the chat.
    r.teacher.column()->onUserMenu("bob", QPoint(), true);
    EXPECT_TRUE(r.host.giveMic);
    r.teacher.column()->onUserMenu("bob", QPoint(), false); // from the chat pane: never
    EXPECT_FALSE(r.host.giveMic);
    r.host.trs.clear();
    // Runs the kept action, as choosing the entry would. The request goes out and bob's icon
    // changes at once, with no answer from a server in this test.
    r.host.give();
    EXPECT_EQ(r.host.trs, QStringList({QString("%1 21 bob").arg(int(KQTrs::TSAct_SCL_MicUserSel))}));
    EXPECT_EQ(r.teacher.column()->rowIcon("bob"), KQChessRoomUsers::IconMic);
    auto* back = child<QToolButton>(&r.teacher, "SBtn_SdSet_RcPw");
    EXPECT_TRUE(back->isEnabled());
    back->click();
    // The microphone returns to the teacher by the button, which then has nothing left to take
    // back.
    EXPECT_EQ(r.teacher.voice().mic, "teacher");
    EXPECT_FALSE(back->isEnabled());

    // Permitting hands (forbidden at entry): one request, every hand dropped at once.
    r.host.trs.clear();
    auto* menu = r.teacher.findChild<QMenu*>("PMnu_SclSet");
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->objectName() == "Menu_Set_PHnd")
            a->trigger();
    // The values are the room and 1 for permitted. Bob's hand goes down with this one request.
    EXPECT_EQ(r.host.trs, QStringList({QString("%1 21 1").arg(int(KQTrs::TSAct_SCL_OnOffHnd))}));
    EXPECT_NE(r.teacher.column()->rowIcon("bob"), KQChessRoomUsers::IconHand);

    // The pupil's hand button, once the server permits hands, then the microphone named
    // by the server.
    auto* hand = child<QToolButton>(&r.pupil, "SBtn_SdSet_PHand");
    EXPECT_FALSE(hand->isEnabled());
    // The server's message that hands are permitted; it is what enables the pupil's button.
    r.pupil.dNet_SclRc_PmFtHnd(true);
    r.host.trs.clear();
    EXPECT_TRUE(hand->isEnabled());
    hand->click();
    EXPECT_EQ(r.host.trs, QStringList({QString("%1 21 1").arg(int(KQTrs::TSAct_SCL_UsDoHnd))}));
    EXPECT_TRUE(hand->isChecked());
    // The server names ann, this room's own user, as the speaker. Raising a hand makes no sense
    // now, so that button goes off and the one for returning the microphone comes on.
    r.pupil.dNet_SclRc_WhoMicPw("ann", 1);
    EXPECT_FALSE(hand->isEnabled());
    auto* renp = child<QToolButton>(&r.pupil, "SBtn_SdSet_Renp");
    EXPECT_TRUE(renp->isEnabled());
    r.host.trs.clear();
    renp->click();
    EXPECT_EQ(r.host.trs, QStringList({QString("%1 21").arg(int(KQTrs::TSAct_SCL_UsRtnMic))}));
    // Returning the microphone names the teacher as speaker at once, before any message from the
    // server.
    EXPECT_EQ(r.pupil.voice().mic, "teacher");
    // Volume buttons open the main window's pop-up.
    r.host.calls.clear();
    child<QToolButton>(&r.pupil, "SBtn_SdSet_WvVol")->click();
    child<QToolButton>(&r.pupil, "SBtn_SdSet_Mic")->click();
    // The playback volume is kind 0 and the microphone's is kind 1.
    EXPECT_EQ(r.host.calls, QStringList({"volume 0", "volume 1"}));
    // The board panel's buttons: full screen, coordinates; the tool bar only the teacher's.
    r.host.calls.clear();
    child<QToolButton>(&r.pupil, "Btn_FullScreenP")->click();
    EXPECT_EQ(r.host.calls, QStringList({"full"}));
    EXPECT_FALSE(child<QToolButton>(&r.pupil, "Btn_ShowTools")->isVisible());
    auto* tools = child<QToolButton>(&r.teacher, "Btn_ShowTools");
    auto* bottom = child<QWidget>(&r.teacher, "Panel_LeftBotmBase");
    EXPECT_TRUE(tools->isVisible());
    // Two clicks on the same button: the first hides the tool bar, the second brings it back.
    tools->click();
    EXPECT_FALSE(bottom->isVisible());
    tools->click();
    EXPECT_TRUE(bottom->isVisible());
    shot(r.teacher, "cc_lesson_teacher_voice");
    shot(r.pupil, "cc_lesson_pupil_voice");
}

TEST(CCSclRooms, ThePlayerAnnouncesRecordedDiagramsThatOpenTheStudyWindow)
{
    Host host;
    RecHost rec(host.main.LANG_DIC());
    TKQChessLessonRecording recording(1);
    recording.start(KQChessRec::iniMessage(-1, QString(), -1, QList<CSCCStone>(), {}, {}, {}, {}));
    recording.Rec.add(
        TKQGoRecdUtils::crtMsgBts_CC_SmcDgm(5, {"d1", "ann", "<qp>record</qp>", "", "<b>look</b>", "ANN", "Level 1"}));
    // Ticks on up to the minimum length, as in the other tests that make a recording.
    while (recording.Rec.tm_mark < KQREC_MIN_TICKS)
        recording.tick();
    kqlesson::StandInDevices dev; // a sound device that opens
    rec.devices = &dev;
    TFmCCHSRecdLkOn player(rec, ccShowRes());
    player.board().set_IsPlaySound(false);
    ASSERT_TRUE(player.Load_RecData(recording.fileBytes()));
    // The diagram is among the recorded messages, so the player has to be taken past it before it
    // is listed.
    player.progress_Chosen(100);
    ASSERT_EQ(player.diagrams().size(), 1);
    // The note reaches the pane as text.
    EXPECT_TRUE(player.textPane().contains("<b>look</b>"));
    auto* pane = child<QTextBrowser>(&player, "WBS_ShTxt");
    rec.calls.clear();
    // The link carries the diagram's place in the player's list, counted from 0, and not its id
    // d1. The signal is sent by hand in place of a mouse click on the text.
    emit pane->anchorClicked(QUrl("dgm:0"));
    emit pane->anchorClicked(QUrl("dgm:7")); // no such diagram
    emit pane->anchorClicked(QUrl("http://example.com"));
    // Of the three links the first alone opens a study; a place beyond the list and a web address
    // do nothing.
    EXPECT_EQ(rec.calls, QStringList({"study 1 -200"}));
    // The pane's menu empties it.
    auto* menu = player.findChild<QMenu*>("PopMenu_WBOpe");
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->objectName() == "MnWBOpe_ClrInfo")
            a->trigger();
    EXPECT_TRUE(player.textPane().isEmpty());
}

// Without a sound device the player says so once a recording and waits: pause and the
// progress bar stay off, also after a seek whose sound fails, so nothing runs the board on
// without its sound; with a device it says nothing. The settings reach it: the board's
// sounds and the text pane's font.
TEST(CCSclRooms, ThePlayerWithoutSoundTellsAndWaits)
{
    Rooms r;
    RecHost rec(r.host.main.LANG_DIC());
    kqlesson::StandInDevices dev;
    dev.present = false;
    rec.devices = &dev;
    TFmCCHSRecdLkOn player(rec, ccShowRes());
    player.resize(1000, 700);
    player.show();
    TKQChessLessonRecording one(TKQGoFrameInterface::ChessChinese);
    one.start(KQChessRec::iniMessage(-1, QString(), -1, QList<CSCCStone>(), {}, {}, {}, {}));
    // Every tick gets a piece of sound, so that wherever the test seeks to, there is sound left to
    // play and a device is needed.
    for (int i = 0; i < KQREC_MIN_TICKS; ++i) {
        one.tick();
        one.Rec.addSound(QByteArray(38, '\x01'));
    }
    const QByteArray bytes = one.fileBytes();
    auto* slider = child<QSlider>(&player, "PlayPgs_Ctrl");
    auto* pause = child<QToolButton>(&player, "SBtn_Pause");
    auto* replay = child<QToolButton>(&player, "SBtn_RePlay");
    // The state of four controls as digits, 1 for enabled: progress bar, pause, replay, study. A
    // failure then shows all four at once.
    const auto controls = [&] {
        return QString("%1%2%3%4")
            .arg(slider->isEnabled())
            .arg(pause->isEnabled())
            .arg(replay->isEnabled())
            .arg(child<QPushButton>(&player, "Btn_RStudy")->isEnabled());
    };
    // The recording itself is good; loading fails because its sound cannot be opened, and the
    // controls all stay off.
    EXPECT_FALSE(player.Load_RecData(bytes));
    EXPECT_EQ(rec.told, QStringList({QStringLiteral("rec data error")}));
    EXPECT_FALSE(player.Play.timerActive()) << "nothing plays without the sound";
    EXPECT_EQ(controls(), "0000") << "progress, pause, replay, study";
    // Pressing the progress bar or the pause button starts nothing.
    QTest::mouseClick(slider, Qt::LeftButton, {}, slider->rect().center());
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_FALSE(player.Play.timerActive());
    EXPECT_FALSE(player.Load_RecData(bytes));
    EXPECT_EQ(rec.told.size(), 2) << "a new recording tells again";

    // With a device it plays and says nothing; a seek whose sound then fails leaves the
    // progress bar and pause off, and the replay opens the sound again.
    dev.present = true;
    // The two messages from the loads without a device must go, or the check that nothing is told
    // would fail.
    rec.told.clear();
    ASSERT_TRUE(player.Load_RecData(bytes));
    EXPECT_TRUE(rec.told.isEmpty());
    EXPECT_EQ(controls(), "1111");
    // The device disappears after a good load, so the seek is the first to notice. The recording
    // stays loaded, which is why study and replay remain on while progress and pause go off.
    dev.present = false;
    player.progress_Chosen(50);
    EXPECT_EQ(rec.told, QStringList({QStringLiteral("rec data error")}));
    EXPECT_FALSE(player.Play.timerActive());
    EXPECT_EQ(controls(), "0011") << "the board can still be studied and replayed";
    dev.present = true;
    // Replaying tries the device again, and with the device back all four controls return.
    QTest::mouseClick(replay, Qt::LeftButton);
    EXPECT_TRUE(player.Play.timerActive());
    EXPECT_EQ(controls(), "1111");

    player.set_StoneSoundAffect(false);
    EXPECT_FALSE(player.board().is_playSound);
    player.set_StoneSoundAffect(true);
    EXPECT_TRUE(player.board().is_playSound);
    TKQGOSettingInfoDic settings;
    settings.INFO_USER_IsWebFontEqPrgFont = true;
    r.host.main.settings = &settings;
    auto* pane = child<QTextBrowser>(&player, "WBS_ShTxt");
    // The pane's own family has to be read before the test changes it, since it is what the pane
    // must return to.
    const QString own = pane->font().family();
    QFont other = pane->font();
    // A family that is neither the program's nor the pane's own, so the check can pass only if
    // reset_WebFont really sets the font.
    other.setFamily(QStringLiteral("KQ No Such Family"));
    pane->setFont(other);
    player.reset_WebFont();
    EXPECT_EQ(pane->font().family(), QApplication::font().family());
    settings.INFO_USER_IsWebFontEqPrgFont = false;
    // Set once more, because the reset before left the program's font on the pane.
    pane->setFont(other);
    player.reset_WebFont();
    EXPECT_EQ(pane->font().family(), own);
}
