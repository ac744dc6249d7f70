/*
 * Drives a contest room headless: a helper puts the room into a state by feeding it the messages a
 * server would send, then a case acts on it and checks the requests written to the port, the
 * board's shown moves, the clocks and the memo text. The room has to be opened first, since the
 * helpers for starting and receiving moves go straight to it; the running-game helper does its own
 * opening. Timer handlers are called by hand, so no case waits for real seconds. Host, services
 * and port outlive a reopened room, so what they collected carries over except the sent requests,
 * which opening clears.
 */
#pragma once
// The cases both chess games' contest game rooms pass alike (the room kit's contest room,
// roomkit/contest/CKQChessCntGmRoomOf.h), headless beside the stand-in main window, as a
// typed suite each game's room tests instantiate over its game T:
//   Room, Window (the full-screen window), Services (the stand-in services of
//   support/KQCntRoomStandIn.h with the study window's steps and the record), roomId, res();
//   quietGame() (legal moves that neither capture nor repeat) and quietMoves(n);
//   receive(room, usid, move, lefttime) (a move from the server), play(room, move) (the
//   local player's move by clicks), ownMoveTail (what the move message carries after the
//   squares), refused() (a move the rules refuse after the first two quiet moves);
//   MoveTrs, StdOffTrs, AgreeStdOffTrs, TimeOutTrs, SurrenderTrs (the game's messages).
// The entry snapshot, the countdown and the guess, moves with the delay, clocks,
// disconnection and return, draw offers, the study window at the end, leaving, the
// managers' judgement, the user list, chat, and the room inside its full-screen window.
// Each game's tests keep what its own rules and moves add on the fixture.
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQCntRoomStandIn.h"
#include "support/KQTestLang.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

// The room is built with the addresses of the port and the services, so it is declared after them:
// members are destroyed in reverse order and the room goes first. Moving it above them would leave
// it holding dead objects while it is torn down.
template <class T>
struct KQChessCntRoomCase : ::testing::Test
{
    using Room = typename T::Room;
    using Move = typename Room::Move;
    static constexpr qint32 kRoom = T::roomId;

    // The texts are their keys; the two draw-offer lines keep their place for the name.
    static QString keysAsTexts()
    {
        // With keys as texts a case can look for "MSG_GAMESTANDOFF" without depending on a
        // language. The appended " %1%" is where the name goes in, so Bob's offer is expected as
        // "MSG_APPSTDOFFUS Bob"; without it the name would have nowhere to appear.
        return kqTestLangIni([](const QString& key) -> std::optional<QString> {
            if (key == QLatin1String("MSG_APPSTDOFFUS") || key == QLatin1String("MSG_RSPSTDOFFUSNO"))
                return key + QStringLiteral(" %1%");
            return key;
        });
    }

    // Set up once per case, not once per room: posted closings, hall users, the blocked and friend
    // lists, the asked questions and the preset answer survive a second opening. A case that
    // counts any of them after reopening has to clear them itself.
    TKQStandInMainWindow host{keysAsTexts()};
    TKQGOSettingInfoDic settings;
    KQCntRoomPortStandIn port;
    typename T::Services svc;
    std::unique_ptr<Room> room;
    QStringList asked;
    int answer = 1;

    // Opens the room as the user named by me, whose nickname is set to the same id. The type
    // "000001" makes that user a manager; left empty, he is a player or a watcher depending on
    // whether the game names him. May be called repeatedly in one case to look at the same events
    // from another seat.
    void open(const QString& me, const QString& type = QString())
    {
        host.ownUserId = me;
        host.resources = T::res();
        settings.INFO_USER_IsOverFlash = true;
        host.settings = &settings;
        svc.addUser("ann", "Ann");
        svc.addUser("bob", "Bob");
        svc.addUser("zed", "Zed");
        svc.me = std::make_unique<TKQGoUserInfo>();
        svc.me->user_id = me;
        svc.me->user_nickname = me;
        svc.me->user_typestr = type;
        port.sent.clear();
        // The new room is constructed before the assignment destroys the old one, so on a
        // reopening two rooms with the same id exist for a moment.
        room = std::make_unique<Room>(kRoom, &port, &svc);
        room->resize(1100, 720);
        room->set_StoneSoundAffect(false);
        room->Mng_CntGm->playWave = [](const QByteArray&) {};
        // Stands in for the question box, which would block a headless run. The answer is read
        // when the question comes, so a case can set it to 0, act, set it to 1 and act again on
        // the same room.
        room->askYes = [this](const QString&, const QString& text, const QString&, const QString&) {
            asked << text;
            return answer;
        };
        room->guessAsk = [](bool) { return 1; };
        host.addRoom(room.get());
    }
    // Ann is user 1 and Bob user 2, with all three users present. A countdown of 0 leaves the game
    // not begun; a positive one shows the ready panel and already puts the room into the playing
    // state.
    void notBegun(qint32 countdown = 0)
    {
        room->dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, countdown, false,
                                false, {"ann", "bob", "zed"});
    }
    // Ann (user 1) moves first unless told otherwise.
    void start(const QString& first = "ann", qint32 step = 60)
    {
        // The entry message has to come before the start, as it is what tells the room who plays;
        // a start alone names just the first mover.
        notBegun();
        room->dts_RecZRCntGmStart("3~1~c1~1", first, false, 1200, step, 30, 3);
    }
    // The quiet game's moves from..to-1 from the server, Ann's and Bob's in turn.
    void received(int from, int to)
    {
        // The range is half open, so calls chain without overlap: 0 to 8, then 8 to 9. Each move
        // reports a different time left, 1000 less its index, which lets a case tell whose clock
        // was set: move 1 leaves 999.
        for (int i = from; i < to; ++i)
            T::receive(*room, i % 2 == 0 ? "ann" : "bob", T::quietGame()[i], 1000 - i);
    }
    // Counts the moves on display, which for a watcher of a running game is eight fewer than the
    // board has recorded; use the board's own count to check that a move was accepted.
    int shown() const { return int(room->Mng_CntGm->the_board.play_history.stone_movs.size()); }
    QString memo() const { return room->Memo_GmInfo->toPlainText(); }
    // Opens the room itself and enters a game in progress in which Bob, user 2, is the first
    // mover. The paired values differ between the users (700 and -1 seconds, counts of 1 and 2),
    // so a field read from the wrong place or given to the wrong player shows up.
    void enterRunning(qint32 moves, const QString& me = "zed", bool us1dis = false, bool us2dis = false)
    {
        open(me);
        room->dts_RecIniGmPlayRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400,
                                 /*us1isfst*/ false, us1dis, us2dis, /*us1lftm*/ 700, /*us2lftm*/ -1,
                                 /*us1dsct*/ 1, /*us2dsct*/ 2, /*us1apstct*/ 1, /*us2apstct*/ 2, 0, /*gmstus*/ 3, -1,
                                 QString(), false, 1200, 60, 30, 3, T::quietMoves(moves), {"ann", "bob", "zed"});
    }
    // Lines are joined by line breaks, so two breaks mean three lines. An empty pane is handled
    // apart, or it would count as one line.
    static int lines(const TKQWebBSUtil* pane)
    {
        const QString h = pane->shownHtml();
        return h.isEmpty() ? 0 : int(h.count(QLatin1Char('\n'))) + 1;
    }

    // Ann's full-screen window of the room: every box it runs is recorded by class name
    // (a question with its answers' captions) and answered 1.
    struct FullScreen
    {
        // Hands the services a pointer to the window, which lives inside this object. The object
        // is destroyed before the fixture, so a case that uses it resets that pointer at its end.
        // The handler also captures this object's address, which is why it is held by pointer and
        // not moved about.
        explicit FullScreen(KQChessCntRoomCase& t) : dlg(kRoom, &t.port, &t.svc)
        {
            t.svc.dlg = &dlg;
            room = dlg.room();
            EXPECT_TRUE(room);
            room->Mng_CntGm->playWave = [](const QByteArray&) {};
            dlg.runBox = [this](QDialog& box) {
                EXPECT_EQ(box.parentWidget(), &dlg) << "owned by the window, so never behind it";
                EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
                boxes << QString::fromLatin1(box.metaObject()->className());
                // The cast also matches classes derived from the question dialog, so a
                // TDialogSysInfoQuery2 has its captions recorded while the guess box adds none.
                // That makes the list of answers shorter than the list of boxes.
                if (auto* q = qobject_cast<TDialogSysInfoQuery*>(&box))
                    answers << q->OKBtn_Caption + QStringLiteral(" / ") + q->CanCelBtn_Caption;
                return 1;
            };
        }
        typename T::Window dlg;
        Room* room = nullptr;
        QStringList boxes, answers;
    };
    // Used in place of the plain opening. The room belongs to the window here and the fixture's
    // own room pointer stays null, so the helpers that go through it (start, received, shown,
    // memo) must not be called; work on the returned object's room instead.
    std::unique_ptr<FullScreen> openFullScreen()
    {
        host.ownUserId = "ann";
        host.resources = T::res();
        svc.addUser("ann", "Ann");
        svc.addUser("bob", "Bob");
        svc.me = std::make_unique<TKQGoUserInfo>();
        svc.me->user_id = "ann";
        return std::make_unique<FullScreen>(*this);
    }
};

TYPED_TEST_SUITE_P(KQChessCntRoomCase);

// Checks two different orderings at once. Bob is user 2 yet moves first, so values sent per user
// have to be turned round before they land in fields kept per mover.
TYPED_TEST_P(KQChessCntRoomCase, TheEntrySnapshotIsReadElementByElement)
{
    // Bob (user 2) moves first; Ann is away.
    this->enterRunning(9, "bob", /*us1dis*/ true, /*us2dis*/ true);
    auto& room = this->room;
    EXPECT_EQ(room->Status_CntGm, TKQCntGmRoom::Playing);
    EXPECT_FALSE(room->User1_IsFst);
    EXPECT_EQ(room->is_SelfIsFirst(), 1);
    EXPECT_FALSE(room->RmTp_IsLkON) << "the player's layout";
    EXPECT_EQ(room->AppStdOff_Count, 2) << "user 2's draw offers";
    EXPECT_EQ(room->GM_RuleInfo.time_base, 1200);
    EXPECT_EQ(room->GM_RuleInfo.time_step, 60);
    EXPECT_EQ(room->GM_RuleInfo.time_sec, 30);
    // Clocks go by mover: user 2's -1 lands in the first clock, which is then in its seconds
    // period, and user 1's 700 in the second.
    EXPECT_EQ(room->Clocks.first.tm_remall, -1) << "the first mover is user 2";
    EXPECT_TRUE(room->Clocks.inSecFirst);
    EXPECT_EQ(room->Clocks.second.tm_remall, 700);
    // The disconnection fields go by user number, unlike the clocks: Fst is user 1, Ann, although
    // she moves second. Bob is reported away too, but he is the one entering, so his flag has to
    // be dropped while his count of 2 is kept.
    EXPECT_TRUE(room->IsGmUsDsNet_Fst);
    EXPECT_FALSE(room->IsGmUsDsNet_Sct) << "the local player is here";
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 2);
    EXPECT_EQ(this->shown(), 9);
    EXPECT_FALSE(room->Mng_CntGm->Is_GmFstTurn) << "an odd count: black to move";
    EXPECT_FALSE(room->Mng_CntGm->Game_Turn);
    EXPECT_TRUE(room->Mng_CntGm->Is_InDiscont);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_TRUE(this->memo().contains("【 Ann 】MSG_DISCONNECTSONE"));
    EXPECT_EQ(room->LstVw_UsList->topLevelItem(0)->data(0, Qt::UserRole).toString(), "ann");
    EXPECT_EQ(room->LstVw_UsList->topLevelItem(1)->data(0, Qt::UserRole).toString(), "bob");
}

TYPED_TEST_P(KQChessCntRoomCase, AWatcherEntersEightPliesBehindAndCannotOfferADraw)
{
    this->enterRunning(20);
    auto& room = this->room;
    EXPECT_TRUE(room->RmTp_IsLkON);
    // The snapshot gives the players 1 and 2 offers, so this 3 comes from neither: it is the full
    // allowance, set as used up so that a watcher has no offer left.
    EXPECT_EQ(room->AppStdOff_Count, 3);
    EXPECT_EQ(this->shown(), 12);
    EXPECT_TRUE(room->Timer_Cal->isActive()) << "more than eight plies: the clock runs";
    EXPECT_TRUE(room->Btn_goPres->isEnabled());
    // With 21 moves recorded the limit moves on to 21 - 8 = 13.
    this->received(20, 21);
    EXPECT_EQ(this->shown(), 13);
}

TYPED_TEST_P(KQChessCntRoomCase, AFinishedGameShowsEverythingWithTheResult)
{
    this->open("zed");
    auto& room = this->room;
    // State 4 with winner 3 is a finished draw. A watcher of 14 moves in a running game would see
    // 6; here the delay no longer applies.
    room->dts_RecIniGmPlayRm(this->kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, true, false,
                             false, 0, 0, 0, 0, 0, 0, 0, /*gmstus*/ 4, /*winner*/ 3, QString(), false, 1200, 60, 30, 3,
                             TypeParam::quietMoves(14), {"ann", "bob"});
    EXPECT_EQ(room->Status_CntGm, TKQCntGmRoom::Over);
    EXPECT_EQ(this->shown(), 14);
    EXPECT_EQ(room->GmOverRst_ShowStr, "MSG_GAMESTANDOFF");
    EXPECT_TRUE(this->memo().endsWith("MSG_GAMESTANDOFF"));
    EXPECT_FALSE(room->SpTm_Fst_AllTm->S_Enabled() || room->SpTm_Sct_AllTm->S_Enabled());
    EXPECT_FALSE(room->Timer_Cal->isActive());
}

TYPED_TEST_P(KQChessCntRoomCase, CountdownGuessAndStart)
{
    this->open("ann");
    auto& room = this->room;
    this->notBegun(5);
    EXPECT_TRUE(room->Pnl_GmReady->isVisibleTo(room.get()));
    EXPECT_FALSE(room->Btn_RExtRoom->isEnabled()) << "a player cannot leave from the countdown on";
    EXPECT_EQ(room->Status_CntGm, TKQCntGmRoom::Playing);
    // Six ticks for a countdown of 5, one more than the count, after which the panel has to be
    // gone.
    for (int i = 0; i < 6; ++i)
        room->Timer_GmReadyTimer();
    EXPECT_FALSE(room->Pnl_GmReady->isVisibleTo(room.get()));
    // The guess is answered with 1 by the handler set at opening, and that is the last value of
    // the message.
    room->showDlg_GuessStone(true);
    ASSERT_EQ(this->port.of(KQTrs::TSAct_ZRCtGmGusFst).size(), 1);
    EXPECT_EQ(this->port.of(KQTrs::TSAct_ZRCtGmGusFst)[0], (QStringList{QString::number(this->kRoom), "0", "1"}))
        << "the second option";
    room->dts_RecZRCntGmStart("3~1~c1~1", "bob", false, 1200, 60, 30, 3);
    EXPECT_EQ(room->Now_QPNumID, 1);
    EXPECT_EQ(room->is_SelfIsFirst(), 2);
    EXPECT_FALSE(TestFixture::Room::Game::firstDown(*room->Mng_CntGm)) << "the first colour is Bob's, above";
    EXPECT_TRUE(this->memo().contains("GAME_READYOTHERGO"));
    EXPECT_TRUE(this->memo().contains("  GAME_NOTPMTREGRET"));
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Label_LmtmInfo->text(), "GAME_LMTMCAP");
    // A room opened with no countdown shows no panel.
    this->open("zed");
    this->notBegun(0);
    EXPECT_FALSE(this->room->Pnl_GmReady->isVisibleTo(this->room.get()));
    EXPECT_EQ(this->room->Status_CntGm, TKQCntGmRoom::NotBegun);
}

TYPED_TEST_P(KQChessCntRoomCase, MovesBothWaysWithTheClocks)
{
    // Seen from Ann's side, with Ann moving first. The 1200 expected in her move message is the
    // whole base time, as no clock tick has been run yet.
    this->open("ann");
    this->start();
    auto& room = this->room;
    auto& port = this->port;
    EXPECT_TRUE(room->Mng_CntGm->Game_Turn);
    const auto& m0 = TypeParam::quietGame()[0];
    TypeParam::play(*room, m0);
    ASSERT_EQ(port.of(TypeParam::MoveTrs).size(), 1);
    const auto n = [](qint32 v) { return QString::number(v); };
    EXPECT_EQ(port.of(TypeParam::MoveTrs)[0], QStringList({n(this->kRoom), "1200", n(m0.src_pos.x()), n(m0.src_pos.y()),
                                                           n(m0.dst_pos.x()), n(m0.dst_pos.y())}) +
                                                  TypeParam::ownMoveTail());
    // The server's echo resets only the own clock; the board is not touched.
    TypeParam::receive(*room, "ann", m0, 1190);
    EXPECT_EQ(room->Clocks.first.tm_remall, 1190);
    EXPECT_EQ(this->shown(), 1);
    // Bob's reply is move 1, so his clock is set to 1000 - 1 = 999 while Ann's keeps 1190.
    this->received(1, 2);
    EXPECT_EQ(this->shown(), 2);
    EXPECT_EQ(room->Clocks.second.tm_remall, 999);
    EXPECT_TRUE(room->Btn_ToStdOff->isEnabled());
    // A refused move is dropped: no record, no turn.
    TypeParam::receive(*room, "bob", TypeParam::refused(), 900);
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 2);
    // One second of the first mover's clock.
    room->Timer_CalTimer();
    // Two moves are on the record, the refused one not counting, so the tick falls to Ann: her
    // step time goes from 60 to 59.
    EXPECT_EQ(room->Clocks.first.tm_remstep, 59);
    // The step time running out is the own loss on time.
    room->Clocks.first.tm_remstep = -1;
    room->Timer_CalTimer();
    EXPECT_EQ(port.of(TypeParam::TimeOutTrs).size(), 1);
    EXPECT_EQ(room->Mng_CntGm->Mng_Mode, TKQCntGmBoard::ModePause);
}

TYPED_TEST_P(KQChessCntRoomCase, AWatchersClockRunsOnlyWhenMovesShowAndTheHeartbeatIsThePlayersOwn)
{
    this->open("zed");
    this->start();
    EXPECT_FALSE(this->room->Timer_Cal->isActive());
    EXPECT_FALSE(this->room->Timer_HeatBeat->isActive());
    // The boundary of the delay: with 8 moves nothing is visible and a running clock would tell
    // the watcher that play goes on unseen, with the ninth one move shows and the clock starts.
    this->received(0, 8);
    EXPECT_EQ(this->shown(), 0);
    EXPECT_FALSE(this->room->Timer_Cal->isActive());
    this->received(8, 9);
    EXPECT_EQ(this->shown(), 1);
    EXPECT_TRUE(this->room->Timer_Cal->isActive());
    // A manager follows live.
    this->open("mng", "000001");
    ASSERT_TRUE(this->room->is_SelfMng());
    this->start();
    EXPECT_TRUE(this->room->Timer_Cal->isActive());
    this->received(0, 3);
    EXPECT_EQ(this->shown(), 3);
}

TYPED_TEST_P(KQChessCntRoomCase, DrawOffersAreLimitedAndAnswered)
{
    auto& port = this->port;
    this->open("ann");
    this->start();
    // Each offer is refused by Bob before the next, since an open offer holds the board in pause.
    // The text about the used-up allowance is in the memo after the third round, before a fourth
    // is tried.
    for (int i = 0; i < 3; ++i) {
        this->room->dts_SndStdOff();
        this->room->dts_RecRspStdOff("bob", false);
    }
    EXPECT_EQ(port.of(TypeParam::StdOffTrs).size(), 3);
    EXPECT_TRUE(this->memo().contains("MSG_GMRMSTDOFFOVF"));
    this->room->dts_SndStdOff();
    EXPECT_EQ(port.of(TypeParam::StdOffTrs).size(), 3) << "the fourth is refused here";
    EXPECT_EQ(this->room->Mng_CntGm->Mng_Mode, TKQCntGmBoard::ModePlay) << "a refused offer resumes";
    // The rival's offer, agreed: paused until the end.
    this->room->dts_RecStdOff("bob");
    EXPECT_EQ(port.of(TypeParam::AgreeStdOffTrs).last(), (QStringList{QString::number(this->kRoom), "1"}));
    // Agreeing does not end the game here; the board waits in pause, because the result comes as a
    // separate message.
    EXPECT_EQ(this->room->Mng_CntGm->Mng_Mode, TKQCntGmBoard::ModePause);
    // A watcher reads it.
    this->open("zed");
    this->start();
    this->room->dts_RecStdOff("bob");
    this->room->dts_RecRspStdOff("ann", false);
    EXPECT_TRUE(this->memo().contains("MSG_APPSTDOFFUS Bob"));
    EXPECT_TRUE(this->memo().contains("MSG_RSPSTDOFFUSNO Ann"));
    EXPECT_TRUE(port.of(TypeParam::AgreeStdOffTrs).isEmpty());
}

TYPED_TEST_P(KQChessCntRoomCase, AnAnswerGivenAfterTheEndIsNotSent)
{
    this->open("ann");
    this->start();
    // The game ends while the question is still open, as can happen when messages arrive under a
    // modal box, and then yes is answered. The room has to look at the game's state again after
    // the question returns, or it would agree to a draw in a finished game.
    this->room->askYes = [this](const QString&, const QString&, const QString&, const QString&) {
        this->room->dts_GameOver(1, "RL+");
        return 1;
    };
    this->room->dts_RecStdOff("bob");
    EXPECT_TRUE(this->port.of(TypeParam::AgreeStdOffTrs).isEmpty());
}

TYPED_TEST_P(KQChessCntRoomCase, DisconnectionAndReturn)
{
    this->open("ann");
    this->start();
    // A reference to the pointer, not to the room, so after the second opening below it leads to
    // the new room. A plain pointer kept from here would dangle.
    auto& room = this->room;
    room->dts_SOneDisConnect("bob", "Bob");
    EXPECT_TRUE(room->IsGmUsDsNet_Sct);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_FALSE(room->Btn_ToLoss->isEnabled() && room->Btn_ToStdOff->isEnabled());
    EXPECT_TRUE(room->Mng_CntGm->Is_InDiscont);
    room->Timer_DisCtTimer();
    // One tick off an allowance of 300 seconds.
    EXPECT_EQ(room->time_discont, 299);
    // The return message brings both clocks, 1100 and 1150, and these replace what the room had
    // counted locally. The play clock and the disconnection clock exchange places: one stops as
    // the other starts.
    room->dts_GmUsComBack("bob", false, false, 1100, 1150, 0, 1, 0);
    EXPECT_TRUE(this->memo().contains("【 Bob 】MSG_DISCTCOMBACK"));
    EXPECT_FALSE(room->Timer_DisCt->isActive());
    EXPECT_TRUE(room->Timer_Cal->isActive());
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Clocks.first.tm_remall, 1100);
    EXPECT_EQ(room->Clocks.second.tm_remall, 1150);
    // A start that finds a player missing treats him as disconnected at once.
    this->open("ann");
    room->dts_RecIniGmNotRm(this->kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false,
                            false, {"ann"});
    // Opening adds Bob to the hall again, so he is removed after it and before the start, which is
    // when the room looks for its players.
    this->svc.hall.erase("bob");
    room->dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
    EXPECT_TRUE(room->IsGmUsDsNet_Sct);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
}

TYPED_TEST_P(KQChessCntRoomCase, AWatchersStudyWindowGetsTheUnseenMovesAtTheEnd)
{
    auto& svc = this->svc;
    this->open("zed");
    this->start();
    // Ten moves leave 10 - 8 = 2 shown when the study window is opened. The eleventh makes the
    // third visible and passes one step on; at the end the remaining 11 - 3 = 8 follow.
    this->received(0, 10);
    EXPECT_EQ(this->shown(), 2);
    this->room->crt_StudyWindow();
    ASSERT_TRUE(svc.studying);
    this->received(10, 11);
    EXPECT_EQ(svc.steps.size(), 1) << "the move that became visible";
    svc.steps.clear();
    this->room->dts_GameOver(2, "BL+");
    EXPECT_EQ(svc.steps.size(), 8) << "the eight held back";
    EXPECT_EQ(this->shown(), 11);
}

TYPED_TEST_P(KQChessCntRoomCase, ResigningLeavingAndTheManagersJudgement)
{
    auto& port = this->port;
    auto& host = this->host;
    this->open("ann");
    this->start();
    // Sends the first resignation. Leaving below with answer 1 sends another, hence the count of 2
    // there, while answer 0 must neither send nor close.
    this->room->dts_SfGmOver_Snd();
    EXPECT_EQ(port.of(TypeParam::SurrenderTrs).size(), 1);
    // Leaving while playing asks first, then resigns and closes.
    this->answer = 0;
    this->room->to_CloseRoom();
    EXPECT_TRUE(host.posted.isEmpty());
    this->answer = 1;
    this->room->to_CloseRoom();
    EXPECT_EQ(port.of(TypeParam::SurrenderTrs).size(), 2);
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, this->kRoom);
    // With the own disconnected flag set, leaving does nothing.
    this->open("ann");
    this->start();
    this->room->IsGmUsDsNet_Fst = true;
    // The closings posted for the earlier room are still on the host, so they are cleared before
    // checking that nothing new is posted.
    host.posted.clear();
    this->room->to_CloseRoom();
    EXPECT_TRUE(host.posted.isEmpty());
    // A watcher leaves without a question.
    this->open("zed");
    this->asked.clear();
    this->room->to_CloseRoom();
    EXPECT_TRUE(this->asked.isEmpty());
    EXPECT_EQ(host.posted.size(), 1);
    // The judgement is a manager's, sent at once.
    this->open("mng", "000001");
    this->start();
    this->room->do_MngJudge(3);
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmJdgRst).last(), (QStringList{QString::number(this->kRoom), "3"}));
    this->room->Btn_RMenu->click();
    // The word template is required because the room's type depends on T; without it the angle
    // bracket would be parsed as a comparison. The menu is looked up afresh after each click, as
    // its entries follow the state of the game at that moment.
    EXPECT_TRUE(this->room->R_UsOptMenu->template findChild<QMenu*>("Menu_MngJdgGmRes"));
    this->room->R_UsOptMenu->close();
    this->room->dts_GameOver(3, "");
    this->room->Btn_RMenu->click();
    EXPECT_FALSE(this->room->R_UsOptMenu->template findChild<QMenu*>("Menu_MngJdgGmRes")) << "no game: no judgement";
}

TYPED_TEST_P(KQChessCntRoomCase, UserListOrderAndMenus)
{
    auto& svc = this->svc;
    this->open("zed");
    auto& room = this->room;
    svc.addUser("amy", "Amy");
    room->dts_RecIniGmNotRm(this->kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false,
                            false, {"amy", "bob", "zed", "ann", "ghost"});
    // Whatever column is sorted by, the two players stay on top and the own user comes third; Amy
    // is left for the fourth row. The own entry reads "zed" and not "Zed" because opening sets the
    // own nickname to the user id.
    for (int col = 0; col < 4; ++col) {
        room->LstVw_UsListColumnClick(col);
        QStringList top;
        for (int i = 0; i < 3; ++i)
            top << room->LstVw_UsList->topLevelItem(i)->text(0);
        EXPECT_EQ(top, (QStringList{"Ann", "Bob", "zed"})) << "column " << col;
    }
    EXPECT_EQ(room->LstVw_UsList->topLevelItemCount(), 4) << "an unknown user is left out";
    // Each level reads whole in its column.
    for (int i = 0; i < room->LstVw_UsList->topLevelItemCount(); ++i) {
        const QString level = room->LstVw_UsList->topLevelItem(i)->text(1);
        EXPECT_LE(room->LstVw_UsList->fontMetrics().horizontalAdvance(level) + 6, room->LstVw_UsList->columnWidth(1))
            << level.toStdString();
    }
    svc.blocked << "amy";
    EXPECT_EQ(room->set_UserMenuItems("amy").shown, QList<KQZRCntUserItem>{KQZRCntUserItem::Usinfo});
    svc.friends << "bob";
    const auto m = room->set_UserMenuItems("bob");
    EXPECT_FALSE(m.shown.contains(KQZRCntUserItem::AddFriend));
    EXPECT_FALSE(m.shown.contains(KQZRCntUserItem::AddBlocked));
    this->open("mng", "000001");
    this->notBegun();
    // Even a manager gets no room and platform actions against a player of this game, while a
    // watcher such as Zed can be acted on.
    EXPECT_FALSE(this->room->set_UserMenuItems("ann").roomAndPlatformEnabled);
    EXPECT_TRUE(this->room->set_UserMenuItems("zed").roomAndPlatformEnabled);
}

TYPED_TEST_P(KQChessCntRoomCase, ChatLinesGoToThePanesOfTheirSenders)
{
    this->open("mng", "000001");
    this->start();
    auto& room = this->room;
    // Taken after the start and compared as differences, so lines the room itself wrote into the
    // panes do not matter.
    const int lkOn = this->lines(room->WBSUtil_Chat), gm = this->lines(room->WBSUtil_GmUser);
    room->dts_RecChatMsg("zed", QStringLiteral("hello"));
    EXPECT_EQ(this->lines(room->WBSUtil_Chat), lkOn + 1);
    EXPECT_EQ(this->lines(room->WBSUtil_GmUser), gm) << "a watcher's line stays with the watchers";
    this->svc.addUser("boss", "Boss", "000001");
    room->dts_RecChatMsg("boss", QStringLiteral("play on"));
    EXPECT_EQ(this->lines(room->WBSUtil_GmUser), gm + 1) << "a manager's line during a game reaches the players";
}

TYPED_TEST_P(KQChessCntRoomCase, InsideItsFullScreenWindowEveryQuestionIsTheWindowsAndTheTitleFollowsTheRoom)
{
    const auto fs = this->openFullScreen();
    auto& dlg = fs->dlg;
    auto* r = fs->room;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->parentWidget(), dlg.Panel_SPF_ContBase);
    EXPECT_EQ(dlg.get_GmRmFrame(), r);
    r->dts_RecIniGmNotRm(this->kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false, false,
                         {"ann", "bob"});
    dlg.upd_AllDlgTitle("KQ");
    EXPECT_EQ(dlg.S_Title(), "KQ  " + this->svc.gameLine + " Ann VS Bob  ZRGM_GMNOTBEGIN");
    r->showDlg_GuessStone(true);
    r->dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
    r->dts_SfGmOver_Snd();
    // Two boxes so far, the guess and the resignation; the refused close further down adds the
    // third.
    EXPECT_EQ(fs->boxes, (QStringList{"TDlgZRCntGuessFst", "TDialogSysInfoQuery2"}));
    // The resignation question's answers say what they do.
    EXPECT_EQ(fs->answers, QStringList{"CAP_TOLOSS / CAP_CANCEL"});
    EXPECT_TRUE(this->host.messages.isEmpty()) << "nothing behind the window";
    r->dts_GameOver(2, "BL+");
    EXPECT_FALSE(dlg.is_FullScreenState()) << "an ordinary window after the game";
    // A following game in the same room has to bring the full screen back, so the state is tied to
    // play and not to the first opening.
    r->dts_RecZRCntGmStart("3~1~c1~2", "bob", true, 1200, 60, 30, 3);
    EXPECT_TRUE(dlg.is_FullScreenState());
    // A close request asks the room, which asks first while the game runs.
    EXPECT_FALSE(dlg.close());
    EXPECT_EQ(fs->boxes.size(), 3);
    EXPECT_EQ(this->host.posted.size(), 1);
    // The window dies at the end of this scope while the services live on in the fixture, so their
    // pointer to it is dropped first.
    this->svc.dlg = nullptr;
}

// A new case has to be added to this list as well; googletest reports a typed case that is defined
// but not registered as an error. The games' own test sources then instantiate the suite with
// their types.
REGISTER_TYPED_TEST_SUITE_P(KQChessCntRoomCase, TheEntrySnapshotIsReadElementByElement,
                            AWatcherEntersEightPliesBehindAndCannotOfferADraw,
                            AFinishedGameShowsEverythingWithTheResult, CountdownGuessAndStart,
                            MovesBothWaysWithTheClocks,
                            AWatchersClockRunsOnlyWhenMovesShowAndTheHeartbeatIsThePlayersOwn,
                            DrawOffersAreLimitedAndAnswered, AnAnswerGivenAfterTheEndIsNotSent, DisconnectionAndReturn,
                            AWatchersStudyWindowGetsTheUnseenMovesAtTheEnd, ResigningLeavingAndTheManagersJudgement,
                            UserListOrderAndMenus, ChatLinesGoToThePanesOfTheirSenders,
                            InsideItsFullScreenWindowEveryQuestionIsTheWindowsAndTheTitleFollowsTheRoom);
