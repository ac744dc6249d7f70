// The rule judge: repetition, perpetual check and chase, the sixty-ply rule.
#include "CCTestUtil.h"

#include <gtest/gtest.h>

namespace {

// Spells out the expected verdict text as literal dictionary keys, so the expectation does not
// lean on get_CCRuleRstStr, which is itself under test. A code outside the list, 0 and 1003
// included, gives an empty string.
QString rst_Text(qint32 code)
{
    switch (code) {
    case 1000:
        return QStringLiteral("<CGR_DPLP_E>");
    case 1001:
        return QStringLiteral("<CGR_ALRD_E 30>");
    case 1002:
        return QStringLiteral("<CGR_DPGT_E>");
    case 1004:
        return QStringLiteral("<CGR_DPAK_E>");
    case 2000:
        return QStringLiteral("<CGR_LPGT_F>");
    case 2001:
        return QStringLiteral("<CGR_LHGT_F>");
    case 2002:
        return QStringLiteral("<CGR_LAST_F>");
    default:
        return QString();
    }
}

// Wraps the text of rst_Text as a warning: codes below 2000 take the _E note, the others the _F
// note. So 2001 becomes "<CGR_NOTE_F> ( <CGR_NOTE_CAP> : <CGR_LHGT_F> )", and 0 means that no
// warning is expected.
QString pmt_Text(qint32 code)
{
    if (code == 0)
        return QString();
    return (code < 2000 ? QStringLiteral("<CGR_NOTE_E>") : QStringLiteral("<CGR_NOTE_F>")) +
           QStringLiteral(" ( <CGR_NOTE_CAP> : ") + rst_Text(code) + QStringLiteral(" )");
}

// One judgement on a made-up history of n plies. Moves: 'S' both sides shuttle between
// two moves each, 'D' every move differs. Checks and attacks: 'A' every ply, 'M' the
// plies of the side that moved last, 'O' those of the other side, 'N' none.
struct JudgeCase
{
    const char* name;
    int plies;
    char moves, checks, attacks;
    // A negative value gives each attacking ply an id of its own, 101 + i, so no piece is attacked
    // twice; 0 stands for an attacked piece without an id.
    qint32 attackId; // the id the attacking plies attack
    int lastChk;     // LastStp_ChkOrEt
    qint32 code;     // expected verdict
    qint32 warning;  // code whose warning text is expected (0 none)
};

class CCRuleJudge : public ::testing::TestWithParam<JudgeCase>
{
protected:
    cctest::KeyTextEnv env;
};

// 'N' matches none of the three tests and so gives false for both sides.
bool pick(char pattern, bool mover)
{
    return pattern == 'A' || (pattern == 'M' && mover) || (pattern == 'O' && !mover);
}

TEST_P(CCRuleJudge, Verdict)
{
    const JudgeCase& c = GetParam();
    TKQCCBoard bd;
    for (int i = 0; i < c.plies; ++i) {
        // Counts back from the last ply, which always belongs to the mover. With nine plies the
        // mover owns i = 8, 6, 4, 2, 0, five plies; with eight plies the other side owns i = 6, 4,
        // 2, 0, four plies.
        const bool mover = (c.plies - 1 - i) % 2 == 0;
        // A shuttle repeats its ids every four plies, so ply 5 equals ply 1 and each side
        // alternates between two moves. Otherwise each ply has its own id; the longest case, 66
        // plies, ends at id 69, which is point (6, 7) and still on the board.
        const int id = c.moves == 'S' ? i % 4 : i + 4;
        CSCCMovPs m(QPoint(id % 9, id / 9), QPoint((id + 4) % 9, id / 9));
        m.is_chk = pick(c.checks, mover);
        if (pick(c.attacks, mover))
            m.atk_st = {c.attackId < 0 ? 101 + i : c.attackId};
        bd.play_history.stone_movs.append(m);
        // dead_rec has to grow together with stone_movs: the candidate test below shows a pattern
        // being refused when it is one entry short.
        bd.play_history.dead_rec.append(CSCCStone());
    }
    bd.LastStp_ChkOrEt = c.lastChk;
    // Both strings start filled, so a case without a verdict or warning passes only if
    // get_MvRuleInfo empties them.
    QString pmt = QStringLiteral("old"), rst = QStringLiteral("old");
    EXPECT_EQ(bd.get_MvRuleInfo(pmt, rst), c.code);
    EXPECT_EQ(rst.toStdString(), rst_Text(c.code).toStdString());
    EXPECT_EQ(pmt.toStdString(), pmt_Text(c.warning).toStdString());
}

// The cases sit in pairs around the limits. Four checks by the side about to move bring a warning,
// five by the side that has just moved bring the verdict. For the sixty-ply rule lastChk is
// subtracted: 60 plies with the last check at 1 count as 59 and merely warn, 66 with 5 count as 61
// and draw.
INSTANTIATE_TEST_SUITE_P(Cases, CCRuleJudge,
                         ::testing::Values(JudgeCase{"SevenPliesNotJudged", 7, 'S', 'A', 'A', 205, 0, 0, 0},
                                           JudgeCase{"ShuttleWarnsAtEight", 8, 'S', 'N', 'N', 0, 0, 0, 1000},
                                           JudgeCase{"ShuttleDrawsAtNine", 9, 'S', 'N', 'N', 0, 0, 1000, 1000},
                                           JudgeCase{"MoverChecksFiveTimes", 9, 'D', 'M', 'N', 0, 0, 2001, 0},
                                           JudgeCase{"OtherCheckedFourTimes", 8, 'D', 'O', 'N', 0, 0, 0, 2001},
                                           JudgeCase{"BothCheckWarning", 8, 'D', 'A', 'N', 0, 0, 0, 1002},
                                           JudgeCase{"BothCheckDraw", 9, 'D', 'A', 'N', 0, 0, 1002, 1002},
                                           JudgeCase{"CheckWithRepetition", 8, 'S', 'M', 'N', 0, 0, 2000, 2000},
                                           JudgeCase{"MoverChasesFiveTimes", 9, 'D', 'N', 'M', 205, 0, 2002, 0},
                                           JudgeCase{"OtherChasedFourTimes", 8, 'D', 'N', 'O', 105, 0, 0, 2002},
                                           JudgeCase{"BothChaseDraw", 9, 'D', 'N', 'A', 205, 0, 1004, 1004},
                                           JudgeCase{"ChaseOfPiecesWithoutIds", 9, 'D', 'N', 'M', 0, 0, 0, 0},
                                           JudgeCase{"ChaseOfDifferentPieces", 9, 'D', 'N', 'M', -1, 0, 0, 0},
                                           JudgeCase{"SixtyPlyWarning", 59, 'D', 'N', 'N', 0, 0, 0, 1001},
                                           JudgeCase{"SixtyPlyDraw", 60, 'D', 'N', 'N', 0, 0, 1001, 0},
                                           JudgeCase{"SixtyPlyCountsFromLastCheck", 60, 'D', 'N', 'N', 0, 1, 0, 1001},
                                           JudgeCase{"SixtyPlyAfterNoPattern", 66, 'D', 'N', 'N', 0, 5, 1001, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CCRuleTexts, KeysAndNumber)
{
    cctest::KeyTextEnv env;
    EXPECT_EQ(get_CCRuleRstStr(1001), QStringLiteral("<CGR_ALRD_E 30>"));
    EXPECT_EQ(get_CCRulePmtStr(2001), QStringLiteral("<CGR_NOTE_F> ( <CGR_NOTE_CAP> : <CGR_LHGT_F> )"));
    EXPECT_EQ(get_CCRulePmtStr(1004), QStringLiteral("<CGR_NOTE_E> ( <CGR_NOTE_CAP> : <CGR_DPAK_E> )"));
    // Tries the values next to the known codes and the gap at 1003, so an unknown code must give
    // empty text and not a bare note around nothing.
    for (qint32 code : {0, 999, 1003, 2003, -1}) {
        EXPECT_TRUE(get_CCRuleRstStr(code).isEmpty()) << code;
        EXPECT_TRUE(get_CCRulePmtStr(code).isEmpty()) << code;
    }
}

// No KeyTextEnv is created here, so the lookup has no keys to find. The test depends on the
// environments of earlier tests leaving no dictionary behind in the same process.
TEST(CCRuleTexts, EmptyWithoutDictionary)
{
    EXPECT_TRUE(get_CCRuleRstStr(1000).isEmpty());
    EXPECT_TRUE(get_CCRulePmtStr(1000).isEmpty());
}

TEST(CCRulePatterns, AbsentListsAndOffBoardPoints)
{
    EXPECT_FALSE(TKQCCBoard::is_Loop_3(nullptr));
    EXPECT_FALSE(TKQCCBoard::is_Loop_5(nullptr, true));
    EXPECT_FALSE(TKQCCBoard::is_SingleStepChk_4(nullptr, true));
    EXPECT_FALSE(TKQCCBoard::is_AttackSmStone_5(nullptr, true));
    EXPECT_FALSE(TKQCCBoard::is_AttackSmStone(nullptr, nullptr));
    const CSCCMovPs none;
    EXPECT_FALSE(TKQCCBoard::is_MvEqual(&none, &none)); // points off the board never equal
    // Three references to one and the same move still form no loop, because the move compares
    // unequal even to itself.
    const TKQCCBoard::MvRefs three{&none, &none, &none};
    EXPECT_FALSE(TKQCCBoard::is_Loop_3(&three));

    const CSCCMovPs a(QPoint(0, 0), QPoint(0, 1)), b(QPoint(1, 0), QPoint(1, 1));
    const TKQCCBoard::MvRefs l1{&a, &b, &a, &b, &a}, l2{&b, &a, &b, &a, &b};
    EXPECT_TRUE(TKQCCBoard::is_Loop_5(&l1, false));
    EXPECT_TRUE(TKQCCBoard::is_LoopThird(&l1, &l2));
    EXPECT_TRUE(TKQCCBoard::is_Loop_5(&l1, &l2, false));
    // The third and fourth entries break the alternation that l1 keeps, while the first and last
    // are both a. The list passes with the flag set, so a caller may set it only after checking
    // the shorter pattern.
    const TKQCCBoard::MvRefs l3{&a, &b, &b, &a, &a};
    EXPECT_FALSE(TKQCCBoard::is_Loop_5(&l3, false));
    EXPECT_TRUE(TKQCCBoard::is_Loop_5(&l3, true)); // the flag: the shorter pattern is known

    // Copies of a and b that differ just in the check flag. One side checking throughout against a
    // quiet side counts; both sides checking does not.
    CSCCMovPs c1(a), c2(b);
    c1.is_chk = c2.is_chk = true;
    const TKQCCBoard::MvRefs chk{&c1, &c2, &c1}, quiet{&a, &b, &a};
    EXPECT_TRUE(TKQCCBoard::is_SingleStepChk_3(&chk, &quiet));
    EXPECT_FALSE(TKQCCBoard::is_SingleStepChk_3(&chk, &chk));
}

TEST(CCRulePatterns, CandidateContinuesAThreefoldShuttle)
{
    TKQCCBoard bd;
    const QPoint p(0, 0), q(0, 1), r(8, 9), s(8, 8);
    // Oldest first: h11 ... h1, the other side's moves on odd h, the candidate side's on even.
    const CSCCMovPs o1(p, q), o2(q, p), c1(r, s), c2(s, r);
    // Entry i is h(11 - i), so h2 is c1 and h4 is c2. The candidate s to r equals c2 and continues
    // the shuttle after h2, while r to s would repeat h2 itself.
    const TKQCCMovPsList hist{o2, c1, o1, c2, o2, c1, o1, c2, o2, c1, o1};
    for (const CSCCMovPs& m : hist) {
        bd.play_history.stone_movs.append(m);
        bd.play_history.dead_rec.append(CSCCStone());
    }
    EXPECT_TRUE(bd.is_LoopThird(s, r));
    EXPECT_FALSE(bd.is_LoopThird(r, s));
    EXPECT_FALSE(bd.is_SingleStepChk(s, r));
    for (int i = 0; i < hist.size(); ++i)
        bd.play_history.stone_movs[i].is_chk = (hist.size() - i) % 2 == 0; // h2, h4 ... h10
    EXPECT_TRUE(bd.is_SingleStepChk(s, r));
    bd.play_history.dead_rec.removeLast();
    EXPECT_FALSE(bd.is_LoopThird(s, r));
}

// Played through go_Stone: the verdict reaches the move record and the move result.
class CCRulePlay : public ::testing::Test
{
protected:
    cctest::KeyTextEnv env;
    TKQCCBoard bd;
    // Collects the result of each go_Stone without asserting, so a refused move shows up at its
    // place when the caller compares the whole list.
    std::vector<qint32> play(const std::vector<std::pair<QPoint, QPoint>>& moves)
    {
        std::vector<qint32> res;
        for (const auto& [s, d] : moves)
            res.push_back(bd.go_Stone(s, d));
        return res;
    }
};

// The ninth ply completes the pattern: the seventh carries no warning, the eighth carries the
// warning with verdict 0, and the ninth carries verdict 1000.
TEST_F(CCRulePlay, HorseShuttleFromTheOpeningIsADraw)
{
    bd.ini_StoneToBoard();
    const QPoint r0(1, 9), r1(2, 7), b0(1, 0), b1(2, 2);
    const auto res = play({{r0, r1}, {b0, b1}, {r1, r0}, {b1, b0}, {r0, r1}, {b0, b1}, {r1, r0}, {b1, b0}, {r0, r1}});
    EXPECT_EQ(res, (std::vector<qint32>{1, 1, 1, 1, 1, 1, 1, 1, KQCC_MV_RULEDRAW}));
    const auto& h = bd.play_history.stone_movs;
    EXPECT_TRUE(h[6].mv_rule_pmt.isEmpty());
    EXPECT_EQ(h[7].mv_rule_pmt, pmt_Text(1000));
    EXPECT_EQ(h[7].mv_rule_sysjdg, 0);
    EXPECT_EQ(h[8].mv_rule_sysjdg, 1000);
    EXPECT_EQ(h[8].mv_rule_rst, rst_Text(1000));
    // Taking the last move back and playing another one breaks the pattern.
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.go_Stone(QPoint(7, 9), QPoint(6, 7)), KQCC_MV_MOVE);
}

TEST_F(CCRulePlay, PerpetualCheckWithRepetitionLoses)
{
    // The rook checks along row 0 and row 1 in turn while the king steps between them. The red
    // king stands on file 3, so the kings do not face each other on file 4. The verdict falls on
    // ply 9, the rook's fifth check; ply 8 is the king's own move.
    cctest::load_Fen(bd, QStringLiteral("4k4/R8/9/9/9/9/9/9/9/3K5 w"));
    const QPoint ra(0, 1), rb(0, 0), ka(4, 0), kb(4, 1);
    const auto res = play({{ra, rb}, {ka, kb}, {rb, ra}, {kb, ka}, {ra, rb}, {ka, kb}, {rb, ra}, {kb, ka}, {ra, rb}});
    EXPECT_EQ(res, (std::vector<qint32>{3, 1, 3, 1, 3, 1, 3, 1, KQCC_MV_RULELOSS}));
    const auto& h = bd.play_history.stone_movs;
    EXPECT_EQ(h[8].mv_rule_sysjdg, 2000);
    EXPECT_EQ(h[8].mv_rule_rst, rst_Text(2000));
    EXPECT_EQ(h[8].mv_rule_pmt, pmt_Text(2000));
}

} // namespace
