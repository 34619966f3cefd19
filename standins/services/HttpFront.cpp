#include "standins/services/HttpFront.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>

namespace zorvik::standin {

namespace {

constexpr qint64 maxRequestBytes = 16 << 20;

// Qt's server collects a request of any size in memory. This socket hangs up on an endless one.
class MeteredSocket final : public QTcpSocket {
public:
    explicit MeteredSocket(QObject* parent) : QTcpSocket(parent) {
        connect(this, &QTcpSocket::readyRead, this, [this] {
            received_ += bytesAvailable();
            if (received_ <= maxRequestBytes)
                return;
            skip(bytesAvailable());
            write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            disconnectFromHost();
        });
    }

    void requestEnded() { received_ = 0; }

private:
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

} // namespace

void HttpFront::open(quint16 port) {
    auto server = std::make_unique<MeteredServer>();
    if (!server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("port %1: %2").arg(port).arg(server->errorString()).toStdString());
    origin_ = QString("http://127.0.0.1:%1").arg(server->serverPort());
    bind(server.release());
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    static_cast<MeteredSocket*>(socket)->requestEnded();
    const QUrl url = request.url();
    const QString query = url.hasQuery() ? "?" + url.query(QUrl::FullyEncoded) : QString();
    const char* verb = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    HttpRequest incoming{.verb = QByteArray(verb).toUpper(),
                         .address = origin_ + url.path(QUrl::FullyEncoded) + query,
                         .body = request.body()};
    for (const auto& [name, value] : request.headers())
        incoming.headers.insert(name, value);
    const HttpResponse response = service_.handle(incoming);

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
    return true;
}

} // namespace zorvik::standin
