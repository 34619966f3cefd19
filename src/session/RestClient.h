#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/net/Http.h"
#include "session/Endpoint.h"

#include <QUrl>

#include <type_traits>

class QImage;

namespace zorvik {

class Messages;

/// Runs the requests to the game backend: no retries and no time-outs, and each answer arrives later, on the
/// main thread. An answer to a request of an earlier session is dropped before anything sees it.
class RestClient : public Component {
public:
    RestClient(Scheduler& scheduler, Http& http, Messages& messages, QString baseAddress);

    /// Ends in "/".
    const QString BaseAPI;

    /// The address of `path` on the backend's host, for the few requests that bypass the base address and
    /// whatever path it has.
    QString hostAddress(const QString& path) const {
        return QUrl(BaseAPI).adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded) + path;
    }

    template <class Reply>
    using OnOutcome = std::type_identity_t<std::function<void(Outcome<Reply>)>>;

    /// The one request routine. `done` hears of every reply, and of each fault that the endpoint delivers.
    template <class Reply>
    void request(const Endpoint<Reply>& endpoint, const QString& address, const QByteArray& body,
                 OnOutcome<Reply> done) {
        const auto handle = [=, this](const HttpResponse& response) {
            Outcome<Reply> outcome = interpret(endpoint, response);
            if (done && endpoint.on(outcome.fault).delivered)
                done(std::move(outcome));
        };
        exchange(endpoint.verb, address, body, handle, endpoint.typedGet, endpoint.outlivesSession);
    }

    /// `query` follows the endpoint's path; its values are already `percentEncoded`.
    template <class Reply>
    void get(const Endpoint<Reply>& endpoint, const QString& query, OnOutcome<Reply> done) {
        request(endpoint, BaseAPI + endpoint.path + query, {}, std::move(done));
    }

    template <class Reply, class Body>
    void send(const Endpoint<Reply>& endpoint, const Body& body, OnOutcome<Reply> done) {
        request(endpoint, BaseAPI + endpoint.path, json::write(body), std::move(done));
    }

    /// For a request whose answer is only logged.
    template <class Body>
    void report(const char* verb, const char* path, const Body& body) {
        exchange(verb, BaseAPI + path, json::write(body), {});
    }

    /// An outcome handler that just passes the reply on.
    template <class Reply>
    static OnOutcome<Reply> deliverTo(OnReply<Reply> callback) {
        return [callback = std::move(callback)](const Outcome<Reply>& outcome) {
            if (callback)
                callback(outcome.reply);
        };
    }

    /// Calls back with the picture, or with a null one after a failure, which is logged.
    void downloadPicture(const QString& address, std::function<void(const QImage&)> done);

    /// Begins a new session, after a logout or when another user signs in: the requests still out belong to
    /// the old one, so their answers will change nothing.
    void newSession() { ++session_; }

private:
    template <class Reply>
    Outcome<Reply> interpret(const Endpoint<Reply>& endpoint, const HttpResponse& response) {
        const auto failure = [&](RequestFault fault, const QString& reason) {
            return Outcome<Reply>{.reply = failureReply<Reply>(endpoint.on(fault).text(reason)),
                                  .fault = fault,
                                  .blank = response.ok() && response.body.isEmpty(),
                                  .httpStatus = response.status};
        };
        if (!response.ok())
            return failure(RequestFault::Transport, response.errorText());
        const json::Parsed<Reply> parsed = json::read<Reply>(response.body);
        if (parsed.failed()) {
            logUnreadable();
            return failure(RequestFault::Unreadable, parsed.error);
        }
        if (!parsed)
            return failure(RequestFault::NoRecord, "The server's reply was empty");
        return {.reply = *parsed, .succeeded = endpoint.accepts(*parsed), .httpStatus = response.status};
    }

    void exchange(const char* verb, const QString& address, const QByteArray& body, Http::Callback done,
                  bool typedGet = false, bool outlivesSession = false);
    void logUnreadable();

    /// `done` only while the session that made the request lasts.
    template <class Done>
    auto withinSession(Done done, bool always = false) {
        return [this, session = session_, always, done = std::move(done)](const auto&... answer) mutable {
            if (always || session == session_)
                done(answer...);
            else
                logDropped();
        };
    }
    void logDropped();

    Http& http_;
    Messages& messages_;
    int session_ = 0;
};

} // namespace zorvik
