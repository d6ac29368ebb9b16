/*
 * Converts single values between C++ and JSON: numbers, enumerations, texts, Guids and dates. The
 * number and enumeration readers return nothing when the JSON does not fit, and their callers then
 * keep the value they had. A Guid or date whose text does not parse throws a JsonError instead.
 * Enumerations stored as numbers go through the same range check as integers.
 */
#include "platform/json/JsonForm.h"

#include <charconv>
#include <cmath>

namespace Platform::Detail {
namespace {

/// The double nearest to the float's seven digits, so that 0.1f is written "0.1".
double ToSevenDigits(float value)
{
    double rounded = value;
    // NaN, the infinities and the largest float skip the rounding. For the rest, six digits after
    // the point make seven in all, so 16777215 becomes 1.677722e+07 and is written as 16777220.
    if (std::abs(value) < std::numeric_limits<float>::max()) {
        char buffer[32];
        const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, 6).ptr;
        std::from_chars(buffer, end, rounded);
    }
    return rounded;
}

template <class T>
T ParseOrThrow(std::optional<T> (*parse)(QStringView), const QString& text, const char* what)
{
    if (const std::optional<T> value = parse(text))
        return *value;
    throw JsonError(QString("\"%1\" is not %2").arg(text.left(50), what));
}

} // namespace

std::optional<std::int64_t> ReadInteger(
    const JsonValue& json, std::int64_t least, std::int64_t most, JsonReader& reader)
{
    const JsonValue& content = reader.Content(json);
    std::int64_t number = 0;
    bool fits = true;
    if (const auto* fractional = content.If<double>()) {
        const double rounded = std::nearbyint(*fractional); // Halves go to the even neighbour.
        // The upper bound is strict because 2^63 is one more than the largest 64-bit integer. NaN
        // fails both comparisons, so it is never cast.
        fits = rounded >= -0x1p63 && rounded < 0x1p63;
        number = fits ? static_cast<std::int64_t>(rounded) : 0;
    } else if (content.If<QString>() && most == std::numeric_limits<std::int64_t>::max()) {
        // Text is accepted for 64-bit targets alone; text that is not a number clears `fits` and
        // is reported below.
        number = content.As<QString>().toLongLong(&fits);
    } else if (const auto* whole = reader.Expect<std::int64_t>(content)) {
        number = *whole;
    } else {
        return std::nullopt;
    }

    if (fits && number >= least && number <= most)
        return number;
    reader.Report(QString("Expected a whole number from %1 to %2").arg(least).arg(most));
    return std::nullopt;
}

std::optional<double> ReadDouble(const JsonValue& json, JsonReader& reader)
{
    // Whole numbers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
    // 9007199254740992.
    if (const auto* whole = reader.Content(json).If<std::int64_t>())
        return static_cast<double>(*whole);
    const auto* fractional = reader.Expect<double>(json);
    return fractional ? std::optional(*fractional) : std::nullopt;
}

std::optional<std::int64_t> ReadEnum(const JsonValue& json, const EnumNames& names, JsonReader& reader)
{
    const auto* text = reader.Content(json).If<QString>();
    if (!text)
        return ReadInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), reader);

    std::int64_t value = 0;
    // The values of the names are combined bit by bit: names for 1 and 4 give 5. An empty text
    // gives 0, and one unknown name rejects the whole text.
    for (const QString& name : text->split(u',', Qt::SkipEmptyParts)) {
        const auto known = std::ranges::find(names.names, name, [](const auto& entry) { return entry.second; });
        if (known == names.names.end()) {
            reader.Report(QString("\"%1\" is not a known name").arg(name.left(50)));
            return std::nullopt;
        }
        value |= known->first;
    }
    return value;
}

JsonValue WriteEnum(std::int64_t value, const EnumNames& names)
{
    QStringList parts;
    for (const auto& [known, name] : names.names) {
        // Zero is left out of the flag test because its bits are contained in any value; it is
        // named on an exact match. With names for 1, 2 and 3, the flags value 3 lists all three,
        // which read back as 3.
        if (known == value || (names.isFlags && known != 0 && (value & known) == known))
            parts.append(name);
    }
    // A flags value of 0 without a name becomes an empty text, which ReadEnum turns back into 0.
    return parts.isEmpty() && !names.isFlags ? JsonValue(value) : JsonValue(parts.join(u','));
}

template <class T>
JsonValue ScalarForm<T>::Write(const T& value, JsonWriter&)
{
    if constexpr (std::is_same_v<T, float>)
        return ToSevenDigits(value);
    else if constexpr (std::is_same_v<T, Guid> || std::is_same_v<T, DateTime>)
        return ToString(value);
    else
        return value;
}

template <class T>
void ScalarForm<T>::Read(const JsonValue& json, T& value, JsonReader& reader)
{
    // Takes the tree as it stands, a null included.
    if constexpr (std::is_same_v<T, JsonValue>) {
        value = json;
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadDouble(json, reader).value_or(value));
    } else if constexpr (std::is_same_v<T, Guid>) {
        if (const auto* text = reader.Expect<QString>(json))
            value = ParseOrThrow(ParseGuid, *text, "a Guid");
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (const auto* text = reader.Expect<QString>(json))
            value = ParseOrThrow(ParseDateTime, *text, "a date and time");
    } else if (const auto* typed = reader.Expect<T>(json)) {
        value = *typed;
    }
}

// The member bodies are in this source file, so a further scalar type needs its own instantiation
// here to link.
template struct ScalarForm<bool>;
template struct ScalarForm<float>;
template struct ScalarForm<double>;
template struct ScalarForm<QString>;
template struct ScalarForm<Guid>;
template struct ScalarForm<DateTime>;
template struct ScalarForm<JsonValue>;

} // namespace Platform::Detail
