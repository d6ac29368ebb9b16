/*
 * Formats ICU message patterns with named parameters. `FormatMessage` converts names and values to
 * ICU's types, fetches the parsed pattern from `Patterns`, which parses it on first use, and turns
 * the result back into a `QString`. ICU reports failure through a status code, which becomes an
 * exception after parsing and again after formatting.
 */
#include "framework/localisation/MessageFormatter.h"

#include "platform/Error.h"

#include <unicode/msgfmt.h>

#include <unordered_map>

namespace Corvane::Framework {
namespace {

icu::UnicodeString ToIcu(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int>(text.size())};
}

icu::Formattable ToIcu(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return static_cast<std::int64_t>(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        // An unsigned 64-bit value can exceed the signed range: 2^63 would turn negative as an
        // `int64_t`. As a double it keeps its size, though above 2^53 not each digit.
        return value.toDouble();
    default:
        return ToIcu(value.toString());
    }
}

void RequireSuccess(UErrorCode status, const QString& pattern)
{
    // ICU warnings do not count as failures and pass.
    if (U_FAILURE(status))
        throw Platform::Error(QString("The message \"%1\" cannot be formatted: %2.").arg(pattern, u_errorName(status)));
}

} // namespace

// The pattern alone can serve as the cache key because the locale stays the same for the life of
// the formatter.
struct MessageFormatter::Patterns {
    const icu::MessageFormat& Parsed(const QString& pattern)
    {
        if (!cache.contains(pattern)) {
            UErrorCode status = U_ZERO_ERROR;
            auto format = std::make_unique<icu::MessageFormat>(ToIcu(pattern), locale, status);
            RequireSuccess(status, pattern);
            // Reached only after a successful parse, so a malformed pattern is never cached and
            // fails again on each use.
            cache.emplace(pattern, std::move(format));
        }
        return *cache.at(pattern);
    }

    icu::Locale locale;
    std::unordered_map<QString, std::unique_ptr<icu::MessageFormat>> cache;
};

MessageFormatter::MessageFormatter(const QString& locale)
    : patterns(new Patterns{icu::Locale(qPrintable(locale))})
{
}

// Defined here because `unique_ptr` needs the complete `Patterns` to delete it, and the header
// only declares that type.
MessageFormatter::~MessageFormatter() = default;

QString MessageFormatter::FormatMessage(const QString& pattern, const TextParameters& parameters)
{
    // Parallel lists: the name at one position belongs to the value at the same position.
    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> values;
    for (const auto& [name, value] : parameters.asKeyValueRange()) {
        names.push_back(ToIcu(name));
        values.push_back(ToIcu(value));
    }

    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    patterns->Parsed(pattern).format(names.data(), values.data(), static_cast<int>(names.size()), text, status);
    RequireSuccess(status, pattern);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace Corvane::Framework
