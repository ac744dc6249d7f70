// The sample group's contests on the local server: branches entered into the group score
// contest and into group league sub-contests, league rosters, the group's league records
// and its contest history. Every request is checked against the requester's role.
#include "CKQLocalGroup.h"

#include "CKQLocalWire.h"

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;

// The group id of a request whose body is the id alone (or a list that starts with it).
qint32 groupIdOf(const TKQTrsBodyReader& body)
{
    // The bare value is tried first, then the first element of a list. A body with neither gives
    // 0, which never equals Id, so the callers drop the request.
    return body.value<qint32>().value_or(body.get<qint32>(0).value_or(0));
}

TKQSERObjectPtr idList(const QStringList& ids)
{
    auto list = Q();
    for (const QString& id : ids)
        list->append(S(id));
    return list;
}
} // namespace

void TKQLocalGroup::addContestSamples()
{
    const char* const nicks[] = {"Castro", "Dahl", "Egger", "Fujita"};
    for (int i = 0; i < 4; ++i) {
        // Padding to two digits with i + 3 gives the ids sample03 to sample06.
        const QString id = QStringLiteral("sample%1").arg(i + 3, 2, 10, QLatin1Char('0'));
        // The branch is 1 and the role stays at the default "100", so none of the four may enter a
        // branch. An existing member with the same id is replaced.
        m_members.insert(id, {id, QString::fromLatin1(nicks[i]), 1});
    }
    // The fund is set to this amount, not raised by it; whatever it held before is dropped.
    m_fund = ContestFund;
}

bool TKQLocalGroup::mayEnter(const QString& userId, qint32 branch) const
{
    const TMember* who = member(userId);
    // The default branch 0 can never be entered, not even by the founder.
    if (!who || branch == 0 || !m_branches.contains(branch))
        return false;
    // A group manager may enter any other existing branch. A role starting with 2 counts only in
    // the member's own branch.
    return isManager(userId) || (who->branch == branch && who->role.startsWith(QLatin1Char('2')));
}

// One unknown, foreign or repeated id rejects the whole list instead of being skipped. An empty
// list passes as an empty result, so the callers must check the size themselves.
std::optional<QStringList> TKQLocalGroup::branchMembers(const TKQTrsBodyReader& ids, qint32 branch) const
{
    QStringList out;
    for (int i = 0; i < ids.count(); ++i) {
        const QString id = ids.get<QString>(i).value_or(QString());
        const TMember* m = member(id);
        if (!m || m->branch != branch || out.contains(id))
            return std::nullopt;
        out << id;
    }
    return out;
}

void TKQLocalGroup::scoreRegister(const QString& userId, const TKQTrsBodyReader& body)
{
    const qint32 gpid = body.get<qint32>(0).value_or(0);
    const qint32 branch = body.get<qint32>(1).value_or(0);
    // The line-up is read before the branch is checked; the condition below refuses a bad branch
    // whatever came out here.
    const std::optional<QStringList> lineup = branchMembers(body.sub(2), branch);
    // A branch holds one entry at a time. The test of lineup must stay before lineup->size(),
    // since an empty optional may not be dereferenced.
    if (gpid != Id || !mayEnter(userId, branch) || m_scoreEntries.contains(branch) || !lineup ||
        lineup->size() != ScoreLineup) {
        refuse(userId, 4571, NotAllowed);
        return;
    }
    // Nothing has changed up to here, so a refusal leaves no trace. A fund of 100000 is refused;
    // one of 1000000 pays and keeps 600000.
    if (m_fund < ScoreFee) {
        refuse(userId, 4571, FundShort);
        return;
    }
    m_fund -= ScoreFee;
    m_scoreEntries.insert(branch, *lineup);
    // Built after the fee is taken and the entry stored: the reply carries the reduced fund, and
    // its last number counts this entry too.
    const auto ok = Q(I(branch), I(3), S(QString::number(ScoreFee)), S(QString::number(m_fund)), idList(*lineup),
                      I(qint32(m_scoreEntries.size())));
    m_send(userId, T_REPLY, 3572, ok.get());
    fundChanged();
    // The round comes last, so the requester has his reply and the new fund before the pairings.
    if (m_scoreRoundAtEntry)
        sendScoreRound(branch, *lineup);
}

void TKQLocalGroup::scoreCancel(const QString& userId, const TKQTrsBodyReader& body)
{
    const qint32 gpid = body.get<qint32>(0).value_or(0);
    const qint32 branch = body.get<qint32>(1).value_or(0);
    // Whoever may enter the branch may cancel, not just the member who registered it. Requiring an
    // entry keeps a second cancel from paying the fee out again.
    if (gpid != Id || !mayEnter(userId, branch) || !m_scoreEntries.contains(branch)) {
        refuse(userId, 4573, NotAllowed);
        return;
    }
    m_scoreEntries.remove(branch);
    // The refund is the same constant that scoreRegister takes, so entering and cancelling leaves
    // the fund as it was.
    m_fund += ScoreFee;
    const auto ok = Q(I(branch), I(3), S(QString::number(ScoreFee)), S(QString::number(m_fund)));
    m_send(userId, T_REPLY, 3574, ok.get());
    fundChanged();
}

void TKQLocalGroup::leagueEnter(const QString& userId, const TKQTrsBodyReader& body)
{
    const QString root = body.get<QString>(0).value_or(QString());
    const QString cntid = body.get<QString>(1).value_or(QString());
    const qint32 gpid = body.get<qint32>(2).value_or(0);
    const qint32 branch = body.get<qint32>(3).value_or(0);
    // One branch of the group a sub-contest.
    if (gpid != Id || cntid.isEmpty() || !mayEnter(userId, branch) || m_leagueEntries.contains(cntid)) {
        refuse(userId, 4543, NotAllowed);
        return;
    }
    // The entry is keyed by the sub-contest id alone and starts with an empty roster, which
    // leagueRoster fills later.
    m_leagueEntries.insert(cntid, {root, branch, {}});
    const auto ok = Q(S(root), S(cntid), I(Id), I(branch));
    m_send(userId, T_REPLY, 3544, ok.get());
}

void TKQLocalGroup::leagueRoster(const QString& userId, const TKQTrsBodyReader& body)
{
    const QString root = body.get<QString>(0).value_or(QString());
    const QString cntid = body.get<QString>(1).value_or(QString());
    const qint32 gpid = body.get<qint32>(2).value_or(0);
    const qint32 branch = body.get<qint32>(3).value_or(0);
    const auto entry = m_leagueEntries.find(cntid);
    const std::optional<QStringList> roster = branchMembers(body.sub(4), branch);
    // The end test must come before entry->branch is read, and the test of roster before its size.
    // The branch has to be the one that entered this sub-contest.
    if (gpid != Id || entry == m_leagueEntries.end() || entry->branch != branch || !mayEnter(userId, branch) ||
        !roster || roster->size() != LeagueRoster) {
        refuse(userId, 4547, NotAllowed);
        return;
    }
    // A later roster replaces the earlier one whole.
    entry->roster = *roster;
    const auto ok = Q(S(root), S(cntid), I(Id), I(branch), idList(*roster));
    m_send(userId, T_REPLY, 3548, ok.get());
}

void TKQLocalGroup::leagueRecords(const QString& userId, const TKQTrsBodyReader& body)
{
    // A wrong group or a non-member gets no answer at all, unlike the entry requests, which send a
    // refusal.
    if (groupIdOf(body) != Id || !isMember(userId))
        return;
    // The entered branches, without rounds: no league game is played here.
    auto records = Q();
    for (auto it = m_leagueEntries.cbegin(); it != m_leagueEntries.cend(); ++it)
        records->append(Q(S(it.key()), I(it->branch), S(m_branches.value(it->branch)), I(0), I(0), Q()));
    const auto reply = Q(I(Id), std::move(records));
    m_send(userId, T_REPLY, 3538, reply.get());
}

void TKQLocalGroup::contestHistory(const QString& userId, const TKQTrsBodyReader& body)
{
    if (groupIdOf(body) != Id || !isMember(userId))
        return;
    // Every branch with its manager; one score-contest championship for North.
    auto branches = Q();
    for (auto it = m_branches.cbegin(); it != m_branches.cend(); ++it) {
        if (it.key() == 0)
            continue;
        // Both texts stay empty for a branch without a manager. If several members qualify, the
        // last in id order is sent.
        QString mngId, mngNick;
        for (const TMember& m : m_members)
            if (m.branch == it.key() && m.role.startsWith(QLatin1Char('2'))) {
                mngId = m.id;
                mngNick = m.nick;
            }
        // Branch 1 gets 1 here and so 3 in the 2 + won field below; the others get 0 and 2.
        const qint32 won = it.key() == 1 ? 1 : 0;
        branches->append(Q(I(it.key()), S(it.value()), S(mngId), S(mngNick), I(m_branchLevel.value(it.key(), 1)),
                           I(m_branchKind.value(it.key())), I(won), I(0), I(0), I(2 + won), I(1), I(0), I(0), I(0),
                           I(0), I(0), I(0), I(0)));
    }
    const auto reply = Q(I(Id), I(1), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), std::move(branches));
    m_send(userId, T_REPLY, 3540, reply.get());
}
