#pragma once

// What every test file starts with.

#include "platform/Error.h"
#include "platform/FrameLoop.h"
#include "platform/Guid.h"
#include "support/LogWatcher.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Guid& guid, std::ostream* out)
{
    *out << Platform::ToString(guid).toStdString();
}

namespace Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// Matches a `QString` that contains the text.
MATCHER_P(Mentions, text, "")
{
    return arg.contains(QString(text));
}

/// The message of what the action throws, or "nothing thrown".
template <class Action>
QString FailureOf(Action&& action)
{
    try {
        static_cast<void>(action());
        return "nothing thrown";
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
}

inline void StepFrames(Platform::FrameLoop& loop, int frames, float seconds = 1.0f / 60)
{
    for (int i = 0; i < frames; ++i)
        loop.Step(seconds);
}

} // namespace Testing
