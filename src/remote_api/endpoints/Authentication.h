#pragma once

#include "remote_api/endpoints/AccountRecords.h"
#include "remote_api/endpoints/BaseEndpoint.h"

namespace Corvane::Framework::API::Endpoint {

struct RequestPassPhraseDTO : JsonApi::JsonApiObject {
    Guid gameId;
    QString emailAddress;

    static void Describe(Platform::Record<RequestPassPhraseDTO>& record);
};

struct VerifyPassPhraseDTO : JsonApi::JsonApiObject {
    QString emailAddress;
    QString passphrase; ///< The code that the user received by e-mail.

    static void Describe(Platform::Record<VerifyPassPhraseDTO>& record);
};

struct RegisterDTO : JsonApi::JsonApiObject {
    Guid gameId;
    QString emailAddress;
    QString displayName;
    bool gdprConsent = false;

    static void Describe(Platform::Record<RegisterDTO>& record);
};

/// Logging in, by password or by a code sent by e-mail, and registering.
class Authentication : public GameEndpoint {
public:
    static constexpr float AuthenticationTimeOut = 5;

    using GameEndpoint::GameEndpoint;

    RecordPromise<LoginDTO> WithEmailAndPassword(const QString& emailAddress, const QString& password) const;
    DocumentPromise RequestPassPhrase(const QString& emailAddress) const;
    RecordPromise<LoginDTO> VerifyLoginPassPhrase(const QString& emailAddress, const QString& passPhrase) const;
    DocumentPromise RegisterNewUser(const QString& emailAddress, const QString& name, bool gdprConsent) const;
    RecordPromise<LoginDTO> VerifyRegistrationPassPhrase(const QString& emailAddress, const QString& passPhrase) const;

private:
    RecordPromise<LoginDTO> Verify(ResourceName resource, const QString& emailAddress, const QString& passPhrase) const;
    RequestBuilder Post(ResourceName resource, const JsonApi::Document& body) const;
};

} // namespace Corvane::Framework::API::Endpoint
