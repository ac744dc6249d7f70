/*
 * Holds the local server's users and rooms and turns them into the records the client reads. For
 * each record type one writeFields template fixes the order of the values; it runs with a tree
 * writer for a message object, or with a size counter and then a byte writer for bytes appended to
 * a buffer, so both forms stay alike. A room also keeps its game clock: startClocks sets the
 * times, moveBegins notes where a move starts, and the remaining time is worked out from the
 * system time when asked. The hall fills itself with sample data and keeps each account's friends
 * and blocked users.
 */
#include "CKQLocalHall.h"

#include "protocol/CKQTrsBodyReader.h"

#include "CKQLocalWire.h"

#include <QDateTime>
#include <QStringEncoder>
#include <QtEndian>

using namespace KQWire;

namespace {
// Texts a careless client would run or render as markup.
const QString kHostileNick = QStringLiteral("<b>Bold</b><script>alert('nick')</script>");
const QString kHostileRoom = QStringLiteral("<img src=x onerror=alert('room')><a href='javascript:alert(1)'>room</a>");

constexpr qint32 kBoardSize = 19;
constexpr qint32 kMainTime = 30; // minutes, as the rule carries it
constexpr qint32 kByoYomiTime = 30;
constexpr qint32 kByoYomiCount = 3;
} // namespace

// The 26 values in order, for either writer below.
template <class W>
void TKQLocalUser::writeFields(W& w) const
{
    w.s(id);
    w.s(nick);
    w.i(level);
    w.i(12);
    w.i(8);
    w.b(true);
    // The second and third groups of four both carry chessLevel: one field serves the two games
    // other than Go, as levelOf in the room record also has it.
    w.i(chessLevel);
    w.i(3);
    w.i(2);
    w.b(true);
    w.i(chessLevel);
    w.i(1);
    w.i(1);
    w.b(true);
    w.i(act);
    w.s(typeFlags);
    w.i(0);
    w.i(group);
    w.s(QStringLiteral("127.0.0.1"));
    w.s(QStringLiteral("1"));
    w.i(1);
    w.b(true);
    // With 22 values before the loop and one after it, scores must hold three for the record to
    // have its 26.
    for (const qint32 score : scores)
        w.i(score);
    w.b(true);
}

namespace {

// Builds the record as a Sequence of wire values.
struct TTreeWriter
{
    TKQSERPtr<TKQGONETSERSequenceObject> seq = std::make_unique<TKQGONETSERSequenceObject>();
    void i(qint32 v) { seq->append(I(v)); }
    void b(bool v) { seq->append(B(v)); }
    void s(const QString& v) { seq->append(S(v)); }
};

// The most bytes a record's encoding takes: each text at its longest UTF-8 form.
struct TSizeBound
{
    qsizetype n = 0;
    void i(qint32) { n += KQ_WIRE_HEADER_SIZE + 4; }
    void b(bool) { n += KQ_WIRE_HEADER_SIZE + 1; }
    // A UTF-16 unit takes at most three bytes in UTF-8, and a surrogate pair four for its two
    // units. "Aoki" reserves 12 bytes and uses 4.
    void s(const QString& v) { n += KQ_WIRE_HEADER_SIZE + v.size() * 3; }
};

// Writes the record's encoded bytes, as the Sequence above encodes, into room made for
// them (TSizeBound).
struct TByteWriter
{
    // The next byte to write. The end is not checked here, so room must have been reserved by
    // running TSizeBound over the same fields.
    char* at;
    void head(quint8 tag, qint32 length)
    {
        *at++ = char(tag);
        // One tag byte and four length bytes, high byte first, make five; KQ_WIRE_HEADER_SIZE has
        // to match, since the callers reckon with it.
        qToBigEndian<qint32>(length, at);
        at += 4;
    }
    void i(qint32 v)
    {
        head(KQWireTag::Integer, 4);
        qToBigEndian<qint32>(v, at);
        at += 4;
    }
    void b(bool v)
    {
        head(KQWireTag::Boolean, 1);
        *at++ = char(v ? 1 : 0);
    }
    void s(const QString& v)
    {
        // the text straight into the bytes, then its length before it
        char* const text = at + KQ_WIRE_HEADER_SIZE;
        // appendToBuffer returns the position after the last byte, so the difference is the
        // encoded length, known only once the text is written.
        const qsizetype length = utf8().appendToBuffer(text, v) - text;
        head(KQWireTag::String, qint32(length));
        at = text + length;
    }
    static QStringEncoder& utf8()
    {
        // One encoder per thread serves text after text; being stateless, it carries nothing over
        // from one to the next.
        thread_local QStringEncoder e{QStringEncoder::Utf8, QStringConverter::Flag::Stateless}; // each text whole
        return e;
    }
};

} // namespace

TKQSERObjectPtr TKQLocalUser::wire() const
{
    TTreeWriter w;
    writeFields(w);
    // The move is needed because seq is a member of w, not a local variable. The writer is empty
    // afterwards and serves one record.
    return std::move(w.seq);
}

namespace {
// A record (the values fields(w) writes) as a Sequence's encoded bytes after out.
template <class Fields>
void appendRecord(QByteArray& out, const Fields& fields)
{
    // The fields are run twice, first to count and then to write, so they must give the same
    // values both times.
    TSizeBound bound;
    fields(bound);
    const qsizetype start = out.size();
    out.resize(start + KQ_WIRE_HEADER_SIZE + bound.n);
    // Taken after the resize, which may move the buffer. An offset is kept in start for the same
    // reason.
    char* const head = out.data() + start;
    TByteWriter w{head + KQ_WIRE_HEADER_SIZE};
    fields(w);
    const qsizetype length = w.at - head - KQ_WIRE_HEADER_SIZE;
    // The writer goes back to the start to put the header in, now that the real length is known.
    w.at = head;
    w.head(KQWireTag::Sequence, qint32(length));
    // Cuts off what the bound reserved beyond the real length; what stood in out before start is
    // untouched.
    out.resize(start + KQ_WIRE_HEADER_SIZE + length);
}
} // namespace

void TKQLocalUser::appendWire(QByteArray& out) const
{
    // The generic lambda lets the same writeFields be built for both the size counter and the byte
    // writer.
    appendRecord(out, [this](auto& w) { writeFields(w); });
}

TKQSERObjectPtr TKQLocalRoom::wire(const QMap<QString, TKQLocalUser>& known) const
{
    TTreeWriter w;
    writeFields(w, known);
    return std::move(w.seq);
}

void TKQLocalRoom::appendWire(QByteArray& out, const QMap<QString, TKQLocalUser>& known) const
{
    appendRecord(out, [&](auto& w) { writeFields(w, known); });
}

// The 17 values in order, for either writer.
template <class W>
void TKQLocalRoom::writeFields(W& w, const QMap<QString, TKQLocalUser>& known) const
{
    // A player not among the known users appears under his id, and levelOf gives him "0".
    auto nickOf = [&](const QString& id) { return known.contains(id) ? known[id].nick : id; };
    // The players' levels in the room's game.
    auto levelOf = [&](const QString& id) {
        if (!known.contains(id))
            return QString::number(0);
        return QString::number(chess == KQChessType::Go ? known[id].level : known[id].chessLevel);
    };
    // Until colours are set, the owner is listed as black and the challenger as white. A side with
    // neither sends empty texts.
    const QString bk = !black.isEmpty() ? black : owner;
    const QString wt = !white.isEmpty() ? white : challenger;
    const qint32 listed = type == KQRoomType::Contest ? KQRoomType::ContestListed : type;
    w.i(num);
    w.i(listed);
    w.i(qint32(users.size()));
    w.i(chess);
    w.s(bk.isEmpty() ? QString() : nickOf(bk));
    w.s(bk.isEmpty() ? QString() : levelOf(bk));
    w.i(0);
    w.s(wt.isEmpty() ? QString() : nickOf(wt));
    w.s(wt.isEmpty() ? QString() : levelOf(wt));
    w.i(0);
    w.i(wireStatus());
    w.s(msg);
    // Only whether a password is set goes out, not the password.
    w.b(!pwd.isEmpty());
    w.b(sound);
    w.i(0);
    w.s(contestGame);
    w.b(false);
}

void TKQLocalRoom::newGame()
{
    // The colours and the clocks stay as they are; startClocks sets the times anew.
    ++gameCount;
    status = KQRoomStatus::Playing;
    stones.clear();
    ccMoves.clear();
    icMoves.clear();
    winner.clear();
    score.clear();
    absent.clear();
}

void TKQLocalRoom::startClocks()
{
    // Kept in a variable because the reader is given a bare pointer into it.
    const TKQSERObjectPtr rule = arrangementOrDefault();
    const TKQTrsBodyReader time = TKQTrsBodyReader(rule.get()).sub(1);
    const qint32 minutes = time.get<qint32>(0).value_or(kMainTime);
    const qint32 periods = time.get<qint32>(2).value_or(kByoYomiCount);
    // Minutes become seconds for both sides: the default 30 gives 1800 each.
    mainLeft = {minutes * 60, minutes * 60};
    periodsLeft = {periods, periods};
    moveBegins();
}

void TKQLocalRoom::moveBegins()
{
    // The side is worked out from the recorded moves, so the move just played must be stored
    // before this is called.
    moveStartLeft = mainLeft[sideToMove()];
    clockRuns();
}

qint32 TKQLocalRoom::moveUsedNow() const
{
    // Counts main time only. A move begun with 1800 seconds left and now at 1755 has used 45; one
    // begun with 10 left stays at 10 however long it lasts.
    return qMax(0, moveStartLeft - mainLeftNow(sideToMove()));
}

size_t TKQLocalRoom::sideToMove() const
{
    // Go goes by the colour of the last stone, not by the number of stones, so several stones of
    // one colour in a row still give the other side the move. An empty board gives side 0.
    if (chess == KQChessType::Go)
        return !stones.empty() && stones.back()[0] == 1 ? 1 : 0;
    const size_t moves = chess == KQChessType::ChineseChess ? ccMoves.size() : icMoves.size();
    return moves % 2;
}

qint32 TKQLocalRoom::mainLeftNow(size_t side) const
{
    const qint32 left = mainLeft[side];
    // The stored time holds while the clock waits, for the side not to move, when no main time is
    // left, and before the clock has first run.
    if (clockWaits || side != sideToMove() || left <= 0 || clockSince == 0)
        return left;
    // Part seconds are dropped: 65400 ms count as 65, so 1800 becomes 1735.
    const qint64 ran = (QDateTime::currentMSecsSinceEpoch() - clockSince) / 1000;
    return qint32(qMax<qint64>(0, left - ran));
}

void TKQLocalRoom::clockRuns()
{
    // Counting restarts from now without booking the time already run, so mainLeft must be up to
    // date before this call.
    clockSince = QDateTime::currentMSecsSinceEpoch();
    clockWaits = false;
}

void TKQLocalRoom::clockWaitsForAnswer()
{
    if (clockWaits)
        return;
    const size_t side = sideToMove();
    // Must be done before clockWaits is set: mainLeftNow would then return the stored time and the
    // seconds just run would be lost.
    mainLeft[side] = mainLeftNow(side);
    clockWaits = true;
}

qint32 TKQLocalRoom::wireStatus() const
{
    // The same status has other numbers by room type: Playing is 1 for a lesson, 2 for a broadcast
    // and 3 for the rest.
    switch (type) {
    case KQRoomType::Lesson:
        return status == KQRoomStatus::Over ? 2 : 1;
    case KQRoomType::Broadcast:
    case KQRoomType::BroadcastCommentator:
        return status == KQRoomStatus::Playing ? 2 : status == KQRoomStatus::Over ? 3 : 1;
    default:
        return status == KQRoomStatus::Playing ? 3 : status == KQRoomStatus::Over ? 4 : 1;
    }
}

TKQSERObjectPtr TKQLocalRoom::arrangementOrDefault() const
{
    // The caller gets a copy of his own, and the room keeps its arrangement.
    if (arrangement)
        return arrangement->clone();
    // The times stand as the second value, where startClocks looks for them.
    return Q(I(num), Q(I(kMainTime), I(kByoYomiTime), I(kByoYomiCount)),
             Q(I(2), I(1), I(kBoardSize), I(0), I(0), B(true), I(0), I(0)));
}

void TKQLocalHall::fillSample(bool hostile, int extraUsers, int extraRooms)
{
    const QList<QPair<QString, QString>> people = {
        {QStringLiteral("sample01"), QStringLiteral("Aoki")},
        {QStringLiteral("sample02"), QStringLiteral("Brandt")},
        {QStringLiteral("sample03"), QStringLiteral("Chen")},
        {QStringLiteral("sample04"), QStringLiteral("Dubois")},
        {QStringLiteral("sample05"), QStringLiteral("Evans")},
        {QStringLiteral("sample06"), QStringLiteral("Fischer")},
        {QStringLiteral("teacher1"), QStringLiteral("Teacher")},
    };
    qint32 level = 5;
    for (const auto& [id, nick] : people) {
        TKQLocalUser u;
        u.id = id;
        u.nick = hostile && id == QLatin1String("sample01") ? kHostileNick : nick;
        u.level = level;
        // The levels run 5, 8, 11 and so on up to 23 for the teacher.
        level += 3;
        users.insert(id, u);
    }
    for (int i = 0; i < extraUsers; ++i) {
        TKQLocalUser u;
        u.id = QStringLiteral("load%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        u.nick = QStringLiteral("Load %1").arg(i + 1);
        // The levels go round from 1 to 30; the 31st user has 1 again.
        u.level = 1 + i % 30;
        users.insert(u.id, u);
    }

    auto add = [this](qint32 type, qint32 chess, const QString& msg, const QString& owner, const QString& challenger) {
        TKQLocalRoom r;
        r.num = nextRoomNumber();
        r.type = type;
        r.chess = chess;
        r.msg = msg;
        r.owner = owner;
        r.challenger = challenger;
        if (!owner.isEmpty())
            r.users << owner;
        if (!challenger.isEmpty())
            r.users << challenger;
        rooms.insert(r.num, std::move(r));
        // The new room is found as the last key, which holds as long as nextRoomNumber gives a
        // number above those in the map.
        return &rooms[rooms.lastKey()];
    };
    add(KQRoomType::Game, KQChessType::Go, hostile ? kHostileRoom : QStringLiteral("Open Go room"),
        QStringLiteral("sample01"), QString());
    TKQLocalRoom* playing = add(KQRoomType::Game, KQChessType::Go, QStringLiteral("Go game in progress"),
                                QStringLiteral("sample02"), QStringLiteral("sample03"));
    playing->status = KQRoomStatus::Playing;
    playing->black = playing->owner;
    playing->white = playing->challenger;
    // The colours alternate and the last stone is colour 1, so sideToMove gives side 1.
    playing->stones = {{1, 3, 3}, {2, 15, 15}, {1, 15, 3}, {2, 3, 15}, {1, 9, 9}};
    TKQLocalRoom* lesson = add(KQRoomType::Lesson, KQChessType::Go, QStringLiteral("Go lesson for beginners"),
                               QStringLiteral("teacher1"), QString());
    lesson->sound = true;
    add(KQRoomType::Broadcast, KQChessType::Go, QStringLiteral("Broadcast of a title match"), QString(), QString());
    add(KQRoomType::VirtualGame, KQChessType::Go, QStringLiteral("Record room"), QString(), QString());
    add(KQRoomType::Game, KQChessType::ChineseChess, QStringLiteral("Chinese chess room"), QStringLiteral("sample04"),
        QString());
    add(KQRoomType::Game, KQChessType::Chess, QStringLiteral("Chess room"), QStringLiteral("sample05"),
        QStringLiteral("sample06"));
    // The game kinds go round through 0, 1 and 2, and these rooms have no users in them.
    for (int i = 0; i < extraRooms; ++i)
        add(KQRoomType::Game, qint32(i % 3), QStringLiteral("Load room %1").arg(i + 1), QString(), QString());
}

bool TKQLocalHall::changeList(const QString& account, qint32 kind, const QString& userId, bool add)
{
    // False means refused: oneself, an unknown user, or a kind other than 2 (blocked) and 3
    // (friends).
    if (account == userId || !users.contains(userId) || (kind != 2 && kind != 3))
        return false;
    QStringList& list = (kind == 3 ? friends : blocked)[account];
    // Adding a user already listed or removing one not listed changes nothing and still succeeds,
    // so no id is listed twice.
    if (add == list.contains(userId))
        return true; // as it stood
    if (add) {
        list << userId;
        // A user is a friend or blocked, not both.
        (kind == 3 ? blocked : friends)[account].removeAll(userId);
    } else {
        list.removeAll(userId);
    }
    return true;
}

TKQSERObjectPtr TKQLocalHall::listWire(const QString& account, qint32 kind) const
{
    auto list = std::make_unique<TKQGONETSERSequenceObject>();
    // value() gives an empty list for an account without one and adds nothing to the map. Ids
    // without a known user are left out of the answer but stay in the list.
    for (const QString& id : (kind == 3 ? friends : blocked).value(account))
        if (users.contains(id))
            list->append(users[id].wire());
    return list;
}
