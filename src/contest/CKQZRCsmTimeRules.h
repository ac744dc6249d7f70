#pragma once
// The game-time rule dialog of the organiser's console, without widgets: the three
// rows of choices for a game (Go: main time, byo-yomi seconds and count; the chess
// games: main time, step time, byo-yomi seconds), their first choices, the choice
// that matches the current rule, and the rule an accepted choice gives.
#include "contest/CKQZRCsmCntDftTmSet.h"

#include <QList>
#include <QStringList>

class TKQZRCsmTimeRules
{
public:
    struct TRule
    {
        qint32 all = 0, stp = 0, snd = 0, sct = 0; // seconds, seconds, seconds, count
        bool operator==(const TRule&) const = default;
    };
    struct TRow
    {
        QList<qint32> values; // seconds or counts
        QStringList texts;
        int initial = 0;
        int dropDown = 0; // visible entries of the drop-down
    };

    TKQZRCsmTimeRules(qint32 game, const TKQZRCsmCntDftTmSet& texts);

    bool isGo() const { return m_go; }
    const TRow& row(int i) const { return m_rows[i]; }
    // The index of row i whose value the current rule holds; -1 when none.
    int currentIndex(int i, const TRule& cur) const;
    // The rule after the choices sel (one index per row); fields the game does not
    // choose keep the current values.
    TRule chosen(const TRule& cur, const int sel[3]) const;
    // Chess: A >= S >= B; false with the notice, rows 2 and 3 then go back to their
    // first entries. Go is always valid.
    bool valid(const int sel[3], QString& notice) const;

private:
    // The field of the rule that row i chooses.
    qint32 valueOf(int i, const TRule& r) const;

    bool m_go;
    const TKQZRCsmCntDftTmSet& m_texts;
    TRow m_rows[3];
};
