#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

class CloudClient;
class Log;
class PlayerSave;

/// The start-up check of the hosted backend, and this device's push token.
class CloudController : public Component {
    Q_OBJECT
public:
    CloudController(Scheduler& scheduler, Log& log, CloudClient& cloud, PlayerSave& session);

    QString CurrentDeviceToken;

    /// A check that fails is only logged.
    void InitCloud();
    bool IsCloudInited() const { return CloudIsInited; }
    void RemovePushNotificationEvents();
    void ClearDeviceToken() { CurrentDeviceToken.clear(); }

signals:
    void ready();

private:
    void InitPushNotificationEvents();
    void OnTokenReceived(const QString& token);
    void RegisterDeviceTokens();

    Log& log_;
    CloudClient& cloud_;
    PlayerSave& session_;
    bool CloudIsInited = false;
};

} // namespace zorvik
