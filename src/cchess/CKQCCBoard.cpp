#include "cchess/CKQCCBoard.h"

#include <cstdlib>

namespace {

// Red or black: the colours whose kings the board follows.
bool is_Side(qint32 col)
{
    return col == KQCC_COL_RED || col == KQCC_COL_BLACK;
}

qint32 other_Col(qint32 col)
{
    return col == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
}

bool in_Palace(const QPoint& p, qint32 col)
{
    if (p.x() < 3 || p.x() > 5)
        return false;
    return col == KQCC_COL_BLACK ? (p.y() >= 0 && p.y() <= 2) : (p.y() >= 7 && p.y() <= 9);
}

// Copies the piece data (type, colour, id) into a point record, keeping its position.
void put_Data(CSCCStone& dst, const CSCCStone& src)
{
    dst.c_type = src.c_type;
    dst.c_col = src.c_col;
    dst.c_id = src.c_id;
}

int sgn(int v)
{
    return (v > 0) - (v < 0);
}

// The opening position: file, rank, type and id of the red pieces; black stands on the
// point turned by 180 degrees with the id plus 100.
struct OpeningPiece
{
    int x, y, type, id;
};
constexpr OpeningPiece kRedOpening[] = {
    {0, 9, KQCC_CHE, 108},   {1, 9, KQCC_MA, 106},   {2, 9, KQCC_XIANG, 104}, {3, 9, KQCC_SHI, 102},
    {4, 9, KQCC_JIANG, 101}, {5, 9, KQCC_SHI, 103},  {6, 9, KQCC_XIANG, 105}, {7, 9, KQCC_MA, 107},
    {8, 9, KQCC_CHE, 109},   {1, 7, KQCC_PAO, 110},  {7, 7, KQCC_PAO, 111},   {0, 6, KQCC_BING, 112},
    {2, 6, KQCC_BING, 113},  {4, 6, KQCC_BING, 114}, {6, 6, KQCC_BING, 115},  {8, 6, KQCC_BING, 116},
};

} // namespace

TKQCCBoard::TKQCCBoard()
{
    for (int x = 0; x < KQCC_FILES; ++x)
        for (int y = 0; y < KQCC_RANKS; ++y)
            the_borad[x * KQCC_RANKS + y].c_pos = QPoint(x, y);
    clear_Board();
}

void TKQCCBoard::clear_Board()
{
    free_CCStoneList(&add_stones);
    for (auto& st : the_borad)
        st.ini_StData();
    play_history.clear_allcont();
    m_lastChkBefore.clear();
    BKJIANG_POS = KQCC_NOPOS();
    REDJIANG_POS = KQCC_NOPOS();
    Have_King_R = false;
    Have_King_B = false;
    LastStp_ChkOrEt = 0;
}

void TKQCCBoard::ini_StoneToBoard()
{
    clear_Board();
    for (const auto& p : kRedOpening) {
        put_Data(at(QPoint(p.x, p.y)), CSCCStone(p.type, QPoint(p.x, p.y), KQCC_COL_RED, p.id));
        const QPoint b = get_CCFlipPos(p.x, p.y);
        put_Data(at(b), CSCCStone(p.type, b, KQCC_COL_BLACK, p.id + 100));
    }
    REDJIANG_POS = QPoint(4, 9);
    BKJIANG_POS = QPoint(4, 0);
    Have_King_R = true;
    Have_King_B = true;
}

void TKQCCBoard::ini_BoardByAddStones(const TKQCCStoneList* stlist)
{
    clear_Board();
    if (!stlist)
        return;
    for (const auto& st : *stlist) {
        if (!KQCC_OnBoard(st.c_pos))
            continue;
        put_Data(at(st.c_pos), st);
        if (st.c_type == KQCC_JIANG && st.c_col == KQCC_COL_BLACK) {
            BKJIANG_POS = st.c_pos;
            Have_King_B = true;
        } else if (st.c_type == KQCC_JIANG && st.c_col == KQCC_COL_RED) {
            REDJIANG_POS = st.c_pos;
            Have_King_R = true;
        }
    }
}

bool TKQCCBoard::is_ValidAddJiang(const CSCCStone& st, const QPoint& pos) const
{
    if (!in_Palace(pos, st.c_col))
        return false;
    if (st.c_col == KQCC_COL_BLACK)
        return !Have_King_B && BKJIANG_POS == KQCC_NOPOS();
    return !Have_King_R && REDJIANG_POS == KQCC_NOPOS();
}

bool TKQCCBoard::is_ValidAddShi(const CSCCStone& st, const QPoint& pos) const
{
    const int top = st.c_col == KQCC_COL_BLACK ? 0 : 7;
    const QPoint ok[] = {{3, top}, {5, top}, {4, top + 1}, {3, top + 2}, {5, top + 2}};
    for (const auto& p : ok)
        if (p == pos)
            return true;
    return false;
}

bool TKQCCBoard::is_ValidAddXiang(const CSCCStone& st, const QPoint& pos) const
{
    if (pos.x() % 2 != 0)
        return false;
    if (st.c_col == KQCC_COL_BLACK)
        return pos.y() == 0 || pos.y() == 2 || pos.y() == 4;
    return pos.y() == 5 || pos.y() == 7 || pos.y() == 9;
}

bool TKQCCBoard::is_ValidAddBing(const CSCCStone& st, const QPoint& pos) const
{
    const bool black = st.c_col == KQCC_COL_BLACK;
    // Ranks seen from the pawn's own side: 0..2 home (never), 3..4 before the river,
    // 5..9 across it.
    const int r = black ? pos.y() : 9 - pos.y();
    if (r >= 5)
        return true;
    if (r <= 2 || pos.x() % 2 != 0)
        return false;
    const int otherRank = r == 3 ? 4 : 3;
    const QPoint other(pos.x(), black ? otherRank : 9 - otherRank);
    const CSCCStone& o = at(other);
    return !(o.c_type == KQCC_BING && o.c_col == st.c_col);
}

bool TKQCCBoard::add_OneStoneInBD(const CSCCStone* st, const QPoint& pos)
{
    if (!st || !KQCC_OnBoard(pos) || st->c_type <= 0 || st->c_type > KQCC_BING)
        return false;
    if (st->c_col != KQCC_COL_RED && st->c_col != KQCC_COL_BLACK)
        return false;
    if (at(pos).is_Occupied())
        return false;
    bool ok = true;
    switch (st->c_type) {
    case KQCC_JIANG:
        ok = is_ValidAddJiang(*st, pos);
        break;
    case KQCC_SHI:
        ok = is_ValidAddShi(*st, pos);
        break;
    case KQCC_XIANG:
        ok = is_ValidAddXiang(*st, pos);
        break;
    case KQCC_BING:
        ok = is_ValidAddBing(*st, pos);
        break;
    default:
        break;
    }
    if (!ok)
        return false;
    put_Data(at(pos), *st);
    CSCCStone copy(st);
    copy.c_pos = pos;
    add_stones.append(copy);
    if (st->c_type == KQCC_JIANG) {
        if (st->c_col == KQCC_COL_BLACK) {
            BKJIANG_POS = pos;
            Have_King_B = true;
        } else {
            REDJIANG_POS = pos;
            Have_King_R = true;
        }
    }
    return true;
}

CSCCStone TKQCCBoard::del_LastAddOneStone()
{
    const CSCCStone none(-1, KQCC_NOPOS(), -1, 0);
    if (add_stones.isEmpty())
        return none;
    const CSCCStone last = add_stones.takeLast();
    if (!KQCC_OnBoard(last.c_pos))
        return none;
    at(last.c_pos).ini_StData();
    if (last.c_type == KQCC_JIANG) {
        if (last.c_col == KQCC_COL_BLACK) {
            Have_King_B = false;
            BKJIANG_POS = KQCC_NOPOS();
        } else {
            Have_King_R = false;
            REDJIANG_POS = KQCC_NOPOS();
        }
    }
    return last;
}

qint32 TKQCCBoard::is_ValidAddStones() const
{
    if (!Have_King_R || !Have_King_B)
        return -2;
    if (is_MianJiang())
        return -1;
    return 1;
}

QList<CSCCStone*> TKQCCBoard::get_NowBoardStones()
{
    QList<CSCCStone*> res;
    for (int x = 0; x < KQCC_FILES; ++x)
        for (int y = 0; y < KQCC_RANKS; ++y) {
            CSCCStone& st = the_borad[x * KQCC_RANKS + y];
            if ((st.c_col == KQCC_COL_RED || st.c_col == KQCC_COL_BLACK) && st.c_type > 0) {
                st.c_pos = QPoint(x, y);
                res.append(&st);
            }
        }
    return res;
}

void TKQCCBoard::get_OneColAllStone(qint32 stcol, QList<QPoint>* dstlist) const
{
    if (!dstlist)
        return;
    dstlist->clear();
    if (stcol != KQCC_COL_RED && stcol != KQCC_COL_BLACK)
        return;
    for (int x = 0; x < KQCC_FILES; ++x)
        for (int y = 0; y < KQCC_RANKS; ++y) {
            const CSCCStone& st = the_borad[x * KQCC_RANKS + y];
            if (st.c_col == stcol && st.c_type >= KQCC_JIANG && st.c_type <= KQCC_BING)
                dstlist->append(QPoint(x, y));
        }
}

// ---- geometry -------------------------------------------------------------------

int TKQCCBoard::count_Between(const QPoint& s, const QPoint& d) const
{
    const int dx = sgn(d.x() - s.x());
    const int dy = sgn(d.y() - s.y());
    int n = 0;
    for (QPoint p(s.x() + dx, s.y() + dy); p != d; p += QPoint(dx, dy))
        if (at(p).is_Occupied())
            ++n;
    return n;
}

bool TKQCCBoard::geo_Jiang(const QPoint& s, const QPoint& d, qint32 col) const
{
    return std::abs(d.x() - s.x()) + std::abs(d.y() - s.y()) == 1 && in_Palace(d, col);
}

bool TKQCCBoard::geo_Shi(const QPoint& s, const QPoint& d, qint32 col) const
{
    return std::abs(d.x() - s.x()) == 1 && std::abs(d.y() - s.y()) == 1 && in_Palace(d, col);
}

bool TKQCCBoard::geo_Xiang(const QPoint& s, const QPoint& d, qint32 col) const
{
    if (std::abs(d.x() - s.x()) != 2 || std::abs(d.y() - s.y()) != 2)
        return false;
    if (at((s + d) / 2).is_Occupied())
        return false;
    return col == KQCC_COL_BLACK ? d.y() < 5 : d.y() > 4;
}

bool TKQCCBoard::geo_Ma(const QPoint& s, const QPoint& d) const
{
    const int ax = std::abs(d.x() - s.x());
    const int ay = std::abs(d.y() - s.y());
    if (ax == 2 && ay == 1)
        return !at(QPoint(s.x() + sgn(d.x() - s.x()), s.y())).is_Occupied();
    if (ax == 1 && ay == 2)
        return !at(QPoint(s.x(), s.y() + sgn(d.y() - s.y()))).is_Occupied();
    return false;
}

bool TKQCCBoard::geo_Che(const QPoint& s, const QPoint& d) const
{
    if (s.x() != d.x() && s.y() != d.y())
        return false;
    return count_Between(s, d) == 0;
}

bool TKQCCBoard::geo_Pao(const QPoint& s, const QPoint& d) const
{
    if (s.x() != d.x() && s.y() != d.y())
        return false;
    const int n = count_Between(s, d);
    if (n == 0)
        return !at(d).is_Occupied();
    if (n == 1)
        return at(d).is_Occupied();
    return false;
}

bool TKQCCBoard::geo_Bing(const QPoint& s, const QPoint& d, qint32 col) const
{
    const int fwd = col == KQCC_COL_BLACK ? 1 : -1;
    const int dx = d.x() - s.x();
    const int dy = d.y() - s.y();
    if (dx == 0 && dy == fwd)
        return true;
    const bool crossed = col == KQCC_COL_BLACK ? s.y() >= 5 : s.y() <= 4;
    return crossed && dy == 0 && std::abs(dx) == 1;
}

// ---- move rules -----------------------------------------------------------------

qint32 TKQCCBoard::do_RuleEnd(const QPoint& s, const QPoint& d, qint32 type, bool isdo, bool attacker)
{
    CSCCStone& src = at(s);
    CSCCStone& dst = at(d);
    const qint32 col = src.c_col;
    if (attacker && dst.c_type == KQCC_JIANG && dst.c_col == other_Col(col))
        return KQCC_MV_KINGTAKEN;
    const bool captured = dst.c_col > 0 && dst.c_type > 0;
    if (isdo) {
        put_Data(dst, src);
        src.ini_StData();
        if (type == KQCC_JIANG && is_Side(col)) {
            if (col == KQCC_COL_BLACK)
                BKJIANG_POS = d;
            else
                REDJIANG_POS = d;
        }
        if (attacker) {
            const QPoint k = col == KQCC_COL_BLACK ? REDJIANG_POS : BKJIANG_POS;
            if (KQCC_OnBoard(k) && chk_StoneAttack(d, k) == KQCC_MV_KINGTAKEN)
                return KQCC_MV_CHECK;
        }
    }
    return captured ? KQCC_MV_CAPTURE : KQCC_MV_MOVE;
}

bool TKQCCBoard::chk_Common(const QPoint& s, const QPoint& d, qint32 type) const
{
    if (!KQCC_OnBoard(s) || !KQCC_OnBoard(d) || s == d)
        return false;
    const CSCCStone& src = at(s);
    return src.c_col > 0 && src.c_col != at(d).c_col && src.c_type == type;
}

qint32 TKQCCBoard::chk_JiangMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_JIANG) || !geo_Jiang(s, d, at(s).c_col))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_JIANG, isdo, false);
}

qint32 TKQCCBoard::chk_ShiMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_SHI) || !geo_Shi(s, d, at(s).c_col))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_SHI, isdo, false);
}

qint32 TKQCCBoard::chk_XiangMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_XIANG) || !geo_Xiang(s, d, at(s).c_col))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_XIANG, isdo, false);
}

qint32 TKQCCBoard::chk_MaMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_MA) || !geo_Ma(s, d))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_MA, isdo, true);
}

qint32 TKQCCBoard::chk_CheMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_CHE) || !geo_Che(s, d))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_CHE, isdo, true);
}

qint32 TKQCCBoard::chk_PaoMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_PAO) || !geo_Pao(s, d))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_PAO, isdo, true);
}

qint32 TKQCCBoard::chk_BingMove(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!chk_Common(s, d, KQCC_BING) || !geo_Bing(s, d, at(s).c_col))
        return KQCC_MV_ILLEGAL;
    return do_RuleEnd(s, d, KQCC_BING, isdo, true);
}

qint32 TKQCCBoard::chk_ByType(const QPoint& s, const QPoint& d, bool isdo)
{
    if (!KQCC_OnBoard(s))
        return KQCC_MV_ILLEGAL;
    switch (at(s).c_type) {
    case KQCC_JIANG:
        return chk_JiangMove(s, d, isdo);
    case KQCC_SHI:
        return chk_ShiMove(s, d, isdo);
    case KQCC_XIANG:
        return chk_XiangMove(s, d, isdo);
    case KQCC_MA:
        return chk_MaMove(s, d, isdo);
    case KQCC_CHE:
        return chk_CheMove(s, d, isdo);
    case KQCC_PAO:
        return chk_PaoMove(s, d, isdo);
    case KQCC_BING:
        return chk_BingMove(s, d, isdo);
    default:
        return KQCC_MV_ILLEGAL;
    }
}

qint32 TKQCCBoard::chk_StoneAttack(const QPoint& s, const QPoint& d) const
{
    if (!KQCC_OnBoard(s) || !at(s).is_Occupied() || at(s).c_type == KQCC_JIANG)
        return KQCC_MV_ILLEGAL;
    // Test mode changes nothing on the board.
    return const_cast<TKQCCBoard*>(this)->chk_ByType(s, d, false);
}

bool TKQCCBoard::is_WillLose(qint32 jgcol) const
{
    if (jgcol != KQCC_COL_RED && jgcol != KQCC_COL_BLACK)
        return false;
    const QPoint k = jgcol == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS;
    if (k.x() < 3 || k.x() > 5 || !KQCC_OnBoard(k))
        return false;
    const qint32 opp = other_Col(jgcol);
    for (int i = 0; i < KQCC_POINTS; ++i) {
        const CSCCStone& st = the_borad[i];
        if (st.c_col != opp)
            continue;
        if (st.c_type != KQCC_BING && st.c_type != KQCC_PAO && st.c_type != KQCC_MA && st.c_type != KQCC_CHE)
            continue;
        if (chk_StoneAttack(QPoint(i / KQCC_RANKS, i % KQCC_RANKS), k) == KQCC_MV_KINGTAKEN)
            return true;
    }
    return false;
}

bool TKQCCBoard::is_MianJiang() const
{
    const QPoint r = REDJIANG_POS;
    const QPoint b = BKJIANG_POS;
    if (!(r.x() > 2 && r.y() > 6 && b.x() > 2 && b.y() >= 0))
        return false;
    if (!KQCC_OnBoard(r) || !KQCC_OnBoard(b) || r.x() != b.x() || b.y() >= r.y())
        return false;
    return count_Between(b, r) == 0;
}

QList<QPoint> TKQCCBoard::get_StoneMvPts(const QPoint& pos)
{
    QList<QPoint> res;
    if (!KQCC_OnBoard(pos) || !at(pos).is_Occupied())
        return res;
    const CSCCStone mover = at(pos);
    QPoint cands[20];
    int n = 0;
    switch (mover.c_type) {
    case KQCC_JIANG:
    case KQCC_BING:
        for (const QPoint o : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            cands[n++] = pos + o;
        break;
    case KQCC_SHI:
        for (const QPoint o : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
            cands[n++] = pos + o;
        break;
    case KQCC_XIANG:
        for (const QPoint o : {QPoint(2, 2), QPoint(-2, 2), QPoint(2, -2), QPoint(-2, -2)})
            cands[n++] = pos + o;
        break;
    case KQCC_MA:
        for (const QPoint o : {QPoint(2, 1), QPoint(2, -1), QPoint(-2, 1), QPoint(-2, -1), QPoint(1, 2), QPoint(1, -2),
                               QPoint(-1, 2), QPoint(-1, -2)})
            cands[n++] = pos + o;
        break;
    case KQCC_CHE:
    case KQCC_PAO:
        for (int x = 0; x < KQCC_FILES; ++x)
            if (x != pos.x())
                cands[n++] = QPoint(x, pos.y());
        for (int y = 0; y < KQCC_RANKS; ++y)
            if (y != pos.y())
                cands[n++] = QPoint(pos.x(), y);
        break;
    default:
        return res;
    }
    for (int i = 0; i < n; ++i) {
        const QPoint d = cands[i];
        if (chk_ByType(pos, d, false) == KQCC_MV_ILLEGAL)
            continue;
        // Trial: make the move, test both kings, undo it.
        CSCCStone& src = at(pos);
        CSCCStone& dst = at(d);
        const CSCCStone saved = dst;
        const QPoint savedK = mover.c_col == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS;
        put_Data(dst, mover);
        src.ini_StData();
        if (mover.c_type == KQCC_JIANG && is_Side(mover.c_col))
            (mover.c_col == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS) = d;
        const bool legal = !is_WillLose(mover.c_col) && !is_MianJiang();
        put_Data(src, mover);
        put_Data(dst, saved);
        if (mover.c_type == KQCC_JIANG && is_Side(mover.c_col))
            (mover.c_col == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS) = savedK;
        if (legal)
            res.append(d);
    }
    return res;
}

bool TKQCCBoard::has_AnyLegalMove(qint32 col)
{
    QList<QPoint> pts;
    get_OneColAllStone(col, &pts);
    for (const QPoint& p : pts)
        if (!get_StoneMvPts(p).isEmpty())
            return true;
    return false;
}

QList<qint32> TKQCCBoard::get_AttackStIds(const QPoint& dst, qint32 oppcol) const
{
    QList<qint32> ids;
    QList<QPoint> pts;
    get_OneColAllStone(oppcol, &pts);
    for (const QPoint& p : pts) {
        const CSCCStone& st = at(p);
        if (st.c_type == KQCC_JIANG)
            continue;
        if (chk_StoneAttack(dst, p) != KQCC_MV_ILLEGAL && is_CCStoneId(st.c_id))
            ids.append(st.c_id);
    }
    return ids;
}

// ---- playing and taking back ------------------------------------------------------

qint32 TKQCCBoard::go_Stone(const QPoint& scpos, const QPoint& dstpos)
{
    if (!Have_King_R || !Have_King_B)
        return KQCC_MV_ILLEGAL;
    if (!KQCC_OnBoard(scpos) || !KQCC_OnBoard(dstpos))
        return KQCC_MV_ILLEGAL;
    if (at(scpos).c_col == 0 || at(scpos).c_type == 0)
        return KQCC_MV_ILLEGAL;

    const CSCCStone moverRec = at(scpos);
    const CSCCStone destRec = at(dstpos);
    const qint32 col = moverRec.c_col;
    const qint32 opp = col == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
    const QPoint savedKing = col == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS;
    const qint32 lastBefore = LastStp_ChkOrEt;

    const qint32 r = chk_ByType(scpos, dstpos, true);
    if (r == KQCC_MV_ILLEGAL)
        return KQCC_MV_ILLEGAL;

    if (r == KQCC_MV_KINGTAKEN) {
        put_Data(at(dstpos), moverRec);
        at(scpos).ini_StData();
        CSCCMovPs mv(scpos, dstpos);
        mv.eat_st = destRec.c_id;
        play_history.stone_movs.append(mv);
        play_history.dead_rec.append(destRec);
        m_lastChkBefore.push_back(lastBefore);
        LastStp_ChkOrEt = play_history.stone_movs.size();
        if (destRec.c_col == KQCC_COL_BLACK)
            Have_King_B = false;
        else
            Have_King_R = false;
        return KQCC_MV_KINGTAKEN;
    }

    if (is_MianJiang() || is_WillLose(col)) {
        put_Data(at(scpos), moverRec);
        put_Data(at(dstpos), destRec);
        if (moverRec.c_type == KQCC_JIANG && is_Side(col))
            (col == KQCC_COL_BLACK ? BKJIANG_POS : REDJIANG_POS) = savedKing;
        return KQCC_MV_ILLEGAL;
    }

    const bool oppCanMove = has_AnyLegalMove(opp);
    CSCCMovPs mv(scpos, dstpos);
    if (!oppCanMove) {
        play_history.stone_movs.append(mv);
        play_history.dead_rec.append(destRec);
        m_lastChkBefore.push_back(lastBefore);
        LastStp_ChkOrEt = play_history.stone_movs.size();
        return KQCC_MV_NOMOVE;
    }
    mv.atk_st = get_AttackStIds(dstpos, opp);
    mv.is_chk = r == KQCC_MV_CHECK || is_WillLose(opp);
    mv.eat_st = destRec.is_RealStone() ? destRec.c_id : 0;
    play_history.stone_movs.append(mv);
    play_history.dead_rec.append(destRec);
    m_lastChkBefore.push_back(lastBefore);
    if (mv.is_chk || is_CCStoneId(mv.eat_st))
        LastStp_ChkOrEt = play_history.stone_movs.size();
    qint32 res = mv.is_chk ? KQCC_MV_CHECK : r;

    CSCCMovPs& last = play_history.stone_movs.last();
    const qint32 code = get_MvRuleInfo(last.mv_rule_pmt, last.mv_rule_rst);
    last.mv_rule_sysjdg = code;
    if (code >= 2000)
        res = KQCC_MV_RULELOSS;
    else if (code >= 1000)
        res = KQCC_MV_RULEDRAW;
    return res;
}

qint32 TKQCCBoard::recompute_LastChkOrEt() const
{
    // The history after the take-back: the latest move that gave check or captured a
    // piece with an id.
    for (qsizetype i = play_history.stone_movs.size(); i > 0; --i) {
        const CSCCMovPs& m = play_history.stone_movs[i - 1];
        if (m.is_chk || is_CCStoneId(m.eat_st))
            return qint32(i);
    }
    return 0;
}

bool TKQCCBoard::go_OneBackSt(QPoint& dstpos, QPoint& srspos, std::unique_ptr<CSCCStone>& dstst,
                              std::unique_ptr<CSCCStone>& srcst, std::unique_ptr<CSCCMovPs>& lstmv)
{
    auto& movs = play_history.stone_movs;
    auto& dead = play_history.dead_rec;
    if (movs.isEmpty() || dead.isEmpty() || movs.size() != dead.size())
        return false;
    const CSCCMovPs m = movs.takeLast();
    const CSCCStone d = dead.takeLast();
    if (!KQCC_OnBoard(m.src_pos) || !KQCC_OnBoard(m.dst_pos)) {
        // A history changed from outside; put it back untouched.
        movs.append(m);
        dead.append(d);
        return false;
    }
    const CSCCStone moved = at(m.dst_pos);
    if (dstst)
        dstst->set_StData(&d);
    else
        dstst = std::make_unique<CSCCStone>(&d);
    if (srcst)
        srcst->set_StData(&moved);
    else
        srcst = std::make_unique<CSCCStone>(&moved);
    dstpos = m.dst_pos;
    srspos = m.src_pos;

    put_Data(at(m.dst_pos), d);
    put_Data(at(m.src_pos), moved);
    if (moved.c_type == KQCC_JIANG && is_Side(moved.c_col)) {
        if (moved.c_col == KQCC_COL_BLACK)
            BKJIANG_POS = m.src_pos;
        else
            REDJIANG_POS = m.src_pos;
    }
    if (!movs.isEmpty()) {
        if (lstmv)
            lstmv->set_MvData(&movs.last());
        else
            lstmv = std::make_unique<CSCCMovPs>(&movs.last());
    }
    if (d.c_type == KQCC_JIANG) {
        if (d.c_col == KQCC_COL_BLACK)
            Have_King_B = true;
        else
            Have_King_R = true;
    }
    // The sixty-ply count goes back to what it was before the move.
    if (m_lastChkBefore.size() == size_t(movs.size()) + 1) {
        LastStp_ChkOrEt = m_lastChkBefore.back();
        m_lastChkBefore.pop_back();
    } else {
        m_lastChkBefore.clear();
        LastStp_ChkOrEt = recompute_LastChkOrEt();
    }
    return true;
}

bool TKQCCBoard::go_OneBackSt()
{
    QPoint d, s;
    std::unique_ptr<CSCCStone> a, b;
    std::unique_ptr<CSCCMovPs> m;
    return go_OneBackSt(d, s, a, b, m);
}
