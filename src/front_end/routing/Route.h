#pragma once

#include "framework/events/EventAggregator.h"
#include "front_end/routing/Screen.h"

namespace Corvane::Framework {

using RouteCallback = std::function<void()>;

/// Takes a route by itself. It raises `Trigger` from `Evaluate`, or from an event that it follows.
class IRouteCondition {
public:
    virtual ~IRouteCondition() = default;

    /// Called every frame while the router is idle on the screen that the route leaves.
    virtual void Evaluate() = 0;

    Platform::Event<> Trigger;
};

/// Never fires: the route is taken only when asked for.
class DefaultRouteCondition : public IRouteCondition {
public:
    void Evaluate() override {}
};

/// Work between unloading the old scenes and loading the new ones.
class IBetweenRouteLoader {
public:
    virtual ~IBetweenRouteLoader() = default;
    virtual void StartLoad(std::function<void()> Completed) = 0;
};

/// A permitted move from one screen to another. Make it with `std::make_shared`.
class Route : public std::enable_shared_from_this<Route> {
public:
    Route(const Screen& from, const Screen& to, bool useLoadingScreen = false, float minimumLoadingTime = 0,
        std::shared_ptr<IBetweenRouteLoader> routeLoader = nullptr);

    const Screen& From() const { return from; }
    const Screen& To() const { return to; }
    float MinimumLoadtime() const { return minimumLoadtime; }
    bool UseLoadingscreen() const { return useLoadingscreen; }
    IRouteCondition& Condition() const { return *condition; }
    IBetweenRouteLoader* RouteLoader() const { return routeLoader.get(); }

    Route& BeforeRouteDo(RouteCallback func);
    Route& AfterRouteDo(RouteCallback func);
    /// Publishes `RouteAdded`, unless the condition is null.
    Route& OnCondition(std::shared_ptr<IRouteCondition> condition);

    void TriggerBeforeRoute() const;
    void TriggerAfterRoute() const;

private:
    const Screen& from;
    const Screen& to;
    float minimumLoadtime;
    bool useLoadingscreen;
    RouteCallback preRouteCallback;
    RouteCallback afterRouteCallback;
    std::shared_ptr<IRouteCondition> condition = std::make_shared<DefaultRouteCondition>();
    std::shared_ptr<IBetweenRouteLoader> routeLoader;
};

/// A route has been given a condition.
struct RouteAdded : Extends<AggregateEvent> {
    explicit RouteAdded(std::shared_ptr<Framework::Route> route)
        : Route(std::move(route))
    {
    }

    const std::shared_ptr<Framework::Route> Route;
};

} // namespace Corvane::Framework
