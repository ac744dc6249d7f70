// The league managers' window headless against a stand-in host: its lists from the
// contest model, what each page sends, the question before a deletion, the buttons
// that the replies give back, and pictures of its pages.
#include "area/CDlgZRCntMng.h"
#include "KQAreaDialogKit.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CKQControlsHost.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQBuildPacks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QToolButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Records every request as one line.
class TMngHost : public IKQZRCntMngHost
{
public:
    // Stands for the contest data the dialog reads through mng_Model. A test that plays a server
    // reply changes the model first and then calls the dialog's reply method, because the dialog
    // takes its new lists from here and not from the reply.
    TKQZRCntAreaModel model;
    QStringList sent, shown;
    // Asked at the moment of the call, so a change takes effect with the dialog's next refresh.
    bool scoreOpen = true;
    int closed = 0;

    TKQZRCntAreaModel& mng_Model() override { return model; }
    bool mng_ScoreContestOpen() const override { return scoreOpen; }
    void mng_Create(bool group, qint32 chstype, const QString& note) override
    {
        // The brackets keep an empty note visible: it reads "create ps 0 []".
        sent << QStringLiteral("create %1 %2 [%3]").arg(group ? "grp" : "ps").arg(chstype).arg(note);
    }
    void mng_UpdInfo(const QString& root, const QString& sub, const QString& a, const QString& s,
                     const QString& l) override
    {
        // All five texts go into one arg call. With chained calls a percent sign and digit typed
        // into one text could be taken for the place of the next.
        sent << QStringLiteral("info %1|%2|%3|%4|%5").arg(root, sub, a, s, l);
    }
    void mng_Delete(const TKQZRCntMngRules::TDeleteReq& r) override
    {
        // The first arg fills places 1 to 3, the second the remaining 4 and 5. An empty level id
        // leaves two bars side by side, so deleting a whole league reads "delete ps", the league's
        // id, then "||0|1".
        sent << QStringLiteral("delete %1 %2|%3|%4|%5")
                    .arg(r.group ? "grp" : "ps", r.root, r.sub)
                    .arg(r.allsub ? "1" : "0", r.whole ? "1" : "0");
    }
    void mng_StageOpe(bool group, const QString& root, const QString& sub, qint32 opeid) override
    {
        sent << QStringLiteral("stage %1 %2|%3|%4").arg(group ? "grp" : "ps", root, sub).arg(opeid);
    }
    void mng_GameActive(const QString& root, const QString& sub, bool start) override
    {
        sent << QStringLiteral("games %1|%2|%3").arg(root, sub).arg(start ? 1 : 0);
    }
    // Starting is written as 1 and stopping as 2, unlike the games line above, which uses 1 and 0.
    void mng_ScoreContestSwitch(bool start) override { sent << QStringLiteral("score %1").arg(start ? 1 : 2); }
    void mng_GrpScrRgsList() override { sent << QStringLiteral("groups 0"); }
    void mng_PairList(bool group, const QString& root, const QString& sub) override
    {
        sent << QStringLiteral("pairs %1 %2|%3").arg(group ? "grp" : "ps", root, sub);
    }
    void mng_PairOpe(bool group, const QString& root, const QString& sub, qint32 opmk, const QString& note,
                     const QStringList& ids) override
    {
        // The ids are joined in the order in which the dialog passes them, so the expected line
        // also fixes the order of the moved pairings.
        sent << QStringLiteral("pairope %1 %2|%3|%4|%5|%6")
                    .arg(group ? "grp" : "ps", root, sub)
                    .arg(opmk)
                    .arg(note, ids.join(','));
    }
    void mng_Roster(const QString& levelId) override { sent << "roster " + levelId; }
    void mng_Results(const QString& levelId) override { sent << "results " + levelId; }
    QString mng_ErrorText(qint32 errcode) const override { return QStringLiteral("error %1").arg(errcode); }
    // The records hold club numbers only. A "Club 401" in one of the pairing or registration lists
    // therefore proves that the dialog asked the host for the name.
    QString mng_GroupName(qint32 grpid) const override { return QStringLiteral("Club %1").arg(grpid); }
    void mng_ShowMessage(const QString& text) override { shown << text; }
    void mng_Closed() override { ++closed; }
};

// The questions word for word, answered with g_answer.
QStringList g_questions;
// Takes the place of showing the question box, so no test waits for a click. In these tests the
// answer 1 lets the deletion go on and 2 refuses it.
int answerBox(TDialogSysInfoQuery* box)
{
    g_questions << box->Label_Info->Caption();
    return g_answer;
}

// The two leagues' ids. The records are built from them and the expected request lines are put
// together from them, so a changed id stays consistent throughout the tests.
const char kPs[] = "1~0~1~2026~1~2026-03-01";
const char kGrp[] = "1~1~2~2026~1~2026-03-01";

// Builds a level below the league named by parent. The id is stored as it stands, without going
// through fromId, so apart from the fields set here everything keeps its default. The three flags
// are separate: a level can be active with a running stage while its games have not started, as
// level 21 is.
TKQZRContestInfo level(const QString& parent, const char* id, qint32 stage, bool active, bool stgActive, bool gmActive,
                       qint32 users)
{
    TKQZRContestInfo v;
    v.zrcnt_prntseqid = parent;
    v.zrcnt_seqid = QString::fromLatin1(id);
    v.zrcnt_nowstage = stage;
    v.zrcnt_Isactive = active;
    v.zrcnt_stg_Isactive = stgActive;
    v.zrcnt_game_Isactive = gmActive;
    v.zrcnt_usercount = users;
    v.zrcnt_allinfo = QStringLiteral("Games on Saturday evenings.");
    return v;
}

// Every pairing gets the same scores, 4 and 3; what tells them apart in the tests are names,
// status and note. The note is what the operation page copies into its memo when a pairing is
// moved down.
TKQZRCntUsVsTableInfo usPair(const char* gmid, const char* a, const char* b, qint32 status, const char* note)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = QString::fromLatin1(gmid);
    e.usvt_usnick_1 = QString::fromLatin1(a);
    e.usvt_usnick_2 = QString::fromLatin1(b);
    e.usvt_usscr_1 = 4;
    e.usvt_usscr_2 = 3;
    e.usvt_gmstus = status;
    e.usvt_otherinfo = QString::fromLatin1(note);
    return e;
}

// Always round 1 between clubs 401 and 402; id and status are what differ, since the test asks
// which status may be moved.
TKQZRCntGrpVsTableInfo grpPair(const char* id, qint32 status)
{
    TKQZRCntGrpVsTableInfo e;
    e.gpvt_seqid = QString::fromLatin1(id);
    e.gpvt_ctrnd = 1;
    e.gpvt_grpid_1 = 401;
    e.gpvt_bchname_1 = QStringLiteral("North");
    e.gpvt_grpid_2 = 402;
    e.gpvt_bchname_2 = QStringLiteral("South");
    e.gpvt_gmstus = status;
    e.gpvt_otherinfo = QStringLiteral("Table 1");
    return e;
}

// Position and score are set independently, so the standings test can tell sorting by position
// from sorting by score.
TKQZRCntUntJSGrpInfo standing(const char* group, const char* branch, qint32 seq, qint32 score)
{
    TKQZRCntUntJSGrpInfo g;
    g.group_name = QString::fromLatin1(group);
    g.branch_name = QString::fromLatin1(branch);
    g.group_nowseq = seq;
    g.group_nowscore = score;
    return g;
}

// A personal league of three levels (listed out of order) and a group league of one.
void fill(TKQZRCntAreaModel& m)
{
    // fromId fills the league's fields from its id; the texts are added by hand. The line break
    // inside the text matters, because it has to leave the dialog as a carriage return and line
    // feed.
    TKQZRContestInfo ps = TKQZRContestInfo::fromId(QString::fromLatin1(kPs));
    ps.zrcnt_allinfo = QStringLiteral("The spring league of 2026.\nEvery player meets every other.");
    ps.zrcnt_stginfo = QStringLiteral("Stage 3: round robin.");
    TKQZRContestInfo first = level(ps.zrcnt_seqid, "2~0~21~2026-03-01", 3, true, true, false, 12);
    // The two pairings of status 1 allow an operation on equals, and the one of status 5 next to
    // them allows a mixed choice. The last has no second player.
    first.zrcnt_usvtlist = {usPair("3~0~21~2026-03-01~x~1~1", "Ann", "Ben", 1, "Room 12"),
                            usPair("3~0~21~2026-03-01~x~1~2", "Cat", "Dan", 1, "Room 14"),
                            usPair("3~0~21~2026-03-01~x~2~1", "Eve", "Fay", 5, "Ann won"),
                            usPair("3~0~21~2026-03-01~x~2~2", "Gus", "", 8, "Bye")};
    // Levels 23, 21 and 22 in this order, with 18, 12 and 16 users. The differing user counts let
    // a test recognise each level in the sorted list without reading its name.
    m.zrcnt_Rec_JSCntInfo(ps, {level(ps.zrcnt_seqid, "2~0~23~2026-03-01", 1, true, true, false, 18), first,
                               level(ps.zrcnt_seqid, "2~0~22~2026-03-01", 3, false, false, false, 16)});
    TKQZRContestInfo grp = TKQZRContestInfo::fromId(QString::fromLatin1(kGrp));
    grp.zrcnt_allinfo = QStringLiteral("Branches play each other.");
    TKQZRContestInfo glv = level(grp.zrcnt_seqid, "2~1~41~2026-03-01", 2, true, true, false, 6);
    glv.zrcnt_grpvtlist = {grpPair("p1", 1), grpPair("p2", 5)};
    // Positions 2, 1 and 3, so neither the given order nor its reverse is the sorted one.
    glv.zrcnt_grpptplst = {standing("Club 401", "North", 2, 5), standing("Club 402", "South", 1, 7),
                           standing("Club 403", "East", 3, 2)};
    m.zrcnt_Rec_JSCntInfo(grp, {glv});
}

class LeagueMngDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runner comes first, before any dialog exists that could ask a question. The model is
        // filled before the reload, since that is when the lists are built, and pending events are
        // handled before the test looks at them.
        TKQDlgRpSkinIntface::setBoxRunner(&answerBox);
        g_questions.clear();
        g_answer = 1;
        fill(host.model);
        dlg = std::make_unique<TDlgZRCntMng>(svc.LANG_DIC(), host);
        dlg->show();
        dlg->reLoad_ZrJSCntInfo();
        QApplication::processEvents();
    }
    // The runner is static and would otherwise go on answering questions for later suites.
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    void selectLeague(const char* id)
    {
        // Finds the league by the text in column 1 and not by its row, so the tests do not depend
        // on how the leagues are ordered. If none matches, the selection stays as it was.
        for (int i = 0; i < dlg->LstVw_JSList->topLevelItemCount(); ++i)
            if (dlg->LstVw_JSList->topLevelItem(i)->text(1) ==
                TKQZRContestInfo::fromId(QString::fromLatin1(id)).zrcnt_info)
                dlg->LstVw_JSList->setCurrentItem(dlg->LstVw_JSList->topLevelItem(i));
    }
    // The row counts in the sorted list: 0, 1 and 2 are levels 21, 22 and 23, whatever order the
    // model was given.
    void selectLevel(int row) { dlg->LstVw_CntLvList->setCurrentItem(dlg->LstVw_CntLvList->topLevelItem(row)); }
    TKQAreaDialogServices svc;
    // Declared before the dialog on purpose: members are destroyed in reverse order, so the dialog
    // goes while the host and the language table it refers to still exist.
    TMngHost host;
    std::unique_ptr<TDlgZRCntMng> dlg;
};

} // namespace

TEST_F(LeagueMngDialog, ListsComeFromTheModelLevelsSortedByLevel)
{
    ASSERT_EQ(dlg->LstVw_JSList->topLevelItemCount(), 2);
    selectLeague(kPs);
    ASSERT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), 3);
    QStringList users;
    for (int i = 0; i < 3; ++i)
        users << dlg->LstVw_CntLvList->topLevelItem(i)->text(1);
    EXPECT_EQ(users, QStringList({"12", "16", "18"})) << "sorted by level 21, 22, 23";
    EXPECT_EQ(dlg->PsPairs.list->topLevelItemCount(), 4);
    // The first level is selected: its texts and the league's fill the information page.
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), "The spring league of 2026.\nEvery player meets every other.");
    EXPECT_EQ(dlg->Memo_IfUp_SubCt->toPlainText(), "Games on Saturday evenings.");
    EXPECT_TRUE(dlg->SBtn_UpdCntInfo->isEnabled());
    // Level 21 at a running stage 3: end the stage, start the games.
    EXPECT_EQ(dlg->opest_list, QList<qint32>({0}));
    // The level was built with its games not active, so they can be started but not ended.
    EXPECT_TRUE(dlg->SBtn_Stg_GmStart->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Stg_GmOver->isEnabled());
    // No league selected: the levels stay listed, none of them selected.
    dlg->LstVw_JSList->setCurrentItem(nullptr);
    // Without a league the memos show hints in place of contest texts, and the button must be
    // closed, or the hints could be sent as information.
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), svc.LANG_DIC().ZRCNT_OPE_IFPLSSELSEE);
    EXPECT_EQ(dlg->Memo_IfUp_SubCt->toPlainText(), svc.LANG_DIC().ZRCNT_OPE_IFPLSSELSUBSEE);
    EXPECT_FALSE(dlg->SBtn_UpdCntInfo->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Stg_EndAll->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Stg_StgOpe->isEnabled());
    // The levels keep their rows, but the pairings belong to a selected level and go.
    EXPECT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), 3);
    EXPECT_EQ(dlg->PsPairs.list->topLevelItemCount(), 0);
    // The group league's level never offers the games.
    selectLeague(kGrp);
    EXPECT_FALSE(dlg->SBtn_Stg_GmStart->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Stg_GmOver->isEnabled());
    // A group level still has its stage operation; it is only the two game buttons that stay
    // closed.
    EXPECT_TRUE(dlg->SBtn_Stg_StgOpe->isEnabled());
}

TEST_F(LeagueMngDialog, EachPageSendsWhatItShows)
{
    // Creation: the chosen game and kind, the memo as typed.
    dlg->RdBtn_Crt_CC->setChecked(true);
    // The two pairs of radio buttons are independent: CC with GRP gives "create grp 1", and GO
    // with PS below gives "create ps 0".
    dlg->RdBtn_Crt_GRP->setChecked(true);
    dlg->Memo_Crt_AllInfo->setPlainText("Autumn\nleague");
    QTest::mouseClick(dlg->SBtn_CrtNewJS, Qt::LeftButton);
    // The button stays closed while the request is out, so a second click cannot create a second
    // league. The error reply gives it back and shows the text the host has for the code.
    EXPECT_FALSE(dlg->SBtn_CrtNewJS->isEnabled());
    dlg->ntRec_CrtNewJsCnt_Error(15003);
    EXPECT_TRUE(dlg->SBtn_CrtNewJS->isEnabled());
    EXPECT_EQ(host.shown.takeLast(), "error 15003");
    // Blank lines only: an empty note.
    dlg->Memo_Crt_AllInfo->setPlainText("  \n ");
    dlg->RdBtn_Crt_PS->setChecked(true);
    dlg->RdBtn_Crt_GO->setChecked(true);
    QTest::mouseClick(dlg->SBtn_CrtNewJS, Qt::LeftButton);

    // Information of the selected league and level.
    selectLeague(kPs);
    // Only this memo is changed. The request nevertheless carries all three texts, the other two
    // as they were loaded, in the order league, stage, level.
    dlg->Memo_IfUp_Stg->setPlainText("Stage 3 starts Monday.");
    QTest::mouseClick(dlg->SBtn_UpdCntInfo, Qt::LeftButton);
    // The lists are locked until the reply, so the selection cannot move away from the league the
    // request was about.
    EXPECT_FALSE(dlg->LstVw_JSList->isEnabled());
    dlg->dRec_UpdJsCntInfo_OK();
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    EXPECT_TRUE(dlg->SBtn_UpdCntInfo->isEnabled());

    // Stage operation and games of level 21.
    QTest::mouseClick(dlg->SBtn_Stg_StgOpe, Qt::LeftButton);
    EXPECT_FALSE(dlg->SBtn_Stg_StgOpe->isEnabled());
    // An error must unlock everything just as a success does, or the window could not be used any
    // further.
    dlg->ntRec_JSCnt_StageError(15010);
    EXPECT_TRUE(dlg->SBtn_Stg_StgOpe->isEnabled());
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    QTest::mouseClick(dlg->SBtn_Stg_GmStart, Qt::LeftButton);
    dlg->ntRec_JSPSCnt_GMActive();

    // The other settings.
    QTest::mouseClick(dlg->SBtn_ZRScrCtStop, Qt::LeftButton);
    EXPECT_FALSE(dlg->SBtn_ZRScrCtStop->isEnabled());
    // Set before the reply is played, because the dialog asks the host for the new state to decide
    // which of the two buttons to open.
    host.scoreOpen = false;
    dlg->dRec_ZRScrCntAtvNow();
    EXPECT_TRUE(dlg->SBtn_ZRScrCtStart->isEnabled());
    EXPECT_FALSE(dlg->SBtn_ZRScrCtStop->isEnabled());
    QTest::mouseClick(dlg->SBtn_GetGrpScrRgs, Qt::LeftButton);

    const QString ps = QString::fromLatin1(kPs);
    // Comparing the whole list also proves that nothing else was sent and that the order is right.
    // Line breaks typed as a line feed go out as carriage return and line feed, and a memo of
    // blanks goes out empty.
    EXPECT_EQ(host.sent, QStringList({
                             "create grp 1 [Autumn\r\nleague]",
                             "create ps 0 []",
                             "info " + ps +
                                 "|2~0~21~2026-03-01|The spring league of 2026.\r\nEvery player meets "
                                 "every other.|Stage 3 starts Monday.|Games on Saturday evenings.",
                             "stage ps " + ps + "|2~0~21~2026-03-01|0",
                             "games " + ps + "|2~0~21~2026-03-01|1",
                             "score 2",
                             "groups 0",
                         }));
}

TEST_F(LeagueMngDialog, DeletionsAskFirstAndChecksComeBeforeThem)
{
    selectLeague(kPs);
    const QString ps = QString::fromLatin1(kPs);
    // Refused question: nothing goes, the buttons stay.
    g_answer = 2;
    QTest::mouseClick(dlg->SBtn_Stg_EndAll, Qt::LeftButton);
    // The question was asked once, and the refusal left no request and no locked button behind.
    EXPECT_EQ(g_questions.size(), 1);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_TRUE(dlg->SBtn_Stg_EndAll->isEnabled());

    g_answer = 1;
    QTest::mouseClick(dlg->SBtn_Stg_EndAll, Qt::LeftButton);
    // After the yes the button and the lists close until a reply comes; the error further down
    // plays that reply so that the next deletion can start.
    EXPECT_FALSE(dlg->SBtn_Stg_EndAll->isEnabled());
    EXPECT_FALSE(dlg->LstVw_CntLvList->isEnabled());
    dlg->ntRec_JSCnt_StageError(15003);
    EXPECT_TRUE(dlg->SBtn_Stg_EndAll->isEnabled());

    // All levels: no level id even with one selected.
    dlg->RdBtn_Stg_LvAll->setChecked(true);
    // Although level 21 is still selected, its id must not appear: the request has an empty level
    // id with the flag for all levels set.
    QTest::mouseClick(dlg->SBtn_Stg_EndLv, Qt::LeftButton);
    dlg->ntRec_JSCnt_StageError(15003);
    // One inactive level: the notice, no question, nothing sent.
    dlg->RdBtn_Stg_LvSel->setChecked(true);
    // Row 1 is level 22, the one built as inactive.
    selectLevel(1);
    // The questions add up over the whole test, so the next checks compare with this count and not
    // with a fixed number.
    const int asked = int(g_questions.size());
    QTest::mouseClick(dlg->SBtn_Stg_EndLv, Qt::LeftButton);
    EXPECT_EQ(host.shown.takeLast(), svc.LANG_DIC().ZRCNT_OPE_ENDONELELBEDEL);
    EXPECT_EQ(g_questions.size(), asked);
    // One active level.
    selectLevel(0);
    QTest::mouseClick(dlg->SBtn_Stg_EndLv, Qt::LeftButton);
    EXPECT_EQ(g_questions.size(), asked + 1);
    // The question must name the level, so the manager sees which one is about to go.
    EXPECT_TRUE(g_questions.last().contains(TKQZRContestInfo::get_CntGmLevelShowString(21)));

    // The two last figures tell the three deletions apart: 0|1 for the whole league, 1|0 for all
    // its levels, 0|0 for the single level named by its id. The refused and the stopped attempt
    // left no line.
    EXPECT_EQ(host.sent, QStringList({"delete ps " + ps + "||0|1", "delete ps " + ps + "||1|0",
                                      "delete ps " + ps + "|2~0~21~2026-03-01|0|0"}));

    // The reply reloads from the model: the league gone, the other one selected.
    host.model.zrcnt_Rec_JSCnt_Del(ps, QString(), false, true);
    // The reply method brings no data of its own; the league has already been taken out of the
    // model by the line above.
    dlg->ntRec_JSCnt_Del();
    ASSERT_EQ(dlg->LstVw_JSList->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), "Branches play each other.");
}

TEST_F(LeagueMngDialog, WithoutLeaguesOnlyCreationWorks)
{
    TKQZRCntAreaModel empty;
    // A host of its own, whose model is never filled; the fixture's host already has two leagues.
    // It is declared before the dialog and so outlives it.
    TMngHost none;
    TDlgZRCntMng d(svc.LANG_DIC(), none);
    d.show();
    d.reLoad_ZrJSCntInfo();
    EXPECT_EQ(d.Memo_IfUp_All->toPlainText(), svc.LANG_DIC().ZRCNT_OPE_NOANYCTTOSEE);
    for (QWidget* w : std::initializer_list<QWidget*>{d.SBtn_UpdCntInfo, d.SBtn_Stg_EndAll, d.SBtn_Stg_EndLv,
                                                      d.SBtn_Stg_StgOpe, d.SBtn_Stg_GmStart})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Creating needs no selection, so it must work even when every other operation is closed.
    EXPECT_TRUE(d.SBtn_CrtNewJS->isEnabled());
    // The update button without a league sends nothing and is not left disabled.
    d.SBtn_UpdCntInfo->setEnabled(true);
    // The click arrives because the button was enabled by hand; a disabled one would swallow it.
    // With no league to name, the dialog must neither send nor lock itself for a reply that would
    // never come.
    QTest::mouseClick(d.SBtn_UpdCntInfo, Qt::LeftButton);
    EXPECT_TRUE(none.sent.isEmpty());
    EXPECT_TRUE(d.SBtn_UpdCntInfo->isEnabled());
    // The untouched creation memo sends its preset line.
    QTest::mouseClick(d.SBtn_CrtNewJS, Qt::LeftButton);
    // The preset line starts with four blanks, and they are sent along with it: this note is not
    // trimmed.
    EXPECT_EQ(none.sent, QStringList({"create ps 0 [    " + svc.LANG_DIC().ZRCNT_OPE_CRTNOTE + "]"}));
    // Closing tells the host.
    d.close();
    EXPECT_EQ(none.closed, 1);
}

TEST_F(LeagueMngDialog, GroupRegistrationsAndTheirButton)
{
    QTest::mouseClick(dlg->SBtn_GetGrpScrRgs, Qt::LeftButton);
    EXPECT_FALSE(dlg->SBtn_GetGrpScrRgs->isEnabled());
    // An absent list changes nothing; a reload gives the button back.
    dlg->dRec_GrpScrRgsList(nullptr);
    // The null list is not taken as an answer, so the button remains closed as if the reply were
    // still to come.
    EXPECT_FALSE(dlg->SBtn_GetGrpScrRgs->isEnabled());
    dlg->reLoad_ZrJSCntInfo();
    EXPECT_TRUE(dlg->SBtn_GetGrpScrRgs->isEnabled());
    // A local list passed by address. The first entry names clubs 401 and 402 by number, and the
    // row must show them by the names the host gives.
    const QList<TZrGrpCtRgsInfo> regs = {{0, 31, {401, 402}}, {1, 32, {403}}};
    dlg->dRec_GrpScrRgsList(&regs);
    ASSERT_EQ(dlg->LstVw_GrpScrRgs->topLevelItemCount(), 2);
    EXPECT_TRUE(dlg->LstVw_GrpScrRgs->topLevelItem(0)->text(2).contains("Club 401"));
}

TEST_F(LeagueMngDialog, PairingsMoveIntoTheOperationListAndGoOut)
{
    selectLeague(kPs);
    // The page has two lists: list holds the level's pairings, ope the ones picked for an
    // operation. down and up move entries between them, and opeBtn sends the ids of those in ope.
    TDlgZRCntMng::TPairPage& pg = dlg->PsPairs;
    ASSERT_EQ(pg.list->topLevelItemCount(), 4);
    EXPECT_FALSE(pg.opeBtn->isEnabled());
    // Moves exactly one row: the old selection is cleared first, or rows selected earlier would go
    // along. A failed ASSERT inside leaves the lambda only, and the test goes on after it.
    const auto moveDown = [&](int row) {
        pg.list->clearSelection();
        pg.list->topLevelItem(row)->setSelected(true);
        ASSERT_TRUE(pg.down->isEnabled());
        QTest::mouseClick(pg.down, Qt::LeftButton);
    };
    moveDown(0);
    // The memo takes over the note of the moved pairing, and the operation controls open because
    // there is now something to operate on.
    EXPECT_EQ(pg.note->toPlainText(), "Room 12");
    EXPECT_TRUE(pg.opeBtn->isEnabled());
    EXPECT_TRUE(pg.combo->isEnabled());
    moveDown(0); // the second entry moved up into row 0
    ASSERT_EQ(pg.ope->topLevelItemCount(), 2);
    // Moving one back puts it at the end of the pairing list.
    pg.ope->topLevelItem(1)->setSelected(true);
    // Ann's pairing stays in the operation list and Cat's goes back. It lands behind Eve's and
    // Gus's rather than in its old place, so the row for the next move is worked out from the
    // count.
    ASSERT_TRUE(pg.up->isEnabled());
    QTest::mouseClick(pg.up, Qt::LeftButton);
    EXPECT_EQ(pg.list->topLevelItem(pg.list->topLevelItemCount() - 1)->text(2), "Cat");
    moveDown(pg.list->topLevelItemCount() - 1);
    // The same statuses: any operation, with the memo's note.
    pg.combo->setCurrentIndex(2);
    // Replaces the note taken over from the pairing. Entry 2 of the combo, chosen above, goes out
    // as operation 5: the number sent is not the position in the combo.
    pg.note->setPlainText("Tonight");
    QTest::mouseClick(pg.opeBtn, Qt::LeftButton);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent.takeLast(), QStringLiteral("pairope ps %1|2~0~21~2026-03-01|5|Tonight|"
                                                   "3~0~21~2026-03-01~x~1~1,3~0~21~2026-03-01~x~1~2")
                                        .arg(kPs));
    // The selection is locked while the operation is out. The reply unlocks it and empties the
    // operation list, so the same pairings are not sent twice.
    EXPECT_FALSE(dlg->LstVw_JSList->isEnabled());
    dlg->ntRec_VtIfOpe(false);
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    EXPECT_EQ(pg.ope->topLevelItemCount(), 0);

    // Mixed statuses go only with the first operation.
    moveDown(0);
    // The first move took row 0 away, so Cat's pairing has become row 0 and Eve's row 1. With
    // Ann's of status 1 already below, the operation list now holds two different statuses.
    moveDown(1); // status 5
    // Any entry but the first will do to provoke the refusal: a message appears and no request
    // goes out.
    pg.combo->setCurrentIndex(1);
    QTest::mouseClick(pg.opeBtn, Qt::LeftButton);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(host.shown.takeLast(), svc.LANG_DIC().ZRCNT_VTBOPE_STNOTEQ);
    // The refresh asks for the table again.
    QTest::mouseClick(pg.refresh, Qt::LeftButton);
    EXPECT_EQ(host.sent.takeLast(), QStringLiteral("pairs ps %1|2~0~21~2026-03-01").arg(kPs));

    // On the group page a finished pairing cannot be moved.
    selectLeague(kGrp);
    TDlgZRCntMng::TPairPage& gp = dlg->GrpPairs;
    ASSERT_EQ(gp.list->topLevelItemCount(), 2);
    // Row 1 is "p2" with status 5. The personal page accepted a pairing of that status a moment
    // ago, so the two pages follow different rules; "p1" with status 1 can be moved here.
    gp.list->topLevelItem(1)->setSelected(true);
    EXPECT_FALSE(gp.down->isEnabled());
    gp.list->clearSelection();
    gp.list->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(gp.down->isEnabled());
    EXPECT_EQ(gp.list->topLevelItem(0)->text(2), "Club 401");
}

TEST_F(LeagueMngDialog, RosterOfTheSelectedLevelAndStandings)
{
    selectLeague(kPs);
    // Level 21 at stage 3: the roster can be asked for.
    ASSERT_TRUE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    // The roster and the results have separate conditions: stage 3 allows the first but not the
    // second.
    EXPECT_FALSE(dlg->SBtn_Sh_PJSRst->isEnabled());
    QTest::mouseClick(dlg->SBtn_Sh_PJSUSList, Qt::LeftButton);
    EXPECT_EQ(host.sent.takeLast(), "roster 2~0~21~2026-03-01");
    // The note shows the waiting text from the request until the matching answer arrives.
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), svc.LANG_DIC().CAP_WAITMSG_DATAUPD);
    // The ranks run against the order in which the two are passed, so the rows come out right only
    // if the dialog sorts them.
    TKQZRCsmCntUserInfo a, b;
    a.csmctuser_nick = "Ann";
    a.csmctuser_score = 9;
    a.csmctuser_seqnum = 2;
    b.csmctuser_nick = "Ben";
    b.csmctuser_score = 12;
    b.csmctuser_seqnum = 1;
    // An answer about another level leaves this one's rows alone.
    dlg->ntRec_UsLstIf_PsJS("2~0~22~2026-03-01", {a});
    // Answers are matched by level id. A late one for a level that is no longer selected must
    // neither fill the rows nor end the waiting for this one.
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), svc.LANG_DIC().CAP_WAITMSG_DATAUPD);
    dlg->ntRec_UsLstIf_PsJS("2~0~21~2026-03-01", {a, b});
    ASSERT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItem(0)->text(1), "Ben") << "rank 1 first";
    // The heading carries the number of rows received.
    EXPECT_EQ(dlg->LstVw_PJSUsLst->headerItem()->text(1), svc.LANG_DIC().CAP_USNICK + " ( 2 )");
    // Level 23 at stage 1: no roster to ask for yet.
    selectLevel(2);
    // Row 2 is level 23, built with stage 1. Moving the selection must work out both buttons anew.
    EXPECT_FALSE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Sh_PJSRst->isEnabled());

    // Standings of the group level: by position, descending.
    selectLeague(kGrp);
    ASSERT_EQ(dlg->LstVw_GrpIf_GrpLst->topLevelItemCount(), 3);
    // Position 3 stands on top and position 1 at the bottom: clubs 403, 401, 402. By descending
    // score the order would be 402, 401, 403.
    EXPECT_EQ(dlg->LstVw_GrpIf_GrpLst->topLevelItem(0)->text(1), "Club 403");
    EXPECT_EQ(dlg->LstVw_GrpIf_GrpLst->topLevelItem(2)->text(1), "Club 402");
    // The roster belongs to personal leagues, so the button is closed although this level is at
    // stage 2.
    EXPECT_FALSE(dlg->SBtn_Sh_PJSUSList->isEnabled());
}

TEST_F(LeagueMngDialog, Pictures)
{
    selectLeague(kPs);
    const QList<TZrGrpCtRgsInfo> regs = {{0, 31, {401, 402}}, {2, 33, {403}}};
    dlg->dRec_GrpScrRgsList(&regs);
    TKQZRCsmCntUserInfo a;
    a.csmctuser_nick = "Ann";
    a.csmctuser_id = "ann";
    a.csmctuser_score = 9;
    a.csmctuser_seqnum = 1;
    dlg->ntRec_UsLstIf_PsJS("2~0~21~2026-03-01", {a});
    // One pairing is moved so that the picture shows both lists of the page filled.
    dlg->PsPairs.list->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(dlg->PsPairs.down, Qt::LeftButton);
    // Pages 4 and 6 wait for the group league below, since they show group data. The file names
    // count from 1, so page 0 becomes league_mng_1.png.
    for (int page : {0, 1, 2, 3, 5, 7}) {
        dlg->showPage(page);
        if (page == 7)
            dlg->PgCtrl_Other->setCurrentIndex(1);
        // Lets the page lay itself out and paint after the switch, before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("league_mng_%1.png").arg(page + 1)));
    }
    selectLeague(kGrp);
    for (int page : {4, 6}) {
        dlg->showPage(page);
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("league_mng_%1.png").arg(page + 1)));
    }
}

// Every pairing state the tables show reads apart from the others in the shipped texts:
// one that may still be reset never reads like a game under way or a room that is open.
TEST_F(LeagueMngDialog, EachPairingStateReadsApart)
{
    // Maps each text to the state that gave it, so a failure can name both states that read alike.
    QMap<QString, qint32> seen;
    // State 5 is missing here because it is compared apart, after the texts of these six have been
    // collected.
    for (qint32 state : {0, 1, 2, 3, 4, 8}) {
        TKQZRCntUsVsTableInfo e;
        e.usvt_gmstus = state;
        const QString text = e.get_gmStusShowString();
        EXPECT_FALSE(text.isEmpty()) << state;
        EXPECT_FALSE(seen.contains(text))
            << "states " << seen.value(text) << " and " << state << " both read " << text.toStdString();
        seen.insert(text, state);
    }
    // A game over without a winner is not shown as one of those states.
    TKQZRCntUsVsTableInfo over;
    over.usvt_gmstus = 5;
    EXPECT_FALSE(seen.contains(over.get_gmStusShowString())) << over.get_gmStusShowString().toStdString();
}
