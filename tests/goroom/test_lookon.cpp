// The look-on dialog driven headless: the buttons by the board's mode, a study and
// its restore, take-backs of a watched game, the estimate text and the render.
#include "goroom/CKQGoLookOnDlg.h"
#include "goroom/CKQGoLookOnStudyMng.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString text(const char* path)
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR) + QLatin1String(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A 19-line game of 30 moves.
QString game30()
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]KM[6.5]PB[Ann]PW[Bob]RE[B+R]DT[2026-12-01]");
    const char* moves[] = {"pd", "dp", "pq", "dd", "fq", "cn", "nc", "qj", "jd", "cf", "qn", "nq", "mp", "np", "no",
                           "oo", "mo", "on", "pp", "qq", "rq", "rr", "qr", "sq", "rp", "op", "pn", "om", "pm", "ol"};
    for (int i = 0; i < 30; ++i)
        s += QStringLiteral(";%1[%2]").arg(i % 2 ? 'W' : 'B').arg(QLatin1String(moves[i]));
    return s + QLatin1Char(')');
}

struct LookOnFixture : ::testing::Test
{
    TKQStandInMainWindow host{text("/assets/lang.ini")};
    std::unique_ptr<TKQGoLookOnDlg> dlg;
    void SetUp() override
    {
        host.resources = goShowRes();
        dlg = std::make_unique<TKQGoLookOnDlg>(&host, goShowRes());
        dlg->show();
        QApplication::processEvents();
    }
    bool on(const char* name) const { return dlg->button(name)->isEnabled(); }
    void click(const char* name) { dlg->button(name)->click(); }
};

TEST_F(LookOnFixture, NothingLoadedLeavesTheBoardButtonsDisabled)
{
    for (const char* n :
         {"Btn_goStart", "Btn_goPres", "Btn_goNext", "Btn_goEnd", "Btn_goJump", "Btn_Study", "Btn_Restore", "Btn_Orbit",
          "Btn_ShowNum", "Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht", "Btn_CalcStart", "Btn_ClearMark"})
        EXPECT_FALSE(on(n)) << n;
}

TEST_F(LookOnFixture, ButtonsFollowTheMode)
{
    dlg->ini_StonesInfo(game30(), true);
    EXPECT_EQ(dlg->manager()->St_Index, 30);
    EXPECT_TRUE(on("Btn_goNext"));
    EXPECT_TRUE(on("Btn_Study"));
    EXPECT_FALSE(on("Btn_Restore"));
    EXPECT_FALSE(on("Btn_AddCht"));
    EXPECT_TRUE(dlg->infoMemo()->toPlainText().startsWith(" ----------"));
    click("Btn_Study");
    EXPECT_EQ(dlg->manager()->Now_Mod, 11);
    EXPECT_FALSE(on("Btn_goNext"));
    EXPECT_TRUE(on("Btn_Restore"));
    EXPECT_TRUE(on("Btn_AddCht"));
    EXPECT_TRUE(on("Btn_ClearMark"));
    click("Btn_CalcStart");
    EXPECT_EQ(dlg->manager()->Now_Mod, 3);
    EXPECT_TRUE(on("Btn_CalcOver"));
    EXPECT_FALSE(on("Btn_CalcStart"));
    EXPECT_TRUE(on("Btn_ShowNum"));
    EXPECT_FALSE(on("Btn_Orbit"));
}

TEST_F(LookOnFixture, MarkingButtonsBehaveLikeRadioButtons)
{
    dlg->ini_StonesInfo(game30(), true);
    click("Btn_Study");
    click("Btn_AddBlack");
    EXPECT_EQ(dlg->manager()->Mark_Mode, 21);
    click("Btn_AddCht");
    EXPECT_EQ(dlg->manager()->Mark_Mode, 24);
    EXPECT_FALSE(dlg->button("Btn_AddBlack")->isChecked());
    click("Btn_AddCht"); // the pressed one stays pressed
    EXPECT_TRUE(dlg->button("Btn_AddCht")->isChecked());
    EXPECT_EQ(dlg->manager()->Mark_Mode, 24);
}

TEST_F(LookOnFixture, StudyThenRestoreReturnsToTheReplayedPosition)
{
    dlg->ini_StonesInfo(game30(), false);
    dlg->doGoJump_DxShow(12);
    click("Btn_Study");
    for (auto [x, y] : {std::pair{2, 2}, {16, 16}, {3, 15}})
        goShowClick(*dlg->manager(), x, y);
    click("Btn_Restore");
    EXPECT_EQ(dlg->manager()->Now_Mod, 10);
    EXPECT_EQ(dlg->manager()->St_Index, 12);
    EXPECT_EQ(dlg->manager()->get_NowStoneIndex(), 12);
    EXPECT_TRUE(on("Btn_goNext"));
}

TEST_F(LookOnFixture, TakeBacksOfTheWatchedGame)
{
    struct Case
    {
        const char* name;
        bool inStudy;
        int takeBacks;
        int expected; // the shown move afterwards
    };
    for (const Case& c : {Case{"in replay at the end", false, 1, 28}, Case{"two in a row", false, 2, 26},
                          Case{"during a study, after restore", true, 1, 28}}) {
        dlg->ini_StonesInfo(game30(), true);
        if (c.inStudy) {
            click("Btn_Study");
            goShowClick(*dlg->manager(), 2, 2);
        }
        for (int i = 0; i < c.takeBacks; ++i)
            dlg->doRfsh_RegRet();
        if (c.inStudy) {
            EXPECT_EQ(dlg->manager()->Now_Mod, 11) << c.name;
            click("Btn_Restore");
        }
        EXPECT_EQ(dlg->manager()->St_Index, c.expected) << c.name;
        EXPECT_EQ(dlg->manager()->SGF_Info->stone_id.size(), c.expected) << c.name;
    }
}

TEST_F(LookOnFixture, NewMovesExtendTheRecordWithoutMovingTheBoard)
{
    dlg->ini_StonesInfo(game30(), true);
    dlg->doRfsh_GoStep(3, 3, 1);
    EXPECT_EQ(dlg->manager()->St_Index, 30);
    click("Btn_goNext");
    EXPECT_EQ(dlg->manager()->St_Index, 31);
}

TEST_F(LookOnFixture, EstimateWritesItsTextAndCountingCancelsIt)
{
    dlg->ini_StonesInfo(game30(), true);
    dlg->infoMemo()->clear();
    click("Btn_Orbit");
    EXPECT_TRUE(dlg->manager()->IsOrbit_Judge);
    EXPECT_TRUE(dlg->infoMemo()->toPlainText().startsWith(" ---------"));
    EXPECT_FALSE(on("Btn_goNext"));
    click("Btn_Orbit");
    EXPECT_FALSE(dlg->manager()->IsOrbit_Judge);
    click("Btn_Orbit");
    click("Btn_CalcStart");
    EXPECT_FALSE(dlg->manager()->IsOrbit_Judge);
    EXPECT_EQ(dlg->manager()->Now_Mod, 3);
}

TEST_F(LookOnFixture, RenderToPng)
{
    const QString dir = QStringLiteral(KQ_BIN_DIR "/../tests/lookon");
    QDir().mkpath(dir);
    dlg->ini_StonesInfo(game30(), true);
    click("Btn_ShowNum");
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(dir + "/lookon_replay.png"));
    click("Btn_Study");
    click("Btn_AddCht");
    goShowClick(*dlg->manager(), 16, 16);
    goShowClick(*dlg->manager(), 15, 16);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(dir + "/lookon_study.png"));
}

} // namespace
