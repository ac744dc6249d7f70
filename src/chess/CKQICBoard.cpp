#include "chess/CKQICBoard.h"

#include <cstdlib>

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

namespace {

constexpr QPoint kNoPos(-1, -1);
constexpr int kFiftyPlies = 100;  // the fifty-move limit in plies
constexpr int kFiftyWarn = 98;    // the warning comes two plies earlier
constexpr int kRepeatWindow = 10;
constexpr int kRepeatDecide = 12;

// Home squares of the castling entries.
const QPoint kEntryHome[6] = {{0, 7}, {4, 7}, {7, 7}, {0, 0}, {4, 0}, {7, 0}};

int sgn(int v) { return (v > 0) - (v < 0); }

KQIC_Stone emptyStone(QPoint pos) { return KQIC_Stone{0, pos, 0}; }

}  // namespace

TKQICBoard::TKQICBoard() { clear_Board(); }

void TKQICBoard::clear_Board() {
  add_stones.clear();
  for (KQIC_Stone& c : the_borad) c = KQIC_Stone{0, QPoint(0, 0), 0};
  play_history.clear_allcont();
  Have_King_W = Have_King_B = false;
  WHITEJIANG_POS = BKJIANG_POS = kNoPos;
  Lst_Pst.fill(kNoPos);
  Lst_MvCt.fill(0);
  SRule_LstDd = 0;
}

void TKQICBoard::ini_StoneToBoard() {
  clear_Board();
  PgnStr_Fen.clear();
  PgnStr_Fen_KCMV.clear();
  static const int kBack[8] = {KQIC_ROOK, KQIC_KNIGHT, KQIC_BISHOP, KQIC_QUEEN,
                               KQIC_KING, KQIC_BISHOP, KQIC_KNIGHT, KQIC_ROOK};
  for (int x = 0; x < 8; ++x) {
    cell(QPoint(x, 0)) = KQIC_Stone{kBack[x], QPoint(x, 0), KQIC_BLACK};
    cell(QPoint(x, 1)) = KQIC_Stone{KQIC_PAWN, QPoint(x, 1), KQIC_BLACK};
    cell(QPoint(x, 6)) = KQIC_Stone{KQIC_PAWN, QPoint(x, 6), KQIC_WHITE};
    cell(QPoint(x, 7)) = KQIC_Stone{kBack[x], QPoint(x, 7), KQIC_WHITE};
  }
  WHITEJIANG_POS = QPoint(4, 7);
  BKJIANG_POS = QPoint(4, 0);
  for (int i = 0; i < 6; ++i) Lst_Pst[i] = kEntryHome[i];
  Lst_MvCt.fill(0);
  Have_King_W = Have_King_B = true;
}

void TKQICBoard::copy_OneBoard(const TKQICBoard& oribd) { the_borad = oribd.the_borad; }

// ---------------------------------------------------------------------------------------
// Piece rules

bool TKQICBoard::is_PathClear(QPoint a, QPoint b) const {
  const int dx = sgn(b.x() - a.x()), dy = sgn(b.y() - a.y());
  for (QPoint p(a.x() + dx, a.y() + dy); p != b; p += QPoint(dx, dy))
    if (hasPiece(cell(p))) return false;
  return true;
}

bool TKQICBoard::is_ShapeOk(const KQIC_Stone& mover, QPoint src, QPoint dst, KQIC_Stone* epvictim) {
  const int dx = dst.x() - src.x(), dy = dst.y() - src.y();
  const int ax = std::abs(dx), ay = std::abs(dy);
  switch (mover.c_type) {
    case KQIC_PAWN: {
      const bool white = mover.c_col == KQIC_WHITE;
      const int dir = white ? -1 : 1;
      const KQIC_Stone& target = cell(dst);
      if (dx == 0) {
        if (dy == dir) return !hasPiece(target);
        if (dy == 2 * dir && src.y() == (white ? 6 : 1))
          return !hasPiece(cell(QPoint(src.x(), src.y() + dir))) && !hasPiece(target);
        return false;
      }
      if (ax != 1 || dy != dir) return false;
      if (hasPiece(target)) return target.c_col != mover.c_col;
      // En passant: the opponent's pawn beside us has just made its double step.
      if (src.y() != (white ? 3 : 4) || play_history.stone_movs.isEmpty()) return false;
      const QPoint vpos(dst.x(), src.y());
      const KQIC_Stone& victim = cell(vpos);
      if (!hasPiece(victim) || victim.c_type != KQIC_PAWN || victim.c_col == mover.c_col)
        return false;
      const KQIC_MOVPOS& last = play_history.stone_movs.last();
      const QPoint from(dst.x(), white ? 1 : 6), to(dst.x(), white ? 3 : 4);
      if (last.src_pos != from || last.dst_pos != to) return false;
      if (epvictim) *epvictim = KQIC_Stone{KQIC_PAWN, vpos, victim.c_col};
      return true;
    }
    case KQIC_ROOK:
      return (dx == 0 || dy == 0) && is_PathClear(src, dst);
    case KQIC_KNIGHT:
      return (ax == 1 && ay == 2) || (ax == 2 && ay == 1);
    case KQIC_BISHOP:
      return ax == ay && is_PathClear(src, dst);
    case KQIC_QUEEN:
      return (dx == 0 || dy == 0 || ax == ay) && is_PathClear(src, dst);
    case KQIC_KING:
      if (ax <= 1 && ay <= 1) return true;
      if (ax == 2 && dy == 0 && src.x() == 4) return can_Castle(mover.c_col, dst);
      return false;
    default:
      return false;
  }
}

bool TKQICBoard::can_Castle(int col, QPoint dst) {
  if (col != KQIC_WHITE && col != KQIC_BLACK) return false;
  const bool white = col == KQIC_WHITE;
  const int y = white ? 7 : 0;
  if (dst != QPoint(2, y) && dst != QPoint(6, y)) return false;
  if (Lst_MvCt[white ? 1 : 4] != 0) return false;
  const bool queenSide = dst.x() == 2;
  const int r = white ? (queenSide ? 0 : 2) : (queenSide ? 3 : 5);
  const int o = white ? (queenSide ? 2 : 0) : (queenSide ? 5 : 3);
  const QPoint rookHome(queenSide ? 0 : 7, y);
  const KQIC_Stone& rook = cell(rookHome);
  if (Lst_MvCt[r] != 0 || Lst_Pst[r] != rookHome || Lst_Pst[o] == rookHome) return false;
  if (!hasPiece(rook) || rook.c_type != KQIC_ROOK || rook.c_col != col) return false;
  if (is_WillLose(col)) return false;
  const int between[2][3] = {{5, 6, -1}, {1, 2, 3}};
  for (int bx : between[queenSide ? 1 : 0]) {
    if (bx < 0) continue;
    const KQIC_Stone& c = cell(QPoint(bx, y));
    if (c.c_type > 0 || c.c_col > 0) return false;
  }
  // The king may not pass through or land on an attacked square.
  const QPoint home(4, y);
  const KQIC_Stone king = cell(home);
  QPoint& kp = kingPos(col);
  const QPoint savedKp = kp;
  cell(home) = emptyStone(home);
  bool ok = true;
  for (int step : {queenSide ? 3 : 5, queenSide ? 2 : 6}) {
    const QPoint p(step, y);
    const KQIC_Stone saved = cell(p);
    cell(p) = king;
    kp = p;
    if (is_WillLose(col)) ok = false;
    cell(p) = saved;
    if (!ok) break;
  }
  cell(home) = king;
  kp = savedKp;
  return ok;
}

bool TKQICBoard::is_Attacked(QPoint sq, int bycol) const {
  if (!is_ICPosValid(sq)) return false;
  auto holds = [&](int x, int y, int t1, int t2) {
    if (!is_CorctPos(x, y)) return false;
    const KQIC_Stone& c = the_borad[x * 8 + y];
    return c.c_col == bycol && c.c_type > 0 && (c.c_type == t1 || c.c_type == t2);
  };
  const int x = sq.x(), y = sq.y();
  // A white pawn attacks towards smaller y, so it stands one rank below (larger y).
  const int py = bycol == KQIC_WHITE ? y + 1 : y - 1;
  if (holds(x - 1, py, KQIC_PAWN, KQIC_PAWN) || holds(x + 1, py, KQIC_PAWN, KQIC_PAWN)) return true;
  static const int kKn[8][2] = {{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
  for (const auto& d : kKn)
    if (holds(x + d[0], y + d[1], KQIC_KNIGHT, KQIC_KNIGHT)) return true;
  for (int ddx = -1; ddx <= 1; ++ddx)
    for (int ddy = -1; ddy <= 1; ++ddy) {
      if (!ddx && !ddy) continue;
      if (holds(x + ddx, y + ddy, KQIC_KING, KQIC_KING)) return true;
      const int slider = (ddx && ddy) ? KQIC_BISHOP : KQIC_ROOK;
      for (int cx = x + ddx, cy = y + ddy; is_CorctPos(cx, cy); cx += ddx, cy += ddy) {
        const KQIC_Stone& c = the_borad[cx * 8 + cy];
        if (!hasPiece(c)) continue;
        if (c.c_col == bycol && (c.c_type == slider || c.c_type == KQIC_QUEEN)) return true;
        break;
      }
    }
  return false;
}

bool TKQICBoard::is_WillLose(int jgcol) const {
  if (jgcol != KQIC_WHITE && jgcol != KQIC_BLACK) return false;
  return is_Attacked(kingPos(jgcol), get_OppositeICCol(jgcol));
}

QString TKQICBoard::get_PgnDisamb(const KQIC_Stone& mover, QPoint src, QPoint dst) {
  bool any = false, sameFile = false, sameRank = false;
  for (const TKQICStone& r : get_SameStone(mover.c_type, mover.c_col, src)) {
    const KQIC_Stone& target = cell(dst);
    const KQIC_Stone rival{r.c_type, r.c_pos, r.c_col};
    if (target.c_col == rival.c_col || !is_ShapeOk(rival, r.c_pos, dst, nullptr)) continue;
    // Only a rival that may move there counts: SAN tells apart legal moves, and strict
    // readers refuse a pinned rival's square or file.
    if (!is_KingSafeAfter(r.c_pos, dst, KQIC_Stone{})) continue;
    any = true;
    if (r.c_pos.x() == src.x())
      sameFile = true;
    else if (r.c_pos.y() == src.y())
      sameRank = true;
  }
  if (!any) return {};
  if (sameFile && sameRank) return KQIC_PGNMOV::trs_ZrCodToPgn(src);
  if (sameFile) return KQIC_PGNMOV::trs_ZrCodToPgn_Y(src.y());
  return KQIC_PGNMOV::trs_ZrCodToPgn_X(src.x());
}

int TKQICBoard::go_Piece(QPoint src, QPoint dst, bool play, QString& mvtxt, KQIC_Stone* epvictim) {
  if (!is_ICPosValid(src) || !is_ICPosValid(dst) || src == dst) return KQIC_MV_REFUSED;
  const KQIC_Stone mover = cell(src);
  const KQIC_Stone target = cell(dst);
  if (mover.c_col == target.c_col || !hasPiece(mover)) return KQIC_MV_REFUSED;
  KQIC_Stone ep = emptyStone(kNoPos);
  if (!is_ShapeOk(mover, src, dst, &ep)) return KQIC_MV_REFUSED;
  const int opp = get_OppositeICCol(mover.c_col);
  if (hasPiece(target) && target.c_type == KQIC_KING && target.c_col == opp)
    return KQIC_MV_KINGTAKEN;
  const bool capture = hasPiece(target) || hasPiece(ep);
  const bool castle = mover.c_type == KQIC_KING && std::abs(dst.x() - src.x()) == 2;
  if (epvictim) *epvictim = ep;
  if (!play) return castle ? KQIC_MV_CASTLE : (capture ? KQIC_MV_CAPTURE : KQIC_MV_PLAIN);

  const bool notes = !Is_BeTrsPgnQP;
  if (notes && !castle) {
    const QString x = capture ? QStringLiteral("x") : QString();
    if (mover.c_type == KQIC_PAWN)
      mvtxt = (capture ? KQIC_PGNMOV::trs_ZrCodToPgn_X(src.x()) + x : QString()) +
              KQIC_PGNMOV::trs_ZrCodToPgn(dst);
    else if (mover.c_type == KQIC_KING)
      mvtxt = QStringLiteral("K") + x + KQIC_PGNMOV::trs_ZrCodToPgn(dst);
    else
      mvtxt = KQIC_PGNMOV::trs_StType_ZrToPgn(mover.c_type) + get_PgnDisamb(mover, src, dst) + x +
              KQIC_PGNMOV::trs_ZrCodToPgn(dst);
  }

  // A followed piece that is captured counts as moved, so no other piece inherits its right.
  for (int i = 0; i < 6; ++i)
    if (Lst_Pst[i] == dst && hasPiece(target)) ++Lst_MvCt[i];

  cell(src).c_type = 0;
  cell(src).c_col = 0;
  cell(dst).c_type = mover.c_type;
  cell(dst).c_col = mover.c_col;

  const bool white = mover.c_col == KQIC_WHITE;
  switch (mover.c_type) {
    case KQIC_ROOK:
      for (int i : {0, 2, 3, 5})
        if (Lst_Pst[i] == src) {
          Lst_Pst[i] = dst;
          ++Lst_MvCt[i];
        }
      break;
    case KQIC_KING: {
      const int ki = white ? 1 : 4;
      if (Lst_Pst[ki] == src) {
        Lst_Pst[ki] = dst;
        ++Lst_MvCt[ki];
      }
      // Only the kings of the two sides are followed (a set-up may hold other colours).
      if (opp > 0) kingPos(mover.c_col) = dst;
      if (castle) {
        const int y = dst.y();
        const bool queenSide = dst.x() == 2;
        const int ri = white ? (queenSide ? 0 : 2) : (queenSide ? 3 : 5);
        const QPoint rookFrom(queenSide ? 0 : 7, y), rookTo(queenSide ? 3 : 5, y);
        Lst_Pst[ri] = rookTo;
        ++Lst_MvCt[ri];
        cell(rookFrom).c_type = 0;
        cell(rookFrom).c_col = 0;
        cell(rookTo).c_type = KQIC_ROOK;
        cell(rookTo).c_col = mover.c_col;
        KCMOV_Che.src_pos = rookFrom;
        KCMOV_Che.dst_pos = rookTo;
        KCMOV_Jiang.src_pos = QPoint(4, y);
        KCMOV_Jiang.dst_pos = dst;
        if (notes) mvtxt = queenSide ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
      }
      break;
    }
    case KQIC_PAWN:
      if (hasPiece(ep)) {
        cell(ep.c_pos).c_type = 0;
        cell(ep.c_pos).c_col = 0;
      }
      if (dst.y() == 0 || dst.y() == 7) {
        if (notes) mvtxt += QLatin1Char('=');
        return KQIC_MV_PROMOTING;
      }
      break;
    default:
      break;
  }

  // Any attack on the opponent's king is a check, a discovered one included.
  const bool check = is_WillLose(opp);
  if (check && notes) mvtxt += QLatin1Char('+');
  if (castle) return KQIC_MV_CASTLE;
  if (check) return KQIC_MV_CHECK;
  return capture ? KQIC_MV_CAPTURE : KQIC_MV_PLAIN;
}

int TKQICBoard::go_VirtualStone(QPoint scpos, QPoint dstpos) {
  if (!is_ICPosValid(scpos) || !hasPiece(cell(scpos))) return KQIC_MV_REFUSED;
  QString unused;
  return go_Piece(scpos, dstpos, false, unused, nullptr);
}

// ---------------------------------------------------------------------------------------
// Playing

void TKQICBoard::rec_Ply(const KQIC_MOVPOS& mv, const KQIC_Stone& eat, const QString& txt,
                         bool restartfifty, const KQIC_CastleState& before) {
  play_history.stone_movs.append(mv);
  play_history.dead_rec.append(eat);
  play_history.stone_movs_pgn.append(KQIC_PGNMOV(txt));
  play_history.rst_fifty.append(restartfifty);
  play_history.cstl_before.append(before);
  if (restartfifty) SRule_LstDd = play_history.count();
}

int TKQICBoard::go_Stone(QPoint scpos, QPoint dstpos, KQIC_Stone& eatpos) {
  if (!Have_King_W || !Have_King_B || !is_ICPosValid(scpos) || !is_ICPosValid(dstpos) ||
      !hasPiece(cell(scpos)))
    return KQIC_MV_REFUSED;
  const KQIC_Stone& target = cell(dstpos);
  eatpos = KQIC_Stone{target.c_type, dstpos, target.c_col};
  const KQIC_Stone mover = cell(scpos);
  const auto savedCells = the_borad;
  const KQIC_CastleState before = get_CastleState();
  const QPoint savedWk = WHITEJIANG_POS, savedBk = BKJIANG_POS;
  const KQIC_MOVPOS savedChe = KCMOV_Che, savedJiang = KCMOV_Jiang;

  QString txt;
  KQIC_Stone ep = emptyStone(kNoPos);
  const int r = go_Piece(scpos, dstpos, true, txt, &ep);
  if (r == KQIC_MV_REFUSED) return r;
  if (r == KQIC_MV_KINGTAKEN) {
    (eatpos.c_col == KQIC_WHITE ? Have_King_W : Have_King_B) = false;
    rec_Ply(KQIC_MOVPOS{scpos, dstpos, false, false, 0, {}}, eatpos, QString(), true, before);
    do_PgnLastMove_Rst(mover.c_col, false, false);
    cell(scpos).c_type = 0;
    cell(scpos).c_col = 0;
    cell(dstpos).c_type = mover.c_type;
    cell(dstpos).c_col = mover.c_col;
    if (mover.c_type == KQIC_KING && get_OppositeICCol(mover.c_col) > 0)
      kingPos(mover.c_col) = dstpos;
    doSRule_GMv();
    return r;
  }
  if (is_WillLose(mover.c_col)) {
    the_borad = savedCells;
    Lst_Pst = before.pst;
    Lst_MvCt = before.ct;
    WHITEJIANG_POS = savedWk;
    BKJIANG_POS = savedBk;
    KCMOV_Che = savedChe;
    KCMOV_Jiang = savedJiang;
    return KQIC_MV_REFUSED;
  }
  if (is_Violation(scpos, dstpos)) return KQIC_MV_VIOLATION;
  if (ep.c_type > 0 && ep.c_col > 0 && ep.c_pos.x() >= 0 && ep.c_pos.y() >= 0) eatpos = ep;
  const bool givesCheck =
      r == KQIC_MV_CHECK || (r == KQIC_MV_CASTLE && is_WillLose(get_OppositeICCol(mover.c_col)));
  rec_Ply(KQIC_MOVPOS{scpos, dstpos, givesCheck, r == KQIC_MV_CASTLE, 0, {}}, eatpos, txt,
          is_ValidICStone(eatpos) || mover.c_type == KQIC_PAWN, before);
  doSRule_GMv();
  return r;
}

void TKQICBoard::do_PawnChange(QPoint dstpos, const KQIC_Stone& chgstone) {
  if (!is_ICPosValid(dstpos)) return;
  cell(dstpos) = chgstone;
  if (play_history.stone_movs.isEmpty()) return;
  int code = -1;
  switch (chgstone.c_type) {
    case KQIC_QUEEN:
      code = KQIC_MV_PRO_QUEEN;
      break;
    case KQIC_ROOK:
      code = KQIC_MV_PRO_ROOK;
      break;
    case KQIC_KNIGHT:
      code = KQIC_MV_PRO_KNIGHT;
      break;
    case KQIC_BISHOP:
      code = KQIC_MV_PRO_BISHOP;
      break;
    default:
      break;
  }
  if (code > 0) play_history.stone_movs.last().pwn_chg = code;
  if (QString* t = lastText()) *t += KQIC_PGNMOV::trs_StType_ZrToPgn(chgstone.c_type);
}

// ---------------------------------------------------------------------------------------
// Legal targets

bool TKQICBoard::is_KingSafeAfter(QPoint src, QPoint dst, const KQIC_Stone& epvictim) {
  const KQIC_Stone s = cell(src), d = cell(dst);
  const bool hasEp = hasPiece(epvictim) && is_ICPosValid(epvictim.c_pos);
  const KQIC_Stone v = hasEp ? cell(epvictim.c_pos) : KQIC_Stone{};
  QPoint& kp = kingPos(s.c_col);
  const QPoint savedKp = kp;
  cell(dst) = s;
  cell(src).c_type = 0;
  cell(src).c_col = 0;
  // The pawn taken en passant leaves the board for the trial too.
  if (hasEp) {
    cell(epvictim.c_pos).c_type = 0;
    cell(epvictim.c_pos).c_col = 0;
  }
  if (s.c_type == KQIC_KING && get_OppositeICCol(s.c_col) > 0) kp = dst;
  const bool safe = !is_WillLose(s.c_col);
  kp = savedKp;
  if (hasEp) cell(epvictim.c_pos) = v;
  cell(dst) = d;
  cell(src) = s;
  return safe;
}

QList<QPoint> TKQICBoard::CanMove_Stone(QPoint scpos) {
  QList<QPoint> out;
  if (!Have_King_W || !Have_King_B || !is_ICPosValid(scpos) || !hasPiece(cell(scpos))) return out;
  const KQIC_Stone mover = cell(scpos);
  const int x = scpos.x(), y = scpos.y();
  QList<QPoint> cand;
  auto lines = [&](bool straight) {
    if (straight) {
      for (int i = 0; i < 8; ++i)
        if (i != x) cand.append(QPoint(i, y));
      for (int i = 0; i < 8; ++i)
        if (i != y) cand.append(QPoint(x, i));
    } else {
      for (int ddx : {-1, 1})
        for (int ddy : {-1, 1})
          for (int cx = x + ddx, cy = y + ddy; is_CorctPos(cx, cy); cx += ddx, cy += ddy)
            cand.append(QPoint(cx, cy));
    }
  };
  switch (mover.c_type) {
    case KQIC_PAWN: {
      const int d = mover.c_col == KQIC_WHITE ? -1 : 1;
      cand = {QPoint(x, y + d), QPoint(x - 1, y + d), QPoint(x + 1, y + d), QPoint(x, y + 2 * d)};
      break;
    }
    case KQIC_ROOK:
      lines(true);
      break;
    case KQIC_BISHOP:
      lines(false);
      break;
    case KQIC_QUEEN:
      lines(true);
      lines(false);
      break;
    case KQIC_KNIGHT:
      for (const QPoint d : {QPoint(1, 2), QPoint(2, 1), QPoint(-1, 2), QPoint(-2, 1),
                             QPoint(1, -2), QPoint(2, -1), QPoint(-1, -2), QPoint(-2, -1)})
        cand.append(scpos + d);
      break;
    case KQIC_KING:
      for (int ddx = -1; ddx <= 1; ++ddx)
        for (int ddy = -1; ddy <= 1; ++ddy)
          if (ddx || ddy) cand.append(QPoint(x + ddx, y + ddy));
      if (scpos == QPoint(4, 0) || scpos == QPoint(4, 7)) {
        cand.append(QPoint(2, y));
        cand.append(QPoint(6, y));
      }
      break;
    default:
      return out;
  }
  QString unused;
  for (const QPoint c : cand) {
    if (!is_ICPosValid(c)) continue;
    KQIC_Stone ep = emptyStone(kNoPos);
    if (go_Piece(scpos, c, false, unused, &ep) == KQIC_MV_REFUSED) continue;
    if (is_KingSafeAfter(scpos, c, ep)) out.append(c);
  }
  return out;
}

QList<QPoint> TKQICBoard::get_OneColAllStone(int stcol) const {
  QList<QPoint> out;
  if (stcol != KQIC_WHITE && stcol != KQIC_BLACK) return out;
  for (int i = 0; i < 64; ++i)
    if (the_borad[i].c_col == stcol && the_borad[i].c_type > 0) out.append(QPoint(i / 8, i % 8));
  return out;
}

bool TKQICBoard::is_BiHe(int stcol) {
  for (const QPoint p : get_OneColAllStone(stcol))
    if (!CanMove_Stone(p).isEmpty()) return false;
  return true;
}

QList<KQIC_Stone> TKQICBoard::get_NowBoardStones() const {
  QList<KQIC_Stone> out;
  for (int i = 0; i < 64; ++i) {
    const KQIC_Stone& c = the_borad[i];
    if ((c.c_col == KQIC_WHITE || c.c_col == KQIC_BLACK) && c.c_type > 0)
      out.append(KQIC_Stone{c.c_type, QPoint(i / 8, i % 8), c.c_col});
  }
  return out;
}

// ---------------------------------------------------------------------------------------
// Notation

QList<TKQICStone> TKQICBoard::get_SameStone(int sttype, int stcol, QPoint dspt) const {
  QList<TKQICStone> out;
  for (int i = 0; i < 64; ++i) {
    const QPoint p(i / 8, i % 8);
    if (p != dspt && the_borad[i].c_type == sttype && the_borad[i].c_col == stcol)
      out.append(TKQICStone(sttype, stcol, p));
  }
  return out;
}

void TKQICBoard::do_PawnChange_Chk(int mvrtmk) {
  if (Is_BeTrsPgnQP) return;
  QString* t = lastText();
  if (!t) return;
  if (mvrtmk == KQIC_MV_CHECK)
    *t += QLatin1Char('+');
  else if (mvrtmk == KQIC_MV_KINGTAKEN)
    *t += QLatin1Char('#');
}

void TKQICBoard::do_PgnLastMove_Rst(int srccol, bool isbihe, bool ishe) {
  if (Is_BeTrsPgnQP) return;
  QString* t = lastText();
  if (!t) return;
  if (isbihe || ishe) {
    if (isbihe) *t += QLatin1Char('{') + KQLang().MSG_CHSBIHE + QLatin1Char('}');
    *t += QStringLiteral("  1/2-1/2");
    return;
  }
  if (t->contains(QLatin1Char('+')))
    t->replace(QLatin1Char('+'), QLatin1Char('#'));
  else if (!t->contains(QLatin1Char('#')))
    *t += QLatin1Char('#');
  *t += srccol == KQIC_WHITE ? QStringLiteral("  1-0") : QStringLiteral("  0-1");
}

void TKQICBoard::do_PgnLast_MkResultStr(int rstval) {
  if (Is_BeTrsPgnQP) return;
  QString* t = lastText();
  if (!t) return;
  const QString w = QStringLiteral("1-0"), b = QStringLiteral("0-1"), d = QStringLiteral("1/2-1/2");
  QString want, o1, o2;
  switch (rstval) {
    case KQIC_RST_WHITE:
      want = w;
      o1 = b;
      o2 = d;
      break;
    case KQIC_RST_BLACK:
      want = b;
      o1 = w;
      o2 = d;
      break;
    case KQIC_RST_DRAW:
      want = d;
      o1 = w;
      o2 = b;
      break;
    default:
      return;
  }
  if (t->contains(want)) return;
  if (t->contains(o1))
    t->replace(o1, want);
  else if (t->contains(o2))
    t->replace(o2, want);
  else
    *t += QStringLiteral("  ") + want;
}

QString TKQICBoard::get_StoneColStr_Pgn(QPoint scpont, bool& iswfst) const {
  if (is_ICPosValid(scpont) && cell(scpont).c_col == KQIC_BLACK && cell(scpont).c_type > 0) {
    iswfst = false;
    return QStringLiteral(" b ");
  }
  iswfst = true;
  return QStringLiteral(" w ");
}

// ---------------------------------------------------------------------------------------
// Draw rules

QList<KQIC_Stone> TKQICBoard::get_NowBoardStones_NoKing(int stcol) const {
  QList<KQIC_Stone> out;
  for (int i = 0; i < 64; ++i) {
    const KQIC_Stone& c = the_borad[i];
    if (c.c_col == stcol && c.c_type >= KQIC_QUEEN && c.c_type <= KQIC_PAWN)
      out.append(KQIC_Stone{c.c_type, QPoint(i / 8, i % 8), c.c_col});
  }
  return out;
}

bool TKQICBoard::doSRule_SBoard() {
  // Judged only right after a capture.
  if (play_history.dead_rec.isEmpty() || !is_ValidICStone(play_history.dead_rec.last()))
    return false;
  const QList<KQIC_Stone> w = get_NowBoardStones_NoKing(KQIC_WHITE);
  const QList<KQIC_Stone> b = get_NowBoardStones_NoKing(KQIC_BLACK);
  if (w.size() > 2 || b.size() > 2) return false;
  if ((b.size() == 2 && !w.isEmpty()) || (w.size() == 2 && !b.isEmpty())) return false;
  if (w.size() == 2 || b.size() == 2) {
    const QList<KQIC_Stone>& two = w.size() == 2 ? w : b;
    if (two[0].c_type != KQIC_KNIGHT || two[1].c_type != KQIC_KNIGHT) return false;
    SRule_Mk = KQIC_SR_DRAW_TWOKNIGHTS;
    return true;
  }
  for (const QList<KQIC_Stone>* side : {&w, &b})
    for (const KQIC_Stone& s : *side)
      if (s.c_type != KQIC_KNIGHT && s.c_type != KQIC_BISHOP) return false;
  SRule_Mk = KQIC_SR_DRAW_MATERIAL;
  return true;
}

void TKQICBoard::doSRule_GMv() {
  if (doSRule_SBoard()) {
    SRule_Nt = get_SRuleNoteStr(SRule_Mk);
    return;
  }
  SRule_Nt.clear();
  SRule_Mk = KQIC_SR_NONE;
  const int n = play_history.count();
  const int p = n - SRule_LstDd;
  if (p >= kFiftyWarn) {
    SRule_Mk = p >= kFiftyPlies ? KQIC_SR_DRAW_FIFTY : KQIC_SR_WARN_FIFTY;
    SRule_Nt = get_SRuleNoteStr(SRule_Mk);
    return;
  }
  if (n < kRepeatWindow) return;
  const QList<KQIC_MOVPOS>& mv = play_history.stone_movs;
  for (int i = n - 1; i >= n - kRepeatWindow; --i)
    if (is_ValidICStone(play_history.dead_rec[i])) return;
  auto eq = [&](int a, int b) {
    return mv[a].src_pos == mv[b].src_pos && mv[a].dst_pos == mv[b].dst_pos;
  };
  // The side that just moved repeats plies n-1, n-5, n-9; the other side n-2, n-6, n-10.
  if (!eq(n - 1, n - 5) || !eq(n - 5, n - 9) || !eq(n - 2, n - 6) || !eq(n - 6, n - 10)) return;
  SRule_Mk = KQIC_SR_WARN_REPEAT;
  SRule_Nt = get_SRuleNoteStr(SRule_Mk);
  if (n >= kRepeatDecide && eq(n - 3, n - 11) && eq(n - 4, n - 12)) {
    SRule_Mk = KQIC_SR_DRAW_REPEAT;
    SRule_Nt = get_SRuleNoteStr(SRule_Mk);
  }
}

QString TKQICBoard::get_SRuleNoteStr(int code) {
  const TKQGOLangDic& l = KQLang();
  auto fill = [](QString text, const char* num) {
    return text.replace(QStringLiteral("%1%"), QLatin1String(num), Qt::CaseInsensitive);
  };
  auto warn = [&](const QString& rule) {
    return l.CGR_NOTE_E + QStringLiteral(" ( ") + l.CGR_NOTE_CAP + QStringLiteral(" : ") + rule +
           QStringLiteral(" )");
  };
  switch (code) {
    case KQIC_SR_WARN_FIFTY:
      return warn(fill(l.CGR_ALRD_ICE, "50"));
    case KQIC_SR_WARN_REPEAT:
      return warn(fill(l.CGR_LPEQ_ICE, "3"));
    case KQIC_SR_DRAW_FIFTY:
      return fill(l.CGR_ALRD_ICE, "50");
    case KQIC_SR_DRAW_REPEAT:
      return fill(l.CGR_LPEQ_ICE, "3");
    case KQIC_SR_DRAW_TWOKNIGHTS:
      return l.CGR_SKDM_ICE;
    case KQIC_SR_DRAW_MATERIAL:
      return l.CGR_SKMX_ICE;
    default:
      return {};
  }
}

// ---------------------------------------------------------------------------------------
// Take-back and set-up

bool TKQICBoard::go_OneBackSt(QPoint& dstpos, QPoint& srspos, KQIC_Stone& dstst, KQIC_Stone& srcst,
                              KQIC_MOVPOS& lstmv, KQIC_Stone& dscche, KQIC_Stone& srcche) {
  TKQICHistory& h = play_history;
  if (h.stone_movs.isEmpty() || h.dead_rec.isEmpty()) return false;
  // A ply whose squares lie off the board was put into the history from outside: nothing
  // to take back on the board.
  if (!is_ICPosValid(h.stone_movs.last().src_pos) || !is_ICPosValid(h.stone_movs.last().dst_pos))
    return false;
  const KQIC_MOVPOS mv = h.stone_movs.takeLast();
  dstst = h.dead_rec.takeLast();
  const int i = h.stone_movs.size();
  if (h.stone_movs_pgn.size() > i) h.stone_movs_pgn.removeAt(i);
  if (h.rst_fifty.size() > i) h.rst_fifty.removeAt(i);
  KQIC_CastleState before = get_CastleState();
  if (h.cstl_before.size() > i) before = h.cstl_before.takeAt(i);
  SRule_LstDd = 0;
  for (int j = h.rst_fifty.size() - 1; j >= 0; --j)
    if (h.rst_fifty[j]) {
      SRule_LstDd = j + 1;
      break;
    }

  dstpos = mv.dst_pos;
  srspos = mv.src_pos;
  srcst = cell(dstpos);
  srcst.c_pos = srspos;
  if (mv.pwn_chg > 0) srcst.c_type = KQIC_PAWN;
  if (is_ICPosValid(dstst.c_pos)) {
    cell(dstst.c_pos) = dstst;
    if (dstst.c_pos != dstpos) cell(dstpos) = emptyStone(dstpos);
  } else {
    cell(dstpos) = emptyStone(dstpos);
  }
  cell(srspos) = srcst;
  if (srcst.c_type == KQIC_KING && get_OppositeICCol(srcst.c_col) > 0) {
    kingPos(srcst.c_col) = srspos;
    if (std::abs(dstpos.x() - srspos.x()) == 2) {
      const int y = srspos.y();
      const bool queenSide = dstpos.x() == 2;
      const QPoint rookAt(queenSide ? 3 : 5, y), rookHome(queenSide ? 0 : 7, y);
      cell(rookAt) = emptyStone(rookAt);
      cell(rookHome) = KQIC_Stone{KQIC_ROOK, rookHome, srcst.c_col};
      dscche = KQIC_Stone{KQIC_ROOK, rookAt, srcst.c_col};
      srcche = KQIC_Stone{KQIC_ROOK, rookHome, srcst.c_col};
    }
  }
  Lst_Pst = before.pst;
  Lst_MvCt = before.ct;
  if (!h.stone_movs.isEmpty()) lstmv = h.stone_movs.last();
  if (dstst.c_type == KQIC_KING && dstst.c_col > 0)
    (dstst.c_col == KQIC_WHITE ? Have_King_W : Have_King_B) = true;
  return true;
}

bool TKQICBoard::add_OneStoneInBD(const KQIC_Stone& st, QPoint pos) {
  if (!is_ICPosValid(pos) || st.c_type <= 0 || st.c_type > KQIC_PAWN ||
      (st.c_col != KQIC_WHITE && st.c_col != KQIC_BLACK) || hasPiece(cell(pos)))
    return false;
  if (st.c_type == KQIC_PAWN && (pos.y() == 0 || pos.y() == 7)) return false;
  if (st.c_type == KQIC_KING) {
    bool& have = st.c_col == KQIC_WHITE ? Have_King_W : Have_King_B;
    if (have || is_ICPosValid(kingPos(st.c_col))) return false;
    have = true;
    kingPos(st.c_col) = pos;
  }
  const KQIC_Stone placed{st.c_type, pos, st.c_col};
  cell(pos) = placed;
  add_stones.append(placed);
  return true;
}

KQIC_Stone TKQICBoard::del_LastAddOneStone() {
  const KQIC_Stone none{-1, kNoPos, -1};
  if (add_stones.isEmpty()) return none;
  const KQIC_Stone r = add_stones.takeLast();
  if (!is_ICPosValid(r.c_pos)) return none;
  cell(r.c_pos).c_type = 0;
  cell(r.c_pos).c_col = 0;
  if (r.c_type == KQIC_KING && (r.c_col == KQIC_WHITE || r.c_col == KQIC_BLACK)) {
    (r.c_col == KQIC_WHITE ? Have_King_W : Have_King_B) = false;
    kingPos(r.c_col) = kNoPos;
  }
  return r;
}

bool TKQICBoard::can_AddKing(bool iswhite) const {
  return iswhite ? (!Have_King_W && !is_ICPosValid(WHITEJIANG_POS))
                 : (!Have_King_B && !is_ICPosValid(BKJIANG_POS));
}

int TKQICBoard::is_ValidAddStones() const { return Have_King_W && Have_King_B ? 1 : -2; }

void TKQICBoard::ini_BoardByAddStones(const QList<KQIC_Stone>* stlist) {
  clear_Board();
  PgnStr_Fen.clear();
  PgnStr_Fen_KCMV.clear();
  if (!stlist || stlist->isEmpty()) return;
  for (const KQIC_Stone& st : *stlist) {
    if (!is_ICPosValid(st.c_pos)) continue;
    cell(st.c_pos) = st;
    if (st.c_type == KQIC_KING && (st.c_col == KQIC_WHITE || st.c_col == KQIC_BLACK)) {
      (st.c_col == KQIC_WHITE ? Have_King_W : Have_King_B) = true;
      kingPos(st.c_col) = st.c_pos;
    }
  }
  Lst_MvCt.fill(0);

  for (int y = 0; y < 8; ++y) {
    if (y > 0) PgnStr_Fen += QLatin1Char('/');
    int run = 0;
    for (int x = 0; x < 8; ++x) {
      const KQIC_Stone& c = cell(QPoint(x, y));
      const QString letter = (c.c_col == KQIC_WHITE || c.c_col == KQIC_BLACK)
                                 ? KQIC_PGNMOV::trs_ZRIcStToPgn_Fen(c)
                                 : QString();
      if (letter.isEmpty()) {
        ++run;
        continue;
      }
      if (run) PgnStr_Fen += QString::number(run);
      run = 0;
      PgnStr_Fen += letter;
    }
    if (run) PgnStr_Fen += QString::number(run);
  }
  auto holds = [&](int x, int y, int type, int col) {
    const KQIC_Stone& c = cell(QPoint(x, y));
    return c.c_type == type && c.c_col == col;
  };
  if (holds(4, 7, KQIC_KING, KQIC_WHITE)) {
    if (holds(7, 7, KQIC_ROOK, KQIC_WHITE)) PgnStr_Fen_KCMV += QLatin1Char('K');
    if (holds(0, 7, KQIC_ROOK, KQIC_WHITE)) PgnStr_Fen_KCMV += QLatin1Char('Q');
  }
  if (holds(4, 0, KQIC_KING, KQIC_BLACK)) {
    if (holds(7, 0, KQIC_ROOK, KQIC_BLACK)) PgnStr_Fen_KCMV += QLatin1Char('k');
    if (holds(0, 0, KQIC_ROOK, KQIC_BLACK)) PgnStr_Fen_KCMV += QLatin1Char('q');
  }
}
