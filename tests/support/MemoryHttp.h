#pragma once

#include "platform/engine/Component.h"
#include "standins/common/Service.h"

namespace zorvik::test {

/// HTTP to a stand-in's logic under virtual time. Like a network, it answers later.
class MemoryHttp final : public Http {
public:
    MemoryHttp(Scheduler& scheduler, standin::HttpService& service) : tasks_(scheduler), service_(service) {}

    void send(HttpRequest request, Callback done) override;

    /// From now on, requests whose address contains `part` get this answer and never reach the service.
    void answer(const QString& part, HttpResponse response) { canned_[part] = std::move(response); }
    void answer(const QString& part, const QByteArray& body) { answer(part, {.status = 200, .body = body}); }
    void answer(const QString& part, const char* body) { answer(part, QByteArray(body)); }
    void fail(const QString& part) { answer(part, HttpResponse{.networkError = "Connection refused"}); }
    void restore() { canned_.clear(); }

    /// Requests sent and not yet answered.
    int inFlight() const { return inFlight_; }

    /// The requests so far whose address contains `part`.
    std::vector<HttpRequest> sentTo(const QString& part) const;

    std::vector<HttpRequest> sent;
    bool recording = true;
    /// Seconds for each direction; asked anew for each.
    std::function<double()> delay = [] { return 0.02; };
    /// May answer in place of the service.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

private:
    HttpResponse respond(const HttpRequest& request);

    Component tasks_;
    standin::HttpService& service_;
    std::map<QString, HttpResponse> canned_;
    int inFlight_ = 0;
};

} // namespace zorvik::test
