/*
 * Drives the pause menu from the mission's own Paused and Unpaused events, so the menu follows the
 * mission whoever pauses it. The ways out all go through Leave, which locks the menu, aborts a
 * mission that still runs and then carries out the chosen step. A launch link that arrives during
 * play pauses the mission, and its Follow is kept until the player takes it or continues.
 */
#include "front_end/menus/GameMenuController.h"

#include "framework/bootstrap/Settings.h"
#include "front_end/app_router/LinkNotice.h"
#include "front_end/menus/EscapeKey.h"
#include "platform/quick/Desktop.h"
#include "players/IGame.h"
#include "players/missions/IPlayerCustomMission.h"
#include "remote_api/launch/IExternalDataListener.h"

namespace Corvane::Framework {

GameMenuController::GameMenuController(Platform::FrameLoop& loop, IGame& game,
    const IExternalDataListener& externalDataListener, Controllers::ApplicationRouter& applicationRouter,
    const MenuConfiguration& configuration, ScreenRouter& router, EscapeKey& escapeKey, Platform::IUrlOpener& urlOpener,
    Platform::Stage& stage, LinkNotice& linkNotice)
    : Component(loop)
    , game(game)
    , externalDataListener(externalDataListener)
    , applicationRouter(applicationRouter)
    , router(router)
    , escapeKey(escapeKey)
    , urlOpener(urlOpener)
    , stage(stage)
    , linkNotice(linkNotice)
    , showsInstructions(configuration.showInstructions)
    , isSingleMission(applicationRouter.IsSingleMissionGame())
{
    const auto mission = game.LoadedMission();
    // Without a loaded mission there is nothing to subscribe to, and the menu stays closed for as
    // long as this controller lives.
    if (!mission)
        return;
    const auto* custom = dynamic_cast<const IPlayerCustomMission*>(mission.get());
    isDraft = custom && custom->IsDraft();
    subscriptions += mission->Paused.Subscribe([this] { SetOpen(true); });
    subscriptions += mission->Unpaused.Subscribe([this] {
        // Cleared before SetOpen, whose signal makes the view read HasLink again.
        followLink = nullptr;
        SetOpen(false);
    });
    subscriptions += applicationRouter.LinkArrives.Subscribe(
        [this](Controllers::ApplicationRouter::LinkArrival& arrival) { AskAboutLink(arrival); });
}

GameMenuController::~GameMenuController()
{
    // Once this object is gone, its Unpaused handler can no longer take the flag back.
    if (isOpen)
        linkNotice.SetBesideMenu(false);
}

/// A link would give up the attempt, so the pause menu asks as it does for its own ways out. Continuing says no.
void GameMenuController::AskAboutLink(Controllers::ApplicationRouter::LinkArrival& arrival)
{
    const auto mission = game.LoadedMission();
    if (!mission || !mission->IsRunning() || !isInteractable)
        return;
    arrival.isTakenUp = true;
    followLink = arrival.Follow;
    // A mission that is already paused has the menu open, so only the signal is needed to show the
    // link. Otherwise Pause leads to the Paused handler, which opens the menu with followLink
    // already in place.
    if (mission->IsPaused())
        Q_EMIT changed();
    else
        mission->Pause();
}

void GameMenuController::FollowLink()
{
    // The exchange empties the member first, so a second press finds nothing to follow, and a
    // handler that clears the member does not touch the function while it runs.
    if (const std::function<void()> follow = std::exchange(followLink, nullptr)) {
        Leave([&] {
            Unload(UnloadMissionAction::None);
            follow();
        });
    }
}

void GameMenuController::ContinueGame()
{
    Platform::Guarded([this] {
        // Escape leads here from Update whether or not the menu is open, so without a paused
        // mission the call must do nothing.
        if (const auto mission = game.LoadedMission(); mission && mission->IsRunning() && mission->IsPaused())
            mission->Unpause();
    });
}

void GameMenuController::RestartGame()
{
    if (game.IsMissionLoaded())
        Leave([this] { Unload(UnloadMissionAction::RestartMission); });
}

void GameMenuController::SingleMissionRestartGame()
{
    Leave([this] { applicationRouter.RestartMission(); });
}

void GameMenuController::GotoMissionSelection()
{
    const auto action = isDraft ? UnloadMissionAction::MissionEditor : UnloadMissionAction::GotoMissionSelection;
    if (game.IsMissionLoaded())
        Leave([&] { Unload(action); });
}

void GameMenuController::BackToPortal()
{
    Leave([this] {
        Unload(UnloadMissionAction::None);
        LogOutToPortal();
    });
}

void GameMenuController::ContinueCourse()
{
    Leave([this] {
        Unload(UnloadMissionAction::None);
        // Clears the full-screen bit alone, so a maximised window keeps that state.
        stage.Window().setWindowStates(stage.Window().windowStates() & ~Qt::WindowFullScreen);
        LogOutToPortal();
    });
}

void GameMenuController::Update()
{
    if (escapeKey.WasReleased())
        ContinueGame();
}

void GameMenuController::SetOpen(bool open)
{
    isOpen = open;
    linkNotice.SetBesideMenu(open);
    Q_EMIT changed();
}

/// Gives up the mission if it still runs, and takes no further press.
void GameMenuController::Leave(const std::function<void()>& wayOut)
{
    Platform::Guarded([&] {
        // Nothing in this class sets it back. From here on AskAboutLink also turns links away, so
        // none can pause a mission that is being left.
        isInteractable = false;
        Q_EMIT changed();
        // The abort has to come before the way out, which may unload the mission.
        if (const auto mission = game.LoadedMission(); mission && mission->IsRunning())
            mission->Abort();
        wayOut();
    });
}

void GameMenuController::Unload(UnloadMissionAction action)
{
    // BackToPortal, ContinueCourse and FollowLink come here without having asked whether a mission
    // is loaded.
    if (game.IsMissionLoaded())
        game.UnloadMission(action);
}

void GameMenuController::LogOutToPortal()
{
    if (game.IsPlayerActive())
        game.ActivePlayer()->Logout(SessionEndType::StandardOnQuit);
    // If the opener reports that it did not open the address, the player lands on the entry screen
    // instead.
    if (!urlOpener.OpenWebAddress(externalDataListener.LastReferrer().value_or(QString())))
        router.Route(applicationRouter.EntryScreenName());
}

} // namespace Corvane::Framework
