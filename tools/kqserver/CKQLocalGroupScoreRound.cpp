// The first round of the group score contest on the local server: each branch entered
// meets a rival group's branch, player by player.
#include "CKQLocalArea.h"
#include "CKQLocalGroup.h"

#include "CKQLocalWire.h"

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
constexpr qint32 kNewGroupRound = 3575;
constexpr qint32 kScore = 1500;
} // namespace

QString TKQLocalGroup::scoreContestId(qint32 chstype, qint32 level)
{
    // The level is sent as 30 + level: kind 0 at level 1 gives "2~0~31~1~" followed by the start
    // stamp.
    return QStringLiteral("2~%1~%2~1~%3").arg(chstype).arg(30 + level).arg(TKQLocalArea::startStamp());
}

void TKQLocalGroup::startScoreRound()
{
    // Nothing marks an entry as sent, so another call sends the rounds again.
    for (auto it = m_scoreEntries.cbegin(); it != m_scoreEntries.cend(); ++it)
        sendScoreRound(it.key(), it.value());
}

void TKQLocalGroup::sendScoreRound(qint32 branch, const QStringList& lineup)
{
    const qint32 chstype = m_branchKind.value(branch);
    const QString cntid = scoreContestId(chstype, m_branchLevel.value(branch, 1));
    auto games = Q();
    for (int i = 0; i < lineup.size(); ++i) {
        const QString& id = lineup.at(i);
        // The line-up was checked at registration, but a member may have left since; his id then
        // stands in for the nickname.
        const TMember* who = member(id);
        const QString rival = QStringLiteral("rival%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        auto game = Q();
        TKQLocalGameRow row;
        // The third part of the contest id is the 30 + level number. For kind 0, level 1 and
        // branch 1 the second player's game is "3~0~31~1~1~2".
        row.id = QStringLiteral("3~%1~%2~%3~1~%4").arg(chstype).arg(cntid.section('~', 2, 2)).arg(branch).arg(i + 1);
        row.first = id;
        row.firstNick = who ? who->nick : id;
        row.firstScore = kScore;
        row.second = rival;
        row.secondNick = QStringLiteral("Rival %1").arg(i + 1);
        row.secondScore = kScore;
        KQLocalGameFields(*game, row);
        games->append(std::move(game));
    }
    // The pairing's id is the contest id with the branch after a dash. The games follow as the
    // eleventh value, so they are appended after these ten.
    auto pairing =
        Q(S(QStringLiteral("%1-%2").arg(cntid).arg(branch)), I(Id), S(m_name), I(branch), S(m_branches.value(branch)),
          I(RivalGroup), S(QStringLiteral("Rival Club")), I(RivalBranch), S(QStringLiteral("East")), I(-1));
    pairing->append(std::move(games));
    auto round1 = Q();
    round1->append(std::move(pairing));
    auto body = Q(S(cntid), I(1), B(true));
    body->append(std::move(round1));
    // The empty list keeps its place as the body's fifth value.
    body->append(Q());
    toMembers(T_REPLY, kNewGroupRound, body.get());
}
