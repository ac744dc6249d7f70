// The Go play room driven headless against a stand-in main window: the start, moves
// both ways, passes, take-backs, draws, resignation, loss on time, leaving, the
// heartbeat, a lost connection with its countdown and comeback, the record file, the
// user list and the chat input.
#include "test_chatright_cases.h"
#include "test_playroom_support.h"
#include "go/CKQGoSGFInfo.h"
#include "support/KQMarkupShown.h"
#include "support/KQHugeName.h"

#include <QApplication>
#include <QDirIterator>
#include <functional>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
// The room number as text, the form in which it stands as the first field of the sent messages
// checked below.
QString room31()
{
    return QStringLiteral("31");
}
} // namespace

// Each row starts a game and checks who is black, who moves first and what the labels show. The
// colour in the rule belongs to the local player, whether he owns the room or not. Black opens a
// game without handicap and white opens one with it: col 2 with yield 0 waits for the rival, while
// col 2 with yield 4 has the local turn at once.
TEST_F(PlayRoomFixture, StartTable)
{
    const struct
    {
        bool ownerLocal;
        qint32 col, yield;
        bool localBlack, localTurn;
        QString blackName, startText;
    } cases[] = {
        {true, 1, 0, true, true, "Me", "GAME_BLACK, GAME_READYGO"},
        {true, 2, 0, false, false, "Rival", "GAME_WHITE, GAME_READYOTHERGO"},
        {false, 1, 0, true, true, "Me", "GAME_BLACK, GAME_READYGO"},
        {false, 2, 0, false, false, "Rival", "GAME_WHITE, GAME_READYOTHERGO"},
        {true, 2, 4, false, true, "Rival", "GAME_WHITE, GAME_READYGO"},
        {false, 1, 3, true, false, "Me", "GAME_BLACK, GAME_READYOTHERGO"},
    };
    for (const auto& k : cases) {
        // A new room for each row, so that neither the clocks nor the texts of the game before can
        // satisfy the checks.
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        TKQGOGameRuleInfo r = rule(k.col);
        r.yield_count = k.yield;
        start(r, k.ownerLocal);
        const QString what = QStringLiteral("owner %1 col %2 yield %3").arg(k.ownerLocal).arg(k.col).arg(k.yield);
        EXPECT_EQ(room->manager().Now_Mod, 2) << what.toStdString();
        EXPECT_EQ(room->is_LocalBlack(), k.localBlack) << what.toStdString();
        EXPECT_EQ(room->manager().Game_Turn, k.localTurn) << what.toStdString();
        EXPECT_EQ(room->bk_nickname_show, k.blackName) << what.toStdString();
        EXPECT_TRUE(label("Label_BlackName").startsWith(k.blackName + " ( ")) << what.toStdString();
        EXPECT_TRUE(room->get_GameInfoText().contains(k.startText)) << what.toStdString();
        // The rule made by rule(col) alone gives 20 minutes of main time and then 3 periods of 30
        // seconds. The clock label therefore begins at 00:20:00 and the period count at 3.
        EXPECT_EQ(label("Label_LmtmInfo"), "main 20");
        EXPECT_EQ(label("Label_SctTmInfo"), "byo 30 x 3");
        EXPECT_EQ(label("Label_BlackTime"), "00:20:00");
        EXPECT_EQ(label("Label_WhiteSecCout"), "3");
        EXPECT_EQ(room->Now_QPNumID, 1);
        EXPECT_TRUE(room->Timer_Cal.isActive() && room->Timer_HeatBeat.isActive());
    }
}

// With an owner but no challenger, set_GameStart must refuse: no game runs, and the host is told
// "gmrsting 0".
TEST_F(PlayRoomFixture, StartNeedsBothPlayers)
{
    room->set_RMUserOwner(host.find("test_mainid"));
    room->set_Rule(rule(1));
    room->set_GameStart();
    EXPECT_FALSE(room->is_InGaming());
    EXPECT_TRUE(host.calls.contains("gmrsting 0"));
}

// One move out and one move in. The local move has to reach both the server and the main window
// and give the turn away; the opponent's move has to bring the turn and the buttons back.
TEST_F(PlayRoomFixture, MovesBothWays)
{
    start(rule(1));
    // The clock is set to an odd value first, so that the sent move can be seen to carry the
    // mover's own remaining time and periods, 1185 and 3, and not the 1200 of the start.
    room->clocks().set_Time(true, 1185, 3);
    localMove(3, 15);
    ASSERT_EQ(host.sentOf(1100).size(), 1);
    // The fields are the room, the colour, the column, the row, the seconds left and the periods
    // left.
    EXPECT_EQ(host.sentOf(1100)[0], (QStringList{room31(), "1", "3", "15", "1185", "3"}));
    ASSERT_EQ(main.posted.size(), 1);
    EXPECT_EQ(main.posted[0].kind, TKQStandInMainWindow::Posted::Stone);
    EXPECT_EQ(main.posted[0].x, 3);
    EXPECT_EQ(main.posted[0].y, 15);
    EXPECT_FALSE(room->manager().Game_Turn);
    EXPECT_FALSE(button("Btn_PassOne")->isEnabled()) << "not the local turn";

    // The opponent's move is played through three calls: the stone as it comes from the net, his
    // clock, and the stone as the room then plays it. His 1190 seconds are 19 minutes and 50
    // seconds, which is the time expected on white's label.
    room->net_GoStone(15, 3, 2);
    room->game_setTime(2, 1190, 3);
    room->game_goStone(15, 3, 2);
    EXPECT_TRUE(room->manager().Game_Turn);
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 2);
    EXPECT_EQ(label("Label_WhiteTime"), "00:19:50");
    EXPECT_TRUE(button("Btn_PassOne")->isEnabled());
    EXPECT_TRUE(button("Btn_ToLoss")->isEnabled());
}

// A stone on the edge has three neighbours, so black needs (0, 0), (2, 0) and (1, 1) to take the
// one at (1, 0). The count must go to the side that captured.
TEST_F(PlayRoomFixture, CapturesAreCounted)
{
    start(rule(1));
    // Black surrounds a white stone at (1, 0).
    localMove(0, 0);
    opponentMove(1, 0);
    localMove(2, 0);
    // White plays far away here, so that the stone at (1, 0) gains no liberty before black closes
    // the last one.
    opponentMove(10, 10);
    localMove(1, 1);
    EXPECT_EQ(label("Label_BlackEAT"), "1");
    EXPECT_EQ(label("Label_WhiteEat"), "0");
}

// The argument of game_to_GamePass tells whose pass it is: false for the local player, true for
// the opponent. Three rounds of passes by both sides do not end the game, and the opponent's three
// passes take nothing from the local limit of three.
TEST_F(PlayRoomFixture, PassLimitCountsOwnPassesOnly)
{
    start(rule(1));
    for (int i = 0; i < 3; ++i) {
        room->game_to_GamePass(false);
        room->game_to_GamePass(true);
    }
    const auto passes = host.sentOf(1101);
    ASSERT_EQ(passes.size(), 3);
    // A pass carries the room and the passer's clock: 20 minutes are 1200 seconds, with 3 periods
    // left. The first pass leaves 2 of the 3, which is the number looked for in the text below.
    EXPECT_EQ(passes[0], (QStringList{room31(), "1200", "3"}));
    EXPECT_EQ(room->sf_pass_count, 3);
    EXPECT_TRUE(room->get_GameInfoText().contains("passes left 2"));
    EXPECT_TRUE(room->get_GameInfoText().contains("GAME_MSG_PSCTRMZO"));
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_GOPASSONE"));
    EXPECT_FALSE(button("Btn_PassOne")->isEnabled());
    // The button is already off, so the method is called directly: the limit has to hold in the
    // method too. A refused pass sends nothing and must not give the turn away, or the two sides
    // would disagree on who is to move.
    room->game_to_GamePass(false);
    EXPECT_EQ(host.sentOf(1101).size(), 3) << "a pass beyond the limit is refused locally";
    EXPECT_TRUE(room->manager().Game_Turn);
}

// Asking for a take-back puts the game into mode 4 until the answer comes. A refusal returns to
// mode 2 with the stones and the count of 2 as they were; an agreement costs one take-back, so the
// count falls to 1.
TEST_F(PlayRoomFixture, TakeBack)
{
    start(rule(1));
    localMove(3, 3);
    opponentMove(15, 15);
    ASSERT_TRUE(button("Btn_Regret")->isEnabled());
    button("Btn_Regret")->click();
    EXPECT_EQ(room->manager().Now_Mod, 4);
    EXPECT_EQ(host.sentOf(1102), (QList<QStringList>{{room31()}}));
    room->game_setRegret(false);
    EXPECT_EQ(room->manager().Now_Mod, 2);
    EXPECT_EQ(room->Reg_Count, 2);
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 2);
    button("Btn_Regret")->click();
    room->game_setRegret(true);
    EXPECT_EQ(room->Reg_Count, 1);
    // Two stones go back, the opponent's reply and the own move before it, so the index falls from
    // 2 to 0 and the asker is to move again.
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 0);
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_GOREGRETNO"));
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_GOREGRETYES"));
}

// The other side of a take-back. The opponent asks after the local player has already replied, so
// an agreement removes both that reply and the opponent's stone: the index goes from 3 to 1.
TEST_F(PlayRoomFixture, OpponentAsksForATakeBack)
{
    // The answer 1 agrees and 2 refuses; the server gets them as "1" and "0".
    for (qint32 answer : {2, 1}) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        start(rule(1));
        localMove(3, 3);
        opponentMove(15, 15);
        localMove(4, 4);
        host.sent.clear();
        main.questionAnswer = answer;
        room->game_ShowRegret();
        EXPECT_EQ(main.messages, QStringList{"MSG_GOREGRET"});
        EXPECT_EQ(host.sentOf(1102), (QList<QStringList>{{room31(), answer == 1 ? "1" : "0"}}));
        EXPECT_EQ(room->manager().get_NowStoneIndex(), answer == 1 ? 1 : 3);
        EXPECT_EQ(room->Reg_Count, 2) << "the answerer's own take-backs are not used";
    }
}

// While the opponent's take-back or draw question is open the clocks wait, as they do on
// the asker's screen: both screens show the same times afterwards. The game goes on after
// the answer, except after an agreed draw.
TEST_F(PlayRoomFixture, TheClocksWaitWhileATakeBackOrADrawIsAnswered)
{
    const struct
    {
        const char* name;
        // A pointer to the method that opens the question, so that take-backs and draws run
        // through the same steps.
        void (TFramePlayGoRoom::*question)();
        qint32 answer;
        bool goesOn;
    } cases[] = {
        {"take-back agreed", &TFramePlayGoRoom::game_ShowRegret, 1, true},
        {"take-back refused", &TFramePlayGoRoom::game_ShowRegret, 2, true},
        {"draw refused", &TFramePlayGoRoom::game_ShowStandOff, 2, true},
        {"draw agreed", &TFramePlayGoRoom::game_ShowStandOff, 1, false},
    };
    for (const auto& c : cases) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        start(rule(1));
        localMove(3, 3);
        opponentMove(15, 15);
        localMove(4, 4);
        ASSERT_TRUE(room->Timer_Cal.isActive());
        main.questionAnswer = c.answer;
        // It starts as true so that the check below fails if the question is never asked and the
        // hook never runs.
        bool ticking = true;
        // The hook runs while the question is open, the one moment at which the stopped clock can
        // be seen: by the time the method returns, a game that goes on has its clock running
        // again.
        main.whileAsking = [&] { ticking = room->Timer_Cal.isActive(); };
        ((*room).*c.question)();
        // The hook holds a reference to a variable of this loop round, so it must be taken away
        // before the round ends.
        main.whileAsking = nullptr;
        EXPECT_FALSE(ticking) << c.name;
        EXPECT_EQ(room->Timer_Cal.isActive(), c.goesOn) << c.name;
        if (c.goesOn) {
            EXPECT_EQ(room->manager().Now_Mod, 2) << c.name;
        }
    }
}

// A refused offer still counts, unlike a refused take-back. The chat counts the offers left from 3
// down to 2 and 1, and MSG_GMRMSTDOFFOVF tells that they are used up.
TEST_F(PlayRoomFixture, DrawOffersAreLimitedToThree)
{
    start(rule(1));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(button("Btn_StandOff")->isEnabled()) << i;
        button("Btn_StandOff")->click();
        EXPECT_EQ(room->manager().Now_Mod, 4);
        room->game_setStandOff(false);
        // A refusal leaves the button off until set_ButtonOpe works out the buttons anew. The call
        // by hand lets the next round offer again, and after the third offer it must leave the
        // button off.
        EXPECT_FALSE(button("Btn_StandOff")->isEnabled());
        room->set_ButtonOpe();
    }
    EXPECT_EQ(host.sentOf(1203).size(), 3);
    EXPECT_FALSE(button("Btn_StandOff")->isEnabled()) << "no fourth offer";
    const QString chat = room->chatText();
    EXPECT_TRUE(chat.contains("draws 3 left 2"));
    EXPECT_TRUE(chat.contains("draws 3 left 1"));
    EXPECT_TRUE(chat.contains("MSG_GMRMSTDOFFOVF"));
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_STDOFFNO"));
}

// No answer is set here: the test's main window agrees by itself, as the "1" sent to the server
// shows. An agreed draw sets mode -1, the mode of a finished game, and stops both the clock and
// the heartbeat.
TEST_F(PlayRoomFixture, DrawAcceptedEndsTheGame)
{
    start(rule(1));
    room->game_ShowStandOff();
    EXPECT_EQ(host.sentOf(1203), (QList<QStringList>{{room31(), "1"}}));
    EXPECT_EQ(room->manager().Now_Mod, -1);
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_GAMESTANDOFF"));
    EXPECT_TRUE(host.calls.contains("flash 7"));
    EXPECT_FALSE(room->Timer_Cal.isActive() || room->Timer_HeatBeat.isActive());
}

// The result text is told from black's side whoever resigns. A local white who gives up therefore
// reads MSG_BLACKMIDWIN, and so does a local black whose opponent gives up, there with
// MSG_OTHERSURREND in front.
TEST_F(PlayRoomFixture, Resignation)
{
    const struct
    {
        bool fromNet;
        qint32 col;
        QString text;
        QString flash;
    } cases[] = {
        {false, 1, "MSG_BLACKMIDLOSS", "flash 4"},
        {false, 2, "MSG_BLACKMIDWIN", "flash 5"},
        {true, 1, "MSG_OTHERSURREND MSG_BLACKMIDWIN", "flash 1"},
        {true, 2, "MSG_OTHERSURREND MSG_BLACKMIDLOSS", "flash 2"},
    };
    for (const auto& k : cases) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        // The calls are emptied for each row, so that the flash found at the end belongs to this
        // game.
        host.calls.clear();
        start(rule(k.col));
        if (k.fromNet) {
            room->game_to_Surrender(true);
        } else {
            button("Btn_ToLoss")->click();
            EXPECT_EQ(main.messages.value(0), "MSG_ACQSURRD");
        }
        // A resignation that came from the net must not be sent back to the server; one made with
        // the button goes out once, after the question is confirmed.
        EXPECT_EQ(host.sentOf(1201).size(), k.fromNet ? 0 : 1);
        EXPECT_EQ(room->manager().Now_Mod, -1);
        EXPECT_TRUE(room->get_GameInfoText().endsWith(k.text)) << k.text.toStdString();
        EXPECT_TRUE(host.calls.contains(k.flash)) << k.flash.toStdString();
    }
}

// The title shows the last game's result until the next game starts, not during it.
TEST_F(PlayRoomFixture, TitleForgetsTheLastResultWhenTheNextGameStarts)
{
    start(rule(1));
    button("Btn_ToLoss")->click();
    ASSERT_EQ(room->manager().Now_Mod, -1);
    EXPECT_TRUE(room->get_FrameTitleInfo().contains("MSG_BLACKMIDLOSS")) << room->get_FrameTitleInfo().toStdString();
    // The same room starts again, where the tables above make a new one for each row: what is
    // tested is the state that one game leaves to the next.
    room->set_GameStart();
    EXPECT_FALSE(room->get_FrameTitleInfo().contains("MSG_BLACKMIDLOSS")) << room->get_FrameTitleInfo().toStdString();
}

// The four numbers of rule are the local colour, the main minutes, the seconds of a period and the
// number of periods. With no main time and one period of 2 seconds, the first tick opens the
// period at 2, the next two bring it to 1 and 0, and the fourth finds nothing left.
TEST_F(PlayRoomFixture, OwnClockRunsOutOnTheLocalTurn)
{
    start(rule(1, 0, 2, 1));
    for (int i = 0; i < 3; ++i)
        room->do_ClockTick();
    // Zero on the label is not yet a loss. The loss goes to the server with the tick after it, so
    // the player has the whole of his last second.
    EXPECT_TRUE(host.sentOf(1202).isEmpty());
    EXPECT_EQ(label("Label_BlackTime"), "0");
    room->do_ClockTick();
    EXPECT_EQ(host.sentOf(1202), (QList<QStringList>{{room31()}}));
    EXPECT_EQ(room->manager().Now_Mod, -1);
    EXPECT_TRUE(room->get_GameInfoText().endsWith("MSG_BLACKTIMERLOSS"));
}

// One minute of main time and no periods: 60 ticks use it up and the 61st reports the loss. The
// period length of 30 seconds must not matter when there are no periods to spend.
TEST_F(PlayRoomFixture, WithoutPeriodsTheMainTimeIsAll)
{
    start(rule(1, 1, 30, 0));
    for (int i = 0; i < 60; ++i)
        room->do_ClockTick();
    EXPECT_TRUE(host.sentOf(1202).isEmpty());
    room->do_ClockTick();
    EXPECT_EQ(host.sentOf(1202).size(), 1);
}

// The local player is white, so black's clock is the one that runs. Ten ticks are far beyond the
// four that lose a game on the own clock, yet the room must neither report nor end anything until
// game_to_TimeFlow(true) brings the result.
TEST_F(PlayRoomFixture, OpponentsClockOnlyWaitsForTheServer)
{
    start(rule(2, 0, 2, 1));
    for (int i = 0; i < 10; ++i)
        room->do_ClockTick();
    EXPECT_TRUE(host.sentOf(1202).isEmpty());
    EXPECT_EQ(room->manager().Now_Mod, 2);
    room->game_to_TimeFlow(true);
    EXPECT_TRUE(room->get_GameInfoText().endsWith("MSG_BLACKTIMERLOSS")) << "local white won";
}

// The start of the periods is announced on entering them and not at each tick after that. The
// second game in the same room shows that the memory of the announcement is cleared when a game
// starts.
TEST_F(PlayRoomFixture, ByoYomiSoundsOncePerGameAndSide)
{
    room->set_StoneSoundAffect(true);
    const QByteArray& bgsct = goShowRes()->WAVEHANDLE_BGSCT;
    for (int game = 0; game < 2; ++game) {
        start(rule(1, 0, 10, 2));
        // Emptied after the start, so that what is heard comes from the ticks alone.
        host.waves.clear();
        for (int i = 0; i < 4; ++i)
            room->do_ClockTick();
        EXPECT_EQ(host.waves.count(bgsct), 1) << game;
        // The running game has to end before the next round can start another.
        room->game_to_Surrender(true);
    }
}

// With one period of 10 seconds, the first tick opens it and plays the start sound. The nine ticks
// after it find 9 down to 1 and play one number each.
TEST_F(PlayRoomFixture, TheLastPeriodIsCountedAloud)
{
    using R = TKQGoResourceMIX;
    // Pointers to the members of the sound resource, each with a short name, so that a failure
    // prints names and not raw sound data. The "ten" sound is in the table although it is not
    // expected, so that it would be recognised if it were played.
    const std::pair<QByteArray R::*, const char*> named[] = {
        {&R::WAVEHANDLE_BGSCT, "start"}, {&R::WAVEHANDLE_QZY, "ten"}, {&R::WAVEHANDLE_S9, "9"},
        {&R::WAVEHANDLE_S8, "8"},        {&R::WAVEHANDLE_S7, "7"},    {&R::WAVEHANDLE_S6, "6"},
        {&R::WAVEHANDLE_S5, "5"},        {&R::WAVEHANDLE_S4, "4"},    {&R::WAVEHANDLE_S3, "3"},
        {&R::WAVEHANDLE_S2, "2"},        {&R::WAVEHANDLE_S1, "1"}};
    room->set_StoneSoundAffect(true);
    start(rule(1, 0, 10, 1));
    host.waves.clear();
    for (int i = 0; i < 10; ++i)
        room->do_ClockTick();
    QStringList heard;
    for (const QByteArray& w : host.waves) {
        // A sound outside the table keeps this mark and breaks the comparison; it is not dropped
        // silently.
        QString name = QStringLiteral("?");
        // Empty sounds are passed over, since two that failed to load would compare equal and be
        // given a wrong name.
        for (const auto& [handle, n] : named)
            if (!w.isEmpty() && w == goShowRes()->*handle)
                name = QLatin1String(n);
        heard << name;
    }
    EXPECT_EQ(heard, (QStringList{"start", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

// The question asked on leaving depends on the stones played: 10 still bring the first text and 11
// the second. Refusing it changes nothing, so the same button can be pressed again; agreeing
// resigns first and then closes the room.
TEST_F(PlayRoomFixture, LeavingAsksByMovesAndResigns)
{
    const struct
    {
        int moves;
        QString question;
    } cases[] = {{10, "MSG_QTRMINGMINGFAIL  MSG_ACQSURE"}, {11, "MSG_QTRMINGMING  MSG_ACQSURE"}};
    for (const auto& k : cases) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        start(rule(1));
        // Black fills row 0 and white row 10, far enough apart that no stone is captured and the
        // number of moves is the number of stones.
        for (int i = 0; i < k.moves; ++i)
            if (i % 2 == 0)
                localMove(i, 0);
            else
                opponentMove(i, 10);
        // The moves have filled these lists too, and the checks below need them to show what the
        // leave button alone brings about.
        host.sent.clear();
        main.posted.clear();
        main.messages.clear();
        main.questionAnswer = 2;
        button("Btn_RExtRoom")->click();
        EXPECT_EQ(main.messages, QStringList{k.question});
        EXPECT_TRUE(host.sent.isEmpty() && main.posted.isEmpty());
        main.questionAnswer = 1;
        button("Btn_RExtRoom")->click();
        EXPECT_EQ(host.sentOf(1201).size(), 1);
        ASSERT_EQ(main.posted.size(), 1);
        EXPECT_EQ(main.posted[0].kind, TKQStandInMainWindow::Posted::CloseRoom);
        // The closing is only posted to the main window, which is asked to tell the server as
        // well.
        EXPECT_TRUE(main.posted[0].tellServer);
        EXPECT_TRUE(host.calls.contains("gmrsting 0"));
    }
}

// The first argument of set_Time is true for black, so false sets the clock of the local white
// player. The heartbeat must carry that one, 977 seconds and 2 periods, and not black's.
TEST_F(PlayRoomFixture, HeartbeatCarriesTheOwnClock)
{
    start(rule(2));
    room->clocks().set_Time(false, 977, 2);
    room->do_HeartBeat();
    EXPECT_EQ(main.messages, QStringList{"heartbeat 31 977 2"});
    main.messages.clear();
    // With this flag off a beat that still comes is ignored, whatever the timer does.
    room->is_HeatBeat = false;
    room->do_HeartBeat();
    EXPECT_TRUE(main.messages.isEmpty());
}

// The wait for an absent opponent is 5 minutes, told by one tick a second. While it lasts the game
// clock and the heartbeat stand still, the challenger's place is empty and no manager can be
// called.
TEST_F(PlayRoomFixture, DisconnectionCountdownRunsOutAndIsReported)
{
    start(rule(1));
    room->dotrs_SomeOneDisConnect("opp", "Rival");
    EXPECT_EQ(main.messages, QStringList{"Rival MSG_DISCONNECTSONE"});
    // The room is never shown in this test, so isVisible would be false for each of its widgets.
    // isVisibleTo asks whether the label would appear if the room did.
    EXPECT_TRUE(room->ShpLabel_DisCont->isVisibleTo(room.get()));
    EXPECT_EQ(room->ShpLabel_DisCont->text(), "05 : 00");
    EXPECT_FALSE(room->Timer_Cal.isActive() || room->Timer_HeatBeat.isActive());
    EXPECT_TRUE(room->manager().IS_INDISCONT);
    EXPECT_FALSE(room->can_CallManager());
    EXPECT_EQ(room->get_UserChallenger(), nullptr);
    for (int i = 0; i < 299; ++i)
        room->dotm_disconnect();
    // The label shows the value from before the tick takes one off: the first tick shows 05 : 00
    // again, the 299th 00 : 02 and the 300th 00 : 01. The claim goes out with the 300th tick, not
    // when a zero is shown.
    EXPECT_EQ(room->ShpLabel_DisCont->text(), "00 : 02");
    EXPECT_TRUE(host.sentOf(2150).isEmpty());
    room->dotm_disconnect();
    EXPECT_EQ(room->ShpLabel_DisCont->text(), "00 : 01");
    EXPECT_EQ(host.sentOf(2150), (QList<QStringList>{{room31()}}));
    EXPECT_FALSE(room->Timer_DisCt.isActive());
    EXPECT_FALSE(room->ShpLabel_DisCont->isVisibleTo(room.get()));
}

// The server's answer that its wait for the absent player is not over yet runs the
// countdown on for the seconds it names; the claim goes again at their end. A room whose
// game waits for nobody takes no such answer.
TEST_F(PlayRoomFixture, AnEarlyClaimIsMadeAgainWhenTheServersWaitIsOver)
{
    start(rule(1));
    room->dotm_DisconnectWaitLeft(4);
    EXPECT_FALSE(room->Timer_DisCt.isActive()) << "nobody is away";
    room->dotrs_SomeOneDisConnect("opp", "Rival");
    // The countdown has to switch its own timer off at the end, and this loop relies on it: if the
    // timer stayed active the test would not return.
    while (room->Timer_DisCt.isActive())
        room->dotm_disconnect();
    ASSERT_EQ(host.sentOf(2150).size(), 1);
    room->dotm_DisconnectWaitLeft(4);
    ASSERT_TRUE(room->Timer_DisCt.isActive());
    EXPECT_TRUE(room->ShpLabel_DisCont->isVisibleTo(room.get()));
    EXPECT_EQ(room->ShpLabel_DisCont->text(), "00 : 04");
    EXPECT_EQ(main.messages.size(), 1) << "the loss of the connection is told once";
    // Three ticks of the four named are silent and the fourth claims again, the same counting as
    // in the long wait.
    for (int i = 0; i < 3; ++i)
        room->dotm_disconnect();
    EXPECT_EQ(host.sentOf(2150).size(), 1);
    room->dotm_disconnect();
    EXPECT_EQ(host.sentOf(2150).size(), 2);
    EXPECT_FALSE(room->Timer_DisCt.isActive());
}

// The opponent returns one tick before the claim would go out. The clocks come with the message,
// black's first: 500 seconds are 00:08:20, and white has 2 periods left.
TEST_F(PlayRoomFixture, ComebackStopsTheCountdown)
{
    start(rule(1));
    room->dotrs_SomeOneDisConnect("opp", "Rival");
    for (int i = 0; i < 299; ++i)
        room->dotm_disconnect();
    main.messages.clear();
    room->dotm_ReContinueGameOther(500, 3, 640, 2, "test_mainid", "opp", "test_mainid");
    EXPECT_FALSE(room->Timer_DisCt.isActive());
    EXPECT_EQ(room->get_UserChallenger(), host.find("opp"));
    EXPECT_EQ(main.messages, QStringList{"Rival MSG_DISCTCOMBACK"});
    EXPECT_EQ(room->manager().Now_Mod, 2);
    EXPECT_FALSE(room->manager().IS_INDISCONT);
    EXPECT_TRUE(room->Timer_Cal.isActive() && room->Timer_HeatBeat.isActive());
    EXPECT_EQ(label("Label_BlackTime"), "00:08:20");
    EXPECT_EQ(label("Label_WhiteSecCout"), "2");
    // A tick that arrives after the comeback must not finish the old countdown, or the room would
    // claim a win over a player who is there.
    room->dotm_disconnect();
    EXPECT_TRUE(host.sentOf(2150).isEmpty());
}

// Nicknames with path parts must not steer where the record is written. Inside the record the name
// stays as it is, since there it is text and not a path.
TEST_F(PlayRoomFixture, RecordFileStaysInTheRecordsFolder)
{
    host.user("test_mainid", "../../Me", 12);
    host.user("opp", "a/b\\..", 14);
    start(rule(1));
    localMove(3, 3);
    opponentMove(15, 15);
    room->game_to_Surrender(true);
    QStringList files;
    // The whole test folder is searched, not just the records folder, so that a file written one
    // or two levels up is found and fails the check of its place.
    for (QDirIterator it(host.root.path(), {"*.sgf"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    EXPECT_TRUE(files[0].startsWith(host.records() + "/"));
    QFile f(files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sgf = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(sgf.contains("KM[3.75]"));
    EXPECT_TRUE(sgf.contains("PB[../../Me]"));
    // SGF writes a point as two letters counted from a, so column 3 and row 3 become dd.
    EXPECT_TRUE(sgf.contains(";B[dd]"));
}

// A lost connection in the middle of a game: the player's room saves the record as it
// stands, its result marked unfinished; a room without a running game saves nothing.
TEST_F(PlayRoomFixture, AGameCutOffByTheLostConnectionIsSavedUnfinished)
{
    // A lambda, because the folder is looked at twice: before a game, when it must be empty, and
    // after the cut.
    const auto records = [this] {
        QStringList files;
        for (QDirIterator it(host.root.path(), {"*.sgf"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files;
    };
    room->net_ConnectionLost();
    EXPECT_TRUE(records().isEmpty());
    start(rule(1));
    localMove(3, 3);
    opponentMove(15, 15);
    room->net_ConnectionLost();
    const QStringList files = records();
    ASSERT_EQ(files.size(), 1);
    TKQGoSGFInfo sgf;
    // The file is read back with the program's own SGF class, so the check covers a record that
    // can be opened again and not just one that exists.
    ASSERT_GT(sgf.loadFromFile(files[0]), 0);
    EXPECT_EQ(sgf.stone_id.size(), 2);
    EXPECT_EQ(sgf.game_result, main.LANG_DIC().ERR_GMCUTOFF);
    EXPECT_FALSE(room->Timer_Cal.isActive());
}

// Nicknames that hold markup are shown as the text they are.
TEST_F(PlayRoomFixture, HostileNamesStayText)
{
    const QString nick = QStringLiteral("<b>Bold</b><img src=x>");
    host.user("opp", nick, 14);
    start(rule(1));
    room->set_GmUsRmShowInfo("test_mainid", "opp", "Me", nick, 12, 14, true);
    // This shows that the name has reached the label at all. Without it a label left empty would
    // pass the check for markup too.
    EXPECT_TRUE(label("Label_WhiteName").contains(nick));
    EXPECT_EQ(KQMarkupShown(room.get()), QStringList());
}

// A watcher whose nickname is as long as a hostile server sends: his row shows it cut.
TEST_F(PlayRoomFixture, AHugeNicknameIsCutInTheUserList)
{
    host.user("w1", KQHugeName(), 3);
    room->add_user(host.find("w1"), false);
    // The row is looked up by the user's id, since the name column holds a cut text that cannot be
    // searched for the full nickname.
    const QList<QTreeWidgetItem*> rows =
        room->ListView_RoomUser->findItems(QStringLiteral("w1"), Qt::MatchExactly, 4); // the id column
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(KQShownCut(rows[0]->text(0)));
}

// The watcher enters first and still ends below the owner and the challenger. The header counts
// the rows, so it must follow each joining and leaving.
TEST_F(PlayRoomFixture, UserListKeepsThePlayersOnTop)
{
    host.user("w1", "Watcher", 3);
    room->add_user(host.find("w1"), false);
    room->add_Mainuser(host.find("opp"), host.find("test_mainid"));
    QTreeWidget* list = room->ListView_RoomUser;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Rival");
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Me");
    EXPECT_EQ(list->headerItem()->text(0), "USER_ROOMUSER(3)");
    // The heartbeat is started by hand so that its stop can be seen when the owner leaves. His
    // leaving also empties the owner's place and tells the host that no game is on.
    room->doGm_HeartBeat(true);
    room->del_user("opp");
    EXPECT_EQ(room->get_UserRoom(), nullptr);
    EXPECT_FALSE(room->Timer_HeatBeat.isActive());
    EXPECT_TRUE(host.calls.contains("gmrsting 0"));
    EXPECT_EQ(list->headerItem()->text(0), "USER_ROOMUSER(2)");
    // A null user, as an unsuccessful search for an id gives, adds no row.
    room->add_user(nullptr, false);
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

// The list is built by calls that come in a different order for each way into a room. Whatever the
// order, the rows must end as the players, the own row, then the other watchers, without a second
// row for a user who is named twice.
TEST_F(PlayRoomFixture, AWatchersOwnRowFollowsThePlayersHoweverHeEntered)
{
    host.user("p2", "Second", 11);
    host.user("w1", "Watcher", 3);
    using Entry = std::function<void(TFramePlayGoRoom&, const TKQFakePlayHost&)>;
    const struct
    {
        const char* what;
        Entry enter;
        QStringList order;
    } cases[] = {
        {"a running game, the room's users first",
         [](TFramePlayGoRoom& r, const TKQFakePlayHost& h) {
             // The second player comes into the list below the watcher. He moves up when
             // set_UserListGMOrder runs, after the players' names are known.
             r.add_userList({"opp", "w1", "p2"});
             r.add_user(h.find("opp"), false);
             r.add_user(h.find("p2"), false);
             r.add_user(h.own_UserInfo(), false);
             r.set_GmUsRmShowInfo("opp", "p2", "Rival", "Second", 14, 11, true);
             r.set_UserListGMOrder();
         },
         {"Rival", "Second", "Me", "Watcher"}},
        {"a running game, the players known before the room's users",
         [](TFramePlayGoRoom& r, const TKQFakePlayHost& h) {
             // Both players and the watcher are in the list before add_userList names them again,
             // so the one new row is the own one. It must be put under the players and not at the
             // end.
             r.add_Mainuser(h.find("opp"), h.find("p2"));
             r.add_user(h.find("w1"), false);
             r.add_userList({"opp", "p2", "test_mainid", "w1"});
         },
         {"Rival", "Second", "Me", "Watcher"}},
        {"a finished game",
         [](TFramePlayGoRoom& r, const TKQFakePlayHost& h) {
             r.add_userList({"opp", "w1"});
             r.add_user(h.own_UserInfo(), false);
         },
         {"Rival", "Me", "Watcher"}},
        {"a review, the own row first",
         [](TFramePlayGoRoom& r, const TKQFakePlayHost& h) {
             // The own row is there before the owner's, so the owner has to be placed above it. p2
             // is no player in this case and stays below the watcher who was named before him.
             r.USER_ROOM = h.find("opp");
             r.add_user(h.own_UserInfo(), false);
             r.add_userList({"opp", "w1", "p2"});
         },
         {"Rival", "Me", "Watcher", "Second"}},
    };
    for (const auto& k : cases) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::LookOn);
        k.enter(*room, host);
        QStringList order;
        for (int i = 0; i < room->ListView_RoomUser->topLevelItemCount(); ++i)
            order << room->ListView_RoomUser->topLevelItem(i)->text(0);
        EXPECT_EQ(order, k.order) << k.what;
    }
    // Later watchers join at the bottom.
    host.user("w2", "Latecomer", 2);
    room->add_user(host.find("w2"), false);
    EXPECT_EQ(room->ListView_RoomUser->topLevelItem(4)->text(0), "Latecomer");
}

// A third of the spare width is added to a base of 112, and the division drops the remainder. At
// 735 by 600 one pixel is spare, which gives nothing; at 737 there are 3, which give one. A
// negative spare width leaves the base.
TEST_F(PlayRoomFixture, PlayersColumnGrowsWithTheSpareWidth)
{
    const struct
    {
        int w, h, width;
    } cases[] = {
        {800, 600, 134}, // (800 - 112 - 600 - 22) / 3 + 112
        {700, 600, 112}, {734, 600, 112}, {735, 600, 112}, {737, 600, 113}, {0, 0, 112}, {1400, 500, 367},
    };
    for (const auto& k : cases)
        EXPECT_EQ(TFramePlayGoRoom::players_ColumnWidth(k.w, k.h), k.width) << k.w << " x " << k.h;
    // The same rule is checked on a real window. It has to be shown and its events handled first,
    // since the layout is worked out then.
    room->resize(1280, 720);
    room->show();
    QApplication::processEvents();
    QWidget* column = room->findChild<QWidget*>("Panel_GMUsBase");
    // The sizes are taken from the column's parent and not from the 1280 by 720 asked for, which
    // the window need not give to that widget in full.
    const QWidget* top = column->parentWidget();
    EXPECT_EQ(column->width(), TFramePlayGoRoom::players_ColumnWidth(top->width(), top->height()));
}

// Return sends a line through the host. A refused line must not get there: the reason appears in
// the chat instead, and the input is emptied all the same.
TEST_F(PlayRoomFixture, ChatInput)
{
    QLineEdit* edit = room->Edit_Chat;
    edit->setText("hello");
    QTest::keyClick(edit, Qt::Key_Return);
    edit->setText("rude words");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList{"chat 31 hello"});
    EXPECT_TRUE(room->chatText().contains("be civil"));
    EXPECT_TRUE(edit->text().isEmpty());
    room->set_CanChat(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(room->chatText().contains("MSG_FORBIDMSG_SHOW"));
}

// A room that allows chatting from the start says nothing about it, since nothing has changed for
// the user. A ban is told, as often as the entry asks, and it disables the input.
TEST_F(PlayRoomFixture, ChatRightIsToldOnlyWhenItChanges)
{
    for (const TKQChatRightEntry& k : kChatRightEntries) {
        host.canChatAll = k.chatAll;
        host.chatForbiddenRooms = k.roomForbidden ? QList<qint32>{Room} : QList<qint32>{};
        // A watcher's room is made, then gets its number.
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::LookOn);
        room->set_RoomNum(Room);
        EXPECT_EQ(room->chatText().count("MSG_PERMITMSG_SHOW"), 0) << k.what;
        EXPECT_EQ(room->chatText().count("MSG_FORBIDMSG_SHOW"), k.forbidTips) << k.what;
        EXPECT_EQ(room->Edit_Chat->isEnabled(), k.forbidTips == 0) << k.what;
    }
    host.canChatAll = true;
    // The room of the last entry is used on. Forbidding must leave one tip in all, and the two
    // permissions after it bring one tip together, as the second changes nothing.
    room->set_CanChat(false);
    EXPECT_EQ(room->chatText().count("MSG_FORBIDMSG_SHOW"), 1) << "still forbidden";
    room->set_CanChat(true);
    room->set_CanChat(true);
    EXPECT_EQ(room->chatText().count("MSG_PERMITMSG_SHOW"), 1);
    EXPECT_TRUE(room->Edit_Chat->isEnabled());
}

// Neither the user himself nor an id the host does not know can become the challenger. Arranging a
// game sets mode 1, and cancelling it empties the challenger's place again.
TEST_F(PlayRoomFixture, ChallengerFromTheMenuAndCancel)
{
    EXPECT_FALSE(room->set_UserChallangeInRoom("test_mainid"));
    EXPECT_FALSE(room->set_UserChallangeInRoom("nobody"));
    EXPECT_TRUE(room->set_UserChallangeInRoom("opp"));
    room->set_GameArrange();
    EXPECT_EQ(room->manager().Now_Mod, 1);
    room->set_GameCancel();
    EXPECT_EQ(room->get_UserChallenger(), nullptr);
    EXPECT_TRUE(room->get_GameInfoText().endsWith("MSG_GAMEPLAYCANCEL"));
}

// The result number is told from black's side and not from the local player's: 1 gives black the
// win with either local colour, 2 gives him the loss and 3 is a draw.
TEST_F(PlayRoomFixture, JudgedByAManager)
{
    const struct
    {
        qint32 col, resid;
        QString text;
    } cases[] = {{1, 1, "MSG_NTMNGBLACKMIDWIN"},
                 {2, 1, "MSG_NTMNGBLACKMIDWIN"},
                 {2, 2, "MSG_NTMNGBLACKMIDLOSS"},
                 {1, 3, "MSG_NTMNGSTANDOFF"}};
    for (const auto& k : cases) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        start(rule(k.col));
        room->game_to_NtMngJudge(k.resid);
        EXPECT_TRUE(room->get_GameInfoText().endsWith(k.text)) << k.col << " " << k.resid;
    }
}

// The room is made through the factory and handled through its two interfaces. It gets no parent
// widget, so the unique_ptr is its one owner.
TEST_F(PlayRoomFixture, MakesAPlayRoomThatTheMainWindowCanDrive)
{
    std::unique_ptr<TKQGoFrameInterface> frame(KQMakeGoPlayRoom(nullptr, 44, KQRoomKind::LookOn));
    EXPECT_EQ(frame->get_RoomType(), KQRoomKind::LookOn);
    EXPECT_EQ(frame->get_RoomNum(), 44);
    ASSERT_NE(KQGoPlayRoomCtrl(frame.get()), nullptr);
    EXPECT_FALSE(KQGoPlayRoomCtrl(frame.get())->is_InGaming());
}

namespace {
// Parts that do nothing: the tests' parts override what they watch.
struct QuietParts : IKQGoPlayRoomParts
{
    void game_to_AppCalc(TFramePlayGoRoom&) override {}
    void game_ShowReqCalc(TFramePlayGoRoom&) override {}
    void game_setAppCalc(TFramePlayGoRoom&, bool) override {}
    void net_StoneMarkDead(TFramePlayGoRoom&, qint32, qint32, qint32) override {}
    void net_StoneMarkDBAlive(TFramePlayGoRoom&, qint32, qint32, qint32) override {}
    void game_to_AppCalcOver(TFramePlayGoRoom&) override {}
    void game_to_AppCancelCalc(TFramePlayGoRoom&) override {}
    void game_ShowCalcOver(TFramePlayGoRoom&) override {}
    void game_ShowCalcResult(TFramePlayGoRoom&, const QString&, const QString&) override {}
    void game_ShowAgreeCalc(TFramePlayGoRoom&) override {}
    void game_ShowCancelCalc(TFramePlayGoRoom&) override {}
    void show_CalcDetails(TFramePlayGoRoom&) override {}
    void game_DoCancelCalc(TFramePlayGoRoom&) override {}
    void game_Started(TFramePlayGoRoom&) override {}
    void net_LkOnGoStone(TFramePlayGoRoom&, qint32, qint32, qint32) override {}
    void net_LkOnPassOne(TFramePlayGoRoom&) override {}
    void net_LkOnRecGmNotValid(TFramePlayGoRoom&) override {}
    void dotm_LkOnGmTmOverflow(TFramePlayGoRoom&, const QString&) override {}
    void dotm_LkOnGmFail(TFramePlayGoRoom&) override {}
    void net_LkOnGMNTMngLoss(TFramePlayGoRoom&, qint32) override {}
    void set_LKIniInfo(TFramePlayGoRoom&, const TKQGOGameRuleInfo&, const QList<TKQGoStone>&,
                       const QStringList&) override
    {}
    void dotrs_RecQueryReGame(TFramePlayGoRoom&, qint32) override {}
    void dotrs_RecRspReGame(TFramePlayGoRoom&, bool) override {}
    void dotrs_RecReGm(TFramePlayGoRoom&) override {}
    void dotrs_RecReGm_LKON(TFramePlayGoRoom&, const QString&) override {}
    void set_ToDiscuss(TFramePlayGoRoom&, bool) override {}
    void set_IsCanDiscuss(TFramePlayGoRoom&, bool) override {}
    void set_DiscussButtons(TFramePlayGoRoom&) override {}
    bool is_Discussing(const TFramePlayGoRoom&) const override { return false; }
    void give_DiscussPower(TFramePlayGoRoom&, const QString&) override {}
    void review_Act(TFramePlayGoRoom&, ReviewAct) override {}
    void show_ToBetDlg(TFramePlayGoRoom&) override {}
    void show_BetInfoDlg(TFramePlayGoRoom&, const QString&, const QString&) override {}
};

// Keeps the calls as texts in the order they came, so that a test compares one list for both what
// was called and how often.
struct RecordingParts : QuietParts
{
    QStringList calls;
    void show_ToBetDlg(TFramePlayGoRoom&) override { calls << "to bet"; }
    void show_BetInfoDlg(TFramePlayGoRoom&, const QString& fst, const QString& sct) override
    {
        calls << "bet info " + fst + " " + sct;
    }
    void game_to_AppCalc(TFramePlayGoRoom&) override { calls << "count"; }
};
} // namespace

// The bars share a width of 149 and drop fractions: 30% of it is 44 and 70% is 104. An amount that
// is no number counts as 0, and a total of 0 must not be divided by: both shares then read 0% and
// each bar keeps 2 pixels.
TEST_F(PlayRoomFixture, BetsPanelShowsTheShares)
{
    const struct
    {
        QString all, fst;
        QString bk, wt;
        int bkWidth, wtWidth;
    } cases[] = {
        {"1000", "300", "30%", "70%", 44, 104},
        {"0", "0", "0%", "0%", 2, 2},
        {"junk", "5", "0%", "0%", 2, 2},
        {"7", "7", "100%", "0%", 149, 0},
    };
    for (const auto& k : cases) {
        room->BetInfo_NormChg(2, 1, k.fst, k.all);
        EXPECT_TRUE(room->Panel_Bet->isVisibleTo(room.get()));
        EXPECT_EQ(label("Label_BkBet"), k.bk) << k.all.toStdString();
        EXPECT_EQ(label("Label_WtBet"), k.wt) << k.all.toStdString();
        EXPECT_EQ(room->Shape_BkBet->width(), k.bkWidth) << k.all.toStdString();
        EXPECT_EQ(room->Shape_WtBet->width(), k.wtWidth) << k.all.toStdString();
    }
    EXPECT_TRUE(button("Btn_ToBet")->isEnabled()) << "a new room lets the user bet";
    // The user's own right to bet and the state given as the first number both have to allow it.
    // State 2 opens the button if the right is there, 3 keeps the panel but closes the button, and
    // 1 hides the panel.
    room->BetInfo_SetSelfCanBet(false);
    room->BetInfo_NormChg(2, 1, "1", "2");
    EXPECT_FALSE(button("Btn_ToBet")->isEnabled()) << "the user may no longer bet";
    room->BetInfo_SetSelfCanBet(true);
    room->BetInfo_NormChg(2, 1, "1", "2");
    EXPECT_TRUE(button("Btn_ToBet")->isEnabled());
    room->BetInfo_NormChg(3, 1, "1", "2");
    EXPECT_FALSE(button("Btn_ToBet")->isEnabled());
    room->BetInfo_NormChg(1, 1, "1", "2");
    EXPECT_FALSE(room->Panel_Bet->isVisibleTo(room.get()));
}

// Players may bet while the board has had 20 moves at most. The limit is tested at the click,
// because moves can be made after the button was enabled.
TEST_F(PlayRoomFixture, BettingClosesAfterTwentyMovesInAGame)
{
    RecordingParts parts;
    room->set_Parts(&parts);
    room->BetInfo_SetSelfCanBet(true);
    start(rule(1));
    for (int i = 0; i < 20; ++i)
        if (i % 2 == 0)
            localMove(i % 19, i / 19);
        else
            opponentMove(i % 19, 10 + i / 19);
    room->BetInfo_NormChg(2, 1, "0", "0");
    button("Btn_ToBet")->click();
    EXPECT_EQ(parts.calls, QStringList{"to bet"}) << "20 moves: still open";
    // The 21st move. The click now opens no dialog, tells the reason and switches the button off,
    // and the list of calls stays at one.
    localMove(5, 5);
    button("Btn_ToBet")->click();
    EXPECT_EQ(parts.calls.size(), 1);
    EXPECT_EQ(main.messages.last(), "BET_OVSTCTSERR");
    EXPECT_FALSE(button("Btn_ToBet")->isEnabled());
    room->BetInfo_RecClrInfo(2, 1, "40", "60", "100", "300");
    // The dialog gets the two amounts in the reverse of the order in which they came in, 60 before
    // 40.
    EXPECT_EQ(parts.calls.last(), "bet info 60 40");
    room->game_to_Surrender(true);
    EXPECT_FALSE(room->Panel_Bet->isVisibleTo(room.get())) << "the end of a game resets the bets";
}

// For a watched game the limit is 50 moves. The state of such a game is set by hand, and the
// stones are put straight into the manager with the colours in turn.
TEST_F(PlayRoomFixture, WatchersMayBetUpToFiftyMoves)
{
    RecordingParts parts;
    room->set_Parts(&parts);
    room->BetInfo_SetSelfCanBet(true);
    room->is_LkOnInGming_ = true;
    room->manager().Now_Mod = 20;
    for (int i = 0; i < 51; ++i) {
        room->manager().game_StepOne(i % 19, i / 19, i % 2 == 0 ? 1 : 2);
        room->BetInfo_NormChg(2, 1, "0", "0");
        button("Btn_ToBet")->click();
        // Each click up to the 50th move adds one call. At the 51st move the count has to stay at
        // 50.
        EXPECT_EQ(parts.calls.size(), i + 1 < 51 ? i + 1 : 50) << i + 1;
    }
}

// White is named before black, so the rival comes first although the local player owns the colour
// that opens. The result is put at the end when the game is over.
TEST_F(PlayRoomFixture, TitleNamesPlayersRuleAndResult)
{
    start(rule(1));
    const QString t = room->get_FrameTitleInfo();
    EXPECT_TRUE(t.startsWith("31USPOS_ROOMHD, CAP_CPGO_ABUSPOS_RMGM   ")) << t.toStdString();
    EXPECT_TRUE(t.contains("Rival ( ")) << t.toStdString();
    EXPECT_TRUE(t.contains("【CAP_WHITE】 VS  Me ( ")) << t.toStdString();
    EXPECT_TRUE(t.contains("FMT_GMFD   FMT_YD0   FMT_BKDB ")) << t.toStdString();
    room->game_to_Surrender(true);
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith("MSG_OTHERSURREND MSG_BLACKMIDWIN"));
}

// A player who returns gets the whole game in one call, and the room must rebuild from the record
// what it would have counted while playing: the turn, the passes, the stones and both clocks.
TEST_F(PlayRoomFixture, ComingBackIntoTheOwnGame)
{
    TKQGOGameRuleInfo r = rule(2);
    // The points (-1, -1) are passes. Of the five moves three are stones, and one pass belongs to
    // the local white player. The last move is black's, so white is to move.
    const QList<TKQGoStone> moves{{3, 3, 1, 0}, {15, 15, 2, 1}, {-1, -1, 1, 2}, {-1, -1, 2, 3}, {4, 4, 1, 4}};
    room->dotm_ReContinueGameSelf(300, 3, 200, 2, "test_mainid", false, "opp", 2, r, moves, {"opp", "test_mainid"});
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::Play);
    EXPECT_EQ(room->manager().Now_Mod, 2);
    EXPECT_EQ(room->get_UserRoom(), host.find("opp"));
    EXPECT_EQ(room->get_UserChallenger(), host.find("test_mainid"));
    EXPECT_EQ(room->bk_nickname_show, "Rival");
    EXPECT_TRUE(room->manager().Game_Turn);
    EXPECT_FALSE(room->manager().Is_BlackTurn);
    EXPECT_EQ(room->AppStdOff_Count, 2);
    EXPECT_EQ(room->sf_pass_count, 1) << "the own colour's passes in the record";
    EXPECT_EQ(room->manager().Logic_Board->get_NowBoardStones().size(), 3);
    EXPECT_EQ(label("Label_WhiteTime"), "00:03:20");
    EXPECT_EQ(label("Label_BlackTime"), "00:05:00");
    EXPECT_EQ(label("Label_BlackSecCout"), "3");
    EXPECT_TRUE(room->Panel_Bottom->isVisibleTo(room.get()));
    EXPECT_TRUE(room->Timer_Cal.isActive() && room->Timer_HeatBeat.isActive());
    EXPECT_TRUE(host.waves.isEmpty()) << "the moves so far are replayed without sound";
    // The draw count in this call is 0, so the 2 that remains shows that the call was dropped
    // before it changed anything.
    room->dotm_ReContinueGameSelf(300, 3, 200, 2, "test_mainid", false, "nobody", 0, r, {}, {});
    EXPECT_EQ(room->AppStdOff_Count, 2) << "an unknown opponent changes nothing";
}

// A diagram could help a player in a running game, so those that come during it are kept back and
// shown at its end. They are entered in the list at once or later, but after the game it holds
// them along with the one from before.
TEST_F(PlayRoomFixture, DiagramsPostedDuringTheGameShowAfterIt)
{
    auto dgm = [](const char* id, const char* note) {
        TKQZerinSmcDgm d;
        d.sdgm_id = id;
        d.sdgm_usid = "opp";
        d.sdgm_note = note;
        return d;
    };
    room->rec_UsScmDgm(dgm("d0", "before"));
    EXPECT_TRUE(room->chatText().contains("before"));
    start(rule(1));
    // Sent with the higher id first, so that the order of arrival and the order of the ids differ
    // and the check can tell them apart.
    room->rec_UsScmDgm(dgm("d2", "second"));
    room->rec_UsScmDgm(dgm("d1", "first"));
    EXPECT_FALSE(room->chatText().contains("second"));
    room->game_to_Surrender(true);
    const QString chat = room->chatText();
    ASSERT_TRUE(chat.contains("second") && chat.contains("first"));
    EXPECT_LT(chat.indexOf("second"), chat.indexOf("first")) << "in arrival order";
    EXPECT_EQ(room->List_ShowDgm.get_size(), 3);
    // The sender's nickname was left out of the diagram; the room looks it up by the user id.
    EXPECT_EQ(room->List_ShowDgm.get_SmcDgm("d1")->sdgm_usnick, "Rival");
}

// A posted diagram opens in the study window with its note.
TEST_F(PlayRoomFixture, APostedDiagramOpensWithItsNote)
{
    TKQZerinSmcDgm d;
    d.sdgm_id = "d7";
    d.sdgm_usid = "opp";
    d.sdgm_qpinfo = "(;SZ[19];B[pd])";
    d.sdgm_note = "look at the corner";
    room->rec_UsScmDgm(d);
    host.calls.clear();
    room->Show_UsScmDgmDlg("d7");
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_TRUE(host.calls[0].startsWith("diagram ")) << host.calls[0].toStdString();
    EXPECT_TRUE(host.calls[0].endsWith("(;SZ[19];B[pd]) look at the corner")) << host.calls[0].toStdString();
}

// The second column holds the wins, 3, 9 and 5. The nicknames equal the ids, so the first column
// can be read as the id.
TEST_F(PlayRoomFixture, SortingTheUserListByAColumn)
{
    const std::pair<const char*, int> watchers[] = {{"w1", 3}, {"w2", 9}, {"w3", 5}};
    for (const auto& [id, wins] : watchers)
        host.user(id, id).user_wins = wins;
    QTreeWidget* list = room->ListView_RoomUser;
    auto order = [list] {
        QStringList ids;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            ids << list->topLevelItem(i)->text(0);
        return ids;
    };
    room->add_user(host.find("w1"), false);
    room->add_user(host.find("w2"), false);
    // The header's signal is sent by hand in place of a mouse click. Two rows stay as they are,
    // and this click does not count as a first sort: the next one is still descending.
    emit list->header()->sectionClicked(2);
    EXPECT_EQ(order(), (QStringList{"w1", "w2"})) << "two rows are not sorted";
    room->add_user(host.find("w3"), false);
    emit list->header()->sectionClicked(2);
    EXPECT_EQ(order(), (QStringList{"w2", "w3", "w1"})) << "the first sort is descending";
    emit list->header()->sectionClicked(2);
    EXPECT_EQ(order(), (QStringList{"w1", "w3", "w2"}));
    room->add_user(host.find("test_mainid"), false);
    emit list->header()->sectionClicked(2);
    EXPECT_EQ(order().first(), "Me") << "the own row stays on top";
}

// The strip is hidden in a new room and opened by the start of a game. While it is hidden, the
// hint on the button offers to show it.
TEST_F(PlayRoomFixture, ToolStripShownAtTheStartAndToggled)
{
    EXPECT_FALSE(room->Panel_Bottom->isVisibleTo(room.get()));
    start(rule(1));
    EXPECT_TRUE(room->Panel_Bottom->isVisibleTo(room.get()));
    room->Btn_ShowTools->click();
    EXPECT_FALSE(room->Panel_Bottom->isVisibleTo(room.get()));
    EXPECT_EQ(room->Btn_ShowTools->toolTip(), "HINT_SHOWTOOLBAR");
    room->Btn_ShowTools->click();
    EXPECT_TRUE(room->Panel_Bottom->isVisibleTo(room.get()));
}

// The maker is kept by the class and not by a room, so it serves the rooms made after it is set.
// The room owns the parts it makes: "gone" is logged when the room dies.
TEST_F(PlayRoomFixture, PartsGivenToEveryNewRoom)
{
    struct Parts : QuietParts
    {
        QStringList* log;
        void net_LkOnGoStone(TFramePlayGoRoom& r, qint32 x, qint32 y, qint32 col) override
        {
            *log << QStringLiteral("stone %1 %2 %3 in %4").arg(x).arg(y).arg(col).arg(r.get_RoomNum());
        }
        void game_ShowReqCalc(TFramePlayGoRoom&) override { *log << "count asked"; }
        ~Parts() override { *log << "gone"; }
    };
    QStringList log;
    TFramePlayGoRoom::set_PartsMaker([&log](TFramePlayGoRoom&) {
        auto p = std::make_unique<Parts>();
        p->log = &log;
        return p;
    });
    {
        std::unique_ptr<TKQGoFrameInterface> watch(KQMakeGoPlayRoom(nullptr, 45, KQRoomKind::LookOn));
        IKQGoPlayRoomCtrl* ctrl = KQGoPlayRoomCtrl(watch.get());
        ctrl->net_GoStone(3, 4, 1);
        ctrl->game_ShowReqCalc();
    }
    // The maker holds a reference to the local log and would otherwise be called by the rooms of
    // later tests, after the log is gone.
    TFramePlayGoRoom::set_PartsMaker({});
    EXPECT_EQ(log, (QStringList{"stone 3 4 1 in 45", "count asked", "gone"}));
}

namespace {
// A host whose two lists say who is blocked and who is a friend.
struct MenuHost : TKQFakePlayHost
{
    QStringList blocked, friends;
    bool user_IsInPS(const QString& id) const override { return blocked.contains(id); }
    bool user_IsInFD(const QString& id) const override { return friends.contains(id); }
};
} // namespace

// Which items the user menu offers depends on the local player's role, on who is chosen and on the
// two lists. Each case builds its own host, main window and room, so this test does without the
// fixture.
TEST(PlayRoomMenus, UserMenuByRoleAndTarget)
{
    const QString mngType = "000010", normal = "000000";
    const struct
    {
        const char* what;
        bool localOwner, localMng;
        QString target, targetType;
        bool blocked, isFriend;
        // The names stand in the order of the two lists below, because the comparison counts the
        // order as well.
        QStringList enabled, shown;
    } cases[] = {
        {"owner on a watcher",
         true,
         false,
         "w1",
         normal,
         false,
         false,
         {"MenuUs_PlayApply", "MenuUs_Usinfo", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg", "MenuUs_TrsMoney",
          "MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"},
         {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"}},
        {"owner on the challenger",
         true,
         false,
         "opp",
         normal,
         false,
         true,
         {"MenuUs_Usinfo", "MenuUs_SdMsg", "MenuUs_TrsMoney", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"},
         {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"}},
        // The room items stay hidden (and so unusable) for anybody but the owner.
        {"challenger on a blocked watcher",
         false,
         false,
         "w1",
         normal,
         true,
         false,
         {"MenuUs_Usinfo", "MenuUs_TrsMoney"},
         {}},
        {"on oneself", false, false, "test_mainid", normal, false, false, {"MenuUs_Usinfo"}, {}},
        {"on a manager", true, false, "w1", mngType, false, false, {"MenuUs_SdMsg"}, {}},
        {"manager on a watcher",
         false,
         true,
         "w1",
         normal,
         false,
         false,
         {"MenuUs_Usinfo", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg"},
         {"MenuUsMNG_FT"}},
        {"an unknown target", true, false, "ghost", normal, false, false, {}, {}},
    };
    // MenuUs_UsDisOwner is in none of the expected lists, so it has to be disabled in each case.
    const QStringList items{"MenuUs_PlayApply", "MenuUs_Usinfo",    "MenuUs_UsAddFd", "MenuUs_UsSetPris",
                            "MenuUs_SdMsg",     "MenuUs_TrsMoney",  "MenuUs_TickOff", "MenuUs_ForbidMsg",
                            "MenuUs_PermitMsg", "MenuUs_UsDisOwner"};
    const QStringList hideable{"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg", "MenuUsMNG_FT"};
    for (const auto& k : cases) {
        TKQStandInMainWindow main{keyLangIni()};
        MenuHost host;
        host.user("test_mainid", "Me").user_typestr = k.localMng ? mngType : normal;
        host.user("opp", "Rival");
        TKQGoUserInfo& w = host.user("w1", "Watcher");
        // Apart from the type, w1 is given the same state in each case, so that the differences
        // come from the role, the target and the two lists.
        w.user_typestr = k.targetType;
        w.user_act = 1;
        w.is_invated = true;
        if (k.blocked)
            host.blocked << k.target;
        if (k.isFriend)
            host.friends << k.target;
        TFramePlayGoRoom room(nullptr, 31, KQRoomKind::Play);
        const TKQGoUserInfo* me = host.find("test_mainid");
        const TKQGoUserInfo* opp = host.find("opp");
        // The first argument is the owner and the second the challenger. A manager in the last but
        // one case thus sits in the challenger's place and does not have the owner's items.
        room.add_Mainuser(k.localOwner ? me : opp, k.localOwner ? opp : me);
        room.USID_SHOW = k.target;
        room.findChild<QPushButton*>("Btn_RMenu")->click(); // prepares the menus
        QStringList enabled, shown;
        auto* menu = room.findChild<QMenu*>("PopMenu_User");
        for (const QString& n : items)
            if (menu->findChild<QAction*>(n)->isEnabled())
                enabled << n;
        for (const QString& n : hideable)
            if (menu->findChild<QAction*>(n)->isVisible())
                shown << n;
        EXPECT_EQ(enabled, k.enabled) << k.what;
        EXPECT_EQ(shown, k.shown) << k.what;
        const bool callShown = room.findChild<QMenu*>("R_UsOptMenu")->findChild<QAction*>("Menu_CallMng")->isVisible();
        EXPECT_EQ(callShown, !k.localMng) << k.what;
    }
}

// A watching room runs the clocks to show them, but a loss on time and a claim over an absent
// player are for the players to report.
TEST_F(PlayRoomFixture, WatchRoomClocksAndCountdown)
{
    room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::LookOn);
    room->set_StoneSoundAffect(true);
    room->clocks().start(0, 10, 1);
    room->manager().Is_BlackTurn = false;
    room->Timer_Cal.start();
    // Without a watched game the tick stops the timer and leaves the clock alone. That is why the
    // three ticks after it show 8: the first opens the period at 10, then come 9 and 8.
    room->do_ClockTick();
    EXPECT_FALSE(room->Timer_Cal.isActive()) << "no watched game";
    room->LK_GMING = true;
    for (int i = 0; i < 3; ++i)
        room->do_ClockTick();
    EXPECT_EQ(label("Label_WhiteTime"), "8") << "the side to move counts";
    EXPECT_EQ(host.waves.count(goShowRes()->WAVEHANDLE_BGSCT), 1) << "watchers hear the clock";
    // Far past the end of the one period, where a player's room would have reported the loss.
    for (int i = 0; i < 20; ++i)
        room->do_ClockTick();
    EXPECT_TRUE(host.sentOf(1202).isEmpty()) << "a watcher never reports a loss on time";

    room->dotrs_SomeOneDisConnect("opp", "Rival");
    // A watcher reads of the lost connection in the game's text and is not interrupted by a
    // message box.
    EXPECT_TRUE(main.messages.isEmpty());
    EXPECT_TRUE(room->get_GameInfoText().endsWith("Rival MSG_DISCONNECTSONE"));
    for (int i = 0; i < 300; ++i)
        room->dotm_disconnect();
    EXPECT_FALSE(room->Timer_DisCt.isActive());
    EXPECT_TRUE(host.sent.isEmpty());
}

// With no main time and no periods, the first tick already loses the game, so one start and one
// tick give both sounds. The loss is reported with the sound off too.
TEST_F(PlayRoomFixture, GameStartAndOwnTimeLossSounds)
{
    for (bool sound : {true, false}) {
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        room->set_StoneSoundAffect(sound);
        // Emptied before the start and not after it, since the sound of the start is one of the
        // two expected.
        host.waves.clear();
        host.sent.clear();
        const TKQGoUserInfo* me = host.find("test_mainid");
        room->add_Mainuser(me, host.find("opp"));
        room->set_Rule(rule(1, 0, 1, 0));
        room->set_GameStart();
        room->do_ClockTick();
        ASSERT_EQ(host.sentOf(1202).size(), 1);
        const QList<QByteArray> expected =
            sound ? QList<QByteArray>{goShowRes()->WAVEHANDLE_GMBEGIN, goShowRes()->WAVEHANDLE_CSPF}
                  : QList<QByteArray>{};
        EXPECT_EQ(host.waves, expected) << sound;
    }
}
