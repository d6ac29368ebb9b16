#pragma once

#include <QString>

#include <stdexcept>

namespace Platform {

/// The base of everything the game throws. The message is English and meant for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString Message() const { return QString::fromUtf8(what()); }
};

/// What a pointer or an optional holds. An empty one is an error that names `what`, never undefined behaviour.
template <class Nullable>
decltype(auto) Required(Nullable&& nullable, const char* what)
{
    if (!nullable)
        throw Error(QString("Missing %1.").arg(what));
    return *nullable;
}

} // namespace Platform
