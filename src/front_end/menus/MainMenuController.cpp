/*
 * Runs the menu bar, the player's names, the status icons and the start screen's buttons.
 * MainMenuController gathers its entries once from the table of menu screens, and Refresh turns
 * them into rows whenever the current screen changes or Open has routed. A press comes in by
 * button name and runs that button's handler; a handler that opens a screen finds it through the
 * entry it belongs to, and Open routes there if a route exists. PlayerNames and
 * EndpointWatcherView copy what they show into members and then signal changed.
 */
#include "front_end/menus/MainMenuController.h"

#include "framework/bootstrap/Settings.h"
#include "front_end/QuitQuestion.h"
#include "front_end/SaveFailureNotice.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/menus/EscapeKey.h"
#include "front_end/menus/MenuScenes.h"
#include "players/IGame.h"
#include "players/upload/UploadRecords.h"
#include "remote_api/EndpointWatcher.h"

using Platform::Guarded;

namespace Corvane::Framework {

namespace {

/// Where Escape leads from the other menu screens, and where it asks whether to quit.
const QString& EscapeScreen = ScreenNames::StartGame;
// Holds the address of the shared string and not a copy, so the table does not depend on that
// string having been initialised first.
const QString* const screensOpenedByName[] = {&EscapeScreen};

} // namespace

MainMenuController::MainMenuController(Platform::FrameLoop& loop, const MenuConfiguration& configuration,
    ScreenRouter& router, IGame& game, ICredentialsService& credentialsService, EscapeKey& escapeKey,
    QuitQuestion& quitQuestion)
    : Component(loop)
    , router(router)
    , game(game)
    , credentialsService(credentialsService)
    , escapeKey(escapeKey)
    , quitQuestion(quitQuestion)
    , current(CurrentMenuScreen())
    , showsLogout(CanLogout())
{
    const auto add = [&](const MenuButton& button, const MenuScreen* screen) {
        // A button without a condition is shown. The condition is asked only here, so a later
        // change in the game does not alter the answer. The entry keeps the button's address, so
        // the button must outlive it.
        entries.push_back({&button, screen, !button.isShown || button.isShown(configuration, game)});
    };
    for (const MenuScreen& screen : MenuScreens()) {
        if (screen.button)
            add(*screen.button, &screen);
    }
    // These two belong to no menu screen, hence the null, which Refresh has to tell apart from a
    // screen.
    add(LeaderboardButton(), nullptr);
    add(LogoutButton(), nullptr);
    // Entries with an equal place keep the order in which they were added.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.button->place; });
    Refresh();
}

std::span<const QString* const> MainMenuController::ScreensOpenedByName()
{
    return screensOpenedByName;
}

bool MainMenuController::ShowsProfileInfo() const
{
    return current && current->showsProfileInfo;
}

void MainMenuController::OnClickProfile()
{
    OpenScreenPressedBy(&MainMenuController::OnClickProfile);
}

void MainMenuController::OnClickSelectMission()
{
    OpenScreenPressedBy(&MainMenuController::OnClickSelectMission);
}

void MainMenuController::OnClickHelp()
{
    OpenScreenPressedBy(&MainMenuController::OnClickHelp);
}

void MainMenuController::OnClickAchievements()
{
    OpenScreenPressedBy(&MainMenuController::OnClickAchievements);
}

void MainMenuController::OnClickSettings()
{
    OpenScreenPressedBy(&MainMenuController::OnClickSettings);
}

void MainMenuController::OnClickLogout()
{
    Guarded([this] {
        // On these two screens, or without a player, there is nothing to log out of. ActivePlayer
        // is used only after this check.
        if (IsOn(ScreenNames::Login) || IsOn(ScreenNames::Introduction) || !game.IsPlayerActive())
            return;
        credentialsService.Delete();
        game.ActivePlayer()->Logout(SessionEndType::Standard);
    });
}

void MainMenuController::OnClickButton(const QString& name)
{
    Guarded([&] {
        const auto entry = std::ranges::find(entries, name, [](const Entry& entry) { return entry.button->name; });
        // The names are those that Refresh put into the rows, so an unknown one is reported as an
        // error and not passed over.
        if (entry == entries.end())
            throw Platform::Error(QString("The menu bar has no button \"%1\".").arg(name));
        (this->*entry->button->press)();
    });
}

/// The screen is the one whose button names the handler, so that the handler need not name it too.
void MainMenuController::OpenScreenPressedBy(Press press)
{
    // Handlers are compared as member pointers, so a handler should serve one screen's button
    // only: with two, the first in the bar would win.
    const auto entry = std::ranges::find(entries, press, [](const Entry& entry) { return entry.button->press; });
    Open(Platform::Required(entry == entries.end() ? nullptr : entry->screen, "screen of the button").name);
}

void MainMenuController::Update()
{
    // Comparing on every update also catches routes that were taken elsewhere, so the highlight
    // follows them.
    if (const MenuScreen* screen = CurrentMenuScreen(); screen != current) {
        current = screen;
        Refresh();
    }

    // Asked on every screen, since the call also clears the flag. A release left unasked would be
    // acted on at some later time.
    if (!escapeKey.WasReleased())
        return;
    if (IsOn(EscapeScreen))
        Guarded([this] { quitQuestion.Ask(); });
    else
        Open(EscapeScreen);
}

/// The bar lives on for a few frames after a route has left the menus, and must then ask for nothing.
void MainMenuController::Open(const QString& screenName)
{
    Guarded([&] {
        if (!LeadsTo(screenName))
            return;
        router.Route(screenName);
        // Whether logout is offered depends on the routes out of the current screen, so it is
        // worked out again after routing.
        showsLogout = CanLogout();
        Refresh();
    });
}

bool MainMenuController::IsOn(const QString& screenName) const
{
    return router.CurrentScreen()->Name() == screenName;
}

bool MainMenuController::LeadsTo(const QString& screenName) const
{
    // A missing screen is left to Required, whereas a missing route simply gives false.
    const Screen& target = Platform::Required(router.GetScreen(screenName), "screen");
    return router.GetRoute(*router.CurrentScreen(), target) != nullptr;
}

bool MainMenuController::CanLogout() const
{
    // Logging out needs somewhere to go, and either of the two screens will do. The player is
    // dereferenced only once known to be active.
    const bool hasWayOut = LeadsTo(ScreenNames::Login) || LeadsTo(ScreenNames::Introduction);
    return hasWayOut && game.IsPlayerActive() && game.ActivePlayer()->CanLogout();
}

/// None beyond the menus.
const MenuScreen* MainMenuController::CurrentMenuScreen() const
{
    const QString& name = router.CurrentScreen()->Name();
    const auto screen = std::ranges::find(MenuScreens(), name, &MenuScreen::name);
    // The address points into the table, and entries are matched with the current screen by
    // address. MenuScreens must therefore give the same table on each call.
    return screen == MenuScreens().end() ? nullptr : &*screen;
}

/// The highlight is over the current screen's button, and over logout beyond the menus.
void MainMenuController::Refresh()
{
    std::vector<MenuBarRow> rows;
    for (const Entry& entry : entries) {
        const bool isLogout = entry.button == &LogoutButton();
        // The entry's screen is tested first, because beyond the menus current is null too and
        // would match both entries without a screen. As it is, logout lights up there and the
        // leaderboard does not.
        const bool isCurrent = entry.screen ? entry.screen == current : isLogout && !current;
        rows.push_back({.name = entry.button->name,
            .textKey = entry.button->key,
            .glyphName = entry.button->glyph,
            .isShown = isLogout ? showsLogout : entry.isShown,
            .isCurrent = isCurrent});
    }
    buttons.Set(std::move(rows));
    Q_EMIT changed();
}

PlayerNames::PlayerNames(const IGame& game)
    : game(game)
    , groupChanged(EventAggregator::Subscribe<AggregateEvents::UserGroupIdChanged>([this](const auto&) { Refresh(); }))
{
    // The event tells only of later changes of group, so the first names are read here.
    Refresh();
}

void PlayerNames::Refresh()
{
    const auto player = game.ActivePlayer();
    // Without a player the last names stay as they are, and no signal goes out.
    if (!player)
        return;
    displayName = player->DisplayName();
    group = player->Group().DisplayName();
    organisation = player->Organisation().DisplayName();
    isGuest = player->IsPartOfDemo();
    Q_EMIT changed();
}

EndpointWatcherView::EndpointWatcherView(Platform::FrameLoop& loop, const EndpointWatcher& watcher, const IGame& game,
    const WaitingUploads& waitingUploads, const SaveFailureNotice& saveFailure)
    : Component(loop)
    , watcher(watcher)
    , game(game)
    , waitingUploads(waitingUploads)
    , saveFailure(saveFailure)
{
    Refresh();
}

void EndpointWatcherView::Update()
{
    constexpr float RefreshSeconds = 2;
    time += Loop().Time().deltaTime;
    // Exactly 2 seconds is still too early: with frames of 0.5 seconds, the sums 0.5 to 2 return
    // here and 2.5 refreshes. The excess is dropped when the count restarts.
    if (time <= RefreshSeconds)
        return;

    time = 0;
    Refresh();
}

/// Also at once when the bar comes, which would otherwise say "Up to date" until its first look.
void EndpointWatcherView::Refresh()
{
    // Later icons read earlier ones, so the order of these assignments matters. No connectivity
    // hides not sent, sending and fetching, and not sent hides sending: while a failed upload is
    // tried again, only not sent shows of those two. Not saved depends on none of them.
    noConnectivityIcon = watcher.HasNoConnectivity();
    // Until a send gets through, what failed waits for its next try, also while that is under way. What waits for a
    // login with a token waits as long.
    const auto player = game.ActivePlayer();
    // Uploads that wait for other players do not count, and without a player only failed sends
    // light the icon.
    const bool isPlayersWaiting = player && waitingUploads.HasWaitingOf(player->UserId());
    notSentIcon = (watcher.HasFailedSending() || isPlayersWaiting) && !noConnectivityIcon;
    notSavedIcon = saveFailure.IsProgressUnsaved();
    sendingIcon = watcher.IsSending() && !noConnectivityIcon && !notSentIcon;
    fetchingIcon = watcher.IsFetching() && !noConnectivityIcon;
    Q_EMIT changed();
}

StartGameView::StartGameView(
    const IGame& game, Platform::SceneManager& scenes, const SceneConfiguration& sceneNames, QuitQuestion& quitQuestion)
    : scenes(scenes)
    , sceneNames(sceneNames)
    , quitQuestion(quitQuestion)
    , versionText(QString("v%1 (%2)").arg(game.Version().ToString()).arg(game.Build()))
{
}

void StartGameView::OnClickStartGame()
{
    Guarded([this] {
        const auto menuBar = scenes.GetSceneByName(sceneNames.mainMenuScene);
        // Presses the bar's own button in the menu scene, so the same check for a route applies
        // here. That scene has to be loaded by then.
        Platform::Required(menuBar, "menu bar").Services().Resolve<MainMenuController>().OnClickSelectMission();
    });
}

void StartGameView::OnClickExitGame()
{
    Guarded([this] { quitQuestion.Ask(); });
}

} // namespace Corvane::Framework
