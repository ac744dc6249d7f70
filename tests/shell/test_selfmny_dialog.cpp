// The own-money dialog: the donation page's check and texts as tables, and the dialog
// driven headless (transfer, conversion, donation and their answers), with the
// program's own texts.
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "KQShellLang.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "support/KQShot.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Global because setBoxRunner takes a plain function, which cannot capture the fixture. SetUp
// clears it, so a test sees just the boxes it raised itself.
QStringList g_boxes;
// Keeps the box's text and returns at once with the answer 1, so a mouseClick that raises a
// message comes back without waiting for a user.
int recordBox(TDialogSysInfoQuery* box)
{
    g_boxes.append(box->Label_Info->Caption().trimmed());
    return 1;
}

struct SelfMny : ::testing::Test
{
    // Must stay declared above lang: members are initialised in this order, and lang is bound to
    // this object's dic.
    TKQLangServices svc;
    const TKQGOLangDic& lang = svc.dic;
    TKQGoUserInfo self;
    TKQZRContestDftRuleObj rules{QString()};
    void SetUp() override
    {
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_boxes.clear();
        self.user_id = "alice";
        self.omny_gold = 50;
        // Half of this is 100,000,000, the largest transfer the dialog tests expect to pass. As a
        // donation, the whole amount fails once the fee is added.
        self.omny_copp = 200000000;
        rules.pmt_vtgpmnymin = 10000000;
        rules.pmt_vtgpmnyunt = 1000000;
        // The printed forms are set by hand beside the numbers, and the expected error texts spell
        // out the same figures, so a changed limit has to be changed in both.
        rules.pmt_vtgpmnymin_str = "10,000,000";
        rules.pmt_vtgpmnyunt_str = "1,000,000";
        // Five per cent: a donation of 12,000,000 costs a fee of 600,000.
        rules.mnyfe_ustogp = 0.05;
    }
    // The runner is set through a static function and outlives the fixture. Resetting it keeps
    // later tests from writing into g_boxes.
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    // Knows the single group 7. An unknown id gives nullopt, which differs from a group with an
    // empty name. Being static, it can be passed by address both to checkDonation and to the
    // dialog's host.
    static std::optional<QString> groups(qint32 gpid)
    {
        return gpid == 7 ? std::optional<QString>("Seven Stars") : std::nullopt;
    }
};
} // namespace

TEST_F(SelfMny, DonationCheck)
{
    const QString badAmount = KQFillTemplate(lang.USGP_ERR_SDMNYTOGPVD, {"10,000,000", "1,000,000"});
    // The fee is 0.05 × 200,000,000 = 10,000,000, so the user would need 210,000,000 while holding
    // 200,000,000.
    const QString tooMuch = lang.USGP_SDMNY_OVFWSF + " < " +
                            KQFillTemplate(lang.USGP_SDMNY_OVFCLR, {"200,000,000", "10,000,000", "210,000,000"}) + ">";
    // With a minimum of 10,000,000 and units of 1,000,000, 12,000,000 passes; 9,000,000 is whole
    // units but too small; 10,500,000 is large enough but ends in half a unit. The last two share
    // one error text.
    const struct
    {
        const char* name;
        QString group, amount;
        // Compared as a whole list, so the order counts: the group's failure comes before the
        // amount's, and the first does not hide the second.
        QStringList errors;
        // Is -1 both for an id that is no number and for a number no group has. A refused amount
        // leaves a good group id in place.
        qint32 gpid;
        // The amount without separators. It is filled even when the amount is refused, as with
        // 9000000, and is empty when the text is not a number.
        QString sdcut;
    } cases[] = {
        {"accepted", " 7 ", "12,000,000", {}, 7, "12000000"},
        {"group id not a number", "x7", "12,000,000", {lang.USGP_ERR_GPIDNMPT}, -1, "12000000"},
        {"unknown group and too small, together",
         "8",
         "9,000,000",
         {KQFillTemplate(lang.USGP_ERR_GPIDNOTEXT, {"8"}), badAmount},
         -1,
         "9000000"},
        {"not in units", "7", "10,500,000", {badAmount}, 7, "10500000"},
        {"amount not a number", "7", "1o", {lang.MNY_MNYINPUTERROR}, 7, ""},
        {"the fee makes it more than the user has", "7", "200,000,000", {tooMuch}, 7, "200000000"},
    };
    for (const auto& c : cases) {
        const auto d = TKQSelfMnyRules::checkDonation(lang, self, rules, c.group, &groups, c.amount);
        EXPECT_EQ(d.errors, c.errors) << c.name;
        EXPECT_EQ(d.gpid, c.gpid) << c.name;
        EXPECT_EQ(d.sdcut, c.sdcut) << c.name;
    }
}

TEST_F(SelfMny, DonationTexts)
{
    // The fee and the note stand apart from the sentence; no fee charged, none named.
    const QString fee = " ( " + KQFillTemplate(lang.MNY_COMMSIN, {"600,000"}) + " )";
    // The first argument picks the currency word: 3 gives copper here and 1 gives gold below. The
    // amount arrives as bare digits and is shown with separators.
    EXPECT_EQ(TKQSelfMnyRules::donationOkText(lang, 3, "12000000", 7, "Seven Stars", "600000", "for the cup"),
              KQFillTemplate(lang.USGP_SDMNY_MAIL,
                             {"", "Seven Stars ( " + lang.USGP_JNVT_VTGPID + " : 7 )", "12,000,000", lang.MNY_COPPER}) +
                  fee + " 『 for the cup 』");
    // Without a group name the bare id 9 takes its place, and a fee of "0" and an empty note add
    // neither brackets nor spaces.
    EXPECT_EQ(TKQSelfMnyRules::donationOkText(lang, 1, "5", 9, "", "0", ""),
              KQFillTemplate(lang.USGP_SDMNY_MAIL, {"", "9", "5", lang.MNY_GOLD}));
    // A block opens with an empty line and a time heading. With no lines to report there is no
    // heading either, so the memo never gains a bare time stamp.
    EXPECT_EQ(TKQSelfMnyRules::memoBlock({"a", "b"}, "NOW"), (QStringList{"", "===   NOW   ===", "a", "b"}));
    EXPECT_TRUE(TKQSelfMnyRules::memoBlock({}, "NOW").isEmpty());
}

struct SelfMnyDialog : SelfMny
{
    // Every request the dialog makes, as its verb and arguments. One shared list lets a test check
    // order, content and that nothing else was sent.
    QList<QStringList> sent;
    // Declared after sent, so the dialog is destroyed before the list its callbacks write to.
    std::unique_ptr<TDlgSelfMny> dlg;
    int closed = 0;
    void SetUp() override
    {
        // Has to come first: it fills the user and the rules that the host hands to the dialog,
        // and installs the box runner.
        SelfMny::SetUp();
        TDlgSelfMny::THost host;
        // Hands out the live user, so a test can change self after the dialog is built and the
        // next click sees the change.
        host.self = [this] { return &self; };
        host.receiverIsManager = [](const QString& usid) { return usid == "boss"; };
        host.groupName = &groups;
        host.rules = [this] { return &rules; };
        host.sendCopper = [this](const QString& to, qint64 n) { sent.append({"send", to, QString::number(n)}); };
        host.goldToCopper = [this](qint64 n) { sent.append({"convert", QString::number(n)}); };
        host.donate = [this](qint32 g, const QString& n, const QString& note) {
            sent.append({"donate", QString::number(g), n, note});
        };
        host.closed = [this] { ++closed; };
        dlg = std::make_unique<TDlgSelfMny>(lang, std::move(host));
        dlg->show();
    }
    QString memo() const { return dlg->Memo_ZrMnyInfo->toPlainText(); }
};

TEST_F(SelfMnyDialog, ShowsTheAmountsAndTransfersAtMostHalfTheCopper)
{
    EXPECT_EQ(dlg->LbEdt_Gold->text(), "50");
    EXPECT_EQ(dlg->LbEdt_Copper->text(), "200,000,000");
    EXPECT_EQ(dlg->currentPage(), 0);
    EXPECT_TRUE(dlg->tsbtn_list[0]->isChecked());
    dlg->LbEdt_SdUsid->setText("bob");
    // One more than half of the 200,000,000 held, so it must be refused with a box and without a
    // request.
    dlg->LbEdt_SdCount->setText("100,000,001");
    QTest::mouseClick(dlg->Btn_SdMny, Qt::LeftButton);
    EXPECT_EQ(g_boxes, QStringList{lang.MNY_SENDREQERR});
    EXPECT_TRUE(sent.isEmpty());
    // Typing puts the separators in.
    dlg->LbEdt_SdCount->clear();
    QTest::keyClicks(dlg->LbEdt_SdCount, "100000000");
    EXPECT_EQ(dlg->LbEdt_SdCount->text(), "100,000,000");
    QTest::mouseClick(dlg->Btn_SdMny, Qt::LeftButton);
    EXPECT_EQ(sent, (QList<QStringList>{{"send", "bob", "100000000"}}));
    // The button stays locked until the server's answer, which keeps a second click from sending
    // the copper twice.
    EXPECT_FALSE(dlg->Btn_SdMny->isEnabled());
    dlg->dts_Rec_SdMnyToUs_OK();
    EXPECT_TRUE(dlg->Btn_SdMny->isEnabled());
    // Not to a manager.
    dlg->LbEdt_SdUsid->setText("boss");
    QTest::mouseClick(dlg->Btn_SdMny, Qt::LeftButton);
    EXPECT_EQ(g_boxes.last(), lang.ERR_ZRADM_NOTAPPGM);
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(SelfMnyDialog, ConversionAndAManagersRights)
{
    QTest::mouseClick(dlg->tsbtn_list[2], Qt::LeftButton);
    EXPECT_EQ(dlg->currentPage(), 2);
    // This is all the gold the user has: conversion has no limit of one half as the transfer does.
    dlg->LbEdt_TrsCount->setText("50");
    QTest::mouseClick(dlg->Btn_TrsMny, Qt::LeftButton);
    EXPECT_EQ(sent, (QList<QStringList>{{"convert", "50"}}));
    EXPECT_FALSE(dlg->Btn_TrsMny->isEnabled());
    // A failed conversion must release the button too, or the user could not try again.
    dlg->dts_Rec_TrsMny_Err();
    EXPECT_TRUE(dlg->Btn_TrsMny->isEnabled());

    // A manager may neither transfer nor convert, but may donate.
    self.user_typestr = "0000100000";
    QTest::mouseClick(dlg->Btn_TrsMny, Qt::LeftButton);
    dlg->LbEdt_SdUsid->setText("bob");
    dlg->LbEdt_SdCount->setText("100");
    QTest::mouseClick(dlg->Btn_SdMny, Qt::LeftButton);
    // One box for each refused click. The list of requests still holds just the earlier
    // conversion, so the donation below makes it two.
    EXPECT_EQ(g_boxes, (QStringList{lang.MNY_ERRMNGOPEPMT, lang.MNY_ERRMNGOPEPMT}));
    dlg->LbEdt_SMGp_GpID->setText("7");
    dlg->LbEdt_SMGp_Cut->setText("12,000,000");
    QTest::mouseClick(dlg->SBtn_SdGpMny_OK, Qt::LeftButton);
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last(), (QStringList{"donate", "7", "12000000", ""}));
}

TEST_F(SelfMnyDialog, DonationCheckSendAndAnswers)
{
    QTest::mouseClick(dlg->tsbtn_list[1], Qt::LeftButton);
    dlg->LbEdt_SMGp_GpID->setText("8");
    dlg->LbEdt_SMGp_Cut->setText("9,000,000");
    QTest::mouseClick(dlg->SBtn_SdGpMny_Chk, Qt::LeftButton);
    // Both failures under one time stamp, nothing sent.
    const QStringList lines = memo().split('\n');
    // An empty line, the heading and two errors make four.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("===   "));
    EXPECT_EQ(lines[2], KQFillTemplate(lang.USGP_ERR_GPIDNOTEXT, {"8"}));
    EXPECT_EQ(lines[3], KQFillTemplate(lang.USGP_ERR_SDMNYTOGPVD, {"10,000,000", "1,000,000"}));
    EXPECT_TRUE(sent.isEmpty());

    dlg->LbEdt_SMGp_GpID->setText("7");
    dlg->LbEdt_SMGp_Cut->setText("12,000,000");
    dlg->LbEdt_SMGp_Note->setText("  for the cup ");
    // Checking fills in the group's name and reports success, but sending is left to the other
    // button.
    QTest::mouseClick(dlg->SBtn_SdGpMny_Chk, Qt::LeftButton);
    EXPECT_EQ(dlg->LbEdt_SMGp_GpNm->text(), "Seven Stars");
    EXPECT_TRUE(memo().endsWith(lang.USGP_SDMNY_CHKOK));
    EXPECT_TRUE(sent.isEmpty());
    QTest::mouseClick(dlg->SBtn_SdGpMny_OK, Qt::LeftButton);
    EXPECT_EQ(sent, (QList<QStringList>{{"donate", "7", "12000000", "for the cup"}}));
    EXPECT_FALSE(dlg->SBtn_SdGpMny_OK->isEnabled());
    // The answer carries neither the group's name nor the note, yet the text expected below has
    // both: the dialog supplies them itself.
    dlg->dts_Rec_SndMnyToGrp_OK(3, "12000000", "600000", 7, 2);
    EXPECT_TRUE(dlg->SBtn_SdGpMny_OK->isEnabled());
    EXPECT_TRUE(memo().endsWith(
        TKQSelfMnyRules::donationOkText(lang, 3, "12000000", 7, "Seven Stars", "600000", "for the cup")));
    // 13999 has no text of its own and falls back to the general failure.
    for (const auto& [code, text] :
         {std::pair{13011, lang.USGP_SDMNY_OVFWSF}, std::pair{13012, lang.USGP_SDMNY_GPNOEXT},
          std::pair{13999, lang.USGP_MNY_OPEFAIL}}) {
        dlg->dts_Rec_SndMnyToGrp_Err(code);
        EXPECT_TRUE(memo().endsWith(text)) << code;
    }
    ASSERT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("shell_selfmny.png")));
    dlg->close();
    EXPECT_EQ(closed, 1);
}
