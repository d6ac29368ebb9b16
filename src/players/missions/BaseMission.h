/*
 * Implements the getters and setters of mission and objective definitions on top of a shared
 * record. Objects that hold the same record see each other's changes, except for the star
 * thresholds, which each mission object copies when it is made. Most setters go through
 * `ChangeAndAnnounce`; deriving classes use the link methods to keep a mission's list and its
 * objectives' back references in step.
 */
#pragma once

#include "framework/events/AggregateEvents.h"
#include "players/missions/IReadonlyMission.h"
#include "players/missions/MissionRecords.h"
#include "players/store/RecordHandle.h"

// What shipped and custom definitions share. `Self` is the deriving class and `T` its record. A setter changes the
// record in memory and announces a new value on the bus; the repository saves.

namespace Corvane::Framework {

// Stores the value before publishing, so a handler that reads the record finds the new one; the
// message carries only the id. Setting an equal value announces nothing. An unset text and an
// empty one are different values here, although the getters return an empty text for both.
template <class Message, class Value>
void ChangeAndAnnounce(const Guid& id, Value& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    EventAggregator::Publish(Message(id));
}

template <class Self, std::derived_from<BaseMissionState> T>
class BaseMission : public IReadonlyMission, public RecordHandle<Self, T> {
public:
    // The base takes over `record` first, so the scores must be read through `state`. The record
    // must not be null.
    explicit BaseMission(std::shared_ptr<T> record)
        : RecordHandle<Self, T>(std::move(record))
        , stars(state->oneStarScore, state->twoStarScore, state->threeStarScore)
    {
    }

    Guid Id() const override { return state->id; }
    /// As this object was made or last set them: a play keeps its thresholds.
    Framework::Stars Stars() const override { return stars; }
    QString Name() const override { return state->name.value_or(QString()); }
    QString Scene() const override { return state->mainSceneName.value_or(QString()); }
    QString IconPath() const override { return state->iconPath.value_or(QString()); }
    QString MissionSettingsPath() const override { return state->missionSettingsPath.value_or(QString()); }

    virtual void SetName(const std::optional<QString>& name)
    {
        ChangeAndAnnounce<AggregateEvents::MissionNameChangedEvent>(Id(), state->name, name);
    }

    virtual void SetScene(const std::optional<QString>& scene)
    {
        ChangeAndAnnounce<AggregateEvents::MissionSceneChangedEvent>(Id(), state->mainSceneName, scene);
    }

    virtual void SetMissionSettingsPath(const std::optional<QString>& path)
    {
        ChangeAndAnnounce<AggregateEvents::MissionSettingsChangedEvent>(Id(), state->missionSettingsPath, path);
    }

    virtual void SetIconPath(const std::optional<QString>& path)
    {
        ChangeAndAnnounce<AggregateEvents::MissionIconPathChangedEvent>(Id(), state->iconPath, path);
    }

    virtual void SetScoresForStars(int one, int two, int three)
    {
        // A tuple of references: comparing it reads the record, and assigning to it writes all
        // three fields. Going from 10, 20, 30 to 10, 25, 30 therefore rewrites the three and
        // publishes one event.
        auto stored = std::tie(state->oneStarScore, state->twoStarScore, state->threeStarScore);
        if (stored == std::tie(one, two, three))
            return;
        stars = {one, two, three};
        stored = std::tie(one, two, three);
        EventAggregator::Publish(AggregateEvents::MissionStarScoresChangedEvent(Id()));
    }

protected:
    using RecordHandle<Self, T>::state;

    // Sets the list entry, the back reference and the copied id together. The mission needs its
    // final id by now, because a later change would not reach the objective. Nothing looks for an
    // existing entry, so a record should be linked once.
    void LinkObjective(const auto& objectiveRecord)
    {
        state->objectives.push_back(objectiveRecord);
        objectiveRecord->mission = state;
        objectiveRecord->missionId = Id();
    }

    // Matches the record itself, not its id. The caller must pass its own pointer rather than a
    // reference to the list's element, which `erase` would invalidate before the last two steps.
    // Those run even when the record was not in the list.
    void UnlinkObjective(const auto& objectiveRecord)
    {
        auto& objectives = state->objectives;
        if (const auto found = std::ranges::find(objectives, objectiveRecord); found != objectives.end())
            objectives.erase(found);
        objectiveRecord->mission.reset();
        objectiveRecord->missionId = Guid();
    }

private:
    Framework::Stars stars;
};

template <class Self, std::derived_from<BaseObjectiveState> T>
class BaseObjective : public IReadonlyObjective, public RecordHandle<Self, T> {
public:
    using RecordHandle<Self, T>::RecordHandle;

    Guid Id() const override { return state->id; }
    int Number() const override { return state->number; }
    QString Name() const override { return state->name.value_or(QString()); }
    // Maintained by the link methods of the mission: a null id once the objective is unlinked.
    Guid MissionId() const override { return state->missionId; }

    virtual void SetNumber(int number)
    {
        // Neither the range of the number nor its uniqueness within the mission is checked here.
        ChangeAndAnnounce<AggregateEvents::ObjectiveNumberChanged>(Id(), state->number, number);
    }

    virtual void SetName(const std::optional<QString>& name)
    {
        ChangeAndAnnounce<AggregateEvents::ObjectiveNameChanged>(Id(), state->name, name);
    }

protected:
    using RecordHandle<Self, T>::state;
};

} // namespace Corvane::Framework
