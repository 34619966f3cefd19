#pragma once

#include "standins/backend/Money.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace zorvik::standin {

struct Context;

/// The server configuration that rides along with several replies.

constexpr std::array<Paise, 12> tierBoots{1, 5, 10, 25, 50, 100, 200, 300, 400, 500, 1000, 2000};

QJsonArray limitTables();
QJsonObject versionRecord(const Context& context);
/// Adds the maintenance flag, the version and the referral texts to a reply.
QJsonObject withConfiguration(const Context& context, QJsonObject reply);

} // namespace zorvik::standin
