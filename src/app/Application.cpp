/*
 * Starts the game and takes it down again. The constructor binds the engine's services, registers
 * the scenes and shows the first one, and only then attempts the start-up proper: checking the
 * settings, taking the lock on the data folder and installing the game. Failures on that path end
 * up in StartUpStatus, which the first scene displays. Closing the window, or a logout that can be
 * called off, leads to the question before quitting.
 */
#include "app/Application.h"

#include "app/GameInstaller.h"
#include "app/StartUpStatus.h"
#include "editor/scene/MapEditorScene.h"
#include "framework/util/UnsavedWork.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/QuitQuestion.h"
#include "front_end/menus/MenuScenes.h"
#include "game/scene/GameScene.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/json/JsonForm.h"
#include "platform/quick/Audio.h"
#include "platform/quick/QualitySettings.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSessionManager>

using namespace Platform;

Application::Application(Surroundings surroundings)
    : surroundings(std::move(surroundings))
{
    // The order matters: the first scene exposes StartUpStatus, so the services must be bound and
    // the scene registered before it is loaded.
    BindEngine();
    RegisterScenes();
    scenes.LoadScene(GameInstaller::KickoffScene);

    QObject::connect(&stage, &Stage::closeRequested, [this] { AskBeforeQuit(); });
    // A logout of the desktop that asks the game first may be called off, so that the player can stay.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &stage, [this](QSessionManager& manager) {
        // Not among the services that BindEngine binds, so it may be missing early on; the logout
        // then goes ahead.
        const auto* question = services->TryResolve<Corvane::Framework::QuitQuestion>();
        if (manager.allowsInteraction() && question && question->IsAtStake()) {
            manager.cancel();
            AskBeforeQuit();
        }
    });
    // The parameter of the same name has been moved from, so the member is named explicitly.
    stage.Window().setTitle(this->surroundings.device.productName);
    if (this->surroundings.fitsWindowToScreen)
        stage.FitToScreen();
    stage.Window().show();

    // Comes last, so that a failure finds a window and a scene to appear in.
    Attempt([this] { StartUp(); });
}

// Turns an exception into a message on the first scene instead of letting it end the program.
// StartUpStatus must be bound by then.
void Application::Attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        services->Resolve<StartUpStatus>().Fail(failure);
    }
}

Application::~Application()
{
    // Scenes use the services, and the services use the stage.
    scenes.UnloadAll();
    // Left to the order of the members, the stage would be destroyed before the services, as it is
    // declared after them.
    services.reset();
}

/// A question that fails must not keep the player from quitting.
void Application::AskBeforeQuit()
{
    const auto ask = [this] {
        if (auto* question = services->TryResolve<Corvane::Framework::QuitQuestion>())
            question->Ask();
        else
            services->Resolve<Corvane::Framework::UnsavedWork>().ConfirmLoss([this] { loop.Quit(); });
    };
    // Quits without an answer if asking did not work.
    if (!Guarded(ask))
        loop.Quit();
}

// Also true while the player is asked about another machine, and after a failure that the
// installer reports later, since both go through Fail.
bool Application::HasFailedToStart()
{
    return !services->Resolve<StartUpStatus>().Failure().isEmpty();
}

void Application::BindEngine()
{
    services->BindReference(surroundings.folders);
    services->BindReference(surroundings.bundle);
    services->BindReference(surroundings.device);
    // The clock, the reachability and the URL opener are dereferenced here, so none of the three
    // may be null.
    services->BindReference(*surroundings.clock);
    services->BindReference(*surroundings.reachability);
    services->BindReference(*surroundings.urlOpener);
    services->BindReference(surroundings.random);
    services->BindReference(stage);
    services->BindReference(scenes);
    services->Bind<Resources>();
    services->Bind<Clipboard>();
    services->Bind<QualitySettings>().Eager();
    services->Bind<Audio>();
    services->Bind<StartUpStatus>();
    services->Bind<Corvane::Framework::UnsavedWork>();
}

void Application::RegisterScenes()
{
    scenes.Register({GameInstaller::KickoffScene, "App/KickoffScene.qml",
        [](SceneContext& scene) { scene.Expose<StartUpStatus>("status"); }});
    Corvane::Framework::RegisterFrontEndScenes(scenes);
    Game::RegisterGameScenes(scenes);
    Game::MapEditor::RegisterEditorScenes(scenes);
}

/// A screen made of a scene that is not there would show only the background, with no way on.
void Application::RequireKnownScenes(const Corvane::Framework::Settings& settings) const
{
    // Looks up the scene of each role in each of the three size classes. The first unknown one
    // ends the start, with the name of its setting in the message.
    for (const auto* sizeClass : {&settings.small, &settings.medium, &settings.large}) {
        for (const auto& role : Corvane::Framework::SceneRoles) {
            if (!scenes.IsRegistered(sizeClass->*role.scene)) {
                throw Error(QString("The settings file \"%1\" cannot be used. The setting \"%2\" names no scene of "
                                    "the game.")
                                .arg(surroundings.settingsFile, role.setting));
            }
        }
    }
}

void Application::StartUp()
{
    using Corvane::Framework::Settings;
    Corvane::Framework::ValidateMenuScreens(Corvane::Framework::MenuScreens(), scenes);
    auto settings =
        std::make_shared<Settings>(Settings::Load(services->Resolve<Resources>(), surroundings.settingsFile));
    // Checked before the settings are bound, so that no service gets to see settings that were
    // refused.
    RequireKnownScenes(*settings);
    services->BindInstance(std::move(settings));
    if (TakeDataFolder())
        Install();
}

/// False while the player is asked whether the game that has the folder still runs on another machine.
bool Application::TakeDataFolder(const QString& idleMachine)
{
    // Say machine A holds the folder. The first call passes no name, fails, and offers the player
    // a button. Pressing it calls this again with "A", and a lock of A no longer counts as held.
    // If machine B has taken the folder meanwhile, its name does not match and the player is asked
    // again.
    if (dataFolderLock.TryAcquire(idleMachine))
        return true;
    const QString machine = dataFolderLock.OtherMachine();
    // Without another machine's name there is nothing to ask the player, so the start fails for
    // good.
    if (machine.isEmpty())
        throw Error("The game is already running. Switch to its window, or close it first.");
    const Error failure(QString("The game may be running on the computer \"%1\", which shares this data folder. "
                                "Close it there first.")
                            .arg(machine));
    Log::Exception(failure);
    services->Resolve<StartUpStatus>().Fail(
        failure, QString("The game does not run on \"%1\"").arg(machine), [this, machine] {
            // The player answers after the first attempt has returned, so this one needs its own
            // handling of failures. It goes straight to Install, because the settings are already
            // bound.
            Attempt([this, machine] {
                if (TakeDataFolder(machine))
                    Install();
            });
        });
    return false;
}

void Application::Install()
{
    services->BindInstance<GameInstaller>(services->Create<GameInstaller>(surroundings.launchAddress));
    auto& installer = services->Resolve<GameInstaller>();
    // Subscribed before the bindings are installed, so that a failure during the installation is
    // shown too.
    lateFailure = installer.Failed.Subscribe(
        [this](const std::exception& failure) { services->Resolve<StartUpStatus>().Fail(failure); });
    installer.InstallBindings();
}
