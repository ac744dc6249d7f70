// The voice rules of the chess lesson rooms: what the teacher's and a pupil's room send,
// open, close and tell for each event of the microphone, the hands, the permissions and
// the receive channel, and the teacher's departure from a pupil's room.
#include "core/CKQGoUserInfo.h"
#include "roomkit/lesson/CKQChessLessonVoice.h"
#include "support/CKQStandInMainWindow.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// Reads the program's own language file, so the expected notices are built from its real texts. If
// it cannot be opened the text is empty.
QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The dictionary of a stand-in main window that lives for one test.
struct Lang
{
    TKQStandInMainWindow main{langText()};
    // Refers into main, so main must stay declared above it: members are initialised in the order
    // of their declaration.
    const TKQGOLangDic& L = main.LANG_DIC();
};

// Writes each effect as one line.
struct Out : IKQSclVoiceOut
{
    QStringList log;
    std::map<QString, TKQGoUserInfo> users;
    Out()
    {
        // The hall knows these three only. The tests use "zed" as a user it does not know. The
        // nickname is the id in capitals, so a notice with "ANN" shows that the nickname was
        // looked up.
        for (const char* id : {"tom", "ann", "bob"}) {
            TKQGoUserInfo u;
            u.user_id = id;
            u.user_nickname = QString(id).toUpper();
            users.emplace(id, u);
        }
    }
    void voiceSend(KQTrs trs, const QStringList& v) override
    {
        // The line holds the number of the request and its values, joined by spaces. The first
        // value in the expected lines is the room, 7.
        log << QString("send %1 %2").arg(int(trs)).arg(v.join(' '));
    }
    void voiceHello() override { log << "hello"; }
    void voicePlayback(bool open) override { log << (open ? "play open" : "play close"); }
    void voiceCapture(bool open) override { log << (open ? "capture open" : "capture close"); }
    void voiceNotice(const QString& text) override { log << "notice " + text; }
    const TKQGoUserInfo* voiceUser(const QString& usid) const override
    {
        auto it = users.find(usid);
        // Null means a user the hall does not know. The pointer leads into the map, so it is good
        // as long as the entry stays there.
        return it == users.end() ? nullptr : &it->second;
    }
    // Not logged, so the cases do not fix how often the user rows are refreshed.
    void voiceRows() override {}
};

// The requests as plain numbers, in the form in which the log writes them.
const int Mic = int(KQTrs::TSAct_SCL_MicUserSel), RtMic = int(KQTrs::TSAct_SCL_UsRtnMic),
          Dgm = int(KQTrs::TSAct_SCL_OnOffDgm), Hnd = int(KQTrs::TSAct_SCL_OnOffHnd),
          UsHnd = int(KQTrs::TSAct_SCL_UsDoHnd), Chg = int(KQTrs::TSAct_ChgSdTp);

// Puts the request number in place of %1 and so builds the log line expected for a send.
QString s(const char* fmt, int trs)
{
    return QString::fromLatin1(fmt).arg(trs);
}

// One event of a room and what it does.
struct Case
{
    const char* name;
    std::function<void(TKQChessLessonVoice&)> act;
    // The complete log in order: an effect too many or in another place fails the case as much as
    // a missing one.
    QStringList log;
    // May be empty when the log says everything; run tests for that before it calls.
    std::function<void(const TKQChessLessonVoice&)> check;
};

// Each case on a fresh room of room 7 that enter made, with voice on.
void run(bool teacher, const TKQGOLangDic& L, const std::function<void(TKQChessLessonVoice&)>& enter,
         const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Out out;
        TKQChessLessonVoice v(teacher, 7, L, out);
        enter(v);
        v.set_IsSound(true);
        // Entering and turning voice on have effects of their own. They are dropped here, so a
        // case lists only what its own act did.
        out.log.clear();
        c.act(v);
        EXPECT_EQ(out.log, c.log);
        if (c.check)
            c.check(v);
    }
}

} // namespace

TEST(ChessLessonVoice, TheTeachersRoom)
{
    Lang lang;
    const TKQGOLangDic& L = lang.L;
    const std::vector<Case> cases = {
        {"giving the microphone",
         [](auto& v) { v.give_Mic("ann"); },
         {s("send %1 7 ann", Mic), "hello"},
         [](auto& v) {
             // The holder changes at once, without waiting for the server's answer.
             EXPECT_EQ(v.mic, "ann");
             EXPECT_TRUE(v.takeBack_Enabled());
             EXPECT_FALSE(v.sends_Voice());
         }},
        {"the server then names that pupil: no second hello",
         [](auto& v) {
             // give_Mic has already sent the hello, so the server's confirmation adds only the
             // playback and the notice.
             v.give_Mic("ann");
             v.who_Mic("ann", 1);
         },
         {s("send %1 7 ann", Mic), "hello", "play open", "notice " + QString(L.SCM_PUNT1).replace("%1%", "ANN")},
         {}},
        {"the server names the teacher",
         [](auto& v) {
             // Nothing was given beforehand, so here the hello comes from who_Mic itself.
             v.who_Mic("ann", 1);
             v.who_Mic("tom", 3);
         },
         {"hello", "play open", "notice " + QString(L.SCM_PUNT1).replace("%1%", "ANN"), "notice " + L.SCM_PUNT10,
          "play close"},
         [](auto& v) { EXPECT_FALSE(v.takeBack_Enabled()); }},
        {"an unknown holder: no notice", [](auto& v) { v.who_Mic("zed", 1); }, {"hello", "play open"}, {}},
        {"the holder leaves: the microphone returns without a request",
         [](auto& v) {
             // The pupil is gone, so there is nobody to take the microphone from: the log has a
             // notice and the closed playback but no second send.
             v.give_Mic("ann");
             v.user_Left("ann");
         },
         {s("send %1 7 ann", Mic), "hello", "notice " + L.SCM_PUNT10, "play close"},
         [](auto& v) { EXPECT_EQ(v.mic, "tom"); }},
        {"hands forbidden, then again: one request",
         [](auto& v) {
             // The first call sends and drops the raised hand that ann had on entry. The second
             // finds the hands already forbidden and does nothing.
             v.permit_Hnd(false);
             v.permit_Hnd(false);
         },
         {s("send %1 7 0", Hnd)},
         [](auto& v) { EXPECT_TRUE(v.hands.isEmpty()); }},
        {"diagrams: the permission in force sends nothing",
         [](auto& v) {
             // Diagrams are allowed on entry, so allowing them changes nothing and only the second
             // call sends.
             v.permit_Dgm(true);
             v.permit_Dgm(false);
         },
         {s("send %1 7 0", Dgm)},
         {}},
        {"the server's permissions tell, send nothing",
         [](auto& v) {
             // The rc_ methods take in what the server reports. Sending it back would answer a
             // report with a request.
             v.rc_PermitDgm(false);
             v.rc_PermitHnd(true);
         },
         {"notice " + L.SCM_PUNT4, "notice " + L.SCM_PUNT7},
         {}},
        {"a channel while nobody speaks to the teacher: nothing",
         [](auto& v) { v.choose_Channel(false, false); },
         {},
         {}},
        {"the channel in use: nothing; the other: one request",
         [](auto& v) {
             // The room starts on UDP, so choosing it again does nothing. The second argument has
             // to be true for a change to be sent, as the case before shows with false.
             v.choose_Channel(true, true);
             v.choose_Channel(false, true);
         },
         {s("send %1 7 0", Chg)},
         [](auto& v) { EXPECT_FALSE(v.udp); }},
    };
    // Every case starts with tom as the teacher, hands and diagrams allowed and ann's hand raised.
    run(
        true, L, [](TKQChessLessonVoice& v) { v.enter_Teacher("tom", true, true, {"ann"}); }, cases);
}

TEST(ChessLessonVoice, TheTeacherSpeaksOnlyToPupilsAndGivesTheMicrophoneToRaisedHands)
{
    Lang lang;
    Out out;
    TKQChessLessonVoice v(true, 7, lang.L, out);
    v.enter_Teacher("tom", true, true, {"ann"});
    // Alone: the voice is coded (and recorded) but not sent.
    EXPECT_FALSE(v.sends_Voice());
    // The teacher holds the microphone from the start; having someone else in the room is the
    // other condition for sending.
    v.set_Others(true);
    EXPECT_TRUE(v.sends_Voice());
    // Without voice nobody gets the microphone; with it, a raised hand from the list only.
    EXPECT_FALSE(v.gives_Mic("ann", true));
    v.set_IsSound(true);
    // Voice is on, the second argument is true and ann's hand is up. Each check after this one
    // takes one of these conditions away.
    EXPECT_TRUE(v.gives_Mic("ann", true));
    EXPECT_FALSE(v.gives_Mic("ann", false));
    EXPECT_FALSE(v.gives_Mic("bob", true));
    // The teacher has no raised hand, so he cannot be chosen from the list either.
    EXPECT_FALSE(v.gives_Mic("tom", true));
    // The server reports bob's hand, and the answer for bob turns from false to true.
    v.rc_Hand("bob", true);
    EXPECT_TRUE(v.gives_Mic("bob", true));
    v.rc_Hand("zed", true); // unknown: ignored
    EXPECT_FALSE(v.hands.contains("zed"));
    // Forbidding hands drops them all at once, before the server answers.
    v.permit_Hnd(false);
    EXPECT_TRUE(v.hands.isEmpty());
    // gives_Mic is the question and give_Mic the act. The act does not look at the hands: bob's
    // was dropped just above, yet the teacher's voice stops.
    v.give_Mic("bob");
    EXPECT_FALSE(v.sends_Voice());
    v.set_Others(false);
    // The microphone is back with the teacher, but he is alone again, so still nothing is sent.
    v.give_Mic("tom");
    EXPECT_FALSE(v.sends_Voice());
}

TEST(ChessLessonVoice, APupilsRoom)
{
    Lang lang;
    const TKQGOLangDic& L = lang.L;
    const std::vector<Case> cases = {
        {"raising and lowering the hand",
         [](auto& v) {
             // Each call flips the hand and tells the server its new state: 1 for raised, then 0
             // for lowered.
             v.toggle_Hand();
             v.toggle_Hand();
         },
         {s("send %1 7 1", UsHnd), s("send %1 7 0", UsHnd)},
         [](auto& v) { EXPECT_FALSE(v.hand_Down()); }},
        {"hands forbidden: the hand stays down and nothing is sent",
         [](auto& v) {
             // The notice comes from the server's report. toggle_Hand then adds nothing to the
             // log, not even a refusal.
             v.rc_PermitHnd(false);
             v.toggle_Hand();
         },
         {"notice " + L.SCM_PUNT6},
         [](auto& v) { EXPECT_FALSE(v.hand_Enabled()); }},
        {"the microphone to the own user",
         [](auto& v) {
             // The raised hand has done its work: it goes down when the microphone arrives, and no
             // lowering is sent to the server.
             v.toggle_Hand();
             v.who_Mic("ann", 1);
         },
         {s("send %1 7 1", UsHnd), "capture close", "notice " + L.SCM_PUNT9, "capture open"},
         [](auto& v) {
             // who_Mic closes the capture first, whoever the new holder is, and opens it again
             // only for the own user. That is why the log shows close before open.
             EXPECT_TRUE(v.sends_Voice());
             EXPECT_TRUE(v.giveBack_Enabled());
             EXPECT_FALSE(v.hand_Enabled());
             EXPECT_FALSE(v.hand_Down());
         }},
        {"giving it back",
         [](auto& v) {
             // The first three log lines belong to who_Mic. give_Back then sends its request,
             // closes the capture and takes the teacher as the holder without waiting for an
             // answer.
             v.who_Mic("ann", 1);
             v.give_Back();
         },
         {"capture close", "notice " + L.SCM_PUNT9, "capture open", s("send %1 7", RtMic), "capture close"},
         [](auto& v) {
             EXPECT_EQ(v.mic, "tom");
             EXPECT_FALSE(v.sends_Voice());
         }},
        {"taken away by the server: the hello goes out again",
         [](auto& v) {
             // This time the capture is closed and not opened again, since the new holder is the
             // teacher.
             v.who_Mic("ann", 1);
             v.who_Mic("tom", 3);
         },
         {"capture close", "notice " + L.SCM_PUNT9, "capture open", "capture close", "hello", "notice " + L.SCM_PUNT3},
         {}},
        {"another pupil speaks",
         [](auto& v) { v.who_Mic("bob", 1); },
         {"capture close", "notice " + QString(L.SCM_PUNT1).replace("%1%", "BOB")},
         {}},
        {"leaving while speaking gives the microphone back",
         [](auto& v) {
             // The request to give the microphone back goes out before capture and playback are
             // closed.
             v.who_Mic("ann", 1);
             v.leave(true);
         },
         {"capture close", "notice " + L.SCM_PUNT9, "capture open", s("send %1 7", RtMic), "capture close",
          "play close"},
         {}},
        {"the receive channel: TCP, then UDP with a hello",
         [](auto& v) {
             // TCP opens the playback right after the request. UDP puts a hello between the two.
             v.choose_Channel(false, true);
             v.choose_Channel(true, true);
         },
         {s("send %1 7 0", Chg), "play open", s("send %1 7 1", Chg), "hello", "play open"},
         {}},
        {"the speaking pupil leaves: the teacher speaks again",
         [](auto& v) {
             // The room returns the microphone to the teacher by itself, and no request is sent.
             v.who_Mic("bob", 1);
             v.user_Left("bob");
         },
         {"capture close", "notice " + QString(L.SCM_PUNT1).replace("%1%", "BOB"), "capture close",
          "notice " + L.SCM_PUNT8},
         [](auto& v) { EXPECT_EQ(v.mic, "tom"); }},
        {"the teacher leaves: no owner, no voice, no hands, diagrams allowed",
         [](auto& v) {
             // The hand is raised first to show that the teacher's departure clears it. Its
             // lowering is not sent: the only send in the log is the raising.
             v.toggle_Hand();
             v.user_Left("tom");
         },
         {s("send %1 7 1", UsHnd), "capture close", "play close", "notice " + L.MSG_USRMOWNEREXIT, "capture close",
          "notice " + L.SCM_PUNT5},
         [](auto& v) {
             EXPECT_TRUE(v.owner.isEmpty());
             EXPECT_TRUE(v.mic.isEmpty());
             EXPECT_FALSE(v.sound);
             EXPECT_FALSE(v.working);
             EXPECT_TRUE(v.hands.isEmpty());
             EXPECT_FALSE(v.hand_Enabled());
             EXPECT_TRUE(v.pmDgm);
         }},
        {"a teacher who enters after leaving is nobody's owner",
         [](auto& v) {
             // user_Left has cleared the owner, so the same id coming back matches nobody and has
             // no effect. Only a teacher whose connection dropped can return as the owner.
             v.user_Left("tom");
             v.user_Entered("tom");
         },
         {"capture close", "play close", "notice " + L.MSG_USRMOWNEREXIT, "capture close", "notice " + L.SCM_PUNT5},
         [](auto& v) { EXPECT_TRUE(v.owner.isEmpty()); }},
    };
    // ann is the pupil; tom is given twice, as the owner and as the holder of the microphone.
    run(
        false, L, [](TKQChessLessonVoice& v) { v.enter_Pupil("ann", "tom", "tom", true, true, {}); }, cases);
}

TEST(ChessLessonVoice, APupilEntersWithoutALesson)
{
    Lang lang;
    Out out;
    TKQChessLessonVoice v(false, 7, lang.L, out);
    // The empty holder means that no lesson is going on. The owner is then dropped although "tom"
    // is passed.
    v.enter_Pupil("ann", "tom", "", false, true, {});
    // Turning voice on has no effect without a lesson: sound stays false.
    v.set_IsSound(true);
    EXPECT_TRUE(v.owner.isEmpty());
    EXPECT_FALSE(v.sound);
    EXPECT_FALSE(v.hand_Enabled());
    EXPECT_TRUE(v.pmDgm);
    // The log is not cleared in this test, so these two checks cover the entry as well.
    EXPECT_FALSE(out.log.contains("hello"));
    EXPECT_FALSE(out.log.contains("play open"));
}

namespace {

// The teacher label as the pupil's room shows it for tom of the stand-in hall.
QString tomLabel(const TKQGOLangDic& L, qint32 chesstype)
{
    // Chess type 2 takes the ICHS level and any other type the CCHS level, so the same teacher has
    // a different label in each game.
    const QString level =
        chesstype == 2 ? TKQGoUserInfo::getUserICHSLevelString(9) : TKQGoUserInfo::getUserCCHSLevelString(5);
    return L.CAP_SCLUSER + " :  TOM ( " + level + " )";
}

} // namespace

TEST(ChessLessonVoice, APupilsEntryLabelsTheTeacherOrWaitsForHim)
{
    Lang lang;
    const TKQGOLangDic& L = lang.L;
    // The name in this notice is the one passed to enter_Owner, because the hall has no user "zed"
    // to take a nickname from.
    const QString lost = QString(L.SCM_PUNT11).replace("%1%", "Zed");
    struct Entry
    {
        const char* name;
        qint32 chesstype;
        QString owner, mic;
        QString label;
        bool waiting;
        qint32 left;
    };
    const std::vector<Entry> entries = {
        {"a teacher the hall knows (Chinese chess)", 1, "tom", "tom", tomLabel(L, 1), false, 0},
        {"a teacher the hall knows (chess)", 2, "tom", "tom", tomLabel(L, 2), false, 0},
        {"no lesson: nobody teaches", 1, "tom", "", L.MSG_USRMOWNEREXIT, false, 0},
        {"a lesson whose teacher the hall does not know: his connection dropped", 1, "zed", "zed", lost, true, 45},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        Out out;
        // The two levels differ, so a label built from the wrong game's level would not match.
        out.users["tom"].us_cchs_level = 5;
        out.users["tom"].us_ichs_level = 9;
        // The last argument is the chess type. The tests that leave it out get the label of type
        // 1.
        TKQChessLessonVoice v(false, 7, L, out, e.chesstype);
        v.enter_Pupil("ann", e.owner, e.mic, true, true, {});
        // Must follow enter_Pupil, which sets the owner that this call labels. The 45 is used only
        // if the hall does not know him: then the wait starts at 45, otherwise it stays at 0.
        v.enter_Owner(e.owner == "zed" ? "Zed" : "TOM", 45);
        EXPECT_EQ(v.ownerLabel, e.label);
        EXPECT_EQ(v.waitShown, e.waiting);
        EXPECT_EQ(v.waitRunning, e.waiting);
        EXPECT_EQ(v.waitLeft, e.left);
        if (e.waiting) {
            EXPECT_TRUE(out.log.contains("notice " + lost));
            // The absent teacher keeps the microphone during the wait, and the pupil cannot raise
            // a hand.
            EXPECT_EQ(v.mic, "zed");
            EXPECT_FALSE(v.hand_Enabled());
        }
    }
}

TEST(ChessLessonVoice, APupilWaitsForATeacherWhoseConnectionDropped)
{
    Lang lang;
    const TKQGOLangDic& L = lang.L;
    const QString lost = QString(L.SCM_PUNT11).replace("%1%", "TOM");
    const std::vector<Case> cases = {
        {"the connection drops: the wait shows and runs, the teacher stays the owner",
         [](auto& v) { v.owner_Lost(30); },
         {"notice " + lost, "capture close"},
         [lost](auto& v) {
             EXPECT_EQ(v.ownerLabel, lost);
             EXPECT_TRUE(v.waitShown);
             EXPECT_TRUE(v.waitRunning);
             EXPECT_EQ(v.waitLeft, 30);
             // A dropped connection does not end the lesson: owner, holder and working stay as
             // they were, where user_Left would clear all three. Only the hand is blocked.
             EXPECT_EQ(v.owner, "tom");
             EXPECT_EQ(v.mic, "tom");
             EXPECT_TRUE(v.working);
             EXPECT_FALSE(v.hand_Enabled());
         }},
        {"it drops while the pupil speaks: the microphone goes back to the teacher",
         [](auto& v) {
             // The pupil loses the microphone without a request: the log has the closed capture
             // but no send.
             v.who_Mic("ann", 1);
             v.owner_Lost(30);
         },
         {"capture close", "notice " + L.SCM_PUNT9, "capture open", "notice " + lost, "capture close"},
         [](auto& v) {
             EXPECT_FALSE(v.giveBack_Enabled());
             EXPECT_FALSE(v.sends_Voice());
         }},
        {"the countdown goes down to 0 and stays shown",
         [](auto& v) {
             // A wait of 2 gives two ticks that return true, 2 to 1 and 1 to 0. After that
             // tick_Wait returns false, and further calls change nothing.
             v.owner_Lost(2);
             EXPECT_TRUE(v.tick_Wait());
             EXPECT_TRUE(v.tick_Wait());
             EXPECT_FALSE(v.tick_Wait());
             EXPECT_FALSE(v.tick_Wait());
         },
         {"notice " + lost, "capture close"},
         [](auto& v) {
             EXPECT_EQ(v.waitLeft, 0);
             // Shown and running are separate states: at 0 the countdown stops, but the wait stays
             // visible until the teacher returns or the lesson ends.
             EXPECT_TRUE(v.waitShown);
             EXPECT_FALSE(v.waitRunning);
         }},
        {"the teacher returns: hello, the wait ends, he speaks and is labelled again",
         [](auto& v) {
             v.owner_Lost(30);
             v.tick_Wait();
             // The owner was kept during the wait, so his id is recognised. The hello goes out
             // again and no notice is given.
             v.user_Entered("tom");
         },
         {"notice " + lost, "capture close", "hello"},
         [&L](auto& v) {
             EXPECT_FALSE(v.waitShown);
             EXPECT_FALSE(v.waitRunning);
             EXPECT_EQ(v.mic, "tom");
             EXPECT_TRUE(v.hand_Enabled());
             EXPECT_EQ(v.ownerLabel, tomLabel(L, 1));
         }},
        {"another user entering meanwhile is no return",
         [](auto& v) {
             // Only the owner's id ends the wait; bob's entry leaves the countdown running and
             // logs nothing.
             v.owner_Lost(30);
             v.user_Entered("bob");
         },
         {"notice " + lost, "capture close"},
         [](auto& v) { EXPECT_TRUE(v.waitRunning); }},
        {"the lesson ends during the wait: the countdown goes, nobody teaches",
         [](auto& v) {
             // The first two log lines come from the lost connection, the rest from user_Left,
             // which gives the same effects as without a wait and also resets the countdown.
             v.owner_Lost(30);
             v.user_Left("tom");
         },
         {"notice " + lost, "capture close", "capture close", "play close", "notice " + L.MSG_USRMOWNEREXIT,
          "capture close", "notice " + L.SCM_PUNT5},
         [&L](auto& v) {
             EXPECT_FALSE(v.waitShown);
             EXPECT_FALSE(v.waitRunning);
             EXPECT_EQ(v.waitLeft, 0);
             EXPECT_EQ(v.ownerLabel, L.MSG_USRMOWNEREXIT);
             EXPECT_FALSE(v.working);
         }},
    };
    run(
        false, L,
        [](TKQChessLessonVoice& v) {
            v.enter_Pupil("ann", "tom", "tom", true, true, {});
            // The hall knows tom, so this only labels him and starts no wait; the 60 has no effect
            // in these cases.
            v.enter_Owner("TOM", 60);
        },
        cases);
}
