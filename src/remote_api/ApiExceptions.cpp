/*
 * Builds the exceptions for refused requests and answers questions about them. Each constructor
 * composes the complete message up front from class name, message and backend errors, and keeps
 * the errors for later. Handlers that hold a plain std::exception can then use the two functions
 * at the end to get at the backend's reason without casting themselves.
 */
#include "remote_api/ApiExceptions.h"

namespace {

QString NameOfStatus(int status)
{
    // Built once, on the first call. The keys match the values of both status enums, with -1 for
    // their None; an enumerator added there without an entry here shows as its number.
    static const std::map<int, const char*> names{{-1, "None"}, {400, "BadRequest"}, {401, "Unauthorized"},
        {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"},
        {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeOut"}, {409, "Conflict"},
        {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "PayloadTooLarge"},
        {414, "URITooLong"}, {415, "UnsupportedMediaType"}, {416, "RangeNotSatifiable"}, {417, "ExpectationFailed"},
        {418, "ImATeapot"}, {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"},
        {424, "FailedDependency"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"}, {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"}, {500, "InternalServerError"},
        {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeOut"},
        {505, "HTTPVersionNotSupported"}, {506, "VariantsAlsoNegotiates"}, {507, "InsufficientStorage"},
        {508, "LoopDetected"}, {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"}};
    const auto name = names.find(status);
    // For example, 404 gives "NotFound", while 420 has no entry and gives "420".
    return name == names.end() ? QString::number(status) : name->second;
}

QString Compose(const QString& className, const QString& message, const std::optional<JsonApi::Errors>& errors)
{
    QString text = className + '\n' + message + '\n';
    // Absent errors count as an empty list. A 404 without errors gives the class name and
    // "NotFound" on two lines, and each error adds a line.
    for (const JsonApi::Error& error : errors.value_or(JsonApi::Errors()))
        text += error.ToString() + '\n';
    return text;
}

} // namespace

// Supplies its own class name. Derived classes pass theirs through the protected constructor, as a
// base constructor cannot find out the derived type.
RequestErrorException::RequestErrorException(
    std::optional<JsonApi::Errors> errors, const QString& message, std::exception_ptr inner)
    : RequestErrorException("RequestErrorException", std::move(errors), message, std::move(inner))
{
}

// The base is initialised first, so Compose reads `errors` before they are moved into the member.
RequestErrorException::RequestErrorException(
    const QString& className, std::optional<JsonApi::Errors> errors, const QString& message, std::exception_ptr inner)
    : ApiException(Compose(className, message, errors), std::move(inner))
    , errors(std::move(errors))
{
}

// The status name serves as the message. The cast also works for a status without an enumerator,
// such as 499, which then appears as a number.
HttpClientErrorException::HttpClientErrorException(
    HttpClientErrorCode errorCode, std::optional<JsonApi::Errors> errors, std::exception_ptr inner)
    : RequestErrorException(
        "HttpClientErrorException", std::move(errors), NameOfStatus(static_cast<int>(errorCode)), std::move(inner))
    , errorCode(errorCode)
{
}

HttpServerErrorException::HttpServerErrorException(
    HttpServerErrorCode errorCode, std::optional<JsonApi::Errors> errors, std::exception_ptr inner)
    : RequestErrorException(
        "HttpServerErrorException", std::move(errors), NameOfStatus(static_cast<int>(errorCode)), std::move(inner))
    , errorCode(errorCode)
{
}

// Gives null for other exceptions and for absent or empty errors. The result points into
// `failure`, so it must not be used once the exception is gone.
const JsonApi::Error* FirstError(const std::exception& failure)
{
    const auto* refusal = dynamic_cast<const RequestErrorException*>(&failure);
    return refusal && refusal->Errors() && !refusal->Errors()->empty() ? &refusal->Errors()->front() : nullptr;
}

bool IsRefusedWith(const std::exception& failure, const QStringList& codes)
{
    // Only the first error counts: with errors X and Y, asking for Y alone gives false. So does a
    // server error such as 503, even with a matching code, and an error without a code.
    const JsonApi::Error* error = FirstError(failure);
    return dynamic_cast<const HttpClientErrorException*>(&failure) && error && error->code
        && codes.contains(*error->code);
}
