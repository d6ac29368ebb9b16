#pragma once

#include "platform/Event.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace Platform {

enum class LogType { Message, Warning, Exception };

/// The process's log. It only hands lines to its listeners; `main` is the one that prints them.
namespace Log {

void Message(const QString& text);
void Warning(const QString& text);
void Exception(const std::exception& exception);
void Exception(const std::exception_ptr& exception);

/// Raised for every line. What a listener logs or throws itself is dropped.
const Event<LogType, const QString&>& MessageReceived();

/// What of a text from outside goes into a line: its start, with its control characters written as escapes.
QString Excerpt(QStringView text);

} // namespace Log

/// Writes the lines that it is handed, but a line that repeats the one before only once: its repeats are counted, and
/// the count is written before the next other line or at the end. A backend that is down, for one, is reported by every
/// call.
class RepeatFolder {
public:
    explicit RepeatFolder(std::function<void(LogType, const QString&)> write);
    RepeatFolder(const RepeatFolder&) = delete;
    RepeatFolder& operator=(const RepeatFolder&) = delete;
    ~RepeatFolder();

    void operator()(LogType type, const QString& text);

private:
    void WriteRepeats();

    std::function<void(LogType, const QString&)> write;
    std::optional<std::pair<LogType, QString>> last;
    int repeats = 0;
};

/// Where an exception stops: runs the action and logs what it throws. Everything that Qt calls goes through here.
template <class Action>
bool Guarded(Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace Platform
