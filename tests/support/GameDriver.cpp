/*
 * Runs the whole application on temporary folders and steers it by its buttons. The constructor
 * fills the surroundings, Start builds the application from them and attaches the driver to its
 * stage and loop, and the waits then poll the router and the visible controls. Data outlives a
 * run, since the folders belong to the driver and not to the application.
 */
#include "support/GameDriver.h"

#include "framework/util/IO.h"
#include "front_end/routing/ScreenRouter.h"
#include "remote_api/EndpointWatcher.h"
#include "support/TestBackend.h"

#include <QQuickWindow>

namespace Testing {
namespace {

// Writes into the driver's own list, so that a test can read there which addresses the program
// wanted to open, and no browser starts.
struct UrlRecorder : Platform::IUrlOpener {
    explicit UrlRecorder(QList<QUrl>& opened)
        : opened(opened)
    {
    }

    void OpenURL(const QUrl& address) override { opened << address; }

    QList<QUrl>& opened;
};

} // namespace

GameDriver::GameDriver()
{
    surroundings.folders = folders;
    surroundings.urlOpener = std::make_shared<UrlRecorder>(openedAddresses);
    surroundings.random = Platform::Random(1);
    KeepRealTimeWhile([this] {
        // Looked up again at each call, since every Start makes a new application with its own
        // services. Where no watcher is found, the answer is no.
        const auto* calls = Services({}).TryResolve<Corvane::Framework::EndpointWatcher>();
        return calls && (calls->IsFetching() || calls->IsSending());
    });
}

GameDriver::~GameDriver()
{
    // An exception that left a destructor would end the whole test process.
    Platform::Guarded([this] { Quit(); });
}

void GameDriver::Use(const TestBackend& backend)
{
    surroundings.settingsFile = folders.Path("backend.json");
    Corvane::Framework::Utilities::IO::WriteAllBytes(surroundings.settingsFile, backend.SettingsJson());
}

void GameDriver::Start()
{
    // The old run has to be over before a new one works on the same folders. On the first start
    // this returns at once.
    Quit();
    // Keeps number and date formats independent of the machine's language.
    QLocale::setDefault(QLocale::c());
    application = std::make_unique<Application>(surroundings);
    Attach(Service<Platform::Stage>(), application->Loop());
}

void GameDriver::Quit()
{
    if (!application)
        return;
    Service<Platform::Stage>().Window().close();
    Step();
    // The editor asks first, and then the question of the progress that waits.
    for (int question = 0; question < 2 && !application->Loop().HasStopped(); ++question) {
        // Each pass ends with the loop stopped or with one question answered. If only one question
        // comes, the second pass sees the loop stop and presses nothing; if none comes, the first
        // pass does so.
        const auto isAsked = [this] { return IsShown("quitQuestion") || IsShown("confirmChoice"); };
        WaitUntil([&] { return application->Loop().HasStopped() || isAsked(); }, "the game to quit or ask");
        if (!application->Loop().HasStopped())
            Press(IsShown("quitQuestion") ? "quitQuestion/confirm" : "confirmChoice/confirm");
    }
    WaitUntil([this] { return application->Loop().HasStopped(); }, "the game to quit");
    // Only a stopped loop may lose its application. From here on IsRunning is false, and a further
    // Quit does nothing.
    application.reset();
}

void GameDriver::WaitForScreen(const QString& name)
{
    const auto hasArrived = [&] {
        const auto* router = Services({}).TryResolve<Corvane::Framework::ScreenRouter>();
        // The order counts: the router may not exist yet early in a run, and its current screen is
        // read only once it is initialized and idle.
        return router && router->IsInitialized() && !router->IsBusy() && router->CurrentScreen()->Name() == name;
    };
    WaitUntil(hasArrived, "the screen " + name);
}

void GameDriver::EnterAsGuest()
{
    WaitForScreen("Introduction");
    Press("introduction/guest");
    WaitForScreen("StartGame");
}

void GameDriver::OpenMenu(const QString& button)
{
    Press("menuBar/" + button);
    WaitUntil([&] { return !Service<Corvane::Framework::ScreenRouter>().IsBusy(); }, "the screen of " + button);
}

void GameDriver::OpenMission(int number)
{
    OpenMenu("missions");
    // The selection may open on either tab, and the mission tiles are on the standard one. The
    // button that leads there belongs to the custom tab.
    if (!IsShown("standardTab"))
        Press("customTab/otherTab");
    Press(QString("standardTab/mission%1").arg(number));
    WaitForMission();
}

void GameDriver::WaitForMission()
{
    const auto hasArrived = [&] {
        const auto* router = Services({}).TryResolve<Corvane::Framework::ScreenRouter>();
        // An idle router alone would also fit the screen that is being left, so the pause menu
        // serves as the sign of a mission.
        return router && router->IsInitialized() && !router->IsBusy() && IsShown("pauseMenu");
    };
    WaitUntil(hasArrived, "a mission");
}

void GameDriver::OpenCustomMissions()
{
    OpenMenu("missions");
    if (!IsShown("customTab"))
        Press("standardTab/otherTab");
    WaitUntil([&] { return Obstacle("customTab/editor").isEmpty(); }, "the custom missions");
}

Platform::Container& GameDriver::Services(const QString& scene)
{
    Platform::Container& root = Platform::Required(application, "running game").Services();
    if (scene.isEmpty())
        return root;
    // The scene manager itself comes from the root container, so a scene's services need a running
    // game as well as a loaded scene.
    return Platform::Required(root.Resolve<Platform::SceneManager>().GetSceneByName(scene), "scene").Services();
}

} // namespace Testing
