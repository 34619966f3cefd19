#pragma once

#include "standins/common/Service.h"

#include <QAbstractHttpServer>

namespace zorvik::standin {

/// What the HTTP front holds for its clients, so that one of them can't take it all.
struct HttpLimits {
    /// A connection that sends nothing for this long is closed.
    int idleSeconds = 30;
    qint64 requestBytes = 16 << 20;
    /// The unfinished requests of all connections together.
    qint64 heldBytes = 64 << 20;
};

/// Serves an `HttpService` on a loopback port.
class HttpFront final : public QAbstractHttpServer {
public:
    explicit HttpFront(HttpService& service, HttpLimits limits = {}) : service_(service), limits_(limits) {}

    /// Port 0 picks a free one. Throws std::runtime_error when the port can't be had.
    void open(quint16 port);
    /// Ends in "/".
    QString address() const { return origin_ + "/"; }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    HttpService& service_;
    HttpLimits limits_;
    QString origin_;
};

} // namespace zorvik::standin
