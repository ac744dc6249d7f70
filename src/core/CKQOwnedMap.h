#pragma once
// The operations of the record lists that own their records by key
// (std::map<key, std::unique_ptr<record>>).

#include <QList>
#include <map>
#include <memory>
#include <vector>

template <class K, class V>
using TKQOwnedMap = std::map<K, std::unique_ptr<V>>;

// Stores a copy of rec (made with V(const V*)) under key; none when key is present.
template <class K, class V>
V* KQOwnedMap_AddCopy(TKQOwnedMap<K, V>& map, const K& key, const V& rec)
{
    // one search: the place found is where the copy goes
    const auto at = map.lower_bound(key);
    if (at != map.end() && !(key < at->first))
        return nullptr;
    auto copy = std::make_unique<V>(&rec);
    V* stored = copy.get();
    map.emplace_hint(at, key, std::move(copy));
    return stored;
}

template <class K, class V>
V* KQOwnedMap_Get(const TKQOwnedMap<K, V>& map, const K& key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// Removes the entry; with isDelete the record is freed, without it goes to released
// (freed when released is not given). False when absent.
template <class K, class V>
bool KQOwnedMap_Remove(TKQOwnedMap<K, V>& map, const K& key, bool isDelete, std::unique_ptr<V>* released)
{
    auto it = map.find(key);
    if (it == map.end())
        return false;
    std::unique_ptr<V> rec = std::move(it->second);
    map.erase(it);
    if (!isDelete && released)
        *released = std::move(rec);
    return true;
}

// The records in key order (still owned by the map).
template <class K, class V>
QList<V*> KQOwnedMap_Values(const TKQOwnedMap<K, V>& map)
{
    QList<V*> list;
    list.reserve(qsizetype(map.size()));
    for (const auto& [key, rec] : map)
        list.append(rec.get());
    return list;
}

// Empties the map and hands its records over.
template <class K, class V>
std::vector<std::unique_ptr<V>> KQOwnedMap_Release(TKQOwnedMap<K, V>& map)
{
    std::vector<std::unique_ptr<V>> out;
    out.reserve(map.size());
    for (auto& [key, rec] : map)
        out.push_back(std::move(rec));
    map.clear();
    return out;
}
