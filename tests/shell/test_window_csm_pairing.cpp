// The pairing editor and the group relay arrangement in the real main window against
// the local server: the organiser opens the console, opens the editor of his
// multi-round contest, seats the registrants, and OK sends the table, which the console
// then shows; and he moves a registrant of his group relay to the other team.
#include "KQCsmWindowFixture.h"

#include "area/custom/CDlgCmRgsUsOpeGpg.h"
#include "area/custom/CDlgCsmCntManage.h"
#include "area/custom/CDlgCsmVtbMng.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmLink.h"
#include "support/KQMenuItems.h"
#include "support/KQShot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace KQWire;

namespace {

// Runs act on the modal dialog of type D once it is up.
template <class D>
void whenModal(const std::function<void(D*)>& act, int triesLeft = 200)
{
    QTimer::singleShot(25, [act, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<D*>(modal)) {
            act(d);
        } else if (triesLeft > 0) {
            whenModal<D>(act, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no " << D::staticMetaObject.className()
                          << " came up; modal: " << (modal ? modal->metaObject()->className() : "none");
            if (auto* box = qobject_cast<QDialog*>(modal))
                box->reject();
        }
    });
}
} // namespace

class CsmPairingWindowTest : public TKQCsmWindowFixture
{
protected:
    // The organiser's contest, with sample users registered (by the server, as if
    // they had asked) on the sides given; "" leaves registration open.
    QString contest(qint32 type, const QStringList& teams, const QList<QPair<QString, qint32>>& users,
                    const QList<qint32>& stageMarks)
    {
        TKQGnrlContestBean::TCreation c;
        c.cmcname = QStringLiteral("Spring rounds");
        c.cmctp = type;
        c.maxct = 3;
        c.cmctmruobj.tm_all = 900;
        c.cmctmruobj.tm_scnd = 30;
        c.cmctmruobj.tm_scount = 3;
        c.dbstnms = teams;
        // The body the wizards of group relay (14) and multi-round (15) contests send.
        c.ownoffer = 100000;
        c.stdopmk = type == 15 ? 3 : 2;
        c.rndcut = type == 15 ? 5 : 1;
        c.rgslmtlst = QList<TKQZRCsmCntRgsRstnInfo>(type == 14 ? teams.size() : 1);
        form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
        if (!QTest::qWaitFor([&] { return local->custom().contests().size() == 1; }, 5000))
            return QString();
        const QString id = local->custom().contests()[0].id;
        const auto ask = [&](const QString& from, qint32 op, TKQSERObjectPtr body) {
            local->custom().handle(
                from, TKQGONETSERMessage(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage()));
        };
        for (const auto& u : users)
            ask(u.first, 3816, Q(S(id), I(u.second)));
        for (qint32 mark : stageMarks)
            ask(QStringLiteral("ann"), 3810, Q(S(id), I(mark)));
        // The client has the contest in the stage the server has.
        const qint32 stage = local->custom().contests()[0].stage;
        if (!QTest::qWaitFor(
                [&] {
                    for (const TKQZRContestInfo* b :
                         form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllCsmCntBSCInfo())
                        if (b->zrcnt_seqid == id)
                            return b->zrcnt_nowstage == stage;
                    return false;
                },
                5000))
            return QString();
        return id;
    }
    TDlgCsmCntManage* openConsole(int registrants)
    {
        QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
        if (!manage)
            return nullptr;
        manage->trigger();
        TDlgCsmCntManage* dlg = form->CsmLink()->console();
        if (!dlg || !QTest::qWaitFor(
                        [&] {
                            return dlg->isVisible() && dlg->get_NowSelCntCsmObj() &&
                                   dlg->get_NowSelCntCsmObj()->zrcsmct_rgsuslist.size() == registrants;
                        },
                        5000))
            return nullptr;
        return dlg;
    }
};

TEST_F(CsmPairingWindowTest, TheOrganiserSeatsTheRegistrantsAndTheConsoleShowsTheTable)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = contest(15, {}, {{"sample02", 0}, {"sample03", 0}, {"sample04", 0}}, {2, 3});
    ASSERT_FALSE(id.isEmpty());
    ASSERT_EQ(local->custom().contests()[0].stage, 3);
    TDlgCsmCntManage* dlg = openConsole(3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->get_NowSelCntCsmObj()->zrcsmct_nowstage == 3; }, 5000));
    dlg->sel_LftToolBtn(4);
    dlg->Rbtn_VtbOpe_SelfOpe->setChecked(true);
    ASSERT_TRUE(dlg->SBtn_SelfOpeUsGmOdr->isEnabled());

    // The editor: Brandt on red, Chen on blue, Dubois on the next red seat, OK.
    QStringList seen;
    bool okShown = false;
    whenModal<TDlgCsmVtbMngPrt>([&](TDlgCsmVtbMngPrt* ed) {
        TDlgCsmVtbMng::TPane& p = ed->panes[0];
        seen << QString::number(p.pool->topLevelItemCount()) << QString::number(p.rows->topLevelItemCount());
        okShown = ed->Btn_Ok->isVisible();
        QTest::mouseClick(p.right[0], Qt::LeftButton);
        QTest::mouseClick(p.right[1], Qt::LeftButton);
        QTest::mouseClick(p.right[0], Qt::LeftButton);
        seen << p.rows->topLevelItem(0)->text(2) << p.rows->topLevelItem(0)->text(3)
             << p.rows->topLevelItem(1)->text(2);
        QTest::mouseClick(ed->Btn_Ok, Qt::LeftButton);
    });
    g_csmBoxes.clear();
    QTest::mouseClick(dlg->SBtn_SelfOpeUsGmOdr, Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"3", "2", "Brandt", "Chen", "Dubois"}));
    EXPECT_TRUE(okShown);

    // The server pairs Brandt and Chen; the console shows the new table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contests()[0].now.size() == 1; }, 5000));
    EXPECT_EQ(local->custom().contests()[0].pairMode, 1);
    EXPECT_EQ(local->custom().contests()[0].order,
              QList<QStringList>({{"sample02", "sample04"}, {"sample03", QString()}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_VtbIf_OpeRst->topLevelItemCount() == 1; }, 5000));
    const QTreeWidgetItem* row = dlg->LstVw_VtbIf_OpeRst->topLevelItem(0);
    QStringList cells;
    for (int i = 0; i < row->columnCount(); ++i)
        cells << row->text(i);
    EXPECT_TRUE(cells.contains("Brandt") && cells.contains("Chen")) << cells.join('|').toStdString();
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g_csmBoxes.isEmpty(); }, 5000));
}

TEST_F(CsmPairingWindowTest, TheOrganiserMovesARegistrantToAnotherTeam)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = contest(14, {QStringLiteral("East"), QStringLiteral("West")},
                               {{"sample02", 1}, {"sample03", 1}, {"sample04", 2}}, {2});
    ASSERT_FALSE(id.isEmpty());
    TDlgCsmCntManage* dlg = openConsole(3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->get_NowSelCntCsmObj()->Is_CanOpeRgsLst(); }, 5000));
    dlg->sel_LftToolBtn(3);
    ASSERT_TRUE(dlg->SBtn_RgsUs_ReSet->isEnabled());

    QStringList seen;
    whenModal<TDlgCmRgsUsOpeGpg>([&](TDlgCmRgsUsOpeGpg* ar) {
        seen << ar->Lbl_SumNt_A->text() << ar->Lbl_SumNt_B->text();
        ar->LstVw_RgsMng_OriUsLst->setCurrentItem(ar->LstVw_RgsMng_OriUsLst->topLevelItem(0));
        QTest::mouseClick(ar->SBtn_RgsMng_TnRgt, Qt::LeftButton);
        seen << QString::number(ar->LstVw_RgsMng_RmvUsLst->topLevelItemCount());
        QTest::mouseClick(ar->SBtn_Move, Qt::LeftButton);
    });
    QTest::mouseClick(dlg->SBtn_RgsUs_ReSet, Qt::LeftButton);
    const QString total = form->LANG_DIC().CAP_BETTOTAL;
    EXPECT_EQ(seen, QStringList({total + " : 2", total + " : 1", "1"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const TKQLocalCustom::TUser& u : local->custom().contests()[0].users)
                if (u.id == "sample02")
                    return u.side == 2;
            return false;
        },
        5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isWaiting(); }, 5000));
    QList<const TKQZRCsmCntUserInfo*> one, two, three, four;
    dlg->get_NowSelCntCsmObj()->get_RgsUsLst(one, two, three, four);
    EXPECT_EQ(one.size(), 1);
    EXPECT_EQ(two.size(), 2);
}

// The multi-round organiser's money backs the champion he chose, by nickname: the
// console sends it with his funds, the server keeps it and so does the console's
// record after the answer. The permission controls are not shown in registration.
TEST_F(CsmPairingWindowTest, TheChampionBackedByTheOrganiserKeepsHisNickname)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = contest(15, {}, {{"sample02", 0}, {"sample03", 0}}, {});
    ASSERT_FALSE(id.isEmpty());
    TKQLocalCustom::TContest* c = local->custom().contest(id);
    ASSERT_NE(c, nullptr);
    const QString champion = c->users[0].nick;
    ASSERT_FALSE(champion.isEmpty());
    c->backed = champion; // as the wizard chose him
    TDlgCsmCntManage* dlg = openConsole(2);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->get_NowSelCntCsmObj()->zrcsmct_owasgwin, champion);
    dlg->sel_LftToolBtn(2);
    EXPECT_FALSE(dlg->CkBx_BsMng_PmtIjtMny->isVisible());
    EXPECT_FALSE(dlg->Lbl_BsMng_PmtIjtMny->isVisible());
    ASSERT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabled());

    const qint64 fund = c->fund;
    g_csmBoxes.clear();
    dlg->Edt_BsMng_Addivt->setText(QStringLiteral("20,000"));
    QTest::mouseClick(dlg->SBtn_BsMng_Addivt, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contest(id)->fund == fund + 20000; }, 5000))
        << qPrintable(g_csmBoxes.join('|'));
    EXPECT_EQ(local->custom().contest(id)->backed, champion);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isWaiting(); }, 5000));
    EXPECT_EQ(dlg->get_NowSelCntCsmObj()->zrcsmct_owasgwin, champion);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_champion.png")));
}

// A multi-round game ends on the server: the console's scores move at once, and the
// contest goes on to its next round, which the game list shows without a refresh.
TEST_F(CsmPairingWindowTest, AnEndedGameMovesTheScoresAndTheNextRoundComes)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = contest(15, {}, {{"sample02", 0}, {"sample03", 0}}, {2, 3});
    ASSERT_FALSE(id.isEmpty());
    TDlgCsmCntManage* dlg = openConsole(2);
    ASSERT_NE(dlg, nullptr);
    const auto ask = [&](qint32 op, TKQSERObjectPtr body) {
        local->custom().handle(
            QStringLiteral("ann"),
            TKQGONETSERMessage(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage()));
    };
    ask(3830, Q(S(id), I(2), Q()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_GmMng_VtbLst->topLevelItemCount() == 1; }, 5000));
    const QString gmid = local->custom().contest(id)->now[0].gmid;
    const QString winner = local->custom().contest(id)->now[0].a.id;
    const QString winnerNick = local->custom().contest(id)->now[0].a.nick;
    ASSERT_TRUE(local->custom().gameOver(id, gmid, winner, QStringLiteral("B+R")));

    const auto scoreOf = [&](const QString& nick) {
        for (int i = 0; i < dlg->LstVw_UsScr->topLevelItemCount(); ++i)
            if (dlg->LstVw_UsScr->topLevelItem(i)->text(0) == nick)
                return dlg->LstVw_UsScr->topLevelItem(i)->text(1);
        return QString();
    };
    // A multi-round win is one point, kept in tenths and shown as points.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scoreOf(winnerNick) == QLatin1String("1"); }, 5000))
        << scoreOf(winnerNick).toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return dlg->LstVw_GmMng_VtbLst->topLevelItemCount() == 1 &&
                   dlg->LstVw_GmMng_VtbLst->topLevelItem(0)->text(1) == QLatin1String("2");
        },
        5000))
        << "the game list shows round 2";
    EXPECT_EQ(dlg->get_NowSelCntCsmObj()->zrcsmct_nowround, 2);
    dlg->sel_LftToolBtn(6);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_scores_after_game.png")));
}
