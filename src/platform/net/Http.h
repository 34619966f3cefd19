#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace zorvik {

using HttpHeaders = QMap<QByteArray, QByteArray>;

struct HttpRequest {
    QByteArray verb = "GET";
    /// Sent as given; double slashes stay.
    QString address;
    QByteArray body;
    HttpHeaders headers;
    /// A longer reply is a transport failure.
    qint64 maxReplyBytes = 32 << 20;
    /// Bytes received so far, and the total or 0 while it is unknown.
    std::function<void(qint64 received, qint64 total)> onProgress;
};

struct HttpResponse {
    /// 0 when no reply arrived.
    int status = 0;
    QByteArray body;
    /// For a server to set; the client does not collect them.
    HttpHeaders headers;
    /// Why no reply arrived.
    QString networkError;

    bool ok() const { return status > 0 && status < 400; }
    QString errorText() const { return status == 0 ? networkError : "HTTP error " + QString::number(status); }
};

/// Sends HTTP requests, only to addresses that pass `isSafeWebAddress`. A POST or PUT reaches the server at
/// most once. There are no time-outs and no retries.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// `done` is called once, and never before this returns. Wrap it in `Component::guard`.
    virtual void send(HttpRequest request, Callback done) = 0;
};

} // namespace zorvik
