// The local server's side of the group two-side, group relay and multi-round contests'
// information dialogs: their sample contests in full, money backing a multi-round
// champion, a contest manager ending a contest, counting a group two-side contest for
// subsidy and changing its limits to one group a side. A manager's request from anyone
// else is refused with the service's code, whatever the sender's client shows.
#include "CKQLocalCustom.h"

#include "CKQLocalArea.h"
#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

// handleInfo in CKQLocalCustomInfo.cpp takes 3819 too, but reads the side as a number. A
// champion's nickname that reached it first would count as 0 and be refused, so handleGroup has to
// see a multi-round contest's payment before it.
constexpr qint32 kInject = 3819, kEnd = 3844, kVd = 3825;

// An element that is no integer becomes 0 instead of being dropped, so the count and the positions
// hold; the group check below then refuses the 0.
QList<qint32> integersOf(const TKQTrsBodyReader& r)
{
    QList<qint32> out;
    for (int i = 0; i < r.count(); ++i)
        out << r.get<qint32>(i).value_or(0);
    return out;
}

TKQSERObjectPtr intList(const QList<qint32>& values)
{
    auto l = Q();
    for (qint32 v : values)
        l->append(I(v));
    return l;
}

} // namespace

// True means the request was answered here, be it with a refusal. False leaves it to another
// handler, and nothing has been sent or changed by then.
bool TKQLocalCustom::handleGroup(const QString& userId, qint32 op, const TKQGONETSERObject* body)
{
    if (op != kInject && op != kEnd && op != kVd)
        return false;
    const TKQTrsBodyReader b(body);
    // An ending request's body is the bare contest id; the other two carry it as their first
    // element.
    const QString id =
        op == kEnd ? TKQTrsBodyReader::as<QString>(body).value_or(QString()) : b.get<QString>(0).value_or(QString());
    TContest* c = find(id);
    const bool manager = factsOf(userId).manager;

    if (op == kInject) {
        // Money of another user backing a multi-round champion (a registrant's nickname).
        if (!c || c->type != 15 || b.get<qint32>(1).value_or(1) != 0 || c->owner == userId)
            return false;
        const QString champion = b.get<QString>(3).value_or(QString()).trimmed();
        bool ok = false;
        // The amount travels as text; empty or non-numeric text leaves ok false and is refused as
        // a bad amount.
        const qint64 amount = b.get<QString>(2).value_or(QString()).toLongLong(&ok);
        bool listed = false;
        for (const TUser& u : std::as_const(c->users))
            listed = listed || u.nick == champion;
        // A user has one record per contest, and later payments add to it.
        TInjection* mine = nullptr;
        for (TInjection& j : c->injections)
            if (j.id == userId)
                mine = &j;
        // The first condition that holds gives the code, so an ended contest answers Over and not
        // NotNow. The minimum binds the first payment alone: with a minimum of 10000, a first 5000
        // is refused, but 5000 on top of an earlier 10000 passes. The ceiling of 2000000000 is for
        // one request, not for the sum. A user who backs one champion cannot back a second.
        const qint32 code = c->stage == 99                              ? Over
                            : !c->pmt || c->stage != 2                  ? NotNow
                            : !ok || amount <= 0 || amount > 2000000000 ? BadAmount
                            : !listed                                   ? NotNow
                            : mine && mine->side != champion            ? NotNow
                            : !mine && amount < c->minimum              ? BadAmount
                            : available(userId) < amount                ? BadAmount
                                                                        : 0;
        if (code) {
            m_send(userId, 3821, Q(S(id), I(0), I(code)).get());
            return true;
        }
        if (mine)
            mine->amount += amount;
        else
            c->injections.append({userId, m_nick(userId), champion, amount});
        payIn(*c, userId, amount);
        // Everyone gets the amount of this payment, not the user's new total: 10000 added to 50000
        // is announced as 10000.
        m_sendAll(3820, Q(S(id), I(0), S(userId), S(m_nick(userId)), S(QString::number(amount)), S(champion)).get());
        return true;
    }
    // Ending stays the organiser's in the console; a contest manager may end it too.
    if (op == kEnd && (!c || c->owner == userId || !manager))
        return false;
    const auto refuse = [&](qint32 code) { m_send(userId, op == kEnd ? 3846 : 3827, Q(S(id), I(code)).get()); };
    // An ending request without a contest or a manager has already returned false, so this refusal
    // serves the subsidy request.
    if (!c || !manager) {
        refuse(!c ? NoContest : NoRight);
        return true;
    }
    if (op == kEnd) {
        // Types 11, 12 and 14 cannot be ended by a manager here, and the other types only in stage
        // 3.
        if (c->stage != 3 || (c->type != 13 && c->type != 15 && c->type != 16)) {
            refuse(NotStarted);
            return true;
        }
        for (const TPair& p : std::as_const(c->now))
            if (p.status == 3 || p.status == 4) {
                // One game in status 3 or 4 blocks the ending. The multi-round sample starts out
                // this way, as its game 9 has status 4.
                refuse(17016);
                return true;
            }
        // Pairs that never started move to the history as well, unlike in a revocation, which
        // drops those with status 0. The copy has to come before the clearing.
        c->history += c->now;
        c->now.clear();
        ended(*c);
        return true;
    }
    const qint32 mark = b.get<qint32>(1).value_or(-1);
    // The number of groups picks the form of the request: exactly two change the limits, any other
    // number changes the mark alone.
    const QList<qint32> groups = integersOf(b.sub(2));
    if (c->type != 13) {
        refuse(NotNow);
        return true;
    }
    if (groups.size() == 2) {
        // The limits change to one group a side, counted for subsidy with mark 1.
        if (c->stage >= 3 || (mark != 0 && mark != 1) || groups[0] <= 0 || groups[1] <= 0 || groups[0] == groups[1]) {
            refuse(NotNow);
            return true;
        }
        // Group numbers are kept as text because registrationRefusal compares them as text. Groups
        // 411 and 412 with mark 1 give side 1 the limit 411, side 2 the limit 412, and validation
        // 1.
        c->limits = {TLimit{2, {QString::number(groups[0])}}, TLimit{2, {QString::number(groups[1])}}};
        if (mark == 1)
            c->validation = 1;
        // Mark 0 leaves an earlier validation in place, so the stored value is sent and not the
        // requested mark.
        m_sendAll(3826, Q(S(id), I(c->validation), intList(groups)).get());
        return true;
    }
    const bool groupLimits = c->limits.size() == 2 && c->limits[0].mark == 2 && c->limits[1].mark == 2;
    // The mark moves from 0 to 1 before stage 3, and from 1 to 2 once the contest is over (stage
    // 99). Mark 1 also needs a group limit on both sides, otherwise the answer is 17024. Any other
    // step, a missing mark included, is refused.
    const qint32 code = mark == 1 && !groupLimits                             ? 17024
                        : mark == 1 && (c->validation != 0 || c->stage >= 3)  ? NotNow
                        : mark == 2 && (c->validation != 1 || c->stage != 99) ? NotNow
                        : mark != 1 && mark != 2                              ? NotNow
                                                                              : 0;
    if (code) {
        refuse(code);
        return true;
    }
    c->validation = mark;
    // The empty list says that no groups changed.
    m_sendAll(3826, Q(S(id), I(mark), Q()).get());
    return true;
}

// Run this after addSamples: both build their ids with sampleCustomId, and addContest appends
// without looking for an equal id, so the reverse order would leave two contests under one id.
void TKQLocalCustom::addGroupSamples()
{
    // A sample replaces the plain one of its id.
    const auto put = [this](const TContest& c) {
        // Unlike addContest, this neither announces the contest nor fills up missing limits, so
        // each sample below brings a limit for every side.
        if (TContest* old = find(c.id))
            *old = c;
        else
            m_contests.append(c);
    };
    const auto user = [](const QString& nick, qint32 side, qint32 score = 0, qint32 place = 0) {
        return TUser{nick.toLower(), nick, side, score, place};
    };
    // The number n must differ within a contest, as pairOf stops at the first game with the id. A
    // winner of 0 means no result yet and leaves the score empty.
    const auto game = [](const QString& cid, int n, qint32 round, const TUser& a, const TUser& b, qint32 status,
                         qint32 winner) {
        TPair p;
        p.gmid = cid + QStringLiteral("~g~") + QString::number(n);
        p.round = round;
        p.a = a;
        p.b = b;
        p.status = status;
        p.winner = winner;
        p.score = winner ? QStringLiteral("B+R") : QString();
        return p;
    };

    // The area's sample rows: sample1 organises them, others may put money in.
    const auto sample = [](qint32 code, const char* name, qint32 type, qint32 fee, qint64 fund) {
        TContest c;
        c.id = TKQLocalArea::sampleCustomId(code);
        c.owner = c.ownerNick = QStringLiteral("sample1");
        c.name = QString::fromLatin1(name);
        c.type = type;
        c.fee = fee;
        c.fund = fund;
        c.pmt = true;
        c.minimum = 10000;
        return c;
    };

    // A group two-side cup between two clubs, registration open.
    TContest gdb = sample(71, "Group two-side cup", 13, 1000, 500000);
    gdb.backed = QStringLiteral("1");
    gdb.maxct = 4;
    gdb.drawRule = 1;
    gdb.allNote = QStringLiteral("Two clubs, one board each round; the side with more wins takes the cup.");
    gdb.stageNote = QStringLiteral("Registration is open until Friday evening.");
    gdb.tm[0] = 1200;
    gdb.tm[2] = 30;
    gdb.tm[3] = 3;
    gdb.teams = {QStringLiteral("Riverside Club"), QStringLiteral("Hilltop Club")};
    // Limits go by position: side 1 has the default one, side 2 admits grades 3 to 9. As these are
    // not two group limits, counting this cup for subsidy answers 17024 until the limits are
    // changed.
    gdb.limits = {TLimit{}, TLimit{1, {QStringLiteral("3"), QStringLiteral("9")}}};
    gdb.users = {user(QStringLiteral("Mei"), 1), user(QStringLiteral("Jonas"), 1), user(QStringLiteral("Aiko"), 2),
                 user(QStringLiteral("Pavel"), 2), user(QStringLiteral("Rosa"), 2)};
    gdb.injections = {{QStringLiteral("tom"), QStringLiteral("Tom"), QStringLiteral("1"), 40000},
                      {QStringLiteral("lena"), QStringLiteral("Lena"), QStringLiteral("2"), 25000}};
    put(gdb);

    // A group relay of three teams, registration open.
    TContest gpg = sample(81, "Group relay", 14, 500, 300000);
    gpg.sides = 3;
    gpg.allNote = QStringLiteral("Three teams play in relay; a team's next player takes over after each loss.");
    gpg.teams = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East")};
    // Mark 2 with an empty list admits every group from 400 up; mark 3 admits just the nicknames
    // listed.
    gpg.limits = {TLimit{}, TLimit{2, {}},
                  TLimit{3, {QStringLiteral("Ivo"), QStringLiteral("Nadia"), QStringLiteral("Omar")}}};
    gpg.users = {user(QStringLiteral("Mei"), 1),   user(QStringLiteral("Jonas"), 1), user(QStringLiteral("Aiko"), 2),
                 user(QStringLiteral("Pavel"), 2), user(QStringLiteral("Ivo"), 3),   user(QStringLiteral("Nadia"), 3)};
    gpg.injections = {{QStringLiteral("tom"), QStringLiteral("Tom"), QStringLiteral("3"), 30000}};
    put(gpg);

    // A multi-round open in its third of five rounds.
    TContest prt = sample(91, "Multi-round open", 15, 2000, 800000);
    prt.sides = 0;
    prt.stage = 3;
    prt.round = 3;
    prt.rounds = 5;
    prt.regOpen = false;
    // Without sides, the backed one is a nickname here, where the two-side cup has a side's number
    // as text. The injections below follow the same rule.
    prt.backed = QStringLiteral("Aiko");
    prt.drawRule = 2;
    prt.allNote = QStringLiteral("Five rounds, Swiss pairing; a win is one point, a draw half a point.");
    prt.stageNote = QStringLiteral("Round 3 starts at 20:00.");
    prt.limits = {TLimit{}};
    // Scores count in tenths of a point, as gameOver adds 10 for a win and 5 for a draw: Aiko's 20
    // is two points. The places hold until the next result, when sendStandings numbers all users
    // anew from 1.
    const TUser aiko = user(QStringLiteral("Aiko"), 0, 20, 1), mei = user(QStringLiteral("Mei"), 0, 15, 2),
                jonas = user(QStringLiteral("Jonas"), 0, 15, 3), pavel = user(QStringLiteral("Pavel"), 0, 10, 4),
                rosa = user(QStringLiteral("Rosa"), 0, 5, 5), ivo = user(QStringLiteral("Ivo"), 0, 5, 6),
                nadia = user(QStringLiteral("Nadia"), 0, 0, 0), omar = user(QStringLiteral("Omar"), 0, 0, 0);
    prt.users = {aiko, mei, jonas, pavel, rosa, ivo, nadia, omar};
    prt.history = {game(prt.id, 1, 1, aiko, omar, 5, 1), game(prt.id, 2, 1, mei, nadia, 5, 1),
                   game(prt.id, 3, 1, jonas, ivo, 5, 1), game(prt.id, 4, 1, pavel, rosa, 5, 2),
                   game(prt.id, 5, 2, aiko, rosa, 5, 1), game(prt.id, 6, 2, mei, pavel, 5, 1),
                   game(prt.id, 7, 2, jonas, ivo, 5, 2), game(prt.id, 8, 2, nadia, omar, 5, 1)};
    // The round goes on until games 9, 10 and 12 have ended too; roundDone waits for every pair to
    // reach status 5 or 8.
    prt.now = {game(prt.id, 9, 3, aiko, mei, 4, 0), game(prt.id, 10, 3, jonas, pavel, 0, 0),
               game(prt.id, 11, 3, rosa, ivo, 5, 1), game(prt.id, 12, 3, nadia, omar, 0, 0)};
    prt.injections = {{QStringLiteral("tom"), QStringLiteral("Tom"), QStringLiteral("Aiko"), 50000},
                      {QStringLiteral("lena"), QStringLiteral("Lena"), QStringLiteral("Mei"), 20000}};
    put(prt);
}
