#pragma once

#include "players/store/RecordHandle.h"
#include "players/users/UserRecords.h"

namespace Corvane::Framework {

class TokenSealer;
struct DeploymentConfiguration;

/// Somebody who has logged in on this device. The setters announce every call, changed or not, and save nothing.
class User : public RecordHandle<User, UserState> {
public:
    User(std::shared_ptr<UserState> record, const TokenSealer& sealer, const DeploymentConfiguration& deployment);

    bool IsPartOfDemo() const { return state->isPartOfDemo; }
    void SetIsPartOfDemo(bool isPartOfDemo);

    Guid GroupId() const { return state->currentGroupId; }
    /// A player who is logged in as this user follows at once.
    void SetGroupId(const Guid& groupId);

    std::optional<QString> EmailAddress() const { return state->emailAddress; }
    std::optional<QString> PasswordHash() const { return state->passwordHash; }
    /// Once the backend has refused the password that the hash was made of.
    void ForgetPasswordHash() { state->passwordHash.reset(); }
    QString DisplayName() const { return state->displayName; }
    /// The token of the latest login, or empty. The shipped demo user has the one of the settings.
    QString Token() const;
    /// After a logout, also a token that no longer opens, as one sealed under a password by an earlier build.
    void ForgetToken() { state->token.clear(); }

private:
    const TokenSealer* sealer;
    const DeploymentConfiguration* deployment;
};

} // namespace Corvane::Framework
