#pragma once

#include <QVariantMap>

#include <memory>

namespace Corvane::Framework {

/// The values of a translation's named parameters. Numbers stay numbers, for plurals; the rest becomes text.
using TextParameters = QVariantMap;

class IMessageFormatter {
public:
    virtual ~IMessageFormatter() = default;

    /// Fills in an ICU pattern such as "{count, plural, one {# round} other {# rounds}}". A malformed one is an error.
    virtual QString FormatMessage(const QString& pattern, const TextParameters& parameters) = 0;
};

/// Follows the plural rules of one locale, and parses each pattern once.
class MessageFormatter : public IMessageFormatter {
public:
    explicit MessageFormatter(const QString& locale = "en");
    ~MessageFormatter() override;

    QString FormatMessage(const QString& pattern, const TextParameters& parameters) override;

private:
    struct Patterns;
    std::unique_ptr<Patterns> patterns;
};

} // namespace Corvane::Framework
