// Chinese chess in the real main window against the local server: the user card's button
// lists the games the server keeps for that user, a double click opens one in a record
// study window, and closing that window brings the list back; a user without games is
// told so. The chess rooms' user column lists the window's users and sends its chat
// through the window. The card's Go list brings the card back too, and a search of the Go
// server record lists for the own nickname shows the own list.
#include "CKQShellFixture.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/records/CKQGoRecordListUserDlg.h"
#include "kqserver/CKQLocalServer.h"
#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQChessColumnLink.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQServListLink.h"
#include "support/KQShot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

namespace {

class CChsWindowTest : public TKQShellFixture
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

TEST_F(CChsWindowTest, TheCardsButtonListsTheUsersGamesAndOpensOne)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(local->cchsRecords().size(), 2);
    askRecordsOf(QStringLiteral("sample01"));
    TDlgCChsUsQPList* list = form->CChsRecords()->userRecords();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
    EXPECT_EQ(list->listView()->topLevelItemCount(), 2);
    EXPECT_TRUE(list->paging().enough()) << "a short page ends the list";
    EXPECT_TRUE(kqShotIfAsked(*list, QStringLiteral("cchs_user_records.png")));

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

TEST_F(CChsWindowTest, AUserWithoutGamesIsToldSo)
{
    ASSERT_FALSE(HasFatalFailure());
    boxes.clear();
    askRecordsOf(QStringLiteral("sample03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().MSG_NOQPLISTINFO});
    EXPECT_FALSE(form->CChsRecords()->userRecords()->isVisible());
}

} // namespace

TEST_F(CChsWindowTest, TheChessRoomsColumnListsTheHallsUsersAndSendsChat)
{
    ASSERT_FALSE(HasFatalFailure());
    QStringList log;
    local->setLog([&log](const QString& line) { log << line; });
    TKQChessColumnLink host(form->session(), form->windowRoomsHost());
    TKQChessRoomColumn column(KQChessRoomUsers::Kind::Pupil, 1, 4242, host);
    EXPECT_EQ(column.rowIds(), QStringList{"carol"});
    column.add_userList({"sample01", "nobody"});
    EXPECT_EQ(column.rowIds(), (QStringList{"carol", "sample01"}));
    column.chatInput()->setText(QStringLiteral("good move"));
    column.send_ChatText();
    EXPECT_TRUE(column.chatInput()->text().isEmpty());
    // The server hears it (and ignores it: carol is not in room 4242).
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.join('\n').contains("chat of carol to room 4242"); }, 3000))
        << log.join('\n').toStdString();
}

TEST_F(CChsWindowTest, ClosingAUsersGoRecordsBringsBackTheCard)
{
    ASSERT_FALSE(HasFatalFailure());
    form->hall()->reqUserInfo(QStringLiteral("sample01"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->hall()->userInfoDialog() && form->hall()->userInfoDialog()->isVisible(); }, 3000));
    TDialogUserInfo* card = form->hall()->userInfoDialog();
    card->SBtn_ReqSGF[0]->click();
    TDialogUserSGF* list = form->ServLists()->userRecords();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
    EXPECT_GT(list->listView()->topLevelItemCount(), 0);
    EXPECT_FALSE(card->isVisible());
    list->close();
    EXPECT_TRUE(card->isVisible());
}

// The window's server record list and the record-review room's own: a search by nickname
// for the own nickname shows the own list and asks the server for nothing.
TEST_F(CChsWindowTest, ASearchForTheOwnNicknameShowsTheOwnList)
{
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char* name;
        std::function<TDialogServSGF*()> dialog;
    } cases[] = {
        {"the window's list", [&] { return form->GoRooms()->recordsDialog(); }},
        {"the record review room's list",
         [&] {
             TFMGOQPPc* room = form->LocalRooms()->dotrs_CrtQPPcRm_GO();
             return room ? room->listDialog() : nullptr;
         }},
    };
    const QString nick = form->USER_INFO()->user_nickname;
    ASSERT_FALSE(nick.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDialogServSGF* dlg = c.dialog();
        ASSERT_TRUE(dlg);
        dlg->show();
        // The own list is fetched at the first showing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->is_InRequest(); }, 5000));
        dlg->typeBox()->setCurrentIndex(0);
        const int byName = dlg->keyBox()->findData(TDialogServSGF::KeyName);
        dlg->keyBox()->setCurrentIndex(byName >= 0 ? byName : 1);
        dlg->textField()->setText(nick);
        dlg->searchButton()->click();
        EXPECT_FALSE(dlg->is_InRequest()) << "asked the server";
        EXPECT_EQ(dlg->tabs()->currentIndex(), int(TDialogServSGF::Own));
        EXPECT_TRUE(dlg->textField()->text().isEmpty());
        dlg->hide();
    }
}
