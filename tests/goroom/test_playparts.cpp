// The parts every Go play room gets: counting from the request to the agreed result,
// a watcher entering a running game late, the re-game question after a game and the
// bet windows opened from the room, all driven through the room as the main window
// drives it; and the room rendered to PNG while counting and while watching.
#include "test_playparts_support.h"

#include "controls/CKQControlsHost.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "protocol/CKQTrsIds.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
qint32 id(KQTrs t)
{
    return qint32(t);
}
} // namespace

TEST_F(PartsFixture, EveryRoomMadeGetsItsParts)
{
    // The fixture installed the maker before it made this room. A room gets its parts when it is
    // made, so clearing the maker affects the next room, and asking that one for its parts gives
    // null.
    ASSERT_NE(KQGoPlayRoomParts(room.get()), nullptr);
    TFramePlayGoRoom::set_PartsMaker({});
    std::unique_ptr<TKQGoFrameInterface> bare(KQMakeGoPlayRoom(nullptr, 7, KQRoomKind::Play));
    EXPECT_EQ(KQGoPlayRoomParts(bare.get()), nullptr);
}

TEST_F(PartsFixture, TheOwnerCountsFromTheRequestToTheAgreedResult)
{
    // The local user owns the room and plays black. play() puts white stones on (15, 15) and (15,
    // 3) and clears the recorded requests, so the lists checked below hold nothing but the
    // counting.
    start(rule(1));
    play();
    button("Btn_AppCalc")->click();
    EXPECT_EQ(room->manager().Now_Mod, 4) << "waiting for the answer";
    EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_GMAPPCALC)), QList<QStringList>{{"31"}});
    // The opponent's consent moves the room from mode 4, waiting, to mode 3, marking dead stones.
    // From here both sides have to finish marking before a result is proposed.
    room->game_setAppCalc(true);
    EXPECT_EQ(room->manager().Now_Mod, 3);
    EXPECT_TRUE(button("Btn_SureDead")->isEnabled() && button("Btn_CancelDead")->isEnabled());
    EXPECT_FALSE(room->Timer_Cal.isActive()) << "the clocks stop while counting";
    EXPECT_TRUE(room->get_GameInfoText().contains("MSG_BKSTINBD : 2")) << "the counting details";

    // The opponent's mark arrives for the white stone on (15, 15), before the owner declares his
    // own marking finished.
    room->net_StoneMarkDead(15, 15, 2);
    button("Btn_SureDead")->click();
    EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_GMCALCOVER)).size(), 1);
    EXPECT_TRUE(host.sentOf(id(KQTrs::TKQGONTAct_GMCALResult)).isEmpty()) << "the opponent is still marking";

    main.messages.clear();
    // This reports that the opponent has finished too. As the second of the two confirmations it
    // triggers the proposal, which carries the room, the winner's id and the score.
    room->game_ShowCalcOver();
    const QList<QStringList> proposed = host.sentOf(id(KQTrs::TKQGONTAct_GMCALResult));
    ASSERT_EQ(proposed.size(), 1);
    ASSERT_EQ(proposed[0].size(), 3);
    EXPECT_EQ(proposed[0][0], "31");
    EXPECT_EQ(proposed[0][1], "test_mainid") << "black owns the board after white's group died";
    EXPECT_EQ(main.messages.size(), 1) << "the owner is asked about the result";
    EXPECT_TRUE(room->is_InGaming()) << "the game ends when the challenger agrees";

    // The expected texts are built from the score in the proposal and not from a fixed number. The
    // test thus checks that proposal, shown result and record agree, whatever the counting yields.
    room->game_ShowAgreeCalc();
    EXPECT_FALSE(room->is_InGaming());
    EXPECT_TRUE(room->LastResultText.startsWith("MSG_BLACKWIN : " + proposed[0][2]));
    ASSERT_TRUE(room->manager().SGF_Info);
    EXPECT_EQ(room->manager().SGF_Info->game_result, "BC+" + proposed[0][2]) << "the record keeps the result's code";
    EXPECT_TRUE(host.calls.contains("flash 1"));
}

TEST_F(PartsFixture, TheChallengerAnswersTheOwnersProposal)
{
    // "opp" is named as the winner and black as the loser, because the local challenger holds
    // black here. The first score has a decimal comma and must come out as 5.75 in text and
    // record. A score of 0 is a draw whoever is named. A refusal sends the continue request and
    // leaves no result.
    const struct
    {
        qint32 answer;
        QString score;
        qint32 sent;
        bool over;
        QString result;
        QString flash;
        QString code; // the record's result
    } cases[] = {
        {1, "5,75", id(KQTrs::TKQGONTAct_GMCALAgreeRst), true, "MSG_BLACKLOSS : 5.75", "flash 4", "BC-5.75"},
        {1, "0", id(KQTrs::TKQGONTAct_GMCALAgreeRst), true, "MSG_GAMESTANDOFF", "flash 7", "ST"},
        {0, "5.75", id(KQTrs::TKQGONTAct_GMCONTINUE), false, "", "", ""},
    };
    for (const auto& k : cases) {
        const std::string what = k.score.toStdString() + " answer " + std::to_string(k.answer);
        remake(KQRoomKind::Play);
        // remake() replaces the room but not the host. A flash recorded by an earlier row would
        // otherwise satisfy the check of a later one.
        host.calls.clear();
        start(rule(1), false);
        play();
        // The owner's request to count is put to the local user, and the agreement goes out as the
        // "1" after the room number.
        room->game_ShowReqCalc();
        ASSERT_EQ(room->manager().Now_Mod, 3) << what;
        EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_GMAPPCALC)), (QList<QStringList>{{"31", "1"}})) << what;
        button("Btn_SureDead")->click();
        EXPECT_TRUE(host.sentOf(id(KQTrs::TKQGONTAct_GMCALResult)).isEmpty()) << "only the owner proposes";
        // The answer is set after the counting request was accepted, so a 0 refuses the result and
        // not the counting itself.
        main.questionAnswer = k.answer;
        room->game_ShowCalcResult("opp", k.score);
        EXPECT_EQ(host.sentOf(k.sent).size(), 1) << what;
        EXPECT_EQ(room->is_InGaming(), !k.over) << what;
        if (k.over) {
            EXPECT_TRUE(room->LastResultText.startsWith(k.result)) << what << " " << room->LastResultText.toStdString();
            EXPECT_TRUE(host.calls.contains(k.flash)) << what;
            ASSERT_TRUE(room->manager().SGF_Info) << what;
            EXPECT_EQ(room->manager().SGF_Info->game_result, k.code) << what;
        } else {
            EXPECT_EQ(room->manager().Now_Mod, 2) << "back to play: " << what;
            EXPECT_TRUE(room->Timer_Cal.isActive()) << what;
        }
        // The main window is shared by all rows. After a refusal the next row would otherwise turn
        // down the counting request at its start.
        main.questionAnswer = 1;
    }
}

TEST_F(PartsFixture, ANewGameForgetsWhoFinishedMarkingInTheLastOne)
{
    // The first game is counted to the end, so both confirmations have been given once in this
    // same room.
    start(rule(1));
    play();
    countingStarted();
    button("Btn_SureDead")->click();
    room->game_ShowCalcOver();
    room->game_ShowAgreeCalc();
    ASSERT_FALSE(room->is_InGaming());

    start(rule(1));
    play();
    // countingStarted() also empties the recorded requests, which removes the first game's
    // proposal. The opponent's confirmation then arrives alone. If the owner's old one were still
    // remembered, the pair would look complete and a result would go out too early.
    countingStarted();
    room->game_ShowCalcOver();
    EXPECT_TRUE(host.sentOf(id(KQTrs::TKQGONTAct_GMCALResult)).isEmpty())
        << "the owner has not finished marking in this game";
}

TEST_F(PartsFixture, AWatcherEnteringLateSeesTheGameReplayedInSilence)
{
    remake(KQRoomKind::LookOn);
    // remake() switches the stone sound off. It has to be on here, or the silence during the
    // replay would prove nothing and the check that the sound returns would fail.
    room->set_StoneSoundAffect(true);
    room->add_Mainuser(host.find("opp"), host.find("w1"));
    room->set_GmUsRmShowInfo("opp", "w1", "Rival", "Watcher", 14, 9, true);
    TKQGOGameRuleInfo r = rule(1);
    QList<TKQGoStone> moves;
    const int xy[][2] = {{3, 3}, {15, 15}, {3, 15}, {15, 3}, {9, 9}};
    for (int i = 0; i < 5; ++i)
        moves << TKQGoStone(xy[i][0], xy[i][1], i % 2 == 0 ? 1 : 2);
    host.waves.clear();
    // The last list names the users in the room, the two players and the local watcher, which
    // makes the three rows of the user list below.
    parts().set_LKIniInfo(*room, r, moves, {"opp", "w1", "test_mainid"});

    EXPECT_TRUE(host.waves.isEmpty()) << "no stone and no start sound while replaying";
    // The room and its manager hold a sound flag of their own, and both must be back on after the
    // replay.
    EXPECT_TRUE(room->IS_SDPLAY && room->manager().Is_SoundPlay) << "the sounds come back after it";
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 5);
    EXPECT_TRUE(room->is_LkOnInGming());
    EXPECT_TRUE(room->LK_GMING);
    EXPECT_EQ(room->Now_QPNumID, 1);
    EXPECT_TRUE(room->get_GameInfoText().contains("CAP_RULE_CHN"));
    EXPECT_EQ(label("Label_LmtmInfo"), "main 20");
    EXPECT_FALSE(room->Panel_Bottom->isVisibleTo(room.get())) << "no players' strip for a watcher";
    EXPECT_EQ(room->findChild<QTreeWidget*>("ListView_RoomUser")->topLevelItemCount(), 3);

    // Five moves starting with black end with black, so the next live stone is white's and becomes
    // number 6.
    room->net_GoStone(16, 16, 2);
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 6) << "the live game goes on";
    room->clocks().set_Time(true, 600, 3);
    // After white's sixth move the pass is black's, and the line carries the nickname given for
    // black, Rival.
    room->game_to_GamePass(true);
    EXPECT_TRUE(room->get_GameInfoText().endsWith("RivalCAP_PASSONE")) << "black was to move";
}

TEST_F(PartsFixture, ComingBackIntoTheOwnGameIsNoWatching)
{
    // As for the watcher, the sound is turned on first so that a silent replay means something.
    room->set_StoneSoundAffect(true);
    const QList<TKQGoStone> moves{{3, 3, 1, 0}, {15, 15, 2, 1}, {4, 4, 1, 2}};
    // Black, white and black have moved, so white is next. The local user plays white under this
    // rule, which is why it must be his turn afterwards and a local move must go out as a request.
    room->dotm_ReContinueGameSelf(300, 3, 200, 2, "test_mainid", false, "opp", 0, rule(2), moves,
                                  {"opp", "test_mainid"});
    EXPECT_TRUE(host.waves.isEmpty()) << "the moves so far are replayed without sound";
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 3);
    EXPECT_EQ(room->manager().Now_Mod, 2);
    EXPECT_TRUE(room->manager().Game_Turn);
    EXPECT_FALSE(room->is_LkOnInGming()) << "the bean must not take the own game for a watched one";
    EXPECT_FALSE(room->LK_GMING);
    EXPECT_TRUE(room->Panel_Bottom->isVisibleTo(room.get()));
    localMove(9, 9);
    EXPECT_EQ(host.sentOf(1100).size(), 1) << "the game goes on";
}

TEST_F(PartsFixture, AWatchedGameEnds)
{
    // "opp" is black and "w1" is white, and the results are worded from black's side: a loss of
    // "w1" reads as a win for black. The 1 given to net_LkOnGMNTMngLoss is the winner, as the
    // expected text shows. The two void endings have no winner and so no flash.
    const struct
    {
        const char* what;
        std::function<void(TFramePlayGoRoom&)> end;
        QString info, flash;
    } cases[] = {
        {"black resigns",
         [](TFramePlayGoRoom& rm) {
             KQGoPlayRoomParts(&rm)->watching([](TKQGoRoomWatch& w) { w.net_LkOnGMSurrend("opp"); });
         },
         "MSG_BLACKMIDLOSS", "flash 2"},
        {"white's time ran out while away", [](TFramePlayGoRoom& rm) { rm.dotm_gmtmoverflow("w1", "Watcher"); },
         "MSG_BLACKTIMERWIN", "flash 1"},
        {"black's time ran out while away", [](TFramePlayGoRoom& rm) { rm.dotm_gmtmoverflow("opp", "Rival"); },
         "MSG_BLACKTIMERLOSS", "flash 2"},
        {"a manager judged for black", [](TFramePlayGoRoom& rm) { rm.net_LkOnGMNTMngLoss(1); }, "MSG_NTMNGBLACKMIDWIN",
         "flash 1"},
        {"void by absence", [](TFramePlayGoRoom& rm) { rm.dotm_gmfail(); }, "MSG_DISCTDOUBLOSE", ""},
        {"void", [](TFramePlayGoRoom& rm) { rm.net_RecGmNotValid(); }, "MSG_GAMINGNOTVLD", ""},
    };
    for (const auto& k : cases) {
        remake(KQRoomKind::LookOn);
        host.calls.clear();
        room->add_Mainuser(host.find("opp"), host.find("w1"));
        room->set_GmUsRmShowInfo("opp", "w1", "Rival", "Watcher", 14, 9, true);
        parts().set_LKIniInfo(*room, rule(1), {TKQGoStone(3, 3, 1)}, {"opp", "w1"});
        // The bet panel is shown on purpose, so that finding it hidden after the end proves that
        // the ending hid it.
        room->Panel_Bet->setVisible(true);
        k.end(*room);
        EXPECT_TRUE(room->get_GameInfoText().contains(k.info)) << k.what;
        // The title is checked for games with a winner, which are the rows with a flash. The void
        // rows are judged by the info text alone.
        if (!k.flash.isEmpty()) {
            EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(k.info))
                << k.what << ": the title shows the result, " << room->get_FrameTitleInfo().toStdString();
        }
        EXPECT_FALSE(room->LK_GMING) << k.what;
        EXPECT_FALSE(room->Timer_Cal.isActive()) << k.what;
        EXPECT_FALSE(room->Panel_Bet->isVisibleTo(room.get())) << k.what;
        // The whole filtered list is compared, so a second flash or a wrong one fails as well as a
        // missing one.
        EXPECT_EQ(host.calls.filter("flash"), k.flash.isEmpty() ? QStringList{} : QStringList{k.flash}) << k.what;
    }
}

TEST_F(PartsFixture, TheReGameQuestionAfterAGame)
{
    // The terms select the request that carries the answer: 1 swaps the colours, so the owner,
    // black before, is white, and 2 keeps them. In the refusal row localBlack is not looked at, as
    // the loop goes on before that check.
    const struct
    {
        qint32 stus, answer;
        qint32 trs;
        bool again, localBlack;
    } cases[] = {
        {1, 1, id(KQTrs::TKQGONTAct_RMREGMBWTRS), true, false},
        {2, 1, id(KQTrs::TKQGONTAct_RMREGMSAME), true, true},
        {4, 1, id(KQTrs::TKQGONTAct_RMREGMWITHYD), true, false},
        {1, 0, id(KQTrs::TKQGONTAct_RMREGMBWTRS), false, true},
    };
    for (const auto& k : cases) {
        const std::string what = "terms " + std::to_string(k.stus) + " answer " + std::to_string(k.answer);
        remake(KQRoomKind::Play);
        start(rule(1));
        play();
        room->game_to_Surrender(true);
        // Starting and ending the first game leaves requests and messages behind. Both lists are
        // emptied so that the counts below belong to the question alone.
        host.sent.clear();
        main.messages.clear();
        main.questionAnswer = k.answer;
        room->dotrs_RecQueryReGame(k.stus);
        EXPECT_EQ(main.messages.size(), 1) << what;
        EXPECT_EQ(host.sentOf(k.trs), (QList<QStringList>{{"31", k.answer ? "1" : "0"}})) << what;
        main.questionAnswer = 1;
        if (!k.again) {
            EXPECT_EQ(room->get_UserChallenger(), nullptr) << "the owner's room is open again: " << what;
            continue;
        }
        // The owner's yes does not start the game. It starts when the challenger's consent
        // arrives, and the owner then sends the request for the new game. The game number goes
        // from 1 to 2 and the board is empty.
        room->dotrs_RecRspReGame(true);
        EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_REGAMENOYD)).size(), 1) << what;
        EXPECT_TRUE(room->is_InGaming()) << what;
        EXPECT_EQ(room->is_LocalBlack(), k.localBlack) << what;
        EXPECT_EQ(room->Now_QPNumID, 2) << what;
        EXPECT_EQ(room->manager().get_NowStoneIndex(), 0) << what;
    }
}

TEST_F(PartsFixture, TheChallengerStartsTheReGameTheServerAnnounces)
{
    // Under rule(2) the local challenger plays white, so the swap has to make him black.
    start(rule(2), false);
    play();
    room->game_to_Surrender(true);
    host.sent.clear();
    room->dotrs_RecQueryReGame(1);
    EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_CHREGMBWTRS)), (QList<QStringList>{{"31", "1"}}));
    // The challenger starts on the server's announcement and sends no request for a new game
    // himself. His answer above also uses a different id from the owner's.
    room->dotrs_RecReGm();
    EXPECT_TRUE(room->is_InGaming());
    EXPECT_TRUE(room->is_LocalBlack()) << "colours swapped";
    EXPECT_TRUE(host.sentOf(id(KQTrs::TKQGONTAct_REGAMENOYD)).isEmpty()) << "only the owner asks for it";
}

TEST_F(PartsFixture, TheChallengerRefusingAReGameLeavesTheOwnerAlone)
{
    start(rule(1));
    room->game_to_Surrender(true);
    // The owner agrees first, and it is the challenger's no that follows. The room must then stand
    // without a game and without a challenger.
    room->dotrs_RecQueryReGame(2);
    room->dotrs_RecRspReGame(false);
    EXPECT_FALSE(room->is_InGaming());
    EXPECT_EQ(room->get_UserChallenger(), nullptr);
    EXPECT_TRUE(room->get_GameInfoText().endsWith("Rival MSG_REGM_DENY"));
}

TEST_F(PartsFixture, TheBetWindowsOpenFromTheRoom)
{
    start(rule(1));
    room->BetInfo_SetSelfCanBet(true);
    // The 3 given here turns up again as dlg_btwtmny in the bet window, so the window is filled
    // from the room's latest bet state.
    room->BetInfo_NormChg(2, 3, "0", "0");
    button("Btn_ToBet")->click();
    TDlgToBet* bet = parts().betDlg();
    ASSERT_NE(bet, nullptr);
    EXPECT_TRUE(bet->isVisible());
    EXPECT_TRUE(main.shown.contains(bet)) << "centred by the main window";
    EXPECT_EQ(bet->dlg_rmnum, Room);
    EXPECT_EQ(bet->dlg_btwtmny, 3);
    EXPECT_EQ(bet->CBox_BetWho->currentIndex(), 0) << "black bets on himself";
    // The second click must find the window still open. The same pointer and a single entry in
    // main.shown prove that it was neither made nor placed again.
    button("Btn_ToBet")->click();
    EXPECT_EQ(parts().betDlg(), bet);
    EXPECT_EQ(main.shown.size(), 1) << "an open window is only raised";

    button("Btn_BetInfo")->click();
    // The figures arrive after the info window was asked for. The rate of 33 % fits 100 out of
    // 300.
    room->BetInfo_RecClrInfo(2, 3, "40", "60", "100", "300");
    TDlgBetInfo* info = parts().betInfoDlg();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->Label_FstNick->text(), "Me");
    EXPECT_EQ(info->Label_SctNick->text(), "Rival");
    EXPECT_EQ(info->Label_FstRate->text(), "33 %");
}

TEST_F(PartsFixture, NoMoneySendersNoBetWindows)
{
    TFramePlayGoRoom::set_PartsMaker({});
    // Installing without a money host still gives rooms their parts, or parts() could not be
    // dereferenced below. What is absent is the two windows. The room has to be made again, since
    // the fixture's one got its parts with the money host.
    KQInstallGoPlayRoomParts(nullptr);
    remake(KQRoomKind::Play);
    start(rule(1));
    room->BetInfo_SetSelfCanBet(true);
    room->BetInfo_NormChg(2, 3, "0", "0");
    button("Btn_ToBet")->click();
    room->BetInfo_RecClrInfo(2, 3, "40", "60", "100", "300");
    EXPECT_EQ(parts().betDlg(), nullptr);
    EXPECT_EQ(parts().betInfoDlg(), nullptr);
    EXPECT_TRUE(main.shown.isEmpty());
}

// ---- pictures ----

TEST_F(PartsShots, WhileCountingAndWhileWatching)
{
    // The local owner plays black, and 24 moves are on the board before the request to count. The
    // room then goes through the same steps as in the counting test, with a picture in the marking
    // phase and one after the agreed result.
    played();
    room->findChild<QPushButton*>("Btn_AppCalc")->click();
    room->game_setAppCalc(true);
    EXPECT_EQ(room->manager().Now_Mod, 3);
    shot("playparts_counting.png");
    room->findChild<QPushButton*>("Btn_SureDead")->click();
    room->game_ShowCalcOver();
    room->game_ShowAgreeCalc();
    EXPECT_FALSE(room->is_InGaming());
    shot("playparts_counted.png");

    // The play room is replaced by a watch room here, so nothing of the counted game shows in the
    // last picture.
    watched();
    KQGoPlayRoomParts(room.get())->watching([](TKQGoRoomWatch& w) { w.set_LKIniTimeInfo(312, 3, 288, 3); });
    room->add_ChatMsg(QStringLiteral("<b>Night owl</b>: black is ahead"));
    EXPECT_TRUE(room->is_LkOnInGming());
    shot("playparts_watching.png");
}
