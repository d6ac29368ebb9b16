/*
 * Wraps the records of a shipped mission and its objectives in handles that read and write through
 * the record pointer `state`. Objectives join and leave a mission by way of their records, which
 * the handles pass on.
 */
#pragma once

#include "players/missions/BaseMission.h"

namespace Corvane::Framework {

class Objective : public BaseObjective<Objective, ObjectiveState> {
public:
    using BaseObjective::BaseObjective;
};

/// The definition of a shipped mission.
class Mission : public BaseMission<Mission, MissionState> {
public:
    using BaseMission::BaseMission;

    // An absent key reads as a null QString, though the setter takes the optional itself.
    QString TitleKey() const { return state->titleKey.value_or(QString()); }
    QString DurationKey() const { return state->durationKey.value_or(QString()); }
    /// Its place in the mission list.
    int Number() const { return state->number; }
    bool UnlockedByDefault() const { return state->unlockedByDefault; }
    bool Enabled() const { return state->enabled; }
    bool IsPartOfDemo() const { return state->isPartOfDemo; }

    void SetTitleKey(const std::optional<QString>& key);
    void SetDurationKey(const std::optional<QString>& key);
    void SetNumber(int number);
    void SetUnlockedByDefault(bool unlocked);
    void SetEnabled(bool enabled);
    /// Announces every call, changed or not.
    void SetIsPartOfDemo(bool isPartOfDemo);

    // Returns a new vector of handles on each call. Changing that vector leaves the mission's own
    // list alone; AddObjective and RemoveObjective are the way to change it.
    std::vector<Objective> Objectives() const { return Objective::MapAll(state->objectives); }
    void AddObjective(const Objective& objective) { LinkObjective(objective.State()); }
    void RemoveObjective(const Objective& objective) { UnlinkObjective(objective.State()); }
};

} // namespace Corvane::Framework
