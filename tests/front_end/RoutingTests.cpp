#include "framework/bootstrap/Settings.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/menus/MainMenuController.h"
#include "front_end/menus/MenuScenes.h"
#include "front_end/routing/RouteEvaluater.h"
#include "support/StageDriver.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Platform;
using namespace Testing;

namespace {

struct Switch : IRouteCondition {
    void Evaluate() override
    {
        if (isOn)
            Trigger.Raise();
    }

    bool isOn = false;
};

struct Loader : IBetweenRouteLoader {
    void StartLoad(std::function<void()> Completed) override
    {
        if (fails)
            throw Error("loader");
        complete = std::move(Completed);
    }

    bool fails = false;
    std::function<void()> complete;
};

/// Screens a = P, Q; b = Q, R; c = R. The router is idle on a.
struct Routing : testing::Test, StageDriver {
    Routing()
    {
        for (const char* name : {"Boot", "Loading", "P", "Q", "R"})
            Register(name, QString("Item { objectName: '%1' }").arg(name));
        scenes.LoadScene("Boot");
        scenes.LoadScene("P");

        const Scene loading("Loading", SceneType::AlwaysOneInstance);
        router.LoadingScreen().AddScene(loading);
        const Screen& first = MakeScreen("first", {"P"}).AddScene(loading);
        router.Start(first, [this] { router.Route(a); });
        Connect(first, a, true);
        Settle();
        subscription = router.OnRouteDone.Subscribe([this](const Screen*, const Screen& to) { notes << to.Name(); });
    }

    ScreenRouter& MakeRouter()
    {
        services.Bind<CoroutineCreator>();
        services.Bind<Utilities::TimerFactory>();
        services.Bind<ScreenRouter>();
        services.Bind<RouteEvaluater>();
        services.ResolveRoots();
        return services.Resolve<ScreenRouter>();
    }

    Screen& MakeScreen(const QString& name, const QStringList& sceneNames)
    {
        Screen& screen = router.CreateScreen(name);
        for (const QString& scene : sceneNames)
            screen.AddScene({scene, SceneType::SingleInstance});
        return screen;
    }

    template <class... Args>
    Route& Connect(const Screen& from, const Screen& to, Args... args)
    {
        const auto route = std::make_shared<Route>(from, to, args...);
        router.AddRoute(route);
        return *route;
    }

    void Settle()
    {
        WaitUntil([this] { return !router.IsBusy(); });
    }

    QString Shown()
    {
        QStringList names;
        for (const auto& scene : scenes.LoadedScenes()) {
            if (scene->IsActive())
                names << scene->Name();
        }
        names.sort();
        return names.join(u' ');
    }

    ScreenRouter& router = MakeRouter();
    Screen& a = MakeScreen("a", {"P", "Q"});
    Screen& b = MakeScreen("b", {"Q", "R"});
    Screen& c = MakeScreen("c", {"R"});
    QStringList notes;
    EventHandle subscription;
};

TEST_F(Routing, ARouteKeepsSharedScenesAndWaitsForItsLoaderAndItsMinimumTime)
{
    ASSERT_EQ(Shown(), "P Q");
    const auto shared = scenes.GetSceneByName("Q");
    const auto loader = std::make_shared<Loader>();
    Connect(a, b, true, 2.0f, loader).BeforeRouteDo([&] { notes << "before"; }).AfterRouteDo([&] { notes << "after"; });

    router.Route("b");
    Wait(0.5);
    EXPECT_EQ(Shown(), "Loading Q");
    loader->complete();
    Wait(1.4);
    EXPECT_EQ(Shown(), "Loading Q");
    Settle();

    EXPECT_EQ(Shown(), "Q R");
    EXPECT_EQ(scenes.GetSceneByName("Q"), shared);
    EXPECT_THAT(notes, ElementsAre("before", "b", "after"));
}

TEST_F(Routing, RequestsWaitTheirTurnBehindOneLoadingScreen)
{
    Connect(a, b, true);
    Connect(b, c).AfterRouteDo([&] { notes << Shown(); });
    for (const char* name : {"b", "b", "c"})
        router.Route(name);
    Settle();

    EXPECT_THAT(notes, ElementsAre("b", "c", "Loading R"));
    EXPECT_EQ(Shown(), "R");
    EXPECT_EQ(router.PreviousScreen(), &b);
}

TEST_F(Routing, AnImpossibleRequestChangesNothing)
{
    router.Route(a);
    EXPECT_EQ(FailureOf([&] { router.Route("z"); }), "Screen with name z not found");
    EXPECT_EQ(FailureOf([&] { router.Route(c); }), "Route from a to c not found.");
    EXPECT_FALSE(router.IsBusy());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Routing, AConditionMovesTheRouterOnlyFromItsOwnScreen)
{
    const auto condition = std::make_shared<Switch>();
    Connect(a, b).OnCondition(condition);
    Connect(c, a).OnCondition(condition);
    Wait(0.1);
    EXPECT_THAT(notes, IsEmpty());

    condition->isOn = true;
    Wait(1);
    condition->Trigger.Raise();
    Settle();
    EXPECT_THAT(notes, ElementsAre("b"));
}

TEST_F(Routing, FailingCallbacksLoadersAndQueuedScreensAreLoggedAndPassed)
{
    const auto loader = std::make_shared<Loader>();
    loader->fails = true;
    Connect(a, b, true, 0.0f, loader).BeforeRouteDo([] { throw Error("before"); }).AfterRouteDo([] {
        throw Error("after");
    });
    router.Route(b);
    router.Route(c);
    Settle();

    EXPECT_THAT(TakeLogged(), ElementsAre("before", "loader", "after", "Route from b to c not found."));
    EXPECT_EQ(Shown(), "Q R");
}

TEST_F(Routing, AScreenThatFailsIsLeftAgain)
{
    Register("Broken", "Item {}", [](SceneContext&) { throw Error("installer"); });
    Connect(a, MakeScreen("broken", {"R", "Broken"}), true);
    router.Route("broken");
    Settle();
    EXPECT_EQ(Shown(), "P Q");

    router.SetFallbackScreen(c);
    Connect(a, MakeScreen("transition", {})).AfterRouteDo([] { throw Error("after"); });
    router.Route("transition");
    Settle();
    EXPECT_EQ(Shown(), "R");
    EXPECT_THAT(TakeLogged(), ElementsAre("installer", "after"));
}

TEST_F(Routing, AFirstScreenThatFailsDoesNotHoldUpTheNext)
{
    const Screen& broken = MakeScreen("broken", {"Q", "Misspelt"});
    Connect(broken, c);
    router.Start(broken, [this] { router.Route(c); });
    Settle();
    EXPECT_EQ(Shown(), "R");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("Misspelt")));
}

/// Has a routine, a promise and a subscription under way, and asks to leave from its own handler.
struct Busybody : Component {
    Busybody(FrameLoop& loop, ScreenRouter& router, Event<>& bell, Promise<>& answer, QStringList& notes)
        : Component(loop)
        , notes(notes)
    {
        answer.For(lifetime).Then([this] { this->notes << "answered"; }).Done();
        subscription = bell.Subscribe([this, &router] {
            router.Route("a");
            this->notes << "left";
        });
    }

    void Start() override { StartCoroutine(Linger()); }

    Routine Linger()
    {
        co_await Seconds(5);
        notes << "lingered";
    }

    QStringList& notes;
    Lifetime lifetime;
    EventHandle subscription;
};

TEST_F(Routing, UnloadingASceneEndsItsRoutinesPromisesAndHandlers)
{
    Event<> bell;
    Promise<> answer;
    Register("Busy", "BusyIndicator {}", [&](SceneContext& scene) {
        scene.container.BindReference(bell);
        scene.container.BindReference(answer);
        scene.container.BindReference(notes);
        scene.container.Bind<Busybody>();
    });
    const Screen& busy = MakeScreen("busy", {"Busy"});
    Connect(a, busy);
    Connect(busy, a);
    router.Route(busy);
    Settle();

    bell.Raise();
    Settle();
    bell.Raise();
    answer.Resolve();
    Wait(6);

    EXPECT_THAT(notes, ElementsAre("busy", "left", "a"));
}

} // namespace

TEST(MenuScreens, EveryRowIsFoundByItsNameAndAnotherNameIsAnError)
{
    for (const MenuScreen& screen : MenuScreens())
        EXPECT_EQ(&MenuScreenNamed(screen.name), &screen);
    for (const QString notAScreen : {"", "Login", "logout"})
        EXPECT_THROW(MenuScreenNamed(notAScreen), Error);
}

TEST(MenuScreens, RowsThatCannotMakeTheMenusStopTheStartAndSayWhy)
{
    StageDriver stage;
    RegisterFrontEndScenes(stage.scenes);
    EXPECT_EQ(FailureOf([&] { ValidateMenuScreens(MenuScreens(), stage.scenes); }).toStdString(), "nothing thrown");

    using Change = std::function<void(std::vector<MenuScreen>&)>;
    const auto named = [](std::vector<MenuScreen>& rows, const QString& name) -> MenuScreen& {
        return *std::ranges::find(rows, name, &MenuScreen::name);
    };
    const std::pair<Change, QString> faults[] = {
        {[&](auto& rows) { rows.push_back(named(rows, "Help")); }, "Two menu screens are named \"Help\"."},
        {[&](auto& rows) { std::erase_if(rows, [](auto& row) { return row.name == "StartGame"; }); },
            "The menu bar opens the screen \"StartGame\", which is no menu screen."},
        {[&](auto& rows) { named(rows, "Help").button->name = "missions"; },
            "The menu screen \"Help\" has the button \"missions\" of another."},
        {[&](auto& rows) { named(rows, "Help").button->name = "logout"; },
            "The menu screen \"Help\" has the button \"logout\" of another."},
        {[&](auto& rows) { named(rows, "Help").button->place = LeaderboardButton().place; },
            "The button of the menu screen \"Help\" is in the place of another."},
        {[&](auto& rows) { named(rows, "Help").role = &SceneConfiguration::missionEditorScene; },
            "The menu screen \"Help\" shows the scene \"MapEditor\", which nobody registers."},
        {[&](auto& rows) { named(rows, "Settings").role = &SceneConfiguration::helpScene; },
            "Two menu screens show the scene \"Help\"."},
        {[&](auto& rows) { named(rows, "Help").button->press = nullptr; },
            "The button of the menu screen \"Help\" has no handler of its own."},
        {[&](auto& rows) { named(rows, "Settings").button->press = &MainMenuController::OnClickHelp; },
            "The button of the menu screen \"Settings\" has no handler of its own."},
        {[&](auto& rows) { rows.push_back({.name = "Harbourmaster"}); },
            "The menu screen \"Harbourmaster\" has no scene."},
    };
    for (const auto& [change, fault] : faults) {
        std::vector<MenuScreen> rows = MenuScreens();
        change(rows);
        EXPECT_EQ(FailureOf([&] { ValidateMenuScreens(rows, stage.scenes); }).toStdString(), fault.toStdString());
    }
}
