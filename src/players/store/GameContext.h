/*
 * Opens one typed set for each stored record type, so that code with the context reaches a table
 * as a member. A repository gets its table from the same context by record type, through `Set`.
 */
#pragma once

#include "framework/mapper/DocumentContext.h"
#include "players/missions/MissionRecords.h"
#include "players/scores/Score.h"
#include "players/sessions/SessionRecords.h"
#include "players/users/UserRecords.h"

namespace Corvane::Framework {

/// The tables of users, missions, the play log and scores. How each is mapped stands in GameContext.cpp.
struct GameContext : DocumentContext {
    explicit GameContext(IConnection& connection);

    // These initialisers run in the order written, after the base constructor and before the body
    // of this one.
    DbSet<UserState> users = Set<UserState>();
    DbSet<GroupState> groups = Set<GroupState>();
    DbSet<OrganisationState> organisations = Set<OrganisationState>();
    DbSet<GroupSubscriptionState> groupSubscriptions = Set<GroupSubscriptionState>();
    DbSet<MissionState> missions = Set<MissionState>();
    DbSet<ObjectiveState> objectives = Set<ObjectiveState>();
    DbSet<CustomMissionState> customMissions = Set<CustomMissionState>();
    DbSet<CustomObjectiveState> customObjectives = Set<CustomObjectiveState>();
    DbSet<CustomMissionPromotionState> customMissionPromotions = Set<CustomMissionPromotionState>();
    // The play log from the outermost level to the innermost. Each of the next three records holds
    // the id of its parent session.
    DbSet<ApplicationSessionState> applicationSessions = Set<ApplicationSessionState>();
    DbSet<PlayerSessionState> playerSessions = Set<PlayerSessionState>();
    DbSet<MissionSessionState> missionSessions = Set<MissionSessionState>();
    DbSet<ObjectiveSessionState> objectiveSessions = Set<ObjectiveSessionState>();
    DbSet<ScoreState> scores = Set<ScoreState>();
};

} // namespace Corvane::Framework
