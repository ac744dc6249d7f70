// The relayed-game console headless against the stand-in main window: the requests of
// a game from its information to its end, the clocks, take back and pass, coming
// back into a room, leaving it, the clock dialog, and the render.
#include "roomkit/relayed/CKQDlgEditGmTime.h"
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "goroom/relayed/CKQGOVRGmMng.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The clock dialog answers with the given fields instead of waiting for the user.
class TestRoom : public TFrameVitrualGMRoom
{
public:
    using TFrameVitrualGMRoom::TFrameVitrualGMRoom;
    QStringList answer; // main time, periods of black, then of white; empty: Cancel
protected:
    // Types the answer into the real dialog and runs its own check, so refused values take the
    // same path as a user's. The result is 1 when accepted and stays 0 when refused.
    int exec_EditTime(TDlgEditGmTime& dlg) override
    {
        // 2 is the result the dialog's Cancel button gives.
        if (answer.isEmpty())
            return 2;
        // Same order as the entries of answer, which must hold all four when it is not empty.
        const char* names[] = {"Edt_FstTime", "Edt_FstSecCt", "Edt_SctTime", "Edt_SctSecCt"};
        for (int i = 0; i < 4; ++i)
            dlg.findChild<QLineEdit*>(names[i])->setText(answer[i]);
        dlg.chk_InputVals();
        return dlg.result();
    }
};

// Runs the room without a server: requests land in sent, and a test plays the server by calling
// the dts_N methods with the reply. The room is declared last, so it goes before the host and the
// bean it uses.
struct VRGmRoomFixture : ::testing::Test
{
    TKQStandInMainWindow host{langText()};
    QList<std::pair<qint32, QStringList>> sent;
    // Stores the id and the fields of every request and sends nothing.
    TKQGoTrsBeanSend bean{[this](KQTrs id, const QStringList& t) {
        sent << std::pair(qint32(id), t);
        return TKQSendResult{};
    }};
    std::unique_ptr<TestRoom> room;

    void SetUp() override
    {
        host.resources = goShowRes();
        room = std::make_unique<TestRoom>(5, &host, &bean);
        room->set_StoneSoundAffect(false);
        room->resize(1000, 640);
        room->show();
        QApplication::processEvents();
    }
    // Finds a child by its object name. A wrong name is reported as a failure, but the null
    // pointer is still returned, so names must match the room's widgets exactly.
    template <class T = QPushButton>
    T* w(const char* name) const
    {
        T* c = room->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void type(const char* name, const QString& text) { w<QLineEdit>(name)->setText(text); }
    void fillInfo()
    {
        type("Edt_GmName", "Final");
        type("Edt_BKName", "Ann");
        type("Edt_BKLevel", "9d");
        type("Edt_WTName", "Bob");
        type("Edt_WTLevel", "8d");
        // The main time is typed in minutes, while the period below it is in seconds.
        type("Edt_LmtTm", "1");
        type("Edt_LmtSec", "30");
        type("Edt_LmtSct", "2");
    }
    // Information accepted and the game started on the server.
    void startGame()
    {
        fillInfo();
        w("Btn_SureInfo")->click();
        // The reply has to come before the click on start, because the start button is disabled
        // until the information is accepted.
        room->dts_NRvGmInfo(true);
        w("Btn_Start")->click();
        room->dts_NRvGmStart(true);
        // Drops the requests and messages of the setup, so tests count only their own.
        sent.clear();
        host.messages.clear();
    }
    void click(int x, int y) { goShowClick(*room->manager(), x, y); }
    QList<qint32> ids() const
    {
        QList<qint32> r;
        for (const auto& s : sent)
            r << s.first;
        return r;
    }
};

TEST_F(VRGmRoomFixture, AGameFromItsInformationToItsUpload)
{
    EXPECT_FALSE(w("Btn_Start")->isEnabled());
    fillInfo();
    w("Btn_SureInfo")->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, 2002);
    // The main time goes out in seconds: 1 minute becomes 60. Fields left blank are sent as empty
    // strings, so the positions don't shift.
    EXPECT_EQ(sent[0].second, QStringList({"5", "Ann", "", "9d", "Bob", "", "8d", "Final", "60", "30", "2",
                                           host.LANG_DIC().VRGM_GOBKYETDFT, ""}));
    room->dts_NRvGmInfo(false);
    EXPECT_FALSE(room->Is_SDGMInfo) << "a refusal changes nothing";
    room->dts_NRvGmInfo(true);
    EXPECT_TRUE(w("Btn_Start")->isEnabled());
    EXPECT_EQ(room->get_FrameTitleInfo(), host.LANG_DIC().ROOM_GOFMTVRGM + "    Final   Bob VS Ann");

    w("Btn_Start")->click();
    // The click only asks; the game and its timer run once the server has agreed.
    room->dts_NRvGmStart(true);
    EXPECT_EQ(room->GM_Mode, 2);
    EXPECT_TRUE(room->gameTimer()->isActive());
    EXPECT_EQ(room->clockBK, (TKQVRGmClock{60, 30, 2}));
    EXPECT_EQ(w<QLineEdit>("Edt_BKTime")->text(), "00:01:00");

    sent.clear();
    // Black is to move, so this second comes off black's clock: 60 becomes 59.
    room->do_TimeTick();
    click(3, 3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, 2004);
    // Room 5, colour 1, point (3, 3), then main time and periods of black (59, 2) and of white
    // (60, 2).
    EXPECT_EQ(sent[0].second, QStringList({"5", "1", "3", "3", "59", "2", "60", "2"}));
    // White is to move after the stone, so white drops to 59 and black stays at 59.
    room->do_TimeTick();
    EXPECT_EQ(room->clockWT.tm, 59) << "the clock of the side to move runs";
    EXPECT_EQ(room->clockBK.tm, 59);
    click(3, 3);
    EXPECT_EQ(sent.size(), 1) << "an occupied point is refused by the rules and nothing is sent";

    sent.clear();
    w<QPlainTextEdit>("Memo_Info")->setPlainText("B+R");
    // The text alone is not enough: without a chosen result the user gets a message and no request
    // is made.
    w("Btn_GmOver")->click();
    EXPECT_TRUE(sent.isEmpty()) << "no result chosen";
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().VRGM_RESTCHEERR);
    w<QCheckBox>("Chk_Result")->setChecked(true);
    w<QComboBox>("Cmb_Result")->setCurrentIndex(1);
    w("Btn_GmOver")->click();
    ASSERT_EQ(sent.size(), 1);
    // The entry at index 1 of the box goes out as 2 in the last field.
    EXPECT_EQ(sent[0], std::pair(qint32(2008), QStringList({"5", "B+R", "", "2"})));
    // The end takes effect with the reply: the board stops taking stones, the timer stops and the
    // upload becomes possible.
    room->dts_NRvGmOver(true);
    EXPECT_EQ(room->GM_Mode, 3);
    EXPECT_EQ(room->manager()->Now_Mod, -1);
    EXPECT_FALSE(room->gameTimer()->isActive());
    EXPECT_TRUE(w("Btn_UploadQP")->isEnabled());
    sent.clear();
    click(4, 4);
    EXPECT_TRUE(sent.isEmpty()) << "no stones after the game";
    w("Btn_UploadQP")->click();
    room->dts_NRvSvSaveQP(true);
    EXPECT_EQ(ids(), QList<qint32>({2009}));
    // A record saved on the server can't be uploaded a second time.
    EXPECT_FALSE(w("Btn_UploadQP")->isEnabled());
}

TEST_F(VRGmRoomFixture, PassAndTakeBackSendOnlyWhatTheBoardDid)
{
    // The board is asked first, and a request follows only if it did something; otherwise server
    // and board would hold different moves.
    room->dts_GoPassOne();
    room->dts_GoRegretOne();
    EXPECT_TRUE(sent.isEmpty()) << "no pass and no take-back without a game on the board";

    startGame();
    room->dts_GoRegretOne();
    EXPECT_TRUE(sent.isEmpty()) << "nothing to take back";
    EXPECT_TRUE(room->manager()->is_BlackStTurn());
    click(15, 3);
    room->dts_GoPassOne();
    EXPECT_TRUE(room->manager()->is_BlackStTurn()) << "white passed";
    room->dts_GoRegretOne();
    // Stone, pass and take-back, in that order. The two refused take-backs before them left no
    // trace.
    EXPECT_EQ(ids(), QList<qint32>({2004, 2006, 2005}));
    EXPECT_FALSE(room->manager()->is_BlackStTurn()) << "the pass was taken back";
}

TEST_F(VRGmRoomFixture, StoneWhilePausedKeepsTheClocksStopped)
{
    startGame();
    room->do_ClockPause();
    // A stone normally passes the running clock to the other side. During a pause it must not
    // start the timer again.
    click(9, 9);
    ASSERT_EQ(sent.size(), 1);
    // The first four fields are room, colour and point; what remains are the clocks, still at
    // their full values.
    EXPECT_EQ(sent[0].second.mid(4), QStringList({"60", "2", "60", "2"}));
    EXPECT_FALSE(room->gameTimer()->isActive());
    room->do_ClockContinue();
    EXPECT_TRUE(room->gameTimer()->isActive());
}

TEST_F(VRGmRoomFixture, ClockCorrection)
{
    startGame();
    // 60 minutes is out of range in the third field. Black's fields are valid, yet they are not
    // applied either: the four are taken together or not at all.
    room->answer = QStringList({"00:00:05", "1", "00:60:00", "3"});
    room->do_EditTime();
    EXPECT_EQ(room->clockBK.tm, 60) << "refused fields change nothing";
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().ERR_TIMEVALERROR);
    room->answer = QStringList({"00:00:05", "1", "01:00:00", "3"});
    // A value unlike the full 30 seconds, so the check below can tell a kept period from one set
    // back.
    room->clockBK.sec = 17;
    room->do_EditTime();
    EXPECT_EQ(room->clockBK, (TKQVRGmClock{5, 17, 1})) << "period seconds stay";
    // One hour is 3600 seconds, and the period seconds keep the 30 they had.
    EXPECT_EQ(room->clockWT, (TKQVRGmClock{3600, 30, 3}));
    EXPECT_TRUE(room->gameTimer()->isActive());
}

TEST_F(VRGmRoomFixture, ComingBackIntoARunningGame)
{
    const QList<TKQGoStone> moves = {TKQGoStone(3, 3, 1), TKQGoStone(15, 15, 2), TKQGoStone(3, 15, 1)};
    // The main time arrives in seconds and is shown in minutes, 3600 as 60. Black comes back with
    // main time -1 and 2 periods, white with 120 seconds and 3 periods.
    room->ini_VRGmInfo("Ann", "", "9d", "Bob", "", "8d", "Final", 3600, 30, 3, "6.5", "note", 2, false, "", "caster",
                       -1, 2, 120, 3, moves);
    EXPECT_TRUE(room->Is_SDGMInfo);
    EXPECT_EQ(w<QLineEdit>("Edt_LmtTm")->text(), "60");
    EXPECT_EQ(room->AuthBoc_UserID, "caster");
    // With -1 the main time is used up and black is in a period. The seconds left in it are not
    // passed in, so it starts from the full 30.
    EXPECT_EQ(room->clockBK, (TKQVRGmClock{-1, 30, 2})) << "a full period, not 0 seconds";
    EXPECT_EQ(room->clockWT, (TKQVRGmClock{120, 30, 3}));
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 3);
    EXPECT_FALSE(room->manager()->is_BlackStTurn()) << "black moved last";
    EXPECT_TRUE(room->gameTimer()->isActive());
    room->do_TimeTick();
    room->do_TimeTick();
    // Three moves are loaded and black made the last, so both ticks come off white's clock: 120
    // becomes 118.
    EXPECT_EQ(room->clockWT.tm, 118);
    EXPECT_EQ(room->clockBK.sct, 2);
}

TEST_F(VRGmRoomFixture, ComingBackAfterTheGame)
{
    struct Case
    {
        bool saved;
        bool upload;
    } cases[] = {{false, true}, {true, false}};
    // Mode 3 is a finished game. Only a record not yet saved may be uploaded, while studying it is
    // possible in both cases.
    for (const Case& c : cases) {
        TestRoom r(6, &host, &bean);
        r.ini_VRGmInfo("Ann", "", "9d", "Bob", "", "8d", "Final", 3600, 30, 3, "6.5", "", 3, c.saved, "B+R", "", 0, 0,
                       0, 0, {TKQGoStone(3, 3, 1)});
        EXPECT_EQ(r.manager()->Now_Mod, -1);
        EXPECT_EQ(r.manager()->get_NowStoneIndex(), 1) << "the final position";
        EXPECT_FALSE(r.gameTimer()->isActive());
        EXPECT_EQ(r.findChild<QPushButton*>("Btn_UploadQP")->isEnabled(), c.upload);
        EXPECT_TRUE(r.findChild<QPushButton*>("Btn_Study")->isEnabled());
    }
}

TEST_F(VRGmRoomFixture, LeavingAsksBeforeDeletingARunningGame)
{
    startGame();
    host.questionAnswer = 2;
    room->dts_NsdExtRmDelSVRM();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(host.posted.isEmpty());
    host.questionAnswer = 1;
    room->dts_NsdExtRmDelSVRM();
    EXPECT_EQ(ids(), QList<qint32>({2011}));
    // One question for the refusal and two for the consent make three, as startGame emptied the
    // list.
    EXPECT_EQ(host.messages.size(), 3) << "a no stops at the first question; a yes asks both";
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, 5);
    // The posted request to leave does not tell the server; exit_Room sends 2010 itself.
    EXPECT_FALSE(host.posted[0].tellServer);
    sent.clear();
    room->exit_Room();
    EXPECT_EQ(ids(), QList<qint32>({2010}));
}

TEST_F(VRGmRoomFixture, BroadcasterAndRemarks)
{
    startGame();
    w("Btn_Auth")->click();
    EXPECT_TRUE(sent.isEmpty());
    // The blanks around the name must be cut off before it is sent.
    type("Edt_AuthUsid", " caster ");
    w("Btn_Auth")->click();
    // The field is locked while the request is open and is freed by the reply.
    EXPECT_FALSE(w<QLineEdit>("Edt_AuthUsid")->isEnabled());
    room->dts_NRvAuthBocUser(true, "caster");
    EXPECT_TRUE(w<QLineEdit>("Edt_AuthUsid")->isEnabled());
    EXPECT_EQ(room->AuthBoc_UserID, "caster");
    click(3, 3);
    w<QPlainTextEdit>("Memo_Info")->setPlainText("black thinks\nlong");
    w("Btn_UpInfo")->click();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], std::pair(qint32(2012), QStringList({"5", "caster"})));
    // The stone is sent[1], so the remarks come third. The line break of the text box goes out as
    // a carriage return and line feed.
    EXPECT_EQ(sent[2], std::pair(qint32(2007), QStringList({"5", "1", "black thinks\r\nlong"})));
}

TEST_F(VRGmRoomFixture, StudyOpensTheMovesInALookOnWindow)
{
    startGame();
    click(3, 3);
    click(15, 15);
    room->Btn_StudyClick();
    ASSERT_TRUE(room->studyDialog());
    EXPECT_EQ(host.shown.size(), 1);
    EXPECT_EQ(room->studyDialog()->room_num, 5);
}

TEST(VRGmEditTimeDlg, RefusesUntilAllFieldsAreValid)
{
    TKQStandInMainWindow host{langText()};
    TDlgEditGmTime dlg(&host);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. A time of -1 is shown as zero.
    dlg.ini_TmShowInfo(1, 3725, 2, -1, 0);
    EXPECT_EQ(dlg.findChild<QLineEdit*>("Edt_FstTime")->text(), "01:02:05");
    EXPECT_EQ(dlg.findChild<QLineEdit*>("Edt_SctTime")->text(), "00:00:00");
    dlg.findChild<QLineEdit*>("Edt_SctSecCt")->setText("-1");
    dlg.chk_InputVals();
    EXPECT_EQ(dlg.result(), 0);
    // The first row was valid, yet nothing is taken over while another field is refused.
    EXPECT_EQ(dlg.Fst_Time, -1);
    EXPECT_EQ(host.messages, QStringList({host.LANG_DIC().ERR_TIMEVALERROR}));
    // Zero periods are allowed; only a negative count is refused.
    dlg.findChild<QLineEdit*>("Edt_SctSecCt")->setText("0");
    dlg.chk_InputVals();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.Fst_Time, 3725);
    // Read back from the field as 0, not as the -1 the dialog was opened with.
    EXPECT_EQ(dlg.Sct_Time, 0);
    dlg.findChild<QPushButton*>("Btn_Cancel")->click();
    EXPECT_EQ(dlg.result(), 2);
}

TEST_F(VRGmRoomFixture, RenderToPng)
{
    startGame();
    // No point occurs twice, so none of the clicks is refused and the colours alternate from
    // black.
    const int moves[][2] = {{15, 3}, {3, 15}, {16, 15}, {3, 2}, {2, 4}, {14, 16}, {9, 9}};
    for (const auto& m : moves)
        click(m[0], m[1]);
    w<QPlainTextEdit>("Memo_Info")->setPlainText("Round 3, board 1");
    // After seven stones white is to move, so the picture shows white's clock at 55 and black's
    // still at 60.
    for (int i = 0; i < 5; ++i)
        room->do_TimeTick();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("vrgm/vrgm_room.png")));
    TDlgEditGmTime dlg(&host);
    dlg.ini_TmShowInfo(1, 3725, 2, 600, 3);
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("vrgm/vrgm_edittime.png")));
}

} // namespace
