/*
 * Turns group records and typed text into the roles, sort keys, description lines and error texts
 * of the group information window. The static part works on plain values: championsOf counts a
 * group's championships, honour weighs them, and rowKey and before sort the list rows. The rest
 * reads its captions through m_lang, a reference, so the dictionary has to outlive the object. The
 * searches and application checks look groups up in the list manager passed in and report through
 * a result struct, whose text is empty when nothing is wrong.
 */
#include "groups/CKQGrpInfoOpeRules.h"

#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

TKQGrpInfoOpeRules::OpeType TKQGrpInfoOpeRules::opeTypeFor(bool serviceManager, bool inGroup, bool creator, bool deputy)
{
    // The service manager test comes first, so a service manager who belongs to no group is a
    // Viewer and not an Outsider.
    if (serviceManager)
        return Viewer;
    if (!inGroup)
        return Outsider;
    return creator || deputy ? Answerer : Viewer;
}

// Weighs one game kind's championships: points contests count 1, 10, 20 and 30 for levels 1 to 4,
// leagues 20, 40, 60 and 80. One level 2 points contest and one level 1 league give 10 + 20 = 30.
// A kind outside 0..2 gives 0, which keeps the array index valid.
qint64 TKQGrpInfoOpeRules::TChampions::honour(int kind) const
{
    if (kind < 0 || kind > 2)
        return 0;
    const qint64* s = scr[kind];
    const qint64* l = ls[kind];
    return s[0] + 10 * s[1] + 20 * s[2] + 30 * s[3] + 20 * l[0] + 40 * l[1] + 60 * l[2] + 80 * l[3];
}

TKQGrpInfoOpeRules::TChampions TKQGrpInfoOpeRules::championsOf(const KQUsGrp_GrpInfo& g)
{
    TChampions c;
    for (const KQUsGrp_ChmpObj& r : g.zrgrp_chmplist) {
        // The kind is used as an array index below, so records of another kind are dropped.
        if (r.chstype < 0 || r.chstype > 2)
            continue;
        // Codes 31..34 are points contests and 41..44 leagues; the last digit less one is the
        // index. A record of kind 1 with code 43 and count 2 adds 2 to ls[1][2], which honour(1)
        // counts as 2 * 60 = 120. Several records of the same code add up, and other codes are
        // ignored.
        if (r.cntlev >= 31 && r.cntlev <= 34)
            c.scr[r.chstype][r.cntlev - 31] += r.chmpcts;
        else if (r.cntlev >= 41 && r.cntlev <= 44)
            c.ls[r.chstype][r.cntlev - 41] += r.chmpcts;
    }
    return c;
}

TKQGrpInfoOpeRules::TRowKey TKQGrpInfoOpeRules::rowKey(const QString& id, const QString& members, const QString& honour)
{
    // The whole trimmed text must be a plain integer; a text such as "1,200" does not parse and
    // becomes 0.
    auto num = [](const QString& t) {
        bool ok = false;
        const qint64 v = t.trimmed().toLongLong(&ok);
        return ok ? v : 0;
    };
    return {num(id), num(members), num(honour)};
}

// Ids sort upwards, honour and member counts downwards. Each comparison is strict, as the standard
// sort algorithms require, so equal rows come before neither.
bool TKQGrpInfoOpeRules::before(int column, const TRowKey& a, const TRowKey& b)
{
    if (column == IdColumn)
        return a.id < b.id;
    if (column == HonourColumn)
        return a.honour > b.honour;
    // Every other column sorts by members, then honour, then id. With 20 members each, honour 50
    // goes before honour 30, and on equal honour the lower id goes first.
    if (a.members != b.members)
        return a.members > b.members;
    if (a.honour != b.honour)
        return a.honour > b.honour;
    return a.id < b.id;
}

QStringList TKQGrpInfoOpeRules::description(const KQUsGrp_GrpInfo& g, bool withFounder) const
{
    const TKQGOLangDic& l = m_lang;
    const QString sep = QStringLiteral(" : ");
    QStringList out;
    out << l.USGP_GP_NAMECAP + sep + g.zrgrp_name;
    if (withFounder) {
        out << l.USGP_GP_CRTUSNICICAP + sep + g.zrgrp_crtusname;
        out << l.USGP_GP_CRTDATECAP + sep + g.zrgrp_crtdate;
    }
    // Only the first line of the note stands behind the caption; the others follow as entries of
    // their own. An empty note still splits into one empty part, so the caption line stays.
    const QStringList note = g.zrgrp_note.split(QLatin1Char('\n'));
    out << l.USGP_GP_DSCNOTECAP + sep + note.value(0);
    out << note.mid(1);
    out << QString();
    const TChampions c = championsOf(g);
    const QString levels[4] = {l.USGP_LEVEL_1, l.USGP_LEVEL_2, l.USGP_LEVEL_3, l.USGP_LEVEL_4};
    // Holds a reference and a pointer rather than copies; the dictionary and the local c both live
    // until the loop is done.
    struct TBlock
    {
        const QString& caption;
        const qint64* counts;
    };
    const TBlock blocks[6] = {{l.USGP_GP_GOCPTSCRCAP, c.scr[0]}, {l.USGP_GP_GOCPTUNTCAP, c.ls[0]},
                              {l.USGP_GP_CCCPTSCRCAP, c.scr[1]}, {l.USGP_GP_CCCPTUNTCAP, c.ls[1]},
                              {l.USGP_GP_ICCPTSCRCAP, c.scr[2]}, {l.USGP_GP_ICCPTUNTCAP, c.ls[2]}};
    for (const TBlock& b : blocks) {
        // A block without a single championship leaves out its caption too.
        if (b.counts[0] <= 0 && b.counts[1] <= 0 && b.counts[2] <= 0 && b.counts[3] <= 0)
            continue;
        out << b.caption;
        // The highest level comes first and levels without a win are skipped: counts {2, 0, 0, 1}
        // give a line for level 4 with 1, then one for level 1 with 2.
        for (int lv = 3; lv >= 0; --lv)
            if (b.counts[lv] > 0)
                out << levels[lv] + sep + QString::number(b.counts[lv]);
    }
    return out;
}

QStringList TKQGrpInfoOpeRules::applicationText(const KQUsGrp_AppOrVteInfo& a) const
{
    const QString sep = QStringLiteral(" : ");
    return {m_lang.USGP_JNVT_APPUSNICK + sep + a.zrapvt_user_nick, m_lang.USGP_NOTE_APPCAP + sep + a.zrapvt_ope_desc};
}

TKQGrpInfoOpeRules::TSearch TKQGrpInfoOpeRules::search(const TKQZRGroupListMng& groups, bool byName,
                                                       const QString& text) const
{
    TSearch r;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        r.note = byName ? m_lang.USGP_ERR_GPNAMESRCHEMP : m_lang.USGP_ERR_GPIDSRCHEMP;
        return r;
    }
    if (byName) {
        r.found = groups.get_GrpList_BySrName(t);
    } else {
        bool ok = false;
        const qint32 id = t.toInt(&ok);
        // Letters and numbers too large for 32 bits both end here, before the lookup.
        if (!ok) {
            r.note = m_lang.USGP_ERR_GPIDNMPT;
            return r;
        }
        if (const KQUsGrp_GrpInfo* g = groups.get_GroupInfo(id))
            r.found << g;
    }
    if (r.found.isEmpty())
        r.note = KQFillTemplate(byName ? m_lang.USGP_ERR_GPNAMENOTEXT : m_lang.USGP_ERR_GPIDNOTEXT, {t});
    return r;
}

TKQGrpInfoOpeRules::TApply TKQGrpInfoOpeRules::checkApply(const TKQZRGroupListMng& groups, bool byId,
                                                          const QString& target, const QString& note) const
{
    TApply r;
    const QString t = target.trimmed();
    if (byId) {
        bool ok = false;
        const qint32 id = t.toInt(&ok);
        // The empty text is tested before ok because it fails to parse as well and has its own
        // message. The last test assigns r.group while checking it.
        if (t.isEmpty())
            r.error = m_lang.USGP_ERR_GPIDEMP;
        else if (!ok)
            r.error = m_lang.USGP_ERR_GPIDNMPT;
        else if (!(r.group = groups.get_GroupInfo(id)))
            r.error = KQFillTemplate(m_lang.USGP_ERR_GPIDNOTEXT, {t});
    } else if (t.isEmpty()) {
        r.error = m_lang.USGP_ERR_GPNMPT;
    } else if (!(r.group = groups.get_GroupInfoByName(t))) {
        r.error = KQFillTemplate(m_lang.USGP_ERR_GPNAMENOTEXT, {t});
    }
    // The note is looked at only once the target has passed, so a bad target is reported first.
    if (r.error.isEmpty() && note.trimmed().isEmpty())
        r.error = m_lang.USGP_ERR_APPNOTEEMP;
    // A group found with an empty note is dropped again, so a result with an error carries no
    // group.
    if (!r.error.isEmpty())
        r.group = nullptr;
    return r;
}

TKQGrpInfoOpeRules::TApply TKQGrpInfoOpeRules::checkApplyFromList(const TKQZRGroupListMng& groups,
                                                                  const QString& idText, const QString& note) const
{
    TApply r;
    // Here the note is checked before the group, the reverse of checkApply.
    if (note.trimmed().isEmpty()) {
        r.error = m_lang.USGP_ERR_APPNOTEEMP;
        return r;
    }
    bool ok = false;
    const qint32 id = idText.trimmed().toInt(&ok);
    // An id text that does not parse or is not found leaves both group and error empty, so the
    // caller has to test group as well as error.
    r.group = ok ? groups.get_GroupInfo(id) : nullptr;
    return r;
}

QString TKQGrpInfoOpeRules::sentNote(const KQUsGrp_GrpInfo& g) const
{
    // The group by its name, its number after it.
    return KQFillTemplate(m_lang.USGP_MSG_APPINFOBESEND,
                          {g.zrgrp_name + QStringLiteral(" (") + QString::number(g.zrgrp_id) + QLatin1Char(')')});
}
