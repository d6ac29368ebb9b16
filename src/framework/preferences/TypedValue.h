#pragma once

#include "platform/Guid.h"
#include "platform/OrderedMap.h"
#include "platform/reflection/Record.h"

#include <variant>

namespace Corvane::Framework {

/// A stored value that comes back with exactly the kind it was given. `std::monostate` is the absent value.
using TypedValue = std::variant<std::monostate, int, QString, bool, float, Guid>;
using TypedValues = Platform::OrderedMap<QString, TypedValue>;

class InvalidCastException : public Platform::Error {
public:
    using Error::Error;
};

/// "Int32", "String", "Boolean", "Single" or "Guid"; "Object" for the absent value.
QString KindName(const TypedValue& value);

/// Whether the key holds a value of another kind than `sample`. The absent value clashes with none.
bool KindClashes(const TypedValues& values, const QString& key, const TypedValue& sample);

[[noreturn]] void FailToGet(const QString& key, const TypedValue& sample);
[[noreturn]] void FailToSet(const QString& key, const TypedValue& sample);

} // namespace Corvane::Framework

/// An object whose one member is named after the kind: {"Single": 2.0}.
template <>
struct Platform::JsonForm<Corvane::Framework::TypedValue> {
    static JsonValue Write(const Corvane::Framework::TypedValue& value, JsonWriter& writer);
    static void Read(const JsonValue& json, Corvane::Framework::TypedValue& value, JsonReader& reader);
};
