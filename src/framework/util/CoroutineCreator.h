#pragma once

#include "platform/Component.h"

namespace Corvane::Framework {

/// Runs routines for plain objects, until the end of the run. There is one at a time. A routine that uses an object
/// with a shorter life belongs in a `Platform::RoutineHost` of that object.
class CoroutineCreator : public Platform::Component {
public:
    explicit CoroutineCreator(Platform::FrameLoop& loop);
    ~CoroutineCreator() override;

    static Platform::RoutineHandle MakeCoroutine(Platform::Routine routine);
    /// Calls the action after that much scaled time.
    static Platform::RoutineHandle ExecuteAfterSeconds(float seconds, std::function<void()> action);

private:
    static inline CoroutineCreator* instance = nullptr;
};

} // namespace Corvane::Framework
