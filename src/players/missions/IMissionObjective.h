#pragma once

#include "players/missions/IPlayable.h"
#include "players/sessions/ISessionVariables.h"

#include <memory>

namespace Corvane::Framework {

/// One play of one objective. It belongs to whoever created it, and pauses and ends with its mission.
class IMissionObjective : public ISessionVariables,
                          public IPlayable,
                          public IPausable,
                          public std::enable_shared_from_this<IMissionObjective> {
public:
    /// Saves the objective's session now.
    virtual void UpdateRepository() = 0;

    /// Readable from the start on, writable while running.
    virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;

    virtual Guid Id() const = 0;
    virtual Guid SessionId() const = 0;
    virtual int Number() const = 0;
    virtual QString Name() const = 0;
};

/// Names one objective of one mission in play.
class IObjectiveInstanceFactory {
public:
    virtual ~IObjectiveInstanceFactory() = default;

    virtual const IReadonlyObjective& Objective() const = 0;
    /// A new play of the objective, not started yet. The mission must be running.
    virtual std::shared_ptr<IMissionObjective> CreateInstance() = 0;
};

} // namespace Corvane::Framework
