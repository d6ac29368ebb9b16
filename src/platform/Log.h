#pragma once

#include "platform/Event.h"

#include <QString>

#include <exception>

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

} // namespace Log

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
