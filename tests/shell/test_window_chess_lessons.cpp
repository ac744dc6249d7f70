// The chess lessons of both games in the real main window against the local server, bob
// teaching: the pupil's room shows the hall's text of the room in the teacher's pane, the
// study dialog opened from it follows the teacher's diagram permission, and the lesson
// rooms and the recorded-lesson players draw their boards again when the settings choose
// other board pictures.
#include "CKQShellFixture.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "e2e/KQE2EPeer.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "kqserver/CKQLocalServer.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQCCPaintCtrl.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/boards/CKQICPaintCtrl.h"
#include "roomkit/boards/CKQICShowManager.h"
#include "roomkit/common/CKQChessRoomColumn.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "shell/links/CKQChessRecPlayerLink.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// What differs between the two games' lessons here.
struct TLessonGame
{
    const char* name;
    // 1 stands for Chinese chess and 2 for chess. learn() compares it with the chess value of the
    // server's rooms, and the player is opened by it.
    qint32 chess;
    KQTrs create;
    // The game's study dialog when one was made.
    std::function<QDialog*()> study;
    // Takes the dialog that study() returned, which must not be null: the casts behind it do not
    // check.
    std::function<qint32(const QDialog*)> studyRoom;
    std::function<bool(const QDialog*)> studyCanPost;
    // The picture of the board a lesson board draws now.
    std::function<QImage(IKQChessLessonBoard*)> board;
    // A pointer to the settings member, so that one test body can write either game's picture
    // index as settings.*g.boardSetting.
    qint32 TKQGOSettingInfoDic::*boardSetting;
    // How many board pictures are loaded for the game. The board test switches between index 0 and
    // 1, so it needs at least 2.
    std::function<qint32(const TKQGoResourceMIX&)> boards;
};

// The static_cast is unchecked, so Dlg has to be the type that the same row's study function
// returns. The same holds for canPost below.
template <class Dlg>
qint32 roomOf(const QDialog* d)
{
    return static_cast<const Dlg*>(d)->get_RoomNum();
}
template <class Dlg>
bool canPost(const QDialog* d)
{
    return static_cast<const Dlg*>(d)->Is_CanDgmToRm;
}

// A board of the wrong game makes the reference dynamic_cast throw std::bad_cast, so a mixed-up
// row fails the test instead of drawing from the wrong object.
const TLessonGame kLessons[] = {
    {"Chinese chess", 1, KQTrs::TKQAct_CCHSCRTSCLRM, [] { return static_cast<QDialog*>(KQCCStudyDialogIfAny()); },
     roomOf<TDlgCChsQPStudy>, canPost<TDlgCChsQPStudy>,
     [](IKQChessLessonBoard* b) { return dynamic_cast<TKQCCShowManagerInterface&>(*b).paint_ctrl->compose_Image(); },
     &TKQGOSettingInfoDic::INFO_CCSKIN_BOARD, [](const TKQGoResourceMIX& m) { return qint32(m.img_bg.size()); }},
    {"chess", 2, KQTrs::TKQAct_ICHSCRTSCLRM, [] { return static_cast<QDialog*>(KQICStudyDialogIfAny()); },
     roomOf<TDlgIChsQPStudy>, canPost<TDlgIChsQPStudy>,
     [](IKQChessLessonBoard* b) { return dynamic_cast<TKQICShowManagerInterface&>(*b).paint_ctrl->compose_Image(); },
     &TKQGOSettingInfoDic::INFO_ICSKIN_BOARD, [](const TKQGoResourceMIX& m) { return qint32(m.IC_BoardList.size()); }},
};

// form and learn() are public because the board test's openers reach them through a
// ChessLessonsWindowTest reference. A TEST_F body belongs to a derived class, which has no access
// to protected members through a reference to its base.
class ChessLessonsWindowTest : public TKQLocalLoggedInFixture
{
public:
    using TKQShellFixture::form;

protected:
    void SetUp() override
    {
        // Calls the shell fixture's SetUp and passes over the direct base's, since the user is
        // logged in here by name.
        TKQShellFixture::SetUp();
        logInAs(QStringLiteral("alice"));
        // A failed ASSERT inside a helper leaves just that helper, so the failure has to be looked
        // for here before bob connects.
        ASSERT_FALSE(HasFatalFailure());
        bob = std::make_unique<TKQE2EPeer>(local->gamePort(), QStringLiteral("bob"));
        ASSERT_TRUE(bob->login());
    }
    void TearDown() override
    {
        TKQLocalLoggedInFixture::TearDown();
        bob.reset();
    }

public:
    // Bob opens a lesson of the game named text; alice enters it from the hall.
    TKQChessLessonRoom* learn(const TLessonGame& g, const QString& text)
    {
        // Nothing here gives back the new room's number, so it is looked up in the server's own
        // table below.
        bob->request(g.create, {text, QStringLiteral("0"), QStringLiteral("0"), QString()});
        qint32 rmid = 0;
        const bool made = QTest::qWaitFor(
            [&] {
                // Matches a room of this game that bob owns and sits in and that alice has not
                // entered. A room left over from an earlier lesson fails one of these conditions
                // once bob or alice has the wrong place in it.
                for (auto it = local->hall().rooms.cbegin(); it != local->hall().rooms.cend(); ++it)
                    if (it->owner == QLatin1String("bob") && it->chess == g.chess &&
                        it->users.contains(QStringLiteral("bob")) && !it->users.contains(QStringLiteral("alice")))
                        rmid = it.key();
                // The server knowing the room is not enough: the window's hall must have heard of
                // it too before alice can enter by its number.
                return rmid > 0 && form->hall()->get_RoomInfo_InAll(rmid);
            },
            5000);
        if (!made)
            return nullptr;
        form->dotrs_AppComInRoom(rmid);
        TKQChessLessonRoom* room = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // The cast gives null while there is no frame yet, so the wait goes on. After a
                // timeout learn() returns null, which the callers must check.
                room = dynamic_cast<TKQChessLessonRoom*>(form->get_RoomFrame(rmid, nullptr));
                return room != nullptr;
            },
            5000);
        return room;
    }

    std::unique_ptr<TKQE2EPeer> bob;
};

} // namespace

TEST_F(ChessLessonsWindowTest, APupilsRoomShowsTheRoomsTextAndItsStudyDialogFollowsThePermission)
{
    ASSERT_FALSE(HasFatalFailure());
    for (const TLessonGame& g : kLessons) {
        SCOPED_TRACE(g.name);
        // The ampersand is deliberate: the column has to give the text back as typed, not as an
        // HTML entity.
        const QString text = QStringLiteral("Endgames of %1 & more").arg(QString::fromLatin1(g.name));
        TKQChessLessonRoom* room = learn(g, text);
        ASSERT_TRUE(room);
        ASSERT_FALSE(room->isTeacher());
        EXPECT_TRUE(room->column()->upperText().contains(text)) << room->column()->upperText().toStdString();
        EXPECT_FALSE(room->column()->chatText().contains(text)) << "the room's text is the teacher's";

        // The study dialog opened from the room posts into it while the teacher allows it.
        room->findChild<QPushButton*>(QStringLiteral("Btn_RStudy"))->click();
        // Null when no dialog was made, hence the check before the unchecked casts of studyRoom
        // and studyCanPost.
        QDialog* study = g.study();
        ASSERT_TRUE(study && study->isVisible());
        ASSERT_EQ(g.studyRoom(study), room->get_RoomNum());
        EXPECT_TRUE(g.studyCanPost(study));
        const QString rm = QString::number(room->get_RoomNum());
        // The dialog has just been seen to allow posting, so false comes first: both passes then
        // make a real change. With true first, the wait would end at once without any message from
        // bob.
        for (const bool allowed : {false, true}) {
            SCOPED_TRACE(allowed);
            bob->request(KQTrs::TSAct_SCL_OnOffDgm, {rm, allowed ? QStringLiteral("1") : QStringLiteral("0")});
            // Waits for the room's own flag. The dialog is then read with no wait of its own, so
            // it must follow together with the room.
            ASSERT_TRUE(QTest::qWaitFor([&] { return room->voice().pmDgm == allowed; }, 5000));
            EXPECT_EQ(g.studyCanPost(study), allowed) << "the open dialog keeps what the teacher took back";
        }
        study->hide();
        // One voice room at a time: the next game's lesson after this one.
        const qint32 rmid = room->get_RoomNum();
        // The number was copied before this call, because the room may no longer be used once it
        // has been left.
        room->exit_Room_Frc();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->get_RoomFrame(rmid, nullptr) == nullptr; }, 5000));
    }
}

// Takes the composed picture of an open board before and after the setting changes, without
// opening the room again. Two games with three kinds of room make six passes.
TEST_F(ChessLessonsWindowTest, LessonBoardsDrawTheNewBoardPicture)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGOSettingInfoDic& settings = *form->SETTING_DIC();
    // The rooms of a game with a lesson board, one open at a time (one voice room at a
    // time): the pupil's, the teacher's and the recorded-lesson player.
    struct Opener
    {
        const char* what;
        std::function<TKQGoFrameInterface*(ChessLessonsWindowTest&, const TLessonGame&)> open;
    };
    const Opener openers[] = {
        {"pupil's room", [](ChessLessonsWindowTest& t, const TLessonGame& g) { return t.learn(g, "lesson"); }},
        {"teacher's room",
         [](ChessLessonsWindowTest& t, const TLessonGame& g) -> TKQGoFrameInterface* {
             if (g.chess == 1)
                 KQCChsTrsBean()->dotrs_CChsAppCrtSclRm(QStringLiteral("mine"), false, false, QString());
             else
                 KQIChsTrsBean()->dotrs_IChsAppCrtSclRm(QStringLiteral("mine"), false, false, QString());
             TKQChessLessonRoom* teacher = nullptr;
             (void)QTest::qWaitFor(
                 [&] {
                     // No room number is known here, so the open frames are searched for a
                     // teacher's room. That finds the right one because the rooms of earlier
                     // passes have been closed.
                     for (TKQGoFrameInterface* f : t.form->get_AllRoomFrame())
                         if (auto* r = dynamic_cast<TKQChessLessonRoom*>(f); r && r->isTeacher())
                             teacher = r;
                     return teacher != nullptr;
                 },
                 5000);
             return teacher;
         }},
        {"recorded-lesson player",
         [](ChessLessonsWindowTest& t, const TLessonGame& g) -> TKQGoFrameInterface* {
             return t.form->ChessPlayers()->open_Player(g.chess);
         }},
    };
    for (const TLessonGame& g : kLessons)
        for (const Opener& o : openers) {
            SCOPED_TRACE(std::string(g.name) + " " + o.what);
            ASSERT_GE(g.boards(*form->RES_MIX()), 2) << "the program folder has another board picture";
            // Picture 0 is set before the room opens, so the image kept in before is drawn with a
            // known picture.
            settings.*g.boardSetting = 0;
            form->reset_SkinResAndWebFont();
            TKQGoFrameInterface* frame = o.open(*this, g);
            ASSERT_TRUE(frame);
            const qint32 rmid = frame->get_RoomNum();
            IKQChessLessonBoard* board = nullptr;
            // Room and player are separate classes that each offer lessonBoard(). A frame that is
            // neither leaves board null and fails the check below.
            if (auto* r = dynamic_cast<TKQChessLessonRoom*>(frame))
                board = r->lessonBoard();
            else if (auto* p = dynamic_cast<TKQChessLessonPlayer*>(frame))
                board = p->lessonBoard();
            ASSERT_TRUE(board);
            // QImage compares by content, so this copy can be held against the board's later
            // drawing.
            const QImage before = g.board(board);
            settings.*g.boardSetting = 1;
            form->reset_SkinResAndWebFont();
            EXPECT_NE(g.board(board), before) << "the board keeps the old picture";
            // Puts picture 0 back so that the changed setting does not stay behind after the last
            // pass.
            settings.*g.boardSetting = 0;
            form->reset_SkinResAndWebFont();
            // Gone before the next one opens.
            if (auto* r = dynamic_cast<TKQChessLessonRoom*>(frame))
                r->exit_Room_Frc();
            else
                static_cast<TKQChessLessonPlayer*>(frame)->exit_Room();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->get_RoomFrame(rmid, nullptr) == nullptr; }, 5000));
        }
}
