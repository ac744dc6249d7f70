// The prize rooms of the hall (TKQLocalPrize: the lottery and the reward room, the reward for
// time online) and the web broadcasts: a manager opens a room showing a broadcast page of a
// game, changes its description and closes it; anyone enters it.
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QUrl>

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
// Hall room types of the prize rooms and of a web broadcast.
constexpr qint32 kHallLottery = 21, kHallReward = 22, kHallWebBroadcast = 24;
constexpr qint32 kWebCreate = 1180, kWebDelete = 1183, kWebDescription = 1184;
constexpr int kMaxDescription = 120;

} // namespace

// The web broadcast handlers are registered before the prizeRooms test, so broadcasts work on a
// server that has no prize rooms.
void TKQLocalServer::makePrize()
{
    for (qint32 op : {kWebCreate, kWebDelete, kWebDescription})
        m_handlers.insert(op, &TKQLocalServer::onWebBroadcast);
    if (!m_opt.prizeRooms)
        return;
    const qint32 lottery =
        m_hall.addRoom(kHallLottery, QStringLiteral("Lottery: a stone of each game, one drawn every stage")).num;
    const qint32 reward = m_hall.addRoom(kHallReward, QStringLiteral("Reward boxes: open one for a surprise")).num;
    // TKQLocalPrize keeps only the two room numbers and reaches the hall through these callbacks,
    // so each call sees the users and rooms as they are then. A room number that is gone yields an
    // empty user list, because value() returns a default room.
    m_prize = std::make_unique<TKQLocalPrize>(
        lottery, reward, *m_money,
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); },
        [this](qint32 rmid) { return m_hall.rooms.value(rmid).users; },
        [this] {
            QStringList online;
            for (const TKQLocalUser& u : std::as_const(m_hall.users))
                if (u.connected)
                    online << u.id;
            return online;
        },
        [this](const QString& id) { return isManager(id) || m_opt.contestManagers.contains(id); },
        [this](const QString& id) {
            // An unknown id gives a default user with an empty nick, and the id then stands in for
            // the name.
            const TKQLocalUser u = m_hall.users.value(id);
            return qMakePair(u.nick.isEmpty() ? id : u.nick, u.group);
        });
    // onPrize uses m_prize without a null test; that holds because its requests are registered
    // only here, after m_prize is made.
    for (qint32 op : TKQLocalPrize::requests())
        m_handlers.insert(op, &TKQLocalServer::onPrize);
    if (m_opt.prizeInterval > 0) {
        m_drawTimer = new QTimer(this);
        // remainingTime() is in milliseconds, so 2500 left reads as 2 seconds. An inactive timer
        // reports -1, which comes out as 0.
        m_prize->setCountdown([this] { return qMax(0, m_drawTimer->remainingTime() / 1000); });
        connect(m_drawTimer, &QTimer::timeout, this, [this] { m_prize->draw(); });
        m_drawTimer->start(m_opt.prizeInterval);
    }
}

void TKQLocalServer::onPrize(TSession& s, const TKQGONETSERMessage& m)
{
    m_prize->handle(s.userId, m);
}

void TKQLocalServer::onWebBroadcast(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (!isManager(s.userId)) {
        log(QStringLiteral("ignored: web broadcast operation %1 of %2, who is no manager").arg(op).arg(s.userId));
        return;
    }
    if (op == kWebCreate) {
        // [game, page address, description]: only a web page of its own address is shown.
        const qint32 chess = b.get<qint32>(0).value_or(-1);
        // An address typed without its scheme parses with an empty host and is refused below, as
        // is a missing one.
        const QUrl url(b.get<QString>(1).value_or(QString()).trimmed(), QUrl::StrictMode);
        const QString msg = b.get<QString>(2).value_or(QString()).left(kMaxDescription);
        if (chess < 0 || chess > 2 || !url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            log(QStringLiteral("ignored: a web broadcast of %1 without a web address").arg(s.userId));
            return;
        }
        TKQLocalRoom& r = m_hall.addRoom(kHallWebBroadcast, msg);
        r.chess = chess;
        r.owner = s.userId;
        // The entry marks the room as a web broadcast; the other two operations accept only rooms
        // that have one.
        m_webBroadcasts.insert(r.num, {chess, url.toString()});
        sendRoomUpdate(r);
        return;
    }
    // The room number may be the first field of a list or the whole body; with neither it is 0.
    const qint32 rmid = b.get<qint32>(0).value_or(b.value<qint32>().value_or(0));
    // Any manager may change or close a broadcast, not just its opener, but an ordinary room is
    // never touched from here.
    if (!m_webBroadcasts.contains(rmid) || !m_hall.rooms.contains(rmid)) {
        log(QStringLiteral("ignored: web broadcast operation %1 for room %2, which is none").arg(op).arg(rmid));
        return;
    }
    if (op == kWebDescription) {
        TKQLocalRoom& r = m_hall.rooms[rmid];
        // A body without a text keeps the present description, and the update is still sent.
        r.msg = b.get<QString>(1).value_or(r.msg).left(kMaxDescription);
        sendRoomUpdate(r);
        return;
    }
    // Only kWebDelete gets this far, since the handler is registered for three operations and two
    // have returned.
    removeRoom(rmid);
}
