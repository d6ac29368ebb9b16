#include "front_end/accounts/CredentialsService.h"

#include "framework/bootstrap/Settings.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "framework/util/TokenSealer.h"
#include "platform/Log.h"
#include "players/users/UserRepository.h"

namespace Corvane::Framework {

void Credentials::Describe(Platform::Record<Credentials>& record)
{
    record.Field("emailAddress", &Credentials::emailAddress);
    record.Field("token", &Credentials::token);
    record.Field("tokenValidUntil", &Credentials::tokenValidUntil);
}

CredentialsService::CredentialsService(IGamePreferenceService& gamePreferenceService,
    const Time::ITimeService& timeService, const MenuConfiguration& configuration, IUserRepository& userRepository,
    const TokenSealer& sealer)
    : gamePreferenceService(gamePreferenceService)
    , timeService(timeService)
    , configuration(configuration)
    , userRepository(userRepository)
    , sealer(sealer)
{
}

std::optional<Credentials> CredentialsService::TryFind()
{
    auto cached = Read(cachedCredentialsKey);
    if (!cached || cached->tokenValidUntil >= Now())
        return cached;
    Save(cached->emailAddress, std::nullopt);
    return Read(cachedCredentialsKey);
}

std::optional<Credentials> CredentialsService::TryFindDemoUser()
{
    // A record without a token dates from before the settings had one.
    if (const auto stored = Read(demoCredentialsKey); stored && stored->token)
        return stored;
    if (const auto user = userRepository.FindDemoUser())
        Write(demoCredentialsKey, {user->EmailAddress().value_or(QString()), user->Token(), Platform::MaxDateTime});
    return Read(demoCredentialsKey);
}

void CredentialsService::Save(const QString& email, const std::optional<QString>& token)
{
    const std::chrono::hours validTime(configuration.loginTokenValidTimeInHours);
    Write(cachedCredentialsKey, {email, token, token ? Now() + validTime : Platform::MinDateTime});
    gamePreferenceService.UpdateGamePreferences();
}

void CredentialsService::Delete()
{
    gamePreferenceService.GetGamePreferences().RemoveString(cachedCredentialsKey);
    gamePreferenceService.UpdateGamePreferences();
}

std::optional<Credentials> CredentialsService::Read(const QString& key)
{
    GamePreferences& preferences = gamePreferenceService.GetGamePreferences();
    if (!preferences.StringExists(key))
        return std::nullopt;
    auto credentials = JsonSerializeExtensions::TryJsonDeserialize<Credentials>(*preferences.GetString(key));
    if (!credentials) {
        // A damaged record would otherwise refuse every later log-in of this kind.
        Platform::Log::Warning(QString("The stored log-in details (%1) could not be read and are forgotten.").arg(key));
        preferences.RemoveString(key);
        gamePreferenceService.UpdateGamePreferences();
        return std::nullopt;
    }
    if (credentials->token)
        credentials->token = sealer.Open(*credentials->token);
    return credentials;
}

void CredentialsService::Write(const QString& key, Credentials credentials)
{
    if (credentials.token)
        credentials.token = sealer.Seal(*credentials.token);
    gamePreferenceService.GetGamePreferences().SetString(key, JsonSerializeExtensions::JsonSerialize(credentials));
}

DateTime CredentialsService::Now() const
{
    return timeService.GetDateTime(Time::TimeFormat::UTC);
}

} // namespace Corvane::Framework
