#include "framework/localisation/Culture.h"

#include <optional>

namespace Corvane::Framework::Culture {
namespace {

/// Set on the first change of the number format; all of it runs on the main thread.
std::optional<QLocale>& TextLanguage()
{
    static std::optional<QLocale> language;
    return language;
}

} // namespace

void SetNumberFormat(const QLocale& numbers)
{
    if (!TextLanguage())
        TextLanguage() = QLocale();
    QLocale::setDefault(numbers);
}

QCollator TextOrder()
{
    const QLocale language = TextLanguage().value_or(QLocale());
    return QCollator(language.language() == QLocale::C ? QLocale(QLocale::English) : language);
}

} // namespace Corvane::Framework::Culture
