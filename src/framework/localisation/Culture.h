#pragma once

#include <QCollator>
#include <QLocale>

/// The process's culture: the number format that texts are written in, and the language whose rules order them. Qt
/// keeps both in the default locale; the game replaces only the number format.
namespace Corvane::Framework::Culture {

/// Makes `numbers` the format of every number written from now on. Texts keep the order of the language that the
/// process had before the first call.
void SetNumberFormat(const QLocale& numbers);

/// Orders texts by the rules of the process's language. The C locale has none, and orders like English.
QCollator TextOrder();

} // namespace Corvane::Framework::Culture
