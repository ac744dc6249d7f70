// The contest area page headless: its tabs, its lists filled from the contest model,
// the double-click of a game and of a custom contest, and pictures of it.
#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQBuildPacks.h"
#include "controls/CKQControlsHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

QString realLang()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The real texts and a logged-in user.
class TAreaServices : public TKQCoreDefaults
{
public:
    TAreaServices() : m_lang(TKQIniFile::fromText(realLang()))
    {
        user.user_id = QStringLiteral("test_mainid");
        user.user_nickname = QStringLiteral("Me");
        KQSetCoreServices(this);
    }
    ~TAreaServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return m_lang; }
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    TKQGoUserInfo user;

private:
    TKQGOLangDic m_lang;
};

// The build's pictures.
class TAreaControls : public TKQControlsDefaults
{
public:
    TAreaControls() { KQSetControlsHost(this); }
    ~TAreaControls() override { KQSetControlsHost(nullptr); }
    const TKQGoResourceMIX* RES_MIX() const override { return kqBuildResources(); }
};

class TAreaHost : public IKQZRAreaHost
{
public:
    TKQZRCntAreaModel model;
    QList<qint32> entered;
    QStringList asked;
    QStringList sent, shown, hall;
    bool canOpen = true;
    TKQZRCntAreaModel& area_Model() override { return model; }
    void area_EnterRoom(qint32 rmid) override { entered << rmid; }
    qint32 area_ScoreMinimum(qint32 chstype) const override { return chstype == 2 ? 5000 : 1000; }
    bool area_CanOpenNewRoom() override { return canOpen; }
    void area_SendScrCnt(qint32 chstype, bool join, qint32 grade) override
    {
        sent << QStringLiteral("%1 %2 %3").arg(chstype).arg(join ? "join" : "leave").arg(grade);
    }
    void area_ShowMessage(const QString& text) override { shown << text; }
    void area_HallScoreButton(qint32 chstype, bool inContest, const QString&, bool enabled) override
    {
        hall << QStringLiteral("%1 %2 %3").arg(chstype).arg(inContest).arg(enabled);
    }
    void area_ReqCsmClrInfo(const QString& cntid) override { asked << cntid; }
};

TKQZRGameInfo game(const char* contest, const char* id, qint32 rmid, const char* a, const char* b)
{
    TKQZRGameInfo g;
    g.zrgm_cntseqid = QString::fromLatin1(contest);
    g.set_gmSeqId(QString::fromLatin1(id));
    g.zrgm_rmid = rmid;
    g.zrgm_fstusnick = QString::fromLatin1(a);
    g.zrgm_sctusnick = QString::fromLatin1(b);
    g.zrgm_fstusscore = 1650;
    g.zrgm_sctusscore = 1600;
    g.zrgm_status = 4;
    return g;
}

TKQZRContestInfo custom(const char* id, const char* owner, const char* ownerId, const char* name, qint32 stage)
{
    TKQZRContestInfo c;
    c.set_ContestSeqID(QString::fromLatin1(id));
    c.zrcnt_csm_ownusnick = QString::fromLatin1(owner);
    c.zrcnt_csm_ownusid = QString::fromLatin1(ownerId);
    c.zrcnt_name = QString::fromLatin1(name);
    c.zrcnt_nowstage = stage;
    c.zrcnt_usercount = 6;
    return c;
}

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
    QTRY_COMPARE(page.list(TKQZRAreaLayout::shAllGames)->topLevelItemCount(), 3);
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
    QTRY_VERIFY(go->S_Enabled());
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
    const QString dir = qEnvironmentVariableIsSet("KQ_SHOT_DIR") ? qEnvironmentVariable("KQ_SHOT_DIR")
                                                                 : QStringLiteral(KQ_BIN_DIR "/../tests");
    const int sheets[] = {TKQZRAreaLayout::shCsm, TKQZRAreaLayout::shAllGames, TKQZRAreaLayout::shRgs,
                          TKQZRAreaLayout::shGo};
    EXPECT_EQ(host.model.ZRCnt_Mng.cntlistmng.gameCount(), 3);
    EXPECT_EQ(page.list(TKQZRAreaLayout::shAllGames)->topLevelItemCount(), 3);
    for (int s : sheets) {
        page.press_Tab(s);
        QApplication::processEvents();
        EXPECT_TRUE(page.grab().save(dir + QStringLiteral("/area_page_%1.png").arg(s)));
    }
}
