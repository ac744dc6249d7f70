// A big hall filling up: the server's messages taken by the receive queue at once, and
// in turns of the event loop with later reads arriving while earlier ones wait, leave
// the hall alike once the login is over: every view's rows in their order, the records
// behind them, the counts in the captions and on the buttons. Users who join, change
// and leave while the lists fill end where the messages' order puts them. In turns the
// room list is read in parts and the users' last sort is worked out over turns while
// the queue waits, as in the main window. Held while the bytes come, as while the main
// window makes its hall, the long lists are read ahead beside it and handed at once.
#include "CKQLobbyTestKit.h"
#include "kqserver/CKQLocalHall.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQNetMsgQueue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The login's last message, after which the main window sorts the user list.
constexpr qint32 kLoginOver = 115;

// The main window's receiving side as far as the hall's lists go.
class THallWindow : public TKQGnrlHallReceiver, public TKQNetMsgQueueOwner
{
public:
    explicit THallWindow(TFrameHall& hall) : m_hall(hall), m_root(TKQTrsReceivers().set(this)) {}
    // The queue whose turns are limited: the login's end sorts the users over turns while
    // it waits, as the main window does.
    TKQNetMsgQueue* inTurns = nullptr;
    bool sorting = false;

    void dRec_Grl_RoomList(const TKQGoRoomListManager& rooms) override { m_hall.roomAll_Add(rooms); }
    void dRec_Grl_UserList(qint32 type, TKQGoUserListManager& users) override { m_hall.user_Add(type, users); }
    void dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& user) override { m_hall.user_Add(1, &user, true); }
    void dRec_Grl_UserLgOut(const QString& id) override { m_hall.user_Delete(1, id); }
    void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& room) override { m_hall.roomAll_Add(&room, true); }
    void dRec_Grl_RoomDestroy(qint32 num) override { m_hall.roomAll_Delete(num); }
    void dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override
    {
        m_hall.user_AddOnline(users);
    }
    void opt_netcommand(const TKQGONETSERMessage& m) override
    {
        if (m.get_Head_Operation() == kLoginOver && inTurns) {
            inTurns->setHeld(true);
            sorting = true;
            m_hall.doUsListSort_InTurns([this] {
                sorting = false;
                inTurns->setHeld(false);
            });
        } else if (m.get_Head_Operation() == kLoginOver) {
            m_hall.doUsListSort_IniLog();
        } else
            m_root.do_ReceiveTrs(m);
    }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        m_root.do_ReceiveTrsRun(run);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override {}
    void net_FramePassedOver(qint32, qint32) override {}

private:
    TFrameHall& m_hall;
    TKQGONETTransActionRoot m_root;
};

TKQLocalUser user(int i, qint32 level = -1, qint32 act = -1)
{
    TKQLocalUser u;
    u.id = QStringLiteral("u%1").arg(i, 4, 10, QLatin1Char('0'));
    u.nick = QStringLiteral("Player %1").arg(i);
    u.level = level >= 0 ? level : (i * 7919) % 30; // professionals among them
    u.chessLevel = i % 20;
    u.act = act >= 0 ? act : 1 + i % 3;
    if (i % 97 == 5)
        u.typeFlags = QStringLiteral("000010"); // a manager
    return u;
}

// The own user as the host knows him (TKQLobbyHost).
TKQLocalUser me()
{
    TKQLocalUser u;
    u.id = QStringLiteral("me");
    u.nick = QStringLiteral("Me");
    return u;
}
// The own user's entry when the list renames him.
QList<TKQLocalUser> renamed(QList<TKQLocalUser> users)
{
    users[0].nick = QStringLiteral("Myself");
    return users;
}

TKQLocalRoom room(qint32 num, qint32 type = KQRoomType::Game, qint32 chess = -1)
{
    TKQLocalRoom r;
    r.num = num;
    r.type = type;
    r.chess = chess >= 0 ? chess : num % 3;
    r.msg = QStringLiteral("room %1").arg(num);
    r.owner = QStringLiteral("u%1").arg(num % 50, 4, 10, QLatin1Char('0'));
    r.status = num % 2 ? KQRoomStatus::Playing : KQRoomStatus::Waiting;
    return r;
}

// The messages of the stream, each as its frame.
using KQWire::frame;
QByteArray userList(qint32 op, const QList<TKQLocalUser>& users)
{
    auto list = std::make_unique<TKQGONETSERSequenceObject>();
    for (const TKQLocalUser& u : users)
        list->append(u.wire());
    return frame(MSGTYPE_BROADCAST, op, std::move(list));
}
QByteArray comes(const TKQLocalUser& u)
{
    return frame(MSGTYPE_BROADCAST, 105, u.wire());
}
QByteArray comesAll(int from, int to)
{
    QByteArray out;
    for (int i = from; i < to; ++i)
        out += comes(user(i));
    return out;
}
QByteArray leaves(int i)
{
    return frame(MSGTYPE_BROADCAST, 106, KQWire::S(user(i).id));
}
QByteArray roomList(const QList<TKQLocalRoom>& rooms)
{
    auto list = std::make_unique<TKQGONETSERSequenceObject>();
    for (const TKQLocalRoom& r : rooms)
        list->append(r.wire({}));
    return frame(MSGTYPE_BROADCAST, 102, std::move(list));
}
QByteArray roomChanges(const TKQLocalRoom& r)
{
    return frame(MSGTYPE_BROADCAST, 108, r.wire({}));
}
QByteArray roomGoes(qint32 num)
{
    return frame(MSGTYPE_REQUEST, 991, KQWire::I(num));
}
QByteArray loginOver()
{
    return frame(MSGTYPE_REPLY, kLoginOver, KQWire::N());
}
QList<TKQLocalUser> listed(int from, int to)
{
    QList<TKQLocalUser> out{me()};
    for (int i = from; i < to; ++i)
        out << user(i);
    return out;
}
QList<TKQLocalRoom> rooms(int count)
{
    QList<TKQLocalRoom> out;
    for (int n = 1; n <= count; ++n)
        out << room(n, n % 11 == 0 ? KQRoomType::Lesson : (n % 13 == 0 ? KQRoomType::Broadcast : KQRoomType::Game));
    return out;
}

// What the hall shows: the rows of every view with their records, the captions with
// the counts, the buttons' counts and the information line.
QStringList shown(const TFrameHall& hall)
{
    QStringList lines;
    for (auto kind : {TKQHallUserModel::All, TKQHallUserModel::Friends, TKQHallUserModel::Blocked}) {
        const TKQHallUserModel* m = hall.userModel(kind);
        QStringList rows{m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString()};
        for (int i = 0; i < m->rowCount(); ++i) {
            const TKQGoUserInfo* r = m->userAt(i);
            rows << QStringLiteral("%1/%2/%3/%4").arg(r->user_id, r->user_nickname).arg(r->user_level).arg(r->user_act);
            if (m->rowOf(r->user_id) != i)
                rows << QStringLiteral("(map: %1)").arg(m->rowOf(r->user_id));
        }
        lines << rows.join(u' ');
    }
    for (auto kind : {TKQHallRoomModel::All, TKQHallRoomModel::Go, TKQHallRoomModel::CChs, TKQHallRoomModel::IChs}) {
        const TKQHallRoomModel* m = hall.roomModel(kind);
        QStringList rows;
        for (int i = 0; i < m->rowCount(); ++i)
            rows << QStringLiteral("%1/%2/%3")
                        .arg(m->roomAt(i)->room_num)
                        .arg(m->roomAt(i)->room_status)
                        .arg(m->roomAt(i)->room_msg);
        lines << rows.join(u' ');
    }
    for (const QToolButton* b : hall.findChildren<QToolButton*>())
        if (b->objectName().startsWith(QLatin1String("SBtn_HallRm_")))
            lines << b->objectName() + QLatin1Char('=') + b->text();
    for (const QLabel* l : hall.findChildren<QLabel*>())
        if (l->text().contains(QLatin1String(": ")))
            lines << l->text();
    return lines;
}

// The stream cut into reads of this many bytes.
QList<QByteArray> reads(const QByteArray& stream, qsizetype size)
{
    QList<QByteArray> out;
    for (qsizetype at = 0; at < stream.size(); at += size)
        out << stream.mid(at, size);
    return out;
}

} // namespace

TEST(HallFilledInTurns, EndsAsTheHallFilledAtOnce)
{
    struct TFillCase
    {
        const char* name;
        QByteArray stream;
        qsizetype readBytes;
        int minSteps = 3; // of a turn's work
    };
    const TFillCase cases[] = {
        {"a flood after the list, and users coming and going after the login",
         userList(101, listed(0, 40)) + comesAll(40, 400) + roomList(rooms(40)) + loginOver() + comesAll(400, 403) +
             leaves(401) + comes(user(7, 29, 3)),
         4096},
        {"a user who came in leaves while the list fills, another comes back changed",
         userList(101, listed(0, 30)) + comesAll(30, 200) + leaves(150) + leaves(10) + comesAll(200, 300) +
             comes(user(10, 25, 2)) + leaves(250) + comesAll(300, 320) + loginOver(),
         1500},
        {"friends and blocked users come and go with the flood",
         userList(101, listed(0, 20)) + userList(103, {user(25), user(500)}) + userList(104, {user(26)}) +
             comesAll(20, 120) + leaves(25) + comes(user(500, 12, 3)) + comesAll(120, 200) + loginOver() + leaves(26),
         2048},
        {"rooms made, changed and closed between floods of users",
         userList(101, listed(0, 10)) + roomList(rooms(30)) + comesAll(10, 150) +
             roomChanges(room(7, KQRoomType::Game)) + roomGoes(11) + roomChanges(room(44, KQRoomType::Lesson, 1)) +
             comesAll(150, 260) + roomGoes(3) + loginOver() + roomChanges(room(45)),
         3000},
        {"users before the list and a second list replacing the first",
         comesAll(0, 50) + userList(101, listed(20, 90)) + comesAll(90, 200) + userList(101, listed(100, 180)) +
             comesAll(180, 260) + loginOver(),
         1000},
        {"a list longer than one part, users joining and leaving behind it",
         userList(101, listed(0, 9000)) + comesAll(9000, 9100) + leaves(5) + leaves(9050) + comes(user(5, 3, 1)) +
             loginOver() + leaves(17),
         65536},
        {"a list of several parts read side by side holding ids twice, the first of each kept",
         userList(101, listed(0, 20000) << user(3, 20, 2) << user(12000, 1, 3) << user(19999, 5, 1)) + loginOver(),
         1 << 20},
        {"a long list whose own user's entry renames him, users joining behind it",
         userList(101, renamed(listed(0, 12000))) + comesAll(12000, 12050) + leaves(3) + loginOver(), 1 << 20},
        {"a room list longer than one part, rooms changed and closed behind it",
         userList(101, listed(0, 50)) + roomList(rooms(5000)) + roomChanges(room(7, KQRoomType::Lesson, 2)) +
             roomGoes(4000) + comesAll(50, 80) + loginOver() + roomGoes(11) + roomChanges(room(5001)),
         65536},
        {"a list longer than a step of the sort, users coming and going after the login's end",
         userList(101, listed(0, int(TKQHallUserModel::kSortStepRows) + 500)) + loginOver() + leaves(5) +
             comes(user(40000)) + comes(user(7, 28, 2)),
         1 << 20},
        {"every frame in a read of its own bytes",
         userList(101, listed(0, 5)) + comesAll(5, 60) + leaves(30) + loginOver(), 7, 1},
    };
    for (const TFillCase& c : cases) {
        TKQLobbyServices services;
        TKQLobbyHost onceHost, turnsHost, aheadHost;
        TFrameHall onceHall(onceHost), turnsHall(turnsHost), aheadHall(aheadHost);
        THallWindow onceWindow(onceHall), turnsWindow(turnsHall), aheadWindow(aheadHall);
        TKQNetMsgQueue once(onceWindow), inTurns(turnsWindow), ahead(aheadWindow);
        for (TKQNetMsgQueue* q : {&inTurns, &ahead})
            q->setTurnLimit(0, c.minSteps);
        turnsWindow.inTurns = &inTurns;
        aheadWindow.inTurns = &ahead;
        ahead.setReadAhead(&TKQGONETTransActionRoot::listReadAhead);
        ahead.setHeld(true);
        // how often work was left for a later turn
        int waited = 0;
        for (const QByteArray& r : reads(c.stream, c.readBytes)) {
            once.trs_NetReceive(r);
            inTurns.trs_NetReceive(r);
            ahead.trs_NetReceive(QByteArray(r));
            waited += inTurns.hasPending() ? 1 : 0;
            QCoreApplication::processEvents(); // one turn before the next read
        }
        ahead.setHeld(false);
        const auto busy = [](const TKQNetMsgQueue& q, const THallWindow& w) { return q.hasPending() || w.sorting; };
        for (int turns = 0; (busy(inTurns, turnsWindow) || busy(ahead, aheadWindow)) && turns < 100000; ++turns) {
            ++waited;
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents(); // the counts told once a turn
        EXPECT_FALSE(busy(inTurns, turnsWindow)) << c.name;
        EXPECT_FALSE(busy(ahead, aheadWindow)) << c.name << " (read ahead)";
        EXPECT_GT(waited, 1) << c.name << ": the stream went in at once";
        EXPECT_EQ(shown(turnsHall), shown(onceHall)) << c.name;
        EXPECT_EQ(shown(aheadHall), shown(onceHall)) << c.name << " (read ahead)";
        EXPECT_EQ(turnsHost.own.user_level, onceHost.own.user_level) << c.name;
        EXPECT_EQ(aheadHost.own.user_level, onceHost.own.user_level) << c.name << " (read ahead)";
    }
}
