#pragma once

#include "platform/Promise.h"

namespace Corvane::Framework {

class IPlayer;
namespace API {
struct SunburstJwtData;
}

/// A token login names somebody who has never logged in on this device.
struct UserNotFoundException : Platform::Error {
    using Error::Error;
};

/// The user belongs to no group that may play this game.
struct UserRightsException : Platform::Error {
    using Error::Error;
};

struct AuthenticationException : Platform::Error {
    using Error::Error;
};

enum class AuthenticationError { Unspecified, InvalidServerResponse, NoInternetConnection, InvalidAuthentication };

using PlayerPromise = Platform::Promise<std::shared_ptr<IPlayer>>;

/// Turns credentials into a player who is logged in. It never routes: the router's conditions notice the login.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// When no answer comes from the backend, the password of the last password login on this device will do.
    virtual PlayerPromise Login(const QString& emailAddress, const QString& password) = 0;
    /// Settles at once and calls no backend.
    virtual PlayerPromise LoginWithToken(const QString& emailAddress, const QString& token) = 0;
    virtual PlayerPromise VerifyLoginPassPhrase(const QString& emailAddress, const QString& passphrase) = 0;
    /// Has a login code sent by e-mail.
    virtual Platform::Promise<> RequestPassPhrase(const QString& emailAddress) = 0;
    /// Has a registration code sent by e-mail. Nothing is stored until that code is verified.
    virtual Platform::Promise<> Register(const QString& emailAddress, const QString& name, bool gdprConsent) = 0;
    virtual PlayerPromise VerifyRegistrationPassPhrase(const QString& emailAddress, const QString& passphrase) = 0;
    /// For the data of a verified launch token. It resolves at once, or throws.
    virtual PlayerPromise WithJsonWebtoken(const API::SunburstJwtData& data) = 0;
};

} // namespace Corvane::Framework
