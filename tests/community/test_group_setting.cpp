// The group settings window against the own-group model and a recording sender: the
// pages by role, the deputy limit on the arrow, the checks before each request and
// the request bodies, the lists following the confirmations, and pictures.
#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRGrpSetting2.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Registers itself as the program's core services for as long as it lives. The dictionary is a
// member, so it is complete before the constructor body registers the object, and it still exists
// when the destructor body takes the registration back.
struct TServices : TKQCoreDefaults
{
    TKQGOLangDic dic{TKQIniFile::fromText(langText())};
    TServices() { KQSetCoreServices(this); }
    ~TServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return dic; }
};

// Global because runBox is a plain function without access to the fixture; SetUp empties it so
// that no text is carried over from the test before.
QStringList g_boxes;
int runBox(TDialogSysInfoQuery* box)
{
    // The first four characters of the caption are dropped before it is stored. The box is
    // answered with 1 at once, so no test waits for a user.
    g_boxes << box->Label_Info->Caption().mid(4);
    return 1;
}

// Writes each request as its number, a blank and the parameters joined by bars. An empty parameter
// stays visible as an empty place, as in 2| for a branch without a manager.
struct TPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent << QString::number(qint32(id)) + QLatin1Char(' ') + p.join(QLatin1Char('|'));
    }
};

// The online flag has to agree with the model's first callback in the fixture, which answers false
// for ben alone.
KQUsGrp_GUser member(const QString& id, qint32 bch, const QString& role = "100", bool online = true)
{
    KQUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = bch;
    u.guser_ctype = role;
    u.guser_iscnt = online;
    return u;
}

// A level 2 branch of chess type 1 in no contest: the status -1 is what makes it deletable. The
// score limits checked further down follow from this level and type.
KQUsGrp_GUnit branch(qint32 id, const QString& name)
{
    KQUsGrp_GUnit b;
    b.gunit_id = id;
    b.gunit_name = name;
    b.gunit_level = 2;
    b.gunit_chstype = 1;
    b.gunit_cnt_scr.ctgrp_cntstus = -1;
    return b;
}

// Member lists hold the id in column 2, the default. In the branch list column 0 is the id and
// column 1 the name, so those checks name the column.
QStringList rows(QTreeWidget* l, int column = 2)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(column);
    return r;
}

// Without a match the former selection stays, and the next button click would then act on that
// row.
void pick(QTreeWidget* l, const QString& id, int column = 2)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(column) == id)
            l->setCurrentItem(l->topLevelItem(i));
}

// The role text decides what the host answers, and the model is shared by all windows of a test.
// Tests play the server: they read the recorded request, then change the model and tell the
// window, as the answer would.
class GroupSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TKQDlgRpSkinIntface::setBoxRunner(&runBox);
        g_boxes.clear();
        bean.set_Self({[] { return QStringLiteral("boss"); }, [] { return 7; }, nullptr});
        model.IniKQGroup(7, "Club", 1, {branch(1, "North"), branch(2, "South")},
                         {member("boss", 0, "101"), member("dep", 0, "010"), member("ann", 0),
                          member("ben", 1, "100", false), member("cat", 2), member("dan", 0), member("eve", 0)});
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    std::unique_ptr<TDlgZRGrpSetting2> open()
    {
        TDlgZRGrpSetting2::THost h;
        h.bean = [this] { return &bean; };
        h.ownPlain = [this] { return role == "plain"; };
        h.ownBranchManager = [this] { return role == "branch"; };
        // founder matches none of the three role callbacks, so the founder is recognised by all of
        // them answering false. They are asked through this, so a role set before open() counts.
        h.ownDeputy = [this] { return role == "deputy"; };
        // The numbers the mail test calculates with; the fee text is a field of its own and must
        // match the fee.
        h.mailFree = 2;
        h.mailFee = 1000;
        h.mailFeeText = "1,000";
        h.mailError = [](qint32 code) { return QStringLiteral("refused %1").arg(code); };
        h.rules = [this] { return &rules; };
        h.ownId = [] { return QStringLiteral("boss"); };
        auto dlg = std::make_unique<TDlgZRGrpSetting2>(svc.dic, model, std::move(h));
        // Shown before to_SetShow, unlike a plain fill and show: to_SetShow may close the window
        // for a plain member, and a later show would open it again.
        dlg->show();
        dlg->to_SetShow();
        return dlg;
    }
    void shot(QWidget& w, const char* name)
    {
        QCoreApplication::processEvents(); // the layouts follow the hidden page buttons
        ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("community_grpsetting_%1.png").arg(name)));
    }

    // Declared first and therefore destroyed last, so the core services stay registered while the
    // model and the bean are built and taken down.
    TServices svc;
    TPort port;
    TKQGnrlTrsBean bean{port, {}};
    TKQUserGroup model{{[](const QString& id) { return id != "ben"; }, [] { return QStringLiteral("boss"); },
                        [] { return QStringLiteral("BOSS"); }, [] { return true; }, [](bool) {},
                        [] { return QStringLiteral("Default"); }}};
    QString role = "founder";
    const TKQZRContestDftRuleObj rules{QString()};
};

} // namespace

TEST_F(GroupSetting, PagesByRole)
{
    struct Case
    {
        QString role;
        QList<int> buttons; // visible page buttons
        int page;
    };
    // The expected page is in each case the first one whose button is visible: 0, 2 and 3.
    const Case cases[] = {{"founder", {0, 1, 2, 3, 4, 5, 6}, 0}, {"deputy", {2, 3, 4, 6}, 2}, {"branch", {3}, 3}};
    for (const Case& c : cases) {
        role = c.role;
        auto dlg = open();
        QList<int> shown;
        for (int i = 0; i < 7; ++i)
            if (dlg->tsbtn_list[i]->isVisibleTo(dlg.get()))
                shown << i;
        EXPECT_EQ(shown, c.buttons) << c.role.toStdString();
        EXPECT_EQ(dlg->PgCtrl_Pages->currentIndex(), c.page) << c.role.toStdString();
    }
    role = "plain";
    auto dlg = open();
    EXPECT_FALSE(dlg->isVisible()) << "a plain member's window closes";
}

TEST_F(GroupSetting, DeputiesWithinTheLimitAndTheRequest)
{
    auto dlg = open();
    // The creator boss is in neither list, and dep is already in the deputies' list below.
    EXPECT_EQ(rows(dlg->LstVw_DM_AllUs), (QStringList{"ann", "cat", "dan", "eve", "ben"})) << "online first";
    EXPECT_EQ(rows(dlg->LstVw_DM_Ndm), (QStringList{"dep"}));
    shot(*dlg, "deputies");

    // One deputy is there: four more may be chosen, the fifth choice is stopped.
    for (const QString id : {"ann", "cat", "dan", "eve"}) {
        pick(dlg->LstVw_DM_AllUs, id);
        ASSERT_TRUE(dlg->SBtn_DpMng_TrsRight->isEnabled()) << id.toStdString();
        dlg->SBtn_DpMng_TrsRight->click();
    }
    pick(dlg->LstVw_DM_AllUs, "ben");
    EXPECT_FALSE(dlg->SBtn_DpMng_TrsRight->isEnabled());
    EXPECT_EQ(rows(dlg->LstVw_DM_Add), (QStringList{"ann", "cat", "dan", "eve"}));

    // Back once, then the request for the chosen.
    pick(dlg->LstVw_DM_Add, "eve");
    dlg->SBtn_DpMng_TrsLeft->click();
    ASSERT_TRUE(dlg->SBtn_DpMng_Add->isEnabled());
    dlg->SBtn_DpMng_Add->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpAsgDupMng)) + " ann|cat|dan"}));
    EXPECT_FALSE(dlg->LstVw_DM_AllUs->isEnabled()) << "the page waits";

    // The confirmation: the lists follow the model.
    model.usTypeSet_DpMng({"ann", "cat", "dan"}, true);
    dlg->usTypeSet_DpMng({"ann", "cat", "dan"}, true);
    EXPECT_EQ(rows(dlg->LstVw_DM_Ndm), (QStringList{"ann", "cat", "dan", "dep"}));
    EXPECT_EQ(rows(dlg->LstVw_DM_AllUs), (QStringList{"eve", "ben"}));
    EXPECT_TRUE(dlg->LstVw_DM_AllUs->isEnabled());
    // The removal page is updated by the same confirmation: it offers ordinary members, so the new
    // deputies disappear from it.
    EXPECT_EQ(rows(dlg->LstVw_US_AllUs), (QStringList{"eve", "ben"}));

    // Revoking one.
    port.sent.clear();
    // Revoking works in two steps like appointing: the move down marks dep, and the second button
    // sends the request.
    pick(dlg->LstVw_DM_Ndm, "dep");
    dlg->SBtn_DpMng_TrsBtm->click();
    dlg->SBtn_DpMng_Del->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpRvkDupMng)) + " dep"}));
}

TEST_F(GroupSetting, RemovalAndBranchChecks)
{
    auto dlg = open();
    dlg->tsbtn_list[1]->click();
    pick(dlg->LstVw_US_AllUs, "ben");
    dlg->SBtn_UsSet_TrsRight->click();
    dlg->SBtn_TickOffUser->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpTckOffUser)) + " ben"}));
    // Again the model first. Afterwards ben must be gone both from the list he came from and from
    // the one he was moved to.
    model.DelUsList({"ben"});
    dlg->usUser_Delete({"ben"});
    EXPECT_FALSE(rows(dlg->LstVw_US_AllUs).contains("ben"));
    EXPECT_TRUE(rows(dlg->LstVw_US_Del).isEmpty());

    dlg->tsbtn_list[2]->click();
    EXPECT_EQ(rows(dlg->LstVw_BAD_All, 0), (QStringList{"1", "2"}));
    // Column 2 shows the chess type as text; type 1 of the test branches reads as Chinese chess.
    EXPECT_EQ(dlg->LstVw_BAD_All->topLevelItem(0)->text(2), svc.dic.CAP_CPCCHS);
    shot(*dlg, "branches");
    struct Case
    {
        QString name, message;
    };
    // A name of blanks counts as empty, and a name that another branch has is refused with that
    // name in the message. Neither attempt may reach the sender, which is checked after the loop.
    const Case refused[] = {
        {"  ", svc.dic.USGP_ERR_GPBCHNAMEEMP},
        {"South", QString(svc.dic.USGP_ERR_GPBCHDUPNM).replace("%1%", "South")},
    };
    port.sent.clear();
    for (const Case& c : refused) {
        dlg->Edit_BAD_Name->setText(c.name);
        dlg->SBtn_Bch_Add->click();
        EXPECT_EQ(dlg->lastMessage, c.message);
    }
    EXPECT_TRUE(port.sent.isEmpty());
    // The name is trimmed. Of the two boxes the chess type is sent as its index (2), the level as
    // its index plus one (3 becomes 4).
    dlg->Edit_BAD_Name->setText(" East ");
    dlg->CBox_BAD_ChsTp->setCurrentIndex(2);
    dlg->CBox_BAD_Level->setCurrentIndex(3);
    dlg->SBtn_Bch_Add->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpCrtNewBrnch)) + " East|2|4"}));
    EXPECT_EQ(dlg->Label_BchAddOrDel_Note->text(), svc.dic.USGP_MSG_DATAUPDWTRSP);
    // bch_AddOne gets nothing but the id, so the branch must be in the model already. The record
    // made here has the fixture's level and type and not those sent; only the id column is
    // compared.
    model.AddOneUnit(branch(3, "East"));
    dlg->bch_AddOne(3);
    EXPECT_EQ(rows(dlg->LstVw_BAD_All, 0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(dlg->SBtn_Bch_Add->isEnabled());

    // A branch in the group points contest is not deleted; a free one is.
    model.getUnitRcd(2)->gunit_cnt_scr.ctgrp_cntstus = 4;
    port.sent.clear();
    pick(dlg->LstVw_BAD_All, "2", 0);
    dlg->SBtn_Bch_Del->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_MSG_BCHINSCR);
    EXPECT_TRUE(port.sent.isEmpty());
    pick(dlg->LstVw_BAD_All, "1", 0);
    dlg->SBtn_Bch_Del->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpDelBrnch)) + " 1"}));
    // Here the window is told while the model still has the branch, the reverse of the order used
    // for adding.
    dlg->bch_DelOne(1);
    model.DelOneUnit(1);
    EXPECT_EQ(rows(dlg->LstVw_BAD_All, 0), (QStringList{"2", "3"}));

    // Header clicks: the first sorts descending, the next ascending, whatever the column.
    dlg->LstVw_BAD_All->header()->sectionClicked(1);
    EXPECT_EQ(rows(dlg->LstVw_BAD_All, 1), (QStringList{"South", "East"}));
    dlg->LstVw_BAD_All->header()->sectionClicked(0);
    EXPECT_EQ(rows(dlg->LstVw_BAD_All, 0), (QStringList{"2", "3"}));
}

TEST_F(GroupSetting, BranchManagerAndRenaming)
{
    // Set before the window is opened, so cat is already South's manager when the lists are first
    // filled.
    model.bhAdmin_set(2, "cat");
    auto dlg = open();
    dlg->tsbtn_list[4]->click();
    EXPECT_EQ(dlg->CBox_BMG_Sel->currentText(), "North");
    EXPECT_EQ(rows(dlg->LstVw_BMG_NUsList), (QStringList{"ben"}));
    EXPECT_TRUE(rows(dlg->LstVw_BMG_NAdm).isEmpty());

    // Both lists empty: nothing to set.
    dlg->CBox_BMG_Sel->setCurrentIndex(1);
    // cat stands in the manager's list and not among South's ordinary members.
    EXPECT_EQ(rows(dlg->LstVw_BMG_NAdm), (QStringList{"cat"}));
    pick(dlg->LstVw_BMG_NAdm, "cat");
    dlg->SBtn_BMG_TrsUp->click();
    dlg->SBtn_BhAdmin_Set->click(); // revocation: an empty manager id
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpAsgOrRvkBchMng)) + " 2|"}));
    model.bhAdmin_set(2, "");
    // The arguments are the branch, the former manager and the new one. The empty third one means
    // a revocation, after which cat has to count as an ordinary member again.
    dlg->bch_BchAdminSet(2, "cat", "");
    EXPECT_EQ(dlg->Label_BchAdminSet_Note->text(), svc.dic.USGP_MSG_BCHADMINSETOK);
    EXPECT_TRUE(dlg->rules().SMap_NormUser.contains("cat"));

    dlg->CBox_BMG_Sel->setCurrentIndex(0);
    port.sent.clear();
    pick(dlg->LstVw_BMG_NUsList, "ben");
    // With no manager in North the arrow is free, and ben may be chosen although he is offline.
    ASSERT_TRUE(dlg->SBtn_BMG_TrsBtm->isEnabled());
    dlg->SBtn_BMG_TrsBtm->click();
    dlg->SBtn_BhAdmin_Set->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpAsgOrRvkBchMng)) + " 1|ben"}));
    shot(*dlg, "manager");

    // Renaming: the chosen branch's name is offered; its own name is taken.
    dlg->tsbtn_list[5]->click();
    dlg->CBox_BHNM_Sel->setCurrentIndex(1);
    EXPECT_EQ(dlg->Edit_BHNM_NewM->text(), "South");
    port.sent.clear();
    // Sent unchanged, the offered name South is refused as a duplicate, because the branch being
    // renamed is compared too.
    dlg->SBtn_BhRenM_Set->click();
    EXPECT_EQ(dlg->lastMessage, QString(svc.dic.USGP_ERR_GPBCHDUPNM).replace("%1%", "South"));
    dlg->Edit_BHNM_NewM->setText(" Harbour ");
    dlg->SBtn_BhRenM_Set->click();
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpRenBchName)) + " 2|Harbour"}));
    EXPECT_FALSE(dlg->SBtn_BhRenM_Set->isEnabled());
    // The window gets just the id and reads the new name from the model. Both branch boxes must
    // follow, the one on this page and the one on the manager page, with South's place in the list
    // unchanged.
    model.RenameUnitNm(2, "Harbour");
    dlg->bch_BchReName(2);
    EXPECT_EQ(dlg->CBox_BHNM_Sel->currentText(), "Harbour");
    EXPECT_EQ(dlg->CBox_BMG_Sel->itemText(1), "Harbour");
    EXPECT_TRUE(dlg->SBtn_BhRenM_Set->isEnabled());
}

TEST_F(GroupSetting, GroupMailChecksTheMoneyAndSends)
{
    // One copper less than needed. Once the free number is exceeded the fee is due for all five
    // receivers, 5 x 1000 = 5000; charging only the three above the free two would give 3000,
    // which 3999 would cover.
    model.group_mnycount = "3999";
    auto dlg = open();
    dlg->tsbtn_list[6]->click();
    EXPECT_TRUE(dlg->Lbl_MsgGpSd_Nt->text().contains("1,000 copper")) << dlg->Lbl_MsgGpSd_Nt->text().toStdString();
    shot(*dlg, "mail");

    // Online members but the own user: five, above the free two, 5,000 copper against 3,999.
    dlg->RhEdt_MsgGpSd->setPlainText("Hello");
    dlg->SBtn_MsgGpSd->click();
    EXPECT_EQ(dlg->lastMessage,
              QString(svc.dic.UMIL_GPMNT3).replace("%1%", QString(svc.dic.SMAIL_RWD_COP).replace("%1%", "5,000")));
    // Exactly the fee is enough, so the next click gets past the money check and stops at the
    // title, which is blank.
    model.group_mnycount = "5000";
    dlg->Edt_Sd_Title->setText("  ");
    dlg->SBtn_MsgGpSd->click();
    EXPECT_TRUE(dlg->lastMessage.contains(svc.dic.UMIL_TITE));
    dlg->Edt_Sd_Title->setText("News");
    // Blanks and a line break count as no content. The title is filled by now, so this is the
    // check that answers.
    dlg->RhEdt_MsgGpSd->setPlainText(" \n ");
    dlg->SBtn_MsgGpSd->click();
    EXPECT_TRUE(dlg->lastMessage.contains(svc.dic.SMIL_CONT));

    // A code other than 0 is put into words by the host's mailError. With code 0 the second
    // argument is the sum charged, shown with a comma.
    dlg->dNtRec_GpMailRst(17101, 0);
    EXPECT_EQ(dlg->Lbl_MsgGpSd_Nt->text(), "refused 17101");
    dlg->dNtRec_GpMailRst(0, 5000);
    EXPECT_EQ(dlg->Lbl_MsgGpSd_Nt->text(),
              QString(svc.dic.UMIL_GPMNT4).replace("%1%", QString(svc.dic.SMAIL_RWD_COP).replace("%1%", "5,000")));
}

TEST_F(GroupSetting, BranchMembersByScoreAndLimit)
{
    // South is a level 2 branch of Chinese chess: scores 3000 to 6999.
    struct Score
    {
        QString id;
        bool ini;
        qint32 cc;
    };
    // The values sit on the edges: 3000 is the lowest score allowed, 7000 is one above the
    // highest. eve's score is not loaded, so her 0 must not be judged as a score.
    for (const Score& s : {Score{"ann", true, 3000}, Score{"dan", true, 7000}, Score{"eve", false, 0}}) {
        KQUsGrp_GUser* u = model.getUserRcd(s.id);
        u->guser_scoreIni = s.ini;
        u->guser_scoreCC = s.cc;
    }
    auto dlg = open();
    dlg->tsbtn_list[3]->click();
    // The entries carry the branch id as data. Looking up 2 finds South wherever it stands in the
    // box.
    dlg->CBox_BHUS_Sel->setCurrentIndex(dlg->CBox_BHUS_Sel->findData(2));
    EXPECT_EQ(rows(dlg->LstVw_BHUS_Ndm), (QStringList{"cat"}));
    struct Case
    {
        QString id;
        bool arrow;
        QString note;
    };
    const Case cases[] = {
        {"ann", true, svc.dic.CAP_CPCCHS + " : 3000"},
        {"dan", false, svc.dic.CAP_CPCCHS + " : 7000"},
        {"eve", false, svc.dic.ZRCNT_USSCOR_NOTINI},
    };
    // The note shows dan's score although the arrow refuses him; for eve it says instead that the
    // score is not there yet.
    for (const Case& c : cases) {
        pick(dlg->LstVw_BHUS_All, c.id);
        EXPECT_EQ(dlg->SBtn_BHUS_TrsRight->isEnabled(), c.arrow) << c.id.toStdString();
        EXPECT_EQ(dlg->Label_BHUS_ScoreNote->text(), c.note) << c.id.toStdString();
    }
    // An out-of-range member's click is refused as the arrow is.
    pick(dlg->LstVw_BHUS_All, "dan");
    // The arrow is enabled by force to reach the click handler, which must check the score again
    // by itself and name the member in its message.
    dlg->SBtn_BHUS_TrsRight->setEnabled(true);
    dlg->SBtn_BHUS_TrsRight->click();
    EXPECT_TRUE(rows(dlg->LstVw_BHUS_Add).isEmpty());
    EXPECT_TRUE(dlg->lastMessage.contains("DAN"));
    shot(*dlg, "branchmembers");

    pick(dlg->LstVw_BHUS_All, "ann");
    dlg->SBtn_BHUS_TrsRight->click();
    dlg->SBtn_BhUser_Add->click();
    // The body gives the branch left (0, outside the branches), the branch entered and then the
    // members. The confirmation below passes the same three things.
    EXPECT_EQ(port.sent, (QStringList{QString::number(qint32(KQTrs::TSAct_ZRGrpMvUsToBrnch)) + " 0|2|ann"}));
    model.MoveUserToUnit("ann", 2);
    dlg->bch_BchUsMoveToOther({"ann"}, 0, 2);
    EXPECT_EQ(rows(dlg->LstVw_BHUS_Ndm), (QStringList{"ann", "cat"}));
    EXPECT_FALSE(rows(dlg->LstVw_BHUS_All).contains("ann"));

    // A branch manager does not leave.
    model.bhAdmin_set(2, "cat");
    port.sent.clear();
    pick(dlg->LstVw_BHUS_Ndm, "cat");
    // cat may still be moved to the lower list; it is the button that sends the removal which
    // refuses her.
    dlg->SBtn_BHUS_TrsBtm->click();
    dlg->SBtn_BhUser_Del->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_ERR_BHADMINNOTMV);
    EXPECT_TRUE(port.sent.isEmpty());
}

TEST_F(GroupSetting, SearchMovesMatchesToTheTop)
{
    auto dlg = open();
    // EVE and BEN contain an E. Matches and remaining members each keep their former order, so
    // offline ben passes the online members who do not match.
    dlg->LbEdt_SUser_Mng->setText("E");
    dlg->SBtn_SUser_Mng->click();
    EXPECT_EQ(rows(dlg->LstVw_DM_AllUs), (QStringList{"eve", "ben", "ann", "cat", "dan"}));
    dlg->LbEdt_SUser_Mng->setText("zz");
    dlg->SBtn_SUser_Mng->click();
    EXPECT_EQ(dlg->lastMessage, QString(svc.dic.USGP_MSG_SRUSNUL).replace("%1%", "zz"));
    // A search text of blanks gets a message of its own and is not reported as a search without
    // result.
    dlg->LbEdt_SUser_Mng->setText(" ");
    dlg->SBtn_SUser_Mng->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_MSG_SRUSEMP);
}
