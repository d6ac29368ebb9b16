#pragma once

#include <QUrl>

namespace Corvane::Framework::Utilities::UriExtensions {

/// Resolves the second address against the first, which must be absolute (RFC 3986).
QUrl CombineUri(const QString& baseUri, const QString& relativeOrAbsoluteUri);
QString CombineUriToString(const QString& baseUri, const QString& relativeOrAbsoluteUri);

} // namespace Corvane::Framework::Utilities::UriExtensions
