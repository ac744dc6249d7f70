// The pairing-table editors and the group relay arrangement headless: the controls
// each editor shows for its type and mode, the arrows and double-clicks wired to the
// seat model, what OK sends or leaves for the console, and a picture of each.
#include "area/custom/CDlgCmRgsUsOpeGpg.h"
#include "area/custom/CDlgCsmVtbMng.h"
#include "KQAreaDialogKit.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include "contest/KQContestFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Fourteen nicknames, indexed without a bounds check by record(), so a roster passed to it may
// have at most fourteen entries. The longest roster in these tests has nine.
const char* const kNames[] = {"Aoki",   "Brandt", "Chen",   "Dubois",   "Evans",  "Fischer", "Garcia",
                              "Haddad", "Ito",    "Jensen", "Kowalski", "Larsen", "Moreau",  "Novak"};

// The tests share one path: record() fills rec and base, a test may then change single fields, and
// editor() builds the dialog over those two records. The dialog is given their addresses, so both
// must be filled before editor() runs and must outlive the dialog. They do, since the dialog is a
// local of the test body and the records are members of the fixture.
class PairingDialogs : public ::testing::Test
{
protected:
    // The tests read the messages of the dialogs from g_said. The box runner is set through a
    // static function and would outlast the test, which is why TearDown resets it to null.
    void SetUp() override { kqTakeBoxes(); }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    // sides[i]: the side of registrant i ("0" for none); nicknames from kNames.
    void record(qint32 type, const QStringList& sides, qint32 teams = 2)
    {
        // Starts from fresh records, so fields a test wants to differ (stage, pairing lists, the
        // reminder flag) have to be set after this call; set earlier, they would be lost.
        rec = TKQZRCsmCntClrInfo();
        rec.zrcsmct_seqid = QStringLiteral("2~0~81~owner~d~t");
        rec.zrcsmct_name = QStringLiteral("Spring cup");
        rec.zrcsmct_cttype = type;
        rec.zrcsmct_nowstage = 3;
        rec.zrcsmct_nowround = 1;
        rec.zrcsmct_setcount = teams;
        // Takes as many names as there are teams: 2 gives East and West, 3 adds North. Past four
        // teams the list would simply stay at four names.
        rec.zrcsmct_gpnmlist = QStringList({"East", "West", "North", "South"}).mid(0, teams);
        // Ids count from 1 and nicknames from 0, so u1 is Aoki, u4 is Dubois and u5 is Evans. The
        // expected texts below mix both: seats are read as nicknames, requests as ids.
        for (int i = 0; i < sides.size(); ++i) {
            TKQZRCsmCntUserInfo u = kqRegistrant(QStringLiteral("u%1").arg(i + 1), sides[i]);
            u.csmctuser_nick = QLatin1String(kNames[i]);
            rec.add_OneRgsUsInfo(u, false);
        }
        // The type stands in both records and has to agree, as the dialog is handed the two
        // together.
        base = TKQZRContestInfo();
        base.zrcnt_type = type;
    }
    // Builds, shows and fills one editor of type D and hands its ownership to the test.
    template <class D>
    std::unique_ptr<D> editor(bool sends = true)
    {
        // The choice must be made at compile time: with a plain if, both constructor calls would
        // have to compile for each D, but the Gpg editor is built from the dictionary alone and
        // the others also take a send callback.
        std::unique_ptr<D> d;
        if constexpr (std::is_same_v<D, TDlgCsmVtbMngGpg>)
            d = std::make_unique<D>(svc.LANG_DIC());
        else
            d = std::make_unique<D>(svc.LANG_DIC(),
                                    [this, sends](const QString& id, qint32 mark, const QList<TDbListStrPkg>& cols) {
                                        // Seats of a column are joined by commas and columns by
                                        // bars, so {u1,u3} and {u2, empty} become "u1,u3|u2,". An
                                        // empty seat keeps its comma and therefore stays visible
                                        // in the expected text.
                                        QStringList c;
                                        for (const TDbListStrPkg& p : cols)
                                            c << p.str_list.join(',');
                                        if (sends)
                                            sent << QStringLiteral("%1 %2 %3").arg(id).arg(mark).arg(c.join('|'));
                                    });
        // Shown before it is filled, because a Qt child widget reports isVisible() as true only
        // while its window is shown too. Without this the checks for visible buttons would fail
        // and those for hidden ones would pass for the wrong reason.
        d->show();
        d->ini_RgsUsListInfo(&base, &rec);
        QApplication::processEvents();
        return d;
    }
    void shot(QWidget* w, const char* name)
    {
        // Lets pending layout and paint events run first, so that the picture has the state the
        // test has just produced.
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*w, QLatin1String(name)));
    }

    TKQAreaDialogServices svc;
    TKQZRCsmCntClrInfo rec;
    TKQZRContestInfo base;
    // One line per call of the send callback: contest id, mark, then the columns. An empty list
    // therefore proves that OK was refused.
    QStringList sent;
};

} // namespace

TEST_F(PairingDialogs, PersonalTwoSideSeatsAndSends)
{
    // Three registrants on side 1 and four on side 2. Each side is paired within itself in its own
    // pane, two to a row, so three registrants need two rows and leave one seat empty.
    record(12, {"1", "1", "1", "2", "2", "2", "2"});
    auto d = editor<TDlgCsmVtbMngPdb>();
    TDlgCsmVtbMng::TPane& a = d->panes[0];
    EXPECT_TRUE(d->Btn_Ok->isVisible());
    EXPECT_EQ(d->windowTitle().isEmpty(), false);
    EXPECT_EQ(a.pool->topLevelItemCount(), 3);
    EXPECT_EQ(a.rows->topLevelItemCount(), 2);
    EXPECT_EQ(a.pool->topLevelItem(0)->text(0), QStringLiteral("▶")) << "the marker";
    EXPECT_EQ(a.right[0]->objectName(), "SBtn_TnRgt_A_1");
    // Asserted, not just expected, because a click on a disabled button does nothing and the seat
    // checks that follow would all fail with it.
    ASSERT_TRUE(a.right[0]->isEnabled());
    QTest::mouseClick(a.right[0], Qt::LeftButton);
    // Column 2 is the red seat and column 3 the blue one. Aoki has left the pool, so its item 0,
    // used for the double-click below, is now Brandt.
    EXPECT_EQ(a.rows->topLevelItem(0)->text(2), "Aoki");
    // A double-click places the next one on blue.
    Q_EMIT a.pool->itemDoubleClicked(a.pool->topLevelItem(0), 1);
    QApplication::processEvents();
    EXPECT_EQ(a.rows->topLevelItem(0)->text(3), "Brandt");
    // Row 0 has both seats filled, so the selection moves on. The next click on the arrow
    // therefore seats Chen in row 1.
    EXPECT_EQ(a.rows->currentItem(), a.rows->topLevelItem(1)) << "the next row";
    // Chen is still in the first pool and the second pane is untouched, so OK must answer with a
    // message, send nothing and leave the dialog open for the clicks that follow.
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_FALSE(g_said.isEmpty()) << "registrants left";
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().ZRGM_VT_CSTUBED.trimmed());
    shot(d.get(), "pairing_pdb_edit.png");
    QTest::mouseClick(a.right[0], Qt::LeftButton);
    // One arrow serves both seats here and fills red, then blue, row by row: u4 red and u5 blue,
    // then u6 red and u7 blue.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(d->panes[1].right[0], Qt::LeftButton);
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    // Red and blue columns of pane 0, then those of pane 1. The empty text after "u2," is Chen's
    // missing opponent, which does not hold back the request once the pools are empty.
    EXPECT_EQ(sent, QStringList({"2~0~81~owner~d~t 1 u1,u3|u2,|u4,u6|u5,u7"}));
    EXPECT_EQ(d->result(), 1);
}

TEST_F(PairingDialogs, PersonalTwoSideViewOnly)
{
    record(12, {"1", "1", "2", "2"});
    TKQZRCntUsVsTableInfo g;
    g.usvt_gmid = "x~1";
    g.usvt_usid_1 = "u1";
    g.usvt_usnick_1 = "Aoki";
    g.usvt_usid_2 = "u2";
    g.usvt_usnick_2 = "Brandt";
    g.usvt_gmstus = 4;
    // The pairing list is put in place before editor() fills the dialog. With a pairing already
    // there, the dialog opens without OK, pool, arrows and set note, and its cancel button reads
    // as close.
    rec.zrcsmct_nowvtlist = {g};
    auto d = editor<TDlgCsmVtbMngPdb>();
    EXPECT_FALSE(d->Btn_Ok->isVisible());
    EXPECT_EQ(d->Btn_Cancel->text(), svc.LANG_DIC().CAP_CLOSE);
    EXPECT_FALSE(d->panes[0].pool->isVisible());
    EXPECT_FALSE(d->panes[0].left[0]->isVisible());
    EXPECT_FALSE(d->Lbl_SetNote[0]->isVisible());
    EXPECT_EQ(d->panes[0].rows->topLevelItem(0)->text(2), "Aoki");
    shot(d.get(), "pairing_pdb_view.png");
}

TEST_F(PairingDialogs, GroupTwoSideAndItsViewOnlyForm)
{
    // Here each pane holds one team and a pairing is formed across the panes, so the number of
    // seated members has to match between them.
    record(13, {"1", "1", "1", "2", "2", "2"});
    auto d = editor<TDlgCsmVtbMngGdb>();
    EXPECT_EQ(d->Lbl_SetNote.size(), 2);
    TDlgCsmVtbMng::TPane& a = d->panes[0];
    TDlgCsmVtbMng::TPane& b = d->panes[1];
    QTest::mouseClick(a.right[0], Qt::LeftButton);
    QTest::mouseClick(a.right[0], Qt::LeftButton);
    QTest::mouseClick(b.right[0], Qt::LeftButton);
    shot(d.get(), "pairing_gdb_edit.png");
    // Two are seated on the left and one on the right, which is refused. The message is read with
    // value(0), which gives an empty string instead of failing hard if nothing was said.
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    EXPECT_EQ(g_said.value(0), svc.LANG_DIC().ZRGM_VT_DBNTEQL.trimmed());
    QTest::mouseClick(b.right[0], Qt::LeftButton);
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    // Two against two is accepted although u3 and u6 are still in their pools. In this editor
    // registrants left over do not stop the request, unlike in the personal one above.
    EXPECT_EQ(sent, QStringList({"2~0~81~owner~d~t 1 u1,u2|u4,u5"}));

    // A second dialog over the same records, turned into a viewer by an explicit call. Rows and
    // arrows are checked as disabled here, not as hidden.
    auto v = editor<TDlgCsmVtbMngGdb>();
    v->setSkin_OnlyView();
    EXPECT_FALSE(v->Btn_Ok->isVisible());
    EXPECT_FALSE(v->panes[0].rows->isEnabled());
    EXPECT_FALSE(v->panes[0].right[0]->isEnabled());
    EXPECT_EQ(v->Btn_Cancel->text(), svc.LANG_DIC().CAP_CLOSE);
}

TEST_F(PairingDialogs, GroupRelayLeavesTheOrderForTheConsole)
{
    record(14, {"1", "1", "1", "2", "2", "2", "3", "3", "3"}, 3);
    // Set after record(), which replaces base, and before editor(), which reads it. The note
    // Lbl_OrdRmd_Note is expected to show with it.
    base.zrcnt_csm_gpodrmd = true;
    auto d = editor<TDlgCsmVtbMngGpg>();
    // The pane list has at least four entries whatever the number of teams, so a pane without a
    // team is hidden and can still be indexed.
    EXPECT_TRUE(d->panes[2].box->isVisible());
    EXPECT_FALSE(d->panes[3].box->isVisible()) << "three teams";
    EXPECT_TRUE(d->Lbl_OrdRmd_Note->isVisible());
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(d->panes[g].right[0], Qt::LeftButton);
    // Dubois back, then last.
    d->panes[1].rows->setCurrentItem(d->panes[1].rows->topLevelItem(0));
    // The left arrow takes the current row out of the order, and the member goes back to the top
    // of the pool.
    QTest::mouseClick(d->panes[1].left[0], Qt::LeftButton);
    EXPECT_EQ(d->panes[1].pool->topLevelItem(0)->text(1), "Dubois");
    shot(d.get(), "pairing_gpg_edit.png");
    QTest::mouseClick(d->panes[1].right[0], Qt::LeftButton);
    // This editor has no send callback. OK closes it with result 1 and leaves the contest id in
    // csmct_seqid and one list per team in newvtb for the caller to collect.
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    EXPECT_EQ(d->result(), 1);
    EXPECT_EQ(d->csmct_seqid, rec.zrcsmct_seqid);
    ASSERT_EQ(d->newvtb.size(), 3);
    EXPECT_EQ(d->newvtb[0].str_list, QStringList({"u1", "u2", "u3"}));
    // Dubois, u4, was taken out of the first row and seated again, and still comes first: the
    // order is u4, u5, u6 and not u5, u6, u4.
    EXPECT_EQ(d->newvtb[1].str_list, QStringList({"u4", "u5", "u6"}));
}

TEST_F(PairingDialogs, MultiRoundSeatButtons)
{
    // Nobody has a side, so pane 0 holds all five in three rows, the last with one empty seat.
    // This form has one arrow per colour: right[0] for red and right[1] for blue.
    record(15, {"0", "0", "0", "0", "0"});
    auto d = editor<TDlgCsmVtbMngPrt>();
    TDlgCsmVtbMng::TPane& p = d->panes[0];
    EXPECT_EQ(p.right[1]->objectName(), "SBtn_TnRgt_B");
    EXPECT_EQ(p.rows->topLevelItemCount(), 3);
    QTest::mouseClick(p.right[1], Qt::LeftButton);
    EXPECT_EQ(p.rows->topLevelItem(0)->text(3), "Aoki");
    // The arrows follow the current row: one is disabled as soon as its own seat there is taken.
    // When both are taken, the next row becomes current.
    EXPECT_TRUE(p.right[0]->isEnabled());
    EXPECT_FALSE(p.right[1]->isEnabled()) << "blue is taken";
    QTest::mouseClick(p.right[0], Qt::LeftButton);
    QTest::mouseClick(p.right[0], Qt::LeftButton);
    EXPECT_FALSE(p.right[0]->isEnabled()) << "red is taken";
    shot(d.get(), "pairing_prt_edit.png");
    QTest::mouseClick(p.right[1], Qt::LeftButton);
    QTest::mouseClick(p.right[0], Qt::LeftButton);
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    // Blue u1 and red u2 fill row 0, red u3 and blue u4 fill row 1, and red u5 sits alone in row
    // 2. Reds come first in the request, so it reads u2,u3,u5 and then u1,u4 and an empty seat.
    EXPECT_EQ(sent, QStringList({"2~0~81~owner~d~t 1 u2,u3,u5|u1,u4,"}));
}

TEST_F(PairingDialogs, RelayArrangement)
{
    // Team 1 has u1 and u2, team 2 has u3, team 3 has u4 to u6 and team 4 has u7. The totals 2 and
    // 1 checked below are those of teams 1 and 2.
    record(14, {"1", "1", "2", "3", "3", "3", "4"}, 4);
    rec.zrcsmct_nowstage = 2;
    QStringList moved;
    // The callback captures by reference, so moved is declared before the dialog and is destroyed
    // after it.
    TDlgCmRgsUsOpeGpg d(svc.LANG_DIC(), [&](const QString& id, qint32 from, qint32 to, const QStringList& ids) {
        moved << QStringLiteral("%1 %2>%3 %4").arg(id).arg(from).arg(to).arg(ids.join(','));
    });
    d.show();
    d.ini_AllData(&rec);
    const QString total = svc.LANG_DIC().CAP_BETTOTAL + QStringLiteral(" : ");
    EXPECT_EQ(d.Cbx_RgsMng_RmUsLst->count(), 4);
    // The destination box leaves out the origin, so its index is no team number. From team 3 the
    // entries are 1, 2 and 4: index 1 means team 2 and index 2 means team 4.
    EXPECT_EQ(d.Cbx_RgsMng_Dst->count(), 3);
    EXPECT_EQ(d.Lbl_SumNt_A->text(), total + "2");
    EXPECT_EQ(d.Lbl_SumNt_B->text(), total + "1");
    d.Cbx_RgsMng_RmUsLst->setCurrentIndex(2);
    EXPECT_EQ(d.origin(), 3);
    d.Cbx_RgsMng_Dst->setCurrentIndex(1);
    EXPECT_EQ(d.destination(), 2) << "from team 3 the second destination is team 2";
    d.LstVw_RgsMng_OriUsLst->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(d.SBtn_RgsMng_TnRgt, Qt::LeftButton);
    EXPECT_EQ(d.LstVw_RgsMng_OriUsLst->topLevelItemCount(), 2);
    // Another destination returns the chosen registrant.
    d.Cbx_RgsMng_Dst->setCurrentIndex(2);
    EXPECT_EQ(d.destination(), 4);
    EXPECT_EQ(d.LstVw_RgsMng_OriUsLst->topLevelItemCount(), 3);
    EXPECT_EQ(d.LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0);
    // The returned u4 stands in front of the others again, so row 1 is u5, the id the request
    // below must carry.
    d.LstVw_RgsMng_OriUsLst->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(d.SBtn_RgsMng_TnRgt, Qt::LeftButton);
    shot(&d, "relay_arrangement.png");
    QTest::mouseClick(d.SBtn_Move, Qt::LeftButton);
    EXPECT_EQ(moved, QStringList({"2~0~81~owner~d~t 3>4 u5"}));
    EXPECT_EQ(d.result(), 1);
}

TEST_F(PairingDialogs, GroupRelayPlayedMembersStayApart)
{
    record(14, {"1", "1", "1", "2", "2", "2"});
    // The order of play of each team, one list per team. It has to be there before the editor is
    // filled, like the finished game below.
    rec.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"u1", "u2", "u3"}),
                              TDbListStrPkg(QStringList{"u4", "u5", "u6"})};
    TKQZRCntUsVsTableInfo g;
    g.usvt_gmid = "x~1";
    g.usvt_usid_1 = "u1";
    g.usvt_usnick_1 = "Aoki";
    g.usvt_usid_2 = "u4";
    g.usvt_usnick_2 = "Dubois";
    g.usvt_gmstus = 5;
    g.usvt_winner = 1;
    rec.zrcsmct_hisvtlist = {g};
    auto d = editor<TDlgCsmVtbMngGpg>();
    TDlgCsmVtbMng::TPane& a = d->panes[0];
    // The pointer can be null, so it is asserted before use. Having played decides who is listed
    // there, not the result: Aoki won his game and is still listed. Dubois belongs to the other
    // team and is not in this pane.
    ASSERT_NE(a.played, nullptr);
    EXPECT_TRUE(a.played->isVisible());
    EXPECT_EQ(a.played->topLevelItemCount(), 1);
    EXPECT_EQ(a.played->topLevelItem(0)->text(2), "Aoki");
    EXPECT_EQ(a.rows->topLevelItem(0)->text(1), "2") << "the order goes on after who played";
    EXPECT_FALSE(d->panes[2].box->isVisible());
    shot(d.get(), "pairing_gpg_played.png");
    // Unchanged: closes without an order for the console.
    QTest::mouseClick(d->Btn_Ok, Qt::LeftButton);
    // Result 2 tells the caller that there is no new order to collect, where result 1 stands for a
    // changed one.
    EXPECT_EQ(d->result(), 2);
    EXPECT_TRUE(d->newvtb.isEmpty());
}
