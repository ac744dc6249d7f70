#pragma once
// Helpers of the chess tests and benchmarks: positions from FEN and move counting.

#include <QStringList>

#include "chess/CKQICBoard.h"

namespace kqictest {

// Sets up a board from the placement, side and castling fields of a FEN text; returns the
// side to move. Castling rights are given to the board's entries directly.
inline int setFen(TKQICBoard& b, const QString& fen) {
  const QStringList f = fen.split(QLatin1Char(' '));
  QList<KQIC_Stone> st;
  int x = 0, y = 0;
  for (const QChar c : f[0]) {
    if (c == QLatin1Char('/')) {
      ++y;
      x = 0;
    } else if (c.isDigit()) {
      x += c.digitValue();
    } else {
      const int col = c.isUpper() ? KQIC_WHITE : KQIC_BLACK;
      st.append(
          KQIC_Stone{KQIC_PGNMOV::trs_StType_PgnToZr(QString(c.toUpper())), QPoint(x, y), col});
      ++x;
    }
  }
  b.ini_BoardByAddStones(&st);
  const QString cs = f.size() > 2 ? f[2] : QString();
  const auto grant = [&](int king, int rook, QPoint kp, QPoint rp) {
    b.Lst_Pst[king] = kp;
    b.Lst_Pst[rook] = rp;
  };
  if (cs.contains(QLatin1Char('K'))) grant(1, 2, {4, 7}, {7, 7});
  if (cs.contains(QLatin1Char('Q'))) grant(1, 0, {4, 7}, {0, 7});
  if (cs.contains(QLatin1Char('k'))) grant(4, 5, {4, 0}, {7, 0});
  if (cs.contains(QLatin1Char('q'))) grant(4, 3, {4, 0}, {0, 0});
  return f.size() > 1 && f[1] == QLatin1String("b") ? KQIC_BLACK : KQIC_WHITE;
}

// Number of legal move sequences of the given depth (promotions count once per piece).
inline quint64 perft(TKQICBoard& b, int col, int depth) {
  if (depth == 0) return 1;
  quint64 n = 0;
  const int opp = get_OppositeICCol(col);
  for (const QPoint src : b.get_OneColAllStone(col)) {
    const bool pawn = b.the_borad[src.x() * 8 + src.y()].c_type == KQIC_PAWN;
    for (const QPoint dst : b.CanMove_Stone(src)) {
      const bool promo = pawn && (dst.y() == 0 || dst.y() == 7);
      if (depth == 1) {
        n += promo ? 4 : 1;
        continue;
      }
      KQIC_Stone eat;
      const int r = b.go_Stone(src, dst, eat);
      if (r == KQIC_MV_REFUSED) return 0;  // a listed target must be playable
      if (r == KQIC_MV_PROMOTING) {
        for (int t : {KQIC_QUEEN, KQIC_ROOK, KQIC_KNIGHT, KQIC_BISHOP}) {
          b.do_PawnChange(dst, KQIC_Stone{t, dst, col});
          n += perft(b, opp, depth - 1);
        }
      } else {
        n += perft(b, opp, depth - 1);
      }
      QPoint d, s;
      KQIC_Stone ds, ss, c1, c2;
      KQIC_MOVPOS last;
      b.go_OneBackSt(d, s, ds, ss, last, c1, c2);
    }
  }
  return n;
}

}  // namespace kqictest
