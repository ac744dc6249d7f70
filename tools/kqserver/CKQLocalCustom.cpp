/*
 * Handles custom contest requests against the contests kept in memory, in m_contests. A request
 * enters at handle, which takes creation first, then offers the operation to handleGroup,
 * handleInfo and handleStaged, and only then deals with the full view, registration and the
 * organiser's own operations. Each step checks before it changes anything, so a refused request
 * leaves the contest as it was. An accepted change is made in the stored contest first and
 * broadcast afterwards, so the message carries the new state. Message bodies are read and built by
 * position, which makes field order part of the protocol.
 */
#include "CKQLocalCustom.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDate>
#include <QTime>

using namespace KQWire;

namespace {

// Requests and their replies (accepted, refused).
constexpr qint32 kCreate = 3800, kFull = 3803, kStage = 3810, kRemove = 3813, kRegister = 3816, kFunds = 3819,
                 kConditions = 3822, kPairing = 3830, kGames = 3833, kNote = 3836, kTime = 3839, kEnd = 3844,
                 kMove = 3860;

// The id code of each type (11 to 16).
qint32 codeOf(qint32 type)
{
    // Type 11 takes the first entry, 51, and type 16 the last, 121. The 0 for other types is what
    // create uses to refuse an unknown type.
    static const qint32 codes[] = {51, 61, 71, 81, 91, 121};
    return type >= 11 && type <= 16 ? codes[type - 11] : 0;
}

// A side money may back: "0" for none; a team number of the contest; in a multi-round
// contest a registrant's nickname or the champion the organiser chose when he created it.
bool validSide(const TKQLocalCustom::TContest& c, const QString& side)
{
    // "0" needs its own test because the number check below starts at 1.
    if (side == QLatin1String("0"))
        return true;
    // create gives type 15 no sides, so a number could never match there and names are compared
    // instead.
    if (c.type == 15) {
        if (side == c.backed)
            return true;
        for (const TKQLocalCustom::TUser& u : c.users)
            if (u.nick == side)
                return true;
        return false;
    }
    bool ok = false;
    // Text that is no number leaves ok false. With two sides "1" and "2" pass and "3" does not;
    // with sides at 0, as create leaves type 16, no number passes.
    const qint32 n = side.toInt(&ok);
    return ok && n >= 1 && n <= c.sides;
}

TKQSERObjectPtr userRow(const TKQLocalCustom::TUser& u)
{
    // The side travels as text, the results as numbers. The constant zeros hold their places in
    // the row: dropping one would shift the fields after it.
    return Q(S(u.id), S(u.nick), S(QString::number(u.side)), I(0), I(0), I(u.wins), I(u.losses), I(u.draws), I(0),
             I(u.score), I(u.place), I(0), I(0), I(0));
}

} // namespace

// The three callbacks must be callable: they are called without a test, unlike m_gamesChanged,
// which may stay unset.
TKQLocalCustom::TKQLocalCustom(TSend send, TSendAll sendAll, TNick nick)
    : m_send(std::move(send))
    , m_sendAll(std::move(sendAll))
    , m_nick(std::move(nick))
{}

const QList<qint32>& TKQLocalCustom::requests()
{
    // The bare numbers have no branch of their own in handle. One that the three handlers leave
    // alone ends at the organiser check and gets no reply.
    static const QList<qint32> ops = {kCreate,  kFull,  kStage, kRemove, kRegister, kFunds, kConditions,
                                      kPairing, kGames, 3825,   kNote,   kTime,     kEnd,   kMove,
                                      3850,     3853,   2020,   3857,    3863,      3865};
    return ops;
}

TKQLocalCustom::TContest* TKQLocalCustom::find(const QString& id)
{
    // The result points into m_contests, so it must not be used after a contest has been added or
    // removed.
    for (TContest& c : m_contests)
        if (c.id == id)
            return &c;
    return nullptr;
}

// id must not refer to the id inside the contest being dropped, because it is read again for the
// message after the removal. The message goes out even when no contest matched.
void TKQLocalCustom::destroy(const QString& id)
{
    for (qsizetype i = 0; i < m_contests.size(); ++i)
        if (m_contests[i].id == id) {
            m_contests.removeAt(i);
            break;
        }
    m_sendAll(3854, S(id).get());
}

TKQSERObjectPtr TKQLocalCustom::summary(const TContest& c) const
{
    // The id made by create holds the date as part 4 and the time as part 5, counted from 0. An id
    // with fewer parts gives empty strings here.
    const QStringList p = c.id.split(QLatin1Char('~'));
    auto s = Q(S(c.id), S(c.ownerNick), S(c.name), I(c.type), I(c.chess), S(p.value(4)), S(p.value(5)),
               I(qint32(c.users.size())), I(c.pairMode), B(false), B(false));
    s->append(I(c.maxct));
    s->append(I(0));
    s->append(S(c.allNote));
    s->append(S(c.stageNote));
    s->append(B(false));
    s->append(I(c.stage));
    s->append(I(c.round));
    s->append(B(c.regOpen));
    s->append(B(false));
    return s;
}

TKQSERObjectPtr TKQLocalCustom::pair(const TPair& p)
{
    // The names come from the copies of the players taken when the pair was made, not from the
    // registrants' list. full and sendPairing share this row, so a change to it alters both
    // messages.
    return Q(S(p.gmid), I(p.round), S(p.a.id), S(p.a.nick), I(0), I(0), S(p.b.id), S(p.b.nick), I(0), I(0), B(true),
             I(p.status), I(p.winner), S(p.score), S(QString()));
}

TKQSERObjectPtr TKQLocalCustom::full(const TContest& c) const
{
    auto s = Q(S(c.id), S(c.ownerNick), I(0), I(0), S(c.name), I(c.type), I(c.chess), I(c.drawRule), I(c.sides),
               S(c.relayOrder), I(c.rounds), I(c.fee));
    // The fund is a 64-bit amount and goes as text, unlike the 32-bit fields around it.
    s->append(S(QString::number(c.fund)));
    s->append(S(c.backed));
    s->append(B(c.pmt));
    s->append(I(c.minimum));
    s->append(S(c.allNote));
    s->append(S(c.stageNote));
    s->append(S(QString()));
    s->append(S(QString()));
    s->append(B(false));
    s->append(I(c.stage));
    s->append(I(c.round));
    // For a type 16 contest in play this field says whether the stage's games run; otherwise it
    // says whether registration is open.
    s->append(B(c.type == 16 && c.stage == 3 ? c.stageActive : c.regOpen));
    // Types 13 and 16 can register in play, so they report registration separately: 1 open, 2
    // closed. Other types send 0.
    s->append(I(c.type == 13 || c.type == 16 ? (c.regOpen ? 1 : 2) : 0));
    s->append(I(c.validation));
    s->append(Q(I(c.tm[0]), I(c.tm[1]), I(c.tm[2]), I(c.tm[3])));
    // The rewards the wizard set; a contest made without them pays its fund to the first.
    auto rewards = Q();
    for (const QList<qint32>& r : c.rewards)
        rewards->append(Q(I(r.value(0)), I(r.value(1)), I(r.value(2))));
    // The cap keeps the cast within 32 bits: a fund of 3000000000 is shown here as 2000000000.
    if (c.rewards.isEmpty())
        rewards->append(Q(I(1), I(qint32(qMin<qint64>(c.fund, 2000000000))), I(0)));
    s->append(Q(B(false), B(false), std::move(rewards)));
    s->append(textList(c.teams));
    s->append(limitsOf(c));
    s->append(injectionsOf(c));
    auto users = Q();
    for (const TUser& u : c.users)
        users->append(userRow(u));
    s->append(std::move(users));
    auto his = Q();
    // Past pairs come before the current ones in a single list; the round in each row tells them
    // apart.
    for (const TPair& p : c.history)
        his->append(pair(p));
    for (const TPair& p : c.now)
        his->append(pair(p));
    s->append(std::move(his));
    s->append(orderOf(c));
    return s;
}

void TKQLocalCustom::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQGONETSERObject* body = m.MSG_Body.get();
    const TKQTrsBodyReader b(body);
    // Creation goes first because its body starts with a name, not with the id of an existing
    // contest.
    if (op == kCreate) {
        create(userId, body);
        return;
    }
    // The first handler that returns true ends the request, so an operation it takes never reaches
    // the code below.
    if (handleGroup(userId, op, body) || handleInfo(userId, op, body) || handleStaged(userId, op, body))
        return;
    if (op == kFull) {
        // The index is only echoed, in the answer and in the refusal alike. Any user may ask for
        // the full view, not just the organiser.
        const qint32 idx = b.get<qint32>(0).value_or(0);
        TContest* c = find(b.get<QString>(1).value_or(QString()));
        if (!c)
            m_send(userId, 3805, Q(I(idx), I(NoContest)).get());
        else
            m_send(userId, 3804, Q(I(idx), full(*c)).get());
        return;
    }
    if (op == kRegister) {
        const QString id = b.get<QString>(0).value_or(QString());
        const qint32 side = b.get<qint32>(1).value_or(0);
        TContest* c = find(id);
        // Group two-side and staged contests register while their registration is open, in play too.
        const bool byFlag = c && (c->type == 13 || c->type == 16);
        // The order decides which code is given: a type 11 contest in stage 3 gives Closed even
        // with regOpen set, while type 13 in the same state goes on to the next checks.
        qint32 code = !c ? NoContest : c->stage == 99 ? Over : (!byFlag && c->stage != 2) || !c->regOpen ? Closed : 0;
        if (!code)
            for (const TUser& u : c->users)
                if (u.id == userId)
                    code = Registered;
        if (!code && c->type <= 14 && (side < 1 || side > c->sides))
            code = NotNow;
        // Asked last, so it sees only a user who is not yet registered and, for types up to 14, a
        // side within range.
        if (!code)
            code = registrationRefusal(*c, userId, side);
        if (code) {
            m_send(userId, 3818, Q(S(id), I(code)).get());
            return;
        }
        // Types 15 and 16 have no sides, so whatever side was sent is stored as 0.
        c->users.append({userId, m_nick(userId), c->type <= 14 ? side : 0});
        payIn(*c, userId, c->fee);
        m_sendAll(3817, Q(S(id), S(userId), S(m_nick(userId)), I(c->type <= 14 ? side : 0)).get());
        return;
    }

    // Everything else is the organiser's: the contest id comes first (end: the bare id).
    const QString id =
        op == kEnd ? TKQTrsBodyReader::as<QString>(body).value_or(QString()) : b.get<QString>(0).value_or(QString());
    TContest* c = find(id);
    const qint32 refusal = !c ? NoContest : c->owner != userId ? NotOwner : 0;
    // Each operation has its own refusal number and body shape; stage and funds also echo the mark
    // or index sent. Operations without a case are dropped silently.
    auto refuse = [&](qint32 code) {
        switch (op) {
        case kStage:
            m_send(userId, 3812, Q(S(id), I(b.get<qint32>(1).value_or(0)), I(code)).get());
            break;
        case kRemove:
            m_send(userId, 3815, Q(I(code)).get());
            break;
        case kFunds:
            m_send(userId, 3821, Q(S(id), I(b.get<qint32>(1).value_or(0)), I(code)).get());
            break;
        case kConditions:
            m_send(userId, 3824, Q(I(code)).get());
            break;
        case kPairing:
            m_send(userId, 3832, Q(S(id), I(code)).get());
            break;
        case kGames:
            m_send(userId, 3835, Q(I(code)).get());
            break;
        case kNote:
            m_send(userId, 3838, Q(I(code)).get());
            break;
        case kTime:
            m_send(userId, 3841, Q(I(code)).get());
            break;
        case kEnd:
            m_send(userId, 3846, Q(S(id), I(code)).get());
            break;
        case kMove:
            m_send(userId, 3862, Q(I(code)).get());
            break;
        default:
            break;
        }
    };
    // Past this point c is not null and the sender is its organiser.
    if (refusal) {
        refuse(refusal);
        return;
    }
    switch (op) {
    case kStage:
        stage(userId, *c, b.get<qint32>(1).value_or(0));
        return;
    case kRemove:
    case kMove: {
        // Registrants can be changed only before the start and with registration stopped.
        if (c->stage != 2 || c->regOpen) {
            refuse(NotNow);
            return;
        }
        // A move carries an echoed value and the target side before its ids, a removal has the ids
        // directly after the contest id.
        const TKQTrsBodyReader ids = b.sub(op == kMove ? 3 : 1);
        QStringList moved;
        for (int i = 0; i < ids.count(); ++i)
            moved << ids.get<QString>(i).value_or(QString());
        const qint32 to = b.get<qint32>(2).value_or(0);
        // In a contest without sides this refuses each move, since no target lies between 1 and 0.
        if (op == kMove && (to < 1 || to > c->sides)) {
            refuse(NotNow);
            return;
        }
        // Runs backwards so that removeAt does not shift the entries still to be visited.
        for (qsizetype i = c->users.size() - 1; i >= 0; --i) {
            if (!moved.contains(c->users[i].id))
                continue;
            if (op == kMove) {
                c->users[i].side = to;
            } else {
                // Must come before the removal: the id passed is the one inside the row that
                // removeAt deletes.
                giveFeeBack(*c, c->users[i].id);
                c->users.removeAt(i);
            }
        }
        if (op == kMove)
            m_sendAll(3861, Q(S(id), I(b.get<qint32>(1).value_or(0)), I(to), textList(moved)).get());
        else
            m_sendAll(3814, Q(S(id), I(1), textList(moved)).get());
        return;
    }
    case kFunds: {
        bool ok = false;
        // The amount arrives as text. Empty or non-numeric text leaves ok false and is refused
        // like 0 or anything above 2000000000.
        const qint64 amount = b.get<QString>(2).value_or(QString()).toLongLong(&ok);
        if (!ok || amount <= 0 || amount > 2000000000) {
            refuse(BadAmount);
            return;
        }
        if (c->stage != 2) {
            refuse(c->stage == 99 ? Over : Started);
            return;
        }
        // The side the organiser's money backs, as his contest keeps it: a team
        // number (0 for none) or, in a multi-round contest, a champion's nickname.
        const QString side = b.get<QString>(3).value_or(QStringLiteral("0")).trimmed();
        if (!validSide(*c, side)) {
            refuse(NotNow);
            return;
        }
        if (available(userId) < amount) {
            refuse(CopperShort);
            return;
        }
        // The payment and the fund total go together, as in create, where the offer is both set as
        // the fund and paid in.
        payIn(*c, userId, amount);
        c->fund += amount;
        c->backed = side;
        m_sendAll(3820, Q(S(id), I(b.get<qint32>(1).value_or(0)), S(userId), S(c->ownerNick),
                          S(QString::number(amount)), S(c->backed))
                            .get());
        return;
    }
    case kConditions: {
        const qint32 minimum = b.get<qint32>(2).value_or(0);
        const QString side = b.get<QString>(1).value_or(QStringLiteral("0")).trimmed();
        // Conditions can be set once: after that pmt is true and a second request is refused. A
        // minimum of 0 or less gives BadAmount even when another check fails too.
        if (c->stage != 2 || c->pmt || minimum <= 0 || !validSide(*c, side)) {
            refuse(minimum <= 0 ? BadAmount : NotNow);
            return;
        }
        c->pmt = true;
        c->backed = side;
        c->minimum = minimum;
        m_sendAll(3823, Q(S(id), S(c->backed), I(minimum)).get());
        return;
    }
    case kNote:
        // No stage is required here, and a missing note clears the old one.
        c->stageNote = b.get<QString>(1).value_or(QString());
        m_sendAll(3837, Q(S(id), S(c->stageNote)).get());
        return;
    case kTime: {
        qint32 t[4];
        // A missing value becomes -1, so a missing first, third or fourth one fails the check
        // below.
        for (int i = 0; i < 4; ++i)
            t[i] = b.get<qint32>(i + 1).value_or(-1);
        const bool chess = c->chess != 0;
        // For games other than 0 the first three values must not rise: 900, 60, 30 passes, 900,
        // 30, 60 gives BadTime. Game 0 skips that comparison.
        if (t[0] <= 0 || (chess && (t[1] > t[0] || t[2] > t[1])) || t[2] < 0 || t[3] < 0) {
            refuse(BadTime);
            return;
        }
        std::copy(t, t + 4, c->tm);
        m_sendAll(3840, Q(S(id), I(t[0]), I(t[1]), I(t[2]), I(t[3])).get());
        return;
    }
    case kPairing: {
        const qint32 mark = b.get<qint32>(1).value_or(0);
        if (c->stage != 3) {
            refuse(NotStarted);
            return;
        }
        // Mark 1 takes the organiser's columns from the body. Mark 2 works only while the round
        // has no pairs, because pairRandom appends and would double the table.
        if (mark == 1) {
            if (const qint32 code = pairTable(*c, b.sub(2))) {
                refuse(code);
                return;
            }
        } else if (mark != 2 || !c->now.isEmpty()) {
            refuse(BadPairing);
            return;
        } else {
            pairRandom(*c);
        }
        sendPairing(*c, mark);
        return;
    }
    case kGames: {
        const qint32 mark = b.get<qint32>(1).value_or(0);
        const bool autoGame = b.get<bool>(2).value_or(false);
        const QString note = b.get<QString>(3).value_or(QString());
        const TKQTrsBodyReader ids = b.sub(4);
        if (c->stage != 3) {
            refuse(NotStarted);
            return;
        }
        QStringList done;
        for (int i = 0; i < ids.count(); ++i) {
            const QString gmid = ids.get<QString>(i).value_or(QString());
            for (TPair& p : c->now) {
                if (p.gmid != gmid)
                    continue;
                // Mark 4 takes a game from 0 to 2 up to 3, mark 5 takes 3 back to 0, and a start
                // takes anything up to 3 to 4. The new status fails the same test, so an id sent
                // twice is handled once.
                const bool fits = mark == 4 ? p.status <= 2 : mark == 5 ? p.status == 3 : p.status <= 3;
                if (!fits)
                    continue;
                p.status = mark == 4 ? 3 : mark == 5 ? 0 : 4;
                done << gmid;
            }
        }
        // One fitting game is enough for success; the broadcast then names only the games that
        // changed.
        if (done.isEmpty()) {
            refuse(NotNow);
            return;
        }
        m_sendAll(3834, Q(S(id), I(mark), B(autoGame), S(note), textList(done)).get());
        if (m_gamesChanged)
            m_gamesChanged(*c, mark, done);
        return;
    }
    case kEnd:
        if (c->stage != 3 || (c->type != 13 && c->type != 15 && c->type != 16)) {
            refuse(NotStarted);
            return;
        }
        // A game with an open room or in play blocks the end; waiting and finished ones do not.
        for (const TPair& p : c->now)
            if (p.status == 3 || p.status == 4) {
                refuse(17016);
                return;
            }
        ended(*c);
        return;
    default:
        return;
    }
}

void TKQLocalCustom::create(const QString& userId, const TKQGONETSERObject* body)
{
    const TKQTrsBodyReader b(body);
    TContest c;
    // Everything is read into a local contest that joins m_contests only after all checks, so a
    // refusal leaves no trace. Missing values get defaults, some of which fail on purpose later: a
    // missing game becomes -1 and a missing main time 0.
    c.name = b.get<QString>(0).value_or(QString()).trimmed();
    c.type = b.get<qint32>(1).value_or(0);
    c.chess = b.get<qint32>(2).value_or(-1);
    // The organiser's choices: the draw handling and the games of a series, the rounds of
    // a multi-round contest, the stages of a staged one.
    c.drawRule = b.get<qint32>(3).value_or(0);
    c.rounds = qMax(1, b.get<qint32>(4).value_or(1));
    c.fee = b.get<qint32>(5).value_or(0);
    const qint32 offer = b.get<qint32>(6).value_or(0);
    c.backed = b.get<QString>(7).value_or(QStringLiteral("0"));
    c.maxct = b.get<qint32>(12).value_or(1);
    c.allNote = b.get<QString>(13).value_or(QString());
    c.stageNote = b.get<QString>(14).value_or(QString());
    const TKQTrsBodyReader tm = b.sub(15);
    for (int i = 0; i < 4; ++i)
        c.tm[i] = tm.get<qint32>(i).value_or(0);
    const TKQTrsBodyReader teams = b.sub(16);
    for (int i = 0; i < teams.count(); ++i)
        c.teams << teams.get<QString>(i).value_or(QString());
    // The later checks run only while code is 0, so the first reason found is the one sent.
    qint32 code = creationRefusal(userId, body);
    if (!code && (codeOf(c.type) == 0 || c.chess < 0 || c.chess > 2 || c.name.isEmpty() || offer < 0 || c.fee < 0))
        code = NotNow;
    else if (!code && (c.tm[0] <= 0 || (c.chess != 0 && (c.tm[1] > c.tm[0] || c.tm[2] > c.tm[1]))))
        code = BadTime;
    else if (!code && c.type >= 14)
        code = checkWizardBody(body);
    // A name is taken only while its contest is not over; stage 99 frees it.
    for (const TContest& o : std::as_const(m_contests))
        if (!code && o.name == c.name && o.stage != 99)
            code = NameTaken;
    if (code) {
        m_send(userId, 3802, Q(I(c.type), I(code)).get());
        return;
    }
    // Type 14 gets one side per team, held between 2 and 4: one team gives 2 sides, five give 4.
    // Types 11 to 13 have two, 15 and 16 none.
    c.sides = c.type == 14 ? qBound(2, int(c.teams.size()), 4) : c.type <= 13 ? 2 : 0;
    // Needs the side count from above. A type 14 contest sent with one team gets "Side 2" as its
    // second.
    while (c.type <= 14 && c.teams.size() < c.sides)
        c.teams << QStringLiteral("Side %1").arg(c.teams.size() + 1);
    readCreationExtras(c, body);
    c.owner = userId;
    c.ownerNick = m_nick(userId);
    c.fund = offer;
    const QDateTime now = QDateTime::currentDateTime();
    // The parts are 2, game, type code, user, date, time and serial. summary reads date and time
    // back by position, so the order must stay. The serial keeps two contests made by one user in
    // the same minute apart.
    c.id = QStringLiteral("2~%1~%2~%3~%4~%5~%6")
               .arg(c.chess)
               .arg(codeOf(c.type))
               .arg(userId, now.date().toString(QStringLiteral("yyyy-MM-dd")),
                    now.time().toString(QStringLiteral("HH:mm")))
               .arg(++m_serial);
    // append stores a copy, so the payment and the summary below must use the stored contest, not
    // c.
    m_contests.append(c);
    // The organiser's offer goes into the pool from his copper.
    payIn(m_contests.last(), userId, offer);
    m_sendAll(3801, summary(m_contests.last()).get());
}

void TKQLocalCustom::stage(const QString& userId, TContest& c, qint32 mark)
{
    const bool reg = c.stage == 2;
    qint32 code = 0;
    // Over wins for any mark. Mark 1 opens a stopped registration, 2 stops an open one, 3 starts
    // with at least two registrants, and 4 revokes; all of them need stage 2.
    if (c.stage == 99)
        code = Over;
    else if ((mark == 1 && !(reg && !c.regOpen)) || (mark == 2 && !(reg && c.regOpen)))
        code = NotNow;
    else if (mark == 3 && !reg)
        code = Started;
    else if (mark == 3 && c.users.size() < 2)
        code = NotNow;
    else if (mark == 4 && !reg)
        code = Started;
    else if (mark < 1 || mark > 4)
        code = NotNow;
    if (code) {
        m_send(userId, 3812, Q(S(c.id), I(mark), I(code)).get());
        return;
    }
    if (mark == 1 || mark == 2)
        c.regOpen = mark == 1;
    else if (mark == 3) {
        c.stage = 3;
        // Set before the pairing further down, which stamps this round on its pairs.
        c.round = 1;
        c.regOpen = false;
    } else {
        c.stage = 99;
        c.regOpen = false;
        giveBack(c);
    }
    // Sent before the table of a series match, so users learn of the start and its round first.
    m_sendAll(3811, Q(S(c.id), I(mark), I(c.stage), I(c.round), B(c.regOpen), S(QString())).get());
    // A series match's table is never the organiser's to make: its sides meet as they
    // registered, paired here as the contest starts.
    if (mark == 3 && c.type == 11 && c.now.isEmpty()) {
        pairRandom(c);
        // With all registrants on one side no pair arises, and no empty table is sent.
        if (!c.now.isEmpty())
            sendPairing(c, 2);
    }
}

void TKQLocalCustom::sendPairing(const TContest& c, qint32 mark)
{
    // Carries all current pairs, not just new ones, so it can replace the table a user already
    // has.
    auto rows = Q();
    for (const TPair& p : c.now)
        rows->append(pair(p));
    m_sendAll(3831, Q(S(c.id), I(mark), std::move(rows), orderOf(c)).get());
}

// Nothing here is drawn by chance: the same registrants in the same order give the same table.
// Callers check that now is empty, since pairs are appended and numbered from 1 at each call.
void TKQLocalCustom::pairRandom(TContest& c)
{
    // Sides against each other in registration order; without sides, neighbours.
    QList<TUser> one, two;
    if (c.sides >= 2) {
        for (const TUser& u : std::as_const(c.users))
            (u.side == 1 ? one : two).append(u);
    } else {
        // The first registrant meets the second, the third meets the fourth, and so on.
        for (int i = 0; i < c.users.size(); ++i)
            (i % 2 == 0 ? one : two).append(c.users[i]);
    }
    c.pairMode = 2;
    // The shorter list sets the number of pairs: three against two gives two pairs, and the third
    // player stays unpaired.
    for (int i = 0; i < qMin(one.size(), two.size()); ++i) {
        TPair p;
        p.gmid = c.id + QStringLiteral("~g~") + QString::number(i + 1);
        p.round = c.round;
        // Both players are copied, so later changes to the registrants do not reach the pair.
        p.a = one[i];
        p.b = two[i];
        c.now.append(p);
    }
}
