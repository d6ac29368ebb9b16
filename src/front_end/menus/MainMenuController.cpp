#include "front_end/menus/MainMenuController.h"

#include "framework/bootstrap/Settings.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/menus/EscapeKey.h"
#include "front_end/menus/MenuScenes.h"
#include "players/IGame.h"
#include "remote_api/EndpointWatcher.h"

using Platform::Guarded;

namespace Corvane::Framework {

MainMenuController::MainMenuController(Platform::FrameLoop& loop, const MenuConfiguration& configuration,
    ScreenRouter& router, IGame& game, ICredentialsService& credentialsService, EscapeKey& escapeKey)
    : Component(loop)
    , router(router)
    , game(game)
    , credentialsService(credentialsService)
    , escapeKey(escapeKey)
    , highlighted(ButtonOfCurrentScreen())
    , showsLogout(CanLogout())
    , showsProfile(IsShown(Button::Profile, configuration, game))
    , showsHelp(IsShown(Button::Help, configuration, game))
    , showsAchievements(IsShown(Button::Achievements, configuration, game))
    , showsLeaderboard(configuration.showLeaderboard)
{
}

bool MainMenuController::IsShown(Button button, const MenuConfiguration& configuration, const IGame& game)
{
    const MenuScreen& screen = MenuScreenOf(button);
    return !screen.isShown || screen.isShown(configuration, game);
}

bool MainMenuController::ShowsProfileInfo() const
{
    return highlighted == Button::None || highlighted == Button::Profile || highlighted == Button::MissionSelection;
}

void MainMenuController::OnClickProfile()
{
    OnClick(Button::Profile);
}

void MainMenuController::OnClickSelectMission()
{
    OnClick(Button::MissionSelection);
}

void MainMenuController::OnClickHelp()
{
    OnClick(Button::Help);
}

void MainMenuController::OnClickAchievements()
{
    OnClick(Button::Achievements);
}

void MainMenuController::OnClickSettings()
{
    OnClick(Button::Settings);
}

void MainMenuController::OnClickLogout()
{
    Guarded([this] {
        if (IsOn(ScreenNames::Login) || IsOn(ScreenNames::Introduction) || !game.IsPlayerActive())
            return;
        credentialsService.Delete();
        game.ActivePlayer()->Logout(SessionEndType::Standard);
    });
}

void MainMenuController::Update()
{
    if (const Button button = ButtonOfCurrentScreen(); button != highlighted) {
        highlighted = button;
        Q_EMIT changed();
    }

    if (!escapeKey.WasReleased())
        return;
    if (IsOn(ScreenNames::StartGame))
        Loop().Quit();
    else
        Open(ScreenNames::StartGame);
}

/// The bar lives on for a few frames after a route has left the menus, and must then ask for nothing.
void MainMenuController::Open(const QString& screenName)
{
    Guarded([&] {
        if (!LeadsTo(screenName))
            return;
        router.Route(screenName);
        showsLogout = CanLogout();
        Q_EMIT changed();
    });
}

void MainMenuController::OnClick(Button button)
{
    Guarded([&] { Open(MenuScreenOf(button).name); });
}

bool MainMenuController::IsOn(const QString& screenName) const
{
    return router.CurrentScreen()->Name() == screenName;
}

bool MainMenuController::LeadsTo(const QString& screenName) const
{
    const Screen& target = Platform::Required(router.GetScreen(screenName), "screen");
    return router.GetRoute(*router.CurrentScreen(), target) != nullptr;
}

bool MainMenuController::CanLogout() const
{
    const bool hasWayOut = LeadsTo(ScreenNames::Login) || LeadsTo(ScreenNames::Introduction);
    return hasWayOut && game.IsPlayerActive() && game.ActivePlayer()->CanLogout();
}

MainMenuController::Button MainMenuController::ButtonOfCurrentScreen() const
{
    const QString& current = router.CurrentScreen()->Name();
    for (const MenuScreen& screen : MenuScreens()) {
        if (screen.name == current)
            return screen.button;
    }
    return Button::Logout;
}

PlayerNames::PlayerNames(const IGame& game)
    : game(game)
    , groupChanged(EventAggregator::Subscribe<AggregateEvents::UserGroupIdChanged>([this](const auto&) { Refresh(); }))
{
    Refresh();
}

void PlayerNames::Refresh()
{
    const auto player = game.ActivePlayer();
    if (!player)
        return;
    displayName = player->DisplayName();
    group = player->Group().DisplayName();
    organisation = player->Organisation().DisplayName();
    isGuest = player->IsPartOfDemo();
    Q_EMIT changed();
}

EndpointWatcherView::EndpointWatcherView(Platform::FrameLoop& loop, const EndpointWatcher& watcher)
    : Component(loop)
    , watcher(watcher)
{
}

void EndpointWatcherView::Update()
{
    constexpr float RefreshSeconds = 2;
    time += Loop().Time().deltaTime;
    if (time <= RefreshSeconds)
        return;

    time = 0;
    noConnectivityIcon = watcher.HasNoConnectivity();
    sendingIcon = watcher.IsSending() && !noConnectivityIcon;
    fetchingIcon = watcher.IsFetching() && !noConnectivityIcon;
    // Until a send gets through, what failed waits for its next try.
    notSentIcon = watcher.HasFailedSending() && !noConnectivityIcon && !sendingIcon;
    Q_EMIT changed();
}

StartGameView::StartGameView(
    const IGame& game, Platform::SceneManager& scenes, const SceneConfiguration& sceneNames, Platform::FrameLoop& loop)
    : scenes(scenes)
    , sceneNames(sceneNames)
    , loop(loop)
    , versionText(QString("v%1 (%2)").arg(game.Version().ToString()).arg(game.Build()))
{
}

void StartGameView::OnClickStartGame()
{
    Guarded([this] {
        const auto menuBar = scenes.GetSceneByName(sceneNames.mainMenuScene);
        Platform::Required(menuBar, "menu bar").Services().Resolve<MainMenuController>().OnClickSelectMission();
    });
}

void StartGameView::OnClickExitGame()
{
    Guarded([this] { loop.Quit(); });
}

} // namespace Corvane::Framework
