/*
 * Turns two device signals into sign-in input: a picked number goes straight into the entry field,
 * while an SMS is passed on through fetchOtpNumber once otpOfSms finds a code in it.
 */
#include "shell/signin/SmsOtpReceiver.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Controls.h"
#include "shell/Utils.h"
#include "shell/signin/SignInTexts.h"

namespace zorvik {

SmsOtpReceiver::SmsOtpReceiver(Platform& platform, Input& newText)
    : Component(platform.scheduler), platform_(platform) {
    // The lambda keeps a reference to newText, so the field must live as long as this connection
    // does.
    connect(&platform.device, &Device::phoneNumberPicked, this,
            [&newText](const QString& number) { newText.text = pickedNumberWithoutPrefix(number); });
    connect(&platform.device, &Device::smsReceived, this, &SmsOtpReceiver::OnOTPReceive);
}

void SmsOtpReceiver::Start() {
    after(1, [this] { CallFromSignOut(); });
}

void SmsOtpReceiver::CallFromSignOut() {
    if (platform_.preferences.GetInt(Utils::LOGGED) == Utils::NONE)
        platform_.device.startMobileNo(R"({"stage":"PROD"})");
}

void SmsOtpReceiver::OnOTPReceive(const QString& message) {
    if (const QString otp = otpOfSms(message); !otp.isEmpty())
        emit fetchOtpNumber(otp);
}

} // namespace zorvik
