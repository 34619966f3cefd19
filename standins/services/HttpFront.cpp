/*
 * Puts an HttpService behind Qt's HTTP server on a loopback port and limits what connections may
 * hold. Each connection is a MeteredSocket that counts incoming bytes, both for itself and in its
 * server's total, before Qt reads them. When a request is complete, handleRequest takes the raw
 * first line from the socket, which also ends the count for that request, and passes the request
 * to the service. The answer may be written later.
 */
#include "standins/services/HttpFront.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zorvik::standin {

namespace {

constexpr qsizetype maxLineBytes = 8 << 10;

class MeteredServer;

// Sees each request's bytes before Qt's server does, for two reasons: the server takes "//api/x" for the path
// "/x" on the host "api", and it collects a request of any size in memory.
class MeteredSocket final : public QTcpSocket {
public:
    MeteredSocket(MeteredServer& server, const HttpLimits& limits);
    ~MeteredSocket() override { release(); }

    // The first line of the request that has just ended, as it was sent.
    QByteArray takeRequestLine() {
        // A request that is complete no longer counts as unfinished. Emptying head_ lets the next
        // request on the same connection start with its own first line.
        release();
        const QByteArray head = std::exchange(head_, {});
        return head.left(head.indexOf('\r'));
    }

private:
    void inspect();
    void refuse(const char* statusLine);
    void release();

    MeteredServer& server_;
    const HttpLimits& limits_;
    QTimer idle_;
    QByteArray head_;
    qint64 received_ = 0;
};

class MeteredServer final : public QTcpServer {
public:
    explicit MeteredServer(const HttpLimits& limits) : limits_(limits) {}

    // The bytes of unfinished requests, over all connections.
    qint64 held = 0;

private:
    void incomingConnection(qintptr descriptor) override {
        // handleRequest casts its socket to MeteredSocket, so connections must not be made as any
        // other type.
        auto* socket = new MeteredSocket(*this, limits_);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }

    const HttpLimits& limits_;
};

MeteredSocket::MeteredSocket(MeteredServer& server, const HttpLimits& limits)
    : QTcpSocket(&server), server_(server), limits_(limits) {
    // Connected in the constructor, before Qt's server gets the socket, so inspect runs before the
    // server's own reader.
    connect(this, &QTcpSocket::readyRead, this, &MeteredSocket::inspect);
    idle_.setSingleShot(true);
    idle_.setInterval(limits.idleSeconds * 1000);
    connect(&idle_, &QTimer::timeout, this, &QTcpSocket::abort);
    // Sending counts as activity too, so a long download is not cut off while the client keeps
    // reading.
    connect(this, &QTcpSocket::bytesWritten, &idle_, qOverload<>(&QTimer::start));
    connect(this, &QTcpSocket::disconnected, this, &MeteredSocket::release);
    idle_.start();
}

void MeteredSocket::inspect() {
    idle_.start();
    // peek leaves the bytes in place for Qt's server, which still has to parse them.
    if (head_.size() < maxLineBytes)
        head_ += peek(maxLineBytes - head_.size());
    // This counts on the server having read everything after the previous signal; bytes left over
    // would be counted twice.
    const qint64 fresh = bytesAvailable();
    received_ += fresh;
    server_.held += fresh;
    // Headers count too, and exactly requestBytes still passes. For the shared limit, the
    // connection whose bytes go over it is refused, not the one that holds most.
    if (received_ > limits_.requestBytes)
        refuse("413 Payload Too Large");
    else if (server_.held > limits_.heldBytes)
        refuse("503 Service Unavailable");
}

void MeteredSocket::refuse(const char* statusLine) {
    release();
    // Leaves nothing for Qt's server to parse, so that it doesn't answer as well.
    skip(bytesAvailable());
    write(QByteArray("HTTP/1.1 ") + statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    disconnectFromHost();
}

// Setting the count to zero makes a second call harmless: a refused request is released here, then
// again when its socket disconnects.
void MeteredSocket::release() {
    server_.held -= std::exchange(received_, 0);
}

void respond(QTcpSocket& socket, const HttpResponse& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    socket.write(head + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n");
    socket.write(response.body);
}

} // namespace

void HttpFront::open(quint16 port) {
    auto server = std::make_unique<MeteredServer>(limits_);
    if (!server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("port %1: %2").arg(port).arg(server->errorString()).toStdString());
    // Asks the server for the port, as the argument may be 0.
    origin_ = QString("http://127.0.0.1:%1").arg(server->serverPort());
    bind(server.release());
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QByteArrayList words = static_cast<MeteredSocket*>(socket)->takeRequestLine().split(' ');
    HttpRequest incoming{.verb = words.value(0), .address = origin_ + words.value(1), .body = request.body()};
    for (const auto& [name, value] : request.headers())
        if (name.compare(callerHeader, Qt::CaseInsensitive) != 0)
            incoming.headers.insert(name, value);
    // The loop above leaves out this header if the client sent one, so the service sees only the
    // address of the connection.
    incoming.headers.insert(callerHeader, socket->peerAddress().toString().toLatin1());
    if (words.size() != 3 || !words[1].startsWith('/'))
        return respond(*socket, {.status = 400}), true;
    // The answer may come after slow work, or be held on request, when the client may have gone.
    service_.handle(incoming, [socket = QPointer<QTcpSocket>(socket)](const HttpResponse& response) {
        if (socket)
            respond(*socket, response);
    });
    return true;
}

} // namespace zorvik::standin
