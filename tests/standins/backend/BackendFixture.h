/*
 * Builds request bodies and passes them to the backend's handler by a direct call, then parses the
 * replies as JSON. The get and post helpers both go through send and raw, so each request carries
 * the address in caller. Every test gets its own World, and with it a backend of its own.
 */
#pragma once

#include "tests/support/World.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace zorvik::test {

// The record is taken by value, so a test can derive several variants from one base without
// changing it. Keys that the base lacks are added.
inline QJsonObject with(QJsonObject record, const QJsonObject& changes) {
    for (const QString& key : changes.keys())
        record[key] = changes[key];
    return record;
}

/// A next bet of an event of its own.
inline QJsonObject betBody(const QString& mobile, const QString& type, const QString& amount) {
    // The counter is shared by all tests of the process, so no two calls give the same id. To
    // repeat an event, a test must send the same body again or set EventID itself.
    static int events = 0;
    return {{"mobile", mobile},
            {"BidType", type},
            {"amount", amount},
            {"symboles", type == "Winner" ? "+" : "-"},
            {"game_room", "room"},
            {"usertype", mobile.startsWith("cpu") ? "B" : "P"},
            {"GameRoom_2", "1"},
            {"NewGeneratedId", "round"},
            {"EventID", QString("event %1").arg(++events)}};
}

/// Speaks the raw protocol to the backend, as a client other than the app might. Asha has an account.
class BackendFixture : public testing::Test {
protected:
    // The members are initialised before this body runs, so the backend and the number are ready
    // although they are declared further down.
    BackendFixture() { backend.createPlayer(asha, "asha"); }

    HttpResponse raw(const QByteArray& verb, const QString& path, const QByteArray& body = {}) {
        // Addresses taken from replies are complete and are used as they are. Other paths are
        // appended to a local address, with or without a leading slash.
        const QString address = path.startsWith("http") ? path : "http://127.0.0.1:1/" + path;
        return backend.handle(
            {.verb = verb, .address = address, .body = body, .headers = {{standin::callerHeader, caller}}});
    }
    // A reply that is not a JSON object becomes an empty one, whose status reads as an empty
    // string. The result is const so that indexing it reads a value instead of making a reference
    // into a temporary.
    const QJsonObject send(const QByteArray& verb, const QString& path, const QJsonObject& body) {
        return QJsonDocument::fromJson(raw(verb, path, QJsonDocument(body).toJson()).body).object();
    }
    const QJsonObject get(const QString& path) { return send("GET", path, {}); }
    const QJsonObject post(const QString& path, const QJsonObject& body) { return send("POST", path, body); }

    static QString status(const QJsonObject& reply) { return reply["status"].toString(); }

    static QJsonObject userBody(const QString& mobile, const QJsonObject& changes = {}) {
        QJsonObject user{{"mobile", mobile}, {"password", mobile}, {"HaveReferralCode", false}};
        for (const char* key : {"username", "referral_codeby", "image_str", "FirstName", "LastName", "gender",
                                "mobile2", "email", "dob", "street1", "street2", "city", "state", "zip"})
            user[key] = "";
        return with(user, changes);
    }
    const QJsonObject signIn(const QString& mobile, const QString& id) {
        return get("/api/registration?mobile=" + mobile + "&&mobileVerificationID=" + id);
    }
    // Calls createPlayer even for an existing player, because its result serves as the
    // verification id for signing in.
    const QJsonValue recordOf(const QString& mobile) {
        return signIn(mobile, backend.createPlayer(mobile))["data"];
    }

    /// The address that the requests come from.
    QByteArray caller = "127.0.0.1";
    const QString asha = "9000000001";
    const QString bala = "9000000002";
    const QString jpeg = QByteArray("\xFF\xD8\xFF picture").toBase64();
    World world;
    // Refers into world, which must therefore stay declared above it.
    standin::Backend& backend = world.backend;
};

} // namespace zorvik::test
