#include "standins/services/SocketFront.h"

#include "platform/net/WebSocketLink.h"

#include <QWebSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>

namespace zorvik::standin {

SocketFront::SocketFront(std::map<QString, LinkService*> services) : services_(std::move(services)) {
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] { acceptPending(); });
}

void SocketFront::open(quint16 port) {
    if (!server_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("port %1: %2").arg(port).arg(server_.errorString()).toStdString());
    // Accepted sockets inherit this. Without it a message that closely follows another waits some 40 ms.
    const int on = 1;
    setsockopt(int(server_.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

QString SocketFront::address() const {
    return QString("ws://127.0.0.1:%1/").arg(server_.serverPort());
}

void SocketFront::acceptPending() {
    while (QWebSocket* socket = server_.nextPendingConnection()) {
        const auto service = services_.find(socket->requestUrl().path());
        const qint64 limit = service != services_.end() ? service->second->maxMessageBytes() : 0;
        auto link = std::make_unique<WebSocketLink>(
            socket, limit > 0 ? limit : WebSocketLink::defaultMaxMessageBytes);
        if (service != services_.end())
            service->second->accept(std::move(link));
    }
}

} // namespace zorvik::standin
