// The own group in the real main window: the group button's request and its answer, the
// group's name and logo on a user's card and in the own-money dialog, and the board
// diagrams shared with the hall or the group.
#include "CKQShellFixture.h"
#include "KQStudyDialogsInWindow.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "community/CDlgZRGrpMny.h"
#include "community/CDlgZRGrpSetting2.h"
#include "community/CDlgZRUsGrpInfoOpe2.h"
#include "community/CFrameUsGrp.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQMainIconList.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "groups/CKQUserGroup.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQMoneyRoute.h"
#include "kqserver/CKQLocalGroup.h"
#include "support/KQChatLinks.h"
#include "support/KQShot.h"

#include <functional>
#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
TKQSERObjectPtr diagramBody(qint32 todest, const char* id, const char* usid, const char* note)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    body->append(std::make_unique<TKQGONETSERIntegerObject>(todest));
    for (const char* s : {id, usid})
        body->append(std::make_unique<TKQGONETSERStringObject>(QString::fromUtf8(s)));
    body->append(std::make_unique<TKQGONETSERIntegerObject>(0));
    for (const char* s : {"(;GM[1]SZ[19];B[pd])", "", note})
        body->append(std::make_unique<TKQGONETSERStringObject>(QString::fromUtf8(s)));
    return body;
}
} // namespace

class GroupWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        local = startLocalServer();
        ASSERT_TRUE(local);
        logInLocal(*local, QStringLiteral("alice"));
        ASSERT_FALSE(HasFatalFailure());
        // The server sends the own group at login.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->GroupLink()->sgrp_getMainShowCtrl() != nullptr; }, 5000));
    }
    QToolButton* groupButton() const { return form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_6")); }
    // Asks for the own user's card and waits for it.
    TDialogUserInfo* ownCard()
    {
        if (TDialogUserInfo* d = form->hall()->userInfoDialog())
            d->close();
        form->dotrs_ReqUserInfo(form->USER_INFO()->user_id, true);
        if (!QTest::qWaitFor(
                [&] {
                    TDialogUserInfo* d = form->hall()->userInfoDialog();
                    return d && d->isVisible();
                },
                5000))
            return nullptr;
        return form->hall()->userInfoDialog();
    }
    std::unique_ptr<TKQLocalServer> local;
};

// The card names the own group at once; its logo comes with the group list that the group
// button asks for, and the button is enabled again by the answer.
TEST_F(GroupWindowTest, TheCardShowsTheGroupAndItsLogoOnceTheListHasCome)
{
    TDialogUserInfo* card = ownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Edit_GpName->isHidden());
    EXPECT_EQ(card->Edit_GpName->text(), QStringLiteral("Local Go Club"));
    EXPECT_TRUE(card->Img_GpIcon->isHidden()) << "no logo known yet";
    EXPECT_EQ(form->get_GroupLogoImgidx(TKQLocalGroup::Id), -1);

    ASSERT_TRUE(groupButton()->isEnabled());
    groupButton()->click();
    EXPECT_FALSE(groupButton()->isEnabled()) << "disabled while the lists are asked for";
    ASSERT_TRUE(QTest::qWaitFor([&] { return groupButton()->isEnabled(); }, 5000));
    EXPECT_TRUE(form->Is_ReqGrpClrIf);

    const qint32 logos = qint32(form->RES_MIX()->ListBmp_UsGrpLogo.size());
    ASSERT_GE(logos, TKQLocalGroup::Logo);
    EXPECT_EQ(form->get_GroupLogoImgidx(TKQLocalGroup::Id), TKQLocalGroup::Logo + 400 - 1);
    EXPECT_EQ(form->get_GroupLogoImgidx(TKQLocalGroup::Id + 1), -1);
    card = ownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Img_GpIcon->isHidden());
    EXPECT_FALSE(card->Img_GpIcon->pixmap().isNull());
    EXPECT_TRUE(kqShotIfAsked(*card, QStringLiteral("usercard_group.png")));
}

// The group panel's title bar shows the own group's logo once the group list that names
// it has come.
TEST_F(GroupWindowTest, ThePanelShowsTheGroupLogoOnceTheListHasCome)
{
    TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Image_SfGrp->pixmap().isNull()) << "no list, no logo";
    groupButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return groupButton()->isEnabled(); }, 5000));
    const QPixmap logo = panel->Image_SfGrp->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_TRUE(kqShotIfAsked(*panel, QStringLiteral("group_panel_logo.png")));
    EXPECT_EQ(logo.toImage().convertToFormat(QImage::Format_ARGB32),
              form->RES_MIX()
                  ->ListBmp_UsGrpLogo.at(TKQLocalGroup::Logo - 1)
                  .scaled(panel->Image_SfGrp->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32));
}

// The member tree draws its icons from the main window's tree icons: each member the icon
// of his role, sex and online state, each branch open while it is expanded and holds
// members, closed otherwise.
TEST_F(GroupWindowTest, TheMemberTreeShowsTheTreeIcons)
{
    TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
    ASSERT_NE(panel, nullptr);
    const QList<QImage>& icons = form->RES_MIX()->ZRGrpTvBmp_List;
    ASSERT_EQ(icons.size(), 21);
    const auto same = [](const QIcon& icon, const QImage& want) {
        return !icon.isNull() && icon.pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
                                     want.convertToFormat(QImage::Format_ARGB32);
    };
    TKQUserGroup& model = form->GroupLink()->model();
    QTreeWidget* tree = panel->TrVw_UsGrpList;
    ASSERT_GT(tree->topLevelItemCount(), 0);
    int members = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* branch = tree->topLevelItem(i);
        const bool open = branch->isExpanded() && branch->childCount() > 0;
        EXPECT_TRUE(same(branch->icon(0), icons.at(open ? 1 : 0))) << branch->text(0).toStdString();
        for (int j = 0; j < branch->childCount(); ++j, ++members) {
            QTreeWidgetItem* it = branch->child(j);
            const KQUsGrp_GUser* u = model.getUserRcd(it->data(0, Qt::UserRole).toString());
            ASSERT_NE(u, nullptr);
            ASSERT_GE(u->get_UsImgIdx(), 5);
            EXPECT_TRUE(same(it->icon(0), icons.at(u->get_UsImgIdx()))) << it->text(0).toStdString();
            EXPECT_EQ(it->text(0), u->guser_name) << "the icon tells the role";
        }
    }
    EXPECT_GT(members, 0);
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !first; ++i)
        if (tree->topLevelItem(i)->childCount() > 0 && tree->topLevelItem(i)->isExpanded())
            first = tree->topLevelItem(i);
    ASSERT_NE(first, nullptr);
    first->setExpanded(false);
    EXPECT_TRUE(same(first->icon(0), icons.at(0))) << "closed";
    panel->MenuUs_AllExPandTree->trigger();
    EXPECT_TRUE(same(first->icon(0), icons.at(1))) << "open again";
    panel->MenuUs_AllCollpseTree->trigger();
    EXPECT_TRUE(same(first->icon(0), icons.at(0))) << "closed by the menu";
    panel->MenuUs_AllExPandTree->trigger();
    EXPECT_TRUE(kqShotIfAsked(*panel, QStringLiteral("group_panel_tree_icons.png")));
}

// A group without branches: the settings window's three branch pages say so in place of
// their empty controls; the first new branch brings the controls back.
TEST_F(GroupWindowTest, ABranchlessGroupsBranchPagesSaySo)
{
    TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
    ASSERT_NE(panel, nullptr);
    panel->GpMenu_Set->trigger();
    TDlgZRGrpSetting2* dlg = form->GroupLink()->settingDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    const QString none = form->LANG_DIC().get_TextByKey(QStringLiteral("USGP_MSG_BHNONE"));
    const auto pages = [&] {
        return QList<std::pair<QWidget*, QLabel*>>{{dlg->Pnl_BhUsSet, dlg->Label_BHNo_BUsSet},
                                                   {dlg->Pnl_BchAdminSet, dlg->Label_BHNo_BAdmSet},
                                                   {dlg->Pnl_BhRenNm, dlg->Label_BHNo_BRenNm}};
    };
    for (const auto& [controls, label] : pages()) {
        EXPECT_FALSE(controls->isHidden()) << "the sample group has branches";
        EXPECT_TRUE(label->isHidden());
    }
    // Each branch row shows its game kind's picture of the tree icons.
    ASSERT_GT(dlg->LstVw_BAD_All->topLevelItemCount(), 0);
    for (int i = 0; i < dlg->LstVw_BAD_All->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = dlg->LstVw_BAD_All->topLevelItem(i);
        const KQUsGrp_GUnit* b = form->GroupLink()->model().getUnitRcd(row->text(0).toInt());
        ASSERT_NE(b, nullptr);
        const QImage want = form->RES_MIX()->ZRGrpTvBmp_List.at(TKQZRUsGroupUtils::get_BchCheImgIdx(*b));
        EXPECT_TRUE(row->text(2).isEmpty());
        EXPECT_EQ(row->icon(2).pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  want.convertToFormat(QImage::Format_ARGB32));
    }
    // The founder deletes both branches on page 3; each goes on the server's answer.
    while (dlg->LstVw_BAD_All->topLevelItemCount() > 0) {
        const int before = dlg->LstVw_BAD_All->topLevelItemCount();
        dlg->LstVw_BAD_All->setCurrentItem(dlg->LstVw_BAD_All->topLevelItem(0));
        dlg->SBtn_Bch_Del->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_BAD_All->topLevelItemCount() < before; }, 5000));
    }
    for (const auto& [controls, label] : pages()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(controls->isHidden());
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(label->text(), none);
    }
    dlg->showPage(TKQGrpSettingRules::BranchManager);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("group_settings_no_branch.png")));
    dlg->Edit_BAD_Name->setText(QStringLiteral("East"));
    dlg->SBtn_Bch_Add->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_BAD_All->topLevelItemCount() == 1; }, 5000));
    for (const auto& [controls, label] : pages()) {
        EXPECT_FALSE(controls->isHidden());
        EXPECT_TRUE(label->isHidden());
    }
    EXPECT_EQ(dlg->CBox_BHNM_Sel->currentData().toInt(), dlg->LstVw_BAD_All->topLevelItem(0)->text(0).toInt());
}

// The founder answers applications in the group information window: each answer goes to
// the server and the application leaves the window and the main window's list at once;
// the window opened again does not list it.
TEST_F(GroupWindowTest, AnAnsweredApplicationLeavesAtOnce)
{
    groupButton()->click();
    TDlgZRUsGrpInfoOpe2* dlg = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dlg = form->GroupLink()->infoDlg();
            return dlg && dlg->isVisible();
        },
        5000));
    ASSERT_EQ(dlg->opeType(), TKQGrpInfoOpeRules::Answerer);
    // Two applications arrive while the window is open.
    form->GroupLink()->dRec_GnGrp_NewAppInfo(TKQLocalGroup::Id, QStringLiteral("carol"), QStringLiteral("Carol"),
                                             QStringLiteral("Let me in"));
    form->GroupLink()->dRec_GnGrp_NewAppInfo(TKQLocalGroup::Id, QStringLiteral("dave"), QStringLiteral("Dave"),
                                             QStringLiteral("Me too"));
    const auto listed = [&] {
        QStringList ids;
        for (int i = 0; dlg && i < dlg->LstVw_BeAppList->topLevelItemCount(); ++i)
            ids << dlg->LstVw_BeAppList->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return ids;
    };
    ASSERT_EQ(listed(), (QStringList{"dave", "carol"}));
    for (const char* who : {"dave", "carol"}) {
        SCOPED_TRACE(who);
        dlg->LstVw_BeAppList->setCurrentItem(dlg->LstVw_BeAppList->topLevelItem(0));
        (QLatin1String(who) == QLatin1String("dave") ? dlg->Btn_RjctVtOrApp : dlg->Btn_AgreeVtOrApp)->click();
        EXPECT_FALSE(listed().contains(QLatin1String(who)));
    }
    EXPECT_TRUE(form->GroupLink()->applications().get_GroupOpeInfoList().isEmpty());

    dlg->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->GroupLink()->infoDlg() == nullptr; }, 5000));
    groupButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dlg = form->GroupLink()->infoDlg();
            return dlg && dlg->isVisible();
        },
        5000));
    EXPECT_TRUE(listed().isEmpty());
}

// The window's icon list after the first login: the strip's 100 icons, the countries, then
// the group logos from 400 on, so that a group's logo index finds its logo; the managers'
// icons are written as the files the chat lines show.
TEST_F(GroupWindowTest, TheIconListEndsWithTheGroupLogos)
{
    const TKQGoResourceMIX& res = *form->RES_MIX();
    const TKQMainIconList& icons = form->IMGLIST_ICONS;
    ASSERT_EQ(icons.count(), TKQMainIconList::StripIcons + res.ListBmp_UsCountry.size() + res.ListBmp_UsGrpLogo.size());
    EXPECT_EQ(icons.firstLogo(), 400);
    for (int idx : {0, TKQMainIconList::ManagerIcon, TKQMainIconList::ContestManagerIcon, 99, 100, 399, 400})
        EXPECT_EQ(icons.icon(idx).size(), QSize(18, 18)) << idx;
    EXPECT_TRUE(icons.icon(-1).isNull());
    EXPECT_TRUE(icons.icon(icons.count()).isNull());

    groupButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return groupButton()->isEnabled(); }, 5000));
    const QImage logo = icons.icon(form->get_GroupLogoImgidx(TKQLocalGroup::Id));
    EXPECT_EQ(logo, res.ListBmp_UsGrpLogo.at(TKQLocalGroup::Logo - 1)
                        .convertToFormat(QImage::Format_ARGB32)
                        .scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    for (const char* name : {"-1.bmp", "-2.bmp"}) {
        const QImage file(form->programDir() + QStringLiteral("other/usicon/") + QLatin1String(name));
        ASSERT_EQ(file.size(), QSize(22, 22)) << name;
        EXPECT_EQ(file.pixel(0, 0), qRgb(255, 255, 255)) << name;
        EXPECT_EQ(file.pixel(21, 21), qRgb(255, 255, 255)) << name;
    }
}

// The own-money dialog's donation check finds a group by its number: the own group by its
// information, another from the service's group list; a number no list holds is no group,
// and the dialog says so (nothing is missing from the window).
TEST_F(GroupWindowTest, TheDonationCheckNamesTheOwnGroup)
{
    TDlgSelfMny* dlg = form->toShowDlg_SelfMny();
    ASSERT_NE(dlg, nullptr);
    const struct
    {
        qint32 gpid;
        QString name;
        bool missing;
    } cases[] = {{TKQLocalGroup::Id, QStringLiteral("Local Go Club"), false},
                 {407, QStringLiteral("Endgame Study"), false},
                 {TKQLocalGroup::Id + 9000, QString(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gpid);
        const int told = int(TKQNotAvailable::history().size());
        dlg->LbEdt_SMGp_GpNm->clear();
        dlg->LbEdt_SMGp_GpID->setText(QString::number(c.gpid));
        dlg->LbEdt_SMGp_Cut->setText(QStringLiteral("10"));
        qint32 gpid = -1;
        QString amount;
        dlg->Memo_ZrMnyInfo->clear();
        dlg->chk_SdGrpInput(true, gpid, amount);
        EXPECT_EQ(dlg->LbEdt_SMGp_GpNm->text(), c.name);
        EXPECT_EQ(int(TKQNotAvailable::history().size()), told);
        EXPECT_EQ(dlg->Memo_ZrMnyInfo->toPlainText().contains(
                      KQFillTemplate(form->LANG_DIC().USGP_ERR_GPIDNOTEXT, {QString::number(c.gpid)})),
                  c.missing);
    }
}

// A diagram the own user shares with the group comes back from the server into the group
// pane; its link opens the study dialog on it. One shared with the hall goes to the hall.
TEST_F(GroupWindowTest, SharedDiagramsReachTheGroupPaneAndTheHall)
{
    TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
    TKQZerinSmcDgm dgm;
    dgm.sdgm_chstype = 0;
    dgm.sdgm_qpinfo = QStringLiteral("(;GM[1]SZ[19];B[pd];W[dd])");
    dgm.sdgm_note = QStringLiteral("for the club");
    form->LocalRooms()->diagramSender()->dSnd_HGpSmcDgm(TKQLocalGroup::Id, dgm);
    TKQUserGroup& model = form->GroupLink()->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.List_ShowDgm.get_size() == 1; }, 5000));
    const TKQZerinSmcDgm* got = model.List_ShowDgm.get_dgmlist().first();
    EXPECT_EQ(got->sdgm_usnick, form->USER_INFO()->user_nickname);
    ASSERT_FALSE(panel->shownLines().isEmpty());
    EXPECT_TRUE(panel->shownLines().last().contains(QStringLiteral("for the club")));

    TKQWebPane* pane = form->hall()->WBSw_GrpChatInfo;
    form->show();
    form->hall()->reSet_TabBtnDown(3);
    ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 10000));
    const QString link = kqLinkTo("set_scdg", got->sdgm_id);
    ASSERT_TRUE(kqWaitFor(
        [&] { return kqRunJs(*pane, QStringLiteral("document.querySelectorAll('%1').length").arg(link)).toInt() == 1; },
        10000));
    EXPECT_TRUE(kqShotIfAsked(*form, QStringLiteral("hall_group_diagram.png")));
    kqClickChatLink(*pane, link);
    TDialogGameLookOn* study = form->LocalRooms()->studyDialog();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());

    dgm.sdgm_note = QStringLiteral("for everyone");
    form->LocalRooms()->diagramSender()->dSnd_HGpSmcDgm(-1, dgm);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form->hall()->chatHtml().contains(QStringLiteral("for everyone")); }, 5000));
    EXPECT_EQ(model.List_ShowDgm.get_size(), 1);
}

// The study window of each chess game posts its study to the hall through the window as
// a diagram of its game; the hall's link to it opens the study window of that game on the
// diagram, with its note.
template <class Dlg>
void postAndOpen(TZRMForm& form, Dlg* dlg, const QString& note, qint32 chesstype)
{
    ASSERT_TRUE(dlg->Btn_Study->isEnabled());
    dlg->Btn_Study->click();
    dlg->Memo_ScmDgm->setPlainText(note);
    const int before = form.hall()->diagrams().get_size();
    dlg->PopMnu_SdDgm->template findChild<QAction*>(QStringLiteral("PMenu_ToHall"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.hall()->diagrams().get_size() > before; }, 5000));
    const TKQZerinSmcDgm* posted = nullptr;
    for (const TKQZerinSmcDgm* d : form.hall()->diagrams().get_dgmlist())
        if (d->sdgm_note == note)
            posted = d;
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->sdgm_chstype, chesstype);
    dlg->hide();
    dlg->Memo_ScmDgm->clear();
    form.hall()->showDiagram(posted->sdgm_id);
    EXPECT_TRUE(dlg->isVisible()) << "the study window of the diagram's game";
    EXPECT_EQ(dlg->Memo_ScmDgm->toPlainText(), note);
    dlg->hide();
}

TEST_F(GroupWindowTest, TheHallsChessDiagramsOpenInTheStudyWindowOfTheirGame)
{
    {
        SCOPED_TRACE("Chinese chess");
        TDlgCChsQPStudy* dlg = KQCCStudyDialog(form.get());
        dlg->ini_QUInfo(KQStudies::ccRecord(), true);
        postAndOpen(*form, dlg, QStringLiteral("cannon to the centre"), 1);
        EXPECT_FALSE(KQICStudyDialogIfAny() && KQICStudyDialogIfAny()->isVisible());
    }
    {
        SCOPED_TRACE("chess");
        const TKQICQiPu qp = KQStudies::icRecord();
        TDlgIChsQPStudy* dlg = KQICStudyDialog(form.get());
        dlg->ini_QUInfo(&qp, true);
        postAndOpen(*form, dlg, QStringLiteral("king's pawn"), 2);
        EXPECT_FALSE(KQCCStudyDialog(form.get())->isVisible());
    }
}

namespace {
// The user ids of a list's rows, sorted.
QStringList idsOf(const QTreeWidget* list)
{
    QStringList ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ids << list->topLevelItem(i)->data(0, Qt::UserRole).toString();
    ids.sort();
    return ids;
}
QStringList idsOf(const QList<KQUsGrp_GUser*>& members)
{
    QStringList ids;
    for (const KQUsGrp_GUser* u : members)
        ids << u->guser_id;
    ids.sort();
    return ids;
}
} // namespace

// The group's founder is its money operator: while the money window is open, the members
// it offers for a distribution and the managers it offers as money operator are those of
// the group as it is now, whatever joined, left, moved or became a deputy. Leaving the
// group closes it.
TEST_F(GroupWindowTest, TheMoneyWindowOffersTheMembersAsTheyAreNow)
{
    TKQGroupLink* link = form->GroupLink();
    TKQUserGroup& model = link->model();
    const QString own = form->USER_INFO()->user_id;
    ASSERT_EQ(model.group_mnyopeusid, own);
    ASSERT_TRUE(form->USER_INFO()->ustype_IsZRGroupCrt());
    ASSERT_TRUE(model.getUserRcd(QStringLiteral("sample01")));
    ASSERT_TRUE(model.getUserRcd(QStringLiteral("sample02")));
    TDlgZRGrpMny* dlg = link->to_ShowGrpMnyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());

    KQUsGrp_GUser newcomer;
    newcomer.guser_id = QStringLiteral("newcomer");
    newcomer.guser_name = QStringLiteral("Newcomer");
    newcomer.guser_ctype = QStringLiteral("100");
    const qint32 branch = model.getUserRcd(QStringLiteral("sample01"))->guser_gunit;
    const struct
    {
        const char* name;
        int entry; // the selector's entry chosen before: 0 all members, 2 the first branch
        std::function<void()> act;
        const char* offered; // a member offered now (or none)
    } cases[] = {
        {"a member joins", 0, [&] { link->dRec_GnGrp_NewPeopleCmIn(newcomer); }, "newcomer"},
        {"a member moves to another branch", 2,
         [&] { link->dRec_GnGrp_MvUserToBranch(branch, 0, {QStringLiteral("sample01")}); }, "sample01"},
        {"a member becomes a deputy", 0, [&] { link->dRec_GnGrp_AsDpMng({QStringLiteral("sample02")}); }, nullptr},
        {"a deputy leaves", 0, [&] { link->dRec_GnGrp_UserLeave(QStringLiteral("sample02")); }, nullptr},
        {"a member is removed", 0, [&] { link->dRec_GnGrp_TickOffUser({QStringLiteral("newcomer")}); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry is chosen and one of its members waits as a receiver.
        dlg->showPage(6);
        dlg->CmBox_UsLstSel->setCurrentIndex(c.entry);
        ASSERT_GT(dlg->LstVw_GpUsLst->topLevelItemCount(), 0);
        dlg->LstVw_GpUsLst->setCurrentItem(dlg->LstVw_GpUsLst->topLevelItem(0));
        dlg->SBtn_DsMny_TrsRight->click();
        c.act();
        // The members of the entry chosen now, as the group has them.
        const int entry = dlg->CmBox_UsLstSel->currentIndex();
        const QList<KQUsGrp_GUser*> wanted =
            entry == 0 ? model.get_GroupAllUser(true)
                       : model.get_AllBnchUser(entry == 1 ? 0 : model.get_GroupAllBranch().value(entry - 2)->gunit_id);
        QStringList offered = idsOf(dlg->LstVw_GpUsLst) + idsOf(dlg->LstVw_DspUsLst);
        offered.sort();
        EXPECT_EQ(offered, idsOf(wanted)) << "entry " << entry;
        if (c.offered) {
            EXPECT_TRUE(offered.contains(QLatin1String(c.offered)));
        }
        QStringList managers = idsOf(dlg->LstVw_DpMngLst) + idsOf(dlg->LstVw_MnyMngUs);
        managers.sort();
        EXPECT_EQ(managers, idsOf(model.get_GroupAllMnger()));
    }
    dlg->showPage(6);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("group_money_members.png")));

    link->dRec_GnGrp_UserLeave(own);
    EXPECT_FALSE(dlg->isVisible()) << "the money window stays open after leaving the group";
}

// Where a shared diagram goes, by its destination and its sender (the fake server sends it).
class SharedDiagramWindowTest : public TKQLoggedInFixture
{};

TEST_F(SharedDiagramWindowTest, ByDestinationAndSender)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoUserInfo me = *form->USER_INFO();
    me.user_orgid = 400;
    me.ustype_gpset_InGroup(true);
    form->update_OwnUserInfo(me);
    TKQGoUserInfo carl;
    carl.user_id = QStringLiteral("carl");
    carl.user_nickname = QStringLiteral("Carl");
    form->hall()->user_Add(2, &carl, true); // carl is on the blocked list
    TKQGoUserInfo bob;
    bob.user_id = QStringLiteral("bob");
    bob.user_nickname = QStringLiteral("Bob");
    form->hall()->user_Add(1, &bob, true);
    TKQUserGroup& model = form->GroupLink()->model();
    const struct
    {
        qint32 todest;
        const char *sender, *note;
        bool inHall, inGroup;
    } cases[] = {
        {-1, "bob", "hall note", true, false},        {400, "bob", "group note", false, true},
        {401, "bob", "other group", false, false},    {-1, "carl", "blocked hall", false, false},
        {400, "carl", "blocked group", false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const int groupBefore = model.List_ShowDgm.get_size();
        server.sendBytes(TKQFakeGameServer::frame(
            MSGTYPE_REPLY, 2236,
            diagramBody(c.todest, QString("g%1").arg(++n).toUtf8().constData(), c.sender, c.note)));
        // A marker behind it: once the marker is shown, the case's diagram was handled.
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 2236,
                                                  diagramBody(-1, QString("m%1").arg(n).toUtf8().constData(), "bob",
                                                              QString("marker %1").arg(n).toUtf8().constData())));
        ASSERT_TRUE(server.waitFor([&] { return form->hall()->chatHtml().contains(QString("marker %1").arg(n)); }));
        EXPECT_EQ(form->hall()->chatHtml().contains(QLatin1String(c.note)), c.inHall);
        EXPECT_EQ(model.List_ShowDgm.get_size() - groupBefore, c.inGroup ? 1 : 0);
    }
    const TKQZerinSmcDgm* group = model.List_ShowDgm.get_SmcDgm(QStringLiteral("g2"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sdgm_usnick, QStringLiteral("Bob"));
}

// Group contest replies in the real window change the own group's branches: a league
// entry and its players, a prize in the fund's history with the new fund, and the
// registration and cancellation notices on the group page. Another group's reply
// changes nothing.
TEST_F(GroupWindowTest, GroupContestRepliesReachTheOwnBranches)
{
    TKQContestLink* contest = form->ContestLink();
    TKQUserGroup& model = form->GroupLink()->model();
    TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
    ASSERT_TRUE(model.getUnitRcd(1));
    const QString own = form->USER_INFO()->user_id;

    contest->dRec_GrpCnt_AppJSPtp("root", "sub1", TKQLocalGroup::Id + 1, 1);
    EXPECT_TRUE(model.getUnitRcd(1)->gunit_jscnt_list.isEmpty());
    contest->dRec_GrpCnt_AppJSPtp("root", "sub1", TKQLocalGroup::Id, 1);
    contest->dRec_GrpCnt_AppUsVtp("root", "sub1", TKQLocalGroup::Id, 1, {own});
    ASSERT_EQ(model.getUnitRcd(1)->gunit_jscnt_list.size(), 1);
    EXPECT_EQ(model.getUnitRcd(1)->gunit_jscnt_list.at(0).ctgrp_uslst, QStringList{own});

    const qsizetype lines = panel->shownLines().size();
    // (a registration naming the own user also asks him in a modal notice: not here)
    contest->dRec_GrpCnt_AppScrCt(1, 3, "500", "9500", {"other"}, 4);
    EXPECT_EQ(model.group_mnycount, "9500");
    ASSERT_EQ(panel->shownLines().size(), lines + 1);
    EXPECT_TRUE(panel->shownLines().last().contains("North"));
    contest->dRec_GrpCnt_CnlScrCt(1, 3, "500", "10000");
    EXPECT_EQ(model.group_mnycount, "10000");
    EXPECT_EQ(panel->shownLines().size(), lines + 2);

    model.getUnitRcd(1)->gunit_cnt_scr.ctgrp_uslst = {own};
    contest->dRec_GrpScrCnt_CtSfWin("c2", 1, 1, 3, "900", "10900", 0);
    EXPECT_EQ(model.group_mnycount, "10900");
    ASSERT_EQ(model.GpFnd_Mnger.wncnt.list.size(), 1);
    const TKQZRGroupWinCntObj& rec = model.GpFnd_Mnger.wncnt.list.first();
    EXPECT_EQ(rec.wct_bchname, "North");
    EXPECT_EQ(rec.wct_count, "900");
    EXPECT_EQ(rec.wct_uslst, QStringList{form->USER_INFO()->user_nickname});
    contest->dRec_GrpScrCnt_CtSfWin("c2", 1, 3, 3, "0", "10900", 0); // no prize: no record
    EXPECT_EQ(model.GpFnd_Mnger.wncnt.list.size(), 1);
}

// A user whose application was accepted: the server takes him into the group and the
// window tells him so, naming the group.
class GroupTakenInWindowTest : public TKQLoggedInFixture
{};

TEST_F(GroupTakenInWindowTest, TheApplicantIsToldThatTheGroupTookHimIn)
{
    ASSERT_FALSE(HasFatalFailure());
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    body->append(std::make_unique<TKQGONETSERIntegerObject>(512));
    body->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("Riverside Go")));
    body->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("0")));
    body->append(std::make_unique<TKQGONETSERStringObject>(QString()));
    body->append(std::make_unique<TKQGONETSERSequenceObject>());
    body->append(std::make_unique<TKQGONETSERSequenceObject>());
    boxes.clear();
    server.sendBytes(TKQFakeGameServer::frame(1, 2212, std::move(body)));
    ASSERT_TRUE(server.waitFor([&] { return form->USER_INFO()->user_orgid == 512; }));
    const QString told = KQFillTemplate(form->LANG_DIC().USGP_MSG_APPACCEPTED, {QStringLiteral("Riverside Go")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxTexts().contains(told); }, 3000))
        << boxTexts().join("; ").toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Riverside Go")));
}

// The open group money window shows the own copper as it is after every change of the
// holdings (an exchange here); holdings the window cannot take (a negative amount) leave
// both the record and the window as they were.
TEST_F(GroupWindowTest, TheGroupMoneyWindowShowsTheOwnCopperAsItIsNow)
{
    TKQGroupLink* link = form->GroupLink();
    TDlgZRGrpMny* dlg = link->to_ShowGrpMnyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    const QString own = form->USER_INFO()->user_id;
    struct TCase
    {
        const char* name;
        std::function<void()> act;
        bool changes; // the copper changes (else the answer's own effect is waited for)
    };
    const TCase cases[] = {
        {"an exchange of gold into copper", [&] { form->MoneyRoute()->dts_ZRMny_AppTrsMny(own, 1, 1, 3); }, true},
        {"holdings of a negative amount", [&] { form->MoneyRoute()->dts_ZRMny_RspUserHold(own, "-1", "-2", "-5"); },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 before = form->USER_INFO()->omny_copp;
        c.act();
        if (c.changes) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->USER_INFO()->omny_copp != before; }, 5000));
        } else {
            EXPECT_EQ(form->USER_INFO()->omny_copp, before);
        }
        EXPECT_GE(form->USER_INFO()->omny_copp, 0);
        EXPECT_EQ(dlg->LbEdt_SelfNowOwn->text(), TKQGoUtils::to_splitMoneyStr(form->USER_INFO()->omny_copp));
    }
}
