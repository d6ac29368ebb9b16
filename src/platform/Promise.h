#pragma once

#include "platform/Error.h"
#include "platform/Lifetime.h"
#include "platform/Log.h"

#include <functional>
#include <optional>
#include <variant>

namespace Platform {

template <class T = void>
class Promise;

namespace Detail {

/// The promise that a handler's result becomes: a value is wrapped, a promise stays as it is.
template <class Result>
struct PromiseOf {
    using Type = Promise<Result>;
};
template <class T>
struct PromiseOf<Promise<T>> {
    using Type = Promise<T>;
};

} // namespace Detail

/// A result that comes later. Copies share it. Handlers run inside `Resolve` or `Reject`, in the order in which they
/// were attached, or at once when it is already settled. A handler's result, promise or exception settles the next
/// link.
///
///     users.Fetch(id).For(lifetime).Then([this](const User& user) { Show(user); }).Done();
template <class T>
class [[nodiscard]] Promise {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static Promise Resolved(Value value = {})
    {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Failure>
    static Promise Rejected(Failure failure)
    {
        Promise promise;
        promise.Reject(std::move(failure));
        return promise;
    }

    void Resolve(Value value = {}) const
    {
        Settle([&](State& settled) { settled.value.emplace(std::move(value)); });
    }

    void Reject(std::exception_ptr failure) const
    {
        Settle([&](State& settled) { settled.failure = std::move(failure); });
    }

    template <std::derived_from<std::exception> Failure>
    void Reject(Failure failure) const
    {
        Reject(std::make_exception_ptr(std::move(failure)));
    }

    bool IsPending() const { return !state->value && !state->failure; }

    /// The value of a settled promise. Throws the failure of a rejected one.
    T Result() const
    {
        if (state->failure)
            std::rethrow_exception(state->failure);
        return static_cast<T>(Required(state->value, "result of a pending promise"));
    }

    /// Ties the links that follow to an owner: once it is gone, the chain stops without calling any of them.
    Promise For(const Lifetime& lifetime) const
    {
        Promise tied = *this;
        tied.owner = lifetime.Watch();
        return tied;
    }

    template <class Handler>
    auto Then(Handler handler) const
    {
        auto call = [handler = std::move(handler)]([[maybe_unused]] const Value& value) mutable {
            if constexpr (std::is_void_v<T>)
                return handler();
            else
                return handler(value);
        };
        return Link<std::invoke_result_t<decltype(call)&, const Value&>>(
            [call = std::move(call)](const State& settled, const auto& next) mutable {
                if (settled.failure)
                    next.Reject(settled.failure);
                else
                    next.SettleWith([&] { return call(*settled.value); });
            });
    }

    /// Handles failures of class `Failure` and passes others on. The handler may rethrow with `throw;`, or recover with
    /// a value or a promise; if it returns nothing, the chain goes on without a value.
    template <class Failure = std::exception, class Handler>
    auto Catch(Handler handler) const
    {
        using Recovery = std::invoke_result_t<Handler&, const Failure&>;
        return Link<Recovery>([handler = std::move(handler)](const State& settled, const auto& next) mutable {
            if (!settled.failure)
                return next.Adopt(*settled.value);
            next.SettleWith([&]() -> Recovery {
                try {
                    std::rethrow_exception(settled.failure);
                } catch (const Failure& failure) {
                    return handler(failure);
                }
            });
        });
    }

    /// Runs the handler on either outcome and passes the outcome on.
    template <class Handler>
    Promise Finally(Handler handler) const
    {
        return Link<T>([handler = std::move(handler)](const State& settled, const Promise& next) mutable {
            next.SettleWith([&] {
                handler();
                return settled.failure ? Rejected(settled.failure) : Resolved(*settled.value);
            });
        });
    }

    /// Ends a chain: logs the failure that nobody handled.
    void Done() const
    {
        Attach([](const State& settled) {
            if (settled.failure)
                Log::Exception(settled.failure);
        });
    }

private:
    template <class>
    friend class Promise;

    struct State {
        std::optional<Value> value;
        std::exception_ptr failure;
        std::vector<std::function<void(const State&)>> handlers;
    };

    void Attach(std::function<void(const State&)> handler) const
    {
        if (IsPending())
            state->handlers.push_back(std::move(handler));
        else
            handler(*std::shared_ptr(state));
    }

    template <class Store>
    void Settle(Store store) const
    {
        if (!IsPending())
            throw Error("The promise is already settled.");
        const std::shared_ptr<State> settled = state; // A handler may destroy this handle.
        store(*settled);
        for (const auto& handler : std::exchange(settled->handlers, {}))
            handler(*settled);
    }

    template <class HandlerResult, class Step>
    auto Link(Step step) const
    {
        typename Detail::PromiseOf<HandlerResult>::Type next;
        next.owner = owner;
        Attach([next, step = std::move(step)](const State& settled) mutable {
            if (!next.owner || !next.owner->expired())
                step(settled, next);
        });
        return next;
    }

    template <class Other>
    void Adopt(const Other& value) const
    {
        if constexpr (std::is_void_v<T>)
            Resolve();
        else
            Resolve(value);
    }

    /// Settles with whatever the call gives: nothing, a value, a promise or an exception.
    template <class Call>
    void SettleWith(Call call) const
    {
        Promise outcome;
        try {
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                outcome.Resolve();
            } else if constexpr (std::is_same_v<decltype(call()), Promise>) {
                outcome = call();
            } else {
                outcome.Resolve(call());
            }
        } catch (...) {
            outcome.Reject(std::current_exception());
        }
        outcome.Attach([self = *this](const State& settled) {
            if (settled.failure)
                self.Reject(settled.failure);
            else
                self.Resolve(*settled.value);
        });
    }

    std::shared_ptr<State> state = std::make_shared<State>();
    std::optional<Lifetime::Watcher> owner;
};

} // namespace Platform
