/*
 * Registers the initializer, log-in and profile scenes, each with its QML file and an installer.
 * The installers are passed as functions; given a scene's context, they fill its container or bind
 * views under names. The notices that lie over every screen belong to the initializer scene.
 */
#include "front_end/accounts/AccountScenes.h"

#include "framework/bootstrap/Settings.h"
#include "front_end/DataRepairNotice.h"
#include "front_end/QuitQuestion.h"
#include "front_end/SaveFailureNotice.h"
#include "front_end/accounts/LoginViews.h"
#include "front_end/accounts/ProfileController.h"
#include "front_end/achievements/AchievementViews.h"
#include "front_end/app_router/LinkNotice.h"
#include "front_end/console/ConsoleController.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/Resources.h"
#include "players/IGame.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"

namespace Corvane::Framework {
namespace {

using Platform::SceneContext;

// The names must match those that the scene uses, so a renamed one has to change in both places.
void TopLayerInstaller(SceneContext& scene)
{
    scene.BindView<Achievements::AchievementPopupSpawner>("spawner");
    scene.Expose<SaveFailureNotice>("saveFailure");
    scene.Expose<LinkNotice>("linkNotice");
    scene.Expose<QuitQuestion>("quitQuestion");
    scene.BindView<DataRepairNotice>("dataRepair");
    // The console is bound only where its command service can be resolved; otherwise the name
    // "consoleController" stays unbound.
    if (scene.container.TryResolve<Console::CommandService>())
        scene.BindView<Console::ConsoleController>("consoleController");
}

// Model and controllers go into the container before the views, so that they are there for a view
// that needs them. The passphrase steps of log-in and registration have controllers and names of
// their own.
void LoginInstaller(SceneContext& scene)
{
    using namespace Login;
    scene.container.Bind<LoginModel>();
    scene.container.Bind<LoginController>();
    scene.container.Bind<RegistrationController>();
    scene.container.Bind<AutoLoginController>();
    scene.BindView<LoginPages>("pages");
    scene.BindView<LoginForm>("form");
    scene.BindView<SignInView>("signIn");
    scene.BindView<SignUpView>("signUp");
    scene.BindView<LoginVerifyPassphraseController>("loginCode");
    scene.BindView<RegistrationVerifyPassphraseController>("registrationCode");
}

void ProfileInstaller(SceneContext& scene)
{
    scene.BindView<Controllers::Profile::ProfileController>("view");
}

} // namespace

void RegisterAccountScenes(Platform::SceneManager& scenes)
{
    // A default-built configuration supplies the names, so settings changed elsewhere do not alter
    // them here.
    const SceneConfiguration byDefault;
    scenes.Register({byDefault.initializerScene, "FrontEnd/InitializerScene.qml", TopLayerInstaller});
    scenes.Register({byDefault.loginScene, "FrontEnd/accounts/LoginScene.qml", LoginInstaller});
    scenes.Register({byDefault.profileScene, "FrontEnd/accounts/ProfileScene.qml", ProfileInstaller});
}

} // namespace Corvane::Framework
