/*
 * Maps the records of accounts, missions, the play log and scores to tables and named fields. Each
 * `Describe` pairs field names with member pointers and adds attributes for keys, indexes and
 * links; a record with its own table also marks that table's name and how an update migrates it.
 * Base records name no table, and derived ones take in their fields through `Inherit`. Tables
 * refer to each other by plain strings, so the name in a `ForeignKeyAttribute` has to match a
 * `TableAttribute` here, which the compiler cannot check.
 */
#include "players/store/GameContext.h"

#include "framework/mapper/Attributes.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

using enum MigrationType;
using Platform::Record;

GameContext::GameContext(IConnection& connection)
    : DocumentContext(connection)
{
    // This has to stand in the body: the base constructor runs first, then the `DbSet` members are
    // initialised, and only now do all of them exist. Called from the base constructor, it would
    // run before them.
    FinishConstruction();
}

// An update replaces what is shipped and drops what the backend sends again. It keeps all else, because a demo or
// offline player could never get it back.

void UserState::Describe(Record<UserState>& record)
{
    // Users, groups, organisations and subscriptions share this migration and this kind of data.
    // They refer to each other by id, so a different choice for one of them could leave ids that
    // lead nowhere.
    record.Mark(TableAttribute{"Users"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Accounts"});
    // `CurrentGroupId` is a plain field without a `ForeignKeyAttribute`, so this mapping declares
    // no link from a user to the Groups table.
    record.Field("Id", &UserState::id, PrimaryKeyAttribute())
        .Field("IsPartOfDemo", &UserState::isPartOfDemo, IsPartOfDemoAttribute())
        .Field("EmailAddress", &UserState::emailAddress, StringIndexAttribute{100})
        .Field("PasswordHash", &UserState::passwordHash)
        .Field("CurrentGroupId", &UserState::currentGroupId)
        .Field("DisplayName", &UserState::displayName)
        .Field("Token", &UserState::token);
}

// The link to an organisation has two halves: `OrganisationId` holds the id under a foreign key,
// and `Organisation` is the navigation property that goes with it.
void GroupState::Describe(Record<GroupState>& record)
{
    record.Mark(TableAttribute{"Groups"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Accounts"});
    record.Field("Id", &GroupState::id, PrimaryKeyAttribute())
        .Field("IsPartOfDemo", &GroupState::isPartOfDemo, IsPartOfDemoAttribute())
        .Field("DisplayName", &GroupState::displayName)
        .Field("OrganisationId", &GroupState::organisationId, ForeignKeyAttribute{"Organisations"})
        .Field("Organisation", &GroupState::organisation, NavigationPropertyAttribute());
}

// The other side of the link from `GroupState`. `Groups` needs no key field here, because each
// group row carries the id of its organisation.
void OrganisationState::Describe(Record<OrganisationState>& record)
{
    record.Mark(TableAttribute{"Organisations"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Accounts"});
    record.Field("Id", &OrganisationState::id, PrimaryKeyAttribute())
        .Field("IsPartOfDemo", &OrganisationState::isPartOfDemo, IsPartOfDemoAttribute())
        .Field("DisplayName", &OrganisationState::displayName)
        .Field("Groups", &OrganisationState::groups, NavigationPropertyAttribute());
}

// Joins users to groups, one row for each pair, so a user with three groups has three rows. `Id`
// is the primary key, not the pair itself.
void GroupSubscriptionState::Describe(Record<GroupSubscriptionState>& record)
{
    record.Mark(TableAttribute{"GroupSubscriptions"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Accounts"});
    record.Field("Id", &GroupSubscriptionState::id, PrimaryKeyAttribute())
        .Field("GroupId", &GroupSubscriptionState::groupId, ForeignKeyAttribute{"Groups"})
        .Field("UserId", &GroupSubscriptionState::userId)
        .Field("Group", &GroupSubscriptionState::group, NavigationPropertyAttribute());
}

// Shared by `MissionState` and `CustomMissionState`. A field added or renamed here changes both
// tables, although an update treats the two differently.
void BaseMissionState::Describe(Record<BaseMissionState>& record)
{
    record.Field("Id", &BaseMissionState::id, PrimaryKeyAttribute())
        .Field("Name", &BaseMissionState::name)
        .Field("OneStarScore", &BaseMissionState::oneStarScore)
        .Field("TwoStarScore", &BaseMissionState::twoStarScore)
        .Field("ThreeStarScore", &BaseMissionState::threeStarScore)
        .Field("MainSceneName", &BaseMissionState::mainSceneName)
        .Field("MissionSettingsPath", &BaseMissionState::missionSettingsPath)
        .Field("IconPath", &BaseMissionState::iconPath);
}

// Shared by shipped and custom objectives. The link to the mission is left to the derived records,
// since each points to another table.
void BaseObjectiveState::Describe(Record<BaseObjectiveState>& record)
{
    record.Field("Id", &BaseObjectiveState::id, PrimaryKeyAttribute())
        .Field("Number", &BaseObjectiveState::number, IndexAttribute())
        .Field("Name", &BaseObjectiveState::name);
}

void MissionState::Describe(Record<MissionState>& record)
{
    // Missions and objectives are the shipped content. They alone use `MigrateNew`, and they alone
    // have no `KindOfDataAttribute`.
    record.Mark(TableAttribute{"Missions"}).Mark(MigrateAttribute{MigrateNew});
    record.Inherit<BaseMissionState>()
        .Field("Enabled", &MissionState::enabled, IndexAttribute())
        .Field("Number", &MissionState::number, IndexAttribute())
        .Field("IsPartOfDemo", &MissionState::isPartOfDemo, IsPartOfDemoAttribute())
        .Field("TitleKey", &MissionState::titleKey)
        .Field("DurationKey", &MissionState::durationKey)
        .Field("UnlockedByDefault", &MissionState::unlockedByDefault)
        .Field("Objectives", &MissionState::objectives, NavigationPropertyAttribute());
}

// Has to migrate in the same way as `MissionState`. If one were replaced and the other kept,
// `MissionId` could name a mission that is no longer there.
void ObjectiveState::Describe(Record<ObjectiveState>& record)
{
    record.Mark(TableAttribute{"Objectives"}).Mark(MigrateAttribute{MigrateNew});
    record.Inherit<BaseObjectiveState>()
        .Field("MissionId", &ObjectiveState::missionId, ForeignKeyAttribute{"Missions"})
        .Field("Mission", &ObjectiveState::mission, NavigationPropertyAttribute());
}

void CustomMissionState::Describe(Record<CustomMissionState>& record)
{
    // Custom missions are not shipped with an update, so they merge instead of being replaced as
    // `MissionState` is.
    record.Mark(TableAttribute{"CustomMissions"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Drafts"});
    // Two tables hang below a custom mission. Their rows point back through `MissionId` in
    // CustomObjectives and `CustomMissionId` in CustomMissionPromotions.
    record.Inherit<BaseMissionState>()
        .Field("PortalMissionId", &CustomMissionState::portalMissionId)
        .Field("Code", &CustomMissionState::code, StringIndexAttribute{6})
        .Field("Data", &CustomMissionState::data)
        .Field("DataFetchedAt", &CustomMissionState::dataFetchedAt)
        .Field("CreatedWithGameVersion", &CustomMissionState::createdWithGameVersion)
        .Field("CreatorId", &CustomMissionState::creatorId)
        .Field("CreatorOrganisationId", &CustomMissionState::creatorOrganisationId)
        .Field("CreatedAt", &CustomMissionState::createdAt)
        .Field("ShowInEditor", &CustomMissionState::showInEditor)
        .Field("Objectives", &CustomMissionState::objectives, NavigationPropertyAttribute())
        .Field("Promotions", &CustomMissionState::promotions, NavigationPropertyAttribute());
}

// Has the same fields as `ObjectiveState`, but its `MissionId` leads to CustomMissions. An id from
// one table must not be looked up in the other.
void CustomObjectiveState::Describe(Record<CustomObjectiveState>& record)
{
    record.Mark(TableAttribute{"CustomObjectives"})
        .Mark(MigrateAttribute{MergePreferNew})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Drafts"});
    record.Inherit<BaseObjectiveState>()
        .Field("MissionId", &CustomObjectiveState::missionId, ForeignKeyAttribute{"CustomMissions"})
        .Field("Mission", &CustomObjectiveState::mission, NavigationPropertyAttribute());
}

void CustomMissionPromotionState::Describe(Record<CustomMissionPromotionState>& record)
{
    // The one table here with `NoMigrate`, as the backend sends promotions again. Its parent table
    // does merge, so code must cope with a custom mission that has no promotions yet.
    record.Mark(TableAttribute{"CustomMissionPromotions"})
        .Mark(MigrateAttribute{NoMigrate})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Drafts"});
    // Promotes one mission for one organisation over a period. A mission promoted for two
    // organisations takes two rows, which differ in `OrganisationId`.
    record.Field("Id", &CustomMissionPromotionState::id, PrimaryKeyAttribute())
        .Field("OrganisationId", &CustomMissionPromotionState::organisationId)
        .Field("PromotedFrom", &CustomMissionPromotionState::promotedFrom)
        .Field("PromotedTo", &CustomMissionPromotionState::promotedTo)
        .Field("CustomMissionId", &CustomMissionPromotionState::customMissionId, ForeignKeyAttribute{"CustomMissions"})
        .Field("CustomMission", &CustomMissionPromotionState::customMission, NavigationPropertyAttribute());
}

// Shared by the four levels of the play log, so a change here reaches four tables. The times tell
// the state of a session: without `StartedAt` it has not started, with `StartedAt` alone it is
// running, and with `EndedAt` as well it has ended.
void BaseSession::Describe(Record<BaseSession>& record)
{
    record.Field("SessionEndType", &BaseSession::sessionEndType)
        .Field("SynchronisedAt", &BaseSession::synchronisedAt)
        .Field("StartedAt", &BaseSession::startedAt)
        .Field("ModifiedAt", &BaseSession::modifiedAt)
        .Field("EndedAt", &BaseSession::endedAt)
        .Field("CustomData", &BaseSession::customData)
        .Field("SerialNumber", &BaseSession::serialNumber, IndexAttribute())
        .Field("Id", &BaseSession::id, PrimaryKeyAttribute());
}

// The top of the play log. It has no foreign key, which fits `CanBeSynchronized` returning true at
// this level without looking at a parent.
void ApplicationSessionState::Describe(Record<ApplicationSessionState>& record)
{
    record.Mark(TableAttribute{"ApplicationSessions"})
        .Mark(MigrateAttribute{MigrateOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.PlayLog"});
    // The count is stored beside the list, and `ApplicationSession::NrOfPlayerSessions` reads the
    // count. A change to the list does not show there until the count is updated too.
    record.Inherit<BaseSession>()
        .Field("NrOfPlayerSessions", &ApplicationSessionState::nrOfPlayerSessions)
        .Field("PlayerSessions", &ApplicationSessionState::playerSessions, NavigationPropertyAttribute());
}

void PlayerSessionState::Describe(Record<PlayerSessionState>& record)
{
    record.Mark(TableAttribute{"PlayerSessions"})
        .Mark(MigrateAttribute{MigrateOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.PlayLog"});
    // The field is spelled `ApplicationSessionID` while the member ends in `Id`. The names are
    // given by hand, so renaming a member does not rename its field, and the two need not agree.
    record.Inherit<BaseSession>()
        .Field("ApplicationSessionID", &PlayerSessionState::applicationSessionId,
            ForeignKeyAttribute{"ApplicationSessions"})
        .Field("PlayerId", &PlayerSessionState::playerId)
        .Field("PlayerGroupId", &PlayerSessionState::playerGroupId, ForeignKeyAttribute{"Users"})
        .Field("AuthenticationType", &PlayerSessionState::authenticationType)
        .Field("AuthenticationToken", &PlayerSessionState::authenticationToken)
        .Field("MissionSessions", &PlayerSessionState::missionSessions, NavigationPropertyAttribute())
        .Field("ApplicationSession", &PlayerSessionState::applicationSession, NavigationPropertyAttribute())
        .Field("NrOfMissionSessions", &PlayerSessionState::nrOfMissionSessions);
}

void MissionSessionState::Describe(Record<MissionSessionState>& record)
{
    // From this level down the kind of data is progress, whereas the two levels above count as
    // play log. All four still share `MigrateOld`, which keeps the chain of parent ids together.
    record.Mark(TableAttribute{"MissionSessions"})
        .Mark(MigrateAttribute{MigrateOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Progress"});
    // `SumOfObjectiveScores` is stored, not added up on reading:
    // `MissionSession::SumOfObjectiveScores` returns this field as it stands.
    record.Inherit<BaseSession>()
        .Field("PlayerSessionID", &MissionSessionState::playerSessionId, ForeignKeyAttribute{"PlayerSessions"})
        .Field("MissionId", &MissionSessionState::missionId)
        .Field("Result", &MissionSessionState::result)
        .Field("SumOfObjectiveScores", &MissionSessionState::sumOfObjectiveScores)
        .Field("NrOfObjectiveSessions", &MissionSessionState::nrOfObjectiveSessions)
        .Field("ObjectiveSessions", &MissionSessionState::objectiveSessions, NavigationPropertyAttribute())
        .Field("PlayerSession", &MissionSessionState::playerSession, NavigationPropertyAttribute());
}

// The lowest level of the play log, so it has a parent link but no list of children. `Score`
// belongs to one objective; the total is kept in the mission session above.
void ObjectiveSessionState::Describe(Record<ObjectiveSessionState>& record)
{
    record.Mark(TableAttribute{"ObjectiveSessions"})
        .Mark(MigrateAttribute{MigrateOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Progress"});
    record.Inherit<BaseSession>()
        .Field("Score", &ObjectiveSessionState::score)
        .Field("MissionSessionID", &ObjectiveSessionState::missionSessionId, ForeignKeyAttribute{"MissionSessions"})
        .Field("Result", &ObjectiveSessionState::result)
        .Field("ObjectiveId", &ObjectiveSessionState::objectiveId)
        .Field("MissionSession", &ObjectiveSessionState::missionSession, NavigationPropertyAttribute());
}

// Stands apart from the play log: it does not inherit `BaseSession`, so it has no times or serial
// number. Its mission, user and organisation are plain ids without foreign keys, so the mapping
// ties a score to no other table.
void ScoreState::Describe(Record<ScoreState>& record)
{
    record.Mark(TableAttribute{"Scores"})
        .Mark(MigrateAttribute{MigrateOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Progress"});
    record.Field("Id", &ScoreState::id, PrimaryKeyAttribute())
        .Field("MissionId", &ScoreState::missionId)
        .Field("UserId", &ScoreState::userId)
        .Field("OrganisationId", &ScoreState::organisationId)
        .Field("Score", &ScoreState::score);
}

} // namespace Corvane::Framework
