/*
 * Keeps a list of mails per user and answers the mail operations on it. handle() reads a request,
 * works on the asker's own list through box(), find() and removeMail(), and replies under the
 * request's number plus one, except for 1530, which gets no reply. A mail between users is stored
 * twice, once in the receiver's list by deliver() and once as the sender's sent copy, so reading,
 * moving or deleting one leaves the other as it is. A mail's box is a field, not a separate list.
 */
#include "CKQLocalMail.h"

#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
} // namespace

TKQLocalMail::TKQLocalMail(TSend send, TLookup nickOf, TLookup idOf)
    : m_send(std::move(send))
    , m_nickOf(std::move(nickOf))
    , m_idOf(std::move(idOf))
{}

const QList<qint32>& TKQLocalMail::requests()
{
    static const QList<qint32> ops = {1510, 1512, 1514, 1516, 1520, 1522, 1524, 1526, 1530};
    return ops;
}

// The list form has no content; a client fetches that with 1514.
TKQSERObjectPtr TKQLocalMail::entry(const TMail& m)
{
    return Q(S(m.id), S(m.fromId), S(m.fromNick), S(m.toId), S(m.toNick), S(m.date), S(m.title), I(m.box), I(m.kind),
             B(m.read), B(m.reported));
}

TKQSERObjectPtr TKQLocalMail::page(const QList<const TMail*>& mails, qint32 from)
{
    auto seq = Q();
    // from is the index of a mail, not a page number: 28 gives the mails 28 to 55. A negative one
    // starts at the first mail.
    for (qsizetype i = qMax(0, from); i < mails.size() && i < from + PageSize; ++i)
        seq->append(entry(*mails[i]));
    return seq;
}

QList<const TKQLocalMail::TMail*> TKQLocalMail::box(const QString& userId, qint32 code) const
{
    QList<const TMail*> out;
    // On a const map this yields a copy sharing its data with the stored list, so the addresses
    // taken below stay good after the return, until that user's mails change. Nothing here may
    // detach the copy.
    const QList<TMail>& all = m_mail[userId];
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (all[i].box == code)
            out.append(&all[i]);
    return out;
}

// The box must match as well as the id: a mail moved to the favourites is no longer found under
// its old box. Use the pointer before the list grows or shrinks.
TKQLocalMail::TMail* TKQLocalMail::find(const QString& userId, qint32 code, const QString& id)
{
    for (TMail& m : m_mail[userId])
        if (m.id == id && m.box == code)
            return &m;
    return nullptr;
}

// An empty id removes the whole box; returns how many mails went.
int TKQLocalMail::removeMail(const QString& userId, qint32 code, const QString& id)
{
    return int(m_mail[userId].removeIf([&](const TMail& m) { return m.box == code && (id.isEmpty() || m.id == id); }));
}

// Only builds the mail and uses up an id; storing it is the caller's part.
TKQLocalMail::TMail TKQLocalMail::compose(const QString& fromId, const QString& toId, const QString& title,
                                          const QString& content, qint32 code, qint32 kind, const QString& shownSender)
{
    TMail m;
    m.id = QStringLiteral("M%1").arg(m_next++);
    m.fromId = fromId;
    m.fromNick = shownSender.isEmpty() ? m_nickOf(fromId) : shownSender;
    m.toId = toId;
    m.toNick = m_nickOf(toId);
    m.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m.title = title;
    m.content = content;
    m.box = code;
    m.kind = kind;
    return m;
}

QString TKQLocalMail::deliver(const QString& fromId, const QString& toId, const QString& title, const QString& content,
                              qint32 code, qint32 kind, const QString& shownSender)
{
    const TMail m = compose(fromId, toId, title, content, code, kind, shownSender);
    m_mail[toId].append(m);
    // The pushed form: the list values less the flags, then the content.
    const auto pushed = Q(S(m.id), S(m.fromId), S(m.fromNick), S(m.toId), S(m.toNick), S(m.date), S(m.title), I(m.box),
                          I(m.kind), S(m.content));
    m_send(toId, 1519, pushed.get());
    return m.id;
}

void TKQLocalMail::handle(const QString& userId, const TKQGONETSERMessage& msg)
{
    const TKQTrsBodyReader body(msg.MSG_Body.get());
    const qint32 op = msg.get_Head_Operation();
    const auto reply = [&](qint32 replyOp, TKQSERObjectPtr v) { m_send(userId, replyOp, v.get()); };
    switch (op) {
    case 1510: {
        // The client gets the lists by position, so this order is part of the reply; each holds
        // the first page of its box.
        auto lists = Q();
        for (qint32 code : {Received, System, Group, Favourites, Sent})
            lists->append(page(box(userId, code), 0));
        reply(1511, std::move(lists));
        return;
    }
    case 1512: {
        const qint32 code = body.get<qint32>(0).value_or(0);
        const qint32 from = body.get<qint32>(1).value_or(0);
        reply(1513, Q(I(code), page(box(userId, code), from)));
        return;
    }
    case 1514: {
        const qint32 code = body.get<qint32>(0).value_or(0);
        const QString id = body.get<QString>(1).value_or(QString());
        TMail* m = find(userId, code, id);
        if (m)
            m->read = true;
        reply(1515, Q(I(m ? 0 : 1), I(code), S(id), S(m ? m->content : QString())));
        return;
    }
    case 1516: {
        const bool byNick = body.get<bool>(0).value_or(true);
        const QString dest = body.get<QString>(1).value_or(QString()).trimmed();
        const QString title = body.get<QString>(2).value_or(QString());
        const QString content = body.get<QString>(3).value_or(QString());
        // An id counts as known when it has a nickname. Mail to oneself is refused below with the
        // same code as an unknown receiver, and title and content go back with the refusal.
        const QString toId = byNick ? m_idOf(dest) : (m_nickOf(dest).isEmpty() ? QString() : dest);
        if (toId.isEmpty() || toId == userId) {
            reply(1517, Q(I(NoSuchUser), S(QString()), B(byNick), S(QString()), S(dest), S(title), S(content)));
            return;
        }
        deliver(userId, toId, title, content, Received, 1);
        // The sender's copy in the sent box.
        TMail sent = compose(userId, toId, title, content, Sent, 1, QString());
        // Composed apart from the receiver's copy, it has an id of its own: when that one is M1,
        // this is M2, and the reply names M2.
        sent.read = true;
        m_mail[userId].append(sent);
        reply(1517, Q(I(0), S(sent.id), B(byNick), S(toId), S(sent.toNick), S(title), S(content)));
        return;
    }
    case 1520:
    case 1522: {
        const qint32 code = body.get<qint32>(0).value_or(0);
        const QString id = body.get<QString>(1).value_or(QString());
        TMail* m = find(userId, code, id);
        if (m && op == 1520) {
            // Moves the mail instead of copying it. The reply still names the box it came from.
            m->box = Favourites;
            m->read = true;
        } else if (m) {
            m->reported = true;
        }
        reply(op + 1, Q(I(m ? 0 : 1), I(code), S(id)));
        return;
    }
    case 1524: {
        const qint32 code = body.get<qint32>(0).value_or(0);
        const TKQTrsBodyReader ids = body.sub(1);
        QStringList removed;
        for (int i = 0; i < ids.count(); ++i) {
            const QString id = ids.get<QString>(i).value_or(QString());
            // The check for an empty id matters: removeMail() would take it as the whole box. The
            // reply lists just the ids that were really removed.
            if (!id.isEmpty() && removeMail(userId, code, id) > 0)
                removed.append(id);
        }
        reply(1525, Q(I(0), I(code), textList(removed)));
        return;
    }
    case 1526: {
        // The body is the bare box number here, not a list beginning with it.
        const qint32 code = body.value<qint32>().value_or(0);
        removeMail(userId, code, QString());
        reply(1527, Q(I(0), I(code)));
        return;
    }
    case 1530: {
        if (TMail* m = find(userId, body.get<qint32>(0).value_or(0), body.get<QString>(1).value_or(QString())))
            m->read = true;
        return;
    }
    default:
        return;
    }
}
