/*
 * Moves the program from screen to screen by loading and unloading scenes in routines that span
 * frames. `Route` puts a request in the queue, and `FollowQueue` works it off through
 * `RouteDirect`, which switches the current screen, has `OperationsTo` work out the differences
 * and `CarryOut` apply them. `isBusy` ensures that requests made during a move wait in the queue.
 * If a move fails, `recovery` holds a route that is taken before the queue continues.
 */
#include "front_end/routing/ScreenRouter.h"

using namespace Platform;

namespace Corvane::Framework {
namespace {

constexpr float FirstScreenSeconds = 3;

Routine RunLoader(IBetweenRouteLoader& loader)
{
    // The flag is shared with the completion callback, which may still be called after this
    // routine has been stopped and its frame is gone.
    const auto isCompleted = std::make_shared<bool>(false);
    // A loader that throws on starting may never report completion, so the route goes on without
    // it.
    if (!Guarded([&] { loader.StartLoad([isCompleted] { *isCompleted = true; }); }))
        co_return;
    while (!*isCompleted)
        co_await EndOfFrame();
}

Routine WaitFor(const Utilities::Timer& timer)
{
    while (timer.Remaining() > 0)
        co_await EndOfFrame();
}

/// Logs the failure of a routine instead of passing it on.
Routine Attempt(Routine routine, bool* hasFailed = nullptr)
{
    try {
        co_await routine;
    } catch (...) {
        Log::Exception(std::current_exception());
        if (hasFailed)
            *hasFailed = true;
    }
}

} // namespace

ScreenRouter::ScreenRouter(Utilities::TimerFactory& timerFactory, SceneManager& engine, CoroutineCreator&)
    : engine(engine)
    , instanceManager(engine)
    , timerFactory(timerFactory)
{
}

ScreenRouter::~ScreenRouter()
{
    // The routines use this object's members, so none may run on after it.
    for (const RoutineHandle& routine : routines)
        routine.Stop();
}

void ScreenRouter::Run(Routine routine)
{
    // Drops the handles of finished routines, so the list does not grow with each request.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.push_back(CoroutineCreator::MakeCoroutine(std::move(routine)));
}

void ScreenRouter::Start(const Screen& initialScreen, ScreenRouterInitialized onScreenRouterInitialized)
{
    // Set before the routine runs, so that requests made during startup are queued instead of
    // checked.
    isBusy = true;
    currentScreen = previousScreen = &initialScreen;
    Run(ShowFirstScreen(std::move(onScreenRouterInitialized)));
}

void ScreenRouter::Route(const QString& screenName)
{
    const Screen* screen = GetScreen(screenName);
    if (!screen)
        throw Error("Screen with name " + screenName + " not found");
    Route(*screen);
}

void ScreenRouter::Route(const Screen& to)
{
    // Only an idle router checks the request here: `RouteTo` throws if there is no route and gives
    // null for the current screen. While busy, the starting screen is not yet known, so
    // `TakeNextRoute` checks later.
    if (!isBusy && !RouteTo(to))
        return;
    queue.push_back(&to);
    if (!isBusy)
        Run(FollowQueue());
}

Screen& ScreenRouter::CreateScreen(const QString& name)
{
    // A deque does not move its elements when it grows at the end, so the pointers in `screens`
    // and the references in routes stay valid.
    return *screens.emplace_back(&createdScreens.emplace_back(name));
}

void ScreenRouter::RemoveScreen(const Screen& screen)
{
    std::erase(screens, &screen);
}

Screen* ScreenRouter::GetScreen(const QString& name) const
{
    const auto found = std::ranges::find(screens, name, &Screen::Name);
    return found == screens.end() ? nullptr : *found;
}

ScreenRouter& ScreenRouter::AddRoute(std::shared_ptr<Framework::Route> route)
{
    routes.push_back(std::move(route));
    return *this;
}

void ScreenRouter::RemoveRoute(const std::shared_ptr<Framework::Route>& route)
{
    // The argument may refer to an element of `routes` itself, which erasing would overwrite
    // during the comparison. The copy prevents that.
    std::erase(routes, std::shared_ptr(route));
}

std::shared_ptr<Route> ScreenRouter::GetRoute(const Screen& from, const Screen& to) const
{
    const auto found =
        std::ranges::find_if(routes, [&](const auto& route) { return &route->From() == &from && &route->To() == &to; });
    return found == routes.end() ? nullptr : *found;
}

ScreenRouter::Routes ScreenRouter::GetAvailableRoutes() const
{
    return currentScreen ? GetAvailableRoutes(*currentScreen) : Routes();
}

ScreenRouter::Routes ScreenRouter::GetAvailableRoutes(const Screen& screen) const
{
    Routes leaving;
    std::ranges::copy_if(
        routes, std::back_inserter(leaving), [&](const auto& route) { return &route->From() == &screen; });
    return leaving;
}

void ScreenRouter::EnableScene(const Scene& scene)
{
    for (const SceneInstance& instance : instanceManager.GetInstances(scene.Name()))
        instance.Enable();
}

void ScreenRouter::DisableScene(const Scene& scene)
{
    for (const SceneInstance& instance : instanceManager.GetInstances(scene.Name()))
        instance.Disable();
}

Routine ScreenRouter::ShowFirstScreen(ScreenRouterInitialized onScreenRouterInitialized)
{
    const Screen& first = *currentScreen;
    std::vector<QString> others;
    for (const auto& open : engine.LoadedScenes()) {
        // Open scenes that belong to the first screen are registered under its load type, so that
        // `Load` does not load them again.
        if (first.FindScenes(open->Name()).empty())
            others.push_back(open->Name());
        else
            instanceManager.AddInstance({first.FindScene(open->Name()), open});
    }

    // Started before loading, so loading time counts: after two seconds of loading, one second of
    // waiting remains.
    const auto timer = timerFactory.Create();
    timer->Start(FirstScreenSeconds);
    co_await Attempt(Load(first.Scenes()));
    for (const QString& name : others)
        engine.UnloadSceneAsync(name).Done();
    co_await WaitFor(*timer);

    // Cleared before the callbacks, so that a `Route` call from them is handled as on an idle
    // router. The test at the end picks up requests queued during startup, unless the router is
    // already busy again.
    isBusy = false;
    isInitialized = true;
    if (onScreenRouterInitialized)
        Guarded(onScreenRouterInitialized);
    Guarded([&] { OnRouteDone.Raise(nullptr, first); });
    if (!isBusy && !queue.empty())
        co_await FollowQueue();
}

Routine ScreenRouter::FollowQueue()
{
    isBusy = true;
    do {
        while (const auto route = TakeNextRoute())
            co_await RouteDirect(route);
        // Hidden only when no route is left, so the loading screen stays up between queued routes.
        Guarded([this] { HideLoadingScreen(); });
        // The router is still busy during this frame. A request that arrives now is queued, and
        // the outer loop picks it up.
        co_await NextFrame();
        engine.UnloadUnusedAssets();
    } while (!queue.empty());
    isBusy = false;
}

Routine ScreenRouter::RouteDirect(std::shared_ptr<Framework::Route> route)
{
    // Clears the plan as it is taken. A recovery that fails does not plan another, which would
    // otherwise repeat without end.
    const bool isRecovery = std::exchange(recovery, nullptr) == route;
    Guarded([&] { route->TriggerBeforeRoute(); });
    if (route->UseLoadingscreen())
        Guarded([this] { ShowLoadingScreen(); });
    // Must precede `OperationsTo`, which reads `previousScreen` as the screen being left.
    previousScreen = std::exchange(currentScreen, &route->To());

    bool hasFailed = false;
    co_await Attempt(CarryOut(*route, OperationsTo(route->To())), &hasFailed);
    if (hasFailed) {
        // `currentScreen` is already the screen that failed. If A to B fails without a fallback,
        // the recovery leads from B back to A.
        if (!isRecovery)
            PlanRecovery(fallbackScreen && fallbackScreen != currentScreen ? fallbackScreen : previousScreen);
        co_return;
    }

    Guarded([&] { OnRouteDone.Raise(&route->From(), route->To()); });
    // Queued requests take precedence here, as they already lead on from the screen.
    if (!Guarded([&] { route->TriggerAfterRoute(); }) && queue.empty())
        PlanRecovery(fallbackScreen);
}

/// The loading screen's own scenes come first and go last; the old scenes go before the new ones are loaded.
Routine ScreenRouter::CarryOut(const Framework::Route& route, Operations operations)
{
    const auto timer = timerFactory.Create();
    timer->Start(route.MinimumLoadtime());

    std::vector<Scene> loadFirst, loadLater;
    std::vector<SceneInstance> unloadNow, unloadAtEnd;
    for (const auto& [scene, type] : operations) {
        const bool isOfLoadingScreen = loadingScreen.Contains(scene);
        if (type == SceneLoadoperationType::Load)
            (isOfLoadingScreen ? loadFirst : loadLater).push_back(scene);
        else
            (isOfLoadingScreen ? unloadAtEnd : unloadNow).push_back(*instanceManager.GetSingleInstance(scene.Name()));
    }

    co_await Load(loadFirst);
    co_await instanceManager.DestroyInstances(unloadNow);
    if (route.RouteLoader())
        co_await RunLoader(*route.RouteLoader());
    // The timer is checked between loading and activation. With a minimum of 2 seconds and 1.5
    // spent, the loaded scenes are held for another 0.5.
    co_await Load(loadLater, timer.get());
    co_await instanceManager.DestroyInstances(unloadAtEnd);
}

Routine ScreenRouter::Load(std::vector<Scene> scenes, const Utilities::Timer* notBefore)
{
    // Lives in this routine's frame, because `Activate` needs the object until it ends.
    // `CreateInstances` fills it before it returns.
    std::optional<DeferredScenes> deferred;
    co_await instanceManager.CreateInstances(scenes, [&](DeferredScenes held) { deferred.emplace(std::move(held)); });
    if (notBefore)
        co_await WaitFor(*notBefore);
    co_await deferred->Activate();
}

/// Null for the current screen, which needs no route.
std::shared_ptr<Route> ScreenRouter::RouteTo(const Screen& to) const
{
    const Screen& from = Required(currentScreen, "first screen of the router");
    if (&to == &from)
        return nullptr;
    if (auto route = GetRoute(from, to))
        return route;
    throw Error("Route from " + from.Name() + " to " + to.Name() + " not found.");
}

std::shared_ptr<Route> ScreenRouter::TakeNextRoute()
{
    // A planned recovery leaves the queue untouched. Otherwise requests are dropped until one
    // yields a route; those for the current screen and those without a route, which are logged,
    // leave `route` null.
    auto route = recovery;
    for (; !route && !queue.empty(); queue.pop_front())
        Guarded([&] { route = RouteTo(*queue.front()); });
    return route;
}

/// Starts from what is really loaded, which after a failure is less than the previous screen.
ScreenRouter::Operations ScreenRouter::OperationsTo(const Screen& to) const
{
    Operations operations;
    for (const SceneInstance& instance : instanceManager.LoadedInstances()) {
        const Scene scene(instance.Name(), instance.LoadType());
        if (scene.LoadType() == SceneType::SingleInstance && !to.Contains(scene))
            operations.push_back({scene, SceneLoadoperationType::Unload});
    }
    for (const Scene& scene : to.Scenes()) {
        const SceneLoadOperation load{scene, SceneLoadoperationType::Load};
        // Going from {hud, map} to {hud, shop}, all `SingleInstance` and loaded, unloads map,
        // keeps hud and loads shop.
        const bool isKept = previousScreen->Contains(scene) && !instanceManager.GetInstances(scene.Name()).empty();
        if (!isKept && std::ranges::find(operations, load) == operations.end())
            operations.push_back(load);
    }
    return operations;
}

void ScreenRouter::PlanRecovery(const Screen* screen)
{
    // The new route need not be registered and has no callbacks, loader or minimum time.
    if (screen && screen != currentScreen)
        recovery = std::make_shared<Framework::Route>(*currentScreen, *screen);
}

void ScreenRouter::ShowLoadingScreen()
{
    isLoadingActive = true;
    for (const Scene& scene : loadingScreen.Scenes())
        EnableScene(scene);
}

void ScreenRouter::HideLoadingScreen()
{
    if (!std::exchange(isLoadingActive, false))
        return;
    for (const Scene& scene : loadingScreen.Scenes()) {
        // A scene that the new screen brings in stays enabled, although the loading screen has it
        // too.
        const bool wasAdded = currentScreen->Contains(scene) && !previousScreen->Contains(scene);
        if (const auto instance = instanceManager.GetStaticInstance(scene.Name()); instance && !wasAdded)
            instance->Disable();
    }
}

} // namespace Corvane::Framework
