/*
 * Drives the button that closes a round. Press locks it, advances the round and shows the
 * dashboard, whose closing unlocks it again; past the last round EndGame completes the mission and
 * shows the debriefing, whose closing leaves it.
 */
#include "game/hud/NextRound.h"

#include "game/hud/Texts.h"
#include "game/scene/LeaveMission.h"
#include "players/missions/IMissionObjective.h"

namespace Game {

NextRound::NextRound(Model::Round& round, Popups::PopupManager& popupManager, Menu::PopupManager& popupManagerMenu,
    Corvane::Framework::IGame& game, Model::Score& score)
    : round(round)
    , popupManager(popupManager)
    , popupManagerMenu(popupManagerMenu)
    , game(game)
    , score(score)
    , roundChanged(round.AfterNextRoundEvent.Subscribe([this] { ShowRound(); }))
{
    ShowRound();
}

void NextRound::Press()
{
    Platform::Guarded([this] {
        // Hiding runs any pending back-call, and the dashboard's back-call unlocks the button. It
        // therefore has to come before the lock, or it would undo it.
        popupManager.HideAll();
        popupManagerMenu.HideAll();
        SetInteractable(false);
        // The report follows even a change that failed halfway: only closing it frees the button.
        Platform::Guarded([this] { round.GoToNextRound(); });
        // The counter runs one past the end: in a mission of 10 rounds, 11 means finished.
        if (round.Current() > round.MaxRound())
            EndGame();
        else
            popupManager.Show(Popups::PopupTypes::Dashboard, [this] { SetInteractable(true); });
    });
}

void NextRound::Continue()
{
    Platform::Guarded([this] {
        if (round.Current() > round.MaxRound() && IsMissionRunning()) {
            game.LoadedMission()->Complete();
            LeaveMission(game);
        }
    });
}

void NextRound::ShowRound()
{
    currentRoundText = Texts::Round(round.Current());
    // Of 10 rounds, round 9 offers "Round 10" and round 10 offers "Finish!".
    nextRoundText = round.Current() == round.MaxRound() ? "Finish!" : Texts::Round(round.Current() + 1);
    Q_EMIT changed();
}

void NextRound::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    Q_EMIT changed();
}

void NextRound::EndGame()
{
    score.SetScore(round.Current());
    // Even if the result cannot be stored, the player gets the debriefing and a way out.
    Platform::Guarded([this] {
        // This leaves the inner lambda only, so the debriefing below is still shown.
        if (!IsMissionRunning())
            return;
        if (round.CurrentObjective())
            round.CurrentObjective()->Complete();
        game.LoadedMission()->Complete();
    });
    popupManager.Show(Popups::PopupTypes::Debriefing, [this] {
        // The mission may have been unloaded while the debriefing was open.
        if (game.IsMissionLoaded())
            LeaveMission(game);
    });
}

bool NextRound::IsMissionRunning() const
{
    return game.IsMissionLoaded() && game.LoadedMission()->IsRunning();
}

} // namespace Game
