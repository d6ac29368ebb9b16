#include "front_end/app_router/ApplicationRouter.h"

namespace Corvane::Framework::Controllers {
namespace {

constexpr float minimalLoadingTime = 0.5f;

} // namespace

ApplicationRouter::ApplicationRouter(Platform::FrameLoop& loop, ScreenRouter& router)
    : Component(loop)
    , router(router)
{
}

void ApplicationRouter::Start()
{
    const Scene loading("Loading", SceneType::AlwaysOneInstance);
    router.LoadingScreen().AddScene(loading);
    const Screen& startup = router.CreateScreen("Startup").AddScene(loading);
    const Screen& introduction =
        router.CreateScreen("Introduction").AddScene({"Introduction", SceneType::SingleInstance});
    router.AddRoute(std::make_shared<Route>(startup, introduction, true, minimalLoadingTime));
    router.Start(startup, [this, &introduction] { router.Route(introduction); });
}

} // namespace Corvane::Framework::Controllers
