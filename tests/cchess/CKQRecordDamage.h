#pragma once
// Damage for record texts in the hostile-input tests of both chess games: a few random
// characters replaced, removed or inserted, from characters that matter to XML.
#include <QString>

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
        case 0: t[at] = c; break;
        case 1: t.remove(at, 1 + qsizetype(rng() % 8)); break;
        default: t.insert(at, c); break;
        }
    }
    return t;
}

} // namespace kqdamage
