/*
 * Checks the entries for a new contest page by page and turns them into the numbers a request
 * carries. all() runs page1(), the money page, then either the reward table's check (type 12) or
 * rewards(), and stops at the first refusal. Amounts pass through the one-argument money(), which
 * gives a 64-bit value or nothing, and are narrowed to 32 bits later. maxCount(), timeRule() and
 * amounts() do not repeat the page checks, so they rely on all() having passed. The rule object is
 * held by reference and must outlive this one.
 */
#include "contest/CKQZRCsmCrtRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRCsmCntDftTmSet.h"

#include <limits>

namespace {

using TCheck = TKQZRCsmCrtRules::TCheck;

// buyMoney and suggestion keep their defaults here; a caller that needs them sets them on the
// returned value.
TCheck fail(const QString& msg)
{
    TCheck c;
    c.ok = false;
    c.msg = msg;
    return c;
}

bool multipleOf(qint64 v, qint64 unit)
{
    // A unit of 0 or less means no step applies, and testing it first keeps the remainder from
    // dividing by zero. With unit 500, 1500 passes and 1200 leaves 200, so it is refused.
    return unit <= 0 || v % unit == 0;
}

// The value of selector index i of a table; the first entry for an index out of range.
template <int N>
qint32 pick(const int (&values)[N], int i, int scale = 1)
{
    // The scale also applies to the fallback entry, so an index out of range still gives a value
    // in the caller's unit.
    return values[i >= 0 && i < N ? i : 0] * scale;
}

} // namespace

std::optional<qint64> TKQZRCsmCrtRules::money(const QString& text)
{
    QString t = text.trimmed();
    // Commas are dropped wherever they stand: "1,234" and "12,34" both read as 1234.
    t.remove(QLatin1Char(','));
    // Eighteen digits stay below the 64-bit limit of about 9.2 * 10^18, so the conversion below
    // cannot overflow. Leading zeros count towards the eighteen.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    // Signs, inner spaces and non-ASCII digits are refused here, so a result is never negative.
    for (QChar ch : std::as_const(t))
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

bool TKQZRCsmCrtRules::toWire32(qint64 value, qint32& out)
{
    // On refusal out keeps its old value. 2147483647 still passes, 2147483648 does not.
    if (value < 0 || value > std::numeric_limits<qint32>::max())
        return false;
    out = qint32(value);
    return true;
}

QString TKQZRCsmCrtRules::freeName(const QString& name, const std::function<bool(const QString&)>& known)
{
    // The loop has no upper bound and ends when known() denies a name. If "Cup-1" is taken and
    // "Cup-2" is not, the result is "Cup-2"; without a known function it is "Cup-1".
    for (int n = 1;; ++n) {
        const QString s = name + QLatin1Char('-') + QString::number(n);
        if (!known || !known(s))
            return s;
    }
}

QString TKQZRCsmCrtRules::nameLabel()
{
    return kqCntText("ZRCNT_LVCLM_CNTCAP");
}

QString TKQZRCsmCrtRules::sideLabel(qint32 type, int side)
{
    if (type == 13)
        return kqCntText(side == 1 ? "ZRCSMCT_DBSTNM_A" : "ZRCSMCT_DBSTNM_B");
    return kqCntText(side == 1 ? "ZRCSMCT_DBSTA_N" : "ZRCSMCT_DBSTB_N");
}

QList<TKQZRCsmCrtRules::TPreviewRow> TKQZRCsmCrtRules::pdbPreview() const
{
    QList<TPreviewRow> rows{{kqCntText("ZRCSMCT_CAP_RW_1"), 1}, {kqCntText("ZRCSMCT_CAP_RW_2"), 2}};
    // With a maximum of 3 rounds the keys come out as 1, 2, -3, -2, -1. The negative keys keep
    // round 1 apart from rank 1.
    for (qint32 n = m_rule.csmus_pdb_maxrnd; n >= 1; --n)
        rows.append({QString::number(n), -n});
    return rows;
}

QString TKQZRCsmCrtRules::noteLabel()
{
    return kqCntText("ZRCNT_OPE_JSALLINFO");
}

TCheck TKQZRCsmCrtRules::page1(const TKQZRCsmCrtEntries& e, const std::function<bool(const QString&)>& known) const
{
    const QString name = e.name.trimmed();
    if (name.isEmpty())
        return fail(kqCntFill("MSG_DATAEP_ERRIPT", {nameLabel()}));
    // An empty known function skips this test, so any non-empty name counts as free.
    if (known && known(name)) {
        TCheck c = fail(kqCntFill("ZRCSMCT_MSG_EXEQNMCT", {name}));
        c.suggestion = kqCntFill("ZRCSMCT_MSG_CRTCNMSG", {name, freeName(name, known)});
        return c;
    }
    const QString a = e.sideA.trimmed(), b = e.sideB.trimmed();
    if (a.isEmpty())
        return fail(kqCntFill("MSG_DATAEP_ERRIPT", {sideLabel(e.type, 1)}));
    if (b.isEmpty())
        return fail(kqCntFill("MSG_DATAEP_ERRIPT", {sideLabel(e.type, 2)}));
    // Both names are already trimmed, so "Red" and "Red " count as equal, while a difference in
    // case is enough to pass.
    if (a == b)
        return fail(kqCntText("ZRCSMCT_MSG_TGPNMEQ"));
    if (e.type == 13) {
        bool ok = false;
        // toInt gives 0 for unreadable text, so ok is tested as well as the bounds.
        const qint32 n = e.maxGames.trimmed().toInt(&ok);
        if (!ok || n < m_rule.csmus_gdb_min || n > m_rule.csmus_gdb_max)
            return fail(kqCntText("MSG_INPUT_ERROR") + QStringLiteral(" : ") + kqCntText("ZRCSMCT_CAP_MAXGCT") +
                        QLatin1Char(' ') +
                        kqCntFill("ZRCSMCT_CAP_MAXNOT",
                                  {QString::number(m_rule.csmus_gdb_min), QString::number(m_rule.csmus_gdb_max)}));
    }
    if (e.note.trimmed().isEmpty())
        return fail(kqCntFill("MSG_DATAEP_ERRIPT", {noteLabel()}));
    QString why;
    if (!TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(e.type, &e.limA, why))
        return fail(kqCntFill("ZRCSMCT_MSG_RGMER", {kqCntText("ZRCSMCT_DBSTA_N"), why}));
    // Keeps text left by the check of side A out of the message for side B.
    why.clear();
    if (!TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(e.type, &e.limB, why))
        return fail(kqCntFill("ZRCSMCT_MSG_RGMER", {kqCntText("ZRCSMCT_DBSTB_N"), why}));
    return {};
}

TCheck TKQZRCsmCrtRules::money(const TKQZRCsmCrtEntries& e, qint64 copper) const
{
    const TKQZRContestDftRuleObj& r = m_rule;
    const std::optional<qint64> offer = money(e.offer);
    // The test for a missing value must come first, because the other tests dereference offer.
    if (!offer || *offer < r.csmcrt_min || *offer > r.csmcrt_max || !multipleOf(*offer, r.csmcrt_unt))
        return fail(kqCntFill("ZRCSMCT_MSG_SFPNOTE", {r.csmcrt_min_str, r.csmcrt_max_str, r.csmcrt_unt_str}));
    // Comes after the bounds, so the offer to buy money is made just for an amount that the rules
    // accept.
    if (*offer > copper) {
        TCheck c = fail(kqCntFill("MSG_SUGS_MNYNTEGH", {TKQZRContestDftRuleObj::moneyText(*offer)}));
        c.buyMoney = true;
        return c;
    }
    // Commas are removed before the empty test, so a fee of "," counts as no fee instead of an
    // unreadable one.
    QString fee = e.fee.trimmed();
    fee.remove(QLatin1Char(','));
    if (!fee.isEmpty()) {
        const std::optional<qint64> v = money(fee);
        // A fee of 0 is let through although it lies below the minimum. With minimum 1000 and unit
        // 500, 0 and 1500 pass, 500 and 1200 do not.
        if (!v || (*v != 0 && (*v < r.csmrgs_min_fee || !multipleOf(*v, r.csmrgs_unt_fee))))
            return fail(kqCntFill("ZRCSMCT_FD_ERRRGS", {r.csmrgs_min_fee_str, r.csmrgs_unt_fee_str}));
        // The wire's field is 32-bit: a larger fee cannot be asked for.
        if (*v > std::numeric_limits<qint32>::max())
            return fail(kqCntFill("ZRCSMCT_FD_ERRRGSMAX",
                                  {TKQZRContestDftRuleObj::moneyText(std::numeric_limits<qint32>::max())}));
    }
    if (e.pmtInject) {
        const std::optional<qint64> v = money(e.inject);
        if (!v || *v < r.csmijt_min || *v > r.csmijt_max || !multipleOf(*v, r.csmijt_unt))
            return fail(kqCntFill("ZRCSMCT_FD_ERRTHD", {r.csmijt_min_str, r.csmijt_max_str, r.csmijt_unt_str}));
    }
    return {};
}

TCheck TKQZRCsmCrtRules::rewards(const TKQZRCsmCrtEntries& e, TKQZRCsmCntRwdMng& rwd) const
{
    // An empty or unreadable reward is taken as 0 here, unlike in setPdbReward(), which refuses
    // it.
    const qint64 r1 = money(e.reward1).value_or(0), r2 = money(e.reward2).value_or(0);
    const QString maxsig = kqCntFill("ZRCSMCT_FD_MAXSIG", {m_rule.csmrwd_max_sig_str});
    // Tested before anything is stored, so this refusal leaves rwd as it was.
    if (r1 > m_rule.csmrwd_max_sig || r2 > m_rule.csmrwd_max_sig)
        return fail(maxsig);
    if (e.type == 13)
        rwd.Is_RwdToGrpAll = e.rewardToGroup;
    rwd.Is_RwdRulVad = e.forfeitRule;
    // Both now fit the table's 32-bit amounts.
    for (const auto& [seq, cop] : {std::pair<qint32, qint64>{1, r1}, {2, r2}}) {
        QString msg;
        bool ok = false;
        // Rank 1 is stored before rank 2, so a refusal of rank 2 returns with rank 1 already in
        // the table.
        rwd.add_OneRwdInfo(TKQZRCsmCntRwdInfo{seq, qint32(cop), 0}, m_rule, msg, ok);
        if (!ok)
            return fail(msg);
    }
    return table(rwd);
}

TCheck TKQZRCsmCrtRules::table(const TKQZRCsmCntRwdMng& rwd) const
{
    QString msg;
    if (!rwd.check_IsVad(m_rule, msg))
        return fail(msg);
    return {};
}

TCheck TKQZRCsmCrtRules::setPdbReward(TKQZRCsmCntRwdMng& rwd, qint32 seqno, const QString& text) const
{
    TCheck c;
    const std::optional<qint64> v = money(text);
    if (!v) {
        c.ok = false; // unreadable: nothing changes, nothing is said
        return c;
    }
    // The limit is tested while the amount is still 64-bit, ahead of the cast below.
    if (*v > m_rule.csmrwd_max_sig)
        return fail(kqCntFill("ZRCSMCT_FD_MAXSIG", {m_rule.csmrwd_max_sig_str}));
    bool ok = false;
    c.msg = rwd.add_OneRwdInfo_Pdb(TKQZRCsmCntRwdInfo{seqno, qint32(*v), 0}, m_rule, ok);
    c.ok = ok;
    return c;
}

TCheck TKQZRCsmCrtRules::all(const TKQZRCsmCrtEntries& e, TKQZRCsmCntRwdMng& rwd, qint64 copper,
                             const std::function<bool(const QString&)>& known) const
{
    TCheck c = page1(e, known);
    if (c.ok)
        c = money(e, copper);
    // For type 12 the amounts are expected in rwd already, put there through setPdbReward(); the
    // forfeit flag alone is copied from the entries before the check.
    if (c.ok && e.type == 12) {
        rwd.Is_RwdRulVad = e.forfeitRule;
        c = table(rwd);
    } else if (c.ok) {
        c = rewards(e, rwd);
    }
    return c;
}

qint32 TKQZRCsmCrtRules::maxCount(const TKQZRCsmCrtEntries& e)
{
    // Unreadable text would give 0; page1() refuses such text for type 13.
    return e.type == 13 ? e.maxGames.trimmed().toInt() : 1;
}

TKQZRCsmTimeRules::TRule TKQZRCsmCrtRules::timeRule(const TKQZRCsmCrtEntries& e)
{
    return timeRule(e.chess, e.timeSel);
}

TKQZRCsmTimeRules::TRule TKQZRCsmCrtRules::timeRule(qint32 chess, const int sel[3])
{
    using T = TKQZRCsmCntDftTmSet;
    TKQZRCsmTimeRules::TRule r;
    // The table holds minutes and the rule takes seconds, so an entry of 30 becomes 1800.
    r.all = pick(T::AllMinutes, sel[0], 60);
    // The second and third selectors change meaning with the chess type: for Go they pick snd and
    // sct, otherwise stp and snd.
    if (chess == 0) {
        r.stp = r.all;
        r.snd = pick(T::SndSeconds, sel[1]);
        r.sct = pick(T::SctCounts, sel[2]);
    } else {
        r.stp = pick(T::StepSeconds, sel[1]);
        r.snd = pick(T::SndSeconds, sel[2]);
        r.sct = 1;
    }
    return r;
}

std::optional<TKQZRCsmCrtRules::TAmounts> TKQZRCsmCrtRules::amounts(const TKQZRCsmCrtEntries& e, QString& msg) const
{
    constexpr qint64 top = std::numeric_limits<qint32>::max();
    // Reads one amount into a 32-bit field. The rule's bounds and steps are not tested here, just
    // readability and size, and an empty text is accepted as 0 where the caller allows it.
    const auto fits = [&](const QString& text, qint32& out, bool emptyIsZero) {
        QString t = text.trimmed();
        t.remove(QLatin1Char(','));
        if (t.isEmpty() && emptyIsZero) {
            out = 0;
            return true;
        }
        const std::optional<qint64> v = money(t);
        return v && toWire32(*v, out);
    };
    TAmounts a;
    if (!fits(e.fee, a.fee, true)) {
        msg = kqCntFill("ZRCSMCT_FD_ERRRGSMAX", {TKQZRContestDftRuleObj::moneyText(top)});
        return std::nullopt;
    }
    if (!fits(e.offer, a.offer, false)) {
        msg = kqCntFill("ZRCSMCT_MSG_SFPNOTE", {m_rule.csmcrt_min_str, m_rule.csmcrt_max_str, m_rule.csmcrt_unt_str});
        return std::nullopt;
    }
    // The minimum injection is sent also when injections are not permitted; an
    // unreadable one then goes as 0.
    if (!fits(e.inject, a.inject, !e.pmtInject)) {
        if (e.pmtInject) {
            msg = kqCntFill("ZRCSMCT_FD_ERRTHD", {m_rule.csmijt_min_str, m_rule.csmijt_max_str, m_rule.csmijt_unt_str});
            return std::nullopt;
        }
        a.inject = 0;
    }
    return a;
}
