// Counting in the play room: the request and its answers, the end of marking on both
// sides, the owner's proposal and the challenger's acceptance or refusal, the texts of
// questions and details, and the decimal texts of margins on the wire.
#include "goroom/play/CKQGoRoomCounting.h"
#include "goroom_room_fakes.h"

#include "go/CKQGoBoard.h"

#include <QLocale>

namespace {

// Records each call of the counting code in lists that the tests compare. The texts come back as
// their keys, so expected strings such as MSG_APPLYCALC are keys and do not depend on a
// translation.
struct FakeCountingHost : TKQFakeRuleTexts<IKQGoCountingHost>
{
    TKQGoRoomSeats room{QStringLiteral("own"), QStringLiteral("Owner"), QStringLiteral("chal"),
                        QStringLiteral("Challenger"), true};
    QList<std::pair<qint32, QStringList>> sent;
    QStringList infos, messages;
    QList<QStringList> entries;
    QList<std::pair<QString, QString>> questions;
    // The reply given to each question: 1 agrees, while 2 and 0 both count as a refusal.
    int answer = 1;
    int pauses = 0, continues = 0;
    // The second value is seen from the local side: 1 when the local player wins, 2 when the
    // opponent does, 0 for a draw. It is not a colour.
    QList<std::tuple<int, int, QString>> overs;
    QList<bool> clock;

    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sent << std::pair(qint32(trs), texts); }
    void add_InfoLine(const QString& line) override { infos << line; }
    void add_InfoEntry(const QStringList& lines) override { entries << lines; }
    void show_Message(const QString& text) override { messages << text; }
    int ask_Question(const QString& caption, const QString& text) override
    {
        questions << std::pair(caption, text);
        // The clock counts as running until it has been switched for the first time. After that
        // the last recorded switch decides, so a test that looks at this value clears the list
        // first.
        clockAtQuestion = clock.isEmpty() || clock.back();
        return answer;
    }
    bool clockAtQuestion = true; // the clock ran while the last question was up
    void set_GamePause() override { ++pauses; }
    void set_GameContinue() override { ++continues; }
    void set_GameOver(int desc, int winflag, const QString& winscore) override
    {
        overs << std::tuple(desc, winflag, winscore);
    }
    void set_ClockTimer(bool on) override { clock << on; }
    void set_ButtonOpe() override {}
    TKQGoRoomSeats seats() const override { return room; }
    // Just the transaction numbers in the order sent, for tests that care about the sequence and
    // not about the texts.
    QList<qint32> ids() const
    {
        QList<qint32> r;
        for (const auto& s : sent)
            r << s.first;
        return r;
    }
};

using Sent = std::pair<qint32, QStringList>;

// The counting object is built from the board's manager and the host, so both have to be declared
// before it.
struct CountingFixture : ::testing::Test
{
    TKQRoomBoard board;
    FakeCountingHost host;
    TKQGoRoomCounting calc{board.mng.get(), &host};

    // A game in counting, with the board's counts replaced by the given totals.
    void counting(int colour, int rule, int black, int areaWhite = 0, int handicap = 0, int whiteYield = 0)
    {
        board.start(colour, rule, handicap, whiteYield);
        // The same counting object serves several games in one test. The reset keeps finished
        // flags of the previous game from counting as an end of marking in the new one.
        calc.reset();
        calc.game_DoCalc(true);
        // The totals are written after counting has begun, so they are the last values set before
        // the test acts. Fields that are not given stay 0, which leaves the margin to depend on
        // the arguments alone.
        TKQGoBoard& b = *board.mng->Logic_Board;
        b.black_count = b.white_count = b.area_white = b.dead_clblack = b.dead_clwhite = 0;
        b.dead_black = b.dead_white = b.alive_double = 0;
        b.area_black = black;
        b.area_white = areaWhite;
        // Drops what entering counting has sent and shown. The questions, info lines, results and
        // clock switches are kept from earlier games, so a test that compares those clears them
        // itself.
        host.sent.clear();
        host.messages.clear();
        host.entries.clear();
    }
    // The first call is the opponent's end of marking arriving, the second is the local player's
    // own, which sends 1304. For the owner the second call therefore also brings up the proposal.
    void bothFinished()
    {
        calc.game_ShowCalcOver();
        calc.game_to_AppCalcOver();
    }
};

TEST(CountingScore, MarginTextsAreShortestWithAPointWhateverTheLocale)
{
    const QLocale before;
    // German writes a decimal comma, so a text made with the default locale would show up here as
    // 5,75.
    QLocale::setDefault(QLocale(QLocale::German));
    struct Case
    {
        double v;
        const char* text;
    } cases[] = {{5.75, "5.75"}, {6, "6"}, {0.5, "0.5"}, {-4.25, "-4.25"}, {-0.0, "0"}, {184.5, "184.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(KQGoScore::text(c.v), QLatin1String(c.text)) << c.v;

    // One comma or one point is accepted as decimal sign, also with a plus or minus sign or blanks
    // around it. An empty text, letters, an exponent and more than one separator are refused.
    struct Read
    {
        const char* text;
        bool ok;
        double v;
    } reads[] = {{"5.75", true, 5.75}, {"5,75", true, 5.75}, {"6", true, 6},      {"-2", true, -2},
                 {"+3.5", true, 3.5},  {"", false, 0},       {"abc", false, 0},   {"1e3", false, 0},
                 {"1,5.5", false, 0},  {"1,2,3", false, 0},  {" 0.5 ", true, 0.5}};
    for (const Read& r : reads) {
        double v = -99;
        EXPECT_EQ(KQGoScore::read(QLatin1String(r.text), v), r.ok) << r.text;
        // The value is compared only after a successful read; for a refused text the return value
        // alone matters.
        if (r.ok) {
            EXPECT_DOUBLE_EQ(v, r.v) << r.text;
        }
    }
    // The default locale is global to the process and has to be put back for the tests that
    // follow. The checks above are EXPECT and not ASSERT, since a failed ASSERT would return
    // before this line.
    QLocale::setDefault(before);
}

TEST_F(CountingFixture, OwnRequestPausesAndItsAnswerStartsOrReturnsToPlay)
{
    board.start(1, 1);
    calc.game_to_AppCalc();
    EXPECT_EQ(host.pauses, 1);
    // A request carries one text. The answer uses the same number 1301 with a second text, "1" or
    // "0".
    EXPECT_EQ(host.sent, QList<Sent>({{1301, {"77"}}}));

    calc.game_setAppCalc(true);
    EXPECT_EQ(board.mng->Now_Mod, 3);
    EXPECT_EQ(host.messages, QStringList({"MSG_APPLYCALC"})) << "one box";
    EXPECT_EQ(host.infos, QStringList({"MSG_GMAPPCALCOK"}));
    EXPECT_EQ(host.clock, QList<bool>({false}));
    ASSERT_EQ(host.entries.size(), 1) << "the counting details";

    board.start(1, 1);
    host.messages.clear();
    calc.game_to_AppCalc();
    // Set to another value by hand, so that the 2 found afterwards must have been written by the
    // refusal.
    board.mng->Now_Mod = 4;
    calc.game_setAppCalc(false);
    EXPECT_EQ(host.continues, 1);
    EXPECT_EQ(board.mng->Now_Mod, 2);
    EXPECT_EQ(host.messages, QStringList({"MSG_GMAPPCALCNO"}));
}

TEST_F(CountingFixture, TheOpponentsRequestIsAnsweredWithTheQuestionsResult)
{
    struct Case
    {
        int answer;
        const char* sent;
        int mode;
    } cases[] = {{1, "1", 3}, {2, "0", 2}, {0, "0", 2}};
    // Each round starts a new game and empties the lists, the clock included: a switch left from
    // the round before would otherwise decide clockAtQuestion.
    for (const Case& c : cases) {
        board.start(2, 2);
        host.sent.clear();
        host.questions.clear();
        host.messages.clear();
        host.clock.clear();
        host.answer = c.answer;
        calc.game_ShowReqCalc();
        EXPECT_TRUE(host.messages.isEmpty()) << c.answer << ": a box after the question";
        EXPECT_EQ(host.questions, (QList<std::pair<QString, QString>>{{"MSG_GMAPPCALC", "MSG_GMAPPCALC"}}));
        EXPECT_EQ(host.sent, QList<Sent>({{1301, {"77", c.sent}}})) << c.answer;
        EXPECT_EQ(board.mng->Now_Mod, c.mode) << c.answer;
        // The asker's clock stopped when he asked: here it stops while the question is up,
        // so both sides keep the same time, and runs again after a refusal.
        EXPECT_FALSE(host.clockAtQuestion) << c.answer;
        // The last switch is on after a refusal, when play goes on in mode 2, and off after an
        // agreement, when counting begins in mode 3.
        EXPECT_EQ(host.clock.back(), c.mode == 2) << c.answer;
    }
}

TEST_F(CountingFixture, OnlyTheOwnerProposesAndOnlyAfterBothEndsOfMarkingInEitherOrder)
{
    for (const bool ownFirst : {true, false}) {
        counting(1, 1, 50);
        if (ownFirst)
            calc.game_to_AppCalcOver();
        else
            calc.game_ShowCalcOver();
        // One finished side is not enough, whichever it is. The proposal 1305 must go out once,
        // with the second end of marking.
        EXPECT_FALSE(host.ids().contains(1305));
        if (ownFirst)
            calc.game_ShowCalcOver();
        else
            calc.game_to_AppCalcOver();
        EXPECT_EQ(host.ids().count(1305), 1) << ownFirst;
        EXPECT_EQ(board.mng->Now_Mod, 5);
        // Both lines say who finished.
        EXPECT_TRUE(host.infos.contains("Challenger MSG_GMCALCOVER"));
        EXPECT_TRUE(host.infos.contains("Owner MSG_GMCALCOVER"));
    }
    // From here the local player is the challenger, who reports his own end with 1304 and proposes
    // nothing.
    host.room.localIsOwner = false;
    counting(2, 1, 50);
    bothFinished();
    EXPECT_EQ(host.ids(), QList<qint32>({1304})) << "the challenger waits for the proposal";
    // The list is not emptied between games, so two questions may be left from the owner's two
    // rounds above. Any other number would mean that the challenger was asked too.
    EXPECT_TRUE(host.questions.isEmpty() || host.questions.size() == 2);
}

TEST_F(CountingFixture, TheOwnersProposalNamesTheWinnerAndMarginByRuleAndLanguage)
{
    // The board has 81 points, half of which is 40.5. Rule 1: 50 - 40.5 - 3.75 = 5.75, and 40
    // gives -4.25, a loss for black. Rule 2: 10 - 0 - 6.5 = 3.5. A whiteYield of 7 replaces
    // white's compensation by a bonus for black, halved under rule 1: 37 + 3.5 - 40.5 = 0. Under
    // rule 2 it counts in full: 0 + 7 - 7 = 0.
    struct Case
    {
        int colour, rule, black, areaWhite, whiteYield;
        bool chineseApp;
        const char* caption;
        const char* text;
        const char* winner;
        const char* margin;
    } cases[] = {
        {1, 1, 50, 0, 0, false, "GAME_RULECHN", "MSG_BLACKWIN ( Owner )  : 5.75  MSG_GAMEOVERCHN\nMSG_ACQSURE", "own",
         "5.75"},
        {1, 1, 50, 0, 0, true, "GAME_RULECHN", "MSG_BLACKWIN ( Owner )  : chn(5.75)\nMSG_ACQSURE", "own", "5.75"},
        {1, 2, 10, 0, 0, true, "GAME_RULEJP", "MSG_BLACKWIN ( Owner )  : 3.5 MSG_GAMEOVERJPN\nMSG_ACQSURE", "own",
         "3.5"},
        {1, 2, 10, 0, 0, false, "GAME_RULEJP", "MSG_BLACKWIN ( Owner )  : 3.5  MSG_GAMEOVERJPN\nMSG_ACQSURE", "own",
         "3.5"},
        {2, 1, 40, 0, 0, false, "GAME_RULECHN", "MSG_BLACKLOSS ( Owner )  : 4.25  MSG_GAMEOVERCHN\nMSG_ACQSURE", "own",
         "4.25"},
        {2, 1, 50, 0, 0, false, "GAME_RULECHN", "MSG_BLACKWIN ( Challenger )  : 5.75  MSG_GAMEOVERCHN\nMSG_ACQSURE",
         "chal", "5.75"},
        {1, 1, 37, 0, 7, false, "FMT_WTDB 3.5MSG_GAMEOVERCHN", "MSG_GAMESTANDOFF  MSG_ACQSURE", "chal", "0"},
        {1, 1, 37, 0, 7, true, "FMT_WTDB chn(3.5)", "MSG_GAMESTANDOFF  MSG_ACQSURE", "chal", "0"},
        {1, 2, 0, 7, 7, false, "FMT_WTDB 7MSG_GAMEOVERJPN", "MSG_GAMESTANDOFF  MSG_ACQSURE", "chal", "0"},
    };
    for (const Case& c : cases) {
        // The flag changes the wording on the screen only. The margin sent to the other side stays
        // a plain decimal text, 5.75 and not chn(5.75).
        host.chineseApp = c.chineseApp;
        counting(c.colour, c.rule, c.black, c.areaWhite, 0, c.whiteYield);
        host.questions.clear();
        bothFinished();
        ASSERT_EQ(host.questions.size(), 1) << c.text;
        EXPECT_EQ(host.questions[0].first, QLatin1String(c.caption));
        EXPECT_EQ(host.questions[0].second, QLatin1String(c.text));
        // A draw is sent with a winner as well, here "chal", so the receiver has to recognise it
        // by the margin "0" and not by the name.
        EXPECT_EQ(host.sent.last(), Sent(1305, {"77", c.winner, c.margin})) << c.text;
        // The proposal is kept, because the acceptance that arrives later brings no result of its
        // own and the game is ended from these two values.
        EXPECT_EQ(calc.Winner_User, QLatin1String(c.winner));
        EXPECT_EQ(calc.Winner_Score, QLatin1String(c.margin));
    }
}

TEST_F(CountingFixture, TheOwnerAcceptedEndsWithTheProposalAndARefusalCancels)
{
    counting(1, 1, 50);
    bothFinished();
    // The opponent's acceptance. The single entry in overs shows that the proposal alone has not
    // ended the game; that happens here, with the stored margin.
    calc.game_ShowAgreeCalc();
    EXPECT_EQ(host.overs, (QList<std::tuple<int, int, QString>>{{6, 1, "5.75"}}));

    counting(1, 1, 37, 0, 0, 7);
    bothFinished();
    // Removes the result of the first game, which counting() leaves in the list.
    host.overs.clear();
    calc.game_ShowAgreeCalc();
    EXPECT_EQ(host.overs, (QList<std::tuple<int, int, QString>>{{3, 0, ""}})) << "a margin of 0 is a draw";

    counting(1, 1, 50);
    host.answer = 2;
    host.clock.clear();
    bothFinished();
    // The owner is asked before anything is proposed, so after his refusal 1302 follows directly
    // on 1304 and no 1305 is sent.
    EXPECT_EQ(host.ids(), QList<qint32>({1304, 1302})) << "the owner's own refusal cancels counting";
    EXPECT_EQ(board.mng->Now_Mod, 2);
    EXPECT_FALSE(calc.CLOver_Self);
    EXPECT_FALSE(calc.CLOver_Other);
    EXPECT_EQ(host.infos.last(), "MSG_GMCONTINUE");
    EXPECT_EQ(host.clock.last(), true);
}

TEST_F(CountingFixture, TheChallengerJudgesTheProposalAndEndsTheGameOnYes)
{
    host.room.localIsOwner = false;
    // The colour is that of the local challenger, while winflag tells whether he wins. In the row
    // with colour 2 and winner "own" black wins, yet the flag is 2, because the challenger is
    // white and loses.
    struct Case
    {
        int colour, rule, handicap, whiteYield;
        bool chineseApp;
        const char* winner;
        const char* winscore;
        const char* caption;
        const char* text;
        int desc, winflag;
        const char* score;
    } cases[] = {
        {1, 1, 0, 0, false, "chal", "5.75", "GAME_RULECHN",
         "MSG_BLACKWIN ( Challenger )  : 5.75 MSG_GAMEOVERCHN\nMSG_ACQSURE", 6, 1, "5.75"},
        {1, 1, 0, 0, false, "own", "4.25", "GAME_RULECHN",
         "MSG_BLACKLOSS ( Owner )  : 4.25 MSG_GAMEOVERCHN\nMSG_ACQSURE", 6, 2, "4.25"},
        {2, 2, 0, 0, false, "own", "6.5", "GAME_RULEJP", "MSG_BLACKWIN ( Owner )  : 6.5 MSG_GAMEOVERJPN\nMSG_ACQSURE",
         6, 2, "6.5"},
        {1, 1, 0, 0, true, "chal", "5.75", "GAME_RULECHN", "MSG_BLACKWIN ( Challenger )  : chn(5.75)\nMSG_ACQSURE", 6,
         1, "5.75"},
        // A proposal written with a decimal comma is read and kept in our own form.
        {1, 1, 0, 0, false, "chal", "5,75", "GAME_RULECHN",
         "MSG_BLACKWIN ( Challenger )  : 5.75 MSG_GAMEOVERCHN\nMSG_ACQSURE", 6, 1, "5.75"},
        {1, 1, 0, 0, true, "chal", "x", "GAME_RULECHN", "MSG_BLACKWIN ( Challenger )  : chn(0)\nMSG_ACQSURE", 6, 1,
         "x"},
        {1, 1, 0, 0, false, "own", "0", "GAME_RULECHN", "MSG_GAMESTANDOFF  MSG_ACQSURE", 3, 0, ""},
        {1, 1, 0, 0, false, "own", "0,0", "GAME_RULECHN", "MSG_GAMESTANDOFF  MSG_ACQSURE", 3, 0, ""},
        {1, 1, 0, 7, false, "chal", "1.5", "MSG_WHITEYIELDSHOW 3.5MSG_GAMEOVERCHN",
         "MSG_BLACKWIN ( Challenger )  : 1.5 MSG_GAMEOVERCHN\nMSG_ACQSURE", 6, 1, "1.5"},
        {1, 2, 0, 7, false, "chal", "1", "MSG_WHITEYIELDSHOW 7MSG_GAMEOVERJPN",
         "MSG_BLACKWIN ( Challenger )  : 1 MSG_GAMEOVERJPN\nMSG_ACQSURE", 6, 1, "1"},
        {2, 2, 3, 0, false, "own", "1", "MSG_BLACKNOYIELD", "MSG_BLACKWIN ( Owner )  : 1 MSG_GAMEOVERJPN\nMSG_ACQSURE",
         6, 2, "1"},
    };
    for (const Case& c : cases) {
        host.chineseApp = c.chineseApp;
        // Both totals are 0 here, so the margin in the question can only come from the received
        // proposal and not from the local board.
        counting(c.colour, c.rule, 0, 0, c.handicap, c.whiteYield);
        host.questions.clear();
        host.overs.clear();
        // A margin that reads as 0 makes the game a draw, with "0,0" treated like "0". An
        // unreadable one does not: "x" is shown as 0, but the game ends with the named winner and
        // the text is passed on unchanged.
        calc.game_ShowCalcResult(QLatin1String(c.winner), QLatin1String(c.winscore));
        ASSERT_EQ(host.questions.size(), 1);
        EXPECT_EQ(host.questions[0].first, QLatin1String(c.caption)) << c.text;
        EXPECT_EQ(host.questions[0].second, QLatin1String(c.text));
        EXPECT_EQ(host.sent, QList<Sent>({{1306, {"77"}}}));
        EXPECT_EQ(host.overs, (QList<std::tuple<int, int, QString>>{{c.desc, c.winflag, c.score}})) << c.text;
    }
    counting(1, 1, 0);
    host.answer = 2;
    host.overs.clear();
    calc.game_ShowCalcResult("chal", "5.75");
    // A refusal by the challenger sends the cancel alone: no 1306 goes out and no game result is
    // set.
    EXPECT_EQ(host.ids(), QList<qint32>({1302})) << "an unconfirmed proposal cancels counting";
    EXPECT_TRUE(host.overs.isEmpty());
}

TEST_F(CountingFixture, BothCaptionsShowTheSameBonus)
{
    // Both sides must name the same bonus although their captions are worded differently: a
    // whiteYield of 7 is shown as 3.5 under rule 1 and as 7 under rule 2.
    for (const int rule : {1, 2}) {
        board.start(1, rule, 0, 7);
        const QString own = TKQGoRoomCounting::ownerCaption(*board.mng, host);
        const QString other = TKQGoRoomCounting::challengerCaption(*board.mng, host);
        const QString bonus = rule == 1 ? QStringLiteral("3.5") : QStringLiteral("7");
        EXPECT_EQ(own, "FMT_WTDB " + bonus + (rule == 1 ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN"));
        EXPECT_EQ(other, "MSG_WHITEYIELDSHOW " + bonus + (rule == 1 ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN"));
    }
}

TEST_F(CountingFixture, TheOpponentsCancelReturnsToPlayWithAMessage)
{
    counting(1, 1, 50);
    calc.game_to_AppCalcOver();
    // The opponent has cancelled on his side already. Sending 1302 back would tell him what he
    // knows, so 1304 from the step before stays the only entry.
    calc.game_ShowCancelCalc();
    EXPECT_EQ(host.messages.last(), "Challenger  MSG_GMCONTINUE");
    EXPECT_EQ(board.mng->Now_Mod, 2);
    EXPECT_FALSE(calc.CLOver_Self);
    EXPECT_EQ(host.ids(), QList<qint32>({1304})) << "the opponent's cancel sends nothing";
}

TEST_F(CountingFixture, DetailsListTheCountsThenTheRuleTotalsAndMargin)
{
    // Handicap stones remove white's compensation. Under rule 1 half of them is also taken from
    // black: with three stones 40 - 1.5 = 38.5, and 38.5 - 40.5 = -2. Under rule 2 nothing is
    // taken off, so 0 against 4 is a loss by 4. A whiteYield of 5 under rule 2 makes 0 + 5 = 5.
    struct Case
    {
        int rule, handicap, whiteYield, black, areaWhite;
        bool chineseApp;
        const char* ruleLine;
        const char* blackLine;
        const char* marginLine;
    } cases[] = {
        {1, 0, 0, 50, 0, false, "GAME_RULECHN", "CAP_BLACK : 50MSG_GAMEOVERCHN", "MSG_BLACKWIN 5.75 MSG_GAMEOVERCHN"},
        {1, 0, 0, 40, 0, true, "GAME_RULECHN", "CAP_BLACK : chn(40)", "MSG_BLACKLOSS chn(4.25)"},
        {1, 3, 0, 40, 0, false, "yd3，FMT_NODBT", "CAP_BLACK : 38.5MSG_GAMEOVERCHN", "MSG_BLACKLOSS 2 MSG_GAMEOVERCHN"},
        {1, 0, 7, 37, 0, false, "FMT_WTDB 3.5MSG_GAMEOVERCHN", "CAP_BLACK : 37MSG_GAMEOVERCHN", "MSG_GAMESTANDOFF"},
        {2, 0, 0, 10, 0, false, "GAME_RULEJP", "CAP_BLACK : 10MSG_GAMEOVERJPN", "MSG_BLACKWIN 3.5 MSG_GAMEOVERJPN"},
        {2, 2, 0, 0, 4, false, "yd2，FMT_NODBTJPN", "CAP_BLACK : 0MSG_GAMEOVERJPN", "MSG_BLACKLOSS 4 MSG_GAMEOVERJPN"},
        {2, 0, 5, 0, 0, false, "FMT_WTDB 5 MSG_GAMEOVERJPN", "CAP_BLACK : 0MSG_GAMEOVERJPN",
         "MSG_BLACKWIN 5 MSG_GAMEOVERJPN"},
    };
    for (const Case& c : cases) {
        host.chineseApp = c.chineseApp;
        // The arguments are in another order than the fields of the case: the two areas come
        // before the handicap and the bonus.
        counting(1, c.rule, c.black, c.areaWhite, c.handicap, c.whiteYield);
        const QStringList l = TKQGoRoomCounting::calcDetail(*board.mng, host);
        ASSERT_EQ(l.size(), 17) << c.ruleLine;
        EXPECT_EQ(l[0], "MSG_BKSTINBD : 0");
        EXPECT_EQ(l[1], "MSG_BKSCOREPRE : " + QString::number(c.black));
        EXPECT_EQ(l[6], "MSG_WTSCOREPRE : " + QString::number(c.areaWhite));
        EXPECT_EQ(l[10], "MSG_DBALIVE : 0");
        // The handicap rows contain a full-width comma, which Latin-1 cannot express, so this
        // column alone is read as UTF-8.
        EXPECT_EQ(l[12], QString::fromUtf8(c.ruleLine));
        EXPECT_EQ(l[13], QLatin1String(c.blackLine));
        EXPECT_EQ(l[15], QLatin1String(c.marginLine));
        EXPECT_EQ(l[16], QString());
    }
}

// Two rooms whose transactions are relayed to each other count from the request to
// the agreed result.
TEST(CountingRelay, TwoRoomsCountFromRequestToTheAgreedResult)
{
    TKQRoomBoard ob, cb;
    FakeCountingHost oh, ch;
    ch.room.localIsOwner = false;
    TKQGoRoomCounting owner(ob.mng.get(), &oh), chal(cb.mng.get(), &ch);
    // The owner plays black and the challenger white, under the same rule.
    ob.start(1, 1);
    cb.start(2, 1);
    for (TKQRoomBoard* b : {&ob, &cb}) {
        // black has the larger part of a small 9-line board
        b->mng->game_LkOnNetGoStone(4, 0, 1);
        b->mng->game_LkOnNetGoStone(6, 0, 2);
        for (int y = 1; y < 9; ++y) {
            b->mng->game_LkOnNetGoStone(4, y, 1);
            b->mng->game_LkOnNetGoStone(6, y, 2);
        }
    }
    // What each side sends reaches the other as the main window would pass it on.
    auto relay = [](FakeCountingHost& from, TKQGoRoomCounting& to, qsizetype& done) {
        // The position is kept by the caller, so a later call goes on where this one stopped and
        // no message is delivered twice.
        for (; done < from.sent.size(); ++done) {
            // The reference into the list stays valid during the call below, because a reply is
            // appended to the other room's host and not to the list being read.
            const auto& [trs, texts] = from.sent[done];
            // Request and answer share the number 1301 and are told apart by the number of texts:
            // one for the request, two for the answer.
            if (trs == 1301 && texts.size() == 1)
                to.game_ShowReqCalc();
            else if (trs == 1301)
                to.game_setAppCalc(texts[1] == "1");
            else if (trs == 1304)
                to.game_ShowCalcOver();
            else if (trs == 1305)
                to.game_ShowCalcResult(texts[1], texts[2]);
            else if (trs == 1306)
                to.game_ShowAgreeCalc();
            else if (trs == 1302)
                to.game_ShowCancelCalc();
        }
    };
    qsizetype fromOwner = 0, fromChal = 0;
    auto pump = [&] {
        // A reply can call for another reply, so the relay runs several rounds. Rounds with
        // nothing new do nothing, and four are more than the longest exchange here needs.
        for (int i = 0; i < 4; ++i) {
            relay(oh, chal, fromOwner);
            relay(ch, owner, fromChal);
        }
    };
    owner.game_to_AppCalc();
    pump();
    EXPECT_EQ(ob.mng->Now_Mod, 3);
    EXPECT_EQ(cb.mng->Now_Mod, 3);
    chal.game_to_AppCalcOver();
    pump();
    // The owner finishes last, so this call sends 1304 and then the proposal 1305. The challenger
    // agrees and ends his game, and his 1306 then ends the owner's, all within the next pump.
    owner.game_to_AppCalcOver();
    pump();
    ASSERT_EQ(oh.overs.size(), 1);
    ASSERT_EQ(ch.overs.size(), 1);
    const auto& [od, ow, os] = oh.overs[0];
    const auto& [cd, cw, cs] = ch.overs[0];
    EXPECT_EQ(od, 6);
    EXPECT_EQ(cd, 6);
    EXPECT_EQ(ow, 1) << "the black owner has the larger area";
    // Each room reports from its own side, so the same result is 1 for the owner and 2 for the
    // challenger.
    EXPECT_EQ(cw, 2);
    EXPECT_EQ(os, cs) << "both sides end with the same margin";
    EXPECT_EQ(ch.questions.size(), 2) << "the request and the proposal";
}

} // namespace
