/*
 * Takes the game through starts, quits, suspensions and resumes, and checks when the session of a
 * run begins, how its end is recorded and what the next start tidies up. The fixture holds one
 * driver, and a second Start on it plays the next run on what the earlier one stored.
 * Suspend(true) followed by Suspend(false) is one trip to the background and back, and comparing
 * session ids before and after tells whether the session was kept. The full screen test at the end
 * uses none of this and builds its service on a loop and window of its own.
 */
#include "app/FullscreenService.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/IGame.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "players/sessions/ISessionRepository.h"
#include "players/users/Player.h"
#include "players/users/UserRepository.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

namespace {

struct LifeTime : testing::Test {
    // Comes back only when the introduction is on screen, so a test can ask for the session
    // straight after it.
    void Start()
    {
        driver.Start();
        driver.WaitForScreen("Introduction");
    }

    // The tests look at the session right after this call, without a step between, so a session
    // has to end within the call itself.
    void Suspend(bool isSuspended) { driver.Service<Platform::FrameLoop>().SetPaused(isSuspended); }
    IGame& Game() { return driver.Service<IGame>(); }

    GameDriver driver;
};

TEST_F(LifeTime, EachRunIsASessionThatEndsWithIt)
{
    int initialised = 0;
    // Subscribed before the first start, so that both starts are counted and the total at the end
    // is 2.
    const auto counting =
        EventAggregator::Subscribe<AggregateEvents::ApplicationInitialized>([&](const auto&) { ++initialised; });
    Start();
    const Guid quit = Game().SessionId();
    auto& log = driver.Service<IApplicationSessionRepository>();
    // A session that is started and stored but not ended, as a run that broke off would leave it.
    ApplicationSession leftOpen(std::make_shared<ApplicationSessionState>(), driver.Service<Time::ITimeService>());
    leftOpen.State()->id = Guid::createUuid();
    leftOpen.Start();
    log.Insert(leftOpen);

    Start();

    // Asks for the repository anew, since log was fetched from the run before.
    const auto endOf = [&](const Guid& id) {
        return driver.Service<IApplicationSessionRepository>().Get(id).SessionEndType();
    };
    EXPECT_EQ(endOf(quit), SessionEndType::StandardOnQuit);
    EXPECT_EQ(endOf(leftOpen.Id()), SessionEndType::Abnormal);
    EXPECT_EQ(endOf(Game().SessionId()), SessionEndType::None);
    EXPECT_EQ(initialised, 2);
}

TEST_F(LifeTime, StartUpDropsMissionDataThatWasDownloadedOver30DaysAgo)
{
    Start();
    const auto download = [&](int daysAgo) {
        CustomMission mission(std::make_shared<CustomMissionState>());
        mission.State()->id = Guid::createUuid();
        mission.SetData("{}");
        mission.Publish("ABC123", Guid::createUuid());
        // Written last and straight into the state, so the age holds whatever the calls above put
        // there.
        mission.State()->dataFetchedAt = driver.Service<Platform::IClock>().UtcNow() - std::chrono::days(daysAgo);
        driver.Service<ICustomMissionRepository>().Insert(mission);
        return mission.Id();
    };
    // 29 and 31 days lie a full day on either side of the limit, so the time that the test itself
    // takes cannot tip the result.
    const Guid recent = download(29);
    const Guid old = download(31);

    Start();

    // The old mission can still be fetched; only its data is gone.
    EXPECT_EQ(driver.Service<ICustomMissionRepository>().Get(recent).Data(), "{}");
    EXPECT_EQ(driver.Service<ICustomMissionRepository>().Get(old).Data(), std::nullopt);
}

TEST_F(LifeTime, AFailingListenerIsToldOnceAndTheGameStartsAllTheSame)
{
    const auto failing = EventAggregator::Subscribe<AggregateEvents::ApplicationInitialized>(
        [](const auto&) { throw Platform::Error("listener"); });
    Start();

    EXPECT_TRUE(Game().IsRunning());
    // ElementsAre with one matcher asks for exactly one entry, so a listener reported twice fails
    // here too.
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("listener")));
}

TEST_F(LifeTime, ASuspensionEndsTheSessionUnlessItMustBeKept)
{
    Start();
    const Guid first = Game().SessionId();
    // The request covers one suspension: the first trip keeps the id, and the second, without a
    // new request, ends the session.
    EventAggregator::Publish(AggregateEvents::RetainSessionOnFocusLoss());
    Suspend(true);
    Suspend(false);
    EXPECT_EQ(Game().SessionId(), first);

    Suspend(true);
    EXPECT_TRUE(Game().HasEnded());
    Suspend(false);
    EXPECT_NE(Game().SessionId(), first);

    // With a player logged in and a mission loaded, the session is kept without any request.
    const User demo = driver.Service<IUserRepository>().FindDemoUser().value();
    driver.Service<PlayerFactory>().Create(demo)->Login({}, AuthenticationType::Cached);
    Game().LoadMission(driver.Service<PlayerMissionFactory>().Create(driver.Service<IMissionRepository>().All().at(0)));
    Suspend(true);
    EXPECT_TRUE(Game().IsRunning());
}

TEST_F(LifeTime, AResumeOnAFullDiskStartsTheNextSessionOnceThereIsRoom)
{
    Start();
    const Guid first = Game().SessionId();
    Suspend(true);
    {
        // The scope spans the resume and a second after it, so the new session cannot be stored
        // until the brace closes.
        const FullDisk fullDisk(1);
        Suspend(false);
        driver.Wait(1);
        EXPECT_FALSE(Game().IsRunning());
    }
    EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("disk I/O error")));
    // Nothing resumes the game a second time here: it has to try again by itself within these five
    // seconds.
    driver.Wait(5);
    EXPECT_TRUE(Game().IsRunning());
    EXPECT_NE(Game().SessionId(), first);
}

/// The player's login and the run end with the suspension all the same, and are saved with the next start.
TEST_F(LifeTime, ASuspensionOnAFullDiskEndsTheLoginAndTheRun)
{
    Start();
    driver.EnterAsGuest();
    const Guid first = Game().SessionId();
    {
        const FullDisk fullDisk(1);
        Suspend(true);
    }
    EXPECT_THAT(TakeLogged(), testing::Each(Mentions("disk I/O error")));
    EXPECT_FALSE(Game().IsRunning() || Game().IsPlayerActive());

    Suspend(false);
    driver.WaitForScreen("Introduction");
    EXPECT_NE(Game().SessionId(), first);
    // The reason is that of the suspension, not of an abnormal end, although the disk was full
    // when it happened.
    EXPECT_EQ(driver.Service<IApplicationSessionRepository>().Get(first).SessionEndType(),
        SessionEndType::StandardOnMinimise);
    driver.EnterAsGuest();
}

TEST_F(LifeTime, ASuspensionInTheEditorKeepsTheSession)
{
    Start();
    // Only the screen's name counts, so one without scenes stands in.
    auto& router = driver.Service<ScreenRouter>();
    // The real screen goes first, so that the name stands for one screen when the route is added.
    router.RemoveScreen(*router.GetScreen("MissionEditor"));
    router.AddRoute(std::make_shared<Route>(*router.CurrentScreen(), router.CreateScreen("MissionEditor")));
    router.Route("MissionEditor");
    driver.WaitForScreen("MissionEditor");

    Suspend(true);

    EXPECT_TRUE(Game().IsRunning());
}

TEST_F(LifeTime, TheFullScreenSwitchHidesItselfButWorks)
{
    Platform::FrameLoop loop;
    QQuickWindow window;
    QQuickItem image;
    // Declared after the loop, window and image that it is given, so it is destroyed before them.
    FullscreenService service(image, window, loop);
    service.SetEnabled(true);

    StepFrames(loop, 1);
    service.ToggleFullScreen();

    // The image stays hidden even though the service was enabled and a frame has passed.
    EXPECT_FALSE(image.isVisible());
    EXPECT_EQ(window.windowStates(), Qt::WindowFullScreen);
}

} // namespace
