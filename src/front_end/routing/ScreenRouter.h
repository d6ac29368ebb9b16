#pragma once

#include "framework/util/CoroutineCreator.h"
#include "framework/util/Timer.h"
#include "front_end/routing/Route.h"
#include "front_end/routing/SceneInstanceManager.h"

#include <deque>

namespace Corvane::Framework {

enum class SceneLoadoperationType { Load, Unload };

struct SceneLoadOperation {
    Scene scene;
    SceneLoadoperationType type;

    bool operator==(const SceneLoadOperation&) const = default;
};

/// Owns the screens and routes, and takes one route at a time. Requests that come meanwhile wait their turn.
/// Whatever fails on the way is logged, and the router still ends up idle on a screen.
class ScreenRouter {
public:
    using ScreenRouterInitialized = std::function<void()>;
    using Routes = std::vector<std::shared_ptr<Framework::Route>>;

    static inline const QString LoadingScreenName = "Loading";

    /// Its routines run on the shared runner, which must outlive it.
    ScreenRouter(Utilities::TimerFactory& timerFactory, Platform::SceneManager& engine, CoroutineCreator& runner);
    ScreenRouter(const ScreenRouter&) = delete;
    ScreenRouter& operator=(const ScreenRouter&) = delete;
    ~ScreenRouter();

    /// Shows the first screen, for at least three seconds, in place of whatever scenes are open.
    void Start(const Screen& initialScreen, ScreenRouterInitialized onScreenRouterInitialized = {});

    /// While the router is idle, a screen that no route leads to is an error for the caller and nothing changes.
    void Route(const QString& screenName);
    void Route(const Screen& to);

    Screen& CreateScreen(const QString& name);
    /// The screen can no longer be found, but stays valid for routes that have it.
    void RemoveScreen(const Screen& screen);
    Screen* GetScreen(const QString& name) const;
    std::vector<Screen*> Screens() const { return screens; }
    /// Its scenes are shown during routes that ask for it. No route leads to it.
    Screen& LoadingScreen() { return loadingScreen; }
    /// Where to go when a screen's scenes or the callback after its route fail, since it may then have no way out.
    void SetFallbackScreen(const Screen& screen) { fallbackScreen = &screen; }

    ScreenRouter& AddRoute(std::shared_ptr<Framework::Route> route);
    void RemoveRoute(const std::shared_ptr<Framework::Route>& route);
    std::shared_ptr<Framework::Route> GetRoute(const Screen& from, const Screen& to) const;
    Routes GetAvailableRoutes() const;
    Routes GetAvailableRoutes(const Screen& screen) const;

    void AddStaticScene(const Scene& staticScene) { staticScenes.push_back(staticScene); }
    void EnableScene(const Scene& scene);
    void DisableScene(const Scene& scene);

    bool IsInitialized() const { return isInitialized; }
    bool IsBusy() const { return isBusy; }
    /// Both change when a route starts. They are null before `Start`.
    const Screen* CurrentScreen() const { return currentScreen; }
    const Screen* PreviousScreen() const { return previousScreen; }

    /// From, which is null for the first screen, and to.
    Platform::Event<const Screen*, const Screen&> OnRouteDone;

private:
    using Operations = std::vector<SceneLoadOperation>;

    Platform::Routine ShowFirstScreen(ScreenRouterInitialized onScreenRouterInitialized);
    Platform::Routine FollowQueue();
    Platform::Routine RouteDirect(std::shared_ptr<Framework::Route> route);
    Platform::Routine CarryOut(const Framework::Route& route, Operations operations);
    Platform::Routine Load(std::vector<Scene> scenes, const Utilities::Timer* notBefore = nullptr);

    std::shared_ptr<Framework::Route> RouteTo(const Screen& to) const;
    std::shared_ptr<Framework::Route> TakeNextRoute();
    Operations OperationsTo(const Screen& to) const;
    void PlanRecovery(const Screen* screen);
    void ShowLoadingScreen();
    void HideLoadingScreen();

    Platform::SceneManager& engine;
    SceneInstanceManager instanceManager;
    const Screen* currentScreen = nullptr;
    const Screen* previousScreen = nullptr;
    const Screen* fallbackScreen = nullptr;
    std::deque<Screen> createdScreens;
    std::vector<Screen*> screens;
    Routes routes;
    Screen loadingScreen{LoadingScreenName};
    std::vector<Scene> staticScenes;
    bool isInitialized = false;
    bool isLoadingActive = false;
    bool isBusy = false;
    Utilities::TimerFactory& timerFactory;
    std::deque<const Screen*> queue;
    std::shared_ptr<Framework::Route> recovery;
    void Run(Platform::Routine routine);

    std::vector<Platform::RoutineHandle> routines; ///< Stopped with the router.
};

} // namespace Corvane::Framework
