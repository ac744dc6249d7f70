// The local server's money: each account's holdings (TKQLocalMoney), the group fund's copper
// drawn from them, and the bets of the games of play, contest and broadcast rooms, opened
// when a game starts and paid out when it ends.
#include "CKQLocalServer.h"

namespace {

// The players of a room's game as the bet dialog lists them: Go black first, the chess
// games the side that moves first (the room's white); before the colours are known, the owner.
QPair<QString, QString> sidesOf(const TKQLocalRoom& r)
{
    QString first = r.chess == KQChessType::Go ? r.black : r.white;
    QString second = r.chess == KQChessType::Go ? r.white : r.black;
    if (first.isEmpty() || second.isEmpty()) {
        first = r.owner;
        second = r.challenger;
    }
    return {first, second};
}

} // namespace

void TKQLocalServer::makeMoney()
{
    m_money = std::make_unique<TKQLocalMoney>(
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, 1, op, body); });
    m_money->setUsers(
        [this](bool byId, const QString& text) {
            for (const TKQLocalUser& u : std::as_const(m_hall.users))
                if (byId ? u.id == text : u.nick == text)
                    return u.id;
            return QString();
        },
        [this](const QString& id) { return isManager(id) || m_opt.contestManagers.contains(id); },
        [this](qint32 rmid) { return m_hall.rooms.value(rmid).users; });
    for (qint32 op : TKQLocalMoney::requests())
        m_handlers.insert(op, &TKQLocalServer::onMoney);
}

void TKQLocalServer::onMoney(TSession& s, const TKQGONETSERMessage& m)
{
    m_money->handle(s.userId, m);
}

void TKQLocalServer::openBets(const TKQLocalRoom& r)
{
    const auto [first, second] = sidesOf(r);
    if (first.isEmpty() || second.isEmpty())
        return;
    m_money->gameStarted(r.num, first, second);
}

void TKQLocalServer::settleBets(const TKQLocalRoom& r)
{
    const auto [first, second] = sidesOf(r);
    const int side = r.winner.isEmpty()                            ? 0
                     : r.winner == first                           ? 1
                     : r.winner == second                          ? 2
                     : r.winner == m_hall.users.value(first).nick  ? 1
                     : r.winner == m_hall.users.value(second).nick ? 2
                                                                   : 0;
    m_money->gameOver(r.num, side);
}
