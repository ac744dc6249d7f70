// A lesson through the local server: a teacher's and a pupil's client, each with its
// lesson room opened by the lesson router from what the server sends. The pupil's
// board follows the teacher's, the teacher's voice reaches the pupil's playback, and
// the recording made meanwhile replays in the player to the same board.
#include "e2e/KQE2EPeer.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/route/CKQLessonRouter.h"
#include "kqserver/CKQLocalServer.h"
#include "kqserver/CKQLocalWire.h"
#include "test_lesson_support.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kqlesson;

namespace {

// A client: its peer connection, its lesson services and tabs, and the router that
// the lesson messages go to.
class LessonClient : public TKQE2EPeer, public IKQLessonTabs
{
public:
    // host is declared before router and is therefore built when router receives it. The two rooms
    // are declared last and so are destroyed first, while the host they were opened with still
    // exists.
    LessonClient(quint16 port, const QString& account) : TKQE2EPeer(port, account), host(account), router(*this, host)
    {
        host.onSend = [this](qint32 id, const QStringList& t) { request(KQTrs(id), t); };
        // Voice does not go through request(): the room number and the block are packed into one
        // wire frame and written raw.
        host.voiceSink = [this](qint32 rmid, const QByteArray& frames) {
            sendRaw(KQWire::frame(0, 60, KQWire::Q(KQWire::I(rmid), KQWire::R(frames))));
        };
    }

    // The client owns the room. The returned pointer holds until another lesson room of this kind
    // is opened, which replaces the old one.
    TFrameSchoolRoom* open_SchoolRoom(qint32 rmid) override
    {
        school = std::make_unique<TFrameSchoolRoom>(rmid, host, goShowRes());
        school->resize(900, 640);
        school->Mng_LookOn->Is_SoundPlay = false;
        return school.get();
    }
    TFrameStudyLookOn* open_StudyLookOnRoom(qint32 rmid) override
    {
        study = std::make_unique<TFrameStudyLookOn>(rmid, host, goShowRes());
        study->resize(900, 640);
        study->Mng_LookOn->Is_SoundPlay = false;
        return study.get();
    }
    // Gives null for a number that neither open room has, and also before any room is open. The
    // casts bring the two room types to one pointer type for the list.
    TKQGoFrameInterface* find_Room(qint32 rmid) const override
    {
        for (TKQGoFrameInterface* f :
             {static_cast<TKQGoFrameInterface*>(school.get()), static_cast<TKQGoFrameInterface*>(study.get())})
            if (f && f->get_RoomNum() == rmid)
                return f;
        return nullptr;
    }

    // The lesson family goes to the router as well as to the record of calls.
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) override
    {
        KQGoRecorder::dotrs_CrtSchoolRoom(roomid, issound);
        router.dotrs_CrtSchoolRoom(roomid, issound);
    }
    void dotrs_CrtStudyLookOnRM(const TKQGoPupilRoomState& st) override
    {
        KQGoRecorder::dotrs_CrtStudyLookOnRM(st);
        router.dotrs_CrtStudyLookOnRM(st);
    }
    void dotrs_CmUserToSCLRM(qint32 roomid, const QString& usid, qint32 usport) override
    {
        KQGoRecorder::dotrs_CmUserToSCLRM(roomid, usid, usport);
        router.dotrs_CmUserToSCLRM(roomid, usid, usport);
    }
    // From here on the messages go to the router alone; the base class's version is not called as
    // it is in the three above.
    void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override
    {
        router.dotrs_SclLkOnRmGoStone(rmid, x, y, col);
    }
    void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) override
    {
        router.dotrs_SclLkOnRmGoMark(rmid, x, y, chr);
    }
    void dotrs_SclLkOnRmClrMark(qint32 rmid) override { router.dotrs_SclLkOnRmClrMark(rmid); }
    void dotrs_SclLkOnRmGoPres(qint32 rmid) override { router.dotrs_SclLkOnRmGoPres(rmid); }
    void dotrs_SclLkOnRmGoPres5(qint32 rmid) override { router.dotrs_SclLkOnRmGoPres5(rmid); }
    void dotrs_SclLkOnRmGoStart(qint32 rmid) override { router.dotrs_SclLkOnRmGoStart(rmid); }
    void dotrs_SclLkOnRmGoNext(qint32 rmid) override { router.dotrs_SclLkOnRmGoNext(rmid); }
    void dotrs_SclLkOnRmGoNext5(qint32 rmid) override { router.dotrs_SclLkOnRmGoNext5(rmid); }
    void dotrs_SclLkOnRmClrSGF(qint32 rmid) override { router.dotrs_SclLkOnRmClrSGF(rmid); }
    void dotrs_SclLkOnRmBgPlay(qint32 rmid) override { router.dotrs_SclLkOnRmBgPlay(rmid); }
    void dotrs_SclLkOnRmEndPlay(qint32 rmid) override { router.dotrs_SclLkOnRmEndPlay(rmid); }
    void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 n) override { router.dotrs_SclLkOnRmGoJump(rmid, n); }
    void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 n) override { router.dotrs_SclLkOnRmRBdSz(rmid, n); }
    void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& s) override { router.dotrs_SclLkOnRmLoadSGF(rmid, s); }
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& d) override { router.doNt_Rec_SoundData(rmid, d); }

    struct Host : LessonHost
    {
        using LessonHost::LessonHost;
        // Set in the client's constructor. It must be set before the first voice block, because
        // calling an empty std::function throws.
        std::function<void(qint32, const QByteArray&)> voiceSink;
        void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& frames) override
        {
            // The base class's handling stays in place, so the test can count the blocks in voice
            // while they also travel to the server.
            LessonHost::doNt_Snd_SclRmSdSound(rmid, frames);
            voiceSink(rmid, frames);
        }
    } host;
    TKQLessonRouter router;
    std::unique_ptr<TFrameSchoolRoom> school;
    std::unique_ptr<TFrameStudyLookOn> study;
};

// One black setup stone and five moves, white first. Loading ends at move 5, and two steps back
// leave move 3: the setup stone with pp, qd and oc, four stones in all.
const char* kRecord = "(;SZ[19]AB[dd];W[pp];B[qd];W[oc];B[dp];W[pj])";

// Compares the mode and the stones, not the marks or the board size. The stones are sorted as text
// first, since the two boards may hold them in a different order.
bool boardsMatch(const TKQGoStudyRMLookOnMng& a, const TKQGoStudyRMLookOnMng& b)
{
    auto key = [](const TKQGoStudyRMLookOnMng& m) {
        QStringList s;
        for (const TKQGoStone& st : m.Logic_Board->get_NowBoardStones())
            s << QStringLiteral("%1,%2,%3").arg(st.pos_x).arg(st.pos_y).arg(st.st_color);
        s.sort();
        return QString::number(m.Now_Mod) + QLatin1Char('|') + s.join(QLatin1Char(' '));
    };
    return key(a) == key(b);
}

TEST(LessonThroughTheServer, BoardVoiceRecordingAndReplay)
{
    TKQStandInMainWindow main{QString::fromUtf8(kLessonLang)};
    main.resources = goShowRes();
    StandInServices services{main};
    TKQLocalServerOptions options;
    // Port 0 lets the system pick a free one, so runs side by side do not clash. The real number
    // is known once start() has succeeded.
    options.gamePort = 0;
    options.udpPort = 0;
    TKQLocalServer server(options);
    server.setLog([](const QString&) {});
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();

    LessonClient teacher(server.gamePort(), QStringLiteral("sensei"));
    LessonClient pupil(server.gamePort(), QStringLiteral("pupil"));
    // The level that the recording further down needs.
    teacher.host.own.user_level = 25;
    for (LessonClient* c : {&teacher, &pupil})
        for (const TKQGoUserInfo& u : {user("sensei", "Sensei"), user("pupil", "Pupil")})
            c->host.hall.emplace(u.user_id, TKQGoUserInfo(u));
    // The pupil logs in only after the teacher's login has succeeded.
    ASSERT_TRUE(teacher.login() && pupil.login());

    teacher.request(KQTrs::TKQGONTAct_SCLCRTRoom, {"Evening lesson", "1", "0", ""});
    // The room is opened by the router when the server's answer arrives, so the test waits for it,
    // and takes the number from the room and not from the request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return teacher.school != nullptr; }, 3000));
    TFrameSchoolRoom& room = *teacher.school;
    const QString rm = QString::number(room.get_RoomNum());
    pupil.request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pupil.study != nullptr; }, 3000));
    // A teacher alone in the room sends no voice. Without this wait the speech below could be
    // captured before the room knows of the pupil.
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.Is_OtherUser; }, 3000)) << "the server reports the pupil";
    TFrameStudyLookOn& seat = *pupil.study;
    EXPECT_TRUE(seat.playbackOpen()) << "the lesson runs with voice";

    room.start_Recording();
    ASSERT_TRUE(room.Recorder.is_inrecing);
    // Passes the colour by the turn, 1 for black and 2 for white, straight to the manager without
    // the mouse.
    auto click = [&](int x, int y) { room.Mng_LookOn->add_Stone(x, y, false, room.Mng_LookOn->Is_BlackTurn ? 1 : 2); };
    click(3, 3);
    click(15, 15);
    for (int i = 0; i < 20; ++i)
        room.rec_Tick();
    QTemporaryDir dir;
    const QString sgf = dir.filePath("lesson.sgf");
    {
        // The inner block ends the file's life, which flushes and closes it before the room reads
        // it by its path.
        QFile f(sgf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kRecord);
    }
    ASSERT_EQ(room.load_LocalSGF(sgf), 1);
    room.nav_Pres();
    room.nav_Pres();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boardsMatch(*room.Mng_LookOn, *seat.Mng_LookOn); }, 3000))
        << "the pupil's board follows";

    // Three buffers of the teacher's speech.
    const QByteArray speech = speechClip().left(3 * 6400);
    // 19200 bytes are three buffers of 6400, and each leaves as one block. Played back they must
    // come to the same number of bytes again.
    teacher.host.devices.capture(speech, 1600);
    EXPECT_EQ(teacher.host.voice.size(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pupil.host.devices.played.size() == speech.size(); }, 3000))
        << "played " << pupil.host.devices.played.size();

    // Brings the recording over its minimum length, so that stopping goes on to the save dialog,
    // whose answer is set just below.
    for (int i = 0; i < KQREC_MIN_TICKS; ++i)
        room.rec_Tick();
    const QString sgd = dir.filePath("lesson.sgd");
    teacher.host.saveAnswers = {sgd};
    room.stop_Recording();
    QFile f(sgd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TFrameRecordLookOn player(pupil.host, goShowRes());
    player.Mng_LookOn->Is_SoundPlay = false;
    ASSERT_TRUE(player.Load_RecData(f.readAll()));
    EXPECT_EQ(player.Play.sd_data.size(), 3 * 760) << "the voice is in the recording";
    // Seeks to the end, which applies the recorded board messages up to there without waiting for
    // the playing time.
    player.progress_Chosen(100);
    EXPECT_TRUE(boardsMatch(*room.Mng_LookOn, *player.Mng_LookOn)) << "the replay ends at the lesson's board";
}

} // namespace
