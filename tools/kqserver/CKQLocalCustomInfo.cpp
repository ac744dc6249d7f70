// The local server's side of the custom contests' information dialogs: other users'
// money, and the contest managers' operations (revoke, destroy, end, count for
// subsidy and change the limits, register others, drop rooms). Rights are checked
// here: a sender who is no contest manager is refused whatever his client shows.
#include "CKQLocalCustom.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 kInject = 3819, kEnd = 3844, kVd = 3825, kPreDel = 3850, kDestroy = 3853, kOnBehalf = 3857,
                 kRoomDel = 2020;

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

bool TKQLocalCustom::admits(const TContest& c, qint32 side, const QString& nick)
{
    if (side < 1 || side > c.limits.size())
        return true;
    const TLimit& l = c.limits.at(side - 1);
    return l.mark != 3 || l.values.contains(nick);
}

TKQSERObjectPtr TKQLocalCustom::limitList(const TContest& c)
{
    auto l = Q();
    for (const TLimit& lim : c.limits)
        l->append(Q(I(lim.mark), textList(lim.values)));
    return l;
}

TKQSERObjectPtr TKQLocalCustom::moneyList(const TContest& c)
{
    auto l = Q();
    for (const TInjection& j : c.money)
        l->append(Q(S(j.id), S(j.nick), I(qint32(qMin<qint64>(j.amount, 2000000000))), S(j.backed)));
    return l;
}

bool TKQLocalCustom::handleInfo(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQGONETSERObject* body = m.MSG_Body.get();
    const TKQTrsBodyReader b(body);
    const bool bareId = op == kEnd || op == kDestroy;
    const QString id =
        bareId ? TKQTrsBodyReader::as<QString>(body).value_or(QString()) : b.get<QString>(0).value_or(QString());
    TContest* c = find(id);
    const bool manager = m_managers.contains(userId);

    if (op == kInject) {
        // The organiser's own money is the console's (client mark 1).
        if (b.get<qint32>(1).value_or(1) != 0 || (c && c->owner == userId))
            return false;
        const QString side = b.get<QString>(3).value_or(QString()).trimmed();
        bool ok = false;
        const qint64 amount = b.get<QString>(2).value_or(QString()).toLongLong(&ok);
        qint32 code = !c ? NoContest : c->stage == 99 ? Over : !c->pmt || c->stage != 2 ? NotNow : 0;
        if (!code && (!ok || amount <= 0 || amount > 2000000000 || side.isEmpty() || side == QLatin1String("0")))
            code = BadAmount;
        TInjection* mine = nullptr;
        if (!code) {
            for (TInjection& j : c->money)
                if (j.id == userId)
                    mine = &j;
            if (!mine && amount < c->minimum)
                code = BadAmount;
            else if (mine && mine->backed != side)
                code = NotNow;
            for (const TUser& u : std::as_const(c->users))
                if (!code && u.id == userId && c->type <= 14 && QString::number(u.side) != side)
                    code = NotNow;
        }
        if (code) {
            m_send(userId, 3821, Q(S(id), I(0), I(code)).get());
            return true;
        }
        if (mine)
            mine->amount += amount;
        else
            c->money.append({userId, m_nick(userId), amount, side});
        m_sendAll(3820, Q(S(id), I(0), S(userId), S(m_nick(userId)), S(QString::number(amount)), S(side)).get());
        return true;
    }
    // Ending normally stays the organiser's in the console; a manager may end it too.
    if (op == kEnd && (!c || c->owner == userId || !manager))
        return false;
    if (op != kEnd && op != kVd && op != kPreDel && op != kDestroy && op != kOnBehalf && op != kRoomDel)
        return false;

    const qint32 refusal = !c ? NoContest : !manager ? NotOwner : 0;
    const auto refuse = [&](qint32 code) {
        switch (op) {
        case kEnd:
            m_send(userId, 3846, Q(S(id), I(code)).get());
            break;
        case kVd:
            m_send(userId, 3827, Q(S(id), I(code)).get());
            break;
        case kPreDel:
            m_send(userId, 3852, Q(S(id), I(code)).get());
            break;
        case kDestroy:
            m_send(userId, 3855, Q(S(id), I(code)).get());
            break;
        case kOnBehalf:
            m_send(userId, 3858, Q(S(id), I(b.get<qint32>(1).value_or(0)), I(code), Q(), Q()).get());
            break;
        default:
            m_send(userId, 2021, Q(S(id), I(code)).get());
            break;
        }
    };
    if (refusal) {
        refuse(refusal);
        return true;
    }
    switch (op) {
    case kEnd:
        if (c->stage != 3 || (c->type != 13 && c->type != 15 && c->type != 16)) {
            refuse(NotStarted);
            return true;
        }
        for (const TPair& p : std::as_const(c->now))
            if (p.status == 3 || p.status == 4) {
                refuse(17016);
                return true;
            }
        c->stage = 99;
        c->history += c->now;
        c->now.clear();
        m_sendAll(3845, Q(S(id), S(QString()), S(QString()), I(1)).get());
        return true;
    case kPreDel:
        if (c->stage == 99) {
            refuse(Over);
            return true;
        }
        c->stage = 99;
        c->regOpen = false;
        c->stageNote = b.get<QString>(1).value_or(QString());
        c->history += c->now;
        c->now.clear();
        m_sendAll(3851, Q(S(id), S(c->stageNote)).get());
        return true;
    case kDestroy:
        if (c->stage != 99) {
            refuse(NotNow);
            return true;
        }
        for (qsizetype i = 0; i < m_contests.size(); ++i)
            if (m_contests[i].id == id) {
                m_contests.removeAt(i);
                break;
            }
        m_sendAll(3854, S(id).get());
        return true;
    case kRoomDel:
        // The sample contests play in no rooms of this server: nothing to close.
        m_send(userId, 2021, Q(S(id), I(0)).get());
        return true;
    case kOnBehalf: {
        const qint32 side = b.get<qint32>(1).value_or(0);
        if (c->stage != 2 || c->regOpen || (c->type <= 14 && (side < 1 || side > c->sides))) {
            refuse(NotNow);
            return true;
        }
        const TKQTrsBodyReader nicks = b.sub(2);
        QStringList ok, failed;
        for (int i = 0; i < nicks.count(); ++i) {
            const QString nick = nicks.get<QString>(i).value_or(QString()).trimmed();
            bool known = nick.isEmpty() || !admits(*c, side, nick);
            for (const TUser& u : std::as_const(c->users))
                known = known || u.nick == nick;
            if (known) {
                failed << nick;
                continue;
            }
            // Accounts of this server are named by their nicknames.
            const QString uid = nick.toLower();
            c->users.append({uid, nick, c->type <= 14 ? side : 0});
            m_sendAll(3817, Q(S(id), S(uid), S(nick), I(c->type <= 14 ? side : 0)).get());
            ok << nick;
        }
        m_send(userId, 3858, Q(S(id), I(side), I(0), textList(ok), textList(failed)).get());
        return true;
    }
    case kVd: {
        const qint32 mark = b.get<qint32>(1).value_or(-1);
        const QList<qint32> groups = integersOf(b.sub(2));
        if (c->type != 13) {
            refuse(NotNow);
            return true;
        }
        if (groups.size() == 2) {
            // The limits change to one group a side, counted for subsidy with mark 1.
            if (c->stage >= 3 || (mark != 0 && mark != 1) || groups[0] <= 0 || groups[1] <= 0 ||
                groups[0] == groups[1]) {
                refuse(NotNow);
                return true;
            }
            c->limits = {{2, {QString::number(groups[0])}}, {2, {QString::number(groups[1])}}};
            if (mark == 1)
                c->validation = 1;
            m_sendAll(3826, Q(S(id), I(c->validation), intList(groups)).get());
            return true;
        }
        const bool groupLimits = c->limits.size() == 2 && c->limits[0].mark == 2 && c->limits[1].mark == 2;
        if (mark == 1 && (c->validation != 0 || c->stage >= 3 || !groupLimits)) {
            refuse(groupLimits ? NotNow : 17024);
            return true;
        }
        if (mark == 2 && (c->validation != 1 || c->stage != 99)) {
            refuse(NotNow);
            return true;
        }
        if (mark != 1 && mark != 2) {
            refuse(NotNow);
            return true;
        }
        c->validation = mark;
        m_sendAll(3826, Q(S(id), I(mark), Q()).get());
        return true;
    }
    default:
        return false;
    }
}

void TKQLocalCustom::addGroupSamples()
{
    const auto user = [](const QString& nick, qint32 side, qint32 score = 0, qint32 place = 0) {
        return TUser{nick.toLower(), nick, side, score, place};
    };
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
        c.id = QStringLiteral("2~0~%1~sample1~d~local").arg(code);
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
    gdb.limits = {{0, {}}, {1, {QStringLiteral("3"), QStringLiteral("9")}}};
    gdb.users = {user(QStringLiteral("Mei"), 1), user(QStringLiteral("Jonas"), 1), user(QStringLiteral("Aiko"), 2),
                 user(QStringLiteral("Pavel"), 2), user(QStringLiteral("Rosa"), 2)};
    gdb.money = {{QStringLiteral("tom"), QStringLiteral("Tom"), 40000, QStringLiteral("1")},
                 {QStringLiteral("lena"), QStringLiteral("Lena"), 25000, QStringLiteral("2")}};
    m_contests.append(gdb);

    // A group relay of three teams, registration open.
    TContest gpg = sample(81, "Group relay", 14, 500, 300000);
    gpg.sides = 3;
    gpg.allNote = QStringLiteral("Three teams play in relay; a team's next player takes over after each loss.");
    gpg.teams = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East")};
    gpg.limits = {{0, {}}, {2, {}}, {3, {QStringLiteral("Ivo"), QStringLiteral("Nadia"), QStringLiteral("Omar")}}};
    gpg.users = {user(QStringLiteral("Mei"), 1),   user(QStringLiteral("Jonas"), 1), user(QStringLiteral("Aiko"), 2),
                 user(QStringLiteral("Pavel"), 2), user(QStringLiteral("Ivo"), 3),   user(QStringLiteral("Nadia"), 3)};
    gpg.money = {{QStringLiteral("tom"), QStringLiteral("Tom"), 30000, QStringLiteral("3")}};
    m_contests.append(gpg);

    // A multi-round open in its third of five rounds.
    TContest prt = sample(91, "Multi-round open", 15, 2000, 800000);
    prt.sides = 0;
    prt.stage = 3;
    prt.round = 3;
    prt.rounds = 5;
    prt.regOpen = false;
    prt.backed = QStringLiteral("Aiko");
    prt.drawRule = 2;
    prt.allNote = QStringLiteral("Five rounds, Swiss pairing; a win is one point, a draw half a point.");
    prt.stageNote = QStringLiteral("Round 3 starts at 20:00.");
    prt.limits = {{0, {}}};
    const TUser aiko = user(QStringLiteral("Aiko"), 0, 20, 1), mei = user(QStringLiteral("Mei"), 0, 15, 2),
                jonas = user(QStringLiteral("Jonas"), 0, 15, 3), pavel = user(QStringLiteral("Pavel"), 0, 10, 4),
                rosa = user(QStringLiteral("Rosa"), 0, 5, 5), ivo = user(QStringLiteral("Ivo"), 0, 5, 6),
                nadia = user(QStringLiteral("Nadia"), 0, 0, 0), omar = user(QStringLiteral("Omar"), 0, 0, 0);
    prt.users = {aiko, mei, jonas, pavel, rosa, ivo, nadia, omar};
    prt.history = {game(prt.id, 1, 1, aiko, omar, 5, 1), game(prt.id, 2, 1, mei, nadia, 5, 1),
                   game(prt.id, 3, 1, jonas, ivo, 5, 1), game(prt.id, 4, 1, pavel, rosa, 5, 2),
                   game(prt.id, 5, 2, aiko, rosa, 5, 1), game(prt.id, 6, 2, mei, pavel, 5, 1),
                   game(prt.id, 7, 2, jonas, ivo, 5, 2), game(prt.id, 8, 2, nadia, omar, 5, 1)};
    prt.now = {game(prt.id, 9, 3, aiko, mei, 4, 0), game(prt.id, 10, 3, jonas, pavel, 0, 0),
               game(prt.id, 11, 3, rosa, ivo, 5, 1), game(prt.id, 12, 3, nadia, omar, 0, 0)};
    prt.money = {{QStringLiteral("tom"), QStringLiteral("Tom"), 50000, QStringLiteral("Aiko")},
                 {QStringLiteral("lena"), QStringLiteral("Lena"), 20000, QStringLiteral("Mei")}};
    m_contests.append(prt);
}
