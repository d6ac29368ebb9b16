#pragma once

#include "players/store/Repository.h"
#include "players/users/User.h"

namespace Corvane::Framework {

struct GameContext;

class IUserRepository : public IRepository<User> {
public:
    using IRepository::InsertOrUpdate;

    /// In any letter case.
    virtual std::optional<User> FindByEmailAddress(const QString& emailAddress) = 0;
    virtual std::optional<User> FindDemoUser() = 0;
    virtual bool Exists(const Guid& id) = 0;
    /// Stores a login: the address in lower case, the password hashed, the token sealed. An absent address replaces the
    /// stored one, but an absent password keeps the hash of the last, for logging in offline. The group and the demo
    /// flag stay.
    virtual User InsertOrUpdate(const Guid& id, const std::optional<QString>& emailAddress,
        const std::optional<QString>& password, const QString& displayName, const QString& token) = 0;
    /// Drops the user's tokens, its logins' included, and saves at once.
    virtual void ForgetTokens(const Guid& userId) = 0;
    /// Deletes every user, without an event.
    virtual void Clear() = 0;
};

class UserRepository : public Repository<IUserRepository, User, UserState> {
public:
    UserRepository(GameContext& context, const TokenSealer& sealer, const DeploymentConfiguration& deployment);

    using Repository::InsertOrUpdate;

    std::optional<User> FindByEmailAddress(const QString& emailAddress) override;
    std::optional<User> FindDemoUser() override;
    bool Exists(const Guid& id) override { return Contains(id); }
    User InsertOrUpdate(const Guid& id, const std::optional<QString>& emailAddress,
        const std::optional<QString>& password, const QString& displayName, const QString& token) override;
    void ForgetTokens(const Guid& userId) override;
    void Clear() override;

private:
    static constexpr int passwordHashFactor = 10;

    GameContext& context;
    const TokenSealer& sealer;
};

} // namespace Corvane::Framework
