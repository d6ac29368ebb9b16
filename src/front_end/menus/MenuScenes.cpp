/*
 * Lays out the menus as data: a table of screen rows, two buttons that open no screen, and an
 * installer for each scene that needs bindings. RegisterMenuScenes turns the rows that have a
 * document into scenes, next to the fixed ones such as the loading scene and the bar.
 * ValidateMenuScreens checks rows against the scenes registered so far, so it has to run after
 * every registration, including those made elsewhere. The table and the two buttons are constants
 * handed out by reference, so pointers into them stay good while the program runs.
 * InstallNavigation binds the objects that outlive a single scene.
 */
#include "front_end/menus/MenuScenes.h"

#include "framework/bootstrap/Settings.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "front_end/QuitQuestion.h"
#include "front_end/SaveFailureNotice.h"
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
#include "players/upload/UploadRecords.h"
#include "remote_api/EndpointWatcher.h"
#include "remote_api/launch/IExternalDataListener.h"

namespace Corvane::Framework {
namespace {

using Platform::SceneContext;

void BackgroundInstaller(SceneContext& scene)
{
    scene.BindView<BackgroundSwitcherController>("slideshow");
}

// IntroductionButtonController takes the LoginController by reference in its constructor, so the
// login is bound in the same scene.
void IntroductionInstaller(SceneContext& scene)
{
    scene.container.Bind<Login::LoginModel>();
    scene.container.Bind<Login::LoginController>();
    scene.BindView<IntroductionButtonController>("buttons");
    scene.BindView<OpenIntroductionHyperlinks>("links");
    scene.BindView<LanguageController>("languages");
}

// MainMenuController asks for an EscapeKey in its constructor. It is bound to this scene, and the
// game menu binds one for itself.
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

// The music and sound toggles change only the stored preference. SoundPreferences, which
// InstallNavigation binds, passes it on to the audio, so sound follows the preferences without
// this scene too.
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

// The order of the two tests matters: the active player is dereferenced only once the game says
// that there is one. With no active player the answer is false, so the profile button is hidden,
// as it is for a player who is part of a demo.
bool IsNoGuest(const MenuConfiguration&, const IGame& game)
{
    return game.IsPlayerActive() && !game.ActivePlayer()->IsPartOfDemo();
}

// The game is unused here and in the two below; they take it to fit the signature of
// MenuButton::isShown.
bool ShowsInstructions(const MenuConfiguration& configuration, const IGame&)
{
    return configuration.showInstructions;
}

bool ShowsAchievements(const MenuConfiguration& configuration, const IGame&)
{
    return configuration.showAchievements;
}

bool ShowsLeaderboard(const MenuConfiguration& configuration, const IGame&)
{
    return configuration.showLeaderboard;
}

// The order of the rows is not the order of the buttons, which goes by place. With the two buttons
// below, the places read missions 10, achievements 20, leaderboard 30, help 40, settings 50,
// profile 60, logout 70, and the gaps leave room for a new one in between. A row without a
// document, as the profile's, relies on its scene being registered elsewhere; a row without a
// button, as the start screen's, is reached by name.
const std::vector<MenuScreen> menuScreens{
    {
        .name = ScreenNames::EditProfile,
        .role = &SceneConfiguration::profileScene,
        .showsProfileInfo = true,
        .button = MenuButton{.name = "profile",
            .key = "Menu.Profile",
            .glyph = "profile",
            .place = 60,
            .isShown = IsNoGuest,
            .press = &MainMenuController::OnClickProfile},
    },
    {
        .name = ScreenNames::StartGame,
        .role = &SceneConfiguration::startGameScene,
        .document = "FrontEnd/menus/StartGameScene.qml",
        .installer = StartGameInstaller,
        .showsProfileInfo = true,
    },
    {
        .name = ScreenNames::SelectMission,
        .role = &SceneConfiguration::missionSelectionScene,
        .document = "FrontEnd/mission_selection/MissionSelectionScene.qml",
        .installer = MissionSelectionInstaller,
        .showsProfileInfo = true,
        .button = MenuButton{.name = "missions",
            .key = "Menu.Missions",
            .glyph = "anchor",
            .place = 10,
            .press = &MainMenuController::OnClickSelectMission},
    },
    {
        .name = ScreenNames::Help,
        .role = &SceneConfiguration::helpScene,
        .document = "FrontEnd/menus/HelpScene.qml",
        .button = MenuButton{.name = "help",
            .key = "Menu.Help",
            .glyph = "help",
            .place = 40,
            .isShown = ShowsInstructions,
            .press = &MainMenuController::OnClickHelp},
    },
    {
        .name = ScreenNames::Settings,
        .role = &SceneConfiguration::settingsScene,
        .document = "FrontEnd/menus/SettingsScene.qml",
        .installer = SettingsInstaller,
        .button = MenuButton{.name = "settings",
            .key = "Menu.Settings",
            .glyph = "settings",
            .place = 50,
            .press = &MainMenuController::OnClickSettings},
    },
    {
        .name = ScreenNames::Achievements,
        .role = &SceneConfiguration::achievementsScene,
        .document = "FrontEnd/achievements/AchievementsScene.qml",
        .installer = AchievementInstaller,
        .button = MenuButton{.name = "achievements",
            .key = "Menu.Achievements",
            .glyph = "trophy",
            .place = 20,
            .isShown = ShowsAchievements,
            .press = &MainMenuController::OnClickAchievements},
    },
};

// In the places that they have among the screens' buttons.
const MenuButton leaderboardButton{.name = "leaderboard",
    .key = "Menu.Leaderboard",
    .glyph = "ranking",
    .place = 30,
    .isShown = ShowsLeaderboard,
    .press = &MainMenuController::OnClickLeaderboard};
// The highest place of all the buttons, so it ends the bar, after the profile at 60.
const MenuButton logoutButton{.name = "logout",
    .key = "Menu.Logout",
    .glyph = "logout",
    .place = 70,
    .press = &MainMenuController::OnClickLogout};

// Callers build the fault text before the call, whether or not it is needed, so whatever the text
// reads must already be known to exist. That is why the button's checks come after the test for a
// button.
template <class Key>
void RequireOnce(QSet<Key>& seen, const Key& key, const QString& fault)
{
    if (seen.contains(key))
        throw Platform::Error(fault);
    seen.insert(key);
}

} // namespace

const std::vector<MenuScreen>& MenuScreens()
{
    return menuScreens;
}

// Names are compared exactly, upper and lower case included. The first match wins, which is the
// only one once ValidateMenuScreens has passed the table.
const MenuScreen& MenuScreenNamed(const QString& name)
{
    const auto row = std::ranges::find(menuScreens, name, &MenuScreen::name);
    if (row == menuScreens.end())
        throw Platform::Error(QString("No menu screen is named \"%1\".").arg(name));
    return *row;
}

const MenuButton& LeaderboardButton()
{
    return leaderboardButton;
}

const MenuButton& LogoutButton()
{
    return logoutButton;
}

// Stops at the first fault by throwing, so a table with several reveals them one at a time. The
// rows are a parameter, so a set other than the menus' own can be checked as well. Scene names
// come from a default SceneConfiguration, the same source that RegisterMenuScenes uses, so both
// speak of the same scenes.
void ValidateMenuScreens(std::span<const MenuScreen> rows, const Platform::SceneManager& scenes)
{
    using Platform::Error;
    const SceneConfiguration byDefault;
    QSet<QString> screenNames;
    QSet<QString> sceneNames;
    // The two buttons without a row are counted in from the start, here and in the two collections
    // below. A row whose button is named "logout", or stands at place 30, is thus refused although
    // no other row has that name or place.
    QSet<QString> buttonNames{leaderboardButton.name, logoutButton.name};
    QSet<int> places{leaderboardButton.place, logoutButton.place};
    // A vector searched from end to end, since pointers to member functions have neither an order
    // nor a standard hash to build a set on.
    std::vector<void (MainMenuController::*)()> presses{leaderboardButton.press, logoutButton.press};
    for (const MenuScreen& row : rows) {
        RequireOnce(screenNames, row.name, QString("Two menu screens are named \"%1\".").arg(row.name));
        // Has to come before the lines that follow, which read the scene's name through this
        // pointer; going through a null one is undefined.
        if (!row.role)
            throw Error(QString("The menu screen \"%1\" has no scene.").arg(row.name));
        // Rows without a document are held to this too: the profile's scene must have been
        // registered by its owner before the check runs.
        if (const QString& scene = byDefault.*row.role; !scenes.IsRegistered(scene)) {
            throw Error(
                QString("The menu screen \"%1\" shows the scene \"%2\", which nobody registers.").arg(row.name, scene));
        }
        // One would register its document over the other's.
        RequireOnce(sceneNames, byDefault.*row.role,
            QString("Two menu screens show the scene \"%1\".").arg(byDefault.*row.role));
        // A screen without a button is done here, its name and scene already checked.
        if (!row.button)
            continue;
        RequireOnce(buttonNames, row.button->name,
            QString("The menu screen \"%1\" has the button \"%2\" of another.").arg(row.name, row.button->name));
        RequireOnce(places, row.button->place,
            QString("The button of the menu screen \"%1\" is in the place of another.").arg(row.name));
        // The null test is needed besides the count: no null is ever stored in the list, so
        // counting alone would let a missing handler through.
        if (!row.button->press || std::ranges::count(presses, row.button->press) > 0)
            throw Error(QString("The button of the menu screen \"%1\" has no handler of its own.").arg(row.name));
        // Added only after the check, or the handler would be found as its own duplicate.
        presses.push_back(row.button->press);
    }
    // Waits for the end of the loop, when the names of all the rows are known; a name may belong
    // to the last row.
    for (const QString* name : MainMenuController::ScreensOpenedByName()) {
        if (!screenNames.contains(*name))
            throw Error(QString("The menu bar opens the screen \"%1\", which is no menu screen.").arg(*name));
    }
}

void InstallNavigation(Platform::Container& container)
{
    container.Bind<Controllers::AddressableContent>();
    container.Bind<MissionTabChoice>();
    container.Bind<LinkNotice>();
    container.Bind<QuitQuestion>();
    container.Bind<SaveFailureNotice>();
    // Before the router, so that it hears the router save the default preferences.
    container.Bind<SoundPreferences>().Eager();
    container.Bind<Controllers::ApplicationRouter>();
}

// The names come from a default SceneConfiguration, not from one passed in.
void RegisterMenuScenes(Platform::SceneManager& scenes)
{
    const SceneConfiguration byDefault;
    scenes.Register({byDefault.loadingScene, "FrontEnd/menus/LoadingScene.qml"});
    scenes.Register({byDefault.menuBackgroundScene, "FrontEnd/menus/MenuBackgroundScene.qml", BackgroundInstaller});
    scenes.Register({byDefault.introductionScene, "FrontEnd/menus/IntroductionScene.qml", IntroductionInstaller});
    scenes.Register({byDefault.mainMenuScene, "FrontEnd/menus/MainMenuScene.qml", MainMenuInstaller});
    for (const MenuScreen& screen : menuScreens) {
        // Skips a screen whose scene is registered by another part of the program. The profile's
        // is one: it has a row for its button and its route, but no document to register here.
        if (!screen.document.isEmpty())
            scenes.Register({byDefault.*screen.role, screen.document, screen.installer});
    }
    scenes.Register({byDefault.gameMenuScene, "FrontEnd/menus/GameMenuScene.qml", GameMenuInstaller});
}

} // namespace Corvane::Framework
