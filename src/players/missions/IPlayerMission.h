#pragma once

#include "players/missions/IMissionObjective.h"

#include <QUrl>

#include <functional>
#include <vector>

namespace Corvane::Framework {

namespace Utilities {
class MissionSettings;
}

/// One play of a mission, always owned by shared pointers. `dynamic_cast` tells whether it is an
/// `IPlayerRegularMission` or an `IPlayerCustomMission`.
class IPlayerMission : public ISessionVariables,
                       public IPlayable,
                       public IStarrable,
                       public IPausable,
                       public std::enable_shared_from_this<IPlayerMission> {
public:
    using ObjectivePredicate = std::function<bool(const IReadonlyObjective&)>;

    /// Saves the mission's session now.
    virtual void UpdateRepository() = 0;

    /// The first objective that matches, or null.
    virtual std::shared_ptr<IObjectiveInstanceFactory> FindObjective(const ObjectivePredicate& predicate) = 0;
    virtual std::vector<std::shared_ptr<IObjectiveInstanceFactory>> FindAllObjectives() = 0;

    /// Throws before the start, as do `SessionId` and `NrOfObjectiveSessions`.
    virtual int AccumulatedObjectiveScore() const = 0;
    virtual Guid Id() const = 0;
    virtual QString Name() const = 0;
    virtual Guid SessionId() const = 0;
    virtual int NrOfObjectiveSessions() const = 0;
    virtual QString Scene() const = 0;
    virtual std::optional<QUrl> Icon() const = 0;
    /// Null when no such settings are shipped. Throws when the mission names none.
    virtual Utilities::MissionSettings* MissionSettings() const = 0;
};

/// What a shipped mission in play has besides.
class IPlayerRegularMission {
public:
    virtual ~IPlayerRegularMission() = default;

    virtual QString TitleKey() const = 0;
    virtual bool Enabled() const = 0;
    virtual bool AlwaysUnlocked() const = 0;
    virtual int Number() const = 0;
};

} // namespace Corvane::Framework
