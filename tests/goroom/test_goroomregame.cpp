// Re-game and post-game review in the play room: the question by terms, the answer's
// transaction by role and terms, the new game's colours and handicap, a refusal, and
// the review's control passing between users with the buttons each one gets.
#include "goroom/play/CKQGoRoomReGame.h"
#include "goroom_room_fakes.h"

#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"

namespace {

// Plays the room's part: each outgoing transaction, question, info line, chat line and holder name
// is appended to a list in call order. The seats are live state, since clear_Challenger changes
// what seats() returns next, so a case that loses its opponent must restore room before the next
// one runs.
struct FakeReGameHost : IKQGoReGameHost
{
    TKQGoRoomSeats room{QStringLiteral("own"), QStringLiteral("Owner"), QStringLiteral("chal"),
                        QStringLiteral("Challenger"), true};
    QList<std::pair<qint32, QStringList>> sent;
    QList<std::pair<QString, QString>> questions;
    // Returned by ask_Question: the tests use 1 for yes and 2 for no.
    int answer = 1;
    QStringList infos, chats, holders;
    int starts = 0;

    const TKQGOLangDic& LANG_DIC() const override { return keyNameLang(); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sent << std::pair(qint32(trs), texts); }
    int ask_Question(const QString& caption, const QString& text) override
    {
        questions << std::pair(caption, text);
        return answer;
    }
    void add_InfoLine(const QString& line) override { infos << line; }
    void add_ChatMsg(const QString& html) override { chats << html; }
    TKQGoRoomSeats seats() const override { return room; }
    void clear_Challenger() override { room.challengerId.clear(), room.challengerNick.clear(); }
    void set_GameStart() override { ++starts; }
    void set_ClockTimer(bool) override {}
    void set_PanelBtmSkin() override {}
    void set_ButtonOpe() override {}
    void refresh_Title() override {}
    void show_ReviewHolder(const QString& nick) override { holders << nick; }
    // The hall knows two ids here and gives a null string for others. "chal" is not among them, so
    // when that user holds the review the name Challenger has to come from the room's seats or the
    // user's own nickname.
    QString hall_Nickname(const QString& usid) const override
    {
        return usid == "guest" ? QStringLiteral("Guest") : usid == "own" ? QStringLiteral("Owner") : QString();
    }
    QString own_Nickname() const override { return room.localIsOwner ? room.ownerNick : room.challengerNick; }
    QString own_UserId() const override { return room.localId(); }
};

using Sent = std::pair<qint32, QStringList>;

// Member order matters: rg is given pointers to the board's manager and the host, so both are
// declared before it and outlive it.
struct ReGameFixture : ::testing::Test
{
    TKQRoomBoard board;
    FakeReGameHost host;
    TKQGoRoomReGame rg{board.mng.get(), &host};

    // A finished game of a few moves, so that its record can be reviewed.
    void finishedGame()
    {
        board.start(1, 1);
        board.mng->game_LkOnNetGoStone(2, 2, 1);
        board.mng->game_LkOnNetGoStone(6, 6, 2);
        board.mng->game_LkOnNetGoStone(2, 6, 1);
        // The moves are copied from the logic board into the record before the game ends, because
        // a review of a record without moves does not open, as a later test shows.
        board.mng->SGF_Info->stone_id = board.mng->Logic_Board->play_history.stone_id;
        board.mng->game_Over();
        // Empties the list so that a test compares only what the review itself sends.
        host.sent.clear();
    }
};

TEST_F(ReGameFixture, TheQuestionAndTheAnswersTransactionFollowTermsAndRole)
{
    // Terms 1 to 5 are the known ones. 1 and 5 share both text and transactions, while 3 and 4
    // share transactions but differ in text. 0 and 6 lie just outside the range and must neither
    // ask nor send.
    struct Case
    {
        int stus;
        const char* text; // nothing asked when empty
        qint32 ownerTrs, challengerTrs;
    } cases[] = {
        {1, "MSG_REGM_BWTRS", 1902, 1903},
        {5, "MSG_REGM_BWTRS", 1902, 1903},
        {2, "MSG_REGM_BWSAME", 1912, 1913},
        {3, "MSG_REGM_OTHERYD", 1922, 1923},
        {4, "MSG_REGM_SELFYD", 1922, 1923},
        {0, "", 0, 0},
        {6, "", 0, 0},
    };
    for (const Case& c : cases) {
        for (const bool owner : {true, false}) {
            for (const int answer : {1, 2}) {
                // An owner's refusal in the previous round cleared the challenger, so the seats
                // are taken afresh from a new host.
                host.room = FakeReGameHost().room;
                host.room.localIsOwner = owner;
                host.answer = answer;
                host.questions.clear();
                host.sent.clear();
                rg.dotrs_RecQueryReGame(c.stus);
                const QString what = QStringLiteral("terms %1 owner %2 answer %3").arg(c.stus).arg(owner).arg(answer);
                if (*c.text) {
                    ASSERT_EQ(host.questions.size(), 1) << what.toStdString();
                    EXPECT_EQ(host.questions[0].first, "MSG_REGM (77 USPOS_GMRMNMGO)");
                    EXPECT_EQ(host.questions[0].second, QLatin1String(c.text));
                } else {
                    EXPECT_TRUE(host.questions.isEmpty()) << what.toStdString();
                }
                const qint32 trs = owner ? c.ownerTrs : c.challengerTrs;
                // Unknown terms are answered no: the owner then loses the challenger too.
                const bool yes = answer == 1 && *c.text;
                // The answer travels as a second text after the 77 that also appears in the
                // caption. For terms 2, an owner saying yes sends 1912 with 77 and 1; a challenger
                // saying no sends 1913 with 77 and 0.
                if (trs)
                    EXPECT_EQ(host.sent, QList<Sent>({{trs, {"77", yes ? "1" : "0"}}})) << what.toStdString();
                else
                    EXPECT_TRUE(host.sent.isEmpty()) << what.toStdString();
                // Only the owner's no has a local effect: the challenger is dropped and the stored
                // terms go back to -1. On the challenger's side the seats and the terms stay,
                // whichever answer was given.
                EXPECT_EQ(host.room.challengerId.isEmpty(), owner && !yes) << what.toStdString();
                EXPECT_EQ(rg.REGM_STUS, owner && !yes ? -1 : c.stus) << what.toStdString();
            }
        }
    }
}

TEST_F(ReGameFixture, TheNewGameTakesColoursAndHandicapFromTheTerms)
{
    struct Case
    {
        // Terms 1 and 5 swap the colours and drop the handicap, so 1 becomes 2 and 3 stones become
        // 0. Terms 2 keep both values. Terms 3 end with colour 1, terms 4 with colour 2, each with
        // a handicap of 1, and both start from the opposite colour so that an unchanged value
        // would fail.
        int stus, colourBefore, colourAfter, yieldAfter;
    } cases[] = {{1, 1, 2, 0}, {5, 2, 1, 0}, {2, 1, 1, 3}, {3, 2, 1, 1}, {4, 1, 2, 1}};
    for (const Case& c : cases) {
        board.start(c.colourBefore, 1, 3);
        host.sent.clear();
        host.starts = 0;
        // Set directly, as if these terms had been agreed on before. The response carries only yes
        // or no, so the colours and the handicap are worked out from this field, which is then
        // reset to -1.
        rg.REGM_STUS = c.stus;
        rg.dotrs_RecRspReGame(true);
        EXPECT_EQ(host.sent, QList<Sent>({{1901, {"77"}}})) << c.stus;
        EXPECT_EQ(host.starts, 1);
        EXPECT_EQ(board.mng->Game_Rule->stone_col, c.colourAfter) << c.stus;
        EXPECT_EQ(board.mng->Game_Rule->yield_count, c.yieldAfter) << c.stus;
        EXPECT_EQ(rg.REGM_STUS, -1);
    }
}

TEST_F(ReGameFixture, ARefusedReGameLeavesTheRoomWithoutOpponent)
{
    board.start(1, 1);
    // The terms are set to a known value first, so that the -1 checked below proves a reset.
    rg.REGM_STUS = 2;
    rg.dotrs_RecRspReGame(false);
    EXPECT_EQ(host.infos, QStringList({"Challenger MSG_REGM_DENY"}));
    EXPECT_TRUE(host.room.challengerId.isEmpty());
    EXPECT_EQ(rg.REGM_STUS, -1);
    EXPECT_EQ(board.mng->Now_Mod, -1);
    EXPECT_EQ(host.starts, 0);
    EXPECT_TRUE(host.sent.isEmpty());

    // Only the owner starts the new game; elsewhere an answer ends like a refusal.
    host.room = FakeReGameHost().room;
    // The first half emptied the challenger's seat, so the seats were restored above; only the
    // role differs now.
    host.room.localIsOwner = false;
    host.infos.clear();
    rg.REGM_STUS = 2;
    rg.dotrs_RecRspReGame(true);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(host.starts, 0);
    EXPECT_EQ(host.infos, QStringList({"Challenger MSG_REGM_DENY"}));
}

TEST_F(ReGameFixture, TheOwnersReviewSendsTakesControlAndEndsAgain)
{
    finishedGame();
    rg.set_IsCanDiscuss(true);
    EXPECT_TRUE(rg.buttons().bgDiscuss);
    rg.set_ToDiscuss(true);
    // 2301 announces the start of the owner's review and 2302 its end, each with 77 alone.
    EXPECT_EQ(host.sent, QList<Sent>({{2301, {"77"}}}));
    EXPECT_TRUE(rg.Is_Discuss);
    // Mode 10 is stepping through the finished record, and -1 is the board at rest.
    EXPECT_EQ(board.mng->Now_Mod, 10);
    EXPECT_TRUE(board.mng->Is_DiscussOwner);
    EXPECT_EQ(host.holders, QStringList({"Owner"}));
    rg.set_ToDiscuss(true);
    EXPECT_EQ(host.sent.size(), 1) << "no change, nothing sent";
    rg.set_ToDiscuss(false);
    EXPECT_EQ(host.sent.last(), Sent(2302, {"77"}));
    EXPECT_EQ(board.mng->Now_Mod, -1);
    EXPECT_FALSE(board.mng->Is_DiscussOwner);
}

// Here the game ends with no move played and nothing copied into the record, so switching the
// review on must not bring the board into mode 10.
TEST_F(ReGameFixture, AReviewOfARecordWithoutMovesLeavesTheBoardAsItWas)
{
    board.start(1, 1);
    board.mng->game_Over();
    rg.set_ToDiscuss(true);
    EXPECT_EQ(board.mng->Now_Mod, -1);
}

TEST_F(ReGameFixture, ControlPassesToAUserAndTheOwnerTakesItBack)
{
    finishedGame();
    rg.set_ToDiscuss(true);
    host.sent.clear();
    // The owner hands control to another user: 2314 carries that user's id, the local board stops
    // being the holder's, and the new name is shown both as holder and in a chat line.
    rg.fupan_NtSdToSendPower("guest");
    EXPECT_EQ(host.sent, QList<Sent>({{2314, {"77", "guest"}}}));
    EXPECT_FALSE(board.mng->Is_DiscussOwner);
    EXPECT_EQ(host.holders.last(), "Guest");
    ASSERT_EQ(host.chats.size(), 1);
    EXPECT_TRUE(host.chats[0].contains("Guest")) << host.chats[0].toStdString();
    EXPECT_TRUE(host.chats[0].contains("MSG_BESELEDFUPAN"));
    EXPECT_TRUE(host.chats[0].startsWith("<div width=\"100%\" align=\"left\">"));
    const auto b = rg.buttons();
    EXPECT_TRUE(b.recPower) << "the owner may take control back";
    EXPECT_FALSE(b.goForward);
    // The viewing tools do not depend on holding control, unlike the stepping buttons.
    EXPECT_TRUE(b.viewTools);

    rg.Btn_RecPowerClick();
    EXPECT_EQ(host.sent.last(), Sent(2315, {"77"}));
    EXPECT_TRUE(board.mng->Is_DiscussOwner);
    EXPECT_FALSE(rg.buttons().recPower);
    EXPECT_EQ(host.holders.last(), "Owner");
}

TEST_F(ReGameFixture, AnotherUserFollowsTheHolderAndSeesNoOwnerTools)
{
    // The role is set before the review starts, since it decides whether starting sends a
    // transaction and whether this board holds control.
    host.room.localIsOwner = false;
    finishedGame();
    rg.set_ToDiscuss(true);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(host.holders, QStringList({"Owner"}));
    EXPECT_FALSE(board.mng->Is_DiscussOwner);
    EXPECT_FALSE(rg.buttons().ownerTools);
    // "chal" is the local user's own id in this role, so the message gives control to this board
    // and enables its stepping buttons.
    rg.fupan_RecToOwnDiscuss("chal");
    EXPECT_TRUE(board.mng->Is_DiscussOwner);
    EXPECT_TRUE(rg.buttons().goForward);
    // Control still leaves this board although the name cannot be resolved; only the displayed
    // name is kept.
    rg.fupan_RecToOwnDiscuss("nobody");
    EXPECT_EQ(host.holders.last(), "Challenger") << "an unknown user leaves the name as it was";
    EXPECT_FALSE(board.mng->Is_DiscussOwner);
    rg.fupan_RecUsOwnerRecPower();
    EXPECT_EQ(host.holders.last(), "Owner");
    EXPECT_TRUE(host.chats.last().contains("MSG_RMOWNERRCFPPW"));
}

TEST_F(ReGameFixture, TheHoldersToolsFollowTheReviewMode)
{
    finishedGame();
    rg.set_ToDiscuss(true);
    auto b = rg.buttons();
    EXPECT_TRUE(b.goBack && b.goForward && b.study);
    EXPECT_FALSE(b.tryTools);

    // The study starts from the position shown, so the board goes to the last move first. That
    // move is black's stone at (2, 6), which makes white the first to move in the study.
    board.mng->go_End();
    rg.Btn_StudyClick();
    EXPECT_EQ(board.mng->Now_Mod, 11);
    EXPECT_FALSE(rg.First_Black) << "black played the last move";
    b = rg.buttons();
    EXPECT_TRUE(b.goBack && b.tryTools);
    EXPECT_FALSE(b.goForward || b.study);

    rg.markTool(1); // black stones: white moves next
    EXPECT_EQ(board.mng->Mark_Mode, 21);
    EXPECT_FALSE(rg.First_Black);
    // White stones as the tool mean black moves next, so both First_Black and the board's turn
    // switch. For these two stone tools Mark_Mode is 20 plus the tool's number.
    rg.markTool(2);
    EXPECT_EQ(board.mng->Mark_Mode, 22);
    EXPECT_TRUE(rg.First_Black);
    EXPECT_TRUE(board.mng->Is_BlackTurn);
    rg.markTool(3);
    // Stands for a label character that has already advanced. Choosing tool 3 a second time must
    // not start the labels over.
    board.mng->Char_Add = QLatin1Char('4');
    rg.markTool(3);
    EXPECT_EQ(board.mng->Char_Add, QLatin1Char('4')) << "a tool held down stays as it is";

    rg.Btn_RestoreClick();
    EXPECT_EQ(board.mng->Now_Mod, 10);
    EXPECT_FALSE(rg.buttons().tryTools);
}

TEST_F(ReGameFixture, ReceivedStoneAndMarkListsArePlaced)
{
    finishedGame();
    host.room.localIsOwner = false;
    rg.set_ToDiscuss(true);
    // The board is put into study play first, as a follower's board would be by the holder's
    // command, and then the received lists are placed on it.
    board.mng->go_RecSetStudyPlay();
    rg.fupan_StoneList({TKQGoStone(4, 4, 1), TKQGoStone(5, 5, 2)});
    EXPECT_EQ(board.mng->St_AddStones.size(), 2);
    rg.fupan_MarkList({Stone_Mark{1, 1, QLatin1Char('A'), 0}});
    EXPECT_EQ(board.mng->St_Marks.size(), 1);
    rg.fupan_StoneList({});
    EXPECT_TRUE(host.sent.isEmpty()) << "received review actions send nothing";
}

} // namespace
