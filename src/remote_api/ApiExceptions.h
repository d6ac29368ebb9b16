#pragma once

#include "remote_api/jsonapi/Document.h"

/// The base of everything with which a call to the backend is rejected.
class ApiException : public Platform::Error {
public:
    explicit ApiException(const QString& message = "The request has failed.", std::exception_ptr inner = {})
        : Error(message)
        , inner(std::move(inner))
    {
    }

    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

/// The device is offline, or no backend is configured. Nothing was sent.
struct NoConnectivityException : ApiException {
    using ApiException::ApiException;
};

struct TimeOutException : ApiException {
    using ApiException::ApiException;
};

/// The exchange broke down before an answer came.
struct ServerErrorException : ApiException {
    using ApiException::ApiException;
};

/// The answer is no JSON:API document, or not of the shape that was asked for.
struct ApiFormatException : ApiException {
    using ApiException::ApiException;
};

struct HttpErrorException : ApiException {
    using ApiException::ApiException;
};

/// The backend answered, and refused. Its message lists the class, the given message and every error.
class RequestErrorException : public ApiException {
public:
    explicit RequestErrorException(
        std::optional<JsonApi::Errors> errors, const QString& message = {}, std::exception_ptr inner = {});

    /// Absent when the answer had no "errors" member.
    const std::optional<JsonApi::Errors>& Errors() const { return errors; }

protected:
    RequestErrorException(const QString& className, std::optional<JsonApi::Errors> errors, const QString& message,
        std::exception_ptr inner);

private:
    std::optional<JsonApi::Errors> errors;
};

enum class HttpClientErrorCode {
    None = -1,
    BadRequest = 400,
    Unauthorized,
    PaymentRequired,
    Forbidden,
    NotFound,
    MethodNotAllowed,
    NotAcceptable,
    ProxyAuthenticationRequired,
    RequestTimeOut,
    Conflict,
    Gone,
    LengthRequired,
    PreconditionFailed,
    PayloadTooLarge,
    URITooLong,
    UnsupportedMediaType,
    RangeNotSatifiable,
    ExpectationFailed,
    ImATeapot,
    MisdirectedRequest = 421,
    UnprocessableEntity,
    Locked,
    FailedDependency,
    UpgradeRequired = 426,
    PreconditionRequired = 428,
    TooManyRequests,
    RequestHeaderFieldsTooLarge = 431,
    UnavailableForLegalReasons = 451,
};

enum class HttpServerErrorCode {
    None = -1,
    InternalServerError = 500,
    NotImplemented,
    BadGateway,
    ServiceUnavailable,
    GatewayTimeOut,
    HTTPVersionNotSupported,
    VariantsAlsoNegotiates,
    InsufficientStorage,
    LoopDetected,
    NotExtended = 510,
    NetworkAuthenticationRequired,
};

/// A status from 400 to 499, which `ErrorCode` holds even when it has no name.
class HttpClientErrorException : public RequestErrorException {
public:
    explicit HttpClientErrorException(HttpClientErrorCode errorCode = HttpClientErrorCode::None,
        std::optional<JsonApi::Errors> errors = JsonApi::Errors(), std::exception_ptr inner = {});

    HttpClientErrorCode ErrorCode() const { return errorCode; }

private:
    HttpClientErrorCode errorCode;
};

/// A status from 500 to 599.
class HttpServerErrorException : public RequestErrorException {
public:
    explicit HttpServerErrorException(HttpServerErrorCode errorCode = HttpServerErrorCode::None,
        std::optional<JsonApi::Errors> errors = JsonApi::Errors(), std::exception_ptr inner = {});

    HttpServerErrorCode ErrorCode() const { return errorCode; }

private:
    HttpServerErrorCode errorCode;
};

/// The first error that the backend gave for refusing, if it gave any.
const JsonApi::Error* FirstError(const std::exception& failure);

/// Whether the backend blames the request, for one of these reasons.
bool IsRefusedWith(const std::exception& failure, const QStringList& codes);
