// The rule judge of the Chinese-chess board: repetition, perpetual check and chase,
// and the sixty-ply rule.
#include "cchess/CKQCCBoard.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QRegularExpression>

namespace {

using MvRefs = TKQCCBoard::MvRefs;

// A null entry counts as a move without check, so only real checking moves can build up a
// perpetual check. The index must lie inside the list; the callers test the size first.
bool gave_Chk(const MvRefs& l, int i)
{
    return l[i] && l[i]->is_chk;
}

// Every pair (l[i], l[k]) with i < k attacks a common piece.
bool attack_Pairs(const MvRefs& l, int k)
{
    // Only pairs that end at k are tested. To cover the first n entries a caller needs k = 1 up to
    // n - 1: four entries take 1 + 2 + 3 = 6 pair tests, and adding a fifth costs 4 more.
    for (int i = 0; i < k; ++i)
        if (!TKQCCBoard::is_AttackSmStone(l[i], l[k]))
            return false;
    return true;
}

// The dictionary text of each verdict code.
using LangText = const QString TKQGOLangDic::*;
LangText rule_Key(qint32 code)
{
    switch (code) {
    case KQCC_RULE_DRAW_REPEAT:
        return &TKQGOLangDic::CGR_DPLP_E;
    case KQCC_RULE_DRAW_SIXTY:
        return &TKQGOLangDic::CGR_ALRD_E;
    case KQCC_RULE_DRAW_BOTHCHECK:
        return &TKQGOLangDic::CGR_DPGT_E;
    case KQCC_RULE_DRAW_BOTHCHASE:
        return &TKQGOLangDic::CGR_DPAK_E;
    case KQCC_RULE_LOSS_CHECKLOOP:
        return &TKQGOLangDic::CGR_LPGT_F;
    case KQCC_RULE_LOSS_CHECK:
        return &TKQGOLangDic::CGR_LHGT_F;
    case KQCC_RULE_LOSS_CHASE:
        return &TKQGOLangDic::CGR_LAST_F;
    // KQCC_RULE_NONE and unlisted codes end here; get_CCRuleRstStr tests for the null before it
    // applies the member pointer.
    default:
        return nullptr;
    }
}

} // namespace

QString get_CCRuleRstStr(qint32 code)
{
    const LangText key = rule_Key(code);
    if (code < 1000 || !key)
        return QString();
    QString s = KQLang().*key;
    // The placeholder gets 30, not 60, because the text counts the moves of each side while the
    // rule itself counts single plies.
    if (code == KQCC_RULE_DRAW_SIXTY)
        s.replace(QStringLiteral("%1%"), QString::number(KQCC_RULE_SIXTYMOVES), Qt::CaseInsensitive);
    return s;
}

QString get_CCRulePmtStr(qint32 code)
{
    // A code without a verdict text has no warning text either, so an empty result means there is
    // nothing to warn about.
    const QString rst = get_CCRuleRstStr(code);
    if (rst.isEmpty())
        return QString();
    const TKQGOLangDic& l = KQLang();
    // The number range picks the heading: draw codes lie below 2000 and loss codes from 2000 on,
    // so 1004 takes CGR_NOTE_E and 2001 takes CGR_NOTE_F. A new verdict code must keep to these
    // ranges.
    const QString& head = code < 2000 ? l.CGR_NOTE_E : l.CGR_NOTE_F;
    return head + QLatin1String(" ( ") + l.CGR_NOTE_CAP + QLatin1String(" : ") + rst + QLatin1String(" )");
}

// Off-board points equal nothing, not even each other: two (-1, -1) points give false, so empty
// moves can't pass as a repetition.
bool TKQCCBoard::is_PtEqual(const QPoint& a, const QPoint& b)
{
    return KQCC_OnBoard(a) && KQCC_OnBoard(b) && a == b;
}

// Only the two points count. Check, capture, note and attacked ids may differ between moves that
// are equal here.
bool TKQCCBoard::is_MvEqual(const CSCCMovPs* a, const CSCCMovPs* b)
{
    return a && b && is_PtEqual(a->src_pos, b->src_pos) && is_PtEqual(a->dst_pos, b->dst_pos);
}

// The list holds the moves of one side, newest first. Entries 0 and 2 match when a piece goes,
// returns and goes again: (0,9) to (0,8), back, then (0,9) to (0,8) once more.
bool TKQCCBoard::is_Loop_3(const MvRefs* l)
{
    return l && l->size() >= 3 && is_MvEqual((*l)[0], (*l)[2]);
}

// `isjdgtd` says the caller has already found is_Loop_3 true, so only the pair 1 and 3 is left to
// compare. Passing true without that test accepts a list whose entries 0 and 2 differ.
bool TKQCCBoard::is_Loop_4(const MvRefs* l, bool isjdgtd)
{
    if (!l || l->size() < 4)
        return false;
    if (!isjdgtd && !is_Loop_3(l))
        return false;
    return is_MvEqual((*l)[1], (*l)[3]);
}

bool TKQCCBoard::is_Loop_5(const MvRefs* l, bool isjdgtd)
{
    if (!l || l->size() < 5)
        return false;
    if (!isjdgtd && !is_Loop_4(l, true))
        return false;
    // Entry 4 is compared with entry 0 directly; with the shorter loops already established,
    // entries 0, 2 and 4 are then one move, and 1 and 3 another.
    return is_MvEqual((*l)[0], (*l)[4]);
}

bool TKQCCBoard::is_SingleStepChk_3(const MvRefs* l)
{
    return l && l->size() >= 3 && gave_Chk(*l, 0) && gave_Chk(*l, 1) && gave_Chk(*l, 2);
}

// `ischk3` stands for a passed three-move test, which leaves only the fourth move to look at. The
// size is tested in either case, because entry 3 is read without a further guard.
bool TKQCCBoard::is_SingleStepChk_4(const MvRefs* l, bool ischk3)
{
    if (!l || l->size() < 4)
        return false;
    if (!ischk3 && !is_SingleStepChk_3(l))
        return false;
    return gave_Chk(*l, 3);
}

bool TKQCCBoard::is_SingleStepChk_5(const MvRefs* l, bool ischk4)
{
    if (!l || l->size() < 5)
        return false;
    if (!ischk4 && !is_SingleStepChk_4(l, true))
        return false;
    return gave_Chk(*l, 4);
}

// Pieces are matched by id, so a target that has moved between the two moves is still the same
// piece. Ids outside 101..216 are skipped, and a move that attacks nothing shares nothing.
bool TKQCCBoard::is_AttackSmStone(const CSCCMovPs* m1, const CSCCMovPs* m2)
{
    if (!m1 || !m2)
        return false;
    for (qint32 id : m1->atk_st)
        if (is_CCStoneId(id) && m2->atk_st.contains(id))
            return true;
    return false;
}

bool TKQCCBoard::is_AttackSmStone_3(const MvRefs* l)
{
    // k = 1 and k = 2 cover the three pairs of the first three moves. Each pair may share a
    // different piece: the lists {101, 102}, {102, 103} and {101, 103} pass.
    return l && l->size() >= 3 && attack_Pairs(*l, 1) && attack_Pairs(*l, 2);
}

bool TKQCCBoard::is_AttackSmStone_4(const MvRefs* l, bool ischk3)
{
    if (!l || l->size() < 4)
        return false;
    if (!ischk3 && !is_AttackSmStone_3(l))
        return false;
    return attack_Pairs(*l, 3);
}

bool TKQCCBoard::is_AttackSmStone_5(const MvRefs* l, bool ischk4)
{
    if (!l || l->size() < 5)
        return false;
    if (!ischk4 && !is_AttackSmStone_4(l, true))
        return false;
    return attack_Pairs(*l, 4);
}

bool TKQCCBoard::is_LoopThird(const MvRefs* l1, const MvRefs* l2)
{
    return is_Loop_3(l1) && is_Loop_3(l2);
}

bool TKQCCBoard::is_Loop_4(const MvRefs* l1, const MvRefs* l2, bool isjdgtd)
{
    if (!l1 || !l2 || l1->size() < 4 || l2->size() < 4)
        return false;
    if (!isjdgtd && !is_LoopThird(l1, l2))
        return false;
    return is_MvEqual((*l1)[1], (*l1)[3]) && is_MvEqual((*l2)[1], (*l2)[3]);
}

bool TKQCCBoard::is_Loop_5(const MvRefs* l1, const MvRefs* l2, bool isjdgtd)
{
    if (!l1 || !l2 || l1->size() < 5 || l2->size() < 5)
        return false;
    if (!isjdgtd && !is_Loop_4(l1, l2, true))
        return false;
    return is_MvEqual((*l1)[0], (*l1)[4]) && is_MvEqual((*l2)[0], (*l2)[4]);
}

// One-sided check: all three moves of `l1` gave check and none of the three in `l2` did. Two sides
// that both check therefore don't pass.
bool TKQCCBoard::is_SingleStepChk_3(const MvRefs* l1, const MvRefs* l2)
{
    if (!is_SingleStepChk_3(l1) || !l2 || l2->size() < 3)
        return false;
    return !gave_Chk(*l2, 0) && !gave_Chk(*l2, 1) && !gave_Chk(*l2, 2);
}

// Asks whether playing scpos to dstpos would continue a strict back-and-forth of both sides,
// before the move is made. Odd h() are then the opponent's moves and even ones the own side's. The
// candidate must equal h(4) and h(8) and undo h(2), h(6) and h(10), so it would be played for the
// third time.
bool TKQCCBoard::is_LoopThird(const QPoint& scpos, const QPoint& dstpos) const
{
    const auto& movs = play_history.stone_movs;
    if (movs.size() < 11 || play_history.dead_rec.size() < 11)
        return false;
    // h(1) is the newest move.
    auto h = [&](int i) -> const CSCCMovPs& { return movs[movs.size() - i]; };
    auto same = [](const CSCCMovPs& a, const CSCCMovPs& b) { return a.src_pos == b.src_pos && a.dst_pos == b.dst_pos; };
    const CSCCMovPs cand(scpos, dstpos);
    return same(h(1), h(5)) && same(h(1), h(9)) && same(h(3), h(7)) && same(h(3), h(11)) &&
           h(1).src_pos == h(3).dst_pos && h(3).src_pos == h(1).dst_pos && same(h(4), cand) && same(h(8), cand) &&
           same(h(2), h(6)) && same(h(2), h(10)) && scpos == h(2).dst_pos && dstpos == h(2).src_pos;
}

bool TKQCCBoard::is_SingleStepChk(const QPoint& scpos, const QPoint& dstpos) const
{
    if (!is_LoopThird(scpos, dstpos))
        return false;
    const auto& movs = play_history.stone_movs;
    for (int i = 1; i <= 11; ++i) {
        const bool chk = movs[movs.size() - i].is_chk;
        // Odd entries must not give check and even ones must, so a match of the two flags ends the
        // test: only the side about to move has been checking.
        if ((i % 2 == 1) == chk)
            return false;
    }
    return true;
}

qint32 TKQCCBoard::get_SixtyPlyRuleInfo(QString& pmt, QString& rst) const
{
    pmt.clear();
    rst.clear();
    // The count runs from LastStp_ChkOrEt. With a value of 20, the 79th move gives 59 and brings
    // only the warning, while the 80th gives 60 and the draw.
    const qsizetype n = play_history.stone_movs.size() - LastStp_ChkOrEt;
    if (n < KQCC_RULE_SIXTYPLY - 1)
        return KQCC_RULE_NONE;
    if (n == KQCC_RULE_SIXTYPLY - 1) {
        pmt = get_CCRulePmtStr(KQCC_RULE_DRAW_SIXTY);
        return KQCC_RULE_NONE;
    }
    rst = get_CCRuleRstStr(KQCC_RULE_DRAW_SIXTY);
    return KQCC_RULE_DRAW_SIXTY;
}

// Judges the position after the latest move. A verdict returns at once, so the order of the tests
// is their precedence: check, chase, repetition, then sixty plies. A warning doesn't return, and a
// later test may overwrite its text.
qint32 TKQCCBoard::get_MvRuleInfo(QString& rupmtstr, QString& rurststr) const
{
    rupmtstr.clear();
    rurststr.clear();
    const auto& movs = play_history.stone_movs;
    const qsizetype n = movs.size();
    if (n < KQCC_RULE_MINHISTORY)
        return KQCC_RULE_NONE;

    // A: the moves of the side that has just moved, B: the other side's, newest first.
    MvRefs a, b;
    // With the minimum of 8 moves both lists get 4 entries; the fifth of `a` needs 9 moves and the
    // fifth of `b` needs 10. The pointers refer into play_history, so the history must not change
    // while they are in use.
    for (int k = 1; k <= 9; k += 2)
        if (n - k >= 0)
            a.append(&movs[n - k]);
    for (int k = 2; k <= 10; k += 2)
        if (n - k >= 0)
            b.append(&movs[n - k]);

    // Leaves the warning text alone, so a verdict can come back together with a warning set just
    // before it.
    auto verdict = [&](qint32 code) {
        rurststr = get_CCRuleRstStr(code);
        return code;
    };

    const bool repA3 = is_Loop_3(&a);
    const bool repB3 = is_Loop_3(&b);
    const bool repA4 = repA3 && is_Loop_4(&a, true);
    const bool repB4 = repB3 && is_Loop_4(&b, true);
    const bool chkA3 = is_SingleStepChk_3(&a);
    const bool chkB3 = is_SingleStepChk_3(&b);
    const bool chkA4 = chkA3 && is_SingleStepChk_4(&a, true);
    const bool chkA5 = chkA4 && is_SingleStepChk_5(&a, true);
    const bool chkB4 = chkB3 && is_SingleStepChk_4(&b, true);

    // Perpetual check with repeated moves.
    if (repA3 && repB3 && chkA3 && !chkB3) {
        // Three repeated checks bring the warning and the fourth the loss, one move earlier than
        // for checks without repetition.
        rupmtstr = get_CCRulePmtStr(KQCC_RULE_LOSS_CHECKLOOP);
        if (repA4 && chkA4)
            return verdict(KQCC_RULE_LOSS_CHECKLOOP);
    }
    if (chkA4 && chkB4) {
        // Both sides check.
        rupmtstr = get_CCRulePmtStr(KQCC_RULE_DRAW_BOTHCHECK);
        // Four checks by each side only warn; the draw falls when the side that has just moved
        // gives its fifth in a row.
        if (chkA5)
            return verdict(KQCC_RULE_DRAW_BOTHCHECK);
    } else {
        // Perpetual check by the mover alone.
        if (chkB4)
            rupmtstr = get_CCRulePmtStr(KQCC_RULE_LOSS_CHECK);
        if (chkA5)
            return verdict(KQCC_RULE_LOSS_CHECK);
    }

    // Chase.
    const bool atkA3 = is_AttackSmStone_3(&a);
    const bool atkB3 = is_AttackSmStone_3(&b);
    const bool atkA4 = atkA3 && is_AttackSmStone_4(&a, true);
    const bool atkB4 = atkB3 && is_AttackSmStone_4(&b, true);
    const bool atkA5 = atkA4 && is_AttackSmStone_5(&a, true);
    if (atkA4 && atkB4) {
        rupmtstr = get_CCRulePmtStr(KQCC_RULE_DRAW_BOTHCHASE);
        if (atkA5)
            return verdict(KQCC_RULE_DRAW_BOTHCHASE);
    } else {
        // The warning is about `b`, the side to move next, which has four chasing moves behind it.
        // The loss falls on `a`, which has just made its fifth.
        if (atkB4)
            rupmtstr = get_CCRulePmtStr(KQCC_RULE_LOSS_CHASE);
        if (atkA5)
            return verdict(KQCC_RULE_LOSS_CHASE);
    }

    // Repetition by both sides.
    if (repA4 && repB4) {
        // Reached only when no check or chase verdict was given, so a perpetual checker loses
        // instead of getting a draw by repetition.
        rupmtstr = get_CCRulePmtStr(KQCC_RULE_DRAW_REPEAT);
        if (is_Loop_5(&a, true))
            return verdict(KQCC_RULE_DRAW_REPEAT);
    }

    // Sixty-ply rule.
    QString pmt, rst;
    // The call clears both of its outputs. Handing it rupmtstr directly would wipe a warning set
    // by the tests above, so it writes to locals and only non-empty texts are taken over.
    const qint32 code = get_SixtyPlyRuleInfo(pmt, rst);
    if (!pmt.isEmpty())
        rupmtstr = pmt;
    if (!rst.isEmpty())
        rurststr = rst;
    return code;
}
