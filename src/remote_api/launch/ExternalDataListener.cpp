/*
 * Turns the signed token of a launch address or a later link into launch data. Both routes end in
 * `Accept`, which has `ReadVerified` check the token and then either reports a refusal or
 * announces the data. Until `LeaveLinksToDecision` is called, `Accept` also stores the data
 * through `Keep`; after that, a listener of `SunburstJwtDataReceived` has to call `Keep` itself.
 * The launch address is read in the constructor, while links arrive only after `Initialize`.
 */
#include "remote_api/launch/ExternalDataListener.h"

#include "framework/util/JsonSerializeExtensions.h"

#include <sodium.h>

using JsonSerializeExtensions::TryJsonDeserialize;

namespace Corvane::Framework {

void API::JwtMetaDTO::Describe(Platform::Record<JwtMetaDTO>& record)
{
    record.Field("referrer", &JwtMetaDTO::referrer).Field("language", &JwtMetaDTO::language);
}

void API::JwtSessionDTO::Describe(Platform::Record<JwtSessionDTO>& record)
{
    record.Field("id", &JwtSessionDTO::id);
}

void API::JwtIdentityDTO::Describe(Platform::Record<JwtIdentityDTO>& record)
{
    record.Field("id", &JwtIdentityDTO::id).Field("displayName", &JwtIdentityDTO::displayName);
}

void API::SunburstJwtData::Describe(Platform::Record<SunburstJwtData>& record)
{
    // The `token` field is left out on purpose of reading: no member of a payload can set it, and
    // `Accept` fills it in.
    record.Field("session", &SunburstJwtData::session)
        .Field("user", &SunburstJwtData::user)
        .Field("group", &SunburstJwtData::group)
        .Field("organisation", &SunburstJwtData::organisation)
        .Field("mission", &SunburstJwtData::mission);
}

namespace {

using LaunchToken = API::JwtDTO<API::SunburstJwtData>;

/// Empty when the part is not Base64url.
QByteArray DecodePart(const QByteArray& part)
{
    // Without the abort option Qt skips characters outside the alphabet, so a damaged part would
    // still decode to something.
    const auto result =
        QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return result ? result.decoded : QByteArray();
}

/// The login that a link asks for needs each of them by its id, so a link without one cannot be followed at all.
void ExpectWhoPlays(const API::SunburstJwtData& data)
{
    const std::pair<const std::optional<API::JwtIdentityDTO>*, const char*> identities[] = {
        {&data.user, "user"}, {&data.group, "group"}, {&data.organisation, "organisation"}};
    // The session and the mission are not in this list, so a token may lack them.
    for (const auto& [identity, what] : identities) {
        if (!*identity || !Platform::ParseGuid((*identity)->id))
            throw Platform::Error(QString("it does not name its %1 by a Guid").arg(what));
    }
}

bool IsSignedWith(const QByteArray& key, const QByteArray& message, const QByteArray& signature)
{
    const auto bytes = [](const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.data()); };
    unsigned char expected[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, bytes(message), message.size());
    crypto_auth_hmacsha256_final(&state, expected);
    // The length is compared first because `sodium_memcmp` reads the full 32 bytes from both
    // sides. It takes the same time wherever the bytes differ, which a plain comparison would not.
    // A signature that did not decode is empty and fails here.
    return signature.size() == sizeof expected && sodium_memcmp(expected, bytes(signature), sizeof expected) == 0;
}

/// Throws the reason for a refusal, which never quotes the token. Nothing is parsed before the signature holds.
LaunchToken ReadVerified(const QString& token, const QString& key, DateTime now)
{
    constexpr std::int64_t LeewaySeconds = 60;

    const QByteArrayList parts = token.toUtf8().split('.');
    // HMAC also works with an empty key, so without this check anyone could sign a token when none
    // is configured.
    if (key.isEmpty())
        throw Platform::Error("no launch token key is set");
    if (parts.size() != 3)
        throw Platform::Error("it is malformed");
    // The signature covers the first two parts as they were sent, still encoded and joined by
    // their dot. Decoding and encoding them again could change the bytes.
    if (!IsSignedWith(key.toUtf8(), parts[0] + '.' + parts[1], DecodePart(parts[2])))
        throw Platform::Error("its signature does not match");

    const auto header = TryJsonDeserialize<Platform::JsonValue>(DecodePart(parts[0]));
    const Platform::JsonValue* algorithm = header ? header->Find(u"alg") : nullptr;
    if (!algorithm || *algorithm != QString("HS256"))
        throw Platform::Error("it names another algorithm than HS256");

    // Only a JSON object goes on to be read as a token; a payload such as `null` or a list is
    // refused here.
    const QString text = DecodePart(parts[1]);
    const auto payload = text.trimmed().startsWith(u'{') ? TryJsonDeserialize<LaunchToken>(text) : std::nullopt;
    if (!payload)
        throw Platform::Error("its payload cannot be read");

    // With the clock at 1000, an `nbf` of 1060 passes and 1061 is refused; an `exp` of 940 passes
    // and 939 is refused. A token without `exp` does not expire. The leeway is applied to the
    // clock, so extreme numbers in a token cannot overflow the sum.
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    if (payload->nbf > seconds + LeewaySeconds)
        throw Platform::Error("it is not valid yet");
    if (payload->exp && *payload->exp < seconds - LeewaySeconds)
        throw Platform::Error("it has expired");
    ExpectWhoPlays(payload->data);
    return *payload;
}

} // namespace

ExternalDataListener::ExternalDataListener(const Utilities::IQueryStringHandler& queryStringHandler,
    DeepLinks& deepLinks, const DeploymentConfiguration& deployment, const Platform::IClock& clock)
    : queryStringHandler(queryStringHandler)
    , deepLinks(deepLinks)
    , deployment(deployment)
    , clock(clock)
{
    HandleQueryString();
    subscriptions += queryStringHandler.OnQueryStringReceived.Subscribe([this] { HandleQueryString(); });
}

void ExternalDataListener::Initialize()
{
    deepLinks.StartSession(lifetime.Guard([this](const auto& metadata) { HandleDeepLink(metadata); }));
}

std::optional<QString> ExternalDataListener::LastReferrer() const
{
    return lastRecievedMeta ? lastRecievedMeta->referrer : std::nullopt;
}

std::optional<QString> ExternalDataListener::LastLanguage() const
{
    return lastRecievedMeta ? lastRecievedMeta->language : std::nullopt;
}

void ExternalDataListener::HandleQueryString()
{
    // Asking first avoids the warning that `GetParameter` logs for a missing key, as a start
    // without a token is normal.
    if (queryStringHandler.HasParameter(QueryStringParameter))
        Accept(queryStringHandler.GetParameter(QueryStringParameter));
}

void ExternalDataListener::HandleDeepLink(const QHash<QString, QString>& metadata)
{
    if (metadata.contains(QueryStringParameter))
        Accept(metadata.value(QueryStringParameter));
}

void ExternalDataListener::Accept(const QString& token)
{
    LaunchToken launch;
    try {
        launch = ReadVerified(token, deployment.launchTokenKey, clock.UtcNow());
    } catch (const Platform::Error& refusal) {
        Platform::Log::Warning("A launch token was dropped: " + refusal.Message() + ".");
        // Once set, this stays set, even if a valid token follows.
        isRefusedUndecided = isRefusedUndecided || !isDecidedElsewhere;
        return LaunchTokenRefused.Raise();
    }
    launch.data.token = deployment.defaultLaunchToken;
    // Storing comes before the event, so its listeners already find the new data in
    // `LastReceivedData`. Once links are decided elsewhere, they still find the previous data
    // there.
    if (!isDecidedElsewhere)
        Keep(launch.meta, launch.data);
    SunburstJwtDataReceived.Raise(launch.meta, launch.data);
}

void ExternalDataListener::Keep(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data)
{
    // Both are replaced before the event, so that its listeners never see the meta of one token
    // with the data of another.
    lastRecievedMeta = meta;
    lastReceivedData = data;
    LaunchDataReceived.Raise();
}

} // namespace Corvane::Framework
