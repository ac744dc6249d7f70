// The organiser's own pairing table of a custom contest on the local server: the
// columns of request 3830 with mark 1, checked against the registrants and the games
// already under way, become the games of the current round.
#include "CKQLocalCustom.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QSet>

using namespace KQWire;

namespace {

// Each column: a sequence holding the sequence of its texts.
QList<QStringList> columnsOf(const TKQTrsBodyReader& columns)
{
    QList<QStringList> out;
    for (int i = 0; i < columns.count(); ++i) {
        QStringList col;
        const TKQTrsBodyReader wrap = columns.sub(i);
        for (int j = 0; j < wrap.count(); ++j) {
            const TKQTrsBodyReader texts = wrap.sub(j);
            for (int k = 0; k < texts.count(); ++k)
                col << texts.get<QString>(k).value_or(QString());
        }
        out << col;
    }
    return out;
}

bool resettable(const TKQLocalCustom::TPair& p)
{
    return p.status <= 2 || p.status == 8;
}

} // namespace

TKQSERObjectPtr TKQLocalCustom::orderOf(const TContest& c)
{
    auto cols = Q();
    for (const QStringList& col : c.order)
        cols->append(Q(textList(col)));
    return cols;
}

qint32 TKQLocalCustom::pairTable(TContest& c, const TKQTrsBodyReader& columns)
{
    const QList<QStringList> cols = columnsOf(columns);
    const qsizetype wanted = c.type == 12 ? 4 : c.type == 13 || c.type == 15 ? 2 : c.type == 14 ? c.sides : -1;
    if (wanted < 0 || cols.size() != wanted)
        return BadPairing;
    QMap<QString, const TUser*> users;
    for (const TUser& u : c.users)
        users.insert(u.id, &u);
    // Every id a registrant of the column's side, and nobody twice.
    QSet<QString> seen;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const qint32 side = c.type == 12 ? qint32(i / 2) + 1 : c.type == 15 ? 0 : qint32(i) + 1;
        for (const QString& id : cols[i]) {
            if (id.isEmpty() && c.type != 13)
                continue;
            const TUser* u = users.value(id);
            if (!u || seen.contains(id) || (side != 0 && u->side != side))
                return BadPairing;
            seen.insert(id);
        }
    }
    const auto game = [&c](const QString& tag, qsizetype number, const TUser& a, const TUser& b) {
        TPair p;
        p.gmid = c.id + QStringLiteral("~g") + tag + QStringLiteral("~") + QString::number(number);
        p.round = c.round;
        p.a = a;
        p.b = b;
        return p;
    };
    QList<TPair> games;
    if (c.type == 13) {
        // New boards after those already held; players who are under way stay.
        if (cols[0].size() != cols[1].size() || cols[0].isEmpty())
            return BadPairing;
        for (const TPair& p : std::as_const(c.now))
            if (seen.contains(p.a.id) || seen.contains(p.b.id))
                return BadPairing;
        const qsizetype held = c.now.size() + c.history.size();
        for (qsizetype k = 0; k < cols[0].size(); ++k)
            games << game(QString(), held + k + 1, *users.value(cols[0][k]), *users.value(cols[1][k]));
        c.now += games;
    } else {
        // The other types replace the round's table, which must still be open.
        for (const TPair& p : std::as_const(c.now))
            if (!resettable(p))
                return NotNow;
        if (c.type == 14) {
            // The first members of the first two teams open the relay.
            if (!cols[0].isEmpty() && !cols[1].isEmpty() && users.value(cols[0][0]) && users.value(cols[1][0]))
                games << game(QString(), 1, *users.value(cols[0][0]), *users.value(cols[1][0]));
        } else {
            for (qsizetype pairCol = 0; pairCol + 1 < cols.size(); pairCol += 2) {
                const QStringList& red = cols[pairCol];
                const QStringList& blue = cols[pairCol + 1];
                const QString tag = c.type == 12 ? QString::number(pairCol / 2 + 1) : QString();
                for (qsizetype k = 0; k < qMin(red.size(), blue.size()); ++k)
                    if (users.value(red[k]) && users.value(blue[k]))
                        games << game(tag, k + 1, *users.value(red[k]), *users.value(blue[k]));
            }
        }
        if (games.isEmpty())
            return BadPairing;
        c.now = games;
    }
    c.order = cols;
    c.pairMode = 1;
    return 0;
}
