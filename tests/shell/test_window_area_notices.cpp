// The contest area's notices in the real main window: what the server's contest messages
// say to the user reaches the hall's information pane or a message box; the area's lists
// show the registration counts with the look of their chess type and the players' icons,
// and its custom-contest lists follow their width.
#include "CKQShellFixture.h"
#include "KQShellBodies.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "contest/CKQZRCntGmMng.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZrCtRgsStsOBJ.h"
#include "core/CKQColor.h"
#include "core/CKQGoLogicDef.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "shell/links/CKQContestLink.h"
#include "support/KQShot.h"

#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

namespace {

using namespace KQShellBodies;

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// A custom contest's summary (20 values): type, stage, whether the user takes part.
TKQSERObjectPtr summary(const QString& id, qint32 type, qint32 stage, bool selfIn)
{
    return seq(utf8(id).constData(), "Owner", "Cup", type, 0, "2026-01-01", "10:00", 2, 0, false, false, 64, 0, "all",
               "stg", false, stage, 0, true, selfIn);
}

// A game of a personal score contest between a and b, of their countries.
TKQSERObjectPtr game(const char* id, qint32 country1, qint32 country2)
{
    return seq(id, 40, "a", "A", 1500, country1, 0, "b", "B", 1510, country2, 0, true, 4, -1, "");
}

} // namespace

class AreaNoticesWindowTest : public TKQLoggedInFixture
{
protected:
    void toServer(qint32 op, TKQSERObjectPtr body)
    {
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, op, std::move(body)));
    }
    TKQZRCntAreaModel& model() const { return form->ContestLink()->model(); }
    TFmZRArea* area() const { return qobject_cast<TFmZRArea*>(form->get_AreaFrame()); }
    QString ownId() const { return form->USER_INFO()->user_id; }
    const TKQGOLangDic& lang() const { return form->LANG_DIC(); }
};

// Each message, as the server sends it, says its notice where the user sees it: the
// hall's information pane or a message box; a message with nothing to tell shows nothing.
TEST_F(AreaNoticesWindowTest, ContestNoticesReachTheHallPaneOrABox)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(area(), nullptr);
    const QString staged = QStringLiteral("2~0~121~owner~2026-01-01~10:00");
    // The user's own group two-side contests, one a day.
    const auto own = [this](const char* day) {
        return QStringLiteral("2~0~71~%1~2026-01-%2~10:00").arg(ownId(), QLatin1String(day));
    };
    // The organiser's contest whose side limits a manager answers on, the limits it has.
    const auto limited = [this](const QString& id) {
        toServer(3801, summary(id, 13, 2, false));
        ASSERT_TRUE(server.waitFor([&] { return model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(id) != nullptr; }));
        TKQZRCsmCntClrInfo full;
        full.zrcsmct_seqid = id;
        full.zrcsmct_name = QStringLiteral("Cup");
        full.zrcsmct_mngvdst = 5;
        full.zrcsmct_rrgslist = {{2, {QStringLiteral("401")}}, {2, {QStringLiteral("402")}}};
        model().ZRCnt_Mng.cntlistmng.add_OneCsmCntClrInfo(full);
    };
    const auto validated = [this](const QString& id) {
        const TKQZRCsmCntClrInfo* c = model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(id);
        return c && c->zrcsmct_mngvdst != 5;
    };
    enum TWhere { Hall, Box, Nowhere };
    struct TCase
    {
        const char* name;
        std::function<void()> before;
        std::function<void()> send;
        std::function<bool()> arrived; // for a notice shown nowhere: the message has been taken
        TWhere where;
        QString text;
    };
    const QString groups = QStringLiteral("  ,  "); // neither group is known to the window
    const TCase cases[] = {
        {"a score contest one player short",
         {},
         [&] { toServer(3602, seq(3, 3, 4)); },
         {},
         Hall,
         QString(lang().ZRCNT_MSG_PSRGSNOTE).replace("%2%", get_PsScrBandNameGo(3)).replace("%1%", lang().CAP_CPGO_AB)},
        {"a score contest two players short",
         {},
         [&] { toServer(3602, seq(7, 1, 3)); },
         [&] { return model().RgsSts.rows().size() == 2; },
         Nowhere,
         QString()},
        {"the own contest scores",
         {},
         [&] { toServer(3501, seq(utf8(ownId()).constData(), 1500, 1600, 1700)); },
         {},
         Hall,
         QString(lang().ZRCNT_USSCOR_INIOK)
             .replace("%1%", QStringLiteral("1500 【 ") + get_ScrLevelShowStrByScore(1500, 0) + QStringLiteral(" 】"))
             .replace("%2%", QStringLiteral("1600 【 ") + get_ScrLevelShowStrByScore(1600, 1) + QStringLiteral(" 】"))
             .replace("%3%", QStringLiteral("1700 【 ") + get_ScrLevelShowStrByScore(1700, 2) + QStringLiteral(" 】"))},
        {"the own contest scores refused",
         {},
         [&] { toServer(4500, seq(15006)); },
         {},
         Box,
         form->get_ErrorResultString(15006)},
        {"the games of a staged contest the user plays in start",
         [&] {
             toServer(3801, summary(staged, 16, 2, true));
             ASSERT_TRUE(server.waitFor([&] { return model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(staged); }));
         },
         [&] { toServer(3811, seq(utf8(staged).constData(), 3, 3, 1, true, "")); },
         {},
         Hall,
         TKQWebMsgUtil::get_CsmCntPlgInfo(staged, QStringLiteral("Cup"))},
        {"a manager confirms the limits the organiser set",
         [&] { limited(own("03")); },
         [&] { toServer(3826, seq(utf8(own("03")).constData(), 1, seq(401, 402))); },
         {},
         Box,
         QString(lang().ZRCSMCT_MNG_VDOK01).replace("%1%", "Cup")},
        {"a manager confirms other limits",
         [&] { limited(own("04")); },
         [&] { toServer(3826, seq(utf8(own("04")).constData(), 1, seq(403, 404))); },
         {},
         Box,
         QString(lang().ZRCSMCT_MNG_VDOK02).replace("%1%", "Cup").replace("%2%", groups)},
        {"a manager changes the limits",
         [&] { limited(own("05")); },
         [&] { toServer(3826, seq(utf8(own("05")).constData(), 0, seq(403, 402))); },
         {},
         Box,
         QString(lang().ZRCSMCT_MNG_EDRG01).replace("%1%", "Cup").replace("%2%", groups)},
        {"a manager keeps the limits as they were", [&] { limited(own("06")); },
         [&] { toServer(3826, seq(utf8(own("06")).constData(), 0, seq(401, 402))); },
         [&] { return validated(own("06")); }, Nowhere, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            c.before();
        ASSERT_FALSE(HasFatalFailure());
        const QString hallBefore = form->hall()->chatHtml();
        const int boxesBefore = int(boxes.size());
        c.send();
        switch (c.where) {
        case Hall:
            ASSERT_FALSE(c.text.isEmpty());
            EXPECT_TRUE(server.waitFor([&] { return form->hall()->chatHtml().contains(c.text); }))
                << c.text.toStdString();
            break;
        case Box:
            ASSERT_FALSE(c.text.isEmpty());
            EXPECT_TRUE(server.waitFor([&] { return boxTexts().mid(boxesBefore).contains(c.text); }))
                << c.text.toStdString() << " / " << boxTexts().mid(boxesBefore).join(" | ").toStdString();
            break;
        case Nowhere:
            ASSERT_TRUE(server.waitFor(c.arrived));
            EXPECT_EQ(form->hall()->chatHtml(), hallBefore);
            EXPECT_EQ(int(boxes.size()), boxesBefore) << boxTexts().mid(boxesBefore).join(" | ").toStdString();
            break;
        }
    }
}

// A personal score contest's round: its head in the area's pane and in its description
// says the contest has started, without a comma left before it.
TEST_F(AreaNoticesWindowTest, TheScoreContestStartReadsWhole)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString id = QStringLiteral("2~0~5~12~2026-01-01~20:00");
    toServer(3555, seq(utf8(id).constData(), 1, seq(game("3~0~5~12~d~x~1~1", 101, 102)), seq(), seq()));
    ASSERT_TRUE(server.waitFor([&] { return model().ZRCnt_Mng.cntlistmng.get_ContestInfo(id) != nullptr; }));
    const QStringList lines = model().ZRCnt_Mng.get_CntInfoStrLst(id);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("】 has started."))) << lines[0].toStdString();
    ASSERT_TRUE(server.waitFor([&] { return area()->noticePane()->shownText().contains(QStringLiteral("started")); }));
    const QString pane = area()->noticePane()->shownText();
    EXPECT_FALSE(pane.contains(QStringLiteral(", has started"))) << pane.toStdString();
    EXPECT_TRUE(pane.contains(QStringLiteral("】 has started."))) << pane.toStdString();
}

// The registration counts: every cell on the background of its chess type, the chess
// type's icon in its column, the count bold in the colour of how many have registered;
// the hall's twin shows the same.
TEST_F(AreaNoticesWindowTest, RegistrationCountsShowTheirChessType)
{
    ASSERT_FALSE(HasFatalFailure());
    struct TRow
    {
        qint32 id, registered;
        TKQColor background, count;
    };
    const TRow rows[] = {{3, 7, 0xF3FDEE, 0x1410BA},
                         {1003, 4, 0xFDF1EE, 0x7A1015},
                         {2003, 1, 0xF0F0FF, 0x11590B},
                         {5, 0, 0xF3FDEE, KQ_CLDEFAULT}};
    auto list = seq();
    for (const TRow& r : rows)
        add(static_cast<TKQGONETSERSequenceObject&>(*list), seq(r.id, r.registered, 8));
    toServer(3601, std::move(list));
    QTreeWidget* v = area()->list(TKQZRAreaLayout::shRgs);
    ASSERT_TRUE(server.waitFor([&] { return v->topLevelItemCount() == 4; }));
    const QAbstractItemModel* hall = form->hall()->LstVw_RgsIf_All->model();
    ASSERT_EQ(hall, v->model());
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = v->topLevelItem(i);
        const TRow* r = nullptr;
        for (const TRow& c : rows)
            if (it->text(4) == QString::number(c.registered))
                r = &c;
        ASSERT_NE(r, nullptr) << i;
        SCOPED_TRACE(r->id);
        EXPECT_FALSE(it->icon(TZrCtRgsStsInfoMngCtrl::kChessColumn).isNull());
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(it->background(c).color(), KQColorToQColor(r->background, QColor())) << c;
            EXPECT_EQ(it->font(c).bold(), c == TZrCtRgsStsInfoMngCtrl::kCountColumn) << c;
        }
        EXPECT_EQ(it->foreground(4).color(), KQColorToQColor(r->count, QColor(Qt::black)));
        EXPECT_TRUE(hall->data(hall->index(i, 4), Qt::FontRole).value<QFont>().bold());
    }
    // The Go, Chinese-chess and chess rows of a level look apart.
    EXPECT_NE(v->topLevelItem(0)->background(1), v->topLevelItem(1)->background(1));
    form->resize(1100, 750);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area()->parentWidget());
    area()->press_Tab(TKQZRAreaLayout::shRgs);
    EXPECT_TRUE(kqShotIfAsked(*area(), QStringLiteral("area_registrations.png")));
    form->PageControl_Main()->setCurrentIndex(0);
    form->hall()->reSet_TabBtnDown(2);
    EXPECT_TRUE(kqShotIfAsked(*form->hall(), QStringLiteral("hall_registrations.png")));
}

// The game lists show the players' icons beside their names; the custom-contest lists
// keep their name, stage and information columns fitted to their width.
TEST_F(AreaNoticesWindowTest, GameListsShowThePlayersAndCustomListsFollowTheirWidth)
{
    ASSERT_FALSE(HasFatalFailure());
    toServer(3555, seq("2~0~5~12~2026-01-01~20:00", 1, seq(game("3~0~5~12~d~x~1~1", 101, 102)), seq(), seq()));
    QTreeWidget* all = area()->list(TKQZRAreaLayout::shAllGames);
    QTreeWidget* go = area()->list(TKQZRAreaLayout::sheetOfChessType(0));
    ASSERT_TRUE(server.waitFor([&] { return all->topLevelItemCount() == 1 && go->topLevelItemCount() == 1; }));
    EXPECT_FALSE(all->topLevelItem(0)->icon(6).isNull()) << "the first player";
    EXPECT_FALSE(all->topLevelItem(0)->icon(8).isNull()) << "the second player";
    EXPECT_FALSE(go->topLevelItem(0)->icon(5).isNull());
    EXPECT_FALSE(go->topLevelItem(0)->icon(7).isNull());
    form->resize(1100, 750);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area()->parentWidget());
    area()->press_Tab(TKQZRAreaLayout::shAllGames);
    EXPECT_TRUE(kqShotIfAsked(*area(), QStringLiteral("area_games.png")));

    form->resize(900, 700);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area()->parentWidget());
    QTreeView* csm = area()->list(TKQZRAreaLayout::shCsm);
    area()->press_Tab(TKQZRAreaLayout::shCsm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return csm->isVisible(); }));
    // The wide rule: the stage column at 96 on every resize; a list of at most 936 pixels
    // gives the name 190 and the information 330.
    EXPECT_TRUE(QTest::qWaitFor([&] { return csm->columnWidth(6) == 96; })) << csm->width();
    if (csm->width() <= 936) {
        EXPECT_EQ(csm->columnWidth(5), 190);
        EXPECT_EQ(csm->columnWidth(7), 330);
    }
    EXPECT_TRUE(kqShotIfAsked(*area(), QStringLiteral("area_custom.png")));

    form->PageControl_Main()->setCurrentIndex(0);
    form->hall()->reSet_TabBtnDown(4);
    QTreeView* hall = form->hall()->LstVw_CsmCnt_All;
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->isVisible(); }));
    ASSERT_LE(hall->width(), 450);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hall->columnWidth(5) == 90; })) << hall->columnWidth(5);
    EXPECT_EQ(hall->columnWidth(7), 40);
}
