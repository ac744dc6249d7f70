/*
 * Keeps one in-memory group, its members, branches, applications and fund, and answers the
 * requests users send about it. handle() picks a method by the operation number; that method reads
 * the body, checks the sender's rights, changes the shared maps and then sends the change to the
 * online members through toMembers(). A refused request mostly gets an error code back to the
 * sender alone, while a few are dropped in silence. Rights rest on m_founder and on each member's
 * three-character role. A user has to be in m_members, through join() or an accepted application,
 * before the group is sent to him as his own.
 */
#include "CKQLocalGroup.h"
#include "CKQLocalHostile.h"

#include "CKQLocalWire.h"

#include <QDateTime>

using namespace KQWire;

namespace {
// Carries the change notices to the members as well as the answers to the asker.
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;
} // namespace

// The money callback captures this, so the object has to stay at its address for as long as
// m_ownMoney can be called.
TKQLocalGroup::TKQLocalGroup(TSend send, TOnline online)
    : m_send(std::move(send))
    , m_online(std::move(online))
    , m_ownMoney([this](const QString& id, qint32 op, const TKQGONETSERObject* body) { m_send(id, T_REPLY, op, body); })
{
    // Branch 0 has no name and holds the members without a branch. It is never listed, renamed or
    // deleted, so m_branches is never empty and createBranch() can rely on lastKey().
    m_branches = {{0, QString()}, {1, QStringLiteral("North")}, {2, QStringLiteral("South")}};
    // Two sample members who are never online.
    m_members.insert(QStringLiteral("sample01"), {QStringLiteral("sample01"), QStringLiteral("Aoki"), 1});
    m_members.insert(QStringLiteral("sample02"), {QStringLiteral("sample02"), QStringLiteral("Brandt"), 2});
}

// Only texts are replaced. Ids, roles and branch numbers stay as they are, so every lookup still
// works, and members whose id does not start with "sample" keep their nick.
void TKQLocalGroup::useHostileNames()
{
    m_name = KQLocalHostile::text("group");
    m_branches[1] = KQLocalHostile::text("branch");
    for (TMember& m : m_members)
        if (m.id.startsWith(QLatin1String("sample")))
            m.nick = KQLocalHostile::text("member");
}

// These are the operations handle() has a case for. A new request has to be added in both places,
// since handle() drops an unknown operation without an answer.
const QList<qint32>& TKQLocalGroup::requests()
{
    static const QList<qint32> ops = {2215, 116,  2235, 2201, 2204, 2218, 2221, 2224, 2227, 2230,
                                      1528, 2207, 2214, 2240, 2243, 2245, 2247, 2249, 2251, 2253,
                                      2255, 2260, 3571, 3573, 3543, 3547, 3537, 3539, 2233};
    return ops;
}

// Returns null for a user outside the group. The pointer leads into m_members, so it must not be
// used after that member has been removed.
const TKQLocalGroup::TMember* TKQLocalGroup::member(const QString& userId) const
{
    const auto it = m_members.constFind(userId);
    return it == m_members.cend() ? nullptr : &it.value();
}

// Six characters with the role in the middle: the founder's "101" gives "010100" and a deputy's
// "010" gives "001000". A user outside the group gets six zeros.
QString TKQLocalGroup::typeFlags(const QString& userId) const
{
    const TMember* m = member(userId);
    return m ? QStringLiteral("0") + m->role + QStringLiteral("00") : QStringLiteral("000000");
}

TKQSERObjectPtr TKQLocalGroup::memberWire(const TMember& m) const
{
    // Item 5 says the member's scores are established; who is online the hall tells.
    return Q(S(m.id), S(m.nick), I(m.branch), S(m.role), I(0), B(true), I(1500), I(1500), I(1500), B(true));
}

TKQSERObjectPtr TKQLocalGroup::branchWire(qint32 id) const
{
    // The manager is not stored with the branch. He is the member whose branch is this one and
    // whose role starts with '2', so changing roles or branches is enough to change him here.
    QString manager;
    for (const TMember& m : m_members)
        if (m.branch == id && m.role.startsWith(QLatin1Char('2')))
            manager = m.id;
    auto lineup = Q();
    for (const QString& u : m_scoreEntries.value(id))
        lineup->append(S(u));
    auto leagues = Q();
    for (auto it = m_leagueEntries.cbegin(); it != m_leagueEntries.cend(); ++it)
        if (it->branch == id) {
            auto roster = Q();
            for (const QString& u : it->roster)
                roster->append(S(u));
            leagues->append(Q(S(it->root), S(it.key()), I(0), I(0), I(0), I(0), std::move(roster)));
        }
    // The two starting branches have no entry for kind or level, so the level goes out as 1. The
    // score item is 0 when the branch has an entry, even one with an empty lineup, and -1 when it
    // has none.
    return Q(
        I(id), S(m_branches.value(id)), S(manager), I(m_branchLevel.value(id, 1)), I(m_branchKind.value(id)),
        Q(S(QString()), S(QString()), I(m_scoreEntries.contains(id) ? 0 : -1), I(0), I(0), I(0), std::move(lineup)),
        std::move(leagues));
}

// The body is only lent for the calls; the caller keeps it alive in a local until this returns.
// Members who are offline get nothing and nothing is kept for them.
void TKQLocalGroup::toMembers(qint32 type, qint32 op, const TKQGONETSERObject* body, const QString& except)
{
    for (const TMember& m : std::as_const(m_members))
        if (m.id != except && m_online(m.id))
            m_send(m.id, type, op, body);
}

// Returns true only when the user was added. Someone who left or was removed is in m_gone and is
// not taken in again here; his way back is an application, which inserts him directly.
bool TKQLocalGroup::join(const QString& userId, const QString& nick)
{
    if (m_members.contains(userId) || m_gone.contains(userId))
        return false;
    TMember m{userId, nick, 0};
    // Whoever joins while there is no founder becomes the founder. The sample members are inserted
    // by the constructor and so never take this place.
    if (m_founder.isEmpty()) {
        m_founder = userId;
        m.role = QStringLiteral("101");
    }
    m_members.insert(userId, m);
    return true;
}

TKQSERObjectPtr TKQLocalGroup::ownGroupWire() const
{
    auto branches = Q();
    // Branch 0 is left out as a branch, but its members are still in the member list below with
    // branch number 0.
    for (auto it = m_branches.cbegin(); it != m_branches.cend(); ++it)
        if (it.key() != 0)
            branches->append(branchWire(it.key()));
    auto members = Q();
    for (const TMember& m : std::as_const(m_members))
        members->append(memberWire(m));
    return Q(I(Id), S(m_name), S(QString::number(m_fund)), S(moneyOperator()), std::move(branches), std::move(members));
}

// With isNew set, the user must already be in m_members, because operator[] would otherwise create
// an empty member. The newcomer is left out of the notice, as the whole group he has just been
// sent already contains him.
void TKQLocalGroup::welcome(const QString& userId, bool isNew)
{
    const TKQSERObjectPtr own = ownGroupWire();
    m_send(userId, T_BROADCAST, 114, own.get());
    if (isNew) {
        const TKQSERObjectPtr news = memberWire(m_members[userId]);
        toMembers(T_REPLY, 2213, news.get(), userId);
    }
}

void TKQLocalGroup::chat(qint32 op, const TKQGONETSERObject* body)
{
    toMembers(T_BROADCAST, op, body);
}

// The last character '1' marks the founder and the middle one a deputy: "101" and "010" pass,
// "100" and "200" do not. Managing a branch therefore gives no rights over the group.
bool TKQLocalGroup::isManager(const QString& userId) const
{
    const TMember* who = member(userId);
    return who && who->role.size() == 3 && (who->role[2] == QLatin1Char('1') || who->role[1] == QLatin1Char('1'));
}

void TKQLocalGroup::refuse(const QString& userId, qint32 op, qint32 code)
{
    const auto refused = Q(I(code));
    m_send(userId, T_REPLY, op, refused.get());
}

void TKQLocalGroup::handle(const QString& userId, const TKQGONETSERMessage& msg)
{
    const TKQTrsBodyReader body(msg.MSG_Body.get());
    // Reading the lists needs no membership, so a user outside the group can find it here before
    // he applies.
    if (msg.get_Head_Operation() == 116) {
        lists(userId);
        return;
    }
    if (msg.get_Head_Operation() == 2235) {
        sharedDiagram(userId, body);
        return;
    }
    switch (msg.get_Head_Operation()) {
    case 2215:
        moveMembers(userId, body);
        break;
    case 2218:
        setDeputies(userId, body, true);
        break;
    case 2221:
        setDeputies(userId, body, false);
        break;
    case 2230:
        tickOff(userId, body);
        break;
    case 2233:
        leave(userId, body);
        break;
    case 2201:
        createBranch(userId, body);
        break;
    case 2204:
        deleteBranch(userId, body);
        break;
    case 2224:
        setBranchManager(userId, body);
        break;
    case 2227:
        renameBranch(userId, body);
        break;
    case 1528:
        groupMail(userId, body);
        break;
    case 2207:
        apply(userId, body);
        break;
    case 2214:
        answerApplication(userId, body);
        break;
    case 2240:
        donate(userId, body);
        break;
    // These five share one method, which gets the operation number to tell them apart.
    case 2243:
    case 2245:
    case 2247:
    case 2249:
    case 2251:
        history(userId, msg.get_Head_Operation(), body);
        break;
    case 2253:
        distribute(userId, body);
        break;
    case 2255:
        chooseOperator(userId, body);
        break;
    case 3571:
        scoreRegister(userId, body);
        break;
    case 3573:
        scoreCancel(userId, body);
        break;
    case 3543:
        leagueEnter(userId, body);
        break;
    case 3547:
        leagueRoster(userId, body);
        break;
    case 3537:
        leagueRecords(userId, body);
        break;
    case 3539:
        contestHistory(userId, body);
        break;
    case 2260:
        toOutsider(userId, body);
        break;
    default:
        break;
    }
}

// Appoints or revokes the whole list or nothing: every id is checked before the first role
// changes, so a refusal leaves no half-done list behind.
void TKQLocalGroup::setDeputies(const QString& userId, const TKQTrsBodyReader& body, bool on)
{
    const qint32 errOp = on ? 2219 : 2222;
    QStringList ids;
    for (int i = 0; i < body.count(); ++i)
        ids << body.get<QString>(i).value_or(QString());
    int deputies = 0;
    // Each comparison adds 0 or 1. The founder is not counted, so the limit applies to deputies
    // alone.
    for (const TMember& m : std::as_const(m_members))
        deputies += m.role.size() == 3 && m.role[1] == QLatin1Char('1') && m.role[2] != QLatin1Char('1');
    // Only the founder appoints; only plain members become deputies, and only deputies are revoked.
    bool fits = isFounder(userId) && !ids.isEmpty() && (!on || deputies + ids.size() <= DeputyLimit);
    // A branch manager's "200" matches neither role, so he has to lose the branch first. That is
    // why the whole role can be overwritten below without losing a manager mark.
    for (const QString& id : std::as_const(ids)) {
        const TMember* m = member(id);
        fits = fits && m && (on ? m->role == QLatin1String("100") : m->role == QLatin1String("010"));
    }
    if (!fits) {
        refuse(userId, errOp, NotAllowed);
        return;
    }
    auto list = Q();
    for (const QString& id : std::as_const(ids)) {
        // operator[] cannot add a member here, since every id was found in the check above.
        m_members[id].role = on ? QStringLiteral("010") : QStringLiteral("100");
        list->append(S(id));
    }
    toMembers(T_REPLY, on ? 2220 : 2223, list.get());
}

// One unfit id refuses the whole list. Deputies and branch managers must be made plain members
// first, and the founder's own "101" keeps him from removing himself.
void TKQLocalGroup::tickOff(const QString& userId, const TKQTrsBodyReader& body)
{
    QStringList ids;
    for (int i = 0; i < body.count(); ++i)
        ids << body.get<QString>(i).value_or(QString());
    // The founder removes plain members only.
    bool fits = isFounder(userId) && !ids.isEmpty();
    for (const QString& id : std::as_const(ids)) {
        const TMember* m = member(id);
        fits = fits && m && m->role == QLatin1String("100");
    }
    if (!fits) {
        refuse(userId, 2231, NotAllowed);
        return;
    }
    auto list = Q();
    for (const QString& id : std::as_const(ids))
        list->append(S(id));
    // Told before they go, so the removed members learn it too.
    toMembers(T_REPLY, 2232, list.get());
    gone(ids);
}

void TKQLocalGroup::leave(const QString& userId, const TKQTrsBodyReader& body)
{
    // [usid]: the sender's own leaving only; the founder stays with his group.
    const QString named = body.value<QString>().value_or(body.get<QString>(0).value_or(QString()));
    // Together with the check in tickOff(), this keeps the founder in m_members for good, which
    // lists() relies on when it looks up his nick.
    if (!isMember(userId) || named != userId || isFounder(userId)) {
        refuse(userId, 2237, NotAllowed);
        return;
    }
    const auto who = S(userId);
    toMembers(T_REPLY, 2234, who.get());
    gone({userId});
}

// The common end of tickOff() and leave(). It announces nothing itself: the callers send the
// notice first, because toMembers() reaches only those still in m_members.
void TKQLocalGroup::gone(const QStringList& ids)
{
    for (const QString& id : ids) {
        m_members.remove(id);
        // Keeps join() from quietly adding the user again.
        m_gone.insert(id);
        // The money operator has to be a member, so the post falls vacant when he goes.
        if (m_operator == id)
            m_operator.clear();
        // Called after the removal, so the callback already finds the user outside the group.
        if (m_left)
            m_left(id);
    }
}

void TKQLocalGroup::createBranch(const QString& userId, const TKQTrsBodyReader& body)
{
    const QString name = body.get<QString>(0).value_or(QString()).trimmed();
    // A missing kind becomes -1 and a missing level 0. Both lie outside the accepted ranges, 0 to
    // 2 and 1 to 4, so an incomplete request is refused below.
    const qint32 kind = body.get<qint32>(1).value_or(-1);
    const qint32 level = body.get<qint32>(2).value_or(0);
    bool taken = false;
    for (const QString& n : std::as_const(m_branches))
        taken = taken || n == name;
    if (!isManager(userId) || name.isEmpty() || taken || kind < 0 || kind > 2 || level < 1 || level > 4) {
        refuse(userId, 2202, NotAllowed);
        return;
    }
    // One is taken off because branch 0 does not count towards the limit.
    if (m_branches.size() - 1 >= BranchLimit) {
        refuse(userId, 2202, TooManyBranches);
        return;
    }
    // One above the highest number in use: with 0, 1 and 2 the new branch is 3. Gaps are not
    // filled, so with 0 and 2 it is also 3, but a deleted highest number is given out again.
    const qint32 id = m_branches.lastKey() + 1;
    m_branches.insert(id, name);
    m_branchKind.insert(id, kind);
    m_branchLevel.insert(id, level);
    const TKQSERObjectPtr made = branchWire(id);
    toMembers(T_REPLY, 2203, made.get());
}

// The body is the bare id here, not a sequence. An absent id reads as 0, which is refused like
// branch 0 itself.
void TKQLocalGroup::deleteBranch(const QString& userId, const TKQTrsBodyReader& body)
{
    const qint32 id = body.value<qint32>().value_or(0);
    if (!isManager(userId) || id == 0 || !m_branches.contains(id)) {
        refuse(userId, 2205, NotAllowed);
        return;
    }
    m_branches.remove(id);
    m_branchKind.remove(id);
    m_branchLevel.remove(id);
    // The members stay in the group and fall back to branch 0. A manager's "200" becomes "100", as
    // there is no longer a branch for him to manage.
    for (TMember& m : m_members)
        if (m.branch == id) {
            m.branch = 0;
            if (m.role.startsWith(QLatin1Char('2')))
                m.role[0] = QLatin1Char('1');
        }
    const auto gone = I(id);
    toMembers(T_REPLY, 2206, gone.get());
}

void TKQLocalGroup::setBranchManager(const QString& userId, const TKQTrsBodyReader& body)
{
    const qint32 id = body.get<qint32>(0).value_or(0);
    const QString chosen = body.get<QString>(1).value_or(QString());
    // The manager must be a plain member of that branch; none revokes the manager.
    const TMember* m = chosen.isEmpty() ? nullptr : member(chosen);
    // Naming the present manager again is refused, because his role is "200" and not "100". A
    // deputy cannot be chosen either.
    const bool fits = isManager(userId) && id != 0 && m_branches.contains(id) &&
                      (chosen.isEmpty() || (m && m->branch == id && m->role == QLatin1String("100")));
    if (!fits) {
        refuse(userId, 2225, NotAllowed);
        return;
    }
    // The old manager is demoted before the new one is marked, so this request leaves the branch
    // with one manager at most.
    for (TMember& x : m_members)
        if (x.branch == id && x.role.startsWith(QLatin1Char('2')))
            x.role[0] = QLatin1Char('1');
    if (!chosen.isEmpty())
        m_members[chosen].role[0] = QLatin1Char('2');
    const auto reply = Q(I(id), S(chosen));
    toMembers(T_REPLY, 2226, reply.get());
}

void TKQLocalGroup::renameBranch(const QString& userId, const TKQTrsBodyReader& body)
{
    const qint32 id = body.get<qint32>(0).value_or(0);
    const QString name = body.get<QString>(1).value_or(QString()).trimmed();
    // The branch's own name is compared too, so a rename to the name it already has is refused.
    bool taken = false;
    for (const QString& n : std::as_const(m_branches))
        taken = taken || n == name;
    if (!isManager(userId) || id == 0 || !m_branches.contains(id) || name.isEmpty() || taken) {
        refuse(userId, 2228, NotAllowed);
        return;
    }
    m_branches[id] = name;
    const auto reply = Q(I(id), S(name));
    toMembers(T_REPLY, 2229, reply.get());
}

void TKQLocalGroup::groupMail(const QString& userId, const TKQTrsBodyReader& body)
{
    const QString title = body.get<QString>(0).value_or(QString());
    const QString content = body.get<QString>(1).value_or(QString());
    const TKQTrsBodyReader ids = body.sub(2);
    QStringList to;
    for (int i = 0; i < ids.count(); ++i) {
        const QString id = ids.get<QString>(i).value_or(QString());
        // Strangers, the sender and repeated ids are dropped before the cost is worked out, so the
        // group pays only for mail that is really addressed.
        if (m_members.contains(id) && id != userId && !to.contains(id))
            to << id;
    }
    // The founder and the deputies send group mail; the group pays above the free count.
    const qint64 cost = to.size() > MailFree ? qint64(to.size()) * MailFee : 0;
    // The first failing check decides the code: rights and title, then recipients, then the fund.
    // With any code but 0 nothing is charged and nothing delivered.
    qint32 code = 0;
    if (!isManager(userId) || title.trimmed().isEmpty())
        code = 17100;
    else if (to.isEmpty())
        code = 17102;
    else if (cost > m_fund)
        code = 17101;
    if (code == 0) {
        // The cost was compared with the fund above, so the mail cannot take the fund below zero.
        m_fund -= cost;
        for (const QString& id : std::as_const(to))
            if (m_deliver)
                m_deliver(userId, id, title, content);
    }
    // Success and refusal use the same answer; the second item is the amount charged, 0 for free
    // or refused mail.
    const auto reply = Q(I(code), I(code == 0 ? qint32(cost) : 0));
    m_send(userId, T_REPLY, 1529, reply.get());
}

void TKQLocalGroup::moveMembers(const QString& userId, const TKQTrsBodyReader& body)
{
    // Moving members: the founder or a deputy only, as the server decides.
    const TMember* who = member(userId);
    const bool allowed =
        who && (who->role.size() == 3 && (who->role[2] == QLatin1Char('1') || who->role[1] == QLatin1Char('1')));
    // Missing numbers become -1. As a target that is no branch and the request is refused.
    const qint32 src = body.get<qint32>(0).value_or(-1);
    const qint32 dst = body.get<qint32>(1).value_or(-1);
    const TKQTrsBodyReader ids = body.sub(2);
    if (!allowed || !m_branches.contains(dst) || ids.count() == 0) {
        const auto refused = Q(I(NotAllowed));
        m_send(userId, T_REPLY, 2216, refused.get());
        return;
    }
    auto moved = Q();
    for (int i = 0; i < ids.count(); ++i) {
        const QString id = ids.get<QString>(i).value_or(QString());
        // Only members still in the source branch are moved. If the sender's view is out of date,
        // the others are skipped and the notice lists just those who really moved.
        if (!m_members.contains(id) || m_members[id].branch != src)
            continue;
        m_members[id].branch = dst;
        // Branch 0 has no manager, so a manager moved there becomes a plain member.
        if (dst == 0 && m_members[id].role.startsWith(QLatin1Char('2')))
            m_members[id].role[0] = QLatin1Char('1');
        moved->append(S(id));
    }
    const auto reply = Q(I(src), I(dst), std::move(moved));
    toMembers(T_REPLY, 2217, reply.get());
}

void TKQLocalGroup::sharedDiagram(const QString& userId, const TKQTrsBodyReader& body)
{
    // To the group or the hall; every account is a member, so the members online are the hall.
    const qint32 todest = body.get<qint32>(0).value_or(0);
    // Either the hall (-1) or this group's id; any other target, or a sender outside the group, is
    // dropped without an answer.
    if (!isMember(userId) || (todest != -1 && todest != Id))
        return;
    // The counter is raised for every diagram, so each gets an id of its own. The sender's name is
    // taken from userId and not from the body, and item 1 of the body is not read.
    const auto dgm = Q(I(todest), S(QStringLiteral("d%1").arg(++m_diagrams)), S(userId),
                       I(body.get<qint32>(2).value_or(0)), S(body.get<QString>(3).value_or(QString())),
                       S(body.get<QString>(4).value_or(QString())), S(body.get<QString>(5).value_or(QString())));
    toMembers(T_REPLY, 2236, dgm.get());
}

void TKQLocalGroup::lists(const QString& userId)
{
    // The one group with its logo and no championships; the applications go to the
    // founder and the deputies only.
    auto groups = Q(Q(I(Id), S(m_name), S(QString()), S(m_founder), S(m_members.value(m_founder).nick),
                      I(qint32(m_members.size())), S(QStringLiteral("2026-01-01")), I(Logo), Q()));
    // A plain member gets an empty list and a 0 as the first item of the reply, not a refusal.
    auto apps = Q();
    if (isManager(userId))
        for (auto it = m_apps.cbegin(); it != m_apps.cend(); ++it)
            apps->append(Q(I(Id), S(it.key()), S(it->nick), S(it->note), S(it->date)));
    const auto reply = Q(I(isManager(userId) ? 1 : 0), std::move(apps), std::move(groups));
    m_send(userId, T_REPLY, 117, reply.get());
}

void TKQLocalGroup::apply(const QString& userId, const TKQTrsBodyReader& body)
{
    // Only a user in no group applies, for himself, to this group, with a note.
    const qint32 gpid = body.get<qint32>(0).value_or(0);
    const QString usid = body.get<QString>(1).value_or(QString());
    // Cut to 500 characters before it is checked and stored. An unfit application is dropped
    // without an answer.
    const QString note = body.get<QString>(3).value_or(QString()).left(500);
    if (gpid != Id || usid != userId || isMember(userId) || note.trimmed().isEmpty())
        return;
    const QString nick = body.get<QString>(2).value_or(userId);
    // Keyed by the user, so a second application replaces the first and he has one open at most.
    m_apps.insert(userId, {nick, note, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
    const auto news = Q(I(Id), S(userId), S(nick), S(note));
    for (const TMember& m : std::as_const(m_members))
        if (isManager(m.id) && m_online(m.id))
            m_send(m.id, T_REPLY, 2208, news.get());
}

void TKQLocalGroup::answerApplication(const QString& userId, const TKQTrsBodyReader& body)
{
    // The founder and the deputies answer. The answer itself gets no reply: the client
    // takes the application out at once; an applicant taken in reaches the members as a
    // new member, the applicant as his new group.
    const qint32 gpid = body.get<qint32>(0).value_or(0);
    const QString usid = body.get<QString>(1).value_or(QString());
    const bool agree = body.get<bool>(2).value_or(false);
    if (isManager(userId) && gpid == Id && m_apps.contains(usid)) {
        // Taken out whatever the answer is, so a refusal also closes the application and a second
        // answer to it finds nothing.
        const TApplication app = m_apps.take(usid);
        // The applicant may have become a member in the meantime; then the application is closed
        // and nothing else happens.
        if (agree && !isMember(usid)) {
            // Inserted directly and not through join(), so a former member listed in m_gone can
            // come back this way.
            m_members.insert(usid, {usid, app.nick, 0});
            if (m_joined)
                m_joined(usid);
            // Built after the insertion, so the group the applicant receives already includes him.
            // He is left out of the notice to the members below.
            const TKQSERObjectPtr own = ownGroupWire();
            if (m_online(usid))
                m_send(usid, T_REPLY, 2212, own.get());
            const TKQSERObjectPtr news = memberWire(m_members[usid]);
            toMembers(T_REPLY, 2213, news.get(), usid);
        }
    }
}
