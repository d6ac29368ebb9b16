#pragma once

#include "platform/FrameLoop.h"
#include "platform/Promise.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Testing {

/// Lets sockets and frames run until the condition holds. The frames take no game time, so no request times out however
/// busy the machine is.
inline void RunUntil(Platform::FrameLoop& loop, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!condition()) {
        if (deadline.hasExpired())
            throw Platform::Error("What the test waits for does not happen.");
        QThread::usleep(200);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loop.Step(0);
    }
}

/// The promise's value, or its failure thrown.
template <class T>
T Await(Platform::FrameLoop& loop, const Platform::Promise<T>& promise)
{
    RunUntil(loop, [&] { return !promise.IsPending(); });
    return promise.Result();
}

} // namespace Testing
