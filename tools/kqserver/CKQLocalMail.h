// The local server's mailboxes: mail between its users, kept while it runs, with the
// first lists after login, pages of 28 per box, reading, favourites, reports, deletions
// and the push of a new mail to a receiver who is online. Blocked senders are the
// receiving client's business: it asks for their mail to be deleted.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class TKQLocalMail
{
public:
    static constexpr qint32 PageSize = 28;
    // Result codes.
    static constexpr qint32 NoSuchUser = 17100;
    // Boxes.
    enum Box { Received = 1, System = 2, Group = 3, Favourites = 4, Sent = 5, Reports = 6 };

    struct TMail
    {
        QString id, fromId, fromNick, toId, toNick, date, title, content;
        qint32 box = Received;
        qint32 kind = 1;
        bool read = false, reported = false;
    };

    // Sends one reply (type 1) to a user when connected.
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    // A user's nickname by id, and the id by nickname; empty when unknown.
    using TLookup = std::function<QString(const QString&)>;

    TKQLocalMail(TSend send, TLookup nickOf, TLookup idOf);

    // The operations a client sends for mail.
    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);
    // Mail from one user to another (also used for group mail), pushed when online.
    QString deliver(const QString& fromId, const QString& toId, const QString& title, const QString& content,
                    qint32 box, qint32 kind, const QString& shownSender = QString());

    // The mails of a user's box, newest first.
    QList<const TMail*> box(const QString& userId, qint32 box) const;

private:
    // A new mail under the next id, dated now; the sender's nickname unless shownSender.
    TMail compose(const QString& fromId, const QString& toId, const QString& title, const QString& content, qint32 box,
                  qint32 kind, const QString& shownSender);
    static TKQSERObjectPtr entry(const TMail& m);
    static TKQSERObjectPtr page(const QList<const TMail*>& mails, qint32 from);
    TMail* find(const QString& userId, qint32 box, const QString& id);
    int removeMail(const QString& userId, qint32 box, const QString& id);

    TSend m_send;
    TLookup m_nickOf, m_idOf;
    QMap<QString, QList<TMail>> m_mail; // owner -> mails, oldest first
    int m_next = 1;
};
