#pragma once

#include "platform/storage/Credentials.h"

#include <QObject>

namespace zorvik {

class Log;

/// Credentials kept as one entry of the desktop's secret service. Without such a service they last for this
/// run.
class KeychainCredentials final : public Credentials {
public:
    /// `entry` tells one profile's secrets from another's.
    KeychainCredentials(QString entry, const Log& log) : entry_(std::move(entry)), log_(log) {}

    void load(std::function<void()> done) override;
    /// True while a change has not reached the secret service yet.
    bool busy() const { return storing_; }

private:
    void changed() override;
    void store();

    QString entry_;
    const Log& log_;
    QObject context_;
    bool current_ = false;
    bool dirty_ = false;
    bool storing_ = false;
};

} // namespace zorvik
