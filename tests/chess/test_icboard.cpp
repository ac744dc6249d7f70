/*
 * Checks the chess board by playing moves given as text and comparing return codes, cells,
 * notation and draw marks with fixed expectations. The small helpers turn square names into points
 * and drive go_Stone, go_OneBackSt and the board's public fields, so a test reads as a line of
 * moves. Tables cover the move rules, notation, material draws and move counts; the remaining
 * tests follow one position step by step. A board comes either from ini_StoneToBoard or from
 * setFen, and setFen is also what grants castling rights. Tests that compare texts taken from the
 * language dictionary keep a TKQICFakeHost alive while they run.
 */
#include <gtest/gtest.h>

#include <set>

#include "CKQICFakeHost.h"
#include "CKQICTestUtil.h"
#include "chess/CKQICBoard.h"

using namespace kqictest;

namespace {

// Names are file then rank, while y counts down from the eighth rank: "e4" gives (4,4) and "a1"
// gives (0,7). A name that does not parse leaves the preset (-9,-9), a point off the board, so a
// typing error is not mistaken for a real square.
QPoint sq(const char* s) {
  QPoint p(-9, -9);
  KQIC_PGNMOV::trs_PgnCodToZr(QString::fromLatin1(s), p);
  return p;
}

// Plays "e2e4"-style moves; returns the code of the last one.
int play(TKQICBoard& b, const char* moves) {
  // An empty move list returns 0, which is not the refusal code -1. This lets the tables pass ""
  // as the preparatory moves and still assert that nothing was refused.
  int r = 0;
  for (const QString& m : QString::fromLatin1(moves).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QPoint s, d;
    KQIC_PGNMOV::trs_PgnCodToZr(m.left(2), s);
    // Just the first four characters of a move are read. A promotion piece cannot be given here;
    // the test must call do_PawnChange after play returns 9.
    KQIC_PGNMOV::trs_PgnCodToZr(m.mid(2, 2), d);
    KQIC_Stone eat;
    r = b.go_Stone(s, d, eat);
    // Stops at the first refusal, and the moves before it stay on the board. A test that expects a
    // refusal in the last move has to make sure the earlier ones are accepted.
    if (r == KQIC_MV_REFUSED) return r;
  }
  return r;
}

// Needs at least one recorded move, since last() may not be called on an empty list.
QString lastText(const TKQICBoard& b) { return b.play_history.stone_movs_pgn.last().pgn_dsc; }

// Cells are stored file by file, so the index is x * 8 + y: "e8" is (4,0) and gives 32. The result
// refers to the board's own cell, not to a copy, and the name must be a valid square because the
// index is not checked.
const KQIC_Stone& at(const TKQICBoard& b, const char* s) {
  const QPoint p = sq(s);
  return b.the_borad[p.x() * 8 + p.y()];
}

// Drops all the details and keeps the success flag, which turns false once the history is empty.
// That makes it usable as a loop condition for unwinding a whole game.
bool takeBack(TKQICBoard& b) {
  QPoint d, s;
  KQIC_Stone ds, ss, c1, c2;
  KQIC_MOVPOS last;
  return b.go_OneBackSt(d, s, ds, ss, last, c1, c2);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Definitions

TEST(ICLogicDef, ColoursSquaresAndTexts) {
  EXPECT_EQ(get_OppositeICCol(1), 2);
  EXPECT_EQ(get_OppositeICCol(2), 1);
  EXPECT_EQ(get_OppositeICCol(0), -1);
  EXPECT_EQ(get_OppositeICCol(3), -1);
  EXPECT_EQ(flip_ICPos(QPoint(0, 0)), QPoint(7, 7));
  // A point off the board also yields (0,0), the same result as flipping (7,7), so the caller has
  // to check the range first if the difference matters.
  EXPECT_EQ(flip_ICPos(QPoint(8, 3)), QPoint(0, 0));
  EXPECT_EQ(get_RevBoardPos(2, 5), QPoint(5, 2));
  EXPECT_EQ(KQIC_PGNMOV::trs_ZrCodToPgn(QPoint(4, 4)), "e4");
  EXPECT_EQ(KQIC_PGNMOV::trs_ZrCodToPgn(QPoint(0, 7)), "a1");
  EXPECT_EQ(KQIC_PGNMOV::trs_ZrCodToPgn(QPoint(7, 0)), "h8");
  // Each coordinate is converted by itself: file 8 has no letter and is left out, but rank 0 still
  // gives "8". The text of an off-board point is therefore not always empty.
  EXPECT_EQ(KQIC_PGNMOV::trs_ZrCodToPgn(QPoint(8, 0)), "8");
  for (int r : {-1, 4}) EXPECT_EQ(get_PgnResultStr(r), "*");
  EXPECT_EQ(get_PgnResultStr(3), "1/2-1/2");
}

TEST(ICLogicDef, PgnSquareParsing) {
  QPoint p(-1, -1);
  EXPECT_TRUE(KQIC_PGNMOV::trs_PgnCodToZr("E2", p));
  EXPECT_EQ(p, QPoint(4, 6));
  // The text must be exactly two characters with file a to h and rank 1 to 8, so even a trailing
  // space is refused. On failure the output point keeps its former value.
  for (const char* bad : {"e9", "e", "e2 ", "i1", ""}) {
    QPoint q(-5, -5);
    EXPECT_FALSE(KQIC_PGNMOV::trs_PgnCodToZr(QString::fromLatin1(bad), q)) << bad;
    EXPECT_EQ(q, QPoint(-5, -5));
  }
  int v = -1;
  // One character stands for either axis: a digit is a rank, so "3" becomes 8 - 3 = 5, and a
  // letter is a file, so "c" becomes 2.
  EXPECT_TRUE(KQIC_PGNMOV::trs_PgnCodToZr_XY("3", v));
  EXPECT_EQ(v, 5);
  EXPECT_TRUE(KQIC_PGNMOV::trs_PgnCodToZr_XY("c", v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(KQIC_PGNMOV::trs_PgnCodToZr_XY("0", v));
  EXPECT_FALSE(KQIC_PGNMOV::trs_PgnCodToZr_XY("cc", v));
}

TEST(ICLogicDef, PieceLetters) {
  // A lower-case k is not read as a king but falls to 6, the pawn, as the empty text does. This is
  // why setFen turns each letter into upper case before converting it.
  EXPECT_EQ(KQIC_PGNMOV::trs_StType_PgnToZr("k"), 6);
  EXPECT_EQ(KQIC_PGNMOV::trs_StType_PgnToZr(""), 6);
  EXPECT_EQ(KQIC_PGNMOV::trs_StType_PgnToZr("N"), 4);
  EXPECT_EQ(KQIC_PGNMOV::trs_StType_ZrToPgn(6), "");
  EXPECT_EQ(KQIC_PGNMOV::trs_ZRIcStToPgn_Fen(KQIC_Stone{4, {}, 2}), "n");
  EXPECT_EQ(KQIC_PGNMOV::trs_ZRIcStToPgn_Fen(KQIC_Stone{6, {}, 1}), "P");
  EXPECT_EQ(KQIC_PGNMOV::trs_ZRIcStToPgn_Fen(KQIC_Stone{6, {}, 3}), "");
}

TEST(ICLogicDef, RecordsAndRules) {
  // The two records share their squares but differ in a flag and in the last number, so equality
  // here means the same source and destination and nothing more.
  const TKQICMvRcd a(QPoint(1, 2), QPoint(3, 4), false, false, 10);
  const TKQICMvRcd b(QPoint(1, 2), QPoint(3, 4), true, false, 12);
  EXPECT_TRUE(a.is_EqualPos(&b));
  EXPECT_FALSE(a.is_EqualPos(nullptr));
  EXPECT_EQ(TKQICMvRcd().src_pos, QPoint(-1, -1));
  EXPECT_TRUE(is_ValidICStone(KQIC_Stone{1, QPoint(0, 0), 1}));
  EXPECT_FALSE(is_ValidICStone(KQIC_Stone{0, QPoint(4, 4), 0}));
  EXPECT_FALSE(is_ValidICStone(KQIC_Stone{6, QPoint(8, 0), 1}));
  // A null rule is accepted. For a real one the defaults are not a full reset: game_type and
  // regt_count are overwritten, while the time_base of 5 survives.
  TKQIChsGameRuleInfo::set_Default_GMRule(nullptr);
  TKQIChsGameRuleInfo r;
  r.time_base = 5;
  r.regt_count = 3;
  TKQIChsGameRuleInfo::set_Default_GMRule(&r);
  EXPECT_EQ(r.game_type, 10);
  EXPECT_EQ(r.regt_count, 0);
  EXPECT_EQ(r.time_base, 5);
}

// ---------------------------------------------------------------------------------------
// Move rules

struct MoveCase {
  // An empty text selects the normal starting position. The side to move returned by setFen is not
  // used, and go_Stone does not ask whose turn it is: the case "e2e4" followed by "e4e5" moves
  // White twice and expects code 1.
  const char* fen;
  const char* before;  // moves played first
  const char* move;
  // The cases use -1 refused, 1 plain, 2 capture, 3 check, 4 king taken, 8 castling and 9
  // promotion. One code covers the whole move: castling with check stays 8 and shows the check in
  // "O-O+" alone, and a capturing promotion is 9, not 2.
  int code;
  const char* text;  // expected notation ("" to skip)
};

class ICMoveRules : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ICMoveRules, CodeAndNotation) {
  const MoveCase& c = GetParam();
  TKQICBoard b;
  if (*c.fen)
    setFen(b, QString::fromLatin1(c.fen));
  else
    b.ini_StoneToBoard();
  ASSERT_NE(play(b, c.before), KQIC_MV_REFUSED);
  // Taken after the preparatory moves, so the comparison below judges the tested move alone.
  const auto cells = b.the_borad;
  const int plies = b.play_history.count();
  EXPECT_EQ(play(b, c.move), c.code);
  if (c.code == KQIC_MV_REFUSED) {
    EXPECT_EQ(b.the_borad, cells) << "a refused move changes nothing";
    EXPECT_EQ(b.play_history.count(), plies);
  } else if (*c.text) {
    EXPECT_EQ(lastText(b), QString::fromLatin1(c.text));
  }
}

// Castling rows vary one condition at a time. With a bishop on c4 the path d3, e2, f1 is attacked,
// so the king may not cross f1; after e1f1 and f1e1 the pieces stand as before, yet the right is
// gone. Promotion texts end in "=" because the piece letter is added later by do_PawnChange.
INSTANTIATE_TEST_SUITE_P(
    Table, ICMoveRules,
    ::testing::Values(
        MoveCase{"", "", "e2e4", 1, "e4"}, MoveCase{"", "", "e2e5", -1, ""},
        MoveCase{"", "", "b1c3", 1, "Nc3"}, MoveCase{"", "", "a1a3", -1, ""},
        MoveCase{"", "", "e1e2", -1, ""}, MoveCase{"", "", "e3e4", -1, ""},
        MoveCase{"", "e2e4 d7d5", "e4d5", 2, "exd5"}, MoveCase{"", "e2e4", "e4e5", 1, "e5"},
        MoveCase{"", "e2e4 e7e5", "e4e5", -1, ""},
        // double step over or onto a piece
        MoveCase{"", "b1c3 a7a6", "c2c4", -1, ""},
        MoveCase{"4k3/8/8/8/8/4n3/4P3/4K3 w - -", "", "e2e4", -1, ""},
        MoveCase{"4k3/8/8/8/4n3/8/4P3/4K3 w - -", "", "e2e4", -1, ""},
        // en passant, right after the double step only
        MoveCase{"", "e2e4 a7a6 e4e5 d7d5", "e5d6", 2, "exd6"},
        MoveCase{"", "e2e4 a7a6 e4e5 d7d5 h2h3 h7h6", "e5d6", -1, ""},
        MoveCase{"", "e2e4 d7d6 e4e5 d6d5", "e5d6", -1, ""},
        // castling
        MoveCase{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "", "e1g1", 8, "O-O"},
        MoveCase{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "", "e1c1", 8, "O-O-O"},
        MoveCase{"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "", "e8g8", 8, "O-O"},
        MoveCase{"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "", "e8c8", 8, "O-O-O"},
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w K -", "", "e1g1", 8, "O-O"},
        MoveCase{"5k2/8/8/8/8/8/8/4K2R w K -", "", "e1g1", 8, "O-O+"},
        MoveCase{"4k3/8/8/8/2b5/8/8/4K2R w K -", "", "e1g1", -1, ""},  // f1 attacked
        MoveCase{"4k3/8/8/8/8/8/8/4K1bR w K -", "", "e1g1", -1, ""},
        MoveCase{"4k3/8/8/b7/8/8/8/4K2R w K -", "", "e1g1", -1, ""},  // in check
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w K -", "e1f1 e8d8 f1e1 d8e8", "e1g1", -1, ""},
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w K -", "h1h2 e8d8 h2h1 d8e8", "e1g1", -1, ""},
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w - -", "", "e1g1", -1, ""},        // no right in the set-up
        MoveCase{"4k3/8/8/8/8/8/8/RN2K3 w Q -", "", "e1c1", -1, ""},       // b1 occupied
        MoveCase{"1r2k3/8/8/8/8/8/8/R3K3 w Q -", "", "e1c1", 8, "O-O-O"},  // b1 attacked is fine
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w K -", "", "e1g2", -1, ""},
        // leaving the own king attacked
        MoveCase{"4k3/4r3/8/8/8/8/4R3/4K3 w - -", "", "e2d2", -1, ""},
        MoveCase{"4k3/8/8/8/8/8/8/3rK3 w - -", "", "e1d2", -1, ""},
        // promotion
        MoveCase{"7k/P7/8/8/8/8/8/K7 w - -", "", "a7a8", 9, "a8="},
        MoveCase{"1n5k/P7/8/8/8/8/8/K7 w - -", "", "a7b8", 9, "axb8="},
        // check by the moved piece, and a discovered check
        MoveCase{"4k3/8/8/8/8/8/8/3QK3 w - -", "", "d1d7", 3, "Qd7+"},
        MoveCase{"4k3/8/8/8/8/8/4N3/4RK2 w - -", "", "e2c3", 3, "Nc3+"},
        MoveCase{"4k3/8/8/8/8/8/8/R3K2R w - -", "", "a1a8", 3, "Ra8+"},
        // taking a king
        MoveCase{"4k3/8/8/8/8/8/8/4RK2 b - -", "", "e8e7", -1, ""},
        MoveCase{"4k3/8/8/8/8/8/8/4RK2 w - -", "", "e1e8", 4, "#  1-0"}));

TEST(ICBoard, StartPositionAndEmptyBoard) {
  TKQICBoard b;
  KQIC_Stone eat;
  // A new board has no pieces until one of the set-up methods is called, so even a normal opening
  // move is refused.
  EXPECT_EQ(b.go_Stone(sq("e2"), sq("e4"), eat), -1);
  EXPECT_TRUE(b.CanMove_Stone(sq("e2")).isEmpty());
  b.ini_StoneToBoard();
  EXPECT_EQ(b.get_NowBoardStones().size(), 32);
  EXPECT_EQ(at(b, "d1").c_type, KQIC_QUEEN);
  EXPECT_EQ(at(b, "e8").c_type, KQIC_KING);
  EXPECT_EQ(at(b, "e8").c_col, KQIC_BLACK);
  EXPECT_EQ(b.WHITEJIANG_POS, sq("e1"));
  EXPECT_EQ(b.get_OneColAllStone(1).size(), 16);
  EXPECT_TRUE(b.get_OneColAllStone(3).isEmpty());
  EXPECT_FALSE(b.is_BiHe(1));
  // is_BiHe reports that a colour has no legal move. Colour 0 owns no pieces, so the answer is
  // true; pass 1 or 2 to get a meaningful result.
  EXPECT_TRUE(b.is_BiHe(0));
}

TEST(ICBoard, CaptureReportsThePieceTaken) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  play(b, "e2e4 d7d5");
  KQIC_Stone eat;
  EXPECT_EQ(b.go_Stone(sq("e4"), sq("d5"), eat), 2);
  EXPECT_EQ(eat, (KQIC_Stone{KQIC_PAWN, QPoint(3, 3), KQIC_BLACK}));
}

TEST(ICBoard, EnPassantRemovesTheVictim) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  play(b, "e2e4 a7a6 e4e5 d7d5");
  KQIC_Stone eat;
  EXPECT_EQ(b.go_Stone(sq("e5"), sq("d6"), eat), 2);
  // The piece reported carries its own square d5, (3,3), not the square d6 where the capturing
  // pawn lands. Code that removes or redraws the victim must use this position, and dead_rec keeps
  // the same record.
  EXPECT_EQ(eat, (KQIC_Stone{KQIC_PAWN, QPoint(3, 3), KQIC_BLACK}));
  EXPECT_EQ(at(b, "d5").c_type, 0);
  EXPECT_EQ(at(b, "d6").c_type, KQIC_PAWN);
  EXPECT_EQ(b.play_history.dead_rec.last(), eat);
}

TEST(ICBoard, CastlingMovesTheRookAndRecordsBothMoves) {
  TKQICBoard b;
  setFen(b, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  ASSERT_EQ(play(b, "e1g1"), 8);
  EXPECT_EQ(at(b, "f1").c_type, KQIC_ROOK);
  EXPECT_EQ(at(b, "h1").c_type, 0);
  EXPECT_EQ(at(b, "g1").c_type, KQIC_KING);
  // One castling move fills two records: the rook's h1-f1 as (7,7) to (5,7) and the king's e1-g1
  // as (4,7) to (6,7). The history itself holds a single ply, marked by is_kcmv.
  EXPECT_EQ(b.KCMOV_Che.src_pos, QPoint(7, 7));
  EXPECT_EQ(b.KCMOV_Che.dst_pos, QPoint(5, 7));
  EXPECT_EQ(b.KCMOV_Jiang.src_pos, QPoint(4, 7));
  EXPECT_EQ(b.KCMOV_Jiang.dst_pos, QPoint(6, 7));
  EXPECT_TRUE(b.play_history.stone_movs.last().is_kcmv);
  EXPECT_EQ(b.WHITEJIANG_POS, QPoint(6, 7));
}

TEST(ICBoard, RefusedRookMoveKeepsCastlingRight) {
  TKQICBoard b;
  setFen(b, "4k3/8/8/8/8/8/8/r3K2R w K -");
  // The king is in check from a1: h1-h2 leaves it attacked and is refused, and the
  // rook's entry and count stay as they were.
  EXPECT_EQ(play(b, "h1h2"), -1);
  // Entry 2 belongs to the h1 rook, the one setFen fills for the right K. If a refused move
  // changed the entry or its move count, White would lose castling without having moved the rook.
  EXPECT_EQ(b.Lst_Pst[2], QPoint(7, 7));
  EXPECT_EQ(b.Lst_MvCt[2], 0);
}

TEST(ICBoard, CapturedRookGivesNoCastlingRightToAnother) {
  TKQICBoard b;
  // White takes the a8 rook; a black rook later reaching a8 may not castle.
  setFen(b, "r3k3/8/8/8/8/8/7r/R3K3 w Qq -");
  // The capture also gives check along the eighth rank, and check wins: the code is 3, not 2.
  ASSERT_EQ(play(b, "a1a8"), 3);
  // This line brings the other black rook to a8 and the king back to e8, with b8, c8 and d8 empty.
  // The position alone would allow castling, so the refusal below has to come from the recorded
  // history of king and rook.
  ASSERT_EQ(play(b, "e8d7 a8b8 h2a2 b8b1 a2a8 b1b2 d7e8"), KQIC_MV_PLAIN);
  ASSERT_EQ(play(b, "b2b3"), 1);
  EXPECT_EQ(play(b, "e8c8"), -1);
}

TEST(ICBoard, PromotionCompletesWithTheChosenPiece) {
  TKQICBoard b;
  setFen(b, "7k/P7/8/8/8/8/8/K7 w - -");
  ASSERT_EQ(play(b, "a7a8"), 9);
  // After code 9 the pawn still stands on the last rank. The move is complete only when
  // do_PawnChange replaces the piece, fills pwn_chg and finishes the text from "a8=" to "a8=N".
  EXPECT_EQ(at(b, "a8").c_type, KQIC_PAWN);
  b.do_PawnChange(sq("a8"), KQIC_Stone{KQIC_KNIGHT, sq("a8"), KQIC_WHITE});
  EXPECT_EQ(at(b, "a8").c_type, KQIC_KNIGHT);
  EXPECT_EQ(b.play_history.stone_movs.last().pwn_chg, 12);
  EXPECT_EQ(lastText(b), "a8=N");
  // A square off the board is ignored, so the choice stored by the earlier call must remain.
  b.do_PawnChange(QPoint(9, 0), KQIC_Stone{KQIC_QUEEN, QPoint(9, 0), KQIC_WHITE});
  EXPECT_EQ(b.play_history.stone_movs.last().pwn_chg, 12);
}

TEST(ICBoard, LegalTargets) {
  TKQICBoard b;
  setFen(b, "4k3/8/8/8/8/2b5/3N4/4K3 w - -");  // the knight on d2 is pinned
  EXPECT_TRUE(b.CanMove_Stone(sq("d2")).isEmpty());
  setFen(b, "4k3/4r3/8/8/8/8/4R3/4K3 w - -");  // a rook pinned on the file keeps the file
  const QList<QPoint> t = b.CanMove_Stone(sq("e2"));
  // Along the file the rook has e3, e4, e5, e6 and the capture on e7, which makes five.
  EXPECT_EQ(t.size(), 5);
  for (const QPoint p : t) EXPECT_EQ(p.x(), 4);
  setFen(b, "4k3/8/8/8/8/8/5r2/4K2R w K -");  // f1 attacked: no castling, no f1
  const QList<QPoint> k = b.CanMove_Stone(sq("e1"));
  EXPECT_FALSE(k.contains(sq("g1")));
  EXPECT_FALSE(k.contains(sq("f1")));
  EXPECT_TRUE(k.contains(sq("f2")));
}

TEST(ICBoard, EnPassantLegalityIsJudgedWithTheVictimRemoved) {
  TKQICBoard b;
  // Taking en passant would open the fifth rank to the rook: not legal.
  setFen(b, "8/2p5/8/KP5r/8/8/8/7k b - -");
  // After c7-c5 the pawns on b5 and c5 both stand between the king on a5 and the rook on h5. The
  // capture takes both off the rank at once, so a test that removed the moving pawn alone would
  // miss the attack.
  ASSERT_EQ(play(b, "c7c5"), 1);
  EXPECT_FALSE(b.CanMove_Stone(sq("b5")).contains(sq("c6")));
  EXPECT_EQ(play(b, "b5c6"), -1);
  // Taking en passant removes the checking pawn: legal.
  setFen(b, "8/2p5/8/3P4/3K4/8/8/7k b - -");
  // The pawn arriving on c5 attacks the king on d4, hence code 3. Legality must be judged after
  // the pawn has left c5, or this way out of check would be lost.
  ASSERT_EQ(play(b, "c7c5"), 3);
  EXPECT_TRUE(b.CanMove_Stone(sq("d5")).contains(sq("c6")));
  EXPECT_EQ(play(b, "d5c6"), 2);
}

// Every listed target is playable and every playable move is listed.
TEST(ICBoard, LegalTargetsAgreeWithPlaying) {
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
                          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -"}) {
    TKQICBoard b;
    const int col = setFen(b, QString::fromLatin1(fen));
    for (const QPoint s : b.get_OneColAllStone(col)) {
      const QList<QPoint> listed = b.CanMove_Stone(s);
      // Tries all 64 squares as targets, splitting i the same way as the board index: x is i / 8
      // and y is i % 8.
      for (int i = 0; i < 64; ++i) {
        const QPoint d(i / 8, i % 8);
        KQIC_Stone eat;
        const int r = b.go_Stone(s, d, eat);
        EXPECT_EQ(r != KQIC_MV_REFUSED, listed.contains(d))
            << fen << " " << s.x() << s.y() << "-" << d.x() << d.y();
        // Each trial must start from the same position. A refused move adds nothing to the
        // history, so taking back after one would have nothing of this trial to undo.
        if (r != KQIC_MV_REFUSED) takeBack(b);
      }
    }
  }
}

TEST(ICBoard, NoLegalMove) {
  TKQICBoard b;
  setFen(b, "7k/5Q2/6K1/8/8/8/8/8 b - -");  // stalemate
  // Having no legal move is true for stalemate and mate alike; it takes is_WillLose as well to
  // tell them apart.
  EXPECT_TRUE(b.is_BiHe(KQIC_BLACK));
  EXPECT_FALSE(b.is_WillLose(KQIC_BLACK));
  setFen(b, "7k/6Q1/6K1/8/8/8/8/8 b - -");  // mate
  EXPECT_TRUE(b.is_BiHe(KQIC_BLACK));
  EXPECT_TRUE(b.is_WillLose(KQIC_BLACK));
  EXPECT_FALSE(b.is_BiHe(KQIC_WHITE));
}

TEST(ICBoard, MissingKingRefusesEverything) {
  TKQICBoard b;
  setFen(b, "8/8/8/8/8/8/4P3/4K3 w - -");
  // Black has no king here, and that alone blocks White's otherwise normal pawn move. is_BiHe then
  // returns true as well, so its answer means a stalemate or mate only when both kings are
  // present.
  EXPECT_EQ(play(b, "e2e4"), -1);
  EXPECT_TRUE(b.CanMove_Stone(sq("e2")).isEmpty());
  EXPECT_TRUE(b.is_BiHe(KQIC_WHITE));
}

TEST(ICBoard, VirtualMoveChangesNothing) {
  TKQICBoard b;
  setFen(b, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  const auto cells = b.the_borad;
  EXPECT_EQ(b.go_VirtualStone(sq("e1"), sq("g1")), 8);
  // The rook on a8 would also be taken with check on e8, for which go_Stone returns 3. The virtual
  // move reports the plain capture code 2, so callers cannot learn about check from it.
  EXPECT_EQ(b.go_VirtualStone(sq("a1"), sq("a8")), 2);
  EXPECT_EQ(b.go_VirtualStone(sq("a1"), sq("a3")), 1);
  EXPECT_EQ(b.go_VirtualStone(sq("d4"), sq("d5")), -1);
  EXPECT_EQ(b.the_borad, cells);
  EXPECT_EQ(b.play_history.count(), 0);
}

// ---------------------------------------------------------------------------------------
// Notation

struct SanCase {
  const char* fen;
  const char* move;
  const char* text;
};

class ICNotation : public ::testing::TestWithParam<SanCase> {};

// The file is added first, the rank if a rival shares the file, and both if neither is enough.
// With queens on a1, a3 and c1 all reaching c3, the a1 queen shares its file with one and its rank
// with the other, giving "Qa1c3".
TEST_P(ICNotation, Disambiguation) {
  TKQICBoard b;
  setFen(b, QString::fromLatin1(GetParam().fen));
  ASSERT_NE(play(b, GetParam().move), -1);
  EXPECT_EQ(lastText(b), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ICNotation,
    ::testing::Values(SanCase{"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "b1d2", "Nbd2"},
                      SanCase{"4k3/8/8/R7/8/8/8/R3K3 w - -", "a1a3", "R1a3"},
                      SanCase{"4k3/8/8/8/8/8/4K3/R6R w - -", "a1d1", "Rad1"},
                      SanCase{"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - -", "a1c3", "Qa1c3"},
                      SanCase{"4k3/8/8/8/8/8/8/R3K3 w - -", "a1a7", "Ra7"},
                      // a pinned rival cannot move there, so it does not count
                      SanCase{"4k3/4r3/8/8/8/8/4N3/1N2K3 w - -", "b1c3", "Nc3"},
                      SanCase{"k3r3/8/8/8/8/4R3/8/4K2R w - -", "h1h3", "Rh3"},
                      SanCase{"k7/8/8/8/8/4R3/8/4K2R w - -", "h1h3", "Rhh3"},
                      SanCase{"4k3/8/8/8/1b6/8/3N4/N3K3 w - -", "a1b3", "Nb3"},
                      SanCase{"4k3/8/8/8/8/8/3N4/N3K3 w - -", "a1b3", "Nab3"},
                      SanCase{"4k3/8/8/8/8/8/8/4K3 w - -", "e1d2", "Kd2"},
                      SanCase{"4k3/8/8/8/8/8/3p4/4K3 w - -", "e1d2", "Kxd2"}));

TEST(ICNotation, EndOfGameMarks) {
  TKQICFakeHost host({{"MSG_CHSBIHE", "stalemate"}});
  struct Case {
    const char* fen;
    const char* move;
    int col;
    bool bihe, he;
    const char* text;
  };
  // The result follows the arguments, not the position: col 1 gives 1-0, col 2 gives 0-1, and he
  // gives a draw whatever col says. A win turns the check sign into "#", and bihe adds the
  // dictionary's stalemate text in braces.
  const Case cases[] = {
      {"4k3/5p2/8/7Q/8/8/8/4K3 w - -", "h5f7", 1, false, false, "Qxf7#  1-0"},
      {"4k3/8/8/8/8/8/8/4K2Q w - -", "h1h5", 2, false, false, "Qh5#  0-1"},
      {"k7/8/2K5/8/8/8/8/8 w - -", "c6b6", 1, true, true, "Kb6{stalemate}  1/2-1/2"},
      {"k7/8/2K5/8/8/8/8/8 w - -", "c6b6", 1, false, true, "Kb6  1/2-1/2"},
  };
  for (const Case& c : cases) {
    TKQICBoard b;
    setFen(b, QString::fromLatin1(c.fen));
    ASSERT_NE(play(b, c.move), -1);
    b.do_PgnLastMove_Rst(c.col, c.bihe, c.he);
    EXPECT_EQ(lastText(b), QString::fromLatin1(c.text));
  }
}

TEST(ICNotation, SettingTheResult) {
  struct Case {
    const char* text;
    int rst;
    const char* out;
  };
  // Codes 1, 2 and 3 stand for 1-0, 0-1 and 1/2-1/2. A result already at the end is replaced
  // rather than followed by a second one, and a code outside the range, such as 5, leaves the text
  // alone.
  const Case cases[] = {{"e4  1-0", 3, "e4  1/2-1/2"}, {"e4  0-1", 1, "e4  1-0"},
                        {"e4", 1, "e4  1-0"},          {"e4  1-0", 1, "e4  1-0"},
                        {"e4  1/2-1/2", 2, "e4  0-1"}, {"e4", 5, "e4"}};
  for (const Case& c : cases) {
    TKQICBoard b;
    b.ini_StoneToBoard();
    play(b, "e2e4");
    b.play_history.stone_movs_pgn.last().pgn_dsc = QString::fromLatin1(c.text);
    b.do_PgnLast_MkResultStr(c.rst);
    EXPECT_EQ(lastText(b), QString::fromLatin1(c.out)) << c.text << " " << c.rst;
  }
}

TEST(ICNotation, SwitchedOffAndEmptyHistory) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  b.do_PgnLast_MkResultStr(1);  // empty history: nothing, no crash
  b.do_PgnLastMove_Rst(1, false, false);
  b.do_PawnChange_Chk(3);
  // True switches the writing of move texts off. An entry is still appended for every move, so the
  // notation list keeps the same length as the move list and take-back can shorten both.
  b.Is_BeTrsPgnQP = true;
  ASSERT_EQ(play(b, "e2e4"), 1);
  ASSERT_EQ(b.play_history.stone_movs_pgn.size(), 1);
  EXPECT_EQ(lastText(b), "");
  b.do_PgnLast_MkResultStr(1);
  b.do_PawnChange_Chk(3);
  EXPECT_EQ(lastText(b), "");
  b.Is_BeTrsPgnQP = false;
  // Once writing is on again the sign goes onto the empty text. The earlier call was dropped, not
  // kept for later, or the result would be "++" here.
  b.do_PawnChange_Chk(3);
  EXPECT_EQ(lastText(b), "+");
  bool white = false;
  // A point off the board counts as White's, and the flag is written on every call, which the
  // preset false makes visible.
  EXPECT_EQ(b.get_StoneColStr_Pgn(QPoint(-1, 0), white), " w ");
  EXPECT_TRUE(white);
  EXPECT_EQ(b.get_StoneColStr_Pgn(sq("e7"), white), " b ");
  EXPECT_FALSE(white);
}

// ---------------------------------------------------------------------------------------
// Draw rules

namespace {
// Knights out and back: never a capture, never a pawn move.
const char* const kShuffle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
// Both sets return the knights home after four plies, so the starting position comes back again
// and again. The repetition rule goes by the run of moves, and alternating the two sets keeps it
// silent.
const char* const kShuffle2[4] = {"b1c3", "b8c6", "c3b1", "c6b8"};

// Plays the next plies of the shuffle; idx counts the shuffle plies played so far.
void shuffle(TKQICBoard& b, int plies, int& idx) {
  // The end is fixed before the loop because idx itself advances. The caller keeps idx between
  // calls, so a later call resumes in mid-round: at 97 the round is 24, an even one, and the step
  // is 97 % 4 = 1, the move g8f6.
  for (const int end = idx + plies; idx < end; ++idx) {
    // Vary the pattern so that no repetition is found.
    const char* const* set = (idx / 4) % 2 ? kShuffle2 : kShuffle;
    const char* m = set[idx % 4];
    // A failed ASSERT leaves this helper but not the calling test, and it needs a function
    // returning void.
    ASSERT_NE(play(b, m), -1) << idx;
  }
}
}  // namespace

TEST(ICDrawRules, FiftyMoves) {
  TKQICFakeHost host(
      {{"CGR_ALRD_ICE", "%1% moves"}, {"CGR_NOTE_E", "Note"}, {"CGR_NOTE_CAP", "rule"}});
  TKQICBoard b;
  b.ini_StoneToBoard();
  int idx = 0;
  // The rule counts plies, two to a move: nothing at 97, the advance mark 101 at 98 and 99, and
  // the draw mark 1001 at 100. The advance note wraps the rule text with two more dictionary
  // texts, while the final note is the rule text alone.
  shuffle(b, 97, idx);
  EXPECT_EQ(b.SRule_Mk, 0);
  shuffle(b, 1, idx);
  EXPECT_EQ(b.SRule_Mk, 101);
  EXPECT_EQ(b.SRule_Nt, "Note ( rule : 50 moves )");
  shuffle(b, 1, idx);
  EXPECT_EQ(b.SRule_Mk, 101);
  shuffle(b, 1, idx);
  EXPECT_EQ(b.SRule_Mk, 1001);
  EXPECT_EQ(b.SRule_Nt, "50 moves");
}

TEST(ICDrawRules, PawnMoveAndCaptureRestartTheCount) {
  for (const char* reset : {"e2e4", "capture"}) {
    TKQICBoard b;
    b.ini_StoneToBoard();
    int idx = 0;
    // Twenty-eight plies are seven full rounds, so the knights are home and the pawn and queen
    // moves that follow do not meet them.
    shuffle(b, 28, idx);
    const bool capture = QLatin1String(reset) == QLatin1String("capture");
    if (capture) {
      ASSERT_EQ(play(b, "e2e4 d7d5 e4d5 d8d5"), 2);  // the last capture on ply 32
    } else {
      ASSERT_EQ(play(b, "e2e4 a7a6"), 1);  // the last pawn move on ply 30
    }
    const int restart = b.SRule_LstDd;
    EXPECT_EQ(restart, capture ? 32 : 30);
    // SRule_LstDd is the ply of the last capture or pawn move, so this brings the quiet run to
    // exactly 97. After the capture on ply 32 that means playing on to ply 129; one more ply gives
    // the advance mark.
    shuffle(b, restart + 97 - b.play_history.count(), idx);
    EXPECT_EQ(b.SRule_Mk, 0);
    shuffle(b, 1, idx);
    EXPECT_EQ(b.SRule_Mk, 101);
    shuffle(b, 2, idx);
    EXPECT_EQ(b.SRule_Mk, 1001);
  }
}

TEST(ICDrawRules, Repetition) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  // Twelve plies make three full rounds of the same four moves and give the draw mark 1002. The
  // advance mark 102 appears from the tenth ply, when two more would complete the third round.
  for (int i = 0; i < 9; ++i) play(b, kShuffle[i % 4]);
  EXPECT_EQ(b.SRule_Mk, 0);
  play(b, kShuffle[9 % 4]);
  EXPECT_EQ(b.SRule_Mk, 102);
  play(b, kShuffle[10 % 4]);
  EXPECT_EQ(b.SRule_Mk, 102);
  play(b, kShuffle[11 % 4]);
  EXPECT_EQ(b.SRule_Mk, 1002);
}

TEST(ICDrawRules, RepetitionAfterACaptureInTheWindow) {
  TKQICBoard b;
  setFen(b, "4k3/8/8/8/8/8/p7/RN2K3 w - -");
  // Plies 1, 5 and 9 are all a1-a2, but the first takes the pawn. Ten plies of a pure shuffle
  // would give 102; the capture inside the compared stretch keeps the mark at 0.
  play(b, "a1a2 e8d8 a2a1 d8e8 a1a2 e8d8 a2a1 d8e8 a1a2 e8d8");
  EXPECT_EQ(b.play_history.count(), 10);
  EXPECT_EQ(b.SRule_Mk, 0);
}

struct MaterialCase {
  const char* fen;
  const char* move;
  int code;
};

class ICMaterial : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(ICMaterial, JudgedAfterACapture) {
  TKQICBoard b;
  setFen(b, QString::fromLatin1(GetParam().fen));
  ASSERT_NE(play(b, GetParam().move), -1);
  // Material is judged only when something is taken. The last row reaches king and bishop against
  // king by a quiet move and stays 0, while the first row has the same material after a capture
  // and gives 1004.
  EXPECT_EQ(b.SRule_Mk, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ICMaterial,
    ::testing::Values(MaterialCase{"4k3/8/8/8/8/8/3p4/3BK3 w - -", "e1d2", 1004},    // K+B v K
                      MaterialCase{"4k3/8/8/8/8/8/3p4/2NNK3 w - -", "e1d2", 1003},   // K+N+N v K
                      MaterialCase{"4k3/8/8/8/8/8/3p4/2BBK3 w - -", "e1d2", 0},      // K+B+B v K
                      MaterialCase{"4k3/8/8/8/8/8/3p4/3RK3 w - -", "e1d2", 0},       // K+R v K
                      MaterialCase{"4k3/8/8/2b5/8/8/3p4/3NK3 w - -", "e1d2", 1004},  // K+N v K+B
                      MaterialCase{"4k3/8/8/8/8/8/3p4/4K3 w - -", "e1d2", 1004},     // bare kings
                      MaterialCase{"4k3/8/8/8/8/8/8/3BK3 w - -", "e1d2", 0}));       // no capture

TEST(ICDrawRules, NotesOfCodes) {
  TKQICFakeHost host({{"CGR_LPEQ_ICE", "repeated %1% TIMES %1%"}});
  // Every %1% in the text is replaced, not just the first. Codes without a note, such as 100 and
  // 1005, give an empty text.
  EXPECT_EQ(TKQICBoard::get_SRuleNoteStr(1002), "repeated 3 TIMES 3");
  EXPECT_EQ(TKQICBoard::get_SRuleNoteStr(1003), "<CGR_SKDM_ICE>");
  EXPECT_EQ(TKQICBoard::get_SRuleNoteStr(1004), "<CGR_SKMX_ICE>");
  EXPECT_EQ(TKQICBoard::get_SRuleNoteStr(100), "");
  EXPECT_EQ(TKQICBoard::get_SRuleNoteStr(1005), "");
}

// ---------------------------------------------------------------------------------------
// Take-back and set-up

TEST(ICTakeBack, NewBoardHasNothingToTakeBack) {
  TKQICBoard b;
  QPoint d(7, 7), s(7, 7);
  // The outputs are preset to values that no real move gives, so the checks below show that a
  // failed take-back writes to none of them.
  KQIC_Stone ds{5, {}, 5}, ss = ds, c1 = ds, c2 = ds;
  KQIC_MOVPOS last;
  last.pwn_chg = 99;
  EXPECT_FALSE(b.go_OneBackSt(d, s, ds, ss, last, c1, c2));
  EXPECT_EQ(d, QPoint(7, 7));
  EXPECT_EQ(last.pwn_chg, 99);
  EXPECT_EQ(ds.c_type, 5);
}

TEST(ICTakeBack, PlainMove) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  play(b, "e2e4");
  QPoint d, s;
  KQIC_Stone ds, ss, c1, c2;
  KQIC_MOVPOS last;
  last.pwn_chg = 99;
  ASSERT_TRUE(b.go_OneBackSt(d, s, ds, ss, last, c1, c2));
  EXPECT_EQ(d, sq("e4"));
  EXPECT_EQ(s, sq("e2"));
  // The first stone describes the destination as it is after the take-back, empty but still
  // carrying its square, so a caller can redraw e4 from it directly.
  EXPECT_EQ(ds.c_type, 0);
  EXPECT_EQ(ds.c_pos, sq("e4"));
  EXPECT_EQ(ss.c_type, KQIC_PAWN);
  // The call succeeded, yet the preset 99 is still there: when the only move has been taken back,
  // this field brings no result and must not be read as one.
  EXPECT_EQ(last.pwn_chg, 99);
  EXPECT_EQ(at(b, "e2").c_type, KQIC_PAWN);
  EXPECT_EQ(at(b, "e4").c_type, 0);
  EXPECT_EQ(b.play_history.stone_movs_pgn.size(), 0);
}

TEST(ICTakeBack, EverySpecialMoveRestoresThePosition) {
  struct Case {
    const char* fen;
    const char* moves;
  };
  const Case cases[] = {
      {"", "e2e4 d7d5 e4d5"},                        // capture
      {"", "e2e4 a7a6 e4e5 d7d5 e5d6"},              // en passant
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1"},  // castling
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1c1 e8g8"},
      {"1n5k/P7/8/8/8/8/8/K7 w - -", "a7b8"},  // promotion with capture
      {"4k3/8/8/8/8/8/8/4RK2 w - -", "e1e8"},  // a king taken
  };
  for (const Case& c : cases) {
    TKQICBoard b;
    if (*c.fen)
      setFen(b, QString::fromLatin1(c.fen));
    else
      b.ini_StoneToBoard();
    const auto cells = b.the_borad;
    const auto pst = b.Lst_Pst;
    const auto ct = b.Lst_MvCt;
    const QPoint wk = b.WHITEJIANG_POS, bk = b.BKJIANG_POS;
    const int n = play(b, c.moves);
    ASSERT_NE(n, -1) << c.moves;
    // A promotion has to be completed before it is undone, so that the take-back must turn the
    // queen into a pawn again and also restore the captured knight. The square is fixed because
    // the one promotion in the table ends on b8.
    if (n == KQIC_MV_PROMOTING)
      b.do_PawnChange(sq("b8"), KQIC_Stone{KQIC_QUEEN, sq("b8"), KQIC_WHITE});
    while (takeBack(b)) {
    }
    // Compares type and colour by cell index. The castling entries, move counts and king squares
    // are checked separately, as a board can look right while a castling right is lost.
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(b.the_borad[i].c_type, cells[i].c_type) << c.moves << " cell " << i;
      EXPECT_EQ(b.the_borad[i].c_col, cells[i].c_col) << c.moves << " cell " << i;
    }
    EXPECT_EQ(b.Lst_Pst, pst) << c.moves;
    EXPECT_EQ(b.Lst_MvCt, ct) << c.moves;
    EXPECT_EQ(b.WHITEJIANG_POS, wk);
    EXPECT_EQ(b.BKJIANG_POS, bk);
    EXPECT_TRUE(b.Have_King_W && b.Have_King_B);
    EXPECT_EQ(b.SRule_LstDd, 0);
  }
}

TEST(ICTakeBack, CastlingReportsTheRookAndIsLegalAgain) {
  TKQICBoard b;
  setFen(b, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  play(b, "e1g1");
  QPoint d, s;
  KQIC_Stone ds, ss, c1, c2;
  KQIC_MOVPOS last;
  ASSERT_TRUE(b.go_OneBackSt(d, s, ds, ss, last, c1, c2));
  // Both stones describe the rook, first on f1 where it stood after castling and then on h1 where
  // it is again. The first is a record of the past: the f1 cell itself is already empty.
  EXPECT_EQ(c1, (KQIC_Stone{KQIC_ROOK, QPoint(5, 7), KQIC_WHITE}));
  EXPECT_EQ(c2, (KQIC_Stone{KQIC_ROOK, QPoint(7, 7), KQIC_WHITE}));
  EXPECT_EQ(at(b, "f1").c_type, 0);
  EXPECT_EQ(at(b, "g1").c_type, 0);
  EXPECT_EQ(b.go_VirtualStone(sq("e1"), sq("g1")), 8);
}

TEST(ICTakeBack, CaptureCountGoesBack) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  play(b, "g1f3 d7d5 f3e5 b8c6 e5c6 g8f6 c6d8");  // captures on plies 5 and 7
  EXPECT_EQ(b.SRule_LstDd, 7);
  takeBack(b);
  EXPECT_EQ(b.SRule_LstDd, 5);
  EXPECT_EQ(at(b, "d8").c_type, KQIC_QUEEN);
  EXPECT_EQ(at(b, "d8").c_col, KQIC_BLACK);
  // Undoing plies 6 and 5 leaves d7-d5 on ply 2 as the latest pawn move or capture. The value is
  // found again from the moves that remain, not just lowered by one.
  takeBack(b);
  takeBack(b);
  EXPECT_EQ(b.SRule_LstDd, 2);  // the pawn move d7-d5
}

TEST(ICSetup, AddingAndRemovingPieces) {
  TKQICBoard b;
  EXPECT_TRUE(b.can_AddKing(true));
  EXPECT_EQ(b.is_ValidAddStones(), -2);
  // The square comes from the second argument; the position inside the stone is ignored and
  // replaced, which is why the removal below returns e8.
  EXPECT_TRUE(b.add_OneStoneInBD(KQIC_Stone{KQIC_KING, {}, KQIC_WHITE}, sq("e1")));
  EXPECT_FALSE(b.can_AddKing(true));
  // The refusals in turn: a second white king, a pawn on the eighth or first rank, an occupied
  // square, a colour that is neither side, and a square off the board.
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_KING, {}, KQIC_WHITE}, sq("e3")));
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_PAWN, {}, KQIC_BLACK}, sq("a8")));
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_PAWN, {}, KQIC_WHITE}, sq("a1")));
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_ROOK, {}, KQIC_BLACK}, sq("e1")));
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_ROOK, {}, 0}, sq("e2")));
  EXPECT_FALSE(b.add_OneStoneInBD(KQIC_Stone{KQIC_ROOK, {}, 1}, QPoint(8, 0)));
  EXPECT_TRUE(b.add_OneStoneInBD(KQIC_Stone{KQIC_KING, {}, KQIC_BLACK}, sq("e8")));
  EXPECT_EQ(b.is_ValidAddStones(), 1);
  EXPECT_EQ(b.add_stones.size(), 2);
  const KQIC_Stone r = b.del_LastAddOneStone();
  EXPECT_EQ(r, (KQIC_Stone{KQIC_KING, sq("e8"), KQIC_BLACK}));
  EXPECT_TRUE(b.can_AddKing(false));
  EXPECT_EQ(at(b, "e8").c_type, 0);
  b.del_LastAddOneStone();
  // With nothing left to remove, a stone filled with -1 is returned, so callers can detect the end
  // without looking at the list.
  EXPECT_EQ(b.del_LastAddOneStone(), (KQIC_Stone{-1, QPoint(-1, -1), -1}));
}

TEST(ICSetup, BoardFromPiecesAndItsFen) {
  TKQICBoard full;
  full.ini_StoneToBoard();
  const QList<KQIC_Stone> all = full.get_NowBoardStones();
  TKQICBoard b;
  b.ini_BoardByAddStones(&all);
  EXPECT_EQ(b.PgnStr_Fen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  // The castling field is derived from kings and rooks on their home squares and is text only.
  // Move rules use the entries in Lst_Pst, which this set-up does not grant; setFen fills them
  // itself, and so castling below is refused.
  EXPECT_EQ(b.PgnStr_Fen_KCMV, "KQkq");
  EXPECT_EQ(play(b, "g1f3 g8f6 e2e3 e7e6 f1e2 f8e7"), 1);
  EXPECT_EQ(play(b, "e1g1"), -1);  // castling is never legal in a set-up
  EXPECT_TRUE(b.add_stones.isEmpty());

  const QList<KQIC_Stone> few = {{KQIC_KING, sq("e1"), 1},      {KQIC_KING, sq("e8"), 2},
                                 {KQIC_ROOK, sq("a1"), 1},      {KQIC_ROOK, sq("h8"), 2},
                                 {KQIC_QUEEN, QPoint(8, 0), 1}, {KQIC_QUEEN, QPoint(0, 9), 1}};
  // Six stones are given and four arrive, because the two queens lie off the board and are
  // skipped. The a1 rook yields Q and the h8 rook yields k.
  b.ini_BoardByAddStones(&few);
  EXPECT_EQ(b.PgnStr_Fen_KCMV, "Qk");
  EXPECT_EQ(b.PgnStr_Fen, "4k2r/8/8/8/8/8/8/R3K3");
  EXPECT_EQ(b.get_NowBoardStones().size(), 4);

  const QList<KQIC_Stone> chk = {
      {KQIC_KING, sq("e1"), 1}, {KQIC_KING, sq("a8"), 2}, {KQIC_ROOK, sq("e5"), 2}};
  b.ini_BoardByAddStones(&chk);
  // White could simply step off the e file, so this is check and not mate: is_WillLose tells
  // whether the king is attacked, nothing more.
  EXPECT_TRUE(b.is_WillLose(KQIC_WHITE));
  b.ini_BoardByAddStones(nullptr);
  EXPECT_TRUE(b.get_NowBoardStones().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Move counts

struct PerftCase {
  const char* name;
  const char* fen;
  std::vector<quint64> counts;  // depth 1, 2, ...
  bool notation;                // play with the move texts written
};

class ICPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(ICPerft, MatchesPublishedCounts) {
  const PerftCase& c = GetParam();
  TKQICBoard b;
  // The board's flag switches notation off, hence the negation.
  b.Is_BeTrsPgnQP = !c.notation;
  const int col = setFen(b, QString::fromLatin1(c.fen));
  // One board serves all depths, which works because perft takes back every move it plays. An
  // error in the take-back would show up as a wrong count at the next depth or as a history that
  // is not empty at the end.
  for (size_t d = 0; d < c.counts.size(); ++d)
    EXPECT_EQ(perft(b, col, int(d) + 1), c.counts[d]) << c.name << " depth " << d + 1;
  EXPECT_EQ(b.play_history.count(), 0);
}

// The mirrored position is the promotions one with the colours swapped, so its counts must be the
// same 6, 264 and 9467. If only one of the two fails, look for a rule that treats White and Black
// differently.
INSTANTIATE_TEST_SUITE_P(
    Positions, ICPerft,
    ::testing::Values(PerftCase{"start",
                                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
                                {20, 400, 8902, 197281},
                                true},
                      PerftCase{"kiwipete",
                                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
                                {48, 2039, 97862, 4085603},
                                false},
                      PerftCase{"endgame",
                                "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
                                {14, 191, 2812, 43238, 674624},
                                false},
                      PerftCase{"promotions",
                                "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
                                {6, 264, 9467, 422333},
                                false},
                      PerftCase{"mirrored",
                                "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -",
                                {6, 264, 9467},
                                false},
                      PerftCase{"position5",
                                "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
                                {44, 1486, 62379},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });
