// The group relay, multi-round and staged contests of the local server: the checks of
// their creation bodies, and the operations of a staged contest (ready for the next
// game, the stage's games started and stopped, ended, cancelled, destroyed, users
// registered by nickname, game rooms deleted). The management operations belong to the
// service's contest managers: anybody else is refused with the service's code before
// anything changes.
#include "CKQLocalCustom.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

// The answers have no fixed distance from the request: kReady 3863 is answered by 3864, but kEnd
// 3844 is refused with 3846, and kPreDel 3850 is refused with 3852 and announced to everyone with
// 3851.
constexpr qint32 kReady = 3863, kActive = 3865, kPreDel = 3850, kDestroy = 3853, kUserRgs = 3857, kRoomDel = 2020,
                 kEnd = 3844;
// The service's code of an operation the user has no right to.
constexpr qint32 kNoRight = 17012;

} // namespace

// Returns 0 for an acceptable body, otherwise the code to refuse it with. Tests common to all
// types come first, then those of the type; nothing is stored, so a refusal leaves no trace.
qint32 TKQLocalCustom::checkWizardBody(const TKQGONETSERObject* body)
{
    const TKQTrsBodyReader b(body);
    if (b.count() != 19)
        return NotNow;
    const qint32 type = b.get<qint32>(1).value_or(0), chess = b.get<qint32>(2).value_or(-1);
    // The defaults for absent or mistyped fields are chosen to fail: a fee, offer or least of -1
    // or 0 rounds falls outside the ranges tested below.
    const qint32 draw = b.get<qint32>(3).value_or(0), rounds = b.get<qint32>(4).value_or(0);
    const qint32 fee = b.get<qint32>(5).value_or(-1), offer = b.get<qint32>(6).value_or(-1);
    const qint32 least = b.get<qint32>(9).value_or(-1);
    if (fee < 0 || offer <= 0 || least < 0)
        return BadAmount;
    // The rewards are nested, as the third element of field 18, and each is a pair of rank and
    // amount. An absent amount reads as -1 and is refused, so the later loops need only compare
    // with 0.
    const TKQTrsBodyReader teams = b.sub(16), limits = b.sub(17), rewards = b.sub(18).sub(2);
    for (int i = 0; i < rewards.count(); ++i)
        if (rewards.sub(i).get<qint32>(1).value_or(-1) < 0)
            return BadAmount;
    // For game 0 the draw value is fixed by the type: 3 for type 15, 2 for the others. A type 16
    // body with draw 1 therefore fails here, although its own case below admits 1 and 2 for other
    // games.
    if (chess == 0 && (b.get<bool>(11).value_or(false) || draw != (type == 15 ? 3 : 2)))
        return NotNow;
    switch (type) {
    case 14: {
        if (teams.count() < 2 || teams.count() > 4 || limits.count() != teams.count() || rounds != 1)
            return NotNow;
        QStringList names;
        for (int i = 0; i < teams.count(); ++i) {
            // Names are compared after trimming, so "Red" and "Red " count as the same team and
            // the body is refused.
            const QString n = teams.get<QString>(i).value_or(QString()).trimmed();
            if (n.isEmpty() || names.contains(n))
                return NotNow;
            names << n;
        }
        // Prizes only for ranks that a team can take.
        for (int i = 0; i < rewards.count(); ++i) {
            // With 3 teams a reward for rank 4 is refused if its amount is not 0; a row for rank 4
            // with amount 0 passes.
            const qint32 rank = rewards.sub(i).get<qint32>(0).value_or(0);
            if (rank > teams.count() && rewards.sub(i).get<qint32>(1).value_or(0) != 0)
                return BadAmount;
        }
        // The value runs from 0 to the number of teams, and an absent one counts as 0.
        const QString backed = b.get<QString>(7).value_or(QStringLiteral("0"));
        if (backed.toInt() < 0 || backed.toInt() > teams.count())
            return NotNow;
        return 0;
    }
    case 15:
        // Type 15 takes no fee and, by the loop below, gives no prizes: every amount listed has to
        // be 0.
        if (rounds < 5 || rounds > 24 || fee != 0 || draw != 3 || limits.count() != 1)
            return NotNow;
        for (int i = 0; i < rewards.count(); ++i)
            if (rewards.sub(i).get<qint32>(1).value_or(0) != 0)
                return BadAmount;
        return 0;
    case 16:
        if (rounds < 3 || rounds > 99 || draw < 1 || draw > 2 || limits.count() != 1 || teams.count() != 0)
            return NotNow;
        return 0;
    default:
        return NotNow;
    }
}

// Returns true when the operation was dealt with here, refusals included, and false when it is
// left to the caller. Stage 3 is the running contest and 99 the cancelled one; stageActive tells
// whether the games of the present stage are started.
bool TKQLocalCustom::handleStaged(const QString& userId, qint32 op, const TKQGONETSERObject* body)
{
    const TKQTrsBodyReader b(body);
    const bool bare = op == kEnd || op == kDestroy;
    // kEnd and kDestroy carry the contest id as the whole body, the others as the first field of a
    // list.
    const QString id =
        bare ? TKQTrsBodyReader::as<QString>(body).value_or(QString()) : b.get<QString>(0).value_or(QString());
    TContest* c = find(id);
    const bool staged = c && c->type == 16;
    if (op == kEnd && !staged)
        return false; // the organiser's end of the other types
    if (op != kReady && op != kActive && op != kPreDel && op != kDestroy && op != kUserRgs && op != kRoomDel &&
        op != kEnd)
        return false;
    const bool manager = factsOf(userId).manager;

    // Open to every registered user, so it is settled before the manager's check. The first
    // failing test decides the code. Taking readiness back is allowed while the stage's games are
    // stopped; declaring it is not.
    if (op == kReady) {
        const bool ready = b.get<bool>(1).value_or(false);
        qint32 code = !c ? NoContest : c->stage != 3 ? NotStarted : 0;
        bool registered = false;
        if (c)
            for (const TUser& u : std::as_const(c->users))
                registered = registered || u.id == userId;
        if (!code && !registered)
            code = NotRegistered;
        if (!code && ready && !c->stageActive)
            code = NotNow;
        if (!code) {
            // Removing first keeps a user in the list at most once, however often he declares
            // himself ready.
            c->ready.removeAll(userId);
            if (ready)
                c->ready << userId;
        }
        m_send(userId, 3864, Q(S(id), B(ready), I(code)).get());
        return true;
    }

    // Everything else is a contest manager's: the right is checked before anything.
    const qint32 refusal = !manager ? kNoRight : !c ? NoContest : !staged && op != kRoomDel ? NotNow : 0;
    // A refusal of 0 implies that c is not null, so the cases test it before they read the
    // contest. The missing right is reported ahead of a missing contest, and kRoomDel alone is
    // allowed for contests of other types.
    switch (op) {
    case kActive: {
        const bool start = b.get<bool>(1).value_or(false);
        qint32 code = refusal;
        // Starting what is started or stopping what is stopped is refused, so everyone hears only
        // of real changes.
        if (!code && (c->stage != 3 || c->stageActive == start))
            code = start ? Started : NotStarted;
        if (!code) {
            c->stageActive = start;
            // Readiness counts for one start only; after a stop the users have to declare it
            // again.
            if (!start)
                c->ready.clear();
            m_sendAll(3866, Q(S(id), B(start), I(0)).get());
        } else {
            m_send(userId, 3866, Q(S(id), B(start), I(code)).get());
        }
        return true;
    }
    case kEnd:
        if (refusal || c->stage != 3) {
            m_send(userId, 3846, Q(S(id), I(refusal ? refusal : NotStarted)).get());
            return true;
        }
        c->stageActive = false;
        ended(*c);
        return true;
    case kPreDel: {
        const QString reason = b.get<QString>(1).value_or(QString());
        if (refusal || c->stage == 99) {
            m_send(userId, 3852, Q(S(id), I(refusal ? refusal : Over)).get());
            return true;
        }
        // Stage 99 closes the contest to readiness, starting, ending and registration, and it is
        // what kDestroy requires. A repeated cancellation is answered with Over and does not reach
        // giveBack again.
        c->stage = 99;
        c->stageActive = false;
        giveBack(*c);
        c->stageNote = reason;
        m_sendAll(3851, Q(S(id), S(reason)).get());
        return true;
    }
    case kDestroy:
        if (refusal || c->stage != 99) {
            m_send(userId, 3855, Q(S(id), I(refusal ? refusal : NotNow)).get());
            return true;
        }
        // The contest is removed by its id, and c is not read after this call.
        destroy(id);
        return true;
    case kUserRgs: {
        const qint32 side = b.get<qint32>(1).value_or(0);
        const TKQTrsBodyReader nicks = b.sub(2);
        if (refusal || c->stage == 99) {
            m_send(userId, 3858, Q(S(id), I(side), I(refusal ? refusal : Over), Q(), Q()).get());
            return true;
        }
        QStringList done, failed, ids;
        for (int i = 0; i < nicks.count(); ++i) {
            const QString nick = nicks.get<QString>(i).value_or(QString());
            const QString uid = m_idOfNick ? m_idOfNick(nick) : QString();
            bool known = !uid.isEmpty();
            // The user list is searched afresh for each nickname, including those just added, so a
            // nickname given twice is registered once and then listed as failed. An unknown
            // nickname fails the same way, without stopping the rest.
            for (const TUser& u : std::as_const(c->users))
                known = known && u.id != uid;
            if (!known) {
                failed << nick;
                continue;
            }
            c->users.append({uid, nick, 0});
            done << nick;
            ids << uid;
        }
        // The code is 0 even if every nickname failed; the two lists tell the outcome. The
        // announcement to all is sent only when someone was added, with ids and nicknames in
        // matching order.
        m_send(userId, 3858, Q(S(id), I(side), I(0), textList(done), textList(failed)).get());
        if (!done.isEmpty())
            m_sendAll(3859, Q(S(id), I(side), textList(ids), textList(done)).get());
        return true;
    }
    case kRoomDel:
        if (refusal)
            m_send(userId, 2021, Q(S(id), I(refusal)).get());
        else
            deleteRooms(userId, *c, b.sub(1));
        return true;
    default:
        return false;
    }
}
