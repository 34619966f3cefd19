/*
 * Gives cloud tests a simulated world with three phones whose users are signed in before the test
 * body starts. Tests write paths and values as short quoted text, which the helpers turn into
 * references, JSON and change lists. A request goes through a phone's client and runs the world
 * until its callback fires, while seed and stored reach the service's tree directly, without a
 * client.
 */
#pragma once

#include "platform/cloud/CloudClient.h"
#include "tests/support/Phone.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gmock/gmock.h>

namespace zorvik::test {

inline const QString asha = "9000000001", bala = "9000000002", chitra = "9000000003";

// JSON with single quotes, in which $A, $B and $C stand for the three users.
inline QString named(QString text) {
    return text.replace("$A", asha).replace("$B", bala).replace("$C", chitra);
}
inline QJsonValue js(const QString& text) {
    // The brackets let a bare value such as 1 or null through, since fromJson takes an array or
    // object at the top. Each single quote becomes a double one, so the text can't contain an
    // apostrophe.
    return QJsonDocument::fromJson('[' + named(text).replace('\'', '"').toUtf8() + ']').array().at(0);
}
inline CloudRef at(const QString& path) {
    return CloudRef::fromPath(named(path));
}
inline CloudChanges changes(const QString& pathsAndValues) {
    CloudChanges all;
    for (const auto& [path, value] : CloudResult{.value = js(pathsAndValues)}.children())
        all.append({at(path), value});
    return all;
}

struct CloudPhone : Phone {
    explicit CloudPhone(World& world)
        : Phone(world), cloud(world.scheduler, random, dialer, settings.text("cloud/address")) {}

    CloudClient cloud;
};

// Three users, signed in to the cloud.
class CloudTest : public testing::Test {
protected:
    CloudTest() {
        for (const auto& [phone, id] : {std::pair{&a, asha}, std::pair{&b, bala}, std::pair{&c, chitra}}) {
            phone->cloud.signIn(id, world.backend.createPlayer(id, "user" + id.right(2)));
            phone->cloud.set({"Users", id, "FullName"}, id);
        }
        world.settle();
    }

    // Runs an operation of the client to its end: outcome(a, &CloudClient::get, ref).
    template <class... Parameters, class... Arguments>
    CloudResult outcome(CloudPhone& phone, void (CloudClient::*operation)(Parameters...),
                        Arguments... arguments) {
        // The client answers through a callback, so the world has to run before there is a result.
        // An answer inside the call itself fails the test, because callers may rely on the call
        // returning first.
        std::optional<CloudResult> result;
        (phone.cloud.*operation)(arguments..., [&](const CloudResult& answer) { result = answer; });
        EXPECT_FALSE(result) << "answered inside the call";
        EXPECT_TRUE(world.runUntil([&] { return result.has_value(); }));
        return result.value_or(CloudResult{"no answer"});
    }
    CloudResult get(CloudPhone& phone, const CloudRef& ref) { return outcome(phone, &CloudClient::get, ref); }
    QString update(CloudPhone& phone, const QString& pathsAndValues) {
        return outcome(phone, &CloudClient::update, changes(pathsAndValues)).error;
    }
    void seed(const QString& pathsAndValues) { world.cloud.tree.write(changes(pathsAndValues)); }
    QJsonValue stored(const QString& path) { return world.cloud.tree.read(at(path)); }

    // Declared before the phones, which hold on to its parts, so it is built first and destroyed
    // last.
    World world;
    CloudPhone a{world}, b{world}, c{world};
};

} // namespace zorvik::test
