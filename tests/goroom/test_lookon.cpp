// The look-on dialog driven headless: the buttons by the board's mode, a study and
// its restore, take-backs of a watched game, the estimate text and the render.
#include "core/CKQZerinSmcDgm.h"
#include "go/CKQGoBoard.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"

#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQDiagramSender.h"
#include "support/KQShot.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The path is glued onto the source directory, so it has to begin with a slash. A file that cannot
// be opened gives an empty string and no failure here, so a wrong path has to be noticed by
// whatever uses the text.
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
    // The parity of the index sets the colour, so the array order is the playing order: i = 0
    // gives ;B[pd], i = 1 gives ;W[dp] and i = 29 ends the game with ;W[ol]. The bound 30 has to
    // match the length of the array.
    for (int i = 0; i < 30; ++i)
        s += QStringLiteral(";%1[%2]").arg(i % 2 ? 'W' : 'B').arg(QLatin1String(moves[i]));
    return s + QLatin1Char(')');
}

// Members are destroyed in reverse order, so the dialog, which was given a pointer to the host,
// goes before the host does. Keep host declared first.
struct LookOnFixture : ::testing::Test
{
    TKQStandInMainWindow host{text("/assets/lang.ini")};
    std::unique_ptr<TDialogGameLookOn> dlg;
    void SetUp() override
    {
        // The resources are in place before the dialog is built, and events are run after show()
        // so that pending layout work is done before a test looks at a button.
        host.resources = goShowRes();
        dlg = std::make_unique<TDialogGameLookOn>(&host, goShowRes());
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
    // With true as the second argument the board stands on the last move, here 30. The study test
    // below passes false and jumps to its move itself.
    EXPECT_EQ(dlg->manager()->St_Index, 30);
    EXPECT_TRUE(on("Btn_goNext"));
    EXPECT_TRUE(on("Btn_Study"));
    EXPECT_FALSE(on("Btn_Restore"));
    EXPECT_FALSE(on("Btn_AddCht"));
    EXPECT_TRUE(dlg->infoMemo()->toPlainText().startsWith(" ----------"));
    click("Btn_Study");
    // Mode 10 is the replay, 11 the study and 3 the count. Stepping through the record is shut off
    // in a study, and Restore becomes the way back.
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
    // A plain checkable button would come up on a second click and leave no marking button
    // pressed. Here both the pressed state and Mark_Mode 24 have to survive it.
    click("Btn_AddCht"); // the pressed one stays pressed
    EXPECT_TRUE(dlg->button("Btn_AddCht")->isChecked());
    EXPECT_EQ(dlg->manager()->Mark_Mode, 24);
}

TEST_F(LookOnFixture, StudyThenRestoreReturnsToTheReplayedPosition)
{
    dlg->ini_StonesInfo(game30(), false);
    // The study starts at move 12 of 30, so a restore that went to the last move or to the start
    // would be noticed.
    dlg->doGoJump_DxShow(12);
    click("Btn_Study");
    for (auto [x, y] : {std::pair{2, 2}, {16, 16}, {3, 15}})
        goShowClick(*dlg->manager(), x, y);
    click("Btn_Restore");
    EXPECT_EQ(dlg->manager()->Now_Mod, 10);
    // Both indexes of the manager have to be back at 12. Checking one alone could miss study
    // stones still counted in the other.
    EXPECT_EQ(dlg->manager()->St_Index, 12);
    EXPECT_EQ(dlg->manager()->get_NowStoneIndex(), 12);
    EXPECT_TRUE(on("Btn_goNext"));
}

TEST_F(LookOnFixture, TakeBacksOfTheWatchedGame)
{
    // One take-back drops two moves: 30 - 2 = 28, and two in a row give 30 - 4 = 26. All cases
    // share one dialog, so each loads the full game again first.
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
        // A take-back must not throw the user out of the study, so the mode stays 11. Restore then
        // lands on move 28 of the shortened record and not on the old 30.
        if (c.inStudy) {
            EXPECT_EQ(dlg->manager()->Now_Mod, 11) << c.name;
            click("Btn_Restore");
        }
        EXPECT_EQ(dlg->manager()->St_Index, c.expected) << c.name;
        // The record has to shrink together with the shown move, otherwise the moves taken back
        // would still be stored behind the position on the board.
        EXPECT_EQ(dlg->manager()->SGF_Info->stone_id.size(), c.expected) << c.name;
    }
}

TEST_F(LookOnFixture, NewMovesExtendTheRecordWithoutMovingTheBoard)
{
    dlg->ini_StonesInfo(game30(), true);
    dlg->doRfsh_GoStep(3, 3, 1);
    // The new move is stored as number 31 while the board stays on 30, so the viewer is not pulled
    // along. The next step forward reaches it.
    EXPECT_EQ(dlg->manager()->St_Index, 30);
    click("Btn_goNext");
    EXPECT_EQ(dlg->manager()->St_Index, 31);
}

TEST_F(LookOnFixture, EstimateWritesItsTextAndCountingCancelsIt)
{
    dlg->ini_StonesInfo(game30(), true);
    // The description written on loading also starts with a space and dashes, so without this the
    // check of the estimate text would pass on the old contents.
    dlg->infoMemo()->clear();
    click("Btn_Orbit");
    EXPECT_TRUE(dlg->manager()->IsOrbit_Judge);
    EXPECT_TRUE(dlg->infoMemo()->toPlainText().startsWith(" ---------"));
    EXPECT_FALSE(on("Btn_goNext"));
    click("Btn_Orbit");
    EXPECT_FALSE(dlg->manager()->IsOrbit_Judge);
    // The click before this one switched the estimate off, so another is needed to have one
    // running for the count to cancel.
    click("Btn_Orbit");
    click("Btn_CalcStart");
    EXPECT_FALSE(dlg->manager()->IsOrbit_Judge);
    EXPECT_EQ(dlg->manager()->Now_Mod, 3);
}

// Records the diagrams posted.
struct TDiagrams : IKQDiagramSender
{
    // Room posts are noted as "room N" and the others as "to N" in the same list, so a single
    // comparison covers the route, the target, the text and the order.
    void dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& d) override
    {
        sent << QStringLiteral("room %1: %2").arg(rmid).arg(d.sdgm_note);
    }
    void dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& d) override
    {
        sent << QStringLiteral("to %1: %2").arg(todest).arg(d.sdgm_note);
    }
    qint32 ownGroupId() const override { return group; }
    QStringList sent;
    qint32 group = 0;
};

TEST_F(LookOnFixture, DiagramsGoWhereTheMenuAllows)
{
    TDiagrams diagrams;
    dlg->set_DiagramSender(&diagrams);
    dlg->ini_StonesInfo(game30(), true);
    click("Btn_Study");
    EXPECT_TRUE(on("Btn_SdScmDgm"));
    dlg->findChild<QPlainTextEdit*>()->setPlainText(QString()); // the description memo is the first
    // The note is found by its position among the plain text edits of the dialog. Another such
    // edit created ahead of it would make this test write into the wrong field.
    auto* note = dlg->findChildren<QPlainTextEdit*>().at(1);
    note->setPlainText(QStringLiteral("line one\nline two"));
    const auto action = [&](const char* name) { return dlg->diagramMenu()->findChild<QAction*>(name); };
    struct Case
    {
        int room;
        qint32 group;
        bool toRoom, toGroup;
    };
    // Room -1 shuts the room item off and 12 opens it. The last two cases differ in the group
    // alone: 399 is refused and 400 is allowed, so they stand on either side of the limit.
    for (const Case c : {Case{-1, 0, false, false}, Case{12, 399, true, false}, Case{12, 400, true, true}}) {
        SCOPED_TRACE(c.room);
        dlg->set_DlgRoomNum(c.room);
        diagrams.group = c.group;
        click("Btn_SdScmDgm");
        EXPECT_EQ(action("PMenu_ToRoom")->isEnabled(), c.toRoom);
        EXPECT_EQ(action("PMenu_ToGroup")->isEnabled(), c.toGroup);
        dlg->diagramMenu()->hide();
    }
    // The excluded destinations send nothing even when called.
    dlg->set_DlgRoomNum(-1);
    // Group 12 lies below the limit of 400 and room -1 is no room, so both calls have to check the
    // target themselves and cannot lean on the disabled menu items.
    diagrams.group = 12;
    dlg->toSndScmDgm_ToRoom();
    dlg->toSndScmDgm_ToGroup();
    EXPECT_TRUE(diagrams.sent.isEmpty());
    dlg->toSndScmDgm_ToHall();
    diagrams.group = 400;
    dlg->toSndScmDgm_ToGroup();
    dlg->set_DlgRoomNum(7);
    dlg->toSndScmDgm_ToRoom();
    // The hall goes out by the same call as a group, with -1 as its target, and the line break of
    // the note arrives as CR LF.
    EXPECT_EQ(diagrams.sent, QStringList({"to -1: line one\r\nline two", "to 400: line one\r\nline two",
                                          "room 7: line one\r\nline two"}));
    // A dialog that may not post hides the button.
    dlg->set_CanSdDgm(false);
    EXPECT_FALSE(on("Btn_SdScmDgm"));
}

TEST_F(LookOnFixture, SavingWithoutARecordSaysSo)
{
    click("Btn_SaveSGF");
    // last() needs a list that is not empty, so a missing message has to end the test here.
    ASSERT_FALSE(host.messages.isEmpty());
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().ERR_NOSGFINFOTOSAVE);
}

TEST_F(LookOnFixture, CountingWritesACountTextAtItsStart)
{
    dlg->ini_StonesInfo(game30(), true);
    // Loading the game has already written a description, and lines[0] has to be the first line of
    // the count.
    dlg->infoMemo()->clear();
    click("Btn_CalcStart");
    const QStringList lines = dlg->infoMemo()->toPlainText().split(QLatin1Char('\n'));
    const TKQGOLangDic& l = host.LANG_DIC();
    ASSERT_GT(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith(l.MSG_BKSTINBD + " : "));
    EXPECT_TRUE(lines.last().startsWith(l.MSG_BLACKWIN) || lines.last().startsWith(l.MSG_BLACKLOSS) ||
                lines.last() == l.MSG_GAMESTANDOFF);
}

TEST(LookOnCountText, EditionAndHandicapChooseTheForms)
{
    struct Case
    {
        const char* appLv;
        int handicap;
        bool quarterTotals; // the totals in the Chinese quarter form
        bool quarterResult; // the area result too
    };
    TKQGoBoard board(19);
    board.black_count = 180;
    board.white_count = 170;
    // As the checks below read it, index 0 is the area result, 1 the territory result and 2
    // black's area total. The fraction .75 lets the decimal form be told from the quarter form.
    const QList<float> result{2.75f, -1.5f, 183.75f, 177.25f, 60.0f, 61.5f};
    for (const Case c : {Case{"3", 0, false, false}, Case{"2", 0, true, false}, Case{"1", 2, true, true}}) {
        SCOPED_TRACE(c.appLv);
        const TKQGOLangDic lang(TKQIniFile::fromText(QStringLiteral("[APP]\nAPP_LV=%1\n").arg(c.appLv)));
        const QStringList lines = TDialogGameLookOn::calcResultLines(board, result, c.handicap, lang);
        // A handicap adds two lines. The test stops on a wrong count, since the fixed indexes
        // below could otherwise run past the end.
        ASSERT_EQ(lines.size(), c.handicap > 0 ? 23 : 21);
        EXPECT_EQ(lines[0], lang.MSG_BKSTINBD + " : 180");
        // The handicap moves the area total down by one line, from 13 to 14. The area result
        // stands two lines further, at 15 or 16.
        const int area = c.handicap > 0 ? 14 : 13;
        EXPECT_EQ(lines[area].endsWith("183.75" + lang.MSG_GAMEOVERCHN), !c.quarterTotals) << lines[area].toStdString();
        // Edition 2 is the mixed case, with the total in quarters and the result still as 2.75,
        // which is why the table keeps two flags.
        EXPECT_EQ(lines[area + 2].endsWith("2.75  " + lang.MSG_GAMEOVERCHN), !c.quarterResult)
            << lines[area + 2].toStdString();
        // Territory: white ahead by 1.5, written with a point whatever the locale.
        EXPECT_EQ(lines.last(), lang.MSG_BLACKLOSS + " : 1.5  " + lang.MSG_GAMEOVERJPN);
    }
}

TEST_F(LookOnFixture, RenderToPng)
{
    dlg->ini_StonesInfo(game30(), true);
    click("Btn_ShowNum");
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("lookon/lookon_replay.png")));
    click("Btn_Study");
    click("Btn_AddCht");
    goShowClick(*dlg->manager(), 16, 16);
    goShowClick(*dlg->manager(), 15, 16);
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("lookon/lookon_study.png")));
}

} // namespace

// At the window's own size every button of words is as wide as its caption needs: none is
// pressed narrower than its words (the board's symbol buttons keep their fixed size).
TEST_F(LookOnFixture, EveryCaptionReadsWhole)
{
    dlg->ini_StonesInfo(game30(), true);
    QApplication::processEvents();
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        // Passed over are buttons without words, buttons not on show, whose width may not be laid
        // out yet, and buttons whose equal minimum and maximum fix their width.
        if (b->text().isEmpty() || !b->isVisible() || b->minimumWidth() == b->maximumWidth())
            continue;
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString() << " " << b->text().toStdString();
    }
}
