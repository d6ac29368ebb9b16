#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace Platform {

/// Whether the device has a network over which it is worth trying an address.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool CanReach(const QUrl& address) const = 0;
};

/// Says no only when the system is sure that it is offline, and never for an address on the device itself.
class SystemReachability : public IReachability {
public:
    bool CanReach(const QUrl& address) const override;
};

struct HttpRequest {
    QByteArray method;
    QUrl address;
    std::vector<std::pair<QByteArray, QByteArray>> headers; ///< Sent in this order.
    QByteArray body;
};

/// A request under way, to be asked once a frame whether it is done. Destroying it aborts the request.
class HttpExchange {
public:
    static constexpr qsizetype LargestAnswer = 16 * 1024 * 1024;

    HttpExchange(QNetworkAccessManager& network, HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    bool IsDone() const { return isDone; }
    /// Why there is no answer. A status is an answer, whichever it is.
    const std::optional<QString>& Failure() const { return failure; }
    int Status() const { return status; }
    const QByteArray& Body() const { return body; }

private:
    void Send();
    void Receive();
    void Finish();
    std::optional<QUrl> RedirectToFollow() const;
    void Fail(const QString& reason);
    void Release();

    QNetworkAccessManager& network;
    HttpRequest request;
    QNetworkReply* reply = nullptr;
    int redirects = 0;
    bool isDone = false;
    std::optional<QString> failure;
    int status = 0;
    QByteArray body;
};

/// HTTP and HTTPS without blocking, with certificates checked. It must outlive its exchanges.
class HttpClient {
public:
    explicit HttpClient(const IReachability& reachability);
    ~HttpClient();

    bool CanReach(const QUrl& address) const { return reachability.CanReach(address); }
    std::unique_ptr<HttpExchange> Send(HttpRequest request);

private:
    const IReachability& reachability;
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace Platform
