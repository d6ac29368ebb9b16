#pragma once

#include "platform/DateTime.h"
#include "platform/reflection/Record.h"

namespace Corvane::Framework {

class IGamePreferenceService;
class IUserRepository;
class TokenSealer;
struct MenuConfiguration;
namespace Time {
class ITimeService;
}

/// One remembered login. It never holds a password.
struct Credentials {
    QString emailAddress; ///< As the player typed it.
    std::optional<QString> token; ///< Sealed while it is stored.
    DateTime tokenValidUntil = Platform::MinDateTime;

    static void Describe(Platform::Record<Credentials>& record);
};

/// Keeps the last login and the demo account among the preferences.
class ICredentialsService {
public:
    virtual ~ICredentialsService() = default;

    /// A token whose time has passed is dropped, also from the store.
    virtual std::optional<Credentials> TryFind() = 0;
    /// The first call puts them among the preferences, without saving those.
    virtual std::optional<Credentials> TryFindDemoUser() = 0;
    virtual void Save(const QString& email, const std::optional<QString>& token) = 0;
    virtual void Delete() = 0;
};

class CredentialsService : public ICredentialsService {
public:
    static constexpr auto cachedCredentialsKey = "cachedCredentials";
    static constexpr auto demoCredentialsKey = "DemoCredentials";

    CredentialsService(IGamePreferenceService& gamePreferenceService, const Time::ITimeService& timeService,
        const MenuConfiguration& configuration, IUserRepository& userRepository, const TokenSealer& sealer);

    std::optional<Credentials> TryFind() override;
    std::optional<Credentials> TryFindDemoUser() override;
    void Save(const QString& email, const std::optional<QString>& token) override;
    void Delete() override;

private:
    /// Details that cannot be read are forgotten, as if none were stored.
    std::optional<Credentials> Read(const QString& key);
    void Write(const QString& key, Credentials credentials);
    DateTime Now() const;

    IGamePreferenceService& gamePreferenceService;
    const Time::ITimeService& timeService;
    const MenuConfiguration& configuration;
    IUserRepository& userRepository;
    const TokenSealer& sealer;
};

} // namespace Corvane::Framework
