// The requests of the custom contests' information dialogs on the local server: the
// registration's limits and fee, other users' money put into a prize pool, and the
// contest managers' operations (revoke, destroy, room deletion, registration on behalf
// of users). A manager's request from anyone else is refused with the service's code.
#include "CKQLocalCustom.h"
#include "CKQLocalHostile.h"

#include "CKQLocalArea.h"
#include "CKQLocalWire.h"
#include "core/CKQGoLogicDef.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 kInject = 3819, kPreDel = 3850, kDestroy = 3853, kRoomDel = 2020, kOnBehalf = 3857;

// The id code of a type (11 to 16).
qint32 codeOfType(qint32 type)
{
    static const qint32 codes[] = {51, 61, 71, 81, 91, 121};
    // The range check guards the table's index: type 13 reads entry 2, which is 71, and a type
    // outside 11 to 16 gives 0.
    return type >= 11 && type <= 16 ? codes[type - 11] : 0;
}

} // namespace

// Works on its own copy of the contest, so the caller learns a newly made id from the return value
// alone. An id that is already set is kept and not compared with those held.
QString TKQLocalCustom::addContest(TContest c)
{
    // The date and time in the id are fixed, so the serial is what tells two contests of one owner
    // and type apart.
    if (c.id.isEmpty())
        c.id = QStringLiteral("2~%1~%2~%3~2026-01-01~10:00~%4")
                   .arg(c.chess)
                   .arg(codeOfType(c.type))
                   .arg(c.owner)
                   .arg(++m_serial);
    // A contest without sides (0) still gets one limit, the one its registrants share.
    while (c.limits.size() < qMax(1, c.sides))
        c.limits.append(TLimit{});
    m_contests.append(c);
    m_sendAll(3801, summary(m_contests.last()).get());
    return c.id;
}

// The hostile form changes the name and the note; ids, owner, money and users stay the same.
void TKQLocalCustom::addSamples(bool hostile)
{
    const std::pair<qint32, const char*> samples[] = {{11, "Series match"},       {12, "Two-side cup"},
                                                      {13, "Group two-side cup"}, {14, "Group relay"},
                                                      {15, "Multi-round open"},   {16, "Staged championship"}};
    for (const auto& [type, name] : samples) {
        TContest c;
        c.type = type;
        c.chess = 0;
        // Setting the id here keeps addContest from making one, so the sample has the id under
        // which addGroupSamples looks for it.
        c.id = TKQLocalArea::sampleCustomId(codeOfType(type));
        c.name = hostile ? KQLocalHostile::text(name) : QString::fromLatin1(name);
        c.owner = QStringLiteral("sample1");
        c.ownerNick = QStringLiteral("sample1");
        c.allNote = hostile ? KQLocalHostile::text("note") : QStringLiteral("A sample contest of this server.");
        // Types 11 to 14 get two sides and their team names, types 15 and 16 none.
        c.sides = type == 14 ? 2 : type <= 13 ? 2 : 0;
        if (c.sides)
            c.teams = {QStringLiteral("East"), QStringLiteral("West")};
        c.rounds = 3;
        c.fee = type <= 12 ? 10000 : 0;
        c.fund = 200000;
        // Types 13 to 16 take no money from others in this plain form; a payment to them is
        // refused.
        c.pmt = type <= 12;
        c.minimum = 10000;
        c.backed = QStringLiteral("1");
        c.tm[0] = 1800;
        c.tm[2] = 30;
        c.tm[3] = 3;
        if (type <= 12) {
            c.limits = {TLimit{}, TLimit{1, {QStringLiteral("1"), QStringLiteral("14")}}};
            c.users = {{QStringLiteral("sample02"), QStringLiteral("Brandt"), 1},
                       {QStringLiteral("sample03"), QStringLiteral("Chen"), 2}};
            // The two-side cup holds three players a side, so that one more on each side
            // (two clients of one machine) gives it the four a side its start needs.
            if (type == 12)
                c.users += {{QStringLiteral("sample05"), QStringLiteral("Evans"), 1},
                            {QStringLiteral("sample06"), QStringLiteral("Fischer"), 1},
                            {QStringLiteral("sample07"), QStringLiteral("Garcia"), 2},
                            {QStringLiteral("sample08"), QStringLiteral("Horvat"), 2}};
            c.injections = {{QStringLiteral("sample04"), QStringLiteral("Dubois"), QStringLiteral("2"), 30000}};
        }
        addContest(c);
    }
}

TKQLocalCustom::TFacts TKQLocalCustom::factsOf(const QString& userId) const
{
    if (m_facts)
        return m_facts(userId);
    // Without the m_facts callback a user has his nickname and ample copper, and the defaults for
    // the rest.
    TFacts f;
    f.nick = m_nick(userId);
    f.copper = 100000000;
    return f;
}

// Wrong or absent values silently become defaults here, so creationRefusal has to pass the body
// first. The contest must come with its type and teams set and its limits empty, as the limits
// read are appended and their position is their side.
void TKQLocalCustom::readCreationExtras(TContest& c, const TKQGONETSERObject* body) const
{
    const TKQTrsBodyReader b(body);
    c.pmt = b.get<bool>(8).value_or(false);
    c.minimum = b.get<qint32>(9).value_or(0);
    const TKQTrsBodyReader limits = b.sub(17);
    for (int i = 0; i < limits.count(); ++i) {
        const TKQTrsBodyReader one = limits.sub(i);
        TLimit l;
        l.mark = one.get<qint32>(0).value_or(0);
        const TKQTrsBodyReader dsc = one.sub(1);
        for (int k = 0; k < dsc.count(); ++k)
            l.dsc << dsc.get<QString>(k).value_or(QString());
        c.limits.append(l);
    }
    const TKQTrsBodyReader rewards = b.sub(18).sub(2);
    for (int i = 0; i < rewards.count(); ++i) {
        const TKQTrsBodyReader row = rewards.sub(i);
        c.rewards.append(
            {row.get<qint32>(0).value_or(0), row.get<qint32>(1).value_or(0), row.get<qint32>(2).value_or(0)});
    }
    // A relay has a limit for each team, from 2 to 4: three teams with one limit sent get two
    // default ones added. Types up to 13 have two limits, the rest one.
    const int sides = c.type == 14 ? qBound(2, int(c.teams.size()), 4) : c.type <= 13 ? 2 : 1;
    while (c.limits.size() < sides)
        c.limits.append(TLimit{});
}

TKQSERObjectPtr TKQLocalCustom::limitsOf(const TContest& c)
{
    auto list = Q();
    for (const TLimit& l : c.limits)
        list->append(Q(I(l.mark), textList(l.dsc)));
    return list;
}

TKQSERObjectPtr TKQLocalCustom::injectionsOf(const TContest& c)
{
    auto list = Q();
    // The sum is kept in 64 bits but sent in 32, so it is capped for sending: payments of
    // 1500000000 and 1000000000 go out as 2000000000, while the record keeps the full sum.
    for (const TInjection& j : c.injections)
        list->append(Q(S(j.id), S(j.nick), I(qint32(qMin<qint64>(j.amount, 2000000000))), S(j.side)));
    return list;
}

// Returns 0 when the user may register, otherwise the code of the first check that fails: manager,
// limit, money on another side, fee.
qint32 TKQLocalCustom::registrationRefusal(const TContest& c, const QString& userId, qint32 side) const
{
    const TFacts f = factsOf(userId);
    if (f.manager)
        return Limited;
    // Sided types look up the limit by side, side 1 at index 0; types 15 and 16 use the first
    // limit for everybody. A side outside the list falls back to the default limit.
    const qint32 at = c.type <= 14 ? side - 1 : 0;
    const TLimit l = at >= 0 && at < c.limits.size() ? c.limits.at(at) : TLimit{};
    bool admitted = true;
    if (l.mark == 1) {
        bool ok1 = false, ok2 = false;
        const int lo = l.dsc.value(0).toInt(&ok1), hi = l.dsc.value(1).toInt(&ok2);
        // The game kind indexes the user's scores, so it is held within 0 to 2.
        const int chess = qBound(0, c.chess, 2);
        const int grade = get_ScrLevelByScore(f.score[chess], chess);
        // Both bounds are included: 3 and 9 admit grades 3 and 9 but not 10. A bound that is no
        // number admits nobody.
        admitted = ok1 && ok2 && lo <= grade && grade <= hi;
    } else if (l.mark == 2) {
        // A group below 400 is not admitted, even if it is listed; an empty list takes any group
        // from 400 up.
        admitted = f.group >= 400 && (l.dsc.isEmpty() || l.dsc.contains(QString::number(f.group)));
    } else if (l.mark == 3) {
        // An empty list of nicknames admits nobody.
        admitted = l.dsc.contains(f.nick);
    }
    if (!admitted)
        return Limited;
    // Money put on another side keeps the user off this one.
    for (const TInjection& j : c.injections)
        if (j.id == userId && j.side != QString::number(side) && c.type <= 14)
            return NotNow;
    // Copper equal to the fee is enough.
    if (available(userId) < c.fee)
        return NoFee;
    return 0;
}

// Returns true once the request has been answered, with a refusal too, and false, with nothing
// sent or changed, to leave it to another handler.
bool TKQLocalCustom::handleInfo(const QString& userId, qint32 op, const TKQGONETSERObject* body)
{
    const TKQTrsBodyReader b(body);
    if (op == kInject) {
        if (b.get<qint32>(1).value_or(1) != 0)
            return false; // the organiser's own funds
        const QString id = b.get<QString>(0).value_or(QString());
        TContest* c = find(id);
        bool ok = false;
        const qint64 amount = b.get<QString>(2).value_or(QString()).toLongLong(&ok);
        const QString side = b.get<QString>(3).value_or(QString());
        // The first condition that holds gives the code. Here the minimum binds every payment,
        // also one on top of an earlier one, unlike in handleGroup. A contest without sides
        // accepts side 1.
        qint32 code = !c                                                     ? NoContest
                      : c->stage == 99                                       ? Over
                      : c->stage != 2 || !c->pmt                             ? NotNow
                      : c->owner == userId                                   ? NotNow
                      : !ok || amount <= 0 || amount < c->minimum            ? BadAmount
                      : available(userId) < amount                           ? BadAmount
                      : side.toInt() < 1 || side.toInt() > qMax(1, c->sides) ? NotNow
                                                                             : 0;
        // A registered player may back his own side only, and a backer stays with his first side.
        // registrationRefusal keeps the same rule from the other end.
        if (!code) {
            for (const TUser& u : c->users)
                if (u.id == userId && c->type <= 14 && QString::number(u.side) != side)
                    code = NotNow;
            for (const TInjection& j : c->injections)
                if (j.id == userId && j.side != side)
                    code = NotNow;
        }
        if (code) {
            m_send(userId, 3821, Q(S(id), I(0), I(code)).get());
            return true;
        }
        bool merged = false;
        // A further payment joins the user's existing record, so that he keeps one per contest.
        for (TInjection& j : c->injections)
            if (j.id == userId) {
                j.amount += amount;
                merged = true;
            }
        if (!merged)
            c->injections.append({userId, m_nick(userId), side, amount});
        payIn(*c, userId, amount);
        m_sendAll(3820, Q(S(id), I(0), S(userId), S(m_nick(userId)), S(QString::number(amount)), S(side)).get());
        return true;
    }
    if (op != kPreDel && op != kDestroy && op != kRoomDel && op != kOnBehalf)
        return false;

    const QString id = op == kDestroy ? TKQTrsBodyReader::as<QString>(body).value_or(QString())
                                      : b.get<QString>(0).value_or(QString());
    TContest* c = find(id);
    // A staged contest's managers run it by its own rules (CKQLocalStaged.cpp).
    if (c && c->type == 16)
        return false;
    // Read before the checks because the refusal of a registration on behalf repeats the side.
    const qint32 side = op == kOnBehalf ? b.get<qint32>(1).value_or(0) : 0;
    // Each operation has its own reply number and shape. 3858 also reports success, so a refusal
    // fills its two name lists with empty ones.
    auto refuse = [&](qint32 code) {
        switch (op) {
        case kPreDel:
            m_send(userId, 3852, Q(S(id), I(code)).get());
            break;
        case kDestroy:
            m_send(userId, 3855, Q(S(id), I(code)).get());
            break;
        case kRoomDel:
            m_send(userId, 2021, Q(S(id), I(code)).get());
            break;
        default:
            m_send(userId, 3858, Q(S(id), I(side), I(code), Q(), Q()).get());
            break;
        }
    };
    // Whatever the client shows, only a contest manager runs these.
    if (!factsOf(userId).manager) {
        // The right is checked before the contest, so a user who is no manager gets NoRight even
        // for an unknown id.
        refuse(NoRight);
        return true;
    }
    if (!c) {
        refuse(NoContest);
        return true;
    }
    switch (op) {
    case kPreDel:
        // Refusing a contest that is over keeps a repeated revocation from giving the money back
        // again.
        if (c->stage == 99) {
            refuse(Over);
            return true;
        }
        c->stage = 99;
        c->regOpen = false;
        giveBack(*c);
        c->stageNote = b.get<QString>(1).value_or(QString());
        // Games that got beyond status 0 stay on record in the history; the others vanish with the
        // clearing below.
        for (TPair& p : c->now)
            if (p.status != 0)
                c->history.append(p);
        c->now.clear();
        m_sendAll(3851, Q(S(id), S(c->stageNote)).get());
        return true;
    case kDestroy:
        // A contest has to be over, for instance revoked, before it can be destroyed.
        if (c->stage != 99) {
            refuse(NotNow);
            return true;
        }
        // c points to the contest being destroyed, so it is not used after this call.
        destroy(id);
        return true;
    case kRoomDel:
        // deleteRooms sends reply 2021 itself, for success and failure alike.
        deleteRooms(userId, *c, b.sub(1));
        return true;
    default:
        break;
    }
    // What is left is registration on behalf, which needs stage 2 with the users' own registration
    // closed. A contest without sides expects side 1 here, though its users are stored with side
    // 0.
    if (c->stage != 2 || c->regOpen || side < 1 || side > qMax(1, c->sides)) {
        refuse(NotNow);
        return true;
    }
    const TKQTrsBodyReader nicks = b.sub(2);
    QStringList ok, refused, ids;
    for (int i = 0; i < nicks.count(); ++i) {
        const QString nick = nicks.get<QString>(i).value_or(QString());
        const QString uid = m_idOfNick ? m_idOfNick(nick) : QString();
        // An unknown nickname has no id and starts out as refused; without the m_idOfNick callback
        // this goes for every name.
        bool registered = uid.isEmpty();
        for (const TUser& u : c->users)
            registered = registered || u.id == uid;
        if (registered) {
            refused << nick;
            continue;
        }
        // Added at once, so that a name given twice is found by the check above: Mei, Mei
        // registers her the first time and lists the second as refused.
        c->users.append({uid, nick, c->type <= 14 ? side : 0});
        ok << nick;
        ids << uid;
    }
    // The manager gets code 0 even if every name was refused; the second list tells him. The
    // others hear of it only if someone was added, with ids and nicknames in the same order.
    m_send(userId, 3858, Q(S(id), I(side), I(0), textList(ok), textList(refused)).get());
    if (!ids.isEmpty())
        m_sendAll(3859, Q(S(id), I(side), textList(ids), textList(ok)).get());
    return true;
}
