#pragma once

#include "platform/engine/Json.h"
#include "session/PlayerSave.h"
#include "tests/support/Phone.h"

namespace zorvik::test {

/// A session whose backend answers what the test tells it to.
struct SessionTest : testing::Test {
    SessionTest() {
        values.UserId = "9876543210";
        session.choice.currentTable = eTable::Standard;
        session.choice.FullRoomName = "room7";
    }

    /// A callback that notes each reply as "status" or "status message", and a missing record as "none".
    auto note() {
        return [this](const auto& reply) { heard << describe(reply); };
    }

    /// For an outcome: notes "accepted" for a success, and nothing else.
    auto accepted() {
        return [this](const Outcome<NextBitResponse>& outcome) {
            if (outcome.succeeded)
                heard << "accepted";
        };
    }

    template <class Reply>
    static QString describe(const Reply& reply) {
        if constexpr (std::is_same_v<Reply, int>) {
            return QString::number(reply);
        } else if constexpr (json::Optional<Reply>) {
            return reply ? describe(*reply) : "none";
        } else {
            const QJsonValue record = json::toValue(reply);
            return (record["status"].toVariant().toString() + " " + record["message"].toString()).trimmed();
        }
    }

    /// The record in the body of the request sent last.
    template <class Record>
    Record lastSent() const {
        return *json::read<Record>(phone.http.sent.back().body);
    }

    World world;
    Phone phone{world};
    PlayerSave session{phone.platform};
    StaticValues& values = session.values;
    LocalSave& save = session.save;
    QStringList heard;
};

} // namespace zorvik::test
