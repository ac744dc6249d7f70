// The guess-first dialog: its countdown, the choices and the random choice resolved on
// closing.
#include "roomkit/contest/CKQZRCntGuessFst.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShippedLang.h"
#include "support/KQShot.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Each test gets a new dialog. The host is declared before it and so is destroyed after it, which
// keeps the language texts alive as long as the dialog that was given them.
struct GuessFirst : ::testing::Test
{
    TKQStandInMainWindow host{QStringLiteral("[ZRGM]\nZRGM_GSMSG_GOF=Guess: do you move first?\n"
                                             "ZRGM_GSMSG_GOS=Guess: does your opponent move first?\n"
                                             "ZRGM_GSSEL_GOF=First\nZRGM_GSSEL_GOS=Second\nZRGM_GSSEL_RDM=Random\n"
                                             "ZRGM_GSMSG_GUSFSTCAP=Who moves first\n[CAPTION]\nCAP_OK=OK\n")};
    std::unique_ptr<TDlgZRCntGuessFst> dlg;
    // The dialog is made here because it needs the host's texts. The skin call then puts it into
    // the state the tests start from: game type 0, asking whether the local user moves first.
    void SetUp() override
    {
        dlg = std::make_unique<TDlgZRCntGuessFst>(host.LANG_DIC(), goShowRes());
        dlg->set_GusSelSkin(0, true);
    }
};

TEST_F(GuessFirst, TextsAndFirstChosen)
{
    // The question is indented by four blanks.
    EXPECT_EQ(dlg->Lbl_Msg->text(), QStringLiteral("    Guess: do you move first?"));
    EXPECT_EQ(dlg->RdBtn_Sct->text(), QStringLiteral("Second"));
    EXPECT_EQ(dlg->Lbl_R->text(), QStringLiteral("Random"));
    EXPECT_EQ(dlg->guess_idx, 0);
    EXPECT_TRUE(dlg->RdBtn_Fst->isChecked());
    dlg->set_GusSelSkin(0, false);
    EXPECT_TRUE(dlg->Lbl_Msg->text().endsWith(QStringLiteral("opponent move first?")));
    // The text has to stay as the call before left it, so the check looks for the opponent's
    // question although true is passed.
    dlg->set_GusSelSkin(7, true);
    EXPECT_TRUE(dlg->Lbl_Msg->text().endsWith(QStringLiteral("opponent move first?"))) << "unknown type: unchanged";
}

TEST_F(GuessFirst, ChoosingAndConfirming)
{
    // The caption beside a radio button chooses like the button itself.
    QTest::mouseClick(dlg->Lbl_S, Qt::LeftButton);
    EXPECT_EQ(dlg->guess_idx, 1);
    EXPECT_TRUE(dlg->RdBtn_Sct->isChecked());
    dlg->RdBtn_Rdm->setChecked(true);
    EXPECT_EQ(dlg->guess_idx, 2);
    for (int coin : {0, 1}) {
        // Random must be chosen again in each round, because confirming replaces index 2 with the
        // coin's 0 or 1.
        dlg->do_SetSkinBySelIdx(2);
        dlg->set_Coin([coin] { return coin; });
        dlg->do_SelOk();
        EXPECT_EQ(dlg->guess_idx, coin) << "random is never 2";
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
    }
}

TEST_F(GuessFirst, CountdownClosesWithTheChoiceAndTheTitleBarCannot)
{
    dlg->show();
    EXPECT_TRUE(dlg->Timer1->isActive());
    EXPECT_EQ(dlg->Timer1->interval(), 110);
    // Called through the base class, as Qt does it, to reach the dialog's override of the virtual
    // reject.
    static_cast<QDialog*>(dlg.get())->reject(); // Escape and the title bar end here
    EXPECT_TRUE(dlg->isVisible()) << "only an answer closes it";
    // The signal is fired by name, so no real time passes. It takes 101 steps, which at 110 ms
    // would be about eleven seconds.
    for (int i = 0; i <= 100; ++i)
        QMetaObject::invokeMethod(dlg->Timer1, "timeout");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->guess_idx, 0);
    EXPECT_EQ(dlg->PgsBar_Ctrl->value(), 100);
    // The picture is taken only when a folder for shots is set. The countdown has closed the
    // dialog, so it is shown again first.
    if (!kqShotDir().isEmpty()) {
        dlg->show();
        dlg->do_SetSkinBySelIdx(2);
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("contest_guess.png")));
    }
}

} // namespace

// In the program's own texts the box's title asks what its question asks, in each game.
TEST(GuessFirstTexts, TheTitleAsksWhatTheQuestionAsks)
{
    // The program's own language text replaces the fixture's short one, since the wording itself
    // is under test here.
    TKQStandInMainWindow host{kqShippedLangText()};
    // The game type selects the texts, so title and question are compared for each of the three
    // types. The number is printed when one fails.
    for (int chess : {0, 1, 2}) {
        TDlgZRCntGuessFst dlg(host.LANG_DIC(), goShowRes());
        dlg.set_GusSelSkin(chess, true);
        EXPECT_TRUE(dlg.Lbl_Msg->text().contains(QStringLiteral("moves first"))) << chess;
        EXPECT_TRUE(dlg.S_Title().contains(QStringLiteral("moves first"))) << dlg.S_Title().toStdString();
    }
}
