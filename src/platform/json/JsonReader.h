#pragma once

#include "platform/json/JsonValue.h"
#include "platform/reflection/Record.h"

#include <QStringList>

#include <map>
#include <optional>
#include <unordered_map>

namespace Platform {

/// One conversion of a tree to an object graph. A value that does not fit is reported and the read goes on; at the end
/// all reports are thrown together, so the result is whole or there is none.
class JsonReader {
public:
    using KeptRecords = std::vector<std::shared_ptr<void>>;

    /// Returns the records that were given to `Keep`.
    static KeptRecords Convert(const JsonValue& json, void* root, const ValueOperations& operations);

    template <class T>
    void Read(const JsonValue& json, T& value)
    {
        JsonForm<T>::Read(json, value, *this);
    }

    void Report(const QString& problem);

    /// The value if it is a `T`. Null gives nothing; any other kind gives nothing and is reported.
    template <class T>
    const T* Expect(const JsonValue& json)
    {
        const JsonValue& content = Content(json);
        const T* typed = content.If<T>();
        if (!typed && !content.IsNull())
            Report(content.Mismatch(JsonValue(T{}).KindName()));
        return typed;
    }

    /// The value itself, or what it wraps in "$content". Only shared records can be referred to.
    const JsonValue& Content(const JsonValue& json);

    void ReadRecord(const JsonValue& json, void* record, const RecordInfo& info);
    /// A new or earlier record, as a pointer to its `declared` part.
    std::shared_ptr<void> ReadShared(const JsonValue& json, const RecordInfo& declared);

    /// For a form that refers to a record without owning it.
    void Keep(std::shared_ptr<void> record) { kept.push_back(std::move(record)); }

    /// A list, set or map, of which `readElements` reads the full form and returns the number of elements. Collections
    /// are values, so a reference to an earlier one gives a copy.
    template <class T, class ReadElements>
    void ReadCollection(const JsonValue& json, T& collection, ReadElements readElements)
    {
        if (const std::any* earlier = EarlierCollection(json, typeid(T))) {
            collection = std::any_cast<const T&>(*earlier);
            return;
        }
        const std::size_t before = elementsRead;
        const std::size_t elements = readElements();
        elementsRead += elements;
        if (const std::optional<int> number = OwnNumber(json))
            collections[*number] = {collection, elementsRead - before};
    }

    static bool IsReserved(QStringView name);

private:
    struct Shared {
        std::shared_ptr<void> record;
        const RecordInfo* info;
    };

    struct Collection {
        std::any value;
        std::size_t elements = 0; ///< With those of the collections inside it.
    };

    static std::optional<int> OwnNumber(const JsonValue& json);
    const std::any* EarlierCollection(const JsonValue& json, const std::type_info& type);
    void ReadMembers(const JsonValue& content, void* record, const RecordInfo& info);
    const RecordInfo* ClassNamed(const JsonValue& name, const RecordInfo& declared);
    void ReleaseShared();

    std::vector<Shared> shared;
    // Not hashed: the text chooses the numbers, and could put them all into one bucket.
    std::map<int, std::size_t> positionOfNumber;
    std::map<int, Collection> collections;
    std::size_t elementsRead = 0;
    std::size_t elementsCopied = 0;
    KeptRecords kept;
    std::unordered_map<const RecordInfo*, std::unordered_map<QString, const RecordInfo*>> classesNamed;
    const PropertyInfo* currentProperty = nullptr;
    QStringList reports;
};

} // namespace Platform
