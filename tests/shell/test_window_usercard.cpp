// The server's answer to a user-information request opens the user's card in the real
// main window, filled from the answer.
#include "CKQShellFixture.h"
#include "KQShellBodies.h"

#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGoServerListDic.h"
#include "support/KQShot.h"

#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
using namespace KQShellBodies;
// One game's part of the card: level, game count, last results, their level score, the
// five count texts and the five championship counts.
void game(TKQGONETSERSequenceObject& s, qint32 level, qint32 maxct, const char* nowsc, qint32 chp0)
{
    add(s, level);
    add(s, maxct);
    add(s, nowsc);
    add(s, "0");
    for (const char* c : {"120-70-45-5", "8-5-3-0", "4-2-2-0", "6-3-3-0", "2-1-1-0"})
        add(s, c);
    for (qint32 c : {chp0, 1, 0, 2, 0})
        add(s, c);
}
// The answer 121 with usid's card, placed on server serverId.
QByteArray card(const QString& serverId, const char* usid, const char* nick)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (const char* s : {usid, nick})
        add(*body, s);
    add(*body, 105);
    add(*body, 0);
    add(*body, true);
    for (qint32 score : {1650, 1200, 980})
        add(*body, score);
    for (const char* s : {"", "2026-12-20 19:30:05", "1234567"})
        add(*body, s);
    game(*body, 12, 15, "2212x1222", 3);
    game(*body, 5, 15, "1", 0);
    game(*body, 3, 15, "", 0);
    add(*body, 98765);
    add(*body, serverId.toUtf8().constData());
    add(*body, seq(seq(12, 0, 3, 3), seq(40, 1, 21, 1)));
    add(*body, 1);
    return TKQFakeGameServer::frame(MSGTYPE_REPLY, 121, std::move(body));
}
} // namespace

class UserCardWindowTest : public TKQLoggedInFixture
{};

TEST_F(UserCardWindowTest, TheAnswerOpensTheCardWithItsNewFields)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(form->hall(), nullptr);
    ASSERT_FALSE(form->SERVLIST_DIC()->Server_List.empty());
    const QString serverId = form->SERVLIST_DIC()->Server_List[0]->Server_ID;
    const QString serverName = form->SERVLIST_DIC()->Server_List[0]->Server_Name;
    server.sendBytes(card(serverId, "bob.s1", "Bob"));
    ASSERT_TRUE(server.waitFor([&] {
        TDialogUserInfo* d = form->hall()->userInfoDialog();
        return d && d->isVisible();
    }));
    TDialogUserInfo* dlg = form->hall()->userInfoDialog();
    EXPECT_EQ(dlg->ori_usid, QStringLiteral("bob.s1"));
    EXPECT_EQ(dlg->Edit_UsNick->text(), QStringLiteral("Bob"));
    // Another user's id is not shown to a plain user.
    EXPECT_TRUE(dlg->Edit_UsId->isHidden());
    EXPECT_EQ(dlg->Edit_VrMoney->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(dlg->Edit_ZRPoints->text(), QStringLiteral("98,765"));
    EXPECT_TRUE(dlg->Edit_Scr[0]->text().startsWith(QStringLiteral("1650 < ")));
    EXPECT_TRUE(dlg->Edit_GpName->isHidden());
    EXPECT_EQ(dlg->Edit_UsPos->text(), serverName);
    // Nine results, then empty frames up to 15, the rest untouched.
    QList<qint32> shown;
    for (QLabel* img : dlg->Img_Scr[0])
        shown << img->property("resultId").toInt();
    EXPECT_EQ(shown.mid(0, 16), (QList<qint32>{2, 2, 1, 2, 0, 1, 2, 2, 2, -1, -1, -1, -1, -1, -1, -2}));
    EXPECT_EQ(dlg->LstVw_CtChp[0]->topLevelItem(0)->text(2), QStringLiteral("3"));
    EXPECT_TRUE(dlg->Lbl_CtChp[0]->text().contains(QStringLiteral("【 6 】")));
    EXPECT_EQ(dlg->ListView_UsPos->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_Scr[0]->topLevelItem(5)->text(2), QStringLiteral("140"));
    EXPECT_EQ(dlg->PgCtrl_UsCrInfo->currentIndex(), 0);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("usercard_go.png")));
    dlg->PgCtrl_UsCrInfo->setCurrentIndex(3);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("usercard_pos.png")));
}

// The card is the window's dialog of type 31: a hidden one opens centred on the main
// window, an open one takes the next card in place and a minimised one comes back; the
// logout frees it.
TEST_F(UserCardWindowTest, TheCardIsTheWindowsRegisteredDialogCentredAndRestored)
{
    ASSERT_FALSE(HasFatalFailure());
    form->resize(1000, 700);
    form->move(30, 20);
    form->show();
    const QString serverId = form->SERVLIST_DIC()->Server_List[0]->Server_ID;
    server.sendBytes(card(serverId, "bob.s1", "Bob"));
    ASSERT_TRUE(server.waitFor([&] { return form->hall()->userInfoDialog(); }));
    QPointer<TDialogUserInfo> dlg = form->hall()->userInfoDialog();
    EXPECT_EQ(form->ZRMDlg_Mnger.get_Dlg(TDialogUserInfo::DlgTypeId), dlg.data());
    EXPECT_TRUE(dlg->isVisible());
    // (a rectangle's centre is rounded down: a pixel each way for each of the two)
    EXPECT_LE((dlg->frameGeometry().center() - form->frameGeometry().center()).manhattanLength(), 4);

    dlg->showMinimized();
    server.sendBytes(card(serverId, "carol.s1", "Carol"));
    ASSERT_TRUE(server.waitFor([&] { return dlg->ori_usid == QStringLiteral("carol.s1"); }));
    EXPECT_EQ(form->hall()->userInfoDialog(), dlg.data()) << "one card, filled again";
    EXPECT_FALSE(dlg->isMinimized());
    EXPECT_TRUE(dlg->isVisible());

    form->do_TransUsid_ToLogin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg) << "the card goes with the session";
}
