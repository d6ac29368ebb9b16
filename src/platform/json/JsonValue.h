#pragma once

#include "platform/Error.h"

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace Platform {

class JsonError : public Error {
public:
    using Error::Error;
};

class JsonValue;
using JsonArray = std::vector<JsonValue>;

/// Members in the order in which they were added. Names are compared exactly.
class JsonObject {
public:
    using Member = std::pair<QString, JsonValue>;

    JsonObject();
    JsonObject(std::initializer_list<Member> members);
    /// The names must be distinct.
    explicit JsonObject(std::vector<Member> members);

    /// The name must be new.
    void Add(QString name, JsonValue value);
    const JsonValue* Find(QStringView name) const;

    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;
    std::size_t size() const;

    bool operator==(const JsonObject& other) const;

private:
    std::vector<Member> members;
};

/// A node of the one JSON tree of the program.
class JsonValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, QString, JsonArray, JsonObject>;

    JsonValue() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<T>, JsonValue>>,
        class = std::enable_if_t<std::is_constructible_v<Variant, T>>>
    JsonValue(T&& value)
        : value(std::forward<T>(value))
    {
    }

    bool IsNull() const { return value.index() == 0; }

    /// The value if it is a `T`, one of the types of `Variant`.
    template <class T>
    const T* If() const
    {
        return std::get_if<T>(&value);
    }

    /// The same, but a value of another kind is an error.
    template <class T>
    const T& As() const
    {
        if (const T* typed = If<T>())
            return *typed;
        throw JsonError(Mismatch(JsonValue(T{}).KindName()));
    }

    /// A member, if this is an object that has it.
    const JsonValue* Find(QStringView name) const;

    const Variant& Value() const { return value; }

    /// "null", "a boolean", "an array" and so on.
    const char* KindName() const;
    /// "Expected ... but found ...".
    QString Mismatch(const char* expected) const;

    bool operator==(const JsonValue&) const = default;

private:
    Variant value;
};

/// Reads the first value of the text. Beyond plain JSON it accepts comments, missing and trailing commas, "\a", "\0",
/// NaN and Infinity; it refuses a repeated member name and more than 512 levels. A number is a double if it has a
/// fraction or an exponent.
JsonValue ParseJson(QStringView text);
/// The same, and where in the text the value ends.
JsonValue ParseJson(QStringView text, qsizetype& end);

enum class JsonStyle {
    Compact, ///< The form of stored missions: no white space, and the dialect's own escapes and numbers.
    Pretty, ///< The same, indented by four spaces.
    Standard, ///< Compact, and readable by any JSON parser: a number that is not finite becomes null.
    StandardPretty, ///< The same, indented by four spaces.
};

QString PrintJson(const JsonValue& value, JsonStyle style = JsonStyle::Compact);

} // namespace Platform
