#pragma once

#include "front_end/accounts/CredentialsService.h"
#include "front_end/accounts/IAuthenticationService.h"
#include "front_end/accounts/LoginModel.h"
#include "platform/Container.h"

namespace Corvane::Framework::Login {

enum class LoginError {
    NoInternetConnection,
    ServerTimeout,
    UnknownServerError,
    ResponseParseError,
    UnknownError,
    InvalidCredentials,
    InvalidUserRights,
    InvalidPassphrase,
    InvalidDomainOrUserExists,
    UserNotFoundInLocalDatabase,
    /// The exchange broke down before an answer came, as it does while the backend is down.
    ServerUnreachable,
};

enum class RegistrationError {
    NoInternetConnection,
    ServerTimeout,
    UnknownServerError,
    ResponseParseError,
    UnknownError,
    InvalidDomainOrUserExists,
    ServerUnreachable,
};

/// The ways to log in. Each raises its start event, and later exactly one event of success or failure.
class LoginController {
public:
    LoginController(
        IAuthenticationService& authenticationService, ICredentialsService& credentialsService, LoginModel& model);

    QString EmailwithDefaultDomain() const { return model.Email(); }
    bool IsPassPhraseValid() const;

    void LoginWithEmailAndPassword();
    void RequestPassPhrase();
    void LoginWithEmailAndPassPhrase();
    void LoginWithEmailAndRegistrationPassPhrase();
    void LoginWithToken(const QString& token);
    /// Throws, and starts nothing, when there is no demo user.
    void LoginAsDemo();

    void HandleLoginException(const std::exception& failure);

    Platform::Event<> LoginStart;
    Platform::Event<LoginError> LoginFail;
    Platform::Event<> LoginSuccess;
    Platform::Event<> SendEmailStart;
    /// The backend does not know the address.
    Platform::Event<> SendEmailFail;
    Platform::Event<> SendEmailSuccess;

private:
    using Verify = PlayerPromise (IAuthenticationService::*)(const QString&, const QString&);

    void LoginWithPassPhrase(Verify verify);
    void LoginWithToken(const QString& emailAddress, const QString& token);
    Platform::Promise<> Remember(const PlayerPromise& login);
    void Report(const Platform::Promise<>& flow, Platform::Event<>& success);

    IAuthenticationService& authenticationService;
    ICredentialsService& credentialsService;
    LoginModel& model;
    Platform::Lifetime lifetime;
};

/// Logs the remembered player in, once, when the login scene starts.
class AutoLoginController : public Platform::ITickable {
public:
    AutoLoginController(LoginModel& model, LoginController& loginController, ICredentialsService& credentialsService);

    void Tick() override;

private:
    LoginModel& model;
    LoginController& loginController;
    ICredentialsService& credentialsService;
    bool autoLoginTried = false;
};

/// Asks for a new account. Entering the code that follows is a login.
class RegistrationController {
public:
    RegistrationController(IAuthenticationService& authenticationService, LoginModel& model);

    void SignUp();
    void HandleLoginException(const std::exception& failure);

    Platform::Event<> RegistrationStart;
    Platform::Event<RegistrationError> RegistrationFail;
    Platform::Event<> RegistrationSuccess;

private:
    IAuthenticationService& authenticationService;
    LoginModel& model;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework::Login
