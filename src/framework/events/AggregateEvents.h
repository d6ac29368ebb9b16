/*
 * Defines the messages that the framework puts on the event bus, as a tree of small classes. A
 * publisher builds the most specific message, and the bus delivers it to that class and then,
 * along the `BaseMessage` aliases, to the broader ones up to `AggregateEvent`. Messages about live
 * objects carry a reference, while those about stored records, sessions and users carry an id. The
 * static type given to `Publish` is the starting point, so a message passed as its base class
 * misses the subscribers of its own class.
 */
#pragma once

#include "framework/events/EventAggregator.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

// Declarations are enough here because the messages hold references. A handler that uses the
// object needs the full header of its class.
class IGame;
class IMissionObjective;
class IPlayer;
class IPlayerMission;

/// Where the player goes after a mission was unloaded.
enum class UnloadMissionAction { None, GotoMissionSelection, MissionEditor, RestartMission, NextMission };

} // namespace Corvane::Framework

/// The framework's messages. A publisher keeps the object that a message refers to alive until `Publish` returns.
namespace Corvane::Framework::AggregateEvents {

struct ApplicationEvent : Extends<AggregateEvent> {
    explicit ApplicationEvent(IGame& game)
        : Game(game)
    {
    }

    // Handlers get the message as const, but that does not extend through the reference: they can
    // still change the game.
    IGame& Game;
};

// A subscriber to this class hears of loading, start, pause changes, end and unloading alike.
struct PlayerMissionEvent : Extends<AggregateEvent> {
    explicit PlayerMissionEvent(IPlayerMission& mission)
        : Mission(mission)
    {
    }

    IPlayerMission& Mission;
};

// Concerns the live objective, whereas `ObjectiveEvent` carries the id of a stored one.
struct MissionObjectiveEvent : Extends<AggregateEvent> {
    explicit MissionObjectiveEvent(IMissionObjective& objective)
        : Objective(objective)
    {
    }

    IMissionObjective& Objective;
};

struct PlayerEvent : Extends<AggregateEvent> {
    explicit PlayerEvent(IPlayer& player)
        : Player(player)
    {
    }

    IPlayer& Player;
};

/// What the messages about a stored record share. It is not a class that can be subscribed to.
struct RecordEvent : AggregateEvent {
    using BaseMessage = AggregateEvent;

    explicit RecordEvent(const Guid& id)
        : Id(id)
    {
    }

    // Copied from the argument, so the message does not depend on the caller's id staying alive.
    const Guid Id;
};

/// The same for the four levels of the play log.
struct SessionEvent : AggregateEvent {
    using BaseMessage = AggregateEvent;

    explicit SessionEvent(const Guid& sessionId)
        : SessionId(sessionId)
    {
    }

    // The levels share this id type, so the class of the message is what tells which kind of
    // session it belongs to.
    const Guid SessionId;
};

// Names the user by id, where `PlayerEvent` refers to the object. Its messages extend it directly,
// so a subscriber to `UserEvent` gets them too.
struct UserEvent : Extends<AggregateEvent> {
    explicit UserEvent(const Guid& userId)
        : UserId(userId)
    {
    }

    const Guid UserId;
};

struct MissionUnloaded : Extends<PlayerMissionEvent> {
    // `Extends` in the initialiser list is the base `Extends<PlayerMissionEvent>`, which has
    // inherited the constructor that takes the mission. The additional value is why this
    // constructor is written out.
    MissionUnloaded(IPlayerMission& mission, UnloadMissionAction action)
        : Extends(mission)
        , Action(action)
    {
    }

    const UnloadMissionAction Action;
};

// One class serves both directions, and handlers tell them apart by `IsPaused`.
struct MissionPauseChanged : Extends<PlayerMissionEvent> {
    MissionPauseChanged(IPlayerMission& mission, bool isPaused)
        : Extends(mission)
        , IsPaused(isPaused)
    {
    }

    const bool IsPaused;
};

/// Asks to keep the application session across the next loss of focus.
struct RetainSessionOnFocusLoss : Extends<AggregateEvent> {};

// clang-format off

struct ApplicationInitialized : Extends<ApplicationEvent> { using Extends::Extends; };
// `using Extends::Extends` passes on the inherited constructor, here the one that takes the game,
// so the message is built as `ApplicationStarted(game)`.
struct ApplicationStarted : Extends<ApplicationEvent> { using Extends::Extends; };
struct ApplicationEnded : Extends<ApplicationEvent> { using Extends::Extends; };

struct MissionLoaded : Extends<PlayerMissionEvent> { using Extends::Extends; };
struct MissionStarted : Extends<PlayerMissionEvent> { using Extends::Extends; };
struct MissionEnded : Extends<PlayerMissionEvent> { using Extends::Extends; };
// Publishing this also calls the subscribers of `MissionEnded`, then those of `PlayerMissionEvent`
// and `AggregateEvent`. Publishing a separate `MissionEnded` for the same end would call those
// three groups twice.
struct MissionCompleted : Extends<MissionEnded> { using Extends::Extends; };
struct MissionAborted : Extends<MissionEnded> { using Extends::Extends; };
struct MissionFailed : Extends<MissionEnded> { using Extends::Extends; };

struct ObjectiveStarted : Extends<MissionObjectiveEvent> { using Extends::Extends; };
struct ObjectiveEnded : Extends<MissionObjectiveEvent> { using Extends::Extends; };
// A handler for any outcome subscribes to `ObjectiveEnded`, and one for a single outcome to the
// class of that outcome.
struct ObjectiveCompleted : Extends<ObjectiveEnded> { using Extends::Extends; };
struct ObjectiveAborted : Extends<ObjectiveEnded> { using Extends::Extends; };
struct ObjectiveFailed : Extends<ObjectiveEnded> { using Extends::Extends; };

struct PlayerLoggedIn : Extends<PlayerEvent> { using Extends::Extends; };
struct PlayerLoggedOut : Extends<PlayerEvent> { using Extends::Extends; };
struct PlayerGroupChanged : Extends<PlayerEvent> { using Extends::Extends; };

// Derives without `Extends`, so its `BaseMessage` is the `AggregateEvent` that `RecordEvent`
// names. A `MissionNameChangedEvent` therefore goes to its own class, to `MissionEvent` and then
// straight to `AggregateEvent`.
struct MissionEvent : RecordEvent { using RecordEvent::RecordEvent; };
// `Extends` is needed from here down: a plain `: MissionEvent` would inherit `AggregateEvent` as
// `BaseMessage` and pass over the subscribers of `MissionEvent`.
struct MissionNameChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionSceneChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionSettingsChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionIconPathChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionStarScoresChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionTitleKeyChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionDurationKeyChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionNumberChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionUnlockedChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionEnabledChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionIsPartOfDemoChangedEvent : Extends<MissionEvent> { using Extends::Extends; };
struct MissionDataChangedEvent : Extends<MissionEvent> { using Extends::Extends; };

struct ObjectiveEvent : RecordEvent { using RecordEvent::RecordEvent; };
struct ObjectiveNameChanged : Extends<ObjectiveEvent> { using Extends::Extends; };
struct ObjectiveNumberChanged : Extends<ObjectiveEvent> { using Extends::Extends; };

struct GroupEvent : RecordEvent { using RecordEvent::RecordEvent; };
struct GroupDisplayNameChanged : Extends<GroupEvent> { using Extends::Extends; };
struct GroupIsPartOfDemoChanged : Extends<GroupEvent> { using Extends::Extends; };

struct UserGroupIdChanged : Extends<UserEvent> { using Extends::Extends; };
struct UserIsPartOfDemoChanged : Extends<UserEvent> { using Extends::Extends; };

// Built like `MissionEvent`: the next stop after this class is `AggregateEvent`, so a handler for
// several session levels subscribes to each of them.
struct ApplicationSessionEvent : SessionEvent { using SessionEvent::SessionEvent; };
struct ApplicationSessionStartedEvent : Extends<ApplicationSessionEvent> { using Extends::Extends; };
struct ApplicationSessionEndedEvent : Extends<ApplicationSessionEvent> { using Extends::Extends; };
struct ApplicationSessionSynchronisedEvent : Extends<ApplicationSessionEvent> { using Extends::Extends; };
// Carries the session's id but neither the variable nor its value, so a handler has to look those
// up.
struct ApplicationSessionVariableChangedEvent : Extends<ApplicationSessionEvent> { using Extends::Extends; };

struct PlayerSessionEvent : SessionEvent { using SessionEvent::SessionEvent; };
struct PlayerSessionStartedEvent : Extends<PlayerSessionEvent> { using Extends::Extends; };
struct PlayerSessionEndedEvent : Extends<PlayerSessionEvent> { using Extends::Extends; };
struct PlayerSessionSynchronisedEvent : Extends<PlayerSessionEvent> { using Extends::Extends; };
struct PlayerSessionVariableChangedEvent : Extends<PlayerSessionEvent> { using Extends::Extends; };

struct MissionSessionEvent : SessionEvent { using SessionEvent::SessionEvent; };
struct MissionSessionStartedEvent : Extends<MissionSessionEvent> { using Extends::Extends; };
struct MissionSessionEndedEvent : Extends<MissionSessionEvent> { using Extends::Extends; };
struct MissionSessionSynchronisedEvent : Extends<MissionSessionEvent> { using Extends::Extends; };
struct MissionSessionVariableChangedEvent : Extends<MissionSessionEvent> { using Extends::Extends; };
struct MissionSessionSummedScoreChangedEvent : Extends<MissionSessionEvent> { using Extends::Extends; };

struct ObjectiveSessionEvent : SessionEvent { using SessionEvent::SessionEvent; };
struct ObjectiveSessionStartedEvent : Extends<ObjectiveSessionEvent> { using Extends::Extends; };
struct ObjectiveSessionEndedEvent : Extends<ObjectiveSessionEvent> { using Extends::Extends; };
struct ObjectiveSessionSynchronisedEvent : Extends<ObjectiveSessionEvent> { using Extends::Extends; };
struct ObjectiveSessionVariableChangedEvent : Extends<ObjectiveSessionEvent> { using Extends::Extends; };
struct ObjectiveSessionScoreChangedEvent : Extends<ObjectiveSessionEvent> { using Extends::Extends; };

// clang-format on

} // namespace Corvane::Framework::AggregateEvents
