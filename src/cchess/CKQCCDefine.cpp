/*
 * Copies, resets and tests the piece and move records and offers small helpers for lists, board
 * points and ids. Pointer arguments may be null.
 */
#include "cchess/CKQCCDefine.h"

CSCCStone::CSCCStone(const CSCCStone* sctobj)
{
    set_StData(sctobj);
}

void CSCCStone::ini_StData()
{
    // c_pos is left alone, so an emptied board point keeps its position.
    c_type = KQCC_NONE;
    c_col = KQCC_COL_NONE;
    c_id = 0;
}

void CSCCStone::set_StData(const CSCCStone* sctobj)
{
    if (!sctobj)
        return;
    c_type = sctobj->c_type;
    c_pos = sctobj->c_pos;
    c_col = sctobj->c_col;
    c_id = sctobj->c_id;
}

bool CSCCStone::is_RealStone() const
{
    return c_type >= 1 && c_col >= 1 && c_id >= 1;
}

CSCCMovPs::CSCCMovPs(const CSCCMovPs* smvobj)
{
    if (smvobj)
        *this = *smvobj;
}

void CSCCMovPs::set_MvData(const CSCCMovPs* smvobj)
{
    // The ids are emptied before the source is read, so `smvobj` must be a different object or its
    // ids are lost.
    atk_st.clear();
    if (!smvobj)
        return;
    src_pos = smvobj->src_pos;
    dst_pos = smvobj->dst_pos;
    is_chk = smvobj->is_chk;
    eat_st = smvobj->eat_st;
    stp_note = smvobj->stp_note;
    atk_st = smvobj->atk_st;
}

void CSCCMovPs::set_AttkStIds(const QList<qint32>* betkids)
{
    if (betkids)
        atk_st = *betkids;
}

void free_CCStoneList(TKQCCStoneList* lst)
{
    if (lst)
        lst->clear();
}

void free_CCMovPsList(TKQCCMovPsList* lst)
{
    if (lst)
        lst->clear();
}

QPoint get_CCFlipPos(const QPoint& pt)
{
    // (0, 0) becomes (8, 9); flipping twice gives the first point back.
    return QPoint(KQCC_FILES - 1 - pt.x(), KQCC_RANKS - 1 - pt.y());
}

QPoint get_CCFlipPos(qint32 x, qint32 y)
{
    return get_CCFlipPos(QPoint(x, y));
}

bool is_CCStoneId(qint32 id)
{
    return id >= 101 && id <= 216;
}
