#pragma once

#include "standins/common/Service.h"

#include <QWebSocketServer>

#include <map>

namespace zorvik::standin {

/// Hands each WebSocket on a loopback port to the `LinkService` of its path.
class SocketFront {
public:
    /// The services by path ("/rooms").
    explicit SocketFront(std::map<QString, LinkService*> services);

    /// Port 0 picks a free one. Throws std::runtime_error when the port can't be had.
    void open(quint16 port);
    /// Ends in "/".
    QString address() const;

private:
    void acceptPending();

    std::map<QString, LinkService*> services_;
    QWebSocketServer server_{"zorvik-services", QWebSocketServer::NonSecureMode};
};

} // namespace zorvik::standin
