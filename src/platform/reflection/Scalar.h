#pragma once

#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Guid.h"

#include <variant>

namespace Platform {

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

/// A value that fits one column of a table or one "?" of a query. Booleans, enumerations and moments count as whole
/// numbers.
class Scalar {
public:
    using Variant = std::variant<std::nullptr_t, std::int64_t, double, QString, Guid>;
    enum class Kind { Null, Integer, Real, Text, Guid };

    Scalar() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<T, Scalar>>>
    Scalar(const T& from)
    {
        if constexpr (Optional<T>)
            *this = from ? Scalar(*from) : Scalar();
        else if constexpr (std::is_same_v<T, DateTime>)
            value = from.time_since_epoch().count();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<std::int64_t>(from);
        else
            value = from;
    }

    /// The kind of a `T`'s values, and `Null` for a type that is no scalar.
    template <class T>
    static constexpr Kind KindOf()
    {
        if constexpr (Optional<T>)
            return KindOf<typename T::value_type>();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, DateTime>)
            return Kind::Integer;
        else if constexpr (std::is_floating_point_v<T>)
            return Kind::Real;
        else if constexpr (std::is_same_v<T, QString>)
            return Kind::Text;
        else
            return std::is_same_v<T, Guid> ? Kind::Guid : Kind::Null;
    }

    bool IsNull() const { return value.index() == 0; }
    const Variant& Value() const { return value; }

    /// A value of another kind is an error.
    template <class T>
    T As() const
    {
        if constexpr (Optional<T>)
            return IsNull() ? T() : T(As<typename T::value_type>());
        else if constexpr (std::is_same_v<T, DateTime>)
            return DateTime(TimeSpan(Held<std::int64_t>()));
        else if constexpr (KindOf<T>() == Kind::Integer)
            return static_cast<T>(Held<std::int64_t>());
        else if constexpr (KindOf<T>() == Kind::Real)
            return static_cast<T>(std::holds_alternative<double>(value) ? Held<double>() : Held<std::int64_t>());
        else
            return Held<T>();
    }

    /// Null leaves a place that cannot be absent as it is.
    template <class T>
    void ReadInto(T& place) const
    {
        if (!IsNull() || Optional<T>)
            place = As<T>();
    }

    bool operator==(const Scalar&) const = default;

private:
    template <class T>
    const T& Held() const
    {
        if (const T* held = std::get_if<T>(&value))
            return *held;
        throw Error("A stored value is of another kind than expected.");
    }

    Variant value;
};

/// Converts the values of one scalar type, through their address.
struct ScalarOperations {
    Scalar::Kind kind;
    Scalar (*get)(const void* value);
    void (*set)(void* value, const Scalar& from);
};

/// Null for a type that is no scalar.
template <class T>
const ScalarOperations* ScalarOperationsOf()
{
    if constexpr (Scalar::KindOf<T>() == Scalar::Kind::Null) {
        return nullptr;
    } else {
        static constexpr ScalarOperations operations{
            Scalar::KindOf<T>(),
            [](const void* value) { return Scalar(*static_cast<const T*>(value)); },
            [](void* value, const Scalar& from) { from.ReadInto(*static_cast<T*>(value)); },
        };
        return &operations;
    }
}

} // namespace Platform
