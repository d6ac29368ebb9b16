#pragma once

#include "framework/database/RecordType.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

struct UserState : IState {
    Guid id;
    bool isPartOfDemo = false;
    /// In lower case. Absent after a login by web token.
    std::optional<QString> emailAddress;
    /// Absent when the latest login used no password.
    std::optional<QString> passwordHash;
    Guid currentGroupId;
    QString displayName;
    /// Sealed; `User` opens it.
    QString token;

    static void Describe(Platform::Record<UserState>& record);
};

struct OrganisationState;

struct GroupState : IState {
    Guid id;
    bool isPartOfDemo = false;
    QString displayName;
    Guid organisationId;
    std::weak_ptr<OrganisationState> organisation;

    static void Describe(Platform::Record<GroupState>& record);
};

struct OrganisationState : IState {
    Guid id;
    bool isPartOfDemo = false;
    QString displayName;
    std::vector<std::shared_ptr<GroupState>> groups;

    static void Describe(Platform::Record<OrganisationState>& record);
};

struct GroupSubscriptionState : IState {
    Guid id;
    Guid groupId;
    Guid userId;
    std::weak_ptr<GroupState> group;

    static void Describe(Platform::Record<GroupSubscriptionState>& record);
};

} // namespace Corvane::Framework
