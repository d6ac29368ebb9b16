#pragma once

#include "platform/Guid.h"
#include "remote_api/transport/Query.h"

#include <limits>

namespace JsonApi {

class Document;

enum class HttpMethod { GET, POST, PUT, PATCH, OPTIONS, DELETE };

const char* NameOf(HttpMethod method);

using Headers = Platform::OrderedMap<QString, QString>;

/// One call to the backend.
struct Request {
    QString FullUrl() const;

    Headers headers;
    Query::Sort sort;
    Query::Paging paging;
    Query::Filter filter;
    QString domain; ///< Ends in "/".
    QString resourcePath; ///< Each segment followed by "/".
    QString payload; ///< Empty for no body.
    HttpMethod httpMethod = HttpMethod::GET;
    float timeOut = std::numeric_limits<float>::infinity(); ///< In seconds.
};

class RequestBuilder {
public:
    RequestBuilder& WithHttpMethod(HttpMethod httpMethod);
    RequestBuilder& ToApiUrl(const QString& url);
    /// Appends a constant path as it is.
    RequestBuilder& OnResource(const QString& resourceName);
    /// Appends one percent-encoded segment.
    RequestBuilder& One(const QString& id);
    RequestBuilder& One(const Guid& id);
    RequestBuilder& WithFilter(const std::vector<Query::FilterField>& fields);
    RequestBuilder& WithFilter(const QString& fieldName, const QString& value);
    RequestBuilder& WithFilter(const QString& fieldName, const Guid& id);
    RequestBuilder& WithSorting(const std::vector<Query::SortField>& fields);
    RequestBuilder& WithPaging(int pageSize, int pageNumber);
    /// Refuses a name that is already there.
    RequestBuilder& WithHeader(const QString& header, const QString& body);
    RequestBuilder& WithPayload(const Document& document);
    RequestBuilder& TimeOut(float timeInSeconds);

    Request Build() const { return request; }

private:
    Request request;
};

} // namespace JsonApi
