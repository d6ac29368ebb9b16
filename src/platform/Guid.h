#pragma once

#include <QString>
#include <QUuid>

#include <optional>

using Guid = QUuid;

namespace Platform {

/// 32 lower-case hexadecimal digits, grouped 8-4-4-4-12.
QString ToString(const Guid& guid);

/// Reads either case, with or without hyphens, braces or parentheses. The Guid of all zeros is a Guid like any other.
std::optional<Guid> ParseGuid(QStringView text);

} // namespace Platform
