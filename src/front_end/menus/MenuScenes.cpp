#include "front_end/menus/MenuScenes.h"

#include "framework/bootstrap/Settings.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "front_end/accounts/LoginController.h"
#include "front_end/achievements/AchievementViews.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "front_end/app_router/LinkNotice.h"
#include "front_end/app_router/MissionAssetsLoader.h"
#include "front_end/app_router/ScreenNames.h"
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

void AchievementInstaller(SceneContext& scene)
{
    scene.BindView<Achievements::AchievementsController>("view");
}

void GameMenuInstaller(SceneContext& scene)
{
    scene.container.Bind<EscapeKey>();
    scene.BindView<GameMenuController>("controller");
}

using Button = MainMenuController::Button;

const std::vector<MenuScreen> menuScreens{
    {ScreenNames::EditProfile, &SceneConfiguration::profileScene, {}, nullptr, Button::Profile,
        [](const MenuConfiguration&, const IGame& game) {
            return game.IsPlayerActive() && !game.ActivePlayer()->IsPartOfDemo();
        }},
    {ScreenNames::StartGame, &SceneConfiguration::startGameScene, "FrontEnd/menus/StartGameScene.qml",
        StartGameInstaller},
    {ScreenNames::SelectMission, &SceneConfiguration::missionSelectionScene,
        "FrontEnd/mission_selection/MissionSelectionScene.qml", MissionSelectionInstaller, Button::MissionSelection},
    {ScreenNames::Help, &SceneConfiguration::helpScene, "FrontEnd/menus/HelpScene.qml", nullptr, Button::Help,
        [](const MenuConfiguration& configuration, const IGame&) { return configuration.showInstructions; }},
    {ScreenNames::Settings, &SceneConfiguration::settingsScene, "FrontEnd/menus/SettingsScene.qml", SettingsInstaller,
        Button::Settings},
    {ScreenNames::Achievements, &SceneConfiguration::achievementsScene, "FrontEnd/achievements/AchievementsScene.qml",
        AchievementInstaller, Button::Achievements,
        [](const MenuConfiguration& configuration, const IGame&) { return configuration.showAchievements; }},
};

} // namespace

const std::vector<MenuScreen>& MenuScreens()
{
    return menuScreens;
}

const MenuScreen& MenuScreenOf(MainMenuController::Button button)
{
    const auto row = std::ranges::find_if(
        menuScreens, [&](const MenuScreen& screen) { return screen.button == button && button != Button::None; });
    if (row == menuScreens.end())
        throw Platform::Error(QString("No menu screen has the button %1.").arg(static_cast<int>(button)));
    return *row;
}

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
    const SceneConfiguration byDefault;
    scenes.Register({byDefault.loadingScene, "FrontEnd/menus/LoadingScene.qml"});
    scenes.Register({byDefault.menuBackgroundScene, "FrontEnd/menus/MenuBackgroundScene.qml", BackgroundInstaller});
    scenes.Register({byDefault.introductionScene, "FrontEnd/menus/IntroductionScene.qml", IntroductionInstaller});
    scenes.Register({byDefault.mainMenuScene, "FrontEnd/menus/MainMenuScene.qml", MainMenuInstaller});
    for (const MenuScreen& screen : menuScreens) {
        if (!screen.document.isEmpty())
            scenes.Register({byDefault.*screen.role, screen.document, screen.installer});
    }
    scenes.Register({byDefault.gameMenuScene, "FrontEnd/menus/GameMenuScene.qml", GameMenuInstaller});
}

} // namespace Corvane::Framework
