#include "platform/Log.h"

namespace Platform::Log {
namespace {

Event<LogType, const QString&>& Listeners()
{
    static Event<LogType, const QString&> listeners;
    return listeners;
}

void Write(LogType type, const QString& text)
{
    static bool isWriting = false;
    if (std::exchange(isWriting, true))
        return;
    Guarded([&] { Listeners().Raise(type, text); });
    isWriting = false;
}

} // namespace

void Message(const QString& text)
{
    Write(LogType::Message, text);
}

void Warning(const QString& text)
{
    Write(LogType::Warning, text);
}

void Exception(const std::exception& exception)
{
    Write(LogType::Exception, QString::fromUtf8(exception.what()));
}

void Exception(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception.");
    }
}

const Event<LogType, const QString&>& MessageReceived()
{
    return Listeners();
}

} // namespace Platform::Log
