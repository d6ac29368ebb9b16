#pragma once

#include "platform/json/JsonForm.h"

/// Objects to JSON text and back, by the same rules for every caller. Failures are `Platform::JsonError`.
namespace JsonSerializeExtensions {

inline QString EnsureValidJson(const QString& serializedState)
{
    return serializedState.isEmpty() ? "{}" : serializedState;
}

template <class T>
QString JsonSerialize(const T& value, bool prettifyJson = false)
{
    using Platform::JsonStyle;
    return Platform::PrintJson(Platform::ToJson(value), prettifyJson ? JsonStyle::Pretty : JsonStyle::Compact);
}

/// An empty text gives a newly constructed `T`.
template <class T>
T JsonDeserialize(const QString& serializedState)
{
    T value{};
    Platform::FromJson(Platform::ParseJson(EnsureValidJson(serializedState)), value);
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
