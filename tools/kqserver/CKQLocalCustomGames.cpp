// The games of the custom contests' pairings: their rows with their rooms, their ends
// (the entry, the standings and the status every user online gets), a sample series
// match in its first round, and what a login gets of the contests held here.
#include "CKQLocalArea.h"
#include "CKQLocalCustom.h"
#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <algorithm>

using namespace KQWire;

namespace {

constexpr qint32 kNewGames = 3842, kGameStatus = 3557, kNextRound = 3856, kStanding = 3867;
// Points of a won and of a drawn game in the standings; a multi-round contest counts a
// win as one point and a draw as half of one, in tenths.
constexpr qint32 kWinPoints = 2, kDrawPoints = 1, kRoundWin = 10, kRoundDraw = 5;

// The game of a pairing with its room, status and result.
TKQLocalGameRow rowOf(const TKQLocalCustom::TPair& p)
{
    return {p.gmid, p.rmid, p.a.id, p.a.nick, 0, p.b.id, p.b.nick, 0, p.status, p.status == 5 ? p.winner : -1, p.score};
}

} // namespace

TKQLocalCustom::TPair* TKQLocalCustom::pairOf(TContest& c, const QString& gmid)
{
    for (TPair& p : c.now)
        if (p.gmid == gmid)
            return &p;
    return nullptr;
}

TKQSERObjectPtr TKQLocalCustom::gameRow(const TPair& p)
{
    auto row = Q();
    KQLocalGameFields(*row, rowOf(p));
    return row;
}

void TKQLocalCustom::roomChanged(const QString& contestId, const QString& gmid, qint32 rmid)
{
    TContest* c = find(contestId);
    TPair* p = c ? pairOf(*c, gmid) : nullptr;
    if (!p)
        return;
    p->rmid = rmid;
    m_sendAll(kNewGames, Q(gameRow(*p)).get());
}

bool TKQLocalCustom::gameOver(const QString& contestId, const QString& gmid, const QString& winnerId,
                              const QString& score)
{
    TContest* c = find(contestId);
    TPair* p = c ? pairOf(*c, gmid) : nullptr;
    if (!p || p->status == 5)
        return false;
    // The winner as the entry gives it: 1 side A, 2 side B, 3 a draw.
    p->status = 5;
    p->winner = winnerId == p->a.id ? 1 : winnerId == p->b.id ? 2 : 3;
    p->score = score;
    const qint32 win = c->type == 15 ? kRoundWin : kWinPoints, draw = c->type == 15 ? kRoundDraw : kDrawPoints;
    for (TUser& u : c->users) {
        if (u.id != p->a.id && u.id != p->b.id)
            continue;
        if (p->winner == 3) {
            ++u.draws;
            u.score += draw;
        } else if (u.id == winnerId) {
            ++u.wins;
            u.score += win;
        } else {
            ++u.losses;
        }
    }
    m_sendAll(kGameStatus, Q(S(c->id), S(gmid), I(5), I(p->winner), S(score)).get());
    sendStandings(*c);
    roundDone(*c);
    return true;
}

void TKQLocalCustom::sendStandings(TContest& c)
{
    // Places by score, the earlier registration first among equals.
    QList<TUser*> order;
    for (TUser& u : c.users)
        order << &u;
    std::stable_sort(order.begin(), order.end(), [](const TUser* a, const TUser* b) { return a->score > b->score; });
    for (int i = 0; i < order.size(); ++i)
        order[i]->place = i + 1;
    for (const TUser& u : std::as_const(c.users))
        m_sendAll(kStanding, Q(S(c.id), S(u.id), I(u.wins), I(u.losses), I(u.draws), I(0), I(u.score), I(u.place),
                               I(qMax(1, c.round)), I(qMax(1, c.round)), I(1))
                                 .get());
}

void TKQLocalCustom::roundDone(TContest& c)
{
    // Series matches and multi-round contests go on by themselves; the other types'
    // rounds are their organisers' (or their stages') to make.
    if (c.stage != 3 || (c.type != 11 && c.type != 15) || c.now.isEmpty())
        return;
    for (const TPair& p : std::as_const(c.now))
        if (p.status != 5 && p.status != 8)
            return;
    // A series ends when its games are played or one side can no longer be caught.
    qint32 winsA = 0, winsB = 0;
    for (const QList<TPair>* pairs : {&c.history, &c.now})
        for (const TPair& p : *pairs) {
            const bool aIsOne = p.a.side == 1;
            if (p.winner == 1)
                ++(aIsOne ? winsA : winsB);
            else if (p.winner == 2)
                ++(aIsOne ? winsB : winsA);
        }
    const qint32 left = (c.rounds - c.round) * qint32(c.now.size());
    const bool seriesDecided = c.type == 11 && (winsA > winsB + left || winsB > winsA + left);
    if (c.round >= c.rounds || seriesDecided) {
        // The last round stays the current one, as the contest ended with it.
        QString winner, score;
        if (c.type == 11) {
            winner = winsA == winsB ? QString() : c.teams.value(winsA > winsB ? 0 : 1);
            score = QStringLiteral("%1:%2").arg(winsA).arg(winsB);
        } else {
            for (const TUser& u : std::as_const(c.users))
                if (u.place == 1)
                    winner = u.nick;
        }
        ended(c, winner, score);
        return;
    }
    // The next round: a series keeps its pairs with the colours changed; a multi-round
    // contest pairs neighbours in the standings (an odd one out waits the round).
    QList<QPair<TUser, TUser>> next;
    if (c.type == 11) {
        for (const TPair& p : std::as_const(c.now))
            next << qMakePair(p.b, p.a);
    } else {
        QList<TUser> order = c.users;
        std::stable_sort(order.begin(), order.end(), [](const TUser& a, const TUser& b) { return a.place < b.place; });
        for (int i = 0; i + 1 < order.size(); i += 2)
            next << qMakePair(order[i], order[i + 1]);
    }
    c.history += c.now;
    c.now.clear();
    ++c.round;
    auto rows = Q();
    for (int i = 0; i < next.size(); ++i) {
        TPair p;
        p.gmid = QStringLiteral("%1~r%2~%3").arg(c.id).arg(c.round).arg(i + 1);
        p.round = c.round;
        p.a = next[i].first;
        p.b = next[i].second;
        c.now.append(p);
        rows->append(pair(p));
    }
    m_sendAll(kNextRound, Q(S(c.id), std::move(rows)).get());
}

void TKQLocalCustom::deleteRooms(const QString& userId, TContest& c, const TKQTrsBodyReader& rooms)
{
    QStringList gone;
    for (int i = 0; i < rooms.count(); ++i) {
        const qint32 rmid = rooms.get<qint32>(i).value_or(0);
        for (QList<TPair>* pairs : {&c.now, &c.history})
            for (TPair& p : *pairs)
                if (rmid > 0 && p.rmid == rmid && p.status == 5) {
                    gone << p.gmid;
                    p.rmid = 0;
                }
    }
    if (!gone.isEmpty() && m_gamesChanged)
        m_gamesChanged(c, RoomsDeleted, gone);
    m_send(userId, 2021, Q(S(c.id), I(gone.isEmpty() ? NotNow : 0)).get());
}

void TKQLocalCustom::addSampleSeries(const QString& owner, const QStringList& players)
{
    // The accounts have not logged in yet: their ids stand for their nicknames.
    const auto nick = [this](const QString& id) {
        const QString n = m_nick(id);
        return n.isEmpty() ? id : n;
    };
    TContest c;
    c.owner = owner;
    c.ownerNick = nick(owner);
    c.name = QStringLiteral("Sample series");
    c.type = 11;
    c.chess = 0;
    c.stage = 3;
    c.round = 1;
    c.regOpen = false;
    c.pairMode = 2;
    c.teams = {QStringLiteral("East"), QStringLiteral("West")};
    const QString date = QStringLiteral("2026-12-27"), time = QStringLiteral("20:00");
    c.id = QStringLiteral("2~0~51~%1~%2~%3~%4").arg(owner, date, time).arg(++m_serial);
    for (int i = 0; i < players.size(); ++i)
        c.users.append({players[i], nick(players[i]), i % 2 + 1});
    for (int i = 0; i + 1 < players.size(); i += 2) {
        TPair p;
        p.gmid = QStringLiteral("3~0~51~%1~%2~%3~1~%4").arg(owner, date, time).arg(i / 2 + 1);
        p.a = c.users[i];
        p.b = c.users[i + 1];
        c.now.append(p);
    }
    m_contests.append(c);
}

void TKQLocalCustom::listsForLogin(TKQGONETSERSequenceObject& contests, TKQGONETSERSequenceObject& games) const
{
    for (const TContest& c : m_contests) {
        contests.append(summary(c));
        for (const TPair& p : c.now) {
            if (p.rmid == 0)
                continue;
            // The custom list's game: its contest, the sixteen fields, the pairing note.
            auto row = Q(N(), S(c.id));
            KQLocalGameFields(*row, rowOf(p));
            row->append(S(QString()));
            games.append(std::move(row));
        }
    }
}
