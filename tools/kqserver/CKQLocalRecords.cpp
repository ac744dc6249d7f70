/*
 * Keeps Go game records in memory and turns them into SGF text, list entries and readable results.
 * fillSample and addFinished each fill a record, take its komi from komiOf and its text from
 * sgfOf, and append it, so m_records runs from oldest to newest. page walks that list backwards
 * and find walks it forwards, and both hand out pointers into it. A result is stored in its SGF
 * form, such as "B+R", and resultCode and resultWords translate it only when it is asked for.
 */
#include "CKQLocalRecords.h"

#include "CKQLocalWire.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 kBlack = 1;

// A text of an SGF property value: "]" and "\" escaped.
QString sgfText(const QString& s)
{
    // "a]b" becomes "a\]b". Without the backslash the bracket would close the property and the
    // rest of a nickname would be read as SGF.
    QString out;
    for (const QChar c : s) {
        if (c == QLatin1Char(']') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Counts letters from "a", so (2, 6) gives "cg". There is no range test here; sgfOf calls it only
// for points on the board.
QString sgfPoint(qint32 x, qint32 y)
{
    return QString(QChar('a' + x)) + QChar('a' + y);
}

// The result as records write it, from the winner's colour (0 none) and how it was won.
QString resultText(qint32 winnerColour, const QString& how)
{
    if (winnerColour == 0)
        return QStringLiteral("0");
    const QString side = winnerColour == kBlack ? QStringLiteral("B+") : QStringLiteral("W+");
    if (how == QLatin1String("resignation"))
        return side + QLatin1Char('R');
    if (how == QLatin1String("time"))
        return side + QLatin1Char('T');
    // A margin is kept as written, so White with "3.5" gives "W+3.5". Any other text leaves the
    // bare "W+", which resultCode answers with "NOUSE".
    bool isnum = false;
    how.toDouble(&isnum);
    return isnum ? side + how : side;
}

} // namespace

// A bonus counts even without a handicap: handicap 0 with whiteYield 5 gives "-5", handicap 2 with
// whiteYield 0 gives "0". The rule decides only when both are 0 or less.
QString TKQLocalRecords::komiOf(qint32 rule, qint32 handicap, qint32 whiteYield)
{
    if (handicap > 0 || whiteYield > 0)
        return whiteYield <= 0 ? QStringLiteral("0") : QLatin1Char('-') + QString::number(whiteYield);
    return rule == 1 ? QStringLiteral("3.75") : QStringLiteral("6.5");
}

QString TKQLocalRecords::sgfOf(const TKQLocalRecord& r, qint32 size, const QString& komi,
                               const std::vector<std::array<qint32, 3>>& stones)
{
    QString s = QStringLiteral("(;GM[1]FF[4]CA[UTF-8]SZ[%1]KM[%2]").arg(size).arg(sgfText(komi));
    // SGF counts handicap stones from two, so a handicap of 1 writes no HA and shows only through
    // its komi.
    if (r.handicap > 1)
        s += QStringLiteral("HA[%1]").arg(r.handicap);
    if (!r.name.isEmpty())
        s += QStringLiteral("GN[%1]").arg(sgfText(r.name));
    s += QStringLiteral("PB[%1]").arg(sgfText(r.blackNick));
    // A rank text wins over the level. With neither, BR is left out rather than written empty.
    if (!r.blackRank.isEmpty())
        s += QStringLiteral("BR[%1]").arg(sgfText(r.blackRank));
    else if (r.blackLevel > 0)
        s += QStringLiteral("BR[%1]").arg(TKQGoUserInfo::getUserLevelString(r.blackLevel));
    s += QStringLiteral("PW[%1]").arg(sgfText(r.whiteNick));
    if (!r.whiteRank.isEmpty())
        s += QStringLiteral("WR[%1]").arg(sgfText(r.whiteRank));
    else if (r.whiteLevel > 0)
        s += QStringLiteral("WR[%1]").arg(TKQGoUserInfo::getUserLevelString(r.whiteLevel));
    // Both texts go in through one arg call, so a "%2" inside the date is not taken for the place
    // of the result.
    s += QStringLiteral("DT[%1]RE[%2]").arg(sgfText(r.date), sgfText(r.result));
    for (const auto& [colour, x, y] : stones) {
        // A pass {1, -1, -1} becomes ";B[]", the empty point that SGF reads as a pass. Points
        // outside the board are written the same way.
        const QString point = x < 0 || y < 0 || x >= size || y >= size ? QString() : sgfPoint(x, y);
        s += QStringLiteral(";%1[%2]").arg(colour == kBlack ? QLatin1Char('B') : QLatin1Char('W')).arg(point);
    }
    return s + QLatin1Char(')');
}

void TKQLocalRecords::fillSample(const QMap<QString, TKQLocalUser>& users)
{
    struct Sample
    {
        const char *black, *blackNick, *white, *whiteNick, *date, *result;
        std::vector<std::array<qint32, 3>> stones;
    };
    const Sample samples[] = {
        {"sample01",
         "Aoki",
         "sample02",
         "Brandt",
         "2026-12-20",
         "B+R",
         {{1, 2, 2}, {2, 6, 6}, {1, 6, 2}, {2, 2, 6}, {1, 4, 4}, {2, 4, 6}, {1, 3, 5}, {2, 5, 5}}},
        {"sample03",
         "Chen",
         "sample01",
         "Aoki",
         "2026-12-22",
         "W+3.5",
         {{1, 4, 4}, {2, 2, 2}, {1, 6, 6}, {2, 6, 2}, {1, 2, 6}, {2, 3, 3}, {1, -1, -1}, {2, -1, -1}}},
    };
    for (const Sample& x : samples) {
        TKQLocalRecord r;
        // Samples and played games draw on one counter: after the two samples the first finished
        // game is "G3".
        r.id = QStringLiteral("S%1").arg(m_next++);
        r.date = QString::fromLatin1(x.date);
        r.blackId = QString::fromLatin1(x.black);
        r.blackNick = QString::fromLatin1(x.blackNick);
        r.whiteId = QString::fromLatin1(x.white);
        r.whiteNick = QString::fromLatin1(x.whiteNick);
        // the players' Go levels as the hall knows them, as for a game played here
        if (const auto b = users.constFind(r.blackId); b != users.cend()) {
            r.blackNick = b->nick;
            r.blackLevel = b->level;
        }
        if (const auto w = users.constFind(r.whiteId); w != users.cend()) {
            r.whiteNick = w->nick;
            r.whiteLevel = w->level;
        }
        r.result = QString::fromLatin1(x.result);
        // Passes count as moves, so the second sample has 8 although only 6 stones were placed.
        r.moves = qint32(x.stones.size());
        // Built last, because sgfOf reads the names, levels, date and result from r.
        r.sgf = sgfOf(r, 9, komiOf(2, 0, 0), x.stones);
        m_records.append(r);
    }
}

void TKQLocalRecords::addFinished(const TKQLocalRoom& room, const QMap<QString, TKQLocalUser>& users,
                                  const QString& date)
{
    TKQLocalRecord r;
    r.id = QStringLiteral("G%1").arg(m_next++);
    r.date = date;
    r.blackId = room.black;
    r.whiteId = room.white;
    // A player the hall does not know appears under his id, with level 0, and sgfOf then writes no
    // rank for him.
    r.blackNick = users.contains(room.black) ? users[room.black].nick : room.black;
    r.whiteNick = users.contains(room.white) ? users[room.white].nick : room.white;
    r.blackLevel = users.contains(room.black) ? users[room.black].level : 0;
    r.whiteLevel = users.contains(room.white) ? users[room.white].level : 0;
    // The rule of the game: [I rmid, [time], [type, rule, size, handicap, take-backs, estimate, komi, colour]].
    const TKQSERObjectPtr rule = room.arrangementOrDefault();
    // play reads from inside rule, so rule must stay alive until the last value is taken.
    const TKQTrsBodyReader play = TKQTrsBodyReader(rule.get()).sub(2);
    // Each value has its own fallback, so an arrangement that lacks some of them still gives a
    // complete record.
    r.gameType = play.get<qint32>(0).value_or(2);
    r.rule = play.get<qint32>(1).value_or(1);
    const qint32 size = play.get<qint32>(2).value_or(19);
    r.handicap = play.get<qint32>(3).value_or(0);
    // The komi as the players' clients write it: the rule's own (3.75 stones, 6.5
    // points), none with a handicap, minus the bonus White gives Black.
    const QString komi = komiOf(r.rule, r.handicap, play.get<qint32>(6).value_or(0));
    // An empty winner is a draw and gives 0, which resultText writes as "0" whatever the score
    // says.
    const qint32 winnerColour = room.winner.isEmpty() ? 0 : room.winner == room.black ? kBlack : 2;
    r.result = resultText(winnerColour, room.score);
    r.moves = qint32(room.stones.size());
    // Sizes outside 2 to 19 are written as 19. sgfOf uses the same number to decide which stones
    // lie on the board.
    r.sgf = sgfOf(r, size > 1 && size <= 19 ? size : 19, komi, room.stones);
    m_records.append(r);
}

bool TKQLocalRecords::matches(const TKQLocalRecord& r, qint32 key, const QString& text) const
{
    // Names and ids must match whole, and either player will do. KeyAll falls to the default, as
    // does a key not listed here, and matches every record.
    switch (key) {
    case KeyUserId:
        return r.blackId == text || r.whiteId == text;
    case KeyRecordId:
        return r.id == text;
    case KeyNick:
        return r.blackNick == text || r.whiteNick == text;
    default:
        return true;
    }
}

QList<const TKQLocalRecord*> TKQLocalRecords::page(qint32 key, const QString& text, qint32 pgidx) const
{
    // The pointers lead into m_records. A later append may move the records, so use the page
    // before another game is added.
    QList<const TKQLocalRecord*> out;
    if (pgidx < 0)
        return out;
    // Only matching records are counted off: page 1 passes over the 28 newest matches and starts
    // with the 29th. A page past the end comes back empty.
    qint32 skip = pgidx * PageEntries;
    for (auto it = m_records.crbegin(); it != m_records.crend() && out.size() < PageEntries; ++it) {
        if (!matches(*it, key, text))
            continue;
        if (skip > 0)
            --skip;
        else
            out.append(&*it);
    }
    return out;
}

// Returns null for an unknown id. The pointer has the same short life as those of page.
const TKQLocalRecord* TKQLocalRecords::find(const QString& id) const
{
    for (const TKQLocalRecord& r : m_records)
        if (r.id == id)
            return &r;
    return nullptr;
}

QString TKQLocalRecords::resultCode(const QString& sgfResult)
{
    if (sgfResult == QLatin1String("0"))
        return QStringLiteral("ST");
    // At least three characters are needed: side, plus and something after it. This also keeps the
    // indexing below within the text.
    if (sgfResult.size() < 3 || sgfResult[1] != QLatin1Char('+') ||
        (sgfResult[0] != QLatin1Char('B') && sgfResult[0] != QLatin1Char('W')))
        return QStringLiteral("NOUSE");
    // The sign names the winner's side, plus for Black and minus for White; it does not belong to
    // the margin.
    const QChar sign = sgfResult[0] == QLatin1Char('B') ? QLatin1Char('+') : QLatin1Char('-');
    const QString how = sgfResult.mid(2);
    if (how == QLatin1String("R"))
        return QStringLiteral("BM") + sign;
    if (how == QLatin1String("T"))
        return QStringLiteral("BT") + sign;
    bool isnum = false;
    // The number is only tested, and the text goes into the code unchanged. "W+3.5" gives
    // "BC-3.5", while "B+0" gives "NOUSE".
    const double margin = how.toDouble(&isnum);
    return isnum && margin > 0 ? QStringLiteral("BC") + sign + how : QStringLiteral("NOUSE");
}

QString TKQLocalRecords::resultWords(const QString& sgfResult)
{
    const QString code = resultCode(sgfResult);
    if (code == QLatin1String("ST"))
        return QStringLiteral("Draw");
    if (code == QLatin1String("NOUSE"))
        return sgfResult;
    // Codes that get this far have two letters and then the sign, so place 2 tells the winner and
    // mid(3) below is the margin: "BC-3.5" becomes "White wins by 3.5 points".
    const QString side = code[2] == QLatin1Char('+') ? QStringLiteral("Black wins") : QStringLiteral("White wins");
    if (code.startsWith(QLatin1String("BM")))
        return side + QStringLiteral(" by resignation");
    if (code.startsWith(QLatin1String("BT")))
        return side + QStringLiteral(" on time");
    return side + QStringLiteral(" by ") + code.mid(3) + QStringLiteral(" points");
}

// The values are read by place, with White's before Black's. The SGF text is not among them.
TKQSERObjectPtr TKQLocalRecords::wire(const TKQLocalRecord& r)
{
    return Q(S(r.id), S(r.date), S(r.whiteId), S(r.whiteNick), I(r.whiteLevel), S(r.blackId), S(r.blackNick),
             I(r.blackLevel), I(r.gameType), I(r.handicap), S(resultCode(r.result)), I(r.moves), I(r.rule));
}
