/*
 * Sends several requests for the server's time and averages the usable answers into one moment,
 * `syncedDateTime`, which belongs to the frame time at construction. `GetDateTime` adds the real
 * time that has passed since, so later changes to the device's clock have no effect. `TakeTime`
 * sorts each answer into followed or ignored, and `CountPong` finishes the work after the last
 * one. `Initialize` has to complete before `GetDateTime` may be called.
 */
#include "remote_api/time/RemoteTimeService.h"

#include <QDateTime>

using namespace std::chrono;

namespace Corvane::Framework::Time {
namespace {

constexpr int Pings = 5;
/// The server's time is taken to be wrong when it differs more than this from the device's clock...
constexpr days DeviceClockMargin(1);
/// ...and lies outside this span from the build's date.
constexpr days BuiltBeforeMargin(2);
constexpr years LongestUseOfABuild(30);

std::optional<DateTime> ReadServerTime(const QString& text)
{
    if (const std::optional<DateTime> moment = Platform::ParseDateTime(text))
        return floor<seconds>(*moment);
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::RFC2822Date}) {
        // Qt reads RFC 2822 dates with a numeric offset, so the zone name is rewritten first.
        QDateTime moment = QDateTime::fromString(QString(text).replace(" GMT", " +0000"), format);
        // A text without a zone is parsed as local time. Setting the zone keeps its digits and
        // reads them as UTC, whatever the device's zone is.
        if (moment.timeSpec() == Qt::LocalTime)
            moment.setTimeSpec(Qt::UTC);
        if (moment.isValid())
            return DateTime(milliseconds(moment.toMSecsSinceEpoch()));
    }
    return std::nullopt;
}

} // namespace

// `referenceMoment` is read through `frame`, so `frame` must stay declared before it.
RemoteTimeService::RemoteTimeService(const API::Endpoint::Time& timeEndpoint, const Platform::FrameLoop& loop,
    const Platform::IClock& deviceClock, const CurrentBundleVersion& bundle)
    : server(timeEndpoint)
    , frame(loop.Time())
    , deviceClock(deviceClock)
    , builtAt(bundle.builtAt)
    , referenceMoment(frame.unscaledTime)
{
}

Platform::Promise<> RemoteTimeService::Initialize()
{
    // Later calls share the first promise and send no further requests.
    if (initialization)
        return *initialization;
    const Platform::Promise<> promise = initialization.emplace();
    for (int ping = 0; ping < Pings; ++ping) {
        server.Get()
            .For(lifetime)
            .Then([this](const JsonApi::Document& answer) { TakeTime(answer); })
            .Catch([](const std::exception&) {}) // A ping that failed counts like any other.
            .Then([this] { CountPong(); })
            .Done();
    }
    return promise;
}

DateTime RemoteTimeService::GetDateTime(TimeFormat format) const
{
    if (!syncedDateTime)
        throw Platform::Error("type not yet initialized");
    return InFormat(*syncedDateTime + SinceReference(), format);
}

void RemoteTimeService::TakeTime(const JsonApi::Document& answer)
{
    const Platform::JsonValue time = answer.meta ? answer.meta->GetMember("time") : Platform::JsonValue();
    const QString* text = time.If<QString>();
    const std::optional<DateTime> moment = text ? ReadServerTime(*text) : std::nullopt;
    if (!moment)
        return;
    // It would expire every remembered login, and stamp sessions with it.
    if (CannotBeRight(*moment))
        return ignoredDateTimes.push_back(*moment);
    // Answers arrive at different moments, so they can only be averaged once moved to a common
    // one: 12:00:07, taken seven seconds after the reference, is stored as 12:00:00.
    fetchedDateTimes.push_back(*moment - SinceReference());
}

bool RemoteTimeService::CannotBeRight(DateTime serverTime) const
{
    const bool isNearTheDevice = abs(serverTime - deviceClock.UtcNow()) <= DeviceClockMargin;
    const bool isWhileTheBuildIsUsed =
        serverTime >= builtAt - BuiltBeforeMargin && serverTime <= builtAt + LongestUseOfABuild;
    // One match is enough. A device clock that is years off does not spoil a server time that fits
    // the build's date.
    return !isNearTheDevice && !isWhileTheBuildIsUsed;
}

void RemoteTimeService::CountPong()
{
    if (++receivedPongs < Pings)
        return;
    // The time is set before the promise resolves and the event is raised, so whoever waits for
    // either can call `GetDateTime` at once.
    syncedDateTime = TimeAtReference();
    if (!ignoredDateTimes.empty())
        Platform::Log::Warning(QString("The backend's clock said %1, which cannot be right, in %2 of %3 answers; "
                                       "those are not followed.")
                                   .arg(Platform::ToString(ignoredDateTimes.front()))
                                   .arg(ignoredDateTimes.size())
                                   .arg(Pings));
    initialization->Resolve();
    OnTimeServiceInitialized.Raise();
}

DateTime RemoteTimeService::TimeAtReference() const
{
    // The elapsed time is taken off here because `GetDateTime` adds it again; the result then
    // starts at the device's present time.
    if (fetchedDateTimes.empty())
        return deviceClock.UtcNow() - SinceReference();
    TimeSpan sum{};
    for (const DateTime moment : fetchedDateTimes)
        sum += moment.time_since_epoch();
    return DateTime(sum / std::ssize(fetchedDateTimes));
}

TimeSpan RemoteTimeService::SinceReference() const
{
    return round<milliseconds>(duration<double>(frame.unscaledTime - referenceMoment));
}

} // namespace Corvane::Framework::Time
