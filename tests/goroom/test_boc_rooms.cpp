// The two broadcast rooms headless against a stand-in main window: entry by game phase,
// the live game on both boards, the commentary pane per move, diagrams, escaping of
// server texts, bets and their limit, leaving, the audience following the commentator
// or not, the commentator's line and the user list; and a render of each room.
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "goroom/test_boc_support.h"
#include "goroom/test_chatright_cases.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"

#include "core/CKQGoUtils.h"
#include "go/CKQGoSGFInfo.h"
#include "support/KQShot.h"
#include "support/KQHugeName.h"

#include <QTabWidget>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <map>

namespace {

// The names come back in the room's title and in the call that opens the bet.
KQGO_GAMEINFO gameInfo()
{
    KQGO_GAMEINFO g;
    g.bk_name = QStringLiteral("Kim");
    g.wt_name = QStringLiteral("Lee");
    g.bk_level = QStringLiteral("9d");
    g.wt_level = QStringLiteral("8d");
    g.gm_name = QStringLiteral("Final");
    g.gm_lmttm = 3600;
    g.gm_lmtsec = 30;
    g.gm_lmtsecct = 3;
    g.gm_bkyet = QStringLiteral("6.5");
    return g;
}

// With a record the diagram holds one black move, which is why opening it is later logged as
// \"moves 1\". Without one the record text stays empty and there is just the note.
TKQZerinSmcDgm diagram(int stidx, const QString& id, const QString& note, bool withRecord)
{
    TKQZerinSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_usid = QStringLiteral("boc");
    d.sdgm_stdidx = stidx;
    d.sdgm_note = note;
    if (withRecord)
        d.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[aa])");
    return d;
}

struct RoomFixture : ::testing::Test
{
    // The rooms get pointers to these two. The derived fixtures own the room, and derived members
    // are destroyed first, so the room is gone before them.
    TKQStandInMainWindow main{langText()};
    FakeBocHost boc;

    void SetUp() override
    {
        main.resources = goShowRes();
        // The people a room can look up by id; \"ghost\" is left out on purpose in later tests.
        // The last number, 50 and 3, is the count of wins used when sorting.
        boc.hall.emplace(QStringLiteral("boc"), user(QStringLiteral("boc"), QStringLiteral("Caster"), 25));
        boc.hall.emplace(QStringLiteral("ann"), user(QStringLiteral("ann"), QStringLiteral("Ann"), 10, 50));
        boc.hall.emplace(QStringLiteral("bob"), user(QStringLiteral("bob"), QStringLiteral("Bob"), 12, 3));
    }
    // Finds a button by its object name. An unknown name is recorded as a failure and gives null.
    template <class Room>
    QPushButton* button(Room& r, const char* name)
    {
        auto* b = r.template findChild<QPushButton*>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    const TKQGOLangDic& L() const { return main.LANG_DIC(); }
};

struct CommentatorFixture : RoomFixture
{
    std::unique_ptr<TFrameBocRoom> room;
    void SetUp() override
    {
        RoomFixture::SetUp();
        // 31 is the commentator's own room, and 30 in enter() is the game he comments; both appear
        // in what he sends on leaving.
        room = std::make_unique<TFrameBocRoom>(31, &main, &boc);
        room->resize(1000, 700);
        main.addRoom(room.get());
    }
    // Phase 1 is a waiting game and 2 a running one. What the entry itself sends is dropped, so
    // tests count from here.
    void enter(int phase, int n, const QList<TKQZerinSmcDgm>& dgms = {})
    {
        room->ini_FstSetInfo(30, dgms, 3, 600, 3, 600, moves(n), phase, gameInfo());
        boc.sent.clear();
    }
    bool on(const char* name) { return button(*room, name)->isEnabled(); }
};

TEST_F(CommentatorFixture, WaitingGameStartsOnBothBoards)
{
    enter(1, 0);
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::None);
    // The loop covers moving about, studying and the small board's buttons: while the game waits
    // there is nothing to step through or study.
    for (const char* n : {"Btn_goStart", "Btn_goPres", "Btn_goNext", "Btn_goEnd", "Btn_Study", "Btn_Restore",
                          "Btn_UpChange", "Btn_ROrbit", "Btn_RShowNum", "Btn_RStudy"})
        EXPECT_FALSE(on(n)) << n;
    EXPECT_EQ(room->ScmDgm_BOC.get_size(), 0);
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("Lee【White】 VS  Kim【Black】")))
        << room->get_FrameTitleInfo().toStdString();

    // The start must reach the room, the large board and the small board; each keeps its own mode.
    room->ntRc_GmStart();
    EXPECT_EQ(room->gm_now_mode, 2);
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::Live);
    EXPECT_EQ(room->smallBoard()->Now_Mod, 2);
    EXPECT_TRUE(on("Btn_Study"));
    EXPECT_TRUE(room->bocPaneHtml().contains(TKQGoUtils::get_HtmlBocVYDgmOnlyText(L().BOC_GMSTART)));
    // The first stone arrives once from the server, and both boards and the pane's move have to go
    // to 1.
    room->ntRc_GmGoSt(3, 3, 0, 0, 0, 0, 1);
    EXPECT_EQ(room->manager()->St_Index, 1);
    EXPECT_EQ(room->Now_StIdx, 1);
    EXPECT_EQ(room->smallBoard()->get_NowStoneIndex(), 1);
}

// The pages' captions are cut in a narrow column; each reads whole under the pointer.
TEST_F(CommentatorFixture, PageCaptionsReadWholeUnderThePointer)
{
    const auto* pages = room->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->count(), 3);
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_FALSE(pages->tabText(i).isEmpty()) << i;
        // The tooltip repeats the caption, so a caption that is cut short can still be read.
        EXPECT_EQ(pages->tabToolTip(i), pages->tabText(i)) << i;
    }
}

TEST_F(CommentatorFixture, PaneFollowsTheCommentedMove)
{
    enter(2, 10,
          {diagram(10, QStringLiteral("d1"), QStringLiteral("lookhere"), true),
           diagram(4, QStringLiteral("d2"), QStringLiteral("earlier"), true)});
    // Entering shows the last move, so the pane holds the diagram of move 10 and not that of move
    // 4.
    EXPECT_EQ(room->Now_StIdx, 10);
    EXPECT_TRUE(room->bocPaneHtml().contains(QStringLiteral("lookhere")));
    EXPECT_FALSE(room->bocPaneHtml().contains(QStringLiteral("earlier")));

    // A live move while he replays an earlier move leaves board and pane alone.
    room->manager()->rmw_go_ToNum(4);
    // The test drives the board itself and not the room's button, so it tells the room which move
    // to show in the pane.
    room->set_NowStIdx(4);
    EXPECT_TRUE(room->bocPaneHtml().contains(QStringLiteral("earlier")));
    const QString page = room->bocPaneHtml();
    room->ntRc_GmGoSt(10, 10, 0, 0, 0, 0, 1);
    EXPECT_EQ(room->manager()->St_Index, 4);
    EXPECT_EQ(room->bocPaneHtml(), page);
    // The small board goes on to move 11 while the large one stays at 4.
    EXPECT_EQ(room->smallBoard()->get_NowStoneIndex(), 11);

    // A live take-back in live mode shows the new last move with the take-back notice.
    room->manager()->rmw_go_End();
    // The live stone above made the record 11 moves long, so the end is 11 and the take-back leads
    // to 10.
    room->set_NowStIdx(11);
    room->ntRc_GmRegretOne();
    EXPECT_EQ(room->Now_StIdx, 10);
    EXPECT_EQ(room->bocPaneHtml(), TKQGoUtils::get_HtmlPageString_Boc(0, 10, room->ScmDgm_BOC.get_dgmlist(10), true));
    // The last argument adds the take-back notice. This check shows that the two pages differ,
    // without which the one before would prove nothing about the notice.
    EXPECT_NE(room->bocPaneHtml(), TKQGoUtils::get_HtmlPageString_Boc(0, 10, room->ScmDgm_BOC.get_dgmlist(10), false));
    EXPECT_EQ(room->smallBoard()->get_NowStoneIndex(), 10);
}

TEST_F(CommentatorFixture, ServerTextsAndNotesGoIntoThePanesEscaped)
{
    enter(2, 3);
    // Both texts come from the server and carry markup, which must reach the pane as plain
    // characters.
    room->ntRc_GmOver(QStringLiteral("<img src=x onerror=alert(1)>"), QStringLiteral("a&b<script>"));
    EXPECT_FALSE(room->bocPaneHtml().contains(QStringLiteral("<img src=x")));
    EXPECT_FALSE(room->bocPaneHtml().contains(QStringLiteral("a&b<script>")));
    // The escaped form has to be there as well, otherwise a pane that dropped the text would pass.
    EXPECT_TRUE(room->bocPaneHtml().contains(QStringLiteral("a&amp;b&lt;script&gt;")));
    EXPECT_TRUE(room->bocPaneHtml().contains(QStringLiteral("&lt;img src=x")));
    // The note belongs to the shown move 3, so it goes straight into the pane; its id holds a
    // quotation mark too.
    room->rec_ScmDgmByBoc(diagram(3, QStringLiteral("x\"y"), QStringLiteral("<b>note</b>"), true));
    EXPECT_FALSE(room->bocPaneHtml().contains(QStringLiteral("<b>note</b>")));
    room->rec_ScmDgmByUser(diagram(3, QStringLiteral("u1"), QStringLiteral("<u>mine</u>"), true));
    EXPECT_FALSE(room->chatPaneHtml().contains(QStringLiteral("<u>mine</u>")));
    // A QLabel guesses by default whether its text is rich text. With plain text set, tags in a
    // name are shown as they are written.
    EXPECT_EQ(room->findChild<QLabel*>(QStringLiteral("Label_BlackName"))->textFormat(), Qt::PlainText);
}

TEST_F(CommentatorFixture, DiagramsOpenInTheStudyDialog)
{
    enter(2, 5,
          {diagram(5, QStringLiteral("d1"), QStringLiteral("n"), true),
           diagram(5, QStringLiteral("d2"), QStringLiteral("only a note"), false)});
    room->open_BocDiagram(QStringLiteral("d1"));
    // A diagram without a record and an id that is not in the list both open nothing, so the log
    // below holds a single call.
    room->open_BocDiagram(QStringLiteral("d2"));
    room->open_BocDiagram(QStringLiteral("gone"));
    EXPECT_EQ(boc.calls, QStringList{QStringLiteral("study 31 1 moves 1 at -1")});
    boc.calls.clear();
    // The live study hands over the five moves of the game, where the diagram handed over its
    // single one.
    room->show_LiveStudy();
    EXPECT_EQ(boc.calls, QStringList{QStringLiteral("study 31 1 moves 5 at 0")});
}

TEST_F(CommentatorFixture, UploadingAStudy)
{
    enter(2, 6);
    // Entering a study opens the upload button and the letters box and closes the step forward.
    button(*room, "Btn_Study")->click();
    EXPECT_TRUE(on("Btn_UpChange"));
    EXPECT_FALSE(on("Btn_goNext"));
    EXPECT_TRUE(room->findChild<QCheckBox*>(QStringLiteral("ChkBox_Add"))->isEnabled());
    boc.sent.clear();
    button(*room, "Btn_UpChange")->click();
    ASSERT_EQ(boc.sent.size(), 1);
    EXPECT_EQ(boc.sent[0].first, 2032);
    // Room, studied move and the user's own id. Nothing was added to the study, and the last three
    // texts are empty.
    EXPECT_EQ(boc.sent[0].second, (QStringList{"31", "6", "test_mainid", "", "", ""}));
    EXPECT_FALSE(on("Btn_UpChange")) << "closed until the server's copy comes";
    // The server sends the diagram back to the commentator as well, and its arrival opens the
    // button again for the next upload.
    room->rec_ScmDgmByBoc(diagram(6, QStringLiteral("d9"), QString(), false));
    EXPECT_TRUE(on("Btn_UpChange"));
    button(*room, "Btn_Restore")->click();
    // The study stood on move 6 of 6, so ending it returns to live mode.
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::Live);
    EXPECT_TRUE(on("Btn_goPres"));
}

// A navigation step in a study keeps the letters box ticked while letters are placed.
TEST_F(CommentatorFixture, LettersBoxKeepsItsTickOverASteps)
{
    enter(2, 6);
    button(*room, "Btn_Study")->click();
    auto* letters = room->findChild<QCheckBox*>(QStringLiteral("ChkBox_Add"));
    // Ticking the box switches the board to letters, mode 24.
    letters->setChecked(true);
    ASSERT_EQ(room->manager()->Mark_Mode, 24);
    // The study has no trial stones, so the step takes nothing back, but it still runs the room's
    // button update, which must leave the tick and the mode alone.
    button(*room, "Btn_goPres")->click();
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::Study);
    EXPECT_TRUE(letters->isChecked());
    EXPECT_EQ(room->manager()->Mark_Mode, 24);
    button(*room, "Btn_Restore")->click();
    EXPECT_FALSE(letters->isChecked()) << "leaving the study unticks it";
}

TEST_F(CommentatorFixture, LeavingKeepsOrEndsTheBroadcast)
{
    enter(2, 3);
    // Refused while the game runs: nothing is sent and no tab is closed.
    room->exit_RoomEnd();
    EXPECT_TRUE(boc.sent.isEmpty()) << "a running game cannot be ended";
    room->ntRc_GmOver(QStringLiteral("B+R"), QString());
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(QStringLiteral("B+R")));
    // Set so that the test can see the room leave full screen when it closes.
    boc.fullScreen = true;
    room->exit_RoomEnd();
    // 2034 ends the broadcast for good, 2033 below leaves it open for his return. Both carry the
    // game's room and then his own.
    EXPECT_EQ(boc.sent, (QList<std::pair<qint32, QStringList>>{{2034, {"30", "31"}}}));
    EXPECT_FALSE(boc.fullScreen);
    boc.sent.clear();
    room->exit_Room();
    EXPECT_EQ(boc.sent, (QList<std::pair<qint32, QStringList>>{{2033, {"30", "31"}}}));
    // Two closings for three calls, because the first was refused.
    ASSERT_EQ(main.posted.size(), 2);
    // The transaction has already told the server, so the main window must not do so again.
    EXPECT_FALSE(main.posted[0].tellServer) << "the tab closes without a further transaction";
}

TEST_F(CommentatorFixture, BetsUpToTheFiftiethMove)
{
    struct Case
    {
        int moves;
        bool manager;
        const char* expect;
    } cases[] = {{50, false, "bet 31 Lee Kim"}, {51, false, nullptr}, {10, true, nullptr}};
    for (const Case& c : cases) {
        boc.own.user_typestr = c.manager ? QStringLiteral("000011000000") : QStringLiteral("000000000000");
        // Each case gets its own room, so that the user's type and the number of moves are in
        // place when it is entered.
        TFrameBocRoom r(31, &main, &boc);
        r.ini_FstSetInfo(30, {}, 0, 0, 0, 0, moves(c.moves), 2, gameInfo());
        // The last text is the total: 25 of 100 on black shows 25%, and white gets the remaining
        // 75%.
        r.BetInfo_NormChg(2, 3, QStringLiteral("25"), QStringLiteral("100"));
        QPushButton* toBet = button(r, "Btn_ToBet");
        EXPECT_EQ(r.findChild<QLabel*>(QStringLiteral("Label_BkBet"))->text(), QStringLiteral("25%"));
        EXPECT_EQ(r.findChild<QLabel*>(QStringLiteral("Label_WtBet"))->text(), QStringLiteral("75%"));
        boc.calls.clear();
        main.messages.clear();
        // A disabled button ignores click(), so it is opened by force to reach the check made on
        // clicking.
        toBet->setEnabled(true);
        toBet->click();
        if (c.expect) {
            EXPECT_EQ(boc.calls, QStringList{QLatin1String(c.expect)}) << c.moves;
            EXPECT_TRUE(main.messages.isEmpty());
        } else {
            EXPECT_TRUE(boc.calls.isEmpty()) << c.moves;
            EXPECT_EQ(main.messages, QStringList{L().BET_OVSTCTSERR}) << c.moves;
            // The refusal also closes the button, after showing its message.
            EXPECT_FALSE(toBet->isEnabled());
        }
    }
    boc.own.user_typestr = QStringLiteral("000000000000");
    // With a total of zero the share is shown as 0% and must not be divided out.
    room->BetInfo_NormChg(3, 3, QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(room->findChild<QLabel*>(QStringLiteral("Label_BkBet"))->text(), QStringLiteral("0%"));
    EXPECT_FALSE(button(*room, "Btn_ToBet")->isEnabled()) << "status 3 closes betting";
    room->BetInfo_NormChg(1, 3, QStringLiteral("0"), QStringLiteral("0"));
    // isHidden() reads the widget's own state. isVisible() would be false for any child while the
    // room's window is not shown.
    EXPECT_TRUE(room->findChild<QWidget*>(QStringLiteral("Panel_Bet"))->isHidden());
}

TEST_F(CommentatorFixture, ChatFilterAndBans)
{
    auto* edit = room->findChild<QLineEdit*>(QStringLiteral("Edit_Chat"));
    edit->setText(QStringLiteral("hello"));
    // The signal is emitted directly, so no focus or key event is needed.
    Q_EMIT edit->returnPressed();
    edit->setText(QStringLiteral("a badword"));
    Q_EMIT edit->returnPressed();
    // The second line was stopped by the word filter: it makes no call, brings a notice into the
    // pane, and the edit is emptied all the same.
    EXPECT_EQ(boc.calls, QStringList{QStringLiteral("chat 31 hello")});
    EXPECT_TRUE(room->chatPaneHtml().contains(QStringLiteral("be civil")));
    EXPECT_TRUE(edit->text().isEmpty());
    room->set_CanChat(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(room->is_CanDgmMsg);
    EXPECT_TRUE(room->chatPaneHtml().contains(L().MSG_FORBIDMSG_SHOW));
    // The right for this room is given back while chatting is forbidden everywhere, and the edit
    // has to stay closed.
    boc.canChatAll = false;
    room->set_CanChat(true);
    EXPECT_FALSE(edit->isEnabled()) << "the global ban wins";
}

TEST_F(CommentatorFixture, UserListKeepsTheOwnRowOnTop)
{
    room->add_userList({QStringLiteral("ann"), QStringLiteral("ghost"), QStringLiteral("bob")});
    QTreeWidget* list = room->userList();
    // The own user, who is in the list without being added, and the two known ids.
    ASSERT_EQ(list->topLevelItemCount(), 3) << "an id the hall does not know is skipped";
    EXPECT_TRUE(list->headerItem()->text(0).endsWith(QStringLiteral("(3)")));
    for (int pass = 0; pass < 2; ++pass) {
        // The list sorts on this signal, and a second click on the same column reverses the order.
        // The own row must be first both ways.
        list->header()->sectionClicked(2);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Me"));
    }
    // 50 wins against 3.
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Ann")) << "most wins first after two clicks";
    room->del_user(QStringLiteral("ann"));
    EXPECT_TRUE(list->headerItem()->text(0).endsWith(QStringLiteral("(2)")));

    const TKQBocUserMenu m = room->get_UsOpeMenu(QStringLiteral("bob"));
    EXPECT_TRUE(m.userInfo && m.tickOff && m.sendMsg && m.addFriend && m.transferMoney);
    // For an unknown id the menu holds the room and the id, and its other fields keep their
    // defaults.
    EXPECT_EQ(room->get_UsOpeMenu(QStringLiteral("ghost")), (TKQBocUserMenu{31, QStringLiteral("ghost")}));
}

// ---- the audience ------------------------------------------------------------------

TEST_F(RoomFixture, ChatRightIsToldOnlyWhenItChanges)
{
    // Each entry of the shared table is run for both kinds of room, with a new room each time,
    // since building one already writes the first notice.
    for (bool audience : {false, true})
        for (const TKQChatRightEntry& k : kChatRightEntries) {
            // The commentator's room heeds only the ban everywhere.
            const qsizetype forbidTips = audience || !k.chatAll ? k.forbidTips : 0;
            const std::string what = std::string(audience ? "audience, " : "commentator, ") + k.what;
            boc.canChatAll = k.chatAll;
            // 32 is the number of the room made below, so the ban applies to it.
            boc.chatForbiddenRooms = k.roomForbidden ? QList<qint32>{32} : QList<qint32>{};
            std::unique_ptr<TKQGoBocRoomBase> room;
            if (audience)
                room = std::make_unique<TFrameBocLkOnRoom>(32, &main, &boc);
            else
                room = std::make_unique<TFrameBocRoom>(32, &main, &boc);
            EXPECT_EQ(room->chatPaneHtml().count(L().MSG_PERMITMSG_SHOW), 0) << what;
            EXPECT_EQ(room->chatPaneHtml().count(L().MSG_FORBIDMSG_SHOW), forbidTips) << what;
            // Repeats the state the room already has, so the number of notices must not grow.
            room->set_CanChat(audience ? !k.roomForbidden : true);
            EXPECT_EQ(room->chatPaneHtml().count(L().MSG_FORBIDMSG_SHOW), forbidTips) << what << ", told again";
            boc.canChatAll = true;
            room->set_CanChat(true);
            // Permission is announced as often as the ban was: a room that was never told of a ban
            // stays silent here.
            EXPECT_EQ(room->chatPaneHtml().count(L().MSG_PERMITMSG_SHOW), forbidTips) << what << ", allowed again";
        }
}

struct AudienceFixture : RoomFixture
{
    std::unique_ptr<TFrameBocLkOnRoom> room;
    // Not part of SetUp, so that a test can change the host first. A second call replaces the
    // room, and pointers taken from the old one are no longer valid.
    void make()
    {
        room = std::make_unique<TFrameBocLkOnRoom>(32, &main, &boc);
        room->resize(1000, 700);
    }
    // Entered while the commentator studies two trial stones and a letter on move 6.
    void enterInStudy()
    {
        make();
        // Letters, trial stones, studied move and mode come first, then the commentator's level,
        // name and id; the live record of ten moves and the phase close the list.
        room->ini_FstSetInfo(30, {Stone_Mark{8, 8, QLatin1Char('A'), -1}}, {TKQGoStone(1, 17, 1), TKQGoStone(3, 17, 2)},
                             6, KQBocMode::Study, 25, QStringLiteral("Caster"), QStringLiteral("boc"),
                             {QStringLiteral("ann")}, {}, 0, 0, 0, 0, moves(10), 2, gameInfo());
        boc.sent.clear();
    }
};

TEST_F(AudienceFixture, EntryFollowsTheCommentatorOnlyWhenAllowed)
{
    enterInStudy();
    TKQGoBocLkOnMng* m = room->manager();
    EXPECT_EQ(m->Now_Mod, KQBocMode::Study);
    EXPECT_EQ(m->St_Index, 6);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(1, 17), 1);
    EXPECT_EQ(m->St_Marks.size(), 1);
    // The line is put together from the caption, the name given at entry and the level text of the
    // commentator's hall entry.
    EXPECT_EQ(room->commentatorLine(), L().CAP_SCLUSER + QStringLiteral(" :  Caster ( ") +
                                           boc.hall.at(QStringLiteral("boc")).get_UsLevelStr_InLstVw(0) +
                                           QStringLiteral(" )"));
    EXPECT_TRUE(room->findChild<QWidget*>(QStringLiteral("Panel_BocBdBase"))->isHidden());
    // While following, a relayed trial stone goes straight onto the board.
    room->ntRc_BC_GoStone(5, 17, 1);
    EXPECT_EQ(m->Logic_Board->get_StoneColor(5, 17), 1);

    // Read from the host by the room, so it is changed before the new one is entered.
    boc.follow = false;
    enterInStudy();
    // The room was replaced, so the manager has to be fetched again.
    m = room->manager();
    EXPECT_EQ(m->Now_Mod, KQBocMode::Live) << "without the setting the board shows the last live move";
    EXPECT_EQ(m->St_Index, 10);
    // A mode change, a step back and a trial stone, each of which would alter the board if it were
    // followed.
    room->ntRc_BC_ChgMngMode(KQBocMode::Replay, 3);
    room->ntRc_BC_Pres(2);
    room->ntRc_BC_GoStone(5, 17, 1);
    EXPECT_EQ(m->Now_Mod, KQBocMode::Live) << "relayed actions are ignored";
    EXPECT_EQ(m->St_Index, 10);
    room->ntRc_GmGoSt(10, 10, 0, 0, 0, 0, 1);
    EXPECT_EQ(m->St_Index, 11) << "the live game is followed";
}

TEST_F(AudienceFixture, WaitingGameStillSetsUpBothBoards)
{
    make();
    // The phase is 1, yet four moves are handed over, and both boards must show them.
    room->ini_FstSetInfo(30, {}, {}, 0, KQBocMode::Live, 25, QStringLiteral("Caster"), QStringLiteral("boc"), {}, {}, 0,
                         0, 0, 0, moves(4), 1, gameInfo());
    EXPECT_EQ(room->smallBoard()->get_NowStoneIndex(), 4);
    EXPECT_EQ(room->manager()->St_Index, 4);
}

TEST_F(AudienceFixture, BrowsingAloneAndBack)
{
    enterInStudy();
    // The buttons for moving about belong to browsing alone and stay closed while he follows.
    EXPECT_FALSE(button(*room, "Btn_goNext")->isEnabled());
    room->to_BrowseAlone();
    EXPECT_TRUE(button(*room, "Btn_goNext")->isEnabled());
    EXPECT_EQ(room->manager()->St_Index, 0);
    button(*room, "Btn_goNext5")->click();
    EXPECT_EQ(room->manager()->St_Index, 5);
    // The jump text is typed by the user, so one that is no number must leave the board on move 5.
    room->findChild<QLineEdit*>(QStringLiteral("Edit_GoJump"))->setText(QStringLiteral("x"));
    button(*room, "Btn_goJump")->click();
    EXPECT_EQ(room->manager()->St_Index, 5) << "a jump text that is no number is ignored";
    room->show_LiveStudy();
    // All ten moves are handed over with the user's own place in them.
    EXPECT_EQ(boc.calls.last(), QStringLiteral("study 32 1 moves 10 at 5")) << "the study opens where he browses";
    room->to_FollowCommentator();
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::Study);
    // The second trial stone given at entry was remembered during the browsing and is back.
    EXPECT_EQ(room->manager()->Logic_Board->get_StoneColor(3, 17), 2);
}

TEST_F(AudienceFixture, CommentatorPausesEndsAndReturns)
{
    enterInStudy();
    // The board leaves the study on move 6 for the last live move, 10.
    room->ntRc_BC_extRmBocPause();
    EXPECT_EQ(room->commentatorLine(), L().BOC_MODEPAUSE);
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::Live) << "outside browsing alone the board goes live";
    EXPECT_EQ(room->manager()->St_Index, 10);
    room->ntRc_BC_UsCminCtnMng(QStringLiteral("boc"));
    EXPECT_EQ(room->Usid_RmOwner, QStringLiteral("boc"));
    room->ntRc_BC_extRmBocOver();
    EXPECT_EQ(room->commentatorLine(), L().BOC_MODEOVER);
    // After the end there is no commentator any more, so his id is emptied.
    EXPECT_TRUE(room->Usid_RmOwner.isEmpty());

    enterInStudy();
    // The same pause again, now from browsing alone, where the user's move 1 must survive it.
    room->to_BrowseAlone();
    room->findChild<QPushButton*>(QStringLiteral("Btn_goNext"))->click();
    room->ntRc_BC_extRmBocPause();
    EXPECT_EQ(room->manager()->Now_Mod, KQBocMode::SelfBrowse) << "browsing alone stays where the user is";
    EXPECT_EQ(room->manager()->St_Index, 1);
}

TEST_F(AudienceFixture, AHugeNicknameIsCutInTheUserList)
{
    enterInStudy();
    room->add_user(user(QStringLiteral("huge"), KQHugeName(), 3), false);
    QTreeWidget* list = room->userList();
    QTreeWidgetItem* row = nullptr;
    // The row is found by the id stored with it, because the text shown is the shortened name.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole + 1).toString() == QLatin1String("huge"))
            row = list->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(KQShownCut(row->text(0)));
}

TEST_F(AudienceFixture, SortingPutsTheCommentatorFirstAndTheOwnUserSecond)
{
    enterInStudy();
    room->add_user(boc.hall.at(QStringLiteral("boc")), true);
    room->add_user(boc.hall.at(QStringLiteral("bob")), false);
    QTreeWidget* list = room->userList();
    list->header()->sectionClicked(1);
    // Sorting by any column must not move the two fixed rows; the commentator's is recognised by
    // the stored id.
    EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole + 1).toString(), QStringLiteral("boc"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Me"));
}

TEST_F(AudienceFixture, UserPopupHasNoRoomOwnerItems)
{
    enterInStudy();
    TKQBocUserMenu m = room->get_UsOpeMenu(QStringLiteral("ann"));
    EXPECT_FALSE(m.showRoomOwnerItems);
    EXPECT_FALSE(m.tickOff || m.forbidMsg || m.permitMsg);
    EXPECT_TRUE(m.userInfo && m.transferMoney && m.sendMsg && m.addFriend);
    // \"test_mainid\" is the user's own id here, so the items that need another person are off.
    m = room->get_UsOpeMenu(QStringLiteral("test_mainid"));
    EXPECT_TRUE(m.userInfo);
    EXPECT_FALSE(m.transferMoney || m.sendMsg) << "nothing to do to oneself";
    // The same type string that marks a manager in the betting test. It is changed in the hall,
    // where the menu looks the user up.
    boc.hall.at(QStringLiteral("bob")).user_typestr = QStringLiteral("000011000000");
    m = room->get_UsOpeMenu(QStringLiteral("bob"));
    EXPECT_TRUE(m.sendMsg);
    EXPECT_FALSE(m.userInfo || m.transferMoney) << "a manager may only get a message";
}

TEST_F(AudienceFixture, ChatFacesGoIntoTheEdit)
{
    enterInStudy();
    auto* edit = room->findChild<QLineEdit*>(QStringLiteral("Edit_Chat"));
    edit->setText(QStringLiteral("hi"));
    button(*room, "Btn_ChatImgs")->click();
    // The code of the chosen face is added after the text already typed and does not replace it.
    EXPECT_EQ(edit->text(), QStringLiteral("hi///12"));
    button(*room, "Btn_PreChatMsg")->click();
    EXPECT_EQ(boc.calls.last(), QStringLiteral("prechat 32"));
}

TEST_F(AudienceFixture, LeavingSendsTheAudienceLeave)
{
    enterInStudy();
    room->exit_Room();
    // An audience member leaves with 2035, carrying the game's room and then the audience room.
    EXPECT_EQ(boc.sent, (QList<std::pair<qint32, QStringList>>{{2035, {"30", "32"}}}));
    ASSERT_EQ(main.posted.size(), 1);
    EXPECT_EQ(main.posted[0].rmid, 32);
}

// ---- renders -----------------------------------------------------------------------

TEST_F(RoomFixture, RendersBothRooms)
{
    TFrameBocRoom c(31, &main, &boc);
    c.resize(1100, 720);
    c.show();
    c.ini_FstSetInfo(30, {}, 0, 0, 0, 0, moves(24), 2, gameInfo());
    c.add_userList({QStringLiteral("ann"), QStringLiteral("bob")});
    // Replay of move 20 out of 24, then a study with two trial stones and a letter, so that the
    // picture shows each kind of mark.
    c.manager()->rmw_go_ToNum(20);
    c.findChild<QPushButton*>(QStringLiteral("Btn_Study"))->click();
    goShowClick(*c.manager(), 15, 15);
    goShowClick(*c.manager(), 15, 13);
    c.manager()->set_MarkMode(true);
    goShowClick(*c.manager(), 13, 15);
    c.BetInfo_NormChg(2, 3, QStringLiteral("30"), QStringLiteral("100"));
    // Lets Qt lay out and paint the shown window before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(c, QStringLiteral("boc/boc_commentator.png")));

    // The audience room is to belong to somebody else than the commentator's, so the host's own
    // user changes before it is built.
    boc.own.user_id = QStringLiteral("viewer");
    TFrameBocLkOnRoom a(32, &main, &boc);
    a.resize(1100, 720);
    a.show();
    a.ini_FstSetInfo(30, {}, {TKQGoStone(15, 15, 1)}, 20, KQBocMode::Study, 25, QStringLiteral("Caster"),
                     QStringLiteral("boc"), {QStringLiteral("ann"), QStringLiteral("boc")}, {}, 0, 0, 0, 0, moves(24),
                     2, gameInfo());
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(a, QStringLiteral("boc/boc_audience.png")));
}

} // namespace
