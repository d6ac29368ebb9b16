/*
 * Gives the menu tests one fixture that starts the game, fills it with prepared missions and holds
 * the steps they share. A test that needs settings or the backend sets them up before the start;
 * StartWithMissions then switches the shipped missions off, stores altered copies and rewrites the
 * catalogue to match. Complete and GiveUp are two ways out of a mission, and both act on the one
 * that IGame has loaded. The ids in missions are kept for the whole test, so a second start adds
 * to them.
 */
#pragma once

#include "framework/util/IO.h"
#include "front_end/accounts/IAuthenticationService.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "platform/Resources.h"
#include "players/IGame.h"
#include "players/missions/MissionCatalogue.h"
#include "players/missions/MissionRepository.h"
#include "simulation/rounds/Round.h"
#include "support/GameDriver.h"
#include "support/TestBackend.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Testing {

using namespace Corvane::Framework;

/// The whole game, with missions of the test's own making in place of the shipped ones.
struct MenuJourney : testing::Test {
    using Change = std::function<void(MissionState&)>;

    // Call it before the game starts: it only writes the file and names it in the driver's
    // surroundings.
    void UseSettings(const QString& json)
    {
        game.surroundings.settingsFile = game.folders.Path("settings.json");
        Utilities::IO::WriteAllText(game.surroundings.settingsFile, json);
    }

    /// Starts the game with a mission for each change. All are played on the first shipped map, for stars at 1,000,
    /// 4,000 and 14,000.
    void StartWithMissions(const std::vector<Change>& changes)
    {
        game.Start();
        game.WaitForScreen("Introduction");
        auto& repository = game.Service<IMissionRepository>();
        const std::vector<Mission> shipped = repository.All();
        for (Mission mission : shipped) {
            mission.SetEnabled(false);
            repository.Update(mission);
        }
        for (const Change& change : changes) {
            Mission mission = CopyOf(shipped.front());
            mission.SetScoresForStars(1000, 4000, 14000);
            // The first mission gets 100 and the next 101. A second call in the same test counts
            // on, so no number is given twice.
            mission.SetNumber(100 + static_cast<int>(missions.size()));
            // Runs after the defaults are set, so a change can override them; an empty one leaves
            // the copy as it is.
            if (change)
                change(*mission.State());
            repository.Insert(mission);
            game.Service<Controllers::ApplicationRouter>().AddMissionRoute(mission);
            missions.push_back(mission.Id());
        }
        ReplaceCatalogue();
    }

    // Writes one entry for each id in missions. The data version is taken from the present
    // catalogue's first entry, so that catalogue must not be empty when there are missions to
    // list.
    void ReplaceCatalogue()
    {
        auto& catalogue = game.Service<MissionCatalogue>();
        QJsonArray entries;
        for (const Guid& id : missions) {
            entries << QJsonObject{{"Id", Platform::ToString(id)}, {"Name", "Test"}, {"MainSceneName", "Main"},
                {"ObjectiveCount", 1}, {"DataVersion", catalogue.Entries().front().dataVersion}};
        }
        Utilities::IO::WriteAllBytes(game.folders.Path("content/missions.json"), QJsonDocument(entries).toJson());
        // Assigned into the existing service, so whoever holds a reference to it sees the new
        // entries.
        catalogue = MissionCatalogue(Platform::Resources(game.folders.Path("content")));
    }

    // Gives the copy a state, id and objectives of its own, so that changing it leaves the
    // original alone. It is enabled here because the original may have been switched off before.
    static Mission CopyOf(const Mission& original)
    {
        Mission copy(std::make_shared<MissionState>(*original.State()));
        MissionState& state = *copy.State();
        state.id = Guid::createUuid();
        state.enabled = true;
        state.unlockedByDefault = state.isPartOfDemo = false;
        // Cleared first, or the copied objectives would be added beside those that came with the
        // state.
        state.objectives.clear();
        for (const Objective& model : original.Objectives()) {
            const Objective objective(std::make_shared<ObjectiveState>(*model.State()));
            objective.State()->id = Guid::createUuid();
            copy.AddObjective(objective);
        }
        return copy;
    }

    // CopyOf turns both flags off, so a mission has neither unless one of these is passed as its
    // change.
    static void Unlocked(MissionState& state) { state.unlockedByDefault = true; }
    static void ForGuests(MissionState& state) { state.isPartOfDemo = true; }

    // Expects the start screen next, so it does not suit an account that is first asked to choose
    // a group.
    void LogIn(const TestBackend::Account& account)
    {
        game.WaitForScreen("Introduction");
        game.Service<IAuthenticationService>().Login(account.emailAddress, account.password).Done();
        game.WaitForScreen("StartGame");
    }

    /// Ends the mission that is being played with that score, in no time.
    void Complete(int score, UnloadMissionAction action = UnloadMissionAction::GotoMissionSelection)
    {
        const auto objective = game.Service<Game::Model::Round>("Main").CurrentObjective();
        objective->SetScore(score);
        objective->Complete();
        // The mission is completed after its objective, and unloaded last, while it can still be
        // reached through Loaded.
        Loaded()->Complete();
        game.Service<IGame>().UnloadMission(action);
    }

    /// Presses a button of the pause menu that gives up the mission.
    void GiveUp(const QString& button)
    {
        if (!Loaded()->IsPaused())
            Loaded()->Pause();
        game.Press("pauseMenu/" + button);
        ExpectAborted();
    }

    // Asks for exactly one message, so anything logged earlier has to be taken before.
    static void ExpectAborted() { EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("not ended"))); }

    // Null when no mission is loaded, as after leaving one.
    std::shared_ptr<IPlayerMission> Loaded() { return game.Service<IGame>().LoadedMission(); }

    // Declared before the game, so it outlives the game that talks to it.
    TestBackend backend;
    GameDriver game;
    std::vector<Guid> missions;
};

} // namespace Testing
