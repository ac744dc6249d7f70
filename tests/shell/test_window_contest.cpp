// The main window opens the Go contest room when the server opens it, brings its tab to
// the front for the contest flow (ready countdown; not the start), and the room reaches
// the server through the window's dispatcher.
#include "CKQShellFixture.h"
#include "KQShellBodies.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRGameTexts.h"
#include "shell/links/CKQContestLink.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCtGmFullScr.h"

#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQLocalRoomLink.h"

#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using namespace KQShellBodies;

// The room before its game: alice and bob play, carol watches.
TKQSERObjectPtr opening(qint32 rmid)
{
    return seq(rmid, "C1", "3~0~C1~G1", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
               seq("alice", "bob", "carol"));
}

} // namespace

class ContestWindowTest : public TKQLoggedInFixture
{
protected:
    void toServer(qint32 op, TKQSERObjectPtr body)
    {
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, op, std::move(body)));
    }
    TFmGOZRCntGmRm* contestRoom(qint32 rmid) const { return dynamic_cast<TFmGOZRCntGmRm*>(form->get_RoomFrame(rmid)); }
    bool inFront(qint32 rmid) const { return form->get_NowOpenRoomFrame() == form->get_RoomFrame(rmid); }
};

TEST_F(ContestWindowTest, OpeningFlowInFrontAndTheRoomSendsThroughTheWindow)
{
    ASSERT_FALSE(HasFatalFailure());
    QTabWidget* pages = form->PageControl_Main();
    const int tabs = pages->count();

    // Flow for a room that is not open goes nowhere and opens nothing.
    toServer(5001, seq(40, 5, false));
    toServer(5005, opening(41));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(41) != nullptr; }));
    EXPECT_EQ(form->get_RoomFrame(40), nullptr);
    EXPECT_EQ(pages->count(), tabs + 1);
    TFmGOZRCntGmRm* room = contestRoom(41);
    EXPECT_TRUE(inFront(41));
    EXPECT_EQ(room->GmUserObj_Sct.user_id, QStringLiteral("bob"));

    // A second opening of the same room keeps its one tab.
    toServer(5005, opening(41));
    QTest::qWait(100);
    EXPECT_EQ(pages->count(), tabs + 1);

    // Each flow message brings the room's tab back to the front before the room acts.
    pages->setCurrentIndex(0);
    toServer(5001, seq(41, 7, false));
    ASSERT_TRUE(server.waitFor([&] { return room->Int_GmDwCnt == 7; }));
    EXPECT_TRUE(inFront(41));
    EXPECT_FALSE(room->Pnl_GmReady->isHidden());

    // The start leaves the page the user is on.
    pages->setCurrentIndex(0);
    const qint32 game = room->Now_QPNumID;
    toServer(5004, seq(41, "3~0~C1~G1", "bob", false, 600, 0, 30, 3));
    ASSERT_TRUE(server.waitFor([&] { return room->Now_QPNumID > game; }));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(room->is_SelfIsFirst(), 2) << "bob plays black";
    EXPECT_TRUE(room->Pnl_GmReady->isHidden());

    // Black's move reaches the room; white's resignation (confirmed) goes out through the
    // window's connection.
    toServer(5102, seq(41, "bob", 600, 3, seq(1, 3, 3)));
    ASSERT_TRUE(server.waitFor([&] { return room->Mng_CntGm->get_NowStCount() == 1; }));
    const int before = countOp(5118);
    room->dts_SfGmOver_Snd();
    EXPECT_TRUE(server.waitFor([&] { return countOp(5118) > before; }));
}

// The opponent's refusal of a double-score game (5007) reaches the room of its number
// through the general bean, with the room's tab in front; one for a room not open is
// dropped.
TEST_F(ContestWindowTest, RefusedDoubleScoreGameReachesItsRoomInFront)
{
    ASSERT_FALSE(HasFatalFailure());
    toServer(5005, opening(42));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(42) != nullptr; }));
    TFmGOZRCntGmRm* room = contestRoom(42);
    const QString refused = QString(form->LANG_DIC().GAME_TPSEL_DSGRGM).replace("%1%", "Bob");

    toServer(5007, seq(43, "C1"));
    QTest::qWait(100);
    EXPECT_FALSE(room->Memo_GmInfo->toPlainText().contains(refused));

    form->PageControl_Main()->setCurrentIndex(0);
    form->showMinimized();
    toServer(5007, seq(42, "C1"));
    ASSERT_TRUE(server.waitFor([&] { return room->Memo_GmInfo->toPlainText().contains(refused); }));
    EXPECT_TRUE(inFront(42));
    EXPECT_FALSE(form->isMinimized()) << "a minimised window is restored";
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::NotBegun);
}

// A not-started room of a chess contest game is not opened as a Go room (the game id names
// Chinese chess); the Go game id opens the Go room.
TEST_F(ContestWindowTest, OpeningGoesByTheGameOfTheGameId)
{
    ASSERT_FALSE(HasFatalFailure());
    toServer(5005, seq(44, "C1", "3~1~C1~G1", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
                       seq("alice", "bob")));
    toServer(5005, opening(45));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(45) != nullptr; }));
    EXPECT_EQ(contestRoom(44), nullptr);
    if (TKQGoFrameInterface* other = form->get_RoomFrame(44)) {
        EXPECT_EQ(other->get_ChessType(), TKQGoFrameInterface::ChessChinese);
    }
}

// The room's contest line and its no-show note come from the contest area when it
// knows the game; a game it does not know shows the line built from the game id.
TEST_F(ContestWindowTest, TheRoomTakesItsGameTextsFromTheContestArea)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQZRCntGmMng& area = form->ContestLink()->model().ZRCnt_Mng;
    TKQZRGameInfo known;
    known.zrgm_seqid = QStringLiteral("3~0~C1~G1");
    known.zrgm_fstusid = QStringLiteral("alice");
    known.zrgm_sctusid = QStringLiteral("bob");
    TKQZRGameInfo* g = area.add_OneGmInfo(known);
    ASSERT_NE(g, nullptr);
    const QString line = get_GmCntInfo(*g, area);
    const QString note = get_GmStdOff_OpeShowStr(*g, area, true);
    ASSERT_FALSE(note.isEmpty());

    toServer(5005, opening(41));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(41) != nullptr; }));
    TFmGOZRCntGmRm* room = contestRoom(41);
    EXPECT_TRUE(room->Memo_GmInfo->toPlainText().contains(line)) << room->Memo_GmInfo->toPlainText().toStdString();
    EXPECT_FALSE(room->Memo_GmInfo->toPlainText().contains(note));
    // An added game's start shows the note.
    toServer(5004, seq(41, "3~0~C1~G1", "bob", true, 600, 0, 30, 3));
    EXPECT_TRUE(server.waitFor([&] { return room->Memo_GmInfo->toPlainText().contains(note); }))
        << room->Memo_GmInfo->toPlainText().toStdString();

    toServer(5005, seq(46, "C1", "3~0~C1~G9", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
                       seq("alice", "bob")));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(46) != nullptr; }));
    // An id that says nothing readable is not shown as the game's name: the room names its kind.
    ASSERT_TRUE(TKQZRGameInfo::get_GmShowStr("3~0~C1~G9").isEmpty());
    EXPECT_FALSE(contestRoom(46)->Memo_GmInfo->toPlainText().contains(QStringLiteral("3~0~C1~G9")));
    EXPECT_TRUE(contestRoom(46)->Memo_GmInfo->toPlainText().contains(form->LANG_DIC().ZRGM_CAP));
}

// The Go contest room in the real window: the pass limit of the contest rules, bets and
// their statistics, the user menu, the study window and the record saved at the end.
TEST_F(ContestWindowTest, RoomServicesComeFromTheWindow)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& lang = form->LANG_DIC();
    for (const auto& [id, nick] : {std::pair{"bob", "Bob"}, {"carol", "Carol"}}) {
        TKQGoUserInfo u;
        u.user_id = QString::fromLatin1(id);
        u.user_nickname = QString::fromLatin1(nick);
        form->hall()->user_Add(1, &u, true);
    }
    form->CNTRULE_DIC()->pmt_gmgo_passct = 1;
    toServer(5005, opening(41));
    ASSERT_TRUE(server.waitFor([&] { return contestRoom(41) != nullptr; }));
    TFmGOZRCntGmRm* room = contestRoom(41);
    toServer(5004, seq(41, "3~0~C1~G1", "bob", false, 600, 0, 30, 3));
    toServer(5102, seq(41, "bob", 600, 3, seq(1, 3, 3)));
    ASSERT_TRUE(server.waitFor([&] { return room->Mng_CntGm->get_NowStCount() == 1; }));

    // One pass allowed: the first says none is left.
    room->Btn_PassOne->click();
    EXPECT_TRUE(room->Memo_GmInfo->toPlainText().contains(QString(lang.GAME_MSG_PSCTRM).replace("%1%", "0")));

    // Bets: the state reaches the room, its bet button opens the bet dialog, and the
    // statistics open their dialog.
    const auto shownDialogs = [](const char* cls) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->inherits(cls);
        return n;
    };
    toServer(3007, seq(41, 2, 3, "300", "100"));
    ASSERT_TRUE(server.waitFor([&] { return room->Label_FstBet->text() == QStringLiteral("33%"); }));
    ASSERT_TRUE(room->Btn_ToBet->isEnabled());
    room->Btn_ToBet->click();
    EXPECT_EQ(shownDialogs("TDlgToBet"), 1);
    toServer(3009, seq(41, 2, 3, "300", "100", "50", "0"));
    ASSERT_TRUE(server.waitFor([&] { return shownDialogs("TDlgBetInfo") == 1; }));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->inherits("TDlgToBet") || w->inherits("TDlgBetInfo")))
            w->close(); // they free themselves

    // The user menu's information item asks the server about the user.
    const int infos = countOp(120);
    room->show_UserMenu(QStringLiteral("carol"), QPoint(10, 10));
    QMenu* menu = room->findChild<QMenu*>(QStringLiteral("PopMenu_User"));
    ASSERT_NE(menu, nullptr);
    QAction* info = nullptr;
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->text() == lang.MENU_USINFO)
            info = a;
    ASSERT_NE(info, nullptr);
    info->trigger();
    menu->close();
    EXPECT_TRUE(server.waitFor([&] { return countOp(120) > infos; }));

    // The player's record goes into the Go records folder at the end.
    const auto recordFiles = [&] {
        int n = 0;
        for (QDirIterator it(form->get_QiPuRtPath_Go(), {"*.sgf"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++n;
        return n;
    };
    const int before = recordFiles();
    toServer(5121, seq(41, "bob", "-1"));
    ASSERT_TRUE(server.waitFor([&] { return room->Status_CntGm == TFmGOZRCntGmRm::Over; }));
    EXPECT_EQ(recordFiles(), before + 1);

    // After the game the study window opens on it.
    ASSERT_TRUE(room->Btn_RStudy->isEnabled());
    room->Btn_RStudy->click();
    ASSERT_NE(form->LocalRooms()->studyDialog(), nullptr);
    EXPECT_TRUE(form->LocalRooms()->studyDialog()->isVisible());
    form->LocalRooms()->studyDialog()->close();
}

// A lost session takes its contest windows with it: the Chinese-chess game's full-screen
// window closes with the connection, and after the next login a chess game given the same
// room number opens a chess window of its own.
TEST_F(ContestWindowTest, ALostSessionClosesItsFullScreenContestWindows)
{
    ASSERT_FALSE(HasFatalFailure());
    const auto openingOf = [](qint32 rmid, const char* gmid) {
        return seq(rmid, "C1", gmid, "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
                   seq("alice", "bob"));
    };
    toServer(5005, openingOf(47, "3~1~C1~G1"));
    ASSERT_TRUE(server.waitFor([&] { return form->CtGmDlg_List().get_OneDlg(47) != nullptr; }));
    QPointer<TDlgCtGmFullScrInterface> old = form->CtGmDlg_List().get_OneDlg(47);
    ASSERT_TRUE(old->isVisible());
    ASSERT_EQ(old->get_GmRmFrame()->get_ChessType(), 1);
    // A dialog of the session: the Go server record list.
    QPointer<QWidget> records = form->GoRooms()->recordsDialog();
    records->show();

    server.closeClient();
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    EXPECT_EQ(form->CtGmDlg_List().get_DlgCount(), 0);
    EXPECT_TRUE(server.waitFor([&] { return !old || !old->isVisible(); })) << "the old window stays on the screen";
    EXPECT_TRUE(!records || !records->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w != form.get() && w->isVisible() && w->inherits("QDialog"))
            << "left open: " << w->metaObject()->className();

    logIn();
    ASSERT_FALSE(HasFatalFailure());
    toServer(5005, openingOf(47, "3~2~C1~G1"));
    ASSERT_TRUE(server.waitFor([&] { return form->CtGmDlg_List().get_OneDlg(47) != nullptr; }));
    EXPECT_EQ(form->CtGmDlg_List().get_OneDlg(47)->get_GmRmFrame()->get_ChessType(), 2);
}

// The end of a score-contest game in a full-screen contest room: the room's own window
// covers the main window, so the area's notice opens on the room's window, not behind it.
TEST_F(ContestWindowTest, TheGameOverNoticeOfAFullScreenRoomOpensOnItsWindow)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQZRCntListMng& lists = form->ContestLink()->model().ZRCnt_Mng.cntlistmng;
    TKQZRContestInfo contest;
    contest.zrcnt_seqid = QStringLiteral("C1");
    contest.zrcnt_type = KQ_CNTKIND_PSSCR;
    ASSERT_NE(lists.add_OneContestInfo(contest), nullptr);
    TKQZRGameInfo game;
    game.zrgm_seqid = QStringLiteral("3~1~C1~G1");
    game.zrgm_cntseqid = QStringLiteral("C1");
    game.zrgm_cnttype = KQ_CNTKIND_PSSCR;
    game.zrgm_gmround = 1;
    game.zrgm_chstype = 1;
    game.zrgm_rmid = 47;
    game.zrgm_fstusid = QStringLiteral("alice");
    game.zrgm_sctusid = QStringLiteral("bob");
    ASSERT_NE(form->ContestLink()->model().ZRCnt_Mng.add_OneGmInfo(game), nullptr);
    const QString notice = form->LANG_DIC().get_TextByKey(QStringLiteral("ZRGMOV_RDYNXT"));
    ASSERT_FALSE(notice.isEmpty());

    toServer(5005, seq(47, "C1", "3~1~C1~G1", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
                       seq("alice", "bob")));
    ASSERT_TRUE(server.waitFor([&] { return form->CtGmDlg_List().get_OneDlg(47) != nullptr; }));
    TDlgCtGmFullScrInterface* window = form->CtGmDlg_List().get_OneDlg(47);
    ASSERT_TRUE(window->isVisible());
    QStringList onRoom;
    window->runBox = [&](QDialog& box) {
        if (auto* q = qobject_cast<TDialogSysInfoQuery*>(&box)) {
            onRoom << q->Label_Info->Caption();
            EXPECT_EQ(box.parentWidget(), window) << "owned by the room's window";
        }
        return 1;
    };
    boxes.clear();
    // Alice, the first player, wins.
    toServer(22012, seq(47, 1, ""));
    ASSERT_TRUE(server.waitFor([&] { return !onRoom.isEmpty(); })) << boxTexts().join("; ").toStdString();
    EXPECT_TRUE(onRoom.join(QLatin1Char(' ')).contains(notice.trimmed())) << onRoom.join("; ").toStdString();
    EXPECT_FALSE(boxTexts().join(QLatin1Char(' ')).contains(notice.trimmed())) << "not on the main window";
    window->runBox = nullptr;
}

// The answer to a bet on a game played full screen opens on the game's window, which
// covers the main window; the answer for another room opens on the main window.
TEST_F(ContestWindowTest, ABetAnswerOpensOnTheFullScreenWindowOfItsGame)
{
    ASSERT_FALSE(HasFatalFailure());
    toServer(5005, seq(47, "C1", "3~1~C1~G1", "alice", "Alice", 10, 1500, "bob", "Bob", 10, 1500, 0, false, false,
                       seq("alice", "bob")));
    ASSERT_TRUE(server.waitFor([&] { return form->CtGmDlg_List().get_OneDlg(47) != nullptr; }));
    TDlgCtGmFullScrInterface* window = form->CtGmDlg_List().get_OneDlg(47);
    QStringList onWindow;
    window->runBox = [&](QDialog& box) {
        if (auto* q = qobject_cast<TDialogSysInfoQuery*>(&box))
            onWindow << q->Label_Info->Caption().trimmed();
        return 1;
    };
    const QString refused = form->LANG_DIC().BET_ERRBYSYS;
    const struct
    {
        qint32 rmid;
        bool onItsWindow;
    } cases[] = {{47, true}, {48, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rmid);
        onWindow.clear();
        boxes.clear();
        toServer(3011, seq(c.rmid, 1, 3, "100", "1", "2", "3", 12005));
        ASSERT_TRUE(server.waitFor([&] { return !onWindow.isEmpty() || !boxes.isEmpty(); }));
        EXPECT_EQ(onWindow, c.onItsWindow ? QStringList{refused} : QStringList{});
        EXPECT_EQ(boxTexts(), c.onItsWindow ? QStringList{} : QStringList{refused});
    }
    window->runBox = nullptr;
}

// The end of a league game in the main window says the game's result and asks whether
// to play on, each button saying what its answer does.
TEST_F(ContestWindowTest, TheLeagueGameEndAsksWithTheCaptionsOfBothAnswers)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQZRCntAreaModel& model = form->ContestLink()->model();
    TKQZRContestInfo league;
    league.zrcnt_seqid = QStringLiteral("L1");
    league.zrcnt_type = KQ_CNTKIND_PSJS;
    league.zrcnt_nowstage = 3;
    league.zrcnt_stg_Isactive = true;
    ASSERT_NE(model.ZRCnt_Mng.cntlistmng.add_OneContestInfo(league), nullptr);
    TKQZRGameInfo game;
    game.zrgm_seqid = QStringLiteral("3~0~L1~G1");
    game.zrgm_cntseqid = QStringLiteral("L1");
    game.zrgm_cnttype = KQ_CNTKIND_PSJS;
    game.zrgm_chstype = 0;
    game.zrgm_fstusid = QStringLiteral("alice");
    game.zrgm_sctusid = QStringLiteral("bob");
    ASSERT_NE(model.ZRCnt_Mng.add_OneGmInfo(game), nullptr);
    QStringList asked;
    QObject::connect(form.get(), &TZRMForm::questionShown, form.get(),
                     [&](const QString& text, const QString& ok, const QString& cancel) {
                         asked = {text, ok, cancel};
                     });
    answers[1] = 2;
    form->ContestLink()->contest_OwnGameOver(0, QStringLiteral("L1"), game.zrgm_seqid, true, false, nullptr);
    const TKQGOLangDic& l = form->LANG_DIC();
    // Alice won: the question says so before it asks.
    const QStringList expected{l.get_TextByKey(QStringLiteral("ZRGM_MOGM_WIN")) + QStringLiteral(". ") +
                                   l.get_TextByKey(QStringLiteral("ZRGMOV_CNPZRS")),
                               l.CAP_STPUS_YES, l.get_TextByKey(QStringLiteral("ZRGMOV_CNPZRS_NO"))};
    EXPECT_EQ(asked, expected);
    EXPECT_NE(expected[2], l.CAP_STPUS_NO);
}

// The user list of each game's contest room shows its column captions whole ("Losses",
// not "Losse").
TEST_F(ContestWindowTest, TheContestRoomsShowTheirUserColumnsWhole)
{
    ASSERT_FALSE(HasFatalFailure());
    const char* const games[] = {"3~0~C1~G1", "3~1~C1~G1", "3~2~C1~G1"};
    for (int chess = 0; chess < 3; ++chess) {
        SCOPED_TRACE(chess);
        const qint32 rmid = 60 + chess;
        toServer(5005, seq(rmid, "C1", games[chess], "bob", "Bob", 10, 1500, "carol", "Carol", 10, 1500, 0, false,
                           false, seq("bob", "carol", "alice")));
        ASSERT_TRUE(server.waitFor([&] { return form->get_RoomFrame(rmid) != nullptr; }));
        auto* room = dynamic_cast<QWidget*>(form->get_RoomFrame(rmid));
        ASSERT_NE(room, nullptr);
        auto* users = room->findChild<QTreeWidget*>(QStringLiteral("LstVw_UsList"));
        ASSERT_NE(users, nullptr);
        ASSERT_EQ(users->headerItem()->text(3), form->LANG_DIC().USER_FAILCT);
        for (int c = 0; c < users->columnCount(); ++c)
            EXPECT_GE(users->columnWidth(c), users->header()->sectionSizeHint(c))
                << users->headerItem()->text(c).toStdString();
    }
}
