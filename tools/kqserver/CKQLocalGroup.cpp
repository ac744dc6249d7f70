#include "CKQLocalGroup.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
constexpr qint32 T_BROADCAST = 2;
} // namespace

TKQLocalGroup::TKQLocalGroup(TSend send, TOnline online) : m_send(std::move(send)), m_online(std::move(online))
{
    m_branches = {{0, QString()}, {1, QStringLiteral("North")}, {2, QStringLiteral("South")}};
    // Two sample members who are never online.
    m_members.insert(QStringLiteral("sample01"), {QStringLiteral("sample01"), QStringLiteral("Aoki"), 1});
    m_members.insert(QStringLiteral("sample02"), {QStringLiteral("sample02"), QStringLiteral("Brandt"), 2});
}

const QList<qint32>& TKQLocalGroup::requests()
{
    // Moving members, the group lists, a shared board diagram.
    static const QList<qint32> ops = {2215, 116, 2235};
    return ops;
}

const TKQLocalGroup::TMember* TKQLocalGroup::member(const QString& userId) const
{
    const auto it = m_members.constFind(userId);
    return it == m_members.cend() ? nullptr : &it.value();
}

QString TKQLocalGroup::typeFlags(const QString& userId) const
{
    const TMember* m = member(userId);
    return m ? QStringLiteral("0") + m->role + QStringLiteral("00") : QStringLiteral("000000");
}

TKQSERObjectPtr TKQLocalGroup::memberWire(const TMember& m)
{
    return Q(S(m.id), S(m.nick), I(m.branch), S(m.role), I(0), B(true), I(1500), I(1500), I(1500), B(true));
}

TKQSERObjectPtr TKQLocalGroup::branchWire(qint32 id) const
{
    QString manager;
    for (const TMember& m : m_members)
        if (m.branch == id && m.role.startsWith(QLatin1Char('2')))
            manager = m.id;
    return Q(I(id), S(m_branches.value(id)), S(manager), I(1), I(0),
             Q(S(QString()), S(QString()), I(-1), I(0), I(0), I(0), Q()), Q());
}

void TKQLocalGroup::toMembers(qint32 type, qint32 op, const TKQGONETSERObject* body, const QString& except)
{
    for (const TMember& m : std::as_const(m_members))
        if (m.id != except && m_online(m.id))
            m_send(m.id, type, op, body);
}

bool TKQLocalGroup::join(const QString& userId, const QString& nick)
{
    if (m_members.contains(userId))
        return false;
    TMember m{userId, nick, 0};
    if (m_founder.isEmpty()) {
        m_founder = userId;
        m.role = QStringLiteral("101");
    }
    m_members.insert(userId, m);
    return true;
}

void TKQLocalGroup::welcome(const QString& userId, bool isNew)
{
    auto branches = Q();
    for (auto it = m_branches.cbegin(); it != m_branches.cend(); ++it)
        if (it.key() != 0)
            branches->append(branchWire(it.key()));
    auto members = Q();
    for (const TMember& m : std::as_const(m_members))
        members->append(memberWire(m));
    const auto own =
        Q(I(Id), S(m_name), S(QStringLiteral("100000")), S(m_founder), std::move(branches), std::move(members));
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

void TKQLocalGroup::handle(const QString& userId, const TKQGONETSERMessage& msg)
{
    const TKQTrsBodyReader body(msg.MSG_Body.get());
    if (msg.get_Head_Operation() == 116) {
        // No applications or invitations; the one group with its logo and no championships.
        auto groups = Q(Q(I(Id), S(m_name), S(QString()), S(m_founder), S(m_members.value(m_founder).nick),
                          I(qint32(m_members.size())), S(QStringLiteral("2026-01-01")), I(Logo), Q()));
        const auto lists = Q(I(0), Q(), std::move(groups));
        m_send(userId, T_REPLY, 117, lists.get());
        return;
    }
    if (msg.get_Head_Operation() == 2235) {
        sharedDiagram(userId, body);
        return;
    }
    if (msg.get_Head_Operation() != 2215)
        return;
    // Moving members: the founder or a deputy only, as the server decides.
    const TMember* who = member(userId);
    const bool allowed =
        who && (who->role.size() == 3 && (who->role[2] == QLatin1Char('1') || who->role[1] == QLatin1Char('1')));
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
        if (!m_members.contains(id) || m_members[id].branch != src)
            continue;
        m_members[id].branch = dst;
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
    if (!isMember(userId) || (todest != -1 && todest != Id))
        return;
    const auto dgm = Q(I(todest), S(QStringLiteral("d%1").arg(++m_diagrams)), S(userId),
                       I(body.get<qint32>(2).value_or(0)), S(body.get<QString>(3).value_or(QString())),
                       S(body.get<QString>(4).value_or(QString())), S(body.get<QString>(5).value_or(QString())));
    toMembers(T_REPLY, 2236, dgm.get());
}
