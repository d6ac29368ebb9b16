/*
 * Drives the login scene by turning the events of the login and registration controllers into
 * pages, a waiting state and error keys. LoginPages moves between the pages and raises Opened on
 * each move, on which the sign-in, sign-up and code views drop their old errors. These views
 * listen whichever page is open, so an error gathered by a hidden one is gone once its page opens.
 * Clicks that log in, register or ask for a code only start it, inside Guarded; the outcome comes
 * back as an event.
 */
#include "front_end/accounts/LoginViews.h"

#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/quick/Desktop.h"

namespace Corvane::Framework::Login {

using Platform::Guarded;

namespace {

/// The failure of a login that a failure of a registration is told as. Without a default, so that a registration
/// failure added later is a warning here until it is told as one.
LoginError AsLoginError(RegistrationError failure)
{
    switch (failure) {
    case RegistrationError::NoInternetConnection:
        return LoginError::NoInternetConnection;
    case RegistrationError::ServerTimeout:
        return LoginError::ServerTimeout;
    case RegistrationError::UnknownServerError:
        return LoginError::UnknownServerError;
    case RegistrationError::ResponseParseError:
        return LoginError::ResponseParseError;
    case RegistrationError::UnknownError:
        return LoginError::UnknownError;
    // SignUpView words this failure itself and does not pass it on; the case keeps the switch
    // complete.
    case RegistrationError::InvalidDomainOrUserExists:
        return LoginError::InvalidDomainOrUserExists;
    case RegistrationError::ServerUnreachable:
        return LoginError::ServerUnreachable;
    }
    return LoginError::UnknownError;
}

} // namespace

LoginPages::LoginPages(LoginController& login, const RegistrationController& registration, ScreenRouter& router,
    const MenuConfiguration& configuration, const FrameworkConfiguration& backend)
    : login(login)
    , router(router)
    , configuration(configuration)
    , hasBackend(!backend.apiUrl.isEmpty())
{
    // A login that succeeds keeps waiting: the router takes the scene away.
    const Platform::Event<>* const starts[] = {
        &login.LoginStart, &login.SendEmailStart, &registration.RegistrationStart};
    for (const auto* start : starts)
        subscriptions += start->Subscribe([this] { SetWaiting(true); });
    const auto stopWaiting = [this](auto...) { SetWaiting(false); };
    subscriptions += login.LoginFail.Subscribe(stopWaiting);
    subscriptions += login.SendEmailFail.Subscribe(stopWaiting);
    subscriptions += registration.RegistrationFail.Subscribe(stopWaiting);
    subscriptions += login.SendEmailSuccess.Subscribe([this] { Open(LoginCode); });
    subscriptions += registration.RegistrationSuccess.Subscribe([this] { Open(RegistrationCode); });
}

// Never returns an empty key, so the caller has something to show. Failures that a page words in
// its own way have to be picked out before this call, or they end as Error.Unknown.
QString LoginPages::CommonErrorKey(LoginError error) const
{
    switch (error) {
    case LoginError::NoInternetConnection:
        // An empty apiUrl is a matter of setup, not of the player's connection, and gets its own
        // text.
        return hasBackend ? "Error.Client.NoInternetConnection" : "Error.Client.NoBackend";
    case LoginError::ServerTimeout:
        return "Error.Server.TimeOut";
    case LoginError::UnknownServerError:
        return "Error.Server.Unknown";
    case LoginError::ResponseParseError:
        return "Error.Server.ResponseParseError";
    case LoginError::ServerUnreachable:
        return "Error.Server.Unreachable";
    default:
        return "Error.Unknown";
    }
}

void LoginPages::OnClickBack()
{
    Guarded([this] {
        switch (current) {
        case Email:
            return router.Route(ScreenNames::Introduction);
        case SignIn:
        case SignUp:
            return Open(Email);
        case LoginCode:
            return Open(SignIn);
        case RegistrationCode:
            return Open(SignUp);
        }
    });
}

// Opens the sign-in page before it asks for the code. Open makes the views drop their errors and
// ends with SetWaiting(false), so in the other order it could wipe the waiting state or the error
// that the request had just caused. Once the mail is sent, SendEmailSuccess opens LoginCode.
void LoginPages::OnClickSendNewCode()
{
    // The sign-in page shows what goes wrong.
    Guarded([this] {
        Open(SignIn);
        login.RequestPassPhrase();
    });
}

void LoginPages::Open(Page page)
{
    // Set before Opened is raised, so that a handler that reads Current gets the new page.
    // SetWaiting comes last and announces the page as well, since both properties share the
    // changed signal.
    current = page;
    Opened.Raise();
    SetWaiting(false);
}

void LoginPages::SetWaiting(bool waiting)
{
    isWaiting = waiting;
    Q_EMIT changed();
}

LoginForm::LoginForm(LoginModel& model)
    : model(model)
{
    // One signal serves all properties, because some are derived from others: a new name changes
    // both name and canSignUp.
    const auto announce = [this](const auto&) { Q_EMIT changed(); };
    subscriptions += model.EmailChanged.Subscribe(announce);
    subscriptions += model.PasswordChanged.Subscribe(announce);
    subscriptions += model.ShowPasswordChanged.Subscribe(announce);
    subscriptions += model.Registration().NameChanged.Subscribe(announce);
    subscriptions += model.Registration().GdprConsentChanged.Subscribe(announce);
}

SignInView::SignInView(
    LoginController& login, LoginModel& model, const LoginPages& pages, const DeploymentConfiguration& deployment)
    : login(login)
    , model(model)
    , pages(pages)
    , reviewAccountEmailAddress(deployment.reviewAccountEmailAddress)
{
    // Each page change empties the password. The parameter hides the member of the same name and
    // is not captured, hence this->model.
    subscriptions += pages.Opened.Subscribe([this] {
        this->model.SetPassword({});
        HideErrors();
    });
    for (const auto* event : {&login.LoginStart, &login.LoginSuccess, &login.SendEmailStart})
        subscriptions += event->Subscribe([this] { HideErrors(); });
    subscriptions += login.LoginFail.Subscribe([this](LoginError error) { Show(error); });
    subscriptions += login.SendEmailFail.Subscribe([this] { Show(LoginError::InvalidDomainOrUserExists); });
}

bool SignInView::OffersPassword() const
{
    // Without the check for emptiness, an unset review address would equal an e-mail field that is
    // still empty, and the password would be offered there.
    const bool isReviewer = !reviewAccountEmailAddress.isEmpty() && model.Email() == reviewAccountEmailAddress;
    return isReviewer || HasFlag(model.LoginTypes(), LoginTypes::Password);
}

void SignInView::OnClickLoginWithPassword()
{
    Guarded([this] { login.LoginWithEmailAndPassword(); });
}

void SignInView::OnClickSendMeAnEmail()
{
    Guarded([this] { login.RequestPassPhrase(); });
}

void SignInView::Show(LoginError error)
{
    switch (error) {
    case LoginError::UserNotFoundInLocalDatabase:
        // This failure is not told to the player. HideErrors emits changed itself, so nothing is
        // lost by returning early.
        return HideErrors();
    case LoginError::InvalidDomainOrUserExists:
        bottomError = "Error.Key.InvalidDomainOrUserExists";
        break;
    case LoginError::InvalidCredentials:
        topError = "Error.InvalidCredentials";
        break;
    case LoginError::InvalidUserRights:
        topError = "Error.InvalidUserRights";
        break;
    default:
        topError = pages.CommonErrorKey(error);
    }
    Q_EMIT changed();
}

void SignInView::HideErrors()
{
    topError.clear();
    bottomError.clear();
    Q_EMIT changed();
}

SignUpView::SignUpView(RegistrationController& registration, const LoginModel& model, const LoginPages& pages,
    Platform::IUrlOpener& urlOpener, const DeploymentConfiguration& deployment)
    : registration(registration)
    , urlOpener(urlOpener)
    , privacyPolicyURL(deployment.privacyPolicyURL)
{
    subscriptions += pages.Opened.Subscribe([this] { SetError({}); });
    subscriptions += registration.RegistrationStart.Subscribe([this] { SetError({}); });
    // The model and the pages are held by this handler alone, by reference, so both must outlive
    // the subscription.
    subscriptions += registration.RegistrationFail.Subscribe([this, &model, &pages](RegistrationError failure) {
        if (failure != RegistrationError::InvalidDomainOrUserExists)
            return SetError(pages.CommonErrorKey(AsLoginError(failure)));
        // Most likely the account that the last code made without telling.
        const bool mayBeNew = model.Email().compare(model.Registration().UnansweredAddress(), Qt::CaseInsensitive) == 0;
        // Case does not count: if the unanswered address was typed as ANN, a retry as ann gets
        // accountExistsKey and with it the offer of a new code. Another address gets the plain
        // refusal.
        SetError(mayBeNew ? accountExistsKey : "Error.InvalidRegistration");
    });
}

void SignUpView::OnClickSignUp()
{
    Guarded([this] { registration.SignUp(); });
}

void SignUpView::OnClickPrivacyPolicy()
{
    Guarded([this] { urlOpener.OpenWebAddress(privacyPolicyURL); });
}

void SignUpView::SetError(const QString& key)
{
    error = key;
    Q_EMIT changed();
}

VerifyPassphraseController::VerifyPassphraseController(
    Flow verify, LoginController& login, LoginModel& model, const LoginPages& pages)
    : verify(verify)
    , login(login)
    , model(model)
{
    static constexpr auto wrongCode = "Error.InvalidPassPhrase";
    subscriptions += pages.Opened.Subscribe([this] { Reset({}); });
    const bool registers = verify == &LoginController::LoginWithEmailAndRegistrationPassPhrase;
    // A timeout or an unreachable server leaves open whether the code was accepted, so the keys
    // for these two also turn offersNewCode on.
    subscriptions += login.LoginFail.Subscribe([this, &pages, registers](LoginError failure) {
        if (failure == LoginError::InvalidPassphrase)
            Reset(wrongCode);
        else if (failure == LoginError::ServerTimeout || failure == LoginError::ServerUnreachable)
            Reset(registers ? mayExistKey : mayBeUsedKey); // The code may have been spent all the same.
        else
            Reset(pages.CommonErrorKey(failure));
    });
    // This is also how the backend refuses a code that it no longer knows.
    subscriptions += login.SendEmailFail.Subscribe([this] { Reset(wrongCode); });
}

// Takes the text at each change of the field and sends it once six characters are there. 12345
// with a blank after it counts as five and waits; 123456 with blanks around it goes out at once.
// Longer text goes out whole.
void VerifyPassphraseController::SetCode(const QString& text)
{
    // Text that arrives while a code is on its way is dropped, so no second request starts before
    // Reset.
    if (state != ResponseCodeState::Typing)
        return;
    code = text.trimmed();
    Q_EMIT changed();
    if (code.size() < codeLength)
        return;
    Guarded([&] {
        model.SetPassPhrase(code);
        // Set before the call, because a failure reported during it runs Reset; setting Sending
        // afterwards would then lock the field.
        state = ResponseCodeState::Sending;
        std::invoke(verify, login);
    });
}

// The way back to typing after a failure or a page change. The old code is emptied, so the next
// attempt has to reach the full length again.
void VerifyPassphraseController::Reset(const QString& errorKey)
{
    state = ResponseCodeState::Typing;
    code.clear();
    error = errorKey;
    Q_EMIT changed();
}

} // namespace Corvane::Framework::Login
