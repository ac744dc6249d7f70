// The league buttons and league replies of the contest area, the group win notice and
// what the end of an own contest game brings: the rules as tables, then the page
// against a recording host.
#include "KQAreaDialogKit.h"
#include "KQAreaPageKit.h"
#include "area/CFmZRArea.h"
#include "area/CKQZRLeagueButtons.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShippedLang.h"
#include "support/KQWait.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// The league and its sub-contest have separate ids, and the tests below depend on which one is
// used: registering sends the league's, declaring ready and withdrawing send the sub-contest's.
const QString kRoot = QStringLiteral("1~0~1~2026~1~d");
const QString kSub = QStringLiteral("2~0~21~d");

// A Go league with one sub-contest in a stage and its flags.
void addLeague(TKQZRCntAreaModel& m, qint32 stage, bool stageOn, bool gamesOn, qint32 level)
{
    // The league record carries nothing but its id; stage, flags and level sit on the sub-contest,
    // which points back through its parent id.
    TKQZRContestInfo root;
    root.set_ContestSeqID(kRoot);
    TKQZRContestInfo sub;
    sub.set_ContestSeqID(kSub);
    sub.zrcnt_type = KQ_CNTKIND_PSJS;
    sub.zrcnt_chstype = 0;
    sub.zrcnt_prntseqid = kRoot;
    sub.zrcnt_Isactive = true;
    sub.zrcnt_nowstage = stage;
    sub.zrcnt_stg_Isactive = stageOn;
    sub.zrcnt_game_Isactive = gamesOn;
    sub.zrcnt_level = level;
    m.zrcnt_Rec_JSCntInfo(root, {sub});
}

TKQZRCntUserJSClrPtInfo ownRecord()
{
    // This record is what makes the user a member of the league; without it the model knows the
    // league but not that he takes part.
    TKQZRCntUserJSClrPtInfo p;
    p.jsseq_id = kRoot;
    p.cntseq_id = kSub;
    p.cuser_isctactv = true;
    return p;
}

} // namespace

TEST(LeagueButtons, RefreshByStateAndLeague)
{
    TAreaServices svc;
    svc.user.usScore_GO = 1800;
    // Taken from the same score as the user's, so the sub-contest is of the division he belongs
    // to.
    const qint32 code = get_JSCntCodeByScore(1800);
    using B = TKQZRLeagueButtons;
    struct Case
    {
        const char* what;
        qint32 stage;
        bool stageOn, gamesOn, joined;
        // States as the rows and the click test use them: 0 nothing, 1 declared ready, 2 playing,
        // 3 may register, 4 in the league and may declare ready.
        qint32 stateBefore;
        // Whether the wait after a ready declaration is still running; it changes nothing but
        // whether the withdraw button is enabled.
        bool timer;
        B::TCaption caption;
        bool enabled;
        qint32 stateAfter;
        // The contest id the next click would send, empty where refresh sets none.
        const char* next;
    };
    // Traced for "state 3 left over, games on": the user has a record, the stage is 3 and its
    // games are on, so the stale 3 becomes 4, the button offers ready and the id is the
    // sub-contest's. With games off the state would still be 4, but the button disabled and the id
    // empty.
    const Case cases[] = {
        {"registration open, not in it", 2, true, false, false, 0, false, B::capRegister, true, 3, "1~0~1~2026~1~d"},
        {"registration open, in it", 2, true, false, true, 0, false, B::capReady, false, 4, ""},
        {"playing", 3, true, true, true, 2, false, B::capUnchanged, false, 2, ""},
        {"stage 3 running, in it", 3, true, true, true, 4, false, B::capReady, true, 4, "2~0~21~d"},
        {"stage 3, games off", 3, true, false, true, 4, false, B::capReady, false, 4, ""},
        {"declared ready, waiting", 4, true, true, true, 1, true, B::capWithdraw, false, 1, "2~0~21~d"},
        {"declared ready, wait over", 4, true, true, true, 1, false, B::capWithdraw, true, 1, "2~0~21~d"},
        {"state 3 left over, games on", 3, true, true, true, 3, false, B::capReady, true, 4, "2~0~21~d"},
        {"no league of his", 3, true, true, false, 0, false, B::capUnchanged, false, 0, ""},
    };
    for (const Case& c : cases) {
        // A new model for each row, since refresh writes the state and the contest id into it.
        TKQZRCntAreaModel m;
        addLeague(m, c.stage, c.stageOn, c.gamesOn, code);
        if (c.joined)
            m.ZRCnt_SelfPtPMng.add_JsCntInfo(ownRecord());
        // The contest id starts empty, so an id found after refresh was put there by refresh.
        m.ZRCnt_SelfPtPMng.set_SelfJsCnt(0, c.stateBefore, QString());
        const B::TButton b = B::refresh(m.ZRCnt_SelfPtPMng, m.ZRCnt_Mng, &svc.user, 0, c.timer);
        EXPECT_EQ(b.caption, c.caption) << c.what;
        EXPECT_EQ(b.enabled, c.enabled) << c.what;
        EXPECT_EQ(B::state(m.ZRCnt_SelfPtPMng, 0), c.stateAfter) << c.what;
        EXPECT_EQ(B::contestOf(m.ZRCnt_SelfPtPMng, 0), QString::fromLatin1(c.next)) << c.what;
    }
}

TEST(LeagueButtons, ClicksRefusalsTitlesAndPlaces)
{
    TAreaServices svc;
    using B = TKQZRLeagueButtons;
    // Being unable to open a room matters in state 4, where a click then does nothing. In state 2
    // a click just disables the button.
    const struct
    {
        qint32 state;
        bool canOpen;
        B::TClick click;
    } clicks[] = {{3, true, B::ckRegister}, {4, true, B::ckReady},   {4, false, B::ckNothing},
                  {1, true, B::ckWithdraw}, {2, true, B::ckDisable}, {0, true, B::ckNothing}};
    for (const auto& c : clicks)
        EXPECT_EQ(B::click(c.state, c.canOpen), c.click) << c.state << " " << c.canOpen;

    // A refusal gives back the button of the contest's own game only.
    const std::pair<qint32, qint32> refusals[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {-1, -1}, {7, -1}};
    for (const auto& [chs, button] : refusals)
        EXPECT_EQ(B::refusalButton(chs), button) << chs;

    // The champion's title closes each bracket once.
    EXPECT_EQ(B::championTitle("Spring league", "A"), "【 Spring league 】 ( A )");
    // Without a second part the round brackets are left out too, rather than standing empty.
    EXPECT_EQ(B::championTitle("Spring league", ""), "【 Spring league 】");
    EXPECT_EQ(B::championTitle("Spring league", "A").count(QStringLiteral("】")), 1);

    // Every place up to the fourth has its name.
    for (qint32 place = 1; place <= 4; ++place)
        EXPECT_FALSE(B::placeName(place).isEmpty()) << place;
    // Guards against the third place being given the second's name, which the check for non-empty
    // names would let through.
    EXPECT_NE(B::placeName(3), B::placeName(2));
    EXPECT_TRUE(B::placeName(0).isEmpty());
    EXPECT_TRUE(B::placeName(5).isEmpty());

    // A game status outside the known ones, here 0, is shown like a finished game: room status 4.
    const std::pair<qint32, qint32> rooms[] = {{3, 1}, {4, 3}, {5, 4}, {0, 4}};
    for (const auto& [gmsts, room] : rooms)
        EXPECT_EQ(B::roomStatus(gmsts), room) << gmsts;
}

TEST(LeagueButtons, WhatAnOwnGamesEndAsks)
{
    TAreaServices svc;
    // Sets the three contest fields the rows vary; the rest keeps its defaults.
    const auto contest = [](qint32 kind, qint32 stage, bool stageOn) {
        TKQZRContestInfo c;
        c.zrcnt_type = kind;
        c.zrcnt_nowstage = stage;
        c.zrcnt_stg_Isactive = stageOn;
        return c;
    };
    const auto gameOf = [](qint32 kind, qint32 round) {
        TKQZRGameInfo g;
        g.zrgm_cnttype = kind;
        g.zrgm_gmround = round;
        return g;
    };
    const struct
    {
        const char* what;
        TKQZRContestInfo c;
        TKQZRGameInfo g;
        bool win, draw;
        // In a staged contest a draw, win and loss give 6, 4 and 5. In a score contest the round
        // decides about a loss: 0 in round 1, 2 in round 3. A league gives 3 while its stage 3 is
        // running, even after a loss, and 0 at stage 2 or when its stage has stopped.
        qint32 status;
    } cases[] = {
        {"staged, drawn", contest(KQ_CNTKIND_CSM_PLG, 1, true), gameOf(KQ_CNTKIND_CSM_PLG, 0), false, true, 6},
        {"staged, won", contest(KQ_CNTKIND_CSM_PLG, 1, true), gameOf(KQ_CNTKIND_CSM_PLG, 0), true, false, 4},
        {"staged, lost", contest(KQ_CNTKIND_CSM_PLG, 1, true), gameOf(KQ_CNTKIND_CSM_PLG, 0), false, false, 5},
        {"score, won, round 1", contest(KQ_CNTKIND_PSSCR, 1, true), gameOf(KQ_CNTKIND_PSSCR, 1), true, false, 1},
        {"score, lost, round 1", contest(KQ_CNTKIND_PSSCR, 1, true), gameOf(KQ_CNTKIND_PSSCR, 1), false, false, 0},
        {"score, lost, round 3", contest(KQ_CNTKIND_PSSCR, 1, true), gameOf(KQ_CNTKIND_PSSCR, 3), false, false, 2},
        {"score, drawn, round 3", contest(KQ_CNTKIND_PSSCR, 1, true), gameOf(KQ_CNTKIND_PSSCR, 3), false, true, 0},
        {"league stage 3", contest(KQ_CNTKIND_PSJS, 3, true), gameOf(KQ_CNTKIND_PSJS, 0), false, false, 3},
        {"league stage 4 stopped", contest(KQ_CNTKIND_PSJS, 4, false), gameOf(KQ_CNTKIND_PSJS, 0), true, false, 0},
        {"league stage 2", contest(KQ_CNTKIND_PSJS, 2, true), gameOf(KQ_CNTKIND_PSJS, 0), true, false, 0},
        {"double-score", contest(KQ_CNTKIND_DBSCR, 1, true), gameOf(KQ_CNTKIND_DBSCR, 0), true, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TKQZRLeagueButtons::gameOverStatus(&c.c, &c.g, c.win, c.draw), c.status) << c.what;
    // Without a contest record the answer is 0, even for a won game.
    const TKQZRGameInfo g;
    EXPECT_EQ(TKQZRLeagueButtons::gameOverStatus(nullptr, &g, true, false), 0);
}

TEST(AreaLeagueButtons, ALeagueGamesEndSaysItsResultAndAsksToPlayOn)
{
    TKQShippedLangServices shipped;
    const struct
    {
        // Both flags at once count as a draw, so the draw has to be tested before the win.
        bool win, draw;
        const char* text;
    } cases[] = {
        {true, false, "Won. The contest goes on: are you ready for your next game?"},
        {false, false, "Lost. The contest goes on: are you ready for your next game?"},
        {false, true, "Draw. The contest goes on: are you ready for your next game?"},
        {true, true, "Draw. The contest goes on: are you ready for your next game?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TKQZRLeagueButtons::leagueGameOverText(c.win, c.draw), QString::fromLatin1(c.text)) << c.text;
}

class AreaLeaguePage : public ::testing::Test
{
protected:
    // Members are built in the order they are declared and destroyed in reverse: the page comes
    // last, so host, pictures and texts are there before it and outlive it.
    AreaLeaguePage() : win(realLang()), page(host)
    {
        svc.user.usScore_GO = 1800;
        // The model asks for the user through this function; returning the same object as the
        // services keeps page and model agreed on his id and score.
        host.model.userOf = [this] { return &svc.user; };
        page.resize(1066, 748);
        page.show();
    }
    TKQImgGdiBitBtn* button(qint32 chs) const
    {
        // The type indexes this array unchecked, so it must be 0 to 2. A button that isn't found
        // comes back as null.
        const char* names[] = {"SBtn_AppCtIn_JS_GO", "SBtn_AppCtIn_JS_CC", "SBtn_AppCtIn_JS_IC"};
        return page.findChild<TKQImgGdiBitBtn*>(names[chs]);
    }
    TKQStandInMainWindow win;
    TAreaServices svc;
    TAreaControls controls;
    TAreaHost host;
    TFmZRArea page;
};

TEST_F(AreaLeaguePage, RegisterDeclareReadyWaitAndWithdraw)
{
    TKQImgGdiBitBtn* go = button(0);
    ASSERT_NE(go, nullptr);
    // No league is known yet, so the button starts disabled.
    EXPECT_FALSE(go->isEnabled());

    // An open Go league the user is not in: the register caption, and a click sends
    // the registration with the league's id.
    addLeague(host.model, 2, true, false, get_JSCntCodeByScore(1800));
    // The league was put into the model directly, so the page has to be told to read it again.
    page.ini_JSBtnsWithRcInfo();
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(go->Caption(), kqCntText("ZRCNT_USAPPCT_JS_GO"));
    EXPECT_TRUE(kqShotIfAsked(page, QStringLiteral("area_league_open.png")));
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(host.league, QStringList{"register " + kRoot});
    // The button goes off with the click, so a second click can't send the registration twice
    // before the reply.
    EXPECT_FALSE(go->isEnabled());

    // Accepted: in the league, told so.
    page.zrcnt_Rec_PSJSAppOK(kSub, host.model.zrcnt_Rec_PSJSAppOK(kRoot, kSub));
    // The model's handler is an argument of the page's and so runs first; the page then works on a
    // model that already holds the membership.
    EXPECT_EQ(TKQZRLeagueButtons::state(host.model.ZRCnt_SelfPtPMng, 0), 4);
    ASSERT_FALSE(host.shown.isEmpty());
    EXPECT_TRUE(host.shown.last().endsWith(kqCntText("ZRCNT_PSJSAPPOK_MSG")));
    // The notice names the division he was placed in.
    const QString division = host.model.ZRCnt_Mng.get_ContestInfo(kSub)->zrcnt_levelshow;
    // Every string contains the empty one, so without this check the next expectation could pass
    // with no division shown.
    ASSERT_FALSE(division.isEmpty());
    EXPECT_TRUE(host.shown.last().contains(division)) << host.shown.last().toStdString();

    // Stage 3 with its games on: the ready button; with the tabs full a click sends nothing.
    page.zrcnt_Rec_JSPSCnt_StgMng(kSub, 2, true);
    // Stage 3 alone leaves the ready button disabled; it is this news, that the games are on,
    // which enables it.
    page.zrcnt_Rec_JSPSCnt_GMActive(kSub, 1);
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(go->Caption(), kqCntText("ZRCNT_USAPPCTGM_JS_GO"));
    host.canOpen = false;
    QTest::mouseClick(go, Qt::LeftButton);
    // Still just the registration. The button stays enabled, so the user can try again once a room
    // can be opened.
    EXPECT_EQ(host.league.size(), 1);
    EXPECT_TRUE(go->isEnabled());
    host.canOpen = true;
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(host.league.last(), "ready " + kSub);

    // Ready accepted: disabled while the wait runs, then the withdraw button.
    page.zrcnt_Rec_PSJSReadyOk(kSub);
    EXPECT_FALSE(go->isEnabled());
    EXPECT_TRUE(page.leagueTimerActive(0));
    // The 5000 ms are the longest the test waits, not a fixed delay: it goes on as soon as the
    // page's own timer has enabled the button.
    KQ_WAIT_TRUE(go->isEnabled(), 5000);
    EXPECT_EQ(go->Caption(), kqCntText("ZRCNT_USCANCELCTGM_JS_GO"));
    EXPECT_TRUE(kqShotIfAsked(page, QStringLiteral("area_league_ready.png")));
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(host.league.last(), "withdraw " + kSub);
    page.zrcnt_Rec_PSJSCanCelRdyGm(kSub);
    // Withdrawing leads back to state 4, not out of the league, so he can declare ready again at
    // once.
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(TKQZRLeagueButtons::state(host.model.ZRCnt_SelfPtPMng, 0), 4);

    // A refusal shows the error text and gives the button back.
    go->set_S_Enabled(false);
    // The button was disabled by hand just before, so finding it enabled afterwards proves that
    // this call did it.
    page.zrcnt_Rec_LeagueRefused(kSub, 15001);
    EXPECT_EQ(host.shown.last(), "error 15001");
    EXPECT_TRUE(go->isEnabled());
}

TEST_F(AreaLeaguePage, ARefusalForAnotherGameTypeGivesNoButtonBack)
{
    TKQZRContestInfo odd;
    odd.set_ContestSeqID(QStringLiteral("2~5~21~d"));
    odd.zrcnt_chstype = 5;
    // The refusal carries only an id; the contest must be in the list for the page to learn its
    // game type, 5, which has no button.
    host.model.ZRCnt_Mng.cntlistmng.add_OneContestInfo(odd);
    page.zrcnt_Rec_LeagueRefused(odd.zrcnt_seqid, 77);
    // The buttons are disabled from the start, so one wrongly given back would show up here.
    for (qint32 chs = 0; chs < 3; ++chs)
        EXPECT_FALSE(button(chs)->isEnabled()) << chs;
    EXPECT_TRUE(host.shown.isEmpty()); // code 77 has no text
}

TEST_F(AreaLeaguePage, ChampionAndGroupPlaceNotices)
{
    addLeague(host.model, 4, true, true, 21);
    TKQZRCsmCntUserInfo first, second;
    // The id marks the signed-in user as champion; the rival is given a nick but no id.
    first.csmctuser_id = svc.user.user_id;
    first.csmctuser_nick = svc.user.user_nickname;
    second.csmctuser_nick = QStringLiteral("Rival");
    page.zrcnt_Rec_JSPSLastGmOverChpIf(kSub, first, second);
    // The message is a timed one, shown for 120 seconds, hence the check on the list that timed
    // messages alone fill.
    ASSERT_EQ(host.shownFor, QList<qint32>{120});
    EXPECT_EQ(host.shown.last().count(QStringLiteral("】")), 1) << host.shown.last().toStdString();
    EXPECT_TRUE(host.shown.last().contains(kqCntText("ZRGM_WINNAME_1")));
    // Someone else's title: the notice, no message.
    page.zrcnt_Rec_JSPSLastGmOverChpIf(kSub, second, second);
    // The rival stands in both places here, so the user has no part in the result and the count
    // stays at 1.
    EXPECT_EQ(host.shownFor.size(), 1);

    // A third place with a prize gets a notice with its text; an unnamed place none.
    page.zrcnt_Rec_GrpScrCntSfWin(QStringLiteral("2~0~5~12~d~t"), QStringLiteral("East branch"), 3, 1, "500", 0);
    ASSERT_EQ(host.groupNotices.size(), 1);
    EXPECT_TRUE(host.groupNotices[0].contains(kqCntText("ZRGM_WINNAME_3"))) << host.groupNotices[0].toStdString();
    EXPECT_TRUE(host.groupNotices[0].contains(QStringLiteral("East branch")));
    page.zrcnt_Rec_GrpScrCntSfWin(QStringLiteral("2~0~5~12~d~t"), QStringLiteral("East branch"), 9, 1, "500", 0);
    // Place 9 lies beyond the four that have names, so even with a prize no second notice is
    // added.
    EXPECT_EQ(host.groupNotices.size(), 1);
}

TEST_F(AreaLeaguePage, AnOwnGamesEndAndItsStatusChange)
{
    addLeague(host.model, 3, true, true, 21);
    host.model.ZRCnt_SelfPtPMng.add_JsCntInfo(ownRecord());
    // The temporary Latin-1 bytes live until the end of this statement, which is enough because
    // the builder makes strings of its own from them.
    TKQZRGameInfo g = game(kSub.toLatin1().constData(), "3~0~21~d~g~1~1", 41, "Me", "Rival");
    // Kind and first player's id are added by hand: the first makes it a league game, the second
    // makes it the user's own.
    g.zrgm_cnttype = KQ_CNTKIND_PSJS;
    g.zrgm_fstusid = svc.user.user_id;
    // The model has to store the game before the page hears of it; afterwards the state is 2,
    // playing, and the button is off.
    host.model.zrcnt_Rec_JSGame_PS({g});
    page.zrcnt_Rec_JSGame_PS({g});
    EXPECT_EQ(TKQZRLeagueButtons::state(host.model.ZRCnt_SelfPtPMng, 0), 2);
    EXPECT_FALSE(button(0)->isEnabled());

    // The room asks whether to play on: yes sends the ready declaration, no refreshes.
    host.answer = true;
    EXPECT_TRUE(page.doMsg_CntGmOver(0, kSub, g.zrgm_seqid, true, false).isEmpty());
    EXPECT_EQ(host.asks.size(), 1);
    EXPECT_TRUE(host.asks[0].endsWith("(15)"));
    EXPECT_EQ(host.league, QStringList{"ready " + kSub});
    // The ready declaration is on its way, so the button waits for the reply.
    EXPECT_FALSE(button(0)->isEnabled());
    host.answer = false;
    page.doMsg_CntGmOver(0, kSub, g.zrgm_seqid, true, false);
    // A no sends nothing and gives the button back, so he can still declare ready by hand later.
    EXPECT_EQ(host.league.size(), 1);
    EXPECT_TRUE(button(0)->isEnabled());

    // The game ends: its hall room shows it over, the user may declare ready again.
    host.model.ZRCnt_SelfPtPMng.set_SelfJsCnt(0, 2, kSub);
    // State 2 was set again just above because the questions before had changed it. The result
    // carries the room, 41, and the league's game type, 0, so the page can act without the game
    // record, which is gone from the list by the end.
    const auto o = host.model.dRec_CngGmStsChange(kSub, g.zrgm_seqid, 5, 1, "W+R");
    EXPECT_EQ(o.rmid, 41);
    EXPECT_EQ(o.leagueChs, 0);
    page.dRec_CngGmStsChange(o, 5);
    // Game status 5 becomes room status 4, as in the table of room states above.
    EXPECT_EQ(host.roomStatus, (QList<QPair<qint32, qint32>>{{41, 4}}));
    EXPECT_EQ(TKQZRLeagueButtons::state(host.model.ZRCnt_SelfPtPMng, 0), 4);
    EXPECT_EQ(host.model.ZRCnt_Mng.cntlistmng.get_GameInfo(g.zrgm_seqid), nullptr);
}

// A league's summary stands in the area's pane once: news of the league that leave its
// summary as it was add nothing; new texts show it anew.
TEST_F(AreaLeaguePage, ALeaguesSummaryStandsInThePaneOnce)
{
    addLeague(host.model, 2, true, false, 21);
    // A pointer to the model's own record: the texts assigned through it are what the page reads
    // next.
    TKQZRContestInfo* root = host.model.ZRCnt_Mng.get_ContestInfo(kRoot);
    ASSERT_NE(root, nullptr);
    root->zrcnt_allinfo = QStringLiteral("Local Go league");
    // Counts in the pane's visible text, so a summary added a second time would give 2.
    const auto count = [&](const char* text) { return page.noticePane()->shownText().count(QLatin1String(text)); };
    page.zrcnt_Rec_JSCntInfo(kSub, true, true);
    ASSERT_EQ(count("Local Go league"), 1) << page.noticePane()->shownText().toStdString();
    page.zrcnt_Rec_JSPSCnt_StgMng(kSub, 2, true);
    page.zrcnt_Rec_JSCntInfo(kSub, true, true);
    page.zrcnt_Rec_JSCntInfo(kRoot, true, false);
    page.reLoad_OneJSInfo_ToWeb(kRoot);
    // Four more pieces of news, naming the sub-contest or the league itself, lead to the same
    // unchanged summary, which must still be there once.
    EXPECT_EQ(count("Local Go league"), 1) << page.noticePane()->shownText().toStdString();

    root->zrcnt_allinfo = QStringLiteral("Local Go league, second half");
    page.reLoad_OneJSInfo_ToWeb(kRoot);
    page.reLoad_OneJSInfo_ToWeb(kRoot);
    // The new text is loaded twice but added once. The count looks for "second half" because the
    // new summary also contains the whole of the old one.
    EXPECT_EQ(count("second half"), 1) << page.noticePane()->shownText().toStdString();
}
