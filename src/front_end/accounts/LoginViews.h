/*
 * Holds the state behind the login pages for QML to bind to: the open page, the form and the
 * errors of each view. Input goes through setters and invokable clicks into the model and the
 * controllers, and comes back through event subscriptions that end in a changed signal. The views
 * take LoginPages by reference and rely on its Opened event, so it has to exist before them.
 * Properties such as canLogIn and offersNewCode are worked out on each read and hold no value of
 * their own.
 */
#pragma once

#include "front_end/accounts/LoginController.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Platform {
class IUrlOpener;
}

namespace Corvane::Framework {
class ScreenRouter;
}

// The rules of the login scene. An error is the key of its translation, and empty while there is none.

namespace Corvane::Framework::Login {

/// Which page is open, and whether it waits for the backend.
class LoginPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Page current READ Current NOTIFY changed)
    Q_PROPERTY(bool isWaiting READ IsWaiting NOTIFY changed)
    Q_PROPERTY(bool hasWayBack READ HasWayBack NOTIFY changed)
    Q_PROPERTY(bool hasBackend MEMBER hasBackend CONSTANT)

public:
    // The two code pages are entered only through a success event, never by a click: LoginCode
    // once a mail is sent, RegistrationCode once a registration succeeds.
    enum Page { Email, SignIn, LoginCode, SignUp, RegistrationCode };
    Q_ENUM(Page)

    LoginPages(LoginController& login, const RegistrationController& registration, ScreenRouter& router,
        const MenuConfiguration& configuration, const FrameworkConfiguration& backend);

    Page Current() const { return current; }
    bool IsWaiting() const { return isWaiting; }
    // From Email the way back leads out of the scene to the introduction, so it exists only if
    // that screen is enabled. The other pages can always step back.
    bool HasWayBack() const { return current != Email || configuration.enableIntroductionScreen; }
    /// The text for a failure that every page can meet.
    QString CommonErrorKey(LoginError error) const;

    Q_INVOKABLE void OnClickContinue() { Open(SignIn); }
    Q_INVOKABLE void OnClickRegister() { Open(SignUp); }
    Q_INVOKABLE void OnClickBack();
    /// From a registration whose account may exist already, to logging in to it.
    Q_INVOKABLE void OnClickSendNewCode();

    // Raised by Open after the page has changed and before the wait is ended. SignInView also uses
    // it to empty the password.
    Platform::Event<> Opened;

Q_SIGNALS:
    void changed();

private:
    void Open(Page page);
    void SetWaiting(bool waiting);

    LoginController& login;
    ScreenRouter& router;
    // Kept by reference and read at each HasWayBack, so it must outlive this object. Of the
    // backend configuration only hasBackend is kept.
    const MenuConfiguration& configuration;
    bool hasBackend;
    Page current = Email;
    // Set by the start events, cleared by the failure events and by Open.
    bool isWaiting = false;
    Platform::EventHandles subscriptions;
};

/// The model, as the fields of all pages read and write it.
class LoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString email READ Email WRITE SetEmail NOTIFY changed)
    Q_PROPERTY(QString password READ Password WRITE SetPassword NOTIFY changed)
    Q_PROPERTY(bool passwordVisible READ PasswordVisible WRITE SetPasswordVisible NOTIFY changed)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(bool gdprConsent READ GdprConsent WRITE SetGdprConsent NOTIFY changed)
    Q_PROPERTY(bool isEmailValid READ IsEmailValid NOTIFY changed)
    Q_PROPERTY(bool canLogIn READ CanLogIn NOTIFY changed)
    Q_PROPERTY(bool canSignUp READ CanSignUp NOTIFY changed)

public:
    explicit LoginForm(LoginModel& model);

    QString Email() const { return model.Email(); }
    // Emits nothing itself: the model's EmailChanged leads to changed, so a change made elsewhere
    // reaches the field in the same way.
    void SetEmail(const QString& value) { model.SetEmail(value); }
    QString Password() const { return model.Password(); }
    void SetPassword(const QString& value) { model.SetPassword(value); }
    bool PasswordVisible() const { return model.PasswordVisible(); }
    void SetPasswordVisible(bool value) { model.SetPasswordVisible(value); }
    QString Name() const { return model.Registration().Name(); }
    void SetName(const QString& value) { model.Registration().SetName(value); }
    bool GdprConsent() const { return model.Registration().GdprConsent(); }
    void SetGdprConsent(bool value) { model.Registration().SetGdprConsent(value); }

    bool IsEmailValid() const { return model.IsEmailValid(); }
    bool CanLogIn() const { return IsEmailValid() && !Password().isEmpty(); }
    // A password plays no part, as a registration goes on with a mailed code. A valid address and
    // a name without consent still give false.
    bool CanSignUp() const { return IsEmailValid() && !Name().isEmpty() && GdprConsent(); }

Q_SIGNALS:
    void changed();

private:
    LoginModel& model;
    Platform::EventHandles subscriptions;
};

/// The page that takes a password or sends a code.
class SignInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersPassword READ OffersPassword NOTIFY changed)
    Q_PROPERTY(bool offersEmailCode READ OffersEmailCode CONSTANT)
    Q_PROPERTY(QString topError MEMBER topError NOTIFY changed)
    Q_PROPERTY(QString bottomError MEMBER bottomError NOTIFY changed)

public:
    SignInView(
        LoginController& login, LoginModel& model, const LoginPages& pages, const DeploymentConfiguration& deployment);

    bool OffersPassword() const;
    // Bound as a constant, so the login types have to be settled before QML reads it.
    bool OffersEmailCode() const { return HasFlag(model.LoginTypes(), LoginTypes::Email); }

    Q_INVOKABLE void OnClickLoginWithPassword();
    Q_INVOKABLE void OnClickSendMeAnEmail();

Q_SIGNALS:
    void changed();

private:
    void Show(LoginError error);
    void HideErrors();

    LoginController& login;
    LoginModel& model;
    const LoginPages& pages;
    // A copy, used to offer the password to this one address even where the login types leave it
    // out.
    QString reviewAccountEmailAddress;
    // For refused credentials or rights, and for the common failures such as a timeout.
    QString topError;
    // For a refused address, and for a mail that could not be sent.
    QString bottomError;
    Platform::EventHandles subscriptions;
};

// The page that registers an account. It holds one error key at a time, and the key for an
// existing account doubles as the switch for offering a new code, so there is no separate flag to
// keep in step.
class SignUpView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString error MEMBER error NOTIFY changed)
    Q_PROPERTY(bool offersNewCode READ OffersNewCode NOTIFY changed)
    Q_PROPERTY(bool hasPrivacyPolicy READ HasPrivacyPolicy CONSTANT)

public:
    SignUpView(RegistrationController& registration, const LoginModel& model, const LoginPages& pages,
        Platform::IUrlOpener& urlOpener, const DeploymentConfiguration& deployment);

    bool HasPrivacyPolicy() const { return !privacyPolicyURL.isEmpty(); }
    bool OffersNewCode() const { return error == accountExistsKey; }

    Q_INVOKABLE void OnClickSignUp();
    Q_INVOKABLE void OnClickPrivacyPolicy();

Q_SIGNALS:
    void changed();

private:
    static constexpr auto accountExistsKey = "Login.Registration.Exists";

    void SetError(const QString& key);

    RegistrationController& registration;
    Platform::IUrlOpener& urlOpener;
    QString privacyPolicyURL;
    QString error;
    Platform::EventHandles subscriptions;
};

/// A page that sends the mailed code as soon as it is long enough.
class VerifyPassphraseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY changed)
    Q_PROPERTY(QString error MEMBER error NOTIFY changed)
    Q_PROPERTY(bool offersNewCode READ OffersNewCode NOTIFY changed)

public:
    enum class ResponseCodeState { Typing, Sending, Success };

    QString Code() const { return code; }
    /// Without the blanks around it, which a paste often brings.
    void SetCode(const QString& text);
    // Both keys stand for an answer that never came, after which the code may be spent. A code
    // that was plainly refused brings no such offer.
    bool OffersNewCode() const { return error == mayExistKey || error == mayBeUsedKey; }

Q_SIGNALS:
    void changed();

protected:
    using Flow = void (LoginController::*)();

    // Protected, so that the flow is fixed by a derived struct. The method given is called on
    // login when the code is long enough.
    VerifyPassphraseController(Flow verify, LoginController& login, LoginModel& model, const LoginPages& pages);

private:
    // A minimum, counted after trimming; reaching it sends the code.
    static constexpr int codeLength = 6;
    static constexpr auto mayExistKey = "Login.Registration.MayExist";
    static constexpr auto mayBeUsedKey = "Login.Code.MayBeUsed";

    void Reset(const QString& errorKey);

    Flow verify;
    LoginController& login;
    LoginModel& model;
    // Only Typing accepts input. Sending lasts until Reset, which a failure or a page change
    // brings about; a successful login alone does not end it.
    ResponseCodeState state = ResponseCodeState::Typing;
    QString code;
    QString error;
    Platform::EventHandles subscriptions;
};

// For logging in to an account that exists. After a missing answer it shows mayBeUsedKey.
struct LoginVerifyPassphraseController : VerifyPassphraseController {
    LoginVerifyPassphraseController(LoginController& login, LoginModel& model, const LoginPages& pages)
        : VerifyPassphraseController(&LoginController::LoginWithEmailAndPassPhrase, login, model, pages)
    {
    }
};

// For the first login after a registration. It differs in the method it calls and in showing
// mayExistKey after a missing answer, since the account may have been made by then.
struct RegistrationVerifyPassphraseController : VerifyPassphraseController {
    RegistrationVerifyPassphraseController(LoginController& login, LoginModel& model, const LoginPages& pages)
        : VerifyPassphraseController(&LoginController::LoginWithEmailAndRegistrationPassPhrase, login, model, pages)
    {
    }
};

} // namespace Corvane::Framework::Login
