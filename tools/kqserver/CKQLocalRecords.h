// The local server's store of Go game records: a few sample games, and every game that
// ends on this server, with the searches and pages the client's record dialogs ask for.
#pragma once

#include "CKQLocalHall.h"

#include <QList>
#include <QString>

struct TKQLocalRecord
{
    QString id, date;
    QString whiteId, whiteNick;
    qint32 whiteLevel = 0;
    QString blackId, blackNick;
    qint32 blackLevel = 0;
    qint32 gameType = 2, handicap = 0;
    QString result;
    qint32 moves = 0;
    qint32 rule = 1;
    QString sgf;                  // the record as the client reads it
    QString name;                 // the game's name (GN), when it has one
    QString blackRank, whiteRank; // rank texts written in place of the levels when set
};

class TKQLocalRecords
{
public:
    // Search keys of the client's record dialogs.
    static constexpr qint32 KeyUserId = 1001;
    static constexpr qint32 KeyRecordId = 1002;
    static constexpr qint32 KeyAll = 1003;
    static constexpr qint32 KeyNick = 1004;
    // Entries of one page; a shorter page is the last one.
    static constexpr qint32 PageEntries = 28;

    // Two sample games between sample users, with their nicknames and levels from users
    // (the hall's) where it has them.
    void fillSample(const QMap<QString, TKQLocalUser>& users);
    // Stores the game that ended in play room r (its rule, players and moves); date as
    // "yyyy-MM-dd".
    void addFinished(const TKQLocalRoom& r, const QMap<QString, TKQLocalUser>& users, const QString& date);

    // Page pgidx (from 0) of the records that match the search, newest first.
    QList<const TKQLocalRecord*> page(qint32 key, const QString& text, qint32 pgidx) const;
    const TKQLocalRecord* find(const QString& id) const;
    qsizetype size() const { return m_records.size(); }

    // A record's list entry (13 values) as the record lists carry it.
    static TKQSERObjectPtr wire(const TKQLocalRecord& r);
    // The service's result code of a record's result ("B+0.5" is "BC+0.5", "W+R" "BM-"),
    // as the record lists give it.
    static QString resultCode(const QString& sgfResult);
    // The result in words, as an operator writes it for a broadcast ("B+R" is "Black wins
    // by resignation"); a text it does not read stays as it is.
    static QString resultWords(const QString& sgfResult);
    // The SGF text of a game: size, komi, players and their ranks, date, result and
    // moves (x -1: a pass).
    static QString sgfOf(const TKQLocalRecord& r, qint32 size, const QString& komi,
                         const std::vector<std::array<qint32, 3>>& stones);
    // The komi of a record (KM) from the game's rule (1 Chinese), handicap and the
    // points White gives Black: "3.75" or "6.5" for an even game, "0" for a handicap
    // without bonus, "-" and the bonus otherwise.
    static QString komiOf(qint32 rule, qint32 handicap, qint32 whiteYield);

private:
    bool matches(const TKQLocalRecord& r, qint32 key, const QString& text) const;

    QList<TKQLocalRecord> m_records; // oldest first
    int m_next = 1;
};
