#include "front_end/accounts/LoginController.h"

#include "platform/Attempt.h"
#include "players/users/IPlayer.h"
#include "remote_api/ApiExceptions.h"

namespace Corvane::Framework::Login {
namespace {

using Platform::Promise;

template <class Failure>
bool Is(const std::exception& failure)
{
    return dynamic_cast<const Failure*>(&failure) != nullptr;
}

/// The failures that login and registration have in common. Those that nothing explains are logged.
template <class Error>
Error CommonError(const std::exception& failure)
{
    if (Is<NoConnectivityException>(failure))
        return Error::NoInternetConnection;
    if (Is<TimeOutException>(failure))
        return Error::ServerTimeout;
    if (Is<HttpServerErrorException>(failure))
        return Error::UnknownServerError;
    if (Is<ApiFormatException>(failure))
        return Error::ResponseParseError;
    if (Is<ServerErrorException>(failure))
        return Error::ServerUnreachable;
    if (Is<HttpClientErrorException>(failure))
        return Error::UnknownError;
    Platform::Log::Exception(failure);
    return FirstError(failure) ? Error::UnknownServerError : Error::UnknownError;
}

/// Whether a call that the backend may have carried out got no whole answer.
bool IsCutShort(const std::exception& failure)
{
    return Is<TimeOutException>(failure) || Is<ServerErrorException>(failure);
}

} // namespace

LoginController::LoginController(
    IAuthenticationService& authenticationService, ICredentialsService& credentialsService, LoginModel& model)
    : authenticationService(authenticationService)
    , credentialsService(credentialsService)
    , model(model)
{
}

bool LoginController::IsPassPhraseValid() const
{
    return model.PassPhrase().toInt() > 100000;
}

void LoginController::LoginWithEmailAndPassword()
{
    LoginStart.Raise();
    Report(Remember(authenticationService.Login(EmailwithDefaultDomain(), model.Password())), LoginSuccess);
}

void LoginController::RequestPassPhrase()
{
    SendEmailStart.Raise();
    Report(authenticationService.RequestPassPhrase(EmailwithDefaultDomain()), SendEmailSuccess);
}

void LoginController::LoginWithEmailAndPassPhrase()
{
    LoginWithPassPhrase(&IAuthenticationService::VerifyLoginPassPhrase);
}

void LoginController::LoginWithEmailAndRegistrationPassPhrase()
{
    LoginWithPassPhrase(&IAuthenticationService::VerifyRegistrationPassPhrase);
}

void LoginController::LoginWithToken(const QString& token)
{
    LoginWithToken(EmailwithDefaultDomain(), token);
}

void LoginController::LoginAsDemo()
{
    const auto demo = credentialsService.TryFindDemoUser();
    if (!demo)
        throw Platform::Error("No demo user, please add demo user to the game.");
    LoginWithToken(demo->emailAddress, demo->token.value_or(QString()));
}

void LoginController::HandleLoginException(const std::exception& failure)
{
    if (IsRefusedWith(failure, {"auth-invalid-credentials", "auth-unknown-user"}))
        LoginFail.Raise(LoginError::InvalidCredentials);
    else if (IsRefusedWith(failure, {"login-not-found", "user-not-found", "unknown-domain"}))
        SendEmailFail.Raise();
    else if (IsRefusedWith(failure, {"invalid-code"}))
        LoginFail.Raise(LoginError::InvalidPassphrase);
    else if (Is<UserRightsException>(failure))
        LoginFail.Raise(LoginError::InvalidUserRights);
    else if (Is<UserNotFoundException>(failure))
        LoginFail.Raise(LoginError::UserNotFoundInLocalDatabase);
    else
        LoginFail.Raise(CommonError<LoginError>(failure));
}

void LoginController::LoginWithPassPhrase(Verify verify)
{
    LoginStart.Raise();
    if (!IsPassPhraseValid())
        return LoginFail.Raise(LoginError::InvalidPassphrase);
    const QString address = EmailwithDefaultDomain();
    const Promise<> login = Remember((authenticationService.*verify)(address, model.PassPhrase()))
                                .For(lifetime)
                                .Catch([this, address](const std::exception& failure) {
                                    if (IsCutShort(failure))
                                        model.Registration().SetUnansweredAddress(address);
                                    throw;
                                });
    Report(login, LoginSuccess);
}

void LoginController::LoginWithToken(const QString& emailAddress, const QString& token)
{
    LoginStart.Raise();
    const Promise<> login = Platform::Attempt([&] { return authenticationService.LoginWithToken(emailAddress, token); })
                                .For(lifetime)
                                .Catch<UserNotFoundException>([this](const UserNotFoundException&) {
                                    model.Reset();
                                    throw;
                                });
    Report(login, LoginSuccess);
}

Promise<> LoginController::Remember(const PlayerPromise& login)
{
    return login.For(lifetime).Then([this](const std::shared_ptr<IPlayer>& player) {
        if (!player->IsPartOfDemo())
            credentialsService.Save(model.Email(), player->AuthToken());
    });
}

void LoginController::Report(const Promise<>& flow, Platform::Event<>& success)
{
    flow.For(lifetime)
        .Then([&success] { success.Raise(); })
        .Catch([this](const std::exception& failure) {
            Platform::Log::Message(QString::fromUtf8(failure.what()));
            HandleLoginException(failure);
        })
        .Done();
}

AutoLoginController::AutoLoginController(
    LoginModel& model, LoginController& loginController, ICredentialsService& credentialsService)
    : model(model)
    , loginController(loginController)
    , credentialsService(credentialsService)
{
}

void AutoLoginController::Tick()
{
    if (std::exchange(autoLoginTried, true))
        return;
    const auto cached = credentialsService.TryFind();
    if (!cached)
        return;
    model.SetEmail(cached->emailAddress);
    if (cached->token && !cached->token->isEmpty())
        loginController.LoginWithToken(*cached->token);
    else
        credentialsService.Delete();
}

RegistrationController::RegistrationController(IAuthenticationService& authenticationService, LoginModel& model)
    : authenticationService(authenticationService)
    , model(model)
{
}

void RegistrationController::SignUp()
{
    RegistrationStart.Raise();
    authenticationService.Register(model.Email(), model.Registration().Name(), model.Registration().GdprConsent())
        .For(lifetime)
        .Then([this] { RegistrationSuccess.Raise(); })
        .Catch([this](const std::exception& failure) { HandleLoginException(failure); })
        .Done();
}

void RegistrationController::HandleLoginException(const std::exception& failure)
{
    if (IsRefusedWith(failure, {"user-exists", "unknown-domain"}))
        RegistrationFail.Raise(RegistrationError::InvalidDomainOrUserExists);
    else
        RegistrationFail.Raise(CommonError<RegistrationError>(failure));
}

} // namespace Corvane::Framework::Login
