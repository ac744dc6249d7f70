// The organiser's console beside a stand-in host: a lost answer gives the panel back
// with a message and the pressed button; setting the injection conditions turns off
// the update button (not the add-funds one); a short purse offers money and leaves
// the add button usable; revoking rooms sends every checked room; the time dialog's
// chess rule. Each page is rendered for a look.
#include "area/custom/CDlgCsmCntManage.h"
#include "area/custom/CDlgCsmCtGmTmOpe.h"
#include "KQAreaDialogKit.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include "contest/KQContestFixtures.h"
#include "support/KQHugeName.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Answers the dialog's questions with fixed values and keeps each recorded request as one short
// line in `sent`, so a case can compare the last line with a literal. No request is ever answered
// from here: after a click the dialog keeps waiting until the case calls `refused`, feeds the
// model and tells the dialog, or lets the reply time run out.
class StandInConsoleHost : public IKQCsmConsoleHost
{
public:
    // `m_lang` is only a reference, so the dictionary passed in must outlive this host.
    explicit StandInConsoleHost(const TKQGOLangDic& lang) : m_lang(lang), rules(QString()) {}
    TKQZRCntAreaModel& csm_Model() override { return model; }
    const TKQZRContestDftRuleObj* csm_Rules() const override { return &rules; }
    const TKQGOLangDic& csm_Lang() const override { return m_lang; }
    QString csm_OwnId() const override { return QStringLiteral("owner"); }
    qint64 csm_Copper() const override { return copper; }
    bool csm_IsContestManager() const override { return false; }
    // Presence follows from the activity value: a negative one means offline, so a user missing
    // from `acts`, who gets 1, counts as online.
    bool csm_IsOnline(const QString& usid) const override { return csm_UserAct(usid) >= 0; }
    qint32 csm_UserAct(const QString& usid) const override { return acts.value(usid, 1); }
    QImage csm_ListIcon(qint32) const override { return QImage(); }
    QMap<QString, qint32> acts; // users not listed wait in the hall
    void csm_ReqFull(const QString& id) override { sent << "full " + id; }
    void csm_StageOpe(const QString& id, qint32 mark) override
    {
        sent << QStringLiteral("stage %1 %2").arg(id).arg(mark);
    }
    void csm_AddFunds(const QString&, qint64 amount, const QString& side) override
    {
        sent << QStringLiteral("funds %1 %2").arg(amount).arg(side);
    }
    // Only the side and the minimum are recorded. A minimum typed as "20,000" for side 2 reads
    // "conditions 2 20000", so the digits arrive without separators.
    void csm_SetConditions(const QString&, const QString& side, qint64 minimum) override
    {
        sent << QStringLiteral("conditions %1 %2").arg(side).arg(minimum);
    }
    void csm_StageNote(const QString&, const QString& note) override { sent << "note " + note; }
    void csm_GameTime(const QString&, qint32 a, qint32 s, qint32 b, qint32 c) override
    {
        sent << QStringLiteral("time %1 %2 %3 %4").arg(a).arg(s).arg(b).arg(c);
    }
    void csm_EndContest(const QString&) override { sent << "end"; }
    void csm_RandomPairing(const QString&) override { sent << "random"; }
    // The mark and the joined ids are kept and the other arguments dropped, so a case can check
    // which games were sent but not the note or flag that went with them.
    void csm_GameOpe(const QString&, qint32 mark, bool, const QString&, const QStringList& ids) override
    {
        sent << QStringLiteral("games %1 %2").arg(mark).arg(ids.join(','));
    }
    void csm_RemoveRegistrants(const QString&, const QStringList& ids) override { sent << "remove " + ids.join(','); }
    // The two side numbers are not recorded; a case that has to check the direction of a move must
    // add them to the line first.
    void csm_MoveRegistrants(const QString&, qint32, qint32, const QStringList& ids) override
    {
        sent << "move " + ids.join(',');
    }
    // The text is trimmed before it is stored, which is why the cases trim the dictionary's words
    // too before comparing them for equality.
    void csm_ShowMessage(const QString& text) override { g_said << text.trimmed(); }
    int csm_Ask(const QString&, const QString&, const QString&, const QString&) override { return 1; }
    void csm_OfferMoney(const QString& text) override { offered << text; }
    // Returns true and leaves both references untouched, so the note and the flag stay as the
    // caller set them.
    bool csm_RoomNote(const QString&, int, QString&, bool&) override { return true; }
    int csm_PairingEditor(const TKQZRContestInfo&, const TKQZRCsmCntClrInfo&, bool) override { return -1; }
    // Keeping the proposed name lets a case prove that a file was asked for, or that none was. The
    // answer is `saveTo`, empty unless the case sets it.
    QString csm_SaveFileName(const QString& proposed, bool) override
    {
        proposedNames << proposed;
        return saveTo;
    }

    const TKQGOLangDic& m_lang;
    TKQZRCntAreaModel model;
    TKQZRContestDftRuleObj rules;
    qint64 copper = 1000000;
    QStringList sent, offered, proposedNames;
    QString saveTo;
};

// Order of use in a case: `SetUp` makes the host, `addContest` fills its model, changes to the
// rules or the record follow, and `open` then builds the dialog from them. What has to be there at
// the first display must be set before `open`.
class CsmConsole : public ::testing::Test
{
protected:
    // Also called by hand in the table-driven cases, to give each row a new host with an empty
    // `sent` list. The dialog of the row before must already be gone by then, because it was built
    // on a reference to the host replaced here.
    void SetUp() override
    {
        kqTakeBoxes();
        host = std::make_unique<StandInConsoleHost>(svc.LANG_DIC());
        // The limits are strings with separators, like the amounts the cases type. 15,000 lies
        // between the first two but is not a multiple of the third, while 20,000 meets all three;
        // the money cases rest on this difference.
        host->rules.csmijt_min_str = "10,000";
        host->rules.csmijt_max_str = "2,000,000,000";
        host->rules.csmijt_unt_str = "10,000";
    }
    // The dialog goes first, while its host and the box runner still exist. A second call finds
    // nothing left to free, so a case may call this itself at the end of each row.
    void TearDown() override
    {
        dlg.reset();
        TKQDlgRpSkinIntface::setBoxRunner(nullptr);
    }
    // The id of the owner's contest of a type (its code in the id gives the type).
    static QString idOf(qint32 type)
    {
        static const QMap<qint32, int> codes = {{11, 51}, {12, 61}, {13, 71}, {14, 81}, {15, 91}, {16, 121}};
        return QStringLiteral("2~0~%1~owner~2026-12-27~20:00~1").arg(codes.value(type, 51));
    }
    // A contest of the owner in stage (registration open when open).
    void addContest(qint32 type, qint32 stage, bool open)
    {
        TKQZRContestInfo b;
        b.set_ContestSeqID(idOf(type));
        b.zrcnt_name = QStringLiteral("Winter match");
        b.zrcnt_nowstage = stage;
        b.zrcnt_stg_Isactive = open;
        b.zrcnt_stginfo = QStringLiteral("Round one on Sunday");
        host->model.rec_NewCsmCtBaseInfo(b);
        TKQZRCsmCntClrInfo r;
        r.zrcsmct_seqid = b.zrcnt_seqid;
        r.zrcsmct_name = b.zrcnt_name;
        r.zrcsmct_cttype = type;
        r.zrcsmct_nowstage = stage;
        r.zrcsmct_stgisactive = open;
        r.zrcsmct_gpnmlist = {"East", "West"};
        r.zrcsmct_owusfund = 250000;
        r.zrcsmct_tmrule.tm_all = 1800;
        r.zrcsmct_tmrule.tm_scnd = 30;
        r.zrcsmct_tmrule.tm_scount = 3;
        // Three registrants a side, a1 to a3 and b1 to b3, entered in turn. Several cases count on
        // this number: the removal list starts from 3 rows, and a rule of 4 a side is not met.
        for (int i = 1; i <= 3; ++i) {
            TKQZRCsmCntUserInfo a = kqRegistrant(QStringLiteral("a%1").arg(i), "1");
            if (i == 1 && !firstNick.isEmpty())
                a.csmctuser_nick = firstNick;
            r.add_OneRgsUsInfo(a, false);
            r.add_OneRgsUsInfo(kqRegistrant(QStringLiteral("b%1").arg(i), "2"), false);
        }
        // Only stage 3 gets pairings. The four states give one ready game (1), two with a room (3)
        // and one in play (4), in that order, so the cases can tell which rows may be checked and
        // which are sent.
        if (stage == 3) {
            const qint32 states[] = {1, 3, 3, 4};
            for (int i = 0; i < 4; ++i) {
                TKQZRCntUsVsTableInfo e;
                // Game numbers run one ahead of the player numbers: the game of Player A1 ends in
                // "~g~2". The players start at 0, so a0 and b0 have a game without being among the
                // registrants.
                e.usvt_gmid = QStringLiteral("%1~g~%2").arg(b.zrcnt_seqid).arg(i + 1);
                e.usvt_ctrnd = 1;
                e.usvt_usid_1 = QStringLiteral("a%1").arg(i);
                e.usvt_usnick_1 = QStringLiteral("Player A%1").arg(i);
                e.usvt_usid_2 = QStringLiteral("b%1").arg(i);
                e.usvt_usnick_2 = QStringLiteral("Player B%1").arg(i);
                e.usvt_gmstus = states[i];
                r.zrcsmct_nowvtlist << e;
            }
        }
        // The current pairings come with their own message, not with the record.
        host->model.rec_OneCsmCntClrInfo(r)->zrcsmct_nowvtlist = r.zrcsmct_nowvtlist;
    }
    // Waits for the selected contest's record rather than for the window, since the cases read the
    // selection straight afterwards. It needs a contest with a record in the model; the cases
    // without one build the dialog themselves. A failed wait leaves only this function, as
    // ASSERT_TRUE returns from the function it stands in.
    void open()
    {
        dlg = std::make_unique<TDlgCsmCntManage>(*host);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->get_NowSelCntCsmObj() != nullptr; }, 2000));
    }
    void shot(const char* name)
    {
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_%1.png").arg(QLatin1String(name))));
    }

    // Members are destroyed in reverse order, so the declaration order matters: the dialog goes
    // before the host it refers to, and the host before the services whose dictionary it refers
    // to.
    TKQAreaDialogServices svc;
    std::unique_ptr<StandInConsoleHost> host;
    std::unique_ptr<TDlgCsmCntManage> dlg;
    // Read by `addContest`, so it must be set before that call; it goes to a1 only.
    QString firstNick; // the first registrant's nickname, when a case gives one
};

} // namespace

TEST_F(CsmConsole, WithoutOwnContestsOnlyTheStatusLine)
{
    // Built directly instead of through `open`, which would wait in vain for a selected record
    // here.
    dlg = std::make_unique<TDlgCsmCntManage>(*host);
    dlg->show();
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), svc.LANG_DIC().ZRCSMCT_SEFNOANYCSM);
    EXPECT_FALSE(dlg->PgCtrl_Pages->isVisible());
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
}

// Qt shows a tooltip as rich text when it looks like markup, so a name put in as it stands could
// be read as tags. The escaped "&lt;img" has to be there as well, which proves that the name is
// still shown and not just dropped.
TEST_F(CsmConsole, AContestNamedInMarkupShowsItsNameAsTextInTheTooltip)
{
    TKQZRContestInfo b;
    b.set_ContestSeqID(QStringLiteral("2~0~51~owner~d~t~1"));
    b.zrcnt_name = QStringLiteral("<img src=\"/dev/zero\">Cup");
    host->model.rec_NewCsmCtBaseInfo(b);
    dlg = std::make_unique<TDlgCsmCntManage>(*host);
    dlg->show();
    ASSERT_GT(dlg->LstVw_SfCmc->topLevelItemCount(), 0);
    const QString tip = dlg->LstVw_SfCmc->topLevelItem(0)->toolTip(2);
    EXPECT_FALSE(tip.contains(QStringLiteral("<img"))) << tip.toStdString(); // no picture is loaded
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img"))) << tip.toStdString();
}

// Only the base infos are in the model, so the dialog has to ask for both records, one "full"
// request each, and the panel must stay off after the first of them arrives.
TEST_F(CsmConsole, TwoMissingRecordsKeepItWaitingUntilBothHaveCome)
{
    TKQZRContestInfo b1, b2;
    b1.set_ContestSeqID(QStringLiteral("2~0~51~owner~d~t~1"));
    b2.set_ContestSeqID(QStringLiteral("2~1~61~owner~d~t~2"));
    b1.zrcnt_nowstage = b2.zrcnt_nowstage = 2;
    host->model.rec_NewCsmCtBaseInfo(b1);
    host->model.rec_NewCsmCtBaseInfo(b2);
    dlg = std::make_unique<TDlgCsmCntManage>(*host);
    dlg->show();
    EXPECT_EQ(host->sent.size(), 2) << host->sent.join('|').toStdString();
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    // The record enters the model before the dialog hears of it, because the dialog is told only
    // the id and has to look the record up.
    auto arrive = [&](const TKQZRContestInfo& b, qint32 type) {
        TKQZRCsmCntClrInfo r;
        r.zrcsmct_seqid = b.zrcnt_seqid;
        r.zrcsmct_cttype = type;
        r.zrcsmct_nowstage = 2;
        host->model.rec_OneCsmCntClrInfo(r);
        dlg->rec_OneCsmCntClrInfo(b.zrcnt_seqid);
    };
    // The second contest's record comes first on purpose. A dialog that simply selected the latest
    // arrival would then be caught whichever contest heads the list, as the expected id is taken
    // from row 0.
    arrive(b2, 12);
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    arrive(b1, 11);
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    // The row keeps its contest id in column 0 under UserRole + 1; reading it there spares the
    // case any assumption about the order of the rows.
    const QString first = dlg->LstVw_SfCmc->topLevelItem(0)->data(0, Qt::UserRole + 1).toString();
    ASSERT_NE(dlg->get_NowSelCntObj(), nullptr);
    EXPECT_EQ(dlg->get_NowSelCntObj()->zrcnt_seqid, first) << "the first row, not the last to arrive";
    // Removing the selected contest selects the first one left.
    const QString other = first == b1.zrcnt_seqid ? b2.zrcnt_seqid : b1.zrcnt_seqid;
    dlg->dRec_OneCntDel(first);
    ASSERT_NE(dlg->get_NowSelCntObj(), nullptr);
    EXPECT_EQ(dlg->get_NowSelCntObj()->zrcnt_seqid, other);
}

TEST_F(CsmConsole, ALostAnswerGivesThePanelAndTheButtonBack)
{
    addContest(11, 2, true);
    open();
    // Set before the click, so that the wait begun by the click uses 50 ms. The host never
    // answers, so only this limit can bring the panel back within the 2000 ms allowed below.
    dlg->setReplyTimeout(50);
    QTest::mouseClick(dlg->SBtn_BsMng_RgsStop, Qt::LeftButton);
    ASSERT_EQ(host->sent.last(), "stage " + dlg->get_NowSelCntObj()->zrcnt_seqid + " 2");
    EXPECT_FALSE(dlg->Pnl_Content->isEnabled());
    EXPECT_FALSE(dlg->SBtn_BsMng_RgsStop->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->Pnl_Content->isEnabled(); }, 2000));
    EXPECT_TRUE(dlg->SBtn_BsMng_RgsStop->isEnabled());
    EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), svc.LANG_DIC().ZRCSMCT_MSG_NOREPLY);
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().ZRCSMCT_MSG_NOREPLY.trimmed());
}

TEST_F(CsmConsole, MoneyButtonsComeBack)
{
    addContest(12, 2, true);
    open();
    // Brings the money page to the front, where the permission box, the conditions and the add
    // button are used.
    dlg->sel_LftToolBtn(2);
    // Setting the conditions turns off the update button while it waits.
    dlg->CkBx_BsMng_PmtIjtMny->click();
    // Ticking the permission is what makes the update button usable, so this must hold before the
    // click below can send anything.
    ASSERT_TRUE(dlg->SBtn_BsMng_IjtDoUpd->isEnabled());
    dlg->Edt_BsMng_IJtMnyMin->setText("20,000");
    dlg->Cbx_BsMng_AsgWin->setCurrentIndex(1);
    shot("conditions");
    QTest::mouseClick(dlg->SBtn_BsMng_IjtDoUpd, Qt::LeftButton);
    EXPECT_EQ(host->sent.last(), "conditions 2 20000");
    // While a request waits the whole panel is off, and `isEnabled` would be false for every
    // button in it. `isEnabledTo` leaves the panel's own state out and shows which button was
    // turned off itself.
    EXPECT_FALSE(dlg->SBtn_BsMng_IjtDoUpd->isEnabledTo(dlg->Pnl_Content));
    EXPECT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabledTo(dlg->Pnl_Content)) << "the add button is not the one waiting";
    // Stands for the refusal that ends the wait; the pressed button and the panel both have to
    // return.
    dlg->refused(17009);
    EXPECT_TRUE(dlg->SBtn_BsMng_IjtDoUpd->isEnabled()) << "a refusal gives the button back";
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());

    // A wrong amount can be typed again; a short purse offers money and leaves the
    // add button off until the contest is shown again.
    dlg->Edt_BsMng_Addivt->setText("15,000");
    QTest::mouseClick(dlg->SBtn_BsMng_Addivt, Qt::LeftButton);
    EXPECT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabled());
    // Less than the 20,000 typed next, so the amount passes the limits and only the purse stops
    // it. The last request must then still be the conditions one from above.
    host->copper = 5000;
    dlg->Edt_BsMng_Addivt->setText("20,000");
    QTest::mouseClick(dlg->SBtn_BsMng_Addivt, Qt::LeftButton);
    EXPECT_EQ(host->offered.size(), 1);
    EXPECT_FALSE(dlg->SBtn_BsMng_Addivt->isEnabled());
    EXPECT_NE(host->sent.last().left(5), "funds");
    host->copper = 1000000;
    // Showing the contest again turns the add button on; the larger purse alone would not. The
    // page is chosen again before the button is used.
    dlg->doRefresh_SelCnt();
    dlg->sel_LftToolBtn(2);
    ASSERT_TRUE(dlg->SBtn_BsMng_Addivt->isEnabled());
    dlg->Edt_BsMng_Addivt->setText("20,000");
    QTest::mouseClick(dlg->SBtn_BsMng_Addivt, Qt::LeftButton);
    // The side is "0" although the conditions named side 2 before: the host never answered that
    // request, so the record still has no backed side.
    EXPECT_EQ(host->sent.last(), "funds 20000 0");
}

// The side the money backs goes as the contest keeps it: a team number, or for a
// multi-round contest the champion's nickname (never turned into a number). A
// multi-round contest offers no permission for other users' money while it registers.
TEST_F(CsmConsole, FundsAndConditionsSendTheBackedSideAsText)
{
    // The funds line takes its side from the record, the conditions line from the combo box. In
    // "team two" entry 1 gives side 2, in "no team" entry 2 gives side 0.
    struct Case
    {
        const char* what;
        qint32 type;
        const char* backed;             // the owner's backed side in the record
        int combo;                      // the conditions' combo entry chosen
        const char *funds, *conditions; // conditions: none when the permission is not offered
    } cases[] = {
        {"team two", 12, "2", 1, "funds 20000 2", "conditions 2 20000"},
        {"no team", 12, "0", 2, "funds 20000 0", "conditions 0 20000"},
        {"a champion", 15, "Aiko", 0, "funds 20000 Aiko", nullptr},
        {"no champion", 15, "0", 0, "funds 20000 0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        addContest(c.type, 2, true);
        // Points at the model's own record, so the change below is made in place and must come
        // before `open`.
        TKQZRCsmCntClrInfo* r = host->model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(idOf(c.type));
        ASSERT_NE(r, nullptr);
        r->zrcsmct_owasgwin = QString::fromLatin1(c.backed);
        open();
        dlg->sel_LftToolBtn(2);
        dlg->Edt_BsMng_Addivt->setText("20,000");
        QTest::mouseClick(dlg->SBtn_BsMng_Addivt, Qt::LeftButton);
        EXPECT_EQ(host->sent.last(), c.funds);
        // Ends the wait of the funds request. Without it the panel would still be off, and
        // `click()` on a disabled check box does nothing.
        dlg->refused(17009);
        // `isVisible` is true only if all parents are shown too, so this depends on the dialog
        // being open at the money page.
        EXPECT_EQ(dlg->CkBx_BsMng_PmtIjtMny->isVisible(), c.conditions != nullptr);
        EXPECT_EQ(dlg->Lbl_BsMng_PmtIjtMny->isVisible(), c.conditions != nullptr);
        if (c.conditions) {
            dlg->CkBx_BsMng_PmtIjtMny->click();
            dlg->Edt_BsMng_IJtMnyMin->setText("20,000");
            dlg->Cbx_BsMng_AsgWin->setCurrentIndex(c.combo);
            QTest::mouseClick(dlg->SBtn_BsMng_IjtDoUpd, Qt::LeftButton);
            EXPECT_EQ(host->sent.last(), c.conditions);
        }
        dlg.reset();
    }
}

// A registering contest's first page says what its start still needs, in the words of
// the refusal the start would give; enough registrants: nothing.
TEST_F(CsmConsole, TheFirstPageSaysWhatTheStartNeeds)
{
    struct Case
    {
        const char* what;
        qint32 perSide; // the rules' least registrants a side (the fixture has 3)
        bool said;
    } cases[] = {
        {"four a side needed", 4, true},
        {"three a side are enough", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host->rules.csmus_pdb_min = c.perSide;
        addContest(12, 2, false);
        open();
        dlg->sel_LftToolBtn(1);
        QString needs;
        const bool enough = dlg->get_NowSelCntCsmObj()->chk_RgsUsList(host->rules, needs);
        EXPECT_EQ(enough, !c.said);
        EXPECT_EQ(dlg->Lbl_SfNoOwnCsmCt->text(), c.said ? needs : QString());
        if (c.said) {
            EXPECT_FALSE(needs.isEmpty());
            shot("start_needs");
            // The start gives the same words.
            g_said.clear();
            // `value(0)` gives an empty string when nothing was said, so a silent start fails the
            // comparison below instead of reading past the end of the list.
            QTest::mouseClick(dlg->SBtn_BsMng_CtStart, Qt::LeftButton);
            EXPECT_EQ(g_said.value(0), needs.trimmed());
        }
        dlg.reset();
    }
}

// The reward page shows the sheet of the contest's type: the places' amounts, the rounds
// of a two-side cup as rounds, the group or game captions of a group cup, the team
// places a relay has, the stages with both amounts; the forfeit notice by the table's
// flag, in the words of the game.
TEST_F(CsmConsole, TheRewardSheetOfEachType)
{
    const TKQGOLangDic& l = svc.LANG_DIC();
    // The rows are given out of order where order matters: multi-round places 0, 2, 1 must appear
    // as 1, 2 and then 0 under the caption for the others. In the two-side cup negative places
    // stand for rounds: -2 with 8000 is shown as "2|8,000", after the places.
    struct Case
    {
        const char* what;
        qint32 type, teams;
        bool toGroups, forfeit;
        QList<QList<qint32>> rows; // place, copper, second amount
        QStringList shown;         // the sheet's amounts or list rows ("a|b|c")
    } cases[] = {
        {"series", 11, 2, false, true, {{1, 20000, 0}, {2, 10000, 0}}, {"20,000", "10,000"}},
        {"two-side cup",
         12,
         2,
         false,
         false,
         {{1, 30000, 0}, {2, 20000, 0}, {-2, 8000, 0}, {-1, 5000, 0}},
         {l.ZRCSMCT_CAP_RW_1 + "|30,000", l.ZRCSMCT_CAP_RW_2 + "|20,000", "2|8,000", "1|5,000"}},
        {"group cup, to the groups", 13, 2, true, false, {{1, 40000, 0}, {2, 10000, 0}}, {"40,000", "10,000"}},
        {"group cup, by games", 13, 2, false, true, {{1, 4000, 0}}, {"4,000", "0"}},
        {"relay of three teams",
         14,
         3,
         false,
         false,
         {{1, 30000, 0}, {2, 20000, 0}, {3, 10000, 0}},
         {"30,000", "20,000", "10,000"}},
        {"multi-round",
         15,
         0,
         false,
         true,
         {{0, 1000, 0}, {2, 5000, 0}, {1, 9000, 0}},
         {"1|9,000", "2|5,000", l.ZRCSMCT_CAP_OTH + "|1,000"}},
        {"staged", 16, 0, false, false, {{2, 3000, 20}, {1, 5000, 40}}, {"1|5,000|40", "2|3,000|20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        addContest(c.type, 2, true);
        TKQZRCsmCntClrInfo* r = host->model.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(idOf(c.type));
        ASSERT_NE(r, nullptr);
        r->zrcsmct_setcount = c.teams;
        r->zrcsmct_rwdmng.Is_RwdToGrpAll = c.toGroups;
        r->zrcsmct_rwdmng.Is_RwdRulVad = c.forfeit;
        for (const QList<qint32>& w : c.rows)
            r->zrcsmct_rwdmng.rwd_list << TKQZRCsmCntRwdInfo{w[0], w[1], w[2]};
        open();
        dlg->sel_LftToolBtn(2);
        // Types and sheets are tied by position and by name: type 14 is page index 3 and the sheet
        // "TbSht_RwdIf_4". Moving a page breaks the first, renaming it the second.
        ASSERT_EQ(dlg->PgCtrl_RwdIf->currentIndex(), c.type - 11);
        QWidget* sheet = dlg->PgCtrl_RwdIf->currentWidget();
        EXPECT_EQ(sheet->objectName(), QStringLiteral("TbSht_RwdIf_%1").arg(c.type - 10));
        QStringList shown;
        // The sheets of types 12, 15 and 16 hold a list, read from column 1 on and joined with
        // bars; the others hold edit fields. Fields hidden on the sheet are left out, so the relay
        // must show exactly as many amounts as it has teams.
        if (QTreeWidget* v = sheet->findChild<QTreeWidget*>()) {
            for (int i = 0; i < v->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int k = 1; k < v->columnCount(); ++k)
                    cells << v->topLevelItem(i)->text(k);
                shown << cells.join('|');
            }
        } else {
            for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
                if (e->isVisibleTo(sheet))
                    shown << e->text();
        }
        EXPECT_EQ(shown, c.shown) << shown.join(", ").toStdString();
        if (c.type == 13) {
            EXPECT_EQ(dlg->Lab_Gdb_RwdIsGp->text(), c.toGroups ? l.ZRCSMCT_CAP_RWGRP : l.ZRCSMCT_CAP_RWSGM);
        }
        // The notice is found by the end of its object name, as each of these sheets has its own
        // label. The staged contest, type 16, is left out of the check.
        if (c.type <= 15) {
            QLabel* notice = nullptr;
            for (QLabel* k : sheet->findChildren<QLabel*>())
                if (k->objectName().endsWith(QLatin1String("_RwdFbd")))
                    notice = k;
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->isVisibleTo(sheet), c.forfeit);
            EXPECT_EQ(notice->text(), c.type == 11 ? l.ZRCSMCT_RWDFBD_PIT : l.ZRCSMCT_RWDFBD_GO);
        }
        shot(qPrintable(QStringLiteral("rewards_%1").arg(c.type)));
        dlg.reset();
    }
}

// The registrant page: rows move only while registration is stopped, a double-click
// moves like the arrow, a change of side drops the pending removals, and the cancel
// button sends the ids of the removal list.
TEST_F(CsmConsole, RegistrantsAreRemovedOnlyWhileRegistrationIsStopped)
{
    // Worked example: "rrs" moves two rows out, leaving 1 and 2, then goes to the other side and
    // back, which must give 3 and 0 again with the cancel button off.
    struct Case
    {
        const char* what;
        bool open;
        const char* script; // r: select the first row and ">>", l: same and "<<", d: double-click it, s: other side
        int left, right;    // rows of the registrant and the removal list afterwards
        bool cancel;        // cancel button enabled
    } cases[] = {
        {"registration open: nothing moves", true, "rrd", 3, 0, false},
        {"two out", false, "rr", 1, 2, true},
        {"double-click moves too", false, "d", 2, 1, true},
        {"out and back", false, "rlrl", 3, 0, false},
        {"a change of side drops them", false, "rrs", 3, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        addContest(12, 2, c.open);
        open();
        dlg->sel_LftToolBtn(3);
        QTreeWidget* ori = dlg->LstVw_RgsMng_OriUsLst;
        QTreeWidget* rmv = dlg->LstVw_RgsMng_RmvUsLst;
        ASSERT_EQ(ori->topLevelItemCount(), 3) << c.what;
        for (const char* k = c.script; *k; ++k) {
            QTreeWidget* from = *k == 'l' ? rmv : ori;
            // Setting the index in code does not send `activated`, which Qt keeps for a choice
            // made by the user, so the signal is sent by hand. Going there and back leaves the
            // first side showing, whose rows can be counted again.
            if (*k == 's') {
                dlg->Cbx_RgsMng_RmUsLst->setCurrentIndex(1);
                emit dlg->Cbx_RgsMng_RmUsLst->activated(1);
                dlg->Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
                emit dlg->Cbx_RgsMng_RmUsLst->activated(0);
                continue;
            }
            if (from->topLevelItemCount() == 0)
                continue;
            from->setCurrentItem(from->topLevelItem(0));
            if (*k == 'd') {
                // Sent directly, so that the move is tested without the arrow. With registration
                // open the arrows are off, and this is the step that shows the double-click obeys
                // the same rule.
                emit from->itemDoubleClicked(from->topLevelItem(0), 0);
                continue;
            }
            QToolButton* arrow = from == ori ? dlg->SBtn_RgsMng_TnRgt : dlg->SBtn_RgsMng_TnLft;
            EXPECT_EQ(arrow->isEnabled(), !c.open) << c.what;
            arrow->click();
        }
        EXPECT_EQ(ori->topLevelItemCount(), c.left) << c.what;
        EXPECT_EQ(rmv->topLevelItemCount(), c.right) << c.what;
        EXPECT_EQ(dlg->SBtn_RgsMng_RmUs->isEnabled(), c.cancel) << c.what;
        // The total stays 3 whatever was moved: rows in the removal list are only pending until
        // the request is granted.
        EXPECT_EQ(dlg->Lbl_UsTotal->text(), svc.LANG_DIC().CAP_BETTOTAL + QStringLiteral(" : 3")) << c.what;
        if (c.cancel) {
            // The ids are read from column 1 before the click, in list order, which is the order
            // the request has to keep.
            QStringList ids;
            for (int i = 0; i < rmv->topLevelItemCount(); ++i)
                ids << rmv->topLevelItem(i)->text(1);
            QTest::mouseClick(dlg->SBtn_RgsMng_RmUs, Qt::LeftButton);
            EXPECT_EQ(host->sent.last(), "remove " + ids.join(',')) << c.what;
            EXPECT_FALSE(dlg->Pnl_Content->isEnabled()) << c.what;
            dlg->refused(17012);
            EXPECT_TRUE(dlg->Pnl_Content->isEnabled()) << c.what;
        }
        // Takes the box runner away as well, so the next row depends on its own `SetUp` call to
        // put it back.
        TearDown();
    }
}

TEST_F(CsmConsole, AnEmptyListIsNotExported)
{
    addContest(12, 3, false);
    open();
    // Stage 3 fills lists with scores and pairings, so they are emptied by hand; the buttons
    // themselves stay enabled.
    for (QTreeWidget* l : {dlg->LstVw_UsScr, dlg->LstVw_VtbIf_OpeRst, dlg->LstVw_VtbIf_His})
        l->clear();
    for (const char* target : {"SBtn_DtOut_UsScr", "SBtn_DtOut_NowVtb", "SBtn_DtOut_HisVtb"}) {
        for (const char* format : {"MnuDt_ToTxt", "MnuDt_ToXls"}) {
            g_said.clear();
            QToolButton* out = dlg->findChild<QToolButton*>(QLatin1String(target));
            ASSERT_TRUE(out && out->isEnabledTo(dlg.get())) << target;
            // The three buttons share one menu, so the button has to be clicked before the entry
            // is triggered, to settle which list is meant.
            out->click();
            dlg->PMnu_DtOut->hide();
            QAction* pick = dlg->PMnu_DtOut->findChild<QAction*>(QLatin1String(format));
            ASSERT_NE(pick, nullptr);
            if (!pick->isEnabled())
                continue; // no spreadsheet writer on this machine: the entry is not offered
            pick->trigger();
            ASSERT_EQ(g_said.size(), 1) << target << format;
            EXPECT_EQ(g_said[0], svc.LANG_DIC().DTT_MSG_NODTT.trimmed()) << target << format;
        }
    }
    EXPECT_TRUE(host->proposedNames.isEmpty()) << "no file is asked for";
}

TEST_F(CsmConsole, RevokingSendsEveryCheckedRoom)
{
    addContest(12, 3, false);
    open();
    EXPECT_EQ(dlg->page(), 5) << "no new pairing can be made: the game page";
    QTreeWidget* games = dlg->LstVw_GmMng_VtbLst;
    ASSERT_EQ(games->topLevelItemCount(), 4);
    dlg->ChkBx_GmVtSelAll->click();
    int checked = 0;
    for (int i = 0; i < games->topLevelItemCount(); ++i)
        checked += games->topLevelItem(i)->checkState(0) == Qt::Checked;
    // States 1, 3 and 3 take the check mark, state 4 does not.
    EXPECT_EQ(checked, 3) << "the game in play cannot be checked";
    shot("games");
    QTest::mouseClick(dlg->SBtn_GmMng_RvkGmRm, Qt::LeftButton);
    const QString id = dlg->get_NowSelCntObj()->zrcnt_seqid;
    // Three games are checked but only two are sent: game 1 has no room yet and is passed over,
    // while the two rooms after it must still be included.
    EXPECT_EQ(host->sent.last(), QStringLiteral("games 5 %1~g~2,%1~g~3").arg(id))
        << "the waiting game checked before them hides no room";
}

// The game list: a click on a row toggles its check mark, a click on the box toggles it
// once, a game in play stays unchecked; the players are drawn by presence and play and
// the state by the game's status.
TEST_F(CsmConsole, GameRowsToggleAndShowWhoIsWhere)
{
    host->acts.insert(QStringLiteral("a1"), -1); // side A of the room's game is away
    host->acts.insert(QStringLiteral("b2"), 3);  // side B of the other room's game plays elsewhere
    addContest(12, 3, false);
    open();
    QTreeWidget* games = dlg->LstVw_GmMng_VtbLst;
    ASSERT_EQ(games->topLevelItemCount(), 4);
    // Finds a row by the name in the side A column, so the case does not depend on sorting; it
    // returns null when the name is not there, hence the assertions after its use.
    const auto rowOf = [&](const char* sideA) -> QTreeWidgetItem* {
        for (int i = 0; i < games->topLevelItemCount(); ++i)
            if (games->topLevelItem(i)->text(2) == QLatin1String(sideA))
                return games->topLevelItem(i);
        return nullptr;
    };
    // Clicks the middle of a cell in viewport coordinates. The section position ignores scrolling,
    // so the list must not be scrolled sideways.
    const auto click = [&](QTreeWidgetItem* it, int column) {
        const QRect row = games->visualItemRect(it);
        const int x = games->header()->sectionPosition(column) + games->header()->sectionSize(column) / 2;
        QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    };
    QTreeWidgetItem* ready = rowOf("Player A0");
    QTreeWidgetItem* playing = rowOf("Player A3");
    ASSERT_TRUE(ready && playing);
    click(ready, 2);
    EXPECT_EQ(ready->checkState(0), Qt::Checked);
    // A second click in another column takes the mark away again, which also leaves the row
    // unchecked for the click on the box below.
    click(ready, 4);
    EXPECT_EQ(ready->checkState(0), Qt::Unchecked);
    click(playing, 2);
    EXPECT_EQ(playing->checkState(0), Qt::Unchecked) << "a game in play is never checked";
    // The box itself: one click, one change.
    QStyleOptionViewItem opt;
    // Asks the style where it draws the check box, so the click lands on it under any style. If
    // the view and the row click both toggled it, the two changes would cancel out and the row
    // would stay unchecked.
    opt.initFrom(games->viewport());
    opt.rect = games->visualItemRect(ready);
    opt.rect.setWidth(games->header()->sectionSize(0));
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = games->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, games);
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(ready->checkState(0), Qt::Checked);
    shot("game_colours");

    const QColor sky(0x87, 0xce, 0xeb), red(Qt::red), green(0x00, 0x80, 0x00), blueish(Qt::blue);
    QTreeWidgetItem* away = rowOf("Player A1");
    QTreeWidgetItem* elsewhere = rowOf("Player A2");
    ASSERT_TRUE(away && elsewhere);
    // Activity -1 colours only the player's own cell, here side A of the second game. The state
    // column of the same row keeps the colour of a game with a room.
    EXPECT_EQ(away->foreground(2).color(), sky);
    EXPECT_EQ(away->foreground(4).color(), green) << "a room";
    EXPECT_EQ(elsewhere->foreground(3).color(), red);
    EXPECT_TRUE(elsewhere->font(3).bold());
    EXPECT_FALSE(elsewhere->font(2).bold());
    EXPECT_EQ(playing->foreground(4).color(), red) << "in play";
    EXPECT_NE(ready->foreground(4).color(), blueish) << "ready (1) has no colour of its own";
}

TEST_F(CsmConsole, AFailedExportSaysWhy)
{
    addContest(12, 3, false);
    open();
    dlg->sel_LftToolBtn(6);
    ASSERT_GT(dlg->LstVw_UsScr->topLevelItemCount(), 0);
    // The folder does not exist, so opening the file fails and the dialog has to report both the
    // path and the reason.
    host->saveTo = QStringLiteral("/nonexistent-folder-of-the-test/scores.txt");
    QTest::mouseClick(dlg->SBtn_DtOut_UsScr, Qt::LeftButton);
    QAction* txt = dlg->PMnu_DtOut->findChild<QAction*>(QStringLiteral("MnuDt_ToTxt"));
    ASSERT_NE(txt, nullptr);
    dlg->PMnu_DtOut->hide();
    txt->trigger();
    ASSERT_EQ(host->proposedNames.size(), 1);
    EXPECT_TRUE(host->proposedNames[0].endsWith(svc.LANG_DIC().ZRCSMCT_MNG_USSC));
    ASSERT_FALSE(g_said.isEmpty());
    EXPECT_TRUE(g_said.last().contains(host->saveTo)) << g_said.last().toStdString();
    EXPECT_TRUE(g_said.last().contains(svc.LANG_DIC().DTT_MSG_TXTWRT.trimmed())) << "and why";
}

// The local `dlg` hides the fixture's member of the same name; no host or contest is needed here.
TEST_F(CsmConsole, TheTimeDialogKeepsTheChessRule)
{
    TDlgCsmCtGmTmOpe dlg(svc.LANG_DIC());
    dlg.ini_GmTmRule(1, 900, 180, 10, 0);
    dlg.show();
    // Entry 6 stands for the 180 s passed in above.
    EXPECT_EQ(dlg.Cbx_TmSnd->currentIndex(), 6);
    EXPECT_FALSE(dlg.Lbl_OriTmAll->text().isEmpty());
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("csm_time_dialog.png")));
    // 1800 s is more than the main time of 900 s, so the choice is refused with one message and
    // both the seconds and the count go back to entry 0. The signal is sent by hand because
    // setting the index does not send it.
    dlg.Cbx_TmSnd->setCurrentIndex(10); // 1800 s over 900 s
    emit dlg.Cbx_TmSnd->activated(10);
    EXPECT_EQ(g_said.size(), 1);
    EXPECT_EQ(dlg.Cbx_TmSnd->currentIndex(), 0);
    EXPECT_EQ(dlg.Cbx_TmSct->currentIndex(), 0);
    dlg.Cbx_TmAll->setCurrentIndex(0);
    dlg.Cbx_TmSnd->setCurrentIndex(4);
    // A count is chosen on purpose, to show that the result is still 0 after OK.
    dlg.Cbx_TmSct->setCurrentIndex(4);
    QTest::mouseClick(dlg.Btn_Ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.gm_oritmall, 60);
    EXPECT_EQ(dlg.gm_oritmstp, 60);
    EXPECT_EQ(dlg.gm_oritmsnd, 60);
    EXPECT_EQ(dlg.gm_oritmsct, 0) << "chess keeps the count";
}

// A registrant's nickname of 1 MiB is cut with the mark in the registrant and score lists.
TEST_F(CsmConsole, AHugeNicknameIsCutInTheRegistrantAndScoreLists)
{
    firstNick = KQHugeName();
    addContest(12, 3, false);
    open();
    struct Page
    {
        int button;
        QTreeWidget* list;
        int column;
    };
    // The lists are taken from the dialog only after `open`, since before it there is no dialog to
    // point into.
    for (const Page& p : {Page{3, dlg->LstVw_RgsMng_OriUsLst, 0}, Page{6, dlg->LstVw_UsScr, 0}}) {
        dlg->sel_LftToolBtn(p.button);
        bool found = false;
        for (int i = 0; i < p.list->topLevelItemCount(); ++i) {
            const QString cell = p.list->topLevelItem(i)->text(p.column);
            // Shorter than 1 MiB alone would also hold if a1 were not listed at all, so one cell
            // must carry the cut mark as well.
            EXPECT_LT(cell.size(), 1 << 20) << "page " << p.button;
            found = found || KQShownCut(cell);
        }
        EXPECT_TRUE(found) << "page " << p.button;
    }
}
