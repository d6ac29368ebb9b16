#include "remote_api/endpoints/Authentication.h"

#include "remote_api/jsonapi/DocumentBuilder.h"
#include "remote_api/jsonapi/WireFields.h"

using JsonApi::WireFields;
using Platform::Record;

namespace Corvane::Framework::API::Endpoint {

void RequestPassPhraseDTO::Describe(Record<RequestPassPhraseDTO>& record)
{
    WireFields(record)
        .Field("gameId", &RequestPassPhraseDTO::gameId)
        .Field("emailAddress", &RequestPassPhraseDTO::emailAddress)
        .Inherit<JsonApiObject>();
}

void VerifyPassPhraseDTO::Describe(Record<VerifyPassPhraseDTO>& record)
{
    WireFields(record)
        .Field("emailAddress", &VerifyPassPhraseDTO::emailAddress)
        .Field("passphrase", &VerifyPassPhraseDTO::passphrase)
        .Inherit<JsonApiObject>();
}

void RegisterDTO::Describe(Record<RegisterDTO>& record)
{
    WireFields(record)
        .Field("gameId", &RegisterDTO::gameId)
        .Field("emailAddress", &RegisterDTO::emailAddress)
        .Field("displayName", &RegisterDTO::displayName)
        .Field("gdprConsent", &RegisterDTO::gdprConsent)
        .Inherit<JsonApiObject>();
}

RecordPromise<LoginDTO> Authentication::WithEmailAndPassword(const QString& emailAddress, const QString& password) const
{
    JsonApi::DocumentBuilder body;
    body.AddMeta("emailAddress", emailAddress).AddMeta("password", password);
    return Fetch<LoginDTO>(Post(Token, body.Build()));
}

DocumentPromise Authentication::RequestPassPhrase(const QString& emailAddress) const
{
    RequestPassPhraseDTO record;
    record.type = GameEmailLogin.type;
    record.gameId = gameId;
    record.emailAddress = emailAddress;
    return FetchDocument(Post(GameEmailLogin, Body(record, true)));
}

RecordPromise<LoginDTO> Authentication::VerifyLoginPassPhrase(
    const QString& emailAddress, const QString& passPhrase) const
{
    return Verify(GameEmailLoginVerification, emailAddress, passPhrase);
}

DocumentPromise Authentication::RegisterNewUser(
    const QString& emailAddress, const QString& name, bool gdprConsent) const
{
    RegisterDTO record;
    record.type = GameEmailRegistration.type;
    record.gameId = gameId;
    record.emailAddress = emailAddress;
    record.displayName = name;
    record.gdprConsent = gdprConsent;
    return SendDocument(Post(GameEmailRegistration, Body(record, true)));
}

RecordPromise<LoginDTO> Authentication::VerifyRegistrationPassPhrase(
    const QString& emailAddress, const QString& passPhrase) const
{
    return Verify(GameEmailRegistrationVerification, emailAddress, passPhrase);
}

RecordPromise<LoginDTO> Authentication::Verify(
    ResourceName resource, const QString& emailAddress, const QString& passPhrase) const
{
    VerifyPassPhraseDTO record;
    record.type = resource.type;
    record.emailAddress = emailAddress;
    record.passphrase = passPhrase;
    return Fetch<LoginDTO>(Post(resource, Body(record, true)));
}

JsonApi::RequestBuilder Authentication::Post(ResourceName resource, const JsonApi::Document& body) const
{
    return NewRequest(HttpMethod::POST, resource).WithPayload(body).TimeOut(AuthenticationTimeOut);
}

} // namespace Corvane::Framework::API::Endpoint
