/*
 * Writes the editable fields of a shipped mission into its record and tells the event bus. Five
 * setters hand the mission's id, the field and the new value to ChangeAndAnnounce and differ only
 * in the event type; SetIsPartOfDemo assigns and publishes by itself.
 */
#include "players/missions/Mission.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

void Mission::SetTitleKey(const std::optional<QString>& key)
{
    ChangeAndAnnounce<MissionTitleKeyChangedEvent>(Id(), state->titleKey, key);
}

void Mission::SetDurationKey(const std::optional<QString>& key)
{
    ChangeAndAnnounce<MissionDurationKeyChangedEvent>(Id(), state->durationKey, key);
}

void Mission::SetNumber(int number)
{
    ChangeAndAnnounce<MissionNumberChangedEvent>(Id(), state->number, number);
}

void Mission::SetUnlockedByDefault(bool unlocked)
{
    ChangeAndAnnounce<MissionUnlockedChangedEvent>(Id(), state->unlockedByDefault, unlocked);
}

void Mission::SetEnabled(bool enabled)
{
    ChangeAndAnnounce<MissionEnabledChangedEvent>(Id(), state->enabled, enabled);
}

void Mission::SetIsPartOfDemo(bool isPartOfDemo)
{
    // The field is written before the event goes out, so a subscriber that reads the record on
    // hearing of it finds the new value.
    state->isPartOfDemo = isPartOfDemo;
    EventAggregator::Publish(MissionIsPartOfDemoChangedEvent(Id()));
}

} // namespace Corvane::Framework
