// The main window's contest link: contest messages from the server reach the contest
// model through the window's dispatcher, and the contest senders reach the server.
#include "CKQShellFixture.h"
#include "KQShellBodies.h"

#include "area/CDlgGrpCtRgsNt.h"
#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "core/CKQGoRoomInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQLangUrlDic.h"
#include "resources/CKQGOSettingInfoDic.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace KQShellBodies;

TKQSERObjectPtr game(const char* id)
{
    return seq(id, 40, "a", "A", 1, 86, 0, "b", "B", 2, 86, 0, true, 4, -1, "");
}

// A custom contest's summary (20 values).
TKQSERObjectPtr summary(const char* id)
{
    return seq(id, "Owner", "Cup", 12, 0, "d", "t", 0, 2, false, false, 64, 0, "all", "stg", false, 2, 0, true, false);
}

} // namespace

class ContestModelWindowTest : public TKQLoggedInFixture
{
protected:
    void toServer(qint32 op, TKQSERObjectPtr body)
    {
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, op, std::move(body)));
    }
    TKQZRCntAreaModel& model() const { return form->ContestLink()->model(); }
    TKQZRCntListMng& store() const { return model().ZRCnt_Mng.cntlistmng; }
};

TEST_F(ContestModelWindowTest, ContestMessagesReachTheModel)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(form->ContestLink(), nullptr);

    // A personal score contest with a game of round 1.
    toServer(3555, seq("2~0~5~12~d~t", 1, seq(game("3~0~5~12~d~x~1~1")), seq(), seq()));
    ASSERT_TRUE(server.waitFor([&] { return store().get_ContestInfo("2~0~5~12~d~t") != nullptr; }));
    EXPECT_EQ(store().get_ContestInfo("2~0~5~12~d~t")->zrcnt_type, KQ_CNTKIND_PSSCR);
    ASSERT_NE(store().get_GameInfo("3~0~5~12~d~x~1~1"), nullptr);

    // The game's status change.
    toServer(3557, seq("2~0~5~12~d~t", "3~0~5~12~d~x~1~1", 5, 2, "B+R"));
    ASSERT_TRUE(server.waitFor([&] { return store().get_GameInfo("3~0~5~12~d~x~1~1")->zrgm_winner == 2; }));

    // A personal league with one sub-contest.
    toServer(3561, seq("1~0~1~2026~1~d", "all", "stg", false,
                       seq(seq("2~0~21~d", true, "sub", 8, 2, 0, true, false, false, seq()))));
    ASSERT_TRUE(server.waitFor([&] { return store().get_ContestInfo("2~0~21~d") != nullptr; }));
    EXPECT_EQ(store().get_ContestInfo("2~0~21~d")->zrcnt_prntseqid, "1~0~1~2026~1~d");
    EXPECT_EQ(store().get_ContestInfo("1~0~1~2026~1~d")->zrcnt_type, KQ_CNTKIND_PSJS_ROOT);

    // A group league's level with a pairing of two branches; a game of that pairing ends.
    {
        TKQZRContestInfo level;
        level.zrcnt_seqid = QStringLiteral("2~1~41~d");
        level.zrcnt_prntseqid = QStringLiteral("1~1~2~2026~1~d");
        TKQZRCntGrpVsTableInfo e;
        e.gpvt_seqid = QStringLiteral("p1");
        e.gpvt_gmstus = 1;
        level.zrcnt_grpvtlist = {e};
        model().zrcnt_Rec_JSCntInfo(TKQZRContestInfo::fromId(QStringLiteral("1~1~2~2026~1~d")), {level});
    }
    toServer(3584, seq("1~1~2~2026~1~d", "2~1~41~d", "p1", 2, "3:1"));
    ASSERT_TRUE(server.waitFor([&] {
        TKQZRContestInfo* v = store().get_ContestInfo("2~1~41~d");
        return v && v->get_OneGRPVtInfo("p1") && v->get_OneGRPVtInfo("p1")->gpvt_gmstus == 5;
    }));
    EXPECT_EQ(store().get_ContestInfo("2~1~41~d")->get_OneGRPVtInfo("p1")->gpvt_winner, 2);
    EXPECT_EQ(store().get_ContestInfo("2~1~41~d")->get_OneGRPVtInfo("p1")->gpvt_resscr, "3:1");

    // A custom contest created, then a registrant.
    toServer(3801, summary("2~0~61~owner~d~t"));
    ASSERT_TRUE(server.waitFor([&] { return store().get_CsmContestInfo("2~0~61~owner~d~t") != nullptr; }));
    EXPECT_EQ(store().get_CsmContestInfo("2~0~61~owner~d~t")->zrcnt_csm_ownusid, "owner");
    toServer(3817, seq("2~0~61~owner~d~t", "u1", "Ann", 1));
    ASSERT_TRUE(server.waitFor([&] { return store().get_CsmContestInfo("2~0~61~owner~d~t")->zrcnt_usercount == 1; }));

    // The registration counts (a family of its own: the score contests).
    toServer(3601, seq(seq(3, 2, 8), seq(1004, 1, 8)));
    ASSERT_TRUE(server.waitFor([&] { return model().RgsSts.rows().size() == 2; }));

    // The contest is removed when its organiser destroys it.
    toServer(3854, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("2~0~61~owner~d~t")));
    ASSERT_TRUE(server.waitFor([&] { return store().get_CsmContestInfo("2~0~61~owner~d~t") == nullptr; }));
}

TEST_F(ContestModelWindowTest, TheLoginStateOfContestsReachesTheModel)
{
    ASSERT_FALSE(HasFatalFailure());
    // Nine lists: one personal score contest, nothing else but a custom contest.
    toServer(3581, seq(seq(seq("2~1~5~3~d~t", 2, seq(), seq(game("3~1~5~3~d~x~2~1")), seq())), seq(), seq(), seq(),
                       seq(), seq(), seq(), seq(summary("2~0~51~owner~d~t")), seq()));
    ASSERT_TRUE(server.waitFor([&] { return store().get_ContestInfo("2~1~5~3~d~t") != nullptr; }));
    EXPECT_EQ(store().get_ContestInfo("2~1~5~3~d~t")->zrcnt_CtRound, 2);
    EXPECT_EQ(store().get_GameInfo("3~1~5~3~d~x~2~1")->zrgm_gmround, 2);
    EXPECT_NE(store().get_CsmContestInfo("2~0~51~owner~d~t"), nullptr);
}

TEST_F(ContestModelWindowTest, TheOwnContestScoreChangeReachesTheOwnRecord)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGoUserInfo* own = form->USER_INFO();
    ASSERT_NE(own, nullptr);
    struct Case
    {
        qint32 chstype, score;
        qint32 TKQGoUserInfo::*field;
    } cases[] = {{0, 1710, &TKQGoUserInfo::usScore_GO},
                 {1, 1650, &TKQGoUserInfo::usScore_CC},
                 {2, 1580, &TKQGoUserInfo::usScore_IC}};
    for (const Case& k : cases) {
        toServer(3582, seq(k.chstype, k.score));
        EXPECT_TRUE(server.waitFor([&] { return own->*k.field == k.score; })) << k.chstype;
    }
    // A chess type the service does not have changes no score; the next change still arrives.
    toServer(3582, seq(7, 999));
    toServer(3582, seq(0, 1720));
    ASSERT_TRUE(server.waitFor([&] { return own->usScore_GO == 1720; }));
    EXPECT_EQ(own->usScore_IC, 1580);
    EXPECT_EQ(own->usScore_CC, 1650);
}

TEST_F(ContestModelWindowTest, TheContestAreaShowsTheModel)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    QTreeWidget* games = area->list(TKQZRAreaLayout::shAllGames);
    QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
    // The login state: a personal score contest with one game, and a custom contest.
    toServer(3581, seq(seq(seq("2~1~5~3~d~t", 2, seq(), seq(game("3~1~5~3~d~x~2~1")), seq())), seq(), seq(), seq(),
                       seq(), seq(), seq(), seq(summary("2~0~51~owner~d~t")), seq()));
    ASSERT_TRUE(server.waitFor([&] { return games->topLevelItemCount() == 1 && custom->topLevelItemCount() == 1; }));
    EXPECT_EQ(area->list(TKQZRAreaLayout::shCC)->topLevelItemCount(), 1);
    EXPECT_EQ(custom->topLevelItem(0)->text(5), "Cup");
    // A new custom contest reaches the list; a destroyed one leaves it.
    toServer(3801, summary("2~0~61~owner~d~t"));
    ASSERT_TRUE(server.waitFor([&] { return custom->topLevelItemCount() == 2; }));
    toServer(3854, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("2~0~51~owner~d~t")));
    ASSERT_TRUE(server.waitFor([&] { return custom->topLevelItemCount() == 1; }));

    // The registration counts reach their list and the hall's note of registered players.
    toServer(3601, seq(seq(3, 2, 8), seq(1004, 1, 8)));
    QTreeWidget* counts = area->list(TKQZRAreaLayout::shRgs);
    ASSERT_TRUE(server.waitFor([&] { return counts->topLevelItemCount() == 2; }));
    qint32 chs = -1;
    for (const TZrCtRgsStsInfo* r : model().RgsSts.rows())
        if (r->Is_UsScrCt())
            chs = r->rgs_chstype;
    ASSERT_GE(chs, 0);
    ASSERT_LE(chs, 2);
    const char* notes[] = {"LblCut_Cnt_GO", "LblCut_Cnt_CC", "LblCut_Cnt_IC"};
    auto* note = form->hall()->findChild<QLabel*>(notes[chs]);
    ASSERT_NE(note, nullptr);
    const qint32 registered = model().RgsSts.get_UsRgsCnt_OneChs(chs);
    EXPECT_GT(registered, 0);
    EXPECT_EQ(note->text(), QString::number(registered));

    // Double-clicking the game asks the server to watch its room (listed in the hall).
    TKQGoRoomInfo listed;
    listed.room_num = games->topLevelItem(0)->text(1).toInt();
    listed.room_type = TKQGoRoomInfo::Type(0);
    ASSERT_GT(listed.room_num, 0);
    form->hall()->roomAll_Add(&listed, true);
    form->resize(1200, 800);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area->parentWidget());
    area->press_Tab(TKQZRAreaLayout::shAllGames);
    QApplication::processEvents();
    ASSERT_TRUE(games->isVisible());
    const int before = countOp(904);
    const QPoint at = games->visualItemRect(games->topLevelItem(0)).center();
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(server.waitFor([&] { return countOp(904) > before; }));
}

TEST_F(ContestModelWindowTest, TheScoreContestButtonRegistersAndFollowsTheAnswer)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    auto* button = area->findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    ASSERT_NE(button, nullptr);
    auto* twin = form->hall()->findChild<QToolButton*>("SBtn_AppPSCt_GO");
    ASSERT_NE(twin, nullptr);
    // The own scores arrive: the score buttons here and in the hall may be used.
    toServer(3501, seq(form->USER_INFO()->user_id.toUtf8().constData(), 3500, 2500, 2500));
    ASSERT_TRUE(server.waitFor([&] { return form->USER_INFO()->usScore_GO == 3500; }));
    EXPECT_TRUE(button->S_Enabled());
    EXPECT_TRUE(twin->isEnabled());
    const QString join = button->Caption();
    const int before = countOp(3551);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->S_Enabled()); // waiting for the answer
    ASSERT_TRUE(server.waitFor([&] { return countOp(3551) > before; })) << boxTexts().join(" / ").toStdString();
    EXPECT_FALSE(button->S_Enabled());
    // Accepted: the user waits in the contest and the button becomes the leave button.
    toServer(3552, seq(0, 3, "100", "1", "2", "3", false, 1, 2, 3, 4, 33));
    ASSERT_TRUE(server.waitFor([&] { return button->Caption() != join; }));
    EXPECT_EQ(model().ZRCnt_SelfPtPMng.scrcnt_sts_go, 1);
    EXPECT_EQ(twin->text(), button->Caption());
    EXPECT_FALSE(twin->isEnabled()); // until the wait is over
    // The area page has the reply too: the balances after the fee.
    EXPECT_EQ(form->USER_INFO()->omny_copp, 3);
}

TEST_F(ContestModelWindowTest, ContestSendersReachTheServer)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGnrlContestBean& bean = form->ContestLink()->bean();
    const int before = int(server.received().size());
    bean.dSnd_CmC_Ope("2~0~61~owner~d~t", 3);                 // through the dispatcher
    bean.dSnd_Cmc_MngURgsOpe("2~0~61~owner~d~t", 1, {"Ann"}); // built whole
    ASSERT_TRUE(server.waitFor([&] { return int(server.received().size()) >= before + 2; }));
    EXPECT_EQ(countOp(3810), 1);
    EXPECT_EQ(countOp(3857), 1);
}

// The contest model lives as long as the window: a second login in the same window
// starts without the contests, counts and own registrations of the first.
TEST_F(ContestModelWindowTest, ASecondLoginForgetsTheContestsOfTheFirst)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    toServer(3581, seq(seq(seq("2~1~5~3~d~t", 2, seq(), seq(game("3~1~5~3~d~x~2~1")), seq())), seq(), seq(), seq(),
                       seq(), seq(), seq(), seq(summary("2~0~51~owner~d~t")), seq()));
    toServer(3601, seq(seq(3, 2, 8), seq(1004, 1, 8)));
    ASSERT_TRUE(server.waitFor([&] {
        return area->list(TKQZRAreaLayout::shAllGames)->topLevelItemCount() == 1 &&
               area->list(TKQZRAreaLayout::shRgs)->topLevelItemCount() == 2;
    }));
    model().ZRCnt_SelfPtPMng.scrcnt_sts_go = 1;
    model().ZRCnt_SelfPtPMng.dbcnt_sts_cc = 1;

    // "Log in again" after an error: the window goes to its login frame and back.
    answers[3] = 2;
    form->opt_Error(7, 1001);
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    ASSERT_TRUE(server.waitFor([&] { return !server.hasClient(); }));
    routeToFakes(0);
    logIn();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(store().get_ContestInfo("2~1~5~3~d~t"), nullptr);
    EXPECT_EQ(store().get_GameInfo("3~1~5~3~d~x~2~1"), nullptr);
    EXPECT_EQ(store().get_CsmContestInfo("2~0~51~owner~d~t"), nullptr);
    EXPECT_TRUE(model().RgsSts.rows().isEmpty());
    EXPECT_EQ(model().ZRCnt_SelfPtPMng.scrcnt_sts_go, 0);
    EXPECT_EQ(model().ZRCnt_SelfPtPMng.dbcnt_sts_cc, 0);
    auto* shown = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(shown, nullptr);
    for (int sheet = 0; sheet < TKQZRAreaLayout::kSheets; ++sheet)
        EXPECT_EQ(shown->list(sheet)->topLevelItemCount(), 0) << sheet;

    // The second session's contests arrive as usual.
    toServer(3801, summary("2~0~61~owner~d~t"));
    EXPECT_TRUE(server.waitFor([&] { return shown->list(TKQZRAreaLayout::shCsm)->topLevelItemCount() == 1; }));
}

// The hall's double-score buttons go through the contest area: the registration is
// sent, the answer reaches the area (the state, the money, the hall's notice and the
// button), and a refused cancellation is told.
TEST_F(ContestModelWindowTest, TheHallsDoubleScoreButtonRegistersThroughTheArea)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* button = form->hall()->findChild<QToolButton*>("SBtn_DbScr_GO");
    ASSERT_NE(button, nullptr);
    toServer(3501, seq(form->USER_INFO()->user_id.toUtf8().constData(), 3500, 2500, 2500));
    ASSERT_TRUE(server.waitFor([&] { return form->USER_INFO()->usScore_GO == 3500; }));
    ASSERT_TRUE(server.waitFor([&] { return button->isEnabled(); }));
    const QString ready = button->text();
    const int before = countOp(3650);
    button->click();
    ASSERT_TRUE(server.waitFor([&] { return countOp(3650) > before; }));
    EXPECT_FALSE(button->isEnabled());

    toServer(3651, seq(0, 3, "50", "1", "2", "950", false, 0, 0));
    ASSERT_TRUE(server.waitFor([&] { return model().ZRCnt_SelfPtPMng.dbcnt_sts_go == 1; }));
    EXPECT_NE(button->text(), ready);
    EXPECT_FALSE(button->isEnabled()); // until the wait is over
    EXPECT_EQ(form->USER_INFO()->omny_copp, 950);
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->dbTimerActive(0));
    EXPECT_TRUE(area->doCan_AppDbScrGm(0));

    // The cancellation refused: the error's text; the button stays the leave button.
    area->findChild<QTimer*>("Timer_DBCnt_0")->setInterval(1);
    area->findChild<QTimer*>("Timer_DBCnt_0")->start();
    ASSERT_TRUE(server.waitFor([&] { return button->isEnabled(); }));
    button->click();
    ASSERT_TRUE(server.waitFor([&] { return countOp(3653) == 1; }));
    const int boxes = int(boxTexts().size());
    toServer(3655, seq(0, 3001));
    ASSERT_TRUE(server.waitFor([&] { return int(boxTexts().size()) > boxes; }));
    EXPECT_EQ(boxTexts().last(), form->get_ErrorResultString(3001));
    EXPECT_EQ(model().ZRCnt_SelfPtPMng.dbcnt_sts_go, 1);
    EXPECT_NE(button->text(), ready);

    // The short form of the accepted cancellation frees it.
    toServer(3661, std::make_unique<TKQGONETSERIntegerObject>(0));
    ASSERT_TRUE(server.waitFor([&] { return model().ZRCnt_SelfPtPMng.dbcnt_sts_go == 0; }));
    EXPECT_EQ(button->text(), ready);
    EXPECT_TRUE(button->isEnabled());
}

// Refused money operations: the reason is shown, codes outside the table show nothing.
TEST_F(ContestModelWindowTest, RefusedMoneyOperationsTellTheReason)
{
    ASSERT_FALSE(HasFatalFailure());
    const int boxes = int(boxTexts().size());
    form->opt_Error(7, 8002);
    ASSERT_EQ(int(boxTexts().size()), boxes + 1);
    const TKQGOLangDic& l = form->LANG_DIC();
    EXPECT_EQ(boxTexts().last(), l.get_TextByKey("MNY_ERRTRSBYNTEGH").replace("%1%", l.get_TextByKey("MNY_SILVER")));
}

// The group registers the user for a group score contest: the notice opens, the user
// declines group contests from the label of its box, and the settings follow and go to
// the server.
TEST_F(ContestModelWindowTest, TheGroupRegistrationNoticeChangesTheSettings)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGOSettingInfoDic* settings = form->SETTING_DIC();
    ASSERT_NE(settings, nullptr);
    settings->INFO_USER_IsGrpCtRmd = true;
    settings->INFO_USER_IsAcGrpCt = true;
    const int before = countOp(201);
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<TDlgGrpCtRgsNt*>(w); dlg && dlg->isVisible()) {
                poll.stop();
                seen = true;
                QTest::mouseClick(dlg->Lbl_noRgsGpCt, Qt::LeftButton);
                QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
            }
    });
    poll.start();
    const QByteArray own = form->get_OwnUserId().toUtf8();
    toServer(3572, seq(4, 3, "10", "90", seq("bob", own.constData()), 2));
    ASSERT_TRUE(server.waitFor([&] { return countOp(201) > before; }));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(settings->INFO_USER_IsAcGrpCt);
    EXPECT_TRUE(settings->INFO_USER_IsGrpCtRmd);
    // Another member's registration shows nothing.
    seen = false;
    poll.start();
    toServer(3572, seq(4, 3, "10", "90", seq("bob"), 1));
    toServer(3582, seq(0, 1777));
    ASSERT_TRUE(server.waitFor([&] { return form->USER_INFO()->usScore_GO == 1777; }));
    EXPECT_FALSE(seen);
    poll.stop();
}

// A custom contest's full record asked from the area's list: the request goes out and the
// list waits; the server's refusal is told and gives the list back.
TEST_F(ContestModelWindowTest, ARefusedFullRecordGivesTheCustomListBack)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
    toServer(3801, summary("2~0~61~owner~d~t"));
    ASSERT_TRUE(server.waitFor([&] { return custom->topLevelItemCount() == 1; }));
    form->resize(1200, 800);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area->parentWidget());
    area->press_Tab(TKQZRAreaLayout::shCsm);
    QApplication::processEvents();
    const int before = countOp(3803);
    const QPoint at = custom->visualItemRect(custom->topLevelItem(0)).center();
    QTest::mouseClick(custom->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(custom->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(server.waitFor([&] { return countOp(3803) > before; }));
    EXPECT_FALSE(custom->isEnabled());
    EXPECT_EQ(area->pendingCsmClrInfo(), "2~0~61~owner~d~t");
    toServer(3805, seq(0, 24001));
    ASSERT_TRUE(server.waitFor([&] { return custom->isEnabled(); }));
    EXPECT_TRUE(area->pendingCsmClrInfo().isEmpty());
}

// A score registration refused for want of money offers to buy some instead of the error
// text: the buying button opens the shop page, the other one nothing. The next
// registration checks the fee first and, when the money is short, offers again with what
// the fee needs and sends nothing.
TEST_F(ContestModelWindowTest, ARegistrationShortOfMoneyOffersToBuySome)
{
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    auto* button = area->findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    ASSERT_NE(button, nullptr);
    const TKQGOLangDic& l = form->LANG_DIC();
    const QString shop = form->LGURL_DIC()->NTURL_USBUYMNY;
    ASSERT_FALSE(shop.isEmpty());
    const auto offers = [&] {
        QStringList t;
        for (const auto& b : boxes)
            if (b.first == 6)
                t << b.second;
        return t;
    };
    const struct
    {
        int answer;
        bool opened;
    } answersToOffer[] = {{2, false}, {1, true}};
    for (const auto& c : answersToOffer) {
        SCOPED_TRACE(c.answer);
        answers[6] = c.answer;
        boxes.clear();
        external.clear();
        toServer(4551, seq(0, 15016));
        ASSERT_TRUE(server.waitFor([&] { return !offers().isEmpty(); }));
        EXPECT_EQ(offers(), QStringList{l.MSG_VRMNY_COPLACK});
        EXPECT_EQ(boxes.size(), 1) << "no error box besides the offer";
        EXPECT_EQ(external.size(), c.opened ? 1 : 0);
        if (c.opened && !external.isEmpty()) {
            EXPECT_EQ(external.first(), QUrl(shop));
        }
    }

    // The fee is checked now: without copper for it the click offers again and sends nothing.
    toServer(3501, seq(form->USER_INFO()->user_id.toUtf8().constData(), 3500, 2500, 2500));
    ASSERT_TRUE(server.waitFor([&] { return form->USER_INFO()->usScore_GO == 3500 && button->S_Enabled(); }));
    TKQGoUserInfo* own = form->ownUserRecord();
    own->omny_gold = own->omny_silv = own->omny_copp = 0;
    answers[6] = 2;
    boxes.clear();
    const int sent = countOp(3551);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(offers().size(), 1);
    EXPECT_TRUE(offers().first().contains(l.MNY_COPPER) || offers().first().contains(l.MNY_GOLD) ||
                offers().first().contains(l.MNY_SILVER))
        << offers().first().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(countOp(3551), sent);
}
