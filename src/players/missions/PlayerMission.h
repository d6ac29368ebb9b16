/*
 * Declares what a mission in play consists of and how the two kinds share it. PlayerMissionFactory
 * collects a PlayerMissionParts and passes it to the constructor of the right kind, which hands it
 * down to BasePlayerMission and from there to Play. The base class answers nearly everything by
 * asking two private virtuals, Definition and Objectives, so a kind of mission supplies little
 * more than those. State that changes during play sits in the session and in Play, not in the
 * definition.
 */
#pragma once

#include "framework/events/AggregateEvents.h"
#include "players/Exceptions.h"
#include "players/missions/IPlayerMission.h"
#include "players/missions/Mission.h"
#include "players/missions/Play.h"
#include "players/sessions/Sessions.h"

namespace Corvane::Framework {

// These types appear below only as references, so declaring them is enough here.
class CustomMission;
class IMissionSessionRepository;
class MissionObjectiveFactory;
class MissionSessionFactory;
class SpriteCache;

namespace Utilities {
class MissionSettingsAssets;
}

// The counterpart of ObjectiveLevel: it gives Play the interface, session, messages and exception
// of a mission.
struct MissionLevel {
    using Interface = IPlayerMission;
    using Session = MissionSession;
    using Started = AggregateEvents::MissionStarted;
    using Completed = AggregateEvents::MissionCompleted;
    using Failed = AggregateEvents::MissionFailed;
    using Aborted = AggregateEvents::MissionAborted;
    using Exception = MissionException;

    // Texts for Play's checks, thrown as a MissionException. The names must match those that Play
    // uses.
    static constexpr auto NoResult = "Cannot return result when session not started.";
    static constexpr auto NoTime = "Time property is unavailable while mission is not started";
    static constexpr auto AlreadyStarted = "Mission already started.";
    static constexpr auto NotStarted = "Mission not started.";
    static constexpr auto AlreadyEnded = "Mission is ended";
    static constexpr auto NoPause = "Pause is unavailable while mission is not started";
    static constexpr auto NoUnpause = "Unpause is unavailable while mission is not started";
    static constexpr auto AlreadyPaused = "Game already paused.";
    static constexpr auto NotPaused = "Game is not paused.";
};

/// What every kind of mission needs to be played once.
struct PlayerMissionParts {
    // Borrowed, like the other references in this struct; all of them must outlive the play.
    IMissionSessionRepository& repository;
    // The stopwatch and the session belong to one play and are moved into it, so a set of parts
    // serves only once.
    std::shared_ptr<Utilities::Stopwatch> stopwatch;
    MissionSession missionSession;
    SpriteCache& spriteCache;
    const Utilities::MissionSettingsAssets& settingsAssets;
    const MissionObjectiveFactory& missionObjectiveFactory;
};

/// All of `IPlayerMission`, over the definition and the objectives that a kind of mission supplies.
class BasePlayerMission : public Play<MissionLevel> {
public:
    std::shared_ptr<IObjectiveInstanceFactory> FindObjective(const ObjectivePredicate& predicate) override;
    std::vector<std::shared_ptr<IObjectiveInstanceFactory>> FindAllObjectives() override;

    int AccumulatedObjectiveScore() const override;
    // Throws before the start, by way of StartedSession.
    int NrOfObjectiveSessions() const override { return StartedSession().NrOfObjectiveSessions(); }
    // Sets the sum of the objective scores against the mission's star thresholds. That sum needs a
    // started session, so this throws before the start as well.
    int AmountOfStars() const override { return Stars().EarnedBy(AccumulatedObjectiveScore()); }

    Guid Id() const override { return Definition().Id(); }
    QString Name() const override { return Definition().Name(); }
    QString Scene() const override { return Definition().Scene(); }
    Framework::Stars Stars() const override { return Definition().Stars(); }
    std::optional<QUrl> Icon() const override;
    // Passes on the pointer that the settings assets return for the definition's path.
    Utilities::MissionSettings* MissionSettings() const override;

protected:
    using SharedObjectives = std::vector<std::shared_ptr<const IReadonlyObjective>>;

    explicit BasePlayerMission(PlayerMissionParts parts);

    // Copies each objective into a shared_ptr of its own, so that factories and plays can hold on
    // to a definition after the source vector is gone. The order is kept, and an empty list gives
    // an empty one. The type must derive from IReadonlyObjective for the pointers to convert.
    template <class Objective>
    static SharedObjectives Share(const std::vector<Objective>& objectives)
    {
        SharedObjectives shared;
        for (const Objective& objective : objectives)
            shared.push_back(std::make_shared<Objective>(objective));
        return shared;
    }

private:
    // Returned by reference, so an override must refer to something that lives as long as the
    // play, such as a member. As a pure virtual it must not be called from the constructor of
    // BasePlayerMission.
    virtual const IReadonlyMission& Definition() const = 0;
    // Called afresh for each search, so the result reflects the definition's list at that moment.
    virtual SharedObjectives Objectives() const = 0;

    void SubscribeToDomainEvents(Platform::EventHandles& whileRunning) override;
    // Turns a pause of the mission into a message on the bus, which is how the running objectives
    // learn of it.
    void OnPauseChanged(bool isPaused) override;

    SpriteCache& spriteCache;
    const Utilities::MissionSettingsAssets& settingsAssets;
    const MissionObjectiveFactory& missionObjectiveFactory;
};

/// A shipped mission in play.
class PlayerMission : public BasePlayerMission, public IPlayerRegularMission {
public:
    // Takes both arguments by value and moves them on, so a caller can give up its parts without a
    // copy.
    PlayerMission(PlayerMissionParts parts, Mission mission);

    QString TitleKey() const override { return mission.TitleKey(); }
    bool Enabled() const override { return mission.Enabled(); }
    bool AlwaysUnlocked() const override { return mission.UnlockedByDefault(); }
    int Number() const override { return mission.Number(); }

private:
    const IReadonlyMission& Definition() const override { return mission; }
    // The definition returns handles by value; Share gives them the shared ownership that the
    // objective factories ask for.
    SharedObjectives Objectives() const override { return Share(mission.Objectives()); }

    // Held by value, which keeps the reference returned by Definition valid for the life of the
    // play.
    Mission mission;
};

// Holds what all plays have in common and requests a session and a stopwatch for each new one. The
// two Create overloads differ in the id they file the session under and in the class they build.
class PlayerMissionFactory {
public:
    PlayerMissionFactory(IMissionSessionRepository& missionSessionRepository,
        const MissionSessionFactory& missionSessionFactory, Utilities::StopwatchFactory& stopWatchFactory,
        SpriteCache& spriteCache, const Utilities::MissionSettingsAssets& settingsAssets,
        const MissionObjectiveFactory& missionObjectiveFactory);

    /// A play that has yet to start. A player must be logged in.
    std::shared_ptr<IPlayerMission> Create(const Mission& mission) const;
    /// The play log and the scores know it by the backend's id, which for a draft is the empty one.
    std::shared_ptr<IPlayerMission> Create(const CustomMission& mission) const;

private:
    /// The id is the one under which the play log files the mission.
    PlayerMissionParts PartsFor(const Guid& missionId) const;

    // All six are borrowed. They must outlive the factory and, apart from the two factories that
    // are used only during Create, the plays made from it.
    IMissionSessionRepository& missionSessionRepository;
    const MissionSessionFactory& missionSessionFactory;
    Utilities::StopwatchFactory& stopWatchFactory;
    SpriteCache& spriteCache;
    const Utilities::MissionSettingsAssets& settingsAssets;
    const MissionObjectiveFactory& missionObjectiveFactory;
};

} // namespace Corvane::Framework
