// The local server's store of finished Chinese-chess games (and, in a store of its own,
// of chess games), with the pages of one user's games and the record texts that the
// client's record lists ask for.
#pragma once

#include "CKQLocalHall.h"

#include <QList>
#include <QString>

struct TKQLocalCChsRecord
{
    QString id, date;
    QString redId, redNick;
    qint32 redLevel = 0;
    QString blackId, blackNick;
    qint32 blackLevel = 0;
    qint32 gameType = 2;
    QString result; // the result code ("RL+", "ST", ...)
    QString text;   // the record as the client reads it
};

class TKQLocalCChsRecords
{
public:
    // Entries of one page; a shorter page is the last one.
    static constexpr qint32 PageEntries = 28;

    // Record ids are the prefix and a running number.
    explicit TKQLocalCChsRecords(QString idPrefix = QStringLiteral("CC")) : m_prefix(std::move(idPrefix)) {}

    // Two sample games between sample users (when the hall has them).
    void fillSample(const QMap<QString, TKQLocalUser>& users);
    // Stores the game that ended in room r (red is `white`); date "yyyy-MM-dd hh:mm:ss".
    const TKQLocalCChsRecord& addFinished(const TKQLocalRoom& r, qint32 gameType,
                                          const QMap<QString, TKQLocalUser>& users, const QString& date);
    // Stores the chess game that ended in room r (white is `white`) with its record text.
    const TKQLocalCChsRecord& addText(const TKQLocalRoom& r, qint32 gameType, const QMap<QString, TKQLocalUser>& users,
                                      const QString& date, const QString& text);
    // Page pgidx (from 0) of the games that usid played, newest first; empty past the end
    // or for a negative page.
    QList<const TKQLocalCChsRecord*> page(const QString& usid, qint32 pgidx) const;
    // Page pgidx of the server record lists' search: key 1001 the games of the user with
    // that id, 1002 the record of that id, 1003 every game, 1004 the games of a player
    // with that nickname; newest first.
    QList<const TKQLocalCChsRecord*> search(qint32 key, const QString& text, qint32 pgidx) const;
    const TKQLocalCChsRecord* find(const QString& id) const;
    qsizetype size() const { return m_records.size(); }

    // A record's list entry (10 values) as the record lists carry it.
    static TKQSERObjectPtr wire(const TKQLocalCChsRecord& r);

private:
    QList<TKQLocalCChsRecord> m_records; // oldest first
    QString m_prefix;
    int m_next = 1;
};
