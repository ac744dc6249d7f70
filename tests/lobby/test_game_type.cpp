// The game-type dialog: the note, the choice by button or label, and its countdown.
#include "CKQLobbyTestKit.h"
#include "lobby/CDlgGmTpSel.h"
#include "support/KQShot.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {
// The note has a place for the name and one for the score. The test below expects both filled and
// four spaces put in front.
const char* kLang = "[GAME]\nGAME_TPSEL=Game type\nGAME_TPSEL_DBSCR=Double-score game\n"
                    "GAME_TPSEL_FD=Friendly game\nGAME_VTUSIF=%1% (score %2%) accepted your request.\n"
                    "[CAPTION]\nCAP_OK=OK\n";
}

TEST(GameType, NoteAndCountdownCaption)
{
    TKQLobbyServices services(QString::fromLatin1(kLang));
    TDlgGmTpSel dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Game type"));
    dlg.set_Info(QStringLiteral("<b>Kim</b>"), 1520);
    EXPECT_EQ(dlg.Lbl_Note->text(), QStringLiteral("    <b>Kim</b> (score 1520) accepted your request."));
    // The name comes from another user, so its markup has to be shown as typed and not rendered.
    EXPECT_EQ(dlg.Lbl_Note->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.Btn_OK->text(), QStringLiteral("OK ( 15 )"));
    EXPECT_EQ(dlg.gm_sel, TDlgGmTpSel::DoubleScore);
    EXPECT_TRUE(dlg.RdBtn_GmDbScr->isChecked());
    dlg.show();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("game_type.png")));
}

TEST(GameType, ChoiceStandsHoweverTheDialogCloses)
{
    TKQLobbyServices services(QString::fromLatin1(kLang));
    struct Case
    {
        const char* name;
        std::function<void(TDlgGmTpSel&)> act;
        // The caption starts at 15 and shows 15 - i after tick i, so tick 15 shows 0 with the
        // dialog still open and tick 16 closes it. That is why the rows say 16 and not 15.
        int ticksToClose; // -1: closed by the action
        int sel;
    };
    const QList<Case> cases = {
        {"no click: the countdown shows 15 down to 0, then closes on double score", {}, 16, 1},
        {"a click on the friendly button", [](TDlgGmTpSel& d) { d.RdBtn_GmFd->click(); }, 16, 2},
        {"a click on the friendly label", [](TDlgGmTpSel& d) { QTest::mouseClick(d.Lbl_GmFd, Qt::LeftButton); }, 16, 2},
        {"friendly, then the double-score label",
         [](TDlgGmTpSel& d) {
             d.RdBtn_GmFd->click();
             QTest::mouseClick(d.Lbl_GmDbScr, Qt::LeftButton);
         },
         16, 1},
        {"OK before the end keeps the current choice",
         [](TDlgGmTpSel& d) {
             QTest::mouseClick(d.Lbl_GmFd, Qt::LeftButton);
             d.Btn_OK->click();
         },
         -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDlgGmTpSel dlg;
        dlg.show();
        if (c.act)
            c.act(dlg);
        // The label and the button must lead to the same state, so the button is checked before
        // any tick, apart from the stored choice checked at the end.
        EXPECT_EQ(dlg.RdBtn_GmFd->isChecked(), c.sel == 2);
        if (c.ticksToClose > 0) {
            for (int i = 1; i < c.ticksToClose; ++i) {
                dlg.tick();
                ASSERT_TRUE(dlg.isVisible()) << "tick " << i;
                EXPECT_EQ(dlg.Btn_OK->text(), QStringLiteral("OK ( %1 )").arg(15 - i));
            }
            dlg.tick();
        }
        EXPECT_FALSE(dlg.isVisible());
        // Running out of time accepts the choice just as OK does. The caller needs no separate
        // case for it, and gm_sel holds the answer either way.
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.Timer1->isActive());
        EXPECT_EQ(dlg.gm_sel, c.sel);
    }
}
