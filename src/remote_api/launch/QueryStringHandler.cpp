/*
 * Cuts the query out of an address, splits it into decoded parameters and keeps them for lookup by
 * name.
 */
#include "remote_api/launch/QueryStringHandler.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QUrl>

namespace Corvane::Framework::Utilities {
namespace {

QString Decode(QString text)
{
    // The plus signs go first, since decoding can produce real ones: "a%2Bb+c" becomes "a+b c".
    return QUrl::fromPercentEncoding(text.replace(u'+', u' ').toUtf8());
}

} // namespace

QHash<QString, QString> ParseQueryString(const QString& queryString)
{
    QHash<QString, QString> parameters;
    if (!queryString.startsWith(u'?'))
        return parameters;
    // Pieces are split before they are decoded, so an encoded "&" or "=" stays part of its value.
    // "a" gives an empty value, and "a=b=c" is logged and skipped.
    for (const QString& piece : QString(queryString).replace(u'?', u'&').split(u'&', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() > 2)
            Platform::Log::Exception(Platform::Error("Invalid URI parameter."));
        else
            parameters.insert(Decode(parts.front()), Decode(parts.value(1)));
    }
    return parameters;
}

QString QueryStringOf(const QString& address)
{
    const QString withoutFragment = address.section(u'#', 0, 0);
    const qsizetype start = withoutFragment.indexOf(u'?');
    return start < 0 ? QString() : withoutFragment.sliced(start);
}

QString QueryStringHandler::GetParameter(const QString& key) const
{
    if (!HasParameter(key))
        Platform::Log::Warning(key + " not found. Returned empty string.");
    return parameters.value(key);
}

void QueryStringHandler::SimulateQueryString(const QString& queryString)
{
    // This merges: names that the new query lacks keep their earlier values.
    parameters.insert(ParseQueryString(queryString));
    OnQueryStringReceived.Raise();
}

} // namespace Corvane::Framework::Utilities
