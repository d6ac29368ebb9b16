#pragma once

#include "platform/Error.h"

#include <QHashFunctions>
#include <QUuid>

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace Platform {
namespace Detail {

struct Hash {
    template <class Key>
    std::size_t operator()(const Key& key) const
    {
        if constexpr (std::is_default_constructible_v<std::hash<Key>>)
            return std::hash<Key>()(key);
        else
            return qHash(key, std::size_t(0));
    }

    /// Qt's own only xors the parts of the id, so a file could give all its entities the same hash.
    std::size_t operator()(const QUuid& id) const { return qHashBits(&id, sizeof id, QHashSeed::globalSeed()); }
};

/// Entries in insertion order, found by key. Most of the game's sets are a handful of hexes, for which walking the
/// entries beats hashing, so the index is kept only for larger ones.
template <class Key, class Entry>
class OrderedEntries {
public:
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    int Count() const { return static_cast<int>(entries.size()); }
    bool Contains(const Key& key) const { return Position(key) < entries.size(); }

    /// Takes linear time. Returns whether the key was there.
    bool Remove(const Key& key)
    {
        const std::size_t position = Position(key);
        if (position == entries.size())
            return false;
        index.erase(key);
        for (auto& [other, otherPosition] : index)
            otherPosition -= otherPosition > position;
        entries.erase(entries.begin() + position);
        return true;
    }

    void Clear()
    {
        index.clear();
        entries.clear();
    }

    bool operator==(const OrderedEntries& other) const { return entries == other.entries; }

protected:
    /// The number of entries for a key that is absent.
    std::size_t Position(const Key& key) const
    {
        if (index.empty())
            return std::ranges::find_if(entries, [&](const Entry& entry) { return KeyOf(entry) == key; }) - begin();
        const auto found = index.find(key);
        return found == index.end() ? entries.size() : found->second;
    }

    bool Insert(Entry entry)
    {
        constexpr std::size_t MostWithoutIndex = 12;
        if (Contains(KeyOf(entry)))
            return false;
        entries.push_back(std::move(entry));
        if (!index.empty() || entries.size() > MostWithoutIndex) {
            for (std::size_t position = index.size(); position < entries.size(); ++position)
                index.emplace(KeyOf(entries[position]), position);
        }
        return true;
    }

    std::vector<Entry> entries;

private:
    static const Key& KeyOf(const Entry& entry)
    {
        if constexpr (std::is_same_v<Key, Entry>)
            return entry;
        else
            return entry.first;
    }

    std::unordered_map<Key, std::size_t, Hash> index;
};

} // namespace Detail

/// A set that enumerates in insertion order, on which results and stored files depend. A change invalidates iterators.
template <class T>
class OrderedSet : public Detail::OrderedEntries<T, T> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values)
    {
        for (const T& value : values)
            Add(value);
    }

    /// Returns whether the value was new.
    bool Add(T value) { return this->Insert(std::move(value)); }
};

/// A map that enumerates its key-value pairs in insertion order. A change invalidates iterators and references.
template <class Key, class Value>
class OrderedMap : public Detail::OrderedEntries<Key, std::pair<Key, Value>> {
public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> pairs)
    {
        for (const auto& [key, value] : pairs)
            Set(key, value);
    }

    /// Returns whether the key was new; if not, nothing changes.
    bool TryAdd(Key key, Value value) { return this->Insert({std::move(key), std::move(value)}); }

    /// A replaced value keeps its place.
    void Set(const Key& key, Value value)
    {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            TryAdd(key, std::move(value));
    }

    const Value* Find(const Key& key) const
    {
        const std::size_t position = this->Position(key);
        return position < this->size() ? &this->entries[position].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const { return Required(Find(key), "key in a dictionary"); }
    Value& At(const Key& key) { return Required(Find(key), "key in a dictionary"); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key)
    {
        TryAdd(key, Value{});
        return *Find(key);
    }

    auto Keys() const { return std::views::keys(this->entries); }
    auto Values() const { return std::views::values(this->entries); }
};

} // namespace Platform
