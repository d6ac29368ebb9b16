#pragma once

#include "platform/Environment.h"

#include <QByteArray>

#include <optional>

namespace Corvane::Framework {

/// Keeps bearer tokens unreadable at rest. The key belongs to this installation and lies in a file of its own, so a
/// copy of the database gives no token away.
class TokenSealer {
public:
    explicit TokenSealer(const Platform::Folders& folders);

    /// A text that is safe to store, different every time. The empty token stays empty.
    QString Seal(const QString& token) const;

    /// Absent for an empty or damaged text, and for one that was sealed under another key.
    std::optional<QString> Open(const QString& sealed) const;

private:
    bool LoadKey() const;

    QString keyPath;
    mutable QByteArray key;
};

} // namespace Corvane::Framework
