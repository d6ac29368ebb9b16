/*
 * Offers a given clock as the time service; `Initialize` has nothing to prepare and only raises
 * the event, again on each call.
 */
#pragma once

#include "framework/time/ITimeService.h"
#include "platform/Environment.h"

namespace Corvane::Framework::Time {

/// The device's own clock, ready from the start.
class LocalTimeService : public ITimeService {
public:
    explicit LocalTimeService(const Platform::IClock& clock);

    bool IsInitialized() const override { return true; }
    bool IsServerTime() const override { return false; }
    bool IsLocalTime() const override { return true; }
    Platform::Promise<> Initialize() override;
    DateTime GetDateTime(TimeFormat format) const override;

private:
    // Borrowed, so the clock must outlive the service.
    const Platform::IClock& clock;
};

} // namespace Corvane::Framework::Time
