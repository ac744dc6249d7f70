/*
 * Keeps finished relayed games and broadcasts in one list in memory and turns a record into what a
 * client is sent: a list entry, its diagrams or a game text. add() gives each record its id and
 * puts it at the end, search() walks from that end and so finds the newest first, and find() looks
 * one up by game, kind and id. The static methods touch no stored state and work on whichever
 * record they are given.
 */
#include "CKQLocalRelayRecords.h"

#include "CKQLocalHall.h"
#include "CKQLocalRecords.h"
#include "CKQLocalWire.h"

#include "cchess/CKQCCQiPu.h"
#include "chess/CKQICQiPu.h"

#include <QDateTime>

using namespace KQWire;

// The returned reference and the pointers from search() and find() point into the list, so use
// them before the next add(), which may move its storage.
const TKQLocalRelayRecord& TKQLocalRelayRecords::add(TKQLocalRelayRecord r)
{
    // One counter serves all games and kinds: a relayed Chinese-chess game kept first becomes
    // VRCC0001 and a Go broadcast after it BCGO0002. The four digits are a minimum, so number
    // 10000 simply takes five.
    r.id = QStringLiteral("%1%2%3")
               .arg(r.broadcast ? QStringLiteral("BC") : QStringLiteral("VR"))
               .arg(r.chess == KQChessType::Chess          ? QStringLiteral("IC")
                    : r.chess == KQChessType::ChineseChess ? QStringLiteral("CC")
                                                           : QStringLiteral("GO"))
               .arg(m_next++, 4, 10, QLatin1Char('0'));
    if (r.date.isEmpty())
        r.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_records.append(std::move(r));
    return m_records.last();
}

QList<const TKQLocalRelayRecord*> TKQLocalRelayRecords::search(qint32 chess, bool broadcast, qint32 key,
                                                               const QString& text, qint32 pgidx) const
{
    QList<const TKQLocalRelayRecord*> out;
    if (pgidx < 0)
        return out;
    const auto matches = [&](const TKQLocalRelayRecord& r) {
        if (r.chess != chess || r.broadcast != broadcast)
            return false;
        switch (key) {
        case 1002:
            return r.id == text;
        case 1003:
            return true;
        case 1004:
            return r.firstName == text || r.blackName == text;
        // An unknown key finds nothing rather than everything.
        default:
            return false;
        }
    };
    // Counts matches, not records: page 1 passes over 28 matching records and returns the 29th to
    // the 56th. The 64-bit product keeps a huge page number from overflowing.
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

const TKQLocalRelayRecord* TKQLocalRelayRecords::find(qint32 chess, bool broadcast, const QString& id) const
{
    for (const TKQLocalRelayRecord& r : m_records)
        if (r.chess == chess && r.broadcast == broadcast && r.id == id)
            return &r;
    return nullptr;
}

TKQSERObjectPtr TKQLocalRelayRecords::wire(const TKQLocalRelayRecord& r)
{
    auto entry =
        Q(S(r.id), S(r.date), S(r.name), S(r.blackName), S(r.blackLevel), S(r.firstName), S(r.firstLevel), S(r.result));
    if (r.chess == KQChessType::Go)
        entry->append(I(r.moves));
    return entry;
}

TKQSERObjectPtr TKQLocalRelayRecords::diagrams(const TKQLocalRelayRecord& r)
{
    auto seq = Q();
    for (const TKQLocalRelayRecord::TDiagram& d : r.diagrams)
        seq->append(Q(I(d.index), S(d.id), S(d.sgf), S(d.marks), S(d.note)));
    return seq;
}

QString TKQLocalRelayRecords::cchsText(const TKQLocalRelayRecord& r, const std::vector<std::array<qint32, 4>>& moves)
{
    TKQCCQiPu qp;
    qp.game_name = r.name;
    qp.game_datetime = r.date;
    qp.game_location = QStringLiteral("local server");
    qp.game_red = r.firstName;
    qp.game_redlevel = r.firstLevel;
    qp.game_black = r.blackName;
    qp.game_blacklevel = r.blackLevel;
    qp.game_result = r.result;
    for (const auto& mv : moves) {
        CSCCMovPs step;
        step.src_pos = QPoint(mv[0], mv[1]);
        step.dst_pos = QPoint(mv[2], mv[3]);
        qp.addLastStep(&step);
    }
    return qp.get_SaveQiPuString();
}

QString TKQLocalRelayRecords::ichsText(const TKQLocalRelayRecord& r, const std::vector<std::array<qint32, 5>>& moves)
{
    TKQICQiPu qp;
    qp.game_name = r.name;
    qp.game_datetime = r.date;
    qp.game_location = QStringLiteral("local server");
    qp.game_white = r.firstName;
    qp.game_whitelevel = r.firstLevel;
    qp.game_black = r.blackName;
    qp.game_blacklevel = r.blackLevel;
    qp.game_result = r.result;
    for (const auto& mv : moves) {
        KQIC_MOVPOS step;
        step.src_pos = QPoint(mv[0], mv[1]);
        step.dst_pos = QPoint(mv[2], mv[3]);
        // A code of -1 for no promotion becomes 0 here.
        step.pwn_chg = qMax(0, mv[4]);
        qp.addLastStep(step);
    }
    return qp.get_SaveQiPuString();
}

QString TKQLocalRelayRecords::goText(const TKQLocalRelayRecord& r, const QString& komi,
                                     const std::vector<std::array<qint32, 3>>& stones)
{
    TKQLocalRecord rec;
    rec.name = r.name;
    rec.date = r.date;
    rec.blackNick = r.blackName;
    rec.blackRank = r.blackLevel;
    // The record's first player fills White's fields here, while the two chess texts give him the
    // side that starts.
    rec.whiteNick = r.firstName;
    rec.whiteRank = r.firstLevel;
    rec.result = r.result;
    return TKQLocalRecords::sgfOf(rec, 19, komi, stones);
}
