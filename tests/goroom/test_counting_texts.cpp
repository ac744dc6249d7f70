// The counted result as the players read it, with the program's own texts: the owner's
// question, the challenger's question and the counting details, under both rules, for
// an even game (the rule's komi 3.75 stones / 6.5 points), a bonus White gives Black and
// a handicap, against the margins a Go player works out by hand; and the komi the saved
// record carries.
#include "core/CKQStrUtils.h"
#include "go/CKQGoBoard.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "goroom/play/CKQGoRoomCounting.h"
#include "goroom_room_fakes.h"
#include "test_playroom_support.h"

namespace {

struct RealTexts : IKQGoCountingHost
{
    TKQGOLangDic lang{TKQIniFile::fromText(assetText("/assets/lang.ini"))};
    TKQGoRoomSeats room{QStringLiteral("own"), QStringLiteral("alice"), QStringLiteral("chal"), QStringLiteral("bob"),
                        true};
    QStringList shown; // what the question boxes show
    QList<QStringList> details;
    QStringList sent;

    const TKQGOLangDic& LANG_DIC() const override { return lang; }
    bool is_ChineseApp() const override { return false; }
    QString get_ChnScoreStr(double score) const override { return KQGoScore::text(score); }
    QString get_YieldInfoStr(int yield) const override { return QString::number(yield) + QStringLiteral(" stones"); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override
    {
        sent << QString::number(qint32(trs)) + QLatin1Char(' ') + texts.join(QLatin1Char(','));
    }
    void add_InfoLine(const QString&) override {}
    void add_InfoEntry(const QStringList& lines) override { details << lines; }
    void show_Message(const QString&) override {}
    int ask_Question(const QString& caption, const QString& text) override
    {
        shown << KQTidySpaces(KQGoQuestionText(caption, text)); // as the box shows it
        return 1;
    }
    void set_GamePause() override {}
    void set_GameContinue() override {}
    void set_GameOver(int, int, const QString&) override {}
    void set_ClockTimer(bool) override {}
    void set_ButtonOpe() override {}
    TKQGoRoomSeats seats() const override { return room; }
};

} // namespace

TEST(CountingTexts, ResultTableUnderBothRulesReadsAsAGoPlayerWorksItOut)
{
    // A 9-line board (81 points, half of it 40.5); alice (the owner) plays black. Under the
    // Chinese rule black's count is her area; under the Japanese rule each side's count
    // is its territory.
    struct Case
    {
        const char* what;
        int rule, handicap, bonus, black, white;
        const char* ownerSees;
        const char* challengerSees;
        const char* margin; // on the wire
        const char* komi;   // the saved record's KM
    };
    const Case cases[] = {
        // 44 - 40.5 = 3.5 stones, less the komi of 3.75: White by a quarter stone (half a point).
        {"Chinese, even", 1, 0, 0, 44, 37, "Chinese rules\nWhite wins (bob) : 0.25 stones\nDo you agree?",
         "Chinese rules\nWhite wins (bob) : 0.25 stones\nDo you agree?", "0.25", "3.75"},
        // White gives Black 7 points, 3.5 stones: 40 - 40.5 + 3.5 = 3 stones to Black
        // (40 + 7 against 41 points: 6 points).
        {"Chinese, White gives 7", 1, 0, 7, 40, 41,
         "White gives Black 3.5 stones\nBlack wins (alice) : 3 stones\nDo you agree?",
         "White gives Black 3.5 stones\nBlack wins (alice) : 3 stones\nDo you agree?", "3", "-7"},
        // Three handicap stones: Black gives back 1.5 stones: 45 - 40.5 - 1.5 = 3.
        {"Chinese, 3 stones handicap", 1, 3, 0, 45, 36, "No komi\nBlack wins (alice) : 3 stones\nDo you agree?",
         "Black gives no komi\nBlack wins (alice) : 3 stones\nDo you agree?", "3", "0"},
        // Territory 20 against 10, less 6.5 komi: Black by 3.5 points.
        {"Japanese, even", 2, 0, 0, 20, 10, "Japanese rules\nBlack wins (alice) : 3.5 points\nDo you agree?",
         "Japanese rules\nBlack wins (alice) : 3.5 points\nDo you agree?", "3.5", "6.5"},
        // 10 against 15, and 7 points from White: Black by 2.
        {"Japanese, White gives 7", 2, 0, 7, 10, 15,
         "White gives Black 7 points\nBlack wins (alice) : 2 points\nDo you agree?",
         "White gives Black 7 points\nBlack wins (alice) : 2 points\nDo you agree?", "2", "-7"},
        // A handicap game has no komi: 10 against 14, White by 4.
        {"Japanese, 2 stones handicap", 2, 2, 0, 10, 14, "No komi\nWhite wins (bob) : 4 points\nDo you agree?",
         "Black gives no komi\nWhite wins (bob) : 4 points\nDo you agree?", "4", "0"},
    };
    for (const Case& c : cases) {
        TKQRoomBoard board;
        RealTexts host;
        TKQGoRoomCounting calc(board.mng.get(), &host);
        board.start(1, c.rule, c.handicap, c.bonus);
        calc.reset();
        calc.game_DoCalc(true);
        TKQGoBoard& b = *board.mng->Logic_Board;
        b.black_count = b.white_count = b.dead_clblack = b.dead_clwhite = b.dead_black = b.dead_white = 0;
        b.alive_double = 0;
        b.area_black = c.black;
        b.area_white = c.white;
        host.sent.clear();
        calc.game_ShowCalcOver();
        calc.game_to_AppCalcOver();
        ASSERT_EQ(host.shown.size(), 1) << c.what;
        EXPECT_EQ(host.shown[0].toStdString(), c.ownerSees) << c.what;
        const QString winner = QString::fromLatin1(c.ownerSees).contains("Black wins") ? "own" : "chal";
        EXPECT_TRUE(host.sent.contains("1305 77," + winner + "," + c.margin))
            << c.what << host.sent.join('|').toStdString();

        // The challenger's box for the same proposal.
        RealTexts other;
        other.room.localIsOwner = false;
        TKQRoomBoard theirs;
        TKQGoRoomCounting theirCalc(theirs.mng.get(), &other);
        theirs.start(2, c.rule, c.handicap, c.bonus);
        theirCalc.game_ShowCalcResult(winner, QString::fromLatin1(c.margin));
        ASSERT_EQ(other.shown.size(), 1) << c.what;
        EXPECT_EQ(other.shown[0].toStdString(), c.challengerSees) << c.what;

        // The counting details (an HTML pane: runs of blanks show as one) name the bonus
        // and the margin the same way.
        QStringList detail;
        for (const QString& line : TKQGoRoomCounting::calcDetail(*board.mng, host))
            detail << KQTidySpaces(line);
        if (c.bonus > 0) {
            EXPECT_TRUE(detail.contains(QString::fromLatin1(c.ownerSees).section('\n', 0, 0)))
                << c.what << detail.join('|').toStdString();
        }
        const QString margin = QString::fromLatin1(c.ownerSees).section('\n', 1, 1).section(':', 1).trimmed();
        EXPECT_TRUE(std::any_of(detail.cbegin(), detail.cend(), [&](const QString& l) { return l.endsWith(margin); }))
            << c.what << detail.join('|').toStdString();

        EXPECT_EQ(KQGoPlayTexts::get_RecordKomi(*board.mng->Game_Rule).toStdString(), c.komi) << c.what;
    }
}
