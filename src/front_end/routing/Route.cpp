/*
 * Holds what a move between two screens needs, through setters that can be chained, and runs its
 * callbacks on request, skipping one that is not set.
 */
#include "front_end/routing/Route.h"

namespace Corvane::Framework {

Route::Route(const Screen& from, const Screen& to, bool useLoadingScreen, float minimumLoadingTime,
    std::shared_ptr<IBetweenRouteLoader> routeLoader)
    : from(from)
    , to(to)
    , minimumLoadtime(minimumLoadingTime)
    , useLoadingscreen(useLoadingScreen)
    , routeLoader(std::move(routeLoader))
{
}

Route& Route::BeforeRouteDo(RouteCallback func)
{
    preRouteCallback = std::move(func);
    return *this;
}

Route& Route::AfterRouteDo(RouteCallback func)
{
    afterRouteCallback = std::move(func);
    return *this;
}

Route& Route::OnCondition(std::shared_ptr<IRouteCondition> condition)
{
    this->condition = condition ? condition : std::make_shared<DefaultRouteCondition>();
    // This tests the parameter, not the member, so passing null installs the default condition
    // without an event. `shared_from_this` throws if no `shared_ptr` owns the route yet.
    if (condition)
        EventAggregator::Publish(RouteAdded(shared_from_this()));
    return *this;
}

void Route::TriggerBeforeRoute() const
{
    if (preRouteCallback)
        preRouteCallback();
}

void Route::TriggerAfterRoute() const
{
    if (afterRouteCallback)
        afterRouteCallback();
}

} // namespace Corvane::Framework
