/*
 * Sends JSON:API requests over HTTP and settles a promise with what came back. Each public or
 * overridden request method only picks a clock and a map, then goes through Start, which refuses
 * an unreachable backend at once or hands the work to Perform. Perform sends, waits frame by
 * frame, and lets Judge turn the answer into a value or an exception. Text taken from an answer's
 * body passes through SecretMask before an exception carries it. The two pools supply blank web
 * requests and request builders.
 */
#include "remote_api/transport/HttpApiService.h"

#include "remote_api/ApiExceptions.h"
#include "remote_api/jsonapi/DocumentConverter.h"
#include "remote_api/transport/SecretMask.h"

using JsonApi::Document;
using JsonApi::JsonApiObject;
using JsonApi::RecordClass;
using JsonApi::Request;

namespace Corvane::Framework::API {
namespace {

namespace HttpRequestExtensions {

void AddHeader(Platform::HttpRequest& request, const std::pair<QString, QString>& header)
{
    request.headers.emplace_back(header.first.toUtf8(), header.second.toUtf8());
}

} // namespace HttpRequestExtensions

NoConnectivityException Offline()
{
    return NoConnectivityException("The internet is not reachable.");
}

/// Only a 2xx without errors is a success: after a redirect that was not followed, an upload has not been accepted.
void ThrowIfRefused(int status, const Document& document, const Request& request)
{
    // Integer division keeps the first digit: 204 / 100 is 2 and passes, while a 200 whose
    // document lists errors goes on to the throws below.
    if (status / 100 == 2 && !document.HasErrors())
        return;
    // Masked once here, so that each exception below carries only the masked errors.
    const std::optional<JsonApi::Errors> errors = SecretMask(request).Apply(document.errors);
    if (status / 100 == 4)
        throw HttpClientErrorException(static_cast<HttpClientErrorCode>(status), errors);
    if (status / 100 == 5)
        throw HttpServerErrorException(static_cast<HttpServerErrorCode>(status), errors);
    // Reached by statuses outside 4xx and 5xx, such as a 200 or a redirect with errors in its
    // document.
    if (errors)
        throw RequestErrorException(errors, "The server has returned errors on your request.");
    // No errors are left to quote here, so the status is all there is to tell: a 304 without a
    // body ends in this line.
    throw RequestErrorException(errors, QString("The server has answered with status %1.").arg(status));
}

/// What `map` makes of the answer's document. Throws the failure that the answer stands for.
template <class Map>
auto Judge(const Platform::HttpExchange& exchange, const Request& request, const Map& map)
{
    const QString body = QString::fromUtf8(exchange.Body());
    // What a redirect says in its body is meant for people.
    const bool hasDocument = !body.isEmpty() && (exchange.Status() / 100 != 3 || body.startsWith(u'{'));
    // The body is parsed before the status is looked at, so a 500 whose body is not JSON is
    // reported as a format failure. An empty body gives an empty document, and the status alone
    // then decides.
    try {
        const Document document =
            hasDocument ? JsonApi::DocumentConverter::Read(Platform::ParseJson(body)) : Document();
        ThrowIfRefused(exchange.Status(), document, request);
        // Only a 2xx without errors gets this far, so a map need not check for failure itself.
        return map(document);
    } catch (const ApiException&) {
        // A verdict that is already an ApiException goes on unchanged; the next handler wraps
        // other platform errors, including those that `map` throws.
        throw;
    } catch (const Platform::Error&) {
        // The mask sees the whole body before the excerpt is taken, because a secret cut in two
        // would no longer match. The parse error travels along as the cause.
        throw ApiFormatException("Could not parse server response to JsonApi Document format. \n"
                + Platform::Log::Excerpt(SecretMask(request).Apply(body)),
            std::current_exception());
    }
}

} // namespace

template <class T>
HttpApiService::Pool<T>::Pool(int size)
    : size(size)
{
    // Tests the int parameter, which hides the member of the same name. In the unsigned member a
    // -1 has already become a huge number, so the sign can only be checked here.
    if (size <= 0)
        throw Platform::Error("pool size must be bigger than 0");
    unused.resize(size);
}

template <class T>
T HttpApiService::Pool<T>::Take()
{
    // Nothing is ever given back, so an empty pool makes a new batch: with a size of 2, the third
    // call creates two more.
    if (unused.empty())
        unused.resize(size);
    T taken = std::move(unused.back());
    unused.pop_back();
    return taken;
}

// The client and the loop are held by reference and must outlive the service. `coroutines` is the
// last member and so is destroyed first, while the members that its routines use still exist.
HttpApiService::HttpApiService(int poolSize, Platform::HttpClient& client, Platform::FrameLoop& loop)
    : client(client)
    , loop(loop)
    , webRequestPool(poolSize)
    , requestBuilderPool(poolSize)
    , coroutines(loop)
{
}

JsonApi::RequestBuilder HttpApiService::GetRequestBuilder()
{
    return requestBuilderPool.Take();
}

DocumentPromise HttpApiService::RequestDocument(Request apiRequest)
{
    return Start<Document>(std::move(apiRequest), Wanted::Document, [](const Document& answer) { return answer; });
}

RecordPromise<JsonApiObject> HttpApiService::RequestRecord(Request request, RecordClass recordClass)
{
    // The map takes its own copy of recordClass, because it may run frames after this method has
    // returned.
    return Start<std::shared_ptr<JsonApiObject>>(std::move(request), Wanted::Records,
        [recordClass](const Document& answer) { return answer.GetMainResource(recordClass); });
}

RecordsPromise<JsonApiObject> HttpApiService::RequestRecords(Request request, RecordClass recordClass)
{
    return Start<std::optional<JsonApi::Records<JsonApiObject>>>(std::move(request), Wanted::Records,
        [recordClass](const Document& answer) { return answer.GetMainResources(recordClass); });
}

// Being offline is reported through the promise too, never by an exception from this call, and
// nothing is sent then. The request and the map are moved into the routine, which outlives this
// call.
template <class T, class Map>
Platform::Promise<T> HttpApiService::Start(Request request, Wanted wanted, Map map)
{
    // An empty address has had its "/" appended like any other.
    const bool hasBackend = !request.domain.isEmpty() && request.domain != "/";
    if (!hasBackend || !client.CanReach(QUrl(request.domain)))
        return Platform::Promise<T>::Rejected(Offline());
    const Platform::Promise<T> promise;
    coroutines.Start(Perform(promise, std::move(request), wanted, std::move(map)));
    return promise;
}

// Takes its parameters by value: they must live in the routine itself, since references to the
// caller's variables would dangle after the first co_await.
template <class T, class Map>
Platform::Routine HttpApiService::Perform(Platform::Promise<T> promise, Request request, Wanted wanted, Map map)
{
    std::unique_ptr<Platform::HttpExchange> exchange = client.Send(CreateWebRequest(request));
    // The frame in which the call is sent counts, like each frame after it.
    Platform::FrameTime frame = loop.Time();
    float timer = 0;
    // With a time-out of 1 second and frames of 0.4, the timer reads 0.4, 0.8 and 1.2, and the
    // wait ends at the third look. The default time-out is infinite, so such a request waits until
    // its exchange is done.
    while (!exchange->IsDone()) {
        timer += wanted == Wanted::Document ? frame.unscaledDeltaTime : frame.deltaTime;
        if (timer > request.timeOut)
            break;
        frame = co_await Platform::NextFrame();
    }

    // For a list of records T is itself an optional. An answer without primary data then fills
    // this outer one with an empty inner one, and still counts as success.
    std::optional<T> result;
    std::exception_ptr failure;
    try {
        // The loop ends both when the exchange is done and when time runs out, so this tells the
        // two apart.
        if (!exchange->IsDone())
            throw TimeOutException("The request has timed out.");
        // Covers an exchange that brought no answer. An answer with an error status has no failure
        // here and is left to Judge.
        if (exchange->Failure())
            failure = FailureOfExchange(*exchange->Failure(), wanted);
        else
            result.emplace(Judge(*exchange, request, map));
    } catch (const ApiException&) {
        failure = std::current_exception();
    }

    exchange.reset(); // Before the handlers run: they may destroy the client.
    // Exactly one of the two is called, and only after the exchange is gone.
    if (failure)
        promise.Reject(failure);
    else
        promise.Resolve(std::move(*result));
}

// Starts from a blank object of the pool, so no header or body of an earlier call can slip in.
Platform::HttpRequest HttpApiService::CreateWebRequest(const Request& request)
{
    Platform::HttpRequest webRequest = webRequestPool.Take();
    webRequest.method = NameOf(request.httpMethod);
    webRequest.address = QUrl(request.FullUrl());
    for (const auto& header : request.headers)
        HttpRequestExtensions::AddHeader(webRequest, header);
    webRequest.body = request.payload.toUtf8();
    return webRequest;
}

std::exception_ptr HttpApiService::FailureOfExchange(const QString& reason, Wanted) const
{
    return std::make_exception_ptr(ServerErrorException(reason));
}

// Gives records the same exception as Start gives for an unreachable backend, and drops the
// reason. A time-out does not pass through here and stays a TimeOutException for both kinds.
std::exception_ptr WebRequestApiService::FailureOfExchange(const QString& reason, Wanted wanted) const
{
    if (wanted == Wanted::Records)
        return std::make_exception_ptr(Offline());
    return HttpApiService::FailureOfExchange(reason, wanted);
}

} // namespace Corvane::Framework::API
