#pragma once

#include "platform/net/Http.h"

#include <QTimer>

#include <map>
#include <memory>

namespace zorvik {

/// HTTP on libcurl's multi interface, driven by the event loop.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void send(HttpRequest request, Callback done) override;

    /// Runs the event loop until the POSTs and PUTs under way have ended, at most `millis`; for a clean exit.
    void finishWrites(int millis);

private:
    struct Transfer;
    struct Watch;

    void begin(std::unique_ptr<Transfer> transfer);
    void watch(int socket, int what);
    void drive(int socket, int events);
    void finish(std::unique_ptr<Transfer> transfer, int result);

    void* multi_;
    QTimer timer_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::map<int, std::unique_ptr<Watch>> watches_;
};

} // namespace zorvik
