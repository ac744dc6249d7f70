// The reward table of a custom contest: the rows a type starts with, the row and
// table checks, and the order of a personal two-side table.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUtils.h"

#include <algorithm>

// Each type gets only the rows it needs at the start, with the rule's minimum in the places that
// have one and 0 elsewhere. An unlisted type, 16 included, gets no rows here; ini_PlgAllRwdInfo
// builds the table of type 16.
TKQZRCsmCntRwdMng TKQZRCsmCntRwdMng::forType(qint32 cnttype, const TKQZRContestDftRuleObj& rule)
{
    TKQZRCsmCntRwdMng m;
    m.CsmCt_Type = cnttype;
    m.Is_RwdToGrpAll = m.Is_RwdRulVad = true;
    m.Plg_Rnd = rule.cmt_plgstg_min;
    // The third value is rwd_dmd, which starts at 0 in every row.
    const auto row = [&](qint32 seq, qint32 cop) { m.rwd_list.append({seq, cop, 0}); };
    switch (cnttype) {
    case 11:
        row(1, rule.csmrwd_min_fq);
        row(2, 0);
        break;
    case 12:
        row(1, rule.csmrwd_min_pdb_1);
        row(2, rule.csmrwd_min_pdb_2);
        // Rounds are stored under negative numbers so that they cannot collide with places 1 and
        // 2. With csmus_pdb_maxrnd 3 the rows are 1, 2, -1, -2, -3.
        for (qint32 n = 1; n <= rule.csmus_pdb_maxrnd; ++n)
            row(-n, 0);
        break;
    case 13:
        row(1, rule.csmrwd_min_gdb);
        row(2, 0);
        break;
    case 14:
        row(1, rule.csmrwd_min_pcg);
        for (qint32 p = 2; p <= 4; ++p)
            row(p, 0);
        break;
    case 15:
        // Row 0 holds the amount for all places without a row of their own; check_IsVad uses it as
        // the floor for places 2 and up.
        row(0, 0);
        row(1, rule.csmrwd_min_prt);
        break;
    default:
        break;
    }
    return m;
}

// Returns the first match, or null when the number has no row. The pointer leads into rwd_list, so
// do not keep it across an append or a removal.
const TKQZRCsmCntRwdInfo* TKQZRCsmCntRwdMng::get_OneRwdInfo(qint32 seqno) const
{
    for (const TKQZRCsmCntRwdInfo& r : rwd_list) {
        if (r.rwd_seq == seqno)
            return &r;
    }
    return nullptr;
}

// A missing row counts as 0, so the table checks can read any place without testing for null. Use
// get_OneRwdInfo where a missing row and a zero amount must be told apart.
qint64 TKQZRCsmCntRwdMng::copOf(qint32 seqno) const
{
    const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(seqno);
    return r ? r->rwd_cop : 0;
}

void TKQZRCsmCntRwdMng::del_OneRwdInfo(qint32 seqno)
{
    rwd_list.removeIf([seqno](const TKQZRCsmCntRwdInfo& r) { return r.rwd_seq == seqno; });
}

// Gives the rows of type 12 from the highest reward to the lowest: place 1, place 2, then the
// rounds from the highest number down to 1. check_IsVad and add_OneRwdInfo_Pdb both compare
// neighbours in this list, so they depend on the order.
QList<const TKQZRCsmCntRwdInfo*> TKQZRCsmCntRwdMng::get_AllRwdInfo_Pdb() const
{
    QList<const TKQZRCsmCntRwdInfo*> out;
    if (CsmCt_Type != 12)
        return out;
    const auto add = [&](qint32 seq) {
        if (const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(seq))
            out << r;
    };
    add(1);
    add(2);
    // Two rows are the places, so the size less 2 is the highest round. Five rows give 1, 2, -3,
    // -2, -1.
    for (qint32 n = qint32(rwd_list.size()) - 2; n >= 1; --n)
        add(-n);
    return out;
}

namespace {

// 0 or a positive multiple of the unit.
bool onUnit(qint64 v, qint64 unit)
{
    // A unit of 0 or less lets only 0 pass, and it is tested before the remainder to avoid a
    // division by zero.
    return v == 0 || (v > 0 && unit > 0 && v % unit == 0);
}

// Unlike onUnit, 0 passes only when min allows it. With min 100 and unit 50, the amounts 100 and
// 150 pass, while 50 and 120 do not.
bool atLeastOnUnit(qint64 v, qint64 min, qint64 unit)
{
    return v >= min && unit > 0 && v % unit == 0;
}

} // namespace

// Checks one row by itself; the order between rows is left to check_IsVad. A row number that the
// type does not know can be refused with an empty showmsg, so callers must go by the result and
// not by the text.
bool TKQZRCsmCntRwdMng::check_OneRwdInfo(const TKQZRCsmCntRwdInfo& r, const TKQZRContestDftRuleObj& rule,
                                         QString& showmsg) const
{
    showmsg.clear();
    const qint64 cop = r.rwd_cop;
    const qint64 unit = rule.csmrwd_min_unt;
    // The upper limit comes first because it holds for every type and row; the helpers below test
    // only the minimum and the unit.
    if (cop > rule.csmrwd_max_sig) {
        showmsg = kqCntFill("ZRCSMCT_FD_MAXSIG", {rule.csmrwd_max_sig_str});
        return false;
    }
    const auto unitRule = [&] {
        if (onUnit(cop, unit))
            return true;
        showmsg = kqCntFill("ZRCSMCT_FD_RWDUNT", {rule.csmrwd_min_unt_str});
        return false;
    };
    const auto first = [&](qint64 min, const QString& text) {
        if (atLeastOnUnit(cop, min, unit))
            return true;
        showmsg = text;
        return false;
    };
    switch (CsmCt_Type) {
    case 11:
        if (r.rwd_seq == 1) {
            // The minimum also serves as the unit here, so the first place must be a whole
            // multiple of it: with a minimum of 100, 200 passes and 150 does not.
            if (atLeastOnUnit(cop, rule.csmrwd_min_fq, rule.csmrwd_min_fq))
                return true;
            showmsg = kqCntFill("ZRCSMCT_FD_RWDFQS", {rule.csmrwd_min_fq_str, rule.csmrwd_min_fq_str});
            return false;
        }
        return r.rwd_seq == 2 ? unitRule() : false;
    case 12:
        if (r.rwd_seq == 1 || r.rwd_seq == 2) {
            const QString t = kqCntFill(
                "ZRCSMCT_FD_RWDPSD", {rule.csmrwd_min_pdb_1_str, rule.csmrwd_min_pdb_2_str, rule.csmrwd_min_unt_str});
            return first(r.rwd_seq == 1 ? rule.csmrwd_min_pdb_1 : rule.csmrwd_min_pdb_2, t);
        }
        return unitRule();
    case 13:
        if (r.rwd_seq == 1)
            return first(rule.csmrwd_min_gdb,
                         kqCntFill("ZRCSMCT_FD_RWDGPD", {rule.csmrwd_min_gdb_str, rule.csmrwd_min_unt_str}));
        return r.rwd_seq == 2 ? unitRule() : false;
    case 14:
        if (r.rwd_seq == 1)
            return first(rule.csmrwd_min_pcg,
                         kqCntFill("ZRCSMCT_FD_RWDGPD", {rule.csmrwd_min_pcg_str, rule.csmrwd_min_unt_str}));
        return unitRule();
    case 15:
        if (r.rwd_seq == 1)
            return first(rule.csmrwd_min_prt,
                         kqCntFill("ZRCSMCT_FD_RWDPRT", {rule.csmrwd_min_prt_str, rule.csmrwd_min_unt_str}));
        return unitRule();
    case 16: {
        bool ok = true;
        // The message names the bounds as exclusive: with Plg_Rnd 5 it gives 0 and 6, and the rows
        // 1 to 5 are accepted.
        if (r.rwd_seq < 1 || r.rwd_seq > Plg_Rnd) {
            showmsg = kqCntFill("ZRCSMCT_MSG_PLGRDER", {QStringLiteral("0"), QString::number(Plg_Rnd + 1)});
            ok = false;
        }
        // unitRule() stands first so that it runs even when the row number is out of range. If
        // both fail, its message replaces the one about the range.
        return unitRule() && ok;
    }
    default:
        return false;
    }
}

// A null result does not always mean a refusal: a row removed by a zero amount also gives null,
// but with isok true. Test isok first.
const TKQZRCsmCntRwdInfo* TKQZRCsmCntRwdMng::add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdobj,
                                                            const TKQZRContestDftRuleObj& rule, QString& showmsg,
                                                            bool& isok)
{
    isok = check_OneRwdInfo(rwdobj, rule, showmsg);
    if (!isok)
        return nullptr;
    // Negative amounts have already failed the check, so this is the case of 0. In type 15, a 0
    // for place 3 removes that row, while rows 0 and 1 stay in the table with their amounts.
    if (rwdobj.rwd_cop <= 0 && ((CsmCt_Type == 12 && rwdobj.rwd_seq > 2) || (CsmCt_Type == 15 && rwdobj.rwd_seq > 1))) {
        del_OneRwdInfo(rwdobj.rwd_seq);
        return nullptr;
    }
    add_OneRwdInfo(rwdobj);
    return get_OneRwdInfo(rwdobj.rwd_seq);
}

// Checks the whole table: limits and units first, then that no lower place earns more than a
// higher one. Equal amounts are allowed. The first failure ends the check and leaves its text in
// showmsg.
bool TKQZRCsmCntRwdMng::check_IsVad(const TKQZRContestDftRuleObj& rule, QString& showmsg) const
{
    showmsg.clear();
    const qint64 max = rule.csmrwd_max_sig, unit = rule.csmrwd_min_unt;
    const qint64 p1 = copOf(1), p2 = copOf(2);
    const auto fail = [&](const QString& t) {
        showmsg = t;
        return false;
    };
    const QString maxsig = kqCntFill("ZRCSMCT_FD_MAXSIG", {rule.csmrwd_max_sig_str});
    const QString unt = kqCntFill("ZRCSMCT_FD_RWDUNT", {rule.csmrwd_min_unt_str});
    const QString order = kqCntText("ZRCSMCT_FD_STBORD");
    switch (CsmCt_Type) {
    case 11:
        if (p1 > max)
            return fail(maxsig);
        if (!atLeastOnUnit(p1, rule.csmrwd_min_fq, rule.csmrwd_min_fq))
            return fail(kqCntFill("ZRCSMCT_FD_RWDFQS", {rule.csmrwd_min_fq_str, rule.csmrwd_min_fq_str}));
        if (p2 > max)
            return fail(maxsig);
        if (!onUnit(p2, unit))
            return fail(unt);
        return p1 < p2 ? fail(order) : true;
    case 13:
        if (p1 > max || p2 > max)
            return fail(maxsig);
        if (!atLeastOnUnit(p1, rule.csmrwd_min_gdb, unit))
            return fail(kqCntFill("ZRCSMCT_FD_RWDGPD", {rule.csmrwd_min_gdb_str, rule.csmrwd_min_unt_str}));
        if (!onUnit(p2, unit))
            return fail(unt);
        return p1 < p2 ? fail(order) : true;
    case 14: {
        if (p1 > max)
            return fail(maxsig);
        if (!atLeastOnUnit(p1, rule.csmrwd_min_pcg, unit))
            return fail(kqCntFill("ZRCSMCT_FD_RWDGPD", {rule.csmrwd_min_pcg_str, rule.csmrwd_min_unt_str}));
        const qint64 p3 = copOf(3), p4 = copOf(4);
        // Each amount is tested for limit and unit before the order is compared, so a wrong amount
        // is reported as such and not as a wrong order.
        for (qint64 v : {p2, p3, p4}) {
            if (v > max)
                return fail(maxsig);
            if (!onUnit(v, unit))
                return fail(unt);
        }
        return p1 >= p2 && p2 >= p3 && p3 >= p4 ? true : fail(order);
    }
    case 15: {
        if (p1 > max)
            return fail(maxsig);
        if (!atLeastOnUnit(p1, rule.csmrwd_min_prt, unit))
            return fail(kqCntFill("ZRCSMCT_FD_RWDPRT", {rule.csmrwd_min_prt_str, rule.csmrwd_min_unt_str}));
        const qint64 others = copOf(0);
        if (others > max)
            return fail(maxsig);
        if (!onUnit(others, unit))
            return fail(unt);
        // Set ahead so that the bare returns of false below, for a wrong order or a missing place,
        // carry this text; fail() replaces it for the other reasons.
        showmsg = order;
        if (others > p1)
            return false;
        // k counts the rows besides 0 and 1. They must be exactly the places 2 to k + 1, without a
        // gap: rows 0, 1, 2, 4 give k = 2, place 3 is not found, and the table is refused.
        qint32 k = 0;
        for (const TKQZRCsmCntRwdInfo& r : rwd_list)
            k += r.rwd_seq != 0 && r.rwd_seq != 1;
        qint64 before = p1;
        for (qint32 place = 2; place <= k + 1; ++place) {
            const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(place);
            if (!r)
                return false;
            if (r->rwd_cop > max)
                return fail(maxsig);
            if (!onUnit(r->rwd_cop, unit))
                return fail(unt);
            // Each place must lie between the amount for the others and the place before it. With
            // 500 for place 1 and 100 for the others, 300 then 200 passes, but 200 then 300 fails.
            if (r->rwd_cop > before || r->rwd_cop < others)
                return false;
            before = r->rwd_cop;
        }
        return true;
    }
    case 12: {
        if (p1 > max || p2 > max)
            return fail(maxsig);
        if (!atLeastOnUnit(p1, rule.csmrwd_min_pdb_1, unit) || !atLeastOnUnit(p2, rule.csmrwd_min_pdb_2, unit))
            return fail(kqCntFill("ZRCSMCT_FD_RWDPSD",
                                  {rule.csmrwd_min_pdb_1_str, rule.csmrwd_min_pdb_2_str, rule.csmrwd_min_unt_str}));
        if (p1 < p2)
            return fail(order);
        // Every entry from the second place on, the last round included.
        const QList<const TKQZRCsmCntRwdInfo*> l = get_AllRwdInfo_Pdb();
        // Index 0 is place 1, whose limit, unit and order against place 2 were tested above. Each
        // entry is compared with the one after it, so the last has no order test of its own.
        for (int i = 1; i < l.size(); ++i) {
            if (l.at(i)->rwd_cop > max)
                return fail(maxsig);
            if (!onUnit(l.at(i)->rwd_cop, unit))
                return fail(unt);
            if (i + 1 < l.size() && l.at(i)->rwd_cop < l.at(i + 1)->rwd_cop)
                return fail(order);
        }
        return true;
    }
    case 16:
        // No order is required between the stages; each row is checked by check_OneRwdInfo when it
        // is added.
        return true;
    default:
        return false;
    }
}

// Turns the object into a table of type 16 and drops the earlier rows. Plg_Rnd must be set
// together with the rows, as check_OneRwdInfo takes its upper row number from it. A maxpgrnd below
// 1 leaves the table empty.
void TKQZRCsmCntRwdMng::ini_PlgAllRwdInfo(qint32 maxpgrnd)
{
    CsmCt_Type = 16;
    Plg_Rnd = maxpgrnd;
    rwd_list.clear();
    for (qint32 p = 1; p <= maxpgrnd; ++p)
        rwd_list.append({p, 0, 0});
}

// Stores the row, then moves the other amounts so that the list never rises from one entry to the
// next. With isok true, a returned text is a notice that other rows were changed; with isok false,
// it is the reason for the refusal, or empty for another type.
QString TKQZRCsmCntRwdMng::add_OneRwdInfo_Pdb(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule,
                                              bool& isok)
{
    isok = false;
    if (CsmCt_Type != 12)
        return QString();
    QString msg;
    if (!check_OneRwdInfo(rwdobj, rule, msg))
        return msg;
    isok = true;
    add_OneRwdInfo(rwdobj);
    const QList<const TKQZRCsmCntRwdInfo*> order = get_AllRwdInfo_Pdb();
    // The amounts in list order, adjusted, then written back to their places.
    QList<qint32> cop;
    for (const TKQZRCsmCntRwdInfo* r : order)
        cop << r->rwd_cop;
    // Taken after the new amount is stored, so the comparison at the end sees only the adjustments
    // and not the user's own change.
    const QList<qint32> before = cop;
    const int n = int(cop.size());
    // Caps each entry at the one before it, front to back, so a cut carries on down the list. It
    // starts at index 1 at the earliest because index 0 has nothing before it.
    const auto lowerFrom = [&](int from) {
        for (int i = qMax(from, 1); i < n; ++i)
            cop[i] = qMin(cop[i], cop[i - 1]);
    };
    if (rwdobj.rwd_seq == 1) {
        lowerFrom(1);
    } else if (rwdobj.rwd_seq == 2) {
        // A raised second place pulls the first up with it, while the entries after it are only
        // ever lowered.
        if (n > 1)
            cop[0] = qMax(cop[0], cop[1]);
        lowerFrom(2);
    } else if (rwdobj.rwd_seq < 0) {
        // With 100, 50, 30, 20, 10 for the rows 1, 2, -3, -2, -1, setting -2 to 60 gives p = 5 - 2
        // = 3. The last entry stays at 10, and the walk back to the front raises the two entries
        // before it: 100, 60, 60, 60, 10.
        const int p = n + rwdobj.rwd_seq; // round -k stands at n - k
        lowerFrom(p + 1);
        // The start is held to n - 2 so that i + 1 stays inside the list.
        for (int i = qMin(p - 1, n - 2); i >= 0; --i)
            cop[i] = qMax(cop[i], cop[i + 1]);
    }
    // order gives read-only access in list order, so each amount is written back by matching the
    // row number in rwd_list.
    for (int i = 0; i < n; ++i) {
        for (TKQZRCsmCntRwdInfo& r : rwd_list) {
            if (r.rwd_seq == order.at(i)->rwd_seq)
                r.rwd_cop = cop.at(i);
        }
    }
    return cop == before ? QString() : kqCntText("ZRCSMCT_FD_PBAST");
}

// A negative result puts a first. The user himself leads, then the higher score, then the lower
// sequence number. Without an id and a nickname every pair counts as equal.
int TKQZRCsmUsSort::Compare(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b, const QString& selfid,
                            const QString& selfnick)
{
    if (selfid.isEmpty() && selfnick.isEmpty())
        return 0;
    const auto isSelf = [&](const TKQZRCsmCntUserInfo& u) {
        // An empty id or nickname is left out of the match, otherwise entries with an empty field
        // would be taken for the user.
        return (!selfid.isEmpty() && u.csmctuser_id == selfid) || (!selfnick.isEmpty() && u.csmctuser_nick == selfnick);
    };
    if (isSelf(a))
        return -1;
    if (isSelf(b))
        return 1;
    if (a.csmctuser_score != b.csmctuser_score)
        return a.csmctuser_score > b.csmctuser_score ? -1 : 1;
    if (a.csmctuser_seqnum != b.csmctuser_seqnum)
        return a.csmctuser_seqnum < b.csmctuser_seqnum ? -1 : 1;
    return 0;
}

// Orders by round first, then by the game's number from get_GmInCtOdSeqNo(), both ascending.
int TKQZRCsmVtbSort::Compare(const TKQZRCntUsVsTableInfo& a, const TKQZRCntUsVsTableInfo& b)
{
    if (a.usvt_ctrnd != b.usvt_ctrnd)
        return a.usvt_ctrnd < b.usvt_ctrnd ? -1 : 1;
    const qint32 sa = a.get_GmInCtOdSeqNo(), sb = b.get_GmInCtOdSeqNo();
    return sa == sb ? 0 : sa < sb ? -1 : 1;
}

// An empty text with isok false means that the table is not of type 16; a failed check returns its
// reason.
QString TKQZRCsmCntRwdMng::add_OneRwdInfo_Plg(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule,
                                              bool& isok)
{
    isok = false;
    if (CsmCt_Type != 16)
        return QString();
    QString msg;
    isok = check_OneRwdInfo(rwdobj, rule, msg);
    if (!isok)
        return msg;
    add_OneRwdInfo(rwdobj);
    return QString();
}

// A refused row returns before the loop, so the later stages keep their rewards.
QString TKQZRCsmCntRwdMng::add_OneRwdInfo_PlgAll(const TKQZRCsmCntRwdInfo& rwdobj, const TKQZRContestDftRuleObj& rule,
                                                 bool& isok)
{
    const QString msg = add_OneRwdInfo_Plg(rwdobj, rule, isok);
    if (!isok)
        return msg;
    // The same reward for every later stage that has a row.
    for (TKQZRCsmCntRwdInfo& r : rwd_list) {
        // Earlier stages are not touched: for stage 3 with Plg_Rnd 5, the rows 4 and 5 take the
        // new amounts.
        if (r.rwd_seq > rwdobj.rwd_seq && r.rwd_seq <= Plg_Rnd) {
            r.rwd_cop = rwdobj.rwd_cop;
            r.rwd_dmd = rwdobj.rwd_dmd;
        }
    }
    return msg;
}

// The number of captions must match the cells per row in showRows: three for type 16, two for the
// others. Both go by the argument and not by CsmCt_Type.
QStringList TKQZRCsmCntRwdMng::showColumns(qint32 cnttype) const
{
    if (cnttype == 12)
        return {kqCntText("ZRCNT_LVCLM_RNDCAP"), kqCntText("ZRCSMCT_CAP_BONUS")};
    if (cnttype == 16)
        return {kqCntText("ZRCSMCT_CAP_PGSTG"), kqCntText("MNY_COPPER"), kqCntText("USIF_CLRIF_ZRPTCAP")};
    return {kqCntText("ZRCSMCT_CAP_RANK"), kqCntText("ZRCSMCT_CAP_BONUS")};
}

QList<QStringList> TKQZRCsmCntRwdMng::showRows(qint32 cnttype) const
{
    const auto money = [](qint64 v) { return TKQGoUtils::to_splitMoneyStr(v); };
    QList<QStringList> rows;
    if (cnttype == 12) {
        // the places as the creation wizard names them
        if (const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(1))
            rows << QStringList{kqCntText("ZRCSMCT_CAP_RW_1"), money(r->rwd_cop)};
        if (const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(2))
            rows << QStringList{kqCntText("ZRCSMCT_CAP_RW_2"), money(r->rwd_cop)};
        // Shows the highest round first, as in get_AllRwdInfo_Pdb, and gives the stored negative
        // number as a positive one: row -3 is shown as 3.
        for (qint32 n = qint32(rwd_list.size()) - 2; n >= 1; --n)
            if (const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(-n))
                rows << QStringList{QString::number(n), money(r->rwd_cop)};
        return rows;
    }
    if (cnttype == 16) {
        for (qint32 n = 1; n <= qint32(rwd_list.size()); ++n)
            if (const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(n))
                rows << QStringList{QString::number(n), money(r->rwd_cop), money(r->rwd_dmd)};
        return rows;
    }
    // Pointers are sorted instead of rows, so showing the table leaves rwd_list in its stored
    // order.
    QList<const TKQZRCsmCntRwdInfo*> sorted;
    for (const TKQZRCsmCntRwdInfo& r : rwd_list)
        sorted << &r;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TKQZRCsmCntRwdInfo* a, const TKQZRCsmCntRwdInfo* b) {
        // Row 0 goes last although its number is the lowest: 0, 1, 2 is shown as 1, 2, 0. Two zero
        // rows compare as equal, which the sort needs for a valid ordering.
        if (a->rwd_seq == 0 || b->rwd_seq == 0)
            return b->rwd_seq == 0 && a->rwd_seq != 0;
        return a->rwd_seq < b->rwd_seq;
    });
    for (const TKQZRCsmCntRwdInfo* r : sorted)
        rows << QStringList{r->rwd_seq == 0 ? kqCntText("ZRCSMCT_CAP_OTH") : QString::number(r->rwd_seq),
                            money(r->rwd_cop)};
    return rows;
}

// A missing row and a zero amount look alike to the reader of this text.
QString TKQZRCsmCntRwdMng::get_OneRwdInfo_ShowStr(qint32 seqno) const
{
    const TKQZRCsmCntRwdInfo* r = get_OneRwdInfo(seqno);
    return r ? TKQGoUtils::to_splitMoneyStr(r->rwd_cop) : QStringLiteral("0");
}
