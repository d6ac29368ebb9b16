/*
 * Joins a base address and a second one, which replaces the base when it is itself absolute.
 */
#include "framework/util/UriExtensions.h"

#include "platform/Error.h"

namespace Corvane::Framework::Utilities::UriExtensions {

QUrl CombineUri(const QString& baseUri, const QString& relativeOrAbsoluteUri)
{
    const QUrl base(baseUri);
    if (!base.isValid() || base.isRelative())
        throw Platform::Error(QString("\"%1\" is not an absolute address.").arg(baseUri));
    // The base's last segment is replaced unless a slash ends it: "users" against the path
    // "/api/v1" gives "/api/users", but against "/api/v1/" it gives "/api/v1/users".
    return base.resolved(QUrl(relativeOrAbsoluteUri));
}

QString CombineUriToString(const QString& baseUri, const QString& relativeOrAbsoluteUri)
{
    return CombineUri(baseUri, relativeOrAbsoluteUri).toString(QUrl::FullyEncoded);
}

} // namespace Corvane::Framework::Utilities::UriExtensions
