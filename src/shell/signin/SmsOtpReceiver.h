#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

class Input;
struct Platform;

/// Takes the phone number from the device's hint and the OTP from an incoming SMS.
class SmsOtpReceiver : public Component {
    Q_OBJECT
public:
    /// `newText` receives the picked number.
    SmsOtpReceiver(Platform& platform, Input& newText);

    void Start();
    /// Offers the hint, unless somebody is signed in.
    void CallFromSignOut();

signals:
    void fetchOtpNumber(const QString& otp);

private:
    void OnOTPReceive(const QString& message);

    Platform& platform_;
};

} // namespace zorvik
