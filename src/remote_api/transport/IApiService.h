#pragma once

#include "platform/Promise.h"
#include "remote_api/jsonapi/Document.h"
#include "remote_api/transport/Request.h"

namespace Corvane::Framework::API {

/// One record; null when the answer has no primary data.
template <class T>
using RecordPromise = Platform::Promise<std::shared_ptr<T>>;

/// A list of records; absent when the answer has no primary data.
template <class T>
using RecordsPromise = Platform::Promise<std::optional<JsonApi::Records<T>>>;

using DocumentPromise = Platform::Promise<JsonApi::Document>;

/// The transport. Every failure rejects the promise with an `ApiException`. The time-out of a request for a document
/// counts real time; that of a request for records counts game time, and so stands still in a pause.
class IApiService {
public:
    virtual ~IApiService() = default;

    virtual JsonApi::RequestBuilder GetRequestBuilder() = 0;
    virtual DocumentPromise RequestDocument(JsonApi::Request apiRequest) = 0;

    template <class T>
    RecordPromise<T> RequestResource(JsonApi::Request apiRequest)
    {
        return RequestRecord(std::move(apiRequest), JsonApi::RecordClass::Of<T>()).Then([](const auto& record) {
            return std::dynamic_pointer_cast<T>(record);
        });
    }

    template <class T>
    RecordsPromise<T> RequestResourceCollection(JsonApi::Request apiRequest)
    {
        return RequestRecords(std::move(apiRequest), JsonApi::RecordClass::Of<T>()).Then([](const auto& records) {
            return records ? std::optional(JsonApi::RecordsOf<T>(*records)) : std::nullopt;
        });
    }

private:
    virtual RecordPromise<JsonApi::JsonApiObject> RequestRecord(JsonApi::Request, JsonApi::RecordClass) = 0;
    virtual RecordsPromise<JsonApi::JsonApiObject> RequestRecords(JsonApi::Request, JsonApi::RecordClass) = 0;
};

} // namespace Corvane::Framework::API
