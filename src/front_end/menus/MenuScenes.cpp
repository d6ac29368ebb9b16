#include "front_end/menus/MenuScenes.h"

#include "framework/localisation/ILocalisationService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "front_end/accounts/LoginController.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "front_end/app_router/LinkNotice.h"
#include "front_end/app_router/MissionAssetsLoader.h"
#include "front_end/menus/EscapeKey.h"
#include "front_end/menus/GameMenuController.h"
#include "front_end/menus/MainMenuController.h"
#include "front_end/menus/MenuViews.h"
#include "front_end/menus/SettingsControllers.h"
#include "front_end/mission_selection/CustomMissionSelection.h"
#include "platform/Environment.h"
#include "platform/Resources.h"
#include "platform/quick/Audio.h"
#include "platform/quick/Desktop.h"
#include "platform/quick/QualitySettings.h"
#include "players/IGame.h"
#include "players/custom_missions/CustomMissionService.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "players/scores/IScoreService.h"
#include "remote_api/EndpointWatcher.h"
#include "remote_api/launch/IExternalDataListener.h"

namespace Corvane::Framework {
namespace {

using Platform::SceneContext;

void BackgroundInstaller(SceneContext& scene)
{
    scene.BindView<BackgroundSwitcherController>("slideshow");
}

void IntroductionInstaller(SceneContext& scene)
{
    scene.container.Bind<Login::LoginModel>();
    scene.container.Bind<Login::LoginController>();
    scene.BindView<IntroductionButtonController>("buttons");
    scene.BindView<OpenIntroductionHyperlinks>("links");
    scene.BindView<LanguageController>("languages");
}

void MainMenuInstaller(SceneContext& scene)
{
    scene.container.Bind<EscapeKey>();
    scene.BindView<MainMenuController>("controller");
    scene.BindView<PlayerNames>("player");
    scene.BindView<EndpointWatcherView>("watcher");
}

void StartGameInstaller(SceneContext& scene)
{
    scene.BindView<StartGameView>("view");
    scene.BindView<PlayerNames>("player");
}

void MissionSelectionInstaller(SceneContext& scene)
{
    scene.container.Bind<MissionShelf>();
    scene.container.Bind<SelectMissionController::Factory>();
    scene.container.Bind<CustomMissionController::Factory>();
    scene.BindView<MissionSelectionScreenController>("tabs");
    scene.BindView<MissionSelectionController>("missions");
    scene.BindView<SelectCustomMissionController>("customMissions");
    scene.BindView<StartMissionEditorController>("editor");
    scene.BindView<StartMissionByCodeController>("byCode");
}

void SettingsInstaller(SceneContext& scene)
{
    scene.BindView<LanguageController>("languages");
    scene.BindView<MusicController>("music");
    scene.BindView<SoundFxController>("soundFx");
    scene.BindView<QualityController>("quality");
    scene.BindView<ResolutionController>("resolution");
}

void GameMenuInstaller(SceneContext& scene)
{
    scene.container.Bind<EscapeKey>();
    scene.BindView<GameMenuController>("controller");
}

} // namespace

void InstallNavigation(Platform::Container& container)
{
    container.Bind<Controllers::AddressableContent>();
    container.Bind<MissionTabChoice>();
    container.Bind<LinkNotice>();
    // Before the router, so that it hears the router save the default preferences.
    container.Bind<SoundPreferences>().Eager();
    container.Bind<Controllers::ApplicationRouter>();
}

void RegisterMenuScenes(Platform::SceneManager& scenes)
{
    scenes.Register({"Loading", "FrontEnd/menus/LoadingScene.qml"});
    scenes.Register({"MenuBackground", "FrontEnd/menus/MenuBackgroundScene.qml", BackgroundInstaller});
    scenes.Register({"Introduction", "FrontEnd/menus/IntroductionScene.qml", IntroductionInstaller});
    scenes.Register({"MainMenu", "FrontEnd/menus/MainMenuScene.qml", MainMenuInstaller});
    scenes.Register({"StartGame", "FrontEnd/menus/StartGameScene.qml", StartGameInstaller});
    scenes.Register(
        {"MissionSelection", "FrontEnd/mission_selection/MissionSelectionScene.qml", MissionSelectionInstaller});
    scenes.Register({"Help", "FrontEnd/menus/HelpScene.qml"});
    scenes.Register({"Settings", "FrontEnd/menus/SettingsScene.qml", SettingsInstaller});
    scenes.Register({"GameMenu", "FrontEnd/menus/GameMenuScene.qml", GameMenuInstaller});
}

} // namespace Corvane::Framework
