/*
 * Checks the hosted backend at start-up, then keeps this device's push token in step with the
 * session. A successful check connects the push signals and asks for a token. Tokens from that
 * request and from the signal take the same path, through OnTokenReceived to RegisterDeviceTokens.
 */
#include "shell/CloudController.h"

#include "platform/cloud/CloudClient.h"
#include "platform/engine/Log.h"
#include "session/PlayerSave.h"

namespace zorvik {

CloudController::CloudController(Scheduler& scheduler, Log& log, CloudClient& cloud, PlayerSave& session)
    : Component(scheduler), log_(log), cloud_(cloud), session_(session) {}

void CloudController::InitCloud() {
    cloud_.checkDependencies(guard([this](const CloudResult& status) {
        if (!status.ok()) {
            log_.error("The hosted backend's dependencies are not available: " + status.error);
            return;
        }
        // Set before ready is emitted, so a directly connected slot already sees IsCloudInited as
        // true.
        CloudIsInited = true;
        InitPushNotificationEvents();
        log_.info("The hosted backend's dependencies: " + status.text());
        emit ready();
    }));
}

void CloudController::InitPushNotificationEvents() {
    // Without this, a second InitCloud would connect the slots twice and handle each new token
    // twice.
    RemovePushNotificationEvents();
    connect(&cloud_, &CloudClient::tokenReceived, this, &CloudController::OnTokenReceived);
    connect(&cloud_, &CloudClient::messageReceived, this, [this](const CloudMessage& message) {
        log_.info("Received a new message from: " + message.From);
    });
    cloud_.requestToken(guard([this](const CloudResult& token) {
        if (token.ok())
            OnTokenReceived(token.text());
    }));
}

void CloudController::RemovePushNotificationEvents() {
    cloud_.disconnect(this);
}

void CloudController::OnTokenReceived(const QString& token) {
    CurrentDeviceToken = token;
    RegisterDeviceTokens();
}

void CloudController::RegisterDeviceTokens() {
    session_.values.token = CurrentDeviceToken;
    // The session keeps the token either way, but it is sent only once a user id is known.
    if (!CurrentDeviceToken.isEmpty() && !session_.values.UserId.isEmpty())
        session_.signIn.UpdateTokenAPICall(session_.values.UserId, CurrentDeviceToken);
}

} // namespace zorvik
