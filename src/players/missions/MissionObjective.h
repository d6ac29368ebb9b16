/*
 * Declares the play of a single objective and the two factories that lead to it.
 * ObjectiveInstanceFactory ties an objective's definition to one mission in play and is what
 * callers of a mission receive; its CreateInstance goes through the shared
 * MissionObjectiveFactory. The resulting MissionObjective takes its life cycle from Play,
 * configured by ObjectiveLevel, and adds the score and the reactions to its mission.
 */
#pragma once

#include "framework/events/AggregateEvents.h"
#include "players/Exceptions.h"
#include "players/missions/IPlayerMission.h"
#include "players/missions/Play.h"
#include "players/sessions/Sessions.h"

namespace Corvane::Framework {

// Used only by reference here. The source file needs the full repository type, since its
// constructor passes the repository on to Play as a base class.
class IObjectiveSessionRepository;
class ObjectiveSessionFactory;

// Fills the `Level` parameter of Play. The template looks these names up directly, so a type or
// text that is renamed here must be renamed in Play and in MissionLevel too.
struct ObjectiveLevel {
    using Interface = IMissionObjective;
    using Session = ObjectiveSession;
    using Started = AggregateEvents::ObjectiveStarted;
    using Completed = AggregateEvents::ObjectiveCompleted;
    using Failed = AggregateEvents::ObjectiveFailed;
    using Aborted = AggregateEvents::ObjectiveAborted;
    using Exception = ObjectiveException;

    // Play passes these texts to Require, which takes a `const char*`, and they become the message
    // of an ObjectiveException.
    static constexpr auto NoResult = "Result property is unavailable before the objective is started";
    static constexpr auto NoTime = "Time property is unavailable before the objective is started";
    static constexpr auto AlreadyStarted = "Objective already started.";
    static constexpr auto NotStarted = "Objective not started.";
    static constexpr auto AlreadyEnded = "Objective is ended";
    static constexpr auto NoPause = "Pause is unavailable while objective is not started";
    static constexpr auto NoUnpause = "Unpause is unavailable while objective is not started";
    static constexpr auto AlreadyPaused = "Objective already paused.";
    static constexpr auto NotPaused = "Objective is not paused.";
};

// Identity comes from the definition, state from the session, and time from the stopwatch held by
// Play.
class MissionObjective : public Play<ObjectiveLevel> {
public:
    MissionObjective(IObjectiveSessionRepository& repository, ObjectiveSession objectiveSession,
        std::shared_ptr<Utilities::Stopwatch> stopwatch, std::shared_ptr<const IReadonlyObjective> objective);

    int Score() const override;
    void SetScore(int score) override;

    Guid Id() const override { return objective->Id(); }
    int Number() const override { return objective->Number(); }
    QString Name() const override { return objective->Name(); }

private:
    // Called by Play::Start before the session starts.
    void SubscribeToDomainEvents(Platform::EventHandles& whileRunning) override;
    // True only while this objective runs and belongs to the given play of a mission.
    bool RunsIn(const IPlayerMission& mission) const;
    void OnMissionEnded(const IPlayerMission& mission);
    void OnMissionPauseChanged(const IPlayerMission& mission, bool isMissionPaused);

    // Shared and const: several plays of one objective can use the same definition, and none can
    // change it through this pointer.
    std::shared_ptr<const IReadonlyObjective> objective;
};

class MissionObjectiveFactory {
public:
    MissionObjectiveFactory(IObjectiveSessionRepository& objectiveSessionRepository,
        ObjectiveSessionFactory& objectiveSessionFactory, Utilities::StopwatchFactory& stopwatchFactory);

    /// A play of the objective within the mission that is running.
    std::shared_ptr<IMissionObjective> Create(std::shared_ptr<const IReadonlyObjective> objective) const;

private:
    // Borrowed, as are the two factories below, so all three must outlive this object. The
    // repository is also handed on to each play that is made.
    IObjectiveSessionRepository& objectiveSessionRepository;
    ObjectiveSessionFactory& objectiveSessionFactory;
    Utilities::StopwatchFactory& stopwatchFactory;
};

class ObjectiveInstanceFactory : public IObjectiveInstanceFactory {
public:
    ObjectiveInstanceFactory(std::shared_ptr<const IPlayerMission> playerMission,
        const MissionObjectiveFactory& missionObjectiveFactory, std::shared_ptr<const IReadonlyObjective> objective);

    const IReadonlyObjective& Objective() const override { return *objective; }
    std::shared_ptr<IMissionObjective> CreateInstance() override;

private:
    // Shared ownership keeps the mission in play alive for as long as someone holds this factory.
    std::shared_ptr<const IPlayerMission> playerMission;
    // Borrowed, so it must outlive this object, even when a caller keeps the factory for long.
    const MissionObjectiveFactory& missionObjectiveFactory;
    std::shared_ptr<const IReadonlyObjective> objective;
};

} // namespace Corvane::Framework
