#pragma once

#include "platform/net/Link.h"

#include <QPointer>
#include <QWebSocket>

namespace zorvik {

/// A link over a WebSocket, one binary frame to a message.
class WebSocketLink : public Link {
public:
    static constexpr qint64 defaultMaxMessageBytes = 64 << 20;

    /// Takes ownership of the socket. A larger incoming message closes the link.
    explicit WebSocketLink(QWebSocket* socket, qint64 maxMessageBytes = defaultMaxMessageBytes);
    ~WebSocketLink() override;

    void send(const QByteArray& message) override;
    void close() override;
    qint64 backlog() const override;
    QString peerAddress() const override;

private:
    void end();

    // Its owner may be a server that goes first.
    QPointer<QWebSocket> socket_;
};

class WebSocketDialer final : public Dialer {
public:
    std::unique_ptr<Link> dial(const QString& address) override;
};

} // namespace zorvik
