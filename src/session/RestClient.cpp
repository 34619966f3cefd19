/*
 * Sends each request and brings its answer back only if the session that made it still lasts. The
 * typed templates in the header all end in `exchange`, which adds the content type, logs both
 * directions in redacted form and ties the callback to the current session number.
 */
#include "session/RestClient.h"

#include "platform/media/Pictures.h"
#include "session/Messages.h"
#include "session/Redaction.h"

namespace zorvik {

RestClient::RestClient(Scheduler& scheduler, Http& http, Messages& messages, QString baseAddress)
    : Component(scheduler), BaseAPI(baseAddress.endsWith('/') ? baseAddress : baseAddress + '/'), http_(http),
      messages_(messages) {}

void RestClient::exchange(const char* verb, const QString& address, const QByteArray& body,
                          Http::Callback done, bool typedGet, bool outlivesSession) {
    HttpRequest request{.verb = verb, .address = address, .body = body};
    if (request.verb != "GET" || typedGet)
        request.headers["Content-Type"] = "application/json";

    Redaction redaction;
    if (messages_.debug) {
        // Cleaned in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and `body` has to know the address's secret already.
        const QString shownAddress = redaction.address(address);
        messages_.CustomDebugLog(QString("%1 %2 %3").arg(verb, shownAddress, redaction.body(body)));
    }
    http_.send(std::move(request),
               guard(withinSession(
                   [this, redaction, done](const HttpResponse& response) mutable {
                       // The callback owns a copy of `redaction` that holds the request's secrets,
                       // so an error text that repeats one is cleaned too. It is `mutable` because
                       // `body` adds more.
                       if (messages_.debug)
                           messages_.CustomDebugLog(response.ok()
                                                        ? "Received: " + redaction.body(response.body)
                                                        : "Error While Sending: " +
                                                              redaction.message(response.errorText()));
                       if (done)
                           done(response);
                   },
                   outlivesSession)));
}

void RestClient::downloadPicture(const QString& address, std::function<void(const QImage&)> done) {
    // The qualifier is needed: within the class, the plain name finds the member function.
    zorvik::downloadPicture(http_, address,
                            guard(withinSession([this, done](const QImage& picture, const QString& error) {
                                if (picture.isNull())
                                    messages_.debugWarning(error);
                                done(picture);
                            })));
}

void RestClient::logDropped() {
    if (messages_.debug)
        messages_.CustomDebugLog("Dropped an answer from before the logout");
}

void RestClient::logUnreadable() {
    messages_.debugWarning("File was not in correct format");
}

} // namespace zorvik
