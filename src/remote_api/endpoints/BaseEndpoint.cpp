#include "remote_api/endpoints/BaseEndpoint.h"

#include "remote_api/jsonapi/DocumentBuilder.h"

namespace Corvane::Framework::API {

ApiConfig ApiConfig::From(const FrameworkConfiguration& configuration)
{
    const QString mediaType = "application/vnd.api+json";
    return {
        configuration.ApiUrl(), configuration.apiKey, mediaType, mediaType, SymanticVersion(configuration.apiVersion)};
}

namespace Endpoint {

BaseEndpoint::BaseEndpoint(const ApiConfig& config, IApiService& apiService, EndpointWatcher& connectionWatcher)
    : config(config)
    , apiService(apiService)
    , connectionWatcher(connectionWatcher)
{
}

JsonApi::RequestBuilder BaseEndpoint::NewRequest(HttpMethod method, ResourceName resource) const
{
    return apiService.GetRequestBuilder()
        .WithHttpMethod(method)
        .ToApiUrl(config.baseUrl)
        .OnResource(resource.path)
        .WithHeader("X-API-Version", config.apiversion.ToString())
        .WithHeader("X-API-Key", config.apiKey)
        .WithHeader("Content-Type", config.contentType)
        .WithHeader("Accept", config.acceptType);
}

JsonApi::RequestBuilder BaseEndpoint::NewRequest(
    HttpMethod method, ResourceName resource, const QString& bearer, const char* prefix) const
{
    return NewRequest(method, resource).WithHeader("Authorization", prefix + bearer);
}

JsonApi::Document BaseEndpoint::Body(JsonApi::RecordView record, bool includeRelations)
{
    return JsonApi::DocumentBuilder().SetPrimaryData(record, includeRelations).Build();
}

DocumentPromise BaseEndpoint::FetchDocument(const RequestBuilder& request) const
{
    return connectionWatcher.WatchFetching(apiService.RequestDocument(request.Build()));
}

DocumentPromise BaseEndpoint::SendDocument(const RequestBuilder& request) const
{
    return connectionWatcher.WatchSending(apiService.RequestDocument(request.Build()));
}

DocumentPromise BaseEndpoint::UploadDocument(const RequestBuilder& request) const
{
    return connectionWatcher.WatchUpload(apiService.RequestDocument(request.Build()));
}

GameEndpoint::GameEndpoint(const ApiConfig& config, IApiService& apiService, const GameProperties& gameProperties,
    EndpointWatcher& connectionWatcher)
    : BaseEndpoint(config, apiService, connectionWatcher)
    , gameId(gameProperties.GameId())
{
}

JsonApi::RequestBuilder GameEndpoint::GetOfGame(ResourceName resource, const QString& bearer) const
{
    return NewRequest(HttpMethod::GET, GameResource, bearer).One(gameId).OnResource(resource.path);
}

} // namespace Endpoint
} // namespace Corvane::Framework::API
