#pragma once
// Vocabulary of international chess: piece, colour, square and result codes, the piece and
// move records, and the stateless conversions between board squares and PGN/FEN texts.

#include <QList>
#include <QPoint>
#include <QString>

// Piece codes. A cell whose type or colour is 0 or below is empty.
constexpr int KQIC_KING = 1;
constexpr int KQIC_QUEEN = 2;
constexpr int KQIC_BISHOP = 3;
constexpr int KQIC_KNIGHT = 4;
constexpr int KQIC_ROOK = 5;
constexpr int KQIC_PAWN = 6;

// Colour codes.
constexpr int KQIC_WHITE = 1;
constexpr int KQIC_BLACK = 2;

// Move-result codes of the board's move operations.
enum KQICMoveCode : int {
  KQIC_MV_REFUSED = -1,
  KQIC_MV_PLAIN = 1,
  KQIC_MV_CAPTURE = 2,
  KQIC_MV_CHECK = 3,      // the opponent's king is attacked after the move
  KQIC_MV_KINGTAKEN = 4,  // the target holds the opponent's king
  KQIC_MV_VIOLATION = 5,
  KQIC_MV_STALEMATE = 6,
  KQIC_MV_CHECKMATE = 7,
  KQIC_MV_CASTLE = 8,
  KQIC_MV_PROMOTING = 9,  // a pawn reached the last rank and waits for its piece
  KQIC_MV_PRO_QUEEN = 10,
  KQIC_MV_PRO_ROOK = 11,
  KQIC_MV_PRO_KNIGHT = 12,
  KQIC_MV_PRO_BISHOP = 13,
  KQIC_MV_TERMINAL = 14,  // ends the game; no board operation returns it
};

// Game-result codes.
constexpr int KQIC_RST_NONE = -1;
constexpr int KQIC_RST_WHITE = 1;
constexpr int KQIC_RST_BLACK = 2;
constexpr int KQIC_RST_DRAW = 3;

// Draw-rule codes (101..1000 warn, above 1000 end the game as a draw).
constexpr int KQIC_SR_NONE = 0;
constexpr int KQIC_SR_WARN_FIFTY = 101;
constexpr int KQIC_SR_WARN_REPEAT = 102;
constexpr int KQIC_SR_DRAW_FIFTY = 1001;
constexpr int KQIC_SR_DRAW_REPEAT = 1002;
constexpr int KQIC_SR_DRAW_TWOKNIGHTS = 1003;
constexpr int KQIC_SR_DRAW_MATERIAL = 1004;

// One piece. A board cell is a KQIC_Stone whose c_pos need not match the cell.
struct KQIC_Stone {
  int c_type = 0;  // piece code
  QPoint c_pos;    // square (x 0..7 files a..h, y 0..7 ranks 8..1)
  int c_col = 0;   // colour code
  bool operator==(const KQIC_Stone&) const = default;
};

// One move (ply).
struct KQIC_MOVPOS {
  QPoint src_pos;
  QPoint dst_pos;
  bool is_chk = false;   // the move gave check
  bool is_kcmv = false;  // the move was castling
  int pwn_chg = 0;       // 0, or the promotion code 10..13
  QString stp_note;      // the move's comment
  bool operator==(const KQIC_MOVPOS&) const = default;
};

// One board mark.
struct KQIC_MARK {
  QPoint mk_pos;
  QString mk_val;  // text shown on the square
  bool operator==(const KQIC_MARK&) const = default;
};

// Header of a live game as the game messages carry it.
struct KQIC_GAMEINFO {
  QString wt_id, wt_name, wt_faceid, wt_level;
  QString bk_id, bk_name, bk_faceid, bk_level;
  QString gm_name;
  int gm_type = 0, gm_lmttm = 0, gm_stplmtm = 0, gm_lmtsec = 0, gm_lmtsecct = 0, gm_hdcap = 0;
  bool gm_canRegret = false;  // take-backs allowed
  QString gm_otherinfo, gm_result;
};

// A piece as a free-standing object (lists of pieces that report squares).
class TKQICStone {
 public:
  TKQICStone() = default;
  TKQICStone(int sttype, int stcol, QPoint postp) : c_type(sttype), c_col(stcol), c_pos(postp) {}
  // Copy of another instance; zeros when none is given.
  explicit TKQICStone(const TKQICStone* stcnobj);

  int c_type = 0;
  int c_col = 0;
  QPoint c_pos;
};

// A move as an object; used by the repetition judge.
class TKQICMvRcd {
 public:
  TKQICMvRcd() = default;  // squares (-1, -1), flags false, promotion 0, empty note
  TKQICMvRcd(QPoint spos, QPoint dpos) : src_pos(spos), dst_pos(dpos) {}
  TKQICMvRcd(QPoint spos, QPoint dpos, bool ischk, bool iskcmv, int ispwg)
      : src_pos(spos), dst_pos(dpos), is_chk(ischk), is_kcmv(iskcmv), pwn_chg(ispwg) {}
  explicit TKQICMvRcd(const KQIC_MOVPOS& stpkd);
  explicit TKQICMvRcd(const TKQICMvRcd* stpkdobj);  // the default record when none is given

  // True when the other record exists and both its squares equal ours.
  bool is_EqualPos(const TKQICMvRcd* stpkdobj) const;

  QPoint src_pos{-1, -1};
  QPoint dst_pos{-1, -1};
  bool is_chk = false;
  bool is_kcmv = false;
  int pwn_chg = 0;
  QString stp_note;
};

// One move in PGN notation, with the square and piece-letter conversions.
class KQIC_PGNMOV {
 public:
  KQIC_PGNMOV() = default;
  explicit KQIC_PGNMOV(const QString& pgnstr) : pgn_dsc(pgnstr) {}

  QString pgn_dsc;   // the move in standard algebraic notation
  QString pgn_note;  // a comment

  static QString trs_ZrCodToPgn_X(int x);     // "a".."h", or empty
  static QString trs_ZrCodToPgn_Y(int y);     // "8".."1", or empty
  static QString trs_ZrCodToPgn(QPoint pos);  // e.g. "e4" for (4, 4)
  static bool trs_PgnCodToZr_X(const QString& s, int& x);
  static bool trs_PgnCodToZr_Y(const QString& s, int& y);
  // One character: a digit by the rank rule, anything else by the file rule.
  static bool trs_PgnCodToZr_XY(const QString& s, int& v);
  // Exactly two characters, file then rank; the square is untouched on failure.
  static bool trs_PgnCodToZr(const QString& s, QPoint& pos);
  static QString trs_StType_ZrToPgn(int sttype);             // "K","Q","B","N","R", else empty
  static int trs_StType_PgnToZr(const QString& s);           // the piece code; 6 for any other text
  static QString trs_ZRIcStToPgn_Fen(const KQIC_Stone& st);  // FEN letter, or empty
};

// The other colour; -1 for anything but 1 and 2.
int get_OppositeICCol(int col);
// True for a piece of type 1..6, colour 1..2 on a valid square.
bool is_ValidICStone(const KQIC_Stone& st);
// The mirrored square (7 - x, 7 - y) of a flipped board; (0, 0) for an invalid square.
QPoint flip_ICPos(QPoint pos);
QPoint get_RevBoardPos(int x, int y);
// "1-0", "0-1", "1/2-1/2" for 1, 2, 3; "*" otherwise.
QString get_PgnResultStr(int rst);
// Empty a list of pieces, PGN moves or move records (lists hold their items by value, so
// emptying frees them); a missing list is ignored.
void free_ICStoneList(QList<TKQICStone>* lst);
void free_PgnMovList(QList<KQIC_PGNMOV>* lst);
void free_MvRcdList(QList<TKQICMvRcd>* lst);
// True when both coordinates lie in 0..7.
inline bool is_ICPosValid(QPoint p) { return p.x() >= 0 && p.x() < 8 && p.y() >= 0 && p.y() < 8; }
