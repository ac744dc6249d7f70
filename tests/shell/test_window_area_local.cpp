// The contest area in the real window against the local server: the area's lists after
// login, a score-contest registration with its answer, the count it adds, a refused
// second registration, and the double-score button of the hall.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "lobby/CFrameHall.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

class AreaLocalTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        local = startLocalServer();
        ASSERT_TRUE(local);
        logInLocal(*local, QStringLiteral("alice"));
    }
    TFmZRArea* area() const { return qobject_cast<TFmZRArea*>(form->get_AreaFrame()); }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(AreaLocalTest, RegisterForTheScoreContestAndTheDoubleScoreContest)
{
    ASSERT_FALSE(HasFatalFailure());
    TFmZRArea* page = area();
    ASSERT_NE(page, nullptr);
    // The area's lists: a game in each game's score contest, a custom contest of each type.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->list(TKQZRAreaLayout::shCsm)->topLevelItemCount() == 6; }, 5000));
    EXPECT_EQ(form->USER_INFO()->usScore_GO, TKQLocalArea::kScoreGo);

    // The Go score contest: registered, waiting, and counted.
    auto* go = page->findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return go->S_Enabled(); }, 5000));
    const QString join = go->Caption();
    QTest::mouseClick(go, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return go->Caption() != join; }, 5000)) << boxTexts().join(" / ").toStdString();
    TKQZRCntAreaModel& model = form->ContestLink()->model();
    EXPECT_EQ(model.ZRCnt_SelfPtPMng.scrcnt_sts_go, 1);
    EXPECT_EQ(local->area().waiting(0, 0), QStringList{"alice"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.RgsSts.get_UsRgsCnt_OneChs(0) == 1; }, 5000));

    // A second registration the service refuses: its text is shown.
    const int boxes = int(boxTexts().size());
    form->ContestLink()->bean().dSnd_ScrCnt_AppPtp(0, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(boxTexts().size()) > boxes; }, 5000));
    EXPECT_EQ(boxTexts().last(), form->get_ErrorResultString(TKQLocalArea::kAlreadyIn));

    // The hall's double-score button of chess registers and leaves.
    auto* db = form->hall()->findChild<QToolButton*>("SBtn_DbScr_IC");
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->isEnabled());
    db->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.ZRCnt_SelfPtPMng.dbcnt_sts_ic == 1; }, 5000));
    EXPECT_EQ(local->area().waiting(1, 2), QStringList{"alice"});
    page->findChild<QTimer*>("Timer_DBCnt_2")->setInterval(1);
    page->findChild<QTimer*>("Timer_DBCnt_2")->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return db->isEnabled(); }, 5000));
    db->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.ZRCnt_SelfPtPMng.dbcnt_sts_ic == 0; }, 5000));
    EXPECT_TRUE(local->area().waiting(1, 2).isEmpty());

    // Leaving the score contest.
    page->findChild<QTimer*>("Timer_ScrCnt_0")->setInterval(1);
    page->findChild<QTimer*>("Timer_ScrCnt_0")->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return go->S_Enabled(); }, 5000));
    QTest::mouseClick(go, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.ZRCnt_SelfPtPMng.scrcnt_sts_go == 0; }, 5000));
    EXPECT_EQ(go->Caption(), join);
    EXPECT_TRUE(local->area().waiting(0, 0).isEmpty());
}
