// The group money window against the own-group model and a recording sender: the pages
// by role, the donation with its answer and refusal, the histories in pages, the
// distribution to members (a refusal is shown), the one to a user outside the group,
// the choice of the money operator, each request body; and pictures.
#include "KQGroupWindowKit.h"
#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRGrpMny.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Reads column 0, which holds the shown nickname; this is why the expectations below use ANN or
// BEN while the request bodies carry ann or ben.
QStringList names(QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(0);
    return r;
}

// Selects by shown name through setCurrentItem, as a user's click on the row would. When no row
// matches, the former selection stays, so a misspelt name makes the next arrow click act on the
// row chosen before.
void pick(QTreeWidget* l, const QString& name)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == name)
            l->setCurrentItem(l->topLevelItem(i));
}

// One group, one recording sender and one changeable own user are shared by each window a test
// opens. The callbacks capture this and read own and rules when they are called, so a test changes
// own or a rule and the windows follow. A window must be gone before the fixture is, which the
// local unique_ptr in each test ensures.
class GroupMoney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runner is set through a static call and so outlives the fixture; TearDown puts null
        // back so that the next test does not inherit it.
        TKQDlgRpSkinIntface::setBoxRunner(&kqRecordBox);
        kqGroupBoxes().clear();
        bean.set_Self({[] { return QStringLiteral("boss"); }, [] { return 7; }, nullptr});
        // The numbers and their _str texts are separate fields: the texts are what the refusal
        // message is expected to quote, so both have to be changed together.
        rules.pmt_vtgpmnymin = 10000;
        rules.pmt_vtgpmnyunt = 1000;
        rules.pmt_vtgpmnymin_str = "10,000";
        rules.pmt_vtgpmnyunt_str = "1,000";
        // The order given here matters for the list checks: cat stands after ben in the same
        // branch, yet must be listed before him because he is offline.
        model.IniKQGroup(7, "Club", 1, {kqBranch(1, "North")},
                         {kqMember("boss", 0, "101"), kqMember("dep", 0, "010"), kqMember("ann", 0),
                          kqMember("ben", 1, "100", false), kqMember("cat", 1), kqMember("dan", 0)});
        // The fund is kept as a decimal text. 300 is exactly three shares of 100, which the
        // distribution test uses as its boundary.
        model.group_mnycount = "300";
        model.group_mnyopeusid = "boss";
        model.GpFnd_Mnger.group_id = 7;
        // History pages are asked for through this callback and not through the bean. Writing them
        // to the same list as the requests lets a test check both with one comparison.
        model.GpFnd_Mnger.set_Request([this](TKQGpFundMnger::Kind k, qint32 gid, qint32 page) {
            port.sent << QStringLiteral("history %1 %2 %3").arg(int(k)).arg(gid).arg(page);
        });
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    // Builds a fresh window over the shared model, so whatever the model has gathered from an
    // earlier window is already there. The data is filled in before the window is shown.
    std::unique_ptr<TDlgZRGrpMny> open()
    {
        TDlgZRGrpMny::THost h;
        h.bean = [this] { return &bean; };
        h.ownId = [this] { return own; };
        h.ownIsCreator = [this] { return own == "boss"; };
        h.ownCopper = [] { return qint64(50000); };
        h.rules = [this] { return &rules; };
        auto dlg = std::make_unique<TDlgZRGrpMny>(svc.dic, model, std::move(h));
        dlg->iniData_ToShow();
        dlg->show();
        return dlg;
    }
    // The pending events are handled first, so that the picture has the finished layout. The
    // ASSERT leaves this helper and not the calling test, which goes on after a failed picture.
    void shot(QWidget& w, const char* name)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("community_grpmny_%1.png").arg(name)));
    }

    // Members are built in this order and destroyed in reverse: the sender has to stand before the
    // bean that is given it.
    TKQShippedLangServices svc;
    TKQRecordingPort port;
    TKQGnrlTrsBean bean{port, {}};
    TKQUserGroup model{{[](const QString& id) { return id != "ben"; }, [this] { return own; },
                        [this] { return own.toUpper(); }, [] { return true; }, [](bool) {},
                        [] { return QStringLiteral("Default"); }}};
    TKQZRContestDftRuleObj rules{QString()};
    QString own = "boss";
};

} // namespace

TEST_F(GroupMoney, PagesByRole)
{
    struct Case
    {
        QString own, operatorId;
        QList<int> buttons;
        bool fund;
    };
    // Read together, the cases separate two rights: buttons 6 and 7 appear where the own user is
    // the money operator, button 8 where he is the creator. Boss with dep as operator therefore
    // keeps 8 and loses 6 and 7, and dep gets the reverse.
    const Case cases[] = {{"ann", "boss", {0, 2, 4}, false},
                          {"boss", "boss", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
                          {"boss", "dep", {0, 1, 2, 3, 4, 5, 8}, true},
                          {"dep", "dep", {0, 1, 2, 3, 4, 5, 6, 7}, true}};
    for (const Case& c : cases) {
        own = c.own;
        model.group_mnyopeusid = c.operatorId;
        auto dlg = open();
        QList<int> shown;
        // isVisibleTo asks whether the button would be seen if the dialog were, so the result does
        // not hang on the dialog really being on a screen.
        for (int i = 0; i < TKQGrpMnyRules::PageCount; ++i)
            if (dlg->tsbtn_list[i]->isVisibleTo(dlg.get()))
                shown << i;
        EXPECT_EQ(shown, c.buttons) << c.own.toStdString();
        EXPECT_EQ(dlg->Panel_GrpMnyShow->isVisibleTo(dlg.get()), c.fund) << c.own.toStdString();
        EXPECT_EQ(dlg->PgCtrl_Pages->currentIndex(), 0);
    }
}

TEST_F(GroupMoney, DonationAndItsAnswers)
{
    own = "ann";
    auto dlg = open();
    EXPECT_EQ(dlg->LbEdt_SelfNowOwn->text(), "50,000");
    // 9,000 is a whole multiple of the unit 1,000 but lies below the minimum 10,000, so it is the
    // minimum that refuses it.
    dlg->LbEdt_SdGpCount->setText("9,000");
    dlg->SBtn_SdMnyToGrp->click();
    EXPECT_EQ(dlg->lastMessage, KQFillTemplate(svc.dic.USGP_ERR_SDMNYTOGPVD, {"10,000", "1,000"}));
    EXPECT_TRUE(port.sent.isEmpty());
    // Exactly the minimum is accepted. On the way into the request the comma is taken out of the
    // amount and the blanks around the note are trimmed, while those inside it stay.
    dlg->LbEdt_SdGpCount->setText("10,000");
    dlg->LbEdt_SdGrpNote->setText("  for the cup ");
    dlg->SBtn_SdMnyToGrp->click();
    EXPECT_EQ(port.sent, (QStringList{"2615 3|10000|for the cup|7|1"}));
    EXPECT_FALSE(dlg->SBtn_SdMnyToGrp->isEnabled());

    // Refused: the button comes back and the reason is said.
    dlg->dRec_SdMnyToGrp_Err(13011);
    EXPECT_TRUE(dlg->SBtn_SdMnyToGrp->isEnabled());
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_SDMNY_OVFWSF);

    dlg->SBtn_SdMnyToGrp->click();
    const TKQZRGroupRcMnyObj r{"ann", "ANN", 3, "10000", "", "for the cup"};
    // The second argument is the fund after the donation, 300 + 10000 = 10300, and the window
    // shows it with a comma. The record itself joins the received history at once, with no page
    // asked for.
    dlg->dRec_SdMnyToGrp(r, "10300");
    EXPECT_TRUE(dlg->SBtn_SdMnyToGrp->isEnabled());
    EXPECT_EQ(dlg->LbEdt_GpNowOwn->text(), "10,300");
    EXPECT_TRUE(dlg->Memo_SdMnyRcd->toPlainText().contains(
        KQFillTemplate(svc.dic.USGP_MNY_SDMNYTOGRPOK, {svc.dic.MNY_COPPER, "10,000"})));
    ASSERT_EQ(dlg->His[0].list->topLevelItemCount(), 1);
    // The record r above carries an empty date, so the text in this column has to come from the
    // window.
    EXPECT_FALSE(dlg->His[0].list->topLevelItem(0)->text(3).isEmpty()) << "a date is given";
    shot(*dlg, "donation");
}

TEST_F(GroupMoney, HistoriesInPages)
{
    auto dlg = open();
    // Opening the window has asked for nothing: the list holds just these five requests, the first
    // page (0) of each of the five kinds.
    dlg->dReq_AllHisRcdFirst();
    EXPECT_EQ(port.sent,
              (QStringList{"history 0 7 0", "history 1 7 0", "history 2 7 0", "history 3 7 0", "history 4 7 0"}));
    EXPECT_FALSE(dlg->His[0].more->isEnabled());
    // isHidden reads the label's own flag. isVisible would be false here for another reason too,
    // as this history's page is not the one in front.
    EXPECT_FALSE(dlg->His[0].waiting->isHidden());

    // A full page: more may be asked; a short one: the history is complete.
    QList<TKQZRGroupRcMnyObj> page;
    // 28 rows make a full page; the single row sent further down is what ends the history.
    for (int i = 0; i < 28; ++i)
        page << TKQZRGroupRcMnyObj{"ann", "ANN", 3, QString::number(1000 + i), "d", "n"};
    // The manager in the model takes the page before the window is told of it, and the same order
    // is kept for each page below. What the manager keeps is also what a later window is filled
    // from.
    model.GpFnd_Mnger.dRec_HisRcMnyRcd(page);
    dlg->dRec_HisRcMnyRcd(page);
    EXPECT_TRUE(dlg->His[0].more->isEnabled());
    EXPECT_TRUE(dlg->His[0].waiting->isHidden());
    EXPECT_EQ(dlg->His[0].list->topLevelItemCount(), 28);
    EXPECT_EQ(dlg->His[0].list->topLevelItem(0)->text(2), "1,000");
    port.sent.clear();
    dlg->His[0].more->click();
    EXPECT_EQ(port.sent, (QStringList{"history 0 7 1"}));
    page = {TKQZRGroupRcMnyObj{"ben", "BEN", 3, "5", "d", "n"}};
    model.GpFnd_Mnger.dRec_HisRcMnyRcd(page);
    dlg->dRec_HisRcMnyRcd(page);
    EXPECT_FALSE(dlg->His[0].more->isEnabled());
    EXPECT_EQ(dlg->His[0].waiting->text(), svc.dic.USGP_MNY_HISDATAFULL);

    // Distributions show the receivers by nickname where they are members.
    const QList<TKQZRGroupDspMnyObj> d = {{3, "300", "d", "BOSS", "0", "prize", {"ann", "x9"}}};
    model.GpFnd_Mnger.dRec_HisDpMnyRcd(d);
    dlg->dRec_HisDpMnyRcd(d);
    // ann is a member and appears as ANN; x9 is not found in the group, so his id stands in for
    // the nickname.
    EXPECT_EQ(dlg->His[4].list->topLevelItem(0)->text(4), "【 ANN 】，【 x9 】");
    dlg->tsbtn_list[1]->click();
    shot(*dlg, "received");

    // A second window over the same model shows the pages already fetched, asking nothing.
    port.sent.clear();
    auto again = open();
    again->dReq_AllHisRcdFirst();
    // 28 rows and then 1 make 29, all taken from the manager. This history ended with its short
    // page, so a page 2 must not be asked for.
    EXPECT_EQ(again->His[0].list->topLevelItemCount(), 29);
    EXPECT_FALSE(port.sent.contains("history 0 7 2"));
}

TEST_F(GroupMoney, DistributionToMembers)
{
    auto dlg = open();
    dlg->tsbtn_list[TKQGrpMnyRules::ToMembers]->click();
    EXPECT_EQ(dlg->CmBox_UsLstSel->count(), 3) << "all, outside the branches, North";
    EXPECT_EQ(names(dlg->LstVw_GpUsLst).last(), "BEN") << "online members first";
    dlg->CmBox_UsLstSel->setCurrentIndex(2);
    // Entry 2 is North. cat comes first although ben precedes her in the model, since ben is
    // offline.
    EXPECT_EQ(names(dlg->LstVw_GpUsLst), (QStringList{"CAT", "BEN"}));
    dlg->CmBox_UsLstSel->setCurrentIndex(0);

    // The search brings the matches to the top (case-sensitive).
    dlg->LbEdt_SUser_DpMny->setText("N");
    dlg->SBtn_SUser_DpMny->click();
    EXPECT_EQ(names(dlg->LstVw_GpUsLst).mid(0, 3), (QStringList{"ANN", "DAN", "BEN"}));

    // The order of these moves is the order of the right-hand list, and later of the ids in the
    // request.
    for (const char* n : {"ANN", "DAN", "CAT"}) {
        pick(dlg->LstVw_GpUsLst, n);
        EXPECT_TRUE(dlg->SBtn_DsMny_TrsRight->isEnabled());
        dlg->SBtn_DsMny_TrsRight->click();
    }
    EXPECT_EQ(names(dlg->LstVw_DspUsLst), (QStringList{"ANN", "DAN", "CAT"}));
    EXPECT_TRUE(dlg->SBtn_DspMny->isEnabled());
    // 150 for three members would be 450 and so exceed the fund of 300 as well, yet the message is
    // the one about the amount: the amount is checked before the total.
    dlg->Edit_DspMnyCt->setText("150");
    dlg->SBtn_DspMny->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_MNY_ERRDSPMYNOTFT);
    // Three shares of 100 need 300. With 299 the request is stopped, and with exactly 300 further
    // down it goes out.
    model.group_mnycount = "299";
    dlg->Edit_DspMnyCt->setText("100");
    dlg->SBtn_DspMny->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_MNY_ERRDSPMOVFLOW);
    EXPECT_TRUE(port.sent.isEmpty());
    model.group_mnycount = "300";
    dlg->LbEdt_DspRemark->setText(" well played ");
    dlg->SBtn_DspMny->click();
    // The body carries the share of one member, not the total, then the trimmed note and after it
    // one field for each receiver.
    EXPECT_EQ(port.sent, (QStringList{"2621 100|well played|ann|dan|cat"}));
    EXPECT_FALSE(dlg->SBtn_DspMny->isEnabled());
    EXPECT_EQ(dlg->Label_DspMnyOpeNote->text(), svc.dic.CAP_WAITMSG_DATAUPD);
    shot(*dlg, "distribute");

    // A refusal is shown, not only the waiting note taken away.
    dlg->dRec_DspMnyOpeResult(false, 13013);
    EXPECT_TRUE(dlg->SBtn_DspMny->isEnabled());
    EXPECT_TRUE(dlg->Label_DspMnyOpeNote->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->Label_DspMnyOpeNote->text(), svc.dic.USGP_MNY_OPEFAIL);

    // The first field after the currency number is the total of 300 paid out. The confirmed
    // distribution is put into history 4 directly, with the receivers shown by nickname.
    dlg->dRec_DspMnyOpeOK({3, "300", "d", "BOSS", "0", "well played", {"ann", "dan", "cat"}});
    EXPECT_EQ(dlg->Label_DspMnyOpeNote->text(), svc.dic.USGP_MNY_OPEOK);
    EXPECT_EQ(dlg->His[4].list->topLevelItem(0)->text(4), "【 ANN 】，【 DAN 】，【 CAT 】");

    pick(dlg->LstVw_DspUsLst, "DAN");
    dlg->SBtn_DsMny_TrsLeft->click();
    // A member moved back is appended at the end, after offline BEN; the online-first order is not
    // restored by the move.
    EXPECT_EQ(names(dlg->LstVw_GpUsLst).last(), "DAN");
}

TEST_F(GroupMoney, OutsiderAndOperator)
{
    // Set before the window is opened, as is the fund below. 10,000 is a multiple of 1000, under
    // the maximum and covered by the 10500 in the fund.
    rules.pmt_gpdpmnyothus_unit = 1000;
    rules.pmt_gpdpmnyothus_max = 100000;
    model.group_mnycount = "10500";
    auto dlg = open();
    dlg->tsbtn_list[TKQGrpMnyRules::ToOutsider]->click();
    dlg->Edt_DMyOtUs_NK->setText("zed");
    dlg->LbEdt_DMyOtUs_Cut->setText("10,000");
    dlg->LbEdt_DMyOtUs_Note->setText("thanks");
    dlg->SBtn_DMyOtUs->click();
    EXPECT_EQ(port.sent, (QStringList{"2263 0|zed|10000|thanks"}));
    EXPECT_FALSE(dlg->SBtn_DMyOtUs->isEnabled());
    dlg->dRec_DspMnyToOthUs_ERR(13020);
    EXPECT_TRUE(dlg->SBtn_DMyOtUs->isEnabled());
    // The code 13020 is turned into a text of its own, put behind the general failure text.
    EXPECT_EQ(dlg->SLbl_DMyOtUs_Note->text(), svc.dic.MSG_OPE_FAIL + " : " + svc.dic.ERR_ZRCT_CTPSUSNTEXT);
    // Exactly one of the two input fields is usable at a time, and the radio button decides which.
    dlg->Rbn_DMyOtUs_ID->setChecked(true);
    EXPECT_TRUE(dlg->Edt_DMyOtUs_ID->isEnabled());
    EXPECT_FALSE(dlg->Edt_DMyOtUs_NK->isEnabled());

    port.sent.clear();
    dlg->tsbtn_list[TKQGrpMnyRules::Operator]->click();
    EXPECT_EQ(names(dlg->LstVw_MnyMngUs), (QStringList{"BOSS"}));
    EXPECT_EQ(names(dlg->LstVw_DpMngLst), (QStringList{"DEP"}));
    pick(dlg->LstVw_DpMngLst, "DEP");
    EXPECT_FALSE(dlg->SBtn_OpMny_TsRight->isEnabled()) << "the operator's place is taken";
    // The right-hand list has room for one operator. BOSS has to be moved out before the arrow
    // accepts DEP.
    pick(dlg->LstVw_MnyMngUs, "BOSS");
    dlg->SBtn_OpMny_TsLeft->click();
    pick(dlg->LstVw_DpMngLst, "DEP");
    dlg->SBtn_OpMny_TsRight->click();
    EXPECT_TRUE(dlg->SBtn_AuthMnyMng->isEnabled());
    dlg->SBtn_AuthMnyMng->click();
    EXPECT_EQ(port.sent, (QStringList{"2622 dep"}));
    shot(*dlg, "operator");
    // The model is changed first, since the window builds its lists and page buttons anew when
    // told. The own user is still boss, so he loses the distribution page although he remains the
    // creator.
    model.group_mnyopeusid = "dep";
    dlg->dRec_VdMnyOpeUser("dep");
    EXPECT_EQ(names(dlg->LstVw_MnyMngUs), (QStringList{"DEP"}));
    EXPECT_FALSE(dlg->tsbtn_list[TKQGrpMnyRules::ToMembers]->isVisibleTo(dlg.get())) << "no longer the operator";
}
