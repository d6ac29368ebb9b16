#include "front_end/accounts/AuthenticationService.h"

#include "framework/util/BCryptExtensions.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/Player.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"
#include "remote_api/ApiExceptions.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/Authentication.h"
#include "remote_api/launch/LaunchRecords.h"

namespace Corvane::Framework {
namespace {

using Platform::Promise;
using Platform::Required;

constexpr auto tokenKey = "token";

QString TokenOf(const std::shared_ptr<API::LoginDTO>& login)
{
    const auto member = login && login->meta ? login->meta->GetMember(tokenKey) : Platform::JsonValue();
    const QString* token = member.If<QString>();
    if (!token || token->isEmpty())
        throw ApiFormatException("The answer to the login holds no user with a token.");
    return *token;
}

Guid IdOf(const std::optional<API::JwtIdentityDTO>& identity, const char* what)
{
    const auto id = Platform::ParseGuid(Required(identity, what).id);
    if (!id)
        throw Platform::Error(QString("The id of the %1 is not a Guid.").arg(what));
    return *id;
}

/// No connection, no answer in time, a server's failure, a gateway's page or redirect in its place, or nothing that can
/// be read: also a status from 400 to 499 whose body is no JSON:API document, as a proxy or a wrong address sends. Such
/// a status with a JSON:API document or an empty body is the backend's own answer.
bool IsUnanswered(const std::exception& failure)
{
    return dynamic_cast<const ApiException*>(&failure) && !dynamic_cast<const HttpClientErrorException*>(&failure);
}

std::shared_ptr<IPlayer> LogIn(
    const PlayerFactory& factory, const User& user, const QString& token, AuthenticationType type)
{
    const auto player = factory.Create(user);
    player->Login(token, type);
    return player;
}

} // namespace

AuthenticationService::AuthenticationService(const PlayerFactory& playerFactory, IUserRepository& userRepository,
    IOrganisationRepository& organisationRepository, IUserGroupSubscriptionService& userGroupSubscriptionService,
    const API::Endpoint::Authentication& tokenAPI, const API::Endpoint::Organisations& organisationAPI)
    : playerFactory(playerFactory)
    , userRepository(userRepository)
    , organisationRepository(organisationRepository)
    , userGroupSubscriptionService(userGroupSubscriptionService)
    , tokenAPI(tokenAPI)
    , organisationAPI(organisationAPI)
{
}

PlayerPromise AuthenticationService::Login(const QString& emailAddress, const QString& password)
{
    return LoginWithAnswer(tokenAPI.WithEmailAndPassword(emailAddress, password), emailAddress, password)
        .Catch([this, emailAddress, password](const std::exception& failure) {
            // Only the backend's refusal of the password proves its hash wrong. A call that got no answer may have
            // met a backend that is down, or a gateway's page in its place, so the password of the last login will
            // do. Any other refusal is the backend's answer, such as a blocked account.
            const bool isRefused = IsRefusedWith(failure, {"auth-invalid-credentials", "auth-unknown-user"});
            const bool isUnanswered = IsUnanswered(failure);
            const auto user = isUnanswered || isRefused ? FromLocalDatabase(emailAddress, password) : std::nullopt;
            if (!user)
                throw;
            if (isRefused) {
                User refused = *user;
                refused.ForgetPasswordHash();
                userRepository.Update(refused);
                throw;
            }
            return LogIn(playerFactory, *user, user->Token(), AuthenticationType::Cached);
        });
}

PlayerPromise AuthenticationService::LoginWithToken(const QString& emailAddress, const QString& token)
{
    const auto user = userRepository.FindByEmailAddress(emailAddress);
    if (!user)
        return PlayerPromise::Rejected(
            UserNotFoundException("User with email address " + emailAddress + " not found."));
    return PlayerPromise::Resolved(LogIn(playerFactory, *user, token, AuthenticationType::Remote));
}

PlayerPromise AuthenticationService::VerifyLoginPassPhrase(const QString& emailAddress, const QString& passphrase)
{
    return LoginWithAnswer(tokenAPI.VerifyLoginPassPhrase(emailAddress, passphrase), emailAddress);
}

Promise<> AuthenticationService::RequestPassPhrase(const QString& emailAddress)
{
    return tokenAPI.RequestPassPhrase(emailAddress).Then([](const auto&) {});
}

Promise<> AuthenticationService::Register(const QString& emailAddress, const QString& name, bool gdprConsent)
{
    return tokenAPI.RegisterNewUser(emailAddress, name, gdprConsent).Then([](const auto&) {});
}

PlayerPromise AuthenticationService::VerifyRegistrationPassPhrase(
    const QString& emailAddress, const QString& passphrase)
{
    return LoginWithAnswer(tokenAPI.VerifyRegistrationPassPhrase(emailAddress, passphrase), emailAddress);
}

PlayerPromise AuthenticationService::WithJsonWebtoken(const API::SunburstJwtData& data)
{
    const Guid organisationId = IdOf(data.organisation, "organisation");
    const Guid groupId = IdOf(data.group, "group");
    const Guid userId = IdOf(data.user, "user");

    Organisation organisation = OrganisationNamed(organisationId, data.organisation->displayName);
    organisation.AddOrUpdateGroup(groupId, data.group->displayName);
    organisationRepository.InsertOrUpdate(organisation);

    // The link's bearer is shared, so an account that has logged in here by itself keeps its own credentials, and
    // the name that its own logins gave it.
    const auto stored = userRepository.Exists(userId) ? std::optional(userRepository.Get(userId)) : std::nullopt;
    const bool hasCredentials = stored && stored->EmailAddress();
    User user = hasCredentials
        ? *stored
        : userRepository.InsertOrUpdate(userId, std::nullopt, std::nullopt, data.user->displayName, data.token);
    user.SetGroupId(groupId);
    userRepository.Update(user);
    userGroupSubscriptionService.SubscribeToGroup(Guid::createUuid(), userId, groupId);

    return PlayerPromise::Resolved(LogIn(playerFactory, user, data.token, AuthenticationType::WebToken));
}

PlayerPromise AuthenticationService::LoginWithAnswer(
    const Promise<LoginAnswer>& request, const QString& emailAddress, const std::optional<QString>& password)
{
    return request.For(lifetime).Then([this, emailAddress, password](const LoginAnswer& login) {
        const QString token = TokenOf(login);
        const User user =
            userRepository.InsertOrUpdate(login->IdAsGuid(), emailAddress, password, login->displayName, token);
        return UpdateUserSubscriptions(user, login, token).For(lifetime).Then([this, token](const User& user) {
            return LogIn(playerFactory, user, token, AuthenticationType::Remote);
        });
    });
}

Promise<User> AuthenticationService::UpdateUserSubscriptions(
    const User& user, const LoginAnswer& login, const QString& token)
{
    return organisationAPI.GetGameSubscriptions(token)
        .For(lifetime)
        .Then([this, user, login](const auto& answer) {
            const auto& subscribed = Required(answer, "list of organisations");
            userGroupSubscriptionService.UnsubscribeAll(user.Id());
            for (const auto& organisation : login->organisations) {
                if (std::ranges::any_of(subscribed, [&](const auto& one) { return one->id == organisation->id; }))
                    JoinOrganisation(user.Id(), *organisation, *login);
            }
            return WithOnlyGroupChosen(user);
        })
        .Catch([](const std::exception& failure) -> User {
            Platform::Log::Exception(failure);
            throw;
        });
}

/// Stores the organisation with the groups that the login names, and subscribes the user to those they are in.
void AuthenticationService::JoinOrganisation(
    const Guid& userId, const API::OrganisationDTO& record, const API::LoginDTO& login)
{
    Organisation organisation = OrganisationNamed(record.IdAsGuid(), record.displayName);
    std::vector<Guid> groupIds;
    for (const auto& group : login.groups) {
        if (group->organisationId != organisation.Id())
            continue;
        organisation.AddOrUpdateGroup(group->IdAsGuid(), group->displayName);
        groupIds.push_back(group->IdAsGuid());
    }
    organisationRepository.InsertOrUpdate(organisation);

    Platform::OrderedMap<Guid, Guid> memberships;
    for (const auto& membership : login.groupmemberships) {
        if (std::ranges::count(groupIds, membership->groupId) > 0)
            memberships[membership->IdAsGuid()] = membership->groupId;
    }
    userGroupSubscriptionService.SubscribeToGroups(userId, memberships);
}

/// Among several groups the player chooses on the profile screen.
User AuthenticationService::WithOnlyGroupChosen(User user)
{
    const auto subscriptions = userGroupSubscriptionService.Subscriptions(user.Id());
    if (subscriptions.empty())
        throw UserRightsException("User has no group subscriptions.");
    if (subscriptions.size() == 1)
        user.SetGroupId(Required(subscriptions.front().Group(), "group of the subscription").Id());
    return user;
}

Organisation AuthenticationService::OrganisationNamed(const Guid& id, const QString& displayName)
{
    Organisation organisation = organisationRepository.Find(id).value_or(Organisation::Create(id, displayName));
    organisation.SetDisplayName(displayName);
    return organisation;
}

std::optional<User> AuthenticationService::FromLocalDatabase(const QString& emailAddress, const QString& password)
{
    const auto user = userRepository.FindByEmailAddress(emailAddress);
    const auto hash = user ? user->PasswordHash() : std::nullopt;
    return hash && BCryptExtensions::BCryptVerify(password, *hash) ? user : std::nullopt;
}

} // namespace Corvane::Framework
