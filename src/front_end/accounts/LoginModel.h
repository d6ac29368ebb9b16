#pragma once

#include "framework/bootstrap/Settings.h"
#include "platform/Event.h"

namespace Corvane::Framework::Login {

/// Stores a value that differs, and then announces it.
template <class Field, class Value, class Event>
void Change(Field& field, const Value& value, Event& changed)
{
    if (field == value)
        return;
    field = value;
    changed.Raise(value);
}

/// What the sign-up page asks besides the address.
class RegistrationModel {
public:
    const QString& Name() const { return name; }
    void SetName(const QString& value) { Change(name, value, NameChanged); }

    bool GdprConsent() const { return gdprConsent; }
    void SetGdprConsent(bool value) { Change(gdprConsent, value, GdprConsentChanged); }

    /// The address of the last code whose check got no answer in time. The backend may have spent the code on making
    /// the account all the same.
    const QString& UnansweredAddress() const { return unansweredAddress; }
    void SetUnansweredAddress(const QString& address) { unansweredAddress = address; }

    Platform::Event<const QString&> NameChanged;
    Platform::Event<bool> GdprConsentChanged;

private:
    QString name;
    bool gdprConsent = false;
    QString unansweredAddress;
};

/// What the player has typed into the login form.
class LoginModel {
public:
    explicit LoginModel(const MenuConfiguration& configuration)
        : loginTypes(configuration.loginTypes)
        , loginWithEmail(configuration.loginWithEmail)
    {
    }

    QString Email() const { return email.value_or(QString()); }
    /// Without the blanks around it, which a paste often brings.
    void SetEmail(const QString& value) { Change(email, value.trimmed(), EmailChanged); }
    bool IsEmailValid() const { return email && (!loginWithEmail || (email->contains(u'@') && email->contains(u'.'))); }

    QString Password() const { return password.value_or(QString()); }
    void SetPassword(const QString& value) { Change(password, value, PasswordChanged); }

    /// The code that came by e-mail.
    QString PassPhrase() const { return passPhrase.value_or(QString()); }
    void SetPassPhrase(const QString& value) { Change(passPhrase, value, EmailCodeChanged); }

    bool PasswordVisible() const { return passwordVisible; }
    void SetPasswordVisible(bool value) { Change(passwordVisible, value, ShowPasswordChanged); }

    Framework::LoginTypes LoginTypes() const { return loginTypes; }
    RegistrationModel& Registration() { return registration; }
    const RegistrationModel& Registration() const { return registration; }

    void Reset()
    {
        SetEmail({});
        SetPassword({});
        SetPassPhrase({});
        SetPasswordVisible(false);
        registration.SetGdprConsent(false);
        registration.SetName({});
    }

    Platform::Event<const QString&> EmailChanged;
    Platform::Event<const QString&> PasswordChanged;
    Platform::Event<const QString&> EmailCodeChanged;
    Platform::Event<bool> ShowPasswordChanged;

private:
    Framework::LoginTypes loginTypes;
    bool loginWithEmail;
    std::optional<QString> email;
    std::optional<QString> password;
    std::optional<QString> passPhrase;
    bool passwordVisible = false;
    RegistrationModel registration;
};

} // namespace Corvane::Framework::Login
