#pragma once

#include "platform/Promise.h"
#include "remote_api/ApiExceptions.h"

namespace Corvane::Framework {

/// An event that forgets its subscribers each time it is raised. A handler that throws is logged and stops no other.
class OneShotEvent {
public:
    Platform::EventHandle Subscribe(std::function<void()> handler) const
    {
        return event.Subscribe([handler = std::move(handler)] { Platform::Guarded(handler); });
    }

    void Raise() { std::exchange(event, {}).Raise(); }

private:
    Platform::Event<> event;
};

/// Counts the calls to the backend that are in flight, reads apart from writes.
class EndpointWatcher {
public:
    bool IsFetching() const { return totalFetching != 0; }
    bool IsSending() const { return totalSending != 0; }
    /// Whether the call that settled last found no network.
    bool HasNoConnectivity() const { return hasNoConnectivity; }
    /// Whether the send that settled last did not reach the backend, had no answer from it, or had its token refused.
    /// Any other refusal of what the player asked for is an answer; an upload that the backend refused is not sent.
    bool HasFailedSending() const { return hasFailedSending; }

    /// A promise that settles as the given one does, after the bookkeeping.
    template <class T>
    Platform::Promise<T> WatchFetching(const Platform::Promise<T>& promise)
    {
        return Watch(promise, totalFetching, FireWhenNoMoreFetching);
    }

    template <class T>
    Platform::Promise<T> WatchSending(const Platform::Promise<T>& promise)
    {
        return Watch(promise, totalSending, FireWhenNoMoreSending, &IsAnswer);
    }

    /// A send that the game makes by itself and makes again until it is accepted.
    template <class T>
    Platform::Promise<T> WatchUpload(const Platform::Promise<T>& promise)
    {
        return Watch(promise, totalSending, FireWhenNoMoreSending, [](const std::exception&) { return false; });
    }

    // Raised when the last pending call of a kind settles, while it still counts.
    OneShotEvent FireWhenNoMoreFetching;
    OneShotEvent FireWhenNoMoreSending;

private:
    /// `isAnswer` tells the failures of a send that count as answered; a fetch has none.
    template <class T>
    Platform::Promise<T> Watch(const Platform::Promise<T>& promise, int& total, OneShotEvent& noMore,
        bool (*isAnswer)(const std::exception&) = nullptr)
    {
        ++total;
        const auto countDown = [this, &total, &noMore, isAnswer](const std::exception* failure) {
            if (total == 1)
                noMore.Raise();
            --total;
            hasNoConnectivity = dynamic_cast<const NoConnectivityException*>(failure) != nullptr;
            if (isAnswer)
                hasFailedSending = failure && !isAnswer(*failure);
        };
        return promise.For(lifetime)
            .Then([countDown](const T& value) {
                countDown(nullptr);
                return value;
            })
            .Catch([countDown](const std::exception& failure) -> T {
                countDown(&failure);
                throw;
            });
    }

    static bool IsAnswer(const std::exception& failure)
    {
        const auto* refusal = dynamic_cast<const HttpClientErrorException*>(&failure);
        return refusal && refusal->ErrorCode() != HttpClientErrorCode::Unauthorized
            && refusal->ErrorCode() != HttpClientErrorCode::Forbidden;
    }

    int totalFetching = 0;
    int totalSending = 0;
    bool hasNoConnectivity = false;
    bool hasFailedSending = false;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework
