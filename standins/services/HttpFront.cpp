#include "standins/services/HttpFront.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zorvik::standin {

namespace {

constexpr qint64 maxRequestBytes = 16 << 20;
constexpr qsizetype maxLineBytes = 8 << 10;

// Sees each request's bytes before Qt's server does, for two reasons: the server takes "//api/x" for the path
// "/x" on the host "api", and it collects a request of any size in memory.
class MeteredSocket final : public QTcpSocket {
public:
    explicit MeteredSocket(QObject* parent) : QTcpSocket(parent) {
        connect(this, &QTcpSocket::readyRead, this, &MeteredSocket::inspect);
    }

    // The first line of the request that has just ended, as it was sent.
    QByteArray takeRequestLine() {
        received_ = 0;
        const QByteArray head = std::exchange(head_, {});
        return head.left(head.indexOf('\r'));
    }

private:
    void inspect() {
        if (head_.size() < maxLineBytes)
            head_ += peek(maxLineBytes - head_.size());
        received_ += bytesAvailable();
        if (received_ <= maxRequestBytes)
            return;
        skip(bytesAvailable());
        write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        disconnectFromHost();
    }

    QByteArray head_;
    qint64 received_ = 0;
};

class MeteredServer final : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new MeteredSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

QByteArray heldReply(const HttpResponse& response) {
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + " Held\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        bytes += name + ": " + value + "\r\n";
    return bytes + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body;
}

} // namespace

void HttpFront::open(quint16 port) {
    auto server = std::make_unique<MeteredServer>();
    if (!server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("port %1: %2").arg(port).arg(server->errorString()).toStdString());
    origin_ = QString("http://127.0.0.1:%1").arg(server->serverPort());
    bind(server.release());
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QByteArrayList words = static_cast<MeteredSocket*>(socket)->takeRequestLine().split(' ');
    HttpRequest incoming{.verb = words.value(0), .address = origin_ + words.value(1), .body = request.body()};
    for (const auto& [name, value] : request.headers())
        incoming.headers.insert(name, value);
    const bool wellFormed = words.size() == 3 && words[1].startsWith('/');
    const HttpResponse response = wellFormed ? service_.handle(incoming) : HttpResponse{.status = 400};
    if (const double delay = wellFormed ? service_.replyDelaySeconds(incoming) : 0; delay > 0) {
        // Qt's responder belongs to the request, which ends with this call; a later answer goes out as bytes.
        QTimer::singleShot(std::chrono::milliseconds(qint64(delay * 1000)), socket,
                           [socket, bytes = heldReply(response)] { socket->write(bytes); });
        return true;
    }

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
    return true;
}

} // namespace zorvik::standin
