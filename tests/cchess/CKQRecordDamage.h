#pragma once
// Damage for record texts in the hostile-input tests of both chess games: a few random
// characters replaced, removed or inserted, from characters that matter to XML.
#include <QString>

#include <gtest/gtest.h>

#include <random>

namespace kqdamage {

inline QString damaged(const QString& text, std::mt19937& rng)
{
    static const QString alphabet = QStringLiteral("<>&\"'=/ ;#x019abqipustep\r\n\t?!-[]");
    QString t = text;
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !t.isEmpty(); ++e) {
        const qsizetype at = qsizetype(rng() % quint32(t.size()));
        const QChar c = alphabet[qsizetype(rng() % quint32(alphabet.size()))];
        switch (rng() % 3) {
        case 0:
            t[at] = c;
            break;
        case 1:
            t.remove(at, 1 + qsizetype(rng() % 8));
            break;
        default:
            t.insert(at, c);
            break;
        }
    }
    return t;
}

// Reads `rounds` damaged copies of `text`, each into a new record of type Rec: every
// reading gives a load code, a refused text leaves the record as it was (empty), and
// `check` sees every record read. Some damage leaves a readable (changed) record.
template <class Rec, class Check>
void read_Damaged(const QString& text, unsigned seed, int rounds, Check check)
{
    std::mt19937 rng(seed);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        Rec qp;
        const int r = qp.loadFromString(damaged(text, rng));
        ASSERT_TRUE(r == 1 || r == -1 || r == -2 || r == -3) << r;
        if (r == 1) {
            ++accepted;
            check(qp);
        } else {
            EXPECT_TRUE(qp.qipu_cont.isEmpty());
        }
    }
    EXPECT_GT(accepted, 0);
}

} // namespace kqdamage
