/*
 * Fills the game's tables with the missions of the catalogue and with one demo user. Records get
 * ids from StableGuid where the code sets them, so that these are the same in each build. Each of
 * the two functions gathers its records first and saves them at its end.
 */
#include "GameContent.h"

#include "platform/Resources.h"
#include "platform/json/JsonForm.h"
#include "players/missions/MissionCatalogue.h"

namespace Shipping {

using namespace Corvane::Framework;

namespace {

std::shared_ptr<ObjectiveState> MakeObjective(const MissionState& mission, int number)
{
    auto objective = std::make_shared<ObjectiveState>();
    // Made from the mission's id and the number, so renumbering objectives gives them other ids.
    objective->id = StableGuid(QString("objective/%1/%2").arg(Platform::ToString(mission.id)).arg(number));
    objective->missionId = mission.id;
    objective->number = number;
    objective->name = QString("Round %1").arg(number);
    return objective;
}

template <class Record>
std::shared_ptr<Record> ReadDemoRecord(const Platform::JsonValue& demo, const char* name)
{
    auto record = std::make_shared<Record>();
    Platform::FromJson(Platform::Required(demo.Find(QString(name)), name), *record);
    // Set after reading, so the JSON cannot overrule it.
    record->isPartOfDemo = true;
    return record;
}

} // namespace

void AddMissions(GameContext& context, const Content& content)
{
    const MissionCatalogue catalogue{Platform::Resources(content.Folder())};
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        const auto mission = std::make_shared<MissionState>(entry);
        // A count of zero gives a mission without objectives.
        for (int number = 1; number <= entry.objectiveCount; ++number)
            mission->objectives.push_back(MakeObjective(*mission, number));
        context.missions.Add(mission);
    }
    context.SaveChanges();
}

void AddDemoUser(GameContext& context, const Content& content)
{
    // Saving happens inside the callback too, so a Platform::Error from there also names
    // demo.json.
    content.Read("database/demo.json", [&](const Platform::JsonValue& demo) {
        const auto organisation = ReadDemoRecord<OrganisationState>(demo, "Organisation");
        const auto group = ReadDemoRecord<GroupState>(demo, "Group");
        const auto user = ReadDemoRecord<UserState>(demo, "User");
        // The links are set here from the ids just read, replacing whatever the JSON says about
        // them.
        group->organisationId = organisation->id;
        user->currentGroupId = group->id;

        const auto subscription = context.groupSubscriptions.Create();
        subscription->id = StableGuid("subscription/demo");
        subscription->groupId = group->id;
        subscription->userId = user->id;

        context.organisations.Add(organisation);
        context.groups.Add(group);
        context.users.Add(user);
        context.groupSubscriptions.Add(subscription);
        context.SaveChanges();
    });
}

} // namespace Shipping
