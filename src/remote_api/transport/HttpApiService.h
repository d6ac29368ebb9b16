#pragma once

#include "platform/Routine.h"
#include "platform/http/HttpClient.h"
#include "remote_api/transport/IApiService.h"

namespace Corvane::Framework::API {

/// Runs each request as a routine that looks at its exchange once a frame. What is in flight when the service is
/// destroyed is aborted, and its promise stays pending.
class HttpApiService : public IApiService {
public:
    HttpApiService(int poolSize, Platform::HttpClient& client, Platform::FrameLoop& loop);

    JsonApi::RequestBuilder GetRequestBuilder() override;
    DocumentPromise RequestDocument(JsonApi::Request apiRequest) override;

protected:
    enum class Wanted { Document, Records };

    /// The failure of an exchange that brought no answer.
    virtual std::exception_ptr FailureOfExchange(const QString& reason, Wanted wanted) const;

private:
    /// Makes its objects in batches and hands each out once.
    template <class T>
    class Pool {
    public:
        explicit Pool(int size);
        T Take();

    private:
        std::size_t size;
        std::vector<T> unused;
    };

    RecordPromise<JsonApi::JsonApiObject> RequestRecord(JsonApi::Request, JsonApi::RecordClass) override;
    RecordsPromise<JsonApi::JsonApiObject> RequestRecords(JsonApi::Request, JsonApi::RecordClass) override;

    template <class T, class Map>
    Platform::Promise<T> Start(JsonApi::Request request, Wanted wanted, Map map);
    template <class T, class Map>
    Platform::Routine Perform(Platform::Promise<T> promise, JsonApi::Request request, Wanted wanted, Map map);
    Platform::HttpRequest CreateWebRequest(const JsonApi::Request& request);

    Platform::HttpClient& client;
    const Platform::FrameLoop& loop;
    Pool<Platform::HttpRequest> webRequestPool;
    Pool<JsonApi::RequestBuilder> requestBuilderPool;
    Platform::RoutineHost coroutines;
};

/// The same transport, but a request for records that gets no answer counts as being offline.
class WebRequestApiService : public HttpApiService {
public:
    using HttpApiService::HttpApiService;

private:
    std::exception_ptr FailureOfExchange(const QString& reason, Wanted wanted) const override;
};

} // namespace Corvane::Framework::API
