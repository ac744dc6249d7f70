// The chess play rooms of both games in the real main window: the game's result and the
// rule notices of its moves reach the chat pane as the window's game notices (the rule
// notice in a box while the user's setting asks for one), the window's call-manager button
// follows the player's game, a change in the hall redraws only the rows of the room's own
// users, a game the room ended itself is not ended again by the server's game over, and a
// watcher who comes in during a move sees what is left of it.
#include "KQPlayRoomsInWindow.h"
#include "KQShellBodies.h"

#include "core/CKQTextSafety.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace KQPlayRooms;
using namespace KQShellBodies;

// What the tests need of each chess game's room: its opening, its rule notice of the last
// move made ready (the board's), its notice setting and its messages on the wire.
struct TChessGame
{
    const char* name;
    std::function<TKQChessPlayRoom*(TZRMForm&, qint32 rmid, bool playing)> open;
    // Gives the room's last move the rule notice text and shows it as a move of the rival does.
    std::function<void(TKQChessPlayRoom*, const QString& text)> ruleNotice;
    bool TKQGOSettingInfoDic::*inBox;
    // The game over of the game's messages (reply), and the result code of red's or white's
    // time loss.
    qint32 gameOverOp;
    // The entry of a watcher into a running game (reply).
    qint32 watchPlayingOp;
    const char* firstLosesOnTime;
    std::function<QString(TKQChessPlayRoom*, const QString& result)> resultLine;
    // The server's game over as the room takes it; the rival away and back.
    std::function<void(TKQChessPlayRoom*, const QString& result)> end;
    std::function<void(TKQGoFrameInterface*)> rivalAwayAndBack;
};

template <class Room, class Rule>
TKQChessPlayRoom* open(TZRMForm& form, qint32 rmid, bool playing)
{
    return static_cast<Room*>(openChessRoom<Room, Rule>(form, rmid, playing));
}

void ccRuleNotice(TKQChessPlayRoom* frame, const QString& text)
{
    auto* room = static_cast<TFrameCCHSPlayRoom*>(frame);
    // Horses out and back, red then black: six moves, the prompts' least.
    const QPoint hops[][2] = {{{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}, {{2, 7}, {1, 9}},
                              {{2, 2}, {1, 0}}, {{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}};
    for (const auto& h : hops)
        ASSERT_NE(room->manager()->rec_GoStone(h[0], h[1]), -1);
    room->manager()->the_board.play_history.stone_movs.last().mv_rule_pmt = text;
    room->show_RulePrompt();
}

void icRuleNotice(TKQChessPlayRoom* frame, const QString& text)
{
    auto* room = static_cast<TFrameICHSPlayRoom*>(frame);
    room->manager()->the_board.SRule_Nt = text;
    room->show_RulePrompt();
}

template <class Room>
QString resultLineOf(TKQChessPlayRoom* room, const QString& result)
{
    return static_cast<Room*>(room)->manager()->gameOverLine(result);
}

template <class Room>
void endWith(TKQChessPlayRoom* room, const QString& result)
{
    static_cast<Room*>(room)->do_RecGmOverRst(QString(), result);
}

const TChessGame kChess[] = {
    {"Chinese chess", open<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>, ccRuleNotice,
     &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC, 20116, 20202, "RT-", resultLineOf<TFrameCCHSPlayRoom>,
     endWith<TFrameCCHSPlayRoom>, chessRivalAwayAndBack<TFrameCCHSPlayRoom>},
    {"chess", open<TFrameICHSPlayRoom, TKQIChsGameRuleInfo>, icRuleNotice, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC,
     30116, 30202, "WT-", resultLineOf<TFrameICHSPlayRoom>, endWith<TFrameICHSPlayRoom>,
     chessRivalAwayAndBack<TFrameICHSPlayRoom>},
};

class ChessPlayNoticesWindowTest : public TKQPlayRoomsFixture
{
protected:
    QString paneHtml(TKQChessPlayRoom* room) const { return room->SWebBws_ChatInfo->shownHtml(); }
    void toFront(TKQChessPlayRoom* room)
    {
        QTabWidget* pages = form->PageControl_Main();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i) == room || pages->widget(i)->isAncestorOf(room))
                pages->setCurrentIndex(i);
        form->update_FormCaption();
    }
    bool callManagerEnabled() const
    {
        auto* button = form->findChild<QToolButton*>(QStringLiteral("SBtn_CallManager"));
        return button && button->isEnabled();
    }
};

} // namespace

TEST_F(ChessPlayNoticesWindowTest, TheResultAndTheRuleNoticesReachThePaneAsGameNotices)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGOSettingInfoDic& settings = *form->SETTING_DIC();
    const QString rule = QStringLiteral("the third repetition & its end");
    struct Case
    {
        const char* what;
        bool inBox; // the setting asks for the rule notice in a box
        bool ticked;
        bool boxShown, paneLine, settingAfter;
    };
    const Case cases[] = {
        {"setting off: the pane's rule-notice line", false, false, false, true, false},
        {"setting on: a box, the pane keeps quiet", true, false, true, false, true},
        {"setting on, the box's stop ticked: the setting goes off", true, true, true, false, false},
    };
    qint32 rmid = 70;
    for (const TChessGame& g : kChess)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g.name) + ": " + c.what);
            settings.*g.inBox = c.inBox;
            answers[4] = c.ticked ? 1 | TZRMForm::RemindBoxTicked : 1;
            boxes.clear();
            TKQChessPlayRoom* room = g.open(*form, ++rmid, true);
            ASSERT_TRUE(room);
            g.ruleNotice(room, rule);
            ASSERT_FALSE(HasFatalFailure());
            const QString line = TKQWebMsgUtil::get_GmRuNtWebMsg(KQHtmlEscape(rule));
            EXPECT_EQ(paneHtml(room).contains(line), c.paneLine) << paneHtml(room).toStdString();
            EXPECT_EQ(boxes.contains(qMakePair(4, rule)), c.boxShown) << boxTexts().join(" / ").toStdString();
            EXPECT_EQ(settings.*g.inBox, c.settingAfter);

            // The game's end: the result line, once in the pane and once in the information.
            const QString result = g.resultLine(room, QStringLiteral("ST"));
            ASSERT_FALSE(result.isEmpty());
            g.end(room, QStringLiteral("ST"));
            EXPECT_EQ(paneHtml(room).count(TKQWebMsgUtil::get_GmRstNtWebMsg(KQHtmlEscape(result))), 1)
                << paneHtml(room).toStdString();
            EXPECT_EQ(room->Memo_ResultInfo->toPlainText().count(result), 1);
        }
}

// The window's call-manager button: usable while the own game of the room in front runs,
// not while the room waits for the rival whose connection dropped, not after the game and
// never for a watched game.
TEST_F(ChessPlayNoticesWindowTest, TheCallManagerButtonFollowsTheOwnGame)
{
    ASSERT_FALSE(HasFatalFailure());
    qint32 rmid = 80;
    for (const TChessGame& g : kChess) {
        SCOPED_TRACE(g.name);
        TKQChessPlayRoom* watched = g.open(*form, ++rmid, false);
        toFront(watched);
        EXPECT_FALSE(callManagerEnabled()) << "a watched game";

        TKQChessPlayRoom* room = g.open(*form, ++rmid, true);
        toFront(room);
        EXPECT_TRUE(callManagerEnabled()) << "the own game";
        room->dotrs_SOneDisConnect(QStringLiteral("bob"), QStringLiteral("Bob"));
        EXPECT_FALSE(callManagerEnabled()) << "the rival's countdown";
        toFront(room);
        EXPECT_FALSE(callManagerEnabled()) << "the rival's countdown, the caption made again";
        g.end(room, QStringLiteral("ST"));
        EXPECT_FALSE(callManagerEnabled()) << "after the game";
        room = g.open(*form, ++rmid, true);
        toFront(room);
        g.rivalAwayAndBack(room);
        EXPECT_TRUE(callManagerEnabled()) << "the rival back";
    }
}

// Users logging in or changing reach every room tab: a chess play room redraws the rows of
// its own users and lists nobody who never entered it.
TEST_F(ChessPlayNoticesWindowTest, AChangeInTheHallListsNobodyNewInTheRooms)
{
    ASSERT_FALSE(HasFatalFailure());
    QList<TKQChessPlayRoom*> rooms;
    qint32 rmid = 90;
    for (const TChessGame& g : kChess)
        rooms << g.open(*form, ++rmid, true);
    QList<QStringList> before;
    for (TKQChessPlayRoom* r : rooms)
        before << r->listedUserIds();
    for (const auto& [id, nick] : {std::pair{"u5", "Cy"}, {"u6", "Dee"}, {"bob", "Bobby"}}) {
        auto user = std::make_unique<TKQGONETSERSequenceObject>();
        user->append(std::make_unique<TKQGONETSERStringObject>(QString::fromLatin1(id)));
        user->append(std::make_unique<TKQGONETSERStringObject>(QString::fromLatin1(nick)));
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 105, std::move(user)));
    }
    ASSERT_TRUE(server.waitFor([&] {
        const TKQGoUserInfo* bob = form->hall()->get_UserInfo_InAll(QStringLiteral("bob"));
        return form->hall()->get_UserInfo_InAll(QStringLiteral("u6")) && bob && bob->user_nickname == "Bobby";
    }));
    for (int i = 0; i < rooms.size(); ++i) {
        SCOPED_TRACE(kChess[i].name);
        EXPECT_EQ(rooms[i]->listedUserIds(), before[i]);
        EXPECT_FALSE(rooms[i]->ListView_RoomUser->findItems(QStringLiteral("Bobby"), Qt::MatchContains, 0).isEmpty() &&
                     rooms[i]->ListView_RoomUser->findItems(QStringLiteral("Bobby"), Qt::MatchContains, 1).isEmpty())
            << "bob's row shows his new nickname";
    }
}

// The rival who stayed away loses on time: the room ends the game at the server's word of
// it, and the server's game over that follows shows the result no second time.
TEST_F(ChessPlayNoticesWindowTest, AGameWonFromAnAbsentRivalShowsItsResultOnce)
{
    ASSERT_FALSE(HasFatalFailure());
    qint32 rmid = 100;
    for (const TChessGame& g : kChess) {
        SCOPED_TRACE(g.name);
        TKQChessPlayRoom* room = g.open(*form, ++rmid, true);
        room->dotrs_SOneDisConnect(QStringLiteral("bob"), QStringLiteral("Bob"));
        const QString code = QString::fromLatin1(g.firstLosesOnTime).replace('-', '+');
        server.sendBytes(TKQFakeGameServer::frame(0, 1204, seq(rmid, "bob", "Bob")));
        ASSERT_TRUE(server.waitFor([&] { return !room->is_InGaming(); }));
        const QByteArray wireCode = code.toUtf8();
        server.sendBytes(
            TKQFakeGameServer::frame(MSGTYPE_REPLY, g.gameOverOp, seq(rmid, "test_mainid", wireCode.constData())));
        // Bob's chat line after it shows that the game over was taken.
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 902, seq(rmid, "bob", "well played")));
        ASSERT_TRUE(server.waitFor([&] { return room->chatText().contains(QStringLiteral("well played")); }));
        const QString result = g.resultLine(room, code);
        EXPECT_EQ(paneHtml(room).count(TKQWebMsgUtil::get_GmRstNtWebMsg(KQHtmlEscape(result))), 1)
            << paneHtml(room).toStdString();
        EXPECT_EQ(room->Memo_ResultInfo->toPlainText().count(result), 1)
            << room->Memo_ResultInfo->toPlainText().toStdString();
    }
}

// A watcher comes in while the first mover has used 20 s of his move: his move clock shows
// what is left of it, as the players' do, and not the whole time for a move; without the
// server's word on it the clock starts with the whole time, as before.
TEST_F(ChessPlayNoticesWindowTest, AWatchersMoveClockCountsFromTheMovesStart)
{
    ASSERT_FALSE(HasFatalFailure());
    addHallUser(*form, QStringLiteral("carol"), QStringLiteral("Carol"));
    qint32 rmid = 110;
    for (const TChessGame& g : kChess)
        for (const auto& [used, step] : {std::pair{20, 40}, {-1, 60}, {59, 1}}) {
            SCOPED_TRACE(std::string(g.name) + " used " + std::to_string(used));
            ++rmid;
            // Ten minutes, a minute a move, thirty seconds; no moves yet: the first mover's turn.
            auto body = seq(seq(rmid, seq(10, 60, 30), seq(1, 1, 2)), seq(), seq("bob", "carol"), "bob", "carol", "Bob",
                            5, "Carol", 6, true, 500, 580);
            if (used >= 0)
                static_cast<TKQGONETSERSequenceObject&>(*body).append(std::make_unique<TKQGONETSERIntegerObject>(used));
            server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, g.watchPlayingOp, std::move(body)));
            TKQChessPlayRoom* room = nullptr;
            ASSERT_TRUE(server.waitFor([&] {
                room = dynamic_cast<TKQChessPlayRoom*>(form->get_RoomFrame(rmid, nullptr));
                return room && room->is_InGaming();
            }));
            EXPECT_EQ(room->get_RoomType(), KQRoomKind::LookOn);
            EXPECT_EQ(room->clocks().side(1).base, 500);
            EXPECT_EQ(room->clocks().side(1).step, step);
            EXPECT_EQ(room->clocks().side(2).step, 60) << "the other side's move is still to come";
        }
}
