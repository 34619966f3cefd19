/*
 * Carries messages over a QWebSocket and hands its events on as the signals of a Link. Text and
 * binary frames both come out of `received` as bytes, while errors and disconnects meet in `end`,
 * which closes the link before it reports `closed`. Closing lets go of the socket at once and
 * leaves it to say goodbye and delete itself, so the link can be destroyed at any moment. The
 * dialler builds the same link around a fresh socket and sends a refused address down the path of
 * a broken connection.
 */
#include "platform/net/WebSocketLink.h"

#include "platform/net/Address.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWebSocket>

namespace zorvik {

namespace {

constexpr int farewellMillis = 2000;

} // namespace

WebSocketLink::WebSocketLink(QWebSocket* socket, qint64 maxMessageBytes) : socket_(socket) {
    // An accepted socket may be a child of its server; without a parent it no longer dies with it.
    socket->setParent(nullptr);
    socket->setMaxAllowedIncomingMessageSize(quint64(maxMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(quint64(maxMessageBytes));
    connect(socket, &QWebSocket::connected, this, &Link::opened);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &Link::received);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { emit received(text.toUtf8()); });
    // Queued, because a socket can report its end from inside a write.
    connect(socket, &QWebSocket::disconnected, this, &WebSocketLink::end, Qt::QueuedConnection);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &WebSocketLink::end,
            Qt::QueuedConnection);
}

WebSocketLink::~WebSocketLink() {
    close();
}

void WebSocketLink::send(const QByteArray& message) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->sendBinaryMessage(message);
}

void WebSocketLink::close() {
    QWebSocket* socket = socket_.data();
    socket_ = nullptr;
    if (!socket)
        return;
    // The socket outlives the link: it may be in the middle of a signal, and has its last bytes to write.
    socket->disconnect(this);
    // The application as parent deletes a socket whose farewell is still running at exit.
    socket->setParent(QCoreApplication::instance());
    socket->flush();
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(0, socket, [socket] { socket->close(); });
    // The limit for a peer that never completes the closing handshake.
    QTimer::singleShot(farewellMillis, socket, &QObject::deleteLater);
}

qint64 WebSocketLink::backlog() const {
    return socket_ ? socket_->bytesToWrite() : 0;
}

QString WebSocketLink::peerAddress() const {
    return socket_ ? socket_->peerAddress().toString() : QString();
}

void WebSocketLink::end() {
    if (!socket_)
        return;
    // This empties `socket_`, so when an error and a disconnect are both queued, the second call
    // returns early and `closed` fires once. The signal comes last because its handler may destroy
    // the link.
    close();
    emit closed();
}

std::unique_ptr<Link> WebSocketDialer::dial(const QString& address) {
    auto* socket = new QWebSocket;
    auto link = std::make_unique<WebSocketLink>(socket);
    // Both outcomes arrive later: the emitted `disconnected` is queued, so the caller has time to
    // connect to `closed`.
    if (isSafeSocketAddress(address))
        socket->open(QUrl(address));
    else
        emit socket->disconnected();
    return link;
}

} // namespace zorvik
