// The contest area page headless: its tabs, its lists filled from the contest model,
// the double-click of a game and of a custom contest, and pictures of it.
#include "area/CDlgGrpCtRgsNt.h"
#include "area/CFmZRArea.h"
#include "lobby/CKQWebMsgUtil.h"
#include "KQAreaDialogKit.h"
#include "KQAreaPageKit.h"
#include "area/CKQZRGrpRgsNotice.h"
#include "area/CKQZRAreaLayout.h"
#include "area/CKQZRAreaMoney.h"
#include "area/CKQZRScoreButtons.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQBuildPacks.h"
#include "support/KQWait.h"
#include "controls/CKQControlsHost.h"

#include <QHeaderView>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

void fill(TKQZRCntAreaModel& m)
{
    TKQZRContestInfo ps;
    ps.set_ContestSeqID(QStringLiteral("2~0~5~12~d~t"));
    m.ZRCnt_Mng.add_NewContestGame(ps, {game("2~0~5~12~d~t", "3~0~5~12~d~x~1~1", 21, "Ann", "Bob"),
                                        game("2~0~5~12~d~t", "3~0~5~12~d~x~1~2", 22, "Cy", "Dee")});
    TKQZRContestInfo cc;
    cc.set_ContestSeqID(QStringLiteral("2~1~5~12~d~t"));
    m.ZRCnt_Mng.add_NewContestGame(cc, {game("2~1~5~12~d~t", "3~1~5~12~d~x~1~1", 31, "Eve", "Fay")});
    m.ZRCnt_Mng.add_NewCsmCtBaseInfo(custom("2~0~61~u7~d~t", "Gil", "u7", "Spring cup", 1));
    m.ZRCnt_Mng.add_NewCsmCtBaseInfo(custom("2~0~62~me~d~t", "Me", "test_mainid", "Own cup", 2));
    TZrCtRgsStsInfo r;
    r.rgs_id = 3;
    r.rgs_nowct = 2;
    r.rgs_rstct = 8;
    m.rec_RgsStcInfo(QList<TZrCtRgsStsInfo>{r});
}

} // namespace

TEST(AreaPage, TabsListsAndDoubleClicks)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaControls controls;
    TAreaHost host;
    TFmZRArea page(host);
    page.resize(1066, 748);
    page.show();

    // The first tab is pressed and its sheet shown; the sheets show no tabs of their own.
    auto* pages = page.findChild<QTabWidget*>("PgCtrl_ZrGmInfoList");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentIndex(), TKQZRAreaLayout::shCsm);
    auto* first = page.findChild<TKQImgGdiBitBtn*>("SBtn_CsmCt_1");
    auto* games = page.findChild<TKQImgGdiBitBtn*>("SBtn_CtGmAll_2");
    ASSERT_TRUE(first && games);
    EXPECT_TRUE(first->Down());
    EXPECT_LT(first->y(), games->y());
    QTest::mouseClick(games, Qt::LeftButton);
    EXPECT_EQ(pages->currentIndex(), TKQZRAreaLayout::shAllGames);
    EXPECT_TRUE(games->Down());
    EXPECT_FALSE(first->Down());

    // The model's contents reach the lists after a change.
    fill(host.model);
    page.modelChanged();
    KQ_WAIT_EQ(page.list(TKQZRAreaLayout::shAllGames)->topLevelItemCount(), 3, 5000);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shGo)->topLevelItemCount(), 2);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shCC)->topLevelItemCount(), 1);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shIC)->topLevelItemCount(), 0);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shRgs)->topLevelItemCount(), 1);
    QTreeWidget* csm = page.list(TKQZRAreaLayout::shCsm);
    ASSERT_EQ(csm->topLevelItemCount(), 2);
    EXPECT_EQ(csm->topLevelItem(0)->text(5), "Own cup"); // the own contest comes first
    EXPECT_TRUE(csm->topLevelItem(0)->font(3).bold());

    // A refreshed game keeps its row; a removed one loses it.
    QTreeWidget* all = page.list(TKQZRAreaLayout::shAllGames);
    QTreeWidgetItem* second = all->topLevelItem(1);
    host.model.ZRCnt_Mng.upd_OneGmInfo(second->data(0, Qt::UserRole + 1).toString(), 5, 1, "B+R");
    host.model.ZRCnt_Mng.del_OneGmInfo(all->topLevelItem(0)->data(0, Qt::UserRole + 1).toString());
    page.refresh_Lists();
    ASSERT_EQ(all->topLevelItemCount(), 2);
    EXPECT_EQ(all->topLevelItem(0), second);

    // Double-clicking a game enters its room; a custom contest asks for its record.
    QApplication::processEvents();
    const auto doubleClick = [](QTreeWidget* v, QTreeWidgetItem* it) {
        const QPoint at = v->visualItemRect(it).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(all, second);
    EXPECT_EQ(host.entered, (QList<qint32>{second->text(1).toInt()}));
    page.press_Tab(TKQZRAreaLayout::shCsm);
    QApplication::processEvents();
    doubleClick(csm, csm->topLevelItem(1));
    EXPECT_EQ(host.asked, QStringList{"2~0~61~u7~d~t"});

    // The league buttons wait for a league.
    EXPECT_FALSE(page.findChild<TKQImgGdiBitBtn*>("SBtn_AppCtIn_JS_GO")->S_Enabled());

    // Managers see no registration panel.
    page.ini_SelfShow(true);
    EXPECT_FALSE(page.findChild<QWidget*>("Panel_GmOpe_Base_ToAppGm")->isVisible());
}

TEST(AreaPage, ScoreContestButtons)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaHost host;
    svc.user.usScore_GO = 1650;
    svc.user.usScore_IC = 1650;
    TFmZRArea page(host);
    auto* go = page.findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    auto* chess = page.findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_IC");
    ASSERT_TRUE(go && chess);
    const QString join = go->Caption();

    // A score below the minimum is refused and the button waits.
    QTest::mouseClick(chess, Qt::LeftButton);
    EXPECT_TRUE(host.sent.isEmpty());
    ASSERT_EQ(host.shown.size(), 1);
    EXPECT_TRUE(host.shown[0].contains("5000")) << qPrintable(host.shown[0]);
    EXPECT_FALSE(chess->S_Enabled());

    // No room tab free: nothing is sent.
    host.canOpen = false;
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_TRUE(host.sent.isEmpty());
    host.canOpen = true;

    // Registering: sent with the grade, the button waits for the answer; the answer
    // makes it the leave button once its timer runs out.
    QTest::mouseClick(go, Qt::LeftButton);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_TRUE(host.sent[0].startsWith("0 join ")) << qPrintable(host.sent[0]);
    EXPECT_FALSE(go->S_Enabled());
    EXPECT_TRUE(page.scoreTimerActive(0));
    EXPECT_EQ(host.hall.last(), "0 0 0"); // the hall's twin follows
    host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go = 1;
    page.reSet_PsCntBtn_WhTmOpe(0, 2);
    EXPECT_NE(go->Caption(), join);
    EXPECT_FALSE(go->S_Enabled());
    page.findChild<QTimer*>("Timer_ScrCnt_0")->setInterval(1);
    KQ_WAIT_TRUE(go->S_Enabled(), 5000);
    EXPECT_FALSE(page.scoreTimerActive(0));

    // Leaving, then the cancellation accepted.
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(host.sent.last(), "0 leave 0");
    host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go = 0;
    page.reSet_PsCntBtn_WhTmOpe(0, 3);
    EXPECT_EQ(go->Caption(), join);
    EXPECT_TRUE(go->S_Enabled());
    EXPECT_FALSE(page.scoreTimerActive(0));

    // Playing: a click does nothing.
    host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go = 2;
    const int before = int(host.sent.size());
    page.do_RgsOrCnlPsCnt(0);
    EXPECT_EQ(int(host.sent.size()), before);
}

TEST(AreaPage, Pictures)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaControls controls;
    TAreaHost host;
    fill(host.model);
    TFmZRArea page(host);
    page.resize(1066, 748);
    page.show();
    QApplication::processEvents();
    const int sheets[] = {TKQZRAreaLayout::shCsm, TKQZRAreaLayout::shAllGames, TKQZRAreaLayout::shRgs,
                          TKQZRAreaLayout::shGo};
    EXPECT_EQ(host.model.ZRCnt_Mng.cntlistmng.gameCount(), 3);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shAllGames)->topLevelItemCount(), 3);
    for (int s : sheets) {
        page.press_Tab(s);
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(page, QStringLiteral("area_page_%1.png").arg(s)));
    }
}

TEST(AreaPage, TheRegistrationListShowsItsCaptionsWhole)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaControls controls;
    TAreaHost host;
    TFmZRArea page(host);
    page.resize(1066, 748);
    page.show();
    page.press_Tab(TKQZRAreaLayout::shRgs);
    QApplication::processEvents();
    const QHeaderView* h = page.list(TKQZRAreaLayout::shRgs)->header();
    for (int c = 1; c < h->count(); ++c)
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
}

// The rules of the score and double-score buttons beyond the marks, the stage results'
// messages and the money texts, with the service's own texts.
TEST(AreaRules, GeneralRefreshDoubleScoreClicksAndCaptions)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    struct Case
    {
        qint32 state;
        bool inContest, enabled;
        TKQZRScoreButtons::TClick db;
    } cases[] = {{0, false, true, TKQZRScoreButtons::ckRegister},
                 {1, true, true, TKQZRScoreButtons::ckCancel},
                 {2, true, false, TKQZRScoreButtons::ckNothing},
                 {7, true, false, TKQZRScoreButtons::ckNothing}};
    for (const Case& k : cases) {
        const TKQZRScoreButtons::TLook l = TKQZRScoreButtons::refreshed(k.state);
        EXPECT_EQ(l.inContest, k.inContest) << k.state;
        EXPECT_EQ(l.enabled, k.enabled) << k.state;
        EXPECT_EQ(TKQZRScoreButtons::dbClick(k.state), k.db) << k.state;
    }
    EXPECT_EQ(TKQZRScoreButtons::dbCaption(0, false), "Go: ready");
    EXPECT_EQ(TKQZRScoreButtons::dbCaption(2, false), "Chess: ready");
    EXPECT_EQ(TKQZRScoreButtons::dbCaption(1, true), TKQZRScoreButtons::caption(1, true));
    EXPECT_TRUE(TKQZRScoreButtons::dbCaption(3, false).isEmpty());
    const QStringList kinds = {TKQZRScoreButtons::moneyName(1), TKQZRScoreButtons::moneyName(2),
                               TKQZRScoreButtons::moneyName(3), TKQZRScoreButtons::moneyName(9)};
    EXPECT_EQ(kinds, (QStringList{"Gold", "Silver", "Copper", "Copper"}));
    TKQZRCntSelfInfo self;
    *TKQZRScoreButtons::dbStateOf(self, 1) = 2;
    EXPECT_EQ(self.dbcnt_sts_cc, 2);
    EXPECT_EQ(self.scrcnt_sts_cc, 0);
    EXPECT_EQ(TKQZRScoreButtons::dbStateOf(self, 3), nullptr);
}

TEST(AreaRules, TheUsersStageInAPersonalScoreContest)
{
    const auto g = [](const char* a, const char* b, qint32 winner) {
        TKQZRGameInfo x;
        x.zrgm_fstusid = QString::fromLatin1(a);
        x.zrgm_sctusid = QString::fromLatin1(b);
        x.zrgm_winner = winner;
        return x;
    };
    const QList<TKQZRGameInfo> none, mine{g("x", "me", -1)}, others{g("x", "y", -1)};
    struct Case
    {
        qint32 round;
        QList<TKQZRGameInfo> r1, r2, r3;
        bool in;
        qint32 code;
    } cases[] = {
        {1, others, none, none, false, -1}, // not in the contest: no state changes
        {1, mine, none, none, true, -1},    // still playing the first round
        {2, mine, none, none, true, 1},     // through the first round, not paired again
        {2, mine, mine, none, true, -2},
        {3, mine, mine, none, true, 1}, // a second-round game of an earlier round
        {3, mine, mine, {g("me", "z", -1)}, true, -3},
        {3, mine, mine, {g("me", "z", 2)}, true, 3},
    };
    for (const Case& k : cases) {
        qint32 code = 0;
        EXPECT_EQ(TKQZRScoreButtons::stageCode("me", k.round, k.r1, k.r2, k.r3, code), k.in) << k.round;
        EXPECT_EQ(code, k.code) << k.round << " " << k.r2.size() << " " << k.r3.size();
    }
    qint32 code = 0;
    EXPECT_FALSE(TKQZRScoreButtons::stageCode("", 1, {g("", "", -1)}, none, none, code));
}

TEST(AreaRules, StageResultMessages)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    struct Case
    {
        bool last, upd;
        qint32 seq, kind;
        const char* money;
        qint32 diamonds;
        const char* text;
    } cases[] = {
        {true, false, 1, 1, "300", 5, "You finished as champion and won 300 Gold and 5 Contest points."},
        {true, false, 2, 2, "300", 0, "You finished as runner-up and won 300 Silver."},
        {true, false, 1, 3, "100000", 0, "You finished as champion and won 100,000 Copper."},
        {true, false, 1, 3, "1500000", 2, "You finished as champion and won 1,500,000 Copper and 2 Contest points."},
        {true, true, 1, 3, "0", 4, "You finished as champion and won 4 Contest points."},
        {true, false, 1, 1, "abc", 0, ""}, // nothing to tell
        {true, false, 1, 1, "-5", -1, ""},
        {false, true, 1, 1, "", 0, "The score contest results were updated."},
        {false, false, 1, 1, "", 0, "The score contest is over for you."},
    };
    for (const Case& k : cases)
        EXPECT_EQ(
            TKQZRScoreButtons::stageOverText(k.last, k.upd, k.seq, k.kind, QString::fromLatin1(k.money), k.diamonds),
            QString::fromLatin1(k.text))
            << k.money << " " << k.diamonds;
}

TEST(AreaRules, DoubleScoreResultMessages)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    struct Case
    {
        qint32 result, kind;
        const char* money;
        const char* text;
    } cases[] = {
        {1, 1, "300", "Win Prize: 300 Gold"},
        {1, 3, "100000", "Win Prize: 100,000 Copper"},
        {1, 3, "0", "Win"},
        {2, 3, "", "Loss"},
        {3, 2, "abc", "Draw"},
        {4, 3, "12", "Void Prize: 12 Copper"},
        {9, 3, "-5", "Void (unequal game)"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TKQZRScoreButtons::dbResultText(k.result, k.kind, QString::fromLatin1(k.money)),
                  QString::fromLatin1(k.text))
            << k.result << " " << k.money;
}

TEST(AreaRules, MoneyHoldingsTextsAndRefusals)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    struct Holding
    {
        const char *gold, *silver, *copper;
        qint64 g, s, c;
    } holdings[] = {
        {"-5", "", "1200", 10, 20, 1200}, // only the copper reads
        {"7", "x", " 9 ", 7, 20, 9},
        {"9223372036854775807", "0", "", 9223372036854775807LL, 0, 30},
    };
    for (const Holding& h : holdings) {
        TKQGoUserInfo u;
        u.omny_gold = 10;
        u.omny_silv = 20;
        u.omny_copp = 30;
        TKQZRAreaMoney::applyHoldings(u, QString::fromLatin1(h.gold), QString::fromLatin1(h.silver),
                                      QString::fromLatin1(h.copper));
        EXPECT_EQ(u.omny_gold, h.g) << h.gold;
        EXPECT_EQ(u.omny_silv, h.s) << h.silver;
        if (QByteArray(h.copper).isEmpty())
            EXPECT_EQ(u.omny_copp, 30);
        else
            EXPECT_EQ(u.omny_copp, h.c) << h.copper;
    }

    struct Refusal
    {
        qint32 code;
        TKQZRAreaMoney::TOperation op;
        const char* text;
    } refusals[] = {
        {8001, TKQZRAreaMoney::opExchange, "The exchange failed: not enough Gold."},
        {8002, TKQZRAreaMoney::opExchange, "The exchange failed: not enough Silver."},
        {8003, TKQZRAreaMoney::opExchange, "The exchange failed: not enough Copper."},
        {8008, TKQZRAreaMoney::opExchange, "The exchange failed because of a system error."},
        {8004, TKQZRAreaMoney::opSend, "The money could not be sent: not enough Gold."},
        {8006, TKQZRAreaMoney::opSend, "The money could not be sent: not enough Copper."},
        {8007, TKQZRAreaMoney::opSend, "The money could not be sent: the receiver does not exist."},
        {8009, TKQZRAreaMoney::opSend, "The money could not be sent because of a system error."},
        {8010, TKQZRAreaMoney::opSend, "The money could not be sent: the amount is too large."},
        {8011, TKQZRAreaMoney::opSend, "The money could not be sent: the amount is too large."},
        {8012, TKQZRAreaMoney::opSend, "The money could not be sent: the amount is too large."},
        {8013, TKQZRAreaMoney::opNone, ""},
        {8000, TKQZRAreaMoney::opNone, ""},
    };
    for (const Refusal& r : refusals) {
        const TKQZRAreaMoney::TRefusal got = TKQZRAreaMoney::refusal(r.code);
        EXPECT_EQ(got.op, r.op) << r.code;
        EXPECT_EQ(got.text, QString::fromLatin1(r.text)) << r.code;
    }

    // Money sent and received: dated, grouped, the other user in brackets, the fee apart.
    const struct
    {
        bool sent;
        const char* user;
        qint32 kind;
        const char* amount;
        const char* fee;
        const char* text;
    } lines[] = {
        {true, "bob", 3, "1234567", "12",
         "On 2026-12-27 10:00:00 you sent 1,234,567 Copper to \u3010 bob \u3011. Fee: 12 copper"},
        {false, "alice", 3, "1000000", "100000",
         "On 2026-12-27 10:00:00 you received 1,000,000 Copper from \u3010 alice \u3011. Fee: 100,000 copper"},
        {false, "ann", 1, "1234567", "0",
         "On 2026-12-27 10:00:00 you received 1,234,567 Gold from \u3010 ann \u3011. Fee: 0 copper"},
    };
    for (const auto& l : lines) {
        const QString now = QStringLiteral("2026-12-27 10:00:00");
        const QString got = l.sent ? TKQZRAreaMoney::sentText(now, l.user, l.kind, l.amount, l.fee)
                                   : TKQZRAreaMoney::receivedText(now, l.user, l.kind, l.amount, l.fee);
        EXPECT_EQ(got, QString::fromUtf8(l.text));
    }
    EXPECT_EQ(TKQZRAreaMoney::exchangedLine("2026-12-27 10:00:00"), "2026-12-27 10:00:00  The money was exchanged.");
}

// The double-score replies reach the page: the hall's button and its timer follow the
// user's state, refusals are told, a made game locks the button, the game's end frees it.
TEST(AreaPage, DoubleScoreContests)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaHost host;
    TFmZRArea page(host);
    TKQZRCntSelfInfo& own = host.model.ZRCnt_SelfPtPMng;
    IKQZRAreaDbScr& db = page;

    // The initial states: the ready captions, enabled for state 0.
    page.ini_SelfCntJnBtns_Scr();
    EXPECT_EQ(host.dbHall.last(), "2 0 1 Chess: ready");

    // Registering sends and waits; the accepted money form says so in the hall.
    page.do_RgsOrCnlDBScrCnt(0);
    EXPECT_EQ(host.dbSent, QStringList{"0 join"});
    EXPECT_TRUE(page.dbTimerActive(0));
    EXPECT_TRUE(host.dbHall.last().startsWith("0 0 0")) << qPrintable(host.dbHall.last());
    db.dRec_DBScrCnt_AppPtp(0, 3, "50", "1", "2", "950", false, 0, 0);
    EXPECT_EQ(own.dbcnt_sts_go, 1);
    EXPECT_EQ(svc.user.omny_copp, 950);
    ASSERT_FALSE(host.hallInfo.isEmpty());
    EXPECT_TRUE(host.hallInfo.last().contains("50")) << qPrintable(host.hallInfo.last());
    EXPECT_TRUE(host.dbHall.last().startsWith("0 1 0")) << qPrintable(host.dbHall.last());
    EXPECT_TRUE(page.findChild<QTimer*>("Timer_DBCnt_0")->interval() == 5000);
    // The money refresh leaves a button whose timer runs alone.
    const int shownBefore = int(host.dbHall.size());
    page.zrmny_RefreshSelf("1", "2", "940");
    for (int i = shownBefore; i < host.dbHall.size(); ++i)
        EXPECT_FALSE(host.dbHall[i].startsWith("0 ")) << qPrintable(host.dbHall[i]);
    EXPECT_EQ(host.moneyShown.last(), "940");
    // At the timer's end the user may cancel.
    page.findChild<QTimer*>("Timer_DBCnt_0")->setInterval(1);
    page.findChild<QTimer*>("Timer_DBCnt_0")->start();
    KQ_WAIT_TRUE(!page.dbTimerActive(0), 5000);
    EXPECT_TRUE(host.dbHall.last().startsWith("0 1 1")) << qPrintable(host.dbHall.last());
    EXPECT_TRUE(db.doCan_AppDbScrGm(0));

    // An ordinary game accepted withdraws the waiting registration.
    db.do_CnlDBScrCnt_GO();
    EXPECT_EQ(host.dbSent.last(), "0 leave");
    db.dRec_DBScrCnt_Cancel(0);
    EXPECT_EQ(own.dbcnt_sts_go, 0);
    EXPECT_TRUE(host.dbHall.last().startsWith("0 0 1")) << qPrintable(host.dbHall.last());
    db.do_CnlDBScrCnt_GO(); // nothing waits: nothing is sent
    EXPECT_EQ(host.dbSent.size(), 2);

    // Refusals: the error's text, or the offer to buy money; the button comes back.
    page.do_RgsOrCnlDBScrCnt(1);
    db.dRec_DBScrCnt_AppPtpError(1, 15016);
    EXPECT_EQ(host.offers, 1);
    EXPECT_TRUE(page.feeCheckedHere());
    EXPECT_TRUE(host.dbHall.last().startsWith("1 0 1")) << qPrintable(host.dbHall.last());
    db.dRec_DBScrCnt_AppPtp(1);
    EXPECT_EQ(own.dbcnt_sts_cc, 1);
    page.do_RgsOrCnlDBScrCnt(1);
    EXPECT_EQ(host.dbSent.last(), "1 leave");
    db.dRec_DBScrCnt_CancelError(1, 3001);
    EXPECT_EQ(host.shown.last(), "error 3001");
    EXPECT_TRUE(host.dbHall.last().startsWith("1 1 0")) << qPrintable(host.dbHall.last());
    EXPECT_TRUE(page.dbTimerActive(1));

    // A double-score game of the user: the button locks, no other game kind is offered.
    TKQZRContestInfo c;
    c.set_ContestSeqID(QStringLiteral("2~1~3~9~d~t"));
    TKQZRGameInfo g = game("2~1~3~9~d~t", "3~1~3~9~d~x~1~1", 41, "Me", "Bob");
    g.zrgm_fstusid = QStringLiteral("test_mainid");
    g.zrgm_chstype = 1;
    host.model.rec_NewScrCnt(c, g);
    db.dRec_NewDBScrCnt(c, g);
    EXPECT_EQ(own.dbcnt_sts_cc, 2);
    EXPECT_FALSE(db.doCan_AppDbScrGm(1));
    EXPECT_TRUE(host.dbHall.last().startsWith("1 1 0")) << qPrintable(host.dbHall.last());
    page.do_RgsOrCnlDBScrCnt(1); // playing: nothing
    EXPECT_EQ(host.dbSent.last(), "1 leave");
    EXPECT_EQ(host.dbSent.size(), 4);
    // Another user's game changes nothing.
    TKQZRGameInfo other = game("2~1~3~9~d~t", "3~1~3~9~d~x~1~2", 42, "Cy", "Dee");
    other.zrgm_chstype = 2;
    host.model.rec_NewScrCnt(c, other);
    db.dRec_NewDBScrCnt(c, other);
    EXPECT_EQ(own.dbcnt_sts_ic, 0);
    // The game over frees the button.
    db.dRec_SelfDBScrCntOver("2~1~3~9~d~t", "3~1~3~9~d~x~1~1", 1, 3, "100", "1", "2", "1040");
    EXPECT_EQ(own.dbcnt_sts_cc, 0);
    EXPECT_EQ(svc.user.omny_copp, 1040);
    EXPECT_TRUE(db.doCan_AppDbScrGm(1));
}

// A double-score game's end by its result: a void game (5) of a known room tells the
// room that nobody won before the question and closes its tab after it; any other
// result, or a game without a room, leaves the rooms alone.
TEST(AreaPage, AVoidDoubleScoreGameEndsAndClosesItsRoom)
{
    struct Case
    {
        const char* what;
        qint32 result, rmid, chess;
        bool gameKnown;
        QStringList rooms;
    } cases[] = {
        {"void, Chinese chess", 5, 41, 1, true, {"void 1 41", "ask", "close 41"}},
        {"void, Go", 5, 17, 0, true, {"void 0 17", "ask", "close 17"}},
        {"void, chess", 5, 9, 2, true, {"void 2 9", "ask", "close 9"}},
        {"void without a room", 5, 0, 1, true, {"ask"}},
        {"void of an unknown game", 5, 41, 1, false, {"ask"}},
        {"won", 1, 41, 1, true, {"ask"}},
        {"the other void form", 4, 41, 1, true, {"ask"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TKQStandInMainWindow win(realLang());
        TAreaServices svc;
        TAreaHost host;
        TFmZRArea page(host);
        IKQZRAreaDbScr& db = page;
        // The chess type is the ids' second field.
        const QString cid = QStringLiteral("2~%1~3~9~d~t").arg(k.chess);
        const QString gid = QStringLiteral("3~%1~3~9~d~x~1~1").arg(k.chess);
        TKQZRContestInfo c;
        c.set_ContestSeqID(cid);
        TKQZRGameInfo g = game(qPrintable(cid), qPrintable(gid), k.rmid, "Me", "Bob");
        g.zrgm_fstusid = QStringLiteral("test_mainid");
        if (k.gameKnown)
            host.model.rec_NewScrCnt(c, g);
        else
            host.model.ZRCnt_Mng.add_NewContestGame(c, {});
        db.dRec_SelfDBScrCntOver(cid, gid, k.result, 3, "0", "1", "2", "1040");
        EXPECT_EQ(host.rooms, k.rooms) << host.rooms.join('|').toStdString();
    }
}

// The hall's notices of staged contests at login: an invitation to each registering
// without the user, a reminder of each active one he plays in; none for the others.
TEST(AreaPage, StagedContestsGiveTheHallTheirNoticesWhenAsked)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaHost host;
    struct Contest
    {
        const char *id, *name;
        qint32 stage;
        bool active, selfIn;
    } contests[] = {
        {"2~0~121~u7~d~t~1", "Open ladder", 2, true, false},    // invitation
        {"2~0~121~u7~d~t~2", "Own ladder", 3, true, true},      // reminder
        {"2~0~121~u7~d~t~3", "Closed ladder", 2, false, false}, // registration stopped
        {"2~0~121~u7~d~t~4", "Other ladder", 3, true, false},   // played by others
        {"2~0~61~u7~d~t~5", "Two-side cup", 2, true, false},    // not staged
    };
    for (const Contest& c : contests) {
        TKQZRContestInfo k = custom(c.id, "Gil", "u7", c.name, c.stage);
        k.zrcnt_stg_Isactive = c.active;
        k.zrcnt_selfinct = c.selfIn;
        host.model.ZRCnt_Mng.add_NewCsmCtBaseInfo(k);
    }
    TFmZRArea page(host);
    const QStringList notices = page.get_AllSelfPlgNtInfo();
    ASSERT_EQ(notices.size(), 2) << notices.join('|').toStdString();
    EXPECT_EQ(notices[0], TKQWebMsgUtil::get_CsmCntPlgInfo_Rgs("2~0~121~u7~d~t~1", "Open ladder"));
    EXPECT_EQ(notices[1], TKQWebMsgUtil::get_CsmCntPlgInfo("2~0~121~u7~d~t~2", "Own ladder"));
    // The hall's information pane asks for them when it has loaded; the login's lists do not
    // push them a second time.
    page.dRec_ZRCnt_AllNowIfUsLogin({}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(host.hallInfo.isEmpty()) << host.hallInfo.join('|').toStdString();
}

// The score replies' money and notices, the local fee check, and the stage result.
TEST(AreaPage, ScoreContestRepliesMoneyAndStages)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaHost host;
    svc.user.usScore_GO = 1650;
    TFmZRArea page(host);
    auto* go = page.findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    ASSERT_NE(go, nullptr);

    page.dRec_ScrCnt_AppPtp({0, 3, "20", "1", "2", "480", false, 5, 1, 5, 1, 3});
    EXPECT_EQ(svc.user.omny_copp, 480);
    ASSERT_EQ(host.hallInfo.size(), 1);
    EXPECT_TRUE(host.hallInfo[0].contains("20")) << qPrintable(host.hallInfo[0]);
    EXPECT_FALSE(page.feeCheckedHere());
    // The service's free registrations used up: the fee is checked here from now on.
    page.dRec_ScrCnt_AppPtp({0, 3, "0", "1", "2", "480", true, 5, 5, 5, 1, 3});
    EXPECT_TRUE(page.feeCheckedHere());
    host.feeEnough = false;
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(host.feeAsked, QList<qint32>{0});
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_FALSE(go->S_Enabled());
    host.feeEnough = true;
    page.do_RgsOrCnlPsCnt(0);
    ASSERT_EQ(host.sent.size(), 1);

    // Registration closed by the service: the buttons wait; opened again: they return.
    page.dRec_ScrCnt_Active(false);
    EXPECT_FALSE(go->S_Enabled());
    page.dRec_ScrCnt_Active(true);
    EXPECT_TRUE(go->S_Enabled());

    // The stage result of a contest the model holds: the user plays no more.
    TKQZRContestInfo ps;
    ps.set_ContestSeqID(QStringLiteral("2~0~5~12~d~t"));
    host.model.ZRCnt_Mng.add_NewContestGame(ps, {});
    host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go = 2;
    page.dRec_ScrCnt_StgOver({"2~0~5~99~d~t", 1, true, false, 1, 3, "100", "", "", "", 0}); // unknown: ignored
    EXPECT_EQ(host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go, 2);
    page.dRec_ScrCnt_StgOver({"2~0~5~12~d~t", 3, true, false, 1, 3, "100", "1", "2", "580", 0});
    EXPECT_EQ(host.model.ZRCnt_SelfPtPMng.scrcnt_sts_go, 0);
    EXPECT_EQ(svc.user.omny_copp, 580);
    EXPECT_EQ(host.shown.last(), "You finished as champion and won 100 Copper.");

    // Money received: the memo and the box carry it.
    page.zrmny_RecUsSdMoney("ann", 2, "40", "1", "42", "580", "0");
    EXPECT_EQ(svc.user.omny_silv, 42);
    EXPECT_EQ(host.memo.last(), host.shown.last());
    page.zrmny_RspSdMoneyOk("bob", 3, "1000", "1", "42", "500", "5");
    EXPECT_EQ(host.shown.last(), "The money was sent.");
    EXPECT_TRUE(host.memo.last().contains("1,000")) << qPrintable(host.memo.last());
}

TEST(AreaRules, GroupRegistrationNotice)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    EXPECT_TRUE(TKQZRGrpRgsNotice::shown(true, {"bob", "me"}, "me"));
    EXPECT_FALSE(TKQZRGrpRgsNotice::shown(false, {"me"}, "me"));
    EXPECT_FALSE(TKQZRGrpRgsNotice::shown(true, {"bob"}, "me"));
    EXPECT_FALSE(TKQZRGrpRgsNotice::shown(true, {""}, ""));
    EXPECT_EQ(TKQZRGrpRgsNotice::closeCaption(29), "Close (  29  )");
    struct Case
    {
        bool ok, note, accept, before;
        bool store, remind, accepts, tell;
    } cases[] = {
        {false, false, false, true, false, true, true, false}, // closed by the countdown
        {true, true, true, true, false, true, true, false},    // nothing chosen
        {true, false, true, true, true, false, true, false},   // only the notice off: nothing sent
        {true, true, false, true, true, true, false, true},    // group contests declined
        {true, false, false, false, true, false, false, false},
    };
    for (const Case& k : cases) {
        const TKQZRGrpRgsNotice::TOutcome o = TKQZRGrpRgsNotice::outcome(k.ok, k.note, k.accept, k.before);
        EXPECT_EQ(o.store, k.store) << k.ok << k.note << k.accept << k.before;
        if (!o.store)
            continue;
        EXPECT_EQ(o.remind, k.remind);
        EXPECT_EQ(o.accept, k.accepts);
        EXPECT_EQ(o.tellServer, k.tell);
    }
}

// The group registration notice: both labels toggle their boxes, the button takes the
// choices, and the countdown closes it with nothing chosen.
TEST(AreaDialogs, GroupRegistrationNotice)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaControls controls;
    {
        TDlgGrpCtRgsNt dlg;
        dlg.show();
        QApplication::processEvents();
        QTest::mouseClick(dlg.Lbl_noNote, Qt::LeftButton);
        EXPECT_TRUE(dlg.Chk_NoNote->isChecked());
        QTest::mouseClick(dlg.Lbl_noRgsGpCt, Qt::LeftButton);
        EXPECT_TRUE(dlg.Chk_NoRgs->isChecked());
        QTest::mouseClick(dlg.Lbl_noRgsGpCt, Qt::LeftButton);
        EXPECT_FALSE(dlg.Chk_NoRgs->isChecked());
        EXPECT_TRUE(dlg.Timer1->isActive());
        EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("area_group_registration_notice.png")));
        QTest::mouseClick(dlg.SBtn_Ok, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.act_note);
        EXPECT_TRUE(dlg.act_gpct);
    }
    {
        TDlgGrpCtRgsNt dlg;
        dlg.show();
        dlg.Chk_NoRgs->setChecked(true);
        dlg.Timer1->setInterval(1);
        KQ_WAIT_TRUE(dlg.isHidden(), 5000);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(dlg.act_note);
        EXPECT_TRUE(dlg.act_gpct);
        EXPECT_EQ(dlg.tmdw_ct, -1);
    }
}

// A custom contest's full record asked from its list: the list waits disabled, the
// record opens the contest; a refusal or a record that never comes gives the list back.
TEST(AreaPage, CustomContestFullRecordRequest)
{
    TKQStandInMainWindow win(realLang());
    TAreaServices svc;
    TAreaHost host;
    fill(host.model);
    TFmZRArea page(host);
    page.refresh_Lists();
    QTreeWidget* csm = page.list(TKQZRAreaLayout::shCsm);
    const QString id = QStringLiteral("2~0~61~u7~d~t");

    page.doLstVw_ReqCsmClrInfo(id);
    EXPECT_EQ(host.asked, QStringList{id});
    EXPECT_FALSE(csm->isEnabled());
    EXPECT_EQ(page.pendingCsmClrInfo(), id);
    // Refused: usable again, nothing pending.
    page.rec_CsmCntClrInfoRefused(0);
    EXPECT_TRUE(csm->isEnabled());
    EXPECT_TRUE(page.pendingCsmClrInfo().isEmpty());

    // No answer at all: the wait ends by itself.
    page.doLstVw_ReqCsmClrInfo(id);
    auto* wait = page.findChild<QTimer*>("Timer_CsmClrIfWait");
    ASSERT_NE(wait, nullptr);
    wait->setInterval(1);
    wait->start();
    KQ_WAIT_TRUE(csm->isEnabled(), 5000);
    EXPECT_EQ(host.waitsClosed, 1);
    EXPECT_TRUE(page.pendingCsmClrInfo().isEmpty());

    // The record arrives: the list is back and the contest opens; another contest's
    // record changes nothing.
    page.doLstVw_ReqCsmClrInfo(id);
    TKQZRCsmCntClrInfo other;
    other.zrcsmct_seqid = QStringLiteral("2~0~62~me~d~t");
    host.model.ZRCnt_Mng.cntlistmng.add_OneCsmCntClrInfo(other);
    page.rec_OneCsmCntClrInfo(0, other.zrcsmct_seqid);
    EXPECT_FALSE(csm->isEnabled());
    TKQZRCsmCntClrInfo full;
    full.zrcsmct_seqid = id;
    host.model.ZRCnt_Mng.cntlistmng.add_OneCsmCntClrInfo(full);
    page.rec_OneCsmCntClrInfo(0, id);
    EXPECT_TRUE(csm->isEnabled());
    EXPECT_EQ(host.opened, QStringList{id});
    EXPECT_EQ(host.waitsClosed, 2);
    // Held already: opened without asking.
    page.doLstVw_ReqCsmClrInfo(id);
    EXPECT_EQ(host.opened.size(), 2);
    EXPECT_EQ(host.asked.size(), 3);
    EXPECT_TRUE(csm->isEnabled());
}
