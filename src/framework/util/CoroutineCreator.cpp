/*
 * Lets code without a component of its own start routines, through static calls that reach the one
 * living instance.
 */
#include "framework/util/CoroutineCreator.h"

namespace Corvane::Framework {
namespace {

// Takes the action by value, so that the routine itself keeps it while it waits.
Platform::Routine CallAfter(float seconds, std::function<void()> action)
{
    co_await Platform::Seconds(seconds);
    action();
}

} // namespace

CoroutineCreator::CoroutineCreator(Platform::FrameLoop& loop)
    : Component(loop)
{
    // A second creator fails here. Its destructor then does not run, so `instance` still points to
    // the first.
    if (instance)
        throw Platform::Error("Instance already not initialized");
    instance = this;
}

CoroutineCreator::~CoroutineCreator()
{
    instance = nullptr;
}

Platform::RoutineHandle CoroutineCreator::MakeCoroutine(Platform::Routine routine)
{
    if (!instance)
        throw Platform::Error("Instance not initialized");
    return instance->StartCoroutine(std::move(routine));
}

Platform::RoutineHandle CoroutineCreator::ExecuteAfterSeconds(float seconds, std::function<void()> action)
{
    return MakeCoroutine(CallAfter(seconds, std::move(action)));
}

} // namespace Corvane::Framework
