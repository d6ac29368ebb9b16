#pragma once

#include "platform/DateTime.h"
#include "platform/Promise.h"

namespace Corvane::Framework::Time {

enum class TimeFormat { Local, UTC };

/// The one clock behind every time stamp that is stored or uploaded.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsServerTime() const = 0;
    virtual bool IsLocalTime() const = 0;

    /// Resolves when the clock can be read; never rejects.
    virtual Platform::Promise<> Initialize() = 0;

    /// Throws until the clock is initialised. `Local` is what a wall clock beside the device shows: never store it.
    virtual DateTime GetDateTime(TimeFormat format) const = 0;

    Platform::Event<> OnTimeServiceInitialized;

protected:
    static DateTime InFormat(DateTime utc, TimeFormat format);
};

} // namespace Corvane::Framework::Time
