/*
 * Turns contest records into what a list view needs: column captions and widths, cell texts, row
 * orders, a cell colour and two row tests. The functions keep no state and depend only on their
 * arguments, so they can be called in whatever order a view likes. Cells and columns are tied by
 * position alone: a row function returns its texts in the order in which columns() lists the
 * captions, without the empty first column. Changing one side means changing the other.
 */
#include "contest/CKQZRCsmListViews.h"

#include "contest/CKQZRContestInfo.h"
#include "core/CKQGoUtils.h"

namespace {

// W - k, at least m.
int fit(int width, int k, int m)
{
    // The floor m keeps the stretching column readable, and its width positive, in a list narrower
    // than its fixed columns.
    return qMax(m, width - k);
}

// The comparisons hand over 64-bit differences; returning such a value as an int could cut off its
// upper bits and turn the order round.
int sign(qint64 v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

} // namespace

// In each kind one column takes the width the others leave, through fit(). For lvRgsUs at width
// 400 the nickname gets 400 - 130 = 270; with 60 and 40 for the two number columns, 30 pixels
// remain for the empty column and spare room. A new fixed column must therefore also raise the k
// of its kind.
QList<TKQZRCsmListViews::TColumn> TKQZRCsmListViews::columns(TKind kind, int width, bool checks)
{
    QList<TColumn> c{{"", checks ? 20 : 1}};
    // With check boxes each player column is 10 narrower, which makes up for the first column
    // being 19 wider, so the same 390 serves both forms.
    const int player = playerColumnWidth(checks);
    switch (kind) {
    case lvJitMny:
        c << TColumn{"ZRCSMCT_LVM_JTUSER", 106} << TColumn{"ZRCSMCT_LVM_JTCUNT", fit(width, 136, 60), true};
        break;
    case lvJitMnyRdt:
        c << TColumn{"ZRCSMCT_LVM_JTUSER", 156} << TColumn{"ZRCSMCT_LVM_JTCUNT", fit(width, 350, 60), true}
          << TColumn{"ZRCSMCT_SEFMNYCHG_N", 156};
        break;
    case lvRgsUs:
        c << TColumn{"CAP_USNICK", fit(width, 130, 100)} << TColumn{"ZRCNT_LVCLM_SCORE", 60, true}
          << TColumn{"ZRCNT_LVCLM_JSSEQC", 40, true};
        break;
    case lvUsrIfPlg:
        c << TColumn{"CAP_USNICK", fit(width, 345, 100)} << TColumn{"ZRCSMCT_CAP_PGSNW", 100, true}
          << TColumn{"ZRCSMCT_CAP_MXHIS", 100, true} << TColumn{"ZRCNT_LVCLM_SCORE", 55, true}
          << TColumn{"USER_HALLSTUS", 60};
        break;
    case lvVtbIf:
        c << TColumn{"ZRCNT_LVCLM_RNDCAP", 40, true} << TColumn{"ZRGM_VT_USCPA", player}
          << TColumn{"ZRGM_VT_USCPB", player} << TColumn{"ZRCNT_LVCLM_STATS", fit(width, 390, 60)};
        break;
    case lvVtbIfPlg:
        c << TColumn{"ZRCSMCT_CAP_PGSTG", 40, true} << TColumn{"ZRGM_VT_USCPA", player}
          << TColumn{"ZRGM_VT_USCPB", player} << TColumn{"CAP_SGFRESULT", fit(width, 390, 60)};
        break;
    }
    return c;
}

QStringList TKQZRCsmListViews::rowJitMny(const TKQZRCsmCntJnVntInfo& j, bool withSide)
{
    QStringList t{j.csmctjvt_usernick, TKQGoUtils::to_splitMoneyStr(j.csmctjvt_count)};
    if (withSide)
        t << j.csmctjvt_asgnwin;
    return t;
}

// A sequence number of 0 is shown as "-" instead of a number.
QStringList TKQZRCsmListViews::rowRgsUs(const TKQZRCsmCntUserInfo& u)
{
    return {u.csmctuser_nick, QString::number(u.csmctuser_score),
            u.csmctuser_seqnum == 0 ? QStringLiteral("-") : QString::number(u.csmctuser_seqnum)};
}

QStringList TKQZRCsmListViews::rowRgsUsPrt(const TKQZRCsmCntUserInfo& u)
{
    QStringList t = rowRgsUs(u);
    // Replaces the score cell, index 1 of rowRgsUs(). The format 'g' drops trailing zeros (15
    // gives "1.5", 20 gives "2"), and 12 digits keep large scores out of exponent form, which six
    // digits would give for 1234567.5.
    t[1] = QString::number(u.csmctuser_score / 10.0, 'g', 12);
    return t;
}

QStringList TKQZRCsmListViews::rowRgsUsPlg(const TKQZRCsmCntUserInfo& u, const QString& statusText)
{
    // The current stage is shown as stored, with 0 shown as 1, while the history stage counts from
    // 0 and is shown one higher: a stored 2 reads "2" in the first cell and "3" in the second.
    return {u.csmctuser_nick, u.csmctuser_pgnowst == 0 ? QStringLiteral("1") : QString::number(u.csmctuser_pgnowst),
            u.csmctuser_pghisst == 0 ? QStringLiteral("1") : QString::number(u.csmctuser_pghisst + 1),
            QString::number(u.csmctuser_score), statusText};
}

QStringList TKQZRCsmListViews::rowVtbIf(const TKQZRCntUsVsTableInfo& e)
{
    return {QString::number(e.usvt_ctrnd), e.usvt_usnick_1, e.usvt_usnick_2, e.get_gmStusShowString()};
}

int TKQZRCsmListViews::compareJitMny(const TKQZRCsmCntJnVntInfo& a, const TKQZRCsmCntJnVntInfo& b)
{
    // b minus a puts the larger amount first.
    return sign(b.csmctjvt_count - a.csmctjvt_count);
}

int TKQZRCsmListViews::compareJitMnyRdt(const TKQZRCsmCntJnVntInfo& a, const TKQZRCsmCntJnVntInfo& b)
{
    // Sorts by the side's text only, so entries of the same side compare equal whatever their
    // amounts.
    return sign(a.csmctjvt_asgnwin.compare(b.csmctjvt_asgnwin, Qt::CaseInsensitive));
}

int TKQZRCsmListViews::compareRgsUs(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b)
{
    // Widened before subtracting, so that two far-apart scores cannot overflow a 32-bit
    // difference.
    return sign(qint64(b.csmctuser_score) - a.csmctuser_score);
}

// Highest current stage first, then highest history stage, then the better score.
int TKQZRCsmListViews::compareRgsUsPlg(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b)
{
    if (a.csmctuser_pgnowst != b.csmctuser_pgnowst)
        return sign(qint64(b.csmctuser_pgnowst) - a.csmctuser_pgnowst);
    if (a.csmctuser_pghisst != b.csmctuser_pghisst)
        return sign(qint64(b.csmctuser_pghisst) - a.csmctuser_pghisst);
    return compareRgsUs(a, b);
}

int TKQZRCsmListViews::compareVtbIf(const TKQZRCntUsVsTableInfo& a, const TKQZRCntUsVsTableInfo& b)
{
    if (a.usvt_ctrnd != b.usvt_ctrnd)
        return sign(qint64(b.usvt_ctrnd) - a.usvt_ctrnd);
    // The operands are swapped against the round above: later rounds come first, but within a
    // round the pairings run upwards by their order number.
    return sign(qint64(a.get_GmInCtOdSeqNo()) - b.get_GmInCtOdSeqNo());
}

bool TKQZRCsmListViews::isOwnPairing(const TKQZRCntUsVsTableInfo& e, const QString& selfid, const QString& selfnick)
{
    // An empty own id or nickname matches nothing; otherwise it would equal the empty field of a
    // pairing and mark a stranger's row.
    const auto is = [](const QString& v, const QString& own) { return !own.isEmpty() && v == own; };
    return is(e.usvt_usid_1, selfid) || is(e.usvt_usid_2, selfid) || is(e.usvt_usnick_1, selfnick) ||
           is(e.usvt_usnick_2, selfnick);
}

TKQColor TKQZRCsmListViews::plgCellColor(const TKQZRCsmCntUserInfo* u, int column)
{
    // The column index counts the empty first column, so 4 is the score and 5 the status. Without
    // a record the default colour is used.
    return u && column >= 4 ? u->get_UsStus_Col() : KQ_CLDEFAULT;
}

bool TKQZRCsmListViews::canCheck(const TKQZRCntUsVsTableInfo* e)
{
    return e && (e->usvt_gmstus == 5 || e->usvt_gmstus == 8);
}
