/*
 * Accepts connections, cuts one request out of each and answers it, either through the subclass's
 * Serve or with a fault. Accept waits until a request is complete and passes it to Handle, which
 * records it, looks for a rule that fits and otherwise may draw a random fault. Apply carries a
 * fault out; requests that must wait go to `hanging`, from where Release answers them. Each reply
 * closes its connection, so no state is kept between requests on a socket.
 */
#include "support/test_backend/LoopbackServer.h"

#include <QTimer>

#include <optional>

namespace Testing {
namespace {

// An empty pattern is contained in every request, so it matches all of them.
bool Matches(const RawRequest& request, const QString& pattern)
{
    return QString(request.method + ' ' + request.target).contains(pattern);
}

/// Takes a request off the socket once all of it is there.
std::optional<RawRequest> TakeRequest(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket. If the request is not complete yet, the next
    // readyRead sees them again together with the new ones.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QStringList lines = QString::fromUtf8(received.first(headEnd)).split("\r\n");
    const QStringList start = lines.takeFirst().split(u' ');
    const RawRequest request{start.value(0), start.value(1), lines, received.sliced(headEnd + 4)};
    // Without a Content-Length the header is empty and reads as 0, so the request counts as
    // complete once its head has ended.
    if (request.body.size() < request.Header("Content-Length").toLongLong())
        return std::nullopt;
    // Whatever was received goes, even bytes beyond the announced length: a connection carries a
    // single request.
    socket.skip(received.size());
    return request;
}

/// Sends no more than `sent` bytes of the body, and then closes all the same.
void Reply(QTcpSocket& socket, const RawAnswer& answer, qsizetype sent = -1)
{
    // The length is that of the whole body even if less of it is sent. This is how a client can
    // tell that an answer was cut off.
    QStringList head{QString("HTTP/1.1 %1 Answer").arg(answer.status), "Connection: close",
        QString("Content-Length: %1").arg(answer.body.size())};
    head += answer.headers;
    socket.write(head.join("\r\n").toUtf8() + "\r\n\r\n" + answer.body.first(sent < 0 ? answer.body.size() : sent));
    // Unlike abort(), this still sends what was written before it closes the connection.
    socket.disconnectFromHost();
}

} // namespace

QString RawRequest::Header(const QString& name) const
{
    // The first header of that name wins if it occurs more than once.
    for (const QString& line : headers) {
        if (line.startsWith(name + ':', Qt::CaseInsensitive))
            return line.sliced(name.size() + 1).trimmed();
    }
    return {};
}

LoopbackServer::LoopbackServer(quint16 wantedPort)
{
    if (!server.listen(QHostAddress::LocalHost, wantedPort))
        throw std::runtime_error(server.errorString().toStdString());
    // Asked back from the server, because a wanted port of 0 lets the system choose one.
    port = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, [this] { Accept(); });
}

QString LoopbackServer::Url() const
{
    return QString("http://127.0.0.1:%1/").arg(port);
}

void LoopbackServer::Misbehave(const QString& pattern, Fault fault, int times)
{
    // At the front, because Handle takes the first rule that fits, and the newest has to win.
    rules.insert(rules.begin(), {pattern, fault, times});
}

void LoopbackServer::AnswerWith(const QString& pattern, RawAnswer answer, int times)
{
    rules.insert(rules.begin(), {pattern, std::move(answer), times});
}

void LoopbackServer::MisbehaveAtRandom(double share, quint32 seed)
{
    // The same seed and the same order of requests give the same faults again.
    randomShare = share;
    random.seed(seed);
}

void LoopbackServer::Release()
{
    // Random faults are not rules and go on after this.
    rules.clear();
    // The list is emptied before the replies, so it holds nothing that was answered already. A
    // request that met Hang is served only now, while one that met Late gets the answer made when
    // it came in.
    for (const auto& [socket, request, answer] : std::exchange(hanging, {})) {
        if (socket)
            Reply(*socket, answer ? *answer : Serve(request));
    }
}

int LoopbackServer::HangingCount() const
{
    // A socket is deleted through the event loop some time after it disconnects, so a pointer that
    // is still set does not prove that the client waits.
    return std::ranges::count_if(hanging,
        [](const Held& held) { return held.socket && held.socket->state() == QAbstractSocket::ConnectedState; });
}

std::vector<RawRequest> LoopbackServer::Requests(const QString& pattern) const
{
    std::vector<RawRequest> matching = requests;
    std::erase_if(matching, [&](const RawRequest& request) { return !Matches(request, pattern); });
    return matching;
}

void LoopbackServer::Accept()
{
    // One signal may stand for several connections, so take all that are pending.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        // The socket frees itself, which is why `hanging` holds guarded pointers to it.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            if (const std::optional<RawRequest> request = TakeRequest(*socket))
                Handle(*socket, *request);
        });
    }
}

void LoopbackServer::Handle(QTcpSocket& socket, const RawRequest& request)
{
    // Recorded before any rule is looked at, so that Requests also shows those that met a fault.
    requests.push_back(request);
    // A used-up rule stays in the list with 0 times and is passed over, so an older rule that fits
    // takes effect again.
    const auto rule = std::ranges::find_if(
        rules, [&](const Rule& rule) { return rule.times != 0 && Matches(request, rule.pattern); });
    if (rule == rules.end()) {
        // Nothing is drawn while the share is 0. The bound is exclusive, so the draw runs from
        // Hang to Garbage; CutOff comes after Garbage in the enum and is never drawn.
        if (randomShare > 0 && random.generateDouble() < randomShare)
            return Apply(static_cast<Fault>(random.bounded(static_cast<int>(Fault::Garbage) + 1)), socket, request);
        return Reply(socket, Serve(request));
    }

    // A rule given 2 times goes to 1 and then 0. Always is negative and must not be counted down.
    if (rule->times != Always)
        --rule->times;
    if (const auto* answer = std::get_if<RawAnswer>(&rule->action))
        Reply(socket, *answer);
    else
        Apply(std::get<Fault>(rule->action), socket, request);
}

void LoopbackServer::Apply(Fault fault, QTcpSocket& socket, const RawRequest& request)
{
    switch (fault) {
    case Fault::Hang:
        return hanging.push_back({&socket, request, std::nullopt});
    case Fault::Late:
        return hanging.push_back({&socket, request, Serve(request)});
    case Fault::Drop:
        return socket.abort();
    case Fault::Redirect:
        return Reply(socket, {302, "<html>Moved</html>", {QString("Location: http://localhost:%1/moved/").arg(port)}});
    case Fault::Html502:
        return Reply(socket, {502, "<html>Bad Gateway</html>", {"Content-Type: text/html"}});
    case Fault::Empty204:
        return Reply(socket, {204});
    case Fault::Error500:
        return Reply(socket, {500, R"({"errors":[{"status":"500","code":"internal-error"}]})"});
    case Fault::Slow:
        // The socket is the timer's context, so nothing runs if it is deleted before the time is
        // up. The request is captured by value because the caller's copy is gone by then. Serve
        // runs after the wait, and so do its changes.
        QTimer::singleShot(SlowAnswer, &socket, [this, &socket, request] { Reply(socket, Serve(request)); });
        return;
    case Fault::Garbage: {
        static const QByteArray Bodies[] = {R"({"data":{"type":"user","id":)", "\x89PNG\r\n\x1a\n\0\0\0",
            R"({"data":[{"id":7,"attributes":[]}],"meta":"none"})", R"([1,2,3])", R"({"data":null,"included":{}})",
            QByteArray(70'000, '{')};
        // The bodies take turns, so repeated requests meet each of the six before the first comes
        // again.
        const QByteArray& body = Bodies[garbageServed++ % std::size(Bodies)];
        return Reply(socket, {200, body, {"Content-Type: application/vnd.api+json"}});
    }
    case Fault::CutOff: {
        const RawAnswer answer = Serve(request);
        // Of a body of 101 bytes, 50 are sent, while the head still announces 101.
        return Reply(socket, answer, answer.body.size() / 2);
    }
    }
}

} // namespace Testing
