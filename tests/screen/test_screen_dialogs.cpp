// The windows a player opens from the hall, as the X server shows them: the mail box,
// the group windows, the contest windows, the user's own card and record
// lists, search, money and settings, and the game request windows. Each is drawn on the screen
// and shows nothing unfinished: every button has its caption, no text's key stands in
// for the text, no caption is cut off or broken in a word, no control lies over another.
#include "CKQLookCheck.h"
#include "CKQScreenFixture.h"
#include "area/CFmZRArea.h"
#include "area/CKQZRAreaMoney.h"
#include "area/CKQZRLeagueButtons.h"
#include "area/CKQZRScoreButtons.h"
#include "area/CKQZRAreaLayout.h"
#include "community/CDlgZRUserMail.h"
#include "community/CFrameUsGrp.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQPagedDlg.h"
#include "e2e/KQE2EPeer.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "lobby/CDialogUserInfo.h"
#include "lobby/CFormSetting.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQChessReviewRoom.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "area/custom/CDlgCsmCntManage.h"
#include "community/CDlgZRGrpMny.h"
#include "protocol/CKQUsGrpInfo.h"
#include "shell/KQStudyDialogsInWindow.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQGroupLink.h"
#include "support/KQMenuItems.h"
#include "kqserver/CKQLocalMail.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

class DialogScreenTest : public TKQScreenFixture
{
protected:
    void chooseOptions(TKQLocalServerOptions& o) override
    {
        o.sampleLeague = true;
        o.sampleCustom = true;
    }

    // The window on the screen as its widgets draw it, with nothing unfinished in it;
    // its picture saved as dialogs/<picture>.png when asked.
    void lookAt(QWidget* top, const QString& picture)
    {
        const QPointer<QWidget> alive(top);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top)) << picture.toStdString();
        QTest::qWait(200);
        ASSERT_TRUE(alive) << picture.toStdString() << " closed before it was looked at";
        expectDrawn(top, QStringLiteral("dialogs/%1.png").arg(picture), {}, 1);
        if (!alive)
            return;
        const QStringList faults = kqLookFaults(top);
        EXPECT_TRUE(faults.isEmpty()) << picture.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    // Each page of a paged window in turn, as its buttons show them.
    void lookAtPages(TKQPagedDlg* dlg, const QString& picture)
    {
        for (int i = 0; i < dlg->tsbtn_list.size(); ++i) {
            if (!dlg->tsbtn_list[i]->isVisible())
                continue;
            dlg->tsbtn_list[i]->click();
            lookAt(dlg, QStringLiteral("%1_%2").arg(picture).arg(i + 1));
        }
    }

    // The window that open() brings up (modal or not), looked at once it is ready; a
    // modal one is closed with close (rejected when none is given), a window that stays
    // is handed back. The box the main window shows while it waits for the server's answer
    // is not that window: it goes when the answer comes.
    QWidget* lookAtNew(const std::function<void()>& open, const QString& picture,
                       const std::function<bool(QWidget*)>& ready = {}, const std::function<void(QWidget*)>& close = {})
    {
        const QList<QWidget*> before = shownWindows();
        QPointer<QWidget> found;
        bool looked = false;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (found)
                return;
            found = newWindow(before);
            if (!found)
                return;
            poll.stop();
            if (ready) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return found && ready(found); }, 8000))
                    << picture.toStdString() << " did not fill";
            }
            if (found)
                lookAt(found, picture);
            else
                ADD_FAILURE() << picture.toStdString() << " closed before it was looked at";
            looked = true;
            if (found && found->isModal()) {
                if (close)
                    close(found);
                else if (auto* d = qobject_cast<QDialog*>(found.data()))
                    d->reject();
                else
                    found->close();
            }
        });
        poll.start();
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 15000)) << picture.toStdString() << " did not open";
        return found && found->isVisible() ? found.data() : nullptr;
    }

    void logIn(const QString& account = QStringLiteral("alice"))
    {
        logInLocal(*local, account);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(kqWaitForWebPages(form.get()));
    }

    QToolButton* tool(int number) const
    {
        return form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_%1").arg(number));
    }
    QAction* menuItem(QToolButton* b, const char* name) const { return kqMenuItem(b->menu(), name); }
};

TEST_F(DialogScreenTest, MailBoxReadingAndWriting)
{
    ASSERT_FALSE(HasFatalFailure());
    local->mail().deliver(QStringLiteral("sample01"), QStringLiteral("alice"), QStringLiteral("Saturday evening game"),
                          QStringLiteral("Shall we play a long game at eight? I will bring the new clock."),
                          TKQLocalMail::Received, 1);
    logIn();
    auto* box = qobject_cast<TDlgZRUserMail*>(lookAtNew([&] { tool(10)->click(); }, QStringLiteral("mail_box"),
                                                        [](QWidget* w) {
                                                            auto* d = qobject_cast<TDlgZRUserMail*>(w);
                                                            return d && d->LstVw[0]->topLevelItemCount() > 0;
                                                        }));
    ASSERT_TRUE(box);
    lookAtPages(box, QStringLiteral("mail_page"));
    box->tsbtn_list[1]->click();
    box->LstVw[0]->setCurrentItem(box->LstVw[0]->topLevelItem(0));
    box->openSelected(box->LstVw[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->currentPage() == TDlgZRUserMail::ReadPage; }, 5000));
    lookAt(box, QStringLiteral("mail_reading"));
    box->doShow_WriteToUser(QStringLiteral("Aoki"), QStringLiteral("Re: Saturday evening game"));
    box->RhEdt_WrtMail->setPlainText(QStringLiteral("Eight is fine."));
    lookAt(box, QStringLiteral("mail_writing"));
}

TEST_F(DialogScreenTest, GroupWindows)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    TKQGroupLink* group = form->GroupLink();
    ASSERT_TRUE(group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->sgrp_getMainShowCtrl() != nullptr; }, 5000));
    // The group's own page: the fourth page of the hall's user lists.
    TFrameUsGrp* panel = group->sgrp_getMainShowCtrl();
    auto* groupButton = form->hall()->findChild<QAbstractButton*>(QStringLiteral("SBtn_HallUs_Gp"));
    ASSERT_TRUE(groupButton);
    groupButton->click();
    QTest::qWait(300);
    expectDrawn(form.get(), QStringLiteral("dialogs/group_page_in_hall.png"), {}, 1);
    const QStringList faults = kqLookFaults(panel);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();

    auto* info = qobject_cast<TKQPagedDlg*>(lookAtNew([&] { tool(6)->click(); }, QStringLiteral("group_info")));
    if (info)
        lookAtPages(info, QStringLiteral("group_info_page"));
    else if (auto* d = group->infoDlg())
        for (int i = 0; i < 3; ++i) {
            d->SBtn_Top[i]->click();
            lookAt(d, QStringLiteral("group_info_page_%1").arg(i + 1));
        }
    auto* settings =
        qobject_cast<TKQPagedDlg*>(lookAtNew([&] { panel->GpMenu_Set->trigger(); }, QStringLiteral("group_settings")));
    ASSERT_TRUE(settings);
    lookAtPages(settings, QStringLiteral("group_settings_page"));
    auto* money =
        qobject_cast<TKQPagedDlg*>(lookAtNew([&] { panel->GpMenu_Mny->trigger(); }, QStringLiteral("group_money")));
    ASSERT_TRUE(money);
    lookAtPages(money, QStringLiteral("group_money_page"));
}

TEST_F(DialogScreenTest, ContestWindows)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    // The contest area and its lists.
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_TRUE(area);
    form->PageControl_Main()->setCurrentIndex(1);
    for (int sheet : {int(TKQZRAreaLayout::shAllGames), int(TKQZRAreaLayout::shCsm)}) {
        area->press_Tab(sheet);
        QTest::qWait(300);
        expectDrawn(form.get(), QStringLiteral("dialogs/contest_area_%1.png").arg(sheet), {}, 1);
    }
    // A custom contest's page, from a double click on its row.
    QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return custom->topLevelItemCount() > 0; }, 5000));
    const QPoint at = custom->visualItemRect(custom->topLevelItem(0)).center();
    QTest::mouseClick(custom->viewport(), Qt::LeftButton, {}, at);
    auto* page = qobject_cast<TKQPagedDlg*>(lookAtNew(
        [&] { QTest::mouseDClick(custom->viewport(), Qt::LeftButton, {}, at); }, QStringLiteral("custom_contest")));
    ASSERT_TRUE(page);
    lookAtPages(page, QStringLiteral("custom_contest_page"));
    // Signed up from the contest's page, then its registrants.
    page->tsbtn_list[0]->click();
    auto* signUp = page->findChild<QAbstractButton*>(QStringLiteral("SBtn_BsIf_Rgs"));
    ASSERT_TRUE(signUp);
    // the server's answer comes as a box over the page, which the player closes
    lookAtNew([&] { signUp->click(); }, QStringLiteral("custom_contest_signed_up_box"));
    page->tsbtn_list[2]->click();
    lookAt(page, QStringLiteral("custom_contest_signed_up"));
    // The league window of the contest button, and its pages.
    if (auto* league = qobject_cast<TKQPagedDlg*>(
            lookAtNew([&] { QTest::mouseClick(tool(7), Qt::LeftButton); }, QStringLiteral("league"))))
        lookAtPages(league, QStringLiteral("league_page"));
}

// A window that comes with the server's answer, the main window's wait box shown until then
// (on a loaded machine the box stands a while, and goes when the answer comes): the custom
// contest's page is looked at, not the box.
TEST_F(DialogScreenTest, AWindowThatComesAfterTheWaitBox)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_TRUE(area);
    QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return custom->topLevelItemCount() > 0; }, 5000));
    // the row's double click, as the hall's list of custom contests gives it too
    auto* page = qobject_cast<TKQPagedDlg*>(lookAtNew(
        [&] {
            // the box is on the screen before the request goes, as it is while a late answer
            // is on its way
            form->do_SysWaitDlg_Show(form->LANG_DIC().CAP_WAITMSG_DATAREQ, false);
            QTimer::singleShot(500, custom, [custom] { emit custom->itemDoubleClicked(custom->topLevelItem(0), 0); });
        },
        QStringLiteral("custom_contest_after_the_wait_box")));
    ASSERT_TRUE(page);
    page->close();
}

TEST_F(DialogScreenTest, OwnInformationAndSettings)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    TFrameHall* hall = form->hall();
    lookAtNew([&] { hall->SBtn_ToSrUser->click(); }, QStringLiteral("user_search"));
    // The user's own card and another's, each tab of them.
    for (const QString& who : {form->get_OwnUserId(), QStringLiteral("sample01")}) {
        const QString name = who == form->get_OwnUserId() ? QStringLiteral("own_card") : QStringLiteral("user_card");
        auto* card = qobject_cast<TDialogUserInfo*>(lookAtNew([&] { hall->reqUserInfo(who); }, name));
        ASSERT_TRUE(card);
        for (int i = 1; i < card->PgCtrl_UsCrInfo->count(); ++i) {
            card->PgCtrl_UsCrInfo->setCurrentIndex(i);
            lookAt(card, QStringLiteral("%1_tab_%2").arg(name).arg(i + 1));
        }
        // The record lists of Go and Chinese chess, from the card's last tab (the sample
        // user has records of those two games, the own user none).
        for (int g = 0; g < 2 && who != form->get_OwnUserId(); ++g)
            lookAtNew([&] { card->SBtn_ReqSGF[g]->click(); }, QStringLiteral("%1_records_%2").arg(name).arg(g));
        card->close();
    }
    if (auto* money =
            qobject_cast<TKQPagedDlg*>(lookAtNew([&] { hall->SBtn_SelfMny->click(); }, QStringLiteral("own_money"))))
        lookAtPages(money, QStringLiteral("own_money_page"));
    auto* settings = qobject_cast<TFormSetting*>(
        lookAtNew([&] { menuItem(tool(2), "MnuSet_Base")->trigger(); }, QStringLiteral("settings")));
    ASSERT_TRUE(settings);
    for (int i = 1; i < settings->PageControl1->count(); ++i) {
        settings->PageControl1->setCurrentIndex(i);
        lookAt(settings, QStringLiteral("settings_page_%1").arg(i + 1));
    }
    QPointer<QWidget> closed(settings);
    settings->reject();
    // Closed, the window is freed; the skin item opens it again on its skin page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 5000));
    lookAtNew([&] { menuItem(tool(2), "MnuSet_Skin")->trigger(); }, QStringLiteral("skin_settings"),
              [](QWidget* w) {
                  auto* d = qobject_cast<TFormSetting*>(w);
                  return d && d->PageControl1->currentWidget() == d->Tab_SkinSet;
              });
}

TEST_F(DialogScreenTest, GameRequests)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    TKQE2EPeer bob(local->gamePort(), QStringLiteral("bob"));
    ASSERT_TRUE(bob.login());
    TFrameHall* hall = form->hall();
    // the invitation names a user the hall lists
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->get_UserInfo_InAll(QStringLiteral("bob")) != nullptr; }, 10000));
    // bob asks: the invitation.
    lookAtNew([&] { bob.request(KQTrs::TKQGONTAct_GameApply, {QStringLiteral("alice")}); },
              QStringLiteral("game_invitation"));
    // alice asks, bob agrees: the choice of the game and the game's terms.
    lookAtNew(
        [&] {
            hall->applyGame(0, QStringLiteral("bob"));
            ASSERT_TRUE(bob.waitFor(QStringLiteral("dotrs_RecGMApply(alice)")));
            bob.request(KQTrs::TKQGONTAct_GameApply_2, {QStringLiteral("0"), QStringLiteral("alice")});
        },
        QStringLiteral("game_request"));
    // The create-room windows of the three games.
    for (int g = 0; g < 3; ++g)
        lookAtNew([&] { hall->open_DlgCrtRoom2(g); }, QStringLiteral("create_room_%1").arg(g));
}

// The server record lists of the three games' review rooms, their own lists and every record
// the local server keeps (the sample games of Go and Chinese chess).
TEST_F(DialogScreenTest, ServerRecordLists)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    const char* const items[] = {"Menu_QPS_GO", "Menu_QPS_CC", "Menu_QPS_IC"};
    // The chess lists' windows give no picture from this X server (its grab of them answers
    // none); their own drawing is kept and looked at.
    const auto look = [&](QWidget* w, const QString& picture) {
        if (qobject_cast<TDialogServSGF*>(w)) {
            lookAt(w, picture);
            return;
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << picture.toStdString();
        QTest::qWait(200);
        EXPECT_TRUE(kqShotIfAsked(w->grab(), QStringLiteral("dialogs/%1.png").arg(picture)));
        const QStringList faults = kqLookFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << picture.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    };
    for (int g = 0; g < 3; ++g) {
        QAction* item = menuItem(tool(3), items[g]);
        ASSERT_TRUE(item) << items[g];
        const QList<TKQChessReviewRoom*> before = form->findChildren<TKQChessReviewRoom*>();
        item->trigger();
        TFMGOQPPc* goRoom = nullptr;
        TKQChessReviewRoom* chessRoom = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (g == 0)
                    goRoom = form->findChild<TFMGOQPPc*>();
                else
                    for (TKQChessReviewRoom* room : form->findChildren<TKQChessReviewRoom*>())
                        if (!before.contains(room))
                            chessRoom = room;
                return goRoom || chessRoom;
            },
            8000))
            << items[g];
        // the room itself, in front
        expectDrawn(form.get(), QStringLiteral("dialogs/review_room_%1.png").arg(g), {});
        QPointer<QWidget> list;
        if (goRoom) {
            goRoom->do_ShowServerList();
            list = goRoom->listDialog();
        } else {
            chessRoom->do_ShowServerList();
            list = chessRoom->listDialog();
        }
        ASSERT_TRUE(list) << items[g];
        QTreeWidget* all = nullptr;
        look(list, QStringLiteral("server_records_%1").arg(g));
        // every record kept
        if (auto* go = qobject_cast<TDialogServSGF*>(list.data())) {
            go->keyBox()->setCurrentIndex(go->keyBox()->findData(TDialogServSGF::KeyAll));
            go->doSearch();
            all = go->listView(TDialogServSGF::Other);
        } else if (auto* chess = qobject_cast<TKQServerRecordsDlg*>(list.data())) {
            chess->keyBox()->setCurrentIndex(0); // every record
            chess->ComboBox_SchKeyChange(0);
            chess->SBtn_SrhUserIdClick();
            all = chess->listView(KQServerRecords::Search);
        }
        ASSERT_TRUE(all);
        if (g < 2) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return all->topLevelItemCount() > 0; }, 8000)) << items[g];
            look(list, QStringLiteral("server_records_%1_all").arg(g));
        }
        list->close();
    }
}

// The user menu's short message, and the wizards of the hall's create-contest menu.
TEST_F(DialogScreenTest, MessagesMoneyAndNewContests)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    const QString other = QStringLiteral("sample01");
    lookAtNew([&] { form->dotrs_ShowReqSdMsgDlg(other); }, QStringLiteral("short_message"));
    QMenu* contests = form->hall()->csmContestMenu();
    for (const char* name : {"Mn_CrtCt_FQ", "Mn_CrtCt_PDB", "Mn_CrtCt_PRT"}) {
        QAction* item = kqMenuItem(contests, name);
        ASSERT_TRUE(item) << name;
        QWidget* wizard =
            lookAtNew([&] { item->trigger(); }, QStringLiteral("new_contest_%1").arg(QLatin1String(name)));
        if (auto* paged = qobject_cast<TKQPagedDlg*>(wizard))
            lookAtPages(paged, QStringLiteral("new_contest_%1_page").arg(QLatin1String(name)));
        if (wizard)
            wizard->close();
    }
}

// Windows left open while something changes: the study dialog of each game under the
// platform's chat ban and after it, the group money window's member page after a member
// joined, and the custom-contest console after another skin was chosen in the settings.
TEST_F(DialogScreenTest, OpenWindowsAfterABanANewMemberAndAnotherSkin)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    int n = 0;
    for (const KQStudies::TStudyDialog& c : KQStudies::kStudyDialogs) {
        SCOPED_TRACE(c.name);
        QDialog* dlg = c.open(*form);
        ASSERT_TRUE(dlg);
        if (auto* study = dlg->findChild<QAbstractButton*>(QStringLiteral("Btn_Study")))
            study->click();
        ++n;
        form->ChatSend()->dotrs_UserBeForbitMsgAll(false, false);
        lookAt(dlg, QStringLiteral("study_%1_banned").arg(n));
        form->ChatSend()->dotrs_UserBeForbitMsgAll(true, false);
        lookAt(dlg, QStringLiteral("study_%1_free").arg(n));
        dlg->hide();
    }

    TKQGroupLink* group = form->GroupLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->sgrp_getMainShowCtrl() != nullptr; }, 5000));
    TDlgZRGrpMny* money = group->to_ShowGrpMnyDlg();
    ASSERT_TRUE(money);
    KQUsGrp_GUser newcomer;
    newcomer.guser_id = QStringLiteral("newcomer");
    newcomer.guser_name = QStringLiteral("Newcomer");
    newcomer.guser_ctype = QStringLiteral("100");
    group->dRec_GnGrp_NewPeopleCmIn(newcomer);
    money->tsbtn_list[6]->click();
    lookAt(money, QStringLiteral("group_money_after_a_member_joined"));
    money->hide();

    TDlgCsmCntManage* console = form->CsmLink()->openConsole();
    ASSERT_TRUE(console);
    form->doShow_SysSetDlg();
    auto* settings = qobject_cast<TFormSetting*>(form->ZRMDlg_Mnger.get_Dlg(TZRMForm::SettingDlgTypeId));
    ASSERT_TRUE(settings);
    ASSERT_GE(settings->CBox_SkinSel->count(), 2);
    settings->CBox_SkinSel->setCurrentIndex((settings->CBox_SkinSel->currentIndex() + 1) %
                                            settings->CBox_SkinSel->count());
    settings->reject();
    EXPECT_EQ(console->S_SkinBakGdiBmp(), form->S_SkinBakGdiBmp());
    console->raise();
    lookAt(console, QStringLiteral("console_after_another_skin"));
}

} // namespace

namespace {

// The boxes of money and contest results as the main window shows them: a transfer
// received, a double-score result with its prize, a league game's end with the captions
// of both answers.
TEST_F(DialogScreenTest, MoneyAndContestResultBoxes)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    const TKQGOLangDic& l = form->LANG_DIC();
    const struct
    {
        const char* picture;
        QString text, ok, cancel; // no cancel: a message with its one button
    } boxes[] = {
        {"box_money_received",
         TKQZRAreaMoney::receivedText(QStringLiteral("2026-12-31 10:00:00"), QStringLiteral("alice"), 3,
                                      QStringLiteral("1000000"), QStringLiteral("100000")),
         QString(), QString()},
        {"box_double_score", TKQZRScoreButtons::dbResultText(1, 3, QStringLiteral("100000")), QString(), QString()},
        {"box_league_game_end", TKQZRLeagueButtons::leagueGameOverText(true, false), l.CAP_STPUS_YES,
         l.get_TextByKey(QStringLiteral("ZRGMOV_CNPZRS_NO"))},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.picture);
        TDialogSysInfoQuery box(form.get());
        box.set_ShowInfo(b.text);
        if (b.cancel.isEmpty()) {
            box.set_OnlyShowQuitBtn(true);
        } else {
            box.set_OkBtnCaption(b.ok);
            box.set_CancelBtnCaption(b.cancel);
        }
        lookAtNew([&] { box.open(); }, QString::fromLatin1(b.picture));
        box.close();
    }
}

} // namespace
