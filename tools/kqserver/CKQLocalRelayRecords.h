// The local server's records of the games relayed here and of their broadcasts (Go, Chinese
// chess, chess), for the relayed-game and broadcast record lists: a relayed game's record is kept
// when its operator saves it once the game is over, a broadcast's when its live game ends
// (with the diagrams its commentator published).
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

struct TKQLocalRelayRecord
{
    struct TDiagram
    {
        qint32 index = 0;
        QString id, sgf, marks, note;
    };
    qint32 chess = 1;       // KQChessType: Go, Chinese chess or chess
    bool broadcast = false; // a broadcast's record, not a relayed game's
    QString id, date, name;
    QString firstName, firstLevel; // black's rival: red or white (Go's white, who moves second)
    QString blackName, blackLevel;
    QString result;
    qint32 moves = 0; // Go: the moves (passes too) the list tells
    QString text;     // the record as the client reads it
    std::vector<TDiagram> diagrams;
};

class TKQLocalRelayRecords
{
public:
    // Entries of one page; a shorter page is the last one.
    static constexpr qint32 PageEntries = 28;

    // Keeps the record under a new id (its date "yyyy-MM-dd hh:mm:ss" when it has none).
    const TKQLocalRelayRecord& add(TKQLocalRelayRecord r);
    // Page pgidx (from 0) of the records of that game and kind a search finds, newest first:
    // key 1003 every one, 1004 those with a player of that name, 1002 the one of that id.
    QList<const TKQLocalRelayRecord*> search(qint32 chess, bool broadcast, qint32 key, const QString& text,
                                             qint32 pgidx) const;
    const TKQLocalRelayRecord* find(qint32 chess, bool broadcast, const QString& id) const;
    qsizetype size() const { return m_records.size(); }
    const QList<TKQLocalRelayRecord>& all() const { return m_records; }

    // A record's list entry (eight texts, black before his rival; Go adds the move count).
    static TKQSERObjectPtr wire(const TKQLocalRelayRecord& r);
    static TKQSERObjectPtr diagrams(const TKQLocalRelayRecord& r);
    // The record texts of a Chinese-chess game (x1, y1, x2, y2) and of a chess game (and the
    // promotion code, -1 or 0 for none).
    static QString cchsText(const TKQLocalRelayRecord& r, const std::vector<std::array<qint32, 4>>& moves);
    static QString ichsText(const TKQLocalRelayRecord& r, const std::vector<std::array<qint32, 5>>& moves);
    // The SGF text of a Go game on a 19-line board (colour, x, y; x -1 a pass) with its komi.
    static QString goText(const TKQLocalRelayRecord& r, const QString& komi,
                          const std::vector<std::array<qint32, 3>>& stones);

private:
    QList<TKQLocalRelayRecord> m_records; // oldest first
    int m_next = 1;
};
