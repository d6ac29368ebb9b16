/*
 * Reads a version from text and writes it back as "major.minor.patch". The constructor wants
 * exactly three pieces between dots, and IsValid runs that same constructor and turns its
 * exception into false, so the two cannot disagree.
 */
#include "framework/bootstrap/SymanticVersion.h"

#include "platform/Error.h"

#include <QStringList>

namespace Corvane::Framework {
namespace {

int ParseNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw InvalidVersion("not a valid major version.");
    return number;
}

} // namespace

SymanticVersion::SymanticVersion(const QString& version)
{
    // split keeps empty pieces: "1..2" passes the count with three, then fails in ParseNumber on
    // the empty one.
    const QStringList numbers = version.split(u'.');
    if (numbers.size() != 3)
        throw InvalidVersion("string is not a valid symantic version.");
    *this = {ParseNumber(numbers[0]), ParseNumber(numbers[1]), ParseNumber(numbers[2])};
}

bool SymanticVersion::IsValid(const QString& symanticVersion)
{
    try {
        SymanticVersion{symanticVersion};
        return true;
    } catch (const Platform::Error&) {
        return false;
    }
}

QString SymanticVersion::ToString() const
{
    return QString("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

} // namespace Corvane::Framework
