// The bet, bet-information and money-transfer windows: what an amount may be, the side
// a user may bet on, the shares of the statistics and their bar, when a room still
// takes bets, and the windows sending through the money senders (with pictures).
#include "roomkit/money/CDlgBetInfo.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "goroom_room_fakes.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CSShapeLabel.h"
#include "core/CKQGoUserInfo.h"
#include "screen/CKQLookCheck.h"
#include "support/KQShot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using R = TKQBetRules::Refusal;

// Kind 3 is the one held to hundreds: 1,050 of kind 3 is refused with BetUnit, while 150 of kind 2
// passes. Commas in the typed text are skipped, so "12,345,600" gives 12345600. Betting the whole
// balance is allowed (5,000 of 5000), one more is BetRange, and so are zero and a negative amount.
// Twenty nines do not fit a qint64, so they come back as NotNumber and not as BetRange, just like
// an empty text. The manager's row would be a valid bet for anyone else, which pins its refusal to
// the flag.
TEST(BetRules, ABetMustBeAWholeAmountWithinTheBalanceAndCopperInHundreds)
{
    struct Case
    {
        bool manager;
        const char* typed;
        int kind;
        qint64 balance;
        R refusal;
        qint64 amount;
    } cases[] = {
        {false, "1,000", 3, 999, R::BetRange, 0},
        {false, "1,050", 3, 5000, R::BetUnit, 0},
        {false, "1,000", 3, 5000, R::None, 1000},
        {false, "0", 2, 5000, R::BetRange, 0},
        {false, "-5", 2, 5000, R::BetRange, 0},
        {false, "abc", 2, 5000, R::NotNumber, 0},
        {false, "", 2, 5000, R::NotNumber, 0},
        {false, "5,000", 2, 5000, R::None, 5000},
        {false, "5001", 1, 5000, R::BetRange, 0},
        {false, "150", 2, 5000, R::None, 150},
        {true, "100", 3, 5000, R::Manager, 0},
        {false, "99999999999999999999", 2, 5000, R::NotNumber, 0},
        {false, "12,345,600", 3, 9999999999, R::None, 12345600},
    };
    for (const Case& c : cases) {
        const TKQBetRules::Verdict v = TKQBetRules::checkBet(c.manager, QLatin1String(c.typed), c.kind, c.balance);
        EXPECT_EQ(v.refusal, c.refusal) << c.typed << " of kind " << c.kind;
        // The amount and kind are compared for accepted bets alone; the zero in the amount column
        // of a refused row is filler, not an expectation.
        if (c.refusal == R::None) {
            EXPECT_EQ(v.amount, c.amount) << c.typed;
            EXPECT_EQ(v.kind, c.kind);
        }
    }
}

// The limit is half the balance of the chosen kind, the exact half included: 600 needs 1200 silver
// and fails at 1199. With 1000 copper the half is 500, so 600 is CopperHalf, whereas 150 is below
// the half but no whole hundred and gives SendUnit. A missing receiver, an empty amount and a zero
// share the refusal SendMissing, unlike checkBet, which calls an empty text NotNumber and a zero
// BetRange.
TEST(BetRules, ATransferIsAtMostHalfTheBalanceAndCopperInHundreds)
{
    struct Case
    {
        bool manager;
        const char* receiver;
        const char* typed;
        // Position in the window's money list, not the kind itself: index 0 is silver and yields
        // kind 2, index 1 is copper and yields kind 3.
        int kindIndex;
        qint64 silver, copper;
        R refusal;
        int kind;
    } cases[] = {
        {false, "bob", "600", 0, 1199, 0, R::SilverHalf, 0}, {false, "bob", "600", 0, 1200, 0, R::None, 2},
        {false, "bob", "150", 1, 0, 1000, R::SendUnit, 0},   {false, "bob", "500", 1, 0, 1000, R::None, 3},
        {false, "bob", "600", 1, 0, 1000, R::CopperHalf, 0}, {false, "", "100", 1, 0, 1000, R::SendMissing, 0},
        {false, "bob", "", 1, 0, 1000, R::SendMissing, 0},   {false, "bob", "0", 0, 100, 0, R::SendMissing, 0},
        {false, "bob", "1o0", 0, 100, 0, R::NotNumber, 0},   {true, "bob", "100", 1, 0, 1000, R::Manager, 0},
    };
    for (const Case& c : cases) {
        const TKQBetRules::Verdict v = TKQBetRules::checkTransfer(
            c.manager, QLatin1String(c.receiver), QLatin1String(c.typed), c.kindIndex, c.silver, c.copper);
        EXPECT_EQ(v.refusal, c.refusal) << c.typed << " index " << c.kindIndex;
        // Compared on refused rows too, so a refused transfer must report kind 0; the bet test
        // above leaves the kind of a refusal open.
        EXPECT_EQ(v.kind, c.kind) << c.typed;
    }
}

// The user's own name is matched against the two players. A match gives that player's index and
// locks the choice; "cat" matches neither and gets index 0 as a mere preselection that can be
// changed.
TEST(BetRules, APlayerBetsOnlyOnHimselfAWatcherChooses)
{
    struct Case
    {
        const char* own;
        int index;
        bool locked;
    } cases[] = {{"ann", 0, true}, {"ben", 1, true}, {"cat", 0, false}};
    for (const Case& c : cases) {
        const TKQBetRules::Side s = TKQBetRules::sideFor(QLatin1String(c.own), "ann", "ben");
        EXPECT_EQ(s.index, c.index) << c.own;
        EXPECT_EQ(s.locked, c.locked) << c.own;
    }
}

// The bar is 300 wide and its red part follows the rounded percentage, not the exact ratio: 100 of
// 300 is 33 %, and 33 hundredths of 300 end at 99, not 100. At the extremes the end stays one
// pixel inside the bar, 1 for 0% and 299 for 100%. A total that is zero or no number means no
// bets: both texts are a bare "0" and the red end is 1.
TEST(BetRules, SharesAndTheBarFollowTheTotals)
{
    struct Case
    {
        const char *all, *first;
        const char *fstText, *sctText;
        bool any;
        int redEnd;
        // Plain total less first amount, not clamped: 300 and 400 give -100 although the texts
        // stop at 100% and 0%, and the unreadable total "x" counts as 0, so 0 - 5 gives -5.
        qint64 second;
    } cases[] = {
        {"0", "0", "0", "0", false, 1, 0},
        {"x", "5", "0", "0", false, 1, -5},
        {"300", "100", "33 %", "67 %", true, 99, 200},
        {"300", "300", "100%", "0%", true, 299, 0},
        {"300", "0", "0%", "100%", true, 1, 300},
        {"1000", "300", "30 %", "70 %", true, 90, 700},
        {"300", "400", "100%", "0%", true, 299, -100},
    };
    for (const Case& c : cases) {
        const TKQBetRules::Shares s = TKQBetRules::betShares(QLatin1String(c.all), QLatin1String(c.first), 300);
        EXPECT_EQ(s.first, QLatin1String(c.fstText)) << c.all << "/" << c.first;
        EXPECT_EQ(s.second, QLatin1String(c.sctText)) << c.all << "/" << c.first;
        EXPECT_EQ(s.any, c.any);
        EXPECT_EQ(s.redEnd, c.redEnd) << c.all << "/" << c.first;
        EXPECT_EQ(s.secondAmount, c.second);
    }
}

// The panel's variant writes its percentages without a space and returns two bar widths. With 101
// pixels to fill, 100 are shared out, so 30% is 30 wide and 100% is 100. Without a total both bars
// are 2 wide, but a side with no bets in a game that has some gets 0. A first amount above the
// total (900 of 300) is held at 100%.
TEST(BetRules, ThePanelShowsBlacksAndWhitesShares)
{
    struct Case
    {
        const char *all, *first, *black, *white;
        int bw, ww;
    } cases[] = {
        {"1000", "300", "30%", "70%", 30, 70}, {"0", "0", "0%", "0%", 2, 2},         {"", "5", "0%", "0%", 2, 2},
        {"300", "0", "0%", "100%", 0, 100},    {"300", "900", "100%", "0%", 100, 0},
    };
    for (const Case& c : cases) {
        const auto p = TKQBetRules::panelShares(QLatin1String(c.all), QLatin1String(c.first), 101, 101);
        EXPECT_EQ(p.black, QLatin1String(c.black)) << c.all << "/" << c.first;
        EXPECT_EQ(p.white, QLatin1String(c.white)) << c.all << "/" << c.first;
        EXPECT_EQ(p.blackWidth, c.bw) << c.all << "/" << c.first;
        EXPECT_EQ(p.whiteWidth, c.ww) << c.all << "/" << c.first;
    }
}

// The limits are inclusive: a player may still bet at move 20 and a watcher at move 50, and one
// move later it is closed. The seat Other has no such limit at move 200. A false canBet or a
// running countdown closes betting even at move 0.
TEST(BetRules, BettingClosesAfterTwentyMovesInGameAndFiftyWhenWatching)
{
    using S = TKQBetRules::Seat;
    struct Case
    {
        bool canBet;
        S seat;
        int moves;
        bool countdown;
        bool open;
    } cases[] = {
        {true, S::Player, 20, false, true},   {true, S::Player, 21, false, false}, {true, S::Watcher, 50, false, true},
        {true, S::Watcher, 51, false, false}, {true, S::Other, 200, false, true},  {false, S::Watcher, 0, false, false},
        {true, S::Watcher, 0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKQBetRules::betOpen(c.canBet, c.seat, c.moves, c.countdown), c.open)
            << int(c.seat) << " after " << c.moves;
}

// Half the difference in height is added to the box's top and the division rounds towards zero:
// (30 - 21) / 2 is 4, giving 104, and (30 - 41) / 2 is -5, giving 95. Rounding down would put the
// taller icon at 94.
TEST(BetRules, TheSideIconIsCentredOnTheBox)
{
    EXPECT_EQ(TKQBetRules::iconTop(100, 30, 30), 100);
    EXPECT_EQ(TKQBetRules::iconTop(100, 30, 21), 104);
    EXPECT_EQ(TKQBetRules::iconTop(100, 30, 41), 95);
}

// ---- the windows ----------------------------------------------------------------------

const char* const kTexts = R"(
[CAPTION]
CAP_OK=OK
CAP_CANCEL=Cancel
CAP_CLOSE=Close
[BET]
BET_SELFOWNER=You hold:
BET_BETCNT=Your bet:
BET_NOTE=Bets close after the 20th move of the game; copper is bet in hundreds.
BET_GODLGCAP=Bet on the game of room %1%
BET_CCDLGCAP=Chinese chess room %1%
BET_BETBK=Black: %1%
BET_BETWT=White: %1%
BET_BETRD=Red: %1%
BET_MNGBETERR=managers do not bet
BET_IPTREQERR=amount out of range
BET_IPTERRBYUNT=copper in hundreds
BET_GOBETINFO=Bets in room %1%
BET_BETCLRINFO=On each side:
BET_BETSELFBET=Your bets:
BET_TOTALCT=All bets:
[MNY]
MNY_MNYINPUTERROR=not a number
MNY_SDRCUSCAP=Send to:
MNY_SDSIV=Silver
MNY_SDCOP=Copper
MNY_SELFOWN=My balance
MNY_SDCOUNT=Amount:
MNY_SDCOPNOTE=You can send at most half of what you hold of a kind at a time; copper is sent in hundreds.
MNY_TRSMNYCAP=Send money
MNY_ERRMNGOPEPMT=managers do not send
MNY_SENDREQERR=nothing to send
MNY_MNYSVNOTEGH=not enough silver
MNY_MNYCPNOTEGH=not enough copper
MNY_MNYSENDCPMSTUT=copper in hundreds
)";

// Gives the controls the test picture resources; the fixture below installs it before a dialog is
// built.
struct ShotControls : TKQControlsDefaults
{
    const TKQGoResourceMIX* RES_MIX() const override { return goShowRes(); }
};

// Stands in for the program around the money windows: it supplies the user and the texts, and
// records messages, bets and transfers instead of sending them, so that a test can compare exactly
// what a click produced.
struct FakeMoneyHost : IKQMoneyDlgHost
{
    TKQGOLangDic lang{TKQIniFile::fromText(QString::fromUtf8(kTexts))};
    TKQGoUserInfo user;
    QStringList messages;
    // Room, side, amount and money kind, in the order of the sender's parameters; the side counts
    // from 1, unlike the list index.
    QList<std::tuple<qint32, qint32, qint64, qint32>> bets;
    QList<std::tuple<QString, QString, bool, qint64, qint32>> transfers;

    // The three balances differ so that a caption shows which kind was read: 1,200 means silver
    // (kind 2) and 5,000 copper (kind 3).
    FakeMoneyHost()
    {
        user.user_id = QStringLiteral("me");
        user.user_nickname = QStringLiteral("Me");
        user.user_typestr = QStringLiteral("000000");
        user.omny_gold = 7;
        user.omny_silv = 1200;
        user.omny_copp = 5000;
    }
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    const TKQGOLangDic& LANG_DIC() const override { return lang; }
    void Show_KQFMsgDlg(const QString& s) override { messages << s; }
    void dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 side, qint64 howmuch, qint32 whatmy) override
    {
        bets << std::tuple(rmid, side, howmuch, whatmy);
    }
    void dts_ZRMny_AppSendMny(const QString& f, const QString& t, bool byid, qint64 howmuch, qint32 whatmy) override
    {
        transfers << std::tuple(f, t, byid, howmuch, whatmy);
    }
    // Knows one user, "bob"; for any other id the nickname is a null string.
    QString hall_Nickname(const QString& usid) const override
    {
        return usid == "bob" ? QStringLiteral("Bobby") : QString();
    }
    QWidget* ownerWindow() const override { return nullptr; }
};

void shot(QWidget* w, const QString& name)
{
    EXPECT_TRUE(kqShotIfAsked(*w, name));
}

// The controls reach their host through a global pointer, so it is set before each test body and
// cleared after it. The dialogs are locals of the bodies and are gone by the time TearDown takes
// the host away.
struct DialogFixture : ::testing::Test
{
    ShotControls controls;
    FakeMoneyHost host;
    void SetUp() override { KQSetControlsHost(&controls); }
    void TearDown() override { KQSetControlsHost(nullptr); }
};

TEST_F(DialogFixture, TheBetWindowFillsForItsRoomAndSendsAValidBet)
{
    TDlgToBet dlg(&host);
    // Room, game, money kind and the two names. Game 0 gives the Go title with Black and White,
    // game 1 the Chinese chess title with Red for the first side.
    dlg.ini_BetInfo(12, 0, 3, "Ann", "Ben");
    EXPECT_EQ(dlg.windowTitle(), "Bet on the game of room 12");
    EXPECT_EQ(dlg.Shp_SelfOwner->Caption(), "5,000");
    ASSERT_EQ(dlg.CBox_BetWho->count(), 2);
    EXPECT_EQ(dlg.CBox_BetWho->itemText(0), "Black: Ann");
    EXPECT_EQ(dlg.CBox_BetWho->itemText(1), "White: Ben");
    EXPECT_TRUE(dlg.CBox_BetWho->isEnabled()) << "a watcher chooses";
    EXPECT_FALSE(dlg.Img_BetWho->pixmap().isNull());

    dlg.show();
    dlg.CBox_BetWho->setCurrentIndex(1);
    dlg.Edit_BtCnt->clear();
    // Typed key by key, not set at once, so that the regrouping of the digits is exercised at
    // every keystroke.
    QTest::keyClicks(dlg.Edit_BtCnt, "1050");
    EXPECT_EQ(dlg.Edit_BtCnt->text(), "1,050") << "the separators come back while typing";
    shot(&dlg, QStringLiteral("bet.png"));
    dlg.SBtn_OKClick();
    EXPECT_EQ(host.messages, QStringList({"copper in hundreds"}));
    EXPECT_TRUE(dlg.isVisible()) << "a refusal keeps the window open";
    dlg.Edit_BtCnt->setText("1,000");
    dlg.SBtn_OKClick();
    // List index 1 is sent as side 2, and the comma is gone from the amount.
    EXPECT_EQ(host.bets, (QList<std::tuple<qint32, qint32, qint64, qint32>>{{12, 2, 1000, 3}}));
    EXPECT_FALSE(dlg.isVisible());

    // The nickname must change before ini_BetInfo, which compares it with the players' names.
    // Reusing the same window also shows that title, side texts, lock and balance are all
    // refilled.
    host.user.user_nickname = "Ben";
    dlg.ini_BetInfo(3, 1, 2, "Ann", "Ben");
    EXPECT_EQ(dlg.windowTitle(), "Chinese chess room 3");
    EXPECT_EQ(dlg.CBox_BetWho->itemText(0), "Red: Ann");
    EXPECT_EQ(dlg.CBox_BetWho->currentIndex(), 1);
    EXPECT_FALSE(dlg.CBox_BetWho->isEnabled()) << "a player bets only on himself";
    EXPECT_EQ(dlg.Shp_SelfOwner->Caption(), "1,200");
}

// The '1' in the fifth place of user_typestr makes this user a manager. The amount itself would
// pass, 100 of 1200 silver. Unlike the copper refusal above, this one closes the window, since no
// other amount could help.
TEST_F(DialogFixture, AManagersBetIsRefusedAndTheWindowCloses)
{
    host.user.user_typestr = QStringLiteral("000010");
    TDlgToBet dlg(&host);
    dlg.ini_BetInfo(12, 0, 2, "Ann", "Ben");
    dlg.show();
    dlg.Edit_BtCnt->setText("100");
    dlg.SBtn_OKClick();
    EXPECT_EQ(host.messages, QStringList({"managers do not bet"}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.bets.isEmpty());
}

TEST_F(DialogFixture, TheStatisticsShowSharesAndPaintTheBar)
{
    TDlgBetInfo dlg(&host);
    // After the names come the total, the first side's part and the user's own bets on either
    // side. The second side's 200 is worked out as 300 - 100.
    dlg.ini_BetInfo(12, 0, 3, "Ann", "Ben", "300", "100", "0", "1200");
    EXPECT_EQ(dlg.windowTitle(), "Bets in room 12");
    EXPECT_EQ(dlg.Label_FstRate->text(), "33 %");
    EXPECT_EQ(dlg.Label_SctRate->text(), "67 %");
    EXPECT_EQ(dlg.Shp_SctCnt->Caption(), "200");
    EXPECT_EQ(dlg.Shp_SelfSctCnt->Caption(), "1,200");
    const QImage bar = dlg.Image_BetRate->Picture();
    // The sample points are taken from the picture's own width. The red ends at 33 hundredths,
    // slightly before a third, so the points keep 3 pixels away from the border, and row 5 lies
    // below the outline.
    const int w = bar.width();
    EXPECT_EQ(bar.pixelColor(0, 0), QColor(Qt::yellow)) << "the outline";
    EXPECT_EQ(bar.pixelColor(w / 3 - 3, 5), QColor(202, 0, 0)) << "red up to a third";
    EXPECT_EQ(bar.pixelColor(w / 3 + 3, 5), QColor(Qt::blue));
    dlg.show();
    shot(&dlg, QStringLiteral("bet_info.png"));

    dlg.ini_BetInfo(12, 0, 3, "Ann", "Ben", "300", "300", "0", "0");
    EXPECT_EQ(dlg.Label_FstRate->text(), "100%");
    // A full share stops one pixel short of the width, so w - 2 is the last column that must still
    // be red.
    EXPECT_EQ(dlg.Image_BetRate->Picture().pixelColor(w - 2, 5), QColor(202, 0, 0)) << "all red";
    dlg.ini_BetInfo(12, 0, 3, "Ann", "Ben", "0", "0", "0", "0");
    EXPECT_EQ(dlg.Label_FstRate->text(), "0");
    EXPECT_EQ(dlg.Label_SctRate->text(), "0");
    EXPECT_EQ(dlg.Image_BetRate->Picture().pixelColor(w / 2, 5), QColor(128, 128, 128)) << "grey";
}

// ini_ShowInfo leaves silver's balance on display and showing the window switches to copper, so
// the caption goes from 1,200 to 5,000. What is typed later is therefore judged as copper until
// the list is changed.
TEST_F(DialogFixture, TheTransferWindowOpensOnCopperAndSendsAtMostHalf)
{
    TDlgSendVirMoney dlg(&host);
    dlg.ini_ShowInfo("bob");
    EXPECT_EQ(dlg.Shp_RecUsInfo->Caption(), " Bobby ");
    EXPECT_EQ(dlg.Shp_SelfOwner->Caption(), "1,200");
    dlg.show();
    EXPECT_EQ(dlg.CBox_TrsWtMny->currentIndex(), 1);
    EXPECT_EQ(dlg.Shp_SelfOwner->Caption(), "5,000");
    EXPECT_EQ(kqLookFaults(&dlg), QStringList()); // "My balance" and the sums fit their places
    // 2550 breaks two rules, being above half of 5000 and no whole hundred. The message about too
    // little copper shows that the half is checked first; 150 then meets the rule of hundreds.
    QTest::keyClicks(dlg.Edit_BtCnt, "2550");
    shot(&dlg, QStringLiteral("send_money.png"));
    dlg.SBtn_OKClick();
    EXPECT_EQ(host.messages, QStringList({"not enough copper"}));
    dlg.Edit_BtCnt->setText("150");
    dlg.SBtn_OKClick();
    EXPECT_EQ(host.messages.last(), "copper in hundreds");
    dlg.CBox_TrsWtMny->setCurrentIndex(0);
    EXPECT_EQ(dlg.Shp_SelfOwner->Caption(), "1,200");
    // Exactly half of the 1200 silver, the largest amount that passes.
    dlg.Edit_BtCnt->setText("600");
    dlg.SBtn_OKClick();
    // The sender is named by id ("me", not the nickname "Me"), which goes with the true byid flag;
    // list index 0 is sent as kind 2.
    EXPECT_EQ(host.transfers, (QList<std::tuple<QString, QString, bool, qint64, qint32>>{{"me", "bob", true, 600, 2}}));
    EXPECT_FALSE(dlg.isVisible());

    dlg.ini_ShowInfo("");
    dlg.Edit_BtCnt->setText("100");
    dlg.SBtn_OKClick();
    EXPECT_EQ(host.messages.last(), "nothing to send") << "no receiver, nothing sent";
    EXPECT_EQ(host.transfers.size(), 1);
}

} // namespace
