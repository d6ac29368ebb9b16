#pragma once

#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <optional>
#include <vector>

namespace Testing {

/// A request exactly as it came over the wire.
struct RawRequest {
    /// Empty when there is none. Names ignore case.
    QString Header(const QString& name) const;

    QString method;
    QString target; ///< Path and query, still encoded.
    QStringList headers; ///< "Name: value", in order.
    QByteArray body;
};

struct RawAnswer {
    int status = 200;
    QByteArray body;
    QStringList headers;
};

enum class Fault {
    Hang, ///< Until `Release`.
    Late, ///< Served at once, as if it were slow: the answer waits for `Release`.
    Drop, ///< Closes the connection. Clients try again by themselves, so give it no count.
    Redirect, ///< A 302 to another origin.
    Html502,
    Empty204,
    Error500,
    Slow, ///< Served, but only after `SlowAnswer`, longer than a client waits for most calls.
    Garbage, ///< A 200 whose body is no JSON:API document, or no JSON at all.
    CutOff, ///< Served, but the connection closes halfway through the answer's body.
};

/// A small HTTP server on 127.0.0.1 that records what it is asked and can be told to misbehave. It runs on the event
/// loop of the thread that made it, so its owner reads and changes it without locks, and must let events flow.
class LoopbackServer {
public:
    static constexpr int Always = -1;
    static constexpr std::chrono::seconds SlowAnswer{6};

    /// Port 0 takes a free one.
    explicit LoopbackServer(quint16 port = 0);
    virtual ~LoopbackServer() = default;

    /// "http://127.0.0.1:port/"
    QString Url() const;

    /// The next requests whose "METHOD /target" contains `pattern` meet the fault and, but for `Late` and `CutOff`,
    /// change nothing.
    /// The newest rule that fits counts.
    void Misbehave(const QString& pattern, Fault fault, int times = Always);
    /// The same, with an answer of the caller's making.
    void AnswerWith(const QString& pattern, RawAnswer answer, int times = Always);
    /// Of the requests that no rule takes, this share meets a fault drawn at random. Zero ends it.
    void MisbehaveAtRandom(double share, quint32 seed = 1);
    /// Ends all rules and serves the requests that hang.
    void Release();
    /// Hanging requests whose client still waits.
    int HangingCount() const;
    /// From now on connections are refused.
    void Close() { server.close(); }

    /// Those recorded so far whose "METHOD /target" contains the pattern.
    std::vector<RawRequest> Requests(const QString& pattern = {}) const;

private:
    struct Rule {
        QString pattern;
        std::variant<Fault, RawAnswer> action;
        int times;
    };

    virtual RawAnswer Serve(const RawRequest& request) = 0;

    void Accept();
    void Handle(QTcpSocket& socket, const RawRequest& request);
    void Apply(Fault fault, QTcpSocket& socket, const RawRequest& request);

    std::vector<RawRequest> requests;
    std::vector<Rule> rules;
    struct Held {
        QPointer<QTcpSocket> socket;
        RawRequest request;
        std::optional<RawAnswer> answer; ///< Of a request that was served already.
    };

    std::vector<Held> hanging;
    double randomShare = 0;
    QRandomGenerator random;
    int garbageServed = 0;
    QTcpServer server;
    quint16 port;
};

} // namespace Testing
