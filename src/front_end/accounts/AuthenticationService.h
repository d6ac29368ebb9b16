#pragma once

#include "front_end/accounts/IAuthenticationService.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

class IOrganisationRepository;
class IUserGroupSubscriptionService;
class IUserRepository;
class Organisation;
class PlayerFactory;
class User;
namespace API {
struct LoginDTO;
struct OrganisationDTO;
namespace Endpoint {
class Authentication;
class Organisations;
} // namespace Endpoint
} // namespace API

class AuthenticationService : public IAuthenticationService {
public:
    AuthenticationService(const PlayerFactory& playerFactory, IUserRepository& userRepository,
        IOrganisationRepository& organisationRepository, IUserGroupSubscriptionService& userGroupSubscriptionService,
        const API::Endpoint::Authentication& tokenAPI, const API::Endpoint::Organisations& organisationAPI);

    PlayerPromise Login(const QString& emailAddress, const QString& password) override;
    PlayerPromise LoginWithToken(const QString& emailAddress, const QString& token) override;
    PlayerPromise VerifyLoginPassPhrase(const QString& emailAddress, const QString& passphrase) override;
    Platform::Promise<> RequestPassPhrase(const QString& emailAddress) override;
    Platform::Promise<> Register(const QString& emailAddress, const QString& name, bool gdprConsent) override;
    PlayerPromise VerifyRegistrationPassPhrase(const QString& emailAddress, const QString& passphrase) override;
    PlayerPromise WithJsonWebtoken(const API::SunburstJwtData& data) override;

private:
    using LoginAnswer = std::shared_ptr<API::LoginDTO>;

    PlayerPromise LoginWithAnswer(const Platform::Promise<LoginAnswer>& request, const QString& emailAddress,
        const std::optional<QString>& password = {});
    Platform::Promise<User> UpdateUserSubscriptions(const User& user, const LoginAnswer& login, const QString& token);
    void JoinOrganisation(const Guid& userId, const API::OrganisationDTO& record, const API::LoginDTO& login);
    User WithOnlyGroupChosen(User user);
    Organisation OrganisationNamed(const Guid& id, const QString& displayName);
    std::optional<User> FromLocalDatabase(const QString& emailAddress, const QString& password);

    const PlayerFactory& playerFactory;
    IUserRepository& userRepository;
    IOrganisationRepository& organisationRepository;
    IUserGroupSubscriptionService& userGroupSubscriptionService;
    const API::Endpoint::Authentication& tokenAPI;
    const API::Endpoint::Organisations& organisationAPI;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework
