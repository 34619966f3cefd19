#pragma once

#include "session/records/TableRecords.h"

#include <QObject>

namespace zorvik {

class StaticValues;

/// Takes over the configuration that rides along with the backend's replies.
class ServerConfig : public QObject {
    Q_OBJECT
public:
    explicit ServerConfig(StaticValues& values);

    void SetPotChaalBoot(const ServerUserDetailsResponseAddPot& reply) { applyLimits(reply.data_2); }
    void SetPotChaalBoot2(const OnlinePlayerDetails& reply) { applyLimits(reply.data_2); }
    void SetVersion(const ServerUserDetailsResponseAddPot& reply) { InWalletSetVersion(reply.data_3); }
    void InWalletSetVersion(const std::optional<Addversion>& version);
    /// An empty referral text keeps the old one.
    void InWalletRAF(const QString& sms, const QString& chatApp, int maintenance);
    /// Has the tiers drawn again from the limits in hand.
    void RaiseOnRefreshUIButtonClick();

signals:
    /// The limit tables were applied.
    void OnRefreshUIPotChaal();

private:
    void applyLimits(const QList<boot_challimited>& tiers);

    StaticValues& values_;
};

} // namespace zorvik
