#pragma once

#include "platform/json/JsonValue.h"
#include "platform/reflection/Record.h"

#include <unordered_map>
#include <unordered_set>

namespace Platform {

/// One conversion of an object graph to a tree. It numbers records, lists, sets and maps in the order in which it meets
/// them; a shared record is written once, with "$id", and as "$ref" everywhere else.
class JsonWriter {
public:
    static JsonValue Convert(const void* root, const ValueOperations& operations);

    template <class T>
    JsonValue Write(const T& value)
    {
        return JsonForm<T>::Write(value, *this);
    }

    /// For a list, set or map: it is never shared, but stored files count it.
    void SkipNumber() { ++nextNumber; }

    JsonValue WriteRecord(const void* record, const RecordInfo& info);
    /// `record` is the whole object, of class `actual`, in a place declared as `declared`.
    JsonValue WriteShared(const void* record, std::type_index actual, const RecordInfo& declared);

private:
    JsonObject WriteMembers(const void* record, const RecordInfo& info);

    int nextNumber = 0;
    std::unordered_map<const void*, int> numbers;
    std::unordered_set<int> referred;
};

} // namespace Platform
