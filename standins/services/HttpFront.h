#pragma once

#include "standins/common/Service.h"

#include <QAbstractHttpServer>

namespace zorvik::standin {

/// Serves an `HttpService` on a loopback port.
class HttpFront final : public QAbstractHttpServer {
public:
    explicit HttpFront(HttpService& service) : service_(service) {}

    /// Port 0 picks a free one. Throws std::runtime_error when the port can't be had.
    void open(quint16 port);
    /// Ends in "/".
    QString address() const { return origin_ + "/"; }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    HttpService& service_;
    QString origin_;
};

} // namespace zorvik::standin
