/*
 * Chooses at compile time how each C++ type is turned into JSON and back. Containers, optionals
 * and pointers handle their own shape and hand what they hold back to the writer or reader, so
 * nested types are resolved one level at a time. Described classes and shared records are passed
 * on with their RecordInfo. ToJson and FromJson start the process through OperationsOf, a table of
 * functions that lets the writer and reader work on a value by address without knowing its type.
 */
#pragma once

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/OrderedMap.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/reflection/Scalar.h"

#include <optional>

// `JsonForm<T>` says how a declared type is written and read. Specialise it to give a class a converter of its own.
// A null read into a place that cannot be absent leaves it as it was.

namespace Platform {

/// An enumeration is written by name if a function `EnumNames NamesOf(TheEnum)` stands beside it, else as its number.
struct EnumNames {
    std::vector<std::pair<std::int64_t, QString>> names; ///< In ascending order of value.
    // Matters for writing alone: ReadEnum combines several names whether or not this is set.
    bool isFlags = false;
};

namespace Detail {

std::optional<std::int64_t> ReadInteger(const JsonValue& json, std::int64_t least, std::int64_t most, JsonReader&);
std::optional<double> ReadDouble(const JsonValue& json, JsonReader& reader);
std::optional<std::int64_t> ReadEnum(const JsonValue& json, const EnumNames& names, JsonReader& reader);
JsonValue WriteEnum(std::int64_t value, const EnumNames& names);

template <class Collection, bool IsNumbered>
struct SequenceForm {
    static JsonValue Write(const Collection& collection, JsonWriter& writer)
    {
        // Vectors, ordered sets and ordered maps skip a number before their elements are written;
        // Array does not.
        if (IsNumbered)
            writer.SkipNumber();
        JsonArray array;
        array.reserve(collection.size());
        for (const auto& element : collection)
            array.push_back(writer.Write<typename Collection::value_type>(element));
        return array;
    }

    static void Read(const JsonValue& json, Collection& collection, JsonReader& reader)
    {
        reader.ReadCollection(json, collection, [&] { return ReadElements(json, collection, reader); });
    }

    static std::size_t ReadElements(const JsonValue& json, Collection& collection, JsonReader& reader)
    {
        const auto* array = reader.Expect<JsonArray>(json);
        if (!array)
            return 0;
        // Emptied only once the JSON has proved to be an array, so any other shape leaves the old
        // elements in place.
        collection = {};
        for (const JsonValue& child : *array) {
            typename Collection::value_type element{};
            // The null is reported but still takes its place if reading goes on: [1, null, 3] read
            // as integers appends three elements, the middle one 0. Types that can be absent, such
            // as pointers and optionals, take a null without a report.
            if (child.IsNull() && (std::is_arithmetic_v<decltype(element)> || Described<decltype(element)>))
                reader.Report("Expected an element but found null");
            reader.Read(child, element);
            if constexpr (requires { collection.Add(std::move(element)); })
                collection.Add(std::move(element));
            else
                collection.push_back(std::move(element));
        }
        // Counts the elements in the JSON, whatever the collection does with duplicates.
        return array->size();
    }
};

/// Defined for the types below.
template <class T>
struct ScalarForm {
    static JsonValue Write(const T& value, JsonWriter& writer);
    static void Read(const JsonValue& json, T& value, JsonReader& reader);
};

} // namespace Detail

template <>
struct JsonForm<bool> : Detail::ScalarForm<bool> {
};
template <>
struct JsonForm<float> : Detail::ScalarForm<float> {
};
template <>
struct JsonForm<double> : Detail::ScalarForm<double> {
};
template <>
struct JsonForm<QString> : Detail::ScalarForm<QString> {
};
template <>
struct JsonForm<Guid> : Detail::ScalarForm<Guid> {
};
template <>
struct JsonForm<DateTime> : Detail::ScalarForm<DateTime> {
};
template <>
struct JsonForm<JsonValue> : Detail::ScalarForm<JsonValue> {
};

// Matches bool too, but the full specialisation above takes precedence for it.
template <std::integral T>
struct JsonForm<T> {
    // An unsigned 64-bit value above the signed range is written as a negative number:
    // 18446744073709551615 becomes -1. Read uses signed limits for 8-byte types, so -1 passes and
    // the cast restores the value.
    static JsonValue Write(T value, JsonWriter&) { return static_cast<std::int64_t>(value); }

    static void Read(const JsonValue& json, T& value, JsonReader& reader)
    {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        // Smaller types use their own limits: 300 for an unsigned byte is reported and the old
        // value stays.
        if (const auto number = Detail::ReadInteger(json, Limits::min(), Limits::max(), reader))
            value = static_cast<T>(*number);
    }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct JsonForm<T> {
    static JsonValue Write(T value, JsonWriter&)
    {
        return Detail::WriteEnum(static_cast<std::int64_t>(value), Names());
    }

    static void Read(const JsonValue& json, T& value, JsonReader& reader)
    {
        if (const auto number = Detail::ReadEnum(json, Names(), reader))
            value = static_cast<T>(*number);
    }

    static const EnumNames& Names()
    {
        // Built once for each enumeration, on first use. NamesOf is looked up through the
        // enumeration's own namespace; without it the list is empty, so values are written as
        // numbers.
        static const EnumNames names = [] {
            if constexpr (requires { NamesOf(T{}); })
                return NamesOf(T{});
            else
                return EnumNames();
        }();
        return names;
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value, JsonWriter& writer)
    {
        return value ? writer.Write(*value) : JsonValue();
    }

    // Reading starts from a fresh T, so members that the JSON lacks get their defaults and not
    // what the optional held before. If the content does not fit, the optional still ends up
    // holding a value.
    static void Read(const JsonValue& json, std::optional<T>& value, JsonReader& reader)
    {
        if (json.IsNull())
            value.reset();
        else
            reader.Read(json, value.emplace(T{}));
    }
};

template <class T>
struct JsonForm<Array<T>> : Detail::SequenceForm<Array<T>, false> {
};
template <class T>
struct JsonForm<std::vector<T>> : Detail::SequenceForm<std::vector<T>, true> {
};
template <class T>
struct JsonForm<OrderedSet<T>> : Detail::SequenceForm<OrderedSet<T>, true> {
};

/// An object when every key is a text, else an array of objects with "Key" and "Value".
template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> {
    static JsonValue Write(const OrderedMap<Key, Value>& map, JsonWriter& writer)
    {
        writer.SkipNumber();
        JsonObject object;
        JsonArray pairs;
        for (const auto& [key, value] : map) {
            JsonValue keyJson = writer.Write(key);
            if (const auto* name = keyJson.If<QString>())
                object.Add(*name, writer.Write(value));
            else
                pairs.push_back(JsonObject{{"Key", std::move(keyJson)}, {"Value", writer.Write(value)}});
        }
        // An empty map is written as an empty object whatever its key type, and Read accepts that.
        return pairs.empty() ? JsonValue(std::move(object)) : JsonValue(std::move(pairs));
    }

    static void Read(const JsonValue& json, OrderedMap<Key, Value>& map, JsonReader& reader)
    {
        reader.ReadCollection(json, map, [&] { return ReadPairs(json, map, reader); });
    }

    static std::size_t ReadPairs(const JsonValue& json, OrderedMap<Key, Value>& map, JsonReader& reader)
    {
        // An object's names arrive here as JSON texts, so the key's own form parses them: a 64-bit
        // integer key reads "12" as 12.
        const auto readPair = [&](const JsonValue& keyJson, const JsonValue& valueJson) {
            Key key{};
            Value value{};
            reader.Read(keyJson, key);
            reader.Read(valueJson, value);
            map.Set(key, std::move(value));
        };
        // Either shape is accepted for any key type, and the map is cleared only after the shape
        // is known.
        if (const auto* pairs = reader.Content(json).If<JsonArray>()) {
            map.Clear();
            for (const JsonValue& pair : *pairs) {
                if (pair.Find(u"Key") && pair.Find(u"Value"))
                    readPair(*pair.Find(u"Key"), *pair.Find(u"Value"));
                else
                    reader.Report("Expected an object with \"Key\" and \"Value\"");
            }
        } else if (const auto* object = reader.Expect<JsonObject>(json)) {
            map.Clear();
            for (const auto& [name, value] : *object) {
                // Names that the reader keeps for itself are not entries of the map.
                if (!JsonReader::IsReserved(name))
                    readPair(name, value);
            }
        }
        // Unlike ReadElements, this counts what the map holds afterwards; if neither shape
        // matched, that is its old content.
        return map.size();
    }
};

template <Described T>
struct JsonForm<T> {
    static JsonValue Write(const T& record, JsonWriter& writer)
    {
        return writer.WriteRecord(&record, RecordInfoOf<T>());
    }

    static void Read(const JsonValue& json, T& record, JsonReader& reader)
    {
        reader.ReadRecord(json, &record, RecordInfoOf<T>());
    }
};

/// A record with identity: it may be null, shared between places, or of a `Subtype` of the declared class.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    using Declared = std::remove_const_t<T>;

    static JsonValue Write(const std::shared_ptr<T>& record, JsonWriter& writer)
    {
        if (!record)
            return {};
        const T& object = *record;
        // The cast to void gives the address of the complete object, so a record held through
        // different base classes is still recognised as one. For the same reason the type passed
        // on is the one the object really has.
        if constexpr (std::is_polymorphic_v<T>)
            return writer.WriteShared(dynamic_cast<const void*>(&object), typeid(object), RecordInfoOf<Declared>());
        else
            return writer.WriteShared(&object, typeid(T), RecordInfoOf<Declared>());
    }

    static void Read(const JsonValue& json, std::shared_ptr<T>& record, JsonReader& reader)
    {
        // The cast checks nothing at run time: it relies on ReadShared returning an object that
        // fits the declared class.
        record = std::static_pointer_cast<T>(reader.ReadShared(json, RecordInfoOf<Declared>()));
    }
};

/// A reference to a record that some other place of the same graph owns.
template <class T>
struct JsonForm<std::weak_ptr<T>> {
    // A reference whose record is gone is written as null.
    static JsonValue Write(const std::weak_ptr<T>& record, JsonWriter& writer) { return writer.Write(record.lock()); }

    static void Read(const JsonValue& json, std::weak_ptr<T>& record, JsonReader& reader)
    {
        // Keeps the record alive only during this call. If nothing else owns it afterwards, the
        // weak reference is expired.
        std::shared_ptr<T> shared;
        reader.Read(json, shared);
        record = shared;
    }
};

template <class T>
const ValueOperations& OperationsOf()
{
    // The entries are matched to the fields of ValueOperations by position, so their order must
    // follow that type. A type that cannot be copied still gets a table; it throws only when a
    // copy is asked for.
    static const ValueOperations operations{
        typeid(T),
        [](const void* value) -> std::any {
            if constexpr (std::is_copy_constructible_v<T>)
                return *static_cast<const T*>(value);
            else
                throw Error(TypeName(typeid(T)) + " cannot be copied.");
        },
        [](void* value, const std::any& from) {
            // The held type must be exactly T, else any_cast throws std::bad_any_cast.
            if constexpr (std::is_copy_assignable_v<T>)
                *static_cast<T*>(value) = std::any_cast<const T&>(from);
            else
                throw Error(TypeName(typeid(T)) + " cannot be copied.");
        },
        [](void* value) {
            // A type that cannot be move-assigned is left as it is.
            if constexpr (std::is_move_assignable_v<T>)
                *static_cast<T*>(value) = T{};
        },
        [](const void* value, JsonWriter& writer) { return writer.Write(*static_cast<const T*>(value)); },
        [](const JsonValue& json, void* value, JsonReader& reader) { reader.Read(json, *static_cast<T*>(value)); },
        [](const std::any& held) -> const void* { return &Required(std::any_cast<T>(&held), "value of that type"); },
        ScalarOperationsOf<T>(),
    };
    return operations;
}

template <class T>
JsonValue ToJson(const T& value)
{
    return JsonWriter::Convert(&value, OperationsOf<T>());
}

/// Reads over what `value` holds: members that the tree lacks stay as they are.
template <class T>
void FromJson(const JsonValue& json, T& value)
{
    JsonReader::Convert(json, &value, OperationsOf<T>());
}

} // namespace Platform
