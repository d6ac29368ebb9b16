/*
 * Reads the given clock in UTC and adds the device's offset only when local time is asked for.
 */
#include "framework/time/LocalTimeService.h"

#include <QDateTime>

namespace Corvane::Framework::Time {

DateTime ITimeService::InFormat(DateTime utc, TimeFormat format)
{
    using std::chrono::seconds;
    if (format != TimeFormat::Local)
        return utc;
    // The offset is the one in force at that moment, so daylight saving counts. Whole seconds
    // serve only to look it up: at two hours ahead, 10:00:00.7 becomes 12:00:00.7.
    const seconds sinceEpoch = floor<seconds>(utc).time_since_epoch();
    return utc + seconds(QDateTime::fromSecsSinceEpoch(sinceEpoch.count()).offsetFromUtc());
}

LocalTimeService::LocalTimeService(const Platform::IClock& clock)
    : clock(clock)
{
}

Platform::Promise<> LocalTimeService::Initialize()
{
    OnTimeServiceInitialized.Raise();
    return Platform::Promise<>::Resolved();
}

DateTime LocalTimeService::GetDateTime(TimeFormat format) const
{
    // An enumeration can hold a number without a name, which `InFormat` would pass off as UTC.
    if (format != TimeFormat::Local && format != TimeFormat::UTC)
        throw Platform::Error(QString("TimeFormat not implemented: %1").arg(static_cast<int>(format)));
    return InFormat(clock.UtcNow(), format);
}

} // namespace Corvane::Framework::Time
