/*
 * Copies limits, version and referral texts from backend replies into the session state. What a
 * reply leaves out mostly keeps its earlier value, and the tiers are told to redraw once the
 * limits are in.
 */
#include "session/ServerConfig.h"

#include "session/StaticValues.h"

#include <cmath>

namespace zorvik {

ServerConfig::ServerConfig(StaticValues& values) : values_(values) {}

void ServerConfig::InWalletSetVersion(const std::optional<Addversion>& version) {
    if (!version)
        return;
    values_.VersionUrl = version->url;
    values_.version = version->version;
}

void ServerConfig::InWalletRAF(const QString& sms, const QString& chatApp, int maintenance) {
    if (!sms.isEmpty())
        values_.RAF_SMS = sms;
    if (!chatApp.isEmpty())
        values_.RAF_Whatsapp = chatApp;
    // Unlike the texts, this is taken over each time, so a 0 ends the maintenance state.
    values_.ismaintenance = maintenance;
}

void ServerConfig::RaiseOnRefreshUIButtonClick() {
    if (isSignalConnected(QMetaMethod::fromSignal(&ServerConfig::OnRefreshUIPotChaal)))
        emit OnRefreshUIPotChaal();
}

void ServerConfig::applyLimits(const QList<boot_challimited>& tiers) {
    // A value that is infinite or not a number leaves the slot as it was.
    const auto take = [](double& slot, double value) {
        if (std::isfinite(value))
            slot = value;
    };
    // Goes by position: with three tiers in the reply, slots 0 to 2 change and the others keep
    // their limits.
    for (qsizetype i = 0; i < std::min<qsizetype>(tiers.size(), defaultBoots.size()); ++i) {
        take(values_.PotLimit[i], tiers[i].PotLimit);
        take(values_.ChaalLimit[i], tiers[i].chaallimited);
        take(values_.BootAmount[i], tiers[i].bootamount);
    }
    emit OnRefreshUIPotChaal();
}

} // namespace zorvik
