// The creation wizards of the two-side custom contests headless: the request body of
// each type on the wire, the pages and their checks driven through the controls (the
// forfeit box, the backing choice, the chess type's effects, the personal two-side set
// buttons), the wizard waiting hidden and coming back on a refusal, the three limit
// editors and the opening routine, and pictures of every page and editor.
#include "area/custom/CDlgCmRtLmtAsg.h"
#include "area/custom/CDlgCsmCtCrt.h"
#include "area/custom/CKQCsmCrtHost.h"
#include "area/custom/CKQCsmCrtRequest.h"
#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQTrsBodyReader.h"

#include "KQAreaDialogKit.h"
#include "support/KQWireText.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The bean's constructor asks for a send port, so one is supplied that swallows whatever it is
// given. The creation request is expected through the message sender instead.
struct TPort : TKQTrsSendPort
{
    void do_SendTrs(KQTrs, const QStringList&) override {}
};
// Keeps what the bean sends, one list entry for each message, so that a test can both count the
// messages and read them back.
struct TNet : TKQNetMsgSender
{
    QList<QByteArray> frames;
    // Count says how much of the buffer belongs to the message, so a longer buffer is cut to it
    // before being stored.
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { frames << Buf.left(Count); }
};

// Sends the request through the real bean and reads the resulting frame back as "operation body",
// so that a case can compare one string. Anything but exactly one frame gives "no frame", which
// fails the comparison instead of indexing an empty list.
QString wire(const TKQGnrlContestBean::TCreation& c)
{
    TPort port;
    TNet net;
    // The port and the sender are declared before the bean and are therefore destroyed after it.
    TKQGnrlContestBean bean(port, net, [] { return QStringLiteral("ann"); });
    bean.dSnd_CmC_AppCrt(c);
    if (net.frames.size() != 1)
        return QStringLiteral("no frame");
    const TKQGONETSERMessage m(net.frames[0]);
    return QString::number(m.get_Head_Operation()) + " " + kqWireText(m.MSG_Body.get());
}

// The wizard's host without a main window. Its questions are answered from public fields that a
// test may change between clicks, while requests and closings are only recorded. Nothing is
// answered on its own: after a send the wizard keeps waiting until the test plays the service.
class StandInHost : public IKQCsmCrtHost
{
public:
    const TKQGOLangDic& crt_Lang() const override { return KQLang(); }
    // The same rule object feeds the wizard, the request rules and the reward tables of the tests,
    // so their limits and defaults agree.
    const TKQZRContestDftRuleObj& crt_Rules() const override { return rule; }
    qint64 crt_Copper() const override { return copper; }
    // The comparison is exact and case-sensitive, so "Spring Cup" is known while "Spring Cup-1" is
    // free.
    bool crt_NameKnown(const QString& name) const override { return names.contains(name); }
    QList<TKQZRCsmLmtGrpEdit::TGroup> crt_Groups() const override
    {
        return {{12, "Riverside Go Club"}, {7, "Harbour Chess Friends"}, {31, "Old Town Xiangqi"}};
    }
    QImage crt_ChessIcon(qint32) const override { return QImage(); }
    void crt_Send(const TKQGnrlContestBean::TCreation& request) override { sent << request; }
    void crt_Closed(qint32 type) override { closed << type; }

    TKQZRContestDftRuleObj rule{QString()};
    // Plenty for the usual offer of 100,000. The money page test lowers it to 500,000 to put an
    // offer of 1,000,000 out of reach.
    qint64 copper = 5000000;
    QStringList names = {"Spring Cup"};
    QList<TKQGnrlContestBean::TCreation> sent;
    // The types of the wizards that reported their closing. A wizard that is merely hidden while
    // waiting must leave this empty.
    QList<qint32> closed;
};

// Message boxes and limit editors would otherwise wait for a person, so the tests put runners in
// their place, and the box texts land in g_said. The wizards are locals of the test bodies and so
// are gone before the host they refer to.
class CsmCrtWizard : public ::testing::Test
{
protected:
    void SetUp() override { kqTakeBoxes(2); }
    // Both runners are set through static functions and would outlive the test, so they are taken
    // out for the next one.
    void TearDown() override
    {
        TKQDlgRpSkinIntface::setBoxRunner(nullptr);
        TDlgCmRtLmtBase::setRunner(nullptr);
    }
    // Enters just enough for page one to pass. Side names are typed for type 13 alone; types 11
    // and 12 pass without them. The line break in the note matters later, when the request is
    // checked for its CR LF form.
    static void fillPage1(TDlgCsmCtCrtBase& w, const QString& name)
    {
        w.Edt_FQ_CtNm->setText(name);
        w.Mo_FQ_Note->setPlainText(QStringLiteral("Games on Saturday evenings.\nBring a friend."));
        if (w.type() == 13) {
            w.Edt_FQ_SetA->setText(QStringLiteral("Riverside"));
            w.Edt_FQ_SetB->setText(QStringLiteral("Harbour"));
        }
    }
    static void shot(QWidget& w, const char* name)
    {
        QCoreApplication::processEvents(); // the layouts catch up with the texts set
        EXPECT_TRUE(kqShotIfAsked(w, QStringLiteral("csmwiz_%1.png").arg(QLatin1String(name))));
    }
    TKQAreaDialogServices services;
    StandInHost host;
};

} // namespace

TEST_F(CsmCrtWizard, RequestBodiesOfTheThreeTypes)
{
    const TKQZRCsmCrtRules rules(host.rule);
    struct Case
    {
        const char* what;
        qint32 type;
        // Applied after the common entries are set, so a case lists just its differences and can
        // override any of them.
        std::function<void(TKQZRCsmCrtEntries&)> change;
        QString body;
    } cases[] = {
        {"series of Go, the defaults", 11, [](auto&) {},
         "3800 [S\"Cup\" I11 I0 I2 I5 I100 I100000 S\"1\" B1 I10000 B0 B0 I1 S\"Note\" S\"\" [I900 I900 I30 I3] "
         "[S\"A\" S\"B\"] [[I0 []] [I0 []]] [B1 B1 [[I1 I10000 I0] [I2 I0 I0]]]]"},
        {"series of chess, full screen, no injections, forfeit box cleared", 11,
         [](auto& e) {
             e.chess = 2;
             // The index counts from zero and the wire value from one, so 0 goes out as I1.
             e.stdIdx = 0;
             // Chess sends this as B1. The group case below sets the same entry for Go and gets
             // B0.
             e.fullScreen = true;
             e.timeSel[1] = 6;
             // Switching injections off also overrides the backing chosen on the next line: backs
             // is 2, yet the body carries S"0". The minimum of 10,000 is sent all the same.
             e.pmtInject = false;
             e.backs = 2;
             e.forfeitRule = false;
             // Mark 3 with two names fills the first of the two limit slots. The untouched second
             // side stays at mark 0 with an empty list.
             e.limA = {3, {"ann", "bob"}};
         },
         "3800 [S\"Cup\" I11 I2 I1 I5 I100 I100000 S\"0\" B0 I10000 B0 B1 I1 S\"Note\" S\"\" [I900 I180 I10 I1] "
         "[S\"A\" S\"B\"] [[I3 [S\"ann\" S\"bob\"]] [I0 []]] [B1 B0 [[I1 I10000 I0] [I2 I0 I0]]]]"},
        {"personal two-side: one series game, every row of the table", 12,
         [](auto& e) {
             // Here the backing is 0 by choice, so S"0" appears although injections remain allowed
             // (B1).
             e.backs = 0;
             // An empty fee is accepted and goes out as I0.
             e.fee.clear();
         },
         "3800 [S\"Cup\" I12 I0 I2 I1 I0 I100000 S\"0\" B1 I10000 B0 B0 I1 S\"Note\" S\"\" [I900 I900 I30 I3] "
         "[S\"A\" S\"B\"] [[I0 []] [I0 []]] [B1 B1 [[I1 I10000 I0] [I2 I5000 I0] [I-1 I0 I0] [I-2 I0 I0] "
         "[I-3 I0 I0] [I-4 I0 I0] [I-5 I0 I0] [I-6 I0 I0]]]]"},
        {"group two-side: its game count, the single scheme, Go's full screen off", 13,
         [](auto& e) {
             // The group contest's own game count, typed as text. The other types send I1 in this
             // place.
             e.maxGames = QStringLiteral("12");
             // Clears the first flag of the reward group and moves the rewards to the single
             // scheme, whose rank 1 starts at 1,000 instead of 10,000.
             e.rewardToGroup = false;
             e.fullScreen = true;
             e.limB = {2, {"12"}};
         },
         "3800 [S\"Cup\" I13 I0 I2 I1 I100 I100000 S\"1\" B1 I10000 B0 B0 I12 S\"Note\" S\"\" [I900 I900 I30 I3] "
         "[S\"A\" S\"B\"] [[I0 []] [I2 [S\"12\"]]] [B0 B1 [[I1 I1000 I0] [I2 I0 I0]]]]"},
    };
    for (const Case& c : cases) {
        TKQZRCsmCrtEntries e;
        e.type = c.type;
        // The blanks around the name and the two sides must be gone from the body: " Cup " arrives
        // as "Cup" and "A " as "A".
        e.name = QStringLiteral(" Cup ");
        e.sideA = QStringLiteral("A ");
        e.sideB = QStringLiteral(" B");
        e.note = QStringLiteral("Note");
        // A value for the series alone: types 12 and 13 are given the same 5 and still send I1.
        e.rounds = 5;
        // Amounts are entered as shown on screen, with separators, and build has to read "100,000"
        // as 100000.
        e.offer = QStringLiteral("100,000");
        e.fee = QStringLiteral("100");
        e.inject = QStringLiteral("10,000");
        c.change(e);
        // The reward table must be made for the same type as the entries, because its rows differ:
        // two ranks for types 11 and 13, two ranks and six rounds for type 12.
        const TKQZRCsmCntRwdMng rwd = TKQZRCsmCntRwdMng::forType(c.type, host.rule);
        QString msg;
        const auto request = KQCsmCrtRequest::build(rules, e, rwd, msg);
        // This has to stop the test, since the next line dereferences the result and an empty
        // optional must not be read.
        ASSERT_TRUE(request.has_value()) << c.what << qPrintable(msg);
        EXPECT_EQ(wire(*request), c.body) << c.what << "\n" << qPrintable(wire(*request));
    }
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value. Forced into 32 bits
    // it would turn into -1,294,967,296, so build has to refuse and say why.
    TKQZRCsmCrtEntries big;
    big.offer = QStringLiteral("3,000,000,000");
    QString msg;
    EXPECT_FALSE(KQCsmCrtRequest::build(rules, big, TKQZRCsmCntRwdMng{}, msg).has_value())
        << "an amount past 32 bits is never cut down on the wire";
    EXPECT_FALSE(msg.isEmpty());
}

// One walk through a single wizard, in which each step starts from what the last one left. Moving
// or dropping a step changes what the later checks see, such as the operation choice made early
// and found again in the request.
TEST_F(CsmCrtWizard, SeriesMatchFromPageOneToTheRequest)
{
    TDlgCsmCtCrtFQ w(host);
    // A child of a hidden window reports itself as not visible, so the window has to be shown
    // before isVisible() means anything.
    w.show();
    EXPECT_EQ(w.Pages->currentIndex(), 0);
    EXPECT_FALSE(w.Btn_Pres->isVisible());
    EXPECT_FALSE(w.Edt_FQ_SetA->isVisible()) << "the series' side names are not typed";
    EXPECT_FALSE(w.Cbx_FQ_SOffOpe->isEnabled()) << "Go";
    EXPECT_FALSE(w.ChkBx_ChsFullScreen->isVisible());
    shot(w, "fq_page1_empty");

    // A name the client knows: the message and the free name.
    fillPage1(w, QStringLiteral("Spring Cup"));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_EQ(g_said.size(), 1);
    EXPECT_EQ(w.Pages->currentIndex(), 0);
    EXPECT_TRUE(w.Lbl_CtNameSgs->text().contains(QStringLiteral("Spring Cup-1")));
    shot(w, "fq_page1_name_taken");

    // Chess: standard operation and full screen come on; back to Go keeps the choice.
    w.Cbx_FQ_ChsTP->setCurrentIndex(1);
    EXPECT_TRUE(w.Cbx_FQ_SOffOpe->isEnabled());
    EXPECT_TRUE(w.ChkBx_ChsFullScreen->isChecked());
    // The step time's default follows the chess type: index 6 here, and index 3 again once Go is
    // back.
    EXPECT_EQ(w.Cbx_FQ_TmStep->currentIndex(), 6);
    // This choice is made while the selector is enabled and must survive the return to Go, where
    // it is disabled. The request at the end still carries it as 1, that is index 0 plus one.
    w.Cbx_FQ_SOffOpe->setCurrentIndex(0);
    w.Cbx_FQ_ChsTP->setCurrentIndex(0);
    EXPECT_FALSE(w.ChkBx_ChsFullScreen->isChecked());
    EXPECT_EQ(w.Cbx_FQ_TmStep->currentIndex(), 3);

    fillPage1(w, QStringLiteral("Winter Series"));
    // Index 2 stands for seven games, which the request shows as rndcut 7.
    w.Cbx_FQ_RndTp->setCurrentIndex(2);
    // The message about the taken name is still in the list and has to go before an empty list can
    // prove that the page passed.
    g_said.clear();
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(g_said.isEmpty()) << qPrintable(g_said.join('|'));
    EXPECT_EQ(w.Pages->currentIndex(), 1);
    EXPECT_TRUE(w.Lbl_CtNameSgs->text().isEmpty());
    EXPECT_EQ(w.Lbl_DtWinA->text(), KQLang().ZRCSMCT_DBSTA_N);
    // A series has two pages, so the button already offers to finish here. The personal two-side
    // wizard still says next on its second page.
    EXPECT_EQ(w.Btn_Next->text(), KQLang().CAP_OPE_FINISH);
    shot(w, "fq_page2");

    // A rank-1 reward off its multiple stops Finish; nothing is sent.
    w.Edt_RwdMny_1->setText(QStringLiteral("15,000"));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    EXPECT_EQ(g_said.size(), 1);
    EXPECT_TRUE(host.sent.isEmpty());

    // Back and forward keeps the entries.
    QTest::mouseClick(w.Btn_Pres, Qt::LeftButton);
    EXPECT_EQ(w.Edt_FQ_CtNm->text(), QStringLiteral("Winter Series"));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    // Even the refused amount is kept. Changing pages neither resets nor corrects an entry, so the
    // valid amounts have to be typed below.
    EXPECT_EQ(w.Edt_RwdMny_1->text(), QStringLiteral("15,000"));

    w.Edt_RwdMny_1->setText(QStringLiteral("20,000"));
    w.Edt_RwdMny_2->setText(QStringLiteral("10,000"));
    QTest::mouseClick(w.Lab_RwdFbd, Qt::LeftButton); // the label toggles the forfeit box
    EXPECT_FALSE(w.CkBx_RwdFbd->isChecked());
    // Clicking the label picks its radio button as well, and no backing is sent as "0".
    QTest::mouseClick(w.Lbl_DtNone, Qt::LeftButton);
    EXPECT_TRUE(w.Rdn_FQ_DtNone->isChecked());
    g_said.clear();
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(g_said.isEmpty()) << qPrintable(g_said.join('|'));
    // Stops the test if nothing was sent, because the next line takes the first request.
    ASSERT_EQ(host.sent.size(), 1);
    const TKQGnrlContestBean::TCreation& c = host.sent[0];
    EXPECT_EQ(c.cmcname, "Winter Series");
    EXPECT_EQ(c.rndcut, 7);
    EXPECT_EQ(c.stdopmk, 1) << "the disabled selector's value";
    EXPECT_FALSE(c.isfullscreen);
    EXPECT_EQ(c.ownasgwn, "0");
    EXPECT_FALSE(c.rwdmng.Is_RwdRulVad) << "the forfeit box is read";
    EXPECT_EQ(c.rwdmng.copOf(1), 20000);
    EXPECT_EQ(c.rwdmng.copOf(2), 10000);
    // The editor's plain line feed is sent as CR LF.
    EXPECT_EQ(c.cmcnote, "Games on Saturday evenings.\r\nBring a friend.");
    EXPECT_FALSE(w.isVisible()) << "waiting hidden for the answer";
    EXPECT_TRUE(host.closed.isEmpty()) << "not closed: a refusal brings the entries back";

    // Finishing again while waiting sends nothing.
    w.do_CreateCnt();
    // The waiting state blocks a second request, so a repeated finish cannot create the contest
    // twice.
    EXPECT_EQ(host.sent.size(), 1);

    // The service refuses: the wizard comes back with the reason and every entry.
    w.refused(QStringLiteral("A contest with that name exists already."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g_said.value(0), "A contest with that name exists already.");
    EXPECT_EQ(w.Edt_RwdMny_1->text(), QStringLiteral("20,000"));
    // After a refusal the button must work again, or the user could not retry with the entries
    // kept.
    EXPECT_TRUE(w.Btn_Next->isEnabled());
    // Closing by hand is what reports the type to the host, once. Sending, hiding and coming back
    // did not.
    w.close();
    EXPECT_EQ(host.closed, (QList<qint32>{11}));
}

// All cases run on one wizard standing on its money page, so each round first undoes the one
// before: the messages, the recorded requests, the waiting flag and the hidden window.
TEST_F(CsmCrtWizard, MoneyPageRefusals)
{
    TDlgCsmCtCrtFQ w(host);
    w.show();
    fillPage1(w, QStringLiteral("Winter Series"));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    // opestep_idx counts the pages from 1, whereas the stacked widget's currentIndex() counts from
    // 0. Step 2 is therefore index 1.
    ASSERT_EQ(w.opestep_idx, 2);
    struct Case
    {
        const char* what;
        QString offer, fee;
        bool inject;
        qint64 copper;
        // Whether the finish goes through. A refused case must give exactly one message and no
        // request, an accepted one the reverse.
        bool sent;
    } cases[] = {
        {"fee 150", "100,000", "150", true, 5000000, false},
        {"offer beyond the copper: the buy offer", "1,000,000", "0", true, 500000, false},
        {"injections off: the panel hides, backing 0", "100,000", "0", false, 5000000, true},
    };
    for (const Case& c : cases) {
        g_said.clear();
        host.sent.clear();
        // The purse changes after the wizard was built, so the check on finishing has to ask the
        // host afresh and not rely on an earlier amount.
        host.copper = c.copper;
        w.sent = false;
        w.show();
        w.Edt_FQ_SfMny->setText(c.offer);
        w.Edt_FQ_RgsMny->setText(c.fee);
        w.CkBx_FQ_PJtMny->setChecked(c.inject);
        EXPECT_EQ(w.Pnl_IjtBase->isVisible(), c.inject) << c.what;
        QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
        EXPECT_EQ(host.sent.size(), c.sent ? 1 : 0) << c.what;
        EXPECT_EQ(g_said.size(), c.sent ? 0 : 1) << c.what;
        if (c.sent) {
            EXPECT_EQ(host.sent[0].ownasgwn, "0") << c.what;
            EXPECT_EQ(host.sent[0].actminct, 10000) << c.what << ": sent in any case";
        }
    }
}

// On this wizard's third page an amount takes effect in steps: the field is typed, its set button
// copies it into rwd_mng, and the request is made from that table.
TEST_F(CsmCrtWizard, PersonalTwoSideRewardsPage)
{
    TDlgCsmCtCrtPdb w(host);
    w.show();
    fillPage1(w, QStringLiteral("Knockout Autumn"));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_EQ(w.opestep_idx, 2);
    EXPECT_EQ(w.Btn_Next->text(), KQLang().CAP_OPE_NEXT + "  > ");
    shot(w, "pdb_page2");
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_EQ(w.opestep_idx, 3);
    // Two ranks and six rounds make eight rows, while the selector below offers the six rounds
    // alone.
    EXPECT_EQ(w.LstVw_RwdPrew->topLevelItemCount(), 8);
    EXPECT_EQ(w.Cbx_RwdOrd->count(), 6);

    // A typed amount without its set button is not used.
    w.Edt_RwdMny_1->setText(QStringLiteral("50,000"));
    w.LbEdt_RwdOrd_Cut->setText(QStringLiteral("2,000"));
    w.Cbx_RwdOrd->setCurrentIndex(0); // round 6
    QTest::mouseClick(w.SBtn_RwdSet_Ord, Qt::LeftButton);
    // Rounds are stored under negative numbers, so round 6 is found under -6 and cannot clash with
    // ranks 1 and 2.
    EXPECT_EQ(w.rwd_mng.copOf(-6), 2000);
    // Still the default: the 50,000 typed above was not confirmed with its own button.
    EXPECT_EQ(w.rwd_mng.copOf(1), 10000);
    // Round 6 comes right after the two ranks, in the third row, and column 2 holds the amount.
    EXPECT_EQ(w.LstVw_RwdPrew->topLevelItem(2)->text(2), "2,000");
    // A refused rank 2 refills both rank fields from the table.
    w.Edt_RwdMny_2->setText(QStringLiteral("5,500"));
    QTest::mouseClick(w.SBtn_RwdSet_2, Qt::LeftButton);
    EXPECT_EQ(g_said.size(), 1);
    // The unconfirmed 50,000 disappears here too, because the refusal rewrites both fields.
    EXPECT_EQ(w.Edt_RwdMny_1->text(), "10,000");
    EXPECT_EQ(w.Edt_RwdMny_2->text(), "5,000");
    shot(w, "pdb_page3");
    g_said.clear();
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(g_said.isEmpty()) << qPrintable(g_said.join('|'));
    ASSERT_EQ(host.sent.size(), 1);
    // Rounds without a reward are sent as well, so the list keeps all eight rows.
    EXPECT_EQ(host.sent[0].rwdmng.rwd_list.size(), 8);
    EXPECT_EQ(host.sent[0].cmctp, 12);
    EXPECT_EQ(host.sent[0].rndcut, 1);
}

// The group wizard adds what the others lack: typed side names, a game count and two reward
// schemes that exclude each other.
TEST_F(CsmCrtWizard, GroupTwoSideSidesCountAndSchemes)
{
    TDlgCsmCtCrtGdb w(host);
    w.show();
    EXPECT_TRUE(w.Edt_FQ_SetA->isVisible());
    EXPECT_TRUE(w.Edt_FQ_SetA->text().isEmpty());
    EXPECT_EQ(w.LbEdt_MaxGmCt->text(), "65");
    fillPage1(w, QStringLiteral("Clubs Derby"));
    // With its blanks trimmed this equals side A, so the page must refuse it as a repeated name.
    w.Edt_FQ_SetB->setText(QStringLiteral(" Riverside "));
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    EXPECT_EQ(g_said.value(0), KQLang().ZRCSMCT_MSG_TGPNMEQ);
    w.Edt_FQ_SetB->setText(QStringLiteral("Harbour"));
    w.LbEdt_MaxGmCt->setText(QStringLiteral("3"));
    g_said.clear();
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    EXPECT_EQ(g_said.size(), 1) << "a game count below the least";
    w.LbEdt_MaxGmCt->setText(QStringLiteral("9"));
    shot(w, "gdb_page1");
    g_said.clear();
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_EQ(w.opestep_idx, 2) << qPrintable(g_said.join('|'));
    EXPECT_TRUE(w.Edt_RwdGp_1->isEnabled());
    EXPECT_FALSE(w.Edt_RwdPs_1->isEnabled());
    // Choosing the personal scheme swaps which amount fields are enabled. The request further down
    // must then take rank 1 from the personal field, 3,000.
    w.Rbtn_RwdPs->click();
    EXPECT_FALSE(w.Edt_RwdGp_1->isEnabled());
    EXPECT_TRUE(w.Edt_RwdPs_1->isEnabled());
    w.Edt_RwdPs_1->setText(QStringLiteral("3,000"));
    w.Edt_RwdPs_2->setText(QStringLiteral("1,000"));
    shot(w, "gdb_page2");
    QTest::mouseClick(w.Btn_Next, Qt::LeftButton);
    ASSERT_EQ(host.sent.size(), 1) << qPrintable(g_said.join('|'));
    EXPECT_EQ(host.sent[0].maxct, 9);
    EXPECT_EQ(host.sent[0].dbstnms, (QStringList{"Riverside", "Harbour"}));
    EXPECT_FALSE(host.sent[0].rwdmng.Is_RwdToGrpAll);
    EXPECT_EQ(host.sent[0].rwdmng.copOf(1), 3000);
}

// ShowDlg_CsmCtRgsAsg opens the editor that fits the limit's mark. It returns 1 when the limit was
// accepted and 2 when nothing was changed, be it for a null limit, mark 0 or a cancel.
TEST_F(CsmCrtWizard, LimitSelectorsAndTheOpeningRoutine)
{
    TDlgCsmCtCrtFQ w(host);
    EXPECT_EQ(w.ShowDlg_CsmCtRgsAsg(nullptr), 2);
    EXPECT_EQ(w.ShowDlg_CsmCtRgsAsg(&w.rgslmt_A), 2) << "mark 0 opens nothing";
    EXPECT_FALSE(w.Btn_FQ_UsLmtA->isEnabled());
    w.Cbx_FQ_UsLmtA->setCurrentIndex(1);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the test emits it
    // itself to make the wizard react.
    emit w.Cbx_FQ_UsLmtA->activated(1);
    EXPECT_TRUE(w.Btn_FQ_UsLmtA->isEnabled());
    EXPECT_EQ(w.rgslmt_A.csmctrgs_mark, 1);

    // The grade editor opens on the full range; a cancel leaves the limit as it was.
    static QString seen;
    // The runner replaces the modal run: it gets the filled editor, acts as the user and returns
    // the result. The text it writes to is static because the lambda captures nothing.
    TDlgCmRtLmtBase::setRunner([](TDlgCmRtLmtBase& d) {
        // The cast holds because mark 1 opens the grade editor. With another mark the editor is of
        // another class and the cast would be wrong.
        auto& s = static_cast<TDlgCmRtLmtScrAsg&>(d);
        seen = QString::number(s.Cbx_MinLev->currentIndex()) + "-" + QString::number(s.Cbx_MaxLev->currentIndex());
        return 2;
    });
    EXPECT_EQ(w.ShowDlg_CsmCtRgsAsg(&w.rgslmt_A), 2);
    EXPECT_EQ(seen, "0-13");
    EXPECT_TRUE(w.rgslmt_A.csmctrgs_dsc.isEmpty());
    TDlgCmRtLmtBase::setRunner([](TDlgCmRtLmtBase& d) {
        auto& s = static_cast<TDlgCmRtLmtScrAsg&>(d);
        s.Cbx_MinLev->setCurrentIndex(2);
        s.Cbx_MaxLev->setCurrentIndex(6);
        s.SBtnOK->click();
        return d.result();
    });
    EXPECT_EQ(w.ShowDlg_CsmCtRgsAsg(&w.rgslmt_A), 1);
    // Grades are stored as text and count from 1, so indexes 2 and 6 become "3" and "7".
    EXPECT_EQ(w.rgslmt_A, (TKQZRCsmCntRgsRstnInfo{1, {"3", "7"}}));

    // The named-user editor gets the wizard's type.
    w.rgslmt_B.reSet_rgsMark(3);
    TDlgCmRtLmtBase::setRunner([](TDlgCmRtLmtBase& d) {
        auto& u = static_cast<TDlgCmRtLmtUIdAsg&>(d);
        u.LbEdt_UsNick->setText(QStringLiteral("  Mei Ling "));
        u.SBtnAdd->click();
        u.SBtnOK->click();
        return d.result();
    });
    EXPECT_EQ(w.ShowDlg_CsmCtRgsAsg(&w.rgslmt_B), 1) << "one name is the series' minimum";
    EXPECT_EQ(w.rgslmt_B, (TKQZRCsmCntRgsRstnInfo{3, {"Mei Ling"}}));

    // Choosing another kind empties the values.
    w.Cbx_FQ_UsLmtB->setCurrentIndex(0);
    emit w.Cbx_FQ_UsLmtB->activated(0);
    // The name entered for mark 3 would make no sense under another mark, so the list is emptied
    // along with the change.
    EXPECT_EQ(w.rgslmt_B, (TKQZRCsmCntRgsRstnInfo{0, {}}));
    EXPECT_FALSE(w.Btn_FQ_UsLmtB->isEnabled());
}

// Drives the editors directly, without the wizard or a runner. They are shown without a modal
// loop, so the test can click and check in turn.
TEST_F(CsmCrtWizard, LimitEditors)
{
    // Grade range: the highest below the lowest disables OK.
    TDlgCmRtLmtScrAsg scr(KQLang());
    const TKQZRCsmCntRgsRstnInfo grades{1, {"4", "9"}};
    scr.to_ShowAndSetData(&grades);
    scr.show();
    EXPECT_EQ(scr.Cbx_MinLev->currentIndex(), 3);
    EXPECT_EQ(scr.Cbx_MaxLev->currentIndex(), 8);
    shot(scr, "lmt_grades");
    // Index 1 is grade 2, below the lowest grade 4 at index 3.
    scr.Cbx_MaxLev->setCurrentIndex(1);
    EXPECT_FALSE(scr.SBtnOK->isEnabled());
    EXPECT_EQ(scr.SLbl_Note->text(), KQLang().ZRCSMCT_RLM_SCNOTE);
    shot(scr, "lmt_grades_wrong");

    // Groups: the chosen one, moves, and the empty chosen list.
    TDlgCmRtLmtGrpAsg grp(KQLang(), host.crt_Groups());
    const TKQZRCsmCntRgsRstnInfo groups{2, {"12"}};
    // The group already chosen moves to the chosen list, which leaves 7 and 31 in the other.
    grp.to_ShowAndSetData(&groups);
    grp.show();
    EXPECT_TRUE(grp.RdBtn_Sel->isChecked());
    ASSERT_EQ(grp.LstVw_GpSel->topLevelItemCount(), 1);
    ASSERT_EQ(grp.LstVw_GpAll->topLevelItemCount(), 2);
    EXPECT_EQ(grp.LstVw_GpAll->topLevelItem(0)->text(1), "7") << "sorted by id";
    EXPECT_TRUE(grp.SBtnOK->isEnabled());
    // The arrow buttons follow the list that holds the current row: a row on the left can only go
    // right.
    grp.LstVw_GpAll->setCurrentItem(grp.LstVw_GpAll->topLevelItem(1));
    EXPECT_TRUE(grp.SBtn_TrsRgt->isEnabled());
    EXPECT_FALSE(grp.SBtn_TrsLft->isEnabled());
    QTest::mouseClick(grp.SBtn_TrsRgt, Qt::LeftButton);
    EXPECT_EQ(grp.LstVw_GpSel->topLevelItemCount(), 2);
    EXPECT_EQ(grp.LstVw_GpSel->topLevelItem(1)->text(1), "31") << "appended";
    shot(grp, "lmt_groups");
    // The first row is taken both times, because the remaining one moves up after each removal.
    for (int i = 0; i < 2; ++i) {
        grp.LstVw_GpSel->setCurrentItem(grp.LstVw_GpSel->topLevelItem(0));
        QTest::mouseClick(grp.SBtn_TrsLft, Qt::LeftButton);
    }
    // An empty choice cannot be confirmed, since an empty list under mark 2 is how any group is
    // stored, as the final check shows.
    EXPECT_FALSE(grp.SBtnOK->isEnabled());
    QTest::mouseClick(grp.Lbl_AnyGrp, Qt::LeftButton);
    EXPECT_TRUE(grp.RdBtn_All->isChecked());
    EXPECT_FALSE(grp.LstVw_GpAll->isEnabled());
    EXPECT_TRUE(grp.SBtnOK->isEnabled());
    QTest::mouseClick(grp.SBtnOK, Qt::LeftButton);
    EXPECT_EQ(grp.result(), 1);
    EXPECT_EQ(grp.rgslmtobj, (TKQZRCsmCntRgsRstnInfo{2, {}}));

    // Named users: a personal two-side contest needs four.
    TDlgCmRtLmtUIdAsg uid(KQLang(), host.rule);
    // The repeated name is dropped on filling, so three entries give two rows.
    const TKQZRCsmCntRgsRstnInfo users{3, {"Mei Ling", "Tomasz", "Mei Ling"}};
    uid.to_ShowAndSetData(12, &users);
    uid.show();
    EXPECT_EQ(uid.LstVw_UsLst->topLevelItemCount(), 2);
    EXPECT_FALSE(uid.SBtnOK->isEnabled());
    EXPECT_FALSE(uid.SBtnDel->isEnabled());
    // Tomasz is listed already and adds nothing. Two rows plus Aiko and Bruno make the four that
    // type 12 needs.
    for (const char* n : {"Aiko", "Tomasz", "Bruno"}) {
        uid.LbEdt_UsNick->setText(QString::fromLatin1(n));
        QTest::mouseClick(uid.SBtnAdd, Qt::LeftButton);
    }
    EXPECT_EQ(uid.LstVw_UsLst->topLevelItemCount(), 4);
    EXPECT_TRUE(uid.SBtnOK->isEnabled());
    uid.LbEdt_UsNick->setText(QStringLiteral("Aiko"));
    QTest::mouseClick(uid.SBtnAdd, Qt::LeftButton);
    EXPECT_TRUE(uid.SLbl_Note->text().contains(QStringLiteral("Aiko")));
    shot(uid, "lmt_users");
    uid.LstVw_UsLst->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(uid.SBtnDel->isEnabled());
    // Back to three names, one short of the minimum, so OK has to be disabled again.
    QTest::mouseClick(uid.SBtnDel, Qt::LeftButton);
    EXPECT_EQ(uid.LstVw_UsLst->topLevelItemCount(), 3);
    EXPECT_FALSE(uid.SBtnOK->isEnabled());
}

// An empty description is refused on page one by a message that names the field as its
// label does.
TEST_F(CsmCrtWizard, AnEmptyDescriptionIsRefusedByName)
{
    for (const qint32 type : {11, 12, 13}) {
        SCOPED_TRACE(type);
        std::unique_ptr<TDlgCsmCtCrtBase> w;
        if (type == 11)
            w = std::make_unique<TDlgCsmCtCrtFQ>(host);
        else if (type == 12)
            w = std::make_unique<TDlgCsmCtCrtPdb>(host);
        else
            w = std::make_unique<TDlgCsmCtCrtGdb>(host);
        w->show();
        fillPage1(*w, QStringLiteral("Autumn Cup"));
        // Blanks and a line break alone count as empty.
        w->Mo_FQ_Note->setPlainText(QStringLiteral("   \n  "));
        g_said.clear();
        QTest::mouseClick(w->Btn_Next, Qt::LeftButton);
        ASSERT_EQ(g_said.size(), 1);
        EXPECT_EQ(w->Pages->currentIndex(), 0);
        // The label is found by its object name, so renaming it in the dialog ends the test at the
        // next check instead of reading a null pointer.
        const auto* label = w->findChild<QLabel*>(QStringLiteral("Lbl_FQ_Note"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(TKQZRCsmCrtRules::noteLabel()));
        // Message and label are both compared with noteLabel(), so the wording may change as long
        // as the two change together.
        EXPECT_EQ(g_said[0].trimmed(), KQFillTemplate(KQLang().MSG_DATAEP_ERRIPT, {TKQZRCsmCrtRules::noteLabel()}));
        EXPECT_TRUE(g_said[0].contains(QStringLiteral("description"), Qt::CaseInsensitive)) << g_said[0].toStdString();
    }
}
