// The recorded-lesson timeline: ticks, pause, replay and seeking, with the board and
// the text in step, over a stand-in view and stand-in audio devices.
#include "roomkit/lesson/CKQLessonPlayback.h"
#include "protocol/CKQTrsBodyReader.h"
#include "test_voice_support.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using kqlesson::StandInDevices;

namespace {

// Keeps what the player did: the applied messages (time, code) since the board was
// last reset by an initial state, and the lines of the text pane.
class View : public IKQLessonPlaybackView
{
public:
    void applyMessage(const TKQGONETSERMessage& m) override
    {
        const qint32 code = m.get_Head_Operation();
        if (code == KQRecGo::IniA || code == KQRecGo::IniB)
            board.clear();
        board.append({m.get_Type(), code});
        if (code == KQRecGo::ShowTxt)
            text.append(TKQTrsBodyReader(m.MSG_Body.get()).value<QString>().value_or(QString()));
    }
    void resetText() override { text.clear(); }
    void clearDiagrams() override { ++diagramResets; }
    void setBoardVisible(bool on) override { visible = on; }
    void showClock(qint32 n, qint32 all, qint32 p) override
    {
        nowSec = n;
        allSec = all;
        progress = p;
    }
    void showError(const QString& t) override { errors.append(t); }
    void soundOff() override { ++soundOffs; }

    QList<QPair<qint32, qint32>> board;
    QStringList text;
    QStringList errors;
    int diagramResets = 0, soundOffs = 0;
    bool visible = true;
    qint32 nowSec = -1, allSec = -1, progress = -1;
};

QByteArray goRecord(const QByteArray& msgs, qint32 secs, const QByteArray& sound, qint32 type = 3)
{
    if (type == 3)
        return TKQGoRecdUtils::crt_ZerinRecData(1, sound, msgs, secs, qint32(sound.size()));
    char l[4], t[4];
    qToBigEndian<qint32>(qint32(sound.size()), l);
    qToBigEndian<qint32>(secs, t);
    const QByteArray marker = QByteArray::fromHex(type == 1 ? "0004B527" : "013303D0");
    return TKQGoRecdUtils::crt_CompsMsgData(QByteArray(1, '\x01') + QByteArray(l, 4) + sound + marker +
                                            QByteArray(t, 4) + msgs);
}

// Initial state, a stone at tick 0, two texts at tick 50, a stone at 100, a text at 300.
QByteArray lessonMessages()
{
    return TKQGoRecdUtils::crtMsgBts_IniA(19, nullptr, nullptr) + TKQGoRecdUtils::crtMsgBts_GoStone(0, 3, 3, 1) +
           TKQGoRecdUtils::crtMsgBts_ShowTxt(50, "a") + TKQGoRecdUtils::crtMsgBts_ShowTxt(50, "b") +
           TKQGoRecdUtils::crtMsgBts_GoStone(100, 4, 4, 2) + TKQGoRecdUtils::crtMsgBts_ShowTxt(300, "c");
}

struct Player
{
    View view;
    StandInDevices dev;
    TKQLessonPlayback play{&view, kqlesson::Codec::get().dec, &dev};
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            play.Action_Play();
    }
};

TEST(LessonPlay, TicksApplyMessagesAtTheirTime)
{
    Player p;
    ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(38 * 3000, '\x01'))));
    // the initial state at once, and never again by the ticks
    ASSERT_EQ(p.view.board.size(), 1);
    EXPECT_EQ(p.view.board[0].second, 100);
    EXPECT_TRUE(p.play.timerActive());
    EXPECT_EQ(p.dev.played.size(), 3000 * 320);
    p.ticks(1); // tick 0
    EXPECT_EQ(p.view.board.size(), 2);
    p.ticks(50); // to tick 50: both texts in file order
    EXPECT_EQ(p.view.text, QStringList({"a", "b"}));
    p.ticks(251);
    EXPECT_EQ(p.view.text, QStringList({"a", "b", "c"}));
    EXPECT_EQ(p.view.nowSec, 30);
    EXPECT_EQ(p.view.progress, 50);
    // the messages ran out at second 30; the clock runs on to 60, then stops
    EXPECT_TRUE(p.play.timerActive());
    p.ticks(298);
    EXPECT_TRUE(p.play.timerActive());
    p.ticks(1);
    EXPECT_EQ(p.view.nowSec, 60);
    EXPECT_EQ(p.view.progress, 100);
    EXPECT_FALSE(p.play.timerActive());
}

TEST(LessonPlay, SeekBackwardsEmptiesTheTextAndReplaysUpToTheTarget)
{
    Player p;
    ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(38 * 3000, '\x01'))));
    p.ticks(320);
    ASSERT_EQ(p.view.text.size(), 3);
    const int resets = p.view.diagramResets;
    p.play.Rec_DoJump(10);                           // second 6, tick 60
    EXPECT_EQ(p.view.text, QStringList({"a", "b"})); // no line doubled
    EXPECT_EQ(p.view.board.size(), 4);               // initial state, stone, two texts
    EXPECT_EQ(p.view.diagramResets, resets + 1);
    EXPECT_TRUE(p.view.visible);
    EXPECT_EQ(p.play.tm_idx, 60);
    EXPECT_TRUE(p.play.timerActive());
    // forwards: only what lies between
    p.play.Rec_DoJump(50);
    EXPECT_EQ(p.view.text, QStringList({"a", "b", "c"}));
    EXPECT_EQ(p.view.board.size(), 6);
    // the next tick neither repeats nor loses a message
    p.ticks(1);
    EXPECT_EQ(p.view.board.size(), 6);
}

TEST(LessonPlay, SeekEndsAndStart)
{
    Player p;
    ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(38 * 3000, '\x01'))));
    p.ticks(120);
    for (qint32 pos : {99, 100}) {
        p.play.Rec_DoJump(pos);
        EXPECT_EQ(p.view.text.size(), 3) << pos;
        EXPECT_FALSE(p.play.timerActive()) << pos;
        EXPECT_EQ(p.play.lastSoundOffset(), -1) << pos;
    }
    p.play.Rec_DoJump(1); // back to the start
    EXPECT_EQ(p.play.tm_idx, -1);
    EXPECT_TRUE(p.view.text.isEmpty());
    EXPECT_EQ(p.view.board.size(), 1);
    EXPECT_EQ(p.play.lastSoundOffset(), 0);
    EXPECT_TRUE(p.play.timerActive());
}

TEST(LessonPlay, SoundOffsetOfASeekFollowsTheSeekUnit)
{
    struct Case
    {
        qint32 type;
        qint32 soundSize;
        qint32 pos;
        qint64 offset;
        qint64 playedBytes; // what reaches the device
    };
    const Case cases[] = {
        {1, 162500, 50, 81250, 81250 / 65 * 640}, // GSM: a multiple of 1625
        {3, 38 * 1000, 33, 12540, (38000 - 12540) / 38 * 320},
        {3, 38 * 1000 + 7, 50, 19038, (38007 - 19038) / 38 * 320}, // raised to the next multiple of 38
        {2, 320 * 100 + 100, 33, 10880, 32100 - 10880},            // PCM: raised to a multiple of 320
    };
    for (const Case& c : cases) {
        Player p;
        ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(c.soundSize, '\0'), c.type)));
        p.dev.played.clear();
        p.play.Rec_DoJump(c.pos);
        EXPECT_EQ(p.play.lastSoundOffset(), c.offset) << c.type << " " << c.pos;
        EXPECT_EQ(p.dev.played.size(), c.playedBytes) << c.type << " " << c.pos;
        EXPECT_TRUE(p.play.timerActive());
    }
}

TEST(LessonPlay, WithoutSoundEveryMidSeekKeepsTheBoardGoing)
{
    Player p;
    ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray())));
    p.play.Rec_DoJump(20); // second 12
    EXPECT_TRUE(p.play.timerActive());
    EXPECT_EQ(p.play.lastSoundOffset(), -1);
    p.ticks(200); // to second 32: the text at tick 300 comes
    EXPECT_EQ(p.view.text, QStringList({"a", "b", "c"}));
}

TEST(LessonPlay, PauseAndContinue)
{
    Player p;
    p.play.RecPlay_inChange(); // nothing loaded: nothing
    EXPECT_FALSE(p.play.timerActive());
    ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(380, '\x01'))));
    p.play.RecPlay_inChange();
    EXPECT_FALSE(p.play.timerActive());
    EXPECT_TRUE(p.play.player()->inpause);
    EXPECT_TRUE(p.dev.suspended);
    p.play.RecPlay_inChange();
    EXPECT_TRUE(p.play.timerActive());
    EXPECT_FALSE(p.dev.suspended);
    p.play.RecPlay_ChangeSpeed(2);
    EXPECT_EQ(p.play.player()->play_rate, 0x20000u);
}

TEST(LessonPlay, RefusedRecordsAndNoAudioDevice)
{
    const QByteArray msgs = lessonMessages();
    const QByteArray refused[] = {
        QByteArray("no zlib"),
        TKQGoRecdUtils::crt_ZerinRecData(2, {}, msgs, 10, 0), // a Chinese-chess lesson
        TKQGoRecdUtils::crt_CompsMsgData(QByteArray(1, '\x01') + QByteArray(4, '\0') + "ABCD" + QByteArray(4, '\0')),
    };
    for (const QByteArray& r : refused) {
        Player p;
        EXPECT_FALSE(p.play.Load_RecData(r));
        EXPECT_FALSE(p.play.timerActive());
        EXPECT_TRUE(p.view.board.isEmpty());
    }
    // valid but without messages
    Player empty;
    EXPECT_TRUE(empty.play.Load_RecData(TKQGoRecdUtils::crt_ZerinRecData(1, {}, {}, 10, 0)));
    EXPECT_EQ(empty.view.errors, QStringList({"rec data error"}));
    EXPECT_FALSE(empty.play.timerActive());
    empty.play.Rec_DoJump(50); // nothing loaded to seek in
    EXPECT_FALSE(empty.play.timerActive());

    // no audio device: the error is told at start, replay and seek; the board keeps the state reached
    Player silent;
    silent.dev.present = false;
    ASSERT_TRUE(silent.play.Load_RecData(goRecord(msgs, 60, QByteArray(380, '\x01'))));
    EXPECT_GE(silent.view.soundOffs, 1);
    EXPECT_EQ(silent.view.errors, QStringList({"rec data error"}));
    EXPECT_FALSE(silent.play.timerActive());
    silent.play.Rec_DoJump(50);
    EXPECT_EQ(silent.view.errors.size(), 2);
    EXPECT_FALSE(silent.play.timerActive());
    silent.play.RecPlay_RePlay();
    EXPECT_EQ(silent.view.errors.size(), 3);
    EXPECT_FALSE(silent.play.timerActive());
}

// A sound device that fails to open at the start, at a replay or at a seek leaves the board
// where it is: neither the pause button, nor a release of the progress thumb, nor a seek
// with no sound left to open runs the board on without its sound. A replay once the device
// is back plays again.
TEST(LessonPlay, AFailedSoundDeviceKeepsTheBoardWaiting)
{
    // 38 bytes of sound: a seek to the middle finds none left to open.
    const QByteArray rec = goRecord(lessonMessages(), 60, QByteArray(38, '\x01'));
    struct Case
    {
        const char* where;
        std::function<void(Player&)> fail;
    };
    const Case cases[] = {
        {"at the start",
         [&](Player& p) {
             p.dev.present = false;
             EXPECT_TRUE(p.play.Load_RecData(rec));
         }},
        {"at a replay",
         [&](Player& p) {
             ASSERT_TRUE(p.play.Load_RecData(rec));
             p.ticks(20);
             p.dev.present = false;
             p.play.RecPlay_RePlay();
         }},
        {"at a seek",
         [&](Player& p) {
             ASSERT_TRUE(p.play.Load_RecData(goRecord(lessonMessages(), 60, QByteArray(38 * 3000, '\x01'))));
             p.dev.present = false;
             p.play.Rec_DoJump(50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Player p;
        c.fail(p);
        EXPECT_EQ(p.view.errors, QStringList({"rec data error"}));
        EXPECT_TRUE(p.play.soundFailed());
        EXPECT_FALSE(p.play.playable());
        EXPECT_FALSE(p.play.timerActive());
        const qint32 at = p.play.tm_idx;
        p.play.RecPlay_inChange(); // the pause button
        EXPECT_FALSE(p.play.timerActive()) << "pause";
        p.play.resumeBoard(); // the thumb released where it was pressed
        EXPECT_FALSE(p.play.timerActive()) << "thumb released";
        EXPECT_EQ(p.play.tm_idx, at);
        // The device is back: a replay opens it and plays.
        p.dev.present = true;
        p.play.RecPlay_RePlay();
        EXPECT_FALSE(p.play.soundFailed());
        EXPECT_TRUE(p.play.playable());
        EXPECT_TRUE(p.play.timerActive());
    }
    // After a failed start a seek with no sound left to open does not start the board either.
    Player p;
    p.dev.present = false;
    ASSERT_TRUE(p.play.Load_RecData(rec));
    p.play.Rec_DoJump(50);
    EXPECT_FALSE(p.play.timerActive());
    EXPECT_EQ(p.view.errors.size(), 1) << "nothing was opened";
}

} // namespace
