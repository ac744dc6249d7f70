// The contest games of the local server's contests (the area's pairings and the custom
// contests' games): each runs in a contest room of its own between its two players, and
// its end goes back to the contest that made it.
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 kRoomsRevoked = 3843;

} // namespace

TKQLocalContest* TKQLocalServer::openContestGame(qint32 chstype, const QString& contestId, const QString& gameId,
                                                 const QStringList& players, bool held,
                                                 std::function<void(qint32)> opened, TContestOver over)
{
    auto send = [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); };
    auto open = [this, chstype, gameId, opened](const QStringList& users) {
        TKQLocalRoom& r = openContestRoom(chstype, users, gameId);
        if (opened)
            opened(r.num);
        return r.num;
    };
    auto ended = [this, over = std::move(over)](qint32 rmid, const QString& winner, const QString& score) {
        if (m_hall.rooms.contains(rmid))
            endGame(m_hall.rooms[rmid], winner, score);
        over(winner, score);
    };
    auto game = std::make_unique<TKQLocalContest>(players, m_opt.contestReady, send, open, ended,
                                                  [this](const QString& line) { log(line); });
    wireContestGame(*game, chstype);
    // A pairing whose room went has none any more (a later login is not sent the number).
    if (opened)
        game->set_RoomGone([opened] { opened(0); });
    game->set_Ids(contestId, gameId);
    game->set_Held(held);
    QStringList online;
    for (const TKQLocalUser& each : m_hall.users)
        if (each.connected)
            online << each.id;
    // The room opens now when both players are here, else at the login of the last.
    game->loggedIn(online);
    m_areaGames.push_back(std::move(game));
    return m_areaGames.back().get();
}

TKQLocalContest* TKQLocalServer::contestGame(const QString& gameId) const
{
    for (const auto& game : m_areaGames)
        if (game->gameId() == gameId)
            return game.get();
    return nullptr;
}

TKQLocalContest* TKQLocalServer::contestOfRoom(qint32 rmid) const
{
    if (rmid <= 0)
        return nullptr;
    if (m_contest && m_contest->room() == rmid)
        return m_contest.get();
    for (const auto& game : m_areaGames)
        if (game->room() == rmid)
            return game.get();
    return nullptr;
}

void TKQLocalServer::closeContestGame(const QString& gameId)
{
    for (auto it = m_areaGames.begin(); it != m_areaGames.end(); ++it) {
        if ((*it)->gameId() != gameId)
            continue;
        const qint32 rmid = (*it)->room();
        m_areaGames.erase(it);
        if (rmid > 0 && m_hall.rooms.contains(rmid)) {
            log(QStringLiteral("contest room %1 of game %2 revoked").arg(rmid).arg(gameId));
            removeRoom(rmid);
        }
        return;
    }
}

void TKQLocalServer::makeCustomGames()
{
    m_custom->set_GamesChanged(
        [this](TKQLocalCustom::TContest& c, qint32 mark, const QStringList& gmids) { customGames(c, mark, gmids); });
    m_area->set_CustomLists([this](TKQGONETSERSequenceObject& contests, TKQGONETSERSequenceObject& games) {
        m_custom->listsForLogin(contests, games);
    });
    if (m_opt.sampleSeries.size() >= 3)
        m_custom->addSampleSeries(m_opt.sampleSeries[0], m_opt.sampleSeries.mid(1));
}

void TKQLocalServer::customGames(TKQLocalCustom::TContest& c, qint32 mark, const QStringList& gmids)
{
    // 4 opens the rooms and holds their games, 6 starts them (in a room opened now or
    // before), 5 takes the rooms away again; the rooms of finished games are deleted.
    if (mark == TKQLocalCustom::RoomsDeleted) {
        for (const QString& gmid : gmids)
            closeContestGame(gmid);
        return;
    }
    QStringList revoked;
    for (const QString& gmid : gmids) {
        TKQLocalCustom::TPair* p = TKQLocalCustom::pairOf(c, gmid);
        if (!p)
            continue;
        if (mark == 5) {
            closeContestGame(gmid);
            p->rmid = 0;
            revoked << gmid;
            continue;
        }
        if (TKQLocalContest* game = contestGame(gmid)) {
            if (mark == 6)
                game->release();
            continue;
        }
        const QString contestId = c.id;
        TKQLocalContest* game = openContestGame(
            c.chess, contestId, gmid, {p->a.id, p->b.id}, mark == 4,
            [this, contestId, gmid](qint32 rmid) { m_custom->roomChanged(contestId, gmid, rmid); },
            [this, contestId, gmid](const QString& winner, const QString& score) {
                m_custom->gameOver(contestId, gmid, winner, score);
            });
        // The game runs on the contest's time rule, as its organiser set it.
        if (game)
            game->set_Times(c.tm[0], c.tm[1], c.tm[2], c.tm[3]);
    }
    if (!revoked.isEmpty()) {
        const TKQSERObjectPtr body = Q(N(), S(c.id), B(false), textList(revoked));
        sendToAll(T_REPLY, kRoomsRevoked, body.get());
    }
}
