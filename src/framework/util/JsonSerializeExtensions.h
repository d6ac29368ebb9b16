#pragma once

#include "platform/json/JsonForm.h"

/// Objects to JSON text and back, by the same rules for every caller. Failures are `Platform::JsonError`.
namespace JsonSerializeExtensions {

inline QString EnsureValidJson(const QString& serializedState)
{
    return serializedState.isEmpty() ? "{}" : serializedState;
}

/// For a value whose type is known only at run time.
inline QString JsonSerialize(const void* value, const Platform::ValueOperations& type, bool prettifyJson = false)
{
    using enum Platform::JsonStyle;
    return Platform::PrintJson(Platform::JsonWriter::Convert(value, type), prettifyJson ? Pretty : Compact);
}

/// The same the other way, into a value that the caller has just constructed.
inline void JsonDeserialize(const QString& serializedState, void* value, const Platform::ValueOperations& type)
{
    Platform::JsonReader::Convert(Platform::ParseJson(EnsureValidJson(serializedState)), value, type);
}

template <class T>
QString JsonSerialize(const T& value, bool prettifyJson = false)
{
    return JsonSerialize(&value, Platform::OperationsOf<T>(), prettifyJson);
}

/// An empty text gives a newly constructed `T`.
template <class T>
T JsonDeserialize(const QString& serializedState)
{
    T value{};
    JsonDeserialize(serializedState, &value, Platform::OperationsOf<T>());
    return value;
}

template <class T>
std::optional<QString> TryJsonSerialize(const T& value, bool prettifyJson = false)
{
    try {
        return JsonSerialize(value, prettifyJson);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> TryJsonDeserialize(const QString& serializedState)
{
    try {
        return JsonDeserialize<T>(serializedState);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace JsonSerializeExtensions
