/*
 * Turns a finished game into a list entry plus its record text and keeps both in one in-memory
 * list, in order of arrival. A game given by its moves is first written out as text, one that
 * brings its text goes straight in, and both end in the same append. Lookups walk that list and
 * hand out pointers into it, not copies, so a result must be used before the next game is stored.
 */
#include "CKQLocalCChsRecords.h"

#include "CKQLocalWire.h"
#include "cchess/CKQCCQiPu.h"

using namespace KQWire;

void TKQLocalCChsRecords::fillSample(const QMap<QString, TKQLocalUser>& users)
{
    struct Sample
    {
        const char *red, *black, *date, *result;
        std::vector<std::array<qint32, 4>> moves;
    };
    const Sample samples[] = {
        {"sample01",
         "sample02",
         "2026-12-20 10:00:00",
         "RL+",
         {{1, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}, {1, 0, 2, 2}}},
        {"sample02", "sample01", "2026-12-22 15:30:00", "SEQ", {{7, 7, 4, 7}, {1, 2, 4, 2}}},
    };
    for (const Sample& x : samples) {
        // A sample is left out when either player is unknown, so the ids the samples get depend on
        // the hall's users.
        if (!users.contains(QLatin1String(x.red)) || !users.contains(QLatin1String(x.black)))
            continue;
        TKQLocalRoom r;
        r.white = QLatin1String(x.red);
        r.black = QLatin1String(x.black);
        r.score = QLatin1String(x.result);
        r.ccMoves = x.moves;
        addFinished(r, 2, users, QLatin1String(x.date));
    }
}

const TKQLocalCChsRecord& TKQLocalCChsRecords::addFinished(const TKQLocalRoom& r, qint32 gameType,
                                                           const QMap<QString, TKQLocalUser>& users,
                                                           const QString& date)
{
    TKQCCQiPu qp;
    qp.game_name = QString::number(gameType);
    qp.game_datetime = date;
    qp.game_location = QStringLiteral("local server");
    qp.game_red = users.value(r.white).nick;
    qp.game_redlevel = QString::number(users.value(r.white).chessLevel);
    qp.game_black = users.value(r.black).nick;
    qp.game_blacklevel = QString::number(users.value(r.black).chessLevel);
    qp.game_result = r.score;
    // Steps are added in playing order; {1, 7, 4, 7} becomes a step from point (1, 7) to point (4,
    // 7).
    for (const auto& mv : r.ccMoves) {
        CSCCMovPs step;
        step.src_pos = QPoint(mv[0], mv[1]);
        step.dst_pos = QPoint(mv[2], mv[3]);
        qp.addLastStep(&step);
    }
    return addText(r, gameType, users, date, qp.get_SaveQiPuString());
}

const TKQLocalCChsRecord& TKQLocalCChsRecords::addText(const TKQLocalRoom& r, qint32 gameType,
                                                       const QMap<QString, TKQLocalUser>& users, const QString& date,
                                                       const QString& text)
{
    TKQLocalCChsRecord rec;
    // Padded to four digits, so the first id with prefix CC is CC0001; after 9999 the number just
    // grows longer.
    rec.id = m_prefix + QStringLiteral("%1").arg(m_next++, 4, 10, QLatin1Char('0'));
    rec.date = date;
    rec.redId = r.white;
    // Nickname and level are taken as they are now; an id missing from users yields a default
    // user's values instead of failing.
    rec.redNick = users.value(r.white).nick;
    rec.redLevel = users.value(r.white).chessLevel;
    rec.blackId = r.black;
    rec.blackNick = users.value(r.black).nick;
    rec.blackLevel = users.value(r.black).chessLevel;
    rec.gameType = gameType;
    rec.result = r.score;
    rec.text = text;
    m_records.append(rec);
    return m_records.last();
}

QList<const TKQLocalCChsRecord*> TKQLocalCChsRecords::page(const QString& usid, qint32 pgidx) const
{
    return search(1001, usid, pgidx);
}

QList<const TKQLocalCChsRecord*> TKQLocalCChsRecords::search(qint32 key, const QString& text, qint32 pgidx) const
{
    QList<const TKQLocalCChsRecord*> out;
    if (pgidx < 0)
        return out;
    const auto matches = [key, &text](const TKQLocalCChsRecord& r) {
        switch (key) {
        case 1001:
            return r.redId == text || r.blackId == text;
        case 1002:
            return r.id == text;
        case 1003:
            return true;
        case 1004:
            return r.redNick == text || r.blackNick == text;
        default:
            return false;
        }
    };
    // Counts matching games, not records: page 2 passes over 2 * 28 = 56 matches before
    // collecting. The 64-bit product cannot overflow, so a huge page number simply comes back
    // empty.
    qint64 skip = qint64(pgidx) * PageEntries;
    for (auto it = m_records.crbegin(); it != m_records.crend() && out.size() < PageEntries; ++it) {
        if (!matches(*it))
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        out.append(&*it);
    }
    return out;
}

const TKQLocalCChsRecord* TKQLocalCChsRecords::find(const QString& id) const
{
    for (const TKQLocalCChsRecord& r : m_records)
        if (r.id == id)
            return &r;
    return nullptr;
}

TKQSERObjectPtr TKQLocalCChsRecords::wire(const TKQLocalCChsRecord& r)
{
    // The values go out in this fixed order without the record text, which has to be fetched
    // through find.
    return Q(S(r.id), S(r.date), S(r.redId), S(r.redNick), I(r.redLevel), S(r.blackId), S(r.blackNick), I(r.blackLevel),
             I(r.gameType), S(r.result));
}
