/*
 * Runs web requests without blocking. An exchange sends its request as it is constructed, gathers
 * the answer as the reply's signals arrive, and is done once it has a final status or a failure.
 * Redirects are followed by hand: Finish picks the next address, releases the old reply and goes
 * back through Send, so an exchange holds at most one reply at a time. The exchanges share the
 * client's network manager.
 */
#include "platform/http/HttpClient.h"

#include "platform/Log.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>

namespace Platform {
namespace {

constexpr int MostRedirects = 5;

bool HaveSameOrigin(const QUrl& a, const QUrl& b)
{
    // An address without a port matches one that names the default: under https, no port and 443
    // are the same origin.
    const int defaultPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

} // namespace

bool SystemReachability::CanReach(const QUrl& address) const
{
    if (address.host() == "localhost" || QHostAddress(address.host()).isLoopback())
        return true;
    static const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // Without a backend, or when the state is unknown, the answer is yes, so the request is tried.
    const QNetworkInformation* system = isKnown ? QNetworkInformation::instance() : nullptr;
    return !system || system->reachability() != QNetworkInformation::Reachability::Disconnected;
}

HttpExchange::HttpExchange(QNetworkAccessManager& network, HttpRequest request)
    : network(network)
    , request(std::move(request))
{
    Send();
}

HttpExchange::~HttpExchange()
{
    Release();
}

void HttpExchange::Send()
{
    if (request.address.scheme() != "http" && request.address.scheme() != "https")
        return Fail("The address is not a web address.");

    QNetworkRequest outgoing(request.address);
    // Qt would otherwise follow redirects itself, past the origin check in RedirectToFollow.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : request.headers) {
        if (value.contains('\r') || value.contains('\n'))
            return Fail(QString("The header %1 holds a line break.").arg(name));
        outgoing.setRawHeader(name, value);
    }

    body.clear();
    reply = request.body.isEmpty() ? network.sendCustomRequest(outgoing, request.method)
                                   : network.sendCustomRequest(outgoing, request.method, request.body);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { Guarded([this] { Receive(); }); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Guarded([this] { Finish(); }); });
}

void HttpExchange::Receive()
{
    // Counts the waiting bytes before taking them: with room for 10 more, 10 pass and 11 fail.
    if (body.size() + reply->bytesAvailable() > LargestAnswer)
        return Fail("The answer is too large.");
    body += reply->readAll();
}

void HttpExchange::Finish()
{
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer that breaks off has a status all the same, and only the part of its body that came.
    const bool brokeOff =
        reply->error() > QNetworkReply::NoError && reply->error() < QNetworkReply::ProxyConnectionRefusedError;
    // Errors from ProxyConnectionRefusedError upwards do not count as broken off, so a 404 is an
    // answer and not a failure.
    if (status == 0 || brokeOff)
        return Fail(reply->errorString());

    // Reads the reply's headers, so it must come before Release.
    const std::optional<QUrl> target = RedirectToFollow();
    Release();
    // Set before Send, which may fail at once and mark the exchange done itself.
    isDone = !target;
    if (target) {
        ++redirects;
        request.address = *target;
        Send();
    }
}

/// The headers carry secrets, so they go to no other origin. A write follows only the redirects that ask for the same
/// request again: the others would turn it into a read, whose success says nothing about the write.
std::optional<QUrl> HttpExchange::RedirectToFollow() const
{
    const bool repeatsRequest = status == 307 || status == 308;
    const bool movesRead = status >= 301 && status <= 303 && request.method == "GET";
    // A redirect that is not followed is itself the answer: a POST met with 302, or a sixth
    // redirect in a row, ends with that status.
    if (!(repeatsRequest || movesRead) || !reply->hasRawHeader("Location") || redirects == MostRedirects)
        return std::nullopt;
    const QUrl target = request.address.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    return HaveSameOrigin(request.address, target) ? std::optional(target) : std::nullopt;
}

void HttpExchange::Fail(const QString& reason)
{
    failure = reason;
    isDone = true;
    Release();
}

void HttpExchange::Release()
{
    QNetworkReply* released = std::exchange(reply, nullptr);
    if (!released)
        return;
    // The connections go first because abort() emits finished, which would run Finish again.
    // Deletion waits for the event loop, as this can run inside one of the reply's own signals.
    released->disconnect(released);
    released->abort();
    released->deleteLater();
}

HttpClient::HttpClient(const IReachability& reachability)
    : reachability(reachability)
{
}

HttpClient::~HttpClient() = default;

std::unique_ptr<HttpExchange> HttpClient::Send(HttpRequest request)
{
    // Made on first use: a game without a backend never loads the network stack.
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();
    return std::make_unique<HttpExchange>(*network, std::move(request));
}

} // namespace Platform
