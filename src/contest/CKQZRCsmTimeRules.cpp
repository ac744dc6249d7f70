/*
 * Turns the time tables of TKQZRCsmCntDftTmSet into three rows of choices and maps between a
 * rule's fields and row indices. Row 0 is the main time for every game. What rows 1 and 2 stand
 * for depends on m_go, and the constructor, valueOf and chosen must agree on that layout.
 */
#include "contest/CKQZRCsmTimeRules.h"

namespace {

template <int N>
TKQZRCsmTimeRules::TRow makeRow(const int (&values)[N], int scale, const QString (&texts)[N], int initial, int drop)
{
    TKQZRCsmTimeRules::TRow r;
    for (int i = 0; i < N; ++i) {
        r.values << values[i] * scale;
        r.texts << texts[i];
    }
    r.initial = initial;
    r.dropDown = drop;
    return r;
}

} // namespace

// texts is kept by reference for valid, so it must outlive this object.
TKQZRCsmTimeRules::TKQZRCsmTimeRules(qint32 game, const TKQZRCsmCntDftTmSet& texts) : m_go(game == 0), m_texts(texts)
{
    using T = TKQZRCsmCntDftTmSet;
    // Minutes become seconds here: an entry of 10 is stored as 600 and compares directly with the
    // rule's all.
    m_rows[0] = makeRow(T::AllMinutes, 60, texts.csmtm_all_str, 3, 12);
    if (m_go) {
        m_rows[1] = makeRow(T::SndSeconds, 1, texts.csmtm_snd_str, 3, 7);
        m_rows[2] = makeRow(T::SctCounts, 1, texts.csmtm_sct_str, 1, 5);
    } else {
        m_rows[1] = makeRow(T::StepSeconds, 1, texts.csmtm_step_str, 6, 13);
        m_rows[2] = makeRow(T::SndSeconds, 1, texts.csmtm_snd_str, 1, 7);
    }
}

qint32 TKQZRCsmTimeRules::valueOf(int i, const TRule& r) const
{
    if (i == 0)
        return r.all;
    if (m_go)
        return i == 1 ? r.snd : r.sct;
    return i == 1 ? r.stp : r.snd;
}

int TKQZRCsmTimeRules::currentIndex(int i, const TRule& cur) const
{
    return int(m_rows[i].values.indexOf(valueOf(i, cur)));
}

TKQZRCsmTimeRules::TRule TKQZRCsmTimeRules::chosen(const TRule& cur, const int sel[3]) const
{
    TRule r = cur;
    auto pick = [&](int i, qint32 keep) {
        // An index outside the row, such as the -1 that currentIndex gives for an unlisted value,
        // keeps the current value.
        return sel[i] >= 0 && sel[i] < m_rows[i].values.size() ? m_rows[i].values[sel[i]] : keep;
    };
    r.all = pick(0, cur.all);
    if (m_go) {
        r.snd = pick(1, cur.snd);
        r.sct = pick(2, cur.sct);
    } else {
        r.stp = pick(1, cur.stp);
        r.snd = pick(2, cur.snd);
    }
    return r;
}

bool TKQZRCsmTimeRules::valid(const int sel[3], QString& notice) const
{
    notice.clear();
    if (m_go)
        return true;
    int rstp = 0, rsnd = 0;
    return m_texts.Is_TmSelOk(sel[0], sel[1], sel[2], notice, rstp, rsnd);
}
