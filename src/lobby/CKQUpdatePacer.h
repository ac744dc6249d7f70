#pragma once
// When a list on the screen shows changes that may come in floods (a big hall
// filling up one user at a time): a few changes in a while show at once, each on
// the next paint; past that many within the gap the rest are held and shown together
// when the gap is over, so that a flood costs the screen one paint per gap and not
// one per turn of the event loop. Times in milliseconds of any steady clock.
#include <QtGlobal>
#include <algorithm>

class TKQUpdatePacer
{
public:
    TKQUpdatePacer(qint64 gapMs, int burst) : m_gap(gapMs), m_burst(burst) {}

    // A change at now: 0 when it shows at once, else the wait until the held changes
    // show (the caller sets one timer for it when holding() was false before).
    qint64 change(qint64 now)
    {
        if (m_holding)
            return remaining(now);
        if (!m_started || now - m_since >= m_gap) {
            m_started = true;
            m_since = now;
            m_count = 0;
        }
        if (++m_count <= m_burst)
            return 0;
        m_holding = true;
        return remaining(now);
    }
    // The held changes were shown at now; a new gap starts.
    void shown(qint64 now)
    {
        m_holding = false;
        m_started = true;
        m_since = now;
        m_count = 0;
    }
    bool holding() const { return m_holding; }

private:
    qint64 remaining(qint64 now) const { return std::max<qint64>(1, m_since + m_gap - now); }

    qint64 m_gap;
    int m_burst;
    qint64 m_since = 0;
    int m_count = 0;
    bool m_started = false;
    bool m_holding = false;
};
