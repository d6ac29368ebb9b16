#include "remote_api/time/RemoteTimeService.h"

#include <QDateTime>

using namespace std::chrono;

namespace Corvane::Framework::Time {
namespace {

constexpr int Pings = 5;

std::optional<DateTime> ReadServerTime(const QString& text)
{
    if (const std::optional<DateTime> moment = Platform::ParseDateTime(text))
        return floor<seconds>(*moment);
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::RFC2822Date}) {
        QDateTime moment = QDateTime::fromString(QString(text).replace(" GMT", " +0000"), format);
        if (moment.timeSpec() == Qt::LocalTime)
            moment.setTimeSpec(Qt::UTC);
        if (moment.isValid())
            return DateTime(milliseconds(moment.toMSecsSinceEpoch()));
    }
    return std::nullopt;
}

} // namespace

RemoteTimeService::RemoteTimeService(
    const API::Endpoint::Time& timeEndpoint, const Platform::FrameLoop& loop, const Platform::IClock& deviceClock)
    : server(timeEndpoint)
    , frame(loop.Time())
    , deviceClock(deviceClock)
    , referenceMoment(frame.unscaledTime)
{
}

Platform::Promise<> RemoteTimeService::Initialize()
{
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
    if (const std::optional<DateTime> moment = text ? ReadServerTime(*text) : std::nullopt)
        fetchedDateTimes.push_back(*moment - SinceReference());
}

void RemoteTimeService::CountPong()
{
    if (++receivedPongs < Pings)
        return;
    syncedDateTime = TimeAtReference();
    initialization->Resolve();
    OnTimeServiceInitialized.Raise();
}

DateTime RemoteTimeService::TimeAtReference() const
{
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
