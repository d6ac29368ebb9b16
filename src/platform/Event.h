#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// Keeps one handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] EventHandle {
public:
    EventHandle() = default;
    EventHandle(EventHandle&&) noexcept = default;
    EventHandle& operator=(EventHandle other) noexcept
    {
        std::swap(slot, other.slot);
        return *this;
    }
    ~EventHandle() { Dispose(); }

    void Dispose()
    {
        if (const auto disposed = std::move(slot))
            disposed->isSubscribed = false;
    }

private:
    template <class...>
    friend class Event;

    struct Slot {
        bool isSubscribed = true;
    };

    explicit EventHandle(std::shared_ptr<Slot> slot)
        : slot(std::move(slot))
    {
    }

    std::shared_ptr<Slot> slot;
};

/// All subscriptions of one listener. Declare it last, so that it ends before the members its handlers use.
class EventHandles {
public:
    void operator+=(EventHandle handle) { handles.push_back(std::move(handle)); }
    void Clear() { handles.clear(); }

private:
    std::vector<EventHandle> handles;
};

/// A multicast event. Whoever holds it const can subscribe, but not raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventHandle Subscribe(Handler handler) const
    {
        std::erase_if(slots, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots.push_back(slot);
        return EventHandle(std::move(slot));
    }

    /// Calls the handlers in subscription order. It works on a copy, so a handler may subscribe, unsubscribe or destroy
    /// the publisher; one that left meanwhile is skipped. An exception ends the raise and reaches the caller.
    void Raise(Args... args)
    {
        for (const auto& weak : std::vector(slots)) {
            if (const auto slot = weak.lock(); slot && slot->isSubscribed)
                slot->handler(args...);
        }
    }

private:
    struct Slot : EventHandle::Slot {
        Handler handler;
    };

    mutable std::vector<std::weak_ptr<Slot>> slots;
};

} // namespace Platform
