// The Chinese-chess server record list and record review room beside the stand-in main
// window: the requests of showing, searching, scrolling and opening; pages that replace,
// add to and end the lists; a request that is never answered; the review room loading
// stored and relayed records with their diagrams, keeping the shown record and its
// diagrams when a received record cannot be read; what both chess games' review rooms
// share (the typed cases of support/KQChessReviewCases.h) with red first; and pictures.
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CFMCCQPPc.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessReviewCases.h"
#include "support/KQServerRecordRequests.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace KQServerRecords;

namespace {

using Requests = TKQServerRecordRequestsStandIn;

KQCChsQPList_Info stored(int i, const QString& red, const QString& black, const QString& result)
{
    KQCChsQPList_Info r;
    r.cchsqp_id = QStringLiteral("CC%1").arg(i);
    r.cchsqp_dt = QStringLiteral("2026-12-27 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
    r.cchsqp_rduserid = red;
    r.cchsqp_rdnick = red + QStringLiteral("<b>");
    r.cchsqp_bkuserid = black;
    r.cchsqp_bknick = black;
    r.cchsqp_rdlevel = 3;
    r.cchsqp_bklevel = 5;
    r.cchsqp_gmtype = 2;
    r.cchsqp_result = result;
    return r;
}

QList<KQCChsQPList_Info> page(int from, int count, const QString& me)
{
    QList<KQCChsQPList_Info> out;
    for (int i = from; i < from + count; ++i)
        out << stored(i, me, QStringLiteral("bob"), i % 3 == 0 ? "RL-" : i % 3 == 1 ? "RL+" : "SEQ");
    return out;
}

QList<KQCCVRGmQPList_Info> relayed(int count)
{
    QList<KQCCVRGmQPList_Info> out;
    for (int i = 0; i < count; ++i) {
        KQCCVRGmQPList_Info r;
        r.cchsqp_id = QStringLiteral("V%1").arg(i);
        r.cchsqp_dt = QStringLiteral("2026-12-20");
        r.cchsqp_gmname = QStringLiteral("City final, round %1").arg(i + 1);
        r.cchsqp_rdname = QStringLiteral("Lin");
        r.cchsqp_rdlevel = QStringLiteral("GM");
        r.cchsqp_bkname = QStringLiteral("Xu");
        r.cchsqp_bklevel = QStringLiteral("IM");
        r.cchsqp_result = QStringLiteral("1-0");
        out << r;
    }
    return out;
}

const TKQCCMovPsList kMoves = {{QPoint(1, 7), QPoint(4, 7)},
                               {QPoint(1, 0), QPoint(2, 2)},
                               {QPoint(1, 9), QPoint(2, 7)},
                               {QPoint(0, 0), QPoint(1, 0)},
                               {QPoint(0, 9), QPoint(1, 9)}};

QString recordText(const TKQCCMovPsList& moves, const QString& red)
{
    TKQCCQiPu qp(nullptr);
    qp.game_red = red;
    qp.game_black = QStringLiteral("bo");
    qp.set_StepList(&moves);
    return qp.get_SaveQiPuString();
}

TKQZerinSmcDgm diagram(const QString& id, int stidx, const QString& note)
{
    TKQZerinSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_stdidx = stidx;
    d.sdgm_note = note;
    d.sdgm_qpinfo = recordText(kMoves.mid(0, 2), QStringLiteral("al"));
    return d;
}

void shot(QWidget& w, const char* name)
{
    EXPECT_TRUE(kqShotIfAsked(w, QString::fromLatin1(name)));
}

// The Chinese-chess game of the shared review cases.
struct KQCCReviewGame
{
    using Room = TFMCCQPPc;
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static QString recordText() { return ::recordText(kMoves, QStringLiteral("al")); }
    static constexpr int Moves = 5;
    static KQCChsQPList_Info stored(const QString& id, const QString& red, const QString& nick, const QString& black)
    {
        KQCChsQPList_Info r = ::stored(1, red, black, QStringLiteral("RL+"));
        r.cchsqp_id = id;
        r.cchsqp_rdnick = nick;
        return r;
    }
    static constexpr const char* ListedId = "CC1";
    static constexpr qint32 ChessType = 1;
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_RED;
    static constexpr QString TKQGOLangDic::*TitleSide = &TKQGOLangDic::CAP_RED;
    static constexpr const char* Filter = "*.ccf";
    static constexpr bool StudyAfterFile = false;
    static constexpr const char* ServerShot = "cchs_server_records_one.png";
};

struct CCServerList : ::testing::Test
{
    TKQStandInMainWindow main{kqProgramLangText()};
    Requests req;
    TDlgCChsSvQPList dlg{&main, &req};
    CCServerList()
    {
        main.ownUserId = QStringLiteral("me");
        dlg.set_RoomID(-202);
        dlg.set_ServQPAll(true);
    }
    QStringList ids(List l) const
    {
        QStringList out;
        for (int i = 0; i < dlg.listView(l)->topLevelItemCount(); ++i)
            out << dlg.listView(l)->topLevelItem(i)->text(1);
        return out;
    }
    void toEnd(List l)
    {
        QScrollBar* sb = dlg.listView(l)->verticalScrollBar();
        sb->setValue(sb->maximum());
        dlg.scrolledToEnd(l);
    }
    void answer() { dlg.set_OpeCtrlEnable(true); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CCReviewRooms, KQChessReviewCase, KQCCReviewGame);

TEST_F(CCServerList, OwnListPagesAndColours)
{
    dlg.show();
    ASSERT_EQ(req.asked, QStringList{"list 0 1001 'me' -202 0"});
    EXPECT_FALSE(dlg.searchButton()->isEnabled()) << "the controls wait for the answer";
    answer();
    dlg.add_SgfListInfo("me", page(0, 28, "me"));
    EXPECT_EQ(ids(Own).size(), 28);
    EXPECT_FALSE(dlg.isTabShown(Search));
    EXPECT_EQ(dlg.listView(Own)->topLevelItem(0)->text(3), "me<b>") << "a nickname is shown as it is";
    // me played red: a black win is grey (a grey that reads on white), a red win maroon,
    // a draw blue.
    const QColor grey(109, 109, 109);
    EXPECT_EQ(dlg.listView(Own)->topLevelItem(0)->foreground(1).color(), grey);
    EXPECT_EQ(dlg.listView(Own)->topLevelItem(1)->foreground(1).color(), QColor(128, 0, 0));
    EXPECT_EQ(dlg.listView(Own)->topLevelItem(2)->foreground(1).color(), QColor(0, 0, 255));
    shot(dlg, "cchs_server_records_own.png");

    req.asked.clear();
    toEnd(Own);
    ASSERT_EQ(req.asked, QStringList{"list 0 1001 'me' -202 1"});
    toEnd(Own);
    EXPECT_EQ(req.asked.size(), 1) << "nothing more while the page is under way";
    answer();
    dlg.add_SgfListInfo("me", page(27, 3, "me"));
    EXPECT_EQ(ids(Own).size(), 30) << "a known record is not listed twice";
    req.asked.clear();
    toEnd(Own);
    EXPECT_TRUE(req.asked.isEmpty()) << "a short page ended the list";
    EXPECT_TRUE(main.messages.isEmpty());
}

TEST_F(CCServerList, SearchesAndTheirPages)
{
    dlg.show();
    answer();
    dlg.add_SgfListInfo("me", {});
    req.asked.clear();

    // By nickname with no text: told, nothing sent; one's own nickname: the own tab.
    dlg.ComboBox_SchKeyChange(1);
    dlg.keyBox()->setCurrentIndex(1);
    dlg.SBtn_SrhUserIdClick();
    ASSERT_EQ(main.messages.size(), 1);
    EXPECT_TRUE(main.messages[0].startsWith(main.LANG_DIC().MSG_INPUT_ERROR));
    dlg.searchEdit()->setText("Me");
    dlg.SBtn_SrhUserIdClick();
    EXPECT_TRUE(req.asked.isEmpty());
    EXPECT_EQ(dlg.pages()->currentIndex(), int(Own));

    dlg.searchEdit()->setText("Bob");
    dlg.SBtn_SrhUserIdClick();
    ASSERT_EQ(req.asked, QStringList{"list 1 1004 'Bob' -202 0"});
    answer();
    dlg.add_SgfListInfo("", page(100, 28, "bob"));
    EXPECT_TRUE(dlg.isTabShown(Search));
    EXPECT_EQ(dlg.pages()->currentIndex(), int(Search));
    req.asked.clear();
    toEnd(Search);
    ASSERT_EQ(req.asked, QStringList{"list 1 1004 'Bob' -202 1"});
    answer();
    main.messages.clear();
    dlg.add_SgfListInfo("", {});
    EXPECT_EQ(main.messages, QStringList{main.LANG_DIC().MSG_NOQPLISTINFO}) << "an empty page ends the list";
    req.asked.clear();
    toEnd(Search);
    EXPECT_TRUE(req.asked.isEmpty());

    // Relayed games: all of them; the tab is chosen at once.
    dlg.CmBox_QPTypeChange(1);
    dlg.typeBox()->setCurrentIndex(1);
    dlg.SBtn_SrhUserIdClick();
    ASSERT_EQ(req.asked, QStringList{"list 2 1003 '' -202 0"});
    EXPECT_EQ(dlg.pages()->currentIndex(), int(Relayed));
    answer();
    dlg.add_VRGmQPListInfo(relayed(4));
    EXPECT_EQ(ids(Relayed), (QStringList{"V0", "V1", "V2", "V3"}));
    EXPECT_EQ(dlg.listView(Relayed)->topLevelItem(0)->text(3), "City final, round 1");
    shot(dlg, "cchs_server_records_relayed.png");

    // Opening a record: the review room's request, then the controls wait.
    req.asked.clear();
    dlg.openRow(Relayed, dlg.listView(Relayed)->topLevelItem(2));
    EXPECT_EQ(req.asked, QStringList{"record 3 -202 V2"});
    EXPECT_FALSE(dlg.listView(Relayed)->isEnabled());
}

// The colours of the searched rows: for the searched user, as in the own list; for a
// search of every game (no user), black's outcome: a black win maroon, a red win grey, a
// draw blue, never every row grey.
TEST_F(CCServerList, SearchedRowsAreColouredByTheOutcome)
{
    dlg.show();
    answer();
    dlg.add_SgfListInfo("me", {});
    const QColor maroon(128, 0, 0), grey(109, 109, 109), blue(0, 0, 255);
    struct Case
    {
        const char* name;
        int entry;             // of the search-key box: 0 every game, 1 by nickname
        const char* text;      // the searched user
        QList<QColor> colours; // of a black win, a red win and a draw; bob plays black
    };
    const Case cases[] = {
        {"every game", 0, "", {maroon, grey, blue}},
        {"the games of the red player", 1, "alice", {grey, maroon, blue}},
        {"the games of the black player", 1, "bob", {maroon, grey, blue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.ComboBox_SchKeyChange(c.entry);
        dlg.keyBox()->setCurrentIndex(c.entry);
        dlg.searchEdit()->setText(QString::fromLatin1(c.text));
        dlg.SBtn_SrhUserIdClick();
        answer();
        dlg.add_SgfListInfo(QString::fromLatin1(c.text), page(0, 3, QStringLiteral("alice")));
        ASSERT_EQ(dlg.listView(Search)->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg.listView(Search)->topLevelItem(i)->foreground(1).color(), c.colours[i]) << i;
    }
}

TEST_F(CCServerList, ALessonRoomsListOffersNoBroadcastsAndOpensNoBroadcast)
{
    TDlgCChsSvQPList shared(&main, &req);
    shared.set_RoomID(12);
    EXPECT_EQ(shared.typeBox()->count(), 2);
    EXPECT_FALSE(shared.isTabShown(Broadcast));
    shared.set_OpeCtrlEnable(true);
    shared.add_SgfListInfo("me", page(0, 2, "me"));
    req.asked.clear();
    shared.openRow(Own, shared.listView(Own)->topLevelItem(0));
    EXPECT_EQ(req.asked, QStringList{"record 2 12 CC0"});
}

TEST_F(CCServerList, ARequestWithoutAnswerGivesTheControlsBack)
{
    dlg.set_RequestTimeout(20);
    dlg.show();
    ASSERT_EQ(req.asked.size(), 1);
    EXPECT_FALSE(dlg.listView(Own)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.listView(Own)->isEnabled(); }, 2000));
    EXPECT_TRUE(dlg.searchButton()->isEnabled());
    EXPECT_EQ(main.messages, QStringList{KQRecordListNoAnswerText()});
    // Shown again, the first page is asked for again.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(req.asked.size(), 2);
    EXPECT_EQ(req.asked.last(), "list 0 1001 'me' -202 0");
}

namespace {

struct CCReviewRoom : ::testing::Test
{
    TKQStandInMainWindow main{kqProgramLangText()};
    Requests req;
    std::unique_ptr<TFMCCQPPc> room;
    CCReviewRoom()
    {
        main.resources = ccShowRes();
        main.ownUserId = QStringLiteral("me");
        room = std::make_unique<TFMCCQPPc>(&main, &req);
        room->resize(900, 640);
        room->manager()->set_IsPlaySound(false);
    }
};

} // namespace

// The room drawn as it is first shown, before any event is handled, into memory of a
// colour no widget paints: the board panel beside the board shows the room's background,
// as the board stands where the panel's size puts it before anything is painted.
TEST_F(CCReviewRoom, TheBoardPanelIsPaintedWholeWhenFirstShown)
{
    room->show();
    QImage drawn(room->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::magenta);
    room->render(&drawn);
    const auto* panel = room->findChild<QWidget*>(QStringLiteral("Panel_BDBase"));
    ASSERT_TRUE(panel);
    const auto* view = panel->findChild<QWidget*>(QStringLiteral("ctl_marks"));
    ASSERT_TRUE(view);
    const QRect board(view->mapTo(room.get(), QPoint()), view->size());
    ASSERT_GT(board.left(), 0);
    const QRgb background = room->palette().color(QPalette::Window).rgb();
    int others = 0;
    for (int y = 0; y < panel->height(); ++y)
        for (int x = 0; x < board.left(); ++x)
            others += drawn.pixel(x, y) != background;
    EXPECT_EQ(others, 0) << "pixels left of the board that are not the room's background";
}

TEST_F(CCReviewRoom, StoredRecordsFromTheServer)
{
    room->show();
    EXPECT_EQ(room->get_RoomNum(), -202);
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::RecordReview);
    EXPECT_EQ(room->get_ChessType(), 1);
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
    EXPECT_FALSE(room->Btn_RMenu->isEnabled());
    EXPECT_EQ(room->get_FrameTitleInfo(), main.LANG_DIC().QP_QPAPPC);
    shot(*room, "cchs_review_empty.png");

    room->do_ShowServerList();
    EXPECT_TRUE(room->listDialog()->windowTitle().startsWith(main.LANG_DIC().QP_QPAPPC + "  "));
    EXPECT_EQ(req.asked.value(0), "list 0 1001 'me' -202 0");
    room->rec_ZRGmQPListInfo("me", page(0, 3, "me"));
    EXPECT_TRUE(room->listDialog()->listView(Own)->isEnabled());
    room->rec_ZRGmQPInfo(recordText(kMoves, "al"));
    EXPECT_FALSE(room->listDialog()->isVisible());
    EXPECT_EQ(room->manager()->Index_QPStep, 5) << "shown at its last move";
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());
    EXPECT_TRUE(room->get_FrameTitleInfo().contains("al"));
    EXPECT_FALSE(room->infoMemo()->toPlainText().isEmpty());
    QTest::qWait(50);
    shot(*room, "cchs_review_record.png");

    // Back two steps, then the study dialog opens at that move.
    room->do_Step(KQChessRecordPane::GoPres);
    room->do_Step(KQChessRecordPane::GoPres);
    int studied = -1;
    room->showStudyDialog = [&](const QString& t, qint32 rmid, int stidx) {
        EXPECT_FALSE(t.isEmpty());
        EXPECT_EQ(rmid, -202);
        studied = stidx;
    };
    room->Btn_RStudy->click();
    EXPECT_EQ(studied, 3);

    room->Btn_RExtRoom->click();
    ASSERT_EQ(main.posted.size(), 1);
    EXPECT_EQ(main.posted[0].rmid, -202);
    EXPECT_FALSE(main.posted[0].tellServer);
}

TEST_F(CCReviewRoom, RelayedRecordsWithDiagramsKeepAllOrNothing)
{
    room->show();
    room->rec_VRGmQPInfo(recordText(kMoves, "al"), {diagram("d1", 2, "A fork"), diagram("d2", 5, "The end <i>")});
    EXPECT_TRUE(room->is_bocqp);
    EXPECT_EQ(room->Now_StIdx, 5);
    EXPECT_TRUE(room->paneHtml().contains("The end &lt;i&gt;")) << "a note is shown escaped";
    room->do_Step(KQChessRecordPane::GoPres);
    room->do_Step(KQChessRecordPane::GoPres);
    room->do_Step(KQChessRecordPane::GoPres);
    EXPECT_EQ(room->Now_StIdx, 2);
    EXPECT_TRUE(room->paneHtml().contains("A fork"));
    QTest::qWait(50);
    shot(*room, "cchs_review_relayed.png");

    // A broadcast record that cannot be read keeps the board, the flag and the diagrams.
    room->rec_BocQPInfo(QStringLiteral("not a record"), {diagram("x", 0, "wrong record")});
    EXPECT_EQ(room->manager()->Index_QPStep, 2);
    EXPECT_TRUE(room->is_bocqp);
    EXPECT_NE(room->diagrams().find(2, "d1"), nullptr);
    EXPECT_EQ(room->diagrams().find(0, "x"), nullptr);

    // A stored record then has no diagrams.
    room->rec_ZRGmQPInfo(recordText(kMoves.mid(0, 3), "cy"));
    EXPECT_FALSE(room->is_bocqp);
    EXPECT_EQ(room->diagrams().moves(), 0);
    const QString plain = room->paneHtml();
    room->do_Step(KQChessRecordPane::GoPres);
    EXPECT_EQ(room->paneHtml(), plain) << "stepping leaves the plain page";

    // A diagram link opens the study on that diagram.
    room->rec_BocQPInfo(recordText(kMoves, "al"), {diagram("d9", 5, "note")});
    QString opened;
    room->showDiagram = [&](const TKQZerinSmcDgm& d) { opened = d.sdgm_id; };
    room->on_DiagramLink("d9");
    EXPECT_EQ(opened, "d9");
}
