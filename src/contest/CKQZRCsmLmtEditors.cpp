/*
 * Holds the editing state of three kinds of registration limit and turns it back into a limit
 * record. Each editor is filled by load(), changed through its fields or methods, and read by
 * confirm(), which starts from the loaded record and overwrites only the mark and the description
 * list. That list means something different per mark: two grades for 1, group ids for 2, nicknames
 * for 3.
 */
#include "contest/CKQZRCsmLmtEditors.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"

#include <algorithm>

// ---- grade range ----

QStringList TKQZRCsmLmtScrEdit::entries()
{
    QStringList out;
    const QStringList names = get_ScrLevelNameList();
    // value() gives an empty string for a missing name, so there are always 14 entries and an
    // entry's index stays its grade minus 1.
    for (int i = 0; i < Grades; ++i)
        out << QStringLiteral("   ") + names.value(i);
    return out;
}

void TKQZRCsmLmtScrEdit::load(const TKQZRCsmCntRgsRstnInfo& lmobj)
{
    rgslmtobj = lmobj;
    // The full range is set first because each value is taken on its own: one that is missing,
    // unreadable or outside 1 to 14 leaves its end of the range unchanged. The texts "3" and "10"
    // become the indexes 2 and 9, and confirm() adds the 1 again.
    lowest = 0;
    highest = Grades - 1;
    qint32 v = 0;
    if (lmobj.csmctrgs_dsc.size() > 1 && kqCntNumber(lmobj.csmctrgs_dsc.at(1), v) && v >= 1 && v <= Grades)
        highest = v - 1;
    if (!lmobj.csmctrgs_dsc.isEmpty() && kqCntNumber(lmobj.csmctrgs_dsc.at(0), v) && v >= 1 && v <= Grades)
        lowest = v - 1;
}

bool TKQZRCsmLmtScrEdit::check(QString& note) const
{
    // Equal grades pass, giving a range of a single grade.
    if (highest < lowest) {
        note = kqCntText("ZRCSMCT_RLM_SCNOTE");
        return false;
    }
    note.clear();
    return true;
}

TKQZRCsmCntRgsRstnInfo TKQZRCsmLmtScrEdit::confirm() const
{
    TKQZRCsmCntRgsRstnInfo out = rgslmtobj;
    out.csmctrgs_mark = 1;
    out.csmctrgs_dsc = {QString::number(lowest + 1), QString::number(highest + 1)};
    return out;
}

// ---- user groups ----

void TKQZRCsmLmtGrpEdit::load(const TKQZRCsmCntRgsRstnInfo& lmobj, const QList<TGroup>& known)
{
    // A limit of another mark leaves the whole editor as it was, lists and anyGroup included.
    if (lmobj.csmctrgs_mark != 2)
        return;
    rgslmtobj = lmobj;
    others.clear();
    chosen.clear();
    // An empty id list stands for any group; confirm() writes it the same way.
    anyGroup = lmobj.csmctrgs_dsc.isEmpty();
    for (const TGroup& g : known) {
        // Ids are compared as decimal text, in the form confirm() writes them.
        if (!anyGroup && lmobj.csmctrgs_dsc.contains(QString::number(g.id)))
            chosen << g;
        else
            others << g;
    }
    const auto byId = [](const TGroup& a, const TGroup& b) { return a.id < b.id; };
    std::sort(chosen.begin(), chosen.end(), byId);
    std::sort(others.begin(), others.end(), byId);
}

bool TKQZRCsmLmtGrpEdit::moveToChosen(int row)
{
    // While any group is allowed the lists are frozen; the row test keeps takeAt() within the
    // list.
    if (anyGroup || row < 0 || row >= others.size())
        return false;
    chosen << others.takeAt(row);
    return true;
}

bool TKQZRCsmLmtGrpEdit::moveBack(int row)
{
    if (anyGroup || row < 0 || row >= chosen.size())
        return false;
    others << chosen.takeAt(row);
    return true;
}

bool TKQZRCsmLmtGrpEdit::confirm(TKQZRCsmCntRgsRstnInfo& out, QString& note) const
{
    // An empty choice must not be written, since load() would read it back as any group. On
    // refusal, out is left untouched.
    if (!anyGroup && chosen.isEmpty()) {
        note = kqCntText("ZRCSMCT_RLM_GPLSNMSG");
        return false;
    }
    note.clear();
    out = rgslmtobj;
    out.csmctrgs_mark = 2;
    out.csmctrgs_dsc.clear();
    if (!anyGroup)
        for (const TGroup& g : chosen)
            out.csmctrgs_dsc << QString::number(g.id);
    return true;
}

// ---- named users ----

void TKQZRCsmLmtUIdEdit::load(qint32 csmctype, const TKQZRCsmCntRgsRstnInfo& lmobj, const TKQZRContestDftRuleObj& rule)
{
    // Only the address is kept, and recount() and confirm() read through it later, so the rule
    // object must outlive the editor's use.
    m_rule = &rule;
    csmcnt_type = csmctype;
    uscount_note = TKQZRCsmCntClrInfo::getSStr_UsCountNote_Min(csmctype, rule);
    note = uscount_note;
    names.clear();
    usnick_map.clear();
    if (lmobj.csmctrgs_mark == 3) {
        rgslmtobj = lmobj;
        for (const QString& n : lmobj.csmctrgs_dsc) {
            const QString t = n.trimmed();
            // The set mirrors the names list for quick duplicate tests; every change has to be
            // made to both.
            if (t.isEmpty() || usnick_map.contains(t))
                continue;
            usnick_map.insert(t);
            names << t;
        }
    }
    recount();
}

void TKQZRCsmLmtUIdEdit::recount()
{
    QString unused;
    // The same minimum check as in confirm(), with its message dropped; before load() there is no
    // rule and OK stays disabled.
    m_okEnabled =
        m_rule && TKQZRCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(csmcnt_type, qint32(names.size()), *m_rule, unused);
}

// The caller's text is changed in place: trimmed when refused, so it can be corrected, and emptied
// once added.
bool TKQZRCsmLmtUIdEdit::add(QString& text)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        note = kqCntText("ZRCSMCT_RLM_USIPEMP");
        return false;
    }
    if (usnick_map.contains(text)) {
        note = kqCntFill("ZRCSMCT_RLM_USIPDUB", {text});
        return false;
    }
    names << text;
    usnick_map.insert(text);
    text.clear();
    note = uscount_note;
    recount();
    return true;
}

void TKQZRCsmLmtUIdEdit::remove(QList<int> rows)
{
    // Removing from the highest row down keeps the remaining indexes valid, and a repeated row
    // must go or it would take a neighbour too: {1, 3, 1} becomes 3, 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int r : std::as_const(rows))
        if (r >= 0 && r < names.size())
            usnick_map.remove(names.takeAt(r));
    note = uscount_note;
    recount();
}

bool TKQZRCsmLmtUIdEdit::confirm(TKQZRCsmCntRgsRstnInfo& out)
{
    // OK goes off whatever the outcome; load(), add() or remove() works it out again.
    m_okEnabled = false;
    QString msg;
    if (!m_rule || !TKQZRCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(csmcnt_type, qint32(names.size()), *m_rule, msg)) {
        note = msg;
        return false;
    }
    out = rgslmtobj;
    out.csmctrgs_mark = 3;
    out.csmctrgs_dsc = names;
    return true;
}
