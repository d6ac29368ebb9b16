#include "front_end/routing/RouteEvaluater.h"

namespace Corvane::Framework {

RouteEvaluater::RouteEvaluater(ScreenRouter& router)
    : router(router)
{
    subscriptions += router.OnRouteDone.Subscribe([this](const Screen*, const Screen& to) { BindRoutesOf(to); });
    subscriptions += EventAggregator::Subscribe<RouteAdded>([this](const RouteAdded& added) {
        if (&added.Route->From() == this->router.CurrentScreen())
            Bind(added.Route);
    });
}

void RouteEvaluater::Tick()
{
    if (!router.IsInitialized())
        return;
    for (const auto& route : router.GetAvailableRoutes()) {
        if (router.IsBusy())
            return;
        route->Condition().Evaluate();
    }
}

void RouteEvaluater::BindRoutesOf(const Screen& screen)
{
    currentTriggers.clear();
    for (const auto& route : router.GetAvailableRoutes(screen))
        Bind(route);
}

void RouteEvaluater::Bind(const std::shared_ptr<Route>& route)
{
    // A route that is already bound may just have been given another condition; the new handle ends the old one.
    currentTriggers[route] = route->Condition().Trigger.Subscribe([this, &to = route->To()] { router.Route(to); });
}

} // namespace Corvane::Framework
