#pragma once

#include "front_end/routing/ScreenRouter.h"

namespace Corvane::Framework {

/// Lets the conditions of the routes that leave the current screen move the router.
class RouteEvaluater : public Platform::ITickable {
public:
    explicit RouteEvaluater(ScreenRouter& router);

    void Tick() override;

private:
    void BindRoutesOf(const Screen& screen);
    void Bind(const std::shared_ptr<Route>& route);

    ScreenRouter& router;
    std::map<std::shared_ptr<Route>, Platform::EventHandle> currentTriggers;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework
