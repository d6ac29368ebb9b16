#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/time/ITimeService.h"
#include "platform/Environment.h"
#include "platform/FrameLoop.h"
#include "remote_api/endpoints/Time.h"

namespace Corvane::Framework::Time {

/// Asks the backend for the time once, at start-up, and carries the answer forward on the frame loop's real time: so
/// stamps agree between devices, whatever a player does to the device's clock. Without an answer it starts from that
/// clock, and so it does when the answers cannot be right.
class RemoteTimeService : public ITimeService {
public:
    RemoteTimeService(const API::Endpoint::Time& timeEndpoint, const Platform::FrameLoop& loop,
        const Platform::IClock& deviceClock, const CurrentBundleVersion& bundle);

    const API::Endpoint::Time& Server() const { return server; }

    bool IsInitialized() const override { return syncedDateTime.has_value(); }
    bool IsServerTime() const override { return !fetchedDateTimes.empty(); }
    bool IsLocalTime() const override { return fetchedDateTimes.empty(); }
    Platform::Promise<> Initialize() override;
    DateTime GetDateTime(TimeFormat format) const override;

private:
    void TakeTime(const JsonApi::Document& answer);
    bool CannotBeRight(DateTime serverTime) const;
    void CountPong();
    DateTime TimeAtReference() const;
    TimeSpan SinceReference() const;

    const API::Endpoint::Time& server;
    const Platform::FrameTime& frame;
    const Platform::IClock& deviceClock;
    const DateTime builtAt;
    const double referenceMoment;
    std::vector<DateTime> fetchedDateTimes; ///< Each moved back to the reference moment.
    std::vector<DateTime> ignoredDateTimes; ///< As the server sent them.
    int receivedPongs = 0;
    std::optional<DateTime> syncedDateTime; ///< At the reference moment.
    std::optional<Platform::Promise<>> initialization;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework::Time
