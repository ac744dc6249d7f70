/*
 * Converts between board squares, piece codes and the letters of PGN and FEN, with small copy,
 * compare and clear helpers beside them. Board x runs 0..7 for files a..h, while y counts down
 * from rank 8, so the rank conversions subtract from 8. Nothing here keeps state. The square
 * parsers return false on bad input and leave their output untouched.
 */
#include "chess/CKQICLogicDef.h"

TKQICStone::TKQICStone(const TKQICStone* stcnobj) {
  if (stcnobj) *this = *stcnobj;
}

TKQICMvRcd::TKQICMvRcd(const KQIC_MOVPOS& stpkd)
    : src_pos(stpkd.src_pos),
      dst_pos(stpkd.dst_pos),
      is_chk(stpkd.is_chk),
      is_kcmv(stpkd.is_kcmv),
      pwn_chg(stpkd.pwn_chg),
      stp_note(stpkd.stp_note) {}

TKQICMvRcd::TKQICMvRcd(const TKQICMvRcd* stpkdobj) {
  if (stpkdobj) *this = *stpkdobj;
}

bool TKQICMvRcd::is_EqualPos(const TKQICMvRcd* stpkdobj) const {
  return stpkdobj && stpkdobj->src_pos == src_pos && stpkdobj->dst_pos == dst_pos;
}

QString KQIC_PGNMOV::trs_ZrCodToPgn_X(int x) {
  if (x < 0 || x > 7) return {};
  return QString(QChar('a' + x));
}

QString KQIC_PGNMOV::trs_ZrCodToPgn_Y(int y) {
  if (y < 0 || y > 7) return {};
  // For y = 4 this is '0' + 8 - 4 = '4'.
  return QString(QChar('0' + 8 - y));
}

QString KQIC_PGNMOV::trs_ZrCodToPgn(QPoint pos) {
  // An invalid coordinate just drops out of the text: (4, 9) gives "e".
  return trs_ZrCodToPgn_X(pos.x()) + trs_ZrCodToPgn_Y(pos.y());
}

bool KQIC_PGNMOV::trs_PgnCodToZr_X(const QString& s, int& x) {
  const QString l = s.toLower();
  // The text was lowered first, so "E" reads as file 4 too.
  if (l.size() != 1 || l[0] < QChar('a') || l[0] > QChar('h')) return false;
  x = l[0].unicode() - 'a';
  return true;
}

bool KQIC_PGNMOV::trs_PgnCodToZr_Y(const QString& s, int& y) {
  if (s.size() != 1 || s[0] < QChar('1') || s[0] > QChar('8')) return false;
  y = 8 - (s[0].unicode() - '0');
  return true;
}

bool KQIC_PGNMOV::trs_PgnCodToZr_XY(const QString& s, int& v) {
  if (s.size() != 1) return false;
  // A "9" is a digit as well, so it fails in the rank parser.
  if (s[0].isDigit()) return trs_PgnCodToZr_Y(s, v);
  return trs_PgnCodToZr_X(s, v);
}

bool KQIC_PGNMOV::trs_PgnCodToZr(const QString& s, QPoint& pos) {
  if (s.size() != 2) return false;
  int x = 0, y = 0;
  if (!trs_PgnCodToZr_X(s.left(1), x) || !trs_PgnCodToZr_Y(s.mid(1, 1), y)) return false;
  pos = QPoint(x, y);
  return true;
}

// Indexed by piece code. Pawns have no letter in algebraic notation, so the table ends at the
// rook.
static const char* const kPgnLetters[] = {"", "K", "Q", "B", "N", "R"};

QString KQIC_PGNMOV::trs_StType_ZrToPgn(int sttype) {
  if (sttype < KQIC_KING || sttype > KQIC_ROOK) return {};
  return QString::fromLatin1(kPgnLetters[sttype]);
}

int KQIC_PGNMOV::trs_StType_PgnToZr(const QString& s) {
  // Starts at 1 to skip the empty slot; the match is case-sensitive.
  for (int t = KQIC_KING; t <= KQIC_ROOK; ++t)
    if (s == QLatin1String(kPgnLetters[t])) return t;
  return KQIC_PAWN;
}

QString KQIC_PGNMOV::trs_ZRIcStToPgn_Fen(const KQIC_Stone& st) {
  // The leading blank lines the letters up with codes 1..6: code 4 gives "N" for white, "n" for
  // black.
  static const char kFen[] = " KQBNRP";
  if (st.c_type < KQIC_KING || st.c_type > KQIC_PAWN) return {};
  const QChar c(kFen[st.c_type]);
  if (st.c_col == KQIC_WHITE) return QString(c);
  if (st.c_col == KQIC_BLACK) return QString(c.toLower());
  return {};
}

int get_OppositeICCol(int col) {
  if (col == KQIC_WHITE) return KQIC_BLACK;
  if (col == KQIC_BLACK) return KQIC_WHITE;
  return -1;
}

bool is_ValidICStone(const KQIC_Stone& st) {
  return st.c_type >= KQIC_KING && st.c_type <= KQIC_PAWN &&
         (st.c_col == KQIC_WHITE || st.c_col == KQIC_BLACK) && is_ICPosValid(st.c_pos);
}

QPoint flip_ICPos(QPoint pos) {
  // Example: (4, 6) becomes (3, 1).
  if (!is_ICPosValid(pos)) return QPoint(0, 0);
  return QPoint(7 - pos.x(), 7 - pos.y());
}

QPoint get_RevBoardPos(int x, int y) { return flip_ICPos(QPoint(x, y)); }

QString get_PgnResultStr(int rst) {
  switch (rst) {
    case KQIC_RST_WHITE:
      return QStringLiteral("1-0");
    case KQIC_RST_BLACK:
      return QStringLiteral("0-1");
    case KQIC_RST_DRAW:
      return QStringLiteral("1/2-1/2");
    default:
      return QStringLiteral("*");
  }
}

void free_ICStoneList(QList<TKQICStone>* lst) {
  if (lst) lst->clear();
}

void free_PgnMovList(QList<KQIC_PGNMOV>* lst) {
  if (lst) lst->clear();
}

void free_MvRcdList(QList<TKQICMvRcd>* lst) {
  if (lst) lst->clear();
}
