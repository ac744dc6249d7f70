// The contest area's league button in the real window against the local server's
// sample league: registration with its answer, a refused second registration that
// gives the button back; and the pairing detail dialog of a group pairing's games.
#include "CKQShellFixture.h"

#include "area/CDlgCntUsVtbClrInfo.h"
#include "area/CFmZRArea.h"
#include "area/CKQZRLeagueButtons.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQImgGdiBitBtn.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

class AreaLeagueWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.sampleLeague = true;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
        logInLocal(*local, QStringLiteral("alice"));
    }
    TFmZRArea* area() const { return qobject_cast<TFmZRArea*>(form->get_AreaFrame()); }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(AreaLeagueWindowTest, RegisterForTheSampleLeague)
{
    ASSERT_FALSE(HasFatalFailure());
    TFmZRArea* page = area();
    ASSERT_NE(page, nullptr);
    auto* go = page->findChild<TKQImgGdiBitBtn*>("SBtn_AppCtIn_JS_GO");
    ASSERT_NE(go, nullptr);
    // The league reaches the area at login: its level of alice's band is open to her.
    ASSERT_TRUE(QTest::qWaitFor([&] { return go->S_Enabled(); }, 5000));
    EXPECT_EQ(go->Caption(), TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capRegister, 0));
    QTest::mouseClick(go, Qt::LeftButton);
    const TKQZRCntSelfInfo& own = form->ContestLink()->model().ZRCnt_SelfPtPMng;
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.jscnt_sts_go == 4; }, 5000)) << boxTexts().join(" / ").toStdString();
    EXPECT_EQ(go->Caption(), TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capReady, 0));
    const TKQLocalLeague::TLeague& league = local->league()->leagues().at(0);
    int registered = 0;
    for (const TKQLocalLeague::TLevel& v : league.levels)
        registered += int(v.players.count(QStringLiteral("alice")));
    EXPECT_EQ(registered, 1);
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_TRUE(boxTexts().last().endsWith(kqCntText("ZRCNT_PSJSAPPOK_MSG"))) << boxTexts().last().toStdString();

    // A second registration is refused: its text is shown, the Go button given back.
    go->set_S_Enabled(false);
    const int before = int(boxTexts().size());
    form->ContestLink()->bean().dSnd_JSPSCnt_AppPt(league.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(boxTexts().size()) > before; }, 5000));
    EXPECT_EQ(boxTexts().last(), form->get_ErrorResultString(TKQLocalLeague::AlreadyIn));
    EXPECT_TRUE(go->S_Enabled());
}

TEST_F(AreaLeagueWindowTest, ThePairingDetailDialogShowsAGroupPairingsGames)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQZRCntUsVsTableInfo a, b;
    a.usvt_gmid = QStringLiteral("3~0~41~x~y~1~3");
    a.usvt_usnick_1 = QStringLiteral("Ann");
    a.usvt_usnick_2 = QStringLiteral("Bob");
    b = a;
    b.usvt_gmid = QStringLiteral("3~0~41~x~y~1~4");
    b.usvt_usnick_1 = QStringLiteral("Cy");
    int rows = -1;
    QString title;
    // The dialog opens modal; the user reads it and closes it with its button.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TDlgCntUsVtbClrInfo*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        rows = dlg->LstVw_UsVtb->topLevelItemCount();
        title = dlg->S_Title();
        QTest::mouseClick(dlg->Btn_Close, Qt::LeftButton);
    });
    form->ContestLink()->dRec_JsCtGrpVt_ClrUsVtInfo(QStringLiteral("2~0~41~d"), QStringLiteral("gp1"), {a, b});
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(title.isEmpty()); // the contest is not known here
}
