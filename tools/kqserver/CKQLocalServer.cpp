/*
 * Runs a local game server on one TCP and one UDP port, with its hall, users and rooms kept in
 * memory. Bytes from a connection are cut into frames in onReadyRead(), decoded, and passed by
 * handle() to the method that m_handlers holds for their operation number. Handlers work on the
 * shared hall and answer through send(), sendTo(), sendToAll() or sendToRoom(). Mail, group,
 * league, area and broadcast objects serve their own operations and reach clients and the hall
 * through callbacks set up here. A login must come first on a connection, and onDisconnected()
 * clears up after the user when it ends.
 */
#include "CKQLocalServer.h"
#include "CKQLocalHostile.h"

#include "CKQLocalWire.h"

#include "platform/CKQIniFile.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <utility>

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;

constexpr qint32 kHallChat = -1;
constexpr qint32 kGroupChat = -2;
constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
constexpr qint32 kPassX = -1;        // a pass in a room's move list
constexpr int kMaxListUsers = 40000; // users in the all-users list; the rest follow one by one
// The limit is shared: onUdp() takes up to 99 bytes as a keep-alive that carries a user id, and
// onVoice() sends by UDP only packets of 100 bytes or more. A change here shifts both directions,
// while the client draws its own line.
constexpr int kKeepAliveMax = 99;    // longer datagrams are voice
constexpr qint32 kBoardSize = 19;
const QString kHostileChat = QStringLiteral("<script>alert('chat')</script><img src=x onerror=alert(2)>");

TKQSERObjectPtr stoneList(const TKQLocalRoom& r)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    for (const auto& st : r.stones)
        seq->append(Q(I(st[0]), I(st[1]), I(st[2])));
    return seq;
}

} // namespace

// Adds the accounts of the REFUSED section to `refused`; onLogin() answers such an account with
// its code. True means only that the file could be read, even if it names nobody. An entry whose
// code reads as 0 is left out, because 0 is the code of a successful login.
bool TKQLocalServerOptions::readRefused(const QString& iniPath)
{
    if (!QFileInfo(iniPath).isReadable())
        return false;
    const TKQIniFile ini(iniPath);
    const QString section = QStringLiteral("REFUSED");
    for (const QString& account : ini.ReadSection(section)) {
        const int code = ini.ReadInteger(section, account, 0);
        if (code != 0)
            refused.insert(account, code);
    }
    return true;
}

// The options are moved into m_opt, so the body must read m_opt and not the emptied parameter.
// m_reGames is built from m_opt.reGame in the initialiser list, which needs m_opt to be declared
// before it in the class, since members are built in declaration order.
TKQLocalServer::TKQLocalServer(TKQLocalServerOptions options, QObject* parent)
    : QObject(parent)
    , m_opt(std::move(options))
    , m_reGames(
          m_opt.reGame,
          [this](const QString& id, qint32 type, qint32 op, const TKQGONETSERObject* body) {
              sendTo(id, type, op, body);
          },
          [this](const QString& line) { log(line); })
{
    // The hall comes first: both record stores are filled with its users at hand, and
    // makeBroadcast() further down looks one of those records up.
    m_hall.fillSample(m_opt.hostileTexts, m_opt.extraUsers, m_opt.extraRooms);
    m_records.fillSample(m_hall.users);
    m_ccRecords.fillSample(m_hall.users);
    // One method may serve several operations and then reads the number from the message header,
    // as onFriendList() and onChat() do. Inserting a number a second time replaces its method, so
    // a number added below wins over one in this table.
    m_handlers = {
        {1, &TKQLocalServer::onLogin},           {2, &TKQLocalServer::onLogout},
        {2102, &TKQLocalServer::onHeartBeat},    {2104, &TKQLocalServer::onLogout},
        {30, &TKQLocalServer::onMachineId},      {110, &TKQLocalServer::onUserCommand},
        {202, &TKQLocalServer::onSettingsAsked}, {201, &TKQLocalServer::onSettingsStored},
        {140, &TKQLocalServer::onFriendList},    {142, &TKQLocalServer::onFriendList},
        {146, &TKQLocalServer::onFriendList},    {148, &TKQLocalServer::onFriendList},
        {20, &TKQLocalServer::onReady},          {901, &TKQLocalServer::onChat},
        {902, &TKQLocalServer::onChat},          {904, &TKQLocalServer::onEnterRoom},
        {990, &TKQLocalServer::onExitRoom},      {903, &TKQLocalServer::onCreateRoom},
        {910, &TKQLocalServer::onChallenger},    {3, &TKQLocalServer::onGameRequest},
        {4, &TKQLocalServer::onGameAnswer},      {6, &TKQLocalServer::onGameType},
        {601, &TKQLocalServer::onArrangement},   {602, &TKQLocalServer::onArrangement},
        {605, &TKQLocalServer::onGameStart},     {1001, &TKQLocalServer::onLessonCreate},
        {60, &TKQLocalServer::onVoice},          {61, &TKQLocalServer::onVoiceTransport},
        {120, &TKQLocalServer::onUserCard},      {2100, &TKQLocalServer::onGameHeartBeat},
        {130, &TKQLocalServer::onRecordList},    {1030, &TKQLocalServer::onRecordInfo},
        {1406, &TKQLocalServer::onRecordInfo},   {930, &TKQLocalServer::onRoomDiagram},
    };
    for (qint32 op : {701, 702, 703, 704, 706, 708, 709, 712, 801, 802, 803, 804, 805, 806, 807, 808})
        m_handlers.insert(op, &TKQLocalServer::onPlay);
    // Only even numbers are requests, from 1250 to 1278: onReview() passes a step on under the
    // next odd number, so 1250 reaches the others as 1251.
    for (qint32 op = 1250; op <= 1278; op += 2)
        m_handlers.insert(op, &TKQLocalServer::onReview);
    for (qint32 op : TKQLocalReGames::requests())
        m_handlers.insert(op, &TKQLocalServer::onReGame);
    for (qint32 op = 1002; op <= 1015; ++op)
        m_handlers.insert(op, &TKQLocalServer::onLessonBoard);
    for (qint32 op : {500, 503, 505, 507})
        m_handlers.insert(op, &TKQLocalServer::onLessonControl);
    // makeMoney() has to run before setMoney() and set_Money() below, which hand m_money's bare
    // pointer to the group and the area.
    makeMoney();
    makeOwnerOps();
    makeAbsence();
    makePrize();
    makeGoLists();
    makeContest();
    makeBroadcast();
    makeCChs();
    makeIChs();
    makeRelay();
    makeChessLessons();
    m_mail = std::make_unique<TKQLocalMail>(
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); },
        [this](const QString& id) { return m_hall.users.contains(id) ? m_hall.users[id].nick : QString(); },
        [this](const QString& nick) {
            for (const TKQLocalUser& u : m_hall.users)
                if (u.nick == nick)
                    return u.id;
            return QString();
        });
    for (qint32 op : TKQLocalMail::requests())
        m_handlers.insert(op, &TKQLocalServer::onMail);
    m_group = std::make_unique<TKQLocalGroup>([this](const QString& id, qint32 type, qint32 op,
                                                     const TKQGONETSERObject* body) { sendTo(id, type, op, body); },
                                              [this](const QString& id) { return sessionOf(id) != nullptr; });
    m_group->setMoney(m_money.get());
    if (m_opt.hostileTexts)
        m_group->useHostileNames();
    // Runs when a member has left the group. The flags are worked out afresh and the manager's
    // mark is set after that, because the new string would overwrite it; then everyone gets the
    // changed user. The callback reads m_league, which is created further down, so it must not run
    // before this constructor is through.
    m_group->setLeft([this](const QString& id) {
        if (m_hall.users.contains(id)) {
            m_hall.users[id].group = 0;
            m_hall.users[id].typeFlags = m_league->typeFlags(id, m_group->typeFlags(id));
            if (isManager(id))
                m_hall.users[id].typeFlags[4] = QLatin1Char('1');
            const TKQSERObjectPtr w = m_hall.users[id].wire();
            sendToAll(T_BROADCAST, 105, w.get());
        }
    });
    for (qint32 op : TKQLocalGroup::requests())
        m_handlers.insert(op, &TKQLocalServer::onGroup);
    if (m_opt.groupContest)
        m_group->addContestSamples();
    m_group->setScoreRoundAtEntry(m_opt.groupScoreRound);
    m_group->setJoined([this](const QString& id) {
        if (m_hall.users.contains(id)) {
            m_hall.users[id].group = TKQLocalGroup::Id;
            m_hall.users[id].typeFlags = m_group->typeFlags(id);
        }
    });
    const auto findUser = [this](bool byId, const QString& text) {
        for (const TKQLocalUser& u : m_hall.users)
            if (byId ? u.id == text : u.nick == text)
                return u.id;
        return QString();
    };
    m_group->setFindUser(findUser);
    m_group->setMailDelivery(
        [this](const QString& from, const QString& to, const QString& title, const QString& content) {
            m_mail->deliver(from, to, title, content, TKQLocalMail::Group, 1);
        });
    // The second callback reaches every logged-in account. Sample users are in the hall as well
    // but are not `connected`, so they are passed over.
    m_league = std::make_unique<TKQLocalLeague>(
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); },
        [this](qint32 op, const TKQGONETSERObject* body) {
            for (const TKQLocalUser& u : std::as_const(m_hall.users))
                if (u.connected)
                    sendTo(u.id, T_REPLY, op, body);
        },
        m_opt.contestManagers);
    for (qint32 op : TKQLocalLeague::requests())
        m_handlers.insert(op, &TKQLocalServer::onLeague);
    m_area = std::make_unique<TKQLocalArea>(
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); },
        [this] {
            QStringList online;
            for (const TKQLocalUser& u : m_hall.users)
                if (u.connected && sessionOf(u.id))
                    online << u.id;
            return online;
        },
        [this](const QString& line) { log(line); });
    m_area->set_Money(m_money.get());
    for (qint32 op : TKQLocalArea::requests())
        m_handlers.insert(op, &TKQLocalServer::onArea);
    m_custom = std::make_unique<TKQLocalCustom>(
        [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); },
        [this](qint32 op, const TKQGONETSERObject* body) {
            for (const TKQLocalUser& u : std::as_const(m_hall.users))
                if (u.connected)
                    sendTo(u.id, T_REPLY, op, body);
        },
        [this](const QString& id) { return m_hall.users.value(id).nick; });
    for (qint32 op : TKQLocalCustom::requests())
        m_handlers.insert(op, &TKQLocalServer::onCustom);
    m_custom->set_Pay([this](const QString& id, qint64 amount) {
        if (m_money->change(id, TKQLocalMoney::Copper, amount))
            m_money->holdings(id);
    });
    // For an id not in the hall the nickname is empty and the group 0, yet scores and copper are
    // still asked for; `known` is what tells such an id from a real user.
    m_custom->set_Facts(
        [this](const QString& id) {
            TKQLocalCustom::TFacts f;
            const auto it = m_hall.users.constFind(id);
            f.known = it != m_hall.users.cend();
            f.manager = m_league->isManager(id);
            f.nick = f.known ? it->nick : QString();
            f.group = f.known ? it->group : 0;
            for (qint32 k = 0; k < 3; ++k)
                f.score[k] = m_area->score(id, k);
            f.copper = m_group->copper(id);
            return f;
        },
        [this](const QString& nick) {
            for (const TKQLocalUser& u : std::as_const(m_hall.users))
                if (u.nick == nick)
                    return u.id;
            return QString();
        });
    m_league->set_ScoreOf([this](const QString& id, qint32 chess) { return m_area->score(id, chess); });
    // Copies a changed score into the hall's user entry, where onLogin() puts the three scores at
    // login. The index must be 0 to 2; any other game number, or a user who is gone, is ignored.
    m_area->set_ScoreChanged([this](const QString& id, qint32 chess, qint32 score) {
        if (const auto u = m_hall.users.find(id); u != m_hall.users.end() && chess >= 0 && chess < 3)
            u->scores[size_t(chess)] = score;
    });
    if (m_opt.sampleCustom) {
        m_custom->addSamples(m_opt.hostileTexts);
        m_custom->addGroupSamples();
    }
    m_league->set_Users(findUser, [this](const QString& id) { return m_hall.users.value(id).nick; });
    if (m_opt.sampleLeague)
        m_league->addSample(m_opt.hostileTexts ? KQLocalHostile::text("league") : QStringLiteral("Local Go league"));
    makeCustomGames();
    // A league pairing whose players are both ready plays its game in a contest room.
    m_league->set_OpenGame(
        [this](qint32 chstype, const QString& levelId, const QString& gameId, const QStringList& players) {
            // gameId is captured by value because the game ends after this call has returned; it
            // tells the league which pairing the winner and the score belong to.
            const TKQLocalContest* game = openContestGame(chstype, levelId, gameId, players, false, {},
                                                          [this, gameId](const QString& winner, const QString& score) {
                                                              m_league->gameOver(gameId, winner, score);
                                                          });
            return game->room();
        });
    m_area->set_OpenGame(
        [this](qint32 chstype, const QString& contestId, const QString& gameId, const QStringList& players) {
            return openAreaGame(chstype, contestId, gameId, players);
        });
    for (qint32 op : TKQLocalContest::requests())
        m_handlers.insert(op, &TKQLocalServer::onContest);
    // Nothing listens until start() is called, so no connection or datagram can meet a half-built
    // server.
    connect(&m_tcp, &QTcpServer::newConnection, this, &TKQLocalServer::onNewConnection);
    connect(&m_udp, &QUdpSocket::readyRead, this, &TKQLocalServer::onUdp);
}

// abort() emits disconnected() at once. Without the disconnect(this) before it, onDisconnected()
// would run for each session while the server is being taken apart, sending messages to the others
// and queueing a clean-up.
TKQLocalServer::~TKQLocalServer()
{
    for (auto& s : m_sessions)
        if (s->socket) {
            s->socket->disconnect(this);
            s->socket->abort();
        }
}

// Opens both ports or neither: when the UDP port cannot be bound, the TCP port is closed again.
// `error` may be null and is written only on failure.
bool TKQLocalServer::start(QString* error)
{
    if (!m_tcp.listen(m_opt.address, m_opt.gamePort)) {
        if (error)
            *error = QStringLiteral("game port %1: %2").arg(m_opt.gamePort).arg(m_tcp.errorString());
        return false;
    }
    if (!m_udp.bind(m_opt.address, m_opt.udpPort)) {
        if (error)
            *error = QStringLiteral("UDP port %1: %2").arg(m_opt.udpPort).arg(m_udp.errorString());
        m_tcp.close();
        return false;
    }
    log(QStringLiteral("game service on %1:%2, UDP %3; %4 users and %5 rooms in the hall")
            .arg(m_opt.address.toString())
            .arg(gamePort())
            .arg(udpPort())
            .arg(m_hall.users.size())
            .arg(m_hall.rooms.size()));
    return true;
}

void TKQLocalServer::log(const QString& line)
{
    if (m_log)
        m_log(line);
}

// Finds the live session of a user. One marked closed may still sit in m_sessions until the event
// loop clears it, and it is skipped so that its user counts as offline. Do not keep the pointer
// beyond the current event, because closed sessions are deleted from the event loop.
TKQLocalServer::TSession* TKQLocalServer::sessionOf(const QString& userId)
{
    for (auto& s : m_sessions)
        if (s->userId == userId && s->socket && !s->closed)
            return s.get();
    return nullptr;
}

// One signal can stand for several waiting connections, hence the loop. Each session lives in its
// own heap object, so the pointer captured for readyRead stays valid when m_sessions grows and
// moves its elements.
void TKQLocalServer::onNewConnection()
{
    while (QTcpSocket* socket = m_tcp.nextPendingConnection()) {
        m_sessions.push_back(std::make_unique<TSession>());
        TSession* s = m_sessions.back().get();
        s->socket = socket;
        log(QStringLiteral("connection from port %1").arg(socket->peerPort()));
        connect(socket, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(*s); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

// TCP gives no message borders: one read may bring half a frame or several. The cutter keeps an
// unfinished frame until the next read, and each whole one is copied out of its view before it is
// decoded. A frame that does not decode is dropped alone, and the loop goes on with the following
// one.
void TKQLocalServer::onReadyRead(TSession& s)
{
    if (!s.socket || s.closed)
        return;
    s.cutter.append(s.socket->readAll());
    QByteArrayView f;
    TKQGONETFrameCutter::TStep step;
    while ((step = s.cutter.next(f)) == TKQGONETFrameCutter::TStep::Frame) {
        const TKQGONETSERMessage m(f.toByteArray());
        if (!m.isDecoded()) {
            log(QStringLiteral("recv %1: a frame of %2 bytes that is no message, ignored")
                    .arg(s.userId.isEmpty() ? QStringLiteral("-") : s.userId)
                    .arg(f.size()));
            continue;
        }
        handle(s, m);
        // The handler may have ended this very connection, by a logout or by an abort. Frames
        // still in the cutter are then left unhandled, since their sender counts as gone.
        if (s.closed || !s.socket || s.socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
    if (step == TKQGONETFrameCutter::TStep::Broken) {
        // Nothing after an impossible length can be found again: the connection ends.
        log(QStringLiteral("recv %1: impossible frame length %2, connection closed")
                .arg(s.userId.isEmpty() ? QStringLiteral("-") : s.userId)
                .arg(s.cutter.nextLength()));
        s.socket->abort();
    }
}

// The single way from a decoded message to its handler. The order of the checks matters: the
// message is logged before a silent or stalled server swallows it, and the stall, drop and garble
// options come before the login check, so operation 1, the login itself, can set them off too.
void TKQLocalServer::handle(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    if (m_log)
        log(QStringLiteral("recv %1 %2").arg(s.userId.isEmpty() ? QStringLiteral("-") : s.userId, describe(m)));
    if (m_opt.silent || s.stalled)
        return;
    if (op == m_opt.stallAtOperation) {
        // The connection stays open and its bytes are read, as a server that hangs does.
        log(QStringLiteral("stalling the connection of %1 at operation %2").arg(s.userId).arg(op));
        s.stalled = true;
        return;
    }
    if (op == m_opt.dropAtOperation) {
        log(QStringLiteral("dropping the connection at operation %1").arg(op));
        s.socket->abort();
        return;
    }
    if (op == m_opt.garbleAtOperation) {
        // A frame whose length is right and whose content is no message.
        const QByteArray junk = QByteArray::fromHex("0000000c30ffffff02ffffffff7e7e7e");
        log(QStringLiteral("send %1 a garbled frame").arg(s.userId));
        // There is no return here: the request is still handled, so its ordinary answer follows
        // the garbled frame on the same connection.
        s.socket->write(junk);
    }
    // This lets the other handlers rely on a non-empty s.userId; only onLogin() runs without one.
    if (s.userId.isEmpty() && op != 1) {
        log(QStringLiteral("ignored: operation %1 before login").arg(op));
        return;
    }
    const auto h = m_handlers.constFind(op);
    if (h == m_handlers.cend()) {
        log(QStringLiteral("ignored: operation %1 is not served").arg(op));
        return;
    }
    (this->*h.value())(s, m);
}

// Takes over the body and writes it as one frame. The message is dropped silently for a closed or
// stalled session or a silent server, so callers need no such checks. Code that writes to the
// socket directly, as sendLoginInformation() does, has to make them itself.
void TKQLocalServer::send(TSession& s, qint32 type, qint32 op, TKQSERObjectPtr body)
{
    if (!s.socket || s.closed || s.stalled || m_opt.silent)
        return;
    auto msg = TKQGONETSERMessage::make(type, op, std::move(body));
    const QByteArray bytes = msg->create_NETMessage();
    if (m_log)
        log(QStringLiteral("send %1 %2:%3 %4").arg(s.userId).arg(type).arg(op).arg(describe(msg->MSG_Body.get())));
    s.socket->write(bytes);
}

// The caller keeps its body, since send() gets a copy. A user without a live session, such as a
// sample user, is passed over, which is why rooms with sample users in them need no special care.
void TKQLocalServer::sendTo(const QString& userId, qint32 type, qint32 op, const TKQGONETSERObject* body)
{
    if (TSession* s = sessionOf(userId))
        send(*s, type, op, copy(body));
}

// Connections that have not logged in get nothing. The loop over m_sessions stays valid even if a
// session closes meanwhile, because onDisconnected() only marks it and leaves the erasing to a
// queued call.
void TKQLocalServer::sendToAll(qint32 type, qint32 op, const TKQGONETSERObject* body, const QString& except)
{
    for (auto& s : m_sessions)
        if (!s->userId.isEmpty() && !s->closed && s->userId != except)
            send(*s, type, op, copy(body));
}

void TKQLocalServer::sendToRoom(const TKQLocalRoom& room, qint32 type, qint32 op, const TKQGONETSERObject* body,
                                const QStringList& except)
{
    for (const QString& id : room.users)
        if (!except.contains(id))
            sendTo(id, type, op, body);
}

// To be called after a change to a room that the hall should see. It refreshes the activity only
// of users still in the room; leaveRoom() has to do so itself for the one who went.
void TKQLocalServer::sendRoomUpdate(const TKQLocalRoom& room)
{
    const TKQSERObjectPtr w = room.wire(m_hall.users);
    sendToAll(T_BROADCAST, 108, w.get());
    for (const QString& id : room.users)
        refreshActivity(id);
}

// Gives 3 for someone playing a running game, 2 for an onlooker and 1 otherwise. Playing outranks
// the rest and ends the search, so a user who watches room 5 and plays in room 9 gets 3. An owner
// waiting in his own room is a player of a game not yet running and stays at 1.
qint32 TKQLocalServer::activityOf(const QString& userId) const
{
    qint32 act = 1;
    for (const TKQLocalRoom& r : std::as_const(m_hall.rooms)) {
        if (!r.users.contains(userId))
            continue;
        if (r.isPlayer(userId) && r.status == KQRoomStatus::Playing)
            return 3;
        if (!r.isPlayer(userId))
            act = 2;
    }
    return act;
}

// Tells the hall only when the value changed, so it may be called freely. Sample users keep the
// activity they were given.
void TKQLocalServer::refreshActivity(const QString& userId)
{
    auto u = m_hall.users.find(userId);
    if (u == m_hall.users.end() || !u->connected)
        return;
    const qint32 act = activityOf(userId);
    if (act == u->act)
        return;
    u->act = act;
    const TKQSERObjectPtr w = u->wire();
    sendToAll(T_BROADCAST, 105, w.get());
}

// Runs for a lost connection as for a logout. It finds the session by its socket and marks it
// closed before it touches the user's rooms, the ready lists and the hall, so that sessionOf() no
// longer returns the dying session while the others are told.
void TKQLocalServer::onDisconnected(QTcpSocket* socket)
{
    TSession* s = nullptr;
    for (auto& each : m_sessions)
        if (each->socket == socket && !each->closed)
            s = each.get();
    if (!s)
        return;
    // The session goes once the event loop is back: a handler may still be using it.
    s->closed = true;
    socket->disconnect(this);
    socket->deleteLater();
    QMetaObject::invokeMethod(
        this, [this] { std::erase_if(m_sessions, [](const std::unique_ptr<TSession>& e) { return e->closed; }); },
        Qt::QueuedConnection);
    const QString id = s->userId;
    log(QStringLiteral("connection of %1 closed").arg(id.isEmpty() ? QStringLiteral("-") : id));
    // With another live session under the same id the user is still here, and his rooms and hall
    // entry are left alone.
    if (id.isEmpty() || sessionOf(id))
        return;
    // The numbers are copied because leaveRoom() can remove the room it is given. That may take
    // other rooms with it, a relayed game's broadcasts, so each number is checked again before it
    // is used.
    const QList<qint32> rooms = m_hall.rooms.keys();
    for (qint32 r : rooms)
        if (m_hall.rooms.contains(r) && m_hall.rooms[r].users.contains(id) && !keepForReturn(id, m_hall.rooms[r]))
            leaveRoom(id, r);
    for (QStringList& ready : m_ready)
        ready.removeAll(id);
    m_area->loggedOut(id);
    m_udpPeers.remove(id);
    m_requests.remove(id);
    m_accepted.remove(id);
    // The hall entry goes last: leaving the rooms still reads it, for instance to refresh the
    // activity.
    if (m_hall.users.value(id).connected) {
        m_hall.users.remove(id);
        const TKQSERObjectPtr body = S(id);
        sendToAll(T_BROADCAST, 106, body.get());
    }
}

void TKQLocalServer::onUdp()
{
    while (m_udp.hasPendingDatagrams()) {
        QHostAddress from;
        quint16 port = 0;
        QByteArray data(qsizetype(qMax<qint64>(0, m_udp.pendingDatagramSize())), Qt::Uninitialized);
        const qint64 n = m_udp.readDatagram(data.data(), data.size(), &from, &port);
        if (n < 0)
            continue;
        data.resize(qsizetype(n));
        if (data.size() > kKeepAliveMax) {
            log(QStringLiteral("udp: %1 bytes of voice from port %2, not relayed").arg(data.size()).arg(port));
            continue;
        }
        const QString id = QString::fromUtf8(data);
        TSession* s = sessionOf(id);
        // Only the logged-in user's own machine confirms its keep-alive.
        if (!s || !from.isEqual(s->socket->peerAddress(), QHostAddress::TolerantConversion)) {
            log(QStringLiteral("udp: keep-alive for \"%1\" from %2 ignored").arg(id, from.toString()));
            continue;
        }
        log(QStringLiteral("udp: keep-alive of %1 from port %2").arg(id).arg(port));
        // The address is kept because onVoice() sends voice packets for this user there. The
        // confirmation itself goes back over TCP.
        m_udpPeers.insert(id, {from, port});
        send(*s, T_BROADCAST, 109, N());
    }
}

// Login and the information that follows it.

void TKQLocalServer::onLogin(TSession& s, const TKQGONETSERMessage& m)
{
    if (!s.userId.isEmpty()) {
        log(QStringLiteral("ignored: second login on the connection of %1").arg(s.userId));
        return;
    }
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const std::optional<QString> account = b.get<QString>(1);
    if (!account || account->trimmed().isEmpty()) {
        log(QStringLiteral("ignored: login without an account name"));
        return;
    }
    // The code goes out in the place where a successful login has 0. The session gets no user id,
    // so the connection stays open and may try another account.
    if (const auto code = m_opt.refused.constFind(*account); code != m_opt.refused.cend()) {
        send(s, T_REPLY, 1, Q(I(code.value()), I(0), I(0)));
        return;
    }
    if (m_hall.users.contains(*account) && !m_hall.users[*account].connected) {
        send(s, T_REPLY, 1, Q(I(3001), I(0), I(0))); // a sample user is logged in under that name
        return;
    }
    // abort() emits disconnected() at once, so onDisconnected() has cleared the old login away
    // when the next step runs. s.userId must therefore be set after it: set earlier, sessionOf()
    // would find this new session there and the clean-up would be skipped.
    if (TSession* old = sessionOf(*account)) {
        log(QStringLiteral("%1 logs in again: the older connection is closed").arg(*account));
        old->socket->abort();
    }
    s.userId = *account;
    TKQLocalUser& u = m_hall.users[*account];
    u.id = *account;
    u.nick = *account;
    u.connected = true;
    for (qint32 k = 0; k < 3; ++k)
        u.scores[size_t(k)] = m_area->score(u.id, k);
    if (m_opt.lessonRecorders.contains(u.id))
        u.chessLevel = TKQLocalServerOptions::RecorderChessLevel;
    // The founder is the first account to log in; the group's role goes into the flags.
    const bool outsider = m_opt.groupOutsiders.contains(u.id) && !m_group->isMember(u.id);
    // An outsider is an account set to stay out that is no member already; join() is then not
    // called at all. For the others it tells whether they are new to the group, which welcome() is
    // given later on.
    const bool newMember = !outsider && m_group->join(u.id, u.nick);
    u.group = m_group->isMember(u.id) ? TKQLocalGroup::Id : 0;
    u.typeFlags = m_league->typeFlags(u.id, m_group->typeFlags(u.id));
    if (isManager(u.id))
        u.typeFlags[4] = QLatin1Char('1');
    // The login's answer goes first and the hall's users and rooms next, so that holdings,
    // returned games and contest news arrive at a client that already has the users and rooms.
    send(s, T_REPLY, 1, Q(I(0), I(0), I(0)));
    sendLoginInformation(s);
    const TKQSERObjectPtr w = u.wire();
    // He is left out here, having found himself at the head of his own user list.
    sendToAll(T_BROADCAST, 105, w.get(), s.userId);
    // The others know the user from the hall before the group's news of him.
    if (m_group->isMember(u.id))
        m_group->welcome(u.id, newMember);
    m_money->holdings(u.id);
    returnToGames(s);
    if (m_prize)
        m_prize->loggedIn(u.id, QDateTime::currentMSecsSinceEpoch());
    m_area->loggedIn(u.id);
    m_league->loggedIn(u.id);
    QStringList online;
    for (const TKQLocalUser& each : m_hall.users)
        if (each.connected)
            online << each.id;
    if (m_contest && m_contest->wanted())
        m_contest->loggedIn(online);
    for (const auto& game : m_areaGames)
        if (game->wanted())
            game->loggedIn(online);
}

void TKQLocalServer::sendLoginInformation(TSession& s)
{
    // The users are written straight into the frames (a big hall's answer is hundreds of
    // thousands of records): the list first, the own user at its head, then the others one
    // message each. The answer goes out as it is built, a block of users at a time, so
    // that the client reads the first users while the server writes the rest.
    if (!s.socket || s.closed || s.stalled || m_opt.silent)
        return;
    QByteArray list;
    const qsizetype listStart = beginSequence(list);
    m_hall.users[s.userId].appendWire(list);
    int listed = 1;
    auto u = m_hall.users.cbegin();
    const auto end = m_hall.users.cend();
    // The iterator is kept, not restarted: the loop further down goes on from where the list
    // stopped. With 50000 users the list holds 40000, the own one among them, and 10000 follow
    // singly, as one block of 8192 and a last one of 1808.
    for (; u != end && listed < kMaxListUsers; ++u) {
        if (u->id == s.userId)
            continue;
        u->appendWire(list);
        ++listed;
    }
    endSequence(list, listStart);
    QByteArray all;
    TFramer(T_BROADCAST, 101).append(all, list);
    const qsizetype singles = m_hall.users.size() - listed;
    if (m_log) {
        log(QStringLiteral("send %1 %2:101 <%3 users>").arg(s.userId).arg(T_BROADCAST).arg(listed));
        if (singles > 0)
            log(QStringLiteral("send %1 %2:105 <%3 users, one message each>")
                    .arg(s.userId)
                    .arg(T_BROADCAST)
                    .arg(singles));
    }
    // A write that fails closes the session at once: nothing more is built for it.
    const auto sent = [&s](const QByteArray& block) {
        // flush() may find the connection broken and run onDisconnected() at once, which is why
        // the session is looked at again after each block.
        s.socket->write(block);
        s.socket->flush();
        return !s.closed && s.socket;
    };
    if (!sent(all))
        return;
    constexpr int kBlockUsers = 8192;
    const TFramer single(T_BROADCAST, 105);
    QByteArray bytes;
    QByteArray one;
    int inBlock = 0;
    for (; u != end; ++u) {
        if (u->id == s.userId)
            continue;
        // Only an estimate, from the average record in the list plus room for the frame around it;
        // the buffer still grows if a block needs more.
        if (bytes.isEmpty())
            bytes.reserve(qsizetype(kBlockUsers) * (list.size() / listed + 40));
        one.clear();
        u->appendWire(one);
        single.append(bytes, one);
        if (++inBlock == kBlockUsers) {
            if (!sent(bytes))
                return;
            bytes.clear();
            inBlock = 0;
        }
    }
    if (!bytes.isEmpty())
        s.socket->write(bytes);
    onSettingsAsked(s, TKQGONETSERMessage());
    // the rooms written straight into their frame as well
    QByteArray rooms;
    const qsizetype roomsStart = beginSequence(rooms);
    for (const TKQLocalRoom& r : std::as_const(m_hall.rooms))
        r.appendWire(rooms, m_hall.users);
    endSequence(rooms, roomsStart);
    QByteArray roomsFrame;
    TFramer(T_BROADCAST, 102).append(roomsFrame, rooms);
    if (m_log)
        log(QStringLiteral("send %1 %2:102 <%3 rooms>").arg(s.userId).arg(T_BROADCAST).arg(m_hall.rooms.size()));
    if (s.socket && !s.closed && !s.stalled)
        s.socket->write(roomsFrame);
    // List 3 holds the friends and list 2 the blocked users, the same numbers that onFriendList()
    // changes.
    send(s, T_BROADCAST, 103, m_hall.listWire(s.userId, 3));
    send(s, T_BROADCAST, 104, m_hall.listWire(s.userId, 2));
    send(s, T_REPLY, 22,
         Q(I(qint32(m_ready.value(KQChessType::Go).size())), I(qint32(m_ready.value(KQChessType::ChineseChess).size())),
           I(qint32(m_ready.value(KQChessType::Chess).size()))));
    if (m_opt.hostileTexts)
        send(s, T_BROADCAST, 902, Q(I(kHallChat), S(QStringLiteral("sample01")), S(kHostileChat)));
    if (m_opt.hostileTexts && !m_hostileMailed.contains(s.userId)) {
        // Remembered by account for as long as the server runs, so a second login does not bring
        // the mail again; the chat line above comes at each login.
        m_hostileMailed.insert(s.userId);
        // a mail and a short message of another user, once an account
        m_mail->deliver(QStringLiteral("sample01"), s.userId, KQLocalHostile::text("mail title"),
                        KQLocalHostile::text("mail body"), TKQLocalMail::Received, 1);
        send(s, T_REPLY, 152, Q(S(QStringLiteral("sample01")), S(KQLocalHostile::text("short message"))));
    }
    send(s, T_REPLY, 115, N());
}

// disconnectFromHost() first sends what is still waiting to be written. onDisconnected() takes the
// user out of the hall once the connection has closed, so nothing of that is done here.
void TKQLocalServer::onLogout(TSession& s, const TKQGONETSERMessage&)
{
    s.socket->disconnectFromHost();
}

void TKQLocalServer::onHeartBeat(TSession& s, const TKQGONETSERMessage&)
{
    send(s, T_REQUEST, 2103, N());
}

void TKQLocalServer::onGameHeartBeat(TSession&, const TKQGONETSERMessage&)
{
    // Nothing to answer while the game goes on.
}

void TKQLocalServer::onMachineId(TSession& s, const TKQGONETSERMessage&)
{
    send(s, T_REPLY, 31, B(true));
}

void TKQLocalServer::onUserCommand(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto target = b.get<QString>(0);
    const auto command = b.get<QString>(1);
    if (target && command)
        sendTo(*target, T_REPLY, 111, Q(S(s.userId), S(*command)).get());
}

void TKQLocalServer::onSettingsAsked(TSession& s, const TKQGONETSERMessage&)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (bool v : s.settings)
        body->append(B(v));
    send(s, T_REPLY, 203, std::move(body));
}

// A message with fewer elements than there are settings is refused whole. In a long enough one, an
// element that is not a boolean leaves the old value standing. The settings live in the session,
// so a new connection starts from the defaults.
void TKQLocalServer::onSettingsStored(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (b.count() < int(std::size(s.settings)))
        return;
    for (int i = 0; i < int(std::size(s.settings)); ++i)
        s.settings[i] = b.get<bool>(i).value_or(s.settings[i]);
}

// The answer has the next number, 141, 143, 147 or 149: the full user entry for someone added,
// only the id for someone removed. An id not in the hall gets no answer, nor does a change for
// which changeList() returns false.
void TKQLocalServer::onFriendList(TSession& s, const TKQGONETSERMessage& m)
{
    const auto id = TKQTrsBodyReader(m.MSG_Body.get()).value<QString>();
    const qint32 op = m.get_Head_Operation();
    if (!id || !m_hall.users.contains(*id))
        return;
    // 140 and 142 add and remove a friend, 146 and 148 a blocked user; the account keeps
    // them for its next login.
    const bool add = op == 140 || op == 146;
    if (!m_hall.changeList(s.userId, op < 146 ? 3 : 2, *id, add))
        return;
    if (add)
        send(s, T_REPLY, op + 1, m_hall.users[*id].wire());
    else
        send(s, T_REPLY, op + 1, S(*id));
}

void TKQLocalServer::onReady(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto chess = b.get<qint32>(0);
    const auto ready = b.get<qint32>(1);
    if (!chess || !ready)
        return;
    // Taking the name out before adding it keeps a repeated announcement from counting twice.
    // Anything but 1 means no longer ready. Everyone gets the new count for that game, not the
    // names.
    QStringList& list = m_ready[*chess];
    list.removeAll(s.userId);
    if (*ready == 1)
        list << s.userId;
    sendToAll(T_REPLY, 21, Q(I(*chess), I(qint32(list.size()))).get());
}

// Chat and rooms.

void TKQLocalServer::onChat(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto room = b.get<qint32>(0);
    if (!room || b.count() < 3)
        return;
    // A user whose chat a manager forbade, or the room's owner, says nothing there.
    if (m_banned.contains(s.userId) || m_forbidden.contains({*room, s.userId})) {
        log(QStringLiteral("ignored: chat of %1, who may not chat in room %2").arg(s.userId).arg(*room));
        return;
    }
    // The line goes out under the sender's own id, whatever id it names.
    const TKQSERObjectPtr body = withElement(m.MSG_Body.get(), 1, S(s.userId));
    const qint32 op = m.get_Head_Operation();
    // The hall and the group have no room entry, so their numbers are tried before the rooms. The
    // sender gets his own line back in the hall and in a room, since nobody is excepted.
    if (*room == kHallChat) {
        sendToAll(T_BROADCAST, op, body.get());
    } else if (*room == kGroupChat && m_group->isMember(s.userId)) {
        m_group->chat(op, body.get());
    } else if (m_hall.rooms.contains(*room) && m_hall.rooms[*room].users.contains(s.userId)) {
        sendToRoom(m_hall.rooms[*room], T_BROADCAST, op, body.get());
    } else {
        log(QStringLiteral("ignored: chat of %1 to room %2 it is not in").arg(s.userId).arg(*room));
    }
}

void TKQLocalServer::onRoomDiagram(TSession& s, const TKQGONETSERMessage& m)
{
    // [room, poster, position, marks, note]: to everyone in the room under the poster's
    // own id, with a number of the server's.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto room = b.get<qint32>(0);
    if (!room || b.count() < 5 || !m_hall.rooms.contains(*room) || !m_hall.rooms[*room].users.contains(s.userId)) {
        log(QStringLiteral("ignored: a diagram of %1 for a room it is not in").arg(s.userId));
        return;
    }
    const QString text[] = {b.get<QString>(2).value_or(QString()), b.get<QString>(3).value_or(QString()),
                            b.get<QString>(4).value_or(QString())};
    sendToRoom(
        m_hall.rooms[*room], T_REPLY, 931,
        Q(I(*room), S(QString::number(++m_diagramCount)), S(s.userId), S(text[0]), S(text[1]), S(text[2])).get());
}

// The checks run first and change nothing: the room must exist, the user must not have been put
// out of it, a relayed game's console needs the right to operate it, and a password is asked of
// all but the room's players. Then the user joins the room, gets the state that fits its kind, and
// the others there hear of him.
void TKQLocalServer::onEnterRoom(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto rmid = b.get<qint32>(0);
    if (!rmid || !m_hall.rooms.contains(*rmid)) {
        log(QStringLiteral("ignored: no such room"));
        return;
    }
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (m_keptOut.contains({r.num, s.userId})) {
        log(QStringLiteral("ignored: %1 was removed from room %2").arg(s.userId).arg(r.num));
        return;
    }
    // A relayed game's console is only for the managers who operate it.
    if (r.type == KQRoomType::VirtualGame && m_relays.contains(r.num) && !mayOperateRelay(s.userId)) {
        log(QStringLiteral("ignored: %1 may not operate relayed room %2").arg(s.userId).arg(r.num));
        return;
    }
    if (!r.pwd.isEmpty() && b.get<QString>(1).value_or(QString()) != r.pwd && !r.isPlayer(s.userId)) {
        log(QStringLiteral("ignored: wrong password for room %1").arg(r.num));
        return;
    }
    if (!r.users.contains(s.userId))
        r.users << s.userId;
    const TKQSERObjectPtr entered = Q(I(r.num), S(s.userId));
    auto nickOf = [this](const QString& id) { return m_hall.users.value(id).nick; };
    auto levelOf = [this](const QString& id) { return m_hall.users.value(id).level; };
    // A broadcast or contest room is served by its own object whatever its type says, so these two
    // are tried before the types; a room that fits nothing gets the bare entry notice at the end.
    // m_prize->entered() both tests and sends, so its place in the chain decides whether it runs.
    if (TKQLocalBroadcast* bc = broadcastOfRoom(r.num)) {
        bc->entered(s.userId);
    } else if (TKQLocalContest* game = contestOfRoom(r.num)) {
        game->entered(s.userId);
    } else if (r.type == KQRoomType::Game && r.chess == KQChessType::Go && !r.isPlayer(s.userId)) {
        // An onlooker of a Go game gets one of three messages: 905 with the stones and both clocks
        // while it runs, 908 with result and stones once it is over, 906 with only the people
        // before it starts. Index 0 of the clock values is Black's and index 1 White's, as
        // keepClock() files them.
        if (r.status == KQRoomStatus::Playing) {
            send(s, T_REPLY, 905,
                 Q(r.arrangementOrDefault(), stoneList(r), textList(r.users), S(r.owner), S(r.challenger),
                   S(nickOf(r.black)), I(levelOf(r.black)), S(nickOf(r.white)), I(levelOf(r.white)),
                   B(r.black == r.owner), I(r.mainLeftNow(0)), I(r.mainLeftNow(1)), I(r.periodsLeft[0]),
                   I(r.periodsLeft[1])));
        } else if (r.status == KQRoomStatus::Over) {
            send(s, T_REPLY, 908,
                 Q(r.arrangementOrDefault(), S(nickOf(r.black)), I(levelOf(r.black)), S(nickOf(r.white)),
                   I(levelOf(r.white)), S(r.winner), S(r.score), stoneList(r), textList(r.users), S(r.owner)));
        } else {
            send(s, T_REPLY, 906, Q(I(r.num), textList(r.users), S(r.owner)));
        }
    } else if (r.type == KQRoomType::Game && (r.chess == KQChessType::ChineseChess || r.chess == KQChessType::Chess) &&
               !r.isPlayer(s.userId)) {
        sendBoardEntry(s, r);
    } else if (m_prize && m_prize->entered(r.num, s.userId)) {
        // The prize room's state went to him.
    } else if (m_webBroadcasts.contains(r.num)) {
        const TWebBroadcast& w = m_webBroadcasts[r.num];
        send(s, T_REPLY, 1181, Q(I(r.num), I(w.chess), S(w.url), S(r.msg)));
    } else if (r.type == KQRoomType::VirtualGame && m_relays.contains(r.num)) {
        sendRelayEntry(s, r);
    } else if (r.type == KQRoomType::Lesson && r.chess != KQChessType::Go && s.userId != r.owner) {
        sendChessLessonEntry(s, r);
    } else if (r.type == KQRoomType::Lesson && s.userId != r.owner) {
        // The room holds no lesson board, so the state sent is an empty one of 19 lines. The owner
        // is told with 1016 who came in.
        auto state = Q(I(r.num), B(r.sound), S(r.owner), S(nickOf(r.owner)), I(kBoardSize), S(r.owner), I(0), B(true),
                       B(true), I(0), S(QString()), I(0), textList(r.users), Q(), Q());
        state->append(Q());
        state->append(Q());
        state->append(Q());
        send(s, T_REPLY, 1025, std::move(state));
        sendTo(r.owner, T_REPLY, 1016, Q(I(r.num), S(s.userId), I(0)).get());
    } else {
        send(s, T_REPLY, 907, copy(entered.get()));
    }
    sendToRoom(r, T_REPLY, 907, entered.get(), {s.userId});
    sendRoomUpdate(r);
    m_money->entered(r.num, s.userId);
}

void TKQLocalServer::onExitRoom(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = TKQTrsBodyReader(m.MSG_Body.get()).get<qint32>(0);
    if (rmid && m_hall.rooms.contains(*rmid) && m_hall.rooms[*rmid].users.contains(s.userId))
        leaveRoom(s.userId, *rmid);
}

// The room must exist, since operator[] would create an empty one for an unknown number. The user
// is removed before 990 is sent, so only those who stay get it, and his own activity is refreshed
// here, as he is no longer in the list that sendRoomUpdate() goes through.
void TKQLocalServer::leaveRoom(const QString& userId, qint32 roomId)
{
    TKQLocalRoom& r = m_hall.rooms[roomId];
    r.users.removeAll(userId);
    if (r.isPlayer(userId))
        m_reGames.forget(roomId);
    refreshActivity(userId);
    const TKQSERObjectPtr left = Q(I(roomId), S(userId));
    sendToRoom(r, T_REQUEST, 990, left.get());
    if (TKQLocalBroadcast* bc = broadcastOfRoom(roomId))
        bc->left(userId);
    if (TKQLocalContest* game = contestOfRoom(roomId))
        game->left(userId);
    // Only rooms made by openRoom() vanish when empty; the ones of the sample hall stay. `r`
    // refers to nothing after removeRoom(), hence the return.
    if (r.fromSession && r.users.isEmpty()) {
        removeRoom(roomId);
        return;
    }
    sendRoomUpdate(r);
}

// Removes the room and what is kept under its number, so that a later room with that number could
// not take it over. The contest game and the money are told while the room is still in the hall;
// the clients hear of it last, with 991.
void TKQLocalServer::removeRoom(qint32 rmid)
{
    if (TKQLocalContest* game = contestOfRoom(rmid))
        game->roomGone();
    m_money->roomGone(rmid);
    m_webBroadcasts.remove(rmid);
    // A relayed game's broadcasts go with its room.
    if (m_relays.remove(rmid) > 0)
        for (auto it = m_relayBroadcasts.begin(); it != m_relayBroadcasts.end();) {
            if (it->second->relatedRoom() != rmid) {
                ++it;
                continue;
            }
            // The number is saved because erasing the entry ends the iterator's use. The nested
            // removeRoom() then looks for the same entry and finds none, so the iterator taken
            // from erase() stays valid. Closing relayed room 12 with broadcasts in 13 and 15 thus
            // closes those two as well.
            const qint32 bocRoom = it->first;
            it = m_relayBroadcasts.erase(it);
            removeRoom(bocRoom);
        }
    m_relayBroadcasts.erase(rmid);
    m_hall.rooms.remove(rmid);
    erase_if(m_keptOut, [rmid](const QPair<qint32, QString>& k) { return k.first == rmid; });
    erase_if(m_forbidden, [rmid](const QPair<qint32, QString>& k) { return k.first == rmid; });
    erase_if(m_udpVoice, [rmid](const QPair<QString, qint32>& k) { return k.second == rmid; });
    m_chessLessonOps.erase(rmid);
    m_reGames.forget(rmid);
    const TKQSERObjectPtr body = I(rmid);
    sendToAll(T_REQUEST, 991, body.get());
}

// Adds the room with its owner inside and marks it for removal when empty. Nothing is announced
// yet: the caller fills in the game, the password or the challenger and then calls
// sendRoomUpdate(), so that clients get the finished room.
TKQLocalRoom& TKQLocalServer::openRoom(qint32 type, const QString& msg, const QString& owner)
{
    TKQLocalRoom& r = m_hall.addRoom(type, msg);
    r.owner = owner;
    r.users << owner;
    r.fromSession = true;
    return r;
}

// Needs at least two users: the first becomes owner and the second challenger, which makes them
// the players; further ones enter as onlookers. gameId is empty for the contest made from the
// options.
TKQLocalRoom& TKQLocalServer::openContestRoom(qint32 chess, const QStringList& users, const QString& gameId)
{
    TKQLocalRoom& r = openRoom(KQRoomType::Contest, QStringLiteral("contest"), users[0]);
    r.chess = chess;
    r.challenger = users[1];
    r.contestGame = gameId;
    for (const QString& id : users.mid(1))
        r.users << id;
    r.status = KQRoomStatus::Playing;
    openBets(r);
    // The hall lists the room as a contest game in play from its start; it goes from the
    // list when its last user leaves.
    sendRoomUpdate(r);
    return r;
}

// The password counts only when the locked flag is set, so one sent with an unlocked room is
// ignored. The owner gets the number under replyOp before the hall hears of the room, and so knows
// it as his own when the update arrives.
TKQLocalRoom& TKQLocalServer::openOwnGameRoom(TSession& s, const TKQGONETSERMessage& m, qint32 chess, qint32 replyOp)
{
    // [S description, B locked, S password]: the owner waiting in it.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    TKQLocalRoom& r = openRoom(KQRoomType::Game, b.get<QString>(0).value_or(QString()), s.userId);
    r.chess = chess;
    if (b.get<bool>(1).value_or(false))
        r.pwd = b.get<QString>(2).value_or(QString());
    send(s, T_REPLY, replyOp, I(r.num));
    sendRoomUpdate(r);
    return r;
}

void TKQLocalServer::onCreateRoom(TSession& s, const TKQGONETSERMessage& m)
{
    openOwnGameRoom(s, m, KQChessType::Go, 913);
}

void TKQLocalServer::onChallenger(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto rmid = b.get<qint32>(0);
    const auto user = b.get<QString>(1);
    if (!rmid || !user)
        return;
    // 2 refuses and 1 confirms. Only the owner may name a challenger, who has to be in the room
    // and cannot be the owner himself. A room that does not exist is refused too.
    qint32 isok = 2;
    if (m_hall.rooms.contains(*rmid)) {
        TKQLocalRoom& r = m_hall.rooms[*rmid];
        if (r.owner == s.userId && r.users.contains(*user) && *user != s.userId) {
            r.challenger = *user;
            isok = 1;
            sendRoomUpdate(r);
        }
    }
    send(s, T_REPLY, 920, Q(I(*rmid), I(isok)));
}

// Game requests and the game.

void TKQLocalServer::onGameRequest(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameRequest(s, m, T_REQUEST, 4, 3);
}

void TKQLocalServer::onGameAnswer(TSession& s, const TKQGONETSERMessage& m)
{
    relayGameAnswer(s, m, 3);
}

void TKQLocalServer::onGameType(TSession& s, const TKQGONETSERMessage& m)
{
    openRequestedRoom(s, m, KQChessType::Go, T_BROADCAST, 107);
}

// First of three steps that open a game by request. User A asks B: m_requests[A] = B. B answers 0:
// m_accepted[A] = B. A then names the game type and B in openRequestedRoom(), and the room opens.
// A new request by A replaces his earlier one.
void TKQLocalServer::relayGameRequest(TSession& s, const TKQGONETSERMessage& m, qint32 askType, qint32 askOp,
                                      qint32 answerOp)
{
    const auto target = TKQTrsBodyReader(m.MSG_Body.get()).value<QString>();
    if (!target || *target == s.userId)
        return;
    if (!sessionOf(*target)) {
        // A sample user does not answer.
        send(s, T_REPLY, answerOp, Q(I(2), S(*target), B(false)));
        return;
    }
    m_requests.insert(s.userId, *target);
    sendTo(*target, askType, askOp, S(s.userId).get());
}

// An answer counts only when the named requester is waiting for this sender. Any result but 0 ends
// the request; after 0 it stays in m_requests until the room is opened. The requester is told in
// both cases.
void TKQLocalServer::relayGameAnswer(TSession& s, const TKQGONETSERMessage& m, qint32 answerOp)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto resint = b.get<qint32>(0);
    const auto requester = b.get<QString>(1);
    if (!resint || !requester || m_requests.value(*requester) != s.userId) {
        log(QStringLiteral("ignored: an answer to no request"));
        return;
    }
    if (*resint != 0)
        m_requests.remove(*requester);
    else
        m_accepted.insert(*requester, s.userId);
    sendTo(*requester, T_REPLY, answerOp, Q(I(*resint), S(s.userId), B(false)).get());
}

// Works only for a requester whose request the named user has accepted, and uses that acceptance
// up, so a repeated message opens no second room. The requester becomes the owner and the other
// the challenger; both get the room number before the hall update goes out.
void TKQLocalServer::openRequestedRoom(TSession& s, const TKQGONETSERMessage& m, qint32 chess, qint32 openedType,
                                       qint32 openedOp)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto gametype = b.get<qint32>(0);
    const auto other = b.get<QString>(1);
    if (!gametype || !other || m_accepted.value(s.userId) != *other) {
        log(QStringLiteral("ignored: a game type for no accepted request"));
        return;
    }
    m_accepted.remove(s.userId);
    m_requests.remove(s.userId);
    TKQLocalRoom& r = openRoom(KQRoomType::Game, QStringLiteral("%1 - %2").arg(s.userId, *other), s.userId);
    r.chess = chess;
    r.challenger = *other;
    r.users << *other;
    const TKQSERObjectPtr opened = Q(I(r.num), I(*gametype), S(s.userId), S(*other));
    sendTo(s.userId, openedType, openedOp, opened.get());
    sendTo(*other, openedType, openedOp, opened.get());
    sendRoomUpdate(r);
}

void TKQLocalServer::onArrangement(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    // 601: the proposal [I rmid, ...]; 602: the answer [I rst, I rmid] or [I rst, arrangement].
    std::optional<qint32> rmid = op == 601 ? b.get<qint32>(0) : b.get<qint32>(1);
    // An answer that changes the proposal has a whole arrangement in second place instead of the
    // room number, and the number is then the arrangement's own first element.
    if (!rmid && op == 602)
        rmid = b.sub(1).get<qint32>(0);
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].isPlayer(s.userId)) {
        log(QStringLiteral("ignored: a rule message for a room the sender does not play in"));
        return;
    }
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    // The room keeps the latest rules for onlookers: those proposed, or those sent back with a
    // result of 2. Any other answer leaves the stored proposal as it is.
    if (op == 601)
        r.arrangement = copy(m.MSG_Body.get());
    else if (b.get<qint32>(0) == 2)
        r.arrangement = copy(b.at(1));
    // The operations cross over: a proposal 601 reaches the other player as 602, and an answer 602
    // reaches the proposer as 601.
    sendTo(r.rival(s.userId), m.get_Type(), op == 601 ? 602 : 601, m.MSG_Body.get());
}

void TKQLocalServer::onGameStart(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto rmid = b.get<qint32>(0);
    const auto black = b.get<QString>(1);
    if (!rmid || !black || !m_hall.rooms.contains(*rmid))
        return;
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (!r.isPlayer(s.userId) || !r.isPlayer(*black) || r.challenger.isEmpty()) {
        log(QStringLiteral("ignored: a game start by or for someone who does not play in room %1").arg(r.num));
        return;
    }
    m_reGames.forget(r.num);
    // Both colours come from the one name sent: the named player is Black and his rival White. The
    // colours and the reset of the room come before the bets, the messages and the update, which
    // are all given the room.
    r.black = *black;
    r.white = r.rival(*black);
    r.newGame();
    r.startClocks();
    openBets(r);
    sendTo(r.rival(s.userId), T_REQUEST, 606, m.MSG_Body.get());
    sendToRoom(r, T_BROADCAST, 607, Q(S(r.black), S(r.white), r.arrangementOrDefault()).get(), {r.owner, r.challenger});
    sendRoomUpdate(r);
}

// Relays a game message to the rival, then tells the onlookers and updates the room. The two
// clients run the game themselves; the room only remembers stones, clocks and result for those who
// come in later and for the record. A room without a challenger is refused, since there is no
// rival to relay to.
void TKQLocalServer::onPlay(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].isPlayer(s.userId) ||
        m_hall.rooms[*rmid].challenger.isEmpty()) {
        log(QStringLiteral("ignored: a game message for a room the sender does not play in"));
        return;
    }
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const TKQGONETSERObject* body = m.MSG_Body.get();
    TKQSERObjectPtr own;
    if (op == 701 || op == 704) {
        // The move and the pass go out under the mover's own id.
        own = withElement(body, 1, S(s.userId));
        body = own.get();
    }
    sendTo(r.rival(s.userId), m.get_Type(), op, body);

    // What the onlookers see, and what the room remembers.
    const QStringList players = {r.owner, r.challenger};
    // The onlookers' numbers are mostly the players' plus 20, as 701 and 721, but 805 goes out as
    // 826 and 806 is not passed on, so each case names its own. The players are left out: one sent
    // the message and the other already has it.
    auto watchers = [&](qint32 relayOp, TKQSERObjectPtr relay) {
        sendToRoom(r, T_BROADCAST, relayOp, relay.get(), players);
    };
    auto who = [&] { return Q(I(r.num), S(s.userId)); };
    auto whoAnd = [&](int i) { return Q(I(r.num), S(s.userId), copy(b.at(i))); };
    switch (op) {
    case 701: {
        // The fifth element holds the stone as [colour, x, y]. It has to be in the list before
        // keepClock() is called, which is given the mover's colour from there.
        const TKQTrsBodyReader pt = b.sub(4);
        r.stones.push_back(
            {pt.get<qint32>(0).value_or(0), pt.get<qint32>(1).value_or(0), pt.get<qint32>(2).value_or(0)});
        keepClock(r, r.stones.back()[0], b);
        r.clockRuns();
        watchers(721, copy(body));
        break;
    }
    case 704: {
        // A pass names no colour, so it is the opposite of the last entry's, or Black's when
        // nothing has been played. Passes are entries too: after Black's pass a second one counts
        // as White's.
        const qint32 colour = r.stones.empty() || r.stones.back()[0] == kWhite ? kBlack : kWhite;
        r.stones.push_back({colour, kPassX, kPassX});
        keepClock(r, colour, b);
        r.clockRuns();
        watchers(724, Q(I(r.num), copy(b.at(2)), copy(b.at(3)), S(s.userId)));
        break;
    }
    case 702:
        // The clock waits while the rival decides on the take-back; 703 sets it going again
        // whether he agrees or not. Operations 708 and 709 do the same for a draw.
        r.clockWaitsForAnswer();
        watchers(722, who());
        break;
    case 703:
        // An agreed take-back undoes the last two moves on both boards.
        for (int undone = 0; undone < 2 && b.get<bool>(1).value_or(false) && !r.stones.empty(); ++undone)
            r.stones.pop_back();
        r.clockRuns();
        watchers(723, whoAnd(1));
        break;
    case 708:
        r.clockWaitsForAnswer();
        watchers(728, who());
        break;
    case 709:
        r.clockRuns();
        watchers(729, whoAnd(1));
        if (b.get<bool>(1).value_or(false))
            endGame(r, QString(), QStringLiteral("draw"));
        break;
    case 706:
        watchers(726, who());
        endGame(r, r.rival(s.userId), QStringLiteral("resignation"));
        break;
    case 712:
        watchers(732, who());
        endGame(r, r.rival(s.userId), QStringLiteral("time"));
        break;
    case 801:
        watchers(821, who());
        break;
    case 802:
        watchers(822, whoAnd(1));
        break;
    case 803:
        watchers(823, copy(body));
        break;
    case 808:
        watchers(828, copy(body));
        break;
    case 804:
        watchers(824, who());
        break;
    case 805:
        // The result is only noted here; the game still counts as running until 806 ends it with
        // this winner and score.
        r.winner = b.get<QString>(1).value_or(QString());
        r.score = b.get<QString>(2).value_or(QString());
        watchers(826, copy(body));
        break;
    case 806:
        endGame(r, r.winner, r.score);
        break;
    case 807:
        watchers(827, who());
        break;
    default:
        break;
    }
}

// A move or a pass carries the mover's clock as [I room, S user, I main seconds, I periods, ...]:
// a watcher who comes in later sees it.
void TKQLocalServer::keepClock(TKQLocalRoom& r, qint32 colour, const TKQTrsBodyReader& b)
{
    // A value missing from the message leaves the clock as it was.
    const size_t side = colour == kWhite ? 1 : 0;
    r.mainLeft[side] = b.get<qint32>(2).value_or(r.mainLeft[side]);
    r.periodsLeft[side] = b.get<qint32>(3).value_or(r.periodsLeft[side]);
}

// A game ends once: a time loss that arrives after a resignation finds the room already over and
// is ignored, so the bets are settled and the record is written a single time. A draw has an empty
// winner. Winner and score are set before settleBets() and addFinished(), which are handed the
// room with its result.
void TKQLocalServer::endGame(TKQLocalRoom& r, const QString& winner, const QString& score)
{
    if (r.status != KQRoomStatus::Playing)
        return;
    r.status = KQRoomStatus::Over;
    r.winner = winner;
    r.score = score;
    settleBets(r);
    m_records.addFinished(r, m_hall.users, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The owner may now open a review of the game.
    if (!r.owner.isEmpty())
        sendTo(r.owner, T_REQUEST, 1249, I(r.num).get());
    offerReGameLater(r.num, [this](TKQLocalRoom& room) { m_reGames.gameOver(room); });
    log(QStringLiteral("game over in room %1: %2 %3")
            .arg(r.num)
            .arg(winner.isEmpty() ? QStringLiteral("-") : winner, score));
    sendRoomUpdate(r);
}

// Offers the players another game a quarter of a second after the end, if both are still there.
// Only the number is kept over the delay and the room is looked up anew, since it may have been
// removed meanwhile.
void TKQLocalServer::offerReGameLater(qint32 rmid, std::function<void(TKQLocalRoom&)> offer)
{
    // Long enough for the leave that follows a resignation on closing to come in.
    constexpr int kOfferDelayMs = 250;
    // A room whose count has changed by the time the timer fires holds another game, and the old
    // offer lapses.
    const qint32 game = m_hall.rooms.value(rmid).gameCount;
    QTimer::singleShot(kOfferDelayMs, this, [this, rmid, game, offer = std::move(offer)] {
        const auto it = m_hall.rooms.find(rmid);
        if (it == m_hall.rooms.end() || it->status != KQRoomStatus::Over || it->gameCount != game ||
            it->challenger.isEmpty() || !it->users.contains(it->owner) || !it->users.contains(it->challenger)) {
            log(QStringLiteral("room %1: no other game offered, a player has left").arg(rmid));
            return;
        }
        offer(it.value());
    });
}

// Post-game reviews: each step of the user who holds the review goes to everyone else
// in the room under the next operation number.

void TKQLocalServer::onReview(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) ||
        m_hall.rooms[*rmid].status != KQRoomStatus::Over) {
        log(QStringLiteral("ignored: a review step for a room without a finished game of the sender"));
        return;
    }
    sendToRoom(m_hall.rooms[*rmid], T_REPLY, m.get_Head_Operation() + 1, m.MSG_Body.get(), {s.userId});
}

void TKQLocalServer::onReGame(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].isPlayer(s.userId) ||
        m_hall.rooms[*rmid].challenger.isEmpty()) {
        log(QStringLiteral("ignored: a re-game message for a room the sender does not play in"));
        return;
    }
    TKQLocalRoom& r = m_hall.rooms[*rmid];
    // The room is announced again only when handle() returns true. If the new game is running by
    // then, bets are opened for it, unless they are open already, so a further message of the same
    // game does not open them twice.
    if (m_reGames.handle(r, s.userId, m)) {
        if (r.status == KQRoomStatus::Playing && m_money->betState(r.num) != TKQLocalMoney::BetsOpen)
            openBets(r);
        sendRoomUpdate(r);
    }
}

// Records.

void TKQLocalServer::onRecordList(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 key = b.get<qint32>(0).value_or(TKQLocalRecords::KeyAll);
    const QString text = b.get<QString>(1).value_or(QString());
    const qint32 rmid = b.get<qint32>(2).value_or(0);
    auto list = Q();
    for (const TKQLocalRecord* r : m_records.page(key, text, b.get<qint32>(3).value_or(0)))
        list->append(TKQLocalRecords::wire(*r));
    const QString usid = key == TKQLocalRecords::KeyUserId ? text : QString();
    send(s, T_REPLY, 131, Q(S(usid), I(rmid), std::move(list)));
}

void TKQLocalServer::onRecordInfo(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 rmid = b.get<qint32>(0).value_or(0);
    // An unknown id gets no answer, only a log line. The two operations differ in nothing but the
    // number of the answer: 1030 gets 1031 and 1406 gets 1407.
    const TKQLocalRecord* r = m_records.find(b.get<QString>(1).value_or(QString()));
    if (!r) {
        log(QStringLiteral("ignored: a record that is not stored"));
        return;
    }
    send(s, T_REPLY, m.get_Head_Operation() == 1406 ? 1407 : 1031, Q(I(rmid), S(r->sgf)));
}

// Lessons.

void TKQLocalServer::onLessonCreate(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    TKQLocalRoom& r = openRoom(KQRoomType::Lesson, b.get<QString>(0).value_or(QString()), s.userId);
    r.sound = b.get<bool>(1).value_or(false);
    if (b.get<bool>(2).value_or(false))
        r.pwd = b.get<QString>(3).value_or(QString());
    send(s, T_REPLY, 1024, Q(I(r.num), B(r.sound)));
    sendRoomUpdate(r);
}

// Passes a board command of the teacher, who is the lesson room's owner, to the pupils under its
// own number. Only 1012 is rebuilt on the way: of its elements the pupils get the room and the
// fourth, the record.
void TKQLocalServer::onLessonBoard(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || m_hall.rooms[*rmid].owner != s.userId ||
        m_hall.rooms[*rmid].type != KQRoomType::Lesson) {
        log(QStringLiteral("ignored: a lesson command from someone who does not teach in that room"));
        return;
    }
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    // A loaded record reaches the pupils as [I rmid, S record].
    const TKQSERObjectPtr body = op == 1012 ? Q(I(*rmid), copy(b.at(3))) : copy(m.MSG_Body.get());
    sendToRoom(m_hall.rooms[*rmid], T_REQUEST, op, body.get(), {s.userId});
}

// 500, 503 and 505 are for the teacher alone, while 507 may come from anyone in the room and goes
// out with the sender's own id put in. They are passed on as 502, 504, 506 and 508 to everyone in
// the room, the sender included.
void TKQLocalServer::onLessonControl(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto rmid = b.get<qint32>(0);
    const qint32 op = m.get_Head_Operation();
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) || b.count() < 2)
        return;
    const TKQLocalRoom& r = m_hall.rooms[*rmid];
    if (op != 507 && r.owner != s.userId) {
        log(QStringLiteral("ignored: a teacher's command from a pupil"));
        return;
    }
    TKQSERObjectPtr body;
    if (op == 500)
        body = Q(I(r.num), copy(b.at(1)), I(1));
    else if (op == 507)
        body = Q(I(r.num), S(s.userId), copy(b.at(1)));
    else
        body = copy(m.MSG_Body.get());
    sendToRoom(r, T_REPLY, op == 500 ? 502 : op + 1, body.get());
}

void TKQLocalServer::onVoice(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = TKQTrsBodyReader(m.MSG_Body.get()).get<qint32>(0);
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId))
        return;
    const TKQLocalRoom& r = m_hall.rooms[*rmid];
    // The packet is raw bytes, so it is taken from the string object directly and not read as
    // text. Any other kind of element makes the cast null and the message is dropped.
    auto* data = dynamic_cast<const TKQGONETSERStringObject*>(TKQTrsBodyReader(m.MSG_Body.get()).at(1));
    if (!data)
        return;
    const QByteArray packet = data->get_Bytes();
    for (const QString& id : r.users) {
        if (id == s.userId)
            continue;
        // Listeners who chose UDP get the bare packet there; the client plays only
        // datagrams longer than a keep-alive, so shorter packets still go over TCP.
        const auto peer = m_udpPeers.constFind(id);
        // All three must hold: he chose UDP for this room, a keep-alive told the server his
        // address, and the packet is long enough. So 100 bytes go by UDP, while 99 go by TCP even
        // to him.
        if (m_udpVoice.contains({id, r.num}) && peer != m_udpPeers.cend() && packet.size() > kKeepAliveMax)
            m_udp.writeDatagram(packet, peer->first, peer->second);
        else
            sendTo(id, T_REPLY, 62, m.MSG_Body.get());
    }
}

// The choice is kept per user and room and may come before the first keep-alive; until one has
// arrived, onVoice() still uses TCP for him.
void TKQLocalServer::onVoiceTransport(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto rmid = b.get<qint32>(0);
    const auto udp = b.get<bool>(1);
    if (!rmid || !udp)
        return;
    if (*udp)
        m_udpVoice.insert({s.userId, *rmid});
    else
        m_udpVoice.remove({s.userId, *rmid});
    log(QStringLiteral("voice of room %1 reaches %2 by %3").arg(*rmid).arg(s.userId, *udp ? "UDP" : "TCP"));
}

// Answers with one long sequence whose places are fixed: 11 values about the user, 14 for each of
// three games, then 4 more, 57 in all. Results, counts and dates are the same sample figures for
// everyone; id, nickname, group, levels and rooms come from the hall. The caller's mark goes back
// as the last value.
void TKQLocalServer::onUserCard(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const auto kind = b.get<qint32>(0);
    const auto key = b.get<QString>(1);
    const auto mark = b.get<qint32>(2);
    if (!kind || !key || !mark)
        return;
    // 1001: by id, 1004: by nickname.
    const TKQLocalUser* u = nullptr;
    for (const TKQLocalUser& each : std::as_const(m_hall.users))
        if ((*kind == 1004 ? each.nick : each.id) == *key)
            u = &each;
    if (!u) {
        log(QStringLiteral("ignored: no user %1").arg(*key));
        return;
    }
    auto places = std::make_unique<TKQGONETSERSequenceObject>();
    for (const TKQLocalRoom& r : std::as_const(m_hall.rooms))
        if (r.users.contains(u->id))
            places->append(Q(I(r.num), I(r.chess), I(r.type), I(r.isPlayer(u->id) ? 3 : 2)));
    // Games, wins, losses, draws: the card's four columns.
    const QString counts = QStringLiteral("21-12-8-1");
    auto card = Q(S(u->id), S(u->nick), I(0), I(u->group), B(true), I(1500), I(1500), I(1500), S(QStringLiteral("1")),
                  S(QStringLiteral("2026-01-01 12:00")), S(QStringLiteral("1000")));
    // The same fourteen values for Go, Chinese chess and chess: level, result count,
    // recent results, six statistics rows, five contest titles.
    for (const qint32 level : {u->level, u->chessLevel, u->chessLevel}) {
        card->append(I(level));
        card->append(I(10));
        card->append(S(QStringLiteral("1,1,2,1")));
        card->append(S(QStringLiteral("12-8")));
        for (int i = 0; i < 5; ++i)
            card->append(S(counts));
        for (int i = 0; i < 5; ++i)
            card->append(I(0));
    }
    card->append(I(100));
    card->append(S(u->connected || u->id.startsWith(QLatin1String("sample")) ? QStringLiteral("1") : QString()));
    card->append(std::move(places));
    card->append(I(*mark));
    send(s, T_REPLY, 121, std::move(card));
}

// Contest games.

void TKQLocalServer::makeContest()
{
    if (m_opt.contest.size() < 2)
        return;
    auto send = [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); };
    const qint32 chess = m_opt.contestGame == KQChessType::ChineseChess || m_opt.contestGame == KQChessType::Chess
                             ? m_opt.contestGame
                             : KQChessType::Go;
    auto open = [this, chess](const QStringList& users) { return openContestRoom(chess, users, QString()).num; };
    // The room may be gone when the result comes, and operator[] would then create an empty one,
    // hence the test.
    auto over = [this](qint32 rmid, const QString& winner, const QString& score) {
        if (m_hall.rooms.contains(rmid))
            endGame(m_hall.rooms[rmid], winner, score);
    };
    m_contest = std::make_unique<TKQLocalContest>(m_opt.contest, m_opt.contestReady, send, open, over,
                                                  [this](const QString& line) { log(line); });
    wireContestGame(*m_contest, chess);
}

void TKQLocalServer::wireContestGame(TKQLocalContest& game, qint32 chess)
{
    game.set_Game(chess);
    game.set_Players([this, chess](const QString& id) { return contestPlayer(id, chess); });
    game.set_Started([this, chess](qint32 rmid, const QString& first, const QString& second) {
        const auto r = m_hall.rooms.find(rmid);
        if (r == m_hall.rooms.end())
            return;
        // Go's first mover plays black; in both chess games he is the room's `white` (red).
        r->black = chess == KQChessType::Go ? first : second;
        r->white = chess == KQChessType::Go ? second : first;
        sendRoomUpdate(*r);
    });
}

// Go takes the user's Go level, both chess games the one chess level. An unknown id gives an empty
// nickname.
TKQLocalContest::TPlayer TKQLocalServer::contestPlayer(const QString& id, qint32 chess) const
{
    const TKQLocalUser u = m_hall.users.value(id);
    return {u.nick, chess == KQChessType::Go ? u.level : u.chessLevel};
}

qint32 TKQLocalServer::openAreaGame(qint32 chstype, const QString& contestId, const QString& gameId,
                                    const QStringList& players)
{
    const TKQLocalContest* game = openContestGame(
        chstype, contestId, gameId, players, false, {},
        [this, gameId](const QString& winner, const QString& score) { m_area->gameOver(gameId, winner, score); });
    return game->room();
}

void TKQLocalServer::onContest(TSession& s, const TKQGONETSERMessage& m)
{
    // The game of the room the operation names, while it plays there.
    const qint32 rmid = roomOf(m.MSG_Body.get()).value_or(0);
    if (TKQLocalContest* game = contestOfRoom(rmid))
        game->handle(s.userId, m);
    else
        log(QStringLiteral("ignored: contest operation %1 of %2 for no contest room")
                .arg(m.get_Head_Operation())
                .arg(s.userId));
}

// Broadcasts.

void TKQLocalServer::makeBroadcast()
{
    // Sets up the start-up broadcast when the options name a commentator and the record exists;
    // otherwise m_broadcast stays null, which broadcastOfRoom() and onBroadcast() allow for.
    if (m_opt.broadcast.isEmpty())
        return;
    const TKQLocalRecord* record = m_records.find(m_opt.broadcastRecord);
    if (!record) {
        log(QStringLiteral("no broadcast: no record %1").arg(m_opt.broadcastRecord));
        return;
    }
    const auto kind = m_opt.broadcastGame == 1   ? TKQLocalBroadcast::Kind::ChineseChess
                      : m_opt.broadcastGame == 2 ? TKQLocalBroadcast::Kind::Chess
                                                 : TKQLocalBroadcast::Kind::Go;
    for (qint32 op : TKQLocalBroadcast::requests(kind))
        m_handlers.insert(op, &TKQLocalServer::onBroadcast);
    TKQLocalBroadcast::TGame game;
    game.kind = kind;
    game.name = kind == TKQLocalBroadcast::Kind::ChineseChess ? QStringLiteral("Sample Chinese-chess game")
                : kind == TKQLocalBroadcast::Kind::Chess      ? QStringLiteral("Sample chess game")
                                                         : QStringLiteral("Broadcast of record %1").arg(record->id);
    game.blackNick = record->blackNick;
    game.whiteNick = record->whiteNick;
    game.blackLevel = m_hall.users.value(record->blackId).level;
    game.whiteLevel = m_hall.users.value(record->whiteId).level;
    game.result = TKQLocalRecords::resultWords(record->result);
    // Only a Go broadcast replays the record itself. The other two show a built-in sample game,
    // though players and result still come from the record.
    if (kind == TKQLocalBroadcast::Kind::ChineseChess)
        game.ccMoves = TKQLocalBroadcast::sampleCChsGame();
    else if (kind == TKQLocalBroadcast::Kind::Chess)
        game.icMoves = TKQLocalBroadcast::sampleIChsGame();
    else
        game.moves = TKQLocalBroadcast::movesOf(record->sgf);
    // The game played elsewhere, and the room that comments it.
    TKQLocalRoom& related = m_hall.rooms[m_hall.nextRoomNumber()];
    // lastKey() is the number just inserted, as long as nextRoomNumber() gives numbers above all
    // those in use. The second insertion below does not move this entry, so `related` can still be
    // written to after it.
    related.num = m_hall.rooms.lastKey();
    related.type = KQRoomType::VirtualGame;
    related.msg = QStringLiteral("Relayed game of record %1").arg(record->id);
    TKQLocalRoom& r = m_hall.rooms[m_hall.nextRoomNumber()];
    r.num = m_hall.rooms.lastKey();
    r.type = KQRoomType::BroadcastCommentator;
    if (kind == TKQLocalBroadcast::Kind::ChineseChess)
        related.chess = r.chess = KQChessType::ChineseChess;
    else if (kind == TKQLocalBroadcast::Kind::Chess)
        related.chess = r.chess = KQChessType::Chess;
    r.msg = QStringLiteral("Broadcast: %1 - %2, commented by %3").arg(game.blackNick, game.whiteNick, m_opt.broadcast);
    r.black = record->blackId;
    r.white = record->whiteId;
    // The callbacks capture the number and not the room, because the room may be gone when they
    // run; value() then gives an empty user list.
    const qint32 rmid = r.num;
    auto send = [this](const QString& id, qint32 op, const TKQGONETSERObject* body) { sendTo(id, T_REPLY, op, body); };
    auto users = [this, rmid] { return m_hall.rooms.value(rmid).users; };
    auto who = [this](const QString& id) {
        return qMakePair(m_hall.users.value(id).nick, m_hall.users.value(id).level);
    };
    auto phase = [this, rmid](qint32 p) { broadcastPhase(rmid, p); };
    // `game` is moved away here, so the room's text, which needs the nicknames, has to be made
    // before.
    m_broadcast = std::make_unique<TKQLocalBroadcast>(m_opt.broadcast, std::move(game), rmid, related.num,
                                                      m_opt.broadcastInterval, send, users, who, phase,
                                                      [this](const QString& line) { log(line); });
}

// The broadcast reports its phase: 2 is running, 3 over, all else waiting. Bets hang on the change
// and not on the phase, so a phase reported twice neither opens nor settles them again, and a
// broadcast that goes from waiting straight to over settles nothing.
void TKQLocalServer::broadcastPhase(qint32 rmid, qint32 p)
{
    if (!m_hall.rooms.contains(rmid))
        return;
    TKQLocalRoom& room = m_hall.rooms[rmid];
    const qint32 was = room.status;
    room.status = p == 2 ? KQRoomStatus::Playing : p == 3 ? KQRoomStatus::Over : KQRoomStatus::Waiting;
    // Bets on the live game from its start to its end, paid out by its result.
    if (room.status == KQRoomStatus::Playing && was != KQRoomStatus::Playing) {
        room.winner.clear();
        openBets(room);
    } else if (room.status == KQRoomStatus::Over && was == KQRoomStatus::Playing) {
        const TKQLocalBroadcast* bc = broadcastOfRoom(rmid);
        // The winner is read from the start of the result: words that begin with Black name
        // room.black, with White room.white, and all others leave nobody as winner.
        const QString words = bc ? bc->resultWords() : QString();
        room.winner = words.startsWith(QLatin1String("Black"))   ? room.black
                      : words.startsWith(QLatin1String("White")) ? room.white
                                                                 : QString();
        settleBets(room);
        if (bc)
            keepBroadcastRecord(*bc);
    }
    sendRoomUpdate(room);
}

// Null for a room that has no broadcast. The start-up broadcast is compared by its room number;
// those of relayed games are stored under theirs.
TKQLocalBroadcast* TKQLocalServer::broadcastOfRoom(qint32 rmid) const
{
    if (m_broadcast && m_broadcast->room() == rmid)
        return m_broadcast.get();
    const auto it = m_relayBroadcasts.find(rmid);
    return it == m_relayBroadcasts.end() ? nullptr : it->second.get();
}

QList<qint32> TKQLocalServer::relayBroadcastRooms() const
{
    QList<qint32> out;
    for (const auto& [rmid, bc] : m_relayBroadcasts)
        out << rmid;
    return out;
}

void TKQLocalServer::onBroadcast(TSession& s, const TKQGONETSERMessage& m)
{
    // Leaving names the relayed room first and the broadcast room second; every other
    // request names the broadcast room first.
    const qint32 sub = m.get_Head_Operation() % 10000;
    const TKQTrsBodyReader b(m.MSG_Body.get());
    // The operation is split in two: 21153 / 10000 is 2, Chinese chess, and the remainder 1153 is
    // one of the three requests with the broadcast room in second place.
    const qint32 rmid = sub == 1153 || sub == 1155 || sub == 1160 ? b.get<qint32>(1).value_or(-1)
                                                                  : roomOf(m.MSG_Body.get()).value_or(-1);
    // A room that is no broadcast's is the start-up broadcast's to refuse.
    TKQLocalBroadcast* bc = broadcastOfRoom(rmid);
    if (!bc)
        bc = m_broadcast.get();
    // A request has to be of the same game as the broadcast it reached: Go has no leading digit,
    // Chinese chess has 2 and chess 3. So 21153 sent to a chess broadcast is only logged.
    if (!bc || m.get_Head_Operation() / 10000 != (bc->kind() == TKQLocalBroadcast::Kind::ChineseChess ? 2
                                                  : bc->kind() == TKQLocalBroadcast::Kind::Chess      ? 3
                                                                                                      : 0)) {
        log(QStringLiteral("ignored: broadcast operation %1 of %2 for no broadcast room of its game")
                .arg(m.get_Head_Operation())
                .arg(s.userId));
        return;
    }
    // When handle() returns true the user is taken out of the room as by an ordinary exit, so the
    // others there and the hall are told.
    if (bc->handle(s.userId, m))
        leaveRoom(s.userId, bc->room());
}

// Mail.

void TKQLocalServer::onMail(TSession& s, const TKQGONETSERMessage& m)
{
    // The sender is taken from the session and not from the message; it is never empty here, as
    // handle() lets only the login through without one. The group, league, area and custom
    // handlers below do the same.
    m_mail->handle(s.userId, m);
}

// The user group.

void TKQLocalServer::onGroup(TSession& s, const TKQGONETSERMessage& m)
{
    m_group->handle(s.userId, m);
}

// The leagues of the contest managers.

void TKQLocalServer::onLeague(TSession& s, const TKQGONETSERMessage& m)
{
    m_league->handle(s.userId, m);
}

// The contest area.

void TKQLocalServer::onArea(TSession& s, const TKQGONETSERMessage& m)
{
    m_area->handle(s.userId, m);
}

// The custom contests.

void TKQLocalServer::onCustom(TSession& s, const TKQGONETSERMessage& m)
{
    // Answers go out through the callbacks given to m_custom in the constructor, so one request
    // can reach other users as well as the sender.
    m_custom->handle(s.userId, m);
}
