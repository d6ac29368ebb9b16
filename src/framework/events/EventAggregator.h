#pragma once

#include "platform/Event.h"

#include <QString>

#include <typeindex>

/// The root of every message on the bus.
struct AggregateEvent {};

/// Derive a message from `Extends<Base>` rather than from `Base`: it is how the bus walks up to `AggregateEvent`.
template <class Base>
struct Extends : Base {
    using Base::Base;
    using BaseMessage = Base;
};

/// Precedes every other message while `EventAggregator::Debug` is on.
struct AggregateEventFired : Extends<AggregateEvent> {
    explicit AggregateEventFired(QString name)
        : Name(std::move(name))
    {
    }

    const QString Name;
};

/// Keeps a handler on the bus until it is disposed or destroyed. It can also be kept in `Platform::EventHandles`.
template <class Tmessage>
class [[nodiscard]] Subscription : public Platform::EventHandle {
public:
    Subscription() = default;
    explicit Subscription(Platform::EventHandle handle)
        : EventHandle(std::move(handle))
    {
    }
};

/// The synchronous bus of the whole process, keyed by message class.
class EventAggregator {
public:
    EventAggregator() = delete;

    template <std::derived_from<AggregateEvent> TMessageType>
    static Subscription<TMessageType> Subscribe(std::function<void(const TMessageType&)> action)
    {
        return Subscription<TMessageType>(subscriber<TMessageType>.Subscribe(std::move(action)));
    }

    template <class TMessageType>
    static void UnSubscribe(Subscription<TMessageType>& subscription)
    {
        subscription.Dispose();
    }

    /// Calls the subscribers of the message's class, then those of each base class. An exception ends the walk.
    template <std::derived_from<AggregateEvent> TMessageType>
    static void Publish(const TMessageType& message)
    {
        if (Debug && !std::is_same_v<TMessageType, AggregateEventFired>)
            Announce(typeid(TMessageType));
        Deliver(message);
    }

    static inline bool Debug = false;

private:
    template <class TMessageType>
    static void Deliver(const TMessageType& message)
    {
        subscriber<TMessageType>.Raise(message);
        if constexpr (!std::is_same_v<TMessageType, AggregateEvent>)
            Deliver<typename TMessageType::BaseMessage>(message);
    }

    static void Announce(std::type_index messageType);

    template <class TMessageType>
    static inline Platform::Event<const TMessageType&> subscriber;
};
