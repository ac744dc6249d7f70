// A user's Chinese-chess records in the real main window against the local server: the
// user card's button lists the games the server keeps for that user, a double click opens
// one in a record study window, and closing that window brings the list back; a user
// without games is told so.
#include "CKQShellFixture.h"

#include "ccroom/CDlgCChsQPStudy.h"
#include "ccroom/CDlgCChsUsQPList.h"
#include "ccroom/CKQCCQPStudyMng.h"
#include "kqserver/CKQLocalServer.h"
#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/CKQCChsRecordLink.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class CChsRecordsWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer();
        ASSERT_TRUE(local);
        createForm();
        logInLocal(*local, QStringLiteral("carol"));
        form->show();
    }
    void TearDown() override { form.reset(); }
    // The user card of usid, then its Chinese-chess records button.
    void askRecordsOf(const QString& usid)
    {
        form->hall()->reqUserInfo(usid);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return form->hall()->userInfoDialog() && form->hall()->userInfoDialog()->isVisible(); }, 3000));
        form->hall()->userInfoDialog()->SBtn_ReqSGF[1]->click();
    }

    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(CChsRecordsWindowTest, TheCardsButtonListsTheUsersGamesAndOpensOne)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(local->cchsRecords().size(), 2);
    askRecordsOf(QStringLiteral("sample01"));
    TDlgCChsUsQPList* list = form->CChsRecords()->userRecords();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
    EXPECT_EQ(list->listView()->topLevelItemCount(), 2);
    EXPECT_TRUE(list->paging().enough()) << "a short page ends the list";
    if (const QByteArray dir = qgetenv("KQ_SHOT_DIR"); !dir.isEmpty())
        list->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("cchs_user_records.png")));

    // The older game (newest first: the second row) opens at its end in a study window.
    QTreeWidgetItem* row = list->listView()->topLevelItem(1);
    list->openRow(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->CChsRecords()->recordStudy() != nullptr; }, 5000));
    TDlgCChsQPStudy* study = form->CChsRecords()->recordStudy();
    EXPECT_TRUE(study->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(study->manager()->Index_QPStep, 4);
    study->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 3000));
    EXPECT_TRUE(list->listView()->isEnabled());
    // Closing the list brings back the user card.
    EXPECT_FALSE(form->hall()->userInfoDialog()->isVisible());
    list->close();
    EXPECT_TRUE(form->hall()->userInfoDialog()->isVisible());
}

TEST_F(CChsRecordsWindowTest, AUserWithoutGamesIsToldSo)
{
    ASSERT_FALSE(HasFatalFailure());
    boxes.clear();
    askRecordsOf(QStringLiteral("sample03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().MSG_NOQPLISTINFO});
    EXPECT_FALSE(form->CChsRecords()->userRecords()->isVisible());
}

} // namespace
