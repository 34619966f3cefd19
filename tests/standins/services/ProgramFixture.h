/*
 * Gives tests blocking calls to a running services process, over HTTP and over the socket that
 * delivers SMS. `call` wraps `fetch` in JSON both ways, `registration` builds the body of a
 * sign-up, and `SmsReader` picks the codes out of the messages sent to a number. The addresses
 * come from the `ServicesProcess` passed in, so it has to be running by then.
 */
#pragma once

#include "platform/net/CurlHttp.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>

#include <gmock/gmock.h>

namespace zorvik::test {

inline HttpResponse fetch(const ServicesProcess& services, const QByteArray& verb, const QString& path,
                          const QByteArray& body = {}) {
    CurlHttp http;
    std::optional<HttpResponse> response;
    http.send({.verb = verb, .address = services.httpAddress + path, .body = body},
              [&](const HttpResponse& answer) { response = answer; });
    waitUntil([&] { return response.has_value(); }, 60);
    // After 60 s without an answer `value()` throws, so no caller goes on with an empty response.
    return response.value();
}

inline QJsonObject call(const ServicesProcess& services, const QByteArray& verb, const QString& path,
                        const QJsonObject& body = {}) {
    // A reply that is not a JSON object becomes an empty one, in which looking up a key simply
    // gives no value.
    return QJsonDocument::fromJson(fetch(services, verb, path, QJsonDocument(body).toJson()).body).object();
}

inline QJsonObject registration(const QString& mobile, const QString& password,
                                const QString& device = "device") {
    return {{"mobile", mobile},
            {"password", password},
            {"custom", device},
            {"username", ""},
            {"image_str", ""},
            {"FirstName", "Anyone"},
            {"LastName", ""},
            {"gender", ""},
            {"mobile2", ""},
            {"email", ""},
            {"dob", ""},
            {"street1", ""},
            {"street2", ""},
            {"city", ""},
            {"state", ""},
            {"zip", ""},
            {"referral_codeby", ""},
            {"HaveReferralCode", false}};
}

// A phone that reads the SMS sent to one number.
struct SmsReader {
    SmsReader(const ServicesProcess& services, const QString& number) {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& sms) {
            // The code is the first word of the text, and a later SMS replaces it.
            code = QJsonDocument::fromJson(sms)["text"].toString().section(' ', 0, 0);
            ++received;
        });
        QObject::connect(&socket, &QWebSocket::connected, [this, number] {
            socket.sendTextMessage(QJsonDocument(QJsonObject{{"listen", number}}).toJson());
        });
        socket.open(QUrl(services.socketAddress + "device"));
        waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 30);
    }
    /// The code of the SMS that makes `count`.
    QString codeOf(int count) {
        // `count` runs from the creation of the reader, so the second SMS is `codeOf(2)`, whatever
        // was read before.
        EXPECT_TRUE(waitUntil([&] { return received >= count; }, 30));
        return code;
    }
    QWebSocket socket;
    QString code;
    int received = 0;
};

} // namespace zorvik::test
