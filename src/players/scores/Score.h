#pragma once

#include "framework/database/RecordType.h"
#include "players/store/RecordHandle.h"

namespace Corvane::Framework {

class IPlayer;

struct ScoreState : IState {
    Guid id;
    /// Of a custom mission the backend's id.
    Guid missionId;
    Guid userId;
    /// Empty when the player had no group.
    Guid organisationId;
    int score = 0;

    static void Describe(Platform::Record<ScoreState>& record);
};

/// The best that one user has done in one mission, within one organisation.
class Score : public RecordHandle<Score, ScoreState> {
public:
    using RecordHandle::RecordHandle;
    /// A new score, not stored yet.
    Score(const IPlayer& player, const Guid& missionId, int score);
    Score(const Guid& userId, const Guid& organisationId, const Guid& missionId, int score);

    Guid MissionId() const { return state->missionId; }
    Guid UserId() const { return state->userId; }
    Guid OrganisationId() const { return state->organisationId; }
    int Value() const { return state->score; }
};

} // namespace Corvane::Framework
