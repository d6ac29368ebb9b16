#pragma once

#include "platform/OrderedMap.h"

// The forms in which models hand out their members. None has a member that changes anything.

/// A snapshot of a dictionary: later changes of the source do not show, so it can be walked while the source changes.
template <class TKey, class TValue>
class ReadOnlyDictionary : private Platform::OrderedMap<TKey, TValue> {
    using Map = Platform::OrderedMap<TKey, TValue>;

public:
    using typename Map::const_iterator;
    using typename Map::value_type;

    ReadOnlyDictionary() = default;
    explicit ReadOnlyDictionary(const Map& dictionary)
        : Map(dictionary)
    {
    }

    using Map::begin;
    using Map::Count;
    using Map::end;
    using Map::Keys;
    using Map::Values;

    const TValue& operator[](const TKey& key) const { return Map::At(key); }
    const TValue* TryGetValue(const TKey& key) const { return Map::Find(key); }
    bool ContainsKey(const TKey& key) const { return Map::Contains(key); }
    bool Contains(const value_type& item) const
    {
        return ContainsKey(item.first) && Map::At(item.first) == item.second;
    }
};

/// A live view of a set. Like any const reference, it must not be walked while the set changes.
template <class T>
using ReadOnlyHashSet = const Platform::OrderedSet<T>&;

namespace Corvane::Framework::Utilities {

/// A live view of a dictionary; its `Keys` and `Values` are read-only views too.
template <class TKey, class TValue>
using ReadOnlyDictionary = const Platform::OrderedMap<TKey, TValue>&;

} // namespace Corvane::Framework::Utilities

namespace ExtensionMethods {

template <class T>
ReadOnlyHashSet<T> AsReadOnly(const Platform::OrderedSet<T>& hashSet)
{
    return hashSet;
}

template <class T1, class T2>
ReadOnlyDictionary<T1, T2> AsReadOnly(const Platform::OrderedMap<T1, T2>& dictionary)
{
    return ReadOnlyDictionary<T1, T2>(dictionary);
}

} // namespace ExtensionMethods
