#pragma once

#include "standins/backend/Money.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace zorvik::standin {

struct Context;

/// The server configuration that rides along with several replies.

constexpr std::array<Paise, 12> tierBoots{1, 5, 10, 25, 50, 100, 200, 300, 400, 500, 1000, 2000};

/// The limits of the tables of one boot.
struct StakeTier {
    Paise boot = 0;
    Paise chaalLimit = 0;
    Paise potLimit = 0;

    bool operator==(const StakeTier&) const = default;
};

constexpr StakeTier tierOfBoot(Paise boot) {
    return {boot, boot * 128, boot * 1024};
}

/// Whether the lobby is offered tables with these limits.
bool isStakeTier(const StakeTier& limits);
/// The tiers as the lobby is told them.
QJsonArray limitTables();
QJsonObject versionRecord(const Context& context);
/// Adds the maintenance flag, the version and the referral texts to a reply.
QJsonObject withConfiguration(const Context& context, QJsonObject reply);

} // namespace zorvik::standin
