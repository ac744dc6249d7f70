#pragma once
// The hall's list views as models: rows refer to records kept by the hall's record
// lists, row maps find a row by its key, and the sort orders put special rooms,
// managers and professionals first. The orders are total (a tie falls back to the
// room number or the user id), so sorting never depends on the input order.
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQParallel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The sort state shared by the hall's views.
struct TKQHallSortState
{
    qint32 Comp_Sort = 1;   // room views' column
    qint32 UsComp_Sort = 2; // user views' column
    bool Sort_FQ = false;   // true ascending
};

// Negative when a sorts before b. ownNick: the own user's nickname.
int KQHallCompareRoomsAll(const TKQGoRoomInfo& a, const TKQGoRoomInfo& b, const QString& ownNick, int column,
                          bool ascending);
int KQHallCompareRoomsGame(const TKQGoRoomInfo& a, const TKQGoRoomInfo& b, int column, bool ascending);
// The precedence of a user in the user views: 0 manager, 1 professional, 2 others.
int KQHallUserRank(const TKQGoUserInfo& u);
// own: the own user's record (its group puts group members first on the nickname column).
int KQHallCompareUsers(const TKQGoUserInfo& a, const TKQGoUserInfo& b, const TKQGoUserInfo* own, int column,
                       bool ascending);
// Whether u is the own user (own): his id, or his nickname when u has one.
bool KQHallIsOwn(const TKQGoUserInfo& u, const TKQGoUserInfo* own);

// A full list of users online put in the all-users view's order away from the window
// (KQHallUsersInOrder), with the sort and the own user it was worked out for.
struct TKQHallUsersAhead : TKQListWorkAhead
{
    TKQHallSortState sort;
    std::shared_ptr<const TKQGoUserInfo> own; // as the list's entry of him leaves him
    std::vector<QString> ownKeys;             // the list's entries that are the own user
    std::vector<const TKQGoUserInfo*> rows;   // the others' records, in the view's order
    // Whether the order is the one for this sort and this own user (his id, nickname and
    // group).
    bool fits(const TKQHallSortState& now, const TKQGoUserInfo* ownNow) const;
};
// Works the order out on any thread (list and own are only read), for own as the list's
// entry of him will leave him; null where the view would not sort the rows (3 or fewer
// besides the own user's, kept as they come).
std::unique_ptr<TKQHallUsersAhead> KQHallUsersInOrder(const TKQGoUserListManager& list, const TKQHallSortState& sort,
                                                      std::shared_ptr<const TKQGoUserInfo> own);

// The records of rows keyed (key(rec) once per record) and in the order of less(key a,
// a, key b, b): runs of at least runLeast records keyed and sorted side by side
// (KQRunInSlices: key and less only read the records), then the runs merged. Pairs of a
// key and a record, rows not empty.
template <class Rec, class Rows, class KeyFn, class Less>
auto KQSortByKey(const Rows& rows, KeyFn key, Less less, size_t runLeast)
{
    using K = decltype(key(*rows.front()));
    using TKeyed = std::pair<K, Rec*>;
    const auto before = [&](const TKeyed& a, const TKeyed& b) { return less(a.first, *a.second, b.first, *b.second); };
    std::vector<TKeyed> keyed(rows.size());
    std::mutex runsLock;
    std::vector<std::pair<size_t, size_t>> runs;
    KQRunInSlices(keyed.size(), runLeast, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            keyed[i] = TKeyed(key(*rows[i]), rows[i]);
        std::sort(keyed.begin() + qsizetype(from), keyed.begin() + qsizetype(to), before);
        const std::lock_guard<std::mutex> hold(runsLock);
        runs.emplace_back(from, to);
    });
    std::sort(runs.begin(), runs.end());
    // each pair of neighbouring runs into one, until one is left
    while (runs.size() > 1) {
        std::vector<std::pair<size_t, size_t>> merged;
        for (size_t i = 0; i < runs.size(); i += 2) {
            if (i + 1 == runs.size()) {
                merged.push_back(runs[i]);
                break;
            }
            std::inplace_merge(keyed.begin() + qsizetype(runs[i].first), keyed.begin() + qsizetype(runs[i].second),
                               keyed.begin() + qsizetype(runs[i + 1].second), before);
            merged.emplace_back(runs[i].first, runs[i + 1].second);
        }
        runs.swap(merged);
    }
    return keyed;
}

// The rows of one view: records in view order and the row map that finds a row by
// its key. During a batch the view is told nothing until the end, when it is reset.
// Rows go in at the ends or next to the front (a deque: no row moves then), and the
// row map is brought up to date only when a row is looked up, so a hall filling up
// one user at a time costs each user the same.
template <class Rec, class Key, Key (*keyOf)(const Rec&)>
class TKQHallRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The rows a thread sorts at least, of a sort side by side (sortByKey).
    static constexpr size_t kSortRunLeast = 4096;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    bool hasRow(const Key& key) const
    {
        keyAll();
        return m_map.contains(key);
    }
    // Counts every change of the rows or their order.
    quint64 rowChanges() const { return m_changes; }
    // Counts the keys written into the row map.
    quint64 keyWrites() const { return m_keyWrites; }
    int rowOf(const Key& key) const
    {
        keyAll();
        const auto it = m_map.constFind(key);
        if (it == m_map.cend())
            return -1;
        // A row whose record is still where the map saw it needs no reindexing (the
        // own user's row at the top of a list that filled up below it).
        const int seen = it.value();
        if (seen >= 0 && seen < int(m_rows.size()) && keyOf(*m_rows[size_t(seen)]) == key)
            return seen;
        reindex();
        return m_map.value(key, -1);
    }
    Rec* recordAt(int row) const { return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)] : nullptr; }
    void clearRows()
    {
        if (!m_batch)
            beginResetModel();
        ++m_changes;
        m_rows.clear();
        m_map.clear();
        m_staleFrom = 0;
        m_unkeyed = false;
        if (!m_batch)
            endResetModel();
    }
    void beginBatch()
    {
        if (m_batch)
            return;
        beginResetModel();
        m_batch = true;
    }
    void endBatch()
    {
        if (!m_batch)
            return;
        m_batch = false;
        endResetModel();
        countChanged();
    }

protected:
    void insertAt(int pos, Rec* rec)
    {
        if (!m_batch)
            beginInsertRows({}, pos, pos);
        put(pos, rec);
        if (!m_batch) {
            endInsertRows();
            countChanged();
        }
    }
    // Room in the row map for n more rows (one growth for rows put in in several runs).
    void reserveRows(size_t n) { m_map.reserve(m_map.size() + qsizetype(n)); }
    // Rows at the end, in order, with one notice to the view. Their keys go into the row
    // map at its first use (a big hall's list is painted before anyone looks a row up).
    void appendAll(const std::vector<Rec*>& recs)
    {
        if (recs.empty())
            return;
        const int first = int(m_rows.size());
        if (!m_batch)
            beginInsertRows({}, first, first + int(recs.size()) - 1);
        ++m_changes;
        m_rows.insert(m_rows.end(), recs.begin(), recs.end());
        if (!std::exchange(m_unkeyed, true))
            m_unkeyedFrom = first;
        if (!m_batch) {
            endInsertRows();
            countChanged();
        }
    }
    void removeKey(const Key& key)
    {
        if (m_batch)
            endBatch();
        const int row = rowOf(key);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        ++m_changes;
        m_rows.erase(m_rows.begin() + row);
        m_map.remove(key);
        stale(row);
        endRemoveRows();
        countChanged();
    }
    void refreshKey(const Key& key)
    {
        if (m_batch)
            return;
        const int row = rowOf(key);
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // less: a total order of the records.
    template <class Less>
    void sortWith(Less less)
    {
        if (!m_batch)
            Q_EMIT layoutAboutToBeChanged();
        ++m_changes;
        std::sort(m_rows.begin(), m_rows.end(), less);
        stale(0);
        m_unkeyedFrom = 0; // rows not keyed yet may be anywhere now
        if (!m_batch)
            Q_EMIT layoutChanged();
    }
    // The same with a key computed once per record (key(rec) gives it): rec a before b
    // when less(key a, a, key b, b) (KQSortByKey).
    template <class KeyFn, class Less>
    void sortByKey(KeyFn key, Less less)
    {
        if (!m_rows.empty())
            setOrder(KQSortByKey<Rec>(m_rows, key, less, kSortRunLeast));
    }
    // The rows in the order of keyed (pairs of a key and a record), which holds every
    // row's record once.
    template <class Keyed>
    void setOrder(const Keyed& keyed)
    {
        if (!m_batch)
            Q_EMIT layoutAboutToBeChanged();
        ++m_changes;
        for (size_t i = 0; i < keyed.size(); ++i)
            m_rows[i] = keyed[i].second;
        stale(0);
        m_unkeyedFrom = 0; // rows not keyed yet may be anywhere now
        if (!m_batch)
            Q_EMIT layoutChanged();
    }
    virtual void countChanged() {}

    std::deque<Rec*> m_rows;

private:
    void put(int pos, Rec* rec)
    {
        ++m_changes;
        m_rows.insert(m_rows.begin() + pos, rec);
        // The new row's place is known, so a row appended costs no reindexing; the rows
        // after it moved.
        m_map.insert(keyOf(*rec), pos);
        ++m_keyWrites;
        if (m_staleFrom >= pos)
            m_staleFrom = pos + 1;
        if (m_unkeyed && m_unkeyedFrom >= pos)
            ++m_unkeyedFrom;
    }
    // Rows from row on may have moved since the map last saw them.
    void stale(int row) { m_staleFrom = std::min(m_staleFrom, row); }
    // The keys of the rows put in by appendAll, and only those: the rows a row put in
    // near the top moved keep their keys (a look-up checks the row it finds), so a list
    // filled in many runs between such rows costs each row one key.
    void keyAll() const
    {
        if (!std::exchange(m_unkeyed, false))
            return;
        m_map.reserve(qsizetype(m_rows.size()));
        keyFrom(m_unkeyedFrom);
        if (m_staleFrom >= m_unkeyedFrom)
            m_staleFrom = int(m_rows.size());
    }
    void reindex() const
    {
        keyFrom(m_staleFrom);
        m_staleFrom = int(m_rows.size());
    }
    // The rows from row on into the row map at their places now.
    void keyFrom(int row) const
    {
        for (int i = row; i < int(m_rows.size()); ++i)
            m_map.insert(keyOf(*m_rows[size_t(i)]), i);
        m_keyWrites += m_rows.size() - size_t(row);
    }
    mutable QHash<Key, int> m_map; // key -> row (up to date below m_staleFrom)
    mutable int m_staleFrom = 0;
    // Rows from m_unkeyedFrom on may not be in the map yet (appendAll).
    mutable bool m_unkeyed = false;
    mutable int m_unkeyedFrom = 0;
    mutable quint64 m_keyWrites = 0;
    bool m_batch = false;
    quint64 m_changes = 0;
};

inline qint32 KQHallRoomKey(const TKQGoRoomInfo& r)
{
    return r.room_num;
}
inline QString KQHallUserKey(const TKQGoUserInfo& u)
{
    return u.user_id;
}

// One room view: all rooms, one game's rooms, or the virtual-game rooms.
class TKQHallRoomModel : public TKQHallRows<TKQGoRoomInfo, qint32, KQHallRoomKey>
{
public:
    enum Kind { All, Go, CChs, IChs, VR };
    explicit TKQHallRoomModel(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Inserts the room where its type puts it; nothing when the view has it.
    void add_RoomRow(TKQGoRoomInfo* room);
    void refresh_RoomRow(const TKQGoRoomInfo* room);
    void del_RoomRow(qint32 roomnum) { removeKey(roomnum); }
    TKQGoRoomInfo* roomAt(int row) const { return recordAt(row); }
    void sortRows(const TKQHallSortState& sort, const QString& ownNick);
    // The cells' icons, from the main window's icon list by index.
    void set_Icons(std::function<QImage(int idx)> icons) { m_icons = std::move(icons); }
    // The icon index of a cell of a view of kind (-1 for none): the row's icon in column 0,
    // the players' groups or countries beside their names, the bet or voice state in the
    // status column. The game column of the wide views draws its own icon.
    static int iconIndexOf(Kind kind, const TKQGoRoomInfo& r, int column);

private:
    QString cellText(const TKQGoRoomInfo& r, int column) const;
    QColor cellColor(const TKQGoRoomInfo& r, int column) const;

    Kind m_kind;
    std::function<QImage(int idx)> m_icons;
};

// One user view: all online users, friends or blocked users.
class TKQHallUserModel : public TKQHallRows<const TKQGoUserInfo, QString, KQHallUserKey>
{
public:
    enum Kind { All, Friends, Blocked };
    // online: the look-up of an online user (friends and blocked views draw the
    // others grey).
    using TOnline = std::function<const TKQGoUserInfo*(const QString& usid)>;
    TKQHallUserModel(Kind kind, TOnline online, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Inserts the user (professionals at position 1, the own user with first at 0);
    // nothing when the view has it.
    void add_UserRow(const TKQGoUserInfo* user, bool first);
    // As many add_UserRow(user, false) in order, for users with no two ids alike: the
    // rows at the end go in with one notice.
    void append_UserRows(const std::vector<const TKQGoUserInfo*>& users);
    // The rows of a full list in the order sortRows gives them (ordered, no id twice, not
    // own's), and the own user's row where add_UserRow(own, true) puts it after them; the
    // rows the view had go.
    void set_UserRowsInOrder(const std::vector<const TKQGoUserInfo*>& ordered, const TKQGoUserInfo* own);
    // Inserts the user where sortRows(sort, own) puts him (the rows sorted so); nothing
    // when the view has him.
    void insert_UserRowSorted(const TKQGoUserInfo* user, const TKQHallSortState& sort, const TKQGoUserInfo* own);
    void refresh_UserRow(const TKQGoUserInfo* user)
    {
        if (user)
            refreshKey(user->user_id);
    }
    void del_UserRow(const QString& usid) { removeKey(usid); }
    const TKQGoUserInfo* userAt(int row) const { return recordAt(row); }
    void sortRows(const TKQHallSortState& sort, const TKQGoUserInfo* own);
    // The same order worked out in steps (a big hall's 200,000 users take tens of
    // milliseconds): beginSortInSteps takes the rows as they are but the own user's
    // (own's id), each sortStep() does a bounded share of the work, at most stepRows
    // rows' keys and sort or one merge of them all, and tells whether steps remain;
    // then finishSortInSteps puts the rows, the own user's row taken out before, in
    // that order when they are the rows it began with, and is false when they are not
    // (nothing done; sort them with sortRows).
    void beginSortInSteps(const TKQHallSortState& sort, const TKQGoUserInfo* own, size_t stepRows = kSortStepRows);
    bool sortStep();
    bool finishSortInSteps();
    void dropSortInSteps() { m_steppedSort.reset(); }
    static constexpr size_t kSortStepRows = 32768;
    // The icon beside a row's nickname, from the main window's icon list by index.
    void set_Icons(std::function<QImage(int idx)> icons) { m_icons = std::move(icons); }
    // That icon's index for a row of a view of kind, given the user's online record: the
    // list icon of the user in the all-users view, of his online record in the others
    // (none while offline or in state 4); -1 for none.
    static int iconIndexOf(Kind kind, const TKQGoUserInfo& row, const TKQGoUserInfo* online);

private:
    // The count in the nickname column's caption: told once for all the users that
    // came in one turn of the event loop.
    void countChanged() override;

    Kind m_kind;
    TOnline m_online;
    std::function<QImage(int idx)> m_icons;
    bool m_countTold = true;
    struct TSteppedSort;
    std::shared_ptr<TSteppedSort> m_steppedSort;
};
