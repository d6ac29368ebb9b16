/*
 * Names the kind of a stored value and moves it to and from JSON under that name. The error texts
 * use the same names, so a message and the stored document agree on what a kind is called.
 */
#include "framework/preferences/TypedValue.h"

#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

QString KindName(const TypedValue& value)
{
    // The variant's index picks the name, so both must keep one order: a `float` has index 4 and
    // gives "Single". The assertion notices a missing name but not two that are swapped.
    static constexpr std::array Names{"Object", "Int32", "String", "Boolean", "Single", "Guid"};
    static_assert(Names.size() == std::variant_size_v<TypedValue>);
    return Names[value.index()];
}

bool KindClashes(const TypedValues& values, const QString& key, const TypedValue& sample)
{
    const TypedValue* stored = values.Find(key);
    // A missing key does not clash either, so no clash does not mean that there is a value to
    // read.
    return stored && !std::holds_alternative<std::monostate>(*stored) && stored->index() != sample.index();
}

void FailToGet(const QString& key, const TypedValue& sample)
{
    throw InvalidCastException(QString("key %1 is not of type %2").arg(key, KindName(sample)));
}

void FailToSet(const QString& key, const TypedValue& sample)
{
    throw InvalidCastException(
        QString("key %1 is already in the configuration but not of type %2").arg(key, KindName(sample)));
}

} // namespace Corvane::Framework

namespace Platform {

using Corvane::Framework::KindName;
using Corvane::Framework::TypedValue;

JsonValue JsonForm<TypedValue>::Write(const TypedValue& value, JsonWriter& writer)
{
    const auto write = [&]<class T>(const T& typed) -> JsonValue {
        if constexpr (std::is_same_v<T, std::monostate>)
            return {};
        else if constexpr (std::is_same_v<T, float>) // Its own form keeps only seven digits.
            return static_cast<double>(typed);
        else
            return writer.Write(typed);
    };
    return JsonObject{{KindName(value), std::visit(write, value)}};
}

void JsonForm<TypedValue>::Read(const JsonValue& json, TypedValue& value, JsonReader& reader)
{
    const auto readIfOfKind = [&](auto typed) {
        if (const JsonValue* content = json.Find(KindName(typed))) {
            reader.Read(*content, typed);
            value = std::move(typed);
        }
    };
    // Starts from the absent value, which stays when no known kind is named, as with "Object".
    // Should several be present, the last one in the order below wins.
    value = {};
    readIfOfKind(int());
    readIfOfKind(QString());
    readIfOfKind(bool());
    readIfOfKind(float());
    readIfOfKind(Guid());
}

} // namespace Platform
